// Translating UTF-16 text through a bound direction, run by run.
#include <algorithm>

#include "app/core/direction.h"
#include "app/core/letter_stand_ins.h"
#include "app/core/line_pieces.h"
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
    for (const LinePiece& piece : SplitLine(text.substr(i, end - i), kMaxRun)) {
      if (piece.translated)
        TranslatePiece(piece.text);
      else if (engine_)
        output_ += piece.text;
    }
    i = end;
  }
  std::u16string result;
  result.swap(output_);
  return result;
}

void CDirection::TranslatePiece(std::u16string_view piece) {
  const int16_t source = static_cast<int16_t>(dirId_ & 0xFFFF);
  const int16_t target = static_cast<int16_t>(dirId_ >> 16);
  CLetterStandIns standIns(source, target);
  CPlaceholderTable placeholders(source, target);
  const std::u16string engineText = placeholders.Protect(standIns.Replace(piece));
  // The placeholders can make a piece longer than the engine takes: it is
  // cut again at its last blank within the limit, the blank copied through.
  std::u16string translation;
  std::u16string_view rest = engineText;
  while (rest.size() > kMaxRun) {
    size_t blank = rest.rfind(u' ', kMaxRun);
    size_t cut = blank == std::u16string_view::npos ? kMaxRun : blank;
    if (cut > 0) translation += TranslateRun(rest.substr(0, cut));
    if (blank != std::u16string_view::npos) translation.push_back(u' ');
    rest.remove_prefix(blank == std::u16string_view::npos ? cut : cut + 1);
  }
  if (!rest.empty()) translation += TranslateRun(rest);
  // The blanks around the piece are the line's, copied by the caller.
  std::u16string_view trimmed = translation;
  while (!trimmed.empty() && trimmed.front() == u' ') trimmed.remove_prefix(1);
  while (!trimmed.empty() && trimmed.back() == u' ') trimmed.remove_suffix(1);
  output_ += standIns.Restore(placeholders.Restore(trimmed));
}

std::u16string CDirection::TranslateRun(std::u16string_view run) {
  if (!engine_) return {};
  const int16_t source = static_cast<int16_t>(dirId_ & 0xFFFF);
  CNarrowText bytes(run);
  char* buffer = bytes.GetBuffer();
  if (!buffer) return {};  // no memory for the run
  for (size_t i = 0; i < run.size(); ++i) {
    if (uint8_t code = PrivateCodeOf(run[i], source))
      buffer[i] = static_cast<char>(code);
    else
      ConvertAnsiToOemN(GetCharLanguage(run[i]), buffer + i, buffer + i, 1);
  }
  CTranslationSink sink(dirId_);
  engine_->Translate(buffer, &sink);
  return sink.GetOutput();
}
