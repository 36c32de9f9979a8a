// Numerals, quantities, clock times, ages, colour shades and interrogatives
// through the lexical phase over the direction's dictionary (BUILD/data/SE):
// a sentence is tokenised and RunLexicalPhase builds its sentence; each
// position shows the translations of its word's first reading.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"
#include "testing/lexicon.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class NumeralsTranslateTest : public CDictionaryEngineTest {
 protected:
  // The lexical phase over `text` (engine text); the translations of
  // reading 0 of each word, joined by " | " (a noun group shares a position).
  std::string Run(const std::string& text) {
    RunLexical(text);
    return SentenceText(" | ");
  }
};

struct Case {
  const char* source;
  const char* expected;  // a run of whole positions of the result
};

// The acceptance cases: each construction ends as the words shown (the
// English forms of coded translations are built later, so "blu" is still a
// stem here; numerals written as words come out as words, numbers in digits
// as digits).
constexpr Case kCases[] = {
    {"a las 14", "to | 2 p.m."},
    {"a las 20", "to | 8 p.m."},
    {"a las 12", "to | 12 p.m."},  // noon
    {"a las 24", "to | 12 a.m."},  // midnight
    {"a las 10:30", "to | 10:30"},
    {"son las dos y diez", "it is ten after two"},
    {"son las tres menos cuarto", "it is a quarter of three"},
    {"es la una", "it is one o'clock"},
    {"dos kilos y medio", "two | kilo | and a half"},
    {"cinco veces m\xA0s", "five times as | more"},
    {"dos veces", "twice"},
    {"de 5 a 10", "from 5 to 10"},
    {"1990 y 2000", "1990 | and | 2000"},
    {"dos o tres", "two or three"},
    {"azul claro", "light blu"},
    {"\xA8 Como est\xA0s ?", "how"},
    {"el 1\xA7 piso", "the | 1st"},
    {"la 2\xA6 casa", "the | 2nd"},
    {"voy adonde vives", "to | where"},
    {"al cine", "to | @ | cinema"},
    {"los mayores de 18 a\xA4os", "the | person older | of | 18"},
    {"un hombre mayor de 30 a\xA4os", "older | of | 30"},
};

TEST_F(NumeralsTranslateTest, ConstructionsBecomeTheirEnglishWords) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  for (const Case& c : kCases) {
    const std::string result = Run(c.source);
    EXPECT_TRUE(HasPositionRun(result, c.expected)) << c.source << " gave " << result;
  }
}

#endif

}  // namespace

}  // namespace es_en
