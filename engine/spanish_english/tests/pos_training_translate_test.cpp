// The part-of-speech passes through the whole lexical phase over the
// direction's dictionary (BUILD/data/SE): with training off, running one
// text twice gives the same sentence and leaves the shared rule weights
// byte for byte as they were loaded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class PosTrainingTranslateTest : public CDictionaryEngineTest {
 protected:
  // The lexical phase over `text` (engine text); every reading of every
  // sentence position with its translations.
  std::string Run(const std::string& text) {
    RunLexical(text);
    CEngine* e = engine_;
    std::string out;
    for (int16_t i = 0; e->sentence != nullptr && i < e->sentence->Count(); ++i) {
      const CWord* w = GetWordAt(e, i);
      out += " |";
      for (int r = 0; w != nullptr && r < w->homonyms.Count(); ++r) {
        const CHomonym* h = w->homonyms.GetAt(r);
        out += std::string(" ") + h->partOfSpeech + ":";
        for (int t = 0; t < h->Count(); ++t) out += std::string(t > 0 ? "," : "") + h->GetAt(t)->text;
      }
    }
    return out;
  }
};

TEST_F(PosTrainingTranslateTest, TrainingOffGivesTheSameSentenceAndKeepsTheWeights) {
  uint8_t loaded[kWeightRows][kWeightColumns];
  std::memcpy(loaded, g_homonymFactors, sizeof loaded);
  const char* texts[] = {"el libro de la casa", "lo que quiero", "la casa que vimos", "no lo s\x82", "un gato negro"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string first = Run(text);
    EXPECT_EQ(Run(text), first);
  }
  EXPECT_EQ(std::memcmp(loaded, g_homonymFactors, sizeof loaded), 0);
}

#endif

}  // namespace

}  // namespace es_en
