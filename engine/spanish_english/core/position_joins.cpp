// Joining a range of positions into one and splitting one into two.
#include <new>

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

// Takes every alternative of position from into position to, in their order:
// in front of to's own or after them. The target has room for all (the caller
// reserved it), so no word is refused. The links and records that named a
// carried word follow it, those of to's alternatives from the landing place
// on move up, and those past from's last alternative move down by the number
// carried, all in one walk: what carrying the words one by one (the last first
// to the front, the first first to the end) with the fix-ups of an insert, a
// re-pointing and a leaving gives.
void CarryAlternatives(CEngine* e, int16_t from, int16_t to, bool front) {
  CWordSlot* source = SentenceSlot(e, from);
  CWordSlot* target = SentenceSlot(e, to);
  const int16_t n = source->Count();
  const int16_t landing = front ? 0 : target->Count();
  for (int i = 0; i < n; ++i) {
    const int k = front ? n - 1 - i : 0;
    CWord* word = source->GetAt(k);
    source->DetachAt(k);
    target->InsertAt(front ? 0 : target->Count(), word);
  }
  auto follow = [&](int16_t& pos, int16_t& alt) {
    if (pos == to && alt >= landing) {
      alt = I16(alt + n);
    } else if (pos == from && alt >= 0) {
      if (alt < n) {
        pos = to;
        alt = I16(landing + alt);
      } else {
        alt = I16(alt - n);
      }
    }
  };
  ForEachSentenceWord(e, [&](CWord* w) { follow(w->linkPos, w->linkAlt); });
  ForEachSlotRecord(e, [&](SlotRecordRef r) {
    if (IsValidPosition(e, r.word)) follow(r.predicatePos, r.predicateVariant);
  });
}

// Deletes the emptied position p and shifts what lies after it.
void DropEmptiedPosition(CEngine* e, int16_t p) {
  e->sentence->RemoveAt(p);
  ShiftStoredPositions(e, p, '-');
}

}  // namespace

CWordSlot* JoinPositionRange(CEngine* e, int16_t start, int16_t end, int16_t last) {
  if (e == nullptr || e->sentence == nullptr || !OrderRange(e, start, end, last)) return nullptr;
  // Room for every alternative first, so no carried word can be refused.
  if (!SentenceSlot(e, last)->Reserve(AlternativesIn(e, start, end + 1) + 2)) return nullptr;
  const int16_t current = I16(SentenceSlot(e, last)->current + AlternativesIn(e, start, last));
  const int16_t firstHead = SentenceSlot(e, start)->second;
  const int16_t lastHead = I16(SentenceSlot(e, end)->third + AlternativesIn(e, start, end));
  while (start < last) {
    const int16_t b = I16(last - 1);
    CarryAlternatives(e, b, last, true);
    DropEmptiedPosition(e, b);
    last = b;
    end = I16(end - 1);
  }
  while (last < end) {
    const int16_t c = I16(last + 1);
    CarryAlternatives(e, c, last, false);
    DropEmptiedPosition(e, c);
    end = I16(end - 1);
  }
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
