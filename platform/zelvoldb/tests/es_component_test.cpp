// The component over the English-to-Spanish sample (tests/fixtures/es_*.dict,
// compiled with the direction's catalogue and paradigms), as that engine uses
// it: entry blocks with the code's extension, whole phrase headwords, the
// expressions under the numbers from 10000 and the paradigm data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

// The sizes the engine passes to GetBlock: 128, 1024, the 768-byte pair area,
// 1024 and the two 128-byte extra texts.
struct EngineBlock {
  char headword[128];
  char code[1024];
  int16_t pairs[384];
  char text[1024];
  char partB[128];
  char partA[128];
};

HRESULT ReadBlock(IDictionaryEntry* entry, EngineBlock* block) {
  std::memset(block, 0x55, sizeof *block);
  IDictionaryEntry2* entry2 = nullptr;
  HRESULT hr = entry->QueryInterface(IID_IDictionaryEntry2, reinterpret_cast<void**>(&entry2));
  if (hr != S_OK) return hr;
  hr = entry2->GetBlock(128, block->headword, 1024, block->code, 384, block->pairs, 1024,
                        block->text, 128, block->partB, 128, block->partA);
  entry2->Release();
  return hr;
}

// Reads the extension of a packed text as the engine's unpacker does: m and h
// before the final '#', coded bytes, runs of '0' (CR n) and blanks (LF n).
// Answers the code from position 31 on and the text before the extension.
bool Unpack(const std::string& text, std::string* code, std::string* plain) {
  size_t n = text.size();
  if (n < 3 || text.back() != '#') return false;
  auto coded = [&](size_t* at) {
    auto b = static_cast<uint8_t>(text[(*at)++]);
    if (b == 10) return static_cast<uint8_t>(text[(*at)++] - 53);
    static const uint8_t kHigh[] = {0, '&', '#', '\n'};
    return b >= 252 ? kHigh[b - 252] : b;
  };
  size_t at = n - 3;
  uint8_t m = coded(&at), h = coded(&at);
  if (m != 0 || h < 2 || h > n - 1) return false;
  size_t start = n - 1 - h;
  *plain = text.substr(0, start) + "#";
  code->clear();
  for (at = start; at < n - 3;) {
    uint8_t b = coded(&at);
    uint8_t count = (b == '\r' || b == '\n') && at < n - 3 ? coded(&at) : 0;
    if (count == 0)
      code->push_back(static_cast<char>(b));
    else
      code->append(count, b == '\r' ? '0' : ' ');
  }
  return true;
}

struct Answer {
  HRESULT hr = E_FAIL;
  int16_t dictNumber = 0;
  uint8_t found = 0;
  int16_t wordsUsed = 0, matchLength = 0;
  int32_t options = 0, resultIndex = 0;
  IDictionaryEntry* word = nullptr;
  IDictionaryEntry* phrase = nullptr;
  ~Answer() {
    if (word) word->Release();
    if (phrase) phrase->Release();
  }
};

class EsComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_EQ(platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase,
                                               IID_IDictionaryBase, reinterpret_cast<void**>(&base_),
                                               &module_, &error),
              S_OK)
        << error;
    ASSERT_EQ(base_->QueryInterface(IID_IDictionaryLookup2, reinterpret_cast<void**>(&lookup2_)), S_OK);
    ASSERT_EQ(base_->OpenDatabase("ES", ZELVOLDB_ES_SAMPLE_DIR, ZELVOLDB_ES_SAMPLE_DIR, "GUEST",
                                  nullptr, 0, nullptr, nullptr),
              S_OK);
    std::memset(window_, 0, sizeof window_);
  }
  void TearDown() override {
    if (lookup2_) lookup2_->Release();
    if (base_) base_->Release();
    if (module_) platform::CloseModule(module_);
  }

  // LookUpEx with the phrase window; `words` fill its slots.
  void LookUp(const char* key, int16_t dictNumber, Answer* a, int32_t resultIndex = 0,
              std::vector<const char*> words = {}, int32_t options = 0x28) {
    for (size_t i = 0; i < words.size(); ++i) std::strcpy(window_[i].text, words[i]);
    a->dictNumber = dictNumber;
    a->wordsUsed = words.empty() ? 100 : static_cast<int16_t>(words.size());
    a->options = options;
    a->resultIndex = resultIndex;
    a->hr = lookup2_->LookUpEx(key, 0, &a->word, &a->phrase, &a->dictNumber, &a->found, window_,
                               &a->wordsUsed, 1, &a->matchLength, &a->options, &a->resultIndex,
                               nullptr, nullptr);
  }

  IDictionaryBase* base_ = nullptr;
  IDictionaryLookup2* lookup2_ = nullptr;
  platform::ModuleHandle module_ = nullptr;
  DictPhraseWord window_[100];
};

TEST_F(EsComponentTest, BlockCarriesTheCodeBeyondPosition30InItsExtension) {
  Answer a;
  LookUp("walk", 0, &a);
  ASSERT_EQ(a.hr, S_OK);
  EngineBlock block;
  ASSERT_EQ(ReadBlock(a.word, &block), S_OK);
  EXPECT_STREQ(block.headword, "walk");
  // g0 = verb, noun: verb short block 4-15, noun 16-21; long blocks 31-330, 331-530.
  std::string head(block.code, 30);
  EXPECT_EQ(head.substr(0, 3), "g0*");
  EXPECT_EQ(head.substr(3, 18), std::string(18, '0'));
  // Two items: the last form announces the extension.
  EXPECT_EQ(block.pairs[0], 903);
  EXPECT_EQ(block.pairs[1], 1);
  EXPECT_EQ(block.pairs[2], 301);
  EXPECT_EQ(block.pairs[3], 2 + 15000);
  EXPECT_EQ(block.pairs[4], 0);
  EXPECT_EQ(block.pairs[191], 0);
  EXPECT_EQ(block.pairs[192], 0x5555);  // at most 384 bytes of the pair area are written
  std::string code, plain;
  ASSERT_TRUE(Unpack(block.text, &code, &plain));
  EXPECT_EQ(plain, "\xBA\tcamin#paseo#");
  ASSERT_EQ(code.size(), 500u);  // positions 31-530, the blank rest not carried
  EXPECT_EQ(code, std::string(block.code + 30, 500));
  auto at = [&](int position) { return code[position - 31]; };
  EXPECT_EQ(at(31 + 109), '1');  // verb letter 110
  EXPECT_EQ(at(331 + 47), 'N');  // noun letter 48
  // Descriptors: 15th, 14th and 13th letters from the end of each long block.
  EXPECT_EQ(std::string({at(316), at(317), at(318)}), "v<=");
  EXPECT_EQ(std::string({at(516), at(517), at(518)}), "n<=");
  EXPECT_EQ(std::string(block.code + 530, 494), std::string(494, ' '));
}

TEST_F(EsComponentTest, BlockOfTheLargestEntryKeepsAll32Items) {
  Answer a;
  LookUp("many", 0, &a);
  ASSERT_EQ(a.hr, S_OK);
  EngineBlock block;
  ASSERT_EQ(ReadBlock(a.word, &block), S_OK);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(block.pairs[2 * i], 301);
    EXPECT_EQ(block.pairs[2 * i + 1], (i + 1) % 2 + 1 + (i == 31 ? 15000 : 0));
  }
  EXPECT_EQ(block.pairs[64], 0);
  std::string code, plain;
  ASSERT_TRUE(Unpack(block.text, &code, &plain));
  EXPECT_TRUE(plain.starts_with("item1&item2&")) << plain;
  EXPECT_TRUE(plain.ends_with("&item32#")) << plain;
}

TEST_F(EsComponentTest, KeyAnswersTheWordThenTheWholePhraseAndFurtherResults) {
  Answer first;
  LookUp("new york is big", -1, &first);
  ASSERT_EQ(first.hr, S_OK);
  EXPECT_EQ(first.dictNumber, 0);
  EXPECT_EQ(first.found, 1);
  EXPECT_EQ(first.matchLength, 8);
  EXPECT_EQ(first.wordsUsed, 2);
  EXPECT_EQ(first.resultIndex, 1);
  ASSERT_NE(first.phrase, nullptr);
  EngineBlock word, phrase;
  ASSERT_EQ(ReadBlock(first.word, &word), S_OK);
  ASSERT_EQ(ReadBlock(first.phrase, &phrase), S_OK);
  EXPECT_STREQ(word.headword, "new");
  std::string code, text;
  ASSERT_TRUE(Unpack(word.text, &code, &text));
  EXPECT_EQ(text, "nuev#");
  EXPECT_STREQ(phrase.headword, "new york");

  Answer second;
  LookUp("new york is big", -1, &second, first.resultIndex);
  ASSERT_EQ(second.hr, S_OK);
  EXPECT_EQ(second.resultIndex, 0);
  ASSERT_EQ(ReadBlock(second.word, &word), S_OK);
  EXPECT_STREQ(word.headword, "new");
  EXPECT_TRUE(std::string(word.text).starts_with("novedad")) << word.text;
}

// The longest phrase at the key answers, from whichever dictionary holds it,
// with that dictionary's word; a phrase no longer than the first
// dictionary's own leaves the answer to it.
TEST_F(EsComponentTest, KeyAnswersTheLongestPhraseOfAllDictionaries) {
  struct Case {
    const char* key;
    int16_t dictNumber;
    const char* word;    // the answer's word headword ("" a stub)
    const char* phrase;  // "" none
    uint8_t found;
  };
  const Case cases[] = {
      {"new york city is big", 1, "new", "new york city", 1},
      {"new york is big", 0, "new", "new york", 1},
      {"walk away now", 1, "walk", "walk away", 1},
      {"walk home now", 0, "walk", "", 1},
      // The core's word heads expressions: the import's answer keeps found 3.
      {"take off now", 1, "take", "take off", 3},
  };
  for (const Case& c : cases) {
    Answer a;
    LookUp(c.key, -1, &a);
    ASSERT_EQ(a.hr, S_OK) << c.key;
    EXPECT_EQ(a.dictNumber, c.dictNumber) << c.key;
    EXPECT_EQ(a.found, c.found) << c.key;
    EngineBlock block;
    ASSERT_EQ(ReadBlock(a.word, &block), S_OK) << c.key;
    EXPECT_STREQ(block.headword, c.word) << c.key;
    if (*c.phrase == 0) {
      EXPECT_EQ(a.phrase, nullptr) << c.key;
      continue;
    }
    ASSERT_NE(a.phrase, nullptr) << c.key;
    ASSERT_EQ(ReadBlock(a.phrase, &block), S_OK) << c.key;
    EXPECT_STREQ(block.headword, c.phrase) << c.key;
    EXPECT_EQ(a.matchLength, static_cast<int16_t>(std::strlen(c.phrase))) << c.key;
  }
  // A stub word where the longer phrase's dictionary lacks the word.
  Answer stub;
  LookUp("walk away now", -1, &stub);
  int32_t exists = 1;
  ASSERT_EQ(stub.word->IsValid(&exists), S_OK);
  EXPECT_EQ(exists, 0);

  // Further results come from the dictionary that answered: the import has
  // one "new", and the core's second one is not handed out as its second.
  Answer first;
  LookUp("new york city is big", -1, &first);
  EXPECT_EQ(first.resultIndex, 0);
  Answer second;
  LookUp("new york city is big", -1, &second, 1);
  EXPECT_EQ(second.hr, S_FALSE);
  EXPECT_EQ(second.word, nullptr);
}

TEST_F(EsComponentTest, ExpressionsAnswerOnlyUnderTheNumbersFrom10000) {
  std::vector<const char*> words{"take", "it", "into", "account"};
  Answer plain;
  LookUp("take it into account", 0, &plain, 0, words);
  ASSERT_EQ(plain.hr, S_OK);
  EXPECT_EQ(plain.phrase, nullptr);
  EXPECT_EQ(plain.found, 3);  // the word heads expressions

  Answer expression;
  LookUp("take", 10000, &expression, 0, words, 0x22);
  ASSERT_EQ(expression.hr, S_OK);
  EXPECT_EQ(expression.dictNumber, 10000);
  EXPECT_EQ(expression.found, 1);
  EXPECT_EQ(expression.wordsUsed, 4);
  ASSERT_NE(expression.phrase, nullptr);
  EngineBlock phrase;
  ASSERT_EQ(ReadBlock(expression.phrase, &phrase), S_OK);
  EXPECT_STREQ(phrase.headword, "take {1} into account");
  EXPECT_EQ(expression.matchLength, 21);
  const uint8_t marks[] = {1, 0, 1, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(window_[i].mark, marks[i]) << i;

  // A word with no entry of its own that heads an expression: found 2.
  Answer heading;
  LookUp("as big as", 0, &heading);
  ASSERT_EQ(heading.hr, S_OK);
  EXPECT_EQ(heading.found, 2);
  int32_t exists = 1;
  ASSERT_EQ(heading.word->IsValid(&exists), S_OK);
  EXPECT_EQ(exists, 0);
}

TEST_F(EsComponentTest, NumbersPastTheLastDictionaryFail) {
  // 0 the core dictionary, 1 the imported one.
  Answer imported;
  LookUp("zebra", -1, &imported);
  ASSERT_EQ(imported.hr, S_OK);
  EXPECT_EQ(imported.dictNumber, 1);
  Answer tie;
  LookUp("new", 1, &tie);
  ASSERT_EQ(tie.hr, S_OK);
  EXPECT_EQ(tie.dictNumber, 1);

  for (int16_t number : {2, 10002}) {
    Answer past;
    LookUp("new", number, &past);
    EXPECT_NE(past.hr, S_OK) << number;
    EXPECT_EQ(past.word, nullptr);
  }
  IDictionary* dictionary = nullptr;
  EXPECT_EQ(base_->GetDictionary(2, &dictionary), E_INVALIDARG);
  EXPECT_EQ(dictionary, nullptr);
}

TEST_F(EsComponentTest, DefaultDictionaryAnswersControlAndForms) {
  IDictionary* dictionary = nullptr;
  ASSERT_EQ(base_->GetDictionary(-1, &dictionary), S_OK);
  IDictionaryControl* control = nullptr;
  ASSERT_EQ(dictionary->QueryInterface(IID_IDictionaryControl, reinterpret_cast<void**>(&control)), S_OK);
  int32_t number = -5, mode = 0;
  EXPECT_EQ(control->GetDictionaryNumber(&number), S_OK);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(control->GetOpenMode(&mode), S_OK);
  EXPECT_EQ(mode, kOpenModeReadOnly);
  control->Release();

  IDictionaryWordInfo* forms = nullptr;
  ASSERT_EQ(dictionary->QueryInterface(IID_IDictionaryWordInfo, reinterpret_cast<void**>(&forms)), S_OK);
  EngineBlock block;
  int32_t found = 0;
  ASSERT_EQ(forms->LookUpWordInfo("walk", 128, block.headword, 1024, block.code, 384, block.pairs,
                                  1024, block.text, 128, block.partB, 128, block.partA, &found),
            S_OK);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(block.pairs[3], 2 + 15000);  // the form look-up's block is packed as well
  forms->Release();
  dictionary->Release();
}

TEST_F(EsComponentTest, ParadigmHeaderAndFormTexts) {
  int16_t header[18];
  ASSERT_EQ(base_->GetFlexHeader(header, 0), S_OK);
  const int16_t expected[18] = {0, 100, 200, 299, 299, 299, 8, 6, 25, 2, 5, 67, 2, 4, 12, 300, 600, 900};
  for (int i = 0; i < 18; ++i) EXPECT_EQ(header[i], expected[i]) << "value " << i + 1;
  int16_t entry = -1;
  EXPECT_EQ(base_->GetFlexEntry(300, &entry), S_OK);
  EXPECT_EQ(entry, 0);

  struct Case {
    int16_t code, form;
    const char* text;
  };
  const Case cases[] = {
      {0 + 3, 2, "ies"},       // English noun paradigm 3 ("city"), plural
      {0 + 4, 2, ""},          // "sheep": an empty ending
      {100 + 4, 4, "&"},       // "big" has no adverb
      {200 + 6, 4, "is"},      // "be", the -s form
      {200 + 11, 9, "t"},      // "dream", the second past spelling
      {200 + 21, 5, "ame"},    // "come", the past
      {0 + 8, 2, "ves"},       // "leaf", plural
      {200 + 24, 5, "eft"},    // "leave", the past
      {301, 2, "s"},           // "mayo"
      {712, 5, "o"},           // "est" -> esto
      {716, 2, "la"},          // the definite article
      {724, 1, ""},            // "un"
      {903, 10, "a"},          // -ar, present 3sg
      {907, 10, "\xA0"},       // est -> está
  };
  for (const Case& c : cases) {
    char text[256];
    EXPECT_EQ(base_->GetDictionaryText(c.code, c.form, 255, text), S_OK) << c.code;
    EXPECT_STREQ(text, c.text) << c.code << "/" << c.form;
  }
}

}  // namespace
