// The framework's group-transfer drivers over the clause element list, with
// recording hooks in place of the later stages' steps.
#include "engine/english_spanish/core/group_transfer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

std::vector<std::string> g_calls;

int16_t RecordNoun(CEngine*, int16_t* k, int16_t flags) {
  g_calls.push_back("n" + std::to_string(*k) + "/" + std::to_string(flags));
  return 0;
}
void RecordPronoun(CEngine*, int16_t* k) { g_calls.push_back("m" + std::to_string(*k)); }
// The transfer of element 1 takes element 2 with it.
int16_t RecordNounTakingTwo(CEngine* e, int16_t* k, int16_t flags) {
  RecordNoun(e, k, flags);
  if (*k == 1) *k = 2;
  return 1;
}
// Element 2 begins a recorded piece of elements 2 and 3.
int16_t SkipPieceAtTwo(CEngine*, int16_t* k, int16_t limit) {
  if (*k == 2) *k = 4;
  return *k <= limit ? 1 : 0;
}
void RecordDefaults(CEngine* e, int16_t k, int16_t, char person, char number, char gender) {
  g_calls.push_back(std::string("d") + std::to_string(k) + person + number + gender);
  // The defaults see the text behind the saved front part.
  g_calls.push_back(e->words[1].translation);
}

class GroupTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(engine, nullptr);
    saved = g_groupTransferHooks;
    g_groupTransferHooks = GroupTransferHooks{};
    g_groupTransferHooks.transferNounGroup = RecordNoun;
    g_groupTransferHooks.transferPronounGroup = RecordPronoun;
    g_calls.clear();
  }
  void TearDown() override { g_groupTransferHooks = saved; }
  // One element per word, word i with the code head codes[i - 1].
  void Elements(std::initializer_list<const char*> codes) {
    int16_t i = 0;
    for (const char* code : codes) {
      ++i;
      WordRecord* w = &engine->words[i];
      InitWordRecord(w);
      FillCode(w->code, kCodeSize, code);
      std::strcpy(w->translation, "x#");
      w->paradigms[0] = kFixedParadigm;
      engine->clause.elementStart[i] = engine->clause.elementHead[i] = i;
    }
    engine->wordCount = i;
    engine->clause.elementCount = i;
  }
  EnginePtr engine = MakeTestEngine();
  GroupTransferHooks saved;
};

TEST_F(GroupTransferTest, NounAndPronounElementsUpToTheHighestAreTransferred) {
  // A noun, a noun with 'r' at 4 (number still open), a pronoun, a verb, a noun.
  Elements({"n0", "n00r", "m0", "v0", "n0"});
  TransferNounGroupsInRange(engine.get(), 1, 5, 4);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"n1/1", "m3"}));

  g_calls.clear();
  TransferNounGroupsInRange(engine.get(), 2, 5, 5);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"m3", "n5/1"}));
}

TEST_F(GroupTransferTest, EveryNounAndPronounElementUpToTheCountIsTransferred) {
  // Unlike the range walk, a noun with 'r' at 4 is transferred too.
  Elements({"n0", "n00r", "m0", "v0", "n0", "n0"});
  engine->clause.elementHead[5] = 0;  // an element without a head word
  TransferNounGroups(engine.get(), 5);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"n1/1", "n2/1", "m3"}));

  // A transfer that takes the next element moves the walk past it; without
  // the pronoun transfer that step is left out.
  g_calls.clear();
  g_groupTransferHooks.transferNounGroup = RecordNounTakingTwo;
  g_groupTransferHooks.transferPronounGroup = nullptr;
  TransferNounGroups(engine.get(), 6);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"n1/1", "n6/1"}));
}

TEST_F(GroupTransferTest, NestedPiecesAreSteppedOver) {
  Elements({"n0", "n0", "m0", "n0"});
  g_groupTransferHooks.skipNestedForward = SkipPieceAtTwo;
  TransferNounGroupsInRange(engine.get(), 1, 4, 4);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"n1/1", "n4/1"}));
}

TEST_F(GroupTransferTest, GroupAgreementRunsInsideTheSavedStateAndMarksTheHead) {
  Elements({"n0"});
  std::strcpy(engine->words[1].translation, "el \x02\x02gato#");
  engine->clause.elementHead[0] = 0;
  g_groupTransferHooks.setElementPronounDefaults = RecordDefaults;
  SetGroupAgreement(engine.get(), 1, 'n', '3', 'm', 'f');
  EXPECT_EQ(g_calls, (std::vector<std::string>{"d13mf", "gato#"}));
  EXPECT_STREQ(engine->words[1].translation, "el \x02\x02gato#");
  EXPECT_EQ(engine->words[1].code[1169 - 1], 's');
  EXPECT_EQ(engine->groupSaveDepth, 0);

  // Without the clause stage the state is still saved, restored and marked.
  g_groupTransferHooks.setElementPronounDefaults = nullptr;
  engine->words[1].code[1169 - 1] = ' ';
  SetGroupAgreement(engine.get(), 1, 'n', '3', 'e', 'm');
  EXPECT_EQ(engine->words[1].code[1169 - 1], 's');
  EXPECT_STREQ(engine->words[1].translation, "el \x02\x02gato#");
}

TEST_F(GroupTransferTest, GroupAgreementIsCopiedFromAnotherElementsHead) {
  // Element 2's head: singular by its code, plural feminine first person by
  // its stored agreement, which comes first.
  Elements({"n0", "n00e"});
  char* from = engine->words[2].code;
  from[1340 - 1] = 'm';
  from[1342 - 1] = 'f';
  from[1349 - 1] = '1';
  from[1348 - 1] = 'R';
  engine->words[1].code[26 - 1] = 'x';
  g_groupTransferHooks.setElementPronounDefaults = RecordDefaults;
  CopyGroupAgreement(engine.get(), 1, 2);
  EXPECT_EQ(g_calls[0], "d11mf");
  EXPECT_EQ(engine->words[1].code[26 - 1], '0');
  EXPECT_EQ(engine->words[1].code[1169 - 1], 's');

  // Without stored letters the code decides.
  from[1340 - 1] = from[1342 - 1] = from[1349 - 1] = from[1348 - 1] = ' ';
  g_calls.clear();
  CopyGroupAgreement(engine.get(), 1, 2);
  EXPECT_EQ(g_calls[0], "d13em");
}

}  // namespace
}  // namespace en_es
