// The frame check of multi-word expressions over hand-built words: the kind
// rules of both stages and the gap letters, as tables of cases.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/tests/coded_reading.h"

namespace es_en {

namespace {

using lexical_test::InitCodedReading;

// One word: its class letter and code letters; "a:a" is a personal
// preposition (letter 3 'a'), "n:p" a noun of semantic class p.
CWord* MakeWord(const std::string& shape) {
  auto* w = new CWord;
  auto* h = new CHomonym;
  const char cls = shape[0];
  InitCodedReading(h, cls, {});
  if (shape.size() > 2 && cls == 'p') h->grammarCode[3] = shape[2];
  if (shape.size() > 2 && cls == 'n') h->grammarCode[8] = shape[2];
  w->homonyms.Append(h);
  std::strcpy(w->text, shape.c_str());
  return w;
}

// The expression word: kind, sub-kind, gap rules 352 and 356.
CWord* MakeExpression(const char* letters) {
  CWord* w = MakeWord("v");
  CHomonym* h = w->homonyms.GetAt(0);
  h->grammarCode[kPhraseKindPos] = letters[0];
  h->grammarCode[kPhraseSubKindPos] = letters[1];
  h->grammarCode[kPhraseGapRulePos] = letters[2];
  h->grammarCode[kPhraseSecondGapRulePos] = letters[3];
  return w;
}

class FrameCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { e_ = CreateEngine(nullptr); }
  void TearDown() override {
    delete e_->wordList;
    delete e_->sentence;
    e_->wordList = nullptr;
    e_->sentence = nullptr;
    DestroyEngine(e_);
  }

  // Word list: the words, then the expression word; window marks by slot
  // (slot 0 is the start word). Answers the check and gap1.
  std::pair<int, int> InWordList(const std::vector<std::string>& words, const char* letters, const char* marks) {
    e_->wordList = new CWordList(nullptr, nullptr);
    for (const std::string& s : words) e_->wordList->Append(MakeWord(s));
    e_->wordList->Append(MakeExpression(letters));
    SetMarks(marks);
    int16_t gap1 = -1, gap2 = -1;
    const int16_t P = static_cast<int16_t>(e_->wordList->Count());
    const int r = CheckPhraseFrame(e_, P, static_cast<int16_t>(std::strlen(marks)), 1, -1, &gap1, &gap2);
    return {r, gap1};
  }

  // Sentence: one alternative per position, then the expression; answers
  // the check, gap1 and gap2.
  std::vector<int> InSentence(const std::vector<std::string>& words, const char* letters, const char* marks) {
    BuildSentence(words);
    e_->sentence->Append(new CWordSlot(*std::unique_ptr<CWord>(MakeExpression(letters)), 0));
    SetMarks(marks);
    int16_t gap1 = -1, gap2 = -1;
    const int16_t P = static_cast<int16_t>(e_->sentence->Count() - 1);
    const int r = CheckPhraseFrame(e_, P, static_cast<int16_t>(std::strlen(marks)), 0, 0, &gap1, &gap2);
    return {r, gap1, gap2};
  }

  void BuildSentence(const std::vector<std::string>& words) {
    e_->sentence = new CSentence(nullptr);
    for (const std::string& s : words) e_->sentence->Append(new CWordSlot(*std::unique_ptr<CWord>(MakeWord(s)), 0));
    e_->sentenceClauseEnd = static_cast<int16_t>(words.size() - 1);
  }

  void SetMarks(const char* marks) {
    for (int i = 0; marks[i] != '\0'; ++i) e_->phraseWords[i].mark = marks[i] == 'm' ? 1 : 0;
  }

  CEngine* e_ = nullptr;
};

TEST_F(FrameCheckTest, LexicalStageTakesKindFourEndingInAnAdjective) {
  struct Case {
    std::vector<std::string> words;
    const char* letters;  // kind, sub-kind, rule 352, rule 356
    const char* marks;    // per slot: 'm' member, '.' gap word ('h' the head)
    int accepted;
    int gap1;
  } const cases[] = {
      {{"v", "a"}, "4410", "hm", 1, 2},
      {{"v", "n"}, "4410", "hm", 0, -1},             // the last member is a noun
      {{"v", "a"}, "5410", "hm", 0, -1},             // only kind '4' in the lexical stage
      {{"v", "d", "a"}, "4410", "h.m", 1, 3},        // an adverb in the gap under rule '1'
      {{"v", "d", "a"}, "4420", "h.m", 0, -1},       // not under rule '2'
      {{"v", "d", "a"}, "4420", "hmm", 1, 3},        // a member adverb before the last member
      {{"v", "a", "a"}, "4410", "hmm", 0, -1},       // a member adjective that is not the last
      // Accepted without a member: the insertion refuses it (nothing to merge
      // into while the word list exists).
      {{"v", "d"}, "4410", "h.", 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letters) + " " + c.marks);
    EXPECT_EQ(InWordList(c.words, c.letters, c.marks), std::make_pair(c.accepted, c.gap1));
    delete e_->wordList;
    e_->wordList = nullptr;
  }
}

TEST_F(FrameCheckTest, SentenceStageKindRules) {
  struct Case {
    std::vector<std::string> words;
    const char* letters;
    const char* marks;
    std::vector<int> result;  // accepted, gap1, gap2
  } const cases[] = {
      // Kind '4' with the adjective right after the verb: no gap test (rule '5'
      // would refuse an adjective).
      {{"v", "a"}, "4450", "hm", {1, 1, -1}},
      {{"v", "a"}, "6450", "hm", {0, 1, -1}},                // kind '6' always refused
      {{"n", "p", "n"}, "7100", "hmm", {1, 1, 2}},           // noun, preposition, noun
      {{"v", "p", "n"}, "7100", "hmm", {0, 1, 2}},           // kind '7' needs a noun start
      {{"n", "p", "a"}, "7100", "hmm", {0, 1, 2}},           // and a noun member
      {{"v", "d", "n"}, "2120", "h.m", {1, 2, -1}},          // kind '2': an adverb in the gap
      {{"v", "c", "n"}, "2120", "h.m", {0, 2, -1}},          // a conjunction is not allowed
      {{"v", "p", "n"}, "5190", "hmm", {1, 1, 2}},           // kind '5', any words under rule '9'
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letters) + " " + c.marks);
    EXPECT_EQ(InSentence(c.words, c.letters, c.marks), c.result);
    delete e_->sentence;
    e_->sentence = nullptr;
  }
}

TEST_F(FrameCheckTest, GapLetters) {
  struct Case {
    std::vector<std::string> words;  // x is position 0, y the last
    char rule;
    int allowed;
  } const cases[] = {
      {{"v", "n"}, '2', 1},
      {{"v", "d", "n"}, '2', 1},
      {{"v", "d", "n", "n"}, '2', 1},          // an adverb together with the object
      {{"v", "p:a", "n:p", "n"}, '2', 1},      // personal "a" before a person
      {{"v", "p:a", "n:l", "n"}, '2', 0},      // not before a thing
      {{"v", "p:d", "n:p", "n"}, '2', 0},      // nor another preposition
      {{"v", "d", "p:a", "n:a", "n"}, '2', 1},
      {{"v", "c", "n"}, '2', 0},
      {{"v", "c", "c", "c", "n"}, '7', 1},     // a letter outside '1' to '5' accepts any words
      {{"v", "d", "n"}, '1', 1},
      {{"v", "n", "n"}, '1', 0},
      {{"v", "d", "n"}, '4', 0},               // rule '4': only adjacent
      {{"v", "n"}, '5', 1},
      {{"v", "a"}, '5', 0},                    // rule '5': a noun (sub-kind is not '1')
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words) + " " + c.rule);
    BuildSentence(c.words);
    const char letters[] = {'2', '2', c.rule, '0', '\0'};
    e_->sentence->Append(new CWordSlot(*std::unique_ptr<CWord>(MakeExpression(letters)), 0));
    const auto P = static_cast<int16_t>(e_->sentence->Count() - 1);
    const auto y = static_cast<int16_t>(c.words.size() - 1);
    EXPECT_EQ(CheckPhraseGapWords(e_, 0, y, P, kPhraseGapRulePos), c.allowed);
    delete e_->sentence;
    e_->sentence = nullptr;
  }
}

}  // namespace

}  // namespace es_en
