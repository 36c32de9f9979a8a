// "enough" after the word it quantifies, and the object form of a trailing
// pronoun.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/enough_every.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace word_fixtures;

namespace {

class EnoughEveryTest : public ::testing::Test {
 protected:
  void SetUp() override { UseTestParadigmRanges(); }
  CEngine* e() { return env_.engine(); }
  static CWord* Enough() {
    return Word({CodedReading('s', {{8, 'b'}}, "", {{"enough", kFixedTextCode, 0}})}, "bastante");
  }
  // A pronoun with one reading and one adjective-range translation.
  static CWord* Pronoun(int16_t code = 250) { return Word({CodedReading('m', {}, "", {{"them", code, 1}})}, "ellos"); }
  std::string Order() {
    std::string out;
    for (int i = 0; i < env_.Slot(0)->Count(); ++i) out += std::string(i ? " " : "") + env_.Slot(0)->GetAt(i)->text;
    return out;
  }
  EngineWithWords env_;
};

TEST_F(EnoughEveryTest, enough_moves_after_a_plain_pronoun_only) {
  const struct { bool preposition; int16_t code; const char* order; } cases[] = {
      {false, 250, "ellos bastante"},
      {true, 250, "de ellos bastante"},
      {false, 150, "bastante ellos"},  // a noun-range translation: "enough" stays in front
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    if (c.preposition)
      env_.UseSentence({{Word({CodedReading('p', {}, "", {{"of", kFixedTextCode, 0}})}, "de"), Enough(), Pronoun(c.code)}});
    else
      env_.UseSentence({{Enough(), Pronoun(c.code)}});
    env_.Slot(0)->current = static_cast<int16_t>(env_.Slot(0)->Count() - 1);
    TranslateEnoughEvery(e(), 0);
    EXPECT_EQ(Order(), c.order);
    EXPECT_STREQ(env_.Slot(0)->GetAt(env_.Slot(0)->current)->text, "ellos");  // the head index follows its word
  }
}

TEST_F(EnoughEveryTest, trailing_pronoun_after_a_marked_head_takes_its_object_form) {
  for (char mark : {'U', '0'}) {
    CWord* head = Word({CodedReading('n', {{401, mark}}, "", {{"friend", 150, 1}})});
    CWord* pronoun = Word({CodedReading('m', {}, "", {{"h", 300, 1}})});
    env_.UseSentence({{head, pronoun}});
    TranslateEnoughEvery(e(), 0);
    EXPECT_EQ(pronoun->homonyms.GetAt(0)->GetAt(0)->form, mark == 'U' ? 2 : 1) << mark;  // the slot owns it
  }
}

}  // namespace

}  // namespace es_en
