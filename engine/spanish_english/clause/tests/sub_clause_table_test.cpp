// The sub-clause table: the verbs of a stretch in text order, up to the
// first clause delimiter; a pure participle anchors no finite sub-clause.
#include <gtest/gtest.h>

#include <vector>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"

namespace es_en {

namespace {

using namespace clause_fixtures;
using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;

// The value 2 at index 3 tells this reading from the participle's 2048 when a test checks which
// one survived.
W Finite(int32_t id) { return W{id, 'v', {}, Rows{{{0, 4}, {1, 1}, {3, 2}}}}; }
W Participle(int32_t id) { return W{id, 'v', {}, Rows{{{3, 2048}}}}; }

// Reads up to subClauseLast only, so an empty table, where it is -1, gives an empty list and
// leftover entries would not show.
std::vector<int16_t> Verbs(CEngine* e) {
  std::vector<int16_t> out;
  for (int i = 0; i <= e->subClauseLast; ++i) out.push_back(e->subClauses[i].verb);
  return out;
}

TEST(SubClauseTable, verbs_in_text_order_up_to_the_first_delimiter) {
  Engine e;
  BuildSentence(e.get(), {P{{W{1, 'n'}}}, P{{Finite(2)}}, P{{W{3, 'c'}}}, P{{Finite(4)}}, P{{W{5, '.'}}},
                          P{{Finite(6)}}});
  // The conjunction at 2 does not stop the collection but the full stop at 4 does, so the verb at
  // 5 stays out.
  CollectSubClauses(e.get(), 0, 5);
  EXPECT_EQ(Verbs(e.get()), (std::vector<int16_t>{1, 3}));
  EXPECT_EQ(e->subClauseCur, -1);
  EXPECT_EQ(e->subClauses[0].subject.word, -1);
  // Starting at 2 leaves out the verb at 1; the result {3} also shows that the table is rebuilt,
  // not extended.
  CollectFiniteSubClauses(e.get(), 2, 5);
  EXPECT_EQ(Verbs(e.get()), (std::vector<int16_t>{3}));
}

TEST(SubClauseTable, a_pure_participle_anchors_only_the_first_collection) {
  Engine e;
  BuildSentence(e.get(), {P{{W{1, 'n'}}}, P{{Participle(2)}}, P{{Finite(3)}}});
  CollectSubClauses(e.get(), 0, 2);
  EXPECT_EQ(Verbs(e.get()), (std::vector<int16_t>{1, 2}));
  CollectFiniteSubClauses(e.get(), 0, 2);
  EXPECT_EQ(Verbs(e.get()), (std::vector<int16_t>{2}));
  EXPECT_EQ(e->subClauses[1].verb, -1);  // the finite collection clears every entry
}

// One word with a finite reading and a participle reading.
W FiniteOrParticiple(int32_t id) {
  W w = Finite(id);
  w.more = {Participle(id)};
  return w;
}

// The order of the calls matters: the second collection edits the sentence itself and removes the
// participle reading, so the count of 2 can only be checked before it.
TEST(SubClauseTable, participle_readings_are_kept_by_one_collection_and_dropped_by_the_other) {
  Engine e;
  BuildSentence(e.get(), {P{{FiniteOrParticiple(1)}}, P{{W{2, 'n'}}}});
  CollectSubClauses(e.get(), 0, 1);
  EXPECT_EQ(Verbs(e.get()), (std::vector<int16_t>{0}));
  EXPECT_EQ(e->sentence->GetAt(0)->GetAt(0)->homonyms.Count(), 2);
  CollectFiniteSubClauses(e.get(), 0, 1);
  EXPECT_EQ(Verbs(e.get()), (std::vector<int16_t>{0}));
  ASSERT_EQ(e->sentence->GetAt(0)->GetAt(0)->homonyms.Count(), 1);
  // The 2 shows that the finite reading is the one left.
  EXPECT_EQ(e->sentence->GetAt(0)->GetAt(0)->homonyms.GetAt(0)->features[0][3], 2);
}

// The table has 100 entries: both collections stop entering verbs there.
TEST(SubClauseTable, stops_entering_verbs_at_the_size_of_the_table) {
  Engine e;
  std::vector<P> words;
  // Every word is a verb, so the verb of entry i is at position i, and five verbs more than the
  // table holds put the limit to the test.
  for (int32_t id = 1; id <= SUB_CLAUSE_MAX + 5; ++id) words.push_back(P{{Finite(id)}});
  BuildSentence(e.get(), words);
  const int16_t last = static_cast<int16_t>(words.size() - 1);
  CollectSubClauses(e.get(), 0, last);
  EXPECT_EQ(e->subClauseLast, SUB_CLAUSE_MAX - 1);
  EXPECT_EQ(e->subClauses[SUB_CLAUSE_MAX - 1].verb, SUB_CLAUSE_MAX - 1);
  CollectFiniteSubClauses(e.get(), 0, last);
  EXPECT_EQ(e->subClauseLast, SUB_CLAUSE_MAX - 1);
}

// A subClauseLast of -1 means no entries, since the index of the last one is stored and not a
// count.
TEST(SubClauseTable, a_stretch_without_verbs_leaves_the_table_empty) {
  Engine e;
  BuildSentence(e.get(), {P{{W{1, 'n'}}}, P{{W{2, 'a'}}}});
  CollectFiniteSubClauses(e.get(), 0, 1);
  EXPECT_EQ(e->subClauseLast, -1);
}

}  // namespace

}  // namespace es_en
