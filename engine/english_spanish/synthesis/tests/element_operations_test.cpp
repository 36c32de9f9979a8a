/*
 * Checks the operations that walk, insert, move and remove words while a clause's element tables
 * point into the sentence. Each test builds a sentence from the record notation first and then
 * lays elements over it, because elementStart and elementHead hold word numbers of that sentence;
 * where a level is needed it is set last, over those elements. Words, elements and levels count
 * from 1. After an edit the tests compare both the translations and the tables, since a word that
 * shifts without its indexes would leave later elements pointing at the wrong words.
 */
#include "engine/english_spanish/synthesis/element_operations.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

class ElementOperations : public ::testing::Test {
 protected:
  // Owns the engine; e below is a plain pointer into it and must be declared after it, as members
  // are initialised in declaration order.
  EnginePtr engine = MakeTestEngine();
  CEngine* e = engine.get();
  // One element per word.
  void OneWordElements() {
    ClauseWorkspace& c = e->clause;
    c.elementCount = e->wordCount;
    // The loop starts at 1, so slot 0 needs its own value.
    c.elementHead[0] = 0;
    for (int k = 1; k <= e->wordCount; ++k) c.elementStart[k] = c.elementHead[k] = int16_t(k);
  }
};

// 1322=b opens a stretch and 1283=e closes one when walking forward; backward the roles swap. On
// success k ends one element beyond the stretch.
TEST_F(ElementOperations, nested_stretches_are_walked_until_the_depth_is_zero) {
  SentenceBuilder(e, {"n0", "n0 1322=b", "n0 1322=b", "n0 1283=e", "n0 1283=e", "v0", "n0 1283=e", "n0 1322=b"});
  OneWordElements();
  int16_t k = 1;
  EXPECT_EQ(SkipNestedForward(e, &k, 8), 1);
  EXPECT_EQ(k, 1);  // no begin mark: at once
  k = 2;
  EXPECT_EQ(SkipNestedForward(e, &k, 8), 1);
  // Depth goes 1, 2, 1, 0 over elements 2 to 5, so k stops at 6.
  EXPECT_EQ(k, 6);
  k = 8;
  EXPECT_EQ(SkipNestedForward(e, &k, 8), 0);  // runs past the limit
  k = 3;
  // The start, 3, already lies past the limit, 2.
  EXPECT_EQ(SkipNestedForward(e, &k, 2), 0);
  k = 5;
  EXPECT_EQ(SkipNestedBackward(e, &k, 1), 1);
  // The same stretch from its other end: depth 1, 2, 1, 0 over elements 5 to 2, leaving k at 1.
  EXPECT_EQ(k, 1);
  k = 7;  // opens a stretch backward that nothing before it closes
  EXPECT_EQ(SkipNestedBackward(e, &k, 1), 0);
}

// The start found for a relative clause is returned through k, and its kind goes into the slot of
// level 2, the one after the level set up here. With apply 0, k stays at 3 but the kind 'j' is
// still recorded.
TEST_F(ElementOperations, relative_level_start_kinds) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t k;
    int16_t apply;
    int16_t start;
    char kind;
  };
  const Case cases[] = {
      {"possessive, two back", {"v0", "n0 25=s", "n0", "j0"}, 4, 1, 2, 's'},
      {"possessive after a preposition, three back", {"p0", "n0 25=s", "n0", "j0"}, 4, 1, 1, 'S'},
      {"class-h preposition after a comma: at the preposition", {",0", "p000h", "j\xA1"}, 3, 1, 2, 'p'},
      {"noun and class-h preposition after a comma", {",0", "n0", "p000h", "j\xA1"}, 4, 1, 2, 'n'},
      {"noun and class-h preposition after a dash", {"-0", "n0", "p000h", "j\xA1"}, 4, 1, 2, 'n'},
      {"connector start without apply", {"v0", "n0", "j0"}, 3, 0, 3, 'j'},
  };
  for (const Case& c : cases) {
    SentenceBuilder b(e);
    for (const std::string& w : c.words) b.Word(w);
    b.Build();
    OneWordElements();
    SetLevel(e, 1, {1, int16_t(c.words.size()), 0, ' '});
    // Cleared for each case, or the kind left by the previous one could satisfy the check.
    e->clause.levelKind[2] = ' ';
    // A value other than 0, so that the 'p' case shows the introducer being reset.
    e->clause.levelIntroducer[2] = 7;
    int16_t k = c.k;
    FindRelativeLevelStart(e, &k, c.apply);
    EXPECT_EQ(k, c.start) << c.name;
    EXPECT_EQ(e->clause.levelKind[2], c.kind) << c.name;
    if (c.kind == 'p') {
      EXPECT_EQ(e->clause.levelIntroducer[2], 0) << c.name;
    }
    if (c.kind == 'S') {
      // In the 'S' case the start goes back to the preposition at word 1, and the level's code has
      // to begin with that word's 'p'.
      EXPECT_EQ(e->clause.levelCode[2][0], 'p') << c.name;
    }
  }
}

TEST_F(ElementOperations, insertion_refused_at_250_words_leaves_every_element) {
  SentenceBuilder b(e);
  for (int k = 0; k < 250; ++k) b.Word("n0");
  b.Build();
  SetElements(e, {{1, 100}, {101, 250}});
  // The refusal has to come before anything shifts: a head moved to 101 with no word inserted
  // would overlap element 2.
  EXPECT_EQ(InsertWordInElement(e, 1, 0, nullptr, -1), 0);
  EXPECT_EQ(e->wordCount, 250);
  EXPECT_EQ(e->clause.elementHead[1], 100);
  EXPECT_EQ(e->clause.elementStart[2], 101);
}

TEST_F(ElementOperations, insertion_and_removal_keep_the_elements_consistent) {
  SentenceBuilder(e, {"t0 | el", "n0 | gato", "v0 | come", "n0 | pan"});
  SetElements(e, {{1, 2}, {3, 3}, {4, 4}});
  // A segment start is a word number too, so it has to follow casual shifts just as the element
  // tables do: 4 becomes 5 on insertion and 4 again on removal.
  e->groups.segmentStarts[0] = 4;
  e->groups.segmentCursor = 0;
  WordRecord extra;
  SetRecordFromNotation(e, &extra, "a0 | negro");
  // The new word lands at 3, behind gato. Element 1 then ends at 3 instead of 2, element 2 starts
  // at 4 instead of 3, and the head of element 3 goes from 4 to 5.
  EXPECT_EQ(InsertWordInElement(e, 1, 1, &extra, 2), 1);
  EXPECT_EQ(e->wordCount, 5);
  EXPECT_EQ(TranslationOf(e, 3), "negro#");
  EXPECT_EQ(e->clause.elementHead[1], 3);
  EXPECT_EQ(e->clause.elementStart[1], 2);  // the noun element's first word moves on
  EXPECT_EQ(e->clause.elementStart[2], 4);
  EXPECT_EQ(e->clause.elementHead[3], 5);
  EXPECT_EQ(e->groups.segmentStarts[0], 5);
  // Without a record the new slot is blank, not a copy of its neighbour.
  EXPECT_EQ(InsertWordRecord(e, 5, 1, nullptr), 1);
  EXPECT_EQ(TranslationOf(e, 6), "");
  EXPECT_EQ(CodeLetter(e, 6, 1), ' ');
  // The blank word 6 stands behind the last element, whose head is 5, and is removed under element
  // number 0.
  EXPECT_EQ(RemoveWordFromElement(e, 0, 6), 1);
  // Taking negro out again brings the heads back from 3 to 2 and from 5 to 4.
  EXPECT_EQ(RemoveWordFromElement(e, 1, 3), 1);
  EXPECT_EQ(e->wordCount, 4);
  EXPECT_EQ(e->clause.elementHead[1], 2);
  EXPECT_EQ(e->clause.elementStart[2], 3);
  EXPECT_EQ(e->clause.elementHead[3], 4);
  EXPECT_EQ(e->groups.segmentStarts[0], 4);
  EXPECT_EQ(TranslationOf(e, 4), "pan#");
  EXPECT_EQ(RemoveWordFromElement(e, 1, 9), 0);  // invalid word
  // A refused removal must not shorten the element.
  EXPECT_EQ(e->clause.elementHead[1], 2);
}

TEST_F(ElementOperations, sentence_adverbs_go_in_front_of_the_subject) {
  SentenceBuilder(e, {"n0 | Juan", "v0 | viene", "d0 1144=6 | hoy"});
  SetElements(e, {{1, 1}, {2, 2}, {3, 3}});
  SetLevel(e, 1, {1, 3, 0, ' '});
  // The adverb moves from word 3 to word 1 and pushes Juan to 2.
  MoveSentenceAdverbs(e, 1, 3);
  EXPECT_EQ(TranslationOf(e, 1), "hoy#");
  EXPECT_EQ(TranslationOf(e, 2), "Juan#");
  // A 'G' adverb inside a verb element marked '1'.
  SentenceBuilder(e, {"n0 | Juan", "d000G | \x0F\tquiz\xA0s ; tal vez", "v0 1144=1 | viene"});
  SetElements(e, {{1, 1}, {2, 3}});
  SetLevel(e, 1, {1, 2, 0, ' '});
  MoveSentenceAdverbs(e, 1, 2);
  // The adverb had two variants; only the first is left once it has been moved.
  EXPECT_EQ(TranslationOf(e, 1), "quiz\xA0s#") << DescribeWord(e, 1);
  EXPECT_EQ(TranslationOf(e, 2), "Juan#");
  EXPECT_EQ(TranslationOf(e, 3), "viene#");
  // The adverb leaves the verb element and stands before Juan, so the first head moves from 1 to
  // 2, while the verb's head stays at 3.
  EXPECT_EQ(e->clause.elementHead[1], 2);
  EXPECT_EQ(e->clause.elementHead[2], 3);
}

TEST_F(ElementOperations, small_tests) {
  SentenceBuilder(e, {"n0", ",0", "m0", "c0", "n0", "d000w", "d000s"});
  OneWordElements();
  // Elements 1 to 5 alternate between a noun or pronoun and a comma or conjunction; taking in the
  // adverb at 6 breaks the pattern.
  EXPECT_EQ(IsAlternatingNounList(e, 1, 5), 1);
  EXPECT_EQ(IsAlternatingNounList(e, 1, 6), 0);
  // A range whose end lies before its start is no list.
  EXPECT_EQ(IsAlternatingNounList(e, 3, 2), 0);
  // The letter at position 5 decides: 'w' counts as marked, 's' does not.
  EXPECT_EQ(IsMarkedAdverbElement(e, 6), 1);
  EXPECT_EQ(IsMarkedAdverbElement(e, 7), 0);
  SetLevel(e, 1, {1, 7, 0, ' '});
  EXPECT_EQ(IsNotFollowedByAdverb(e, 5), 0);
  // Element 7 is an adverb too, but with 's' at position 5, and the answer is still 1.
  EXPECT_EQ(IsNotFollowedByAdverb(e, 6), 1);
  // The last element of the level has nothing after it.
  EXPECT_EQ(IsNotFollowedByAdverb(e, 7), 1);
  AlternativesHolder a;
  AlternativesHolder b;
  AlternativesList* source = AcquireAlternativesList(e, &a);
  AlternativesList* target = AcquireAlternativesList(e, &b);
  SetRecordFromNotation(e, &e->words[1], "n0 | m\tcasa ; mesa");
  LoadAlternatives(source, e->words[1].translation, e->words[1].paradigms, e->words[1].forms, nullptr,
                   e->words[1].code);
  EXPECT_EQ(CopyVariantList(target, source), target);
  // The copy needs parts of its own; shared ones would let a change to one list show up in the
  // other.
  EXPECT_NE(target->parts, source->parts);
  EXPECT_EQ(CountAlternatives(target), 2);
  // Parts count from 0, so 1 is the second variant.
  EXPECT_STREQ(GetPartText(target, 1), "mesa");
}

}  // namespace
}  // namespace en_es
