// The names-table steps of the proper-name pass (marking, joining and the
// name translations of the table's words), the "WILL" and "MAY" marks, and
// the host options of the name pass, over a small names table of the test's
// own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/names_table.h"
#include "engine/core/output_sink.h"
#include "engine/core/text_utils.h"
#include "engine/english_spanish/constructions/name_words.h"
#include "engine/english_spanish/constructions/names_table_words.h"
#include "engine/english_spanish/constructions/proper_names.h"
#include "engine/english_spanish/constructions/tests/token_cases.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/data_files.h"

namespace en_es {
namespace {

struct TableName {
  const char* text;
  int32_t info;  // 0x20 joined, 0x40 as written
  int32_t kind;  // 0x1 masculine, 0x2 feminine
};

const TableName kNames[] = {
    {"Tom", 0, 0x1},          {"Anna", 0, 0x2},         {"Hong", 0, 0},
    {"Hong Kong", 0x20, 0},   {"Buenos Aires", 0x60, 0}, {"Jones", 0, 0},
    {"Smith", 0x1, 0},  // a surname
};

// The table as the loader leaves it: by length, then descending by key.
void FillTable(CNameTable* table) {
  std::vector<TableName> names(std::begin(kNames), std::end(kNames));
  std::sort(names.begin(), names.end(), [](const TableName& a, const TableName& b) {
    const size_t la = std::strlen(a.text), lb = std::strlen(b.text);
    return la != lb ? la < lb : CompareNameKeys(a.text, b.text) > 0;
  });
  for (const TableName& n : names) {
    NameEntry entry;
    entry.name = CStr(n.text);
    entry.values[1] = n.info;
    entry.values[2] = n.kind;
    table->names.Add(entry);
  }
  const int longest = static_cast<int>(std::strlen(names.back().text));
  for (int length = 1; length <= longest; ++length) table->lengthIndex.Add(0);
  for (int i = table->names.Count(); i >= 1; --i) table->lengthIndex.At(table->names.At(i).name.Length()) = i;
}

constexpr char kCapital[] = "00                           L";
constexpr char kVerb[] = "v00000s";
constexpr char kStop[] = ".";

class NamesTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_nameTable;
    FillTable(&table_);
    g_nameTable = &table_;
  }
  void TearDown() override {
    g_nameTable = saved_;
    engine_->wordList = nullptr;
    engine_->outputSink = nullptr;
  }
  void Build(const std::vector<CaseWord>& words) {
    list_ = BuildCase(engine_.get(), words);
    engine_->currentWord = 1;
  }
  void Option(const char* name, const WCHAR* value) {
    engine_->outputSink = &sink_;
    sink_.CacheOptionValue(name, value);
  }
  std::string Texts() const { return AllTexts(list_.get()); }
  const CToken* At(int i) const { return list_->Get(i); }

  CNameTable table_;
  CNameTable* saved_ = nullptr;
  COutputSink sink_;
  EnginePtr engine_ = MakeTestEngine();
  std::unique_ptr<CWordList> list_;
};

TEST_F(NamesTableTest, MarksTheLongestNameOfTheTable) {
  Build({{"Tom", kCapital}, {"flew", kVerb}, {"to", "p"}, {"hong", kCapital}, {"kong", kCapital}, {".", kStop}});
  MarkNamesTableWords(engine_.get());
  const struct {
    int token;
    int32_t flags;  // without the scanned bit
    int32_t kind;
  } expected[] = {
      {1, kNameInTable, 0x1},
      {2, 0, 0},
      // "hong kong" is the two-word name, written otherwise than the table.
      {4, kNameInTable | kNameOfSeveralWords | kNameCaseDiffers, 0},
      {5, kNameInTable | kNameOfSeveralWords | kNameLastWord | kNameCaseDiffers, 0},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(GetTokenNameFlags(engine_.get(), int16_t(e.token)) & ~kNameScanned, e.flags) << e.token;
    EXPECT_EQ(GetTokenNameKind(engine_.get(), int16_t(e.token)), e.kind) << e.token;
  }
  for (int i = 1; i <= list_->Count(); ++i) EXPECT_NE(GetTokenNameFlags(engine_.get(), int16_t(i)) & kNameScanned, 0);
  EXPECT_EQ(GetTokenNameInfo(engine_.get(), 4), 0x20);
  EXPECT_EQ(GetTokenNameFlags(engine_.get(), 0), 0);
  EXPECT_EQ(GetTokenNameFlags(engine_.get(), 9), 0);

  // Away from the sentence start the step does nothing.
  Build({{"Tom", kCapital}});
  engine_->currentWord = 2;
  MarkNamesTableWords(engine_.get());
  EXPECT_EQ(GetTokenNameFlags(engine_.get(), 1), 0);
}

TEST_F(NamesTableTest, JoinsNamesOfSeveralWords) {
  const struct {
    std::vector<CaseWord> words;
    const char* texts;
    bool nameCode;  // the code begins "name"
    bool runHead;
  } cases[] = {
      {{{"in", "p"}, {"Hong", kCapital}, {"Kong", kCapital}, {".", kStop}}, "in#|Hong&Kong#|.#", true, true},
      // With the as-written bit the words stay fixed text.
      {{{"in", "p"}, {"Buenos", kCapital}, {"Aires", kCapital}, {".", kStop}}, "in#|Buenos&Aires#|.#", false, true},
      // "Hong" alone is a one-word name: nothing is joined.
      {{{"Hong", kCapital}, {"sings", kVerb}}, "Hong#|sings#", false, false},
  };
  for (const auto& c : cases) {
    Build(c.words);
    MarkNamesTableWords(engine_.get());
    JoinNamesTableSequences(engine_.get());
    EXPECT_EQ(Texts(), c.texts);
    const int head = c.words[0].text == std::string("in") ? 2 : 1;
    EXPECT_EQ(std::strncmp(At(head)->code, "name", 4) == 0, c.nameCode) << c.texts;
    EXPECT_EQ((GetTokenNameFlags(engine_.get(), int16_t(head)) & kNameRunHead) != 0, c.runHead) << c.texts;
  }
  Build({{"in", "p"}, {"Buenos", kCapital}, {"Aires", kCapital}, {".", kStop}});
  MarkNamesTableWords(engine_.get());
  JoinNamesTableSequences(engine_.get());
  EXPECT_EQ(At(2)->GetAt(0)->GetAt(1)->paradigm, kFixedParadigm);
  EXPECT_EQ(At(2)->GetAt(0)->GetAt(1)->form, 0);
  EXPECT_NE(At(2)->code[kNameTranslatedPosition - 1], 'r');  // the joined run is no translated name
}

TEST_F(NamesTableTest, TableWordsGetTheirNameTranslation) {
  const int16_t nounBase = FlexHeaderValue(16);
  // Unlisted words: the names-table code, the name paradigm by the kind
  // (fixed text without one); a listed word only gets the '&' mark.
  Build({{"Tom", kCapital}, {"and", "c000d"}, {"Anna", kCapital}, {"Jones", kCapital}, {"Hong", "n00e"}});
  MarkNamesTableWords(engine_.get());
  AddToNameCache(engine_.get(), "Zorbak", "Zorbak", kFixedParadigm, 0);
  ApplyNamesTableTranslations(engine_.get());
  const struct {
    int token;
    const char* text;
    int16_t paradigm;
  } names[] = {{1, "Tom#", int16_t(nounBase + 7)}, {3, "Anna#", int16_t(nounBase + 157)}, {4, "Jones#", kFixedParadigm}};
  for (const auto& n : names) {
    const CToken* token = At(n.token);
    EXPECT_EQ(TokenText(token), n.text);
    EXPECT_EQ(std::string(token->code, 9), std::string(kNamesTableCode, 9)) << n.text;
    EXPECT_EQ(token->GetAt(0)->GetAt(0)->paradigm, n.paradigm) << n.text;
    EXPECT_EQ(token->code[kNameTranslatedPosition - 1], 'r');
    EXPECT_EQ(token->dictNumber, -3);
  }
  EXPECT_EQ(At(5)->code[2], '&');
  EXPECT_EQ(TokenText(At(5)), "Hong#");
  // The table's translations empty the name cache.
  EXPECT_FALSE(FindInNameCache(engine_.get(), "Zorbak", nullptr, nullptr, nullptr));

  // Without transliteration every name inflects as a name, and the cache
  // is kept.
  Option("TransliterateProperNames", u"no");
  Build({{"Jones", kCapital}, {"Anna", kCapital}});
  MarkNamesTableWords(engine_.get());
  AddToNameCache(engine_.get(), "Zorbak", "Zorbak", kFixedParadigm, 0);
  ApplyNamesTableTranslations(engine_.get());
  EXPECT_EQ(Texts(), "Jones#|Anna#");
  EXPECT_EQ(At(1)->GetAt(0)->GetAt(0)->paradigm, nounBase + 7);
  EXPECT_EQ(At(2)->GetAt(0)->GetAt(0)->paradigm, nounBase + 157);
  EXPECT_TRUE(FindInNameCache(engine_.get(), "Zorbak", nullptr, nullptr, nullptr));
}

TEST_F(NamesTableTest, OfAfterAPersonsNameEndsTheCompanyName) {
  const struct {
    std::vector<CaseWord> words;
    const char* texts;
  } cases[] = {
      {{{"John", kCapital}, {"Smith", kCapital}, {"of", "p"}, {"Acme", kCapital}, {"Ltd", kCapital}, {"came", kVerb}},
       "John#|Smith#|of#|Acme&Ltd#|came#"},
      {{{"Bank", kCapital}, {"of", "p"}, {"Zorbia", kCapital}, {"Ltd", kCapital}, {"pays", kVerb}},
       "Bank&of&Zorbia&Ltd#|pays#"},
      {{{"Smith", kCapital}, {"and", "c000d"}, {"Jones", kCapital}, {"Ltd", kCapital}, {"pays", kVerb}},
       "Smith&and&Jones&Ltd#|pays#"},
  };
  for (const auto& c : cases) {
    Build(c.words);
    MarkNamesTableWords(engine_.get());
    RecogniseCompanyNames(engine_.get(), kCompanyCode);
    EXPECT_EQ(Texts(), c.texts);
  }
}

// "Ltd." before a lower-case word: the abbreviation took the period, which
// the joined name keeps; at the sentence end the period stays a token.
TEST_F(NamesTableTest, CompanyNameKeepsThePeriodItsSuffixTook) {
  char text[] = "Acme Ltd. came";
  char* savedWindow = engine_->window;
  const int16_t savedLength = engine_->windowLength;
  engine_->window = text;
  engine_->windowLength = int16_t(sizeof text - 1);
  const struct {
    int16_t suffixEnd;  // 9: past the period, 8: before it
    const char* texts;
  } cases[] = {{9, "Acme&Ltd.#|came#"}, {8, "Acme&Ltd#|came#"}};
  for (const auto& c : cases) {
    Build({{"Acme", kCapital}, {"Ltd", kCapital}, {"came", kVerb}});
    list_->Get(1)->endPosition = 4;
    list_->Get(2)->endPosition = c.suffixEnd;
    list_->Get(3)->endPosition = 14;
    RecogniseCompanyNames(engine_.get(), kCompanyCode);
    EXPECT_EQ(Texts(), c.texts) << c.suffixEnd;
  }
  engine_->window = savedWindow;
  engine_->windowLength = savedLength;
}

TEST_F(NamesTableTest, WillAndMayLoseTheirUnlistedMark) {
  const struct {
    std::vector<CaseWord> words;
    char mark;  // position 3 of the first token afterwards
  } cases[] = {
      {{{"WILL", "n0&"}, {"GO", "v00\xE9"}}, '0'},
      {{{"WILL", "n0&"}, {"SMITH", "n00e"}}, '&'},
      {{{"MAY", "n0&"}, {"SMITH", "n00e"}}, '0'},
      {{{"Tom", "n0&"}, {"GO", "v00\xE9"}}, '&'},
  };
  for (const auto& c : cases) {
    Build(c.words);
    ApplyNamesTableTranslations(engine_.get());
    EXPECT_EQ(At(1)->code[2], c.mark) << c.words[0].text << " " << c.words[1].text;
  }
}

TEST_F(NamesTableTest, HostOptionsOfTheNamePass) {
  // A cached name comes back, unless the host turns the smart names off.
  AddToNameCache(engine_.get(), "Zorbak", "Zorbak", kFixedParadigm, 0);
  Build({{"with", "p00f"}, {"Zorbak", kCapital}, {".", kStop}});
  engine_->currentWord = 2;
  EXPECT_EQ(RecogniseProperNames(engine_.get()), 1);
  Option("SMART_NAMES", u"FALSE");
  Build({{"with", "p00f"}, {"Zorbak", kCapital}, {".", kStop}});
  engine_->currentWord = 2;
  EXPECT_EQ(RecogniseProperNames(engine_.get()), 0);
  EXPECT_NE(At(2)->code[kNameTranslatedPosition - 1], 'r');

  // A name-marked word starting a name gives its translation, or its
  // written text when the names are not transliterated.
  const std::string marked = std::string("n0&00\x1C") + std::string(23, ' ') + "L";
  for (const bool transliterate : {true, false}) {
    if (!transliterate) Option("TransliterateProperNames", u"no");
    WordListBuilder builder;
    builder.Word("Jon", 0, 3, {{{"Juan"}}}, marked.c_str());
    builder.Word("Zorbak", 4, 10, {}, kCapital);
    builder.Word("sings", 11, 16, {}, kVerb);
    list_ = std::move(builder.list);
    engine_->wordList = list_.get();
    engine_->currentWord = 1;
    EXPECT_EQ(RecogniseProperNames(engine_.get()), 1);
    EXPECT_EQ(Texts(), transliterate ? "Juan&Zorbak#|sings#" : "Jon&Zorbak#|sings#");
  }
}

}  // namespace
}  // namespace en_es
