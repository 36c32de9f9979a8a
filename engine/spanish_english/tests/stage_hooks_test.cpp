// The hooks through which the earlier stages run the rules of later ones:
// Initialize must set every one of them (an unset hook silently turns a rule
// off), and an unset hook must answer "the rule does not apply".
#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/synthesis/stage_hooks_install.h"

namespace es_en {

namespace {

// The table holds function pointers only; restores it after each test.
class StageHooksTest : public ::testing::Test {
 protected:
  void TearDown() override { g_stageHooks = saved_; }
  SeStageHooks saved_ = g_stageHooks;
};

TEST_F(StageHooksTest, InstallSetsEveryHook) {
  static_assert(sizeof(SeStageHooks) % sizeof(void (*)()) == 0, "the table holds function pointers only");
  g_stageHooks = SeStageHooks{};
  InstallStageHooks();
  constexpr size_t kHooks = sizeof(SeStageHooks) / sizeof(void (*)());
  unsigned char bytes[sizeof(SeStageHooks)];
  std::memcpy(bytes, &g_stageHooks, sizeof bytes);
  const unsigned char zero[sizeof(void (*)())] = {};
  for (size_t i = 0; i < kHooks; ++i)
    EXPECT_NE(std::memcmp(bytes + i * sizeof zero, zero, sizeof zero), 0) << "hook " << i << " is not set";
}

TEST_F(StageHooksTest, UnsetHooksAnswerThatTheRuleDoesNotApply) {
  g_stageHooks = SeStageHooks{};
  EXPECT_EQ(RunShareVerbForm(nullptr, 0, 1), 0);
  EXPECT_EQ(RunFindNominalBeforePredicate(nullptr, 0), -1);
  EXPECT_EQ(RunCanBeSubjectOfVerbAt(nullptr, 0, nullptr), 0);
  EXPECT_EQ(RunIsCoordinatedPair(nullptr, 0), 0);
  EXPECT_EQ(RunCanHeadNounGroup(nullptr, nullptr), 0);
  EXPECT_EQ(RunCanMatchValencyFrame(nullptr, 0, 'v', -1), 0);
  EXPECT_EQ(RunMatchValencySlots(nullptr, nullptr, 0, 0, 'a', nullptr, nullptr, -1), 0);
  // A search answers -1 (0 is a sentence position), a test 0, a no-op hook the engine.
  EXPECT_EQ(RunFindGoverningWordPos(nullptr, 3, 'n'), -1);
  EXPECT_EQ(RunFindCoordinatedContinuation(nullptr, 1), -1);
  EXPECT_EQ(RunHasPrepGovernor(nullptr, 3), 0);
  EXPECT_EQ(RunTestRelativeAntecedent(nullptr, 1, 'T'), 0);
  // A record the caller reads on must come back empty, not as a null pointer.
  ValencySlot slot{};
  slot.argumentPos = 4;
  EXPECT_EQ(RunGetGovernmentInLevel(nullptr, &slot, 0, 'n', 0), &slot);
  EXPECT_EQ(slot.argumentPos, -1);
  PackedGovernment subject{};
  subject.word = 4;
  EXPECT_EQ(RunMatchPredicateSubject(nullptr, &subject, 0, 0), &subject);
  EXPECT_EQ(subject.word, -1);
  int anyEngine = 0;
  CEngine* const engine = reinterpret_cast<CEngine*>(&anyEngine);
  EXPECT_EQ(RunClauseHookNoOp(engine), engine);
  // A frame left from an earlier look-up must not pass for an answer.
  GovernmentFrame frame{};
  frame.subCode = 'x';
  RunGetGovernment(nullptr, &frame, nullptr, 'a', 1, 0);
  EXPECT_EQ(frame.subCode, 0);
  frame.subCode = 'x';
  RunGetGovernmentAt(nullptr, &frame, 0, 'v', 1, 0);
  EXPECT_EQ(frame.subCode, 0);
}

}  // namespace

}  // namespace es_en
