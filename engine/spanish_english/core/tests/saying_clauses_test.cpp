// Clauses of saying beside quoted speech, on small sentences.
#include "engine/spanish_english/core/saying_clauses.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/valency_frame_fixtures.h"

namespace es_en {

namespace {

using namespace valency_frame_fixtures;
using word_fixtures::EngineWithWords;

// Letter 13 set to 'o' is what makes this verb count as one of saying; the dash test overwrites it
// with '0' and the same clause is refused.
CWord* Saying() { return Finite({{13, 'o'}}, "dijo"); }
// The enclosure letter goes to position 2 of the grammar code: '(' for an opening mark, ')' for a
// closing one, and '0' where the tests need no direction.
CWord* Quote(char enclosure = '0') { return MakeWord({{'"', {{2, enclosure}}}}, "\""); }

// The level stays the same for all three sentences: clause 0 to 2 with its verb at 1. Only
// position 0 or the verb changes, so each 0 has a single cause. The accepted passage has four
// alternatives, while a quote and a comma alone make two.
TEST(IsReportingClause, a_verb_of_saying_after_a_joined_quoted_passage_ending_in_a_comma) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  SetLevel(e, 0, 0, 2, 1);
  words.UseSentence({{Quote(), Noun(), Quote(), Punct(',')}, {Saying()}, {Noun()}});
  EXPECT_EQ(IsReportingClause(e, 0), 1);
  words.UseSentence({{Quote(), Punct(',')}, {Saying()}, {Noun()}});
  EXPECT_EQ(IsReportingClause(e, 0), 0) << "two alternatives are no joined passage";
  words.UseSentence({{Quote(), Noun(), Quote(), Punct(',')}, {Finite()}, {Noun()}});
  EXPECT_EQ(IsReportingClause(e, 0), 0) << "not a verb of saying";
}

// The dashes stand at 0 and 4, the clause bounds, and the verb of saying takes each of the three
// places between them in turn.
TEST(IsReportingClause, a_clause_between_two_dashes_whatever_its_verb_position) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  for (int verb = 1; verb <= 3; ++verb) {
    words.UseSentence({{Punct('-')},
                       {verb == 1 ? Saying() : Noun()},
                       {verb == 2 ? Saying() : Noun()},
                       {verb == 3 ? Saying() : Noun()},
                       {Punct('-')}});
    SetLevel(e, 0, 0, 4, verb);
    EXPECT_EQ(IsReportingClause(e, 0), 1) << verb;
    // Clearing the letter in place leaves dashes, bounds and verb position as they were, so the
    // change from 1 to 0 can only come from the verb of saying.
    e->sentence->GetAt(verb)->GetAt(0)->homonyms.GetAt(0)->grammarCode[13] = '0';
    EXPECT_EQ(IsReportingClause(e, 0), 0) << verb;
  }
}

// The clause is position 2 alone, with a dash right before it at 1 and another at 0. Setting the
// candidate group to word 0 is the only difference between the two calls, and it turns the answer
// from 0 to 1.
TEST(IsReportingClause, the_dash_before_the_candidate_group_needs_a_candidate) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  words.UseSentence({{Punct('-')}, {Punct('-')}, {Saying()}});
  SetLevel(e, 0, 2, 2, 2);
  EXPECT_EQ(IsReportingClause(e, 0), 0) << "no candidate group: position 0 is not read";
  e->candidateGroup[0].word = 0;
  EXPECT_EQ(IsReportingClause(e, 0), 1);
}

// The opening mark is the first alternative of position 0. The closing mark may stand in that same
// joined group or at position 1; with a plain noun at position 1 the passage stays open and the
// answer is 0.
TEST(IsReportingClause, an_opening_quote_joined_at_the_clause_start_counts_once_closed) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  SetLevel(e, 0, 0, 2, 2);
  words.UseSentence({{Quote('('), Noun(), Quote(')')}, {Noun()}, {Saying()}});
  EXPECT_EQ(IsReportingClause(e, 0), 1);
  words.UseSentence({{Quote('('), Noun()}, {Quote(')')}, {Saying()}});
  EXPECT_EQ(IsReportingClause(e, 0), 1) << "closed right after the start";
  words.UseSentence({{Quote('('), Noun()}, {Noun()}, {Saying()}});
  EXPECT_EQ(IsReportingClause(e, 0), 0);
}

// The neighbouring verb is found through the subClauses entries, so each sentence needs entry
// verbs, the current entry and level 0 set to match its positions. Entry 0 keeps verb 0 in the
// second sentence because "dijo" has not moved.
TEST(IsQuotedByReportingVerb, speech_beside_the_verb_of_saying_of_the_next_or_previous_entry) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  // dijo noun verb: the previous entry's verb of saying introduces it.
  words.UseSentence({{Saying()}, {Noun()}, {Finite()}});
  e->subClauses[0].verb = 0;
  e->subClauses[1].verb = 2;
  e->subClauseLast = 1;
  e->subClauseCur = 1;
  SetLevel(e, 0, 1, 2, 2);
  EXPECT_EQ(IsQuotedByReportingVerb(e, 0), 1);
  words.UseSentence({{Saying()}, {MakeWord({{'j'}}, "que")}, {Noun()}, {Finite()}});
  e->subClauses[1].verb = 3;
  SetLevel(e, 0, 1, 3, 3);
  EXPECT_EQ(IsQuotedByReportingVerb(e, 0), 0) << "a clause opener between";
  // verb " dijo: the next entry's verb closes the quoted speech.
  words.UseSentence({{Finite()}, {Quote(')')}, {Saying()}});
  e->subClauses[0].verb = 0;
  e->subClauses[1].verb = 2;
  e->subClauseCur = 0;
  SetLevel(e, 0, 0, 1, 0);
  EXPECT_EQ(IsQuotedByReportingVerb(e, 0), 1);
  words.UseSentence({{Finite()}, {Noun()}, {Saying()}});
  EXPECT_EQ(IsQuotedByReportingVerb(e, 0), 0) << "no closing quotation mark";
}

}  // namespace

}  // namespace es_en
