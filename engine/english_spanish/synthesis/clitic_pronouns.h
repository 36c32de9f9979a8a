// Spanish clitic pronouns of a verb element: the object pronouns and
// reflexives of the verb become "me", "te", "se", "nos", "lo", "la", "le"...
// before a finite verb or glued to an infinitive, gerund or imperative, and
// the English pronouns they stand for lose their translations.
//
// The pending candidates (CEngine::pendingCliticFirst/Second/Letter) are
// stored in the verb head's code (1314 '+' waiting / '0' taken, 1315 kind,
// 1316 second and 1317 first object as the letter '1' + offset) and built
// after the verb's own translation is in place.
#pragma once

#include <cstdint>

#include "engine/english_spanish/clause/clause_stages.h"

namespace en_es {

class CEngine;

inline constexpr int kCliticTextSize = 1025;  // 1024 characters and a NUL

// Mode 0 stores the pending state in verb element k's head, mode 1 builds
// and attaches the clitics; 0 after storing or building, the head word when
// there was nothing to do.
int16_t BuildCliticPronouns(CEngine* engine, int16_t k, int16_t mode);

// Store (store != 0): writes *slot as an offset letter at position (1316 or
// 1317) of k's head; load: sets *slot from the letter (0 for none).
void UpdateCliticPositions(CEngine* engine, int16_t k, int16_t* slot, int16_t position, int16_t store);
// The clitic of object element e of verb element k in buffer
// (kCliticTextSize); the flags of BuildObjectClitic, else 0.
int16_t BuildCliticForElement(CEngine* engine, int16_t e, char* buffer, int16_t k);
// "me", "te", "se" or "nos" for pronoun element e.
void ChooseReflexiveClitic(CEngine* engine, char* buffer, int16_t e, int16_t k);
// Kind '2' object clitic, '3' adverbial clitic ("y", "en"), '1' nothing.
// Flags: 1 e is the second object, 2 there is no second object.
int16_t BuildObjectClitic(CEngine* engine, int16_t k, char kind, int16_t e, char* buffer);
// The clitic of pronoun word w in the form (2, 3, or -1 for its item's own).
void ChooseObjectClitic(CEngine* engine, int16_t w, int16_t form, char* buffer);
// Puts the clitics in front of verb element k's Spanish variants. Flags: 1
// the verb has a pronominal variant, 2 the object is reflexive, 4 gerund-noun
// head. out (may be null) is set to 0.
void AttachCliticsToVerb(CEngine* engine, int16_t k, const char* first, const char* second, int16_t flags,
                         int16_t* out);
// Element e's head is a word of category 'm' with 'P' or 'r' at 7.
bool IsPersonalPronounElement(CEngine* engine, int16_t e);
// The level's kind is 'v' and e's head is a 'v' without '*' at 1256.
bool IsPlainVerbAtVerbLevel(CEngine* engine, int16_t e);

}  // namespace en_es
