// Coordination tests and the clause attachment, subject, comma and pairing
// tests.
#include <cstring>

#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/government_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

namespace {

using namespace government_fixtures;
using word_fixtures::EngineWithWords;

// Builds small sentences and checks the 1 or 0 answers of the coordination, attachment, comma,
// pairing and subject functions. Each inner brace list given to UseSentence is one position, so in
// the simple cases the members stand at 0 and 2 with the joining mark at 1. A new UseSentence call
// replaces the sentence, so roles and slot fields have to be set after it. Questions about a
// clause also need OpenLevel, which takes the number of positions and the predicate's position, -1
// for none.
CWord* Named(const char* text, char caseMark, std::vector<Letter> letters = {{31, 'a'}}) {
  CWord* w = MakeWord({{'n', letters}}, text);
  w->caseMark = caseMark;
  return w;
}

TEST(CanBeCoordinated, a_folded_clause_never_coordinates) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Noun({{31, 'a'}})}, {Mark('c')}, {Noun({{31, 'a'}})}});
  EXPECT_EQ(CanBeCoordinated(e, 0, 2), 1);
  // Nothing but the role of the second noun's slot changes between the two checks, so 'S' alone
  // turns the answer from 1 to 0.
  words.Slot(2)->role = 'S';
  EXPECT_EQ(CanBeCoordinated(e, 0, 2), 0);
}

TEST(CanBeCoordinated, case_marks_must_match_except_at_the_sentence_start) {
  EngineWithWords words;
  CEngine* e = words.engine();
  struct Case {
    const char* first;
    char firstMark;
    const char* second;
    char secondMark;
    bool afterWord;  // a word stands before the first one
    int16_t answer;
  };
  const Case cases[] = {
      {"Juan", 'L', "Pedro", 'L', false, 1},  // two names
      {"Casa", 'L', "perro", ' ', false, 1},  // capital at the start
      {"Casa", 'L', "perro", ' ', true, 0},   // capital elsewhere
      {"IBM", 'C', "Pedro", 'L', true, 0},    // 'C' on one of them
      {"Juan", 'L', "PEDRO", ' ', true, 1},   // both begin upper case
  };
  for (const Case& c : cases) {
    if (c.afterWord)
      words.UseSentence({{Noun()}, {Named(c.first, c.firstMark)}, {Mark('c')}, {Named(c.second, c.secondMark)}});
    else
      words.UseSentence({{Named(c.first, c.firstMark)}, {Mark('c')}, {Named(c.second, c.secondMark)}});
    // The extra noun shifts the pair from positions 0 and 2 to 1 and 3. "Casa" / "perro" shows the
    // effect: 1 when "Casa" is at 0, but 0 when it is at 1.
    const int16_t b = c.afterWord ? 1 : 0;
    EXPECT_EQ(CanBeCoordinated(e, b, static_cast<int16_t>(b + 2)), c.answer) << c.first << " / " << c.second;
  }
}

TEST(CanBeCoordinatedWords, a_shared_position_32_letter_coordinates_any_words) {
  EngineWithWords words;
  CEngine* e = words.engine();
  CWord* verb = MakeWord({{'v', {{32, 'z'}}}});
  CWord* noun = MakeWord({{'n', {{32, 'z'}}}});
  CWord* other = MakeWord({{'n', {{32, 'y'}}}});
  // One word is a 'v' and the other an 'n', so the shared 'z' is enough to join words of different
  // classes.
  EXPECT_EQ(CanBeCoordinatedWords(e, verb, noun), 1);
  EXPECT_EQ(CanBeCoordinatedWords(e, verb, other), 0) << "and nothing else makes a verb nominal";
  CWord* time = MakeWord({{'n', {{32, 'q'}}}});
  CWord* thing = MakeWord({{'n', {{32, 'g'}}}});
  EXPECT_EQ(CanBeCoordinatedWords(e, time, thing), 0) << "one inanimate-set noun";
  // These words were never put into a sentence, so the test has to delete them itself.
  for (CWord* w : {verb, noun, other, time, thing}) delete w;
}

TEST(CanCoordinateAlternatives, follows_the_determiners_of_both_groups) {
  EngineWithWords words;
  CEngine* e = words.engine();
  // Both determiners carry the same number and gender row, so a different answer for 's' and 't'
  // cannot come from agreement.
  const Row agreeing = {{kFeatureNumber, 1}, {kFeatureGender, 1}};
  CWord* determiner = MakeWord({{'s', {{8, 'a'}}, {agreeing}}}, "s");
  CWord* article = MakeWord({{'t', {{3, 'a'}}, {agreeing}}}, "t");
  struct Case {
    bool firstDetermined;
    CWord* secondDeterminer;
    char first32;
    int16_t answer;
  };
  // With only the second group determined, the first noun's position 32 letter matters for the
  // article alone: 't' gives 0 with ' ' and 1 with 'a', while 's' gives 0 even with 'a'.
  const Case cases[] = {
      {true, nullptr, ' ', 1},  {false, nullptr, ' ', 1},  {true, determiner, ' ', 1},
      {false, determiner, 'a', 0}, {false, article, ' ', 0}, {false, article, 'a', 1},
  };
  for (const Case& c : cases) {
    CWord* n1 = Noun({{31, 'a'}, {32, c.first32}});
    CWord* n2 = Noun({{31, 'a'}});
    // The sentences get copies of the two determiners, so the originals can serve several cases
    // and are deleted once after the loop.
    if (c.firstDetermined && c.secondDeterminer != nullptr)
      words.UseSentence({{new CWord(*determiner), n1}, {Mark('c')}, {new CWord(*c.secondDeterminer), n2}});
    else if (c.firstDetermined)
      words.UseSentence({{new CWord(*determiner), n1}, {Mark('c')}, {n2}});
    else if (c.secondDeterminer != nullptr)
      words.UseSentence({{n1}, {Mark('c')}, {new CWord(*c.secondDeterminer), n2}});
    else
      words.UseSentence({{n1}, {Mark('c')}, {n2}});
    // The noun is the last word of its slot, so Count() - 1 is its index: 1 behind a determiner, 0
    // when it stands alone.
    const int16_t f = static_cast<int16_t>(words.Slot(0)->Count() - 1);
    const int16_t g = static_cast<int16_t>(words.Slot(2)->Count() - 1);
    EXPECT_EQ(CanCoordinateAlternatives(e, 0, f, 2, g), c.answer)
        << "first determined " << c.firstDetermined << " second " << (c.secondDeterminer == article ? "t" : "s/none")
        << " first 32 " << c.first32;
  }
  delete determiner;
  delete article;
}

TEST(ClauseTests, attachment_comma_pair_and_subject_edges) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Noun()}, {Prep('d')}, {Noun()}, {Mark(',')}, {Noun()}});
  OpenLevel(e, 5, -1);
  // Ending the clause at 2 puts the comma and the last noun outside it. Position 4 then counts as
  // attached, while position 2 is still inside and depends on the complement slots.
  e->clauseEnd[0] = 2;
  EXPECT_EQ(IsAttachedToClause(e, 4, 0), 1) << "outside the level";
  EXPECT_EQ(IsAttachedToClause(e, 2, 0), 0) << "a free prepositional noun";
  e->complements[0][0].word = 2;
  EXPECT_EQ(IsAttachedToClause(e, 2, 0), 1) << "a complement of the level";

  // The comma is at 3 and the order of the arguments does not matter. It must lie strictly between
  // them, so 2 and 3 give 0 although 3 is the comma itself.
  EXPECT_EQ(HasCommaBetween(e, 2, 4), 1);
  EXPECT_EQ(HasCommaBetween(e, 4, 2), 1);
  EXPECT_EQ(HasCommaBetween(e, 2, 3), 0) << "neighbours";
  EXPECT_EQ(HasCommaBetween(e, 3, 3), 0) << "the same position";

  words.UseSentence({{Noun({{32, 'q'}})}, {Prep('a')}, {Noun({{32, 'q'}})}});
  EXPECT_EQ(IsCoordinatedPair(e, 0), 0) << "nothing before the first word";
  // The leading preposition moves the pair to 1 and 3. Position 1 now has a neighbour on both
  // sides, which the same noun lacked at position 0.
  words.UseSentence({{Prep('d')}, {Noun({{32, 'q'}})}, {Prep('a')}, {Noun({{32, 'q'}})}});
  EXPECT_EQ(IsCoordinatedPair(e, 1), 1);
  EXPECT_EQ(IsCoordinatedPair(e, 3), 0) << "nothing after the last word";
  words.UseSentence({{Prep('d')}, {Noun({{31, 'f'}})}, {Prep('a')}, {Noun({{32, 'q'}})}});
  EXPECT_EQ(IsCoordinatedPair(e, 1), 1) << "31 'f' before a time noun, as the case before it";

  // A comma or a dash at 1 separates the verb at 0 from the clause word at 2. The sentence after
  // this loop drops the mark, and the answer changes from 0 to 1.
  for (char before : {',', '-'}) {
    words.UseSentence({{MakeWord({{'v'}})}, {Mark(before)}, {MakeWord({{'j', {{3, 'e'}}}})}});
    OpenLevel(e, 3, 0);
    words.Slot(2)->role = 'S';
    EXPECT_EQ(CanStandAsSubject(e, 2, 0), 0) << before;
  }
  words.UseSentence({{MakeWord({{'v'}})}, {MakeWord({{'j', {{3, 'e'}}}})}});
  OpenLevel(e, 2, 0);
  words.Slot(1)->role = 'S';
  EXPECT_EQ(CanStandAsSubject(e, 1, 0), 1) << "a completive clause right after the verb";
  PrepositionHookNoOp(e, 0, 1);
}

}  // namespace

}  // namespace es_en
