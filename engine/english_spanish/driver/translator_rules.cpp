// The English-to-Spanish rules of the translator's text operations: the
// phrase rule over engine and wide text, the known-word test, the
// word-information look-ups and word forms.
#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/phrase_pieces.h"
#include "engine/english_spanish/core/translate_driver.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/core/word_info_service.h"
#include "engine/english_spanish/driver/engine_rules.h"
#include "platform/kelds40/kelds40.h"

namespace en_es {
namespace {

constexpr int kPhraseMax = 255;
constexpr int16_t kLanguageEnglish = 1;
constexpr int16_t kLanguageSpanish = 32;

// Wide text into engine text of at most kPhraseMax characters; false when
// longer.
bool WidePhraseToEngine(const char16_t* text, char* out) {
  size_t n = 0;
  for (; text[n] != u'\0'; ++n) {
    if (n >= kPhraseMax) return false;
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

CEngine* Es(CEngineFrame* engine) { return static_cast<CEngine*>(engine); }

}  // namespace

// A result of 256 characters or more leaves an empty text and answers E_FAIL,
// so no caller reads an old buffer as the answer.
HRESULT TranslatePhraseRule(CEngineFrame* engine, const char* text, char* out) {
  const std::string result = TranslatePhraseText(Es(engine), text);
  out[0] = '\0';
  if (result.size() > kPhraseMax) return E_FAIL;
  std::memcpy(out, result.c_str(), result.size() + 1);
  return S_OK;
}

HRESULT TranslatePhraseWRule(CEngineFrame* engine, const char16_t* text, char16_t* out) {
  char phrase[kPhraseMax + 1] = {};
  if (!WidePhraseToEngine(text, phrase)) return E_INVALIDARG;
  const std::string result = TranslatePhraseText(Es(engine), phrase);
  out[0] = u'\0';
  if (result.size() > kPhraseMax) return E_FAIL;
  EngineToWidePhrase(result, out);
  return S_OK;
}

int32_t IsKnownWordRule(CEngineFrame* engine, const char* word) { return CheckKnownWord(Es(engine), word) != 0 ? 1 : 0; }

int32_t LookUpWordRule(CEngineFrame* frame, int16_t kind, int32_t wideHeader, int32_t type, const char* word,
                       unsigned char* buffer, int32_t bufferLength, int32_t* status, int32_t flags) {
  CEngine* engine = Es(frame);
  engine->wordInfoKind = kind;
  engine->wordInfoHigh = wideHeader;
  if (status == nullptr) return GetWordInfo(engine, type, word, buffer, bufferLength, flags);
  return GetWordInfoEx(engine, type, word, buffer, bufferLength, status, flags);
}

void BuildWordFormRule(CEngineFrame* engine, const char* stem, int16_t paradigm, int16_t form, char* out,
                       uint32_t flags) {
  BuildWordForm(Es(engine), stem, paradigm, form, out, flags);
}

}  // namespace en_es
