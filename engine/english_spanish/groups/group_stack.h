// The group stack of the clause in hand, the clause openings, the saved
// sentence words and the verb nominalisation of the sentence pre-pass. The
// state lives in CEngine::groups (core/group_state.h).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// ---- Group stack -------------------------------------------------------------------
// Pushes the group start..head and installs code (1536 letters) in the head
// word, keeping the marks that earlier stages wrote there. A full stack
// (250 groups) ignores the push and leaves the head word as it was.
void PushGroup(CEngine* engine, const char* code, int16_t start, int16_t head);
// Records a clause opening: its first group is the next one pushed. The
// pointers are the engine's clauseCount, pendingMark and pendingValue; a
// 31st opening within one clause is ignored (the count stays 30).
void OpenClause(CEngine* engine, int16_t* clauseCount, char* pendingMark, int16_t* pendingValue);

// ---- Saved sentence words ---------------------------------------------------------------
// Copies words 1..wordCount, stamping each with its own index; non-zero when
// the copy exists.
int16_t SaveOriginalWords(CEngine* engine);
// Puts back the record word i was saved as; 1 when restored, 0 when there is
// no copy or word i carries no stamp within it.
int16_t RestoreOriginalWord(CEngine* engine, int16_t i);
// Category and subclass (positions 1 and 2) of the record word i was saved
// as; both outputs NUL and 0 when there is none. Either may be null.
int16_t GetOriginalWordCode(CEngine* engine, int16_t i, char* category, char* subclass);
// Frees the copy; 1.
int16_t FreeOriginalWords(CEngine* engine);

// ---- Sentence pre-pass --------------------------------------------------------------------
// A 'v' word after a 't' word whose next word has no noun reading becomes a
// noun ("voluntad", "fuerza") or a verbal noun.
void NominalizeVerbAt(CEngine* engine, int16_t i);

}  // namespace en_es
