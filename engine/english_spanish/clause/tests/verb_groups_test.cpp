// Verb group synthesis on verb-element fixtures, and the one-word verb group
// steps of the main pass.
#include "engine/english_spanish/clause/verb_synthesis.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/clause/enclitic_forms.h"
#include "engine/english_spanish/clause/group_builder_steps.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/clause/verb_groups.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

// Form codes given, and complement selections asked for, in call order.
static std::vector<std::pair<int16_t, int16_t>> g_forms;
static std::vector<std::pair<int16_t, int16_t>> g_complementSelections;

// Test paradigms 900..999 stand for verbs.
static bool TestVerbItem(int16_t paradigm) { return paradigm >= 900 && paradigm < 1000; }

void SetWordFormCode(CEngine* e, int16_t i, int16_t n) {
  g_forms.push_back({i, n});
  if (i < 1 || i > e->wordCount) return;
  for (int j = 0; j < kWordArraySize - 1; ++j)
    if (TestVerbItem(e->words[i].paradigms[j])) e->words[i].forms[j] = n;
}
int16_t SelectComplementVariants(CEngine*, int16_t i, int16_t kind) {
  g_complementSelections.push_back({i, kind});
  return 0;
}
// A form is its stem: the stems below are the forms.
void BuildWordForm(CEngine*, const char* stem, int16_t, int16_t, char* out, uint32_t) {
  std::snprintf(out, kWordFormSize, "%s", stem);
}
// The text goes in front of the word's translation as it stands.
void PrependTextToTranslation(CEngine* e, int16_t i, const char* t, int16_t, int16_t) {
  if (i < 1 || i > e->wordCount || t == nullptr || t[0] == '\0') return;
  const std::string text = std::string(t) + e->words[i].translation;
  std::snprintf(e->words[i].translation, kWordTranslationSize, "%s", text.c_str());
}
int16_t FindVerbVariant(CEngine* e, int16_t i, int16_t) {
  if (i < 1 || i > e->wordCount) return 0;
  for (int j = 0; j < kWordArraySize - 1; ++j)
    if (TestVerbItem(e->words[i].paradigms[j])) return int16_t(j + 1);
  return 0;
}

namespace {

EnginePtr Element(const std::vector<std::string>& words) {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : words) builder.Word(w);
  builder.Build();
  SetElements(engine.get(), {{1, int16_t(words.size())}});
  SetGroups(engine.get(), {});
  g_forms.clear();
  g_complementSelections.clear();
  return engine;
}

struct WordOut {
  int16_t word;
  std::string translation;
  int16_t paradigm;
  int16_t form;
};

struct SynthesisCase {
  const char* name;
  std::vector<std::string> words;  // one element: word 1 .. the head
  std::vector<WordOut> expected;
};

TEST(SynthesizeVerbGroup, HeadFeaturesGiveTheFormAndTheAuxiliary) {
  const std::vector<SynthesisCase> cases = {
      // "he has eaten": present block 13, third singular.
      {"perfect 3sg", {"v", "v3e00 7=p | com/950/61"}, {{1, "h#", 901, 10}, {2, "com#", 950, 61}}},
      {"perfect 1sg", {"v", "v1e00 7=p | com/950/61"}, {{1, "h#", 901, 8}}},
      {"perfect 3pl", {"v", "v3m00 7=p | com/950/61"}, {{1, "h#", 901, 13}}},
      // A conditional auxiliary stays in the conditional block.
      {"conditional perfect", {"v | dummy/950/52", "v3e00 7=p | com/950/61"}, {{1, "h#", 901, 52}}},
      // "will have eaten": the tense moves to "have", in the future block.
      {"future perfect",
       {"v", "v6", "v3e0f 7=p | com/950/61"},
       {{1, "#", 32000, 0}, {2, "h#", 901, 4}}},
      // "to have eaten": the infinitive keeps form 1 whatever its person letters.
      {"infinitive perfect", {"v | hab/950/1", "i1m00 7=p | com/950/61"}, {{1, "h#", 901, 1}}},
      // "they had been eaten" with a passive 'p' mark: the auxiliary is frozen
      // and "been" takes block 19.
      {"passive perfect",
       {"v", "v | s/902/61", "v3mp0 7=p 1262=p | com/950/61"},
       {{1, "#", 32000, 0}, {2, "s#", 902, 19}}},
      // "would have eaten" through the continuous letter: block 55.
      {"continuous perfect", {"v", "v3e0c 7=p | com/950/61"}, {{1, "h#", 901, 52}}},
      // Past perfect by the 'l' letter: block 7 is chosen.
      {"perfect with l at 1233", {"v", "v3e00 7=p 1233=l | com/950/61"}, {{1, "h#", 901, 4}}},
      // The chain already gave "have" its "h": the auxiliary is put once, and
      // only a text joined in front of it stays in front.
      {"perfect auxiliary from the chain", {"v6 | h/901/13", "v3e00 7=p | com/950/61"}, {{1, "h#", 901, 10}}},
      {"joined text before the auxiliary",
       {"v6 | ya\x01h/901/13", "v3e00 7=p | com/950/61"},
       {{1, "yah#", 901, 10}}},
      // "would have come": the auxiliary moves from "would" to "have" once,
      // whether the chain gave "would" the "h" or left it empty; a text joined
      // in front of "would" stays there.
      {"conditional perfect from the chain",
       {"v4 | h/901/52", "v6 | /32000/0", "v1e0c 7=p | ven/950/61"},
       {{1, "#", 32000, 0}, {2, "h#", 901, 50}}},
      {"conditional perfect with an empty modal",
       {"v4 | /32000/0", "v6 | /32000/0", "v1e0c 7=p | ven/950/61"},
       {{1, "#", 32000, 0}, {2, "h#", 901, 50}}},
      {"joined text before the moved auxiliary",
       {"v4 | ya\x01h/901/52", "v6 | /32000/0", "v1e0c 7=p | ven/950/61"},
       {{1, "ya#", 32000, 0}, {2, "h#", 901, 50}}},
      // A negated passive in the preterite takes the imperfect; "did not
      // eat" is a "do" chain ('d' at 25, one auxiliary at 1303) whose 'p' at
      // 4 is its past: the preterite stays.
      {"negated passive", {"v5 | /32000/0", "d0f | no", "v00p0 1262=n | com/950/22"}, {{3, "com#", 950, 16}}},
      // "has not seen": a negation alone keeps the perfect's auxiliary a verb
      // item of the present (the clitics go on it: "no lo ha visto"), and
      // "has not been seen" gives "been" no imperfect; so in the subjunctive.
      {"negated perfect", {"v", "d0f | no", "v3e00 7=p 1262=n | v/950/61"}, {{1, "h#", 901, 10}}},
      {"negated perfect passive",
       {"v", "d0f | no", "v | s/902/61", "v3e0p 7=p 1262=n | v/950/61"},
       {{1, "h#", 901, 10}, {3, "s#", 902, 61}}},
      {"negated perfect subjunctive",
       {"v", "d0f | no", "v3e00 7=p 1262=n 1337=s | v/950/61"},
       {{1, "h#", 901, 34}}},
      {"negated do chain",
       {"v5 | /32000/0", "d0f | no", "v00p0 25=d 1262=n 1303=1 | com/950/22"},
       {{3, "com#", 950, 22}}},
  };
  for (const SynthesisCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnginePtr engine = Element(c.words);
    SynthesizeVerbGroup(engine.get(), 1);
    for (const WordOut& w : c.expected) {
      SCOPED_TRACE(w.word);
      EXPECT_EQ(TranslationOf(engine.get(), w.word), w.translation);
      EXPECT_EQ(engine->words[w.word].paradigms[0], w.paradigm);
      EXPECT_EQ(engine->words[w.word].forms[0], w.form);
    }
    EXPECT_EQ(CodeLetter(engine.get(), int16_t(c.words.size()), 1277), '+');
  }
}

TEST(SynthesizeVerbGroup, RunsOncePerElement) {
  EnginePtr engine = Element({"v", "v3e00 7=p | com/950/61"});
  SynthesizeVerbGroup(engine.get(), 1);
  SetWordFromNotation(engine.get(), 1, "v");
  SynthesizeVerbGroup(engine.get(), 1);
  EXPECT_EQ(TranslationOf(engine.get(), 1), "#");
  EXPECT_EQ(engine->words[1].paradigms[0], 32000);
}

TEST(SynthesizeVerbGroup, ParticipleHeadOnlySelectsComplements) {
  EnginePtr engine = Element({"v", "e3e00 7=p | com/950/61"});
  SynthesizeVerbGroup(engine.get(), 1);
  ASSERT_EQ(g_complementSelections.size(), 1u);
  EXPECT_EQ(g_complementSelections[0], (std::pair<int16_t, int16_t>{2, 5}));
  EXPECT_EQ(TranslationOf(engine.get(), 1), "#");
  EXPECT_NE(CodeLetter(engine.get(), 2, 1277), '+');
  EXPECT_TRUE(g_forms.empty());
}

TEST(SynthesizeVerbGroup, ModalFirstWordTakesTheFormAndMarksTheHead) {
  // "could have eaten": the head's 'w' would block the form without the '0'.
  EnginePtr engine = Element({"v 1276=m | pod/950/52", "v", "v3e0w 7=p | com/950/61"});
  SynthesizeVerbGroup(engine.get(), 1);
  EXPECT_EQ(engine->words[1].forms[0], 52);
  EXPECT_EQ(TranslationOf(engine.get(), 1), "pod#");
  EXPECT_EQ(CodeLetter(engine.get(), 3, 5), 'm');
}

TEST(SynthesizeVerbGroup, PresentPassiveMovesPreteriteToPresent) {
  // "it is eaten": the head's preterite form 22 becomes the present 16.
  EnginePtr engine = Element({"v", "v3ep0 1262=p | com/950/22"});
  SynthesizeVerbGroup(engine.get(), 1);
  EXPECT_EQ(engine->words[2].forms[0], 16);
}

TEST(SynthesizeVerbGroup, OutOfRangeElementChangesNothing) {
  EnginePtr engine = Element({"v", "v3e00 7=p | com/950/61"});
  SynthesizeVerbGroup(engine.get(), 0);
  SynthesizeVerbGroup(engine.get(), int16_t(kElementSlots));
  SetElements(engine.get(), {{1, 40}});
  SynthesizeVerbGroup(engine.get(), 1);
  EXPECT_EQ(TranslationOf(engine.get(), 1), "#");
  EXPECT_EQ(TranslationOf(engine.get(), 2), "com#");
}

// ---- One-word verb groups ---------------------------------------------------------------

TEST(BuildVerbGroupAt, FailedChainPutsTheModalGroupsBack) {
  EnginePtr engine = Element({"f", "n1e", "."});
  SetGroups(engine.get(), {{1, 1}});
  int16_t p = 7;
  EXPECT_EQ(BuildVerbGroupAt(engine.get(), 2, &p, 0), 0);
  EXPECT_EQ(engine->groups.groupCount, 1);
  EXPECT_EQ(engine->groups.groupStart[1], 1);
  EXPECT_EQ(engine->groups.groupHead[1], 1);
}

struct FiniteCase {
  const char* word;
  int16_t form;
  char letter1;
  char letter4;
};

TEST(BuildFiniteVerbGroupAt, WithFlagWritesTheCodeIntoTheWord) {
  const std::vector<FiniteCase> cases = {
      // A past takes the preterite; with '^' at 14 the imperfect.
      {"v3e9 | com/950/1", 22, 'v', 'p'},
      {"v3ez | com/950/1", 22, 'v', 'p'},
      {"v3e9 14=^ | com/950/1", 16, 'v', 'p'},
      {"v3e0 | com/950/1", 13, 'v', 'r'},
  };
  for (const FiniteCase& c : cases) {
    SCOPED_TRACE(c.word);
    EnginePtr engine = Element({"n1e", c.word});
    engine->clause.predicateCount = 2;
    int16_t p = 0;
    EXPECT_EQ(BuildFiniteVerbGroupAt(engine.get(), &p, 2, 1), 1);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(engine->words[2].forms[0], c.form);
    EXPECT_EQ(CodeLetter(engine.get(), 2, 1), c.letter1);
    EXPECT_EQ(CodeLetter(engine.get(), 2, 4), c.letter4);
    EXPECT_EQ(CodeLetter(engine.get(), 2, 1303), '1');
    EXPECT_EQ(engine->groups.groupCount, 0);
    EXPECT_EQ(engine->clause.predicateCount, 2);
  }
}

TEST(BuildReclassifiedVerbGroup, FormDependsOnTheWordAndWhatFollows) {
  struct Case {
    std::vector<std::string> words;
    const char* next;
    int16_t form;
  };
  const std::vector<Case> cases = {
      {{"n1e", "nqe0 | com/950/1"}, "n0e", 13},
      {{"n1e", "nqe0 | com/950/1"}, "m00e", 25},
      {{"n1e", "nne0 | com/950/1"}, "n0e", 22},
      {{"d00", "nne0 14=^ | com/950/1"}, "n0e", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[1] + " / " + c.next);
    EnginePtr engine = Element(c.words);
    int16_t p = 0;
    BuildReclassifiedVerbGroup(engine.get(), &p, 2, c.next, 1);
    EXPECT_EQ(engine->words[2].forms[0], c.form);
    EXPECT_EQ(CodeLetter(engine.get(), 2, 1), 'v');
    EXPECT_EQ(CodeLetter(engine.get(), 2, 1277), '-');
    EXPECT_EQ(engine->groups.groupCount, 0);
  }
}


TEST(BuildReclassifiedVerbGroup, CountsAPredicateOnlyWhileTheListHasRoom) {
  for (const int16_t before : {int16_t(3), int16_t(kPredicateMax)}) {
    SCOPED_TRACE(before);
    EnginePtr engine = Element({"n1e", "nqe0 | com/950/1"});
    engine->clause.predicateCount = before;
    int16_t p = 0;
    EXPECT_EQ(BuildReclassifiedVerbGroup(engine.get(), &p, 2, "n0e", 0), 1);
    ASSERT_EQ(engine->groups.groupCount, 1);
    EXPECT_EQ(engine->groups.groupHead[1], 2);
    if (before < kPredicateMax) {
      EXPECT_EQ(engine->clause.predicateCount, before + 1);
      EXPECT_EQ(engine->clause.predicates[before], 1);
    } else {
      EXPECT_EQ(engine->clause.predicateCount, kPredicateMax);
    }
  }
}

// ---- Enclitic forms -------------------------------------------------------------------

// Paradigms 901..1000 are verbs while a test runs.
class EncliticForms : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memcpy(saved_, g_flexHeader, sizeof saved_);
    g_flexHeader[17] = 900;
    g_flexHeader[5] = 100;
  }
  void TearDown() override { std::memcpy(g_flexHeader, saved_, sizeof saved_); }
  int16_t saved_[kFlexValues] = {};
};

TEST_F(EncliticForms, AccentFollowsTheFormKind) {
  struct Case {
    const char* stem;
    int16_t form;
    const char* first;
    const char* second;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"dando", 62, "le", "", "d\xA0ndole"},
      {"dando", 1062, "se", "lo", "d\xA0ndoselo"},
      {"dar", 1, "le", "", "darle"},
      {"dar", 1, "se", "lo", "d\xA0rselo"},
      {"dar", 700, "se", "lo", "d\xA0rselo"},
      {"oiga", 57, "me", "", "\xA2igame"},
      {"come", 56, "lo", "", "c\xA2melo"},
      {"cu\xA0l", 56, "lo", "", "cu\xA0llo"},  // an accent already there stays alone
      {"busque", 57, "lo", "", "b\xA3squelo"},
      // The -s of "nosotros" goes before "nos" and "se"; another clitic
      // keeps it.
      {"sentemos", 58, "nos", "", "sent\x82monos"},
      {"compremos", 58, "se", "lo", "compr\x82moselo"},
      {"compremos", 58, "lo", "", "compr\x82moslo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    char stem[kWordFormSize] = {};
    std::strcpy(stem, c.stem);
    int16_t paradigm = 950, form = c.form;
    EXPECT_EQ(AttachEncliticToForm(nullptr, c.first, c.second, stem, &paradigm, &form), 1);
    EXPECT_STREQ(stem, c.expected);
    EXPECT_EQ(paradigm, 32000);
    EXPECT_EQ(form, 0);
  }
}

TEST_F(EncliticForms, RefusesWhatTakesNoEnclitic) {
  char stem[kWordFormSize] = "comemos";
  int16_t paradigm = 950, form = 11;
  EXPECT_EQ(AttachEncliticToForm(nullptr, "lo", "", stem, &paradigm, &form), 0);
  paradigm = 300;
  form = 62;
  EXPECT_EQ(AttachEncliticToForm(nullptr, "lo", "", stem, &paradigm, &form), 0);
  EXPECT_EQ(AttachEncliticToForm(nullptr, nullptr, "", stem, &paradigm, &form), 0);
  EXPECT_STREQ(stem, "comemos");
  EXPECT_EQ(form, 62);
}

TEST_F(EncliticForms, StopsAtTheFormBuffer) {
  char stem[kWordFormSize];
  std::memset(stem, 'a', sizeof stem - 1);
  stem[sizeof stem - 1] = '\0';
  stem[sizeof stem - 3] = 'n';
  stem[sizeof stem - 2] = 'd';
  int16_t paradigm = 950, form = 62;
  EXPECT_EQ(AttachEncliticToForm(nullptr, "le", "lo", stem, &paradigm, &form), 1);
  EXPECT_EQ(std::strlen(stem), size_t(kWordFormSize - 1));
}

// ---- Participle words ------------------------------------------------------------------

TEST(PrepareParticipleWord, MarksOnlyParticipleReadings) {
  EnginePtr engine = MakeTestEngine();
  char key[3] = {};
  bool found = false;
  for (const char* classes : {"vp", "pv", "ap", "pa", "p"})
    if (FindCodeForClasses(engine.get(), classes, key)) {
      found = true;
      break;
    }
  ASSERT_TRUE(found);
  const std::string k(key, 2);
  struct Case {
    std::string word;
    bool marked;
  };
  const std::vector<Case> cases = {
      {k + " 9=e", true},
      {k + " 9=e 16=_", true},
      {k + " 9=t", false},
      {k + " 9=_", false},
      {k + " 9=e 16=x", false},
      {k + " 9=e | comido/950/61 ; \x11\tcomer/950/1", false},
      {"n0 9=e", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EnginePtr e = Element({c.word});
    PrepareParticipleWord(e.get(), 1);
    EXPECT_EQ(CodeLetter(e.get(), 1, 16) == 'n', c.marked);
    EXPECT_EQ(CodeLetter(e.get(), 1, 113) == 'e', c.marked);
  }
  // Outside the sentence only the dummy word may change.
  EnginePtr e = Element({k + " 9=e"});
  const std::string before = CodeSpan(e.get(), 1, 1, 200);
  PrepareParticipleWord(e.get(), 5);
  EXPECT_EQ(CodeSpan(e.get(), 1, 1, 200), before);
}

}  // namespace
}  // namespace en_es
