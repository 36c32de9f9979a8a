// Test support for the entry operations: an engine over the direction's
// built dictionary (DictionaryTest), entries looked up from it, and entries
// written by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/lexical/entry_building.h"

namespace en_es {

struct Slot {
  int16_t paradigm;
  int16_t form;
};

class EntryTest : public DictionaryTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(DictionaryTest::SetUp());
    engine_->currentWord = 1;
  }

  // The dictionary entry of a single word (headword trimmed).
  DictEntryRecord Word(const char* word) {
    DictEntryRecord entry;
    LookupRecord phrase;
    int16_t matchLength = 0, status = 0, dictNumber = -1, used = 0;
    int32_t resultIndex = 0;
    LookUpEntry(engine_, word, &entry, &phrase, &matchLength, &status, &dictNumber, &used, kLookupPlain, 0,
                &resultIndex);
    EXPECT_EQ(status, 1) << word;
    Trim(entry.headword);
    return entry;
  }

  // An entry of the given code head, translation and slots.
  DictEntryRecord Record(const char* codeHead, const char* translation, std::vector<Slot> slots,
                         const char* headword = "word") {
    DictEntryRecord entry;
    std::memcpy(entry.code, engine_->workingCode, kCodeSize);
    std::memcpy(entry.code, codeHead, std::strlen(codeHead));
    std::strcpy(entry.translation, translation);
    std::strcpy(entry.headword, headword);
    for (size_t k = 0; k < slots.size(); ++k) {
      entry.paradigms[k] = slots[k].paradigm;
      entry.forms[k] = slots[k].form;
      entry.groupNumbers[k] = 1;
    }
    return entry;
  }

  static std::vector<std::pair<int, int>> Slots(const DictEntryRecord& entry) {
    std::vector<std::pair<int, int>> slots;
    for (int k = 0; k < kVariants - 1 && entry.paradigms[k] != 0; ++k)
      slots.emplace_back(entry.paradigms[k], entry.forms[k]);
    return slots;
  }
  static std::string Key(const DictEntryRecord& entry) { return std::string(entry.code, 2); }
  static void Trim(char* text) {
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
  }

  // Paradigms of the data (Spanish bases 300, 600, 900).
  static constexpr int16_t kNounS = 301, kNounFemS = 451, kAdjOA = 601, kAdjE = 602, kHablar = 903;
  static constexpr int16_t kComer = 904, kFixed = 32000;
};

}  // namespace en_es
