// Morphology entry operations: literal entries, realised, cleaned and
// prefixed translations, case letters, group filters by class or mark, and a
// few code predicates, shared by the morphology routines and the later rules.
//
// An entry's translation holds variant groups ended by '#', items inside a
// group separated by '&', and a group's marks (at most 5 bytes and a TAB)
// before its first item; slot k of the paradigm and form arrays belongs to
// item k. Group filters never remove an entry's last group and write the
// entry back only when they answer 1. Texts are engine text (code page 850).
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

// ---- Translations -------------------------------------------------------------------
// The entry translates text as itself ('#' and '&' become '*'); code position
// 28 is '$' when the text begins with a variant mark.
void MakeLiteralEntry(CEngine* engine, const char* text, DictEntryRecord* entry);
// text goes before the first item of every group.
void PrependTextToEntry(CEngine* engine, const char* text, DictEntryRecord* entry);
// Every item realised as fixed text in form f (nouns raised by f - 1,
// adjectives set to f, others f with their enclitic thousands).
void InflectEntryVariants(CEngine* engine, DictEntryRecord* entry, int16_t f);
// Uninflected items joined to the item after them, empty items dropped.
void CleanEntryTranslation(CEngine* engine, DictEntryRecord* entry);
// Writes "@#" into buffer when one is given; answers 0.
int16_t ResetToUntranslated(CEngine* engine, DictEntryRecord* entry, char* buffer);
// " -x" becomes "-x"; " - " stays.
void JoinHyphenSpacing(CEngine* engine, DictEntryRecord* entry);
// 'L' capitalises each group, 'C' everything (c 0: the entry's own letter at
// code position 30, which becomes ' '); 1 when applied, else 0 and no change.
int16_t ApplyCaseLetter(CEngine* engine, DictEntryRecord* entry, char c);
// ApplyCaseLetter on token i's translations (after their marks); 1 when
// applied, and the token's letter at code position 30 becomes ' '.
int16_t SplitPossessive(CEngine* engine, int16_t i, char c);
// Form f for the inflected items of class c ('0' any, 'n', 'a', 'v') whose
// group has a mark of required (when given) and none of excluded (when
// given); flag 1 keeps a verb's enclitic thousands. 1 when a form was set.
int16_t SetItemFormsOfClass(CEngine* engine, DictEntryRecord* entry, int16_t f, char c, int16_t flags,
                            const char* required, const char* excluded);
void AgreeEntryMasculine(CEngine* engine, DictEntryRecord* entry);
// Noun entries get "un" (flag clear) or the definite article (flag set) in front.
void PrependArticleItem(CEngine* engine, DictEntryRecord* entry, int16_t flag);
int16_t TranslatePrefixedPart(CEngine* engine, const char* prefix, DictEntryRecord* entry);
void TreatAsUnknownWord(CEngine* engine, DictEntryRecord* entry);

// ---- Group filters: 1 when a group was kept (or a mark removed) ------------------------
int16_t KeepGroupsByParadigmRange(CEngine* engine, DictEntryRecord* entry, int16_t low, int16_t high,
                                  const char* marks);
int16_t RemoveMarkFromGroups(CEngine* engine, DictEntryRecord* entry, char mark);
int16_t KeepGroupsByType(CEngine* engine, DictEntryRecord* entry, int16_t type);
int16_t KeepNounAdjectiveGroups(CEngine* engine, DictEntryRecord* entry);
int16_t KeepAdjectiveGroups(CEngine* engine, DictEntryRecord* entry);

// ---- Codes ---------------------------------------------------------------------------------
// The code becomes a verbal noun ('7') carrying the former verb blocks.
void MakeVerbalNounCode(CEngine* engine, DictEntryRecord* entry);
bool HasExtraClass(CEngine* engine, const DictEntryRecord* entry);
bool HasBasicClass(CEngine* engine, const DictEntryRecord* entry);
void SimplifyMixedCode(CEngine* engine, DictEntryRecord* entry);
// Name-like noun or adjective readings (a test of its own, apart from the
// name tests of the hyphen analysis and the common-word test).
bool IsNameLikeCode(CEngine* engine, const DictEntryRecord* entry);
bool IsFiniteVerbCode(const char* code);
bool IsInflectedParadigm(CEngine* engine, int16_t paradigm);
bool TextEqualsIgnoreCase(CEngine* engine, const char* a, const char* b);
bool MatchesLowerCase(CEngine* engine, const char* a, const char* b);

}  // namespace en_es
