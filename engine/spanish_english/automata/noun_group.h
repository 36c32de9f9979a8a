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
int16_t GetArticleMarkClass(CEngine* engine, CWord* word);
int16_t GetArticleMarkClassAt(CEngine* engine, int16_t position);
int16_t GetArticleMarkClassAlt(CEngine* engine, int16_t position, int16_t alternative);

// --- Article words on a sentence slot (transfer stage) --------------------------------------
// Types: 1 none (-1 at once), 2 indefinite, 3 definite, 5 partitive, 6 and 7
// letters only. Indexes are 0-based alternatives of `slot`; a new word at
// index k moves the two last indexes up by one when they are at or after k
// (the second only when it is another variable). The new word has one
// reading of class 't' with the fixed translation "@".
//
// The index of the article word before the group (start, after a leading
// preposition and after a determiner followed by an article, "todos los"):
// the article already there, or a new copy of alternative `end` with a word
// id of its own (flagged, property slot 1 = 1) and the article letter of the
// type (2 'b', 3 and 5 'a', 6 'd', 7 'x'); -1 for type 1 or when the word
// there already translates as an English article (HasArticleTranslation).
int16_t InsertArticleBefore(CEngine* engine, int16_t type, int16_t slot, int16_t& start, int16_t& end,
                            int16_t& count);
// The same search from start, bounded by `count`, then past a preposition:
// the index of the article already there, or of a new copy of alternative 0
// whose features are unified with the slot's current alternative, article
// letter 'a' for types 3 and 5, 'b' otherwise. Answers the index also after
// inserting, so the caller can give the word its text; -1 for type 1.
int16_t InsertArticleWord(CEngine* engine, int16_t type, int16_t slot, int16_t& start, int16_t& count,
                          int16_t& inserted);

}  // namespace es_en
