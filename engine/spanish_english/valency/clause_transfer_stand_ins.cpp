// Stand-ins for the English rule steps of clause_transfer_steps.h: each does
// nothing but note the call on the test hook. Weak, so the owner's definition
// replaces it at link time (stand-in, replaced when its owner lands).
#include <cstdio>

#include "engine/spanish_english/valency/clause_transfer_steps.h"

#define ZELVO_STAND_IN __attribute__((weak))

namespace {
void (*g_sink)(const char*) = nullptr;

void Note(const char* name, int a, int b = -32768, int c = -32768) {
  if (g_sink == nullptr) return;
  char text[96];
  if (c != -32768)
    std::snprintf(text, sizeof text, "%s(%d,%d,%d)", name, a, b, c);
  else if (b != -32768)
    std::snprintf(text, sizeof text, "%s(%d,%d)", name, a, b);
  else
    std::snprintf(text, sizeof text, "%s(%d)", name, a);
  g_sink(text);
}
}  // namespace

namespace clause_transfer_log {
void Record(const char* text) {
  if (g_sink != nullptr) g_sink(text);
}
void SetSink(void (*sink)(const char*)) { g_sink = sink; }
}  // namespace clause_transfer_log

ZELVO_STAND_IN void TranslateNegatedCoordination(CEngine*, int16_t k, int16_t p) {
  Note("TranslateNegatedCoordination", k, p);
}
ZELVO_STAND_IN void TranslateNotAtPredicate(CEngine*, int16_t k) { Note("TranslateNotAtPredicate", k); }
ZELVO_STAND_IN void TranslateThoseTheOne(CEngine*, int16_t k) { Note("TranslateThoseTheOne", k); }
ZELVO_STAND_IN void MoveClauseParticleAndAddCommas(CEngine*, int16_t k) { Note("MoveClauseParticleAndAddCommas", k); }
ZELVO_STAND_IN void MovePronounObjectIntoPredicate(CEngine*, int16_t k) { Note("MovePronounObjectIntoPredicate", k); }
ZELVO_STAND_IN void TranslateRelativeThat(CEngine*, int16_t k) { Note("TranslateRelativeThat", k); }
ZELVO_STAND_IN void TranslatePronounAfterPreposition(CEngine*, int16_t s, int16_t k) {
  Note("TranslatePronounAfterPreposition", s, k);
}
ZELVO_STAND_IN void ApplyValencyNounDeterminerRules(CEngine*, int16_t k) { Note("ApplyValencyNounDeterminerRules", k); }
ZELVO_STAND_IN void ApplyValencyAdjectiveDeterminerRules(CEngine*, int16_t k) {
  Note("ApplyValencyAdjectiveDeterminerRules", k);
}
ZELVO_STAND_IN void ResolveMarked1FReadingsAt(CEngine*, int16_t p, int16_t k, char) {
  Note("ResolveMarked1FReadingsAt", p, k);
}
ZELVO_STAND_IN void ResolveAdverbMarked1FReadings(CEngine*, int16_t p, int16_t k) {
  Note("ResolveAdverbMarked1FReadings", p, k);
}
ZELVO_STAND_IN CEngine* ClauseHookNoOp(CEngine* e, int16_t k) {
  Note("ClauseHookNoOp", k);
  return e;
}
ZELVO_STAND_IN CEngine* ClauseHookNoOp2(CEngine* e, int16_t a, int16_t b) {
  Note("ClauseHookNoOp2", a, b);
  return e;
}
