// The noun-group rules behind the LEXNOUN walk (group_noun_walk.h): the group
// steps of its actions, the completion of the groups it collected, and the
// determiner and article rules that the clause and transfer stages call too.
//
// Positions are 1-based word-list positions (sentence positions once the
// sentence exists, for ChooseDeterminerTranslation and ApplyAgedRule). The
// state is CEngine::nounGroupState; only the records 0..groupTop and entries
// 0..positionTop are read. Nothing here throws or allocates on its own.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// --- Steps of the actions --------------------------------------------------------------
// Narrows the group masks by the word at the position, then advances.
void NarrowGroupMasksStep(CEngine* engine, int16_t& position);
// Closes the current group at the position (a record with open = end = p
// unless it was just opened there), joins emphatic pre-modifiers into the
// opening word and advances.
void CloseNounGroup(CEngine* engine, int16_t& position);
// keptPosition := the top entry's position (unchanged on an empty stack), then
// the stack is emptied.
void ClearPositionStack(CEngine* engine);

// --- Completion -----------------------------------------------------------------------
// Pushes the post-modifier at the position and attaches it to the open group
// it agrees with (group -1 when none); advances.
void AttachPostModifier(CEngine* engine, int16_t& position);
// Attaches the stacked post-modifiers to their groups at the end of a group:
// -self forms, "than", moved modifiers, determiners; empties the stack.
void FinishNounGroupEnds(CEngine* engine, int16_t& position);
// De-chains into attribute groups, English possessives, and the group spans
// on the words (MarkGroupSpan). `end` is the walk position and may move back
// to the end of the last noun group.
void ProcessNounGroups(CEngine* engine, int16_t& end);
// An article, determiner, adverb or pronoun at deHeadPosition before a de
// whose complement is the following group.
void BuildGroupFunctionWords(CEngine* engine, int16_t& position);

// --- Articles and determiners ---------------------------------------------------------------
// Chooses the translation of the determiner at `determiner` from the marks of
// its readings and the features of `noun`.
void ChooseDeterminerTranslation(CEngine* engine, int16_t determiner, int16_t noun);
// 0 none, 1 mark '2', 2 mark '4', 3 mark '1' or a class-s reading of letter 8
// 'l', 4 mark 0xD4 (the first that holds in the order '2', '1', '4', 0xD4, 'l').
// 1 when positions a and e must not be joined as an attribute group (may apply
// the "aged" rule before answering 0).
int16_t ApplyAgedRule(CEngine* engine, int16_t a, int16_t e);
int16_t GetArticleMarkClass(CEngine* engine, CWord* word);
int16_t GetArticleMarkClassAt(CEngine* engine, int16_t position);
int16_t GetArticleMarkClassAlt(CEngine* engine, int16_t position, int16_t alternative);

}  // namespace es_en
