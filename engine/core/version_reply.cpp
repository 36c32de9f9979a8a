/*
 * Recognises one fixed query text and answers it with a line giving the module's version. The
 * fixed texts are kept XORed and are revealed into stack buffers for each call. A query passes the
 * length test, then the comparison, and only then is a reply allocated and filled piece by piece.
 * Anything that is not the query gives null, as does exhausted memory, so a caller cannot tell the
 * two apart.
 */
#include "engine/core/version_reply.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "engine/core/module_version.h"

namespace zelvo {

namespace {

constexpr unsigned char kScrambleByte = 0x5A;

// A text stored XORed with kScrambleByte, scrambled at compile time.
template <size_t N>
struct CScrambled {
  // The terminating NUL is not stored, which is why bytes has N - 1 entries and Reveal adds it
  // back.
  consteval explicit CScrambled(const char (&text)[N]) {
    for (size_t i = 0; i < N - 1; ++i) bytes[i] = static_cast<char>(text[i] ^ kScrambleByte);
  }
  // Unscrambled into out (N bytes with the NUL).
  void Reveal(char* out) const {
    // XOR with the same byte restores the text. A 'Z' is itself 0x5A and is stored as 0, so the
    // loop must run by length and not stop at a zero byte.
    for (size_t i = 0; i < N - 1; ++i) out[i] = static_cast<char>(bytes[i] ^ kScrambleByte);
    out[N - 1] = '\0';
  }
  static constexpr size_t kLength = N - 1;
  std::array<char, N - 1> bytes{};
};

constexpr CScrambled kTrigger("#ZELVO-VERSI:0N-QUERY#");
constexpr CScrambled kPrefix("Zelvo ");
constexpr CScrambled kMiddle(
    " - offline rule-based translation engine of Pocket Zelvo for Linux; every byte of it "
    "stays on this machine. Version: ");
// GetVersionTrigger's callers size their buffer by kVersionTriggerLength while Reveal writes by
// the text's own length; a trigger edited without the constant fails to build here.
static_assert(kTrigger.kLength == kVersionTriggerLength);
static_assert(kPrefix.kLength == 6);
static_assert(kMiddle.kLength == 117);

// Appends what fits of `text`, keeping the reply within its 1023 characters.
void AppendBounded(char* reply, size_t* used, const char* text) {
  if (text == nullptr) return;
  // One byte is held back for the NUL. *used never passes that limit, so the subtraction cannot
  // wrap: with 1020 of 1023 characters used, a longer text is cut to 3 and later ones add nothing.
  const size_t room = kVersionReplySize - 1 - *used;
  const size_t n = std::min(std::strlen(text), room);
  std::memcpy(reply + *used, text, n);
  *used += n;
  reply[*used] = '\0';
}

}  // namespace

void GetVersionTrigger(char out[kVersionTriggerLength + 1]) { kTrigger.Reveal(out); }

std::unique_ptr<char[]> AnswerVersionQuery(const char* text, int length) {
  const ModuleVersion module{GetModuleVersionString("Comments"), GetModuleVersionString("FileVersion")};
  return AnswerVersionQuery(&module, text, length);
}

std::unique_ptr<char[]> AnswerVersionQuery(const ModuleVersion* module, const char* text, int length) {
  // The exact length is required before the comparison, so text needs no NUL of its own.
  if (module == nullptr || text == nullptr || length != kVersionTriggerLength) return nullptr;
  char trigger[kVersionTriggerLength + 1];
  kTrigger.Reveal(trigger);
  if (std::memcmp(text, trigger, kVersionTriggerMatch) != 0) return nullptr;
  // The buffer is zeroed, and AppendBounded skips a null version string, so the reply is
  // terminated whichever pieces are present.
  std::unique_ptr<char[]> reply(new (std::nothrow) char[kVersionReplySize]());
  if (reply == nullptr) return nullptr;
  char prefix[kPrefix.kLength + 1];
  char middle[kMiddle.kLength + 1];
  kPrefix.Reveal(prefix);
  kMiddle.Reveal(middle);
  size_t used = 0;
  AppendBounded(reply.get(), &used, prefix);
  AppendBounded(reply.get(), &used, module->comments);
  AppendBounded(reply.get(), &used, middle);
  AppendBounded(reply.get(), &used, module->fileVersion);
  return reply;
}

}  // namespace zelvo
