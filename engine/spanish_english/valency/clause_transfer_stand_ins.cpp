// Stand-ins for the English rule steps of clause_transfer_steps.h: each does
// nothing but note the call on the test hook. Weak, so the owner's definition
// replaces it at link time (stand-in, replaced when its owner lands).
#include <cstdio>

#include "engine/spanish_english/core/clause_transfer_steps.h"

namespace es_en {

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

}  // namespace es_en
