// SettleSubjectCandidate over small fixture levels: the capitalised name
// candidate, the leftward search stopping at a noun, words between commas,
// coordinated subjects and appositions by mode.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/transfer/subject_candidate_settle.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

// Puts the class letter at index 8 after the codes from the caller, so a test can add further
// codes, as the name test does with code 32, and still get the default 'x'.
A PluralNoun(char cls8 = 'x', std::vector<word_fixtures::Letter> more = {}) {
  more.push_back({8, cls8});
  return {{{'n', more, {PN(4, 2)}}}};
}

// Sets both selected entries of level 0 to position -1, which stands for no governed word here. A
// test calls it after Level, so that neither entry points at a word of the clause and the outcome
// rests on the search alone.
void NoEntries(CEngine* e) { e->selectedValencyA[0].argumentPos = e->selectedValencyB[0].argumentPos = -1; }

// --- The capitalised name ----------------------------------------------------------------

struct NameCase {
  bool capital;
  char code32;
  int16_t candidate;
  bool nameReading;
};
// Row two keeps the capital and changes only code 32: the word is still taken as candidate 0, but
// its translation does not become "Ana". Row three repeats row one without the capital, and the
// plural noun is then refused with -1.
constexpr NameCase kNames[] = {{true, '0', 0, true}, {true, 'n', 0, false}, {false, '0', -1, false}};

TEST(SettleSubjectCandidateName, CapitalisedNounBeforeThirdSingularVerb) {
  for (const NameCase& c : kNames) {
    // Plural so that it does not agree: only the name test can take it.
    Clause cl({One(PluralNoun('x', {{32, c.code32}})), One(Verb())});
    CEngine* e = cl.e();
    cl.Level(0, 0, 1, 1);
    NoEntries(e);
    CWord* w = GetWordAt(e, 0);
    // The text is stored in lower case and the capital lives only in caseMark. A translation that
    // reads "Ana" therefore shows that the name reading was built with the capital restored, since
    // strcmp tells the two spellings apart.
    std::strcpy(w->text, "ana");
    w->caseMark = c.capital ? 'L' : 0;
    SettleSubjectCandidate(e, 0, 0);
    EXPECT_EQ(e->candidateGroup[0].word, c.candidate) << c.capital << c.code32;
    TranslationVariant* t = GetTranslationAt(e, 0, 0, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::strcmp(t->text, "Ana") == 0, c.nameReading) << c.capital << c.code32;
  }
}

// --- Leftward and rightward searches -------------------------------------------------------

TEST(SettleSubjectCandidateSearch, LeftwardSearchNeverPassesANoun) {
  // perro(agrees) cosas(no) come(P)
  Clause cl({One(Noun('x')), One(PluralNoun('x')), One(Verb())});
  // The last two arguments are the last word and the predicate, both index 2 here. Going left from
  // the verb the search meets "cosas" at 1, which does not agree, and has to stop there although
  // "perro" at 0 would fit.
  cl.Level(0, 0, 2, 2);
  NoEntries(cl.e());
  SettleSubjectCandidate(cl.e(), 0, 0);
  EXPECT_NE(cl.e()->candidateGroup[0].word, 0);
}

// Counterpart of the test above: the same agreeing noun is taken at 0 once no other noun stands
// between it and the verb.
TEST(SettleSubjectCandidateSearch, AgreeingNounBeforeTheVerbIsTaken) {
  Clause cl({One(Noun('x')), One(Verb())});
  cl.Level(0, 0, 1, 1);
  NoEntries(cl.e());
  SettleSubjectCandidate(cl.e(), 0, 0);
  EXPECT_EQ(cl.e()->candidateGroup[0].word, 0);
}

TEST(SettleSubjectCandidateSearch, WordsBetweenCommasAreNeverCandidates) {
  {
    // The noun would agree, so only the commas at 0 and 2 can keep it out. The second block turns
    // the order round, with the verb at 0, to put the rightward search under the same rule.
    Clause cl({One(Comma()), One(Noun('x')), One(Comma()), One(Verb())});
    cl.Level(0, 0, 3, 3);
    NoEntries(cl.e());
    SettleSubjectCandidate(cl.e(), 0, 'T');
    EXPECT_EQ(cl.e()->candidateGroup[0].word, -1);
  }
  {
    Clause cl({One(Verb()), One(Comma()), One(Noun('x')), One(Comma())});
    cl.Level(0, 0, 3, 0);
    NoEntries(cl.e());
    SettleSubjectCandidate(cl.e(), 0, 'T');
    EXPECT_EQ(cl.e()->candidateGroup[0].word, -1);
  }
}

// --- Coordinated subjects -------------------------------------------------------------------

TEST(SettleSubjectCandidateCoordination, FillsAtMostSubjectSlotsOneAndTwo) {
  // come(P) pan(S) y leche y agua y sal
  Clause cl({One(Verb()), One(Noun('l')), One(Conj('1')), One(Noun('l')), One(Conj('1')), One(Noun('l')),
             One(Conj('1')), One(Noun('l'))});
  CEngine* e = cl.e();
  cl.Level(0, 0, 7, 0);
  NoEntries(e);
  // Slot 0 is filled by hand with "pan" and the letter '*'. The nouns at 3 and 5 then go to slots
  // 1 and 2, and slot 1 has to carry the same '*'. The fourth noun, at 7, finds no slot and must
  // not be held as a subject.
  e->subjects[0][0].word = 1;
  e->subjects[0][0].predicatePos = 0;
  e->subjects[0][0].govCode = '*';
  e->candidateGroup[0].word = 1;  // no search
  SettleSubjectCandidate(e, 0, 'T');
  EXPECT_EQ(e->subjects[0][0].word, 1);
  EXPECT_EQ(e->subjects[0][1].word, 3);
  EXPECT_EQ(e->subjects[0][2].word, 5);
  EXPECT_EQ(IsSubjectWord(e, 0, 7, -1), 0);
  EXPECT_EQ(e->subjects[0][1].govCode, '*');
}

// --- Appositions ------------------------------------------------------------------------------

TEST(SettleSubjectCandidateApposition, JoinedInThePlainModeOnly) {
  for (const char mode : {'\0', 'T', 'X'}) {
    // Juan , profesor , duerme
    Clause cl({One(Noun('p')), One(Comma()), One(Noun('p')), One(Comma()), One(Verb())});
    CEngine* e = cl.e();
    cl.Level(0, 0, 4, 4);
    NoEntries(e);
    SettleSubjectCandidate(e, 0, mode);
    // In the plain mode the four words before the verb, both commas included, shrink to one, so 5
    // words become 2. With 'T' or 'X' the sentence keeps its 5 words.
    EXPECT_EQ(e->sentence->Count(), mode == '\0' ? 2 : 5) << mode;
  }
}

// --- The null word before the verb -----------------------------------------------------------

TEST(SettleSubjectCandidateNullWord, TakenBeforeTheVerbButNoQuoteMark) {
  struct Case {
    char cls;
    const char* text;
    int16_t candidate;
  };
  // The class letter goes with the outcome: both words of class '0' become candidate 0, and both
  // of class '"' leave the candidate at -1.
  const Case cases[] = {{'0', "https://x.com", 0}, {'0', "\xAF", 0}, {'"', "\"", -1}, {'"', "\xAE", -1}};
  for (const Case& c : cases) {
    Clause cl({One(A{{{c.cls}}}), One(Verb())});
    cl.Level(0, 0, 1, 1);
    NoEntries(cl.e());
    std::strcpy(GetWordAt(cl.e(), 0)->text, c.text);
    SettleSubjectCandidate(cl.e(), 0, 0);
    EXPECT_EQ(cl.e()->candidateGroup[0].word, c.candidate) << c.text;
  }
}

// An agreeing noun stands right before a verb, which would normally make it candidate 0. The value
// -1 therefore shows that the call stopped early when the level had no predicate. The calls with
// level -1 and with a null engine must also return without touching level 0.
TEST(SettleSubjectCandidateRefused, BadLevelOrNoPredicateChangesNothing) {
  Clause cl({One(Noun('x')), One(Verb())});
  cl.Level(0, 0, 1, -1);
  SettleSubjectCandidate(cl.e(), 0, 0);
  SettleSubjectCandidate(cl.e(), -1, 0);
  SettleSubjectCandidate(nullptr, 0, 0);
  EXPECT_EQ(cl.e()->candidateGroup[0].word, -1);
}

}  // namespace

}  // namespace es_en
