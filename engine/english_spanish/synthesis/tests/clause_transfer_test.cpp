/*
 * Runs the clause transfer over short hand-written sentences and checks the code letters,
 * translations and engine fields it leaves behind. A test builds the sentence first, then one
 * element per word, then the predicate and subject of level 1, and only then starts the transfer,
 * which takes its bounds from the element and word counts set before. The modal selection step is
 * replaced by a recorder, so those cases check whether the step was reached and not what it does
 * to the text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/clause_transfer.h"
#include "engine/english_spanish/synthesis/modal_variants.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {

// The modal step's selection, recorded (its owner is a later rule).
namespace {
// Kept at file scope because the recorder is a free function with no access to the fixture. It
// outlives each test and has to be cleared between uses.
std::vector<int16_t> g_modalSelections;
}  // namespace

// Defined outside the unnamed namespace to get external linkage, so that calls to this name from
// other translation units link to it. A second definition in the same test binary would clash.
void SelectMarkedElementVariants(CEngine*, int16_t k) { g_modalSelections.push_back(k); }

namespace {

class ClauseTransfer : public FormEngineTest {
 protected:
  void SetUp() override {
    FormEngineTest::SetUp();
    g_modalSelections.clear();
  }
  // One element per word, one level over all of them.
  void OneWordElements(char kind = ' ') { OneWordLevel(kind); }
  // Fills the predicate list from index 0, while the element numbers stored in it count from 1.
  // With {2} and subject 1 the count is 1, the shift 0 and the level has one subject element. An
  // empty list gives count 0 and shift -1, and subject 0 means that the clause has none.
  void Predicates(std::vector<int16_t> elements, int16_t subject) {
    ClauseWorkspace& c = engine_->clause;
    c.predicateCount = int16_t(elements.size());
    for (size_t j = 0; j < elements.size(); ++j) c.predicates[j] = elements[j];
    c.levelPredicate[1] = c.predicateCount;
    c.levelPredicateShift = int16_t(elements.size() - 1);
    c.levelSubject[1] = subject;
    c.levelElementCount[1] = subject != 0 ? 1 : 0;
  }
  void Transfer() { TransferClauseEntry(engine_, 1, engine_->clause.elementCount, engine_->wordCount); }
  unsigned char At(int w, int p) const { return CodeLetter(engine_->words[w].code, p); }
  // Takes exactly four letters by length, so no terminator is needed after them.
  std::string Letters() const { return std::string(reinterpret_cast<const char*>(engine_->clauseAgreementLetters), 4); }
};

TEST_F(ClauseTransfer, clause_without_predicate_skips_the_predicate_phase_and_still_runs_the_loop) {
  Sentence({"n00ec src:house | casa/301/1", "d0 src:here | aqu\xa1/32000/0", ". src:."});
  OneWordElements();
  Predicates({}, 1);
  // Filler that must survive: if the predicate phase ran, it would write agreement letters here.
  // The 'L' marks below show that the element loop still reached each word, the full stop
  // included.
  std::memcpy(engine_->clauseAgreementLetters, "xxxx", 4);
  Transfer();
  EXPECT_EQ(Letters(), "xxxx");
  EXPECT_EQ(engine_->subjectWord, 0);
  for (int w = 1; w <= 3; ++w) EXPECT_EQ(At(w, kPosDoneMark), 'L') << w;
}

TEST_F(ClauseTransfer, without_a_subject_the_agreement_comes_from_the_verb_code) {
  Sentence({"v3m src:go | ir/950/3", ". src:."});
  OneWordElements();
  Predicates({1}, 0);
  Transfer();
  // The '3' and 'm' at positions 2 and 3 of the verb code come back as the third and fourth
  // agreement letters, behind 'n' and '0'.
  EXPECT_EQ(Letters(), "n03m");
}

TEST_F(ClauseTransfer, plural_noun_subject_gives_plural_clause_agreement) {
  Sentence({"n00mc src:houses | casa/301/2", "v3e00 src:stand | est/950/3", ". src:."});
  OneWordElements();
  Predicates({2}, 1);
  Transfer();
  EXPECT_EQ(engine_->subjectWord, 1);
  // The verb's own code has 'e', so the 'm' can only come from the noun subject.
  EXPECT_EQ(engine_->clauseAgreementLetters[3], 'm');
}

TEST_F(ClauseTransfer, first_person_subject_is_left_out_before_its_verb) {
  Sentence({"m1 src:I | yo/701/1", "v1e00 src:buy | compr/950/4", "n00ec src:apple | manzana/301/1", ". src:."});
  OneWordElements();
  Predicates({2}, 1);
  Transfer();
  // The pronoun's text is replaced by '@' while the verb keeps its own text, with nothing of "yo"
  // moved onto it.
  EXPECT_STREQ(Word(1).translation, "@#");
  EXPECT_STREQ(Word(2).translation, "compr#");
}

TEST_F(ClauseTransfer, handled_and_nested_elements_are_skipped) {
  // Element 2 is handled already; 3..4 is a nested stretch.
  Sentence({"d0 src:here | aqu\xa1/32000/0", "n00ec 3=0xA1 26=L src:dog | perro/301/1", "n00ec 1322=b src:(a | a/32000/0",
            "n00ec 1283=e src:b) | b/32000/0", "n00ec 3=0xA1 src:cat | gato/301/1", ". src:."});
  OneWordElements();
  Predicates({}, 0);
  Transfer();
  // The "que" step runs for element 5 only.
  EXPECT_EQ(std::string(Word(2).translation).find("que"), std::string::npos);
  // Words 2 and 5 both carry 0xA1 at 3, so the missing "que" on word 2 is due to its 26=L letter
  // alone.
  EXPECT_NE(std::string(Word(5).translation).find("que"), std::string::npos);
  EXPECT_EQ(At(3, kPosDoneMark), '0');
  EXPECT_EQ(At(4, kPosDoneMark), '0');
  EXPECT_EQ(At(5, kPosDoneMark), 'L');
  // The sentence has no verb element, so none is left pending.
  EXPECT_EQ(engine_->pendingVerbElement, -1);
}

TEST_F(ClauseTransfer, degree_word_that_becomes_a_preposition_is_handled_again) {
  // "like a house": the degree word before a noun turns preposition; the
  // second pass marks it handled as a preposition element.
  Sentence({"d0 src:so | as\xa1/32000/0", "0l src:like | como/32000/0", "n00ec src:house | casa/301/1", ". src:."});
  OneWordElements();
  Predicates({}, 0);
  Transfer();
  // The category started as '0'. The 'L' checked next shows that the element was still marked
  // handled after its category changed.
  EXPECT_EQ(At(2, kPosCategory), 'p');
  EXPECT_EQ(At(2, kPosDoneMark), 'L');
}

TEST_F(ClauseTransfer, each_verb_element_is_transferred_once_the_next_one_or_the_end_is_reached) {
  Sentence({"i0 src:to | ir/950/1", "n00ec src:house | casa/301/1", "i0 src:see | ver/950/1",
            "i0 src:buy | compr/950/1", ". src:."});
  OneWordElements();
  Predicates({}, 0);
  Transfer();
  // Element 3 closes verb 1, element 4 closes verb 3, and the end of the clause closes verb 4.
  // That last verb stays recorded as pending even after its transfer.
  for (int w : {1, 3, 4}) EXPECT_EQ(At(w, kPosVerbTransferred), '+') << w;
  EXPECT_EQ(engine_->lastVerbElement, 4);
  EXPECT_EQ(engine_->pendingVerbElement, 4);
}

// A noun after a verb element is its object: the verb ends transitive; a
// verb without one ends intransitive, also when the next verb closes it.
TEST_F(ClauseTransfer, verb_is_transitive_with_an_object_and_intransitive_without) {
  struct Case {
    std::vector<std::string> words;
    // Number of the word whose transitivity is checked. In the third row it is the first verb,
    // which must stay 'i' although the verb after it has an object; in the last row a later verb
    // must not undo the 't'.
    int verb;
    unsigned char expected;
  } cases[] = {
      {{"i0 src:see | v/950/1", "n00ec src:house | casa/301/1", ". src:."}, 1, 't'},
      {{"i0 src:sleep | dorm/950/1", ". src:."}, 1, 'i'},
      {{"i0 src:sleep | dorm/950/1", "i0 src:see | v/950/1", "n00ec src:house | casa/301/1", ". src:."}, 1, 'i'},
      {{"i0 src:see | v/950/1", "n00ec src:house | casa/301/1", "i0 src:sleep | dorm/950/1", ". src:."}, 1, 't'},
  };
  for (const Case& c : cases) {
    // Sentence takes a braced list, whose length is fixed at compile time, so each word count
    // needs its own call. A row of five or more words would fall into the default branch and lose
    // those after the fourth.
    switch (c.words.size()) {
      case 2: Sentence({c.words[0], c.words[1]}); break;
      case 3: Sentence({c.words[0], c.words[1], c.words[2]}); break;
      default: Sentence({c.words[0], c.words[1], c.words[2], c.words[3]}); break;
    }
    OneWordElements();
    Predicates({}, 0);
    Transfer();
    EXPECT_EQ(At(c.verb, kPosTransitivity), c.expected) << c.words[0] << " " << c.words[1];
  }
}

// A head with ',' at 3 (an inserted phrase) gets a comma before its element
// and one after itself.
TEST_F(ClauseTransfer, head_with_comma_letter_gets_the_commas_around_it) {
  Sentence({"n00ec src:house | casa/301/1", "d0, src:however | sin embargo", "n00ec src:dog | perro/301/1",
            ". src:."});
  OneWordElements();
  Predicates({}, 0);
  Transfer();
  EXPECT_EQ(std::string(Word(2).translation).rfind(",", 0), 0u) << Word(2).translation;
  // The closing comma is put at the start of the following word's text, not at the end of the
  // inserted phrase.
  EXPECT_EQ(std::string(Word(3).translation).rfind(",", 0), 0u) << Word(3).translation;
}

// "it" before a copula is dropped, before a thing, an adjective or an animate
// noun alike (It is the book: es el libro; it is big: es grande; it is the
// teacher: es el profesor).
TEST_F(ClauseTransfer, it_subject_of_a_copula_is_dropped) {
  struct Case {
    const char* complement;
    const char* expected;
  } cases[] = {
      {"n00ec src:book | libro/301/1", "#"},
      {"a0 src:big | grand/601/1", "#"},
      {"n00ec0p src:teacher | profesor/301/1", "#"},
  };
  for (const Case& c : cases) {
    Sentence({"m3 src:it | ello/32000/0", "v3e0000000000r src:is | es/902/10", c.complement, ". src:."});
    OneWordElements();
    Predicates({2}, 1);
    Transfer();
    std::string t = Word(1).translation;
    if (t.rfind("\x02\x02", 0) == 0) t.erase(0, 2);  // the placed mark
    // The dropped "it" leaves a bare '#', unlike the first-person pronoun, which leaves "@#".
    EXPECT_EQ(t, c.expected) << c.complement;
  }
}

TEST_F(ClauseTransfer, modal_keeps_its_may_not_variants_by_subject_question_or_letter) {
  struct Case {
    const char* name;
    const char* subject;
    const char* modal;
    const char* end;
    bool selected;
  };
  // Selection needs the form request 27=1 together with one more condition: a second-person
  // subject, a question mark at the end, or 'x' at position 6 of the modal. The last row has the
  // second person but no request, so nothing is selected.
  const Case cases[] = {
      {"plain", "m00e3 src:he | \xe9l/703/1", "v3e00 1083=m 27=1 src:may | pod/950/3", ". src:.", false},
      {"second person", "m00e2 src:you | t\xa3/702/1", "v3e00 1083=m 27=1 src:may | pod/950/3", ". src:.", true},
      {"question", "m00e3 src:he | \xe9l/703/1", "v3e00 1083=m 27=1 src:may | pod/950/3", "? src:?", true},
      {"letter at 6", "m00e3 src:he | \xe9l/703/1", "v3e00x 1083=m 27=1 src:may | pod/950/3", ". src:.", true},
      {"no form request", "m00e2 src:you | t\xa3/702/1", "v3e00 1083=m src:may | pod/950/3", ". src:.", false},
  };
  for (const Case& k : cases) {
    // SetUp runs once for the whole test, so without this a selection from one row would make the
    // next row look selected too.
    g_modalSelections.clear();
    Sentence({k.subject, k.modal, k.end});
    OneWordElements();
    Predicates({2}, 1);
    Transfer();
    EXPECT_EQ(!g_modalSelections.empty(), k.selected) << k.name;
  }
}

TEST_F(ClauseTransfer, infinitive_subject_keeps_the_dollar_variants_of_the_predicate) {
  Sentence({"i0 src:to | ir/950/1", "v3e00 1233=b src:is | \x0f\tes/950/3 ; $\tresulta/950/3", ". src:."});
  OneWordElements();
  Predicates({2}, 1);
  Transfer();
  EXPECT_EQ(At(2, 1233), 'z');
  // The '#' in the search text matters: "resulta#" itself contains "es", and only "es#" tells the
  // discarded reading from the kept one.
  EXPECT_EQ(std::string(Word(2).translation).find("es#"), std::string::npos);
}

}  // namespace
}  // namespace en_es
