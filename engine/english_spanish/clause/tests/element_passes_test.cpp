// The element passes after clause preparation's loop, on element fixtures:
// predicative complements, "far from being", "about" before a number,
// adjectives used as nouns, animacy and the single-element marks.
#include "engine/english_spanish/clause/element_passes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"
#include "engine/english_spanish/core/tests/core_stand_ins.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {

// Recorded services of later owners.
struct Recorded {
  std::vector<std::pair<int, int>> transfers;  // (element, element count at the call)
  std::vector<std::pair<int, int>> animacy;    // (a, b)
  std::vector<int> boundaries;                 // entries 0 and 1 of the last degree-adverb list
};
Recorded g_recorded;

int16_t TransferNounGroup(CEngine* e, int16_t* k, int16_t) {
  g_recorded.transfers.emplace_back(*k, e->clause.elementCount);
  return 1;
}
void PropagateAnimacy(CEngine*, int16_t a, int16_t b) { g_recorded.animacy.emplace_back(a, b); }
void BuildDegreeAdverbGroup(CEngine*, int16_t, int16_t, int16_t, const int16_t* list, int32_t) {
  g_recorded.boundaries = {list[0], list[1]};
}
// The plural agreement gives "-s" forms.
void AgreeWordVariants(CEngine* e, int16_t i, AgreementFeatures value) {
  if (value.number == 'm') std::snprintf(e->words[i].translation, kWordTranslationSize, "viejos#");
}

namespace {

class ElementPassesTest : public ::testing::Test {
 protected:
  void SetUp() override { g_recorded = Recorded{}; }
  void Words(const std::vector<std::string>& words) {
    SentenceBuilder builder(engine.get());
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
  }
  std::vector<int> Heads() const {
    std::vector<int> out;
    for (int k = 1; k <= engine->clause.elementCount; ++k) out.push_back(engine->clause.elementHead[k]);
    return out;
  }
  std::vector<int> Predicates() const {
    return std::vector<int>(engine->clause.predicates, engine->clause.predicates + engine->clause.predicateCount);
  }
  char At(int w, int p) const { return CodeLetter(engine.get(), int16_t(w), p); }
  EnginePtr engine = MakeTestEngine();
};

// "English is big."
const std::vector<std::string> kIsBig = {"n00ec", "v1 14=r", "a0 6=b 1311=x", "."};

TEST_F(ElementPassesTest, LinkingVerbTakesItsAdjectiveIntoOneElement) {
  Words(kIsBig);
  SetOneWordElements(engine.get(), 3);
  SetPredicates(engine.get(), {2});
  RunClauseElementPasses(engine.get());
  EXPECT_EQ(Heads(), (std::vector<int>{1, 3}));
  EXPECT_EQ(engine->clause.elementStart[2], 2);
  // The verb's code with the adjective's letters from 12 (offset 7 of a 'v').
  EXPECT_EQ(At(3, 1), 'v');
  EXPECT_EQ(CodeSpan(engine.get(), 3, 12, 19), "dh00000x");
  EXPECT_EQ(At(2, 1329), 'b');
  EXPECT_EQ(At(3, 1329), 'e');
  EXPECT_EQ(At(3, 1303), '1');
  EXPECT_EQ(At(2, 2), '1');     // the linking verb
  EXPECT_EQ(Predicates(), (std::vector<int>{2}));
  EXPECT_EQ(g_recorded.boundaries, (std::vector<int>{3, 0}));
}

TEST_F(ElementPassesTest, SecondAdjectiveJoinsTheChain) {
  // "English is big and red."
  Words({"n00ec", "v1 14=r", "a0", "c0", "a0", "."});
  SetOneWordElements(engine.get(), 5);
  SetPredicates(engine.get(), {2});
  MarkPredicativeComplements(engine.get(), 1, 5);
  EXPECT_EQ(Heads(), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(At(2, 1329), 'b');
  EXPECT_EQ(At(3, 1329), 'c');
  EXPECT_EQ(At(5, 1329), 'e');
  EXPECT_EQ(At(3, 1304), '1');
  EXPECT_EQ(At(5, 1304), '2');
  EXPECT_EQ(At(3, 1323), 'b');
  EXPECT_EQ(At(5, 1323), 'e');
  EXPECT_EQ(Predicates(), (std::vector<int>{2, 4}));
}

TEST_F(ElementPassesTest, ComplementsNotTaken) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"a '5' adjective before \"to\"", {"n00ec", "v1 14=r", "a0 7=5", "p0 5==", "i0"}},
      {"a '5' adjective before '='", {"n00ec", "v1 14=r", "a0 7=5", "=", "i0"}},
      {"no boundary after the adjective", {"n00ec", "v1 14=r", "a0", "v0", "."}},
      {"no linking verb", {"n00ec", "v1", "a0", "."}},
  };
  for (const Case& c : cases) {
    Words(c.words);
    SetOneWordElements(engine.get(), int16_t(c.words.size() - 1));
    MarkPredicativeComplements(engine.get(), 1, engine->clause.elementCount);
    EXPECT_EQ(engine->clause.elementCount, int16_t(c.words.size() - 1)) << c.name;
    EXPECT_EQ(At(2, 1329), ' ') << c.name;
  }
}

TEST_F(ElementPassesTest, AuxiliaryInTheStretchIsPlacedInTheChain) {
  // "He is not happy.": the auxiliary-like adverb of the stretch is placed
  // in the verb's chain ('a' + its distance from the chain start at 27, the
  // head's distance on the chain start); without one, 27 stays.
  struct Case {
    const char* name;
    std::vector<std::string> words;
    char headAt27;
    char verbAt27;
  };
  const Case cases[] = {
      {"auxiliary adverb", {"m00e3r", "v1 14=r 27=0", "d0f", "a0", "."}, 'b', 'c'},
      {"plain adverb", {"m00e3r", "v1 14=r 27=0", "d00", "a0", "."}, '0', '0'},
  };
  for (const Case& c : cases) {
    Words(c.words);
    SetOneWordElements(engine.get(), 4);
    engine->groups.firstAuxiliaryWord = 0;
    MarkPredicativeComplements(engine.get(), 1, 4);
    EXPECT_EQ(Heads(), (std::vector<int>{1, 4})) << c.name;
    EXPECT_EQ(At(4, 27), c.headAt27) << c.name;
    EXPECT_EQ(At(2, 27), c.verbAt27) << c.name;
    EXPECT_EQ(engine->groups.firstAuxiliaryWord, 0) << c.name;
  }
}

TEST_F(ElementPassesTest, DeterminerIsEmptiedAndNumberNounTransferredFirst) {
  // "He is the best."
  Words({"m0", "v1 14=r", "t0 | el", "a0 9=s", "."});
  SetOneWordElements(engine.get(), 4);
  MarkPredicativeComplements(engine.get(), 1, 4);
  EXPECT_EQ(Heads(), (std::vector<int>{1, 4}));
  EXPECT_EQ(CodeSpan(engine.get(), 3, 1, 9), "d0000000 ");
  EXPECT_EQ(TranslationOf(engine.get(), 3), "#");
  // "It is ten years old.": the number noun's group goes first.
  Words({"m0", "v1 14=r", "n0% 1241=u", "a0", "."});
  SetOneWordElements(engine.get(), 4);
  MarkPredicativeComplements(engine.get(), 1, 4);
  EXPECT_EQ(g_recorded.transfers, (std::vector<std::pair<int, int>>{{3, 4}}));
  EXPECT_EQ(Heads(), (std::vector<int>{1, 4}));
}

TEST_F(ElementPassesTest, ComplementClassTable) {
  struct Row {
    char letter;
    const char* at5_6_10;  // B at 5+o, 6+o and 10+o
  };
  // Without a value of the table, 5+o and 6+o keep the adjective's 1269 and
  // 1268 ('Y', 'Z') and 10+o stays '0'.
  const Row rows[] = {
      {'b', "dh0"}, {'e', "dx0"}, {'g', "YZg"}, {'h', "d0t"}, {'i', "dy0"}, {'j', "d0g"},
      {'n', "YZt"}, {'p', "dp0"}, {'s', "d00"}, {'\xA6', "d0b"}, {'\xAF', "YZb"}, {'k', "YZ0"},
  };
  for (const char* verb : {"v1 14=r", "g1 14=r"}) {
    const int o = verb[0] == 'v' ? 7 : 0;
    for (const Row& row : rows) {
      Words({"n00ec", verb, "a0 1269=Y 1268=Z", "."});
      SetCodeLetter(engine.get(), 3, 6, row.letter);
      SetOneWordElements(engine.get(), 3);
      BuildPredicativeComplement(engine.get(), 2, 2, 3, 0);
      const std::string got = {At(3, 5 + o), At(3, 6 + o), At(3, 10 + o)};
      EXPECT_EQ(got, row.at5_6_10) << verb << " " << row.letter;
    }
  }
}

TEST_F(ElementPassesTest, MendedLimits) {
  // A full predicate list takes no further entry.
  Words({"n00ec", "v1 14=r", "a0", "c0", "a0", "."});
  SetOneWordElements(engine.get(), 5);
  engine->clause.predicateCount = kPredicateMax;
  for (int i = 0; i < kPredicateMax; ++i) engine->clause.predicates[i] = int16_t(i + 1);
  MarkPredicativeComplements(engine.get(), 1, 5);
  EXPECT_EQ(engine->clause.predicateCount, kPredicateMax);
  // The count of a verb's complements stops at '9'.
  for (const auto& [before, after] : std::vector<std::pair<char, char>>{{' ', '1'}, {'3', '4'}, {'9', '9'}}) {
    Words(kIsBig);
    SetCodeLetter(engine.get(), 2, 1303, before);
    SetOneWordElements(engine.get(), 3);
    MarkPredicativeComplements(engine.get(), 1, 3);
    EXPECT_EQ(At(3, 1303), after) << before;
  }
}

TEST_F(ElementPassesTest, FarFromBeingAndAbout) {
  Words({"m0", "v1", "d0 1327=C | lejos", "p0 5=m | de", "a0", "."});
  SetOneWordElements(engine.get(), 5);
  RunClauseElementPasses(engine.get());
  EXPECT_EQ(Heads(), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(TranslationOf(engine.get(), 4), "lejos de ser#");
  EXPECT_EQ(TranslationOf(engine.get(), 3), "#");
  EXPECT_EQ(CodeSpan(engine.get(), 4, 1, 9), "d0000g00 ");

  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::vector<int> heads;
    bool translated;
  };
  const Case cases[] = {
      {"a number noun", {"v0", "p0 5=9 | sobre", "n0 6=( 1327=e", "."}, {1, 3}, true},
      {"a number before a unit", {"v0", "p0 5=9 | sobre", "h0 1327=e", "p0 5=e", "."}, {1, 3, 4}, true},
      {"no number", {"v0", "p0 5=9 | sobre", "n0", "."}, {1, 2, 3}, false},
  };
  for (const Case& c : cases) {
    Words(c.words);
    SetOneWordElements(engine.get(), int16_t(c.words.size() - 1));
    RunClauseElementPasses(engine.get());
    EXPECT_EQ(Heads(), c.heads) << c.name;
    EXPECT_EQ(TranslationOf(engine.get(), 2) == "aproximadamente#", c.translated) << c.name;
  }
  EXPECT_EQ(CodeSpan(engine.get(), 2, 1, 1), "p");
  Words({"v0", "p0 5=9 | sobre", "h0 1327=e", "p0 5=e", "."});
  SetOneWordElements(engine.get(), 4);
  RunClauseElementPasses(engine.get());
  EXPECT_EQ(CodeSpan(engine.get(), 3, 1, 9), "n00ec000o");
  EXPECT_EQ(engine->clause.elementStart[2], 2);
}

TEST_F(ElementPassesTest, AdjectiveAfterDeterminerBecomesNoun) {
  // "The old are wise."
  Words({"t0 | el", "a0 | viejo", "v1 14=r", "a0", "."});
  SetOneWordElements(engine.get(), 4);
  RunClauseElementPasses(engine.get());
  ASSERT_EQ(engine->clause.elementCount, 2);
  EXPECT_EQ(engine->clause.elementHead[1], 2);
  EXPECT_EQ(engine->clause.elementStart[1], 1);
  EXPECT_EQ(At(2, 1), 'n');
  // The run ends at the last element; a stale slot after it is not read.
  Words({"t0", "a0", "a0", "."});
  SetOneWordElements(engine.get(), 2);
  engine->clause.elementHead[3] = 3;
  RunClauseElementPasses(engine.get());
  EXPECT_EQ(Heads(), (std::vector<int>{2}));
  EXPECT_EQ(At(3, 1), 'a');
}

TEST_F(ElementPassesTest, PluralAgreementVariantsAreMarked) {
  Words({"t0", "a0 | viejo", "."});
  SetOneWordElements(engine.get(), 2);
  // The noun made of the adjective has 'r' at 4 (number from the determiner).
  RunClauseElementPasses(engine.get());
  ASSERT_EQ(engine->clause.elementCount, 1);
  const int16_t h = engine->clause.elementHead[1];
  EXPECT_EQ(At(h, 4), 'r');
  EXPECT_EQ(TranslationOf(engine.get(), h), "viejo#\xB1\tviejos#");
}

TEST_F(ElementPassesTest, AnimacyLinkingVerbsAndCapitals) {
  // "the director of the school": the noun takes the school's animacy.
  Words({"n0 7=C", "p0 5=h", "n0", "a0 1124=L 7=n", "n0 1123=L", "."});
  SetElements(engine.get(), {{1, 1}, {2, 2}, {3, 3}, {4, 5}});
  RunClauseElementPasses(engine.get());
  EXPECT_EQ(g_recorded.animacy, (std::vector<std::pair<int, int>>{{3, 1}}));
  EXPECT_EQ(At(1, 1171), 'a');
  EXPECT_EQ(At(4, 30), 'L');
  Words({"m0", "v1 14=r", "n0", "."});
  SetOneWordElements(engine.get(), 3);
  RunClauseElementPasses(engine.get());
  EXPECT_EQ(At(2, 1209), 'r');
}

}  // namespace
}  // namespace en_es
