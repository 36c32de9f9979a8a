// The leading text of a translation: the one that all alternatives of a
// list share in front of a joining code, and the one of a word's inflected
// translation. A joined leading text ends in its joining code (1 the joining
// blank, 2 the joining apostrophe), so putting it back in front restores the
// text as it was.
#include "engine/english_spanish/synthesis/alternative_prefixes.h"

#include <cstring>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {
namespace {

// Length of the text's lead up to and with the separator; 0 when a blank or
// the end comes first.
size_t LeadLength(const char* text, char separator) {
  for (size_t n = 0; text[n] != '\0'; ++n) {
    if (text[n] == separator) return n + 1;
    if (text[n] == ' ') return 0;
  }
  return 0;
}

}  // namespace

void SplitAlternativePrefix(AlternativesList* list, char* out, int16_t separator) {
  if (out == nullptr) return;
  out[0] = '\0';
  if (list == nullptr || CountAlternatives(list) <= 0) return;
  const char code = char(separator);
  const char* first = GetPartText(list, GetAlternativeStart(list, 0));
  const size_t n = LeadLength(first, code);
  if (n == 0 || n >= size_t(kAltPartTextSize)) return;
  const int count = CountAlternatives(list);
  for (int k = 1; k < count; ++k) {
    const char* text = GetPartText(list, GetAlternativeStart(list, k));
    if (LeadLength(text, code) != n || std::strncmp(text, first, n) != 0) return;
  }
  std::memcpy(out, first, n);
  out[n] = '\0';
  for (int k = 0; k < count; ++k) CutPartText(list, GetAlternativeStart(list, k), int(n), 0);
}

int16_t TakeInflectedPrefix(CEngine* e, int16_t i, char* out, int16_t separator) {
  if (out == nullptr) return 0;
  out[0] = '\0';
  if (e->words == nullptr || i < 1 || i > e->wordCount) return 0;
  WordRecord copy = e->words[i];
  int16_t count = kWordArraySize;
  InflectTranslation(e, copy.translation, copy.paradigms, copy.forms, &count);
  // The first variant's text behind its marks, up to the separator; a
  // joining blank ends it too.
  const char* t = copy.translation;
  const char* tab = static_cast<const char*>(std::memchr(t, '\t', std::strcspn(t, "#")));
  if (tab != nullptr) t = tab + 1;
  int16_t n = 0;
  for (; *t != '\0' && *t != '#' && *t != '\t' && *t != '\x01' && *t != char(separator); ++t) {
    if (n >= kWordTranslationSize - 1) break;
    out[n++] = *t;
  }
  out[n] = '\0';
  return n;
}

}  // namespace en_es
