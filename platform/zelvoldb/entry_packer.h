// The short form of an entry, with the packed extension where the entry carries
// more than a short entry holds plainly.
//
// A short entry holds 30 grammar-code letters, 10 code/form pairs and 127 text
// characters. When an entry has more, the text carries an extension before its
// final '#': the extra parts (mark, length, text, code and form) and the grammar
// code from position 30 on, run-coded; the last plain pair's form is raised by
// 15000 to announce it, and the two bytes before the final '#' are the number of
// extra parts (m) and the extension's length (h). The writer keeps m and h
// single plain bytes: a count of 0 is written as 252 (the coded NUL), h is
// never 10 (a blank is added to the code runs instead, which writes a blank
// where the code is blank already), and m is never 10 (one part fewer stays
// plain). Coded bytes: 10 followed by b stands for b - 53; 252, 253, 254 and 255
// stand for NUL, '&', '#' and a line feed. Runs: a carriage return followed by n
// stands for n letters '0', a line feed followed by n for n blanks.
#pragma once

#include "platform/zelvoldb/dictionary_interfaces.h"
#include "platform/zelvoldb/stored_entry.h"

#include <string>

namespace zelvoldb {

inline constexpr int kPackedFormBase = 15000;

// Fills *out with the short form of `entry`. Answers true when the whole entry
// went in (plainly or packed); false when it did not fit, in which case *out
// holds the code head, as many leading parts as fit plainly, and a text that
// still ends with '#'.
bool PackShortEntry(const StoredEntry& entry, DictShortEntry* out);

// The text of an entry block whose code reaches past position 30: the whole
// text with the code from position 31 on in the extension (no extra parts);
// the caller raises the last pair's form by kPackedFormBase. False, *text
// untouched, when the code ends by position 30, the entry has no pair, a code
// letter is one of the bytes 252..255 or the extension would pass
// kBlockExtensionMax bytes (its length is one byte).
inline constexpr size_t kBlockExtensionMax = 251;
bool PackBlockText(const StoredEntry& entry, std::string* text);

}  // namespace zelvoldb
