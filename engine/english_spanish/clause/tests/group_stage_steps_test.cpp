// The clause stage's steps that the group stage runs on a rejected pending
// word and on an embedded subject.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/groups/clause_services.h"

namespace en_es {
namespace {

TEST(RejectPendingSegment, GivesTheWordANonVerbReadingByItsNeighbours) {
  struct Case {
    const char* name;
    std::vector<std::string> words;  // the pending word is word 2
    char category;                   // its category afterwards
  } cases[] = {
      {"subclass 'a' after an article", {"t00e", "ya", "n00e"}, 'a'},
      {"subclass 'n' before a noun", {"m00e3r", "yn", "n00e"}, 'a'},
      {"after a verb with 'r' at 14", {"v0 14=r", "ya", ".0"}, 'a'},
      {"subclass 'a' elsewhere", {"m00e3r", "ya", ".0"}, 'd'},
  };
  for (const Case& c : cases) {
    EnginePtr engine = MakeTestEngine();
    SentenceBuilder builder(engine.get());
    for (const std::string& w : c.words) builder.Word(w);
    builder.Build();
    engine->groups.groupHead[3] = 2;
    engine->groups.pendingGroup[1] = 3;
    RejectPendingSegment(engine.get(), 1);
    EXPECT_EQ(engine->words[2].code[0], c.category) << c.name;
  }
}

TEST(RejectPendingSegment, IgnoresAnEntryWithoutGroup) {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  builder.Word("ya");
  builder.Build();
  RejectPendingSegment(engine.get(), 1);
  RejectPendingSegment(engine.get(), 31);
  EXPECT_EQ(engine->words[1].code[0], 'y');
}

}  // namespace
}  // namespace en_es
