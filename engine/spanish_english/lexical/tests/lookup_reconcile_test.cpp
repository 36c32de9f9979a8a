// Reconciling two look-ups of one token: the previous variant Q before the new
// variant P in the word list.
#include "engine/spanish_english/lexical/lookup_reconcile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/tests/word_fixtures.h"

namespace es_en {

namespace {

using word_fixtures::CodedReading;
using word_fixtures::EngineWithWords;
using word_fixtures::Letter;

// A reading of class cls with its lemma and code letters.
CHomonym* R(char cls, const char* lemma, std::initializer_list<Letter> letters = {}) {
  // The lemma doubles as the reading's one translation. It is also copied into the lemma field,
  // which Left prints and which the accent cases below depend on.
  CHomonym* h = CodedReading(cls, letters, "", {{lemma, kFixedTextCode, 0}});
  std::strcpy(h->lemma, lemma);
  return h;
}

struct Outcome {
  int16_t answer;
  std::string left;  // "lemma:class ..." of the words left, words joined by '|'
};

class ReconcileTest : public ::testing::Test {
 protected:
  // Places the old variant at position 1 and the new one at 2, with the cursor on the new one, as
  // after a second look-up. It sets up the whole state again, so one test can call it repeatedly.
  void Use(CWord* q, CWord* p, bool accentsInWindow, char caseMark = ' ') {
    fixture_.UseWordList({q, p});
    e()->accentsPresent = accentsInWindow ? 1 : 0;
    e()->tokenCaseMark = caseMark;
    cursor_ = 2;
  }
  // Words count from 1 and readings from 0. Two words with one noun reading each give
  // "banco:n|banco:n"; two readings in one word are parted by a blank.
  std::string Left() {
    std::string out;
    for (int i = 1; i <= e()->wordList->Count(); ++i) {
      if (i > 1) out += '|';
      const CWord* w = e()->wordList->Get(i);
      for (int j = 0; j < w->homonyms.Count(); ++j)
        out += std::string(j ? " " : "") + w->homonyms.GetAt(j)->lemma + ":" + w->homonyms.GetAt(j)->partOfSpeech;
    }
    return out;
  }
  CEngine* e() { return fixture_.engine(); }
  EngineWithWords fixture_;
  int16_t cursor_ = 2;
};

// The code letter that marks a reading as fitting the token only through its accents.
constexpr Letter kAccentOnly{406, 'D'};

TEST_F(ReconcileTest, AccentVariants) {
  using word_fixtures::Word;
  struct Case {
    const char* what;
    CWord* q;
    CWord* p;
    bool accents;
    Outcome outcome;
  } const cases[] = {
      {"window without accents: the pronoun that fits only by accents yields to the article",
       Word({R('t', "el")}, "el"), Word({R('m', "\x82l", {kAccentOnly})}, "el"), false, {1, "el:t"}},
      {"window with accents, token without: the function word fitting only by accents goes",
       Word({R('t', "el")}, "el"), Word({R('m', "\x82l", {kAccentOnly})}, "el"), true, {1, "el:t"}},
      {"the token has the accent: the variant whose lemma lacks it there goes",
       Word({R('t', "el", {kAccentOnly})}, "\x82l"), Word({R('m', "\x82l")}, "\x82l"), true, {1, "\x82l:m"}},
      {"two nouns of one paradigm: the new one goes",
       Word({R('n', "banco", {{3, ')'}})}, "banco"), Word({R('n', "banco", {{3, ')'}})}, "banco"), false,
       {1, "banco:n"}},
      {"nouns of two paradigms both stay for the merge",
       Word({R('n', "banco", {{3, ')'}})}, "banco"), Word({R('n', "banco", {{3, '*'}})}, "banco"), false,
       {0, "banco:n|banco:n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Use(c.q, c.p, c.accents);
    EXPECT_EQ(ResolveAccentVariants(e(), &cursor_), c.outcome.answer);
    EXPECT_EQ(Left(), c.outcome.left);
    // Answer 1 means that one of the two words was dropped, so the cursor steps back from 2 to 1
    // and again stands on the last word. With answer 0 both words remain and it does not move.
    EXPECT_EQ(cursor_, c.outcome.answer ? 1 : 2);
  }
}

TEST_F(ReconcileTest, SameClassReadingsInCapitalsStayUnlessTheOldLemmaIsShorter) {
  using word_fixtures::Word;
  Use(Word({R('a', "grande")}, "GRANDE"), Word({R('a', "grande")}, "GRANDE"), false, 'C');
  EXPECT_EQ(ResolveSameClassReadings(e(), &cursor_, 'a'), 0);
  EXPECT_EQ(Left(), "grande:a|grande:a");
  // In capitals, equal lemmas leave both words standing, but the old "gran" has 4 letters against
  // the 6 of "grande" and gives way. In small letters, below, equal lemmas are enough to drop one
  // word.
  Use(Word({R('a', "gran")}, "GRANDE"), Word({R('a', "grande")}, "GRANDE"), false, 'C');
  EXPECT_EQ(ResolveSameClassReadings(e(), &cursor_, 'a'), 1);
  EXPECT_EQ(Left(), "grande:a");
  Use(Word({R('a', "grande")}, "grande"), Word({R('a', "grande")}, "grande"), false);
  EXPECT_EQ(ResolveSameClassReadings(e(), &cursor_, 'a'), 1);
  EXPECT_EQ(Left(), "grande:a");
}

TEST_F(ReconcileTest, ClassDuplicateMatchedOnlyByAccentsLosesItsClass) {
  using word_fixtures::Word;
  // Only the new word's verb reading carries the accent mark. It goes, but the noun keeps the word
  // alive, so the list still has two words and the answer is 0.
  Use(Word({R('v', "cant\xA0")}, "canta"), Word({R('v', "canta", {kAccentOnly}), R('n', "canta")}, "canta"), false);
  EXPECT_EQ(ResolveClassDuplicate(e(), &cursor_, 'v', 1), 0);
  EXPECT_EQ(Left(), "cant\xA0:v|canta:n");
}

}  // namespace

}  // namespace es_en
