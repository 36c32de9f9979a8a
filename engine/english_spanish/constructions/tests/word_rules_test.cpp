// The word rules of the per-token pass: word marks, the host's pronoun
// options and "those who".
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/output_sink.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/constructions/tests/token_cases.h"
#include "engine/english_spanish/constructions/word_rules.h"

namespace en_es {
namespace {

class WordRulesTest : public ::testing::Test {
 protected:
  // One word with the head, at the cursor.
  CToken* Place(const char* headword, const char* head) {
    WordListBuilder builder;
    builder.Word(headword, 0, 5, {{{headword}}}, head);
    list_ = std::move(builder.list);
    engine_->wordList = list_.get();
    engine_->currentWord = 1;
    return list_->Get(1);
  }
  void TearDown() override { engine_->wordList = nullptr; }
  EnginePtr engine_ = MakeTestEngine();
  std::unique_ptr<CWordList> list_;
};

TEST_F(WordRulesTest, WordMarks) {
  const struct {
    const char* headword;
    const char* head;
    char mark;  // at 1327; '-' unchanged
  } cases[] = {
      {"let's", "v0", 'X'}, {"let", "v0", 'W'},   {"whole of", "s0", '2'}, {"I", "m0", 'p'},
      {"i", "m0", 'p'},     {"you", "m0", 'l'},   {"those", "t0", 'H'},    {"table", "n0", '-'},
      {"when", "j000q", 'K'}, {"while", "j000Q", 'J'},
  };
  for (const auto& c : cases) {
    CToken* token = Place(c.headword, c.head);
    token->code[1326] = '-';
    ApplyWordRules(engine_.get());
    EXPECT_EQ(token->code[1326], c.mark) << c.headword;
  }
  EXPECT_EQ(Place("while", "j000Q")->code[4], 'Q');
  ApplyWordRules(engine_.get());
  EXPECT_EQ(list_->Get(1)->code[4], 'q');
}

// "the domestic and export markets": the shared noun is copied after the
// adjective, marked '6' at 1308; with one token fewer nothing is copied.
TEST_F(WordRulesTest, CoordinatedModifiersShareTheNoun) {
  const struct {
    std::vector<std::pair<const char*, const char*>> words;
    const char* texts;  // afterwards
  } cases[] = {
      {{{"the", "t0"}, {"domestic", "a0"}, {"and", "c0"}, {"export", "n0"}, {"markets", "n0"}, {"grow", "v0"}},
       "the|domestic|markets|and|export|markets|grow"},
      {{{"the", "t0"}, {"domestic", "a0"}, {"and", "c0"}, {"export", "n0"}, {"markets", "n0"}},
       "the|domestic|and|export|markets"},
      {{{"the", "t0"}, {"domestic", "a0"}, {"and", "c0"}, {"export", "n0"}, {"markets", "n0"}, {"prices", "n0"}},
       "the|domestic|and|export|markets|prices"},
      {{{"the", "t0"}, {"domestic", "a0"}, {"/", "c000/"}, {"export", "n0"}, {"markets", "n0"}, {"grow", "v0"}},
       "the|domestic|/|export|markets|grow"},
  };
  for (const auto& c : cases) {
    WordListBuilder builder;
    int16_t at = 0;
    for (const auto& [text, head] : c.words) {
      builder.Word(text, at, int16_t(at + std::strlen(text)), {{{text}}}, head);
      at = int16_t(at + std::strlen(text) + 1);
    }
    list_ = std::move(builder.list);
    engine_->wordList = list_.get();
    engine_->currentWord = 1;
    ApplyWordRules(engine_.get());
    std::string texts;
    for (int i = 1; i <= list_->Count(); ++i) texts += (i > 1 ? "|" : "") + std::string(list_->Get(i)->tokenText);
    EXPECT_EQ(texts, c.texts);
    if (list_->Count() == int(c.words.size())) continue;
    EXPECT_EQ(list_->Get(3)->code[1307], '6');
    EXPECT_EQ(list_->Get(3)->wordId, -1);
    EXPECT_NE(list_->Get(6)->code[1307], '6');
  }
}

// The token texts, "|" between tokens.
std::string Texts(const CWordList* list) {
  std::string texts;
  for (int i = 1; i <= list->Count(); ++i) texts += (i > 1 ? "|" : "") + std::string(list->Get(i)->tokenText);
  return texts;
}

// The quote that closes reported speech, the point after an abbreviation and
// "one in" a round number, at the cursor.
TEST(WordRulesOfNeighboursTest, QuotesPointsAndOneIn) {
  const std::string saying = std::string("v") + std::string(11, '0') + "s";  // 's' at 13
  const struct {
    const char* name;
    std::vector<CaseWord> words;
    int16_t cursor;
    const char* texts;       // afterwards
    const char* categories;  // of every token afterwards
  } cases[] = {
      {"closing quote, comma, verb of saying",
       {{"\"", "\""}, {"I", "m0"}, {"am", "v1"}, {"tired", "a0"}, {"\"", "\""}, {",", ","}, {"said", saying.c_str()},
        {"he", "m0"}},
       5, "\"|I|am|tired|\"|,|said|he", "\"mva,jvm"},
      {"a quote three places before",
       {{"\"", "\""}, {"go", "v0"}, {"now", "d0"}, {"\"", "\""}, {",", ","}, {"said", saying.c_str()}, {"he", "m0"}},
       4, "\"|go|now|\"|,|said|he", "\"vd\",vm"},
      {"abbreviation point at the start", {{"St", "p0*1"}, {".", ".001"}, {"Paul", "n00e"}, {"came", "v0"}}, 1,
       "St|Paul|came", "pnv"},
      // The ordinal in digits is an adjective.
      {"one in 25", {{"one", "s0"}, {"in", "p0"}, {"25", "h0", '3', 25}, {".", "."}}, 1, "in|25|.", "pa."},
      {"one in 250", {{"one", "s0"}, {"in", "p0"}, {"250", "h0", '3', 250}, {".", "."}}, 1, "one|in|250|.", "sph."},
      {"one in 300", {{"one", "s0"}, {"in", "p0"}, {"300", "h0", '3', 300}, {".", "."}}, 1, "in|300|.", "pa."},
  };
  for (const auto& c : cases) {
    EnginePtr engine = MakeTestEngine();
    auto list = BuildCase(engine.get(), c.words);
    engine->currentWord = c.cursor;
    ApplyWordRules(engine.get());
    EXPECT_EQ(Texts(list.get()), c.texts) << c.name;
    std::string categories;
    for (int i = 1; i <= list->Count(); ++i) categories += list->Get(i)->code[0];
    EXPECT_EQ(categories, c.categories) << c.name;
    engine->wordList = nullptr;
  }
}

// The quote turned connector keeps its letter at 1161 and the verb of saying
// gets 'Y' at 9; the abbreviation takes the capital of the noun after it.
TEST(WordRulesOfNeighboursTest, MarksOfTheQuoteAndTheAbbreviation) {
  const std::string saying = std::string("v") + std::string(11, '0') + "s";
  EnginePtr engine = MakeTestEngine();
  auto list = BuildCase(engine.get(), {{"\"", "\""}, {"I", "m0"}, {"am", "v1"}, {"tired", "a0"}, {"\"", "\""},
                                       {",", ","}, {"said", saying.c_str()}, {"he", "m0"}});
  engine->currentWord = 5;
  ApplyWordRules(engine.get());
  EXPECT_EQ(list->Get(5)->code[1160], '"');
  EXPECT_EQ(list->Get(6)->code[1], '"');
  EXPECT_EQ(list->Get(7)->code[8], 'Y');
  list = BuildCase(engine.get(), {{"St", "p0*1"}, {".", ".001"}, {"Paul", "n00e"}, {"came", "v0"}});
  engine->currentWord = 1;
  ApplyWordRules(engine.get());
  EXPECT_EQ(list->Get(1)->code[29], 'L');
  EXPECT_EQ(list->Get(2)->code[29], 'L');
  engine->wordList = nullptr;
}

// A letter at a code position (1-based) of a head of '0's.
std::string HeadWith(const char* head, int position, char letter) {
  std::string code(head);
  if (code.size() < size_t(position)) code.resize(size_t(position), '0');
  code[size_t(position - 1)] = letter;
  return code;
}

// A quantifier before "than" reads as an adjective; a capital the Spanish
// word does not keep is dropped; a person noun that belongs to the next word
// joins it. Each only where its neighbours fit.
TEST(WordRulesOfNeighboursTest, QuantifierCapitalAndJoinedNoun) {
  const std::string capital = HeadWith("a00000n", 30, 'L');   // adjective letter 4 'n'
  const std::string plain = HeadWith("a000000", 30, 'L');
  const std::string longNoun = HeadWith(HeadWith("n0", 77, 'L').c_str(), 30, 'L');  // long letter 47
  const struct {
    const char* name;
    std::vector<CaseWord> words;
    int16_t cursor;
    const char* texts;  // afterwards
    const char* head;   // of the token at the cursor afterwards
    char caseLetter;    // its position 30, 0 not tested
  } cases[] = {
      {"quantifier before than", {{"some", "s000o"}, {"than", "p0008"}, {"us", "m0"}}, 1, "some|than|us", "a0000000a", 0},
      {"after a verb", {{"see", "v0"}, {"some", "s000o"}, {"than", "p0008"}}, 2, "see|some|than", "a0000000a", 0},
      {"after an article", {{"the", "t000"}, {"some", "s000o"}, {"than", "p0008"}}, 2, "the|some|than", "s000o", 0},
      {"before another preposition", {{"some", "s000o"}, {"of", "p000h"}, {"us", "m0"}}, 1, "some|of|us", "s000o", 0},
      {"capital of a nationality", {{"English", capital.c_str()}, {"books", "n0"}}, 1, "English|books", "a", ' '},
      {"capital of a noun", {{"Monday", longNoun.c_str()}, {".", "."}}, 1, "Monday|.", "n", ' '},
      {"capital kept", {{"Big", plain.c_str()}, {"books", "n0"}}, 1, "Big|books", "a", 'L'},
      {"person noun into the next", {{"uncle", "n00000p0g"}, {"Sam", "n0000l"}, {".", "."}}, 1, "uncle Sam|.", "n", 0},
      {"next word of another kind", {{"uncle", "n00000p0g"}, {"Sam", "n0000k"}, {".", "."}}, 1, "uncle|Sam|.", "n", 0},
  };
  for (const auto& c : cases) {
    EnginePtr engine = MakeTestEngine();
    auto list = BuildCase(engine.get(), c.words);
    for (int i = 1; i <= list->Count(); ++i) ASSERT_EQ(engine->wordInfo.AddWord(&list->Get(i)->wordId), 1);
    engine->currentWord = c.cursor;
    ApplyWordRules(engine.get());
    EXPECT_EQ(Texts(list.get()), c.texts) << c.name;
    const CToken* token = list->Get(engine->currentWord);
    ASSERT_NE(token, nullptr) << c.name;
    EXPECT_EQ(std::string(token->code, std::strlen(c.head)), c.head) << c.name;
    if (c.head[0] == 'a' && c.head[1] == '0' && std::strlen(c.head) == 9) {
      EXPECT_EQ(token->code[1224 - 1], 'o') << c.name;
      EXPECT_EQ(token->code[10], ' ') << c.name;
    }
    if (c.caseLetter != 0) {
      EXPECT_EQ(token->code[29], c.caseLetter) << c.name;
    }
    engine->wordList = nullptr;
  }
}

// "at the age of 30 (years)": one token for the number, which spans the
// phrase and takes its years in the plural, a following time noun's own word.
TEST(WordRulesOfNeighboursTest, AgeOfTheLongerPhrase) {
  for (const bool unit : {false, true}) {
    EnginePtr engine = MakeTestEngine();
    std::vector<CaseWord> words = {{"at", "p000z"}, {"the", "t000"}, {"age", "n0"}, {"of", "p000h"},
                                   {"1", "h0", '3', 1}};
    if (unit) words.push_back({"years", "n00000t"});
    words.push_back({".", "."});
    auto list = BuildCase(engine.get(), words);
    for (int i = 1; i <= list->Count(); ++i) ASSERT_EQ(engine->wordInfo.AddWord(&list->Get(i)->wordId), 1);
    const int32_t first = list->Get(1)->wordId;
    engine->currentWord = 3;
    ApplyWordRules(engine.get());
    EXPECT_EQ(Texts(list.get()), "1|.") << unit;
    EXPECT_EQ(engine->currentWord, 1) << unit;
    EXPECT_EQ(list->Get(1)->wordId, first) << unit;
    EXPECT_EQ(std::string(list->Get(1)->code, 8), "d0000000") << unit;
    const CTranslationList* reading = list->Get(1)->GetAt(0);
    ASSERT_NE(reading, nullptr);
    EXPECT_STREQ(reading->GetAt(0)->text, "a la edad de") << unit;
    // The prefix, the number and the years (the time noun's own word).
    EXPECT_EQ(reading->Count(), 3) << unit;
    if (unit) {
      EXPECT_STREQ(reading->GetAt(2)->text, "years");
    }
    engine->wordList = nullptr;
  }
}

// "at age N": the word rule takes the phrase whatever the number, the noun
// after it and the code of "age". (The years' forms are shown with the real
// dictionary by the sentences of the token-rules test.)
TEST(WordRulesOfNeighboursTest, AgeOfTheShortPhrase) {
  const struct {
    const char* age;   // code of "age"
    int32_t value;
    const char* unit;  // a time noun after the number, or none
    const char* texts;
  } cases[] = {
      {"n00000G", 25, nullptr, "25|."},
      {"n00000G", 1, nullptr, "1|."},
      {"n00000G", 3, "months", "3|."},
      {"n0", 25, nullptr, "25|."},
  };
  for (const auto& c : cases) {
    EnginePtr engine = MakeTestEngine();
    const std::string number = std::to_string(c.value);
    std::vector<CaseWord> words = {{"at", "p000z"}, {"age", c.age}, {number.c_str(), "h0", '3', c.value}};
    if (c.unit != nullptr) words.push_back({c.unit, "n00000t"});
    words.push_back({".", "."});
    auto list = BuildCase(engine.get(), words);
    for (int i = 1; i <= list->Count(); ++i) ASSERT_EQ(engine->wordInfo.AddWord(&list->Get(i)->wordId), 1);
    const int32_t first = list->Get(1)->wordId;
    engine->currentWord = 2;
    ApplyWordRules(engine.get());
    EXPECT_EQ(Texts(list.get()), c.texts) << c.texts;
    EXPECT_EQ(engine->currentWord, 1) << c.texts;
    EXPECT_EQ(list->Get(1)->wordId, first) << c.texts;
    EXPECT_EQ(std::string(list->Get(1)->code, 8), "d0000000") << c.texts;
    const CTranslationList* reading = list->Get(1)->GetAt(0);
    ASSERT_NE(reading, nullptr);
    EXPECT_STREQ(reading->GetAt(0)->text, "a la edad de") << c.texts;
    EXPECT_EQ(reading->Count(), 3) << c.texts;  // the prefix, the number and the years
    if (c.unit != nullptr) {
      EXPECT_STREQ(reading->GetAt(2)->text, c.unit);
    }
    engine->wordList = nullptr;
  }
}

// "friend, age 25,": the number takes the record of the commas, which leave
// with "age", and the marks of an adjective that goes before its noun.
TEST(WordRulesOfNeighboursTest, AgeInApposition) {
  EnginePtr engine = MakeTestEngine();
  auto list = BuildCase(engine.get(), {{"friend", "n00000p"}, {",", ","}, {"age", "n0"}, {"25", "h0", '3', 25},
                                       {",", ","}, {"came", "v0"}, {".", "."}});
  for (int i = 1; i <= list->Count(); ++i) ASSERT_EQ(engine->wordInfo.AddWord(&list->Get(i)->wordId), 1);
  const int32_t comma = list->Get(2)->wordId;
  engine->currentWord = 3;
  ApplyWordRules(engine.get());
  EXPECT_EQ(Texts(list.get()), "friend|25|came|.");
  EXPECT_EQ(engine->currentWord, 2);
  const CToken* number = list->Get(2);
  EXPECT_EQ(number->wordId, comma);
  EXPECT_EQ(std::string(number->code, 9), "a0p000000");
  EXPECT_EQ(number->code[1291 - 1], 'a');
  EXPECT_EQ(number->code[1264 - 1], 'p');
  engine->wordList = nullptr;

  // Without the second comma it stays as it is.
  engine = MakeTestEngine();
  list = BuildCase(engine.get(), {{"friend", "n00000p"}, {",", ","}, {"age", "n0"}, {"25", "h0", '3', 25},
                                  {"came", "v0"}, {".", "."}});
  engine->currentWord = 3;
  ApplyWordRules(engine.get());
  EXPECT_EQ(Texts(list.get()), "friend|,|age|25|came|.");
  engine->wordList = nullptr;
}

TEST_F(WordRulesTest, PronounOptions) {
  // Without an option source nothing changes.
  CToken* you = Place("you", "m0");
  you->code[1293] = '-';
  ApplyWordRules(engine_.get());
  EXPECT_EQ(you->code[1293], '-');
  EXPECT_EQ(TokenText(you), "you#");

  COutputSink sink;
  engine_->outputSink = &sink;
  sink.CacheOptionValue("TranslationOfYou", u"thoufem");
  sink.CacheOptionValue("TranslationOfThey", u"elles");
  sink.CacheOptionValue("GenderForI", u"feminine");
  const struct {
    const char* headword;
    int position;  // of the option's letter
    char letter;
    int16_t paradigm;  // of the translation, 0: unchanged
    int16_t form;
    const char* text;
  } cases[] = {
      {"you", 1294, 'f', 702, 1, "t"},   {"your", 1294, 'f', 603, 1, "tu"}, {"yours", 1294, 'f', 601, 1, "tuy"},
      {"yourself", 1294, 'f', 702, 1, "t"}, {"they", 1260, 't', 709, 1, ""}, {"themselves", 1260, 't', 709, 4, ""},
      {"table", 1294, '0', 0, 0, ""},    {"table", 1260, '0', 0, 0, ""},    {"I", 1292, 't', 0, 0, ""},
  };
  for (const auto& c : cases) {
    CToken* token = Place(c.headword, "m0");
    ApplyWordRules(engine_.get());
    EXPECT_EQ(token->code[c.position - 1], c.letter) << c.headword;
    if (c.paradigm == 0) continue;
    const TranslationVariant* v = token->GetVariant(0, 0);
    EXPECT_EQ(v->paradigm, c.paradigm) << c.headword;
    EXPECT_EQ(v->form, c.form) << c.headword;
    EXPECT_STREQ(v->text, c.text) << c.headword;
  }
  engine_->outputSink = nullptr;
}

}  // namespace
}  // namespace en_es
