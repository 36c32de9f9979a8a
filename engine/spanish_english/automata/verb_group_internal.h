// Helpers shared by the verb-group files: position checks, tense tests and
// the small edits the handlers repeat. Positions are word-list positions.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

class CEngine;
class CWord;

// English paradigm offsets from g_verbParadigmBase.
constexpr int16_t kRegularVerbOffset = 1;
constexpr int16_t kCanOffset = 17;
constexpr int16_t kDoOffset = 22;
constexpr int16_t kHaveOffset = 30;
constexpr int16_t kModalOffset = 36;
constexpr int16_t kBeOffset = 70;
constexpr int16_t kInvariableModalOffset = 93;
// The English verb base is header value 17 (the start of the English verb
// codes); g_verbParadigmBase is the Spanish one.
constexpr int kEnglishVerbBaseIndex = 17;
inline int16_t EnglishVerbBase() { return g_flexHeader[kEnglishVerbBaseIndex]; }
inline int16_t VerbCode(int16_t offset) { return static_cast<int16_t>(EnglishVerbBase() + offset); }
// A translation code of an English verb paradigm.
inline bool IsEnglishVerbCode(int16_t code) { return code > EnglishVerbBase() && code <= g_verbCodeEnd; }

// English form numbers.
constexpr int16_t kFormBase = 1, kFormPast = 6, kFormParticiple = 7, kFormIng = 8;

// A position that holds a word of the current list (never 0 or below).
inline bool IsWordPosition(CEngine* engine, int16_t position) {
  return engine != nullptr && position >= 1 && IsValidPosition(engine, position) != 0;
}
// Some verb reading of the word at x has a feature row whose column 3 (the
// verb form) is exactly v.
bool HasTenseAt(CEngine* engine, int16_t x, int16_t v);
// The same on the dictionary copy, column 8, of a word.
bool WordHasDictTense(CEngine* engine, CWord* word, int16_t v);
// Letter k of the first verb reading of the word at x; 0 without one.
char VerbLetterAt(CEngine* engine, int16_t x, int16_t k);
// Letter k := ch on every verb reading of the word at x.
void SetVerbLetterAt(CEngine* engine, int16_t x, int16_t k, char ch);
// Some verb reading of the word at x has ch at 130.
bool HasType130At(CEngine* engine, int16_t x, char ch);
// When verb code 24 at from is 'n': '0' there and 'n' at to.
void MoveNegation(CEngine* engine, int16_t from, int16_t to);
// Deletes the word at x (the group bookkeeping of the verb marks follows).
void DeleteGroupWord(CEngine* engine, int16_t x);
// DropByShortCodeAt with any class.
void DropMarked(CEngine* engine, int16_t x, const char* set);
// SelectModalFormAt when x holds a word.
void ModalFormAt(CEngine* engine, int16_t x);
// Verb code 2 and the feature rows of `from` go to `to`.
void CopyVerbIdentity(CEngine* engine, int16_t from, int16_t to);
// The span of `from` joins the word at `to` (merged when from < to, else
// inherited).
void JoinSpans(CEngine* engine, int16_t from, int16_t to);
// A real move: the word at `from` ends at index `to`, the links remapped.
void MoveWordToIndex(CEngine* engine, int16_t from, int16_t to);
// The word at x has a participle reading with verb code 130 ch.
bool IsTypedParticipleAt(CEngine* engine, int16_t x, char ch);

}  // namespace es_en
