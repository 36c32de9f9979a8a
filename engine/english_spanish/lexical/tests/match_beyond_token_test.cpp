// The length of a phrase match behind the look-up key's first word.
#include <gtest/gtest.h>

#include "engine/english_spanish/lexical/word_path.h"

namespace en_es {
namespace {

// The result is the match length minus the key's first word and one blank: "sits down" gives 9 - 4
// - 1 = 4, and "looking at" gives 10 - 7 - 1 = 2. The length comes back unchanged for a
// single-word result, a match that stops inside a word, a rest that differs from the headword's,
// or a gapped headword.
TEST(MatchBeyondToken, CountsBehindTheFirstWordOfTheKey) {
  struct Case {
    const char* name;
    const char* key;
    const char* headword;
    int16_t matchLength;
    int16_t beyond;
  };
  const Case cases[] = {
      {"the headword repeats the first word", "sit down .", "sit down", 8, 4},
      {"an inflected first word", "sits down .", "sit down", 9, 4},
      {"an inflected first word before more text", "sits down here .", "sit down", 9, 4},
      {"an inflected first word in capitals", "Sits Down .", "sit down", 9, 4},
      {"an inflected first word as long as the headword", "looking at you .", "look at", 10, 2},
      {"an inflected first word longer than the headword", "stopping by now .", "stop by", 11, 2},
      {"a single-word result", "sits .", "sit", 4, 4},
      {"no match", "sits down .", "sit down", 0, 0},
      {"a match ending inside a word", "sits downward .", "sit down", 9, 9},
      {"another rest than the headword's", "sits upon .", "sit down", 9, 9},
      {"a gapped headword", "picks it up .", "pick {2} up", 10, 10},
  };
  // The case name is streamed into the failure text, since the loop shares one assertion line.
  for (const Case& c : cases) EXPECT_EQ(MatchBeyondToken(c.key, c.headword, c.matchLength), c.beyond) << c.name;
}

}  // namespace
}  // namespace en_es
