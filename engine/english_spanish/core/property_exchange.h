// The host property exchange of the English-to-Spanish engine: a word's
// translation variants as properties of the "VAR_TR%d" family, the variant
// merge of long variants and ReselectVariants, and the conversions between
// engine text (code page 850) and host text (UTF-16) with the four private
// codes (0xC1 ellipsis, 0xFC numero, 0xDA pound, 0xC8 euro).
//
// Nothing here includes the engine context; the operations take it first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/word_properties.h"
#include "engine/english_spanish/core/framework_names.h"
#include "platform/com/com.h"

namespace zelvo {
class COutputSink;
struct ReservedWordTable;
}  // namespace zelvo

namespace en_es {

class CEngine;
struct AlternativesList;
struct WordInfo;

inline constexpr int16_t kLanguageSpanish = 32;
inline constexpr int32_t kWideCountMax = 32767;

// Writes word a's variant properties into the sink's list for a; 0 when
// nothing is written (no sink, an outer object, or the long-variants bit
// 0x10 not set), else 1.
int ExportVariantProperties(CEngine* engine, const AlternativesList* list, int16_t a);
// Adds "VAR_TR%dWORD%d" for word w of variant d of output word a, and
// "VAR_TR%d" with all the variant's words after its last one.
void ExportVariantWord(CEngine* engine, const char* text, int a, int d, int w, bool last);
// The part text whose part number equals number, else the word text.
const char* GetPartTextByNumber(const WordInfo* record, int16_t number);

// Entry n of the table exists; its text stands in for a marker: the
// replacement for kind 2, else the source text (empty without the entry).
bool HasReservedEntry(const ReservedWordTable* table, int n);
std::u16string ReservedEntryText(const ReservedWordTable* table, int n);

// count characters of engine text appended to *out as UTF-16 of language;
// the four private codes become their own characters. 0 (nothing for count
// 0), E_ABORT above 32767 characters.
HRESULT EngineTextToWide(COutputSink* sink, int16_t language, const char* text, std::u16string* out, int32_t count);
// The reverse, with the four private codes; the result replaces *out.
void WideToEngineTextEs(const std::u16string& wide, std::string* out);
// Replaces every "AZJQ"/"ZAJQ" marker (any case) that names an entry of the
// sink's reserved-word table by the entry's text; a marker naming no entry
// stays. The scan goes on after each inserted text, so it always ends.
// Kind 1 (translate the source) puts the source text back: the phrase
// translation needs the text-object path, which does not exist here yet.
void ExpandNumberedMarkers(const ReservedWordTable* table, std::u16string* text);

// The scan of ExpandNumberedMarkers over a text of any character width: each
// marker whose number n names an entry becomes text_of(n).
template <class Char, class TextOf>
void ReplaceNumberedMarkers(const ReservedWordTable* table, std::basic_string<Char>* text, TextOf text_of) {
  std::basic_string<Char>& t = *text;
  auto upper = [](Char c) { return c >= Char('a') && c <= Char('z') ? Char(c - 32) : c; };
  auto is_head = [&](size_t p, const char* head) {
    for (size_t k = 0; k < 4; ++k)
      if (upper(t[p + k]) != Char(head[k])) return false;
    return true;
  };
  for (size_t p = 0; p + 4 < t.size();) {
    if (!is_head(p, "AZJQ") && !is_head(p, "ZAJQ")) {
      ++p;
      continue;
    }
    size_t q = p + 4;
    int n = 0;
    while (q < t.size() && t[q] >= Char('0') && t[q] <= Char('9') && n < 100000) n = n * 10 + int(t[q++] - Char('0'));
    if (q == p + 4 || q >= t.size() || !HasReservedEntry(table, n)) {
      p += 4;  // names no entry: stays as it is
      continue;
    }
    const std::basic_string<Char> replacement = text_of(n);
    t.replace(p, q + 1 - p, replacement);
    p += replacement.size();
  }
}

// Splits into words: with a blank separator at blanks, TAB, CR, LF; an
// apostrophe ends a word before a following non-blank; a point between
// digits stays, other points and , / ; \ U+00A8 U+00AD are words of their
// own. With another separator only at that character.
void SplitWideWords(const std::u16string& text, std::vector<std::u16string>* words, char16_t separator);
// Equal as Spanish engine text without case: 1, else 0.
int CompareWideWords(const std::u16string& a, const std::u16string& b);
// Merges two or more variants into *out (unchanged for fewer). 0, or
// E_POINTER / E_FAIL.
HRESULT MergeVariants(CEngine* engine, const VariantRequest* request, std::u16string* out) noexcept;
// The same on host texts: the merged text, empty for fewer than two.
std::u16string MergeVariants(const std::u16string& first, const std::vector<std::u16string>& variants,
                             const std::u16string& separator, const std::u16string& last);
// The merge on engine texts, through the wide conversion for Spanish; false
// when nothing was merged.
bool MergeEngineVariants(CEngine* engine, const std::vector<std::string>& variants, const std::string& open,
                         const std::string& separator, const std::string& close, std::string* merged);

}  // namespace en_es
