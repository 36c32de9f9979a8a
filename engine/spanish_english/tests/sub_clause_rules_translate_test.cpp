// Sentences of the real dictionary through the clause driver for the
// attachment of coordinated and embedded sub-clauses: the positions with
// their attachment marks (state letter 405, continuation letter 403) as the
// passes leave them. The full synthesis is recorded, not run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/clause/clause_drivers.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"
#include "engine/spanish_english/tests/recorded_clause.h"

namespace es_en {

namespace {

std::vector<std::string> g_clauses;

}  // namespace

// The full-mode calls of the clause driver, recorded.
void FakeSynthesizeClause(CEngine* e, int16_t k, char mode) {
  if (mode != 0) return;
  g_clauses.push_back(recorded_clause::Describe(e, k));
}

namespace {

#if defined(ZELVOLDB_MODULE)

class SubClauseRulesDriverTest : public CDictionaryEngineTest {
 protected:
  void Run(const std::string& text) {
    g_clauses.clear();
    RunLexical(text);
    ProcessSentence(engine_);
  }
  // Each position's words; an alternative with a state letter at 405 or a
  // continuation letter at 403 shows it after a slash.
  std::vector<std::string> Positions() {
    std::vector<std::string> out;
    for (int16_t i = 0; i < engine_->sentence->Count(); ++i) {
      std::string words;
      CWordSlot* slot = GetSlotAt(engine_, i);
      for (int a = 0; slot != nullptr && a < slot->Count(); ++a) {
        CWord* w = slot->GetAt(a);
        words += (words.empty() ? "" : " ") + std::string(w->text);
        const CHomonym* h = FirstHomonym(w);
        const char state = h != nullptr ? h->grammarCode[405] : 0;
        const char more = h != nullptr ? h->grammarCode[403] : 0;
        if (std::string("SAIC").find(state) != std::string::npos && state != 0) words += std::string("/") + state;
        if (more == 'H') words += "/H";
      }
      out.push_back(words);
    }
    return out;
  }
};

// Each sentence's positions after the clause driver. A relative clause
// continued by a coordinated verb folds, with the continuation, into its
// antecedent's position; a "that" clause after a verb of saying folds with
// its own state; a coordinated infinitive keeps state 'I'. The values were
// checked by hand once and are kept as a regression.
TEST_F(SubClauseRulesDriverTest, coordinated_and_embedded_clauses_fold_with_their_state) {
  struct Case {
    const char* source;
    std::vector<std::string> positions;
  };
  const Case cases[] = {
      {"El perro que come pan y bebe agua duerme", {"el perro/A que come pan/A y bebe/S agua/S", "duerme", "."}},
      {"Juan dice que el perro come pan", {"Juan", "dice", "que que/S el perro come pan/S", "."}},
      {"Quiero comer pan y beber agua", {"quiero comer", "pan", "y", "beber beber/I agua/I", "."}},
      // Two finite verbs of one subject, no opener: nothing folds.
      {"El perro come pan y bebe agua", {"el perro", "come", "pan", "y", "bebe", "agua", "."}},
  };
  for (const Case& c : cases) {
    Run(c.source);
    EXPECT_EQ(Positions(), c.positions) << c.source;
  }
}

// The verb forms (present indicative 2, present subjunctive 32) the words
// spelt text keep in the sentence.
std::string PresentForms(CEngine* e, const std::string& text) {
  std::string out;
  for (int16_t i = 0; i < e->sentence->Count(); ++i) {
    CWordSlot* slot = GetSlotAt(e, i);
    for (int a = 0; slot != nullptr && a < slot->Count(); ++a) {
      CWord* w = slot->GetAt(a);
      if (text != w->text) continue;
      if (WordHasVerbFeatureRow(e, w, 3, 2, -1, 0, -1, 0) != 0) out += " indicative";
      if (WordHasVerbFeatureRow(e, w, 3, 32, -1, 0, -1, 0) != 0) out += " subjunctive";
    }
  }
  return out;
}

// A subordinator governed through the verb's clause-government entry keeps
// the clause verb to the form group the entry accepts: "querer que" and
// "dudar que" the subjunctive, so that "vengas" and "venga" are "venir", not
// the present of "vengar"; "insistir en que" keeps an indicative verb.
TEST_F(SubClauseRulesDriverTest, keeps_the_clause_verb_to_the_forms_its_government_accepts) {
  struct Case {
    const char* source;
    const char* verb;
    const char* forms;
  };
  const Case cases[] = {{"Quiero que vengas", "vengas", " subjunctive"},
                        {"Dudo que venga", "venga", " subjunctive"},
                        {"Insiste en que viene", "viene", " indicative"}};
  for (const Case& c : cases) {
    Run(c.source);
    EXPECT_EQ(PresentForms(engine_, c.verb), c.forms) << c.source;
  }
}

#else

TEST(SubClauseRulesDriverTest, coordinated_and_embedded_clauses_fold_with_their_state) {
  GTEST_SKIP() << "the dictionary component is not in this build";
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
