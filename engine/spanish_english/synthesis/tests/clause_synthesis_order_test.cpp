// Predicate preparation, English argument order and the "belong" rule on
// small sentence fixtures; every stored position must follow each move.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/clause_synthesis.h"

namespace es_en {

namespace {

using clause_fixtures::P;
using clause_fixtures::W;

const W kVerb{2, 'v', {}, {{{3, 32}}}};

class ClauseSynthesisOrderTest : public ::testing::Test {
 protected:
  // The level fields are written after the sentence is built and the store cleared, so every call
  // starts afresh. Level 0 spans all positions; p is the predicate's position and c the
  // candidate's, with -1 for no candidate.
  void Clause(const std::vector<P>& positions, int16_t p, int16_t c = -1) {
    clause_fixtures::BuildSentence(e_.get(), positions);
    clause_fixtures::ClearStore(e_.get());
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = e_->sentenceClauseEnd = static_cast<int16_t>(positions.size() - 1);
    e_->predicate[0] = p;
    e_->candidateGroup[0].word = c;
  }
  // The ids of the current words, in sentence order.
  std::vector<int32_t> Ids() {
    std::vector<int32_t> out;
    for (int16_t i = 0; i < e_->sentence->Count(); ++i) out.push_back(GetWordAt(e_.get(), i)->wordId);
    return out;
  }
  // The word is looked up by its present position, so after a move the same argument can give
  // another word. Fetch the reading again after each call that reorders.
  CHomonym* Reading(int16_t pos, int j = 0) { return GetWordAt(e_.get(), pos)->homonyms.GetAt(j); }
  void SetObject(int slot, int16_t word, char subCode = 'A') {
    e_->objects[0][slot].word = word;
    // Variant 0 suits these sentences because the predicate's verb is the first alternative at its
    // position.
    e_->objects[0][slot].predicateVariant = 0;
    e_->objects[0][slot].subCode = subCode;
  }

  clause_fixtures::Engine e_;
};

TEST_F(ClauseSynthesisOrderTest, FreeCandidateAfterTheVerbMovesRightBeforeIt) {
  Clause({P{{kVerb}}, P{{W{3, 'n'}}}}, 0, 1);
  OrderClauseArguments(e_.get(), 0);
  // The noun goes from position 1 to 0 and pushes the verb from 0 to 1. Predicate and candidate
  // therefore swap their stored positions, and Reading(0) below is the moved noun, which carries
  // the 'A'.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(Reading(0)->grammarCode[431], 'A');
  EXPECT_EQ(e_->predicate[0], 1);
  EXPECT_EQ(e_->candidateGroup[0].word, 0);
}

// "..., dice Juan": the candidate of a clause of saying beside quoted speech
// keeps its place behind the verb.
TEST_F(ClauseSynthesisOrderTest, CandidateOfAReportingClauseStays) {
  Clause({P{{W{1, 'n'}}}, P{{W{5, ','}}}, P{{W{2, 'v', {{13, 'o'}}, {{{3, 32}}}}}}, P{{W{3, 'n'}}}}, 2, 3);
  // This overrides the 0 stored by Clause(). The level now opens with the verb at 2, so the noun
  // and the comma at 0 and 1 lie before the clause, as quoted speech does.
  e_->clauseStart[0] = 2;
  OrderClauseArguments(e_.get(), 0);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 5, 2, 3}));
  EXPECT_NE(Reading(3)->grammarCode[431], 'A');
}

// Both cases start as 4 2 3: pronoun object, verb, subject. The object leaves its place before the
// verb either way, and the short code decides whether it lands behind the subject or directly
// behind the verb.
TEST_F(ClauseSynthesisOrderTest, PronounObjectGoesBehindTheVerbAndTheMarkIgnoresTheSubject) {
  struct Case {
    const char* shortCode;
    std::vector<int32_t> order;
  };
  const Case cases[] = {{"", {2, 3, 4}}, {"\xBD", {2, 4, 3}}};
  for (const Case& c : cases) {
    Clause({P{{W{4, 'm'}}}, P{{kVerb}}, P{{W{3, 'n'}}}}, 1);
    // The short code has to be set after Clause(), which builds new words for each case.
    std::strcpy(Reading(1)->shortCode, c.shortCode);
    SetObject(0, 0);
    e_->subjects[0][0].word = 2;
    OrderClauseArguments(e_.get(), 0);
    EXPECT_EQ(Ids(), c.order) << c.shortCode;
    // One word left the front, so the predicate drops from 1 to 0. Object and subject are then
    // checked by word id, because their positions differ: the object ends at 2 in the first case
    // and at 1 in the second.
    EXPECT_EQ(e_->predicate[0], 0);
    EXPECT_EQ(GetWordAt(e_.get(), e_->objects[0][0].word)->wordId, 4);
    EXPECT_EQ(GetWordAt(e_.get(), e_->subjects[0][0].word)->wordId, 3);
  }
}

TEST_F(ClauseSynthesisOrderTest, PronounObjectAlreadyBehindTheVerbStays) {
  Clause({P{{kVerb}}, P{{W{4, 'm'}}}}, 0);
  // The object at 1 already follows the predicate at 0, so the order has to come out unchanged.
  SetObject(0, 1);
  OrderClauseArguments(e_.get(), 0);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 4}));
}

TEST_F(ClauseSynthesisOrderTest, ThreeObjectsBeforeTheVerbAllGoBehindItInOrder) {
  Clause({P{{W{5, 'n'}}}, P{{W{6, 'n'}}}, P{{W{7, 'n'}}}, P{{kVerb}}}, 3);
  // Slot n holds position n, whose word has the id 5 + n. This lets the last loop check that each
  // slot still names its own word after the moves.
  for (int slot = 0; slot < 3; ++slot) SetObject(slot, static_cast<int16_t>(slot));
  OrderClauseArguments(e_.get(), 0);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 5, 6, 7}));
  // Three words passed from before the verb to behind it, which takes the predicate from 3 to 0
  // and the objects from 0, 1, 2 to 1, 2, 3.
  EXPECT_EQ(e_->predicate[0], 0);
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(GetWordAt(e_.get(), e_->objects[0][slot].word)->wordId, 5 + slot) << slot;
}

// A verb reading with a government frame of kind 'd' filled by `filler`.
void AddFrame(CHomonym* h, int16_t filler, char kind = 'd') {
  // An entry with govCode 0 ends the list, and the new frame goes there. A kind of 0 would leave
  // the entry looking free, and the next call would overwrite it.
  int i = 0;
  while (h->governments[i].govCode != 0) ++i;
  h->governments[i] = GovernmentFrame{};
  h->governments[i].word = filler;
  h->governments[i].govCode = kind;
}

TEST_F(ClauseSynthesisOrderTest, PreparationDropsVerbReadingsWithoutFilledFramesOfTheCurrentAlternative) {
  // Alternative 0 is a preposition; the current alternative 1 holds the verb.
  Clause({P{{W{1, 'p'}, kVerb}, 1}, P{{W{3, 'n'}}}}, 0);
  CWord* verb = GetWordAtAlt(e_.get(), 0, 1);
  // The verb now has two readings. The first gets a frame filled by the noun at position 1, the
  // second has none, so preparation should leave one.
  verb->homonyms.Append(word_fixtures::CodedReading('v', {}, "", {{"other", kFixedTextCode, 0}}));
  AddFrame(verb->homonyms.GetAt(0), 1);
  PreparePredicateForm(e_.get(), 0);
  EXPECT_EQ(verb->homonyms.Count(), 1);
  // The preposition shares position 0 with the verb but is not the current alternative, so its
  // reading must survive.
  EXPECT_EQ(GetWordAtAlt(e_.get(), 0, 0)->homonyms.Count(), 1);
}

TEST_F(ClauseSynthesisOrderTest, PreparationKeepsEveryReadingWithoutFilledGovernment) {
  Clause({P{{kVerb}}, P{{W{3, 'n'}}}}, 0);
  CWord* verb = GetWordAt(e_.get(), 0);
  verb->homonyms.Append(word_fixtures::CodedReading('v'));
  // A filler of -1 means that no word fills the frame. With no filled frame in either reading
  // there is nothing to prefer, and both stay.
  AddFrame(verb->homonyms.GetAt(0), -1);
  PreparePredicateForm(e_.get(), 0);
  EXPECT_EQ(verb->homonyms.Count(), 2);
}

TEST_F(ClauseSynthesisOrderTest, SentenceInitialSubjectJoinsItsVerbAndTheOpeningCommaGoesSilent) {
  // dog , to-go ... runs: the infinitive phrase opens with the comma.
  const W comma{10, ',', {}, {}, -1, -1, ","};
  const W infinitive{11, 'v', {}, {{{3, 512}}}};
  // The middle position holds comma and infinitive as one group with the comma current, which is
  // why Ids() later shows 10 and not 11.
  Clause({P{{W{1, 'n'}}}, P{{comma, infinitive}, 0, 0, 1, 'S'}, P{{kVerb}}}, 2, 0);
  MoveSubjectBeforeInfinitivePhrase(e_.get(), 0);
  // The noun passes over the phrase from 0 to 1, next to the verb. The candidate follows it to 1,
  // while the verb stays at 2.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{10, 1, 2}));
  // "@" is the text of a silenced word: the comma keeps its place in the sentence but is not to be
  // printed.
  EXPECT_EQ(word_fixtures::Texts(*Reading(0)), (std::vector<std::string>{"@"}));
  EXPECT_EQ(e_->candidateGroup[0].word, 1);
}

class BelongTest : public ClauseSynthesisOrderTest {
 protected:
  // ser de <word>: the candidate at 0, the predicate at 1.
  void SerDe(const W& after) {
    Clause({P{{W{1, 'n'}}}, P{{W{2, 'v', {{130, '2'}}, {{{3, 32}}}}}}, P{{W{3, 'p', {{3, 'd'}}}}}, P{{after}},
            P{{W{9, '.'}}}},
           1, 0);
  }
};

TEST_F(BelongTest, SerDeAPossessionNounBecomesBelong) {
  SerDe(W{4, 'n', {{32, 'b'}}});
  TranslateBelongConstruction(e_.get(), 0);
  const TranslationVariant* t = Reading(1)->GetAt(0);
  EXPECT_STREQ(t->text, "belong");
  EXPECT_EQ(t->code, g_flexHeader[17] + 1);
  EXPECT_EQ(t->form, 1);
  // The complement is the word behind the preposition, at 3, not the preposition itself at 2.
  EXPECT_EQ(e_->complements[0][0].word, 3);
  EXPECT_EQ(e_->complements[0][0].govCode, 'd');
  // The cast is needed where char is signed, as 233 would otherwise compare as a negative number.
  // 233 is 0xE9, the letter for which the preposition table gives "to", hence "belong to".
  EXPECT_EQ(static_cast<uint8_t>(e_->complements[0][0].subCode), 233);
}

TEST_F(BelongTest, SerDeANumeralOnlyGetsAComplementSlot) {
  SerDe(W{4, 'h'});
  TranslateBelongConstruction(e_.get(), 0);
  // "w2" is the fixture's own text for word 2, so the verb was not translated as "belong". The
  // complement slot is filled all the same, but with '0', a letter whose preposition text is
  // empty.
  EXPECT_STREQ(Reading(1)->GetAt(0)->text, "w2");
  EXPECT_EQ(e_->complements[0][0].word, 3);
  EXPECT_EQ(e_->complements[0][0].subCode, '0');
}

}  // namespace

}  // namespace es_en
