// Words for the records of one plain translation part that the tokenizer
// writes for nearly every token: built once per engine and token class, then
// copied with the texts of the record at hand. Words of whole look-up records
// the same way, a few hundred kept by record and class in sets of four.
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
  // The slot of the word built for the record with the engine's token class
  // and build state, *fits telling whether one was kept; without one, the
  // slot of its set used longest ago, emptied by the caller's next build.
  // A set's slots are kept in the order of their last use. Null when out of
  // memory.
  CLookupRecordWord* ForRecord(const CEngine* engine, const DictEntryRecord& record, bool* fits);

 private:
  static constexpr int kRecordWays = 4;  // slots of one set
  static constexpr int kRecordSlots = 256;
  std::unique_ptr<CPlainRecordWord> byClass_[256];
  std::unique_ptr<CLookupRecordWord> byRecord_[kRecordSlots];
};

// AddWordFromLookup with the same word as answer. A record whose translation
// is one part closed by '#' (no '&', no prefix marks, at most 86 characters)
// gives a copy of the word built for the same codes before; any other record
// is built as AddWordFromLookup builds it.
char* AddTokenRecordWord(CEngine* engine, const DictEntryRecord& record, int16_t position);
// AddWordFromLookup for a word wanted only with a reading of one of the
// classes: a kept word of the record (the same record met before with the
// same token class) that has readings and none of them is not copied nor
// placed. False when refused; *refusedId is then that word's id.
bool AddClassWordFromLookup(CEngine* engine, const DictEntryRecord& record, int16_t position, const char* classes,
                            int32_t* refusedId);

// AddTokenRecordWord for a caller whose records differ only in their texts
// (headword and translation): their codes are compared only while the kept
// word of the token class comes from another caller's record.
char* AddTextOnlyRecordWord(CEngine* engine, const DictEntryRecord& record, int16_t position);

}  // namespace es_en
