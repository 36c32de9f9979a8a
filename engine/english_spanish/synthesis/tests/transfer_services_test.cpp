// Transfer services of the clause rules over the real variant steps: the
// reset of a word's special choices, the level's predicate, an inserted
// element's word, the leading texts of a translation, a merged stretch and
// the pronoun before a demonstrative.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/group_transfer.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/alternative_prefixes.h"
#include "engine/english_spanish/synthesis/level_predicate_services.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {
namespace {

class TransferServicesTest : public FormEngineTest {
 protected:
  void SetUp() override {
    FormEngineTest::SetUp();
    saved_ = g_groupTransferHooks;
    GroupTransferHooks& h = g_groupTransferHooks;
    h.setElementPronounDefaults = SetElementPronounDefaults;
    h.setVerbTransitivity = SetVerbTransitivity;
    h.dropMarkedVariants = DropMarkedVariants;
    savedReadings_ = g_readingHooks;
    g_readingHooks.selectComplementVariants = SelectComplementVariants;
    g_readingHooks.dropComplementVariants = DropComplementVariants;
  }
  void TearDown() override {
    g_groupTransferHooks = saved_;
    g_readingHooks = savedReadings_;
    FormEngineTest::TearDown();
  }
  const char* Text(int i) const { return engine_->words[i].translation; }
  GroupTransferHooks saved_;
  ReadingHooks savedReadings_;
};

TEST_F(TransferServicesTest, PlainTranslationsLoseTheSpecialVariants) {
  struct Case {
    const char* word;
    const char* allowed;
    const char* text;
  };
  const Case cases[] = {
      // A special mark ('_') and an unlisted mark ('Q') go; the plain stays.
      {"n0 | _\tcasa ; Q\thogar ; vivienda", "", "vivienda#"},
      // A listed mark stays with its variant.
      {"n0 | Q\thogar ; vivienda", "Q", "Q\thogar#vivienda#"},
      // 'P' only loses its mark.
      {"n0 | P\thogar ; vivienda", "", "hogar#vivienda#"},
      // So does an animate-subject reading that no subject decided.
      {"v0 | M\ttrabaj ; funcion", "", "trabaj#funcion#"},
      // An adjective keeps its 0x11 variants, without the mark.
      {"a0 | \x11\tmayor ; grande", "", "mayor#"},
  };
  for (const Case& c : cases) {
    Sentence({c.word});
    KeepPlainTranslations(engine_, 1, c.allowed);
    EXPECT_STREQ(Text(1), c.text) << c.word;
  }
}

TEST_F(TransferServicesTest, LevelPredicateSettlesTheClauseKindAndTheLetters) {
  Sentence({"d000p", "v0 17=j 27=0", "n0"});
  OneWordLevel();
  ClauseWorkspace& c = engine_->clause;
  c.predicateCount = 1;
  c.predicates[0] = 2;
  c.levelPredicate[1] = 1;
  int16_t after = 0;
  AnalyseLevelPredicate(engine_, 1, c.predicates, &after);
  EXPECT_EQ(after, 3);
  EXPECT_EQ(c.levelVerbElement[1], 2);
  EXPECT_EQ(Word(2).code[17 - 1], 't');
  EXPECT_EQ(c.levelAnalysis[1][17 - 1], 't');
  EXPECT_EQ(c.prePredicateCategory, 'd');
  EXPECT_EQ(c.prePredicatePos5, 'p');

  // With a form request the kind becomes 'g'.
  engine_->words[2].code[17 - 1] = 'j';
  engine_->words[2].code[27 - 1] = '1';
  AnalyseLevelPredicate(engine_, 1, c.predicates, &after);
  EXPECT_EQ(Word(2).code[17 - 1], 'g');
}

TEST_F(TransferServicesTest, AnInsertedElementGetsItsOwnWordBehindThePreviousHead) {
  Sentence({"n0 | gato", "v0 | come", "n0 | pan"});
  ClauseWorkspace& c = engine_->clause;
  // Elements: 1 = word 1, 2 = new and empty, 3 = word 2, 4 = word 3.
  c.elementCount = 4;
  c.elementStart[1] = c.elementHead[1] = 1;
  c.elementStart[2] = c.elementHead[2] = 0;
  c.elementStart[3] = c.elementHead[3] = 2;
  c.elementStart[4] = c.elementHead[4] = 3;
  ASSERT_EQ(InsertElementWord(engine_, 2, 0, nullptr, -1), 1);
  EXPECT_EQ(engine_->wordCount, 4);
  EXPECT_EQ(c.elementHead[2], 2);
  EXPECT_EQ(c.elementStart[2], 2);
  EXPECT_EQ(c.elementHead[3], 3);
  EXPECT_EQ(c.elementHead[4], 4);
  EXPECT_STREQ(Text(3), "come#");

  // A full sentence takes no further word.
  engine_->wordCount = kWordRecordCount - 1;
  EXPECT_EQ(InsertElementWord(engine_, 2, 0, nullptr, -1), 0);
}

TEST_F(TransferServicesTest, SharedLeadingTextsComeOffTheAlternatives) {
  struct Case {
    const char* word;
    int16_t separator;
    const char* lead;
    const char* rest;
  };
  const Case cases[] = {
      {"v0 | lo\x01vi ; lo\x01mir\xA0", 1, "lo\x01", "vi#mir\xA0#"},
      {"v0 | lo\x01vi ; la\x01vi", 1, "", "lo\x01vi#la\x01vi#"},  // not shared
      {"v0 | no lo\x01vi", 1, "", "no lo\x01vi#"},                  // a blank comes first
      {"v0 | d\x02" "ella", 2, "d\x02", "ella#"},
  };
  for (const Case& c : cases) {
    Sentence({c.word});
    WordRecord& r = engine_->words[1];
    AlternativesList list;
    InitAlternativesList(engine_, &list);
    ASSERT_NE(LoadAlternatives(&list, r.translation, r.paradigms, r.forms, r.thirdValues, r.code), 0);
    char lead[kWordTranslationSize] = "?";
    SplitAlternativePrefix(&list, lead, c.separator);
    WriteAlternatives(&list, r.translation, r.paradigms, r.forms, r.thirdValues);
    FreeAlternativesList(&list);
    EXPECT_STREQ(lead, c.lead) << c.word;
    EXPECT_STREQ(Text(1), c.rest) << c.word;
  }
}

TEST_F(TransferServicesTest, InflectedLeadingTextIsTakenFromACopy) {
  Sentence({"v0 | \x0F\thabl/903/10 ; dec/903/10"});
  char out[kWordTranslationSize];
  EXPECT_EQ(TakeInflectedPrefix(engine_, 1, out, 1), 5);
  EXPECT_STREQ(out, "habla");
  EXPECT_EQ(Word(1).paradigms[0], 903);  // the word keeps its translation

  Sentence({"v0 | me\x01habl/903/10"});
  TakeInflectedPrefix(engine_, 1, out, 1);
  EXPECT_STREQ(out, "me");
}

TEST_F(TransferServicesTest, MergedStretchAgreesWithItsHead) {
  // An adjective and a noun modifier before a feminine plural head.
  Sentence({"a0 | viej/601/1", "n0 | piedra/301/1", "n0 1340=m 1342=f 1344=1 1348=R | casa/451/2"});
  AgreeMergedRange(engine_, 1, 3, 1);
  EXPECT_EQ(Word(1).forms[0], 4);
  EXPECT_EQ(Word(2).forms[0], 1);
}

TEST_F(TransferServicesTest, PronounBeforeADemonstrativeGivesItsNumber) {
  Sentence({"m00m2 | vosotros", "m0 1254=t | aquel/601/1"});
  LinkPronounToDemonstrative(engine_, 1, 2);
  EXPECT_EQ(Word(1).paradigms[0], 710);
  EXPECT_EQ(Word(1).forms[0], 1);
  EXPECT_EQ(Word(2).forms[0], 3);
}

}  // namespace
}  // namespace en_es
