// Group position bookkeeping over NounGroupState.
#include "engine/spanish_english/automata/group_positions.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

// The single stored positions (runStart is not one of them).
template <typename F>
void ForEachSinglePosition(NounGroupState& s, F f) {
  for (int16_t* v : {&s.markedPosition, &s.parenPosition, &s.keptPosition, &s.followerPosition,
                     &s.lastOpenPosition, &s.deHeadPosition})
    f(*v);
}

// `top` is the index of the last live item, so -1 means empty and 2 means three items. The cap
// keeps loops inside the table even when a top has run past it.
int LiveCount(int16_t top) { return top < 0 ? 0 : (top >= kGroupRecordMax ? kGroupRecordMax : top + 1); }

// Every stored position, records and entries up to their tops.
template <typename F>
void ForEachStoredPosition(NounGroupState& s, F f) {
  ForEachSinglePosition(s, f);
  for (int g = 0; g < LiveCount(s.groupTop); ++g) {
    f(s.groupRecords[g].start);
    f(s.groupRecords[g].open);
    f(s.groupRecords[g].end);
  }
  for (int k = 0; k < LiveCount(s.positionTop); ++k) f(s.positionStack[k].position);
}

// With x = 4, a stored 4 becomes 0, 6 becomes 5 and 3 stays. A stored 0 stays 0, since x is at
// least 1.
void Lower(int16_t& v, int16_t x) {
  if (v == x) v = 0;
  else if (v > x) --v;
}

// Start 3, open 5, end 7: deleting word 3 gives 3, 4, 6; deleting word 7 gives 3, 5, 6; deleting
// word 5 gives 3, 0, 6, which counts as an emptied record.
void ShiftRecordAfterDelete(GroupRecord& r, int16_t x) {
  const int16_t open = r.open;  // start and end are judged against the open before the shift
  if (r.start == x) r.start = r.start < open ? r.start : 0;
  else if (r.start > x) --r.start;
  if (r.end == x) r.end = r.end > open ? static_cast<int16_t>(r.end - 1) : 0;
  else if (r.end > x) --r.end;
  // Must come last: the two tests above compare against the old open.
  Lower(r.open, x);
}

// Closes up the live items that `empty` names; the freed slots at the top get
// `blank`; the top drops by the number removed.
template <typename T, typename Empty>
void CloseUp(T* items, int16_t& top, const T& blank, Empty empty) {
  // Survivors keep their order. With three live items and the middle one empty, two are kept, slot
  // 2 is blanked and the top becomes 1; if none survive, the top becomes -1.
  int kept = 0;
  const int live = LiveCount(top);
  for (int k = 0; k < live; ++k)
    if (!empty(items[k])) items[kept++] = items[k];
  for (int k = kept; k < live; ++k) items[k] = blank;
  top = static_cast<int16_t>(kept - 1);
}

void ShiftAfterDelete(NounGroupState& s, int16_t x, int compact) {
  ForEachSinglePosition(s, [x](int16_t& v) { Lower(v, x); });
  for (int g = 0; g < LiveCount(s.groupTop); ++g) ShiftRecordAfterDelete(s.groupRecords[g], x);
  for (int k = 0; k < LiveCount(s.positionTop); ++k) {
    PositionEntry& entry = s.positionStack[k];
    if (entry.position == x) entry = PositionEntry{};
    else if (entry.position > x) --entry.position;
  }
  // Without compaction every record keeps its index, so a group number held across the deletion
  // still names the same record.
  if (compact == 0) return;
  // An open of 0 is the only test, so live records that had no open before this deletion are
  // removed too.
  CloseUp(s.groupRecords, s.groupTop, GroupRecord{}, [](const GroupRecord& r) { return r.open == 0; });
  CloseUp(s.positionStack, s.positionTop, PositionEntry{}, [](const PositionEntry& p) { return p.position == 0; });
}

// The bound is the table size, not groupTop, so a g above the top reads whatever that slot holds.
int16_t OpenOf(CEngine* e, int16_t g) {
  if (e == nullptr || g < 0 || g >= kGroupRecordMax) return 0;
  return e->nounGroupState.groupRecords[g].open;
}

void SetMark(CEngine* e, int16_t pos, int index) {
  if (CWord* w = GetWordAt(e, pos)) w->marks[index] = 1;
}

}  // namespace

void ShiftGroupPositions(CEngine* e, int16_t position, char kind, int compact) {
  if (e == nullptr) return;
  NounGroupState& s = e->nounGroupState;
  if (kind == '-') {
    ShiftAfterDelete(s, position, compact);
    return;
  }
  // Strictly greater, because the new word stands after `position`: for an insertion after 3, a
  // stored 3 stays and 4 becomes 5. `compact` plays no part here.
  ForEachStoredPosition(s, [position](int16_t& v) {
    if (v > position) ++v;
  });
}

void DeleteWordKeepGroups(CEngine* e, int16_t position, int compact) {
  // Without a word to delete, nothing may shift, or the stored positions would slip off their
  // words.
  if (e == nullptr || GetWordListWordAt(e, position) == nullptr) return;
  DeleteWordListWordAt(e, position);
  ShiftGroupPositions(e, position, '-', compact);
}

int16_t MoveWordKeepGroups(CEngine* e, int16_t from, int16_t to) {
  if (e == nullptr || MoveWordListWord(e, from, to) == 0) return 0;
  // Taking the word out first moves a later target down by one: 2 moved before 5 lands at 4, while
  // 5 moved before 2 lands at 2.
  const int16_t landed = static_cast<int16_t>(from < to ? to - 1 : to);
  ForEachStoredPosition(e->nounGroupState, [&](int16_t& v) {
    if (v > 0) RemapMovedPosition(e, v, from, landed);
  });
  return 1;
}

int16_t GroupOpensWithNoun(CEngine* e, int16_t g) { return OpenOf(e, g) > 0 && IsNounAt(e, OpenOf(e, g)) ? 1 : 0; }

int16_t GroupOpensWithDe(CEngine* e, int16_t g) {
  return OpenOf(e, g) > 0 && GetPrepositionCode3At(e, OpenOf(e, g)) == 'd' ? 1 : 0;
}

int16_t GroupOpensWithConjunction(CEngine* e, int16_t g) {
  const int16_t open = OpenOf(e, g);
  if (open <= 0) return 0;
  return IsConjunctionAt(e, open) || GetClassLetterAt(e, open) == ',' ? 1 : 0;
}

void MarkGroupSpan(CEngine* e, int16_t start, int16_t head, int16_t end) {
  // Old flags go first, so that no mark of an earlier grouping survives inside the span. A start
  // of 0 clears nothing.
  for (int16_t p = start; p <= end && p > 0; ++p)
    if (CWord* w = GetWordAt(e, p)) w->marks[kGroupStartMark] = w->marks[kGroupHeadMark] = w->marks[kGroupEndMark] = 0;
  SetMark(e, start, kGroupStartMark);
  SetMark(e, head, kGroupHeadMark);
  SetMark(e, end, kGroupEndMark);
}

void MarkSingleWordGroup(CEngine* e, int16_t position) { MarkGroupSpan(e, position, position, position); }

}  // namespace es_en
