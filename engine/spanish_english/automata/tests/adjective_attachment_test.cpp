// Adjective-to-noun attachment over small word lists and sentences: the noun
// an adjective modifies to its right, the noun a word agrees with to its left
// through de-chains, and the noun of an adjective over coordinations.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/automata/adjective_attachment.h"
#include "engine/spanish_english/automata/tests/noun_group_fixture.h"

namespace es_en {

namespace {

using namespace noun_group_test;

constexpr Row kFinite{3, 1, 0, 1};

CWord* Adjective(const char* text, Row row, char code6, char code30 = '0') {
  return W(text, {{'a', {row}, "", {{6, code6}, {30, code30}}}});
}

CWord* Vocabulary(const std::string& t) {
  if (t == "es") return W("es", {{'v', {kFinite}}});
  if (t == "la") return W("la", {{'t', {SgF}, "", {{3, 'a'}}}});
  if (t == "casa") return W("casa", {{'n', {SgF}}});
  if (t == "madera") return W("madera", {{'n', {SgF}}});
  if (t == "papel") return W("papel", {{'n', {SgM}}});
  if (t == "coche") return W("coche", {{'n', {SgM}}});
  // Marked 0x1E in its short code.
  if (t == "acero") return W("acero", {{'n', {SgM}, "\x1E"}});
  if (t == "blanca") return Adjective("blanca", SgF, 'a');
  if (t == "roja") return Adjective("roja", SgF, 'b');
  if (t == "nueva") return Adjective("nueva", SgF, 'a');
  if (t == "mera") return Adjective("mera", SgF, 'd');
  if (t == "sola") return Adjective("sola", SgF, 'f');
  if (t == "primera") return Adjective("primera", SgF, 'a', 'z');
  if (t == "otra") return W("otra", {{'s', {SgF}}});
  if (t == "muy") return W("muy", {{'d', {}, "", {{4, 'x'}}}});
  if (t == "y") return W("y", {{'c', {}}});
  if (t == ",") return Mark(",");
  if (t == "de") return W("de", {{'p', {}, "", {{3, 'd'}}}});
  if (t == "dos") return W("dos", {{'h', {PlM, PlF}}});
  ADD_FAILURE() << "unknown word " << t;
  return W(t.c_str(), {{'x', {}}});
}

using Case = WordListQuery;

int Right(CEngine* e, int p) { return FindModifiedNounRight(e, static_cast<int16_t>(p)); }
int Agreeing(CEngine* e, int p) { return FindAgreeingNounLeft(e, static_cast<int16_t>(p), 'a'); }
int OfAdjective(CEngine* e, int p) { return FindNounOfAdjectiveLeft(e, static_cast<int16_t>(p)); }

const Case kCases[] = {
    // The noun to the right.
    {"RightOverCoordinatedAdjective", "blanca y nueva casa es", [](CEngine* e) { return Right(e, 1); }, 4},
    {"RightOverDegreeAdverb", "blanca y muy nueva casa es", [](CEngine* e) { return Right(e, 1); }, 5},
    {"RightNeverExaminesTheLastWord", "blanca casa", [](CEngine* e) { return Right(e, 1); }, -1},
    {"RightZAdjectiveCrossesPronominalAdjective", "primera otra casa es", [](CEngine* e) { return Right(e, 1); },
     3},
    {"RightPronominalAdjectiveStopsOthers", "blanca otra casa es", [](CEngine* e) { return Right(e, 1); }, -1},
    {"RightNotAPreModifyingAdjective", "roja casa es", [](CEngine* e) { return Right(e, 1); },
     kNotPreModifyingAdjective},
    // The agreeing noun to the left.
    {"AgreeingNounBeforeDeComplement", "la casa de madera blanca", [](CEngine* e) { return Agreeing(e, 5); }, 2},
    {"AgreeingNounBeforeDeArticleComplement", "la casa de la madera blanca",
     [](CEngine* e) { return Agreeing(e, 6); }, 2},
    {"AgreeingNounPlain", "casa blanca", [](CEngine* e) { return Agreeing(e, 2); }, 1},
    {"AgreeingNounRefusesDisagreement", "coche blanca", [](CEngine* e) { return Agreeing(e, 2); }, -1},
    {"AgreeingNounOverComplementAfterComma", "casa de papel , blanca", [](CEngine* e) { return Agreeing(e, 5); },
     1},
    {"AgreeingNounStopsAtCode6dRightBefore", "casa mera blanca", [](CEngine* e) { return Agreeing(e, 3); }, -1},
    {"AgreeingNounPassesOtherAdjective", "casa nueva blanca", [](CEngine* e) { return Agreeing(e, 3); }, 1},
    {"AgreeingNounStopsAtVerb", "casa es blanca", [](CEngine* e) { return Agreeing(e, 3); }, -1},
    // The noun of an adjective to the left.
    {"OfAdjectiveOverAdverb", "la casa muy blanca", [](CEngine* e) { return OfAdjective(e, 4); }, 2},
    {"OfAdjectiveOverCoordination", "casa nueva y blanca", [](CEngine* e) { return OfAdjective(e, 4); }, 1},
    {"OfAdjectiveOverNumeral", "casa dos blanca", [](CEngine* e) { return OfAdjective(e, 3); }, 1},
    {"OfAdjectiveStopsAtVerb", "casa es blanca", [](CEngine* e) { return OfAdjective(e, 3); }, -1},
    {"OfAdjectiveCode6fIsNoCoModifier", "casa sola y blanca", [](CEngine* e) { return OfAdjective(e, 4); }, -1},
    // Passed over a marked complement with de, the check stops at that de.
    {"OfAdjectiveAcrossMarkedDeComplement", "casa de acero blanca", [](CEngine* e) { return OfAdjective(e, 4); }, 1},
};

class AdjectiveAttachment : public NounGroupTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AdjectiveAttachment, WordList) {
  const Case& c = GetParam();
  UseWords(c.words, Vocabulary);
  EXPECT_EQ(c.query(e()), c.expected) << c.words;
}

INSTANTIATE_TEST_SUITE_P(Cases, AdjectiveAttachment, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In the sentence stage 0 is a position: the left scans reach it and the
// "not such an adjective" answer stays apart from it.
class SentenceAttachment : public NounGroupTest {};

TEST_F(SentenceAttachment, FindsNounAtPositionZero) {
  env_.UseSentence({{Vocabulary("casa")}, {Vocabulary("blanca")}, {Vocabulary("es")}});
  EXPECT_EQ(FindAgreeingNounLeft(e(), 1, 'a'), 0);
  EXPECT_EQ(FindNounOfAdjectiveLeft(e(), 1), 0);
  EXPECT_EQ(FindModifiedNounRight(e(), 0), kNotPreModifyingAdjective);
  EXPECT_EQ(FindModifiedNounRight(e(), 1), -1);
}

}  // namespace

}  // namespace es_en
