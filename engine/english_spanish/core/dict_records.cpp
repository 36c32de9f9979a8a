/*
 * Turns packed dictionary entries into word and phrase records, and resets, copies and converts
 * those records. A short entry is first widened to an entry block; the block is unpacked into a
 * local one by the framework's codec, and only then spread over the record's fields. The helpers
 * are templates because both record types use the same field names. Part texts are owned buffers,
 * so they are copied through CPartText, while the plain arrays are copied as bytes.
 */
#include "engine/english_spanish/core/dict_records.h"

#include <algorithm>
#include <cstring>

#include "engine/core/entry_codec.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {

namespace {

constexpr int kCodeHead = 30;
constexpr int kShortPairs = 10;
constexpr int kTemplateZeros = 26;  // the template code's head of '0'

// Characters before the first NUL within size bytes (size when there is none).
size_t BoundedLength(const char* text, size_t size) {
  // memchr stops at size, so a field without a NUL is never read past its end.
  const void* nul = std::memchr(text, 0, size);
  return nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : size;
}

// At most max characters of source into target, NUL behind them.
void CopyText(char* target, const char* source, size_t sourceSize, size_t max) {
  // The target needs max + 1 bytes, since the NUL may land at index max. memmove allows source and
  // target to overlap, which happens when a part is set from its own buffer.
  const size_t length = std::min(BoundedLength(source, sourceSize), max);
  std::memmove(target, source, length);
  target[length] = 0;
}

template <class Record>
void ClearVariants(Record* record) {
  // A paradigm of 0 ends the variant list, so zeroed arrays mean no variants.
  std::memset(record->paradigms, 0, sizeof record->paradigms);
  std::memset(record->forms, 0, sizeof record->forms);
  std::memset(record->groupNumbers, 0, sizeof record->groupNumbers);
}

template <class Record>
void ReleaseParts(Record* record) {
  // Only the buffers go. partNumber keeps its values, and callers that want zeros clear it
  // themselves.
  for (int i = 0; i < kParts; ++i) record->partText[i].Release();
}

// What an entry that cannot be unpacked leaves.
template <class Record>
void ClearDecoded(Record* record) {
  record->headword[0] = 0;
  // The code is filled with blanks rather than cut to an empty string, so positions 1 to 1535 can
  // still be read one by one.
  std::memset(record->code, ' ', kCodeSize - 1);
  record->code[kCodeSize - 1] = 0;
  ClearVariants(record);
  record->translation[0] = 0;
}

// Code, pairs and translation of an unpacked block.
template <class Record>
void FillBody(const EntryBlock& block, Record* record) {
  // The block supplies only 1024 characters, so blanks go in first and positions 1025 to 1535 keep
  // them.
  std::memset(record->code, ' ', kCodeSize - 1);
  std::memcpy(record->code, block.code, kBlockCodeSize);
  record->code[kCodeSize - 1] = 0;
  std::memset(record->paradigms, 0, sizeof record->paradigms);
  std::memset(record->forms, 0, sizeof record->forms);
  // The record has room for 32 variants; pairs of the block beyond that are left out.
  for (int i = 0; i < kVariants; ++i) {
    record->paradigms[i] = block.pairs[i].paradigm;
    record->forms[i] = block.pairs[i].form;
  }
  // The block's text field holds at most 1023 characters, so it always fits.
  CopyText(record->translation, block.translation, kBlockTextSize, kTranslationMax);
}

// The parts of one record into another's own buffers.
template <class Target, class Source>
void CopyParts(Target* target, const Source* source) {
  for (int i = 0; i < kParts; ++i) {
    // The assignment copies the text into the target's own buffer, or frees that buffer when the
    // source has none.
    target->partText[i] = source->partText[i];
    target->partNumber[i] = source->partNumber[i];
  }
}

// Headword, code, arrays, dictionary number, translation and parts; lengths
// and flags of the target stay.
template <class Target, class Source>
void ConvertRecord(Target* target, const Source* source) {
  // The two record types differ, so the addresses are compared as untyped pointers.
  if (static_cast<const void*>(target) == static_cast<const void*>(source)) return;
  // Copying stops at the NUL, not at blanks: a headword padded by BlockToDictEntryRecord arrives
  // in the phrase record with its padding.
  CopyText(target->headword, source->headword, kHeadwordSize, kHeadwordSize - 1);
  std::memcpy(target->code, source->code, kCodeSize);
  std::memcpy(target->paradigms, source->paradigms, sizeof target->paradigms);
  std::memcpy(target->forms, source->forms, sizeof target->forms);
  std::memcpy(target->groupNumbers, source->groupNumbers, sizeof target->groupNumbers);
  target->dictNumber = source->dictNumber;
  CopyText(target->translation, source->translation, kTranslationSize, kTranslationMax);
  CopyParts(target, source);
}

template <class Record>
void SetPart(Record* record, int part, const char* text, int16_t number) {
  // A part number outside 0 to 3 is ignored and the record stays unchanged.
  if (part < 0 || part >= kParts) return;
  if (text != nullptr && number != 0) {
    record->partText[part].Set(text);
    record->partNumber[part] = number;
    return;
  }
  record->partText[part].Release();
  record->partNumber[part] = 0;
}

}  // namespace

// Also serves the copy constructor. An existing buffer is reused, and a source without one frees
// the target's, so "no text" is copied as null and not as an empty string.
CPartText& CPartText::operator=(const CPartText& other) {
  if (this == &other) return *this;
  if (!other.text_) {
    text_.reset();
    return *this;
  }
  if (!text_) text_ = std::make_unique<char[]>(kPartTextSize);
  std::memcpy(text_.get(), other.text_.get(), kPartTextSize);
  return *this;
}

void CPartText::Set(const char* text) {
  // The old buffer is kept, not released first, so text may point into it. Longer text is cut to
  // 127 characters.
  if (!text_) text_ = std::make_unique<char[]>(kPartTextSize);
  CopyText(text_.get(), text, kPartTextSize, kPartTextSize - 1);
}

DictEntryRecord* InitDictEntryRecord(DictEntryRecord* record) {
  record->dictNumber = -2;
  ClearVariants(record);
  ReleaseParts(record);
  record->headword[0] = 0;
  record->headwordLength = 0;
  std::memset(record->partNumber, 0, sizeof record->partNumber);
  std::memset(record->code, ' ', kCodeSize - 1);
  // Has to follow the blank fill, which would otherwise overwrite it: positions 1 to 26 end up '0'
  // and 27 to 1535 blank.
  std::memset(record->code, '0', kTemplateZeros);
  record->code[kCodeSize - 1] = 0;
  record->translation[0] = 0;
  return record;
}

DictEntryRecord* InitDictEntryRecordFrom(DictEntryRecord* record, const DictEntryRecord* source) {
  // The old part buffers go first; the copy then makes new ones for the parts that have both a
  // text and a non-zero number.
  ReleaseParts(record);
  if (source != record) CopyDictEntryRecord(record, source);
  return record;
}

void FreeDictEntryRecord(DictEntryRecord* record) {
  ReleaseParts(record);
  std::memset(record->partNumber, 0, sizeof record->partNumber);
}

void ClearLookupRecord(LookupRecord* record) {
  record->headword[0] = 0;
  record->headwordLength = 0;
  record->flag1 = record->flag2 = 0;
  // The code becomes an empty string here, unlike the template code of InitDictEntryRecord; the
  // bytes behind the first one keep their old content.
  record->code[0] = 0;
  ClearVariants(record);
  ReleaseParts(record);
  std::memset(record->partNumber, 0, sizeof record->partNumber);
  record->translation[0] = 0;
  record->dictNumber = -2;
}

void FreeLookupRecord(LookupRecord* record) { ReleaseParts(record); }

// Brings the short form into the layout UnpackEntryBlock expects, so both packed forms share one
// decoding path. Nothing is unpacked yet.
void ShortEntryToBlock(const ShortEntry* in, EntryBlock* out) {
  CopyText(out->headword, in->headword, sizeof in->headword, kHeadwordSize - 1);
  std::memset(out->code, ' ', kBlockCodeSize);
  std::memcpy(out->code, in->codeHead, kCodeHead);
  // Zeroing all slots first means the pair behind the tenth has paradigm 0, which ends the list.
  std::memset(out->pairs, 0, sizeof out->pairs);
  for (int i = 0; i < kShortPairs; ++i) out->pairs[i] = {in->pairs[i][0], in->pairs[i][1]};
  // All 128 bytes, zeros behind: the block's text is terminated even when the
  // short entry's is not.
  std::memset(out->translation, 0, kBlockTextSize);
  std::memcpy(out->translation, in->translation, sizeof in->translation);
  std::memset(out->extra1, 0, sizeof out->extra1);
  std::memset(out->extra2, 0, sizeof out->extra2);
}

// The codec has its own pair type, so pairs pass through local arrays in both directions. The
// output block is filled even when the codec reports an error, so callers must check the result
// before using it.
int16_t UnpackEntryBlock(const EntryBlock* in, EntryBlock* out) {
  CodeFormPair inPairs[kBlockUnpackPairs];
  CodeFormPair outPairs[kBlockUnpackPairs];
  for (int i = 0; i < kBlockUnpackPairs; ++i) inPairs[i] = {in->pairs[i].paradigm, in->pairs[i].form};
  // EntryFields takes plain char pointers for input and output alike, hence the casts on the const
  // block. Each pointer is paired with its field's size.
  const EntryFields source{const_cast<char*>(in->headword), kHeadwordSize,   const_cast<char*>(in->code),
                           kBlockCodeSize,                  inPairs,         kBlockUnpackPairs,
                           const_cast<char*>(in->translation), kBlockTextSize};
  const EntryFields target{out->headword, kHeadwordSize, out->code,        kBlockCodeSize,
                           outPairs,      kBlockUnpackPairs, out->translation, kBlockTextSize};
  // Pairs the codec does not write then read as 0 and end the list.
  std::memset(outPairs, 0, sizeof outPairs);
  const int16_t result = UnpackEntryFields(source, target);
  // Only 128 of the 192 slots are filled below; the rest stay zero.
  std::memset(out->pairs, 0, sizeof out->pairs);
  for (int i = 0; i < kBlockUnpackPairs; ++i) out->pairs[i] = {outPairs[i].code, outPairs[i].form};
  return result;
}

int16_t BlockToDictEntryRecord(const EntryBlock* block, DictEntryRecord* entry) {
  EntryBlock unpacked;
  // Unpacking goes to a local block, so the record never holds half-decoded text.
  const int16_t result = UnpackEntryBlock(block, &unpacked);
  entry->headwordLength = 0;
  if (result != kCodecOk) {
    ClearDecoded(entry);
    return result;
  }
  // "house" gives length 5: five letters, 122 blanks and the NUL at index 127. Capping at 127
  // leaves room for that NUL even if the unpacked field has none.
  const size_t length = std::min<size_t>(BoundedLength(unpacked.headword, kHeadwordSize), kHeadwordSize - 1);
  std::memset(entry->headword, ' ', kHeadwordSize - 1);
  std::memcpy(entry->headword, unpacked.headword, length);
  entry->headword[kHeadwordSize - 1] = 0;
  FillBody(unpacked, entry);
  return kCodecOk;
}

int16_t BlockToLookupRecord(const EntryBlock* block, LookupRecord* phrase) {
  EntryBlock unpacked;
  const int16_t result = UnpackEntryBlock(block, &unpacked);
  phrase->headwordLength = 0;
  phrase->flag1 = phrase->flag2 = 0;
  if (result != kCodecOk) {
    ClearDecoded(phrase);
    return result;
  }
  // The phrase headword is not padded, so strlen gives its true length: "house" yields 5, while a
  // word record reports 0.
  CopyText(phrase->headword, unpacked.headword, kHeadwordSize, kHeadwordSize - 1);
  phrase->headwordLength = static_cast<int16_t>(std::strlen(phrase->headword));
  FillBody(unpacked, phrase);
  return kCodecOk;
}

int16_t DecodeShortEntry(const ShortEntry* in, DictEntryRecord* out) {
  EntryBlock block;
  ShortEntryToBlock(in, &block);
  return BlockToDictEntryRecord(&block, out);
}

// Every field of a record, the arrays in one block copy each (a field by
// field copy of the 1.5 KB code and 1 KB text moves them 16 bytes a step).
// keepParts: part texts whose number is 0 are copied too.
template <class Record>
void CopyRecordFields(Record* target, const Record* source, bool keepParts) {
  // memcpy needs separate areas, so callers return early when target and source are the same
  // record.
  std::memcpy(target->headword, source->headword, sizeof target->headword);
  target->headwordLength = source->headwordLength;
  std::memcpy(target->code, source->code, sizeof target->code);
  std::memcpy(target->paradigms, source->paradigms, sizeof target->paradigms);
  std::memcpy(target->forms, source->forms, sizeof target->forms);
  std::memcpy(target->groupNumbers, source->groupNumbers, sizeof target->groupNumbers);
  // The parts own their buffers. A byte copy of the whole record would leave two records freeing
  // the same one.
  for (int i = 0; i < kParts; ++i) {
    if (keepParts || source->partNumber[i] != 0)
      target->partText[i] = source->partText[i];
    else
      target->partText[i].Release();
  }
  std::memcpy(target->partNumber, source->partNumber, sizeof target->partNumber);
  std::memcpy(target->translation, source->translation, sizeof target->translation);
  target->dictNumber = source->dictNumber;
}
// The fields above are all there are: a new one must be copied there too.
static_assert(sizeof(DictEntryRecord) == 2936);
static_assert(sizeof(LookupRecord) == 2936);

// A part text goes with its number only: one whose number is 0 is not copied.
void CopyDictEntryRecord(DictEntryRecord* target, const DictEntryRecord* source) {
  if (target == source) return;
  CopyRecordFields(target, source, false);
}

// Part texts are copied whatever their number, unlike in CopyDictEntryRecord. The flags exist only
// in this record type, so they are copied outside the shared template.
void CopyLookupRecord(LookupRecord* target, const LookupRecord* source) {
  if (target == source) return;
  CopyRecordFields(target, source, true);
  target->flag1 = source->flag1;
  target->flag2 = source->flag2;
}

// The engine is not used. Source comes before target here, the reverse of CopyDictEntryRecord.
void CopyEntryRecordTo(CEngine*, const DictEntryRecord* source, DictEntryRecord* target) {
  CopyDictEntryRecord(target, source);
}

void CopyLookupRecordTo(CEngine*, const LookupRecord* source, LookupRecord* target) {
  CopyLookupRecord(target, source);
}

// The target's headwordLength is not updated, so a caller that relies on it must set it after the
// conversion.
void DictEntryToLookupRecord(CEngine*, const DictEntryRecord* source, LookupRecord* target) {
  ConvertRecord(target, source);
}

// The headword is not padded with blanks here, unlike one decoded from a block; it ends where the
// phrase's headword ends.
void LookupToDictEntryRecord(CEngine*, const LookupRecord* source, DictEntryRecord* target) {
  ConvertRecord(target, source);
}

void SetEntryPart(DictEntryRecord* record, int part, const char* text, int16_t number) {
  SetPart(record, part, text, number);
}

void SetLookupPart(LookupRecord* record, int part, const char* text, int16_t number) {
  SetPart(record, part, text, number);
}

}  // namespace en_es
