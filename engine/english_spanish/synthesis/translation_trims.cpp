// The tail trim of a word's translation: the last entry of every group loses
// its last word ("a causa de" before "debido a" keeps "a causa").
#include <cstring>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/translation_trims.h"

namespace en_es {
namespace {

// The last entry of the group: its text up to its last blank, as fixed text;
// an entry of one word goes.
void TrimEntry(AlternativesList* list, int entry) {
  char text[kAltPartTextSize];
  std::strncpy(text, GetPartText(list, entry), sizeof text - 1);
  text[sizeof text - 1] = '\0';
  const char* blank = std::strrchr(text, ' ');
  if (blank == nullptr) {
    DeletePart(list, entry);
    return;
  }
  SetPartText(list, entry, text, int(blank - text));
  list->parts[entry].paradigm = kAltFixedParadigm;
  list->parts[entry].form = 0;
}

}  // namespace

void TrimTranslationTail(CEngine* e, int16_t i, int16_t flag) {
  if (flag != 0) return;
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  if (list == nullptr || WordToAlternatives(e, list, i) == 0) return;
  for (int k = CountAlternatives(list) - 1; k >= 0; --k) {
    const int start = GetAlternativeStart(list, k);
    if (start >= 0) TrimEntry(list, GetAlternativeEnd(list, start));
  }
  AlternativesToWord(e, list, i);
}

}  // namespace en_es
