// Text helpers of the output sink.
#include "engine/core/sink_text.h"

#include <cstdio>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"
#include "engine/core/reserved_words.h"
#include "engine/core/text_utils.h"
#include "platform/kelds40/kelds40.h"

namespace zelvo {

namespace {

// These two bytes are mapped by hand, not through the language library. WideToRequestText maps
// both, while EngineToWideText maps only 0xC1 back.
constexpr unsigned char kEllipsisByte = 0xC1;
constexpr unsigned char kNumeroByte = 0xFC;
constexpr WCHAR kEllipsis = 0x2026;
constexpr WCHAR kNumero = 0x2116;

// Goes in two steps through a single ANSI byte, then converts that byte in place to the engine's
// code page under language.
char UnitToEngine(WCHAR unit, int16_t language) {
  char c[2] = {ConvertWideCharToAnsi(unit), '\0'};
  ConvertAnsiToOemN(language, c, c, 1);
  return c[0];
}

bool IsWordBreak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsOwnWord(char c) { return c == '"' || c == '\'' || c == '-'; }

}  // namespace

HRESULT EngineToWideText(int16_t language, const char* text, std::u16string* out, int32_t count) {
  // An empty request succeeds before the range test. On either early return out is untouched;
  // otherwise text is appended to what it already holds.
  if (count == 0) return 0;
  if (count > kWideTextMax || count < 0) return E_ABORT;
  for (int32_t i = 0; i < count; ++i) {
    if (static_cast<unsigned char>(text[i]) == kEllipsisByte) {
      *out += kEllipsis;
      continue;
    }
    // Converting one byte at a time adds exactly one unit per engine byte, NUL included, so
    // positions in both texts stay aligned.
    char windows = '\0';
    ConvertOemToAnsiN(language, text + i, &windows, 1);
    WCHAR wide = 0;
    ConvertAnsiToWideN(language, &windows, &wide, 1);
    *out += wide;
  }
  return 0;
}

HRESULT WideToEngineText(const std::u16string& wide, char* out, int32_t size) {
  if (out == nullptr) return E_POINTER;
  // The terminator needs its own byte: 5 units need a size of at least 6.
  if (size < int32_t(wide.size()) + 1) return E_FAIL;
  for (size_t i = 0; i < wide.size(); ++i) {
    out[i] = UnitToEngine(wide[i], int16_t(CodePageClassOf(wide[i])));
    out[i + 1] = '\0';
  }
  // The loop terminates after each unit, so an empty text needs its terminator here.
  if (wide.empty()) out[0] = '\0';
  return 0;
}

// A run is recorded only once its end is known. Units of languages 1, 1, 2 give run (0, 2) with
// language 1 at the change and (2, 1) with language 2 after the loop. The lists are appended to,
// not cleared.
void WideToRequestText(const std::u16string& wide, char* out, COutputSink* sink) {
  int16_t runLanguage = 0;
  int32_t runStart = 0;
  out[0] = '\0';
  for (size_t j = 0; j < wide.size(); ++j) {
    const int16_t language = int16_t(CodePageClassOf(wide[j]));
    if (wide[j] == kEllipsis)
      out[j] = char(kEllipsisByte);
    else if (wide[j] == kNumero)
      out[j] = char(kNumeroByte);
    else
      out[j] = UnitToEngine(wide[j], language);
    out[j + 1] = '\0';
    // At j = 0 runLanguage is still its initial 0 and describes no run, so no run may be closed
    // there.
    if (j > 0 && language != runLanguage && sink != nullptr) {
      sink->languageRuns.emplace_back(runStart, int32_t(j) - runStart);
      sink->runLanguages.push_back(runLanguage);
      runStart = int32_t(j);
    }
    runLanguage = language;
  }
  // No language change follows the last run, so it is closed here; an empty text adds none.
  if (!wide.empty() && sink != nullptr) {
    sink->languageRuns.emplace_back(runStart, int32_t(wide.size()) - runStart);
    sink->runLanguages.push_back(runLanguage);
  }
}

bool EqualsNoCaseN(int mode, const char* a, const char* b, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    // Stops at either terminator before the index can pass it. With n = 0 nothing is compared and
    // the answer is true, which is why FindNoCase rejects an empty pattern.
    if (a[i] == '\0' || b[i] == '\0') return false;
    if (ToLowerChar(a[i], mode) != ToLowerChar(b[i], mode)) return false;
  }
  return true;
}

int32_t FindNoCase(int mode, const std::string& text, int32_t from, int32_t count, const std::string& pattern) {
  const int32_t n = int32_t(pattern.size());
  if (from < 0 || n == 0) return -1;
  // The whole match must lie inside the window: in a text of 6 with from 2 and count 9, end is 6
  // and a 3-character pattern is tried at 2 and 3.
  const int32_t end = std::min<int32_t>(int32_t(text.size()), from + count);
  for (int32_t x = from; x + n <= end; ++x)
    if (EqualsNoCaseN(mode, text.c_str() + x, pattern.c_str(), n)) return x;
  return -1;
}

// "it's ok" gives it, ', s, ok with starts 1, 3, 4, 6.
void SplitWords(const std::string& text, std::vector<std::string>* words, std::vector<int32_t>* starts) {
  std::string word;
  int32_t start = 0;
  auto flush = [&] {
    if (word.empty()) return;
    words->push_back(word);
    starts->push_back(start + 1);
    word.clear();
  };
  for (int32_t i = 0; i < int32_t(text.size()); ++i) {
    const char c = text[size_t(i)];
    if (IsWordBreak(c) || IsOwnWord(c)) {
      // The pending word goes out before the mark, which keeps both lists in text order.
      flush();
      if (IsWordBreak(c)) continue;
      words->push_back(std::string(1, c));
      starts->push_back(i + 1);
      continue;
    }
    if (word.empty()) start = i;
    word += c;
  }
  flush();
}

bool MatchNumberPattern(const char* pattern, const char* text) {
  while (*pattern != '\0') {
    if (pattern[0] == '%' && pattern[1] == 'd') {
      // At least one digit is required and the whole run is taken without backtracking, so "%d5"
      // does not match "125".
      if (*text < '0' || *text > '9') return false;
      while (*text >= '0' && *text <= '9') ++text;
      pattern += 2;
      continue;
    }
    // If text ends first, its NUL differs from the pattern character and the loop leaves before
    // reading further.
    if (*pattern++ != *text++) return false;
  }
  return *text == '\0';
}

// Spans are half open: (3, 2) holds 3 and 4 but not 5, and a span of length 0 holds nothing.
int32_t FindSpanIndex(const std::vector<SpanPair>& pairs, int32_t position) {
  for (size_t i = 0; i < pairs.size(); ++i)
    if (position >= pairs[i].first && position < pairs[i].first + pairs[i].second) return int32_t(i);
  return -1;
}

}  // namespace zelvo
