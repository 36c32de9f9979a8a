// The look-up records made from the dictionary's entry blocks.
#include "engine/spanish_english/core/entry_records.h"

#include <algorithm>
#include <cstring>

namespace es_en {

namespace {

using zelvo::kBlockTextSize;
using zelvo::kCodecOk;
using zelvo::MeasureField;

// The record's part shared by both records: grammar code, pairs and text.
template <class Record>
void FillRecordBody(const EntryBlock& block, Record* record) {
  std::memcpy(record->grammarCode, block.grammarCode, kRecordCodeSize);
  record->grammarCode[kRecordCodeSize - 1] = 0;
  for (int i = 0; i < kRecordParts; ++i) {
    record->codes[i] = block.pairs[i].code;
    record->forms[i] = block.pairs[i].form;
  }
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
  EntryBlock local;
  entry->recordWord = 0;
  if (zelvo::UnpackEntryBlock(block, &local) != kCodecOk) {
    EmptyRecord(entry);
    return;
  }
  size_t length = std::min<size_t>(strlen(local.headword), kHeadwordSize - 1);
  std::memset(entry->headword, ' ', kHeadwordSize - 1);
  std::memcpy(entry->headword, local.headword, length);
  entry->headword[kHeadwordSize - 1] = 0;
  FillRecordBody(local, entry);
}

void BlockToLookupRecord(const EntryBlock* block, LookupRecord* phrase) {
  EntryBlock local;
  phrase->headwordLength = 0;
  phrase->flag1 = phrase->flag2 = 0;
  if (zelvo::UnpackEntryBlock(block, &local) != kCodecOk) {
    EmptyRecord(phrase);
    return;
  }
  size_t length = std::min<size_t>(strlen(local.headword), kHeadwordSize - 1);
  std::memcpy(phrase->headword, local.headword, length);
  phrase->headword[length] = 0;
  phrase->headwordLength = static_cast<int16_t>(length);
  FillRecordBody(local, phrase);
}

void DecodeShortEntry(const ShortEntry* in, DictEntryRecord* out) {
  EntryBlock block;
  zelvo::ShortEntryToBlock(in, &block);
  BlockToDictEntryRecord(&block, out);
}

}  // namespace es_en
