// Stand-ins of transfer_stand_ins.h: each is a weak definition with the
// behaviour its owner's contract states, or the simplest neutral answer;
// replaced when its owner lands.
#include "engine/spanish_english/transfer/transfer_stand_ins.h"

#include <algorithm>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/engine.h"
#include "engine/spanish_english/automata/feature_library.h"
#include "engine/spanish_english/transfer/group_words.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

using namespace transfer;

ZELVO_STAND_IN void ScanSentenceEndMark(CEngine* e, char* text, int16_t* length, int16_t* matchCount,
                                        char* caseMark) {
  if (caseMark != nullptr) *caseMark = ' ';
  if (matchCount != nullptr) *matchCount = 0;
  if (text == nullptr || length == nullptr) return;
  const int16_t n = I16(std::min<size_t>(static_cast<size_t>(*length < 0 ? 0 : *length), std::strlen(text)));
  if (caseMark != nullptr && n > 0 && IsUpperLetter(text[0], CASE_MODE_CP850)) *caseMark = 'L';
  for (int16_t i = 0; i < n; ++i) text[i] = ToLowerCp850(e, text[i]);
  text[n] = '\0';
}

}  // namespace es_en
