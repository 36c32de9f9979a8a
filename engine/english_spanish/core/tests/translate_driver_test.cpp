// The translate driver over the stand-in stages: windows, offsets, the cut of
// long texts, the version request and the empty text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/version_reply.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/translate_driver.h"
#include "engine/english_spanish/tests/module_host.h"

namespace {

// Runs TranslateText on an engine whose lexical stage is wrapped by a counter, and checks what
// reaches a recording sink. SetUp keeps the engine's own stage in a global and installs the
// counting function, which adds one and then calls the kept stage, so windows are counted but
// processed as usual. The sink stores text pieces and offset calls in the order they come, and the
// tests join the pieces and lay the quads over the result. The comparisons rely on the output
// holding the source words themselves, apart from case and blanks.
struct Quad {
  int32_t sourceFirst, sourceLast, targetFirst, targetLast;
};

// Keeps every piece of text and every call's offsets.
class CRecordingSink final : public zelvo::ITranslationSink {
 public:
  HRESULT QueryInterface(REFIID, void** out) override { return *out = nullptr, E_NOINTERFACE; }
  // The count is constant because the sink is a member of the fixture: Release frees nothing, and
  // the sink lives until the fixture is destroyed.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT PutTranslation(uint16_t length, const char* text) override {
    pieces.emplace_back(text, length);
    return S_OK;
  }
  HRESULT PutSourceWord(const char*, zelvo::CEngineFrame*) override { return S_OK; }
  HRESULT GetReservedWordLength(const char*, int16_t* length) override { return *length = 0, S_OK; }
  HRESULT GetReservedWordEntry(const char*, char*) override { return E_FAIL; }
  HRESULT GetOptionFlags(int32_t* flags, int32_t) override { return *flags = 0, S_OK; }
  HRESULT PutWordOffsets(int32_t count, int32_t* values) override {
    std::vector<Quad> quads;
    // `count` is the number of values, not of quads: 24 values give six quads, and an incomplete
    // group at the end is dropped. A call without a full quad still stores an empty vector, so
    // offsets.size() counts calls.
    for (int32_t k = 0; k + 3 < count; k += 4) quads.push_back({values[k], values[k + 1], values[k + 2], values[k + 3]});
    offsets.push_back(quads);
    return S_OK;
  }

  std::string Text() const {
    std::string all;
    for (const std::string& piece : pieces) all += piece;
    return all;
  }
  std::vector<std::string> pieces;
  std::vector<std::vector<Quad>> offsets;
};

int g_windowsAnalysed = 0;
void (*g_analyse)(en_es::CEngine*) = nullptr;
void CountingAnalyse(en_es::CEngine* engine) {
  ++g_windowsAnalysed;
  g_analyse(engine);
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, which a plain char may give for
  // bytes above 0x7F; hence the unsigned char parameter.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The words of a text, blanks of any length between them.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

class TranslateDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    database.answerLookup = false;
    engine = en_es::CreateEngine(&database);
    ASSERT_NE(engine, nullptr);
    g_windowsAnalysed = 0;
    // The stage must be saved before it is replaced; in the other order CountingAnalyse would call
    // itself without end.
    g_analyse = engine->stages.analyseLexically;
    engine->stages.analyseLexically = CountingAnalyse;
  }
  void TearDown() override {
    en_es::ReleaseDictionary(engine);
    en_es::DestroyEngine(engine);
  }
  void Translate(const std::string& text) { en_es::TranslateText(engine, text.c_str(), &sink, nullptr); }

  // Every quad's source span is one word of the source, and its target span
  // (already shifted by the earlier windows) the same word in the output.
  void ExpectQuadsCoverWords(const std::string& source) {
    const std::string output = sink.Text();
    for (const std::vector<Quad>& call : sink.offsets)
      for (const Quad& q : call) {
        ASSERT_LE(q.sourceFirst, q.sourceLast);
        ASSERT_LT(q.sourceLast, static_cast<int32_t>(source.size()));
        ASSERT_LT(q.targetLast, static_cast<int32_t>(output.size()));
        // Both ends of a span are inclusive, hence the + 1: "cat" in "the cat sat" is 4 .. 6,
        // three characters.
        const std::string word = source.substr(q.sourceFirst, q.sourceLast - q.sourceFirst + 1);
        EXPECT_EQ(Words(word).size(), 1u) << word;
        EXPECT_EQ(Lower(output.substr(q.targetFirst, q.targetLast - q.targetFirst + 1)), Lower(word));
      }
  }

  // Must stay declared before `database`, which takes its address: members are built in this order
  // and destroyed in reverse, so the log outlives its user.
  es_test::CReleaseLog log;
  es_test::CDatabaseDouble database{&log};
  en_es::CEngine* engine = nullptr;
  CRecordingSink sink;
};

TEST_F(TranslateDriverTest, gives_one_offset_quad_per_word) {
  const std::string source = "the cat sat on the mat";
  Translate(source);
  EXPECT_EQ(g_windowsAnalysed, 1);
  ASSERT_EQ(sink.offsets.size(), 1u);
  EXPECT_EQ(sink.offsets[0].size(), 6u);
  EXPECT_EQ(Lower(sink.Text()), source);
  ExpectQuadsCoverWords(source);
  EXPECT_EQ(engine->wordList, nullptr);
  EXPECT_EQ(engine->outputText, nullptr);
}

TEST_F(TranslateDriverTest, shifts_the_offsets_of_later_windows_by_the_output_sent) {
  std::string source;
  while (source.size() < 2500) source += "alpha beta gamma delta ";
  Translate(source);
  ASSERT_GE(sink.pieces.size(), 3u);
  ASSERT_EQ(sink.offsets.size(), sink.pieces.size());
  ASSERT_FALSE(sink.offsets[1].empty());
  // Target offsets count from the start of the whole output, so the second window's first word
  // cannot begin before the end of the first piece.
  EXPECT_GE(sink.offsets[1].front().targetFirst, static_cast<int32_t>(sink.pieces[0].size()));
  ExpectQuadsCoverWords(source);
  EXPECT_EQ(Words(Lower(sink.Text())), Words(source));
}

TEST_F(TranslateDriverTest, translates_only_the_first_32747_characters) {
  std::string source;
  while (source.size() < 33000) source += "abcd ";
  Translate(source);
  const std::string kept = source.substr(0, en_es::kRequestMax);
  EXPECT_EQ(g_windowsAnalysed, static_cast<int>(sink.pieces.size()));
  EXPECT_EQ(Words(Lower(sink.Text())), Words(kept));
  ASSERT_FALSE(sink.offsets.back().empty());
  // The limit falls inside a word: 32747 is 6549 times "abcd " plus two characters, so the last
  // quad covers "ab" at 32745 .. 32746.
  EXPECT_EQ(sink.offsets.back().back().sourceLast, en_es::kRequestMax - 1);
  ExpectQuadsCoverWords(kept);
}

TEST_F(TranslateDriverTest, answers_the_version_request_without_analysing) {
  char trigger[zelvo::kVersionTriggerLength + 1];
  zelvo::GetVersionTrigger(trigger);
  Translate(trigger);
  EXPECT_EQ(g_windowsAnalysed, 0);
  EXPECT_TRUE(sink.offsets.empty());
  ASSERT_EQ(sink.pieces.size(), 1u);
  EXPECT_EQ(sink.pieces[0], zelvo::AnswerVersionQuery(trigger, zelvo::kVersionTriggerLength).get());
}

TEST_F(TranslateDriverTest, runs_one_empty_window_for_an_empty_text) {
  Translate("");
  EXPECT_EQ(g_windowsAnalysed, 1);
  ASSERT_EQ(sink.pieces.size(), 1u);
  EXPECT_EQ(sink.pieces[0], "");
  // Called directly because the Translate helper takes a std::string, which may not be built from
  // a null pointer.
  en_es::TranslateText(engine, nullptr, &sink, nullptr);
  EXPECT_EQ(g_windowsAnalysed, 2);
}

}  // namespace
