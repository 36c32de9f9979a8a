// Than-comparisons and subject attachments.
#include <gtest/gtest.h>

#include "engine/spanish_english/clause/tests/coordination_fixtures.h"

namespace es_en {

namespace {

using namespace coordination_fixtures;

R More() { return R{'d', {{5, 'q'}}}; }
// The comparative letter is 'q' in each class used here, but its code differs: 5 for the adverb,
// 31 for the adjective and 7 for the determiner below.
R Comparative() { return Adj({{31, 'q'}}); }

// Both cases use the same words. Role takes a position index, so Role(2, 'S') marks w3, the 'que',
// and that alone stops the fold and the translation "than".
TEST(CoordinationThan, ComparativeNounQueNounFoldsOntoTheFirstNoun) {
  RunCoordinationCases({
      {"'mas' noun 'que' noun",
       {Word(1, More()), Word(2, Noun()), Word(3, Sub('e')), Word(4, Noun()), Punct(5, '.')},
       "w1 [w2] w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "than"); }},
      {"a 'que' with the subject role is no 'than'",
       {Word(1, More()), Word(2, Noun()), Word(3, Sub('e')), Word(4, Noun()), Punct(5, '.')},
       "w1 | w2 | w3 | w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "w3"); },
       Role(2, 'S')},
  });
}

// With a noun in front, the whole comparison folds onto w1 and not onto the comparative. With no
// noun before it, the comparative determiner takes that place itself.
TEST(CoordinationThan, ComparativeAfterANounJoinsThatNoun) {
  RunCoordinationCases({
      {"noun, comparative adjective, 'que', noun",
       {Word(1, Noun()), Word(2, Comparative()), Word(3, Sub('e')), Word(4, Noun()), Punct(5, '.')},
       "[w1] w2 w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "than"); }},
      {"the subject role on 'que' blocks it",
       {Word(1, Noun()), Word(2, Comparative()), Word(3, Sub('e')), Word(4, Noun()), Punct(5, '.')},
       "w1 | w2 | w3 | w4 | w5", {}, Role(2, 'S')},
      {"a comparative determiner, 'que', noun",
       {Word(1, R{'s', {{7, 'q'}}}), Word(2, Sub('e')), Word(3, Noun()), Punct(4, '.')},
       "[w1] w2 w3 | w4"},
  });
}

// Noun and comparative already share one position before the pass runs, so the fold has to extend
// an existing group without losing w2.
TEST(CoordinationThan, NounGroupWithAComparativeInTheSecondScan) {
  RunCoordinationCases({
      {"[noun comparative] 'que' noun",
       {Pos{{PW{1, {Noun()}}, PW{2, {Comparative()}}}, 0, 0, 0}, Word(3, Sub('e')), Word(4, Noun()), Punct(5, '.')},
       "[w1] w2 w3 w4 | w5",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 3)), "than");
         // The word that reads "than" also gets 'Q' at code 20, so the fold changes its codes as
         // well as its text.
         EXPECT_EQ(WordGetCode(e, WordWithId(e, 3), 20), 'Q');
       }},
  });
}

// The first and third sentences are identical. The ',' at code 404 absorbs the comma only together
// with the role 'S' on position 0. In the second case the role sits on position 1, the verb, and
// the determiner folds onto that verb.
TEST(CoordinationThan, CommaAfterAMarkedSubjectIsAbsorbed) {
  RunCoordinationCases({
      {"subject with ',' at 404, comma",
       {Word(1, Noun({{404, ','}})), Punct(2, ','), Word(3, R{'v', {}, nullptr, "", 0, 1, 2}), Punct(4, '.')},
       "[w1] w2 | w3 | w4", {}, Role(0, 'S')},
      {"a masculine singular determiner joins a verbal subject",
       {Word(1, R{'s', {}, nullptr, "", 1, 1}), Word(2, R{'v', {{429, 'X'}}, nullptr, "", 0, 1, 512}), Punct(3, '.')},
       "w1 [w2] | w3", {}, Role(1, 'S')},
      {"without the role it stays",
       {Word(1, Noun({{404, ','}})), Punct(2, ','), Word(3, R{'v', {}, nullptr, "", 0, 1, 2}), Punct(4, '.')},
       "w1 | w2 | w3 | w4"},
  });
}

}  // namespace

}  // namespace es_en
