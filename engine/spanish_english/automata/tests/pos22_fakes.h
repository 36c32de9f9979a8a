// Test doubles of the group and government searches the adjective, adverb,
// determiner and pronoun scores call: each answers what the test set in
// g_fakes. They replace the weak stand-ins of the library in the test program.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>

#include "engine/spanish_english/lexical/frame_records.h"

class CEngine;

struct Pos22Fakes {
  std::map<int, int> modifiedRight, nounOfAdjLeft, agreeingLeft;
  ComplementSlot slot{};
  int governor = -1;
  bool complementAfter = false;
  int16_t prepMask = 0;
  int32_t prepResult = 0;
  bool governs = false;  // IsGovernedBy answers 1
  int16_t subject = 0;    // TestSubjectVerbAgreement's answer
};

inline Pos22Fakes g_fakes;

inline int FakeAt(const std::map<int, int>& m, int pos) {
  const auto it = m.find(pos);
  return it == m.end() ? -1 : it->second;
}

int16_t FindModifiedNounRight(CEngine*, int16_t pos) { return static_cast<int16_t>(FakeAt(g_fakes.modifiedRight, pos)); }
int16_t FindNounOfAdjectiveLeft(CEngine*, int16_t pos) { return static_cast<int16_t>(FakeAt(g_fakes.nounOfAdjLeft, pos)); }
int16_t FindAgreeingNounLeft(CEngine*, int16_t pos, char) { return static_cast<int16_t>(FakeAt(g_fakes.agreeingLeft, pos)); }
void FindGoverningWord(CEngine*, ComplementSlot* out, int16_t, char, int16_t* governorPos) {
  *out = g_fakes.slot;
  *governorPos = static_cast<int16_t>(g_fakes.governor);
}
int16_t TestSubjectVerbAgreement(CEngine*, int16_t, int16_t) { return g_fakes.subject; }
int16_t HasComplementAfter(CEngine*, int16_t, char) { return g_fakes.complementAfter ? 1 : 0; }
int16_t IsGovernedBy(CEngine*, int16_t, char, int16_t) { return g_fakes.governs ? 1 : 0; }
void FindPrepGovernment(CEngine*, PrepositionalFrame* out, int16_t, char, int16_t, int16_t) {
  std::memset(out, 0, sizeof *out);
  out->argumentMask = g_fakes.prepMask;
  out->searchResult = g_fakes.prepResult;
}
