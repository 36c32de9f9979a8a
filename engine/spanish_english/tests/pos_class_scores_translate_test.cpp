// The class scores through the whole lexical phase over the direction's
// dictionary (BUILD/data/SE) and its starting rule weights: context settles
// the noun-verb and noun-preposition ambiguities of everyday words. Training
// is off, so the weights stay as they were loaded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/word_access.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace {

#if defined(ZELVOLDB_MODULE)

class PosClassScoresTranslateTest : public CDictionaryEngineTest {
 protected:
  // The word is `word`, or a multi-word entry that starts with it ("vino tinto").
  static bool StartsWithWord(const char* text, const char* word) {
    const size_t n = std::strlen(word);
    return std::strncmp(text, word, n) == 0 && (text[n] == '\0' || text[n] == ' ');
  }

  // The lexical phase over `text` (engine text); the classes of the readings
  // left on the sentence position that holds `word`, "" when none does.
  std::string ClassesOf(const std::string& text, const char* word) {
    RunLexical(text);
    CEngine* e = engine_;
    for (int16_t i = 0; e->sentence != nullptr && i < e->sentence->Count(); ++i) {
      const CWord* w = GetWordAt(e, i);
      const char* wordText = GetWordTextAt(e, i);
      if (w == nullptr || wordText == nullptr || !StartsWithWord(wordText, word)) continue;
      std::string classes;
      for (int r = 0; r < w->homonyms.Count(); ++r) classes += w->homonyms.GetAt(r)->partOfSpeech;
      return classes;
    }
    return "";
  }

};

struct Case {
  const char* text;
  const char* word;
  char kept;  // the class every reading left on the word has
};

constexpr Case kCases[] = {
    {"el vino tinto", "vino", 'n'},
    {"el vino es bueno", "vino", 'n'},
    {"Juan vino ayer", "vino", 'v'},
    {"sobre la mesa", "sobre", 'p'},
    {"el sobre est\xA0 en la mesa", "sobre", 'n'},
};

TEST_F(PosClassScoresTranslateTest, ContextSettlesTheClass) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string classes = ClassesOf(c.text, c.word);
    ASSERT_FALSE(classes.empty());
    EXPECT_EQ(classes, std::string(classes.size(), c.kept));
  }
}

#endif

}  // namespace
