/*
 * Checks how device paths map to host paths, how the root is chosen and attached, and that
 * checksums keep their values. The fixture builds a small device tree in a temporary folder for
 * each of its tests and removes it afterwards; the checksum test works in memory and needs none.
 * Two tests touch state of the whole process, the environment and the attached device, and put it
 * back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/device/device.h"
#include "platform/device/file_sums.h"
#include "platform/device/name_fold.h"

namespace fs = std::filesystem;

namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes that run side by side out of each
    // other's folders.
    root_ = fs::temp_directory_path() /
            ("zelvo-device-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a folder under the same process id.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Program Files" / "Pocket Zelvo" / "SE");
    std::ofstream(root_ / "Program Files" / "Pocket Zelvo" / "SE" / "SEXLAT32.DLL") << "x";
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(DeviceTest, MapsDevicePathsIntoTheRootWithoutRegardToCase) {
  platform::Device device(root_);
  struct Case {
    const char* device;
    fs::path host;
  };
  const fs::path se = root_ / "Program Files" / "Pocket Zelvo" / "SE";
  // Either slash separates, "." and doubled separators drop out, and a path without a leading
  // separator still starts at the root.
  const Case cases[] = {
      {"\\Program Files\\Pocket Zelvo\\SE\\SEXLAT32.DLL", se / "SEXLAT32.DLL"},
      {"\\PROGRAM FILES\\pocket zelvo\\se\\sexlat32.dll", se / "SEXLAT32.DLL"},
      {"/program files/Pocket Zelvo/./SE//SEXLAT32.dll", se / "SEXLAT32.DLL"},
      // Parts that do not exist keep their case; existing parents are still found.
      {"\\program files\\New Folder\\File.TXT", root_ / "Program Files" / "New Folder" / "File.TXT"},
      {"\\", root_},
      {"Windows\\AppMgr", root_ / "Windows" / "AppMgr"},
  };
  for (const Case& c : cases) {
    fs::path host;
    std::string error;
    ASSERT_TRUE(device.MapPath(std::string_view(c.device), &host, &error)) << c.device << ": " << error;
    EXPECT_EQ(host, c.host) << c.device;
  }
}

TEST_F(DeviceTest, FoldsAccentedAndCyrillicNames) {
  fs::create_directories(root_ / "Ñandú" / "Пример");
  platform::Device device(root_);
  fs::path host;
  ASSERT_TRUE(device.MapPath(std::string_view("\\ñANDÚ\\пРИМЕР"), &host));
  EXPECT_EQ(host, root_ / "Ñandú" / "Пример");
  // The last letter crosses blocks: U+0178 minus 0x79 is U+00FF. The others fold by 32 or to the
  // next code.
  EXPECT_TRUE(platform::SameName(u"ŁÓDŹ ÿ", u"łódź Ÿ"));
  EXPECT_FALSE(platform::SameName(u"abc", u"abd"));
}

TEST_F(DeviceTest, RefusesPathsThatLeaveTheRootOrThatTheDeviceCannotName) {
  fs::create_directories(root_ / "inner");
  // The link points out of the root, so "\inner\out\x" must be refused although it has no ".." in
  // it; the capital spelling shows that folding does not get round this.
  fs::create_directory_symlink(fs::temp_directory_path(), root_ / "inner" / "out");
  platform::Device device(root_);
  // "\a\..\b" would end inside the root and is refused all the same. In "\x01z" the escape ends
  // before z, which is no hex digit.
  for (const char* bad : {"\\..\\etc\\passwd", "\\Windows\\..\\..\\x", "..", "\\a\\..\\b", "C:\\Windows",
                          "\\file.txt:stream", "\\a*b", "\\a?b", "\\a|b", "\\a\x01z", "\\inner\\out\\x",
                          "\\INNER\\OUT"}) {
    // The preset value shows that a refused path leaves the output alone.
    fs::path host = "untouched";
    std::string error;
    EXPECT_FALSE(device.MapPath(std::string_view(bad), &host, &error)) << bad;
    EXPECT_EQ(host, "untouched") << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST_F(DeviceTest, ChoosesTheRootFromOptionEnvironmentAndXdg) {
  const char* saved[] = {std::getenv("ZELVO_DEVICE"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME")};
  std::string keep[3];
  // The values are copied because setenv may invalidate what getenv returned; after this, saved[i]
  // only tells whether the variable was set.
  for (int i = 0; i < 3; ++i) keep[i] = saved[i] ? saved[i] : "";
  ::setenv("ZELVO_DEVICE", "/env/device", 1);
  ::setenv("XDG_DATA_HOME", "/xdg", 1);
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(platform::ChooseDeviceRoot("/opt/dev"), fs::path("/opt/dev"));
  EXPECT_EQ(platform::ChooseDeviceRoot(""), fs::path("/env/device"));
  ::setenv("ZELVO_DEVICE", "", 1);
  EXPECT_EQ(platform::ChooseDeviceRoot(""), fs::path("/xdg/pocket-zelvo/device"));
  ::setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(platform::ChooseDeviceRoot(""), fs::path("/home/someone/.local/share/pocket-zelvo/device"));
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  EXPECT_TRUE(platform::ChooseDeviceRoot("").empty());
  // The order must match saved above. The checks before this are EXPECT, not ASSERT, so a failing
  // one still reaches the restoring loop.
  const char* names[] = {"ZELVO_DEVICE", "XDG_DATA_HOME", "HOME"};
  for (int i = 0; i < 3; ++i)
    saved[i] ? ::setenv(names[i], keep[i].c_str(), 1) : ::unsetenv(names[i]);
}

TEST_F(DeviceTest, AttachesOnlyAnExistingRootUnlessAskedToCreateIt) {
  std::string error;
  EXPECT_FALSE(platform::AttachDevice(root_ / "missing", false, &error));
  EXPECT_NE(error.find("no device at"), std::string::npos) << error;
  EXPECT_EQ(platform::CurrentDevice(), nullptr);
  ASSERT_TRUE(platform::AttachDevice(root_ / "made", true, &error)) << error;
  ASSERT_NE(platform::CurrentDevice(), nullptr);
  EXPECT_EQ(platform::CurrentDevice()->Root(), root_ / "made");
  EXPECT_TRUE(fs::is_directory(root_ / "made"));
  // The attached device outlives the fixture, so without this a later test in the process would
  // find one whose folder is gone.
  platform::DetachDevice();
  EXPECT_EQ(platform::CurrentDevice(), nullptr);
}

// The checksums installed devices hold: the same values for the same bytes
// whatever pieces they come in.
TEST(FileSumsTest, SumsBytesToTheValuesInstalledDevicesHold) {
  struct Case {
    std::string_view bytes;
    uint64_t sum;
  };
  // Fixed numbers, so a change to the mixing, byte order or padding shows here; check files
  // already written would no longer match. Even the empty text goes through two rounds of mixing.
  const Case cases[] = {{"", 0x22d85fb801f1b909ULL},
                        {"zelvo", 0x37eb84ece5af627dULL},
                        {"Pocket Zelvo for Linux, 32 bytes", 0x14ac06b798ed6436ULL}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::SumOfBytes(c.bytes), (platform::FileSum{c.bytes.size(), c.sum})) << c.bytes;
    platform::CFileSummer pieces;
    // Steps of 1, 3, 5 and so on cut the 32 bytes at 1, 4, 9, 16 and 25, so pieces end both inside
    // a word and on its edge.
    for (size_t at = 0, step = 1; at < c.bytes.size(); at += step, step += 2)
      pieces.Add(c.bytes.data() + at, std::min(step, c.bytes.size() - at));
    EXPECT_EQ(pieces.Result(), platform::SumOfBytes(c.bytes)) << c.bytes;
  }
  // The installer's writes: 65535 bytes, then a last one of none.
  const std::string written(65535, 'w');
  // 65535 is 8191 words and 7 bytes, so the empty piece arrives while 7 bytes wait in the tail and
  // must not lose them.
  platform::CFileSummer streamed;
  streamed.Add(written.data(), written.size());
  streamed.Add(written.data(), 0);
  EXPECT_EQ(streamed.Result(), platform::SumOfBytes(written));
}

}  // namespace
