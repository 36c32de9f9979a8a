/*
 * Swaps text that the engine would damage for numbered placeholders and puts it back into the
 * translation. Protect walks the text word by word, gives an overlong word to AddPiece whole and
 * lets ProtectChunk look through the rest. Everything written goes to out_, while glued_ remembers
 * that the last thing written was a placeholder still in need of a blank. The number in a
 * placeholder is an index into pieces_, so Restore can only serve translations of the text most
 * recently given to Protect.
 */
#include "app/core/text_placeholders.h"

#include <algorithm>
#include <string>

#include "app/core/translation_sink.h"
#include "platform/kelds40/kelds40.h"

namespace {

// Both prefixes must be upper case and kPrefixLength long, since StartsWithPrefix folds the text
// and compares it unit by unit.
constexpr std::u16string_view kVowelPrefix = u"AZJQ";
constexpr std::u16string_view kOtherPrefix = u"ZAJQ";
constexpr size_t kPrefixLength = 4;
constexpr size_t kNumberDigitsMax = 9;  // keeps the parse from wrapping

// Marks that open or close a word without belonging to it: a URL at the end
// of a sentence keeps its full stop for the engine.
constexpr std::u16string_view kLeadingMarks = u"([{<\"'\u00AB\u00BF\u00A1";
constexpr std::u16string_view kTrailingMarks = u".,;:!?)]}>\"'\u00BB";

// Both ends belong to the range.
struct Range {
  char16_t first;
  char16_t last;
};
// The vowels of the engine's placeholder rule, with their accented forms.
constexpr Range kVowels[] = {{u'A', u'A'}, {u'E', u'E'}, {u'I', u'I'}, {u'O', u'O'}, {u'U', u'U'},
                             {u'Y', u'Y'}, {u'a', u'a'}, {u'e', u'e'}, {u'i', u'i'}, {u'o', u'o'},
                             {u'u', u'u'}, {u'y', u'y'}, {0x9F, 0x9F}, {0xC0, 0xC6}, {0xC8, 0xCF},
                             {0xD2, 0xD6}, {0xD9, 0xDD}, {0xE0, 0xE6}, {0xE8, 0xEF}, {0xF2, 0xF6},
                             {0xF9, 0xFD}, {0xFF, 0xFF}};

bool IsVowel(char16_t c) {
  return std::any_of(std::begin(kVowels), std::end(kVowels),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
char16_t FoldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool StartsWithPrefix(std::u16string_view text, size_t at) {
  // Needs at to be no greater than the size, or the subtraction wraps.
  if (text.size() - at < kPrefixLength) return false;
  for (std::u16string_view prefix : {kVowelPrefix, kOtherPrefix}) {
    size_t i = 0;
    while (i < kPrefixLength && FoldAscii(text[at + i]) == prefix[i]) ++i;
    if (i == kPrefixLength) return true;
  }
  return false;
}

// A whole placeholder at `at`: its number and length; false for anything else.
bool ReadPlaceholder(std::u16string_view text, size_t at, size_t* number, size_t* length) {
  if (!StartsWithPrefix(text, at)) return false;
  size_t k = at + kPrefixLength;
  size_t n = 0;
  while (k < text.size() && IsDigit(text[k]) && k - at - kPrefixLength < kNumberDigitsMax)
    n = n * 10 + static_cast<size_t>(text[k++] - u'0');
  // Rejects a prefix without digits or without the closing X. A tenth digit ends up here as well:
  // the loop stops before it, and it is not an X.
  if (k == at + kPrefixLength || k >= text.size() || FoldAscii(text[k]) != u'X') return false;
  *number = n;
  *length = k - at + 1;
  return true;
}

}  // namespace

char EngineByteOf(char16_t c, int16_t sourceLanguage) {
  // Zero means that there is no private code. One that exists takes precedence over the code page.
  if (uint8_t code = PrivateCodeOf(c, sourceLanguage)) return static_cast<char>(code);
  char byte = ConvertWideCharToAnsi(c);
  ConvertAnsiToOemN(GetCharLanguage(c), &byte, &byte, 1);
  return byte;
}

bool EngineHoldsChar(char16_t c, int16_t sourceLanguage, int16_t targetLanguage) {
  if (c < 0x80 || PrivateCodeOf(c, sourceLanguage)) return true;
  // The road of the host's conversion and back, as the sink takes it.
  char byte = EngineByteOf(c, sourceLanguage);
  // The sink would take this byte for a private code and turn it into another character, so the
  // code page conversion below must not get to vouch for it.
  if (CharOfPrivateCode(static_cast<uint8_t>(byte), sourceLanguage)) return false;
  // The way back uses the target language, because that is how the sink reads bytes outside source
  // words.
  ConvertOemToAnsiN(targetLanguage, &byte, &byte, 1);
  return ConvertAnsiCharToWide(static_cast<uint8_t>(byte), targetLanguage) == c;
}

std::u16string CPlaceholderTable::Protect(std::u16string_view text) {
  pieces_.clear();
  out_.clear();
  glued_ = false;
  size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      Emit(text[i++]);
      continue;
    }
    size_t end = i;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    std::u16string_view chunk = text.substr(i, end - i);
    size_t first = chunk.find_first_not_of(kLeadingMarks);
    size_t last = chunk.find_last_not_of(kTrailingMarks);
    // The order check matters for a chunk of marks only: for (". first is 2 and last is 0, and the
    // unsigned length would wrap to a huge value.
    if (first != std::u16string_view::npos && last != std::u16string_view::npos && last >= first &&
        last + 1 - first > kEngineWordMax) {
      // The marks around the word go through ProtectChunk, as they may themselves be characters
      // the engine cannot hold. For 90 letters in parentheses, first is 1 and last is 90, and both
      // parentheses stay visible to the engine.
      ProtectChunk(chunk.substr(0, first));
      AddPiece(chunk.substr(first, last + 1 - first));
      ProtectChunk(chunk.substr(last + 1));
    } else {
      ProtectChunk(chunk);
    }
    i = end;
  }
  std::u16string result;
  result.swap(out_);
  return result;
}

void CPlaceholderTable::ProtectChunk(std::u16string_view chunk) {
  size_t i = 0;
  while (i < chunk.size()) {
    // Without this, Restore would take such input for a placeholder of its own. Only the four
    // letters become a piece; digits and an X behind them are then harmless text.
    if (StartsWithPrefix(chunk, i)) {
      AddPiece(chunk.substr(i, kPrefixLength));
      i += kPrefixLength;
      continue;
    }
    // Takes neighbouring characters as one piece, which also keeps the two halves of a surrogate
    // pair together.
    size_t end = i;
    while (end < chunk.size() && !EngineHoldsChar(chunk[end], source_, target_)) ++end;
    if (end > i) {
      AddPiece(chunk.substr(i, end - i));
      i = end;
    } else {
      Emit(chunk[i++]);
    }
  }
}

void CPlaceholderTable::AddPiece(std::u16string_view piece) {
  Piece entry{std::u16string(piece)};
  if (glued_) {
    // Two placeholders in a row share one blank, which the first one owns.
    out_ += u' ';
    pieces_.back().blankAfter = true;
  } else if (!out_.empty() && !IsBlank(out_.back())) {
    out_ += u' ';
    entry.blankBefore = true;
  }
  out_ += (!piece.empty() && IsVowel(piece[0])) ? kVowelPrefix : kOtherPrefix;
  // The number has to be taken before push_back, while the size is still the index of the new
  // piece.
  for (char digit : std::to_string(pieces_.size())) out_ += static_cast<char16_t>(digit);
  out_ += u'X';
  pieces_.push_back(std::move(entry));
  glued_ = true;
}

void CPlaceholderTable::Emit(char16_t c) {
  // Only a blank added here is noted in the piece. One from the text itself passes unrecorded and
  // so survives Restore.
  if (glued_ && !IsBlank(c)) {
    out_ += u' ';
    pieces_.back().blankAfter = true;
  }
  glued_ = false;
  out_ += c;
}

std::u16string CPlaceholderTable::Restore(std::u16string_view translation) const {
  if (pieces_.empty()) return std::u16string(translation);
  std::u16string result;
  result.reserve(translation.size());
  size_t k = 0;
  while (k < translation.size()) {
    size_t number = 0;
    size_t length = 0;
    // A number without a piece is copied as ordinary text, unit by unit.
    if (!ReadPlaceholder(translation, k, &number, &length) || number >= pieces_.size()) {
      result += translation[k++];
      continue;
    }
    const Piece& piece = pieces_[number];
    // The engine may have dropped or moved the blank, so it is removed only if it is there. For "x
    // AZJQ0X 7X" the blank before goes here, the piece azjq is added, and the blank after is
    // skipped below, giving "xazjq7X".
    if (piece.blankBefore && !result.empty() && result.back() == u' ') result.pop_back();
    result += piece.text;
    k += length;
    if (piece.blankAfter && k < translation.size() && translation[k] == u' ') ++k;
  }
  return result;
}
