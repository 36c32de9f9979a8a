// Agreement of word variants and of noun elements: the trial probe,
// element features, relative antecedents, verbal heads and participles
// after a noun.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

// Build puts all elements on level 1; the second number of each element pair is its head word.
// Number letters are 'e' for singular and 'm' for plural, gender letters 'm' and 'f', so an 'm'
// has to be read by the field it stands in.
class NounAgreementTest : public FormEngineTest {
 protected:
  void Build(const std::vector<std::string>& words, std::initializer_list<ElementNote> elements) {
    SentenceBuilder builder(engine_);
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
    SetElements(engine_, elements);
    SetLevel(engine_, 1, {1, engine_->clause.elementCount, 0, 'm'});
  }
  // Positions count from 1, the array from 0. The cast matters for letters above 0x7F: as a signed
  // char 0xEF would be -17 and would not equal the expected 0xEF.
  unsigned char Letter(int i, int p) const { return static_cast<unsigned char>(Word(i).code[p - 1]); }
  // Records 0..word count as they stand.
  std::vector<WordRecord> Records() const {
    return std::vector<WordRecord>(engine_->words, engine_->words + engine_->wordCount + 1);
  }
  bool SameRecords(const std::vector<WordRecord>& before) const {
    // Compares raw bytes, record 0 included, so a change in any field counts, even one that no
    // test names.
    return std::memcmp(before.data(), engine_->words, before.size() * sizeof(WordRecord)) == 0;
  }
};

struct AgreementCase {
  const char* name;
  const char* word;
  char number, gender;
  const char* slots;
};

// In 601 form 1 is masculine singular, 2 feminine singular, 3 masculine plural and 4 feminine
// plural. In a noun word an adjective follows the noun in its variant, not the values asked: with
// 'e' and 'm', roj after casa/451/2 becomes 601/4 and nuev after libro/301/1 becomes 601/1.
// Without such a noun the values asked count. Gerunds and infinitives keep their forms.
TEST_F(NounAgreementTest, SetVariantAgreementReinflectsTheItems) {
  const AgreementCase cases[] = {
      {"adjective word: only the non-noun items", "a0 | roj/601/1 & coche/301/1", 'm', 'f', "601/4 301/1"},
      {"participle to plural feminine, gerund kept", "e0 | habl/903/1061 & habl/903/62", 'm', 'f', "903/1065 903/62"},
      {"infinitive keeps its value and flag", "v0 | habl/903/1700", 'm', 'f', "903/1700"},
      {"noun variant: the adjective agrees with its noun", "n0 | casa/451/1 & blanc/601/1", 'm', 'm',
       "451/1 601/2"},
      {"fixed text beside a noun gets form 0", "n0 | casa/451/1 & de/32000/3", 'm', 'm', "451/1 32000/0"},
      {"later item agrees with the nearest noun", "n0 | casa/451/2 & roj/601/1 & libro/301/1 & nuev/601/2", 'e',
       'm', "451/2 601/4 301/1 601/1"},
      {"variant without a noun takes the values asked", "n0 | casa/451/2 ; roj/601/1", 'm', 'f', "451/2 601/4"},
      {"fixed text and gerund in a word without a noun", "d0 | muy & habl/903/62 & roj/601/1", 'm', 'm',
       "32000/0 903/62 601/3"},
      {"pronoun item re-inflects like any other", "m0 | x/704/1", 'm', 'f', "704/4"},
  };
  for (const AgreementCase& c : cases) {
    Sentence({c.word});
    SetVariantAgreement(engine_, 1, c.number, c.gender, 0, 0, 1);
    EXPECT_EQ(Slots(Word(1)), c.slots) << c.name;
  }
}

// With a token list attached, the new forms have to appear in the list's tokens. The second
// variant holds rojez and roj, and only roj goes from form 1 to 4.
TEST_F(NounAgreementTest, SetVariantAgreementWorksOnTheTokensOfTheLexicalStage) {
  WordListBuilder words(engine_->words);
  words.Word("red", 0, 3, {{{"roj", 601, 1}}, {{"rojez", 451, 1}, {"roj", 601, 1}}}, "a0");
  ScopedWordList scoped(engine_, words.list.get());
  SetVariantAgreement(engine_, 1, 'm', 'f', 0, 0, 1);
  const CToken* token = words.list->Get(1);
  ASSERT_NE(token, nullptr);
  ASSERT_EQ(token->Count(), 2);
  EXPECT_EQ(token->GetAt(0)->GetAt(0)->form, 4);
  // An adjective word counts as having no noun: the noun item stays.
  EXPECT_EQ(token->GetAt(1)->GetAt(0)->form, 1);
  EXPECT_EQ(token->GetAt(1)->GetAt(1)->form, 4);
}

TEST_F(NounAgreementTest, AgreeWordVariantsUsesTheValue) {
  Sentence({"a0 | roj/601/1"});
  AgreementFeatures v;
  v.number = 'm';
  v.gender = 'f';
  AgreeWordVariants(engine_, 1, v);
  EXPECT_EQ(Slots(Word(1)), "601/4");
}

// The probe tries the agreement on a copy of the words and reports through its output arguments.
// The pointer is checked besides the bytes, because engine_->words left on an equal copy would
// pass the comparison. The save depth and the element start must be back as well, or later steps
// would run on the trial's state.
TEST_F(NounAgreementTest, ProbeRestoresEveryWordAndReportsTheAgreement) {
  Build({"t0", "a0 | blanc/601/1", "n0 1341=N | casa/451/2"}, {{2, 3}});
  const std::vector<WordRecord> before = Records();
  const int16_t depth = engine_->groupSaveDepth;
  WordRecord* const own = engine_->words;
  AgreementFeatures s0, s1;
  char letters[2] = {};
  ProbeNounGroupAgreement(engine_, 1, '1', &s0, &s1, letters);
  EXPECT_EQ(engine_->words, own);  // the trial's copy is given back
  EXPECT_TRUE(SameRecords(before));
  EXPECT_EQ(engine_->groupSaveDepth, depth);
  EXPECT_EQ(engine_->clause.elementStart[1], 2);
  EXPECT_EQ(s1.gender, 'f');
  EXPECT_EQ(s1.number, 'm');
  EXPECT_TRUE(letters[1] == 'n' || letters[1] == 't');

  // A head that is no noun: nothing changes, the values stay as given.
  Build({"a0 | blanc/601/1"}, {{0, 1}});
  const std::vector<WordRecord> adjective = Records();
  AgreementFeatures a0, a1;
  // Placeholders that are no number or gender letter, so finding them afterwards shows that the
  // outputs were not written.
  a0.gender = a1.gender = 'x';
  char kept[2] = {'?', '?'};
  ProbeNounGroupAgreement(engine_, 1, 0, &a0, &a1, kept);
  EXPECT_TRUE(SameRecords(adjective));
  EXPECT_EQ(a0.gender, 'x');
  EXPECT_EQ(a1.gender, 'x');
  EXPECT_EQ(kept[0], '?');
}

// The first call marks the noun with 'N' and, because of the '?', moves the determiner from
// paradigm 601 to 722. The second call on the same element must leave every byte equal, so
// reaching the step twice does not inflect again.
TEST_F(NounAgreementTest, NounElementFeaturesOnceAndAlgInAQuestion) {
  Build({"s0 5=a | algun/601/1", "n0 | libro/301/1", "? | ?"}, {{1, 2}, {2, 3}});
  int16_t k = 1;
  ApplyNounElementFeatures(engine_, &k, 1, 0, 0, engine_->scratchCode, 0);
  EXPECT_EQ(Letter(2, kPosNounGroupState), 'N');
  EXPECT_EQ(Word(1).paradigms[0], 722);
  EXPECT_EQ(Word(1).forms[0], 1);
  EXPECT_NE(std::string(Word(1).translation).find("alg"), std::string::npos);
  EXPECT_EQ(Letter(2, kPosSlot1Gender), 'm');
  const std::vector<WordRecord> once = Records();
  ApplyNounElementFeatures(engine_, &k, 1, 0, 0, engine_->scratchCode, 0);
  EXPECT_TRUE(SameRecords(once));
}

// "any" after "not", "never" or "without" is ning\xA3n, in a question alg\xA3n,
// elsewhere it keeps its translation.
TEST_F(NounAgreementTest, AnyAfterANegationIsNingunAndInAQuestionAlgun) {
  struct Case {
    const char* before;
    const char* end;
    int16_t paradigm;
  };
  // Row four has both a negation and a '?', and 725 wins, so the negation takes precedence over
  // the question. The last row keeps the paradigm of a text given without slots.
  const Case cases[] = {{"d0 5=n | no", ". | .", 725},
                        {"d0 5=N | nunca", ". | .", 725},
                        {"p0 | sin", ". | .", 725},
                        {"d0 5=n | no", "? | ?", 725},
                        {"d0 | aqu\xA1", "? | ?", 722},
                        {"d0 | aqu\xA1", ". | .", kFixedParadigm}};
  for (const Case& c : cases) {
    Build({c.before, "s0 5=a | cualquier", "n0 | dinero/301/1", c.end}, {{1, 1}, {2, 3}, {4, 4}});
    // Element 2 is the noun phrase, words 2 and 3; the negation that decides stands outside it, in
    // element 1.
    int16_t k = 2;
    ApplyNounElementFeatures(engine_, &k, 1, 0, 0, engine_->scratchCode, 0);
    EXPECT_EQ(Word(2).paradigms[0], c.paradigm) << c.before << " " << c.end;
  }
}

TEST_F(NounAgreementTest, PluralNumberDigitSurvivesTheReadBack) {
  // A plural number given to an element before its transfer is read back as
  // plural by the agreement read, not lost as a bad digit.
  Build({"n0 | libro/301/1"}, {{0, 1}});
  // '1' asks for the plural and is stored as '2'; 0 asks for the singular and is stored as '1'.
  SetElementNumber(engine_, 1, '1');
  EXPECT_EQ(Letter(1, kPosSlot0NumberForm), '2');
  SetElementNumber(engine_, 1, 0);
  EXPECT_EQ(Letter(1, kPosSlot0NumberForm), '1');
}

TEST_F(NounAgreementTest, TransferNounElementLeavesAnAdverbCode) {
  Build({"t0", "n0 1341=N | casa/451/1"}, {{1, 2}});
  TransferNounElement(engine_, 1);
  // The noun's code is overwritten with 'd', seven zeros, 0xEF at 9 and blanks from 10 to 27, so
  // the noun's own letters in that range are gone after the transfer.
  EXPECT_EQ(std::string(Word(2).code, 27), std::string("d0000000\xEF") + std::string(18, ' '));
  EXPECT_EQ(Letter(2, 9), 0xEF);
}

TEST_F(NounAgreementTest, RelativeFindsThePluralNounThroughThePreposition) {
  // books of the man that ... (plural verb): the singular noun is refused.
  Build({"n0 4=m | libro/301/2", "p0 | de", "n0 4=e | hombre/301/1", "j0 | que", "v0 3=m | habl/903/13"},
        {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
  // Word 5 becomes the level's verb and element 4, the relative, its subject, so the verb's 'm' at
  // 3 bears on the number of the antecedent.
  SetPredicates(engine_, {5});
  engine_->clause.levelPredicate[1] = 1;
  engine_->clause.levelSubject[1] = 4;
  engine_->clause.levelElementCount[1] = 1;
  int16_t found = 0, coordination = 0;
  char number = 0, mark = 0;
  // The search starts at element 3, but hombre has 'e' at 4, so it goes on past the preposition to
  // element 1. The return value is the element found.
  EXPECT_EQ(FindRelativeAntecedent(engine_, 3, 4, 4, &found, &number, &mark, &coordination), 1);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(number, 'm');
  EXPECT_EQ(mark, '0');
}

TEST_F(NounAgreementTest, PersonalRelativeSearchesAgainWithTheSecondCriterion) {
  // The noun is animate by its long-block letter only (second criterion).
  Build({"n0 75=a | gente/451/1", "jr | quien"}, {{0, 1}, {1, 2}});
  int16_t found = 0;
  char number = 0, mark = 0;
  // When nothing fits, the return value is the start element, as in the second half, so found and
  // not the return value tells success. A '+' in mark reports the second criterion; coordination
  // may be null.
  EXPECT_EQ(FindRelativeAntecedent(engine_, 1, 2, 2, &found, &number, &mark, nullptr), 1);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(mark, '+');
  // Without it no candidate: found 0, the start comes back.
  Build({"n0 | mesa/451/1", "jr | quien"}, {{0, 1}, {1, 2}});
  EXPECT_EQ(FindRelativeAntecedent(engine_, 1, 2, 2, &found, &number, &mark, nullptr), 1);
  EXPECT_EQ(found, 0);
}

TEST_F(NounAgreementTest, RelativeTakesItsAntecedentsAgreement) {
  Build({"n0 | casa/451/2", "j0 1342=_ | que"}, {{0, 1}, {1, 2}});
  AgreementFeatures v;
  int16_t antecedent = 0, found = 0;
  // Feminine and plural come from casa/451/2. They go into v and also into the relative's own
  // code, and lastAntecedentElement keeps the element.
  AgreeRelativeWithAntecedent(engine_, 2, 2, &antecedent, &v, &found);
  EXPECT_EQ(antecedent, 1);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(v.gender, 'f');
  EXPECT_EQ(v.number, 'm');
  EXPECT_EQ(Letter(2, kPosSlot0Gender), 'f');
  EXPECT_EQ(Letter(2, kPosSlot1Number), 'm');
  EXPECT_EQ(Letter(2, kPosRelativeState), 'a');
  EXPECT_EQ(engine_->lastAntecedentElement, 1);

  // Coordinated nouns with a plural verb: masculine plural.
  Build({"n0 4=e | casa/451/1", "c0 | y", "n0 4=e | mesa/451/1", "j0 1342=_ | que", "v0 3=m | habl/903/13"},
        {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
  SetPredicates(engine_, {5});
  engine_->clause.levelPredicate[1] = 1;
  engine_->clause.levelSubject[1] = 4;
  engine_->clause.levelElementCount[1] = 1;
  AgreementFeatures c;
  AgreeRelativeWithAntecedent(engine_, 4, 4, &antecedent, &c, &found);
  EXPECT_EQ(antecedent, 3);
  EXPECT_EQ(c.gender, 'm');
  EXPECT_EQ(c.number, 'm');
  EXPECT_EQ(Letter(4, kPosSlot1Gender), 'm');
}

// The relative's letters are set as if an earlier call had handled it; the 'f' and 'm' stored
// there come back as gender and number.
TEST_F(NounAgreementTest, RelativeHandledBeforeKeepsItsStoredAgreement) {
  Build({"n0 | casa/451/2", "j0 1293=h 1347=R 1353=f 1350=m 1351=3 | que"}, {{0, 1}, {1, 2}});
  AgreementFeatures v;
  int16_t antecedent = 0, found = 0;
  AgreeRelativeWithAntecedent(engine_, 2, 2, &antecedent, &v, &found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(v.gender, 'f');
  EXPECT_EQ(v.number, 'm');
}

// The 'r' at 4 leaves the number open, and each variant carries a mark byte and a tab before its
// text. With (1, 0) the plural variant wins: 'r' becomes 'm' and the mark is cut off, leaving
// "personas".
TEST_F(NounAgreementTest, MarkedNumberResolvedByTheExpectedNumber) {
  Build({"n0 4=r | \xB1\tpersonas/451/2 ; \xBA\tgente/451/1"}, {{0, 1}});
  ResolveMarkedNounNumber(engine_, 1, 1, 0);
  EXPECT_EQ(Letter(1, 4), 'm');
  EXPECT_STREQ(Word(1).translation, "personas#");
  EXPECT_EQ(Letter(1, kPosSlot1Number), 'm');
  // Both or neither expected: nothing.
  Build({"n0 4=r | \xB1\tpersonas/451/2 ; \xBA\tgente/451/1"}, {{0, 1}});
  const std::vector<WordRecord> before = Records();
  ResolveMarkedNounNumber(engine_, 1, 1, 1);
  EXPECT_TRUE(SameRecords(before));
}

// ---- Verbal heads and participles ------------------------------------------------------------

TEST_F(NounAgreementTest, VerbalHeadMarkedPlusAmongSeveralIsNotHandled) {
  // A result of 0 hands the head back unhandled. The '+' variant is one of two here, and no byte
  // may have changed by then.
  Build({"n0 1140=g | +\thabl/903/700 ; charla/451/1"}, {{0, 1}});
  const std::vector<WordRecord> before = Records();
  EXPECT_EQ(TransferVerbalHead(engine_, 1), 0);
  EXPECT_TRUE(SameRecords(before));
}

// The head 903/700 becomes a finite verb that takes its number from the possessor: chico/301/2
// gives "hablan", chico/301/1 gives "habla". The possessor's own word turns into "el que".
TEST_F(NounAgreementTest, PossessorGivesTheVerbalHeadItsPerson) {
  struct Case {
    const char* name;
    const char* possessor;
    const char* head;
    const char* verb;
  } cases[] = {
      {"pronoun possessor of the third plural", "m0 5=p 6=t | su", "n0 1140=g | habl/903/700", "hablan#"},
      {"plural noun possessor", "n0 5=s | chico/301/2", "n0 1140=g 1138=i | habl/903/700", "hablan#"},
      {"singular noun possessor", "n0 5=s | chico/301/1", "n0 1140=g 1138=i | habl/903/700", "habla#"},
  };
  for (const Case& c : cases) {
    Build({c.possessor, c.head}, {{0, 1}, {1, 2}});
    EXPECT_EQ(TransferVerbalHead(engine_, 2), 1) << c.name;
    EXPECT_STREQ(Word(2).translation, c.verb) << c.name;
  }
  // Reads what the loop's last row left, the singular noun possessor.
  EXPECT_NE(std::string(Word(1).translation).find("el que"), std::string::npos);
}

// The possessive determiner is the subject of the verb: "el que" takes its
// pronoun ("his having left": "el que \x82l ha dejado"), none for "its".
TEST_F(NounAgreementTest, PossessorPronounStaysAsTheSubject) {
  // The letter at 6 picks the pronoun: 'h' and 't' give the third persons, no letter gives "yo",
  // and 'i' leaves "el que" alone.
  const std::pair<const char*, const char*> cases[] = {
      {"s0 5=p 6=h | su", "el que \x82l#"}, {"s0 5=p 6=t | su", "el que ellos#"},
      {"s0 5=p | mi", "el que yo#"},         {"s0 5=p 6=i | su", "el que#"},
  };
  for (const auto& [possessor, text] : cases) {
    Build({possessor, "n0 1140=g | habl/903/700"}, {{0, 1}, {1, 2}});
    EXPECT_EQ(TransferVerbalHead(engine_, 2), 1) << possessor;
    EXPECT_STREQ(Word(1).translation, text) << possessor;
  }
}

TEST_F(NounAgreementTest, ParticipleAfterAPluralNoun) {
  // The second half compares finished text, so 903 needs its endings here: form 65, "adas", is
  // joined to "habl".
  dictionary_.Add(903, {{1, "ar"}, {10, "a"}, {13, "an"}, {61, "ado"}, {64, "ados"}, {65, "adas"}});
  AgreementFeatures plural;
  plural.number = 'm';
  plural.gender = 'f';
  Build({"n0 | casa/451/2", "e0 | habl/903/10"}, {{0, 1}, {1, 2}});
  TransferParticipleModifier(engine_, 2, 2, plural);
  EXPECT_EQ(Slots(Word(2)), "903/13");
  Build({"n0 | casa/451/2", "e0 1136=Z | habl/903/61"}, {{0, 1}, {1, 2}});
  TransferParticipleModifier(engine_, 2, 2, plural);
  EXPECT_STREQ(Word(2).translation, "habladas#");
  // The ending is already part of the text, so the word changes to the fixed-text paradigm.
  EXPECT_EQ(Word(2).paradigms[0], 32000);
}

}  // namespace
}  // namespace en_es
