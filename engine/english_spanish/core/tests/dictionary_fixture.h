// Test support over the real dictionary component: the component created from
// its module, and an engine over the direction's built dictionary (the
// component and the data files).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "platform/com/module_loader.h"

namespace en_es {

// The dictionary component, created from its module.
inline void CreateDictionaryComponent(IDictionaryBase** base, platform::ModuleHandle* module) {
  std::string error;
  ASSERT_EQ(platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase, IID_IDictionaryBase,
                                             reinterpret_cast<void**>(base), module, &error),
            S_OK)
      << error;
}

// An engine over the built dictionary and data files of the direction.
class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CreateDictionaryComponent(&base_, &module_));
    ASSERT_EQ(base_->OpenDatabase("ES", ZELVO_ES_DATA_DIR, ZELVO_ES_DATA_DIR, "GUEST", nullptr, 0, nullptr, nullptr),
              S_OK);
    ASSERT_EQ(LoadDataFiles(base_, ZELVO_ES_DATA_DIR, "ES"), 0);
    base_->AddRef();
    engine_ = CreateEngine(base_);
    ASSERT_NE(engine_, nullptr);
  }
  void TearDown() override {
    if (engine_ != nullptr) {
      if (ownsWordList_) {
        delete engine_->wordList;
        engine_->wordList = nullptr;
      }
      ReleaseDictionary(engine_);
      DestroyEngine(engine_);
    }
    FreeSharedTables();
    if (base_) base_->Release();
    if (module_) platform::CloseModule(module_);
  }

  int Count() const { return engine_->wordList->Count(); }
  CToken* Token(int i) const { return engine_->wordList->Get(i); }

  IDictionaryBase* base_ = nullptr;
  platform::ModuleHandle module_ = nullptr;
  CEngine* engine_ = nullptr;
  // Whether the engine's word list is the fixture's, deleted at tear-down.
  bool ownsWordList_ = false;
};

}  // namespace en_es
