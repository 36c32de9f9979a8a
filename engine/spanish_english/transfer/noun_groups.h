// English noun groups inside the sentence positions: word order, article
// choice and finishing, "every" and "enough", and the walk that cuts a
// position's alternatives into noun groups.
//
// Conventions of article_words.h: a position is a CWordSlot whose
// alternatives are the group's words in order, the current alternative is the
// head; first, head and last are alternative indexes, by reference where a
// rule inserts or moves words. Sentence stage only; a bad position or index
// changes nothing. English texts are fixed text unless a paradigm code from
// the adjective start (adjStart, g_flexHeader[16]) is named.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/enough_every.h"

namespace es_en {

class CEngine;

// Moves the modifiers after the head in front of it (English order) until a
// word that must stay behind (a participle, a coordination that goes on, a
// nested part, a closing quote); then places "last"/"next"-like adjectives
// right after the determiners. head grows by one for every word moved.
void OrderNounGroupModifiers(CEngine* engine, int16_t position, int16_t first, int16_t& head, int16_t last);

// The article the group takes: 1 none, 2 "a"/"an", 3 "the". first == -1
// means 0, head == -1 the current alternative; first may move (to 1 in an
// exclamation, one further after "half").
int16_t ChooseArticleType(CEngine* engine, int16_t position, int16_t& first, int16_t head);

// Orders the group, renders "last"/"next", chooses and inserts the article,
// filters readings by fixed marks, fixes participles, gives determiners the
// noun's number, forms plural-only nouns and superlatives. last and head
// follow inserted words.
void FinishNounGroupTranslation(CEngine* engine, int16_t position, int16_t first, int16_t& last, int16_t& head);

// TranslateEnoughEvery and SetPronounFormAtAlt: core/enough_every.h.

// Cuts the alternatives of the position into noun groups around their heads,
// filters heads and modifiers by number, semantic class and fixed marks, and
// finishes each group.
void TranslateNounGroupsAt(CEngine* engine, int16_t position);
// Noun-group resolution over the alternatives of one sentence position (the
// further parameters are not read).
void ResolveSlotNounGroup(CEngine* engine, int16_t position, int16_t b, int16_t c, int16_t unused1,
                          int16_t unused2);
// A one-word group (first == last) inside quotes or brackets whose
// translation begins with the opening mark becomes three alternatives: the
// mark, the word, the closing mark; head, first and last then name the word.
void SplitEnclosingMarks(CEngine* engine, int16_t position, int16_t& head, int16_t& first, int16_t& last);

}  // namespace es_en
