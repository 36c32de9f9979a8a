// The subject search: one table of sentence fixtures, in the order of the
// rules. Each row gives the words, the level and the search to run, and the
// candidate (or search result) expected.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/tests/subject_search_fixtures.h"

namespace es_en {

SUBJECT_FIXTURES_DEFINE_FAKES

namespace {

using namespace subject_fixtures;

enum class Search { kFind, kNear, kBefore, kCandidate };

struct Case {
  const char* name;
  std::vector<P> words;
  int k, start, predicate, end;
  Search search;
  int16_t expected;                       // the candidate, or the search's answer
  int16_t fallback = -1;                  // the fallback expected afterwards
  std::function<void(CEngine*)> setUp = nullptr;
  int16_t levelZeroStart = -2;            // clauseStart[0] expected (-2: unchanged)
};

W CapitalName(int32_t id, char caseMark) {
  W name = Noun(id, 'a');
  name.more = {Noun(id, 'g')};  // a person and a place or firm
  name.caseMark = caseMark;
  return name;
}
W Saying(int32_t id) { return Verb(id, {{13, 'o'}}); }
// A "que": subordinator 3 'e', with a relative pronoun reading 3 'q' when asked.
W Que(int32_t id, bool relative) {
  W que = Word(id, 'j', {{3, 'e'}});
  if (relative) que.more = {Word(id, 'm', {{3, 'q'}, {4, 'h'}, {7, 'x'}})};
  return que;
}
// "me llamo": a first-person clitic (pronoun code 5 'o') and a verb whose
// written form is first person singular (verb mark 1) and which, read with an
// added accent, is also third person singular (mark 2); writtenThird gives the
// written form the third person too.
W Clitic(int32_t id, int16_t person) {
  return W{id, 'm', {{1, 'm'}, {5, 'o'}}, Rows{{{0, person}, {1, 1}}}};
}
W AccentVerb(int32_t id, bool writtenThird) {
  Rows rows = {{{0, 1}, {1, 1}, {3, 2}, {10, 1}}, {{0, 4}, {1, 1}, {3, 8}, {10, 2}}};
  if (writtenThird) rows.push_back({{0, 4}, {1, 1}, {3, 2}, {10, 1}});
  return W{id, 'v', {{1, 'v'}}, rows};
}
// "qu\x82" (animacy 'i') or "qui\x82n" ('a'): an interrogative pronoun
// (code 5 't') without a subject form.
W Interrogative(int32_t id, char animacy) {
  return W{id, 'm', {{1, 'm'}, {3, 'Q'}, {5, 't'}, {7, animacy}}, Third(1)};
}
// A class-A verb (code 14 'a', code 30 '1') whose code 130 is '2'.
W ClassAVerb(int32_t id) { return Verb(id, {{14, 'a'}, {30, '1'}, {130, '2'}}); }
// A verb that takes a direct object (code 14 'b'), and one that does not.
W Transitive(int32_t id) { return Verb(id, {{14, 'b'}}); }
W Intransitive(int32_t id) { return Verb(id, {{14, 'a'}}); }
// A noun group after the verb: its article (code 3 'a' definite, 'b'
// indefinite) as the first alternative, the noun current.
P Group(int32_t id, char article, char sem = 'a') {
  return P{{Word(id, 't', {{3, article}}), Noun(id + 1, sem)}, 1, 0, 1};
}
// "la casa que existe.": a relative "que" naming a thing (animacy 'i') at
// the level start, the verb after it ending the level and a full stop; the
// verb gets a subject frame ('*', flag 2).
// With loQue, the "lo que" opening the sentence (code 19 'L') before the
// verb and another verb ("lo que ocurre es malo").
std::vector<P> RelativeBeforeFinalVerb(W verb, bool loQue = false) {
  std::vector<Letter> letters = {{1, 'm'}, {3, 'q'}, {4, 'h'}, {7, 'i'}};
  if (loQue) letters.push_back({19, 'L'});
  const W que{2, 'm', letters, Third(1)};
  if (loQue) return Words({que, verb, Verb(4), Word(5, '.')});
  return Words({Noun(1, 'l'), que, verb, Word(4, '.')});
}
void GiveSubjectFrameAt(CEngine* e, int16_t p) {
  GovernmentFrame subject{};
  subject.govCode = '*';
  subject.govFlags = 2;
  GetWordAt(e, p)->homonyms.GetAt(0)->governments[0] = subject;
}
void GiveSubjectFrame(CEngine* e) { GiveSubjectFrameAt(e, 2); }
void GiveFirstSubjectFrame(CEngine* e) { GiveSubjectFrameAt(e, 1); }
P Name(int32_t id, const char* text) {
  W name = Noun(id, 'a');
  name.text = text;
  return P{{name}};
}
// A capitalised word the dictionary does not know: noun letter 1 'U', of
// either kind.
P UnknownName(int32_t id, const char* text) {
  W name = Noun(id, 'y', {{1, 'U'}});
  name.text = text;
  return P{{name}};
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a_set_candidate_is_kept", Words({Noun(1), Verb(2), Noun(3)}), 0, 0, 1, 2, Search::kFind, 2, -1,
       [](CEngine* e) { e->candidateGroup[0].word = 2; }},
      {"level_zero_infinitive_predicate_gets_none", Words({Noun(1), Infinitive(2)}), 0, 0, 1, 1, Search::kFind, -1},
      {"embedded_infinitive_after_para_gets_none", Words({Word(1, 'p', {{3, 'p'}}), Infinitive(2), Noun(3)}), 1, 0, 1, 2,
       Search::kFind, -1},
      {"embedded_infinitive_after_another_preposition_searches",
       Words({Word(1, 'p', {{3, 'd'}}), Infinitive(2), Noun(3)}), 1, 0, 1, 2, Search::kFind, 2},
      {"near_skips_a_noun_between_two_commas", Words({Noun(1), Comma(2), Noun(3), Comma(4), Verb(5)}), 0, 0, 4, 4,
       Search::kNear, 0},
      {"near_takes_the_nearest_agreeing_noun", Words({Noun(1), Noun(2), Verb(3)}), 0, 0, 2, 2, Search::kNear, 1},
      {"near_passes_a_noun_after_a_preposition", Words({Noun(1), Word(2, 'p'), Noun(3), Verb(4)}), 0, 0, 3, 3,
       Search::kNear, 0},
      {"near_inverts_a_capitalised_name_after_a_verb_of_saying", Words({Saying(1), CapitalName(2, 'L')}), 0, 0, 0, 1,
       Search::kNear, 1},
      {"near_leaves_a_lower_case_name_after_a_verb_of_saying", Words({Saying(1), CapitalName(2, ' ')}), 0, 0, 0, 1,
       Search::kNear, -1},
      {"near_leaves_a_capitalised_name_after_another_verb", Words({Verb(1), CapitalName(2, 'L')}), 0, 0, 0, 1,
       Search::kNear, -1},
      {"near_takes_a_person_after_the_predicate", Words({Verb(1), Noun(2)}), 0, 0, 0, 1, Search::kNear, 1},
      {"near_inverts_after_a_that_subordinator", Words({Que(1, false), Verb(2), Noun(3, 'f')}), 1, 0, 1, 2,
       Search::kNear, 2},
      {"near_keeps_the_object_after_a_relative_that_of_a_noun",
       Words({Noun(1), Que(2, true), Verb(3), Noun(4, 'f')}), 1, 1, 2, 3, Search::kNear, -1},
      {"near_takes_nothing_right_of_a_td1_predicate", Words({Verb(1, {{130, 't'}}), Noun(2)}), 0, 0, 0, 1,
       Search::kNear, -1},
      {"before_notes_a_refused_noun_as_fallback", Words({Noun(1, 'l'), ClassAVerb(2)}), 0, 0, 1, 1, Search::kBefore,
       -1, 0},
      {"the_fallback_noun_becomes_the_candidate", Words({Noun(1, 'l'), ClassAVerb(2)}), 0, 0, 1, 1, Search::kFind, 0},
      {"before_skips_an_insertion_between_commas",
       Words({Noun(1), Comma(2), Noun(3), Comma(4), Verb(5, {{130, '2'}})}), 0, 0, 4, 4, Search::kBefore, 0, 0},
      {"candidate_takes_an_inverted_subject", Words({Verb(1, {{130, '2'}}), Noun(2)}), 0, 0, 0, 1,
       Search::kCandidate, 1},
      {"candidate_stops_at_a_conjunction", Words({Verb(1, {{130, '2'}}), Word(2, 'c'), Noun(3)}), 0, 0, 0, 2,
       Search::kCandidate, -1},
      {"candidate_skips_an_insertion_between_commas",
       Words({Verb(1, {{130, '2'}}), Comma(2), Noun(3), Comma(4), Noun(5)}), 0, 0, 0, 4, Search::kCandidate, 4},
      {"an_infinitive_of_the_preceding_entry_becomes_the_subject", Words({Infinitive(1), Verb(2)}), 0, 1, 1, 1,
       Search::kFind, 0, -1, [](CEngine* e) { SetTable(e, {0, 1}, 1); }, 0},
      {"an_infinitive_after_a_preposition_is_no_subject", Words({Word(1, 'p'), Infinitive(2), Verb(3)}), 0, 2, 2, 2,
       Search::kFind, -1, -1, [](CEngine* e) { SetTable(e, {1, 2}, 1); }, 2},
      {"a_question_mark_after_the_level_runs_the_candidate_search",
       Words({Verb(1, {{130, '2'}}), Noun(2), Word(3, '?')}), 0, 0, 0, 1, Search::kFind, 1},
      {"a_name_agreeing_only_with_the_accent_reading_yields_to_the_clitic",
       Words({Clitic(1, 1), AccentVerb(2, false), Noun(3, 'n')}), 0, 0, 1, 2, Search::kFind, -1},
      {"a_name_agreeing_with_the_written_form_stays_the_candidate",
       Words({Clitic(1, 1), AccentVerb(2, true), Noun(3, 'n')}), 0, 0, 1, 2, Search::kFind, 2},
      {"a_clitic_that_fits_no_written_form_keeps_the_name", Words({Clitic(1, 4), AccentVerb(2, false), Noun(3, 'n')}),
       0, 0, 1, 2, Search::kFind, 2},
      // "tiene un perro", "come pan": the group after a verb that takes an
      // object is that object; a definite group, a name, or any group after a
      // verb without objects stays an inverted subject.
      {"an_indefinite_group_after_a_transitive_verb_is_its_object", {P{{Transitive(1)}}, Group(2, 'b')}, 0, 0, 0, 1,
       Search::kFind, -1},
      {"a_bare_noun_after_a_transitive_verb_is_its_object", Words({Transitive(1), Noun(2)}), 0, 0, 0, 1,
       Search::kFind, -1},
      {"a_definite_group_after_a_transitive_verb_stays_the_subject", {P{{Transitive(1)}}, Group(2, 'a')}, 0, 0, 0,
       1, Search::kFind, 1},
      {"a_name_after_a_transitive_verb_stays_the_subject", {P{{Transitive(1)}}, Name(2, "Juan")}, 0, 0, 0, 1,
       Search::kFind, 1},
      {"an_unknown_capitalised_name_after_a_transitive_verb_is_its_object",
       {P{{Transitive(1)}}, UnknownName(2, "Windows")}, 0, 0, 0, 1, Search::kFind, -1},
      {"an_unknown_capitalised_name_after_a_clitic_and_a_transitive_verb_stays_the_subject",
       {P{{Clitic(1, 4)}}, P{{Transitive(2)}}, UnknownName(3, "Pedrito")}, 0, 0, 1, 2, Search::kFind, 2},
      {"an_indefinite_group_after_an_intransitive_verb_stays_the_subject", {P{{Intransitive(1)}}, Group(2, 'b')}, 0,
       0, 0, 1, Search::kFind, 1},
      {"a_group_after_a_transitive_verb_with_an_object_clitic_stays_the_subject",
       {P{{Word(1, 'm', {{3, 'x'}, {4, 'd'}})}}, P{{Transitive(2)}}, Group(3, 'b')}, 0, 0, 1, 2, Search::kFind, 2,
       -1, [](CEngine* e) { SetDirectObjectClitic(e, 0, 0, -1); }},
      {"a_definite_group_after_a_dative_and_a_verb_of_two_objects_is_its_object",
       {P{{Word(1, 'm', {{3, 'm'}, {4, 'e'}})}}, P{{Verb(2, {{14, 'd'}})}}, Group(3, 'a')}, 0, 0, 1, 2, Search::kFind,
       -1},
      {"a_definite_group_after_a_verb_of_two_objects_without_a_dative_stays_the_subject",
       {P{{Verb(1, {{14, 'd'}})}}, Group(2, 'a')}, 0, 0, 0, 1, Search::kFind, 1},
      // "Viene el tren.", "come pan": a verb that wants a person refuses a
      // thing after it as its subject only where the thing can be its object.
      {"a_thing_after_an_intransitive_verb_that_wants_a_person_stays_the_subject",
       {P{{Verb(1, {{14, 'a'}, {30, '1'}})}}, Group(2, 'a', 'l')}, 0, 0, 0, 1, Search::kFind, 1},
      {"a_thing_after_a_transitive_verb_that_wants_a_person_is_no_subject",
       {P{{Verb(1, {{14, 'b'}, {30, '1'}})}}, Group(2, 'a', 'l')}, 0, 0, 0, 1, Search::kFind, -1},
      // The thing a relative names is the object of a final verb that takes
      // one ("el libro que lee."), the subject of one that does not.
      {"a_relative_thing_before_a_final_intransitive_verb_is_its_subject", RelativeBeforeFinalVerb(Intransitive(3)), 1,
       1, 2, 2, Search::kBefore, 1, 1, GiveSubjectFrame},
      {"a_relative_thing_before_a_final_transitive_verb_is_no_subject", RelativeBeforeFinalVerb(Transitive(3)), 1, 1,
       2, 2, Search::kBefore, -1, 1, GiveSubjectFrame},
      {"a_relative_thing_before_a_final_verb_of_a_person_taking_an_object_is_no_candidate",
       RelativeBeforeFinalVerb(Verb(3, {{14, 'b'}, {30, '1'}})), 1, 1, 2, 2, Search::kFind, -1, -1, GiveSubjectFrame},
      {"lo_que_before_an_intransitive_verb_is_its_subject", RelativeBeforeFinalVerb(Intransitive(3), true), 1, 0, 1,
       1, Search::kBefore, 0, 0, GiveFirstSubjectFrame},
      {"lo_que_before_a_transitive_verb_is_no_subject", RelativeBeforeFinalVerb(Transitive(3), true), 1, 0, 1, 1,
       Search::kBefore, -1, 0, GiveFirstSubjectFrame},
      // "\xA8Qu\x82 pas\xA2?", "\xA8Qui\x82n vino?": an interrogative opening the
      // level is the subject of a verb after it when it names a person or
      // the verb takes no object; never of a copula.
      {"an_interrogative_thing_before_a_verb_without_objects_is_its_subject",
       Words({Interrogative(1, 'i'), Verb(2, {{14, 'a'}}), Word(3, '?')}), 1, 0, 1, 1, Search::kFind, 0},
      {"an_interrogative_thing_before_a_clitic_and_such_a_verb_is_its_subject",
       Words({Interrogative(1, 'i'), Clitic(2, 4), Verb(3, {{14, 'a'}}), Word(4, '?')}), 1, 0, 2, 2, Search::kFind, 0},
      {"an_interrogative_thing_before_a_transitive_verb_is_none",
       Words({Interrogative(1, 'i'), Verb(2, {{14, 'b'}}), Word(3, '?')}), 1, 0, 1, 1, Search::kFind, -1},
      {"an_interrogative_person_before_a_transitive_verb_is_its_subject",
       Words({Interrogative(1, 'a'), Verb(2, {{14, 'b'}}), Word(3, '?')}), 1, 0, 1, 1, Search::kFind, 0},
      {"an_interrogative_person_before_a_copula_is_none",
       Words({Interrogative(1, 'a'), Verb(2, {{130, '2'}}), Word(3, '?')}), 1, 0, 1, 1, Search::kFind, -1},
      {"without_the_question_mark_a_code_130_2_level_start_gets_none",
       Words({Verb(1, {{130, '2'}}), Noun(2), Word(3, '.')}), 0, 0, 0, 1, Search::kFind, -1},
  };
  return cases;
}

class SubjectSearch : public ::testing::TestWithParam<Case> {};

TEST_P(SubjectSearch, finds_the_expected_subject) {
  const Case& c = GetParam();
  Engine e;
  BuildSentence(e.get(), c.words);
  SetLevel(e.get(), c.k, c.start, c.predicate, c.end);
  if (c.setUp) c.setUp(e.get());
  const std::string before = SentenceSnapshot(e.get());
  int16_t fallback = -1;
  const int16_t k = static_cast<int16_t>(c.k), start = static_cast<int16_t>(c.start);
  const int16_t pred = static_cast<int16_t>(c.predicate), end = static_cast<int16_t>(c.end);
  switch (c.search) {
    case Search::kFind:
      FindClauseSubject(e.get(), k);
      EXPECT_EQ(e->candidateGroup[c.k].word, c.expected);
      break;
    case Search::kNear:
      EXPECT_EQ(SearchSubjectNearPredicate(e.get(), k, start, pred, end), c.expected);
      break;
    case Search::kBefore:
      EXPECT_EQ(SearchSubjectBeforePredicate(e.get(), k, start, pred, &fallback), c.expected);
      EXPECT_EQ(fallback, c.fallback);
      break;
    case Search::kCandidate:
      EXPECT_EQ(SearchSubjectCandidate(e.get(), k, start, pred, end, &fallback), c.expected);
      break;
  }
  // A kept expected subject answers as a fresh one, in both searches.
  if (c.search == Search::kBefore || c.search == Search::kCandidate) {
    CExpectedSubject expected;
    for (int round = 0; round < 2; ++round) {
      int16_t kept = -1;
      const int16_t found = c.search == Search::kBefore
                                ? SearchSubjectBeforePredicate(e.get(), k, start, pred, &kept, &expected)
                                : SearchSubjectCandidate(e.get(), k, start, pred, end, &kept, &expected);
      EXPECT_EQ(found, c.expected) << "round " << round;
    }
  }
  if (c.levelZeroStart != -2) {
    EXPECT_EQ(e->clauseStart[0], c.levelZeroStart);
  }
  EXPECT_EQ(SentenceSnapshot(e.get()), before) << "the search changed the sentence";
}

INSTANTIATE_TEST_SUITE_P(Rules, SubjectSearch, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SubjectSearchLevels, a_level_outside_the_frames_or_without_predicate_finds_nothing) {
  Engine e;
  BuildSentence(e.get(), Words({Noun(1), Verb(2)}));
  SetLevel(e.get(), 0, 0, -1, 1);
  FindClauseSubject(e.get(), 0);
  EXPECT_EQ(e->candidateGroup[0].word, -1);
  FindClauseSubject(e.get(), 7);
  int16_t fallback = -1;
  EXPECT_EQ(SearchSubjectBeforePredicate(e.get(), -1, 0, 1, &fallback), -1);
  EXPECT_EQ(SearchSubjectCandidate(e.get(), 5, 0, 1, 1, nullptr), -1);
}

}  // namespace

}  // namespace es_en
