/*
 * Checks how the letters of a reading's grammar code become feature rows. Most tests build one
 * reading whose code is blank except for the class letter and one byte, decode it, and compare
 * person, number, gender and verb form with the expected rows in order. Decoding works on the
 * matrix inside the reading, so a test can change cells or set the mark '*' at position 434
 * between two decodings and see what is kept. The last test fills a bare matrix straight from a
 * letter, where other rules hold.
 */
#include "engine/spanish_english/core/feature_matrix.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// (person, number, gender, verb form) of a row.
struct Cells {
  int16_t person, number, gender, form;
  bool operator==(const Cells&) const = default;
};

std::vector<Cells> Rows(const FeatureMatrix& m) {
  std::vector<Cells> rows;
  for (int r = 0; r < FeatureRowCount(m); ++r)
    rows.push_back({m[r][kFeaturePerson], m[r][kFeatureNumber], m[r][kFeatureGender], m[r][kFeatureVerbForm]});
  return rows;
}

// A reading of class cls with the byte at code position `at`.
struct Reading {
  CHomonym h;
  Reading(char cls, int at, uint8_t letter) {
    // Blanks first, then the class, then the letter: the fill would wipe out anything written
    // earlier. The blanks also leave the keep mark at 434 unset.
    std::memset(h.grammarCode, ' ', kGrammarCodeSize);
    h.partOfSpeech = cls;
    h.grammarCode[0] = cls;
    h.grammarCode[at] = static_cast<char>(letter);
  }
  std::vector<Cells> Decode() {
    // Decodes in place, so a second call on the same object starts from the rows the first one
    // left.
    DecodeFeatureMatrix(nullptr, &h);
    return Rows(h.features);
  }
};

// The values are bits: person 4 is the third, number 1 singular and 2 plural, gender 1 masculine,
// 2 feminine and 4 neuter.
constexpr Cells SgM{4, 1, 1, 0}, SgF{4, 1, 2, 0}, PlM{4, 2, 1, 0}, PlF{4, 2, 2, 0}, SgN{4, 1, 4, 0};

Cells WithPerson(Cells c, int16_t p) { c.person = p; return c; }
Cells WithGender(Cells c, int16_t g) { c.gender = g; return c; }

TEST(FeatureMatrixTest, adjective_value_12_gives_person_and_neuter_copies) {
  Reading r('a', 2, 12);
  std::vector<Cells> want = {SgM, SgF, PlM, PlF};
  // Four third-person rows, then eight copies for persons 1 and 2, then six neuter rows (three
  // persons in two numbers) make 18, so row 17 is the last: person 2, plural, neuter.
  for (int16_t p : {1, 2})
    for (Cells c : {SgM, SgF, PlM, PlF}) want.push_back(WithPerson(c, p));
  for (int16_t p : {4, 1, 2})
    for (Cells c : {SgM, PlM}) want.push_back(WithGender(WithPerson(c, p), 4));
  EXPECT_EQ(r.Decode(), want);
  EXPECT_EQ(r.h.features[17][kFeatureAnimacy], 3);
  EXPECT_EQ(r.h.features[17][5 + kFeatureGender], 4);  // dictionary copy
}

TEST(FeatureMatrixTest, kept_rows_leave_no_room_for_person_copies) {
  Reading r('a', 2, 12);
  r.Decode();
  // Clearing rows 12 to 17 leaves 12, and the mark makes the next decoding append to them. Four
  // base rows and two neuter copies bring the count back to 18; the copies for persons 1 and 2 are
  // absent.
  r.h.features[12] = r.h.features[13] = r.h.features[14] = r.h.features[15] = FeatureRow{};
  r.h.features[16] = r.h.features[17] = FeatureRow{};  // 12 rows present
  r.h.grammarCode[434] = '*';
  const std::vector<Cells> rows = r.Decode();
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(std::vector<Cells>(rows.begin() + 12, rows.end()),
            (std::vector<Cells>{SgM, SgF, PlM, PlF, WithGender(SgM, 4), WithGender(PlM, 4)}));
}

struct GenderNumberCase {
  char cls;
  uint8_t value;
  std::vector<Cells> rows;
};

TEST(FeatureMatrixTest, gender_number_values_by_class) {
  const GenderNumberCase cases[] = {
      {'n', 5, {SgM, PlM}},
      {'t', 5, {SgN}},
      {'s', 1, {SgM, SgN}},
      {'n', 7, {SgM, SgF}},
      {'n', 11, {PlM, PlF}},
      {'t', 14, {SgN}},
      {'n', 9, {}},
      {'n', 15, {}},  // only a lone letter takes 15..17
  };
  // The same value depends on the class: 5 is masculine in both numbers for 'n' but neuter
  // singular for 't'. The cast to int prints the value as a number, not as a character.
  for (const auto& c : cases) EXPECT_EQ(Reading(c.cls, 2, c.value).Decode(), c.rows) << c.cls << int(c.value);
  EXPECT_EQ(Reading('h', 4, 6).Decode(), (std::vector<Cells>{SgF, PlF}));  // numerals read position 4
}

TEST(FeatureMatrixTest, animacy_from_semantic_class_and_pronoun_letter) {
  const struct { char cls; int at; char letter; int16_t animacy; } cases[] = {
      {'n', 8, 'p', 2}, {'n', 8, 'l', 1}, {'n', 8, 'x', 3}, {'n', 8, 'q', 3},
      {'m', 7, 'a', 2}, {'m', 7, 'i', 1}, {'m', 7, 'x', 3},
  };
  for (const auto& c : cases) {
    Reading r(c.cls, c.at, static_cast<uint8_t>(c.letter));
    // The constructor wrote just the animacy letter, so position 2, which carries gender and
    // number for these classes, is filled here too.
    r.h.grammarCode[2] = c.cls == 'n' ? 1 : 'c';
    r.Decode();
    EXPECT_EQ(r.h.features[0][kFeatureAnimacy], c.animacy) << c.cls << c.letter;
  }
}

TEST(FeatureMatrixTest, pronoun_letters) {
  EXPECT_EQ(Reading('m', 2, 'g').Decode(), (std::vector<Cells>{SgM, SgF, PlM, PlF, SgN}));
  EXPECT_EQ(Reading('m', 2, 'q').Decode(),
            (std::vector<Cells>{{1, 2, 1, 0}, {2, 2, 1, 0}, {4, 2, 1, 0}}));
  const std::vector<Cells> z = Reading('m', 2, 'z').Decode();
  ASSERT_EQ(z.size(), 13u);
  EXPECT_EQ(z[0], (Cells{1, 1, 1, 0}));   // a
  EXPECT_EQ(z[6], (Cells{1, 1, 2, 0}));   // m
  EXPECT_EQ(z[11], (Cells{4, 2, 2, 0}));  // s
  EXPECT_EQ(z[12], SgN);                  // value 14
  EXPECT_TRUE(Reading('m', 2, 'y').Decode().empty());
}

TEST(FeatureMatrixTest, verb_letters_and_values) {
  // The letters are unsigned because many lie above 0x7F. One letter can stand for several forms:
  // 0xEA gives the first person with form 8 and both the first and third person with form 32.
  const struct { uint8_t letter; std::vector<Cells> rows; } cases[] = {
      {0xE4, {{1, 1, 0, 1}, {1, 1, 0, 16}}},
      {0xEA, {{1, 1, 0, 8}, {1, 1, 0, 32}, {4, 1, 0, 32}}},
      {0xA1, {{1, 1, 0, 32}, {4, 1, 0, 32}, {4, 1, 0, 256}}},
      {'!', {{4, 2, 0, 1}, {4, 2, 0, 64}}},
      {0x93, {{4, 2, 0, 256}}},
      {0x84, {{4, 2, 0, 128}}},
      {'a', {{0, 0, 0, 512}}},
      {3, {{4, 2, 1, 2048}}},
      {0x9A, {{0, 1, 1, 1024}, {0, 1, 2, 1024}, {0, 2, 1, 1024}, {0, 2, 2, 1024}}},
      {'R', {}},
  };
  for (const auto& c : cases) {
    Reading r('v', 2, c.letter);
    EXPECT_EQ(r.Decode(), c.rows) << int(c.letter);
    EXPECT_EQ(r.h.features[0][5 + kFeatureVerbForm], r.h.features[0][kFeatureVerbForm]);
    EXPECT_EQ(r.h.features[0][kFeatureAnimacy], 0);
  }
}

TEST(FeatureMatrixTest, verb_form_letter_cells_keep_their_byte_layout) {
  // Walking the table as flat bytes checks the strides 2, 3 and 5 as well as the letters. The
  // indexes are form bit, number, person and byte: 5, 0, 0 is form 32 (1 << 5), singular, first
  // person, and its cell holds 0xA1 and 0xEA, which the test above decodes to that row. A cell has
  // room for four letters and the closing zero.
  const char* bytes = &g_verbFormLetters[0][0][0][0];
  EXPECT_STREQ(bytes + ((5 * 2 + 0) * 3 + 0) * 5, "F\xAF\xA1\xEA");
  EXPECT_STREQ(bytes + ((8 * 2 + 1) * 3 + 2) * 5, "\x93\xA6");
  EXPECT_STREQ(bytes + ((8 * 2 + 0) * 3 + 0) * 5, "");
}

TEST(FeatureMatrixTest, second_verb_decoding_with_keep_mark_changes_nothing) {
  // The first decoding also fills the dictionary columns. With those present and the mark set, the
  // new letter 'c' adds no row; in the next test, where they are still empty, the same letter does
  // add one.
  Reading r('v', 2, 0xE4);
  r.Decode();
  r.h.grammarCode[434] = '*';
  r.h.grammarCode[2] = 'c';
  EXPECT_EQ(r.Decode(), (std::vector<Cells>{{1, 1, 0, 1}, {1, 1, 0, 16}}));
}

// An infinitive row has number 0; counting rows by the number column would
// let a kept decoding overwrite it. Rows as the form identification leaves them
// (no dictionary copies yet): an infinitive, then first person present.
TEST(FeatureMatrixTest, keeps_infinitive_row_when_rows_are_kept) {
  Reading r('v', 2, 'c');
  r.h.grammarCode[434] = '*';
  r.h.features[0][kFeatureVerbForm] = 512;
  r.h.features[1][kFeaturePerson] = 1;
  r.h.features[1][kFeatureNumber] = 1;
  r.h.features[1][kFeatureVerbForm] = 1;
  EXPECT_EQ(r.Decode(), (std::vector<Cells>{{0, 0, 0, 512}, {1, 1, 0, 1}, {2, 1, 0, 1}}));
  EXPECT_EQ(r.h.features[0][5 + kFeatureVerbForm], 512);
}

TEST(FeatureMatrixTest, classes_without_features_keep_their_matrix) {
  for (char cls : {'d', 'p', 'c', 'j', 'k'}) {
    Reading r(cls, 2, 12);
    r.h.features[0][kFeatureNumber] = 2;
    r.Decode();
    EXPECT_EQ(r.h.features[0][kFeatureNumber], 2) << cls;
  }
}

TEST(FeatureMatrixFromLetterTest, letter_rules_differ_from_reading_rules) {
  const struct { char letter; char cls; std::vector<Cells> rows; } cases[] = {
      {14, 'a', {SgM}}, {14, 's', {SgM}}, {14, 'n', {SgN}}, {16, 'n', {PlM}},
      {'x', 't', {SgF, SgM}}, {12, 'a', {SgM, SgF, PlM, PlF}}, {5, 't', {SgN}},
      {'v', 'm', {}}, {'w', 'm', {}}, {'r', 'm', {{2, 1, 1, 0}, {2, 1, 2, 0}}},
      {'\xE4', 'v', {{1, 1, 0, 1}, {1, 1, 0, 16}}}, {12, 'd', {}},
  };
  for (const auto& c : cases) {
    FeatureMatrix m;
    // With each cell nonzero beforehand, a cell that is not cleared shows up as a surplus row or a
    // wrong value. Columns 4 and 5 must end as 0, since this path writes no animacy and no
    // dictionary copy.
    std::memset(&m, 0x7F, sizeof m);  // cleared first
    FeatureMatrixFromLetter(nullptr, c.letter, c.cls, &m);
    EXPECT_EQ(Rows(m), c.rows) << int(c.letter) << c.cls;
    EXPECT_EQ(m[0][kFeatureAnimacy], 0);
    EXPECT_EQ(m[0][5], 0);
  }
  // The same letter gives no rows through the direct call above, but two when it is decoded as
  // part of a reading.
  EXPECT_EQ(Reading('m', 2, 'v').Decode(), (std::vector<Cells>{SgN, SgM}));
}

}  // namespace

}  // namespace es_en
