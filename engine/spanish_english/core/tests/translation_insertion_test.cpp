// Inserting translations into a reading: the list's growth and the two
// translation indexes that must keep naming the same translations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

std::vector<std::string> Texts(const CTranslationList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.emplace_back(list.GetAt(i)->text);
  return out;
}

TranslationVariant* V(const char* text) { return NewTranslationVariant(text, 100, 1); }

TEST(TranslationInsertionTest, InsertingAtTheCountAppends) {
  CHomonym h;
  h.Append(V("a"));
  EXPECT_EQ(h.InsertTranslation(1, V("b")), 1);
  EXPECT_EQ(Texts(h), (std::vector<std::string>{"a", "b"}));
}

TEST(TranslationInsertionTest, EighthTranslationGrowsFromEightToSixteen) {
  CTranslationList list(8, 8);
  for (int i = 0; i < 7; ++i) ASSERT_EQ(list.InsertAt(i, V("x")), 1);
  EXPECT_EQ(list.Capacity(), 8);
  EXPECT_EQ(list.InsertAt(7, V("y")), 1);
  EXPECT_EQ(list.Capacity(), 16);
  EXPECT_EQ(list.Count(), 8);
}

struct IndexCase {
  int insertAt;
  int16_t first, last;  // the indexes after the insertion
};

TEST(TranslationInsertionTest, IndexesStayOnTheirTranslations) {
  const IndexCase cases[] = {{1, 0, 3}, {0, 1, 3}, {3, 0, 2}};
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(c.insertAt);
    CHomonym h;
    for (const char* t : {"a", "b", "c"}) h.Append(V(t));
    h.firstIndex = 0;
    h.lastIndex = 2;
    ASSERT_EQ(h.InsertTranslation(c.insertAt, V("new")), 1);
    EXPECT_EQ(h.firstIndex, c.first);
    EXPECT_EQ(h.lastIndex, c.last);
  }
}

TEST(TranslationInsertionTest, IndexAtTheCountIsNotMoved) {
  CHomonym h;
  h.Append(V("a"));
  h.firstIndex = 0;
  h.lastIndex = 1;  // past the list
  ASSERT_EQ(h.InsertTranslation(0, V("b")), 1);
  EXPECT_EQ(h.firstIndex, 1);
  EXPECT_EQ(h.lastIndex, 1);
}

// The variant of a refused insertion is released by the list (the sanitizer
// build would report a leak), and the indexes are not moved.
TEST(TranslationInsertionTest, RefusedPositionsLeaveTheReadingAsItWas) {
  for (int at : {-1, 2}) {
    SCOPED_TRACE(at);
    CHomonym h;
    h.Append(V("a"));
    h.firstIndex = 0;
    h.lastIndex = 0;
    EXPECT_EQ(h.InsertTranslation(at, V("b")), 0);
    EXPECT_EQ(Texts(h), std::vector<std::string>{"a"});
    EXPECT_EQ(h.firstIndex, 0);
    EXPECT_EQ(h.lastIndex, 0);
  }
}

TEST(TranslationInsertionTest, GrowByBelowOneBecomesOne) {
  CTranslationList list(0, 0);
  EXPECT_EQ(list.GrowBy(), 1);
  EXPECT_EQ(list.InsertAt(0, V("a")), 1);
  EXPECT_EQ(list.Grow(40000), 0);  // beyond the pointer-array limit, not wrapped
  EXPECT_EQ(list.Count(), 1);
}

}  // namespace

}  // namespace es_en
