// The pre-pass of the special constructions over token lists built by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/constructions/tests/token_cases.h"
#include "engine/english_spanish/constructions/time_conjunctions.h"

namespace en_es {
namespace {

using TimeConjunctionsTest = DictionaryTest;

// Position 6 turns to 'D' only for a 'd' code whose word has letters before "ly": "fly" is enough,
// "ly" alone is not. A blank in the text, 'v' at position 4 or a '1' already at position 6 keeps
// the code as it was.
TEST_F(TimeConjunctionsTest, AdverbsInLy) {
  const struct {
    const char* word;
    const char* code;
    char six;
  } cases[] = {
      {"quickly", "d00000", 'D'}, {"fly", "d00000", 'D'},     {"ly", "d00000", '0'},
      {"all ly", "d00000", '0'},  {"kindly", "d00v00", '0'}, {"quickly", "d00001", '1'},
      {"lay", "d00000", '0'},     {"quickly", "a00000", '0'},
  };
  for (const auto& c : cases) {
    auto list = BuildCase(engine_, {{c.word, c.code}});
    ApplyTimeConjunctionRules(engine_);
    EXPECT_EQ(list->Get(1)->code[5], c.six) << c.word << " " << c.code;
    // The engine holds only a raw pointer to the list, which is freed at the end of each round, so
    // it is cleared first.
    engine_->wordList = nullptr;
  }
}

// "a" is read as a letter at the end of the list, before a comma or "and", and, when capital,
// before "is"; before "goes" or a noun it stays an article.
TEST_F(TimeConjunctionsTest, TheLetterA) {
  const struct {
    std::vector<CaseWord> words;
    char caseLetter;  // position 30 of "a"
    bool letter;
  } cases[] = {
      {{{"a", "t00e"}}, ' ', true},
      {{{"a", "t00e"}, {",", ","}}, ' ', true},
      {{{"a", "t00e"}, {"and", "c"}}, ' ', true},
      {{{"a", "t00e"}, {"is", "v0"}}, 'L', true},
      {{{"a", "t00e"}, {"is", "v1"}}, '1', true},
      {{{"a", "t00e"}, {"goes", "v0"}}, '1', false},
      {{{"a", "t00e"}, {"book", "n0"}}, ' ', false},
  };
  for (const auto& c : cases) {
    auto list = BuildCase(engine_, c.words);
    list->Get(1)->code[29] = c.caseLetter;
    // The written text must agree with the case letter set above: a blank goes with "a", 'L' or
    // '1' with "A".
    std::snprintf(list->Get(1)->tokenText, kTokenTextBufferSize, "%s", c.caseLetter == ' ' ? "a" : "A");
    ApplyTimeConjunctionRules(engine_);
    const CToken* a = list->Get(1);
    EXPECT_EQ(std::string(a->code, 9) == "000000000", c.letter) << c.words.size() << c.caseLetter;
    if (c.letter) {
      EXPECT_EQ(TokenText(a), std::string(a->tokenText) + "#");
      EXPECT_STREQ(a->sourceText, a->tokenText);
      EXPECT_EQ(a->dictNumber, -2);
    }
    // The case letter is saved in every row, whether or not "a" became a letter.
    EXPECT_EQ(a->code[kSavedCase - 1], a->code[29]);
    engine_->wordList = nullptr;
  }
}

TEST_F(TimeConjunctionsTest, ConjunctionKinds) {
  auto list = BuildCase(engine_, {{"until", "0l"},
                                  {"till", "0l"},
                                  {"after", "0l"},
                                  {"since", "0l"},
                                  {"before", "0l"},
                                  {"Until", "0l"},
                                  {"because", "0l"},
                                  {"being", "gs"},
                                  {"until", "p0"}});
  ApplyTimeConjunctionRules(engine_);
  // The first five are raw values 1 to 4, not digit characters. Capital "Until" gets 's' like
  // "because", so the match on the word heeds case.
  const char expected[] = {1, 1, 2, 3, 4, 's', 's'};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(list->Get(k + 1)->code[kConjunctionKindMark - 1], expected[k]) << k;
  EXPECT_EQ(list->Get(8)->code[1326], 'I');
  // The same word "until" under a 'p' code gets no mark, so the code decides as well as the text.
  EXPECT_EQ(list->Get(9)->code[kConjunctionKindMark - 1], ' ');
  engine_->wordList = nullptr;
}

// With no tokens the pass answers 0 and adds none.
TEST_F(TimeConjunctionsTest, EmptyList) {
  CWordList list(nullptr, nullptr);
  engine_->wordList = &list;
  EXPECT_EQ(ApplyTimeConjunctionRules(engine_), 0);
  EXPECT_EQ(list.Count(), 0);
  engine_->wordList = nullptr;
}

}  // namespace
}  // namespace en_es
