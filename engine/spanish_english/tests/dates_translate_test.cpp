// Dates, years, ages and elapsed times through the lexical phase over the
// direction's dictionary (BUILD/data/SE): each date ends as one position
// with its English wording (translations of its first reading).
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class DatesTranslateTest : public CDictionaryEngineTest {
 protected:
  // The sentence positions after the lexical phase, " | " between them; a
  // position shows the words of its group in text order.
  std::string Run(const std::string& text) {
    RunLexical(text);
    return SentenceText(" ");
  }
};

struct Case {
  const char* source;
  const char* expected;  // a run of whole positions of the result
};

constexpr Case kCases[] = {
    {"Lleg\xA2 hace dos a\xA4os .", "two year ago"},
    {"el 5 de mayo de 1999", "the May 5 , 1999"},
    {"en el a\xA4o 1990", "the year 1990"},
    {"el lunes 5 de mayo", "the Monday , the 5th of May"},
    {"cinco de mayo", "five of May"},
    {"naci\xA2 en 1990 .", "in | 1990"},
    {"a los veinte a\xA4os", "at the age of twenty"},
    {"a finales de a\xA4o", "at the end of | year"},
    {"hace dos a\xA4os que vivo aqu\xA1", "for two year"},
    {"1.000 de mayo", "1,000 | of"},
    {"hace s\xA2lo dos a\xA4os que vivo aqu\xA1", "it is only two year that"},
    {"en los ochenta", "in | the eighty"},
    {"los siglos XV y XVI", "the XVth and XVIth centur"},
    {"de 1990 a los 95", "of | 1990 | to | 95"},
    {"a finales de 1990", "at the end of | 1990"},
};

TEST_F(DatesTranslateTest, DatesBecomeOnePositionWithTheirEnglishWording) {
  for (const Case& c : kCases) {
    const std::string result = Run(c.source);
    EXPECT_TRUE(HasPositionRun(result, c.expected)) << c.source << " gave " << result;
  }
}

#endif

}  // namespace

}  // namespace es_en
