// The clitic builder: store and read-back of the pending state, the choice
// of the clitic texts and their place on the verb.
#include "engine/english_spanish/synthesis/clitic_pronouns.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/output_sink.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class CliticTest : public FormEngineTest {
 protected:
  void SetUp() override {
    FormEngineTest::SetUp();
    dictionary_.Add(701, {{1, "yo"}, {2, "me"}, {3, "me"}, {4, "m\xA1"}});
    dictionary_.Add(702, {{1, "\xA3"}, {2, "e"}, {3, "e"}, {4, "i"}});
    dictionary_.Add(703, {{1, "\x82l"}, {2, "lo"}, {3, "le"}, {4, "\x82l"}});
    dictionary_.Add(704, {{1, "ella"}, {2, "la"}, {3, "le"}, {4, "ella"}});
  }
  // One word an element; level 1 from 1 to n with subject element 1.
  void Clause(std::initializer_list<std::string> words, int16_t subject = 1, char kind = ' ') {
    Sentence(words);
    SetOneWordElements(engine_, engine_->wordCount);
    SetLevel(engine_, 1, {1, engine_->wordCount, 0, kind});
    engine_->clause.levelSubject[1] = subject;
  }
  void Pending(int16_t first, int16_t second, char kind = '0') {
    engine_->pendingCliticFirst = first;
    engine_->pendingCliticSecond = second;
    engine_->pendingCliticLetter = static_cast<unsigned char>(kind);
  }
  // Store and build for verb element k.
  void Build(int16_t k) {
    ASSERT_EQ(BuildCliticPronouns(engine_, k, 0), 0);
    EXPECT_EQ(BuildCliticPronouns(engine_, k, 1), 0);
    EXPECT_EQ(engine_->pendingCliticFirst, 0);
    EXPECT_EQ(engine_->pendingCliticLetter, '0');
  }
  std::string Text(int16_t i) const { return Word(i).translation; }
};

constexpr const char* kSubject = "m00e1oP | yo/32000/0";
constexpr const char* kFiniteBuy = "v | compr/903/8";
constexpr const char* kHer = "m00e3fP | /704/1";
constexpr const char* kHim = "m00e3oP | /703/1";
constexpr const char* kIt = "m00e3oP 1255=- | ello";

TEST_F(CliticTest, StoredStateWaitsForItsBuildAndKeepsOnlyOffsetsItCanWrite) {
  Clause({kSubject, kFiniteBuy, kHer, "."});
  Pending(3, 0, 'a');
  EXPECT_EQ(BuildCliticPronouns(engine_, 2, 0), 0);
  EXPECT_EQ(CodeLetter(engine_, 2, 1314), '+');
  EXPECT_EQ(CodeLetter(engine_, 2, 1315), 'a');
  EXPECT_EQ(CodeLetter(engine_, 2, 1317), '2');
  EXPECT_EQ(engine_->pendingCliticFirst, 0);
  // A second store before the build changes nothing and keeps the new state.
  Pending(4, 0, 'd');
  EXPECT_EQ(BuildCliticPronouns(engine_, 2, 0), 2);
  EXPECT_EQ(CodeLetter(engine_, 2, 1315), 'a');
  EXPECT_EQ(CodeLetter(engine_, 2, 1317), '2');
  EXPECT_EQ(engine_->pendingCliticFirst, 4);

  struct Case {
    int16_t k;
    int16_t slot;
    int16_t readBack;
  };
  // Before the verb, and one past the 205 an offset letter can hold, read
  // back as none; an earlier offset never survives.
  for (const Case& c : {Case{2, 1, 0}, Case{2, 207, 205 + 2}, Case{2, 208, 0}}) {
    int16_t slot = c.slot;
    SetCodeLetter(engine_, 2, 1316, '9');
    UpdateCliticPositions(engine_, c.k, &slot, 1316, 1);
    int16_t back = -1;
    UpdateCliticPositions(engine_, c.k, &back, 1316, 0);
    EXPECT_EQ(back, c.readBack) << c.slot;
  }
  // The high letters are bytes above 0x7F, read as unsigned.
  int16_t slot = 200;
  UpdateCliticPositions(engine_, 2, &slot, 1316, 1);
  EXPECT_EQ(static_cast<unsigned char>(CodeLetter(engine_, 2, 1316)), '1' + 198);
}

TEST_F(CliticTest, ThirdPersonFeminineObjectStandsBeforeAFiniteVerb) {
  Clause({kSubject, kFiniteBuy, kHer, "."});
  Pending(3, 0);
  Build(2);
  EXPECT_EQ(Text(2), "la compr#");
  EXPECT_EQ(Slots(Word(2)), "903/8");
  EXPECT_EQ(Text(3), "@#");
  EXPECT_EQ(CodeLetter(engine_, 2, 1314), '0');
}

TEST_F(CliticTest, VerbOfGivingTakesTheIndirectCliticOfAPerson) {
  // 'f' at 16 ("give her a book": le da): a person alone takes form 3, a
  // thing stays direct ("give it": lo da). 'd' at 16 takes form 3 on the
  // direct path, whatever the object.
  struct Case {
    const char* verb;
    const char* object;
    const char* result;
  } cases[] = {{"v 16=f | compr/903/8", kHer, "le compr#"},
               {"v 16=f | compr/903/8", kHim, "le compr#"},
               {"v 16=f | compr/903/8", kIt, "lo compr#"},
               {"v 16=d | compr/903/8", kHer, "le compr#"},
               {"v 16=d | compr/903/8", kIt, "le compr#"},
               {kFiniteBuy, kHer, "la compr#"}};
  for (const Case& c : cases) {
    Clause({kSubject, c.verb, c.object, "."});
    Pending(3, 0);
    Build(2);
    EXPECT_EQ(Text(2), c.result) << c.verb << " " << c.object;
    EXPECT_EQ(Text(3), "@#") << c.verb << " " << c.object;
  }
}

TEST_F(CliticTest, InfinitiveAndGerundTakeTheCliticsAtTheirEnd) {
  for (const char* verb : {"i | compr/903/1", "g | compr/903/62"}) {
    Clause({"t", verb, kHer, "."}, 0);
    Pending(3, 0);
    Build(2);
    const std::string text = Text(2);
    const bool infinitive = verb[0] == 'i';
    EXPECT_NE(text.find(infinitive ? "comprarla" : "compr\xA0ndola"), std::string::npos) << text;
    EXPECT_EQ(text.find("la compr"), std::string::npos) << text;  // no proclitic as well
    EXPECT_EQ(text[0] == '\x18', infinitive) << text;
  }
}

TEST_F(CliticTest, GroupMarkerOfTheObjectStaysOffTheVerbForm) {
  // "to buy him": the object element's first word holds the group
  // marker; the clitic glued to the infinitive is "lo" alone.
  Clause({"t", "i | compr/903/1", "m00e3oP | \x02\x02/703/4", "."}, 0);
  Pending(3, 0);
  Build(2);
  const std::string text = Text(2);
  EXPECT_NE(text.find("comprarlo#"), std::string::npos) << text;
  EXPECT_EQ(text.find('\x02'), std::string::npos) << text;
  EXPECT_EQ(Text(3), "@#");
}

TEST_F(CliticTest, GerundNounHeadActsAsAnInfinitiveForTheBuild) {
  Clause({"t", "ng 1109=i | compr/903/700", kHer, "."}, 0);
  const std::string code(Word(2).code, 22);
  Pending(3, 0);
  Build(2);
  EXPECT_NE(Text(2).find("comprarla"), std::string::npos) << Text(2);
  EXPECT_EQ(std::string(Word(2).code, 22), code);  // the code is put back
  EXPECT_EQ(CodeLetter(engine_, 2, 1107), 'i');     // the mark stays
}

TEST_F(CliticTest, CompoundTenseTakesTheProcliticOnItsAuxiliary) {
  // "I have bought her": "la he comprado".
  Clause({kSubject, "f | h/901/2", "v | compr/903/61", kHer, "."});
  SetElements(engine_, {{1, 1}, {2, 3}, {4, 4}, {5, 5}});
  SetLevel(engine_, 1, {1, 4, 0, ' '});
  Pending(3, 0);
  Build(2);
  EXPECT_EQ(Text(2), "la h#");
  EXPECT_EQ(Text(3), "compr#");
  EXPECT_EQ(Text(4), "@#");
}

// "give him it", "give it to him": the indirect "le" becomes "se" before
// "lo"; "give me it", "give it to me" keep "me" (me lo).
TEST_F(CliticTest, IndirectCliticBesideTheDirectIsSeOnlyInTheThirdPerson) {
  constexpr const char* kMe = "m00e1oP | /701/1";
  struct Case {
    const char* third;
    const char* fourth;
    const char* verb;
  } cases[] = {{kHim, kIt, "se lo compr#"}, {kMe, kIt, "me lo compr#"}, {kIt, kHim, "se lo compr#"},
               {kIt, kMe, "me lo compr#"}};
  for (const Case& c : cases) {
    Clause({kSubject, kFiniteBuy, c.third, c.fourth, "."});
    Pending(3, 4);
    Build(2);
    EXPECT_EQ(Text(2), c.verb) << c.third << " + " << c.fourth;
    EXPECT_EQ(Text(3), "@#");
    EXPECT_EQ(Text(4), "@#");
  }
}

TEST_F(CliticTest, NeuterPronounGivesLeOrLo) {
  struct Case {
    char kind;
    const char* verb;
  } cases[] = {{'0', "lo compr#"}, {'a', "le compr#"}};
  for (const Case& c : cases) {
    Clause({kSubject, kFiniteBuy, kIt, "."});
    Pending(3, 0, c.kind);
    Build(2);
    EXPECT_EQ(Text(2), c.verb) << c.kind;
    EXPECT_EQ(Text(3), "@#");
  }
}

TEST_F(CliticTest, ReflexiveOfTheSecondPersonIsTeOnlyWhenMarked) {
  for (char mark : {'t', '0'}) {
    Clause({"m00e2oP | /702/1", "v | lav/903/8", std::string("m00e2or 1294=") + mark + " | yourself", "."});
    Pending(3, 0);
    Build(2);
    EXPECT_EQ(Text(2), mark == 't' ? "te lav#" : "se lav#");
    EXPECT_EQ(Text(3), "#");
  }
}

TEST_F(CliticTest, PronominalVerbWithoutSubjectPronounFollowsTheOptionOfYou) {
  // On the plain translation path no option reaches the engine: "se".
  Clause({"n | casa/451/1", "v | lav/903/1008", "."}, 1, 'v');
  Pending(0, 0);
  Build(2);
  EXPECT_EQ(Text(2), "se lav#");
  // On the text-object path "thou" makes it "te".
  COutputSink sink;
  sink.CacheOptionValue("TranslationOfYou", u"thou");
  Clause({"n | casa/451/1", "v | lav/903/1008", "."}, 1, 'v');
  engine_->outputSink = &sink;
  Pending(0, 0);
  Build(2);
  engine_->outputSink = nullptr;
  EXPECT_EQ(Text(2), "te lav#");
}

TEST_F(CliticTest, QueOfAOneWordElementKeepsItsPlaceBeforeTheClitics) {
  struct Case {
    const char* verb;
    const char* result;
  } cases[] = {{"v | que compr/903/8", "que la compr#"}, {"v | que & compr/903/8", "que la&compr#"}};
  for (const Case& c : cases) {
    Clause({kSubject, c.verb, kHer, "."});
    Pending(3, 0);
    Build(2);
    EXPECT_EQ(Text(2), c.result);
  }
}

TEST_F(CliticTest, VerbsOwnPronoun) {
  struct Case {
    unsigned char letter;
    char form;
    const char* result;
  } cases[] = {{0x95, '1', "lo compr#"}, {0x95, '4', "le compr#"}, {'4', '3', "la compr#"},
               {';', '3', "compr#"}, {0xF0, '3', "compr#"}};  // no row: no pronoun of its own
  for (const Case& c : cases) {
    Clause({kSubject, kFiniteBuy, "."});
    SetCodeLetter(engine_, 2, 1358, static_cast<char>(c.letter));
    SetCodeLetter(engine_, 2, 1359, c.form);
    Pending(0, 0);
    Build(2);
    EXPECT_EQ(Text(2), c.result) << int(c.letter);
    EXPECT_EQ(CodeLetter(engine_, 2, 1358), ' ');
  }
}

TEST_F(CliticTest, ObjectThatIsNotTheNextElementCancelsBothClitics) {
  // An infinitive stands between the verb and the pronoun.
  Clause({kSubject, kFiniteBuy, "i | ir/903/1", kHer, kIt, "."});
  Pending(4, 5);
  Build(2);
  EXPECT_EQ(Text(2), "compr#");
  EXPECT_EQ(Word(4).paradigms[0], 704);
}

// The verb element's transfer marks its first complement 'c' at 1175 before
// the store: the object pronoun so marked still becomes the clitic, while a
// marked element before the object still moves the object's place behind it.
TEST_F(CliticTest, FirstComplementMarkOnTheObjectKeepsItsClitic) {
  Clause({kSubject, kFiniteBuy, "m00e3fP 1175=c | /704/1", "."});
  Pending(3, 0);
  Build(2);
  EXPECT_EQ(Text(2), "la compr#");
  EXPECT_EQ(Text(3), "@#");

  Clause({kSubject, kFiniteBuy, "m00e3fP 1175=c | /704/1", kHim, "."});
  Pending(4, 0);
  Build(2);
  EXPECT_EQ(Text(2), "lo compr#");
}

TEST_F(CliticTest, PronounElementTests) {
  Clause({kSubject, "v 1256=* | compr/903/8", "m00e3oR", "n"}, 1, 'v');
  EXPECT_TRUE(IsPersonalPronounElement(engine_, 1));
  EXPECT_FALSE(IsPersonalPronounElement(engine_, 3));
  EXPECT_FALSE(IsPersonalPronounElement(engine_, 9));
  EXPECT_FALSE(IsPlainVerbAtVerbLevel(engine_, 2));
  SetCodeLetter(engine_, 2, 1256, '0');
  EXPECT_TRUE(IsPlainVerbAtVerbLevel(engine_, 2));
  engine_->clause.levelKind[1] = 'j';
  EXPECT_FALSE(IsPlainVerbAtVerbLevel(engine_, 2));
}

// The pronoun paradigms of the built dictionary give the clitic texts.
class CliticDataTest : public DictionaryTest {};

TEST_F(CliticDataTest, PronounParadigmsOfTheDictionaryGiveTheClitics) {
  struct Case {
    const char* verb;
    const char* object;
    const char* result;
  } cases[] = {{"v | compr/903/8", "m00e3fP | /704/1", "la compr#"},
               {"v | compr/903/8", "m00m3oP | /708/1", "los compr#"},
               {"v | compr/903/8", "m00e1oP | /701/1", "me compr#"},
               {"v | compr/903/8", "m00e2oP | t/702/1", "te compr#"}};
  for (const Case& c : cases) {
    SentenceBuilder(engine_, {"m00e1oP | yo", c.verb, c.object, "."});
    SetOneWordElements(engine_, engine_->wordCount);
    SetLevel(engine_, 1, {1, engine_->wordCount, 0, ' '});
    engine_->clause.levelSubject[1] = 1;
    engine_->pendingCliticFirst = 3;
    engine_->pendingCliticSecond = 0;
    engine_->pendingCliticLetter = '0';
    ASSERT_EQ(BuildCliticPronouns(engine_, 2, 0), 0);
    ASSERT_EQ(BuildCliticPronouns(engine_, 2, 1), 0);
    EXPECT_EQ(std::string(engine_->words[2].translation), c.result) << c.object;
    EXPECT_EQ(std::string(engine_->words[3].translation), "@#");
  }
}

}  // namespace
}  // namespace en_es
