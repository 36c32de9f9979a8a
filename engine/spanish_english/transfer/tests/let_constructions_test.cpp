// TranslateLetConstructions and PromoteGroupToSubject: the predicate's verb
// rows narrowed, "let", and the settling of the verb mark.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/transfer/let_constructions.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

constexpr int kMark = 10;

Row Form(int16_t person, int16_t number, int16_t form, int16_t mark = 0) {
  Row r = PN(person, number, form);
  r.push_back({kMark, mark});
  return r;
}

A VerbRows(std::vector<Row> rows, std::vector<Letter> letters = {}) { return {{{'v', letters, rows}}}; }

bool HasRowWith(Clause& c, int16_t pos, int col, int16_t value) {
  const FeatureMatrix& m = c.Reading(pos)->features;
  for (const FeatureRow& r : m.rows) {
    if (r[0] == 0 && r[1] == 0 && r[2] == 0 && r[3] == 0) break;
    if ((r[col] & value) != 0) return true;
  }
  return false;
}

std::string Text(Clause& c, int16_t pos) {
  const TranslationVariant* t = GetTranslationAt(c.e(), pos, 0, 0);
  return t != nullptr ? t->text : "";
}

const A kQue = {{{'j', {{3, 'e'}}}}};

TEST(TranslateLetConstructions, completive_que_before_a_form_32_verb_and_its_subject_is_let) {
  // que venga Juan -> let Juan come; with the subject first, nothing. The
  // subject after "let" asks for the object form ("que vengan ellos": let them).
  for (bool subjectAfter : {true, false}) {
    const A verb = VerbRows({Form(4, 1, 32)});
    Clause c = subjectAfter ? Clause({One(kQue), One(verb), One(Noun('p'))})
                            : Clause({One(kQue), One(Noun('p')), One(verb)});
    const int16_t p = subjectAfter ? 1 : 2, s = subjectAfter ? 2 : 1;
    c.Level(0, 0, 2, p, s);
    c.e()->openerFrame[0].word = -1;
    TranslateLetConstructions(c.e(), 0, 0);
    EXPECT_EQ(c.e()->sentence->Count(), 3) << "no scratch position is left";
    EXPECT_EQ(Text(c, 0), subjectAfter ? "let" : "x");
    EXPECT_EQ(c.Reading(p)->features[0][8], subjectAfter ? 512 : 0);
    EXPECT_EQ(c.e()->candidateGroup[0].govValue, subjectAfter ? 2 : 0);
  }
}

TEST(TranslateLetConstructions, no_let_when_the_clause_does_not_start_the_sentence) {
  Clause c({One(Noun()), One(kQue), One(VerbRows({Form(4, 1, 32)})), One(Noun('p'))});
  c.Level(1, 1, 3, 2, 3);
  c.e()->openerFrame[1].word = -1;
  c.e()->sentenceClauseStart = 0;
  TranslateLetConstructions(c.e(), 1, 0);
  EXPECT_EQ(Text(c, 0), "x");
  EXPECT_EQ(Text(c, 1), "x");
}

TEST(TranslateLetConstructions, clitic_x_before_the_verb_removes_the_imperative) {
  struct Case {
    const char* name;
    std::vector<Letter> letters;
    bool imperativeStays;
  } const cases[] = {
      {"plain verb", {}, false},
      {"negated verb with a form-32 row", {{24, 'n'}}, true},
  };
  for (const Case& t : cases) {
    Clause c({One(Pronoun('x', 'e', 'o', 'x')), One(VerbRows({Form(2, 1, 256), Form(4, 1, 32)}, t.letters))});
    c.Level(2, 0, 1, 1);
    TranslateLetConstructions(c.e(), 2, 0);
    EXPECT_EQ(HasRowWith(c, 1, kFeatureVerbForm, 256), t.imperativeStays) << t.name;
    EXPECT_TRUE(HasRowWith(c, 1, kFeatureVerbForm, 32)) << t.name;
  }
}

TEST(TranslateLetConstructions, a_dependent_clause_loses_the_imperative_unless_it_is_quoted_speech) {
  // \xAEVen aqu\xA1\xAF, dijo. / "Ven aqu\xA1", dijo. / (Ven aqu\xA1) keep it; a mark
  // not right before the verb or a subordinator does not.
  struct Case {
    const char* name;
    std::vector<Pos> words;
    int16_t verb;
    bool imperativeStays;
  };
  const A verb = VerbRows({Form(2, 1, 256), Form(4, 1, 2)});
  const A quote = {{{'"'}}}, bracket = {{{'('}}};
  const Case cases[] = {
      {"quote before the verb", {One(quote), One(verb)}, 1, true},
      {"bracket before the verb", {One(bracket), One(verb)}, 1, true},
      {"quote, then a noun", {One(quote), One(Noun()), One(verb)}, 2, false},
      {"subordinator", {One(kQue), One(verb)}, 1, false},
  };
  for (const Case& t : cases) {
    Clause c(t.words);
    c.Level(1, 0, t.verb, t.verb);
    TranslateLetConstructions(c.e(), 1, 0);
    EXPECT_EQ(HasRowWith(c, t.verb, kFeatureVerbForm, 256), t.imperativeStays) << t.name;
    EXPECT_TRUE(HasRowWith(c, t.verb, kFeatureVerbForm, 2)) << t.name;
  }
}

TEST(TranslateLetConstructions, candidate_that_cannot_take_the_mark_2_rows_removes_them) {
  // The scratch test runs on a detached copy: the sentence keeps its size.
  Clause c({One(Noun('p')), One(VerbRows({Form(4, 1, 1, 1), Form(1, 1, 16, 2)}))});
  c.Level(2, 0, 1, 1, 0);
  TranslateLetConstructions(c.e(), 2, 0);
  EXPECT_EQ(c.e()->sentence->Count(), 2);
  EXPECT_FALSE(HasRowWith(c, 1, kMark, 2));
  EXPECT_TRUE(HasRowWith(c, 1, kMark, 1));
}

TEST(PromoteGroupToSubject, without_a_candidate_mark_1_rows_stay) {
  Clause c({One(VerbRows({Form(4, 1, 1, 1), Form(4, 1, 16, 2)}))});
  c.Level(0, 0, 0, 0, -1);
  PromoteGroupToSubject(c.e(), 0, 0);
  EXPECT_FALSE(HasRowWith(c, 0, kMark, 2));
  EXPECT_TRUE(HasRowWith(c, 0, kMark, 1));
}

TEST(PromoteGroupToSubject, an_agreeing_candidate_stays_the_candidate) {
  Clause c({One(VerbRows({Form(4, 1, 1, 1), Form(4, 1, 16, 2)}, {})), One(Noun('p'))});
  c.Reading(0)->governments[0] = GovernmentFrame{-1, -1, -1, 2, '*', 'x', 0, 0, 0, {}};
  c.Level(0, 0, 1, 0, 1);
  PromoteGroupToSubject(c.e(), 0, 0);
  EXPECT_EQ(c.e()->candidateGroup[0].word, 1);
  EXPECT_EQ(c.e()->subjects[0][0].word, -1);
}

// Step 1 reads the fit test by its own polarity: a candidate that fits as a
// subject (answer 0) but does not agree becomes the subject through the '*'
// government; one that does not fit leaves the step out.
TEST(PromoteGroupToSubject, a_fitting_candidate_that_does_not_agree_becomes_the_subject) {
  const A pluralThing{{{'n', {{8, 'c'}}, {PN(4, 2)}}}};
  const A unfitPronoun = Pronoun(' ', 'a', ' ', ' ');
  struct Case {
    const char* name;
    A candidate;
    bool promoted;
  };
  for (const Case& t : {Case{"fits", pluralThing, true}, Case{"does not fit", unfitPronoun, false}}) {
    SCOPED_TRACE(t.name);
    Clause c({One(VerbRows({Form(4, 1, 1, 1), Form(4, 1, 16, 2)})), One(t.candidate)});
    c.Reading(0)->governments[0] = GovernmentFrame{-1, -1, -1, 2, '*', 'x', 0, 0, 0, {}};
    c.Level(0, 0, 1, 0, 1);
    PromoteGroupToSubject(c.e(), 0, 0);
    EXPECT_EQ(c.e()->subjects[0][0].word, t.promoted ? 1 : -1);
    EXPECT_EQ(c.e()->candidateGroup[0].word, t.promoted ? -1 : 1);
    EXPECT_EQ(HasRowWith(c, 0, kMark, 2), !t.promoted);
  }
}

}  // namespace

}  // namespace es_en
