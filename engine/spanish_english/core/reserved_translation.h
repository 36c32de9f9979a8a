// The resolution of the placeholders of the reserved words
// (engine/core/reserved_words.h) after a translation.
#pragma once

#include <string>

namespace zelvo {
class CTranslator;
}  // namespace zelvo

namespace es_en {

// The first placeholder of text (prefix, at least one digit, "X"): its
// position, with *markerLength its length and *out the text that replaces
// it. Without apply that is the source text; with apply kind 2 gives the
// replacement and kind 1 the translation of the source. A number outside the
// table gives the empty text. -1 when text holds no placeholder.
int ResolvePlaceholder(zelvo::CTranslator* translator, const std::u16string& text, std::u16string* out,
                       int* markerLength, bool apply);

// Kind 1: text is translated as a phrase in place, only while the
// translator's engine serves a request with a COutputSink; on failure it stays.
void TranslateReservedReplacement(zelvo::CTranslator* translator, std::u16string* text);

}  // namespace es_en
