// Adjectives read as adverbs: the adverb form, readings without it, the answer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

using namespace word_fixtures;

namespace {

constexpr int16_t kAdj = 203;        // has the adverb form "-ly"
constexpr int16_t kAdjNoForm = 204;  // lacks it
constexpr int16_t kNoun = 150;       // a noun paradigm; its form 1 is asked as it stands
constexpr int16_t kFixed = kFixedTextCode;

// The global paradigm header and the engine's dictionary pointer are both replaced for each test,
// so TearDown has to put both back. Since dictionary_ is declared after env_, it is destroyed
// first; clearing the pointer beforehand keeps the engine from holding the address of a dead
// object.
class AdverbFromAdjective : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copy comes before the writes below, because g_flexHeader outlives the fixture and
    // changed values would reach later tests in the same process.
    std::memcpy(saved_, g_flexHeader, sizeof saved_);
    UseTestParadigmRanges();
    g_flexHeader[9] = g_flexHeader[10] = g_flexHeader[11] = 10;
    // A form's text is the ending joined to the stem: quick stays quick with form 1 and becomes
    // quickly with form 4. The text & stands for a form the paradigm lacks.
    dictionary_.texts[{kAdj, 1}] = "";
    dictionary_.texts[{kAdj, 4}] = "ly";
    dictionary_.texts[{kAdjNoForm, 1}] = "";
    dictionary_.texts[{kAdjNoForm, 4}] = "&";
    dictionary_.texts[{kNoun, 1}] = "&";
    e()->dictionary = &dictionary_;
  }
  void TearDown() override {
    e()->dictionary = nullptr;
    std::memcpy(g_flexHeader, saved_, sizeof saved_);
  }
  CEngine* e() { return env_.engine(); }

  EngineWithWords env_;
  FormTextDictionary dictionary_;
  int16_t saved_[kFlexHeaderValues] = {};
};

TEST_F(AdverbFromAdjective, KeepsTheReadingsWithTheAdverbForm) {
  struct Case {
    const char* name;
    std::vector<CHomonym*> readings;
    int answer;
    const char* after;
  };
  std::vector<Case> cases;
  cases.push_back({"noun reading without the form gives way",
                   {Reading('n', "", {{"speed", kNoun, 1}}), Reading('a', "", {{"quick", kAdj, 1}})},
                   1,
                   "a:quickly"});
  // Both readings use paradigm 203, which has the form, so only the \xFD mark can explain the loss
  // of fast.
  cases.push_back({"a reading marked unfit for adverbs is dropped first",
                   {Reading('a', "\xFD", {{"fast", kAdj, 1}}), Reading('a', "", {{"quick", kAdj, 1}})},
                   1,
                   "a:quickly"});
  cases.push_back({"a fixed-text reading has no form either",
                   {Reading('d', "", {{"apace", kFixed, 0}}), Reading('a', "", {{"quick", kAdj, 1}})},
                   1,
                   "a:quickly"});
  cases.push_back({"no paradigm has the form: nothing removed, answer 0",
                   {Reading('n', "", {{"speed", kNoun, 1}}), Reading('a', "", {{"fit", kAdjNoForm, 1}})},
                   0,
                   "n:speed | a:fit"});
  // Fixed texts are dropped only beside a reading that has the form, as in the third case. Alone
  // they stay and still give 1, so the answer does not tell whether the word changed.
  cases.push_back({"only fixed texts: answer 1, nothing removed",
                   {Reading('d', "", {{"apace", kFixed, 0}}), Reading('d', "", {{"fast", kFixed, 0}})},
                   1,
                   "d:apace | d:fast"});
  for (Case& c : cases) {
    // Each case puts a fresh word at position 1. Readings are appended in table order, which the
    // expected string follows.
    CWord* w = new CWord();
    std::strcpy(w->text, "r\xA0pido");
    for (CHomonym* h : c.readings) w->homonyms.Append(h);
    env_.UseWordList({w});
    EXPECT_EQ(MakeAdverbFromAdjective(e(), 1), c.answer) << c.name;
    EXPECT_EQ(Describe(*GetWordAt(e(), 1)), c.after) << c.name;
  }
}

}  // namespace

}  // namespace es_en
