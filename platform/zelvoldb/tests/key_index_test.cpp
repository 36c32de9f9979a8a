#include "platform/zelvoldb/key_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvoldb {
namespace {

std::vector<int64_t> IdsOf(const CKeyIndex& index, std::string_view token) {
  std::vector<int64_t> ids;
  int group = index.Find(token);
  if (group >= 0)
    for (const IndexedEntry& e : index.Entries(group)) ids.push_back(e.id);
  return ids;
}

// Groups that come out of byte order (as another collation would hand them
// out) are still found, each keeping its own order.
TEST(KeyIndexTest, FindsGroupsByExactBytesInTheirOrder) {
  CKeyIndex index;
  index.Add("casa", 7, EntryKind::kWord);
  index.Add("casa", 3, EntryKind::kPhrase);
  index.Add("Casa", 9, EntryKind::kWord);
  index.Add("\xA0rbol", 4, EntryKind::kWord);
  index.Add("cas", 5, EntryKind::kExpression);
  index.Seal();
  EXPECT_EQ(IdsOf(index, "casa"), (std::vector<int64_t>{7, 3}));
  EXPECT_EQ(IdsOf(index, "Casa"), (std::vector<int64_t>{9}));
  EXPECT_EQ(IdsOf(index, "cas"), (std::vector<int64_t>{5}));
  EXPECT_EQ(IdsOf(index, "\xA0rbol"), (std::vector<int64_t>{4}));
  EXPECT_EQ(index.Entries(index.Find("casa"))[1].kind, EntryKind::kPhrase);
  for (const char* missing : {"", "ca", "casas", "CASA", "zzz", "\xA0"}) EXPECT_EQ(index.Find(missing), -1) << missing;
  EXPECT_EQ(CKeyIndex().Find("casa"), -1);
}

// Enough groups that keys share probe runs: each is found as its own group,
// and keys one byte off are not.
TEST(KeyIndexTest, FindsEveryKeyOfALargeIndex) {
  CKeyIndex index;
  std::vector<std::string> keys;
  for (int i = 0; i < 5000; ++i) keys.push_back("w" + std::to_string(i * 7919 % 100003));
  for (size_t i = 0; i < keys.size(); ++i) index.Add(keys[i], static_cast<int64_t>(i), EntryKind::kWord);
  index.Seal();
  ASSERT_EQ(index.groupCount(), 5000);
  for (size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(IdsOf(index, keys[i]), (std::vector<int64_t>{static_cast<int64_t>(i)})) << keys[i];
    EXPECT_EQ(index.Find(keys[i] + "x"), -1) << keys[i];
    EXPECT_EQ(index.Find(keys[i].substr(0, keys[i].size() - 1) + "\xA0"), -1) << keys[i];
  }
}

}  // namespace
}  // namespace zelvoldb
