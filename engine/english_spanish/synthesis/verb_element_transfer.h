// The transfer of one verb element of a clause: its complement links, the
// choice of its variants by animacy and complement marks, its usage mark,
// the prepositions of infinitive complements, the agreement of an
// infinitive, its clitics, the tail of its translation and the agreement of
// participles after it.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/agreement.h"

namespace en_es {

class CEngine;

// Verb element k whose stretch ends at element e; a and b its first and
// second complement (0 none; -1 both: not settled by the caller).
void TransferVerbElement(CEngine* engine, int16_t k, int16_t e, int16_t a, int16_t b);
// The letter of the verb-complement link counter ('1' to 0xFE, wrapping
// there: never NUL, '0' or a blank); the counter moves on by one.
unsigned char TakeLinkLetter(CEngine* engine);
// Attaches the preposition governor element k asks for before infinitive
// element j. m (0 none): an element whose head gets 'e' at 2; code (may be
// null): read the preposition letter from it; out (may be null): a flag the
// insertion clears. 0 when j is no infinitive or a verb governor has no
// letter, else 1.
int16_t ChooseComplementPreposition(CEngine* engine, int16_t k, int16_t j, int16_t m, const char* code,
                                    int16_t* out);
// Puts text and a joining blank in front of infinitive element j.
void InsertInfinitivePreposition(CEngine* engine, int16_t j, const char* text, int16_t* out);
// Narrows verb element k's variants by the animacy of the level's subject
// and of complement a (0 none).
void SelectVerbVariantsByAnimacy(CEngine* engine, int16_t k, int16_t a);
// Mode 1 marks '+' at 1214 of a verb whose translation has a tail (an item
// led by 0x1F); mode 0 moves the tail behind the next element.
void MoveVerbTranslationTail(CEngine* engine, int16_t k, int16_t e, int16_t mode);
// Participles and adjectives after verb element k (up to e) agree.
void AgreeParticiplesAfterVerb(CEngine* engine, int16_t k, int16_t e);
// The agreement that applies at element k; false when none.
bool ReadElementAgreement(CEngine* engine, int16_t k, AgreementFeatures* out);
// k's head has '3', '1' or 'l' at 20, or 'h' at 1209.
bool IsUsageClass31lOrH(CEngine* engine, int16_t k);
// The preposition element left without its object in k..e (e = -1: up to
// the next verb), or 0.
int16_t FindStrandedPreposition(CEngine* engine, int16_t k, int16_t e);

}  // namespace en_es
