// The adjective-group automaton (degree and comparison around adjectives,
// participles and adverbs) and the degree rules it hands its constructions to.
//
// Positions are 1-based word-list positions; letters of a grammar code count
// from 0 (letter 0 the part-of-speech letter); "the first X reading" is the
// first reading of class X, and a letter of a missing reading reads 0. A
// word's degree letters are adjective letter 31, adverb letter 5 and verb
// letter 3 (participles and gerunds): 'q' comparative, 's' superlative, 'j'
// the "as"/"so" construction, '5' (adjective only) "as possible". Marks are
// short-code characters; "keep" by mark acts when some reading has it, "drop"
// when some but not all have it; no rule leaves a word without a reading.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CHomonym;
class CWord;

// The short-code marks by which the degree and group rules recognise (and
// drop) the readings that a construction marked: the comparative (0xAB) and
// superlative (0xAC) readings, the degree-adverb marks (0x11, 0x13 to 0x15,
// 0x17, 0x18, 0x1E, 0x1F, 0xF7), the "as"/"so" copies (0xBC, 0xDB) and the
// reading marks '~', '?', 0xB5, 0xBA, 0xEC, 0xF8.
extern const char MARKED_READING_CHARS[];

// --- The automaton ---------------------------------------------------------------

// Walks LEXADJ from every position (the marks survive between walks; action
// 99 clears them), then the finishing pass: adverbs drop their 0x17 readings,
// a subordinator of letter 3 'a' its 0x17/0xF7 readings (each when some but
// not all have the mark), and MarkSuperlativeWord. A table whose links leave
// it runs no walk (the finishing pass still runs).
void RunAdjGram(CEngine* engine);
void ClearAdjGramMarks(CEngine* engine);

// The condition codes of the table: 0 always; any other at an invalid
// position never; 1 with 'a' / 'e' / 'd' an adjective / participle / adverb
// reading, '#' mark 4 set, '&' IsDeterminedAdjective, '@' a determiner found,
// any other character letter 0 of the first reading; 2..50 letter code - 1 of
// the first reading; 51..60 letter code - 49 of the first adverb reading;
// 61..70 a participle reading and letter code - 59 of the first verb reading;
// 71.. letter code - 41 of the first adjective reading. 1 or 0.
int TestAdjGramCondition(CEngine* engine, int16_t position, int16_t code, uint8_t argument);
// What a word needs for condition (code, argument) to hold on it: a reading
// of class `reading`, or else (reading 0) letter 0 of its first reading equal
// to `firstLetter`. `known` false when the condition asks anything else.
struct AdjConditionNeed {
  bool known;
  char reading;
  uint8_t firstLetter;
};
AdjConditionNeed AdjGramConditionNeed(int16_t code, uint8_t argument);
// The action codes: 2, 10 advance; 3 back one; 4..8 set mark code - 3 and
// advance; 9, 11..18 the degree handlers; 99 clear the marks; others nothing.
void DoAdjGramAction(CEngine* engine, int16_t code, int16_t& position);

// The determiner of the adjective or participle at `position`: 1 when one is
// found (its position in *determiner, or -1 when the answer rests on the noun
// group rather than one word), else 0 and -1.
int16_t FindAdjectiveDeterminer(CEngine* engine, int16_t position, int16_t* determiner);
// Non-zero when the adjective at `position` is determined: 1, or the position
// of a pronominal-adjective determiner of letter 5 'e'.
int16_t IsDeterminedAdjective(CEngine* engine, int16_t position);

// --- Degree ---------------------------------------------------------------------------

// Rewrites the English translations of the word at `position` for degree 1
// (comparative) or 2 (superlative): a synthetic ending where the adjective
// paradigm has one, else "more"/"most" in front; sets the degree letters.
void SetComparisonDegree(CEngine* engine, int16_t position, int16_t degree);
// A superlative word not after an agreeing pronominal adjective: adjective
// letter 32 'z' and the mark "1" in front of every short code.
void MarkSuperlativeWord(CEngine* engine, int16_t position);
// "mi mejor amigo": a comparative adjective (letter 31 'q') with a
// superlative form, between a possessive determiner and the noun it
// pre-modifies, is that superlative (my best friend).
void ApplyPossessiveSuperlative(CEngine* engine, int16_t position);
// The degree letters of every reading of the classes concerned.
void SetDegreeLetter(CEngine* engine, int16_t position, char letter);
// Drops the readings a degree word cannot have (nouns, pronouns, ...).
void KeepDegreeReadings(CEngine* engine, int16_t position);
// Adds the translations of the degree-adverb reading to reading `index` of
// the word at `position` (-1: every reading), in front or, for "enough",
// "well", "a lot", "at all", after; "not at all" goes around the word. The
// adverb reading's short code is emptied.
void AddAdverbTranslations(CEngine* engine, CHomonym* adverbReading, int16_t position, int16_t index);
// The same on a word that is not (yet) in the list.
void WordAddAdverbTranslations(CWord* word, CHomonym* adverbReading, int16_t index);
// Merges the adverb at `adverb` into the word at `position`: the merged word
// stands where the adverb stood and *position names it afterwards.
void MergeAdverbIntoWord(CEngine* engine, int16_t adverb, int16_t& position);

// --- Handlers of the action table (the adverb or article stands before p) ----
void ClearDegreeMarks(CEngine* engine, int16_t& p);
void KeepComparativeReadings(CEngine* engine, int16_t& p);
void ApplyComparativeWithArticle(CEngine* engine, int16_t& p);
void MergeComparativeAdverb(CEngine* engine, int16_t& p);
void ApplyDefiniteSuperlative(CEngine* engine, int16_t& p);
void ApplyBestOrLeast(CEngine* engine, int16_t& p);
void ApplySuperlative(CEngine* engine, int16_t& p);
void MergeDegreeAdverb(CEngine* engine, int16_t& p);
void MergeComparativeAdverbKept(CEngine* engine, int16_t& p);
void ApplyAsOrSo(CEngine* engine, int16_t& p);
void ApplyComparativeWithArticleAndAdverb(CEngine* engine, int16_t& p);
void ApplyComparativeKept(CEngine* engine, int16_t& p);
void ApplyAsPossible(CEngine* engine, int16_t& p);

}  // namespace es_en
