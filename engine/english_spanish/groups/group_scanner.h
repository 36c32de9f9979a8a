// The nominal group scanner and its finalisation. ScanGroup walks one group
// from a start word over its openers (articles, degree adverbs), its
// pre-modifiers (numerals, adverbs, quantifiers, adjectives and participles,
// possessive nouns, conjunctions between modifiers) and the run of nouns that
// ends it, and reports where the head part begins, where the group ends and
// where the next group starts. FinaliseGroup then settles the group in the
// sentence: codes, Spanish variants, word order and head marks, with the
// head's code left in the caller's buffer.
//
// The scanner works on the word records of the main pass; a word outside the
// sentence reads as a code of '0' letters.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Scan flags.
inline constexpr int32_t kScanMarkedNoun = 0x2;        // the noun run held a marked noun
inline constexpr int32_t kScanVerbCancels = 0x4;       // a following verb cancels the group
inline constexpr int32_t kScanVerbCancelsOne = 0x8;    // ... a one-word 'g' head part only
inline constexpr int32_t kScanDegreeStart = 0x20;      // the start word is a degree word
inline constexpr int32_t kScanArticleAfterDegree = 0x40;
inline constexpr int32_t kScanQuantifierBeforeOf = 0x80;  // set by callers
inline constexpr int32_t kScanAdjectiveTaken = 0x200;

struct GroupIterator {
  int16_t start = 0;
  int16_t beforeHead = 0;  // the word before the head part
  int16_t groupEnd = 0;    // the head, last word of the group
  int16_t current = 0;     // after the scan: the word after the group
  int32_t found = 0;
  int32_t flags = 0;
  char* headCode = nullptr;  // 1536 letters, or null
};

// start = current = position, the rest 0, headCode = buffer.
GroupIterator* InitGroupIterator(GroupIterator* iterator, int16_t position, char* headCode);
// The same, keeping headCode.
GroupIterator* ResetGroupIterator(GroupIterator* iterator, int16_t position);

// Scans and finalises the group from *position within end; *position
// becomes the word after the group. Answers 1.
int16_t ScanGroupFrom(CEngine* engine, int16_t* position, int16_t* beforeHead, int16_t* groupEnd, char* headCode,
                      int16_t end);
// The scan of the iterator within end; with finalise it ends by FinaliseGroup,
// else it copies the head's code into headCode when that is set. Answers 1.
int16_t ScanGroup(CEngine* engine, GroupIterator* iterator, int16_t end, int finalise);

// The recognisers: each takes its word and tries the next ones in its own
// order; it succeeds even when none of those does.
bool ScanModifiers(CEngine* engine, GroupIterator* iterator, int16_t end);
bool ScanNumeralModifier(CEngine* engine, GroupIterator* iterator, int16_t end);
bool ScanAdjectiveModifier(CEngine* engine, GroupIterator* iterator, int16_t end);
bool ScanQuantifierModifier(CEngine* engine, GroupIterator* iterator, int16_t end);
bool ScanAdverbModifier(CEngine* engine, GroupIterator* iterator, int16_t end);
bool ScanConjunctionModifier(CEngine* engine, GroupIterator* iterator, int16_t end);
bool ScanPossessiveModifier(CEngine* engine, GroupIterator* iterator, int16_t end);
bool ScanNounRun(CEngine* engine, GroupIterator* iterator, int16_t end);
bool SkipGroupOpeners(CEngine* engine, GroupIterator* iterator, int16_t end);

// A degree adverb b at the end of the modifiers (from start a) stays in the
// group.
bool KeepsTrailingAdverb(CEngine* engine, int16_t a, int16_t b, int32_t flags);
// Word b is a unit (0xEF at 1210) with a quantity before it from a on.
bool HasQuantityBeforeUnit(CEngine* engine, int16_t a, int16_t b);
// Two coordinated head codes are alike.
bool AreLikeCoordinateHeads(const char* p, const char* q);

// Settles the scanned group S (start), P (before the head part), H (head).
// code: 1536 letters, or null.
void FinaliseGroup(CEngine* engine, int16_t s, int16_t p, int16_t h, int32_t found, int32_t flags, char* code);

}  // namespace en_es
