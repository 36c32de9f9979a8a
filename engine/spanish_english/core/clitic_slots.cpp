// The eight clitic slots of a level: reflexive ('R'), direct-object ('P') and
// indirect-object ('I') pronouns, each tied to a predicate variant.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

constexpr char kReflexive = 'R';
constexpr char kDirectObject = 'P';
constexpr char kIndirectObject = 'I';

// The one guard for engine and level: null here makes a query answer 0, a change return early and
// a search hand out the scratch slot.
CliticSlot* Clitics(CEngine* e, int16_t k) { return (e && IsClauseLevel(k)) ? e->clitics[k] : nullptr; }

// A refused search hands out the engine's scratch slot (a shared one when
// there is no engine at all, which only a caller's fault reaches).
CliticSlot& Refused(CEngine* e) {
  // The slot is reset on every refusal, so nothing a caller wrote through an earlier refused
  // reference is read back later.
  static CliticSlot noEngine;
  CliticSlot& slot = e != nullptr ? e->refusedClitic : noEngine;
  return slot = CliticSlot{-1, -1, -1, 0};
}

bool Matches(const CliticSlot& s, int16_t v) { return v == -1 || s.predicateVariant == v; }

// Some slot passes pred (with its word valid; pred, on the slot's own
// fields, is tested first).
template <class Pred>
int16_t AnyHeld(CEngine* e, int16_t k, Pred pred) {
  CliticSlot* s = Clitics(e, k);
  if (s == nullptr) return 0;
  for (int i = 0; i < kCliticSlots; ++i)
    if (pred(s[i]) && IsValidPosition(e, s[i].word)) return 1;
  return 0;
}


// Relies on the slots being compact: the first slot without a valid word ends the search, since no
// clitic stands behind it. With 'R' in slot 0, 'P' in slot 1 and the rest empty, a search for 'I'
// answers slot 2.
CliticSlot& FindSlot(CEngine* e, int16_t k, char role, int16_t v) {
  CliticSlot* s = Clitics(e, k);
  if (s == nullptr) return Refused(e);
  for (int i = 0; i < kCliticSlots; ++i) {
    const bool held = IsValidPosition(e, s[i].word);
    if (!held || (s[i].role == role && Matches(s[i], v))) return s[i];
  }
  return s[0];
}

// Answers a reference, so a caller can also change the variant in place; when the role is absent
// that is slot 0's variant, whatever role slot 0 has.
int16_t& VariantOf(CEngine* e, int16_t k, char role) {
  CliticSlot* s = Clitics(e, k);
  if (s == nullptr) return Refused(e).predicateVariant;
  for (int i = 0; i < kCliticSlots; ++i)
    if (s[i].role == role && IsValidPosition(e, s[i].word)) return s[i].predicateVariant;
  return s[0].predicateVariant;
}

void Store(CliticSlot& s, int16_t w, int16_t v, char role, int16_t predicate) {
  s.word = w;
  s.predicateVariant = v;
  s.role = role;
  s.predicatePos = predicate;
}

}  // namespace

CliticSlot& FindReflexiveCliticSlot(CEngine* e, int16_t k, int16_t v) { return FindSlot(e, k, kReflexive, v); }
CliticSlot& FindDirectObjectCliticSlot(CEngine* e, int16_t k, int16_t v) {
  return FindSlot(e, k, kDirectObject, v);
}
CliticSlot& FindIndirectObjectCliticSlot(CEngine* e, int16_t k, int16_t v) {
  return FindSlot(e, k, kIndirectObject, v);
}

int16_t& GetReflexiveCliticVariant(CEngine* e, int16_t k) { return VariantOf(e, k, kReflexive); }
int16_t& GetDirectObjectCliticVariant(CEngine* e, int16_t k) { return VariantOf(e, k, kDirectObject); }

void SetCliticSlot(CEngine* e, int16_t k, int16_t w, int16_t v, char role) {
  CliticSlot* s = Clitics(e, k);
  if (s == nullptr) return;
  // Stored or cleared slots take the level's predicate position as it is at this moment.
  const int16_t predicate = e->predicate[k];
  for (int i = 0; i < kCliticSlots; ++i) {
    CliticSlot& slot = s[i];
    const bool ofRole = slot.role == role;
    // Comes before the free-slot test. With w -1 the loop goes on through all eight slots, so
    // duplicates are cleared too. With a word, an occupied match is passed over: if slot 0 holds
    // word 3 as 'R' for variant 0 and slot 1 is empty, setting word 5 with the same role and
    // variant fills slot 1, and both stay.
    if (ofRole && slot.predicateVariant == v) {
      if (w == -1) {
        Store(slot, -1, v, 0, predicate);
        continue;
      }
      if (slot.word == -1) {
        Store(slot, w, v, role, predicate);
        break;
      }
      continue;  // an existing clitic is never overwritten
    }
    // Clearing one variant also clears clitics of the role stored with variant -1, as those belong
    // to any variant.
    if (ofRole && w == -1 && (slot.predicateVariant == -1 || v == -1)) {
      Store(slot, -1, v, 0, predicate);
      continue;
    }
    if (!IsValidPosition(e, slot.word) && w != -1) {
      Store(slot, w, v, role, predicate);
      break;
    }
  }
  CompactLevelSlots(e, k);
}

void SetReflexiveClitic(CEngine* e, int16_t k, int16_t w, int16_t v) { SetCliticSlot(e, k, w, v, kReflexive); }
void SetDirectObjectClitic(CEngine* e, int16_t k, int16_t w, int16_t v) { SetCliticSlot(e, k, w, v, kDirectObject); }
void SetIndirectObjectClitic(CEngine* e, int16_t k, int16_t w, int16_t v) {
  SetCliticSlot(e, k, w, v, kIndirectObject);
}

void InitCliticSlots(CEngine* e, int16_t k, int16_t w, int16_t v, char role) {
  CliticSlot* s = Clitics(e, k);
  if (s == nullptr) return;
  Store(s[0], w, v, role, s[0].predicatePos);
  // Emptied slots get variant 0, not -1. No compaction is needed, as only slot 0 can hold a word.
  for (int i = 1; i < kCliticSlots; ++i) Store(s[i], -1, 0, 0, s[i].predicatePos);
}

void RemoveClitic(CEngine* e, int16_t k, char role, int16_t w, int16_t v) {
  CliticSlot* s = Clitics(e, k);
  if (s == nullptr) return;
  for (int i = 0; i < kCliticSlots; ++i)
    if (s[i].role == role && s[i].word == w && Matches(s[i], v)) {
      s[i].word = -1;
      s[i].role = 0;
    }
  // Compaction waits until the loop is done; moving slots up inside it would carry some past the
  // index unchecked.
  CompactLevelSlots(e, k);
}

int16_t IsCliticOfRole(CEngine* e, int16_t k, char role, int16_t p) {
  CliticSlot* s = Clitics(e, k);
  // An empty slot has word -1 and may keep its role, so without this test -1 would be found as a
  // clitic.
  if (s == nullptr || p == -1) return 0;
  for (int i = 0; i < kCliticSlots; ++i)
    if (s[i].role == role && s[i].word == p) return 1;
  return 0;
}

int16_t HasOtherCliticOfRole(CEngine* e, int16_t k, char role, int16_t p) {
  return AnyHeld(e, k, [role, p](const CliticSlot& s) { return s.role == role && s.word != p; });
}
// The variant must be equal: v -1 finds only clitics stored with -1, whereas HasCliticOfRole takes
// -1 as any variant.
int16_t HasCliticOfRoleForVariant(CEngine* e, int16_t k, char role, int16_t v) {
  return AnyHeld(e, k, [role, v](const CliticSlot& s) { return s.role == role && s.predicateVariant == v; });
}
// A clitic stored with variant -1 counts as a different one for every v from 0 up.
int16_t HasCliticOfRoleNotForVariant(CEngine* e, int16_t k, char role, int16_t v) {
  return AnyHeld(e, k, [role, v](const CliticSlot& s) { return s.role == role && s.predicateVariant != v; });
}

}  // namespace es_en
