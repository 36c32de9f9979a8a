// The single entry to the class rule sets of settled words: one position, or
// the whole list with its tidying steps (particles, an article with a
// relative word, an adverb after a determiner, a trailing article).
#include <array>
#include <cstdint>
#include <cstddef>
#include <iterator>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/pos_disambiguation.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

bool Valid(CEngine* e, int p) { return p >= 1 && p <= 0x7FFF && IsValidPosition(e, static_cast<int16_t>(p)) != 0; }

// A participle with no verb row of another form (the whole-list run only).
int16_t IsParticipleOnly(CEngine* e, int16_t p) {
  return IsParticipleAt(e, p) != 0 &&
                 ApplyVerbFeatureOp(e, GetWordAt(e, p), '?', kFeatureVerbForm, 2047, -1, 0, -1, 0, -1, 0) == 0
             ? 1
             : 0;
}

struct ClassRuleSet {
  char cls;  // the class letter the test asks for
  // Null: the has-class test of cls (IsNounAt, ...), which for a word of
  // that one class reads letter 1 of its first reading.
  int16_t (*test)(CEngine* e, int16_t p);
  bool wholeListOnly;
  void (*run)(CEngine* e, int16_t& p);
};

// In the order the class tests are tried; the first that holds decides. The
// rule sets that take the position by value get a copy of it.
constexpr ClassRuleSet kClassRuleSets[] = {
    {'n', nullptr, false, RunTranslateLocalAdjective},
    {'a', nullptr, false, RunTranslateSuchAsLike},
    {'s', nullptr, false, [](CEngine* e, int16_t& p) { RunTranslateYourApproximately(e, p); }},
    {'m', nullptr, false, [](CEngine* e, int16_t& p) { RunTranslateAnotherThose(e, p); }},
    {'t', nullptr, false, [](CEngine* e, int16_t& p) { RunTranslateThatDeterminer(e, p); }},
    {'v', IsParticipleOnly, true, [](CEngine* e, int16_t& p) { RunTranslateOne(e, p); }},
    {'d', nullptr, false, RunJoinCoordinatedAdverbs},
    {'j', nullptr, false, RunTranslateAs},
    {'v', nullptr, false, RunTranslateAfter},
    {'0', IsNullWordAt, false, RunTranslateNullWord},
    {'h', nullptr, false, [](CEngine* e, int16_t& p) { RunTranslateNumeralQuantities(e, p); }},
};
static_assert(std::size(kClassRuleSets) == 11);

// The sets of each class letter in table order, -1 after the last (a verb
// has two: the participle set before its own).
constexpr int kSetsPerClass = 2;
constexpr auto kSetsByLetter = [] {
  std::array<std::array<int8_t, kSetsPerClass>, 256> byLetter{};
  for (auto& sets : byLetter) sets.fill(-1);
  for (size_t i = 0; i < std::size(kClassRuleSets); ++i) {
    auto& sets = byLetter[static_cast<uint8_t>(kClassRuleSets[i].cls)];
    sets[sets[0] < 0 ? 0 : 1] = static_cast<int8_t>(i);
  }
  return byLetter;
}();
static_assert([] {
  for (const ClassRuleSet& a : kClassRuleSets) {
    int same = 0;
    for (const ClassRuleSet& b : kClassRuleSets) same += a.cls == b.cls ? 1 : 0;
    if (same > kSetsPerClass) return false;
  }
  return true;
}());

// The word at p has one class: a test of another class cannot hold, so only
// the sets of its letter are tried.
void RunClassRuleSet(CEngine* e, int16_t& p, bool wholeList) {
  const CHomonym* first = FirstHomonym(GetWordAt(e, p));
  for (const int8_t i : kSetsByLetter[static_cast<uint8_t>(first->partOfSpeech)]) {
    if (i < 0) return;
    const ClassRuleSet& set = kClassRuleSets[i];
    if (set.wholeListOnly && !wholeList) continue;
    if (set.test != nullptr ? set.test(e, p) == 0 : first->grammarCode[1] == '\0') continue;
    set.run(e, p);
    return;
  }
}

void MoveHomonymsToEnd(CWord* from, CWord* to) {
  while (from->homonyms.Count() > 0) {
    CHomonym* h = from->homonyms.GetAt(0);
    from->homonyms.DetachAt(0);
    if (to->homonyms.Append(h) < 0) break;  // a refused reading is deleted by the list
  }
}

// An article of code position 3 'a' before a relative word (pronoun code 3
// 'q') becomes one word with it: the article's id, code position 19 'T' (or
// 'L' after the neuter article), the pronoun readings and, when the relative
// had any, its subordinator readings. p stays on the merged word.
void MergeArticleWithRelative(CEngine* e, int16_t& p) {
  if (HasPronounCode3At(e, p, 'q') == 0 || !Valid(e, p - 1) || GetArticleCode3At(e, p - 1) != 'a') return;
  const int16_t a = static_cast<int16_t>(p - 1);
  DropPronAdjectiveReadingAt(e, p);
  SetCodeAt(e, p, 19, 'T');
  if (GetArticleCode4At(e, a) == 'o') SetCodeAt(e, p, 19, 'L');
  else if (AgreesAt(e, 1, 1, a, 't', 0) == 0) KeepPronounReadingAt(e, p);
  if (InsertWordListWordAt(e, p, GetWordAt(e, p)) == 0) return;  // the copy at p, the relative at p + 1
  KeepArticleReadingAt(e, a);
  RestrictFeaturesAt(e, a, p, 0);
  KeepPronounReadingAt(e, p);
  e->wordInfo.InheritSpan(GetWordIdAt(e, a), GetWordIdAt(e, p));
  CWord* article = GetWordAt(e, a);
  GetWordAt(e, p)->wordId = article->wordId;
  // Deleting a word marks its id's record removed: the article hands its id
  // over first, or the merged word would lose its span.
  article->wordId = 0;
  DeleteWordListWordAt(e, a);
  p = a;  // the copy
  KeepSubordinatorReadingAt(e, p + 1);
  if (GetCodeAt(e, p, 19) == 'L') {
    SetPronounAnimacyAt(e, p, 'i');
    SetTranslationAt(e, p, "what");
    SetTranslationAt(e, p + 1, "what");
  }
  if (IsSubordinatorAt(e, p + 1) != 0) MoveHomonymsToEnd(GetWordAt(e, p + 1), GetWordAt(e, p));
  DeleteWordListWordAt(e, p + 1);
}

// A determiner of code position 8 'o' before an adverb of code position 3
// 'm' that pre-modifies an agreeing single-class noun absorbs the adverb.
void AbsorbAdverbAfterDeterminer(CEngine* e, int16_t p) {
  if (!Valid(e, p - 1) || GetPronAdjectiveCode8At(e, p - 1) != 'o' || GetAdverbCode3At(e, p) != 'm') return;
  const int noun = FindGroupNoun(e, p, 1, 'a');
  if (!Valid(e, noun) || HasSingleClassAt(e, static_cast<int16_t>(noun)) == 0) return;
  if (AgreesAt(e, p - 1, 's', noun, 'n', 0) == 0) return;
  e->wordInfo.InheritSpan(GetWordIdAt(e, p - 1), GetWordIdAt(e, p));
  DeleteWordListWordAt(e, p);
}

// "solo" (adverb code position 3 'a', with an adjective reading) right
// before an article or a numeral restricts the group after it: "es solo un
// núcleo" is "only a kernel", not "alone". At the end of a clause it has
// nothing to restrict: "vive solo" is "lives alone", also before a comma or
// "y".
void SettleRestrictiveAdverb(CEngine* e, int16_t p) {
  if (GetAdverbCode3At(e, p) != 'a' || IsAdjectiveAt(e, p) == 0 || !Valid(e, p + 1)) return;
  const int16_t n = static_cast<int16_t>(p + 1);
  if (IsArticleAt(e, n) != 0 || IsNumeralAt(e, n) != 0) KeepAdverbReadingAt(e, p);
  else if (WordIsClauseDelimiter(e, GetWordAt(e, n)) != 0 || WordIsSeparator(e, GetWordAt(e, n)) != 0)
    KeepAdjectiveReadingAt(e, p);
}

// The last-but-one word is an article of code position 3 'a' that has a
// pronoun reading: it goes. Once per whole-list run.
void DropArticleAtEnd(CEngine* e, int16_t& p) {
  const int16_t n = e->wordList->Count();
  const int16_t last1 = static_cast<int16_t>(n - 1);
  if (n <= 1 || GetArticleCode3At(e, last1) != 'a' || IsPronounAt(e, last1) == 0) return;
  DeleteWordListWordAt(e, last1);
  if (!Valid(e, p)) --p;
}

// The class letters a..z of the word's readings, one bit each, and whether
// every reading has the first one's letter (HasSingleClassAt), from one walk.
struct ReadingClasses {
  uint32_t bits = 0;
  bool single = false;
};

ReadingClasses ClassesOf(CWord* word) {
  ReadingClasses c;
  const int n = ReadingCount(word);
  if (n == 0) return c;
  const char first = ReadingOf(word, 0)->partOfSpeech;
  c.single = true;
  for (int i = 0; i < n; ++i) {
    const char cls = ReadingOf(word, i)->partOfSpeech;
    if (cls >= 'a' && cls <= 'z') c.bits |= 1u << (cls - 'a');
    if (cls != first) c.single = false;
  }
  return c;
}

bool HasClassBit(uint32_t bits, char cls) { return (bits >> (cls - 'a') & 1u) != 0; }

// Each tidying step first asks for a reading of one class at p (a pronoun, an
// adverb, a preposition with a verb): one walk over the readings tells which
// steps can act. A step that acts may change the word at p, so the classes
// are read again after it.
void TidyAndRun(CEngine* e, int16_t& p, bool& endDone) {
  ReadingClasses classes = ClassesOf(GetWordAt(e, p));
  if (HasClassBit(classes.bits, 'm')) {
    MergeArticleWithRelative(e, p);
    if (!Valid(e, p)) return;
    classes = ClassesOf(GetWordAt(e, p));
  }
  if (HasClassBit(classes.bits, 'd')) {
    AbsorbAdverbAfterDeterminer(e, p);  // may delete the word: p is then the next one
    SettleRestrictiveAdverb(e, p);
    classes = ClassesOf(GetWordAt(e, p));
  }
  if (!endDone) {
    endDone = true;
    DropArticleAtEnd(e, p);
    if (!Valid(e, p)) return;
    classes = ClassesOf(GetWordAt(e, p));
  }
  if (!Valid(e, p)) return;
  CWord* word = GetWordAt(e, p);
  if (word->enclosureMark == ' ' || word->enclosureMark == '\0') word->enclosureMark = '0';
  if (HasClassBit(classes.bits, 'p') && HasClassBit(classes.bits, 'v') && GetPrepositionCode3At(e, p) == 'p' &&
      IsVerbAt(e, p) != 0) {
    KeepPrepositionReadingAt(e, p);
    classes = ClassesOf(word);
  }
  if (classes.single) RunClassRuleSet(e, p, true);
}

}  // namespace

void ApplySettledWordClassRules(CEngine* e, int16_t p) {
  if (e->classRulesLocked == 0) RunClassRuleSet(e, p, false);
}

void ApplyWordClassRules(CEngine* e, int16_t position) {
  if (e == nullptr || e->classRulesLocked != 0) return;
  // A single position may be a 0-based sentence position (clause stage).
  if (position >= 0 && IsValidPosition(e, position) != 0) {
    int16_t p = position;
    if (HasSingleClassAt(e, p) != 0) RunClassRuleSet(e, p, false);
    return;
  }
  if (e->wordList == nullptr) return;
  FoldParticleIntoNextWord(e);
  bool endDone = false;
  for (int16_t p = 1; Valid(e, p); ++p) TidyAndRun(e, p, endDone);
}

}  // namespace es_en
