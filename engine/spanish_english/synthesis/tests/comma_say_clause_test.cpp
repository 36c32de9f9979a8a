// Reporting clauses behind a comma, comparative clauses ("than", "as"),
// "the fact that" openers and the joins of an embedded clause of level 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/comma_say_clause.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

W Noun(int32_t id) { return W{id, 'n', {}, {{{0, 4}, {1, 1}}}}; }
W Comma(int32_t id) { return W{id, ',', {}, {}, -1, -1, ","}; }
// Finite and infinitive verbs differ here in feature 3 (2 against 512). Code 13 sets the verb's
// kind: 'o' and 'z' serve in the tests of saying, a blank in the others.
W Finite(int32_t id, char code13) { return W{id, 'v', {{13, code13}}, {{{0, 4}, {1, 1}, {3, 2}}}}; }
W Infinitive(int32_t id, char code13) { return W{id, 'v', {{13, code13}}, {{{3, 512}}}}; }
// The starting text is "that", so a test sees at once whether a rule replaced it. Code 19 is blank
// unless the test wants the "the fact that" opener, which takes 'T'.
W Que(int32_t id, char code19 = ' ') { return W{id, 'j', {{3, 'e'}, {19, code19}}, {}, -1, -1, "that"}; }
// Code 7 'q' leads the subordinator to "than"; code 8 'l' in the next helper leads it to "as".
W MoreDeterminer(int32_t id) { return W{id, 's', {{7, 'q'}}, {}, -1, -1, "more"}; }
W TheDeterminer(int32_t id) { return W{id, 's', {{8, 'l'}}, {}, -1, -1, "same"}; }

class CommaSayClauseTest : public ::testing::Test {
 protected:
  // The sentence; level 1 spans first..last with predicate p (-1 none).
  void Sentence(const std::vector<P>& positions, int16_t first, int16_t last, int16_t p, int16_t p0 = -1) {
    BuildSentence(e.get(), positions);
    ClearStore(e.get());
    e->sentenceClauseStart = 0;
    e->sentenceClauseEnd = static_cast<int16_t>(positions.size() - 1);
    // Level 0 is the surrounding clause and covers the whole sentence, including the span of level
    // 1.
    e->clauseStart[0] = 0;
    e->clauseEnd[0] = e->sentenceClauseEnd;
    e->predicate[0] = p0;
    e->clauseStart[1] = first;
    e->clauseEnd[1] = last;
    e->predicate[1] = p;
    // -1 says that no opener governs the clause. A test that needs one must set it after
    // Sentence(), which overwrites both fields.
    e->openerFrame[1].word = -1;
    e->openerFrame[1].predicatePos = -1;
    e->clauseCounter = 1;
  }
  int Count() { return e->sentence->Count(); }
  // The word with the id, wherever the joins put it.
  CWord* Find(int32_t id) {
    // A join turns several positions into alternatives of one, so the search goes through each
    // alternative at each position. Ids must be unique within a sentence, as the first match wins.
    for (int i = 0; i < e->sentence->Count(); ++i) {
      CWordSlot* s = e->sentence->GetAt(i);
      for (int a = 0; a < s->Count(); ++a)
        if (s->GetAt(a)->wordId == id) return s->GetAt(a);
    }
    return nullptr;
  }
  std::string Text(int32_t id) { return ReadingTexts(Find(id)); }
  char LetterOf(int32_t id, int k) {
    CWord* w = Find(id);
    // A lost word gives 0, which equals neither a blank nor a digit, so the expectation fails
    // instead of a null word being read.
    return w != nullptr ? w->homonyms.GetAt(0)->grammarCode[k] : 0;
  }
  Engine e;
  // The start value differs from the 'A' that a clause joined with its noun reports, so both a
  // change and its absence can be seen.
  char state = 'S';
};

TEST_F(CommaSayClauseTest, ReportingClauseJoinsAtTheCommaAndNothingElse) {
  Sentence({P{{Noun(1)}}, P{{Comma(2)}}, P{{Finite(3, 'o')}}, P{{Noun(4)}}}, 2, 3, 2);
  TranslateCommaSayClause(e.get(), 1, 1, &state);
  // The comma at 1 takes in the verb and the noun at 2 and 3: four positions become two, and the
  // second holds three alternatives.
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(GetSlotAt(e.get(), 1)->Count(), 3);
  EXPECT_EQ(state, 'S');
  EXPECT_NE(GetSlotAt(e.get(), 1)->role, 'S');
  EXPECT_EQ(LetterOf(4, 411), ' ') << "no clause digit is stamped";
}

TEST_F(CommaSayClauseTest, InfinitiveOfSayingGoesThroughTheRules) {
  Sentence({P{{Noun(1)}}, P{{Comma(2)}}, P{{Infinitive(3, 'z')}}, P{{Noun(4)}}}, 2, 3, 2);
  TranslateCommaSayClause(e.get(), 1, 1, &state);
  // Unlike the finite clause, this one stays apart from the comma: 3 and 4 join at position 2,
  // leaving noun, comma and clause. The clause digit '2' goes into code 407 of its first word and
  // code 411 of its last.
  ASSERT_EQ(Count(), 3) << "the clause joins at its first word, behind the comma";
  EXPECT_EQ(GetSlotAt(e.get(), 2)->role, 'S');
  EXPECT_EQ(LetterOf(3, 407), '2');
  EXPECT_EQ(LetterOf(4, 411), '2');
}

struct ComparativeCase {
  const char* name;
  W modifier;  // alternative 0 of the noun group before the subordinator
  // The text expected for the subordinator, which starts as "that" in both cases.
  const char* english;
};

class ComparativeGroupTest : public CommaSayClauseTest, public ::testing::WithParamInterface<ComparativeCase> {};

TEST_P(ComparativeGroupTest, SubordinatorAfterTheComparedGroup) {
  const ComparativeCase& c = GetParam();
  // tengo | [mas libros] | que | Juan
  Sentence({P{{Finite(1, ' ')}}, P{{c.modifier, Noun(2)}, 1, 1, 1}, P{{Que(3)}}, P{{Noun(4)}}}, 2, 3, -1, 0);
  TranslateCommaSayClause(e.get(), 1, 2, &state);
  EXPECT_EQ(Text(3), c.english);
  EXPECT_EQ(LetterOf(3, 20), 'Q');
  ASSERT_EQ(Count(), 2) << "the comparison joins with the compared group";
  // The two words of the compared group, the subordinator and the noun make four alternatives.
  // Level 1 has no predicate here (-1), and the join must work without one.
  EXPECT_EQ(GetSlotAt(e.get(), 1)->Count(), 4);
}

// The name becomes part of the test's name, so it has to be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Groups, ComparativeGroupTest,
                         ::testing::Values(ComparativeCase{"more", MoreDeterminer(10), "than"},
                                           ComparativeCase{"same", TheDeterminer(10), "as"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComparativeConjunctionTest, DeBeforeTheSubordinatorIsSilenced) {
  Engine e;
  // No level is set up, since the call takes just the subordinator's position and works from the
  // words before it: the adverb at 0 and the preposition at 1.
  BuildSentence(e.get(), {P{{W{1, 'a', {{31, 'q'}}}}}, P{{W{2, 'p', {{3, 'd'}}}}}, P{{Que(3)}}, P{{Noun(4)}}});
  TranslateComparativeConjunction(e.get(), 2);
  EXPECT_EQ(ReadingTexts(GetWordAt(e.get(), 1)), "@");
  EXPECT_EQ(ReadingTexts(GetWordAt(e.get(), 2)), "than");
  TranslateComparativeConjunction(e.get(), 9);  // no such position: nothing happens
  TranslateComparativeConjunction(e.get(), -1);
}

TEST_F(CommaSayClauseTest, ClauseOpenedByFactThatSubordinator) {
  // sabe | que(T) | viene   (level 1: que viene)
  Sentence({P{{Finite(1, ' ')}}, P{{Que(2, 'T')}}, P{{Finite(3, ' ')}}}, 1, 2, 2, 0);
  TranslateCommaSayClause(e.get(), 1, 1, &state);
  EXPECT_EQ(Text(2), "the fact that");
  // The subordinator at 1 and the verb at 2 become one position behind the main verb.
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(GetSlotAt(e.get(), 1)->role, 'S');
}

TEST_F(CommaSayClauseTest, ClauseGovernedByANounJoinsWithTheNoun) {
  // idea | de | que | viene
  Sentence({P{{Noun(1)}}, P{{W{2, 'p', {{3, 'd'}}}}}, P{{Que(3)}}, P{{Finite(4, ' ')}}}, 2, 3, 3);
  // The opener frame ties the subordinator at 2 to the noun at 0, across the preposition between
  // them.
  e->openerFrame[1].word = 2;
  e->openerFrame[1].predicatePos = 0;
  TranslateCommaSayClause(e.get(), 1, 2, &state);
  EXPECT_EQ(state, 'A');
  // The join reaches back to the governing noun at 0, so all four words end up at one position.
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(LetterOf(3, 407), '2');
}

TEST_F(CommaSayClauseTest, JoinStartsAtAnOpenQuotation) {
  // dice | [" ...] | viene | x      the predicate is the clause's first word
  Sentence({P{{Finite(1, ' ')}}, P{{W{2, '"'}, Noun(3)}, 0, 0, 0, 'S'}, P{{Finite(4, ' ')}}, P{{Noun(5)}}}, 2, 3, 2, 0);
  TranslateCommaSayClause(e.get(), 1, 2, &state);
  ASSERT_EQ(Count(), 2);
  // The clause itself starts at 2, but the quotation opens at 1. Mark, noun, verb and last noun
  // give four alternatives; a join from 2 would have left three positions.
  EXPECT_EQ(GetSlotAt(e.get(), 1)->Count(), 4);
}

TEST_F(CommaSayClauseTest, BadArgumentsChangeNothing) {
  Sentence({P{{Noun(1)}}, P{{Que(2)}}}, 1, 1, -1);
  // In turn the calls pass a level that is too low, a level above the one in use, a position past
  // the two words, and no engine.
  TranslateCommaSayClause(e.get(), 0, 1, &state);
  TranslateCommaSayClause(e.get(), 5, 1, &state);
  TranslateCommaSayClause(e.get(), 1, 7, &state);
  TranslateCommaSayClause(nullptr, 1, 1, &state);
  EXPECT_EQ(Count(), 2);
  TranslateCommaSayClause(e.get(), 1, 1, nullptr);  // no state to write: still safe
}

}  // namespace

}  // namespace es_en
