// Test doubles of the group and government searches the adjective, adverb,
// determiner and pronoun scores call: each answers what the test set in
// g_fakes. They replace the weak stand-ins of the library in the test program.
// A test that keeps the real adjective-to-noun searches, subject agreement and
// prepositional government defines POS_FAKES_GOVERNMENT_ONLY first: it then
// gets only the doubles of the government services that are still stand-ins.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>

#include "engine/spanish_english/core/frame_records.h"

namespace es_en {

class CEngine;

struct Pos22Fakes {
  std::map<int, int> modifiedRight, nounOfAdjLeft, agreeingLeft;
  ComplementSlot slot{};
  int governor = -1;
  bool complementAfter = false;
  int16_t prepMask = 0;
  int32_t prepResult = 0;
  int16_t clauseMask = 0;  // FindClauseGovernment's two result entries
  int32_t clauseResult = 0;
  bool governs = false;  // IsGovernedBy answers 1
  char governsOnly = 0;   // when set, only for this kind
  int16_t subject = 0;    // TestSubjectVerbAgreement's answer
  int governingPos = -1;  // FindGoverningWordPos's answer
  std::map<int, int> coordinated;  // CanBeCoordinated(a, b) answers 1 when coordinated[a] == b
};

inline Pos22Fakes g_fakes;

inline int FakeAt(const std::map<int, int>& m, int pos) {
  const auto it = m.find(pos);
  return it == m.end() ? -1 : it->second;
}

#ifndef POS_FAKES_GOVERNMENT_ONLY
int16_t FindModifiedNounRight(CEngine*, int16_t pos) { return static_cast<int16_t>(FakeAt(g_fakes.modifiedRight, pos)); }
int16_t FindNounOfAdjectiveLeft(CEngine*, int16_t pos) { return static_cast<int16_t>(FakeAt(g_fakes.nounOfAdjLeft, pos)); }
int16_t FindAgreeingNounLeft(CEngine*, int16_t pos, char) { return static_cast<int16_t>(FakeAt(g_fakes.agreeingLeft, pos)); }
int16_t TestSubjectVerbAgreement(CEngine*, int16_t, int16_t) { return g_fakes.subject; }
void FindPrepGovernment(CEngine*, PrepositionalFrame* out, int16_t, char, int16_t, int16_t) {
  std::memset(out, 0, sizeof *out);
  out->argumentMask = g_fakes.prepMask;
  out->searchResult = g_fakes.prepResult;
}
#endif
void FindGoverningWord(CEngine*, ComplementSlot* out, int16_t, char, int16_t* governorPos) {
  *out = g_fakes.slot;
  *governorPos = static_cast<int16_t>(g_fakes.governor);
}
int16_t HasFrameComplementAfter(CEngine*, int16_t, char) { return g_fakes.complementAfter ? 1 : 0; }
int16_t IsGovernedBy(CEngine*, int16_t, char kind, int16_t) {
  return g_fakes.governs && (g_fakes.governsOnly == 0 || g_fakes.governsOnly == kind) ? 1 : 0;
}
int16_t FindGoverningWordPos(CEngine*, int16_t, char) { return static_cast<int16_t>(g_fakes.governingPos); }
void FindClauseGovernment(CEngine*, PrepositionalFrame* out, int16_t, char, int16_t) {
  std::memset(out, 0, sizeof *out);
  out->argumentMask = g_fakes.clauseMask;
  out->searchResult = g_fakes.clauseResult;
}
int16_t CanBeCoordinated(CEngine*, int16_t a, int16_t b) { return FakeAt(g_fakes.coordinated, a) == b ? 1 : 0; }

}  // namespace es_en
