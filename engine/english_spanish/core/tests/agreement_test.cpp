/*
 * Pins down how gender, number and person letters are kept, written into a word's code and worked
 * out again from paradigms. The plain tests drive one AgreementFeatures object through its setters
 * and through the code's numbered slots; the WordAgreement tests fill word 1 of an engine and let
 * the derivation read code, paradigm and form together. Two letters recur: as a number, 'e' is
 * singular and 'm' plural, while as a gender 'm' is masculine. A number restriction in the
 * features outranks the stored number letter whenever the class is read.
 */
#include "engine/english_spanish/core/agreement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/english_spanish/core/tests/code_builders.h"

namespace en_es {
namespace {

using H = ScopedParadigmHeader;

TEST(Agreement, DefaultsAndSlotZero) {
  AgreementFeatures f;
  InitAgreement(&f);
  EXPECT_EQ(GetAgreementGender(&f), 'm');
  EXPECT_EQ(GetAgreementClass(&f), 'e');
  EXPECT_EQ(GetAgreementPerson(&f), '3');
  EXPECT_EQ(f.numberRestriction, 1);
  EXPECT_EQ(GetAgreementNumber(&f), 0);
  EXPECT_TRUE(IsAgreementDefault(&f));
  CodeBuffer code = BuildCode("n0");
  WriteAgreementToCode(&f, code.data(), 0);
  // Slot 0 is scattered over the code: class at 1340, gender at 1342, number at 1344, state mark
  // at 1348 and person at 1349. The number reads as 0 in memory but is written as '1', and 'D'
  // marks features that are still default.
  EXPECT_EQ(code.at(1340), 'e');
  EXPECT_EQ(code.at(1342), 'm');
  EXPECT_EQ(code.at(1344), '1');
  EXPECT_EQ(code.at(1348), 'D');
  EXPECT_EQ(code.at(1349), '3');
  EXPECT_EQ(code.at(1350), ' ');  // slot 1 untouched
}

TEST(Agreement, SettersCheckTheirInput) {
  AgreementFeatures f;
  f.numberRestriction = 2;
  // Restriction 2 pins the class to 'e'. The setter still reports success for 'm', so its return
  // value does not tell whether a later read will give that letter.
  EXPECT_EQ(SetAgreementClass(&f, 'm'), 1);
  EXPECT_EQ(GetAgreementClass(&f), 'e');
  EXPECT_FALSE(IsAgreementDefault(&f));

  AgreementFeatures g;
  AgreementFeatures before = g;
  EXPECT_EQ(SetAgreementNumber(&g, '2'), 0);
  EXPECT_EQ(SetAgreementNumber(&g, 4), 0);
  EXPECT_EQ(SetAgreementGender(&g, 'x'), 0);
  EXPECT_EQ(SetAgreementPerson(&g, '4'), 0);
  EXPECT_EQ(SetAgreementKind(&g, 0), 0);
  // Comparing the whole object shows that a refused value changes no field, not only the one being
  // set.
  EXPECT_EQ(std::memcmp(&g, &before, sizeof g), 0);
  // '1' is accepted but reads back as 0, the default, so the object still counts as default. Only
  // the flag passed to GetAgreement turns it into '1' again.
  EXPECT_EQ(SetAgreementNumber(&g, '1'), 1);
  EXPECT_EQ(GetAgreementNumber(&g), 0);
  EXPECT_TRUE(IsAgreementDefault(&g));
  int formCode = -1;
  GetAgreement(&g, nullptr, nullptr, nullptr, &formCode, true);
  EXPECT_EQ(formCode, '1');

  // The arguments run gender, value, restriction, class, person, number. Restriction 3 forces 'm',
  // so the 'e' passed beside it is not what the getter returns.
  SetAgreementAll(&g, 'f', 77, 3, 'e', '1', 0);
  EXPECT_EQ(GetAgreementGender(&g), 'f');
  EXPECT_EQ(GetAgreementClass(&g), 'm');  // the restriction overrides
  EXPECT_EQ(GetAgreementPerson(&g), '1');
  EXPECT_EQ(g.value, 77);
  EXPECT_EQ(ConvertAgreementNumber(0, true), '1');
  EXPECT_EQ(ConvertAgreementNumber('1', false), 0);
  // Only 0 and '1' are exchanged; another number such as 5 passes through unchanged.
  EXPECT_EQ(ConvertAgreementNumber(5, true), 5);
}

TEST(Agreement, SlotOneRoundTrip) {
  AgreementFeatures f;
  SetAgreementLetters(&f, 'f', 'm', '2');
  CodeBuffer code = BuildCode("n0");
  WriteAgreementToCode(&f, code.data(), 1);
  EXPECT_EQ(code.at(1351), '2');
  // Slot 1 keeps its mark at 1347, just before slot 0's at 1348, so the two slots are not
  // consecutive blocks. 'R' stands where default features would have put 'D'.
  EXPECT_EQ(code.at(1347), 'R');
  AgreementFeatures read;
  ReadAgreementFromCode(&read, code.data(), 1);
  EXPECT_EQ(GetAgreementPerson(&read), '2');
  EXPECT_EQ(GetAgreementGender(&read), 'f');
  EXPECT_EQ(GetAgreementClass(&read), 'm');
  EXPECT_FALSE(IsAgreementDefault(&read));

  AgreementFeatures untouched;
  AgreementFeatures before = untouched;
  // Slot 2 is not readable, and the target must then keep what it had.
  ReadAgreementFromCode(&untouched, code.data(), 2);
  EXPECT_EQ(std::memcmp(&untouched, &before, sizeof before), 0);

  // A default mark reads back as default.
  AgreementFeatures defaults;
  WriteAgreementToCode(&defaults, code.data(), 2);
  // The object still holds 'f', 'm' and '2' from slot 1, so it can only pass as default if the
  // read replaces them.
  ReadAgreementFromCode(&read, code.data(), 0);
  EXPECT_TRUE(IsAgreementDefault(&read));
}

TEST(Agreement, FromNounParadigmsAndAdjectiveForms) {
  H header;
  AgreementFeatures f;
  SetAgreementFromNounParadigm(&f, H::kNounBase + 160);
  EXPECT_EQ(GetAgreementGender(&f), 'f');
  InitAgreement(&f);
  // Some noun paradigms fix the number as well as the gender: offset 156 sets restriction 3 and so
  // reads as 'm', while offset 7 sets restriction 2.
  SetAgreementFromNounParadigm(&f, H::kNounBase + 156);
  EXPECT_EQ(GetAgreementGender(&f), 'f');
  EXPECT_EQ(f.numberRestriction, 3);
  EXPECT_EQ(GetAgreementClass(&f), 'm');
  InitAgreement(&f);
  SetAgreementFromNounParadigm(&f, H::kNounBase + 7);
  EXPECT_EQ(GetAgreementGender(&f), 'm');
  EXPECT_EQ(f.numberRestriction, 2);
  // The reset matters here: a base without an offset must change nothing, which shows only on
  // features that were default beforehand.
  InitAgreement(&f);
  SetAgreementFromNounParadigm(&f, H::kNounBase);  // not a noun paradigm
  EXPECT_TRUE(IsAgreementDefault(&f));

  struct AdjCase {
    int16_t form;
    char gender;
    char number;
  };
  constexpr AdjCase kForms[] = {{1, 'm', 'e'}, {2, 'f', 'e'}, {3, 'm', 'm'}, {4, 'f', 'm'}, {5, 'm', 'e'}};
  // The features are not reset between rows, so each form has to overwrite both letters. Going
  // from form 4 to form 5 turns 'f', 'm' back into 'm', 'e'.
  for (const AdjCase& c : kForms) {
    SetAgreementFromAdjForm(nullptr, c.form, &f);
    EXPECT_EQ(GetAgreementGender(&f), c.gender) << c.form;
    EXPECT_EQ(GetAgreementClass(&f), c.number) << c.form;
  }
}

TEST(Agreement, SelectPronounForm) {
  struct FormCase {
    int16_t base;
    char number;
    char gender;
    int16_t form;
  };
  // Number comes before gender here, the reverse of AdjCase. Bases 1 and 5 lead to the adjective
  // numbering: 5 with singular feminine gives 2, and 1 with plural masculine gives 3. Where base
  // and form are equal, as with 700, the base must come back unchanged.
  constexpr FormCase kCases[] = {{1061, 'm', 'f', 1065}, {62, 'm', 'f', 62},  {1062, 'e', 'm', 1062}, {5, 'e', 'f', 2},
                                 {61, 'e', 'm', 61},     {64, 'e', 'f', 63},  {700, 'm', 'f', 700},
                                 {66, 'm', 'm', 67},     {1066, 'e', 'f', 1066}, {1, 'm', 'm', 3}};
  for (const FormCase& c : kCases)
    EXPECT_EQ(SelectPronounForm(nullptr, c.base, c.number, c.gender), c.form) << c.base;
}

// Word numbers start at 1, so the single word lives in records_[1]. The base SetUp has to run
// first because engine_ is used right after it.
class WordAgreement : public WordRecordTest {
 protected:
  void SetUp() override {
    WordRecordTest::SetUp();
    engine_->wordCount = 1;
  }
  WordRecord& word() { return records_[1]; }
};

TEST_F(WordAgreement, NounParadigmAndPluralForm) {
  std::memcpy(word().code, "n0", 2);
  word().paradigms[0] = H::kNounBase + 200;
  // For a noun, form 2 means plural; for an adjective the same number means feminine singular.
  word().forms[0] = 2;
  AgreementFeatures f;
  DeriveWordAgreement(engine_.get(), 1, &f, 0);
  EXPECT_EQ(GetAgreementGender(&f), 'f');
  EXPECT_EQ(GetAgreementClass(&f), 'm');
}

// Word and slot disagree on purpose: the paradigm says masculine, slot 1 says feminine plural
// first person. The last argument decides whether the stored slot is consulted, and the value of 5
// shows that the output is overwritten with 0.
TEST_F(WordAgreement, StoredSlotWinsWhenResolved) {
  std::memcpy(word().code, "n0", 2);
  word().paradigms[0] = H::kNounBase + 1;
  word().forms[0] = 1;
  AgreementFeatures stored;
  SetAgreementLetters(&stored, 'f', 'm', '1');
  WriteAgreementToCode(&stored, word().code, 1);
  char number = 0, gender = 0, person = 0;
  int32_t value = 5;
  GetWordAgreementLetters(engine_.get(), 1, &number, &gender, &person, &value, true);
  EXPECT_EQ(gender, 'f');
  EXPECT_EQ(number, 'm');
  EXPECT_EQ(person, '1');
  EXPECT_EQ(value, 0);
  GetWordAgreementLetters(engine_.get(), 1, &number, &gender, &person, &value, false);
  EXPECT_EQ(gender, 'm');  // from the paradigm
}

TEST_F(WordAgreement, AdjectiveThenPronounRules) {
  std::memcpy(word().code, "a0", 2);
  // The first part does not settle the agreement; the adjective in the second part does, through
  // its form 4.
  word().paradigms[0] = 32000;
  word().paradigms[1] = H::kAdjectiveBase + 3;
  word().forms[1] = 4;
  AgreementFeatures f;
  DeriveWordAgreement(engine_.get(), 1, &f, 0);
  EXPECT_EQ(GetAgreementGender(&f), 'f');
  EXPECT_EQ(GetAgreementClass(&f), 'm');

  WordRecord& pronoun = word();
  InitWordRecord(&pronoun);
  std::memcpy(pronoun.code, "m00e1", 5);  // number letter at 4, person at 5
  // The paradigm beats the letters in the code: offset 110 yields plural third person although the
  // code says 'e' and '1'.
  pronoun.paradigms[0] = H::kAdjectiveBase + 110;
  DeriveWordAgreement(engine_.get(), 1, &f, 0);
  EXPECT_EQ(GetAgreementPerson(&f), '3');
  EXPECT_EQ(GetAgreementClass(&f), 'm');
  pronoun.paradigms[0] = H::kAdjectiveBase + 104;
  // With 't' at 1293 the person letter '1' from the code survives, while offset 104 still supplies
  // the feminine.
  pronoun.code[1293] = 't';
  DeriveWordAgreement(engine_.get(), 1, &f, 0);
  EXPECT_EQ(GetAgreementPerson(&f), '1');
  EXPECT_EQ(GetAgreementGender(&f), 'f');
  EXPECT_EQ(GetAgreementClass(&f), 'e');
}

// A reflexive paradigm lies 40 above its personal row, so 149 maps to 109. A result of 0 means
// that the paradigm has no row.
TEST_F(WordAgreement, ReflexivePronounParadigmsReadAsTheirPersonalRow) {
  // "herself" (+ 144, "s\xA1 misma" after a preposition) is feminine like
  // "ella" (+ 104), "themselves" (+ 148) plural third person like + 108.
  struct Case {
    int16_t paradigm;
    const char* code;
    char gender, number;
    int row;
  };
  for (const Case& t : {Case{144, "m00e3", 'f', 'e', 104}, Case{149, "m00m3", 'f', 'm', 109},
                        Case{143, "m00e3", 'm', 'e', 103}, Case{148, "m00m3", 'm', 'm', 108}}) {
    WordRecord& pronoun = word();
    InitWordRecord(&pronoun);
    std::memcpy(pronoun.code, t.code, 5);
    pronoun.paradigms[0] = int16_t(H::kAdjectiveBase + t.paradigm);
    AgreementFeatures f;
    DeriveWordAgreement(engine_.get(), 1, &f, 0);
    EXPECT_EQ(GetAgreementGender(&f), t.gender) << t.paradigm;
    EXPECT_EQ(GetAgreementClass(&f), t.number) << t.paradigm;
    EXPECT_EQ(PersonalPronounRow(int16_t(H::kAdjectiveBase + t.paradigm)), t.row) << t.paradigm;
  }
  // Neither the adjectives around the rows nor the gap between them count.
  for (int16_t offset : {100, 111, 125, 140, 150})
    EXPECT_EQ(PersonalPronounRow(int16_t(H::kAdjectiveBase + offset)), 0) << offset;
}

TEST(Agreement, SetCodeNumberKeepsTheSlotLetters) {
  CodeBuffer code = BuildCode("n0");
  AgreementFeatures f;
  SetAgreementLetters(&f, 'f', 'm', '2');
  WriteAgreementToCode(&f, code.data(), 0);
  // Blanking the number first proves that SetCodeNumber wrote it, and the letters and mark around
  // it must stay as they were.
  code.at(1344) = ' ';
  SetCodeNumber(nullptr, code.data(), '1');
  EXPECT_EQ(code.at(1344), '1');
  EXPECT_EQ(code.at(1342), 'f');
  EXPECT_EQ(code.at(1340), 'm');
  EXPECT_EQ(code.at(1348), 'R');
}

}  // namespace
}  // namespace en_es
