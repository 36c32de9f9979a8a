// The clause synthesis driver's pass order per mode, checked with a runner
// that records every pass and scripts the answers the driver tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/clause_synthesis.h"

namespace es_en {

namespace {

using clause_fixtures::P;
using clause_fixtures::W;

// Runs the clause synthesis driver with Record standing in for the passes, so that what shows is
// the driver's own work: which passes it calls, in what order and how often, and what it writes to
// the clause between them. Record logs each pass in g_script, lets the test's hook look at or
// change the engine, and returns the scripted answer. A test builds its sentence with Clause,
// scripts answers or a hook, calls Run and then reads the log. g_script is global and SetUp resets
// it once per test, so tests that loop over cases assign a fresh Script for each.
struct Script {
  std::vector<std::string> log;
  int16_t placeAnswer = 0;
  int joinAnswers = 0;  // JoinAdjectivesToNouns answers 1 this many times
  int16_t frameAnswer = 0;    // TestVerbFrameConstruction
  int16_t searchAnswer = -1;  // SearchSubjectCandidate: no candidate found
  // Called in the middle of a run, after the pass is logged and before its answer goes back. It
  // can therefore read slots as that pass would find them, or leave changes as that pass might.
  std::function<void(CEngine*, ClausePass, int16_t)> hook;
};
Script g_script;

// Passes without a scripted answer return 0. The function is noexcept, so an exception thrown in a
// hook ends the program instead of failing one test.
int16_t Record(CEngine* e, ClausePass pass, int16_t k, int16_t, char) noexcept {
  g_script.log.emplace_back(ClausePassName(pass));
  if (g_script.hook) g_script.hook(e, pass, k);
  // The comma expression counts down and then returns 1: with joinAnswers at 2, three calls answer
  // 1, 1 and 0.
  if (pass == ClausePass::JoinAdjectivesToNouns && g_script.joinAnswers > 0) return --g_script.joinAnswers, 1;
  if (pass == ClausePass::TestVerbFrameConstruction) return g_script.frameAnswer;
  if (pass == ClausePass::SearchSubjectCandidate) return g_script.searchAnswer;
  return pass == ClausePass::PlaceClauseArguments ? g_script.placeAnswer : 0;
}

int Count(const std::string& name) {
  return static_cast<int>(std::count(g_script.log.begin(), g_script.log.end(), name));
}
bool Ran(const std::string& name) { return Count(name) > 0; }

// True when `order` appears in the log in this order (other passes between).
bool RanInOrder(const std::vector<std::string>& order) {
  // The search goes on one place behind each hit, so a name listed twice needs two separate runs.
  // Extra runs in between are accepted, and the tests use Count where the number matters.
  auto it = g_script.log.begin();
  for (const std::string& name : order) {
    it = std::find(it, g_script.log.end(), name);
    if (it == g_script.log.end()) return false;
    ++it;
  }
  return true;
}

// The index under which the verbs here carry their form: 32 for finite, 256 for imperative and 512
// for infinitive.
constexpr int16_t kVerbForm = 3;
const W kNoun{1, 'n'};
const W kFiniteVerb{2, 'v', {}, {{{kVerbForm, 32}}}};
const W kOpener{5, 'm', {{3, 'q'}}};

class ClauseSynthesisDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { g_script = Script{}; }

  // Positions 0..n-1 form level k's clause with the predicate at p (-1 none)
  // and the candidate at c.
  void Clause(const std::vector<P>& positions, int16_t p, int16_t c = -1, int16_t k = 0) {
    // The bounds and slots are written after ClearStore so that they survive it. The counter
    // starts at 0 for each clause, which lets a test read directly whether the run counted it.
    clause_fixtures::BuildSentence(e_.get(), positions);
    clause_fixtures::ClearStore(e_.get());
    e_->clauseStart[k] = 0;
    e_->clauseEnd[k] = e_->sentenceClauseEnd = static_cast<int16_t>(positions.size() - 1);
    e_->predicate[k] = p;
    e_->candidateGroup[k].word = c;
    e_->clauseCounter = 0;
  }
  void Run(char mode, int16_t k = 0) { SynthesizeClauseWith(e_.get(), k, mode, &Record); }
  // Reads the place where the driver marks a word's role. Record does not touch the words, so a
  // changed value here comes from the driver and not from a pass.
  char Code409(int16_t pos) { return GetWordAt(e_.get(), pos)->homonyms.GetAt(0)->grammarCode[409]; }

  clause_fixtures::Engine e_;
};

// The passes of the verb form step, which the tests of modes 'X' and 'T' check one by one for
// absence.
const std::vector<std::string> kVerbFormPasses = {"SynthesizeImperative", "SynthesizeVerbTense", "ChooseDummySubject",
                                                  "TranslateImpersonalSubject", "UnifyOnColumnsAt"};

// The whole log is compared, so one extra pass fails the case. Mode 0 still hands the clause on
// and counts it; the trial modes 'T' and 'X' leave no trace.
TEST_F(ClauseSynthesisDriverTest, ClauseWithoutPredicateOnlyGoesToTheTransferInModeZero) {
  struct Case {
    char mode;
    std::vector<std::string> log;
    int16_t counter;
  };
  const Case cases[] = {{0, {"TransferClause"}, 1}, {'T', {}, 0}, {'X', {}, 0}};
  for (const Case& c : cases) {
    g_script = Script{};
    Clause({P{{kNoun}}}, -1);
    Run(c.mode);
    EXPECT_EQ(g_script.log, c.log) << int(c.mode);
    EXPECT_EQ(e_->clauseCounter, c.counter) << int(c.mode);
  }
}

TEST_F(ClauseSynthesisDriverTest, ModeZeroRunsEveryStepInItsOrderAndMarksTheRoles) {
  // The noun at 0 is the candidate and the one at 2, set below, is the object, which gives the
  // marks 'S' and 'A' after the run. PlaceClauseArguments answers 0 here, so the argument loop
  // ends after one round.
  Clause({P{{kNoun}}, P{{kFiniteVerb}}, P{{W{3, 'n'}}}}, 1, 0);
  e_->objects[0][0].word = 2;
  Run(0);
  SCOPED_TRACE(::testing::PrintToString(g_script.log));
  // TranslateOfArguments is listed twice on purpose: it has to run before the subject and object
  // are settled and again after PlaceClauseArguments.
  EXPECT_TRUE(RanInOrder({"ScanWordsAfterPredicate", "BindAccusativeCliticFrames", "ApplyOpenerGovernment",
                          "PreparePredicateForm", "TranslateLetConstructions", "NormalizeClauseWords",
                          "MatchPredicateSubject", "FillObjectSlots", "TranslateOfArguments", "RebuildCliticSlots",
                          "SettleSubjectCandidate", "ArbitrateSubjectAndObject", "PlaceClauseArguments", "TranslateOfArguments",
                          "ResolveClauseWordClasses", "SynthesizeCoordinatedVerb",
                          "RearrangeSubjectAndClitics", "TranslateExcept", "BindFreeWordsToPredicate",
                          "DropDoubledClitics", "ApplyPredicateComplementRules", "OrderClauseArguments",
                          "ApplySubjectCandidateRules", "DistinguishSubjectObjectPronouns", "SynthesisHookNoOp",
                          "ResolveCode16PVerb", "SynthesizeImperative", "IdentityHook", "SplitPredicateWord",
                          "SynthesisTailHook", "SynthesizeQuestionForm", "TransferClause", "DetectFocusConstruction",
                          "MoveSubjectBeforeInfinitivePhrase"}));
  EXPECT_EQ(e_->clauseCounter, 1);
  EXPECT_EQ(Code409(0), 'S');
  EXPECT_EQ(Code409(2), 'A');
}

TEST_F(ClauseSynthesisDriverTest, ModeXReturnsAfterTheRearrangementWithoutMarksOrVerbForm) {
  Clause({P{{kNoun}}, P{{kFiniteVerb}}, P{{W{3, 'n'}}}}, 1, 0);
  // In mode 0 this answer would ask for more rounds. Mode 'X' does not call the pass at all, so
  // the loop must end after a single round whatever is scripted.
  g_script.placeAnswer = 1;
  const char before = Code409(0);
  Run('X');
  // Guards the step back from the end below: with fewer than three entries, end() - 3 would point
  // before the start of the log.
  ASSERT_GE(g_script.log.size(), 3u);
  const std::vector<std::string> tail(g_script.log.end() - 3, g_script.log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"RearrangeSubjectAndClitics", "BindFreeWordsToPredicate",
                                            "MarkPersonalAArguments"}));
  for (const std::string& name : kVerbFormPasses) EXPECT_FALSE(Ran(name)) << name;
  for (const char* name : {"TransferClause", "PlaceClauseArguments", "PreparePredicateForm", "TranslateOfArguments"})
    EXPECT_FALSE(Ran(name)) << name;
  EXPECT_EQ(Count("ArbitrateSubjectAndObject"), 1);  // exactly one round of the argument loop
  EXPECT_EQ(e_->clauseCounter, 0);
  EXPECT_EQ(Code409(0), before);
}

TEST_F(ClauseSynthesisDriverTest, ModeTRunsTheClauseRulesAndTheReflexiveCliticOnly) {
  Clause({P{{kNoun}}, P{{kFiniteVerb}}}, 1, 0);
  // Plays a rearrangement that leaves bit 1 set in the level's flags, the state in which this test
  // expects TranslateReflexiveClitic to follow.
  g_script.hook = [](CEngine* e, ClausePass pass, int16_t k) {
    if (pass == ClausePass::RearrangeSubjectAndClitics) e->levelFlags[k] |= 1;
  };
  const char before = Code409(0);
  Run('T');
  EXPECT_TRUE(RanInOrder({"PlaceClauseArguments", "TranslateExcept", "ApplyPredicateComplementRules",
                          "DistinguishSubjectObjectPronouns", "TranslateReflexiveClitic"}));
  for (const std::string& name : kVerbFormPasses) EXPECT_FALSE(Ran(name)) << name;
  for (const char* name : {"TransferClause", "PreparePredicateForm", "OrderClauseArguments", "ResolveClauseWordClasses",
                           "ApplySubjectCandidateRules", "ResolveCode16PVerb", "SynthesizeQuestionForm"})
    EXPECT_FALSE(Ran(name)) << name;
  EXPECT_EQ(e_->clauseCounter, 0);
  EXPECT_EQ(Code409(0), before);
}

// The candidate is the opener itself, a word of class 'm' with 'q' at letter 3. In mode 'A' such a
// clause takes UnifyOnColumnsAt in place of the verb form and is not transferred here, yet the
// focus check still runs.
TEST_F(ClauseSynthesisDriverTest, AttachedClauseWithAnOpenerCandidateUnifiesInsteadOfTheVerbForm) {
  Clause({P{{kOpener}}, P{{kFiniteVerb}}}, 1, 0);
  Run('A');
  EXPECT_TRUE(Ran("UnifyOnColumnsAt"));
  EXPECT_FALSE(Ran("SynthesizeImperative"));
  EXPECT_FALSE(Ran("TransferClause"));
  EXPECT_TRUE(Ran("DetectFocusConstruction"));
}

// An answer of 1 from PlaceClauseArguments asks for another round. Since it comes every time here,
// the limit of four is what ends the loop.
TEST_F(ClauseSynthesisDriverTest, ArgumentLoopStopsAfterFourRounds) {
  Clause({P{{kNoun}}, P{{kFiniteVerb}}}, 1);
  g_script.placeAnswer = 1;
  Run(0);
  EXPECT_EQ(Count("PlaceClauseArguments"), 4);
  EXPECT_EQ(Count("ArbitrateSubjectAndObject"), 4);
}

// A join sends the round back to its start before it reaches PlaceClauseArguments. Two joins
// therefore give three calls of the join pass but one of each pass behind it, and the limit of
// four rounds is not touched.
TEST_F(ClauseSynthesisDriverTest, JoinsRepeatTheRoundWithoutCountingAsOne) {
  Clause({P{{kNoun}}, P{{kFiniteVerb}}, P{{W{3, 'n'}}}, P{{W{4, 'a'}}}}, 1);
  g_script.joinAnswers = 2;
  Run(0);
  EXPECT_EQ(Count("JoinAdjectivesToNouns"), 3);
  EXPECT_EQ(Count("PlaceClauseArguments"), 1);
  EXPECT_EQ(Count("PromoteGroupToSubject"), 1);
}

// A verb that reads as imperative or finite, before an exclamation mark.
const W kImperativeOrFinite{2, 'v', {}, {{{kVerbForm, 256}}, {{kVerbForm, 32}}}};

// ScanWordsAfterPredicate serves as the counter: two runs mean that the driver began the clause
// again once. TransferClause must still run once, so the restart has to come before the clause is
// handed on.
TEST_F(ClauseSynthesisDriverTest, ImperativeRestartNeedsTheExclamationMarkAndHappensOnce) {
  struct Case {
    const char* name;
    char after;
    int16_t level;
    char opener;
    int expectedRuns;
  };
  const Case cases[] = {
      {"sentence clause before '!'", '!', 0, 0, 2},
      {"no exclamation mark", '.', 0, 0, 1},
      {"inner level without quote", '!', 1, 0, 1},
      {"inner level opening with a quote", '!', 1, '"', 2},
      {"inner level opening with a square bracket", '!', 1, '[', 2},
  };
  for (const Case& c : cases) {
    g_script = Script{};
    std::vector<P> positions;
    // An opener takes position 0 and moves the verb to 1, which is why p is read from the size
    // before the verb is added.
    if (c.opener != 0) positions.push_back(P{{W{7, c.opener}}});
    const int16_t p = static_cast<int16_t>(positions.size());
    positions.push_back(P{{kImperativeOrFinite}});
    positions.push_back(P{{W{9, c.after}}});
    Clause(positions, p, -1, c.level);
    // Clause took in the whole sentence. The end goes back to the verb so that the closing mark
    // stands just behind the clause, outside it.
    e_->clauseEnd[c.level] = e_->sentenceClauseEnd = p;
    e_->subClauses[0].verb = p;
    e_->subClauseCur = e_->subClauseLast = 0;
    Run(0, c.level);
    EXPECT_EQ(Count("ScanWordsAfterPredicate"), c.expectedRuns) << c.name;
    EXPECT_EQ(Count("TransferClause"), 1) << c.name;
  }
}

// The start is sampled twice, and the expected {1, 0} shows the preposition at 0 left out while
// the words are normalized and taken in again before the transfer. A start left at 1 would hand on
// the clause without its preposition.
TEST_F(ClauseSynthesisDriverTest, LeadingPrepositionStaysOutsideWhileTheFrameIsBuilt) {
  const W infinitive{2, 'v', {}, {{{kVerbForm, 512}}}};
  Clause({P{{W{1, 'p'}}}, P{{infinitive}}}, 1);
  std::vector<int16_t> starts;
  g_script.hook = [&starts](CEngine* e, ClausePass pass, int16_t k) {
    if (pass == ClausePass::NormalizeClauseWords || pass == ClausePass::TransferClause)
      starts.push_back(e->clauseStart[k]);
  };
  Run(0);
  EXPECT_EQ(starts, (std::vector<int16_t>{1, 0}));
  EXPECT_TRUE(Ran("SynthesizeVerbTense"));  // the infinitive road
  EXPECT_TRUE(Ran("SynthesizeVerbGroupNegation"));
}

// Subject slot and candidate as a pass sees them: "subject word/candidate".
struct Roles {
  std::vector<std::string> seen;
  // -1 stands for an empty slot, so "2/-1" is a subject at position 2 and no candidate, and "-1/2"
  // the reverse.
  void Note(CEngine* e, int16_t k) {
    seen.push_back(std::to_string(e->subjects[k][0].word) + "/" + std::to_string(e->candidateGroup[k].word));
  }
};

// Step 9: a pronoun candidate of code 4 'b' and animacy 'x' becomes the
// subject of a predicate with a '*' government of flag 2 (and none of flag
// 4); of code 4 'z' it stays the candidate.
TEST_F(ClauseSynthesisDriverTest, PronounCandidateBecomesTheSubjectOfAStarGovernment) {
  for (char code4 : {'b', 'z'}) {
    g_script = Script{};
    Clause({P{{kFiniteVerb}}, P{{W{3, 'm', {{4, code4}, {7, 'x'}}}}}}, 0, 1);
    // The government is set on the word that Clause has just built, so this must come after Clause
    // and before Run.
    GovernmentFrame& star = GetWordAt(e_.get(), 0)->homonyms.GetAt(0)->governments[0];
    star.govCode = '*';
    star.govFlags = 2;
    Roles roles;
    g_script.hook = [&roles](CEngine* e, ClausePass pass, int16_t k) {
      if (pass == ClausePass::FillObjectSlots) roles.Note(e, k);
    };
    Run(0);
    // The predicate is at 0 and the pronoun at 1, so "1/-1" shows it moved to the subject and
    // "-1/1" shows it left in place. The one-element vector also demands that FillObjectSlots runs
    // just once.
    EXPECT_EQ(roles.seen, std::vector<std::string>{code4 == 'b' ? "1/-1" : "-1/1"}) << code4;
  }
}

// Steps 10 and 12: in a passive clause the candidate is the subject while the
// object slots are filled, and goes back to the candidate afterwards.
TEST_F(ClauseSynthesisDriverTest, PassiveCandidateIsTheSubjectWhileTheObjectsAreFilled) {
  // The 'P' at letter 16 makes the finite verb passive. The hook samples both sides of the swap:
  // "0/-1" while the objects are filled, then "-1/0" when the clitic slots are rebuilt, so the
  // argument loop again finds a candidate to settle.
  Clause({P{{kNoun}}, P{{W{2, 'v', {{16, 'P'}}, {{{kVerbForm, 32}}}}}}}, 1, 0);
  Roles roles;
  g_script.hook = [&roles](CEngine* e, ClausePass pass, int16_t k) {
    if (pass == ClausePass::FillObjectSlots || pass == ClausePass::RebuildCliticSlots) roles.Note(e, k);
  };
  Run(0);
  EXPECT_EQ(roles.seen, (std::vector<std::string>{"0/-1", "-1/0"}));
}

// Step 18: after the argument loop a passive clause's candidate becomes the
// subject unless a verb frame construction claims it; behind a preposition of
// code 3 'a' its govCode is 'a'.
TEST_F(ClauseSynthesisDriverTest, LateCandidateBecomesTheSubjectUnlessAVerbFrameClaimsIt) {
  // The scripted answer of TestVerbFrameConstruction is the one difference between the rounds: 0
  // lets the noun at 2 become the subject, 1 leaves it as the candidate.
  for (int16_t frame : {0, 1}) {
    g_script = Script{};
    g_script.frameAnswer = frame;
    Clause({P{{W{2, 'v', {{16, 'P'}}, {{{kVerbForm, 32}}}}}}, P{{W{3, 'p', {{3, 'a'}}}}}, P{{kNoun}}}, 0, 2);
    Roles roles;
    g_script.hook = [&roles](CEngine* e, ClausePass pass, int16_t k) {
      // SynthesizeCoordinatedVerb runs after the argument loop, so the roles seen here are those
      // that the later passes work with.
      if (pass == ClausePass::SynthesizeCoordinatedVerb) roles.Note(e, k);
    };
    Run(0);
    EXPECT_EQ(roles.seen, std::vector<std::string>{frame == 0 ? "2/-1" : "-1/2"}) << frame;
    // The govCode is checked just for the promoted subject; it comes from the preposition at 1, in
    // front of the noun.
    if (frame == 0) {
      EXPECT_EQ(e_->subjects[0][0].govCode, 'a');
    }
  }
}

}  // namespace

}  // namespace es_en
