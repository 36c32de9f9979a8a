// The stage trace texts over a hand-built sentence: positions with their
// readings, feature rows and translations in UTF-8, the clause frame of a
// level, the output records, and nothing written while the trace is off.
#include "engine/spanish_english/core/stage_trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

using word_fixtures::Reading;
using word_fixtures::Word;

struct EngineDeleter {
  void operator()(CEngine* e) const { DestroyEngine(e); }
};

class StageTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.reset(CreateEngine(nullptr));
    ASSERT_NE(engine_, nullptr);
    engine_->sentence = new CSentence(engine_->outputWords);
    // "ni\xA4o come": a noun with a code-page-850 letter, a verb with one row.
    CHomonym* noun = Reading('n', "", {{"child", 461, 1}});
    std::memcpy(noun->grammarCode, "n 0)", 4);
    CHomonym* verb = Reading('v', "", {{"", 853, 3}, {"not", kFixedTextCode, 0}});
    verb->features[0][0] = 4;
    verb->features[0][1] = 1;
    verb->features[0][3] = 2;
    Add(Word({noun}, "ni\xA4o"));
    Add(Word({verb}, "come"));
  }
  void TearDown() override {
    delete engine_->sentence;
    engine_->sentence = nullptr;
  }
  void Add(CWord* word) {
    engine_->sentence->Append(new CWordSlot(*word, 0));
    delete word;
  }

  std::unique_ptr<CEngine, EngineDeleter> engine_;
};

TEST_F(StageTraceTest, SentenceShowsEveryPositionInUtf8) {
  const std::string text = DescribeSentence(engine_.get(), "after lexical");
  EXPECT_EQ(text.rfind("== after lexical (2 positions)\n", 0), 0u) << text;
  EXPECT_NE(text.find("\"ni\xC3\xB1o\""), std::string::npos) << text;
  EXPECT_NE(text.find("n [n 0)] \"child\"/461.1"), std::string::npos) << text;
  // Feature rows with their trailing empty columns cut; fixed text as "*".
  EXPECT_NE(text.find("v [] rows (4,1,0,2) \"\"/853.3 \"not\"/*.0"), std::string::npos) << text;
}

TEST_F(StageTraceTest, ClauseFrameNamesItsSlotsAndOnlyItsPositions) {
  CEngine& e = *engine_;
  e.clauseStart[1] = 1;
  e.clauseEnd[1] = 9;  // past the sentence: cut at its end
  e.predicate[1] = 1;
  e.candidateGroup[1].word = 0;
  e.candidateGroup[1].predicateVariant = -1;
  const std::string text = DescribeClauseFrame(&e, 1, 'X');
  EXPECT_EQ(text.rfind("== clause frame 1 mode X: positions 1..9; predicate 1; candidate 0;", 0), 0u) << text;
  EXPECT_EQ(text.find("child"), std::string::npos) << text;
  EXPECT_NE(text.find("\"come\""), std::string::npos) << text;
  EXPECT_EQ(DescribeClauseFrame(&e, 5, 0), "");
  EXPECT_EQ(DescribeClauseFrame(&e, -1, 0), "");
}

TEST_F(StageTraceTest, OutputWordsListTheFilledRecords) {
  CEngine& e = *engine_;
  std::strcpy(e.outputWords[1].text, "child#");
  e.outputWords[1].codes[0] = 461;
  e.outputWords[1].forms[0] = 2;
  std::strcpy(e.outputWords[2].text, ".#");
  e.outputWords[2].codes[0] = kFixedTextCode;
  e.wordCount = 2;
  EXPECT_EQ(DescribeOutputWords(&e), "== output words (2)\n  1 \"child#\" [] 461.2\n  2 \".#\" [] *.0\n");
}

TEST_F(StageTraceTest, WritesOnlyWhileTheStreamIsSet) {
  CEngine& e = *engine_;
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  TraceSentence(&e, "off");
  e.traceStream = file;
  TraceSentence(&e, "on");
  e.traceStream = nullptr;
  TraceOutputWords(&e);
  std::rewind(file);
  std::string written;
  for (int c; (c = std::fgetc(file)) != EOF;) written += static_cast<char>(c);
  std::fclose(file);
  EXPECT_EQ(written, DescribeSentence(&e, "on"));
}

}  // namespace

}  // namespace es_en
