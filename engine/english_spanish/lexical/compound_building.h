// Compound translation building: the entry of a compound (well-known, x-ray,
// red/green) made from the entries of its parts, group by group, and the
// code pairs of two parts reduced to the pairs the compound rules test.
//
// Flags of CombineCompoundParts: the low two bits are the glue (0 the parts'
// items follow one another, 1 hyphen, 2 slash, 3 the touching items join into
// one); 16 the first part gives the code (else the second); 256 the other
// part's variants are not normalised. Texts are cut at 1024 characters and
// slots at 32; what does not fit is dropped. The result may be either part.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

inline constexpr int16_t kGlueMask = 3;
inline constexpr int16_t kGlueHyphen = 1;
inline constexpr int16_t kGlueSlash = 2;
inline constexpr int16_t kGlueJoin = 3;
inline constexpr int16_t kFirstPartHead = 16;
inline constexpr int16_t kKeepOtherVariants = 256;

void CombineCompoundParts(CEngine* engine, const DictEntryRecord* first, const DictEntryRecord* second,
                          const char* text, DictEntryRecord* result, int16_t flags);
// Once per shared class, the results merged under the compound keys.
void CombineCompoundByClasses(CEngine* engine, const DictEntryRecord* first, const DictEntryRecord* second,
                              const char* text, DictEntryRecord* result, int16_t flags);
// Pairs are two-character texts, rewritten in place.
void NormalizeCompoundCodePairs(CEngine* engine, char* first, char* second);
void NormalizeCodePair(CEngine* engine, char* pair);
// A verb code becomes a participle code ("z0", the participle block zeroed).
void RecodeVerbAsParticiple(CEngine* engine, DictEntryRecord* entry);
// Fixed Spanish text with the head noun in number n (1 or 2) and its
// adjectives agreeing; answers the number of groups.
int16_t RealiseEntryItems(CEngine* engine, DictEntryRecord* entry, int16_t n);
void GetHeadAgreementLetters(CEngine* engine, int16_t paradigm, int16_t n, const char* code, char* gender,
                             char* number);

}  // namespace en_es
