/*
 * Checks how the one code string of a dictionary entry is dealt out to the entry's readings. Each
 * test writes an entry as text, lets WordFromSource build the word, and compares class letters and
 * code positions with the letters planted in the source. The class letter at source position 0,
 * the short marks and the translation codes together decide which block a reading takes, and
 * whether it moves or goes. The planted letters differ by position, so a wrong block or a shift by
 * one shows at once.
 */
#include "engine/spanish_english/lexical/reading_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/lexical/tests/entry_fixtures.h"

namespace es_en {

namespace {

using lexical_test::CodeText;
using lexical_test::WordFromSource;

class ReadingCodesTest : public ::testing::Test {
 protected:
  // Must run before an entry is read: readings are sorted by the range their translation code
  // falls in, such as 1500 or 3200.
  void SetUp() override { lexical_test::SetTestParadigmRanges(); }

  // Gives one class letter per reading in list order, so a single comparison covers the number,
  // classes and order of the readings.
  static std::string Letters(const CWord& w) {
    std::string s;
    for (int i = 0; i < w.homonyms.Count(); ++i) s += w.homonyms.GetAt(i)->partOfSpeech;
    return s;
  }
  static const CHomonym* R(const CWord& w, int i) { return w.homonyms.GetAt(i); }
  static std::string FirstText(const CWord& w, int i) { return R(w, i)->GetAt(0)->text; }
};

// The verb keeps its source positions while the noun's codes move down: 16 to 22 land at 2 to 8,
// and 330 and 429 land at 30 and 129, a shift of 300. Position 130 must stay blank, so nothing
// after 'y' is carried over.
TEST_F(ReadingCodesTest, verb_and_noun_entry_splits_its_blocks) {
  auto w = WordFromSource(R"(
    entry corre
      features 0=A, 2=ABCDEFGHIJKLMN, 16=opqrstu, 30=v, 329=w, 330=x, 429=y
      tr run | 3200
      homonym
      tr race | 1500
  )");
  ASSERT_EQ(Letters(*w), "vn");
  EXPECT_EQ(CodeText(R(*w, 0), 0, 16), "v ABCDEFGHIJKLMN");
  EXPECT_EQ(R(*w, 0)->grammarCode[30], 'v');
  EXPECT_EQ(R(*w, 0)->grammarCode[329], 'w');
  EXPECT_EQ(CodeText(R(*w, 1), 0, 10), "n opqrstu ");
  EXPECT_EQ(R(*w, 1)->grammarCode[30], 'x');
  EXPECT_EQ(R(*w, 1)->grammarCode[129], 'y');
  EXPECT_EQ(R(*w, 1)->grammarCode[130], ' ');
  EXPECT_EQ(R(*w, 1)->grammarCode[499], ' ');
}

// The short mark \xAA sends the middle reading to the second block: source 9 to 15 lands at 2 to
// 8, and source 130 at 30. Position 26 records the block taken, so the unmarked neighbours both
// show '1'.
TEST_F(ReadingCodesTest, mode_marks_tell_noun_readings_apart) {
  auto w = WordFromSource(R"(
    entry banco
      features 0=4, 2=abcdefg, 9=HIJKLMN, 30=o, 130=p
      tr bank | 1500
      homonym
        short \xAA
        tr bench | 1500
      homonym
        tr shoal | 1500
  )");
  ASSERT_EQ(Letters(*w), "nnn");
  for (int i : {0, 2}) {
    EXPECT_EQ(CodeText(R(*w, i), 2, 7), "abcdefg") << i;
    EXPECT_EQ(R(*w, i)->grammarCode[26], '1') << i;
    EXPECT_EQ(R(*w, i)->grammarCode[30], 'o') << i;
  }
  EXPECT_EQ(FirstText(*w, 1), "bench");
  EXPECT_EQ(CodeText(R(*w, 1), 2, 7), "HIJKLMN");
  EXPECT_EQ(R(*w, 1)->grammarCode[26], '2');
  EXPECT_EQ(R(*w, 1)->grammarCode[30], 'p');
}

// A homonym line ahead of the first translation opens the first reading and leaves no empty one
// before it. The two later readings get only source 9 to 13, "hijkl"; position 7 stays blank
// although the source goes on with "mn".
TEST_F(ReadingCodesTest, preset_letter_keeps_its_code_and_the_rest_take_the_next) {
  auto w = WordFromSource(R"(
    entry segun
      features 0=9, 2=abcdefg, 9=hijklmn
      homonym
        short \xB2
        tr according to
      homonym
        tr as
      homonym
        tr depending on
  )");
  ASSERT_EQ(Letters(*w), "pcc");
  EXPECT_EQ(CodeText(R(*w, 0), 0, 10), "p abcdefg ");
  EXPECT_EQ(CodeText(R(*w, 1), 0, 8), "c hijkl ");
  EXPECT_EQ(CodeText(R(*w, 2), 0, 8), "c hijkl ");
}

TEST_F(ReadingCodesTest, class_letters_that_give_every_reading_the_code) {
  // The doubled backslash hands the entry reader the text \xE9, which it turns into the single
  // byte expected as the letter.
  const struct {
    const char* features;
    char letter;
  } cases[] = {{"noun, 2=abc", 'n'}, {"0=\\xE9, 2=abc", '\xE9'}};
  for (const auto& c : cases) {
    auto w = WordFromSource(std::string("entry sol\n features ") + c.features +
                            "\n tr sun | 500\n homonym\n tr shine | 3200\n");
    ASSERT_EQ(w->homonyms.Count(), 2) << c.features;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(R(*w, i)->partOfSpeech, c.letter) << c.features;
      EXPECT_EQ(CodeText(R(*w, i), 1, 5), " abc ") << c.features;
    }
  }
}

// The codes 2040, 2040, 1500 give adjective, adjective, noun. The noun moves to index 0 and the
// adjectives keep their order behind it, with the block from source 9.
TEST_F(ReadingCodesTest, noun_after_adjective_moves_to_the_front) {
  auto w = WordFromSource(R"(
    entry rojo
      features 0=K, 2=abcdefg, 9=hijklm
      tr red | 2040
      homonym
      tr ruddy | 2040
      homonym
      tr red one | 1500
  )");
  ASSERT_EQ(Letters(*w), "naa");
  EXPECT_EQ(FirstText(*w, 0), "red one");
  EXPECT_EQ(FirstText(*w, 1), "red");
  EXPECT_EQ(CodeText(R(*w, 1), 2, 6), "hijklm");
}

// Code 500 claims no class under 'A'. Two readings go, but a word must not end up without
// readings, so the last one stays with '0' as its class and '0' in positions 0 to 6.
TEST_F(ReadingCodesTest, unclaimed_readings_go_but_the_last_stays_as_empty_word) {
  auto w = WordFromSource(R"(
    entry nada
      features 0=A, 2=abcdefghijklmn
      tr one | 500
      homonym
      tr two | 500
      homonym
      tr three | 500
  )");
  ASSERT_EQ(w->homonyms.Count(), 1);
  EXPECT_EQ(FirstText(*w, 0), "three");
  EXPECT_EQ(R(*w, 0)->partOfSpeech, '0');
  EXPECT_EQ(CodeText(R(*w, 0), 0, 7), "0000000");
  EXPECT_EQ(CodeText(R(*w, 0), 9, 21), std::string(21, ' '));
  EXPECT_EQ(w->wordClass, '0');
}

// Under 'G' the code 2500 qualifies as 'm' and 3200 as 'v', while 2040 qualifies for nothing and
// its reading is dropped.
TEST_F(ReadingCodesTest, readings_qualify_by_their_translation_ranges) {
  auto w = WordFromSource(R"(
    entry ello
      features 0=G, 2=abcdefghijklmn, 16=opqrst
      tr it | 2040
      homonym
      tr that | 2500
      homonym
      tr stand | 3200
  )");
  ASSERT_EQ(Letters(*w), "mv");
  EXPECT_EQ(FirstText(*w, 0), "that");
  EXPECT_EQ(CodeText(R(*w, 0), 2, 6), "opqrst");
}

TEST_F(ReadingCodesTest, determiner_mark_claims_the_determiner_reading) {
  auto w = WordFromSource(R"(
    entry cada
      features 0=R, 2=abcdefg, 9=hijklmn
      tr each one | 1500
      homonym
        short \xF1
        tr each
  )");
  ASSERT_EQ(Letters(*w), "ns");
  EXPECT_EQ(CodeText(R(*w, 1), 2, 7), "hijklmn");
}

// Source 9 to 15 is copied to 350, and the 17 letters from 130 to 360, in both readings alike.
TEST_F(ReadingCodesTest, second_block_goes_to_every_reading) {
  auto w = WordFromSource(R"(
    entry pie
      features noun, 9=PQRSTUV, 39=x, 130=abcdefghijklmnopq
      tr foot | 1500
      homonym
      tr base | 1500
  )");
  ASSERT_EQ(w->homonyms.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(CodeText(R(*w, i), 350, 7), "PQRSTUV");
    EXPECT_EQ(CodeText(R(*w, i), 360, 17), "abcdefghijklmnopq");
  }
}

// The token kind decides here: with 'H' both readings stay 'N' and take eight letters, "abcdefgh",
// without the "ijkl" that follows. With 'W' the same entry is split by its translation codes into
// noun and adjective.
TEST_F(ReadingCodesTest, N_entry_of_a_non_word_token_keeps_its_first_bytes) {
  const char* source = R"(
    entry 3a
      features 0=N, 2=abcdefghijkl
      tr third | 1500
      homonym
      tr thirdly | 2040
  )";
  auto number = WordFromSource(source, 'H');
  ASSERT_EQ(Letters(*number), "NN");
  EXPECT_EQ(CodeText(R(*number, 1), 0, 12), "N abcdefgh  ");
  EXPECT_EQ(Letters(*WordFromSource(source, 'W')), "na");
}

}  // namespace

}  // namespace es_en
