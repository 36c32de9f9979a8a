// The single-word look-up service end to end: ITranslator slots 11 and 17 of
// SEXLAT32.DLL on the direction's built dictionary (BUILD/data/SE through
// zelvoldb.dll), read back as a host reads the listing and the records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/tests/built_direction.h"
#include "engine/spanish_english/tests/service_records.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

using service_records::ServiceRecord;

class WordServiceModuleTest : public CBuiltDirectionTest {
 protected:
  static std::vector<ServiceRecord> LookUpEx(const char* word, int type, int32_t* status) {
    return service_records::LookUpRecords(direction_->translator(), word, type, status);
  }
};


// Type 0: lemma, LF, the paradigm number, LF, the first reading's 500
// grammar-code characters and a NUL per word; one more NUL closes the list.
TEST_F(WordServiceModuleTest, ListingGivesTheLemmaOfAnInflectedForm) {
  struct Case {
    const char* word;
    const char* lemma;
    char cls;
  };
  const Case cases[] = {{"casas", "casa", 'n'}, {"nueva", "nuevo", 'a'}, {"hablamos", "hablar", 'v'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::vector<unsigned char> listing = direction_->LookUp(c.word, 0);
    ASSERT_GT(listing.size(), 503u);
    const std::string text(listing.begin(), listing.end());
    const size_t lf = text.find('\n'), lf2 = text.find('\n', lf + 1);
    ASSERT_NE(lf2, std::string::npos);
    EXPECT_EQ(text.substr(0, lf), c.lemma);
    EXPECT_EQ(listing.size(), lf2 + 1 + 500 + 1);  // one word; the closing NUL is not counted
    EXPECT_EQ(text[lf2 + 1], c.cls);
    EXPECT_EQ(text.find('\0'), lf2 + 501);
  }
}

// Types 2 and 4 through the real look-up: every reading class of the token
// a record of its own, the translations in the forms of the English
// paradigms.
TEST_F(WordServiceModuleTest, RecordsCarryEachClassAndTheEnglishForms) {
  struct Case {
    const char* word;
    int type;
    std::vector<std::pair<const char*, int>> records;  // lemma, class number
    std::vector<std::string> forms;                    // of the first record
  };
  const Case cases[] = {
      {"casas", 2, {{"casa", 1}, {"casar", 3}}, {"house; home;", "houses; homes;", "house's; home's;", "houses'; homes';"}},
      {"nueva", 2, {{"nuevo", 2}}, {"new;", "newer;", "newest;", "&;"}},
      {"tengo", 2, {{"tener", 3}}, {"have;", "have;", "has;", "have;", "had;", "had;", "had;", "having;"}},
      {"lo", 2, {{"lo", 115}, {"lo", 101}}, {"the;"}},
      {"casa", 4, {{"casa", 1}}, {"house", "houses", "house's", "houses'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    int32_t status = -1;
    const std::vector<ServiceRecord> records = LookUpEx(c.word, c.type, &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(records.size(), c.records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].lemma, c.records[i].first);
      EXPECT_EQ(records[i].cls, c.records[i].second);
      ASSERT_EQ(records[i].subEntries.size(), 1u);
    }
    ASSERT_FALSE(records[0].readings.empty());
    EXPECT_EQ(records[0].readings[0].forms, c.forms);
  }
}

// Type 4 looks the headword up without the ending analysis and gives each
// reading its attributes; the word's own attributes are the noun's gender.
TEST_F(WordServiceModuleTest, TypeFourGivesReadingAttributesOfHeadwordsOnly) {
  int32_t status = -1;
  const std::vector<ServiceRecord> casa = LookUpEx("casa", 4, &status);
  ASSERT_EQ(casa.size(), 1u);
  EXPECT_EQ(casa[0].nounAttributes, (std::map<int, int>{{1, 2}, {2, 0}}));  // feminine
  ASSERT_EQ(casa[0].readings.size(), 2u);                                   // house, home
  EXPECT_EQ(casa[0].readings[0].attributes.at(3), 1);                        // the singular form
  EXPECT_EQ(casa[0].readings[1].forms.front(), "home");
  EXPECT_TRUE(LookUpEx("casas", 4, &status).empty());
  EXPECT_EQ(status, 1);
}

// A phrase gives one record: the phrase word with an empty forms text, then
// the word that carries it.
TEST_F(WordServiceModuleTest, PhraseRecordHasThePhraseWordFirst) {
  int32_t status = -1;
  const std::vector<ServiceRecord> records = LookUpEx("sin embargo", 2, &status);
  ASSERT_EQ(records.size(), 1u);
  ASSERT_EQ(records[0].subEntries.size(), 2u);
  EXPECT_EQ(records[0].subEntries[0].text, "however#");
  EXPECT_EQ(records[0].subEntries[0].forms, "");
  EXPECT_EQ(records[0].subEntries[1].text, "without#");
  EXPECT_EQ(records[0].subEntries[1].code[0], 'p');
  EXPECT_EQ(records[0].cls, 103);  // the class of the carrying word
}

TEST_F(WordServiceModuleTest, UnknownWordAndSizeQuery) {
  int32_t status = -1;
  EXPECT_TRUE(LookUpEx("zzzq", 2, &status).empty());
  EXPECT_EQ(status, 1);
  int32_t length = -1;
  EXPECT_EQ(direction_->translator()->LookUpWord(2, 0, "casas", nullptr, 0, &length), S_OK);
  int32_t full = -1;
  std::vector<unsigned char> buffer(4096);
  EXPECT_EQ(direction_->translator()->LookUpWord(2, 0, "casas", buffer.data(), 4096, &full), S_OK);
  EXPECT_GT(length, 0);
  EXPECT_EQ(length, full);
}

#endif

}  // namespace

}  // namespace es_en
