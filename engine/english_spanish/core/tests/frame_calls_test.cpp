// The framework's sink calls and prescan over this engine's context.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/sink_calls.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/tests/module_host.h"

namespace {

// The expected list fixes the order of the three calls as well as their names. The text goes in
// with its length, 4 for "hola".
TEST(FrameCalls, reach_the_sink_of_this_engine) {
  es_test::CReleaseLog log;
  es_test::CDatabaseDouble database(&log);
  en_es::CEngine* engine = en_es::CreateEngine(&database);
  ASSERT_NE(engine, nullptr);
  es_test::CTestSink sink;
  engine->sink = &sink;
  GetSinkOptionFlags(engine);
  EmitWordOffsets(engine, 0);
  EmitTranslation(engine, "hola", 4);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"GetOptionFlags", "PutWordOffsets", "PutTranslation"}));
  EXPECT_EQ(sink.translation, "hola");
  char entry[zelvo::kReservedEntrySize];
  EXPECT_EQ(FetchReservedEntry(engine, "word", entry), 0);
  // The dictionary is released while the engine still exists, and both go before the local
  // database, log and sink end with the test.
  en_es::ReleaseDictionary(engine);
  en_es::DestroyEngine(engine);
}

TEST(FrameCalls, prescan_tells_a_sentence_end) {
  struct Case {
    const char* text;
    int32_t ends;
  };
  const Case cases[] = {{"It rains.", 1}, {"Why?  ", 1}, {"no end", 0}, {"Wait...", 0}, {"Really?!", 0}, {"", 0}};
  // One frame serves all cases, so the 0 expected for "no end", right after the 1 of "Why?  ",
  // also shows that each call writes its result anew.
  zelvo::CEngineFrame frame;
  for (const Case& c : cases) {
    zelvo::PrescanText(&frame, c.text, static_cast<int32_t>(std::string(c.text).size()));
    EXPECT_EQ(frame.prescanResult, c.ends) << c.text;
  }
}

}  // namespace
