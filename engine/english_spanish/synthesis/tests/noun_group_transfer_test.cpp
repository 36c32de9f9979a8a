// Noun groups into Spanish on clause fixtures: order, articles, "de"
// phrases, numerals and quantifiers, coordination marks, the trial mode.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class NounGroupTest : public FormEngineTest {
 protected:
  void Build(const std::vector<std::string>& words, std::initializer_list<ElementNote> elements) {
    SentenceBuilder builder(engine_);
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
    SetElements(engine_, elements);
    SetLevel(engine_, 1, {1, engine_->clause.elementCount, 0, 'm'});
  }
  int16_t Transfer(int16_t k, int16_t flags = kNounGroupNormal) { return TransferNounGroup(engine_, &k, flags); }
  std::string Texts() const {
    std::string out;
    for (int i = 1; i <= engine_->wordCount; ++i) out += std::string(i > 1 ? " | " : "") + Word(i).translation;
    return out;
  }
  unsigned char Letter(int i, int p) const { return static_cast<unsigned char>(Word(i).code[p - 1]); }
};

struct GroupCase {
  const char* name;
  std::vector<std::string> words;
  std::vector<ElementNote> elements;
  const char* texts;
  std::vector<std::string> slots;  // Slots() of each word, "" unchecked
};

TEST_F(NounGroupTest, GroupsTakeSpanishOrderArticlesAndAgreement) {
  const GroupCase cases[] = {
      {"the white house", {"t0", "a0 | blanc/601/1", "n0 1341=N | casa/451/1"}, {{2, 3}},
       "# | la\x01" "casa# | blanc#", {"", "", "601/2"}},
      {"the old houses", {"t0", "a0 | viej/601/1", "n0 1341=N | casa/451/2"}, {{2, 3}},
       "# | las\x01" "casa# | viej#", {"", "", "601/4"}},
      {"a red car", {"t0 4=e", "a0 | roj/601/2", "n0 | coche/301/1"}, {{2, 3}},
       "# | un\x01" "coche# | roj#", {"", "", "601/1"}},
      {"a stone wall: the modifier behind with de", {"t0 4=e", "n0 | piedra/451/1", "n0 | muro/301/1"}, {{1, 3}},
       "# | un\x01muro# | de\x01piedra#", {"", "301/1", "451/1"}},
      {"the city council: a countable modifier has its article",
       {"t0", "n0 1210=1 | ciudad/451/1", "n0 1341=N | consejo/301/1"}, {{1, 3}},
       "# | el\x01" "consejo# | de\x01la\x01" "ciudad#", {}},
      {"a hundred books", {"t0 4=e | un", "n0 6=& 4=e | cien", "n0 | libro/301/2"}, {{1, 2}, {2, 3}},
       "# | cien# | libro#", {}},
      {"cien before a numeral", {"n0 6=& 4=e | cien", "h0 | mil"}, {{0, 1}, {1, 2}}, "ciento# | mil#", {}},
      {"todo gets lo", {"h0 | todo", "n0 | libro/301/2"}, {{1, 2}}, "todo&lo# | libro#", {}},
      {"noun after a quantifier of kind a",
       {"s0 5=a | cada", "n0 | casa/451/2 & blanc/601/4 ; libro/301/2 & roj/601/3"}, {{1, 2}},
       "cada# | casa&blanc#libro&roj#", {"", "451/1 601/2 301/1 601/1"}},
  };
  for (const GroupCase& c : cases) {
    std::vector<ElementNote> elements = c.elements;
    SentenceBuilder builder(engine_);
    for (const std::string& w : c.words) builder.Word(w);
    builder.Build();
    ClauseWorkspace& cw = engine_->clause;
    cw.elementCount = int16_t(elements.size());
    for (size_t k = 0; k < elements.size(); ++k) {
      cw.elementStart[k + 1] = elements[k].first;
      cw.elementHead[k + 1] = elements[k].head;
    }
    SetLevel(engine_, 1, {1, cw.elementCount, 0, 'm'});
    for (int16_t k = 1; k <= cw.elementCount; ++k) Transfer(k);
    EXPECT_EQ(Texts(), c.texts) << c.name;
    for (size_t i = 0; i < c.slots.size(); ++i)
      if (!c.slots[i].empty()) {
        EXPECT_EQ(Slots(Word(int(i + 1))), c.slots[i]) << c.name << " word " << i + 1;
      }
  }
}

TEST_F(NounGroupTest, ArticleBeforeAStressedANounStaysMasculineSingular) {
  // 551 lies in the stressed-a range ("agua", "arma"), 451 does not.
  const struct {
    const char* article;
    const char* head;
    const char* slots;
  } cases[] = {
      {"t0 | /716/1", "n0 1341=N | agua/551/1", "716/1"},     // el agua
      {"t0 | /716/1", "n0 1341=N | arma/551/2", "716/4"},     // las armas
      {"t0 | /716/1", "n0 1341=N | casa/451/1", "716/2"},     // la casa
      {"t0 4=e | un/724/1", "n0 | arma/551/1", "724/1"},      // un arma
      {"t0 4=e | un/724/1", "n0 | casa/451/1", "724/2"},      // una casa
      {"t0 | est/712/1", "n0 1341=N | agua/551/1", "712/2"},  // esta agua
  };
  for (const auto& c : cases) {
    Build({c.article, c.head}, {{1, 2}});
    Transfer(1);
    EXPECT_EQ(Slots(Word(1)), c.slots) << c.article << " + " << c.head;
  }
}

TEST_F(NounGroupTest, NumeralOfOneHundredAndItsUnitStaySingular) {
  // A cardinal (number mark 'h' at 1179) before a plural noun: "ciento" and
  // the unit "un" agree in gender only; "doscien" takes the plural. The
  // "veintiun" of 21 is "veintiuna", or "veinti\xA3n" before a masculine noun.
  const struct {
    const char* numeral;
    const char* head;
    const char* slots;
  } cases[] = {
      {"a0 1179=h | cien/619/1 & un/724/1", "n0 | perro/301/2", "619/1 724/1"},     // ciento un perros
      {"a0 1179=h | cien/619/1 & un/724/1", "n0 | casa/451/2", "619/2 724/2"},      // ciento una casas
      {"a0 1179=h | doscien/619/3 & un/724/1", "n0 | perro/301/2", "619/3 724/1"},  // doscientos un perros
      {"a0 1179=h | doscien/619/3", "n0 | casa/451/2", "619/4"},                    // doscientas casas
      {"a0 | un/724/1", "n0 | perro/301/2", "724/3"},                               // no number mark
      {"a0 1179=h | veintiun/601/1", "n0 | casa/451/2", "601/2"},                  // veintiuna casas
      {"a0 1179=h | veintiun/601/1", "n0 | perro/301/2", "32000/0"},               // veintiún perros
      {"a0 | veintiun/601/1", "n0 | perro/301/2", "601/3"},                         // no number mark
  };
  for (const auto& c : cases) {
    Build({c.numeral, c.head}, {{1, 2}});
    Transfer(1);
    // The numeral may stand behind the noun now.
    const int numeral = Word(1).code[0] == 'n' ? 2 : 1;
    EXPECT_EQ(Slots(Word(numeral)), c.slots) << c.numeral << " + " << c.head;
    if (std::string(c.slots).find("32000") != std::string::npos) {
      EXPECT_NE(std::string(Word(numeral).translation).find("veinti\xA3n"), std::string::npos);
    }
  }
}

TEST_F(NounGroupTest, AgreementGoesIntoTheHeadPositionsSlots) {
  Build({"t0", "a0 | blanc/601/1", "n0 1341=N | casa/451/1"}, {{2, 3}});
  EXPECT_EQ(Transfer(1), 1);
  EXPECT_EQ(Letter(3, kPosSlot1Gender), 'f');
  EXPECT_EQ(Letter(3, kPosSlot1Number), 'e');
  EXPECT_EQ(Letter(3, kPosSlot0Gender), 'f');
  EXPECT_EQ(Letter(3, kPosNounGroupState), 'Y');
  // Once only: a second call changes nothing.
  const std::string before = Texts();
  EXPECT_EQ(Transfer(1), 0);
  EXPECT_EQ(Texts(), before);
}

TEST_F(NounGroupTest, GroupCodeStaysAtTheHeadPositionKeptLettersWithTheWord) {
  // After the reversal the modifier's record stands at the head position:
  // it takes the group's code but keeps its own link and kept marks.
  Build({"t0 4=e", "n0 1327=s 1320=q | piedra/451/1", "n0 1327=b 1210=1 | muro/301/1"}, {{1, 3}});
  Transfer(1);
  EXPECT_STREQ(Word(3).translation, "de\x01piedra#");
  EXPECT_EQ(Letter(3, 1327), 's');
  EXPECT_EQ(Letter(3, kPosLinkMark), 'q');
  EXPECT_EQ(Letter(3, kPosCountability), '1');
  EXPECT_EQ(Letter(3, kPosNounGroupState), 'Y');
  EXPECT_EQ(Letter(3, kPosSlot1Gender), 'm');
}

TEST_F(NounGroupTest, NounChainBeforeTheStartMovesBehindTheHead) {
  Build({"t0", "n0 5=s 1341=N | ciudad/451/1", "a0 | nuev/601/1", "n0 1341=N | consejo/301/1"}, {{3, 4}});
  Transfer(1);
  // The city's new council: the possessor goes behind with "de" and its own
  // article; the adjective agrees with the head.
  EXPECT_EQ(Texts(), "el\x01" "consejo# | nuev# | de# | la\x01" "ciudad#");
  EXPECT_EQ(Slots(Word(2)), "601/1");
}

TEST_F(NounGroupTest, TransferredHeadIsLeftAlone) {
  Build({"t0 4=e", "n0 1345=Y 1210=1 | libro/301/1"}, {{1, 2}});
  auto before = std::make_unique<WordRecord>(Word(2));
  EXPECT_EQ(Transfer(1), 0);
  EXPECT_EQ(std::memcmp(before.get(), &Word(2), sizeof(WordRecord)), 0);
  EXPECT_STREQ(Word(1).translation, "#");
}

TEST_F(NounGroupTest, TanBeforeAnAdjective) {
  Build({"d0 1308=w", "t0 4=e | un", "a0 | grand/602/1", "n0 | casa/451/1"}, {{3, 4}});
  Transfer(1);
  bool found = false;
  for (int i = 1; i <= engine_->wordCount; ++i)
    if (std::strcmp(Word(i).translation, "tan#") == 0) {
      found = true;
      EXPECT_EQ(std::string(Word(i).code, 8), "d0000000");
    }
  EXPECT_TRUE(found) << Texts();
}

// "What a day!": the article that the exclamative word made a modifier has
// no adjective to become "tan" before, and prints nothing.
TEST_F(NounGroupTest, ArticleWithoutAnAdjectiveAfterAnExclamativeWordPrintsNothing) {
  Build({"s0 1308=w | qu\x82", "a0 | un/724/1", "n0 | d\xA1" "a/301/1"}, {{2, 3}});
  Transfer(1);
  EXPECT_EQ(Texts().find("un"), std::string::npos) << Texts();
  // Without the exclamative mark the article stays.
  Build({"s0 | qu\x82", "a0 | un/724/1", "n0 | d\xA1" "a/301/1"}, {{2, 3}});
  Transfer(1);
  EXPECT_NE(Texts().find("un"), std::string::npos) << Texts();
}

TEST_F(NounGroupTest, CoordinatedHeadsShareTheirArticleMark) {
  // A subject member marked 'a' leads: the other singular member gets 'N'.
  Build({"n0 1166=f 1175=a 1341=0 1340=e | casa/451/1", "c0 | y", "n0 1166=l 1341=0 1340=e | perro/301/1"},
        {{0, 1}, {1, 2}, {2, 3}});
  Transfer(1);
  EXPECT_EQ(Letter(3, kPosArticleMark), 'N');
  // Not all singular, nothing leading: every member 'X' (the head's own mark
  // goes with the group code written back).
  Build({"n0 1166=f 1341=0 1340=e | casa/451/1", "c0 | y", "n0 1166=l 1341=0 1340=m | perro/301/2"},
        {{0, 1}, {1, 2}, {2, 3}});
  Transfer(1);
  EXPECT_EQ(Letter(3, kPosArticleMark), 'X');
}

// A bare common-noun subject, and the object of a verb that takes its
// English subject as the indirect object ("gustar"), take the definite
// article; names, determiners, numerals, wh-words and other objects keep
// what they have.
TEST_F(NounGroupTest, BareSubjectTakesTheGenericArticle) {
  const GroupCase cases[] = {
      {"dogs bark", {"n0 1175=a | perro/301/2"}, {{0, 1}}, "los\x01perro#", {}},
      {"good music", {"a0 | buen/601/1", "n0 1175=a | musica/451/1"}, {{0, 2}}, "la\x01musica# | buen#", {}},
      {"a name", {"n0 1175=a | John"}, {{0, 1}}, "John#", {}},
      {"a later member", {"n0 1166=l 1175=a | perro/301/2"}, {{0, 1}}, "perro#", {}},
      {"a dog", {"t0 4=e | un/724/1", "n0 1175=a | perro/301/1"}, {{1, 2}}, "un# | perro#", {}},
      {"thousands", {"n0 1175=a 6=& | mil/302/2"}, {{0, 1}}, "mil#", {}},
      {"what time", {"m0 | que", "n0 1175=a | tiempo/301/1"}, {{0, 1}, {1, 2}}, "que# | tiempo#", {}},
      {"the object of drink", {"v0 | beb/904/10", "n0 | agua/551/1"}, {{0, 1}, {1, 2}}, "beb# | agua#", {}},
      {"the object of like", {"v0 20=2 | gust/903/10", "n0 | cafe/301/1"}, {{0, 1}, {1, 2}},
       "gust# | el\x01" "cafe#", {}},
      {"like to drink", {"v0 20=2 | beb/904/1", "n0 | agua/551/1"}, {{0, 1}, {1, 2}}, "beb# | agua#", {}},
      // The marks the group's article rule leaves: '0' undecided, 'X' for a
      // noun that takes no article without a determiner.
      {"a subject left at 0", {"n0 1175=a 1341=0 | perro/301/2"}, {{0, 1}}, "los\x01perro#", {}},
      {"the object of like left at 0", {"v0 20=2 | gust/903/10", "n0 1341=0 | cafe/301/1"}, {{0, 1}, {1, 2}},
       "gust# | el\x01" "cafe#", {}},
      {"the object of like marked X", {"v0 20=2 | gust/903/10", "n0 1341=X 7=g 9=g | cafe/301/1"},
       {{0, 1}, {1, 2}}, "gust# | el\x01" "cafe#", {}},
      {"the object of drink marked X", {"v0 | beb/904/10", "n0 1341=X 7=g 9=g | agua/551/1"}, {{0, 1}, {1, 2}},
       "beb# | agua#", {}},
      {"a mass-noun subject marked X", {"n0 1175=a 1341=X 7=g 9=g | cafe/301/1"}, {{0, 1}}, "el\x01" "cafe#", {}},
      {"a subject marked X for another reason", {"n0 1175=a 1341=X | perro/301/2"}, {{0, 1}}, "perro#", {}},
      {"to learn Spanish", {"i0 | aprend/904/1", "n0 1175=a | espanol/302/1"}, {{0, 1}, {1, 2}},
       "aprend# | espanol#", {}},
  };
  for (const GroupCase& c : cases) {
    SentenceBuilder builder(engine_);
    for (const std::string& w : c.words) builder.Word(w);
    builder.Build();
    ClauseWorkspace& cw = engine_->clause;
    cw.elementCount = int16_t(c.elements.size());
    for (size_t k = 0; k < c.elements.size(); ++k) {
      cw.elementStart[k + 1] = c.elements[k].first;
      cw.elementHead[k + 1] = c.elements[k].head;
    }
    SetLevel(engine_, 1, {1, cw.elementCount, 0, 'm'});
    Transfer(cw.elementCount);
    EXPECT_EQ(Texts(), c.texts) << c.name;
  }
  // Coordinated bare subjects each take theirs.
  Build({"n0 1166=f 1175=a | perro/301/2", "c0 | y", "n0 1166=l | gato/301/2"}, {{0, 1}, {1, 2}, {2, 3}});
  Transfer(1);
  Transfer(3);
  EXPECT_EQ(Texts(), "los\x01perro# | y# | los\x01gato#");
}

TEST_F(NounGroupTest, DefiniteChainAfterAPrepositionMarksTheMembers) {
  Build({"p0 8=N | de", "n0 1166=f 1341=N | casa/451/1", "c0 | y", "n0 1166=l 1341=0 | perro/301/2"},
        {{0, 1}, {1, 2}, {2, 3}, {3, 4}});
  Transfer(2);
  EXPECT_EQ(Letter(4, kPosArticleMark), 'N');
}

TEST_F(NounGroupTest, MarkedNumberVariantsSettleTheHead) {
  // Unmarked variants beside singular-use ones are the plural reading.
  Build({"n0 4=r | \xBA\tgente/451/1 ; personas/451/2"}, {{0, 1}});
  Transfer(1);
  EXPECT_EQ(Letter(1, 4), 'm');
  EXPECT_STREQ(Word(1).translation, "personas#");
  // Only plural-use and singular-use variants: the singular-use ones stay.
  Build({"n0 4=r | \xB1\tpersonas/451/2 ; \xBA\tgente/451/1"}, {{0, 1}});
  Transfer(1);
  EXPECT_EQ(Letter(1, 4), 'e');
  EXPECT_EQ(std::string(Word(1).translation).find("personas"), std::string::npos);
}

TEST_F(NounGroupTest, TrialModeWritesTheTrialLetterAndNoArticle) {
  Build({"t0", "a0 | blanc/601/1", "n0 1341=N | casa/451/1"}, {{2, 3}});
  Transfer(1, kNounGroupTrial);
  EXPECT_EQ(Texts().find("la\x01"), std::string::npos);
  EXPECT_TRUE(Letter(3, kPosTrialLetter) == 't' || Letter(3, kPosTrialLetter) == 'n');
  EXPECT_EQ(Letter(3, kPosSlot1Gender), 'f');
}

TEST_F(NounGroupTest, GerundsAfterTheNounTakeQueAndY) {
  Build({"t0", "n0 1341=N 1247=E | hombre/301/1", "g0 1247=E | cant/903/62", "g0 1247=E | habl/903/62"},
        {{1, 2}, {2, 3}, {3, 4}});
  Transfer(1);
  EXPECT_EQ(std::string(Word(3).translation).rfind("que\x01", 0), 0u) << Texts();
  EXPECT_EQ(std::string(Word(4).translation).rfind("y ", 0), 0u) << Texts();
}

TEST(ArticleLetterTableTest, WholeTextsOnly) {
  EXPECT_EQ(ArticleLetterTable("el "), '1');
  EXPECT_EQ(ArticleLetterTable("unas "), '8');
  EXPECT_EQ(ArticleLetterTable("de "), 'a');
  EXPECT_EQ(ArticleLetterTable("el"), 0);
  EXPECT_EQ(ArticleLetterTable(""), 0);
}

}  // namespace
}  // namespace en_es
