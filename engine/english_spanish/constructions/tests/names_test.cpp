// Name words, joins, the name cache, company names and copyright lines, on
// token lists without a dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/constructions/name_words.h"
#include "engine/english_spanish/constructions/names_table_words.h"
#include "engine/english_spanish/constructions/proper_names.h"
#include "engine/english_spanish/constructions/tests/token_cases.h"
#include "engine/english_spanish/constructions/token_access.h"

namespace en_es {
namespace {

// Heads: an unlisted capitalised word, a lower-case word, a verb, a full stop.
constexpr char kCapital[] = "00                           L";
constexpr char kLower[] = "n00e";
constexpr char kVerb[] = "v00000s";
constexpr char kStop[] = ".";

class NamesTest : public ::testing::Test {
 protected:
  void Build(const std::vector<CaseWord>& words) {
    list_ = BuildCase(engine_.get(), words);
    engine_->currentWord = 1;
  }
  // The pass at every cursor, as the driver runs it.
  void RunPass() {
    for (engine_->currentWord = 1; engine_->currentWord <= list_->Count(); ++engine_->currentWord)
      RecogniseProperNames(engine_.get());
  }
  std::string Texts() const { return AllTexts(list_.get()); }
  const CToken* At(int i) const { return list_->Get(i); }
  void TearDown() override { engine_->wordList = nullptr; }
  EnginePtr engine_ = MakeTestEngine();
  std::unique_ptr<CWordList> list_;
};

TEST_F(NamesTest, MixedCaseAndRomanNumerals) {
  const struct {
    const char* text;
    bool mixed;
  } mixed[] = {{"McDonald", false}, {"mcDONALD", false}, {"DeVito", true},   {"DEvito", true},
               {"Smith", false},    {"SMITH", false},    {"O'Brien", true},  {"MacDonald", true}};
  for (const auto& c : mixed) EXPECT_EQ(IsMixedCaseWord(engine_.get(), c.text), c.mixed) << c.text;
  for (const char* text : {"XIV", "VIII", "I"}) EXPECT_TRUE(IsRomanNumeralText(text)) << text;
  for (const char* text : {"ill", "Il", "ILL", "", "XIV."}) EXPECT_FALSE(IsRomanNumeralText(text)) << text;
  Build({{"I", kCapital}, {"XIV", kCapital}});
  EXPECT_TRUE(IsRomanNumeralToken(engine_.get(), 1));
  EXPECT_FALSE(IsRomanNumeralWord(engine_.get(), 1));
  EXPECT_TRUE(IsRomanNumeralWord(engine_.get(), 2));
}

TEST_F(NamesTest, NameWords) {
  Build({{"Smith", kCapital}, {"R2D2", kCapital}, {"A+B", kCapital}, {"Q", kCapital}, {"smith", "00"},
         {"DeVito", kCapital}, {"London", "n00e0pg"}});
  const bool expected[] = {true, false, false, false, false, false, false};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(IsNameWord(engine_.get(), int16_t(i)), expected[i - 1]) << At(i)->tokenText;
  SetCodeLetter(engine_.get(), 7, 9, 'g');  // a dictionary proper noun: 'n', 7 'p', 9 'g'
  SetCodeLetter(engine_.get(), 7, 7, 'p');
  EXPECT_TRUE(IsNameWord(engine_.get(), 7));
}

TEST_F(NamesTest, TheEleventhNameReplacesTheFirst) {
  for (int k = 1; k <= 11; ++k) {
    const std::string name = "Name" + std::to_string(k);
    AddToNameCache(engine_.get(), name.c_str(), ("T" + name).c_str(), int16_t(300 + k), 1);
  }
  char text[kNameCacheTextSize];
  int16_t paradigm = 0, form = 0;
  EXPECT_FALSE(FindInNameCache(engine_.get(), "Name1", text, &paradigm, &form));
  for (int k = 2; k <= 11; ++k) {
    const std::string name = "Name" + std::to_string(k);
    ASSERT_TRUE(FindInNameCache(engine_.get(), name.c_str(), text, &paradigm, &form)) << name;
    EXPECT_EQ(std::string(text), "T" + name);
    EXPECT_EQ(paradigm, 300 + k);
  }
}

TEST_F(NamesTest, NameWindowsOfTheSentence) {
  const struct {
    std::vector<CaseWord> words;
    const char* texts;
  } cases[] = {
      // Four unknown capitalised words become one name.
      {{{"Alba", kCapital}, {"Berto", kCapital}, {"Cosmo", kCapital}, {"Dunn", kCapital}, {"sleeps", kVerb}},
       "Alba&Berto&Cosmo&Dunn#|sleeps#"},
      // A name and a Roman numeral; a particle between two names.
      {{{"Henry", kCapital}, {"VIII", kCapital}, {".", kStop}}, "Henry& VIII#|.#"},
      {{{"Ludwig", kCapital}, {"von", kLower}, {"Beethoven", kCapital}, {"sleeps", kVerb}}, "Ludwig&von&Beethoven#|sleeps#"},
      // Two single names joined by "and" stay apart; two pairs join pairwise.
      // A joined text that begins with a mark letter goes behind a blank.
      {{{"Tom", kCapital}, {"and", "c000d"}, {"Jerry", kCapital}, {"sleep", kVerb}}, "Tom#|and#|Jerry#|sleep#"},
      {{{"Tom", kCapital}, {"Hanks", kCapital}, {"and", "c000d"}, {"Meg", kCapital}, {"Ryan", kCapital}, {"act", kLower}},
       "Tom&Hanks#|and#|Meg& Ryan#|act#"},
  };
  for (const auto& c : cases) {
    Build(c.words);
    RunPass();
    EXPECT_EQ(Texts(), c.texts) << c.words[0].text;
  }
  Build({{"Alba", kCapital}, {"Berto", kCapital}, {"Cosmo", kCapital}, {"Dunn", kCapital}, {"sleeps", kVerb}});
  RunPass();
  EXPECT_EQ(std::string(At(1)->code, 6), "n00ec\x1C");
  EXPECT_EQ(std::string(At(1)->code + 6, 3), "p0g");
}

TEST_F(NamesTest, SurnamesAndInitials) {
  Build({{"Ivan", kCapital}, {"Petrova", kCapital}, {"sings", kVerb}});
  engine_->currentWord = 1;
  RecogniseProperNames(engine_.get());
  EXPECT_EQ(TokenText(At(1)).substr(0, 4), "Ivan");
  EXPECT_EQ(At(1)->code[kNameTranslatedPosition - 1], 'r');

  Build({{"Smith", "n0000\x1C"}, {"J", kCapital}, {".", kStop}, {"Dunn", kCapital}, {"sings", kVerb}});
  EXPECT_TRUE(JoinInitialAndName(engine_.get(), 1));
  EXPECT_EQ(Texts(), "Smith&J. Dunn#|sings#");
  EXPECT_EQ(At(1)->code[kPosCaseLetter - 1], ' ');
}

TEST_F(NamesTest, ACachedNameComesBack) {
  Build({{"sees", kVerb}, {"Zorbak", kCapital}, {".", kStop}});
  RunPass();
  ASSERT_EQ(Texts(), "sees#|Zorbak#|.#");
  // The next sentence: the cache gives the same translation.
  Build({{"with", "p00f"}, {"Zorbak", kCapital}, {".", kStop}});
  engine_->currentWord = 2;
  EXPECT_EQ(RecogniseProperNames(engine_.get()), 1);
  EXPECT_EQ(std::string(At(2)->code, 9), kNameCodeHead);
  EXPECT_EQ(At(2)->code[kNameTranslatedPosition - 1], 'r');
}

TEST_F(NamesTest, TitlesJuniorPossessivesAndQuotedNames) {
  // Heads: a capitalised '&' word; the same with 's' at 5 (a possessive);
  // a dictionary proper noun; a plain '&' word.
  const std::string title = std::string("n0&") + std::string(26, ' ') + "L";
  const std::string possessiveTitle = std::string("n0&0s") + std::string(24, ' ') + "L";
  constexpr char kProper[] = "n00e00p0g";
  const struct {
    std::vector<CaseWord> words;
    int16_t cursor;
    const char* texts;
  } cases[] = {
      // a title before a proper noun goes in front of its translation
      {{{"sees", kVerb}, {"Lord", title.c_str()}, {"London", kProper}, {".", kStop}}, 3, "sees#|Lord&London#|.#"},
      {{{"sees", kVerb}, {"Lords", possessiveTitle.c_str()}, {"London", kProper}, {".", kStop}}, 3,
       "sees#|Lords#|London#|.#"},
      // "JR" after a word the dictionary does not hold as a common word
      {{{"sees", kVerb}, {"Smith", "n0&"}, {"Jr", "n00"}, {".", kStop}}, 2, "sees#|Smith&Jr#|.#"},
      // a quoted capitalised word after a noun of kind '5' stays as written
      {{{"book", "n00e005"}, {"\"", "\""}, {"Hamlet", kCapital}, {"\"", "\""}, {".", kStop}}, 1,
       "book#|\"&Hamlet&\"#|.#"},
  };
  for (const auto& c : cases) {
    Build(c.words);
    engine_->currentWord = c.cursor;
    RecogniseProperNames(engine_.get());
    EXPECT_EQ(Texts(), c.texts) << c.words[1].text;
  }
  Build({{"sees", kVerb}, {"Lord", title.c_str()}, {"London", kProper}, {".", kStop}});
  engine_->currentWord = 3;
  EXPECT_EQ(RecogniseProperNames(engine_.get()), 1);
  EXPECT_EQ(engine_->currentWord, 2) << "the cursor moves to the joined token";
  EXPECT_EQ(At(2)->code[kNameTranslatedPosition - 1], 'r');

  // A possessive name loses its ending and joins the capitalised name before it.
  const std::string possessive = std::string("n000s") + std::string(22, ' ') + "N L";
  Build({{"sees", kVerb}, {"Mary", kCapital}, {"Ann's", possessive.c_str()}, {"book", kLower}});
  engine_->currentWord = 3;
  RecogniseProperNames(engine_.get());
  EXPECT_EQ(Texts(), "sees#|Mary&Ann#|book#");
  EXPECT_EQ(std::string(At(2)->code, 9), "n00es0p0g");
}

// A dictionary title (noun letters 4 and 6 'p') needs no names-table mark
// and no case mark, as at the sentence start; before a second name word the
// names join first and the title goes in front of both.
TEST_F(NamesTest, DictionaryTitlesBeforePersonNames) {
  constexpr char kTitle[] = "n0*000p0p";
  constexpr char kPerson[] = "n00e0\x1Cp";
  const struct {
    std::vector<CaseWord> words;
    const char* texts;
  } cases[] = {
      {{{"Mr.", kTitle}, {"Smith", kPerson}, {"came", kVerb}, {".", kStop}}, "Mr.&Smith#|came#|.#"},
      // Before a joined name the title's case stands between as a
      // placeholder.
      {{{"Mr.", kTitle}, {"John", kPerson}, {"Smith", kPerson}, {"came", kVerb}, {".", kStop}},
       "Mr.&\x01\x01\x01 &John&Smith#|came#|.#"},
      // a lower-case word is no title
      {{{"mr.", kTitle}, {"Smith", kPerson}, {"came", kVerb}, {".", kStop}}, "mr.#|Smith#|came#|.#"},
  };
  for (const auto& c : cases) {
    Build(c.words);
    RunPass();
    EXPECT_EQ(Texts(), c.texts) << c.words[1].text;
  }
  // The joined name takes the title's code.
  Build({{"Mr.", kTitle}, {"John", kPerson}, {"Smith", kPerson}, {"came", kVerb}, {".", kStop}});
  RunPass();
  EXPECT_EQ(std::string(At(1)->code, 9), kTitle);
  EXPECT_EQ(At(1)->code[kNameTranslatedPosition - 1], 'r');
}

// A title whose own words begin with the article ("el Sr.") drops it when it
// addresses the person: after a comma at the sentence end, or at the start
// before a comma with no verb after it.
TEST_F(NamesTest, TitleInAnAddressLosesItsArticle) {
  constexpr char kTitle[] = "n0*000p0p";
  constexpr char kPerson[] = "n00e0\x1Cp";
  const struct {
    std::vector<CaseWord> words;
    int title;
    const char* texts;
  } cases[] = {
      {{{"Hello", "d0"}, {",", ",0"}, {"Mr.", kTitle}, {"Smith", kPerson}, {".", kStop}}, 3,
       "Hello#|,#|Sr.&Smith#|.#"},
      {{{"Mr.", kTitle}, {"Smith", kPerson}, {",", ",0"}, {"hello", "d0"}, {".", kStop}}, 1,
       "Sr.&Smith#|,#|hello#|.#"},
      // the subject of a verb keeps it
      {{{"Mr.", kTitle}, {"Smith", kPerson}, {"came", kVerb}, {".", kStop}}, 1, "el&Sr.&Smith#|came#|.#"},
      {{{"Mr.", kTitle}, {"Smith", kPerson}, {",", ",0"}, {"came", kVerb}, {".", kStop}}, 1,
       "el&Sr.&Smith#|,#|came#|.#"},
      {{{"saw", kVerb}, {",", ",0"}, {"Mr.", kTitle}, {"Smith", kPerson}, {"came", kVerb}, {".", kStop}}, 3,
       "saw#|,#|el&Sr.&Smith#|came#|.#"},
  };
  for (const auto& c : cases) {
    Build(c.words);
    CToken* title = list_->Get(c.title);
    title->SetTranslation(kFixedParadigm, 0, "el");
    title->AddTranslation(kFixedParadigm, 0, "Sr.", true);
    RunPass();
    EXPECT_EQ(Texts(), c.texts) << c.words[c.title - 1].text << " at " << c.title;
  }
}

// A capitalised word the dictionary does not hold is a name after any verb
// form and before one ("I see Zorbak.", "Zorbak came.").
TEST_F(NamesTest, UnlistedCapitalisedWordsBesideVerbsAreNames) {
  // A person's name code: "n00ec", 'p' at 7, 'g' at 9.
  auto isName = [&](int i) {
    const std::string code(At(i)->code, 9);
    return code.compare(0, 5, "n00ec") == 0 && code[6] == 'p' && code[8] == 'g';
  };
  Build({{"see", "v0"}, {"Zorbak", kCapital}, {".", kStop}});
  RunPass();
  EXPECT_TRUE(isName(2)) << std::string(At(2)->code, 9);
  Build({{"see", "v0"}, {"Zorbak", kLower}, {".", kStop}});
  RunPass();
  EXPECT_FALSE(isName(2)) << "a known word stays";
  Build({{"Zorbak", kCapital}, {"came", "v0"}, {".", kStop}});
  RunPass();
  EXPECT_TRUE(isName(1)) << std::string(At(1)->code, 9);
}

TEST_F(NamesTest, AppositionsOfPlaceAndListsOfNames) {
  constexpr char kPerson[] = "n00e00p";  // a person noun ("president")
  constexpr char kOf[] = "p000h";
  const struct {
    std::vector<CaseWord> words;
    const char* texts;
    bool name;  // the first token is a name word (0x1C at 6)
  } cases[] = {
      // One or two name words, a comma, a person noun and "of".
      {{{"Zorbak", kCapital}, {",", ","}, {"president", kPerson}, {"of", kOf}, {"clubs", kLower}, {".", kStop}},
       "Zorbak#|,#|president#|of#|clubs#|.#", true},
      {{{"Tom", kCapital}, {"Zorbak", kCapital}, {"-", "-"}, {"president", kPerson}, {"of", kOf}, {"clubs", kLower}},
       "Tom& Zorbak#|-#|president#|of#|clubs#", true},
      // Without "of" after the noun there is no apposition.
      {{{"Zorbak", kCapital}, {",", ","}, {"president", kPerson}, {"sleeps", kLower}, {".", kStop}},
       "Zorbak#|,#|president#|sleeps#|.#", false},
      // A dictionary proper noun, a comma and capitalised names up to a
      // full stop: the list is one name.
      {{{"Brothers", "n00e00ppg"}, {",", ","}, {"Tom", kCapital}, {"Zorbak", kCapital}, {".", kStop}},
       "Brothers#|,#|Tom&Zorbak#|.#", false},
      // A list that runs into a lower-case word is none.
      {{{"Brothers", "n00e00ppg"}, {",", ","}, {"Tom", kCapital}, {"Zorbak", kCapital}, {"sleep", kLower}},
       "Brothers#|,#|Tom#|Zorbak#|sleep#", false},
  };
  for (const auto& c : cases) {
    Build(c.words);
    RunPass();
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(At(1)->code[kNameMarkPosition - 1] == kNameMark, c.name) << c.texts;
  }
  Build({{"Tom", kCapital}, {"Zorbak", kCapital}, {",", ","}, {"clubs", kLower}, {"of", kOf}, {"clubs", kLower}});
  RunPass();
  EXPECT_EQ(Texts(), "Tom#|Zorbak#|,#|clubs#|of#|clubs#");
  Build({{"Brothers", "n00e00ppg"}, {",", ","}, {"Tom", kCapital}, {"Zorbak", kCapital}, {".", kStop}});
  RunPass();
  EXPECT_EQ(std::string(At(3)->code, 9), "n00ec\x1Cp0g");
  EXPECT_EQ(At(3)->code[kNameTranslatedPosition - 1], 'r');
}

TEST_F(NamesTest, CompanyNames) {
  Build({{"Acme", kCapital}, {"Widgets", kCapital}, {"Ltd", kCapital}, {"sells", kVerb}});
  RecogniseCompanyNames(engine_.get(), kCompanyCode);
  EXPECT_EQ(Texts(), "Acme&Widgets&Ltd#|sells#");
  EXPECT_EQ(std::string(At(1)->code, 9), std::string(kCompanyCode, 9));

  std::vector<CaseWord> ten;
  for (int k = 0; k < 10; ++k) ten.push_back({"Word", kCapital});
  ten.push_back({"Ltd", kCapital});
  Build(ten);
  RecogniseCompanyNames(engine_.get(), kCompanyCode);
  EXPECT_EQ(list_->Count(), 11);

  Build({{"sees", kVerb}, {"Smith", kCapital}, {"and", "c000d"}, {"Jones", kCapital}, {"Co .", kCapital}});
  RecogniseCompanyNames(engine_.get(), kCompanyCode);
  EXPECT_EQ(Texts(), "sees#|Smith&and&Jones&Co.#");
}

TEST_F(NamesTest, CopyrightLines) {
  Build({{"COPYRIGHT", "00                           C"}, {"(", "("}, {"C", kCapital}, {")", ")"},
         {"1999", "h"}, {"Acme", kCapital}, {"Widgets", kCapital}, {".", kStop}});
  EXPECT_TRUE(RecogniseCopyrightLine(engine_.get(), 1));
  EXPECT_EQ(Texts(), "COPYRIGHT&(&C&)&1999&Acme&Widgets#|.#");

  // A capitalised word followed by a lower-case one ends the line before it.
  Build({{"Copyright", kCapital}, {"1999", "h"}, {"Acme", kCapital}, {"Bob", kCapital}, {"sings", kVerb}});
  EXPECT_TRUE(RecogniseCopyrightLine(engine_.get(), 1));
  EXPECT_EQ(Texts(), "Copyright&1999&Acme#|Bob#|sings#");

  // A line that begins with the sign "(C)" has the sign as its first variant.
  Build({{"(c)", "("}, {"1999", "h"}, {"Acme", kCapital}, {"Widgets", kCapital}, {".", kStop}});
  EXPECT_TRUE(RecogniseCopyrightLine(engine_.get(), 1));
  EXPECT_EQ(Texts(), "\xB8&1999&Acme&Widgets#|.#");

  // Through the pass at the sentence start the line is no name.
  Build({{"COPYRIGHT", "00                           C"}, {"1999", "h"}, {"Acme", kCapital}, {"Widgets", kCapital},
         {".", kStop}});
  RunPass();
  EXPECT_EQ(Texts(), "COPYRIGHT&1999&Acme&Widgets#|.#");
  EXPECT_NE(std::string(At(1)->code, 5), "n00ec");
}

}  // namespace
}  // namespace en_es
