// Helpers shared by the verb-group rules of this folder: the feature-row
// tests and operations in the shape the rules state them, and the clause
// frame fields of a level.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/options.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_area.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace verbs {

// Columns of a feature row beyond kFeatureVerbForm: the dictionary columns.
inline constexpr int16_t kPerson = kFeaturePerson;
inline constexpr int16_t kNumber = kFeatureNumber;
inline constexpr int16_t kGender = kFeatureGender;
inline constexpr int16_t kForm = kFeatureVerbForm;
inline constexpr int16_t kDictPerson = 5;
inline constexpr int16_t kDictNumber = 6;
inline constexpr int16_t kDictGender = 7;
inline constexpr int16_t kDictForm = 8;
inline constexpr int16_t kDictAnimacy = 9;
inline constexpr int16_t kVerbMark = 10;
// Column-8 marks stored upstream: inherit every form from the governing verb.
inline constexpr int16_t kInheritAll = -1;
inline constexpr int16_t kInheritButFirst = -2;
inline constexpr int16_t kImperative = 256;
inline constexpr int16_t kInfinitive = 512;
inline constexpr int16_t kGerund = 1024;
inline constexpr int16_t kParticiple = 2048;

inline bool ValidLevel(int16_t level) { return level >= 0 && level < CLAUSE_LEVELS; }
inline bool Valid(CEngine* e, int16_t pos) { return IsValidPosition(e, pos) != 0; }
inline int16_t I16(int v) { return static_cast<int16_t>(v); }

// A verb reading of the word has a row whose column equals the value.
inline bool HasRow(CEngine* e, CWord* w, int16_t col, int16_t val) {
  return WordHasVerbFeatureRow(e, w, col, val, -1, 0, -1, 0) != 0;
}
inline int16_t VerbOp(CEngine* e, CWord* w, char op, int16_t col, int16_t val) {
  return ApplyVerbFeatureOp(e, w, op, col, val, -1, 0, -1, 0, -1, 0);
}
inline int16_t VerbOp2(CEngine* e, CWord* w, char op, int16_t c1, int16_t v1, int16_t c2, int16_t v2) {
  return ApplyVerbFeatureOp(e, w, op, c1, v1, c2, v2, -1, 0, -1, 0);
}
inline bool Option(CEngine* e, const char* name, const char* value) { return IsOptionSet(e, name, value); }

// Alternative 0 of the predicate slot, the slot itself.
inline CWord* FirstReading(CEngine* e, int16_t pos) { return GetWordAtAlt(e, pos, 0); }
inline bool HasVerbCode(CEngine* e, CWord* w, int16_t k, char ch) { return WordHasCode(e, w, 'v', k, ch) != 0; }
inline bool FirstVerbCodeIs(CEngine* e, CWord* w, int16_t k, char ch) {
  return WordGetCodeOfClass(e, w, 'v', k) == static_cast<unsigned char>(ch);
}

// Pronoun readings of the word admit person 1 and number 1.
inline bool AdmitsFirstPersonSingular(CEngine* e, CWord* w) {
  return ApplyFeatureOp(e, w, 'm', '?', kPerson, 1, kNumber, 1, -1, 0, -1, 0) != 0;
}
inline int16_t CandidateOf(CEngine* e, int16_t level) { return e->candidateGroup[level].word; }

}  // namespace verbs

}  // namespace es_en
