// The finite-verb group builder on hand-built sentences: the frame, the rule
// that decides each case, and the outcomes the builder carries out.
#include "engine/english_spanish/groups/finite_verb_groups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {

// The transfer's search, which the stage's stand-in leaves out: the nearest
// word at distance lo..hi whose position k holds a letter of the set, not
// passing a sentence mark nor, backward, the previous clause end.
int16_t FindWordWithLetter(CEngine* e, int16_t i, int16_t lo, int16_t hi, int16_t direction, int16_t k,
                           const char* set) {
  for (int d = lo; d <= hi; ++d) {
    const int c = direction == 1 ? i - d : i + d;
    if (c < 1 || c > e->wordCount || (direction == 1 && c <= e->groups.previousClauseEnd)) return 0;
    if (std::strchr(".!?:;", e->words[c].code[0]) != nullptr) return 0;
    if (std::strchr(set, e->words[c].code[k - 1]) != nullptr) return static_cast<int16_t>(c);
  }
  return 0;
}

namespace {

struct RuleCase {
  const char* name;
  std::vector<std::string> words;
  int16_t w;
  int16_t lastVerb;  // -1: no verb yet (first - 1)
  VerbOutcome outcome;
  const char* rule;
  int16_t boundary = 0;  // the next clause boundary word, 0 none
};

class FiniteVerbTest : public GroupTest {
 protected:
  VerbDecision Decide(const RuleCase& c) {
    Sentence(c.words);
    if (c.boundary != 0) {
      e()->groups.segmentStarts[1] = c.boundary;
      e()->groups.segmentCursor = 1;
    }
    lastVerb_ = c.lastVerb < 0 ? static_cast<int16_t>(e()->firstWord - 1) : c.lastVerb;
    return DecideFiniteVerbGroup(e(), &lastVerb_, c.w, 0, reference_);
  }
  int16_t lastVerb_ = 0;
  char reference_[kCodeSize + 1] = {};
};

constexpr auto kPast = VerbOutcome::kPastVerb;
constexpr auto kFinite = VerbOutcome::kFiniteVerb;
constexpr auto kThird = VerbOutcome::kThirdPerson;
constexpr auto kPart = VerbOutcome::kParticiple;
constexpr auto kAdj = VerbOutcome::kAdjective;
constexpr auto kNonVerb = VerbOutcome::kNonVerb;
constexpr auto kPending = VerbOutcome::kPending;
constexpr auto kDone = VerbOutcome::kDone;

TEST_F(FiniteVerbTest, FrameDecidesBeforeTheRules) {
  const RuleCase cases[] = {
      {"forced past form", {"n00e", "z0 1122=v", "p0"}, 2, -1, kPast, "forced"},
      {"forced base form", {"n00e", "y0 1122=v", "p0"}, 2, -1, kFinite, "forced"},
      {"past form after 'c' adverb", {"n00e", "d0 5=c", "z0"}, 3, -1, kAdj, "reference"},
      {"base form after 'c' adverb", {"n00e", "d0 5=c", "y0"}, 3, -1, kNonVerb, "reference"},
      {"past form after 't' adverb", {"n00e", "d0 5=t", "z0"}, 3, -1, kPast, "reference"},
      {"clause-initial past form before a 'v1' word", {"z0", "v1"}, 1, -1, kPart, "reference"},
  };
  for (const RuleCase& c : cases) {
    const VerbDecision d = Decide(c);
    EXPECT_EQ(d.outcome, c.outcome) << c.name;
    EXPECT_STREQ(d.rule, c.rule) << c.name;
  }
}

TEST_F(FiniteVerbTest, AtTheSentenceStartTheReferenceIsTheTemplateCode) {
  Sentence({"y0", "n00e"});
  std::memcpy(e()->words[0].code, "q9template", 10);
  int16_t lv = 0;
  DecideFiniteVerbGroup(e(), &lv, 1, 0, reference_);
  EXPECT_EQ(std::string(reference_, 10), "q9template");
}

// noun , noun , z: the commas around the apposition open no clauses and the
// word is judged by the noun before the first comma.
TEST_F(FiniteVerbTest, AppositionUndoesItsClauseOpeningsButNeverClauseZero) {
  const std::vector<std::string> words = {"n00e 9=A", ",0", "n00e", ",0", "z0"};
  Sentence(words);
  GroupAnalysis& g = e()->groups;
  g.groupCount = 4;
  for (int k = 1; k <= 4; ++k) g.groupStart[k] = g.groupHead[k] = static_cast<int16_t>(k);
  g.clauseCount = 2;
  g.clauseFirstGroup[1] = 2;  // opened at the first comma
  g.clauseFirstGroup[2] = 4;  // opened at the second
  int16_t lv = 0;
  DecideFiniteVerbGroup(e(), &lv, 5, 0, reference_);
  EXPECT_EQ(g.clauseCount, 0);
  EXPECT_EQ(reference_[8], 'A') << "the reference is the noun before the first comma";

  Sentence(words);  // no clause was opened: nothing to undo
  lv = 0;
  DecideFiniteVerbGroup(e(), &lv, 5, 0, reference_);
  EXPECT_EQ(e()->groups.clauseCount, 0);
  EXPECT_EQ(reference_[8], 'A');
}

TEST_F(FiniteVerbTest, PastFormRules) {
  const RuleCase cases[] = {
      {"'w' connector before a comma", {"n00e", "zw", ",0", "v0"}, 2, -1, kDone, "Z1"},
      {"clause-initial before a noun", {"z0", "n00e", ".0"}, 1, -1, kPart, "Z5"},
      {"clause-initial 'q' with 'e' at 3", {"zqe", "n00e", ".0"}, 1, -1, kFinite, "Z5"},
      {"clause-initial 'q' before ':'", {"zq", "n00e", ":0"}, 1, -1, kNonVerb, "Z5"},
      {"after a conjunction that follows a past verb, at the clause end",
       {"n00e", "v00p", "c0", "z0", ".0"}, 4, 2, kPast, "Z6"},
      {"after an article", {"t00e", "z0", "n00e"}, 2, -1, kAdj, "Z15"},
      {"after \"cc\", before an article", {"n00e", "v0", "cc", "z0", "t00e", "n00e"}, 4, 2, kFinite, "Z32"},
      {"before a 'd' preposition", {"m00e3r", "v0", "n00e", "z0", "p0 5=d", "n00e"}, 4, 2, kPart, "Z25"},
      {"base-like past form before \"and\" and a base form",
       {"m00e1mP", "z5", "c000d0", "v00\xE9", "n00m", ".0"}, 2, -1, kFinite, "ZB"},
      {"base-like past form before \"and\" and a past form",
       {"m00e1mP", "z5", "c000d0", "z0", "n00m", ".0"}, 2, -1, kPast, "Z30"},
      {"before a 'd' preposition after a subject pronoun", {"m00e3rP", "z0", "p0 5=d", "n00e"}, 2, -1, kPast, "Z30"},
      {"after a clause-opening indefinite pronoun", {"m000000", "z0", ".0"}, 2, -1, kPast, "ZP"},
      {"after a clause-opening indefinite pronoun, before an adverb", {"m00e3m0", "z0", "d0", ".0"}, 2, -1, kPast, "ZP"},
  };
  for (const RuleCase& c : cases) {
    const VerbDecision d = Decide(c);
    EXPECT_EQ(d.outcome, c.outcome) << c.name;
    EXPECT_STREQ(d.rule, c.rule) << c.name;
  }
}

TEST_F(FiniteVerbTest, ConnectorPastFormsKeepTheirFixedTranslations) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t w;
  };
  const Case cases[] = {
      {"before a comma", {"n00e", "zw | a condici\xA2n ; provisto/430/1", ",0", "v0"}, 2},
      {"at the clause start", {"zw | a condici\xA2n ; provisto/430/1", "t00e", "n00e", "v0"}, 1},
      {"before a pronoun with 'r' at 6", {"n00e", "zw | a condici\xA2n ; provisto/430/1", "m00e3r", "n00e"}, 2},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    int16_t lv = 0;
    const VerbDecision d = DecideFiniteVerbGroup(e(), &lv, c.w, 0);
    EXPECT_EQ(d.outcome, kDone) << c.name;
    EXPECT_STREQ(d.rule, "Z1") << c.name;
    EXPECT_EQ(Code(c.w, 1, 6), "j0000p") << c.name;
    ASSERT_EQ(e()->groups.groupCount, 1) << c.name;
    EXPECT_EQ(e()->groups.groupHead[1], c.w) << c.name;
  }

  // After a comma with "that" in reach: "a condici\xA2n".
  Sentence({"n00e", ",0", "zw | provisto/430/1", "p0", "\xAF", "m0", "v0"});
  int16_t lv = 0;
  const VerbDecision d = DecideFiniteVerbGroup(e(), &lv, 3, 0);
  EXPECT_STREQ(d.rule, "Z1");
  EXPECT_EQ(Code(3, 1, 6), "j0000p");
  EXPECT_NE(std::string(e()->words[3].translation).find("a condici\xA2n"), std::string::npos);

  // Failing every connector test the word loses the subclass.
  Sentence({"n00e", "zw", "n00e", ".0"});
  lv = 0;
  EXPECT_STRNE(DecideFiniteVerbGroup(e(), &lv, 2, 0).rule, "Z1");
  EXPECT_EQ(Letter(2, 2), '0');
}

TEST_F(FiniteVerbTest, CoordinatedPastFormIsRecorded) {
  Sentence({"n00e", "v0", "cc", "z0", "t00e", "n00e"});
  int16_t lv = 2;
  DecideFiniteVerbGroup(e(), &lv, 4, 0);
  EXPECT_EQ(e()->groups.coordinatedWord, 4);
}

// "and ... worked in": the conjunction sends the word past the preposition
// rule, and after a conjunction a past form follows the word "cc" recorded.
TEST_F(FiniteVerbTest, LaterPastFormAfterAConjunctionFollowsTheCoordinatedWord) {
  struct Case {
    int16_t coordinated;  // the recorded word: 2 is a verb, 1 a pronoun
    VerbOutcome outcome;
  };
  const Case cases[] = {{2, kFinite}, {1, kPart}};
  for (const Case& c : cases) {
    Sentence({"m00e3r", "v0", "c0", "z0 9=f", "p0 5=d", "n00e"});
    e()->groups.coordinatedWord = c.coordinated;
    int16_t lv = 2;
    const VerbDecision d = DecideFiniteVerbGroup(e(), &lv, 4, 0);
    EXPECT_EQ(d.outcome, c.outcome) << c.coordinated;
    EXPECT_STREQ(d.rule, "Z33") << c.coordinated;
  }
}

// A clause opened by a connector, with a predicate only in an earlier clause:
// a past form with no verb after it waits for the clause end while the clause
// is short, and is a participle once it holds more than four groups.
TEST_F(FiniteVerbTest, PastFormInAShortConnectorClauseIsPending) {
  struct Case {
    int16_t extraGroups;
    VerbOutcome outcome;
    const char* rule;
  };
  const Case cases[] = {{0, kPending, "Z40"}, {4, kPart, "X"}};
  for (const Case& c : cases) {
    Sentence({"v0", "j0", "n00e", "z0", "c0", "n00e", ".0"});
    GroupAnalysis& g = e()->groups;
    g.groupCount = 3;
    for (int16_t k = 1; k <= 3; ++k) g.groupStart[k] = g.groupHead[k] = k;
    for (int16_t k = 0; k < c.extraGroups; ++k) {
      ++g.groupCount;
      g.groupStart[g.groupCount] = g.groupHead[g.groupCount] = 3;
    }
    g.clauseCount = 1;
    g.clauseFirstGroup[1] = 2;
    e()->clause.predicateCount = 1;
    e()->clause.predicates[0] = 1;
    int16_t lv = 1;
    const VerbDecision d = DecideFiniteVerbGroup(e(), &lv, 4, 0);
    EXPECT_EQ(d.outcome, c.outcome) << c.extraGroups;
    EXPECT_STREQ(d.rule, c.rule) << c.extraGroups;
  }
}

TEST_F(FiniteVerbTest, ParticipleBeforeAFiniteFormForcesTheNextWord) {
  Sentence({"n00e", "z0 14=1", "y0", "n00e"});
  int16_t lv = 0;
  const VerbDecision d = DecideFiniteVerbGroup(e(), &lv, 2, 0);
  EXPECT_EQ(d.outcome, kPart);
  EXPECT_STREQ(d.rule, "Z11");
  EXPECT_EQ(Letter(3, 1122), 'v');
}

TEST_F(FiniteVerbTest, BaseFormRules) {
  const RuleCase cases[] = {
      {"'(' after a verb", {"v0", "y0 29=("}, 2, -1, kFinite, "Y3"},
      {"'(' after a noun", {"n00e", "y0 29=("}, 2, -1, kNonVerb, "Y3"},
      {"clause-initial -s form before a noun", {"x0", "n00e"}, 1, -1, kNonVerb, "Y12"},
      {"after a 'jr' connector", {"n00e", "jr", "y0"}, 3, -1, kFinite, "R"},
      {"after a conjunction and a present verb, at the clause end", {"m00e3r", "v0", "c0", "y0", ".0"}, 4, 2,
       kFinite, "Y4"},
      {"after a conjunction and a passive verb, at the clause end", {"m00e3r", "v00p", "c0", "y0", ".0"}, 4, 2,
       kNonVerb, "Y4"},
      // Before "to": a word that may govern an infinitive is the verb; one
      // that may not goes on to the tests after the particle.
      {"before '=' with a governing subtype", {"y0 5=d", "=0", "n00e", ".0"}, 1, -1, kFinite, "Q7"},
      {"before '=' without one", {"y0", "=0", "n00e", ".0"}, 1, -1, kPending, "T"},

      {"right before the boundary with 'i' at 12",
       {"n00e", "n00e", "n00e", ",0", "y0 12=i", "n00e"}, 5, -1, kPending, "Q4", 6},
      {"right before the boundary with 'L' at 30",
       {"n00e", "n00e", "n00e", ",0", "y0 12=i 30=L", "n00e"}, 5, -1, kNonVerb, "Q4", 6},
      {"stage T with 'L' at 30", {"n00e", "n00e", "n00e", ",0", "y0 12=i 30=L", "t00e", "n00e"}, 5, -1, kNonVerb,
       "T"},
      {"stage T with 'C' at 30", {"n00e", "n00e", "n00e", ",0", "y0 12=i 30=C", "t00e", "n00e"}, 5, -1, kPending,
       "T"},
      // At the clause end after a noun, in a clause without a verb: the verb
      // when it agrees with the noun ("the man works", "the boys play").
      {"-s form after a singular noun", {"t00e", "n00e", "x0", ".0"}, 3, -1, kFinite, "Q9"},
      {"-s form after a name", {"n00s", "x0", ".0"}, 2, -1, kFinite, "Q9"},
      {"base form after a plural noun", {"t00e", "n00m", "y0", ".0"}, 3, -1, kFinite, "Q9"},
      {"-s form after a plural noun", {"t00e", "n00m", "x0", ".0"}, 3, -1, kNonVerb, "Q9"},
      {"base form after a singular noun", {"t00e", "n00e", "y0", ".0"}, 3, -1, kNonVerb, "Y41"},
      // A past form ('9' at 4) has no number: after a singular subject it is
      // the verb of a clause that has no other ("the cat saw the dog").
      {"past form after a singular noun", {"t00e", "n00e", "y609", ".0"}, 3, -1, kFinite, "Y41"},
      {"past form before its object", {"t00e", "n00e", "y609", "t00e", "n00e", ".0"}, 3, -1, kFinite, "Y41"},
      {"past form after a clause-initial noun", {"n00e", "y609", "t00e", "n00e", ".0"}, 2, -1, kFinite, "Y41"},
      {"past form that a verb follows", {"t00e", "n00e", "y609", "x0", ".0"}, 3, -1, kNonVerb, "Y41"},
      {"past form and a second past verb", {"t00e", "n00e", "y609", "t00e", "n00e", "c000d", "v009", ".0"}, 3, -1,
       kFinite, "Y41"},
      {"past form and a base form that does not agree", {"t00e", "n00e", "y609", "t00e", "n00e", "c000d", "v00\xE9", ".0"},
       3, -1, kNonVerb, "Y41"},
      {"base form after two nouns", {"t00e", "n00e", "c000d", "t00e", "n00e", "y0", ".0"}, 6, -1, kFinite, "Q9"},
      {"base form before an object", {"t00e", "n00e", "y60\xE9", "t00e", "n00e", ".0"}, 3, -1, kNonVerb, "Y41"},
  };
  for (const RuleCase& c : cases) {
    const VerbDecision d = Decide(c);
    EXPECT_EQ(d.outcome, c.outcome) << c.name;
    EXPECT_STREQ(d.rule, c.rule) << c.name;
  }
}

// "I think the cat saw the dog": the noun phrase "the cat" after a verb
// that takes no object. A base form there is no verb; a past form is left to
// the later rules, which find the object after it.
TEST_F(FiniteVerbTest, PastFormAfterTheSubjectOfAComplementClause) {
  struct Case {
    const char* form;
    VerbOutcome outcome;
    const char* rule;
  };
  const Case cases[] = {{"y60\xE9", kNonVerb, "Y41"}, {"y609", kFinite, "Q7"}};
  for (const Case& c : cases) {
    Sentence({"m00e1r", "v0", "t00e", "n00e", c.form, "t00e", "n00e", ".0"});
    GroupAnalysis& g = e()->groups;
    g.phraseCount = 1;
    g.phraseStart[1] = 3;
    g.phraseEnd[1] = 4;
    int16_t lv = 2;
    const VerbDecision d = DecideFiniteVerbGroup(e(), &lv, 5, 0);
    EXPECT_EQ(d.outcome, c.outcome) << c.form;
    EXPECT_STREQ(d.rule, c.rule) << c.form;
  }
}

// A base form opening a sentence whose clause has no other word that may be
// a verb is its imperative ("Wait for me.", "Wait here.", "Come with me."),
// not a noun or a participle; a heading without a final period, one whose
// word has a noun after it ("Time for bed."), or a clause with a verb of its
// own keeps the other reading.
TEST_F(FiniteVerbTest, BaseFormOpeningAVerblessSentenceIsTheImperative) {
  const RuleCase cases[] = {
      {"before a preposition", {"y60\xE9", "p000t", "m00e1o", ".0"}, 1, -1, kFinite, "Y12"},
      {"before an adverb", {"y60\xE9", "d0", ".0"}, 1, -1, kFinite, "Y12"},
      {"before and with a second base form", {"y60\xE9", "c000d", "v00\xE9", "!0"}, 1, -1, kFinite, "Y12"},
      {"before a preposition and a noun", {"y60\xE9", "p000z", "t00e", "y60\xE9", ".0"}, 1, -1, kNonVerb, "Q9"},
      {"a heading", {"y60\xE9", "p000t", "m00e1o"}, 1, -1, kNonVerb, "Q9"},
      {"a verb after it", {"y60\xE9", "p000t", "n00m", "x0", ".0"}, 1, -1, kNonVerb, "Q9"},
      {"alone", {"y60\xE9", ".0"}, 1, -1, kNonVerb, "Y12"},
      {"a participle that is a base form", {"zi0", "p0", "m00e1o", ".0"}, 1, -1, kFinite, "Z5"},
      {"two imperatives", {"zi0", "c000d", "v00\xE9", ".0"}, 1, -1, kFinite, "Z5"},
      {"a participle before a verb", {"zi0", "p0", "n00e", "x0", ".0"}, 1, -1, kPart, "Z5"},
  };
  for (const RuleCase& c : cases) {
    const VerbDecision d = Decide(c);
    EXPECT_EQ(d.outcome, c.outcome) << c.name;
    EXPECT_STREQ(d.rule, c.rule) << c.name;
  }
}

TEST_F(FiniteVerbTest, ThirdPersonAfterAConjunctionFollowingAPendingSegment) {
  Sentence({"x0", "c0", "x0 12=t", "t00e", "n00e"});
  GroupAnalysis& g = e()->groups;
  g.groupCount = 1;
  g.groupStart[1] = g.groupHead[1] = 1;
  g.pendingSegments = 1;
  g.pendingGroup[1] = 1;
  int16_t lv = 0;
  const VerbDecision d = DecideFiniteVerbGroup(e(), &lv, 3, 0);
  EXPECT_EQ(d.outcome, kThird);
  EXPECT_STREQ(d.rule, "Y43");

  g.pendingSegments = 0;  // without the pending 'x' segment
  lv = 0;
  EXPECT_EQ(DecideFiniteVerbGroup(e(), &lv, 3, 0).outcome, kNonVerb);
}

// "If it rains, close the window": after the comma a base form that takes
// the object after it is a verb of its own, also behind a third-person
// present; without an object it keeps its other reading.
TEST_F(FiniteVerbTest, BaseFormAfterACommaBehindAThirdPersonPresent) {
  struct Case {
    const char* verb;
    const char* after;
    VerbOutcome outcome;
  };
  const Case cases[] = {
      {"v3er", "t00e", kFinite},
      {"v3er", "m00e1m", kFinite},
      {"v3er", ".0", kNonVerb},
      {"v0p0", "t00e", kNonVerb},
  };
  for (const Case& c : cases) {
    Sentence({"j0", "m30e3r", c.verb, ",0", "y0 12=t", c.after, "n00e", ".0"});
    e()->clause.predicateCount = 1;
    int16_t lv = 3;
    const VerbDecision d = DecideFiniteVerbGroup(e(), &lv, 5, 0);
    EXPECT_EQ(d.outcome, c.outcome) << c.verb << " " << c.after;
    EXPECT_STREQ(d.rule, "Y43") << c.verb << " " << c.after;
  }
}

// An -s form right after a noun and a conjunction, in a clause with a present
// verb: a noun coordinated with the noun at the clause end, the clause's
// second verb when an adverb follows it ("works in the city and sleeps there").
TEST_F(FiniteVerbTest, FormAfterANounAndAConjunction) {
  struct Case {
    std::vector<std::string> tail;
    VerbOutcome outcome;
    const char* rule;
  };
  const Case cases[] = {
      {{".0"}, kNonVerb, "Y4"},
      {{"d0", ".0"}, kFinite, "T"},
      {{"d0", "d0", ".0"}, kFinite, "T"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"m00e3r", "v3er", "n00e", "c0", "x0"};
    words.insert(words.end(), c.tail.begin(), c.tail.end());
    Sentence(words);
    e()->clause.predicateCount = 1;
    int16_t lv = 2;
    const VerbDecision d = DecideFiniteVerbGroup(e(), &lv, 5, 0);
    EXPECT_EQ(d.outcome, c.outcome) << c.tail.size();
    EXPECT_STREQ(d.rule, c.rule) << c.tail.size();
  }
}

TEST_F(FiniteVerbTest, GraciasAEmptiesTheWordAndMakesTheParticleAPreposition) {
  Sentence({"x0 19=0xEA | gracias", "=0 | a", "t00e", "n00e", ".0"});
  int16_t lv = 0;
  const int16_t groups = e()->groups.groupCount;
  BuildFiniteVerbGroup(e(), &lv, 1, 0);
  EXPECT_EQ(Letter(1, 1), 'd');
  EXPECT_EQ(Letter(2, 1), 'p');
  EXPECT_EQ(std::string(e()->words[2].translation).rfind("gracias a", 0), 0u) << e()->words[2].translation;
  EXPECT_EQ(std::string(e()->words[1].translation).find("gracias"), std::string::npos);
  EXPECT_EQ(e()->groups.groupCount, groups);
}

TEST_F(FiniteVerbTest, PendingOutcomeRecordsTheGroupUpToThirtyEntries) {
  Sentence({"n00e", "y0", "n00e"});
  int16_t lv = 0;
  ApplyVerbOutcome(e(), &lv, 2, nullptr, kPending);
  GroupAnalysis& g = e()->groups;
  ASSERT_EQ(g.groupCount, 1);
  EXPECT_EQ(g.pendingSegments, 1);
  EXPECT_EQ(g.pendingGroup[1], 1);

  g.pendingSegments = kPendingMax;
  ApplyVerbOutcome(e(), &lv, 2, nullptr, kPending);
  EXPECT_EQ(g.groupCount, 2) << "the word is still pushed";
  EXPECT_EQ(g.pendingSegments, kPendingMax);

  Sentence({"n00e", "y0 13=f", "n00e"});  // 'f' at 13: a non-verb instead
  lv = 0;
  ApplyVerbOutcome(e(), &lv, 2, nullptr, kPending);
  EXPECT_EQ(e()->groups.pendingSegments, 0);
}

TEST_F(FiniteVerbTest, EveryOutcomeKeepsTheWordInAGroup) {
  const VerbOutcome outcomes[] = {kPast, kFinite, kThird, kPart, VerbOutcome::kFreeParticiple, kAdj,
                                  VerbOutcome::kBoundAdjective};
  for (const VerbOutcome o : outcomes) {
    Sentence({"n00e", "z0", "n00e"});
    int16_t lv = 0;
    ApplyVerbOutcome(e(), &lv, 2, e()->words[1].code, o);
    ASSERT_EQ(e()->groups.groupCount, 1) << static_cast<int>(o);
    EXPECT_EQ(e()->groups.groupHead[1], 2);
  }
}

}  // namespace
}  // namespace en_es
