// The verb-element transfer: its guard, links, usage marks, the
// prepositions of infinitive complements, the animacy choice and the tail of
// a verb's translation.
#include "engine/english_spanish/synthesis/verb_element_transfer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class VerbTransferTest : public FormEngineTest {
 protected:
  // One word an element; level 1 from 1 to n.
  void Clause(std::initializer_list<std::string> words, int16_t subject = 1, char kind = ' ') {
    Sentence(words);
    SetOneWordElements(engine_, engine_->wordCount);
    SetLevel(engine_, 1, {1, engine_->wordCount, 0, kind});
    engine_->clause.levelSubject[1] = subject;
    engine_->firstUsageElement = 0;
  }
  std::string Text(int16_t i) const { return Word(i).translation; }
  unsigned char At(int16_t i, int p) const { return static_cast<unsigned char>(CodeLetter(engine_, i, p)); }
  std::vector<std::string> Snapshot() const {
    std::vector<std::string> out;
    for (int i = 1; i <= engine_->wordCount; ++i)
      out.push_back(std::string(Word(i).code, kCodePositions) + Text(int16_t(i)) + Slots(Word(i)));
    return out;
  }
};

TEST_F(VerbTransferTest, SecondTransferOnlyClearsThePendingClitics) {
  Clause({"m00e1oP | yo", "v 19=t | compr/903/8", "n 7=S | casa/451/1", "."});
  TransferVerbElement(engine_, 2, 3, 3, 0);
  EXPECT_EQ(At(2, 1301), '+');
  const std::vector<std::string> before = Snapshot();
  const int16_t links = engine_->linkCounter;
  engine_->pendingCliticFirst = 3;
  engine_->pendingCliticSecond = 4;
  engine_->pendingCliticLetter = 'a';
  TransferVerbElement(engine_, 2, 3, 3, 0);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(engine_->linkCounter, links);
  EXPECT_EQ(engine_->pendingCliticFirst, 0);
  EXPECT_EQ(engine_->pendingCliticSecond, 0);
  EXPECT_EQ(engine_->pendingCliticLetter, '0');
}

TEST_F(VerbTransferTest, LinksAreWrittenOnlyForComplementsAndTheirLetterWraps) {
  struct Case {
    int16_t a;
    int16_t counter;
    unsigned char letter;  // 0: no link
    int16_t after;
  } cases[] = {{0, 7, 0, 7}, {3, 0, '1', 1}, {3, 205, 0xFE, 0}, {3, 206, '1', 1}, {3, 300, '1' + 94, 95}};
  for (const Case& c : cases) {
    Clause({"m00e1oP | yo", "v | compr/903/8", "n | casa/451/1", "."});
    engine_->linkCounter = c.counter;
    TransferVerbElement(engine_, 2, 3, c.a, 0);
    EXPECT_EQ(engine_->linkCounter, c.after) << c.counter;
    if (c.letter == 0) {
      EXPECT_EQ(At(2, 1088), ' ');
      EXPECT_EQ(At(3, 1087), ' ');
      continue;
    }
    EXPECT_EQ(At(2, 1088), c.letter) << c.counter;
    EXPECT_EQ(At(3, 1087), c.letter);
    EXPECT_EQ(At(3, 1086), 'c');
    EXPECT_EQ(At(3, 1175), 'c');
  }
}

TEST_F(VerbTransferTest, NoUsageMarkAndAWholeMarkScanUnderN) {
  // The complement-mark scan keeps the marked variants of the complement's
  // word, or of every element up to e; 'n' at 1250 unsettles the complements.
  struct Case {
    char mark;
    int16_t a;
    unsigned char usage;
    const char* object;
    const char* adverb;
  } cases[] = {{'0', 0, '3', "_\tcasa#", ">\tya#"}, {'n', 0, ' ', "_\tcasa#", ">\tya#"},
               {'n', 3, ' ', "_\tcasa#", ">\tya#"}, {'0', 3, ' ', "_\tcasa#", ">\tya#luego#"}};
  for (const Case& c : cases) {
    Clause({"m00e1oP | yo", std::string("v 19=t 27=x 1250=") + c.mark + " | compr/903/8",
            "n | _\tcasa/451/1 ; mesa/451/1", "d | >\tya ; luego", "."});
    TransferVerbElement(engine_, 2, 4, c.a, 0);
    EXPECT_EQ(At(2, 1289), c.usage) << c.mark << c.a;
    EXPECT_EQ(engine_->firstUsageElement, c.usage == ' ' ? 0 : 2);
    EXPECT_EQ(Text(3), c.object);
    EXPECT_EQ(Text(4), c.adverb) << c.mark << c.a;
    EXPECT_EQ(engine_->markSelectionFlag, 1);
    EXPECT_EQ(At(2, 27), '1');
  }
}

TEST_F(VerbTransferTest, StrandedPrepositionGivesUsageMarkFourAndItsDistance) {
  // "the house I live in."
  Clause({"n | casa/451/1", "m00e1oP | yo", "v | viv/903/8", "p | en", "."}, 2);
  EXPECT_EQ(FindStrandedPreposition(engine_, 3, -1), 4);
  TransferVerbElement(engine_, 3, 5, 0, 0);
  EXPECT_EQ(At(3, 1289), '4');
  EXPECT_EQ(At(3, 1212), '1');
  // A preposition with its noun is no stranded one.
  Clause({"m00e1oP | yo", "v | viv/903/8", "p | en", "n | casa/451/1", "."});
  EXPECT_EQ(FindStrandedPreposition(engine_, 2, -1), 0);
}

TEST_F(VerbTransferTest, InfinitivePrepositionOfTheGovernor) {
  struct Case {
    const char* governor;
    const char* between;  // an element between governor and infinitive, or null
    const char* firstWord;  // the infinitive's first word (its code marks)
    int16_t result;
    const char* text;  // on the word that takes the preposition
    char mark;         // 1336 there
  } cases[] = {
      {"a 6=h | feliz/602/1", nullptr, "i | ir/903/1", 1, "de\x01ir#", '?'},
      {"a 6=+ | list/601/1", nullptr, "i | ir/903/1", 1, "para\x01ir#", 'p'},
      {"a 6=q | list/601/1", nullptr, "i | ir/903/1", 1, "ir#", ' '},
      {"n 6=x | derecho/301/1", nullptr, "i | ir/903/1", 1, "de\x01ir#", '?'},
      {"n 6=x | derecho/301/1", "d | ya", "i | ir/903/1", 1, "ir#", ' '},
      {"n 6=$ | derecho/301/1", "d | ya", "i | ir/903/1", 1, "a\x01ir#", '?'},
      {"v 6=y | trat/903/8", nullptr, "i | ir/903/1", 1, "de\x01ir#", ' '},
      {"v 6=y | trat/903/8", nullptr, "i 1336=p | ir/903/1", 1, "ir#", 'p'},
      {"v 6=q | trat/903/8", nullptr, "i | ir/903/1", 0, "ir#", ' '},
  };
  for (const Case& c : cases) {
    if (c.between != nullptr) Clause({"m00e1oP | yo", c.governor, c.between, c.firstWord, "."});
    else Clause({"m00e1oP | yo", c.governor, c.firstWord, "."});
    const int16_t j = c.between != nullptr ? 4 : 3;
    EXPECT_EQ(ChooseComplementPreposition(engine_, 2, j, 0, nullptr, nullptr), c.result) << c.governor;
    EXPECT_EQ(Text(j), c.text) << c.governor;
    EXPECT_EQ(At(j, 1336), c.mark) << c.governor;
  }
  // Not before an infinitive: nothing.
  Clause({"m00e1oP | yo", "a 6=h | feliz/602/1", "n | casa/451/1", "."});
  EXPECT_EQ(ChooseComplementPreposition(engine_, 2, 3, 0, nullptr, nullptr), 0);
}

TEST_F(VerbTransferTest, InfinitiveAfterAnAuxiliaryTakesThePrepositionOnTheAuxiliary) {
  Clause({"m00e1oP | yo", "a 6=+ | list/601/1", "f | poder/903/1", "i | ir/903/1", "."});
  int16_t flag = 1;
  EXPECT_EQ(ChooseComplementPreposition(engine_, 2, 4, 0, nullptr, &flag), 1);
  EXPECT_EQ(Text(3), "para\x01poder#");
  EXPECT_EQ(At(3, 1336), 'p');
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(At(4, 1231), 'c');
  // Attached once only.
  InsertInfinitivePreposition(engine_, 4, "de", nullptr);
  EXPECT_EQ(Text(3), "para\x01poder#");
}

TEST_F(VerbTransferTest, GerundLetterTurnsTheInfinitiveIntoTheGerund) {
  Clause({"m00e1oP | yo", "v 6=Z | segu/903/8", "i | cant/903/1 ; cant/903/1001", "."});
  EXPECT_EQ(ChooseComplementPreposition(engine_, 2, 3, 0, nullptr, nullptr), 1);
  EXPECT_EQ(Slots(Word(3)), "903/62 903/62");
}

TEST_F(VerbTransferTest, AnimacyOfTheSubjectChoosesTheVerbsVariants) {
  struct Case {
    const char* subject;
    const char* verb;
    const char* result;
  } cases[] = {
      {"n 7=S | chico/301/1", "v | M\tpregunt/903/8 ; ped/903/8", "pregunt#"},
      {"n 1255=- | mesa/451/1", "v | M\tpregunt/903/8 ; ped/903/8", "ped#"},
      {"m00m3oP | ellos", "v | M\tpregunt/903/8 ; ped/903/8", "pregunt#ped#"},
      {"n 7=S | chico/301/1", "v 1257=a | N\tpregunt/903/8 ; ped/903/8", "pregunt#"},
      {"n 7=S | chico/301/1", "v 1257=a | M\tpregunt/903/8 ; ped/903/8", "M\tpregunt#ped#"},
      {"n 7=S | chico/301/1", "v | \x7F\tpregunt/903/8 ; ped/903/8", "pregunt#"},
      {"n 7=S | chico/301/1", "v 1257=a | \xFB\tpregunt/903/8 ; ped/903/8", "pregunt#"},
      {"n 1255=- | mesa/451/1", "v | \x7F\tpregunt/903/8 ; ped/903/8", "ped#"},
  };
  for (const Case& c : cases) {
    Clause({c.subject, c.verb, "."});
    SelectVerbVariantsByAnimacy(engine_, 2, 0);
    EXPECT_EQ(Text(2), c.result) << c.subject << " / " << c.verb;
  }
}

// The link letters of verb and complement never reach NUL, '0' or a blank:
// after 0xFE the counter starts again at '1'.
TEST_F(VerbTransferTest, LinkLettersWrapBeforeTheByteRunsOut) {
  engine_->linkCounter = 0xFE - '1';
  EXPECT_EQ(TakeLinkLetter(engine_), 0xFE);
  EXPECT_EQ(engine_->linkCounter, 0);
  EXPECT_EQ(TakeLinkLetter(engine_), '1');
}

TEST_F(VerbTransferTest, VerbTailFollowsTheObject) {
  Clause({"m00e1oP | yo", "v | llev/903/8 & \x1F" "consigo", "n | casa/451/1 ; mesa/451/1", "."});
  MoveVerbTranslationTail(engine_, 2, 3, 1);
  EXPECT_EQ(At(2, 1214), '+');
  MoveVerbTranslationTail(engine_, 2, 3, 0);
  EXPECT_EQ(Text(2), "llev#");
  EXPECT_EQ(Text(3), "casa&consigo#mesa&consigo#");
  // Before no noun object, mode 1 marks nothing.
  Clause({"m00e1oP | yo", "v | llev/903/8 & \x1F" "consigo", "d | ya", "."});
  MoveVerbTranslationTail(engine_, 2, 3, 1);
  EXPECT_EQ(At(2, 1214), ' ');
}

TEST_F(VerbTransferTest, AdjectiveAfterAVerbalNounAgreesWithTheSubject) {
  // "I find the drawing beautiful": the adjective after the verbal noun.
  Clause({"m00e1oP | yo", "v | encontr/903/8", "n 1140=g | dibujo/301/1", "a | bonit/601/1", "."});
  engine_->clause.levelElementCount[1] = 1;
  engine_->clause.levelAgreement[1].gender = 'f';
  engine_->clause.levelAgreement[1].number = 'm';
  AgreeParticiplesAfterVerb(engine_, 2, 4);
  EXPECT_EQ(Slots(Word(4)), "601/4");
  // Past the verb's next element the default is masculine singular.
  Clause({"m00e1oP | yo", "v | encontr/903/8", "d | ya", "n 1140=g | dibujo/301/1", "a | bonit/601/3", "."});
  engine_->clause.levelElementCount[1] = 1;
  engine_->clause.levelAgreement[1].gender = 'f';
  AgreeParticiplesAfterVerb(engine_, 2, 5);
  EXPECT_EQ(Slots(Word(5)), "601/1");
}

TEST_F(VerbTransferTest, PendingCliticsBeyondAParticipleStayWithIt) {
  // The verb stores its pending clitics; one past a participle is not its own.
  for (const char* between : {"d | ya", "e | comprado/903/61"}) {
    Clause({"m00e1oP | yo", "v | ten/903/8", between, "m00e3fP | /704/1", "."});
    engine_->pendingCliticFirst = 4;
    engine_->pendingCliticSecond = 0;
    engine_->pendingCliticLetter = 'a';
    TransferVerbElement(engine_, 2, 4, 0, 0);
    const bool participle = between[0] == 'e';
    EXPECT_EQ(At(2, 1314), '+');
    EXPECT_EQ(At(2, 1317), participle ? '0' : '3') << between;
    EXPECT_EQ(At(2, 1315), participle ? '0' : 'a') << between;
    EXPECT_EQ(engine_->pendingCliticFirst, 0);
  }
}

TEST_F(VerbTransferTest, InfinitiveTakesTheLevelsAgreement) {
  Clause({"m00e1oP | yo", "f | quer/903/8", "i | ir/903/1", "."});
  AgreementFeatures& level = engine_->clause.levelAgreement[1];
  level.gender = 'f';
  level.number = 'm';
  level.person = '1';
  TransferVerbElement(engine_, 3, 3, 0, 0);
  EXPECT_EQ(At(3, 1297), 'f');
  EXPECT_EQ(At(3, 1298), '1');
  EXPECT_EQ(At(3, 1299), 'm');
}

}  // namespace
}  // namespace en_es
