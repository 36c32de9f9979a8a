// The sentence edits over a small sentence whose stored positions sit in
// every level and slot kind: each edit keeps every position and link on its
// word (the position checker), and the cases of the table pin the fix-ups.
#include "engine/spanish_english/core/sentence_edits.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// 0 w1 | 1 w2 | 2 [w3 w4 w10] | 3 w5 | 4 w6 | 5 w7 | 6 w8 | 7 w9
void BuildFixture(CEngine* e) {
  // The last two numbers of a word are its link, position then alternative. Three links reach into
  // or depend on the joined group at 2: w5 points to w4 (2, 1), w7 to w10 (2, 2), and w8 points to
  // w6 at 4. Edits that shift positions or alternatives therefore have to change both halves of a
  // link.
  BuildSentence(e, {P{{W{1, 'n', {}, {}, 1, 0}}}, P{{W{2, 'v'}}},
                    P{{W{3, 'v'}, W{4, 'v'}, W{10, 'v'}}, 1, 0, 1},
                    P{{W{5, 'n', {}, {}, 2, 1}}}, P{{W{6, 'n', {}, {}, 5, 0}}},
                    P{{W{7, 'n', {}, {}, 2, 2}}}, P{{W{8, 'n', {}, {}, 4, 0}}},
                    P{{W{9, 'n', {}, {}, 6, -1}}}});
  // The store is cleared first, so whatever is not set below is in its empty state when an edit
  // runs.
  ClearStore(e);
  e->clauseStart[0] = 0;
  e->clauseEnd[0] = 4;
  e->clauseStart[1] = 5;
  e->clauseEnd[1] = 7;
  e->sentenceClauseStart = 0;
  e->sentenceClauseEnd = 7;
  e->predicate[0] = 1;
  e->predicate[1] = 2;
  e->predicate[2] = 6;
  // The arguments of Set are the word's position, its predicate's position and the alternative
  // within that predicate. Objects 3, 4 and 5 fill neighbouring slots, so deleting position 4
  // leaves a gap that has to be closed.
  Set(e->objects[0][0], 3, 1, 0);
  Set(e->objects[0][1], 4, 1, 0);
  Set(e->objects[0][2], 5, 1, 0);
  // Only the third object carries this code, which lets the compaction case see that codes move
  // together with the word.
  e->objects[0][2].govCode = 'C';
  Set(e->subjects[0][0], 0, 1, 0);
  Set(e->subjects[1][0], 5, 2, 1);
  Set(e->complements[0][3], 6, 1, 0);
  Set(e->valency[1][0], 7, 2, 0);
  Set(e->clitics[0][0], 3, 1, 0);
  e->clitics[0][0].role = 'R';
  Set(e->clitics[2][0], 4, 6, -1);
  e->clitics[2][0].role = 'P';
  Set(e->openerFrame[1], 5, 2, 1);
  Set(e->verbPattern[0], 1, 1, 0);
  Set(e->selectedValencyA[3], 6, 2, 2);
  Set(e->selectedValencyB[4], 7, 6, 0);
  Set(e->candidateGroup[0], 0, 1);
  e->trackedPosition = 4;
  // The three entries hold the same verbs as predicate[0] to predicate[2]. subClauseLast is the
  // index of the last entry, not a count, and the current and resume indexes also have to follow
  // when an entry is removed.
  e->subClauses[0].verb = 1;
  e->subClauses[0].subject.word = 0;
  e->subClauses[1].verb = 2;
  e->subClauses[1].subject.word = 5;
  e->subClauses[2].verb = 6;
  e->subClauses[2].subject.word = 7;
  e->subClauseLast = 2;
  e->subClauseCur = 1;
  e->subClauseResume = 2;
}

// Word ids do not change when a word moves, so a list of ids shows which words a position holds
// and in what order. A null slot gives an empty list.
std::vector<int> Ids(CEngine* e, int pos) {
  std::vector<int> out;
  CWordSlot* s = e->sentence->GetAt(pos);
  for (int a = 0; s != nullptr && a < s->Count(); ++a) out.push_back(s->GetAt(a)->wordId);
  return out;
}

// Finds a word wherever the edit has put it. The result is null when the id is gone, and the cases
// dereference it directly, so they ask only for words that survive their edit.
CWord* WordWithId(CEngine* e, int id) {
  for (int p = 0; p < e->sentence->Count(); ++p)
    for (int a = 0; a < e->sentence->GetAt(p)->Count(); ++a)
      if (e->sentence->GetAt(p)->GetAt(a)->wordId == id) return e->sentence->GetAt(p)->GetAt(a);
  return nullptr;
}

// The edit runs on a fresh fixture, and expect then reads the changed engine, so positions named
// in expect are those after the edit.
struct EditCase {
  const char* name;
  std::function<void(CEngine*)> edit;
  std::function<void(CEngine*)> expect;
  // Passed on to the position checker. Only split_auxiliary_from_participle and merge_positions
  // give values of their own; the other cases run with the defaults.
  CheckerLimits limits = {};
};

const EditCase kEdits[] = {
    {"delete_predicate_removes_its_entry", [](CEngine* e) { DeleteWordAt(e, 1); },
     [](CEngine* e) {
       // Entry 0 goes with its verb and the later entries move down one. Their verbs also drop by
       // one position, 2 to 1 and 6 to 5, while the current index goes from 1 to 0 and the resume
       // index from 2 to 1.
       EXPECT_EQ(e->predicate[0], -1);
       EXPECT_EQ(e->subClauseLast, 1);
       EXPECT_EQ(e->subClauses[0].verb, 1);
       EXPECT_EQ(e->subClauses[1].verb, 5);
       EXPECT_EQ(e->subClauseCur, 0);
       EXPECT_EQ(e->subClauseResume, 1);
     }},
    {"delete_last_word_moves_clause_end_back", [](CEngine* e) { DeleteWordAt(e, 4); },
     [](CEngine* e) {
       // Position 4 was the end of clause 0, so the end steps back to 3 and clause 1 now starts at
       // 4. The tracked word itself was deleted, hence -1 and not a neighbour's position.
       EXPECT_EQ(e->clauseEnd[0], 3);
       EXPECT_EQ(e->clauseStart[1], 4);
       EXPECT_EQ(e->trackedPosition, -1);
     }},
    {"delete_first_word_keeps_clause_start", [](CEngine* e) { DeleteWordAt(e, 5); },
     [](CEngine* e) {
       // The word from position 6 slides into 5, so the start of clause 1 is still right as it
       // stands and only its end drops, from 7 to 6.
       EXPECT_EQ(e->clauseStart[1], 5);
       EXPECT_EQ(e->clauseEnd[1], 6);
       EXPECT_EQ(e->clauseEnd[0], 4);
     }},
    {"delete_middle_object_compacts", [](CEngine* e) { DeleteWordAt(e, 4); },
     [](CEngine* e) {
       // The object at 5 becomes position 4 and moves into the second slot, taking its 'C' along.
       // An empty slot is recognised by word -1; its other fields may hold old values.
       EXPECT_EQ(e->objects[0][0].word, 3);
       EXPECT_EQ(e->objects[0][1].word, 4);
       EXPECT_EQ(e->objects[0][2].word, -1);
       EXPECT_EQ(e->objects[0][1].govCode, 'C');
       EXPECT_EQ(e->objects[0][2].govCode, 'C');  // the vacated slot keeps its codes
     }},
    {"insert_at_zero_keeps_start_and_opens_empty_end",
     [](CEngine* e) {
       // The test keeps ownership of the word and frees it when the lambda ends. The ids are read
       // after that, so the sentence must hold its own copy.
       std::unique_ptr<CWord> w(MakeWord(W{20}));
       EXPECT_EQ(InsertWordAt(e, 0, w.get()), 1);
     },
     [](CEngine* e) {
       // Clause 0 grows to take in the new first word: its start stays 0 and its end goes from 4
       // to 5. An end directly before the insert position is extended, and at position 0 that also
       // catches an end of -1, which is why the unused level 3 ends up with 0.
       EXPECT_EQ(e->clauseStart[0], 0);
       EXPECT_EQ(e->clauseEnd[0], 5);
       EXPECT_EQ(e->clauseStart[1], 6);
       EXPECT_EQ(e->clauseEnd[3], 0);
       EXPECT_EQ(e->sentenceClauseStart, 0);
       EXPECT_EQ(Ids(e, 0), std::vector<int>{20});
     }},
    {"insert_after_last_word_extends_clause",
     [](CEngine* e) {
       std::unique_ptr<CWord> w(MakeWord(W{20}));
       InsertWordAt(e, 5, w.get());
     },
     [](CEngine* e) {
       // Position 5 lies on the border between the clauses. The new word goes to the clause before
       // it, so clause 0 ends at 5 and clause 1 starts at 6.
       EXPECT_EQ(e->clauseEnd[0], 5);
       EXPECT_EQ(e->clauseStart[1], 6);
     }},
    {"insert_outside_the_sentence_changes_nothing",
     [](CEngine* e) {
       std::unique_ptr<CWord> w(MakeWord(W{20}));
       // The sentence has eight positions, so 12 is refused with 0 and nothing may be shifted
       // beforehand.
       EXPECT_EQ(InsertWordAt(e, 12, w.get()), 0);
     },
     [](CEngine* e) {
       EXPECT_EQ(e->sentence->Count(), 8);
       EXPECT_EQ(e->clauseEnd[0], 4);
       EXPECT_EQ(e->trackedPosition, 4);
     }},
    {"join_forward_range", [](CEngine* e) { ASSERT_NE(JoinPositionRange(e, 3, 5, 5), nullptr); },
     [](CEngine* e) {
       // w8 was linked to w6 at position 4, alternative 0. After the join w6 is alternative 1 of
       // position 3, so both halves of the link change. The last argument, 5, names the position
       // of w7, which becomes the current alternative at index 2.
       EXPECT_EQ(Ids(e, 3), (std::vector<int>{5, 6, 7}));
       EXPECT_EQ(WordWithId(e, 8)->linkPos, 3);
       EXPECT_EQ(WordWithId(e, 8)->linkAlt, 1);
       EXPECT_EQ(e->sentence->GetAt(3)->third, 2);
       EXPECT_EQ(e->sentence->GetAt(3)->current, 2);
       EXPECT_EQ(e->sentence->Count(), 6);
     }},
    {"join_reversed_range_moves_first", [](CEngine* e) { ASSERT_NE(JoinPositionRange(e, 5, 3, 5), nullptr); },
     [](CEngine* e) {
       // With the range given backwards, position 5 is brought in front of 3 and only those two
       // are joined. w6, which stood between them, stays separate and ends up at 4.
       EXPECT_EQ(Ids(e, 3), (std::vector<int>{7, 5}));
       EXPECT_EQ(Ids(e, 4), std::vector<int>{6});
     }},
    {"join_refuses_bad_range", [](CEngine* e) { EXPECT_EQ(JoinPositionRange(e, 3, 9, 4), nullptr); },
     [](CEngine* e) { EXPECT_EQ(e->sentence->Count(), 8); }},
    {"split_auxiliary_from_participle", [](CEngine* e) { DuplicatePositionAfter(e, 2, 1); },
     [](CEngine* e) {
       // The split leaves one alternative in front and moves the other two to a new position 3. A
       // reference to w4 changes from (2, 1) to (3, 0), and the subject's own word moves from 5 to
       // 6. Asking for three in front would leave nothing for the second part, so the next case
       // expects no change.
       EXPECT_EQ(Ids(e, 2), std::vector<int>{3});
       EXPECT_EQ(Ids(e, 3), (std::vector<int>{4, 10}));
       EXPECT_EQ(e->subjects[1][0].predicatePos, 3);
       EXPECT_EQ(e->subjects[1][0].predicateVariant, 0);
       EXPECT_EQ(e->subjects[1][0].word, 6);
     },
     {false, true}},
    {"split_refuses_to_empty_a_part", [](CEngine* e) { DuplicatePositionAfter(e, 2, 3); },
     [](CEngine* e) { EXPECT_EQ(e->sentence->Count(), 8); }},
    {"remove_second_alternative",
     [](CEngine* e) {
       // RemoveAlternative only detaches the word. The pointer has to be fetched before the call,
       // since the slot no longer leads to it afterwards, and the test frees it.
       CWord* w = e->sentence->GetAt(2)->GetAt(1);
       EXPECT_EQ(RemoveAlternative(e, 2, 1), 1);
       delete w;
     },
     [](CEngine* e) {
       // Links and stored predicates treat the removed alternative differently: w5's link to it
       // becomes -1, while the subject's variant falls back from 1 to 0. References behind it drop
       // by one (2 to 1), and those in front stay.
       EXPECT_EQ(WordWithId(e, 5)->linkAlt, -1);
       EXPECT_EQ(WordWithId(e, 7)->linkAlt, 1);
       EXPECT_EQ(e->subjects[1][0].predicateVariant, 0);  // re-pointed to the alternative before
       EXPECT_EQ(e->selectedValencyA[3].predicateAlt, 1);
       EXPECT_EQ(e->valency[1][0].predicateAlt, 0);
     }},
    {"remove_first_alternative",
     [](CEngine* e) {
       CWord* w = e->sentence->GetAt(2)->GetAt(0);
       RemoveAlternative(e, 2, 0);
       delete w;
     },
     [](CEngine* e) {
       // Falling back to the alternative before gives -1 when alternative 0 itself is removed, so
       // code reading predicateAlt has to expect that value.
       EXPECT_EQ(e->valency[1][0].predicateAlt, -1);
       EXPECT_EQ(e->subjects[1][0].predicateVariant, 0);
     }},
    {"delete_alternative", [](CEngine* e) { EXPECT_EQ(DeleteAlternative(e, 2, 2), 1); },
     [](CEngine* e) { EXPECT_EQ(Ids(e, 2), (std::vector<int>{3, 4})); }},
    {"insert_alternative_in_front", [](CEngine* e) { EXPECT_EQ(InsertAlternative(e, 2, 0, MakeWord(W{20})), 1); },
     [](CEngine* e) {
       // The current index goes from 1 to 2 because w4 has moved up; the slot must keep its
       // current word, not its current number.
       EXPECT_EQ(Ids(e, 2), (std::vector<int>{20, 3, 4, 10}));
       EXPECT_EQ(e->sentence->GetAt(2)->current, 2);
     }},
    {"append_alternative", [](CEngine* e) { EXPECT_EQ(AppendAlternative(e, 6, MakeWord(W{20})), 1); },
     [](CEngine* e) { EXPECT_EQ(Ids(e, 6), (std::vector<int>{8, 20})); }},
    {"move_alternative_to_end", [](CEngine* e) { EXPECT_EQ(MoveAlternative(e, 2, 0, 3), 1); },
     [](CEngine* e) { EXPECT_EQ(Ids(e, 2), (std::vector<int>{4, 10, 3})); }},
    {"move_to_next_changes_nothing", [](CEngine* e) { EXPECT_EQ(MovePosition(e, 3, 4), 0); },
     [](CEngine* e) { EXPECT_EQ(Ids(e, 3), std::vector<int>{5}); }},
    {"move_forward_remaps", [](CEngine* e) { EXPECT_EQ(MovePosition(e, 2, 6), 1); },
     [](CEngine* e) {
       // The target is a position to move in front of, counted before the move. Taking the group
       // out of 2 shifts 3, 4 and 5 down by one, so it lands on 5, and position 6 keeps its
       // number.
       EXPECT_EQ(Ids(e, 5), (std::vector<int>{3, 4, 10}));
       EXPECT_EQ(e->trackedPosition, 3);
       EXPECT_EQ(e->predicate[1], 5);
       EXPECT_EQ(e->predicate[2], 6);
       EXPECT_EQ(e->clauseEnd[0], 4);  // bounds stay
     }},
    {"move_backward_remaps", [](CEngine* e) { EXPECT_EQ(MovePosition(e, 6, 1), 1); },
     [](CEngine* e) {
       // Going backwards the group lands exactly on the target, and what stood from there up to
       // the old place moves up one: the predicate at 1 is now at 2.
       EXPECT_EQ(Ids(e, 1), std::vector<int>{8});
       EXPECT_EQ(e->predicate[0], 2);
     }},
    {"merge_positions", [](CEngine* e) { MergePositions(e, 3, 4); },
     [](CEngine* e) {
       EXPECT_EQ(Ids(e, 3), (std::vector<int>{5, 6}));
       EXPECT_EQ(e->sentence->Count(), 7);
     },
     {true, false}},
    {"merge_with_itself_changes_nothing", [](CEngine* e) { MergePositions(e, 3, 3); },
     [](CEngine* e) { EXPECT_EQ(Ids(e, 3), std::vector<int>{5}); }},
};

class SentenceEditTest : public ::testing::TestWithParam<EditCase> {};

// The checker has to be built after the fixture and before the edit, because it compares against
// the state it was given. Each mismatch is added as a failure without stopping, so one run lists
// them all and the case's own expectations are still tested.
TEST_P(SentenceEditTest, keeps_every_stored_position_on_its_word) {
  Engine e;
  BuildFixture(e.get());
  PositionChecker checker(e.get());
  GetParam().edit(e.get());
  for (const std::string& error : checker.Check(GetParam().limits)) ADD_FAILURE() << error;
  GetParam().expect(e.get());
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Edits, SentenceEditTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// The tracked position after moving position 2 before 6.
TEST(MovePosition, remaps_tracked_position_as_a_moved_item) {
  struct Case {
    int16_t before, after;
  };
  // A moved position goes to 5, 4 closes up to 3, and 6 and 0 lie outside the shifted range. An
  // unset -1 must stay -1 and not be shifted like a position.
  for (Case c : {Case{2, 5}, Case{6, 6}, Case{4, 3}, Case{0, 0}, Case{-1, -1}}) {
    Engine e;
    BuildSentence(e.get(), Plain({1, 2, 3, 4, 5, 6, 7, 8}));
    e->trackedPosition = c.before;
    MovePosition(e.get(), 2, 6);
    EXPECT_EQ(e->trackedPosition, c.after) << c.before;
  }
}

// --- Word list ----------------------------------------------------------------------------

void BuildWordList(CEngine* e) {
  // The sentence is removed so that edits act on the word list; the case that calls DeleteWordAt
  // depends on this.
  delete e->sentence;
  e->sentence = nullptr;
  e->wordList = new CWordList(nullptr, nullptr);
  // Links are 1-based like the list itself: word 1 points to 2, word 3 to 4, word 4 to 1 and word
  // 5 to 3, while word 2 has none. They run in both directions, so a shift shows on either side.
  const int16_t links[] = {2, -1, 4, 1, 3};
  for (int i = 0; i < 5; ++i) e->wordList->Append(MakeWord(W{i + 1, 'n', {}, {}, links[i]}));
}

std::vector<int> ListLinks(CEngine* e) {
  std::vector<int> out;
  for (int i = 1; i <= e->wordList->Count(); ++i) out.push_back(e->wordList->Get(i)->linkPos);
  return out;
}
std::vector<int> ListIds(CEngine* e) {
  std::vector<int> out;
  for (int i = 1; i <= e->wordList->Count(); ++i) out.push_back(e->wordList->Get(i)->wordId);
  return out;
}

// Both lists are compared after each edit because a link must follow its head word. Moving 1
// before 4 gives the order 2, 3, 1, 4, 5: word 4 still points to word 1, now at 3, and word 5 to
// word 3, now at 2. When the head is deleted, as word 3 is for word 5, the link becomes -1.
TEST(WordListEdits, shift_move_and_exchange_the_head_links) {
  struct Case {
    const char* name;
    std::function<void(CEngine*)> edit;
    std::vector<int> ids, links;
  };
  const Case cases[] = {
      {"insert before 2",
       [](CEngine* e) {
         std::unique_ptr<CWord> w(MakeWord(W{9}));
         EXPECT_EQ(InsertWordListWordAt(e, 2, w.get()), 1);
       },
       {1, 9, 2, 3, 4, 5}, {3, -1, -1, 5, 1, 4}},
      {"insert refused",
       [](CEngine* e) {
         std::unique_ptr<CWord> w(MakeWord(W{9}));
         EXPECT_EQ(InsertWordListWordAt(e, 9, w.get()), 0);
       },
       {1, 2, 3, 4, 5}, {2, -1, 4, 1, 3}},
      {"delete 3", [](CEngine* e) { DeleteWordListWordAt(e, 3); }, {1, 2, 4, 5}, {2, -1, 1, -1}},
      {"delete through the sentence form", [](CEngine* e) { DeleteWordAt(e, 3); }, {1, 2, 4, 5}, {2, -1, 1, -1}},
      {"move 1 before 4", [](CEngine* e) { EXPECT_EQ(MoveWordListWord(e, 1, 4), 1); }, {2, 3, 1, 4, 5},
       {-1, 4, 1, 3, 2}},
      {"move to next is no move", [](CEngine* e) { EXPECT_EQ(MoveWordListWord(e, 2, 3), 0); }, {1, 2, 3, 4, 5},
       {2, -1, 4, 1, 3}},
      {"exchange 1 and 2", [](CEngine* e) { MoveWordListWordTo(e, 1, 2); }, {2, 1, 3, 4, 5}, {-1, 1, 4, 2, 3}},
  };
  for (const Case& c : cases) {
    Engine e;
    BuildWordList(e.get());
    c.edit(e.get());
    EXPECT_EQ(ListIds(e.get()), c.ids) << c.name;
    EXPECT_EQ(ListLinks(e.get()), c.links) << c.name;
  }
}

// With a sentence present the number is passed on unchanged as a sentence position, so 1 means w2,
// the predicate of level 0, and not the first word.
TEST(WordListEdits, delete_of_the_word_list_form_hands_over_to_the_sentence) {
  Engine e;
  BuildFixture(e.get());
  DeleteWordListWordAt(e.get(), 1);
  EXPECT_EQ(e->sentence->Count(), 7);
  EXPECT_EQ(e->predicate[0], -1);
  EXPECT_EQ(e->subClauseLast, 1);
}

}  // namespace

}  // namespace es_en
