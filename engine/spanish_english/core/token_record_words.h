// Words for the records of one plain translation part that the tokenizer
// writes for nearly every token: built once per engine and token class, then
// copied with the texts of the record at hand. Words of whole look-up records
// the same way, a few hundred kept by record and class.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/spanish_english/core/entry_records.h"

namespace es_en {

class CEngine;
struct CPlainRecordWord;
struct CLookupRecordWord;

// An engine's built words of plain records, one per token class.
class CTokenRecordWords {
 public:
  CTokenRecordWords();
  CTokenRecordWords(const CTokenRecordWords&) = delete;
  CTokenRecordWords& operator=(const CTokenRecordWords&) = delete;
  ~CTokenRecordWords();

  // The built word of the class (created empty on first use); null when out of memory.
  CPlainRecordWord* ForClass(char tokenClass);
  // The slot for words of whole records that the record and class hash to
  // (created empty on first use); null when out of memory.
  CLookupRecordWord* ForRecord(const DictEntryRecord& record, char tokenClass);

 private:
  static constexpr int kRecordSlots = 256;
  std::unique_ptr<CPlainRecordWord> byClass_[256];
  std::unique_ptr<CLookupRecordWord> byRecord_[kRecordSlots];
};

// AddWordFromLookup with the same word as answer. A record whose translation
// is one part closed by '#' (no '&', no prefix marks, at most 86 characters)
// gives a copy of the word built for the same codes before; any other record
// is built as AddWordFromLookup builds it.
char* AddTokenRecordWord(CEngine* engine, const DictEntryRecord& record, int16_t position);

}  // namespace es_en
