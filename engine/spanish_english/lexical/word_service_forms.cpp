// The forms texts of the single-word look-up service: a word's translations
// in the current forms, and the stepping through the paradigm's forms.
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/word_service.h"

namespace es_en {

namespace {

constexpr char kNotMark = '\xAD';
constexpr char kCutMark = '\x03';
constexpr int16_t kReflexiveForm = 1000;  // a form above it is reflexive
// Where the characters a cut mark removes begin (after one of them).
constexpr char kCutStops[] = " \x0E\xB1\xFC\xD0\x0F";

// The mark and the characters before it back to a stop are deleted.
void ApplyCutMark(char* text) {
  char* mark = std::strchr(text, kCutMark);
  if (mark == nullptr) return;
  int from = static_cast<int>(mark - text);
  while (from > 0 && std::strchr(kCutStops, text[from - 1]) == nullptr) --from;
  DeleteChars(text, from, static_cast<int>(mark - text) - from + 1);
}

void TranslationForm(CEngine* engine, const CHomonym& h, const TranslationVariant& t, char* piece) {
  if (t.code == kFixedTextCode) {
    CopyString(t.text, piece, kFormsTextMax);
    return;
  }
  BuildWordForm(engine, t.text, t.code, t.form, piece, 2);
  const int n = static_cast<int>(std::strlen(piece));
  if (n > 0 && piece[n - 1] == '&') {
    CopyString("&", piece, kFormsTextMax);
  } else if (t.form > kReflexiveForm) {
    ConcatStrings(piece, " oneself", piece, kFormsTextMax);
  } else if (IsVerbParadigm(t.code) && std::strchr(h.shortCode, 'o') != nullptr) {
    ConcatStrings(piece, " each other", piece, kFormsTextMax);
  }
}

// The limit of the counter for a translation code; -1 outside the ranges.
int16_t FormLimit(int16_t code) {
  if (IsNounParadigm(code)) return g_flexHeader[9];
  if (IsAdjectiveParadigm(code) || IsPronounParadigm(code)) return g_flexHeader[10];
  if (IsVerbParadigm(code)) return g_flexHeader[11];
  return -1;
}

}  // namespace

void BuildFormsText(CEngine* engine, CWord* word, char* out) {
  out[0] = '\0';
  if (word->homonyms.Count() == 0) return;
  char piece[kFormsTextMax + 1];
  for (int i = 0; i < word->homonyms.Count(); ++i) {
    const CHomonym& h = *word->homonyms.GetAt(i);
    for (int j = 0; j < h.Count(); ++j) {
      TranslationForm(engine, h, *h.GetAt(j), piece);
      if (j == 0 && std::strchr(h.shortCode, kNotMark) != nullptr) ConcatStrings("not to ", out, out, kFormsTextMax);
      ConcatStrings(out, piece, out, kFormsTextMax);
      ApplyCutMark(out);
      ConcatStrings(out, " ", out, kFormsTextMax);
    }
    const int n = static_cast<int>(std::strlen(out));
    if (n > 0 && out[n - 1] == ' ') out[n - 1] = '\0';
    ConcatStrings(out, "; ", out, kFormsTextMax);
  }
  const int n = static_cast<int>(std::strlen(out));
  if (n > 0) out[n - 1] = '\0';
}

bool NextFormNumber(CEngine*, CWord* word, int16_t* counter) {
  bool any = false;
  for (int i = 0; i < word->homonyms.Count(); ++i) {
    CHomonym* h = word->homonyms.GetAt(i);
    for (int j = 0; j < h->Count(); ++j) {
      TranslationVariant* t = h->GetAt(j);
      const int16_t limit = FormLimit(t->code);
      if (limit < 0 || *counter > limit) continue;
      t->form = static_cast<int16_t>(t->form > kReflexiveForm ? *counter + kReflexiveForm : *counter);
      any = true;
      break;
    }
  }
  if (any) {
    ++*counter;
    return true;
  }
  if (*counter == 1) {
    *counter = 0;
    return true;
  }
  if (*counter > 1) --*counter;
  return false;
}

}  // namespace es_en
