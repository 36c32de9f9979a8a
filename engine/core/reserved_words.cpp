// The reserved-word table, the untranslatable characters and the placeholder
// insertion on wide text (the resolution, which needs the translator, is in
// reserved_translation.cpp).
#include "engine/core/reserved_words.h"

#include <new>

#include "engine/core/placeholder_marks.h"

namespace zelvo {

namespace {

struct WideRange {
  char16_t first;
  char16_t last;
};

// U+0178 stands where a C1 control (U+009F, its code page 1252 position) was
// listed: Y with diaeresis is the vowel meant.
constexpr WideRange kVowelRanges[] = {
    {u'A', u'A'}, {u'E', u'E'}, {u'I', u'I'}, {u'O', u'O'}, {u'U', u'U'}, {u'Y', u'Y'},
    {u'a', u'a'}, {u'e', u'e'}, {u'i', u'i'}, {u'o', u'o'}, {u'u', u'u'}, {u'y', u'y'},
    {0x0178, 0x0178}, {0x00C0, 0x00C6}, {0x00C8, 0x00CF}, {0x00D2, 0x00D6}, {0x00D9, 0x00DD},
    {0x00E0, 0x00E6}, {0x00E8, 0x00EF}, {0x00F2, 0x00F6}, {0x00F9, 0x00FD}, {0x00FF, 0x00FF},
};

constexpr WideRange kUntranslatableRanges[] = {
    {0xFF00, 0xFFFF}, {0xE000, 0xF8FF}, {0x0400, 0x04FF}, {0x00D7, 0x00D7}};

template <size_t N>
bool InRanges(const WideRange (&ranges)[N], WCHAR c) {
  for (const WideRange& r : ranges)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

}  // namespace

void ReservedWordTable::Clear() {
  sources.clear();
  replacements.clear();
  kinds.clear();
}

int ReservedWordTable::Add(const std::u16string& source, int kind, const std::u16string& replacement) {
  const size_t count = sources.size();
  try {
    sources.push_back(source);
    replacements.push_back(replacement);
    kinds.push_back(kind);
    return 1;
  } catch (const std::bad_alloc&) {
    // Only what this call appended goes again, so the vectors stay in step.
    sources.resize(count);
    replacements.resize(count);
    kinds.resize(count);
    return 0;
  }
}

int ReservedWordTable::GetSource(int n, std::u16string* out) const {
  out->clear();
  if (n < 0 || n >= Count()) return 0;
  *out = sources[size_t(n)];
  return 1;
}

int ReservedWordTable::GetReplacement(int n, std::u16string* out) const {
  out->clear();
  if (n < 0 || n >= Count()) return 0;
  *out = replacements[size_t(n)];
  return 1;
}

int ReservedWordTable::GetNumber(int n, int* out) const {
  *out = 0;
  if (n < 0 || n >= Count()) return 0;
  *out = kinds[size_t(n)];
  return 1;
}

bool IsUntranslatableChar(WCHAR c) { return InRanges(kUntranslatableRanges, c); }

bool IsVowelW(WCHAR c) { return InRanges(kVowelRanges, c); }

int CodePageClassOf(WCHAR c) { return (c >= 0x0400 && c <= 0x04FF) ? 2 : 1; }

void InsertPlaceholdersW(ReservedWordTable* table, std::u16string* text) {
  for (int p; (p = FindPlaceholderMarkerW(text->c_str())) >= 0;) (*text)[size_t(p) + 3] = u'O';
  table->Clear();
  size_t c = 0;
  while (c < text->size()) {
    if (!IsUntranslatableChar((*text)[c])) {
      ++c;
      continue;
    }
    size_t end = c;
    while (end < text->size() && IsUntranslatableChar((*text)[end])) ++end;
    const std::u16string run = text->substr(c, end - c);
    const std::u16string token = MakePlaceholder(run, table->Count());
    table->Add(run, kReservedKeepSource, u"");
    text->replace(c, end - c, token);
    c += token.size();
  }
}

}  // namespace zelvo
