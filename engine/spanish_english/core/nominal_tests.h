// Nominal and adverbial word tests: animate, inanimate and classed
// nominals, nominal arguments of a level, pronoun complements, nouns used as
// adverbials, free-standing joined groups and filled government lists. They
// read only and answer 1 (yes) or 0.
//
// Positions follow GetWordAt (see clause_navigation.h); k is a clause level
// 0..4, where a Part of the interface allows it -1 for none. A level outside
// 0..4 has no predicate.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// Animate nominal that can head a noun group; never for a noun of position
// 32 in g, j, o, 0xA1, 0xAF, 0xA2, 0xA3, 0xA9 (unless an animate pronoun).
int16_t IsAnimateNominal(CEngine* engine, CWord* word);
int16_t IsInanimateNominal(CEngine* engine, CWord* word);
// Nominal of a known class; a noun of position 32 '0' counts only when the
// word is written with an initial capital (case mark 'L').
int16_t IsClassedNominal(CEngine* engine, CWord* word);
int16_t IsClassedNominalAt(CEngine* engine, int16_t pos);
// Nominal argument of level k (sentence stage).
int16_t IsNominalAt(CEngine* engine, int16_t p, int16_t k);
// The variant usable in both stages; k -1 means no level.
int16_t IsNominalAtEx(CEngine* engine, int16_t p, int16_t k);
// A pronoun complement (position 4 e, d), or a nominal right after the
// preposition of class 'a' inside level k.
int16_t IsPronounComplement(CEngine* engine, int16_t p, int16_t k);
// 1 when the word at p works as an adverbial, not as an argument.
int16_t TestAdverbialWord(CEngine* engine, int16_t p, int16_t k);
// 1 when the joined position p is a compact group that can stand as an
// argument (sentence stage).
int16_t TestFreeNominal(CEngine* engine, int16_t p);
// 1 when the position p (sentence stage) is a definite article and a noun
// that is a part of the body or a garment (noun position 72 'b'): a group a
// reflexive clitic of its verb owns ("se lava las manos": his hands).
int16_t IsOwnedPartAt(CEngine* engine, int16_t p);
// The group right after the verb at p (past the clitic at r when it stands
// there) inside level k when it is such an owned part; -1.
int16_t OwnedPartAfterVerb(CEngine* engine, int16_t k, int16_t p, int16_t r);
// 1 when some reading of the word at p has a government entry (all 16 are
// read) with a valid governed position and a subject link.
int16_t PredicateHasGovernmentSlots(CEngine* engine, int16_t p);

}  // namespace es_en
