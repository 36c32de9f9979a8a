// The look-up's word and phrase records and their making from the
// dictionary's entries (engine/core/entry_codec.h). Plain fixed-size data in
// engine text (code page 850); 16-bit fields are signed. The look-up fills
// them, the lexical phase reads and edits them and builds words from them.
#pragma once

#include <cstdint>

#include "engine/core/entry_codec.h"
#include "engine/core/lookup_records.h"

namespace es_en {

using zelvo::EntryBlock;
using zelvo::kHeadwordSize;
using zelvo::kRecordCodeSize;
using zelvo::kRecordParts;
using zelvo::kRecordTextSize;
using zelvo::ShortEntry;

// The word entry of a look-up.
struct DictEntryRecord {
  char headword[kHeadwordSize];       // filled with blanks up to 127 characters, NUL last
  int16_t recordWord;                 // 0 after a look-up
  char grammarCode[kRecordCodeSize];  // NUL in its last byte
  int16_t codes[kRecordParts];        // paradigm code per translation part; 0 ends the list
  int16_t forms[kRecordParts];        // requested form per part
  int16_t homonymNumbers[kRecordParts];  // 1-based homonym of each part
  char translation[kRecordTextSize];  // parts joined by '&', each homonym closed by '#'
  int16_t dictNumber;                 // dictionary that answered; -2 before a look-up
};

// The phrase entry of a look-up: headword NUL-terminated, not blank-filled.
struct LookupRecord {
  char headword[kHeadwordSize];
  int16_t headwordLength;
  uint8_t flag1;
  uint8_t flag2;
  char grammarCode[kRecordCodeSize];
  int16_t codes[kRecordParts];
  int16_t forms[kRecordParts];
  int16_t homonymNumbers[kRecordParts];
  char translation[kRecordTextSize];
  int16_t dictNumber;
};

// The block (unpacked) as the word record: headword blank-filled to 127, the
// grammar code with NUL at 1023, the first 50 pairs, the text. A block that
// cannot be unpacked gives an empty record. Homonym numbers and the dictionary
// number are left to the caller.
void BlockToDictEntryRecord(const EntryBlock* block, DictEntryRecord* entry);
// The same into the phrase record: headword NUL-terminated and not filled, its
// length behind it, the two flag bytes cleared.
void BlockToLookupRecord(const EntryBlock* block, LookupRecord* phrase);

// ShortEntryToBlock then BlockToDictEntryRecord (the host's reserved words).
void DecodeShortEntry(const ShortEntry* in, DictEntryRecord* out);

}  // namespace es_en
