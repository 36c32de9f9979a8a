// Translation texts of a multi-word expression: the drop mark, the split into
// fixed-text parts, section marks, short-code carriers and the shape check.
#include <cstring>

#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"

namespace es_en {

namespace {

bool BeginsWith(const TranslationVariant* v, char mark) { return v != nullptr && v->text[0] == mark; }

}  // namespace

void CutDroppedTranslations(CHomonym* h) {
  if (h == nullptr) return;
  // Starts at 1, so a drop mark on the first translation does not count and a reading is not
  // emptied here.
  for (int t = 1; t < h->Count(); ++t) {
    if (!BeginsWith(h->GetAt(t), kDropMark)) continue;
    while (h->Count() > t) h->RemoveTranslation(h->Count() - 1);
    return;
  }
}

// Turns "a b c" into three translations: "a" and "b" become fixed-text parts in front, while the
// original keeps its code and form and is left with "c".
void SplitPhraseTranslations(CWord* word) {
  if (word == nullptr) return;
  for (int r = 0; r < word->homonyms.Count(); ++r) {
    CHomonym* h = word->homonyms.GetAt(r);
    for (int t = 0; t < h->Count(); ++t) {
      for (char* blank = std::strchr(h->GetAt(t)->text, ' '); blank != nullptr;
           blank = std::strchr(h->GetAt(t)->text, ' ')) {
        char* text = h->GetAt(t)->text;
        *blank = '\0';
        TranslationVariant* part = NewTranslationVariant(text, kFixedTextCode, 0);
        *blank = ' ';
        // The blank has been restored by now, so a failed insertion leaves the remaining text
        // whole.
        if (part == nullptr || h->InsertTranslation(t, part) == 0) break;  // the list freed a refused part
        // The insertion pushed the original one place on; t follows it, and blank still points
        // into its text.
        ++t;
        text = h->GetAt(t)->text;
        std::memmove(text, blank + 1, std::strlen(blank + 1) + 1);
      }
    }
  }
}

void ApplyShortCodeCarrier(CHomonym* h, int t) {
  TranslationVariant* v = h != nullptr ? h->GetAt(t) : nullptr;
  char* carrier = v != nullptr ? std::strchr(v->text, kCarrierMark) : nullptr;
  if (carrier == nullptr) return;
  const int before = static_cast<int>(carrier - v->text);
  const int letters = before < kShortCodeMax ? before : kShortCodeMax;
  const int held = static_cast<int>(std::strlen(h->shortCode));
  std::memcpy(h->shortCode, v->text, static_cast<size_t>(letters));
  // A NUL is needed only when the letters overran the old code. A shorter prefix keeps the old
  // tail: "xy" over "abcd" gives "xycd".
  if (letters > held) h->shortCode[letters] = '\0';
  // Text: what stood before the carrier beyond the ten letters, then what follows it.
  char rest[sizeof v->text];
  const size_t kept = static_cast<size_t>(before - letters);
  std::memcpy(rest, v->text + letters, kept);
  std::strcpy(rest + kept, carrier + 1);
  std::strcpy(v->text, rest);
}

int FindSectionMark(const CHomonym& h, int from) {
  for (int t = from < 1 ? 1 : from; t < h.Count(); ++t)
    if (BeginsWith(h.GetAt(t), kSectionMark)) return t;
  return -1;
}

bool PhraseShapeFits(const CHomonym& h, char subKind) {
  const int first = FindSectionMark(h, 1);
  // Without a section mark, subkind '5' needs exactly three translations and the others two.
  if (first < 0) return h.Count() == (subKind == '5' ? 3 : 2);
  // With a single mark, subkind '5' needs exactly one translation after the marked one: a mark at
  // 1 requires a count of 3.
  if (subKind == '5' && FindSectionMark(h, first + 1) < 0) return h.Count() == first + 2;
  return true;
}

void PrefixMark(char* text, char mark) {
  constexpr size_t kKept = kVariantTextMax - 1;  // the mark, 85 characters and a NUL
  size_t n = std::strlen(text);
  if (n > kKept) n = kKept;
  // The NUL is not moved along; it is written at n + 1, which also ends a text cut to kKept.
  std::memmove(text + 1, text, n);
  text[0] = mark;
  text[n + 1] = '\0';
}

}  // namespace es_en
