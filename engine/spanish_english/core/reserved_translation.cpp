// Placeholder resolution on wide text: the reserved words a translator
// recorded, replaced or translated again.
#include "engine/spanish_english/core/reserved_translation.h"

#include <string>

#include "engine/core/cstr.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/placeholder_marks.h"
#include "engine/core/reserved_words.h"
#include "engine/core/text_utils.h"
#include "engine/core/translator.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

namespace {

constexpr int16_t kLanguageEnglish = 1;
constexpr int16_t kLanguageSpanish = 32;
constexpr int kPhraseMax = 255;

}  // namespace

// The position returned is relative to the text passed in, so a caller that passes a tail, as
// ReplacePlaceholdersInTextObject does, adds its own offset.
int ResolvePlaceholder(CTranslator* translator, const std::u16string& text, std::u16string* out,
                       int* markerLength, bool apply) {
  out->clear();
  size_t p = 0;
  int n = 0;
  if (!FindPlaceholderToken(text, 0, &p, &n, markerLength)) return -1;
  const ReservedWordTable& table = translator->reservedWords;
  // The source text is fetched first as the default result; the kinds below overwrite it or
  // translate it in place, so a failed translation still leaves the source.
  table.GetSource(n, out);
  int kind = kReservedKeepSource;
  table.GetNumber(n, &kind);
  if (apply && kind == kReservedReplace) table.GetReplacement(n, out);
  if (apply && kind == kReservedTranslate) TranslateReservedReplacement(translator, out);
  return static_cast<int>(p);
}

void TranslateReservedReplacement(CTranslator* translator, std::u16string* text) {
  const CEngineFrame* engine = translator->engine;
  if (engine == nullptr || engine->outputSink == nullptr) return;
  CStr source;
  WideToAnsiString(*text, source, kLanguageSpanish);
  // The limit is checked after the conversion, on the narrow text. It also bounds the buffer: 255
  // characters give 2 * 255 + 256 = 766, which fits the int16_t size passed on.
  if (source.Length() > kPhraseMax) return;
  std::string buffer(size_t(2 * source.Length() + 256), '\0');
  if (FAILED(translator->TranslatePhrase(source.Text(), static_cast<int16_t>(buffer.size()), buffer.data())))
    return;
  // The result is built apart and assigned last, so the early returns above leave the caller's
  // text untouched.
  std::u16string translated;
  AnsiToWideString(translated, buffer.c_str(), kLanguageEnglish);
  *text = translated;
}

}  // namespace es_en
