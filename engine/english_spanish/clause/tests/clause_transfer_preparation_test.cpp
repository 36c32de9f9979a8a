// The preparation of clause pieces for the transfer, on small clause
// fixtures: transfer preparation, verb resolution, pronoun defaults and the
// sentence finish, relatives, coordination, objects and dative verbs.
#include "engine/english_spanish/clause/clause_transfer_preparation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/database_stub.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {

// ---- Recording services -------------------------------------------------------------

struct Prepended {
  int16_t word;
  std::string text;
  int16_t paradigm;
  int16_t form;
};
static std::vector<Prepended> g_prepended;
static std::vector<std::pair<int16_t, char>> g_selected;  // word, marker
static std::vector<std::tuple<int16_t, char, char>> g_agreements;
static std::vector<std::pair<int16_t, int16_t>> g_complementPrepositions;
static int g_postPasses = 0;

void PostProcessSentence(CEngine*) { ++g_postPasses; }
int16_t SelectVariantsByMarker(CEngine*, int16_t i, char marker, int16_t, int16_t*) {
  g_selected.push_back({i, marker});
  return 0;
}
void SetVariantAgreement(CEngine*, int16_t i, char number, char gender, int, int, int) {
  g_agreements.push_back({i, number, gender});
}
void PrependWordToTranslation(CEngine*, int16_t i, const char* w, int16_t paradigm, int16_t form) {
  g_prepended.push_back({i, w, paradigm, form});
}
int16_t ChooseComplementPreposition(CEngine*, int16_t k, int16_t j, int16_t, const char*, int16_t*) {
  g_complementPrepositions.push_back({k, j});
  return 1;
}
// Paradigms 901..1199 are verbs.
int16_t FindVerbVariant(CEngine* e, int16_t i, int16_t) {
  if (i < 1 || i > e->wordCount) return 0;
  for (int j = 0; j < kWordArraySize - 1; ++j)
    if (e->words[i].paradigms[j] > 900 && e->words[i].paradigms[j] < 1200) return int16_t(j + 1);
  return 0;
}

namespace {

char At(const CEngine* e, int16_t i, int p) { return e->words[i].code[p - 1]; }

class PieceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = MakeTestEngine();
    g_prepended.clear();
    g_selected.clear();
    g_agreements.clear();
    g_complementPrepositions.clear();
    g_postPasses = 0;
    saved_ = std::vector<int16_t>(g_flexHeader, g_flexHeader + kFlexValues);
    g_flexHeader[5] = 299;   // Spanish verb paradigms
    g_flexHeader[16] = 600;  // pronoun base
    g_flexHeader[17] = 900;  // verb base
  }
  void TearDown() override { std::copy(saved_.begin(), saved_.end(), g_flexHeader); }

  // Words 1..n, each its own element; level 1 over them.
  CEngine* Clause(const std::vector<std::string>& words, int16_t subject = 0, char kind = ' ') {
    SentenceBuilder builder(e());
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
    SetOneWordElements(e(), int16_t(words.size()));
    SetLevel(e(), 1, {1, int16_t(words.size()), subject, kind});
    return e();
  }
  CEngine* e() { return engine_.get(); }

  EnginePtr engine_;
  std::vector<int16_t> saved_;
};

// ---- Transfer preparation ---------------------------------------------------------------

TEST_F(PieceTest, OpeningAdverbBecomesAConnectorUnlessAnInfinitiveFollows) {
  struct Case {
    const char* second;
    char category;
  };
  for (const Case& c : {Case{"i0000", 'd'}, Case{"n00e", 'j'}}) {
    Clause({"d000a", c.second});
    int16_t first = 1, last = 2;
    PrepareClauseTransfer(e(), &first, &last, 0, &e()->clause.elementCount);
    EXPECT_EQ(At(e(), 1, 1), c.category) << c.second;
  }
}

TEST_F(PieceTest, WhoseWordAfterAPrepositionFoldsIntoItsNoun) {
  Clause({"v00", "p00", "jw", "n00e", "."});
  int16_t first = 1, last = 5;
  PrepareClauseTransfer(e(), &first, &last, 0, &e()->clause.elementCount);
  const ClauseWorkspace& c = e()->clause;
  EXPECT_EQ(c.elementCount, 4);
  EXPECT_EQ(last, 4);
  EXPECT_EQ(c.elementHead[3], 4);
  EXPECT_EQ(At(e(), 4, 1341), 'X');
  EXPECT_EQ(At(e(), 4, 1226), 'b');
}

TEST_F(PieceTest, CoordinatedSubjectNounsBeforeASingularPredicateMerge) {
  // "the boy and girl comes": det+noun, conjunction, det+noun, verb.
  Clause({"d00", "n00e", "c00", "d00", "n00e", "v0e"});
  // A noun element's start is stored as the word before it.
  SetElements(e(), {{1, 2}, {3, 3}, {3, 5}, {6, 6}});
  SetLevel(e(), 1, {1, 4, 1, ' '});
  SetPredicates(e(), {4});
  e()->clause.levelPredicate[1] = 1;
  e()->clause.levelPredicateShift = 0;
  int16_t first = 1, last = 4;
  PrepareClauseTransfer(e(), &first, &last, 0, &e()->clause.elementCount);
  const ClauseWorkspace& c = e()->clause;
  EXPECT_EQ(c.elementCount, 2);
  EXPECT_EQ(last, 2);
  EXPECT_EQ(c.elementHead[1], 5);
  EXPECT_EQ(c.predicates[0], 2);
}

TEST_F(PieceTest, SubjectMembersFollowTheCommasAndTheConjunction) {
  struct Case {
    std::vector<std::string> words;
    std::vector<int16_t> members;
  };
  const std::vector<Case> cases = {
      {{"n00e", ",", "n00e", "c000d", "n00e", "v0m"}, {1, 3, 5}},
      {{"n00e", ",", "n00e", "v0m"}, {1}},
  };
  for (const Case& k : cases) {
    Clause(k.words, 1);
    const int16_t n = int16_t(k.words.size());
    SetPredicates(e(), {n});
    e()->clause.levelPredicateShift = 0;
    CollectSubjectMembers(e(), 1, n, 1, 1, 0, 1);
    const ClauseWorkspace& c = e()->clause;
    EXPECT_EQ(std::vector<int16_t>(c.levelElements[1], c.levelElements[1] + c.levelElementCount[1]), k.members)
        << k.words.size();
  }
}

TEST_F(PieceTest, VerbWithAnimacyVariantsFollowsTheIntroducer) {
  for (bool animate : {true, false}) {
    Clause({animate ? "n00e 1255=+" : "n00e", "v00 20=r", "n00e 1241=t"}, 1);
    SetPredicates(e(), {2});
    e()->clause.levelPredicate[1] = 1;
    e()->clause.levelPredicateShift = 0;
    g_selected.clear();
    int16_t first = 1, last = 3;
    PrepareClauseTransfer(e(), &first, &last, 0, &e()->clause.elementCount);
    ASSERT_EQ(g_selected.size(), 1u);
    EXPECT_EQ(g_selected[0].first, 2);
    EXPECT_EQ(g_selected[0].second, animate ? '\xBB' : '\xB9');
    EXPECT_EQ(At(e(), 2, 16), '0');
  }
}

// ---- Verb resolution ----------------------------------------------------------------------

TEST_F(PieceTest, VariantTransferShiftMarksByteFourAndLevelOneGetsDigitsOnly) {
  Clause({"n00e", "v00", "n00e"}, 1);
  SetPredicates(e(), {2});
  e()->clause.levelPredicate[1] = 1;
  e()->clause.levelPredicateShift = -1;
  ResolveClauseVerbs(e(), 1, 3, 0, 3);
  EXPECT_EQ(e()->transferMarks[4], '+');
  EXPECT_EQ(e()->clause.levelTransferMarks[1][4], '+');
  EXPECT_EQ(At(e(), 1, 1174), '2');
  EXPECT_EQ(At(e(), 3, 1173), '2');
  EXPECT_EQ(At(e(), 1, 1322), ' ');
  EXPECT_EQ(At(e(), 3, 1283), ' ');
}

TEST_F(PieceTest, StretchOpenedByAConjunctionKeepsTheLevelMarksButTheInfinitive) {
  Clause({"c00", "v00 4=r", "n00e"}, 0);
  SetPredicates(e(), {2});
  e()->clause.levelPredicate[1] = 1;
  e()->clause.levelPredicateShift = 0;
  std::memcpy(e()->clause.levelTransferMarks[1], "j\0s", 3);
  ResolveClauseVerbs(e(), 1, 3, 0, 3);
  EXPECT_EQ(e()->transferMarks[0], 'c');
  EXPECT_EQ(e()->clause.levelTransferMarks[1][0], 'j');
  EXPECT_EQ(e()->clause.levelTransferMarks[1][2], 's');
  EXPECT_EQ(e()->clause.levelTransferMarks[1][3], 'i');
}

TEST_F(PieceTest, ParticleBeforeTheFullStopLosesItsTranslation) {
  Clause({"v00", "p0008", "n00e", "r00 1327=z | up", "."});
  ResolveClauseVerbs(e(), 1, 5, 0, 5);
  EXPECT_STREQ(e()->words[4].translation, "#");
  EXPECT_EQ(e()->words[4].paradigms[0], 32000);
}

// A level without a predicate reads no predicate: the count before the list
// must not be taken for an element.
TEST_F(PieceTest, LevelWithoutAPredicateReadsNoPredicate) {
  Clause({"n00e", "v00 14=S", "n00e"}, 1);
  SetPredicates(e(), {2, 2});  // predicateCount 2 would name element 2
  e()->clause.levelPredicate[1] = 0;
  e()->clause.levelPredicateShift = 0;
  ResolveClauseVerbs(e(), 1, 3, 0, 3);
  EXPECT_EQ(e()->transferMarks[2], 0);
  SetPronounDefaults(e(), 1, 0, 'm', '3', 'e', 1);  // and the defaults run on
  SetElementPronounDefaults(e(), 2, 0, '3', 'e', 'm');
  EXPECT_EQ(At(e(), 2, 1298), '3');
}

TEST_F(PieceTest, FullElementListKeepsTheFoldedWhoseWordInItsNoun) {
  Clause({"p00", "jw", "n00e 1226=b"});
  ClauseWorkspace& c = e()->clause;
  SetElements(e(), {{1, 1}, {2, 3}});
  c.elementCount = kElementInsertMax;
  for (int k = 3; k <= kElementInsertMax; ++k) c.elementStart[k] = c.elementHead[k] = 3;
  c.elementStart[2] = 2;
  c.elementHead[2] = 3;
  EXPECT_EQ(CompleteClauseVerbs(e(), 1, 2, 0, 3, 0), 0);
  EXPECT_EQ(c.elementStart[2], 2);
  EXPECT_EQ(c.elementHead[2], 3);
  EXPECT_EQ(c.elementCount, kElementInsertMax);
}

TEST_F(PieceTest, FoldedWhoseWordGetsItsElementBack) {
  Clause({"p00", "jw", "n00e 1226=b"});
  SetElements(e(), {{1, 1}, {3, 3}});
  EXPECT_EQ(CompleteClauseVerbs(e(), 1, 2, 0, 3, 0), 1);
  const ClauseWorkspace& c = e()->clause;
  EXPECT_EQ(c.elementCount, 3);
  EXPECT_EQ(c.elementHead[2], 2);
  EXPECT_EQ(c.elementHead[3], 3);
}

// ---- Pronoun defaults, must, sentence finish ------------------------------------------------

TEST_F(PieceTest, PronounDefaultsReplaceLettersOutsideTheirSets) {
  Clause({"m00e"});
  SetPronounDefaults(e(), 1, 0, 'x', '7', '\0', 1);
  EXPECT_EQ(At(e(), 1, 1297), 'm');
  EXPECT_EQ(At(e(), 1, 1298), '3');
  EXPECT_EQ(At(e(), 1, 1299), 'e');
  EXPECT_EQ(At(e(), 1, 26), 'S');
}

TEST_F(PieceTest, VerbFormsTakeThePersonOfTheirGroup) {
  struct Case {
    int16_t form;
    char person;
    char number;
    int16_t expected;
  };
  const Case cases[] = {
      {1008, '1', 'm', 1011}, {8, '3', 'e', 10}, {13, '2', 'e', 9}, {1, '1', 'm', 1},
      {61, '1', 'm', 61},     {62, '2', 'e', 62}, {64, '1', 'm', 64}, {1062, '1', 'm', 1062},
  };
  for (const Case& c : cases) {
    Clause({"v00 | x/904/" + std::to_string(c.form)});
    SetPronounDefaults(e(), 1, 0, 'm', c.person, c.number, 1);
    EXPECT_EQ(e()->words[1].forms[0], c.expected) << c.form << c.person << c.number;
  }
  // Defaults already set: only form 37 is recomputed.
  Clause({"v00 26=S | x/904/8 ; y/904/37"});
  SetPronounDefaults(e(), 1, 0, 'm', '1', 'e', 1);
  EXPECT_EQ(e()->words[1].forms[0], 8);
  EXPECT_EQ(e()->words[1].forms[1], 32);
}

TEST_F(PieceTest, FinishSentenceRunsThePostPassAndBlanksPositionThirty) {
  Clause({"n00e 30=k 1126=p", "n00e 30=k 1126=p 1327=f", "n00e 30=k"});
  FinishSentence(e());
  EXPECT_EQ(g_postPasses, 1);
  EXPECT_EQ(At(e(), 1, 30), ' ');
  EXPECT_EQ(At(e(), 2, 30), 'k');
  EXPECT_EQ(At(e(), 3, 30), 'k');
}

TEST_F(PieceTest, MustBecomesDeberUnlessItsComplementIsGoverned) {
  Clause({"v00 | must", "i00"});
  TranslateMustAsDeber(e(), nullptr, 1, 2);
  EXPECT_STREQ(e()->words[1].translation, "deb#");
  EXPECT_EQ(e()->words[1].paradigms[0], 904);
  EXPECT_EQ(At(e(), 1, 5), 'm');
  EXPECT_EQ(At(e(), 1, 12), 'd');
  EXPECT_TRUE(g_complementPrepositions.empty());

  Clause({"v00 | must", "ij"});
  TranslateMustAsDeber(e(), nullptr, 1, 2);
  EXPECT_STREQ(e()->words[1].translation, "must#");
  ASSERT_EQ(g_complementPrepositions.size(), 1u);
  EXPECT_EQ(g_complementPrepositions[0].second, 2);
}

TEST_F(PieceTest, GerundClosesThePendingVerbAndVerbsClearThePendingClitic) {
  Clause({"v00", "c00", "g00"});
  e()->pendingVerbElement = 1;
  e()->pendingCliticFirst = 4;
  e()->pendingCliticLetter = 'a';
  EXPECT_EQ(BuildCliticsForRange(e(), 3, 3, 1, 1, -1, -1), 0);
  EXPECT_EQ(e()->pendingVerbElement, 3);
  EXPECT_EQ(At(e(), 3, 1250), 'n');
  EXPECT_EQ(At(e(), 3, 1166), 'p');
  EXPECT_EQ(e()->pendingCliticFirst, 0);
  EXPECT_EQ(e()->pendingCliticLetter, '0');
}

// ---- Relative pronouns -------------------------------------------------------------------------

std::string FemininePlural() {
  std::string code(kCodeSize, ' ');
  code.replace(0, 4, "n00e");
  code[1340 - 1] = 'm';
  code[1342 - 1] = 'f';
  return code;
}

TEST_F(PieceTest, RelativeAfterAPrepositionBecomesCualWithItsArticleSlot) {
  Clause({"p00", "j\xA1 | which"});
  e()->lastAntecedentElement = 1;
  TranslateRelativePronoun(e(), FemininePlural().c_str(), "en", 2);
  EXPECT_STREQ(e()->words[2].translation, "cual#");
  EXPECT_EQ(e()->words[2].paradigms[0], 604);
  EXPECT_EQ(e()->words[2].forms[0], 1);
  ASSERT_EQ(g_prepended.size(), 1u);
  EXPECT_EQ(g_prepended[0].text, "");
  EXPECT_EQ(g_prepended[0].paradigm, 716);
  ASSERT_EQ(g_agreements.size(), 1u);
  EXPECT_EQ(g_agreements[0], std::make_tuple(int16_t(2), 'm', 'f'));
}

// The connector takes its antecedent's code from the element whose agreement
// the noun transfer read last ("la casa en la cual").
TEST_F(PieceTest, RelativeConnectorAgreesWithTheLastAgreementElement) {
  Clause({"j\xA1 | which", "v00", "n00e 1340=m 1342=f"});
  e()->lastAgreementElement = 3;
  e()->lastAntecedentElement = 3;
  char text[kWordTranslationSize] = "en";
  int16_t value = 0;
  TranslateRelativeConnector(e(), text, 1, &value, 0);
  EXPECT_EQ(e()->words[1].paradigms[0], 604);
  ASSERT_EQ(g_agreements.size(), 1u);
  EXPECT_EQ(g_agreements[0], std::make_tuple(int16_t(1), 'm', 'f'));
}

// A wh-word with its noun after a preposition or a personal "a" becomes
// "qu\x82" ("a qu\x82 hombres"); "how many" ('q' at 5) keeps its word
// ("a cu\xA0ntos hombres"). Both are marked as not to become "lo que".
TEST_F(PieceTest, WhConnectorAfterAPrepositionBecomesQueUnlessItIsHowMany) {
  const struct {
    const char* word;
    const char* translation;
  } cases[] = {{"jh | which", "qu\x82#"}, {"jh00q | cu\xA0nto", "cu\xA0nto#"}, {"jh | cu\xA0l", "cu\xA0l#"}};
  for (const auto& c : cases) {
    Clause({c.word, "n00e", "v00", "?"});
    char text[kWordTranslationSize] = "a";
    int16_t value = 0;
    TranslateRelativeConnector(e(), text, 1, &value, 0);
    EXPECT_STREQ(e()->words[1].translation, c.translation) << c.word;
    EXPECT_EQ(At(e(), 1, 10), '@') << c.word;
  }
}

TEST_F(PieceTest, WhoseRelativeAfterAPrepositionTakesTheAgreeingEmptyRelative) {
  Clause({"p00", "jw | whose"});
  TranslateRelativePronoun(e(), FemininePlural().c_str(), "de", 2);
  EXPECT_STREQ(e()->words[2].translation, "#");
  EXPECT_EQ(e()->words[2].paradigms[0], 726);  // "las que", not the article "de las
  EXPECT_EQ(e()->words[2].forms[0], 4);
}

TEST_F(PieceTest, RelativeGivesQueOrQueAccentedByTheQuestion) {
  for (bool question : {true, false}) {
    Clause({"n00e", "j\xA1 | that", "v00", question ? "?" : "."});
    TranslateRelativePronoun(e(), FemininePlural().c_str(), "", 2);
    EXPECT_STREQ(e()->words[2].translation, question ? "qu\x82#" : "que#");
  }
}

// "which" with its relative and its "cu\xA0l" reading: "cu\xA0l" only for a
// question word that stands for its noun ("Which is good?").
TEST_F(PieceTest, WhichInAQuestionIsCualWithoutANounAfterIt) {
  constexpr const char* kWhich = "j\xA1 | }\tque ; cu\xA0l/604/1";
  struct Case {
    std::vector<std::string> words;
    const char* translation;
    int16_t paradigm;
  };
  const Case cases[] = {
      {{kWhich, "v00", "?"}, "cu\xA0l#", 604},
      {{kWhich, "m00e300", "v00", "?"}, "cu\xA0l#", 604},  // "which one"
      {{kWhich, "n00e", "v00", "?"}, "qu\x82#", 32000},
      {{kWhich, "v00", "."}, "que#", 32000},
  };
  for (const Case& c : cases) {
    Clause(c.words);
    TranslateRelativePronoun(e(), FemininePlural().c_str(), "", 1);
    EXPECT_STREQ(e()->words[1].translation, c.translation) << c.words.size();
    EXPECT_EQ(e()->words[1].paradigms[0], c.paradigm) << c.words.size();
  }
}

TEST_F(PieceTest, PersonalRelativeSubjectGetsThePersonalA) {
  Clause({"m000p | who", "v00"});
  TranslateRelativePronoun(e(), nullptr, "", 1);
  ASSERT_EQ(g_prepended.size(), 1u);
  EXPECT_EQ(g_prepended[0].word, 1);
  EXPECT_EQ(g_prepended[0].text, "a");
}

TEST_F(PieceTest, ElementAlreadyOpenedByQueGetsNoSecondQue) {
  Clause({"d00 | que\x01 tal", "m00 | it"});
  SetElements(e(), {{1, 2}});
  TranslateRelativePronoun(e(), nullptr, "", 1);
  EXPECT_TRUE(g_prepended.empty());
  Clause({"d00 | tal", "m00 | it"});
  SetElements(e(), {{1, 2}});
  TranslateRelativePronoun(e(), nullptr, "", 1);
  ASSERT_EQ(g_prepended.size(), 1u);
  EXPECT_EQ(g_prepended[0].text, "que");
}

// ---- Coordinated members ------------------------------------------------------------------------

std::string Marks(CEngine* e, int16_t n) {
  std::string out;
  for (int16_t i = 1; i <= n; ++i) out += At(e, i, 1166);
  return out;
}

TEST_F(PieceTest, CoordinationMarksFirstMiddleAndLast) {
  Clause({"n00e 1166=p", ",", "n00e 1166=p", "c00 1331=c", "n00e 1166=p"});
  MarkCoordinatedMembers(e(), 1, 5, 0);
  EXPECT_EQ(Marks(e(), 5), "f m l");
  // Marking again over the same stretch gives the same marks.
  MarkCoordinatedMembers(e(), 1, 5, 0);
  EXPECT_EQ(Marks(e(), 5), "f m l");

  Clause({"n00e 1166=p", "v00"});
  MarkCoordinatedMembers(e(), 1, 2, 0);
  EXPECT_EQ(Marks(e(), 2), "p ");
}

TEST_F(PieceTest, TheFirstPredicateClosesTheOpenRun) {
  Clause({"n00e 1166=p", "c00 1331=c", "n00e 1166=p", "v00", "n00e 1166=p"});
  SetPredicates(e(), {4});
  e()->clause.levelPredicate[1] = 1;
  e()->clause.levelPredicateShift = 0;
  MarkCoordinatedMembers(e(), 1, 5, 0);
  EXPECT_EQ(Marks(e(), 5), "f l p");
}

TEST_F(PieceTest, AnimateCoordinatedSubjectIsRightWithTenerRazon) {
  Clause({"n00e 1255=+", "c00", "n00e", "v00 | ser", "a00 1265=+ | right"}, 1);
  ClauseWorkspace& c = e()->clause;
  c.levelElements[1][0] = 1;
  c.levelElements[1][1] = 3;
  c.levelElementCount[1] = 2;
  int16_t last = 5;
  ApplyCoordinatedSubject(e(), 1, &last, 5);
  EXPECT_EQ(At(e(), 1, 1166), 'f');
  EXPECT_EQ(At(e(), 3, 1166), 'l');
  EXPECT_EQ(At(e(), 1, 1175), 'a');
  EXPECT_STREQ(e()->words[5].translation, "raz\xA2n#");
  EXPECT_EQ(e()->words[5].paradigms[0], 625);
  EXPECT_STREQ(e()->words[4].translation, "t#");
  EXPECT_EQ(e()->words[4].paradigms[0], 906);
}

// ---- Objects and dative verbs -----------------------------------------------------------------------

class DativeTest : public PieceTest {
 protected:
  // The clause stage's pronoun defaults, as the module hands them to the
  // framework's group agreement.
  struct PronounDefaultsHook {
    GroupTransferHooks saved = g_groupTransferHooks;
    PronounDefaultsHook() { g_groupTransferHooks.setElementPronounDefaults = SetElementPronounDefaults; }
    ~PronounDefaultsHook() { g_groupTransferHooks = saved; }
  } pronounDefaults_;
  // Subject element 1 and the dative verb element 2 (its one predicate).
  void Dative(const std::vector<std::string>& words, std::vector<int16_t> members = {1}) {
    Clause(words, 1);
    SetPredicates(e(), {2});
    ClauseWorkspace& c = e()->clause;
    c.levelPredicate[1] = 1;
    c.levelPredicateShift = 0;
    c.levelElementCount[1] = int16_t(members.size());
    for (size_t i = 0; i < members.size(); ++i) c.levelElements[1][i] = members[i];
    ResolveClauseObjects(e(), 1, int16_t(words.size()), 0, int16_t(words.size()));
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const Prepended& p : g_prepended) out.push_back(std::to_string(p.word) + ":" + p.text);
    return out;
  }
};

TEST_F(DativeTest, PluralNounSubjectGetsLesAndThePersonalA) {
  Dative({"n00m 1340=m | perros", "v00 20=2 | gustar", "n00e | hueso", "."});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"2:les", "1:a"}));
  // The verb agrees with the object.
  EXPECT_EQ(At(e(), 2, 1299), 'e');
}

TEST_F(DativeTest, CoordinatedMembersWithNosGiveNos) {
  Dative({"m00 | nos/706/1", "c00", "n00e | Juan", "v00 20=2 | gustar", "."}, {1, 3});
  // The predicate is element 4 here.
  g_prepended.clear();
  SetPredicates(e(), {4});
  ResolveClauseObjects(e(), 1, 5, 0, 5);
  ASSERT_FALSE(g_prepended.empty());
  EXPECT_EQ(g_prepended[0].text, "nos");
  EXPECT_EQ(g_prepended[0].word, 4);
}

TEST_F(DativeTest, ThirdClassVerbWithAnAnimateObjectIsNoDative) {
  Dative({"n00e | Juan", "v00 20=3 | gustar", "n00e 1255=+ | Ana", "."});
  EXPECT_TRUE(g_prepended.empty());
  Dative({"n00e | Juan", "v00 20=3 | gustar", "n00e | hueso", "."});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"2:le", "1:a"}));
}

TEST_F(DativeTest, DativeWithoutObjectTakesThirdPersonSingular) {
  Dative({"n00m 1340=m | perros", "v00 20=2 | gustar", "."});
  EXPECT_EQ(At(e(), 2, 1297), 'm');
  EXPECT_EQ(At(e(), 2, 1298), '3');
  EXPECT_EQ(At(e(), 2, 1299), 'e');
  EXPECT_EQ(At(e(), 2, 26), 'S');
}

// "it" and a first person liked are the Spanish subject, which the verb
// ending carries; a coordinated "it" is "esto".
TEST_F(DativeTest, LikedItOrFirstPersonIsLeftToTheVerbEnding) {
  struct Case {
    std::vector<std::string> words;
    const char* object;
  };
  const Case cases[] = {
      {{"n00e | Juan", "v00 20=2 | gustar", "m3 | it", "."}, "#"},
      {{"n00e | Juan", "v00 20=2 | gustar", "m00e1oP | me/701/4", "."}, "#"},
      {{"n00e | Juan", "v00 20=2 | gustar", "m00e3oP | ella/704/4", "."}, "ella#"},
      {{"n00e | Juan", "v00 20=2 | gustar", "m3 | it", "c00", "n00e | hueso", "."}, "esto#"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.words[2]);
    Dative(k.words);
    EXPECT_STREQ(e()->words[3].translation, k.object);
  }
}

// "Do you like it?": the subject after the verb is no object.
TEST_F(DativeTest, QuestionSubjectAfterTheVerbIsPassedOverForTheObject) {
  Clause({"v00 20=2 | gustar", "m00e2mP | usted", "m3 | it", "?"}, 2);
  SetPredicates(e(), {1});
  ClauseWorkspace& c = e()->clause;
  c.levelPredicate[1] = 1;
  c.levelPredicateShift = 0;
  c.levelElementCount[1] = 1;
  c.levelElements[1][0] = 2;
  ResolveClauseObjects(e(), 1, 4, 0, 4);
  EXPECT_STREQ(e()->words[3].translation, "#");
}

// The dative stands next to the verb: an emptied auxiliary and a negation at
// the front of the predicate element come before it ("no le gusta").
TEST_F(DativeTest, DativeStepsOverAnEmptyAuxiliaryAndTheNegation) {
  Clause({"n00e | Juan", "v5", "d00 | no", "v00 20=2 | gustar", "n00e | hueso", "."}, 1);
  SetElements(e(), {{1, 1}, {2, 4}, {5, 5}, {6, 6}});
  SetPredicates(e(), {2});
  ClauseWorkspace& c = e()->clause;
  c.levelLast[1] = 4;
  c.levelPredicate[1] = 1;
  c.levelPredicateShift = 0;
  c.levelElementCount[1] = 1;
  c.levelElements[1][0] = 1;
  ResolveClauseObjects(e(), 1, 4, 0, 4);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"4:le", "1:a"}));
}

// which book do you want ?: the noun after the wh-word is no subject; the
// inverted subject is, so that the verb goes in front of it and not between
// the wh-word and its noun.
TEST_F(PieceTest, QuestionVerbGoesBehindTheNounOfItsWhWord) {
  struct Case {
    const char* wh;
    const char* subject;
  };
  for (const Case& k : {Case{"j\xA1 | qu\x82", "m00e2mP 1205=b | usted"}, Case{"jw | de qui\x82n", "n00e 1205=b | Juan"}}) {
    SCOPED_TRACE(k.wh);
    Clause({k.wh, "n00e | libro", k.subject, "v5 22=T | hace", "v00 | quiere", "?"}, 2);
    SetElements(e(), {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 6}});
    SetPredicates(e(), {4});
    ClauseWorkspace& c = e()->clause;
    c.levelPredicate[1] = 1;
    c.levelPredicateShift = 0;
    c.levelElementCount[1] = 1;
    c.levelElements[1][0] = 2;
    ResolveClauseObjects(e(), 1, 5, 0, 5);
    const int16_t subject = c.levelIntroducer[1];
    ASSERT_GT(subject, 0);
    const std::string text(k.subject);
    EXPECT_EQ(e()->words[c.elementHead[subject]].translation, text.substr(text.find('|') + 2) + "#");
    EXPECT_EQ(c.elementHead[subject], 3);
    EXPECT_EQ(c.levelElements[1][0], subject);
  }
}

// Form texts of paradigm 905: "hablaba" stands for persons 1 and 3 of the
// imperfect (forms 14 and 16); every other form has a text of its own.
class FormTexts : public CDatabaseStub {
 public:
  HRESULT GetDictionaryText(int16_t paradigm, int16_t form, int16_t, char* out) override {
    if (paradigm != 905) return E_INVALIDARG;
    const std::string text = form == 14 || form == 16 ? std::string("hablaba") : "f" + std::to_string(form);
    std::strcpy(out, text.c_str());
    return S_OK;
  }
};

TEST_F(DativeTest, SharedVerbFormStopsTheTransferWordStep) {
  FormTexts texts;
  e()->dictionary = &texts;
  EXPECT_FALSE(IsDistinctVerbForm(e(), 905, 14));
  EXPECT_TRUE(IsDistinctVerbForm(e(), 905, 15));
  EXPECT_FALSE(IsDistinctVerbForm(e(), 905, 56));
  EXPECT_FALSE(IsDistinctVerbForm(e(), 300, 14));

  for (int16_t form : {14, 15}) {
    Clause({"n00e", "v00 | habl/905/" + std::to_string(form), "j00 1357=s | que", "."}, 1);
    SetPredicates(e(), {2});
    e()->clause.levelPredicate[1] = 1;
    e()->clause.levelPredicateShift = 0;
    e()->subjectWord = 3;
    ResolveClauseObjects(e(), 1, 4, 0, 4);
    // A shared form leaves the word; a distinct one settles its connector.
    EXPECT_STREQ(e()->words[3].translation, form == 14 ? "que#" : "#") << form;
  }
  e()->dictionary = nullptr;
}

// ---- The question split -----------------------------------------------------------------------------

class SplitTest : public PieceTest {
 protected:
  // Element 1 a subject member, element 2 the verb element of the given
  // words (from word 2), then "?".
  void Split(const std::vector<std::string>& verbWords) {
    std::vector<std::string> words = {"m00 | you"};
    words.insert(words.end(), verbWords.begin(), verbWords.end());
    words.push_back("?");
    Clause(words);
    const int16_t last = int16_t(1 + verbWords.size());
    SetElements(e(), {{1, 1}, {2, last}, {int16_t(last + 1), int16_t(last + 1)}});
    SetLevel(e(), 1, {1, 3, 1, ' '});
    e()->clause.levelElements[1][0] = 1;
    e()->clause.levelElementCount[1] = 1;
    SplitQuestionVerbElement(e(), 2, 0, 0);
  }
  void Split(const std::string& before, const std::string& head) { Split(std::vector<std::string>{before, head}); }
};

TEST_F(SplitTest, WithoutASplitPointTheWordBeforeTheHeadBecomesAnAdverb) {
  Split("r00 | ya", "v00 | comido");
  EXPECT_EQ(CodeSpan(e(), 2, 1, 8), "d0000000");
}

// does she not live ?: the auxiliary before the negation becomes the adverb,
// and "not" keeps its code with its negation mark.
TEST_F(SplitTest, AnAdverbBeforeTheHeadKeepsItsCode) {
  Split({"v5 | hace", "d0f0n000 | no", "v00 | vive"});
  EXPECT_EQ(CodeSpan(e(), 2, 1, 8), "d0000000");
  EXPECT_EQ(CodeSpan(e(), 3, 1, 8), "d0f0n000");
}

// can you not swim ? / have you not finished ?: the chain's "not" after a
// printing auxiliary gives its "no" to it; with a split the auxiliary, not
// "not", is the new element's head and keeps its own code.
TEST_F(SplitTest, TheNegationAfterTheAuxiliaryGoesWithIt) {
  g_prepended.clear();
  Split({"v30 | p/1112/10", "d0f0n000 | no", "v00 | nad/903/1"});
  const ClauseWorkspace& c = e()->clause;
  ASSERT_EQ(c.elementCount, 4);
  EXPECT_EQ(c.elementStart[2], 2);
  EXPECT_EQ(c.elementHead[2], 2);
  EXPECT_EQ(c.elementStart[3], 4);
  EXPECT_EQ(CodeSpan(e(), 2, 1, 3), "v30");
  ASSERT_EQ(g_prepended.size(), 1u);
  EXPECT_EQ(g_prepended[0].word, 2);
  EXPECT_EQ(g_prepended[0].text, "no");
  EXPECT_STREQ(e()->words[3].translation, "#");
  EXPECT_EQ(CodeSpan(e(), 3, 1, 8), "d0f0n000");

  // Without a split the auxiliary becomes the adverb and takes the "no".
  g_prepended.clear();
  Split({"v60 | h/901/10", "d0f0n000 | no", "v00 | acab/903/61"});
  ASSERT_EQ(g_prepended.size(), 1u);
  EXPECT_EQ(g_prepended[0].text, "no");
  EXPECT_EQ(CodeSpan(e(), g_prepended[0].word, 1, 8), "d0000000");
  EXPECT_STREQ(e()->words[g_prepended[0].word + 1].translation, "#");
}

// An infinitive on the head word: the words before it become an element of
// their own.
TEST_F(SplitTest, SplitPointOnTheHeadCutsTheElement) {
  Split("v00 | hace", "v00 | com/904/1");
  const ClauseWorkspace& c = e()->clause;
  EXPECT_EQ(c.elementCount, 4);
  EXPECT_EQ(c.elementStart[2], 2);
  EXPECT_EQ(c.elementHead[2], 2);
  EXPECT_EQ(c.elementStart[3], 3);
  EXPECT_EQ(c.elementHead[3], 3);
}

// The head's first alternative has a split point (an infinitive), its second
// none: the search would run past the element, so nothing changes.
TEST_F(SplitTest, SearchNeverRunsPastTheHeadWord) {
  Split("r00 | ya", "v00 | com/904/1 ; comido");
  EXPECT_EQ(CodeSpan(e(), 2, 1, 3), "r00");
  EXPECT_EQ(e()->clause.elementStart[2], 2);
  EXPECT_EQ(e()->clause.elementHead[2], 3);
}

}  // namespace
}  // namespace en_es
