// The engine's own sink for the text-object and wide-text paths: when the
// engine's `outputSink` is set, the translate driver calls its six operations
// instead of the host's ITranslationSink, in the same order and with the same
// arguments. The sink also keeps the request's option cache.
//
// On the wide path it forwards most operations to the caller's outer object
// and at the end hands it the UTF-16 translation; on the text-object path it
// reads options and reserved words from the source object and writes the
// translation, one span per output word with its properties, into the target.
// The option cache and its operations live in options.cpp. Not
// reference-counted; lives for one request on the caller's frame. Engine text
// is code page 850, host text UTF-16; host errors come back unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/dyn_array.h"
#include "platform/com/com.h"
#include "platform/text/utf.h"

#include "engine/core/host_text_objects.h"
#include "engine/core/lookup_records.h"

namespace zelvo {

class CTranslator;
struct CEngineFrame;
struct IHostTextObject;
struct IHostTextSpan;
struct IWideTranslationSink;

// Value types of a per-word property.
constexpr int16_t kPropFlag = 0;          // no value (written as an empty string)
constexpr int16_t kPropShort = 2;         // decimal text, written as VT_I2
constexpr int16_t kPropEnglish = 8;       // engine text, language 1
constexpr int16_t kPropSourceText = 30;   // engine text, language 32
constexpr int16_t kPropWindowsText = 256; // Windows-code-page text
constexpr int16_t kPropRussian = 257;     // engine text, language 2

// The named properties of one output word; three parallel vectors.
struct PropertyList {
  void Add(const std::string& name, const std::string& value, int16_t type);
  bool Consistent() const { return names.size() == values.size() && names.size() == types.size(); }
  std::vector<std::string> names;
  std::vector<std::string> values;
  std::vector<int16_t> types;
  int32_t variantCount = 0;
};

using SpanPair = std::pair<int32_t, int32_t>;  // (start, length)

// A kept reference to a host object, released with its holder.
template <class T>
class CHostRef {
 public:
  CHostRef() = default;
  explicit CHostRef(T* p) : p_(p) {
    if (p_ != nullptr) p_->AddRef();
  }
  CHostRef(const CHostRef& o) : CHostRef(o.p_) {}
  CHostRef& operator=(const CHostRef&) = delete;
  ~CHostRef() {
    if (p_ != nullptr) p_->Release();
  }
  T* get() const { return p_; }

 private:
  T* p_ = nullptr;
};

// One option asked during the request. Texts are heap copies that grow only
// when a longer text must be stored; value is Windows-code-page text.
struct OptionEntry {
  OptionEntry() = default;
  OptionEntry(const OptionEntry&) = delete;
  OptionEntry& operator=(const OptionEntry&) = delete;
  ~OptionEntry();

  char* name = nullptr;
  int32_t nameCapacity = 0;
  int32_t nameLength = 0;
  char* value = nullptr;  // null when none
  int32_t valueLength = 0;
  int32_t valueCapacity = 0;
  uint8_t absent = 0;    // not set, or not a string
  uint8_t anyValue = 0;  // set, and asked for without an expected value
};

// What the reserved-word path of the sink needs of the engine it serves: a
// phrase translation and the engine's text copy. An engine's driver sets
// both; in a module that sets none the path leaves the reserved text as it
// stands.
struct SinkEngineServices {
  HRESULT (*translatePhrase)(CTranslator* translator, const char* text, int16_t size, char* out) = nullptr;
  void (*copyPascalText)(CEngineFrame* engine, char* in, char* out) = nullptr;
};
extern SinkEngineServices g_sinkEngineServices;

class COutputSink {
 public:
  // A sink with neither outer object nor text objects (tests derive from it).
  COutputSink() = default;
  // Text-object mode: keeps a reference to each object.
  COutputSink(IHostTextObject* source, IHostTextObject* target, CTranslator* translator);
  // Wide mode: outer is not referenced; it must outlive the sink.
  COutputSink(IWideTranslationSink* outer, CTranslator* translator);
  COutputSink(const COutputSink&) = delete;
  COutputSink& operator=(const COutputSink&) = delete;

  // Slots 0 to 5: ITranslationSink's slots 3 to 8.
  // Appends the piece; an engine's sink adds one property list per output
  // span of the window (E_UNEXPECTED when a variant list is inconsistent).
  virtual HRESULT PutTranslation(uint16_t length, const char* text);
  // Forwards to the outer object; an engine's sink records the source span
  // of the engine's reported word. E_FAIL without one.
  virtual HRESULT PutSourceWord(const char* word, CEngineFrame* engine);
  // 0 found (*length in window positions), 1 none, negative error.
  virtual HRESULT GetReservedWordLength(const char* position, int16_t* length);
  // The 326-byte entry prepared by GetReservedWordLength (or the outer's).
  virtual HRESULT GetReservedWordEntry(const char* text, char* entry);
  virtual HRESULT GetOptionFlags(int32_t* flags, int32_t reserved);
  // 0 when count is a multiple of 4, else E_UNEXPECTED; nothing is stored.
  virtual HRESULT PutWordOffsets(int32_t count, int32_t* values);
  // Frees the option cache entries.
  virtual ~COutputSink();

  // Set-up before the translation.
  int SetSourceText(const char* text, int32_t length);
  void ResetWideBuffer(const std::u16string& text);
  // After the translation: delivers the UTF-16 result to the outer object or
  // writes it with its spans into the target object. 0 or the host's error.
  HRESULT BuildWideResult();
  // Removes the target spans that came out empty; 0 or the host's error.
  HRESULT RemoveEmptySpans();
  // Gives a reserved span inside the new target span S its own span (or S
  // the reserved span's properties when they cover the same source); 0 done,
  // 1 nothing to do, negative error.
  HRESULT SplitSpanAtReservedWords(IHostTextSpan* span);
  // Adds "VAR_TR%dWORD%d" for word w of variant d of output word a, and
  // "VAR_TR%d" with all the variant's words after the last one.
  void ExportVariantWord(const char* text, int a, int d, int w, bool last);

  // True when the option is set and has the expected value (any value when
  // expected is null). The first answer for a name is cached for the request;
  // the source object is asked at most once per name.
  bool QueryOption(const char* name, const char* expected);
  // 1-based position of the cached entry with this name (same length, same
  // bytes) among the first optionCount, 0 when none.
  int FindOption(const char* name) const;
  // Caches the name with its value made Windows-code-page text (null: none).
  void CacheOptionValue(const char* name, const WCHAR* value);
  // Caches the name without value: anyValue when the flag is set, else absent.
  void CacheOptionState(const char* name, bool anyValue);
  // Empties the cache for a new request (the entries are kept for reuse).
  int ClearCounter();

  IHostTextObject* sourceObject = nullptr;  // whose properties answer the options
  IHostTextObject* targetObject = nullptr;
  IWideTranslationSink* outer = nullptr;
  CEngineFrame* engine = nullptr;  // the translator's engine; null without a translator
  CTranslator* translator = nullptr;
  const char* sourceText = nullptr;
  int32_t sourceLength = 0;
  std::u16string sourceWide;
  std::u16string resultWide;
  std::vector<CHostRef<IHostTextSpan>> reservedSpans;
  std::vector<std::string> reservedTexts;
  std::vector<std::string> reservedHeadwords;
  std::vector<SpanPair> keptWordSpans;
  std::string translation;
  ShortEntry entry = {};  // headword[0] == 0: none prepared
  std::string variantText;
  std::vector<PropertyList> variantLists;  // index a - 1 for output word a
  std::vector<SpanPair> sourceSpans;
  std::vector<SpanPair> targetSpans;
  std::vector<PropertyList> wordProperties;
  // Language runs of the converted source: (start, length) and language.
  std::vector<SpanPair> languageRuns;
  std::vector<int16_t> runLanguages;
  CDynArray<OptionEntry*> optionCache;
  int32_t optionCount = 0;

 protected:
  // The reserved-word placeholders of the wide result replaced on the
  // outer-object path (BuildWideResult); an engine's sink resolves them.
  virtual void ResolvePlaceholders(std::u16string*) {}

 private:
  HRESULT PrepareReservedEntry(IHostTextSpan* span, int32_t s, int32_t l);
  HRESULT WriteTargetSpans();
  HRESULT SplitAt(IHostTextSpan* span, size_t r, SpanPair target, SpanPair source);
  std::u16string WidePiece(SpanPair source, SpanPair target) const;
  CHostRef<IHostTextObject> sourceRef_;
  CHostRef<IHostTextObject> targetRef_;
  // The entry for the next name: a kept one beyond optionCount, else a new
  // one; null when out of memory (the answer is then not cached).
  OptionEntry* NextEntry(const char* name);
};

}  // namespace zelvo
