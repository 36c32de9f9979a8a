// The completion of collected noun groups on word lists that carry group
// records as the walk leaves them.
#include <gtest/gtest.h>

#include "engine/spanish_english/automata/group_positions.h"
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/tests/noun_group_fixture.h"

namespace es_en {

namespace {

using namespace noun_group_test;

class NounGroupCompletion : public NounGroupTest {};

TEST_F(NounGroupCompletion, EmphaticMismoAddsTheSelfFormToItsHead) {
  const struct {
    ReadingSketch head;
    const char* self;
  } cases[] = {
      {{'n', {SgF}, "", {{8, 'p'}}}, "herself"},
      {{'n', {SgM}, "", {{8, 'p'}}}, "himself"},
      {{'n', {PlF}, "", {{8, 'p'}}}, "themselves"},
      {{'n', {SgF}, "", {{8, 'l'}}}, "itself"},
  };
  for (const auto& c : cases) {
    Use({W("la", {{'t', {SgF}}}), W("reina", {c.head}, "queen"), W("misma", {{'a', {SgF}, "", {{32, '2'}}}})});
    Records({{1, 2, 2}});
    s().runStart = 1;
    int16_t p = 3;
    AttachPostModifier(e(), p);
    FinishNounGroupEnds(e(), p);
    EXPECT_EQ(Texts(2), std::string("queen ") + c.self);
    EXPECT_EQ(WordTexts(), "la reina");  // the adjective left the list
    EXPECT_EQ(s().positionTop, -1);
  }
}

TEST_F(NounGroupCompletion, APostModifierAgreeingWithNoGroupExtendsTheTopGroup) {
  Use({W("el", {{'t', {SgM}}}), W("libro", {{'n', {SgM}}}), W("roja", {{'a', {PlF}}})});
  Records({{1, 2, 2}});
  int16_t p = 3;
  AttachPostModifier(e(), p);
  EXPECT_EQ(p, 4);
  EXPECT_EQ(s().positionStack[0].position, 3);
  EXPECT_EQ(s().positionStack[0].group, -1);  // unattached
  FinishNounGroupEnds(e(), p);
  EXPECT_EQ(s().groupRecords[0].end, 3);
}

TEST_F(NounGroupCompletion, DegreeAdverbBeforeDeAndANumeralGetsThanOnce) {
  Use({W("m\xA0s", {{'d', {}, "", {{3, 'm'}}}}, "more"), W("de", {{'p', {}, "", {{3, 'd'}}}}, "of"),
       W("diez", {{'h', {}}}, "10"), W("libros", {{'n', {PlM}}}, "book")});
  Records({{3, 4, 4}});
  s().deHeadPosition = 1;
  s().runStart = 1;
  int16_t p = 4;
  BuildGroupFunctionWords(e(), p);
  BuildGroupFunctionWords(e(), p);  // "than" is not added twice
  EXPECT_EQ(Texts(1), "more than");
  EXPECT_EQ(Texts(2), "@");  // the de is silent, no "of"
  EXPECT_EQ(e()->wordList->Get(1)->homonyms.GetAt(0)->grammarCode[401], 'U');
}

TEST_F(NounGroupCompletion, ArticleBeforeDeBecomesThePronounOne) {
  Use({W("el", {{'t', {SgM}}}, "the"), W("de", {{'p', {}, "", {{3, 'd'}}}}, "from"),
       W("Juan", {{'n', {SgM}, "", {{8, 'n'}}}}, "John")});
  Records({{3, 3, 3}});
  s().deHeadPosition = 1;
  int16_t p = 3;
  BuildGroupFunctionWords(e(), p);
  const CHomonym* one = e()->wordList->Get(1)->homonyms.GetAt(0);
  EXPECT_EQ(one->partOfSpeech, 'm');
  EXPECT_EQ(one->grammarCode[7], 'a');  // animate, after a person
  EXPECT_EQ(Texts(1), "one");
  EXPECT_EQ(Texts(2), "of");
  EXPECT_EQ(e()->wordList->Get(2)->homonyms.GetAt(0)->grammarCode[3], 'd');
}

TEST_F(NounGroupCompletion, DeStaysBeforeANounThatNamesNoPerson) {
  Use({W("el", {{'t', {SgM}}}), W("libro", {{'n', {SgM}, "", {{8, 'l'}}}}), W("de", {{'p', {}, "", {{3, 'd'}}}}),
       W("papel", {{'n', {SgM}, "", {{8, 'l'}}}})});
  Records({{1, 2, 2}, {3, 3, 3}, {4, 4, 4}});
  ClearGroupFlags();
  s().runStart = 1;
  int16_t end = 5;
  ProcessNounGroups(e(), end);
  EXPECT_EQ(WordTexts(), "el libro de papel");
  // One span per record (start, head, end flags): the head group, the de, the complement.
  EXPECT_EQ(Flags(1) + " " + Flags(2) + " " + Flags(3) + " " + Flags(4), "100 011 111 111");
  EXPECT_EQ(end, 4);
}

TEST_F(NounGroupCompletion, DeterminedDeGroupTestsTheArticleAtTheSecondGroupsStart) {
  // "N de la N" with a second noun of letter 65 'a': the article at the second
  // group's start is the word looked at and the word deleted.
  Use({W("leche", {{'n', {SgF}}}), W("de", {{'p', {}, "", {{3, 'd'}}}}), W("la", {{'t', {SgF}}}),
       W("tarde", {{'n', {SgF}, "", {{65, 'a'}}}})});
  Records({{1, 1, 1}, {2, 2, 2}, {3, 4, 4}});
  s().runStart = 1;
  int16_t end = 4;
  ProcessNounGroups(e(), end);
  EXPECT_EQ(WordTexts(), "leche de tarde");
}

}  // namespace

}  // namespace es_en
