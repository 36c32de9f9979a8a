// The element passes after the element-building loop and the predicative
// complements of linking verbs.
#include "engine/english_spanish/clause/element_passes.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_scanner.h"
#include "engine/english_spanish/groups/verb_chains.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {
namespace {

// Rewrites the clause's element list and the letter codes of its head words once the elements
// exist. RunClauseElementPasses applies the passes in a fixed order, and later ones rely on
// elements that earlier ones joined or removed. The largest pass walks from a linking verb to its
// adjectives, merges each into a predicative element and records the chain of coordinated
// complements in marks on the heads. The passes share the clause workspace, so whoever removes an
// element also has to correct the indexes it still holds.
constexpr int16_t kFixed = 32000;
constexpr char kQuote = '"';

// The head word of element k; 0 outside the element list.
int16_t E(const CEngine* e, int k) { return element_words::Head(e, k); }

// Positions 1..30 of word w become text followed by blanks.
void SetHeadCode(CEngine* e, int16_t w, const char* text) {
  if (!InSentence(e, w)) return;
  char* code = e->words[w].code;
  // Blanking first removes the old letters up to position 30; positions from 31 on keep their
  // marks. The text is copied without its terminator.
  std::memset(code, ' ', 30);
  std::memcpy(code, text, std::strlen(text));
}

// Positions 1..n of word w become text.
void SetCodeStart(CEngine* e, int16_t w, const char* text) {
  // Unlike SetHeadCode this leaves all letters behind the text as they were.
  if (InSentence(e, w)) std::memcpy(e->words[w].code, text, std::strlen(text));
}

bool BlankOrZero(char c) { return c == '0' || c == ' '; }

// Letter l of word w's class-'a' block; NUL when the word has none.
char AdjectiveBlockLetter(CEngine* e, int16_t w, int l) {
  if (!InSentence(e, w)) return '\0';
  const char* block = GetClassBlock(e, e->words[w].code, 'a');
  return block != nullptr ? block[l - 1] : '\0';
}

// A counter letter raised by one: a blank counts as '0' and '9' stays '9',
// so the count never becomes a letter that other rules read.
char RaiseCount(char c) {
  if (c < '0' || c > '9') c = '0';
  return c < '9' ? char(c + 1) : c;
}

// Word h's translations: the variants of the default agreement, then those of
// the plural, each of the second set marked 0xB1.
void AgreeWithPluralSet(CEngine* e, int16_t h) {
  WordRecord& word = e->words[h];
  // The agreement hook changes the word in place, so the second run has to start from this saved
  // copy and not from the singular result.
  const WordRecord original = word;
  AgreementFeatures plain;
  InitAgreement(&plain);
  g_synthesisHooks.agreeWordVariants(e, h, plain);
  const WordRecord singular = word;
  word = original;
  AgreementFeatures plural;
  InitAgreement(&plural);
  SetAgreementClass(&plural, 'm');
  g_synthesisHooks.agreeWordVariants(e, h, plural);
  AlternativesHolder first;
  AlternativesHolder second;
  AlternativesList* a = AcquireAlternativesList(e, &first);
  AlternativesList* b = AcquireAlternativesList(e, &second);
  WordRecord merged = singular;
  if (a != nullptr && b != nullptr &&
      ParseAlternatives(a, singular.translation, singular.paradigms, singular.forms, singular.thirdValues) != 0 &&
      ParseAlternatives(b, word.translation, word.paradigms, word.forms, word.thirdValues) != 0) {
    // The mark has to be set before the lists are joined; afterwards the plural variants could not
    // be told from the singular ones.
    for (int i = 0; i >= 0; i = NextAlternativeStart(b, i)) AddAlternativeMark(b, i, '\xB1', 0);
    if (AppendAlternatives(a, b, -1, -1) != 0 &&
        WriteAlternatives(a, merged.translation, merged.paradigms, merged.forms, merged.thirdValues) != 0) {
      word = merged;
    } else {
      // Every failure falls back to the singular set, since the word holds only the plural one at
      // this point.
      word = singular;
    }
  } else {
    word = singular;
  }
  ReleaseAlternativesList(&second);
  ReleaseAlternativesList(&first);
}

// ---- The passes ---------------------------------------------------------------------

// "far from being" before an adjective: one element "lejos de ser".
void JoinFarFrom(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  for (int16_t k = 1; k < c.elementCount - 1; ++k) {
    const int16_t far = E(e, k);
    const int16_t from = E(e, k + 1);
    if (!Has(e, far, 1327, 'C') || !Has(e, from, 1, 'p') || !Has(e, from, 5, 'm') || !Has(e, E(e, k + 2), 1, 'a'))
      continue;
    g_synthesisHooks.setWordTranslation(e, far, "", kFixed, 0);
    // The element keeps its start and takes the second word as head, so it spans both. The first
    // word's translation was emptied because the head now carries the whole phrase.
    c.elementHead[k] = from;
    RemoveClauseElement(e, int16_t(k + 1));
    // Class 'd' lets the complement walk pass this element on its way from a linking verb to the
    // adjective.
    SetHeadCode(e, from, "d0000g00");
    g_synthesisHooks.setWordTranslation(e, from, "lejos de ser", kFixed, 0);
  }
}

// A determiner before a run of adjectives: the last adjective becomes the
// noun of one element over the scanned group.
void MakeAdjectivesNouns(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  for (int16_t k = 1; k <= c.elementCount - 1; ++k) {
    const int16_t d = E(e, k);
    const int16_t a = E(e, k + 1);
    if (!HasOneOf(e, d, 1, "ts") || !Has(e, a, 1, 'a') || HasOneOf(e, d, 1331, "CT") || Has(e, a, 1306, 'v') ||
        Has(e, a, 2, 'm') || (Has(e, d, 5, 'a') && Has(e, a, 9, 'c')))
      continue;
    int16_t j = int16_t(k + 1);
    // The run stops at the last element, never past it.
    while (j < c.elementCount && Has(e, E(e, j + 1), 1, 'a')) ++j;
    // A determiner with '4' at 1308 is drawn into the element before it. For a determiner at 3 and
    // a last adjective at 5, elements 4 and 5 are removed; with the '4' element 3 goes too and
    // element 2 takes the group.
    if (Has(e, d, 1308, '4') && k > 1) --k;
    const int16_t noun = E(e, j);
    // Read now, because the head's code is replaced below.
    const bool q = Has(e, noun, 7, 'q');
    MakeAdjectiveNoun(e, noun);
    // The workspace code serves as a scratch buffer: it starts blank, is handed to the group scan,
    // and is then copied over the noun's code.
    std::memcpy(c.elementCode, e->blankCode, kCodeSize);
    c.elementCode[kCodeSize] = '\0';
    GroupIterator it;
    InitGroupIterator(&it, c.elementStart[k], c.elementCode);
    ScanGroup(e, &it, noun, 1);
    std::memcpy(e->words[noun].code, c.elementCode, kCodeSize);
    if (InSentence(e, it.groupEnd)) {
      if (InSentence(e, it.beforeHead)) c.elementStart[k] = it.beforeHead;
      c.elementHead[k] = it.groupEnd;
    } else {
      c.elementHead[k] = noun;
    }
    // Removing from the top down keeps the lower indexes valid.
    for (int16_t m = j; m >= k + 1; --m) RemoveClauseElement(e, m);
    const int16_t h = E(e, k);
    // After the removals k + 1 is the element that follows the whole group; at the end of the
    // clause it gives 0 and the first branch applies.
    const int16_t next = E(e, k + 1);
    if (!InSentence(e, next) || !g_synthesisHooks.isPrepositionClassH(e->words[next].code)) {
      // A noun with 'r' at 4 and no list mark 'N' is open in number, so it gets both sets of
      // variants. Otherwise 'm' at 4 chooses 'm' and everything else 'e'.
      if (Has(e, h, 4, 'r') && !Has(e, h, kPosListMark, 'N'))
        AgreeWithPluralSet(e, h);
      else if (InSentence(e, h))
        g_synthesisHooks.setVariantAgreement(e, h, Has(e, h, 4, 'm') ? 'm' : 'e', 'm', 0, 0, 1);
    } else {
      PutLetter(e, h, 25, 's');
      if (q)
        PutLetter(e, h, 4, 'e');
      else if (Has(e, h, 4, 'r'))
        PutLetter(e, h, 4, '0');
    }
  }
}

void PropagateElementAnimacy(CEngine* e) {
  const int16_t n = e->clause.elementCount;
  // Going from the end handles a chain such as n p n p n from the right: the pair 3 and 5 comes
  // before the pair 1 and 3.
  for (int16_t k = int16_t(n - 2); k >= 1; --k) {
    const int16_t a = E(e, k);
    const int16_t p = E(e, k + 1);
    const int16_t b = E(e, k + 2);
    if (Has(e, a, 1, 'n') && HasOneOf(e, a, 7, "CS") && Has(e, p, 1, 'p') && Has(e, p, 5, 'h') && Has(e, b, 1, 'n')) {
      g_synthesisHooks.propagateAnimacy(e, b, a);
      PutLetter(e, a, 1171, 'a');
    }
  }
}

void SingleElementMarks(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  for (int16_t k = 1; k <= c.elementCount - 2; ++k) {
    const int16_t a = E(e, k);
    const int16_t b = E(e, k + 1);
    if (Has(e, a, 1, 'n') && Has(e, a, 9, '\xEF') && Has(e, b, 1, '0') && Has(e, b, 2, '0') && Has(e, b, kPosCaseLetter, 'L') &&
        Has(e, E(e, k + 2), 1, 'v')) {
      // The element grows by one word to the left, and its head becomes a noun directly before the
      // verb.
      c.elementStart[k + 1] = int16_t(b - 1);
      PutLetter(e, b, 1, 'n');
    }
  }
  for (int16_t k = 1; k <= c.elementCount; ++k) {
    const int16_t a = E(e, k);
    if (Has(e, a, 1, 'p') && Has(e, a, 5, 'F')) g_synthesisHooks.selectVariantsByMarker(e, a, '\xFE', 1, nullptr);
  }
}

// "about" before a number: "aproximadamente".
void TranslateAbout(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  for (int16_t k = 1; k <= c.elementCount - 1; ++k) {
    const int16_t a = E(e, k);
    const int16_t b = E(e, k + 1);
    const int16_t p = E(e, k + 2);
    // The word right after the preposition is tested, not the next element's head, which may stand
    // further on.
    if (!Has(e, a, 1, 'p') || !Has(e, a, 5, '9') || !Has(e, a + 1, 1327, 'e')) continue;
    const bool number = InSentence(e, b) && GetNounFeature5At(e, b) == '(';
    const bool unit = Has(e, p, 1, 'p') &&
                      (Has(e, p, 5, 'e') ||
                       (HasOneOf(e, p, 5, "fth\xEE") && (Has(e, E(e, k + 3), 1, 'h') || Has(e, p + 1, 1, 'h') ||
                                                        (Has(e, p + 1, 1, 's') && Has(e, p + 1, 5, 'e')))));
    if (!number && !unit) continue;
    g_synthesisHooks.setWordTranslation(e, a, "aproximadamente", kFixed, 0);
    SetCodeStart(e, a, "d0000000 ");
    if (Has(e, b, 1, 'h')) {
      SetCodeStart(e, b, "n00ec000o");
      // The start is changed at k + 1 because the removal below has not yet moved that element
      // down to k.
      c.elementStart[k + 1] = int16_t(b - 1);
    }
    // The word stays in the sentence with its new translation; only its element disappears.
    RemoveClauseElement(e, k);
  }
}

void MarkLinkingVerbsAndCapitals(CEngine* e) {
  const ClauseWorkspace& c = e->clause;
  for (int16_t k = 1; k <= c.elementCount; ++k) {
    const int16_t a = E(e, k);
    if (Has(e, a, 1, 'v') && Has(e, a, 14, 'r')) PutLetter(e, a, 1209, 'r');
  }
  for (int16_t k = 1; k <= c.elementCount; ++k) {
    const int16_t a = E(e, k);
    if (!Has(e, a, 1, 'n') || !Has(e, a, 1123, 'L')) continue;
    // Only adjectives inside the noun's own element are looked at, and a case letter other than
    // blank or '0' is kept.
    for (int16_t w = GetElementStart(e, k); w >= 1 && w < a; ++w)
      if (Has(e, w, 1, 'a') && Has(e, w, 1124, 'L') && Has(e, w, 7, 'n') && HasOneOf(e, w, kPosCaseLetter, " 0"))
        PutLetter(e, w, kPosCaseLetter, 'L');
  }
}

// ---- The complement pass ------------------------------------------------------------------

struct ComplementWalk {
  CEngine* e;
  // True while a complement may still follow: after a linking verb, or after a conjunction or
  // comma once one complement was built.
  bool inCopula = false;
  int16_t g = 0;      // the linking verb's element
  int16_t verb = 0;   // its head word
  int16_t start = 0;  // the first element of the stretch
  int16_t f = 0;      // the previous complement
  int16_t d = 0;      // a pending determiner
  int16_t h = 0;      // a number noun
  // Set by a 'd' with 'f' at 3 inside the stretch; it makes the first complement place the
  // auxiliary.
  bool auxiliary = false;
  // Stays true after a stretch that began at the linking verb, so a second adjective after a
  // conjunction is accepted although its stretch begins elsewhere.
  bool chained = false;
  bool infinitive = false;

  // Leaves inCopula, verb, h and infinitive as they are.
  void Reset() {
    auxiliary = false;
    d = start = f = g = 0;
    chained = false;
  }
  void ResetAll() {
    inCopula = false;
    Reset();
  }
  void OpenStretch(int16_t k) {
    if (start == 0 && inCopula) start = k;
  }

  // The complement step at adjective element k; k and last move with the
  // elements the complement takes in.
  void Complement(int16_t* k, int16_t* last);
};

// The word after w ends a complement.
bool IsComplementBoundary(CEngine* e, int16_t w, int16_t k) {
  // Both the next word and the head of the next element are tested; they can differ, since a head
  // may stand several words further on.
  const int16_t x = int16_t(w + 1);
  if (HasOneOf(e, x, 1, ".?!;:,p=cij-dmf()") || Has(e, x, 1, kQuote) || Has(e, x, 1, '\xAF')) return true;
  if (Has(e, x, 1, '0') && HasOneOf(e, x, 2, "2l\xA8")) return true;
  const int16_t next = E(e, k + 1);
  return (Has(e, x, 1, 'f') && Has(e, next, 2, 'i')) || Has(e, next, 1, 'n');
}

void ComplementWalk::Complement(int16_t* kp, int16_t* last) {
  const int16_t k = *kp;
  const int16_t w = E(e, k);
  OpenStretch(k);
  const bool v = start == g;
  chained = chained || v;
  bool take = chained ? inCopula : false;
  inCopula = false;
  // A pending determiner is tolerated only directly before an adjective with 's' at 6 or 'q' at 4
  // of its block; otherwise it blocks the complement.
  const bool afterDeterminer =
      d != 0 && k == d + 1 && (AdjectiveBlockLetter(e, w, 6) == 's' || AdjectiveBlockLetter(e, w, 4) == 'q');
  if (!afterDeterminer) {
    if (d != 0) {
      take = false;
    } else if (k > 1) {
      char* previous = GetWordCode(e, E(e, k - 1));
      if (previous != nullptr && E(e, k - 1) != 0 && (HasClassT(e, previous) || HasClassO(e, previous))) {
        take = false;
        f = 0;
        auxiliary = false;
        chained = false;
      }
    }
  }
  // Refusal leaves the caller's k and last untouched, so the walk simply goes on with the next
  // element.
  if (g == 0 || !take || !IsComplementBoundary(e, w, k)) {
    Reset();
    return;
  }
  if ((Has(e, w + 1, 1, '=') || (Has(e, w + 1, 1, 'p') && Has(e, w + 1, 5, '='))) &&
      AdjectiveBlockLetter(e, w, 4) == '5') {
    Reset();
    return;
  }
  ClauseWorkspace& c = e->clause;
  if (d != 0) {
    const int16_t det = E(e, d);
    // The determiner is about to vanish into the merged element, so its word is silenced and loses
    // its class.
    g_synthesisHooks.setWordTranslation(e, det, "", kFixed, 0);
    SetHeadCode(e, det, "d0000000");
  }
  KeepAdjectiveTranslations(e, w);
  // The subject's animacy settles a state that "tener" may say.
  if (g_synthesisHooks.wordHasVariantMarker(e, w, kTenerStateMark) != 0) PutLetter(e, w, 1265, '+');
  if (g_synthesisHooks.selectVariantsByMarkerSet(e, w, "\x03", 0) == 0) g_synthesisHooks.dropMarkedVariants(e, w, "\xBE");
  const int16_t s = start;
  // h can be left over from an earlier stretch, as neither reset clears it, and is passed only if
  // it lies at s or later. Merging 3 to 5 removes two elements, so last drops by two and the walk
  // resumes from 3.
  BuildPredicativeComplement(e, g, s, k, h >= s ? h : 0);
  *last = int16_t(*last + s - k);
  const int16_t head = E(e, s);
  KeepAdjectiveTranslations(e, head);
  // The verb gets 'b', the newest complement 'e', and the one before it changes to 'c': with three
  // adjectives the chain reads b, c, c, e.
  PutLetter(e, verb, kPosVerbChainMark, 'b');
  if (f != 0 && E(e, f) != verb) PutLetter(e, E(e, f), kPosVerbChainMark, 'c');
  PutLetter(e, head, kPosVerbChainMark, 'e');
  // Read after the merge: when s equals g this is already the adjective, no longer the verb.
  const int16_t gh = E(e, g);
  if (s == g) {
    PutLetter(e, gh, 1303, RaiseCount(LetterAt(e, gh, 1303)));
  } else {
    if (f == g) f = 0;
    // For a finite verb with blank counters and two complements, the first gets '1' at 1303. The
    // second then sets '1' at 1304 on the first, and takes '2' at 1304, '1' at 1303 and '0' at
    // 1302 itself. An infinitive starts 1304 at 'a'.
    if (BlankOrZero(LetterAt(e, gh, 1304))) PutLetter(e, gh, 1304, infinitive ? 'a' : '1');
    PutLetter(e, head, 1304, char(LetterAt(e, gh, 1304) + 1));
    PutLetter(e, head, 1303, LetterAt(e, gh, 1303));
    PutLetter(e, head, 1302, char(LetterAt(e, gh, 1303) - 1));
    if (Has(e, gh, 1, 'v')) {
      // The first separate complement makes the pair 'b' and 'e'. The next one takes over the 'e'
      // and leaves 'c' on its predecessor. The complement merged into the verb's element is not a
      // predecessor here, which is why f was cleared when it equalled g.
      if (BlankOrZero(LetterAt(e, gh, 1323))) {
        PutLetter(e, gh, 1323, 'b');
        PutLetter(e, head, 1323, 'e');
      } else if (f != 0) {
        PutLetter(e, head, 1323, LetterAt(e, E(e, f), 1323));
        PutLetter(e, E(e, f), 1323, 'c');
      } else if (Has(e, gh, 1323, 'e')) {
        PutLetter(e, gh, 1323, 'c');
        PutLetter(e, head, 1323, 'e');
      } else {
        PutLetter(e, head, 1323, 'c');
      }
    }
  }
  if (auxiliary && s == g && InSentence(e, head)) {
    GroupAnalysis& gs = e->groups;
    // The auxiliary seen in the stretch is the chain's placed auxiliary.
    gs.chainCodePointer = e->words[head].code;
    // The merge moved only the element's head, so its start is still that of the verb group.
    gs.chainStart = c.elementStart[s];
    gs.savedChainStart = c.elementStart[s];
    PlaceFiniteAuxiliary(e, head, 0);
  }
  // Kept for a following conjunction or comma, which expects another complement only when f is
  // set.
  f = s;
  *kp = s;  // the walk goes on with element s + 1
  inCopula = false;
  start = 0;
  d = 0;
  auxiliary = false;
}

// The table of the complement's class letter at 6: B's letters at 5, 6 and
// 10 (before the offset); '\0' keeps the letter set before.
struct ComplementClass {
  char letter;
  char at5;
  char at6;
  char at10;
};
// For a finite verb the offset is 7, so the row for 'b' writes 'd' at 12 and 'h' at 13 and leaves
// 17 alone.
constexpr ComplementClass kComplementClasses[] = {
    {'b', 'd', 'h', '\0'}, {'e', 'd', 'x', '\0'},  {'g', '\0', '\0', 'g'}, {'h', 'd', '0', 't'},
    {'i', 'd', 'y', '\0'}, {'j', 'd', '0', 'g'},   {'n', '\0', '\0', 't'}, {'p', 'd', 'p', '\0'},
    {'s', 'd', '0', '\0'}, {'\xA6', 'd', '0', 'b'}, {'\xAF', '\0', '\0', 'b'},
};

}  // namespace

void MarkPredicativeComplements(CEngine* e, int16_t first, int16_t last) {
  if (e == nullptr || e->words == nullptr) return;
  ComplementWalk s{e};
  GroupAnalysis& gs = e->groups;
  // Merging shrinks both last and the element count, so both bounds are tested on every turn.
  for (int16_t k = first; k >= 1 && k <= last && k <= e->clause.elementCount; ++k) {
    const int16_t w = E(e, k);
    if (HasOneOf(e, w, 1, "vig")) {
      if (Has(e, w, 14, 'r')) {
        s.inCopula = true;
        s.g = s.start = k;
        s.verb = w;
        s.f = 0;
        s.chained = false;
        s.auxiliary = false;
        s.infinitive = Has(e, w, 1, 'i');
      } else {
        s.inCopula = false;
        s.auxiliary = false;
        s.f = 0;
        s.d = 0;
        // Only a finite verb forgets the linking verb; an infinitive or 'g' element merely ends
        // the current stretch.
        if (Has(e, w, 1, 'v')) s.g = 0;
      }
      continue;
    }
    // These elements may stand between the linking verb and its adjective without ending the
    // stretch.
    if (Has(e, w, 1, 'd') || Has(e, w, 1, kQuote) || (Has(e, w, 1, 'n') && Has(e, w, 3, '%') && Has(e, w, 1241, 'u')) ||
        Has(e, w, 1, 'f')) {
      s.OpenStretch(k);
      if (Has(e, w, 1, 'd') && Has(e, w, 3, 'f')) {
        gs.firstAuxiliaryWord = gs.firstAdverbWord = w;
        s.auxiliary = true;
      }
      if (Has(e, w, 1, 'n')) s.h = k;
      if (Has(e, w, 1, 'f')) gs.firstAuxiliaryWord = gs.firstAdverbWord = w;
      if (!s.inCopula) s.d = 0;
      continue;
    }
    char* code = GetWordCode(e, w);
    if (w != 0 && code != nullptr && IsAdjectiveCode(e, code)) {
      s.Complement(&k, &last);
      continue;
    }
    if (HasOneOf(e, w, 1, "c,")) {
      if (Has(e, w, 1331, 'c')) {
        // A conjunction or comma with 'c' at 1331 cuts the chain completely, so nothing behind it
        // can attach to the earlier verb.
        s.ResetAll();
      } else {
        s.start = 0;
        s.auxiliary = false;
        s.inCopula = s.f != 0;
      }
      continue;
    }
    if ((Has(e, w, 1, '0') && Has(e, w, 2, '\xA8') && Has(e, w, 5, 'a')) || Has(e, w, 1, 'j')) {
      s.ResetAll();
      continue;
    }
    if (Has(e, w, 1, 't') && !Has(e, w, 4, 'e')) {
      // The determiner waits for the next element and is dropped at once when no complement is
      // expected.
      s.d = k;
      s.OpenStretch(k);
      if (!s.inCopula) s.d = 0;
      continue;
    }
    // Other elements end the stretch but keep g, f and chained. After a complement and a
    // prepositional phrase, a conjunction can therefore still bring in another adjective.
    s.inCopula = false;
    s.start = 0;
    s.auxiliary = false;
    s.d = 0;
  }
}

// Builds the new head code in b: a copy of the verb's code, overlaid with the adjective's letters
// and written over the adjective's word. That word then stands for verb and complement together.
// The result is 1 in every case, also when a head lies outside the sentence and nothing was done.
int16_t BuildPredicativeComplement(CEngine* e, int16_t g, int16_t s, int16_t k, int16_t h) {
  ClauseWorkspace& c = e->clause;
  const int16_t verb = E(e, g);
  if (!InSentence(e, verb) || !InSentence(e, E(e, k))) return 1;
  char b[kLevelCodeSize];
  std::memcpy(b, e->words[verb].code, kCodeSize);
  b[kCodeSize] = '\0';
  // For 'v' and 'i' the government letters sit seven places further on than for 'g': letter 5 goes
  // to 12, letter 12 to 19.
  const int o = HasOneOf(e, verb, 1, "vi") ? 7 : 0;
  const int16_t a = E(e, k);
  const int16_t start = c.elementStart[s];
  // Taken before the head changes. In the verb's own element the degree adverbs can begin only
  // behind the verb; in a separate element they begin at its start.
  const int16_t z = g == s ? int16_t(E(e, s) + 1) : start;
  if (h != 0) {
    int16_t hk = h;
    g_synthesisHooks.transferNounGroup(e, &hk, 1);
  }
  // Each removal moves the rest down, so element s + 1 is removed k - s times.
  for (int16_t r = s; r < k; ++r) RemoveClauseElement(e, int16_t(s + 1));
  c.elementHead[s] = a;
  // This points into the live word, so everything needed from the adjective has to be read before
  // b is copied over it.
  const char* ac = e->words[a].code;
  auto A = [&](int p) { return ac[p - 1]; };
  auto B = [&](int p) -> char& { return b[p - 1]; };
  const bool adjective = IsAdjectiveCode(e, ac);
  // A letter at 1311 has priority; otherwise an adjective with 'r' at 3 gives 't', and all others
  // 'i'.
  B(12 + o) = !BlankOrZero(A(1311)) ? A(1311) : (adjective && A(3) == 'r' ? 't' : 'i');
  // For 'v' and 'i' this is position 14, where the complement walk looks for the 'r' of a linking
  // verb.
  B(7 + o) = '0';
  if (!adjective) {
    CopyGovernmentPairs(e, ac, b, 'p', 'p');
  } else {
    B(2) = '0';
    CopyGovernmentPairs(e, ac, b, 'a', 'a');
    B(9 + o) = A(3) == 'r' ? A(8) : '0';
    B(5 + o) = BlankOrZero(A(1269)) ? '0' : A(1269);
    B(6 + o) = BlankOrZero(A(1268)) ? '0' : A(1268);
    B(10 + o) = '0';
    // The table comes after the letters from 1269 and 1268 and overrides them where a row has a
    // letter.
    for (const ComplementClass& row : kComplementClasses) {
      if (row.letter != A(6)) continue;
      if (row.at5 != '\0') B(5 + o) = row.at5;
      if (row.at6 != '\0') B(6 + o) = row.at6;
      if (row.at10 != '\0') B(10 + o) = row.at10;
    }
    if (A(2) == 'g' || A(3) == 'G' || A(1140) == 'g') B(1240) = 'g';
  }
  if (g != s) B(27) = ' ';
  for (int p : {28, 29, 30, 1232}) B(p) = A(p);
  B(1328) = A(9);
  if (A(5) == 'p') B(1325) = 'p';
  if ((B(1) == 'v' || B(1) == 'i') && A(1324) == 'g' && Has(e, z - 1, 7 + o, 'r')) B(9) = '2';
  // b began as the verb's code, so the adjective's own marks have to be carried over or they would
  // be lost. The '+' at 1265 is among them; ApplyCoordinatedSubject reads it to choose "tener".
  for (int p : {1320, 1327, 1265, 1163, 1312, 1126, 1124, 1123, 1232, 1101}) B(p) = A(p);
  for (int p = 1185; p <= 1192; ++p) B(p) = A(p);
  std::memcpy(e->words[a].code, b, kCodeSize);
  if (B(4) == 'M' && InSentence(e, start)) std::memcpy(e->words[start].code, b, kCodeSize);
  // The degree adverbs read the boundary after the last one too: none here.
  const int16_t boundaries[2] = {a, 0};
  BuildDegreeAdverbGroup(e, z, a, 1, boundaries, 0x20200000);
  if (g != s && B(1) == 'v' && c.predicateCount < kPredicateMax) {
    const int16_t count = c.predicateCount < 0 ? int16_t(0) : c.predicateCount;
    // Keeps the predicate list in ascending order: inserting 4 into 2, 7 gives 2, 4, 7. A full
    // list is left unchanged.
    int16_t i = 0;
    while (i < count && c.predicates[i] <= s) ++i;
    for (int16_t m = count; m > i; --m) c.predicates[m] = c.predicates[m - 1];
    c.predicates[i] = s;
    c.predicateCount = int16_t(count + 1);
  }
  if (g == s && B(1) == 'v') {
    // This is the old verb word, now no longer the head. It becomes 'e' when other words precede
    // it in the element, unless the first of them has '5' at 2.
    const int16_t linking = int16_t(z - 1);
    if (start != linking && !Has(e, start, 2, '5')) PutLetter(e, linking, 1, 'e');
    if (Has(e, linking, 14, 'r')) PutLetter(e, linking, 2, '1');
  }
  return 1;
}

// A noun of one form for both numbers ("sheep") right before a verb of the
// third person plural is plural, its Spanish noun too ("The sheep are in the
// field": Las ovejas estan en el campo).
void NumberFromPluralVerb(CEngine* e) {
  const ClauseWorkspace& c = e->clause;
  for (int16_t k = 1; k < c.elementCount; ++k) {
    const int16_t h = E(e, k);
    const int16_t head = E(e, k + 1);
    if (!InSentence(e, h) || !InSentence(e, head) || !Has(e, h, 1, 'n') || !Has(e, h, 4, 'r') || !Has(e, head, 1, 'v'))
      continue;
    // The verb word: the first of the element ("are" of "are white").
    const int16_t v = c.elementStart[k + 1];
    if (!InSentence(e, v) || v > head) continue;
    const WordRecord& verb = e->words[v];
    // Only the remainder by 1000 is the form number. In each row of six the sixth form passes: 7
    // gives (7 - 2) % 6 = 5, as do 13 and 55, while 6 gives 4.
    const int form = verb.forms[0] % 1000;
    // The finite forms come in rows of six persons from form 2 to form 55.
    if (!IsVerbParadigm(e, verb.paradigms[0]) || form < 2 || form > 55 || (form - 2) % 6 != 5) continue;
    PutLetter(e, h, 4, 'm');
    WordRecord& noun = e->words[h];
    // The paradigm list ends at 0. Only noun variants in form 1 move to form 2; others keep their
    // form.
    for (int j = 0; j < kWordArraySize - 1 && noun.paradigms[j] != 0; ++j)
      if (IsNounParadigm(e, noun.paradigms[j]) && noun.forms[j] == 1) noun.forms[j] = 2;
  }
}

void RunClauseElementPasses(CEngine* e) {
  if (e == nullptr || e->words == nullptr) return;
  JoinFarFrom(e);
  // Runs after the join above, so the element count is current. It also has to precede
  // MakeAdjectivesNouns: a determiner and adjective that complete a linking verb are merged here
  // and would otherwise be turned into a noun.
  MarkPredicativeComplements(e, 1, e->clause.elementCount);
  MakeAdjectivesNouns(e);
  PropagateElementAnimacy(e);
  NumberFromPluralVerb(e);
  SingleElementMarks(e);
  TranslateAbout(e);
  MarkLinkingVerbsAndCapitals(e);
}

}  // namespace en_es
