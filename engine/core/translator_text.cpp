// The translator's text operations: phrases, known words, the single-word
// look-ups, word forms, spacing, the ALGO file and the capability query. The
// argument checks, the lock and the boundary are here; the engine's rules do
// the work.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/core/data_file.h"
#include "engine/core/engine_rules.h"
#include "engine/core/module_state.h"
#include "engine/core/text_utils.h"
#include "engine/core/translator.h"
#include "platform/kelds40/kelds40.h"

namespace zelvo {

namespace {

constexpr int kPhraseMax = 255;        // characters of a phrase
constexpr int kFormBufferSize = 1025;  // a word form has up to 1024 characters
constexpr uint32_t kFormFlagMissingAsAmp = 2;  // a missing form gives "&"
constexpr int32_t kWideHeaderFlag = 0x8000;    // caller flag: 32-bit record header fields
constexpr char kSpacedMarks[] = ".,:;?!\"(){}[]<>\xA1\xBF";

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

HRESULT CTranslator::TranslatePhrase(const char* text, int16_t bufSize, char* out) noexcept {
  if (text == nullptr || out == nullptr || bufSize <= kPhraseMax || strnlen(text, kPhraseMax + 1) > kPhraseMax)
    return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] { return rules->translatePhrase(engine, text, out); });
}

HRESULT CTranslator::TranslatePhraseW(const char16_t* text, int16_t bufSize, char16_t* out) noexcept {
  if (text == nullptr || out == nullptr || bufSize <= kPhraseMax) return E_INVALIDARG;
  size_t length = 0;
  while (length <= kPhraseMax && text[length] != u'\0') ++length;
  if (length > kPhraseMax) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] { return rules->translatePhraseW(engine, text, out); });
}

HRESULT CTranslator::IsKnownWord(const char* word, int32_t* known) noexcept {
  if (word == nullptr || known == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    *known = rules->isKnownWord(engine, word);
    return S_OK;
  });
}

HRESULT CTranslator::Inflect(int32_t flags, const char* stem, int32_t code, int32_t form, int16_t bufLen,
                             char* out) {
  if (stem == nullptr || out == nullptr || bufLen <= 0) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  out[0] = '\0';
  // The paradigms come through the engine's dictionary: nothing to build without.
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    char buffer[kFormBufferSize] = {};
    rules->buildWordForm(engine, stem, static_cast<int16_t>(code), static_cast<int16_t>(form), buffer,
                         static_cast<uint32_t>(flags) | kFormFlagMissingAsAmp);
    const size_t length = std::strlen(buffer);
    if (length >= static_cast<size_t>(bufLen)) return E_INVALIDARG;
    std::memcpy(out, buffer, length + 1);
    return S_OK;
  });
}

HRESULT CTranslator::InflectWord(int32_t flags, const char* stem, int32_t code, int32_t form, int16_t bufLen,
                                 char* out) noexcept {
  return Inflect(flags, stem, code, form, bufLen, out);
}

HRESULT CTranslator::InflectWord(int32_t flags, const char* stem, int32_t code, int16_t form, int16_t bufLen,
                                 char* out) noexcept {
  return Inflect(flags, stem, code, form, bufLen, out);
}

// The extra letter is not read: the form is the same as slot 12's.
HRESULT CTranslator::InflectWordEx(int32_t flags, const char* stem, int32_t code, int16_t form, char,
                                   int16_t bufLen, char* out) noexcept {
  return Inflect(flags, stem, code, form, bufLen, out);
}

// Blank runs fold to one blank after a word; the marks get a blank on each
// side; blanks at the start and the end go. Host text in, engine text out.
// Writing stops when out is full; *count is what was written + 1, or, where
// the engine's rules say so, what the rules appended + 1.
HRESULT CTranslator::NormalizeSpacing(const char* in, char* out, int32_t outSize, int16_t* count) noexcept {
  if (in == nullptr || out == nullptr || count == nullptr || outSize <= 0) return E_INVALIDARG;
  size_t end = std::strlen(in);
  while (end > 0 && IsBlankOrTab(in[end - 1])) --end;
  const size_t limit = static_cast<size_t>(outSize) - 1;
  size_t written = 0;
  int32_t appended = 0;
  bool afterWord = false;
  auto put = [&](char c) {
    ++appended;
    if (written >= limit) return false;
    out[written++] = c;
    return true;
  };
  for (size_t i = 0; i < end; ++i) {
    const char c = in[i];
    if (IsBlankOrTab(c)) {
      if (afterWord) put(' ');
      afterWord = false;
    } else if (FindChar(c, kSpacedMarks) != 0) {
      if (afterWord) put(' ');
      put(c);
      if (i + 1 < end) put(' ');
      afterWord = false;
    } else {
      put(c);
      afterWord = true;
    }
    if (written >= limit && !rules->spacingCountsAll) break;
  }
  out[written] = '\0';
  const int32_t counted = rules->spacingCountsAll ? appended : static_cast<int32_t>(written);
  *count = static_cast<int16_t>(std::min<int32_t>(counted + 1, INT16_MAX));
  if (written > 0) ConvertPhraseInPlace(rules->spacingLanguage, out);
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

HRESULT CTranslator::GetAlgoData(IAlgoReceiver* receiver, int32_t) noexcept { return GetAlgoData(receiver); }

HRESULT CTranslator::GetCapability(int32_t what, int32_t* out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = what == 1 ? 1 : 0;
  return S_OK;
}

// A null buffer with a positive length is refused; without an engine the
// service answers S_FALSE instead of using a missing one.
HRESULT CTranslator::LookUpWord(int32_t typeAndFlags, int32_t dictNumber, const char* word, unsigned char* buffer,
                                int32_t bufferLength, int32_t* answerLength) noexcept {
  if (word == nullptr || answerLength == nullptr || bufferLength < 0) return E_INVALIDARG;
  if (buffer == nullptr && bufferLength > 0) return E_INVALIDARG;
  *answerLength = 0;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    *answerLength = rules->lookUpWord(engine, 1, typeAndFlags & kWideHeaderFlag, dictNumber, word, buffer,
                                      bufferLength, nullptr, typeAndFlags & ~kWideHeaderFlag);
    return S_OK;
  });
}

HRESULT CTranslator::LookUpWordEx(int32_t typeAndFlags, int32_t dictNumber, const char* word, unsigned char* buffer,
                                  int32_t bufferLength, int32_t* status, int32_t* answerLength) noexcept {
  if (word == nullptr || answerLength == nullptr || status == nullptr || bufferLength < 0) return E_INVALIDARG;
  if (buffer == nullptr && bufferLength > 0) return E_INVALIDARG;
  *answerLength = 0;
  *status = 1;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    *answerLength = rules->lookUpWord(engine, 2, typeAndFlags & kWideHeaderFlag, dictNumber, word, buffer,
                                      bufferLength, status, typeAndFlags & ~kWideHeaderFlag);
    return S_OK;
  });
}

}  // namespace zelvo
