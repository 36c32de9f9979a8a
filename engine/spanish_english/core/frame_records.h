// The frame records of a reading with the fields the lexical decoders write.
//
// A reading (CHomonym, engine/spanish_english/core/words.h) owns its frame lists as blocks of
// the framework's storage types: the valency frame (6 ValencySlot), the
// complement slots (16 entries in ValencySlot storage), the prepositional
// frames (8 in ClauseGovernment storage), the noun frames (10 GovernmentFrame)
// and the verb patterns (5 in VerbFrame storage). Null means the list is
// absent. The records below have the exact size of their storage; a list is
// read into records and written back with memcpy (CFrameList), never by
// casting the storage pointer.
//
// ValencySlot and GovernmentFrame keep the framework's layout; the accessors
// below name the fields the decoders write, in the record's byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/reading_pool.h"

namespace es_en {

// --- ValencySlot fields ----------------------------------------------------------

// Preposition class letter of the argument, or '*'; 0 = empty slot.
inline char& ArgumentLetter(ValencySlot& s) { return s.mark; }
// Verb-form mask accepted for the argument (512 infinitive, 1024 gerund).
inline int32_t& FormMask(ValencySlot& s) { return s.values[0]; }
// Second verb-form mask: 512, 1024, or -1 for none.
inline int32_t& ObjectFormMask(ValencySlot& s) { return s.values[1]; }
inline int32_t& ValencyFlagA(ValencySlot& s) { return s.values[2]; }  // argument letters h..n
inline int32_t& ValencyFlagB(ValencySlot& s) { return s.values[3]; }  // argument letters o..u
inline char& ConnectorLetter(ValencySlot& s) { return s.letters[2]; }
inline char& ValencyMark(ValencySlot& s) { return s.letters[3]; }
inline int32_t& SecondFormMask(ValencySlot& s) { return s.moreValues[0]; }
inline int32_t& VerbGroupB(ValencySlot& s) { return s.moreValues[1]; }
inline int32_t& VerbGroupA(ValencySlot& s) { return s.moreValues[2]; }
// 'd' for form letter J: the entry's mark, after the 16-bit frame value.
inline char& FormMark(ValencySlot& s) { return s.moreLetters[2]; }

// --- GovernmentFrame fields kept in its spare bytes --------------------------------

// Noun frames: the digit of the code, as a number.
inline int16_t FrameDigit(const GovernmentFrame& f) {
  int16_t d;
  std::memcpy(&d, f.spare, sizeof d);
  return d;
}
inline void SetFrameDigit(GovernmentFrame& f, int16_t d) { std::memcpy(f.spare, &d, sizeof d); }
// 1 on the verb frame of code position 138.
inline int32_t FrameFixed(const GovernmentFrame& f) {
  int32_t v;
  std::memcpy(&v, f.spare + 2, sizeof v);
  return v;
}
inline void SetFrameFixed(GovernmentFrame& f, int32_t v) { std::memcpy(f.spare + 2, &v, sizeof v); }

// --- Records ---------------------------------------------------------------------

// One complement slot of a verb reading. The kind letter sits on the byte
// where the framework's list scans end (ValencySlot::kind).
struct ComplementSlot {
  int16_t position;  // -1 while unmatched
  int16_t predicatePosition;
  int16_t predicateVariant;
  char kindLetter;  // '*', 'd', 'o', 'x'; 0 = empty slot
  char reserved0;
  int32_t flagK;  // kind letters k..q, t, u
  int32_t flagR;  // r, s
  int32_t flagC;  // c, f, h, j, m, o, q, s, u
  int32_t flagA;  // a, b, d, e, g, i, k, l, n, p, r, t
  int32_t flagB;  // b, e, l
  int32_t selA;   // selector letter 'a'
  int32_t selB;
  int32_t selC;
  char secondLetter;  // '0', 0xAF, 't', 0xE6, 'l'
  uint8_t optionMark;  // 1 when the option position holds '1'
  char roleLetter;     // 'A' on the first copula slot
  char reserved1;
};
static_assert(sizeof(ComplementSlot) == sizeof(ValencySlot));
static_assert(offsetof(ComplementSlot, kindLetter) == offsetof(ValencySlot, kind));

// One prepositional frame of a noun or verb reading.
struct PrepositionalFrame {
  int16_t position;           // -1 while unmatched
  int16_t predicatePosition;  // the governing word once matched
  int16_t predicateVariant;
  int16_t reserved0;
  int32_t flagP;    // kind letters E..P, R
  int32_t primary;  // kind letters A..D, q..z: moved to the front
  char prepLetter;  // 'a', 'c', 'd', 'e', 'o'
  char formLetter;
  int16_t reserved1;
  int32_t flagQ;  // Q..S
  int32_t before;  // 0, 1 or 2
  int32_t flagT;  // T
  int32_t after;  // 0, 1 or 2
  int16_t argumentMask;  // 1, 3, 5, 8, 10, 19 or 128
  int16_t connector;     // a letter code as an unsigned byte (0xE9, 0xA6)
  int32_t reserved2;
  int32_t searchResult;  // set by the government searches in the copies they return
  int32_t firstGroup;
  int32_t secondGroup;
  int32_t nounEntry;
  int32_t reserved3;
};
static_assert(sizeof(PrepositionalFrame) == sizeof(ClauseGovernment));

// One verb pattern of a verb or adjective reading.
struct VerbPattern {
  int16_t position;  // -1 while unmatched
  int16_t predicatePosition;
  int16_t predicateVariant;
  char patternKind;  // 0 none, 1 present, 'I', 'T', 'H'
  char compareMark;  // '0', 1, '<', 0xE9, '>'; non-zero entries move to the front
  uint8_t defaultMark;  // 2 when compareMark is '0'
  char complementSubCode;  // the synthesis sets these (not decoded)
  char markC;         // '0' or '<'
  char prepLetter;    // 'd' or 'c'
  char objectMark;    // '0', 't' or '<'
  char objectLetter;  // '*', 'o', 'c', 'd'
  char connectorLetter;  // '0', 0xE9, 't'
  uint8_t complementFlags;
  int32_t formMask;  // 512 or 1024
  int32_t inUse;     // non-zero once the synthesis chose the pattern
  int32_t flagR;
  uint8_t slotMark;  // 2 or 4 (with flagR or flagS), or a blank
  char withoutObject;  // the pattern applies only to a clause without an object
  char dropClitic;     // the English construction drops the clitic
  char openerMark;     // '@': the complement is a clause opened by "if"
  int32_t flagP;
  int32_t flagS;
  int32_t flagN;
  int16_t adjectiveValue;  // 4
  char passiveMark;        // 'P'
  char reserved4;
};
static_assert(sizeof(VerbPattern) == sizeof(VerbFrame));

// The clause government's names of the verb-pattern fields (present, kind,
// subjectFlag, framePrep and its two letters, complementKind/Case/Form, the
// two tense groups, the byte value, needsClitic, standaloneUse, final byte),
// in the record's byte order. The tense groups are the verb forms the
// governed clause may have: A 1, 2, 4, 8, 128; B 16, 32, 64.
inline bool FramePresent(const VerbPattern& f) { return f.patternKind != 0; }
inline char FrameKind(const VerbPattern& f) { return f.compareMark; }  // '>', '<', 0xE9, '0' ...
inline uint8_t FrameSubjectFlag(const VerbPattern& f) { return f.defaultMark; }
// The preposition letter that must introduce the clause (0: none allowed);
// objectMark and objectLetter are the two letters after it.
inline char FramePrep(const VerbPattern& f) { return f.prepLetter; }
inline char FrameComplementKind(const VerbPattern& f) { return f.objectLetter; }
inline char FrameComplementCase(const VerbPattern& f) { return f.connectorLetter; }
inline int16_t FrameComplementForm(const VerbPattern& f) { return static_cast<int16_t>(f.formMask); }
inline int32_t FrameTenseGroupA(const VerbPattern& f) { return f.flagR; }
inline uint8_t FrameByteValue(const VerbPattern& f) { return f.slotMark; }
inline int32_t FrameNeedsClitic(const VerbPattern& f) { return f.flagP; }
inline int32_t FrameTenseGroupB(const VerbPattern& f) { return f.flagS; }
inline int32_t FrameStandaloneUse(const VerbPattern& f) { return f.flagN; }
inline char FrameFinalByte(const VerbPattern& f) { return f.passiveMark; }

// --- Editing a frame list -----------------------------------------------------------

// A reading's frame list read into records. A list the reading does not have
// yet exists only once Create() ran, and is allocated by Commit(); until then
// (or until Clear()) its records are unset, so nothing reads them.
template <class Record, class Storage, int N>
class CFrameList {
 public:
  // A list created here comes from the pool when one is given (the reading's).
  explicit CFrameList(Storage*& storage, CReadingPool* pool = nullptr) : storage_(storage), pool_(pool) {
    static_assert(sizeof(Record) == sizeof(Storage));
    if (storage_ != nullptr) std::memcpy(static_cast<void*>(records_), storage_, sizeof records_);
  }
  CFrameList(const CFrameList&) = delete;
  CFrameList& operator=(const CFrameList&) = delete;

  bool Exists() const { return storage_ != nullptr || created_; }
  // Makes the list exist, every record cleared, when it does not yet.
  void Create() {
    if (Exists()) return;
    // The padding is zero too: the stored records are read as Storage.
    std::memset(static_cast<void*>(records_), 0, sizeof records_);
    Clear();
    created_ = true;
  }
  // Every record zero with position -1.
  void Clear() {
    for (int i = 0; i < N; ++i) ClearRecord(i);
  }
  void ClearRecord(int i) {
    records_[i] = Record{};
    records_[i].position = -1;
  }
  Record& operator[](int i) { return records_[i]; }

  // Writes the records back, allocating a list created here. A list that
  // cannot be allocated stays absent (false).
  bool Commit() {
    if (storage_ == nullptr) {
      if (!created_) return true;
      storage_ = pool_ != nullptr ? static_cast<Storage*>(pool_->AcquireFrameList(sizeof(Storage) * N))
                                  : new (std::nothrow) Storage[N];
      if (storage_ == nullptr) return false;
    }
    std::memcpy(static_cast<void*>(storage_), records_, sizeof records_);
    return true;
  }

 private:
  Storage*& storage_;
  CReadingPool* pool_;
  Record records_[N];
  bool created_ = false;
};

using CComplementSlots = CFrameList<ComplementSlot, ValencySlot, kValencyListEntries>;
using CPrepositionalFrames = CFrameList<PrepositionalFrame, ClauseGovernment, kClauseGovernmentEntries>;
using CVerbPatterns = CFrameList<VerbPattern, VerbFrame, kVerbFrameEntries>;

// Copies a reading's list into out (n records of the list); false when the
// reading has no such list.
template <class Record, class Storage>
bool ReadFrameRecords(const Storage* storage, Record* out, int n) {
  static_assert(sizeof(Record) == sizeof(Storage));
  if (storage == nullptr) return false;
  std::memcpy(static_cast<void*>(out), storage, sizeof(Record) * n);
  return true;
}

// Moves the entries [from, end) that pass to the front of that range, keeping
// their order: each is swapped with the first entry no moved one has taken.
template <class List, class Pred>
void MovePassingToFront(List& list, int from, int end, Pred pass) {
  int front = from;
  for (int i = from; i < end; ++i)
    if (pass(list[i])) {
      std::swap(list[i], list[front]);
      ++front;
    }
}

}  // namespace es_en
