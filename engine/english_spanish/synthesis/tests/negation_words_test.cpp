// The chain's negation word after the verbs ("is not"): its "no" goes before
// the verb when the clause is finished, and "does not speak" keeps its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/clause_finishing.h"
#include "engine/english_spanish/synthesis/negation_words.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class NegationWords : public FormEngineTest {
 protected:
  // Element 1 is words first..head, the others one word each.
  void Elements(int16_t first, int16_t head) {
    ClauseWorkspace& c = engine_->clause;
    c.elementCount = 0;
    int16_t k = 0;
    for (int16_t w = 1; w <= engine_->wordCount; ++w) {
      ++k;
      c.elementStart[k] = w;
      c.elementHead[k] = w;
      if (w == first) {
        c.elementHead[k] = head;
        w = head;
      }
    }
    c.elementCount = k;
  }
  std::string Text(int w) const { return Word(w).translation; }
};

TEST_F(NegationWords, NoAfterTheVerbsMovesBeforeTheVerb) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> words;
    int16_t first, head, verb, negation;
  };
  const Case cases[] = {
      // "he is not here": the element is the verb alone, "not" after it
      {"after the head",
       {"m00e1 src:he | @/32000/0", "v1e00 1259=a src:is | est/907/10", "d0f0n src:not | no", "d0 src:here | aqu\xa1",
        ". src:."},
       2, 2, 2, 3},
      // "the house is not big": the complement joined the element
      {"inside the element",
       {"n00e src:house | casa/301/1", "v1e00 src:is | /902/10", "d0f0n src:not | no", "a0 1259=a src:big | grande",
        ". src:."},
       2, 4, 2, 3},
      // "he has not seen": any verb, "not" between the auxiliary and the head
      {"inside a compound verb",
       {"m00e1 src:he | @/32000/0", "v6000 1259=n src:has | h/901/10", "d0f0n src:not | no",
        "e0000 1259=n src:seen | v/1119/61", ". src:."},
       2, 4, 2, 3},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    Elements(c.first, c.head);
    if (c.first == c.head)
      FinishClause(engine_, 0, engine_->wordCount);  // the finishing step's way in
    else
      EXPECT_EQ(MoveTrailingNegationBeforeVerb(engine_, 2), 1) << c.name;
    EXPECT_EQ(Text(c.negation), "#") << c.name;
    EXPECT_EQ(Text(c.verb).rfind("no", 0), 0u) << c.name << ": " << Text(c.verb);
  }
}

TEST_F(NegationWords, OtherNegationsStayWhereTheyAre) {
  // 'n' at 1259 ("does not speak"): the finishing step's own rule
  Sentence({"m00e1 src:she | @/32000/0", "v1e00 1259=n src:is | est/907/10", "d0f0n src:not | no",
            ". src:."});
  Elements(2, 2);
  EXPECT_EQ(MoveTrailingNegationBeforeVerb(engine_, 2), 0);
  EXPECT_EQ(Text(3), "no#");
  // a word that reads otherwise is no negation to move
  Sentence({"m00e1 src:he | @/32000/0", "v1e00 1259=a src:is | est/907/10", "d0f0n src:never | nunca",
            ". src:."});
  Elements(2, 2);
  EXPECT_EQ(MoveTrailingNegationBeforeVerb(engine_, 2), 0);
  EXPECT_EQ(Text(3), "nunca#");
  // "does not speak": the auxiliary prints nothing, "not" stays for the
  // finishing step
  Sentence({"m00e1 src:she | @/32000/0", "v5000 1259=n src:does | @/32000/0", "d0f0n src:not | no",
            "v0000 1259=n src:speak | habl/1101/10", ". src:."});
  Elements(2, 4);
  EXPECT_EQ(MoveTrailingNegationBeforeVerb(engine_, 2), 0);
  EXPECT_EQ(Text(3), "no#");
}

// "is never here": a negative adverb ('N') after a verb alone goes in front
// of it; after a verb chain, or another adverb, or one whose text is marked,
// nothing moves.
TEST_F(NegationWords, NegativeAdverbAfterAVerbAloneGoesBeforeIt) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> words;
    int16_t head;
    int16_t moved;
    const char* verb;
    const char* adverb;
  };
  const Case cases[] = {
      {"never after is",
       {"m00e1 src:he | @/32000/0", "v1e00 src:is | est/907/10", "d000N src:never | nunca", "d0 src:here | aqu\xa1",
        ". src:."},
       2, 1, "nunca\x01" "est#", "#"},  // a joining blank
      {"always after is",
       {"m00e1 src:he | @/32000/0", "v1e00 src:is | est/907/10", "d0000 src:always | siempre",
        "d0 src:here | aqu\xa1", ". src:."},
       2, 0, "est#", "siempre#"},
      {"never inside a chain",
       {"m00e1 src:he | @/32000/0", "v6000 src:has | h/901/10", "d000N src:never | nunca",
        "e0000 src:seen | v/1119/61", ". src:."},
       4, 0, "h#", "nunca#"},
      {"a marked text",
       {"m00e1 src:he | @/32000/0", "v1e00 src:is | est/907/10", "d000N src:never | \xB8\tnunca", ". src:."}, 2, 0,
       "est#", "\xB8\tnunca#"},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    Elements(2, c.head);
    EXPECT_EQ(MoveTrailingNegativeAdverbBeforeVerb(engine_, 2), c.moved) << c.name;
    EXPECT_EQ(Text(2), c.verb) << c.name;
    EXPECT_EQ(Text(3), c.adverb) << c.name;
  }
}

}  // namespace
}  // namespace en_es
