// SkipToCoreElement over hand-built clause elements (element k = word k).
#include "engine/english_spanish/clause/element_navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> words;
  int16_t from;
  int16_t limit;
  int32_t flags;
  int16_t result;
  int32_t out;
  std::string marks;  // position 1128 of every word, '_' for a blank
};

class ElementNavigationTest : public ::testing::TestWithParam<Case> {};

constexpr int32_t kBack = kSkipBackward;

const Case kCases[] = {
    {"from beyond the limit", {"n0", "d0", "n0"}, 3, 2, kSkipCommaDeterminers, 0, 0, "___"},
    {"backward from below the limit", {"n0", ",", "d0", ","}, 1, 3, kBack | kSkipCommaDeterminer, 0, 0, "____"},
    {"pair whose noun is the limit", {"p0", "n00ec", "v0"}, 1, 2, kSkipPrepositionNoun, 0, 2, "___"},
    {"pair then its extension", {"p0", "n0", "a0", "p0", "n0", "v0"}, 1, 6, kSkipPrepositionNoun, 6, 2, "______"},
    {"coordinated noun after a pair", {"p0", "n0", "c0", "n0", "v0"}, 1, 5, kSkipPrepositionNoun, 5, 2, "_____"},
    {"pronoun is no noun under 0x40", {"p0", "m0", "v0"}, 1, 3, kSkipPrepositionNoun | kPronounIsNoNoun, 1, 0, "___"},
    {"comma, determiners, comma", {",", "d0", "d0", "d0", ",", "n0"}, 1, 6, kSkipCommaDeterminers, 6, 0, "l___r_"},
    {"determiner run to the limit", {",", "d0", "d0"}, 1, 3, kSkipCommaDeterminers, 1, 0, "___"},
    {"backward single determiner pair", {"n0", ",", "d0", ",", "v0"}, 4, 1, kBack | kSkipCommaDeterminer, 1, 0,
     "_l_r_"},
    {"'f' and 'd' always passed over", {"f0", "d0", "n0"}, 1, 3, 0, 3, 0, "___"},
    {"determiner with 't' kept", {"d000t", "n0"}, 1, 2, kKeepDeterminerT, 1, 0, "__"},
    {"marked determiner passed even so", {"d000t 1278=e", "n0"}, 1, 2, kKeepDeterminerT | kSkipMarkedDeterminer, 2,
     0, "__"},
    {"quote, conjunction, comma", {"\"", "c0", ",", "n0"}, 1, 4, kSkipQuote | kSkipConjunction | kSkipComma, 4, 0,
     "____"},
    {"backward noun ending no longer pattern", {"a0", "a0", "n0", "c0", "n0"}, 5, 1, kBack | kSkipPrepositionNoun, 5,
     0, "_____"},
    {"backward pair", {"v0", "p0", "n0"}, 3, 1, kBack | kSkipPrepositionNoun, 1, 2, "___"},
    {"brackets forward", {"(", "a0", "[", "]", ")", "n0"}, 1, 6, kSkipBrackets, 6, 0, "______"},
    {"bracket past the limit", {"(", "a0", ")"}, 1, 2, kSkipBrackets, 0, 0, "___"},
    // Walking backward a bracket starts at its closing element.
    {"brackets backward", {"n0", "(", "a0", ")", "v0"}, 4, 1, kBack | kSkipBrackets, 1, 0, "_____"},
};

TEST_P(ElementNavigationTest, Walks) {
  const Case& c = GetParam();
  EnginePtr engine = MakeTestEngine();
  ASSERT_NE(engine, nullptr);
  SentenceBuilder builder(engine.get());
  for (const std::string& w : c.words) builder.Word(w);
  builder.Build();
  ClauseWorkspace& w = engine->clause;
  w.elementCount = static_cast<int16_t>(c.words.size());
  for (int16_t k = 1; k <= w.elementCount; ++k) w.elementStart[k] = w.elementHead[k] = k;
  int32_t out = 99;
  EXPECT_EQ(SkipToCoreElement(engine.get(), c.from, c.limit, c.flags, &out), c.result);
  EXPECT_EQ(out, c.out);
  std::string marks;
  for (int16_t k = 1; k <= w.elementCount; ++k) {
    const char m = CodeLetter(engine.get(), k, 1128);
    marks += m == ' ' ? '_' : m;
  }
  EXPECT_EQ(marks, c.marks);
}

INSTANTIATE_TEST_SUITE_P(Cases, ElementNavigationTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p != '\0'; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

// While the element list is empty, element k is group k.
TEST(ElementNavigationGroups, ReadsTheGroupStackWithoutElements) {
  EnginePtr engine = MakeTestEngine();
  ASSERT_NE(engine, nullptr);
  SentenceBuilder(engine.get(), {"d0", "a0", "n0"});
  engine->clause.elementCount = 0;
  GroupAnalysis& g = engine->groups;
  g.groupCount = 2;
  g.groupStart[1] = g.groupHead[1] = 1;
  g.groupStart[2] = 2;
  g.groupHead[2] = 3;
  EXPECT_EQ(SkipToCoreElement(engine.get(), 1, 2, 0, nullptr), 2);
}

}  // namespace
}  // namespace en_es
