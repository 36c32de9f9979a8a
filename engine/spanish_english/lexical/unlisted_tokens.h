// Word tokens the dictionary does not hold as written: roman numerals, verbs
// with attached (enclitic) pronouns, abbreviations glued to a number, slash
// and hyphen compounds. Each rule works at the word cursor (`wordCount`,
// 1-based) of the CWordList while the tokenizer runs, on the current token
// (`tokenText`, `savedToken` as scanned, `scanPos` just past it). Words a rule
// makes for parts of the token take `endPos` values inside the token, so that
// each covers its own letters. Engine text, code page 850.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// A roman numeral token ("XIX", "IV." at a sentence start, "( iv )") made
// into a numeral word of class 'h' at the cursor: code positions 2-3 the value
// in two digits, 4 'R', the numeral as its fixed translation; a label at the
// sentence start takes class 0xE9. A roman ordinal ("IIº") becomes the
// ordinal's word. 1 when taken (`scanPos` past all consumed), else 0.
int16_t RecogniseRomanNumeral(CEngine* engine);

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
int16_t SplitPeriodToken(CEngine* engine, char* text);

// A token with a slash ("entrada/salida", "y/o", "bueno/a", "km/h") made into
// its words from the cursor on: a multi-word entry with the slash read as a
// blank, or a word per part with a slash word (class '/', kind 'Z') between
// two parts, the last two parts then kept apart, joined into one word
// ("entrance / exit"), given a feminine copy ("bueno/a"), or replaced by one
// untranslated word. The cursor ends on the token's last word; `scanPos`,
// `tokenText` and `savedToken` end as they were. Always 1 (0 only without a
// slash or a word list).
int16_t SplitSlashToken(CEngine* engine);

// A token with a hyphen: SplitMarkedToken (engine, '-').
int16_t SplitHyphenToken(CEngine* engine);
// A token with the mark inside or at its ends ("-dijo-", "ex-presidente",
// "f\xA1sico-qu\xA1mico", "Garc\xA1a-L\xA2pez") made into its words from the
// cursor on: a dash word for a leading or closing dash (code position 2 '('
// or ')'), one word without the mark, the start of a multi-word entry, a
// prefix of the PREFIX table before a word (its English and "-" in front of
// the word's translations), or two pieces that the combination rules join,
// keep with a dash word between them, or give up. 1 when it took the token,
// the cursor on its last word; 0 when the tokenizer goes on with its other
// rules (the token may then stand as one untranslated word at the cursor).
int16_t SplitMarkedToken(CEngine* engine, char mark);
// text as an untranslated word at the cursor, its code position 27 the mark;
// the word's kind is 'Z' when text is the mark itself.
void AddMarkWord(CEngine* engine, const char* text, char mark);

}  // namespace es_en
