// The decision and the training direction of the clause-stage settling of a
// word that is both pronoun and subordinator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/clause_homonyms.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

struct Case {
  ClauseClassSums sums;  // m for, m against, j for, j against
  PosActionKind kind;
  char cls;
  const char* rule;
};

TEST(DecideClauseClass, TheFirstRuleThatAppliesActs) {
  const Case cases[] = {
      {{0, 0, 0, 0}, PosActionKind::kNone, 0, "N"},                  // no evidence: nothing changes
      {{50, 0, 50, 0}, PosActionKind::kNone, 0, "N"},                // equal support, no opposition
      {{100, 0, 0, 0}, PosActionKind::kKeep, 'm', "K1"},             // share 1.0 for the pronoun
      {{0, 0, 100, 0}, PosActionKind::kKeep, 'j', "K1"},
      {{0, 100, 0, 0}, PosActionKind::kDrop, 'm', "D1"},
      {{10, 100, 40, 30}, PosActionKind::kDrop, 'm', "D1"},          // m support share exactly 0.2
      {{50, 50, 50, 0}, PosActionKind::kKeep, 'j', "K2"},            // all opposition on m, half the support
      {{10, 50, 60, 50}, PosActionKind::kDrop, 'm', "D2"},           // m support share 0.14
      {{10, 0, 60, 100}, PosActionKind::kNone, 0, ""},               // j favoured and opposed alike
      {{50, 30, 50, 10}, PosActionKind::kDrop, 'm', "D3"},
      {{50, 10, 50, 60}, PosActionKind::kKeep, 'm', "K2"},           // j opposition 0.86 but j support 0.5
      {{40, 15, 60, 85}, PosActionKind::kKeep, 'm', "K2"},
      {{50, 50, 50, 50}, PosActionKind::kNone, 0, ""},                // a balance: no rule
  };
  for (const Case& c : cases) {
    const PosAction a = DecideClauseClass(c.sums);
    EXPECT_EQ(a.kind, c.kind) << c.rule << " " << c.sums.pronounFor << "/" << c.sums.pronounAgainst << " "
                              << c.sums.subordinatorFor << "/" << c.sums.subordinatorAgainst;
    EXPECT_EQ(a.cls, c.cls) << c.rule;
    EXPECT_STREQ(a.rule, c.rule);
  }
}

// A word list of one word with the class byte given.
struct OneWord {
  std::unique_ptr<CEngine> engine = std::make_unique<CEngine>();
  explicit OneWord(char wordClass) {
    engine->wordList = new CWordList(nullptr, &engine->wordInfo);
    CWord* word = new CWord();
    word->wordClass = wordClass;
    engine->wordList->Append(word);
  }
  ~OneWord() {
    delete engine->wordList;
    engine->wordList = nullptr;
  }
};

TEST(ClauseTrainingDirection, FollowsTheClassByteAndTheSwitch) {
  unsetenv("ZELVO_POS_TRAINING");
  struct Direction {
    char wordClass;
    int forPronoun, forSubordinator;
  };
  const Direction directions[] = {{'m', 1, -1}, {'j', -1, 1}, {'n', -1, 1}, {'X', 0, 0}};
  for (const Direction& d : directions) {
    OneWord w(d.wordClass);
    EXPECT_EQ(ClauseTrainingDirection(w.engine.get(), 1, true), d.forPronoun) << d.wordClass;
    EXPECT_EQ(ClauseTrainingDirection(w.engine.get(), 1, false), d.forSubordinator) << d.wordClass;
  }
  OneWord off('m');
  off.engine->posTraining = 0;
  EXPECT_EQ(ClauseTrainingDirection(off.engine.get(), 1, true), 0);
}

}  // namespace

}  // namespace es_en
