// Part-of-speech tests: the has-class members, punctuation sets and the
// alternative skip.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/member_table.h"

namespace es_en {

using namespace member_table;
using namespace word_fixtures;

namespace {

// Checks the tests that tell a word's part of speech, its punctuation role and its enclosure, and
// the skip over preposition and pronoun alternatives. A table pairs has-class functions with their
// class letter, and one loop drives them all through a common call, whichever way the function
// takes its word. The remaining tests build small word lists or sentences and call the functions
// directly. Positions in a word list count from 1, those in a sentence from 0.
struct ClassCase {
  const char* name;
  Member<int16_t> member;
  char cls;
};

// AtM, WordM and AltM wrap functions of different signatures into one Member type. A new has-class
// function needs a row here with the wrapper that fits its parameters.
const ClassCase kClassTests[] = {
    {"IsNounAt", AtM(IsNounAt), 'n'},
    {"WordIsNoun", WordM(WordIsNoun), 'n'},
    {"IsNounAtAlt", AltM(IsNounAtAlt), 'n'},
    {"IsAdjectiveAt", AtM(IsAdjectiveAt), 'a'},
    {"WordIsAdjective", WordM(WordIsAdjective), 'a'},
    {"IsAdjectiveAtAlt", AltM(IsAdjectiveAtAlt), 'a'},
    {"IsVerbAt", AtM(IsVerbAt), 'v'},
    {"WordIsVerb", WordM(WordIsVerb), 'v'},
    {"IsVerbAtAlt", AltM(IsVerbAtAlt), 'v'},
    {"IsPrepositionAt", AtM(IsPrepositionAt), 'p'},
    {"WordIsPreposition", WordM(WordIsPreposition), 'p'},
    {"IsPrepositionAtAlt", AltM(IsPrepositionAtAlt), 'p'},
    {"IsAdverbAt", AtM(IsAdverbAt), 'd'},
    {"WordIsAdverb", WordM(WordIsAdverb), 'd'},
    {"IsPronounAt", AtM(IsPronounAt), 'm'},
    {"WordIsPronoun", WordM(WordIsPronoun), 'm'},
    {"IsArticleAt", AtM(IsArticleAt), 't'},
    {"WordIsArticle", WordM(WordIsArticle), 't'},
    {"IsArticleAtAlt", AltM(IsArticleAtAlt), 't'},
    {"IsPronAdjectiveAt", AtM(IsPronAdjectiveAt), 's'},
    {"WordIsPronAdjective", WordM(WordIsPronAdjective), 's'},
    {"IsPronAdjectiveAtAlt", AltM(IsPronAdjectiveAtAlt), 's'},
    {"IsNumeralAt", AtM(IsNumeralAt), 'h'},
    {"WordIsNumeral", WordM(WordIsNumeral), 'h'},
    {"IsNumeralAtAlt", AltM(IsNumeralAtAlt), 'h'},
    {"IsParticleAt", AtM(IsParticleAt), 'k'},
    {"WordIsParticle", WordM(WordIsParticle), 'k'},
    {"IsConjunctionAt", AtM(IsConjunctionAt), 'c'},
    {"WordIsConjunction", WordM(WordIsConjunction), 'c'},
    {"IsSubordinatorAt", AtM(IsSubordinatorAt), 'j'},
    {"WordIsSubordinator", WordM(WordIsSubordinator), 'j'},
};

TEST(ClassTests, HasClassNeedsAReadingOfTheClassWithLetterOne) {
  for (const ClassCase& c : kClassTests) {
    SCOPED_TRACE(c.name);
    EngineWithWords env;
    // Put places the word as the member's form requires and gives the argument for the call. The
    // class stands in the second reading, so looking at the first reading alone would fail here.
    EXPECT_EQ(c.member.call(env.engine(), Put(env, c.member.form, Word({CodedReading('9'), CodedReading(c.cls)}))), 1);
    EXPECT_EQ(c.member.call(env.engine(), Put(env, c.member.form, Word({CodedReading('9')}))), 0);
    // The first reading of the class has NUL at position 1.
    EXPECT_EQ(c.member.call(env.engine(), Put(env, c.member.form, Word({CodedReading(c.cls, {{1, '\0'}}), CodedReading(c.cls)}))), 0);
  }
}

TEST(ClassTests, PunctuationSetsAnswerThePositionOfTheMark) {
  EngineWithWords env;
  CEngine* e = env.engine();
  struct Case { char letter; int16_t separator, delimiter; };
  // Both answers are positions counted from 1, with 0 for a letter outside the set. '|' belongs to
  // both sets, at 6 in each, and 'c' counts as a separator although it is also the conjunction
  // class.
  const Case cases[] = {{',', 4, 0}, {'/', 1, 0}, {'-', 3, 0}, {'c', 5, 0}, {'|', 6, 6},
                        {'.', 0, 1}, {'!', 0, 5}, {'\xA8', 0, 8}, {'\xAD', 0, 9}, {'n', 0, 0}};
  for (const Case& c : cases) {
    CWord* w = Word({CodedReading(c.letter)});
    // The word must be in the list before the delimiter test, which finds it by position 1; the
    // separator test takes the word itself.
    env.UseWordList({w});
    EXPECT_EQ(WordIsSeparator(e, w), c.separator) << c.letter;
    EXPECT_EQ(IsClauseDelimiterAt(e, 1), c.delimiter) << c.letter;
  }
  CWord* comma = Word({Reading(',', "", {})});  // a punctuation word has no code letters
  env.UseWordList({comma});
  EXPECT_EQ(WordIsNoun(e, comma) + WordIsConjunction(e, comma) + WordIsFunctionWord(e, comma), 0);
  CWord* conj = Word({CodedReading('c')});
  env.UseWordList({conj});
  EXPECT_EQ(WordIsConjunction(e, conj), 1);
  EXPECT_EQ(WordIsSeparator(e, conj), 5);
}

TEST(ClassTests, MixedAndSingleClassesAndNullWords) {
  EngineWithWords env;
  CEngine* e = env.engine();
  // Two readings of one class still make a single class, so it is the 'v' reading that makes this
  // word mixed, not the number of readings.
  CWord* mixed = Word({CodedReading('n'), CodedReading('n'), CodedReading('v')});
  CWord* single = Word({CodedReading('n'), CodedReading('n')});
  CWord* null = Word({CodedReading('0')});
  env.UseWordList({mixed, single, null});
  EXPECT_EQ(WordHasSingleClass(e, mixed), 0);
  EXPECT_EQ(HasMixedClassesAt(e, 1), 1);
  EXPECT_EQ(WordIsNoun(e, mixed) && WordIsVerb(e, mixed), true);
  EXPECT_EQ(HasSingleClassAt(e, 2), 1);
  EXPECT_EQ(WordHasMixedClasses(e, single), 0);
  EXPECT_EQ(IsNullWordAt(e, 3), 1);
  EXPECT_EQ(WordHasClass(e, mixed, 'v'), 1);
  EXPECT_EQ(WordHasClass(e, mixed, 'a'), 0);
  EXPECT_EQ(IsFunctionWordAt(e, 1), 0);
  // This word never enters the word list, so the test keeps ownership and frees it. Its 'j'
  // reading comes second and still makes it a function word.
  std::unique_ptr<CWord> subordinator(Word({CodedReading('n'), CodedReading('j')}));
  EXPECT_EQ(WordIsFunctionWord(e, subordinator.get()), 1);
}

TEST(ClassTests, EnclosuresCompareNoneMarksAsEqual) {
  EngineWithWords env;
  CEngine* e = env.engine();
  auto marked = [](char mark) {
    CWord* w = Word({CodedReading('n')});
    w->enclosureMark = mark;
    return w;
  };
  // '0' and ' ' both mean no enclosure and compare equal at positions 1 and 2. Real marks must be
  // the same character: 3 and 5 are both quotes, while 4 is a bracket.
  env.UseWordList({marked('0'), marked(' '), marked('"'), marked('('), marked('"')});
  EXPECT_EQ(SameEnclosureAt(e, 1, 2), 1);
  EXPECT_EQ(SameEnclosureAt(e, 3, 4), 0);
  EXPECT_EQ(SameEnclosureAt(e, 3, 5), 1);
  EXPECT_EQ(SameEnclosureAt(e, 1, 3), 0);
}

TEST(ClassTests, SkipPrepositionPronounAltsNeverSkipsTheLast) {
  EngineWithWords env;
  CEngine* e = env.engine();
  auto w = [](char cls, const char* text) { return Word({CodedReading(cls)}, text); };
  env.UseSentence({{w('p', "a"), w('m', "b"), w('n', "c")},
                   {w('p', "a"), w('p', "b"), w('p', "c")},
                   {w(',', "a"), w('p', "b"), w('n', "c")},
                   {w('n', "a"), w('p', "b")}});
  // Slot 0 passes 'p' and 'm' and stops at the noun. In slot 1 all three are prepositions, so the
  // last is returned instead of nothing. Slot 2 shows that a comma alternative is passed too.
  EXPECT_STREQ(SkipPrepositionPronounAltsAt(e, 0)->text, "c");
  EXPECT_STREQ(SkipPrepositionPronounAltsAt(e, 1)->text, "c");
  EXPECT_STREQ(SkipPrepositionPronounAltsAt(e, 2)->text, "c");
  EXPECT_STREQ(SkipPrepositionPronounAltsAt(e, 3)->text, "a");
  // Slots 0 to 3 exist, so 4 is past the end and gives null.
  EXPECT_EQ(SkipPrepositionPronounAltsAt(e, 4), nullptr);
}

}  // namespace

}  // namespace es_en
