// Compound combination rules: the single entry of a two-part English word
// (five-year, well-known, man-made) built from its part entries P and Q, with
// the Spanish parts in Spanish order, a linking preposition where Spanish
// needs one, and the code of the class the compound has in the sentence.
//
// The rules write the result O; the number, age, participle-adjective and
// preposition rules change the parts they are given, the others work on
// copies. Spanish literals of the rules: "años", "de", "por", "con", "mayo".
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

void BuildNumberCompound(CEngine* engine, DictEntryRecord* p, DictEntryRecord* q, DictEntryRecord* o);
void BuildNumberCompoundText(CEngine* engine, DictEntryRecord* p, DictEntryRecord* q, const char* unused,
                             DictEntryRecord* o);
void BuildAgeCompound(CEngine* engine, DictEntryRecord* p, DictEntryRecord* q, const char* source,
                      DictEntryRecord* o);
void BuildParticipleAdjective(CEngine* engine, DictEntryRecord* p, DictEntryRecord* q, const char* source,
                              DictEntryRecord* o);
// Uses the word list slots at the current word index and the one after it;
// leaves the result token at the current index.
void BuildParticipleCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                             DictEntryRecord* o);
// The entry point of the special constructions.
void BuildCompoundEntry(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q, const char* source,
                        DictEntryRecord* o);
void BuildGerundCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q, const char* source,
                         DictEntryRecord* o);
void BuildAdverbGerundCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                               const char* source, DictEntryRecord* o);
void BuildAdjectiveGerundCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                                  const char* source, DictEntryRecord* o);
void BuildNounGerundCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                             const char* source, DictEntryRecord* o);
void BuildAdjectiveNounCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                                int16_t kinds, const char* source, DictEntryRecord* o);
void BuildNounAdjectiveCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                                int16_t kinds, const char* source, DictEntryRecord* o);
// firstKind is the look-up result of the compound's first part (below 256:
// not found with its hyphen).
void BuildNounNounCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q, int16_t firstKind,
                           int16_t secondKind, const char* source, DictEntryRecord* o);
void BuildAdjectivePairCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                                int16_t kinds, const char* source, DictEntryRecord* o);
// Middle preposition m of p-m-q; false when the parts do not fit.
bool BuildPrepositionLink(CEngine* engine, DictEntryRecord* m, DictEntryRecord* p, DictEntryRecord* q,
                          DictEntryRecord* out);
bool BuildPrepositionalAdjective(CEngine* engine, DictEntryRecord* p, DictEntryRecord* q, DictEntryRecord* o);
// A verb "may" (key "v3", position 9 'm') becomes the noun "mayo".
void RecodeMayAsMonth(CEngine* engine, DictEntryRecord* entry);

}  // namespace en_es
