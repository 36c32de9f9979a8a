// Rules of the later stages that the framework's word readings and choices
// call (participle_readings.cpp, next_word_choices.cpp): the group stage's
// verb groups and group stack, the clause stage's government pairs and the
// synthesis stage's variant filters and word forms; the synthesis stage's
// personal "a", which the clause stage's governed prepositions call, and its
// modifier step of the group finalisation; the clause stage's article mark of
// a finished noun group. core must not include those
// stages, so the module sets these hooks while it loads; a test may set them
// too. A null hook is a step left out: no group is built or pushed, no pair
// is copied, no variant goes, no article mark is decided.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

struct ReadingHooks {
  // Builds a verb group from word w; non-zero with *p its head when built.
  int16_t (*buildVerbGroupAt)(CEngine* engine, int16_t w, int16_t* p, int16_t unused) = nullptr;
  // Pushes a group of code from word start to word head.
  void (*pushGroup)(CEngine* engine, const char* code, int16_t start, int16_t head) = nullptr;
  // Copies the government pairs of one set of a code into a set of another.
  int (*copyGovernmentPairs)(CEngine* engine, const char* source, char* target, char sourceSet,
                             char targetSet) = nullptr;
  // The government pair of a governor code for English letter c: the
  // English letter found in the high byte, the Spanish letter in the low one.
  int16_t (*findGovernmentPair)(CEngine* engine, const char* code, unsigned char c) = nullptr;
  // Mode ' ' deletes the variants with an item whose paradigm lies strictly
  // between lo and hi; mode '1' keeps only those.
  int16_t (*filterVariantsByParadigmRange)(CEngine* engine, int16_t i, int16_t lo, int16_t hi,
                                           unsigned char mode) = nullptr;
  // Keeps the variants of the transitive (1) or intransitive use.
  int16_t (*selectVerbUsageVariants)(CEngine* engine, int16_t i, int16_t transitive) = nullptr;
  // Keeps (select) or drops the complement variants of a kind.
  int16_t (*selectComplementVariants)(CEngine* engine, int16_t i, int16_t kind) = nullptr;
  int16_t (*dropComplementVariants)(CEngine* engine, int16_t i, int16_t kind) = nullptr;
  // Realises word i's items from its paradigm and form arrays.
  void (*getWordInflected)(CEngine* engine, int16_t i) = nullptr;
  // Puts a text in front of the first item of every variant of word i.
  void (*prependTextToTranslation)(CEngine* engine, int16_t i, const char* text, int16_t glue,
                                   int16_t mode) = nullptr;
  // Keeps the variants that carry one of the marks (flags 1 and 2 also the
  // unmarked ones); non-zero when one carried a mark.
  int16_t (*selectVariantByText)(CEngine* engine, int16_t i, const char* marks, int16_t flags) = nullptr;
  // Makes the text "a" before an animate complement (letter 't' or *result
  // clear); personal_a.h.
  int16_t (*applyPersonalA)(CEngine* engine, char letter, char* text, const char* complementCode, int16_t* result,
                            int16_t flags) = nullptr;
  // The group finalisation's step of the transfer: modifier word i (a
  // participle or a word with 'p' at 1236) and the noun it belongs to,
  // translated together as an expression of the given kind.
  void (*transferModifierAt)(CEngine* engine, int16_t i, int16_t noun, int16_t type) = nullptr;
  // The article mark of the noun group first..last, written into code (the
  // head's code for the clause element); may glue texts to the words.
  void (*determineArticleMark)(CEngine* engine, int16_t first, int16_t unused, int16_t last, char* code) = nullptr;
};

// The module's table; written only while the module loads.
inline ReadingHooks g_readingHooks;

}  // namespace en_es
