// The small word-record steps: the text check, the transitivity that
// coordinated verbs share, a segment head made a finite verb and the modal
// variants of an element, the reading of a rejected segment head, the
// connector before an infinitive.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/synthesis/modal_variants.h"
#include "engine/english_spanish/synthesis/word_record_steps.h"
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
    int16_t form;  // an 'x' head keeps its own
  } cases[] = {{"z | pas/903/61", '0', 'p', 22}, {"x | pas/903/61", 'e', 'r', 61}, {"y | pas/903/1", 'm', 'r', 13}};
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
    EXPECT_EQ(Word(2).forms[0], c.form) << c.head;
    ASSERT_EQ(cl.predicateCount, 3);
    EXPECT_EQ(cl.predicates[0], 7);
    EXPECT_EQ(cl.predicates[1], 2);
    EXPECT_EQ(cl.predicates[2], 9);
  }
  EXPECT_EQ(Word(2).code[10], '\xE9');
  // A full list takes no more.
  engine_->clause.predicateCount = kPredicateMax;
  EXPECT_EQ(MakeSegmentVerb(engine_, 1, 0), 0);
  EXPECT_EQ(engine_->clause.predicateCount, kPredicateMax);
}

// Word 2 is the head of pending segment 1 (group 2 of three one-word groups).
void PendingSecondWord(CEngine* e) {
  GroupAnalysis& g = e->groups;
  g.groupCount = 3;
  for (int16_t k = 1; k <= 3; ++k) g.groupStart[k] = g.groupHead[k] = k;
  g.pendingGroup[1] = 2;
}

TEST_F(WordRecordStepsTest, RejectedSegmentHeadTakesItsReadingFromTheNeighbourGroups) {
  struct Case {
    const char* name;
    std::vector<std::string> words;  // the pending word is word 2
    char category;                   // its category afterwards
    std::string slots;               // its paradigm/form slots afterwards ("" unchecked)
  } cases[] = {
      {"'z' with an adjective reading", {"m | yo/451/1", "ze | cans/903/1", ". | ."}, 'a', ""},
      {"'z' before a preposition", {"m | yo/451/1", "ze | cans/903/1", "p | en/32000/0"}, 'e', "903/61"},
      {"'z' participle", {"m | yo/451/1", "z0 | vend/903/1", ". | ."}, 'e', "903/61"},
      {"subclass 'a' after an article", {"t | el/32000/0", "ya | cans/903/1", ". | ."}, 'a', ""},
      {"subclass 'a' after a preposition", {"p | en/32000/0", "ya | cans/903/1", ". | ."}, 'a', ""},
      {"subclass 'n' before a noun", {"m | yo/451/1", "yn | cans/903/1", "n | perro/301/1"}, 'a', ""},
      {"after a verb with 'r' at 14", {"v 14=r | ser/902/1", "ya | cans/903/1", ". | ."}, 'a', ""},
      {"subclass 'a' elsewhere", {"m | yo/451/1", "ya | cans/903/1", ". | ."}, 'd', ""},
  };
  for (const Case& c : cases) {
    SentenceBuilder builder(engine_);
    for (const std::string& w : c.words) builder.Word(w);
    builder.Build();
    PendingSecondWord(engine_);
    ResolveSegmentParticiple(engine_, 1);
    EXPECT_EQ(Word(2).code[0], c.category) << c.name;
    if (!c.slots.empty()) {
      EXPECT_EQ(Slots(Word(2)), c.slots) << c.name;
    }
  }
  // A participle keeps only the variants marked 0x11 (the mark goes).
  Sentence({"m | yo/451/1", "z0 | vend/903/1 ; \x11\tpag/903/1", ". | ."});
  PendingSecondWord(engine_);
  ResolveSegmentParticiple(engine_, 1);
  EXPECT_EQ(std::string(Word(2).translation), "pag#");
  EXPECT_EQ(Slots(Word(2)), "903/61");
  // An entry outside the list or without a group changes nothing.
  Sentence({"ya | cans/903/1"});
  ResolveSegmentParticiple(engine_, 1);
  ResolveSegmentParticiple(engine_, 31);
  EXPECT_EQ(Word(1).code[0], 'y');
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

TEST_F(WordRecordStepsTest, InfinitiveConnectorKeepsItsFixedTextVariants) {
  struct Case {
    const char* connector;
    const char* expected;
  } cases[] = {
      {"j0 6=t | c\xA2mo ; manera/301/1", "c\xA2mo#"},
      {"j0 6=t | manera/301/1", "manera#"},  // no fixed text: no change
  };
  for (const Case& c : cases) {
    Sentence({c.connector, "v | ir/903/1", ". | ."});
    PrepareInfinitiveConnector(engine_, 1, 0, 0);
    EXPECT_EQ(std::string(Word(1).translation), c.expected) << c.connector;
  }
}

}  // namespace
}  // namespace en_es
