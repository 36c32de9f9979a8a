// Clause lead tests on small clause frames, and the predicate classes.
#include "engine/spanish_english/core/verb_alternatives.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/tests/valency_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

using namespace valency_fixtures;
using word_fixtures::EngineWithWords;

// A one-reading verb with person 4 and number 1. The form is a bit value, and the letters set
// single positions of the grammar code.
CWord* Verb(int16_t form = 1, std::vector<Letter> letters = {}) {
  return MakeWord({{'v', letters, {PN(4, 1, form)}}}, "v");
}
CWord* Noun() { return MakeWord({{'n', {}, {PN(4, 1)}}}, "n"); }
// The class letter alone tells these marks apart; the text is "." whichever letter is given.
CWord* Mark(char c) { return MakeWord({{c}}, "."); }

// Slot 0 has a noun first and the verb second, so the search has to look beyond the first
// alternative. The verb in slot 2 differs in person (1 against 4) and number (2 against 1) but
// shares form 2, so the person test refuses it and the form test accepts it.
TEST(FindVerbAlternatives, person_needs_a_shared_form_form_needs_nothing_else) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Noun(), Verb(2)}, {Verb(2)}, {MakeWord({{'v', {}, {PN(1, 2, 2)}}})}});
  EXPECT_EQ(FindPersonCompatibleVerbAlternative(e, 0, 1), 1);
  EXPECT_EQ(FindPersonCompatibleVerbAlternative(e, 0, 2), 0);
  EXPECT_EQ(FindFormCompatibleVerbAlternative(e, 0, 2), 1);
  words.UseSentence({{Noun()}, {Verb(2)}});
  EXPECT_EQ(FindFormCompatibleVerbAlternative(e, 0, 1), 0) << "no verb alternative";
}

// The clause starts at the adverb in slot 2 and its predicate is in slot 3. CheckClauseLeadAt
// accepts level 1 on the same data for which CheckClauseLead answers 0, so the refusal comes from
// the adverb at the start and not from the tie.
TEST(CheckClauseLead, an_adverb_with_a_word_after_it_never_leads) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Verb()}, {Mark('c')}, {MakeWord({{'d'}})}, {Verb()}});
  e->clauseStart[1] = 2;
  e->predicate[1] = 3;
  words.Slot(0)->role = 'S';
  EXPECT_EQ(CheckClauseLeadAt(e, 1, ' ', -1), 1) << "the lead itself ties";
  EXPECT_EQ(CheckClauseLead(e, 1, ' '), 0);
  for (int16_t k : {2, 3, 4, -1, 5}) {
    e->clauseStart[1] = 2;
    // The range check protects only these array writes; the call below still receives -1 and must
    // answer 0 for it. The comma operator places both assignments under the one condition.
    if (k >= 0 && k < CLAUSE_LEVELS) e->clauseStart[k] = 2, e->predicate[k] = 3;
    EXPECT_EQ(CheckClauseLeadAt(e, k, 'M', 2), 0) << k;
  }
}

// Level 0: the previous sub-clause's verb at 0, level 0's predicate at 3,
// and the word at 1 (a noun or a closing quote) before the comma at 2.
TEST(CheckClauseLeadAt, level_0_is_not_tied_after_a_comma_that_follows_a_quote) {
  for (char before : {'n', '"'}) {
    EngineWithWords words;
    CEngine* e = words.engine();
    words.UseSentence({{Verb()}, {before == 'n' ? Noun() : Mark('"')}, {Mark(',')}, {Verb()}});
    ResetClauseFrame(e, 0, -1);
    // Sub-clauses 0 and 1 exist and 1 is the current one, so the previous verb is read from entry
    // 0.
    e->subClauseLast = 1;
    e->subClauseCur = 1;
    e->subClauses[0].verb = 0;
    e->subClauses[1].verb = 3;
    e->predicate[0] = 3;
    e->clauseStart[0] = 3;
    // Both rounds differ only in the class of word 1: a noun there gives 1, a closing quote gives
    // 0.
    EXPECT_EQ(CheckClauseLeadAt(e, 0, ' ', -1), before == 'n' ? 1 : 0) << before;
  }
}

// Level 1 after "verb-before CONNECTOR": after a conjunction the person test
// decides; after a comma the form of the verb before.
TEST(CheckClauseLeadAt, level_1_after_a_conjunction_or_a_comma) {
  struct Case {
    char connector;
    int16_t formBefore;
    int16_t expected;
  };
  // Form 1 gives 1 after the conjunction but 0 after the comma, so the connector decides which
  // test applies. After a comma the forms 1, 2, 4 and 8 are refused, while 16, 32 and 64 are
  // accepted.
  const Case cases[] = {{'c', 1, 1}, {'c', 16, 1}, {',', 1, 0}, {',', 2, 0}, {',', 4, 0}, {',', 8, 0},
                        {',', 16, 1}, {',', 32, 1}, {',', 64, 1}};
  for (const Case& c : cases) {
    EngineWithWords words;
    CEngine* e = words.engine();
    // The two verbs share every form bit so that the person test passes.
    words.UseSentence({{Noun()}, {MakeWord({{'v', {}, {PN(4, 1, c.formBefore)}}})}, {Mark(c.connector)},
                       {MakeWord({{'v', {}, {PN(4, 1, 127)}}})}});
    words.Slot(1)->role = 'S';
    ResetClauseFrame(e, 1, -1);
    // Start and predicate are the same word, which puts the connector directly before the clause.
    e->clauseStart[1] = 3;
    e->predicate[1] = 3;
    EXPECT_EQ(CheckClauseLeadAt(e, 1, ' ', -1), c.expected) << c.connector << " " << c.formBefore;
  }
}

// No row expects 1 from both functions. Letter '1' belongs to the first set with or without a
// subject. Letter '5' needs the reflexive clitic, and a subject alone does not help. Letter '7'
// changes sides: first set with a subject, second without.
TEST(HasPredicateFeatureSet, position_30_classes_by_subject_and_reflexive_clitic) {
  struct Case {
    char c30;
    bool subject;
    bool reflexive;
    int16_t first;
    int16_t second;
  };
  const Case cases[] = {
      {'1', true, false, 1, 0},  {'1', false, false, 1, 0}, {'5', false, false, 0, 0},
      {'5', true, false, 0, 0},  {'5', false, true, 1, 0},  {'2', true, false, 0, 1},
      {'7', true, false, 1, 0},  {'7', false, false, 0, 1}, {'6', false, true, 0, 1},
  };
  for (const Case& c : cases) {
    // A new engine for each row keeps a subject or clitic set for one case from reaching the next.
    EngineWithWords words;
    CEngine* e = words.engine();
    words.UseSentence({{Noun()}, {MakeWord({{'m'}})}, {Verb(1, {{30, c.c30}})}});
    // The reset has to come before the fields are set; rows without a subject rely on the cleared
    // frame.
    ResetClauseFrame(e, 0, -1);
    e->predicate[0] = 2;
    if (c.subject) e->subjects[0][0].word = 0;
    if (c.reflexive) SetReflexiveClitic(e, 0, 1, -1);
    SCOPED_TRACE(testing::Message() << c.c30 << " subject " << c.subject << " reflexive " << c.reflexive);
    EXPECT_EQ(HasPredicateFeatureSet(e, 0), c.first);
    EXPECT_EQ(HasPredicateFeatureSet2(e, 0), c.second);
  }
}

}  // namespace

}  // namespace es_en
