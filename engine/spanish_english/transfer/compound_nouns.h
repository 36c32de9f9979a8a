// Compound nouns taken apart and put together, so that adjectives can agree
// with their parts: a noun-adjective compound ("agua dulce": "water" +
// "fresh") split into a noun and an adjective word, an "X de Y" compound
// rebuilt as the words X, "de" and Y sharing its English translation, and a
// noun plus agreeing adjective replaced by their dictionary entry.
//
// Positions: 1-based word-list positions in the lexical stage, sentence
// positions (the slot's current alternative) afterwards. Parts are made into
// words by the lexical phase's look-up and analysis, which work while the
// word list exists: in the sentence stage a part that needs them is not made
// and the operation answers 0. Every failure leaves the compound as it was
// and removes every word the attempt inserted. Texts are cut: parts at 40
// characters, texts at 127.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The noun at p, its translation or lemma in two parts, becomes the noun at
// p and its modifier (an adjective word) at p+1. 1 when split.
int16_t SplitNounAdjectiveCompound(CEngine* engine, int16_t position);
// head and tail (128 bytes each) get the lower-cased text before and after
// its first " de " (at least five characters after the blank before "de");
// 1 when there is one.
int16_t SplitDeCompoundText(CEngine* engine, int16_t position, char* head, char* tail);
// The one-reading compound at p is rebuilt as head, "de" and the tail words,
// which share its translation. 1 when rebuilt.
int16_t SplitDeCompound(CEngine* engine, int16_t position, const char* head, const char* tail);
// Inserts the head word at p+1, "de" at p+2 and the tail words after them;
// 1 when all became words, else 0 with every inserted word removed.
int16_t BuildDeCompoundWords(CEngine* engine, int16_t position, const char* head, const char* tail);
// Lexical stage: the noun at p and the agreeing adjective at p+1 become the
// dictionary's noun entry "noun adjective". 1 when replaced.
int16_t JoinNounAdjectiveEntry(CEngine* engine, int16_t position);

}  // namespace es_en
