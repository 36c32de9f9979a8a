// Word records an engine lends to a step for scratch work, kept from call to
// call so that the step neither allocates nor clears them each time. One loan
// at a time: a nested request gets records of its own.
#pragma once

#include <cstdlib>

namespace en_es {

struct WordRecord;

class CRecordScratch {
 public:
  CRecordScratch() = default;
  ~CRecordScratch() { std::free(kept_); }
  CRecordScratch(const CRecordScratch&) = delete;
  CRecordScratch& operator=(const CRecordScratch&) = delete;

 private:
  friend class CLentRecords;
  WordRecord* kept_ = nullptr;
  int capacity_ = 0;
  bool lent_ = false;
};

// At least `count` records for the loan's life: zeroed when newly made, else
// as the last loan left them. Null when there is no memory.
class CLentRecords {
 public:
  CLentRecords(CRecordScratch& scratch, int count, size_t recordSize);
  ~CLentRecords();
  CLentRecords(const CLentRecords&) = delete;
  CLentRecords& operator=(const CLentRecords&) = delete;
  WordRecord* get() const { return records_; }

 private:
  CRecordScratch& scratch_;
  WordRecord* records_ = nullptr;
  bool own_ = false;  // a nested loan's records, freed with it
};

inline CLentRecords::CLentRecords(CRecordScratch& scratch, int count, size_t recordSize) : scratch_(scratch) {
  if (count < 1) count = 1;
  if (scratch.lent_) {
    own_ = true;
    records_ = static_cast<WordRecord*>(std::calloc(size_t(count), recordSize));
    return;
  }
  if (scratch.capacity_ < count) {
    std::free(scratch.kept_);
    scratch.kept_ = static_cast<WordRecord*>(std::calloc(size_t(count), recordSize));
    scratch.capacity_ = scratch.kept_ != nullptr ? count : 0;
  }
  records_ = scratch.kept_;
  scratch.lent_ = records_ != nullptr;
}

inline CLentRecords::~CLentRecords() {
  if (own_) {
    std::free(records_);
  } else if (records_ != nullptr) {
    scratch_.lent_ = false;
  }
}

}  // namespace en_es
