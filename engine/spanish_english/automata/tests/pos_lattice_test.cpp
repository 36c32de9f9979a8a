// Particle folding over the word list, and the lattice rules over sentence
// slots (this test answers the subject-agreement question itself).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/automata/pos_disambiguation.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {
// One answer for whatever two positions are asked about, so a test picks the outcome without
// building words that really agree. LatticeTest::SetUp puts it back to 0, which keeps a value set
// by one test out of the next.
int16_t g_subjectAnswer = 0;
}  // namespace

int16_t TestSubjectVerbAgreement(CEngine*, int16_t, int16_t) { return g_subjectAnswer; }

namespace {

using namespace pos_fixture;

R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
W One(R r, const char* text = "w") { return W{{r}, text}; }
W Word(std::vector<R> readings) { return W{readings}; }
const R kParticle = Of('k', {}, {{3, 'x'}});

class FoldTest : public PosTest {};

// The pronoun has token class 'N' where the particle keeps the default 'W'. Code 413 of the joined
// word must read 'N', and the two texts are joined with a blank.
TEST_F(FoldTest, ParticleJoinsASingleClassPronounOfAnyToken) {
  W pronoun = One(Of('m', {SgM}), "lo");
  pronoun.tokenClass = 'N';
  List({One(kParticle, "no"), pronoun, One(Of('c'))});
  FoldParticleIntoNextWord(e());
  ASSERT_EQ(Count(), 2);
  EXPECT_STREQ(At(1)->text, "no lo");
  EXPECT_EQ(GetCodeAt(e(), 1, 413), 'N');
}

TEST_F(FoldTest, ParticleAfterAQuoteStaysBeforeAPreposition) {
  W particle = One(kParticle, "no");
  particle.readings[0].letters.push_back({2, '0'});
  List({particle, One(Of('p'), "de"), One(Of('n'))});
  // Only this mark differs between the two calls. The first must leave the list as it was, since
  // the second folds the same three words down to two.
  At(1)->enclosureMark = '"';
  FoldParticleIntoNextWord(e());
  EXPECT_EQ(Count(), 3);
  At(1)->enclosureMark = '0';
  FoldParticleIntoNextWord(e());
  EXPECT_EQ(Count(), 2);
}

// Three words become two, not one: "a b" is not taken as a particle again and joined to "c" in the
// same pass.
TEST_F(FoldTest, TwoParticlesInARowAreNotChained) {
  List({One(kParticle, "a"), One(kParticle, "b"), One(Of('n'), "c")});
  FoldParticleIntoNextWord(e());
  ASSERT_EQ(Count(), 2);
  EXPECT_STREQ(At(1)->text, "a b");
  EXPECT_STREQ(At(2)->text, "c");
}

TEST_F(FoldTest, NoJoinBeforeAVerbArticleOrAdverb) {
  for (char cls : {'v', 't', 'd'}) {
    SCOPED_TRACE(cls);
    List({One(kParticle), One(Of(cls)), One(Of('n'))});
    FoldParticleIntoNextWord(e());
    EXPECT_EQ(Count(), 3);
  }
}

// --- Lattice rules ---------------------------------------------------------------

class LatticeTest : public PosTest {
 protected:
  void SetUp() override {
    PosTest::SetUp();
    g_subjectAnswer = 0;
  }
  // A negative k means the slot's current word; any other k picks a word by its index. Slots and
  // the words inside them count from 0, unlike the word list read through At, which counts from 1.
  std::string ClassesAt(int j, int k = -1) {
    CWordSlot* slot = Slot(j);
    return Classes(slot->GetAt(k < 0 ? slot->current : k));
  }
};

TEST_F(LatticeTest, L3ModifiersBeforeTheNounAreDeterminersAfterItAdjectives) {
  const W sa = Word({Of('s'), Of('a')});
  Sentence({{sa, One(Of('n')), sa}, {One(Of('.'))}});
  // Makes the noun the current word of the slot, with one "sa" word on each side. The same two
  // readings then resolve to "s" at index 0 and to "a" at index 2.
  Slot(0)->current = 1;
  ResolveLatticeHomonyms(e());
  EXPECT_EQ(ClassesAt(0, 0), "s");
  EXPECT_EQ(ClassesAt(0, 1), "n");
  EXPECT_EQ(ClassesAt(0, 2), "a");
}

// Only letter 3 of the first preposition changes. With 'd' it equals the letter after the comma
// and the verb reading there is dropped; with 'a' nothing is repeated and "pv" stays.
TEST_F(LatticeTest, L1RepeatedPrepositionAfterASeparator) {
  for (char first : {'d', 'a'}) {
    SCOPED_TRACE(first);
    Sentence({{One(Of('p', {}, {{3, first}}))}, {One(Of('n'))}, {One(Of(','))},
              {Word({Of('p', {}, {{3, 'd'}}), Of('v', {Finite})})}, {One(Of('n'))}});
    ResolveLatticeHomonyms(e());
    EXPECT_EQ(ClassesAt(3), first == 'd' ? "p" : "pv");
  }
}

// The words are the same in both rounds. Answer 1 removes the verb reading of the first word,
// answer 0 leaves "vd".
TEST_F(LatticeTest, L4VerbOrAdverbBeforeASubjectAndItsVerb) {
  for (int16_t answer : {1, 0}) {
    SCOPED_TRACE(answer);
    g_subjectAnswer = answer;
    Sentence({{Word({Of('v', {Finite}), Of('d')})}, {One(Of('n'))}, {One(Of('v', {Finite}))}});
    ResolveLatticeHomonyms(e());
    EXPECT_EQ(ClassesAt(0), answer ? "d" : "vd");
  }
}

// A participle that is also a finite form after "noun ,": only the
// participle stays unless a finite verb matching it stands before the comma.
TEST_F(LatticeTest, L7ParticipleAfterAComma) {
  // One reading with two feature rows, so the rule removes a row and not a reading. Classes would
  // give "v" either way, which is why the checks ask for the finite form and the participle
  // instead.
  const W both = One(Of('v', {Participle, Finite}));
  Sentence({{One(Of('n'))}, {One(Of(','))}, {both}});
  ResolveLatticeHomonyms(e());
  EXPECT_EQ(IsFiniteVerbAt(e(), 2), 0);
  EXPECT_NE(IsParticipleAt(e(), 2), 0);
  Sentence({{One(Of('v', {Finite}))}, {One(Of('n'))}, {One(Of(','))}, {both}});
  ResolveLatticeHomonyms(e());
  EXPECT_NE(IsFiniteVerbAt(e(), 3), 0);
  // This verb has person 2 and number 2 where the word after the comma has 4 and 1. A finite verb
  // before the comma is thus not enough; its features have to match.
  Sentence({{One(Of('v', {{2, 2, 0, 1}}))}, {One(Of('n'))}, {One(Of(','))}, {both}});  // another person
  ResolveLatticeHomonyms(e());
  EXPECT_EQ(IsFiniteVerbAt(e(), 3), 0);
}

// The noun has gender 1. A participle of gender 2 disagrees and only "c" is left; with gender 1 it
// agrees and both readings stay.
TEST_F(LatticeTest, L8ParticipleOrConjunctionThatDisagreesWithTheNoun) {
  for (Row participle : {Row{0, 1, 2, 2048}, Row{0, 1, 1, 2048}}) {
    Sentence({{One(Of('n', {SgM}))}, {One(Of(','))}, {Word({Of('v', {participle}), Of('c')})}, {One(Of('n'))}});
    ResolveLatticeHomonyms(e());
    EXPECT_EQ(ClassesAt(2), participle.gender == 2 ? "c" : "vc");
  }
}

// The last infinitive always starts with 'X' in code 429. After an earlier infinitive with '0'
// there it is reset to '0'; after one with 'X' it keeps its mark.
TEST_F(LatticeTest, L9InfinitiveMarkGoesAfterAnUnmarkedInfinitive) {
  const R marked{'v', {{0, 0, 0, 512}}, {{429, 'X'}}};
  for (char earlier : {'0', 'X'}) {
    SCOPED_TRACE(earlier);
    Sentence({{One(R{'v', {{0, 0, 0, 512}}, {{429, earlier}}})}, {One(Of('c'))}, {One(marked)}});
    ResolveLatticeHomonyms(e());
    EXPECT_EQ(GetCodeOfClassAt(e(), 2, 'v', 429), earlier == '0' ? '0' : 'X');
  }
}

}  // namespace

}  // namespace es_en
