// TranslateExcept, MarkPersonalAArguments, DropDoubledClitics and
// ResolveComparisonPattern on small clause levels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/transfer/except_rule.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

// Checks the steps that rework a clause level whose arguments are already set: the "except"
// translation, the 'a' mark on arguments, the removal of doubled clitics and the comparison
// pattern. A test builds a short sentence, describes level 0 with Level and fills the argument
// slots by hand. Since some steps delete or merge words, the tests check the word count together
// with the stored positions, which have to follow their words. TranslateExcept does more than its
// own rule: the marking of objects and the removal of complements are seen through it too.
const A kTodos = Pronoun('t', ' ', ' ', 'a');
// The two adverbs differ in the letter of code 3 alone: 'h' is rendered as "except", 'm' is left
// as it was.
const A kMenos = {{{'d', {{3, 'h'}}}}};
const A kOtherAdverb = {{{'d', {{3, 'm'}}}}};
const A kTodosDeterminer = {{{'s', {{8, 't'}}}}};

// Reads the first translation of the first reading. A missing one gives an empty string, so the
// check fails with a readable mismatch instead of reading through null. "x" in the tables is the
// text of a word that no rule has changed.
std::string Text(Clause& c, int16_t pos) {
  const TranslationVariant* t = GetTranslationAt(c.e(), pos, 0, 0);
  return t != nullptr ? t->text : "";
}

// After the zero fill the two predicate fields still need -1, because 0 would name a real word and
// variant.
GroupSlot Slot(int16_t word) {
  GroupSlot s{};
  s.word = word;
  s.predicatePos = -1;
  s.predicateVariant = -1;
  return s;
}

struct ExceptCase {
  const char* name;
  std::vector<A> words;
  int16_t end;        // clauseEnd of level 0
  int16_t predicate;
  int16_t adverb;     // the word whose translation is checked
  const char* english;
};

TEST(TranslateExcept, renders_the_rightmost_exception_adverb_after_a_quantifier) {
  const A verb = Verb();
  // The end decides whether "menos" at 2 is looked at: with end 3 it becomes "except", with end 2
  // it is the last word and stays "x". The sentence with two adverbs appears twice because a row
  // checks one word: 1 must stay, 4 must change.
  const ExceptCase cases[] = {
      {"pronoun quantifier", {kTodos, verb, kMenos, Noun()}, 3, 1, 2, "except"},
      {"determiner quantifier on the first alternative", {kTodosDeterminer, verb, kMenos, Noun()}, 3, 1, 2, "except"},
      {"no quantifier to the left", {Noun(), verb, kMenos, Noun()}, 3, 1, 2, "x"},
      {"another adverb", {kTodos, verb, kOtherAdverb, Noun()}, 3, 1, 2, "x"},
      {"the last word of the clause is never examined", {kTodos, verb, kMenos}, 2, 1, 2, "x"},
      {"only the rightmost adverb: the left one stays", {kTodos, kMenos, Noun(), verb, kMenos, Noun()}, 5, 3, 1, "x"},
      {"only the rightmost adverb: it is rendered", {kTodos, kMenos, Noun(), verb, kMenos, Noun()}, 5, 3, 4, "except"},
  };
  for (const ExceptCase& t : cases) {
    std::vector<Pos> words;
    for (const A& a : t.words) words.push_back(One(a));
    Clause c(words);
    c.Level(0, 0, t.end, t.predicate);
    TranslateExcept(c.e(), 0);
    EXPECT_EQ(Text(c, t.adverb), t.english) << t.name;
  }
}

TEST(TranslateExcept, marks_personal_a_subjects_and_objects) {
  Clause c({One(Verb()), One(Prep('a')), One(Noun('p'))});
  c.Level(0, 0, 2, 0);
  // The slot names the noun at 2, not the preposition at 1; the mark has to be taken from the word
  // before the noun.
  c.e()->objects[0][0] = Slot(2);
  TranslateExcept(c.e(), 0);
  EXPECT_EQ(c.e()->objects[0][0].govCode, 'a');

  Clause s({One(Prep('a')), One(Noun('p')), One(Verb())});
  s.Level(0, 0, 2, 2);
  s.Subject(0, 0) = Slot(1);
  // The subject side calls the marking step directly, while the object above reaches it through
  // TranslateExcept.
  MarkPersonalAArguments(s.e(), 0);
  EXPECT_EQ(s.Subject(0, 0).govCode, 'a');
}

TEST(TranslateExcept, removes_every_complement_of_a_folded_clause_before_the_verb) {
  std::vector<Pos> words;
  for (int i = 0; i < 4; ++i) words.push_back(One(Noun(), 'S'));
  words.push_back(One(Verb()));
  Clause c(words);
  c.Level(0, 0, 4, 4);
  // Slot i names word i, so several complements stand side by side. A removal that lost its place
  // after the first one would leave a slot that is not -1.
  for (int16_t i = 0; i < kComplementSlots; ++i) c.e()->complements[0][i] = Slot(i);
  TranslateExcept(c.e(), 0);
  for (const GroupSlot& s : c.e()->complements[0]) EXPECT_EQ(s.word, -1);
}

TEST(TranslateExcept, carried_word_joins_the_subject_once) {
  // Juan es capaz de ...: the adjective-complement word moves into the
  // subject's position; the second run through DropDoubledClitics must not
  // take the word that moved into its place.
  Clause c({One(Noun('p')), One(Verb()), One({{{'a'}}}), One(Noun())});
  c.Level(0, 0, 3, 1);
  c.Subject(0, 0) = Slot(0);
  ComplementSlot entry{};
  entry.position = 2;
  entry.kindLetter = 'a';
  entry.roleLetter = 'X';
  // The array's own element type names these bytes differently (position is read back as
  // argumentPos), so the entry is filled as a ComplementSlot and copied over as bytes.
  std::memcpy(static_cast<void*>(&c.e()->selectedValencyA[0]), &entry, sizeof entry);
  DropDoubledClitics(c.e(), 0);
  // The adjective from 2 is now the second entry at position 0, so four positions become three.
  // The last noun moves from 3 to 2, and a valency entry still saying 2 would point at it; hence
  // the -1.
  EXPECT_EQ(c.e()->sentence->Count(), 3);
  EXPECT_EQ(GetSlotAt(c.e(), 0)->Count(), 2);
  EXPECT_EQ(c.e()->selectedValencyA[0].argumentPos, -1);
}

TEST(DropDoubledClitics, deletes_the_clitic_doubling_a_personal_object) {
  // lo vi a Juan
  for (char c3 : {'0', 'x'}) {
    Clause c({One(Pronoun(c3, 'e', 'o', 'a')), One(Verb()), One(Prep('a')), One(Noun('p'))});
    c.Level(0, 0, 3, 1);
    // The clitic itself is held as the object at first; the noun after "a" has to take over this
    // slot.
    c.e()->objects[0][0] = Slot(0);
    DropDoubledClitics(c.e(), 0);
    if (c3 == 'x') {
      EXPECT_EQ(c.e()->sentence->Count(), 4) << "a reflexive clitic stays";
      continue;
    }
    // With word 0 gone the verb moves from 1 to 0 and the noun from 3 to 2. The object slot now
    // names that noun and carries the 'a' of its preposition.
    ASSERT_EQ(c.e()->sentence->Count(), 3);
    EXPECT_EQ(c.e()->predicate[0], 0);
    EXPECT_EQ(c.e()->objects[0][0].word, 2);
    EXPECT_EQ(c.e()->objects[0][0].govCode, 'a');
  }
}

TEST(DropDoubledClitics, deletes_a_dative_doubling_an_a_noun_after_the_verb) {
  // le doy un libro a Juan / le doy un libro
  const A le = Pronoun('x', 'b', 'o', 'x');
  Clause doubled({One(le), One(Verb()), One(Noun()), One(Prep('a')), One(Noun('p'))});
  // No object slot is filled here: the "a" noun after the verb is enough for "le" to go.
  doubled.Level(0, 0, 4, 1);
  DropDoubledClitics(doubled.e(), 0);
  ASSERT_EQ(doubled.e()->sentence->Count(), 4);
  EXPECT_EQ(doubled.e()->predicate[0], 0);
  Clause alone({One(le), One(Verb()), One(Noun())});
  alone.Level(0, 0, 2, 1);
  DropDoubledClitics(alone.e(), 0);
  EXPECT_EQ(alone.e()->sentence->Count(), 3) << "a dative of its own stays";
}

TEST(DropDoubledClitics, takes_todo_after_the_verb_as_the_object_of_its_clitic) {
  // lo comi\xA2 todo / nos lo cont\xA2 todo: the clitic goes, "todo" is the
  // object, a dative before the verb the second object
  const A nos = Pronoun('c', 'e', 'o', 'a', {}, 1);
  const A lo = Pronoun(' ', 'd', 'o', 'x');
  const A todo = Pronoun('t', 'h', ' ', 'i');
  struct Case {
    const char* name;
    bool dative;
    bool subject;  // "todo" held as the subject, else as the candidate
  };
  for (const Case& t : {Case{"candidate", false, false}, Case{"subject", false, true}, Case{"dative", true, false}}) {
    std::vector<Pos> words;
    if (t.dative) words.push_back(One(nos));
    for (const A& a : {lo, Verb(), todo}) words.push_back(One(a));
    const int16_t p = t.dative ? 2 : 1;
    Clause c(words);
    c.Level(0, 0, static_cast<int16_t>(p + 1), p, t.subject ? -1 : static_cast<int16_t>(p + 1));
    c.e()->objects[0][0] = Slot(static_cast<int16_t>(p - 1));
    if (t.subject) c.Subject(0, 0) = Slot(static_cast<int16_t>(p + 1));
    DropDoubledClitics(c.e(), 0);
    ASSERT_EQ(c.e()->sentence->Count(), static_cast<int16_t>(words.size() - 1)) << t.name;
    EXPECT_EQ(c.e()->predicate[0], p - 1) << t.name;
    EXPECT_EQ(c.e()->objects[0][0].word, p) << t.name;
    EXPECT_EQ(c.e()->candidateGroup[0].word, -1) << t.name;
    EXPECT_EQ(HasSubject(c.e(), 0, -1), 0) << t.name;
    EXPECT_EQ(c.e()->objects[0][1].word, t.dative ? 0 : -1) << t.name;
  }
}

TEST(DropDoubledClitics, keeps_a_clitic_beside_another_word_after_the_verb) {
  // lo comi\xA2 Juan: a noun after the verb doubles nothing
  Clause c({One(Pronoun(' ', 'd', 'o', 'x')), One(Verb()), One(Noun('p'))});
  c.Level(0, 0, 2, 1, 2);
  c.e()->objects[0][0] = Slot(0);
  DropDoubledClitics(c.e(), 0);
  EXPECT_EQ(c.e()->sentence->Count(), 3);
  EXPECT_EQ(c.e()->candidateGroup[0].word, 2);
}

// Fills verbPattern[0] through the VerbPattern view of its bytes; what is set as position here is
// read back as word in the test below.
void SetComparison(Clause& c, int16_t word, int16_t after, char prep) {
  VerbPattern f{};
  f.position = word;
  f.predicatePosition = after;
  f.predicateVariant = -1;
  f.compareMark = '<';
  f.prepLetter = prep;
  std::memcpy(static_cast<void*>(&c.e()->verbPattern[0]), &f, sizeof f);
}

TEST(ResolveComparisonPattern, the_compared_noun_becomes_the_candidate) {
  // Juan es tan alto como Pedro
  for (char prep : {'c', 'd'}) {
    // Positions: Juan 0, es 1, tan 2, alto 3, como 4, Pedro 5. The sentence keeps its 'c'
    // preposition in both runs; the pattern's letter alone changes, and with 'd' nothing may be
    // touched.
    Clause c({One(Noun('p')), One(Verb()), One({{{'d'}}}), One({{{'a'}}}), One(Prep('c')), One(Noun('p'))});
    c.Level(0, 0, 5, 1, -1);
    c.e()->levelFlags[0] = 9;
    SetComparison(c, 1, 3, prep);
    ResolveComparisonPattern(c.e(), 0);
    if (prep == 'd') {
      EXPECT_EQ(c.e()->sentence->Count(), 6) << "no preposition of the pattern's letter";
      EXPECT_EQ(c.e()->levelFlags[0], 9);
      EXPECT_EQ(c.e()->candidateGroup[0].word, -1);
      EXPECT_EQ(c.e()->verbPattern[0].word, 1);
      continue;
    }
    // "como" and "Pedro" merge into position 4, which then holds two entries, so six positions
    // become five and the candidate is word 4 with the preposition's letter as its govCode.
    ASSERT_EQ(c.e()->sentence->Count(), 5);
    EXPECT_EQ(c.e()->candidateGroup[0].word, 4);
    EXPECT_EQ(c.e()->candidateGroup[0].govCode, 'c');
    EXPECT_EQ(c.e()->candidateGroup[0].subCode, '0');
    EXPECT_EQ(GetSlotAt(c.e(), 4)->Count(), 2);
    // From 9, which is 8 + 1, the 8 is gone and the 1 is kept.
    EXPECT_EQ(c.e()->levelFlags[0], 1);
    // The pattern is used up, so its word is set to -1.
    EXPECT_EQ(c.e()->verbPattern[0].word, -1);
  }
}

}  // namespace

}  // namespace es_en
