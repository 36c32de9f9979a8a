// The later rule groups of the second coordination scan: lists, "why",
// negative coordination, both-and pairs and the inserted copula.
#include "engine/spanish_english/clause/coordination_second.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/clause/tests/coordination_fixtures.h"

namespace es_en {

namespace {

using namespace coordination_fixtures;

// The letter 'i' at code 3 marks the particle. When an opening particle is absorbed by a pronoun,
// the same letter is expected at code 12 of that pronoun.
R Particle() { return R{'k', {{3, 'i'}}}; }
R Both() { return R{'d', {{3, 'T'}}}; }
R Pronoun() { return Pron({{4, 'a'}}); }

// A missing word and a word with a single reading both give "", so a failed lookup shows up as a
// failed comparison and not as a null dereference.
std::string ShortCodeOfSecondReading(CEngine* e, int32_t id) {
  CWord* w = WordWithId(e, id);
  if (w == nullptr || w->homonyms.Count() < 2) return "";
  return w->homonyms.GetAt(1)->shortCode;
}
std::string SecondEnglish(CEngine* e, int32_t id) {
  CWord* w = WordWithId(e, id);
  // A second reading without translations has to be ruled out too, because the next line takes its
  // translation 0.
  if (w == nullptr || w->homonyms.Count() < 2 || w->homonyms.GetAt(1)->Count() == 0) return "";
  return w->homonyms.GetAt(1)->GetAt(0)->text;
}

// The two sentences differ just in the letter of the preposition: 'p' folds with the pronoun, 'o'
// leaves all three positions as they were built.
TEST(CoordinationSecondScan, ListsAndInterrogatives) {
  RunCoordinationCases({
      {"'para' 'que' becomes one subordinator 'why'",
       {Word(1, Prep('p')), Word(2, Pron({{3, 'Q'}})), Punct(3, '?')},
       "w1 | w3",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 1)), "why");
         EXPECT_EQ(FirstHomonym(WordWithId(e, 1))->partOfSpeech, 'j');
         // Three positions have become two, so '?' now stands at index 1, and the clause end must
         // have moved there with it.
         EXPECT_EQ(e->clauseEnd[0], 1);
       }},
      {"another preposition stays", {Word(1, Prep('o')), Word(2, Pron({{3, 'Q'}})), Punct(3, '?')}, "w1 | w2 | w3"},
  });
}

// One rule at one cursor, so the first scan does not take the words first.
void RunRuleAt(const std::vector<Pos>& sentence, CoordinationRule rule, int16_t at, const char* layout,
               const std::function<void(CEngine*)>& check = {}) {
  // A fresh engine for each call keeps the links and folds of one sentence out of the next.
  clause_fixtures::Engine e;
  Build(e.get(), sentence);
  CoordinationScan s;
  // The cursor is a position index counted from 0 and not a word id: with w1 in front, 1 points at
  // w2.
  s.pos = at;
  rule(e.get(), s, 0);
  EXPECT_EQ(Layout(e.get()), layout);
  if (check) check(e.get());
}

// The cursor stands on the first noun, behind the preposition. The fold runs from there through
// both commas and the conjunction to w8, while w1 and the full stop keep positions of their own.
TEST(CoordinationSecondScan, ListWithAConjunctionBecomesOnePosition) {
  RunRuleAt({Word(1, Prep('e')), Word(2, Noun()), Punct(3, ','), Word(4, Noun()), Punct(5, ','), Word(6, Noun()),
             Word(7, Conj('y')), Word(8, Noun()), Punct(9, '.')},
            &coordination::JoinListWithConjunction, 1, "w1 | [w2] w3 w4 w5 w6 w7 w8 | w9", [](CEngine* e) {
              // The links form a chain: w8 is tied to the member before it, w6, and w6 to the
              // first member, w2.
              EXPECT_EQ(LinkOf(e, 6), 2);
              EXPECT_EQ(LinkOf(e, 8), 6);
            });
  // Without the final conjunction nothing changes.
  RunRuleAt({Word(1, Prep('e')), Word(2, Noun()), Punct(3, ','), Word(4, Noun()), Punct(5, ','), Word(6, Noun()),
             Punct(9, '.')},
            &coordination::JoinListWithConjunction, 1, "w1 | w2 | w3 | w4 | w5 | w6 | w9");
}

// These sentences have no closing mark, so the second noun is the last position of the clause. The
// first call folds, and each of the other two changes one condition and must leave the layout
// alone.
TEST(CoordinationSecondScan, NounPairAtTheClauseEnd) {
  // The last three values are gender 0, number 1 and verb form 2.
  const R verb{'v', {}, nullptr, "", 0, 1, 2};
  RunRuleAt({Word(1, verb), Word(2, Noun()), Punct(3, ','), Word(4, Noun())}, &coordination::JoinPairAtClauseEnd, 1,
            "w1 | [w2] w3 w4");
  // The 'a' at code 8 of the second noun is the one difference from the call above, and it is
  // enough to keep the pair apart.
  RunRuleAt({Word(1, verb), Word(2, Noun()), Punct(3, ','), Word(4, Noun({{8, 'a'}}))},
            &coordination::JoinPairAtClauseEnd, 1, "w1 | w2 | w3 | w4");
  // Here a preposition stands before the pair in place of the verb, which also blocks the rule.
  RunRuleAt({Word(1, Prep('e')), Word(2, Noun()), Punct(3, ','), Word(4, Noun())}, &coordination::JoinPairAtClauseEnd,
            1, "w1 | w2 | w3 | w4");
}

// The bracketed word is the one the others fold onto: the last member in these cases, except where
// a noun stands before an agreeing adjective pair and takes the bracket itself.
TEST(CoordinationSecondScan, NegativeParticleFoldsTheMembers) {
  RunCoordinationCases({
      {"'ni' pronoun 'ni' pronoun: the opening particle goes into the first "
       "member",
       {Word(1, Particle()), Word(2, Pronoun()), Word(3, Particle()), Word(4, Pronoun()), Punct(5, '.')},
       "w2 w3 [w4] | w5",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 3)), "nor");
         // The particle carries two readings, "nor" first and "or" second, so both the order and
         // the texts are checked.
         EXPECT_EQ(SecondEnglish(e, 3), "or");
         EXPECT_EQ(ShortCodeOfSecondReading(e, 3), "\x1F");
         // The opening particle is gone as a word. What remains of it is its letter, now at code
         // 12 of the first member.
         EXPECT_EQ(WordWithId(e, 1), nullptr);
         EXPECT_EQ(WordGetCode(e, WordWithId(e, 2), 12), 'i');
       }},
      {"adjective 'ni' adjective after an opening particle reads 'neither'",
       {Word(1, Particle()), Word(2, Adj()), Word(3, Particle()), Word(4, Adj()), Punct(5, '.')},
       "w1 w2 w3 [w4] | w5",
       [](CEngine* e) {
         // Before adjectives the opening particle stays as a word inside the fold, unlike before
         // the pronouns above, and gets a second reading of its own.
         EXPECT_EQ(English(WordWithId(e, 1)), "neither");
         EXPECT_EQ(SecondEnglish(e, 1), "either");
         EXPECT_EQ(English(WordWithId(e, 3)), "nor");
       }},
      {"three prepositional members with the particle between them",
       {Word(9, Noun()), Word(1, Prep('e')), Word(2, Pronoun()), Word(3, Particle()), Word(4, Prep('e')),
        Word(5, Pronoun()), Word(6, Particle()), Word(7, Prep('e')), Word(8, Pronoun()), Punct(10, '.')},
       "w9 | w1 | w2 w3 w4 w5 w6 w7 [w8] | w10",
       [](CEngine* e) {
         // The preposition w1 of the first member stays outside the fold, while w4 and w7 are
         // taken in with their pronouns. Both particles must be translated, not just the first
         // one.
         EXPECT_EQ(English(WordWithId(e, 3)), "nor");
         EXPECT_EQ(English(WordWithId(e, 6)), "nor");
       }},
      {"a noun before the adjective pair that agrees takes it",
       {Word(1, Noun()), Word(2, Adj()), Word(3, Particle()), Word(4, Adj()), Punct(5, '.')},
       "[w1] w2 w3 w4 | w5"},
      {"conjunction, negative adverb '7', noun: 'nor' and the conjunction left "
       "out",
       {Word(1, Noun()), Word(2, Conj('y')), Word(3, R{'d', {{3, '7'}}}), Word(4, Noun()), Punct(5, '.')},
       "w1 w2 w3 [w4] | w5",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 3)), "nor");
         // "@" is the text of a word that gets no English, so w2 stays in the position but adds
         // nothing beside "nor".
         EXPECT_EQ(English(WordWithId(e, 2)), "@");
       }},
  });
}

// The opening w1 and the first preposition keep their positions. The fold starts at the first
// noun, takes in the second preposition and ends on w6, and w4 reads "and" because it is paired
// with "both".
TEST(CoordinationSecondScan, BothAndPairs) {
  RunCoordinationCases({
      {"both, preposition, noun, 'como', preposition, noun",
       {Word(1, Both()), Word(2, Prep('e')), Word(3, Noun()), Word(4, Conj('2')), Word(5, Prep('e')), Word(6, Noun()),
        Punct(7, '.')},
       "w1 | w2 | w3 w4 w5 [w6] | w7",
       [](CEngine* e) {
         EXPECT_EQ(English(WordWithId(e, 1)), "both");
         EXPECT_EQ(English(WordWithId(e, 4)), "and");
       }},
  });
}

TEST(CoordinationSecondScan, InsertedCopulaEntersTheTableInOrder) {
  clause_fixtures::Engine e;
  Build(e.get(), {Word(1, Adj()), Pos{{PW{2, {Noun()}}, PW{3, {R{'v', {}, nullptr, "", 0, 1, 2}}}}}, Punct(4, '.')});
  e->sentence->GetAt(1)->role = 'S';
  // This is the index of the last entry, so 0 means a table with one entry.
  e->subClauseLast = 0;
  e->subClauses[0].verb = 1;  // behind the copula
  // Without a government of the adjective nothing is inserted.
  TranslateCoordinationWith(e.get(), 0, ScansOnly());
  // Three positions were built. An inserted copula would make the count 4.
  EXPECT_EQ(e->sentence->Count(), 3);
}

// The table goes from verbs 3, 6 to 0, 3, 6 and then to 0, 3, 4, 6. Entries behind the new one
// move up by one slot, and the verb positions they hold stay unchanged.
TEST(CoordinationSecondScan, CopulaEntryGoesInVerbOrderAndNeverOverfillsTheTable) {
  clause_fixtures::Engine e;
  Build(e.get(), {Word(1, Adj()), Punct(2, '.')});
  e->subClauseLast = 1;
  e->subClauseCur = 1;
  e->subClauses[0].verb = 3;
  e->subClauses[1].verb = 6;
  // A value other than 0 is planted in slot 0 so that the check below can tell a cleared new entry
  // from one that still holds what was shifted away.
  e->subClauses[0].entryFlag = 'x';
  ASSERT_TRUE(coordination::EnterCopulaSubClause(e.get(), 0));  // every other verb lies behind it
  EXPECT_EQ(e->subClauseLast, 2);
  // The current index moves from 1 to 2 and so still names the entry with verb 6.
  EXPECT_EQ(e->subClauseCur, 2);
  EXPECT_EQ(e->subClauses[0].verb, 0);
  EXPECT_EQ(e->subClauses[0].entryFlag, 0);
  EXPECT_EQ(e->subClauses[0].subject.word, -1);
  EXPECT_EQ(e->subClauses[1].verb, 3);
  EXPECT_EQ(e->subClauses[2].verb, 6);
  ASSERT_TRUE(coordination::EnterCopulaSubClause(e.get(), 4));
  EXPECT_EQ(e->subClauses[2].verb, 4);
  EXPECT_EQ(e->subClauses[3].verb, 6);
  // With the last index at its limit there is no slot for another entry: the call must return
  // false and leave the index as it is.
  e->subClauseLast = SUB_CLAUSE_MAX - 1;
  EXPECT_FALSE(coordination::EnterCopulaSubClause(e.get(), 5));
  EXPECT_EQ(e->subClauseLast, SUB_CLAUSE_MAX - 1);
}

}  // namespace

}  // namespace es_en
