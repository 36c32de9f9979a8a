// The engine's kept reading blocks and the words whose readings use them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/spanish_english/core/reading_pool.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// A word built from a token of n dictionary homonyms, one translation each.
std::unique_ptr<CWord> WordOf(int n, CReadingPool* pool) {
  CToken token;
  for (int i = 0; i < n; ++i) {
    auto* list = new CTranslationList(1, 1);
    list->Append(NewTranslationVariant("house", 32000, 0));
    token.Append(list);
  }
  return std::make_unique<CWord>(std::move(token), pool);
}

TEST(ReadingPoolTest, KeepsAtMostItsBoundAndReusesTheLastBlock) {
  CReadingPool pool;
  std::vector<void*> blocks;
  for (int i = 0; i < CReadingPool::kKept + 3; ++i) blocks.push_back(pool.Acquire());
  for (void* b : blocks) ASSERT_NE(b, nullptr);
  for (void* b : blocks) pool.Release(b);
  EXPECT_EQ(pool.KeptCount(), CReadingPool::kKept);
  void* last = blocks[CReadingPool::kKept - 1];
  EXPECT_EQ(pool.Acquire(), last);
  EXPECT_EQ(pool.KeptCount(), CReadingPool::kKept - 1);
  pool.Release(last);
  pool.Release(nullptr);
  EXPECT_EQ(pool.KeptCount(), CReadingPool::kKept);
}

// Blocks move between pools up to the receiver's bound; with a share the
// giver keeps that part of its own bound.
TEST(ReadingPoolTest, KeptBlocksMoveToAnotherPool) {
  CReadingPool from, transit, to;
  for (int i = 0; i < CReadingPool::kKept; ++i) from.Release(::operator new(sizeof(CHomonym)));
  from.MoveKept(&transit, 2);
  EXPECT_EQ(from.KeptCount(), CReadingPool::kKept / 2);
  EXPECT_EQ(transit.KeptCount(), CReadingPool::kKept / 2);
  for (int i = 0; i < CReadingPool::kKept - 1; ++i) to.Release(::operator new(sizeof(CHomonym)));
  transit.MoveKept(&to, 0);
  EXPECT_EQ(to.KeptCount(), CReadingPool::kKept);
  EXPECT_EQ(transit.KeptCount(), CReadingPool::kKept / 2 - 1);
}

TEST(ReadingPoolTest, WordsTakeTheirReadingsFromThePoolAndGiveThemBack) {
  CReadingPool pool;
  auto word = WordOf(3, &pool);
  ASSERT_EQ(word->homonyms.Count(), 3);
  EXPECT_EQ(word->homonyms.pool, &pool);
  EXPECT_EQ(pool.KeptCount(), 0);
  word->homonyms.RemoveAt(2);
  EXPECT_EQ(pool.KeptCount(), 1);

  // The copy keeps the pool and takes its readings from it, deep-copied.
  auto copy = std::make_unique<CWord>(*word);
  EXPECT_EQ(copy->homonyms.pool, &pool);
  EXPECT_EQ(pool.KeptCount(), 0);
  ASSERT_EQ(copy->homonyms.Count(), 2);
  EXPECT_NE(copy->homonyms.GetAt(0), word->homonyms.GetAt(0));
  EXPECT_STREQ(copy->homonyms.GetAt(0)->GetAt(0)->text, "house");

  // A reading moved to a word without a pool is deleted the ordinary way;
  // one made the ordinary way goes to the pool from a word with one.
  CWord plain;
  CHomonym* moved = copy->homonyms.GetAt(1);
  copy->homonyms.DetachAt(1);
  plain.homonyms.Append(moved);
  copy->homonyms.Append(new CHomonym);
  copy.reset();
  word.reset();
  EXPECT_EQ(pool.KeptCount(), 4);
  EXPECT_EQ(plain.homonyms.Count(), 1);
}

TEST(ReadingPoolTest, DeletedWordsGiveTheirWordReadingTranslationAndFrameBlocksBack) {
  CReadingPool pool;
  auto word = WordOf(1, &pool);
  CHomonym* reading = word->homonyms.GetAt(0);
  constexpr size_t kFrameBytes = sizeof(ValencySlot) * kValencyFrameEntries;
  reading->valencyFrame = reading->NewFrameList<ValencySlot>(kValencyFrameEntries);
  ASSERT_NE(reading->valencyFrame, nullptr);
  std::memset(static_cast<void*>(reading->valencyFrame), 0, kFrameBytes);
  const void* frame = reading->valencyFrame;
  const void* translation = reading->GetAt(0);

  // A copy in the pool takes its own blocks; the sentence that deletes the
  // original's position gives its blocks back, the word's ordinary one too.
  CWord* copy = NewPooledWord(&pool, *word);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->homonyms.GetAt(0)->valencyFrame, nullptr);
  EXPECT_NE(static_cast<const void*>(copy->homonyms.GetAt(0)->valencyFrame), frame);
  CSentence sentence(nullptr, &pool);
  CWordSlot* slot = NewPooledSlot(&pool, word.release(), int16_t{0});
  ASSERT_EQ(sentence.Append(slot), 0);
  const void* wordBlock = slot->GetAt(0);
  const void* slotBlock = slot;
  sentence.RemoveAt(0);
  EXPECT_EQ(pool.KeptCount(), 1);
  void* block = pool.AcquireWord();
  EXPECT_EQ(block, wordBlock);
  pool.ReleaseWord(block);
  block = pool.AcquireSlot();
  EXPECT_EQ(block, slotBlock);
  pool.ReleaseSlot(block);

  // The kept blocks serve the next copy.
  CWord* second = NewPooledWord(&pool, *copy);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(static_cast<const void*>(second), wordBlock);
  EXPECT_EQ(static_cast<const void*>(second->homonyms.GetAt(0)->valencyFrame), frame);
  EXPECT_EQ(static_cast<const void*>(second->homonyms.GetAt(0)->GetAt(0)), translation);
  EXPECT_STREQ(second->homonyms.GetAt(0)->GetAt(0)->text, "house");
  delete copy;  // the ordinary way
  delete second;
}

}  // namespace

}  // namespace es_en
