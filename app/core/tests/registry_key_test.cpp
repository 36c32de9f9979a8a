/*
 * Checks the path and string helpers with fixed tables, then drives CRegistryKey against the
 * registry of HostFixture. The registry tests write through one key object and read back through
 * the same or a second one, so that the stored data and the object's own state are both seen.
 * After a refused call they look at the fallback, the last error or IsOpen, since a caller has
 * only these to tell the cases apart.
 */
#include "app/core/path_functions.h"
#include "app/core/registry_key.h"
#include "app/core/tests/host_fixture.h"

namespace {

// A separator goes in only after a non-empty path that ends in neither kind of slash, so an empty
// path gives the bare part and not one at the root.
TEST(PathFunctions, JoinAndStripAsTheDeviceProgramsDo) {
  struct Join {
    const char16_t* path;
    const char16_t* part;
    const char16_t* joined;
  };
  for (const Join& c : {Join{u"", u"zelvoldb.dll", u"zelvoldb.dll"},
                        Join{u"\\Program Files\\Pocket Zelvo", u"SE", u"\\Program Files\\Pocket Zelvo\\SE"},
                        Join{u"\\Program Files\\", u"SE", u"\\Program Files\\SE"},
                        Join{u"dir/", u"SE", u"dir/SE"}}) {
    EXPECT_EQ(JoinPath(c.path, c.part), c.joined) << platform::Utf16ToUtf8(c.path);
  }
  struct Strip {
    const char16_t* path;
    const char16_t* stripped;
  };
  // The root and paths with a drive letter keep their final slash; a path without a drive letter
  // loses it, whichever slash it is.
  for (const Strip& c : {Strip{u"\\", u"\\"}, Strip{u"C:\\", u"C:\\"}, Strip{u"C:\\x\\", u"C:\\x\\"},
                         Strip{u"\\Program Files\\Pocket Zelvo\\", u"\\Program Files\\Pocket Zelvo"},
                         Strip{u"\\ab/", u"\\ab"}, Strip{u"\\abc", u"\\abc"}}) {
    EXPECT_EQ(StripTrailingSlash(c.path), c.stripped) << platform::Utf16ToUtf8(c.path);
  }
  // An empty path has to stay empty: with a slash added it would name the root of the device.
  std::u16string empty;
  EnsureTrailingSlash(empty);
  EXPECT_EQ(empty, u"");

  const char bytes[] = "a\xE9\xFF";
  // Three characters and the terminator. Each byte becomes the unit of the same value, so 0xFF
  // must give 0x00FF and not a sign-extended 0xFFFF.
  WCHAR wide[4];
  WidenString(bytes, wide);
  EXPECT_EQ(std::u16string(wide), (std::u16string{u'a', 0xE9, 0xFF}));
  const WCHAR units[] = {u'b', 0x0441, 0};
  // Narrowing keeps the low byte of each unit and consults no code page: 0x0441 becomes 0x41.
  char narrow[3];
  NarrowString(units, narrow);
  EXPECT_EQ(std::string(narrow), "b\x41");
}

using RegistryKeyTest = HostFixture;

TEST_F(RegistryKeyTest, AnswersDefaultsAndRecordsWhyForMissingOrForeignValues) {
  CRegistryKey key;
  // The last argument asks for the key to be created when it is absent; with false a missing key
  // makes Open fail.
  ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, u"Software\\Test", true));
  EXPECT_EQ(key.GetString(u"Missing", u"fallback"), u"fallback");
  // The fallback alone cannot tell a missing value from a stored one that equals it; the last
  // error can.
  EXPECT_EQ(key.GetLastError(), platform::ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key.GetDWORD(u"Missing", 7u), 7u);
  ASSERT_TRUE(key.SetDWORD(u"Number", 0x01020304));
  // A successful write clears the error that the failed reads before it left.
  EXPECT_EQ(key.GetLastError(), 0);
  EXPECT_EQ(key.GetDWORD(u"number", 0), 0x01020304u);
  // A number is not read as text, nor a text as a number.
  EXPECT_EQ(key.GetString(u"Number", u"fallback"), u"fallback");
  EXPECT_NE(key.GetLastError(), 0);
  ASSERT_TRUE(key.SetString(u"Text", u"Tahoma"));
  EXPECT_EQ(key.GetDWORD(u"Text", 12u), 12u);
  EXPECT_EQ(key.GetValueType(u"Text"), platform::REG_SZ);
  // The size is in bytes with the terminator: six letters and a zero, 7 units of 2 bytes.
  EXPECT_EQ(key.GetValueSize(u"Text"), 14u);
  EXPECT_TRUE(key.HasValue(u"TEXT"));
  WCHAR buffer[4];
  // Text is cut to fit: of 4 units one goes to the terminator, so 3 characters are copied and 3 is
  // returned.
  EXPECT_EQ(key.GetStringToBuffer(u"Text", u"", buffer, 4), 3u);
  EXPECT_EQ(std::u16string(buffer), u"Tah");

  const uint8_t blob[] = {1, 2, 3};
  ASSERT_TRUE(key.SetBinary(u"Blob", blob, 3));
  uint8_t read[3] = {};
  EXPECT_EQ(key.GetBinary(u"Blob", read, 3), 3u);
  EXPECT_EQ(read[2], 3);
  // Binary data is not cut as text is: a buffer of 2 for 3 bytes yields 0.
  EXPECT_EQ(key.GetBinary(u"Blob", read, 2), 0u);

  // The unnamed value with a byte limit: too long gives the default.
  ASSERT_TRUE(key.SetDefaultString(u"General"));
  WCHAR name[130];
  EXPECT_TRUE(key.GetDefaultString(u"default", name, sizeof name));
  EXPECT_EQ(std::u16string(name), u"General");
  // 130 characters and the terminator take 262 bytes, just over the limit of 260.
  ASSERT_TRUE(key.SetDefaultString(std::u16string(130, u'x')));
  EXPECT_FALSE(key.GetDefaultString(u"default", name, 260));
  EXPECT_EQ(std::u16string(name), u"default");
  EXPECT_TRUE(key.DeleteValue(u"text"));
  EXPECT_FALSE(key.HasValue(u"Text"));
}

TEST_F(RegistryKeyTest, OpensRelativeToTheProfileItsParentAndItsChildren) {
  CRegistryKey key;
  // A parent of 0 stands for the profile key, which the second object spells out in full from
  // HKEY_CURRENT_USER.
  ASSERT_TRUE(key.Open(0, u"Kernel", true));
  ASSERT_TRUE(key.SetDWORD(u"AutoTranslate", 1));
  CRegistryKey same;
  ASSERT_TRUE(same.Open(HKEY_CURRENT_USER, u"Software\\Zelvo Labs\\Pocket Zelvo\\Pocket Zelvo\\Kernel", false));
  EXPECT_EQ(same.GetDWORD(u"AutoTranslate", 0), 1u);
  // Moves the object from Kernel up to the profile key, so Launcher is opened beside Kernel and
  // not below it.
  ASSERT_TRUE(same.OpenParent());
  ASSERT_TRUE(same.OpenSubKey(u"Launcher", true));
  std::unique_ptr<CRegistryKey> child = same.CreateChildKey(u"Deeper");
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->SetString(u"x", u"y"));
  // A failed OpenSubKey closes the object and does not leave it on the old key, so it has to be
  // opened again before further use.
  EXPECT_FALSE(same.OpenSubKey(u"Absent", false));
  EXPECT_FALSE(same.IsOpen());
  CRegistryKey top;
  ASSERT_TRUE(top.Open(HKEY_CURRENT_USER, u"Software", false));
  // Software lies directly under the root key, and OpenParent refuses to climb to the root.
  EXPECT_FALSE(top.OpenParent());
}

// Gives the three answers a string table can give: a text, an empty text reported as found, and an
// id it does not know.
bool LoadTestString(uint32_t id, std::u16string* text) {
  switch (id) {
    case 1: *text = u"Kernel"; return true;
    case 2: *text = u"Launcher"; return true;
    case 3: text->clear(); return true;
    default: return false;
  }
}

TEST_F(RegistryKeyTest, OpensByStringIdAndRefusesAnIdTheTableLacks) {
  SetRegistryStringTable(&LoadTestString);
  CRegistryKey key;
  ASSERT_TRUE(key.OpenById(0, 1, true));
  ASSERT_TRUE(key.SetDWORD(u"AutoTranslate", 1));
  ASSERT_TRUE(key.OpenParent());
  ASSERT_TRUE(key.OpenSubKeyById(2, true));
  ASSERT_TRUE(key.SetDWORD(u"Show Launcher", 0));
  CRegistryKey check;
  ASSERT_TRUE(check.Open(HKEY_CURRENT_USER, u"Software\\Zelvo Labs\\Pocket Zelvo\\Pocket Zelvo\\Kernel", false));
  EXPECT_EQ(check.GetDWORD(u"AutoTranslate", 0), 1u);
  // With an explicit parent, Launcher is looked for directly under HKEY_CURRENT_USER, where it
  // does not exist; only a parent of 0 leads to the profile key.
  EXPECT_FALSE(check.OpenById(HKEY_CURRENT_USER, 2, false));  // the parent taken as it is
  ASSERT_TRUE(check.Open(0, u"Launcher", false));
  // The default of 1 differs from the stored 0, so the answer can only come from the registry.
  EXPECT_EQ(check.GetDWORD(u"Show Launcher", 1), 0u);

  // A missing or empty string never opens the parent itself.
  for (uint32_t id : {3u, 99u}) {
    // Opened anew in each round because the refusals below leave the object closed. Id 3 yields an
    // empty string and id 99 none, and both must end in the same error even though creation is
    // allowed.
    ASSERT_TRUE(key.Open(0, u"Kernel", false));
    EXPECT_FALSE(key.OpenSubKeyById(id, true)) << id;
    EXPECT_FALSE(key.IsOpen());
    EXPECT_EQ(key.GetLastError(), 1814);
    EXPECT_FALSE(key.OpenById(0, id, true)) << id;
    EXPECT_FALSE(key.IsOpen());
  }
  // The table is set for all keys, not for one object; without it even id 1, which opened before,
  // is refused.
  SetRegistryStringTable(nullptr);
  EXPECT_FALSE(key.OpenById(0, 1, false));
}

TEST_F(RegistryKeyTest, EnumeratesAndDeletesAWholeTree) {
  CreateKey(u"Software\\Tree\\A\\A1\\A11");
  CreateKey(u"Software\\Tree\\B");
  SetString(u"Software\\Tree\\A\\A1", u"v", u"w");
  SetString(u"Software\\Tree", u"one", u"1");
  SetString(u"Software\\Tree", u"two", u"2");
  CRegistryKey tree;
  ASSERT_TRUE(tree.Open(HKEY_CURRENT_USER, u"Software\\Tree", false));
  std::u16string name;
  tree.ResetSubKeyEnum();
  ASSERT_TRUE(tree.NextSubKey(&name));
  EXPECT_EQ(name, u"A");
  ASSERT_TRUE(tree.NextSubKey(&name));
  EXPECT_EQ(name, u"B");
  EXPECT_FALSE(tree.NextSubKey(&name));
  // A failed call leaves the output string as it was, so only the return value marks the end.
  EXPECT_EQ(name, u"B");
  // The index stayed: a subkey added now is the next one.
  CreateKey(u"Software\\Tree\\C");
  ASSERT_TRUE(tree.NextSubKey(&name));
  EXPECT_EQ(name, u"C");
  tree.ResetValueEnum();
  ASSERT_TRUE(tree.NextValue(&name));
  EXPECT_EQ(name, u"one");
  ASSERT_TRUE(tree.NextValue(&name));
  EXPECT_FALSE(tree.NextValue(&name));

  // With true the subkeys go too, down to A11 three levels below, and the object that named the
  // tree is closed.
  EXPECT_TRUE(tree.DeleteKey(true));
  EXPECT_FALSE(tree.IsOpen());
  CRegistryKey gone;
  EXPECT_FALSE(gone.Open(HKEY_CURRENT_USER, u"Software\\Tree", false));
  EXPECT_FALSE(gone.Open(HKEY_CURRENT_USER, u"Software\\Tree\\A\\A1\\A11", false));
  CRegistryKey software;
  ASSERT_TRUE(software.Open(HKEY_CURRENT_USER, u"Software", false));
  // Deleting a subkey that is already gone counts as a failure.
  EXPECT_FALSE(software.DeleteSubKey(u"Tree", true));
}

}  // namespace
