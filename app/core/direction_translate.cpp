// Translating UTF-16 text through a bound direction, run by run.
#include <algorithm>

#include "app/core/direction.h"
#include "app/core/narrow_text.h"
#include "app/core/text_placeholders.h"
#include "app/core/translation_sink.h"
#include "platform/kelds40/kelds40.h"

namespace {

// The engine takes at most this many characters of one call.
constexpr size_t kMaxRun = 32747;

// A NUL would end the engine's 8-bit text there and drop the rest of the
// line: it separates runs like the line ends.
bool IsSeparator(char16_t c) { return c == u'\r' || c == u'\n' || c == u'\f' || c == u'\0'; }

}  // namespace

std::u16string CDirection::Translate(std::u16string_view text) {
  output_.clear();
  size_t i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      output_.push_back(text[i++]);
      continue;
    }
    size_t end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), IsSeparator) - text.begin();
    CPlaceholderTable placeholders(static_cast<int16_t>(dirId_ & 0xFFFF), static_cast<int16_t>(dirId_ >> 16));
    const std::u16string paragraph = placeholders.Protect(text.substr(i, end - i));
    // A paragraph longer than the engine takes is cut at its last blank within
    // the limit; the blank itself is copied through like a separator.
    std::u16string_view rest = paragraph;
    while (rest.size() > kMaxRun) {
      size_t blank = rest.rfind(u' ', kMaxRun);
      size_t cut = blank == std::u16string_view::npos ? kMaxRun : blank;
      if (cut > 0) TranslateRun(rest.substr(0, cut), placeholders);
      if (blank != std::u16string_view::npos) output_.push_back(u' ');
      rest.remove_prefix(blank == std::u16string_view::npos ? cut : cut + 1);
    }
    if (!rest.empty()) TranslateRun(rest, placeholders);
    i = end;
  }
  std::u16string result;
  result.swap(output_);
  return result;
}

void CDirection::TranslateRun(std::u16string_view run, const CPlaceholderTable& placeholders) {
  if (!engine_) return;
  const int16_t source = static_cast<int16_t>(dirId_ & 0xFFFF);
  CNarrowText bytes(run);
  char* buffer = bytes.GetBuffer();
  if (!buffer) return;  // no memory for the run
  for (size_t i = 0; i < run.size(); ++i) {
    if (uint8_t code = PrivateCodeOf(run[i], source))
      buffer[i] = static_cast<char>(code);
    else
      ConvertAnsiToOemN(GetCharLanguage(run[i]), buffer + i, buffer + i, 1);
  }
  CTranslationSink sink(dirId_);
  engine_->Translate(buffer, &sink);
  output_ += placeholders.Restore(sink.GetOutput());
}
