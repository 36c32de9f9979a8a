// The Spanish-to-English output sink's operations on the engine's word
// information.
#include "engine/spanish_english/core/se_output_sink.h"

#include <string>
#include <utility>

#include "engine/core/char_tests.h"
#include "engine/core/sink_text.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/output_word.h"
#include "engine/spanish_english/core/reserved_translation.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

// Collects the translated text and, for each output span of the engine's window, a property list,
// a source span and a target span pushed together, so one index names the same span in all three.
// PutSourceWord stores the source spans of reported words in keptWordSpans, and PutTranslation
// looks them up, so a word must be reported before its piece is put to be marked unknown. The
// remaining code works on reserved texts: one method swaps their placeholders for text in the wide
// result, and one test recognises them at the start of an output word.
HRESULT CSeOutputSink::PutTranslation(uint16_t length, const char* text) {
  // Taken before the append, because the records count from the start of this piece: with 10 bytes
  // already stored, a targetStart of 3 is kept as 13.
  const int32_t base = int32_t(translation.size());
  translation.append(text, length);
  if (engine == nullptr) return 0;
  CWordInfoTable& table = static_cast<CEngine*>(engine)->wordInfo;
  for (int32_t i = 0; i < table.outputCount; ++i) {
    OutputSpanInfo span;
    table.GetOutputRecord(i, &span);
    const WordInfo& record = table.outputRecords[i];
    PropertyList list;
    // A span without source text is not looked up, so it cannot pass for a kept word that happens
    // to start at the same place.
    const bool kept = span.sourceLength != 0 && FindSpanIndex(keptWordSpans, span.sourceStart) >= 0;
    list.Add("DICT_NUMBER", kept ? "-1" : std::to_string(span.dictNumber), kPropShort);
    if (kept) list.Add("UNKNOWN_WORD", "", kPropFlag);
    if (const char* entryText = record.GetSlotString(0)) {
      list.Add("WRITE_TO_DICT", "", kPropFlag);
      list.Add("ENTRY_PRIZN", entryText, kPropWindowsText);
    }
    if (record.GetSlotChar(0) != 0) list.Add("END_OF_SENTENCE", "", kPropFlag);
    // The index is 1-based, so 0 means no variants; a list with a single variant is left out as
    // well.
    const int k = span.variantIndex;
    if (k >= 1 && size_t(k) <= variantLists.size() && variantLists[size_t(k) - 1].variantCount > 1) {
      const PropertyList& variants = variantLists[size_t(k) - 1];
      if (!variants.Consistent()) return E_UNEXPECTED;
      list.Add("VARIANTS", "", kPropFlag);
      if (record.GetSlotChar(1) != 0) list.Add("BAD_VARIANTS", "", kPropFlag);
      if (record.GetSlotChar(2) != 0) list.Add("ONE_VARIANT", "", kPropFlag);
      for (size_t e = 0; e < variants.names.size(); ++e)
        list.Add(variants.names[e], variants.values[e], variants.types[e]);
    }
    wordProperties.push_back(std::move(list));
    // A span with flag bit 0 set still gets an entry, (-1, -1), which keeps the lists aligned.
    sourceSpans.push_back((span.flags & 1) ? SpanPair(-1, -1) : SpanPair(span.sourceStart, span.sourceLength));
    targetSpans.emplace_back(span.targetStart + base, span.targetLength);
  }
  return 0;
}

// The outer sink goes first, and its failure ends the call before anything is recorded here. The
// caller's engine takes precedence over the sink's own.
HRESULT CSeOutputSink::PutSourceWord(const char* word, CEngineFrame* caller) {
  if (outer != nullptr) {
    const HRESULT hr = outer->PutSourceWord(word, caller);
    if (FAILED(hr)) return hr;
  }
  CEngine* e = static_cast<CEngine*>(caller != nullptr ? caller : engine);
  if (e == nullptr) return E_FAIL;
  CWord* reported = e->reportedWord;
  // Cleared before the checks, so one report is used at most once, even when the call fails.
  e->reportedWord = nullptr;
  if (reported == nullptr || reported->wordId < 0) return E_FAIL;
  int32_t start = 0, length = 0;
  e->wordInfo.GetSourceSpan(reported->wordId, &start, &length);
  keptWordSpans.emplace_back(start, length);
  return 0;
}

void CSeOutputSink::ResolvePlaceholders(std::u16string* wide) {
  for (size_t from = 0; from < wide->size();) {
    std::u16string rest = wide->substr(from), text;
    int markerLength = 0;
    const int p = ResolvePlaceholder(translator, rest, &text, &markerLength, true);
    if (p < 0) break;
    wide->replace(from + size_t(p), size_t(markerLength), text);
    // Continues behind the inserted text, so that text is not searched again: from 4, a marker at
    // 3 and 5 new characters give 12.
    from += size_t(p) + text.size();
  }
}

bool HasReservedPrefix(CEngine* engine, int k) {
  if (engine == nullptr || engine->outputSink == nullptr || engine->outputWords == nullptr) return false;
  if (k < 0 || k > kOutputRecordMax) return false;
  const char* word = engine->outputWords[k].text;
  for (const std::string& reserved : engine->outputSink->reservedTexts) {
    if (reserved.empty()) continue;
    const int p = FindString(reserved.c_str(), word);
    const bool atStart = p == 1 || (p == 2 && (IsBracketChar(engine, word[0]) || IsQuoteChar(engine, word[0])));
    // FindString counts from 1. For "abc" found in "(abc#", p is 2 and the character tested is
    // word[4], the '#'.
    const char after = p > 0 ? word[size_t(p) - 1 + reserved.size()] : '\0';
    if (atStart && (after == '&' || after == '#')) return true;
  }
  return false;
}

}  // namespace es_en
