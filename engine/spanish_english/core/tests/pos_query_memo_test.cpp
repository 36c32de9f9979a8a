/*
 * Checks a memo that keeps query answers only between Start and Stop. Keep stores an answer under
 * a key made from the query kind and its arguments, and Find reports whether that key is held.
 * Stop ends the fill, and the next Start begins empty.
 */
#include "engine/spanish_english/core/automaton_state.h"

#include <gtest/gtest.h>

namespace es_en {

namespace {

TEST(PosQueryMemo, KeepsAnswersForOneFillOnly) {
  CPosQueryMemo memo;
  const uint64_t agrees = PosQueryKey('A', 3, 't', 4, 'n');
  int answer = -7;
  memo.Keep(agrees, 1);  // outside a fill nothing is kept
  memo.Start();
  EXPECT_FALSE(memo.Find(agrees, &answer));
  memo.Keep(agrees, 1);
  ASSERT_TRUE(memo.Find(agrees, &answer));
  EXPECT_EQ(answer, 1);
  // Every argument and the kind are part of the key.
  for (uint64_t other : {PosQueryKey('A', 3, 't', 4, 'a'), PosQueryKey('A', 3, 't', 5, 'n'),
                         PosQueryKey('A', 3, 's', 4, 'n'), PosQueryKey('A', 4, 't', 3, 'n'),
                         PosQueryKey('N', 3, 't', 4, 'n')})
    EXPECT_FALSE(memo.Find(other, &answer));
  memo.Stop();
  EXPECT_FALSE(memo.Find(agrees, &answer));
  memo.Start();  // the next fill starts empty
  EXPECT_FALSE(memo.Find(agrees, &answer));
  memo.Stop();
}

TEST(PosQueryMemo, AFullMemoKeepsWhatItHas) {
  CPosQueryMemo memo;
  memo.Start();
  // 200 keys are more than the memo holds. Later ones are dropped instead of pushing out earlier
  // ones: query 1 still gives 10.
  for (int q = 1; q <= 200; ++q) memo.Keep(PosQueryKey('N', q, 1), q * 10);
  int answer = 0;
  ASSERT_TRUE(memo.Find(PosQueryKey('N', 1, 1), &answer));
  EXPECT_EQ(answer, 10);
  EXPECT_FALSE(memo.Find(PosQueryKey('N', 200, 1), &answer));
  memo.Stop();
}

}  // namespace

}  // namespace es_en
