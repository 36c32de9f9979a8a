// Reflexive clitics: the English rendering (possessive, pronoun word,
// "each other", the reflexive after the verb) and the translation pass that
// narrows the predicate's readings and deletes the clitic.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/synthesis/reflexive_clitics.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

namespace {

using namespace clause_fixtures;
using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;

// Row 0 alone is filled, column 0 with the person and column 1 with the number; the other cells
// stay zero. Persons are coded 1, 2 and 4 for first, second and third, so Person(4, 1) is third
// singular.
FeatureMatrix Person(int16_t person, int16_t number) {
  FeatureMatrix m = {};
  m[0][0] = person;
  m[0][1] = number;
  return m;
}

// A pair is a feature column and its value: column 0 is the person, 1 the number, 2 the gender
// where given, 3 the verb form. In column 3 the tests below use 2 for a finite verb, 256 for the
// imperative and 512 for the infinitive.
const Rows kThird = {{{0, 4}, {1, 1}, {3, 2}}};
const Rows kPlural = {{{0, 1}, {1, 2}, {3, 2}}};

class ReflexiveTest : public ::testing::Test {
 protected:
  // [candidate?] clitic verb [noun]; the clitic slot names the verb.
  void Clause(std::vector<P> positions, int16_t clitic, int16_t verb) {
    // The sentence is rebuilt and the store cleared before the level's fields are written, so a
    // loop can call this once per case on the same engine. Candidate, subject and reading fields
    // set by hand therefore have to come after this call.
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = int16_t(positions.size() - 1);
    e_->predicate[0] = verb;
    e_->clitics[0][0] = CliticSlot{clitic, verb, 0, 'R'};
  }
  // In the joined text a bar separates readings and a comma separates the translation parts of one
  // reading: "wash | clean" is two readings, "wash,ourselves" is one reading with two parts.
  std::string At(int16_t pos, int16_t alt) { return ReadingTexts(GetWordAtAlt(e_.get(), pos, alt)); }
  int Alts(int16_t pos) { return GetSlotAt(e_.get(), pos)->Count(); }
  Engine e_;
};

const W kClitic{9, 'm', {{3, 'x'}}, {{{0, 4}, {1, 1}}}, -1, -1, "se"};

W Verb(std::vector<Letter> letters, const Rows& rows = kThird, const char* text = "wash") {
  return W{2, 'v', letters, rows, -1, -1, text};
}

TEST_F(ReflexiveTest, PossessorCase) {
  struct Case {
    const char* name;
    FeatureMatrix m;
    bool candidate;
    const char* subject;
  };
  const Case cases[] = {
      {"first plural", Person(1, 2), true, "our"},
      {"third singular, no candidate", Person(4, 1), false, "his | her | its"},
      {"no person", Person(0, 0), true, "@"},
  };
  for (const Case& c : cases) {
    W verb = Verb({});
    verb.govCode = '*';
    verb.govFlags = 1;
    // The object group stands before the clitic here. Article and noun are alternatives 0 and 1 of
    // position 0, so the possessive replaces alternative 0 and "hair" has to come through
    // unchanged. Without a candidate nothing narrows the gender, and the article ends with three
    // readings.
    Clause({P{{W{1, 't', {}, {}, -1, -1, "the"}, W{3, 'n', {}, {}, -1, -1, "hair"}}}, P{{kClitic}}, P{{verb}}}, 1, 2);
    GetWordAtAlt(e_.get(), 2, 0)->homonyms.GetAt(0)->governments[0].subCode = '!';
    e_->subjects[0][0].word = 0;
    if (c.candidate) e_->candidateGroup[0].word = 0;
    RenderReflexiveClitic(e_.get(), 0, c.m);
    EXPECT_EQ(At(0, 0), c.subject) << c.name;
    EXPECT_EQ(At(0, 1), "hair") << c.name;
  }
}

TEST_F(ReflexiveTest, PronounWordCase) {
  // The two rows differ just in column 2, the gender: 1 is masculine, 2 feminine. With this noun
  // as the candidate "itself" drops out and "himself | herself" is left.
  const Rows common = {{{1, 1}, {2, 1}}, {{1, 1}, {2, 2}}};
  struct Case {
    const char* name;
    FeatureMatrix m;
    std::vector<P> before;  // the candidate, when there is one
    const char* pronoun;
    const char* verb;
  };
  const Case cases[] = {
      {"third singular, no candidate", Person(4, 1), {P{{W{4, 'd'}}}}, "itself | himself | herself", "wash"},
      {"human noun of both genders", Person(4, 1), {P{{W{4, 'n', {{8, 'p'}}, common}}}}, "himself | herself", "wash"},
      {"first plural", Person(1, 2), {P{{W{4, 'd'}}}}, "@", "wash,ourselves"},
      {"third plural", Person(4, 2), {P{{W{4, 'd'}}}}, "@", "wash,themselves"},
      {"first singular", Person(1, 1), {P{{W{4, 'd'}}}}, "myself", "wash"},
  };
  for (const Case& c : cases) {
    std::vector<P> ps = c.before;
    ps.push_back(P{{kClitic}});
    ps.push_back(P{{Verb({{46, 'b'}}, {{{0, 4}, {1, 0}, {3, 2}}})}});
    // Each case puts one word before the clitic, which fixes the clitic at position 1 and the verb
    // at 2.
    Clause(ps, 1, 2);
    // The candidate is set by comparing the case's name, so renaming that case also changes its
    // setup.
    if (std::string(c.name) == "human noun of both genders") e_->candidateGroup[0].word = 0;
    RenderReflexiveClitic(e_.get(), 0, c.m);
    // The verb's position gains an alternative in all cases. For a singular person it holds the
    // pronoun; for a plural one the pronoun becomes a second part of the verb's own reading and
    // the added alternative holds "@".
    ASSERT_EQ(Alts(2), 2) << c.name;
    EXPECT_EQ(At(2, 0), c.verb) << c.name;
    EXPECT_EQ(At(2, 1), c.pronoun) << c.name;
    EXPECT_EQ(GetWordAtAlt(e_.get(), 2, 1)->wordId, 9) << "the pronoun takes the clitic's word";
  }
}

// "se lava las manos": a part of the body or a garment after a definite
// article as the verb's next group takes the possessive, and no pronoun
// word comes; any other object leaves the reflexive pronoun. A person
// pronoun as the candidate gives "his" or "her" ("ella se pone el abrigo").
TEST_F(ReflexiveTest, OwnedObjectTakesThePossessive) {
  const W she{4, 'm', {{7, 'a'}}, {{{0, 4}, {1, 1}, {2, 2}}}, -1, -1, "she"};
  struct Case {
    const char* name;
    char articleKind;  // article letter 3: 'a' definite, 'b' indefinite
    std::vector<Letter> noun;
    FeatureMatrix m;
    int alts;  // of the verb's position: 2 with a pronoun word
    const char* article;
  };
  // Rows one and three differ only in the noun's letter 72, rows one and four only in the
  // article's letter 3. Either change keeps "the" and brings the pronoun word back as a second
  // alternative. In row two the feminine candidate narrows the third person to "her" alone.
  const Case cases[] = {
      {"part of the body after the definite article", 'a', {{72, 'b'}}, Person(1, 1), 1, "my"},
      {"a woman's garment", 'a', {{72, 'b'}}, Person(4, 1), 1, "her"},
      {"other noun", 'a', {}, Person(1, 1), 2, "the"},
      {"indefinite article", 'b', {{72, 'b'}}, Person(1, 1), 2, "the"},
  };
  for (const Case& c : cases) {
    const W article{6, 't', {{3, c.articleKind}}, {}, -1, -1, "the"};
    const W noun{7, 'n', c.noun, {}, -1, -1, "hand"};
    Clause({P{{she}}, P{{kClitic}}, P{{Verb({{46, 'b'}})}}, P{{article, noun}, 1, 0, 1}}, 1, 2);
    e_->candidateGroup[0].word = 0;
    RenderReflexiveClitic(e_.get(), 0, c.m);
    EXPECT_EQ(Alts(2), c.alts) << c.name;
    EXPECT_EQ(At(3, 0), c.article) << c.name;
    EXPECT_EQ(At(3, 1), "hand") << c.name;
  }
}

TEST_F(ReflexiveTest, ReciprocalWithAPluralSubject) {
  // Letter 46 is 'd' here, where the pronoun word test has 'b'. With a plural candidate reading
  // the first plural verb then takes "each other" where the other test gets "ourselves".
  Clause({P{{W{4, 'n'}}}, P{{kClitic}}, P{{Verb({{46, 'd'}}, kPlural, "see")}}}, 1, 2);
  e_->candidateGroup[0].word = 0;
  RenderReflexiveClitic(e_.get(), 0, Person(1, 2));
  ASSERT_EQ(Alts(2), 2);
  EXPECT_EQ(At(2, 0), "see,each other");
  EXPECT_EQ(At(2, 1), "@");
}

TEST_F(ReflexiveTest, ImperativeOutsideTheCasesGetsNothing) {
  // Column 3 holds 256, the imperative, and the verb has no letter 46. Nothing is added to the
  // position or the reading, although the matrix names the second person singular.
  Clause({P{{kClitic}}, P{{Verb({}, {{{0, 2}, {1, 1}, {3, 256}}})}}}, 0, 1);
  RenderReflexiveClitic(e_.get(), 0, Person(2, 1));
  EXPECT_EQ(Alts(1), 1);
  EXPECT_EQ(At(1, 0), "wash");
}

TEST_F(ReflexiveTest, TrailingInfinitiveGetsOneself) {
  const W modal{2, 'v', {}, kThird, -1, -1, "must"};
  W infinitive{5, 'v', {}, {{{3, 512}}}, -1, -1, "wash"};
  Clause({P{{kClitic}}, P{{modal, infinitive}, 0, 0, 1}}, 0, 1);
  // Modal and infinitive share position 1, and variant 1 points at the infinitive. The reflexive
  // joins "wash" while "must" stays as it was, and the result is "oneself" although the matrix
  // passed in is third singular.
  e_->clitics[0][0].predicateVariant = 1;
  // The infinitive's verb translation has a form above 1000.
  CHomonym* h = GetWordAtAlt(e_.get(), 1, 1)->homonyms.GetAt(0);
  h->GetAt(0)->code = 3001;
  h->GetAt(0)->form = 1001;
  RenderReflexiveClitic(e_.get(), 0, Person(4, 1));
  EXPECT_EQ(At(1, 1), "wash,oneself");
  EXPECT_EQ(At(1, 0), "must");
}

// --- Translation -----------------------------------------------------------------------

TEST_F(ReflexiveTest, TrialModeChangesNothing) {
  Clause({P{{kClitic}}, P{{Verb({})}}}, 0, 1);
  // Mode 'T' has to leave the clitic where it is: both positions, its text and the slot's word 0
  // outlast the call.
  TranslateReflexiveClitic(e_.get(), 0, 'T');
  EXPECT_EQ(e_->sentence->Count(), 2);
  EXPECT_EQ(At(0, 0), "se");
  EXPECT_EQ(e_->clitics[0][0].word, 0);
}

TEST_F(ReflexiveTest, CliticIsDeletedAndUnmarkedReadingsStay) {
  W verb = Verb({}, kThird, "wash");
  verb.more = {W{0, 'v', {}, kThird, -1, -1, "clean"}};
  Clause({P{{kClitic}}, P{{W{3, 'm', {{3, 'x'}}}}}, P{{verb}}}, 0, 2);
  TranslateReflexiveClitic(e_.get(), 0, 0);
  ASSERT_EQ(e_->sentence->Count(), 2);
  // Deleting position 0 moves the verb from 2 to 1, and the predicate index has to follow. The
  // clitic's slot is emptied with word -1, as it would otherwise name whatever now stands at 0.
  EXPECT_EQ(e_->predicate[0], 1);
  EXPECT_EQ(At(1, 0), "wash | clean");
  EXPECT_EQ(e_->clitics[0][0].word, -1);
}

// The clitic's span goes into the verb's only when it stands right before it.
TEST_F(ReflexiveTest, SpanMergesOnlyIntoTheNextWord) {
  for (bool adjacent : {true, false}) {
    std::vector<P> ps = {P{{kClitic}}, P{{Verb({})}}};
    if (!adjacent) ps.insert(ps.begin() + 1, P{{W{3, 'm', {{3, 'x'}}}}});
    Clause(ps, 0, int16_t(ps.size() - 1));
    int32_t clitic = 0, verb = 0;
    // Real records replace the fixture's word ids, because the outcome is read from wordInfo. They
    // are assigned before the pass, while predicate[0] still gives the verb's old position.
    ASSERT_NE(e_->wordInfo.AddWord(&clitic), 0);
    ASSERT_NE(e_->wordInfo.AddWord(&verb), 0);
    GetWordAtAlt(e_.get(), 0, 0)->wordId = clitic;
    GetWordAtAlt(e_.get(), e_->predicate[0], 0)->wordId = verb;
    TranslateReflexiveClitic(e_.get(), 0, 0);
    ASSERT_EQ(e_->sentence->Count(), int(ps.size() - 1));
    // State 2 shows that the clitic's record was merged. With a pronoun in between, the clitic is
    // still deleted but its record stays at 0.
    EXPECT_EQ(e_->wordInfo.Record(clitic)->state, adjacent ? 2 : 0) << adjacent;
  }
}

TEST_F(ReflexiveTest, SubjectReadingsOnlyWithASubject) {
  for (bool subject : {true, false}) {
    W verb = Verb({{46, subject ? '0' : 'a'}}, kThird, "go");
    verb.more = {W{0, 'v', {{46, subject ? '0' : 'a'}}, kThird, -1, -1, "leave"},
                 W{0, 'v', {{46, subject ? '0' : 'a'}}, kThird, -1, -1, "walk"}};
    Clause({P{{W{4, 'n'}}}, P{{kClitic}}, P{{verb}}}, 1, 2);
    CWord* w = GetWordAtAlt(e_.get(), 2, 0);
    // Reading 0 gets ")", reading 1 "|", and "walk" keeps no mark. With a subject the ")" reading
    // is left, without one the "|" reading; the unmarked reading goes in both runs.
    std::strcpy(w->homonyms.GetAt(0)->shortCode, ")");
    std::strcpy(w->homonyms.GetAt(1)->shortCode, "|");
    if (subject) e_->subjects[0][0] = GroupSlot{0, 2, 0, 0, '*', 0, 0, 0, 0, 0};
    TranslateReflexiveClitic(e_.get(), 0, 0);
    EXPECT_EQ(At(1, 0), subject ? "go" : "leave") << subject;
  }
}

TEST_F(ReflexiveTest, InanimateCandidateDropsTheMarkedReadings) {
  W verb = Verb({}, kThird, "break");
  verb.more = {W{0, 'v', {}, kThird, -1, -1, "hurt"}};
  Clause({P{{W{4, 'n', {{8, 'l'}}}}}, P{{kClitic}}, P{{verb}}}, 1, 2);
  e_->candidateGroup[0].word = 0;
  std::strcpy(GetWordAtAlt(e_.get(), 2, 0)->homonyms.GetAt(1)->shortCode, "\xCD");
  TranslateReflexiveClitic(e_.get(), 0, 0);
  EXPECT_EQ(At(1, 0), "break");
}

TEST_F(ReflexiveTest, InfinitiveClauseTakesThePersonOfTheEnclosingVerb) {
  // Level 1 opens with the infinitive; level 0's verb is second person.
  const Rows clitic = {{{0, 1}, {1, 1}}, {{0, 2}, {1, 1}}};
  // Built by hand because Clause fills level 0 alone. The infinitive has no person and the
  // clitic's rows allow first or second, so "yourself" shows that the verb of level 0 settled the
  // choice.
  BuildSentence(e_.get(), {P{{W{1, 'v', {}, {{{0, 2}, {1, 1}, {3, 2}}}}}},
                           P{{W{9, 'm', {{3, 'x'}}, clitic, -1, -1, "te"}}},
                           P{{W{2, 'v', {{46, 'b'}}, {{{3, 512}}}, -1, -1, "wash"}}}});
  ClearStore(e_.get());
  e_->clauseStart[0] = 0;
  e_->clauseEnd[0] = 0;
  e_->predicate[0] = 0;
  e_->clauseStart[1] = 1;
  e_->clauseEnd[1] = 2;
  e_->predicate[1] = 2;
  e_->clitics[1][0] = CliticSlot{1, 2, 0, 'R'};
  TranslateReflexiveClitic(e_.get(), 1, 0);
  ASSERT_EQ(e_->sentence->Count(), 2);
  // With the clitic gone the infinitive stands at 1 and the pronoun word is its alternative 1: one
  // call both deletes the clitic and renders it.
  ASSERT_EQ(Alts(1), 2);
  EXPECT_EQ(At(1, 1), "yourself");
}

}  // namespace

}  // namespace es_en
