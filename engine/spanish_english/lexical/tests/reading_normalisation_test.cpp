/*
 * Checks how a word's readings are completed once their codes are in place: copies added for
 * certain verb families, government frames built from the codes, and noun defaults filled in. Most
 * of the tests build a word from entry text, run NormalizeHomonyms on it and inspect the same
 * word, which is changed in place. Some run it twice, because a repeated run must add nothing.
 * NormalizeHomonymsLight is run on its own to show that it adds no readings, and SameSemanticClass
 * compares words assembled by hand from coded readings.
 */
#include "engine/spanish_english/lexical/reading_normalisation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/spanish_english/lexical/tests/coded_reading.h"
#include "engine/spanish_english/lexical/tests/entry_fixtures.h"

namespace es_en {

namespace {

using lexical_test::kVerbStart;
using lexical_test::WordFromSource;

// What one inserted copy must hold. The text may be a stem such as "continu", or empty, so it has
// to be read together with its code.
struct Sense {
  std::string shortCode;
  std::string text;
  int16_t code;
  char aspect;  // position 415
};

class ReadingNormalisationTest : public ::testing::Test {
 protected:
  void SetUp() override { lexical_test::SetTestParadigmRanges(); }

  static const CHomonym* R(const CWord& w, int i) { return w.homonyms.GetAt(i); }
  static std::string Text(const CWord& w, int i, int j = 0) { return R(w, i)->GetAt(j)->text; }
  // A verb whose empty government sources hold '0', as the dictionary writes them.
  static std::unique_ptr<CWord> Verb(const std::string& family) {
    // The family letter goes to position 130, which selects the copies to insert. The single
    // translation has code 3005 and the reading has a note, so a test can tell what a copy takes
    // over from its original.
    return WordFromSource("entry ir\n features verb, 2=a0000000000000, 30=0000000000, 112=0, 138=0, 130=" +
                          family + "\n note to go\n tr go | 3005\n");
  }
};

// Family '2' keeps its own reading at index 0 and gets five more behind it, six in all. The second
// run has to leave that count as it is; inserting again would push it past six.
TEST_F(ReadingNormalisationTest, copula_gets_five_senses_once) {
  auto w = Verb("2");
  NormalizeHomonyms(nullptr, w.get());
  NormalizeHomonyms(nullptr, w.get());  // a later stage normalises the word again
  ASSERT_EQ(w->homonyms.Count(), 6);
  EXPECT_EQ(Text(*w, 0), "go");
  // The first three senses share one code, and the first two even their text, so only the mark at
  // position 425 tells "belong" with 'a' from "belong" with 'n'. The order of the rows is the
  // order of insertion.
  const struct {
    const char* text;
    int16_t code;
    int position;
    char mark;
  } want[] = {{"belong", kVerbStart + 1, 425, 'a'}, {"belong", kVerbStart + 1, 425, 'n'},
              {"perform", kVerbStart + 1, 425, 'm'}, {"", kVerbStart + 70, 426, 'X'},
              {"", kVerbStart + 70, 425, 'g'}};
  for (int i = 0; i < 5; ++i) {
    const CHomonym* copy = R(*w, i + 1);
    ASSERT_EQ(copy->Count(), 1) << i;
    EXPECT_EQ(Text(*w, i + 1), want[i].text) << i;
    EXPECT_EQ(copy->GetAt(0)->code, want[i].code) << i;
    EXPECT_EQ(copy->GetAt(0)->form, 1) << i;
    EXPECT_EQ(copy->grammarCode[want[i].position], want[i].mark) << i;
    EXPECT_STREQ(copy->shortCode, "|]") << i;
    EXPECT_NE(copy->note[0], '\0') << i;
    EXPECT_EQ(copy->grammarCode[130], '2') << i;
  }
  // The senses have their copula frame; the reading copied has none.
  EXPECT_EQ(R(*w, 0)->governments[0].govCode, 0);
  // Frame 0 is filled in the copy alone, and frame 1 stays empty, which a govCode of 0 shows.
  const GovernmentFrame& copula = R(*w, 1)->governments[0];
  EXPECT_EQ(copula.govCode, 'd');
  EXPECT_EQ(copula.subCode, '\xE9');
  EXPECT_EQ(copula.featureLetter, 'a');
  EXPECT_EQ(R(*w, 1)->governments[1].govCode, 0);
}

// Each family letter adds its own copies directly after the original, one or two of them. Family
// 'S' gives two with the same text and code, told apart by the aspect letter, 'c' or 'd', and by
// the short code.
TEST_F(ReadingNormalisationTest, aspect_families_insert_their_copies) {
  const struct {
    const char* family;
    std::vector<Sense> senses;
  } cases[] = {
      {"4", {{"\xD2", "end", kVerbStart + 1, 'g'}}},
      {"E", {{"\xD2", "start", kVerbStart + 1, 'g'}}},
      {"6", {{"+\xD2", "enjoy", kVerbStart + 6, 'd'}}},
      {"S", {{"\xB3\xD2", "continu", kVerbStart + 2, 'c'}, {"\xB3+\xD2", "continu", kVerbStart + 2, 'd'}}},
      {"D", {{"+\xD2", "str", kVerbStart + 65, 'h'}}},
      {"I", {{"\xD2", "go", 3005, 'c'}}},
      {"Q", {{"+\xD2", "continu", kVerbStart + 2, 'd'}}},
      {"e", {{"\xD2", "", kVerbStart + 70, 'd'}}},
  };
  for (const auto& c : cases) {
    auto w = Verb(c.family);
    NormalizeHomonyms(nullptr, w.get());
    NormalizeHomonyms(nullptr, w.get());
    // One original plus the listed senses, still after two runs: 'S' gives 1 + 2 = 3.
    ASSERT_EQ(w->homonyms.Count(), 1 + static_cast<int>(c.senses.size())) << c.family;
    // The original keeps a blank at 415; an aspect letter stands only in the copies.
    EXPECT_EQ(R(*w, 0)->grammarCode[415], ' ');
    for (size_t k = 0; k < c.senses.size(); ++k) {
      const CHomonym* copy = R(*w, 1 + static_cast<int>(k));
      EXPECT_EQ(copy->shortCode, c.senses[k].shortCode) << c.family << k;
      EXPECT_EQ(copy->GetAt(0)->text, c.senses[k].text) << c.family << k;
      EXPECT_EQ(copy->GetAt(0)->code, c.senses[k].code) << c.family << k;
      EXPECT_EQ(copy->grammarCode[415], c.senses[k].aspect) << c.family << k;
    }
  }
  // Family 'T' needs two translations in its copy: the verb, then "up" as fixed text with form 0,
  // so that the particle is not inflected.
  auto end = Verb("T");
  NormalizeHomonyms(nullptr, end.get());
  ASSERT_EQ(R(*end, 1)->Count(), 2);
  EXPECT_EQ(Text(*end, 1, 1), "up");
  EXPECT_EQ(R(*end, 1)->GetAt(1)->code, kFixedTextCode);
  EXPECT_EQ(R(*end, 1)->GetAt(1)->form, 0);
  // Family 'I' reuses the original's own text and code 3005, but the copy's note is emptied while
  // the original keeps "to go".
  auto keep = Verb("I");
  NormalizeHomonyms(nullptr, keep.get());
  EXPECT_STREQ(R(*keep, 0)->note, "to go");
  EXPECT_STREQ(R(*keep, 1)->note, "");
}

// Both readings are of family 'C', yet only "follow" gets its two copies, which go in before
// "chase". The visit ends at the first reading that adds something; otherwise there would be six
// readings, not four.
TEST_F(ReadingNormalisationTest, aspect_visit_stops_at_first_adding_reading_or_sense_letter) {
  auto w = WordFromSource("entry seguir\n features verb, 130=C\n tr follow | 3005\n homonym\n tr chase | 3005\n");
  NormalizeHomonyms(nullptr, w.get());
  ASSERT_EQ(w->homonyms.Count(), 4);
  EXPECT_EQ(Text(*w, 0), "follow");
  EXPECT_EQ(Text(*w, 1), "continu");
  EXPECT_EQ(Text(*w, 2), "continu");
  EXPECT_EQ(Text(*w, 3), "chase");

  auto marked = WordFromSource("entry seguir\n features verb, 130=C\n tr follow | 3005\n");
  // A letter already standing at 415 ends the visit as well, so no copy is added.
  marked->homonyms.GetAt(0)->grammarCode[415] = 'x';
  NormalizeHomonyms(nullptr, marked.get());
  EXPECT_EQ(marked->homonyms.Count(), 1);
}

// The two nouns share 8=x and 35=0 but differ in the letter at 32 and in the short mark \xAA. The
// first gets the note "pers" and 'd' at 35; the second keeps its empty note and its '0'.
TEST_F(ReadingNormalisationTest, noun_default_and_person_note) {
  auto person = WordFromSource(R"(
    entry juan
      features noun, 8=x, 32=p, 35=0
      homonym
        short \xAA
        tr John | 1500
  )");
  NormalizeHomonyms(nullptr, person.get());
  EXPECT_STREQ(R(*person, 0)->note, "pers");
  EXPECT_EQ(R(*person, 0)->grammarCode[35], 'd');

  auto thing = WordFromSource("entry mesa\n features noun, 8=x, 32=q, 35=0\n tr table | 1500\n");
  NormalizeHomonyms(nullptr, thing.get());
  EXPECT_STREQ(R(*thing, 0)->note, "");
  EXPECT_EQ(R(*thing, 0)->grammarCode[35], '0');
}

// Verb codes with the empty government sources written as '0'.
constexpr char kTwinVerb[] = R"(
  entry tomar
    features verb, 2=a000Asd0000000, 30=0000000000, 112=0, 138=0
    homonym
      short %s
      tr take | 3005
    homonym
      tr take | 3005
)";

// kTwinVerb serves as the format string, so a literal percent sign in the entry would have to be
// doubled. The 512 bytes must hold the entry with the short code put in; snprintf cuts off
// whatever is longer.
std::string TwinSource(const char* shortCode) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, kTwinVerb, shortCode);
  return buffer;
}

// Only the first reading's short code changes between the two words. With "x" both readings carry
// the object frame at index 2; with \xFD the second reading's frame 2 stays empty.
TEST_F(ReadingNormalisationTest, twin_verbs_share_their_object_frame) {
  auto w = WordFromSource(TwinSource("x"));
  NormalizeHomonyms(nullptr, w.get());
  for (int i = 0; i < 2; ++i) {
    const GovernmentFrame* f = R(*w, i)->governments;
    ASSERT_EQ(f[2].govCode, 'A') << i;
    EXPECT_EQ(f[2].govFlags, 4) << i;
    EXPECT_EQ(f[2].subCode, 's') << i;
    EXPECT_EQ(f[3].govCode, 0) << i;
  }
  auto apart = WordFromSource(TwinSource("\\xFD"));
  NormalizeHomonyms(nullptr, apart.get());
  EXPECT_EQ(R(*apart, 1)->governments[2].govCode, 0);
}

// The same family '2' gets five copies in a full run. Here the count stays at one and the number
// set by hand survives, though the valency list is still built.
TEST_F(ReadingNormalisationTest, light_run_keeps_readings_and_matrices) {
  auto w = Verb("2");
  w->homonyms.GetAt(0)->features[0][kFeatureNumber] = 2;
  NormalizeHomonymsLight(nullptr, w.get());
  EXPECT_EQ(w->homonyms.Count(), 1);
  EXPECT_EQ(R(*w, 0)->features[0][kFeatureNumber], 2);
  EXPECT_NE(R(*w, 0)->valencyList, nullptr);  // the copula's complement slots
}

// Each character of a string becomes one reading with that letter at position 32. One matching
// pair is enough, as "q" against "rq" shows, and letters need not be equal to match: 'g' goes with
// 'o', but 'q' does not go with 'r'.
TEST_F(ReadingNormalisationTest, same_semantic_class) {
  const struct {
    const char* a;
    const char* b;
    int16_t same;
  } cases[] = {
      {"q", "rq", 1}, {"\xA9", "\xA9", 1}, {"g", "o", 1}, {"q", "r", 0}, {"0", "0", 1}, {"g", "-", 0},
  };
  for (const auto& c : cases) {
    CWord a, b;
    for (const char* letter = c.a; *letter; ++letter) {
      auto* h = new CHomonym;
      // The temporary string lives until the end of this statement, so its pointer is good only
      // during the call.
      lexical_test::InitCodedReading(h, 'n', {{32, std::string(1, *letter).c_str()}});
      a.homonyms.Append(h);
    }
    for (const char* letter = c.b; *letter; ++letter) {
      auto* h = new CHomonym;
      // A '-' makes a verb reading, in the second word only; it shows that a noun finds no match
      // in a verb.
      lexical_test::InitCodedReading(h, *letter == '-' ? 'v' : 'n', {{32, std::string(1, *letter).c_str()}});
      b.homonyms.Append(h);
    }
    EXPECT_EQ(SameSemanticClass(nullptr, &a, &b), c.same) << c.a << " " << c.b;
  }
}

}  // namespace

}  // namespace es_en
