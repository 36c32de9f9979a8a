// The object behind a personal 'a': after the predicate, after an 'a' that
// opens the level, or before the predicate; only for a predicate with a
// government of kind 'A'.
#include "engine/spanish_english/transfer/personal_a_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/spanish_english/core/tests/valency_frame_fixtures.h"

namespace es_en {

namespace {

using namespace valency_frame_fixtures;
using word_fixtures::EngineWithWords;

// Overwrites the first government frame of the word Finite builds. Callers vary just the kind
// letter; 'a' and 7 are fixed, so the test can see in the slot that its values came from this
// frame.
CWord* Verb(char kind) {
  CWord* w = Finite({}, "veo");
  GovernmentFrame& f = w->homonyms.GetAt(0)->governments[0];
  f.govCode = kind;
  f.subCode = 'a';
  f.govValue = 7;
  return w;
}
// Shares class 'm' and the feature row with Relative; the letter 'h' at 4 here against 'C' at 3
// there is what tells the two pronouns apart.
CWord* Strong() { return MakeWord({{'m', {{4, 'h'}}, {PN(4, 1)}}}, "ella"); }
CWord* Relative() { return MakeWord({{'m', {{3, 'C'}}, {PN(4, 1)}}}, "quien"); }

TEST(FindPersonalAObject, FindsTheObjectBehindA) {
  struct Case {
    const char* name;
    std::vector<CWord*> words;
    int predicate;
    int object;  // -1: the slot stays empty
  };
  const Case cases[] = {
      {"verb a noun", {Verb('A'), Prep('a'), Noun("Juan")}, 0, 2},
      {"verb a strong pronoun", {Verb('A'), Prep('a'), Strong()}, 0, 2},
      {"a + relative pronoun opening the level", {Prep('a'), Relative(), Verb('A')}, 2, 1},
      {"no government of kind 'A'", {Verb('D'), Prep('a'), Noun("Juan")}, 0, -1},
      {"another preposition", {Verb('A'), Prep('d'), Noun("Juan")}, 0, -1},
      {"the 'a' belongs to the next verb", {Verb('A'), Finite(), Prep('a'), Noun("Juan")}, 0, -1},
  };
  for (const Case& c : cases) {
    EngineWithWords words;
    CEngine* e = words.engine();
    ClearLevels(e);
    // The nested brace list needs its positions spelled out, hence a branch per sentence length. A
    // new case must have three or four words: the default branch reads words[3], and a fifth word
    // would be counted in the level's end but never reach the sentence.
    switch (c.words.size()) {
      case 3: words.UseSentence({{c.words[0]}, {c.words[1]}, {c.words[2]}}); break;
      default: words.UseSentence({{c.words[0]}, {c.words[1]}, {c.words[2]}, {c.words[3]}}); break;
    }
    const int last = static_cast<int>(c.words.size()) - 1;
    SetLevel(e, 0, 0, last, c.predicate);
    FindPersonalAObject(e, 0);
    const GroupSlot& slot = e->objects[0][0];
    // Any negative word counts as empty, and the remaining fields are then left unchecked.
    if (c.object < 0) {
      EXPECT_LT(slot.word, 0) << c.name;
      continue;
    }
    EXPECT_EQ(slot.word, c.object) << c.name;
    // For "verb a noun" the slot must hold word 2 with 'A', 'a' and 7 from the verb's frame, and
    // predicate position 0.
    EXPECT_EQ(slot.govCode, 'A') << c.name;
    EXPECT_EQ(slot.subCode, 'a') << c.name;
    EXPECT_EQ(slot.govValue, 7) << c.name;
    EXPECT_EQ(slot.predicatePos, c.predicate) << c.name;
  }
}

}  // namespace

}  // namespace es_en
