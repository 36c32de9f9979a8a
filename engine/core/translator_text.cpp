// The translator's text operations: phrases, known words, word forms, spacing,
// the ALGO file and the capability query; and the slots whose stages are not
// built yet.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/core/data_file.h"
#include "engine/core/engine.h"
#include "engine/core/engine_stand_ins.h"
#include "engine/core/module_state.h"
#include "engine/core/placeholder_marks.h"
#include "engine/core/text_utils.h"
#include "engine/core/translator.h"
#include "engine/core/word_service.h"
#include "engine/core/words.h"
#include "engine/spanish_english/core/framework_names.h"
#include "platform/kelds40/kelds40.h"

namespace es_en {

namespace {

constexpr int kPhraseMax = 255;       // characters of a phrase
constexpr int kFormBufferSize = 1025;  // BuildWordForm writes up to 1024 characters
constexpr uint32_t kFormFlagMissingAsAmp = 2;  // a missing form gives "&"
constexpr char kSpacedMarks[] = ".,:;?!\"(){}[]<>\xA1\xBF";

// Length of the next piece of `rest`: the text before a placeholder, the
// placeholder itself (through its closing "X"), or all of the rest. Never 0
// for a non-empty rest, so no text is dropped.
size_t NextPieceLength(const char* rest) {
  const size_t length = std::strlen(rest);
  const int p = FindPlaceholderMarker(rest);
  if (p < 0) return length;
  if (p > 0) return static_cast<size_t>(p);
  const char* x = std::strchr(rest + 4, 'X');
  return x != nullptr ? static_cast<size_t>(x - rest) + 1 : length;
}

// The phrase rule: placeholders stay, other pieces go through the phrase step
// (which gives them back unchanged in this engine).
std::string TranslatePhraseText(CEngine* engine, const char* text) {
  std::string result;
  for (const char* rest = text; *rest != '\0';) {
    const size_t n = NextPieceLength(rest);
    if (IsPlaceholderMarker(rest)) {
      result.append(rest, n);
    } else {
      char in[kPhraseMax + 2] = {};
      char out[kPhraseMax + 2] = {};
      in[0] = static_cast<char>(n);
      std::memcpy(in + 1, rest, n);
      CopyPascalText(engine, in, out);
      PascalToCString(out);
      result += out;
    }
    rest += n;
  }
  return result;
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// The known-word test over a word list of its own.
int32_t IsKnownWordIn(CEngine* engine, const char* word) {
  struct CListScope {
    CEngine* engine;
    std::unique_ptr<CWordList> list;
    ~CListScope() { engine->wordList = nullptr; }
  } scope{engine, std::make_unique<CWordList>(engine->outputWords, &engine->wordInfo)};
  engine->wordList = scope.list.get();
  engine->wordCount = 1;
  return LookUpSingleWord(engine, word);
}

}  // namespace

HRESULT CTranslator::TranslatePhrase(const char* text, int16_t bufSize, char* out) noexcept {
  if (text == nullptr || out == nullptr || bufSize <= kPhraseMax ||
      strnlen(text, kPhraseMax + 1) > kPhraseMax)
    return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    const std::string result = TranslatePhraseText(engine, text);
    if (result.size() <= kPhraseMax) std::memcpy(out, result.c_str(), result.size() + 1);
    return S_OK;
  });
}

HRESULT CTranslator::TranslatePhraseW(const char16_t* text, int16_t bufSize, char16_t* out) noexcept {
  if (text == nullptr || out == nullptr || bufSize <= kPhraseMax) return E_INVALIDARG;
  size_t length = 0;
  while (length <= kPhraseMax && text[length] != u'\0') ++length;
  if (length > kPhraseMax) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    char phrase[kPhraseMax + 1] = {};
    ConvertWideToAnsi(text, phrase);
    ConvertAnsiToOem(32, phrase, phrase);
    const std::string result = TranslatePhraseText(engine, phrase);
    if (result.size() > kPhraseMax) return S_OK;
    char host[kPhraseMax + 1] = {};
    ConvertOemToAnsi(1, result.c_str(), host);
    ConvertAnsiToWide(1, host, out);
    return S_OK;
  });
}

HRESULT CTranslator::IsKnownWord(const char* word, int32_t* known) noexcept {
  if (word == nullptr || known == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    *known = IsKnownWordIn(engine, word);
    return S_OK;
  });
}

HRESULT CTranslator::InflectWord(int32_t flags, const char* stem, int32_t code, int32_t form,
                                 int16_t bufLen, char* out) noexcept {
  if (stem == nullptr || out == nullptr || bufLen <= 0) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  out[0] = '\0';
  // The paradigms come through the engine's dictionary: nothing to build without.
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    char buffer[kFormBufferSize] = {};
    BuildWordForm(engine, stem, static_cast<int16_t>(code), static_cast<int16_t>(form), buffer,
                  static_cast<uint32_t>(flags) | kFormFlagMissingAsAmp);
    const size_t length = std::strlen(buffer);
    if (length >= static_cast<size_t>(bufLen)) return E_INVALIDARG;
    std::memcpy(out, buffer, length + 1);
    return S_OK;
  });
}

// Blank runs fold to one blank after a word; the marks get a blank on each
// side; blanks at the start and the end go. Host text in, engine text out.
HRESULT CTranslator::NormalizeSpacing(const char* in, char* out, int32_t outSize, int16_t* count) noexcept {
  if (in == nullptr || out == nullptr || count == nullptr || outSize <= 0) return E_INVALIDARG;
  size_t end = std::strlen(in);
  while (end > 0 && IsBlankOrTab(in[end - 1])) --end;
  const size_t limit = static_cast<size_t>(outSize) - 1;
  size_t written = 0;
  bool afterWord = false;
  auto put = [&](char c) {
    if (written >= limit) return false;
    out[written++] = c;
    return true;
  };
  for (size_t i = 0; i < end; ++i) {
    const char c = in[i];
    bool ok = true;
    if (IsBlankOrTab(c)) {
      if (afterWord) ok = put(' ');
      afterWord = false;
    } else if (FindChar(c, kSpacedMarks) != 0) {
      ok = (!afterWord || put(' ')) && put(c) && (i + 1 == end || put(' '));
      afterWord = false;
    } else {
      ok = put(c);
      afterWord = true;
    }
    if (!ok) break;
  }
  out[written] = '\0';
  *count = static_cast<int16_t>(std::min<size_t>(written + 1, INT16_MAX));
  if (written > 0) ConvertPhraseInPlace(32, out);
  return S_OK;
}

HRESULT CTranslator::GetAlgoData(IAlgoReceiver* receiver) noexcept {
  if (receiver == nullptr) return E_POINTER;
  CObjectLock hold(this);
  hold.Lock();
  return GuardCall([&]() -> HRESULT {
    const std::string name = JoinDataPath(dataDir, "ALGO.", ext);
    DataFileHandle file = nullptr;
    if (name.empty() || !OpenDataFile(&file, name.c_str(), kDataFileRead)) return E_FAIL;
    CDataFileCloser closer(&file);
    const int32_t size = SeekDataFile(&file, 0, kSeekEnd);
    if (size < 0 || SeekDataFile(&file, 0, kSeekBegin) != 0) return E_FAIL;
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[size_t(size) + 1]);
    if (bytes == nullptr) return E_OUTOFMEMORY;
    if (ReadDataFile(&file, bytes.get(), size) != size) return E_FAIL;
    int32_t result = 0;
    receiver->ReceiveAlgoData(bytes.get(), size, &result);
    return S_OK;
  });
}

HRESULT CTranslator::GetCapability(int32_t what, int32_t* out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = what == 1 ? 1 : 0;
  return S_OK;
}

// A null buffer with a positive length is refused; without an engine the
// service answers S_FALSE instead of using a missing one.
HRESULT CTranslator::LookUpWord(int32_t typeAndFlags, int32_t dictNumber, const char* word,
                                unsigned char* buffer, int32_t bufferLength,
                                int32_t* answerLength) noexcept {
  if (word == nullptr || answerLength == nullptr || bufferLength < 0) return E_INVALIDARG;
  if (buffer == nullptr && bufferLength > 0) return E_INVALIDARG;
  *answerLength = 0;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    engine->lookupMode = 1;
    engine->lookupFlags = typeAndFlags & kServiceWideHeader;
    *answerLength = RunWordLookUp(engine, dictNumber, word, buffer, bufferLength,
                                  typeAndFlags & ~kServiceWideHeader);
    return S_OK;
  });
}

HRESULT CTranslator::LookUpWordEx(int32_t typeAndFlags, int32_t dictNumber, const char* word,
                                  unsigned char* buffer, int32_t bufferLength, int32_t* status,
                                  int32_t* answerLength) noexcept {
  if (word == nullptr || answerLength == nullptr || status == nullptr || bufferLength < 0) return E_INVALIDARG;
  if (buffer == nullptr && bufferLength > 0) return E_INVALIDARG;
  *answerLength = 0;
  *status = 1;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    engine->lookupMode = 2;
    engine->lookupFlags = typeAndFlags & kServiceWideHeader;
    *answerLength = RunWordLookUpEx(engine, dictNumber, word, buffer, bufferLength, status,
                                    typeAndFlags & ~kServiceWideHeader);
    return S_OK;
  });
}

}  // namespace es_en
