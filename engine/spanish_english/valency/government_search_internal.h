// Internal helpers of the government, governor, subject-candidate and
// coordination tests: level access that accepts k = -1, and letter tests.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_area.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace government_search {

using namespace valency_positions;

// Guards the engine's level, slot and word queries for the searches. Level accessors index the
// per-level arrays only after the range test here, and otherwise answer -1 or false. Alternative
// helpers branch on the stage: outside the sentence stage there is no slot, so the first, last and
// third alternatives all become the word at the position. The class and animacy tests compare code
// letters.
inline bool LevelOk(int k) { return k >= 0 && k < CLAUSE_LEVELS; }
// k -1 is no clause context: every valid position counts as inside.
inline bool InLevel(CEngine* e, int p, int k) {
  // Validity comes first, so even without a clause context an invalid position is outside.
  if (!Valid(e, p)) return false;
  return k < 0 || IsWordInClause(e, I16(p), I16(k)) != 0;
}
inline int LevelStart(CEngine* e, int k) { return LevelOk(k) ? e->clauseStart[k] : -1; }
inline int LevelPredicate(CEngine* e, int k) { return LevelOk(k) ? e->predicate[k] : -1; }
inline int CandidateWord(CEngine* e, int k) { return LevelOk(k) ? e->candidateGroup[k].word : -1; }
inline bool LevelHasSubject(CEngine* e, int k) { return LevelOk(k) && HasSubject(e, I16(k), -1) != 0; }

inline bool Sentence(CEngine* e) { return !WordListStage(e); }
// Null in the word-list stage or at an invalid position; callers test it before reading slot
// fields.
inline CWordSlot* SlotAt(CEngine* e, int p) { return Sentence(e) && Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr; }
inline CWord* AltAt(CEngine* e, int p, int alt) { return Sentence(e) ? GetWordAtAlt(e, I16(p), I16(alt)) : nullptr; }
inline CWord* FirstAlt(CEngine* e, int p) { return Sentence(e) ? AltAt(e, p, 0) : WordAt(e, p); }
inline CWord* LastAlt(CEngine* e, int p) {
  // A slot with 3 alternatives yields index 2; an empty slot falls back to the current word.
  CWordSlot* s = SlotAt(e, p);
  return s != nullptr && s->Count() > 0 ? AltAt(e, p, s->Count() - 1) : WordAt(e, p);
}
inline CWord* ThirdAlt(CEngine* e, int p) {
  CWordSlot* s = SlotAt(e, p);
  // The index is the one stored in the slot's field, not a fixed 2 or 3.
  return s != nullptr ? AltAt(e, p, s->third) : WordAt(e, p);
}

inline bool Is(CEngine* e, int p, char cls) { return IsClassAt(e, p, cls); }
inline bool IsNounOrPronoun(CEngine* e, int p) { return Is(e, p, 'n') || Is(e, p, 'm'); }
inline bool IsParticipleWordOf(CEngine* e, CWord* w) { return w != nullptr && WordIsParticiple(e, w) != 0; }
inline bool ParticipleAt(CEngine* e, int p) { return IsParticipleWordOf(e, WordAt(e, p)); }
inline bool SingleClass(CEngine* e, int p) { return Valid(e, p) && HasSingleClassAt(e, I16(p)) != 0; }
inline bool Delimiter(CEngine* e, int p) { return Valid(e, p) && IsClauseDelimiterAt(e, I16(p)) != 0; }
inline bool SeparatorHere(CEngine* e, int p) { return Valid(e, p) && IsSeparatorAt(e, I16(p)) != 0; }

// Animate: noun class a, p, n, x, y or pronoun animacy a (x too where asked).
inline bool AnimateWord(CEngine* e, CWord* w, bool pronounX) {
  return HasIn(e, w, 'n', kPosSemanticClass, kAnimateClasses) || HasIn(e, w, 'm', kPosAnimacy, pronounX ? "ax" : "a");
}
// Not the complement of AnimateWord: a word may fit neither test, and an 'x' pronoun fits both
// when pronounX is set, so the order of asking matters.
inline bool InanimateWord(CEngine* e, CWord* w) {
  return HasIn(e, w, 'n', kPosSemanticClass, kInanimateClasses) || HasIn(e, w, 'm', kPosAnimacy, "ix");
}

}  // namespace government_search

}  // namespace es_en
