// Like-comparisons and coordinated pronouns: "like" for an inserted
// comparison and before a list, and the head of a pronoun coordination.
#include <gtest/gtest.h>

#include "engine/spanish_english/clause/tests/coordination_fixtures.h"

namespace es_en {

namespace {

using namespace coordination_fixtures;

// The verb form that Verb() gives its reading. The cases use such a verb only as a predicate after
// the pair, where its number decides whether the pronouns may join.
constexpr int16_t kPresent = 2;

// A personal pronoun of the person (1, 2 or 4).
R Person(int16_t person) {
  // Sets only the English word. The person itself is no part of the reading, so a case that
  // depends on it must also write it with Persons.
  R r = Pron({{4, 'a'}});
  // Any value other than 1 or 2 reads "he"; the cases use 4 for the third person.
  r.translation = person == 1 ? "I" : person == 2 ? "you" : "he";
  return r;
}
// Takes pairs of word id and person: {{1, 2}, {3, 1}} makes w1 second person and w3 first person.
// It must run on the built sentence, because it writes into the first feature row of each word's
// first reading.
std::function<void(CEngine*)> Persons(std::vector<std::pair<int32_t, int16_t>> persons) {
  return [persons](CEngine* e) {
    for (const auto& [id, person] : persons) FirstHomonym(WordWithId(e, id))->features[0][0] = person;
  };
}
R Verb(int16_t number) { return R{'v', {}, nullptr, "", 0, number, kPresent}; }

// No position joins in these cases, so the English of w3 is the only sign that the rule acted. An
// untouched word reads as its own label, here "w3".
TEST(CoordinationPronouns, InsertedComparisonReadsLike) {
  RunCoordinationCases({
      {"pronoun, comma, 'como', pronoun, comma",
       {Word(1, Pron({{4, 'a'}})), Punct(2, ','), Word(3, Conj('2')), Word(4, Pron({{4, 'h'}})), Punct(5, ','),
        Punct(6, '.')},
       "w1 | w2 | w3 | w4 | w5 | w6",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "like"); }},
      {"a clitic pronoun (code 5 'o') blocks it",
       {Word(1, Pron({{4, 'a'}})), Punct(2, ','), Word(3, Conj('2')), Word(4, Pron({{5, 'o'}})), Punct(5, ','),
        Punct(6, '.')},
       "w1 | w2 | w3 | w4 | w5 | w6",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "w3"); }},
      {"unless the word is also a noun",
       {Word(1, Pron({{4, 'a'}})), Punct(2, ','), Word(3, Conj('2')), One(PW{4, {Pron({{5, 'o'}}), Noun()}}),
        Punct(5, ','), Punct(6, '.')},
       "w1 | w2 | w3 | w4 | w5 | w6",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "like"); }},
  });
}

// In the second case w7 is singular, so the list ends after w5. The elements taken before that
// stay joined, and the conjunction w6 is left outside with w7.
TEST(CoordinationPronouns, ComparisonPrepositionTakesAListOfPluralNouns) {
  RunCoordinationCases({
      {"three plural nouns after 'como'",
       {Word(1, Plural()), Word(2, Prep('x')), Word(3, Plural()), Punct(4, ','), Word(5, Plural()), Word(6, Conj('y')),
        Word(7, Plural()), Punct(8, '.')},
       "[w1] w2 w3 w4 w5 w6 w7 | w8",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "like"); }},
      {"an element that cannot be plural ends the list (a quantity first, so no later rule joins on)",
       {Word(1, Plural({{32, 'q'}})), Word(2, Prep('x')), Word(3, Plural()), Punct(4, ','), Word(5, Plural()), Word(6, Conj('y')),
        Word(7, Noun()), Punct(8, '.')},
       "[w1] w2 w3 w4 w5 | w6 | w7 | w8"},
  });
}

// The persons rank 1, 2, 4, whatever their order in the sentence: with persons 2 and 1 the second
// word w3 becomes the head, with 1 and 4 the first word does. A noun goes before a pronoun, even
// one of the first person.
TEST(CoordinationPronouns, FirstPersonBeforeSecondBeforeThirdHeadsThePair) {
  RunCoordinationCases({
      {"second and first person: the first heads",
       {Word(1, Person(2)), Word(2, Conj('y')), Word(3, Person(1)), Punct(4, '.')},
       "w1 w2 [w3] | w4", {}, Persons({{1, 2}, {3, 1}})},
      {"first and third person",
       {Word(1, Person(1)), Word(2, Conj('y')), Word(3, Person(4)), Punct(4, '.')},
       "[w1] w2 w3 | w4", {}, Persons({{1, 1}, {3, 4}})},
      {"second and third person",
       {Word(1, Person(2)), Word(2, Conj('y')), Word(3, Person(4)), Punct(4, '.')},
       "[w1] w2 w3 | w4", {}, Persons({{1, 2}, {3, 4}})},
      {"a noun and a personal pronoun fold onto the noun",
       {Word(1, Noun()), Word(2, Conj('y')), Word(3, Person(1)), Punct(4, '.')},
       "[w1] w2 w3 | w4", {}, Persons({{3, 1}})},
  });
}

// The first and third cases differ only in the number of the verb at position 3. Verb(1) keeps the
// pronouns apart; Verb(2) lets them fold onto w1, as they do in the cases without a predicate.
TEST(CoordinationPronouns, SingularPredicateAfterTheWordsClosesTheGate) {
  RunCoordinationCases({
      {"pronouns before a singular verb",
       {Word(1, Person(1)), Word(2, Conj('y')), Word(3, Person(4)), Word(4, Verb(1)), Punct(5, '.')},
       "w1 | w2 | w3 | w4 | w5", {}, Both(Persons({{1, 1}, {3, 4}}), Predicate(3))},
      {"noun and pronoun before a singular verb",
       {Word(1, Noun()), Word(2, Conj('y')), Word(3, Person(1)), Word(4, Verb(1)), Punct(5, '.')},
       "w1 | w2 | w3 | w4 | w5", {}, Both(Persons({{3, 1}}), Predicate(3))},
      {"a plural verb opens it",
       {Word(1, Person(1)), Word(2, Conj('y')), Word(3, Person(4)), Word(4, Verb(2)), Punct(5, '.')},
       "[w1] w2 w3 | w4 | w5", {}, Both(Persons({{1, 1}, {3, 4}}), Predicate(3))},
  });
}

}  // namespace

}  // namespace es_en
