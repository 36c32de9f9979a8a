// The token look-up into words over a compiled dictionary: the word at the
// cursor, its form codes and verb rows, the accent checks, reading groups,
// the '+' rule and the folding of a second variant into the first.
#include "engine/spanish_english/lexical/token_lookup.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/lexical/tests/lookup_fixture.h"

namespace es_en {

namespace {

using lookup_test::LookupTest;

class TokenLookupTest : public LookupTest {
 protected:
  // Looks the window's next token up and builds its word; the answer of the build.
  int16_t Build(const std::string& window, char caseMark = ' ') {
    Window(window);
    const std::string key = NextToken(caseMark);
    if (LookUp(key) == 0) return -1;
    return CreateTokenWord(e_, key.c_str(), "", 0, 0);
  }
};

TEST_F(TokenLookupTest, PlainFormsGetTheirFormCodes) {
  struct Case {
    const char* window;
    char cls;
    int form;
  } const cases[] = {
      {"casa nueva", 'n', 2},  // feminine paradigm, form 1: singular feminine
      {"libro", 'n', 1},       // masculine paradigm, form 1
      {"artista", 'n', 7},     // either gender: the singular of both, paradigm kept
      {"lunes", 'n', 12},      // forms 1 and 2 alike: every number and gender
      {"nuevo", 'a', 1},
      {"grande", 'a', 7},  // forms 1 and 2 alike
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_EQ(Build(c.window), 1);
    ASSERT_EQ(Count(), 1);  // the placeholder gave way to the word
    EXPECT_EQ(e_->wordCount, 1);
    const CHomonym* h = Word(1)->homonyms.GetAt(0);
    EXPECT_EQ(h->partOfSpeech, c.cls);
    EXPECT_EQ(h->grammarCode[2], c.form);
    EXPECT_EQ(h->grammarCode[406], ' ');
  }
  // The noun of both numbers keeps its paradigm letter.
  ASSERT_EQ(Build("artista"), 1);
  EXPECT_EQ(static_cast<uint8_t>(Word(1)->homonyms.GetAt(0)->grammarCode[3]), 40 + 103);
}

TEST_F(TokenLookupTest, VerbInfinitiveGetsItsRow) {
  ASSERT_EQ(Build("hablar de todo"), 1);
  const CHomonym* h = Word(1)->homonyms.GetAt(0);
  EXPECT_EQ(h->partOfSpeech, 'v');
  EXPECT_EQ(h->grammarCode[2], '*');
  EXPECT_EQ(h->features[0][kFeatureVerbForm], 512);
  EXPECT_EQ(h->features[0][8], 512);  // the infinitive carries its dictionary copy
  EXPECT_EQ(h->features[1][kFeatureVerbForm], 0);
}

// The dictionary answers "el" or "casa" while the token carries an accent.
TEST_F(TokenLookupTest, AccentChecks) {
  struct Case {
    const char* dictionaryForm;
    const char* token;
    int16_t answer;
    char accentMark;  // code position 406 of the word built
  } const cases[] = {
      {"el", "\x82l", 0, 0},          // an article does not take an accent it lacks
      {"casa", "c\xA0sa", 0, 0},      // a marked letter in the stem
      {"casa", "cas\xA0", 1, 'D'},    // in the ending: kept, marked as differing by accents
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    Window(c.token);
    const std::string key = NextToken();
    ASSERT_EQ(LookUp(c.dictionaryForm), 1);
    EXPECT_EQ(CreateTokenWord(e_, key.c_str(), "", 0, 0), c.answer);
    ASSERT_EQ(Count(), 1);
    const CHomonym* h = Word(1)->homonyms.GetAt(0);
    if (c.answer == 0) {
      // The placeholder stays: part of speech '0', the headword as translation.
      EXPECT_EQ(std::string(h->grammarCode, 20), std::string(20, '0'));
      EXPECT_EQ(h->partOfSpeech, '0');
      EXPECT_STREQ(h->GetAt(0)->text, c.dictionaryForm);
    } else {
      EXPECT_EQ(h->grammarCode[406], c.accentMark);
      EXPECT_EQ(h->grammarCode[2], 2);
    }
  }
}

TEST_F(TokenLookupTest, ReadingGroupsAreSplitIdentifiedAndMergedBack) {
  ASSERT_EQ(Build("banco"), 1);
  ASSERT_EQ(Count(), 1);
  const CWord* w = Word(1);
  ASSERT_EQ(w->homonyms.Count(), 2);
  std::string groups, forms;
  for (int i = 0; i < 2; ++i) {
    groups += w->homonyms.GetAt(i)->grammarCode[26];
    forms += static_cast<char>('0' + w->homonyms.GetAt(i)->grammarCode[2]);
  }
  EXPECT_EQ(groups, "12");
  EXPECT_EQ(forms, "11");  // each group's noun identified as masculine singular
}

TEST_F(TokenLookupTest, PlusMarkForbidsALaterVariant) {
  ASSERT_EQ(Build("mesa"), 1);
  // A second answer for the same token (another variant) is refused.
  EXPECT_EQ(CreateTokenWord(e_, "mesa", "", 0, 0), 0);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(e_->wordCount, 1);
}

// "el" answered first by the article, then by the pronoun "el" with an accent that fits only
// without its accent: the pronoun goes.
TEST_F(TokenLookupTest, AccentOnlyVariantYieldsToThePlainOne) {
  Window("el libro");
  const std::string key = NextToken();
  ASSERT_EQ(LookUp(key), 1);
  ASSERT_EQ(CreateTokenWord(e_, key.c_str(), "", 0, 0), 1);
  ASSERT_EQ(LookUp("\x82l libro"), 1);
  EXPECT_EQ(CreateTokenWord(e_, key.c_str(), "", 0, 0), 1);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Classes(Word(1)), "t");
}

}  // namespace

}  // namespace es_en
