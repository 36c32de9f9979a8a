// The main pass's step for the particle "to": the preposition "a" before a
// noun or a non-finite word, the infinitive group before a finite verb.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/to_particle.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

constexpr const char* kTo = "=0 | a";

class ToParticleTest : public FormEngineTest {
 protected:
  // Runs the step on word t as the main pass does; answers the word it leaves.
  int16_t Run(int16_t t) {
    GroupAnalysis& g = engine_->groups;
    g.groupCount = 0;
    int16_t w = t;
    int16_t verbEnd = 0;
    HandleToParticle(engine_, &w, &verbEnd, 1);
    verbEnd_ = verbEnd;
    return w;
  }
  int16_t verbEnd_ = 0;
};

TEST_F(ToParticleTest, FiniteVerbAfterTheParticleBecomesOneInfinitiveGroup) {
  // "want to walk": the group runs from the particle to the verb, whose code
  // is an infinitive's; the particle has no Spanish word of its own.
  Sentence({"v5 | quer/903/2", kTo, "v5 | camin/903/2", ". | ."});
  const int16_t w = Run(2);
  const GroupAnalysis& g = engine_->groups;
  ASSERT_EQ(g.groupCount, 1);
  EXPECT_EQ(g.groupStart[1], 2);
  EXPECT_EQ(g.groupHead[1], 3);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(verbEnd_, 3);
  EXPECT_EQ(Word(3).code[0], 'i');
  EXPECT_EQ(Word(3).forms[0], 1);
  EXPECT_STREQ(Word(2).translation, "@#");
}

TEST_F(ToParticleTest, PurposeParticleKeepsParaAsTheInfinitivesPreposition) {
  // "came in order to eat": "para" stays and stands for the preposition the
  // governing verb would give the infinitive ("vino a comer").
  Sentence({"v5 | ven/903/2", "=0 | para", "v5 | com/903/2", ". | ."});
  EXPECT_EQ(Run(2), 3);
  EXPECT_EQ(Word(3).code[0], 'i');
  EXPECT_STREQ(Word(2).translation, "para#");
  EXPECT_EQ(Word(2).code[kPosInfinitivePreposition - 1], 'p');
}

TEST_F(ToParticleTest, ParticleBeforeAnythingElseIsThePrepositionA) {
  struct Case {
    const char* before;
    const char* after;
    bool verbReadingDropped;
  } cases[] = {
      {"n | casa/451/1", "n | estaci\xA2n/451/1", false},  // a noun: mode 0
      {"n | casa/451/1", "x | hablado/903/40", true},      // an 'x' form: the particle's own mode
      {"v 12=a | dar/903/1", "y | dar/903/1", true},       // 'y' after a verb with 'a' at 12
  };
  for (const Case& c : cases) {
    Sentence({c.before, "=0 | @", c.after, ". | ."});
    const char category = Word(3).code[0];
    const int16_t w = Run(2);
    const GroupAnalysis& g = engine_->groups;
    ASSERT_EQ(g.groupCount, 1) << c.after;
    EXPECT_EQ(g.groupStart[1], 2);
    EXPECT_EQ(g.groupHead[1], 2);
    EXPECT_EQ(w, 2) << "the main pass looks at the next word again";
    EXPECT_EQ(Word(2).code[0], 'p');
    EXPECT_EQ(Word(2).code[4], '=');
    EXPECT_STREQ(Word(2).translation, "a#") << c.after;
    if (!c.verbReadingDropped) {
      EXPECT_EQ(Word(3).code[0], category);
    }
  }
}

TEST_F(ToParticleTest, BaseFormAfterAVerbWithoutTheMarkIsAnInfinitive) {
  Sentence({"v5 | trat/903/2", kTo, "y | le/904/2", "n | libro/301/1", ". | ."});
  Run(2);
  const GroupAnalysis& g = engine_->groups;
  ASSERT_GE(g.groupCount, 1);
  EXPECT_EQ(g.groupStart[1], 2);
  EXPECT_EQ(Word(g.groupHead[1]).code[0], 'i');
  EXPECT_EQ(Word(1).code[0], 'v') << "the governing verb is left alone";
}

TEST_F(ToParticleTest, NounOrVerbBaseFormIsTheVerbInTheInfinitive) {
  // "wants to sleep": a 'y6' word (noun and verb) loses its noun reading and
  // takes the infinitive, as a plain verb does; the chain gave it a finite
  // form before.
  Sentence({"v5 | quer/903/10", kTo, "y6 | sue\xA4o/301/1 ; dorm/903/2", ". | ."});
  const int16_t w = Run(2);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(Word(3).code[0], 'i');
  EXPECT_EQ(Slots(Word(3)), "903/1");
}

TEST_F(ToParticleTest, VerbsCoordinatedWithTheInfinitiveBecomeInfinitives) {
  // "want to eat, drink and sleep": the walk passes the comma and "and".
  Sentence({"v5 | quer/903/2", kTo, "v5 | com/904/2", ", | ,", "v6 | beb/904/2", "c | y", "v6 | dorm/905/2",
            ". | ."});
  const int16_t w = Run(2);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(verbEnd_, 7);
  for (int k : {5, 7}) {
    EXPECT_EQ(Word(k).code[0], 'i') << k;
    EXPECT_EQ(Word(k).forms[0], 1) << k << ": the infinitive";
  }
  // The walk stops at a word that is no finite verb, and needs a comma or a
  // conjunction before the next verb.
  Sentence({"v5 | quer/903/2", kTo, "v5 | com/904/2", "c | y", "n | pan/301/1", ". | ."});
  EXPECT_EQ(Run(2), 3);
  EXPECT_EQ(Word(5).code[0], 'n');
  Sentence({"v5 | quer/903/2", kTo, "v5 | ver/904/2", "v6 | film/903/2", ". | ."});
  EXPECT_EQ(Run(2), 3);
  EXPECT_NE(Word(4).forms[0], 1);
}

TEST_F(ToParticleTest, ParticleAtTheSentenceEndIsLeftAsThePreposition) {
  Sentence({"v5 | quer/903/2", kTo});
  const int16_t w = Run(2);
  EXPECT_EQ(w, 2);
  EXPECT_STREQ(Word(2).translation, "a#");
}

}  // namespace
}  // namespace en_es
