// Determiner translations, article-mark classes and the aged rule.
#include <gtest/gtest.h>

#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/tests/noun_group_fixture.h"
#include "engine/spanish_english/core/rule_services.h"

namespace es_en {

namespace {

using namespace noun_group_test;

// Checks how a determiner's English is chosen from its neighbours, how article marks are classed,
// and how an age phrase is rewritten. Each case builds a short word list, runs one rule on 1-based
// positions and reads back the texts, readings or class left there. The rules edit the words in
// place, so the list is built again before each new case.
class Determiners : public NounGroupTest {};

TEST_F(Determiners, ExclamationReadingsStayOnlyAfterAnOpeningMark) {
  for (bool exclamation : {true, false}) {
    Use({W(exclamation ? "\xAD" : "x", {{exclamation ? '\xAD' : 'v', {}}}),
         W("qu\x82", {{'s', {}, "\xA7"}, {'s', {}, ""}}, "what"), W("casa", {{'n', {SgF}}})});
    // One of the two readings is dropped either way: after the mark the one with a short code
    // stays, after the verb the one without.
    ChooseDeterminerTranslation(e(), 2, 3);
    const CWord* w = e()->wordList->Get(2);
    ASSERT_EQ(w->homonyms.Count(), 1);
    EXPECT_EQ(std::string(w->homonyms.GetAt(0)->shortCode), exclamation ? "\xA7" : "") << exclamation;
  }
}

TEST_F(Determiners, OtherBeforeANumeralBecomesAnotherOnlyWhenItIsAlone) {
  Use({W("otros", {{'s', {PlM}}}, "other"), W("dos", {{'h', {}}}), W("libros", {{'n', {PlM}}})});
  ChooseDeterminerTranslation(e(), 1, 3);
  EXPECT_EQ(Texts(1), "another");
  // The neighbours are the same as above; only the second reading on the first word keeps "other"
  // from changing.
  Use({W("otros", {{'s', {PlM}}, {'s', {PlM}}}, "other"), W("dos", {{'h', {}}}), W("libros", {{'n', {PlM}}})});
  ChooseDeterminerTranslation(e(), 1, 3);
  EXPECT_EQ(Texts(1), "other");
}

TEST_F(Determiners, LetterEightRules) {
  const struct {
    char before, letter;
    const char* english;
  } cases[] = {
      {'U', 'p', "@"},        // "unos pocos": written as nothing
      {'0', '1', "such a"},   // "tal": such a, before a singular noun
  };
  for (const auto& c : cases) {
    Use({W("u", {{'s', {}, "", {{8, c.before}}}}), W("d", {{'s', {SgM}, "", {{8, c.letter}}}}, "few"),
         W("libro", {{'n', {SgM}}})});
    ChooseDeterminerTranslation(e(), 2, 3);
    EXPECT_EQ(Texts(2), c.english) << c.letter;
  }
  // Here letter 8 sits on the following word, not on the determiner being translated.
  Use({W("todos", {{'s', {PlM}}}, "all"), W("los", {{'s', {PlM}, "", {{8, 'l'}}}}), W("libros", {{'n', {PlM}}})});
  ChooseDeterminerTranslation(e(), 1, 3);
  EXPECT_EQ(Texts(1), "the");
}

TEST_F(Determiners, ArticleMarkClassesInTheirOrder) {
  const struct {
    const char* shortCode;
    char letter8;
    int16_t cls;
  } cases[] = {{"2", '0', 1}, {"41", '0', 3}, {"4", '0', 2}, {"\xD4", '0', 4}, {"", 'l', 3}, {"", '0', 0}};
  // "41" also begins with "4" but is class 3, not 2, so the longer code has to be told apart
  // first. With an empty short code, letter 8 'l' gives class 3 as well.
  for (const auto& c : cases) {
    Use({W("w", {{'s', {}, c.shortCode, {{8, c.letter8}}}})});
    EXPECT_EQ(GetArticleMarkClassAt(e(), 1), c.cls) << c.shortCode;
  }
}

TEST_F(Determiners, AgedGoesInFrontOfTheNumeral) {
  Use({W("tres", {{'h', {}}}, "3"), W("a\xA4os", {{'n', {PlM}, "ab", {{65, 'i'}}}}, "year"),
       W("edad", {{'n', {SgF}, "", {{65, ':'}}}}, "age")});
  // The answer 0 goes with a rewrite: the numeral in front of position 2 takes "aged", and the
  // word at 3 stays in the list with its text emptied.
  EXPECT_EQ(ApplyAgedRule(e(), 2, 3), 0);
  EXPECT_EQ(Texts(1), "aged 3");
  EXPECT_EQ(Texts(3), "");
  EXPECT_EQ(std::string(e()->wordList->Get(3)->homonyms.GetAt(0)->shortCode).substr(0, 1), "\x1E");
  Use({W("a", {{'n', {}, "", {{14, 'S'}}}}), W("b", {{'n', {}}})});
  // Neither word carries the letter 65 codes used above, and the answer is 1.
  EXPECT_EQ(ApplyAgedRule(e(), 1, 2), 1);
}

}  // namespace

}  // namespace es_en
