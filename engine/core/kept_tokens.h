// Tokens both engines copy as written: web addresses, e-mail addresses, paths
// and code-like tokens ("C++", "C#", "#1", "R&D"). The window copy keeps such
// a token in one piece without inserting blanks, the tokenizers leave it
// whole, and the window's output gets back the '&' and '#' the tokenizers
// turned into '*' (the template separators).
#pragma once

#include <cstdint>

namespace zelvo {

class CWordInfoMaps;

// True when text[0, length) is a token to keep as written.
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

// In every output span whose source text holds '&' or '#': where the target
// text holds that source with those marks as '*', the source characters come
// back (the lengths stay, so no span moves).
void RestoreKeptMarks(const CWordInfoMaps& maps, const char* source, int sourceLength, char* output,
                      int outputLength);

// Control characters in the output (internal marks and separators) become
// blanks, one for one.
void BlankControlCharacters(char* output, int outputLength);

}  // namespace zelvo
