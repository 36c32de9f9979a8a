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

// The most runs of the clause rule set on one clause; the last is made with
// the re-run check off.
inline constexpr int kClauseRuleRunsMax = 8;

}  // namespace en_es
