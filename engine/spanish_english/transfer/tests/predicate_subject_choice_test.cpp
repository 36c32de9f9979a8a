// The clean-up and choice of MatchPredicateSubject: the ordered rules that
// drop candidates and pick one.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

const Gov kStar{'*', 2};
const Gov kAccusative{'A', 4};

GroupSlot Choose(Clause& c, int16_t k = 0, int16_t noClitics = 0) {
  GroupSlot out{};
  MatchPredicateSubject(c.e(), &out, k, noClitics);
  EXPECT_EQ(out.word, c.Subject(k, 0).word);
  EXPECT_EQ(c.Subject(k, 1).word, -1);
  return out;
}

// A verb frame that wants a subject: the frame key of third-singular verbs
// (objectMark '<': the object-subject frame of "gustar", plural verbs too).
void GiveSubjectFrame(CHomonym* verb, char objectMark = 0) {
  verb->verbFrames = new VerbFrame[kVerbFrameEntries]{};
  auto* frames = reinterpret_cast<VerbPattern*>(verb->verbFrames);
  frames[0].patternKind = 1;
  frames[0].markC = '0';
  frames[0].objectMark = objectMark;
}

TEST(ChooseSubject, equal_distances_keep_the_recording_order) {
  // "a N1 adv V a N2": both follow 'a' at distance 2; the one after the
  // predicate is recorded first, and the 44-class verb takes candidate 0.
  Clause c({One(Prep('a')), One(Noun()), One(Adverb()), One(Verb({kStar, kAccusative}, {{44, 'a'}})),
            One(Prep('a')), One(Noun())});
  c.Level(0, 0, 5, 3);
  const GroupSlot s = Choose(c);
  EXPECT_EQ(s.word, 5);
  EXPECT_EQ(s.govCode, 'a');
}

struct GroupCase {
  const char* name;
  bool frameKey;
  char code16;
  int16_t group;
  int16_t expected;
};
constexpr GroupCase kGroupCases[] = {
    {"the candidate-group word is dropped", false, '0', 1, -1},
    {"no candidate-group word", false, '0', -1, 1},
    {"a frame key keeps it", true, '0', 1, 1},
    {"a 16 'P' verb keeps it but then chooses none", false, 'P', 1, -1},
    {"a 16 'P' verb without a candidate-group word", false, 'P', -1, 1},
};

TEST(ChooseSubject, the_candidate_group_word_rules) {
  for (const GroupCase& t : kGroupCases) {
    Clause c({One(Verb(t.frameKey ? std::vector<Gov>{} : std::vector<Gov>{kStar}, {{16, t.code16}})),
              One(Noun())});
    if (t.frameKey) GiveSubjectFrame(c.Reading(0));
    c.Level(0, 0, 1, 0, t.group);
    const GroupSlot s = Choose(c);
    EXPECT_EQ(s.word, t.expected) << t.name;
    if (t.frameKey) {
      EXPECT_EQ(s.mark, 'B') << "made from the frame key";
    }
  }
}

// "me gustan los libros": the noun is the candidate-group word; the frame
// key that keeps it needs a singular verb unless the frame is object-subject.
struct PluralKeyCase {
  const char* name;
  int16_t number;
  char objectMark;
  int16_t expected;
};
constexpr PluralKeyCase kPluralKeyCases[] = {
    {"singular verb, plain frame", 1, 0, 1},
    {"plural verb, plain frame: no key", 2, 0, -1},
    {"plural verb, object-subject frame", 2, '<', 1},
    {"singular verb, object-subject frame", 1, '<', 1},
};

TEST(ChooseSubject, a_plural_verb_keeps_the_frame_key_of_an_object_subject_frame) {
  for (const PluralKeyCase& t : kPluralKeyCases) {
    const A verb{{{'v', {}, {PN(4, t.number, 1)}, {kStar}}}};
    const A noun{{{'n', {{8, 'x'}}, {PN(4, t.number)}}}};
    Clause c({One(verb), One(noun)});
    GiveSubjectFrame(c.Reading(0), t.objectMark);
    c.Level(0, 0, 1, 0, 1);
    EXPECT_EQ(Choose(c).word, t.expected) << t.name;
  }
}

TEST(ChooseSubject, no_surviving_candidate_returns_the_template) {
  Clause c({One(Verb({kStar})), One(Noun())});
  c.Level(0, 0, 1, 0, 1);
  const GroupSlot s = Choose(c);
  EXPECT_EQ(s.word, -1);
  EXPECT_EQ(s.govCode, '*');
  EXPECT_EQ(s.predicatePos, 0);
}

TEST(ChooseSubject, a_q_relative_at_the_clause_start_stays_though_it_is_the_group_word) {
  const A relative{{{'s', {{5, 'q'}}}, {'n', {{8, 'x'}}, {PN(4, 1)}}}};
  Clause c({One(relative), One(Verb({kStar}))});
  c.Level(1, 0, 1, 1, 0);
  EXPECT_EQ(Choose(c, 1).word, 0);
}

TEST(ChooseSubject, a_single_personal_a_candidate_of_a_reflexive_a_verb_is_no_subject) {
  for (bool reflexive : {true, false}) {
    Clause c({One(Pronoun('x', 'e', 'o', 'x')), One(Verb({kStar, {'a', 1}})), One(Prep('a')), One(Noun())});
    c.Level(0, 0, 3, 1);
    if (reflexive) SetReflexiveClitic(c.e(), 0, 0, 0);
    EXPECT_EQ(Choose(c, 0, 1).word, reflexive ? -1 : 3) << reflexive;
  }
}

// Candidates after the predicate: nouns of class 'x' and object-form
// pronouns are recorded by the first search, words after 'a' by the second.
struct ChoiceCase {
  const char* name;
  std::vector<Gov> govs;
  char code44;
  std::vector<A> after;
  int16_t expected;
  char kind;  // kind letter of the chosen slot, 0: not checked
};

TEST(ChooseSubject, choice_rules_in_their_order) {
  const Gov a2{'A', 2};
  const Gov a4{'A', 4};
  const A object = Pronoun('x', 'e', 'o', 'x');
  const ChoiceCase cases[] = {
      {"A4: the first noun not after a preposition", {kStar, a4}, ' ', {Prep('a'), Noun(), Noun()}, 3, '*'},
      {"A4 and a 44-class verb: candidate 0", {kStar, a4}, 'a', {Prep('a'), Noun()}, 2, 'a'},
      {"A4: personal-a candidates go, the pronoun moves up", {kStar, a4}, ' ', {Prep('a'), Noun(), object}, 3, 0},
      {"A4: a lone personal-a candidate goes, no subject", {kStar, a4}, ' ', {Prep('a'), Noun('p')}, -1, 0},
      {"A2, one candidate", {kStar, a2}, ' ', {Noun()}, 1, '*'},
      {"A2: the personal-a candidate before a plain one goes", {kStar, a2}, ' ', {Prep('a'), Noun(), Noun()}, 3, 0},
      {"no probe: a lone thing after 'a' governed by 'a' is no subject", {kStar, {'a', 4}}, ' ',
       {Prep('a'), Noun('l')}, -1, 0},
      {"no probe: a lone person after 'a' is an 'a' subject", {kStar, {'a', 4}}, ' ', {Prep('a'), Noun('p')}, 2, 'a'},
      {"no probe: the single-class word not after a preposition", {kStar}, ' ', {Prep('a'), Noun(), Noun()}, 3, 0},
  };
  for (const ChoiceCase& t : cases) {
    std::vector<Pos> words = {One(Verb(t.govs, {{44, t.code44}}))};
    for (const A& a : t.after) words.push_back(One(a));
    Clause c(words);
    c.Level(0, 0, static_cast<int16_t>(words.size() - 1), 0);
    const GroupSlot s = Choose(c);
    EXPECT_EQ(s.word, t.expected) << t.name;
    if (t.kind != 0) {
      EXPECT_EQ(s.govCode, t.kind) << t.name;
    }
  }
}

}  // namespace

}  // namespace es_en
