// Text of the stage trace, shared by both engines.
#include "engine/core/trace_text.h"

#include <cstdlib>
#include <cstring>

#include "platform/kelds40/kelds40.h"
#include "platform/text/utf.h"

namespace zelvo {

namespace {
constexpr short kLatinLanguage = 1;
}  // namespace

// Characters collect in wide and are converted in runs. A shown mark first flushes the run so that
// the output keeps the order of the text; byte 0x1A, for example, becomes the four characters
// \x1A.
std::string TraceTextToUtf8(const char* text, size_t length, bool showMarks) {
  std::string out;
  std::u16string wide;
  wide.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    if (showMarks && u < 0x20) {
      static const char kHex[] = "0123456789ABCDEF";
      out += platform::Utf16ToUtf8(wide);
      wide.clear();
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
      continue;
    }
    char windows = '\0';
    ConvertOemToAnsiN(kLatinLanguage, text + i, &windows, 1);
    wide += static_cast<char16_t>(ConvertAnsiCharToWide(static_cast<unsigned char>(windows), kLatinLanguage));
  }
  out += platform::Utf16ToUtf8(wide);
  return out;
}

std::string TraceCodeHead(const char* code, size_t width, bool showMarks) {
  // The code may fill its whole field without a terminator, because no byte past width is read.
  size_t n = strnlen(code, width);
  while (n > 0 && code[n - 1] == ' ') --n;
  return TraceTextToUtf8(code, n, showMarks);
}

std::FILE* StageTraceStreamFromEnvironment() {
  // The variable is read once, at the first call; changing it later in the process has no effect.
  // Only the exact text "1" turns the trace on.
  static const bool on = [] {
    const char* value = std::getenv("ZELVO_STAGE_TRACE");
    return value != nullptr && std::strcmp(value, "1") == 0;
  }();
  return on ? stderr : nullptr;
}

void WriteTraceText(std::FILE* stream, const std::string& text) {
  if (stream == nullptr || text.empty()) return;
  std::fwrite(text.data(), 1, text.size(), stream);
  // Flushing each piece keeps it from being lost in a buffer if the process stops abruptly.
  std::fflush(stream);
}

}  // namespace zelvo
