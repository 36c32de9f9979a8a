#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/clause_finishing.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class ClauseFinishing : public FormEngineTest {
 protected:
  // One element per word over words 1..n.
  void OneWordElements(int16_t n) { SetOneWordElements(engine_, n); }
  void Finish() {
    OneWordElements(engine_->wordCount);
    FinishClause(engine_, 0, engine_->wordCount);
  }
  std::string Text(int w) const { return Word(w).translation; }
  unsigned char At(int w, int p) const { return CodeLetter(engine_->words[w].code, p); }
};

TEST_F(ClauseFinishing, determiner_hands_its_article_to_the_next_word) {
  struct Case {
    const char* determiner;
    const char* next;
    const char* expected;
  } const cases[] = {
      {"t0 src:those | @/32000/0", "a0 src:good | buen/601/3", "los\x01" "buen#"},
      {"t0 src:those | @/32000/0", "a0 src:good | buen/601/2", "la\x01" "buen#"},
      {"t0 src:those | @/32000/0", "n00ec src:house | casa/301/1", "casa#"},
      {"t0 src:those | @/32000/0", "d0 src:here | aqu\xa1/32000/0", "el\x01" "aqu\xa1#"},
      // An indefinite determiner hands on the indefinite article.
      {"t00e src:one | @/32000/0", "a0 src:good | buen/601/3", "unos\x01" "buen#"},
      {"t00e src:one | @/32000/0", "d0 src:here | aqu\xa1/32000/0", "un\x01" "aqu\xa1#"},
  };
  for (const Case& k : cases) {
    Sentence({k.determiner, k.next, ". src:."});
    Finish();
    EXPECT_EQ(Text(2), k.expected) << k.determiner << " " << k.next;
  }
  // "one of those." and "No, ...": a stop or comma after the determiner
  // takes no article.
  for (const char* stop : {". src:.", ", src:,"}) {
    Sentence({"t0 src:those | @/32000/0", stop, "n00ec src:house | casa/301/1", ". src:."});
    const std::string before = Text(2);
    Finish();
    EXPECT_EQ(Text(2), before) << stop;
  }
}

TEST_F(ClauseFinishing, negation_marks_give_no_with_mas_or_tampoco) {
  Sentence({"m00e1 src:I | @/32000/0", "v1e00 27=3 src:work | trabaj/950/1", ". src:."});
  Finish();
  EXPECT_EQ(Text(2).find("no"), 0u) << Text(2);
  EXPECT_NE(Text(2).find("m\xa0s"), std::string::npos) << Text(2);
  EXPECT_EQ(At(2, kPosFormRequest), ' ');

  Sentence({"m00e1 src:I | @/32000/0", "v1e00 27=4 src:work | trabaj/950/1", ". src:."});
  Finish();
  EXPECT_EQ(Text(2).find("no"), 0u) << Text(2);
  EXPECT_NE(Text(2).find("tampoco"), std::string::npos) << Text(2);

  // An adverb with 'f' at 3 right before the verb element suppresses both.
  Sentence({"d0f src:never | nunca/32000/0", "v1e00 27=3 src:work | trabaj/950/1", ". src:."});
  Finish();
  EXPECT_EQ(Text(2), "trabaj#");
}

// "I see nothing": no veo nada. Before the verb "nadie" asks for nothing, and
// a verb already negated takes no second "no".
TEST_F(ClauseFinishing, nada_or_nadie_after_the_verb_negates_it) {
  Sentence({"m00e1 src:I | @/32000/0", "v1e00 src:see | ve/950/1", "m0 src:nothing | nada/32000/0", ". src:."});
  Finish();
  EXPECT_EQ(Text(2).find("no"), 0u) << Text(2);

  Sentence({"m0 src:nobody | nadie/32000/0", "v1e00 src:came | vin/950/1", ". src:."});
  Finish();
  EXPECT_EQ(Text(2), "vin#");

  Sentence({"m00e1 src:I | @/32000/0", "v1e00 27=3 src:see | ve/950/1", "m0 src:nothing | nada/32000/0", ". src:."});
  Finish();
  EXPECT_EQ(Text(2).find("no"), 0u) << Text(2);
  EXPECT_EQ(Text(2).find("no", 1), std::string::npos) << Text(2);
}

TEST_F(ClauseFinishing, negation_target_named_outside_the_element_is_its_first_verb_word) {
  // Element 1 is "will not work": first word the auxiliary, head the verb;
  // the mark on the first word names a word past the head.
  Sentence({"f0 27=z src:will | @/32000/0", "v1e00 27=3 src:work | trabaj/950/1", ". src:."});
  ClauseWorkspace& c = engine_->clause;
  c.elementCount = 2;
  c.elementStart[1] = 1;
  c.elementHead[1] = 2;
  c.elementStart[2] = c.elementHead[2] = 3;
  FinishClause(engine_, 0, 3);
  EXPECT_NE(Text(2).find("m\xa0s"), std::string::npos) << Text(2);

  // No word of the element has a verb translation: the head is the target.
  Sentence({"f0 27=z src:will | @/32000/0", "v1e00 27=3 src:work | trabajo/32000/0", ". src:."});
  c.elementCount = 2;
  c.elementStart[1] = 1;
  c.elementHead[1] = 2;
  c.elementStart[2] = c.elementHead[2] = 3;
  FinishClause(engine_, 0, 3);
  EXPECT_NE(Text(2).find("m\xa0s"), std::string::npos) << Text(2);
}

TEST_F(ClauseFinishing, question_and_exclamation_marks_open_the_clause) {
  Sentence({"m0 src:it | @/32000/0", "j00q src:what | qu\x82/32000/0", "v3e00 src:is | es/950/3",
            "j00q src:what | qu\x82/32000/0", "? src:?"});
  Finish();
  EXPECT_EQ(Text(1), "@#");
  EXPECT_EQ(Text(2), "\xa8qu\x82#");
  EXPECT_EQ(Text(4), "que#");

  Sentence({"v3e00 src:go | ve/950/3", "! src:!"});
  Finish();
  EXPECT_EQ(Text(1), "\xad" "ve#");
}

// "??" at the end: the second opening mark stands before the first.
TEST_F(ClauseFinishing, doubled_question_mark_gets_two_opening_marks) {
  Sentence({"v3e00 src:go | ve/950/3", "? src:?", "? src:?"});
  OneWordElements(2);
  FinishClause(engine_, 0, 2);
  EXPECT_EQ(Text(1), "\xa8\xa8ve#");
}

// A verb whose tail waits for the object ('+' at 1214): the tail goes behind
// the object when the clause is finished.
TEST_F(ClauseFinishing, verb_tail_moves_behind_the_object) {
  Sentence({"m00e1oP src:I | yo", "v3e00 1214=+ src:take | llev/903/8 & \x1F" "consigo", "n00ec src:house | casa/451/1",
            ". src:."});
  Finish();
  EXPECT_EQ(Text(2), "llev#");
  EXPECT_EQ(Text(3), "casa&consigo#");
}

// "when" in a statement is the conjunction "cuando".
TEST_F(ClauseFinishing, question_word_outside_a_question_loses_its_accent) {
  Sentence({"v3e00 src:sleep | duermo/950/3", "j00q src:when | cu\xa0ndo/32000/0", "v3e00 src:am | estoy/950/3",
            ". src:."});
  Finish();
  EXPECT_EQ(Text(1), "duermo#");
  EXPECT_EQ(Text(2), "cuando#");
}

TEST_F(ClauseFinishing, pronoun_with_a_preposition_slot_absorbs_the_preposition) {
  Sentence({"p0 src:with | con/32000/0", "m00e3 src:him | \x17\x82l/32000/0", ". src:."});
  Finish();
  EXPECT_EQ(Text(1), "#");
  EXPECT_EQ(Text(2), " con \x82l#");

  // Without a preposition before it the slot becomes a blank.
  Sentence({"m00e3 src:him | \x17\x82l/32000/0", ". src:."});
  Finish();
  EXPECT_EQ(Text(1), " \x82l#");
}

TEST_F(ClauseFinishing, element_walks_stop_at_the_end_of_the_element_list) {
  // The list holds one element although the clause runs to word 3.
  Sentence({"t0 src:the | @/32000/0", "a0 src:good | buen/601/3", ". src:."});
  ClauseWorkspace& c = engine_->clause;
  c.elementCount = 1;
  c.elementStart[1] = c.elementHead[1] = 1;
  c.elementHead[2] = 2;  // a stale slot past the list
  FinishClause(engine_, 0, 3);
  // No next element: "el " goes on the word after the determiner; the
  // stale adjective slot (form 3, "los ") is not read.
  EXPECT_EQ(Text(2), "el\x01" "buen#");
}

TEST_F(ClauseFinishing, noun_groups_are_finished_after_the_clause_rules_emptied_the_list) {
  // The clause rules set the element count back to 0 before the clause is
  // finished; the heads they leave still name the elements, and the noun
  // group loses the placed mark of its first word.
  Sentence({"m00e3 src:she | ella/32000/0", "v3e00 src:eats | come/32000/0",
            "n00ec src:bread | \x02\x02pan/32000/0", ". src:."});
  OneWordElements(3);
  engine_->clause.elementCount = 0;
  FinishClause(engine_, 0, 4);
  EXPECT_EQ(Text(3), "pan#");
  EXPECT_EQ(engine_->clause.elementCount, 0);
}

// "none of the women": ninguna de las mujeres. A pronoun element takes its
// gender from the noun after "of"; one that is already done is left alone.
TEST_F(ClauseFinishing, pronoun_before_of_agrees_with_the_noun_after_it) {
  struct Case {
    const char* of;
    const char* mark1345;
    int16_t form;
    unsigned char gender;
  } const cases[] = {
      {"p000h src:of | de/32000/0", "", 2, 'f'},
      {"p000a src:with | con/32000/0", "", 1, ' '},  // not an "of" preposition
      {"p000h src:of | de/32000/0", " 1345=Y", 1, ' '},
  };
  for (const Case& k : cases) {
    Sentence({std::string("m00e src:none") + k.mark1345 + " | }\tningun/601/1", k.of,
              "n00mf src:women | mujer/452/2", ". src:."});
    Finish();
    EXPECT_EQ(Word(1).forms[0], k.form) << k.of << k.mark1345;
    EXPECT_EQ(At(1, 1342), k.gender) << k.of << k.mark1345;
  }
}

TEST_F(ClauseFinishing, de_quien_head_changes_places_with_its_noun) {
  // The element words exchange places; the text before "de quién" goes
  // onto the noun.
  Sentence({"jw 1195=a src:whose | el libro de qui\x82n/32000/0", "n00ec src:car | coche/301/1",
            "v3e00 src:is | es/950/3", ". src:."});
  Finish();
  EXPECT_EQ(Text(1), "el libro\x01" "coche#");
  EXPECT_EQ(Text(2), "de qui\x82n#");
}

TEST_F(ClauseFinishing, parenthetical_adverb_stands_between_commas) {
  Sentence({"m00e3 src:he | \x82l/32000/0", "d0000p src:however | sin embargo/32000/0", "v3e00 src:works | trabaja/950/3",
            ". src:."});
  Finish();
  EXPECT_EQ(Text(2).rfind(",", 0), 0u) << Text(2);
  EXPECT_EQ(Text(3).rfind(",", 0), 0u) << Text(3);
}

TEST_F(ClauseFinishing, adjective_paradigm_fixes_by_distance_from_the_base) {
  // Adjective base 600: 620 becomes 601 except on a noun; 617 becomes 603
  // with "de" on its text; 717 becomes 719 as a lone item.
  Sentence({"a0 src:able | capaz/620/1", "n00ec src:lot | mont\xa2n/620/1", "a0 src:full | llen/617/1",
            "a0 src:own | propi/717/1", ". src:."});
  Finish();
  EXPECT_EQ(Word(1).paradigms[0], 601);
  EXPECT_EQ(Word(2).paradigms[0], 620);
  EXPECT_EQ(Word(3).paradigms[0], 603);
  EXPECT_EQ(Text(3), "llende#");
  EXPECT_EQ(Word(4).paradigms[0], 719);
}

}  // namespace
}  // namespace en_es
