// The first pass of the clause structure pass over sentences of the
// direction's dictionary: the state letter it hands to each embedded
// clause's relative-form restriction is kept from one entry to the next.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/clause_structure_internal.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class FirstPassTest : public CDictionaryEngineTest {
 protected:
  // One letter per sub-clause entry: the state the first pass handed on,
  // '-' for an entry that opened no embedded clause.
  std::string States(const std::string& text, char state = 0) {
    RunLexical(text);
    CEngine* e = engine_;
    e->nestingDepth = 0;
    for (int k = 0; k < CLAUSE_LEVELS; ++k) {
      e->clauseStart[k] = e->clauseEnd[k] = e->predicate[k] = -1;
      e->candidateGroup[k].word = -1;
    }
    for (SubClauseEntry& entry : e->subClauses) entry.verb = -1;
    e->sentenceClauseStart = 0;
    e->sentenceClauseEnd = static_cast<int16_t>(e->sentence->Count() - 2);  // before the full stop
    CollectFiniteSubClauses(e, e->sentenceClauseStart, e->sentenceClauseEnd);
    e->clauseStart[0] = e->sentenceClauseStart;
    e->clauseEnd[0] = e->sentenceClauseEnd;
    ResetClauseFrame(e, 0, -1);
    clause_structure::CStructureRun run;
    run.e = e;
    run.start = e->sentenceClauseStart;
    run.state = state;
    char states[SUB_CLAUSE_MAX] = {};
    clause_structure::RunFirstPass(run, states, SUB_CLAUSE_MAX);
    std::string out;
    for (int i = 0; i <= e->subClauseLast && i < SUB_CLAUSE_MAX; ++i) out += states[i] == 0 ? '?' : states[i];
    return out;
  }
};

// A relative clause after a noun of the host is handed 'A', unless an earlier
// clause of the pass was handed 'S': the state is not reset between entries.
TEST_F(FirstPassTest, once_S_is_handed_on_the_later_clauses_get_S) {
  struct Case {
    const char* source;
    const char* states;  // one letter per entry
  };
  const Case cases[] = {
      {"El perro come el pan que compra", "-A"},
      // The host level ends before the "that" clause and has the verb it
      // depends on as its predicate: the clause stays one of its own.
      {"Juan dice que el perro come pan", "-S"},
      {"Juan dice que el perro come el pan que compra", "-SS"},
      // "saber" has no clause government in the dictionary: the "that" clause
      // leaves the state undecided.
      {"Juan sabe que el perro come el pan que compra", "-0A"},
  };
  for (const Case& c : cases) EXPECT_EQ(States(c.source), c.states) << c.source;
}

TEST_F(FirstPassTest, a_state_the_run_starts_with_is_kept) {
  EXPECT_EQ(States("El perro come el pan que compra", 'S'), "-S");
}

#endif

}  // namespace

}  // namespace es_en
