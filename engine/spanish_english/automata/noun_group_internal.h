// Shorthand over the word primitives and NounGroupState for the noun-group
// conditions, actions and completion (noun_group_*.cpp). Positions are 1-based
// word-list positions; a letter of a missing reading reads as 0.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_positions.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace noun_group {

using Pos = int16_t;

inline Pos P(int p) { return static_cast<Pos>(p); }
inline NounGroupState& State(CEngine* e) { return e->nounGroupState; }
inline bool Valid(CEngine* e, int p) { return IsValidPosition(e, P(p)) != 0; }
// Letter k of the first reading / of the first reading of class cls.
inline int16_t First(CEngine* e, int p, int k) { return Valid(e, p) ? GetCodeAt(e, P(p), static_cast<int16_t>(k)) : 0; }
inline int16_t Letter(CEngine* e, int p, char cls, int k) {
  return Valid(e, p) ? GetCodeOfClassAt(e, P(p), cls, static_cast<int16_t>(k)) : 0;
}
// Some reading of class cls has letter k equal to ch / in set.
inline bool Has(CEngine* e, int p, char cls, int k, char ch) {
  return Valid(e, p) && WordHasCode(e, GetWordAt(e, P(p)), cls, static_cast<int16_t>(k), ch) != 0;
}
inline bool HasIn(CEngine* e, int p, char cls, int k, const char* set) {
  return Valid(e, p) && WordHasCodeIn(e, GetWordAt(e, P(p)), cls, static_cast<int16_t>(k), set) != 0;
}
inline char ClassAt(CEngine* e, int p) { return Valid(e, p) ? GetClassLetterAt(e, P(p)) : '\0'; }
inline bool IsClass(CEngine* e, int p, char cls) {
  if (!Valid(e, p)) return false;
  switch (cls) {
    case 't': return IsArticleAt(e, P(p)) != 0;
    case 's': return IsPronAdjectiveAt(e, P(p)) != 0;
    case 'a': return IsAdjectiveAt(e, P(p)) != 0;
    case 'n': return IsNounAt(e, P(p)) != 0;
    case 'h': return IsNumeralAt(e, P(p)) != 0;
    case 'm': return IsPronounAt(e, P(p)) != 0;
    case 'd': return IsAdverbAt(e, P(p)) != 0;
    case 'p': return IsPrepositionAt(e, P(p)) != 0;
    case 'c': return IsConjunctionAt(e, P(p)) != 0;
    case 'j': return IsSubordinatorAt(e, P(p)) != 0;
    case 'e': return IsParticipleAt(e, P(p)) != 0;
    case 'v': return IsVerbAt(e, P(p)) != 0;
    default: return false;
  }
}
inline bool Agrees(CEngine* e, int i, char ci, int j, char cj, int mode = 0) {
  return Valid(e, i) && Valid(e, j) && AgreesAt(e, i, ci, j, cj, mode) != 0;
}
inline bool CanBePlural(CEngine* e, int p, char cls) { return Valid(e, p) && CanBePluralAt(e, p, cls) != 0; }
inline bool CanBeSingular(CEngine* e, int p, char cls) { return Valid(e, p) && CanBeSingularAt(e, p, cls) != 0; }
inline bool IsSeparator(CEngine* e, int p) { return Valid(e, p) && IsSeparatorAt(e, P(p)) != 0; }
inline bool IsSepOrConj(CEngine* e, int p) { return ClassAt(e, p) == ',' || ClassAt(e, p) == 'c'; }
inline bool ShortCodeHas(CHomonym* h, const char* chars) { return h != nullptr && h->CodeHasAnyOf(chars) != 0; }
inline bool AnyShortCodeHas(CEngine* e, int p, const char* chars) {
  return Valid(e, p) && FindHomonymWithShortCodeCharAt(e, P(p), chars) > 0;
}

// Group records: open, start, end of record g (0 outside the live ones).
inline bool LiveRecord(CEngine* e, int g) { return g >= 0 && g <= State(e).groupTop && g < kGroupRecordMax; }
inline Pos Open(CEngine* e, int g) { return LiveRecord(e, g) ? State(e).groupRecords[g].open : 0; }
inline Pos StartOf(CEngine* e, int g) { return LiveRecord(e, g) ? State(e).groupRecords[g].start : 0; }
inline Pos EndOf(CEngine* e, int g) { return LiveRecord(e, g) ? State(e).groupRecords[g].end : 0; }
// Whether records from, from+1, ... open as kinds says: 'n' noun, 'd' de,
// 'c' conjunction or comma.
bool RecordsOpenAs(CEngine* e, int from, const char* kinds);

// The running masks of the current group.
void ResetMasks(CEngine* e);
bool NarrowMasks(CEngine* e, int p);
// Stack pushes refuse a full stack (200 entries) and answer false then.
bool PushPosition(CEngine* e, int p);
void PopPosition(CEngine* e);
bool PushRecord(CEngine* e, int start, int open, int end);
// The top stack entry's position, 0 when the stack is empty.
Pos TopEntry(CEngine* e);
// Deletes the word with compaction of the stacks (a "delete" of the rules).
void DeleteWord(CEngine* e, int p);
// The adjective-paradigm start of the translation codes.
int16_t AdjectiveParadigmStart();

}  // namespace noun_group

// --- Conditions and actions behind the code tables (group_noun_codes.cpp) -----------
namespace noun_group {
int TestFirstLetter(CEngine* e, Pos p, int16_t code, uint8_t arg);       // 2..50
int TestAdverbLetter(CEngine* e, Pos p, int16_t code, uint8_t arg);      // 51..60
int TestParticipleLetter(CEngine* e, Pos p, int16_t code, uint8_t arg);  // 61..70
int TestDeterminerLetter(CEngine* e, Pos p, int16_t code, uint8_t arg);  // 71..
int TestByArgument(CEngine* e, Pos p, int16_t code, uint8_t arg);        // 1
// The procedures of code 1 '&', '?' and '#'.
bool AgreesWithOpenGroup(CEngine* e, int p);
bool ComparativeFollows(CEngine* e, int p);
bool GovernsWhatFollows(CEngine* e, int p);
}  // namespace noun_group

namespace noun_group {
// Sets letter k of every reading of class cls at p.
void SetLetterOfClass(CEngine* e, int p, char cls, int k, char ch);
// Procedure 60: steps back over a trailing separator, adverbs and numerals.
void StepBackOverTrailingSeparator(CEngine* e, int16_t& p);
}  // namespace noun_group

}  // namespace es_en
