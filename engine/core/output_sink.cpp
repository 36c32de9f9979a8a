// The output sink's construction and its six operations.
#include <algorithm>
#include <cstring>

#include "engine/core/host_text_objects.h"
#include "engine/core/output_sink.h"
#include "engine/core/placeholder_marks.h"
#include "engine/core/reserved_words.h"
#include "engine/core/sink_text.h"
#include "engine/core/text_utils.h"
#include "engine/core/translator.h"
#include "engine/core/word_info_maps.h"
#include "engine/core/engine_frame.h"
#include "engine/core/wide_translation_sink.h"
#include "platform/kelds40/kelds40.h"

namespace zelvo {

SinkEngineServices g_sinkEngineServices;

namespace {

constexpr int kFeaturesMax = 29;      // characters of an entry's features
constexpr int kEntryTextMax = 127;    // characters of headword and translation
constexpr int16_t kReservedFixedCode = 32000;
constexpr int kPhraseBuffer = 256;
constexpr uint32_t kFlagTranslit = 0x8;
constexpr uint32_t kFlagAlternatives = 0x4;
constexpr uint32_t kFlagLongVariants = 0x10;
constexpr uint32_t kFlagNextParagraph = 0x10000;

// A host value that frees itself.
struct CHostValue {
  HostValue v;
  CHostValue() { StubInitHostValue(&v); }
  ~CHostValue() { StubClearHostValue(&v); }
};

// S_OK with the value when present, S_FALSE when absent, negative on error.
HRESULT Read(IHostPropertyBag* bag, const char* name, CHostValue* value) {
  return bag->GetProperty(AsciiToWide(name).c_str(), &value->v);
}

bool IsTrue(const HostValue& v) {
  return (v.type == VT_BOOL && v.number == kHostTrue) || (v.type == VT_I2 && v.number != 0);
}

// A boolean option of the source object: flag when true; E_UNEXPECTED when
// present but not VT_BOOL. *present tells whether it was there.
HRESULT ReadFlag(IHostPropertyBag* bag, const char* name, bool* value, bool* present) {
  CHostValue v;
  const HRESULT hr = Read(bag, name, &v);
  if (FAILED(hr)) return hr;
  *present = hr == S_OK;
  if (*present && v.v.type != VT_BOOL) return E_UNEXPECTED;
  *value = *present && v.v.number == kHostTrue;
  return 0;
}

}  // namespace

void PropertyList::Add(const std::string& name, const std::string& value, int16_t type) {
  names.push_back(name);
  values.push_back(value);
  types.push_back(type);
}

COutputSink::COutputSink(IHostTextObject* source, IHostTextObject* target, CTranslator* owner)
    : sourceObject(source), targetObject(target), engine(owner != nullptr ? owner->engine : nullptr),
      translator(owner), sourceRef_(source), targetRef_(target) {}

COutputSink::COutputSink(IWideTranslationSink* outerSink, CTranslator* owner)
    : outer(outerSink), engine(owner != nullptr ? owner->engine : nullptr), translator(owner) {}

int COutputSink::SetSourceText(const char* text, int32_t length) {
  sourceText = text;
  sourceLength = length;
  return 0;
}

void COutputSink::ResetWideBuffer(const std::u16string& text) { sourceWide = text; }

HRESULT COutputSink::PutTranslation(uint16_t length, const char* text) {
  translation.append(text, length);
  return 0;
}

HRESULT COutputSink::PutSourceWord(const char* word, CEngineFrame* caller) {
  if (outer != nullptr) {
    const HRESULT hr = outer->PutSourceWord(word, caller);
    if (FAILED(hr)) return hr;
  }
  return E_FAIL;
}

HRESULT COutputSink::PrepareReservedEntry(IHostTextSpan* span, int32_t s, int32_t l) {
  CHostValue prizn;
  HRESULT hr = Read(span, "RW_PRIZN", &prizn);
  if (FAILED(hr)) return hr;
  if (hr != S_OK) return E_INVALIDARG;
  if (prizn.v.type != VT_BSTR) return E_UNEXPECTED;
  entry = ShortEntry{};
  const std::u16string features = prizn.v.text != nullptr ? std::u16string(prizn.v.text) : u"";
  if (features.size() > size_t(kFeaturesMax)) return E_FAIL;
  char codes[kFeaturesMax + 1] = {};
  WideToEngineText(features, codes, kFeaturesMax + 1);
  std::memset(entry.codeHead, '0', kFeaturesMax);
  std::memcpy(entry.codeHead, codes, std::strlen(codes));
  const int32_t n = std::min(l, kEntryTextMax);
  std::memcpy(entry.headword, sourceText + s, size_t(n));
  std::memcpy(entry.translation, sourceText + s, size_t(n));
  entry.pairs[0].code = kReservedFixedCode;
  CHostValue translit;
  hr = Read(span, "RW_TRANSLIT", &translit);
  if (FAILED(hr)) return hr;
  if (hr != S_OK) return E_INVALIDARG;
  if (translit.v.type != VT_BOOL && translit.v.type != VT_I2) return E_UNEXPECTED;
  if (IsTrue(translit.v)) {
    if (engine == nullptr || translator == nullptr) return E_POINTER;
    char phrase[kPhraseBuffer] = {};
    if (g_sinkEngineServices.translatePhrase != nullptr &&
        g_sinkEngineServices.translatePhrase(translator, entry.translation, kPhraseBuffer, phrase) == S_OK) {
      phrase[kEntryTextMax] = '\0';
      std::memset(entry.translation, 0, sizeof entry.translation);
      std::memcpy(entry.translation, phrase, std::strlen(phrase));
    }
  }
  reservedSpans.emplace_back(span);
  reservedHeadwords.emplace_back(entry.headword);
  reservedTexts.emplace_back(entry.translation);
  const size_t end = std::strlen(entry.translation);
  if (end < sizeof entry.translation - 1) entry.translation[end] = '#';
  return 0;
}

HRESULT COutputSink::GetReservedWordLength(const char* position, int16_t* length) {
  if (outer != nullptr) return outer->GetReservedWordLength(position, length);
  *length = 0;
  if (sourceText == nullptr || engine == nullptr || sourceObject == nullptr) return 1;
  const CWordInfoMaps& table = *engine->maps;
  if (engine->scanPos < 0 || engine->scanPos > table.mappedCount) return 1;
  const int32_t c = table.startMap[engine->scanPos];
  int32_t count = 0;
  HRESULT hr = sourceObject->GetRangeCount(&count);
  if (FAILED(hr)) return hr;
  for (int32_t i = 0; i < count; ++i) {
    IHostTextSpan* raw = nullptr;
    if (FAILED(hr = sourceObject->GetRange(i, &raw))) return hr;
    CHostRef<IHostTextSpan> span(raw);
    raw->Release();  // the holder keeps the one reference
    CHostValue reserved;
    if (FAILED(hr = Read(raw, "RESERVED_WORD", &reserved))) return hr;
    if (hr != S_OK) continue;
    int32_t s = 0, l = 0;
    if (FAILED(hr = raw->GetStart(&s)) || FAILED(hr = raw->GetLength(&l))) return hr;
    if (s < 0 || l < 1 || s + l > sourceLength) return E_INVALIDARG;
    if (s != c || l >= 32768) continue;
    int32_t p = 0, last = 0;
    if (!table.FindSpanAt(s + l - 1, &p, &last)) return 1;
    *length = int16_t(p - engine->scanPos + 1);
    return PrepareReservedEntry(raw, s, l);
  }
  return 1;
}

HRESULT COutputSink::GetReservedWordEntry(const char* text, char* out) {
  if (out == nullptr) return E_POINTER;
  if (outer == nullptr) {
    if (entry.headword[0] == '\0') return E_UNEXPECTED;
    std::memcpy(out, &entry, sizeof entry);
    return 0;
  }
  int32_t convert = 0;
  const HRESULT hr = outer->GetReservedWordEntryEx(text, out, &convert);
  ShortEntry* e = reinterpret_cast<ShortEntry*>(out);
  e->translation[sizeof e->translation - 1] = '\0';
  if (convert != 0 && engine != nullptr && g_sinkEngineServices.copyPascalText != nullptr) {
    char in[kPhraseBuffer + 1] = {}, pascal[kPhraseBuffer + 1] = {};
    std::strcpy(in, e->translation);
    CToPascalString(in);
    g_sinkEngineServices.copyPascalText(engine, in, pascal);
    PascalToCString(pascal);
    CopyString(pascal, e->translation, sizeof e->translation - 1);
  }
  std::u16string wide;
  EngineToWideText(convert != 0 ? 1 : 32, e->translation, &wide, int32_t(std::strlen(e->translation)));
  if (!wide.empty()) wide.pop_back();
  if (translator == nullptr) return hr;
  const int n = translator->reservedWords.Count();
  translator->reservedWords.Add(wide, kReservedKeepSource, wide);
  const std::u16string marker = MakePlaceholder(wide, n) + u"#";
  char engineText[kPhraseBuffer] = {};
  WideToEngineText(marker, engineText, kPhraseBuffer);
  CopyString(engineText, e->translation, sizeof e->translation - 1);
  return hr;
}

HRESULT COutputSink::GetOptionFlags(int32_t* flags, int32_t reserved) {
  if (outer != nullptr) return outer->GetOptionFlags(flags, reserved);
  *flags = 0;
  if (sourceObject == nullptr) return 0;
  struct FlagName {
    const char* name;
    uint32_t flag;
  };
  static constexpr FlagName kFlags[] = {{"TRANSLIT_UNKNOWN", kFlagTranslit},
                                        {"ALTERNATIVE_VARIANTS", kFlagAlternatives},
                                        {"LONG_VARIANTS", kFlagLongVariants},
                                        {"IS_NEXT_PARAGRAPH", kFlagNextParagraph}};
  for (const FlagName& f : kFlags) {
    bool value = false, present = false;
    const HRESULT hr = ReadFlag(sourceObject, f.name, &value, &present);
    if (FAILED(hr)) return hr;
    // LONG_VARIANTS answers the other way round: its flag stands unless it is true.
    const bool set = f.flag == kFlagLongVariants ? !value : value;
    if (set) *flags = int32_t(uint32_t(*flags) | f.flag);
  }
  return 0;
}

HRESULT COutputSink::PutWordOffsets(int32_t count, int32_t* values) {
  if (outer != nullptr) {
    const HRESULT hr = outer->PutWordOffsets(count, values);
    if (FAILED(hr)) return hr;
  }
  return count % 4 == 0 ? 0 : E_UNEXPECTED;
}

}  // namespace zelvo
