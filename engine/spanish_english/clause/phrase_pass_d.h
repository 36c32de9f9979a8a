// The tests and edits that the rules of pass D share (phrase_pass_d_*.cpp).
// Internal to the phrase-structure rules; every helper accepts any position.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/phrase_internal.h"

namespace es_en {

namespace phrase {

inline constexpr char kHumanClasses[] = "apnxy";        // persons and other words
inline constexpr char kComplementPronouns[] = "fhij";   // pronoun code 4 of a complement pronoun
inline constexpr char kPrepositionByCode = '\xA1';     // the English preposition code of "by"

// w agrees with the noun at p as a participle ('e') or adjective ('a'): the
// noun at p, the last head word of p, and with withPronoun a pronoun at p.
bool AgreesAsModifier(CEngine* e, int p, CWord* w, char cls, bool withPronoun);
// The first alternative of q is a participle that agrees with the noun at p.
bool ParticipleAgreesAt(CEngine* e, int p, int q, bool withPronoun);
// A plain complement without the noun codes 65 and 31 given.
bool PlainComplementAt(CEngine* e, int q, const char* code65, const char* code31);
// The exception of D7 and D8: a pronoun of code 3 't' that is the subject of
// the verb before it.
bool PronounSubjectBefore(CEngine* e, int p, int16_t k);
// A pronoun at q takes its object form.
void MakeObjectPronoun(CEngine* e, int q);
// The readings of the participle at q that a governed complement rules out.
void DropUngovernedReadings(CEngine* e, int q);
// A new position at q holding a copy of `source`, made a silent preposition;
// with ownWordId it gets a word record of its own, else it keeps the copied
// word's id. False when nothing was inserted.
bool InsertSilentPreposition(CEngine* e, int q, const CWord* source, bool capitals, bool ownWordId);

// A comparative word: adverb code 5 'q' or adjective code 31 'q'.
bool IsComparativeWord(CEngine* e, CWord* w);

// Procedure R: the modifier at p+1, its preposition and complement join p.
PhraseStep AttachPostModifier(CEngine* e, PhraseScanState& s, int16_t k);
// Further complements behind separators that repeat the preposition l join
// p; with coordinate, also coordinated group words (R step 7).
void AbsorbRepeatedPrepositions(CEngine* e, int p, int16_t k, char l, char code, bool coordinate);

}  // namespace phrase

}  // namespace es_en
