// Pieces of host text that would not come back from the engine as they went
// in travel through it as placeholders, the tokens its tokenizer keeps as
// untranslatable words: "ZAJQ" (or "AZJQ" when the piece begins with a
// vowel), the piece number, "X". A piece is
// - a run of characters the engine's code page cannot hold (dashes, curly
//   quotes, CJK, emoji, Cyrillic in a Latin direction): they would come back
//   as "?";
// - a word longer than the engine keeps (a URL, a long path): it would be
//   cut;
// - text of the input that itself looks like a placeholder.
// A placeholder glued to its neighbours gets a blank on each such side, so
// the engine reads the neighbour as a word of its own; the blank goes again
// when the piece is put back.
//
// Host text is UTF-16. One table serves one paragraph: Protect it, translate
// the result in as many runs as needed, Restore each run's translation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Characters of a word the engine keeps; a longer word is protected whole.
inline constexpr size_t kEngineWordMax = 86;

// The byte of engine text the host sends for a character: its private code,
// else its code page 850 byte ('?' when the code page lacks it).
char EngineByteOf(char16_t c, int16_t sourceLanguage);

// Whether a character reaches the engine and comes back unchanged in a
// direction (source and target language ids).
bool EngineHoldsChar(char16_t c, int16_t sourceLanguage, int16_t targetLanguage);

class CPlaceholderTable {
 public:
  CPlaceholderTable(int16_t sourceLanguage, int16_t targetLanguage)
      : source_(sourceLanguage), target_(targetLanguage) {}

  // The text with every piece replaced by its placeholder; the table holds
  // the pieces of this text only.
  std::u16string Protect(std::u16string_view text);
  // A translation of (part of) the protected text with the placeholders of
  // this table put back as their pieces.
  std::u16string Restore(std::u16string_view translation) const;
  size_t Count() const { return pieces_.size(); }

 private:
  struct Piece {
    std::u16string text;
    bool blankBefore = false;  // Protect put a blank before the placeholder
    bool blankAfter = false;   // and after it
  };
  void ProtectChunk(std::u16string_view chunk);
  void AddPiece(std::u16string_view piece);
  void Emit(char16_t c);

  int16_t source_;
  int16_t target_;
  std::vector<Piece> pieces_;
  std::u16string out_;
  bool glued_ = false;  // the last placeholder wants a blank before any non-blank
};
