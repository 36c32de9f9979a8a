// Random sentences of the word kinds the rules read, random levels and
// tables: the searches and the bounds never read outside the sentence
// (the sanitizers watch), answer a position of the sentence or -1, and the
// bounds stay inside the sentence clause.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/spanish_english/clause/sub_clause_bounds.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/tests/subject_search_fixtures.h"

namespace es_en {

// The hooks must be in place before the rules run. This file never sets `g_synthesis.expected`, so
// the `matchPredicateSubject` fake answers its default, -1.
SUBJECT_FIXTURES_DEFINE_FAKES

namespace {

using namespace subject_fixtures;

// Builds each kind with the given id and picks one evenly; 4 of the 21 are of class 'v', the
// infinitive among them.
W RandomWord(std::mt19937& rng, int32_t id) {
  const std::vector<W> kinds = {
      Noun(id), Noun(id, 'g'), Noun(id, 'l', {{32, 'q'}}), Verb(id), Verb(id, {{13, 'o'}}), Verb(id, {{130, '2'}}),
      Infinitive(id), Comma(id), Word(id, 'c', {{3, '2'}}), Word(id, 'p', {{3, 'd'}}), Word(id, 'k', {{3, 'i'}}),
      Word(id, 'm', {{3, 'q'}, {4, 'a'}, {5, 'p'}, {7, 'a'}}), Word(id, 'j', {{3, 'e'}}), Word(id, 'd'),
      Mark(id, '(', '('), Mark(id, ')', ')'), Mark(id, '"', '('), Mark(id, '"', ')'), Word(id, '-'), Word(id, '?'),
      Word(id, 'a')};
  return kinds[rng() % kinds.size()];
}

TEST(SubjectSearchRobustness, random_sentences_stay_inside_the_sentence) {
  // The fixed seed and the plain modulo draws repeat the same 400 sentences on each run, so a
  // reported round can be replayed; adding or moving a draw changes those after it.
  std::mt19937 rng(20261221);
  for (int round = 0; round < 400; ++round) {
    Engine e;
    const int n = 1 + static_cast<int>(rng() % 12);
    std::vector<P> words;
    for (int i = 0; i < n; ++i) {
      P p{{RandomWord(rng, i + 1)}};
      // Ids from 100 up keep second alternatives apart from the first ones, which run from 1 to
      // 12.
      if (rng() % 4 == 0) p.alts.push_back(RandomWord(rng, 100 + i));
      p.last = static_cast<int16_t>(p.alts.size() - 1);
      if (rng() % 6 == 0) p.role = 'S';
      words.push_back(p);
    }
    BuildSentence(e.get(), words);
    const int k = static_cast<int>(rng() % 2);
    // Drawn independently, so the predicate may stand before the level start, as with n = 5, start
    // 3, predicate 1.
    const int start = static_cast<int>(rng() % n), pred = static_cast<int>(rng() % n);
    SetLevel(e.get(), k, start, pred, n - 1);
    std::vector<int16_t> verbs;
    // Only first alternatives count, so a verb drawn as the second one gets no table entry.
    for (int i = 0; i < n; ++i)
      if (words[i].alts[0].cls == 'v') verbs.push_back(static_cast<int16_t>(i));
    e->subClauseLast = -1;
    for (int16_t v : verbs) e->subClauses[++e->subClauseLast].verb = v;
    // With no verbs the current entry is -1, which also avoids a modulo by zero.
    e->subClauseCur = static_cast<int16_t>(verbs.empty() ? -1 : static_cast<int>(rng() % verbs.size()));
    // `SetLevel` gave bounds to level k only; an embedded level also needs its outer level 0, here
    // the whole sentence.
    if (k == 1) e->clauseStart[0] = 0, e->clauseEnd[0] = static_cast<int16_t>(n - 1);

    FindClauseSubject(e.get(), static_cast<int16_t>(k));
    const int16_t candidate = e->candidateGroup[k].word;
    EXPECT_TRUE(candidate == -1 || (candidate >= 0 && candidate < n)) << "round " << round;
    const int16_t end = DelimitSubClause(e.get(), static_cast<int16_t>(k), rng() % 2 ? kTrialMode : -1);
    EXPECT_LT(end, e->sentence->Count()) << "round " << round;
    if (k == 1) OpenEmbeddedClause(e.get(), 1);
    EXPECT_LT(e->clauseEnd[0], e->sentence->Count()) << "round " << round;
  }
}

}  // namespace

}  // namespace es_en
