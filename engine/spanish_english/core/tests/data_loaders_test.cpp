// The loaders of the process-wide tables: codes, messages and the tables they
// leave, over small fixture files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/data_file.h"
#include "engine/core/load_status.h"
#include "engine/core/names_format.h"
#include "engine/core/names_table.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/prefix_table.h"

namespace es_en {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Each test works in a folder named after itself, so fixture files of different tests do not meet.
// The tables and the error text are process-wide, which is why they are reset around every test.
class DataLoadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zelvo_loaders_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
    ClearLoadError();
  }
  void TearDown() override {
    // A table left loaded would be visible to the next test in the same process.
    FreePrefixes();
    FreeNamesTable();
    fs::remove_all(dir_);
  }
  std::string File(const std::string& name, const Bytes& bytes) {
    const std::string path = (dir_ / name).string();
    // Binary mode keeps bytes such as 0x0A from being translated on Windows. The temporary stream
    // is closed at the end of the statement, so the loader opens a fully written file, and an
    // earlier file of the same name is replaced.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  std::string Missing() const { return (dir_ / "missing").string(); }

  fs::path dir_;
};

// 40 records "a", "b", ... each with the English text "x".
Bytes PrefixFile(const std::vector<std::string>& prefixes) {
  Bytes bytes;
  for (const std::string& prefix : prefixes) {
    // A record is a length byte, the prefix from byte 1, then at kPrefixTextOffset a second length
    // byte with the text behind it. The helper does not check that the prefix fits its field, so
    // callers must keep it short.
    Bytes record(kPrefixRecordSize, 0);
    record[0] = uint8_t(prefix.size());
    std::memcpy(&record[1], prefix.data(), prefix.size());
    record[kPrefixTextOffset] = 1;
    record[kPrefixTextOffset + 1] = 'x';
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

std::vector<std::string> SortedPrefixes() {
  std::vector<std::string> prefixes;
  // The characters run from 'A' to 'h' in rising byte order, which gives a file the loader accepts
  // as sorted.
  for (int i = 0; i < kPrefixRecords; ++i) prefixes.push_back(std::string(1, char('A' + i)));
  return prefixes;
}

TEST_F(DataLoadersTest, PrefixesLoadAndGroup) {
  std::vector<std::string> prefixes = SortedPrefixes();
  prefixes[1] = "AB";  // "A" heads "AB" and "AC"; "D" does not start with "A"
  prefixes[2] = "AC";
  ASSERT_EQ(LoadPrefixes(File("PREFIX.SE", PrefixFile(prefixes)).c_str()), kLoadOk);
  // The head of a group holds the number of prefixes after it that start with it, here 2. The
  // members hold their distance back to the head as a negative number, -1 and -2, and a prefix
  // outside any group holds 0.
  EXPECT_EQ(g_piPrefGroup[0], 2);
  EXPECT_EQ(g_piPrefGroup[1], -1);
  EXPECT_EQ(g_piPrefGroup[2], -2);
  EXPECT_EQ(g_piPrefGroup[3], 0);
  EXPECT_STREQ(PrefixAt(1), "AB");
  EXPECT_STREQ(PrefixTextAt(1), "x");
  EXPECT_EQ(g_piPrefGroup[kPrefixRecords - 1], 0);
}

TEST_F(DataLoadersTest, PrefixFailuresAnswerTheirCodes) {
  std::vector<std::string> repeated = SortedPrefixes();
  // Equal neighbours count as unsorted, so the order must rise strictly.
  repeated[1] = repeated[0];
  Bytes cut = PrefixFile(SortedPrefixes());
  // Forty records of 19 bytes make 760, so only the last record is incomplete.
  cut.pop_back();  // 759 bytes
  Bytes overlong = PrefixFile(SortedPrefixes());
  overlong[kPrefixRecordSize] = 8;  // record 1 claims 8 characters in a 7-character field
  struct Case {
    const char* name;
    std::string path;
    int16_t code;
    const char* message;
  } cases[] = {
      {"missing", Missing(), kLoadNotFound, ": cannot open pref"},
      {"759 bytes", File("cut", cut), kLoadReadError, ": pref read error"},
      {"second equals first", File("repeated", PrefixFile(repeated)), kLoadOutOfOrder, ": prefs must be sorted"},
      {"length past its field", File("overlong", overlong), kLoadReadError, ": pref read error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the text first makes sure that the message compared below was set by this case.
    ClearLoadError();
    EXPECT_EQ(LoadPrefixes(c.path.c_str()), c.code);
    EXPECT_STREQ(g_lastLoadError, c.message);
  }
}

Bytes NodeFile(int nodes, uint16_t test) {
  Bytes bytes(kNodeTableHeaderSize, 0);
  for (int n = 1; n <= nodes; ++n) {
    // Fields are little-endian: the link comes first, the test stands in bytes 4 and 5, the action
    // in byte 6, and the argument and return flag in the last two. Nodes count from 1, so each
    // record links to the one after it.
    const uint8_t record[kNodeRecordSize] = {uint8_t(n + 1), 0, 0, 0, uint8_t(test), uint8_t(test >> 8), 9, 0, 'n', '1'};
    bytes.insert(bytes.end(), record, record + kNodeRecordSize);
  }
  return bytes;
}

TEST_F(DataLoadersTest, NodeTablesLoadTheLowBytesAndIgnoreExtraBytes) {
  Bytes verb = NodeFile(kVerbGroupNodes, 0x0105);
  ASSERT_EQ(verb.size(), 1334u);
  verb.push_back(0xEE);  // bytes after the last node are never read
  ASSERT_EQ(LoadVerbGram(File("LEXVERB.SE", verb).c_str()), kLoadOk);
  // The stored test is 0x0105, and only its low byte, 5, reaches the table.
  EXPECT_EQ(g_verbGramNodes[1].test, 5);
  EXPECT_EQ(g_verbGramNodes[1].action, 9);
  EXPECT_EQ(g_verbGramNodes[1].argument, 'n');
  EXPECT_EQ(g_verbGramNodes[1].returnFlag, '1');
  // The last node links one past the end, and the loader keeps that value as it was read.
  EXPECT_EQ(g_verbGramNodes[kVerbGroupNodes].next, kVerbGroupNodes + 1);
}

TEST_F(DataLoadersTest, NodeTableFailuresAnswerTheirMessages) {
  struct Case {
    int16_t (*load)(const char*);
    int nodes;
    const char* notFound;
    const char* readError;
  } cases[] = {
      {LoadGrammar, kNounGroupNodes, ": grammar not found", ": grammar read error"},
      {LoadAdjGram, kAdjGroupNodes, ": file not found (LoadAdjGram)", ": LoadAdjGram (read error)"},
      {LoadVerbGram, kVerbGroupNodes, ": verb gram not found", ": LoadVerbGram (read error)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notFound);
    EXPECT_EQ(c.load(Missing().c_str()), kLoadNotFound);
    EXPECT_STREQ(g_lastLoadError, c.notFound);
    Bytes cut = NodeFile(c.nodes, 1);
    cut.pop_back();  // LEXVERB of 1333 bytes and the like
    EXPECT_EQ(c.load(File("cut", cut).c_str()), kLoadReadError);
    EXPECT_STREQ(g_lastLoadError, c.readError);
    // Whole records but one too few: no node is left undefined.
    Bytes shortByOne = NodeFile(c.nodes - 1, 1);
    EXPECT_EQ(c.load(File("short", shortByOne).c_str()), kLoadReadError);
    // Three bytes end before the first node, so the read fails there with the same code.
    EXPECT_EQ(c.load(File("header", Bytes(3, 0)).c_str()), kLoadReadError);
  }
}

TEST_F(DataLoadersTest, WeightsLoadBiasedAndKeepWhatWasReadOfAShortFile) {
  // There are 24 rows of 102 bytes, 2448 in all: 100 weights and two further bytes a row. The
  // removed byte belongs to those last two, so every weight is still read although the call
  // answers with a read error.
  Bytes weights(kWeightRows * kWeightRowFileSize, 0x14);
  weights[0] = 0x78;
  weights[1] = 0x00;
  weights[kWeightRows * kWeightRowFileSize - 3] = 0x15;  // the last weight of row 23
  weights.pop_back();                                   // 2447 bytes
  EXPECT_EQ(LoadHomonymFactors(File("LEXOMON.SE", weights).c_str()), kLoadReadError);
  EXPECT_STREQ(g_lastLoadError, ": file read error (LoadFactor)");
  // Stored weights carry a bias of 0x14, or 20: 0x78 is 120 and gives 100, 0x14 gives 0 and 0x15
  // gives 1. A stored 0 wraps below zero to 236.
  EXPECT_EQ(g_homonymFactors[0][0], 100);
  EXPECT_EQ(g_homonymFactors[0][1], 236);
  EXPECT_EQ(g_homonymFactors[0][2], 0);
  EXPECT_EQ(g_homonymFactors[23][99], 1);
  EXPECT_EQ(LoadHomonymFactors(Missing().c_str()), kLoadNotFound);
  EXPECT_STREQ(g_lastLoadError, ": omon not found");
}

// The score receives the weight as it was before the move: 50 with direction 1 adds 50 and then
// becomes 51. Movement stops at 0 and at 100, and 236, which lies outside that range, is added but
// stays as it is.
TEST_F(DataLoadersTest, RuleWeightsMoveWithinTheirRange) {
  struct Case {
    uint8_t weight;
    int16_t direction;
    int32_t added;
    uint8_t after;
  } cases[] = {{100, 1, 100, 100}, {0, -1, 0, 0}, {236, 1, 236, 236}, {50, 1, 50, 51}, {50, -1, 50, 49}, {50, 0, 50, 50}};
  for (const Case& c : cases) {
    uint8_t weight = c.weight;
    int32_t score = 7;
    AddRuleWeight(nullptr, &weight, c.direction, &score);
    EXPECT_EQ(score, 7 + c.added) << int(c.weight) << " " << c.direction;
    EXPECT_EQ(weight, c.after) << int(c.weight) << " " << c.direction;
  }
}

// The stored NAMES form of the given parts, scrambled.
class CNamesFile {
 public:
  CNamesFile& U32(uint32_t v) {
    // Writing byte by byte, lowest first, gives the same file whatever the byte order of the host.
    for (int s = 0; s < 32; s += 8) bytes_.push_back(uint8_t(v >> s));
    return *this;
  }
  CNamesFile& Str(const std::string& s) {
    // Strings are stored as a length and their bytes, with no terminator.
    U32(uint32_t(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  CNamesFile& Name(const std::string& s, uint32_t classBits) {
    // Five values precede the text and the class bits are the second, which is why they are read
    // back as values[1].
    U32(0).U32(classBits).U32(0).U32(0).U32(0);
    return Str(s);
  }
  size_t Size() const { return bytes_.size(); }
  Bytes Scrambled(size_t keep) const {
    // Cutting and scrambling act on a copy, so one builder can give both whole and shortened
    // files. The length to keep must not exceed Size().
    Bytes out(bytes_.begin(), bytes_.begin() + long(keep));
    ScrambleNames(out.data(), out.size());
    return out;
  }

 private:
  Bytes bytes_;
};

// Names by length, descending within a length: "Eva", "Ana", "Luis".
CNamesFile NamesHead() {
  CNamesFile file;
  // After the two header strings come the number of names, 3, and the greatest name length, 4,
  // which also says how many index entries follow the names.
  file.Str("Zelvo names").Str("1").U32(3).U32(4);
  file.Name("Eva", 2).Name("Ana", 2).Name("Luis", 1);
  // The entry for each length is the number, from 1, of the first name that long, or 0 for none:
  // nothing for lengths 1 and 2, "Eva" at 1 for length 3, "Luis" at 3 for length 4.
  file.U32(0).U32(0).U32(1).U32(3);
  return file;
}

TEST_F(DataLoadersTest, NamesLoadAndAreFoundWithoutAsciiCase) {
  CNamesFile file = NamesHead();
  // The size is taken before the groups are added, so that a later cut can be aimed at the name
  // part.
  const size_t names = file.Size();
  file.U32(1).Str("titles").U32(1).Str("don").U32(2).Str("Don").Str("D.");
  ASSERT_EQ(LoadNamesFile(File("NAMES.SE", file.Scrambled(file.Size())).c_str()), kLoadOk);
  ASSERT_NE(g_nameTable, nullptr);
  EXPECT_EQ(g_nameTable->Find("ana"), 2);
  EXPECT_EQ(g_nameTable->Find("EVA"), 1);
  EXPECT_EQ(g_nameTable->Find("Luis"), 3);
  // This has a length the table knows and would sort between "Eva" and "Ana", so the search has to
  // end between two neighbours without a match.
  EXPECT_EQ(g_nameTable->Find("Ema"), 0);
  EXPECT_EQ(g_nameTable->Find("Jo"), 0);      // no name of length 2
  EXPECT_EQ(g_nameTable->Find("Maria"), 0);   // longer than the length index
  EXPECT_EQ(g_nameTable->Find(""), 0);
  EXPECT_EQ(g_nameTable->GetAt(3).values[1], 1);
  ASSERT_EQ(g_nameTable->groups.Count(), 1);
  EXPECT_EQ(g_nameTable->groups.At(1).variants.At(1).strings.Count(), 2);

  // The group part cut short: the names still load, the groups are empty.
  ASSERT_EQ(LoadNamesFile(File("cut_groups", file.Scrambled(file.Size() - 3)).c_str()), kLoadOk);
  EXPECT_EQ(g_nameTable->groups.Count(), 0);
  EXPECT_EQ(g_nameTable->Find("Luis"), 3);

  // The name part cut short: no table.
  EXPECT_EQ(LoadNamesFile(File("cut_names", file.Scrambled(names - 20)).c_str()), kLoadReadError);
  EXPECT_EQ(g_nameTable, nullptr);
  EXPECT_STREQ(g_lastLoadError, ": names.xx read error (may be old version)");
  EXPECT_EQ(LoadNamesFile(Missing().c_str()), kLoadNotFound);
  EXPECT_STREQ(g_lastLoadError, ": names.xx not found");
}

// What stands before a blank of a name begins a longer one; a table filled
// without the load knows nothing of it and lets every run be tried.
TEST_F(DataLoadersTest, NamesNoteWhatBeginsALongerName) {
  CNamesFile file;
  file.Str("Zelvo names").Str("1").U32(3).U32(14);
  file.Name("Eva", 2).Name("de la", 0).Name("Rio de Janeiro", 4);
  // Only lengths 3, 5 and 14 occur, so their entries name records 1, 2 and 3 and the other eleven
  // are 0.
  for (uint32_t length = 1; length <= 14; ++length) file.U32(length == 3 ? 1 : length == 5 ? 2 : length == 14 ? 3 : 0);
  ASSERT_EQ(LoadNamesFile(File("NAMES.SE", file.Scrambled(file.Size())).c_str()), kLoadOk);
  // The length argument decides what is looked up, not the end of the text: "Rio" with length 2
  // asks for "Ri", which ends at no blank, while "Rio de x" with length 6 asks for "Rio de". A
  // complete name such as "Eva" begins nothing longer.
  const struct {
    const char* text;
    size_t length;
    bool begins;
  } kCases[] = {{"RIO", 3, true},   {"rio de", 6, true}, {"Rio de Janeiro", 14, false}, {"De", 2, true},
                {"de la", 5, false}, {"Eva", 3, false},   {"Rio", 2, false},             {"Rio de x", 6, true}};
  for (const auto& c : kCases) EXPECT_EQ(g_nameTable->MayBeginLongerName(c.text, c.length), c.begins) << c.text;
  CNameTable byHand;
  EXPECT_TRUE(byHand.MayBeginLongerName("Eva", 3));
}

TEST_F(DataLoadersTest, NamesWithLengthsBeyondTheFileAreRefused) {
  // Lengths and counts from the file have to be checked against the bytes that remain before they
  // are used. 0xFFFFFFF0 added to a 32-bit offset would wrap to a small one, and the last case has
  // an index entry of 2 where only one name exists.
  struct Case {
    const char* name;
    CNamesFile file;
  } cases[] = {
      {"a header string longer than the file", CNamesFile().Str("h").U32(0xFFFFFFF0u)},
      {"a name string longer than the file",
       CNamesFile().Str("h").Str("1").U32(1).U32(1).U32(0).U32(0).U32(0).U32(0).U32(0).U32(500).U32(0)},
      {"more names than the file holds", CNamesFile().Str("h").Str("1").U32(0x10000000u).U32(0)},
      {"a length index naming no name", CNamesFile().Str("h").Str("1").U32(1).U32(1).Name("Eva", 0).U32(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LoadNamesFile(File("bad", c.file.Scrambled(c.file.Size())).c_str()), kLoadReadError);
    EXPECT_EQ(g_nameTable, nullptr);
  }
}

TEST_F(DataLoadersTest, LoadErrorsFitTheirText) {
  SetLoadError("tree error");
  EXPECT_STREQ(g_lastLoadError, ": tree error");
  // The leading ": " takes two characters, so 252 make a text of 254, the longest that fits; 253
  // is refused whole and not shortened.
  SetLoadError(std::string(253, 'x').c_str());  // would not fit: left as it was
  EXPECT_STREQ(g_lastLoadError, ": tree error");
  SetLoadError(std::string(252, 'y').c_str());
  EXPECT_EQ(std::strlen(g_lastLoadError), 254u);
}

TEST_F(DataLoadersTest, DataPathsStayInTheFolder) {
  // A slash is added only when the folder lacks one, and none after an empty folder. An extension
  // containing a slash could lead out of the folder and gives an empty path.
  EXPECT_EQ(JoinDataPath("/data/SE/", "PREFIX.", "SE"), "/data/SE/PREFIX.SE");
  EXPECT_EQ(JoinDataPath("/data/SE", "PREFIX.", "SE"), "/data/SE/PREFIX.SE");
  EXPECT_EQ(JoinDataPath("", "ALGO.", ""), "ALGO.");
  EXPECT_EQ(JoinDataPath("/data/SE/", "PREFIX.", "/x"), "");
  DataFileHandle file = nullptr;
  EXPECT_EQ(OpenDataFile(&file, dir_.string().c_str(), kDataFileRead), 0);  // a folder is no data file
  EXPECT_EQ(file, nullptr);
  // The handle is still null here, so reading, seeking and closing must each cope with a file that
  // was never opened.
  EXPECT_EQ(ReadDataFile(&file, &file, 4), 0);
  EXPECT_EQ(SeekDataFile(&file, 0, kSeekEnd), -1);
  CloseDataFile(&file);
}

TEST_F(DataLoadersTest, opens_files_in_a_folder_with_a_non_ascii_name) {
  fs::create_directories(dir_ / "jos\xC3\xA9");  // UTF-8, as the host hands its folders over
  File("jos\xC3\xA9/ALGO.SE", {1, 2, 3});
  // The file exists only under its UTF-8 name. The second spelling has the single byte 0xE9 before
  // a slash, which is not valid UTF-8, and must still reach the same file.
  const std::string names[] = {dir_.string() + "/jos\xC3\xA9/ALGO.SE", dir_.string() + "/jos\xE9/ALGO.SE"};
  for (const std::string& name : names) {
    DataFileHandle file = nullptr;
    EXPECT_EQ(OpenDataFile(&file, name.c_str(), kDataFileRead), 1) << name;  // UTF-8, or Windows-1252
    CloseDataFile(&file);
  }
}

}  // namespace

}  // namespace es_en
