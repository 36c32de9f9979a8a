// Alternatives lists of the output stage: the parsed, editable form of one
// output word's template; their part arrays come from the engine's block pool.
//
// Template format (OutputWord::text with codes, forms and homonyms): parts
// ended by '&' (the alternative goes on) or '#' (the part ends its
// alternative); entry i of the arrays belongs to part i. "#" or "@#" with
// codes[0] 32000 and forms[0] 0 is a word without output ("@#" a
// placeholder). codes[49] holds the word id while codes[48] is 0. The first
// part of an alternative may begin with up to 5 mark characters, which the
// parser keeps with the alternative and the writer puts back.
//
// Conventions: engine text is code page 850; a part text holds at most 86
// characters (every store is cut there). While a list is invalid every part
// operation does nothing and answers its "no" value (0, -1 or null). Lists
// belong to their engine's thread; the pool takes its own lock, which may be
// entered while an engine holds its translator's object lock, never the
// other way round.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/block_pool.h"
#include "engine/spanish_english/core/alternatives_list.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

// Parses a word's template (parts joined by '&', each alternative closed by
// '#') into list with the parts' codes and values (forms, then the extras
// from index 50); 1, or 0 with the list left invalid.
int ParseAlternatives(AlternativesList* list, const char* text, const int16_t* codes, const int16_t* values);

namespace spanish_english {

// One limit for part and translation texts: 86 characters.
constexpr int kPartTextMax = kVariantTextMax;
static_assert(kAlternativeTextSize == kPartTextMax + 2);
// The template text of an OutputWord: 1023 characters and a NUL.
constexpr int kTemplateTextMax = 1023;
constexpr int kAlternativeMarksMax = 5;

// ---- Life of a list ----------------------------------------------------------
// Resets the list (enclosure mark '0', invalid) and takes a block of pool.
// Without a block the list stays invalid with parts null.
void InitAlternativesList(CBlockPool* pool, AlternativesList* list);
// InitAlternativesList for a list ParseAlternatives fills at once: the parts
// are not cleared here, as the parse clears every one before it reads any.
void InitAlternativesListForParse(CBlockPool* pool, AlternativesList* list);
// Gives the block back to pool; the pool's answer (0 without a block).
int FreeAlternativesList(CBlockPool* pool, AlternativesList* list);
// ParseAlternatives fills the list from a template; values are the forms followed by the homonym tags (i16[100]).
// Writes the list back: 1 when all of it fitted, 0 when the text was cut or
// the list is invalid (nothing written then). extras may be null.
int WriteAlternatives(const AlternativesList* list, char* text, int16_t* codes, int16_t* forms,
                      int16_t* extras);

// ---- Parts (i from 0 to 49) -----------------------------------------------------
// The part, or null for an invalid list or index.
AlternativePart* PartAt(AlternativesList* list, int i);
const AlternativePart* PartAt(const AlternativesList* list, int i);
// True when part i exists and is not empty (code not 0).
bool HasPart(const AlternativesList* list, int i);
// Removes part i; its alternative's end and marks move to part i-1 when part
// i closed an alternative that goes on before it. 1, or 0.
int DeletePart(AlternativesList* list, int i);
// Part i's text := length characters of text (-1: all of it), cut to 86.
void SetPartText(AlternativesList* list, int i, const char* text, int length);
// Inserts text before character `at` of part i's text (-1: at the end).
void InsertPartText(AlternativesList* list, int i, const char* text, int at);

// ---- Alternatives ---------------------------------------------------------------
// The marks of the alternative that holds part i: all (whole) or those behind
// the opening marks; null when there is no such alternative.
const char* GetAlternativeMarks(const AlternativesList* list, int i, bool whole);
// 1 when part i is not empty and ch (not NUL) is among its alternative's
// marks behind the opening marks.
int HasAlternativeMark(const AlternativesList* list, int i, char ch);
// Appends ch to the alternative's marks unless it is there; 0 when the marks
// are full (5), else 1.
int AddAlternativeMark(AlternativesList* list, int i, char ch);
// The first part of the alternative after the one holding part i, or -1.
int NextAlternativeStart(const AlternativesList* list, int i);
// The number of alternatives; 0 for an invalid or empty list.
int CountAlternatives(const AlternativesList* list);
// Removes the alternative that holds part i when the list has at least two;
// 1 when removed.
int DropListAlternative(AlternativesList* list, int i);
// 1 when the list's enclosure mark is '"' or '(' and ch is an opening mark.
int IsOpeningMarkChar(const AlternativesList* list, char ch);
// 1 when ch may stand in front of a translation text as a mark.
int IsTranslationMarkChar(char ch);

}  // namespace spanish_english

}  // namespace es_en
