// The coordination tests between two predicates, the mark of a clause
// opened without a connector, the connector-and-infinitive split and the
// merge of a predicate into an infinitive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// One element per word, level 1 over all of them, the predicates given.
EnginePtr Clause(const std::vector<std::string>& words, std::initializer_list<int16_t> predicates) {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : words) builder.Word(w);
  builder.Build();
  SetOneWordElements(engine.get(), int16_t(words.size()));
  SetLevel(engine.get(), 1, {1, int16_t(words.size()), 0, ' '});
  SetPredicates(engine.get(), predicates);
  return engine;
}

char At(const EnginePtr& e, int w, int p) { return e->words[w].code[p - 1]; }

TEST(CoordinationTests, ReadTheStretchBetweenTwoPredicates) {
  struct Case {
    const char* what;
    std::vector<std::string> words;
    std::initializer_list<int16_t> predicates;
    bool plain;      // IsPlainCoordinationStretch(1)
    bool conjoined;  // IsConjoinedWithNextPredicate(1)
  };
  const Case cases[] = {
      {"came, went and left", {"v", ",", "v", "c", "v"}, {1, 3, 5}, true, true},
      {"came, went", {"v", ",", "v"}, {1, 3}, true, false},
      {"came and she left", {"v", "c", "m", "v"}, {1, 4}, true, false},
      {"a 'V' mark before the next verb", {"v", "n", "d 1327=V", "v"}, {1, 4}, true, true},
      {"a connector between", {"v", "j", "m", "v"}, {1, 4}, false, false},
      {"a plural noun before the first of two commas", {"v", "n00000p", ",", "n", ",", "v"}, {1, 6}, false, false},
      {"another noun before the first of two commas", {"v", "n00000s", ",", "n", ",", "v"}, {1, 6}, true, false},
  };
  for (const Case& t : cases) {
    EnginePtr e = Clause(t.words, t.predicates);
    EXPECT_EQ(IsPlainCoordinationStretch(e.get(), 1), t.plain) << t.what;
    EXPECT_EQ(IsConjoinedWithNextPredicate(e.get(), 1), t.conjoined) << t.what;
  }
  // The last predicate has no next one.
  EnginePtr e = Clause({"v", ",", "v", "c", "v"}, {1, 3, 5});
  EXPECT_FALSE(IsPlainCoordinationStretch(e.get(), 3));
  EXPECT_FALSE(IsConjoinedWithNextPredicate(e.get(), 3));
}

TEST(MarkIntroducedClause, MarksTheClauseStartOrOnlyTheNextLevelKind) {
  // "said (that) the man came": the verb with 'c' at 17 and a noun list
  // after it: the start gets 0xAF at 3.
  {
    EnginePtr e = Clause({"v 17=c", "n", "n", "v"}, {1, 4});
    MarkIntroducedClause(e.get(), 3, 1, nullptr);
    EXPECT_EQ(At(e, 3, 3), '\xAF');
  }
  // No 'c' at 17, after a plain noun: only the next level's kind changes.
  {
    EnginePtr e = Clause({"v", "n", "m", "v"}, {1, 4});
    MarkIntroducedClause(e.get(), 3, 1, nullptr);
    EXPECT_EQ(At(e, 3, 3), '0');
    EXPECT_EQ(e->clause.levelKind[2], 'w');
  }
  // A connector is marked as well, whatever stands before it.
  {
    EnginePtr e = Clause({"v 17=c", "a", "j", "v"}, {1, 4});
    MarkIntroducedClause(e.get(), 3, 1, nullptr);
    EXPECT_EQ(At(e, 3, 3), '\xAF');
    EXPECT_NE(e->clause.levelKind[2], 'w');
  }
}

TEST(SplitConnectorInfinitive, InsertsThePredicateButKeepsTheLevelMarks) {
  // "that him to go": connector, pronoun, infinitive.
  const std::vector<std::string> words = {"v", "j 1327=b", "m", "i0i"};
  {
    EnginePtr e = Clause(words, {1});
    e->clause.levelPredicate[1] = 1;
    e->clause.levelPredicateShift = 0;
    EXPECT_EQ(SplitConnectorInfinitive(e.get(), 2, 1, 0, 4), 1);
    EXPECT_EQ(e->clause.predicateCount, 2);
    EXPECT_EQ(e->clause.predicates[1], 4);
    EXPECT_EQ(e->clause.levelPredicate[1], 1);
    EXPECT_EQ(e->clause.levelPredicateShift, 0);
    EXPECT_EQ(At(e, 4, 1), 'v');
  }
  // Refusals: no 'b' at 1327, no infinitive, a full predicate list.
  {
    EnginePtr e = Clause({"v", "j", "m", "i0i"}, {1});
    EXPECT_EQ(SplitConnectorInfinitive(e.get(), 2, 1, 0, 4), 0);
    EXPECT_EQ(e->clause.predicateCount, 1);
  }
  {
    EnginePtr e = Clause({"v", "j 1327=b", "m", "v"}, {1});
    EXPECT_EQ(SplitConnectorInfinitive(e.get(), 2, 1, 0, 4), 0);
  }
  {
    EnginePtr e = Clause(words, {1});
    std::vector<int16_t> full(kPredicateMax, 1);
    e->clause.predicateCount = int16_t(full.size());
    for (int j = 0; j < kPredicateMax; ++j) e->clause.predicates[j] = 1;
    EXPECT_EQ(SplitConnectorInfinitive(e.get(), 2, 1, 0, 4), 0);
    EXPECT_EQ(At(e, 4, 1), 'i');
  }
}

TEST(MergePredicateAsInfinitive, TakesTheChainOutOfThePredicateList) {
  // "want (to) eat and drink, then ...": predicates want, eat, drink, run;
  // eat and drink a chain (b .. e) with ordinals 1 and 2.
  EnginePtr e = Clause({"v", "v 1323=b 1304=1", "c", "v 1323=e 1304=2", "v 1323=b 1304=x"}, {1, 2, 4, 5});
  e->clause.levelPredicate[1] = 1;
  int16_t out = 0;
  MergePredicateAsInfinitive(e.get(), 2, 2, &out, &e->clause.predicateCount);
  EXPECT_EQ(out, 5);  // the element after the chain
  ASSERT_EQ(e->clause.predicateCount, 2);
  EXPECT_EQ(e->clause.predicates[0], 1);
  EXPECT_EQ(e->clause.predicates[1], 5);
  EXPECT_EQ(e->clause.levelAnalysis[1][24], 'i');
  for (int w : {2, 4}) {
    EXPECT_EQ(At(e, w, 1), 'i') << w;
    EXPECT_EQ(At(e, w, 3), 'i') << w;
    EXPECT_EQ(At(e, w, 1323), ' ') << w;
  }
  EXPECT_EQ(At(e, 2, 1304), 'a');
  EXPECT_EQ(At(e, 4, 1304), 'b');
  // The walk ends at the chain's end mark.
  EXPECT_EQ(At(e, 5, 1), 'v');
  EXPECT_EQ(At(e, 5, 1323), 'b');

  // Without a predicate number only words change; an ordinal that is no
  // digit stays.
  EnginePtr f = Clause({"v", "v 1323=b 1304=x", "v 1323=e"}, {1, 2, 3});
  MergePredicateAsInfinitive(f.get(), 2, 0, &out, &f->clause.predicateCount);
  EXPECT_EQ(f->clause.predicateCount, 3);
  EXPECT_EQ(At(f, 2, 1), 'i');
  EXPECT_EQ(At(f, 2, 1304), 'x');
  EXPECT_EQ(At(f, 3, 1), 'i');

  // A chain without its end mark stops at the clause's last element.
  EnginePtr g = Clause({"v", "v 1323=b 1304=1", "c", "v 1323=c 1304=2"}, {1, 2, 4});
  MergePredicateAsInfinitive(g.get(), 2, 0, &out, &g->clause.predicateCount);
  EXPECT_EQ(At(g, 4, 1), 'i');
  EXPECT_EQ(At(g, 4, 1304), 'b');
  EXPECT_EQ(At(g, 3, 1), 'c');
}

}  // namespace
}  // namespace en_es
