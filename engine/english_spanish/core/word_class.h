// Word-class predicates and translation-variant choices over the word records
// of the sentence, and the group save stack that keeps the fixed front part of
// a group's translation while its agreement changes.
//
// Word indexes are 1-based and valid from 1 to the word count; predicates
// answer 0 for any other index. The group tables are the clause's element
// list (the group stack while that list is empty): E(k) is the head word of
// element k - 1, so E(1) is the word before the clause; an entry that names
// no word makes the operations work on the engine's scratch record. The
// translation marker 0x02 0x02 separates a fixed front part from the
// agreeing rest.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
struct WordRecord;

inline constexpr int kGroupSaveLevels = 5;
inline constexpr int kGroupSaveVariants = 5;
inline constexpr int kGroupSaveTextSize = 128;
inline constexpr char kFrontMarker[] = "\x02\x02";

struct GroupSaveVariant {
  int16_t paradigm = 0;
  int16_t form = 0;
  char text[kGroupSaveTextSize] = {};
};

// One level of the group save stack.
struct GroupSaveLevel {
  int16_t offset = 0;  // of the marked word from its group's start; 0 none
  int16_t count = 0;   // saved variants
  GroupSaveVariant variants[kGroupSaveVariants];
  int16_t flags = 0;   // bit 0: the saved text carried the mark 0xB8
};

// ---- Predicates ---------------------------------------------------------------
int16_t IsCodePairAt(CEngine* engine, int16_t i, const char* pattern);
int16_t HasNounReading(CEngine* engine, int16_t i);
int16_t HasAdjectiveReading(CEngine* engine, int16_t i);
int16_t HasVerbReading(CEngine* engine, int16_t i);
int16_t HasAdverbReading(CEngine* engine, int16_t i, int16_t strict);
int16_t IsFiniteVerbAt(CEngine* engine, int16_t i);
// Every translation entry is a group of its own whose text (the marker
// removed) is text (a final '#' ignored).
int16_t AllTranslationsAre(CEngine* engine, int16_t i, const char* text);
int16_t AllTranslationsAreIn(CEngine* engine, const WordRecord* record, const char* text);
// All translations "@", or all empty (or the marker alone) with a first
// paradigm of 32000.
int16_t HasNoTranslation(CEngine* engine, int16_t i);
int16_t HasNoTranslationIn(CEngine* engine, const WordRecord* record);
// Word i's English word, in any case, is lower (given in lower case).
bool IsSourceWord(const CEngine* engine, int16_t i, const char* lower);
// One of word i's 32 form codes lies in [lo, hi]; the first index through
// index when given.
int16_t FindFormInRange(CEngine* engine, int16_t i, int16_t lo, int16_t hi, int16_t* index);
int16_t IsOutsideUpperNounParadigms(CEngine* engine, int16_t paradigm);
int16_t IsMarkedAdjectiveAt(CEngine* engine, int16_t i);
// The clause's current analysis level has the kind letter 'v', and the code
// is a verb code ('v') without '*' at 1256.
int16_t IsVerbClauseWord(CEngine* engine, const char* code);

// ---- Choices ----------------------------------------------------------------------
// Flags: 2 forwards (else backwards), 4 skip comma-adverb-comma, 8 skip words
// coded "09", 16 (forwards) skip a preposition with its noun. Answers the
// index reached (the caller checks it), 0 for a bad start or distance.
int16_t FindNeighbourSkippingAdverbs(CEngine* engine, int16_t i, int16_t distance, int16_t flags);

// ---- Groups ---------------------------------------------------------------------
// Every word from the first word of element g to E(g + 1) has no translation.
int16_t IsGroupUntranslated(CEngine* engine, int16_t g);
// Word E(g + 1) (or E(g + 2) after an adverb) is a preposition with '=' at
// position 5: it becomes "debido a" ("gracias a") and word E(g) an adverb;
// 1 when done.
int16_t TranslateCausalPreposition(CEngine* engine, int16_t g);
// The first word of E(g) + 1 .. E(g + 1) holding the front marker loses it.
int16_t RemoveGroupMarkers(CEngine* engine, int16_t g);
// Saves and cuts off the fixed front part of group g's marked word; past
// five levels only the depth grows.
void SaveGroupState(CEngine* engine, int16_t g);
// Puts the saved front part back (the marker first with write); force takes
// the group's first word. Answers the depth.
int16_t RestoreGroupState(CEngine* engine, int16_t g, int16_t write, int16_t force);

// ---- Clause elements ------------------------------------------------------------
// The element count, element k's head word and its first word, read from the
// clause element list, or from the group stack while that list is empty. A
// noun or adjective element starts after the previous head.
int16_t GetElementCount(CEngine* engine);
int16_t GetElementWord(CEngine* engine, int16_t k);
int16_t GetElementStart(CEngine* engine, int16_t g);

// Word record of group-table entry value v: the record, or the engine's
// scratch record (reset) when v names no word.
WordRecord* GroupWord(CEngine* engine, int16_t v);

}  // namespace en_es
