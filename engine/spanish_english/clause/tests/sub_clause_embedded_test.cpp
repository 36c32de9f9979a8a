// Level 0 framed around an embedded clause open as level 1: the words after
// it when it opens the clause, the words before it in mid-clause.
#include <gtest/gtest.h>

#include <vector>

#include "engine/spanish_english/clause/sub_clause_bounds.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/tests/subject_search_fixtures.h"

namespace es_en {

SUBJECT_FIXTURES_DEFINE_FAKES

namespace {

using namespace subject_fixtures;

struct Frame {
  int16_t start, end, predicate;
  bool operator==(const Frame&) const = default;
};
Frame LevelZero(CEngine* e) { return {e->clauseStart[0], e->clauseEnd[0], e->predicate[0]}; }

void OpenLevelOne(CEngine* e, int start, int end, int predicate) {
  e->clauseStart[1] = static_cast<int16_t>(start);
  e->clauseEnd[1] = static_cast<int16_t>(end);
  e->predicate[1] = static_cast<int16_t>(predicate);
}

TEST(EmbeddedClause, any_level_but_one_changes_nothing) {
  Engine e;
  BuildSentence(e.get(), Words({Word(1, 'j'), Verb(2), Noun(3), Verb(4)}));
  SetLevel(e.get(), 0, 0, 3, 3);
  SetTable(e.get(), {1, 3}, 0);
  OpenLevelOne(e.get(), 0, 2, 1);
  OpenEmbeddedClause(e.get(), 0);
  OpenEmbeddedClause(e.get(), 2);
  EXPECT_EQ(LevelZero(e.get()), (Frame{0, 3, 3}));
}

// "Que venga , el perro come pan y el gato bebe leche": level 1 opens the clause.
TEST(EmbeddedClause, at_the_clause_start_level_zero_takes_the_words_after_it) {
  Engine e;
  BuildSentence(e.get(), Words({Word(1, 'j'), Verb(2), Comma(3), Noun(4), Verb(5), Noun(6), Verb(7), Noun(8)}));
  SetLevel(e.get(), 1, 0, 1, 2);
  SetTable(e.get(), {1, 4, 6}, 0);
  OpenEmbeddedClause(e.get(), 1);
  EXPECT_EQ(LevelZero(e.get()), (Frame{3, 5, 4}));
}

TEST(EmbeddedClause, in_mid_clause_level_zero_takes_the_words_before_it) {
  Engine e;
  // Verbs at 1, 3, 5, 8, 11; level 1 opens at 7, after a noun.
  BuildSentence(e.get(), Words({Noun(1), Verb(2), Noun(3), Verb(4), Noun(5), Verb(6), Noun(7), Word(8, 'j'),
                                Verb(9), Noun(10), Noun(11), Verb(12), Noun(13)}));
  SetLevel(e.get(), 1, 7, 8, 9);
  SetTable(e.get(), {1, 3, 5, 8, 11}, 3);
  OpenEmbeddedClause(e.get(), 1);
  EXPECT_EQ(LevelZero(e.get()), (Frame{4, 6, 5}));  // from behind entry 1's sub-clause; entry 2's verb
  EXPECT_EQ(e->subClauseCur, 3);
}

TEST(EmbeddedClause, in_mid_clause_a_verb_of_the_current_entry_before_it_is_the_predicate) {
  Engine e;
  BuildSentence(e.get(), Words({Noun(1), Verb(2), Noun(3), Verb(4), Noun(5), Verb(6), Noun(7), Verb(8),
                                Word(9, 'j'), Verb(10), Noun(11)}));
  SetLevel(e.get(), 1, 8, 9, 10);
  SetTable(e.get(), {1, 3, 5, 7, 9}, 3);
  OpenEmbeddedClause(e.get(), 1);
  EXPECT_EQ(LevelZero(e.get()).predicate, 7);
  EXPECT_EQ(LevelZero(e.get()).end, 7);
}

}  // namespace

}  // namespace es_en
