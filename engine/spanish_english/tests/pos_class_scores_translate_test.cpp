// The class scores through the whole lexical phase over the direction's
// dictionary (BUILD/data/SE) and its starting rule weights: context settles
// the noun-verb and noun-preposition ambiguities of everyday words. Training
// is off, so the weights stay as they were loaded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class PosClassScoresTranslateTest : public CDictionaryEngineTest {
 protected:
  // The lexical phase over `text` (engine text); the classes of the readings
  // left on the sentence position that holds `word`, "" when none does.
  std::string ClassesOf(const std::string& text, const char* word) {
    RunLexical(text);
    CEngine* e = engine_;
    for (int16_t i = 0; e->sentence != nullptr && i < e->sentence->Count(); ++i) {
      const CWord* w = GetWordAt(e, i);
      const char* wordText = GetWordTextAt(e, i);
      if (w == nullptr || wordText == nullptr || !StartsWithWord(wordText, word)) continue;
      return ReadingClasses(w);
    }
    return "";
  }
};

// Each text, one of its words, and the class every reading left on it has.
constexpr KeptClassCase kCases[] = {
    {"el vino tinto", "vino", 'n'},
    {"el vino es bueno", "vino", 'n'},
    {"Juan vino ayer", "vino", 'v'},
    {"sobre la mesa", "sobre", 'p'},
    {"el sobre est\xA0 en la mesa", "sobre", 'n'},
};

TEST_F(PosClassScoresTranslateTest, ContextSettlesTheClass) {
  ExpectKeptClasses(kCases, [this](const std::string& text, const char* word) { return ClassesOf(text, word); });
}

// The verb of a relative clause that ends right before the main verb keeps its
// verb reading through the lexical phase, so the clause stage can take it.
constexpr KeptClassCase kRelativeVerbs[] = {
    {"el hombre que vino es alto", "vino", 'v'},
    {"la casa en la que vivo es grande", "vivo", 'v'},
    {"la ciudad donde vivo es grande", "vivo", 'v'},
};

TEST_F(PosClassScoresTranslateTest, KeepsTheVerbOfARelativeClauseBeforeTheMainVerb) {
  for (const KeptClassCase& c : kRelativeVerbs) {
    SCOPED_TRACE(c.text);
    EXPECT_NE(ClassesOf(c.text, c.word).find(c.kept), std::string::npos);
  }
}

#endif

}  // namespace

}  // namespace es_en
