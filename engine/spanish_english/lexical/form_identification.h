// Inflected-form identification: which form of its paradigm a written token
// is. The dictionary gives each noun, adjective, pronominal-adjective and verb
// reading its paradigm (code position 3) and the length of its lemma's ending
// (position 2); the token's ending is looked up among the paradigm's form
// texts (the dictionary's GetDictionaryText). Nouns, adjectives and
// pronominal adjectives get a form code at position 2; verbs get '*' there and
// one feature row per matching form.
//
// Spanish paradigm ranges (inflection header h[0..17], engine/spanish_english/core/flex_table.h):
// nouns 1..h[13], adjectives and pronominal adjectives h[13]+1..h[14], verbs
// h[14]+1..h[15]; h[6], h[7], h[8] forms per paradigm. Engine text, code page
// 850. Nothing is reported: a form that does not fit answers kNoForm.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

namespace lexical {

inline constexpr int16_t kNoForm = ' ';        // no form of the paradigm fits
inline constexpr int16_t kAdverbForm = 100;    // the adverb form of an adjective
inline constexpr int16_t kVerbFormCode = '*';  // a verb: the rows carry the forms
inline constexpr int16_t kBothNumbersForm = 'x';
inline constexpr int kEndingMax = 12;          // characters of an ending that count

enum class ParadigmRange { kNone, kNoun, kAdjective, kVerb };
// The Spanish range of a paradigm number.
ParadigmRange RangeOfParadigm(int16_t paradigm);

}  // namespace lexical

// The form code of `ending` in `paradigm`, kNoForm when none fits. Nouns and
// adjectives answer their form codes (table values 1..17, 100 for the adverb
// form, 'x' for a noun form of both numbers); verbs answer '*' after giving
// every verb reading of the word at pos one feature row per matching form.
// *accentFlag (may be null) becomes 1 when the ending matched only after an
// accent was taken off a form text.
int16_t IdentifyInflectedForm(CEngine* engine, int16_t pos, int16_t paradigm, const char* ending,
                              int16_t* accentFlag);
// The first form index above `after` whose text equals `ending` (the form text
// upper-cased first when `upperCase` is set); 0 when none. `unused` is not read.
int16_t FindFormIndex(CEngine* engine, const char* ending, int16_t paradigm, int16_t after, int16_t unused,
                      int16_t upperCase);
// Upper-cases text in place; the lower-case acute vowels and n with tilde lose
// their marks. 1 when the text held one of them.
int16_t UpperCaseText(CEngine* engine, char* text);
// The two letters of the paradigm's entry (0 and 0 outside 1..300).
void GetParadigmLetters(CEngine* engine, int16_t paradigm, char* first, char* second);
// The word at pos keeps what its adjective readings give as an adverb: readings
// marked by the short-code byte 253 go, the adjective translations ask for the
// adverb form (4), readings whose translations have no such form go, and the
// forms are built. 1 when a reading is left.
int16_t AdjectiveToAdverbAt(CEngine* engine, int16_t pos);

}  // namespace es_en
