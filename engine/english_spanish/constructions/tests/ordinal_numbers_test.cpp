// Ordinals written in digits as the lexical stage hands them over.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/constructions/ordinal_numbers.h"

namespace en_es {
namespace {

// Runs digit-and-ending texts through ParseOrdinalNumber and checks both its answer and what it
// leaves in entry record 0. An accepted ordinal answers 1 and keeps its digits, with any comma, as
// the translation, while the ending and a hyphen before it go: "1-st" gives "1#". A rejected text,
// such as bare digits or a capital "TH", answers 0 and its record is not looked at.
TEST(OrdinalNumbers, DigitsWithAnOrdinalEnding) {
  EnginePtr engine = MakeTestEngine();
  const int16_t a = AdjectiveParadigmBase();
  const struct {
    const char* text;
    int16_t result;
    const char* translation;
    int16_t paradigm;  // 0: left as the reset gives it
  } cases[] = {
      {"1st", 1, "1#", int16_t(a + 18)}, {"3rd", 1, "3#", int16_t(a + 18)}, {"2nd", 1, "2#", int16_t(a + 1)},
      {"20th", 1, "20#", int16_t(a + 1)}, {"1-st", 1, "1#", int16_t(a + 18)}, {"21st", 1, "21#", 0},
      {"1,000th", 1, "1,000#", 0},     {"1sts", 0, nullptr, 0},             {"th", 0, nullptr, 0},
      {"12", 0, nullptr, 0},           {"4TH", 0, nullptr, 0},
  };
  for (const auto& c : cases) {
    ResetCurrentToken(engine.get(), "x");
    // Read between the reset and the parse, because the parse may overwrite this same field;
    // "21st" is expected to leave it unchanged.
    const int16_t resetParadigm = engine->entryRecords[0].paradigms[0];
    EXPECT_EQ(ParseOrdinalNumber(engine.get(), c.text), c.result) << c.text;
    if (c.result == 0) continue;
    const DictEntryRecord& record = engine->entryRecords[0];
    EXPECT_EQ(std::string(record.code, 9), "a00000q0a") << c.text;
    EXPECT_STREQ(record.translation, c.translation) << c.text;
    EXPECT_EQ(record.paradigms[0], c.paradigm != 0 ? c.paradigm : resetParadigm) << c.text;
    if (c.paradigm != 0) {
      EXPECT_EQ(record.forms[0], 1) << c.text;
    }
  }
}

}  // namespace
}  // namespace en_es
