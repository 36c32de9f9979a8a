// The synthesis stage's word steps that the group stage's builders reach
// through core/later_rules.h (group_word_steps.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The word of pending entry k gets a finite-verb code and its group enters
// the predicate list before entry j.
void MakePendingPredicate(CEngine* engine, int16_t k, int16_t j);
int16_t SettleVerbTranslations(CEngine* engine, int16_t i);

// Keeps the variant groups of word i that carry one of the marks (flags 1
// and 2 also keep unmarked ones); whether any carried one.
int16_t SelectVariantByText(CEngine* engine, int16_t i, const char* marks, int16_t flags);

}  // namespace en_es
