// The clause transfer pass on small levels: opening inverted marks, the
// restricted word loop, the closing marker strip, the verb-type choice, the
// candidate infinitive, initial capitals and the order of the English steps.
#include "engine/spanish_english/valency/clause_transfer.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/valency/tests/clause_transfer_fixture.h"

namespace es_en {

namespace {

using namespace clause_transfer_fixture;

// The mark stands in slot 0, just before the level. Deleting it shifts everything left, so the
// level start must go from 1 to 0 and the predicate from 2 to 1.
TEST(TransferClause, inverted_question_mark_at_text_start_is_deleted) {
  CTransferTest t({{Mark('\xA8')}, {Noun("perro")}, {Finite()}});
  t.Level(0, 1, 2, 2);
  TransferClause(t.e(), 0, 0, -1);
  ASSERT_EQ(t.Count(), 2);
  EXPECT_EQ(t.e()->clauseStart[0], 0);
  EXPECT_EQ(t.e()->predicate[0], 1);
  EXPECT_EQ(std::string(t.At(0)->text), "perro");
}

// Unlike at the start of the text, the mark's slot is kept and just its translation changes, so
// there are still five slots.
TEST(TransferClause, inverted_mark_after_a_comma_becomes_a_colon) {
  CTransferTest t({{Noun("dijo")}, {Mark(',')}, {Mark('\xA8')}, {Noun("perro")}, {Finite()}});
  t.Level(0, 3, 4, 4);
  TransferClause(t.e(), 0, 0, -1);
  ASSERT_EQ(t.Count(), 5);
  EXPECT_EQ(Texts(t.At(2)), ":");
}

// The conjunction separates the mark from the level, which starts at slot 2, so the mark has to be
// found two slots back.
TEST(TransferClause, inverted_mark_after_a_conjunction_at_text_start_is_deleted) {
  CTransferTest t({{Mark('\xAD')}, {MakeWord({{'c', {{3, 'y'}}}}, "y")}, {Noun("perro")}, {Finite()}});
  t.Level(0, 2, 3, 3);
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_EQ(t.Count(), 3);
}

TEST(TransferClause, with_a_position_only_that_word_is_treated_but_markers_go_everywhere) {
  // The noun at 1 is the position; the noun at 3 keeps its '%' reading, yet
  // loses the insertion marker of its translation.
  auto marked = [](const char* text) { return MakeWord({{'n', {}, {PN(4, 1)}, "%", {}, text}, {'n', {}, {PN(4, 1)}}}); };
  // The literal is split because 'b' is a hex digit: written as one string, the escape would
  // swallow it and yield a different character.
  CTransferTest t({{Prep('d')}, {marked("a")}, {Finite()}, {marked("\x0E" "b")}});
  t.Level(0, 0, 3, 2);
  // The last argument is the position that restricts the word steps; the other tests pass -1 for
  // no restriction.
  TransferClause(t.e(), 0, 0, 1);
  EXPECT_EQ(t.At(1)->homonyms.Count(), 1) << "the word at the position lost its '%' reading";
  EXPECT_EQ(t.At(3)->homonyms.Count(), 2) << "other words get no word steps";
  EXPECT_EQ(Texts(t.At(3)), "b");
}

// Both verb readings fit the same grammar and differ in code 130. The noun behind the 'a'
// preposition settles it: classes 'l' and 'g' keep 'I', class 'p' keeps '2'. Either way a single
// reading must remain.
TEST(TransferClause, verb_type_I_survives_only_before_an_a_phrase_with_an_inanimate_noun) {
  struct Case {
    char sem;
    char kept;
  };
  for (Case c : {Case{'l', 'I'}, Case{'g', 'I'}, Case{'p', '2'}}) {
    CWord* verb = MakeWord({{'v', {{130, '2'}}, {PN(4, 1, 2)}, "", {}, "do"}, {'v', {{130, 'I'}}, {PN(4, 1, 2)}, "", {}, "make"}});
    CTransferTest t({{verb}, {Prep('a')}, {SemNoun(c.sem)}});
    t.Level(0, 0, 2, 0);
    TransferClause(t.e(), 0, 0, -1);
    ASSERT_EQ(t.At(0)->homonyms.Count(), 1) << c.sem;
    EXPECT_EQ(t.At(0)->homonyms.GetAt(0)->grammarCode[130], c.kept) << c.sem;
  }
}

// The infinitive is entered as candidate group 0 and starts with "to" and "eat" in both rounds.
// Code 130 of the predicate is the one difference: '2' removes "to", '1' leaves both texts.
TEST(TransferClause, candidate_infinitive_loses_to_only_under_a_type_2_predicate) {
  for (char type : {'2', '1'}) {
    CWord* verb = MakeWord({{'v', {{130, type}}, {PN(4, 1, 2)}}}, "quiere");
    CTransferTest t({{verb}, {WithTexts(Infinitive("comer"), {"to", "eat"})}});
    t.Level(0, 0, 1, 0);
    CTransferTest::Set(t.e()->candidateGroup[0], 1, '*', '0');
    TransferClause(t.e(), 0, 0, -1);
    EXPECT_EQ(Texts(t.At(1)), type == '2' ? "eat" : "to|eat") << type;
  }
}

TEST(TransferClause, initial_capital_moves_from_an_untranslated_article) {
  // "@" as the sole text stands for an article that gives no English word, so a capital left on it
  // would be lost.
  CWord* article = WithTexts(MakeWord({{'t'}}, "La"), {"@"});
  article->caseMark = 'L';
  CTransferTest t({{article, Noun("casa")}, {Finite()}});
  t.Slot(0)->current = 1;
  t.Level(0, 0, 1, 1);
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_EQ(t.At(0, 1)->caseMark, 'L');
}

// The opening quote is alternative 0, so the search for the capital has to pass over it. The 'L'
// leaves the article at 1 and lands on the noun at 2.
TEST(TransferClause, initial_capital_inside_quotes_moves_to_the_first_translated_word) {
  CWord* article = WithTexts(MakeWord({{'t'}}, "El"), {"@"});
  article->caseMark = 'L';
  CTransferTest t({{Mark('"'), article, Noun("perro"), Mark('"')}, {Finite()}});
  t.Slot(0)->current = 2;
  t.Level(0, 0, 1, 1);
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_NE(t.At(0, 1)->caseMark, 'L');
  EXPECT_EQ(t.At(0, 2)->caseMark, 'L');
}

TEST(TransferClause, runs_the_english_steps_in_order) {
  CTransferTest t({{Noun("perro")}, {Finite()}});
  t.Level(0, 0, 1, 1);
  TransferClause(t.e(), 0, 0, -1);
  // The fixture notes the prologue's negated-coordination step.
  const char* order[] = {"TranslateNegatedCoordination"};
  // StepIndex gives -1 for a step that was not logged, and last starts at -1, so a missing step
  // fails the comparison just as one out of order does.
  int last = -1;
  for (const char* step : order) {
    const int at = CTransferTest::StepIndex(step);
    EXPECT_GT(at, last) << step;
    last = at;
  }
}

// The particle goes from slot 0 to slot 2, behind the verb but ahead of the full stop. Noun and
// verb each move one slot left, so the predicate index drops from 2 to 1 while the slot count
// stays 4.
TEST(TransferClause, closing_moves_put_a_stranded_particle_behind_the_level) {
  CTransferTest t({{MakeWord({{'k', {{10, 'X'}}, {}, "", {}, "up"}}, "up")}, {Noun("perro")}, {Finite()}, {Mark('.')}});
  t.Level(0, 0, 2, 2);
  TransferClause(t.e(), 0, 0, -1);
  ASSERT_EQ(t.Count(), 4);
  EXPECT_EQ(Texts(t.At(2)), "up");
  EXPECT_EQ(t.e()->predicate[0], 1);
}

TEST(TransferClause, governed_infinitive_of_the_predicate_group_gets_to) {
  CWord* eat = MakeWord({{'v', {{25, 't'}}, {Row{{3, 512}, {8, 512}}}, "", {}, "eat"}}, "comer");
  CTransferTest t({{Noun("perro")}, {Finite({}, "quiere"), eat}, {Mark('.')}});
  // Ties the infinitive at alternative 1 to the finite verb as one predicate group; "to" is then
  // put in front of its "eat". The pass runs twice to show that an existing "to" is noticed.
  t.Slot(1)->third = 1;
  t.Level(0, 0, 1, 1);
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_EQ(Texts(t.At(1, 1)), "to|eat");
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_EQ(Texts(t.At(1, 1)), "to|eat") << "never a second one";
}

// The fixture clears the log when it is built, and on a valid level the prologue step writes to
// it. An empty log therefore shows that each of the three calls returned before reaching that
// step.
TEST(TransferClause, refuses_a_bad_level_and_a_missing_sentence) {
  CTransferTest t({{Noun()}});
  TransferClause(t.e(), 7, 0, -1);
  TransferClause(t.e(), -1, 0, -1);
  TransferClause(nullptr, 0, 0, -1);
  EXPECT_TRUE(StepLog().empty());
}

}  // namespace

}  // namespace es_en
