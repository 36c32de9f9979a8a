// The clause frame store: the blackboard that the clause, transfer and
// synthesis rules share. Its fields are the clause area of CEngine
// (engine/spanish_english/core/engine.h, record types in engine/spanish_english/core/clause_area.h); this
// header gives the operations that reset and open a level, three queries, and
// the role-slot accessors of subjects, objects, complements and clitics.
//
// Conventions:
// - k is a level 0..4; a level outside that range is refused: queries answer
//   0 (or -1), changes do nothing, and the slot references point at a scratch
//   slot of the calling thread that no level holds.
// - p, w are sentence positions (-1 none), v a predicate variant (-1 any). A
//   slot *matches v* when v is -1 or its predicateVariant is v.
// - Look-ups that find nothing answer slot 0 (or 0, or -1); callers test the
//   answered slot's word.
// - The objects, subjects and clitics of a level stay compact: every change
//   that empties a slot ends by moving the later slots up (the vacated slot
//   keeps its codes, only its word says it is empty). Complements and
//   valency slots are not compacted.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_area.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

class CEngine;

// --- Levels ------------------------------------------------------------------------

// Clears level k's slot records (word and predicatePos -1) and trackedPosition.
// sub -2 keeps a valid predicate; sub 0..subClauseLast loads that entry's verb
// and subject; any other value clears the predicate. A kept or loaded
// predicate whose first verb reading has 'S' at code 20 loses it (code 16 and
// 20 become '0'). Clause bounds, levelFlags and the table stay.
void ResetClauseFrame(CEngine* engine, int16_t k, int16_t sub);
// Opens level k at start from the current entry; sets the enclosing level's
// predicate where the entry's verb belongs to it. clauseEnd[k] is the caller's.
void OpenClauseFrame(CEngine* engine, int16_t k, int16_t start);
// 1 when p lies in level k. Level 0 excludes a valid level-1 span; during the
// lexical stage and for levels 2..4 any valid position is in. Inline: the
// rules ask it at every position they scan.
inline int16_t IsWordInClause(CEngine* e, int16_t p, int16_t k) {
  if (e == nullptr || !IsClauseLevel(k)) return 0;
  if (e->wordList != nullptr || (k != 0 && k != 1)) return IsValidPosition(e, p) ? 1 : 0;
  if (p < e->clauseStart[k] || p > e->clauseEnd[k]) return 0;
  if (k == 0) {
    const int16_t s1 = e->clauseStart[1];
    const int16_t e1 = e->clauseEnd[1];
    if (s1 <= p && p <= e1 && IsValidPosition(e, s1) && IsValidPosition(e, e1)) return 0;
  }
  return 1;
}
// The first alternative after j of position i that has a verb reading; -1.
int16_t FindNextVerbAlternative(CEngine* engine, int16_t i, int16_t j);
// Non-zero when a verb alternative of a agrees with b's first alternative in
// person, number and gender (both are then narrowed to the agreeing rows).
int16_t CheckVerbAgreement(CEngine* engine, int16_t a, int16_t b);

// --- Clitics (eight slots per level) -------------------------------------------------

// A slot of the role matching v holds a valid word. Inline, as the rules ask
// it at nearly every step.
inline int16_t HasCliticOfRole(CEngine* e, int16_t k, char role, int16_t v) {
  if (e == nullptr || !IsClauseLevel(k)) return 0;
  const CliticSlot* s = e->clitics[k];
  for (int i = 0; i < kCliticSlots; ++i)
    if (s[i].role == role && (v == -1 || s[i].predicateVariant == v) && IsValidPosition(e, s[i].word)) return 1;
  return 0;
}
inline int16_t HasReflexiveClitic(CEngine* e, int16_t k, int16_t v) { return HasCliticOfRole(e, k, 'R', v); }
inline int16_t HasDirectObjectClitic(CEngine* e, int16_t k, int16_t v) { return HasCliticOfRole(e, k, 'P', v); }
inline int16_t HasIndirectObjectClitic(CEngine* e, int16_t k, int16_t v) { return HasCliticOfRole(e, k, 'I', v); }
// The first slot with the role, a valid word and matching v, or holding no
// valid word; slot 0 when every slot holds another clitic.
CliticSlot& FindReflexiveCliticSlot(CEngine* engine, int16_t k, int16_t v);
CliticSlot& FindDirectObjectCliticSlot(CEngine* engine, int16_t k, int16_t v);
CliticSlot& FindIndirectObjectCliticSlot(CEngine* engine, int16_t k, int16_t v);
// The predicateVariant of the first 'R' / 'P' slot with a valid word; slot 0's.
int16_t& GetReflexiveCliticVariant(CEngine* engine, int16_t k);
int16_t& GetDirectObjectCliticVariant(CEngine* engine, int16_t k);
// w valid: stores w with the role and v in the first free slot (an existing
// clitic is never overwritten; with eight taken nothing is stored). w -1:
// clears the role for v (v -1: every variant). Ends with a compaction.
void SetCliticSlot(CEngine* engine, int16_t k, int16_t w, int16_t v, char role);
void SetReflexiveClitic(CEngine* engine, int16_t k, int16_t w, int16_t v);
void SetDirectObjectClitic(CEngine* engine, int16_t k, int16_t w, int16_t v);
void SetIndirectObjectClitic(CEngine* engine, int16_t k, int16_t w, int16_t v);
// Slot 0 := (w, v, role), its predicatePos kept; slots 1..7 emptied.
void InitCliticSlots(CEngine* engine, int16_t k, int16_t w, int16_t v, char role);
// Empties every slot of the role holding w that matches v; then compaction.
void RemoveClitic(CEngine* engine, int16_t k, char role, int16_t w, int16_t v);
int16_t IsCliticOfRole(CEngine* engine, int16_t k, char role, int16_t p);
int16_t HasOtherCliticOfRole(CEngine* engine, int16_t k, char role, int16_t p);
int16_t HasCliticOfRoleForVariant(CEngine* engine, int16_t k, char role, int16_t v);
int16_t HasCliticOfRoleNotForVariant(CEngine* engine, int16_t k, char role, int16_t v);

// --- Objects and subjects (three slots each) ------------------------------------------
// "Until empty": a scan stops at the first slot whose word is not valid.

// Until empty: 1 when a slot's variant is exactly v.
int16_t HasObjectForVariant(CEngine* engine, int16_t k, int16_t v);
int16_t HasSubjectForVariant(CEngine* engine, int16_t k, int16_t v);
// Until empty: 1 when a slot matching v has mark / subCode / govCode c.
int16_t HasObjectWithMark(CEngine* engine, int16_t k, char c, int16_t v);
int16_t HasSubjectWithMark(CEngine* engine, int16_t k, char c, int16_t v);
int16_t HasObjectWithSubCode(CEngine* engine, int16_t k, char c, int16_t v);
int16_t HasSubjectWithSubCode(CEngine* engine, int16_t k, char c, int16_t v);
int16_t HasObjectWithCode(CEngine* engine, int16_t k, char c, int16_t v);
int16_t HasSubjectWithCode(CEngine* engine, int16_t k, char c, int16_t v);
// Until empty: subCode / govCode of the first slot matching v; slot 0's.
char GetObjectSubCode(CEngine* engine, int16_t k, int16_t v);
char GetSubjectSubCode(CEngine* engine, int16_t k, int16_t v);
char GetObjectCode(CEngine* engine, int16_t k, int16_t v);
char GetSubjectCode(CEngine* engine, int16_t k, int16_t v);
// Until empty: copies the first object slot matching v (slot 0) into dst.
GroupSlot* CopyObjectSlot(CEngine* engine, GroupSlot* dst, int16_t k, int16_t v);
// Until empty: subCode / govCode / govValue (the character code) := c in
// every slot matching v.
void SetObjectSubCode(CEngine* engine, int16_t k, char c, int16_t v);
void SetSubjectSubCode(CEngine* engine, int16_t k, char c, int16_t v);
void SetObjectCode(CEngine* engine, int16_t k, char c, int16_t v);
void SetSubjectCode(CEngine* engine, int16_t k, char c, int16_t v);
void SetObjectFlags(CEngine* engine, int16_t k, char c, int16_t v);
void SetSubjectFlags(CEngine* engine, int16_t k, char c, int16_t v);
// Until empty: word := w in every object slot whose variant is exactly v.
void SetObjectWordForVariant(CEngine* engine, int16_t k, int16_t w, int16_t v);
// The four queries below are inline: the rules ask them at nearly every step.
namespace slot_queries {
inline int16_t HasWord(CEngine* e, const GroupSlot* s, int16_t v) {
  if (v < 0) return IsValidPosition(e, s[0].word) ? 1 : 0;
  for (int i = 0; i < kObjectSlots; ++i)
    if (s[i].predicateVariant == v && IsValidPosition(e, s[i].word)) return 1;
  return 0;
}
inline int16_t WordOf(const GroupSlot* s, int16_t v) {
  if (v != -1)
    for (int i = 0; i < kObjectSlots; ++i)
      if (s[i].predicateVariant == v) return s[i].word;
  return s[0].word;
}
}  // namespace slot_queries
// v < 0: slot 0 holds a valid word; else some slot has variant v and a valid word.
inline int16_t HasObject(CEngine* e, int16_t k, int16_t v) {
  return e != nullptr && IsClauseLevel(k) ? slot_queries::HasWord(e, e->objects[k], v) : 0;
}
inline int16_t HasSubject(CEngine* e, int16_t k, int16_t v) {
  return e != nullptr && IsClauseLevel(k) ? slot_queries::HasWord(e, e->subjects[k], v) : 0;
}
// v -1: slot 0's word; else the word of the first slot of variant v, slot 0's.
inline int16_t GetObjectWord(CEngine* e, int16_t k, int16_t v) {
  return e != nullptr && IsClauseLevel(k) ? slot_queries::WordOf(e->objects[k], v) : int16_t{-1};
}
inline int16_t GetSubjectWord(CEngine* e, int16_t k, int16_t v) {
  return e != nullptr && IsClauseLevel(k) ? slot_queries::WordOf(e->subjects[k], v) : int16_t{-1};
}
// Up to a slot with word -1: 1 when a slot matching v holds p.
inline int16_t IsObjectWord(CEngine* e, int16_t k, int16_t p, int16_t v) {
  if (e == nullptr || !IsClauseLevel(k) || p == -1) return 0;
  const GroupSlot* s = e->objects[k];
  for (int i = 0; i < kObjectSlots && s[i].word != -1; ++i)
    if (s[i].word == p && (v == -1 || s[i].predicateVariant == v)) return 1;
  return 0;
}
// Up to a slot with word -1: the first slot of variant v decides whether it
// holds p; with v -1 any slot holding p answers 1.
inline int16_t IsSubjectWord(CEngine* e, int16_t k, int16_t p, int16_t v) {
  if (e == nullptr || !IsClauseLevel(k) || p == -1) return 0;
  const GroupSlot* s = e->subjects[k];
  for (int i = 0; i < kSubjectSlots && s[i].word != -1; ++i) {
    if (s[i].predicateVariant == v) return s[i].word == p ? 1 : 0;
    if (v == -1 && s[i].word == p) return 1;
  }
  return 0;
}
// 1 when one of the three object slots holds p with variant exactly v.
int16_t IsObjectWordForVariant(CEngine* engine, int16_t k, int16_t p, int16_t v);
// Empties the slots matching v (holding p); then compaction.
void ClearObject(CEngine* engine, int16_t k, int16_t v);
void ClearSubject(CEngine* engine, int16_t k, int16_t v);
void ClearObjectWord(CEngine* engine, int16_t k, int16_t p, int16_t v);
void ClearSubjectWord(CEngine* engine, int16_t k, int16_t p, int16_t v);

// --- Complements (slots 0..2 searched; slot 3 is kept but not searched) --------------

int16_t IsComplementWord(CEngine* engine, int16_t k, int16_t p);
int16_t HasComplementWithCode(CEngine* engine, int16_t k, char c);
// The first of slots 0..2 with a valid word and govCode c; slot 0 when none.
GroupSlot& FindComplementWithCode(CEngine* engine, int16_t k, char c);

// --- Compaction ----------------------------------------------------------------------

// Moves the non-empty objects, subjects and clitics of level k to the front.
void CompactLevelSlots(CEngine* engine, int16_t k);

}  // namespace es_en
