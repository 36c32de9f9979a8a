// The candidates, phrase choice and results of LookUpEntryText over a small
// database that answers from tables and records every key it is asked.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tests/database_stub.h"

namespace en_es {
namespace {

// A phrase answer, with the number of the dictionary that holds it.
struct Phrase {
  std::string headword;
  int16_t dict;
};

// Answers by the first word of the key. The word entry and the phrase entry come from separate
// tables, so a test can supply either, both or neither.
class CTableDatabase final : public CDatabaseStub {
 public:
  HRESULT GetDictionaryText(int16_t, int16_t, int16_t, char* out) override {
    out[0] = '\0';
    return E_INVALIDARG;
  }
  HRESULT LookUpPhrase(const char* key, int32_t, DictShortEntry* word, DictShortEntry* phrase, int16_t* dictNumber,
                       uint8_t* found, DictPhraseWord*, int16_t* wordsUsed, int16_t, int16_t* matchLength) override {
    keys.push_back(key);
    std::memset(word, 0, sizeof(*word));
    std::memset(phrase, 0, sizeof(*phrase));
    *found = 0;
    *matchLength = 0;
    if (wordsUsed != nullptr) *wordsUsed = 1;
    std::string token(key);
    token = token.substr(0, token.find(' '));
    // A negative number on entry means no dictionary was chosen, and counts as 0 here.
    const int16_t asked = *dictNumber < 0 ? 0 : *dictNumber;
    bool any = false;
    auto p = phrases.find(token);
    // A phrase needs a key with a blank in it and a dictionary number not below the one asked. The
    // rest of the key is not compared with the phrase, so a test must pair its text and phrase
    // itself.
    if (p != phrases.end() && std::string(key).find(' ') != std::string::npos && p->second.dict >= asked) {
      std::strcpy(phrase->headword, p->second.headword.c_str());
      std::memcpy(phrase->codeHead, "n0000000", 8);
      // Eight code characters and 22 blanks fill the first 30 positions of the code.
      std::memset(phrase->codeHead + 8, ' ', 22);
      phrase->pairs[0][0] = 32000;
      std::strcpy(phrase->translation, "frase#");
      *matchLength = int16_t(p->second.headword.size());
      *dictNumber = p->second.dict;
      any = true;
    }
    auto w = words.find(token);
    // The headword is written even when the word is unknown. In that case its translation is the
    // bare end mark, so a phrase hit can come with an empty word entry.
    std::strcpy(word->headword, token.c_str());
    if (w != words.end()) {
      std::memset(word->codeHead, ' ', 30);
      std::memcpy(word->codeHead, w->second.data(), w->second.size());
      word->pairs[0][0] = 32000;
      std::strcpy(word->translation, unterminated.count(token) ? "palabra" : "palabra#");
      // When a phrase was found too, its dictionary number stands and the word does not overwrite
      // it.
      if (!any) *dictNumber = asked;
      any = true;
    } else {
      std::strcpy(word->translation, "#");
    }
    // With neither a word nor a phrase the number becomes -1, and found keeps the 0 set at the
    // start.
    if (!any) {
      *dictNumber = -1;
      return S_FALSE;
    }
    *found = 1;
    return S_OK;
  }

  std::map<std::string, std::string> words;  // token -> code head
  std::map<std::string, Phrase> phrases;     // first word -> phrase
  std::set<std::string> unterminated;        // words answered without the final '#'
  std::vector<std::string> keys;
};

class LookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFormReadingHooks();
    engine_ = CreateEngine(nullptr);
    ASSERT_NE(engine_, nullptr);
    // The database is a member of the fixture, so it is attached by hand here and detached in
    // TearDown before the engine is destroyed.
    engine_->dictionary = &db_;
  }
  void TearDown() override {
    engine_->dictionary = nullptr;
    DestroyEngine(engine_);
  }
  // Runs one look-up and returns its status. The text is copied to a member so that its pointer
  // outlives the call. The recorded keys are not cleared, so they add up over several calls in one
  // test.
  int16_t Look(const std::string& text, int16_t dict = -1) {
    text_ = text;
    dict_ = dict;
    LookUpEntry(engine_, text_.c_str(), &entry_, &phrase_, &match_, &status_, &dict_, &used_, 0, 0, nullptr);
    return status_;
  }

  CTableDatabase db_;
  CEngine* engine_ = nullptr;
  std::string text_;
  DictEntryRecord entry_;
  LookupRecord phrase_;
  int16_t match_ = 0, status_ = 0, dict_ = -1, used_ = 0;
};

TEST_F(LookupTest, AuxiliaryIsTriedAsItselfThenAsItsBase) {
  db_.words["be"] = "v0";
  EXPECT_EQ(Look("was"), 1);
  // Comparing the whole list checks the order and also that no further candidate was asked.
  EXPECT_EQ(db_.keys, (std::vector<std::string>{"was", "be"}));
}

TEST_F(LookupTest, SlidIsTriedWithAnAddedEOnly) {
  db_.words["slide"] = "v0";
  EXPECT_EQ(Look("slid"), 1);
  // An exact list again: any other form tried for "slid" would show up as an extra key.
  EXPECT_EQ(db_.keys, (std::vector<std::string>{"slid", "slide"}));
}

TEST_F(LookupTest, ShortPrepositionStopsTheCandidates) {
  db_.words["was"] = "p0";
  // "be" could be found as well, so its absence from the keys shows that the search ended at the
  // preposition entry for "was".
  db_.words["be"] = "v0";
  EXPECT_EQ(Look("was"), 1);
  EXPECT_EQ(db_.keys, (std::vector<std::string>{"was"}));
}

// A key whose answer holds no phrase already gave the word's entry: the word
// is not asked again on its own, and reads as when asked alone.
TEST_F(LookupTest, KeyWithoutPhraseIsNotAskedAgainAsTheWord) {
  db_.words["rain"] = "n0";
  EXPECT_EQ(Look("rain fell"), 1);
  EXPECT_EQ(db_.keys, (std::vector<std::string>{"rain fell"}));
  EXPECT_EQ(match_, 0);
  // A copy is needed because the next look-up writes into the same entry_.
  const DictEntryRecord withRest = entry_;
  EXPECT_EQ(Look("rain"), 1);
  EXPECT_EQ(std::memcmp(withRest.code, entry_.code, sizeof entry_.code), 0);
  EXPECT_STREQ(withRest.translation, entry_.translation);
  EXPECT_STREQ(withRest.headword, entry_.headword);
}

TEST_F(LookupTest, LongFirstWordIsLookedUpWhole) {
  // The first word has 130 letters. The key must arrive uncut, with the rest of the text behind
  // it.
  const std::string text = std::string(130, 'a') + " b";
  Look(text);
  ASSERT_EQ(db_.keys.size(), 1u);
  EXPECT_EQ(db_.keys[0], text);
}

TEST_F(LookupTest, NothingFoundKeepsTheDictionaryAndStatus) {
  EXPECT_EQ(Look("zzq", 2), 0);
  // The database writes -1 to the number it is handed on a miss, so the 2 shows that this value
  // does not reach the caller.
  EXPECT_EQ(dict_, 2);
  EXPECT_EQ(match_, 0);
}

// An answer whose entry cannot be unpacked counts as not found and leaves a
// cleared record.
TEST_F(LookupTest, EntryThatCannotBeUnpackedIsNotFound) {
  db_.words["ship"] = "n0";
  for (const bool unpacks : {true, false}) {
    if (!unpacks) db_.unterminated.insert("ship");
    int16_t dict = -1, used = 0;
    // The core function is called directly to see the record it leaves. In the second round entry_
    // still holds "palabra#" from the first, so the empty translation proves that it was cleared.
    LookUpEntryCore(engine_, "ship", &entry_, &phrase_, &match_, &status_, &dict, &used, 0, nullptr, nullptr);
    EXPECT_EQ(status_, unpacks ? 1 : 0);
    EXPECT_STREQ(entry_.translation, unpacks ? "palabra#" : "");
    EXPECT_EQ(Look("ship"), unpacks ? 1 : 0);
  }
}

TEST_F(LookupTest, GapMarkerIsNotCountedInTheMatchLength) {
  db_.words["take"] = "v0";
  db_.phrases["take"] = {"take {1} into", 0};
  EXPECT_EQ(Look("take it into account"), 1);
  // The headword has 13 characters and the marker {1} takes three of them, which leaves 10.
  EXPECT_EQ(match_, int16_t(std::strlen("take {1} into") - 3));
}

TEST_F(LookupTest, EqualPhrasesKeepTheLowerDictionary) {
  // "was" finds its phrase in dictionary 2, "be" an equal one in 0.
  db_.words["was"] = "v0";
  db_.words["be"] = "v0";
  db_.phrases["was"] = {"was here", 2};
  db_.phrases["be"] = {"be here", 0};
  EXPECT_EQ(Look("was here"), 1);
  EXPECT_EQ(dict_, 0);
  // The chosen headword "be here" has 7 characters, but the match covers "was here" in the text,
  // which has 8.
  EXPECT_EQ(match_, 8);
  EXPECT_STREQ(phrase_.headword, "be here");
}

TEST_F(LookupTest, PhraseLengthIsMeasuredOnTheText) {
  db_.words["new"] = "a0";
  db_.phrases["new"] = {"new york", 0};
  EXPECT_EQ(Look("new  york is big"), 1);
  // The headword has 8 characters. The text has two blanks between the words, so the match covers
  // 9.
  EXPECT_EQ(match_, 9);
}

TEST(FrontParts, TextBeforeEachMarkGoesToItsGroupOrTab) {
  // The literal is split after \x02 because the letter d is a hex digit and would be read as part
  // of the escape. In the first group "uno" goes, back to the start of the text. In the second
  // only "x" goes, back to the TAB, and "m" stays.
  char text[] = "uno\x02" "dos&tres#m\tx\x02y#";
  RemoveFrontParts(text);
  EXPECT_STREQ(text, "dos&tres#m\ty#");
}

}  // namespace
}  // namespace en_es
