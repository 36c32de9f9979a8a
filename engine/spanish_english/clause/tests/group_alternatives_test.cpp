// Group edges inside joined positions (built by joining one-word positions
// through the sentence edits), the nesting filter, and the government of a
// sub-clause read from verb frames.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/group_alternative_government.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

using clause_fixtures::P;
using clause_fixtures::W;
using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;

// Rows pair a feature column with a value: column 1 is number (1 singular, 2 plural), column 2 is
// gender (1 masculine, 2 feminine). kSgF differs from kSgM in gender alone and from kPlF in number
// alone, so a refused agreement points at a single feature.
const Rows kSgF = {{{1, 1}, {2, 2}}};
const Rows kSgM = {{{1, 1}, {2, 1}}};
const Rows kPlF = {{{1, 2}, {2, 2}}};
// Column 0 is person (4 for the third) and column 3 the verb form. This row has no gender, while
// the participle row below has gender and number but no person, so a participle can be matched
// against a noun.
const Rows kPresent3Sg = {{{0, 4}, {1, 1}, {3, 1}}};
const Rows kParticipleSgF = {{{1, 1}, {2, 2}, {3, 2048}}};

// Word kinds by letter: the cases spell a position as a string of them.
W Kind(char c, int id) {
  switch (c) {
    case 'n': return W{id, 'n', {}, kSgF};            // noun, feminine singular
    case 'N': return W{id, 'n', {}, kPlF};            // noun, feminine plural only
    case 'm': return W{id, 'n', {}, kSgM};            // noun, masculine
    case 'a': return W{id, 'a', {{6, 'a'}}, kSgF};    // agreeing adjective
    case 'A': return W{id, 'a', {{6, 'a'}}, kSgM};    // masculine adjective
    case 't': return W{id, 't', {{3, 'a'}}, kSgF};    // article
    case 'T': return W{id, 't', {{3, 'a'}}, kSgM};    // masculine article
    case 'u': {                                        // article that is also a numeral
      W w{id, 't', {{3, 'b'}}, kSgF};
      w.more = {W{0, 'h', {}, kSgF}};
      return w;
    }
    // The added noun reading is the single difference from kind u, and it changes the result: in
    // "pun" the scan left from the noun reaches 1, in "pUn" it stays at the noun, 2.
    case 'U': {                                        // an article, numeral and noun word
      W w = Kind('u', id);
      w.more.push_back(W{0, 'n', {}, kSgF});
      return w;
    }
    case 'p': return W{id, 'p', {{3, 'd'}}};          // preposition de
    case 'd': return W{id, 'd'};                      // adverb
    case ',': return W{id, ','};
    case '(': return W{id, '('};
    case ')': return W{id, ')'};
    case 'v': return W{id, 'v', {}, kPresent3Sg};     // finite verb
    case 'e': return W{id, 'v', {}, kParticipleSgF};  // participle
    // A function that returns a value cannot use the ASSERT macros, so the failure is recorded and
    // a bare word returned; the test runs on and is still reported as failed.
    default: ADD_FAILURE() << "unknown kind " << c; return W{id};
  }
}

class GroupAlternatives : public ::testing::Test {
 protected:
  // One position holding the words of `kinds` as alternatives, joined from
  // one-word positions; extra words before and after stay positions.
  void Joined(const std::string& kinds, std::vector<W> extra = {}) {
    // Ids count from 1 in the order of the letters, so after the join alternative a holds the word
    // with id a + 1.
    std::vector<P> positions;
    int id = 1;
    for (char c : kinds) positions.push_back(P{{Kind(c, id++)}});
    for (const W& w : extra) positions.push_back(P{{w}});
    clause_fixtures::BuildSentence(e_.get(), positions);
    // The range is inclusive: for "tan" positions 0 to 2 become position 0 with three
    // alternatives. `kinds` must not be empty, as the end would then be -1. A failed ASSERT leaves
    // this helper but not the test that called it.
    ASSERT_NE(JoinPositionRange(e_.get(), 0, static_cast<int16_t>(kinds.size() - 1), 0), nullptr);
  }
  CWord* Alt(int a) { return e_->sentence->GetAt(0)->GetAt(a); }
  CEngine* e() { return e_.get(); }
  clause_fixtures::Engine e_;
};

// `head`, `left` and `right` are alternative indexes in the joined position and also letter
// indexes in `kinds`, so expected values can be counted off on the string. A result equal to
// `head` means nothing was taken on that side.
struct EdgeCase {
  const char* name;
  const char* kinds;
  int head;
  int left;   // ScanModifiersLeft
  int right;  // TestGroupAlternatives
};
// In "vptan" the scan left from the noun at 4 takes the adjective, the article and the preposition
// at 1; in "ptan" the preposition is at 0 and the scan ends at 1. "va,an" crosses the comma to the
// adjective at 1, while in "vA,an" the masculine adjective does not agree and the scan ends at 3.
// To the right, "n(v)a" reaches 4 past the brackets and their content, but "na)a" ends at 1
// because its bracket was never opened.
const EdgeCase kEdges[] = {
    {"HeadZero", "n", 0, 0, 0},
    {"ArticleAdjectiveHead", "tan", 2, 0, 2},
    {"PrepositionIncluded", "vptan", 4, 1, 4},
    {"PrepositionAtAlternativeZeroStaysOutside", "ptan", 3, 1, 3},
    {"SingularArticleLooselyBeforePluralNoun", "tN", 1, 0, 1},
    {"OtherGenderArticleNotTaken", "TN", 1, 1, 1},
    {"StopsAfterArticleAndAdverb", "tdan", 3, 0, 3},
    {"AdverbsPassedPrepositionIncluded", "vpdtdan", 6, 1, 6},
    {"CommaBetweenAgreeingAdjectives", "va,an", 4, 1, 4},
    {"CommaAfterDisagreeingAdjective", "vA,an", 4, 3, 4},
    {"StopsBeforeNextNounsModifiers", "na,an", 0, 0, 0},
    {"BracketedPiecePassedWhole", "n(v)a", 0, 0, 4},
    {"UnmatchedClosingBracketEnds", "na)a", 0, 0, 1},
    {"AdjectivesAfterHead", "naa", 0, 0, 2},
    {"ArticleThatIsAlsoNumeral", "pun", 2, 1, 2},
    {"ArticleNumeralBeforeAdjectiveAndHead", "puan", 3, 1, 3},
    {"ArticleNumeralAndNounNotTaken", "pUn", 2, 2, 2},
};

class GroupEdges : public GroupAlternatives, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(GroupEdges, LeftAndRight) {
  const EdgeCase& c = GetParam();
  Joined(c.kinds);
  // The indexes compared below have a meaning only if each letter became one alternative, so a
  // wrong count ends the test here.
  ASSERT_EQ(e()->sentence->GetAt(0)->Count(), static_cast<int>(std::strlen(c.kinds)));
  EXPECT_EQ(ScanModifiersLeft(e(), 0, static_cast<int16_t>(c.head)), c.left);
  EXPECT_EQ(TestGroupAlternatives(e(), 0, static_cast<int16_t>(c.head)), c.right);
}

// The case name becomes part of the test name, so names in the table must be unique and keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GroupEdges, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

// The adjective depends on the article (a link the join carries along), so
// it belongs to an earlier word's group, not the noun's.
TEST_F(GroupAlternatives, AdjectiveLinkedToEarlierWordEndsTheGroup) {
  // Built by hand instead of through Joined, because the second adjective's link to the article
  // has to be in place before the sentence is built.
  std::vector<P> positions = {P{{Kind('t', 1)}}, P{{Kind('n', 2)}}, P{{Kind('a', 3)}}, P{{Kind('a', 4)}}};
  positions[3].alts[0].linkPos = 0;
  positions[3].alts[0].linkAlt = 0;
  clause_fixtures::BuildSentence(e(), positions);
  ASSERT_NE(JoinPositionRange(e(), 0, 3, 0), nullptr);
  // The join starts at position 0, so a link to position 0 still names the right position
  // afterwards.
  EXPECT_EQ(Alt(3)->linkPos, 0);
  // From the noun at 1 the adjective at 2 is taken and the linked one at 3 is not, although both
  // have the same features.
  EXPECT_EQ(TestGroupAlternatives(e(), 0, 1), 2);
}

TEST_F(GroupAlternatives, AgreeingNounOfAParticiple) {
  // The participle at 3 is feminine singular. The search passes the masculine noun at 2 and
  // returns the feminine one at 0. Started at 0 it has nothing before it and returns -1; the noun
  // there is not its own answer.
  Joined("npme");
  EXPECT_EQ(FindAgreeingNounAlternative(e(), 0, 3), 0) << "the masculine noun between does not agree";
  EXPECT_EQ(FindAgreeingNounAlternative(e(), 0, 0), -1);
}

TEST_F(GroupAlternatives, NestingFilter) {
  // A '1' at code 407 opens a nested piece and a '1' at code 411 closes it, so alternatives 0 to 2
  // form the piece and alternative 3 lies behind it.
  std::vector<P> positions = {P{{W{1, 'n', {{407, '1'}}}}}, P{{W{2}}}, P{{W{3, 'n', {{411, '1'}}}}}, P{{W{4}}}};
  clause_fixtures::BuildSentence(e(), positions);
  ASSERT_NE(JoinPositionRange(e(), 0, 3, 0), nullptr);
  e()->nestingDepth = 0;
  for (int16_t a = 0; a < 4; ++a) {
    int16_t j = a;
    EXPECT_EQ(FilterByNestingLevel(e(), 0, j), 1);
    EXPECT_EQ(j, a) << "depth 0 keeps every alternative";
  }
  e()->nestingDepth = 1;
  int16_t j = 0;
  EXPECT_EQ(FilterByNestingLevel(e(), 0, j), 1);
  EXPECT_EQ(j, 3) << "past the piece closed at alternative 2";
  // With the closing mark blanked, the piece opened at alternative 0 has no end. The call above
  // moved j to 3, so it is set back to 0 before the next one.
  Alt(2)->homonyms.GetAt(0)->grammarCode[411] = ' ';
  j = 0;
  EXPECT_EQ(FilterByNestingLevel(e(), 0, j), 0) << "a piece that never closes leaves nothing";
}

// --- Clause government ----------------------------------------------------------------

VerbPattern ClauseFrame(char prep, int32_t tenseA, int32_t tenseB, int32_t standalone) {
  // The tests read these fields back from the record: flagR as tenseGroupA, flagN as
  // standaloneUse, formMask as value. A `prep` of 0 means that the frame names no preposition.
  VerbPattern f{};
  f.position = f.predicatePosition = f.predicateVariant = -1;
  f.patternKind = 'I';
  f.prepLetter = prep;
  f.flagR = tenseA;
  f.flagS = tenseB;
  f.flagN = standalone;
  f.formMask = 512;
  return f;
}

void GiveFrame(CEngine* e, int pos, const VerbPattern& f) {
  CHomonym* h = GetWordAt(e, static_cast<int16_t>(pos))->homonyms.GetAt(0);
  // The word's first reading owns its frame array, so the old one is released before it is
  // replaced. The sentence must already be built.
  delete[] h->verbFrames;
  h->verbFrames = new VerbFrame[kVerbFrameEntries]{};
  // The pattern is copied byte for byte over the start of the zeroed array, so the array must be
  // at least sizeof f long and the rest of it stays zero.
  std::memcpy(static_cast<void*>(h->verbFrames), &f, sizeof f);
}

class ClauseGovernment : public ::testing::Test {
 protected:
  // governor, [preposition], opener 'que', clause verb; level 1 under level 0.
  void VerbGoverned(bool withPreposition, const VerbPattern& frame) {
    // With the preposition the order is verb 0, preposition 1, opener 2, clause verb 3; without it
    // the opener is at 1 and the clause verb at 2. In both, predicate[1] is the position after the
    // opener.
    std::vector<P> positions = {P{{W{1, 'v', {}, kPresent3Sg}}}};
    if (withPreposition) positions.push_back(P{{W{2, 'p', {{3, 'd'}}}}});
    positions.push_back(P{{W{3, 'j', {{3, 'e'}}}}});
    positions.push_back(P{{W{4, 'v', {}, kPresent3Sg}}});
    clause_fixtures::BuildSentence(e(), positions);
    clause_fixtures::ClearStore(e());
    e()->predicate[0] = 0;
    opener_ = withPreposition ? 2 : 1;
    e()->predicate[1] = static_cast<int16_t>(opener_ + 1);
    GiveFrame(e(), 0, frame);
  }
  // An adjective before the opener, the clause verb at level 0.
  void AdjectiveGoverned(const VerbPattern& frame, bool adjectiveFirst) {
    // The order is adjective 0, adverb 1, adjective 2, opener 3, verb 4. Both adjectives get the
    // same frame, so which of them governs is decided by position and not by the frame.
    clause_fixtures::BuildSentence(e(), {P{{W{1, 'a', {{6, 'a'}}}}}, P{{W{2, 'd'}}}, P{{W{3, 'a', {{6, 'a'}}}}},
                                        P{{W{4, 'j', {{3, 'e'}}}}}, P{{W{5, 'v', {}, kPresent3Sg}}}});
    clause_fixtures::ClearStore(e());
    e()->predicate[0] = 4;
    opener_ = adjectiveFirst ? 2 : 3;  // with 2, the word before it is the adverb
    GiveFrame(e(), 0, frame);
    GiveFrame(e(), 2, frame);
  }
  GovernmentRecord Find(int k) {
    // The record starts zeroed, so a -1 seen by a test was written by FindClauseGovernment. One of
    // the two builders has to run first, since opener_ is -1 until then.
    GovernmentRecord r{};
    FindClauseGovernment(e(), &r, static_cast<int16_t>(k), static_cast<int16_t>(opener_));
    return r;
  }
  CEngine* e() { return e_.get(); }
  clause_fixtures::Engine e_;
  int opener_ = -1;
};

TEST_F(ClauseGovernment, VerbGovernorWithPrepositionLetter) {
  // The frame asks for 'd' and the word between governor and opener carries 'd' as code 3, so the
  // verb at 0 governs and `word` is the opener, 2.
  VerbGoverned(true, ClauseFrame('d', 1, 0, 0));
  const GovernmentRecord r = Find(1);
  EXPECT_EQ(r.word, opener_);
  EXPECT_EQ(r.predicatePos, 0);
  EXPECT_EQ(r.framePrep, 'd');
  EXPECT_EQ(r.tenseGroupA, 1);
  EXPECT_EQ(r.value, 512) << "the complement form";
  EXPECT_EQ(HasClauseGovernor(e(), 1, static_cast<int16_t>(opener_)), 1);
}

struct RefusalCase {
  const char* name;
  bool withPreposition;
  char framePrep;
  int32_t tenseA, tenseB;
};
// The first two rows fail on the tense groups, with no preposition involved. The last three have
// tenseA set and fail on the preposition: present but not allowed, present with another letter, or
// required and absent.
const RefusalCase kRefusals[] = {
    {"BothTenseGroupsZero", false, 0, 0, 0},
    {"OnlyTheOtherTenseGroup", false, 0, 0, 1},
    {"NoPrepositionAllowed", true, 0, 1, 0},
    {"OtherPrepositionLetter", true, 'c', 1, 0},
    {"PrepositionMissing", false, 'd', 1, 0},
};

class ClauseGovernmentRefusals : public ClauseGovernment, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ClauseGovernmentRefusals, EmptyRecord) {
  const RefusalCase& c = GetParam();
  VerbGoverned(c.withPreposition, ClauseFrame(c.framePrep, c.tenseA, c.tenseB, 0));
  const GovernmentRecord r = Find(1);
  EXPECT_EQ(r.word, -1);
  EXPECT_EQ(r.predicateVariant, -1);
  // The governor's position is filled in even on refusal, so a refused record is told by `word`
  // being -1 and not by predicatePos.
  EXPECT_EQ(r.predicatePos, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClauseGovernmentRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClauseGovernment, LevelZeroLooksOnlyForAnAdjective) {
  AdjectiveGoverned(ClauseFrame(0, 1, 0, 1), false);
  // The verb at 4 is predicate[0] and gets an acceptable frame too; the answer 2 shows that the
  // adjective right before the opener was chosen instead.
  GiveFrame(e(), 4, ClauseFrame(0, 1, 0, 1));  // a verb frame that level 0 never reads
  const GovernmentRecord r = Find(0);
  EXPECT_EQ(r.predicatePos, 2);
  EXPECT_EQ(r.standaloneUse, 1);
}

TEST_F(ClauseGovernment, AdjectiveWithoutVerbCandidateNeedsStandaloneUse) {
  // The frame differs from the accepted one in the test above by its last argument alone, 0
  // instead of 1, and that is enough to refuse it.
  AdjectiveGoverned(ClauseFrame(0, 1, 0, 0), false);
  EXPECT_EQ(Find(0).word, -1);
}

// Without a verb candidate there is no "position after it": the adjective at
// position 0 does not govern a clause it does not stand before.
TEST_F(ClauseGovernment, PositionZeroIsNoAdjectiveGovernorStandIn) {
  // The opener passed is 2, so the word before it is the adverb at 1. The adjective at 0 has a
  // frame that would be accepted, and still must not be found.
  AdjectiveGoverned(ClauseFrame(0, 1, 0, 1), true);
  EXPECT_EQ(Find(0).word, -1);
  EXPECT_EQ(HasClauseGovernor(e(), 0, static_cast<int16_t>(opener_)), 0);
}

}  // namespace

}  // namespace es_en
