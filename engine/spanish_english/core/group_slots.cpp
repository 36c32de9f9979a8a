// The object, subject and complement slots of a level, and the compaction
// that keeps objects, subjects and clitics in front.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// The three objects or subjects of a level; null for a refused level.
GroupSlot* Objects(CEngine* e, int16_t k) { return (e && IsClauseLevel(k)) ? e->objects[k] : nullptr; }
GroupSlot* Subjects(CEngine* e, int16_t k) { return (e && IsClauseLevel(k)) ? e->subjects[k] : nullptr; }

// A variant of -1 is a wildcard that accepts a slot of whatever variant. The ForVariant functions
// below compare predicateVariant directly, so for them -1 is an ordinary value.
bool Matches(const GroupSlot& s, int16_t v) { return v == -1 || s.predicateVariant == v; }

// The slots up to the first one without a valid word ("until empty").
int FilledCount(CEngine* e, const GroupSlot* slots) {
  // Counting stops at the first gap, so a slot filled behind an empty one is not seen: words 5,
  // -1, 7 give 1 when 5 is a valid position. The searches and setters built on this count
  // therefore depend on the slots being compacted.
  int n = 0;
  while (n < kObjectSlots && IsValidPosition(e, slots[n].word)) ++n;
  return n;
}

template <class Pred>
int16_t AnyFilled(CEngine* e, const GroupSlot* slots, Pred pred) {
  if (slots == nullptr) return 0;
  for (int i = 0, n = FilledCount(e, slots); i < n; ++i)
    if (pred(slots[i])) return 1;
  return 0;
}

// The first filled slot matching v, else slot 0.
const GroupSlot* FirstMatching(CEngine* e, const GroupSlot* slots, int16_t v) {
  for (int i = 0, n = FilledCount(e, slots); i < n; ++i)
    if (Matches(slots[i], v)) return &slots[i];
  // A slot comes back even without a match, so the result does not prove that variant v is
  // present. Slot 0 may be empty too, and its codes are then whatever was left in it.
  return &slots[0];
}

template <class Set>
void SetFilled(CEngine* e, GroupSlot* slots, int16_t v, Set set) {
  if (slots == nullptr) return;
  // The count is fixed before the loop, and the setters that use this change codes only, so the
  // run of filled slots stays the same while it is walked.
  for (int i = 0, n = FilledCount(e, slots); i < n; ++i)
    if (Matches(slots[i], v)) set(slots[i]);
}

// Moves filled slots forward over empty ones and keeps their relative order. Words -1, -1, 7
// become -1, 7, -1 and then 7, -1, -1. Only -1 counts as empty here, whereas FilledCount asks
// IsValidPosition.
template <class T>
void Compact(T* slots, int count) {
  for (int i = 1; i < count;) {
    if (slots[i - 1].word == -1 && slots[i].word != -1) {
      slots[i - 1] = slots[i];
      slots[i].word = -1;  // the vacated slot keeps its codes
      // The record just moved may have another empty slot before it, so the scan starts over. It
      // ends because each move brings a filled slot one place nearer the front.
      i = 1;
    } else {
      ++i;
    }
  }
}

// Clears by setting the word to -1 and leaves the codes alone. It looks at all the slots instead
// of stopping at a gap, so a record behind an empty slot is cleared as well.
template <class Pred>
void ClearWhere(CEngine* e, int16_t k, GroupSlot* slots, Pred pred) {
  if (slots == nullptr) return;
  for (int i = 0; i < kObjectSlots; ++i)
    if (pred(slots[i])) slots[i].word = -1;
  // Compaction waits until the loop is done, because moving records during it would shift them
  // under the index. It runs even when nothing matched, and afterwards a slot pointer or index
  // taken earlier may refer to a different record.
  CompactLevelSlots(e, k);
}

char SubCodeOf(const GroupSlot* s) { return s != nullptr ? s->subCode : 0; }
char CodeOf(const GroupSlot* s) { return s != nullptr ? s->govCode : 0; }

// The comparison is exact: v == -1 finds only filled slots whose own variant is -1, while the mark
// and code tests below take -1 as a wildcard.
int16_t HasForVariant(CEngine* e, const GroupSlot* s, int16_t v) {
  return AnyFilled(e, s, [v](const GroupSlot& g) { return g.predicateVariant == v; });
}
int16_t HasWithMark(CEngine* e, const GroupSlot* s, char c, int16_t v) {
  return AnyFilled(e, s, [c, v](const GroupSlot& g) { return Matches(g, v) && g.mark == c; });
}
int16_t HasWithSubCode(CEngine* e, const GroupSlot* s, char c, int16_t v) {
  return AnyFilled(e, s, [c, v](const GroupSlot& g) { return Matches(g, v) && g.subCode == c; });
}
int16_t HasWithCode(CEngine* e, const GroupSlot* s, char c, int16_t v) {
  return AnyFilled(e, s, [c, v](const GroupSlot& g) { return Matches(g, v) && g.govCode == c; });
}
// Null means only that the level was refused; SubCodeOf and CodeOf turn it into 0. On an accepted
// level there is always a slot to read, by the fallback to slot 0.
const GroupSlot* First(CEngine* e, const GroupSlot* s, int16_t v) { return s ? FirstMatching(e, s, v) : nullptr; }

}  // namespace

// Complements are left out, so their order and gaps are not changed by clearing an object or
// subject.
void CompactLevelSlots(CEngine* e, int16_t k) {
  if (e == nullptr || !IsClauseLevel(k)) return;
  Compact(e->objects[k], kObjectSlots);
  Compact(e->subjects[k], kSubjectSlots);
  Compact(e->clitics[k], kCliticSlots);
}

int16_t HasObjectForVariant(CEngine* e, int16_t k, int16_t v) { return HasForVariant(e, Objects(e, k), v); }
int16_t HasSubjectForVariant(CEngine* e, int16_t k, int16_t v) { return HasForVariant(e, Subjects(e, k), v); }
int16_t HasObjectWithMark(CEngine* e, int16_t k, char c, int16_t v) { return HasWithMark(e, Objects(e, k), c, v); }
int16_t HasSubjectWithMark(CEngine* e, int16_t k, char c, int16_t v) { return HasWithMark(e, Subjects(e, k), c, v); }
int16_t HasObjectWithSubCode(CEngine* e, int16_t k, char c, int16_t v) {
  return HasWithSubCode(e, Objects(e, k), c, v);
}
int16_t HasSubjectWithSubCode(CEngine* e, int16_t k, char c, int16_t v) {
  return HasWithSubCode(e, Subjects(e, k), c, v);
}
int16_t HasObjectWithCode(CEngine* e, int16_t k, char c, int16_t v) { return HasWithCode(e, Objects(e, k), c, v); }
int16_t HasSubjectWithCode(CEngine* e, int16_t k, char c, int16_t v) { return HasWithCode(e, Subjects(e, k), c, v); }

// A returned code may come from slot 0 although no slot has variant v. Where that difference
// matters, ask HasObjectForVariant first; the same holds for the three getters after this one.
char GetObjectSubCode(CEngine* e, int16_t k, int16_t v) { return SubCodeOf(First(e, Objects(e, k), v)); }
char GetSubjectSubCode(CEngine* e, int16_t k, int16_t v) { return SubCodeOf(First(e, Subjects(e, k), v)); }
char GetObjectCode(CEngine* e, int16_t k, int16_t v) { return CodeOf(First(e, Objects(e, k), v)); }
char GetSubjectCode(CEngine* e, int16_t k, int16_t v) { return CodeOf(First(e, Subjects(e, k), v)); }

// On a refused level dst keeps its old contents, and without a match it receives slot 0. dst is
// returned in all cases, so the return value does not tell these outcomes apart.
GroupSlot* CopyObjectSlot(CEngine* e, GroupSlot* dst, int16_t k, int16_t v) {
  const GroupSlot* found = First(e, Objects(e, k), v);
  if (dst != nullptr && found != nullptr) *dst = *found;
  return dst;
}

void SetObjectSubCode(CEngine* e, int16_t k, char c, int16_t v) {
  SetFilled(e, Objects(e, k), v, [c](GroupSlot& g) { g.subCode = c; });
}
void SetSubjectSubCode(CEngine* e, int16_t k, char c, int16_t v) {
  SetFilled(e, Subjects(e, k), v, [c](GroupSlot& g) { g.subCode = c; });
}
void SetObjectCode(CEngine* e, int16_t k, char c, int16_t v) {
  SetFilled(e, Objects(e, k), v, [c](GroupSlot& g) { g.govCode = c; });
}
void SetSubjectCode(CEngine* e, int16_t k, char c, int16_t v) {
  SetFilled(e, Subjects(e, k), v, [c](GroupSlot& g) { g.govCode = c; });
}
// The character code, 0..255, whatever the signedness of char.
void SetObjectFlags(CEngine* e, int16_t k, char c, int16_t v) {
  SetFilled(e, Objects(e, k), v, [c](GroupSlot& g) { g.govValue = static_cast<uint8_t>(c); });
}
void SetSubjectFlags(CEngine* e, int16_t k, char c, int16_t v) {
  SetFilled(e, Subjects(e, k), v, [c](GroupSlot& g) { g.govValue = static_cast<uint8_t>(c); });
}
void SetObjectWordForVariant(CEngine* e, int16_t k, int16_t w, int16_t v) {
  GroupSlot* s = Objects(e, k);
  if (s == nullptr) return;
  // The count is taken before a word is replaced, so matching slots are rewritten even if w is not
  // a valid position. The slots are not compacted here.
  for (int i = 0, n = FilledCount(e, s); i < n; ++i)
    if (s[i].predicateVariant == v) s[i].word = w;
}


int16_t IsObjectWordForVariant(CEngine* e, int16_t k, int16_t p, int16_t v) {
  const GroupSlot* s = Objects(e, k);
  if (s == nullptr) return 0;
  // Unlike the searches above, this one does not stop at an empty slot and does not check that p
  // is valid; both the word and the variant must be equal.
  for (int i = 0; i < kObjectSlots; ++i)
    if (s[i].word == p && s[i].predicateVariant == v) return 1;
  return 0;
}

void ClearObject(CEngine* e, int16_t k, int16_t v) {
  ClearWhere(e, k, Objects(e, k), [v](const GroupSlot& g) { return Matches(g, v); });
}
void ClearSubject(CEngine* e, int16_t k, int16_t v) {
  ClearWhere(e, k, Subjects(e, k), [v](const GroupSlot& g) { return Matches(g, v); });
}
void ClearObjectWord(CEngine* e, int16_t k, int16_t p, int16_t v) {
  ClearWhere(e, k, Objects(e, k), [p, v](const GroupSlot& g) { return g.word == p && Matches(g, v); });
}
void ClearSubjectWord(CEngine* e, int16_t k, int16_t p, int16_t v) {
  ClearWhere(e, k, Subjects(e, k), [p, v](const GroupSlot& g) { return g.word == p && Matches(g, v); });
}

// --- Complements ------------------------------------------------------------------------

namespace {
constexpr int kSearchedComplements = 3;  // slot 3 belongs to the transfer rules
}  // namespace

int16_t IsComplementWord(CEngine* e, int16_t k, int16_t p) {
  if (e == nullptr || !IsClauseLevel(k) || p == -1) return 0;
  // The first -1 ends the search, so a complement stored behind a gap is not found. Rejecting p ==
  // -1 beforehand keeps an empty slot from counting as a match.
  for (int i = 0; i < kSearchedComplements && e->complements[k][i].word != -1; ++i)
    if (e->complements[k][i].word == p) return 1;
  return 0;
}

int16_t HasComplementWithCode(CEngine* e, int16_t k, char c) {
  if (e == nullptr || !IsClauseLevel(k)) return 0;
  const GroupSlot* s = e->complements[k];
  for (int i = 0; i < kSearchedComplements && IsValidPosition(e, s[i].word); ++i)
    if (s[i].govCode == c) return 1;
  return 0;
}

// Returns a live reference, so writing through it changes the level. The caller must compare
// govCode itself, since slot 0 is the answer when no searched complement has code c.
GroupSlot& FindComplementWithCode(CEngine* e, int16_t k, char c) {
  if (e == nullptr || !IsClauseLevel(k)) {
    static GroupSlot noEngine;  // only a caller's fault gets here without an engine
    GroupSlot& slot = e != nullptr ? e->refusedComplement : noEngine;
    // The stand-by slot is reset on each refused call, so a value written through an earlier
    // reference does not show up in the next answer; its word is -1.
    return slot = GroupSlot{-1, -1, -1, 0, 0, 0, 0, 0, 0, 0};
  }
  GroupSlot* s = e->complements[k];
  for (int i = 0; i < kSearchedComplements && IsValidPosition(e, s[i].word); ++i)
    if (s[i].govCode == c) return s[i];
  return s[0];
}

}  // namespace es_en
