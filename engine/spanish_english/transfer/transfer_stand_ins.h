// Services of other stages that the noun-group rules call, declared here with
// the signatures their owners give them until those owners land: the
// alternative searches of the clause analysis, the preposition
// class filter of the clause rules and the case scan of the lexical analysis.
// Each is a weak definition in transfer_stand_ins.cpp, so the owner's real
// one replaces it without a link clash; the owner then deletes both entries.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// --- Clause analysis --------------------------------------------------------------
// Steps j over a nested part (grammar-code 407 digit); 0 when no alternative
// follows.
int16_t FilterByNestingLevel(CEngine* engine, int16_t position, int16_t& j);
// The last alternative after j of the noun group begun at j (j when none).
int16_t TestGroupAlternatives(CEngine* engine, int16_t position, int16_t j);
// The leftmost alternative before j that still belongs to the group ending
// at j (j when none).
int16_t ScanModifiersLeft(CEngine* engine, int16_t position, int16_t j);
// The nearest alternative left of participle alternative j that is a noun
// agreeing with it, or -1.
int16_t FindAgreeingNounAlternative(CEngine* engine, int16_t position, int16_t j);

// --- Clause rules -------------------------------------------------------------------
// Keeps the word's readings marked for the preposition class.
void KeepHomonymsForPrepositionClass(CEngine* engine, CWord* word, char classLetter);

// --- Lexical analysis ---------------------------------------------------------------
// Lower-cases the first *length characters of text in place (the text ends
// after them) and reports its capitalisation in *caseMark ('L', 'C', blank).
void ScanSentenceEndMark(CEngine* engine, char* text, int16_t* length, int16_t* matchCount, char* caseMark);

// --- English synthesis ----------------------------------------------------------------
// The noun-group rules (age, name) run last by ResolveCode16PVerb.
void TranslateNameOldOf(CEngine* engine, int16_t k);
// An object slot of subCode '<' becomes the English subject; run last by
// ResolveComparisonPattern.
void PromoteMarkedObjectToSubject(CEngine* engine, int16_t k);

}  // namespace es_en
