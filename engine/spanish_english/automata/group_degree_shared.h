// Small helpers shared by the degree and adjective-group rule files.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace group_rules {

inline bool Valid(CEngine* e, int p) { return IsValidPosition(e, static_cast<int16_t>(p)) != 0; }
// Letter k of the first reading of class cls at p.
inline int16_t Letter(CEngine* e, int p, char cls, int k) {
  return GetCodeOfClassAt(e, static_cast<int16_t>(p), cls, static_cast<int16_t>(k));
}
// Some reading of class cls at p has ch at k.
inline bool Has(CEngine* e, int p, char cls, int k, char ch) {
  return WordHasCode(e, GetWordAt(e, static_cast<int16_t>(p)), cls, static_cast<int16_t>(k), ch) != 0;
}
// The first adverb reading is "m\xA0s" (letter 3 'm') or "menos" ('h').
inline bool IsDegreeAdverb(CEngine* e, int p) {
  const int16_t k = Letter(e, p, 'd', 3);
  return k == 'm' || k == 'h';
}
inline bool HasMark(CEngine* e, int p, const char* marks) {
  return FindHomonymWithShortCodeCharAt(e, static_cast<int16_t>(p), marks) > 0;
}
inline void Drop(CEngine* e, int p, const char* marks, char cls = 0) {
  DropByShortCodeAt(e, static_cast<int16_t>(p), marks, cls);
}
inline void Keep(CEngine* e, int p, const char* marks) { KeepByShortCodeAt(e, static_cast<int16_t>(p), marks); }
// An adverb's letter 2 that lets the degree rules grade it: 'e', 'f', 'c' or
// '0'. The compiled dictionary leaves an unset letter blank, which stands for
// '0' here (0 is no adverb reading at all).
inline bool IsGradableAdverbKind(int16_t kind) {
  return kind == ' ' || (kind != 0 && std::strchr("efc0", kind) != nullptr);
}

// Translation-code ranges of the inflection header.
inline int16_t NounParadigmStart() { return g_flexHeader[15]; }
inline int16_t AdjectiveParadigmStart() { return g_flexHeader[16]; }
inline int16_t VerbParadigmStart() { return g_flexHeader[17]; }
inline int16_t VerbParadigmEnd() { return g_verbCodeEnd; }

// An adverb whose readings are all adverbs and whose letter 2 is not one of
// the degree-taking kinds 'e', 'f', 'c', '0'.
bool IsPlainSingleAdverb(CEngine* engine, int16_t p);
// The word at p absorbs the source span of the word at q (before or after).
void TakeOverSpan(CEngine* engine, int16_t p, int16_t q);
// Deletes the word at p (a plain word-list deletion).
void DeleteWord(CEngine* engine, int16_t p);

}  // namespace group_rules

}  // namespace es_en
