// The translate driver through the engine functions: windows reach the sink
// with their offsets, the request limit, empty translations, the output
// records, and the sink's option flags.
#include "engine/spanish_english/core/translate_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/module_state.h"
#include "engine/core/options.h"
#include "engine/core/output_sink.h"
#include "engine/core/tests/recording_sink.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/driver/translate_driver.h"
#include "engine/spanish_english/lexical/reserved_entry.h"

namespace es_en {

namespace {

using word_fixtures::Reading;
using word_fixtures::Tr;
using word_fixtures::Word;

std::string Sentences(size_t atLeast) {
  std::string text;
  for (int i = 0; text.size() < atLeast; ++i)
    text += "El perro " + std::to_string(i) + " corre por el parque, y la gata duerme. ";
  return text;
}

// Every offset quadruple of every window points at the same characters in
// the request and in the joined translation.
void ExpectOffsetsMatch(const std::string& request, const zelvo::CRecordingSink& sink) {
  const std::string output = sink.Text();
  size_t spans = 0;
  for (const std::vector<int32_t>& values : sink.offsets) {
    ASSERT_EQ(values.size() % 4, 0u);
    for (size_t k = 0; k < values.size(); k += 4, ++spans) {
      const int32_t s0 = values[k], s1 = values[k + 1], t0 = values[k + 2], t1 = values[k + 3];
      ASSERT_TRUE(s0 >= 0 && s1 >= s0 && size_t(s1) < request.size()) << s0 << ".." << s1;
      ASSERT_TRUE(t0 >= 0 && t1 >= t0 && size_t(t1) < output.size()) << t0 << ".." << t1;
      EXPECT_EQ(request.substr(size_t(s0), size_t(s1 - s0 + 1)), output.substr(size_t(t0), size_t(t1 - t0 + 1)));
    }
  }
  EXPECT_GT(spans, 0u);
}

class TranslateDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(engine_, nullptr); }
  void TearDown() override { DestroyEngine(engine_); }

  void Translate(const std::string& text) { TranslateText(engine_, text.c_str(), &sink_, nullptr); }

  CEngine* engine_ = CreateEngine(nullptr);
  zelvo::CRecordingSink sink_;
};

TEST_F(TranslateDriverTest, LongTextReachesTheSinkWindowByWindowWithOffsets) {
  const std::string request = "  " + Sentences(3000) + "  ";
  Translate(request);
  EXPECT_EQ(sink_.Text(), request);  // the stand-in phases give every word back
  ASSERT_GE(sink_.translations.size(), 3u);
  std::vector<std::string> expected = {"GetOptionFlags"};
  for (size_t i = 0; i < sink_.translations.size(); ++i) {
    expected.push_back("PutWordOffsets");
    expected.push_back("PutTranslation");
  }
  EXPECT_EQ(sink_.OutputNames(), expected);
  for (size_t i = 0; i + 1 < sink_.translations.size(); ++i) {
    const std::string& piece = sink_.translations[i];
    EXPECT_LE(piece.size(), 1000u);
    EXPECT_EQ(piece.back(), '.') << "window " << i << " is cut after a sentence end";
  }
  ExpectOffsetsMatch(request, sink_);
  // The second window's offsets are shifted by the first window's output.
  ASSERT_FALSE(sink_.offsets[1].empty());
  EXPECT_GE(sink_.offsets[1][2], int32_t(sink_.translations[0].size()));
}

TEST_F(TranslateDriverTest, keeps_every_word_of_a_window_dense_with_punctuation) {
  std::string request;
  while (request.size() < 3000) request += "a, b; (c). ";
  Translate(request);
  EXPECT_EQ(sink_.Text(), request);
  ExpectOffsetsMatch(request, sink_);
}

TEST_F(TranslateDriverTest, OnlyTheFirst32747CharactersAreTranslated) {
  std::string request = Sentences(40000);
  Translate(request);
  std::string expected = request.substr(0, kRequestMax);
  EXPECT_EQ(sink_.Text(), expected);
  EXPECT_EQ(engine_->callerLength, kRequestMax);
}

struct RoundTrip {
  const char* request;
  const char* translation;
};

constexpr RoundTrip kRoundTrips[] = {
    {"uno @ dos", "uno @ dos"},     // the sign is written
    {"@", "@"},  // alone too
    {"la AZJQ0X casa y ZAJQ12X.", "la AZJQ0X casa y ZAJQ12X."},  // placeholders survive
    {"Hola, mundo.   ", "Hola, mundo.   "},                      // trailing blanks kept
    {"", ""},
};

TEST_F(TranslateDriverTest, WordsComeBackWithTheRequestsBlanks) {
  for (const RoundTrip& c : kRoundTrips) {
    sink_ = zelvo::CRecordingSink();
    Translate(c.request);
    EXPECT_EQ(sink_.Text(), c.translation) << c.request;
    if (std::strchr(c.translation, '@') != nullptr) continue;  // a written sign keeps its position
    for (const std::vector<int32_t>& values : sink_.offsets)
      for (size_t k = 0; k < values.size(); k += 4) EXPECT_NE(c.request[values[k]], '@');
  }
  sink_ = zelvo::CRecordingSink();
  Translate("la AZJQ0X casa");
  ASSERT_EQ(sink_.offsets.size(), 1u);
  EXPECT_EQ(sink_.offsets[0], (std::vector<int32_t>{0, 1, 0, 1, 3, 8, 3, 8, 10, 13, 10, 13}));
}

TEST_F(TranslateDriverTest, OptionFlagsComeFromTheSink) {
  sink_.optionFlags = OPTION_ALTERNATIVE_VARIANTS | OPTION_NEXT_PARAGRAPH;
  Translate("hola");
  // The output stage switches long variants on for the rest of the request.
  EXPECT_EQ(engine_->optionFlags, OPTION_ALTERNATIVE_VARIANTS | OPTION_NEXT_PARAGRAPH | OPTION_LONG_VARIANTS);
  EXPECT_EQ(sink_.optionReserved, 0);

  sink_ = zelvo::CRecordingSink();
  sink_.optionFlags = OPTION_LONG_VARIANTS;
  sink_.optionResult = E_FAIL;  // writes the flags, then fails
  Translate("hola");
  EXPECT_EQ(engine_->optionFlags, OPTION_LONG_VARIANTS);

  sink_ = zelvo::CRecordingSink();
  sink_.flagsWritten = false;
  engine_->optionFlags = 0x7;  // left from an earlier request
  Translate("hola");
  EXPECT_EQ(engine_->optionFlags, OPTION_LONG_VARIANTS);

  // The plain path has no output sink: every named option is false.
  for (const NamedOption& option : kNamedOptions) {
    EXPECT_FALSE(IsOptionSet(engine_, option.name, nullptr)) << option.name;
    for (const char* value : option.values) {
      if (value == nullptr) continue;
      EXPECT_FALSE(IsOptionSet(engine_, option.name, value)) << option.name;
    }
  }
}

TEST_F(TranslateDriverTest, ReservedWordsAndSourceWordsGoThroughTheSink) {
  ShortEntry entry = {};
  std::strcpy(entry.headword, "IBM");
  std::memcpy(entry.codeHead, "Firm, Name", 10);
  std::strcpy(entry.translation, "IBM#");  // the database's text: parts closed by '#'
  entry.pairs[0] = {kFixedTextCode, 1};
  sink_.reserved["IBM"] = entry;
  engine_->sink = &sink_;
  EXPECT_EQ(GetReservedWordLength(engine_, "IBM vende", 0), 3);
  EXPECT_EQ(GetReservedWordLength(engine_, "vende", 0), 0);
  DictEntryRecord record = {};
  ASSERT_EQ(FetchReservedWord(engine_, "IBM vende", &record), 1);
  EXPECT_EQ(std::string(record.headword, 3), "IBM");
  EXPECT_EQ(record.grammarCode[0], 'n');  // the category became a noun code
  EXPECT_EQ(FetchReservedWord(engine_, "vende", &record), 0);
  EXPECT_EQ(NotifySourceWord(engine_, "Zelvo"), 0);
  EXPECT_EQ(sink_.sourceWords, (std::vector<std::string>{"Zelvo"}));
  engine_->sink = nullptr;
}

// A failure deep in a window (here: a sink that ends the request the way a
// failed allocation does) leaves no per-window object behind.
class CStoppingSink final : public ITranslationSink {
 public:
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT PutTranslation(uint16_t, const char*) override { return S_OK; }
  HRESULT PutSourceWord(const char*, zelvo::CEngineFrame*) override { return S_OK; }
  HRESULT GetReservedWordLength(const char*, int16_t*) override { return S_FALSE; }
  HRESULT GetReservedWordEntry(const char*, char*) override { return E_FAIL; }
  HRESULT GetOptionFlags(int32_t*, int32_t) override { return S_OK; }
  HRESULT PutWordOffsets(int32_t, int32_t*) override { FatalStop(); }
};

TEST_F(TranslateDriverTest, AnEndedRequestFreesItsWindowAndTheEngineGoesOn) {
  CStoppingSink stopping;
  const HRESULT hr = GuardCall([&] {
    TranslateText(engine_, "uno dos tres", &stopping, nullptr);
    return S_OK;
  });
  EXPECT_EQ(hr, E_OUTOFMEMORY);
  EXPECT_EQ(engine_->wordList, nullptr);
  EXPECT_EQ(engine_->sentence, nullptr);
  EXPECT_EQ(engine_->outputText, nullptr);
  Translate("uno dos tres");
  EXPECT_EQ(sink_.Text(), "uno dos tres");
}

// An output sink that records the calls that reach it.
class CRecordingOutputSink final : public COutputSink {
 public:
  HRESULT PutTranslation(uint16_t length, const char* text) override {
    text_.append(text, length);
    return Note("PutTranslation");
  }
  HRESULT PutSourceWord(const char*, zelvo::CEngineFrame*) override { return Note("PutSourceWord"); }
  HRESULT GetReservedWordLength(const char*, int16_t*) override { return Note("GetReservedWordLength"); }
  HRESULT GetReservedWordEntry(const char*, char*) override { return Note("GetReservedWordEntry"); }
  HRESULT GetOptionFlags(int32_t* flags, int32_t) override {
    *flags = OPTION_TRANSLIT_UNKNOWN;
    return Note("GetOptionFlags");
  }
  HRESULT PutWordOffsets(int32_t, int32_t*) override { return Note("PutWordOffsets"); }

  std::vector<std::string> names;
  std::string text_;

 private:
  HRESULT Note(const char* name) {
    // The tokenizer's reserved-word questions come at every chunk; the order of
    // the others is what is checked.
    if (std::strncmp(name, "GetReservedWord", 15) != 0) names.emplace_back(name);
    return S_OK;
  }
};

TEST_F(TranslateDriverTest, WithAnOutputSinkNothingReachesTheHostSink) {
  CRecordingOutputSink outputSink;
  TranslateText(engine_, "buenos dias", &sink_, &outputSink);
  EXPECT_TRUE(sink_.calls.empty());
  // Both words are unknown: joined into one, reported before the window's output.
  EXPECT_EQ(outputSink.names,
            (std::vector<std::string>{"GetOptionFlags", "PutSourceWord", "PutWordOffsets", "PutTranslation"}));
  EXPECT_EQ(outputSink.text_, "buenos dias");
  EXPECT_EQ(engine_->optionFlags, OPTION_TRANSLIT_UNKNOWN | OPTION_LONG_VARIANTS);
  engine_->outputSink = nullptr;
}

// ---- The steps of a window on a hand-made sentence ---------------------------

class WindowStepsTest : public TranslateDriverTest {
 protected:
  void SetUp() override {
    TranslateDriverTest::SetUp();
    engine_->sentence = new CSentence(engine_->outputWords);
  }
  void TearDown() override {
    delete engine_->sentence;
    engine_->sentence = nullptr;
    TranslateDriverTest::TearDown();
  }
  void AddPosition(std::initializer_list<CWord*> alternatives) {
    CWordSlot* slot = nullptr;
    for (CWord* w : alternatives) {
      if (slot == nullptr)
        slot = new CWordSlot(*w, 0);
      else
        slot->Append(new CWord(*w));
      delete w;
    }
    engine_->sentence->Append(slot);
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (int i = 0; i < engine_->sentence->Count(); ++i) {
      std::string position;
      for (int j = 0; j < engine_->sentence->GetAt(i)->Count(); ++j)
        position += std::string(j ? "|" : "") + engine_->sentence->GetAt(i)->GetAt(j)->text;
      out.push_back(position);
    }
    return out;
  }
};

TEST_F(WindowStepsTest, EmptyTranslationsGoOnlyWhenTheyAreAllTheWordHolds) {
  AddPosition({Word({Reading('0', "", {{"@", kFixedTextCode}})}, "gone")});
  AddPosition({Word({Reading('0', "", {{"", kFixedTextCode}})}, "gone too")});
  AddPosition({Word({Reading('n', "", {{"house"}})}, "casa"),
               Word({Reading('0', "", {{"@", kFixedTextCode}})}, "alt")});
  AddPosition({Word({Reading('0', "", {{"@", kFixedTextCode}, {"more"}})}, "two")});
  AddPosition({Word({Reading('0', "", {{"@", 100}})}, "inflected")});
  AddPosition({Word({Reading('0', "", {{"@", kFixedTextCode}}), Reading('n', "", {{"x"}})}, "readings")});
  RemoveEmptyTranslations(engine_);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"casa", "two", "inflected", "readings"}));
}

TEST_F(WindowStepsTest, OutputRecordsCarryCodesWordIdAndMarks) {
  // 60 translations in two readings, each long: the record takes 50 pairs
  // and at most 1023 characters of text.
  CHomonym* many = Reading('n', "x", {});
  for (int i = 0; i < 50; ++i)
    many->Append(NewTranslationVariant("a rather long translation text", int16_t(100 + i), 1));
  CHomonym* more = Reading('n', "", {});
  for (int i = 0; i < 10; ++i) more->Append(NewTranslationVariant("more", int16_t(200 + i), 3));
  CWord* big = Word({many, more}, "big");
  big->wordId = 10003;
  CWord* small = Word({Reading('v', "", {{"go", 5, 2}}), Reading('n', "", {{"way", 7, 1}})}, "small");
  small->wordId = 10004;
  small->caseMark = 'L';
  small->enclosureMark = '"';
  small->homonyms.GetAt(0)->tag = 2;
  std::memcpy(small->homonyms.GetAt(0)->grammarCode, "vU0000000000000000000000000000", 30);
  AddPosition({big});
  AddPosition({small});
  FillOutputWords(engine_->sentence, &engine_->wordCount);
  ASSERT_EQ(engine_->wordCount, 2);
  const OutputWord& b = engine_->outputWords[1];
  EXPECT_EQ(b.codes[49], 149);  // no room left for the word id
  EXPECT_EQ(b.forms[0], 1);     // nothing written past the code array
  EXPECT_EQ(std::strlen(b.text), 1023u);
  EXPECT_EQ(engine_->sentence->GetAt(0)->GetAt(0)->homonyms.GetAt(0)->shortCode[0], '\0');
  const OutputWord& s = engine_->outputWords[2];
  EXPECT_EQ(std::vector<int16_t>(s.codes, s.codes + 3), (std::vector<int16_t>{5, 7, 0}));
  EXPECT_EQ(std::vector<int16_t>(s.forms, s.forms + 2), (std::vector<int16_t>{2, 1}));
  EXPECT_EQ(s.homonyms[0], 2);
  EXPECT_EQ(s.codes[49], 10004);
  EXPECT_EQ(s.grammarCode[28], '"');
  EXPECT_EQ(s.grammarCode[29], '0');  // a 'U' code keeps its own letter
  EXPECT_STREQ(s.text, "go#way#");
  EXPECT_EQ(engine_->outputWords[3].grammarCode[0], '\0');
}

TEST_F(WindowStepsTest, At249RecordsTheWindowStops) {
  for (int i = 0; i < 260; ++i) AddPosition({Word({Reading('n', "", {{"w"}})}, "w")});
  FillOutputWords(engine_->sentence, &engine_->wordCount);
  EXPECT_EQ(engine_->wordCount, 249);
  EXPECT_EQ(engine_->outputWords[250].grammarCode[0], '\0');
}

}  // namespace

}  // namespace es_en
