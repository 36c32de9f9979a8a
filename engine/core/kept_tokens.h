// Tokens both engines copy as written: web addresses, e-mail addresses, paths
// and code-like tokens ("C++", "GTK+", "C#", "#1", "R&D"). The window copy
// keeps such a token in one piece without inserting blanks, the tokenizers
// leave it whole, and the window's output gets back the '&' and '#' the tokenizers
// turned into '*' (the template separators).
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/core/word_info_maps.h"

namespace zelvo {

// The length of a markup tag ("<p>", "</b>", "<br/>") at text[0, length),
// 0 when none starts there.
int TagLengthAt(const char* text, int length);

// True when text[0, length) is a token to keep as written (a tag too).
bool IsKeptToken(const char* text, int length);

// The kept token inside the blank-delimited run text[start, end), once the
// opening marks before it and the closing and sentence marks after it are set
// aside: its bounds in [*keptStart, *keptEnd); false when the run holds none.
bool FindKeptToken(const char* text, int start, int end, int* keptStart, int* keptEnd);

// True when text[0, length) is two or more double quotes: one quote mark to
// the tokenizers, copied with all its quotes.
bool IsQuoteRun(const char* text, int length);

// True when the '-' or '/' at text[k] must keep the blank before it: it
// begins a signed number ("-5") or a kept token ("/home/ana"), or it belongs
// to a run of such marks ("--", "//").
bool KeepsBlankBefore(const char* text, int length, int k);

// Whether output item i stands for a tag (or a per-cent sign against its
// number), and whether it touched the character before it and the one after
// it in the source (no blank between).
struct TagContact {
  bool tag = false;
  bool before = false;
  bool after = false;
};
TagContact TagContactOf(const CWordInfoMaps& maps, const char* source, int sourceLength, int32_t i);

// Takes out the blanks the output put between a tag and a neighbour it
// touched in the source. The engine's output comes through text() and
// length() (the buffer may move), and erase(position) deletes one character
// of it and moves the spans behind it.
template <class Text, class Length, class Erase>
void TightenTags(const CWordInfoMaps& maps, const char* source, int sourceLength, int32_t leadingBlanks, Text text,
                 Length length, Erase erase);

// In every output span, each kept token of its source text, and each piece
// of it that holds '&' or '#': where the target holds it with those marks as
// '*' or with letters in another case, the source characters come back (the
// lengths stay, so no span moves).
void RestoreKeptMarks(const CWordInfoMaps& maps, const char* source, int sourceLength, char* output,
                      int outputLength);

// Control characters in the output (internal marks and separators) become
// blanks, one for one.
void BlankControlCharacters(char* output, int outputLength);

template <class Text, class Length, class Erase>
void TightenTags(const CWordInfoMaps& maps, const char* source, int sourceLength, int32_t leadingBlanks, Text text,
                 Length length, Erase erase) {
  for (int32_t i = 0; i < maps.OutputItemCount(); ++i) {
    const TagContact contact = TagContactOf(maps, source, sourceLength, i);
    int32_t start = 0, tagLength = 0, targetStart = 0, targetLength = 0;
    int16_t dictNumber = 0;
    maps.GetOutputSpan(i, &start, &tagLength, &targetStart, &targetLength, &dictNumber);
    // A number word that took in its per-cent sign ("10%"), and the bracket
    // or quote around it ("(10%)"): no blank between.
    int32_t last = start + tagLength;
    while (start >= 0 && last - start > 2 && last <= sourceLength && source[last - 1] != '\0' &&
           std::strchr(")]}\"'\xAF", source[last - 1]) != nullptr)
      --last;
    if (!contact.tag && last - start > 1 && start >= 0 && last <= sourceLength && source[last - 1] == '%' &&
        source[last - 2] >= '0' && source[last - 2] <= '9') {
      for (int32_t at = targetStart; at + 2 < targetStart + targetLength + 1 && at + 2 < length(); ++at)
        if (text()[at] >= '0' && text()[at] <= '9' && text()[at + 1] == ' ' && text()[at + 2] == '%') {
          erase(at + 1);
          break;
        }
    }
    if (!contact.tag) continue;
    int32_t at = targetStart;
    while (at < targetStart + targetLength && at < length() && text()[at] != source[start]) ++at;
    if (at + tagLength > length() || std::memcmp(text() + at, source + start, size_t(tagLength)) != 0) continue;
    const int32_t end = at + tagLength;
    if (contact.after && end < length() && text()[end] == ' ') erase(end);
    if (contact.before && at > leadingBlanks && text()[at - 1] == ' ') erase(at - 1);
  }
}

}  // namespace zelvo
