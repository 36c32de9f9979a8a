// A subject's person, number, gender and animacy written into its verb's
// dictionary columns (5 to 9): the rules of subject_features.cpp that other
// files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/feature_restrictions.h"

namespace es_en {

class CEngine;
class CWord;

// The subject's features into the verb's dictionary columns. number 1 or 2
// is written into column 6 (3 leaves it); gender 1, 2 or 4 into column 7 (3
// leaves it, 7 takes the subject's gender, number and animacy masks). The
// last argument is not read. A subject pronoun of position 3 '4' or '8'
// turns the verb's leading third-person dictionary rows into second person.
void UnifyOnColumns(CEngine* engine, CWord* subject, CWord* verb, int16_t number, int16_t gender, int16_t unused);
// UnifyOnColumnsAt with gender 7, then the verb's current person, number,
// gender and animacy (0, 1, 2, 4) take the dictionary values (5, 6, 7, 9);
// the form columns 3 and 8 stay.
void UnifyAndCommitFeaturesAt(CEngine* engine, int16_t pos, CWord* verb, int16_t number);
// UnifyOnColumns with the current alternative of sentence slot pos as subject.
void UnifyOnColumnsAt(CEngine* engine, int16_t pos, CWord* verb, int16_t number, int16_t gender, int16_t unused);

}  // namespace es_en
