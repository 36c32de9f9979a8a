// Valency entries, clause-government entries and verbs of saying as the
// readings of the direction's dictionary (BUILD/data/SE) carry them, read by
// the valency-frame and clause-government searches in the word list.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/saying_clauses.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"
#include "engine/spanish_english/valency/clause_government.h"
#include "engine/spanish_english/valency/clause_government_results.h"
#include "engine/spanish_english/valency/valency_frames_match.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class ValencyDictionaryTest : public CDictionaryEngineTest {
 protected:
  // The first entry of some reading of the word at pos whose kind is kind.
  const ValencySlot* EntryOfKind(int16_t pos, char kind) {
    CWord* w = GetWordAt(engine_, pos);
    for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
      ValencySlot* frame = w->homonyms.GetAt(j)->valencyFrame;
      for (int i = 0; frame != nullptr && i < kValencyFrameEntries && ValencyKind(frame[i]) != 0; ++i)
        if (ValencyKind(frame[i]) == kind) return &frame[i];
    }
    return nullptr;
  }
  int16_t Governs(int16_t d, char cls) { return GetPrepGovernmentResult(engine_, d, cls, -1, -1); }
};

TEST_F(ValencyDictionaryTest, verbs_take_their_infinitives) {
  struct Case {
    const char* text;
    char kind;
    char englishCode;
    int32_t englishForm;
  };
  const Case cases[] = {
      {"empieza a comer", 'a', '\xE9', 512},
      {"termina de comer", 'd', '0', 1024},
      {"intenta comer", '*', '\xE9', 512},
      {"vuelve a comer", 'a', '0', -1},  // the argument, then "again"
  };
  for (const Case& c : cases) {
    Tokenize(c.text);
    const ValencySlot* entry = EntryOfKind(1, c.kind);
    ASSERT_NE(entry, nullptr) << c.text;
    ValencySlot copy = *entry;
    EXPECT_EQ(EnglishCode(copy), c.englishCode) << c.text;
    EXPECT_EQ(EnglishForm(copy), c.englishForm) << c.text;
    const int16_t argument = c.kind == '*' ? 2 : 3;
    EXPECT_EQ(CanMatchValencyFrame(engine_, 1, 'v', argument), 1) << c.text;
  }
  Tokenize("come a comer");
  EXPECT_EQ(CanMatchValencyFrame(engine_, 1, 'v', 3), 0) << "comer takes no infinitive";
}

// A gerund entry comes from the built-in "continue" senses of a verb of
// type 'S' ("seguir"): a bare gerund in, the -ing form out.
TEST_F(ValencyDictionaryTest, seguir_takes_a_gerund) {
  Tokenize("sigue comiendo");
  const ValencySlot* entry = EntryOfKind(1, '*');
  ASSERT_NE(entry, nullptr);
  ValencySlot copy = *entry;
  EXPECT_EQ(ArgumentForm(copy), 1024);
  EXPECT_EQ(EnglishForm(copy), 1024);
  EXPECT_EQ(CanMatchValencyFrame(engine_, 1, 'v', 2), 1);
  Tokenize("sigue comer");
  EXPECT_EQ(CanMatchValencyFrame(engine_, 1, 'v', 2), 0) << "the entry wants a gerund";
}

TEST_F(ValencyDictionaryTest, governors_choose_the_form_of_the_clause_after_que) {
  struct Case {
    const char* text;
    int16_t governor;
    char cls;
    bool governed;
  };
  const Case cases[] = {
      {"cree que viene", 1, 'v', true},    {"cree que tenga", 1, 'v', false}, {"duda que tenga", 1, 'v', true},
      {"duda que viene", 1, 'v', false},   {"dice que viene", 1, 'v', true},  {"come que viene", 1, 'v', false},
      {"la idea de que viene", 2, 'n', true}, {"el miedo de que tenga", 2, 'n', true},
  };
  for (const Case& c : cases) {
    Tokenize(c.text);
    EXPECT_EQ(Governs(c.governor, c.cls) != 0, c.governed) << c.text;
  }
}

TEST_F(ValencyDictionaryTest, verbs_of_saying) {
  Tokenize("dice pregunta come");
  EXPECT_TRUE(WordIsVerbOfSaying(engine_, GetWordAt(engine_, 1)));
  EXPECT_TRUE(WordIsVerbOfSaying(engine_, GetWordAt(engine_, 2)));
  EXPECT_FALSE(WordIsVerbOfSaying(engine_, GetWordAt(engine_, 3)));
}

#endif

}  // namespace

}  // namespace es_en
