// English article words in the noun groups of the sentence.
//
// A sentence position is a group: its CWordSlot holds the group's words (its
// alternatives) in text order and its current alternative is the head. The
// operations take three alternative indexes, first (the first word the rule
// may look at), head and last, by reference: inserting the article word in
// front of the head moves head and last up by one.
//
// Article types: 1 none (the operations return at once), 2 indefinite ("a" or
// "an", article letter 'b'), 3 definite ("the", 'a'), 5 partitive ("some",
// 'a'); 6 and 7 give only the letters 'd' and 'x'. Texts written here are
// fixed text (code 32000, form 0). Sentence stage; a bad position or index
// changes nothing.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// SetGroupArticle over the whole slot (first 0, head the current
// alternative, last the last one).
void TranslateArticleAt(CEngine* engine, int16_t type, int16_t position);
// The article word of InsertArticleWord gets its single text ("the", "some",
// "a"/"an" by the word after it), and the head's noun readings get letter 34
// 'X' (article settled).
void SetGroupArticle(CEngine* engine, int16_t type, int16_t position, int16_t& first, int16_t& head, int16_t& last);
// InsertGroupArticle over the whole slot.
void RunDeterminerRuleAt(CEngine* engine, int16_t type, int16_t position);
// "a"/"an" before the group at position when it is a bare singular count
// noun (its word is alternative 1 after a preposition): no pronoun, article
// or determiner, no adjective of code 32 'A', no adverb of code 5 'q', no
// semantic class in "ngby", no noun code 32 'H', a head whose English noun
// has a plural, a small first letter; the noun gets letter 34 'X'. 1 when
// the article went in.
int16_t InsertBareNounArticle(CEngine* engine, int16_t position);
// The article word of InsertArticleBefore gets its text added; a leading
// "neither" or "nor" of the next word moves in front of it ("neither the").
void InsertGroupArticle(CEngine* engine, int16_t type, int16_t position, int16_t& first, int16_t& head,
                        int16_t& last);
// 1 when alternative `alternative` already translates as an English article
// ("the", "a", "an", "one", "some", or a text beginning with one of them and
// a blank); a leading quote or bracket sends the test to a neighbouring
// translation. Writes nothing.
int16_t HasArticleTranslation(CEngine* engine, int16_t position, int16_t alternative);

// --- The article word itself ---------------------------------------------------------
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
