// The candidate collection of MatchPredicateSubject, on small fixture clauses.
#include <gtest/gtest.h>

#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

const Gov kStar{'*', 2};
const Gov kAccusative{'A', 4};

int16_t Subject(Clause& c, int16_t k = 0, int16_t noClitics = 0) {
  GroupSlot out{};
  MatchPredicateSubject(c.e(), &out, k, noClitics);
  EXPECT_EQ(out.word, c.Subject(k, 0).word) << "the answer is slot 0";
  return out.word;
}

bool SlotsEmpty(Clause& c, int16_t k = 0) {
  return c.Subject(k, 0).word == -1 && c.Subject(k, 1).word == -1 && c.Subject(k, 2).word == -1;
}

TEST(MatchPredicateSubject, no_subject_government_and_no_frame_key_gives_no_subject) {
  Clause without({One(Verb()), One(Noun())});
  without.Level(0, 0, 1, 0);
  without.Subject(0, 1).word = 1;  // stale candidates are cleared too
  EXPECT_EQ(Subject(without), -1);
  EXPECT_TRUE(SlotsEmpty(without));

  Clause with({One(Verb({kStar})), One(Noun())});
  with.Level(0, 0, 1, 0);
  EXPECT_EQ(Subject(with), 1);
  EXPECT_EQ(with.Subject(0, 1).word, -1);
  EXPECT_EQ(with.Subject(0, 0).govCode, '*');
}

// A group of two words, the current one (the last) without a subject
// government: the first word's government decides.
struct CompoundCase {
  const char* name;
  char firstType;  // verb code 130 of the first word
  int16_t lastForm;
  int16_t expected;
};
constexpr CompoundCase kCompound[] = {
    {"finite last word: the first word's government", 'x', 1, 2},
    {"gerund after a progressive auxiliary", 'a', 1024, -1},
    {"gerund after another verb", 'x', 1024, 2},
    {"participle after a participle-set verb", 'S', 2048, -1},
    {"modal first word never", 'p', 1, -1},
    {"infinitive without a subject flag", 'x', 512, -1},
};

TEST(MatchPredicateSubject, compound_groups_follow_their_first_word) {
  for (const CompoundCase& t : kCompound) {
    Pos group{{Verb({kStar}, {{130, t.firstType}}), Verb({}, {}, t.lastForm)}, 1, 0, 1};
    Clause c({One(Adverb()), group, One(Noun())});
    c.Level(0, 0, 2, 1);
    EXPECT_EQ(Subject(c), t.expected) << t.name;
    if (t.expected < 0) {
      EXPECT_TRUE(SlotsEmpty(c)) << t.name;
    }
  }
}

// "doy el libro": a noun after a first-person verb is no subject; after a
// third-person one it is.
TEST(MatchPredicateSubject, a_noun_the_verb_refuses_by_person_is_no_subject) {
  const A firstPerson{{{'v', {}, {PN(1, 1, 1)}, {kStar}}}};
  Clause first({One(firstPerson), One(Noun('l'))});
  first.Level(0, 0, 1, 0);
  EXPECT_EQ(Subject(first), -1);
  Clause third({One(Verb({kStar})), One(Noun('l'))});
  third.Level(0, 0, 1, 0);
  EXPECT_EQ(Subject(third), 1);
}

TEST(MatchPredicateSubject, after_predicate_search_passes_over_an_embedded_level) {
  Clause c({One(Verb({kStar})), One(Adverb()), One(Noun()), One(Verb()), One(Noun())});
  c.Level(0, 0, 4, 0).Level(1, 2, 3, 3);
  EXPECT_EQ(Subject(c), 4);
  c.Level(1, -1, -1, -1);
  EXPECT_EQ(Subject(c), 2) << "without the embedded level the nearer noun";
}

TEST(MatchPredicateSubject, a_conjunction_between_adverbs_does_not_end_the_search) {
  Clause between({One(Verb({kStar})), One(Adverb()), One(Conj()), One(Adverb()), One(Noun())});
  between.Level(0, 0, 4, 0);
  EXPECT_EQ(Subject(between), 4);
  Clause plain({One(Verb({kStar})), One(Adverb()), One(Conj()), One(Noun())});
  plain.Level(0, 0, 3, 0);
  EXPECT_EQ(Subject(plain), -1) << "any other conjunction ends it";
}

TEST(MatchPredicateSubject, a_word_after_the_preposition_a_takes_kind_a_only_after_the_predicate) {
  // Code 19 'I' keeps the choice from retagging the single candidate.
  const A noun = Noun('x', {{19, 'I'}});
  Clause after({One(Verb({kStar})), One(Prep('a')), One(noun)});
  after.Level(0, 0, 2, 0);
  EXPECT_EQ(Subject(after), 2);
  EXPECT_EQ(after.Subject(0, 0).govCode, 'a');

  Clause before({One(Prep('a')), One(noun), One(Verb({kStar}))});
  before.Level(0, 0, 2, 2);
  EXPECT_EQ(Subject(before), 1);
  EXPECT_EQ(before.Subject(0, 0).govCode, '*');
}

TEST(MatchPredicateSubject, three_candidates_after_the_predicate_stop_the_later_steps) {
  // Object-form pronouns are recorded by the first search; the quoted group
  // (role 'S') only by the second pass after the predicate, and as the only
  // noun it would win.
  const A pronoun = Pronoun('x', 'e', 'o', 'x');
  const A quoted{{{'"'}, {'n', {{8, 'a'}}, {PN(4, 1)}}}};
  for (int pronouns : {2, 3}) {
    std::vector<Pos> words = {One(Verb({kStar, kAccusative}))};
    for (int i = 0; i < pronouns; ++i) words.push_back(One(pronoun));
    words.push_back(One(quoted, 'S'));
    Clause c(words);
    c.Level(0, 0, static_cast<int16_t>(pronouns + 1), 0);
    EXPECT_EQ(Subject(c), pronouns == 2 ? 3 : 1) << pronouns;
  }
}

TEST(MatchPredicateSubject, bad_levels_and_positions_answer_no_subject) {
  Clause c({One(Verb({kStar})), One(Noun())});
  c.Level(0, 0, 1, 5);
  EXPECT_EQ(Subject(c), -1);
  GroupSlot out{};
  EXPECT_EQ(MatchPredicateSubject(c.e(), &out, 7, 0), &out);
  EXPECT_EQ(out.word, -1);
  EXPECT_EQ(MatchPredicateSubject(nullptr, &out, 0, 0), &out);
}

}  // namespace

}  // namespace es_en
