// Services of the clause rules, valency and group searches that the verb,
// noun, subordinator, conjunction, numeral and preposition scores call, with
// their owners' signatures; each owner defines its own (FindClauseGovernment
// reaches its valency owner through core/stage_hooks.h).
//
// Positions are 1-based word-list positions during the word-list stage; a
// search answers -1 (or an invalid position) when it finds nothing.
#pragma once

#include <cstdint>

#include "engine/core/features.h"
#include "engine/spanish_english/core/frame_records.h"

namespace es_en {

class CEngine;
class CWord;

// --- Government and valency ----------------------------------------------------------

// 1 when the word at governorPos governs the word at pos (-1: any word) as a
// complement of kind 'n', 'a' or 'v'.
int16_t IsGovernedBy(CEngine* engine, int16_t governorPos, char kind, int16_t pos);
// The slot of the word at governorPos that the word at governedPos fills;
// kindLetter 0 when none.
void FindGovernment(CEngine* engine, ComplementSlot* out, int16_t governorPos, char kind, int16_t governedPos,
                    int16_t level);
// The slot with which a word to the left governs the word at pos; kindLetter 0
// when none, governorPos -1.
void FindGoverningWord(CEngine* engine, ComplementSlot* out, int16_t pos, char kind, int16_t* governorPos);
// The position the valency frame of the word at pos fills, or an invalid one.
int16_t TestValencyFrameAt(CEngine* engine, int16_t pos, int16_t level);
// Non-zero when the word at pos in class cls governs the prepositional
// dependent at otherPos (-1: any).
int16_t GetPrepGovernmentResult(CEngine* engine, int16_t pos, char cls, int16_t otherPos, int16_t level);
// The government record for the clause a subordinator of code position 3 'e'
// opens after the word; all zero when nothing matches.
void FindClauseGovernment(CEngine* engine, PrepositionalFrame* out, int16_t pos, char cls, int16_t level);
// The government frame of the word at pos for the first preposition after it
// (adverbs passed); subCode 0 when none.
void GetGovernmentForNextPrep(CEngine* engine, GovernmentFrame* out, int16_t pos, char cls);
// 1 when a verb reading of the word has a government of the kind letter with
// the flags (pos -1: for any word).
int16_t HasVerbGovernment(CEngine* engine, CWord* word, char kind, int16_t flags, int16_t pos);
// 1 when the word at pos has an object frame for the word at objPos.
int16_t HasObjectFrameAt(CEngine* engine, int16_t pos, int16_t objPos, int16_t level);
// 1 when a verb frame of a reading of class cls is filled by the words right
// after pos (the clause navigation owns it).
int16_t HasFrameComplementAfter(CEngine* engine, int16_t pos, char cls);

// --- Clause structure -----------------------------------------------------------------

int16_t FindClauseOpenerBefore(CEngine* engine, int16_t pos);
int16_t FindNextVerbOrOpener(CEngine* engine, int16_t pos, int16_t mode);
int16_t FindVerbBefore(CEngine* engine, int16_t pos);
int16_t FindVerbArgumentsRight(CEngine* engine, int16_t pos);
int16_t CanBeCoordinated(CEngine* engine, int16_t a, int16_t b);

// --- Group searches ---------------------------------------------------------------------

int16_t FindNounOfAdjectiveLeft(CEngine* engine, int16_t pos);
int16_t FindAgreeingNounLeft(CEngine* engine, int16_t pos, char cls);
int16_t FindPartitiveQuantifier(CEngine* engine, int16_t pos, int16_t mode);

}  // namespace es_en
