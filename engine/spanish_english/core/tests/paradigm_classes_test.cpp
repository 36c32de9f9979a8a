// Translation setters, paradigm classes, class form setters, singular and
// plural tests, agreement masks and the word fixes.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace word_fixtures;

namespace {

// The engine borrows dictionary_ by pointer. Tests store texts under {paradigm code, form} before
// they ask for that form, and the text "&" says that the paradigm lacks it.
class Paradigms : public ::testing::Test {
 protected:
  void SetUp() override {
    UseTestParadigmRanges();
    env_.engine()->dictionary = &dictionary_;
  }
  // The pointer has to go before the members do: dictionary_ is declared last and so destroyed
  // first, while the engine in env_ still exists.
  void TearDown() override { env_.engine()->dictionary = nullptr; }
  CEngine* e() { return env_.engine(); }
  EngineWithWords env_;
  FormTextDictionary dictionary_;
};

// The bounds are inclusive and two are shared: 200 is both noun and adjective, 400 both pronoun
// and verb, so a yes for one class does not rule out the next.
TEST_F(Paradigms, RangesTouchAtTheirBounds) {
  const struct { int16_t code; int16_t noun, adjective, pronoun, verb; } cases[] = {
      {99, 0, 0, 0, 0},  {100, 1, 0, 0, 0}, {200, 1, 1, 0, 0}, {280, 0, 1, 0, 0},
      {281, 0, 0, 1, 0}, {400, 0, 0, 1, 1}, {500, 0, 0, 0, 1}, {501, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(IsNounParadigm(c.code), c.noun);
    EXPECT_EQ(IsAdjectiveParadigm(c.code), c.adjective);
    EXPECT_EQ(IsPronounParadigm(c.code), c.pronoun);
    EXPECT_EQ(IsVerbParadigm(c.code), c.verb);
  }
}

TEST_F(Paradigms, ClassFormSettersTouchTheirRangeOnly) {
  CWord* w = Word({CodedReading('n', {}, "", {{"dog", 150, 1}, {"big", 250, 1}, {"it", 300, 1}, {"x", kFixedTextCode, 0}})});
  dictionary_.texts[{150, 3}] = "&";
  env_.UseWordList({w});
  SetNounForm(e(), 1, 2);
  SetPronounForm(e(), 1, 5);
  SetAdjectiveForm(e(), 1, 4);
  std::vector<int16_t> forms;
  for (int t = 0; t < 4; ++t) forms.push_back(w->homonyms.GetAt(0)->GetAt(t)->form);
  // Code 150 took form 2, code 250 form 4 and code 300 form 5. Each setter passed over the other
  // ranges, and the fixed text, which is in none of them, keeps form 0.
  EXPECT_EQ(forms, (std::vector<int16_t>{2, 4, 5, 0}));
  SetExistingNounForm(e(), 1, 3);  // the paradigm lacks form 3
  EXPECT_EQ(w->homonyms.GetAt(0)->GetAt(0)->form, 2);

  auto adjective = [](char cls) { return Word({CodedReading(cls, {}, "", {{"red", 250, 1}})}); };
  env_.UseSentence({{adjective('a'), adjective(','), adjective('n'), adjective('a')}});
  // Slots count from 0, word list positions from 1. The form runs on over the ',' alternative and
  // stops at the noun, so alternative 1 gets 3 and alternative 3 keeps 1.
  SetAdjectiveForm(e(), 0, 3);
  EXPECT_EQ(env_.Slot(0)->GetAt(1)->homonyms.GetAt(0)->GetAt(0)->form, 3);
  EXPECT_EQ(env_.Slot(0)->GetAt(3)->homonyms.GetAt(0)->GetAt(0)->form, 1);  // after the noun: untouched
}

// Form 1 is the singular and form 2 the plural. A noun is limited to one number when the other
// form's text is "&"; fixed text has no paradigm to look up and counts as neither.
TEST_F(Paradigms, PluralOnlyAndSingularOnly) {
  dictionary_.texts[{150, 1}] = "&";  // no singular
  dictionary_.texts[{160, 2}] = "&";  // no plural
  CWord* plural = Word({CodedReading('n', {}, "", {{"scissors", 150, 1}})});
  CWord* singular = Word({CodedReading('n', {}, "", {{"news", 160, 1}})});
  CWord* fixed = Word({CodedReading('n', {}, "", {{"thing", kFixedTextCode, 0}})});
  CWord* verb = Word({CodedReading('v', {}, "", {{"news", 160, 1}})});
  env_.UseWordList({plural, singular, fixed, verb});
  EXPECT_EQ(IsPluralOnlyTranslationAt(e(), 1), 1);
  EXPECT_EQ(IsSingularOnlyTranslation(e(), plural), 0);
  EXPECT_EQ(IsSingularOnlyTranslation(e(), singular), 1);
  EXPECT_EQ(LacksEnglishPluralAt(e(), 2), 1);
  EXPECT_EQ(IsPluralOnlyTranslation(e(), fixed) + IsSingularOnlyTranslation(e(), fixed), 0);
  EXPECT_EQ(LacksEnglishPluralAt(e(), 3), 0);
  EXPECT_EQ(LacksEnglishPluralAt(e(), 4), 0);  // not a noun
  int16_t g = -1, n = -1, a = -1;
  // The masks start at -1 so that a value left unwritten would show. For a plural-only noun the
  // number mask is 2, the plural bit alone.
  GetGenderNumberMasks(e(), plural, &g, &n, &a);
  EXPECT_EQ(n, 2);
}

// In a row, column 1 holds the number mask (1 singular, 2 plural) and column 2 the gender mask (1
// masculine, 2 feminine). Animacy is a mask too, in which 3 admits both kinds.
TEST_F(Paradigms, AgreementMasksAndAnimacy) {
  CWord* feminine = Word({WithRow(CodedReading('n', {{8, 'x'}}), {{1, 1}, {2, 2}})});
  CWord* verb = Word({WithRow(CodedReading('v'), {{1, 1}, {3, 4}})});
  CWord* thing = Word({WithRow(CodedReading('n', {{8, 'l'}}), {{1, 2}, {2, 1}})});
  env_.UseWordList({feminine, verb, thing});
  EXPECT_EQ(GetSingularGenderMask(e(), 1), 2);
  EXPECT_EQ(GetSingularGenderMask(e(), 2), 1);  // neither noun nor pronoun
  EXPECT_EQ(GetWordSingularGenderMask(e(), thing), 1);  // masculine plural only: the plural round
  int16_t g = 0, n = 0, a = 0;
  GetGenderNumberMasks(e(), feminine, &g, &n, &a);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(a, 2);  // semantic class 'x'
  EXPECT_EQ(GetAnimacyAt(e(), 3), 1);
  thing->homonyms.GetAt(0)->features[3][9] = 3;
  EXPECT_EQ(GetAnimacy(e(), thing), 3);  // the dictionary's copy wins
  // For a pronoun the letter at position 7 decides: 'i' gives 1, and without a letter there the
  // answer stays open at 3.
  CWord* pronoun = Word({CodedReading('m', {{7, 'i'}})});
  CWord* anyPronoun = Word({CodedReading('m')});
  env_.UseWordList({pronoun, anyPronoun});
  EXPECT_EQ(GetAnimacyAt(e(), 1), 1);
  EXPECT_EQ(GetAnimacyAt(e(), 2), 3);
}

TEST_F(Paradigms, SettersKeepOneReadingAndTheirTranslations) {
  CWord* w = Word({CodedReading('n', {}, "", {{"a"}}), CodedReading('v', {}, "", {{"b"}}), CodedReading('n')});
  env_.UseWordList({w});
  // The setter drops the verb and the second noun and returns the reading it kept, whose single
  // translation now counts as fixed text.
  CHomonym* first = SetTranslationAt(e(), 1, "fixed");
  ASSERT_EQ(w->homonyms.Count(), 1);
  EXPECT_EQ(first, w->homonyms.GetAt(0));
  EXPECT_EQ(Texts(*first), (std::vector<std::string>{"fixed"}));
  EXPECT_EQ(first->GetAt(0)->code, kFixedTextCode);

  CWord* paren = Word({CodedReading('v', {}, ")", {{"go", 410, 1}}), CodedReading('v', {}, ")x", {{"go", 410, 1}}),
                       CodedReading('n', {}, ")", {{"way", 150, 1}})});
  env_.UseWordList({paren});
  // The short code must equal ")" as a whole, so the verb with ")x" keeps "go"; the noun with ")"
  // keeps its text too.
  SetTranslationWhereShortCodeParenAt(e(), 1, 420, 2, "went");
  EXPECT_EQ(Describe(*paren), "v:went | v:go | n:way");

  CWord* prefixed = Word({CodedReading('n', {}, "", {{"T"}}), CodedReading('n')});
  env_.UseWordList({prefixed});
  // The '@' marks the join and becomes byte 1 before the old text. A prefix of "@" alone adds
  // nothing, so "T" gets no leading separator.
  PrefixTranslationSeparatedAt(e(), 1, 0, "@");
  EXPECT_STREQ(prefixed->homonyms.GetAt(0)->GetAt(0)->text, "T");
  PrefixTranslationSeparatedAt(e(), 1, 0, "ab@");
  EXPECT_STREQ(prefixed->homonyms.GetAt(0)->GetAt(0)->text, "ab\x01T");
  PrefixTranslationSeparatedAt(e(), 1, 1, "new");
  EXPECT_EQ(Texts(*prefixed->homonyms.GetAt(1)), (std::vector<std::string>{"new"}));
}

TEST_F(Paradigms, BuildFormsRewritesCodedTranslationsOnce) {
  CWord* w = Word({CodedReading('n', {}, "", {{"dog", 150, 2}, {"fixed", kFixedTextCode, 0}})});
  env_.UseSentence({{w}});
  // Building replaces code 150 and form 2 by kFixedTextCode and form 0, so a second pass finds
  // nothing left to inflect. Text that was fixed from the start stays as it is.
  BuildTranslationFormsAt(e(), 0);
  const CHomonym* h = env_.Slot(0)->GetAt(0)->homonyms.GetAt(0);
  EXPECT_EQ(h->GetAt(0)->code, kFixedTextCode);
  EXPECT_EQ(h->GetAt(0)->form, 0);
  EXPECT_STREQ(h->GetAt(1)->text, "fixed");

  CHomonym* a = CodedReading('n', {}, "x", {{"a", 150, 1}});
  CHomonym* b = CodedReading('n', {}, "y", {{"a", 150, 1}});
  // The last argument decides whether the short codes "x" and "y" count. With 0 only the
  // translations are compared, and there a different form is enough to make them unequal.
  EXPECT_EQ(HomonymsSameTranslations(e(), a, b, 0), 1);
  EXPECT_EQ(HomonymsSameTranslations(e(), a, b, 1), 0);
  b->GetAt(0)->form = 2;
  EXPECT_EQ(HomonymsSameTranslations(e(), a, b, 0), 0);
  delete a;
  delete b;
}

// Each fix leaves one reading. In the first word "well" moves to the front and the "+" reading
// goes; in the verb with 'i' at position 130 "be" gives way to "born" and the noun reading goes.
TEST_F(Paradigms, WellNotBornFixes) {
  CWord* well = Word({CodedReading('d', {}, "\xAD", {{"good"}, {"well", kFixedTextCode, 0}}), CodedReading('d', {}, "+", {{"bad"}})});
  env_.UseWordList({well});
  ApplyWellNotBornAt(e(), 1);
  EXPECT_EQ(Describe(*well), "d:well,not,good");  // "not" goes before the first index, which followed "good"
  CWord* born = Word({CodedReading('v', {{130, 'i'}}, "", {{"be", 410, 1}}), CodedReading('n')});
  env_.UseWordList({born});
  ApplyWellNotBorn(e(), born);
  EXPECT_EQ(Describe(*born), "v:born");
}

TEST_F(Paradigms, AnyAnotherBecomesAnyOther) {
  auto pronAdjective = [](const char* text) { return Word({CodedReading('s', {}, "", {{text, 250, 1}})}); };
  env_.UseSentence({{pronAdjective("any"), pronAdjective("another"), pronAdjective("x")}});
  // The current index points at "x", so the pair to merge stands just before it.
  env_.Slot(0)->current = 2;
  MergeAnyOtherAt(e(), 0, 0, 0, 0, 0);
  const TranslationVariant* t = env_.Slot(0)->GetAt(1)->homonyms.GetAt(0)->GetAt(0);
  EXPECT_STREQ(t->text, "other");
  EXPECT_EQ(t->code, 201);
  EXPECT_EQ(t->form, 1);
}

}  // namespace

namespace {

class TranslationRules : public Paradigms {};

TEST_F(TranslationRules, IngAttributeJoinsIntoTheFirstWord) {
  CWord* reading = Word({CodedReading('n', {{32, 'v'}}, "", {{"reading", 150, 1}})}, "lectura");
  CWord* of = Word({CodedReading('p', {{3, 'd'}}, "", {{"of"}})}, "de");
  CWord* room = Word({CodedReading('n', {}, "", {{"room", 150, 1}})}, "sala");
  env_.UseWordList({reading, of, room});
  // The letter 'v' at position 32 of the first noun lets the join go ahead. The "de" between the
  // nouns is left out of both the joined source text and the translations.
  EXPECT_EQ(JoinAttributeGroup(e(), 1, 3), 1);
  EXPECT_STREQ(reading->text, "lectura sala");
  EXPECT_EQ(Texts(*reading->homonyms.GetAt(0)), (std::vector<std::string>{"reading", "room"}));
  reading->homonyms.GetAt(0)->grammarCode[32] = 'a';  // an excluded letter
  EXPECT_EQ(JoinAttributeGroup(e(), 1, 3), 0);
}

TEST_F(TranslationRules, PossessiveAfterDe) {
  CWord* house = Word({CodedReading('n', {}, "\x9D", {{"house", 150, 1}}), CodedReading('n', {}, "", {{"home", 150, 1}})}, "casa");
  CWord* de = Word({CodedReading('p', {{3, 'd'}}, "", {{"of"}})}, "de");
  CWord* john = Word({WithRow(CodedReading('n', {}, "", {{"John", 150, 1}}), {{1, 1}}), CodedReading('n', {}, "\x9D", {{"x", 150, 1}})},
                     "Juan");
  env_.UseWordList({house, de, john});
  dictionary_.texts[{150, 3}] = "'s";
  CEngine* engine = e();
  // Group records are indexed from 0 but words from 1: record 0 belongs to "casa" and record 2 to
  // "Juan", while open holds a word position.
  engine->nounGroupState.groupRecords[0].open = 1;
  engine->nounGroupState.groupRecords[2].open = 3;
  engine->nounGroupState.runStart = 1;
  EXPECT_EQ(MakePossessiveForm(engine, 1), 0);
  EXPECT_EQ(MakePossessiveForm(engine, 2), 1);
  EXPECT_EQ(Describe(*house), "n:house");      // the possessive reading stays on the possessed
  EXPECT_EQ(Describe(*john), "n:John");        // and leaves the possessor
  EXPECT_EQ(john->homonyms.GetAt(0)->GetAt(0)->code, kFixedTextCode);  // forms built
}

// "la carta de mi madre": the de may stand before a possessive determiner
// (a pronoun's possessive form) that opens the possessor; not before "este".
TEST_F(TranslationRules, PossessiveAfterDeAndAPossessiveDeterminer) {
  struct Case {
    const char* determiner;
    // A possessive determiner needs both a pronoun code and form 3: "this" fails on its code 250,
    // "me" on its form 2.
    int16_t code, form;
    int16_t made;
  } cases[] = {{"my", 300, 3, 1}, {"this", 250, 1, 0}, {"me", 300, 2, 0}};
  dictionary_.texts[{150, 3}] = "'s";
  for (const Case& c : cases) {
    CWord* letter = Word({CodedReading('n', {}, "", {{"letter", 150, 1}})}, "carta");
    CWord* de = Word({CodedReading('p', {{3, 'd'}}, "", {{"of"}})}, "de");
    CWord* my = Word({CodedReading('s', {}, "", {{c.determiner, c.code, c.form}})}, "mi");
    CWord* mother = Word({CodedReading('n', {}, "", {{"mother", 150, 1}})}, "madre");
    env_.UseWordList({letter, de, my, mother});
    CEngine* engine = e();
    engine->nounGroupState.groupRecords[0].open = 1;
    // The possessor group starts at the determiner, word 3, and its noun is word 4, so the forms
    // must be built on the noun.
    engine->nounGroupState.groupRecords[2].start = 3;
    engine->nounGroupState.groupRecords[2].open = 4;
    engine->nounGroupState.runStart = 1;
    EXPECT_EQ(IsPossessiveDeterminerAt(engine, 3), c.made) << c.determiner;
    EXPECT_EQ(MakePossessiveForm(engine, 2), c.made) << c.determiner;
    EXPECT_EQ(mother->homonyms.GetAt(0)->GetAt(0)->code == kFixedTextCode, c.made == 1) << c.determiner;  // forms built
  }
}

}  // namespace

}  // namespace es_en
