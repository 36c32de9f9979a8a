/*
 * Checks how long the memo keeps a word: it stores nothing outside a request, keeps its words
 * through nested requests and is empty after the outermost EndRequest. The two helpers measure
 * words with strlen, so each test works with plain literals.
 */
#include "engine/spanish_english/core/ending_walk_memo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace es_en {

namespace {

// With no view given, a local one takes the result, so callers can ask for mere presence.
bool Holds(const CEndingWalkMemo& memo, const char* word, CEndingWalkMemo::View* view = nullptr) {
  CEndingWalkMemo::View local;
  return memo.Find(word, static_cast<int>(std::strlen(word)), view != nullptr ? view : &local);
}

void Add(CEndingWalkMemo& memo, const char* word, CEndingWalkMemo::View view = {}) {
  memo.Add(word, static_cast<int>(std::strlen(word)), view);
}

TEST(EndingWalkMemo, KeepsWordsForOneRequestOnly) {
  CEndingWalkMemo memo;
  Add(memo, "marta");  // outside a request nothing is kept
  memo.BeginRequest();
  EXPECT_FALSE(Holds(memo, "marta"));
  Add(memo, "marta", {1, -1});
  CEndingWalkMemo::View view;
  ASSERT_TRUE(Holds(memo, "marta", &view));
  EXPECT_EQ(view.clitic, 1);
  EXPECT_EQ(view.determiner, -1);
  // A prefix and a different capital both miss: length and case must match exactly.
  EXPECT_FALSE(Holds(memo, "mart"));
  EXPECT_FALSE(Holds(memo, "Marta"));
  // A nested request keeps the outer one's words; the outer end empties it.
  memo.BeginRequest();
  memo.EndRequest();
  EXPECT_TRUE(Holds(memo, "marta"));
  memo.EndRequest();
  EXPECT_FALSE(Holds(memo, "marta"));
  memo.BeginRequest();
  EXPECT_FALSE(Holds(memo, "marta"));
  memo.EndRequest();
}

TEST(EndingWalkMemo, KeepsTheLatestWordOfASlotAndNoLongWords) {
  CEndingWalkMemo memo;
  memo.BeginRequest();
  const std::string longest(CEndingWalkMemo::kWordMax, 'a');
  // The limit is inclusive: kWordMax characters are kept, one more is not.
  const std::string tooLong(CEndingWalkMemo::kWordMax + 1, 'a');
  Add(memo, longest.c_str());
  Add(memo, tooLong.c_str());
  EXPECT_TRUE(Holds(memo, longest.c_str()));
  EXPECT_FALSE(Holds(memo, tooLong.c_str()));
  // Far more words than slots: the last one added is always found.
  for (int i = 0; i < 2000; ++i) {
    const std::string word = "w" + std::to_string(i);
    Add(memo, word.c_str());
    // Asked straight after each Add, because a later word may take over the same slot.
    ASSERT_TRUE(Holds(memo, word.c_str())) << word;
  }
  memo.EndRequest();
}

}  // namespace

}  // namespace es_en
