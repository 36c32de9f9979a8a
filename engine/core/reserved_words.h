// The translator's table of protected text pieces and the placeholder
// insertion on wide text (the resolution is each engine's).
//
// A host that translates through the text-object or wide-text operations can
// mark pieces the engine must not translate normally (reserved words); the
// characters of a fixed untranslatable set are protected the same way. Each
// piece is replaced by a placeholder (placeholder_marks.h) carrying its entry
// number in the table, and put back after the translation.
//
// Host text is UTF-16; entry numbers are 0-based and valid until the next
// Clear.
#pragma once

#include <string>
#include <vector>

#include "platform/text/utf.h"

namespace zelvo {

// Kinds of a protected piece.
constexpr int kReservedKeepSource = 0;   // put the source text back
constexpr int kReservedTranslate = 1;    // put back its translation as a phrase
constexpr int kReservedReplace = 2;      // put back the replacement text

// Three parallel vectors, always of one length; entry n is piece n.
struct ReservedWordTable {
  void Clear();
  // Appends one entry; 0 (and the table as it was) when it cannot be stored.
  int Add(const std::u16string& source, int kind, const std::u16string& replacement);
  // out = entry n and 1; out = empty and 0 when n is out of range.
  int GetSource(int n, std::u16string* out) const;
  int GetReplacement(int n, std::u16string* out) const;
  // *out = kind of entry n and 1; 0 and 0 out of range.
  int GetNumber(int n, int* out) const;
  int Count() const { return static_cast<int>(sources.size()); }

  std::vector<std::u16string> sources;       // the protected text as in the source
  std::vector<std::u16string> replacements;  // empty unless kind 2
  std::vector<int> kinds;
};

// U+FF00-FFFF, U+E000-F8FF, U+0400-04FF and U+00D7.
bool IsUntranslatableChar(WCHAR c);

// Latin vowels with their accented forms (A E I O U Y, U+00C0-00FF ranges,
// U+0178).
bool IsVowelW(WCHAR c);
// The language one character is converted under: 2 (Russian) for
// U+0400-04FF, else 1 (English).
int CodePageClassOf(WCHAR c);

// Wide-text path: the letters of existing placeholder prefixes are broken
// ("AZJQ" becomes "AZJO"), the table is cleared, and every run of
// untranslatable characters becomes a placeholder of kind 0.
void InsertPlaceholdersW(ReservedWordTable* table, std::u16string* text);

}  // namespace zelvo
