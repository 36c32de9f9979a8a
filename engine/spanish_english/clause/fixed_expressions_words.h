// What the fixed-expression, time-adverbial and sentence-adverb rules share:
// the rewrite of a position's first reading as another class. Internal to
// the fixed_expressions*, time_adverbials* and sentence_adverbs* files.
#pragma once

#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace fixed_words {

// Reading 0 of the word becomes class cls: the part-of-speech letter, code
// letter 0, and from position 2 on the letters of `letters`, where '.'
// keeps the letter already there.
inline void Rewrite(CWord* word, char cls, const char* letters) {
  if (word == nullptr || word->homonyms.Count() == 0) return;
  CHomonym* h = word->homonyms.GetAt(0);
  if (h == nullptr) return;
  h->partOfSpeech = cls;
  h->grammarCode[0] = cls;
  for (int i = 0; letters[i] != '\0' && 2 + i < kGrammarCodeSize; ++i)
    if (letters[i] != '.') h->grammarCode[2 + i] = letters[i];
}

// The rewrites, from position 2.
inline constexpr char kAdverbB[] = "b0.0000";
inline constexpr char kTimeAdverb[] = "b00000";
inline constexpr char kSentenceAdverb[] = "c0.0000";
inline constexpr char kPrepositionDueTo[] = "b030a";
inline constexpr char kPrepositionWithRegard[] = "00.0d";
inline constexpr char kSubordinator[] = "a000000";

}  // namespace fixed_words

class CEngine;

}  // namespace es_en
