// Sentence fixtures for the coordination rules: the sentence builders of the
// phrase tests, a run of the coordination scans without the phrase-structure
// rules, and the position checker that reads which word a word links to.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/clause/tests/phrase_fixtures.h"

namespace es_en {

namespace coordination_fixtures {

using namespace phrase_fixtures;

// The coordination scans alone, so a case shows what these rules do.
inline CoordinationPasses ScansOnly() {
  CoordinationPasses passes = BuiltInCoordinationPasses();
  passes.phraseRules = nullptr;
  return passes;
}

// The id of the word that the word with id links to (SetLinkAt), -1 when it
// links to none or to a position or alternative that is not there.
inline int32_t LinkOf(CEngine* e, int32_t id) {
  CWord* w = WordWithId(e, id);
  if (w == nullptr || w->linkPos < 0 || w->linkPos >= e->sentence->Count()) return -1;
  CWordSlot* slot = e->sentence->GetAt(w->linkPos);
  return w->linkAlt >= 0 && w->linkAlt < slot->Count() ? slot->GetAt(w->linkAlt)->wordId : -1;
}

// The id of the current word of position p.
inline int32_t HeadOf(CEngine* e, int p) { return e->sentence->GetAt(p)->GetAt(e->sentence->GetAt(p)->current)->wordId; }

// Each case through the scans; the setup runs on the built sentence first.
inline void RunCoordinationCases(const std::vector<LayoutCase>& cases) {
  const CoordinationPasses passes = ScansOnly();
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    clause_fixtures::Engine e;
    Build(e.get(), c.sentence);
    if (c.setup) c.setup(e.get());
    TranslateCoordinationWith(e.get(), 0, passes);
    EXPECT_EQ(Layout(e.get()), c.layout);
    if (c.check) c.check(e.get());
  }
}

// Setups: the predicate of level 0, and a role letter on a position.
inline std::function<void(CEngine*)> Predicate(int16_t p) {
  return [p](CEngine* e) { e->predicate[0] = p; };
}
inline std::function<void(CEngine*)> Role(int p, char role) {
  return [p, role](CEngine* e) { e->sentence->GetAt(p)->role = role; };
}
inline std::function<void(CEngine*)> Both(std::function<void(CEngine*)> a, std::function<void(CEngine*)> b) {
  return [a, b](CEngine* e) {
    a(e);
    b(e);
  };
}

// Readings the tests use.
inline R Conj(char code3) { return R{'c', {{3, code3}}}; }
inline R Prep(char code3, const char* english = nullptr) { return R{'p', {{3, code3}}, english}; }
inline R Sub(char code3) { return R{'j', {{3, code3}}}; }
inline R Plural(std::vector<Letter> letters = {}) { return R{'n', std::move(letters), nullptr, "", 1, 2}; }
inline R Adj(std::vector<Letter> letters = {}) { return R{'a', std::move(letters), nullptr, "", 2, 1}; }
inline R Pron(std::vector<Letter> letters, const char* english = nullptr) {
  return R{'m', std::move(letters), english, "", 1, 1};
}
inline Pos Word(int32_t id, R reading) { return One(PW{id, {std::move(reading)}}); }

}  // namespace coordination_fixtures

}  // namespace es_en
