// Governed clauses: "the fact that", the verb made an infinitive or a
// gerund, the possessive subject, the verb mark, and the walk of
// MakePredicateNonFinite over a joined clause group.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/fact_that.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// Runs TranslateFactThat and MakePredicateNonFinite over hand-built sentences of a few words and
// reads the changed words back. Sentence builds the words, then fills the bounds, predicates and
// opener record of levels 0 and 1; a test adds further marks after that, because Sentence zeroes
// the level 1 opener record. The step under test then edits the sentence inside the shared engine
// e, and First, VerbLetter and DictForm look at the result. NonFiniteTest reuses the same fixture
// with a joined opener group at position 0 and a two-verb predicate at position 1.
constexpr int16_t kFactThat = 0x80 | 1, kInfinitive = 2 | 1, kGerund = 4 | 1, kMark = 8 | 1;

W Noun(int32_t id) { return W{id, 'n', {}, {{{0, 4}, {1, 1}}}}; }
W Prep(int32_t id) { return W{id, 'p', {{3, 'd'}}, {}, -1, -1, "of"}; }
W Que(int32_t id) { return W{id, 'j', {{3, 'e'}}, {}, -1, -1, "that"}; }
// Column 3 holds the verb's form and column 8 its dictionary form. Both default to 2, the finite
// value in these tests; 512 is expected for an infinitive and 1024 for a gerund.
W Verb(int32_t id, int16_t form = 2, int16_t dict = 2) {
  return W{id, 'v', {}, {{{0, 4}, {1, 1}, {3, form}, {8, dict}}}};
}
W Pronoun(int32_t id) { return W{id, 'm', {}, {{{0, 4}, {1, 1}}}, -1, -1, "he"}; }

class FactThatTest : public ::testing::Test {
 protected:
  // Level 1 spans first..last with predicate p; level 0 has predicate p0.
  void Sentence(const std::vector<P>& positions, int16_t first, int16_t last, int16_t p, int16_t p0, int16_t flags,
                int16_t opener) {
    BuildSentence(e.get(), positions);
    ClearStore(e.get());
    e->sentenceClauseStart = 0;
    // Bounds are inclusive: a sentence of four positions ends at 3.
    e->sentenceClauseEnd = static_cast<int16_t>(positions.size() - 1);
    e->clauseStart[0] = 0;
    e->clauseEnd[0] = e->sentenceClauseEnd;
    e->predicate[0] = p0;
    e->clauseStart[1] = first;
    e->clauseEnd[1] = last;
    e->predicate[1] = p;
    // Everything in the record starts at zero, so a test that needs markFlags or subjectFlag must
    // set them after this call, or they are wiped.
    std::memset(static_cast<void*>(&e->openerFrame[1]), 0, sizeof e->openerFrame[1]);
    e->openerFrame[1].word = opener;
    // Zero would name the first position, so "no predicate" has to be written as -1 after the
    // memset.
    e->openerFrame[1].predicatePos = -1;
    e->openerFrame[1].value = flags;
  }
  CWord* First(int16_t p) { return GetWordAtAlt(e.get(), p, 0); }
  char VerbLetter(int16_t p, int k) { return First(p)->homonyms.GetAt(0)->grammarCode[k]; }
  // Reads the slot's leading word. In a joined group that need not be the verb, and the verb must
  // then be fetched by its own index.
  int16_t DictForm(int16_t p) { return First(p)->homonyms.GetAt(0)->features[0][8]; }
  Engine e;
};

TEST_F(FactThatTest, FactThatOpenerAndTheSilentPrepositionAfterANoun) {
  // idea | de | que | viene
  Sentence({P{{Noun(1)}}, P{{Prep(2)}}, P{{Que(3)}}, P{{Verb(4)}}}, 2, 3, 3, -1, kFactThat, 2);
  TranslateFactThat(e.get(), 1);
  EXPECT_EQ(ReadingTexts(GetWordAt(e.get(), 2)), "the fact that");
  EXPECT_EQ(ReadingTexts(GetWordAt(e.get(), 1)), "@");
}

TEST_F(FactThatTest, InfinitiveDropsTheVerbsBeforeTheGroupAndSilencesTheOpener) {
  // antes | de | que | [ha + venido]   group starts at the participle
  Sentence({P{{Noun(1)}}, P{{Prep(2)}}, P{{Que(3)}}, P{{Verb(4), Verb(5)}, 1, 1, 1}}, 2, 3, 3, -1, kInfinitive, 2);
  TranslateFactThat(e.get(), 1);
  // The slot began with verbs 4 and 5. After the call one is left, and it is 5, so the auxiliary
  // in front was removed and the participle moved up to index 0.
  ASSERT_EQ(GetSlotAt(e.get(), 3)->Count(), 1);
  EXPECT_EQ(First(3)->wordId, 5);
  EXPECT_EQ(VerbLetter(3, 25), 't');
  EXPECT_EQ(DictForm(3), 512);
  EXPECT_EQ(ReadingTexts(GetWordAt(e.get(), 2)), "@");
}

TEST_F(FactThatTest, GerundWithAPossessiveSubjectJoinedBeforeIt) {
  // el | de | que | el(pronoun) | venga
  Sentence({P{{Noun(1)}}, P{{Prep(2)}}, P{{Que(3)}}, P{{Pronoun(4)}}, P{{Noun(6)}}, P{{Verb(5)}}}, 2, 5, 5, -1,
           kGerund, 2);
  // Set after Sentence, which has just zeroed the record. Together with the candidate word at
  // position 3 this gives the gerund its possessive subject.
  std::memset(static_cast<void*>(&e->openerFrame[1].markFlags[0]), 'P', 1);
  e->candidateGroup[1].word = 3;
  TranslateFactThat(e.get(), 1);
  // The predicate position is read back from the engine, not assumed to be 5, because joining the
  // subject to the verb can shift positions.
  const int16_t p = e->predicate[1];
  ASSERT_GE(p, 0);
  CWordSlot* verb = GetSlotAt(e.get(), p);
  ASSERT_EQ(verb->Count(), 2) << "the subject joins the gerund";
  EXPECT_EQ(verb->GetAt(0)->wordId, 4);
  EXPECT_EQ(DictForm(p), 0) << "the subject word leads the joined group";
  // The gerund is at index 1, behind the pronoun, whose own row has no column 8 and so gives the 0
  // checked above.
  EXPECT_EQ(verb->GetAt(1)->homonyms.GetAt(0)->features[0][8], 1024);
}

TEST_F(FactThatTest, FreeSubjectKeepsTheVerbFiniteAndTheMarkIsSet) {
  Sentence({P{{Noun(1)}}, P{{Que(2)}}, P{{Noun(3)}}, P{{Verb(4)}}}, 1, 3, 3, -1, kInfinitive | kMark, 1);
  e->candidateGroup[1].word = 2;
  e->openerFrame[1].subjectFlag = 1;  // only a governing subject could be the verb's subject
  TranslateFactThat(e.get(), 1);
  // The flags combine to 3 | 9 = 11, asking for an infinitive and the mark. The free subject at
  // position 2 blocks the infinitive, so column 8 stays 2, yet the mark is still set in letter 23.
  EXPECT_EQ(DictForm(3), 2);
  EXPECT_EQ(VerbLetter(3, 23), 'S');
  EXPECT_EQ(ReadingTexts(GetWordAt(e.get(), 1)), "that");
}

TEST_F(FactThatTest, EmptyRecordSettlesOnlyThePreposition) {
  // With flags 0 the opener keeps "that", while the preposition before it still goes silent.
  Sentence({P{{Noun(1)}}, P{{Prep(2)}}, P{{Que(3)}}, P{{Verb(4)}}}, 2, 3, 3, -1, 0, 2);
  TranslateFactThat(e.get(), 1);
  EXPECT_EQ(ReadingTexts(GetWordAt(e.get(), 1)), "@");
  EXPECT_EQ(ReadingTexts(GetWordAt(e.get(), 2)), "that");
  // These three calls have no expectation after them; the test passes as long as they return.
  TranslateFactThat(e.get(), 0);  // level 0 has no governing level
  TranslateFactThat(e.get(), 9);
  TranslateFactThat(nullptr, 1);
}

class NonFiniteTest : public FactThatTest {
 protected:
  // opener slot [que, inner..., verb] at 0; level 1 predicate at 1.
  void Walk(std::vector<W> alts) {
    // Flags 0 and opener -1 leave the level 1 record empty, so the outcome rests on the joined
    // group at position 0.
    Sentence({P{alts}, P{{Verb(9), Verb(8)}, 1, 1, 1}}, 0, 1, 1, -1, 0, -1);
    e->clauseCounter = 1;  // level digit '2'
  }
};

TEST_F(NonFiniteTest, InfinitiveInsideTheJoinedGroupMakesThePredicateAnInfinitive) {
  Walk({Que(1), Verb(2, 512, 512)});
  First(1)->homonyms.GetAt(0)->features[0][3] = 512;  // rows compare on the verb form too
  MakePredicateNonFinite(e.get(), 1, 0);
  EXPECT_EQ(GetSlotAt(e.get(), 1)->Count(), 1);
  EXPECT_EQ(VerbLetter(1, 25), 't');
  EXPECT_EQ(DictForm(1), 512);
}

TEST_F(NonFiniteTest, VerbOfAnInnerClauseGroupIsPassedOver) {
  W inner = Verb(2, 512, 512);
  // Letter 407 carries '1', which differs from the level digit '2' that Walk sets up. The verb
  // therefore counts as part of another clause, and the predicate keeps both verbs and its finite
  // form.
  inner.letters.push_back({407, '1'});
  Walk({Que(1), inner, Noun(3)});
  MakePredicateNonFinite(e.get(), 1, 0);
  EXPECT_EQ(GetSlotAt(e.get(), 1)->Count(), 2);
  EXPECT_EQ(DictForm(1), 2);
}

TEST_F(NonFiniteTest, GerundInsideTheGroupMakesThePredicateAGerund) {
  Walk({Que(1), Verb(2, 1024, 1024)});
  MakePredicateNonFinite(e.get(), 1, 0);
  // No column 3 edit is needed here, unlike in the infinitive case: the leading verb still has
  // form 2 there. Letter 25 must not become 't', the value expected for an infinitive.
  EXPECT_EQ(DictForm(1), 1024);
  EXPECT_NE(VerbLetter(1, 25), 't');
}

}  // namespace

}  // namespace es_en
