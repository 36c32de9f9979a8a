// The look-up of a word's -ing form from its source word, over the built
// dictionary.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/groups/ing_readings.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "testing/lexicon.h"

namespace en_es {
namespace {

class IngFormLookUpTest : public DictionaryTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(DictionaryTest::SetUp());
    InstallFormReadings();
  }

  // Word 1 of a one-word sentence: code "z<subclass>", the translation
  // "old", and a source word (null: no word-information record, id given).
  void Word(char subclass, const char* source, int16_t id = 0) {
    engine_->wordCount = 1;
    WordRecord& w = engine_->words[1];
    std::memcpy(w.code, engine_->blankCode, kCodeSize);
    w.code[0] = 'z';
    w.code[1] = subclass;
    std::strcpy(w.translation, "old#");
    std::memset(w.paradigms, 0, sizeof w.paradigms);
    std::memset(w.forms, 0, sizeof w.forms);
    w.paradigms[0] = 32000;
    if (source != nullptr) {
      int32_t made = 0;
      ASSERT_EQ(engine_->wordInfo.AddWord(&made), 1);
      std::snprintf(engine_->wordInfo.Record(made)->text, kWordInfoTextSize, "%s", source);
      id = int16_t(made);
    }
    w.paradigms[kWordArraySize - 1] = id;
  }
  const WordRecord& W() const { return engine_->words[1]; }
};

// "studied" as "studying"; the subclasses 'q', '5', 'm' and 'i' keep the
// whole text ("stop": "stoping", then "stopping"); what is not an -ed form,
// has a blank or is not found becomes subclass 'p'.
TEST_F(IngFormLookUpTest, ReadsTheIngFormOfTheSourceWord) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const struct {
    const char* source;
    char subclass;
    const char* code;  // positions 1 and 2 after the look-up
    const char* text;
    int16_t form;
  } cases[] = {
      {"studied", '0', "gp", "estudi#", 62},
      {"stop", 'q', "gp", "par#", 62},
      {"stopped", '0', "gp", "par#", 62},
      {"walked", 'm', "zp", "old#", 0},  // "walkeding" is no word
      {"went", '0', "zp", "old#", 0},
      {"set up", 'q', "zp", "old#", 0},
      {"blorfed", '0', "zp", "old#", 0},
      {"ed", '0', "z0", "old#", 0},  // too short: left alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Word(c.subclass, c.source);
    const int16_t id = W().paradigms[kWordArraySize - 1];
    LookUpIngForm(engine_, 1);
    EXPECT_EQ(std::string(W().code, 2), c.code);
    EXPECT_STREQ(W().translation, c.text);
    EXPECT_EQ(W().forms[0], c.form);
    EXPECT_EQ(W().paradigms[kWordArraySize - 1], id);  // the word keeps its source word
  }
}

// No word id, joined names, a failed split and an id past the table give no
// source word: nothing is looked up and the word stays as it is.
TEST_F(IngFormLookUpTest, IdsOutsideTheTableGiveNoSourceWord) {
  Word('0', "studied");
  const int16_t past = int16_t(W().paradigms[kWordArraySize - 1] + 1);
  for (int16_t id : {int16_t(-1), int16_t(-3), int16_t(0), past}) {
    SCOPED_TRACE(id);
    Word('0', nullptr, id);
    LookUpIngForm(engine_, 1);
    EXPECT_EQ(std::string(W().code, 2), "z0");
    EXPECT_STREQ(W().translation, "old#");
  }
}

// Without a participle after the -ing word the causative rewrite declines
// and nothing is converted.
TEST_F(IngFormLookUpTest, CoordinatedFormsNeedAParticiple) {
  Word('6', "having");
  engine_->words[1].code[0] = 'g';
  char code[kCodeSize];
  std::memcpy(code, engine_->blankCode, kCodeSize);
  code[0] = 'g';
  EXPECT_FALSE(ConvertCoordinatedIngForms(engine_, 1, code));
  EXPECT_EQ(std::string(W().code, 2), "g6");
  EXPECT_STREQ(W().translation, "old#");
}

}  // namespace
}  // namespace en_es
