// The preposition data of the built dictionary, read through the pair
// look-ups: class letters of the prepositions, government pairs, time nouns.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"

namespace en_es {
namespace {

// Looks up English words in the built dictionary and checks the letters that the preposition rules
// depend on. Code() fetches the grammar code of a word, and the tests pass it to the functions
// that read class letters, government pairs and noun subclasses. The code lives in the fixture's
// single entry, so each look-up replaces the one before.
class PrepositionDataTest : public DictionaryTest {
 protected:
  // Returns nullptr when the look-up reports status 0. Otherwise the pointer leads into entry_ and
  // holds only until the next call.
  const char* Code(const char* text) {
    int16_t length = 0, status = 0, dictNumber = -1, used = 0;
    int32_t result = 0;
    // Clears the entry so that no letters of the previous word remain.
    entry_ = DictEntryRecord();
    LookupRecord phrase;
    LookUpEntry(engine_, text, &entry_, &phrase, &length, &status, &dictNumber, &used, 0, 0, &result);
    return status != 0 ? entry_.code : nullptr;
  }
  DictEntryRecord entry_;
};

TEST_F(PrepositionDataTest, PrepositionsCarryTheirClassLetters) {
  const struct {
    const char* word;
    unsigned char letter;
  } cases[] = {{"in", 'f'},     {"on", 'f'},     {"at", 'z'},     {"for", 't'},     {"during", 'l'},
               {"since", 0x03}, {"until", 0x01}, {"after", 0x02}, {"before", 0x04}, {"from", 'm'},
               {"to", '='},     {"by", 'f'},     {"of", 'h'},     {"within", 0xE4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const char* code = Code(c.word);
    // A missing word ends the test here, before its code is read.
    ASSERT_NE(code, nullptr);
    // Different words may share a letter: "in", "on" and "by" all carry 'f'.
    EXPECT_EQ(GetPrepositionClassLetter(code), c.letter);
  }
}

TEST_F(PrepositionDataTest, GovernorsNameTheirSpanishPrepositions) {
  const struct {
    const char* word;
    unsigned char english;
    const char* text;
  } cases[] = {{"depend", 'f', "de"}, {"arrive", 'z', "a"}, {"fear", 'h', "a"}, {"fond", 'h', "a"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const char* code = Code(c.word);
    ASSERT_NE(code, nullptr);
    // The Spanish side takes two steps: "depend" with 'f' yields a pair, and the pair's Spanish
    // letter then finds the row with "de".
    const GovernmentPair pair = FindGovernmentPair(engine_, code, c.english);
    EXPECT_EQ(pair.english, c.english);
    const SpanishPreposition* row = FindSpanishPreposition(pair.spanish);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->text, c.text);
  }
  // "depend" governs "on" in both uses: set 't' and set 'i'.
  EXPECT_TRUE(HasGovernmentLetter(engine_, 'f', Code("depend"), 'i'));
}

TEST_F(PrepositionDataTest, TimeNounsHaveSubclassT) {
  for (const char* word : {"day", "week", "month", "year", "hour", "morning", "night", "monday", "january"}) {
    SCOPED_TRACE(word);
    const char* code = Code(word);
    ASSERT_NE(code, nullptr);
    char copy[kCodeSize + 1];
    std::memcpy(copy, code, kCodeSize);
    // The block is requested for class 'n', and its fourth letter is the subclass.
    EXPECT_EQ(GetClassBlock(engine_, copy, 'n')[3], 't');
  }
}

}  // namespace
}  // namespace en_es
