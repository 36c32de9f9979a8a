/*
 * Turns reserved words, whose grammar code holds a category name as plain text, into noun codes
 * and checks the result at two depths. The first tests compare the record's bytes directly after
 * CategoryToNounCode, for known and for unknown names. The last one carries a converted record on
 * through WordFromEntry and NormalizeHomonyms, to show that the later reading finds a noun without
 * arguments.
 */
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/lexical/category_nouns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/lexical/tests/entry_fixtures.h"

namespace es_en {

namespace {

// A reserved word as the host hands it over: the category name as text where
// a dictionary entry has its feature area, NUL after it.
DictEntryRecord ReservedWord(const char* category) {
  // Zero-filling supplies the NUL behind the blank-padded headword, as the memset stops one byte
  // short of its end.
  DictEntryRecord r{};
  std::memset(r.headword, ' ', kHeadwordSize - 1);
  std::memcpy(r.headword, "Zelvo", 5);
  std::strcpy(r.grammarCode, category);
  r.codes[0] = kFixedTextCode;
  std::strcpy(r.translation, "Zelvo#");
  NumberRecordHomonyms(nullptr, &r);
  return r;
}

TEST(CategoryToNounCodeTest, five_category_names_give_their_noun_codes) {
  const struct {
    const char* category;
    char semantic, second;
  } cases[] = {
      {"Human being", 'n', 'a'},       {"Firm, Name", 'g', 'b'},
      {"Geographical Name", 'g', 'g'}, {"Weights and measures", 'l', 'y'},
      {"Others", 'x', '0'},            {"Others, Human being", 'n', 'a'},
  };
  // The 20 compared characters are as many as the longest name, Weights and measures, has, so any
  // letter left over from a name would show. Others, Human being gives n and a: the more specific
  // part wins over Others.
  for (const auto& c : cases) {
    DictEntryRecord r = ReservedWord(c.category);
    CategoryToNounCode(nullptr, &r);
    EXPECT_EQ(std::string(r.grammarCode, 20), std::string("n0\x0C!0000") + c.semantic + "           ") << c.category;
    EXPECT_EQ(r.grammarCode[32], c.second) << c.category;
  }
}

TEST(CategoryToNounCodeTest, unknown_or_differently_written_names_change_nothing) {
  // Lower case and a doubled blank are enough to miss. Comparing the whole record also catches
  // writes outside the grammar code.
  for (const char* category : {"others", "Human  being", ""}) {
    DictEntryRecord r = ReservedWord(category);
    const DictEntryRecord before = r;
    CategoryToNounCode(nullptr, &r);
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << category;
  }
}

// The rest of the category text must not read as argument letters of the noun.
TEST(CategoryToNounCodeTest, reserved_word_becomes_a_plain_noun_reading) {
  lexical_test::SetTestParadigmRanges();
  DictEntryRecord r = ReservedWord("Weights and measures");
  CategoryToNounCode(nullptr, &r);
  auto w = lexical_test::WordFromEntry(r);
  NormalizeHomonyms(nullptr, w.get());
  // This must stop the test on failure, since the reading fetched next is dereferenced.
  ASSERT_EQ(w->homonyms.Count(), 1);
  const CHomonym* h = w->homonyms.GetAt(0);
  EXPECT_EQ(h->partOfSpeech, 'n');
  EXPECT_EQ(h->grammarCode[8], 'l');
  EXPECT_EQ(h->grammarCode[32], 'y');
  EXPECT_EQ(h->features[3][kFeatureNumber], 2);  // value 12: four rows
  EXPECT_EQ(h->valencyFrame, nullptr);
  EXPECT_EQ(h->governments[0].govCode, 0);
  PrepositionalFrame frames[kClauseGovernmentEntries];
  ASSERT_TRUE(ReadFrameRecords(h->clauseGovernments, frames, kClauseGovernmentEntries));
  EXPECT_EQ(frames[0].argumentMask, 0);
  EXPECT_EQ(w->codeMark, 0);
}

}  // namespace

}  // namespace es_en
