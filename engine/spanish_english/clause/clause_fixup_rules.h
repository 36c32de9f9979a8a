// Special rules of the clause stage, each over one clause level: a word held
// both as subject and as object, the tense of a verb joined to the
// predicate, subject pronouns rendered through the English pronoun
// paradigms, a preposition carried in front of a relative pronoun, and the
// "hace ... que" time adverbials.
//
// Conventions: sentence stage, 0-based positions, k a level 0..4 (another k
// does nothing and answers 0). Engine text is code page 850. A rule that
// does not apply changes nothing.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The subject or the objects of level k give way where one word is both:
// with levelFlags[k] bit 8 the subject is cleared, otherwise the objects
// (or, for the candidate, the slot that holds it with mark 'B').
void ResolveSubjectObjectOverlap(CEngine* engine, int16_t k);
// The first verb alternative after alternative 0 at p (groups of translated
// alternatives passed over) narrows the tense group of level k's predicate.
void HarmonizeTenseWithPredicate(CEngine* engine, int16_t k, int16_t p);
// A personal pronoun alone in its slot gets the text, paradigm code and form
// of its English possessive and becomes a third-person singular class-'s'
// reading; 1 when rendered, 0 otherwise.
int16_t TranslateSubjectPronouns(CEngine* engine, int16_t p);
// k = 1: carries the preposition of the enclosing clause in front of the
// relative pronoun that opens level 1; 1 when the sentence changed.
int16_t CarryPrepositionToRelative(CEngine* engine, int16_t k);
// "hace ... que" adverbials of level k: rendered "for a long time" (or "not
// for a long time"), marked 'd' and moved behind the predicate; ends with
// PlaceAdverbsAndModals(k).
void TranslateHaceQue(CEngine* engine, int16_t k);
// Focus and cleft constructions around a copular predicate of level k: 1
// when one was handed to TranslateFocusPhrases, 0 otherwise (the synthesis
// then runs its own rendering). May join, move or delete words on the way.
int16_t DetectFocusConstruction(CEngine* engine, int16_t k);

}  // namespace es_en
