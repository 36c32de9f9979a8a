// The transfer's services of the clause rules: the element and word tests,
// the introducer and clause-start steps, the verb marks and the preposition
// choice by complement and context.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The transfer's test on the pair of clause elements a and b.
bool TestElementPair(CEngine* engine, int16_t a, int16_t b, int16_t c, int16_t d);
// The clause-element pair test on the group headed by word a and word b's group.
bool TestVerbPairLink(CEngine* engine, int16_t a, int16_t b);
// Words a..b lie in the sentence, a is not after b, and every adjacent pair
// of them passes the transfer's word-pair test.
bool TestWordRun(CEngine* engine, int16_t a, int16_t b);
// May move the connector element *k back over prepositions before it; with
// flag 1 it writes the next level's kind into levelKind[L + 1].
void ClassifyIntroducer(CEngine* engine, int16_t* k, int16_t flag);
int16_t AdjustClauseStartText(CEngine* engine, int16_t i, int16_t previousClauseEnd, int16_t flag);
int16_t MarkSubordinateVerbForm(CEngine* engine, int16_t k, int16_t flag);
void MarkVerbChainTransitivity(CEngine* engine, int16_t first, int16_t last);
// The Spanish preposition letter the complement's semantic letters call for
// the English letter c; both out letters stay '0' when none applies.
void ChoosePrepositionByComplement(CEngine* engine, unsigned char* outEnglish, unsigned char* outSpanish,
                                   unsigned char c, const char* governorCode, const char* complementCode);
// The same from the complement, the governor and the verb (or null).
void ChoosePrepositionByContext(CEngine* engine, unsigned char* outEnglish, unsigned char* outSpanish,
                                unsigned char c, const char* governorCode, const char* complementCode,
                                const char* verbCode);

}  // namespace en_es
