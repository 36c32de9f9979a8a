// Relative antecedents and pronouns, negative words and the negated tail, on
// fixture sentences.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/tests/government_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/relative_clauses.h"
#include "engine/spanish_english/valency/tense_sequence.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;
// Third person rows: column 0 person, 1 number, 2 gender.
const Rows kMascSg = {{{0, 4}, {1, 1}, {2, 1}}};
// Differs from kMascSg in the gender column only, so gender alone decides which folded noun agrees
// with the pronoun.
const Rows kFemSg = {{{0, 4}, {1, 1}, {2, 2}}};

W Noun(int id, Rows rows, char sem = 'p') { return W{id, 'n', {{8, sem}}, rows}; }
W Pronoun(int id, std::vector<Letter> letters, Rows rows = kMascSg) { return W{id, 'm', letters, rows}; }
// Serves for prepositions as well as punctuation: it builds a word of the given class without
// feature rows.
W Mark(int id, char cls, std::vector<Letter> letters = {}, const char* tr = nullptr) {
  return W{id, cls, letters, {}, -1, -1, tr};
}

// Tests with a case table run all their cases on one engine, and level fields outlive a new
// BuildSentence. A case therefore has to set the fields it depends on.
class RelativeClausesTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearStore(e_.get()); }
  // A pred of -1 stands for a clause without a predicate. The candidate group is not touched here;
  // tests that need it set it themselves.
  void Level(int k, int start, int end, int pred) {
    e_->clauseStart[k] = static_cast<int16_t>(start);
    e_->clauseEnd[k] = static_cast<int16_t>(end);
    e_->predicate[k] = static_cast<int16_t>(pred);
  }
  // H and A of level 1, or {-1, -1} when none is found.
  std::pair<int, int> Antecedent() {
    // H is the antecedent's position and A its alternative there, so {0, 1} means the second word
    // folded at position 0. The other two outputs are required by the call but not compared.
    int16_t h = -1, a = -1, l = -1, q = -1;
    if (FindRelativeAntecedent(e_.get(), 1, &h, &a, &l, &q, 0) == 0) return {-1, -1};
    return {h, a};
  }
  std::string Text(int p) {
    TranslationVariant* t = GetTranslationAt(e_.get(), static_cast<int16_t>(p), 0, 0);
    // A missing translation reads as an empty text, so a comparison fails with the case name
    // instead of dereferencing null.
    return t != nullptr ? t->text : "";
  }
  int16_t Form(int p) {
    TranslationVariant* t = GetTranslationAt(e_.get(), static_cast<int16_t>(p), 0, 0);
    // -1 reports a missing translation, which cannot pass for an expected form, since only forms
    // from 0 up are compared.
    return t != nullptr ? t->form : -1;
  }
  Engine e_;
};

TEST_F(RelativeClausesTest, antecedent_before_the_clause_start) {
  const W que = Pronoun(9, {{3, 'q'}, {7, 'x'}});
  struct Case {
    const char* name;
    std::vector<P> positions;
    int start;
    std::pair<int, int> expected;
  };
  const Case cases[] = {
      {"noun_then_pronoun", {P{{Noun(1, kMascSg)}}, P{{que}}}, 1, {0, 0}},
      {"noun_comma_pronoun", {P{{Noun(1, kMascSg)}}, P{{Mark(2, ',')}}, P{{que}}}, 2, {0, 0}},
      {"noun_dash_pronoun", {P{{Noun(1, kMascSg)}}, P{{Mark(2, '-')}}, P{{que}}}, 2, {0, 0}},
      // A time noun after a preposition passes the head on to the noun before.
      {"time_noun_after_preposition",
       {P{{Noun(1, kMascSg)}}, P{{Mark(2, 'p')}}, P{{W{3, 'n', {{8, 'l'}, {32, 'q'}}, kMascSg}}}, P{{que}}},
       3,
       {0, 0}},
      // The last agreeing alternative of a folded position, from the limit down.
      {"folded_feminine", {P{{Noun(1, kMascSg), Noun(2, kFemSg)}, 0, 0, 1}, P{{Pronoun(9, {{3, 'q'}, {7, 'x'}}, kFemSg)}}},
       1,
       {0, 1}},
      {"folded_masculine", {P{{Noun(1, kMascSg), Noun(2, kFemSg)}, 0, 0, 1}, P{{que}}}, 1, {0, 0}},
      // A verb of saying opens no relative clause.
      {"saying_verb_start", {P{{Noun(1, kMascSg)}}, P{{W{3, 'v', {{13, 'o'}}}}}}, 1, {-1, -1}},
  };
  // In the time noun case the words are noun 0, preposition 1, time noun 2 and pronoun 3. The
  // nearest noun is at 2, yet the expected head is {0, 0}. In the folded cases a feminine pronoun
  // picks alternative 1, and a masculine one passes over it to alternative 0.
  for (const Case& c : cases) {
    BuildSentence(e_.get(), c.positions);
    Level(1, c.start, static_cast<int>(c.positions.size()) - 1, -1);
    EXPECT_EQ(Antecedent(), c.expected) << c.name;
  }
  // The loop ended on this same case, so the level 1 bounds it set still fit and Level is not
  // called again.
  BuildSentence(e_.get(), cases[6].positions);
  EXPECT_EQ(FindNominalBeforeClauseStart(e_.get(), 1), -1);
  BuildSentence(e_.get(), cases[1].positions);
  Level(1, 2, 2, -1);
  // The comma at 1 stands between the noun and the clause start at 2; the search steps over it and
  // returns the noun's position.
  EXPECT_EQ(FindNominalBeforeClauseStart(e_.get(), 1), 0);
}

// Rule 7: noun, outer predicate, clause; the clause counts only when the
// predicate governs it as its predicative.
TEST_F(RelativeClausesTest, clause_governed_by_the_outer_predicate_refers_to_the_noun_before_it) {
  const W que = Pronoun(9, {{3, 'q'}, {7, 'x'}});
  // Both passes use the same words and levels, so the government entry alone accounts for the
  // different answers.
  for (const bool governs : {true, false}) {
    BuildSentence(e_.get(), {P{{Noun(1, kMascSg)}}, P{{W{2, 'v'}}}, P{{que}}, P{{W{4, 'v'}}}});
    if (governs) {
      government_fixtures::Entry predicative;
      predicative.nominal = false;
      // The entry is attached after BuildSentence because it belongs to the homonym of the word
      // now in the sentence; the next pass builds new words without it.
      government_fixtures::AddEntries(GetWordAt(e_.get(), 1)->homonyms.GetAt(0), {predicative});
    }
    // Level 0 spans all four words with its predicate at 1, and level 1 is nested in it at 2 to 3.
    // The noun at 0 is separated from the pronoun by that outer predicate.
    Level(0, 0, 3, 1);
    e_->candidateGroup[0].word = 0;
    Level(1, 2, 3, 3);
    EXPECT_EQ(Antecedent(), governs ? std::make_pair(0, 0) : std::make_pair(-1, -1)) << governs;
  }
}

TEST_F(RelativeClausesTest, pronoun_forms) {
  struct Case {
    const char* name;
    std::vector<P> positions;
    // A candidate of -1 means that the pronoun is not the candidate of its own clause, as after a
    // preposition or a comma.
    int pronoun, candidate, afterPreposition, afterComma;
    const char* text;
    int16_t form;  // -1: not checked
  };
  // The two pronouns differ only in code 7: 'a' leads to "who", while 'x' leads to "which" after a
  // comma and to "that" as the clause's candidate. "who" has form 1 as candidate and form 2 after
  // a preposition.
  const W who = Pronoun(9, {{3, 'q'}, {7, 'a'}});
  const W which = Pronoun(9, {{3, 'q'}, {7, 'x'}});
  const Case cases[] = {
      {"animate_after_preposition", {P{{Noun(1, kMascSg)}}, P{{Mark(2, 'p')}}, P{{who}}}, 2, -1, 1, 0, "who", 2},
      {"animate_candidate", {P{{Noun(1, kMascSg)}}, P{{who}}}, 1, 1, 0, 0, "who", 1},
      {"inanimate_after_comma", {P{{Noun(1, kMascSg)}}, P{{Mark(2, ',')}}, P{{which}}}, 2, -1, 0, 1, "which", -1},
      {"inanimate_candidate", {P{{Noun(1, kMascSg)}}, P{{which}}}, 1, 1, 0, 0, "that", -1},
  };
  for (const Case& c : cases) {
    BuildSentence(e_.get(), c.positions);
    Level(1, c.pronoun, c.pronoun, -1);
    e_->candidateGroup[1].word = static_cast<int16_t>(c.candidate);
    ApplyRelativePronounTranslation(e_.get(), 1, static_cast<int16_t>(c.pronoun), 0,
                                    static_cast<int16_t>(c.afterPreposition), static_cast<int16_t>(c.afterComma),
                                    nullptr);
    EXPECT_EQ(Text(c.pronoun), c.text) << c.name;
    if (c.form >= 0) {
      EXPECT_EQ(Form(c.pronoun), c.form) << c.name;
    }
    // Code 20 set to 'X' records that the pronoun has been translated; the repeated call below
    // relies on it.
    EXPECT_EQ(GetCodeOfClassAt(e_.get(), static_cast<int16_t>(c.pronoun), 'm', 20), 'X') << c.name;
    // A translated pronoun is never translated twice.
    ApplyRelativePronounTranslation(e_.get(), 1, static_cast<int16_t>(c.pronoun), 0, 1, 1, nullptr);
    EXPECT_EQ(Text(c.pronoun), c.text) << c.name;
  }
}

TEST_F(RelativeClausesTest, than_fold_needs_a_word_before_the_pronoun) {
  // Comparative antecedent with "de" after it, pronoun at the sentence start.
  BuildSentence(e_.get(), {P{{Pronoun(9, {{3, 'q'}, {7, 'x'}, {19, 'L'}})}},
                           P{{W{1, 'a', {{31, 'q'}}}}}, P{{W{2, 'p', {{3, 'd'}}}}}});
  Level(1, 0, 2, -1);
  // The pronoun is at 0 and its antecedent at 1. The fold would remove the word before the
  // pronoun, and there is none, so all three words stay.
  ApplyRelativePronounTranslation(e_.get(), 1, 0, 1, 0, 0, nullptr);
  EXPECT_EQ(e_->sentence->Count(), 3);
  // With a word before it, that word goes and the pronoun becomes "than".
  BuildSentence(e_.get(), {P{{W{1, 'a', {{31, 'q'}}}}}, P{{W{2, 'p', {{3, 'd'}}}}},
                           P{{Pronoun(9, {{3, 'q'}, {7, 'x'}, {19, 'L'}})}}});
  Level(1, 2, 2, -1);
  ApplyRelativePronounTranslation(e_.get(), 1, 2, 0, 0, 0, nullptr);
  ASSERT_EQ(e_->sentence->Count(), 2);
  // The pronoun stood at 2; with "de" removed from 1 it moves down to 1, which is where "than" is
  // read.
  EXPECT_EQ(Text(1), "than");
}

TEST_F(RelativeClausesTest, negative_words_in_rule_order) {
  struct Case {
    W word;
    int16_t negative;
  };
  // Class and code count together: class 's' is judged by code 8, the other classes listed by code
  // 3. A letter alone decides nothing, and a noun without codes is not negative.
  const Case cases[] = {
      {W{1, 'm', {{3, 'B'}}}, 1}, {W{1, 'm', {{3, 'n'}}}, 1}, {W{1, 'm', {{3, 'N'}}}, 1},
      {W{1, 's', {{8, 'n'}}}, 1}, {W{1, 'd', {{3, '7'}}}, 1}, {W{1, 'p', {{3, 'K'}}}, 1},
      {W{1, 'p', {{3, 'L'}}}, 1}, {W{1, 'd', {{3, '8'}}}, 1}, {W{1, 'm', {{3, 'A'}}}, 0},
      {W{1, 'm', {{3, 's'}}}, 0}, {W{1, 'm', {{3, 'a'}}}, 0}, {W{1, 'd', {{3, '\xE1'}}}, 0},
      {W{1, 's', {{8, 'm'}}}, 0}, {W{1, 'n'}, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    BuildSentence(e_.get(), {P{{c.word}}});
    // The lookup by position and the one by word must agree, so both are held to the same expected
    // value.
    EXPECT_EQ(IsNegativeWordAt(e_.get(), 0), c.negative) << "case " << i;
    EXPECT_EQ(WordIsNegative(e_.get(), GetWordAt(e_.get(), 0)), c.negative);
  }
  // The sentence holds one word, so position 5 is out of range and answers 0.
  EXPECT_EQ(IsNegativeWordAt(e_.get(), 5), 0);
}

TEST_F(RelativeClausesTest, negated_clause_tail) {
  // Code 24 'n' marks the verb itself as negated, so in the table below only the tail can turn the
  // answer to 0.
  const W negated = W{1, 'v', {{24, 'n'}}};
  const W open = Mark(2, '(', {{2, '('}}), close = Mark(3, ')', {{2, ')'}});
  struct Case {
    const char* name;
    std::vector<P> tail;
    int16_t expected;
  };
  // The unclosed bracket gives 0 because no closing one follows before the clause ends. The colon
  // quote also gives 0, but the same quote in a position marked 'S' leaves the answer at 1.
  const Case cases[] = {
      {"plain", {P{{Noun(4, kMascSg)}}}, 1},
      {"closed_brackets", {P{{open}}, P{{Noun(4, kMascSg)}}, P{{close}}}, 1},
      {"unclosed_bracket", {P{{open}}, P{{Noun(4, kMascSg)}}}, 0},
      {"colon_quote", {P{{Mark(5, '"', {}, ":")}}}, 0},
      {"colon_quote_in_subject", {P{{Mark(5, '"', {}, ":")}, 0, 0, 0, 'S'}}, 1},
      {"relative_word", {P{{W{6, 'm', {{3, 'q'}}}}}}, 0},
  };
  for (const Case& c : cases) {
    // The negated verb is put in front of each tail, so the predicate is at 0 and the clause end
    // follows from the length: three tail words give an end of 3.
    std::vector<P> positions = {P{{negated}}};
    positions.insert(positions.end(), c.tail.begin(), c.tail.end());
    BuildSentence(e_.get(), positions);
    Level(0, 0, static_cast<int>(positions.size()) - 1, 0);
    EXPECT_EQ(CheckClauseTail(e_.get(), 0), c.expected) << c.name;
  }
  // Not negated: only a negative word in the clause makes it so.
  BuildSentence(e_.get(), {P{{W{1, 'v'}}}, P{{Noun(4, kMascSg)}}});
  Level(0, 0, 1, 0);
  EXPECT_EQ(CheckClauseTail(e_.get(), 0), 0);
  // The verb has no code 24 here; the negative pronoun before it is enough. It takes position 0,
  // so the predicate moves to 1.
  BuildSentence(e_.get(), {P{{W{7, 'm', {{3, 'n'}}}}}, P{{W{1, 'v'}}}});
  Level(0, 0, 1, 1);
  EXPECT_EQ(CheckClauseTail(e_.get(), 0), 1);
  EXPECT_EQ(CheckClauseTail(e_.get(), 7), 0);
}

TEST_F(RelativeClausesTest, temporal_phrases_fold_into_the_opener) {
  // This conjunction is the opener that the phrases fold into; it is the last word in each case of
  // the table.
  const W that = W{9, 'j', {{3, 'e'}}};
  const Rows thirdSingularPresent = {{{0, 4}, {1, 1}, {3, 2}}};
  struct Case {
    const char* name;
    std::vector<P> positions;
    int16_t result;
    const char* text;
  };
  const Case cases[] = {
      {"now_when", {P{{W{1, 'd', {{3, 'H'}}}}}, P{{that}}}, 1, "now when"},
      {"as_soon_as", {P{{W{1, 'd', {{3, 'v'}}}}}, P{{that}}}, 1, "as soon as"},
      {"a_few_hours_before",
       {P{{W{1, 'p', {{3, 'a'}}}}}, P{{W{2, 's', {{8, 'U'}}}, W{3, 'n', {{65, 'h'}}}}, 1, 0, 1},
        P{{W{4, 'p', {{3, 'd'}}}}}, P{{that}}},
       1,
       "a few hours before"},
      {"long_time", {P{{W{1, 'v', {{130, '7'}}, thirdSingularPresent}}}, P{{W{2, 'd', {{3, 'M'}}}}}, P{{that}}}, 2,
       "it is for a long time that"},
      {"not_for_a_long_time",
       {P{{W{1, 'v', {{130, '7'}, {24, 'n'}}, thirdSingularPresent}}}, P{{W{2, 'd', {{3, 'M'}}}}}, P{{that}}},
       2,
       "it is not for a long time that"},
  };
  for (const Case& c : cases) {
    // Level 1 starts at the opener, so the phrase lies wholly before the clause. For "a few hours
    // before" that is positions 0 to 2, with the opener at 3.
    BuildSentence(e_.get(), c.positions);
    Level(1, static_cast<int>(c.positions.size()) - 1, static_cast<int>(c.positions.size()) - 1, -1);
    // The adverb and preposition phrases answer 1, those built on a verb answer 2. Code 24 'n' on
    // that verb adds the "not".
    EXPECT_EQ(TranslateTemporalConjunctions(e_.get(), 1), c.result) << c.name;
    ASSERT_EQ(e_->sentence->Count(), 1) << c.name;
    EXPECT_EQ(Text(0), c.text) << c.name;
    // The start has to move with the fold: it was 3 in the longest case, and only position 0 is
    // left.
    EXPECT_EQ(e_->clauseStart[1], 0) << c.name;
  }
  // Two alternatives before "de" are needed; no opener, no phrase.
  BuildSentence(e_.get(), {P{{W{1, 'p', {{3, 'a'}}}}}, P{{W{3, 'n', {{65, 'h'}}}}}, P{{W{4, 'p', {{3, 'd'}}}}},
                           P{{that}}});
  Level(1, 3, 3, -1);
  EXPECT_EQ(TranslateTemporalConjunctions(e_.get(), 1), 0);
  EXPECT_EQ(e_->sentence->Count(), 4);
  // The adverb is the one that gave "now when"; with a noun in the opener's place it must stay as
  // it is.
  BuildSentence(e_.get(), {P{{W{1, 'd', {{3, 'H'}}}}}, P{{Noun(2, kMascSg)}}});
  Level(1, 1, 1, -1);
  EXPECT_EQ(TranslateTemporalConjunctions(e_.get(), 1), 0);
  EXPECT_EQ(e_->sentence->Count(), 2);
}

TEST_F(RelativeClausesTest, sub_clause_verb_form_by_the_lead_determiner) {
  // The verb starts with two rows that differ only in form, 2 and 32, so the list left afterwards
  // shows which one the determiner chose.
  const Rows present = {{{0, 4}, {1, 1}, {3, 2}, {10, 1}}, {{0, 4}, {1, 1}, {3, 32}, {10, 1}}};
  struct Case {
    char cls;
    Letter letter;
    std::vector<int16_t> forms;  // the verb's forms afterwards
  };
  const Case cases[] = {
      {'t', {3, 'b'}, {32}},
      {'s', {5, 'a'}, {32}},
      {'t', {3, 'a'}, {2}},
      {'s', {8, 'e'}, {2}},
      {'t', {3, 'x'}, {2, 32}},
  };
  for (const Case& c : cases) {
    // The determiner is alternative 0 and the noun alternative 1 of the same position 0, directly
    // before the clause that starts at 1.
    BuildSentence(e_.get(), {P{{W{1, c.cls, {c.letter}, kMascSg, 0, 1}, Noun(2, kMascSg)}, 1, 0, 1},
                             P{{Pronoun(9, {{3, 'q'}, {7, 'x'}})}}, P{{W{3, 'v', {}, present}}}});
    Level(1, 1, 2, 2);
    ChooseSubClauseVerbForm(e_.get(), 1, 'A');
    std::vector<int16_t> forms;
    CHomonym* h = GetHomonymAt(e_.get(), 2, 0);
    // Reading stops at the first row with 0 in column 3. For {32} the surviving second row must
    // therefore have moved to the front; a cleared row left before it would give an empty list.
    for (int r = 0; h != nullptr && r < kFeatureRows && h->features[r][3] != 0; ++r) forms.push_back(h->features[r][3]);
    EXPECT_EQ(forms, c.forms) << c.cls << c.letter.ch;
  }
  // Another level or mode changes nothing.
  ChooseSubClauseVerbForm(e_.get(), 0, 'A');
  ChooseSubClauseVerbForm(e_.get(), 1, 'X');
}

}  // namespace

}  // namespace es_en
