// Ages ("be" + number + noun + "old"), names ("the name of ... is"), the
// pronominal passive and the object that English makes its subject.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/age_name_rules.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// Checks TranslateNameOldOf and PromoteMarkedObjectToSubject on sentences of one clause at level
// 0. Build sets the predicate and the candidate and empties the fields the rules read; a test then
// adds the clitic, argument or object its rule needs, runs the function, and looks at both the
// words and the clause store. The two must agree, since a rule may change a translation and also
// move a position from one group to another. Several rules have a counterpart test in which a
// condition fails and the sentence has to stay as it was.
constexpr int16_t kVerbStart = 3000;
constexpr int16_t kNounStart = 1000;
constexpr int16_t kBe = kVerbStart + 70;

class AgeNameRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Verb and noun paradigm codes both count from global header entries, so both are replaced for
    // the test and restored in TearDown.
    savedVerb_ = g_flexHeader[17];
    savedNoun_ = g_flexHeader[15];
    g_flexHeader[17] = kVerbStart;
    g_flexHeader[15] = kNounStart;
  }
  void TearDown() override {
    g_flexHeader[17] = savedVerb_;
    g_flexHeader[15] = savedNoun_;
  }
  void Build(const std::vector<P>& positions, int16_t predicate, int16_t candidate) {
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = int16_t(positions.size() - 1);
    e_->predicate[0] = predicate;
    e_->candidateGroup[0].word = candidate;
    // -1 stands for no argument. Tests that need one set it after Build, which would otherwise
    // wipe it out.
    e_->selectedValencyB[0].argumentPos = -1;
    e_->levelFlags[0] = 0;
  }
  // With alt left at -1 the current alternative is used, otherwise the numbered one. The result is
  // the first translation of the first reading.
  TranslationVariant* Tr(int16_t pos, int16_t alt = -1) {
    CWord* w = alt < 0 ? GetWordAt(e_.get(), pos) : GetWordAtAlt(e_.get(), pos, alt);
    return WordGetTranslation(e_.get(), w, 0, 0);
  }
  std::string Texts(int16_t pos, int16_t alt = -1) {
    return ReadingTexts(alt < 0 ? GetWordAt(e_.get(), pos) : GetWordAtAlt(e_.get(), pos, alt));
  }
  int16_t Count() { return int16_t(e_->sentence->Count()); }
  Engine e_;
  int16_t savedVerb_ = 0, savedNoun_ = 0;
};

const W kPronoun{1, 'm', {}, {}, -1, -1, "I"};
const W kNumeral{3, 'h', {}, {}, -1, -1, "20"};
// Code 130 with 't' is what makes this an age verb for the rule; the test with 'x' in its place
// expects no change.
W AgeVerb() { return W{2, 'v', {{130, 't'}}, {{{0, 1}, {1, 1}, {3, 2}}}, -1, -1, "ha"}; }
// The letter goes into code 65: 'i' passes as an age noun in the tests below and 'v' does not.
W PeriodNoun(char letter) { return W{4, 'n', {{65, letter}}, {}, -1, -1, "year"}; }

TEST_F(AgeNameRulesTest, AgeVerbBecomesBeWithOldAfterTheGroup) {
  struct Case {
    const char* name;
    bool withPreposition;
    int16_t group;
    char govCode;
    char subCode;
  };
  // The preposition pushes the numeral group from position 2 to 3. Its letter 'y' is then expected
  // as the subject entry's govCode, and subCode changes from '0' to '3'.
  const Case cases[] = {{"group after the verb", false, 2, 0, '0'}, {"group after a 'y' preposition", true, 3, 'y', '3'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<P> positions = {P{{kPronoun}}, P{{AgeVerb()}}};
    if (c.withPreposition) positions.push_back(P{{W{5, 'p', {{3, 'y'}}, {}, -1, -1, "of"}}});
    positions.push_back(P{{kNumeral, PeriodNoun('i')}, 1, 0, 1});
    Build(positions, 1, 0);
    // Set by hand so that the expected 0 of the case without a preposition does not depend on what
    // the store held before.
    e_->subjects[0][0].govCode = 0;
    // The verb starts as paradigm 3030 with form 3 and must end as 3070 with the same form. Its
    // text must be empty, as the paradigm code alone stands for be.
    Tr(1)->code = kVerbStart + 30;
    Tr(1)->form = 3;
    TranslateNameOldOf(e_.get(), 0);
    EXPECT_EQ(Tr(1)->code, kBe);
    EXPECT_EQ(Tr(1)->form, 3);  // the form of the verb's own translation
    EXPECT_STREQ(Tr(1)->text, "");
    EXPECT_EQ(GetCodeOfClassAt(e_.get(), 1, 'v', 30), '1');
    // "old" is added to the noun's own reading, so no position is inserted and the group's index
    // stays valid for the subject entry.
    EXPECT_EQ(Texts(c.group), "year,old");
    EXPECT_EQ(e_->subjects[0][0].word, c.group);
    EXPECT_EQ(e_->subjects[0][0].mark, 'X');
    EXPECT_EQ(e_->subjects[0][0].subCode, c.subCode);
    EXPECT_EQ(e_->subjects[0][0].govCode, c.govCode);
    EXPECT_EQ(e_->candidateGroup[0].word, 0);
  }
}

TEST_F(AgeNameRulesTest, AgeRuleNeedsANumeralGroupWithAnAgeNoun) {
  struct Case {
    const char* name;
    std::vector<P> positions;
  };
  // Each case breaks one condition: the noun's letter, the numeral, or the verb's code 130.
  // Position 2 holds the noun group in all three, so the same checks serve them all.
  const Case cases[] = {
      {"noun without an age letter", {P{{kPronoun}}, P{{AgeVerb()}}, P{{kNumeral, PeriodNoun('v')}, 1, 0, 1}}},
      {"noun without a numeral", {P{{kPronoun}}, P{{AgeVerb()}}, P{{PeriodNoun('i')}}}},
      {"verb that is no age verb",
       {P{{kPronoun}}, P{{W{2, 'v', {{130, 'x'}}, {}, -1, -1, "ha"}}}, P{{kNumeral, PeriodNoun('i')}, 1, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.positions, 1, 0);
    TranslateNameOldOf(e_.get(), 0);
    EXPECT_STREQ(Tr(1)->text, "ha");
    EXPECT_EQ(Texts(2), "year");
    // -1 means that no subject entry was made.
    EXPECT_EQ(e_->subjects[0][0].word, -1);
  }
}

// "cuantos anos tiene tu hijo": the interrogative determiner and the age
// noun before the verb are "how old", the verb be; the subject stays.
TEST_F(AgeNameRulesTest, AgeQuestionBeforeTheVerbIsHowOld) {
  const W son{5, 'n', {{8, 'a'}}, {}, -1, -1, "son"};
  auto determiner = [](char code5) { return W{6, 's', {{5, code5}}, {}, -1, -1, "how many"}; };
  struct Case {
    const char* name;
    W first;
    char nounLetter;
    bool applies;
  } cases[] = {
      {"interrogative determiner and age noun", determiner('q'), 'i', true},
      {"interrogative determiner and another noun", determiner('q'), 'v', false},
      {"determiner that asks nothing", determiner('b'), 'i', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The asked group stands at 0, the subject at 1 and the verb at 2, so the age noun has to be
    // found in front of the verb. Both words of the group are alternatives of one slot, which is
    // why they are read as (0, 0) and (0, 1).
    Build({P{{c.first, PeriodNoun(c.nounLetter)}, 1, 0, 1}, P{{son}}, P{{AgeVerb()}}}, 2, 1);
    Tr(2)->code = kVerbStart + 30;
    Tr(2)->form = 3;
    TranslateNameOldOf(e_.get(), 0);
    EXPECT_EQ(Texts(0, 0), c.applies ? "how" : "how many");
    EXPECT_EQ(Texts(0, 1), c.applies ? "old" : "year");
    // When the rule applies the code goes from 3030 to 3070; otherwise it stays. Form 3 is kept
    // either way.
    EXPECT_EQ(Tr(2)->code, c.applies ? kBe : kVerbStart + 30);
    EXPECT_EQ(Tr(2)->form, 3);
    EXPECT_EQ(e_->candidateGroup[0].word, 1);
    EXPECT_EQ(Count(), 3);
  }
}

TEST_F(AgeNameRulesTest, NamingVerbWithANounSubjectGetsNameOfBeforeTheNoun) {
  // "su padre se llama Juan": padre, se, llama, Juan.
  const W father{1, 'n', {{8, 'p'}}, {}, -1, -1, "father"};
  const W clitic{2, 'm', {}, {}, -1, -1, ""};
  const W verb{3, 'v', {{130, 'K'}}, {{{0, 4}, {1, 1}, {3, 2}}}, -1, -1, "call"};
  const W name{4, 'n', {{8, 'n'}}, {}, -1, -1, "Juan"};
  Build({P{{father}}, P{{clitic}}, P{{verb}}, P{{name}}}, 2, 0);
  // Ties the clitic at position 1 to the verb at position 2. Together with the argument at 3,
  // which is the name, this completes what the naming rule needs.
  e_->clitics[0][0] = CliticSlot{1, 2, 0, 'R'};
  e_->selectedValencyB[0].argumentPos = 3;
  TranslateNameOldOf(e_.get(), 0);
  ASSERT_EQ(Count(), 4);
  // "name" and "of" are put in as alternatives 0 and 1 of the subject's own slot, pushing "father"
  // to 2. The sentence keeps its four positions, so the candidate at 0 and the predicate at 2 need
  // no shifting.
  EXPECT_EQ(GetSlotAt(e_.get(), 0)->Count(), 3);
  EXPECT_EQ(Texts(0, 0), "name");
  EXPECT_EQ(Tr(0, 0)->code, kNounStart + 2);
  EXPECT_EQ(Texts(0, 1), "of");
  EXPECT_EQ(Texts(0, 2), "father");
  EXPECT_EQ(e_->candidateGroup[0].word, 0);
  EXPECT_EQ(e_->predicate[0], 2);
  EXPECT_EQ(Tr(2)->code, kBe);
  EXPECT_EQ(Tr(2)->form, 1);
}

TEST_F(AgeNameRulesTest, NamingRuleLeavesAnInanimateNounSubject) {
  // The clitic, argument and verb code match the test before it; the subject noun has 'l' in code
  // 8 where "father" has 'p', and the rule must then leave subject and verb alone.
  const W thing{1, 'n', {{8, 'l'}}, {}, -1, -1, "river"};
  const W verb{3, 'v', {{130, 'K'}}, {}, -1, -1, "call"};
  const W name{4, 'n', {{8, 'n'}}, {}, -1, -1, "Ebro"};
  Build({P{{thing}}, P{{W{2, 'm'}}}, P{{verb}}, P{{name}}}, 2, 0);
  e_->clitics[0][0] = CliticSlot{1, 2, 0, 'R'};
  e_->selectedValencyB[0].argumentPos = 3;
  TranslateNameOldOf(e_.get(), 0);
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(Texts(0), "river");
  EXPECT_STREQ(Tr(2)->text, "call");
}

TEST_F(AgeNameRulesTest, PronominalPassiveMovesTheCandidateIntoTheObject) {
  struct Case {
    const char* name;
    char verbType;
    char subCode;
  };
  // The verb type in code 130 decides the subCode of the new object entry and nothing else that is
  // checked here.
  const Case cases[] = {{"plain verb", 'b', '\xE9'}, {"verb type 'm'", 'm', '\xAF'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const W verb{2, 'v', {{130, c.verbType}}, {{{0, 4}, {1, 2}, {3, 2}, {5, 4}, {6, 2}}}, -1, -1, "sell"};
    Build({P{{W{1, 'm'}}}, P{{verb}}, P{{W{3, 'n', {}, {}, -1, -1, "houses"}}}}, 1, 2);
    // The mark is written into the reading after Build has created it, and before the call that
    // depends on it.
    std::strcpy(GetWordAt(e_.get(), 1)->homonyms.GetAt(0)->shortCode, "\xB7");
    TranslateNameOldOf(e_.get(), 0);
    // The candidate at 2 becomes the object of the verb at 1 and the candidate is emptied, so the
    // noun is not held in both groups. Bit 8 of the level flags, zero after Build, records the
    // change.
    EXPECT_EQ(e_->objects[0][0].word, 2);
    EXPECT_EQ(e_->objects[0][0].subCode, c.subCode);
    EXPECT_EQ(e_->objects[0][0].predicatePos, 1);
    EXPECT_EQ(e_->objects[0][0].predicateVariant, 0);
    EXPECT_EQ(e_->candidateGroup[0].word, -1);
    EXPECT_NE(e_->levelFlags[0] & 8, 0);
    const CHomonym* h = GetWordAt(e_.get(), 1)->homonyms.GetAt(0);
    // Columns 1 and 6 both started at 2, agreeing with the plural noun. With that noun now an
    // object, the verb has to go back to 1 in both.
    EXPECT_EQ(h->features[0][1], 1);  // third person singular
    EXPECT_EQ(h->features[0][6], 1);
  }
}

TEST_F(AgeNameRulesTest, MarkedObjectBecomesTheCandidate) {
  // "me gusta el libro" with the frame's '<' on the object "me".
  Build({P{{W{1, 'm', {}, {}, -1, -1, "I"}}}, P{{W{2, 'v', {}, {}, -1, -1, "like"}}},
         P{{W{3, 'n', {}, {}, -1, -1, "book"}}}},
        1, 2);
  GroupSlot& object = e_->objects[0][0];
  object.word = 0;
  object.predicatePos = 1;
  object.predicateVariant = 0;
  // This mark triggers the exchange; the next test has '0' here and expects none.
  object.subCode = '<';
  PromoteMarkedObjectToSubject(e_.get(), 0);
  // The two groups trade roles: the object at 0 becomes the candidate with a plain '0', the old
  // candidate at 2 goes to the subjects, and the object entry is emptied. The pronoun's code 4 is
  // expected to be 'a' in its new role.
  EXPECT_EQ(e_->candidateGroup[0].word, 0);
  EXPECT_EQ(e_->candidateGroup[0].subCode, '0');
  EXPECT_EQ(e_->subjects[0][0].word, 2);
  EXPECT_EQ(HasObject(e_.get(), 0, -1), 0);
  EXPECT_EQ(GetCodeOfClassAt(e_.get(), 0, 'm', 4), 'a');
}

TEST_F(AgeNameRulesTest, UnmarkedObjectStaysWhereItIs) {
  Build({P{{W{1, 'm'}}}, P{{W{2, 'v'}}}, P{{W{3, 'n'}}}}, 1, 2);
  GroupSlot& object = e_->objects[0][0];
  object.word = 0;
  object.predicatePos = 1;
  object.predicateVariant = 0;
  object.subCode = '0';
  PromoteMarkedObjectToSubject(e_.get(), 0);
  EXPECT_EQ(e_->candidateGroup[0].word, 2);
  EXPECT_EQ(e_->objects[0][0].word, 0);
}

TEST_F(AgeNameRulesTest, LevelsAndPositionsOutOfRangeChangeNothing) {
  // There is no predicate and no candidate, so even the calls at level 0 have nothing to work on.
  // The verb is an age verb, and its text would have been emptied had the age rule run.
  Build({P{{AgeVerb()}}}, -1, -1);
  TranslateNameOldOf(e_.get(), 0);
  TranslateNameOldOf(e_.get(), 7);
  PromoteMarkedObjectToSubject(e_.get(), -1);
  PromoteMarkedObjectToSubject(e_.get(), 0);
  TranslateNameOldOf(nullptr, 0);
  EXPECT_EQ(Count(), 1);
  EXPECT_STREQ(Tr(0)->text, "ha");
}

}  // namespace

}  // namespace es_en
