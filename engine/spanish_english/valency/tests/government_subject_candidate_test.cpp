// CheckSubjectCandidate (0 = may be the subject): brackets, the 'y'
// preposition, time nouns and the government entries it leaves in the level.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/government_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

namespace {

using namespace government_fixtures;
using word_fixtures::EngineWithWords;

// Sets a word beside a verb, opens the level over the sentence and asks whether the word can be
// the verb's subject. Most refusals are shown against an accepted case that differs in few
// properties. The call also writes to the level's selected valency slots, so a test that looks at
// them has to plant its values before the call.
CWord* Verb(std::vector<Letter> letters = {}, int16_t number = 1) {
  return MakeWord({{'v', letters, {PN(4, number, 2)}}}, "v");
}
CWord* PluralNoun() { return MakeWord({{'n', {}, {PN(4, 2)}}}, "n"); }

TEST(CheckSubjectCandidate, bracketed_words_are_never_candidates) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Noun()}, {Verb()}});
  OpenLevel(e, 2, 1);
  EXPECT_EQ(CheckSubjectCandidate(e, 0, 0, 0), 0);
  GetWordAt(e, 0)->enclosureMark = '(';
  EXPECT_EQ(CheckSubjectCandidate(e, 0, 0, 0), 1) << "one bracketed alternative";
  words.UseSentence({{Mark('('), Noun(), Mark(')')}, {Verb()}});
  // The current word is the noun and not a bracket, so the refusal comes from the brackets joined
  // around it and not from its word class.
  words.Slot(0)->current = 1;
  OpenLevel(e, 2, 1);
  EXPECT_EQ(CheckSubjectCandidate(e, 0, 0, 0), 1) << "joined bracket group";
  words.UseSentence({{MakeWord({{'d'}})}, {Verb()}});
  OpenLevel(e, 2, 1);
  EXPECT_EQ(CheckSubjectCandidate(e, 0, 0, 0), 1) << "not nominal";
}

TEST(CheckSubjectCandidate, after_a_y_preposition_only_a_joined_plural_group_with_a_plural_verb) {
  EngineWithWords words;
  CEngine* e = words.engine();
  struct Case {
    bool joined;
    int16_t verbNumber;
    bool pluralNoun;
    int16_t answer;
  };
  // The first row meets all three conditions and is accepted. Each later row breaks exactly one of
  // them: the joining, the verb's plural, then the nouns' plural.
  const Case cases[] = {{true, 2, true, 0}, {false, 2, true, 1}, {true, 1, true, 1}, {true, 2, false, 1}};
  for (const Case& c : cases) {
    words.UseSentence({{MakeWord({{'p', {{3, 'y'}, {2, 'e'}}}})},
                       {c.pluralNoun ? PluralNoun() : Noun(), c.pluralNoun ? PluralNoun() : Noun()},
                       {Verb({}, c.verbNumber)}});
    if (c.joined) words.Slot(1)->third = 1;
    OpenLevel(e, 3, 2);
    EXPECT_EQ(CheckSubjectCandidate(e, 1, 0, 0), c.answer)
        << "joined " << c.joined << " verb number " << c.verbNumber << " plural " << c.pluralNoun;
  }
}

TEST(CheckSubjectCandidate, time_nouns_follow_the_predicate_and_its_governments) {
  EngineWithWords words;
  CEngine* e = words.engine();
  // This verb has no government entries, so the acceptance rests on its position 130 letter,
  // unlike the next sentence, where an entry decides.
  words.UseSentence({{Noun({{32, 'q'}})}, {Verb({{130, 'G'}})}});
  OpenLevel(e, 2, 1);
  EXPECT_EQ(CheckSubjectCandidate(e, 0, 0, 0), 0) << "verb type 'G' accepts at once";

  words.UseSentence({{Noun({{32, 'q'}})}, {VerbWith({{{'*'}}})}, {Noun()}});
  OpenLevel(e, 3, 1);
  // The planted 7 is no position of this sentence. Reading 2 afterwards proves that the call wrote
  // the slot, and did not merely leave an old value there.
  e->selectedValencyB[0].argumentPos = 7;
  EXPECT_EQ(CheckSubjectCandidate(e, 0, 0, 0), 0) << "the predicate governs an object";
  EXPECT_EQ(e->selectedValencyB[0].argumentPos, 2) << "its entry is left in the level";
  EXPECT_EQ(e->selectedValencyA[0].argumentPos, -1);

  words.UseSentence({{Noun({{32, 'q'}, {31, 'b'}})}, {Verb()}});
  OpenLevel(e, 2, 1);
  EXPECT_EQ(CheckSubjectCandidate(e, 0, 0, 0), 1) << "a weekday noun";
  words.UseSentence({{Verb()}, {Noun({{32, 'q'}})}});
  OpenLevel(e, 2, 0);
  EXPECT_EQ(CheckSubjectCandidate(e, 1, 0, 0), 1) << "after the predicate without 134/135 'i'";
}

}  // namespace

}  // namespace es_en
