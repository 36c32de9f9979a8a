// The clause rule set frame with its rule stages as stand-ins, the end
// sequence, the assembly of clause variants and the clause variant transfer,
// with recording versions of the transfer and of the scripted steps.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/clause_assembly.h"
#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/clause/clause_rules.h"
#include "engine/english_spanish/clause/clause_workspace.h"

namespace en_es {

// ---- Recording versions (strong: they replace the weak defaults) ----------------

struct Call {
  std::string name;
  std::vector<int> args;
};
// The recording functions append here in call order, so a test can check both the order of the
// steps and their arguments.
std::vector<Call> g_calls;
int g_rerunAnswers = 0;  // CheckClauseVariants answers true this many times
// Scripts what the level start rules do in a turn. Left empty, each turn goes straight to
// kTurnClose.
std::function<ClauseStage(CEngine*, ClauseFrame*)> g_levelStart;
// Runs in place of the piece chain, so a test can change the element list in the middle of the
// variant steps.
std::function<void(CEngine*)> g_pieceChain;
bool g_sentenceFull = false;  // InsertElementWord refuses

int CountOf(const std::string& name) {
  int n = 0;
  for (const Call& c : g_calls) n += c.name == name;
  return n;
}
// Returns the earliest call under that name, or null when there is none, so a test should
// establish the count before it reads args. The pointer leads into g_calls and is lost once the
// vector grows or is cleared.
const Call* FirstOf(const std::string& name) {
  for (const Call& c : g_calls)
    if (c.name == name) return &c;
  return nullptr;
}

void TransferClauseEntry(CEngine*, int16_t first, int16_t last, int16_t clauseLastWord) {
  g_calls.push_back({"TransferClauseEntry", {first, last, clauseLastWord}});
}
void TransferInfinitiveClause(CEngine*, char* code, int16_t* first, int16_t last, int16_t clauseLastWord) {
  // The start is stored by value, as it stands at the call. Only the first letter of the code is
  // kept, so args[1] is the start element.
  g_calls.push_back({"TransferInfinitiveClause", {code[0], *first, last, clauseLastWord}});
}
void TransferSubordinateLinks(CEngine* e, int16_t clauseLastWord, int16_t previousClauseEnd) {
  // The current level's range is copied at the moment of the call, because the level arrays are
  // reused for later pieces. It ends up in args[2] and args[3].
  const ClauseWorkspace& c = e->clause;
  g_calls.push_back({"TransferSubordinateLinks",
                     {clauseLastWord, previousClauseEnd, c.levelFirst[c.currentLevel], c.levelLast[c.currentLevel]}});
}
int16_t MergePredicateAsComplement(CEngine*, int16_t m, int16_t b) {
  g_calls.push_back({"MergePredicateAsComplement", {m, b}});
  return 1;
}
bool CheckClauseVariants(CEngine*, SpanList*, int16_t previousClauseEnd) {
  g_calls.push_back({"CheckClauseVariants", {previousClauseEnd}});
  // Counts down one answer per call: with g_rerunAnswers at 1 the first check asks for a rerun and
  // the second lets the run finish.
  if (g_rerunAnswers <= 0) return false;
  --g_rerunAnswers;
  return true;
}
void ApplyParentheticalSayRule(CEngine* e, ClauseFrame* f) {
  // Logged as PreRules, not under the function's own name. The entry shows the counts that a run
  // starts with, before any rule stage.
  g_calls.push_back({"PreRules", {e->clause.elementCount, e->clause.predicateCount, f->clauseLastWord}});
}
ClauseStage RunLevelStartRules(CEngine* e, ClauseFrame* f) {
  // The third value is the start of level 1 whatever the current level is, so it can be compared
  // with the turn's own position in cur.
  g_calls.push_back({"LevelStart", {f->pred, f->cur, e->clause.levelFirst[1]}});
  return g_levelStart ? g_levelStart(e, f) : ClauseStage::kTurnClose;
}
void ProcessPieceChain(CEngine* e, int16_t, SpanList*) {
  if (g_pieceChain) g_pieceChain(e);
}
// A new word record after element k - 1's head; later elements move up.
int16_t InsertElementWord(CEngine* e, int16_t k, int16_t, int16_t*, int16_t) {
  ClauseWorkspace& c = e->clause;
  // The new word goes right behind the previous element's head: for k = 2 and a head at word 1 it
  // becomes word 2. Element 0 has head 0 in the fixture, so k = 1 gives word 1.
  const int16_t at = int16_t(c.elementHead[k - 1] + 1);
  // Refuses before anything is changed, so on 0 the words and elements are as the caller left
  // them. The shift below writes record wordCount + 1, which must still be inside the array.
  if (g_sentenceFull || e->wordCount + 1 >= kWordRecordCount) return 0;
  // Copies from the end downwards so that no record is overwritten before it has moved: with four
  // words and at = 2, 4 goes to 5, 3 to 4, then 2 to 3.
  for (int16_t w = e->wordCount; w >= at; --w) e->words[w + 1] = e->words[w];
  ++e->wordCount;
  InitWordRecord(&e->words[at]);
  for (int16_t j = 1; j <= c.elementCount; ++j) {
    // Element k is the new one and gets its position below; moving it here as well would be lost
    // work on a slot that has no word yet.
    if (j == k) continue;
    // Start and head are tested separately, since an element may begin before the new word and
    // have its head behind it; it then grows by one word.
    if (c.elementStart[j] >= at) ++c.elementStart[j];
    if (c.elementHead[j] >= at) ++c.elementHead[j];
  }
  c.elementStart[k] = c.elementHead[k] = at;
  return 1;
}

namespace {

class ClauseRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These globals outlive a test, so a script or count left from the previous one would steer
    // the next.
    g_calls.clear();
    g_rerunAnswers = 0;
    g_levelStart = nullptr;
    g_pieceChain = nullptr;
    g_sentenceFull = false;
  }
  // The list nodes are released here for the tests that stop before an assembly or never run one.
  void TearDown() override { FreeSpanList(&engine->spanList); }
  // One element per word; groups as many, so that the end can be checked.
  void Clause(const std::vector<std::string>& words, std::initializer_list<int16_t> predicates = {}) {
    SentenceBuilder builder(engine.get());
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
    ClauseWorkspace& c = engine->clause;
    // Some tests call this several times on one engine, so slots past the new, shorter count must
    // not keep the positions of the previous clause.
    std::memset(c.elementStart, 0, sizeof c.elementStart);
    std::memset(c.elementHead, 0, sizeof c.elementHead);
    c.elementCount = int16_t(words.size());
    // Element k is word k, which lets the tests use one number for both until a word or element is
    // inserted.
    for (int16_t k = 1; k <= c.elementCount; ++k) c.elementStart[k] = c.elementHead[k] = k;
    SetPredicates(engine.get(), predicates);
    engine->groups.groupCount = c.elementCount;
    engine->groups.clauseCount = 1;
  }
  int16_t Run(int16_t last, int16_t* clauseLast = nullptr) {
    // The rule set may rewrite the last word through the pointer, so it works on a local copy that
    // is handed out only on request. The 0 passed with it is the previous clause's end.
    int16_t w = last;
    const int16_t answer = RunClauseRules(engine.get(), &w, 0);
    if (clauseLast != nullptr) *clauseLast = w;
    return answer;
  }
  // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on with the failure
  // recorded.
  void AddPiece(ClauseVariant v) { ASSERT_TRUE(AppendSpanNode(&engine->spanList, v)); }
  // Words 3 and 4 of "n j n v", the predicate's clause introduced by word 2,
  // asking for an implicit subject (flag 4).
  static ClauseVariant ImplicitSubjectPiece() {
    ClauseVariant v;
    v.first = 3;
    v.last = 4;
    v.lastPredicate = 1;
    v.predicateShift = 0;
    v.introducer = 2;
    v.level = 1;
    v.flags = 4;
    return v;
  }
  EnginePtr engine = MakeTestEngine();
};

TEST_F(ClauseRulesTest, ClauseWithoutPredicatesIsOneGapPieceAtLevelOne) {
  Clause({"n00ec", "p0", "n00ec"});
  int16_t last = 0;
  EXPECT_EQ(Run(3, &last), 1);
  EXPECT_EQ(last, 3);
  EXPECT_EQ(CountOf("CheckClauseVariants"), 0);
  ASSERT_EQ(CountOf("TransferClauseEntry"), 1);
  EXPECT_EQ(FirstOf("TransferClauseEntry")->args, (std::vector<int>{1, 3, 3}));
  EXPECT_EQ(engine->clause.elementCount, 0);
  EXPECT_EQ(engine->clause.predicateCount, 0);
  EXPECT_EQ(engine->groups.groupCount, 0);
  EXPECT_EQ(engine->groups.clauseCount, 0);
  EXPECT_EQ(engine->spanList.head, nullptr);
  // The assembly cleared the piece's marks.
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1322), ' ');
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1283), ' ');
}

TEST_F(ClauseRulesTest, EmptyClauseKeepsItsLastWord) {
  // With no elements there is no head to take a last word from, so the 7 passed in must come back
  // unchanged.
  Clause({});
  int16_t last = 0;
  EXPECT_EQ(Run(7, &last), 1);
  EXPECT_EQ(last, 7);
  EXPECT_TRUE(g_calls.size() == 1 && g_calls[0].name == "PreRules");
}

TEST_F(ClauseRulesTest, OneWordClauseReachesTheTransfer) {
  Clause({"n00ec"});
  EXPECT_EQ(Run(1), 1);
  ASSERT_EQ(CountOf("TransferClauseEntry"), 1);
  EXPECT_EQ(FirstOf("TransferClauseEntry")->args, (std::vector<int>{1, 1, 1}));
}

TEST_F(ClauseRulesTest, TwoOpeningMarksStartTheFirstTurnAtElementThree) {
  // The first literal is split because a hex escape takes in every hex digit that follows, and the
  // 0 would become part of it.
  Clause({"\xE9" "0", "[0", "n00ec", "v3e0p", "n00ec"}, {4});
  EXPECT_EQ(Run(5), 1);
  ASSERT_EQ(CountOf("LevelStart"), 1);
  EXPECT_EQ(FirstOf("LevelStart")->args, (std::vector<int>{1, 3, 3}));
  // The turn close recorded 3..5; the marks before it are a gap of their own.
  ASSERT_EQ(CountOf("TransferSubordinateLinks"), 1);
  EXPECT_EQ(FirstOf("TransferSubordinateLinks")->args[2], 3);
  EXPECT_EQ(FirstOf("TransferSubordinateLinks")->args[3], 5);
  EXPECT_EQ(CountOf("TransferClauseEntry"), 1);
}

TEST_F(ClauseRulesTest, TurnAfterAbsorbedPredicatesStartsBehindThem) {
  Clause({"n00ec", "v3e0p", "c0", "v3e0p", "n00ec", "v3e0p", "n00ec"}, {2, 4, 6});
  g_levelStart = [](CEngine* e, ClauseFrame* f) {
    if (f->pred != 1) return ClauseStage::kTurnClose;
    // The first turn absorbs the second predicate and ends its stretch at element 4. The next turn
    // must therefore begin with predicate 3 at element 5, although that predicate itself is
    // element 6.
    AdvanceLevelPredicate(e, &f->pred, &e->clause.predicateCount, &f->afterPredicate);
    e->clause.levelLast[1] = 4;
    f->resumeStage = ClauseStage::kTurnEnd;
    return ClauseStage::kRecordStretch;
  };
  EXPECT_EQ(Run(7), 1);
  std::vector<std::vector<int>> turns;
  for (const Call& call : g_calls)
    if (call.name == "LevelStart") turns.push_back(call.args);
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_EQ(turns[1], (std::vector<int>{3, 5, 5}));  // pred 3, from element 5
}

TEST_F(ClauseRulesTest, RerunRepeatsOnTheSameListsAndTransfersNothing) {
  Clause({"n00ec", "v3e0p", "n00ec"}, {2});
  g_rerunAnswers = 1;
  // 9 lies past the three elements on purpose: a run that asks for a rerun hands it back as it
  // was, while the finished run replaces it with 3.
  int16_t last = 9;
  EXPECT_EQ(Run(9, &last), 0);
  EXPECT_EQ(last, 9);
  EXPECT_EQ(CountOf("TransferSubordinateLinks") + CountOf("TransferClauseEntry"), 0);
  EXPECT_EQ(engine->spanList.head, nullptr);
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1322), '0');
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1283), '0');
  // The lists must survive the first run, as the second one starts from them: its PreRules entry
  // again shows three elements and one predicate.
  EXPECT_EQ(engine->clause.elementCount, 3);
  g_calls.clear();
  EXPECT_EQ(Run(9, &last), 1);
  EXPECT_EQ(FirstOf("PreRules")->args, (std::vector<int>{3, 1, 9}));
  EXPECT_EQ(CountOf("TransferSubordinateLinks"), 1);
  EXPECT_EQ(last, 3);
}

TEST_F(ClauseRulesTest, LastAllowedRunNeverAsksForARerun) {
  Clause({"n00ec", "v3e0p", "n00ec"}, {2});
  g_rerunAnswers = 1;
  engine->clause.rerunCheckOff = 1;
  EXPECT_EQ(Run(3), 1);
  EXPECT_EQ(CountOf("CheckClauseVariants"), 0);
  engine->clause.rerunCheckOff = 0;
}

TEST_F(ClauseRulesTest, ClauseLastWordMarkedInTheWordInformationTable) {
  Clause({"n00ec", "v3e0p", "n00ec"}, {2});
  int32_t id = 0;
  ASSERT_NE(engine->wordInfo.AddWord(&id), 0);
  // The last slot of the paradigm array holds the word's id in the information table, not a
  // paradigm.
  engine->words[3].paradigms[kWordArraySize - 1] = int16_t(id);
  EXPECT_EQ(Run(3), 1);
  const WordInfo* record = engine->wordInfo.Record(id);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->slots[0].charValue, 1);
  EXPECT_EQ(record->slots[0].flags & 1, 1);
}

TEST_F(ClauseRulesTest, ClauseLastWordFollowsTheVariantSteps) {
  Clause({"n00ec", "v3e0p", "n00ec", "d0"}, {2});
  // Takes the last element away during the variant steps. The clause's last word must be read
  // afterwards, so it becomes 3 and not the 4 passed in.
  g_pieceChain = [](CEngine* e) { --e->clause.elementCount; };
  int16_t last = 0;
  EXPECT_EQ(Run(4, &last), 1);
  EXPECT_EQ(last, 3);
}

// The slot after the last element is written only when the list has one.
TEST_F(ClauseRulesTest, FullElementListKeepsThePredicateList) {
  Clause({"n00ec", "v3e0p", "n00ec"}, {2});
  ClauseWorkspace& c = engine->clause;
  // The filler elements all point at word 3, so the list is full while the sentence keeps its
  // three words.
  for (int16_t k = 4; k <= kElementInsertMax; ++k) c.elementStart[k] = c.elementHead[k] = 3;
  c.elementCount = kElementInsertMax;
  EXPECT_EQ(Run(3), 1);
  EXPECT_EQ(CountOf("LevelStart"), 1);
  EXPECT_EQ(CountOf("TransferSubordinateLinks"), 1);
}

// ---- Assembly -----------------------------------------------------------------------

TEST_F(ClauseRulesTest, ImplicitSubjectIsANewEmptyPronounBeforeThePiece) {
  Clause({"n00ec", "j0", "n00ec", "v3e0p"}, {4});
  AddPiece(ImplicitSubjectPiece());
  AssembleClauseVariants(engine.get(), engine->spanList.head, 4, 0);
  const ClauseWorkspace& c = engine->clause;
  ASSERT_EQ(c.elementCount, 5);
  ASSERT_EQ(engine->wordCount, 5);
  EXPECT_EQ(c.elementHead[2], 2);
  EXPECT_EQ(CodeSpan(engine.get(), 2, 1, 7), "m00e3r0");
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1308), 'w');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1175), 'a');
  EXPECT_EQ(engine->words[2].paradigms[0], 32000);
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1322), 'b');  // the old introducer opens a nested stretch
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1283), 'e');
  const ClauseVariant& after = engine->spanList.head->variant;
  // The pronoun takes element 2 and pushes the old introducer to 3, so the piece now starts at 2
  // and the pronoun is its introducer.
  EXPECT_EQ(after.first, 2);
  EXPECT_EQ(after.introducer, 2);
  ASSERT_EQ(CountOf("TransferSubordinateLinks"), 1);
  EXPECT_EQ(FirstOf("TransferSubordinateLinks")->args[0], 5);  // the clause grew by one word
}

TEST_F(ClauseRulesTest, ImplicitSubjectIsDroppedWhenTheListIsFull) {
  Clause({"n00ec", "j0", "n00ec", "v3e0p"}, {4});
  engine->clause.elementCount = kElementInsertMax;  // InsertClauseElement refuses
  AddPiece(ImplicitSubjectPiece());
  AssembleClauseVariants(engine.get(), engine->spanList.head, 4, 0);
  EXPECT_EQ(engine->wordCount, 4);
  // The request flag is cleared when the insertion fails, and the piece is still transferred with
  // the clause's last word left at 4.
  EXPECT_EQ(engine->spanList.head->variant.flags & 4u, 0u);
  EXPECT_EQ(FirstOf("TransferSubordinateLinks")->args[0], 4);
}

TEST_F(ClauseRulesTest, ImplicitSubjectWithoutAWordTakesTheElementBack) {
  Clause({"n00ec", "j0", "n00ec", "v3e0p"}, {4});
  // The element is inserted before its word, so a refused word means the element has to be removed
  // again and the piece's start goes back from 2 to 3.
  g_sentenceFull = true;
  AddPiece(ImplicitSubjectPiece());
  AssembleClauseVariants(engine.get(), engine->spanList.head, 4, 0);
  const ClauseWorkspace& c = engine->clause;
  EXPECT_EQ(c.elementCount, 4);
  EXPECT_EQ(c.elementHead[2], 2);
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1), 'j');  // the real introducer keeps its word and code
  const ClauseVariant& after = engine->spanList.head->variant;
  EXPECT_EQ(after.first, 3);
  EXPECT_EQ(after.flags & 4u, 0u);
  EXPECT_EQ(FirstOf("TransferSubordinateLinks")->args[0], 4);
}

TEST_F(ClauseRulesTest, PiecePredicatesSkipThoseOfNestedPieces) {
  Clause({"n0", "v3", "n0", "v3", "n0", "v3", "n0", "v3", "v3", "n0"}, {2, 4, 6, 8, 9});
  ClauseVariant outer;
  outer.first = 1;
  outer.last = 10;
  outer.lastPredicate = 5;
  // A shift of 1 asks for two predicates, counted back from the fifth. Element 9 is taken, element
  // 8 belongs to the nested piece and is skipped, so element 6 is the other.
  outer.predicateShift = 1;
  outer.level = 1;
  AddPiece(outer);
  ClauseVariant nested;
  nested.first = 8;
  nested.last = 8;
  nested.lastPredicate = 0;
  AddPiece(nested);
  AssembleClauseVariants(engine.get(), engine->spanList.head, 10, 0);
  const ClauseWorkspace& c = engine->clause;
  EXPECT_EQ(c.levelPredicateElementCount[1], 2);
  EXPECT_EQ(c.levelPredicateElements[1][0], 6);
  EXPECT_EQ(c.levelPredicateElements[1][1], 9);
}

TEST_F(ClauseRulesTest, PieceWithTooFewOwnPredicatesReadsNoneBelowOne) {
  Clause({"n0", "v3", "n0"}, {2});
  ClauseVariant v;
  v.first = 1;
  v.last = 3;
  v.lastPredicate = 1;
  // A shift of 2 asks for three predicates where only one exists. The slots are filled from the
  // back, so the last holds element 2 and the two before it stay 0.
  v.predicateShift = 2;
  v.level = 1;
  AddPiece(v);
  AssembleClauseVariants(engine.get(), engine->spanList.head, 3, 0);
  const ClauseWorkspace& c = engine->clause;
  EXPECT_EQ(c.levelPredicateElementCount[1], 3);
  EXPECT_EQ(c.levelPredicateElements[1][2], 2);
  EXPECT_EQ(c.levelPredicateElements[1][0], 0);
  EXPECT_EQ(c.levelPredicateElements[1][1], 0);
}

TEST_F(ClauseRulesTest, EmptyListAssemblesNothing) {
  // A level other than the usual 1 makes any write to it visible.
  engine->clause.currentLevel = 2;
  AssembleClauseVariants(engine.get(), nullptr, 3, 0);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(engine->clause.currentLevel, 2);
}

// ---- Variant transfer -----------------------------------------------------------------

TEST_F(ClauseRulesTest, PredicateLessClausesByTheirLeadingElement) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> calls;  // of the transfer and the merge, in order
    int first;                       // where the infinitive transfer starts
  };
  const Case cases[] = {
      {{"d0", "i0", "n00ec"}, {"TransferInfinitiveClause"}, 2},
      {{"ie", "n00ec"}, {"MergePredicateAsComplement", "TransferInfinitiveClause"}, 1},
      {{"n00ec", "i0"}, {"TransferClauseEntry"}, 0},
  };
  for (const Case& c : cases) {
    g_calls.clear();
    Clause(c.words);
    EXPECT_EQ(Run(int16_t(c.words.size())), 1);
    std::vector<std::string> names;
    // Each run logs its PreRules entry, so it is left out before the order is compared.
    for (const Call& call : g_calls)
      if (call.name != "PreRules") names.push_back(call.name);
    EXPECT_EQ(names, c.calls) << c.words[0];
    if (c.first != 0) {
      EXPECT_EQ(FirstOf("TransferInfinitiveClause")->args[1], c.first) << c.words[0];
    }
  }
}

TEST_F(ClauseRulesTest, PieceAfterAConnectorPieceGoesToTheEnclosingLevel) {
  Clause({"n00ec", "j0", "n00ec", "v3e0p", "n00ec", "n00ec"}, {4});
  ClauseVariant opened;
  opened.first = 2;
  opened.last = 4;
  AddPiece(opened);
  ClauseVariant piece;
  piece.first = 5;
  piece.last = 6;
  AddPiece(piece);
  ClauseWorkspace& c = engine->clause;
  c.currentLevel = 2;
  c.levelFirst[2] = 5;
  c.levelFirst[1] = 5;
  // The scan floor is one past the piece's last element: 7 gives a range that ends at 6.
  c.scanFloor[2] = 7;
  c.levelKind[2] = 'j';
  TranslateClauseVariant(engine.get(), 6, 0);
  EXPECT_EQ(c.currentLevel, 1);
  EXPECT_EQ(c.levelKind[1], 'j');
  EXPECT_EQ(c.levelLast[1], 6);
  ASSERT_EQ(CountOf("TransferClauseEntry"), 1);
  EXPECT_EQ(FirstOf("TransferClauseEntry")->args, (std::vector<int>{5, 6, 6}));
  // A piece's predicate count is its shift plus one, so -1 stands for no predicates.
  EXPECT_EQ(c.levelPredicateShift, -1);
}

TEST_F(ClauseRulesTest, LevelOnePieceIsTransferredWithItsOwnRange) {
  Clause({"n00ec", "j0", "n00ec", "v3e0p", "n00ec"}, {4});
  ClauseVariant opened;
  opened.first = 2;
  AddPiece(opened);
  ClauseVariant piece;
  piece.first = 3;
  AddPiece(piece);
  ClauseWorkspace& c = engine->clause;
  c.currentLevel = 1;
  c.levelFirst[1] = 3;
  c.scanFloor[1] = 5;
  // A marker value in the next level's slot, which shows whether the transfer writes beyond level
  // 1.
  c.levelLast[2] = 99;
  TranslateClauseVariant(engine.get(), 5, 0);
  EXPECT_EQ(c.currentLevel, 1);
  EXPECT_EQ(c.levelLast[2], 99);  // no other level is touched
  ASSERT_EQ(CountOf("TransferClauseEntry"), 1);
  EXPECT_EQ(FirstOf("TransferClauseEntry")->args, (std::vector<int>{3, 4, 5}));
}

TEST_F(ClauseRulesTest, HeadDefaultsOfTheIntroducer) {
  Clause({"n00ec", "00", "v3e0p", "n00ec"}, {3});
  ClauseWorkspace& c = engine->clause;
  c.currentLevel = 2;
  // This and the next two values are leftovers that the call has to reset to 0 along with setting
  // the code letters.
  c.levelIntroducer[2] = 2;
  c.levelBoundary[2] = 3;
  c.levelElementCount[2] = 4;
  c.elementStart[2] = 2;
  SetVariantHeadDefaults(engine.get(), 5, 4, 0);
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1), 'n');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 4), 'r');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1126), 'p');
  EXPECT_EQ(c.elementStart[2], 1);
  EXPECT_EQ(c.levelIntroducer[2], 0);
  EXPECT_EQ(c.levelBoundary[2], 0);
  EXPECT_EQ(c.levelElementCount[2], 0);
  EXPECT_EQ(CountOf("TransferSubordinateLinks"), 1);
}

TEST_F(ClauseRulesTest, OpeningGerundElement) {
  struct Case {
    std::vector<std::string> words;
    int found;
  };
  // The gerund is found at the level's first element or behind a connector there; gv does not
  // count as one, and 0 means none.
  const Case cases[] = {{{"gg", "n00ec"}, 1}, {{"j0", "gg"}, 2}, {{"gv", "n00ec"}, 0}, {{"n00ec"}, 0}};
  for (const Case& c : cases) {
    Clause(c.words);
    engine->clause.currentLevel = 1;
    engine->clause.levelFirst[1] = 1;
    EXPECT_EQ(FindOpeningGerundElement(engine.get()), c.found) << c.words[0];
  }
}

}  // namespace
}  // namespace en_es
