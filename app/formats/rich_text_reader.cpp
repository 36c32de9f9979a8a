// Rich text read: the text of the paragraphs, without formatting, pictures,
// tables of fonts and colours, or any other destination that is not text.
#include <algorithm>
#include <cctype>
#include <vector>

#include "app/formats/document_formats.h"
#include "app/formats/formats_internal.h"
#include "platform/kelds40/kelds40.h"

namespace formats {
namespace {

// What a known control word makes the parser do; ApplyWord switches on it. A word with no table
// entry has no action and gives no text, so {\b bold} comes out as "bold".
enum class Action { kText, kSkipGroup, kUnicode, kUnicodeSkip, kCodePage, kBinary };

struct ControlWord {
  std::string_view word;
  Action action;
  char16_t text;  // for kText
};

// Sorted by word for the binary search below.
constexpr ControlWord kControlWords[] = {
    {"ansicpg", Action::kCodePage, 0},
    {"author", Action::kSkipGroup, 0},
    {"bin", Action::kBinary, 0},
    {"bullet", Action::kText, u'\u2022'},
    {"cell", Action::kText, u'\t'},
    {"colortbl", Action::kSkipGroup, 0},
    {"comment", Action::kSkipGroup, 0},
    {"datastore", Action::kSkipGroup, 0},
    {"emdash", Action::kText, u'\u2014'},
    {"emspace", Action::kText, u' '},
    {"endash", Action::kText, u'\u2013'},
    {"enspace", Action::kText, u' '},
    {"filetbl", Action::kSkipGroup, 0},
    {"fonttbl", Action::kSkipGroup, 0},
    {"footer", Action::kSkipGroup, 0},
    {"footerf", Action::kSkipGroup, 0},
    {"footerl", Action::kSkipGroup, 0},
    {"footerr", Action::kSkipGroup, 0},
    {"footnote", Action::kSkipGroup, 0},
    {"header", Action::kSkipGroup, 0},
    {"headerf", Action::kSkipGroup, 0},
    {"headerl", Action::kSkipGroup, 0},
    {"headerr", Action::kSkipGroup, 0},
    {"info", Action::kSkipGroup, 0},
    {"ldblquote", Action::kText, u'\u201C'},
    {"line", Action::kText, u'\n'},
    {"listoverridetable", Action::kSkipGroup, 0},
    {"listtable", Action::kSkipGroup, 0},
    {"lquote", Action::kText, u'\u2018'},
    {"nonshppict", Action::kSkipGroup, 0},
    {"object", Action::kSkipGroup, 0},
    {"operator", Action::kSkipGroup, 0},
    {"page", Action::kText, u'\n'},
    {"par", Action::kText, u'\n'},
    {"pict", Action::kSkipGroup, 0},
    {"rdblquote", Action::kText, u'\u201D'},
    {"revtbl", Action::kSkipGroup, 0},
    {"row", Action::kText, u'\n'},
    {"rquote", Action::kText, u'\u2019'},
    {"rsidtbl", Action::kSkipGroup, 0},
    {"sect", Action::kText, u'\n'},
    {"stylesheet", Action::kSkipGroup, 0},
    {"tab", Action::kText, u'\t'},
    {"title", Action::kSkipGroup, 0},
    {"u", Action::kUnicode, 0},
    {"uc", Action::kUnicodeSkip, 0},
};

// lower_bound also stops at an entry when the word is missing, hence the equality test: "pa" lands
// on "page" and gives null. The match is exact and minds case.
const ControlWord* FindControlWord(std::string_view word) {
  const auto* end = std::end(kControlWords);
  const auto* hit = std::lower_bound(std::begin(kControlWords), end, word,
                                     [](const ControlWord& c, std::string_view w) { return c.word < w; });
  return hit != end && hit->word == word ? hit : nullptr;
}

// Deeper nesting than this is not a document but an attack on the reader.
constexpr size_t kMaxDepth = 1000;

struct GroupState {
  bool skip = false;  // inside a destination that is not text
  int unicodeSkip = 1;  // fallback characters after \uN (\ucN)
};

// Reads the bytes once from front to back. Run hands its output over by move, so an object serves
// for one Run.
class CRichTextParser {
 public:
  explicit CRichTextParser(std::string_view rtf) : rtf_(rtf) {}
  bool Run(std::u16string& text);

 private:
  void Emit(char16_t unit);
  // The byte goes through language_, so \'c6 becomes U+0416 once \ansicpg1251 has been read.
  void EmitByte(unsigned char byte) { Emit(ConvertAnsiCharToWide(byte, language_)); }
  bool ControlSymbol();
  void ControlWordAt();
  void ApplyWord(std::string_view word, bool hasParam, long param);

  // A view only: the caller's bytes must outlive the parser.
  std::string_view rtf_;
  size_t pos_ = 0;
  std::vector<GroupState> groups_;
  int pendingSkip_ = 0;
  // Kept for the whole document, not by group: a closing brace does not restore it.
  int16_t language_ = 1;
  std::u16string out_;
};

// False only when groups nest too deeply, and text is then left as it was. Input that ends early
// is a success with the text read so far.
bool CRichTextParser::Run(std::u16string& text) {
  while (pos_ < rtf_.size()) {
    const char c = rtf_[pos_++];
    if (c == '{') {
      if (groups_.size() >= kMaxDepth) return false;
      groups_.push_back(groups_.empty() ? GroupState{} : groups_.back());
      // A fallback never reaches across a brace, so a count left over must not eat text of the
      // next group.
      pendingSkip_ = 0;
    } else if (c == '}') {
      pendingSkip_ = 0;
      if (groups_.empty()) break;
      groups_.pop_back();
      if (groups_.empty()) break;  // the end of the document
    } else if (c == '\\') {
      // On false ControlSymbol has consumed nothing, so ControlWordAt starts at the first letter.
      if (!ControlSymbol()) ControlWordAt();
    } else if (c != '\r' && c != '\n' && !groups_.empty()) {
      EmitByte(static_cast<unsigned char>(c));
    }
  }
  text = std::move(out_);
  return true;
}

// Every character of the output passes here. The skip test comes first, so text of a skipped group
// does not count as fallback either.
void CRichTextParser::Emit(char16_t unit) {
  if (groups_.empty() || groups_.back().skip) return;
  if (pendingSkip_ > 0) {
    --pendingSkip_;
    return;
  }
  out_ += unit;
}

// A backslash and one character that is not a letter; false for a control word.
bool CRichTextParser::ControlSymbol() {
  if (pos_ >= rtf_.size()) return true;
  const char c = rtf_[pos_];
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return false;
  ++pos_;
  // Setting bit 0x20 turns a capital into a small letter: 'E' gives 'e' - 'a' + 10 = 14. Valid
  // only for characters that passed isHex.
  auto hex = [](char h) { return h >= '0' && h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10; };
  auto isHex = [](char h) { return std::isxdigit(static_cast<unsigned char>(h)) != 0; };
  switch (c) {
    case '\'':
      // \'e9 gives 14 * 16 + 9 = 233. Without two hex digits only the \' is consumed, and what
      // follows is read as usual.
      if (pos_ + 1 < rtf_.size() && isHex(rtf_[pos_]) && isHex(rtf_[pos_ + 1])) {
        EmitByte(static_cast<unsigned char>(hex(rtf_[pos_]) * 16 + hex(rtf_[pos_ + 1])));
        pos_ += 2;
      }
      break;
    case '*':
      // Drops the whole group whatever word follows, as in {\*\generator ...}.
      if (!groups_.empty()) groups_.back().skip = true;
      break;
    case '~': Emit(u'\u00A0'); break;
    case '_': Emit(u'-'); break;
    case '-': break;  // an optional hyphen: not part of the text
    // With CR LF the LF stays behind and Run ignores it, so the pair gives one break.
    case '\r':
    case '\n': Emit(u'\n'); break;
    default: Emit(static_cast<unsigned char>(c)); break;  // \\ \{ \} and the like
  }
  return true;
}

void CRichTextParser::ControlWordAt() {
  const size_t start = pos_;
  while (pos_ < rtf_.size() && pos_ - start < 32 && std::isalpha(static_cast<unsigned char>(rtf_[pos_])))
    ++pos_;
  const std::string_view word = rtf_.substr(start, pos_ - start);
  bool negative = false, hasParam = false;
  long param = 0;
  if (pos_ < rtf_.size() && rtf_[pos_] == '-') negative = true, ++pos_;
  // Digits past the tenth are consumed, so that they do not turn up as text, but no longer change
  // param.
  for (int digits = 0; pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]));
       ++pos_)
    if (++digits <= 10) param = param * 10 + (rtf_[pos_] - '0'), hasParam = true;
  if (negative) param = -param;
  // One space belongs to the word as its end; a second one is text.
  if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;
  ApplyWord(word, hasParam, param);
}

void CRichTextParser::ApplyWord(std::string_view word, bool hasParam, long param) {
  const ControlWord* control = FindControlWord(word);
  if (!control || groups_.empty()) {
    if (pendingSkip_ > 0) --pendingSkip_;  // an unknown word counts as one fallback character
    return;
  }
  switch (control->action) {
    case Action::kText: Emit(control->text); break;
    case Action::kSkipGroup: groups_.back().skip = true; break;
    case Action::kUnicode:
      if (!hasParam) break;
      pendingSkip_ = 0;  // writers always give the fallback; never take a \u for it
      // N is a signed 16-bit number: -3 + 65536 = 65533, U+FFFD.
      Emit(static_cast<char16_t>(param < 0 ? param + 65536 : param));
      // Set after Emit, which would otherwise drop the character itself.
      pendingSkip_ = groups_.back().unicodeSkip;
      break;
    case Action::kUnicodeSkip:
      groups_.back().unicodeSkip = hasParam && param >= 0 ? static_cast<int>(std::min(param, 16L)) : 1;
      break;
    case Action::kCodePage: language_ = param == 1251 ? 2 : 1; break;
    case Action::kBinary:
      // The N raw bytes may contain braces and backslashes, so they are jumped over unparsed. The
      // clamp keeps pos_ within the input when N is negative or runs past the end.
      pos_ += static_cast<size_t>(std::clamp(param, 0L, static_cast<long>(rtf_.size() - pos_)));
      break;
  }
}

// Only the first five bytes count, so \rtf1 and \pwd2 both pass. substr shortens itself on shorter
// input, which then fails to match.
bool LooksLikeRichText(std::string_view rtf) {
  return rtf.substr(0, 5) == "{\\rtf" || rtf.substr(0, 5) == "{\\pwd";
}

}  // namespace

bool ParseRichText(std::string_view rtf, std::u16string& text) {
  if (!LooksLikeRichText(rtf)) return false;
  return CRichTextParser(rtf).Run(text);
}

}  // namespace formats
