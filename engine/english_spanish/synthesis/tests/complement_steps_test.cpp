#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class ComplementSteps : public FormEngineTest {
 protected:
  void OneWordElements() {
    OneWordLevel();
    engine_->clause.levelSubject[1] = 0;
  }
  char At(int i, int p) const { return Word(i).code[p - 1]; }
};

TEST_F(ComplementSteps, coordinated_adjectives_end_on_the_last_member) {
  // house | big | and | old
  Sentence({"n0 | casa/451/1", "a0 | grand/602/1", "c0 | y", "a0 | viej/601/1", ".0"});
  OneWordElements();
  int16_t k = 2;
  EXPECT_EQ(FindCoordinatedVerbEnd(engine_, &k, 0, 0, 0), 0);  // 2 + 1 is the conjunction, not an adjective
  k = 1;
  EXPECT_EQ(FindCoordinatedVerbEnd(engine_, &k, 0, 1, 1), 0);  // flag: 'b' at 1170 wanted
  EXPECT_EQ(k, 1);
  engine_->words[1].code[1170 - 1] = 'b';
  EXPECT_EQ(FindCoordinatedVerbEnd(engine_, &k, 0, 1, 1), 1);
  EXPECT_EQ(k, 4);
  EXPECT_EQ(At(1, 1247), 'E');
  EXPECT_EQ(At(2, 1247), 'E');
  EXPECT_EQ(At(4, 1247), 'E');

  // After a comma the 1170 test is not made.
  Sentence({"n0 | casa/451/1", ",0", "a0 | grand/602/1", ".0"});
  OneWordElements();
  k = 1;
  EXPECT_EQ(FindCoordinatedVerbEnd(engine_, &k, 0, 1, 0), 1);
  EXPECT_EQ(k, 3);
}

TEST_F(ComplementSteps, stored_index_after_a_removal) {
  struct Case {
    int16_t x;
    int32_t mode;
    int16_t expected;
  };
  for (const Case& c : {Case{5, 0, 0}, Case{5, 1, 5}, Case{5, 2, 4}, Case{7, 0, 6}, Case{7, 1, 6}, Case{3, 0, 3}}) {
    int16_t x = c.x;
    AdjustIndexAfterRemoval(engine_, &x, c.mode, 5);
    EXPECT_EQ(x, c.expected) << c.x << " mode " << c.mode;
  }
}

TEST_F(ComplementSteps, pronoun_element_is_handled_once_and_keeps_its_comma_in_front) {
  Sentence({"v0 16=d | d/903/10", "m0000_P | ,\x82l/703/2"});
  OneWordElements();
  engine_->pendingVerbElement = 1;
  engine_->pendingCliticFirst = 0;
  engine_->pendingCliticSecond = 0;
  engine_->pendingCliticLetter = '0';
  int16_t k = 2;
  TransferPronounElement(engine_, &k, 2, 0, 0, Word(1).code, "");
  EXPECT_EQ(At(2, 1344), '3');
  EXPECT_EQ(engine_->pendingCliticFirst, 2);
  EXPECT_EQ(engine_->pendingCliticLetter, 'a');
  EXPECT_EQ(Word(2).forms[0], 4);
  const std::string once = Word(2).translation;
  EXPECT_EQ(once.find("\x02\x02"), once.find(',') + 1) << once;  // comma, then the placed mark
  TransferPronounElement(engine_, &k, 5, 0, 0, Word(1).code, "");
  EXPECT_EQ(At(2, 1344), '3');
  EXPECT_EQ(std::string(Word(2).translation), once);
}

TEST_F(ComplementSteps, agreement_source_form_request_and_verb_form) {
  Sentence({"v0", "n0 | Juan/301/1", "i0 | habl/903/1"});
  OneWordElements();
  MarkAgreementSource(engine_, 1, 2, 3);
  EXPECT_EQ(At(1, 1142), 'o');
  EXPECT_EQ(static_cast<unsigned char>(At(2, 1237)), 0xFF);
  EXPECT_EQ(At(3, 1237), '1');
  EXPECT_EQ(FindAgreementElement(engine_, 3), 2);
  engine_->clause.levelSubject[1] = 1;
  EXPECT_EQ(FindAgreementElement(engine_, 2), 1);  // the source itself: the subject

  Sentence({"v0", "n0 | Juan/301/1", "i0 | habl/903/1"});
  OneWordElements();
  engine_->clause.elementHead[3] = 3;
  engine_->clause.elementCount = 3;
  MarkAgreementSource(engine_, 1, 2, 250);  // too far: only 'a'
  EXPECT_EQ(At(1, 1142), 'a');
  EXPECT_EQ(At(2, 1237), ' ');

  char code[kCodeSize + 1];
  std::memcpy(code, engine_->blankCode, sizeof code);
  code[13 - 1] = 'a';  // kind 2 (no 'r' at 4, no 'f' at 5): form 19
  SetComplementVerbForm(engine_, code, 3);
  EXPECT_EQ(Word(3).forms[0], 19);
  SetComplementVerbForm(engine_, code, 3);  // form 19 is no infinitive any more
  EXPECT_EQ(Word(3).forms[0], 19);
}

TEST_F(ComplementSteps, infinitive_used_as_a_noun_gets_its_article) {
  Sentence({"i000p | habl/903/1"});
  OneWordElements();
  ApplyInfinitiveAgreement(engine_, 1, 'e', 'm', '3');
  EXPECT_STREQ(Word(1).translation, "lo\x01" "habl#");  // no level subject: "lo"
  EXPECT_EQ(At(1, 5), '0');

  Sentence({"n0 | Mar\xA1" "a/451/1", "i000p | habl/903/1"});
  OneWordElements();
  engine_->clause.levelSubject[1] = 1;
  ApplyInfinitiveAgreement(engine_, 2, 'm', 'f', '3');
  EXPECT_STREQ(Word(2).translation, "las\x01" "habl#");  // one joining blank, no blank of the article's own
}

TEST_F(ComplementSteps, infinitive_agreement_leaves_verb_forms_but_participles_and_adjectives) {
  // "ella es capaz de nadar": a feminine subject gives no verb form 2 (the
  // future); participle and adjective items take the gender.
  Sentence({"i0 | nad/903/1 ; cansad/601/1 ; nad/903/61 ; nad/903/1001"});
  OneWordElements();
  ApplyInfinitiveAgreement(engine_, 1, 'e', 'f', '3');
  EXPECT_EQ(Word(1).forms[0], 1);
  EXPECT_EQ(Word(1).forms[1], 2);
  EXPECT_EQ(Word(1).forms[2], 63);
  EXPECT_EQ(Word(1).forms[3], 1001);
}

TEST_F(ComplementSteps, auxiliary_merges_into_its_verb) {
  Sentence({"f00002 | \xF8\tpod/903/10 ; deb/904/10", "v0 | habl/903/1"});
  OneWordElements();
  MergeAuxiliaryIntoVerb(engine_, 1, 2);
  // The auxiliary kept its 0xF8 variant, became the empty item of 710 and was
  // folded into the verb's translation.
  const std::string merged = std::string(Word(1).translation) + "|" + Word(2).translation;
  EXPECT_EQ(merged.find("deb"), std::string::npos) << merged;
}

TEST_F(ComplementSteps, person_words) {
  Sentence({"n00000p", "n00000x", "m3000_P", "m0000_P", "a0"});
  EXPECT_TRUE(IsPersonWord(engine_, 1, 0));
  EXPECT_FALSE(IsPersonWord(engine_, 2, 0));
  EXPECT_TRUE(IsPersonWord(engine_, 2, 1));
  EXPECT_FALSE(IsPersonWord(engine_, 3, 0));  // subclass '3'
  EXPECT_TRUE(IsPersonWord(engine_, 4, 0));
  EXPECT_FALSE(IsPersonWord(engine_, 5, 1));
}

}  // namespace
}  // namespace en_es
