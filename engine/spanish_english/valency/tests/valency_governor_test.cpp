// The governor search of a verbal argument and the application of its frame.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/spanish_english/core/tests/valency_frame_fixtures.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/valency_frames_apply.h"
#include "engine/spanish_english/valency/valency_frames_governor.h"
#include "engine/spanish_english/valency/valency_frames_slots.h"

namespace es_en {

namespace {

using namespace valency_frame_fixtures;
using word_fixtures::EngineWithWords;

// verb (entry 'd'), then `links` times "de noun", then "de" and an infinitive.
void BuildChain(EngineWithWords& words, int links) {
  CEngine* e = words.engine();
  e->sentence = nullptr;
  words.UseSentence({});
  auto append = [&](CWord* w) {
    // The slot is built from the word by reference and the original is deleted on the next line,
    // so the slot has to hold its own copy.
    e->sentence->Append(new CWordSlot(*w, 0));
    delete w;
  };
  append(WithEntries(Finite(), {{'d'}}));
  for (int i = 0; i < links; ++i) {
    append(Prep('d', "de"));
    append(Noun());
  }
  append(Prep('d', "de"));
  append(Infinitive());
}

TEST(BuildValencyFrameAt, steps_back_over_noun_preposition_chains_until_the_counter_passes_10) {
  // The verb is reached with the counter equal to links. With 10 links the counter is 10 and the
  // verb is still tried; with 11 it is 11, above kMaxCandidates, and the search gives -1 first.
  for (int links : {0, 1, 3, 10, 11, 12}) {
    EngineWithWords words;
    ClearLevels(words.engine());
    BuildChain(words, links);
    // The verb stands at 0 and each link adds two positions, so the last "de" is at 2 * links + 1
    // and the infinitive right after it: 4 for one link, 22 for ten.
    const int16_t A = static_cast<int16_t>(2 * links + 2);
    ValencySlot frame[kValencyFrameEntries];
    // Candidates: each noun of the chain, then the verb: 11 at most.
    const int16_t expected = links + 1 <= 11 ? 0 : -1;
    EXPECT_EQ(BuildValencyFrameAt(words.engine(), A, frame, 0), expected) << links;
    // The frame is cleared after every candidate that fails, so giving up at the limit leaves kind
    // 0 and not the rest of a trial.
    EXPECT_EQ(ValencyKind(frame[0]), expected == 0 ? 'd' : 0) << links;
  }
}

TEST(BuildValencyFrameAt, a_governor_behind_a_sub_clause_with_one_verb_is_found_after_the_opener) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  ValencySlot frame[kValencyFrameEntries];
  // The first pass tries the verb at 2, which has no entry. The restart passes that verb, meets
  // "que" at 1 and resumes at 0, still holding the preposition found at 3, so the 'a' entry of the
  // first verb can match.
  words.UseSentence({{WithEntries(Finite(), {{'a'}})}, {MakeWord({{'j'}}, "que")}, {Finite()}, {Prep('a')}, {Infinitive()}});
  EXPECT_EQ(BuildValencyFrameAt(e, 4, frame, 0), 0);
  EXPECT_EQ(ValencyKind(frame[0]), 'a');
  words.UseSentence(
      {{WithEntries(Finite(), {{'a'}})}, {MakeWord({{'j'}}, "que")}, {Finite()}, {Finite()}, {Prep('a')}, {Infinitive()}});
  // Going left from 3, the restart meets a second verb at 2 before it has reached "que" at 1, and
  // gives up there.
  EXPECT_EQ(BuildValencyFrameAt(e, 5, frame, 0), -1) << "two verbs before the opener";
  EXPECT_EQ(TestValencyFrameAt(e, 5, 0), -1);
}

TEST(BuildValencyFrameAt, a_noun_without_an_entry_takes_the_default_a_slot) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  // The noun has no entry of its own, so the slot is made up by MatchNounCandidate, which does
  // this for a noun after whose group the preposition class is 'a'.
  words.UseSentence({{Noun()}, {Prep('a')}, {Infinitive()}});
  ValencySlot slot;
  GetGoverningValencySlotAt(e, &slot, 2, 0);
  EXPECT_EQ(ValencyKind(slot), 'a');
  EXPECT_EQ(ArgumentForm(slot), 512);
  EXPECT_EQ(EnglishForm(slot), 512);
  EXPECT_EQ(EnglishCode(slot), '\xE9');
  // The answer is the governor's position, so 0 means the noun was found and -1 means failure; it
  // is not a yes or no value.
  EXPECT_EQ(TestValencyFrameAt(e, 2, 0), 0);
  // Another preposition class gives no default.
  words.UseSentence({{Noun()}, {Prep('d')}, {Infinitive()}});
  EXPECT_EQ(TestValencyFrameAt(e, 2, 0), -1);
}

TEST(ApplyValencyFrame, a_bare_infinitive_gets_an_empty_preposition_joined_to_it) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  words.UseSentence({{WithEntries(Finite(), {{'*', 512, '\xE9', 512}})}, {Infinitive()}});
  ValencySlot frame[kValencyFrameEntries];
  // No preposition stands between verb and argument, so one is inserted at 1, the infinitive moves
  // to 2, and the join brings both back into position 1. That is why the sentence still counts two
  // positions.
  ASSERT_EQ(MatchClauseValency(e, 1, frame, 0), 1);
  ASSERT_EQ(e->sentence->Count(), 2);
  CWordSlot* joined = words.Slot(1);
  ASSERT_EQ(joined->Count(), 2);
  CHomonym* prep = joined->GetAt(0)->homonyms.GetAt(0);
  EXPECT_EQ(prep->partOfSpeech, 'p');
  EXPECT_EQ(prep->grammarCode[3], '*');
  EXPECT_EQ(prep->grammarCode[20], 'R');
  // The code is filled with blanks before its letters are set, so strlen runs through all
  // kGrammarCodeSize positions. A NUL left inside would cut the code short for string functions.
  EXPECT_EQ(std::strlen(prep->grammarCode), static_cast<size_t>(kGrammarCodeSize)) << "no NUL inside the code";
  EXPECT_EQ(WordIsInfinitive(e, joined->GetAt(1)), 1);
  // The inserted word takes index 0 of the joined slot, so the index kept in second moves up by
  // one, from 0 to 1.
  EXPECT_EQ(joined->second, 1);
  // The governor's readings carry the frame with the argument.
  CHomonym* governor = words.Slot(0)->GetAt(0)->homonyms.GetAt(0);
  EXPECT_EQ(ValencyKind(governor->valencyFrame[0]), '*');
  // The position is stored before the insertion, and it stays right because the join returns the
  // argument to position 1.
  EXPECT_EQ(governor->valencyFrame[0].argumentPos, 1);
}

// A preposition alternative leading the argument's slot is taken out when the
// empty preposition is joined in: deleted, never left unowned (the leak
// checker of the sanitizer build sees a lost word).
TEST(ApplyValencyFrame, detached_preposition_alternatives_are_freed) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  words.UseSentence({{WithEntries(Finite(), {{'*', 512, '\xE9', 512}})}, {Prep('a'), Infinitive()}});
  // Both indexes name the infinitive, which is alternative 1 behind the preposition.
  words.Slot(1)->second = 1;
  words.Slot(1)->third = 1;
  ValencySlot frame[kValencyFrameEntries];
  // The frame is filled by hand and applied directly, so the governor search plays no part in this
  // case.
  ClearValencyFrame(frame);
  ValencyKind(frame[0]) = '*';
  EnglishCode(frame[0]) = '\xE9';
  EnglishForm(frame[0]) = 512;
  ASSERT_EQ(ApplyValencyFrame(e, 0, 1, frame), 1);
  ASSERT_EQ(e->sentence->Count(), 2);
  CWordSlot* joined = words.Slot(1);
  // The old preposition is deleted before the join; kept, it would make three alternatives. The
  // 'R' at 20 shows that the one left is the inserted word.
  ASSERT_EQ(joined->Count(), 2);
  EXPECT_EQ(joined->GetAt(0)->homonyms.GetAt(0)->grammarCode[20], 'R');
  EXPECT_EQ(WordIsInfinitive(e, joined->GetAt(1)), 1);
}

TEST(ApplyValencyFrame, a_mark_d_entry_puts_again_after_the_argument) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  // The fifth value of the entry is its mark. The preposition at 1 is already there, so nothing is
  // inserted before the argument and "again" lands at 3.
  words.UseSentence({{WithEntries(Finite(), {{'a', 512, '0', 512, 'd'}})}, {Prep('a')}, {Infinitive()}});
  ValencySlot frame[kValencyFrameEntries];
  ASSERT_EQ(MatchClauseValency(e, 2, frame, 0), 1);
  ASSERT_EQ(e->sentence->Count(), 4);
  CHomonym* again = words.Slot(3)->GetAt(0)->homonyms.GetAt(0);
  // The new word starts as a copy of the argument's first word, so its class and code must be
  // rewritten, or it would still read as an infinitive.
  EXPECT_EQ(again->partOfSpeech, 'd');
  EXPECT_EQ(again->grammarCode[8], 'd');
  EXPECT_STREQ(again->GetAt(0)->text, "again");
  // The governor's own text is emptied because "again" now stands for it in the translation.
  EXPECT_STREQ(words.Slot(0)->GetAt(0)->homonyms.GetAt(0)->GetAt(0)->text, "");
  // Without the mark nothing follows the argument.
  words.UseSentence({{WithEntries(Finite(), {{'a'}})}, {Prep('a')}, {Infinitive()}});
  ASSERT_EQ(MatchClauseValency(e, 2, frame, 0), 1);
  EXPECT_EQ(e->sentence->Count(), 3);
  EXPECT_STREQ(words.Slot(0)->GetAt(0)->homonyms.GetAt(0)->GetAt(0)->text, "x");
}

TEST(ApplyValencyFrame, an_empty_frame_or_an_invalid_governor_changes_nothing) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  words.UseSentence({{Finite()}, {Infinitive()}});
  ValencySlot frame[kValencyFrameEntries];
  ClearValencyFrame(frame);
  EXPECT_EQ(ApplyValencyFrame(e, 0, 1, frame), 0);
  // With a kind set, the frame is no longer empty, so this call gets as far as the position check;
  // 7 lies outside the two positions.
  ValencyKind(frame[0]) = '*';
  EXPECT_EQ(ApplyValencyFrame(e, 7, 1, frame), 0);
  EXPECT_EQ(e->sentence->Count(), 2);
  EXPECT_EQ(MatchClauseValency(e, 1, frame, 0), 0) << "no entry: nothing applied";
  EXPECT_EQ(e->sentence->Count(), 2);
}

}  // namespace

}  // namespace es_en
