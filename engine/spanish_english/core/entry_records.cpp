// The look-up records made from the dictionary's entry blocks.
#include "engine/spanish_english/core/entry_records.h"

#include <algorithm>
#include <cstring>

namespace es_en {

namespace {

using zelvo::kBlockTextSize;
using zelvo::MeasureField;

// The pairs a record takes from a block read in place: those before the first
// code 0 (an unpacked block has only zeros after it).
int LeadingPairs(const EntryBlock& block) {
  int n = 0;
  while (n < kRecordParts && block.pairs[n].code != 0) ++n;
  return n;
}

// The record's part shared by both records: grammar code, pairs and text. The
// first `pairs` pairs are the block's, the rest 0.
template <class Record>
void FillRecordBody(const EntryBlock& block, int pairs, Record* record) {
  std::memcpy(record->grammarCode, block.grammarCode, kRecordCodeSize);
  record->grammarCode[kRecordCodeSize - 1] = 0;
  for (int i = 0; i < pairs; ++i) {
    record->codes[i] = block.pairs[i].code;
    record->forms[i] = block.pairs[i].form;
  }
  std::memset(record->codes + pairs, 0, sizeof(int16_t) * static_cast<size_t>(kRecordParts - pairs));
  std::memset(record->forms + pairs, 0, sizeof(int16_t) * static_cast<size_t>(kRecordParts - pairs));
  int length = MeasureField(block.translation, kBlockTextSize);
  if (length < 0) length = kBlockTextSize;
  if (length > kRecordTextSize - 1) {
    // A text past the record keeps 1023 characters and its closing '#'.
    std::memcpy(record->translation, block.translation, kRecordTextSize - 2);
    record->translation[kRecordTextSize - 2] = '#';
    record->translation[kRecordTextSize - 1] = 0;
    return;
  }
  std::memcpy(record->translation, block.translation, static_cast<size_t>(length));
  record->translation[length] = 0;
}

template <class Record>
void EmptyRecord(Record* record) {
  record->headword[0] = 0;
  record->grammarCode[0] = 0;
  std::memset(record->codes, 0, sizeof record->codes);
  std::memset(record->forms, 0, sizeof record->forms);
  record->translation[0] = 0;
}

}  // namespace

void BlockToDictEntryRecord(const EntryBlock* block, DictEntryRecord* entry) {
  EntryBlock scratch;
  entry->recordWord = 0;
  const EntryBlock* in = zelvo::ReadableEntryBlock(block, &scratch);
  if (in == nullptr) {
    EmptyRecord(entry);
    return;
  }
  size_t length = std::min<size_t>(strlen(in->headword), kHeadwordSize - 1);
  std::memset(entry->headword, ' ', kHeadwordSize - 1);
  std::memcpy(entry->headword, in->headword, length);
  entry->headword[kHeadwordSize - 1] = 0;
  FillRecordBody(*in, in == block ? LeadingPairs(*in) : kRecordParts, entry);
}

void BlockToLookupRecord(const EntryBlock* block, LookupRecord* phrase) {
  EntryBlock scratch;
  phrase->headwordLength = 0;
  phrase->flag1 = phrase->flag2 = 0;
  const EntryBlock* in = zelvo::ReadableEntryBlock(block, &scratch);
  if (in == nullptr) {
    EmptyRecord(phrase);
    return;
  }
  size_t length = std::min<size_t>(strlen(in->headword), kHeadwordSize - 1);
  std::memcpy(phrase->headword, in->headword, length);
  phrase->headword[length] = 0;
  phrase->headwordLength = static_cast<int16_t>(length);
  FillRecordBody(*in, in == block ? LeadingPairs(*in) : kRecordParts, phrase);
}

void DecodeShortEntry(const ShortEntry* in, DictEntryRecord* out) {
  EntryBlock block;
  zelvo::ShortEntryToBlock(in, &block);
  BlockToDictEntryRecord(&block, out);
}

}  // namespace es_en
