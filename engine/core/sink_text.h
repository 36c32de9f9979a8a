// Text helpers of the output sink: the conversions between host UTF-16 text
// and engine text (code page 850) through the language library, the word and
// pattern tests the sink and the variant merge share.
//
// Positions are 0-based unless said otherwise; nothing here allocates beyond
// the strings it fills or reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/output_sink.h"
#include "engine/core/property_names.h"
#include "platform/com/com.h"
#include "platform/text/utf.h"

namespace zelvo {

constexpr int32_t kWideTextMax = 32767;  // characters one conversion takes

// count characters of engine text (NUL bytes included) appended to out as
// UTF-16 of language; 0xC1 becomes U+2026. 0 (nothing for count 0), E_ABORT
// for count above 32767.
HRESULT EngineToWideText(int16_t language, const char* text, std::u16string* out, int32_t count);
// Each unit to engine text under its own language (CodePageClassOf); out is
// terminated. E_POINTER for a null out, E_FAIL when size < length + 1.
HRESULT WideToEngineText(const std::u16string& wide, char* out, int32_t size);
// The wide source to engine text for a request: U+2026 -> 0xC1, U+2116 ->
// 0xFC, every other unit under its language; out holds wide.size() + 1
// bytes. The runs of one language go into the sink's run lists (sink may be
// null).
void WideToRequestText(const std::u16string& wide, char* out, COutputSink* sink);

// n characters of a and b equal without case (ToLowerChar in mode); false
// when either is shorter.
bool EqualsNoCaseN(int mode, const char* a, const char* b, int32_t n);
// 0-based position of the first match of pattern in text[from, from + count)
// without case, -1 when none.
int32_t FindNoCase(int mode, const std::string& text, int32_t from, int32_t count, const std::string& pattern);
// Words separated by blanks, tabs, CR and LF; '"', '\'' and '-' end a word
// and are words of their own. starts: 1-based.
void SplitWords(const std::string& text, std::vector<std::string>* words, std::vector<int32_t>* starts);
// pattern with "%d" standing for one or more digits matches all of text.
bool MatchNumberPattern(const char* pattern, const char* text);
// Index of the first pair (start, length) that holds position, -1 when none.
int32_t FindSpanIndex(const std::vector<SpanPair>& pairs, int32_t position);


}  // namespace zelvo
