// Services of other stages that the valency rules call. Each is a stand-in,
// replaced when its owner lands: weak, so the owner's definition wins at link
// time without touching the rules.
#include <cstring>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/word_primitives.h"
#include "engine/spanish_english/synthesis/english_prepositions.h"
#include "engine/spanish_english/core/english_preposition.h"
#include "engine/spanish_english/core/valency_services.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

namespace {

// The one class-letter table of the English synthesis.
const char* EnglishPrepositionOf(char code) { return EnglishPrepositionText(code); }

// The reading that carries the word's English preposition.
CHomonym* PrepositionReading(CWord* w) {
  for (int j = 0; j < w->homonyms.Count(); ++j)
    if (w->homonyms.GetAt(j)->partOfSpeech == 'p') return w->homonyms.GetAt(j);
  return FirstHomonym(w);
}

}  // namespace

// stand-in, replaced when its owner lands
ZELVO_STAND_IN void ChooseEnglishPreposition(CEngine* e, CWord* word, char code) {
  CHomonym* h = word != nullptr ? PrepositionReading(word) : nullptr;
  if (h == nullptr) return;
  if (const char* english = EnglishPrepositionOf(code)) h->SetSingleTranslation(kFixedTextCode, 0, english);
  if (WordGetCode(e, word, 413) != 'N' || WordGetCodeOfClass(e, word, 'p', 20) == 'R') return;
  if (h->Count() > 0 && std::strcmp(h->GetAt(0)->text, "not") == 0) return;
  if (TranslationVariant* no = NewTranslationVariant("not", kFixedTextCode, 0)) h->InsertTranslation(0, no);
}

}  // namespace es_en
