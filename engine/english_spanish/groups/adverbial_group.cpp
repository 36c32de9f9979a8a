// The builder of '0' words: the rules tried before the subclass families
// (pre-rules, adjective readings), the family table, the closing "así" rule
// and the word's one-word group.
#include "engine/english_spanish/groups/adverbial_group.h"

#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/groups/group_extent.h"
#include "engine/english_spanish/groups/that_groups.h"

namespace en_es {
namespace {

// Settles the reading and Spanish text of one '0' word, then pushes it as a group of its own.
// BuildAdverbialGroup is the way in: it fills the AdverbialCall that later steps share, runs the
// pre-rules, and on kOn tries the adjective readings and then the family of the letter at position
// 2. The steps pass results on by rewriting the word's grammar code and translation in the engine,
// so a later test sees what an earlier rule wrote. A family that answers kEndNow skips both the
// closing rule and the push.
constexpr int16_t kFixedText = 32000;
constexpr int16_t kAdjectiveOA = 601;  // "derech" takes -o, -a, -os, -as
// The Spanish of a tag question ("..., right?"): "..., ¿verdad?".
constexpr char kTagQuestionText[] = "verdad";
// The accented letter is an escape because engine text holds one byte per character; a UTF-8
// literal would put two bytes here.
constexpr char kAsi[] = "as\xA1";
// Letters of the position-1241 set (the noun's semantic kind).
constexpr char kSemantic1241[] = "tu\xED";
// Time letters at 1210 of the word before a '9' word.
constexpr char kTimeLetters1210[] = "\xABy" "B#\x18" "b\xE8" "GFsH";

// k counts from 1, as the rules count positions: k = 3 reads index 2 of the block of class c.
char Block(CEngine* e, int16_t i, char c, int k) { return GetClassBlockAt(e, i, c)[k - 1]; }
char ExtBlock(CEngine* e, int16_t i, char c, int k) { return GetClassExtBlockAt(e, i, c)[k - 1]; }

// Pre-rule result: finished, or on to the adjective-reading rules.
enum class PreRule { kFinish, kAdjective, kOn };

PreRule Finish() { return PreRule::kFinish; }

// Looks at the word's present text, so a rewrite by an earlier rule counts. The sentence test
// comes first because words[i] is indexed directly.
bool BeginsWith(const CEngine* e, int16_t i, const char* text) {
  if (!InSentence(e, i)) return false;
  return std::strncmp(e->words[i].translation, text, std::strlen(text)) == 0;
}

// Rules for a word with 'r' at position 4 of its 'a' block; the first match wins. On kOn the word
// goes straight to its subclass family, because RunAdjectiveReadings turns the same 'r' away.
PreRule RuleR(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // R1
  if (Has(e, w + 1, 1, 'n') && Has(e, w + 1, 7, 'j')) {
    // The text is set here because the code change comes later: BuildAdverbialGroup answers
    // kAdjective with MakeAdverbialAdjective.
    g_laterRules.setWordTranslation(e, w, "derech", kAdjectiveOA, 1);
    return PreRule::kAdjective;
  }
  // R2
  const bool toR3 = Has(e, w + 1, 1, 'p') &&
                    (HasOneOf(e, w + 1, 5, "bvuwoq324D\xA2\xEE") || Has(e, w + 1, 2, 'l'));
  // A following word that fits this stricter form of the R3 context bars R2, even after a linking
  // word. Other 'p' words meet R2 first and reach R3 only when it fails.
  if (!toR3 && !(Has(e, w + 1, 1, 'd') && HasOneOf(e, w + 1, 4, "atlb"))) {
    // The linking word may stand directly before, or one 'd' word further back. The bound on w
    // keeps w - 2 from falling before the first word.
    if (IsLinkingWord(e, c.At(-1)) != 0 ||
        (w > e->firstWord + 1 && Has(e, w - 1, 1, 'd') && IsLinkingWord(e, c.At(-2)) != 0)) {
      MakeAdjectiveOnly(e, w);
      PutLetter(e, w, 1265, '+');
      return Finish();
    }
  }
  // R3
  if ((Has(e, w + 1, 1, 'p') || Has(e, w + 1, 2, 'l') || (Has(e, w + 1, 1, 'd') && HasOneOf(e, w + 1, 4, "atlb"))) &&
      !HasOneOf(e, w - 1, 1, "tsa") && !Has(e, w - 1, 14, 'r') && !Has(e, w + 1, 5, 'h')) {
    SetFixedTranslation(e, w, "directamente");
    SetLongAdverbTemplate(e, w);
    return Finish();
  }
  // R4: a tag question.
  if (Has(e, w + 1, 1, '?') && Has(e, w - 1, 1, ',')) {
    SetFixedTranslation(e, w, kTagQuestionText);
    PutLetter(e, w, 1, 'd');
    return Finish();
  }
  return PreRule::kOn;
}

// Chooses between "de vuelta", a noun and neither. When the noun is refused its translations are
// dropped before kOn, so the adjective rules and the family work on what is left.
PreRule RuleBackH(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  const int16_t j = g_laterRules.previousWordSkippingModifier(e, w);
  const bool breakAfter = IsNounPhraseBreakAfter(e, w) != 0;
  if (BeginsWith(e, w, "en ") && HasOneOf(e, j, 1, "iv") && Has(e, j, 14, 'r') && breakAfter) {
    SetCodeTemplate(e, w, "d0");
    SetFixedTranslation(e, w, "de vuelta");
    return Finish();
  }
  // A noun needs a fitting word before it or the start of the clause; with previousClauseEnd 4,
  // word 5 passes whatever precedes it.
  if (!(HasOneOf(e, w - 1, 1, "jstap") || (Has(e, w - 1, 1, 'n') && Has(e, w - 1, 5, 's')) || w == c.ClauseStart())) {
    DropNounTranslations(e, w);
    return PreRule::kOn;
  }
  if (!breakAfter) {
    DropNounTranslations(e, w);
    return PreRule::kOn;
  }
  // The template spans positions 1 to 9, so the letter for position 7 has to be put in after it.
  SetCodeTemplate(e, w, "n00ec000o");
  PutLetter(e, w, 7, '\xE9');
  KeepNounTranslations(e, w);
  return Finish();
}

PreRule RuleByAdverbLetter(AdverbialCall& c, char letter) {
  CEngine* e = c.e;
  // A result of 0 falls through; neither letter matches the next two tests, so the word ends at
  // the '\xA3' test.
  if (letter == 'b' || letter == '8') {
    // The time and place rules may move the current word.
    if (g_laterRules.chooseTimePlacePreposition(e, c.w) != 0) return Finish();
  }
  // Read after the call above, which holds the pointer itself; a copy taken earlier could name the
  // wrong word.
  const int16_t w = c.W();
  if (letter == '\xA4') {
    if (!Has(e, w + 1, 1, 'a') && IsCodePairAt(e, c.At(1), "09") == 0) return PreRule::kOn;
    MakeAdverbBeforeTo(e, w);
    return Finish();
  }
  if (letter == 'o') {
    if (g_laterRules.isDeterminerOrQuantifier(e, c.At(-1)) != 0 || (Has(e, w - 1, 1, 'n') && Has(e, w - 1, 5, 's')))
      MakeAdjectiveBeforeTo(e, w, ' ');
    else
      MakeAdverbBeforeTo(e, w);
    return Finish();
  }
  if (Block(e, w, 'a', 3) != '\xA3') return PreRule::kOn;
  const bool before = (Has(e, w + 1, 9, 'c') && (Has(e, w + 1, 1, 'a') || Has(e, w + 1, 2, '9'))) ||
                      (Has(e, w + 1, 1, 'd') && Has(e, w + 1, 7, 'c')) || Has(e, w + 1, 2, 'r');
  if (!before) return PreRule::kOn;
  SetCodeTemplate(e, w, "d0");
  PutLetter(e, w, 5, '0');
  PutLetter(e, w, 4, 'd');
  SetFixedTranslation(e, w, "");
  // The word's own text has just been emptied, and "mucho" goes to the front of the next word's
  // text instead.
  g_laterRules.prependWordToTranslation(e, c.At(1), "mucho", kFixedText, 0);
  return Finish();
}

// The order is a priority: the first block letter that matches decides alone, even when its answer
// is kOn. A word with '\xEE' in its 'n' block never reaches RuleR, whatever its 'a' block holds.
PreRule RunPreRules(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  if (Block(e, w, 'n', 3) == '\xEE') {
    // InSentence guards the direct read of the next word's code, so the last word of a sentence
    // gets kOn.
    if (!Has(e, w - 1, 1, 't') && InSentence(e, w + 1) && g_laterRules.isPrepositionClassH(e->words[w + 1].code)) {
      MakeAlAdverb(e, w);
      return Finish();
    }
    return PreRule::kOn;
  }
  if (Block(e, w, 'a', 4) == '\xA4') {
    if ((w == c.ClauseStart() || Has(e, w - 1, 1, ',')) && HasOneOf(e, w + 1, 1, ",:")) {
      SetCodeTemplate(e, w, "d000000000");
      SetFixedTranslation(e, w, "segundo");
      return Finish();
    }
    // The group result is compared as a word number: with w = 5 a result of 6 fails and 7 passes,
    // so the group must reach past the 'z' word.
    if (Block(e, w, 'a', 2) == 'a' && Has(e, w + 1, 1, 'z') && !Has(e, w + 1, 7, 'x') &&
        !HasOneOf(e, w + 2, 1241, kSemantic1241) && !Has(e, w + 2, 1, 'h') &&
        IsGroupOfType(e, 4, 3, w, 0, 4) > w + 1)
      return PreRule::kAdjective;
    if (Has(e, w + 1, 1, 'n') && w != e->wordCount) return PreRule::kAdjective;
    return PreRule::kOn;
  }
  if (Block(e, w, 'n', 3) == 'A') return IsCodePairAt(e, c.At(1), "00") != 0 ? PreRule::kAdjective : PreRule::kOn;
  if (Block(e, w, 'a', 4) == 'q') {
    if (Has(e, w - 1, 1, 't') && !Has(e, w - 1, 4, 'e') && IsNounPhraseBreakAfter(e, w) != 0)
      return PreRule::kAdjective;
    return PreRule::kOn;
  }
  if (ExtBlock(e, w, 'a', 5) == 'w') {
    if (HasOneOf(e, w + 1, 1241, kSemantic1241) || Has(e, w + 1, 1, 'h') || Has(e, w + 1, 2, 'q') ||
        (Has(e, w + 1, 1, 'n') && Has(e, w + 1, 6, '&'))) {
      MakeAdjectiveOnly(e, w);
      PutLetter(e, w, 3, 'r');
      return Finish();
    }
    return PreRule::kOn;
  }
  if (Block(e, w, 'a', 4) == 'r') return RuleR(c);
  const char adverb2 = Block(e, w, 'd', 2);
  if (adverb2 == 'h') return RuleBackH(c);
  return RuleByAdverbLetter(c, adverb2);
}

// The adjective-reading rules: true when one finished the word.
bool RunAdjectiveReadings(AdverbialCall& c) {
  // True means the word is settled and its family is not run; false leaves it unchanged for the
  // family.
  CEngine* e = c.e;
  const int16_t w = c.W();
  if (HasAdjectiveReading(e, w) == 0) return false;
  // These letters have pre-rules of their own, which have already passed the word on.
  if (FindChar(Block(e, w, 'd', 2), "b8o") != 0 || Block(e, w, 'a', 4) == 'r') return false;
  if (Has(e, w, 2, '2') || Block(e, w, 'v', 10) == '2') return false;
  if (Has(e, w, 2, '9') && HasOneOf(e, w - 1, 1210, kTimeLetters1210)) return false;
  // Looks back over at most three words.
  const int16_t h = FindNeighbourSkippingAdverbs(e, w, 3, 0);
  auto keepNouns = [&] {
    MakeAdjectiveAt(e, w);
    return true;
  };
  if (IsLinkingWord(e, h) != 0 && Block(e, w, 'a', 3) != 'a' && Block(e, w, 'n', 4) != 't' &&
      !HasOneOf(e, w + 1, 1, "pj\xAF") && HasAdjectiveReading(e, c.At(1)) == 0 &&
      IsGroupOfType(e, 3, 3, w, 0, 0) != 0 &&
      (FindChar(Block(e, w, 'd', 3), "cb") == 0 || Block(e, c.At(1), 'r', 2) != 'c'))
    return keepNouns();
  if (HasOneOf(e, w, 2, "89") && g_laterRules.isSingularDeterminerAt(e, h) != 0 && Has(e, w + 1, 1, 's') && Has(e, w + 1, 2, '3'))
    return keepNouns();
  if (HasOneOf(e, w + 1, 1, ",c") && Has(e, w + 2, 1, 'a') &&
      (Block(e, w, 'a', 2) == 'a' || Block(e, w, 'a', 4) == 'n') && Block(e, w, 'n', 4) != 'g') {
    // An '8' word in this pattern is left to RunAdjectiveOrNounFamily, which also weighs the noun.
    if (Has(e, w, 2, '8') && Has(e, w + 1, 1, ',') && HasAdjectiveReading(e, c.At(2)) != 0 &&
        HasOneOf(e, w + 3, 1, "p="))
      return false;
    return keepNouns();
  }
  if (HasOneOf(e, w + 1, 1, ",c") && Has(e, w + 2, 1, '8')) {
    // An '8' word counts as settled with its code unchanged, so both readings stay open.
    if (Has(e, w, 2, '8')) return true;
    return keepNouns();
  }
  return false;
}

// "like that" is "as\xA1"; after a subject pronoun other than "it" (which may
// be an object) "like" is the verb and "that" the pronoun "eso" ("I like
// that.": Me gusta eso.).
void ClosingRule(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  if (Has(e, w, 1, 'm') && Has(e, w, 1327, 'b') && Has(e, w - 1, 1327, 'r')) {
    if (w > 2 && Has(e, w - 2, 1, 'm') && !Has(e, w - 2, 2, '3') && Has(e, w - 2, 6, 'm') && Has(e, w - 2, 7, 'P')) {
      int16_t noPush = 1;
      MakeDemonstrativePronoun(e, kFixedParadigm, 0, "eso", w, &noPush);
      return;
    }
    SetFixedTranslation(e, w, kAsi);
    // "así" stands for both English words, so a preposition before it must lose its text.
    if (Has(e, w - 1, 1, 'p')) SetFixedTranslation(e, c.At(-1), "");
  }
}

struct FamilyEntry {
  char subclass;
  AdverbialFamily family;
};

// The family of each subclass; a letter missing here has none.
const FamilyEntry kFamilies[] = {
    {'0', RunNoClassFamily},          {'2', RunAdverbOrPrepositionFamily},
    {'8', RunAdjectiveOrNounFamily},  {'9', RunSubclass9Family},
    {'c', RunCorrelativeFamily},      {'l', RunConnectorFamily},
    {'p', RunParticleFamily},         {'q', RunQuantityFamily},
    {'r', RunComparativeDegreeFamily}, {'s', RunFocusFamily},
    {'t', RunDegreePronounFamily},    {'\xA1', RunPositionFamily},
    {'\xA8', RunOpeningDegreeFamily}, {'\xEF', RunPreModifierFamily},
};

}  // namespace

// Null is a normal answer: the word keeps its code and still gets the closing rule and its group.
AdverbialFamily FindAdverbialFamily(char subclass) {
  for (const FamilyEntry& entry : kFamilies)
    if (entry.subclass == subclass) return entry.family;
  return nullptr;
}

void MakeAdverbialAdjective(AdverbialCall& call) { MakeAdjectiveOnly(call.e, call.W()); }

// The range test lets callers pass a neighbour such as w - 1 without checking it; outside the
// sentence nothing happens.
void SetFixedTranslation(CEngine* e, int16_t i, const char* text) {
  if (InSentence(e, i)) g_laterRules.setWordTranslation(e, i, text, kFixedText, 0);
}

void SetLongAdverbTemplate(CEngine* e, int16_t i) {
  SetCodeTemplate(e, i, "d0000000                      ");
}

AdverbialEnd RunSubclass9Family(AdverbialCall& c) {
  PutLetter(c.e, c.W(), 1145, '9');
  return RunPositionFamilyFromStep2(c);
}

void BuildAdverbialGroup(CEngine* e, int16_t* w, int16_t previousClauseEnd, char* pendingMark, int16_t* pendingValue,
                         int fragment, int mode) {
  if (e == nullptr || w == nullptr || !InSentence(e, *w)) return;
  AdverbialCall c;
  c.e = e;
  c.w = w;
  c.previousClauseEnd = previousClauseEnd;
  c.pendingMark = pendingMark;
  c.pendingValue = pendingValue;
  c.fragment = fragment;
  c.mode = mode;
  // Saved before any rule runs, because templates can overwrite them: SetLongAdverbTemplate covers
  // positions 1 to 30.
  c.entry29 = LetterAt(e, *w, kPosQuoteMark);
  c.entry30 = LetterAt(e, *w, kPosCaseLetter);
  c.entry1232 = LetterAt(e, *w, 1232);

  const PreRule pre = RunPreRules(c);
  if (pre == PreRule::kAdjective) MakeAdverbialAdjective(c);
  // The word is checked again because a pre-rule may have moved *w. The subclass letter is read
  // only now, after any rewriting.
  if (pre == PreRule::kOn && !RunAdjectiveReadings(c) && InSentence(e, *w)) {
    const AdverbialFamily family = FindAdverbialFamily(LetterAt(e, *w, 2));
    if (family != nullptr && family(c) == AdverbialEnd::kEndNow) return;
  }
  if (!InSentence(e, *w)) return;
  ClosingRule(c);
  // Start and end are both *w, read afresh in case a family moved it. Bit 0 of mode suppresses the
  // push but not the rewriting.
  if (!c.NoGroups()) PushGroup(e, e->words[*w].code, *w, *w);
}

}  // namespace en_es
