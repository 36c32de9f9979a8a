// TranslateOfArguments over small fixture levels: duplicate objects, the
// dative beside a subject (deleted, kept for a 'v' dative, "of" + object
// pronoun, the dative as subject), the "a" + pronoun folds, the moved
// clitic with "," and the references left by a deletion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/transfer/of_arguments.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

void SetSubject(CEngine* e, int16_t w, int16_t p, char code = '*') {
  e->subjects[0][0].word = w;
  e->subjects[0][0].predicatePos = p;
  e->subjects[0][0].predicateVariant = 0;
  e->subjects[0][0].govCode = code;
}
void SetObject(CEngine* e, int i, int16_t w, int16_t p) {
  e->objects[0][i].word = w;
  e->objects[0][i].predicatePos = p;
  e->objects[0][i].predicateVariant = 0;
}
void NoEntries(CEngine* e) { e->selectedValencyA[0].argumentPos = e->selectedValencyB[0].argumentPos = -1; }

// All translation texts of the current alternative at pos, alternative alt.
std::string Texts(CEngine* e, int16_t pos, int16_t alt) {
  std::string out;
  CHomonym* h = GetHomonymAtAlt(e, pos, alt, 0);
  for (int16_t t = 0; h != nullptr && t < TranslationCountAtAlt(e, pos, alt, 0); ++t) {
    TranslationVariant* v = GetTranslationAtAlt(e, pos, alt, 0, t);
    if (v != nullptr) out += std::string(v->text) + "|";
  }
  return out;
}

// A dative clitic: 4 'b', 5 'o', with 3 c3 and person / number.
A Dative(char c3, int16_t person = 4, int16_t number = 1) {
  return {{{'m', {{3, c3}, {4, 'b'}, {5, 'o'}}, {PN(person, number)}}}};
}

// --- Duplicate object slots -------------------------------------------------------------

struct DuplicateCase {
  bool firstClitic, secondClitic;
  int16_t objects;
};
constexpr DuplicateCase kDuplicates[] = {{false, true, 1}, {true, false, 1}, {true, true, 2}, {false, false, 2}};

TEST(TranslateOfArgumentsDuplicates, TheCliticOfTwoObjectsGoesUnlessBothAreClitics) {
  for (const DuplicateCase& c : kDuplicates) {
    const A clitic = Pronoun('d', 'e', 'o', 'i'), noun = Noun('x');
    Clause cl({One(Verb()), One(c.firstClitic ? clitic : noun), One(c.secondClitic ? clitic : noun)});
    CEngine* e = cl.e();
    cl.Level(0, 0, 2, 0);
    NoEntries(e);
    SetObject(e, 0, 1, 0);
    SetObject(e, 1, 2, 0);
    TranslateOfArguments(e, 0);
    EXPECT_EQ(HasObject(e, 0, -1) + (e->objects[0][1].word >= 0 ? 1 : 0), c.objects)
        << c.firstClitic << c.secondClitic;
  }
}

// --- The dative beside the subject ----------------------------------------------------------

TEST(TranslateOfArgumentsDative, AgreeingDativeIsDeletedAndNoReferenceNamesIt) {
  // le(dative) Juan(subject) gusta(P)
  Clause cl({One(Dative('a')), One(Noun('p')), One(Verb())});
  CEngine* e = cl.e();
  cl.Level(0, 0, 2, 2);
  NoEntries(e);
  SetSubject(e, 1, 2);
  SetIndirectObjectClitic(e, 0, 0, 0);
  e->selectedValencyA[0].argumentPos = 0;
  TranslateOfArguments(e, 0);
  ASSERT_EQ(e->sentence->Count(), 2);
  EXPECT_EQ(GetCodeAt(e, 0, 432), 'D');
  EXPECT_EQ(e->subjects[0][0].word, 0);
  EXPECT_EQ(e->predicate[0], 1);
  for (const CliticSlot& c : e->clitics[0]) EXPECT_EQ(c.word, -1);
  EXPECT_EQ(e->selectedValencyA[0].argumentPos, -1);
}

TEST(TranslateOfArgumentsDative, VDativeBeforeAMasculineNounIsNotDeleted) {
  Clause cl({One(Dative('v')), One(Noun('p')), One(Verb())});
  CEngine* e = cl.e();
  cl.Level(0, 0, 2, 2);
  NoEntries(e);
  SetSubject(e, 1, 2);
  TranslateOfArguments(e, 0);
  EXPECT_EQ(e->sentence->Count(), 3);
  EXPECT_NE(GetCodeAt(e, 1, 432), 'D');
}

TEST(TranslateOfArgumentsDative, TPronounSubjectTakesOfAndTheObjectPronoun) {
  // Both orders: the clitic before and after the subject pronoun.
  for (const bool cliticFirst : {false, true}) {
    const A subject = Pronoun('t', 'a', ' ', 'a', {}, 1);
    std::vector<Pos> words;
    if (cliticFirst) words = {One(Dative('a', 1, 1)), One(subject), One(Verb())};
    else words = {One(subject), One(Dative('a', 1, 1)), One(Verb())};
    Clause cl(words);
    CEngine* e = cl.e();
    cl.Level(0, 0, 2, 2);
    NoEntries(e);
    SetSubject(e, cliticFirst ? 1 : 0, 2);
    TranslateOfArguments(e, 0);
    ASSERT_EQ(e->sentence->Count(), 2) << cliticFirst;
    CWordSlot* joined = GetSlotAt(e, 0);
    ASSERT_EQ(joined->Count(), 2) << cliticFirst;
    EXPECT_EQ(Texts(e, 0, 1).rfind("of", 0), 0u) << Texts(e, 0, 1);
  }
}

TEST(TranslateOfArgumentsDative, NounBeforeTheDativeBecomesTheSubject) {
  // Juan(noun) le(dative) gustan(P) libros(subject, plural)
  A plural = {{{'n', {{8, 'x'}}, {PN(4, 2)}}}};
  A verb = {{{'v', {}, {PN(4, 2, 1)}}}};
  Clause cl({One(Noun('p')), One(Dative('a')), One(verb), One(plural)});
  CEngine* e = cl.e();
  cl.Level(0, 0, 3, 2);
  NoEntries(e);
  SetSubject(e, 3, 2);
  TranslateOfArguments(e, 0);
  ASSERT_EQ(e->sentence->Count(), 3);
  EXPECT_EQ(e->subjects[0][0].word, 0);
  EXPECT_EQ(e->candidateGroup[0].word, 2);
}

// --- "a" + pronoun folds ---------------------------------------------------------------------

TEST(TranslateOfArgumentsFolds, StressedPronounPairGoesAndTheWordBeforeIsSkipped) {
  // lo(would repeat the object) a(prep) el(stressed) vio(P) Juan(object)
  Clause cl({One(Pronoun('d', 'e', 'o', 'a')), One(Prep('a')), One(Pronoun('O', 'f', ' ', 'a')), One(Verb()),
             One(Noun('p'))});
  CEngine* e = cl.e();
  cl.Level(0, 0, 4, 3);
  NoEntries(e);
  SetObject(e, 0, 4, 3);
  TranslateOfArguments(e, 0);
  EXPECT_EQ(e->sentence->Count(), 3);
  EXPECT_EQ(e->predicate[0], 1);
  EXPECT_EQ(e->objects[0][0].word, 2);
}

TEST(TranslateOfArgumentsFolds, APronounAfterThePredicateIsRemoved) {
  // vio(P) a(prep) el(pronoun) Juan(object)
  Clause cl({One(Verb()), One(Prep('a')), One(Pronoun('O', 'f', 'o', 'a')), One(Noun('p'))});
  CEngine* e = cl.e();
  cl.Level(0, 0, 3, 0);
  NoEntries(e);
  SetObject(e, 0, 3, 0);
  TranslateOfArguments(e, 0);
  EXPECT_EQ(e->sentence->Count(), 2);
  EXPECT_EQ(e->objects[0][0].word, 1);
}

// --- Clitic repeating the object ----------------------------------------------------------------

// A clitic before the verb repeats an object behind it only when it agrees
// with it in person too: "me" beside "lo" ("me lo das") is a dative.
TEST(TranslateOfArgumentsRepeat, OnlyACliticOfTheObjectsPersonRepeatsIt) {
  struct PersonCase {
    int16_t person;
    int16_t wordsLeft;
  };
  for (const PersonCase c : {PersonCase{4, 2}, PersonCase{1, 3}}) {
    // me / lo (clitic) das(P) lo(object)
    Clause cl({One(Pronoun('m', 'e', 'o', 'a', {}, c.person)), One(Verb()), One(Pronoun(' ', 'd', 'o', 'x'))});
    CEngine* e = cl.e();
    cl.Level(0, 0, 2, 1);
    NoEntries(e);
    SetObject(e, 0, 2, 1);
    TranslateOfArguments(e, 0);
    EXPECT_EQ(e->sentence->Count(), c.wordsLeft) << "person " << c.person;
  }
}

// --- Clitic before the verb ---------------------------------------------------------------------

TEST(TranslateOfArgumentsCliticBeforeVerb, MovedCliticGetsACommaAndJoinsTheSubject) {
  // lo(clitic) vio(P) Juan(subject after "a")
  Clause cl({One(Pronoun('d', 'e', ' ', 'a')), One(Verb()), One(Noun('p'))});
  CEngine* e = cl.e();
  cl.Level(0, 0, 2, 1);
  NoEntries(e);
  SetSubject(e, 2, 1, 'a');
  TranslateOfArguments(e, 0);
  ASSERT_EQ(e->sentence->Count(), 2);
  EXPECT_EQ(e->predicate[0], 0);
  ASSERT_EQ(GetSlotAt(e, 1)->Count(), 2);
  const std::string t = Texts(e, 1, 0);
  EXPECT_NE(t.find(","), std::string::npos) << t;
}

TEST(TranslateOfArgumentsCliticBeforeVerb, OtherwiseTheCliticBecomesTheObject) {
  Clause cl({One(Noun('p')), One(Pronoun('d', 'e', ' ', 'a')), One(Verb())});
  CEngine* e = cl.e();
  cl.Level(0, 0, 2, 2);
  NoEntries(e);
  SetSubject(e, 0, 2);
  TranslateOfArguments(e, 0);
  EXPECT_EQ(e->objects[0][0].word, 1);
  EXPECT_EQ(e->objects[0][0].predicatePos, 2);
  EXPECT_EQ(e->objects[0][0].subCode, '0');
}

}  // namespace

}  // namespace es_en
