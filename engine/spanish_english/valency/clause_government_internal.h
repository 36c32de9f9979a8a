// Internal helpers of the clause-government files: the governed clause's
// subordinator, preposition and verb, and the verb-form groups.
#pragma once

#include <cstdint>

#include "engine/spanish_english/valency/clause_government.h"
#include "engine/spanish_english/valency/valency_frames_internal.h"

namespace es_en {

namespace clause_government {

using namespace valency_frames;

inline bool IsSubordinatorE(CEngine* e, int p) { return FirstOf(e, WordAt(e, p), 'j', 3) == 'e'; }

// A present verb row (one of columns 0..3 set) of a verb reading holds
// value in col.
inline bool VerbRowWith(CWord* w, int col, int16_t value) {
  for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    if (h->partOfSpeech != 'v') continue;
    for (const FeatureRow& row : h->features.rows) {
      if (row.col[0] == 0 && row.col[1] == 0 && row.col[2] == 0 && row.col[3] == 0) continue;
      if (row.col[col] == value) return true;
    }
  }
  return false;
}
inline bool HasFormA(CWord* v) {
  for (int16_t form : {1, 2, 4, 8, 128})
    if (VerbRowWith(v, kFeatureVerbForm, form)) return true;
  return false;
}
inline bool HasFormB(CWord* v) {
  for (int16_t form : {16, 32, 64})
    if (VerbRowWith(v, kFeatureVerbForm, form)) return true;
  return false;
}

// The governed clause after the governor: subordinator f, preposition pr
// before it (-1 none) and governed verb v.
struct CGoverned {
  int f = -1;
  int pr = -1;
  CWord* v = nullptr;
};
// Steps 1, 3 and 4: false when the governor governs nothing (no valid
// subordinator, 19 'L', no verb). c is the level as the caller passed it.
bool LocateGovernedClause(CEngine* e, int d, int s, int& c, CGoverned& g);
// The preposition test of an entry's letter ('!' any only when allowBang).
bool PrepositionFits(CEngine* e, char letter, int pr, bool allowBang);

}  // namespace clause_government

}  // namespace es_en
