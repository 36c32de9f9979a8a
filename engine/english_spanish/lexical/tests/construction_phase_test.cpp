// The special-construction phase over hand-built word lists, with the real
// dictionary component over the direction's core dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/tests/recording_sink.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/construction_phase.h"

namespace en_es {
namespace {

// One token of a fixture: its text, the head of its code (category and
// subclass at least), its case letter, class and translations (one homonym).
struct Tok {
  const char* text;
  // Build copies just these characters over the head of the code, so ".001" sets positions 0 to 3
  // and leaves the rest as in the engine's working code.
  const char* code;
  char caseLetter = ' ';
  char tokenClass = 'W';
  // When left empty, the token's own text serves as its translation.
  std::vector<const char*> translations = {};
};

// The hooks are plain functions without access to the fixture, so they report and take their
// settings through these globals. SetUp resets both, or one test would see the calls of another.
std::vector<std::string> g_calls;
// Token indexes start at 1, so 0 makes ClVerb skip no token.
int16_t g_skipAt = 0;

int16_t ProperNames(CEngine* engine) {
  g_calls.push_back("names" + std::to_string(engine->currentWord));
  return 0;
}
// A result of 1 ends the word rules for the current token; 0 lets them go on.
int16_t ClVerb(CEngine* engine) { return engine->currentWord == g_skipAt ? 1 : 0; }
int16_t TokenRules(CEngine* engine) {
  g_calls.push_back("tokens" + std::to_string(engine->currentWord));
  return 0;
}
int16_t Comparison(CEngine* engine) {
  g_calls.push_back("comparison" + std::to_string(engine->currentWord));
  return 0;
}

class SpecialPhaseTest : public DictionaryTest {
 protected:
  SpecialPhaseTest() { ownsWordList_ = true; }
  // The base set-up has to succeed before engine_ is used, so a fatal failure there also ends this
  // function.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(DictionaryTest::SetUp());
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    engine_->sink = &sink_;
    g_calls.clear();
    g_skipAt = 0;
  }

  // Appends one token per entry, each at index Count() + 1, so a second call on the same list
  // would continue it. The translations of a token become the items of a single group: {"a", "b"}
  // gives "a&b#", each item with the fixed paradigm.
  void Build(const std::vector<Tok>& tokens) {
    for (const Tok& t : tokens) {
      DictEntryRecord record;
      std::memcpy(record.code, engine_->workingCode, kCodeSize);
      std::memcpy(record.code, t.code, std::strlen(t.code));
      record.code[29] = t.caseLetter;
      std::string translation;
      std::vector<const char*> items = t.translations;
      if (items.empty()) items.push_back(t.text);
      for (size_t k = 0; k < items.size(); ++k) {
        translation += items[k];
        translation += k + 1 < items.size() ? "&" : "#";
        record.paradigms[k] = kFixedParadigm;
        record.groupNumbers[k] = 1;
      }
      std::strcpy(record.translation, translation.c_str());
      std::strcpy(record.headword, t.text);
      // Text, case and class are engine state and not part of the record, so they are set again
      // for each token; otherwise those of the previous one would still stand there.
      std::strcpy(engine_->tokenText, t.text);
      engine_->tokenCase = ' ';
      engine_->tokenClass = t.tokenClass;
      ASSERT_EQ(AddWordFromLookup(engine_, record, int16_t(Count() + 1)), 1) << t.text;
      Token(Count())->tokenClass = t.tokenClass;
    }
    // The ids are given once the list is complete. Tests compare them before and after a phase to
    // see that a word kept its identity.
    engine_->wordInfo.AssignWordIds(engine_->wordList);
  }

  // The first argument selects the homonym and the second the item, so this is the first item of
  // the first homonym.
  std::string Text(int i) const { return Token(i)->GetVariant(0, 0)->text; }
  char Category(int i) const { return Token(i)->code[0]; }
  char CaseOf(int i) const { return Token(i)->code[29]; }

  zelvo::CRecordingSink sink_;
};

const Tok kThe{"the", "t0"};
const Tok kCat{"cat", "n0"};
const Tok kPoint{".", ".", ' ', 'Z'};

// The added token is untranslated, "@", but has category '.' and class 'Z' like a written point.
// Its code is the point and 29 blanks, closed by a zero at position 30.
TEST_F(SpecialPhaseTest, WindowEndingInAWordGetsAClosingPoint) {
  Build({kThe, kCat});
  MergePunctuationRuns(engine_);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Category(3), '.');
  EXPECT_EQ(Text(3), "@");
  EXPECT_EQ(Token(3)->tokenClass, 'Z');
  EXPECT_EQ(std::string(Token(3)->code, 30), std::string(".") + std::string(29, ' '));
  EXPECT_EQ(Token(3)->code[30], '\0');
}

TEST_F(SpecialPhaseTest, WindowEndingInAQuestionMarkGetsNone) {
  Build({kThe, kCat, {"?", "?", ' ', 'Z'}});
  MergePunctuationRuns(engine_);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Text(3), "?");
}

// The point joins "etc" because the word is absent from the dictionary (code "00") and the next
// word starts with a small letter. The text becomes "etc." and 4 tokens become 3; the last point
// still closes the window.
TEST_F(SpecialPhaseTest, AbbreviationPointJoinsTheAbsentWord) {
  Build({{"etc", "00"}, kPoint, {"and", "c0"}, kPoint});
  MergePunctuationRuns(engine_);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Text(1), "etc.");
  EXPECT_EQ(Text(2), "and");
}

// Two reasons to keep the point apart: after "etc" a capital follows, which may begin a sentence,
// and "cat" has a dictionary code, so it is no abbreviation.
TEST_F(SpecialPhaseTest, AbbreviationPointStaysBeforeACapitalOrAKnownWord) {
  Build({{"etc", "00"}, kPoint, {"And", "c0"}, kCat, kPoint, kThe, kPoint});
  MergePunctuationRuns(engine_);
  ASSERT_EQ(Count(), 7);
  EXPECT_EQ(Text(1), "etc");
  EXPECT_EQ(Text(4), "cat");
}

// The text holds 127 characters: the point is dropped, the point token goes.
TEST_F(SpecialPhaseTest, PointAfterAFullTranslationIsDropped) {
  const std::string full(127, 'x');
  Build({{"xx", "00", ' ', 'W', {full.c_str()}}, kPoint, {"and", "c0"}, kPoint});
  MergePunctuationRuns(engine_);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Text(1), full);
}

// Three points become one token, 5 tokens becoming 3. At the end of the window it has category
// '.', so no further closing point is added.
TEST_F(SpecialPhaseTest, ThreePointsAtTheEndEndTheSentence) {
  Build({kThe, kCat, kPoint, kPoint, kPoint});
  MergePunctuationRuns(engine_);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Text(3), "...");
  EXPECT_EQ(Category(3), '.');
}

// With a word after it the merged token has category '0' and does not end the sentence. Of 5
// tokens 2 go in the merge, and the closing point brings the count to 4.
TEST_F(SpecialPhaseTest, ThreePointsInsideTheWindowStayAnEllipsisWord) {
  Build({kThe, kPoint, kPoint, kPoint, kCat});
  MergePunctuationRuns(engine_);
  ASSERT_EQ(Count(), 4);  // the closing point after "cat"
  EXPECT_EQ(Text(2), "...");
  EXPECT_EQ(Category(2), '0');
  EXPECT_EQ(Text(3), "cat");
}

TEST_F(SpecialPhaseTest, ThreePointsWithTheSentenceEndMarkEndTheSentence) {
  Tok last = kPoint;
  // The mark '1' at position 3 sits on the last of the three points. It has to pass to the merged
  // token, which then keeps category '.' although "cat" follows.
  last.code = ".001";
  Build({kThe, kPoint, kPoint, last, kCat});
  MergePunctuationRuns(engine_);
  EXPECT_EQ(Text(2), "...");
  EXPECT_EQ(Category(2), '.');
  EXPECT_EQ(Token(2)->code[3], '1');
}

// The ellipsis is removed and the point stays, so the sentence has a single end mark.
TEST_F(SpecialPhaseTest, EllipsisBeforeAPointGoes) {
  Build({kThe, {"...", "0"}, kPoint});
  MergePunctuationRuns(engine_);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Text(2), ".");
}

// The first token is an ellipsis: there is no token before it to test.
TEST_F(SpecialPhaseTest, EllipsisAtTheStartReadsNoTokenBeforeIt) {
  Build({{"\xC1", "0"}, kCat});
  MergePunctuationRuns(engine_);
  EXPECT_EQ(Category(1), '0');
}

// Before a question mark the point does not extend the text as in "etc." but becomes a second item
// of the same homonym: "blorf" at item 0 and "." at item 1. The unchanged id shows that the word
// token stayed and the point token went.
TEST_F(SpecialPhaseTest, PointBetweenAnAbsentWordAndAQuestionMarkJoinsIt) {
  Build({kThe, {"blorf", "00"}, kPoint, {"?", "?", ' ', 'Z'}});
  const int32_t id = Token(2)->wordId;
  MergePunctuationRuns(engine_);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Token(2)->wordId, id);
  EXPECT_EQ(Text(2), "blorf");
  EXPECT_EQ(Token(2)->GetVariant(0, 1)->text, std::string("."));
  EXPECT_EQ(Text(3), "?");
}

// As the last token the point has no mark after it and stays.
TEST_F(SpecialPhaseTest, PointAfterAnAbsentWordAtTheEndStays) {
  Build({kThe, {"blorf", "00"}, kPoint});
  MergePunctuationRuns(engine_);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Text(2), "blorf");
  EXPECT_EQ(Text(3), ".");
}

struct CapitalCase {
  // Serves as the name of the generated test, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::vector<Tok> tokens;
  char expected;  // case letter of token 2
};

// Token 2 changes from 'L' to 'C' when it is a single letter and the next token is in capitals or
// is a point. With nothing after it, a word in small letters after it, or a second letter of its
// own, it keeps 'L'.
const CapitalCase kCapitals[] = {
    {"between_capitals", {{"THE", "t0", 'C'}, {"U", "00", 'L'}, {"ARMY", "n0", 'C'}}, 'C'},
    {"before_a_point", {{"THE", "t0", 'C'}, {"U", "00", 'L'}, {".", ".", ' ', 'Z'}}, 'C'},
    {"last_token", {{"THE", "t0", 'C'}, {"U", "00", 'L'}}, 'L'},
    {"before_a_lower_word", {{"THE", "t0", 'C'}, {"U", "00", 'L'}, {"army", "n0", ' '}}, 'L'},
    {"two_letters", {{"THE", "t0", 'C'}, {"US", "00", 'L'}, {"ARMY", "n0", 'C'}}, 'L'},
};

class CapitalTest : public SpecialPhaseTest, public ::testing::WithParamInterface<CapitalCase> {};

TEST_P(CapitalTest, MarkSingleCapitals) {
  Build(GetParam().tokens);
  MarkSingleCapitals(engine_);
  EXPECT_EQ(CaseOf(2), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CapitalTest, ::testing::ValuesIn(kCapitals),
                         [](const ::testing::TestParamInfo<CapitalCase>& info) { return info.param.name; });

// The first token has no neighbour on its left, so the capitals that follow are enough.
TEST_F(SpecialPhaseTest, FirstSingleCapitalBeforeCapitalsGetsC) {
  Build({{"U", "00", 'L'}, {"ARMY", "n0", 'C'}});
  MarkSingleCapitals(engine_);
  EXPECT_EQ(CaseOf(1), 'C');
}

TEST_F(SpecialPhaseTest, SentenceCapitalsFlag) {
  Build({{"THE", "t0", 'C'}, {"ARMY", "n0", 'C'}, kPoint});
  RunSpecialConstructions(engine_);
  EXPECT_EQ(engine_->sentenceCapitals, 1);
  // Build appends, so the second sentence needs an empty list. The engine stays the same, and
  // sentenceCapitals must go back from 1 to 0 on the next run: one word in small letters is
  // enough.
  delete engine_->wordList;
  engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
  Build({{"THE", "t0", 'C'}, {"army", "n0"}, kPoint});
  RunSpecialConstructions(engine_);
  EXPECT_EQ(engine_->sentenceCapitals, 0);
}

// Two kinds of word are reported: absent ones like "blorf", and ones with a dictionary code but an
// 'N' at position 27, like "Paris". A leading hyphen or apostrophe, a single letter, or class 'Z'
// keeps an absent word back.
TEST_F(SpecialPhaseTest, OnlyProperAbsentWordsReachTheHost) {
  Tok known{"Paris", "n0", ' '};
  Build({{"-ish", "00"}, {"'tis", "00"}, {"x", "00"}, {"blorf", "00"}, known, {"zork", "n0", 'L'},
         {"??", "00", ' ', 'Z'}});
  Token(5)->code[27] = 'N';
  // This token has the same 'N' as "Paris", but its case letter is 'L' and it is not reported.
  Token(6)->code[27] = 'N';
  for (int i = 1; i <= Count(); ++i) ReportUnknownWord(engine_, int16_t(i));
  EXPECT_EQ(sink_.sourceWords, (std::vector<std::string>{"blorf", "Paris"}));
  EXPECT_EQ(engine_->reportedToken, Token(5));
  // The indexes just outside the list, 0 and Count() + 1, must be ignored without reading a token.
  ReportUnknownWord(engine_, 0);
  ReportUnknownWord(engine_, int16_t(Count() + 1));
  EXPECT_EQ(sink_.sourceWords.size(), 2u);
}

// The first pass runs the name rules and then the token rules on each word before moving on.
// ClVerb answers 1 at token 2, so neither is logged there. The comparison rules run in a later
// pass over the whole sentence and still visit token 2.
TEST_F(SpecialPhaseTest, RulesRunInTheirPassesAndTheSkipHookStopsTheWordRules) {
  engine_->specialHooks.recogniseProperNames = ProperNames;
  engine_->specialHooks.applyClVerbRule = ClVerb;
  engine_->specialHooks.applyTokenRules = TokenRules;
  engine_->specialHooks.applyComparisonRules = Comparison;
  g_skipAt = 2;
  Build({kThe, kCat, kPoint});
  RunSpecialConstructions(engine_);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"names1", "tokens1", "names3", "tokens3", "comparison1",
                                               "comparison2", "comparison3"}));
  EXPECT_EQ(engine_->currentWord, 3);
  EXPECT_EQ(engine_->sentenceFirst, 1);
  // The end is one past the last token: 3 tokens give 4.
  EXPECT_EQ(engine_->sentenceEnd, 4);
  EXPECT_EQ(engine_->specialPhaseDone, 1);
}

// The gerund tests below depend on this dictionary answer, so it is checked by itself; a changed
// entry then shows up here first.
TEST_F(SpecialPhaseTest, BeingIsAGerundOfItsOwn) {
  DictEntryRecord entry;
  LookupRecord phrase;
  int16_t matchLength = 0, status = 0, dictNumber = -1, used = 0;
  int32_t resultIndex = 0;
  LookUpEntry(engine_, "being", &entry, &phrase, &matchLength, &status, &dictNumber, &used, kLookupPlain, 0,
              &resultIndex);
  ASSERT_EQ(status, 1);
  EXPECT_EQ(std::string(entry.code, 2), "g1");
}

// "being" answers with subclass '1': the word comes back whole.
TEST_F(SpecialPhaseTest, GerundPassKeepsTheGerund) {
  Tok gerund{"walking", "g0"};
  Build({kThe, gerund, kPoint});
  Token(2)->code[12] = 'g';
  const int32_t id = Token(2)->wordId;
  RunSpecialConstructions(engine_);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Text(2), "walking");
  EXPECT_STREQ(Token(2)->tokenText, "walking");
  EXPECT_EQ(Token(2)->wordId, id);
}

// Two tokens become one: the text comes from "on", the category 'g' from "going". The '6' that was
// the gerund's subclass at position 1 stands at position 2 of the result, and position 1103
// receives 'H'.
TEST_F(SpecialPhaseTest, GerundBeforeAnAdjectiveGerundJoinsIt) {
  Build({{"going", "g6"}, {"on", "e1"}, kPoint});
  RunSpecialConstructions(engine_);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Text(1), "on");
  EXPECT_EQ(Category(1), 'g');
  EXPECT_EQ(Token(1)->code[2], '6');
  EXPECT_EQ(Token(1)->code[1103], 'H');
}

}  // namespace
}  // namespace en_es
