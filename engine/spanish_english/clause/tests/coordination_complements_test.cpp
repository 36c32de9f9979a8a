// Noun complements and ranges: the "de" complement folds into its noun
// with further complements and coordinated nouns; "de" ... "a" reads
// "from" ... "to".
#include <gtest/gtest.h>

#include "engine/spanish_english/clause/tests/coordination_fixtures.h"

namespace es_en {

namespace {

using namespace coordination_fixtures;

// Builds the noun used for most governors and complements below. The letter 8 'l' goes in after
// the caller's own, so a case lists just the codes that set its noun apart. The list is taken by
// value, so appending to it and moving it leaves the caller's copy alone.
R Thing(std::vector<Letter> more = {}) {
  more.push_back({8, 'l'});
  return Noun(std::move(more));
}

// The cases come in pairs that differ in one input: the mark 'N' or 'W' on the numeral, then 31
// 'f' present or absent on the governing noun. In the expected layout a bar separates positions
// and brackets mark the main word of a position holding several, so "[w1] w2 XV | w4" is one
// folded group and a full stop.
TEST(CoordinationComplements, DeComplementFoldsWhenItCanBeAComplement) {
  RunCoordinationCases({
      {"a Roman numeral without a noun reading folds",
       {Word(1, Thing()), Word(2, Prep('d')), One(PW{3, {R{'h'}}, "XV", ' ', 'N'}), Punct(4, '.')},
       "[w1] w2 XV | w4"},
      {"a word without the mark and without a noun reading does not",
       {Word(1, Thing()), Word(2, Prep('d')), One(PW{3, {R{'h'}}, "XV", ' ', 'W'}), Punct(4, '.')},
       "w1 | w2 | XV | w4"},
      {"a complement of code 9 'D' under a noun of code 31 'f' folds",
       {Word(1, Thing({{31, 'f'}})), Word(2, Prep('d')), Word(3, Thing({{9, 'D'}})), Punct(4, '.')},
       "[w1] w2 w3 | w4"},
      {"under any other noun it does not",
       {Word(1, Thing()), Word(2, Prep('d')), Word(3, Thing({{9, 'D'}})), Punct(4, '.')},
       "w1 | w2 | w3 | w4"},
  });
}

// In the second case all three nouns carry 32 'b' and w1 stays the main word, so the layout alone
// can't show which noun w5 was coordinated with. The link check does: it must name w3, not w1.
TEST(CoordinationComplements, FurtherComplementsAndCoordinatedNounsJoinTheSamePosition) {
  RunCoordinationCases({
      {"a second 'de' complement after a comma",
       {Word(1, Thing()), Word(2, Prep('d')), Word(3, Thing()), Punct(4, ','), Word(5, Prep('d')), Word(6, Thing()),
        Punct(7, '.')},
       "[w1] w2 w3 w4 w5 w6 | w7"},
      {"a coordinated noun of the same semantic class, linked to the last head (the complement)",
       {Word(1, Thing({{32, 'b'}})), Word(2, Prep('d')), Word(3, Thing({{32, 'b'}})), Word(4, Conj('y')),
        Word(5, Thing({{32, 'b'}})), Punct(6, '.')},
       "[w1] w2 w3 w4 w5 | w6",
       [](CEngine* e) { EXPECT_EQ(LinkOf(e, 5), 3); }},
  });
}

// Both prepositions start out as "from", so reading "of" afterwards proves the text was replaced.
TEST(CoordinationComplements, FurtherDeTakesTheEnglishOfTheGoverningNoun) {
  RunCoordinationCases({
      {"both prepositions read the governor's 'of' and take its value, the second from the noun, not the comma",
       {Word(1, Thing()), Word(2, Prep('d', "from")), Word(3, Thing()), Punct(4, ','), Word(5, Prep('d', "from")),
        Word(6, Thing()), Punct(7, '.')},
       "[w1] w2 w3 w4 w5 w6 | w7",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 2)), "of");
         EXPECT_EQ(English(WordWithId(e, 5)), "of");
         // The 7 is set on w1's frame alone, so finding it on w5 shows that the value came from
         // the governing noun, across the comma.
         EXPECT_EQ(FirstHomonym(WordWithId(e, 5))->governments[0].govValue, 7);
       },
       [](CEngine* e) {
         // Taken by reference, so the assignments change the sentence's own word. The code 'd' is
         // the letter both prepositions are built with.
         GovernmentFrame& f = FirstHomonym(WordWithId(e, 1))->governments[0];
         f.govCode = 'd';
         f.subCode = 't';
         f.govFlags = 3;
         f.featureLetter = '0';
         f.govValue = 7;
       }},
  });
}

// The opening preposition changes its English but keeps its own position; only 'a' and the pronoun
// join the quantity. In the second case w2 already shares its position with w6, so nothing more is
// folded.
TEST(CoordinationComplements, RangeReadsFromAndToAndTheSecondWordTakesTheFirstsMasks) {
  RunCoordinationCases({
      {"'de' quantity 'a' pronoun of code 3 'o'",
       {Word(1, Prep('d')), Word(2, Noun({{32, 'q'}}, 2, 1)), Word(3, Prep('a')), Word(4, Pron({{3, 'o'}})),
        Punct(5, '.')},
       "w1 | [w2] w3 w4 | w5",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 1)), "from");
         EXPECT_EQ(English(WordWithId(e, 3)), "to");
         // The values expected in columns 7 and 6 are the 2 and 1 passed to Noun for w2.
         const CHomonym* h = FirstHomonym(WordWithId(e, 4));
         EXPECT_EQ(h->features[0][7], 2);  // feminine, as the quantity
         EXPECT_EQ(h->features[0][6], 1);  // singular
       }},
      {"a quantity already joined with others is no range",
       {Word(1, Prep('d')), Pos{{PW{2, {Noun({{32, 'q'}})}}, PW{6, {Noun({{32, 'q'}})}}}, 0, 0, 1}, Word(3, Prep('a')),
        Word(4, Pron({{3, 'o'}})), Punct(5, '.')},
       "w1 | [w2] w6 | w3 | w4 | w5"},
  });
}

// The adverb joins the noun after it, which stays the main word. The conjunction and first noun
// keep their own positions, though both nouns carry 32 'q'.
TEST(CoordinationComplements, AdverbAfterAConjunctionJoinsTheNoun) {
  RunCoordinationCases({
      {"noun, conjunction, adverb of code '1', noun",
       {Word(1, Noun({{32, 'q'}})), Word(2, Conj('y')), Word(3, R{'d', {{3, '1'}}}), Word(4, Noun({{32, 'q'}})),
        Punct(5, '.')},
       "w1 | w2 | w3 [w4] | w5"},
  });
}

}  // namespace

}  // namespace es_en
