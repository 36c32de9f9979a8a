// "tanto ... como" pairs on sentences of the direction's real dictionary:
// the adverb stays out of the noun group after it, so the second coordination
// scan reads the pair as "both ... and".
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/spanish_english/tests/built_direction.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class BothAndTranslateTest : public CBuiltDirectionTest {};

TEST_F(BothAndTranslateTest, TantoComoPairsReadBothAnd) {
  struct Case {
    const char* source;
    const char* english;  // must appear in the translation, lower case
  };
  const Case cases[] = {
      {"Tanto el perro como el gato comen.", "both the dog and the cat eat"},
  };
  for (const Case& c : cases) {
    std::string english = Translate(c.source);
    for (char& ch : english) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_NE(english.find(c.english), std::string::npos) << c.source << " -> " << english;
  }
}

class BothAndLexicalTest : public CDictionaryEngineTest {};

// The words of one position, blank-joined.
std::string PositionWords(CEngine* e, int16_t p) {
  std::string out;
  CWordSlot* slot = GetSlotAt(e, p);
  for (int w = 0; slot != nullptr && w < slot->Count(); ++w)
    out += std::string(w > 0 ? " " : "") + slot->GetAt(w)->text;
  return out;
}

TEST_F(BothAndLexicalTest, DeterminerBeforeAnArticleStaysOutOfTheGroup) {
  RunLexical("tanto el perro como el gato");
  ASSERT_NE(engine_->sentence, nullptr);
  ASSERT_GE(engine_->sentence->Count(), 2);
  EXPECT_EQ(PositionWords(engine_, 0), "tanto");
  EXPECT_EQ(PositionWords(engine_, 1), "el perro");
  // A determiner that comes before articles still opens the group.
  RunLexical("todos los perros");
  ASSERT_NE(engine_->sentence, nullptr);
  EXPECT_EQ(PositionWords(engine_, 0), "todos los perros");
}

#endif

}  // namespace

}  // namespace es_en
