// The transfer's steps on words and clause elements.
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"
#include "engine/english_spanish/clause/transfer_rule_steps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

static std::vector<std::pair<int16_t, int16_t>> g_forms;  // SetWordFormCode calls
static std::vector<std::string> g_agreements;              // SetVariantAgreement calls
static std::vector<std::string> g_selections;              // SelectVariantsByMarker calls

int16_t SelectVariantsByMarker(CEngine*, int16_t i, char marker, int16_t drop, int16_t*) {
  g_selections.push_back(std::to_string(i) + marker + std::to_string(drop));
  return 1;
}

void SetWordFormCode(CEngine* e, int16_t i, int16_t n) {
  g_forms.push_back({i, n});
  if (i >= 1 && i <= e->wordCount) e->words[i].forms[0] = n;
}
void SetVariantAgreement(CEngine*, int16_t i, char number, char gender, int, int, int c) {
  g_agreements.push_back(std::to_string(i) + number + gender + std::to_string(c));
}
// Text put in front shows as "[text]".
void PrependTextToTranslation(CEngine* e, int16_t i, const char* t, int16_t, int16_t) {
  if (i < 1 || i > e->wordCount) return;
  const std::string out = "[" + std::string(t) + "]" + e->words[i].translation;
  std::strncpy(e->words[i].translation, out.c_str(), kWordTranslationSize - 1);
}

namespace {

EnginePtr Sentence(const std::vector<std::string>& words) {
  g_flexHeader[17] = 900;  // verb paradigms 901..1000
  g_flexHeader[5] = 100;
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : words) builder.Word(w);
  builder.Build();
  SetOneWordElements(engine.get(), int16_t(words.size()));
  SetGroups(engine.get(), {});
  g_forms.clear();
  g_agreements.clear();
  g_selections.clear();
  return engine;
}

TEST(TranslateNowhere, NeedsAPersonDigitOnTheVerb) {
  for (const char digit : {'0', ' ', '3'}) {
    EnginePtr engine = Sentence({"v | ir/950/13", "d0002 | a ninguna parte", "d0003 | x"});
    SetCodeLetter(engine.get(), 1, 27, digit);
    TranslateNowhere(engine.get(), 1, 3);
    EXPECT_EQ(TranslationOf(engine.get(), 2), digit == '3' ? "en ninguna parte#" : "a ninguna parte#") << digit;
    EXPECT_EQ(TranslationOf(engine.get(), 3), "x#");
  }
}

TEST(SetRelativeConnectorParadigm, ChoosesByTheConnectorsLetters) {
  struct Case {
    const char* code;
    int16_t paradigm;  // 0: left alone
  };
  const std::vector<Case> cases = {
      {"j\xA1" "00p", 728},  // 'p' at 5 wins
      {"j\xA1" "000", 727},
      {"j0000", 0},
      {"n\xA1" "00p", 0},
  };
  for (const Case& c : cases) {
    EnginePtr engine = Sentence({std::string(c.code) + " | que"});
    SetRelativeConnectorParadigm(engine.get(), 1, 'm', 'f');
    if (c.paradigm == 0) {
      EXPECT_EQ(TranslationOf(engine.get(), 1), "que#");
      EXPECT_TRUE(g_agreements.empty());
      continue;
    }
    EXPECT_EQ(TranslationOf(engine.get(), 1), "#");
    EXPECT_EQ(engine->words[1].paradigms[0], c.paradigm);
    EXPECT_EQ(engine->words[1].forms[0], 1);
    EXPECT_EQ(g_agreements, std::vector<std::string>{"1mf1"});
  }
}

TEST(MarkFirstPersonPronoun, WordOrDummy) {
  EnginePtr engine = Sentence({"m00e1oP | yo/701/3"});
  MarkFirstPersonPronoun(engine.get(), 1);
  EXPECT_EQ(CodeLetter(engine.get(), 1, 6), 'r');
  EXPECT_EQ(engine->words[1].forms[0], 1);
  MarkFirstPersonPronoun(engine.get(), 5);  // outside: the dummy word only
  EXPECT_EQ(CodeLetter(engine.get(), 0, 6), 'r');
}

TEST(MoveWordAfterPronoun, OnlyBeforeAPronoun) {
  EnginePtr engine = Sentence({"d | ya", "v | dar/950/13", "m | le"});
  MoveWordAfterPronoun(engine.get(), 1);
  EXPECT_EQ(TranslationOf(engine.get(), 1), "dar#");
  EXPECT_EQ(TranslationOf(engine.get(), 2), "le#");
  EXPECT_EQ(TranslationOf(engine.get(), 3), "ya#");
  EnginePtr noun = Sentence({"d | ya", "v | dar/950/13", "n | casa"});
  MoveWordAfterPronoun(noun.get(), 1);
  EXPECT_EQ(TranslationOf(noun.get(), 1), "ya#");
}

TEST(TranslateHayQue, AppendsHayQueAndPushesTheGroup) {
  // "one has to go" after the 'j' word: f = 2, t = 3.
  EnginePtr engine = Sentence({"j000w | x", "v | ten/950/13", "v | ir/950/1"});
  int16_t end = 3, end2 = 0;
  TranslateHayQue(engine.get(), 2, 3, &end, &end2);
  EXPECT_EQ(TranslationOf(engine.get(), 1), "x hay que#");
  // 'j' without 'j' at 2 before f joins the group, which then starts there.
  ASSERT_EQ(engine->groups.groupCount, 1);
  EXPECT_EQ(engine->groups.groupStart[1], 1);
  EXPECT_EQ(engine->groups.groupHead[1], 3);
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1326), 'i');
  EXPECT_EQ(CodeLetter(engine.get(), 3, 2), 'j');
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1279), 'm');
  EXPECT_EQ(end2, 3);
}

TEST(CollapseEmptyAuxiliary, MergesAnEmptyAuxiliaryIntoTheMainVerb) {
  // "did eat": the auxiliary has the empty text of 902.
  EnginePtr engine = Sentence({"v | /902/22", "v0000x | com/950/1"});
  SetElements(engine.get(), {{1, 2}});
  std::strcpy(engine->words[1].translation, "#");
  int16_t form = 0;
  EXPECT_EQ(CollapseEmptyAuxiliary(engine.get(), 1, &form, 1), 1);
  EXPECT_EQ(form, 16);  // 22 less 6 with flag bit 0
  EXPECT_EQ(engine->words[1].paradigms[0], 32000);
  EXPECT_EQ(engine->words[2].forms[0], 16);
  EXPECT_EQ(CodeLetter(engine.get(), 2, 6), '0');

  // An auxiliary with a text stays.
  EnginePtr kept = Sentence({"v | est/907/13", "v0000x | com/950/62"});
  SetElements(kept.get(), {{1, 2}});
  EXPECT_EQ(CollapseEmptyAuxiliary(kept.get(), 1, &form, 0), 0);
  EXPECT_EQ(form, 13);
  EXPECT_EQ(TranslationOf(kept.get(), 1), "est#");
  // A head without a letter at 6 is no case.
  EXPECT_EQ(CollapseEmptyAuxiliary(engine.get(), 1, &form, 0), 0);
  EXPECT_EQ(form, 1);
}

TEST(SelectChainVerbVariants, LastVerbDropsChainVariantsEarlierOnesKeepThem) {
  EnginePtr engine = Sentence({"v | ]\tdeb/950/1 ; ^\tten/950/1 ; x/950/1", "d | y", "v | ]\tpod/950/1 ; z/950/1"});
  SelectChainVerbVariants(engine.get(), 1, 3);
  EXPECT_EQ(TranslationOf(engine.get(), 3), "z#");
  EXPECT_EQ(std::string(engine->words[1].translation).find("ten"), std::string::npos);
}

TEST(SetPronounVariantForms, ReformsTheLastWordWithAPronounItem) {
  // Form 61 of a verb paradigm is a special form: 'm' and 'f' make it 65.
  EnginePtr engine = Sentence({"v | lo/950/61", "v | la/950/61 ; x/950/13"});
  SetPronounVariantForms(engine.get(), 1, 2, 'm', 'f');
  EXPECT_EQ(engine->words[2].forms[0], 65);
  EXPECT_EQ(engine->words[2].forms[1], 13);
  EXPECT_EQ(engine->words[1].forms[0], 61);  // the walk stopped at word 2
}

TEST(SelectVerbVariantsByComplement, ComplementMarkDecidesTheVerbVariants) {
  // "look at": the verb with 'r' at 14 and a '^' variant, the preposition
  // after it marked 0xB8.
  EnginePtr engine = Sentence({"v 14=r | ^\tmir/950/13 ; ver/950/13", "p | \xB8\ta ; en", "n | casa"});
  SelectVerbVariantsByComplement(engine.get(), 1, 3);
  EXPECT_EQ(g_selections, (std::vector<std::string>{"2\xB8" "0", "1^1"}));

  // Without the mark on the preposition nothing is chosen.
  EnginePtr plain = Sentence({"v 14=r | ^\tmir/950/13 ; ver/950/13", "p | a ; en", "n | casa"});
  SelectVerbVariantsByComplement(plain.get(), 1, 3);
  EXPECT_TRUE(g_selections.empty());

  // A verb without 'r' at 14, 1329 or 1209 is left alone.
  EnginePtr none = Sentence({"v | ^\tmir/950/13 ; ver/950/13", "p | \xB8\ta ; en", "n | casa"});
  SelectVerbVariantsByComplement(none.get(), 1, 3);
  EXPECT_TRUE(g_selections.empty());
}

}  // namespace
}  // namespace en_es
