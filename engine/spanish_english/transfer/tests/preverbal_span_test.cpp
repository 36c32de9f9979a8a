// TranslateEven (where the pre-verbal span of a predicate begins) and the
// refusals of TakeSubjectFromCoordinatedVerb.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/transfer/preverbal_span.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

const A kLo = Pronoun('x', 'e', 'o', 'x');
const A kAdverb = {{{'d'}}};

// Changes the word inside the engine's sentence, so it has to run after the Clause is built; the
// shared kAdverb constant stays as it is. The text is copied without a length check and must fit
// the translation's buffer.
void Translate(Clause& c, int16_t pos, const char* text) {
  std::strcpy(GetTranslationAt(c.e(), pos, 0, 0)->text, text);
}

// The expected start is the position after the word that stopped the visit, or the clause start if
// none did. A start equal to the predicate's position means an empty span.
struct SpanCase {
  const char* name;
  std::vector<A> words;  // the last one is the predicate
  int16_t evenAt;        // the adverb translated "even", -1 none
  int16_t start;
};

TEST(TranslateEven, passes_clitics_and_even_before_the_verb) {
  // The adverb shows both outcomes. Translated "even" at 1, behind a noun, it is passed over and
  // the noun stops the visit, giving 1; untranslated at 0 it stops the visit itself, also giving
  // 1.
  const SpanCase cases[] = {
      {"nothing before the verb", {Verb()}, -1, 0},
      {"a noun stops the visit", {Noun(), Verb()}, -1, 1},
      {"a clitic is passed over", {Noun(), kLo, Verb()}, -1, 1},
      {"clitic and even", {Noun(), kAdverb, kLo, Verb()}, 1, 1},
      {"another adverb stops", {kAdverb, kLo, Verb()}, -1, 1},
      {"a determiner of code 19 '+'", {Noun(), {{{'s', {{19, '+'}}}}}, Verb()}, -1, 1},
      {"a pronoun of code 5 'o' after a preposition stops", {Prep('a'), Pronoun('b', 'e', 'o', 'a'), Verb()}, -1, 2},
      {"every word passed: the clause start", {kLo, kLo, Verb()}, -1, 0},
  };
  for (const SpanCase& t : cases) {
    std::vector<Pos> words;
    for (const A& a : t.words) words.push_back(One(a));
    Clause c(words);
    const int16_t p = static_cast<int16_t>(words.size() - 1);
    c.Level(0, 0, p, p);
    if (t.evenAt >= 0) Translate(c, t.evenAt, "even");
    EXPECT_EQ(TranslateEven(c.e(), 0), t.start) << t.name;
  }
  // A null engine gives -1, which cannot be confused with a span that starts at position 0.
  EXPECT_EQ(TranslateEven(nullptr, 0), -1);
}

TEST(TakeSubjectFromCoordinatedVerb, conjunction_of_code_2_or_3_never_shares) {
  const A verb = Verb({{'*', 2}});
  for (char c3 : {'2', '3'}) {
    // Two verbs at 0 and 2 joined by the conjunction at 1, with a noun at 3 as a possible subject.
    // The sub-clause records below name both verbs, so the conjunction's letter is the one thing
    // that varies between the runs.
    Clause c({One(verb), One(Conj(c3)), One(verb), One(Noun())});
    c.Level(0, 0, 3, 0);
    c.e()->subClauseLast = 1;
    c.e()->subClauseCur = 0;
    c.e()->subClauses[0].verb = 0;
    c.e()->subClauses[1].verb = 2;
    TakeSubjectFromCoordinatedVerb(c.e(), 0);
    // The test never fills this slot, so -1 is the state the fixture left; a refusal must leave
    // both it and the current sub-clause unchanged.
    EXPECT_EQ(c.e()->subjects[0][0].word, -1);
    EXPECT_EQ(c.e()->subClauseCur, 0);
  }
}

}  // namespace

}  // namespace es_en
