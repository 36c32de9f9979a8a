// The group grammar and its element matcher: which words may stand in one
// nominal group (articles, numerals, quantifiers, degree adverbs, adjectives,
// nouns, with commas and conjunctions between modifiers), and the recursive
// walk over a run of words element by element.
//
// Words are read through GetWordCode, so the same tests run on the token
// list of the lexical stage and on the word records of the main pass.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The whole grammar text (57 letters, 0xAF and 0xA1 as bytes).
extern const char kGroupGrammar[];
inline constexpr int kGroupGrammarSize = 58;

// The grammar of a kind into out (kGroupGrammarSize bytes): kind 0 cut
// before the first '&', kind 1 before the first '@', kind 2 before the first
// '*', any other kind the whole text. Answers out.
char* CutGroupGrammar(int kind, char* out);

// The grammar admits a word of this category and subclass.
bool GrammarAllows(char category, char subclass, const char* grammar);

// Element `letter` ('t', 'h', 's', 'd', 'a', 'n', 'c', 'm') at *position,
// within end, with `previous` the element before it ('0' at a group's
// start). On success *position is past the matched run (at most end + 1); on
// failure it is unchanged.
bool MatchGroupElement(CEngine* engine, int16_t* position, int16_t end, char letter, const char* grammar,
                       char previous);

// Word a is adverb-like (b, when not 0, is the verb it stands before).
bool IsAdverbLike(CEngine* engine, int16_t a, int16_t b);
// The first index from a on that is not adverb-like.
int16_t SkipAdverbLike(CEngine* engine, int16_t a, int16_t b);
// Some character of letters occurs in text.
bool HasAnyLetterOf(const char* letters, const char* text);

}  // namespace en_es
