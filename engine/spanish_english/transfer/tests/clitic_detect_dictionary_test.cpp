// The clitic detectors on sentences of the direction's dictionary.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/core/tests/se_dictionary_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

// Runs the reflexive, direct-object and indirect-object clitic detectors on dictionary readings,
// so it is compiled only when ZELVOLDB_MODULE is defined. Clause puts a sentence through the
// lexical phase and sets up level 0 by hand; a detector then fills e()->clitics[0], and CliticOf
// reads the word back by role letter, with -1 for none.
class CliticDictionaryTest : public transfer_test::DictionaryTest {
 protected:
  // The lexical phase over text; level 0 from 0 to the predicate at p.
  void Clause(const char* text, int16_t p) {
    RunLexical(text);
    ASSERT_NE(e()->sentence, nullptr);
    ASSERT_GT(e()->sentence->Count(), p);
    // Tests call Clause twice on one engine, so the levels are reset before level 0 is filled in.
    for (int16_t k = 0; k < CLAUSE_LEVELS; ++k) ResetClauseFrame(e(), k, -1);
    e()->clauseStart[0] = 0;
    // The clause ends at the predicate itself, so "ahora" or "pan" after it lies outside level 0.
    e()->clauseEnd[0] = p;
    e()->predicate[0] = p;
    e()->candidateGroup[0].word = -1;
  }
  int16_t CliticOf(char role) {
    for (const CliticSlot& s : e()->clitics[0])
      if (s.role == role && s.word >= 0) return s.word;
    return -1;
  }
};

TEST_F(CliticDictionaryTest, se_lo_come_has_a_reflexive_and_leaves_lo_to_the_object_slots) {
  Clause("Se lo come ahora.", 2);
  EXPECT_TRUE(DetectReflexiveClitic(e(), 0, -1)) << SentenceText("+");
  EXPECT_EQ(CliticOf('R'), 0);
  EXPECT_EQ(DetectDirectObjectClitic(e(), 0, -1), 0);
  EXPECT_EQ(CliticOf('P'), -1) << "'lo' goes to the object slots, and 'se' before it is no passive clitic";
  Clause("Se vende pan.", 1);
  // The detector answers 1 for "found", not a position; the position, 0 for "Se", is in the slot.
  EXPECT_EQ(DetectDirectObjectClitic(e(), 0, -1), 1);
  EXPECT_EQ(CliticOf('P'), 0) << "the passive 'se'";
}

TEST_F(CliticDictionaryTest, le_before_a_ditransitive_verb_needs_its_dative_use) {
  Clause("Le da pan.", 1);
  EXPECT_EQ(DetectIndirectObjectClitic(e(), 0, -1), 0) << "dar carries no dative frame or code 14 'v'/'e'";
  Clause("Me lo come ahora.", 2);
  DetectReflexiveClitic(e(), 0, -1);
  EXPECT_EQ(CliticOf('R'), -1) << "'me' does not agree with the third-person verb, 'lo' is no reflexive";
}

#endif

}  // namespace

}  // namespace es_en
