// Clause-government search on small sentences.
#include "engine/spanish_english/valency/clause_government.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/valency_frame_fixtures.h"
#include "engine/spanish_english/valency/clause_government_openers.h"
#include "engine/spanish_english/valency/clause_government_results.h"

namespace es_en {

namespace {

using namespace valency_frame_fixtures;
using word_fixtures::EngineWithWords;

// By default the subordinator carries only 'e' at code position 3; a test passes its own letters
// to add to or replace it.
CWord* Que(std::vector<Letter> letters = {{3, 'e'}}) { return MakeWord({{'j', letters}}, "que"); }
// One verb row of person 4, number 1 and form 32, which the tests use as a form-B verb.
CWord* Subjunctive() { return MakeWord({{'v', {}, {PN(4, 1, 32)}}}, "venga"); }
// The base entry: it accepts form A and its subject flag is off. Tests change single fields of a
// copy, so that each case differs from this one only in what it examines.
Government PlainA() {
  Government g;
  g.acceptsA = 1;
  g.subjectFlag = 0;
  return g;
}

// Runs the search from position d and returns the record it filled. The search can also remove
// rows from the governed verb, so tests that check rows look at the sentence after this call.
ClauseGovernmentEntry Find(CEngine* e, int16_t d, char cls, int16_t s = -1, int16_t c = -1) {
  ClauseGovernmentEntry r;
  FindPrepGovernment(e, &r, d, cls, s, c);
  return r;
}

// The preposition is followed by a noun, not by a subordinator. Position stays -1, while
// predicatePosition still holds the position the search began from, here 0.
TEST(FindPrepGovernment, without_a_subordinator_the_record_is_empty) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  words.UseSentence({{WithGovernments(Finite(), {PlainA()})}, {Prep('d')}, {Noun()}});
  ClauseGovernmentEntry r = Find(e, 0, 'v');
  EXPECT_EQ(GovernmentPresent(r), 0);
  EXPECT_EQ(r.position, -1);
  EXPECT_EQ(r.predicatePosition, 0);
}

// The two sentences differ only in the letter 'L' at position 19 of the subordinator. The first
// finds the entry, with the subordinator at 1, and shows that GetPrepGovernmentResult returns the
// same present value; the second finds nothing.
TEST(FindPrepGovernment, a_subordinator_with_19_L_is_never_governed) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  words.UseSentence({{WithGovernments(Finite(), {PlainA()})}, {Que()}, {Finite()}});
  ClauseGovernmentEntry r = Find(e, 0, 'v');
  EXPECT_NE(GovernmentPresent(r), 0);
  EXPECT_EQ(r.position, 1);
  EXPECT_EQ(GetPrepGovernmentResult(e, 0, 'v', -1, -1), GovernmentPresent(r));
  words.UseSentence({{WithGovernments(Finite(), {PlainA()})}, {Que({{3, 'e'}, {19, 'L'}})}, {Finite()}});
  EXPECT_EQ(PresentField(Find(e, 0, 'v')), 0);
}

// Three sentences share the '!' entry. The noun with a preposition before the subordinator is
// governed; the same noun without the preposition is not, nor is a verb even with the preposition
// there.
TEST(FindPrepGovernment, a_bang_letter_takes_any_preposition_for_a_noun_and_none_for_a_verb) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  Government bang = PlainA();
  bang.prep = '!';
  words.UseSentence({{WithGovernments(Noun(), {bang})}, {Prep('d')}, {Que()}, {Finite()}});
  EXPECT_NE(PresentField(Find(e, 0, 'n')), 0);
  words.UseSentence({{WithGovernments(Noun(), {bang})}, {Que()}, {Finite()}});
  EXPECT_EQ(PresentField(Find(e, 0, 'n')), 0) << "no preposition";
  words.UseSentence({{WithGovernments(Finite(), {bang})}, {Prep('d')}, {Que()}, {Finite()}});
  EXPECT_EQ(PresentField(Find(e, 0, 'v')), 0);
}

// The entry accepts form A only under negation. The verb stands at 1 so that position 0 can hold
// either a noun or the negating adverb, and the search starts from 1 in each case. Either the
// verb's own letter or the adverb is enough.
TEST(FindPrepGovernment, negation_turns_on_the_entries_that_need_it) {
  Government needsNegation = PlainA();
  needsNegation.aNeedsNegation = 1;
  struct Case {
    const char* name;
    std::vector<Letter> verbLetters;
    bool negatingAdverb;
    int16_t present;
  };
  const Case cases[] = {
      {"plain", {}, false, 0},
      {"verb_24_n", {{24, 'n'}}, false, 1},
      {"negating_adverb", {}, true, 1},
  };
  for (const Case& c : cases) {
    EngineWithWords words;
    CEngine* e = words.engine();
    ClearLevels(e);
    CWord* verb = WithGovernments(Finite(c.verbLetters), {needsNegation});
    if (c.negatingAdverb)
      words.UseSentence({{MakeWord({{'d', {{20, 'n'}}}}, "no")}, {verb}, {Que()}, {Finite()}});
    else
      words.UseSentence({{Noun()}, {verb}, {Que()}, {Finite()}});
    EXPECT_EQ(PresentField(Find(e, 1, 'v')) != 0, c.present != 0) << c.name;
  }
}

// Entry b accepts only form B and a only form A, and the verb has form 2 with mark 1 and form 32
// with mark 2. With equal object flags the mark-2 row is removed, so rows[1] reads 0 and a
// answers. With different flags the 32 stays and b, the first entry, answers.
TEST(FindPrepGovernment, the_tie_break_takes_the_mark_2_rows_only_for_opposite_groups_with_equal_objects) {
  for (bool equalObjects : {true, false}) {
    EngineWithWords words;
    CEngine* e = words.engine();
    ClearLevels(e);
    Government a = PlainA();
    Government b = PlainA();
    b.acceptsA = 0;
    b.acceptsB = 1;
    b.objectFlag = equalObjects ? 0 : 1;
    // Both form groups, one row of each mark in column 10.
    CWord* governed = MakeWord({{'v', {}, {PN(4, 1, 2, 1), PN(4, 1, 32, 2)}}}, "venga");
    // The form-B entry comes first; once the mark-2 row (the only form-B
    // one) is gone the form-A entry answers.
    words.UseSentence({{WithGovernments(Finite(), {b, a})}, {Que()}, {governed}});
    e->objects[0][0].word = 0;  // so that an entry with the object flag qualifies
    ClauseGovernmentEntry r = Find(e, 0, 'v');
    const FeatureMatrix& rows = words.Slot(2)->GetAt(0)->homonyms.GetAt(0)->features;
    EXPECT_EQ(rows[1][kFeatureVerbForm], equalObjects ? 0 : 32) << equalObjects;
    EXPECT_EQ(rows[0][kFeatureVerbForm], 2) << "the mark-1 row stays";
    EXPECT_EQ(AcceptsFormA(r), equalObjects ? 1 : 0) << equalObjects;
  }
}

// A candidate equal to one already collected is not collected again: the
// tie-break then weighs the form-B entry against the form-A one after it.
TEST(FindPrepGovernment, an_entry_repeated_counts_as_one_candidate) {
  // With the list b, b, a the outcome must equal that of b, a: the form-32 row is gone and the
  // form-A entry answers. If the repeat were weighed as a candidate, b would be compared with
  // itself and no opposite group would be seen.
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  Government a = PlainA();
  Government b = PlainA();
  b.acceptsA = 0;
  b.acceptsB = 1;
  CWord* governed = MakeWord({{'v', {}, {PN(4, 1, 2, 1), PN(4, 1, 32, 2)}}}, "venga");
  words.UseSentence({{WithGovernments(Finite(), {b, b, a})}, {Que()}, {governed}});
  ClauseGovernmentEntry r = Find(e, 0, 'v');
  EXPECT_EQ(AcceptsFormA(r), 1);
  EXPECT_EQ(words.Slot(2)->GetAt(0)->homonyms.GetAt(0)->features[1][kFeatureVerbForm], 0);
}

// The same form-B entry is tried with two governed verbs: Finite() yields no entry, and the
// form-32 row of Subjunctive() selects it.
TEST(FindPrepGovernment, the_governed_form_group_selects_the_entry) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  Government b = PlainA();
  b.acceptsA = 0;
  b.acceptsB = 1;
  words.UseSentence({{WithGovernments(Finite(), {b})}, {Que()}, {Finite()}});
  EXPECT_EQ(PresentField(Find(e, 0, 'v')), 0) << "indicative under a form-B entry";
  words.UseSentence({{WithGovernments(Finite(), {b})}, {Que()}, {Subjunctive()}});
  EXPECT_NE(PresentField(Find(e, 0, 'v')), 0);
}

// Level 0 has a subordinator in front, yet there is no level above it whose predicate could
// govern, so the call returns 0 and the stored frame value is 0.
TEST(SetOpenerFrame, level_0_has_no_governing_level) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  words.UseSentence({{Que()}, {Finite()}});
  SetLevel(e, 0, 0, 1, 1);
  EXPECT_EQ(SetOpenerFrame(e, 0, 0), 0);
  EXPECT_EQ(e->openerFrame[0].value, 0);
}

// Level 0 covers positions 0 and 1 with its predicate at 1, and level 1 covers 2 and 3 with its
// predicate at 3. The entry sits on the verb at 1, so the frame is stored under level 1 with the
// subordinator's position 2, and HasPrepGovernor confirms that position.
TEST(SetOpenerFrame, level_1_takes_the_government_of_the_main_predicate) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  words.UseSentence({{Noun()}, {WithGovernments(Finite(), {PlainA()})}, {Que()}, {Finite()}});
  SetLevel(e, 0, 0, 1, 1);
  SetLevel(e, 1, 2, 3, 3);
  EXPECT_EQ(SetOpenerFrame(e, 1, 2), 1);
  EXPECT_NE(e->openerFrame[1].value, 0);
  EXPECT_EQ(e->openerFrame[1].word, 2);
  EXPECT_EQ(HasPrepGovernor(e, 2), 1);
}

}  // namespace

}  // namespace es_en
