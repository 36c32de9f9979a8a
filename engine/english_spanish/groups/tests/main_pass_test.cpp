// The main pass on hand-built sentences, with the builders, the clause
// stage and the transfer replaced by recording stand-ins.
#include "engine/english_spanish/groups/main_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/tests/recording_services.h"

namespace en_es {
namespace {

using Args = std::vector<int>;

class MainPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(engine, nullptr);
    g_recorder.Reset();
  }
  void Run(std::initializer_list<std::string> words) {
    SentenceBuilder(engine.get(), words);
    ParseAndTransferSentence(engine.get());
  }
  std::vector<Args> ArgsOf(const std::string& name) const {
    std::vector<Args> out;
    for (const RecordedCall& call : g_recorder.CallsOf(name)) out.push_back(call.args);
    return out;
  }
  EnginePtr engine = MakeTestEngine();
};

// The word under test stands at 2 between two adjectives; the clause before
// it ends at 0 and no verb group was built, so the table's arguments are
// (2, 0, ...) with the opening mark '0'.
TEST_F(MainPassTest, EveryDispatchedLetterReachesItsAction) {
  struct Case {
    const char* word;
    const char* call;
    Args args;
  };
  const Case cases[] = {
      {"d0", "TranslateAdverbWord", {2, 0}},
      {"00", "BuildAdverbialGroup", {2, 0, '0', 0, 0, 0}},
      {"=0 | para", "HandleToParticle", {2, 0, 1}},
      {"c0", "TranslateConjunctionWord", {2, 0}},
      {"e0", "BuildAuxiliaryFallbackGroup", {2, 0, 0}},
      {"f0", "ModalWordHook", {2}},
      {"g0", "BuildNonFiniteGroup", {2, '0', 0, 0}},
      {"j0", "BuildConnectorGroup", {2, 0, '0', 0, 0}},
      {"m00e3r", "BuildPronounGroup", {2, 0, '0'}},
      {"m00e3m", "BuildPronounGroup", {2, 0, '0'}},
      {"m00e30r", "BuildReflexivePronounGroup", {2}},
      {"n00ec", "BuildNounGroup", {2, 0}},
      {"p0", "TranslatePrepositionWord", {2, 0}},
      {"s3", "BuildQuantifierGroup", {2}},
      {"t0", "DeterminerWordHook", {3}},
      {"x0", "BuildFiniteVerbGroup", {0, 2, 0}},
      {"y0", "BuildFiniteVerbGroup", {0, 2, 0}},
      {"z0", "BuildFiniteVerbGroup", {0, 2, 0}},
      {"\xAF" "0", "BuildThatGroup", {2, 0, 0, '0', 0}},
      {"v3e0p", "BuildMainVerbGroup", {2, 0, 0, 0}},
      {"i0", "BuildMainVerbGroup", {2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    g_recorder.Reset();
    const std::string third = std::string(c.call) == "DeterminerWordHook" ? "h0" : "a0";
    Run({"a0", c.word, third});
    const std::vector<Args> calls = ArgsOf(c.call);
    ASSERT_FALSE(calls.empty()) << c.word;
    EXPECT_EQ(calls.front(), c.args) << c.word;
  }
}

// A comma hands an -ing word of the clause still marked '?' at 1245 to
// the comma handling; an unmarked one is left alone.
TEST_F(MainPassTest, CommaSettlesAnIngWordMarkedUndecided) {
  Run({"gp 1245=?", "n00ec", ",", "m0"});
  EXPECT_EQ(ArgsOf("HandleCommaInGroups"), (std::vector<Args>{{3, 0, '0'}}));
  g_recorder.Reset();
  Run({"gp", "n00ec", ",", "m0"});
  EXPECT_EQ(g_recorder.Count("HandleCommaInGroups"), 0);
}

// Letters without a builder of their own are pushed as they are.
TEST_F(MainPassTest, PlainLettersArePushedAsOneWordGroups) {
  for (const char* word : {"a0", ",", "h0", "t0", "m00e3", "(", "\xE9"}) {
    g_recorder.Reset();
    g_recorder.OnCall("PrepareClause", [word](CEngine* e, RecordedCall&) {
      EXPECT_EQ(e->groups.groupCount, 1) << word;
      EXPECT_EQ(e->groups.groupHead[1], 1) << word;
    });
    Run({word});
    EXPECT_EQ(g_recorder.Count("PrepareClause"), 1) << word;
  }
}

TEST_F(MainPassTest, WalkResumesAfterTheWordsABuilderTook) {
  // One builder moves the index, another pushes a group reaching further right.
  g_recorder.OnCall("BuildAdverbialGroup", [](CEngine* e, RecordedCall& call) {
    PushGroup(e, e->words[2].code, 2, 2);
    call.args[0] = 3;
  });
  g_recorder.OnCall("BuildQuantifierGroup",
                    [](CEngine* e, RecordedCall&) { PushGroup(e, e->words[7].code, 5, 7); });
  Run({"a0", "00", "d0", "d0", "s3", "d0", "d0", "d0"});
  EXPECT_EQ(ArgsOf("TranslateAdverbWord"), (std::vector<Args>{{4, 0}, {8, 0}}));
}

// A '0' word that the builder makes a verb, handing the index back one word
// and pushing nothing, is taken again at the same index as a verb.
TEST_F(MainPassTest, WordReadAgainAsAVerbIsTakenAgainAtItsIndex) {
  g_recorder.OnCall("BuildAdverbialGroup", [](CEngine* e, RecordedCall& call) {
    e->words[2].code[0] = 'v';
    call.args[0] = 1;
  });
  Run({"a0", "0p", "n00e"});
  EXPECT_EQ(ArgsOf("BuildAdverbialGroup").size(), 1u);
  const std::vector<Args> verb = ArgsOf("BuildMainVerbGroup");
  ASSERT_EQ(verb.size(), 1u);
  EXPECT_EQ(verb[0][0], 2);
}

TEST_F(MainPassTest, SentenceWithoutClauseEndIsClosedOnceAtItsLastWord) {
  Run({"a0", "n00ec", "a0"});
  EXPECT_EQ(ArgsOf("PrepareClause"), (std::vector<Args>{{3, 0}}));
  EXPECT_EQ(ArgsOf("RunClauseRules"), (std::vector<Args>{{3, 0, 0}}));
  EXPECT_EQ(ArgsOf("FinishClause"), (std::vector<Args>{{0, 3}}));
}

TEST_F(MainPassTest, ClauseEndsMakeNoEmptyClause) {
  struct Case {
    std::vector<std::string> words;
    std::vector<Args> clauses;  // PrepareClause(last, previous end)
  };
  const Case cases[] = {
      {{"a0", "!", "."}, {{2, 0}}},          // a full stop right after a clause end joins it
      {{"a0", ".", "\""}, {{2, 0}}},         // a closing quote after the full stop
      {{"a0", ".", "a0", "?"}, {{2, 0}, {4, 2}}},
      {{"[", "a0", "."}, {{3, 1}}},          // an opening bracket joins the clause before
  };
  for (const Case& c : cases) {
    g_recorder.Reset();
    SentenceBuilder builder(engine.get());
    for (const std::string& w : c.words) builder.Word(w);
    builder.Build();
    ParseAndTransferSentence(engine.get());
    EXPECT_EQ(ArgsOf("PrepareClause"), c.clauses) << c.words.size();
  }
}

TEST_F(MainPassTest, SegmentStartClosesTheClauseBeforeIt) {
  struct Case {
    const char* second;
    std::vector<Args> clauses;
  };
  const Case cases[] = {
      {"a0", {{2, 0}, {4, 2}}},
      {"!", {{2, 0}, {4, 2}}},  // the word before already ended a clause: no second close there
  };
  for (const Case& c : cases) {
    g_recorder.Reset();
    g_recorder.OnCall("PrepareSentenceWords", [](CEngine* e, RecordedCall&) {
      GroupAnalysis& g = e->groups;
      g.segmentStarts[3] = g.segmentStarts[2];
      g.segmentStarts[2] = 3;
    });
    Run({"a0", c.second, "a0", "a0"});
    EXPECT_EQ(ArgsOf("PrepareClause"), c.clauses) << c.second;
  }
}

// When the rule set moves the clause's last word on, the walk restarts at the
// word after it instead of dispatching the old word.
TEST_F(MainPassTest, WalkRestartsAfterTheLastWordTheRuleSetGave) {
  g_recorder.OnCall("PrepareSentenceWords", [](CEngine* e, RecordedCall&) {
    GroupAnalysis& g = e->groups;
    g.segmentStarts[3] = g.segmentStarts[2];
    g.segmentStarts[2] = 3;
  });
  bool first = true;
  g_recorder.OnCall("RunClauseRules", [&first](CEngine*, RecordedCall& call) {
    if (first) call.args[0] = 3;
    first = false;
  });
  Run({"a0", "a0", "d0", "d0"});
  EXPECT_EQ(ArgsOf("TranslateAdverbWord"), (std::vector<Args>{{4, 3}}));
  EXPECT_EQ(ArgsOf("FinishClause").front(), (Args{0, 3}));
}

TEST_F(MainPassTest, RuleSetRunsUntilItAnswersDone) {
  g_recorder.Script("RunClauseRules", {0, 0, 1});
  Run({"a0", "n00ec", "a0"});
  EXPECT_EQ(ArgsOf("RunClauseRules"), (std::vector<Args>{{3, 0, 0}, {3, 0, 0}, {3, 0, 0}}));
  EXPECT_EQ(g_recorder.Count("FinishClause"), 1);
}

// A rule set that keeps asking for a re-run is stopped; its last run has the
// re-run check off, and the clause is still handed on.
TEST_F(MainPassTest, RuleSetRunsAreBounded) {
  g_recorder.Script("RunClauseRules", std::vector<int>(3 * kClauseRuleRunsMax, 0));
  Run({"a0", "n00ec", "a0"});
  const std::vector<Args> runs = ArgsOf("RunClauseRules");
  ASSERT_EQ(runs.size(), size_t(kClauseRuleRunsMax));
  EXPECT_EQ(runs.front()[2], 0);
  EXPECT_EQ(runs.back()[2], 1);
  EXPECT_EQ(g_recorder.Count("FinishClause"), 1);
  EXPECT_EQ(engine->groups.groupCount, 0);
  EXPECT_EQ(engine->clause.rerunCheckOff, 0);
}

TEST_F(MainPassTest, RejectedAuxiliaryChainPutsTheModalGroupsBack) {
  int16_t countAtFallback = -1;
  g_recorder.OnCall("BuildAuxiliaryFallbackGroup",
                    [&countAtFallback](CEngine* e, RecordedCall&) { countAtFallback = e->groups.groupCount; });
  Run({"f0", "f0", "e0"});
  EXPECT_EQ(ArgsOf("BuildAuxiliaryGroup").back(), (Args{1, 1, 1, 1}));  // the chain starts at the first modal
  EXPECT_EQ(countAtFallback, 2);
}

TEST_F(MainPassTest, AcceptedAuxiliaryChainReplacesTheModalGroups) {
  g_recorder.Script("BuildAuxiliaryGroup", {1});
  g_recorder.OnCall("BuildAuxiliaryGroup", [](CEngine*, RecordedCall& call) {
    if (call.args[0] == 1) call.args = {3, 1, 3, 1};
  });
  int16_t groups = -1;
  g_recorder.OnCall("PrepareClause", [&groups](CEngine* e, RecordedCall&) { groups = e->groups.groupCount; });
  Run({"f0", "f0", "g0"});
  EXPECT_EQ(groups, 1);
  EXPECT_EQ(g_recorder.Count("BuildNonFiniteGroup"), 0);
}

TEST_F(MainPassTest, PhraseSpansOfANounAndAVerbGroupDoNotOverlap) {
  g_recorder.Script("FindGroupStart", {1});
  g_recorder.OnCall("BuildMainVerbGroup", [](CEngine* e, RecordedCall&) {
    PushGroup(e, e->words[5].code, 4, 5);
    AddPredicate(e, 0);
  });
  std::vector<std::pair<int, int>> spans;
  g_recorder.OnCall("PrepareClause", [&spans](CEngine* e, RecordedCall&) {
    const GroupAnalysis& g = e->groups;
    for (int j = 1; j <= g.phraseCount + 1; ++j) spans.emplace_back(g.phraseStart[j], g.phraseEnd[j]);
  });
  Run({"t0", "a0", "n00ec", "f0", "v3e0p", "a0"});
  EXPECT_EQ(spans, (std::vector<std::pair<int, int>>{{1, 3}, {4, 5}, {6, 6}, {0, 0}}));
}

TEST_F(MainPassTest, PhraseSpansKeepTheirEndEntryInALongSentence) {
  SentenceBuilder builder(engine.get());
  for (int k = 0; k < kWordRecordMax; ++k) builder.Word("a0");
  builder.Build();
  int16_t count = 0;
  g_recorder.OnCall("PrepareClause", [&count](CEngine* e, RecordedCall&) { count = e->groups.phraseCount; });
  ParseAndTransferSentence(engine.get());
  EXPECT_EQ(count, kWordRecordMax);
  EXPECT_EQ(engine->groups.phraseEnd[kWordRecordMax + 1], 0);
}

TEST_F(MainPassTest, CommaRuleMarksCoordinatingCommas) {
  struct Case {
    std::vector<std::string> words;
    const char* comma;  // positions 1, 2 and 1306 of the comma
  };
  const Case cases[] = {
      {{"a0", ",", "a0"}, "c_c"},
      {{"a0", ",", "d0000g", "z0"}, "c_c"},
      {{"n00ec", ",", "c0"}, "c,_"},
      {{"n00ec", ",", "c000c"}, ",__"},
  };
  for (const Case& c : cases) {
    g_recorder.Reset();
    SentenceBuilder builder(engine.get());
    for (const std::string& w : c.words) builder.Word(w);
    builder.Build();
    ParseAndTransferSentence(engine.get());
    std::string got = {CodeLetter(engine.get(), 2, 1), CodeLetter(engine.get(), 2, 2), CodeLetter(engine.get(), 2, 1306)};
    for (char& ch : got) ch = ch == ' ' ? '_' : ch;
    std::string want = c.comma;
    if (want[1] == '_') want[1] = '0';  // position 2 of the blank code
    EXPECT_EQ(got, want) << c.words[2];
  }
}

TEST_F(MainPassTest, ModalAtAClauseEndIsNegatedOrLeftOut) {
  struct Case {
    const char* verb;
    const char* modal;
  };
  const Case cases[] = {{"v3e0p | ir", "no#"}, {"v3e0p | \xAD\xA5 ir", "@#"}};
  for (const Case& c : cases) {
    g_recorder.Reset();
    Run({"n00ec", c.verb, "f0 | poder/901/1", "."});
    EXPECT_EQ(TranslationOf(engine.get(), 3), c.modal) << c.verb;
  }
}

// The count may pass the 30 entries the list stores; the last stored one is read.
TEST_F(MainPassTest, ModalReadsTheLastStoredPredicate) {
  g_recorder.OnCall("BuildMainVerbGroup", [](CEngine* e, RecordedCall& call) {
    PushGroup(e, e->words[call.args[0]].code, static_cast<int16_t>(call.args[0]), static_cast<int16_t>(call.args[0]));
    ClauseWorkspace& c = e->clause;
    for (int k = 0; k < kPredicateMax; ++k) c.predicates[k] = 0;
    c.predicates[kPredicateMax - 1] = e->groups.groupCount;
    c.predicateCount = kPredicateMax + 10;
  });
  Run({"n00ec", "v3e0p | \xAD\xA5 ir", "f0 | poder/901/1", "."});
  EXPECT_EQ(TranslationOf(engine.get(), 3), "@#");
}

// With nothing pushed there is no group before the particle's: the slot in
// front of the list (here naming a word marked as before "to") is not read.
TEST_F(MainPassTest, ParticleWithoutGroupsReadsNoGroupBeforeTheFirst) {
  SentenceBuilder(engine.get(), {"=0 | para", "i0 1234==", "."});
  engine->groups.groupStart[kGroupSlots - 1] = 2;
  g_recorder.OnCall("HandleToParticle", [](CEngine*, RecordedCall&) {});
  ParseAndTransferSentence(engine.get());
  EXPECT_EQ(g_recorder.Count("HandleToParticle"), 1);
  EXPECT_EQ(CodeSpan(engine.get(), 2, 1, 3), "i00");
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1324), ' ');
}

TEST_F(MainPassTest, ParticleRuleMakesTheWordBeforeToAnAdjective) {
  g_recorder.OnCall("HandleToParticle", [](CEngine* e, RecordedCall& call) {
    PushGroup(e, e->words[2].code, 2, 2);
    call.args[0] = 2;
  });
  Run({"n00ec 11=k 1234==", "=0 | para", "a0"});
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1324), 'k');
}

TEST_F(MainPassTest, WordRulesBeforeTheDispatch) {
  Run({"m300 ", "z6", "z00000000000g", "p0"});
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1327), 'd');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1), 'v');
  EXPECT_EQ(CodeSpan(engine.get(), 3, 1, 4), "z000");  // a preposition follows
  g_recorder.Reset();
  Run({"z00000000000g", "a0"});
  EXPECT_EQ(CodeSpan(engine.get(), 1, 1, 4), "v009");
}

TEST_F(MainPassTest, QuantifierBeforeAQuantifierBecomesAPronoun) {
  Run({"sm", "s0"});
  EXPECT_EQ(CodeSpan(engine.get(), 1, 1, 7), "m00e3oP");
  EXPECT_EQ(ArgsOf("SelectVariantsByMarker"), (std::vector<Args>{{1, 0xF8, 1}}));
}

TEST_F(MainPassTest, DummyWordIsResetAndTheCopyFreed) {
  SentenceBuilder(engine.get(), {"a0"});
  std::memset(engine->words[0].code, 'Q', kCodeSize);
  ParseAndTransferSentence(engine.get());
  EXPECT_EQ(CodeSpan(engine.get(), 0, 1, 26), std::string(26, '0'));
  EXPECT_EQ(TranslationOf(engine.get(), 0), "#");
  EXPECT_EQ(engine->groups.savedWords, nullptr);
  EXPECT_EQ(engine->words[1].savedIndex, 1);
}

}  // namespace
}  // namespace en_es
