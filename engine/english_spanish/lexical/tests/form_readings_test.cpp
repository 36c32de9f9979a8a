// Readings of inflected English forms, looked up in the direction's compiled
// dictionary through the real dictionary component.
#include "engine/english_spanish/lexical/form_readings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"

namespace en_es {
namespace {

class FormReadingsTest : public DictionaryTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(DictionaryTest::SetUp());
    InstallFormReadings();
  }
  void TearDown() override {
    ResetFormReadingHooks();
    DictionaryTest::TearDown();
  }

  // The entry found for text; false when nothing was found.
  bool LookUp(const char* text) {
    int16_t length = 0, status = 0, dictNumber = -1, used = 0;
    int32_t result = 0;
    entry_ = DictEntryRecord();
    phrase_ = LookupRecord();
    LookUpEntry(engine_, text, &entry_, &phrase_, &length, &status, &dictNumber, &used, 0, 0, &result);
    length_ = length;
    return status != 0;
  }
  std::string Head(int n) const { return std::string(entry_.code, size_t(n)); }
  char BlockLetter(char cls, int k) {
    char code[kCodeSize + 1];
    std::memcpy(code, entry_.code, kCodeSize);
    code[kCodeSize] = '\0';
    if (!HasCodeClass(engine_, code, cls)) return '?';
    return GetClassBlock(engine_, code, cls)[k - 1];
  }
  std::string Translation() const { return entry_.translation; }
  std::string Headword() const {
    std::string h = entry_.headword;
    while (!h.empty() && h.back() == ' ') h.pop_back();
    return h;
  }

  DictEntryRecord entry_;
  LookupRecord phrase_;
  int16_t length_ = 0;
};

// The reading of each written word: its class key, the letters that carry
// its form and the Spanish form it asks for.
TEST_F(FormReadingsTest, ReadingsOfWrittenWords) {
  struct Case {
    const char* written;
    const char* key;    // code positions 1-2
    char cls;           // the block checked ('0': none)
    char letter1;       // letter 1 of that block
    char letter2;       // letter 2 ('0' not checked)
    int16_t form;       // form of the first translation
    const char* first;  // text of the first translation
  } cases[] = {
      {"book", "y6", 'n', 'e', '0', 1, "reserv"},
      {"books", "x6", 'n', 'm', '0', 10, "reserv"},
      {"sheep", "n0", 'n', 'r', '0', 1, "oveja"},
      {"child", "n0", 'n', 'e', '0', 1, "ni\xA4o"},
      {"children", "n0", 'n', 'm', '0', 2, "ni\xA4o"},
      {"boy's", "n0", 'n', 'e', 's', 1, "chico"},
      {"boys'", "n0", 'n', 'm', 's', 2, "chico"},
      {"saw", "y6", 'v', '\xE9', '0', 1, "serr"},
      {"taken", "e0", '0', 0, 0, 61, "tom"},
      {"going", "gp", '0', 0, 0, 62, "march"},
      {"were", "v0", 'v', 's', '0', 19, ""},
      {"puts", "v0", 'v', '8', '0', 10, "pon"},
      {"printed", "z0", '0', 0, 0, 61, "imprim"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LookUp(c.written)) << c.written;
    EXPECT_EQ(Head(2), c.key) << c.written;
    EXPECT_EQ(Headword(), c.written) << c.written;
    if (c.cls != '0') {
      EXPECT_EQ(BlockLetter(c.cls, 1), c.letter1) << c.written;
      if (c.letter2 != '0') {
        EXPECT_EQ(BlockLetter(c.cls, 2), c.letter2) << c.written;
      }
    }
    EXPECT_EQ(entry_.forms[0], c.form) << c.written;
    const std::string tr = Translation();
    EXPECT_EQ(tr.substr(0, tr.find_first_of("&#")), c.first) << c.written;
  }
}

// The form reading of a word as the base candidate gives it.
TEST_F(FormReadingsTest, BaseFormsAndComparatives) {
  ASSERT_TRUE(LookUp("were"));
  EXPECT_NE(std::string(entry_.translation).find("est"), std::string::npos);
  for (const char* w : {"taller", "better", "best"}) {
    ASSERT_TRUE(LookUp(w)) << w;
    EXPECT_EQ(Head(1), "a") << w;
    EXPECT_EQ(Headword(), w) << w;
  }
  EXPECT_EQ(BlockLetter('a', 6), 's');
  ASSERT_TRUE(LookUp("taller"));
  EXPECT_EQ(BlockLetter('a', 6), 'c');
  EXPECT_STREQ(entry_.translation, "alt#");
}

// A 'j' verb has no past forms of its own, a '4' verb no -s form: nothing
// is found for them.
TEST_F(FormReadingsTest, ConjugationLetterRestrictsTheForms) {
  EXPECT_FALSE(LookUp("puted"));
  EXPECT_FALSE(LookUp("prints"));
  EXPECT_TRUE(LookUp("put"));
  EXPECT_TRUE(LookUp("printed"));
  EXPECT_EQ(ConjugationMask('j', false) & 0x3C3C00u, 0u);
  EXPECT_EQ(ConjugationMask('4', false) & 0x100u, 0u);
  EXPECT_EQ(ConjugationMask('j', true), 0x3DFFFFu);
}

TEST_F(FormReadingsTest, NounAndVerbFormInWordInformationMode) {
  engine_->wordInfoMode = 1;
  ASSERT_TRUE(LookUp("saw"));
  EXPECT_EQ(Head(2), "vn");
  engine_->wordInfoMode = 0;
}

}  // namespace
}  // namespace en_es
