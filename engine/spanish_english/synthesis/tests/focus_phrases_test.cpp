// Focus and cleft phrases: the rewordings of the focused word, the it-is
// frame with third person singular "be", and the positions that go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/focus_phrases.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// Feeds TranslateFocusPhrases short sentences built around a form of "be" and checks which words
// are reworded, which positions disappear and in what order the rest stand. Sentence builds level
// 0 over all positions with a given predicate and candidate word, the test makes one call, and Ids
// and Text read the outcome from the engine that the fixture holds. Words are followed by their
// ids, since positions shift when the step deletes or moves them. A word without an explicit text
// reads as "w" plus its id, which is how an untouched word is recognised.
W Copula(int32_t id, char code130, int16_t dict = 2) {
  return W{id, 'v', {{130, code130}}, {{{0, 1}, {1, 2}, {3, 2}, {5, 1}, {6, 2}, {8, dict}}}, -1, -1, "be"};
}
W Word(int32_t id, char cls, std::vector<Letter> letters = {}) { return W{id, cls, letters}; }
W Sub(int32_t id) { return Word(id, 'j', {{3, 'e'}}); }
W Pron(int32_t id, char code3) { return Word(id, 'm', {{3, code3}}); }

class FocusPhrasesTest : public ::testing::Test {
 protected:
  // Both p and c are positions in the list, and -1 means that the clause has no predicate or no
  // candidate word.
  void Sentence(const std::vector<P>& positions, int16_t p, int16_t c) {
    BuildSentence(e.get(), positions);
    ClearStore(e.get());
    e->sentenceClauseStart = e->clauseStart[0] = 0;
    e->sentenceClauseEnd = e->clauseEnd[0] = static_cast<int16_t>(positions.size() - 1);
    e->predicate[0] = p;
    e->candidateGroup[0].word = c;
  }
  // Lists the leading word of each position, so words further back in a joined group do not show
  // up. Checks on a group's size have to ask the slot itself.
  std::vector<int32_t> Ids() {
    std::vector<int32_t> out;
    for (int i = 0; i < e->sentence->Count(); ++i) out.push_back(GetWordAt(e.get(), static_cast<int16_t>(i))->wordId);
    return out;
  }
  // Searches all alternatives of every slot, so a word is found even after it has moved or been
  // joined to a group. The first match wins, and the result is null once the word has been
  // deleted.
  CWord* ById(int32_t id) {
    for (int i = 0; i < e->sentence->Count(); ++i) {
      CWordSlot* s = e->sentence->GetAt(i);
      for (int a = 0; a < s->Count(); ++a)
        if (s->GetAt(a)->wordId == id) return s->GetAt(a);
    }
    return nullptr;
  }
  std::string Text(int32_t id) { return ReadingTexts(ById(id)); }
  Engine e;
};

TEST_F(FocusPhrasesTest, PersonPronounAtTheFrontOfTheClauseWord) {
  // Juan | es | [quien + x]
  Sentence({P{{Word(1, 'n')}}, P{{Copula(2, '1')}}, P{{Pron(3, '9'), Word(4, 'n')}}}, 1, -1);
  // The focused word is at position 0 and the clause word at 2. The copula between them is
  // dropped, so three positions become two.
  TranslateFocusPhrases(e.get(), 0, 0, -1, 2);
  EXPECT_EQ(Text(1), "this is the person");
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 3}));
}

TEST_F(FocusPhrasesTest, AndNowTrimsTheClauseWordUpToItsOpener) {
  // ahora | es | [a + que + b]
  Sentence({P{{Word(1, 'd')}}, P{{Copula(2, '1')}}, P{{Word(3, 'n'), Sub(4), Word(5, 'n')}}}, 1, -1);
  TranslateFocusPhrases(e.get(), 0, 0, -1, 2);
  EXPECT_EQ(Text(1), "and,now");
  // The copula goes, and the clause word loses its first word as well as the opener: from 3, 4, 5
  // just 5 is left, which the count below confirms.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(GetSlotAt(e.get(), 1)->Count(), 1);
}

// The number of words in the clause slot decides whether the focused adverb changes place; order
// lists the leading ids expected afterwards.
struct ReallyCase {
  const char* name;
  int alternativesAtOne;
  std::vector<int32_t> order;
};

class ReallyTest : public FocusPhrasesTest, public ::testing::WithParamInterface<ReallyCase> {};

TEST_P(ReallyTest, FocusedAdverbAtTheSentenceStart) {
  const ReallyCase& c = GetParam();
  // asi | es | ello | [como + ...] | fin; the opener is trimmed off first
  std::vector<W> clause = {Sub(4)};
  // The opener already counts as one, so 8 adds ids 41 to 47.
  for (int i = 1; i < c.alternativesAtOne; ++i) clause.push_back(Word(40 + i, 'n'));
  Sentence({P{{Word(1, 'd')}}, P{{Copula(2, '2')}}, P{{Pron(3, 'Z')}}, P{clause}, P{{Word(5, 'n')}}}, 1, 2);
  TranslateFocusPhrases(e.get(), 0, 0, -1, 3);
  EXPECT_EQ(Text(1), "really,w1");
  // The copula and the pronoun go in both cases. With one word, the opener 4 stays and the adverb
  // moves behind it: 4, 1, 5. With eight, the opener is trimmed, the adverb stays in front and 41
  // leads the group: 1, 41, 5.
  EXPECT_EQ(Ids(), c.order);
}

// The case name becomes the test's suffix, and GoogleTest accepts just letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Slots, ReallyTest,
                         ::testing::Values(ReallyCase{"moves", 1, {4, 1, 5}}, ReallyCase{"crowded", 8, {1, 41, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusPhrasesTest, ItIsFrameMakesTheCopulaThirdPersonSingular) {
  // somos | nosotros | [los + que]
  Sentence({P{{Copula(1, '2')}}, P{{Pron(2, 'Z')}}, P{{Word(3, 'n'), Sub(4)}}}, 0, 1);
  TranslateFocusPhrases(e.get(), 0, 1, -1, 2);
  EXPECT_EQ(Text(2), "it");
  // Copula starts these columns at 1, 2, 1, 2. Columns 0 and 5 must turn into 4, and columns 1 and
  // 6 into 1, so both pairs have to be rewritten together.
  const FeatureRow& row = GetWordAt(e.get(), 0)->homonyms.GetAt(0)->features[0];
  EXPECT_EQ(row[0], 4);
  EXPECT_EQ(row[1], 1);
  EXPECT_EQ(row[5], 4);
  EXPECT_EQ(row[6], 1);
}

TEST_F(FocusPhrasesTest, FocusedOpenerInAStatementBecomesTheFact) {
  // lo | es | que
  Sentence({P{{Pron(1, 'Z')}}, P{{Copula(2, '2')}}, P{{Sub(3)}}}, 1, 0);
  TranslateFocusPhrases(e.get(), 0, 2, -1, -1);
  EXPECT_EQ(Text(1), "the,fact");
}

TEST_F(FocusPhrasesTest, FocusedOpenerWithAnInfinitiveCopulaBecomesIt) {
  // Same sentence as in the test before, except that the copula's column 8 is 1 instead of 2. That
  // alone turns "the,fact" into "it".
  Sentence({P{{Pron(1, 'Z')}}, P{{Copula(2, '2', 1)}}, P{{Sub(3)}}}, 1, 0);
  TranslateFocusPhrases(e.get(), 0, 2, -1, -1);
  EXPECT_EQ(Text(1), "it");
}

// The verb-row test is made directly: a verb reading whose first feature row
// is empty does not open "the place".
TEST_F(FocusPhrasesTest, ThePlaceNeedsAVerbReadingWithFeatures) {
  for (bool rows : {true, false}) {
    W copula = Copula(3, '2');
    // Clearing the rows leaves class and letters intact, so the two rounds differ in nothing but
    // the features.
    if (!rows) copula.rows.clear();
    // aqui | en | es | ello
    Sentence({P{{Word(1, 'd')}}, P{{Word(2, 'p', {{3, 'e'}})}}, P{{copula}}, P{{Pron(4, 'Z')}}}, 2, 3);
    TranslateFocusPhrases(e.get(), 0, 0, -1, 1);
    if (rows) {
      EXPECT_EQ(Ids().size(), 3u) << "the candidate goes";
    } else {
      EXPECT_EQ(Ids().size(), 4u);
      // "w2" is the fixture's default text, so the preposition was not reworded.
      EXPECT_EQ(Text(2), "w2");
    }
  }
}

TEST_F(FocusPhrasesTest, TracksTheFocusAndIgnoresBadPositions) {
  Sentence({P{{Word(1, 'n')}}, P{{Word(2, 'n')}}}, -1, -1);
  // The focus is recorded even when the clause has neither predicate nor candidate, and the call
  // answers 0. Position 9 and level 7, which this sentence does not have, must then leave both
  // words in place.
  EXPECT_EQ(TranslateFocusPhrases(e.get(), 0, 1, -1, -1), 0);
  EXPECT_EQ(e->trackedPosition, 1);
  TranslateFocusPhrases(e.get(), 0, 9, -1, -1);
  TranslateFocusPhrases(e.get(), 7, 0, -1, -1);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
}

}  // namespace

}  // namespace es_en
