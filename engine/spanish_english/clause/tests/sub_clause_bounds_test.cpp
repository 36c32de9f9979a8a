// Sub-clause delimiting: one table per rule family, in the order of the
// cascade. Each row gives the words, the level (start and predicate), the
// sub-clause table and the mode, and the end expected. Every row runs once
// more in trial mode to show that the sentence is left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/sub_clause_bounds.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/tests/subject_search_fixtures.h"

namespace es_en {

SUBJECT_FIXTURES_DEFINE_FAKES

namespace {

using namespace subject_fixtures;

// Word ids count from 1 but positions count from 0, so Verb(2) stands at position 1; start,
// predicate, verbs and expected all hold positions.
struct Case {
  const char* name;
  std::vector<P> words;
  int k, start, predicate;
  std::vector<int16_t> verbs;  // the sub-clause table
  // An index into verbs, not a position in the sentence: with verbs {1, 5} and cur 0 the current
  // verb is the one at position 1.
  int cur;                     // its current entry
  int16_t mode;
  int16_t expected;            // clauseEnd[k]
  std::function<void(CEngine*)> check = nullptr;
  // Set, it makes the second test skip the row, because the sentence compared there would come out
  // one word shorter.
  bool trialEdits = false;     // the trial run may edit (a particle before an infinitive)
  // Runs as the last step of Prepare, so what it writes overrides the level set up there, in both
  // tests.
  std::function<void(CEngine*)> setUp = nullptr;
};

W Particle(int32_t id) { return Word(id, 'k', {{3, 'i'}}); }
// Stands at position 0 as the predicate of level 0 in the rows that try the comma of level 1, so
// that the noun after the comma can count as its object.
W StarVerb(int32_t id) {
  W v = Verb(id);
  v.govCode = '*';
  v.govFlags = 2;
  return v;
}
P WithRole(W w, char role) { return P{{w}, 0, 0, 0, role}; }
// Words builds positions without a role, so a row that needs one appends its last positions
// ready-made. The first list is taken by value and the copy grows.
std::vector<P> Join(std::vector<P> a, const std::vector<P>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr int16_t kNormal = -1;

// Differs from Verb only in its text, which ends in the preposition. The last two rows of
// LastVerbCases differ in nothing else that matters to the rule, and the end moves from 1 to 2.
W PhraseVerb(int32_t id) {
  W v = Verb(id);
  v.text = "encontrar en";
  return v;
}
// Puts the subject and the candidate group of level 0 on the word at position 0. It touches no
// other level, so it fits only rows with k 0.
void SubjectAndCandidate(CEngine* e) { e->subjects[0][0].word = e->candidateGroup[0].word = 0; }

// Branch I: another verb follows.
const std::vector<Case>& NextVerbCases() {
  // Each row has two verbs and cur 0, so entry 1 supplies the next verb and the expected end lies
  // before it.
  static const std::vector<Case> cases = {
      {"a_bracketed_level_ends_at_its_closing_bracket",
       Words({Mark(1, '(', '('), Verb(2), Noun(3), Mark(4, ')', ')'), Noun(5), Verb(6)}), 0, 0, 1, {1, 5}, 0, kNormal,
       3},
      {"a_particle_before_the_next_verb_goes_onto_it",
       Words({Noun(1), Verb(2), Noun(3), Particle(4), Verb(5)}), 0, 0, 1, {1, 4}, 0, kNormal, 2,
       [](CEngine* e) {
         // Five words became four and the verb moved from position 4 to 3. A failure here must
         // leave the lambda, since position 3 would still hold the particle and the checks below
         // would read the wrong word.
         ASSERT_EQ(e->sentence->Count(), 4);
         EXPECT_EQ(GetWordAt(e, 3)->wordId, 5);
         // The particle carried 'i' as code 3; the verb keeps it as code 417 after the particle is
         // deleted.
         EXPECT_EQ(GetWordAt(e, 3)->homonyms.GetAt(0)->grammarCode[417], 'i');
         EXPECT_EQ(e->subClauses[1].verb, 3);  // the table follows the deletion
       }},
      {"in_trial_mode_the_level_ends_before_the_particle",
       Words({Noun(1), Verb(2), Noun(3), Particle(4), Verb(5)}), 0, 0, 1, {1, 4}, 0, kTrialMode, 2,
       [](CEngine* e) { EXPECT_EQ(e->sentence->Count(), 5); }},
      {"a_particle_before_an_infinitive_goes_onto_it_in_trial_mode_too",
       Words({Noun(1), Verb(2), Noun(3), Particle(4), Infinitive(5)}), 0, 0, 1, {1, 4}, 0, kTrialMode, 2,
       [](CEngine* e) {
         ASSERT_EQ(e->sentence->Count(), 4);
         EXPECT_EQ(GetWordAt(e, 3)->homonyms.GetAt(0)->grammarCode[417], 'i');
       },
       true},
      {"a_conjunction_after_the_predicate_ends_the_level_there",
       Words({Noun(1), Verb(2), Word(3, 'c'), Noun(4), Verb(5)}), 0, 0, 1, {1, 4}, 0, kNormal, 1},
      {"the_subject_of_the_next_verb_ends_the_level_before_it",
       Words({Noun(1), Verb(2), Word(3, 'p'), Noun(4), Noun(5), Verb(6)}), 0, 0, 1, {1, 5}, 0, kNormal, 3,
       [](CEngine* e) {
         // The row's setUp wrote 0 to the subject and left the candidate group alone, so 0 and -1
         // are the values from before the call. The next verb's subject is the noun at 4, hence
         // the end at 3.
         EXPECT_EQ(e->subjects[0][0].word, 0);  // saved and put back around the searches
         EXPECT_EQ(e->candidateGroup[0].word, -1);
       },
       false, [](CEngine* e) { e->subjects[0][0].word = 0; }},
      {"a_clause_opener_ends_the_level_before_it_and_its_comma",
       Words({Noun(1), Verb(2), Noun(3), Comma(4), Word(5, 'j'), Verb(6)}), 0, 0, 1, {1, 5}, 0, kNormal, 2},
      {"the_last_comma_ends_the_level", Words({Noun(1), Verb(2), Noun(3), Comma(4), Word(5, 'd'), Verb(6)}), 0, 0, 1,
       {1, 5}, 0, kNormal, 2},
  };
  return cases;
}

// R0 and branch II: no next verb, or a quoted level 1 before its reporting verb.
const std::vector<Case>& LastVerbCases() {
  // In each row cur is the last entry, so no verb follows in the table. Rows with k 1 have two
  // verbs: entry 0 is the predicate of level 0 and entry 1 that of level 1.
  static const std::vector<Case> cases = {
      {"a_quoted_level_one_before_its_reporting_verb_is_dissolved",
       Words({Mark(1, '"', '('), Noun(2), Verb(3), Mark(4, '"', ')'), Comma(5), Verb(6, {{13, 'o'}}), Noun(7)}), 1, 0,
       5, {2, 5}, 1, kNormal, 2,
       [](CEngine* e) {
         // Level 1 had its predicate at 5, the reporting verb, and -1 marks it as closed. The next
         // row runs the same words in trial mode and expects 5 to stay, which the snapshot test
         // does not compare.
         EXPECT_EQ(e->predicate[1], -1);
         EXPECT_EQ(e->subClauseCur, -1);
       }},
      {"in_trial_mode_the_quoted_level_one_stays",
       Words({Mark(1, '"', '('), Noun(2), Verb(3), Mark(4, '"', ')'), Comma(5), Verb(6, {{13, 'o'}}), Noun(7)}), 1, 0,
       5, {2, 5}, 1, kTrialMode, 3, [](CEngine* e) { EXPECT_EQ(e->predicate[1], 5); }},
      {"a_level_opened_by_a_bracket_ends_at_the_closing_one",
       Words({Mark(1, '(', '('), Verb(2), Noun(3), Mark(4, ')', ')'), Noun(5)}), 0, 0, 1, {1}, 0, kNormal, 3},
      {"the_comma_ends_level_one_before_the_earlier_verbs_object",
       Words({StarVerb(1), Verb(2), Noun(3), Comma(4), Noun(5, 'a', {{9, 'T'}})}), 1, 1, 1, {0, 1}, 1, kNormal, 2},
      {"an_enumeration_after_the_comma_stays_in_level_one",
       Words({StarVerb(1), Verb(2), Noun(3), Comma(4), Noun(5, 'a', {{9, 'T'}}), Comma(6), Noun(7)}), 1, 1, 1, {0, 1},
       1, kNormal, 6},
      {"a_parallel_prepositional_phrase_stays_in_level_one",
       Words({StarVerb(1), Verb(2), Word(3, 'p', {{3, 'd'}}), Noun(4), Comma(5), Noun(6, 'a', {{9, 'T'}}), Comma(7),
              Word(8, 'p', {{3, 'd'}}), Noun(9)}),
       1, 1, 1, {0, 1}, 1, kNormal, 8},
      {"a_relative_word_after_the_predicate_ends_the_level",
       Words({Noun(1), Verb(2), Noun(3), Word(4, 'm', {{3, 'q'}}), Word(5, 'a')}), 0, 0, 1, {1}, 0, kNormal, 2},
      {"a_relative_word_of_a_subject_group_does_not",
       Join(Words({Noun(1), Verb(2), Noun(3)}), {WithRole(Word(4, 'm', {{3, 'q'}}), 'S'), P{{Word(5, 'a')}}}), 0, 0, 1,
       {1}, 0, kNormal, 4},
      // "que se encuentran en cada esquina": a free noun after the level's
      // subject and verb ends the level before it, unless the verb phrase
      // took in the preposition that governs it.
      {"a_free_noun_after_the_subject_and_the_verb_ends_the_level", Words({Noun(1), Verb(2), Noun(3)}), 0, 0, 1, {1},
       0, kNormal, 1, nullptr, false, SubjectAndCandidate},
      {"a_noun_after_a_verb_phrase_ending_in_its_preposition_stays", Words({Noun(1), PhraseVerb(2), Noun(3)}), 0, 0,
       1, {1}, 0, kNormal, 2, nullptr, false, SubjectAndCandidate},
  };
  return cases;
}

void Prepare(CEngine* e, const Case& c) {
  BuildSentence(e, c.words);
  SetLevel(e, c.k, c.start, c.predicate, -1);
  // Level 1 lies within level 0, which needs a predicate of its own; for k 0 the call above has
  // already set it.
  if (c.k == 1) e->predicate[0] = c.verbs.front();
  SetTable(e, {}, 0);
  // The increment comes before the store, so the table must be emptied first: verbs {1, 5} then
  // fill entries 0 and 1 and leave subClauseLast at 1.
  for (int16_t v : c.verbs) e->subClauses[++e->subClauseLast].verb = v;
  e->subClauseCur = static_cast<int16_t>(c.cur);
  if (c.setUp) c.setUp(e);
}

class SubClauseBounds : public ::testing::TestWithParam<Case> {};

TEST_P(SubClauseBounds, ends_the_level_where_the_rule_says) {
  const Case& c = GetParam();
  Engine e;
  Prepare(e.get(), c);
  const int16_t end = DelimitSubClause(e.get(), static_cast<int16_t>(c.k), c.mode);
  EXPECT_EQ(end, c.expected);
  // The end is both returned and stored in the level, and the two must agree.
  EXPECT_EQ(e->clauseEnd[c.k], end);
  if (c.check) c.check(e.get());
}

TEST_P(SubClauseBounds, trial_mode_leaves_the_sentence_as_it_was) {
  const Case& c = GetParam();
  // The skip also returns from the test, so nothing below runs for such a row.
  if (c.trialEdits) GTEST_SKIP() << "the particle before an infinitive moves in every mode";
  Engine e;
  Prepare(e.get(), c);
  // Taken after Prepare, so the changes made by a row's setUp belong to the state that must
  // survive. The row's own mode and expected end play no part in this test.
  const std::string before = SentenceSnapshot(e.get());
  const int16_t subject = e->subjects[c.k][0].word, candidate = e->candidateGroup[c.k].word;
  DelimitSubClause(e.get(), static_cast<int16_t>(c.k), kTrialMode);
  EXPECT_EQ(SentenceSnapshot(e.get()), before);
  EXPECT_EQ(e->subjects[c.k][0].word, subject);
  EXPECT_EQ(e->candidateGroup[c.k].word, candidate);
}

// GoogleTest builds the test name from this string, so row names must be unique within a table and
// use only letters, digits and underscores.
auto Name = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(NextVerb, SubClauseBounds, ::testing::ValuesIn(NextVerbCases()), Name);
INSTANTIATE_TEST_SUITE_P(LastVerb, SubClauseBounds, ::testing::ValuesIn(LastVerbCases()), Name);

}  // namespace

}  // namespace es_en
