// The rules of the clause stage and the transfer that the verb-chain and
// main-verb builders reach through core/later_rules.h, for the tests over the
// group stage, which stand in for them (groups_stand_ins.cpp: weak defaults
// the real rules replace); each is declared beside its definition as well.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Fills the group code with the verb features of word i.
void CopyVerbFeaturesToGroup(CEngine* engine, char* code, int16_t i);
// Word i becomes the connector "cuando".
void SetCuandoConnector(CEngine* engine, int16_t i);
// Word i becomes a linking 'c' word; with the flag, translated "a".
void SetLinkingA(CEngine* engine, int16_t i, int16_t flag);
// A '?' word comes before the next '.', ':', ';' or '!' word from word i on.
int16_t IsInQuestion(CEngine* engine, int16_t i);
// Clears word i's government pairs of the set letter ('t', 'i', 's', 'p').
int16_t ClearWordGovernmentPairs(CEngine* engine, int16_t i, char set);
// Keeps the variant groups of word i that carry one of the marks (flags 1
// and 2 also keep unmarked ones); whether any carried one.
int16_t SelectVariantByText(CEngine* engine, int16_t i, const char* marks, int16_t flags);
// Deletes word i's variants whose marks are not all allowed (every marked
// one with no set); also on the linked word.
int16_t DropMarkedVariants(CEngine* engine, int16_t i, const char* allowed);

// Exchanges the word records of words a and b.
void SwapWords(CEngine* engine, int16_t a, int16_t b);
// Exchanges the codes of words a and b.
void SwapWordCodes(CEngine* engine, int16_t a, int16_t b);
// Copies word a's government pairs of set `from` into word b's set `to`.
void CopyWordGovernmentPairs(CEngine* engine, int16_t a, int16_t b, char from, char to);

}  // namespace en_es
