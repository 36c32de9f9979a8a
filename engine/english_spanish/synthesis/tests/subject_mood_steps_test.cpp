/*
 * Exercises the steps that put a verb into the subjunctive, choose a clause's mood, make verbs
 * agree with their subject and drop subject pronouns. Most tests build a sentence from short word
 * descriptions, lay out elements, subjects, predicates and level kind by hand, call one or more
 * steps, then read the changed words back. Steps called in a row pass results on through the
 * engine itself: the word codes and forms, the clause workspace and the four agreement letters.
 * The last test runs on the dictionary fixture instead and follows a converted verb as far as its
 * printed form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

// One clause element per word unless told otherwise; one level with the
// given kind, predicate elements and subject.
class SubjectMoodSteps : public FormEngineTest {
 protected:
  // Each span is {first word, head word}. Elements count from 1, so slot 0 stays untouched. Level
  // 1 is reset to cover all of them, so a test that wants the level to start later must change
  // levelFirst[1] after this call.
  void Elements(std::vector<std::pair<int16_t, int16_t>> spans) {
    ClauseWorkspace& c = engine_->clause;
    c.elementCount = int16_t(spans.size());
    for (size_t k = 0; k < spans.size(); ++k) {
      c.elementStart[k + 1] = spans[k].first;
      c.elementHead[k + 1] = spans[k].second;
    }
    c.currentLevel = 1;
    c.levelFirst[1] = 1;
    c.levelLast[1] = c.elementCount;
  }
  // Reads wordCount, so the sentence must be built first. Element and word numbers then coincide,
  // which is why tests using this layout pass the same number for both.
  void OneWordElements() {
    std::vector<std::pair<int16_t, int16_t>> spans;
    for (int16_t w = 1; w <= engine_->wordCount; ++w) spans.push_back({w, w});
    Elements(spans);
  }
  // The predicate list counts from 0, unlike the elements. One predicate gives levelPredicate 1
  // and shift 0; two would give 2 and 1.
  void Predicates(std::vector<int16_t> elements) {
    ClauseWorkspace& c = engine_->clause;
    c.predicateCount = int16_t(elements.size());
    for (size_t j = 0; j < elements.size(); ++j) c.predicates[j] = elements[j];
    c.levelPredicate[1] = c.predicateCount;
    c.levelPredicateShift = int16_t(elements.size() - 1);
  }
  // Kinds such as 0xAF lie above the range of a signed char, so a test that reads the kind back
  // casts it to unsigned char before comparing.
  void Kind(unsigned char kind) { engine_->clause.levelKind[1] = char(kind); }
  // The subject is one element, while the members list holds every coordinated part from index 0.
  // "Juan y María" is Subjects(1, {1, 3}), which skips the conjunction at 2.
  void Subjects(int16_t subject, std::vector<int16_t> members) {
    ClauseWorkspace& c = engine_->clause;
    c.levelSubject[1] = subject;
    c.levelElementCount[1] = int16_t(members.size());
    for (size_t m = 0; m < members.size(); ++m) c.levelElements[1][m] = members[m];
  }
  // Reads exactly four letters, so the result doesn't depend on a terminator in the engine's
  // buffer.
  std::string Letters() const { return std::string(reinterpret_cast<const char*>(engine_->clauseAgreementLetters), 4); }
};

TEST_F(SubjectMoodSteps, verb_forms_take_the_subjunctive_by_block) {
  struct Case {
    int16_t form;
    bool conditional;
    int16_t expected;
  };
  // The thousands part of a form survives the conversion: 4 becomes 34 and 1004 becomes 1034.
  // Forms 34, 61, 26 and 47 come back unchanged, yet the call still reports 1, so the return value
  // doesn't mean that the form changed.
  const Case cases[] = {
      {4, false, 34},      {1004, false, 1034}, {10, false, 34}, {13, false, 37}, {14, false, 38},
      {22, false, 40},     {52, false, 40},     {1, false, 32},  {34, false, 34}, {61, false, 61},
      {26, false, 26},     {47, false, 47},  // future and -se subjunctives have no other form
      {4, true, 40},       {10, true, 40},      {26, true, 38},
  };
  for (const Case& c : cases) {
    const std::string verb = "v000000 | habl/903/" + std::to_string(c.form);
    // Only the code of the first word differs between the two modes. It turns the result for form
    // 10 from 34 into 40, and the element spans both words with the verb as its head.
    Sentence({c.conditional ? "v300000_s" : "d0", verb});
    Elements({{1, 2}});
    ASSERT_EQ(ConvertVerbToSubjunctive(engine_, 1, 0), 1) << c.form;
    EXPECT_EQ(Word(2).forms[0], c.expected) << c.form << (c.conditional ? " conditional" : "");
    // Code positions are counted from 1, hence the -1 on the array index. After this mark is set,
    // a second call still returns 1 but must leave the form as it is.
    EXPECT_EQ(Word(2).code[1337 - 1], 's');
    EXPECT_EQ(ConvertVerbToSubjunctive(engine_, 1, 0), 1);  // once only
    EXPECT_EQ(Word(2).forms[0], c.expected);
  }
}

TEST_F(SubjectMoodSteps, no_verb_head_refuses_and_test_mode_refusal_leaves_the_verb_convertible) {
  Sentence({"n0 | casa/451/1"});
  OneWordElements();
  EXPECT_EQ(ConvertVerbToSubjunctive(engine_, 1, 0), 0);

  Sentence({"v000p | habl/903/10"});
  OneWordElements();
  EXPECT_EQ(ConvertVerbToSubjunctive(engine_, 1, 1), 0);  // a present form is not taken in test mode
  EXPECT_EQ(Word(1).forms[0], 10);
  // The sentence is not rebuilt, so this call works on the very word the refused call left behind.
  // Anything that call had changed could show up here.
  EXPECT_EQ(ConvertVerbToSubjunctive(engine_, 1, 0), 1);
  EXPECT_EQ(Word(1).forms[0], 34);

  Sentence({"v0000 | habl/903/10"});  // neither 'p' at 4 nor 'c' at 5
  OneWordElements();
  EXPECT_EQ(ConvertVerbToSubjunctive(engine_, 1, 1), 0);
  EXPECT_EQ(Word(1).forms[0], 10);
}

TEST_F(SubjectMoodSteps, compound_tense_takes_the_auxiliary_form_and_empties_the_auxiliaries) {
  Sentence({"v0 | h/901/10", "v000fbp | habl/903/61"});
  Elements({{1, 2}});
  // The participle's own form 61 would stay 61, as the table in the first test shows. The 34 comes
  // from the auxiliary's 10, after which the auxiliary is emptied and its paradigm set to 32000.
  ASSERT_EQ(ConvertVerbToSubjunctive(engine_, 1, 0), 1);
  EXPECT_STREQ(Word(1).translation, "#");
  EXPECT_EQ(Word(1).paradigms[0], 32000);
  EXPECT_EQ(Word(2).forms[0], 34);

  // Test mode with haber and the participle item in one word: the verb gets
  // the auxiliary's form + 30.
  Sentence({"v0 | h/901/14 & /902/61", "v00pfbp | habl/903/61"});
  Elements({{1, 2}});
  // 14 + 30 = 44, whereas the ordinary conversion of a plain verb turns 14 into 38.
  ASSERT_EQ(ConvertVerbToSubjunctive(engine_, 1, 1), 1);
  EXPECT_STREQ(Word(1).translation, "#");
  EXPECT_EQ(Word(2).forms[0], 44);
}

TEST_F(SubjectMoodSteps, that_clause_after_a_subjunctive_verb_becomes_subjunctive) {
  // want (pos 17 'a') | that | he | speaks
  Sentence({"v0 17=a | quer/904/10", "\xAF" "0 | que", "m3 | @", "v0 | habl/903/10"});
  OneWordElements();
  // The clause starts at the connector, leaving the governing verb just outside it in element 1.
  // This must follow OneWordElements, which sets the first element back to 1.
  engine_->clause.levelFirst[1] = 2;
  Predicates({4});
  Kind(0xAF);
  // The tests here pass the predicate element second and the level's first element last. The
  // result is 0 even though the verb goes from 10 to 34 and the kind from 0xAF to 0xA1, so the
  // effect has to be read from the workspace.
  EXPECT_EQ(ChooseClauseMood(engine_, 4, 0, 2), 0);
  EXPECT_EQ(static_cast<unsigned char>(engine_->clause.levelKind[1]), 0xA1);
  EXPECT_EQ(Word(4).forms[0], 34);

  // The counter case: the governing verb has no 'a' at 17 and the connector is a plain
  // conjunction, so form 10 has to survive under each of these kinds.
  for (unsigned char kind : {(unsigned char)0xE9, (unsigned char)'v', (unsigned char)'j'}) {
    Sentence({"v0 | quer/904/10", "c0 | y", "m3 | @", "v0 | habl/903/10"});
    OneWordElements();
    engine_->clause.levelFirst[1] = 2;
    Predicates({4});
    Kind(kind);
    ChooseClauseMood(engine_, 4, 0, 2);
    EXPECT_EQ(Word(4).forms[0], 10) << int(kind);
  }
}

TEST_F(SubjectMoodSteps, connector_letter_decides_the_subjunctive_of_its_clause) {
  // unless | you | pay: the connector's letter at 6 (or 3) decides.
  struct Case {
    const char* connector;
    int16_t expected;
  };
  // The last row shows that a letter at 4 does not count: the verb keeps 10, while 'p' at 6 and
  // 'f' at 3 both lead to 34.
  const Case cases[] = {{"j0 6=p | a no ser que", 34}, {"j0 3=f | antes de que", 34}, {"j0 4=q | cuando", 10}};
  for (const Case& c : cases) {
    Sentence({c.connector, "m3 | @", "v0 | pag/903/10"});
    OneWordElements();
    Predicates({3});
    Kind('j');
    ChooseClauseMood(engine_, 3, 0, 1);
    EXPECT_EQ(Word(3).forms[0], c.expected) << c.connector;
  }
}

// "let's" (word mark 'X'): the imperative of "nosotros" without the pronoun,
// negated the present subjunctive; "we" keeps the present.
TEST_F(SubjectMoodSteps, a_suggestion_with_lets_takes_the_imperative_or_negated_the_subjunctive) {
  struct Case {
    const char* name;
    const char* subject;
    const char* verb;
    int16_t form;
    const char* pronoun;
  };
  // All rows start from form 11. The first two differ only in the 'b' at 27 of the verb, which
  // changes the result from 58 to 35 and keeps the pronoun. The third lacks the 'X', so nothing
  // changes.
  const Case cases[] = {
      {"let's eat", "m00m1mP 1327=X | nos/706/1", "v0 | com/904/11", 58, "#"},
      {"let's not eat", "m00m1mP 1327=X | nos/706/1", "v0 27=b | com/904/11", 35, "nos#"},
      {"we eat", "m00m1mP | nos/706/1", "v0 | com/904/11", 11, "nos#"},
  };
  for (const Case& c : cases) {
    Sentence({c.subject, c.verb});
    OneWordElements();
    Subjects(1, {1});
    Predicates({2});
    Kind('a');
    engine_->subjectWord = 1;
    // The expected form is the joint result of three steps: mood, agreement letters, then verb
    // agreement. The last one must not undo the form the mood calls for.
    ChooseClauseMood(engine_, 2, 0, 1);
    SetClauseAgreementFromSubject(engine_, 1, 0);
    // The code is copied after the mood step, so the copy includes whatever that step wrote into
    // it. The extra byte holds the terminator.
    char verbCode[kCodeSize + 1];
    std::memcpy(verbCode, Word(2).code, kCodeSize);
    verbCode[kCodeSize] = '\0';
    AgreePredicateVerbs(engine_, 2, verbCode, 0);
    EXPECT_EQ(Word(2).forms[0], c.form) << c.name;
    EXPECT_STREQ(Word(1).translation, c.pronoun) << c.name;
  }
}

TEST_F(SubjectMoodSteps, coordinated_subjects_decide_number_gender_and_person) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::string letters;  // category, gender, person, number
  };
  // One member without 'R' at 1287 is enough to turn the number from 'e' to 'm'. A single "yo"
  // sets the person to '1' although the other two members are third person.
  const Case cases[] = {
      {"three singular, the second without R", {"n0 1287=R | Juan/301/1", "n0 | Pedro/301/1", "n0 1287=R | Luis/301/1"},
       "nm3m"},
      {"all with R stay singular", {"n0 1287=R | Juan/301/1", "n0 1287=R | Pedro/301/1", "n0 1287=R | Luis/301/1"},
       "nm3e"},
      {"feminine only", {"n0 1287=R | Mar\xA1" "a/451/1", "n0 1287=R | Ana/451/1", "n0 1287=R | Eva/451/1"},
       "nf3e"},
      {"a first-person pronoun", {"n0 1287=R | Juan/301/1", "m0001_P 1287=R | yo", "n0 1287=R | Eva/451/1"},
       "nm1e"},
  };
  for (const Case& c : cases) {
    SentenceBuilder builder(engine_);
    for (const std::string& w : c.words) builder.Word(w);
    builder.Build();
    OneWordElements();
    Subjects(1, {1, 2, 3});
    // The category is supplied by hand because SetClauseAgreementFromSubject, which runs ahead of
    // this step in the next test, is not called here.
    engine_->clauseAgreementLetters[0] = 'n';
    AgreeCoordinatedSubjects(engine_, 0);
    EXPECT_EQ(Letters(), c.letters) << c.name;
  }
}

TEST_F(SubjectMoodSteps, predicates_agree_with_the_subject_letters) {
  Sentence({"n0 | Juan/301/1", "c0 | y", "n0 | Mar\xA1" "a/451/1", "v0 | lleg/903/10"});
  OneWordElements();
  Subjects(1, {1, 3});
  Predicates({4});
  Kind('a');
  engine_->subjectWord = 1;
  // Takes its letters from Juan alone, hence the singular 'e'. The coordination step then widens
  // them to 'm', and only after that does the verb move from 10 to 13.
  SetClauseAgreementFromSubject(engine_, 1, 0);
  EXPECT_EQ(Letters(), "nm3e");
  AgreeCoordinatedSubjects(engine_, 0);
  EXPECT_EQ(Letters(), "nm3m");
  char verbCode[kCodeSize + 1];
  std::memcpy(verbCode, Word(4).code, kCodeSize);
  verbCode[kCodeSize] = '\0';
  AgreePredicateVerbs(engine_, 4, verbCode, 0);
  EXPECT_EQ(Word(4).forms[0], 13);  // "llegan"
  EXPECT_EQ(Word(4).code[1169 - 1], 's');
}

TEST_F(SubjectMoodSteps, subject_pronouns_spanish_leaves_out) {
  // "I buy": the pronoun goes, the verb stays.
  Sentence({"m1 | yo", "v0 | compr/903/8"});
  OneWordElements();
  Subjects(1, {1});
  TransferFirstPersonSubject(engine_, 2, Word(2).code);
  // The dropped first-person pronoun leaves "@#", while the other dropped pronouns in these tests
  // leave a bare "#".
  EXPECT_STREQ(Word(1).translation, "@#");
  EXPECT_STREQ(Word(2).translation, "compr#");

  // "it" marked 'A': only "ello" becomes "esto".
  Sentence({"m3 1141=A | ello", "v0 | ser/902/10"});
  OneWordElements();
  Subjects(1, {1});
  TransferItSubject(engine_, 2, 2, Word(2).code);
  EXPECT_STREQ(Word(1).translation, "esto#");
  EXPECT_STREQ(Word(2).translation, "ser#");

  // A pronoun marked 'b' at 1327 before a linking verb is dropped.
  Sentence({"m3 1327=b | \x82l", "v0 14=r | ser/902/10"});
  DropSubjectPronoun(engine_, 1, Word(2).code);
  EXPECT_STREQ(Word(1).translation, "#");
  // The pronoun carries the same mark, but the verb has no 'r' at 14, so the pronoun stays.
  Sentence({"m3 1327=b | \x82l", "v0 | ser/902/10"});
  DropSubjectPronoun(engine_, 1, Word(2).code);
  EXPECT_STREQ(Word(1).translation, "\x82l#");
}

TEST_F(SubjectMoodSteps, it_is_probable_that_becomes_an_adverb_in_front_of_the_clause) {
  struct Case {
    const char* adjective;
    const char* form27;
    const char* front;
  };
  // The negation is added to "probable" only; "improbable" reads the same with '0' and '1' at 27.
  const Case cases[] = {
      {"probable", "0", "probablemente"},
      {"improbable", "0", "improbablemente"},
      {"probable", "1", "probablemente no"},  // a form request adds the negation
      {"improbable", "1", "improbablemente"},
  };
  for (const Case& c : cases) {
    // it | is probable | that | he | speaks
    Sentence({"m3 | ello", "v0 | ser/902/10", std::string("a000x 1329=1 27=") + c.form27 + " | " + c.adjective,
              "j0 | que", "m3 | \x82l", "v0 | habl/903/10"});
    // Verb and adjective share element 2, so from there on element numbers run one behind word
    // numbers: element 5 is word 6.
    Elements({{1, 1}, {2, 3}, {4, 4}, {5, 5}, {6, 6}});
    int16_t p = 2;
    TransferProbablyClause(engine_, 5, &p);
    EXPECT_EQ(p, 4);
    // The step has moved words. The connector, built as word 4, is now read at 2 with the adverb
    // joined in front by \x01, and the emptied verb and adjective, built as 2 and 3, are read at 4
    // and 5.
    EXPECT_STREQ(Word(2).translation, (std::string(c.front) + "\x01" "que#").c_str()) << c.adjective;
    EXPECT_STREQ(Word(4).translation, "#") << "the verb word goes";
    EXPECT_STREQ(Word(5).translation, "#") << "the adjective goes";
  }
}

TEST_F(SubjectMoodSteps, dummy_it_before_a_copula_is_dropped) {
  // it | is | John: dropped before a noun too ("Es Juan.").
  Sentence({"m3 | ello", "v0 14=r | ser/902/10", "n0 | Juan/301/1", ".0"});
  OneWordElements();
  Subjects(1, {1});
  TransferItSubject(engine_, 2, 2, Word(2).code);
  EXPECT_STREQ(Word(1).translation, "#");
  // it | is | ten o'clock: the verb agrees with the hours ("Son las diez.").
  Sentence({"m3 | ello", "v0 14=r | ser/902/10", "d00t | las diez", ".0"});
  OneWordElements();
  Subjects(1, {1});
  TransferItSubject(engine_, 2, 2, Word(2).code);
  EXPECT_STREQ(Word(1).translation, "#");
  EXPECT_EQ(Word(2).forms[0], 13);
  // it | is | me: the copula takes the first person ("Soy yo.").
  Sentence({"m3 | ello", "v0 14=r | ser/902/10", "m00e1mP | yo/32000/0", ".0"});
  OneWordElements();
  Subjects(1, {1});
  TransferItSubject(engine_, 2, 2, Word(2).code);
  EXPECT_EQ(Word(2).forms[0], 8);
  // is | it | me ?: the pronoun after the inverted "it" is the subject
  // ("\xA8Soy yo?").
  Sentence({"v0 14=r | ser/902/10", "m3 | ello", "m00e1oP | /701/4", "?0"});
  OneWordElements();
  Subjects(2, {2});
  TransferItSubject(engine_, 1, 1, Word(1).code);
  EXPECT_EQ(Word(1).forms[0], 8);
  // Index 5 held 'o' when the word was built. The letter and the form, 4 to 1, have to change
  // together for the pronoun to serve as subject.
  EXPECT_EQ(Word(3).code[5], 'r');
  EXPECT_EQ(Word(3).forms[0], 1);
  // it | is | late: nothing noun-like after the copula drops the subject.
  Sentence({"m3 | ello", "v0 14=r | ser/902/10", "d0 | tarde", ".0"});
  OneWordElements();
  Subjects(1, {1});
  TransferItSubject(engine_, 2, 2, Word(2).code);
  EXPECT_STREQ(Word(1).translation, "#");
  // Any other verb, 'a' at 18 ("it rains") or not ("it works"): dropped.
  for (const char* verb : {"v0 18=a | llov/904/10", "v0 | trabaj/903/10"}) {
    Sentence({"m3 | ello", verb, ".0"});
    OneWordElements();
    Subjects(1, {1});
    TransferItSubject(engine_, 2, 2, Word(2).code);
    EXPECT_STREQ(Word(1).translation, "#") << verb;
  }
}

// "ser" and a person noun after "a": the article goes, and a woman's noun in
// -o or -or takes its feminine; "haber" keeps both.
TEST_F(SubjectMoodSteps, person_noun_after_ser_loses_the_article_and_agrees_with_a_woman) {
  struct Case {
    const char* subject;
    const char* verb;
    const char* noun;
    const char* article;
    const char* translation;
  };
  // The first and last rows differ only in the verb's paradigm, 902 against 911. Both have 'r' at
  // 14, so that letter alone does not decide whether the article goes.
  const Case cases[] = {
      {"n00ec src:woman | mujer/451/1", "v0 14=r | /902/10", "m\x82" "dico/301/1", "#", "m\x82" "dica#"},
      {"n00ec src:woman | mujer/451/1", "v0 14=r | /902/10", "profesor/431/1", "#", "profesora#"},
      {"n00ec src:man | hombre/301/1", "v0 14=r | /902/10", "m\x82" "dico/301/1", "#", "m\x82" "dico#"},
      {"n00ec src:woman | mujer/451/1", "v0 14=r | /911/10", "m\x82" "dico/301/1", "un#", "m\x82" "dico#"},
  };
  for (const Case& c : cases) {
    Sentence({c.subject, c.verb, "t00e src:a | un/724/1", std::string("n00e00p00 src:doctor | ") + c.noun, ".0"});
    // Article and noun form one element with the noun as head, so both words are reached through
    // element 3.
    Elements({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
    Subjects(1, {1});
    AgreePredicatePersonNoun(engine_, 2, Word(2).code);
    EXPECT_STREQ(Word(3).translation, c.article) << c.subject << " " << c.noun;
    EXPECT_STREQ(Word(4).translation, c.translation) << c.subject << " " << c.noun;
  }
}

// The conversion with the direction's own paradigms.
class SubjunctiveForms : public DictionaryTest {};

TEST_F(SubjunctiveForms, present_and_past_forms_print_as_subjunctives) {
  struct Case {
    int16_t form;
    const char* printed;
  };
  for (const Case& c : {Case{10, "hable"}, Case{14, "hablara"}, Case{20, "hablara"}}) {
    SentenceBuilder(engine_, {"v0 | habl/903/" + std::to_string(c.form)});
    ClauseWorkspace& w = engine_->clause;
    w.elementCount = 1;
    w.elementStart[1] = w.elementHead[1] = 1;
    ASSERT_EQ(ConvertVerbToSubjunctive(engine_, 1, 0), 1);
    // The conversion only changes the form number; this call turns it into text. Form 10 becomes
    // 34 and prints "hable", 14 becomes 38 and prints "hablara".
    GetWordInflected(engine_, 1);
    EXPECT_STREQ(engine_->words[1].translation, (std::string(c.printed) + "#").c_str()) << c.form;
  }
}

}  // namespace
}  // namespace en_es
