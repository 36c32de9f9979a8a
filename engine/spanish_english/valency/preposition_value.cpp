// PropagatePrepositionValue: a preposition coordinated inside a slot takes
// the government value of the earlier preposition of the same code.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/coordination_second.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/valency/preposition_value.h"

namespace es_en {

namespace {

constexpr char kSeparatorLetters[] = "/-,c|";

CHomonym* FirstReading(CWord* w) { return w != nullptr && w->homonyms.Count() > 0 ? w->homonyms.GetAt(0) : nullptr; }
char ClassOf(CWord* w) {
  CHomonym* h = FirstReading(w);
  return h != nullptr ? h->partOfSpeech : '\0';
}
int16_t PrepCode(CEngine* e, CWord* w) { return WordGetCodeOfClass(e, w, 'p', 3); }

// The word before a coordinated preposition: a separator, or a word with
// 'Q' at grammar-code position 20.
bool Coordinates(CEngine* e, CWord* w) {
  const char c = ClassOf(w);
  return (c != '\0' && std::strchr(kSeparatorLetters, c) != nullptr) || WordGetCode(e, w, 20) == 'Q';
}

// The level's preposition right before the slot carries the code at 3 or 6.
bool PrepositionBeforeHas(CEngine* e, int16_t k, int16_t before, int16_t code) {
  if (IsValidPosition(e, before) == 0 || IsWordInClause(e, before, k) == 0 || IsPrepositionAt(e, before) == 0)
    return false;
  CWord* w = GetWordAt(e, before);
  return WordGetCodeOfClass(e, w, 'p', 3) == code || WordGetCodeOfClass(e, w, 'p', 6) == code;
}

}  // namespace

void PropagatePrepositionValue(CEngine* e, int16_t k, int16_t p, int16_t v) {
  if (e == nullptr || e->sentence == nullptr || IsValidPosition(e, p) == 0) return;
  CWordSlot* slot = GetSlotAt(e, p);
  if (slot == nullptr) return;
  for (int i = 2; i < slot->Count(); ++i) {
    CWord* w = slot->GetAt(i);
    CHomonym* target = FirstReading(w);
    if (target == nullptr || WordIsPreposition(e, w) == 0 || !Coordinates(e, slot->GetAt(i - 1))) continue;
    const int16_t code = PrepCode(e, w);
    int j = i - 1;
    while (j >= 1 && (code == 0 || PrepCode(e, slot->GetAt(j)) != code)) --j;
    if (j >= 1) {
      if (CHomonym* source = FirstReading(slot->GetAt(j))) target->governments[0].govValue = source->governments[0].govValue;
    } else if (PrepositionBeforeHas(e, k, static_cast<int16_t>(p - 1), code)) {
      target->governments[0].govValue = v;
    }
  }
}

}  // namespace es_en
