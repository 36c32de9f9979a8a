// Conversions of dictionary entries: the database's short entries and entry
// blocks into the look-up records, and the packed entry format of long entries.
//
// Packed format: when the form of the last non-zero pair is 15000 or more, the
// text carries an extension before its final '#': the two bytes before it are m
// (extra parts) and h (the extension's length, counted back from the '#'); from
// h bytes before the '#' each extra part is a mark, a length n, n raw bytes and
// four coded bytes (code low, high, form low, high), then up to the m byte the
// grammar code from position 30 on, run-coded. Coded byte: 10 then b is b - 53;
// 252..255 are NUL, '&', '#', line feed. Runs: CR then n is n '0', LF then n is
// n blanks (n = 0 keeps the CR or LF). The writer is platform/zelvoldb's packer.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"

namespace zelvo {

// Answers of UnpackEntryFields.
enum EntryCodecResult : int16_t {
  kCodecOk = 0,
  kCodecHeadwordTooLong = 2,  // the headword does not fit the output
  kCodecNoFinalHash = 3,      // the text is empty or does not end with '#'
  kCodecBadExtension = 4,     // the extension is too short or h too big
  kCodecTooLong = 6,          // too many pairs, or the text does not fit
  kCodecNoNul = 8,            // a field without NUL in its capacity
};

// The four fields the codec reads or writes, each with its capacity.
struct EntryFields {
  char* headword;
  int headwordSize;
  char* code;
  int codeSize;
  CodeFormPair* pairs;
  int pairCount;
  char* text;
  int textSize;
};

// Position of the NUL within size bytes, -1 when there is none.
int MeasureField(const char* field, int size);

// Copies the fields of `in` into `out`, unpacking a packed entry. Every write
// stays inside out's capacities (an entry that would pass them answers 6).
int16_t UnpackEntryFields(const EntryFields& in, const EntryFields& out);
int16_t UnpackEntryBlock(const EntryBlock* in, EntryBlock* out);

// The block as UnpackEntryBlock would leave it, up to each field's NUL and
// the first pair with code 0: `in` itself when it is not packed, else
// `scratch` unpacked; null when UnpackEntryBlock fails. Saves the copy of an
// entry that needs no unpacking.
const EntryBlock* ReadableEntryBlock(const EntryBlock* in, EntryBlock* scratch);

// Lays a short entry out as a block: headword cut to 127 characters; grammar
// code 1024 blanks with the 30-letter head first; the 10 pairs then zeros; the
// text (127 characters). Parts A and B are not touched.
void ShortEntryToBlock(const ShortEntry* in, EntryBlock* out);

}  // namespace zelvo
