// Stand-ins for services whose owners have not landed, each the simplest
// neutral answer; weak, so the owner's definition replaces it at link time.
#include <cstdint>

#include "engine/core/word_access.h"
#include "engine/spanish_english/automata/group_services.h"

// stand-in, replaced when its owner lands: a noun's group is the noun alone.
__attribute__((weak)) int16_t FindNounGroupStart(CEngine*, int16_t noun) { return noun; }
__attribute__((weak)) int16_t FindNounGroupEnd(CEngine*, int16_t noun) { return noun; }

// stand-in, replaced when its owner lands: no head is found.
__attribute__((weak)) int16_t FindNounGroupHeadEx(CEngine* engine, int16_t position, int16_t, int16_t&) {
  return IsValidPosition(engine, position) ? 0 : -1;
}
__attribute__((weak)) int16_t FindNounGroupHead(CEngine* engine, int16_t position) {
  int16_t last = 0;
  return FindNounGroupHeadEx(engine, position, 0, last);
}
