// The choice of a governed preposition's Spanish text and its resolution on
// the preposition elements of a clause.
#include "engine/english_spanish/clause/preposition_government.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/preposition_choice.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/clause/government_pairs.h"

namespace en_es {
namespace {

// Picks the Spanish text of an English preposition by trying candidate pairs from the complement,
// the governor, a nearby verb or participle and the context in a fixed order. ResolveVerbUsage
// walks a clause's elements and hands its prepositions to ResolveVerbGovernment, which prepares
// the governor's code, tries idioms, and then asks TranslateGovernedPreposition for a text. Work
// is split into two passes, tracked by the letter at 1168 of the preposition: '1' after the first
// pass, a resolved mark once it is settled. A governor that has served is marked 'v' at 1164 and
// gives up its pairs, so prepositions must be offered in clause order. The choice's source and
// flags travel in the engine's governmentChoice, which a call resets before it searches.
constexpr int16_t kFixedText = 32000;
// Letters at 1168 that end the matter: a preposition carrying one is skipped by later calls. '1'
// is not among them, as it only says that pass one was made.
constexpr const char* kResolvedMarks = "+bafov";

// Positions count from 1, so position 1 is code[0]. The direct writes below spell the same thing
// as code[1164 - 1].
inline unsigned char At(const char* code, int position) { return static_cast<unsigned char>(code[position - 1]); }
// The test for 0 is needed because strchr finds the terminator and would report NUL as a member of
// any set.
inline bool In(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Letter p of word i; '0' for an index that names no word.
unsigned char L(CEngine* e, int16_t i, int p) {
  return IsWordIndex(e, i) && e->words != nullptr && e->wordList == nullptr ? At(e->words[i].code, p) : '0';
}
unsigned char Cat(CEngine* e, int16_t i) { return L(e, i, 1); }
void Put(CEngine* e, int16_t i, int p, unsigned char c) {
  if (IsWordIndex(e, i) && e->wordList == nullptr) e->words[i].code[p - 1] = static_cast<char>(c);
}
// The head word of element k, 0 outside the list.
int16_t EW(CEngine* e, int16_t k) {
  // Callers step to k - 2 or k + 1 without checking the range and rely on the 0 given here.
  return k >= 1 && k <= e->clause.elementCount && k < kElementSlots ? e->clause.elementHead[k] : 0;
}
char* CodeOrNull(CEngine* e, int16_t i) {
  return IsWordIndex(e, i) && e->wordList == nullptr ? e->words[i].code : nullptr;
}

// A copy of the code whose verb sets 't', 'i' and 'p' are emptied.
void ClearedVerbCopy(CEngine* e, const char* code, char* copy) {
  // The copy needs kCodeSize + 1 bytes. The source code keeps its pairs.
  std::memcpy(copy, code, kCodeSize);
  copy[kCodeSize] = '\0';
  ClearGovernmentPairs(e, copy, 't');
  ClearGovernmentPairs(e, copy, 'i');
  ClearGovernmentPairs(e, copy, 'p');
}

// The sets a governor of this category gives up once it governed.
const char* ConsumedSets(unsigned char category) {
  // A governor with category 'v' loses the sets 'i', 't', 's' and 'p', while one with 'n' loses
  // only 'n'. Other categories give an empty list, so nothing is cleared.
  if (In(category, "viegz")) return "itsp";
  if (category == 'n') return "n";
  if (category == 'a') return "a";
  return "";
}

void ConsumeSets(CEngine* e, char* code, const char* sets) {
  for (const char* s = sets; *s != '\0'; ++s) ClearGovernmentPairs(e, code, *s);
}

// The flag bits 8 to 13 after a choice from the source.
uint32_t ApplyFlagRules(uint32_t word, uint32_t source, unsigned char c) {
  // The table is indexed by the source number, so its order must follow the numbering of the
  // sources.
  static constexpr uint32_t kKept[] = {0,
                                       kChoiceFlagSemantic,
                                       kChoiceFlagComplementSet,
                                       kChoiceFlagGovernor,
                                       kChoiceFlagVerb,
                                       kChoiceFlagContext,
                                       kChoiceFlagParticiple};
  if (source == kSourceNone || source > kSourceParticiplePair) return word;
  const uint32_t keep = kKept[source];
  // A governor or verb pair keeps nothing of the word but its own flag, unless the class letter is
  // 'm'. The other cases clear only the remaining flag bits and leave the bits outside the mask
  // alone.
  if ((source == kSourceGovernorPair || source == kSourceVerbPair) && c != 'm') return word & keep;
  return (word & ~kChoiceFlagMask) | (word & keep);
}

struct Candidate {
  GovernmentPair pair;
  uint32_t source;
};

// A class letter of '0' stands for no class and is never governed; letter 0
// (no preposition code) matches only the verb pairs, which answer 0 for it.
bool Matches(const GovernmentPair& p, unsigned char c) { return c != '0' && c != 0 && p.english == c; }

// Writes up to max + 1 bytes, so the buffer must have room for the terminator beyond max.
void CopyCut(char* out, const char* text, size_t max) {
  size_t n = strnlen(text, max);
  std::memcpy(out, text, n);
  out[n] = '\0';
}

}  // namespace

// Returns 1 with the text, without an added '#', in outText, which needs kGovernedTextMax + 1
// bytes; an empty text can also be a valid answer. Pass one collects the complement, preferred
// verb and governor candidates, pass two the participle, verb and context ones. With both bits
// set, the order array lets pass one's candidates win. Both outputs are emptied first, so they
// hold nothing stale when the answer is 0.
int TranslateGovernedPreposition(CEngine* e, char* outText, int16_t* outValue, const char* fallback, const char* prep,
                                 const char* gov, const char* comp, const char* verb, int16_t verbDistance, const char*,
                                 const char*, const char* participle, int16_t participleDistance, int16_t noFallback,
                                 int32_t options) {
  char text[kGovernedTextMax + 2] = {};
  int16_t value = 0;
  if (outText) outText[0] = '\0';
  if (outValue) *outValue = 0;
  const unsigned char c = prep != nullptr ? GetPrepositionClassLetter(prep) : 0;

  // The limit is exclusive and counted in elements: with 4 a verb up to three elements back still
  // counts, with 2 only the one directly before.
  int limit = 4;
  bool narrowForH = verb != nullptr || participle != nullptr;
  if (verb != nullptr && At(verb, 6) != '0') {
    limit = In(c, "d7hlg9fe6oic") ? 2 : 4;
    narrowForH = false;
  }
  // Reached by class 'h' only when there is no verb, or when the verb has '0' at 6. The limit then
  // drops to 2, or to 3 when the governor or complement meets one of the tests below.
  if (narrowForH && c == 'h' && (comp == nullptr || (At(comp, 1) != 'g' && At(comp, 1310) != 'n'))) {
    const bool wide = (gov != nullptr && In(At(gov, 1), "dm")) ||
                      (comp != nullptr && (At(comp, 1) == 'm' || At(comp, 9) == 'a')) ||
                      (comp != nullptr && At(comp, 1) == 'j' && At(comp, 5) == 'p');
    limit = wide ? 3 : 2;
  }

  const bool prepositionAfterGiven = prep != nullptr && At(prep, 1164) == 'p';
  // A distance of 0 means that no verb was given. A preposition marked 'p' at 1164 comes after one
  // the governor already served, so the verb's own pairs are closed to it.
  const bool verbNear =
      verb != nullptr && verbDistance != 0 && IsVerbCode(e, verb) && verbDistance < limit && !prepositionAfterGiven;
  Candidate semantics{{}, kSourceComplementSemantics}, complementSet{{}, kSourceComplementSet},
      preferredVerb{{}, kSourceVerbPair}, governor{{}, kSourceGovernorPair}, participlePair{{}, kSourceParticiplePair},
      verbPair{{}, kSourceVerbPair}, context{{}, kSourceContextRule};
  if (options & kGovernPassOne) {
    if (!(options & kGovernSkipSemantics)) {
      const char* g = gov != nullptr ? gov : verb;
      char cleared[kCodeSize + 1];
      // The verb stands in for a missing governor here, so it is passed without its 't', 'i' and
      // 'p' sets when it has already served another preposition.
      if (gov == nullptr && verb != nullptr && prepositionAfterGiven) {
        ClearedVerbCopy(e, verb, cleared);
        g = cleared;
      }
      g_synthesisHooks.choosePrepositionByComplement(e, &semantics.pair.english, &semantics.pair.spanish, c, g, comp);
    }
    if (!(options & kGovernSkipVerb) && verbNear && gov != nullptr && At(verb, 1272) == '1' && At(prep, 1272) == 'p')
      preferredVerb.pair = FindGovernmentPair(e, verb, c);
    if (!(options & kGovernSkipComplementSet)) complementSet.pair = FindComplementPair(e, c, comp);
    if (!(options & kGovernSkipGovernor) && !(comp != nullptr && At(comp, 1) == 'j' && Matches(preferredVerb.pair, c)))
      governor.pair = FindGovernmentPair(e, gov, c);
  }
  if (options & kGovernPassTwo) {
    if (!(options & kGovernSkipParticiple) && participle != nullptr && participleDistance < limit)
      participlePair.pair = FindGovernmentPair(e, participle, c);
    if (!(options & kGovernSkipVerb) && verbNear) verbPair.pair = FindGovernmentPair(e, verb, c);
    if (!(options & kGovernSkipContext)) {
      // The context rule gets the verb under the distance limit alone, so a preposition marked 'p'
      // can still be judged with its verb in view.
      const char* nearVerb = verb != nullptr && verbDistance != 0 && verbDistance < limit ? verb : nullptr;
      g_synthesisHooks.choosePrepositionByContext(e, &context.pair.english, &context.pair.spanish, c, gov, comp,
                                                  nearVerb);
    }
  }

  // The order is the priority: the first candidate whose English letter equals the class letter
  // wins, even if a later one matches too.
  const Candidate* order[] = {&semantics,      &complementSet, &preferredVerb, &governor,
                              &participlePair, &verbPair,      &context};
  unsigned char spanish = '0';
  uint32_t source = kSourceNone;
  for (const Candidate* k : order) {
    if (!Matches(k->pair, c) && !(c == 0 && k->pair.english == 0 && (k == &preferredVerb || k == &verbPair))) continue;
    spanish = k->pair.spanish;
    source = k->source;
    break;
  }
  // The old source number must be cleared before the new one is ORed in, or the bits of both would
  // mix.
  e->governmentChoice = ApplyFlagRules(e->governmentChoice, source, c) & ~kChoiceSourceMask;
  e->governmentChoice |= source << kChoiceSourceShift;

  if (GetSpanishPreposition(e, static_cast<char>(spanish), &value, text) != 0) {
    int16_t accepted = 1;
    // The hook is given a code even without a complement; the engine's scratch code fills the gap.
    // It runs before the copy to outText because it works on the text buffer.
    const char* complement = comp != nullptr ? comp : ResetScratchCode(e);
    if (g_readingHooks.applyPersonalA != nullptr)
      g_readingHooks.applyPersonalA(e, static_cast<char>(spanish), text, complement, &accepted, 0);
    if (outText) CopyCut(outText, text, kGovernedTextMax);
    if (outValue) *outValue = value;
    return 1;
  }
  // Pass one alone never falls back, which leaves the preposition open for pass two. The source is
  // cleared before the fallback, so that a fallback text reports none.
  if (!(options & kGovernPassTwo)) return 0;
  e->governmentChoice &= ~kChoiceSourceMask;
  if (noFallback != 0 || c == 0 || fallback == nullptr || fallback[0] == '\0') return 0;
  // The preposition's own translation without its closing '#' (only a '#'
  // is taken off: an unclosed text keeps its last letter).
  CopyCut(text, fallback, kGovernedTextMax);
  const size_t n = std::strlen(text);
  if (n > 0 && text[n - 1] == '#') text[n - 1] = '\0';
  if (outText) std::strcpy(outText, text);
  return 1;
}

// The lexical stage's form: no verb, no participle, fallback allowed.
int TranslateGovernedPreposition(CEngine* e, char* outText, int16_t* outValue, const char* translation,
                                 const char* prepositionCode, const char* governorCode, const char* complementCode,
                                 int mode) {
  return TranslateGovernedPreposition(e, outText, outValue, translation, prepositionCode, governorCode, complementCode,
                                      nullptr, 0, nullptr, nullptr, nullptr, 0, 0, mode);
}

int16_t PrepositionFallbackHook(CEngine*, int16_t) { return 0; }

// Works on the element right after the preposition, when its word is a 'j' with 0xA1 at 2 that the
// preposition governs. The category reads 'n' only while the 'f' pairs are cleared and is put back
// at once; then positions 6 and 7 are set to '0'.
void MarkGovernedWhWord(CEngine* e, int16_t k, const char*) {
  const int16_t p = EW(e, k);
  const int16_t w = EW(e, int16_t(k + 1));
  char* code = CodeOrNull(e, w);
  char* prep = CodeOrNull(e, p);
  if (code == nullptr || prep == nullptr || At(code, 1) != 'j' || At(code, 2) != 0xA1) return;
  if (GovernsPreposition(e, prep, code, nullptr) == 0) return;
  code[0] = 'n';
  ClearGovernmentPairs(e, code, 'f');
  code[0] = 'j';
  code[5] = '0';
  code[6] = '0';
}

// Stores the text without its closing '#' and records that the governor has served. A leading
// comma of the old translation survives: over ", of" the text "en#" is stored as ", en". verbCode
// may be null, and then no mark is left.
void SetPrepositionTranslation(CEngine* e, int16_t k, char* verbCode, const char* text) {
  const int16_t p = EW(e, k);
  if (CodeOrNull(e, p) == nullptr || text == nullptr) return;
  std::string t = text;
  if (e->words[p].translation[0] == ',') t = ", " + t;
  if (t.empty() || t.back() != '#') t += '#';
  // The translation field holds 1024 characters.
  if (t.size() > size_t(kGovernedTextMax)) t.resize(kGovernedTextMax);
  if (!t.empty() && t.back() == '#') t.pop_back();
  g_synthesisHooks.setWordTranslation(e, p, t.c_str(), kFixedText, 0);

  // A coordinated preposition with the same letter at 5 shares the translation. It must follow a
  // 'c' or ',' word, directly or with one 'd' or 'f' word between, and must not be resolved yet.
  const int16_t q = g_synthesisHooks.findWordWithLetter(e, p, 3, 10, 0, 1, "p");
  if (q > 0 && L(e, q, 5) != '0' && L(e, q, 5) == L(e, p, 5) &&
      (In(Cat(e, int16_t(q - 1)), "c,") || (In(Cat(e, int16_t(q - 1)), "df") && In(Cat(e, int16_t(q - 2)), "c,"))) &&
      !In(L(e, q, 1168), kResolvedMarks)) {
    Put(e, q, 4, L(e, p, 4));
    g_synthesisHooks.setWordTranslation(e, q, t.c_str(), kFixedText, 0);
  }
  // Cleared only after the search above, which compares this letter with that of the second
  // preposition.
  Put(e, p, 5, '0');
  // ResolveVerbGovernment reads this mark back to learn that the governor was used up during the
  // call.
  if (verbCode != nullptr) verbCode[1164 - 1] = 'v';
}

// Answers 1 when it handled the phrase, and the caller then skips the pair search. Time nouns are
// tried first and go on to the switch if no choice was made. Only the "de#" branch goes through
// SetPrepositionTranslation; the other branches of the switch leave the governor unmarked.
int16_t ApplyPrepositionIdioms(CEngine* e, int16_t k, char* verbCode, int16_t, int16_t m) {
  const int16_t p = EW(e, k);
  const int16_t n = EW(e, m);
  if (CodeOrNull(e, p) == nullptr) return 0;
  const unsigned char c = GetPrepositionClassLetter(e->words[p].code);
  const bool timeNoun =
      IsWordIndex(e, n) && (GetNounSubclassAt(e, n) == 't' || (Cat(e, n) == 'j' && L(e, n, 7) == 't'));
  if (timeNoun && ChooseElementTimePreposition(e, k, m) != 0) return 1;
  switch (c) {
    case 'f':
      if (!In(Cat(e, n), "nj")) return 0;
      // The whole phrase is put on the complement word, so the preposition's own text is emptied.
      if (L(e, EW(e, int16_t(k + 1)), 7) == '!') {
        g_synthesisHooks.setWordTranslation(e, p, "", kFixedText, 0);
        g_synthesisHooks.setWordTranslation(e, n, "en general", kFixedText, 0);
        return 1;
      }
      if (L(e, n, 6) == 0xEA) {
        g_synthesisHooks.setWordTranslation(e, p, "a", kFixedText, 0);
        Put(e, p, 3, '0');
        return 1;
      }
      if (L(e, n, 6) == 0xE4) {
        const int16_t between = int16_t(p + 1);
        // Exactly one word between the preposition and the noun, a 't' or an 's' with 'p' at 5,
        // rules out "de" and leaves the choice to the pair search.
        if (n == p + 2 && (Cat(e, between) == 't' || (Cat(e, between) == 's' && L(e, between, 5) == 'p'))) return 0;
        SetPrepositionTranslation(e, k, verbCode, "de#");
        g_synthesisHooks.filterVariantsByMarker(e, 1, 15, n);
        return 1;
      }
      return 0;
    case 'w': {
      // Cat also answers '0' for an index that names no word, so an absent complement passes this
      // test.
      if (!(In(Cat(e, n), "h0") || (Cat(e, n) == 'n' && L(e, n, 3) == 'h'))) return 0;
      g_synthesisHooks.setWordTranslation(e, p, "a", kFixedText, 0);
      const int16_t before = EW(e, int16_t(k - 2));
      // A pair such as "de ... a ..." is completed here: the earlier preposition stands two
      // elements back, with its own complement between.
      if (k > 2 && Cat(e, before) == 'p' && In(L(e, before, 5), "mh"))
        g_synthesisHooks.setWordTranslation(e, before, "de", kFixedText, 0);
      return 1;
    }
    case 0xE6:
      if (Cat(e, n) != 'm' || !In(L(e, n, 7), "ib")) return 0;
      // Only the complement's variants are narrowed; the preposition gets no text here, yet 1 is
      // returned and the pair search is skipped.
      g_synthesisHooks.selectVariantsByMarkerSet(e, n, "_>\\", 0);
      return 1;
    default:
      return 0;
  }
}

namespace {

// The complement element after verb element k: over an adverb, and over a
// noun's "of" or noun after it.
int16_t ComplementElementAfter(CEngine* e, int16_t k) {
  // Skips one adverb at most. With the preposition at element 3, an adverb at 4 and a noun at 5
  // that has '&' at 7, followed by a 'p' with 'h' at 5, the result is 7. The result can lie past
  // the last element, where EW gives 0.
  int16_t m = int16_t(k + 1);
  if (Cat(e, EW(e, m)) == 'd') m = int16_t(k + 2);
  const int16_t n = EW(e, m);
  if (Cat(e, n) == 'n') {
    const int16_t after = EW(e, int16_t(m + 1));
    if ((L(e, n, 7) == '&' || L(e, n, 25) == 's') && Cat(e, after) == 'p' && In(L(e, after, 5), "h8"))
      m = int16_t(m + 2);
    else if (L(e, n, 7) == '&' && Cat(e, after) == 'n')
      m = int16_t(m + 1);
  }
  return m;
}

// The governor of element k when the caller names none: the verb or adverb
// element before it (over adverbs), 0 when none.
int16_t SearchGovernor(CEngine* e, int16_t k) {
  int16_t g = 0;
  int16_t start = int16_t(k - 1);
  if (k >= 3 && L(e, EW(e, int16_t(k - 1)), 1308) == 'c') start = int16_t(k - 2);
  // The walk looks past adverbs for an 'a', 'n', 'e', 'g' or 'm' element. If it ends on anything
  // else, only the starting element is considered. Noun 1, adverb 2, preposition 3 gives 1; verb
  // 1, adverb 2, preposition 3 gives the adverb, 2.
  int16_t w = start;
  while (w > 0 && Cat(e, EW(e, w)) == 'd' && L(e, EW(e, w), 2) != 'j' && L(e, EW(e, w), 1196) != 'p') --w;
  if (start > 0 && (w <= 0 || !In(Cat(e, EW(e, w)), "anegm"))) {
    const int16_t s = EW(e, start);
    if (In(Cat(e, s), "vi") && !In(L(e, s, 1329), "0 "))
      g = start;
    else if (Cat(e, s) == 'd')
      g = start;
    else
      g = 0;
  } else {
    g = w > 0 ? w : 0;
  }
  if (g > 0 && g < k - 1) e->governmentChoice |= kChoiceGovernorApart;
  return g;
}

}  // namespace

// Resolves the preposition of element k against the code gov, which is written to and may be null.
// The element g is separate from that code: it steers the participle search and names the word
// whose pairs are consumed. -1 asks for a search, 0 means no governor element and skips the
// governor pairs. v is the verb element or 0. The return value is 0 on every path; the outcome is
// read from 1168 and the translation.
int16_t ResolveVerbGovernment(CEngine* e, int16_t k, char* gov, int16_t v, int32_t options, int16_t g) {
  ClauseWorkspace& cw = e->clause;
  const int16_t p = EW(e, k);
  char* pc = CodeOrNull(e, p);
  if (pc == nullptr || In(At(pc, 1168), kResolvedMarks)) return 0;
  const bool search = g == -1;
  if (search)
    g = 0;
  else if (g == 0)
    options |= kGovernSkipGovernor;
  // A preposition that had pass one is not put through it again, and one that never had it is
  // refused when only pass two is asked for.
  if (At(pc, 1168) == '1')
    options &= ~kGovernPassOne;
  else if (!(options & kGovernPassOne))
    return 0;

  // Must come before SearchGovernor, which ORs a bit into this word.
  e->governmentChoice = 0;
  if (options & kGovernPassOne) pc[1168 - 1] = '1';
  bool wasV = false;
  char copy[kCodeSize + 1];
  char* code = gov;
  if (gov != nullptr) {
    wasV = At(gov, 1164) == 'v';
    // Pass one numbers the prepositions of a governor at 1162. With ' ' or '0' there, the first
    // gets '1' and the governor moves to '1', so the next gets '2'.
    if (options & kGovernPassOne) {
      if (gov[1162 - 1] == ' ') gov[1162 - 1] = '0';
      pc[1162 - 1] = char(gov[1162 - 1] + 1);
    }
    if (wasV) {
      // A governor that has served holds the number of the preposition it served. If that is '1',
      // the preposition numbered '2' comes later and is marked 'p'.
      if (At(gov, 1162) < At(pc, 1162)) pc[1164 - 1] = 'p';
    } else if (options & kGovernPassOne) {
      gov[1162 - 1] = char(gov[1162 - 1] + 1);
    }
    if (At(pc, 1164) != 'p') {
      // Blanked so that a 'v' found here after the choice can only come from this call; an earlier
      // 'v' is restored at the end.
      gov[1164 - 1] = ' ';
    } else {
      // The later preposition is matched against a reduced copy, so marks and consumed pairs do
      // not reach the caller's code.
      ClearedVerbCopy(e, gov, copy);
      code = copy;
    }
  }
  MarkGovernedWhWord(e, k, code);

  const int16_t m = ComplementElementAfter(e, k);

  if (search) g = SearchGovernor(e, k);

  int16_t participle = 0;
  // Looks back from the governor for the nearest 'z', 'e' or 'g' element. It counts only if it
  // stands after the verb and within the current level; the first one found ends the search either
  // way. With no governor the loop does not run.
  if (!In(Cat(e, EW(e, g)), "zeg")) {
    const int16_t level = cw.currentLevel >= 1 && cw.currentLevel < kLevelSlots ? cw.currentLevel : 1;
    for (int16_t j = int16_t(g - 1); j >= 1; --j) {
      if (!In(Cat(e, EW(e, j)), "zeg")) continue;
      if (j > v && j >= cw.levelFirst[level]) participle = j;
      break;
    }
  }

  // Idioms belong to pass one, so a preposition reaching pass two has already been tried against
  // them.
  if ((options & kGovernPassOne) && !(options & kGovernSkipSemantics) &&
      ApplyPrepositionIdioms(e, k, code, g, m) != 0) {
    pc[1168 - 1] = 'b';
  } else {
    char text[kGovernedTextMax + 2] = {};
    int16_t value = 0;
    char fallback[kWordTranslationSize];
    CopyCut(fallback, e->words[p].translation, kGovernedTextMax);
    const int16_t next = EW(e, int16_t(k + 1));
    const char* verbCode = v > 0 ? CodeOrNull(e, EW(e, v)) : nullptr;
    const char* firstAfter = next >= p + 2 ? CodeOrNull(e, int16_t(p + 1)) : nullptr;
    const char* secondAfter = next >= p + 3 ? CodeOrNull(e, int16_t(p + 2)) : nullptr;
    const char* participleCode = participle > 0 ? CodeOrNull(e, EW(e, participle)) : nullptr;
    // Fallback is refused by the 1 before options, so a preposition without a matching pair keeps
    // the translation it already has.
    const int found = TranslateGovernedPreposition(
        e, text, &value, fallback, pc, code, CodeOrNull(e, EW(e, m)), verbCode, int16_t(verbCode ? k - v : 0),
        firstAfter, secondAfter, participleCode, int16_t(participle > 0 ? k - participle : 0), 1, options);
    if (found != 0) {
      const uint32_t source = GovernmentChoiceSource(e->governmentChoice);
      // A verb pair with an empty Spanish text takes its pronoun without a preposition, so the
      // pronoun is built as a clitic on the verb. The pending fields are set before the call that
      // builds it.
      if (text[0] == '\0' && Cat(e, next) == 'm' && source == kSourceVerbPair) {
        Put(e, EW(e, v), 1314, ' ');
        e->pendingCliticFirst = int16_t(k + 1);
        e->pendingCliticSecond = 0;
        g_synthesisHooks.buildCliticPronouns(e, v, 0);
      }
      std::strcat(text, "#");
      // With a flag bit set, only the translation text is replaced: the governor is not marked,
      // its pairs stay, and the letter at 5 remains.
      if (e->governmentChoice & kChoiceFlagMask) {
        CopyCut(e->words[p].translation, text, kGovernedTextMax);
      } else {
        SetPrepositionTranslation(e, k, code, text);
        const int16_t gw = EW(e, g);
        if (char* governorWord = g > 0 ? CodeOrNull(e, gw) : nullptr)
          ConsumeSets(e, governorWord, ConsumedSets(At(governorWord, 1)));
        // The code the choice was made on gives its pairs up as well, so a
        // caller's copy of the governor governs no second preposition.
        if (code != nullptr && code != copy) ConsumeSets(e, code, ConsumedSets(At(code, 1)));
        if (char* participleWord = participle > 0 ? CodeOrNull(e, EW(e, participle)) : nullptr)
          if (In(At(participleWord, 1), "viegz")) ConsumeSets(e, participleWord, "itsp");
      }
      const int16_t complement = EW(e, m);
      // The '#' was appended above, so an empty Spanish text compares as "#" here. The pronoun
      // gets 'p' only when a real preposition stands before it.
      if (Cat(e, complement) == 'm') Put(e, complement, 1244, std::strcmp(text, "#") == 0 ? ' ' : 'p');
      static constexpr char kSourceLetters[] = "0bfova+";
      // The source number picks the letter: 1 gives 'b', 3 gives 'o', 5 gives 'a'. Anything
      // outside 1 to 5 gives '+'.
      pc[1168 - 1] = source >= 1 && source <= 5 ? kSourceLetters[source] : '+';
    } else if (options & kGovernPassTwo) {
      if (!(options & kGovernSkipContext)) PrepositionFallbackHook(e, k);
      // Pass two settles the word even when nothing was found; after a failed pass one the mark
      // stays '1' for a second try.
      pc[1168 - 1] = '+';
    }
  }

  const int16_t complement = EW(e, m);
  // A word with 'b' at 7 can serve as preposition or adverb, and the complement decides: before a
  // noun-like word it stays a preposition, otherwise it is recoded as an adverb.
  if (At(pc, 7) == 'b' && IsWordIndex(e, complement)) {
    const unsigned char cat = Cat(e, complement);
    const bool nounLike = cat == 'n' || (cat == 'm' && L(e, complement, 6) != 'r') ||
                          (cat == 'd' && L(e, complement, 4) == 't') || (cat == 'j' && L(e, complement, 2) == 'h');
    if (nounLike) {
      if (options & kGovernPassTwo) {
        DropAdverbTranslations(e, p);
        pc[0] = 'p';
      }
    } else {
      if (options & kGovernPassTwo) KeepAdverbTranslations(e, p);
      // The letter at 5 is saved at 1235 before the code is overwritten. ResolveVerbUsage uses the
      // '~' at 5 to recognise such a word and puts the letter back.
      pc[1235 - 1] = pc[5 - 1];
      std::memcpy(pc, "d0000000", 8);
      std::memset(pc + 8, ' ', 27 - 8);
      pc[5 - 1] = '~';
    }
  }

  if (gov != nullptr) {
    // Records which preposition was served, for the comparison of numbers in the next call. This
    // must happen before the earlier 'v' is restored, or an old mark would look like a new one.
    if (At(pc, 1164) != 'p' && At(gov, 1164) == 'v') gov[1162 - 1] = pc[1162 - 1];
    if (wasV) gov[1164 - 1] = 'v';
  }
  return 0;
}

// Runs pass two over the elements first to last, so it acts only on prepositions left at '1' by
// pass one. The latest verb met outside embedded stretches supplies the governor code. For verb
// element b that is outCode, if given, so the caller sees the marks; other verbs use a local copy.
void ResolveVerbUsage(CEngine* e, int16_t first, int16_t last, int16_t b, char* outCode, int32_t options) {
  int depth = 0;
  char verbCode[kCodeSize + 1] = {};
  bool haveVerb = false;
  int16_t verbElement = 0;
  for (int16_t k = first; k >= 1 && k <= last && k <= e->clause.elementCount; ++k) {
    const int16_t w = EW(e, k);
    char* code = CodeOrNull(e, w);
    if (code == nullptr) continue;
    // Both the opening and the closing element of a stretch count as inside, as does one element
    // that carries both marks.
    bool inside = depth > 0;
    if (At(code, kPosStretchBegin) == 'b') {
      ++depth;
      inside = true;
    }
    if (depth > 0 && At(code, kPosStretchEnd) == 'e') {
      --depth;
      inside = true;
    }
    if (inside) continue;
    const unsigned char cat = At(code, 1);
    if (cat == 'v' || cat == 'i') {
      verbElement = k;
      haveVerb = true;
      if (options & 1) {
        // KeepPlainTranslations works on the live word, so the word and its linked word are saved
        // first and restored once the resulting code has been copied.
        const WordRecord saved = e->words[w];
        const int16_t linked = g_synthesisHooks.findLinkedWord(e, w);
        const bool hasLinked = linked > 0 && CodeOrNull(e, linked) != nullptr;
        WordRecord savedLinked;
        if (hasLinked) savedLinked = e->words[linked];
        KeepPlainTranslations(e, w, "");
        if (k == b && outCode != nullptr) {
          outCode[1228 - 1] = code[1228 - 1];
          outCode[1332 - 1] = code[1332 - 1];
        }
        std::memcpy(verbCode, code, kCodeSize);
        e->words[w] = saved;
        if (hasLinked) e->words[linked] = savedLinked;
      } else {
        std::memcpy(verbCode, code, kCodeSize);
      }
      continue;
    }
    bool preposition = cat == 'p' && At(code, 1155) != 'p';
    // Turns a word recoded as an adverb back into a preposition, so that pass two can judge it
    // anew. The 'b' at 7 is restored as well, since the recoding overwrote it.
    if (cat == 'd' && At(code, 5) == '~') {
      code[0] = 'p';
      code[5 - 1] = code[1235 - 1];
      code[7 - 1] = 'b';
      preposition = true;
    }
    if (!preposition) continue;
    char none[kCodeSize + 1];
    // Filled anew for each preposition, because ResolveVerbGovernment writes counters and marks
    // into the governor code it receives.
    std::memset(none, '0', kCodeSize);
    none[kCodeSize] = '\0';
    char* governor = !haveVerb ? none : (verbElement == b && outCode != nullptr ? outCode : verbCode);
    ResolveVerbGovernment(e, k, governor, haveVerb ? verbElement : 0, kGovernPassTwo, -1);
  }
}

}  // namespace en_es
