// An adjective used as an adverb ("rápido" read as "quickly"): its English
// adjectives take their adverb form, and readings whose paradigms lack that
// form give way to those that have it.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

namespace {

constexpr int16_t kAdverbForm = 4;
constexpr char kAdverbUnfitMark = '\xFD';

// Coded translations of one reading: how many, and how many have their form.
struct FormCount {
  int coded = 0;
  int withForm = 0;
};

FormCount CountForms(CEngine* e, const CHomonym* h) {
  FormCount n;
  for (int j = 0; j < h->Count(); ++j) {
    const TranslationVariant* t = h->GetAt(j);
    if (t == nullptr || t->code == kFixedTextCode) continue;
    ++n.coded;
    char text[256] = {};
    GetDictionaryText(e, text, t->code, t->form);
    // An empty text is a form with no ending; "&" marks a form the paradigm lacks.
    if (text[0] != '&') ++n.withForm;
  }
  return n;
}

}  // namespace

int16_t MakeAdverbFromAdjective(CEngine* engine, int pos) {
  const int16_t p = static_cast<int16_t>(pos);
  DropByShortCodeByteAt(engine, p, kAdverbUnfitMark, 0);
  SetAdjectiveForm(engine, p, kAdverbForm);
  CWord* word = GetWordAt(engine, p);
  if (word == nullptr) return 0;
  int coded = 0;
  int readingsWithForm = 0;
  for (int i = 0; i < word->homonyms.Count(); ++i) {
    const FormCount n = CountForms(engine, word->homonyms.GetAt(i));
    coded += n.coded;
    if (n.withForm > 0) ++readingsWithForm;
  }
  if (coded > 0 && readingsWithForm > 0) {
    for (int i = word->homonyms.Count() - 1; i >= 0; --i)
      if (CountForms(engine, word->homonyms.GetAt(i)).withForm == 0) word->homonyms.RemoveAt(i);
  }
  BuildTranslationFormsAt(engine, p);
  return coded == 0 || readingsWithForm > 0 ? 1 : 0;
}

}  // namespace es_en
