// The adjective-group codes, the determiner tests and the degree rules on
// word-list fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

using namespace word_fixtures;

namespace {

// The comparison rules replace this code by the start of its range plus 45, so 203 turns into 245
// and not 248.
constexpr int16_t kAdj = 203;       // an adjective paradigm of the test ranges (200..280)
// The dictionary below answers "&" for its forms 2 and 3, which makes the rules use "more" and
// "most" instead of an ending.
constexpr int16_t kAdjNoForm = 204; // one without synthetic forms
constexpr int16_t kFixed = kFixedTextCode;

// Masculine singular rows for the agreement tests.
CHomonym* Ms(CHomonym* h) { return WithRow(h, {{kFeaturePerson, 4}, {kFeatureNumber, 1}, {kFeatureGender, 1}}); }
// Differs from Ms only in gender, so a pair of the two fails agreement for that reason alone.
CHomonym* Fs(CHomonym* h) { return WithRow(h, {{kFeaturePerson, 4}, {kFeatureNumber, 1}, {kFeatureGender, 2}}); }

// The text has the class letter, a colon, the translations separated by commas, and " | " between
// readings. A comma therefore shows a separate translation, while words joined by 0x01 are still
// one.
std::string FirstTexts(const CWord* w) { return Describe(*w); }

class AdjectiveGroup : public ::testing::Test {
 protected:
  // The ranges must be set before a degree rule runs, since adjective codes are recognised by
  // them. Form 2 supplies the comparative ending and form 3 the superlative. Clearing the marks
  // keeps one test's walk from showing in the next.
  void SetUp() override {
    UseTestParadigmRanges();
    dictionary_.texts[{kAdj, 2}] = "er";
    dictionary_.texts[{kAdj, 3}] = "est";
    dictionary_.texts[{kAdjNoForm, 2}] = "&";
    dictionary_.texts[{kAdjNoForm, 3}] = "&";
    e()->dictionary = &dictionary_;
    ClearAdjGramMarks(e());
  }
  // dictionary_ is declared after env_ and so is destroyed before it; the engine must let go of
  // the pointer first.
  void TearDown() override { e()->dictionary = nullptr; }
  CEngine* e() { return env_.engine(); }
  // Positions count from 1, as in the word list itself.
  CWord* W(int p) { return GetWordAt(e(), static_cast<int16_t>(p)); }
  EngineWithWords env_;
  FormTextDictionary dictionary_;
};

TEST_F(AdjectiveGroup, ConditionCodesReadTheirOwnLetterOffsets) {
  // The noun reading comes first, so the conditions can be told apart: a test for 'a' has to look
  // past reading 0, while other characters are compared with letter 0 of that reading.
  CWord* nounOrAdjective = Word({CodedReading('n'), CodedReading('a', {{30, 'x'}})});
  CWord* adverb = Word({CodedReading('d', {{2, 'e'}, {3, 'm'}})});
  env_.UseWordList({adverb, nounOrAdjective});
  const struct {
    int16_t position, code;
    uint8_t argument;
    int holds;
  } cases[] = {
      {2, 1, 'a', 1},  // the second reading is the adjective
      {2, 1, 'n', 1},  // another character: letter 0 of the first reading
      {1, 1, 'd', 1},  {2, 1, 'd', 0},
      {1, 51, 'e', 1},  // adverb letter 2
      {1, 52, 'm', 1},  // adverb letter 3
      {2, 71, 'x', 1},  // adjective letter 30
      {2, 72, 'x', 0},
      {1, 4, 'm', 1},   // letter 3 of the first reading
      {9, 1, 'a', 0},   // invalid position
      {9, 0, 0, 1},     // code 0 even there
  };
  for (const auto& c : cases)
    EXPECT_EQ(TestAdjGramCondition(e(), c.position, c.code, c.argument), c.holds) << c.position << "/" << c.code;
  // '#' is not the class of the adverb at position 1; the condition holds there with this mark
  // set.
  e()->adjGramMarks.mark[3] = 2;
  EXPECT_EQ(TestAdjGramCondition(e(), 1, 1, '#'), 1);
}

// Actions take the position by reference and move it, so each step starts where the last one
// stopped: 2, then 3 after the mark, 2 after the step back and 0 after the merge. Position 0 lies
// before the first word, so the next advance lands on the merged word at 1.
TEST_F(AdjectiveGroup, MarkActionsAndPositionMoves) {
  env_.UseWordList({Word({CodedReading('d', {{3, 'm'}}, "", {{"very", kFixed, 0}})}, "muy"),
                    Word({CodedReading('a', {}, "", {{"tall", kAdj, 1}})}, "alto"), Word({CodedReading('v')})});
  int16_t p = 2;
  DoAdjGramAction(e(), 5, p);
  EXPECT_EQ(e()->adjGramMarks.mark[1], 2);
  EXPECT_EQ(p, 3);
  DoAdjGramAction(e(), 3, p);
  EXPECT_EQ(p, 2);
  DoAdjGramAction(e(), 12, p);  // merges "muy" and leaves p where the handler put it
  EXPECT_EQ(p, 0);
  EXPECT_EQ(FirstTexts(W(1)), "a:very,tall");
  DoAdjGramAction(e(), 99, p);
  EXPECT_EQ(e()->adjGramMarks.mark[1], 0);

  env_.UseWordList({Word({CodedReading('d', {{3, 'j'}}, "", {{"so", kFixed, 0}})}, "tan"),
                    Word({CodedReading('a', {}, "", {{"tall", kAdj, 1}})}, "alto"), Word({CodedReading('v')})});
  p = 2;
  // From 2 the merge sets 0, the first advance gives 1, where the "as"/"so" step finds the merged
  // word, and the second gives 2, the verb. Skipping either advance would act on the wrong word.
  DoAdjGramAction(e(), 16, p);  // merge, advance, "as"/"so", advance
  EXPECT_EQ(p, 2);
}

TEST_F(AdjectiveGroup, FindAdjectiveDeterminerRules) {
  // position is the adjective asked about and determiner the expected place of its determiner,
  // both counted from 1; -1 goes with the answer 0.
  struct Case {
    const char* name;
    std::initializer_list<CWord*> words;
    int16_t position, answer, determiner;
  };
  // The determiner may be separated from the adjective by an adverb or an agreeing noun, as in the
  // first two cases, where it is found at 1 from position 3. The refusals come from gender, from
  // what follows the adjective, or from a word that is no adjective at all.
  const Case cases[] = {
      {"neuter lo two before", {Word({Ms(CodedReading('t', {{3, 'a'}, {4, 'o'}}))}), Word({CodedReading('d', {{3, 'm'}})}),
                                Word({Ms(CodedReading('a'))})}, 3, 1, 1},
      {"article over an agreeing noun", {Word({Fs(CodedReading('t', {{3, 'a'}}))}), Word({Fs(CodedReading('n'))}),
                                         Word({Fs(CodedReading('a'))})}, 3, 1, 1},
      {"article that does not agree", {Word({Ms(CodedReading('t', {{3, 'a'}}))}), Word({Fs(CodedReading('a'))})}, 2, 0, -1},
      {"que quien after it", {Word({Ms(CodedReading('a'))}), Word({CodedReading('j', {{3, 'e'}})}),
                              Word({CodedReading('m', {{3, 'q'}})})}, 1, 0, -1},
      {"de before a relative", {Word({Ms(CodedReading('t', {{3, 'a'}}))}), Word({Ms(CodedReading('a'))}),
                                Word({CodedReading('p', {{3, 'd'}})}), Word({CodedReading('m', {{19, 'L'}})})}, 2, 0, -1},
      {"not an adjective", {Word({Ms(CodedReading('t', {{3, 'a'}}))}), Word({CodedReading('d')})}, 2, 0, -1},
      {"determiner of letter 5 e", {Word({Ms(CodedReading('s', {{5, 'e'}}))}), Word({Ms(CodedReading('a'))})}, 2, 1, 1},
  };
  for (const Case& c : cases) {
    env_.UseWordList(c.words);
    // 99 is neither a position of these lists nor the "none" value, so it shows up if a refusal
    // fails to write -1.
    int16_t determiner = 99;
    EXPECT_EQ(FindAdjectiveDeterminer(e(), c.position, &determiner), c.answer) << c.name;
    EXPECT_EQ(determiner, c.determiner) << c.name;
  }
  // The answer and the position are separate: "lo" at 1 is not word 1 by accident.
  env_.UseWordList({Word({CodedReading('v')}), Word({Ms(CodedReading('t', {{4, 'o'}}))}), Word({CodedReading('d', {{3, 'm'}})}),
                    Word({Ms(CodedReading('a'))})});
  // The determiner stands at 2 here, so returning its position in place of the answer 1 would
  // fail.
  EXPECT_EQ(IsDeterminedAdjective(e(), 4), 1);
}

TEST_F(AdjectiveGroup, ComparativeAppendsTheParadigmEndingOrPutsMoreInFront) {
  // Four shapes of translation: one with an ending, one without, two adjectives joined by "and",
  // and one whose adjective is not the first translation. Code 150 lies outside the adjective
  // range, so "x" must stay unchanged.
  env_.UseWordList({Word({CodedReading('a', {}, "", {{"tall", kAdj, 1}})}),
                    Word({CodedReading('a', {}, "", {{"interesting", kAdjNoForm, 1}})}),
                    Word({CodedReading('a', {}, "", {{"tall", kAdj, 1}, {"and", kFixed, 0}, {"strong", kAdj, 1}})}),
                    Word({CodedReading('a', {}, "", {{"x", 150, 1}, {"interesting", kAdjNoForm, 1}})})});
  // The last argument is the degree: 1 for the comparative, 2 for the superlative.
  SetComparisonDegree(e(), 1, 1);
  const TranslationVariant* tall = W(1)->homonyms.GetAt(0)->GetAt(0);
  EXPECT_STREQ(tall->text, "taller");
  // The new code no longer depends on the old paradigm: start of range 200 plus 45. The form then
  // tells the degree, 2 here and 3 for a superlative.
  EXPECT_EQ(tall->code, 200 + 45);
  EXPECT_EQ(tall->form, 2);
  // Letter 31 of an adjective keeps the degree, 'q' for comparative and 's' for superlative; later
  // rules read it instead of the English text.
  EXPECT_EQ(W(1)->homonyms.GetAt(0)->grammarCode[31], 'q');
  SetComparisonDegree(e(), 2, 1);
  // "more" is joined to the first translation by 0x01 and does not become a translation of its
  // own. In such a literal the hex escape runs on over following hex digits, so a word beginning
  // with a to f would need a split string.
  EXPECT_STREQ(W(2)->homonyms.GetAt(0)->GetAt(0)->text, "more\x01interesting");
  SetComparisonDegree(e(), 3, 2);
  // Each adjective of the pair takes the ending, strong + est included, while the fixed text "and"
  // between them is left alone.
  EXPECT_EQ(FirstTexts(W(3)), "a:tallest,and,strongest");
  SetComparisonDegree(e(), 4, 2);  // "&" after the first translation: "most" inserted before it
  EXPECT_EQ(FirstTexts(W(4)), "a:x,most,interesting");
}

// "mi mejor amigo": my best friend; an article before it, a plain
// adjective, a paradigm without a superlative or no noun after it keep the
// word as it is.
TEST_F(AdjectiveGroup, ComparativeBetweenPossessiveAndNounIsTheSuperlative) {
  constexpr int16_t kPronoun = 300;  // a pronoun paradigm of the test ranges: form 3 the possessive
  const auto possessive = [] { return Word({Ms(CodedReading('s', {{4, 'b'}}, "", {{"", kPronoun, 3}}))}); };
  const auto article = [] { return Word({Ms(CodedReading('t', {{3, 'a'}}))}); };
  // The English text is always the plain "tall"; only letter 31 says whether the word is a
  // comparative. A result of "tallest" therefore comes from the rule and not from the input.
  const auto adjective = [](char degree, int16_t code) {
    return Word({Ms(CodedReading('a', {{6, 'a'}, {31, degree}}, "", {{"tall", code, 1}}))});
  };
  const auto noun = [] { return Word({Ms(CodedReading('n'))}); };
  // Each row but the first changes one thing: the word in front, the degree, the paradigm or the
  // word behind. An unwanted change can thus be traced to one condition.
  const struct {
    const char* name;
    CWord* before;
    CWord* word;
    CWord* after;
    const char* texts;
  } cases[] = {
      {"possessive", possessive(), adjective('q', kAdj), noun(), "a:tallest"},
      {"article", article(), adjective('q', kAdj), noun(), "a:tall"},
      {"not comparative", possessive(), adjective('0', kAdj), noun(), "a:tall"},
      {"no superlative form", possessive(), adjective('q', kAdjNoForm), noun(), "a:tall"},
      {"no noun", possessive(), adjective('q', kAdj), Word({CodedReading('v')}), "a:tall"},
  };
  for (const auto& c : cases) {
    env_.UseWordList({c.before, c.word, c.after});
    ApplyPossessiveSuperlative(e(), 2);
    EXPECT_EQ(FirstTexts(W(2)), c.texts) << c.name;
  }
}

// "little" is replaced outright by "least", while "often" gets "most" in front within the same
// translation. The degree of an adverb is kept in letter 5, not in letter 31 as for adjectives.
TEST_F(AdjectiveGroup, SuperlativeOfAFixedTextDegreeAdverb) {
  env_.UseWordList({Word({CodedReading('d', {{3, 'h'}}, "", {{"little", kFixed, 0}})}),
                    Word({CodedReading('d', {{3, 'x'}}, "", {{"often", kFixed, 0}})})});
  SetComparisonDegree(e(), 1, 2);
  EXPECT_EQ(FirstTexts(W(1)), "d:least");
  SetComparisonDegree(e(), 2, 2);
  EXPECT_STREQ(W(2)->homonyms.GetAt(0)->GetAt(0)->text, "most\x01often");
  EXPECT_EQ(W(2)->homonyms.GetAt(0)->grammarCode[5], 's');
}

TEST_F(AdjectiveGroup, AdverbTranslationsGoInFrontAfterOrAround) {
  // A single adverb text goes in front or behind depending on the word: "very" before, "enough"
  // and "well" after. With several texts "at all" stays together behind, "not at all" is split
  // after "not", and "big enough" encloses the adjective.
  const struct {
    std::initializer_list<Tr> adverb;
    const char* merged;
  } cases[] = {
      {{{"very", kFixed, 0}}, "a:very,good"},
      {{{"enough", kFixed, 0}}, "a:good,enough"},
      {{{"well", kFixed, 0}}, "a:good,well"},
      {{{"at", kFixed, 0}, {"all", kFixed, 0}}, "a:good,at,all"},
      {{{"not", kFixed, 0}, {"at", kFixed, 0}, {"all", kFixed, 0}}, "a:not,good,at all"},
      {{{"big", kFixed, 0}, {"enough", kFixed, 0}}, "a:big,good,enough"},
  };
  for (const auto& c : cases) {
    env_.UseWordList({Word({CodedReading('a', {}, "", {{"good", kFixed, 0}})})});
    // This reading belongs to no word, so the test deletes it itself. The checks before that are
    // EXPECTs, which do not leave the loop, so the delete is reached even when one fails.
    CHomonym* adverb = Reading('d', "\x17", c.adverb);
    AddAdverbTranslations(e(), adverb, 1, -1);
    EXPECT_EQ(FirstTexts(W(1)), c.merged);
    // The call also clears the adverb's short code, so a caller that needs it must read it
    // beforehand.
    EXPECT_STREQ(adverb->shortCode, "");
    delete adverb;
  }
}

// The 0x1F reading a degree adverb adds is placed as the adverb's other
// readings are: "enough" after the word.
TEST_F(AdjectiveGroup, DegreeAdverbOfTheSecondSetGoesAfterLikeTheFirst) {
  env_.UseWordList({Word({CodedReading('d', {}, "\x1F", {{"enough", kFixed, 0}})}, "bastante"),
                    Word({CodedReading('a', {}, "", {{"tall", kFixed, 0}})}, "alto"), Word({CodedReading('v')})});
  int16_t p = 2;
  MergeDegreeAdverb(e(), p);
  // One adverb reading and one adjective reading give two results: the second is the added one,
  // and without the shared placing rule it would read "enough,tall".
  EXPECT_EQ(FirstTexts(W(1)), "a:tall,enough | a:tall,enough");
}

TEST_F(AdjectiveGroup, MergedWordStandsWhereTheAdverbStood) {
  env_.UseWordList({Word({CodedReading('v')}),
                    Word({CodedReading('d', {}, "", {{"very", kFixed, 0}}), CodedReading('d', {}, "", {{"quite", kFixed, 0}})}, "muy"),
                    Word({CodedReading('a', {}, "", {{"good", kFixed, 0}}), CodedReading('a', {}, "", {{"kind", kFixed, 0}})}, "bueno")});
  int16_t p = 3;
  // The adverb at 2 is removed, the adjective moves from 3 into its place and p follows it. A
  // caller that kept the old 3 would point past the end of the list.
  MergeAdverbIntoWord(e(), 2, p);
  EXPECT_EQ(p, 2);
  EXPECT_EQ(e()->wordList->Count(), 2);
  EXPECT_STREQ(W(2)->text, "bueno");
  // The adverb's readings form the outer loop, so all adjective readings with "very" come before
  // those with "quite".
  EXPECT_EQ(FirstTexts(W(2)), "a:very,good | a:very,kind | a:quite,good | a:quite,kind");  // 2 x 2 readings
}

TEST_F(AdjectiveGroup, MarkedReadingsPairWithTheAdverbReadingOfTheirMark) {
  env_.UseWordList({Word({CodedReading('d', {}, "\xAB", {{"more", kFixed, 0}}), CodedReading('d', {}, "", {{"plus", kFixed, 0}})}),
                    Word({CodedReading('a', {}, "\xAB", {{"better", kFixed, 0}}), CodedReading('a', {}, "", {{"good", kFixed, 0}})})});
  int16_t p = 2;
  MergeAdverbIntoWord(e(), 1, p);
  EXPECT_EQ(p, 1);
  // The short code 0xAB pairs "more" with "better", and the unmarked readings pair with each
  // other. That leaves two results where unmarked words of this size would give four.
  EXPECT_EQ(FirstTexts(W(1)), "a:more,better | a:plus,good");
}

TEST_F(AdjectiveGroup, FinishingPassMarksSuperlatives) {
  // The first word is superlative by letter 31, the second comparative. Only the first gains
  // letter 32 'z' and a '1' in front of its short code; the second must come out unchanged.
  env_.UseWordList({Word({CodedReading('a', {{31, 's'}}, "\xAC", {{"tallest", 245, 3}})}),
                    Word({CodedReading('a', {{31, 'q'}}, "", {{"taller", 245, 2}})})});
  RunAdjGram(e());  // the loaded table is empty in this test: only the finishing pass acts
  EXPECT_EQ(W(1)->homonyms.GetAt(0)->grammarCode[32], 'z');
  EXPECT_STREQ(W(1)->homonyms.GetAt(0)->shortCode, "1\xAC");
  EXPECT_STREQ(W(2)->homonyms.GetAt(0)->shortCode, "");
}

TEST_F(AdjectiveGroup, WalkThatMovedBackStartsTheNextOneAfterItsStart) {
  // The table is global, so it is copied here and put back before the check; otherwise later tests
  // would walk these nodes.
  AutomatonNode saved[kAdjGroupNodes + 1];
  std::copy(std::begin(g_adjGramNodes), std::end(g_adjGramNodes), saved);
  // Each node first leads straight to the number after the last one, which ends a walk. Nodes the
  // test does not set are thus harmless to reach.
  for (AutomatonNode& node : g_adjGramNodes) node = {static_cast<int16_t>(kAdjGroupNodes + 1), 0, 0, 0, 0, 0};
  // Traced from start 1: mark 1 becomes 1 and the position 2, then the two steps back give 1 and
  // 0. If the next start were taken from that position, the walk would begin at 1 again without
  // end. Taken from the start, it goes on to 2 and 3, so the mark ends at 3.
  g_adjGramNodes[1] = {2, 0, 0, 4, 0, 0};  // mark 1 := start, advance
  g_adjGramNodes[2] = {3, 0, 0, 3, 0, 0};  // back
  g_adjGramNodes[3] = {static_cast<int16_t>(kAdjGroupNodes + 1), 0, 0, 3, 0, 0};  // back again: before the start
  env_.UseWordList({Word({CodedReading('v')}), Word({CodedReading('v')}), Word({CodedReading('v')})});
  RunAdjGram(e());  // ends: every start is tried once
  std::copy(std::begin(saved), std::end(saved), g_adjGramNodes);
  EXPECT_EQ(e()->adjGramMarks.mark[0], 3);
}

// A word is left out of the walk only when it fails every condition the walk
// would ask it; the marks a left-out word's walk would clear are cleared.
TEST_F(AdjectiveGroup, WalkFromAWordThatCouldChangeSomethingStillRuns) {
  constexpr int16_t kEnd = kAdjGroupNodes + 1;
  const struct {
    const char* name;
    // The entries become nodes 1, 2, ...; node 0 is not used.
    std::vector<AutomatonNode> table;
    int16_t mark1;  // mark 2 after the adjective and the noun
  } cases[] = {
      {"adjective test", {{kEnd, 0, 1, 5, 'a', 0}}, 1},
      {"clear before the test", {{2, 0, 0, 99, 0, 0}, {kEnd, 0, 1, 5, 'a', 0}}, 0},
      {"first-reading letter", {{kEnd, 0, 1, 5, 'n', 0}}, 2},
      {"mark after the failed test", {{2, 0, 1, 0, 'x', 0}, {kEnd, 0, 0, 5, 0, 0}}, 2},
      {"NUL adverb letter", {{kEnd, 0, 52, 5, 0, 0}}, 2},
  };
  AutomatonNode saved[kAdjGroupNodes + 1];
  std::copy(std::begin(g_adjGramNodes), std::end(g_adjGramNodes), saved);
  for (const auto& c : cases) {
    // The tables differ in length, so all nodes are reset first; a second node from an earlier
    // case would otherwise stay reachable.
    for (AutomatonNode& node : g_adjGramNodes) node = {kEnd, 0, 0, 0, 0, 0};
    std::copy(c.table.begin(), c.table.end(), g_adjGramNodes + 1);
    env_.UseWordList({Word({CodedReading('a')}), Word({CodedReading('n')})});
    RunAdjGram(e());
    EXPECT_EQ(e()->adjGramMarks.mark[1], c.mark1) << c.name;
  }
  // Restored once after the loop, since the copy was taken before the first case changed the
  // table.
  std::copy(std::begin(saved), std::end(saved), g_adjGramNodes);
}

TEST_F(AdjectiveGroup, SuperlativeMarkKeepsShortCodesWithinTenCharacters) {
  env_.UseWordList({Word({CodedReading('a', {{31, 's'}}, "0123456789")})});
  MarkSuperlativeWord(e(), 1);
  // The '1' goes in front and the last character, '9', is cut off: ten characters before and ten
  // after. A full short code therefore loses its end and not the new mark.
  EXPECT_STREQ(W(1)->homonyms.GetAt(0)->shortCode, "1012345678");
}

}  // namespace

}  // namespace es_en
