#include "engine/english_spanish/synthesis/word_predicates.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

class WordPredicates : public ::testing::Test {
 protected:
  EnginePtr engine = MakeTestEngine();
  CEngine* e = engine.get();
};

TEST_F(WordPredicates, code_letter_reads_the_two_layouts) {
  SentenceBuilder(e, {"nn0A 11=K 12=L 1268=6 1269=5 1279=m", "v0ab 11=K 1279=m", "dj00x 1269=j"});
  EXPECT_EQ(GetCodeLetter(e, 5, e->words[1].code), '5');  // no shift for 5 on 'nn'
  EXPECT_EQ(GetCodeLetter(e, 6, e->words[1].code), '6');
  EXPECT_EQ(GetCodeLetter(e, 4, e->words[1].code), 'K');  // position 11
  EXPECT_EQ(GetCodeLetter(e, 4, e->words[2].code), 'K');
  EXPECT_EQ(GetCodeLetter(e, 5, e->words[3].code), 'j');
  EXPECT_EQ(GetCodeLetter(e, 3, e->words[3].code), '0');
}

TEST_F(WordPredicates, word_predicates_of_the_table) {
  SentenceBuilder(e, {"0l", "p0", "h0", "t00", "sr0m", "a0000000c", "m00e3iP", ". ", "m00e1oP", "n00000p"});
  EXPECT_EQ(IsPreModifier(e, 1), 1);
  EXPECT_EQ(IsPreModifierOrPreposition(e, 1), 0);
  EXPECT_EQ(IsPreModifierOrPreposition(e, 2), 1);
  EXPECT_EQ(IsPreModifierOrPreposition(e, 3), 1);
  EXPECT_EQ(IsPreModifier(e, 2), 0);
  EXPECT_EQ(IsComparativeWord(e, 5), 1);   // 'r' with 'm' after a 't' with '0' at 4
  EXPECT_EQ(IsComparativeWord(e, 6), 1);   // adjective with 'c' at 9
  EXPECT_EQ(IsDeterminerOrQuantifier(e, 4), 1);
  EXPECT_EQ(IsThirdPluralPersonalPronoun(e, 7), 0);
  EXPECT_EQ(IsFirstPersonPronounCode(e, 9), 1);  // empty translation
  EXPECT_EQ(IsPronounRMOrNounP(e, 10), 1);
  EXPECT_EQ(IsPreModifier(e, 0), 0);
  // Word 1's previous word is the sentinel: its letters are no 't'.
  SentenceBuilder(e, {"sr0m"});
  EXPECT_EQ(IsComparativeWord(e, 1), 0);
  e->words[0].code[0] = 't';  // the sentinel is read, not a scratch code
  EXPECT_EQ(IsComparativeWord(e, 1), 1);
}

TEST_F(WordPredicates, is_in_question_stops_at_a_full_stop) {
  SentenceBuilder(e, {"n0", ".", "n0", "?"});
  EXPECT_EQ(IsInQuestion(e, 1), 0);
  EXPECT_EQ(IsInQuestion(e, 3), 1);
}

TEST_F(WordPredicates, find_word_with_letter_bounds) {
  SentenceBuilder(e, {"n0", "x0", "n0", "x0"});
  // Forward from the second-to-last word: the last word is never examined.
  EXPECT_EQ(FindWordWithLetter(e, 3, 1, 3, 0, 1, "x"), 0);
  EXPECT_EQ(FindWordWithLetter(e, 1, 1, 3, 0, 1, "x"), 2);
  // Backward stops above the clause boundary.
  EXPECT_EQ(FindWordWithLetter(e, 4, 1, 3, 1, 1, "x"), 2);
  e->groups.previousClauseEnd = 2;
  EXPECT_EQ(FindWordWithLetter(e, 4, 1, 3, 1, 1, "x"), 0);
  e->groups.previousClauseEnd = 0;
  SentenceBuilder(e, {"x0", "n0", ".", "x0", "n0"});
  EXPECT_EQ(FindWordWithLetter(e, 2, 1, 3, 0, 1, "x"), 0);  // the stop word ends it
  EXPECT_EQ(FindWordWithLetter(e, 2, 1, 1, 1, 1, "x"), 1);
  // In the lexical stage the lower bound is word 1, never examined.
  WordListBuilder builder(e->words, &e->wordInfo);
  builder.Word("a", 0, 1, {}, "x0").Word("b", 2, 3, {}, "n0").Word("c", 4, 5, {}, "n0");
  ScopedWordList scoped(e, builder.list.get());
  EXPECT_EQ(FindWordWithLetter(e, 3, 1, 2, 1, 1, "x"), 0);
}

TEST_F(WordPredicates, animacy_tests_and_propagation) {
  SentenceBuilder(e, {"n0 1255=1", "n0 1255=1", "m00e3iP", "n00000i", "n0"});
  EXPECT_EQ(IsAnimateWord(e, 1, 0, 0), 0);  // the mark '1' needs flag 2
  EXPECT_EQ(IsAnimateWord(e, 1, 0, 2), 1);
  EXPECT_EQ(IsAnimateWord(e, 3, 0, 0), 1);  // 'm' with 'P' at 7
  EXPECT_EQ(IsAnimateWord(e, 4, 0, 1), 1);  // 'i' at 7 by the first criterion
  PropagateAnimacy(e, 1, 5);
  EXPECT_EQ(CodeLetter(e, 5, 1255), '1');
  PropagateAnimacy(e, 3, 5);
  EXPECT_EQ(CodeLetter(e, 5, 1255), '+');
  PropagateAnimacy(e, 9, 5);
  EXPECT_EQ(CodeLetter(e, 5, 1255), '-');
  // A write through an invalid word is dropped: a missing word stays false.
  PropagateAnimacy(e, 3, 9);
  EXPECT_EQ(IsAnimateWord(e, 9, 0, 0), 0);
  EXPECT_NE(CodeLetter(e, 0, 1255), '+');
}

TEST_F(WordPredicates, element_access_falls_back_to_the_group_stack) {
  SentenceBuilder(e, {"t0", "n0", "v0"});
  SetGroups(e, {{1, 2}, {3, 3}});
  EXPECT_EQ(GetElementCount(e), 2);
  EXPECT_EQ(GetElementWord(e, 1), 2);
  EXPECT_EQ(GetElementStart(e, 2), 3);
  SetElements(e, {{2, 2}, {3, 3}});
  EXPECT_EQ(GetElementStart(e, 1), 1);  // a noun element reaches back
  EXPECT_EQ(GetElementStart(e, 2), 3);
  EXPECT_EQ(GetElementCount(e), 2);
}

TEST_F(WordPredicates, linked_words_and_reversal) {
  SentenceBuilder(e, {"n0 1320=x | 1", "n0 1320=q | 2", "n0 | 3", "n0 | 4"});
  EXPECT_EQ(FindLinkedWord(e, 1), 0);  // the partner's mark was overwritten
  EXPECT_EQ(CodeLetter(e, 1, 1320), ' ');
  EXPECT_EQ(FindLinkedWord(e, 1), 0);
  EXPECT_EQ(ReverseWordRange(e, 3, 3), 1);
  EXPECT_EQ(ReverseWordRange(e, 4, 3), 0);
  EXPECT_EQ(ReverseWordRange(e, 1, 4), 1);
  EXPECT_EQ(TranslationOf(e, 1), "4#");
  EXPECT_EQ(TranslationOf(e, 4), "1#");
}

TEST_F(WordPredicates, block_class_letter_of_a_noun_and_adjective_code) {
  SentenceBuilder(e, {"na"});
  SetBlockClassLetter(e, e->words[1].code, 'k', 3);
  EXPECT_EQ(CodeLetter(e, 1, 36), 'k');   // letter 6 of the noun block
  EXPECT_NE(CodeLetter(e, 1, 236), 'k');  // the adjective block stays
  EXPECT_EQ(GetBlockClassLetter(e, e->words[1].code, 1), 'k');
  EXPECT_EQ(HasBlockClassLetter(e, 1, 'k', 2), 0);
  EXPECT_EQ(HasBlockClassLetterIn(e, 1, "xk", 1), 1);
}

TEST_F(WordPredicates, restore_takes_back_the_logged_insertions_newest_first) {
  ClauseWorkspace& c = e->clause;
  SetPredicates(e, {2, 5});
  c.currentLevel = 1;
  c.levelPredicate[1] = 2;
  SavePredicateState(e);
  // Two trial insertions: 7 at list position 1, then 9 at position 0.
  c.predicates[0] = 9;
  c.predicates[1] = 2;
  c.predicates[2] = 7;
  c.predicates[3] = 5;
  c.predicateCount = 4;
  c.insertionLog[0] = 1;
  c.insertionLog[1] = 0;
  c.insertionLogCount = 2;
  c.levelPredicate[1] = 4;
  RestorePredicateState(e);
  EXPECT_EQ(c.predicateCount, 2);
  EXPECT_EQ(c.predicates[0], 2);
  EXPECT_EQ(c.predicates[1], 5);
  EXPECT_EQ(c.levelPredicate[1], 2);
  EXPECT_EQ(c.insertionLogCount, 0);
}

}  // namespace
}  // namespace en_es
