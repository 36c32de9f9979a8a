// The clause pre-rules and the level-start rules, called as the frame's
// stages on one-word clause elements (element k = word k).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {

// Shared by the whole program run and not reset by Clause(), so a test that reads it sets it to 0
// first; earlier tests may have left it raised.
static int g_complementSteps = 0;
// Defined outside the unnamed namespace so that callers in other translation units link to it. It
// counts the call and returns 1 without touching the engine, so a test sees that the step was
// asked for but none of its effects.
int16_t MergePredicateAsComplement(CEngine*, int16_t, int16_t) {
  ++g_complementSteps;
  return 1;
}

namespace {

// Words count from 1 and element k is word k, so the numbers in predicates serve as both word and
// element numbers. The group count is set to 0, so no group takes part, and level 1 is current.
EnginePtr Clause(const std::vector<std::string>& words, std::initializer_list<int16_t> predicates) {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : words) builder.Word(w);
  builder.Build();
  SetOneWordElements(engine.get(), int16_t(words.size()));
  SetGroups(engine.get(), {});
  SetPredicates(engine.get(), predicates);
  engine->clause.currentLevel = 1;
  return engine;
}

// Code letters count from 1: 'v' at 1, 'm' at 3, 'r' at 4 and '-' at 14; the translation follows
// the bar.
constexpr const char* kSay = "v0mr000000000- | decir/601/1";

TEST(ClausePreRules, ParentheticalSay) {
  // , say , ten men , came
  EnginePtr e = Clause({"n", ",", kSay, "n", ",", "v"}, {3, 6});
  ClauseFrame f;
  ApplyParentheticalSayRule(e.get(), &f);
  EXPECT_STREQ(e->words[3].translation, "digamos#");
  // The verb's code had '0' at 9 and 10, so the two blanks show that these letters are rewritten
  // too, not just the category.
  EXPECT_EQ(std::string(e->words[3].code, 10), "p0000000  ");
  ASSERT_EQ(e->clause.predicateCount, 1);
  // The verb's entry leaves the list and the later one moves down: {3, 6} becomes {6}.
  EXPECT_EQ(e->clause.predicates[0], 6);

  // An animate noun ('+' at 1255): nothing changes.
  EnginePtr john = Clause({"n", ",", kSay, "n 1255=+", ",", "v"}, {3, 6});
  ApplyParentheticalSayRule(john.get(), &f);
  EXPECT_EQ(john->words[3].code[0], 'v');
  EXPECT_EQ(john->clause.predicateCount, 2);
}

// The comma at 4 closes the first pattern and opens the second. One call takes the verb at 2 and
// leaves the one at 5 a verb and a predicate, so {2, 5} becomes {5}.
TEST(ClausePreRules, AdjacentSayPatternsTakeOneACall) {
  // , say , X , say , Y ,
  EnginePtr e = Clause({",", kSay, "n", ",", kSay, "n", ","}, {2, 5});
  ClauseFrame f;
  ApplyParentheticalSayRule(e.get(), &f);
  EXPECT_EQ(e->words[2].code[0], 'p');
  EXPECT_EQ(e->words[5].code[0], 'v');
  ASSERT_EQ(e->clause.predicateCount, 1);
  EXPECT_EQ(e->clause.predicates[0], 5);
}

// Both sentences differ just in the 'r' at 14 of the verb, which keeps the word at 3 a 'j'.
// Without it the word becomes an 'm' with a paradigm and form of its own.
TEST(ClausePreRules, ThatBeforeAPreposition) {
  EnginePtr e = Clause({"m", "v", "j 1327=b | que", "p", "n"}, {2});
  ClauseFrame f;
  ApplyDemonstrativeThatRule(e.get(), &f);
  EXPECT_EQ(std::string(e->words[3].code, 11), "m00e3m0s000");
  EXPECT_EQ(e->words[3].paradigms[0], 712);
  EXPECT_EQ(e->words[3].forms[0], 5);
  // After a copula it stays a connector.
  EnginePtr copula = Clause({"m", "v 14=r", "j 1327=b | que", "p", "n"}, {2});
  ApplyDemonstrativeThatRule(copula.get(), &f);
  EXPECT_EQ(copula->words[3].code[0], 'j');
}

// The words stay in place and the elements close up: four become three, and element 2 now starts
// at word 2 with its head at word 3. The first preposition's text is emptied to the bare end mark
// '#'.
TEST(ClausePreRules, DoublePrepositionBecomesOneElement) {
  EnginePtr e = Clause({"v", "p000l | fuera", "p000= | de", "n"}, {1});
  ClauseFrame f;
  ApplyDoublePrepositionRule(e.get(), &f);
  ClauseWorkspace& c = e->clause;
  ASSERT_EQ(c.elementCount, 3);
  EXPECT_EQ(c.elementStart[2], 2);
  EXPECT_EQ(c.elementHead[2], 3);
  EXPECT_STREQ(e->words[2].translation, "#");
}

// ---- Level start through the frame's stage ---------------------------------------

struct Turn {
  explicit Turn(EnginePtr engine) : e(std::move(engine)) {}
  EnginePtr e;
  ClauseFrame f;
  // Sets up level 1 from element 1, then runs the preparation and the level-start rules, and
  // returns the stage to go to next. levelPredicate stays 1 whichever element the predicate list
  // starts with. The frame is a member so that tests can read it afterwards.
  ClauseStage Run() {
    ClauseWorkspace& c = e->clause;
    c.levelFirst[1] = 1;
    c.levelKind[1] = ' ';
    // A blank start value, so that a code written by the stages shows; TwoQuotationMarks expects a
    // quotation mark here.
    std::strcpy(c.levelCode[1], " ");
    c.levelPredicate[1] = 1;
    PrepareCurrentLevel(e.get(), &f);
    f.cur = 1;
    LoadCurrentCategory(e.get(), &f);
    // Preset to a stage that QuestionAuxiliaryIsDropped does not expect, so its kTurnEnd must have
    // been written during the run.
    f.resumeStage = ClauseStage::kTurnClose;
    return RunLevelStartRules(e.get(), &f);
  }
};

TEST(LevelStart, SinceReadAsYaQue) {
  Turn t(Clause({"p000t | desde", "m", "v", ",", "m", "v"}, {3, 6}));
  t.Run();
  EXPECT_STREQ(t.e->words[1].translation, "ya que#");
  EXPECT_EQ(t.e->words[1].code[0], 'j');
}

TEST(LevelStart, PrepositionBeforeAConnector) {
  Turn t(Clause({"p", "j", "m", "v"}, {4}));
  EXPECT_EQ(t.Run(), ClauseStage::kLevelBody);
  EXPECT_EQ(t.e->clause.levelKind[1], 'p');
}

TEST(LevelStart, QuestionAuxiliaryIsDropped) {
  // Do you know ? : one predicate, the clause is recorded at once.
  Turn t(Clause({"v000000x | hacer/601/3", "m0000m", "?"}, {1}));
  EXPECT_EQ(t.Run(), ClauseStage::kRecordStretch);
  EXPECT_EQ(t.f.resumeStage, ClauseStage::kTurnEnd);
  // The stretch takes in the question mark, element 3.
  EXPECT_EQ(t.e->clause.levelLast[1], 3);
  EXPECT_STREQ(t.e->words[1].translation, "@#");
  EXPECT_EQ(std::string(t.e->words[1].code, 7), "d000000");
}

TEST(LevelStart, IsThereGivesTheExistential) {
  Turn t(Clause({"v 14=r | ser/601/3", "d000t | all\xA1", "n", "?"}, {1}));
  t.Run();
  EXPECT_STREQ(t.e->words[1].translation, "h#");
  EXPECT_EQ(std::string(t.e->words[2].code, 7), "m0Ie3rp");
  EXPECT_STREQ(t.e->words[2].translation, "#");  // the "there" of "hay" is no place
  EXPECT_EQ(t.e->clause.levelIntroducer[1], 2);
}

TEST(LevelStart, SubjectAfterACopulaInAQuestion) {
  // are we late ? : the personal pronoun or noun after the copula is the
  // subject, also after a leading connector (where are we ?); a statement,
  // another pronoun or a verb that is not a copula gets none.
  struct Case {
    std::vector<std::string> words;
    // The sole predicate: 2 when a connector leads, otherwise 1.
    int16_t verb;
    int16_t introducer;
  };
  const Case cases[] = {
      {{"v 14=r | ser/601/13", "m00m1mP | nos", "d | tarde", "?"}, 1, 2},
      {{"v 14=r | ser/601/13", "n00m | hombre", "d | aqu\xA1", "?"}, 1, 2},
      {{"j000k0 | d\xA2nde", "v 14=r | ser/601/13", "m00m1mP | nos", "?"}, 2, 3},
      {{"v 14=r | ser/601/13", "m00m1mP | nos", "d | tarde", "."}, 1, 0},
      {{"v 14=r | ser/601/13", "m00e3m0 | esto", "d | tarde", "?"}, 1, 0},
      {{"v | ver/601/13", "m00m1mP | nos", "d | tarde", "?"}, 1, 0},
  };
  for (const Case& c : cases) {
    Turn t(Clause(c.words, {c.verb}));
    t.Run();
    // The message reads words[3], so a row needs at least four words; that word is the closing
    // mark, which alone tells the first row from the fourth.
    EXPECT_EQ(t.e->clause.levelIntroducer[1], c.introducer) << c.words[0] << " " << c.words[1] << " " << c.words[3];
  }
  // The copula question goes to the body without the complement step.
  g_complementSteps = 0;
  Turn t(Clause({"v 14=r | ser/601/13", "m00m1mP | nos", "d | tarde", "?"}, {1}));
  EXPECT_EQ(t.Run(), ClauseStage::kLevelBody);
  EXPECT_EQ(g_complementSteps, 0);
}

// The pair is rendered by its second word: "but" becomes a preposition with the text "excepto",
// while "nothing" gets the "@" that the dropped question auxiliary also gets.
TEST(LevelStart, NothingBut) {
  Turn t(Clause({"nt | nada", "c0008 | pero", "gg", "v"}, {4}));
  EXPECT_EQ(t.Run(), ClauseStage::kLevelBody);
  EXPECT_STREQ(t.e->words[2].translation, "excepto#");
  EXPECT_STREQ(t.e->words[1].translation, "@#");
  EXPECT_EQ(std::string(t.e->words[2].code, 7), "p000000");
}

TEST(LevelStart, SecondSubjectAfterAConjunction) {
  // The noun rule asks 'm' or 'r' at 4 of the second noun, the pronoun
  // rule 'e'.
  struct Case {
    const char* first;
    const char* second;
    int16_t introducer;
  };
  // The same letter at 4 gives opposite results: 'm' makes a second noun the subject (element 3)
  // but leaves a pronoun pair at element 1, and 'e' does the reverse. Mixing up the two rules
  // would therefore fail here.
  const Case cases[] = {
      {"n", "n00m", 3}, {"n", "n00e", 1}, {"m0000m", "m00e", 3}, {"m0000m", "m00m", 1}};
  for (const Case& c : cases) {
    Turn t(Clause({c.first, "c", c.second, "v0e"}, {4}));
    t.Run();
    EXPECT_EQ(t.e->clause.levelIntroducer[1], c.introducer) << c.first << " " << c.second;
  }
}

// Without a '(' the count is 0, which is even, and the dash at word 3 is marked. The single '(' in
// the second sentence makes the count odd and moves the dash to word 4, which stays unmarked.
TEST(TurnOpening, HeadingBeforeADash) {
  // Noun - ...: cut at the dash; with an odd '(' count it is not.
  Turn even(Clause({"n00000g", "n00000g", "- 1=-", "m0000m", "v"}, {5}));
  even.Run();
  // Code positions count from 1 and the array from 0, hence the minus 1.
  EXPECT_EQ(even.e->words[3].code[1129 - 1], 'x');
  EXPECT_EQ(even.e->words[3].code[1127 - 1], 'a');
  Turn odd(Clause({"n00000g", "(", "n00000g", "- 1=-", "m0000m", "v"}, {6}));
  odd.Run();
  EXPECT_NE(odd.e->words[4].code[1129 - 1], 'x');
}

TEST(TurnOpening, TwoQuotationMarks) {
  Turn t(Clause({"\"", "\"", "m0000m", "v"}, {4}));
  t.Run();
  // The level start moves from 1 past both marks to the pronoun at 3.
  EXPECT_EQ(t.e->clause.levelFirst[1], 3);
  EXPECT_STREQ(t.e->clause.levelCode[1], "\"");
}

TEST(LevelStart, VerbFirstInQuotesRunsNoComplementStep) {
  g_complementSteps = 0;
  Turn quoted(Clause({",", "\"", "v", "n"}, {3}));
  EXPECT_EQ(quoted.Run(), ClauseStage::kLevelBody);
  EXPECT_EQ(g_complementSteps, 0);
  // The same clause without the quotation mark. Both runs return kLevelBody, so the counter alone
  // tells them apart, and its 1 shows that the 0 above is no accident of a step that never runs.
  Turn plain(Clause({",", "v", "n"}, {2}));
  EXPECT_EQ(plain.Run(), ClauseStage::kLevelBody);
  EXPECT_EQ(g_complementSteps, 1);
}

}  // namespace
}  // namespace en_es
