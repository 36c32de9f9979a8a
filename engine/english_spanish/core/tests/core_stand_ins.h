// The rules of later stages that the core and the earlier stages reach
// through core/later_rules.h, for the tests, which stand in for them
// (core_stand_ins.cpp: weak defaults the real rules replace where a test links
// their stage); each is declared beside its definition as well.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/next_word_choices.h"
#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/core/property_exchange.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/time_adjectives.h"
#include "engine/english_spanish/core/word_form_limits.h"

namespace zelvo {
class COutputSink;
struct ITranslationSink;
}  // namespace zelvo

namespace en_es {

class CEngine;

// ---- Services of the later parts of the engine ------------------------------

// ---- Services of the Spanish transfer that the group and clause stages call --
// Weak defaults in core_stand_ins.cpp until the transfer stage lands them.

// The clause post-rules over words first..last; the result is handed back.
int16_t FinishClause(CEngine* engine, int16_t first, int16_t last);
// The main pass's steps for 'd', 'c' and 'p' words (may push groups).
void TranslateAdverbWord(CEngine* engine, int16_t w, int16_t previousClauseEnd);
void TranslateConjunctionWord(CEngine* engine, int16_t w, int16_t verbGroupEnd);
void TranslatePrepositionWord(CEngine* engine, int16_t w, int16_t verbGroupEnd);
// The particle "to" at *w; may push groups and move *w.
void HandleToParticle(CEngine* engine, int16_t* w, int16_t* verbGroupEnd, int16_t flag);
// The fallback for an 'e' word whose auxiliary chain was refused.
void BuildAuxiliaryFallbackGroup(CEngine* engine, int16_t w, int16_t previousClauseEnd, int16_t* verbGroupEnd);
// Recodes class-'a' words before an "s3" word as adjectives.
void AdjustAdjectiveBeforeQuantifier(CEngine* engine, int16_t w);
// When a variant of word i carries marker m, those variants lose it and, with
// flag 1, the others are deleted; *found (when given) becomes 1.
int16_t SelectVariantsByMarker(CEngine* engine, int16_t i, char marker, int16_t flag, int16_t* found);
// Keeps the variants of word i marked with a letter of the set (flags 1 and 2
// also keep unmarked ones); 0 when none carries one.
int16_t SelectVariantsByMarkerSet(CEngine* engine, int16_t i, const char* markers, int16_t flags);
// The nearest word within the distances (backward with direction 1) whose
// position p holds a letter of the set; stops at ".!?:;" and, backward, at
// the previous clause end; 0 when none.
int16_t FindWordWithLetter(CEngine* engine, int16_t i, int16_t minDistance, int16_t maxDistance, int16_t direction,
                           int16_t position, const char* letters);
// 1 when word i is a comparative.
int16_t IsComparativeWord(CEngine* engine, int16_t i);
// Marks the two 't' words of a correlative comparison.
void MarkComparativeCorrelative(CEngine* engine, int16_t a, int16_t b);
// The code has 'p' at 1 and 'h' at 5.
bool IsPrepositionClassH(const char* code);
// Clears the transfer's per-sentence fields (at the start of the main pass).
void ResetTransferSentenceState(CEngine* engine);

// ---- Framework choices that later stages call (next_word_choices.cpp) ---------

// ---- Services of the transfer that the group scanner and finalisation call --
// Weak defaults in core_stand_ins.cpp until their owners land them.

// The role of word i after a pre-modifier: 'a' before a noun or adjective,
// 'n' when its position 30 is set or a finite form follows, else '0'.
char GuessNounOrAdjectiveRole(CEngine* engine, int16_t i);
// Word i is an article ('t') with 'e' at position 4.
int16_t IsSingularDeterminerAt(CEngine* engine, int16_t i);
// Joins "de" with the article that follows word i.
void ChooseDeArticle(CEngine* engine, int16_t i);
// keep 1: only the variants of word i marked with the marker stay (the
// marker removed); keep 0: the marked ones go. Never the last variant.
int16_t FilterVariantsByMarker(CEngine* engine, int16_t keep, char marker, int16_t i);
// Some variant of word i carries the marker.
int16_t WordHasVariantMarker(CEngine* engine, int16_t i, char marker);
// Words first..mid move behind words mid + 1..last; nothing when mid >= last.
void RotateWords(CEngine* engine, int16_t first, int16_t mid, int16_t last);
// Word i is animate for the class letter; PropagateAnimacy writes word a's
// animacy mark into position 1255 of word b when a is animate.
int16_t IsAnimateWord(CEngine* engine, int16_t i, char classLetter, int16_t flags);
void PropagateAnimacy(CEngine* engine, int16_t a, int16_t b);

// ---- Time adjectives (owner: the special constructions) ----------------------
// The Spanish adjective of time for adjective code and semantic letter f:
// flags (1 after the noun, 2 before it, 4 no article), the preposition
// ("en", "a" or empty; 8 bytes) and the entry; 0 when there is no choice.
int16_t ChooseTimeAdjectiveForm(CEngine* engine, const char* code, char f, char* preposition,
                                TimeAdjectiveEntry* entry);

// ---- Framework readings that the group stages call (participle_readings.cpp) --

void TrimTranslationTail(CEngine* engine, int16_t i, int16_t flag);
int16_t SetWordTranslation(CEngine* engine, int16_t i, const char* text, int16_t paradigm, int16_t form);

char GetCodeLetter(CEngine* engine, int16_t position, const char* code);

}  // namespace en_es
