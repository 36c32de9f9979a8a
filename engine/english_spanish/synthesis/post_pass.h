// The Spanish post-pass over a finished sentence: variants that do not suit a
// word's final category go, currency signs and superlative articles, the
// orthographic adjustment (contractions, euphonic "e" and "u", "conmigo" and
// "contigo", function words bound to the next word), enclitic pronouns
// attached to their verb forms, form codes the paradigm cannot build
// repaired, and the source's pound or euro sign in place of "$".
//
// Everything happens in place on the word records from the first word to
// the word count; nothing is reported.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Pass 1, AdjustSpanishOrthography, pass 2 and ApplyCurrencySign, in order.
void PostProcessSentence(CEngine* engine);
// Pass A (trailing "a", "de", "y", "o", "con" onto the next word) and pass B
// (item fixes, the contraction table, the bound function words).
void AdjustSpanishOrthography(CEngine* engine);
// From word k over empty words (and, with allowSeveral, lone opening marks):
// *count ends as the distance to the word found. 0 when that word is
// punctuation, begins with "," or ".", or a mark stopped the walk; 1
// otherwise, also when the walk went past the last word.
int16_t SkipOpeningMarks(CEngine* engine, int16_t k, int16_t* count, int16_t allowSeveral, int16_t* sawMark);
// Word i, an -ing word after the time connector i-1 ("when", "while"),
// takes its form: "al" and the infinitive, or the tense of the sentence's
// verb after "mientras". Also before its clitics are attached ("al leerlo").
void FormIngAfterTimeConnector(CEngine* engine, int16_t i);
// A word with the pound or euro sign at 1312 prints it for each "$".
void ApplyCurrencySign(CEngine* engine);

// The texts of the pass, code page 850.
inline constexpr unsigned char kPoundSign = 0xDA;
inline constexpr unsigned char kEuroSign = 0xC8;

}  // namespace en_es
