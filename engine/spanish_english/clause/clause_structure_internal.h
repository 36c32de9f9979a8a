// Internal to the clause structure pass, the sub-clause analysis and the
// attachment rules: position tests over the current words, the valency-slot
// fields by the meaning these rules give them, and the services of the
// synthesis folder they call (declared here: the clause folder does not
// include the synthesis headers).
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

class CEngine;
class CWord;

namespace clause_structure {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }

inline bool Valid(CEngine* e, int p) { return p >= 0 && p < 32767 && IsValidPosition(e, I16(p)) != 0; }
inline CWord* Cur(CEngine* e, int p) { return p >= 0 && p < 32767 ? GetWordAt(e, I16(p)) : nullptr; }  // GetWordAt tests the rest
inline CWord* First(CEngine* e, int p) { return Valid(e, p) ? GetWordAtAlt(e, I16(p), 0) : nullptr; }
inline int AltCount(CEngine* e, int p) {
  CWordSlot* s = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  return s != nullptr ? s->Count() : 0;
}
// The verb of entry i; -1 outside the table.
inline int16_t Verb(CEngine* e, int i) {
  return i >= 0 && i <= e->subClauseLast && i < SUB_CLAUSE_MAX ? e->subClauses[i].verb : I16(-1);
}
inline bool Is(CEngine* e, int p, char cls) {
  CWord* w = Cur(e, p);
  return w != nullptr && WordHasClassReading(e, w, cls) != 0;
}
inline bool WordIs(CEngine* e, CWord* w, char cls) { return w != nullptr && WordHasClassReading(e, w, cls) != 0; }
// Letter k of the current word's first reading of class cls; 0 when none.
inline char Code(CEngine* e, int p, char cls, int k) {
  return Valid(e, p) ? static_cast<char>(GetCodeOfClassAt(e, I16(p), cls, I16(k))) : '\0';
}
inline bool HasCode(CEngine* e, int p, char cls, int k, char ch) {
  CWord* w = Cur(e, p);
  return w != nullptr && WordHasCode(e, w, cls, I16(k), ch) != 0;
}
inline bool WordCodeIn(CEngine* e, CWord* w, char cls, int k, const char* set) {
  return w != nullptr && WordHasCodeIn(e, w, cls, I16(k), set) != 0;
}
inline char Role(CEngine* e, int p) { return Valid(e, p) ? GetRoleAt(e, I16(p)) : '\0'; }
inline void SetRole(CEngine* e, int p, char role) {
  if (CWordSlot* s = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr) s->role = role;
}
inline char ClassLetter(CEngine* e, int p) { return Valid(e, p) ? GetClassLetterAt(e, I16(p)) : '\0'; }
inline bool IsComma(CEngine* e, int p) { return ClassLetter(e, p) == ','; }
inline bool IsDash(CEngine* e, int p) { return ClassLetter(e, p) == '-'; }
inline bool IsInfinitive(CEngine* e, CWord* w) { return w != nullptr && WordIsInfinitive(e, w) != 0; }
inline bool IsGerund(CEngine* e, CWord* w) { return w != nullptr && WordIsGerund(e, w) != 0; }
// Letter k of every reading of the word, whatever its class (a mark).
inline void SetLetter(CWord* w, int k, char ch) {
  if (w == nullptr) return;
  for (int j = 0; j < w->homonyms.Count(); ++j) w->homonyms.GetAt(j)->grammarCode[k] = ch;
}
inline char Letter(CWord* w, int k) {
  CHomonym* h = w != nullptr ? FirstHomonym(w) : nullptr;
  return h != nullptr ? h->grammarCode[k] : '\0';
}
inline char LetterAt(CEngine* e, int p, int k) { return Letter(Cur(e, p), k); }
inline CWord* LastAlt(CEngine* e, int p) {
  const int n = AltCount(e, p);
  return n > 0 ? GetWordAtAlt(e, I16(p), I16(n - 1)) : nullptr;
}

// The valency-slot fields in the order of the record.
inline int16_t& SlotWord(ValencySlot& s) { return s.argumentPos; }
inline char& MatchClass(ValencySlot& s) { return s.kind; }
inline char& PrepLetter(ValencySlot& s) { return s.mark; }
inline int32_t& DependentForm(ValencySlot& s) { return s.values[1]; }
inline int32_t& SubjectControl(ValencySlot& s) { return s.values[2]; }
inline int32_t& ObjectControl(ValencySlot& s) { return s.values[3]; }
inline char& GovernKind(ValencySlot& s) { return s.letters[0]; }
inline char& GovernKindCopy(ValencySlot& s) { return s.letters[1]; }
// Tested with bit 1 of levelFlags / with a reflexive clitic.
inline int32_t& SlotReflexiveUse(ValencySlot& s) { return s.moreValues[1]; }
inline int32_t& SlotNeedsReflexive(ValencySlot& s) { return s.moreValues[2]; }
inline int16_t KindCode(const ValencySlot& s) {
  int16_t v;
  std::memcpy(&v, s.moreLetters, sizeof v);
  return v;
}
inline char& MatchMark(ValencySlot& s) { return s.moreLetters[2]; }

// Bit 1 of a level's flags: the predicate's reflexive use.
inline bool ReflexiveBit(CEngine* e, int k) { return (e->levelFlags[k] & 1) != 0; }

}  // namespace clause_structure

namespace clause_structure {

// How the attachment rules end an entry.
enum class Outcome { Defer, StepBack, Resume, Attach, EndSweep };

// The state of one run of the clause structure pass.
struct CStructureRun {
  CEngine* e = nullptr;
  int16_t start = -1;      // sentenceClauseStart past the 0xE9 mark and an inverted mark
  char state = 0;          // 0, 'S', 'A', 'I', 'C'
  int16_t insertStart = -1;
  bool deferred = false;
  bool resumedOnce = false;
  bool resume = false;
  bool conjunctionSeen = false;
  bool comma = false;
  int16_t opener = -1;     // o of the rules
  int16_t s = -1;          // the start the rules moved left
  int16_t continuation = -1;
  ValencySlot frame[kLevelValencySlots] = {};

  int16_t& Cur() const { return e->subClauseCur; }
};

// The first pass: the embedded finite clauses the nested-level rules open,
// synthesised in trial mode, with run.state kept from one entry to the next.
// When states is given, states[i] (i < count) gets the state letter handed to
// entry i's relative-form restriction ('0' none yet), or '-' when the entry
// opened no embedded clause.
void RunFirstPass(CStructureRun& run, char* states, int count);
// The attachment rules for entry Cur() with levels 0 and 1 set up.
Outcome ApplyAttachmentRules(CStructureRun& run);
// Rule 3: the entry goes straight on to the opener rules (no governed verb
// group and no frame is tested), with run.s the start of level 1.
bool SkipsFrameRules(const CStructureRun& run);
// Before the bare infinitive of level 1: a copy of level 0's object made the
// English subject pronoun of its person, number and gender; it becomes level
// 1's subject candidate.
void InsertSubjectPronoun(CEngine* engine);
// Entry k leaves the table; the indexes after it move down.
void RemoveTableEntry(CEngine* engine, int k);
// The subject of level 0 becomes its object of kind 'A' (flag 4, else 2).
void MoveSubjectToObject(CEngine* engine);
// The English personal pronoun for the person, number and gender of the
// pronoun's readings: its text and, through code, its paradigm.
const char* ChooseSubjectPronoun(CEngine* engine, CWord* pronoun, int16_t* code);
// A relative clause continued at c (a member after a conjunction): when c
// agrees with the relative word that opens level 1, it gets a copy of that
// word; c is marked 403 'H' (continuation).
void CopyRelativeToContinuation(CEngine* engine, int16_t c);
// Level 1 starting at its verb right after a conjunction that follows a
// clause folded as 'S' or 'A': the two coordinated clauses become one position.
void JoinCoordinatedEmbeddedClauses(CEngine* engine);
// An infinitive attached to the word its frame names (frame slot 0's
// governor g, before the fold start f): an adverb at f right after g, or
// after g and a preposition, goes in front of g, and f comes to g.
void MoveAdverbBeforeGovernor(CStructureRun& run, int16_t& f);
// A copy of the word at p before it as a subordinator "that" (codes 2 'b', 3 'e').
int16_t InsertThatBefore(CEngine* engine, int16_t p);

}  // namespace clause_structure

}  // namespace es_en
