// The frame rules of the sub-clause attachment over sentence fixtures: the
// gate that sends an entry straight on to the opener rules, and the rules
// that defer an entry (infinitive after infinitive, a repeated
// subordinator). The synthesis calls are not under test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/clause_structure_internal.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

using namespace clause_fixtures;

// The synthesis calls are not under test here.
void FakeSynthesizeClause(CEngine*, int16_t, char) {}
void FakeTransferClause(CEngine*, int16_t, char, int16_t) {}
void FakeApplySubjectCandidateRules(CEngine*, int16_t, char) {}
void FakePromoteGroupToSubject(CEngine*, int16_t, char) {}
void FakeTranslateCommaSayClause(CEngine*, int16_t, int16_t, char*) {}
void FakeTranslateFactThat(CEngine*, int16_t) {}
void FakeMakePredicateNonFinite(CEngine*, int16_t, int16_t) {}

namespace {

W Noun(int32_t id) { return W{id, 'n', {{8, '0'}}, {{{0, 4}, {1, 1}, {3, 0}}}}; }
W Comma(int32_t id) { return W{id, ','}; }
W Conjunction(int32_t id) { return W{id, 'c'}; }
W Preposition(int32_t id) { return W{id, 'p', {{3, 'e'}}}; }
W Relative(int32_t id) { return W{id, 'm', {{3, 'q'}}}; }
W FiniteVerb(int32_t id, char code417 = '0') { return W{id, 'v', {{417, code417}}, {{{0, 4}, {1, 1}, {3, 8}}}}; }
W Infinitive(int32_t id) { return W{id, 'v', {}, {{{3, 512}}}}; }
W Subordinator(int32_t id, char code3) { return W{id, 'j', {{3, code3}}}; }
W Marked405(W w, char state) {
  w.letters.push_back({405, state});
  return w;
}

// The sentence: the word two before s, the word before s, s, and the verb
// of level 1 after s (or s itself).
struct GateCase {
  const char* name;
  W twoBefore, before, start, verb;
  char twoBeforeRole;
  bool verbIsStart;
  int16_t cur;
  bool deferred;
  int16_t resume;
  bool skips;
};

class SubClauseRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { g_stageHooks.synthesizeImperative = nullptr; }
  Engine e;
};

TEST_F(SubClauseRulesTest, frame_rules_are_skipped_for_entries_they_cannot_attach) {
  const GateCase cases[] = {
      // The first entry never attaches through the frame rules.
      {"first entry", Noun(1), Comma(2), Relative(3), FiniteVerb(4), 0, false, 0, false, -1, true},
      {"second entry after a comma", Noun(1), Comma(2), Relative(3), FiniteVerb(4), 0, false, 1, false, -1, false},
      {"second entry after a conjunction", Noun(1), Conjunction(2), Relative(3), FiniteVerb(4), 0, false, 1, false,
       -1, false},
      {"no comma, no conjunction", Noun(1), Noun(2), Relative(3), FiniteVerb(4), 0, false, 1, false, -1, true},
      {"no comma, verb with a folded particle", Noun(1), Noun(2), Relative(3), FiniteVerb(4, 'i'), 0, false, 1,
       false, -1, false},
      {"the deferred entry itself", Noun(1), Comma(2), Relative(3), FiniteVerb(4), 0, false, 1, true, 1, true},
      {"deferred, another entry", Noun(1), Comma(2), Relative(3), FiniteVerb(4), 0, false, 2, true, 1, false},
      {"not deferred, resume index only", Noun(1), Comma(2), Relative(3), FiniteVerb(4), 0, false, 1, false, 1,
       false},
      // After a folded clause (role 'S' two before s).
      {"folded before, s a plain noun", Noun(1), Comma(2), Noun(3), FiniteVerb(4), 'S', false, 1, false, -1, true},
      {"folded before, s the verb", Noun(1), Comma(2), FiniteVerb(3), FiniteVerb(4), 'S', true, 1, false, -1, true},
      {"folded before, s an opener", Noun(1), Comma(2), Relative(3), FiniteVerb(4), 'S', false, 1, false, -1, false},
      {"folded before, s a preposition", Noun(1), Comma(2), Preposition(3), FiniteVerb(4), 'S', false, 1, false, -1,
       false},
      // Directly after a clause attached with state 'I'.
      {"after 'I', infinitive verb", Marked405(Noun(1), 'I'), Comma(2), Noun(3), Infinitive(4), 0, false, 1, false,
       -1, true},
      {"after 'I', finite verb", Marked405(Noun(1), 'I'), Comma(2), Noun(3), FiniteVerb(4), 0, false, 1, false, -1,
       false},
      {"after 'A', infinitive verb", Marked405(Noun(1), 'A'), Comma(2), Noun(3), Infinitive(4), 0, false, 1, false,
       -1, false},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<P> positions = {P{{Noun(9)}}, P{{c.twoBefore}}, P{{c.before}}, P{{c.start}}};
    if (!c.verbIsStart) positions.push_back(P{{c.verb}});
    positions[1].role = c.twoBeforeRole;
    BuildSentence(e.get(), positions);
    ClearStore(e.get());
    for (int i = 0; i <= 2; ++i) e->subClauses[i].verb = static_cast<int16_t>(i == 2 ? 10 : i);
    e->subClauseLast = 2;
    e->subClauseCur = c.cur;
    e->subClauseResume = c.resume;
    e->clauseStart[1] = 3;
    e->predicate[1] = c.verbIsStart ? 3 : 4;
    clause_structure::CStructureRun run;
    run.e = e.get();
    run.s = 3;
    run.deferred = c.deferred;
    EXPECT_EQ(clause_structure::SkipsFrameRules(run), c.skips);
  }
}

// An entry whose host is a bare infinitive that governs nothing, and whose
// own verb is an infinitive, waits for the clause before it; a subordinator
// that repeats the one opening the host's clause waits too.
TEST_F(SubClauseRulesTest, frame_rules_defer_entries_that_wait_for_an_earlier_clause) {
  using clause_structure::Outcome;
  struct DeferCase {
    const char* name;
    std::vector<P> positions;
    std::vector<int16_t> verbs;
    int16_t start;  // clauseStart of the entry
    bool defers;
  };
  const DeferCase cases[] = {
      {"infinitive after an infinitive",
       {P{{Noun(1)}}, P{{Infinitive(2)}}, P{{Comma(3)}}, P{{Infinitive(4)}}, P{{Noun(5)}}},
       {1, 3},
       3,
       true},
      {"infinitive after a finite verb",
       {P{{Noun(1)}}, P{{FiniteVerb(2)}}, P{{Comma(3)}}, P{{Infinitive(4)}}, P{{Noun(5)}}},
       {1, 3},
       3,
       false},
      {"finite verb after an infinitive",
       {P{{Noun(1)}}, P{{Infinitive(2)}}, P{{Comma(3)}}, P{{FiniteVerb(4)}}, P{{Noun(5)}}},
       {1, 3},
       3,
       false},
      {"same subordinator as the host's clause",
       {P{{Noun(1)}}, P{{FiniteVerb(2)}}, P{{Subordinator(3, 'c')}}, P{{Noun(4)}}, P{{FiniteVerb(5)}}, P{{Comma(6)}},
        P{{Subordinator(7, 'c')}}, P{{Noun(8)}}, P{{FiniteVerb(9)}}},
       {1, 4, 8},
       6,
       true},
      {"another subordinator than the host's clause",
       {P{{Noun(1)}}, P{{FiniteVerb(2)}}, P{{Subordinator(3, 'd')}}, P{{Noun(4)}}, P{{FiniteVerb(5)}}, P{{Comma(6)}},
        P{{Subordinator(7, 'c')}}, P{{Noun(8)}}, P{{FiniteVerb(9)}}},
       {1, 4, 8},
       6,
       false},
  };
  for (const DeferCase& c : cases) {
    SCOPED_TRACE(c.name);
    BuildSentence(e.get(), c.positions);
    ClearStore(e.get());
    const int16_t last = static_cast<int16_t>(c.positions.size() - 1);
    e->sentenceClauseStart = 0;
    e->sentenceClauseEnd = last;
    for (int16_t v : c.verbs) e->subClauses[++e->subClauseLast].verb = v;
    e->subClauseCur = e->subClauseLast;
    e->clauseStart[1] = c.start;
    e->clauseEnd[1] = last;
    clause_structure::CStructureRun run;
    run.e = e.get();
    run.start = 0;
    const Outcome out = clause_structure::ApplyAttachmentRules(run);
    EXPECT_EQ(out == Outcome::Defer, c.defers) << static_cast<int>(out);
  }
}

}  // namespace

namespace {

// The fakes reach their callers through the stage hooks, set before the first
// test runs (after the hooks of the real rules are installed).
class FakeRuleHooks : public ::testing::Environment {
 public:
  void SetUp() override {
    g_stageHooks.promoteGroupToSubject = FakePromoteGroupToSubject;
    g_stageHooks.transferClause = FakeTransferClause;
    g_stageHooks.synthesizeClause = FakeSynthesizeClause;
    g_stageHooks.translateFactThat = FakeTranslateFactThat;
    g_stageHooks.makePredicateNonFinite = FakeMakePredicateNonFinite;
    g_stageHooks.translateCommaSayClause = FakeTranslateCommaSayClause;
    g_stageHooks.applySubjectCandidateRules = FakeApplySubjectCandidateRules;
  }
};
[[maybe_unused]] ::testing::Environment* const g_fakeRuleHooks =
    ::testing::AddGlobalTestEnvironment(new FakeRuleHooks);

}  // namespace

}  // namespace es_en
