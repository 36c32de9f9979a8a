// Government frames, verb frames, attachment codes and partitives as the
// readings of the direction's dictionary (BUILD/data/SE) carry them, in the
// word list and in the sentence.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/clause/group_alternative_government.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/adjective_attachment.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_objects.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/noun_group_bounds.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class GovernmentDictionaryTest : public CDictionaryEngineTest {
 protected:
  GovernmentFrame Government(int pos, char cls, int prep) {
    GovernmentFrame f{};
    GetGovernmentAt(engine_, &f, static_cast<int16_t>(pos), cls, static_cast<int16_t>(prep), 0);
    return f;
  }
};

TEST_F(GovernmentDictionaryTest, words_without_frame_letters_have_no_frames) {
  // "llover" takes no subject: no letter at position 5 either.
  Tokenize("llueve");
  CWord* w = GetWordAt(engine_, 1);
  ASSERT_GT(w->homonyms.Count(), 0);
  EXPECT_EQ(w->homonyms.GetAt(0)->governments[0].govCode, 0);
  EXPECT_EQ(w->homonyms.GetAt(0)->verbFrames, nullptr);
  EXPECT_EQ(HasVerbGovernmentAt(engine_, 1, '*', 2, -1), 0);
}

TEST_F(GovernmentDictionaryTest, a_verb_with_a_subject_has_the_subject_government) {
  Tokenize("come");
  EXPECT_EQ(HasVerbGovernmentAt(engine_, 1, '*', 2, -1), 1);
}

TEST_F(GovernmentDictionaryTest, governments_of_verbs_adjectives_and_nouns) {
  Tokenize("lo ve");
  EXPECT_EQ(HasObjectFrameAt(engine_, 2, 1, -1), 1) << "ver takes a direct object";
  Tokenize("lleno de agua");
  EXPECT_EQ(Government(1, 'a', 2).subCode, 't');
  Tokenize("la idea de");
  GovernmentFrame f{};
  GetNounPrepFrameAt(engine_, &f, 3, 2);
  EXPECT_EQ(f.govCode, 'd');
  EXPECT_EQ(f.subCode, 't');
  Tokenize("lejos");  // "lejos de" is a phrase of its own: ask by the letter
  GetGovernmentAt(engine_, &f, 1, 'd', 'd', 1);
  EXPECT_EQ(f.subCode, '\xA6') << "an adverb's frame: far from";
  Tokenize("espera");
  EXPECT_EQ(HasVerbGovernmentAt(engine_, 1, '*', 2, -1), 1) << "a clause complement";
}

// The 'd' frame of "pasar" asks for a numeral made a noun after "de": not
// checked, and so not given, in the word list; given in the sentence once
// the next word is such a noun.
TEST_F(GovernmentDictionaryTest, feature_of_the_governed_noun_in_the_sentence) {
  Tokenize("pasa de cien");
  EXPECT_EQ(Government(1, 'v', 2).govCode, 0);
  BuildSentenceSlots(engine_);
  EXPECT_EQ(Government(0, 'v', 1).govCode, 0) << "cien is no noun yet";
  MakeNounAt(engine_, 2);
  EXPECT_EQ(Government(0, 'v', 1).govCode, 'd');
}

TEST_F(GovernmentDictionaryTest, attachment_codes_and_partitives) {
  Tokenize("la \xA3nica otra casa es");
  EXPECT_EQ(FindModifiedNounRight(engine_, 2), 4) << "code 30 'z' passes the determiner";
  // "de madera" is a phrase of its own here ("wooden"): "piedra" does it.
  Tokenize("la casa de piedra blanca");
  EXPECT_EQ(FindAgreeingNounLeft(engine_, 5, 'a'), 2) << "casa, not piedra";
  Tokenize("uno de los libros");
  EXPECT_EQ(GetCodeOfClassAt(engine_, 1, 'h', 2), '0');
  EXPECT_EQ(GetCodeOfClassAt(engine_, 1, 'h', 3), '1');
  EXPECT_EQ(IsPartitiveQuantifierAt(engine_, 1), 1);
  Tokenize("muy grande");
  EXPECT_EQ(WordHasCodeIn(engine_, GetWordAt(engine_, 1), 'd', 4, "xyzwj"), 1);
}

// "posible" governs a subjunctive clause standing alone ("es posible que").
TEST_F(GovernmentDictionaryTest, adjective_governs_a_subjunctive_clause) {
  Tokenize("es posible que venga");
  BuildSentenceSlots(engine_);
  for (int k = 0; k < CLAUSE_LEVELS; ++k) {
    for (GroupSlot& s : engine_->subjects[k]) s.word = -1;
    for (GroupSlot& s : engine_->objects[k]) s.word = -1;
    engine_->predicate[k] = -1;
  }
  engine_->predicate[0] = 3;
  GovernmentRecord r{};
  FindClauseGovernment(engine_, &r, 0, 2);
  EXPECT_EQ(r.word, 2);
  EXPECT_EQ(r.predicatePos, 1);
  EXPECT_NE(r.tenseGroupB, 0);
  EXPECT_NE(r.standaloneUse, 0);
  engine_->predicate[0] = 0;  // "es": no subjunctive form
  FindClauseGovernment(engine_, &r, 0, 2);
  EXPECT_EQ(r.word, -1);
}

// "pedir" governs a subjunctive "que" clause that English makes "to" and the
// infinitive (present field bit 2): with the governing clause's subject slot
// filled (the dative "le" takes it) or with its object ("te"); the reading
// marked 0x06, which the clause rules keep at the governor, is "ask" without
// the "for" of the others ("Le ped\xA1 que viniera": I asked him to come).
TEST_F(GovernmentDictionaryTest, pedir_governs_a_que_clause_made_an_infinitive) {
  Tokenize("pide");
  CWord* w = GetWordAt(engine_, 1);
  ASSERT_GT(w->homonyms.Count(), 1);
  ClauseGovernmentEntry g{};
  // The object entry comes first (entries with the object flag lead).
  ASSERT_TRUE(ReadClauseGovernment(w->homonyms.GetAt(0), 0, &g));
  EXPECT_NE(GovernmentPresent(g) & 2, 0);
  EXPECT_EQ(GovernmentSubjectFlag(g), 0);
  EXPECT_NE(GovernmentObjectFlag(g), 0);
  EXPECT_NE(AcceptsFormB(g), 0);
  ASSERT_TRUE(ReadClauseGovernment(w->homonyms.GetAt(0), 1, &g));
  EXPECT_NE(GovernmentPresent(g) & 2, 0);
  EXPECT_NE(GovernmentSubjectFlag(g), 0);
  EXPECT_NE(AcceptsFormB(g), 0);
  EXPECT_EQ(AcceptsFormA(g), 0);
  EXPECT_EQ(GovernmentPrepLetter(g), 0);
  int clauseReadings = 0;
  for (int i = 0; i < w->homonyms.Count(); ++i) {
    CHomonym* h = w->homonyms.GetAt(i);
    const bool clause = std::strchr(h->shortCode, '\x06') != nullptr;
    clauseReadings += clause ? 1 : 0;
    ASSERT_GT(h->Count(), 0);
    EXPECT_EQ(std::string(h->GetAt(h->Count() - 1)->text), clause ? "ask" : "for") << "reading " << i;
  }
  EXPECT_EQ(clauseReadings, 1);
}

#endif

}  // namespace

}  // namespace es_en
