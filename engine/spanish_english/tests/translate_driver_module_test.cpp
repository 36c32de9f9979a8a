// The translate driver as the host meets it: through ITranslator::Translate
// of the module loaded by file name, initialised on the built direction
// folder, with a sink that records every call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/itranslator.h"
#include "engine/core/tests/recording_sink.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/tests/fake_dictionary.h"
#include "platform/com/module_loader.h"

namespace es_en {

namespace {

constexpr size_t kRequestMax = 32747;

// The weights do not train in this process, as on the command line: so a
// batch runs its windows' first stages on a thread of their own.
const bool kNoTraining = setenv("ZELVO_POS_TRAINING", "0", 1) == 0;

std::string Sentences(size_t atLeast) {
  std::string text;
  for (int i = 0; text.size() < atLeast; ++i)
    text += "Mi hermana " + std::to_string(i) + " lee un libro (muy largo); luego, duerme. ";
  return text;
}

class TranslateDriverModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = platform::OpenModule(ZELVO_SE_MODULE);
    ASSERT_NE(module_, nullptr);
    void* out = nullptr;
    platform::ModuleHandle created = nullptr;
    ASSERT_EQ(platform::CreateObjectFromModule(ZELVO_SE_MODULE, CLSID_SpanishEnglishEngine, IID_ITranslator, &out,
                                               &created),
              S_OK);
    platform::CloseModule(created);  // our own handle keeps it loaded
    translator_ = static_cast<ITranslator*>(out);
    ASSERT_EQ(translator_->Initialize(ZELVO_SE_DATA_DIR, "SE", &dictionary_), S_OK);
  }
  void TearDown() override {
    if (translator_ != nullptr) translator_->Release();
    platform::CloseModule(module_);
  }

  platform::ModuleHandle module_ = nullptr;
  CFakeDictionary dictionary_;  // outlives the translator
  ITranslator* translator_ = nullptr;
  zelvo::CRecordingSink sink_;
};

TEST_F(TranslateDriverModuleTest, LongTextArrivesInWindowsWithOffsetsIntoEachSide) {
  const std::string request = " " + Sentences(4000) + "   ";
  ASSERT_EQ(translator_->Translate(request.c_str(), &sink_), S_OK);
  const std::string output = sink_.Text();
  EXPECT_EQ(output, request);
  ASSERT_GE(sink_.translations.size(), 4u);
  ASSERT_EQ(sink_.offsets.size(), sink_.translations.size());
  EXPECT_EQ(sink_.Names().front(), "GetOptionFlags");
  EXPECT_EQ(sink_.optionReserved, 0);
  const std::vector<std::string> names = sink_.OutputNames();
  size_t windowStart = 0;
  for (size_t w = 0; w < sink_.translations.size(); ++w) {
    const std::string& piece = sink_.translations[w];
    EXPECT_LE(piece.size(), 1000u);
    if (w + 1 < sink_.translations.size()) {
      EXPECT_EQ(piece.back(), '.') << "window " << w;
    }
    // Offsets come before their window's text and point into that window.
    ASSERT_GT(names.size(), 2 + 2 * w);
    EXPECT_EQ(names[1 + 2 * w], "PutWordOffsets");
    EXPECT_EQ(names[2 + 2 * w], "PutTranslation");
    const std::vector<int32_t>& values = sink_.offsets[w];
    ASSERT_FALSE(values.empty());
    for (size_t k = 0; k < values.size(); k += 4) {
      const size_t s0 = size_t(values[k]), s1 = size_t(values[k + 1]);
      const size_t t0 = size_t(values[k + 2]), t1 = size_t(values[k + 3]);
      ASSERT_TRUE(t0 >= windowStart && t1 < windowStart + piece.size()) << "window " << w;
      EXPECT_EQ(request.substr(s0, s1 - s0 + 1), output.substr(t0, t1 - t0 + 1));
    }
    windowStart += piece.size();
  }
}

TEST_F(TranslateDriverModuleTest, ARequestIsCutAt32747Characters) {
  const std::string request = Sentences(kRequestMax + 500);
  ASSERT_EQ(translator_->Translate(request.c_str(), &sink_), S_OK);
  EXPECT_EQ(sink_.Text(), request.substr(0, kRequestMax));
  int32_t last = 0;
  for (const std::vector<int32_t>& values : sink_.offsets)
    for (size_t k = 1; k < values.size(); k += 4) last = std::max(last, values[k]);
  EXPECT_EQ(size_t(last), request.find_last_not_of(' ', kRequestMax - 1));
}

TEST_F(TranslateDriverModuleTest, PlaceholdersAndSignsSurvive) {
  struct Case {
    const char* request;
    const char* translation;
  };
  const Case cases[] = {
      {"Veo AZJQ0X y ZAJQ17X, ZQYW3Pcasa.", "Veo AZJQ0X y ZAJQ17X, ZQYW3Pcasa."},
      {"uno @ dos @", "uno @ dos @"},  // the sign is written
      {"@", "@"},  // alone too
      {"  hola  ", "  hola  "},
  };
  for (const Case& c : cases) {
    zelvo::CRecordingSink sink;
    ASSERT_EQ(translator_->Translate(c.request, &sink), S_OK);
    EXPECT_EQ(sink.Text(), c.translation) << c.request;
  }
}

TEST_F(TranslateDriverModuleTest, OptionFlagsAreAskedOnceAndAFailingAnswerIsHarmless) {
  sink_.optionFlags = 0x10014;
  sink_.optionResult = E_FAIL;
  ASSERT_EQ(translator_->Translate("Buenos dias.", &sink_), S_OK);
  EXPECT_EQ(sink_.Text(), "Buenos dias.");
  int asked = 0;
  for (const std::string& name : sink_.Names()) asked += name == "GetOptionFlags";
  EXPECT_EQ(asked, 1);
}

// A recording sink that may be asked from two threads: a batch asks the
// questions of a later window while it sends an earlier one.
class CLockedSink final : public ITranslationSink {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override { return Locked([&] { return inner.QueryInterface(iid, out); }); }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT PutTranslation(uint16_t length, const char* text) override {
    return Locked([&] { return inner.PutTranslation(length, text); });
  }
  HRESULT PutSourceWord(const char* word, zelvo::CEngineFrame* engine) override {
    return Locked([&] { return inner.PutSourceWord(word, engine); });
  }
  HRESULT GetReservedWordLength(const char* position, int16_t* length) override {
    return Locked([&] { return inner.GetReservedWordLength(position, length); });
  }
  HRESULT GetReservedWordEntry(const char* text, char* entry) override {
    return Locked([&] { return inner.GetReservedWordEntry(text, entry); });
  }
  HRESULT GetOptionFlags(int32_t* flags, int32_t reserved) override {
    return Locked([&] { return inner.GetOptionFlags(flags, reserved); });
  }
  HRESULT PutWordOffsets(int32_t count, int32_t* values) override {
    return Locked([&] { return inner.PutWordOffsets(count, values); });
  }

  zelvo::CRecordingSink inner;

 private:
  template <class Call>
  HRESULT Locked(Call&& call) {
    std::lock_guard<std::mutex> hold(mutex_);
    return call();
  }
  std::mutex mutex_;
};

// A batch gives every sink what Translate gives it, in the same order: the
// long requests of several windows, the version query, the empty request, the
// one cut at 32747 characters, twice over, so that the second round runs on
// the engines the first one left.
TEST_F(TranslateDriverModuleTest, ABatchGivesEachSinkWhatTranslateGives) {
  const std::string requests[] = {
      " " + Sentences(4000) + "   ", "#ZELVO-VERSI:0N-QUERY#", "", "Veo AZJQ0X y ZAJQ17X, ZQYW3Pcasa.",
      "  hola  ", Sentences(kRequestMax + 500), "Buenos dias.", Sentences(2500)};
  std::vector<const char*> texts;
  for (int round = 0; round < 2; ++round)
    for (const std::string& request : requests) texts.push_back(request.c_str());
  std::vector<std::unique_ptr<CLockedSink>> batch;
  std::vector<ITranslationSink*> sinks;
  for (size_t i = 0; i < texts.size(); ++i) {
    batch.push_back(std::make_unique<CLockedSink>());
    sinks.push_back(batch.back().get());
  }
  zelvo::ITranslatorBatch* batcher = nullptr;
  ASSERT_EQ(translator_->QueryInterface(zelvo::IID_ITranslatorBatch, reinterpret_cast<void**>(&batcher)), S_OK);
  ASSERT_EQ(batcher->TranslateBatch(int32_t(texts.size()), texts.data(), sinks.data()), S_OK);
  batcher->Release();
  for (size_t i = 0; i < texts.size(); ++i) {
    zelvo::CRecordingSink alone;
    ASSERT_EQ(translator_->Translate(texts[i], &alone), S_OK);
    const zelvo::CRecordingSink& got = batch[i]->inner;
    EXPECT_EQ(got.translations, alone.translations) << i;
    EXPECT_EQ(got.offsets, alone.offsets) << i;
    EXPECT_EQ(got.sourceWords, alone.sourceWords) << i;
    EXPECT_EQ(got.OutputNames(), alone.OutputNames()) << i;
    EXPECT_EQ(got.calls.size(), alone.calls.size()) << i;
  }
}

// A request that fails in its first stages fails alone: the requests before
// and after it are translated, and the next batch runs as before.
TEST_F(TranslateDriverModuleTest, ABatchGoesOnAfterAFailedRequest) {
  zelvo::ITranslatorBatch* batcher = nullptr;
  ASSERT_EQ(translator_->QueryInterface(zelvo::IID_ITranslatorBatch, reinterpret_cast<void**>(&batcher)), S_OK);
  dictionary_.breaksOn = "zzz";
  const std::string first = Sentences(3000);
  const char* texts[] = {first.c_str(), "Veo zzz.", "Buenos dias.", "  hola  "};
  for (int round = 0; round < 2; ++round) {
    CLockedSink sinks[4];
    ITranslationSink* pointers[] = {&sinks[0], &sinks[1], &sinks[2], &sinks[3]};
    EXPECT_EQ(batcher->TranslateBatch(4, texts, pointers), E_FAIL) << round;
    EXPECT_EQ(sinks[0].inner.Text(), first);
    EXPECT_TRUE(sinks[1].inner.translations.empty());
    EXPECT_EQ(sinks[2].inner.Text(), "Buenos dias.");
    EXPECT_EQ(sinks[3].inner.Text(), "  hola  ");
  }
  dictionary_.breaksOn.clear();
  CLockedSink sinks[2];
  ITranslationSink* pointers[] = {&sinks[0], &sinks[1]};
  EXPECT_EQ(batcher->TranslateBatch(2, texts + 1, pointers), S_OK);
  EXPECT_EQ(sinks[0].inner.Text(), "Veo zzz.");
  batcher->Release();
}

TEST_F(TranslateDriverModuleTest, ABatchRefusesMissingRequestsBeforeItTranslates) {
  zelvo::ITranslatorBatch* batcher = nullptr;
  ASSERT_EQ(translator_->QueryInterface(zelvo::IID_ITranslatorBatch, reinterpret_cast<void**>(&batcher)), S_OK);
  const char* texts[] = {"Hola.", nullptr};
  ITranslationSink* sinks[] = {&sink_, &sink_};
  EXPECT_EQ(batcher->TranslateBatch(-1, texts, sinks), E_INVALIDARG);
  EXPECT_EQ(batcher->TranslateBatch(1, nullptr, sinks), E_INVALIDARG);
  EXPECT_EQ(batcher->TranslateBatch(2, texts, sinks), E_INVALIDARG);
  EXPECT_TRUE(sink_.calls.empty());
  EXPECT_EQ(batcher->TranslateBatch(0, nullptr, nullptr), S_OK);
  EXPECT_EQ(batcher->TranslateBatch(1, texts, sinks), S_OK);
  EXPECT_EQ(sink_.Text(), "Hola.");
  batcher->Release();
}

}  // namespace

}  // namespace es_en
