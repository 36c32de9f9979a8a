// Builders for the government tests: verb readings with government entries
// and an emptied clause level over a test sentence.
#pragma once

#include <initializer_list>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/tests/valency_fixtures.h"

namespace es_en {

namespace government_fixtures {

using namespace valency_fixtures;

// One entry: kind, what it governs and its use ('p' plain, 'm' marked, 'r'
// reflexive); tag lands in the code letters so a test can tell entries apart.
struct Entry {
  char kind = '*';
  bool nominal = true;
  bool link = false;
  bool animate = false;
  char use = 'p';
  char tag = '0';
};

inline void AddEntries(CHomonym* h, std::initializer_list<Entry> entries) {
  CComplementSlots list(h->valencyList);
  list.Create();
  int i = 0;
  for (const Entry& x : entries) {
    GovernmentEntry& g = list[i++];
    g.kindLetter = x.kind;
    Nominal(g) = x.nominal ? 1 : 0;
    Predicative(g) = x.nominal ? 0 : 1;
    SubjectLink(g) = x.link ? 1 : 0;
    AnimateObject(g) = x.animate ? 1 : 0;
    PlainUse(g) = x.use == 'p';
    MarkedUse(g) = x.use == 'm';
    ReflexiveUse(g) = x.use == 'r';
    g.secondLetter = x.tag;
  }
  list.Commit();
}

// A verb word whose readings carry the given entry lists.
inline CWord* VerbWith(std::initializer_list<std::initializer_list<Entry>> readings,
                       std::vector<Letter> letters = {}) {
  CWord* w = new CWord();
  for (const auto& entries : readings) {
    CHomonym* h = MakeReading({'v', letters, {PN(4, 1, 2)}});
    AddEntries(h, entries);
    w->homonyms.Append(h);
  }
  return w;
}

inline CWord* Noun(std::vector<Letter> letters = {}, int16_t gender = 1) {
  return MakeWord({{'n', letters, {{{kFeatureNumber, 1}, {kFeatureGender, gender}, {kFeaturePerson, 4}}}}}, "n");
}
inline CWord* Adjective(int16_t gender = 1) {
  return MakeWord({{'a', {}, {{{kFeatureNumber, 1}, {kFeatureGender, gender}}}}}, "a");
}
inline CWord* Prep(char cls) { return MakeWord({{'p', {{3, cls}}}}, "p"); }
inline CWord* Mark(char c) { return MakeWord({{c}}, ","); }
inline CWord* Pronoun(std::vector<Letter> letters = {}) { return MakeWord({{'m', letters, {PN(4, 1)}}}, "m"); }

// Level 0 spans the whole sentence of n slots with its predicate at pred.
inline void OpenLevel(CEngine* e, int n, int pred) {
  for (int k = 0; k < CLAUSE_LEVELS; ++k) ResetClauseFrame(e, static_cast<int16_t>(k), -1);
  e->clauseStart[0] = 0;
  e->clauseEnd[0] = static_cast<int16_t>(n - 1);
  e->predicate[0] = static_cast<int16_t>(pred);
}

}  // namespace government_fixtures

}  // namespace es_en
