// The clitic context rules of the subject search, in their order: which
// pronoun right before the verb (or the word before it) becomes a candidate.
#include <gtest/gtest.h>

#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

// The frame kind '*' is the subject government; each verb in the table carries it, so a result of
// -1 comes from the clitic rules and not from a verb that takes no subject.
const Gov kStar{'*', 2};
const Gov kAccusative{'A', 4};

const A kSe = Pronoun('x', 'e', 'o', 'x');
// Differs from kSe just by the letter 'I' at 19, which makes the outcome depend on whether the
// verb is finite or an infinitive.
const A kCutSe = Pronoun('x', 'e', 'o', 'x', {{19, 'I'}});
const A kTe = Pronoun('b', 'e', 'p', 'a', {}, 2);
const A kLe = Pronoun('x', 'b', 'o', 'x');
// Matches kTe at 4, 5 and 7; the 'u' at 3 and the default third person in place of the second set
// it apart.
const A kPolite = Pronoun('u', 'e', 'p', 'a');

struct CliticCase {
  const char* name;
  std::vector<A> words;  // the last one is the predicate
  int16_t noClitics;
  int16_t expected;
};

TEST(CliticContext, rules_in_their_order) {
  // The four verbs differ from the first in one point each: the form 512, an added accusative
  // frame, or the letter 'a' at 44. Pairs of cases with the same pronouns thus show what that
  // point changes.
  const A verb = Verb({kStar});
  const A infinitive = Verb({kStar}, {}, 512);
  const A accusative = Verb({kStar, kAccusative});
  const A verb44 = Verb({kStar}, {{44, 'a'}});
  // The sequence kTe, kSe shows the effect of the verb: the plain verb takes the nearer pronoun at
  // 1, the accusative verb takes 0, and with the clitic rules off the accusative verb takes none.
  const CliticCase cases[] = {
      {"g: the pronoun before the verb", {kSe, verb}, 0, 0},
      {"g: a clitic cut off a finite verb is passed over", {kCutSe, verb}, 0, -1},
      {"g: one cut off an infinitive is taken", {kCutSe, infinitive}, 0, 0},
      {"g: an animate subject-form pronoun is the third exception", {Pronoun('m', 'i', 'o', 'a'), verb}, 0, -1},
      {"g: a subject-form pronoun of either animacy is taken", {Pronoun('m', 'i', 'o', 'x'), verb}, 0, 0},
      {"g: for a 44-class verb the exception turns round", {Pronoun('m', 'i', 'o', 'x'), verb44}, 0, -1},
      {"g: for a 44-class verb an animate one is taken", {Pronoun('m', 'i', 'o', 'a'), verb44}, 0, 0},
      {"g: without an accusative frame the nearer pronoun", {kTe, kSe, verb}, 0, 1},
      {"h: the pronoun before a polite one", {kTe, kPolite, verb}, 0, 0},
      {"h does not take a noun; the polite pronoun at last", {Noun(), kPolite, verb}, 0, 1},
      {"d: an agreeing noun before the clitic", {Noun(), kLe, verb}, 0, 0},
      {"i: an accusative verb leaves the nearer pronoun", {kTe, kSe, accusative}, 0, 0},
      {"the clitic rules switched off", {kTe, kSe, accusative}, 1, -1},
      {"switched off, no pronoun is taken", {kSe, verb}, 1, -1},
  };
  for (const CliticCase& t : cases) {
    std::vector<Pos> words;
    for (const A& a : t.words) words.push_back(One(a));
    Clause c(words);
    const int16_t last = static_cast<int16_t>(words.size() - 1);
    // The level ends at the predicate, so no word follows it and a candidate can come just from
    // the words before the verb.
    c.Level(0, 0, last, last);
    GroupSlot out{};
    MatchPredicateSubject(c.e(), &out, 0, t.noClitics);
    EXPECT_EQ(out.word, t.expected) << t.name;
  }
}

}  // namespace

}  // namespace es_en
