// "every" and "enough" in the noun groups of a sentence position, and the
// object form of a trailing pronoun. Conventions of article_words.h; sentence
// stage only; a bad position or index changes nothing.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Per position: a trailing pronoun after a marked head takes its object
// form, a definite article before a weekday-type plural noun becomes "every"
// ("los lunes": every Monday), "any"/"another" pairs are merged (and the
// position's noun groups finished), and "enough" goes after the word it
// quantifies.
void TranslateEnoughEvery(CEngine* engine, int16_t position);
// Every pronoun-range translation of every reading of the alternative gets
// the form.
void SetPronounFormAtAlt(CEngine* engine, int16_t position, int16_t alternative, int16_t form);

}  // namespace es_en
