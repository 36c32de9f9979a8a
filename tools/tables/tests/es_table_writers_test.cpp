// The English-to-Spanish layouts of the prefix and ending writers: what they
// refuse, and that what they write loads with that engine's loaders.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "tools/tables/binary_output.h"
#include "tools/tables/source_text.h"
#include "tools/tables/table_writers.h"

namespace {

namespace fs = std::filesystem;
using tables::CSourceError;

// Gives each test a directory of its own, named after the test, and removes it afterwards.
// Source() writes an input for a builder and Output() stores the built bytes for a loader; both
// answer paths inside that directory.
class EsTableWritersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zelvo_es_tables_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The loaders fill tables shared by the whole process, so they are freed before the next test.
    en_es::FreeSharedTables();
    fs::remove_all(dir_);
  }
  std::string Source(const std::string& text) {
    // The counter gives each source a new name, so several in one test do not overwrite each
    // other.
    const std::string path = (dir_ / ("source" + std::to_string(++sources_))).string();
    std::ofstream(path) << text;
    return path;
  }
  const char* Output(const std::string& name, const tables::Bytes& bytes) {
    outputs_.push_back((dir_ / name).string());
    tables::WriteFileAtomically(outputs_.back(), bytes);
    return outputs_.back().c_str();
  }

  fs::path dir_;
  int sources_ = 0;
  // A deque, because push_back leaves its existing strings in place: the pointers Output() has
  // handed out stay valid.
  std::deque<std::string> outputs_;
};

// 37 prefixes "p0a", "p0b", ... after the given first line.
std::string Prefixes(const std::string& first, int count = 37) {
  std::string text = first + "\n";
  // i = 0 gives "p0a", 25 "p0z", 26 "p1a" and 36 "p1k", which is strictly ascending as the writer
  // demands.
  for (int i = 0; i < count; ++i) text += "p" + std::to_string(i / 26) + std::string(1, char('a' + i % 26)) + " x\n";
  return text;
}

TEST_F(EsTableWritersTest, prefix_file_has_38_records_and_loads) {
  const tables::Bytes bytes = tables::BuildPrefixFile(Source(Prefixes("a uno")), tables::kEsPrefixLayout);
  // 38 records of 19 bytes: a length byte and 7 for the prefix, a length byte and 10 for the text.
  EXPECT_EQ(bytes.size(), 722u);
  EXPECT_EQ(en_es::LoadPrefixes(Output("PREFIX.ES", bytes)), 0) << zelvo::g_lastLoadError;
}

TEST_F(EsTableWritersTest, prefix_writer_refuses_what_the_loader_refuses) {
  // In turn: a prefix of 8 characters, a text of 11, then 37 and 39 records instead of 38.
  for (const std::string& text :
       {Prefixes("abcdefgh x"), Prefixes("a abcdefghijk"), Prefixes("a x", 36), Prefixes("a x", 38)}) {
    EXPECT_THROW(tables::BuildPrefixFile(Source(text), tables::kEsPrefixLayout), CSourceError) << text;
  }
}

TEST_F(EsTableWritersTest, ending_files_are_padded_and_load) {
  const tables::EndingFiles files =
      tables::BuildEndingFiles(Source("\"\":\ny:\ns: \"\"\nies: y\n"), tables::kEsEndingLayout);
  EXPECT_EQ(files.tree.size(), 494u * 5);
  EXPECT_EQ(files.tree2.size(), 364u * 40);
  ASSERT_EQ(en_es::LoadTree(Output("TREE.ES", files.tree)), 0);
  ASSERT_EQ(en_es::LoadTree2(Output("TREE2.ES", files.tree2)), 0) << zelvo::g_lastLoadError;
  // Rows count from 1 in source order: "" is 1, "y" 2, "s" 3 and "ies" 4. The replacement "y" is
  // therefore stored as 2, and 0 marks the unused slot after it.
  EXPECT_STREQ(en_es::g_tree2Rows[4].ending, "ies");
  EXPECT_EQ(en_es::g_tree2Rows[4].values[0], 2);
  EXPECT_EQ(en_es::g_tree2Rows[4].values[1], 0);
  EXPECT_STREQ(en_es::g_tree2Rows[364].ending, "");
}

TEST_F(EsTableWritersTest, ending_writer_refuses_what_the_loader_refuses) {
  std::string tooManyNodes;
  // The 200 endings fit the 364 records. The trie runs from the last letter, so they share little:
  // 10 + 100 + 200 + 200 + 200 = 710 nodes, past the 494 allowed.
  for (int i = 0; i < 200; ++i) tooManyNodes += "q" + std::to_string(1000 + i) + ":\n";
  const std::string cases[] = {
      "e:\nf:\ng:\nh:\ni:\nj:\nk:\nl:\nm:\nn:\nx: e f g h i j k l m n\n",  // ten replacements
      "ies: y\n",                                                         // no row "y"
      std::string(20, 'a') + ":\n",                                       // an ending of 20
      tooManyNodes,
  };
  for (const std::string& text : cases)
    EXPECT_THROW(tables::BuildEndingFiles(Source(text), tables::kEsEndingLayout), CSourceError) << text;
}

}  // namespace
