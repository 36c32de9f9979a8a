// Sentences of the real dictionary through the clause driver, with a
// synthesis that records each sub-clause it is handed in the full mode: its
// words, its predicate and its subject candidate. The values were checked by hand once and are kept as
// a regression.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/clause/clause_drivers.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"
#include "engine/spanish_english/tests/recorded_clause.h"

namespace es_en {

namespace {

std::vector<std::string> g_synthesised;

}  // namespace

// The recording synthesis: the clause driver's calls of the full mode.
void FakeSynthesizeClause(CEngine* e, int16_t k, char mode) {
  if (mode != 0) return;
  g_synthesised.push_back(recorded_clause::Describe(e, k) + ", subject " +
                          recorded_clause::TextAt(e, e->candidateGroup[k].word));
}

namespace {

#if defined(ZELVOLDB_MODULE)

class SubClauseDriverTest : public CDictionaryEngineTest {
 protected:
  std::vector<std::string> Synthesised(const std::string& text) {
    g_synthesised.clear();
    RunLexical(text);
    ProcessSentence(engine_);
    return g_synthesised;
  }
};

TEST_F(SubClauseDriverTest, records_each_sub_clause_with_its_subject) {
  struct Case {
    const char* source;
    std::vector<std::string> subClauses;
  };
  const Case cases[] = {
      // A relative clause whose "que" is its subject: attached with state
      // 'A' by the clause-structure pass and folded into its antecedent, it
      // is no sub-clause of its own in the full mode.
      {"El perro que come pan duerme", {"[perro duerme] verb duerme, subject perro"}},
      // A complement clause after a verb of saying: attached with its own
      // state, it stays inside the host clause as one position.
      {"Juan dice que el perro come pan", {"[Juan dice que] verb dice, subject Juan"}},
      // Subjects after their verbs.
      {"Duerme el perro", {"[duerme perro] verb duerme, subject perro"}},
      {"Come pan el perro", {"[come pan perro] verb come, subject perro"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Synthesised(c.source), c.subClauses) << c.source;
}

#else

TEST(SubClauseDriverTest, records_each_sub_clause_with_its_subject) {
  GTEST_SKIP() << "the dictionary component is not part of this build";
}

#endif

}  // namespace

namespace {

// The fakes reach their callers through the stage hooks, set before the first
// test runs (after the hooks of the real rules are installed).
class FakeRuleHooks : public ::testing::Environment {
 public:
  void SetUp() override {
    g_stageHooks.synthesizeClause = FakeSynthesizeClause;
  }
};
[[maybe_unused]] ::testing::Environment* const g_fakeRuleHooks =
    ::testing::AddGlobalTestEnvironment(new FakeRuleHooks);

}  // namespace

}  // namespace es_en
