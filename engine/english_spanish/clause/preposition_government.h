// Preposition government: the Spanish preposition of each preposition element
// of a clause, chosen from the pairs of the word that governs it against the
// complement noun, the clause's verb, a participle in between, the transfer's
// semantic rules and a few idioms. The chosen text goes into the preposition
// word; the source that won is recorded at its position 1168 and in the
// engine's government choice word (government_choice.h); the governor's pairs
// are consumed.
//
// Marks in the preposition's code: 1168 '1' after pass one, then one of
// "+bafov"; 1162 its number under the governor; 1164 'p' when the governor
// had already given a preposition its text; 1235 the saved class letter of a
// preposition read as an adverb ('~' at 5). A governor counts its
// prepositions at 1162 and has 'v' at 1164 once one took its text.
#pragma once

#include <cstdint>

#include "engine/english_spanish/clause/government_pairs.h"

namespace en_es {

class CEngine;

// Option bits of TranslateGovernedPreposition and ResolveVerbGovernment.
inline constexpr int32_t kGovernPassOne = 0x1;  // complement semantics, preferred verb pair, 'f' set, governor
inline constexpr int32_t kGovernPassTwo = 0x2;  // participle, verb pair, context rule; fallback allowed
inline constexpr int32_t kGovernSkipGovernor = 0x4;
inline constexpr int32_t kGovernSkipComplementSet = 0x8;
inline constexpr int32_t kGovernSkipVerb = 0x10;
inline constexpr int32_t kGovernSkipSemantics = 0x20;
inline constexpr int32_t kGovernSkipContext = 0x40;
inline constexpr int32_t kGovernSkipParticiple = 0x100;

// The translation text a chosen preposition may take (the field's 1024).
inline constexpr int kGovernedTextMax = 1024;

// The Spanish preposition of a preposition code (or none, English letter 0)
// under the given codes (each may be null); distances count clause elements
// from the verb or participle to the preposition (0 none). 1 with the text
// (outText holds kGovernedTextMax + 1) and its value; 0 with an empty text
// when nothing applies. With pass two and no candidate, the fallback text
// without a final '#' is the answer unless noFallback is set.
int TranslateGovernedPreposition(CEngine* engine, char* outText, int16_t* outValue, const char* fallback,
                                 const char* prepositionCode, const char* governorCode, const char* complementCode,
                                 const char* verbCode, int16_t verbDistance, const char* nextCode,
                                 const char* secondCode, const char* participleCode, int16_t participleDistance,
                                 int16_t noFallback, int32_t options);
// The same between a governing word and its complement alone, with the
// options `mode`; non-zero with text and value written when one was chosen.
int TranslateGovernedPreposition(CEngine* engine, char* outText, int16_t* outValue, const char* translation,
                                 const char* prepositionCode, const char* governorCode,
                                 const char* complementCode, int mode);

// Translates the preposition of element k under the governor code (or null;
// it takes the counts and marks at 1162 and 1164), the verb element v (0
// none) and the governor element g (-1: searched; 0: none, governor pairs
// skipped). The answer carries no meaning.
int16_t ResolveVerbGovernment(CEngine* engine, int16_t k, char* governorCode, int16_t v, int32_t options, int16_t g);
// Runs the resolution over elements first..last (pass two); with option bit
// 1 each verb first settles its usage on a trial copy, and verb element b
// reports its positions 1228 and 1332 into outCode (1536 positions, or null).
void ResolveVerbUsage(CEngine* engine, int16_t first, int16_t last, int16_t b, char* outCode, int32_t options);

// The idioms and the time and place choice for element k with complement
// element m; 1 when it translated the preposition itself.
int16_t ApplyPrepositionIdioms(CEngine* engine, int16_t k, char* verbCode, int16_t g, int16_t m);
// Stores text as element k's preposition: after a comma as ", " + text, with
// a '#', cut to the translation field; a coordinated partner preposition of
// the same class takes the same text; the class letter becomes '0' and the
// verb code (may be null) gets 'v' at 1164.
void SetPrepositionTranslation(CEngine* engine, int16_t k, char* verbCode, const char* text);
// A wh-word (j, subclass 0xA1) right after a preposition it governs loses its
// 'f' set and its positions 6 and 7.
void MarkGovernedWhWord(CEngine* engine, int16_t k, const char* governorCode);
// Asked before a preposition is marked unresolved; never accepts.
int16_t PrepositionFallbackHook(CEngine* engine, int16_t k);

}  // namespace en_es
