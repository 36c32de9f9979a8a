// The clause rules the transfer calls: a preposition left without its object
// and the noun enumeration after a dash.
#include "engine/english_spanish/clause/transfer_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// One element per word.
EnginePtr Clause(const std::vector<std::string>& words) {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : words) builder.Word(w);
  builder.Build();
  SetOneWordElements(engine.get(), int16_t(words.size()));
  return engine;
}

TEST(FindPrepositionElementAfter, APrepositionBeforeTheClauseEndOrAPunctuation) {
  struct Case {
    std::vector<std::string> words;  // the walk starts at element 2
    int16_t found;
  };
  const std::vector<Case> cases = {
      {{"v", "p0000", "."}, 2},
      {{"v", "p0000", ","}, 2},
      {{"v", "p0000", "0\xA8"}, 2},    // an adverb of subclass 0xA8 after it
      {{"v", "d0000", "p0000", "."}, 3},  // an adverb before it is passed over
      {{"v", "p0000", "n0000"}, 0},    // it has its object
      {{"v", "p0000", "0a"}, 0},
      {{"v", "p0000 7=b", "."}, 0},
      {{"v", "p0008", "."}, 0},
      {{"v", "p0000 1221=+", "."}, 0},
      {{"v", "n0000", "p0000", "."}, 0},  // only the first core element counts
  };
  for (const Case& c : cases) {
    EnginePtr engine = Clause(c.words);
    const int16_t last = int16_t(c.words.size());
    EXPECT_EQ(FindPrepositionElementAfter(engine.get(), 2, last), c.found) << c.words[1] << " " << c.words[2];
  }
  EnginePtr engine = Clause({"v", "p0000"});
  EXPECT_EQ(FindPrepositionElementAfter(engine.get(), 2, 2), 0);  // nothing after it
}

TEST(TakeDashApposition, NounsAfterADashThatFollowsANoun) {
  struct Case {
    std::vector<std::string> words;  // the dash is element 2, k is 3
    int16_t result;
  };
  const std::vector<Case> cases = {
      {{"n0000", "-0", "n0000", ",", "n0000", "."}, 1},
      {{"n0000", "-0", "n0000", "c0000", "m0000"}, 1},  // the walk reaches the last element
      {{"n0000", "-0", "n0000", "-0"}, 1},
      {{"n0000", "-0", "n0000", "v0000", "."}, 0},  // a verb ends it
      {{"a0000", "-0", "n0000", "."}, 0},           // no noun before the dash
  };
  for (const Case& c : cases) {
    EnginePtr engine = Clause(c.words);
    int16_t out = -1;
    const int16_t last = int16_t(c.words.size());
    EXPECT_EQ(TakeDashApposition(engine.get(), 3, last, &out, 7), c.result) << c.words[0] << " " << c.words[3];
    EXPECT_EQ(out, c.result == 1 ? 7 : -1);
    EXPECT_EQ(CodeLetter(engine.get(), 3, 1166), c.result == 1 ? 'p' : ' ');
  }
}

}  // namespace
}  // namespace en_es
