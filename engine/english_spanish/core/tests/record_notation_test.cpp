// The word-record notation of the test builders.
#include "engine/english_spanish/core/tests/record_notation.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// The expected values come from tracing the first word by hand. Its code item covers positions 1
// to 5, with '_' as a blank, so position 6 still shows the '0' of the blank code.
TEST(RecordNotation, CodeMarksSourceAndTranslations) {
  EnginePtr engine = MakeTestEngine();
  ASSERT_NE(engine, nullptr);
  SentenceBuilder(engine.get(), {"v3e_p 1327=b 1210=0xA1 28=\\ 40=_ src:sat | sentar/901/20 & se ; \xF8\tsentado/430/1",
                                 "n00ec"});
  const WordRecord& w = engine->words[1];
  EXPECT_EQ(CodeSpan(engine.get(), 1, 1, 6), "v3e p0");
  EXPECT_EQ(CodeSpan(engine.get(), 1, 26, 27), "0 ");
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1327), 'b');
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1210), '\xA1');
  EXPECT_EQ(CodeLetter(engine.get(), 1, 28), '\\');
  EXPECT_EQ(std::string(w.sourceWord), "sat");
  EXPECT_EQ(TranslationOf(engine.get(), 1), "sentar&se#\xF8\tsentado#");
  EXPECT_EQ(w.paradigms[0], 901);
  EXPECT_EQ(w.forms[0], 20);
  EXPECT_EQ(w.paradigms[1], 32000);
  EXPECT_EQ(w.paradigms[2], 430);
  // Parts are counted on through the whole word, so "sentado" is element 2, while its third value
  // is the number of its alternative, 2.
  EXPECT_EQ(w.thirdValues[2], 2);
  EXPECT_EQ(w.paradigms[3], 0);
  EXPECT_EQ(TranslationOf(engine.get(), 2), "#");
  EXPECT_EQ(engine->wordCount, 2);
  EXPECT_EQ(TranslationOf(engine.get(), 0), "#");
  // Position 1600 lies past 1536, and "xy" is two letters where one is allowed; both throw.
  EXPECT_THROW(SetWordFromNotation(engine.get(), 3, "n0 1600=x"), std::invalid_argument);
  EXPECT_THROW(SetWordFromNotation(engine.get(), 3, "n0 5=xy"), std::invalid_argument);
}

}  // namespace
}  // namespace en_es
