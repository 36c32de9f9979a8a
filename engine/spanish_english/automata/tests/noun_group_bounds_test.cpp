// Noun-group bounds over small word lists and sentences: group nouns left and
// right, group starts and ends, modifiers, heads after de, partitives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/noun_group_bounds.h"
#include "engine/spanish_english/automata/tests/noun_group_fixture.h"

namespace es_en {

namespace {

using namespace noun_group_test;

// Checks the searches that find a noun group's start, head, end and modifiers, and its quantifier
// before de. Most cases are rows of a table: a string of words is turned into a word list through
// Vocabulary, a query runs on it and its number is compared with the expected one. Word-list
// positions start at 1, so two positions can be packed into one number. Two further tests run the
// searches on sentence slots, where positions start at 0 and the slot's current alternative
// decides what is read.
constexpr Row kFinite{3, 1, 0, 1};

// The words the cases are written with, by text.
CWord* Vocabulary(const std::string& t) {
  if (t == "es") return W("es", {{'v', {kFinite}}});
  if (t == "la") return W("la", {{'t', {SgF}, "", {{3, 'a'}}}});
  if (t == "las") return W("las", {{'t', {PlF}, "", {{3, 'a'}}}});
  if (t == "casa") return W("casa", {{'n', {SgF}}});
  if (t == "casas") return W("casas", {{'n', {PlF}}});
  if (t == "tijeras") return W("tijeras", {{'n', {PlF}}});
  if (t == "madera") return W("madera", {{'n', {SgF}}});
  if (t == "blanca") return W("blanca", {{'a', {SgF}}});
  if (t == "blancas") return W("blancas", {{'a', {PlF}}});
  if (t == "rojas") return W("rojas", {{'a', {PlF}}});
  // Two rows, feminine and masculine plural, so it agrees with casas through the first.
  if (t == "grandes") return W("grandes", {{'a', {PlF, PlM}}});
  if (t == "y") return W("y", {{'c', {}}});
  if (t == ",") return Mark(",");
  if (t == "de") return W("de", {{'p', {}, "", {{3, 'd'}}}});
  // de with a second class (the letter's name).
  if (t == "de2") return W("de", {{'p', {}, "", {{3, 'd'}}}, {'n', {SgF}}});
  // Both numbers in one word: blanca can agree with its singular row while the noun can still be
  // plural. The paired de and de2 cases depend on this.
  if (t == "crisis") return W("crisis", {{'n', {SgF, PlF}}});
  if (t == "dos") return W("dos", {{'h', {PlM, PlF}}});
  // The numeral one, rows deliberately not agreeing with the nouns.
  if (t == "un") return W("un", {{'h', {PlM}, "", {{2, '0'}, {3, '1'}}}});
  // An unlisted word fails the test but still yields a word, so the list can be built and the
  // query run.
  ADD_FAILURE() << "unknown word " << t;
  return W(t.c_str(), {{'x', {}}});
}

using Case = WordListQuery;

// Starts the search with no known end (-1) and hands back the end found only when the caller asks
// for it.
int16_t HeadEx(CEngine* e, int start, int16_t* endOut = nullptr) {
  int16_t end = -1;
  const int16_t h = FindNounGroupHeadEx(e, static_cast<int16_t>(start), -1, end);
  if (endOut != nullptr) *endOut = end;
  return h;
}

// In FindGroupNoun the third argument is the direction, 0 for left and 1 for right, and a left
// search starts from the position after the words it covers. In "casas blancas y rojas" position 5
// is one past the last word: class 'a' crosses y and reaches casas at 1, class 'v' stops there
// with -1. Queries with two results answer first * 10 + second, which stays readable because the
// positions have one digit.
const Case kCases[] = {
    {"GroupNounLeftCrossesConjunction", "casas blancas y rojas",
     [](CEngine* e) { return FindGroupNoun(e, 5, 0, 'a'); }, 1},
    {"GroupNounLeftStopsAtConjunctionForVerbs", "casas blancas y rojas",
     [](CEngine* e) { return FindGroupNoun(e, 5, 0, 'v'); }, -1},
    {"GroupNounLeftRefusesDisagreement", "casa blancas",
     [](CEngine* e) { return FindGroupNoun(e, 3, 0, 'a'); }, -1},
    {"GroupNounRightOverArticle", "de la casa", [](CEngine* e) { return FindGroupNoun(e, 1, 1, 'a'); }, 3},
    {"GroupNounRightRefusesDisagreeingArticle", "de las casa",
     [](CEngine* e) { return FindGroupNoun(e, 1, 1, 'a'); }, -1},
    {"GroupStartTakesArticleNotVerb", "es la casa", [](CEngine* e) { return FindNounGroupStart(e, 3); }, 2},
    {"GroupEndOverAgreeingAdjectives", "casas blancas rojas casa",
     [](CEngine* e) { return FindNounGroupEnd(e, 1); }, 3},
    {"PostModifierNeedsAgreement", "casa blancas", [](CEngine* e) { return IsPostModifierOf(e, 2, 1); }, 0},
    {"NumeralOneModifiesSingularNoun", "un casa", [](CEngine* e) { return IsPreModifierOf(e, 1, 2); }, 1},
    {"NumeralOneNotOfPluralOnlyNoun", "un tijeras", [](CEngine* e) { return IsPreModifierOf(e, 1, 2); }, 0},
    {"PreModifierChainMustAgree", "las blanca casas", [](CEngine* e) { return IsPreModifierOf(e, 1, 3); }, 0},
    {"HeadAfterDeWithAdjectiveAndPlural", "de grandes casas", [](CEngine* e) { return HeadEx(e, 1); }, 3},
    {"HeadAfterDeRefusedWhenGroupOpensWithArticle", "de las casas", [](CEngine* e) { return HeadEx(e, 1); }, -1},
    {"HeadAfterDeRefusedWhenHeadOnlySingular", "de blanca casa", [](CEngine* e) { return HeadEx(e, 1); }, -1},
    {"HeadAfterSingleClassDeStandsAtOnce", "de grandes casas dos",
     [](CEngine* e) {
       // 33 is head 3 and end 3: after the single-class de the group ends on casas and leaves dos,
       // at 4, outside.
       int16_t end = 0;
       return HeadEx(e, 1, &end) * 10 + end;
     },
     33},
    {"HeadAfterTwoClassDeTakesTheNumeral", "de2 grandes casas dos",
     [](CEngine* e) {
       // Same words but for the second class on de, and the end now moves on to dos: head 3, end
       // 4.
       int16_t end = 0;
       return HeadEx(e, 1, &end) * 10 + end;
     },
     34},
    // blanca agrees with the singular row of crisis but cannot be plural.
    {"HeadAfterSingleClassDeNeedsPluralModifiers", "de blanca crisis", [](CEngine* e) { return HeadEx(e, 1); }, -1},
    {"HeadAfterTwoClassDeTakesSingularModifiers", "de2 blanca crisis", [](CEngine* e) { return HeadEx(e, 1); }, 3},
    {"HeadEndTakesNounComplement", "la casa de madera es",
     [](CEngine* e) {
       // Head 2 is casa; the end passes over de to madera at 4 and stops before the verb.
       int16_t end = 0;
       return HeadEx(e, 1, &end) * 10 + end;
     },
     24},
    {"HeadEndTakesAFollowingNumeral", "casas dos",
     [](CEngine* e) {
       int16_t end = 0;
       return HeadEx(e, 1, &end) * 10 + end;
     },
     12},
    {"HeadWithGivenEndStillExtends", "la casa blanca es",
     [](CEngine* e) {
       // The end goes in as 3 here, which HeadEx cannot do, so the function is called directly. 23
       // means head 2 with the end still at 3.
       int16_t end = 3;
       return FindNounGroupHeadEx(e, 1, -1, end) * 10 + end;
     },
     23},
    {"HeadOfNothingIsNone", "es", [](CEngine* e) { return FindNounGroupHead(e, 1); }, -1},
    {"GroupBeforeComma", "la casa blanca ,", [](CEngine* e) {
       // Searching back from the comma at 4 gives the noun at 2 and the group's start at 1.
       int16_t start = 0;
       return FindNounGroupBefore(e, 4, start) * 10 + start;
     },
     21},
    {"GroupBeforeRefusesVerb", "casa es", [](CEngine* e) {
       // Position 3 is one past the verb. -11 is -1 * 10 - 1, so a refused search also sets start
       // to -1, replacing the 0 it held.
       int16_t start = 0;
       return FindNounGroupBefore(e, 3, start) * 10 + start;
     },
     -11},
    {"PartitiveRight", "es dos de las casas", [](CEngine* e) { return FindPartitiveQuantifier(e, 1, 1); }, 2},
    {"PartitiveLeft", "es dos de las casas", [](CEngine* e) { return FindPartitiveQuantifier(e, 6, 0); }, 2},
    {"PartitiveNeedsDe", "es dos y las casas", [](CEngine* e) { return FindPartitiveQuantifier(e, 1, 1); }, -1},
    {"IsPartitiveQuantifier", "es dos de las casas", [](CEngine* e) { return IsPartitiveQuantifierAt(e, 2); }, 1},
};

class NounGroupBounds : public NounGroupTest, public ::testing::WithParamInterface<Case> {};

TEST_P(NounGroupBounds, WordList) {
  const Case& c = GetParam();
  UseWords(c.words, Vocabulary);
  EXPECT_EQ(c.query(e()), c.expected) << c.words;
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NounGroupBounds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In the sentence stage 0 is a position, so "none" must stay apart from it.
class SentenceBounds : public NounGroupTest {};

TEST_F(SentenceBounds, PositionZeroIsAPositionAndNoneIsMinusOne) {
  env_.UseSentence({{Vocabulary("casa")}, {Vocabulary("blanca")}, {Vocabulary(",")}});
  // -2 is neither a position nor the "none" value, so the 0 expected below must have been written
  // by the call.
  int16_t start = -2;
  EXPECT_EQ(FindNounGroupBefore(e(), 2, start), 0);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(FindGroupNoun(e(), 2, 0, 'a'), 0);
  EXPECT_EQ(FindNounGroupEnd(e(), 0), 1);
  EXPECT_EQ(FindNounGroupHead(e(), 0), 0);
  // Slot 2 holds the comma, which heads no group; a 0 here would be taken for casa.
  EXPECT_EQ(FindNounGroupHead(e(), 2), -1);
}

TEST_F(SentenceBounds, StartAndPostModifierReadTheSlots) {
  env_.UseSentence(
      {{Vocabulary("es")}, {Vocabulary("la")}, {Vocabulary("casa")}, {Vocabulary("blancas"), Vocabulary("blanca")}});
  EXPECT_EQ(FindNounGroupStart(e(), 2), 1);
  // The current alternative (0) disagrees; the first is no participle either.
  EXPECT_EQ(IsPostModifierOf(e(), 3, 2), 0);
  // Only the current alternative changes, from blancas to blanca, and the answer turns from 0 to 1
  // because the singular agrees with casa.
  env_.Slot(3)->current = 1;
  EXPECT_EQ(IsPostModifierOf(e(), 3, 2), 1);
}

}  // namespace

}  // namespace es_en
