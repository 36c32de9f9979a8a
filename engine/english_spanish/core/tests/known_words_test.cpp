// CheckKnownWord over a dictionary that holds "cat" in lower case only.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/translate_driver.h"
#include "engine/english_spanish/tests/module_host.h"

namespace {

// Answers the key "cat" (alone or with a rest) and nothing else; notes every
// key asked.
class CCatDictionary final : public es_test::CEmptyDatabase {
 public:
  // The base class supplies the rest of the database interface, and this double overrides only the
  // two look-up calls.
  explicit CCatDictionary(es_test::CReleaseLog* log) : CEmptyDatabase(log, "database") {}
  HRESULT LookUp(const char* key, int32_t, DictShortEntry* word, DictShortEntry*, int16_t* dictNumber) override {
    return Answer(key, word, dictNumber);
  }
  // Gives the same answer as LookUp and never fills the phrase record. The used-word count and
  // match length are set to 0, so a hit means the word alone was found. Both counts may be null
  // and are then skipped.
  HRESULT LookUpPhrase(const char* key, int32_t, DictShortEntry* word, DictShortEntry*, int16_t* dictNumber,
                       uint8_t* found, DictPhraseWord*, int16_t* wordsUsed, int16_t, int16_t* matchLength) override {
    const HRESULT hr = Answer(key, word, dictNumber);
    *found = hr == S_OK ? 1 : 0;
    if (wordsUsed != nullptr) *wordsUsed = 0;
    if (matchLength != nullptr) *matchLength = 0;
    return hr;
  }

  std::vector<std::string> keys;

 private:
  // Notes the key before comparing it, so misses count in keys too. The comparison respects case
  // and needs a blank after the word: "cat" and "cat sat" hit, while "Cat" and "cats" miss.
  HRESULT Answer(const char* key, DictShortEntry* word, int16_t* dictNumber) {
    keys.emplace_back(key);
    *word = {};
    // The comma expression writes -1 to the dictionary number before S_FALSE is returned. The word
    // record has already been cleared by then.
    if (std::strcmp(key, "cat") != 0 && std::strncmp(key, "cat ", 4) != 0) return *dictNumber = -1, S_FALSE;
    std::strcpy(word->headword, "cat");
    // The head is filled with the character '0', not with zero bytes, before the category letter
    // goes in front.
    std::memset(word->codeHead, '0', sizeof word->codeHead);
    word->codeHead[0] = 'n';
    word->pairs[0][0] = 32000;
    std::strcpy(word->translation, "gato#");
    *dictNumber = 0;
    return S_OK;
  }
};

// The counters are globals because the engine's stages are plain function pointers and cannot
// carry a reference to the fixture.
int g_reducedFormCalls = 0;
int16_t CountReducedForm(en_es::CEngine*, char*, int16_t) { return ++g_reducedFormCalls, 0; }
size_t g_keysAtNormalise = 0;
const CCatDictionary* g_dictionary = nullptr;
void (*g_normalise)(en_es::CEngine*, char*, int16_t*, int16_t*, char*) = nullptr;
// Notes how many keys had been asked when the case stage began, then runs the real stage. Keys
// beyond that number belong to a look-up made after it.
void NoteNormalise(en_es::CEngine* engine, char* text, int16_t* length, int16_t* found, char* caseLetter) {
  g_keysAtNormalise = g_dictionary->keys.size();
  g_normalise(engine, text, length, found, caseLetter);
}

class KnownWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = en_es::CreateEngine(&dictionary);
    ASSERT_NE(engine, nullptr);
    g_reducedFormCalls = 0;
    g_keysAtNormalise = 0;
    g_dictionary = &dictionary;
    // The real stage must be saved before NoteNormalise replaces it. In the other order
    // NoteNormalise would call itself without end.
    g_normalise = engine->stages.normaliseWordCase;
    engine->stages.lookUpDictionaryAtPosition = CountReducedForm;
    engine->stages.normaliseWordCase = NoteNormalise;
  }
  void TearDown() override {
    // The dictionary is released while the engine still exists. Both steps run before the
    // fixture's members are destroyed, so the dictionary object is still there.
    en_es::ReleaseDictionary(engine);
    en_es::DestroyEngine(engine);
  }
  void ExpectLeftClean() {
    EXPECT_EQ(engine->singleWordMode, 0);
    EXPECT_EQ(engine->wordList, nullptr);
  }

  es_test::CReleaseLog log;
  CCatDictionary dictionary{&log};
  en_es::CEngine* engine = nullptr;
};

TEST_F(KnownWordsTest, finds_a_capitalised_word_in_lower_case_on_the_second_look_up) {
  for (const char* word : {"Cat", "CAT"}) {
    // Both spellings share one engine, so the count starts again for each.
    g_reducedFormCalls = 0;
    EXPECT_EQ(en_es::CheckKnownWord(engine, word), 1) << word;
    EXPECT_EQ(g_reducedFormCalls, 1) << word;  // the first look-up failed
    ExpectLeftClean();
  }
}

TEST_F(KnownWordsTest, looks_a_word_without_capitals_up_once) {
  EXPECT_EQ(en_es::CheckKnownWord(engine, "dog"), 0);
  EXPECT_EQ(g_reducedFormCalls, 1);
  // If the case stage had never run, the noted number would still be 0 and differ from the keys
  // asked for "dog".
  EXPECT_EQ(dictionary.keys.size(), g_keysAtNormalise);  // nothing asked after the case test
  ExpectLeftClean();
}

TEST_F(KnownWordsTest, finds_a_word_as_written_at_once) {
  EXPECT_EQ(en_es::CheckKnownWord(engine, "cat"), 1);
  EXPECT_EQ(g_reducedFormCalls, 0);
  // The 0 comes from SetUp. Had the case stage run after the look-up, at least the first key would
  // have been noted.
  EXPECT_EQ(g_keysAtNormalise, 0u);  // no case retry
  ExpectLeftClean();
}

}  // namespace
