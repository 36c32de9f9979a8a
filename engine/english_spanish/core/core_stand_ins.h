// Members of the engine context whose owners have not landed yet, in their
// smallest working form: construction, defaults and clearing only. Each owner
// replaces its type here with the real one behind the same name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"

namespace zelvo {
class COutputSink;
struct ITranslationSink;
}  // namespace zelvo

namespace en_es {

class CEngine;


// ---- Services of the later parts of the engine ------------------------------

// Copies at most 255 characters of text into out (256 bytes); the
// transliteration step, which changes nothing in this engine.
void CopyShortText(CEngine* engine, const char* text, char* out);

// Framework services of the output assembly that have no version for this
// engine yet.
// 1 when word i's translation starts with one of the output adapter's
// reserved texts followed by '&'.
int16_t HasReservedPrefix(CEngine* engine, int16_t i);
// 1 when an output adapter is set, no outer object is, and the adapter's
// option cache holds the named option (with the value, when one is given).
int16_t IsOptionSet(CEngine* engine, const char* name, const char* value);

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
// Keeps or drops word i's complement variants by the word that follows.
void ChooseComplementByNextWord(CEngine* engine, int16_t i);
// Keeps word i's noun translations, puts the text before every variant and
// writes "d0000000" over positions 1 to 8.
void MakeAdverbWithText(CEngine* engine, int16_t i, int16_t unused, const char* text);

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
// One fixed Spanish entry of an adjective of time; an empty text names none.
struct TimeAdjectiveEntry {
  char text[32] = {};
  int16_t paradigm = 0;
  int16_t form = 0;
};
// The Spanish adjective of time for adjective code and semantic letter f:
// flags (1 after the noun, 2 before it, 4 no article), the preposition
// ("en", "a" or empty; 8 bytes) and the entry; 0 when there is no choice.
int16_t ChooseTimeAdjectiveForm(CEngine* engine, const char* code, char f, char* preposition,
                                TimeAdjectiveEntry* entry);

// ---- Framework readings that the group stages call (participle_readings.cpp) --
// Resolves an -ed or -ing word w into a noun, adjective or participle reading:
// kind 'e' a participle (which may open a verb group with push set), kind
// 'a' an adjective code ("a0", "00000a" from position 4); lastVerb (or null)
// is the verb chain's last-verb position; push also pushes a one-word group.
// The later stages' steps go through g_readingHooks (reading_hooks.h).
void MakeParticipleOrAdjectiveAt(CEngine* engine, int16_t w, char kind, int16_t* lastVerb, int16_t push);

}  // namespace en_es
