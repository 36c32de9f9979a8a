// The verb members that are more than the core with a fixed position; the
// others are generated from verb_members.inc, inline in verb_codes.h.
#include "engine/spanish_english/core/verb_codes.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"

namespace es_en {

int16_t VerbCode16IsPAt(CEngine* e, int16_t pos) {
  if (e != nullptr && e->wordList != nullptr) return WordVerbCode16IsP(e, GetWordAt(e, pos));
  CWordSlot* slot = GetSlotAt(e, pos);
  if (slot == nullptr) return 0;
  return WordVerbCode16IsP(e, slot->GetAt(slot->current)) || WordVerbCode16IsP(e, slot->GetAt(slot->second));
}

int16_t WordVerbCode14InAbrdvc(CEngine* e, CWord* word) {
  if (WordHasCodeIn(e, word, 'v', 14, "abrdvc")) return 1;
  return AnyReading(word, [](CHomonym* h) {
    return h->partOfSpeech == 'v' && !(CodeLetter(h, 10) == '0' && CodeLetter(h, 11) == '0');
  });
}
int16_t VerbCode14InAbrdvcAt(CEngine* e, int16_t pos) { return WordVerbCode14InAbrdvc(e, GetWordAt(e, pos)); }

}  // namespace es_en
