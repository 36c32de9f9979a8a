// Joining a range of positions into one and splitting one into two.
#include <iterator>
#include <new>
#include <vector>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/edit_fixups.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

int AlternativesIn(CEngine* e, int from, int to) {
  int n = 0;
  for (int p = from; p < to; ++p) n += SentenceSlot(e, I16(p))->Count();
  return n;
}

// A reversed range is first put in order by moving start before end.
bool OrderRange(CEngine* e, int16_t& start, int16_t& end, int16_t& last) {
  if (end < start && last == start) {
    if (!MovePosition(e, start, end)) return false;
    start = end;
    last = end;
    end = I16(end + 1);
  }
  if (end < start && last == end) {
    if (!MovePosition(e, start, end)) return false;
    start = end;
    last = I16(end + 1);
    end = I16(end + 1);
  }
  return start >= 0 && start <= last && last <= end && end < e->sentence->Count();
}

// One carry of a join: the n alternatives of position from went into position
// to at landing, while the sentence had count positions; from is deleted next.
struct CarryStep {
  int16_t from, to, landing, n, count;
};

// Takes every alternative of position from into position to, in their order:
// in front of to's own or after them. The target has room for all (the caller
// reserved it), so no word is refused. The records and links are the
// caller's (FollowCarry, FollowJoinedLinks).
CarryStep CarryAlternatives(CEngine* e, int16_t from, int16_t to, bool front) {
  CWordSlot* source = SentenceSlot(e, from);
  CWordSlot* target = SentenceSlot(e, to);
  const int16_t n = source->Count();
  const CarryStep step{from, to, front ? int16_t(0) : target->Count(), n, I16(e->sentence->Count())};
  for (int i = 0; i < n; ++i) {
    const int k = front ? n - 1 - i : 0;
    CWord* word = source->GetAt(k);
    source->DetachAt(k);
    target->InsertAt(front ? 0 : target->Count(), word);
  }
  return step;
}

// A slot record after one carry, its word valid or not: one that named a
// carried word follows it, one of to's alternatives from the landing place on
// moves up, and one past from's last alternative moves down by the number
// carried (what carrying the words one by one with the fix-ups of an insert,
// a re-pointing and a leaving gives).
void FollowCarry(SlotRecordRef r, bool valid, const CarryStep& s) {
  if (!valid) return;
  if (r.predicatePos == s.to && r.predicateVariant >= s.landing) {
    r.predicateVariant = I16(r.predicateVariant + s.n);
  } else if (r.predicatePos == s.from && r.predicateVariant >= 0) {
    if (r.predicateVariant < s.n) {
      r.predicatePos = s.to;
      r.predicateVariant = I16(s.landing + r.predicateVariant);
    } else {
      r.predicateVariant = I16(r.predicateVariant - s.n);
    }
  }
}

// The positions start..end as they stood before the join and where their
// alternatives went: offset[i] is the joined index of the first alternative
// of position start + i (offset[count] all of them).
struct JoinedRange {
  int16_t start;
  int16_t last;
  int16_t end;
  std::vector<int16_t> offset;
};

// The words' links after the join, in one walk: what the carries' re-pointing
// and the deletes of the emptied positions give one by one. A link to a
// carried alternative names it in the joined position; a link to an emptied
// position (no alternative, or one past its last) is cleared to -1 with its
// alternative moved down by the number carried; the kept position's links
// past its alternatives move up by the others' count; positions after the
// range move down by the number deleted.
void FollowJoinedLinks(CEngine* e, const JoinedRange& j) {
  const int16_t total = j.offset.back();
  ForEachSentenceWord(e, [&](CWord* w) {
    const int16_t p = w->linkPos;
    if (p < j.start) return;
    if (p > j.end) {
      w->linkPos = I16(p - (j.end - j.start));
      return;
    }
    const int16_t first = j.offset[p - j.start];
    const int16_t n = I16(j.offset[p - j.start + 1] - first);
    const int16_t a = w->linkAlt;
    w->linkPos = p == j.last || (a >= 0 && a < n) ? j.start : -1;
    if (a >= 0 && a < n)
      w->linkAlt = I16(first + a);
    else if (a >= 0)
      w->linkAlt = I16(p == j.last ? a + total - n : a - n);
  });
}

// True when the compaction after each delete of the join has nothing to do:
// the objects, subjects and clitics of every level stand compacted and none
// names a position the join deletes. The slot records can then follow all
// carries and deletes in one walk.
bool CompactionStaysIdle(CEngine* e, const JoinedRange& j) {
  auto idle = [&](const auto& slots) {
    for (size_t i = 0; i < std::size(slots); ++i) {
      const int16_t w = slots[i].word;
      if (i > 0 && slots[i - 1].word == -1 && w != -1) return false;
      if (w >= j.start && w <= j.end && w != j.last) return false;
    }
    return true;
  };
  for (int k = 0; k < CLAUSE_LEVELS; ++k)
    if (!idle(e->objects[k]) || !idle(e->subjects[k]) || !idle(e->clitics[k])) return false;
  return true;
}

// The slot records after all carries, each followed by the delete of its
// emptied position, in one walk (the compaction stays idle). Every carry and
// delete touches only positions from the range's start on: a record wholly
// before it stays, one wholly after it moves down by the number deleted.
void FollowCarries(CEngine* e, const JoinedRange& j, const std::vector<CarryStep>& steps) {
  const int16_t deleted = I16(steps.size());
  ForEachSlotRecord(e, [&](SlotRecordRef r) {
    if (r.word < j.start && r.predicatePos < j.start) return;
    if (r.word > j.end && r.predicatePos > j.end) {
      r.word = I16(r.word - deleted);
      r.predicatePos = I16(r.predicatePos - deleted);
      return;
    }
    for (const CarryStep& s : steps) {
      FollowCarry(r, r.word >= 0 && r.word < s.count, s);
      ShiftPosition(e, r.word, s.from, '-');
      ShiftPosition(e, r.predicatePos, s.from, '-');
    }
  });
}

// Deletes the emptied position of a carry. With inOneWalk the slot records
// are left to FollowCarries, else they follow the carry and the delete now.
void DropEmptiedPosition(CEngine* e, const CarryStep& s, bool inOneWalk, std::vector<CarryStep>* steps) {
  if (inOneWalk) {
    steps->push_back(s);
  } else {
    ForEachSlotRecord(e, [&](SlotRecordRef r) { FollowCarry(r, IsValidPosition(e, r.word) != 0, s); });
  }
  e->sentence->RemoveAt(s.from);
  if (inOneWalk)
    ShiftStoredPositionsButRecords(e, s.from, '-');
  else
    ShiftStoredPositionsButLinks(e, s.from, '-');
}

}  // namespace

CWordSlot* JoinPositionRange(CEngine* e, int16_t start, int16_t end, int16_t last) {
  if (e == nullptr || e->sentence == nullptr || !OrderRange(e, start, end, last)) return nullptr;
  // Room for every alternative first, so no carried word can be refused.
  if (!SentenceSlot(e, last)->Reserve(AlternativesIn(e, start, end + 1) + 2)) return nullptr;
  const int16_t current = I16(SentenceSlot(e, last)->current + AlternativesIn(e, start, last));
  const int16_t firstHead = SentenceSlot(e, start)->second;
  const int16_t lastHead = I16(SentenceSlot(e, end)->third + AlternativesIn(e, start, end));
  JoinedRange range{start, last, end, {0}};
  for (int p = start; p <= end; ++p) range.offset.push_back(I16(range.offset.back() + SentenceSlot(e, I16(p))->Count()));
  const bool inOneWalk = e->wordList == nullptr && CompactionStaysIdle(e, range);
  std::vector<CarryStep> steps;
  if (inOneWalk) steps.reserve(size_t(end - start));
  while (start < last) {
    const int16_t b = I16(last - 1);
    DropEmptiedPosition(e, CarryAlternatives(e, b, last, true), inOneWalk, &steps);
    last = b;
    end = I16(end - 1);
  }
  while (last < end) {
    const int16_t c = I16(last + 1);
    DropEmptiedPosition(e, CarryAlternatives(e, c, last, false), inOneWalk, &steps);
    end = I16(end - 1);
  }
  if (inOneWalk) FollowCarries(e, range, steps);
  FollowJoinedLinks(e, range);
  CWordSlot* joined = SentenceSlot(e, last);
  joined->current = current;
  joined->second = firstHead;
  joined->third = lastHead;
  return joined;
}

namespace {

// A split-off verb group heads at its first alternative that is neither an
// auxiliary (code 130 '1' '2' '3') nor marked 'A' at code 18.
void SetSplitHead(CEngine* e, int16_t p) {
  CWordSlot* slot = SentenceSlot(e, p);
  if (slot->second != slot->third || slot->Count() < 2 || !IsVerbAt(e, p)) return;
  for (int m = 0; m < slot->third; ++m) {
    CWord* w = slot->GetAt(m);
    if (WordIsVerb(e, w) && !WordVerbCode18IsA(e, w) && !WordHasCodeIn(e, w, 'v', kPosVerbFamily, "123")) {
      slot->second = I16(m);
      return;
    }
  }
}

}  // namespace

void DuplicatePositionAfter(CEngine* e, int16_t i, int16_t j) {
  CWordSlot* slot = e != nullptr ? SentenceSlot(e, i) : nullptr;
  // Either part left without alternatives would be a position with no word.
  if (slot == nullptr || j <= 0 || j >= slot->Count()) return;
  CWordSlot* copy = new (std::nothrow) CWordSlot(*slot);
  if (copy == nullptr) return;
  if (copy->Count() != slot->Count()) {
    delete copy;
    return;
  }
  if (!e->sentence->InsertAt(i + 1, copy)) return;
  ShiftStoredPositions(e, i, '+');
  const int16_t next = I16(i + 1);
  ForEachSlotRecord(e, [&](SlotRecordRef r) {
    if (IsValidPosition(e, r.word) && r.predicatePos == i && r.predicateVariant >= j) r.predicatePos = next;
  });
  ForEachSentenceWord(e, [&](CWord* w) {
    if (w->linkPos == i && w->linkAlt >= j) w->linkPos = next;
  });
  while (SentenceSlot(e, i)->Count() > j) DeleteAlternative(e, i, j);
  for (int n = 0; n < j; ++n) DeleteAlternative(e, next, 0);
  SetSplitHead(e, next);
}

}  // namespace es_en
