// Element tests, level steps and the level introducer search on one-word
// clause elements (element k = word k).
#include "engine/english_spanish/clause/element_predicates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {

// Records the variant selections the "there" rule asks for.
struct MarkerCall {
  int16_t word;
  char marker;
  int16_t flag;
};
// The vector lasts as long as the test program and is added to by any test that reaches the
// function below, so a test that counts calls has to clear it first.
static std::vector<MarkerCall> g_markerCalls;
// Returns 1 without touching the word or writing through the last pointer, so a test sees the
// request itself and not an effect on the variants.
int16_t SelectVariantsByMarker(CEngine*, int16_t i, char marker, int16_t flag, int16_t*) {
  g_markerCalls.push_back({i, marker, flag});
  return 1;
}

namespace {

// Builds the words first, then lays the clause over them: one element per word, no groups, level 1
// current. A test that needs predicates or a level's own values calls SetPredicates and SetLevel
// on the result.
EnginePtr Clause(const std::vector<std::string>& words) {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : words) builder.Word(w);
  builder.Build();
  SetOneWordElements(engine.get(), int16_t(words.size()));
  SetGroups(engine.get(), {});
  engine->clause.currentLevel = 1;
  return engine;
}

struct BreakCase {
  const char* name;
  std::vector<std::string> words;
  // Counted from 1; the break that is asked about lies before this element.
  int16_t k;
  int level;  // the current level; its first element is element 1
  int16_t result;
};

// Several cases differ from a neighbour by one letter, which shows what decides: a gerund before
// the noun gives 1, but 0 with 'i' at 12; 't' at 19 gives 1, but 0 once 'x' stands at 8.
const BreakCase kBreakCases[] = {
    {"element 1 never", {".", "n"}, 1, 1, 0},
    {"noun before a 'd' at 1216", {"n", "n 1216=d"}, 2, 1, 1},
    {"bracket before", {"n", "(", "n"}, 3, 1, 1},
    {"gerund before", {"g", "n"}, 2, 1, 1},
    {"gerund with 'i' at 12", {"g 12=i", "n"}, 2, 1, 0},
    {"adverb 00 before", {"0", "n"}, 2, 1, 1},
    {"noun of subclass g", {"n 2=g", "n"}, 2, 1, 1},
    {"verb with 't' at 19", {"v 19=t", "n"}, 2, 1, 1},
    {"auxiliary with 'x' at 8", {"v 19=t 8=x", "n"}, 2, 1, 0},
    // Rule 10 looks past a determiner; the other rules read the determiner.
    {"verb past a determiner", {"n", "v 19=t", "d", "n"}, 4, 1, 1},
    {"full stop past a determiner", {".", "d", "n"}, 3, 1, 0},
    // Rule 2 only below level 1.
    {"after a 0xA1 connector at level 1", {"j\xA1", "v 19=t", "n"}, 3, 1, 1},
    {"after a 0xA1 connector at level 2", {"j\xA1", "v 19=t", "n"}, 3, 2, 0},
    {"after a 0xA1 connector at level 3", {"j\xA1", "v 19=t", "n"}, 3, 3, 0},
};

TEST(ElementBreak, RuleByRule) {
  for (const BreakCase& c : kBreakCases) {
    EnginePtr e = Clause(c.words);
    // This has to follow Clause, which leaves level 1 current and would otherwise hide the cases
    // for levels 2 and 3.
    SetLevel(e.get(), c.level, {1, 0, 0, ' '});
    EXPECT_EQ(IsElementBreak(e.get(), c.k), c.result) << c.name;
  }
}

// Both bounds belong to the range. Elements 4 to 5 give 1 through the conjunction at 4, while 5 to
// 4 is empty and gives 0 although that same conjunction is one of its bounds. Element 3 alone
// gives 0 between its two separators, so neighbours don't count.
TEST(ElementSteps, CommaOrConjunctionRange) {
  EnginePtr e = Clause({"n", ",", "n", "c", "n"});
  EXPECT_EQ(HasCommaOrConjunctionIn(e.get(), 5, 4), 0);
  EXPECT_EQ(HasCommaOrConjunctionIn(e.get(), 4, 5), 1);
  EXPECT_EQ(HasCommaOrConjunctionIn(e.get(), 2, 2), 1);
  EXPECT_EQ(HasCommaOrConjunctionIn(e.get(), 3, 3), 0);
}

TEST(ElementSteps, AdvanceElementReadsTheNewCategory) {
  EnginePtr e = Clause({"n", "v"});
  int16_t k = 1;
  // Starts as a blank, so the 'v' must come from element 2, read after the step; a read before the
  // step would give 'n'.
  char cat = ' ';
  AdvanceElement(e.get(), &k, &cat);
  EXPECT_EQ(k, 2);
  EXPECT_EQ(cat, 'v');
}

TEST(ElementSteps, AdvanceLevelPredicateRaisesAllThree) {
  EnginePtr e = Clause({"n", "v", "v"});
  // Two predicates leave one to move on to: n and the level's predicate go from 1 to 2 and the
  // shift from 0 to 1.
  SetPredicates(e.get(), {2, 3});
  ClauseWorkspace& c = e->clause;
  c.levelPredicate[1] = 1;
  c.levelPredicateShift = 0;
  int16_t n = 1;
  int16_t after = 0;
  AdvanceLevelPredicate(e.get(), &n, &c.predicateCount, &after);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(c.levelPredicate[1], 2);
  EXPECT_EQ(c.levelPredicateShift, 1);
}

TEST(ElementSteps, InfinitiveComplementAfterElementOneDoesNothing) {
  EnginePtr e = Clause({"n", "v0000000000 11=0xE9"});
  SetPredicates(e.get(), {2});
  // The explicit length of 30 takes in position 11, where the word is marked, and doesn't stop at
  // a zero byte as a C string would.
  const std::string before(e->words[2].code, 30);
  int16_t out = 0;
  EXPECT_EQ(TryInfinitiveComplement(e.get(), 2, 2, 0, &out, &e->clause.predicateCount), 'f');
  EXPECT_EQ(std::string(e->words[2].code, 30), before);
  EXPECT_EQ(e->clause.predicateCount, 1);
}

// The next level is the scratch slot at level 3: levels 1..3 keep their
// values.
TEST(ElementSteps, ConnectorLevelAtLevelThreeWritesTheScratchLevel) {
  EnginePtr e = Clause({"n", "n", "v"});
  ClauseWorkspace& c = e->clause;
  // Three different kinds make an overwritten level visible, and level 3 is set last because the
  // connector must open the level after it.
  SetLevel(e.get(), 1, {1, 0, 0, 'a'}, false);
  SetLevel(e.get(), 2, {1, 0, 0, 'b'}, false);
  SetLevel(e.get(), 3, {1, 0, 0, 'c'});
  int16_t out = 0;
  OpenConnectorLevel(e.get(), 2, &out);
  EXPECT_EQ(out, 2);
  EXPECT_EQ(e->words[2].code[0], 'j');
  EXPECT_EQ(std::string({c.levelKind[1], c.levelKind[2], c.levelKind[3]}), "abc");
  EXPECT_EQ(c.levelFirst[3], 1);
  EXPECT_EQ(c.levelKind[4], 'j');
  EXPECT_EQ(c.levelFirst[4], 2);
}

TEST(SharedTests, PrecedingElementAndSubjectAgreement) {
  EnginePtr e = Clause({"n", "d", "n 4=0", "n 4=m"});
  EXPECT_EQ(PrecedingElement(e.get(), 1), 0);
  EXPECT_EQ(PrecedingElement(e.get(), 3), 1);
  EXPECT_EQ(PrecedingElement(e.get(), 4), 3);
  // A code of '0' letters with a closing zero; index 2 is position 3. With 'e' there it agrees
  // with element 3 ('0' at 4) but not with element 4 ('m' at 4); with 'm' there it agrees with
  // element 4.
  char code[kLevelCodeSize];
  std::memset(code, '0', kLevelCodeSize - 1);
  code[kLevelCodeSize - 1] = '\0';
  code[0] = 'v';
  code[2] = 'e';  // no 'm' at 3
  EXPECT_TRUE(AgreesAsSubject(e.get(), 3, code));
  EXPECT_FALSE(AgreesAsSubject(e.get(), 4, code));
  EXPECT_TRUE(AgreesAsSubjectStrictly(e.get(), 3, code));
  code[2] = 'm';
  EXPECT_TRUE(AgreesAsSubject(e.get(), 4, code));
  // Position 3 still holds 'm' from the step above, so element 3, with '0' at 4, is asked with
  // letters that differ.
  code[10] = 'p';  // a verb form of "pz9" agrees either way
  EXPECT_TRUE(AgreesAsSubject(e.get(), 3, code));
}

TEST(SharedTests, WhConnectorElements) {
  // 0xA1 at 2 or 'q' at 5 counts on a 'j' word but not on a 'c' word, and a bare 'j' is not
  // enough.
  EnginePtr e = Clause({"j\xA1", "j000q", "\xAFw", "j", "c\xA1", "cw00q 2=w"});
  const bool expected[] = {true, true, true, false, false, false};
  for (int16_t k = 1; k <= 6; ++k) EXPECT_EQ(IsWhConnectorElement(e.get(), k), expected[k - 1]) << k;
}

TEST(RuleSteps, QueConnectorByLetter) {
  struct Case {
    char letter;
    const char* text;
  };
  const Case cases[] = {{'a', "a que#"}, {'g', "que#"}, {'i', "que#"}, {'h', "de que#"}, {'z', "de que#"}};
  for (const Case& c : cases) {
    EnginePtr e = Clause({"j | que"});
    int32_t found = 0;
    ChooseQueConnector(e.get(), 1, 1, c.letter, &found, 0);
    EXPECT_EQ(found, 1) << c.letter;
    EXPECT_STREQ(e->words[1].translation, c.text) << c.letter;
  }
  // 'h' without the flag in mode 0 only stores the letter.
  EnginePtr e = Clause({"j | que"});
  int32_t found = 0;
  ChooseQueConnector(e.get(), 0, 1, 'h', &found, 0);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(e->words[1].code[1125 - 1], 'h');
  EXPECT_STREQ(e->words[1].translation, "que#");
  // found still holds 1 from the call before, so the 0 shows that a letter without a rule resets
  // it and leaves the translation alone.
  ChooseQueConnector(e.get(), 1, 1, 'x', &found, 0);
  EXPECT_EQ(found, 0);
  EXPECT_STREQ(e->words[1].translation, "que#");
}

// ---- Level introducer search -----------------------------------------------------

struct Search {
  EnginePtr e;
  // Fills the fields of level 1 that the search reads and then runs it. The verb must be the
  // element given to MakeSearch, so that the predicate list and the level name the same one. The
  // search gets the level's copy of the verb's code, not the word's own.
  int16_t Run(int16_t from, int16_t floor, int16_t verb, char mode = '1') {
    ClauseWorkspace& c = e->clause;
    std::memcpy(c.levelAnalysis[1], e->words[c.elementHead[verb]].code, kLevelCodeSize - 1);
    c.levelVerbElement[1] = verb;
    c.levelPredicate[1] = 1;
    // No element has this number, so a search that writes no result can't pass for one that found
    // something.
    int16_t out = -1;
    FindLevelIntroducer(e.get(), from, floor, &out, mode, c.levelAnalysis[1], verb, 1);
    return out;
  }
};

Search MakeSearch(const std::vector<std::string>& words, int16_t verb) {
  Search s{Clause(words)};
  SetPredicates(s.e.get(), {verb});
  SetLevel(s.e.get(), 1, {1, 0, 0, ' '});
  return s;
}

TEST(LevelIntroducer, EmptyRangeTakesALeadingGerund) {
  // The range from 0 down to 1 holds no element, yet the gerund at element 1 is the result.
  Search s = MakeSearch({"gg", "v", "n"}, 2);
  EXPECT_EQ(s.Run(0, 1, 2), 1);
}

TEST(LevelIntroducer, ExistentialThere) {
  struct Case {
    std::vector<std::string> words;
    int16_t subject;
  };
  const Case cases[] = {
      {{"d000t | all\xA0", "v 14=r | ser/601/3", "n"}, 3},
      {{"d000t | all\xA0", "v 14=r | ser/601/3", "d", "n"}, 4},
  };
  for (const Case& c : cases) {
    Search s = MakeSearch(c.words, 2);
    // Only element 1 is in the range, but the result lies behind the verb: the noun at 3, or at 4
    // when a determiner stands between.
    EXPECT_EQ(s.Run(1, 1, 2), c.subject);
    const WordRecord& there = s.e->words[1];
    EXPECT_EQ(std::string(there.code, 7), "m00e3rp");
    EXPECT_EQ(there.code[15 - 1], '-');
    EXPECT_STREQ(there.translation, "#");
    const WordRecord& verb = s.e->words[2];
    EXPECT_STREQ(verb.translation, "h#");
    EXPECT_EQ(verb.paradigms[0], FlexHeaderValue(18) + 150);
    EXPECT_EQ(verb.code[1177 - 1], 't');
    EXPECT_EQ(verb.code[19 - 1], 't');
    // A noun right after the verb takes no article ("hay perros"), also when
    // its mark is still undecided.
    if (c.subject == 3) {
      // In the other case word 3 is the determiner, so the mark is checked where word 3 is the
      // noun itself.
      EXPECT_EQ(s.e->words[3].code[1341 - 1], 'X');
    }
  }
}

TEST(LevelIntroducer, ThereReadAsAquiOnlySelectsTheVerbsMarkedVariants) {
  Search s = MakeSearch({"d000t | aqu\xA1", "v 14=r | ser/601/3", "n"}, 2);
  g_markerCalls.clear();
  s.Run(1, 1, 2);
  // Stops the test here on a wrong count, since the next lines read entry 0.
  ASSERT_EQ(g_markerCalls.size(), 1u);
  EXPECT_EQ(g_markerCalls[0].word, 2);
  EXPECT_EQ(g_markerCalls[0].marker, '^');
  EXPECT_EQ(g_markerCalls[0].flag, 1);
  EXPECT_STREQ(s.e->words[1].translation, "aqu\xA1#");
  EXPECT_STRNE(s.e->words[2].translation, "h#");
}

TEST(LevelIntroducer, JumpsOverAnInsertionBeforeTheVerb) {
  // the man , I think , came
  Search s = MakeSearch({"d", "n", ",", "m", "v", ",", "v"}, 7);
  // Going down from the comma at 6, the search must pass the inner verb at 5 and its pronoun at 4
  // and end at the noun at 2, not at the nearer pronoun.
  EXPECT_EQ(s.Run(6, 1, 7), 2);
}

TEST(LevelIntroducer, PronounsByPositionSixAndMarkedCandidate) {
  // 'r' at 6 is taken anywhere; 'm' at 6 (a subject pronoun) is taken at the
  // lower bound, and above it unless a break stands before it (then only
  // after a bracket or quote); any other pronoun is passed over.
  struct Case {
    std::vector<std::string> words;
    bool taken;
  };
  const Case cases[] = {
      {{"n", "m0000r", "v"}, true},
      {{"n", "m0000m", "v"}, true},   // which books she (does) read
      {{"p", "m0000m", "v"}, false},  // a break before the pronoun
      {{"(", "m0000m", "v"}, true},
      {{"n", "m0000P", "v"}, false},
  };
  for (const Case& c : cases) {
    Search s = MakeSearch(c.words, 3);
    // Compares with element 2 and not with an exact result, because for a pronoun that is passed
    // over the case fixes just that it isn't taken.
    EXPECT_EQ(s.Run(2, 1, 3) == 2, c.taken) << c.words[0] << " " << c.words[1];
  }
  // A candidate with 'c' at 1331 gives the element after it.
  Search marked = MakeSearch({"n", "c 1331=c", "n", "v"}, 4);
  EXPECT_EQ(marked.Run(3, 1, 4, '2'), 3);
}

}  // namespace
}  // namespace en_es
