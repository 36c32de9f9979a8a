/*
 * Tables of raw bytes and text lines are run through the list parser. SplitListLines cuts the
 * bytes of a file into lines, ListFileName takes the name off one line, IsPlainFileName judges a
 * name, and ParseRegistryLine splits a registry line into five fields. The cases share no state
 * and touch no disk.
 */
#include "setup/installer/list_file.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  const char* what;
  std::string bytes;
  Lines lines;
};

TEST(ListFile, SplitsLines) {
  // The NUL case passes its length, 5 + 1 + 4 + 2 + 5 + 2 = 19, because a plain char pointer would
  // end the string after a.dll.
  const SplitCase kCases[] = {
      {"cr lf", "pzelvo.exe main\r\nzelvoldb.dll\r\n", {"pzelvo.exe main", "zelvoldb.dll"}},
      {"last line without end", "a.dll\r\nb.dll", {"a.dll", "b.dll"}},
      {"blank-led lines are comments", " comment\r\na.dll\r\n \r\n", {"a.dll"}},
      {"empty lines stay", "a.dll\r\n\r\nb.dll\r\n", {"a.dll", "", "b.dll"}},
      {"a NUL ends its line", std::string("a.dll\0junk\r\nb.dll\r\n", 19), {"a.dll", "b.dll"}},
      {"empty file", "", {}},
  };
  for (const SplitCase& c : kCases) EXPECT_EQ(SplitListLines(c.bytes), c.lines) << c.what;
}

// A line end is one byte here; a splitter that took two off would return SEXLAT32.DL.
TEST(ListFile, keeps_last_letter_with_bare_lf_line_ends) {
  EXPECT_EQ(SplitListLines("SEXLAT32.DLL\nPREFIX.SE\n"), (Lines{"SEXLAT32.DLL", "PREFIX.SE"}));
}

TEST(ListFile, NameEndsAtFirstBlank) {
  EXPECT_EQ(ListFileName("pzelvo.exe   the main program"), "pzelvo.exe");
  EXPECT_EQ(ListFileName(""), "");
  for (const char* name : {"a/b.dll", "..\\x", "..", ".", ""}) EXPECT_FALSE(IsPlainFileName(name)) << name;
  // A blank is legal inside a plain name, though ListFileName would stop at it and return Pocket.
  EXPECT_TRUE(IsPlainFileName("Pocket Zelvo.dll"));
}

struct RegistryCase {
  const char* line;
  bool dataTakesRest;
  RegistryEntry expected;
};

TEST(ListFile, SplitsRegistryLines) {
  // When the data takes the rest, trailing blanks and tabs are dropped. Fields that a line lacks
  // come back empty: "HKCU, K" fills two of five.
  const RegistryCase kCases[] = {
      {"HKCU, Software\\Zelvo Labs\\Pocket Zelvo, Path, 0x00000002, %InstallDir%",
       true,
       {"HKCU", "Software\\Zelvo Labs\\Pocket Zelvo", "Path", "0x00000002", "\\Program Files\\Zelvo"}},
      // Installing, the data keeps its commas; removing, the next comma ends it.
      {"HKCU, K, Name, 0x00000002, a, b, c  \t", true, {"HKCU", "K", "Name", "0x00000002", "a, b, c"}},
      {"HKCU, K, Name, 0x00000002, a, b, c", false, {"HKCU", "K", "Name", "0x00000002", "a"}},
      // One blank after a comma is optional; only one is dropped.
      {"HKLM,K,Name,0x00010003,65568", true, {"HKLM", "K", "Name", "0x00010003", "65568"}},
      {"HKLM,  K, Name, 0x00010003 number, 1", true, {"HKLM", " K", "Name", "0x00010003 number", "1"}},
      // Only the first %InstallDir% is replaced.
      {"HKCU, K, , 0x00000002, %InstallDir%;%InstallDir%",
       true,
       {"HKCU", "K", "", "0x00000002", "\\Program Files\\Zelvo;%InstallDir%"}},
      {"HKCU, K", true, {"HKCU", "K", "", "", ""}},
  };
  // Compared field by field, so a failure names the field as well as the line.
  for (const RegistryCase& c : kCases) {
    RegistryEntry entry = ParseRegistryLine(c.line, c.dataTakesRest, "\\Program Files\\Zelvo");
    EXPECT_EQ(entry.root, c.expected.root) << c.line;
    EXPECT_EQ(entry.key, c.expected.key) << c.line;
    EXPECT_EQ(entry.valueName, c.expected.valueName) << c.line;
    EXPECT_EQ(entry.typeFlag, c.expected.typeFlag) << c.line;
    EXPECT_EQ(entry.data, c.expected.data) << c.line;
  }
}

}  // namespace
}  // namespace setup
