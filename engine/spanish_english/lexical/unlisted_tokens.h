// Word tokens the dictionary does not hold as written: roman numerals and
// verbs with attached (enclitic) pronouns. Each rule works at the word cursor
// (`wordCount`, 1-based) of the CWordList while the tokenizer runs, on the
// current token (`tokenText`, `savedToken` as scanned, `scanPos` just past it).
// Engine text, code page 850.
#pragma once

#include <cstdint>

class CEngine;

// A roman numeral token ("XIX", "IV." at a sentence start, "( iv )") made
// into a numeral word of class 'h' at the cursor: code positions 2-3 the value
// in two digits, 4 'R', the numeral as its fixed translation; a label at the
// sentence start takes class 0xE9. A roman ordinal ("IIº") becomes the
// ordinal's word. 1 when taken (`scanPos` past all consumed), else 0.
int16_t RecognizeRomanNumeral(CEngine* engine);

// A verb with one or two pronouns attached ("d\xA0melo", "hazlo") split into
// the pronoun words and the verb word, pronouns first in the token's order,
// the cursor on the verb. The stem must be an infinitive, a gerund or an
// imperative. 1 when split; 0 leaves no pronoun word behind and the cursor on
// the token's position (a word for the token may or may not stand there).
int16_t SplitEncliticPronouns(CEngine* engine);

// 1 when text is exactly one of the endings that follow the digits of an
// ordinal number ("o", "as", "ndas", 0xA7, 0xA6, ...), case included.
int16_t IsOrdinalSuffix(CEngine* engine, const char* text);

// A mixed token with an inner period ("p\xA0g.12"): when the part up to the
// period (with or without it) is an entry, the word at the cursor becomes
// that entry with the rest of the token, as written, added as a further fixed
// translation of every reading. text is the folded `tokenText`. 1 when taken.
int16_t SplitAbbreviationToken(CEngine* engine, char* text);
