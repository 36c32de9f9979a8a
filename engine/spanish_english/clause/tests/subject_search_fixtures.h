// Word fixtures of the subject search and sub-clause bounds tests: the word
// kinds their rules read, by the letters they test, and a level set-up.
// The synthesis services these rules call are recorded fakes here (the
// clause tests link no synthesis folder).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace subject_fixtures {

using namespace clause_fixtures;
using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;

// Person 4 (third), number 1 (singular) or 2 (plural); verb form 2 (finite).
inline Rows Third(int16_t number) { return Rows{{{0, 4}, {1, number}}}; }
inline Rows FiniteThird(int16_t number) { return Rows{{{0, 4}, {1, number}, {3, 2}}}; }

// A noun of semantic class sem (code 8), third person singular.
inline W Noun(int32_t id, char sem = 'a', std::vector<Letter> more = {}) {
  std::vector<Letter> letters = {{1, 'n'}, {8, sem}};
  letters.insert(letters.end(), more.begin(), more.end());
  return W{id, 'n', letters, Third(1)};
}
// A finite verb, third person singular, with the code letters given.
inline W Verb(int32_t id, std::vector<Letter> more = {}) {
  std::vector<Letter> letters = {{1, 'v'}};
  letters.insert(letters.end(), more.begin(), more.end());
  return W{id, 'v', letters, FiniteThird(1)};
}
inline W Infinitive(int32_t id) { return W{id, 'v', {{1, 'v'}}, Rows{{{3, 512}}}}; }
// A word of class cls with letter 1 set (the class tests read it).
inline W Word(int32_t id, char cls, std::vector<Letter> more = {}) {
  std::vector<Letter> letters = {{1, cls}};
  letters.insert(letters.end(), more.begin(), more.end());
  return W{id, cls, letters};
}
inline W Comma(int32_t id) { return Word(id, ','); }
// A quote or bracket word whose code from position 2 opens ('(') or closes (')').
inline W Mark(int32_t id, char cls, char side) { return Word(id, cls, {{2, side}}); }

// One-alternative positions.
inline std::vector<P> Words(std::initializer_list<W> words) {
  std::vector<P> out;
  for (const W& w : words) out.push_back(P{{w}});
  return out;
}

// The store cleared, the sentence clause the whole sentence, level k set.
inline void SetLevel(CEngine* e, int k, int start, int predicate, int end) {
  ClearStore(e);
  e->sentenceClauseStart = 0;
  e->sentenceClauseEnd = static_cast<int16_t>(e->sentence->Count() - 1);
  e->clauseStart[k] = static_cast<int16_t>(start);
  e->predicate[k] = static_cast<int16_t>(predicate);
  e->clauseEnd[k] = static_cast<int16_t>(end);
}
// The sub-clause table with these verbs and current entry cur.
inline void SetTable(CEngine* e, std::initializer_list<int16_t> verbs, int cur) {
  e->subClauseLast = -1;
  for (int16_t v : verbs) e->subClauses[++e->subClauseLast].verb = v;
  e->subClauseCur = static_cast<int16_t>(cur);
}

// The sentence as text: per position its words' ids and reading codes at 417.
inline std::string SentenceSnapshot(CEngine* e) {
  std::string out;
  for (int16_t p = 0; p < e->sentence->Count(); ++p) {
    CWordSlot* slot = GetSlotAt(e, p);
    out += "|";
    for (int a = 0; a < slot->Count(); ++a) {
      CWord* w = slot->GetAt(a);
      out += std::to_string(w->wordId) + ":" + std::to_string(w->homonyms.Count());
      for (int j = 0; j < w->homonyms.Count(); ++j) out += w->homonyms.GetAt(j)->grammarCode[417];
      out += " ";
    }
  }
  return out;
}

// Recorded fakes of the synthesis services (define them in one source).
struct SynthesisLog {
  int trials = 0;         // SynthesizeClause calls
  int16_t expected = -1;  // the subject word MatchPredicateSubject answers
};
inline SynthesisLog g_synthesis;

}  // namespace subject_fixtures

// The fakes reach the rules' callers through the stage hooks, set before the
// first test runs (after the hooks of the real rules are installed).
#define SUBJECT_FIXTURES_DEFINE_FAKES                                                                   \
  namespace {                                                                                          \
  GroupSlot* FakeMatchPredicateSubject(CEngine*, GroupSlot* out, int16_t, int16_t) {                   \
    *out = GroupSlot{};                                                                                \
    out->word = subject_fixtures::g_synthesis.expected;                                                \
    out->predicatePos = out->predicateVariant = -1;                                                    \
    return out;                                                                                        \
  }                                                                                                    \
  ValencySlot* FakeGetGovernmentInLevel(CEngine*, ValencySlot* out, int16_t, char, int16_t) {         \
    *out = ValencySlot{};                                                                              \
    out->argumentPos = out->predicatePos = out->predicateAlt = -1;                                     \
    return out;                                                                                        \
  }                                                                                                    \
  void FakeSynthesizeClause(CEngine*, int16_t, char) { ++subject_fixtures::g_synthesis.trials; }       \
  class SubjectFakeHooks : public ::testing::Environment {                                             \
   public:                                                                                             \
    void SetUp() override {                                                                            \
      g_stageHooks.matchPredicateSubject = FakeMatchPredicateSubject;                                  \
      g_stageHooks.getGovernmentInLevel = FakeGetGovernmentInLevel;                                    \
      g_stageHooks.synthesizeClause = FakeSynthesizeClause;                                            \
    }                                                                                                  \
  };                                                                                                   \
  [[maybe_unused]] ::testing::Environment* const g_subjectFakeHooks =                                  \
      ::testing::AddGlobalTestEnvironment(new SubjectFakeHooks);                                       \
  }  // namespace

}  // namespace es_en
