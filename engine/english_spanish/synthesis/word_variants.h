// Translation variants of the word records: the guards, the translation
// setters, the marker tests and the selections and filters by marker,
// marker set or paradigm range.
//
// A word's translation text holds variants ("0x06 TAB item & item # item #"),
// each optionally led by up to five markers and a TAB; item k owns slot k of
// the paradigm, form and third arrays (translation format: alternatives.h).
// Every operation parses the text into an alternatives list from the pool,
// changes the list and writes it back; the list goes back to the pool on
// every path. A word linked to a partner (same letter at position 1320)
// keeps the partner parallel: deleting variant k deletes the partner's
// variant k too; marker removal touches the word alone. No filter leaves a
// word without a variant. Results are 1 for done or true, 0 otherwise; an
// invalid index gives 0 and changes nothing. A frozen word (position 28 'N')
// is refused by every selection and filter.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/word_class.h"

namespace en_es {

class CEngine;
struct WordRecord;

// ---- Guards -------------------------------------------------------------------------
int16_t IsWordIndexValid(CEngine* engine, int16_t i);
// Valid and not frozen.
int16_t IsWordChangeable(CEngine* engine, int16_t i);

// ---- Setting a translation --------------------------------------------------------------
// The one variant text + "#" (cut at 1024 characters), paradigm and form in
// slot 0, slots 1 and 2 zero. Form -1 keeps slot 0's form, paradigm -1 its
// paradigm; both -1 change nothing.
void SetRecordTranslation(WordRecord* record, int16_t paradigm, int16_t form, const char* text);
// SetWordTranslation with the paradigm in the low and the form in the high
// 16 bits of packed.
int16_t SetWordTranslationPacked(CEngine* engine, int16_t i, const char* text, int32_t packed);
// The last item of every variant gets text, paradigm and form; the other
// items go. Variants and markers stay, so a partner stays parallel. A word
// without a variant is set by SetWordTranslation.
void SetEveryVariantTranslation(CEngine* engine, int16_t i, int16_t paradigm, int16_t form, const char* text);

// ---- Marker tests -------------------------------------------------------------------------
// While the lexical token list exists, word i is token i (also for
// WordHasVariantMarker).
int16_t WordHasVariantMarkerIn(CEngine* engine, int16_t i, const char* set);
// The first marker of the set, in set order, that word i carries; 0 none.
unsigned char FindWordVariantMarker(CEngine* engine, int16_t i, const char* set);
// Markers of the variant holding item k (a '0' kept behind the TAB counts).
int16_t GetVariantMarkCount(const AlternativesList* list, int16_t k);

// ---- Selections and filters -----------------------------------------------------------------
// SelectVariantsByMarker(i, m, drop, found): variants with m lose it; with
// drop, variants without m go (never the last); *found (may be null) becomes
// 1 when a variant carried m; 1 when word i is changeable and carries m.
// FilterVariantsByMarker(keep, m, i): keep 1, the variants with m stay and
// lose it; keep 0, the variants with m go (the last one stays, without m);
// refused (0) under the shield '+' at 1266; 1 for a frozen word or a word of
// one variant. SelectVariantsByMarkerSet(i, set, flags) keeps the variants
// carrying a marker of set; flag 1 keeps unmarked ones too; flag 2 falls
// back to the unmarked variants when none carries one.
// The same on a record: no frozen test, no partner; 1 when a variant to keep
// was found.
int16_t SelectRecordVariantsByMarkerSet(CEngine* engine, WordRecord* record, const char* set, int16_t flags);
// Drops the variants carrying a marker of set; nothing changes (0) unless
// one goes and one stays.
int16_t DropVariantsWithMarkers(CEngine* engine, int16_t i, const char* set);
int16_t DropRecordVariantsWithMarkers(CEngine* engine, WordRecord* record, const char* set);
// Drops every marked variant whose markers do not all lie in allowed (may be
// null); nothing changes (0) when that would take the last variant.
int16_t DropMarkedVariants(CEngine* engine, int16_t i, const char* allowed);
// A variant is in range when an item's paradigm p has lo < p < hi. Mode ' '
// drops the variants in range, '1' those outside; any other mode none. 1
// when a variant stays; nothing is written when none would.
int16_t FilterVariantsByParadigmRange(CEngine* engine, int16_t i, int16_t lo, int16_t hi, unsigned char mode);
// The element forms: on element k's head, or on its partner when the partner
// lies in the element before the head and the head lacks m.
int16_t SelectElementVariantsByMarker(CEngine* engine, int16_t k, char m, int16_t drop, int16_t* found);
int16_t FilterElementVariantsByMarker(CEngine* engine, int16_t keep, char m, int16_t k);

// When a variant of word i carries marker m, those variants lose it and, with
// flag 1, the others are deleted; *found (when given) becomes 1.
int16_t SelectVariantsByMarker(CEngine* engine, int16_t i, char marker, int16_t flag, int16_t* found);
// Keeps the variants of word i marked with a letter of the set (flags 1 and 2
// also keep unmarked ones); 0 when none carries one.
int16_t SelectVariantsByMarkerSet(CEngine* engine, int16_t i, const char* markers, int16_t flags);
// keep 1: only the variants of word i marked with the marker stay (the
// marker removed); keep 0: the marked ones go. Never the last variant.
int16_t FilterVariantsByMarker(CEngine* engine, int16_t keep, char marker, int16_t i);
// Some variant of word i carries the marker.
int16_t WordHasVariantMarker(CEngine* engine, int16_t i, char marker);

// Word i's translation becomes text + "#" with the paradigm and form (-1
// keeps slot 0's; both -1 change nothing); the link marks of i and its
// partner are cleared. 1 when it had a partner, else 0.
int16_t SetWordTranslation(CEngine* engine, int16_t i, const char* text, int16_t paradigm, int16_t form);

}  // namespace en_es
