// The translator's text operations: phrases, known words, the word-information
// look-ups, word forms, spacing, the ALGO file and the capability query.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/core/data_file.h"
#include "engine/core/module_state.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/phrase_pieces.h"
#include "engine/english_spanish/core/translate_driver.h"
#include "engine/english_spanish/core/translator.h"
#include "engine/english_spanish/core/word_info_service.h"
#include "platform/kelds40/kelds40.h"

namespace en_es {
namespace {

// Serves phrase translation, word look-ups, word forms, spacing, the ALGO file and the capability
// query. The operations that use the engine check their arguments, take the object lock, test for
// an engine and then work inside GuardCall. Results are built in a local string or buffer and
// copied out only once their length is known to fit. NormalizeSpacing and GetCapability touch no
// translator state, and GetAlgoData needs the lock but no engine.
constexpr int kPhraseMax = 255;
constexpr int kFormBufferSize = 1025;
constexpr uint32_t kFormMissingAsAmp = 2;
constexpr int32_t kHighFlag = 0x8000;
constexpr int16_t kLanguageEnglish = 1;
constexpr int16_t kLanguageSpanish = 32;
// Compared with text still in the host code page, so the last two are host bytes, not engine
// codes.
constexpr char kSpacedMarks[] = ".,:;?!\"(){}[]<>\xA1\xBF";

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// Wide text into engine text of at most kPhraseMax characters; false when
// longer.
bool WidePhraseToEngine(const char16_t* text, char* out) {
  // out must hold kPhraseMax + 1 bytes. A text of 255 units passes; a 256th makes the answer false
  // and leaves out without a terminator from this function.
  size_t n = 0;
  for (; text[n] != u'\0'; ++n) {
    if (n >= kPhraseMax) return false;
    // Characters with a private engine code are taken first, since they bypass the code page
    // conversions. The rest go one unit at a time, wide to ANSI to OEM, so that each unit yields
    // exactly one byte and positions match.
    const unsigned char own = PrivateCodeOf(text[n]);
    if (own != 0) {
      out[n] = static_cast<char>(own);
      continue;
    }
    const WCHAR unit[2] = {static_cast<WCHAR>(text[n]), 0};
    char host[2] = {};
    ConvertWideToAnsi(unit, host);
    ConvertAnsiToOem(kLanguageEnglish, host, host);
    out[n] = host[0];
  }
  out[n] = '\0';
  return true;
}

// The mirror of WidePhraseToEngine, with the Spanish code pages because the text is a translation.
// It checks no size: out must hold text.size() + 1 units, which the caller ensures by limiting the
// result to 255 and demanding a buffer of at least 256.
void EngineToWidePhrase(const std::string& text, char16_t* out) {
  size_t n = 0;
  for (const char c : text) {
    const char16_t own = WideOfPrivateCode(static_cast<unsigned char>(c));
    if (own != 0) {
      out[n++] = own;
      continue;
    }
    const char engineChar[2] = {c, '\0'};
    char host[2] = {};
    WCHAR wide[2] = {};
    ConvertOemToAnsi(kLanguageSpanish, engineChar, host);
    ConvertAnsiToWide(kLanguageSpanish, host, wide);
    out[n++] = static_cast<char16_t>(wide[0]);
  }
  out[n] = u'\0';
}

}  // namespace

// A result of 256 characters or more leaves an empty text and answers E_FAIL,
// so no caller reads an old buffer as the answer.
HRESULT CTranslator::TranslatePhrase(const char* text, int16_t bufSize, char* out) noexcept {
  // strnlen stops after 256 characters, so an overlong text is refused without being read to its
  // end. 255 characters are accepted, 256 are not.
  if (text == nullptr || out == nullptr || bufSize <= kPhraseMax || strnlen(text, kPhraseMax + 1) > kPhraseMax)
    return E_INVALIDARG;
  CObjectLock hold(this);
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    // The result is complete before out is written, so out may be the same buffer as text.
    const std::string result = TranslatePhraseText(engine, text);
    out[0] = '\0';
    if (result.size() > kPhraseMax) return E_FAIL;
    std::memcpy(out, result.c_str(), result.size() + 1);
    return S_OK;
  });
}

HRESULT CTranslator::TranslatePhraseW(const char16_t* text, int16_t bufSize, char16_t* out) noexcept {
  if (text == nullptr || out == nullptr || bufSize <= kPhraseMax) return E_INVALIDARG;
  char phrase[kPhraseMax + 1] = {};
  // Conversion uses only the arguments and the stack, so it runs before the lock. An overlong text
  // therefore answers E_INVALIDARG even when there is no engine.
  if (!WidePhraseToEngine(text, phrase)) return E_INVALIDARG;
  CObjectLock hold(this);
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    const std::string result = TranslatePhraseText(engine, phrase);
    out[0] = u'\0';
    if (result.size() > kPhraseMax) return E_FAIL;
    EngineToWidePhrase(result, out);
    return S_OK;
  });
}

HRESULT CTranslator::IsKnownWord(const char* word, int32_t* known) noexcept {
  if (word == nullptr || known == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    *known = CheckKnownWord(engine, word) != 0 ? 1 : 0;
    return S_OK;
  });
}

HRESULT CTranslator::LookUpWord(int32_t flags, int32_t type, const char* word, unsigned char* buffer,
                                int32_t bufferLength, int32_t* answerLength) noexcept {
  if (word == nullptr || answerLength == nullptr || bufferLength < 0) return E_INVALIDARG;
  // A null buffer is accepted only together with length 0.
  if (buffer == nullptr && bufferLength > 0) return E_INVALIDARG;
  CObjectLock hold(this);
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    // Both fields stay in the engine between calls, so each look-up sets them afresh under the
    // lock; LookUpWordEx uses kind 2. The flags are split: 0x8003 stores 0x8000 in wordInfoHigh
    // and passes 3 to GetWordInfo.
    engine->wordInfoKind = 1;
    engine->wordInfoHigh = flags & kHighFlag;
    *answerLength = GetWordInfo(engine, type, word, buffer, bufferLength, flags & ~kHighFlag);
    return S_OK;
  });
}

HRESULT CTranslator::LookUpWordEx(int32_t flags, int32_t type, const char* word, unsigned char* buffer,
                                  int32_t bufferLength, int32_t* status, int32_t* answerLength) noexcept {
  if (word == nullptr || answerLength == nullptr || status == nullptr || bufferLength < 0) return E_INVALIDARG;
  if (buffer == nullptr && bufferLength > 0) return E_INVALIDARG;
  CObjectLock hold(this);
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    engine->wordInfoKind = 2;
    engine->wordInfoHigh = flags & kHighFlag;
    *answerLength = GetWordInfoEx(engine, type, word, buffer, bufferLength, status, flags & ~kHighFlag);
    return S_OK;
  });
}

HRESULT CTranslator::InflectWord(int32_t flags, const char* stem, int32_t paradigm, int16_t form, int16_t bufSize,
                                 char* out) noexcept {
  if (stem == nullptr || out == nullptr || bufSize <= 0) return E_INVALIDARG;
  CObjectLock hold(this);
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&] {
    char buffer[kFormBufferSize] = {};
    // kFormMissingAsAmp is set whatever the caller passes, so flags 1 arrive as 3. Only the low 16
    // bits of paradigm are used.
    BuildWordForm(engine, stem, static_cast<int16_t>(paradigm), form, buffer,
                  static_cast<uint32_t>(flags) | kFormMissingAsAmp);
    out[0] = '\0';
    const size_t length = std::strlen(buffer);
    // The terminator must fit too: a form of 4 characters needs bufSize 5. A form that does not
    // fit is never cut short; out stays empty and the call fails.
    if (length >= static_cast<size_t>(bufSize)) return E_INVALIDARG;
    std::memcpy(out, buffer, length + 1);
    return S_OK;
  });
}

HRESULT CTranslator::InflectWordEx(int32_t flags, const char* stem, int32_t paradigm, int16_t form, char,
                                   int16_t bufSize, char* out) noexcept {
  // extra has no effect here. The lock and the argument checks are those of InflectWord.
  return static_cast<ITranslator2*>(this)->InflectWord(flags, stem, paradigm, form, bufSize, out);
}

// One blank around the marks, blank runs folded after a word, blanks at the
// start and the end dropped. Host text in, engine text out.
HRESULT CTranslator::NormalizeSpacing(const char* text, char* out, int32_t outSize, int16_t* count) noexcept {
  // text and out must not overlap, because inserted blanks would overwrite input not yet read.
  if (text == nullptr || out == nullptr || count == nullptr || outSize <= 0) return E_INVALIDARG;
  size_t end = std::strlen(text);
  while (end > 0 && IsBlankOrTab(text[end - 1])) --end;
  const size_t limit = static_cast<size_t>(outSize) - 1;
  size_t written = 0;
  int32_t appended = 0;
  // Counts every character but stores only those that fit, keeping one byte for the NUL. "Hi ,
  // you" becomes "Hi , you" with *count 9; with outSize 5, out holds "Hi ," and *count is still 9.
  auto put = [&](char c) {
    ++appended;
    if (written < limit) out[written++] = c;
  };
  // True while the last character put was part of a word, so that one blank may still follow it.
  // After a blank or a mark it is false, which drops further blanks, and it starts false to drop
  // leading ones.
  bool pending = false;
  for (size_t i = 0; i < end; ++i) {
    const char c = text[i];
    if (IsBlankOrTab(c)) {
      if (pending) put(' ');
      pending = false;
    } else if (std::strchr(kSpacedMarks, c) != nullptr) {
      if (pending) put(' ');
      put(c);
      // A mark at the very end gets no blank after it: "Hi!" becomes "Hi !".
      if (i + 1 < end) put(' ');
      pending = false;
    } else {
      put(c);
      pending = true;
    }
  }
  out[written] = '\0';
  *count = static_cast<int16_t>(std::min<int32_t>(appended + 1, INT16_MAX));
  // Conversion to engine text comes last, since the marks above are matched as host bytes.
  if (written > 0) ConvertPhraseInPlace(kLanguageEnglish, out);
  return S_OK;
}

// Loads the whole ALGO file from the data directory into memory and passes it to the receiver in
// one call.
HRESULT CTranslator::GetAlgoData(IAlgoReceiver* receiver, int32_t) noexcept {
  if (receiver == nullptr) return E_POINTER;
  CObjectLock hold(this);
  return GuardCall([&]() -> HRESULT {
    const std::string name = JoinDataPath(dataDir, "ALGO.", ext);
    DataFileHandle file = nullptr;
    if (name.empty() || !OpenDataFile(&file, name.c_str(), kDataFileRead)) return E_FAIL;
    // Closes the file on each return from here on.
    CDataFileCloser closer(&file);
    const int32_t size = SeekDataFile(&file, 0, kSeekEnd);
    // The size is the position at the end of the file; the seek back must answer 0, or the read
    // would not start at the first byte.
    if (size < 0 || SeekDataFile(&file, 0, kSeekBegin) != 0) return E_FAIL;
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[size_t(size) + 1]);
    if (bytes == nullptr) return E_OUTOFMEMORY;
    if (ReadDataFile(&file, bytes.get(), size) != size) return E_FAIL;
    int32_t result = 0;
    // The bytes are freed when this block ends, so the receiver may use them only during the call,
    // which runs under the object lock.
    receiver->ReceiveAlgoData(bytes.get(), size, &result);
    return S_OK;
  });
}

// Only query 1 answers 1. Any other value answers 0 with S_OK, not an error.
HRESULT CTranslator::GetCapability(int32_t what, int32_t* out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = what == 1 ? 1 : 0;
  return S_OK;
}

}  // namespace en_es
