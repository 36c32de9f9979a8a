// The small word-record steps: the text check, the transitivity that
// coordinated verbs share, a segment head made a finite verb and the modal
// variants of an element.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/synthesis/word_record_steps.h"
#include "engine/english_spanish/synthesis/synthesis_stand_ins.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class WordRecordStepsTest : public FormEngineTest {};

TEST_F(WordRecordStepsTest, TranslationIsOneOfWantsOneItemOfAGivenText) {
  const char* const improbable[] = {"improbable#", nullptr};
  const char* const either[] = {"improbable", "dudoso", nullptr};
  struct Case {
    const char* translation;
    const char* const* texts;
    int16_t expected;
  } cases[] = {
      {"improbable", improbable, 1},
      {"improbable ; dudoso", either, 1},
      {"improbable ; dudoso", improbable, 0},            // a second variant of another text
      {"improbable & que", improbable, 0},               // a variant of two items
      {"\xF8\timprobable", improbable, 1},               // marks do not count
  };
  for (const Case& c : cases) {
    Sentence({std::string("a | ") + c.translation});
    EXPECT_EQ(TranslationIsOneOf(engine_, 1, c.texts), c.expected) << c.translation;
  }
  EXPECT_EQ(TranslationIsOneOf(engine_, 5, improbable), 0) << "an invalid index";
}

TEST_F(WordRecordStepsTest, CoordinatedVerbsShareTheLastOnesTransitivity) {
  // Marks 'b', 'c', 'e' at 1227; the last verb's 1332 says transitive ('t').
  for (const bool transitive : {true, false}) {
    Sentence({"v 1227=b | compr/903/1", ", | ,", "v 1227=c | lav/903/1", "c | y",
              std::string("v 1227=e 1332=") + (transitive ? "t" : "0") + " | guard/903/1", ". | ."});
    SetOneWordElements(engine_, engine_->wordCount);
    ShareCoordinatedTransitivity(engine_, 1, 5);
    const char expected = transitive ? 's' : '1';  // the recorded usage letter
    EXPECT_EQ(Word(1).code[1332], expected) << transitive;
    EXPECT_EQ(Word(3).code[1332], expected) << transitive;
  }
}

TEST_F(WordRecordStepsTest, SegmentHeadBecomesAFiniteVerbAndAPredicate) {
  struct Case {
    const char* head;
    char p3;
    char p4;
  } cases[] = {{"z | pas/903/61", '0', 'p'}, {"x | pas/903/61", 'e', 'r'}, {"y | pas/903/1", 'm', 'r'}};
  for (const Case& c : cases) {
    Sentence({"n | perro/301/1", c.head, ". | ."});
    GroupAnalysis& g = engine_->groups;
    g.groupCount = 2;
    g.groupStart[2] = g.groupHead[2] = 2;
    g.pendingGroup[1] = 2;
    ClauseWorkspace& cl = engine_->clause;
    cl.predicateCount = 2;
    cl.predicates[0] = 7;
    cl.predicates[1] = 9;
    ASSERT_EQ(MakeSegmentVerb(engine_, 1, 1), 1) << c.head;
    EXPECT_EQ(Word(2).code[0], 'v') << c.head;
    EXPECT_EQ(Word(2).code[2], c.p3) << c.head;
    EXPECT_EQ(Word(2).code[3], c.p4) << c.head;
    ASSERT_EQ(cl.predicateCount, 3);
    EXPECT_EQ(cl.predicates[0], 7);
    EXPECT_EQ(cl.predicates[1], 2);
    EXPECT_EQ(cl.predicates[2], 9);
  }
  EXPECT_EQ(Word(2).code[10], '\xE9');
  EXPECT_EQ(Word(2).forms[0], 13);
  // A full list takes no more.
  engine_->clause.predicateCount = kPredicateMax;
  EXPECT_EQ(MakeSegmentVerb(engine_, 1, 0), 0);
  EXPECT_EQ(engine_->clause.predicateCount, kPredicateMax);
}

TEST_F(WordRecordStepsTest, ModalOfAnElementKeepsItsMarkedVariants) {
  Sentence({"f 1083=m | pued/906/10 ; \x0F\tpodr/906/10", "v 1083=m | ir/903/1", ". | ."});
  ClauseWorkspace& c = engine_->clause;
  c.elementCount = 1;
  c.elementStart[1] = 1;
  c.elementHead[1] = 2;
  SelectMarkedElementVariants(engine_, 1);
  EXPECT_EQ(std::string(Word(1).translation), "\x0F\tpodr#") << "only the marked variant stays";
  EXPECT_EQ(Word(2).code[1082], 'a');
}

}  // namespace
}  // namespace en_es
