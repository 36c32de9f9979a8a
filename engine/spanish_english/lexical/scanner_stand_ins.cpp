// Stand-ins for operations of later stages (see scanner_stand_ins.h); weak,
// so that each owner's definition replaces them.
#include "engine/spanish_english/lexical/scanner_stand_ins.h"

#include <cstring>

#include "engine/core/prefix_table.h"

// Stand-in, replaced when its owner lands (the English output stage): a plain
// search of the loaded PREFIX table.
__attribute__((weak)) int16_t TranslatePrefix(CEngine*, char* text) {
  if (text == nullptr || g_Spk == nullptr) return 0;
  for (int i = 0; i < kPrefixRecords; ++i) {
    if (std::strcmp(PrefixAt(i), text) != 0) continue;
    std::strcpy(text, PrefixTextAt(i));  // at most 10 characters
    return 1;
  }
  return 0;
}
