// The main-clause predicate loop of level 1 and the boundary search between
// two predicates, on one-word-per-element clause fixtures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

// The transitivity marks the rules ask for: (word, letter).
std::vector<std::pair<int, char>> g_transitivity;
int16_t SetVerbTransitivity(CEngine*, int16_t i, char letter, int16_t) {
  g_transitivity.push_back({i, letter});
  return 1;
}
// The words whose variants were cut to the fixed texts (paradigm 32000).
std::vector<int> g_fixedOnly;
int16_t FilterVariantsByParadigmRange(CEngine*, int16_t i, int16_t lo, int16_t hi, unsigned char mode) {
  if (lo == 31999 && hi == 32001 && mode == '1') g_fixedOnly.push_back(i);
  return 1;
}
bool g_splitAnswer = false;
int16_t SplitConnectorInfinitive(CEngine*, int16_t, int16_t, int16_t, int16_t) { return g_splitAnswer ? 1 : 0; }

namespace {

using Pieces = std::vector<std::pair<int, int>>;

class MainClauseLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_transitivity.clear();
    g_splitAnswer = false;
  }
  void TearDown() override { FreeSpanList(&engine->spanList); }

  void Clause(const std::vector<std::string>& words, std::initializer_list<int16_t> predicates) {
    SentenceBuilder builder(engine.get());
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
    SetOneWordElements(engine.get(), int16_t(words.size()));
    SetPredicates(engine.get(), predicates);
    ClauseWorkspace& c = engine->clause;
    c.currentLevel = 1;
    for (int L = 1; L < kLevelSlots; ++L) {
      c.levelKind[L] = ' ';
      std::strcpy(c.levelCode[L], " ");
      c.levelIntroducer[L] = c.levelFirst[L] = c.levelLast[L] = 0;
    }
    c.levelFirst[1] = 1;
    c.levelPredicate[1] = 1;
    c.levelPredicateShift = 0;
    c.pendingValue = 0;
    frame = ClauseFrame();
    frame.pred = 1;
    PrepareCurrentLevel(engine.get(), &frame);
    LoadNext();
  }
  void LoadNext() {
    const ClauseWorkspace& c = engine->clause;
    std::memset(frame.predCode, 0, sizeof frame.predCode);
    const int16_t w = c.elementHead[c.predicates[frame.pred]];
    std::memcpy(frame.predCode, engine->words[w].code, kLevelCodeSize - 1);
  }
  // The loop, and the boundary search when it hands over.
  ClauseStage Run() {
    ClauseStage s = RunMainClauseLoop(engine.get(), &frame);
    if (s == ClauseStage::kBoundarySearch) s = RunBoundarySearch(engine.get(), &frame);
    return s;
  }
  Pieces Recorded() const {
    Pieces out;
    for (const SpanNode* n = engine->spanList.head; n != nullptr; n = n->next)
      out.push_back({n->variant.first, n->variant.last});
    return out;
  }
  const char* Code(int i) const { return engine->words[i].code; }
  std::string Translation(int i) const { return engine->words[i].translation; }
  EnginePtr engine = MakeTestEngine();
  ClauseFrame frame;
};

// ---- Connector rules after the predicate ---------------------------------------------

TEST_F(MainClauseLoopTest, ThatAfterASayingVerbBecomesQue) {
  // "He said that she left": 'g' at 17 of "said".
  for (const char kind : {'g', 'i'}) {
    const std::string said = std::string("v 17=") + kind;
    Clause({"m 6=r", said, "j 2=j | that", "m 6=r", "v"}, {2, 5});
    EXPECT_EQ(Run(), ClauseStage::kTurnEnd);
    EXPECT_EQ(Recorded(), (Pieces{{1, 2}}));
    EXPECT_EQ(Code(3)[0], '\xA1');
    EXPECT_EQ(Translation(3).rfind("que", 0), 0u) << Translation(3);
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, ConnectorKindDKeepsTheTextAndMakesTheVerbIntransitive) {
  Clause({"m 6=r", "v 17=d", "j 2=j | that", "m 6=r", "v"}, {2, 5});
  EXPECT_EQ(Run(), ClauseStage::kTurnEnd);
  EXPECT_EQ(Recorded(), (Pieces{{1, 2}}));
  EXPECT_EQ(Translation(3).rfind("that", 0), 0u);
  ASSERT_EQ(g_transitivity.size(), 1u);
  EXPECT_EQ(g_transitivity[0], (std::pair<int, char>{2, '1'}));
}

TEST_F(MainClauseLoopTest, ReCutClauseWritesNoConnectorMarkButStillCloses) {
  g_splitAnswer = true;
  Clause({"m 6=r", "v 17=g", "j 2=j | that", "m 6=r", "v"}, {2, 5});
  EXPECT_EQ(Run(), ClauseStage::kTurnEnd);
  EXPECT_EQ(Recorded(), (Pieces{{1, 2}}));
  EXPECT_EQ(Code(3)[0], 'j');
}

TEST_F(MainClauseLoopTest, AnimateNounAfterARelativePredicateOnlyWithAnEarlierIntroducer) {
  // introducer before Pe(pred): the noun after the predicate is marked and
  // the stretch closes before it; at Pe(pred) nothing happens.
  for (const int16_t introducer : {1, 2}) {
    Clause({"n", "v 14=-", "n 7=p 1255=+", "c", "v"}, {2, 5});
    engine->clause.levelIntroducer[1] = introducer;
    Run();
    if (introducer == 1) {
      EXPECT_EQ(Code(3)[2], '\xAF');
      EXPECT_EQ(Recorded(), (Pieces{{1, 2}}));
    } else {
      EXPECT_NE(Code(3)[2], '\xAF');
    }
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, StretchClosedBeforeItsFirstElementRecordsNothing) {
  Clause({"m 6=r", "v 17=g", "j 2=j | that", "m 6=r", "v"}, {2, 5});
  engine->clause.levelFirst[1] = 3;
  EXPECT_EQ(Run(), ClauseStage::kTurnEnd);
  EXPECT_TRUE(Recorded().empty());
}

// ---- Element before the next predicate --------------------------------------------------

TEST_F(MainClauseLoopTest, AdverbBeforeAVerbOfKindRBecomesAConnector) {
  // "He knows where she lives": a 't' adverb after a verbal element (its
  // complement kind at logical 10) before a verb with 'r' at 14.
  Clause({"m 6=r", "v 10=t", "d 5=t", "v 14=r"}, {2, 4});
  Run();
  EXPECT_EQ(Code(3)[2], '\xAF');
  EXPECT_EQ(Recorded(), (Pieces{{1, 2}}));

  Clause({"m 6=r", "v 10=g 17=g", "d 5=t", "v 14=r"}, {2, 4});
  Run();
  EXPECT_EQ(Code(3)[2], '\xA1');
  EXPECT_EQ(engine->clause.levelKind[1], '\xA3');  // the new stretch took the next level's kind
}

TEST_F(MainClauseLoopTest, QuoteAfterTheVerbTakesTheConnectorMark) {
  // He said "where she lives": the quote after the verbal element gets the
  // mark in place of the adverb.
  Clause({"m 6=r", "v 6=0 17=t", "\"", "d 5=t", "v 14=r"}, {2, 5});
  Run();
  EXPECT_EQ(Code(3)[2], '\xAF');
  EXPECT_NE(Code(4)[2], '\xAF');
}

TEST_F(MainClauseLoopTest, CommaPairsBeforeTheNextPredicateAreSteppedOver) {
  // Two commas, or a comma, an adverb and a comma, before the next predicate
  // put the conjunction before them under the pending-predicate rule, which
  // absorbs the next predicate; a single comma after a noun does not.
  struct Case {
    std::vector<std::string> words;
    int16_t pendingAfter;
    int16_t shiftAfter;
  };
  const Case cases[] = {
      {{"m 6=r", "v", "c", ",", ",", "v"}, 0, 1},
      {{"m 6=r", "v", "c", ",", "d", ",", "v"}, 0, 1},
      {{"m 6=r", "v", "c", "n", ",", "v"}, 9, 0},
  };
  for (const Case& k : cases) {
    Clause(k.words, {2, int16_t(k.words.size())});
    engine->clause.pendingValue = 9;
    Run();
    EXPECT_EQ(engine->clause.pendingValue, k.pendingAfter) << k.words.size();
    EXPECT_EQ(engine->clause.levelPredicateShift, k.shiftAfter) << k.words.size();
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, PlaceAdverbClosesOnlyBeforeAMarkedNextPredicate) {
  Clause({"m 6=r", "v", "n", "d 5=p", "v 11=p"}, {2, 5});
  EXPECT_EQ(Run(), ClauseStage::kTurnEnd);
  EXPECT_EQ(Recorded(), (Pieces{{1, 3}}));
}

// ---- Coordinated and complement predicates ---------------------------------------------

TEST_F(MainClauseLoopTest, BracketBeforeAVerbOfKindSClosesBeforeTheBracket) {
  Clause({"m 6=r", "v", "n", "(", "v 24=s", ")"}, {2, 5});
  EXPECT_EQ(Run(), ClauseStage::kTurnEnd);
  EXPECT_EQ(Recorded(), (Pieces{{1, 3}}));
}

TEST_F(MainClauseLoopTest, ConjunctionOfSubclassCNotesThePredicateEvenWhenTheStretchCloses) {
  // A verb-complement level at its second predicate: the next one ('5' at
  // 11) closes the stretch before the conjunction.
  Clause({"m 6=r", "v", "n", "v", "cc", "v 11=5"}, {2, 4, 6});
  engine->clause.levelKind[1] = 'v';
  frame.pred = 2;
  LoadNext();
  EXPECT_EQ(Run(), ClauseStage::kTurnEnd);
  EXPECT_EQ(Recorded(), (Pieces{{1, 4}}));
  EXPECT_EQ(engine->clause.pendingValue, 6);
}

TEST_F(MainClauseLoopTest, BracketedComplementLevelClosesAtItsClosingBracket) {
  // A verb-complement level opened by '(' ends at the first ')' before the
  // next predicate, the bracket included.
  Clause({"(", "m 6=r", "v", "n", ")", "n", "v"}, {3, 7});
  engine->clause.levelFirst[1] = 2;
  engine->clause.levelKind[1] = 'v';
  EXPECT_EQ(Run(), ClauseStage::kTurnEnd);
  EXPECT_EQ(Recorded(), (Pieces{{2, 5}}));
}

TEST_F(MainClauseLoopTest, CommaBeforeARelativePredicateWithAnAnimateNounClosesAtTheComma) {
  // ", says the man happily, ...": the stretch closes before the comma; with
  // a predicate after the nested stretch the next one is marked 'i' at 1229.
  for (const bool third : {true, false}) {
    if (third)
      Clause({"m 6=r", "v", "n", ",", "v 14=-", "n 1255=+", "a", "v"}, {2, 5, 8});
    else
      Clause({"m 6=r", "v", "n", ",", "v 14=-", "n 1255=+", "a"}, {2, 5});
    EXPECT_EQ(Run(), ClauseStage::kTurnEnd) << third;
    EXPECT_EQ(Recorded(), (Pieces{{1, 3}})) << third;
    EXPECT_EQ(Code(5)[1229 - 1] == 'i', third) << third;
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, VerbComplementLevelAbsorbsItsFirstPredicate) {
  // A comma before the next predicate: a verb-complement level at its first
  // predicate absorbs it and closes nothing; a plain level closes before
  // the comma.
  for (const auto& [kind, recorded] : std::vector<std::pair<char, Pieces>>{{'v', {}}, {' ', {{1, 3}}}}) {
    Clause({"m 6=r", "v", "n", ",", "v 11=5"}, {2, 5});
    engine->clause.levelKind[1] = kind;
    Run();
    EXPECT_EQ(Recorded(), recorded) << kind;
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, AbsorptionReachingTheLastNestedStretchEndsThePasses) {
  // "He came and went and stayed": the coordinated predicates are absorbed
  // one pass each; when the absorbed one opens a nested stretch that runs to
  // the last predicate, no further pass follows.
  for (const auto& [marks, shift] : std::vector<std::pair<bool, int16_t>>{{false, 2}, {true, 1}}) {
    if (marks)
      Clause({"m 6=r", "v", "c", "v 1323=b", "c", "v 1323=e"}, {2, 4, 6});
    else
      Clause({"m 6=r", "v", "c", "v", "c", "v"}, {2, 4, 6});
    EXPECT_EQ(Run(), ClauseStage::kTurnClose) << marks;
    EXPECT_EQ(engine->clause.levelPredicateShift, shift) << marks;
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, CommaAfterAConnectorClause) {
  // "If the machine does not work, call our office" (the level's verb has
  // do-support, 'd' at 25) and "If you come, close the window" (a base form,
  // 'm' at 3): the next, last predicate is a base form after a comma. A
  // transitive next verb ('t' at 19) after a 'j' level starts a clause of its
  // own; otherwise it is coordinated and takes the do-support 'd'.
  struct Case {
    const char* levelVerb;
    char kind;
    const char* next;
    bool split;
  };
  for (const char* levelVerb : {"v 3=e 25=d", "v 3=m 4=r"}) {
    const bool doSupport = std::string(levelVerb).find("25=d") != std::string::npos;
    for (const Case& t : {Case{levelVerb, 'j', "v 3=m 4=r 11=\xE9 19=t", true},
                          Case{levelVerb, 'j', "v 3=m 4=r 11=\xE9", false},
                          Case{levelVerb, ' ', "v 3=m 4=r 11=\xE9 19=t", false}}) {
      Clause({"j 5=i", "m 6=r", t.levelVerb, ",", t.next, "n"}, {3, 5});
      engine->clause.levelKind[1] = t.kind;
      const ClauseStage s = Run();
      const std::string label = std::string(t.levelVerb) + " " + std::string(1, t.kind) + t.next;
      if (t.split) {
        EXPECT_EQ(s, ClauseStage::kLevelBody) << label;
        EXPECT_EQ(Recorded(), (Pieces{{1, 4}})) << label;
        EXPECT_EQ(engine->clause.levelFirst[1], 5) << label;
        if (doSupport) {
          EXPECT_NE(Code(5)[25 - 1], 'd') << label;
        }
      } else {
        EXPECT_EQ(s, ClauseStage::kTurnClose) << label;
        EXPECT_EQ(Recorded(), Pieces{}) << label;
        if (doSupport) {
          EXPECT_EQ(Code(5)[25 - 1], 'd') << label;
        }
      }
      FreeSpanList(&engine->spanList);
    }
  }
  // A verb of saying ('b' at 17) before its "that" clause opens the main
  // clause after do-support as well, though that clause has a predicate of
  // its own ("If it does not start, check that the door is closed").
  Clause({"j 5=i", "m 6=r", "v 3=e 25=d", ",", "v 3=m 4=r 11=\xE9 17=b", "j", "n", "v 3=e"}, {3, 5, 8});
  engine->clause.levelKind[1] = 'j';
  EXPECT_EQ(Run(), ClauseStage::kLevelBody);
  EXPECT_EQ(Recorded(), (Pieces{{1, 4}}));
  EXPECT_NE(Code(5)[25 - 1], 'd');
  FreeSpanList(&engine->spanList);
}

// ---- Connector after the predicate's complements ------------------------------------------

TEST_F(MainClauseLoopTest, SubjectIntroducerAfterARelativePredicateMovesTheComplementsOn) {
  // "..., said the man, that she left": the introducer right after a '-'
  // predicate is passed, so the comma after it is passed too and the
  // connector closes the stretch. Without that introducer the connector
  // after the comma closes the stretch before the comma. (The recorded
  // piece computes its own afterPredicate from the level's predicate.)
  for (const auto& [introducer, recorded] :
       std::vector<std::pair<int16_t, Pieces>>{{3, {{1, 4}}}, {0, {{1, 3}}}}) {
    Clause({"n", "v 14=-", "n", ",", "j 2=j", "m 6=r", "v"}, {2, 7});
    engine->clause.levelIntroducer[1] = introducer;
    EXPECT_EQ(Run(), ClauseStage::kTurnEnd) << introducer;
    EXPECT_EQ(Recorded(), recorded) << introducer;
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, TwoAdverbsOrCommasArePassedBeforeTheConnectorTest) {
  // After a verb of complement kind 'g', a connector behind two adverb or
  // comma elements is the verb's "que"; behind three it is not tested there.
  struct Case {
    std::vector<std::string> words;
    char category;  // the connector's afterwards
  };
  const Case cases[] = {
      {{"n", "v 17=g", "d", ",", "j 2=j | that", "m 6=r", "v"}, '\xA1'},
      {{"n", "v 17=g", "d", ",", "d", "j 2=j | that", "m 6=r", "v"}, 'j'},
  };
  for (const Case& k : cases) {
    Clause(k.words, {2, int16_t(k.words.size())});
    const int connector = int(k.words.size()) - 2;
    Run();
    EXPECT_EQ(Recorded(), (Pieces{{1, int16_t(connector - 1)}})) << connector;
    EXPECT_EQ(Code(connector)[0], k.category) << connector;
    FreeSpanList(&engine->spanList);
  }
}

// ---- Comma scan and the gap connector ---------------------------------------------------

TEST_F(MainClauseLoopTest, CommaPrepositionPronounVerbGivesYaQue) {
  // "He left, since she came": the stretch closes before the comma.
  Clause({"m 6=r", "v", "n", ",", "p 5=t", "m 6=r", "v"}, {2, 7});
  EXPECT_EQ(Run(), ClauseStage::kTurnEnd);
  EXPECT_EQ(Code(5)[0], 'j');
  EXPECT_EQ(Translation(5).rfind("ya que", 0), 0u) << Translation(5);
  EXPECT_EQ(Recorded(), (Pieces{{1, 3}}));
}

TEST_F(MainClauseLoopTest, NounBeforeAnEarlierCommaNeedsAFurtherPredicate) {
  // "He saw the man, the boy who came, and left": with a predicate after
  // the next one the stretch closes before the first comma; without one,
  // just before the connector.
  struct Case {
    std::vector<std::string> words;
    std::initializer_list<int16_t> predicates;
    Pieces recorded;
  };
  const Case cases[] = {
      {{"m 6=r", "v", "n", ",", "n", "j", "m 6=r", "v", "c", "v"}, {2, 8, 10}, {{1, 3}}},
      {{"m 6=r", "v", "n", ",", "n", "j", "m 6=r", "v"}, {2, 8}, {{1, 5}}},
  };
  for (const Case& k : cases) {
    Clause(k.words, k.predicates);
    EXPECT_EQ(Run(), ClauseStage::kTurnEnd) << k.words.size();
    EXPECT_EQ(Recorded(), k.recorded) << k.words.size();
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, UnopenedClosingBracketsOfTheGap) {
  // A single ')' opened before the gap is passed over, so the comma after
  // it gives "ya que"; of two, the earlier lowers the depth and the comma is
  // not seen.
  struct Case {
    std::vector<std::string> words;
    char preposition;  // its category afterwards
  };
  const Case cases[] = {
      {{"m 6=r", "v", ")", ",", "p 5=t", "m 6=r", "v"}, 'j'},
      {{"m 6=r", "v", ")", ")", ",", "p 5=t", "m 6=r", "v"}, 'p'},
  };
  for (const Case& k : cases) {
    Clause(k.words, {2, int16_t(k.words.size())});
    Run();
    EXPECT_EQ(Code(int(k.words.size()) - 2)[0], k.preposition) << k.words.size();
    FreeSpanList(&engine->spanList);
  }
}

// ---- Boundary search --------------------------------------------------------------------

TEST_F(MainClauseLoopTest, CoordinatedClausesSplitBetweenThePredicates) {
  // "He came and she left".
  Clause({"m 6=r", "v", "c", "m 6=r", "v"}, {2, 5});
  EXPECT_EQ(Run(), ClauseStage::kLevelBody);
  EXPECT_EQ(Recorded(), (Pieces{{1, 2}}));
  const ClauseWorkspace& c = engine->clause;
  EXPECT_EQ(frame.pred, 2);
  EXPECT_EQ(c.levelFirst[1], 3);
  EXPECT_EQ(c.levelPredicate[1], 2);
}

TEST_F(MainClauseLoopTest, CommaBeforeTheNextPredicateClosesWithoutAScan) {
  Clause({"m 6=r", "v", "n", ",", "v"}, {2, 5});
  frame.afterPredicate = 3;
  EXPECT_EQ(RunBoundarySearch(engine.get(), &frame), ClauseStage::kTurnEnd);
  EXPECT_EQ(Recorded(), (Pieces{{1, 3}}));
  EXPECT_EQ(frame.commaSeen, 1);
}

TEST_F(MainClauseLoopTest, ConjunctionMarkedC1334DoesNotClose) {
  // Without the mark the stretch closes before the conjunction at once.
  Clause({"m 6=r", "v", "d", "c", "v"}, {2, 5});
  EXPECT_EQ(RunBoundarySearch(engine.get(), &frame), ClauseStage::kTurnEnd);
  EXPECT_EQ(Recorded(), (Pieces{{1, 3}}));
  FreeSpanList(&engine->spanList);

  // With it the gap is scanned; without a candidate the choice closes the
  // stretch right after the predicate.
  Clause({"m 6=r", "v", "d", "c 1334=c", "v"}, {2, 5});
  EXPECT_EQ(RunBoundarySearch(engine.get(), &frame), ClauseStage::kTurnEnd);
  EXPECT_EQ(Recorded(), (Pieces{{1, 2}}));
}

TEST_F(MainClauseLoopTest, BracketedElementsAreNeverExamined) {
  // The pronoun inside the brackets would open the next stretch.
  Clause({"m 6=r", "v", "(", "m 6=r", ")", "v"}, {2, 6});
  RunBoundarySearch(engine.get(), &frame);
  EXPECT_NE(engine->clause.levelFirst[1], 4);
}

TEST_F(MainClauseLoopTest, SubclassLAfterACommaBecomesAConnector) {
  Clause({"m 6=r", "v", "n", ",", "0 2=l", "v"}, {2, 6});
  RunBoundarySearch(engine.get(), &frame);
  EXPECT_EQ(Code(5)[0], 'j');
  EXPECT_EQ(Recorded(), (Pieces{{1, 4}}));
}

TEST_F(MainClauseLoopTest, PronounOutsideMOrRNeverInfluencesTheSearch) {
  // Without a candidate the stretch opens at the next predicate.
  Clause({"m 6=r", "v", "m 6=x", "v"}, {2, 4});
  RunBoundarySearch(engine.get(), &frame);
  EXPECT_EQ(Recorded(), (Pieces{{1, 3}}));
  EXPECT_EQ(engine->clause.levelFirst[1], 4);
}

TEST_F(MainClauseLoopTest, WithoutACandidateACommaOpensAfterItselfAConjunctionAtItself) {
  struct Case {
    const char* mark;
    int16_t opens;
    Pieces recorded;
  };
  for (const Case& k : {Case{",", 5, {{1, 4}}}, Case{"c", 4, {{1, 3}}}}) {
    Clause({"m 6=r", "v", "d", k.mark, "a", "v"}, {2, 6});
    RunBoundarySearch(engine.get(), &frame);
    EXPECT_EQ(engine->clause.levelFirst[1], k.opens) << k.mark;
    EXPECT_EQ(Recorded(), k.recorded) << k.mark;
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, AdverbCandidateBecomesAConnectorWithItsFixedTexts) {
  // The '0' word of subclass 'l' (not after a comma) is the candidate.
  g_fixedOnly.clear();
  Clause({"m 6=r", "v", "0 2=l 1254=w", "a", "v"}, {2, 5});
  RunBoundarySearch(engine.get(), &frame);
  EXPECT_EQ(Code(3)[0], 'j');
  EXPECT_EQ(Code(3)[4], '0');
  EXPECT_EQ(engine->clause.levelFirst[1], 3);
  EXPECT_EQ(g_fixedOnly, std::vector<int>{3});
  EXPECT_EQ(engine->clause.levelKind[1], 'j');  // the level took over the connector's kind
}

TEST_F(MainClauseLoopTest, SearchAtLevelThreeKeepsTheOtherLevels) {
  // "He came and she left" nested at level 3: the next stretch is opened on
  // the scratch slot after level 3 and taken over by level 3; levels 1 and 2
  // keep their values and every recorded piece is of level 3.
  Clause({"m 6=r", "v", "c", "m 6=r", "v"}, {2, 5});
  ClauseWorkspace& c = engine->clause;
  SetLevel(engine.get(), 1, {1, 5, 1, 'a'}, false);
  SetLevel(engine.get(), 2, {1, 5, 1, 'b'}, false);
  SetLevel(engine.get(), 3, {1, 0, 0, ' '});
  c.levelPredicate[3] = 1;
  PrepareCurrentLevel(engine.get(), &frame);
  RunBoundarySearch(engine.get(), &frame);
  for (int L = 1; L <= 2; ++L) {
    EXPECT_EQ(c.levelFirst[L], 1) << L;
    EXPECT_EQ(c.levelLast[L], 5) << L;
    EXPECT_EQ(c.levelIntroducer[L], 1) << L;
    EXPECT_EQ(c.levelKind[L], L == 1 ? 'a' : 'b') << L;
  }
  EXPECT_EQ(c.levelFirst[3], 3);
  ASSERT_FALSE(Recorded().empty());
  for (const SpanNode* n = engine->spanList.head; n != nullptr; n = n->next) EXPECT_EQ(n->variant.level, 3);
}

TEST_F(MainClauseLoopTest, PronounAfterAConnectorLeavesTheStartToTheConnector) {
  // "... knows that she left": the connector opens the next level and the
  // stretch closes before it.
  Clause({"m 6=r", "v", "j", "m 6=r", "v"}, {2, 5});
  EXPECT_EQ(RunBoundarySearch(engine.get(), &frame), ClauseStage::kTurnEnd);
  EXPECT_EQ(Recorded(), (Pieces{{1, 2}}));
  EXPECT_EQ(engine->clause.levelFirst[2], 3);
  EXPECT_EQ(engine->clause.levelKind[2], 'j');
}

TEST_F(MainClauseLoopTest, NounAfterACommaOrConjunctionByTheCandidateTable) {
  // Element 4 is the noun ("n00e" agrees with the next predicate's 'e' at 3,
  // "n00x" does not), element 3 the comma or conjunction, element 2 the one
  // before it; 9 and 7 stand for a reserve and a pending candidate.
  struct Row {
    const char* name;
    int16_t cand, pend, res;
    const char* before;  // element 2
    const char* sep;     // element 3
    const char* noun;    // element 4
    char pred3;          // the next predicate's 3
    int16_t candAfter, pendAfter, resAfter;
  };
  const Row rows[] = {
      {"set, 'c' at 5, no agreement", 2, 0, 0, "n", "c 5=c", "n00x", 'e', 2, 4, 0},
      {"set, 'c' at 5, agreement", 2, 0, 0, "n", "c 5=c", "n00e", 'e', 4, 0, 0},
      {"set, the 1331 pair", 2, 0, 0, "n", "c 1331=c", "n00e", 'e', 4, 0, 0},
      {"set, otherwise", 2, 0, 0, "n", "c", "n00e", 'e', 2, 0, 0},
      {"conjunction, agreement, no reserve", 0, 0, 0, "n", "c", "n00e", 'e', 0, 0, 4},
      {"conjunction, agreement, comma conjunction two before", 0, 0, 9, "c,", "c", "n00e", 'e', 4, 0, 9},
      {"conjunction 'c' at 5, agreement, comma two before", 0, 0, 9, ",", "c 5=c", "n00e", 'e', 4, 0, 9},
      {"conjunction, agreement, otherwise", 0, 0, 9, "n", "c", "n00e", 'e', 9, 0, 9},
      {"conjunction 'c' at 5, pending, no reserve", 0, 7, 0, "n", "c 5=c", "n00x", 'e', 0, 7, 0},
      {"conjunction, pending, no reserve", 0, 7, 0, "n", "c", "n00x", 'e', 4, 7, 0},
      {"conjunction, nothing held", 0, 0, 0, "n", "c", "n00x", 'e', 0, 4, 0},
      {"conjunction, reserve", 0, 0, 9, "n", "c", "n00x", 'e', 9, 0, 9},
      {"comma, agreement, nothing held", 0, 0, 0, "n", ",", "n00e", 'e', 4, 0, 0},
      {"comma, agreement, reserve", 0, 0, 9, "n", ",", "n00e", 'e', 0, 0, 4},
      {"comma, predicate '0' at 3", 0, 0, 0, "n", ",", "n00x", '0', 4, 0, 0},
      {"comma, pending", 0, 7, 0, "n", ",", "n00x", 'e', 0, 7, 4},
      {"comma, otherwise", 0, 0, 0, "n", ",", "n00x", 'e', 0, 0, 0},
  };
  for (const Row& r : rows) {
    Clause({"n 1331=e", r.before, r.sep, r.noun, "v"}, {5});
    frame.candidateStart = r.cand;
    frame.pendingStart = r.pend;
    frame.reserveStart = r.res;
    frame.fresh = 1;
    std::memcpy(frame.predCode, "v0", 2);
    frame.predCode[2] = r.pred3;
    ApplyNounAfterSeparatorRule(engine.get(), &frame, 4);
    EXPECT_EQ(frame.candidateStart, r.candAfter) << r.name;
    EXPECT_EQ(frame.pendingStart, r.pendAfter) << r.name;
    EXPECT_EQ(frame.reserveStart, r.resAfter) << r.name;
    EXPECT_EQ(frame.fresh, 0) << r.name;
  }
}

TEST_F(MainClauseLoopTest, TwoDeterminersBeforeAPronounAreLookedPast) {
  // Past two determiners the verbal element before them marks the pronoun
  // as the start of its complement clause; a third determiner stops the
  // look-back and nothing is marked.
  struct Case {
    std::vector<std::string> words;
    char mark;  // the pronoun's 3 afterwards
  };
  const Case cases[] = {
      {{"m 6=r", "v 10=t", "d", "d", "m00e3r", "v"}, '\xAF'},
      {{"m 6=r", "v 10=t", "d", "d", "d", "m00e3r", "v"}, '0'},
  };
  for (const Case& k : cases) {
    const int16_t n = int16_t(k.words.size());
    Clause(k.words, {2, n});
    RunBoundarySearch(engine.get(), &frame);
    EXPECT_EQ(Code(n - 1)[2], k.mark) << n;
    FreeSpanList(&engine->spanList);
  }
}

// ---- Opening the next stretch ---------------------------------------------------------

TEST_F(MainClauseLoopTest, OpeningRecordsTheStretchAndTheLevelTakesOverTheNext) {
  struct Case {
    int16_t levelFirst;  // of the current stretch
    int16_t cur;         // where the next stretch opens
    Pieces recorded;
  };
  // A start at the current predicate's own element opens at the next one; a
  // stretch ending before its first element is refused, the take-over stays.
  for (const Case& k : {Case{1, 2, {{1, 2}}}, Case{1, 3, {{1, 2}}}, Case{3, 3, {}}}) {
    Clause({"m 6=r", "v", "v"}, {2, 3});
    engine->clause.levelFirst[1] = k.levelFirst;
    frame.cur = k.cur;
    frame.openNextStretch = true;
    EXPECT_EQ(RunBoundarySearch(engine.get(), &frame), ClauseStage::kLevelBody);
    EXPECT_EQ(Recorded(), k.recorded) << k.levelFirst << " " << k.cur;
    const ClauseWorkspace& c = engine->clause;
    EXPECT_EQ(c.levelFirst[1], 3);
    EXPECT_EQ(frame.pred, 2);
    EXPECT_EQ(c.levelPredicate[1], 2);
    EXPECT_EQ(c.levelIntroducer[2], 0);
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, IntroducerByTheKindOfTheNewStretch) {
  // The noun 2 ('p'), 3 ('s', 'n') or 4 ('S', 'N') elements after the
  // stretch's first element is its introducer.
  for (const auto& [kind, introducer] : std::vector<std::pair<char, int16_t>>{
           {'p', 5}, {'s', 6}, {'n', 6}, {'S', 7}, {'N', 7}}) {
    Clause({"m 6=r", "v", "p", "t", "n", "n", "n", "v"}, {2, 8});
    engine->clause.levelKind[2] = kind;
    frame.cur = 3;
    frame.openNextStretch = true;
    RunBoundarySearch(engine.get(), &frame);
    EXPECT_EQ(engine->clause.levelFirst[1], 3) << kind;
    EXPECT_EQ(engine->clause.levelIntroducer[1], introducer) << kind;
    FreeSpanList(&engine->spanList);
  }
}

TEST_F(MainClauseLoopTest, NounStartMovesBackOverADeterminerToABlankConjunction) {
  // "... came and the man left": the noun marked 0xAF opens the stretch; the
  // start moves to the conjunction and the mark is taken back.
  Clause({"m 6=r", "v", "c 1331=0", "d", "n 3=0xAF", "v"}, {2, 6});
  frame.cur = 5;
  frame.openNextStretch = true;
  RunBoundarySearch(engine.get(), &frame);
  EXPECT_EQ(Recorded(), (Pieces{{1, 2}}));
  EXPECT_EQ(Code(5)[2], '0');
}

TEST_F(MainClauseLoopTest, NounStartMovesBackOverAPrepositionPhraseUnlessItIsAMannerNoun) {
  // "... came and in the house the man left": the start moves back over the
  // preposition phrase to the conjunction; a manner noun (0xE4 at 6) there
  // stops the walk.
  struct Case {
    const char* phraseNoun;
    Pieces recorded;
    char mark;  // the start noun's 3 afterwards
  };
  for (const Case& k : {Case{"n", {{1, 2}}, '0'}, Case{"n 6=0xE4", {{1, 5}}, '\xAF'}}) {
    Clause({"m 6=r", "v", "c 1331=0", "p", k.phraseNoun, "n 3=0xAF", "v"}, {2, 7});
    frame.cur = 6;
    frame.openNextStretch = true;
    RunBoundarySearch(engine.get(), &frame);
    EXPECT_EQ(Recorded(), k.recorded) << k.phraseNoun;
    EXPECT_EQ(Code(6)[2], k.mark) << k.phraseNoun;
    FreeSpanList(&engine->spanList);
  }
}

}  // namespace
}  // namespace en_es
