// Valency frame matching on small clauses of both stages.
#include "engine/spanish_english/core/valency_frames.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/tests/valency_frame_fixtures.h"
#include "engine/spanish_english/valency/valency_frames_match.h"

namespace es_en {

namespace {

using namespace valency_frame_fixtures;
using word_fixtures::EngineWithWords;

CWord* VerbWithEntries(std::initializer_list<Entry> entries) { return WithEntries(Finite(), entries); }

// The bound is tested before the slot is read, so a frame with no slot of mark 0 gives
// kValencyFrameEntries and nothing past its end is touched.
int FrameLength(const ValencySlot* frame) {
  int n = 0;
  while (n < kValencyFrameEntries && frame[n].mark != 0) ++n;
  return n;
}

TEST(MatchValencyFrame, an_a_preposition_infinitive_takes_only_the_a_entry_in_both_stages) {
  for (bool sentence : {false, true}) {
    EngineWithWords words;
    CEngine* e = words.engine();
    ClearLevels(e);
    // Both entries could fit a verb, but the word before the infinitive has class 'a', so the 'd'
    // entry must drop out and the frame length below is 1, not 2.
    CWord* verb = VerbWithEntries({{'a'}, {'d'}});
    // The two stages number positions differently: in the sentence the verb is at 0 and the
    // infinitive at 2, in the word list they are at 1 and 3. All positions below are therefore
    // taken from base, and the level argument is -1 in the word list.
    const int16_t base = sentence ? 0 : 1;
    if (sentence)
      words.UseSentence({{verb}, {Prep('a')}, {Infinitive()}});
    else
      words.UseWordList({verb, Prep('a'), Infinitive()});
    ValencySlot frame[kValencyFrameEntries];
    ASSERT_EQ(MatchValencyFrame(e, frame, sentence ? 0 : -1, base, 'v', static_cast<int16_t>(base + 2)), 1) << sentence;
    EXPECT_EQ(FrameLength(frame), 1) << sentence;
    EXPECT_EQ(ValencyKind(frame[0]), 'a');
    EXPECT_EQ(PredicateClass(frame[0]), 'v');
    EXPECT_EQ(frame[0].argumentPos, base + 2);
    // The argument searched to the right gives the same match.
    EXPECT_EQ(MatchValencyFrame(e, frame, sentence ? 0 : -1, base, 'v', -1), 1) << sentence;
    EXPECT_EQ(frame[0].argumentPos, base + 2);
  }
}

TEST(MatchValencyFrame, a_contracted_preposition_or_a_noun_argument_gives_no_match) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  // "al" + infinitive: the preposition's slot ends in an article.
  words.UseSentence({{VerbWithEntries({{'a'}})}, {Prep('a'), MakeWord({{'t'}}, "el")}, {Infinitive()}});
  EXPECT_EQ(CanMatchValencyFrame(e, 0, 'v', 2), 0);
  // The preposition fits the entry here, so the refusal comes from the argument itself, which is a
  // noun.
  words.UseSentence({{VerbWithEntries({{'a'}})}, {Prep('a')}, {Noun()}});
  ValencySlot frame[kValencyFrameEntries];
  EXPECT_EQ(MatchValencyFrame(e, frame, 0, 0, 'v', 2), 0);
  // Callers such as MatchClauseValency ignore the returned number and test the kind of slot 0
  // instead, so a failed match has to leave kind 0 there.
  EXPECT_EQ(ValencyKind(frame[0]), 0) << "a failed match leaves an empty frame";
  EXPECT_EQ(frame[0].argumentPos, -1);
}

TEST(MatchValencyFrame, a_gerund_must_follow_its_predicate) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  // The second value of an entry is the form it asks of its argument: 1024 goes with a gerund, 512
  // with an infinitive.
  words.UseSentence({{VerbWithEntries({{'*', 1024}})}, {Gerund()}});
  EXPECT_EQ(CanMatchValencyFrame(e, 0, 'v', 1), 1);
  // With -1 the matcher looks for the argument to the right by itself and must agree with the call
  // that names position 1.
  EXPECT_EQ(CanMatchValencyFrame(e, 0, 'v', -1), 1);
  words.UseSentence({{VerbWithEntries({{'*', 512}})}, {Gerund()}});
  EXPECT_EQ(CanMatchValencyFrame(e, 0, 'v', 1), 0) << "an infinitive entry does not take a gerund";
  // The entry is the one that matched above. The noun at 1 now separates verb and gerund, and that
  // alone turns the answer to 0.
  words.UseSentence({{VerbWithEntries({{'*', 1024}})}, {Noun()}, {Gerund()}});
  EXPECT_EQ(CanMatchValencyFrame(e, 0, 'v', 2), 0);
}

TEST(MatchValencyFrame, a_parenthetical_passes_at_any_level_a_single_comma_only_at_level_1) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  ValencySlot frame[kValencyFrameEntries];
  for (int16_t k : {0, 1, 2}) {
    // The commas at 1 and 3 enclose the noun, so the stretch between verb and preposition is a
    // closed pair and the infinitive at 5 stays reachable on levels 0, 1 and 2.
    words.UseSentence({{VerbWithEntries({{'a'}})}, {Punct(',')}, {Noun()}, {Punct(',')}, {Prep('a')}, {Infinitive()}});
    EXPECT_EQ(MatchValencyFrame(e, frame, k, 0, 'v', 5), 1) << "parenthetical, level " << k;
    words.UseSentence({{VerbWithEntries({{'a'}})}, {Punct(',')}, {Prep('a')}, {Infinitive()}});
    // Here the comma at 1 has no partner. It blocks the match on levels 0 and 2, while level 1
    // lets it pass.
    EXPECT_EQ(MatchValencyFrame(e, frame, k, 0, 'v', 3), k == 1 ? 1 : 0) << "single comma, level " << k;
  }
}

TEST(MatchValencyFrame, a_reflexive_only_entry_needs_a_reflexive_clitic_at_level_0) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  // The last two values of the entry say which use it serves: 0, 1 is the reflexive use alone and
  // 1, 0 the plain use. No reflexive clitic is set on level 0 here, so the entry is refused.
  words.UseSentence({{VerbWithEntries({{'a', 512, '0', 512, 0, 0, 1}})}, {Prep('a')}, {Infinitive()}});
  EXPECT_EQ(CanMatchValencyFrame(e, 0, 'v', 2), 0) << "after a preposition";
  words.UseSentence({{VerbWithEntries({{'*', 512, '0', 512, 0, 0, 1}})}, {Infinitive()}});
  EXPECT_EQ(CanMatchValencyFrame(e, 0, 'v', 1), 0) << "bare infinitive";
  // The same entries for the plain use match.
  words.UseSentence({{VerbWithEntries({{'*', 512, '0', 512, 0, 1, 0}})}, {Infinitive()}});
  EXPECT_EQ(CanMatchValencyFrame(e, 0, 'v', 1), 1);
}

TEST(MatchValencyFrame, trial_4_disregards_an_x_clitic_and_restores_the_clitic_slots) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  // se(x) verb a infinitive: the plain-use entry is refused while the
  // reflexive clitic names the predicate's alternative.
  words.UseSentence({{MakeWord({{'m', {{3, 'x'}}}}, "se")},
                     {VerbWithEntries({{'a', 512, '0', 512, 0, 1, 0}})},
                     {Prep('a')},
                     {Infinitive()}});
  SetLevel(e, 0, 0, 3, 1);
  e->levelFlags[0] = 1;
  SetReflexiveClitic(e, 0, 0, 0);
  CliticSlot before[kCliticSlots];
  // The matcher changes the clitic slots of the level during the trial, so the whole array is
  // saved and compared byte by byte after each call.
  std::memcpy(before, e->clitics[0], sizeof before);
  ValencySlot frame[kValencyFrameEntries];
  EXPECT_EQ(MatchValencyFrame(e, frame, 0, 1, 'v', 3), 1);
  // The slots must be put back after a success as well, since later matches on this level read the
  // same clitics.
  EXPECT_EQ(std::memcmp(before, e->clitics[0], sizeof before), 0);
  // A clitic without 'x' is not disregarded.
  e->sentence->GetAt(0)->GetAt(0)->homonyms.GetAt(0)->grammarCode[3] = 'm';
  // Changing 'x' to 'm' at position 3 of the clitic's code is the sole difference from the call
  // above, so that letter decides whether the clitic may be left out of account.
  EXPECT_EQ(MatchValencyFrame(e, frame, 0, 1, 'v', 3), 0);
  EXPECT_EQ(std::memcmp(before, e->clitics[0], sizeof before), 0);
}

}  // namespace

}  // namespace es_en
