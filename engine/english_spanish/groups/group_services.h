// The group builders and group grammar that the main pass and the group
// steps call: the other builders of the group stage and the later builders of
// this one. Until each lands, groups_stand_ins.cpp gives it a weak default;
// its owner defines it in this stage behind the same declaration and deletes
// the default.
//
// Word and group indexes are 16-bit; a builder that takes the word index by
// pointer may move it on, and the main pass goes on from where it is left.
// verbGroupEnd, previousClauseEnd, pendingMark and pendingValue are the main
// pass's fields of the same names (CEngine::groups).
#pragma once

#include <cstdint>

#include "engine/english_spanish/lexical/lexical_phase.h"  // IsGroupOfType
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {

class CEngine;

// ---- Group grammar and bookkeeping ------------------------------------------------

// Appends the group just pushed (group 0) or inserts group g in order into the
// predicate list (group_search.cpp); a full list (30) takes no more, and a
// group already listed is not inserted again.
void AddPredicate(CEngine* engine, int16_t group);
// Word i has one of ".:;?!" at 1 or is the next recorded segment start.
bool IsClauseEnd(CEngine* engine, int16_t i);
// The logical letter 5 of word i is one of "wh26".
bool IsWhWord(CEngine* engine, int16_t i);
// The first word of the nominal group that ends at word `end`; 0 when none.
// Flag bit 0 extends it over a preposition and the group before it.
int16_t FindGroupStart(CEngine* engine, int16_t end, int flags, int16_t* found);
// Sentence pre-pass before the walk; may record further segment starts.
void PrepareSentenceWords(CEngine* engine);
// Per-word pre-pass for nouns of subclass 't'.
void PrepareNounWord(CEngine* engine, int16_t i);
// At a clause close while pendingSegments is set: joins or splits the
// pending pieces and clears the pending state.
void ResolvePendingSegments(CEngine* engine);
// Recodes verb word i as a verbal noun; other modes than 1 may refuse (0).
int16_t MakeVerbalNoun(CEngine* engine, int16_t i, char* mark, int mode);
// The last predicate number of the nested group that begins at predicate n:
// n when Pe(n)'s word has '0' or ' ' at 1323, else the first number from n
// on, below predicateCount, whose word has 'e' there, else predicateCount;
// 0 for n = 0.
int16_t FindNestedEnd(CEngine* engine, int16_t n);

// ---- Element merges of the clause-variant check --------------------------------------
// Joins element k (an adjective, participle or noun head) to the noun element
// k + 1; true when joined.
bool CheckAdjectiveNounElement(CEngine* engine, int16_t k);
// Re-runs the article rules for the group ending before head(k) when the
// word there is a noun; true when they ran (the caller then lowers head(k)).
bool CheckElementRule(CEngine* engine, int16_t k);

// ---- Builders of the other share -----------------------------------------------------

void BuildMainVerbGroup(CEngine* engine, int16_t* w, int16_t* verbGroupEnd, int16_t previousClauseEnd, int flags);
void BuildConnectorGroup(CEngine* engine, int16_t* w, int16_t* verbGroupEnd, char* pendingMark,
                         int16_t previousClauseEnd, int16_t* pendingValue);
void BuildFiniteVerbGroup(CEngine* engine, int16_t* verbGroupEnd, int16_t w, int16_t previousClauseEnd);
void BuildNonFiniteGroup(CEngine* engine, int16_t* w, char* pendingMark, int16_t previousClauseEnd,
                         int16_t* verbGroupEnd);
void BuildPronounGroup(CEngine* engine, int16_t w, int16_t* pendingValue, char* pendingMark);
void BuildReflexivePronounGroup(CEngine* engine, int16_t w);
void BuildQuantifierGroup(CEngine* engine, int16_t w);
void BuildThatGroup(CEngine* engine, int16_t w, int16_t previousClauseEnd, int16_t verbGroupEnd, char* pendingMark,
                    int16_t* pendingValue);
void HandleCommaInGroups(CEngine* engine, int16_t w, int16_t previousClauseEnd, char* pendingMark);
// 1 when an auxiliary or modal chain with its main verb was read from *start:
// code (1536 letters) holds the group code, *groupFirst and *head the group's
// first and head word, *start the word after which the caller resumes.
int16_t BuildAuxiliaryGroup(CEngine* engine, int16_t* start, int16_t* groupFirst, int16_t* head, char* code,
                            int flags);

// ---- Later builders of this share ------------------------------------------------------

// The builder of '0' words; pushes a one-word group for the current word.
void BuildAdverbialGroup(CEngine* engine, int16_t* w, int16_t previousClauseEnd, char* pendingMark,
                         int16_t* pendingValue, int fragment, int mode);
// Noun word i; limit: the word after which a capital letter is no name mark.
int16_t BuildNounGroup(CEngine* engine, int16_t i, int16_t limit);
// Noun-or-verb word *i of class '7'; lowers *i by one on every path.
void HandleCategory7Word(CEngine* engine, int16_t* i);

// ---- Group services the clause's element passes call ---------------------------------
// The degree adverbs of a stretch (words first..last, n boundaries with the
// entry at n read too).
void BuildDegreeAdverbGroup(CEngine* engine, int16_t first, int16_t last, int16_t n, const int16_t* boundaries,
                            int32_t flags);

}  // namespace en_es
