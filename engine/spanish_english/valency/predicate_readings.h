// The predicate's readings made to fit its arguments just before a clause
// level is rendered in English. k is a clause level.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"

namespace es_en {

class CEngine;

// Drops pronoun readings of the subject or object that translate exactly like
// the other argument, and the predicate readings whose subject frame ('*')
// does not accept the subject's noun class; sets the first subject slot's
// required-feature letter.
void SelectPredicateReadingsForSubject(CEngine* engine, int16_t k);
// An object recorded for both words of a joined verb group is kept for one of
// them only. Always 0.
int16_t DropDuplicateObjectVariant(CEngine* engine, int16_t k);

void DistinguishSubjectObjectPronouns(CEngine* engine, int16_t k);
// Does nothing; answers values.
int16_t* SynthesisHookNoOp(int16_t* values, int16_t k);
// The first two object slots holding one word for both verbs of a group:
// the slots of one variant are cleared; answers 0.
int16_t ResolveSharedGroupObject(CEngine* engine, int16_t k, char mode);

}  // namespace es_en
