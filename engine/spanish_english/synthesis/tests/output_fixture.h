// A window fixture for the output stage: an engine over a dictionary that
// knows a few English paradigm endings, OutputWord records made from short
// descriptions, and options set through a fake output sink whose source text
// object holds them as properties.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/output_sink.h"
#include "engine/spanish_english/core/se_output_sink.h"
#include "engine/core/tests/fake_host_text.h"
#include "engine/spanish_english/core/flex_table.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

namespace output_fixture {

// Paradigm codes of the fixture's inflection header.
constexpr int16_t kVerbStart = 3000;
constexpr int16_t kBe = kVerbStart + 70;  // empty stem
constexpr int16_t kDo = kVerbStart + 22;  // stem "d"
constexpr int16_t kRegular = kVerbStart + 1;  // full stem, "-s" for form 3
constexpr int16_t kFixed = 32000;

class CEndingDictionary final : public IDictionaryBase {
 public:
  HRESULT QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetDictionary(int16_t, IDictionary**) override { return E_NOTIMPL; }
  HRESULT OpenDatabase(const char*, const char*, const char*, const char*, const char*, int16_t,
                       const char* const*, HRESULT*) override {
    return E_NOTIMPL;
  }
  HRESULT GetFlexHeader(int16_t*, int32_t) override { return E_NOTIMPL; }
  HRESULT GetFlexEntry(int16_t, int16_t*) override { return E_NOTIMPL; }
  HRESULT GetDictionaryText(int16_t code, int16_t index, int16_t, char* out) override {
    const auto it = endings.find({code, index});
    std::strcpy(out, it == endings.end() ? "&" : it->second);
    return S_OK;
  }
  HRESULT LookUp(const char*, int32_t, DictShortEntry*, DictShortEntry*, int16_t*) override { return S_FALSE; }
  HRESULT SetTemplate(int16_t, int32_t) override { return E_NOTIMPL; }
  HRESULT LookUpPhrase(const char*, int32_t, DictShortEntry*, DictShortEntry*, int16_t*, uint8_t*, DictPhraseWord*,
                       int16_t*, int16_t, int16_t*) override {
    return S_FALSE;
  }
  std::map<std::pair<int16_t, int16_t>, const char*> endings = {
      {{kBe, 1}, "be"},  {{kBe, 3}, "is"}, {{kBe, 5}, "was"}, {{kDo, 1}, "o"},
      {{kDo, 3}, "oes"}, {{kRegular, 1}, ""}, {{kRegular, 3}, "s"}};
};

// One output word: its template and per-part codes (forms 1 unless given).
struct WordFields {
  const char* text;
  std::initializer_list<int16_t> codes = {kFixed};
  char classLetter = 'n';
  char enclosure = 0;
  char caseMark = ' ';
  int32_t wordId = 0;
  std::initializer_list<int16_t> forms = {};
};

class OutputStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memcpy(savedHeader_, g_flexHeader, sizeof savedHeader_);
    g_flexHeader[5] = 500;
    g_flexHeader[9] = g_flexHeader[10] = g_flexHeader[11] = 10;
    g_flexHeader[15] = 1000;
    g_flexHeader[16] = 2000;
    g_flexHeader[17] = kVerbStart;
    engine_ = CreateEngine(nullptr);
    ASSERT_NE(engine_, nullptr);
    engine_->dictionary = &dictionary_;
    engine_->firstWindow = 1;
    engine_->endOfInput = 1;
  }
  void TearDown() override {
    engine_->dictionary = nullptr;
    engine_->outputSink = nullptr;
    DestroyEngine(engine_);
    std::memcpy(g_flexHeader, savedHeader_, sizeof savedHeader_);
  }

  // Fills records 1..n and the word count.
  void Window(std::initializer_list<WordFields> words) {
    int w = 1;
    for (const WordFields& fields : words) Fill(&engine_->outputWords[w++], fields);
    engine_->outputWords[w] = OutputWord{};
    engine_->wordCount = int16_t(w - 1);
  }
  static void Fill(OutputWord* word, const WordFields& fields) {
    *word = OutputWord{};
    std::snprintf(word->text, sizeof word->text, "%s", fields.text);
    std::memset(word->grammarCode, '0', 28);
    word->grammarCode[0] = fields.classLetter;
    word->grammarCode[1] = 'x';
    word->grammarCode[28] = fields.enclosure;
    word->grammarCode[29] = fields.caseMark;
    int i = 0;
    for (int16_t code : fields.codes) word->codes[i] = code, word->forms[i] = 1, ++i;
    i = 0;
    for (int16_t form : fields.forms) word->forms[i++] = form;
    if (fields.wordId != 0) word->codes[49] = int16_t(fields.wordId);
  }
  // Makes record w a punctuation word: the mark at class position 1, and
  // '1' at position 4 when it ends a sentence.
  void MakeMark(int w, bool endsSentence) {
    OutputWord& word = engine_->outputWords[w];
    word.grammarCode[0] = word.text[0];
    word.grammarCode[3] = endsSentence ? '1' : '0';
  }

  // Options answer through a text-object sink.
  void SetOption(const char16_t* name, const std::u16string& value) {
    if (sink_ == nullptr) sink_ = std::make_unique<CSeOutputSink>(&source_, &target_, nullptr);
    source_.SetTextProperty(name, value);
    engine_->outputSink = sink_.get();
  }

  CEngine* engine_ = nullptr;
  CEndingDictionary dictionary_;
  zelvo::fake_host::CFakeTextObject source_;
  zelvo::fake_host::CFakeTextObject target_;
  std::unique_ptr<COutputSink> sink_;

 private:
  int16_t savedHeader_[kFlexHeaderValues] = {};
};

}  // namespace output_fixture

}  // namespace es_en
