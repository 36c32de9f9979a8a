// Services the clause passes call: the marked readings dropped before a join,
// the verb form two verb positions share, the words that can head a noun
// group and the value a coordinated preposition takes over.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/coordination_second.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/marked_readings.h"
#include "engine/spanish_english/valency/noun_group_head.h"
#include "engine/spanish_english/valency/preposition_value.h"
#include "engine/spanish_english/valency/shared_verb_form.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;
const Rows kForm2 = {{{0, 4}, {3, 2}}};
const Rows kForm4 = {{{0, 4}, {3, 4}}};
const Rows kParticiple = {{{3, kParticipleValue}}};

CWord* Alt(CEngine* e, int p, int a) { return e->sentence->GetAt(p)->GetAt(a); }

// The part-of-speech letters of the word's readings.
std::string Classes(CWord* w) {
  std::string out;
  for (int i = 0; i < w->homonyms.Count(); ++i) out += w->homonyms.GetAt(i)->partOfSpeech;
  return out;
}

TEST(DropMarkedReadingsAt, drops_each_mark_only_when_some_readings_lack_it) {
  Engine e;
  // Alternative 0: a noun marked '$', an adjective, a verb of code 5 '0'.
  // Alternative 1: two readings that both carry '+', which stay.
  BuildSentence(e.get(), {P{{W{1, 'n', {}, {}, -1, -1, nullptr, {W{0, 'a'}, W{0, 'v', {{5, '0'}}}}},
                             W{2, 'n', {}, {}, -1, -1, nullptr, {W{0, 'a'}}}}}});
  std::strcpy(Alt(e.get(), 0, 0)->homonyms.GetAt(0)->shortCode, "$");
  std::strcpy(Alt(e.get(), 0, 1)->homonyms.GetAt(0)->shortCode, "+");
  std::strcpy(Alt(e.get(), 0, 1)->homonyms.GetAt(1)->shortCode, "+");
  DropMarkedReadingsAt(e.get(), 0);
  EXPECT_EQ(Classes(Alt(e.get(), 0, 0)), "a");
  EXPECT_EQ(Classes(Alt(e.get(), 0, 1)), "na");
}

TEST(ShareVerbForm, compares_the_verb_alternatives_with_the_first_at_b) {
  struct Case {
    const char* name;
    P a;
    P b;
    int16_t answer;
  };
  const Case cases[] = {
      {"same form", P{{W{1, 'v', {}, kForm2}}}, P{{W{2, 'v', {}, kForm2}}}, 1},
      {"other form", P{{W{1, 'v', {}, kForm4}}}, P{{W{2, 'v', {}, kForm2}}}, 0},
      {"a later alternative", P{{W{1, 'n'}, W{3, 'v', {}, kForm2}}}, P{{W{2, 'v', {}, kForm2}}}, 1},
      {"participles", P{{W{1, 'v', {}, kParticiple}}}, P{{W{2, 'v', {}, kParticiple}}}, 1},
      {"b no verb", P{{W{1, 'v', {}, kForm2}}}, P{{W{2, 'n'}}}, 0},
  };
  for (const Case& c : cases) {
    Engine e;
    BuildSentence(e.get(), {c.a, c.b});
    EXPECT_EQ(ShareVerbForm(e.get(), 0, 1), c.answer) << c.name;
  }
  Engine e;
  BuildSentence(e.get(), {P{{W{1, 'v', {}, kForm2}}}});
  EXPECT_EQ(ShareVerbForm(e.get(), 0, 5), 0);
}

TEST(CanHeadNounGroup, animate_pronouns_and_classed_nouns) {
  struct Case {
    const char* name;
    W word;
    int16_t answer;
  };
  const Case cases[] = {
      {"person noun", W{1, 'n', {{8, 'p'}}}, 1},
      {"noun of class n", W{1, 'n', {{8, 'g'}}}, 1},
      {"noun of code 32 'c'", W{1, 'n', {{32, 'c'}}}, 1},
      {"inanimate code 32 wins", W{1, 'n', {{8, 'p'}, {32, 'g'}}}, 0},
      {"unclassed noun", W{1, 'n', {{8, 'l'}}}, 0},
      {"animate pronoun", W{1, 'm', {{4, 'a'}, {7, 'a'}}}, 1},
      {"inanimate pronoun", W{1, 'm', {{4, 'a'}, {7, 'i'}}}, 0},
      {"adjective", W{1, 'a', {{8, 'p'}}}, 0},
  };
  for (const Case& c : cases) {
    Engine e;
    CWord* w = MakeWord(c.word);
    EXPECT_EQ(CanHeadNounGroup(e.get(), w), c.answer) << c.name;
    delete w;
  }
  EXPECT_EQ(CanHeadNounGroup(nullptr, nullptr), 0);
}

TEST(PropagatePrepositionValue, a_coordinated_preposition_takes_the_earlier_value) {
  // One slot: noun, preposition (code 3 'x', value 7), comma, preposition
  // of code 'x', preposition of code 'y' after a comma.
  const W noun{1, 'n'};
  const W firstPrep{2, 'p', {{3, 'x'}}};
  const W comma{3, ','};
  const W samePrep{4, 'p', {{3, 'x'}}};
  const W otherPrep{5, 'p', {{3, 'y'}}};
  Engine e;
  BuildSentence(e.get(), {P{{W{9, 'p', {{3, 'y'}}}}}, P{{noun, firstPrep, comma, samePrep, comma, otherPrep}}});
  e->clauseStart[0] = 0;
  e->clauseEnd[0] = 1;
  e->clauseStart[1] = e->clauseEnd[1] = -1;
  Alt(e.get(), 1, 1)->homonyms.GetAt(0)->governments[0].govValue = 7;
  PropagatePrepositionValue(e.get(), 0, 1, 9);
  EXPECT_EQ(Alt(e.get(), 1, 3)->homonyms.GetAt(0)->governments[0].govValue, 7);
  // No earlier 'y' in the slot: the value given, as the preposition before
  // the slot has that code.
  EXPECT_EQ(Alt(e.get(), 1, 5)->homonyms.GetAt(0)->governments[0].govValue, 9);
}

}  // namespace

}  // namespace es_en
