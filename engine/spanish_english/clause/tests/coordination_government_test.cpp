// Prepositional government groups: a governing noun or adjective takes the
// phrase after it, further phrases and a list of coordinated nouns.
#include <gtest/gtest.h>

#include "engine/spanish_english/clause/tests/coordination_fixtures.h"

namespace es_en {

namespace {

using namespace coordination_fixtures;

// The first reading of the word with id governs preposition class `prep`.
std::function<void(CEngine*)> Governs(int32_t id, char prep, char mark = 0) {
  // The lambda keeps copies of id, prep and mark because it runs later, as a setup on the built
  // sentence. The id must belong to a word of that sentence.
  return [=](CEngine* e) {
    GovernmentFrame& f = FirstHomonym(WordWithId(e, id))->governments[0];
    // This is the same letter that Prep() stores under code 3, so Governs(1, 'c') matches
    // Prep('c').
    f.govCode = prep;
    f.subCode = 't';
    f.govFlags = 3;
    f.featureLetter = '0';
    f.mark = mark;
  };
}

// Serves for the plain nouns of these cases, so that only the frame written by Governs decides
// whether a phrase is taken.
R Thing() { return Noun({{8, 'l'}}); }

// The last two cases share one sentence and differ only in the mark. With 'D' the four positions
// stay; with mark 0 positions 0 to 2 become one and w1 stays the current word.
TEST(CoordinationGovernment, NounGroupTakesThePhraseItsLastHeadGoverns) {
  RunCoordinationCases({
      {"a governed 'con' phrase joins the noun",
       {Word(1, Thing()), Word(2, Prep('c')), Word(3, Thing()), Punct(4, '.')},
       "[w1] w2 w3 | w4", {}, Governs(1, 'c')},
      {"a frame marked 'D' gives no complement to a last head with words after it in its slot",
       {Pos{{PW{6, {Thing()}}, PW{1, {Thing()}}, PW{5, {Adj()}}}, 1, 0, 1}, Word(2, Prep('c')), Word(3, Thing()),
        Punct(4, '.')},
       "w6 [w1] w5 | w2 | w3 | w4", {}, Governs(1, 'c', 'D')},
      {"the same frame without the mark",
       {Pos{{PW{6, {Thing()}}, PW{1, {Thing()}}, PW{5, {Adj()}}}, 1, 0, 1}, Word(2, Prep('c')), Word(3, Thing()),
        Punct(4, '.')},
       "w6 [w1] w5 w2 w3 | w4", {}, Governs(1, 'c')},
  });
}

TEST(CoordinationGovernment, CommaListEndingInYJoinsTheGovernedPhrase) {
  RunCoordinationCases({
      {"noun 'con' noun, noun, noun 'y' noun: elements after the first link to the last head",
       {Word(1, Thing()), Word(2, Prep('c')), Word(3, Thing()), Punct(4, ','), Word(5, Thing()), Punct(6, ','),
        Word(7, Thing()), Word(8, Conj('y')), Word(9, Thing()), Punct(10, '.')},
       "[w1] w2 w3 w4 w5 w6 w7 w8 w9 | w10",
       // The last head of the governor's position is now the complement w3;
       // the first list element (w5) is not linked.
       [](CEngine* e) {
         EXPECT_EQ(LinkOf(e, 5), -1);
         // A link follows the last head and not the current word: the layout brackets w1, yet w7
         // and w9 name w3.
         EXPECT_EQ(LinkOf(e, 7), 3);
         EXPECT_EQ(LinkOf(e, 9), 3);
       },
       Governs(1, 'c')},
  });
}

// Here the adjective w3 governs, not the noun. Its group goes back over the comma w2 into w1,
// while the closing comma w6 keeps its own position. The second case has no setup, so no frame is
// written and all seven positions stay.
TEST(CoordinationGovernment, LoneAdjectiveWithItsComplementAttachesToTheNounBeforeTheComma) {
  RunCoordinationCases({
      {"noun, comma, adjective 'con' noun, comma",
       {Word(1, Thing()), Punct(2, ','), Word(3, Adj()), Word(4, Prep('c')), Word(5, Thing()), Punct(6, ','),
        Punct(7, '.')},
       "[w1] w2 w3 w4 w5 | w6 | w7",
       [](CEngine* e) { EXPECT_EQ(GetCodeAt(e, 0, 404), ','); },
       Governs(3, 'c')},
      {"an adjective that governs nothing stays",
       {Word(1, Thing()), Punct(2, ','), Word(3, Adj()), Word(4, Prep('c')), Word(5, Thing()), Punct(6, ','),
        Punct(7, '.')},
       "w1 | w2 | w3 | w4 | w5 | w6 | w7"},
  });
}

// The frame sits on w5, the word after the current word w1 in the same slot. The phrase is still
// taken, and w1 stays current.
TEST(CoordinationGovernment, GroupEndingInAGoverningAdjectiveTakesThePhrase) {
  RunCoordinationCases({
      {"noun group ending in an adjective, 'con', noun",
       {Pos{{PW{1, {Thing()}}, PW{5, {Adj()}}}, 0, 0, 0}, Word(2, Prep('c')), Word(3, Thing()), Punct(4, '.')},
       "[w1] w5 w2 w3 | w4", {}, Governs(5, 'c')},
  });
}

}  // namespace

}  // namespace es_en
