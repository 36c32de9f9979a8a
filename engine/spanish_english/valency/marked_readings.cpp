// DropMarkedReadingsAt: the marked readings of a position's alternatives go
// before the word is joined into a group.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/valency/marked_readings.h"

namespace es_en {

namespace {

// The marks dropped first, one at a time, in this order; the government
// marks follow them, then 0x16.
constexpr char kLeadingMarks[] = "+|$\xAF\x10%\xD2\xD3";

void DropMarkedReadings(CEngine* e, CWord* w) {
  const auto drop = [&](char mark) {
    const char one[2] = {mark, '\0'};
    WordDropByShortCode(e, w, one, 0);
  };
  for (const char* c = kLeadingMarks; *c != '\0'; ++c) drop(*c);
  for (const char* c = GOVERNMENT_MARKS; *c != '\0'; ++c) drop(*c);
  drop('\x16');
  WordDropVerbReadingWithCode(e, w, 5, '0');
  drop('\xC3');
}

}  // namespace

void DropMarkedReadingsAt(CEngine* e, int16_t pos) {
  if (e == nullptr || IsValidPosition(e, pos) == 0) return;
  if (e->wordList != nullptr) {
    if (CWord* w = GetWordAt(e, pos)) DropMarkedReadings(e, w);
    return;
  }
  CWordSlot* slot = GetSlotAt(e, pos);
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
    if (CWord* w = slot->GetAt(i)) DropMarkedReadings(e, w);
}

}  // namespace es_en
