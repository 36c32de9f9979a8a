// The output sink and the text-object and wide-text slots over test host
// objects, with the framework's stand-in phases (which give every word back).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/output_sink.h"
#include "engine/spanish_english/core/se_output_sink.h"
#include "engine/core/sink_text.h"
#include "engine/core/tests/fake_host_text.h"
#include "engine/core/tests/quiet_wide_sink.h"
#include "engine/core/text_object_translation.h"
#include "engine/core/translator.h"
#include "engine/core/wide_translation_sink.h"
#include "engine/spanish_english/core/output_word.h"
#include "engine/spanish_english/driver/engine_rules.h"

namespace es_en {

namespace {

using zelvo::fake_host::CFakeSpan;
using zelvo::fake_host::CFakeTextObject;

// The caller's outer object of the wide path: records the wide result.
class CFakeWideSink final : public zelvo::CQuietWideSink {
 public:
  HRESULT PutWordOffsets(int32_t, int32_t*) override { return offsetResult; }
  HRESULT PutWideTranslation(int32_t length, const WCHAR* text) override {
    results.emplace_back(text, size_t(length));
    return S_OK;
  }

  std::vector<std::u16string> results;
  HRESULT offsetResult = S_OK;
};

class TextObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    translator_->AddRef();
    translator_->engine = CreateEngine(nullptr);
    ASSERT_NE(translator_->engine, nullptr);
  }
  void TearDown() override { translator_->Release(); }

  // Objects a slot keeps a reference to: they outlive the translator.
  CFakeTextObject source_, target_;
  CTranslator* translator_ = new CTranslator();
};

TEST_F(TextObjectTest, PutWordOffsetsWantsFourValuesPerSpan) {
  CSeOutputSink sink(nullptr, nullptr, translator_);
  int32_t values[8] = {};
  EXPECT_EQ(sink.PutWordOffsets(6, values), E_UNEXPECTED);
  EXPECT_EQ(sink.PutWordOffsets(8, values), 0);
  CFakeWideSink outer;
  outer.offsetResult = E_ABORT;
  CSeOutputSink wide(&outer, translator_);
  EXPECT_EQ(wide.PutWordOffsets(8, values), E_ABORT);  // the outer's failure comes back
}

TEST_F(TextObjectTest, OptionFlagsComeFromTheSourceProperties) {
  CFakeTextObject source(u"x"), target;
  CSeOutputSink sink(&source, &target, translator_);
  int32_t flags = -1;
  ASSERT_EQ(sink.GetOptionFlags(&flags, 0), 0);
  EXPECT_EQ(flags, 0x10);  // LONG_VARIANTS absent still gives its flag
  source.SetBoolProperty(u"LONG_VARIANTS", true);
  source.SetBoolProperty(u"TRANSLIT_UNKNOWN", true);
  source.SetBoolProperty(u"IS_NEXT_PARAGRAPH", true);
  ASSERT_EQ(sink.GetOptionFlags(&flags, 0), 0);
  EXPECT_EQ(flags, 0x10008);
  source.SetShortProperty(u"ALTERNATIVE_VARIANTS", 1);
  EXPECT_EQ(sink.GetOptionFlags(&flags, 0), E_UNEXPECTED);
}

TEST_F(TextObjectTest, ReservedEntryBeforeAnyReservedWordIsUnexpected) {
  CFakeTextObject source(u"x"), target;
  CSeOutputSink sink(&source, &target, translator_);
  char entry[326] = {};
  EXPECT_EQ(sink.GetReservedWordEntry("x", entry), E_UNEXPECTED);
  EXPECT_EQ(sink.GetReservedWordEntry("x", nullptr), E_POINTER);
}

TEST_F(TextObjectTest, InconsistentVariantListStopsPutTranslation) {
  CEngine* engine = static_cast<CEngine*>(translator_->engine);
  CSeOutputSink sink(nullptr, nullptr, translator_);
  WordInfo record;
  record.variantIndex = 1;
  ASSERT_TRUE(engine->wordInfo.AppendOutputSpan(0, 4, record, 0, 1));
  sink.variantLists.resize(1);
  sink.variantLists[0].Add("VAR_TR1", "a", 8);
  sink.variantLists[0].variantCount = 1;
  ASSERT_EQ(sink.PutTranslation(4, "casa"), 0);  // one variant: no list written
  ASSERT_EQ(sink.wordProperties.size(), 1u);
  EXPECT_EQ(sink.wordProperties[0].names, (std::vector<std::string>{"DICT_NUMBER"}));
  sink.variantLists[0].Add("VAR_TR2", "b", 8);
  sink.variantLists[0].variantCount = 2;
  ASSERT_EQ(sink.PutTranslation(4, "casa"), 0);
  EXPECT_EQ(sink.wordProperties.back().names,
            (std::vector<std::string>{"DICT_NUMBER", "VARIANTS", "VAR_TR1", "VAR_TR2"}));
  sink.variantLists[0].names.push_back("VAR_TR3");  // no value beside it
  const size_t before = sink.wordProperties.size();
  EXPECT_EQ(sink.PutTranslation(4, "casa"), E_UNEXPECTED);
  EXPECT_EQ(sink.wordProperties.size(), before);
}

TEST_F(TextObjectTest, HasReservedPrefixNeedsHashOrAmpersandBehind) {
  CEngine* engine = static_cast<CEngine*>(translator_->engine);
  CSeOutputSink sink(nullptr, nullptr, translator_);
  sink.reservedTexts = {"Zelvo"};
  engine->outputSink = &sink;
  struct Case {
    const char* text;
    bool expected;
  };
  const Case cases[] = {{"Zelvo#", true}, {"(Zelvo&x", true}, {"Zelvo", false}, {"xZelvo#", false}, {"((Zelvo#", false}};
  for (const Case& c : cases) {
    std::snprintf(engine->outputWords[3].text, sizeof engine->outputWords[3].text, "%s", c.text);
    EXPECT_EQ(HasReservedPrefix(engine, 3), c.expected) << c.text;
  }
  engine->outputSink = nullptr;
  EXPECT_FALSE(HasReservedPrefix(engine, 3));
}

TEST_F(TextObjectTest, WideResultKeepsTheSourceCharactersOfKeptWords) {
  CSeOutputSink sink(nullptr, nullptr, translator_);
  const std::u16string wide = u"Dvo\u0159\u00E1k 'casa";
  std::string engine(wide.size() + 1, '\0');
  WideToRequestText(wide, engine.data(), &sink);
  sink.ResetWideBuffer(wide);
  sink.SetSourceText(engine.c_str(), int32_t(wide.size()));
  // The target keeps the name as the engine saw it and drops the apostrophe.
  sink.translation = engine.substr(0, 7) + "CASA";
  sink.sourceSpans = {{0, 6}, {7, 5}};
  sink.targetSpans = {{0, 6}, {7, 4}};
  ASSERT_EQ(sink.BuildWideResult(), 0);
  EXPECT_EQ(sink.resultWide, u"Dvo\u0159\u00E1k casa");
}

TEST_F(TextObjectTest, ConversionRecordsLanguageRunsAndSpecialCharacters) {
  CSeOutputSink sink(nullptr, nullptr, translator_);
  const std::u16string wide = u"ab\u0434\u0430\u2026\u2116";
  char out[8] = {};
  WideToRequestText(wide, out, &sink);
  EXPECT_EQ(static_cast<unsigned char>(out[4]), 0xC1);
  EXPECT_EQ(static_cast<unsigned char>(out[5]), 0xFC);
  EXPECT_EQ(sink.languageRuns, (std::vector<SpanPair>{{0, 2}, {2, 2}, {4, 2}}));
  EXPECT_EQ(sink.runLanguages, (std::vector<int16_t>{1, 2, 1}));
  std::u16string back;
  ASSERT_EQ(EngineToWideText(1, out + 4, &back, 1), 0);
  EXPECT_EQ(back, u"\u2026");
  EXPECT_EQ(EngineToWideText(1, out, &back, 40000), E_ABORT);
}

TEST_F(TextObjectTest, SlotTwentyTwoDeliversTheWholeWideTranslation) {
  CFakeWideSink outer;
  // The Cyrillic name goes through the engine as language 2 and comes back
  // in its own characters.
  const std::u16string text = u"El se\u00F1or \u0412\u0435\u0433\u0430 lee.";
  ASSERT_EQ(translator_->TranslateTextW(text.c_str(), &outer), S_OK);
  ASSERT_EQ(outer.results.size(), 1u);
  EXPECT_EQ(outer.results[0], text);
  EXPECT_EQ(translator_->engine->outerObject, nullptr);
  EXPECT_EQ(translator_->TranslateTextW(nullptr, &outer), E_INVALIDARG);
}

TEST_F(TextObjectTest, SlotNineteenHandsOnSuccessivePieces) {
  CFakeWideSink outer;
  std::u16string text;
  while (text.size() < 40000) text += u"Una casa. ";
  ASSERT_EQ(translator_->TranslateTextObjectChunks(text.c_str(), &outer), S_OK);
  ASSERT_EQ(outer.results.size(), 3u);
  std::u16string joined;
  for (const std::u16string& r : outer.results) {
    EXPECT_LE(r.size(), 16000u);
    joined += r;
  }
  EXPECT_EQ(joined, text);
}

TEST_F(TextObjectTest, SlotTwentyOneWritesTargetSpansAndGivesTheSourceText) {
  CFakeTextObject& source = source_;
  CFakeTextObject& target = target_;
  source.text = u"Hola mundo.";
  ASSERT_EQ(translator_->TranslateTextObjects(&source, &target), S_OK);
  EXPECT_EQ(target.text, u"Hola mundo.");
  EXPECT_EQ(target.counterpartText, u"Hola mundo.");
  ASSERT_FALSE(target.spans.empty());
  for (const auto& s : target.spans) {
    EXPECT_EQ(target.text.substr(size_t(s->start), size_t(s->length)),
              source.text.substr(size_t(s->counterpartStart), size_t(s->counterpartLength)));
    // "Hola mundo" is one run of unknown words: its span comes back split into
    // word spans that carry UNKNOWN_WORD instead.
    EXPECT_EQ(s->bag.properties.count(u"DICT_NUMBER") + s->bag.properties.count(u"UNKNOWN_WORD"), 1u);
  }
}

TEST_F(TextObjectTest, SlotTwentyOneWithEmptySourceStillSplitsUnknownSpans) {
  // An empty source runs no translation; the target's spans are still split
  // (against the empty source text, which has no words, so they stay).
  target_.text = u"aa bb";
  target_.AddSpan(0, 5, 0, 5)->SetBoolProperty(u"UNKNOWN_WORD", true);
  target_.counterpartText = u"old";
  ASSERT_EQ(translator_->TranslateTextObjects(&source_, &target_), S_OK);
  EXPECT_EQ(target_.counterpartText, u"");
  EXPECT_EQ(target_.text, u"aa bb");
  EXPECT_EQ(target_.Spans(), (std::vector<std::vector<int32_t>>{{0, 5, 0, 5}}));
}

TEST_F(TextObjectTest, UnknownWordSpanSplitsPerWordPairOnlyForEqualCounts) {
  CFakeTextObject& source = source_;
  CFakeTextObject& target = target_;
  source.text = u"xx yy zz";
  target.text = u"aa bb cc";
  target.AddSpan(0, 5, 0, 5)->SetBoolProperty(u"UNKNOWN_WORD", true);
  target.AddSpan(6, 2, 3, 5)->SetBoolProperty(u"UNKNOWN_WORD", true);  // 1 word against 2
  target.AddSpan(6, 2, 6, 2);
  translator_->sourceObject = &source;
  translator_->targetObject = &target;
  source.AddRef();
  target.AddRef();
  MarkUnknownWordSpans(translator_);
  EXPECT_EQ(target.Spans(), (std::vector<std::vector<int32_t>>{{6, 2, 3, 5}, {6, 2, 6, 2}, {0, 2, 0, 2}, {3, 2, 3, 2}}));
  EXPECT_EQ(target.spans[2]->bag.properties.count(u"UNKNOWN_WORD"), 1u);
}

TEST_F(TextObjectTest, SlotThirteenChecksArgumentsBeforeCreating) {
  CFakeTextObject source(u"x");
  static int created = 0;
  SetHostObjectCreator([](REFCLSID, IUnknown*, DWORD, REFIID, void**) -> HRESULT { return ++created, E_NOTIMPL; });
  EXPECT_EQ(translator_->TranslateTextObject(&source, nullptr), E_INVALIDARG);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(translator_->TranslateTextObject(&source, &source), E_NOTIMPL);
  EXPECT_EQ(created, 1);
  SetHostObjectCreator(nullptr);
}

// Working objects of slot 13, kept until the test ends.
std::vector<std::unique_ptr<CFakeTextObject>> g_madeObjects;
std::vector<std::unique_ptr<CFakeSpan>> g_madeSpans;

HRESULT MakeFakeObject(REFCLSID clsid, IUnknown*, DWORD context, REFIID, void** out) {
  EXPECT_EQ(context, 23u);
  if (clsid == CLSID_HostTextSpan) {
    g_madeSpans.push_back(std::make_unique<CFakeSpan>(0, 0));
    *out = static_cast<IHostTextSpan*>(g_madeSpans.back().get());
  } else {
    g_madeObjects.push_back(std::make_unique<CFakeTextObject>());
    *out = static_cast<IHostTextObject*>(g_madeObjects.back().get());
  }
  return S_OK;
}

TEST_F(TextObjectTest, SlotThirteenTranslatesInPiecesAppendedInOrder) {
  std::u16string text;
  for (int i = 0; text.size() < 40000; ++i) text += u"Casa " + std::u16string(1, char16_t(u'a' + i % 26)) + u". ";
  source_.text = text;
  SetHostObjectCreator(MakeFakeObject);
  ASSERT_EQ(translator_->TranslateTextObject(&source_, &target_), S_OK);
  SetHostObjectCreator(nullptr);
  EXPECT_EQ(target_.appended, 3);
  EXPECT_EQ(target_.text, text);
  EXPECT_EQ(translator_->sourceObject, nullptr);  // the pieces are let go
}

TEST_F(TextObjectTest, SlotFifteenWantsTwoVariants) {
  CFakeTextObject bag;
  bag.SetTextProperty(u"VAR_TR1", u"big");
  bag.SetBoolProperty(u"ONE_VARIANT", true);
  char16_t* out = reinterpret_cast<char16_t*>(1);
  EXPECT_EQ(translator_->ReselectVariants(&bag, u"(", u",", u")", &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(bag.bag.properties.count(u"VAR_DICT_TRANS_NUM"), 0u);
  bag.SetTextProperty(u"VAR_TR2", u"large");
  EXPECT_EQ(translator_->ReselectVariants(&bag, u"(", u",", u")", &out), S_OK);
  EXPECT_EQ(bag.bag.properties.count(u"VAR_DICT_TRANS_NUM"), 1u);
  bag.SetShortProperty(u"VAR_TR3", 3);
  EXPECT_EQ(translator_->ReselectVariants(&bag, u"(", u",", u")", &out), E_FAIL);
}

}  // namespace

}  // namespace es_en
