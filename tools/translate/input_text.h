// The input of zelvo-translate: files or standard input, read whole, as
// UTF-16 host text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bytes of a file, or of the standard input for "-"; false when they
// cannot be read.
bool ReadInputBytes(const std::string& file, std::string* bytes);

// The text as the main program reads a plain text file
// (formats::DecodePlainText): UTF-16 after its byte-order mark, else UTF-8
// line by line, a line that is not read as Windows-1252. *firstBadLine is
// the 1-based number of the first such line, 0 when there is none.
std::u16string DecodeInput(std::string_view bytes, size_t* firstBadLine);

// The length of the paragraph at the start of text: up to and including its
// line end (LF, FF, CR, or CR LF), or all of the text.
size_t ParagraphLength(std::u16string_view text);

// Whether a non-empty text ends with a line end.
bool EndsLine(std::u16string_view text);
