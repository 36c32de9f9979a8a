// The Spanish-to-English rules of the translator's text operations: the
// phrase rule, the known-word test, the single-word look-up and word forms.
#include <cstring>
#include <memory>
#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/placeholder_marks.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/driver/engine_rules.h"
#include "engine/spanish_english/lexical/quote_pairs.h"
#include "engine/spanish_english/lexical/word_service.h"
#include "platform/kelds40/kelds40.h"

namespace es_en {

namespace {

constexpr int kPhraseMax = 255;  // characters of a phrase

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

CEngine* Se(CEngineFrame* engine) { return static_cast<CEngine*>(engine); }

}  // namespace

// A result of more than 255 characters leaves out as it was.
HRESULT TranslatePhraseRule(CEngineFrame* engine, const char* text, char* out) {
  const std::string result = TranslatePhraseText(Se(engine), text);
  if (result.size() <= kPhraseMax) std::memcpy(out, result.c_str(), result.size() + 1);
  return S_OK;
}

HRESULT TranslatePhraseWRule(CEngineFrame* engine, const char16_t* text, char16_t* out) {
  char phrase[kPhraseMax + 1] = {};
  ConvertWideToAnsi(text, phrase);
  ConvertAnsiToOem(32, phrase, phrase);
  const std::string result = TranslatePhraseText(Se(engine), phrase);
  if (result.size() > kPhraseMax) return S_OK;
  char host[kPhraseMax + 1] = {};
  ConvertOemToAnsi(1, result.c_str(), host);
  ConvertAnsiToWide(1, host, out);
  return S_OK;
}

// The known-word test over a word list of its own.
int32_t IsKnownWordRule(CEngineFrame* frame, const char* word) {
  CEngine* engine = Se(frame);
  struct CListScope {
    CEngine* engine;
    std::unique_ptr<CWordList> list;
    ~CListScope() { engine->wordList = nullptr; }
  } scope{engine, std::make_unique<CWordList>(engine->outputWords, &engine->wordInfo)};
  engine->wordList = scope.list.get();
  engine->wordCount = 1;
  return LookUpSingleWord(engine, word);
}

int32_t LookUpWordRule(CEngineFrame* frame, int16_t kind, int32_t wideHeader, int32_t dictNumber, const char* word,
                       unsigned char* buffer, int32_t bufferLength, int32_t* status, int32_t flags) {
  CEngine* engine = Se(frame);
  engine->lookupMode = kind;
  engine->lookupFlags = wideHeader;
  if (status == nullptr) return RunWordLookUp(engine, dictNumber, word, buffer, bufferLength, flags);
  return RunWordLookUpEx(engine, dictNumber, word, buffer, bufferLength, status, flags);
}

void BuildWordFormRule(CEngineFrame* engine, const char* stem, int16_t code, int16_t form, char* out, uint32_t flags) {
  BuildWordForm(Se(engine), stem, code, form, out, flags);
}

}  // namespace es_en
