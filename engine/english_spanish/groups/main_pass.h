// The main pass of the group stage over one sentence: pre-passes, the walk
// that hands each word by its category letter to a group builder, and the
// clause closes that run the clause rule set and the transfer.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The whole stage for the sentence in words 1..wordCount.
void ParseAndTransferSentence(CEngine* engine);
// FinishClause(first, last); the fourth argument is not read.
int16_t FinishClauseEntry(CEngine* engine, int16_t first, int16_t last, int16_t unused);
// The clause's last word, unchanged.
int16_t AdjustClauseEnd(CEngine* engine, int16_t previousClauseEnd, int16_t last);
// The sentence pre-pass of the group grammar.
int16_t PrepareSentenceWordsEntry(CEngine* engine);
// Word i is a gerund used as a noun before a nominal group ("reading books"):
// its long noun block has 'n' at letter 43, a type-4 group starts at i + 1,
// and no determiner, adjective, numeral, quantifier or pronoun comes before.
bool IsGerundNounContext(CEngine* engine, int16_t i);

// The most runs of the clause rule set on one clause; the last is made with
// the re-run check off.
inline constexpr int kClauseRuleRunsMax = 8;

}  // namespace en_es
