/*
 * Turns the engine's 8-bit pieces into UTF-16, choosing a code page for each stretch of bytes.
 * PutSourceWord gathers words for the life of the object; PutTranslation searches each piece for
 * them, cuts it into source and target stretches, converts these and appends the result to
 * output_. A word therefore affects only the pieces that arrive after it. ranges_ is scratch for
 * one piece and is empty between calls.
 */
#include "app/core/translation_sink.h"

#include <algorithm>
#include <cstring>

#include "app/core/narrow_text.h"
#include "platform/kelds40/kelds40.h"

namespace {

constexpr int16_t kEnglish = 1;
constexpr int16_t kRussian = 2;

struct PrivateCode {
  char16_t unit;
  uint8_t code;
  bool englishSourceOnly;
};
constexpr PrivateCode kPrivateCodes[] = {
    {0x2026, 0xC1, false},  // ellipsis
    {0x2116, 0xFC, false},  // numero sign
    {0x00A3, 0xDA, true},   // pound sign; a Spanish source sends the code page's own
    {0x20AC, 0xC8, false},  // euro sign, which code page 850 lacks
};
static_assert(sizeof(kPrivateCodes) / sizeof(kPrivateCodes[0]) == 4);

// With source language 32, code 0xDA has no entry that applies, so CharOfPrivateCode gives 0 and
// the byte keeps its code page meaning.
bool Applies(const PrivateCode& entry, int16_t sourceLanguage) {
  return !entry.englishSourceOnly || sourceLanguage == kEnglish;
}

// A stretch of a piece converted with one language.
struct Segment {
  size_t offset;
  size_t length;
  int16_t language;
};

}  // namespace

int16_t GetCharLanguage(char16_t unit) { return unit >= 0x0400 && unit <= 0x04FF ? kRussian : kEnglish; }

uint8_t PrivateCodeOf(char16_t unit, int16_t sourceLanguage) {
  for (const PrivateCode& entry : kPrivateCodes)
    if (entry.unit == unit && Applies(entry, sourceLanguage)) return entry.code;
  return 0;
}

char16_t CharOfPrivateCode(uint8_t code, int16_t sourceLanguage) {
  for (const PrivateCode& entry : kPrivateCodes)
    if (entry.code == code && Applies(entry, sourceLanguage)) return entry.unit;
  return 0;
}

HRESULT CTranslationSink::QueryInterface(REFIID, void** out) noexcept {
  if (out) *out = nullptr;
  return E_FAIL;
}

// The comparison is exact while the search ignores case, so two spellings of a word may both be
// kept and find the same ranges; DropNestedRanges removes the doubles.
bool CTranslationSink::HasSourceWord(const char* word) const {
  return std::any_of(sourceWords_.begin(), sourceWords_.end(),
                     [word](const std::string& known) { return known == word; });
}

HRESULT CTranslationSink::PutSourceWord(const char* word, zelvo::CEngineFrame*) noexcept {
  // An empty word would be found at every offset: it is not remembered.
  if (!word || !*word || HasSourceWord(word)) return S_OK;
  try {
    sourceWords_.emplace_back(word);
  } catch (...) {
  }
  return S_OK;
}

void CTranslationSink::FindSourceWordRanges(const CNarrowText& piece) {
  for (const std::string& word : sourceWords_) {
    long at = piece.FindNoCase(word, 0, SourceLanguage());
    while (at >= 0) {
      ranges_.push_back({static_cast<int32_t>(at), static_cast<int32_t>(word.size())});
      // Resuming after the match keeps one word's ranges apart and moves the search forward.
      at = piece.FindNoCase(word, static_cast<size_t>(at) + word.size(), SourceLanguage());
    }
  }
}

void CTranslationSink::DropNestedRanges() {
  // Going backwards, an erase does not shift the entries still to be visited. Of two equal ranges
  // one goes first, and the other then has nothing to lie inside.
  for (size_t i = ranges_.size(); i-- > 0;) {
    for (size_t j = 0; j < ranges_.size(); ++j) {
      if (j == i || !ranges_[i].IsInside(ranges_[j])) continue;
      ranges_.erase(ranges_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
}

void CTranslationSink::SortRanges() {
  std::stable_sort(ranges_.begin(), ranges_.end(),
                   [](const WordRange& a, const WordRange& b) { return a.offset < b.offset; });
}

void CTranslationSink::FreeWordLists() {
  sourceWords_.clear();
  ranges_.clear();
}

HRESULT CTranslationSink::PutTranslation(uint16_t length, const char* text) noexcept {
  try {
    CNarrowText piece(text, text ? length : 0);
    const size_t n = piece.Length();
    if (n == 0) return S_OK;
    // The conversion below overwrites the piece in place, and private codes can only be recognised
    // in the engine's own bytes.
    const std::string original(piece.GetText(), n);
    std::vector<Segment> segments;
    size_t cursor = 0;
    if (!sourceWords_.empty()) {
      FindSourceWordRanges(piece);
      DropNestedRanges();
      SortRanges();
      // Ranges that overlap without nesting: the later one starts where the
      // earlier ended, so no byte is converted twice.
      for (const WordRange& range : ranges_) {
        // Ranges {2,4} and {4,5} in a 12-byte piece give target 0-2, source 2-6, source 6-9 and,
        // after the loop, target 9-12.
        size_t start = std::max(static_cast<size_t>(range.offset), cursor);
        size_t end = static_cast<size_t>(range.offset + range.length);
        if (start > cursor) segments.push_back({cursor, start - cursor, TargetLanguage()});
        if (end > start) segments.push_back({start, end - start, SourceLanguage()});
        cursor = std::max(cursor, end);
      }
      ranges_.clear();
    }
    if (cursor < n) segments.push_back({cursor, n - cursor, TargetLanguage()});
    char* bytes = piece.GetBuffer();
    // One unit per byte, so a segment's offset serves both buffers.
    std::u16string wide(n, u'\0');
    for (const Segment& s : segments) {
      const int count = static_cast<int>(s.length);
      ConvertOemToAnsiN(s.language, bytes + s.offset, bytes + s.offset, count);
      ConvertAnsiToWideN(s.language, bytes + s.offset, wide.data() + s.offset, count);
    }
    for (size_t i = 0; i < n; ++i)
      if (char16_t c = CharOfPrivateCode(static_cast<uint8_t>(original[i]), SourceLanguage())) wide[i] = c;
    // Appended last, so a piece that fails earlier leaves no part of itself in the output.
    output_ += wide;
  } catch (...) {
    // Ranges left here would be applied to the next piece.
    ranges_.clear();
  }
  return S_OK;
}
