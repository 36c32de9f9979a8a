#include "platform/zelvoldb/key_index.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/zelvoldb/dictionary_file.h"
#include "platform/zelvoldb/dictionary_set.h"
#include "platform/zelvoldb/shared_key_index.h"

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

// Headwords added in any order are found by their ids; another id finds none.
TEST(KeyIndexTest, HeadwordTableFindsHeadwordsByTheirIds) {
  CHeadwordTable table;
  table.Add(8, "tener {1 cuenta");
  table.Add(2, "tener en cuenta");
  table.Add(5, "nueva york");
  table.Seal();
  EXPECT_EQ(table.Find(2), "tener en cuenta");
  EXPECT_EQ(table.Find(5), "nueva york");
  EXPECT_EQ(table.Find(8), "tener {1 cuenta");
  for (int64_t missing : {0, 1, 3, 9}) EXPECT_EQ(table.Find(missing), "") << missing;
  EXPECT_EQ(CHeadwordTable().Find(2), "");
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

// Every open of one file shares its index; a file replaced by renaming, as
// the compiler replaces them, gets one of its own.
TEST(SharedKeyIndexTest, OneIndexPerFileAndAFreshOneForAReplacedFile) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("shared_index_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string sample = std::string(ZELVOLDB_SAMPLE_DIR) + "/se_general.zdb";
  const std::string path = (dir / "general.zdb").string();
  fs::copy_file(sample, path, fs::copy_options::overwrite_existing);

  std::shared_ptr<CSharedKeyIndex> first = CSharedKeyIndex::For(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CSharedKeyIndex::For(path), first);
  EXPECT_EQ(CSharedKeyIndex::For((dir / "missing.zdb").string()), nullptr);

  first->Start();
  for (int i = 0; i < 500 && first->Ready() == nullptr; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_NE(first->Ready(), nullptr);
  EXPECT_GT(first->Ready()->groupCount(), 0);
  // The headwords of several words follow the index; a word's are not read.
  for (int i = 0; i < 500 && first->Headwords() == nullptr; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_NE(first->Headwords(), nullptr);
  {
    std::string error;
    auto file = CDictionaryFile::Open(path, &error);
    ASSERT_TRUE(file) << error;
    std::vector<int64_t> phrase, word;
    ASSERT_TRUE(file->FindHeadword("tener en cuenta", &phrase) && file->FindHeadword("casa", &word));
    ASSERT_FALSE(phrase.empty() || word.empty());
    EXPECT_EQ(first->Headwords()->Find(phrase[0]), "tener en cuenta");
    EXPECT_EQ(first->Headwords()->Find(word[0]), "");
  }

  const std::string next = (dir / "general.zdb.new").string();
  fs::copy_file(sample, next, fs::copy_options::overwrite_existing);
  fs::rename(next, path);
  std::shared_ptr<CSharedKeyIndex> replaced = CSharedKeyIndex::For(path);
  ASSERT_NE(replaced, nullptr);
  EXPECT_NE(replaced, first);
  EXPECT_EQ(replaced->Ready(), nullptr);  // not loaded until asked

  // Two opens answer alike through the one index.
  std::string error;
  auto a = CDictionaryFile::Open(path, &error), b = CDictionaryFile::Open(path, &error);
  ASSERT_TRUE(a && b) << error;
  for (int i = 0; i < 500 && replaced->Ready() == nullptr; ++i) {
    a->Candidates("casa");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_NE(replaced->Ready(), nullptr);
  const TokenCandidates* fromA = a->Candidates("casa");
  ASSERT_NE(fromA, nullptr);
  const std::vector<int64_t> words = fromA->words;
  const TokenCandidates* fromB = b->Candidates("casa");
  ASSERT_NE(fromB, nullptr);
  EXPECT_FALSE(words.empty());
  EXPECT_EQ(fromB, fromA);  // gathered once for both
  EXPECT_EQ(fromB->words, words);
  a.reset();
  b.reset();
  replaced.reset();
  first.reset();
  fs::remove_all(dir);
}

// Once the index is ready, a key whose token heads no entry of the
// dictionaries a search asks is known to find nothing without a search; a
// token that heads an entry there (a word, or only a phrase) is not, nor is
// a search the index does not answer for (expressions, a bad number). Where
// it holds, the search agrees.
TEST(HeadsNothingTest, KnowsTheTokensNoDictionaryAskedBegins) {
  const char* names[] = {"Inform\xE1tica"};
  HRESULT results[1];
  CDictionarySet set;
  ASSERT_EQ(set.Open("SE", ZELVOLDB_SAMPLE_DIR, 1, names, results), S_OK);
  ASSERT_EQ(results[0], S_OK);
  // Each file's index loads on a thread of its own.
  for (int i = 0; i < 500 && !(set.HeadsNothing("zzz", false, 0) && set.HeadsNothing("zzz", true, 0));
       ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  struct Case {
    const char* key;
    bool alternate;
    int16_t from;
    bool subjectOn;
    bool nothing;
  };
  const Case cases[] = {
      {"zzz casa", false, 0, false, true},
      {"zzz casa", false, 0, true, true},       // a subject switched on is asked too
      {"red", false, 0, true, false},
      {"hablaba mucho", false, -1, false, true},
      {"casa grande", false, 0, false, false},
      {"ad hoc", false, 0, false, false},       // heads only a phrase
      {"ad", false, 0, false, false},
      {"Casa", false, 0, false, true},          // bytes as they stand
      {"zzz", true, 0, false, true},            // the alternate asks the one named
      {"zzz", true, 5, false, false},           // no such dictionary: not a plain miss
      {"zzz", false, kExpressionNumbers, false, false},
      {"", false, 0, false, false},
      {" casa", false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_EQ(set.SetTemplate(0, c.subjectOn), S_OK);
    EXPECT_EQ(set.HeadsNothing(TokenOf(c.key), c.alternate, c.from), c.nothing);
    if (!c.nothing) continue;
    SearchRequest request;
    request.key = c.key;
    SearchAnswer answer;
    int16_t number = c.from;
    EXPECT_EQ(set.Search(request, c.alternate, &number, &answer), S_FALSE);
    EXPECT_EQ(number, -1);
  }
}

// The paradigm data is read once per file and shared read-only by its
// opens; a file replaced by renaming gets its own, and the shared copy holds
// what a read of the file gives.
TEST(SharedFlexTest, OpensOfOneFileShareTheParadigmsAndAReplacedFileGetsItsOwn) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("shared_flex_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string sample = std::string(ZELVOLDB_SAMPLE_DIR) + "/se_general.zdb";
  const std::string path = (dir / "general.zdb").string();
  fs::copy_file(sample, path, fs::copy_options::overwrite_existing);

  std::string error;
  auto a = CDictionaryFile::Open(path, &error), b = CDictionaryFile::Open(path, &error);
  ASSERT_TRUE(a && b) << error;
  std::shared_ptr<const FlexData> shared = a->SharedFlex();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(b->SharedFlex(), shared);
  FlexData read;
  ASSERT_TRUE(b->LoadFlex(&read));
  EXPECT_EQ(shared->header, read.header);
  EXPECT_EQ(shared->entries, read.entries);
  EXPECT_EQ(shared->forms, read.forms);
  EXPECT_EQ(shared->known, read.known);
  EXPECT_FALSE(read.forms.empty());

  const std::string next = (dir / "general.zdb.new").string();
  fs::copy_file(sample, next, fs::copy_options::overwrite_existing);
  fs::rename(next, path);
  auto c = CDictionaryFile::Open(path, &error);
  ASSERT_TRUE(c) << error;
  std::shared_ptr<const FlexData> own = c->SharedFlex();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->forms, read.forms);
  a.reset();
  b.reset();
  c.reset();
  fs::remove_all(dir);
}

// Each entry is read once per file and kept for every open of it, from any
// thread: opens on several threads at once get the same entries, an entry
// handed out outlives the opens, and there is none outside the stored ids.
TEST(SharedEntriesTest, OpensOnSeveralThreadsShareEachEntryAndItOutlivesThem) {
  const std::string path = std::string(ZELVOLDB_SAMPLE_DIR) + "/se_general.zdb";
  std::string error;
  auto first = CDictionaryFile::Open(path, &error);
  ASSERT_TRUE(first) << error;
  int64_t last = 0;
  while (first->Entry(last + 1)) ++last;
  ASSERT_GT(last, 10);
  EXPECT_EQ(first->Entry(0), nullptr);
  EXPECT_EQ(first->SharedEntry(last + 1), nullptr);

  constexpr int kThreads = 4;
  std::vector<std::vector<const StoredEntry*>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      auto file = CDictionaryFile::Open(path, nullptr);
      if (!file) return;
      // Each thread walks the ids from another place.
      for (int64_t k = 0; k < last; ++k) seen[t].push_back(file->Entry((k + t * last / kThreads) % last + 1));
    });
  for (std::thread& thread : threads) thread.join();
  std::shared_ptr<const StoredEntry> kept = first->SharedEntry(last);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(last)) << t;
    for (int64_t k = 0; k < last; ++k) EXPECT_EQ(seen[t][k], first->Entry((k + t * last / kThreads) % last + 1));
  }
  first.reset();
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(kept->headword.empty());
  EXPECT_EQ(kept->text.back(), '#');
}

}  // namespace
}  // namespace zelvoldb
