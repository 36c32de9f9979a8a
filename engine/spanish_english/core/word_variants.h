// The translation variants of the output words: the merge of alternative
// translations into one text ("the big(large) house"), which the output
// assembly uses on every path, the export of a word's alternatives into its
// property list and the words of a variant.
//
// Host text is UTF-16; engine text code page 850. The export operations do
// nothing (and report nothing) without a COutputSink, its option or its list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/word_properties.h"
#include "platform/com/com.h"

namespace es_en {

using zelvo::VariantRequest;

class CEngine;
struct AlternativesList;

// Merges the variants into *out; out is left as it was for fewer than two.
// The output assembly calls it too. Answers 0, or E_FAIL when something threw
// (out then unchanged).
HRESULT ProcessVariantRequest(CEngine* engine, const VariantRequest* request, std::u16string* out) noexcept;

// Splits text into words: with a blank separator at blanks, tabs, CR and LF
// (dropped), with . , / ; \ U+00A8 U+00AD as words of their own (a point
// between digits stays in its word); with any other separator at that
// character only.
void SplitWideWords(const std::u16string& text, std::vector<std::u16string>* words, WCHAR separator);
// Equal after conversion to engine text (language 1), without case.
bool EqualsNoCaseWide(const std::u16string& a, const std::u16string& b);

// Writes output word a's (1-based) variant list from list into the sink;
// 1 when written, 0 when it does nothing.
int ExportWordVariants(CEngine* engine, const AlternativesList* list, int a);
// One word of variant d of output word a (see COutputSink::ExportVariantWord).
void ExportVariantWord(CEngine* engine, const char* text, int a, int d, int w, bool last);

}  // namespace es_en
