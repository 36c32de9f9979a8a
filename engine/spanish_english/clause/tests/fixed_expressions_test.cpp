// Fixed expressions, time adverbials and sentence adverbs on sentence
// fixtures: which positions fold, their English and their class.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/sentence_adverbs.h"
#include "engine/spanish_english/clause/tests/coordination_fixtures.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"

namespace es_en {

namespace {

using namespace coordination_fixtures;

constexpr int16_t kParticiple = 2048;

// The form defaults to 2, a finite verb. The gender is 0 and the number 1.
R Verb(std::vector<Letter> letters, int16_t form = 2) { return R{'v', std::move(letters), nullptr, "", 0, 1, form}; }
// Gender 2 and number 1 matter here: the "considering" cases need a participle that agrees with
// the noun after it.
R Participle(std::vector<Letter> letters) { return R{'v', std::move(letters), nullptr, "", 2, 1, kParticiple}; }
char ClassOfId(CEngine* e, int32_t id) { return FirstHomonym(WordWithId(e, id))->partOfSpeech; }

// Each row names the pass it runs, so one runner can serve several passes.
struct RunCase {
  LayoutCase layout;
  void (*run)(CEngine*);
};

void Fixed(CEngine* e) { TranslateFixedExpressions(e); }
void Time(CEngine* e) { TranslateTimeAdverbials(e); }
// The wrapper fixes the second argument at 0, because a pass with two parameters does not fit the
// function pointer in RunCase.
void Adverbs(CEngine* e) { TranslateSentenceAdverbs(e, 0); }

void RunCases(const std::vector<RunCase>& cases) {
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.layout.name);
    // Each case gets its own engine, so folded words and changed predicates cannot reach the next
    // row.
    clause_fixtures::Engine e;
    Build(e.get(), c.layout.sentence);
    // The setup has to follow the build, since it looks up words by id and writes positions into
    // the engine, and it must precede the pass that reads them.
    if (c.layout.setup) c.layout.setup(e.get());
    c.run(e.get());
    EXPECT_EQ(Layout(e.get()), c.layout.layout);
    if (c.layout.check) c.layout.check(e.get());
  }
}

// A class of 0 leaves the class unchecked. The text is kept as a pointer, so it has to outlive the
// returned function, as string literals do.
std::function<void(CEngine*)> EnglishIs(int32_t id, const char* text, char cls = 0) {
  return [id, text, cls](CEngine* e) {
    // The assertion leaves only this check when the word was folded away, before the lines below
    // would use it.
    ASSERT_NE(WordWithId(e, id), nullptr);
    EXPECT_EQ(English(WordWithId(e, id)), text);
    if (cls != 0) {
      EXPECT_EQ(ClassOfId(e, id), cls);
    }
  };
}

// The layout also fixes which word survives a fold: w2 for "long ago" and "with regard to", w1 for
// "how is life". Most refusals differ from a match by one neighbour, such as a relative after w2.
// In the pair of rows with two readings on w1, the '3' at code 130 of the next word alone keeps
// "considering" out, even though nothing folds.
TEST(FixedExpressions, EachRuleFoldsItsExpression) {
  const R participleL = Participle({{130, 'l'}});
  RunCases({
      {{"de + determiner and noun 65 'Q' -> part",
        {Word(1, Prep('d')), Pos{{PW{2, {R{'s', {{5, 'e'}}}}}, PW{3, {Noun({{65, 'Q'}})}}}, 1, 0, 1}, Punct(4, '.')},
        "w1 | w2 [w3] | w4",
        EnglishIs(3, "part")},
       Fixed},
      {{"part is not taken before de + noun",
        {Word(1, Prep('d')), Pos{{PW{2, {R{'s', {{5, 'e'}}}}}, PW{3, {Noun({{65, 'Q'}})}}}, 1, 0, 1},
         Word(4, Prep('d')), Word(5, Noun()), Punct(6, '.')},
        "w1 | w2 [w3] | w4 | w5 | w6",
        EnglishIs(3, "w3")},
       Fixed},
      {{"hace mucho -> long ago",
        {Word(1, Verb({{130, '7'}})), Word(2, R{'d', {{3, 'M'}}}), Punct(3, '.')},
        "w2 | w3",
        EnglishIs(2, "long ago", 'd')},
       Fixed},
      {{"with the folded negation -> not long ago",
        {Word(1, Verb({{130, '7'}, {24, 'n'}})), Word(2, R{'d', {{3, 'M'}}}), Punct(3, '.')},
        "w2 | w3",
        EnglishIs(2, "not long ago", 'd')},
       Fixed},
      {{"no long ago before a relative",
        {Word(1, Verb({{130, '7'}})), Word(2, R{'d', {{3, 'M'}}}), Word(3, Pron({{3, 'q'}})), Punct(4, '.')},
        "w1 | w2 | w3 | w4"},
       Fixed},
      {{"no long ago before the subordinator 'que'",
        {Word(1, Verb({{130, '7'}})), Word(2, R{'d', {{3, 'M'}}}), Word(3, Sub('e')), Punct(4, '.')},
        "w1 | w2 | w3 | w4"},
       Fixed},
      {{"noun, respecto, de, noun -> with regard to",
        {Word(1, Noun()), Word(2, Noun({{65, 'f'}})), Word(3, Prep('d')), Word(4, Noun()), Punct(5, '.')},
        "w1 | w2 | w4 | w5",
        EnglishIs(2, "with regard to", 'p')},
       Fixed},
      {{"comparison adverb and estar -> how is life",
        {Word(1, R{'d', {{3, '\xE1'}}}), Word(2, Verb({{130, '3'}})), Punct(3, '?')},
        "w1 | w3",
        EnglishIs(1, "how is life", 'd')},
       Fixed},
      {{"dada + agreeing noun at the clause start -> considering",
        {Word(1, participleL), Word(2, Noun()), Punct(3, '.')},
        "w1 | w2 | w3",
        EnglishIs(1, "considering", 'j')},
       Fixed},
      {{"considering needs a delimiter before it",
        {Word(5, Noun()), Word(1, participleL), Word(2, Noun()), Punct(3, '.')},
        "w5 | w1 | w2 | w3",
        EnglishIs(1, "w1")},
       Fixed},
      {{"the skip of how-is-life also keeps considering out",
        {One(PW{1, {R{'d', {{3, '\xE1'}}}, participleL}}), One(PW{2, {Noun(), Verb({{130, '3'}})}}), Word(3, Noun()),
         Punct(4, '.')},
        "w1 | w2 | w3 | w4",
        EnglishIs(1, "w1")},
       Fixed},
      {{"without estar the same word reads considering",
        {One(PW{1, {R{'d', {{3, '\xE1'}}}, participleL}}), Word(2, Noun()), Word(3, Noun()), Punct(4, '.')},
        "w1 | w2 | w3 | w4",
        EnglishIs(1, "considering")},
       Fixed},
  });
}

// Reading 0 with four translations and the given first index; two more
// readings.
void ThreeReadings(CEngine* e, int16_t firstIndex) {
  // The fixture must contain a word with id 1, whose first reading already has the translation
  // "a".
  CWord* w = WordWithId(e, 1);
  CHomonym* h = FirstHomonym(w);
  // Three more texts after "a" make four translations: a, b, c, d.
  for (const char* t : {"b", "c", "d"}) h->Append(NewTranslationVariant(t, kFixedTextCode, 0));
  h->firstIndex = firstIndex;
  std::strcpy(h->lemma, "debido");
  // The copies come last so that they carry the same translations, first index and lemma as
  // reading 0.
  for (int i = 0; i < 2; ++i) w->homonyms.Append(new CHomonym(*h));
}

// The first index decides how much of the old English survives. With 2, the translations at 0 and
// 1 stay and the rest give way, so a, b, c, d becomes "a b due to". With 0 nothing lies before the
// index, and "due to" stands alone.
TEST(FixedExpressions, DueToKeepsTheTranslationsBeforeTheFirstIndex) {
  RunCases({
      {{"first index 2: two kept, due to appended",
        {Word(1, R{'a', {}, "a"}), Word(2, Prep('a')), Punct(3, '.')},
        "w1 | w3",
        [](CEngine* e) {
          // The setup made three readings; the rule must leave one, so that no old reading
          // competes with the preposition.
          EXPECT_EQ(WordWithId(e, 1)->homonyms.Count(), 1);
          EXPECT_EQ(English(WordWithId(e, 1)), "a b due to");
          EXPECT_EQ(ClassOfId(e, 1), 'p');
        },
        [](CEngine* e) { ThreeReadings(e, 2); }},
       Fixed},
      {{"first index 0: the placeholder becomes due to",
        {Word(1, R{'a', {}, "a"}), Word(2, Prep('a')), Punct(3, '.')},
        "w1 | w3",
        EnglishIs(1, "due to", 'p'),
        [](CEngine* e) { ThreeReadings(e, 0); }},
       Fixed},
      {{"a participle of deber before 'a'",
        {Word(1, Participle({{130, 'd'}})), Word(2, Prep('a')), Punct(3, '.')},
        "w1 | w3",
        EnglishIs(1, "due to", 'p')},
       Fixed},
  });
}

// The size of the group behind the preposition picks the phrase: one word gives "sometimes", two
// "all the time", three "in a few seconds", and four match nothing. On a match the preposition and
// the other words of the group disappear, and the noun carries the English as an adverb.
TEST(TimeAdverbials, ByTheNumberOfWordsInTheGroup) {
  const R timeNoun = Noun({{31, 'k'}}, 2, 2);
  // This noun differs from the one above in its number alone, 1 instead of 2.
  const R oneTime = Noun({{31, 'k'}}, 2, 1);
  RunCases({
      {{"a veces -> sometimes",
        {Word(1, Prep('a')), Word(2, timeNoun), Punct(3, '.')},
        "w2 | w3",
        EnglishIs(2, "sometimes", 'd')},
       Time},
      {{"a todas horas -> all the time",
        {Word(1, Prep('a')), Pos{{PW{2, {R{'s', {{8, 'C'}}}}}, PW{3, {oneTime}}}, 1, 0, 1}, Punct(4, '.')},
        "w3 | w4",
        EnglishIs(3, "all the time", 'd')},
       Time},
      {{"a los pocos segundos -> in a few seconds",
        {Word(1, Prep('a')),
         Pos{{PW{2, {R{'t', {{3, 'a'}}}}}, PW{3, {R{'s', {{8, 'p'}}}}}, PW{4, {timeNoun}}}, 2, 0, 2}, Punct(5, '.')},
        "w4 | w5",
        EnglishIs(4, "in a few seconds", 'd')},
       Time},
      {{"four words are left alone",
        {Word(1, Prep('a')),
         Pos{{PW{2, {R{'t', {{3, 'a'}}}}}, PW{3, {R{'s', {{8, 'p'}}}}}, PW{5, {Adj()}}, PW{4, {timeNoun}}}, 3, 0, 3},
         Punct(6, '.')},
        "w1 | w2 w3 w5 [w4] | w6"},
       Time},
      {{"another preposition is no time adverbial",
        {Word(1, Prep('d')), Word(2, timeNoun), Punct(3, '.')},
        "w1 | w2 | w3"},
       Time},
  });
}

// Where the phrase stands can change its English: the same two words read "that's why" at the
// start and "because of it" behind the verb. Most folds keep the preposition w1, but "suddenly" is
// carried by the noun w2.
TEST(SentenceAdverbs, FoldedAndMoved) {
  // Positions are counted before the fold: the predicate is w3 at 0 and the selected object w5 at
  // 1. After the fold the order is w3, w5, w2, w4, and the move in front of the predicate gives
  // w2, w3, w5, w4. The row with the predicate alone folds but does not move.
  const auto moveSetup = [](CEngine* e) {
    e->predicate[0] = 0;
    e->selectedValencyB[0].argumentPos = 1;
  };
  RunCases({
      {{"por + pronoun 'e' at the level start -> that's why",
        {Word(1, Prep('o')), Word(2, Pron({{3, 'e'}})), Word(3, Verb({})), Punct(4, '.')},
        "w1 | w3 | w4",
        EnglishIs(1, "that's why", 'd')},
       Adverbs},
      {{"elsewhere -> because of it",
        {Word(3, Verb({})), Word(1, Prep('o')), Word(2, Pron({{3, 'e'}})), Punct(4, '.')},
        "w3 | w1 | w4",
        EnglishIs(1, "because of it", 'd')},
       Adverbs},
      {{"sobre todo -> especially",
        {Word(3, Verb({})), Word(1, Prep('k')), Word(2, Pron({{3, 't'}})), Punct(4, '.')},
        "w3 | w1 | w4",
        EnglishIs(1, "especially", 'd')},
       Adverbs},
      {{"de repente stays without a subject or object before it",
        {Word(3, Verb({})), Word(1, Prep('d')), Word(2, Noun({{65, 'k'}})), Punct(4, '.')},
        "w3 | w2 | w4",
        EnglishIs(2, "suddenly", 'd'),
        [](CEngine* e) { e->predicate[0] = 0; }},
       Adverbs},
      {{"de repente after the selected object goes before the predicate",
        {Word(3, Verb({})), Word(5, Noun()), Word(1, Prep('d')), Word(2, Noun({{65, 'k'}})), Punct(4, '.')},
        "w2 | w3 | w5 | w4",
        EnglishIs(2, "suddenly"),
        moveSetup},
       Adverbs},
      {{"de todos modos -> anyway",
        {Word(3, Verb({})), Word(1, Prep('d')),
         Pos{{PW{2, {R{'s', {{8, 't'}}}}}, PW{5, {Noun({{65, 'D'}}, 1, 2)}}}, 1, 0, 1}, Punct(4, '.')},
        "w3 | w1 | w4",
        EnglishIs(1, "anyway", 'd')},
       Adverbs},
  });
}

}  // namespace

}  // namespace es_en
