// One dictionary entry as the store keeps it and the entry objects hand it out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelvoldb {

// Limits every stored entry keeps (the compiler refuses what exceeds them).
inline constexpr int kHeadwordMax = 127;     // characters of a headword
inline constexpr int kCodeSize = 1024;       // positions of the grammar code
inline constexpr int kPartsMax = 50;         // translation parts of an entry
inline constexpr int kPartTextMax = 86;      // characters of one stored part
inline constexpr int kTextMax = 1023;        // characters of the joined text
inline constexpr int kWindowWordMax = 40;    // characters of a phrase word
inline constexpr int kFormMax = 14999;       // forms from 15000 mark the packed format
inline constexpr int16_t kFixedTextCode = 32000;

// Kinds of entry: a word (one-word headword), a phrase (several words) and an
// expression (a headword holding a gap marker "{n").
enum class EntryKind : int { kWord = 0, kPhrase = 1, kExpression = 2 };

struct CodeForm {
  int16_t code;
  int16_t form;
  friend bool operator==(const CodeForm&, const CodeForm&) = default;
};

// The packed text of an entry's class-block block, made once for an entry the
// store keeps. A copy starts without it: the copy's fields may change.
struct PackedTextCache {
  PackedTextCache() = default;
  PackedTextCache(const PackedTextCache&) {}
  PackedTextCache& operator=(const PackedTextCache&) {
    *this = PackedTextCache();
    return *this;
  }
  PackedTextCache(PackedTextCache&&) = default;
  PackedTextCache& operator=(PackedTextCache&&) = default;

  bool made = false;  // packs and text hold the answer
  bool packs = false;  // the entry has a packed text (else its text goes as it is)
  std::string text;
};

struct StoredEntry {
  std::string headword;           // engine text; words separated by one blank
  std::string code;               // grammar code, trailing blanks cut (<= 1024)
  std::vector<CodeForm> pairs;    // one per translation part, in text order
  std::string text;               // parts joined by '&', each homonym closed by '#'
  bool valid = true;              // false for the stub of a phrase-only key
  PackedTextCache packed;         // made by the store for the entries it keeps
};

// A gap marker word: '{' followed by one or two digits (a width of 1 to 99),
// and an optional '}' ("{1" and "{1}" alike).
// Answers the width, or 0 when `word` is no marker.
int GapMarkerWidth(std::string_view word);

// The words of a text split at runs of blanks.
std::vector<std::string_view> SplitWords(std::string_view text);
// The same into *words (cleared first), which keeps its room for the next call;
// the words after the first `most` are left out.
void SplitWords(std::string_view text, std::vector<std::string_view>* words,
                size_t most = static_cast<size_t>(-1));
// The words of a text joined by single blanks.
std::string NormalizeBlanks(std::string_view text);

}  // namespace zelvoldb
