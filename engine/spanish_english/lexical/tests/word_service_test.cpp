// The single-word look-up service: symbol set, text listing, record stream
// and the slot checks, over a scripted dictionary and hand-built word lists.
#include "engine/spanish_english/lexical/word_service.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/translator.h"
#include "engine/spanish_english/core/tests/fake_dictionary.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

using fake_dictionary::CFakeDictionary;
using word_fixtures::Reading;
using word_fixtures::Tr;
using word_fixtures::Word;

// Runs the service on an engine over a scripted dictionary. The output buffer is filled with 0xEE
// and is longer than the length passed on, so a byte written too far shows up.
class WordServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = CreateEngine(&db_); }
  void TearDown() override { DestroyEngine(engine_); }
  // Mode and flags travel in engine fields, not as arguments, so they are set before the call. A
  // length of 0 passes a null buffer.
  int32_t Run(const char* word, int32_t type, int32_t length, int16_t mode = 1, int32_t flags = 0) {
    engine_->lookupMode = mode;
    engine_->lookupFlags = flags;
    buffer_.assign(size_t(length) + 16, 0xEE);
    return RunWordLookUp(engine_, 0, word, length ? buffer_.data() : nullptr, length, type);
  }
  int16_t I16(size_t at) const { return int16_t(buffer_[at] | (buffer_[at + 1] << 8)); }
  // The low half goes through uint16_t so that its sign bit does not spread into the high half:
  // bytes FF FF 00 00 read as 65535, not -1.
  int32_t I32(size_t at) const { return int32_t(uint16_t(I16(at)) | (uint32_t(uint16_t(I16(at + 2))) << 16)); }

  CFakeDictionary db_;
  CEngine* engine_ = nullptr;
  std::vector<unsigned char> buffer_;
};

// The 69 bytes are refused for a buffer of exactly 69 and need 70, though no terminator is
// written. A refusal leaves the buffer untouched.
TEST_F(WordServiceTest, SymbolSetNeedsRoomForMoreThanItsBytes) {
  EXPECT_EQ(Run("", kServiceSymbols, 70), 69);
  EXPECT_EQ(std::memcmp(buffer_.data(), g_symbolChars, 69), 0);
  EXPECT_EQ(buffer_[69], 0xEE);  // no NUL behind it
  EXPECT_EQ(g_symbolChars[0], 0x25);
  EXPECT_EQ(std::strlen(g_symbolChars), 69u);
  EXPECT_EQ(uint8_t(g_symbolChars[68]), 0xF7);
  EXPECT_EQ(Run("", kServiceSymbols, 69), 0);
  EXPECT_EQ(buffer_[0], 0xEE);
}

// The answer counts the digits without the leading newline, so 12 gives 2. Numbers above 1000 are
// written as 0, and a negative number gives an empty suffix.
TEST_F(WordServiceTest, CodeSuffixDigits) {
  struct Case {
    int32_t n;
    const char* suffix;
    int digits;
  };
  const Case cases[] = {{12, "\n12", 2}, {0, "\n0", 1}, {1000, "\n1000", 4}, {1001, "\n0", 1},
                        {32000, "\n0", 1}, {-1, "", 0}};
  for (const Case& c : cases) {
    char suffix[16];
    EXPECT_EQ(FormatCodeSuffix(c.n, suffix), c.digits) << c.n;
    EXPECT_STREQ(suffix, c.suffix) << c.n;
  }
}

TEST_F(WordServiceTest, ListingOfOneWordIsLemmaSuffixCodeAndTwoNuls) {
  CHomonym* h = Reading('n', "", {{"abc", 301, 1}});
  std::strcpy(h->lemma, "abc\n12");
  std::memset(h->grammarCode, 'x', kGrammarCodeSize);
  h->grammarCode[7] = '\0';  // written as a blank
  engine_->wordList = new CWordList(engine_->outputWords, &engine_->wordInfo);
  engine_->wordList->Append(Word({h}, "abc"));
  std::vector<unsigned char> out(600, 0xEE);
  // The listing is 7 characters of lemma and suffix with their newline, 500 code characters and 2
  // NULs, 509 bytes in all. The answer of 508 leaves the last NUL out.
  EXPECT_EQ(FormatServiceOutput(engine_, out.data(), 600, 0, 0), 508);
  std::string expected = "abc\n12\n" + std::string(500, 'x');
  // Seven characters stand before the code, so code position 7 is at index 14.
  expected[7 + 7] = ' ';
  expected += std::string(2, '\0');
  EXPECT_EQ(std::string(out.begin(), out.begin() + 509), expected);
  EXPECT_EQ(out[509], 0xEE);
  EndWordService(engine_);
  EXPECT_EQ(engine_->wordList, nullptr);
}

// A word of 128 characters is already too long. Neither call may reach the dictionary, which the
// empty call log at the end confirms.
TEST_F(WordServiceTest, LongWordAnswersNothingAndLeavesNoList) {
  const std::string word(128, 'a');
  EXPECT_EQ(Run(word.c_str(), 0, 100), 0);
  EXPECT_EQ(engine_->wordList, nullptr);
  const std::string huge(5000, 'a');  // measured before it is copied
  EXPECT_EQ(Run(huge.c_str(), 2, 100), 0);
  EXPECT_TRUE(db_.calls.empty());
}

// An unknown type answers status 3 before any dictionary call, while a failed search answers
// status 1 and leaves no word list.
TEST_F(WordServiceTest, ExFormStatusByType) {
  int32_t status = -1;
  engine_->lookupMode = 2;
  unsigned char buffer[64] = {};
  EXPECT_EQ(RunWordLookUpEx(engine_, 0, "casa", buffer, 64, &status, 7), 0);
  EXPECT_EQ(status, 3);
  EXPECT_TRUE(db_.calls.empty());
  db_.script.found = 0;
  db_.script.result = E_FAIL;
  EXPECT_EQ(RunWordLookUpEx(engine_, 0, "zzzz", buffer, 64, &status, 0), 0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(engine_->wordList, nullptr);
  // The 64 bytes offered here are fewer than the 70 the symbol set asks for; the call answers 0
  // with status 1.
  EXPECT_EQ(RunWordLookUpEx(engine_, 0, "", buffer, 64, &status, kServiceSymbols), 0);
  EXPECT_EQ(status, 1);
}

// A record stream written from a hand-built list: one noun "casa".
class WordRecordTest : public WordServiceTest {
 protected:
  // Replaces the engine's list, so a test can call it again after a write has emptied the list.
  void UseWords(std::initializer_list<CWord*> words) {
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->outputWords, &engine_->wordInfo);
    for (CWord* w : words) engine_->wordList->Append(w);
  }
  // The code is filled with 'n' so that its characters can be recognised in the record stream.
  static CWord* Noun(const char* lemma, const char* text) {
    CHomonym* h = Reading('n', "", {{text, 32000, 0}});
    std::strcpy(h->lemma, lemma);
    std::memset(h->grammarCode, 'n', kGrammarCodeSize);
    return Word({h}, lemma);
  }
  // Goes straight to the formatter, without a look-up, so UseWords has to supply the words first.
  int32_t Write(int32_t type, int16_t mode, int32_t flags, int32_t length = 4096) {
    engine_->lookupMode = mode;
    engine_->lookupFlags = flags;
    buffer_.assign(size_t(length) + 16, 0xEE);
    return FormatServiceOutput(engine_, buffer_.data(), length, 0, type);
  }
  // The list is built over the engine's outputWords and wordInfo, so it has to go before the
  // engine is destroyed.
  void TearDown() override {
    EndWordService(engine_);
    WordServiceTest::TearDown();
  }
};

TEST_F(WordRecordTest, HeaderFieldsFollowTheWideFlag) {
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide);
    // Writing consumes the words, so each round needs a fresh list.
    UseWords({Noun("casa", "house")});
    const int32_t n = Write(2, 1, wide ? kServiceWideHeader : 0);
    EXPECT_EQ(engine_->wordList->Count(), 0);  // written words leave the list
    EXPECT_EQ(I16(0), 1);                      // one record
    const int32_t length = wide ? I32(2) : I16(2);
    const int32_t formOffset = wide ? I32(6) : I16(4);
    // The record length leaves out the two bytes of the record count.
    EXPECT_EQ(length, n - 2);
    // Behind the two-byte record count stand the length and the form offset, two bytes each or
    // four each when wide: 2+2+2 is 6 and 2+4+4 is 10.
    const size_t lemma = wide ? 10 : 6;
    EXPECT_EQ(buffer_[lemma], 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&buffer_[lemma + 1]), 4), "casa");
    EXPECT_EQ(I16(lemma + 5), 1);      // class number of a noun
    EXPECT_EQ(buffer_[lemma + 9], 1);  // one sub-entry
    // Sub-entry: byte 0, 256 code characters, one translation (32000, 0),
    // the translation text, the forms text; then the form section.
    size_t at = lemma + 10;
    EXPECT_EQ(buffer_[at], 0);
    EXPECT_EQ(buffer_[at + 1], 'n');
    at += 257;
    EXPECT_EQ(buffer_[at], 1);
    EXPECT_EQ(I16(at + 1), 32000);
    at += 5;
    const size_t text = buffer_[at];
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&buffer_[at + 1]), text), "house#");
    at += 1 + text;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&buffer_[at + 1]), buffer_[at]), "house;");
    at += 1 + buffer_[at];
    // The form offset is counted from behind the record count, hence the 2 added.
    EXPECT_EQ(size_t(formOffset) + 2, at);  // the form section follows at the offset
    EXPECT_EQ(buffer_[at], 1);              // one forms text, the unchanged forms
  }
}

TEST_F(WordRecordTest, APhraseGivesTwoSubEntriesTheFirstWithoutForms) {
  // The phrase and its first word are two list entries but share one record, whose lemma is that
  // of the phrase.
  UseWords({Noun("nueva york", "New York"), Noun("nueva", "new")});
  Write(2, 1, 0);
  EXPECT_EQ(I16(0), 1);
  EXPECT_EQ(buffer_[6], 10);
  EXPECT_EQ(buffer_[6 + 11 + 4], 2);  // two sub-entries
  // Steps over the 6 header bytes, the lemma with its length byte (11), the class part and
  // sub-entry count (5), the leading byte and code (257), and one translation with its count (5).
  size_t at = 6 + 11 + 5 + 257 + 5;
  at += 1 + buffer_[at];              // translation text of the phrase word
  EXPECT_EQ(buffer_[at], 0);          // its forms text is empty
}

// Four translations of 80 letters with a separator each make 324 characters. The short form stores
// the text length in one byte and so cuts at 255; the Ex form has two bytes and keeps them all.
TEST_F(WordRecordTest, TranslationTextIsCutTo255InTheShortForm) {
  CHomonym* h = Reading('n', "", {});
  for (int i = 0; i < 4; ++i) h->Append(NewTranslationVariant(std::string(80, char('a' + i)).c_str(), 32000, 0));
  std::strcpy(h->lemma, "x");
  UseWords({Word({h}, "x")});
  Write(2, 1, 0);
  const size_t at = 6 + 2 + 4 + 1 + 257 + 1 + 4 * 4;
  EXPECT_EQ(buffer_[at], 255);
  UseWords({Word({[] {
                   CHomonym* r = Reading('n', "", {});
                   for (int i = 0; i < 4; ++i) r->Append(NewTranslationVariant(std::string(80, 'z').c_str(), 32000, 0));
                   std::strcpy(r->lemma, "x");
                   return r;
                 }()},
                 "x")});
  Write(2, 2, 0);
  // Ex form: lemma i16, class, endPos, attributes (count 2 for a noun: 6
  // bytes after it), count, i16 500 and 500 characters.
  const size_t ex = 6 + 2 + 1 + 4 + 1 + 6 + 1 + 2 + 500 + 1 + 4 * 4;
  EXPECT_EQ(I16(ex), 4 * 81);
}

// The answer is the size the full stream takes, even when only 10 bytes may be written, so it can
// exceed the length passed in.
TEST_F(WordRecordTest, SizeIsCountedBeyondTheBuffer) {
  UseWords({Noun("casa", "house")});
  const int32_t full = Write(2, 1, 0);
  UseWords({Noun("casa", "house")});
  EXPECT_EQ(Write(2, 1, 0, 10), full);
  EXPECT_EQ(buffer_[10], 0xEE);  // nothing past the buffer
}

// Arguments are checked before the engine: the bad calls answer E_INVALIDARG although no engine
// exists yet. With good arguments the missing engine gives S_FALSE, length 0 and, in the Ex form,
// status 1.
TEST(WordServiceSlotTest, ArgumentsAndMissingEngineAreRefused) {
  auto* translator = new CTranslator();
  translator->AddRef();
  unsigned char buffer[8];
  int32_t length = -1, status = -1;
  EXPECT_EQ(translator->LookUpWord(0, 0, "casa", nullptr, 8, &length), E_INVALIDARG);
  EXPECT_EQ(translator->LookUpWord(0, 0, nullptr, buffer, 8, &length), E_INVALIDARG);
  EXPECT_EQ(translator->LookUpWord(0, 0, "casa", buffer, -1, &length), E_INVALIDARG);
  EXPECT_EQ(translator->LookUpWordEx(0, 0, "casa", buffer, 8, nullptr, &length), E_INVALIDARG);
  // Before Initialize there is no engine to use.
  EXPECT_EQ(translator->LookUpWord(0, 0, "casa", buffer, 8, &length), S_FALSE);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(translator->LookUpWordEx(0, 0, "casa", buffer, 8, &status, &length), S_FALSE);
  EXPECT_EQ(status, 1);
  // The translator is reference counted, so it is released instead of deleted.
  translator->Release();
}

}  // namespace

}  // namespace es_en
