// The noun-group walk's bookkeeping: masks, the two stacks and the record
// patterns that the conditions and the completion ask about.
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/noun_group_internal.h"
#include "engine/spanish_english/core/flex_table.h"

namespace es_en {

namespace noun_group {

// Pairs the letters of kinds with consecutive records beginning at from: 'n' asks for a noun, 'd'
// for de, and whatever other letter is used asks for a conjunction. With from 3 and "nd", record 3
// must open with a noun and record 4 with de. A record that is not live fails the pattern, while
// an empty pattern holds without looking at a record.
bool RecordsOpenAs(CEngine* e, int from, const char* kinds) {
  for (int i = 0; kinds[i] != '\0'; ++i) {
    const int g = from + i;
    if (!LiveRecord(e, g)) return false;
    const Pos gg = P(g);
    const bool holds = kinds[i] == 'n'   ? GroupOpensWithNoun(e, gg) != 0
                       : kinds[i] == 'd' ? GroupOpensWithDe(e, gg) != 0
                                         : GroupOpensWithConjunction(e, gg) != 0;
    if (!holds) return false;
  }
  return true;
}

// Sets the low three gender bits and the low two number bits, the open state that NarrowMasks then
// cuts down.
void ResetMasks(CEngine* e) {
  State(e).genderMask = 7;
  State(e).numberMask = 3;
}

bool NarrowMasks(CEngine* e, int p) {
  if (!Valid(e, p)) return false;
  NounGroupState& s = State(e);
  return NarrowGenderNumber(e, &s.genderMask, &s.numberMask, P(p), 0) != 0;
}

bool PushPosition(CEngine* e, int p) {
  NounGroupState& s = State(e);
  if (s.positionTop + 1 >= kGroupRecordMax) return false;  // a full stack refuses the push
  ++s.positionTop;
  s.positionStack[s.positionTop] = {P(p), -1};
  return true;
}

// Popping an empty stack does nothing, so the top never falls below -1.
void PopPosition(CEngine* e) {
  NounGroupState& s = State(e);
  if (s.positionTop < 0) return;
  s.positionStack[s.positionTop] = {0, -1};
  --s.positionTop;
}

bool PushRecord(CEngine* e, int start, int open, int end) {
  NounGroupState& s = State(e);
  if (s.groupTop + 1 >= kGroupRecordMax) return false;
  ++s.groupTop;
  s.groupRecords[s.groupTop] = {P(start), P(open), P(end)};
  return true;
}

// Answers 0 for an empty stack, which cannot be mistaken for a word because positions start at 1.
Pos TopEntry(CEngine* e) {
  const NounGroupState& s = State(e);
  return s.positionTop >= 0 ? s.positionStack[s.positionTop].position : 0;
}

void DeleteWord(CEngine* e, int p) { DeleteWordKeepGroups(e, P(p), 1); }

int16_t AdjectiveParadigmStart() { return g_flexHeader[16]; }

}  // namespace noun_group

using namespace noun_group;

void NarrowGroupMasksStep(CEngine* e, int16_t& p) {
  if (e == nullptr) return;
  // The result is ignored, so p advances even when the position is invalid.
  NarrowMasks(e, p);
  ++p;
}

void ClearPositionStack(CEngine* e) {
  if (e == nullptr) return;
  NounGroupState& s = State(e);
  // The top must be saved before the loop wipes it; an empty stack leaves the earlier keptPosition
  // as it was.
  if (s.positionTop >= 0) s.keptPosition = s.positionStack[s.positionTop].position;
  for (PositionEntry& entry : s.positionStack) entry = {0, -1};
  s.positionTop = -1;
}

}  // namespace es_en
