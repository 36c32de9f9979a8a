// Government search: preposition kinds, animate objects, predicative
// agreement, the adjective stop, the reflexive retry and the clitic restore.
#include "engine/spanish_english/valency/government_search.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/government_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

using namespace government_fixtures;
using word_fixtures::EngineWithWords;

// Checks which government entry of a verb fits the words of its clause, and what the search leaves
// behind in the level. A case builds a sentence, opens the level over it, sets any subject,
// candidate or clitic, and only then searches, because the search reads that state. InLevel0 asks
// at level 0 and copies the leading bytes of the ValencySlot into a GovernmentEntry, so the two
// layouts must match over that size. In the result kindLetter 0 means nothing was found, and
// position is the found word, counted from 0.
GovernmentEntry InLevel0(CEngine* e, int16_t verb, char kind) {
  ValencySlot out{};
  GetGovernmentInLevel(e, &out, verb, kind, 0);
  GovernmentEntry g;
  std::memcpy(&g, &out, sizeof g);
  return g;
}

TEST(FindGovernment, the_preposition_must_be_the_entry_kind) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{VerbWith({{{'a'}}})}, {Prep('a')}, {Noun()}});
  OpenLevel(e, 3, 0);
  GovernmentEntry g = InLevel0(e, 0, 'n');
  // The answer keeps the entry's own letter 'a', not the 'n' that was asked for. The position is
  // that of the noun at 2, not of the preposition at 1.
  EXPECT_EQ(g.kindLetter, 'a');
  EXPECT_EQ(g.position, 2) << "the noun after 'a'";

  words.UseSentence({{VerbWith({{{'a'}}})}, {Noun()}});
  OpenLevel(e, 2, 0);
  EXPECT_EQ(InLevel0(e, 0, 'n').kindLetter, 0) << "a bare object needs kind '*'";
  words.UseSentence({{VerbWith({{{'*'}}})}, {Noun()}});
  OpenLevel(e, 2, 0);
  EXPECT_EQ(InLevel0(e, 0, 'n').position, 1);
}

TEST(FindGovernment, an_animate_object_entry_refuses_an_inanimate_noun) {
  EngineWithWords words;
  CEngine* e = words.engine();
  Entry animate;
  animate.animate = true;
  // The two sentences differ only in the noun's position 8 letter: the same animate entry refuses
  // 'l' and accepts 'p'.
  for (auto [cls, found] : {std::pair{'l', false}, std::pair{'p', true}}) {
    words.UseSentence({{VerbWith({{animate}})}, {Noun({{8, cls}})}});
    OpenLevel(e, 2, 0);
    EXPECT_EQ(InLevel0(e, 0, 'n').kindLetter != 0, found) << "noun class " << cls;
  }
}

// "comprado horas antes": a noun of time measure is no object.
TEST(FindGovernment, a_noun_of_time_measure_is_no_object) {
  EngineWithWords words;
  CEngine* e = words.engine();
  for (auto [code32, found] : {std::pair{'q', false}, std::pair{'0', true}}) {
    words.UseSentence({{VerbWith({{{'*'}}})}, {Noun({{32, code32}})}});
    OpenLevel(e, 2, 0);
    EXPECT_EQ(InLevel0(e, 0, 'n').kindLetter != 0, found) << "noun code 32 " << code32;
  }
}

TEST(FindGovernment, a_predicative_tied_to_a_noun_subject_must_agree_with_it) {
  EngineWithWords words;
  CEngine* e = words.engine();
  Entry predicative{'*', false, true};
  struct Case {
    // The word goes into one sentence and is not deleted here, so a new row needs a word of its
    // own.
    CWord* subject;
    int16_t adjectiveGender;
    bool found;
  };
  // Gender 1 against 1 is found and 1 against 2 is refused. The pronoun row accepts gender 2, so
  // the agreement rule is tied to a noun subject.
  const Case cases[] = {{Noun({}, 1), 1, true}, {Noun({}, 1), 2, false}, {Pronoun({{4, 'a'}}), 2, true}};
  for (const Case& c : cases) {
    words.UseSentence({{c.subject}, {VerbWith({{predicative}})}, {Adjective(c.adjectiveGender)}});
    OpenLevel(e, 3, 1);
    // The subject is recorded before the search, since the adjective is compared with the word
    // held in this slot.
    e->subjects[0][0].word = 0;
    const GovernmentEntry g = InLevel0(e, 1, 'a');
    EXPECT_EQ(g.kindLetter != 0, c.found) << "adjective gender " << c.adjectiveGender;
    if (c.found) {
      EXPECT_EQ(g.position, 2);
    }
  }
}

TEST(FindGovernment, a_single_class_adjective_before_the_found_word_ends_the_search) {
  EngineWithWords words;
  CEngine* e = words.engine();
  Entry predicative{'*', false};
  // Both sentences have commas at 1 and 3 and the wanted adjective at 4. Only the word at 2
  // differs: an adjective there ends the search with nothing, a preposition lets it go on to 4.
  words.UseSentence({{VerbWith({{predicative}})}, {Mark(',')}, {Adjective()}, {Mark(',')}, {Adjective()}, {Mark('.')}});
  OpenLevel(e, 6, 0);
  EXPECT_EQ(InLevel0(e, 0, 'a').kindLetter, 0);
  words.UseSentence({{VerbWith({{predicative}})}, {Mark(',')}, {Prep('d')}, {Mark(',')}, {Adjective()}, {Mark('.')}});
  OpenLevel(e, 6, 0);
  EXPECT_EQ(InLevel0(e, 0, 'a').position, 4) << "the comma pair is passed";
}

TEST(FindGovernment, restores_the_reflexive_clitic_when_it_ends_without_an_entry) {
  EngineWithWords words;
  CEngine* e = words.engine();
  Entry predicative{'*', false};
  // The adjective between the commas at 1 and 3 makes the search fail, as in the test above. The
  // pronoun at 4 is there to be recorded as the clitic, and its position 3 'm' allows a retry
  // without it.
  words.UseSentence({{VerbWith({{predicative}})},
                     {Mark(',')},
                     {Adjective()},
                     {Mark(',')},
                     {Pronoun({{3, 'm'}, {7, 'i'}})},
                     {Adjective()},
                     {Mark('.')}});
  OpenLevel(e, 7, 0);
  SetReflexiveClitic(e, 0, 4, -1);
  EXPECT_EQ(InLevel0(e, 0, 'a').kindLetter, 0);
  // The failed search must leave the level as it found it: the clitic is recorded again, and at
  // the same word 4.
  EXPECT_EQ(HasReflexiveClitic(e, 0, -1), 1) << "a retry removed it; the exit put it back";
  EXPECT_EQ(FindReflexiveCliticSlot(e, 0, -1).word, 4);
}

TEST(FindGovernment, a_reflexive_clitic_becomes_the_subject_when_the_retry_finds_an_entry) {
  EngineWithWords words;
  CEngine* e = words.engine();
  Entry predicative{'*', false, true};
  words.UseSentence({{Pronoun({{3, 'm'}})}, {VerbWith({{predicative}})}, {Adjective()}});
  OpenLevel(e, 3, 1);
  // Word 0 starts as the clitic. With it recorded the entry is refused; the retry without it finds
  // the adjective at 2, and word 0 then moves from the clitic slot to the subject slot.
  SetReflexiveClitic(e, 0, 0, -1);
  const GovernmentEntry g = InLevel0(e, 1, 'a');
  EXPECT_EQ(g.position, 2);
  EXPECT_EQ(HasReflexiveClitic(e, 0, -1), 0);
  EXPECT_EQ(GetSubjectWord(e, 0, -1), 0);

  // The position 3 letter is the only change from the sentence above, so it alone decides whether
  // the clitic may be given up.
  words.UseSentence({{Pronoun({{3, 'x'}})}, {VerbWith({{predicative}})}, {Adjective()}});
  OpenLevel(e, 3, 1);
  SetReflexiveClitic(e, 0, 0, -1);
  EXPECT_EQ(InLevel0(e, 1, 'a').kindLetter, 0) << "a clitic of position 3 'x' is not retried; a plain entry refuses it";
  EXPECT_EQ(HasReflexiveClitic(e, 0, -1), 1);
  EXPECT_EQ(HasSubject(e, 0, -1), 0);
}

// The entries are those of the predicate's last alternative: without them
// the answer is the empty entry and no subject is set.
TEST(FindGovernment, a_last_alternative_without_entries_finds_nothing) {
  EngineWithWords words;
  CEngine* e = words.engine();
  for (auto [lastHasEntry, found] : {std::pair{true, true}, std::pair{false, false}}) {
    // Both verbs are alternatives at position 0 and exactly one has an entry, so the result shows
    // which of them was asked.
    CWord* first = lastHasEntry ? VerbWith({{}}) : VerbWith({{{'*'}}});
    CWord* last = lastHasEntry ? VerbWith({{{'*'}}}) : VerbWith({{}});
    words.UseSentence({{first, last}, {Noun()}});
    OpenLevel(e, 2, 0);
    const GovernmentEntry g = InLevel0(e, 0, 'n');
    EXPECT_EQ(g.position, found ? 1 : -1) << "last alternative with an entry: " << lastHasEntry;
    if (!found) {
      EXPECT_EQ(g.kindLetter, 0);
      // An empty entry has 0 as its letter but -1 as its positions, because 0 is a real word
      // position.
      EXPECT_EQ(g.predicatePosition, -1);
      EXPECT_EQ(HasSubject(e, 0, -1), 0);
    }
  }
}

// "Parece triste.", "Juan parece triste.": a clause whose subject is left
// out or only its candidate; the candidate must agree.
TEST(FindGovernment, a_predicative_tied_to_the_subject_fits_a_clause_without_one) {
  EngineWithWords words;
  CEngine* e = words.engine();
  Entry predicative{'*', false, true};
  struct Case {
    bool candidate;
    int16_t adjectiveGender;
    bool found;
  };
  constexpr Case cases[] = {{false, 2, true}, {true, 1, true}, {true, 2, false}};
  for (const Case& c : cases) {
    words.UseSentence({{Noun({}, 1)}, {VerbWith({{predicative}})}, {Adjective(c.adjectiveGender)}});
    OpenLevel(e, 3, 1);
    // Without a candidate the clause starts at the verb, which leaves the noun at 0 outside, and
    // gender 2 is accepted. With one, the noun is inside and its gender 1 refuses an adjective of
    // gender 2.
    e->clauseStart[0] = c.candidate ? 0 : 1;
    e->candidateGroup[0].word = c.candidate ? 0 : -1;
    const GovernmentEntry g = InLevel0(e, 1, 'a');
    EXPECT_EQ(g.kindLetter != 0, c.found) << "candidate " << c.candidate << ", adjective gender " << c.adjectiveGender;
    // The candidate is only compared with the adjective; the search does not record it as the
    // subject.
    EXPECT_EQ(HasSubject(e, 0, -1), 0);
  }
}

TEST(MatchGovernmentEntry, the_last_matching_reading_wins) {
  EngineWithWords words;
  CEngine* e = words.engine();
  // The third reading has kind 'd', which does not fit a bare noun. The winner is therefore '2',
  // the last reading that matches, and not '3', the last one of the verb.
  Entry first, second, other{'d'};
  first.tag = '1';
  second.tag = '2';
  other.tag = '3';
  words.UseWordList({VerbWith({{first}, {second}, {other}}), Noun()});
  // Positions in a word list count from 1, so the verb is 1 and the object 2. The second call
  // passes -1 in place of that 2 and gets the empty entry.
  const GovernmentEntry g = MatchGovernmentEntry(e, 1, GetWordAt(e, 1), -1, -1, 2, -1, -1);
  EXPECT_EQ(g.secondLetter, '2');
  EXPECT_EQ(g.position, 2);
  EXPECT_EQ(MatchGovernmentEntry(e, 1, GetWordAt(e, 1), -1, -1, -1, -1, -1).kindLetter, 0) << "no object";
}

TEST(IsGovernedBy, asks_at_the_given_position_without_a_level) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseWordList({VerbWith({{{'a'}}}), Prep('a'), Noun()});
  EXPECT_EQ(IsGovernedBy(e, 1, 'n', 3), 1);
  EXPECT_EQ(IsGovernedBy(e, 1, 'a', 3), 0) << "no predicative entry";
  // Position 7 is past the three words of the list, and the answer is a plain 0.
  EXPECT_EQ(IsGovernedBy(e, 7, 'n', 3), 0) << "no governor there";
}

}  // namespace

}  // namespace es_en
