// The items of a word by paradigm range and the form codes of its verb items.
#include <gtest/gtest.h>

#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class FormCodesTest : public FormEngineTest {};

TEST_F(FormCodesTest, finds_items_in_a_paradigm_range) {
  Sentence({"v0 | habl/903/1 ; com/904/1 ; gat/301/1"});
  // The last argument is the index, from 0, of the item to search behind, and -1 starts at the
  // first. The answer counts from 1, so it can be passed straight back to find the next item, and
  // 0 means none.
  EXPECT_EQ(FindVariantInParadigmRange(engine_, 1, 901, 1199, -1), 1);
  EXPECT_EQ(FindVariantInParadigmRange(engine_, 1, 901, 1199, 0), 2);
  // Behind the second item only gat with 301 is left, outside the range.
  EXPECT_EQ(FindVariantInParadigmRange(engine_, 1, 901, 1199, 1), 0);
  EXPECT_EQ(FindVariantInParadigmRange(engine_, 1, 301, 301, -1), 3);
  EXPECT_EQ(FindVerbVariant(engine_, 1, 0), 2);
  // An invalid word answers 0 whatever after is.
  EXPECT_EQ(FindVariantInParadigmRange(engine_, 2, 0, 32000, 5), 0);
  EXPECT_EQ(FindVerbVariant(engine_, 0, -1), 0);
}

TEST_F(FormCodesTest, the_word_id_slot_never_matches) {
  Sentence({"v0 | a"});
  WordRecord& w = engine_->words[1];
  // 32000 lies outside the verb range, so none of these 31 slots can match and only the last one,
  // holding 903, is put to the test.
  for (int k = 0; k < 31; ++k) w.paradigms[k] = 32000;
  w.paradigms[31] = 903;
  EXPECT_EQ(FindVariantInParadigmRange(engine_, 1, 901, 1199, -1), 0);
  w.paradigms[30] = 904;
  // Index 30 is the last slot searched, reported as 31.
  EXPECT_EQ(FindVerbVariant(engine_, 1, -1), 31);
}

TEST_F(FormCodesTest, sets_verb_form_codes_keeping_their_flags) {
  struct Case {
    const char* word;
    int16_t code;
    const char* expected;
  };
  const Case kCases[] = {
      {"v0 | habl/903/3 ; habl/903/1003 ; habl/903/2003 ; gat/301/1", 1005, "903/1005 903/1005 903/2005 301/1"},
      {"v0 | habl/903/3 ; habl/903/1003 ; habl/903/2003", 5, "903/5 903/1005 903/2005"},
      {"v0 1136=Z | habl/903/61 ; habl/903/3", 1005, "903/61 903/1005"},
      {"v0 1104=H | habl/903/61 ; habl/903/3", 8, "903/61 903/8"},
      {"v0 28=N | habl/903/3", 1005, "903/3"},
  };
  for (const Case& c : kCases) {
    Sentence({c.word});
    // The thousands are flags, the rest is the form. Code 5 turns 1003 into 1005 and 2003 into
    // 2005; code 1005 adds its flag to a plain 3 but leaves the 2000 of 2003 in place. Form 61
    // stays when the word has 1136=Z or 1104=H, and 28=N blocks the change altogether.
    SetWordFormCode(engine_, 1, c.code);
    EXPECT_EQ(Slots(Word(1)), c.expected) << c.word << " <- " << c.code;
  }
}

TEST_F(FormCodesTest, shifts_the_first_verb_item_of_every_variant) {
  Sentence({"v0 | habl/903/2 & t/906/2 ; \x06\thabl/903/1002 ; a & habl/903/100 ; nuev/601/28 & com/904/10"});
  ShiftVerbFormCodes(engine_, 1, 6);
  // In the first variant habl goes from 2 to 8 and t, the second verb, keeps 2. The flag survives
  // in 1002 to 1008, the item a is passed over, and form 100 comes out as 8, not 106. The
  // adjective before com moves along, from 28 to 34.
  EXPECT_EQ(Slots(Word(1)), "903/8 906/2 903/1008 32000/0 903/8 601/34 904/16");
  // A negative offset also moves the adjective items before the verb.
  Sentence({"v0 | nuev/601/3 & com/904/10"});
  ShiftVerbFormCodes(engine_, 1, -1);
  EXPECT_EQ(Slots(Word(1)), "601/2 904/9");
  Sentence({"v0 28=N | habl/903/2"});
  ShiftVerbFormCodes(engine_, 1, 6);
  EXPECT_EQ(Slots(Word(1)), "903/2");
}

TEST_F(FormCodesTest, pronominal_flag_on_the_first_item_above_400_of_every_variant) {
  struct Case {
    const char* word;
    // 1 sets the flag, -1 takes it away and 0 changes nothing.
    int16_t on;
    const char* expected;
  };
  // Variants are ';'-separated, items of one variant '&'-joined.
  const char kWord[] = "v0 | no/32000/0 & habl/903/1 & t/906/2 ; gat/301/1 & nuev/601/3 ; habl/903/1002 ; l/701/2003";
  const Case kCases[] = {
      {kWord, 1, "32000/0 903/1001 906/2 301/1 601/1003 903/1002 701/2003"},
      {kWord, -1, "32000/0 903/1 906/2 301/1 601/3 903/2 701/2003"},
      {kWord, 0, "32000/0 903/1 906/2 301/1 601/3 903/1002 701/2003"},
      {"v0 28=N | habl/903/1", 1, "903/1"},
  };
  for (const Case& c : kCases) {
    Sentence({c.word});
    // The flag is worth 1000 and is never added twice: 1 becomes 1001, but 1002 stays. Paradigm
    // 301 is too low, so that variant's flag goes to nuev with 601, and 2003 is left alone whether
    // the flag is set or removed.
    SetPronominalFormFlag(engine_, 1, c.on);
    EXPECT_EQ(Slots(Word(1)), c.expected) << c.word << " on " << c.on;
  }
  SetPronominalFormFlag(engine_, 2, 1);  // past the sentence: nothing
}

}  // namespace
}  // namespace en_es
