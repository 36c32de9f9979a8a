// The English-to-Spanish output sink: property lists per output item, the
// spans of words left in English and the final transfer to the host.
#include "engine/english_spanish/core/es_output_sink.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/host_text_objects.h"
#include "engine/core/property_names.h"
#include "engine/core/reserved_words.h"
#include "engine/core/text_utils.h"
#include "engine/core/wide_translation_sink.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/property_exchange.h"
#include "engine/english_spanish/core/tokens.h"
#include "platform/kelds40/kelds40.h"

namespace en_es {
namespace {

// Gathers the Spanish output piece by piece and hands it over as wide text, either to an outer
// sink or to a host text object with one range per output item. PutSourceWord records the spans of
// words left in English, and PutTranslation looks them up, so a word must be reported before the
// piece that holds it. PutTranslation pushes one property list, one source span and one target
// span per item, and the same index in the three arrays means the same item. FinishTranslation
// comes last: BuildWideText converts the collected text, and WriteTargetObject fills the object
// when there is no outer sink.
constexpr int16_t kSlotCharFlag = 0x1;
constexpr int16_t kSlotStringFlag = 0x8;
constexpr int16_t kLanguageEnglish = 1;
constexpr int16_t kLanguageRussian = 2;
// The longest property value WriteTargetObject accepts: 1023 bytes pass, 1024 end the transfer
// with E_ABORT.
constexpr size_t kValueMax = 1023;

template <class T>
struct COwned {
  // Filled through its address by host calls that hand out a reference; the destructor drops it on
  // every early return.
  T* p = nullptr;
  ~COwned() {
    if (p != nullptr) p->Release();
  }
};

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// accented bytes have where char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Both buffers must hold at least n bytes; terminators are not looked at.
bool EqualNoCase(const char* a, const char* b, size_t n) {
  for (size_t k = 0; k < n; ++k)
    if (Lower(a[k]) != Lower(b[k])) return false;
  return true;
}

bool HasMarker(const std::string& value) {
  std::string lower(value);
  for (char& c : lower) c = Lower(c);
  return lower.find("azjq") != std::string::npos || lower.find("zajq") != std::string::npos;
}

// Words of text[start, start + length) with their starts (relative).
void SourceWords(const std::string& text, std::vector<std::string>* words, std::vector<int32_t>* starts) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n') {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\r' && text[j] != '\n') ++j;
    // Starts count from the beginning of text: "el  gato" gives "el" at 0 and "gato" at 4.
    words->push_back(text.substr(i, j - i));
    starts->push_back(int32_t(i));
    i = j;
  }
}

// The pair whose span holds position; -1 when none.
int FindSpanIndex(const std::vector<SpanPair>& pairs, int32_t position) {
  // Spans are half-open and the first match wins: (10, 3) holds 10 to 12 but not 13, and a span of
  // length 0 holds nothing.
  for (size_t k = 0; k < pairs.size(); ++k)
    if (position >= pairs[k].first && position < pairs[k].first + pairs[k].second) return int(k);
  return -1;
}

// Removes the target's ranges of length 0; 0 or the host's first failure.
HRESULT PruneRanges(IHostTextObject* target) {
  int32_t n = 0;
  HRESULT hr = target->GetRangeCount(&n);
  if (FAILED(hr)) return hr;
  // Runs from the last range down, so a removal does not shift the indexes still to be visited.
  for (int32_t i = n - 1; i >= 0; --i) {
    COwned<IHostTextSpan> span;
    if (FAILED(hr = target->GetRange(i, &span.p))) return hr;
    int32_t length = 0;
    // A missing span or an unreadable length leaves the range in place and is not reported as a
    // failure.
    if (span.p == nullptr || FAILED(span.p->GetLength(&length)) || length != 0) continue;
    // Our reference goes before the range is removed; clearing p keeps the destructor from
    // releasing it a second time.
    span.p->Release();
    span.p = nullptr;
    if (FAILED(hr = target->RemoveRange(i))) return hr;
  }
  return 0;
}

}  // namespace

void ReadOutputItem(const CWordInfoTable& table, int32_t i, OutputItem* item) {
  *item = OutputItem{};
  table.GetOutputSpan(i, &item->sourceStart, &item->sourceLength, &item->targetStart, &item->targetLength,
                      &item->link);
  const WordInfo* record = table.OutputItem(i);
  // Without a record the text, word index and flags keep their defaults, and record stays null for
  // the slot readers to test.
  if (record == nullptr) return;
  item->text = record->text;
  item->wordIndex = record->wordIndex;
  item->flags = record->flags;
  item->record = record;
}

char PropertySlotChar(const PropertySlot& slot) { return (slot.flags & kSlotCharFlag) ? slot.charValue : 0; }

const char* PropertySlotString(const PropertySlot& slot) {
  return (slot.flags & kSlotStringFlag) ? slot.string : nullptr;
}

// Accepts a null record, so callers can pass item.record unchecked.
char WordInfoSlotChar(const WordInfo* record, int slot) {
  return record != nullptr && slot >= 0 && slot < kWordInfoSlots ? PropertySlotChar(record->slots[slot]) : 0;
}

const char* WordInfoSlotString(const WordInfo* record, int slot) {
  return record != nullptr && slot >= 0 && slot < kWordInfoSlots ? PropertySlotString(record->slots[slot]) : nullptr;
}

char OutputItemSlotChar(const CWordInfoTable& table, int32_t i, int slot) {
  return WordInfoSlotChar(table.OutputItem(i), slot);
}

CEsOutputSink::CEsOutputSink(CEngine* e, const ReservedWordTable* reserved, IHostTextObject* source,
                             IHostTextObject* target)
    : esEngine(e), reservedTable(reserved), heldSource_(source), heldTarget_(target) {
  sourceObject = source;
  targetObject = target;
  // The destructor releases these held copies, not the base class fields, so the count stays
  // balanced even if those fields change.
  if (heldSource_ != nullptr) heldSource_->AddRef();
  if (heldTarget_ != nullptr) heldTarget_->AddRef();
}

CEsOutputSink::CEsOutputSink(CEngine* e, const ReservedWordTable* reserved, IWideTranslationSink* outerSink)
    : esEngine(e), reservedTable(reserved) {
  // A non-null outer is what makes FinishTranslation take the wide path; the held pointers stay
  // null, so the destructor releases nothing.
  outer = outerSink;
}

CEsOutputSink::~CEsOutputSink() {
  if (heldSource_ != nullptr) heldSource_->Release();
  if (heldTarget_ != nullptr) heldTarget_->Release();
}

HRESULT CEsOutputSink::PutTranslation(uint16_t length, const char* text) {
  // Target starts in the table count from the start of this piece. With 20 bytes already
  // collected, an item at 3 is stored at 23.
  const int32_t base = int32_t(translation.size());
  translation.append(text, length);
  if (esEngine == nullptr) return S_OK;
  const CWordInfoTable& table = esEngine->wordInfo;
  for (int32_t i = 0; i < table.OutputItemCount(); ++i) {
    OutputItem item;
    ReadOutputItem(table, i, &item);
    PropertyList list;
    // Only the item's first source position is tested against the kept words; items without source
    // text are left out.
    const bool inEnglish = item.sourceLength != 0 && FindSpanIndex(keptWordSpans, item.sourceStart) >= 0;
    list.Add("DICT_NUMBER", inEnglish ? "-1" : std::to_string(item.link), kPropShort);
    if (inEnglish) list.Add("UNKNOWN_WORD", "", kPropFlag);
    if (const char* entryText = WordInfoSlotString(item.record, 0)) {
      list.Add("WRITE_TO_DICT", "", kPropFlag);
      list.Add("ENTRY_PRIZN", entryText, kPropWindowsText);
    }
    if (WordInfoSlotChar(item.record, 0) != 0) list.Add("END_OF_SENTENCE", "", kPropFlag);
    if (WordInfoSlotChar(item.record, 3) != 0) list.Add("SUPERSCRIPT", "", kPropFlag);
    const int a = item.wordIndex;
    // wordIndex is 1-based into variantLists, so 0 means no variants. A list with a single variant
    // offers no choice and is skipped as well.
    if (a > 0 && size_t(a) <= variantLists.size() && variantLists[size_t(a) - 1].variantCount > 1) {
      const PropertyList& variants = variantLists[size_t(a) - 1];
      // Stops in the middle of the piece: its text and the lists of earlier items stay collected.
      if (!variants.Consistent()) return E_UNEXPECTED;
      list.Add("VARIANTS", "", kPropFlag);
      if (WordInfoSlotChar(item.record, 1) != 0) list.Add("BAD_VARIANTS", "", kPropFlag);
      if (WordInfoSlotChar(item.record, 2) != 0) list.Add("ONE_VARIANT", "", kPropFlag);
      for (size_t e = 0; e < variants.names.size(); ++e)
        list.Add(variants.names[e], variants.values[e], variants.types[e]);
    }
    wordProperties.push_back(std::move(list));
    // Items with flag bit 0 get (-1, -1) instead of being left out, which keeps the three arrays
    // parallel; BuildWideText skips them by the negative start.
    sourceSpans.push_back((item.flags & 1) ? SpanPair(-1, -1) : SpanPair(item.sourceStart, item.sourceLength));
    targetSpans.emplace_back(item.targetStart + base, item.targetLength);
  }
  return S_OK;
}

HRESULT CEsOutputSink::PutSourceWord(const char* word, zelvo::CEngineFrame* caller) {
  if (outer != nullptr) {
    // The outer sink is told first; if it fails, the reported token is not consumed.
    const HRESULT hr = outer->PutSourceWord(word, caller);
    if (FAILED(hr)) return hr;
  }
  if (esEngine == nullptr) return E_FAIL;
  const CToken* reported = esEngine->reportedToken;
  // Cleared on reading, so one report yields at most one span and a second call without a new
  // report returns E_FAIL.
  esEngine->reportedToken = nullptr;
  if (reported == nullptr || reported->wordId < 0) return E_FAIL;
  int32_t start = 0, length = 0;
  esEngine->wordInfo.GetSourceSpan(reported->wordId, &start, &length);
  keptWordSpans.emplace_back(start, length);
  return S_OK;
}

// Converts the whole text, then puts back the source's own wide characters wherever a source word
// reappears in its item. The result has one wide character per byte of translation, so target
// spans index both.
std::u16string CEsOutputSink::BuildWideText() const {
  const int32_t n = int32_t(translation.size());
  std::u16string result;
  EngineTextToWide(const_cast<CEsOutputSink*>(this), kLanguageSpanish, translation.data(), &result,
                   std::min(n, kWideCountMax));
  // Pads with blanks when the text is longer than kWideCountMax, so that later positions still
  // exist.
  result.resize(size_t(n), u' ');
  std::vector<bool> taken(size_t(n), false);
  const size_t spans = std::min(sourceSpans.size(), targetSpans.size());
  for (size_t k = 0; k < spans; ++k) {
    const int32_t ss = sourceSpans[k].first, sl = sourceSpans[k].second;
    const int32_t ts = targetSpans[k].first, tl = targetSpans[k].second;
    // Skips items without a usable span on both sides, since the copies below index both texts
    // without further checks.
    if (ss < 0 || sl <= 0 || tl <= 0 || ts < 0 || ts + tl > n || sourceText == nullptr || ss + sl > sourceLength ||
        size_t(ss + sl) > sourceWide.size())
      continue;
    const char* source = sourceText + ss;
    const char* target = translation.data() + ts;
    // The item is unchanged apart from letter case. Its first character stays as converted unless
    // it is a quote: source "paris" against target "Paris" keeps the P and takes "aris" from the
    // source.
    if (sl == tl && sl >= 2 && EqualNoCase(source, target, size_t(sl))) {
      for (int32_t c = 0; c < tl; ++c)
        if (c > 0 || source[0] == '\'' || source[0] == '"') result[size_t(ts + c)] = sourceWide[size_t(ss + c)];
      continue;
    }
    // The target is the source without its opening apostrophe, byte for byte, so the copy reads
    // one position further on.
    if (tl == sl - 1 && source[0] == '\'' && std::memcmp(source + 1, target, size_t(tl)) == 0) {
      for (int32_t c = 0; c < tl; ++c) result[size_t(ts + c)] = sourceWide[size_t(ss + 1 + c)];
      continue;
    }
    std::vector<std::string> words;
    std::vector<int32_t> starts;
    SourceWords(std::string(source, size_t(sl)), &words, &starts);
    for (size_t w = 0; w < words.size(); ++w) {
      const int32_t wl = int32_t(words[w].size());
      // A single character would match inside unrelated words, so it is searched for only in
      // targets of one or two characters.
      if (wl <= 1 && tl > 2) continue;
      for (int32_t p = 0; p + wl <= tl; ++p) {
        bool free = true;
        // Marked positions are not reused, so repeated words pair up in order: for source "no no"
        // and target "no, no" the second "no" lands at 4, not at 0.
        for (int32_t c = 0; c < wl && free; ++c) free = !taken[size_t(ts + p + c)];
        if (!free || !EqualNoCase(target + p, words[w].data(), size_t(wl))) continue;
        for (int32_t c = 0; c < wl; ++c) {
          result[size_t(ts + p + c)] = sourceWide[size_t(ss + starts[w] + c)];
          taken[size_t(ts + p + c)] = true;
        }
        break;
      }
    }
  }
  return result;
}

HRESULT CEsOutputSink::FinishTranslation() {
  std::u16string result = BuildWideText();
  if (outer != nullptr) {
    // Markers in the main text are expanded only on this path; the target object gets the text at
    // its converted length, which its spans rely on.
    ExpandNumberedMarkers(reservedTable, &result);
    return outer->PutWideTranslation(int32_t(result.size()), result.c_str());
  }
  return WriteTargetObject(result);
}

HRESULT CEsOutputSink::WriteTargetObject(const std::u16string& result) {
  if (targetObject == nullptr) return S_OK;
  HRESULT hr = targetObject->SetText(result.c_str());
  if (FAILED(hr)) return hr;
  // Stops at the shortest array, so every index used exists in all three.
  for (size_t k = 0; k < wordProperties.size() && k < sourceSpans.size() && k < targetSpans.size(); ++k) {
    COwned<IHostTextSpan> span;
    if (FAILED(hr = targetObject->InsertRange(-1, &span.p))) return hr;
    if (span.p == nullptr) return E_FAIL;
    if (FAILED(hr = span.p->SetCounterpartStart(sourceSpans[k].first)) ||
        FAILED(hr = span.p->SetCounterpartLength(sourceSpans[k].second)) ||
        FAILED(hr = span.p->SetStart(targetSpans[k].first)) || FAILED(hr = span.p->SetLength(targetSpans[k].second)))
      return hr;
    const PropertyList& list = wordProperties[k];
    for (size_t e = 0; e < list.names.size(); ++e) {
      const std::string& value = list.values[e];
      // The text and the ranges already inserted stay in the target object.
      if (value.size() > kValueMax) return E_ABORT;
      HostValue v;
      // Must outlive the SetProperty call below, because v.text points into its buffer.
      std::u16string wide;
      const int16_t type = list.types[e];
      if (type == kPropShort) {
        v.type = VT_I2;
        v.number = int32_t(std::atoi(value.c_str()));
      } else {
        if (type == kPropWindowsText) {
          // Sized beforehand because the converter writes straight into the buffer, one wide
          // character per byte.
          wide.resize(value.size());
          ConvertAnsiToWideN(kLanguageSpanish, value.data(), wide.data(), int32_t(value.size()));
        } else {
          const int16_t language =
              type == kPropRussian ? kLanguageRussian : type == kPropSourceText ? kLanguageEnglish : kLanguageSpanish;
          EngineTextToWide(this, language, value.data(), &wide, int32_t(value.size()));
          // Russian values are left as converted; others are expanded only when they hold a marker
          // in any letter case.
          if (type != kPropRussian && HasMarker(value)) ExpandNumberedMarkers(reservedTable, &wide);
        }
        v.type = VT_BSTR;
        v.text = const_cast<WCHAR*>(wide.c_str());
      }
      if (FAILED(hr = span.p->SetProperty(AsciiToWide(list.names[e]).c_str(), &v))) return hr;
    }
  }
  // Runs after the properties are set, so items whose target range is empty lose the range
  // together with its properties.
  hr = PruneRanges(targetObject);
  return FAILED(hr) ? hr : S_OK;
}

}  // namespace en_es
