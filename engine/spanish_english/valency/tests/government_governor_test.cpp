// Governor and governed-word searches: the leftward walk to the verb and the
// rightward search of the synthesis with its written-back positions.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/government_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

namespace {

using namespace government_fixtures;
using word_fixtures::EngineWithWords;

// Checks the searches that link a verb with the word it governs, in both directions. The leftward
// walk starts at the governed word of a flat word list, counted from 1, and gives the verb's
// position. The rightward search starts at the verb of a slotted sentence, counted from 0, and
// gives the governed word's position inside the entry. It needs an open level with clause bounds,
// which the leftward tests do without.
const Entry kPredicative{'*', false};

CWord* Adverb() { return MakeWord({{'d'}}, "d"); }
CWord* Article() { return MakeWord({{'t'}}, "t"); }
CWord* Adjective32(char c) { return MakeWord({{'a', {{32, c}}}}, "a"); }

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Reduces a search to one number: the governor's position, or -1 when the entry comes back empty
// (kindLetter 0). The start value -2 is neither a position nor -1, so a found entry whose governor
// was not written would show up in the caller's comparison.
int16_t Governor(CEngine* e, int16_t x, char kind) {
  GovernmentEntry g;
  int16_t governor = -2;
  FindGoverningWord(e, &g, x, kind, &governor);
  // Both forms of the search must agree on whether there is a governor, and this is checked on
  // each call of the helper.
  EXPECT_EQ(g.kindLetter != 0, FindGoverningWordPos(e, x, kind) >= 0);
  return g.kindLetter != 0 ? governor : I16(-1);
}

TEST(FindGoverningWord, the_walk_passes_a_noun_and_an_adverb) {
  EngineWithWords words;
  CEngine* e = words.engine();
  Entry linked{'*', false, true};
  words.UseWordList({VerbWith({{linked}}), Noun(), Adverb(), Adjective()});
  EXPECT_EQ(Governor(e, 4, 'a'), 1);
}

TEST(FindGoverningWord, an_article_without_noun_stops_the_walk) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseWordList({VerbWith({{kPredicative}}), Article(), Adjective()});
  EXPECT_EQ(Governor(e, 3, 'a'), -1);
  words.UseWordList({VerbWith({{kPredicative}}), Article(), Adjective32('2')});
  EXPECT_EQ(Governor(e, 3, 'a'), 1) << "position 32 '2' right after verb and article";
  // The adverb at 2 pushes the article to 3, away from the verb at 1, so the '2' that helped in
  // the sentence before no longer does.
  words.UseWordList({VerbWith({{kPredicative}}), Adverb(), Article(), Adjective32('2')});
  EXPECT_EQ(Governor(e, 4, 'a'), -1) << "the article must follow the verb";
}

TEST(FindGoverningWord, a_single_comma_stops_the_walk_and_a_pair_is_passed) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseWordList({VerbWith({{kPredicative}}), Mark(','), Adjective()});
  EXPECT_EQ(Governor(e, 3, 'a'), -1);
  // The commas at 2 and 4 enclose the adverb. The walk from 5 passes the whole pair and reaches
  // the verb at 1.
  words.UseWordList({VerbWith({{kPredicative}}), Mark(','), Adverb(), Mark(','), Adjective()});
  EXPECT_EQ(Governor(e, 5, 'a'), 1);
}

TEST(FindGoverningWord, kind_n_passes_prepositions_to_the_verb) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseWordList({VerbWith({{{'a'}}}), Prep('a'), Noun()});
  EXPECT_EQ(Governor(e, 3, 'n'), 1);
  EXPECT_EQ(Governor(e, 1, 'n'), -1) << "nothing left of the verb";
}

TEST(FindGovernedWordRight, at_level_1_takes_the_marked_adjective_before_the_verb) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{MakeWord({{'a', {{3, 'i'}}}, {'d', {{3, 'i'}}}})}, {VerbWith({{kPredicative}})}, {Noun()}});
  OpenLevel(e, 3, 1);
  // Level 1 gets its bounds by hand. They cover positions 0 to 2, so the word before the verb at 1
  // lies inside the clause.
  e->clauseStart[1] = 0;
  e->clauseEnd[1] = 2;
  GovernmentEntry g;
  FindGovernedWordRight(e, &g, 1, 'a', 1);
  EXPECT_EQ(g.position, 0);
  FindGovernedWordRight(e, &g, 1, 'a', 0);
  EXPECT_EQ(g.kindLetter, 0) << "only at level 1";
}

TEST(MatchGovernmentEntryRight, the_last_match_wins_and_every_match_keeps_the_position) {
  EngineWithWords words;
  CEngine* e = words.engine();
  Entry first, second;
  // The two entries differ only in their tag, which comes back as secondLetter and shows which
  // reading won.
  first.tag = '1';
  second.tag = '2';
  words.UseSentence({{VerbWith({{first}, {second}})}, {Noun()}});
  OpenLevel(e, 2, 0);
  GovernmentEntry g;
  FindGovernedWordRight(e, &g, 0, 'n', 0);
  EXPECT_EQ(g.secondLetter, '2');
  EXPECT_EQ(g.position, 1);
  // The search also writes into the verb's own readings. The first one lost to the second, yet its
  // entry must hold position 1 too.
  CWord* verb = GetWordAt(e, 0);
  for (int j = 0; j < 2; ++j) {
    GovernmentEntry own;
    ASSERT_TRUE(ReadGovernmentEntry(verb->homonyms.GetAt(j), 0, &own));
    EXPECT_EQ(own.position, 1) << "reading " << j;
  }
}

}  // namespace

}  // namespace es_en
