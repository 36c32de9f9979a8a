// An engine on the built dictionaries (core and imported) with the form
// readings of the lexical stage installed, for the import's look-up checks.
#pragma once

#include <gtest/gtest.h>

#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/lexical/form_readings.h"

namespace en_es {

class ImportedDictionaryTest : public DictionaryTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(DictionaryTest::SetUp());
    engine_->currentWord = 1;
    InstallFormReadings();
  }
  void TearDown() override {
    ResetFormReadingHooks();
    DictionaryTest::TearDown();
  }
};

}  // namespace en_es
