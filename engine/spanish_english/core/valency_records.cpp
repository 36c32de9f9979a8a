// List-end rules of the valency, government, verb-frame and clause-government
// lists of a reading.
#include "engine/spanish_english/core/valency_records.h"

#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

constexpr int32_t kInfinitiveForm = 512;

// Counts the leading entries of a list (stop) or all entries that pass (no stop).
template <class Record, class Storage, class Pred>
int16_t CountEntries(const Storage* storage, int n, bool stop, Pred pass) {
  if (storage == nullptr) return 0;
  int16_t count = 0;
  for (int i = 0; i < n; ++i) {
    Record r;
    // Each record is read into a local copy, so pass tests a typed record whatever the storage
    // type is.
    ReadFrameRecords(storage + i, &r, 1);
    if (pass(r)) ++count;
    else if (stop) break;
  }
  return count;
}

template <class Record, class Storage>
bool ReadEntry(const Storage* storage, int n, int16_t i, Record* out) {
  // A missing list, a null out or an index outside 0 to n - 1 gives false and leaves out
  // unchanged.
  if (storage == nullptr || out == nullptr || i < 0 || i >= n) return false;
  return ReadFrameRecords(storage + i, out, 1);
}

}  // namespace

bool IsEmptyValencySlot(const ValencySlot& slot) {
  // The field accessors take a non-const reference, so the test works on a copy.
  ValencySlot s = slot;
  // ArgumentForm is 0 in an empty slot while the two other forms hold 512 and the codes hold the
  // character '0', so a slot filled with zero bytes does not pass.
  return s.argumentPos == -1 && ValencyKind(s) == 0 && PredicateClass(s) == 0 && EnglishCode(s) == '0' &&
         ArgumentCode(s) == '0' && EnglishForm(s) == kInfinitiveForm && SecondForm(s) == kInfinitiveForm &&
         ArgumentForm(s) == 0 && SubjectFlag(s) == 0 && ObjectFlag(s) == 0 && PlainUse(s) == 0 &&
         ReflexiveUse(s) == 0;
}

ValencySlot* EnsureReadingValencyFrame(CEngine* engine, CWord* word, CHomonym* homonym) {
  if (homonym == nullptr) return nullptr;
  // The frame is made on first use. The field is read again below because the reset works on the
  // reading itself, and it is still null if no frame could be made.
  if (homonym->valencyFrame == nullptr) HomonymResetValencyFrame(engine, word, homonym);
  return homonym->valencyFrame;
}

int16_t ValencyFrameLength(const CHomonym* homonym) {
  if (homonym == nullptr) return 0;
  // The lambda takes its slot by value because ValencyKind needs a non-const one.
  return CountEntries<ValencySlot>(homonym->valencyFrame, kValencyFrameEntries, true,
                                   [](ValencySlot s) { return ValencyKind(s) != 0; });
}

bool ReadGovernmentEntry(const CHomonym* homonym, int16_t i, GovernmentEntry* out) {
  return homonym != nullptr && ReadEntry(homonym->valencyList, kValencyListEntries, i, out);
}

int16_t GovernmentListLength(const CHomonym* homonym) {
  if (homonym == nullptr) return 0;
  return CountEntries<GovernmentEntry>(homonym->valencyList, kValencyListEntries, true,
                                       [](const GovernmentEntry& g) { return g.kindLetter != 0; });
}

int16_t GovernmentEntriesInUse(const CHomonym* homonym) {
  if (homonym == nullptr) return 0;
  // Passing false for stop is the difference from GovernmentListLength: the kinds 'a', 0, 'b'
  // followed by zeros count 2 here and 1 there.
  return CountEntries<GovernmentEntry>(homonym->valencyList, kValencyListEntries, false,
                                       [](const GovernmentEntry& g) { return g.kindLetter != 0; });
}

bool ReadVerbFrame(const CHomonym* homonym, int16_t i, VerbFrameEntry* out) {
  return homonym != nullptr && ReadEntry(homonym->verbFrames, kVerbFrameEntries, i, out);
}

int16_t VerbFrameCount(const CHomonym* homonym) {
  if (homonym == nullptr) return 0;
  return CountEntries<VerbFrameEntry>(homonym->verbFrames, kVerbFrameEntries, true,
                                      [](const VerbFrameEntry& f) { return IsPresentFrame(f); });
}

bool ReadClauseGovernment(const CHomonym* homonym, int16_t i, ClauseGovernmentEntry* out) {
  return homonym != nullptr && ReadEntry(homonym->clauseGovernments, kClauseGovernmentEntries, i, out);
}

namespace {
// One loop serves the three counts below: stop chooses between ending at the first entry that
// fails and skipping it, and byLetter chooses the field that is tested.
int16_t CountClauseGovernments(const CHomonym* homonym, bool stop, bool byLetter) {
  if (homonym == nullptr) return 0;
  return CountEntries<ClauseGovernmentEntry>(
      homonym->clauseGovernments, kClauseGovernmentEntries, stop, [byLetter](const ClauseGovernmentEntry& g) {
        return byLetter ? PrepositionLetter(g) != 0 : PresentField(g) != 0;
      });
}
}  // namespace

// With the present fields 1, 0, 1 and zeros after them this gives 2, and
// ClauseGovernmentsBeforeAbsent gives 1.
int16_t ClauseGovernmentsPresent(const CHomonym* homonym) { return CountClauseGovernments(homonym, false, false); }
int16_t ClauseGovernmentsBeforeAbsent(const CHomonym* homonym) {
  return CountClauseGovernments(homonym, true, false);
}
// Goes by the letter alone, so an entry with a letter counts even when its present field is 0.
int16_t PrepositionalFramesBeforeNoLetter(const CHomonym* homonym) {
  return CountClauseGovernments(homonym, true, true);
}

}  // namespace es_en
