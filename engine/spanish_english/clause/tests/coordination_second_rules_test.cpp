// The later second-scan rules one at a time at a fixed cursor: complement
// coordination, negative members after commas and prepositions, the
// both-and pairs, one more coordinated member, modifiers after a comma and
// the inserted copula once the adjective's government allows it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/spanish_english/automata/group_degree_shared.h"
#include "engine/spanish_english/clause/coordination_second.h"
#include "engine/spanish_english/clause/tests/coordination_fixtures.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

// Together with the two switches below, this is what the fake valency answers are read from. Each
// case fills it in its setup, the rule under test asks through the stage hooks, and the checks
// then look at the sentence. The pairs are ordered and hold positions counted from 0, not word
// ids: {0, 4} says yes for w1 and w5 of a sentence of single words, but not for (4, 0).
std::set<std::pair<int16_t, int16_t>> g_coordinated;  // position pairs that coordinate
bool g_groupWords = false;
// RunRuleCases does not reset this one; the copula test sets it and puts it back to 0.
int32_t g_standalone = 0;  // the adjective's own government answer

}  // namespace

// The valency answers, set per case.
int16_t FakeCanBeCoordinated(CEngine*, int16_t a, int16_t b) { return g_coordinated.count({a, b}) != 0 ? 1 : 0; }
// Gives the same answer for every pair of words, unlike the fake for positions, which looks up the
// pair.
int16_t FakeCanCoordinateAlternatives(CEngine*, int16_t, int16_t, int16_t, int16_t) { return g_groupWords ? 1 : 0; }
void FakeFindPrepGovernment(CEngine*, PrepositionalFrame* out, int16_t, char, int16_t, int16_t) {
  // A caller may pass no frame; there is nothing to fill then.
  if (out == nullptr) return;
  *out = PrepositionalFrame{};
  // The frame was cleared just before, so this is the only field that can differ from the default.
  out->after = g_standalone;
}

namespace {

using namespace coordination_fixtures;

// The default 'i' is the particle 'ni' of the negative members; the cases pass 'x' for the
// negation particle.
R Particle(char code = 'i') { return R{'k', {{3, code}}}; }
// Hides the fixture function of the same name that combines two setups. To combine setups in this
// file, name that one with its namespace.
R Both() { return R{'d', {{3, 'T'}}}; }
R Comparison() { return Conj('2'); }
R Verb() { return R{'v', {}, nullptr, "", 0, 1, 2}; }

// One rule, one sentence and one cursor. The check and the setup come last and have defaults, so a
// case that only compares the layout can leave them out.
struct RuleCase {
  const char* name;
  CoordinationRule rule;
  std::vector<Pos> sentence;
  // The cursor position, counted from 0 in the sentence as built.
  int16_t at;
  const char* layout;
  std::function<void(CEngine*)> check = {};
  std::function<void(CEngine*)> setup = {};
};

// Calls the rule once and directly. No scan repeats it and no other rule runs before or after it,
// so the layout shows the effect of this rule alone.
void RunRuleCases(const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The answers are cleared before the setup runs, so a case starts with every pair refused and
    // gets only what its own setup adds.
    g_coordinated.clear();
    g_groupWords = false;
    clause_fixtures::Engine e;
    Build(e.get(), c.sentence);
    if (c.setup) c.setup(e.get());
    CoordinationScan s;
    s.pos = c.at;
    // The returned step is not looked at; these cases judge a rule by what it does to the
    // sentence. The last argument is clause level 0.
    c.rule(e.get(), s, 0);
    EXPECT_EQ(Layout(e.get()), c.layout);
    if (c.check) c.check(e.get());
  }
}

// Adds to the set and does not replace it, so it relies on the runner having cleared the answers
// of the case before.
std::function<void(CEngine*)> Pairs(std::vector<std::pair<int16_t, int16_t>> pairs) {
  return [pairs](CEngine*) { g_coordinated.insert(pairs.begin(), pairs.end()); };
}

// Narrows the code to a char so that a check can compare it with a letter.
char Code(CEngine* e, int32_t id, int k) {
  return static_cast<char>(WordGetCode(e, WordWithId(e, id), static_cast<int16_t>(k)));
}

// The first two cases of rule 33 share a sentence. With {0, 4} alone, w1 and w5 coordinate and w5
// links to w1. Adding {2, 4} lets the complement w3 coordinate with w5 as well, and then the rule
// leaves all six positions alone. The two cases of rule 34 differ only in the role 'S' on position
// 0.
TEST(CoordinationSecondRules, ComplementsAndComparisons) {
  using namespace coordination;
  RunRuleCases({
      {"33: two nouns share the complement",
       &JoinNounsUnderComplement,
       {Word(1, Noun()), Word(2, Prep('d')), Word(3, Noun()), Word(4, Conj('y')), Word(5, Noun()), Punct(6, '.')},
       0,
       "[w1] w2 w3 w4 w5 | w6",
       [](CEngine* e) { EXPECT_EQ(LinkOf(e, 5), 1); },
       Pairs({{0, 4}})},
      {"33: not when the complement coordinates with the last noun",
       &JoinNounsUnderComplement,
       {Word(1, Noun()), Word(2, Prep('d')), Word(3, Noun()), Word(4, Conj('y')), Word(5, Noun()), Punct(6, '.')},
       0,
       "w1 | w2 | w3 | w4 | w5 | w6",
       {},
       Pairs({{0, 4}, {2, 4}})},
      {"33: not with a comparison conjunction",
       &JoinNounsUnderComplement,
       {Word(1, Noun()), Word(2, Prep('d')), Word(3, Noun()), Word(4, Conj('2')), Word(5, Noun()), Punct(6, '.')},
       0,
       "w1 | w2 | w3 | w4 | w5 | w6",
       {},
       Pairs({{0, 4}})},
      {"34: subject 405 'I', comparison, noun",
       &JoinSubjectComparison,
       {Word(1, Noun({{405, 'I'}})), Word(2, Comparison()), Word(3, Noun()), Punct(4, '.')},
       0,
       "[w1] w2 w3 | w4",
       {},
       Role(0, 'S')},
      {"34: not without the subject role",
       &JoinSubjectComparison,
       {Word(1, Noun({{405, 'I'}})), Word(2, Comparison()), Word(3, Noun()), Punct(4, '.')},
       0,
       "w1 | w2 | w3 | w4"},
  });
}

// Two outcomes are told apart here. Rules 35 and 40 take the particle into the span of the next
// position: its word is gone from the layout, and codes 12 and 13 on the noun keep its trace.
// Rules 37, 39 and 42 keep the particle as a word inside the joined position and change its
// English.
TEST(CoordinationSecondRules, NegativeMembers) {
  using namespace coordination;
  RunRuleCases({
      {"35: particle before a group led by adverb 'f' goes into it",
       &AbsorbParticleBeforeAdverbGroup,
       {Word(1, Verb()), Word(2, Particle()),
        Pos{{PW{3, {R{'d', {{3, 'f'}}}}}, PW{4, {Noun()}}}, 1, 1, 1}, Punct(5, '.')},
       2,
       "w1 | w3 [w4] | w5",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 3)), "@");
         EXPECT_EQ(Code(e, 4, 12), 'i');
         EXPECT_EQ(Code(e, 4, 13), '1');
         // The lookup by id finds nothing, which shows that the word itself was removed and not
         // just moved into another slot.
         EXPECT_EQ(WordWithId(e, 2), nullptr);
       }},
      {"37: member, comma, 'ni', member",
       &JoinNegativeMembersAfterComma,
       {Word(1, Noun()), Punct(2, ','), Word(3, Particle()), Word(4, Noun()), Punct(5, '.')},
       0,
       "w1 w2 w3 [w4] | w5",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 3)), "nor");
         EXPECT_EQ(LinkOf(e, 4), 1);
         // The mark goes onto the first member, although the joined position has w4 as its current
         // word.
         EXPECT_EQ(Code(e, 1, 12), 'i');
       }},
      {"37: not with the negation particle",
       &JoinNegativeMembersAfterComma,
       {Word(1, Noun()), Punct(2, ','), Word(3, Particle('x')), Word(4, Noun()), Punct(5, '.')},
       0,
       "w1 | w2 | w3 | w4 | w5"},
      {"39: prepositional members after a comma and 'ni'",
       &JoinNegativePrepositionalMembersAfterComma,
       {Word(1, Prep('e')), Word(2, Noun()), Punct(3, ','), Word(4, Particle()), Word(5, Prep('e')), Word(6, Noun()),
        Punct(7, '.')},
       1,
       "w1 | w2 w3 w4 w5 [w6] | w7",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 4)), "nor");
         EXPECT_EQ(Code(e, 6, 404), ',');
       }},
      {"39: not when the second preposition differs",
       &JoinNegativePrepositionalMembersAfterComma,
       {Word(1, Prep('e')), Word(2, Noun()), Punct(3, ','), Word(4, Particle()), Word(5, Prep('d')), Word(6, Noun()),
        Punct(7, '.')},
       1,
       "w1 | w2 | w3 | w4 | w5 | w6 | w7"},
      {"40: particle before a noun goes into its span",
       &AbsorbParticleBeforeNoun,
       {Word(1, Verb()), Word(2, Particle()), Word(3, Noun()), Punct(4, '.')},
       2,
       "w1 | w3 | w4",
       [](CEngine* e) {
         EXPECT_EQ(Code(e, 3, 12), 'i');
         EXPECT_EQ(Code(e, 3, 13), '1');
       }},
      {"40: not after a preposition",
       &AbsorbParticleBeforeNoun,
       {Word(1, Prep('e')), Word(2, Particle()), Word(3, Noun()), Punct(4, '.')},
       2,
       "w1 | w2 | w3 | w4"},
      {"42: 'ni' adverb 'ni' preposition noun",
       &JoinNegativeAdverbPhrase,
       {Word(1, Particle()), Word(2, R{'d', {}}), Word(3, Particle()), Word(4, Prep('e')), Word(5, Noun()),
        Punct(6, '.')},
       1,
       "w1 [w2] w3 w4 w5 | w6",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 1)), "neither");
         // Both particles read from the same letter 'i', so their order decides the English: the
         // one before the adverb becomes "neither", the one after it "nor".
         EXPECT_EQ(English(WordWithId(e, 3)), "nor");
         EXPECT_EQ(Code(e, 2, 23), 'i');
       }},
  });
}

TEST(CoordinationSecondRules, BothAndPairs) {
  using namespace coordination;
  // Builds a check from two word ids, because the conjunction is w3, w4 or w5 depending on the
  // sentence.
  const auto bothAnd = [](int32_t both, int32_t conjunction) {
    return [both, conjunction](CEngine* e) {
      EXPECT_EQ(English(WordWithId(e, both)), "both");
      EXPECT_EQ(English(WordWithId(e, conjunction)), "and");
    };
  };
  // Rules 44 and 50 only attach one small word to its neighbour and leave the members apart; the
  // other rules here join the members themselves. In rule 48 the preposition 'x' must end up as
  // "and", just like the conjunction it stands in for. Rule 47 is the one that needs a yes from
  // the valency answers, for positions 1 and 3.
  RunRuleCases({
      {"44: the comma before the comparison word joins it",
       &JoinCommaBeforeComparison,
       {Word(1, Both()), Word(2, Prep('e')), Word(3, Noun()), Punct(4, ','), Word(5, Comparison()), Word(6, Prep('e')),
        Word(7, Noun()), Punct(8, '.')},
       0,
       "w1 | w2 | w3 | w4 [w5] | w6 | w7 | w8"},
      {"46: both, preposition, noun with adjective, and, adjective",
       &JoinBothNounGroupAdjective,
       {Word(1, Both()), Word(2, Prep('e')), Pos{{PW{3, {Noun()}}, PW{4, {Adj()}}}, 0, 0, 0}, Word(5, Comparison()),
        Word(6, Adj()), Punct(7, '.')},
       0,
       "w1 | w2 | [w3] w4 w5 w6 | w7",
       bothAnd(1, 5)},
      {"47: comparison conjunction opening the level, noun, comma, noun",
       &JoinComparisonOpeningClause,
       {Word(1, Comparison()), Word(2, Noun()), Punct(3, ','), Word(4, Noun()), Punct(5, '.')},
       0,
       "w1 w2 w3 [w4] | w5",
       {},
       Pairs({{1, 3}})},
      {"48: both, noun, and, noun",
       &JoinBothNouns,
       {Word(1, Both()), Word(2, Noun()), Word(3, Comparison()), Word(4, Noun()), Word(5, Verb())},
       0,
       "w1 w2 w3 [w4] | w5",
       bothAnd(1, 3)},
      {"48: the preposition 'x' serves as the comparison word",
       &JoinBothNouns,
       {Word(1, Both()), Word(2, Noun()), Word(3, Prep('x')), Word(4, Noun()), Word(5, Verb())},
       0,
       "w1 w2 w3 [w4] | w5",
       bothAnd(1, 3)},
      {"48: not without the opening adverb",
       &JoinBothNouns,
       {Word(1, R{'d', {{3, 'j'}}}), Word(2, Noun()), Word(3, Comparison()), Word(4, Noun()), Word(5, Verb())},
       0,
       "w1 | w2 | w3 | w4 | w5"},
      {"49: both, noun, comma, and, noun",
       &JoinBothNounsAfterComma,
       {Word(1, Both()), Word(2, Noun()), Punct(3, ','), Word(4, Comparison()), Word(5, Noun()), Punct(6, '.')},
       0,
       "w1 w2 w3 w4 [w5] | w6",
       bothAnd(1, 4)},
      {"50: the particle 'x' joins the second modifier",
       &JoinParticleBeforeModifier,
       {Word(1, Both()), Word(2, Adj()), Word(3, Comparison()), Word(4, Particle('x')), Word(5, Adj()), Punct(6, '.')},
       0,
       "w1 | w2 | w3 | w4 [w5] | w6"},
      {"51: both, adjective, and, adjective",
       &JoinBothModifiers,
       {Word(1, Both()), Word(2, Adj()), Word(3, Comparison()), Word(4, Adj()), Punct(5, '.')},
       0,
       "w1 w2 w3 [w4] | w5",
       [bothAnd](CEngine* e) {
         // The check built by bothAnd is called at once, so that this case can add its own
         // expectations to it.
         bothAnd(1, 3)(e);
         EXPECT_EQ(Code(e, 2, 6), 'b');
         EXPECT_EQ(Code(e, 4, 6), 'b');
       }},
      {"51: after a noun and a comma the pair joins the noun",
       &JoinBothModifiers,
       {Word(1, Noun()), Punct(2, ','), Word(3, Both()), Word(4, Adj()), Word(5, Comparison()), Word(6, Adj()),
        Punct(7, '.')},
       2,
       "[w1] w2 w3 w4 w5 w6 | w7",
       [](CEngine* e) {
         // The cursor stood on the opening adverb at position 2, but the pair was joined backwards
         // into position 0. Both adjectives link to the noun there, not to each other.
         EXPECT_EQ(LinkOf(e, 4), 1);
         EXPECT_EQ(LinkOf(e, 6), 1);
       }},
  });
}

TEST(CoordinationSecondRules, MoreMembersAndModifiersAfterAComma) {
  using namespace coordination;
  // A coordination that is already joined: three words in one position, with the second noun,
  // index 2, as the current word.
  const Pos pair{{PW{1, {Noun()}}, PW{2, {Conj('y')}}, PW{3, {Noun()}}}, 2, 0, 2};
  // The second and third cases of rule 52 have the same layout, so only the link of w5 tells them
  // apart: it names w3 when the group words coordinate and is -1 otherwise. In the first case the
  // head moves on to the new member w6. Rules 53 and 54 depend on where the role 'S' lies: on the
  // preposition at position 3, or on the adjective at position 2.
  RunRuleCases({
      {"52: a comma joined with the conjunction: onto the new member",
       &JoinOneMoreMember,
       {pair, Pos{{PW{4, {Mark(',')}}, PW{5, {Conj('y')}}}, 1, 1, 1}, Word(6, Noun()), Punct(7, '.')},
       0,
       "w1 w2 w3 w4 w5 [w6] | w7"},
      {"52: coordinating group words: linked, onto the group",
       &JoinOneMoreMember,
       {pair, Word(4, Conj('o')), Word(5, Noun()), Punct(6, '.')},
       0,
       "w1 w2 [w3] w4 w5 | w6",
       [](CEngine* e) { EXPECT_EQ(LinkOf(e, 5), 3); },
       [](CEngine*) { g_groupWords = true; }},
      {"52: otherwise joined without a link",
       &JoinOneMoreMember,
       {pair, Word(4, Conj('o')), Word(5, Noun()), Punct(6, '.')},
       0,
       "w1 w2 [w3] w4 w5 | w6",
       [](CEngine* e) { EXPECT_EQ(LinkOf(e, 5), -1); }},
      {"52: not after 'sino'",
       &JoinOneMoreMember,
       {pair, Word(4, Conj('3')), Word(5, Noun()), Punct(6, '.')},
       0,
       "w1 w2 [w3] | w4 | w5 | w6"},
      {"53: noun, comma, adjective, prepositional subject",
       &JoinModifierPrepositionalSubject,
       {Word(1, Noun()), Punct(2, ','), Word(3, Adj()), Word(4, Prep('e')), Punct(5, '.')},
       0,
       "[w1] w2 w3 w4 | w5",
       {},
       Role(3, 'S')},
      {"53: not when the preposition is no subject",
       &JoinModifierPrepositionalSubject,
       {Word(1, Noun()), Punct(2, ','), Word(3, Adj()), Word(4, Prep('e')), Punct(5, '.')},
       0,
       "w1 | w2 | w3 | w4 | w5"},
      {"54: noun, comma, adjective taken as the subject",
       &JoinModifierSubject,
       {Word(1, Noun()), Punct(2, ','), Word(3, Adj()), Word(4, Verb())},
       0,
       "[w1] w2 w3 | w4",
       {},
       Role(2, 'S')},
  });
}

// Three positions become four, with the copula in front of the adjective. What pointed behind that
// place must move by one, so the test gives the level a subclause with its verb at position 1 and
// expects to find it at 2.
TEST(CoordinationSecondRules, InsertedCopulaBecomesThePredicate) {
  // The fake hands this value out as the field after of the frame, which lets the rule go ahead.
  g_standalone = 1;
  clause_fixtures::Engine e;
  Build(e.get(), {Word(1, Adj()), Pos{{PW{2, {Noun()}}, PW{3, {Verb()}}}}, Punct(4, '.')});
  e->sentence->GetAt(1)->role = 'S';
  e->subClauseLast = 0;
  e->subClauseCur = 0;
  e->subClauses[0].verb = 1;  // behind the adjective
  CoordinationScan s;
  s.pos = 0;
  coordination::InsertCopula(e.get(), s, 0);
  // Stops the test when nothing was inserted, since the lines below read the new position.
  ASSERT_EQ(e->sentence->Count(), 4);
  EXPECT_EQ(e->predicate[0], 0);
  // Taken by position, because the copula carries the id of the adjective and a lookup by id could
  // not tell the two apart.
  CWord* copula = e->sentence->GetAt(0)->GetAt(0);
  EXPECT_EQ(copula->wordId, 1);  // the adjective's span
  CHomonym* h = FirstHomonym(copula);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->Count(), 1);
  EXPECT_EQ(h->GetAt(0)->code, group_rules::VerbParadigmStart() + 70);
  // 4 is the third person, the same value that the pronoun cases use for "he".
  EXPECT_EQ(h->features[0].col[kFeaturePerson], 4);
  EXPECT_EQ(h->features[0].col[kFeatureVerbForm], 2);
  EXPECT_EQ(h->features[1].col[kFeaturePerson], 0);
  ASSERT_EQ(e->subClauseLast, 1);
  // The copula opens a subclause of its own at index 0, so the one that was there is now at index
  // 1.
  EXPECT_EQ(e->subClauses[0].verb, 0);
  EXPECT_EQ(e->subClauses[1].verb, 2);  // shifted by the insertion
  // The level has its predicate now: no second copula.
  s.pos = 1;
  // The adjective has moved to position 1, so the cursor follows it. The count must stay at 4
  // although the adjective and its government answer are unchanged.
  coordination::InsertCopula(e.get(), s, 0);
  EXPECT_EQ(e->sentence->Count(), 4);
  g_standalone = 0;
}

}  // namespace

namespace {

// The fakes reach their callers through the stage hooks, set before the first
// test runs (after the hooks of the real rules are installed).
class FakeRuleHooks : public ::testing::Environment {
 public:
  // Replaces three hooks for the whole run. The tests change the answers through the variables
  // above and never touch the hooks again.
  void SetUp() override {
    g_stageHooks.canBeCoordinated = FakeCanBeCoordinated;
    g_stageHooks.findPrepGovernment = FakeFindPrepGovernment;
    g_stageHooks.canCoordinateAlternatives = FakeCanCoordinateAlternatives;
  }
};
// Registered while the program starts, before main. GoogleTest owns the object and deletes it, so
// it must come from new and must not be deleted here.
[[maybe_unused]] ::testing::Environment* const g_fakeRuleHooks =
    ::testing::AddGlobalTestEnvironment(new FakeRuleHooks);

}  // namespace

}  // namespace es_en
