// The feature-matrix library of the Spanish rules: agreement tests, row
// operations, reading filters and number changes over the FeatureMatrix of
// each reading (columns in engine/spanish_english/core/features.h). Every rule module states
// its person, number, gender and verb-form conditions through these, so two
// stages never answer the agreement question differently.
//
// Conventions:
// - Free functions over the engine context; the word, position or matrix
//   worked on comes next. Positions follow the position rule of GetWordAt
//   (engine/spanish_english/core/word_access.h): 1-based word-list entries in the lexical
//   phase, 0-based sentence slots (their current alternative) afterwards.
//   Callers pass valid positions; a position, word or matrix that names
//   nothing answers 0 and changes nothing.
// - Class letters: 'n' noun, 'm' pronoun, 'a' adjective, 't' article, 's'
//   pronominal adjective, 'h' numeral, 'v' verb, 'e' participle (where rows
//   are collected it takes the verb readings too), 0 every reading.
// - Which rows of a matrix count differs by operation; each contract says it.
//   No operation leaves a gap between rows.
// - Nothing is allocated: every working matrix is a 20-row local.
// - No operation leaves a word without a reading.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/rule_services.h"

namespace es_en {

class CEngine;
class CHomonym;
class CWord;
class CWordArray;

// Short-code marks, each a one-character set: the sense of the feminine use
// of a word, the sense of its plural use.
inline constexpr char FEMININE_READING_MARK[] = "\x7F";
inline constexpr char PLURAL_READING_MARK[] = "\x11";
// Gender-number values (code position 2, 4 for numerals) that decode to
// masculine, respectively feminine, rows; 7, 11 and 12 are both.
inline constexpr char MASCULINE_CODES[] = "\x01\x03\x05\x07\x0B\x0C";
inline constexpr char FEMININE_CODES[] = "\x02\x04\x06\x07\x0B\x0C";

// Agreement modes: what must be compatible. Only 1 and 2 select a single
// feature; bit 4 adds person to the number-and-gender test (5 and 6 are 4).
inline constexpr int16_t kAgreeNumberGender = 0;
inline constexpr int16_t kAgreeGender = 1;
inline constexpr int16_t kAgreeNumber = 2;
inline constexpr int16_t kAgreePerson = 4;

// --- Collecting and comparing rows ------------------------------------------------

// Appends to *out the rows of the word's readings of class cls that are not in
// it yet (rows of a reading: while number or verb form > 0), up to 20 rows.
// *out is not cleared: callers pass a zeroed matrix. The rows in *out after.
int16_t CollectFeatures(CEngine* engine, CWord* word, FeatureMatrix* out, char cls);
int16_t CollectFeaturesAt(CEngine* engine, int16_t pos, FeatureMatrix* out, char cls);
// CollectFeatures into a matrix nobody cleared: only the rows collected and
// one zero row after them (none after 20) are written, the rest keep what
// they held. For a caller that reads the rows up to the first zero one.
int16_t CollectFeaturesInto(CEngine* engine, CWord* word, FeatureMatrix* out, char cls);
// The rows of the matrix CollectFeaturesInto gives that come before its first
// row whose number is 0 or less, pointed to where the word's readings hold
// them, in their order with repeats (which change no test of "some row").
// False when more rows than a matrix holds come first: the matrix would keep
// only some of them, and the caller collects it.
bool FeatureRowsWithNumber(CWord* word, char cls, const FeatureRow* (&out)[kFeatureRows], int* n);
// The same rows, pointed to in the readings or, when those cannot serve, in
// *room, where CollectFeaturesInto puts them. Their count.
int NumberedFeatureRows(CEngine* engine, CWord* word, char cls, FeatureMatrix* room,
                        const FeatureRow* (&out)[kFeatureRows]);
// Deletes every row equal (all 12 columns) to an earlier one; the number of
// leading rows with number or verb form > 0.
int16_t CompactFeatureMatrix(CEngine* engine, FeatureMatrix* matrix);
// *out = the source rows (number or verb form > 0) for which a filter row has
// each of gender, number, person and verb form equal or 0 on one side.
// 1 when the first row left has number > 0.
int16_t FilterMatrixByMatrix(CEngine* engine, const FeatureMatrix* source, const FeatureMatrix* filter,
                             FeatureMatrix* out);
// 1 when a row of some reading and a row of the matrix (rows: dictionary
// number > 0) are compatible on columns 5 to 8.
int16_t DictFeaturesMatch(CEngine* engine, CWord* word, const FeatureMatrix* matrix);

// --- Filtering readings ---------------------------------------------------------------

// Deletes the rows (number > 0) of every reading that match no filter row
// (number > 0) on columns c1..c4 (c1 = -1: 0, 1, 2, 3; only 0 to 3 count): two
// values fail only when both are set and share no bit. When some but not all
// readings are left without rows, the emptied noun, adjective, pronominal
// adjective, article, numeral and verb readings are removed.
void FilterHomonymsByMatrix(CEngine* engine, CWord* word, const FeatureMatrix* filter, int16_t c1, int16_t c2,
                            int16_t c3, int16_t c4);
void FilterHomonymsByMatrixAt(CEngine* engine, int16_t pos, const FeatureMatrix* filter, int16_t c1, int16_t c2,
                              int16_t c3, int16_t c4);
// The same on the dictionary columns (c1 = -1: 5 to 9; only 5 to 9 count);
// reading rows while column 6 > 0, filter rows while column 5, 6 or 7 > 0.
// When some but not all readings lost their dictionary rows, every reading
// whose first row has columns 5 to 9 all 0 is removed, of any class.
void FilterHomonymsByDictFeatures(CEngine* engine, CWord* word, const FeatureMatrix* filter, int16_t c1,
                                  int16_t c2, int16_t c3, int16_t c4);

// b != 0: narrows the word to gender mask a and number mask b. b == 0:
// narrows the word and the word at position a to the rows in which they
// agree (an invalid position a changes nothing). Readings marked for one
// gender or number follow the outcome (FEMININE_READING_MARK,
// PLURAL_READING_MARK, SelectGenderReadings); nothing changes when no row fits.
void RestrictFeatures(CEngine* engine, CWord* word, int16_t a, int16_t b);
void RestrictFeaturesAt(CEngine* engine, int16_t pos, int16_t a, int16_t b);
// Narrows both words to their rows (person > 0) equal in person, number and
// gender; nothing changes when there is none.
void UnifyWordFeatures(CEngine* engine, CWord* word1, CWord* word2);
// Every reading of word2 gets the collected rows of word1 (all 20 rows).
void CopyFeatures(CEngine* engine, CWord* word1, CWord* word2);
// gender 1 or 2: per class, in the order a n t h s e, keeps the readings of
// that class whose gender-number value is masculine (feminine), when one is.
void SelectGenderReadings(CEngine* engine, CWord* word, int16_t gender);
void SelectGenderReadingsAt(CEngine* engine, int16_t pos, int16_t gender);

// --- Number changes -------------------------------------------------------------------

// Every reading gets, as far as 20 rows allow, a copy of its singular rows
// made plural (number; dictionary number; both), or of its plural rows made
// singular; then its duplicate rows go.
void AllowPlural(CEngine* engine, CWord* word);
void AllowDictPlural(CEngine* engine, CWord* word);
void AllowBothPlural(CEngine* engine, CWord* word);
void AllowSingular(CEngine* engine, CWord* word);
void AllowBothSingular(CEngine* engine, CWord* word);
// The class argument of AllowPluralAt takes no part (some callers pass one).
void AllowPluralAt(CEngine* engine, int16_t pos, char unusedClass = 0);
void AllowDictPluralAt(CEngine* engine, int16_t pos);
void AllowBothPluralAt(CEngine* engine, int16_t pos);
void AllowSingularAt(CEngine* engine, int16_t pos);
// Widens the word at pos to the number, then restricts it to it (gender 7);
// in the sentence stage also every other alternative of the slot. A word
// whose rows carry no gender stays as it was.
void ForceSingularAt(CEngine* engine, int16_t pos);
void ForcePluralAt(CEngine* engine, int16_t pos);

// --- Row operations -------------------------------------------------------------------
//
// Pairs (column, value): column -1 (or outside 0..11) is not in use. A row is
// present while one of columns 0 to 3 is set; it matches when every used
// pair has value 0, row value 0 or a shared bit. Operators: '?' test, '&'
// keep matching rows, '-' take the values out of matching rows (a row with
// nothing beyond them is deleted), 'x' set the values in every row.

// '?', '&', '-': 1 when a row matched and the matrix is not empty after; 'x': 1.
int16_t FeatureMatrixOp(CEngine* engine, FeatureMatrix* matrix, char op, int16_t col1, int16_t val1,
                        int16_t col2, int16_t val2, int16_t col3, int16_t val3, int16_t col4, int16_t val4);
// ApplyFeatureOp (engine/spanish_english/core/rule_services.h) on the verb readings.
int16_t ApplyVerbFeatureOp(CEngine* engine, CWord* word, char op, int16_t col1, int16_t val1, int16_t col2,
                           int16_t val2, int16_t col3, int16_t val3, int16_t col4, int16_t val4);
// ApplyFeatureOp on every word of the list; the number that answered 1.
int16_t ApplyFeatureOpToAll(CEngine* engine, CWordArray* words, char cls, char op, int16_t col1, int16_t val1,
                            int16_t col2, int16_t val2, int16_t col3, int16_t val3, int16_t col4, int16_t val4);

// 1 when a row of word1's readings of cls1 (-1 every reading) and a row of
// word2's readings of cls2 (a letter) are compatible on the used columns
// (-1 not in use): op '=' wants equal values, any other a shared bit; 0 is a
// wildcard. With '&' (and c1 in use) both words are narrowed to the common
// values and readings of the class left without rows are removed.
int16_t UnifyFeatures(CEngine* engine, CWord* word1, int16_t cls1, CWord* word2, int16_t cls2, char op, int16_t c1,
                      int16_t c2, int16_t c3, int16_t c4);
// The same over row triples: the set values of a column must be equal.
int16_t UnifyFeatures3(CEngine* engine, CWord* word1, int16_t cls1, CWord* word2, int16_t cls2, CWord* word3,
                       int16_t cls3, char op, int16_t c1, int16_t c2, int16_t c3, int16_t c4);

// --- Agreement tests (they never change a word) ---------------------------------------
//
// AgreesAt and AgreesWithWord are declared in engine/spanish_english/core/rule_services.h.
// A row of the first word agrees with a row of the second when (in this
// order) mode 1 and the genders share a bit; mode 2 and the numbers share a
// bit; or gender and number are each 0 on the first word's side or share a
// bit, and (with mode bit 4) so is person. 0 is a wildcard only on the first
// word's side. A neuter-only pronoun is retried as masculine against an
// article, determiner, adjective, numeral or participle.

int16_t WordsAgree(CEngine* engine, CWord* word1, char cls1, CWord* word2, char cls2, int16_t mode);
// Each word in its first class of n m a t s h e; 0 when word1 has several
// classes and word2 one, or when a word has none of them.
int16_t WordsAgreeAnyClass(CEngine* engine, CWord* word1, CWord* word2, int16_t mode);
int16_t AgreeAnyClassAt(CEngine* engine, int16_t pos1, int16_t pos2, int16_t mode);
// Sentence stage: 1 when some alternative of slot pos with a noun reading
// agrees, as a noun, with the word at pos2 (class cls2).
int16_t NounAlternativeAgrees(CEngine* engine, int16_t pos, int16_t pos2, char cls2, int16_t mode);

// Whether the word's readings of class cls can be plural (singular); class 0
// tries each class the word has (a noun counts as singular only with a
// gender). CanBePluralAt and CanBeSingularAt: engine/spanish_english/core/rule_services.h.
int16_t CanBePlural(CEngine* engine, CWord* word, char cls);
int16_t CanBeSingular(CEngine* engine, CWord* word, char cls);
// 1 when one of the 20 rows of the reading (of class cls, 0 any) has the
// dictionary number (column 6) plural, respectively singular.
int16_t IsDictPlural(CEngine* engine, CHomonym* reading, char cls);
int16_t IsDictSingular(CEngine* engine, CHomonym* reading, char cls);
int16_t HasDictPlural(CEngine* engine, CWord* word, char cls);
int16_t HasDictSingular(CEngine* engine, CWord* word, char cls);

// Narrows a running pair of masks (callers start from 7 and 3) by the rows of
// the word at pos (class cls): 1 with both masks narrowed, or 0 with both
// unchanged when either would become empty.
int16_t NarrowGenderNumber(CEngine* engine, int16_t* gender, int16_t* number, int16_t pos, char cls);

}  // namespace es_en
