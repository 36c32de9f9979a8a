// The writers' output loads with the engine's loaders, and a refused source
// names its line.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/load_status.h"
#include "engine/core/names_table.h"
#include "engine/spanish_english/core/ending_tree.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/prefix_table.h"
#include "tools/tables/binary_output.h"
#include "tools/tables/source_text.h"
#include "tools/tables/table_writers.h"

using namespace es_en;

namespace {

namespace fs = std::filesystem;

// Gives each test a directory that TearDown removes with all its files. Source() takes the file
// name from the caller, so a second call with the same name replaces the first file.
class TableWritersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zelvo_tables_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Source(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    // The unnamed stream closes at the end of this statement, so the text is on disk before a
    // builder opens the path.
    std::ofstream(path) << text;
    return path;
  }
  // The written file's path, as the loaders take it.
  const char* Output(const std::string& name, const tables::Bytes& bytes) {
    outputs_.push_back((dir_ / name).string());
    tables::WriteFileAtomically(outputs_.back(), bytes);
    return outputs_.back().c_str();
  }

  fs::path dir_;
  // Loaders get c_str() pointers into these strings. A deque does not move its elements on
  // push_back, so a path stays valid while later files are written.
  std::deque<std::string> outputs_;
};

std::string FortyPrefixes() {
  std::string text;
  for (char a = 'a'; a < 'a' + 20; ++a) {
    text += std::string(1, a) + " x\n";
    text += std::string(1, a) + "b y\n";
  }
  return text;
}

TEST_F(TableWritersTest, EveryWrittenFileLoads) {
  EXPECT_EQ(LoadPrefixes(Output("P", tables::BuildPrefixFile(Source("p.txt", FortyPrefixes())))), 0);
  EXPECT_EQ(g_piPrefGroup[0], 1);  // "a" heads "ab"
  FreePrefixes();

  const auto endings = tables::BuildEndingFiles(Source("e.txt", "\"\":\nar:\nando: ar\nANDO: \"\"\n"));
  // The trie must be loaded before the records, because LoadTree2 looks up each record's key in
  // it.
  EXPECT_EQ(LoadTree(Output("T", endings.tree)), 0);
  EXPECT_EQ(LoadTree2(Output("T2", endings.tree2)), 0);
  // "ANDO" folds into "ando" under its lower-case form: the values merge.
  const EndingRecord& ando = g_endingRecords[g_endingTrie[FindTrieNode("ando")].record];
  // Records count from 1: "" is 1, "ar" 2, "ando" 3. Slot 0 is the "ar" of "ando" itself; slot 1
  // is the "" that came with "ANDO".
  EXPECT_EQ(ando.slots[0], 2);
  EXPECT_EQ(ando.slots[1], 1);

  EXPECT_EQ(LoadGrammar(Output("N", tables::BuildAutomatonFile(
                                        Source("n.aut", "a: test 5 arg 'n' action 0x07 next b\n"
                                                        "   call c\n"
                                                        "b: fail 1\n"
                                                        "c: test 0 return\n"),
                                        kNounGroupNodes))),
            0);
  // Nodes count from 1 in source order, labelled or not: a is 1, the call 2, b 3 and c 4. So "next
  // b" becomes 3 and "call c" becomes 4.
  EXPECT_EQ(g_grammarNodes[1].next, 3);
  EXPECT_EQ(g_grammarNodes[1].argument, 'n');
  EXPECT_EQ(g_grammarNodes[2].call, 4);
  EXPECT_EQ(g_grammarNodes[3].returnFlag, '1');
  EXPECT_EQ(g_grammarNodes[kNounGroupNodes].next, kNounGroupNodes + 1);  // padding ends the walk

  EXPECT_EQ(LoadHomonymFactors(Output("W", tables::BuildWeightsFile(Source("w.txt", "default 7\nn- 3=100\n")))), 0);
  // Row "n-" is 3: 'n' is the second class letter, index 1, so 1 * 2 + 1 for the minus. The file
  // holds 120 for this weight, as each is stored with 20 added, and the loader takes that off
  // again.
  EXPECT_EQ(g_homonymFactors[3][3], 100);
  EXPECT_EQ(g_homonymFactors[0][0], 7);

  // Names in any order come out sorted for the loader's search.
  EXPECT_EQ(LoadNamesFile(Output("M", tables::BuildNamesFile(Source(
                                          "m.txt", "name: Luis | class=given\nname: Ana\nname: Eva\n"
                                                   "name: Alba | gender=f\ngroup: g\nvariant: v | a | b\n")))),
            0);
  // The checks below go through this pointer, so the test has to stop here when no table was
  // loaded.
  ASSERT_NE(g_nameTable, nullptr);
  // "luis" and "EVA" are spelt unlike the source on purpose: the search has to ignore case. An
  // index of 0 means not found.
  EXPECT_EQ(g_nameTable->GetAt(g_nameTable->Find("luis")).values[1], 0x02);
  EXPECT_NE(g_nameTable->Find("EVA"), 0);
  EXPECT_EQ(g_nameTable->GetAt(g_nameTable->Find("Alba")).values[2], 0x02);
  ASSERT_EQ(g_nameTable->groups.Count(), 1);
  EXPECT_EQ(g_nameTable->groups.At(1).variants.At(1).strings.Count(), 2);
  FreeNamesTable();
}

// One bad source and the error it must give. The place and the reason are both checked, so a
// source refused on the right line for some other reason still fails the test.
struct Refusal {
  const char* name;
  std::function<void(const std::string&)> build;
  const char* source;
  const char* where;  // ":LINE:" expected in the message
  const char* why;
};

// These wrappers give the builders the one signature that Refusal::build calls, since default
// arguments are lost through a function pointer. Automaton fixes the table at 3 nodes, so a fourth
// one overflows it.
void Prefixes(const std::string& s) { tables::BuildPrefixFile(s); }
void Endings(const std::string& s) { tables::BuildEndingFiles(s); }
void Names(const std::string& s) { tables::BuildNamesFile(s); }
void Automaton(const std::string& s) { tables::BuildAutomatonFile(s, 3); }
void Weights(const std::string& s) { tables::BuildWeightsFile(s); }

// A chain of `calls` nested calls ending in a successful return.
std::string CallChain(int calls) {
  std::string source;
  // CallChain(2) gives "n0: call n1 next end", "n1: call n2 next end" and "n2: test 0 return": one
  // node more than there are calls.
  for (int i = 0; i < calls; ++i) source += "n" + std::to_string(i) + ": call n" + std::to_string(i + 1) + " next end\n";
  return source + "n" + std::to_string(calls) + ": test 0 return\n";
}

TEST_F(TableWritersTest, CallsNestingPastTheWalksStackAreRefused) {
  // 19 nested calls are the most accepted and 20 are refused. The chains need only 20 and 21 of
  // the 59 nodes, so it is the depth that decides and not the size of the table.
  EXPECT_NO_THROW(tables::BuildAutomatonFile(Source("ok.aut", CallChain(19)), 59));
  try {
    tables::BuildAutomatonFile(Source("deep.aut", CallChain(20)), 59);
    // Reached only when the builder did not throw. The exception is caught by hand because its
    // message is checked too.
    ADD_FAILURE() << "accepted";
  } catch (const tables::CSourceError& error) {
    EXPECT_NE(std::string(error.what()).find("deeper"), std::string::npos) << error.what();
  }
}

TEST_F(TableWritersTest, RefusalsNameTheLine) {
  const Refusal cases[] = {
      {"prefix order", Prefixes, "b x\na x\n", ":2:", "ascending"},
      {"prefix count", Prefixes, "a\n", ":1:", "exactly 40"},
      {"unknown replacement", Endings, "ar:\nando: er\n", ":2:", "no ending 'er'"},
      {"ending twice", Endings, "ar:\n# c\nar:\n", ":3:", "twice"},
      {"long ending", Endings, "abcdefghijabcdefghij:\n", ":1:", "19 characters"},
      {"merge overflow", Endings,
       "\"\":\na:\nb:\nc:\nd:\ne:\nf:\ng:\nh:\ni:\nj:\nx: a b c d e\nX: f g h i j\n", ":13:",
       "9 replacements"},
      {"name property", Names, "name: Ana | class=queen\n", ":1:", "queen"},
      {"name twice", Names, "name: Ana\nname: ANA\n", ":2:", "twice"},
      {"variant alone", Names, "variant: v\n", ":1:", "group"},
      {"no label", Automaton, "test 1 next nowhere\n", ":1:", "nowhere"},
      {"too many nodes", Automaton, "test 1\ntest 2\ntest 3\ntest 4\n", ":4:", "3 nodes"},
      {"fail 0", Automaton, "# top\nfail 0\n", ":2:", "success"},
      {"recursive call", Automaton, "call a\na: call a\n", ":2:", "recurse"},
      {"fail before node 1", Automaton, "call a next end\na: test 0 fail -5\n", ":1:", "before node 1"},
      {"weight range", Weights, "t+ 1=101\n", ":1:", "weight"},
      {"row range", Weights, "\n24 1=1\n", ":2:", "row"},
      {"negative weight", Weights, "t- 0=-1\n", ":1:", "weight"},
      {"weight twice", Weights, "t+ 1=5\n# again\nt+ 1=6\n", ":3:", "twice"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string source = Source("refused.txt", c.source);
    try {
      c.build(source);
      ADD_FAILURE() << "accepted";
    } catch (const tables::CSourceError& error) {
      const std::string message = error.what();
      // CSourceError starts its message with "file:line: ", so the path followed by ":2:" matches
      // that exact line and no number elsewhere in the text.
      EXPECT_NE(message.find(source + c.where), std::string::npos) << message;
      EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
  }
}

// The ending loaders over writer-made files, some of them damaged.
TEST_F(TableWritersTest, EndingLoadersRefuseDamagedFiles) {
  // Both sources have three records and differ only in the third key. The records of the second
  // are thus well formed in themselves, but "ido" is not in the trie of the first.
  const auto good = tables::BuildEndingFiles(Source("a.txt", "\"\":\nar:\nando: ar\n"));
  const auto other = tables::BuildEndingFiles(Source("b.txt", "\"\":\nar:\nido: ar\n"));
  tables::Bytes badLink = good.tree;
  // The link is stored low byte first: 0x20, 0x4E is 0x4E20 = 20000, while the trie has 12813
  // nodes. Node 2 starts one node size into the file, as nodes count from 1.
  badLink[size_t(1) * kTrieNodeFileSize + 1] = 0x20;  // node 2's child: 20000, past the trie
  badLink[size_t(1) * kTrieNodeFileSize + 2] = 0x4E;
  tables::Bytes twice = good.tree2;
  std::copy_n(good.tree2.begin() + kEndingRecordFileSize, kEndingKeySize,
              twice.begin() + 2 * kEndingRecordFileSize);  // record 3 takes record 2's key
  const char* tree = Output("T", good.tree);
  struct Case {
    const char* name;
    // Files are written and loaded only when the loop calls this. The record cases load the good
    // trie first, since an earlier case may have left none; the comma drops that result, and the
    // code of LoadTree2 is the one compared.
    std::function<int16_t()> load;
    int16_t code;
    const char* message;
  } cases[] = {
      {"missing trie", [&] { return LoadTree((dir_ / "none").c_str()); }, kLoadNotFound, ": tree not found"},
      {"short trie",
       [&] { return LoadTree(Output("Tcut", tables::Bytes(good.tree.begin(), good.tree.end() - 1))); },
       kLoadReadError, ": tree read error"},
      {"link past the trie", [&] { return LoadTree(Output("Tlink", badLink)); }, kLoadReadError,
       ": tree read error"},
      {"missing records", [&] { return LoadTree(tree), LoadTree2((dir_ / "none").c_str()); }, kLoadNotFound,
       ": tree not found"},
      {"short records",
       [&] {
         return LoadTree(tree), LoadTree2(Output("Rcut", tables::Bytes(good.tree2.begin(), good.tree2.end() - 1)));
       },
       kLoadReadError, ": tree2 read error"},
      {"a key the trie lacks", [&] { return LoadTree(tree), LoadTree2(Output("R", other.tree2)); }, kLoadReadError,
       ": tree2 error"},
      {"one key twice", [&] { return LoadTree(tree), LoadTree2(Output("Rtwice", twice)); }, kLoadReadError,
       ": tree2 error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the message of the case before could satisfy the comparison below.
    ClearLoadError();
    EXPECT_EQ(c.load(), c.code);
    EXPECT_STREQ(g_lastLoadError, c.message);
  }
}

TEST_F(TableWritersTest, ANormalisedKeyWithoutARecordGetsOneOfItsOwn) {
  // "ANDO" lowers to "ando", a trie node on the way to "bando" that names no record.
  const auto files = tables::BuildEndingFiles(Source("e.txt", "\"\":\nar:\nbando: ar\nANDO: ar \"\"\n"));
  ASSERT_EQ(LoadTree(Output("T", files.tree)), 0);
  ASSERT_EQ(LoadTree2(Output("T2", files.tree2)), 0);
  // The file keeps its fixed number of records; the additional one is made while loading and takes
  // the next index, directly after them.
  EXPECT_EQ(g_endingRecordCount, kEndingRecords + 1);
  const int16_t record = g_endingTrie[FindTrieNode("ando")].record;
  EXPECT_EQ(record, kEndingRecords + 1);
  EXPECT_STREQ(g_endingRecords[record].text, "ando");
  // "ANDO: ar \"\"" gives the slots 2 and 1, the numbers of "ar" and "". The new record has taken
  // them over.
  EXPECT_EQ(g_endingRecords[record].slots[1], 1);
  EXPECT_EQ(g_endingRecordsAsLoaded[4].slots[0], 2);  // the loaded view keeps the file's record
}

TEST_F(TableWritersTest, PrefixLengthIsRefusedAtItsLine) {
  std::string text = FortyPrefixes();
  text.replace(text.find("tb y"), 4, "tbcdefgh y");
  try {
    tables::BuildPrefixFile(Source("p.txt", text));
    ADD_FAILURE() << "accepted";
  } catch (const tables::CSourceError& error) {
    EXPECT_NE(std::string(error.what()).find(":40: a prefix has at most 7"), std::string::npos) << error.what();
  }
}

TEST_F(TableWritersTest, TextOutsideCodePage850IsRefused) {
  // Two UTF-8 bytes become one engine byte, so lengths checked after the conversion count
  // characters and not source bytes.
  EXPECT_EQ(tables::ToEngineText("\xC3\xB1", "f", 1), "\xA4");  // n with tilde
  EXPECT_THROW(tables::ToEngineText("\xE2\x82\xAC", "f", 1), tables::CSourceError);  // the euro sign
}

}  // namespace
