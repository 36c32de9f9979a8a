#include "platform/rapi/ini_file.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr char kText[] =
    "; a comment\r\n"
    "[Info]\r\n"
    "PrefixX = SE \r\n"
    "prefixx=XX\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "  # another comment\n"
    "Count=12abc\n"
    "Negative=-7\n"
    "Word=none\n"
    "no equals sign here\n"
    "[ Other ]\n"
    "PrefixX=Z";

TEST(IniFile, ReadsValuesAsTheDesktopDoes) {
  CIniFile ini = CIniFile::Parse(kText);
  EXPECT_EQ(ini.GetString("info", "PREFIXX"), "SE");  // names ignore case; the first key wins
  EXPECT_EQ(ini.GetString("Info", "Quoted"), "  spaced  ");
  EXPECT_EQ(ini.GetString("Other", "PrefixX"), "Z");  // a last line without line end
  EXPECT_EQ(ini.GetString("Info", "Missing", "dflt"), "dflt");
  EXPECT_FALSE(ini.Find("Nowhere", "PrefixX"));
}

TEST(IniFile, ReadsLeadingIntegers) {
  CIniFile ini = CIniFile::Parse(kText);
  struct Case {
    const char* key;
    long expected;
  };
  constexpr Case kCases[] = {{"Count", 12}, {"Negative", -7}, {"Word", 0}, {"Missing", 42}};
  for (const Case& c : kCases) EXPECT_EQ(ini.GetInt("Info", c.key, 42), c.expected) << c.key;
  EXPECT_EQ(ParseLeadingInt("99999999999"), 2147483647);
}

TEST(IniFile, MissingFileLoadsEmpty) {
  CIniFile ini = CIniFile::Parse("[A]\nb=c\n");
  EXPECT_FALSE(CIniFile::Load("/nonexistent/setup.ini", &ini));
  EXPECT_FALSE(ini.Find("A", "b"));
}

}  // namespace
}  // namespace platform
