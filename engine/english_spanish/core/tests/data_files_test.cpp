// The loaders of the English-to-Spanish tables: codes, messages and the tables
// they leave, over small files written here and over the built PREFIX.ES,
// TREE.ES and TREE2.ES.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/names_table.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/tests/database_stub.h"

namespace en_es {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Writes small tables byte by byte, loads them through the real loaders and compares the return
// code, the message and the global tables left behind; the built files then go through the same
// calls. The codes fall into groups: -21 for a file that cannot be opened, -22 for bad contents
// and -30 for prefixes out of order. LoadTree has to run before LoadTree2, which marks its rows on
// the loaded nodes. Tables and message are global, so the fixture resets them around each test.
// The folder is joined to file names with a plain +, so it must end in a separator.
const std::string kDataDir = ZELVO_ES_DATA_DIR;

// A database that answers only the paradigm data and form texts.
class CParadigmDatabase final : public CDatabaseStub {
 public:
  HRESULT GetFlexHeader(int16_t header[kFlexHeaderValues], int32_t) override {
    // Header value k, counted from 1, is 10 * k, so an expected sum such as 60 + 180 shows that
    // values 6 and 18 were added.
    for (int i = 0; i < kFlexHeaderValues; ++i) header[i] = int16_t(10 * (i + 1));
    return headerResult;
  }
  HRESULT GetFlexEntry(int16_t index, int16_t* value) override {
    *value = int16_t(index + 1000);
    // The value is written even when the call fails, so the loader has to look at the result.
    // Entries are asked for from 1, so a failingEntry of 0 fails none.
    return index == failingEntry ? E_FAIL : S_OK;
  }
  HRESULT GetDictionaryText(int16_t code, int16_t index, int16_t maxChars, char* out) override {
    ++textCalls;
    lastMax = maxChars;
    // Refuses without touching the buffer, which shows whether the caller clears it.
    if (code == 99) return E_INVALIDARG;
    // maxChars does not count the terminator, so the buffer must hold maxChars + 1 bytes.
    std::snprintf(out, size_t(maxChars) + 1, "t%d.%d", code, index);
    return S_OK;
  }

  HRESULT headerResult = S_OK;
  int failingEntry = 0;
  int textCalls = 0;
  int lastMax = 0;
};

class DataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder, so tests of this fixture do not share files.
    dir_ = fs::temp_directory_path() /
           ("zelvo_es_loaders_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
    ClearLoadError();
  }
  void TearDown() override {
    // Tests expect null tables after a refused load, which would fail if an earlier test's tables
    // were still there.
    FreeSharedTables();
    fs::remove_all(dir_);
  }
  // The path of a new file holding bytes; valid until the test ends.
  const char* File(const std::string& name, const Bytes& bytes) {
    const std::string& path = paths_.emplace_back((dir_ / name).string());
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // loader opens the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.c_str();
  }
  std::string Missing() const { return (dir_ / "missing").string(); }
  std::string Error() const { return g_lastLoadError; }

  fs::path dir_;
  // A deque keeps its elements in place when it grows. In a vector the strings could move, and a
  // path returned earlier by File would dangle.
  std::deque<std::string> paths_;
};

// A length of -1 means the text's own length; another value lets the length byte disagree with the
// text, as {"B", "x", 8} does.
struct PrefixRow {
  std::string prefix;
  std::string rendering = "x";
  int prefixLength = -1;  // the length byte when it differs from the text's
  int renderingLength = -1;
};

// 38 records: the rows given, then "p00", "p01", ... (after any given row).
Bytes PrefixFile(std::vector<PrefixRow> rows) {
  // Counting from 10 keeps two digits in each filler, so "z10", "z11" and so on stay in ascending
  // order and none is the beginning of another. They also sort after the capital letters the tests
  // use.
  for (int i = 0; rows.size() < size_t(kPrefixRecords); ++i) rows.push_back({"z" + std::to_string(10 + i)});
  Bytes bytes;
  for (const PrefixRow& row : rows) {
    Bytes record(kPrefixRecordSize, 0);
    record[0] = uint8_t(row.prefixLength >= 0 ? row.prefixLength : int(row.prefix.size()));
    // The text is copied without a check against the field's size, so rows must keep it short;
    // overlong cases change only the length byte.
    std::memcpy(&record[1], row.prefix.data(), row.prefix.size());
    record[kRenderingOffset] = uint8_t(row.renderingLength >= 0 ? row.renderingLength : int(row.rendering.size()));
    std::memcpy(&record[kRenderingOffset + 1], row.rendering.data(), row.rendering.size());
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

TEST_F(DataFilesTest, prefixes_group_under_their_heads) {
  ASSERT_EQ(LoadPrefixes(File("PREFIX.ES", PrefixFile({{"A", "uno"}, {"AB"}, {"AC"}, {"D"}}))), 0);
  // A head holds the number of records grouped under it, and each member the negative distance
  // back to its head: "AB" is 1 after "A" and "AC" is 2 after. "D" has no group and holds 0.
  const int32_t expected[] = {2, -1, -2, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g_piPrefGroup[i], expected[i]) << i;
  EXPECT_EQ(g_piPrefGroup[kPrefixRecords - 1], 0);
  // In memory the length bytes are gone: prefix and rendering are zero-terminated strings, while
  // the records keep the file's spacing.
  EXPECT_STREQ(g_Spk, "A");
  EXPECT_STREQ(g_Spk + kRenderingOffset, "uno");
  EXPECT_STREQ(g_Spk + kPrefixRecordSize, "AB");
}

TEST_F(DataFilesTest, bad_prefix_files_are_refused) {
  struct Case {
    const char* name;
    Bytes bytes;
    int16_t code;
    const char* message;
  };
  Bytes shortFile = PrefixFile({});
  shortFile.pop_back();
  // Order must be strictly ascending, so equal neighbours fail like descending ones. The empty
  // prefix stands in correct order before "A", so its -22 comes from the length and not from the
  // sorting.
  const Case cases[] = {
      {"short", shortFile, -22, ": pref read error"},
      {"equal", PrefixFile({{"A"}, {"A"}}), -30, ": prefs must be sorted"},
      {"descending", PrefixFile({{"B"}, {"A"}}), -30, ": prefs must be sorted"},
      {"prefix_past_7", PrefixFile({{"A"}, {"B", "x", 8}}), -22, ": pref read error"},
      {"rendering_past_10", PrefixFile({{"A", "x", -1, 11}}), -22, ": pref read error"},
      {"empty_prefix", PrefixFile({{""}, {"A"}}), -22, ": pref read error"},
  };
  for (const Case& c : cases) {
    ClearLoadError();
    EXPECT_EQ(LoadPrefixes(File(c.name, c.bytes)), c.code) << c.name;
    EXPECT_EQ(Error(), c.message) << c.name;
    EXPECT_EQ(g_Spk, nullptr) << c.name;
    EXPECT_EQ(g_piPrefGroup, nullptr) << c.name;
  }
  // The message is not cleared first, so the new one must replace that of the last case.
  EXPECT_EQ(LoadPrefixes(Missing().c_str()), -21);
  EXPECT_EQ(Error(), ": cannot open pref");
}

// Node k of a tree: character, child, sibling; nodes past the list are zero.
struct Node {
  // Links are node numbers counted from 1, with the root as node 1; 0 means no link.
  char character;
  int16_t child;
  int16_t sibling;
};

Bytes TreeFile(const std::vector<Node>& nodes) {
  Bytes bytes;
  for (int k = 0; k < kTreeNodes; ++k) {
    const Node n = k < int(nodes.size()) ? nodes[size_t(k)] : Node{0, 0, 0};
    // Links are stored low byte first, and negative ones in two's complement: -600 becomes A8 FD.
    const uint8_t record[] = {uint8_t(n.character), uint8_t(n.child & 0xFF), uint8_t((n.child >> 8) & 0xFF),
                              uint8_t(n.sibling & 0xFF), uint8_t((n.sibling >> 8) & 0xFF)};
    bytes.insert(bytes.end(), record, record + kTreeRecordSize);
  }
  return bytes;
}

struct Row {
  std::string ending;
  // Row numbers, counted from 1, of the endings that may replace this one.
  std::vector<int16_t> values;
};

// The rows given, then empty rows to 364.
Bytes Tree2File(const std::vector<Row>& rows) {
  Bytes bytes;
  for (int j = 0; j < kTree2Rows; ++j) {
    Bytes record(kTree2RecordSize, 0);
    if (j < int(rows.size())) {
      const Row& row = rows[size_t(j)];
      // An ending of kTree2EndingSize characters or more fills the field and leaves no zero byte
      // after it.
      std::memcpy(record.data(), row.ending.data(), std::min<size_t>(row.ending.size(), kTree2EndingSize));
      for (size_t v = 0; v < row.values.size(); ++v) {
        // Low byte first: 365 is stored as 6D 01. The values given must fit in the record, as
        // nothing checks their count.
        record[kTree2EndingSize + 2 * v] = uint8_t(row.values[v] & 0xFF);
        record[kTree2EndingSize + 2 * v + 1] = uint8_t(row.values[v] >> 8);
      }
    }
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

// Root, then "s" (2) with the child "e" (3), sibling "d" (4).
const std::vector<Node> kSmallTree = {{' ', 2, 0}, {'s', 3, 4}, {'e', 0, 0}, {'d', 0, 0}};

TEST_F(DataFilesTest, tree2_rows_mark_the_node_of_their_first_character) {
  ASSERT_EQ(LoadTree(File("TREE", TreeFile(kSmallTree))), 0);
  ASSERT_EQ(LoadTree2(File("TREE2", Tree2File({{"", {}}, {"s", {1}}, {"es", {1, 4}}, {"d", {}}}))), 0);
  // Endings are spelled from their last character, so "es" goes from the root to "s" (2) and then
  // to its child "e" (3), the node of its first character. Rows count from 1 and the empty ending
  // is row 1, which makes "es" row 3.
  EXPECT_EQ(g_treeNodes[2].row, 2);
  EXPECT_EQ(g_treeNodes[3].row, 3);
  EXPECT_EQ(g_treeNodes[4].row, 4);
  EXPECT_EQ(g_treeNodes[1].row, 0);  // the empty ending marks nothing
  EXPECT_EQ(g_tree2Rows[3].values[1], 4);
}

TEST_F(DataFilesTest, bad_tree2_rows_are_refused) {
  struct Case {
    const char* name;
    std::vector<Node> tree;
    std::vector<Row> rows;
  };
  // The first three endings leave the tree at different points: "xs" finds no "x" below "s", "ees"
  // needs a child of "e", and "t" runs out of siblings. In the cycle, "s" and "d" are each other's
  // sibling, so the search for "t" must end by itself. The links 600 and -600 lie outside the 494
  // nodes, and the value 365 is one past the last row.
  const Case cases[] = {
      {"not_spelled", kSmallTree, {{"xs", {}}}},
      {"no_child", kSmallTree, {{"ees", {}}}},
      {"no_sibling", kSmallTree, {{"t", {}}}},
      {"cycle", {{' ', 2, 0}, {'s', 0, 3}, {'d', 0, 2}}, {{"t", {}}}},
      {"link_past_the_tree", {{' ', 2, 0}, {'s', 600, 0}}, {{"es", {}}}},
      {"negative_link_past_the_tree", {{' ', -600, 0}}, {{"s", {}}}},
      {"ending_of_20", kSmallTree, {{std::string(20, 's'), {}}}},
      {"value_past_the_rows", kSmallTree, {{"s", {365}}}},
  };
  for (const Case& c : cases) {
    // LoadTree accepts even the trees with bad links; they are refused only when LoadTree2 follows
    // them.
    ASSERT_EQ(LoadTree(File(std::string(c.name) + ".tree", TreeFile(c.tree))), 0) << c.name;
    ClearLoadError();
    EXPECT_EQ(LoadTree2(File(std::string(c.name) + ".tree2", Tree2File(c.rows))), -22) << c.name;
    EXPECT_EQ(Error(), ": tree2 error") << c.name;
  }
}

TEST_F(DataFilesTest, missing_and_short_tree_files) {
  EXPECT_EQ(LoadTree(Missing().c_str()), -21);
  EXPECT_EQ(Error(), ": tree not found");
  Bytes tree = TreeFile(kSmallTree);
  tree.pop_back();
  EXPECT_EQ(LoadTree(File("TREE", tree)), -22);
  EXPECT_EQ(Error(), ": tree read error");
  // A whole tree is loaded again so that the failures below come from the TREE2 file.
  ASSERT_EQ(LoadTree(File("TREE", TreeFile(kSmallTree))), 0);
  ClearLoadError();
  EXPECT_EQ(LoadTree2(Missing().c_str()), -21);
  // A missing TREE2 file gives the same message as a missing TREE file; only the read errors tell
  // them apart.
  EXPECT_EQ(Error(), ": tree not found");
  Bytes tree2 = Tree2File({});
  tree2.resize(tree2.size() - 1);
  EXPECT_EQ(LoadTree2(File("TREE2", tree2)), -22);
  EXPECT_EQ(Error(), ": tree2 read error");
}

// The candidates a walk of the loaded tree gives for `word`.
std::vector<std::string> Candidates(const std::string& word) {
  EndingMatch matches[32];
  const int n = WalkEndingTree(word.c_str(), matches, 32);
  std::vector<std::string> candidates;
  for (int i = 0; i < n; ++i) {
    const Tree2Row& row = g_tree2Rows[matches[i].row];
    // The list of replacements ends at the first 0. For each one the matched ending is cut off and
    // the replacement's text added: for "cats", the ending "s" with a replacement row that is
    // empty gives "cat".
    for (int v = 0; v < kTree2Replacements && row.values[v] != 0; ++v)
      candidates.push_back(word.substr(0, word.size() - size_t(matches[i].length)) + g_tree2Rows[row.values[v]].ending);
  }
  return candidates;
}

TEST_F(DataFilesTest, built_tables_load_and_the_tree_finds_base_forms) {
  ASSERT_EQ(LoadPrefixes((kDataDir + "PREFIX.ES").c_str()), 0) << Error();
  ASSERT_EQ(LoadTree((kDataDir + "TREE.ES").c_str()), 0) << Error();
  ASSERT_EQ(LoadTree2((kDataDir + "TREE2.ES").c_str()), 0) << Error();
  // 38 records of 19 bytes.
  EXPECT_EQ(fs::file_size(kDataDir + "PREFIX.ES"), 722u);
  EXPECT_EQ(fs::file_size(kDataDir + "TREE.ES"), 494u * 5);
  EXPECT_EQ(fs::file_size(kDataDir + "TREE2.ES"), 364u * 40);
  struct Case {
    const char* word;
    const char* base;
  };
  const Case cases[] = {{"flies", "fly"},   {"tried", "try"},  {"stopped", "stop"}, {"running", "run"},
                        {"makes", "make"},  {"walked", "walk"}, {"hoped", "hope"},  {"bigger", "big"},
                        {"happiest", "happy"}, {"wolves", "wolf"}, {"dying", "die"}, {"cats", "cat"}};
  for (const Case& c : cases) {
    const std::vector<std::string> found = Candidates(c.word);
    // The walk may offer several candidates, so the base form only has to be among them.
    EXPECT_NE(std::find(found.begin(), found.end(), c.base), found.end()) << c.word;
  }
  EXPECT_TRUE(Candidates("book").empty());
}

TEST_F(DataFilesTest, load_data_files_loads_all_and_frees_on_failure) {
  CParadigmDatabase database;
  ASSERT_EQ(LoadDataFiles(&database, kDataDir.c_str(), "ES"), 0) << Error();
  EXPECT_NE(g_Spk, nullptr);
  EXPECT_NE(g_nameTable, nullptr);
  EXPECT_EQ(FlexHeaderValue(1), 10);
  EXPECT_EQ(FlexHeaderValue(18), 180);
  // Written as the sum of header values 17 and 10; the verb end below adds values 6 and 18.
  EXPECT_EQ(g_adjectiveParadigmEnd, 170 + 100);
  EXPECT_EQ(g_verbParadigmEnd, 60 + 180);
  // Entry 1 of the database lands in element 0, so entry 300 is element 299.
  EXPECT_EQ(g_flexEntries[0], 1001);
  EXPECT_EQ(g_flexEntries[299], 1300);
  FreeSharedTables();
  EXPECT_EQ(g_Spk, nullptr);
  EXPECT_EQ(g_piPrefGroup, nullptr);
  EXPECT_EQ(g_nameTable, nullptr);

  database.failingEntry = 300;
  EXPECT_EQ(LoadDataFiles(&database, kDataDir.c_str(), "ES"), -22);
  EXPECT_EQ(Error(), ": flex read error");
  EXPECT_EQ(g_Spk, nullptr);  // what was loaded before is freed again
  EXPECT_EQ(g_piPrefGroup, nullptr);
  database.failingEntry = 0;
  // S_FALSE counts as success for the SUCCEEDED macro, so this passes only if the loader insists
  // on S_OK.
  database.headerResult = S_FALSE;
  EXPECT_EQ(LoadDataFiles(&database, kDataDir.c_str(), "ES"), -22);
  EXPECT_EQ(LoadDataFiles(nullptr, kDataDir.c_str(), "ES"), -22);

  // The tables without a names file.
  for (const char* name : {"PREFIX.ES", "TREE.ES", "TREE2.ES"}) fs::copy_file(kDataDir + name, dir_ / name);
  // The database answers properly again, so the failure below can only come from the folder's
  // files.
  database.headerResult = S_OK;
  EXPECT_EQ(LoadDataFiles(&database, dir_.string().c_str(), "ES"), -21);
  EXPECT_NE(Error().find("not found"), std::string::npos) << Error();
  EXPECT_EQ(g_Spk, nullptr);
}

TEST_F(DataFilesTest, file_names_that_do_not_fit_are_refused) {
  CParadigmDatabase database;
  const std::string folder = "/" + std::string(260, 'd');
  EXPECT_EQ(LoadDataFiles(&database, folder.c_str(), "ES"), -21);
  EXPECT_EQ(Error(), ": PREFIX. file name does not fit");
  // Only the code is checked here, and a file that cannot be opened gives -21 as well.
  EXPECT_EQ(LoadDataFiles(&database, kDataDir.c_str(), "E/S"), -21);
}

TEST(DictionaryText, asks_the_database_only_for_positive_numbers) {
  CParadigmDatabase database;
  // The old text shows that the buffer is emptied even when the database is not asked.
  char text[256] = "left over";
  GetDictionaryText(&database, text, 12, 0);
  EXPECT_STREQ(text, "");
  GetDictionaryText(&database, text, 0, 2);
  // Counted after both calls: neither form 0 nor paradigm 0 reached the database.
  EXPECT_EQ(database.textCalls, 0);
  GetDictionaryText(&database, text, 12, 2);
  EXPECT_STREQ(text, "t12.2");
  // One less than the 256-byte buffer, which leaves room for the terminator.
  EXPECT_EQ(database.lastMax, 255);
  // The stub fails for 99 and leaves the buffer alone, so "t12.2" from the call before must not
  // survive.
  GetDictionaryText(&database, text, 99, 2);
  EXPECT_STREQ(text, "");
  // The cast selects the overload that takes an engine; a null engine gives an empty text.
  GetDictionaryText(static_cast<CEngine*>(nullptr), text, 12, 2);
  EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace en_es
