// Predicate and clause tests over small sentences with a clause level set up.
#include "engine/spanish_english/core/predicate_tests.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/tests/valency_fixtures.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/valency_services.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

// The predicate governs prepositions of class 'd' only.
void FakeGetVerbPrepGovernmentAt(CEngine*, PackedGovernment* out, int16_t, char kind, int16_t, int16_t) {
  *out = PackedGovernment{};
  // The result is cleared first, so for a kind other than 'd' the caller sees code 0, which stands
  // for no government. The tests get this fake through the stage hook set below.
  out->govCode = kind == 'd' ? 'd' : 0;
}

namespace {

using namespace valency_fixtures;

R Verb(std::vector<Letter> letters = {}, int16_t form = 1, int16_t mark = 0) {
  return {'v', letters, {PN(4, 1, form, mark)}};
}

class Level : public ::testing::Test {
 protected:
  CEngine* e() { return words.engine(); }
  // Puts the slots in place and sets up clause level k over them, with start, end and predicate
  // given as slot numbers. The sub-clause state is reset as well, so a test that changed it can
  // call this again and start from one entry without a verb.
  void Sentence(std::initializer_list<std::initializer_list<CWord*>> slots, int16_t start, int16_t end,
                int16_t predicate, int16_t k = 0) {
    words.UseSentence(slots);
    e()->clauseStart[k] = start;
    e()->clauseEnd[k] = end;
    e()->predicate[k] = predicate;
    e()->sentenceClauseEnd = end;
    e()->subClauseLast = 0;
    e()->subClauseCur = 0;
    e()->subClauses[0].verb = -1;
  }
  word_fixtures::EngineWithWords words;
};

TEST_F(Level, reflexive_frame_wants_a_governed_prepositional_argument_inside_the_level) {
  auto build = [&](char clitic3, int16_t end) {
    Sentence({{MakeWord({{'m', {{3, clitic3}}}})}, {MakeWord({Verb()})}, {MakeWord({{'p', {{3, 'd'}}}})},
              {MakeWord({{'n'}})}, {MakeWord({{'.'}})}},
             0, end, 1);
    // The clitic's slot is the third argument, here 0, and -1 means there is none. The slots must
    // be set after the sentence they point into.
    InitCliticSlots(e(), 0, 0, -1, 'R');
  };
  // The level's end decides here: the governed preposition is in slot 2 and its noun in slot 3.
  // With end 4 the noun lies before the last word and is found; with end 3 it is the last word
  // itself.
  build('x', 4);
  EXPECT_EQ(TestReflexiveCliticFrame(e(), 0), 1);
  build('x', 3);  // the noun is the level's last word: never taken
  EXPECT_EQ(TestReflexiveCliticFrame(e(), 0), 0);
  build('m', 3);  // not a reflexive 'x' clitic: no prepositions needed
  EXPECT_EQ(TestReflexiveCliticFrame(e(), 0), 1);
  build('x', 4);
  InitCliticSlots(e(), 0, -1, -1, 0);
  EXPECT_EQ(TestReflexiveCliticFrame(e(), 0), 0);
}

TEST_F(Level, reflexive_frame_looks_before_the_predicate_up_to_the_word_before_it) {
  Sentence({{MakeWord({{'p', {{3, 'd'}}}})}, {MakeWord({{'m', {{3, 'x'}, {4, 'h'}}}})}, {MakeWord({Verb()})},
            {MakeWord({{'.'}})}},
           0, 3, 2);
  // Only a full stop follows the predicate, so the preposition in slot 0, before the clitic, has
  // to satisfy the frame.
  InitCliticSlots(e(), 0, 1, -1, 'R');
  EXPECT_EQ(TestReflexiveCliticFrame(e(), 0), 1);
}

TEST_F(Level, question_clause_by_level_and_sub_clause_entries) {
  Sentence({{MakeWord({Verb()})}, {MakeWord({{'n'}})}, {MakeWord({{'?'}})}}, 0, 1, 0, 1);
  EXPECT_EQ(IsQuestionClause(e(), 1), 1);
  // The '?' stands in slot 2, just past the clause end 1. On level 1 that is enough only with a
  // single sub-clause entry, so a last or a current index of 1 turns the answer to 0.
  e()->subClauseLast = 1;
  EXPECT_EQ(IsQuestionClause(e(), 1), 0) << "several sub-clause entries";
  e()->subClauseLast = 0;
  e()->subClauseCur = 1;
  EXPECT_EQ(IsQuestionClause(e(), 1), 0);

  Sentence({{MakeWord({Verb()})}, {MakeWord({{'n'}})}, {MakeWord({{'.'}})}}, 0, 1, 0);
  EXPECT_EQ(IsQuestionClause(e(), 0), 0);
  Sentence({{MakeWord({Verb()})}, {MakeWord({{'n'}})}, {MakeWord({{'?'}})}}, 0, 1, 0);
  // Level 0 is less strict than level 1: further entries may exist as long as the current one is
  // the first. Level 7 was not set up and gives 0.
  e()->subClauseLast = 2;
  EXPECT_EQ(IsQuestionClause(e(), 0), 1) << "level 0, first entry";
  EXPECT_EQ(IsQuestionClause(e(), 7), 0);
}

// The result is the slot of the question word or -1. The word may open the clause, follow a
// preposition, or come after noun and comma with or without a preposition between, which gives
// slots 0, 1, 2 and 3 below.
TEST_F(Level, leading_question_word_directly_after_a_preposition_or_after_noun_comma) {
  auto wh = [] { return MakeWord({{'m', {{5, 't'}}}}); };
  Sentence({{wh()}, {MakeWord({Verb()})}, {MakeWord({{'?'}})}}, 0, 1, 1);
  EXPECT_EQ(FindLeadingQuestionWord(e(), 0), 0);
  Sentence({{wh()}, {MakeWord({Verb()})}, {MakeWord({{'!'}})}}, 0, 1, 1);
  EXPECT_EQ(FindLeadingQuestionWord(e(), 0), -1) << "exclamation";
  Sentence({{MakeWord({{'p', {{3, 'a'}}}})}, {wh()}, {MakeWord({Verb()})}, {MakeWord({{'?'}})}}, 0, 2, 2);
  EXPECT_EQ(FindLeadingQuestionWord(e(), 0), 1);
  Sentence({{MakeWord({{'n'}})}, {MakeWord({{','}})}, {MakeWord({{'j', {{5, 'f'}}}})}, {MakeWord({Verb()})},
            {MakeWord({{'?'}})}},
           0, 3, 3);
  EXPECT_EQ(FindLeadingQuestionWord(e(), 0), 2);
  e()->subClauseCur = 1;
  EXPECT_EQ(FindLeadingQuestionWord(e(), 0), -1);
  Sentence({{MakeWord({{'n'}})}, {MakeWord({{','}})}, {MakeWord({{'p', {{3, 'a'}}}})}, {wh()},
            {MakeWord({{'?'}})}},
           0, 3, 3);
  EXPECT_EQ(FindLeadingQuestionWord(e(), 0), 3);
  Sentence({{MakeWord({{'n'}})}, {MakeWord({Verb()})}, {MakeWord({{'?'}})}}, 0, 1, 1);
  EXPECT_EQ(FindLeadingQuestionWord(e(), 0), -1);
}

TEST_F(Level, predicate_governs_by_prepositional_frames_up_to_letter_0) {
  CHomonym* verb = MakeReading(Verb());
  CPrepositionalFrames frames(verb->clauseGovernments);
  frames.Create();
  frames[0].prepLetter = 'c';
  frames[2].prepLetter = 'd';  // after the empty entry: not read
  ASSERT_TRUE(frames.Commit());
  CWord* predicate = new CWord();
  predicate->homonyms.Append(verb);
  // Each call puts a copy of the predicate into a new sentence, so the original with its frames
  // can serve several calls and is deleted at the end. The preposition stands right before the
  // noun asked about in slot 2.
  auto test = [&](char cls) {
    Sentence({{new CWord(*predicate)}, {MakeWord({{'p', {{3, cls}}}})}, {MakeWord({{'n'}})}}, 0, 2, 0);
    return PredicateGovernsWithPrep(e(), 0, 2);
  };
  EXPECT_EQ(test('c'), 1);
  // The fake hook would accept 'd', so the 0 shows that the verb's own frames decide, and that
  // reading them stops at the empty entry 1.
  EXPECT_EQ(test('d'), 0);
  e()->predicate[0] = -1;
  EXPECT_EQ(PredicateGovernsWithPrep(e(), 0, 2), 0);
  delete predicate;
}

// The letter 'K' at position 3 counts only in a reading of class 'm'; a noun with the same letter
// does not.
TEST_F(Level, clause_start_pronoun_K) {
  Sentence({{MakeWord({{'m', {{3, 'K'}}}})}, {MakeWord({Verb()})}}, 0, 1, 1);
  EXPECT_EQ(ClauseStartHasPronounK(e(), 0), 1);
  Sentence({{MakeWord({{'n', {{3, 'K'}}}})}, {MakeWord({Verb()})}}, 0, 1, 1);
  EXPECT_EQ(ClauseStartHasPronounK(e(), 0), 0);
}

// One fitting letter at one of the three positions is enough, but the reading must be a verb: the
// noun with 't' at 130 gives 0. The test needs no engine and passes null.
TEST(WordIsVerbOfTypeTd1, letters_of_positions_130_44_429) {
  struct Case {
    R reading;
    int16_t expected;
  };
  const Case cases[] = {{Verb({{130, 't'}}), 1}, {Verb({{130, 'd'}}), 1}, {Verb({{130, '1'}}), 1},
                        {Verb({{44, 'd'}}), 1},  {Verb({{429, 'X'}}), 1}, {Verb({{130, 'x'}}), 0},
                        {{'n', {{130, 't'}}}, 0}};
  for (const Case& c : cases) {
    CWord* w = MakeWord({c.reading});
    EXPECT_EQ(WordIsVerbOfTypeTd1(nullptr, w), c.expected);
    delete w;
  }
}

// Slot alternatives: the first verb, and what follows it.
struct FormCase {
  const char* name;
  std::vector<R> alternatives;
  int16_t mark;
  int16_t compound;  // HasVerbForm8Or4Or64OrCompoundAt
  int16_t plain;     // HasPlainVerbForm2Or32At
  int16_t form1;     // HasVerbForm1Or16At
};

TEST(VerbGroupForms, compound_of_a_type_1_verb_and_plain_forms) {
  const R participle{'v', {}, {PN(0, 1, 2048)}};
  // Forms are bits. A verb with '1' at position 130 and form 2 counts as compound only when the
  // participle, bit 2048, follows; alone it is plain, and a verb without the '1' stays plain even
  // with the participle. Form 0 answers yes to all three questions.
  const FormCase cases[] = {
      {"type1_form2_then_participle", {Verb({{130, '1'}}, 2), participle}, 0, 1, 0, 0},
      {"type1_form2_alone", {Verb({{130, '1'}}, 2)}, 0, 0, 1, 0},
      {"plain_form2_then_participle", {Verb({}, 2), participle}, 0, 0, 1, 0},
      {"form_8", {Verb({}, 8)}, 0, 1, 0, 0},
      {"form_16", {Verb({}, 16)}, 0, 0, 0, 1},
      {"form_0_fits_every_form", {Verb({}, 0)}, 0, 1, 1, 1},
      {"mark_must_fit", {Verb({}, 32, 2)}, 1, 0, 0, 0},
      {"mark_fits", {Verb({}, 32, 2)}, 2, 0, 1, 0},
      {"no_verb", {{'n'}}, 0, 0, 0, 0},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    word_fixtures::EngineWithWords words;
    CEngine* e = words.engine();
    CWordSlot* slot = nullptr;
    // The slot opens with a noun, so the first verb is not alternative 0 and has to be searched
    // for. Appending keeps the participle after its verb.
    words.UseSentence({{MakeWord({{'n'}})}});
    slot = words.Slot(0);
    for (const R& r : c.alternatives) slot->InsertAt(slot->Count(), MakeWord({r}));
    EXPECT_EQ(HasVerbForm8Or4Or64OrCompoundAt(e, 0, c.mark), c.compound);
    EXPECT_EQ(HasPlainVerbForm2Or32At(e, 0, c.mark), c.plain);
    EXPECT_EQ(HasVerbForm1Or16At(e, 0, c.mark), c.form1);
    // The sentence has one slot, so position 5 is out of range and gives 0.
    EXPECT_EQ(HasVerbForm1Or16At(e, 5, c.mark), 0);
  }
}

TEST(VerbWordForms, group_A_and_group_B_with_a_mark) {
  CWord* w = MakeWord({Verb({}, 16, 2)});
  // A mark of 0 in the question accepts the reading's mark 2; a mark other than 0 has to fit it,
  // so 2 passes and 1 fails.
  EXPECT_EQ(HasVerbFormWithMark(nullptr, w, 0), 1);
  EXPECT_EQ(HasVerbFormWithMark(nullptr, w, 2), 1);
  EXPECT_EQ(HasVerbFormWithMark(nullptr, w, 1), 0);
  EXPECT_EQ(HasVerbFormInGroup(nullptr, w, 0), 0);
  delete w;
  w = MakeWord({Verb({}, 4)});
  EXPECT_EQ(HasVerbFormInGroup(nullptr, w, 1), 1);
  EXPECT_EQ(HasVerbFormWithMark(nullptr, w, 0), 0);
  delete w;
}

}  // namespace

namespace {

// The fakes reach their callers through the stage hooks, set before the first
// test runs (after the hooks of the real rules are installed).
class FakeRuleHooks : public ::testing::Environment {
 public:
  void SetUp() override {
    g_stageHooks.getVerbPrepGovernmentAt = FakeGetVerbPrepGovernmentAt;
  }
};
// The variable exists so that registration runs during static initialization, before the tests
// start. GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const g_fakeRuleHooks =
    ::testing::AddGlobalTestEnvironment(new FakeRuleHooks);

}  // namespace

}  // namespace es_en
