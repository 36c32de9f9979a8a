/*
 * Checks how words and whole clause elements change places in a sentence. Most tests give each
 * word its number as translation, so the order after a move reads as a string of digits. Swaps of
 * single words are checked for which code positions travel and which stay. Moves of elements must
 * also keep the clause consistent: element heads and starts, the predicate list and the linked
 * spans refer to words or elements by number and have to follow the new order.
 */
#include "engine/english_spanish/synthesis/word_moves.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

class WordMoves : public ::testing::Test {
 protected:
  // The smart pointer owns the engine and the raw pointer only borrows it. Members are initialised
  // in declaration order, so the owner has to come first.
  EnginePtr engine = MakeTestEngine();
  CEngine* e = engine.get();
  // Words 1..n whose translations are their numbers.
  void Numbered(int n) {
    SentenceBuilder b(e);
    for (int k = 1; k <= n; ++k) b.Word("n0 src:w" + std::to_string(k) + " | " + std::to_string(k));
    b.Build();
  }
  std::string Order() const {
    std::string out;
    // Only the first character is taken, which drops the closing "#". This limits the numbered
    // sentences to nine words.
    for (int k = 1; k <= e->wordCount; ++k) out += std::string(e->words[k].translation, 1);
    return out;
  }
};

TEST_F(WordMoves, rotate_words_exchanges_two_blocks_in_place) {
  struct Case {
    int16_t first, mid, last;
    const char* order;
  };
  // The blocks are first..mid and mid+1..last: {1, 2, 5} puts 3 4 5 before 1 2. When mid equals
  // last the second block is empty and nothing moves.
  const Case cases[] = {{1, 2, 5, "34512"}, {3, 5, 6, "126345"}, {2, 4, 4, "123456"}, {1, 1, 6, "234561"}};
  for (const Case& c : cases) {
    Numbered(6);
    RotateWords(e, c.first, c.mid, c.last);
    // Compares only as many words as the expected text has; the first case leaves out word 6,
    // which lies outside the rotated range.
    EXPECT_EQ(Order().substr(0, std::string(c.order).size()), c.order) << c.first << c.mid << c.last;
  }
}

TEST_F(WordMoves, swap_word_codes_moves_contents_and_the_travelling_positions) {
  SentenceBuilder(e, {"n0", "a0 28=A 1232=B 1320=x | dos", "v0", "d0", "m0 28=N 29=9 30=L 1232=Z 1320=y | cinco"});
  // Positions 1 and 1320 stay with the place, while the translation and positions 28 to 30 and
  // 1232 change sides. Word 2 is therefore still an 'a' but now reads "cinco".
  SwapWordCodes(e, 2, 5);
  EXPECT_EQ(CodeLetter(e, 2, 1), 'a');
  EXPECT_EQ(CodeLetter(e, 2, 1320), 'x');
  EXPECT_EQ(CodeSpan(e, 2, 28, 30), "N9L");
  EXPECT_EQ(CodeLetter(e, 2, 1232), 'Z');
  EXPECT_EQ(TranslationOf(e, 2), "cinco#");
  EXPECT_EQ(CodeLetter(e, 5, 1), 'm');
  EXPECT_EQ(CodeLetter(e, 5, 28), 'A');
  // This swap takes the whole record, position 1 included. Word 2 receives the 'm' together with
  // "dos", which the previous call had put at word 5.
  SwapWords(e, 2, 5);
  EXPECT_EQ(CodeLetter(e, 2, 1), 'm');
  EXPECT_EQ(TranslationOf(e, 2), "dos#");
  SwapWords(e, 2, 9);  // invalid: nothing
  EXPECT_EQ(CodeLetter(e, 2, 1), 'm');
  EXPECT_EQ(PreviousWordSkippingModifier(e, 1), 0);
  EXPECT_EQ(PreviousWordSkippingModifier(e, 5), 3);  // word 4 is an adverb
  EXPECT_EQ(PreviousWordSkippingModifier(e, 4), 3);
}

TEST_F(WordMoves, swap_clause_elements_renumbers_the_clause_structures) {
  // Elements: 1 = word 1, 2 = words 2..4, 3 = word 5 (a one-word element
  // between 2 and 4 later).
  SentenceBuilder(e, {"n0 1166=p | 1", "a0 | 2", "a0 | 3", "n0 | 4", "v0 | 5"});
  SetElements(e, {{1, 1}, {2, 4}, {5, 5}});
  // The list holds element numbers, so exchanging elements 1 and 2 must turn {1, 3, 2} into {2, 3,
  // 1}.
  SetPredicates(e, {1, 3, 2});
  SpanNode other;
  other.variant.first = 1;
  other.variant.last = 2;
  SpanNode given;
  given.variant.first = 1;
  other.next = &given;
  e->spanList.head = &other;
  SwapClauseElements(e, 1, 2, &given.variant);
  // Both nodes live on this test's stack and the engine outlives them, so the list has to be
  // emptied before they go.
  e->spanList.head = nullptr;
  EXPECT_EQ(Order(), "23415");
  EXPECT_EQ(e->clause.elementHead[1], 3);
  EXPECT_EQ(e->clause.elementStart[1], 1);
  EXPECT_EQ(e->clause.elementHead[2], 4);
  EXPECT_EQ(e->clause.elementStart[2], 4);
  EXPECT_EQ(e->clause.predicates[0], 2);
  EXPECT_EQ(e->clause.predicates[2], 1);
  EXPECT_EQ(other.variant.first, 2);
  EXPECT_EQ(other.variant.last, 1);
  EXPECT_EQ(given.variant.first, 1);  // the variant passed is left alone
  // The 'p' mark stays at the first element's place.
  EXPECT_EQ(CodeLetter(e, 3, 1166), 'p') << DescribeWord(e, 3);
  EXPECT_EQ(CodeLetter(e, 4, 1166), ' ');

  // With an element between: 1 (one word) and 3 (three words) around 2.
  SentenceBuilder(e, {"n0 | 1", "v0 | 2", "a0 | 3", "a0 | 4", "n0 | 5"});
  SetElements(e, {{1, 1}, {2, 2}, {3, 5}});
  // The higher element may be given first, and the variant may be null. Three words now stand
  // before the middle element instead of one, so its start and head move from 2 to 4.
  SwapClauseElements(e, 3, 1, nullptr);
  EXPECT_EQ(Order(), "34521");
  EXPECT_EQ(e->clause.elementHead[1], 3);
  EXPECT_EQ(e->clause.elementStart[1], 1);
  EXPECT_EQ(e->clause.elementHead[2], 4);
  EXPECT_EQ(e->clause.elementStart[2], 4);
  EXPECT_EQ(e->clause.elementHead[3], 5);
  EXPECT_EQ(e->clause.elementStart[3], 5);
}

TEST_F(WordMoves, move_clause_elements_hands_on_the_clause_first_mark) {
  SentenceBuilder(e, {"n0 30=L | 1", "v0 | 2", "d0 | 3"});
  SetElements(e, {{1, 1}, {2, 2}, {3, 3}});
  // Element 1 goes behind element 3. Its 'L' at position 30 does not travel along but passes to
  // the word that now opens the clause.
  MoveClauseElements(e, 1, 1, 3, nullptr);
  EXPECT_EQ(Order(), "231");
  EXPECT_EQ(CodeLetter(e, 1, 30), 'L');
  EXPECT_EQ(CodeLetter(e, 3, 30), ' ');
  // The new first word's position 30 is taken: the mark is lost.
  SentenceBuilder(e, {"n0 30=L | 1", "v0 30=C | 2", "d0 | 3"});
  SetElements(e, {{1, 1}, {2, 2}, {3, 3}});
  MoveClauseElements(e, 1, 1, 3, nullptr);
  EXPECT_EQ(CodeLetter(e, 1, 30), 'C');
  EXPECT_EQ(CodeLetter(e, 3, 30), ' ');
}

}  // namespace
}  // namespace en_es
