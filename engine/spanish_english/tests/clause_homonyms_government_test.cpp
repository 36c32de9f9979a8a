// The government of a level's opener that the clause-stage settling of a
// pronoun-or-subordinator word reads, over the direction's dictionary.
#include <gtest/gtest.h>

#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class LevelGovernmentTest : public CDictionaryEngineTest {
 protected:
  // The text as sentence positions with no clause slot filled.
  void Sentence(const char* text) {
    Tokenize(text);
    BuildSentenceSlots(engine_);
    for (int k = 0; k < CLAUSE_LEVELS; ++k) {
      for (GroupSlot& s : engine_->subjects[k]) s.word = -1;
      for (GroupSlot& s : engine_->objects[k]) s.word = -1;
      engine_->candidateGroup[k].word = -1;
      engine_->predicate[k] = -1;
    }
  }
  PrepositionalFrame Government(int16_t k, int16_t pos) {
    PrepositionalFrame r{};
    FindLevelGovernment(engine_, &r, k, pos);
    return r;
  }
};

TEST_F(LevelGovernmentTest, names_the_opener_and_the_word_that_governs_its_clause) {
  // "posible" governs a subjunctive clause standing alone.
  Sentence("es posible que venga");
  engine_->predicate[0] = 3;
  PrepositionalFrame r = Government(0, 2);
  EXPECT_EQ(r.position, 2);
  EXPECT_EQ(r.predicatePosition, 1);
  // "es" is no verb form of that clause: nothing governs it.
  engine_->predicate[0] = 0;
  r = Government(0, 2);
  EXPECT_EQ(r.position, -1);
  EXPECT_EQ(r.predicatePosition, -1);
}

TEST_F(LevelGovernmentTest, a_relative_after_a_noun_has_no_governor) {
  Sentence("el perro que come pan");
  engine_->predicate[1] = 3;
  const PrepositionalFrame r = Government(1, 2);
  EXPECT_EQ(r.position, -1);
  EXPECT_EQ(r.predicatePosition, -1);
}

TEST_F(LevelGovernmentTest, an_invalid_opener_or_level_finds_nothing) {
  Sentence("es posible que venga");
  engine_->predicate[0] = 3;
  EXPECT_EQ(Government(0, 40).position, -1);
  EXPECT_EQ(Government(-1, 2).position, -1);
  FindLevelGovernment(engine_, nullptr, 0, 2);  // no record: nothing to fill
}

#endif

}  // namespace

}  // namespace es_en
