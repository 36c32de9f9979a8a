// Fixed steps of the clause rule set on one-word clause elements (element k
// = word k): the stem "lament", the opening gerunds and the existential
// "there" before its predicate.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {

// The synthesis stage's variant selection, recorded: the word and the marks.
std::vector<std::pair<int16_t, std::string>> g_markerSelections;
int16_t SelectVariantsByMarkerSet(CEngine*, int16_t i, const char* markers, int16_t) {
  g_markerSelections.emplace_back(i, markers);
  return 0;
}

namespace {

EnginePtr Clause(const std::vector<std::string>& words) {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : words) builder.Word(w);
  builder.Build();
  SetOneWordElements(engine.get(), int16_t(words.size()));
  engine->clause.currentLevel = 1;
  return engine;
}

// The noun paradigms between the bases of the direction's header.
class ScopedParadigmBases {
 public:
  ScopedParadigmBases() : noun_(g_flexHeader[15]), adjective_(g_flexHeader[16]) {
    g_flexHeader[15] = 300;
    g_flexHeader[16] = 600;
  }
  ~ScopedParadigmBases() {
    g_flexHeader[15] = noun_;
    g_flexHeader[16] = adjective_;
  }

 private:
  int16_t noun_;
  int16_t adjective_;
};

void Predicates(CEngine* e, std::initializer_list<int16_t> elements) {
  ClauseWorkspace& c = e->clause;
  c.predicateCount = 0;
  for (int16_t k : elements) c.predicates[c.predicateCount++] = k;
}

TEST(RuleSetStepsTest, LamentKeepsTheTenseOfAParticipleOneBlockOn) {
  struct Case {
    int16_t form;
    int16_t lament;
  };
  const Case cases[] = {{10, 16}, {8, 14}, {13, 19}, {22, 16}, {20, 14}, {14, 14}, {19, 19}, {26, 26}};
  for (const Case& t : cases) {
    EnginePtr e = Clause({"n0 | pena", "v00p0 | feel/901/" + std::to_string(t.form), "n0 | x"});
    Predicates(e.get(), {2, 3});
    TranslateAsLamentar(e.get(), 2, 1, 0);
    EXPECT_EQ(e->words[2].paradigms[0], 903) << t.form;
    EXPECT_EQ(e->words[2].forms[0], t.lament) << t.form;
    EXPECT_STREQ(e->words[2].translation, "lament#");
  }
}

TEST(RuleSetStepsTest, LamentMarksTheElementAndTheNextPredicate) {
  // The verb stands before element 3, which is not a verb itself.
  EnginePtr e = Clause({"v0 | feel/901/4", "d0", "n0", "v0 27=0 | be"});
  Predicates(e.get(), {1, 4});
  e->words[3].code[1279 - 1] = 'm';
  TranslateAsLamentar(e.get(), 3, 1, 2);
  EXPECT_EQ(e->words[1].paradigms[0], 903);
  EXPECT_EQ(e->words[1].forms[0], 4);  // not a participle: the form stays
  EXPECT_EQ(e->words[3].code[17 - 1], 'g');
  EXPECT_EQ(e->words[4].code[27 - 1], '6');
  EXPECT_EQ(e->clause.levelKind[2], '\xA3');

  // A gerund element takes the stem itself; a request letter at 27 is cleared.
  EnginePtr g = Clause({"g0 | feeling", "v0 27=1 | be"});
  Predicates(g.get(), {1, 2});
  TranslateAsLamentar(g.get(), 1, 1, 0);
  EXPECT_EQ(g->words[1].paradigms[0], 903);
  EXPECT_EQ(g->words[1].code[10 - 1], 'g');
  EXPECT_EQ(g->words[2].code[27 - 1], '0');
}

TEST(RuleSetStepsTest, OpeningGerundsBecomeNounsUntilAnotherKindOfElement) {
  ScopedParadigmBases bases;
  EnginePtr e = Clause({"g0", "gg 22=? 1146=o | swimming/301/1", "c0", "gg 22=?", "n0", "gg 22=?", "v0"});
  TranslateOpeningGerunds(e.get(), 1);
  const WordRecord* w = e->words;
  EXPECT_EQ(std::string(w[2].code, 2), "ng");
  EXPECT_EQ(w[2].code[1341 - 1], 'N');  // it has a noun item
  EXPECT_EQ(e->clause.elementStart[2], 1);
  EXPECT_EQ(std::string(w[4].code, 2), "ng");
  EXPECT_EQ(w[4].code[1341 - 1], ' ');  // no 'o' at 1146: the noun variants are kept instead
  EXPECT_EQ(std::string(w[1].code, 2), "g0");  // subclass not 'g': passed over
  EXPECT_EQ(std::string(w[6].code, 2), "gg");  // behind the noun element
}

// "Reading books is fun": an opening gerund before a noun group keeps only
// its variants marked 0xBE; without the group, after a determiner or
// without the noun letter it keeps them all.
TEST(RuleSetStepsTest, OpeningGerundBeforeANounGroupKeepsItsMarkedVariants) {
  ScopedParadigmBases bases;
  const std::string gerund = "gg 22=? 1146=o 73=n 373=n | lectura/301/1 ; \xBE\tleer/301/1";
  const std::string plain = "gg 22=? 1146=o | lectura/301/1 ; \xBE\tleer/301/1";
  struct Case {
    std::vector<std::string> words;
    int16_t element;
    bool kept;
  };
  const Case cases[] = {
      {{gerund, "n0 | libro/301/1", "v0 | es", ".0"}, 1, true},
      {{gerund, "v0 | es", "a0 | bueno", ".0"}, 1, false},                   // no noun group follows
      {{"t0 | el", gerund, "n0 | libro/301/1", "v0 | es", ".0"}, 2, false},  // after a determiner
      {{plain, "n0 | libro/301/1", "v0 | es", ".0"}, 1, false},
  };
  for (const Case& c : cases) {
    EnginePtr e = Clause(c.words);
    g_markerSelections.clear();
    TranslateOpeningGerunds(e.get(), c.element);
    const bool selected = g_markerSelections.size() == 1 && g_markerSelections[0].first == c.element &&
                          g_markerSelections[0].second == "\xBE";
    EXPECT_EQ(selected, c.kept) << c.words[0] << " " << c.words[1];
    EXPECT_EQ(g_markerSelections.empty(), !c.kept);
  }
}

TEST(RuleSetStepsTest, ThereBeforeItsPredicateIsTheExistential) {
  EnginePtr e = Clause({"d000t | all\xA1", "v0 | is", "n0 | gato"});
  Predicates(e.get(), {2});
  ClauseWorkspace& c = e->clause;
  c.levelPredicate[1] = 1;
  c.levelVerbElement[1] = 2;
  c.scanFloor[1] = 1;
  c.levelAnalysis[1][14 - 1] = 'r';
  EXPECT_EQ(ApplyDeterminerPredicateRule(e.get(), 1), 1);
  EXPECT_EQ(c.levelIntroducer[1], 3);
  EXPECT_EQ(e->words[1].code[0], 'm');  // "there" is the pronoun of the existential

  struct Case {
    const char* why;
    int16_t introducer;
    char analysis14;
    const char* next;
  };
  const Case refused[] = {
      {"the level has an introducer", 1, 'r', "v0"},
      {"the verb is not a copula", 0, '0', "v0"},
      {"a comma follows", 0, 'r', ","},
  };
  for (const Case& t : refused) {
    EnginePtr r = Clause({"d000t | all\xA1", t.next, "v0 | is"});
    Predicates(r.get(), {3});
    ClauseWorkspace& rc = r->clause;
    rc.levelPredicate[1] = 1;
    rc.levelVerbElement[1] = 3;
    rc.scanFloor[1] = 1;
    rc.levelIntroducer[1] = t.introducer;
    rc.levelAnalysis[1][14 - 1] = t.analysis14;
    EXPECT_EQ(ApplyDeterminerPredicateRule(r.get(), 1), 0) << t.why;
    EXPECT_EQ(r->words[1].code[0], 'd') << t.why;
  }
}

}  // namespace
}  // namespace en_es
