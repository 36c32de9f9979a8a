// Cuts in the translation variants: the last word of every variant, and the
// leading words that all variants share.
#include <algorithm>
#include <cstring>

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/synthesis/form_lists.h"

namespace en_es {
namespace {

// Shortens translation variants at either end. At the back, the last word of a variant's last item
// is cut, or merely compared across the variants. At the front, the words shared by the first
// items are worked out over all variants before anything is cut, so a failed search leaves the
// list untouched. ExtractWordCommonLeadingWords wraps that search for a word record, running it on
// a cleaned copy and writing the outcome back.
constexpr int kLeadingWordsSize = 128;  // 127 characters and a NUL
// The separator comes behind the shared words: they keep one place for it.
constexpr size_t kLeadingWordsMax = kLeadingWordsSize - 2;

// The paradigms are copied by the size of the entry's array, which must therefore match the
// word's.
static_assert(sizeof DictEntryRecord::paradigms == sizeof WordRecord::paradigms);

bool IsWordBreak(char c) { return c == ' ' || c == kJoiningBlank; }

// The index of the text's last blank or joining blank; -1 when none.
int LastBreak(const char* text) {
  for (int k = int(std::strlen(text)) - 1; k >= 0; --k)
    if (IsWordBreak(text[k])) return k;
  return -1;
}

// Without a break, -1 + 1 gives the start, so a one-word text is its own last word.
const char* LastWord(const char* text) { return text + LastBreak(text) + 1; }

// Where the first item is cut: its last blank, or its last sep when sep is
// no blank and stands later; -1 when neither is there.
int CutPoint(const char* text, char sep) {
  const char* blank = std::strrchr(text, ' ');
  int at = blank != nullptr ? int(blank - text) : -1;
  if (sep != ' ') {
    const char* s = std::strrchr(text, sep);
    // In "a causa" + joining blank + "de" the last blank is at 1 and the joining blank at 7. With
    // the joining blank as sep the cut is at 7, otherwise at 1.
    if (s != nullptr && int(s - text) > at) at = int(s - text);
  }
  return at;
}

// Equal spelling is not enough: the last items must also agree in paradigm and form. A single
// variant gives 1, none gives 0.
int16_t ShareLastWord(const AlternativesList* list) {
  int starts[kAltParts];
  const int n = VariantStarts(list, starts);
  if (n == 0) return 0;
  const AlternativePart& first = list->parts[GetAlternativeEnd(list, starts[0])];
  for (int v = 1; v < n; ++v) {
    const AlternativePart& last = list->parts[GetAlternativeEnd(list, starts[v])];
    if (std::strcmp(LastWord(last.text), LastWord(first.text)) != 0 || last.paradigm != first.paradigm ||
        last.form != first.form)
      return 0;
  }
  return 1;
}

}  // namespace

int16_t CutLastVariantWords(CEngine* e, int16_t i, int16_t mode) {
  WordRecord* w = ValidRecord(e, i);
  if (w == nullptr) return 0;
  CRecordList held(e, w);
  AlternativesList* list = held.list;
  if (list == nullptr) return 0;
  // Mode 1 only compares; it returns before any cut or store.
  if (mode == 1) return ShareLastWord(list);
  int starts[kAltParts];
  // Deleting an item moves the items behind it, so the variants are taken from the last to the
  // first.
  for (int v = VariantStarts(list, starts) - 1; v >= 0; --v) {
    const int x = GetAlternativeEnd(list, starts[v]);
    AlternativePart& last = list->parts[x];
    const int at = LastBreak(last.text);
    // An item of one word goes entirely, and the variant's earlier items stay.
    if (at < 0) {
      DeletePart(list, x);
      continue;
    }
    // "a causa de" becomes "a causa". What is left is fixed text, so the old paradigm and form no
    // longer apply.
    last.text[at] = '\0';
    last.paradigm = kFixedParadigm;
    last.form = 0;
  }
  held.Store(w);
  return 1;
}

int16_t VariantsShareLastWord(CEngine* e, int16_t i) { return CutLastVariantWords(e, i, 1); }

int16_t ExtractCommonLeadingWords(AlternativesList* list, char* out, char sep) {
  out[0] = '\0';
  int starts[kAltParts];
  const int n = list != nullptr ? VariantStarts(list, starts) : 0;
  if (n == 0) return 0;
  char shared[kLeadingWordsSize] = {};
  for (int v = n - 1; v >= 0; --v) {
    const char* text = GetPartText(list, starts[v]);
    const int cut = CutPoint(text, sep);
    // One variant whose first item has no cut point ends the search for all, still before any cut.
    if (cut < 0) return 0;
    char head[kLeadingWordsSize];
    // A longer beginning is cut to 126 characters, which leaves room for sep and the NUL.
    const size_t length = std::min(size_t(cut), kLeadingWordsMax);
    std::memcpy(head, text, length);
    head[length] = '\0';
    if (v == n - 1) {
      std::strcpy(shared, head);
      continue;
    }
    if (std::strcmp(shared, head) == 0) continue;
    // For "a causa" and "a pesar" the common part is "a " with 2 characters; the blank at 1 is the
    // last one inside it, so shared shrinks to "a".
    size_t common = 0;
    while (shared[common] != '\0' && shared[common] == head[common]) ++common;
    // The shared part must end at a blank inside both beginnings.
    int blank = -1;
    for (size_t k = 1; k < common; ++k)
      if (shared[k] == ' ') blank = int(k);
    if (common == 0 || common >= std::strlen(head) || blank < 0) return 0;
    shared[blank] = '\0';
  }
  const size_t length = std::strlen(shared);
  shared[length] = sep;
  shared[length + 1] = '\0';
  // One character more than the shared words is cut, to take the break behind them: with "a causa"
  // shared, 8 characters go and "a causa de" leaves "de".
  for (int v = 0; v < n; ++v) CutPartText(list, starts[v], int(length + 1), 0);
  std::strcpy(out, shared);
  return 1;
}

int16_t ExtractWordCommonLeadingWords(CEngine* e, int16_t i, char* out, char sep) {
  out[0] = '\0';
  WordRecord* w = ValidRecord(e, i);
  if (w == nullptr) return 0;
  DictEntryRecord entry;
  std::memcpy(entry.code, w->code, sizeof entry.code);
  std::strncpy(entry.translation, w->translation, sizeof entry.translation - 1);
  std::memcpy(entry.paradigms, w->paradigms, sizeof entry.paradigms);
  std::memcpy(entry.forms, w->forms, sizeof entry.forms);
  CleanEntryTranslation(e, &entry);
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  if (list == nullptr ||
      LoadAlternatives(list, entry.translation, entry.paradigms, entry.forms, nullptr, entry.code) == 0)
    return 0;
  const int16_t result = ExtractCommonLeadingWords(list, out, sep);
  // This also runs when nothing was shared, so the word then holds the cleaned translation.
  WriteAlternatives(list, w->translation, w->paradigms, w->forms, w->thirdValues);
  return result;
}

}  // namespace en_es
