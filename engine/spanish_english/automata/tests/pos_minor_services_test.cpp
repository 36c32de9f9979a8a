// The conjunction and preposition rules that ask the coordination test and
// the government searches: weight 13 of the conjunction (nouns on both sides
// that can be coordinated), weight 13 of the preposition (the governing word
// of the introduced noun takes this preposition), weight 12 (the verb
// before governs the adjective after it) and weight 14 (the verb before the
// object governs the preposition after it in its use with an object).
// CanBeCoordinated and FindGoverningWord are the doubles of pos22_fakes.h;
// FindGovernment is the real one. The fixture weights are index + 1; training is off.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"

#define POS_FAKES_GOVERNMENT_ONLY
#include "engine/spanish_english/automata/tests/pos22_fakes.h"
#include "engine/spanish_english/core/tests/government_fixtures.h"

namespace es_en {

namespace {

using namespace pos_fixture;

R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
W One(R r) { return W{{r}}; }
W Two(R a, R b) { return W{{a, b}}; }
const R kFiller = Of('k');
const R kNoun = Of('n', {SgM});
R Conj(char letter3) { return Of('c', {}, {{3, letter3}, {4, '0'}}); }
R Prep(char letter3) { return Of('p', {}, {{3, letter3}, {4, '0'}}); }

using Score = int (*)(CEngine*, int16_t);

struct ServiceCase {
  const char* name;
  std::vector<W> words;
  int p;
  Score score;
  int expected;  // the sum of (index + 1) of the rules that fire
  std::function<void(CEngine*)> setup = nullptr;  // doubles and frames
};

// The first reading at q has a plain adjective complement after a
// preposition of class kind.
void GovernsAdjective(CEngine* e, int q, char kind) {
  government_fixtures::AddEntries(e->wordList->Get(q)->homonyms.GetAt(0), {{kind, false}});
}

// The first reading at q governs a preposition of class kind with the given
// role flags (4: the use with an object).
void GovernsPreposition(CEngine* e, int q, char kind, uint16_t flags) {
  GovernmentFrame& f = e->wordList->Get(q)->homonyms.GetAt(0)->governments[0];
  f.govCode = kind;
  f.subCode = static_cast<char>(0xE6);
  f.govFlags = flags;
}

void Slot(char kind) {
  g_fakes.slot.kindLetter = kind;
  g_fakes.governor = 1;
}

const std::vector<ServiceCase> kCases = {
    // Weight 13: the nouns left and right of a non-comparing conjunction.
    {"conj_for13_coordinated_nouns", {One(kNoun), Two(Conj('y'), kFiller), One(kNoun)}, 2, ScoreForConjunction, 14,
     [](CEngine*) { g_fakes.coordinated[1] = 3; }},
    {"conj_for13_nouns_not_coordinated", {One(kNoun), Two(Conj('y'), kFiller), One(kNoun)}, 2, ScoreForConjunction, 0},
    {"conj_for13_no_noun_left", {One(kFiller), Two(Conj('y'), kFiller), One(kNoun)}, 2, ScoreForConjunction, 0,
     [](CEngine*) { g_fakes.coordinated[1] = 3; }},
    // A comparing conjunction: 10 (agreeing nouns) instead of 13.
    {"conj_for13_comparing_conjunction", {One(kNoun), Two(Conj('2'), kFiller), One(kNoun)}, 2, ScoreForConjunction, 11,
     [](CEngine*) { g_fakes.coordinated[1] = 3; }},
    // Weight 13 of the preposition (with 2: P is no adverb): the slot that
    // governs the noun names this preposition's letter.
    {"prep_for13_governing_word_takes_the_preposition", {Two(Prep('a'), kFiller), One(kNoun)}, 1, ScoreForPreposition,
     3 + 14, [](CEngine*) { Slot('a'); }},
    {"prep_for13_governing_word_takes_another", {Two(Prep('a'), kFiller), One(kNoun)}, 1, ScoreForPreposition, 3,
     [](CEngine*) { Slot('d'); }},
    // Weight 12: the verb before the preposition governs the adjective after
    // it (over an adverb) with this preposition.
    {"prep_for12_verb_governs_adjective", {One(Of('v', {Finite})), Two(Prep('a'), kFiller), One(Of('d')), One(Of('a', {SgM}))},
     2, ScoreForPreposition, 13, [](CEngine* e) { GovernsAdjective(e, 1, 'a'); }},
    {"prep_for12_verb_governs_with_another_preposition",
     {One(Of('v', {Finite})), Two(Prep('a'), kFiller), One(Of('d')), One(Of('a', {SgM}))}, 2, ScoreForPreposition, 0,
     [](CEngine* e) { GovernsAdjective(e, 1, 'd'); }},
    {"prep_for12_verb_without_frame", {One(Of('v', {Finite})), Two(Prep('a'), kFiller), One(Of('d')), One(Of('a', {SgM}))},
     2, ScoreForPreposition, 0},
    {"prep_for13_no_governing_word", {Two(Prep('a'), kFiller), One(kNoun)}, 1, ScoreForPreposition, 3},
    // Weight 14 (with 2): the verb before the object group right before P
    // (over a personal "a") governs P's class in its use with an object; the
    // near misses: a frame of the use without an object, another word between.
    {"prep_for14_verb_governs_the_role_of_its_object",
     {One(Of('v', {Finite})), One(kNoun), Two(Prep('x'), kFiller), One(kNoun)}, 3, ScoreForPreposition, 3 + 15,
     [](CEngine* e) { GovernsPreposition(e, 1, 'x', 4); }},
    {"prep_for14_over_a_personal_a",
     {One(Of('v', {Finite})), One(Prep('a')), One(kNoun), Two(Prep('x'), kFiller), One(kNoun)}, 4, ScoreForPreposition,
     3 + 15, [](CEngine* e) { GovernsPreposition(e, 1, 'x', 4); }},
    {"prep_for14_before_an_adjective",
     {One(Of('v', {Finite})), One(kNoun), Two(Prep('x'), kFiller), One(Of('a', {SgM}))}, 3, ScoreForPreposition, 15,
     [](CEngine* e) { GovernsPreposition(e, 1, 'x', 4); }},
    {"prep_for14_frame_without_an_object",
     {One(Of('v', {Finite})), One(kNoun), Two(Prep('x'), kFiller), One(kNoun)}, 3, ScoreForPreposition, 3,
     [](CEngine* e) { GovernsPreposition(e, 1, 'x', 2); }},
    {"prep_for14_a_word_between_group_and_preposition",
     {One(Of('v', {Finite})), One(kNoun), One(Of(',')), Two(Prep('x'), kFiller), One(kNoun)}, 4, ScoreForPreposition, 3,
     [](CEngine* e) { GovernsPreposition(e, 1, 'x', 4); }},
};

class MinorServiceTest : public PosTest, public ::testing::WithParamInterface<ServiceCase> {
 protected:
  void SetUp() override {
    PosTest::SetUp();
    g_fakes = Pos22Fakes{};
  }
};

TEST_P(MinorServiceTest, FiresOnItsSmallestList) {
  const ServiceCase& c = GetParam();
  List({});
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  if (c.setup) c.setup(e());
  EXPECT_EQ(c.score(e(), static_cast<int16_t>(c.p)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, MinorServiceTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace es_en
