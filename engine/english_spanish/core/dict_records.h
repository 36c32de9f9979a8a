// The two flat records of a dictionary answer, the word entry (DictEntryRecord)
// and the phrase entry (LookupRecord), and the packed forms they are decoded
// from: the 326-byte short entry and the 3200-byte entry block.
//
// Engine text, code page 850; positions of the grammar code count from 1.
// The records are value types: copying one copies its part texts, and each
// record frees its own part texts when it goes, so records may be passed and
// returned by value. InitDictEntryRecord / ClearLookupRecord reset a record,
// FreeDictEntryRecord / FreeLookupRecord release its part texts early.
//
// Decoders bound every read by the field's size. An entry that cannot be
// unpacked leaves a cleared record (empty headword, blank code, zero arrays,
// empty translation) and the decoder answers the unpacker's non-zero code; the
// caller then treats the query as "not found".
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {

class CEngine;

inline constexpr int kHeadwordSize = 128;       // 127 characters and a NUL
inline constexpr int kCodeSize = 1536;          // positions 1..1535, NUL at 1536
inline constexpr int kUnpackedCodeSize = 1024;  // what a dictionary answer carries
inline constexpr int kVariants = 32;            // translation variants of a record
inline constexpr int kTranslationSize = 1026;   // 1024 characters, NUL, spare
inline constexpr int kTranslationMax = 1024;
inline constexpr int kPartTextSize = 128;
inline constexpr int kParts = 4;

// One optional part text: null, or an owned 128-byte buffer.
class CPartText {
 public:
  CPartText() = default;
  CPartText(const CPartText& other) { *this = other; }
  CPartText(CPartText&& other) noexcept = default;
  CPartText& operator=(const CPartText& other);
  CPartText& operator=(CPartText&& other) noexcept = default;
  ~CPartText() = default;

  // Null when there is no buffer.
  const char* Get() const { return text_.get(); }
  char* Get() { return text_.get(); }
  explicit operator bool() const { return text_ != nullptr; }
  // Makes the buffer when missing and copies at most 127 characters.
  void Set(const char* text);
  void Release() { text_.reset(); }

 private:
  std::unique_ptr<char[]> text_;
};

// The entry found for a word or phrase.
struct DictEntryRecord {
  char headword[kHeadwordSize] = {};  // blank-padded to 127 after decoding
  int16_t headwordLength = 0;         // 0 after decoding; carried by copies
  char code[kCodeSize] = {};          // 1..1024 unpacked, 1025..1535 blanks
  int16_t paradigms[kVariants] = {};  // per variant; 0 ends, 32000 fixed text
  int16_t forms[kVariants] = {};
  int16_t groupNumbers[kVariants] = {};  // 1-based homonym of each variant
  CPartText partText[kParts];
  int16_t partNumber[kParts] = {};
  char translation[kTranslationSize] = {};  // '&' between variants, '#' ends a homonym
  int16_t dictNumber = -2;
};

// The entry found for the longer text (the phrase), or a second result.
struct LookupRecord {
  char headword[kHeadwordSize] = {};  // NUL-terminated, not padded
  int16_t headwordLength = 0;
  char flag1 = 0;  // cleared by the decoders, carried by CopyLookupRecord
  char flag2 = 0;
  char code[kCodeSize] = {};
  int16_t paradigms[kVariants] = {};
  int16_t forms[kVariants] = {};
  int16_t groupNumbers[kVariants] = {};
  CPartText partText[kParts];
  int16_t partNumber[kParts] = {};
  char translation[kTranslationSize] = {};
  int16_t dictNumber = -2;
};

struct EntryPair {
  int16_t paradigm;
  int16_t form;
};

inline constexpr int kBlockPairSlots = 192;  // the 768-byte pair area
inline constexpr int kBlockUnpackPairs = 128;
inline constexpr int kBlockCodeSize = 1024;
inline constexpr int kBlockTextSize = 1024;

// The entry block the look-up objects fill field by field.
struct EntryBlock {
  char headword[kHeadwordSize];
  char code[kBlockCodeSize];         // the first 30 letters are the code head
  EntryPair pairs[kBlockPairSlots];  // ended by paradigm 0
  char translation[kBlockTextSize];  // packed text ending in '#'
  char extra1[128];                  // not read
  char extra2[128];
};
static_assert(sizeof(EntryBlock) == 3200);
static_assert(offsetof(EntryBlock, code) == 128);
static_assert(offsetof(EntryBlock, pairs) == 1152);
static_assert(offsetof(EntryBlock, translation) == 1920);
static_assert(offsetof(EntryBlock, extra1) == 2944);
static_assert(offsetof(EntryBlock, extra2) == 3072);

// Empty headword, length 0, no part texts and their numbers 0, dictionary
// number -2; the code becomes the template code (26 '0', then blanks), the
// three arrays zero and the translation empty, so that no rule reads what a
// reused record held before. Answers the record.
DictEntryRecord* InitDictEntryRecord(DictEntryRecord* record);
// A copy of every field of source into record, the part texts into record's
// own buffers; the two share nothing afterwards. Answers the record.
DictEntryRecord* InitDictEntryRecordFrom(DictEntryRecord* record, const DictEntryRecord* source);
// Frees the part texts that are set (1 to 4); the pointers become null and
// the numbers 0, so a second free, or a copy over a freed record, is harmless.
void FreeDictEntryRecord(DictEntryRecord* record);

// Empty headword, code and translation, length and flags 0, the three variant
// arrays zero, no part texts, dictionary number -2.
void ClearLookupRecord(LookupRecord* record);
void FreeLookupRecord(LookupRecord* record);

// Headword cut to 127 and terminated; code 1024 blanks with the 30-letter head
// first; the 10 pairs then zeros; the translation (127 characters at most) and
// zeros behind it. Every field of `in` is read within its size.
void ShortEntryToBlock(const ShortEntry* in, EntryBlock* out);
// The four fields through the framework's unpacker (headword 128, code 1024,
// 128 pairs, text 1024). Answers its code (0 success).
int16_t UnpackEntryBlock(const EntryBlock* in, EntryBlock* out);

// Decoders: 0, or the unpacker's code with the record cleared. Groups, part
// texts and the dictionary number are not touched.
int16_t BlockToDictEntryRecord(const EntryBlock* block, DictEntryRecord* entry);
int16_t BlockToLookupRecord(const EntryBlock* block, LookupRecord* phrase);
// ShortEntryToBlock then BlockToDictEntryRecord.
int16_t DecodeShortEntry(const ShortEntry* in, DictEntryRecord* out);

// Whole copies: every field, the part texts into the target's own buffers.
void CopyDictEntryRecord(DictEntryRecord* target, const DictEntryRecord* source);
void CopyLookupRecord(LookupRecord* target, const LookupRecord* source);
void CopyEntryRecordTo(CEngine* engine, const DictEntryRecord* source, DictEntryRecord* target);
void CopyLookupRecordTo(CEngine* engine, const LookupRecord* source, LookupRecord* target);

// Headword (127), code, the three arrays, dictionary number, translation (1024)
// and the parts; the target's length (and flags) stay.
void DictEntryToLookupRecord(CEngine* engine, const DictEntryRecord* source, LookupRecord* target);
void LookupToDictEntryRecord(CEngine* engine, const LookupRecord* source, DictEntryRecord* target);

// `part` counts from 0 (SetEntryPart1 sets part 0). A non-null text with a
// non-zero number sets the part (at most 127 characters); otherwise the part
// is released and its number becomes 0.
void SetEntryPart(DictEntryRecord* record, int part, const char* text, int16_t number);
void SetLookupPart(LookupRecord* record, int part, const char* text, int16_t number);
inline void SetEntryPart1(DictEntryRecord* r, const char* t, int16_t n) { SetEntryPart(r, 0, t, n); }
inline void SetEntryPart2(DictEntryRecord* r, const char* t, int16_t n) { SetEntryPart(r, 1, t, n); }
inline void SetEntryPart3(DictEntryRecord* r, const char* t, int16_t n) { SetEntryPart(r, 2, t, n); }
inline void SetEntryPart4(DictEntryRecord* r, const char* t, int16_t n) { SetEntryPart(r, 3, t, n); }
inline void SetLookupPart1(LookupRecord* r, const char* t, int16_t n) { SetLookupPart(r, 0, t, n); }
inline void SetLookupPart2(LookupRecord* r, const char* t, int16_t n) { SetLookupPart(r, 1, t, n); }
inline void SetLookupPart3(LookupRecord* r, const char* t, int16_t n) { SetLookupPart(r, 2, t, n); }
inline void SetLookupPart4(LookupRecord* r, const char* t, int16_t n) { SetLookupPart(r, 3, t, n); }

}  // namespace en_es
