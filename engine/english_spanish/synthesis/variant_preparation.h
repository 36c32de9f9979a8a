// Preparation of the clause variants before their transfer: a verb and its
// governed word translated as one dictionary expression, and the Spanish
// subject of the clause settled by the verb's construction (kept, made
// impersonal, an inserted or promoted subject pronoun, a dropped pronoun).
// PrepareVariantTransfer is the entry the clause assembly calls once per
// variant.
//
// Element indexes are 1-based clause elements, 0 none; an invalid word index
// fails every test, and a mark written for it is dropped.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/pair_links.h"

namespace en_es {

class CEngine;
struct ClauseVariant;
struct WordRecord;

// The kinds of CheckGovernedPair: a verb and its subject-side word, two
// coordinated participles, a participle or -ing form of the phrase
// recognition, a verb and its object.
inline constexpr int16_t kPairVerbSubject = 1;
inline constexpr int16_t kPairParticiples = 2;
inline constexpr int16_t kPairPhraseParticiple = 3;
inline constexpr int16_t kPairVerbObject = 4;

// Words a and b translated together when the dictionary holds them as one
// expression: 0 when nothing was found (or either word was translated so
// already, 'D' at 1076); else bit 0 a got the first part, bit 1 b the second.
int16_t CheckGovernedPair(CEngine* engine, int16_t a, int16_t b, int16_t type, int16_t apply);
// The group stage's step for modifier word i (a participle or a word with 'p'
// at 1236) before its noun: CheckGovernedPair of the kind, applied.
void TransferModifierAt(CEngine* engine, int16_t i, int16_t noun, int16_t type);
// Word i takes the record's translation variants (ended by paradigm 0) and
// text; its grammar code and its word id stay.
void CopyVariantsFromRecord(CEngine* engine, int16_t i, const WordRecord* record);
// The preposition element after k (before last) that carries a prepositional
// object; 0 when a verbal element or the end comes first.
int16_t FindPrepositionalObjectElement(CEngine* engine, int16_t k, int16_t last);
// 1 when the first word of element k is a singular determiner.
int16_t IsSingularDeterminerElement(CEngine* engine, int16_t k);

// Per-piece preparation before any piece is transferred.
void PrepareVariantTransfer(CEngine* engine, ClauseVariant* variant);

}  // namespace en_es
