// The verb-group automaton of the lexical phase, the periphrasis handlers it
// calls, and the choice of English modal and auxiliary forms.
//
// Positions are 1-based word-list positions while the word list exists (the
// lexical phase), 0-based sentence positions afterwards (SelectModalForm's
// sentence branch only). Code letters count from 0 (letter 0 the class
// letter); "code N" of a class is letter N of its first reading. English form
// numbers: 1 base, 2 present 1sg, 3 present 3sg, 4 other present, 5 past
// 1/3sg, 6 other past, 7 past participle, 8 -ing. Paradigm codes are offsets
// from the English verb base (value 17 of the paradigm header, g_flexHeader;
// g_verbParadigmBase is the Spanish one): +1 a regular verb by its text, +17
// "can", +22 "do" ("d"), +30 "have" ("ha"), +36 the modal whose form 6 is the
// past modal, +70 "be" (empty text), +93 an invariable modal ("must",
// "should").
//
// Nothing here reports an error: every operation does nothing at a position
// that holds no word, and no filter leaves a word without a reading.
#pragma once

#include <cstdint>

// GOVERNMENT_MARKS, READING_MARKS.
#include "engine/spanish_english/core/reading_marks.h"

namespace es_en {

class CEngine;
class CWord;

// --- The automaton --------------------------------------------------------------

// Folds the negation particle "no" into the verb it negates (verb code 24 'n',
// property slot 1 = 1) and moves clitics in front of the verb that governs
// their infinitive, gerund or participle. Before the part-of-speech passes.
void FoldParticleIntoVerb(CEngine* engine);
// Walks LEXVERB from every word of the list; a walk that does not get past its
// start moves the next start on by one. A table whose links leave it runs no
// walk.
void RunVerbGram(CEngine* engine);
// verbMarkA, verbMarkB, verbMarkC and verbSavedPosition := 0.
void ResetVerbGramMarks(CEngine* engine);
// 1 when condition `test` with `argument` holds at `position`: 0 always (also
// past the end); any other never at an invalid position; 1 'v' a verb or
// participle reading; 31 'g'/'p'/'i'/'d' a gerund / participle / infinitive /
// adverb reading; 34 some verb code 130 = argument; 44 a participle reading
// and some verb code 130 = argument; 52 / 62 adverb / preposition code 3;
// 72 some pronoun code 3; 1 with another argument the first reading's class
// letter; any other code letter test - 1 of the first reading.
int16_t TestVerbGramCondition(CEngine* engine, int16_t position, int16_t test, uint8_t argument);
// Runs action 0..255 (0, 1, 8 and 33.. do nothing); *position may move.
void DoVerbGramAction(CEngine* engine, int16_t action, int16_t* position);
// After a word-list edit at *position: kind '-' (deleted) lowers every mark
// above it by one and sets *position to 0; any other kind (inserted) raises
// every mark above it by one.
void ShiftVerbGramMarks(CEngine* engine, int16_t* position, char kind);

// --- Periphrases (each takes the walk's position, the dependent verb) ---------------

// Joins the group's leading words (from the smallest of p and the set marks)
// into the word before p, flags it with verb code 18 'A' and marks the group.
void CollapseVerbGroup(CEngine* engine, int16_t* position);
void TranslateCouldHave(CEngine* engine, int16_t* position);            // "could have" + participle
void TranslateStopDoing(CEngine* engine, int16_t* position);            // "stop" ["myself"] "from" + -ing
void TranslateObligationModal(CEngine* engine, int16_t* position);      // "must", "have to", "should have"
void TranslateMustHave(CEngine* engine, int16_t* position);             // "must" / "should" have + participle
void TranslateMustModal(CEngine* engine, int16_t* position);            // "must" / "should"
void TranslateImpersonalNecessity(CEngine* engine, int16_t* position);  // "have to" / "be necessary"
void TranslateHaveToPerfect(CEngine* engine, int16_t* position);        // "have had to"
void TranslateNecessaryToBe(CEngine* engine, int16_t* position);        // "be necessary"
void TranslateJustDone(CEngine* engine, int16_t* position);             // "have just" + participle
// x = the auxiliary (the word before the dependent verb).
void TranslateProgressive(CEngine* engine, int16_t x);                  // "be" + -ing, "have been" + -ing
void TranslateStativeParticiple(CEngine* engine, int16_t x);            // "be", "be still", "remain"

// --- Modal forms ------------------------------------------------------------------

// SelectModalForm on the word at the position (the word-list word, else
// alternative 0 of the sentence position) with level -1.
void SelectModalFormAt(CEngine* engine, int16_t position);
// Lexical phase: "can" becomes "be able" in the tenses English lacks it (1,
// 16, 128, 512, 1024). Afterwards: SelectAuxiliaryForm for W with every head
// verb of the sentence position, from firstHeadAlternative over the
// separator-joined verbs.
void SelectModalForm(CEngine* engine, CWord* w, int16_t position, int16_t level);
// The full choice after the lexical phase, by W's Spanish tense (column 8).
void SelectAuxiliaryForm(CEngine* engine, CWord* w, CWord* d, int16_t position, int16_t level);
// Readings whose first part is "can" (base + 17) become "be" + "able"; the
// reading count.
int16_t UseBeAbleForm(CEngine* engine, CWord* word);
// Puts "will", "would" or "should" in front of the word's verb parts.
void AddModalAuxiliary(CEngine* engine, CWord* word, const char* text);
// The English form of the verb at the position by its verb form (column 3):
// 1 and 2 present 3sg, 4 past 1/3sg, 16 "would" in front.
void SetConditionalForm(CEngine* engine, int16_t position);

}  // namespace es_en
