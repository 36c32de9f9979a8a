// An entry of the English-to-Spanish sample dictionary, compiled from source,
// fetched through the real dictionary component as an entry block and decoded
// into the engine's record: the long blocks beyond position 30 arrive through
// the block's extension.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"

namespace en_es {
namespace {

class ComponentRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CreateDictionaryComponent(&base_, &module_));
    ASSERT_EQ(base_->QueryInterface(IID_IDictionaryLookup2, reinterpret_cast<void**>(&lookup2_)), S_OK);
    ASSERT_EQ(base_->OpenDatabase("ES", ZELVOLDB_ES_SAMPLE_DIR, ZELVOLDB_ES_SAMPLE_DIR, "GUEST", nullptr, 0,
                                  nullptr, nullptr),
              S_OK);
  }
  void TearDown() override {
    if (lookup2_) lookup2_->Release();
    if (base_) base_->Release();
    if (module_) platform::CloseModule(module_);
  }

  // The word entry of `key` in dictionary 0 as the engine decodes it.
  void Fetch(const char* key, DictEntryRecord* record) {
    DictPhraseWord window[100] = {};
    IDictionaryEntry* word = nullptr;
    IDictionaryEntry* phrase = nullptr;
    int16_t dictNumber = 0, wordsUsed = 100, matchLength = 0;
    uint8_t found = 0;
    int32_t options = 0x28, resultIndex = 0;
    ASSERT_EQ(lookup2_->LookUpEx(key, 0, &word, &phrase, &dictNumber, &found, window, &wordsUsed, 1,
                                 &matchLength, &options, &resultIndex, nullptr, nullptr),
              S_OK);
    ASSERT_NE(word, nullptr);
    IDictionaryEntryBlock* entry = nullptr;
    ASSERT_EQ(word->QueryInterface(IID_IDictionaryEntry2, reinterpret_cast<void**>(&entry)), S_OK);
    EntryBlock block;
    std::memset(&block, 0x55, sizeof block);
    ASSERT_EQ(entry->GetBlock(sizeof block.headword, block.headword, sizeof block.code, block.code,
                              sizeof block.pairs / 2, reinterpret_cast<int16_t*>(block.pairs),
                              sizeof block.translation, block.translation, sizeof block.extra1, block.extra1,
                              sizeof block.extra2, block.extra2),
              S_OK);
    entry->Release();
    word->Release();
    if (phrase) phrase->Release();
    // Only the code head counts: everything past position 30 must come from the extension.
    std::memset(block.code + 30, '?', sizeof block.code - 30);
    EXPECT_EQ(BlockToDictEntryRecord(&block, record), 0);
  }

  IDictionaryBase* base_ = nullptr;
  IDictionaryLookup2* lookup2_ = nullptr;
  platform::ModuleHandle module_ = nullptr;
};

// "walk": key g0 (verb and noun), '*' at 3, verb long letter 110 '1', noun
// long letter 48 'N', two items.
TEST_F(ComponentRoundTripTest, EntryBlockDecodesWithItsLongBlocks) {
  DictEntryRecord record;
  Fetch("walk", &record);
  EXPECT_EQ(std::string(record.headword, 4), "walk");
  EXPECT_EQ(std::string(record.code, 3), "g0*");
  EXPECT_EQ(record.code[30 + 110 - 1], '1');  // verb long block from 31
  EXPECT_EQ(record.code[330 + 48 - 1], 'N');  // noun long block from 331
  EXPECT_EQ(std::string(record.code + 1024, 511), std::string(511, ' '));
  EXPECT_EQ(record.code[1535], '\0');
  EXPECT_EQ(record.paradigms[0], 903);
  EXPECT_EQ(record.forms[0], 1);
  EXPECT_EQ(record.paradigms[1], 301);
  EXPECT_EQ(record.forms[1], 2);  // the extension's mark is gone
  EXPECT_EQ(record.paradigms[2], 0);
  EXPECT_NE(std::strstr(record.translation, "camin"), nullptr);
}

// "many" holds 32 items, as many as a record carries: all reach the arrays.
TEST_F(ComponentRoundTripTest, ThirtyTwoItemsReachTheRecord) {
  DictEntryRecord record;
  Fetch("many", &record);
  for (int i = 0; i < kVariants; ++i) {
    EXPECT_EQ(record.forms[i], i % 2 == 0 ? 2 : 1) << i;
    EXPECT_NE(record.paradigms[i], 0) << i;
  }
}

}  // namespace
}  // namespace en_es
