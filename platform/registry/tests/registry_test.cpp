/*
 * Exercises the registry store through its public calls on real files in a temporary folder, from
 * names, paths and enumeration to locking, read-only use and a killed writer. The fixture opens a
 * new store for each of its tests and removes the folder afterwards. Tests that need the file at
 * rest close the fixture's store first and reopen it at the end. Where several processes are
 * needed, a forked child opens its own connection and reports through its exit code, which the
 * parent turns into an expectation. The last two tests do without the fixture and cover string
 * data, hive names and attaching a device.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "platform/device/device.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"

namespace fs = std::filesystem;
using platform::RegistryStore;
using Key = RegistryStore::KeyId;

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs side by side apart; a leftover folder of the same
    // name is cleared first.
    dir_ = fs::temp_directory_path() / ("zelvo-registry-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::string error;
    store_ = RegistryStore::Open(File(), &error);
    // A fatal failure here makes the test body be skipped, so the tests may use store_ without
    // checking it.
    ASSERT_NE(store_, nullptr) << error;
  }
  void TearDown() override {
    // Closed while the folder still exists, because closing the last connection moves the journal
    // into the store and deletes the journal's files.
    store_.reset();
    fs::remove_all(dir_);
  }
  fs::path File() const { return dir_ / "registry.db"; }

  // Also serves to open a key that exists already. ASSERT macros need a void function, so a
  // failure is recorded with EXPECT and the caller gets kNoKey.
  Key Create(std::u16string_view path, Key parent = RegistryStore::kCurrentUser) {
    Key key = RegistryStore::kNoKey;
    EXPECT_EQ(store_->CreateKey(parent, path, &key), platform::ERROR_SUCCESS);
    return key;
  }
  void SetString(Key key, std::u16string_view name, std::u16string_view text) {
    std::vector<uint8_t> data = platform::StringData(text);
    EXPECT_EQ(store_->SetValue(key, name, platform::REG_SZ, data.data(), data.size()), platform::ERROR_SUCCESS);
  }
  // Any failure reads as "<missing>", whether the value is absent or the key itself is deleted.
  std::u16string GetString(Key key, std::u16string_view name) {
    DWORD type = 0;
    std::vector<uint8_t> data;
    if (store_->QueryValue(key, name, &type, &data) != platform::ERROR_SUCCESS) return u"<missing>";
    return platform::TextOfStringData(data);
  }

  fs::path dir_;
  std::unique_ptr<RegistryStore> store_;
};

TEST_F(RegistryTest, KeepsTypedValuesUnderCaseInsensitiveNames) {
  bool created = false;
  Key product = RegistryStore::kNoKey;
  // The outer backslashes are stripped, so the path has three parts and each becomes a key.
  ASSERT_EQ(store_->CreateKey(RegistryStore::kCurrentUser, u"\\Software\\Zelvo Labs\\Pocket Zelvo\\", &product,
                              &created),
            platform::ERROR_SUCCESS);
  EXPECT_TRUE(created);
  SetString(product, u"Path", u"\\Program Files\\Pocket Zelvo");
  const uint32_t dirId = 0x00010020;
  ASSERT_EQ(store_->SetValue(product, u"DirID", platform::REG_DWORD, &dirId, 4), platform::ERROR_SUCCESS);
  const uint8_t blob[] = {0, 1, 2, 0xFF};
  // The empty name is an ordinary name with a row of its own, and type 100 shows that the store
  // keeps the type number as given.
  ASSERT_EQ(store_->SetValue(product, u"", 100, blob, sizeof blob), platform::ERROR_SUCCESS);

  Key again = RegistryStore::kNoKey;
  ASSERT_EQ(store_->OpenKey(RegistryStore::kCurrentUser, u"SOFTWARE\\zelvo labs\\POCKET ZELVO", &again),
            platform::ERROR_SUCCESS);
  // Equal ids prove that the other spelling reached the same row and not a second key.
  EXPECT_EQ(again, product);
  EXPECT_EQ(GetString(again, u"PATH"), u"\\Program Files\\Pocket Zelvo");
  DWORD type = 0;
  std::vector<uint8_t> data;
  ASSERT_EQ(store_->QueryValue(again, u"dirid", &type, &data), platform::ERROR_SUCCESS);
  EXPECT_EQ(type, platform::REG_DWORD);
  // 0x00010020 comes back as its four bytes in memory, the lowest first.
  EXPECT_EQ(data, (std::vector<uint8_t>{0x20, 0, 1, 0}));
  ASSERT_EQ(store_->QueryValue(again, u"", &type, &data), platform::ERROR_SUCCESS);
  EXPECT_EQ(type, 100u);
  EXPECT_EQ(data, std::vector<uint8_t>(blob, blob + 4));

  // Writing again with other case replaces the data but keeps the first name.
  SetString(product, u"PATH", u"\\Elsewhere");
  std::u16string name;
  ASSERT_EQ(store_->EnumValue(product, 0, &name), platform::ERROR_SUCCESS);
  EXPECT_EQ(name, u"Path");
  EXPECT_EQ(GetString(product, u"path"), u"\\Elsewhere");

  EXPECT_EQ(store_->DeleteValue(product, u"pAtH"), platform::ERROR_SUCCESS);
  EXPECT_EQ(store_->QueryValue(product, u"Path", &type, &data), platform::ERROR_FILE_NOT_FOUND);
  // The value is gone by now, and deleting it once more is reported rather than passed over.
  EXPECT_EQ(store_->DeleteValue(product, u"Path"), platform::ERROR_FILE_NOT_FOUND);
  // The two hives are apart.
  EXPECT_EQ(store_->OpenKey(RegistryStore::kLocalMachine, u"Software\\Zelvo Labs", &again),
            platform::ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, RefusesMalformedPathsAndUnknownKeys) {
  Key key = RegistryStore::kNoKey;
  // The doubled backslash leaves an empty part between a and b. The whole path is split before the
  // first key is made, so no key "a" stays behind.
  EXPECT_EQ(store_->CreateKey(RegistryStore::kCurrentUser, u"a\\\\b", &key), platform::ERROR_INVALID_PARAMETER);
  // One unit over the limit of 255 for a single key name.
  EXPECT_EQ(store_->CreateKey(RegistryStore::kCurrentUser, std::u16string(256, u'x'), &key),
            platform::ERROR_INVALID_PARAMETER);
  // kNoKey is refused without a query. Any other number is looked up, and without a row it counts
  // as deleted, even if it was never given out.
  EXPECT_EQ(store_->OpenKey(RegistryStore::kNoKey, u"a", &key), platform::ERROR_INVALID_HANDLE);
  EXPECT_EQ(store_->OpenKey(12345, u"a", &key), platform::ERROR_KEY_DELETED);
  // An empty path means the parent itself, here a hive, and hives cannot be deleted.
  EXPECT_EQ(store_->DeleteKey(RegistryStore::kCurrentUser, u""), platform::ERROR_ACCESS_DENIED);
  // Names that look like SQL are only names.
  Key odd = Create(u"x'); DROP TABLE keys; --");
  SetString(odd, u"' OR 1=1 --", u"v");
  EXPECT_EQ(GetString(odd, u"' or 1=1 --"), u"v");
  EXPECT_EQ(GetString(odd, u"anything"), u"<missing>");
}

TEST_F(RegistryTest, EnumeratesInCreationOrder) {
  Key dirs = Create(u"Directions");
  // The names are deliberately out of alphabetical order, so sorting by name would fail the
  // comparison below.
  for (const char16_t* name : {u"SE", u"ES", u"AB", u"Long name of twelve"}) Create(name, dirs);
  std::vector<std::u16string> names;
  std::u16string name;
  uint32_t i = 0;
  // The loop ends at the first index that fails, so i is 4 afterwards, one past the last subkey.
  for (; store_->EnumKey(dirs, i, &name) == platform::ERROR_SUCCESS; ++i) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"SE", u"ES", u"AB", u"Long name of twelve"}));
  EXPECT_EQ(store_->EnumKey(dirs, i, &name), platform::ERROR_NO_MORE_ITEMS);
  // A small name buffer: the two-letter names fit in three characters, the long one does not.
  EXPECT_EQ(store_->EnumKey(dirs, 0, &name, 3), platform::ERROR_SUCCESS);
  EXPECT_EQ(store_->EnumKey(dirs, 3, &name, 3), platform::ERROR_MORE_DATA);

  for (const char16_t* value : {u"2", u"0", u"1"}) SetString(dirs, value, value);
  uint32_t subKeys = 0, values = 0;
  ASSERT_EQ(store_->QueryInfo(dirs, &subKeys, &values), platform::ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 4u);
  EXPECT_EQ(values, 3u);
  DWORD type = 0;
  std::vector<uint8_t> data;
  // Index 1 is the second value written, "0"; in name order it would be "1".
  ASSERT_EQ(store_->EnumValue(dirs, 1, &name, &type, &data), platform::ERROR_SUCCESS);
  EXPECT_EQ(name, u"0");
  EXPECT_EQ(platform::TextOfStringData(data), u"0");
  EXPECT_EQ(store_->EnumValue(dirs, 3, &name), platform::ERROR_NO_MORE_ITEMS);
}

TEST_F(RegistryTest, DeletesAWholeTree) {
  Key product = Create(u"Software\\Zelvo Labs\\Pocket Zelvo");
  // The value sits four levels below the deleted key, so the deletion has to follow parents all
  // the way down.
  Key deep = Create(u"Directions\\SE\\Templates\\General", product);
  SetString(deep, u"0", u"general");
  // A sibling under the same parent, which must outlive the deletion.
  Key kept = Create(u"Software\\Zelvo Labs\\Other");
  ASSERT_EQ(store_->DeleteKey(RegistryStore::kCurrentUser, u"software\\zelvo labs\\pocket zelvo"),
            platform::ERROR_SUCCESS);
  Key key = RegistryStore::kNoKey;
  EXPECT_EQ(store_->OpenKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo", &key),
            platform::ERROR_FILE_NOT_FOUND);
  // Open handles of the deleted keys no longer reach anything, even once new keys exist.
  Create(u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE\\Templates\\General");
  // The ids are AUTOINCREMENT, so SQLite does not give a deleted key's id to the rebuilt one;
  // otherwise the old handle would now reach a stranger's key.
  EXPECT_EQ(GetString(deep, u"0"), u"<missing>");
  EXPECT_EQ(store_->CreateKey(deep, u"x", &key), platform::ERROR_KEY_DELETED);
  std::vector<uint8_t> data = platform::StringData(u"v");
  EXPECT_EQ(store_->SetValue(deep, u"0", platform::REG_SZ, data.data(), data.size()), platform::ERROR_KEY_DELETED);
  EXPECT_EQ(store_->CheckKey(kept), platform::ERROR_SUCCESS);
  EXPECT_EQ(store_->DeleteKey(RegistryStore::kCurrentUser, u"Software\\Nothing"), platform::ERROR_FILE_NOT_FOUND);
}

// Writes `count` keys with one value each under Writers\<who>, one write each.
void WriteMany(RegistryStore& store, const std::u16string& who, int count) {
  // The two letters come from i % 26 and i / 26: 0 gives kAa, 27 gives kBb. Names stay distinct
  // after folding up to a count of 676.
  for (int i = 0; i < count; ++i) {
    Key key = RegistryStore::kNoKey;
    std::u16string path = u"Writers\\" + who + u"\\k" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                          std::u16string(1, static_cast<char16_t>(u'a' + i / 26));
    // A failed ASSERT only leaves this function, so callers in a child process must still ask
    // HasFailure().
    ASSERT_EQ(store.CreateKey(RegistryStore::kCurrentUser, path, &key), platform::ERROR_SUCCESS);
    uint32_t value = static_cast<uint32_t>(i);
    ASSERT_EQ(store.SetValue(key, u"n", platform::REG_DWORD, &value, 4), platform::ERROR_SUCCESS);
  }
}

// A path that does not open counts as 0, which fails the callers' comparisons just as lost keys
// would.
uint32_t CountKeys(RegistryStore& store, std::u16string_view path) {
  Key key = RegistryStore::kNoKey;
  uint32_t count = 0;
  if (store.OpenKey(RegistryStore::kCurrentUser, path, &key) != platform::ERROR_SUCCESS) return 0;
  store.QueryInfo(key, &count, nullptr);
  return count;
}

TEST_F(RegistryTest, TwoConnectionsWriteAtOnceAndLoseNothing) {
  // Each store has its own mutex, so between these two connections only SQLite's file locks keep
  // order. Each thread runs 300 write transactions, two for every key.
  std::unique_ptr<RegistryStore> second = RegistryStore::Open(File());
  ASSERT_NE(second, nullptr);
  std::thread a([&] { WriteMany(*store_, u"a", 150); });
  std::thread b([&] { WriteMany(*second, u"b", 150); });
  a.join();
  b.join();
  EXPECT_EQ(CountKeys(*second, u"Writers\\a"), 150u);
  EXPECT_EQ(CountKeys(*store_, u"Writers\\b"), 150u);
}

// Drops the capabilities that let root past file permissions.
bool KeepToFilePermissions() {
  // Process id 0 means the caller. Version 3 of the interface spreads the capability bits over two
  // structures of 32 bits, hence the array of two.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  // cap / 32 picks the structure and cap % 32 the bit: CAP_DAC_OVERRIDE is 1, so bit 1 of data[0].
  // Clearing the effective set is enough, as that is the one the kernel checks.
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
    data[cap / 32].effective &= ~(1u << (cap % 32));
  return ::syscall(SYS_capset, &header, data) == 0;
}

// A device on read-only media: the store is read as it is, writes are
// refused, and no reason reads "not an error".
TEST_F(RegistryTest, ReadOnlyStoreIsReadAndRefusesWrites) {
  SetString(Create(u"Software\\Zelvo"), u"Path", u"\\Program Files");
  // Closing the last connection folds the journal into the store, so the single file holds
  // everything before it is made read-only.
  store_.reset();
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(File(), readOnly);
  // Without write permission on the folder SQLite cannot make journal files beside the store. The
  // execute bits stay, or the file could not be reached at all.
  fs::permissions(dir_, readOnly | exec);
  // Dropped capabilities stay dropped in the child only; the parent still has to restore the
  // permissions and clean up.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Root writes anywhere: the reader keeps to the files' permissions.
    if (::geteuid() == 0 && !KeepToFilePermissions()) ::_exit(10);
    std::string error;
    // Read access is not asked for, so the attempt to open for writing has to fail first and the
    // read-only fallback take over.
    std::unique_ptr<RegistryStore> store = RegistryStore::Open(File(), &error);
    if (!store) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ::_exit(error.find("not an error") != std::string::npos ? 12 : 11);
    }
    Key key = RegistryStore::kNoKey;
    if (store->OpenKey(RegistryStore::kCurrentUser, u"Software\\Zelvo", &key) != platform::ERROR_SUCCESS) ::_exit(13);
    DWORD type = 0;
    std::vector<uint8_t> data;
    if (store->QueryValue(key, u"Path", &type, &data) != platform::ERROR_SUCCESS ||
        platform::TextOfStringData(data) != u"\\Program Files")
      ::_exit(14);
    const std::vector<uint8_t> more = platform::StringData(u"x");
    if (store->SetValue(key, u"Other", platform::REG_SZ, more.data(), more.size()) == platform::ERROR_SUCCESS)
      ::_exit(15);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Given back before the store is reopened for writing below, and so that TearDown can empty the
  // folder.
  fs::permissions(dir_, fs::perms::owner_all);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir_), fs::directory_iterator()),
            std::vector<fs::path>{File()})
      << "reading makes nothing beside the store";
  store_ = RegistryStore::Open(File());
  ASSERT_NE(store_, nullptr);
}

// A reader (zelvo-translate) on writable media: the file, its time and the
// folder stay as they were, and writes are refused.
TEST_F(RegistryTest, ReadAccessWritesNothing) {
  SetString(Create(u"Software\\Zelvo"), u"Path", u"\\Program Files");
  store_.reset();
  // Reads the file with plain stdio, past SQLite, so that looking at it changes nothing. A file
  // that cannot be opened gives an empty string.
  auto bytes = [&] {
    std::FILE* f = std::fopen(File().c_str(), "rb");
    std::string data;
    for (int c; f && (c = std::fgetc(f)) != EOF;) data.push_back(static_cast<char>(c));
    if (f) std::fclose(f);
    return data;
  };
  // Taken only after the store was closed, since closing may itself write to the file.
  const std::string before = bytes();
  const fs::file_time_type time = fs::last_write_time(File());
  std::string error;
  // The close above left no "-wal" file, so Open takes the path that treats the store as immutable
  // and makes no files beside it.
  std::unique_ptr<RegistryStore> reader = RegistryStore::Open(File(), &error, platform::RegistryAccess::kRead);
  ASSERT_NE(reader, nullptr) << error;
  Key key = RegistryStore::kNoKey;
  ASSERT_EQ(reader->OpenKey(RegistryStore::kCurrentUser, u"Software\\Zelvo", &key), platform::ERROR_SUCCESS);
  DWORD type = 0;
  std::vector<uint8_t> data;
  ASSERT_EQ(reader->QueryValue(key, u"Path", &type, &data), platform::ERROR_SUCCESS);
  EXPECT_EQ(platform::TextOfStringData(data), u"\\Program Files");
  const std::vector<uint8_t> more = platform::StringData(u"x");
  // Any error will do here; only success would be wrong.
  EXPECT_NE(reader->SetValue(key, u"Other", platform::REG_SZ, more.data(), more.size()), platform::ERROR_SUCCESS);
  Key made = RegistryStore::kNoKey;
  EXPECT_NE(reader->CreateKey(RegistryStore::kCurrentUser, u"New", &made), platform::ERROR_SUCCESS);
  // Closed before the comparison so that anything written on closing would show as well.
  reader.reset();
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(fs::last_write_time(File()), time);
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir_), fs::directory_iterator()),
            std::vector<fs::path>{File()});
  // Reading makes no store where there is none.
  EXPECT_EQ(RegistryStore::Open(dir_ / "none.db", &error, platform::RegistryAccess::kRead), nullptr);
  EXPECT_FALSE(fs::exists(dir_ / "none.db"));
  store_ = RegistryStore::Open(File());
  ASSERT_NE(store_, nullptr);
}

TEST_F(RegistryTest, TwoProcessesWriteAtOnceAndLoseNothing) {
  // Both processes also race to create the store itself.
  store_.reset();
  // With the file gone, each child may be the one that makes the tables. The store was closed
  // before forking because an SQLite connection must not be carried into a child process.
  fs::remove(File());
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      // A fresh connection of its own in each process, both over one file.
      std::unique_ptr<RegistryStore> own = RegistryStore::Open(File());
      if (!own) ::_exit(3);
      // Failures recorded in the child do not reach the parent's test result, so they are passed
      // on as exit code 1; code 3 means the store did not open.
      WriteMany(*own, c == 0 ? u"first" : u"second", 200);
      ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  // Opened only after both children have ended, so the counts below are final.
  store_ = RegistryStore::Open(File());
  ASSERT_NE(store_, nullptr);
  EXPECT_EQ(CountKeys(*store_, u"Writers\\first"), 200u);
  EXPECT_EQ(CountKeys(*store_, u"Writers\\second"), 200u);
}

TEST_F(RegistryTest, AProcessKilledMidWriteLeavesEveryFinishedWrite) {
  Key key = Create(u"Counter");
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::unique_ptr<RegistryStore> own = RegistryStore::Open(File());
    Key mine = RegistryStore::kNoKey;
    // If the child ends here no values appear, and the parent's check for at least 20 fails after
    // its wait.
    if (!own || own->OpenKey(RegistryStore::kCurrentUser, u"Counter", &mine) != platform::ERROR_SUCCESS) ::_exit(3);
    // The loop has no end of its own; the child runs until it is killed. Each SetValue is a
    // transaction by itself, so the kill can cut off at most the one in progress.
    for (uint32_t i = 0;; ++i) {
      // 200 units and the terminator make 402 bytes, long enough for a half-written value to be
      // noticed.
      std::vector<uint8_t> data = platform::StringData(std::u16string(200, u'x'));
      own->SetValue(mine, platform::Utf8ToUtf16("v" + std::to_string(i)), platform::REG_SZ, data.data(),
                    data.size());
    }
  }
  // Kill it once it is well into its writes.
  uint32_t values = 0;
  // Looks every 10 ms, about ten seconds at most, and stops as soon as 20 values are committed and
  // visible to this connection.
  for (int wait = 0; wait < 1000 && values < 20; ++wait) {
    ::usleep(10 * 1000);
    store_->QueryInfo(key, nullptr, &values);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // The values written before the kill are all there, each whole, in order.
  ASSERT_EQ(store_->QueryInfo(key, nullptr, &values), platform::ERROR_SUCCESS);
  // Counted again after the kill, because the child may have gone on writing since the last look.
  EXPECT_GE(values, 20u);
  // The child wrote v0, v1 and so on in turn, so the index must equal the number in the name; a
  // lost value would shift all later ones.
  for (uint32_t i = 0; i < values; ++i) {
    std::u16string name;
    std::vector<uint8_t> data;
    ASSERT_EQ(store_->EnumValue(key, i, &name, nullptr, &data), platform::ERROR_SUCCESS);
    EXPECT_EQ(name, platform::Utf8ToUtf16("v" + std::to_string(i)));
    EXPECT_EQ(platform::TextOfStringData(data), std::u16string(200, u'x'));
  }
  // A new write succeeds only if the killed process left no lock behind.
  Create(u"After");
}

TEST(RegistryStrings, DataCarriesTheTerminatorAndReadsUnterminatedData) {
  // é is U+00E9, stored low byte first as E9 00; the last two zeros are the terminator.
  EXPECT_EQ(platform::StringData(u"Aé"), (std::vector<uint8_t>{'A', 0, 0xE9, 0, 0, 0}));
  EXPECT_EQ(platform::TextOfStringData({'A', 0, 'B', 0}), u"AB");
  // Reading stops at the first zero unit, so the B behind it is not seen.
  EXPECT_EQ(platform::TextOfStringData({'A', 0, 0, 0, 'B', 0}), u"A");
  // The single byte at the end is half a unit and is dropped.
  EXPECT_EQ(platform::TextOfStringData({'A', 0, 'B'}), u"A");
  EXPECT_EQ(platform::HiveByName("HKCU"), RegistryStore::kCurrentUser);
  EXPECT_EQ(platform::HiveByName("HKLM"), RegistryStore::kLocalMachine);
  // Hive names are matched exactly, unlike the names of keys and values.
  EXPECT_EQ(platform::HiveByName("hkcu"), RegistryStore::kNoKey);
}

}  // namespace

namespace {

TEST(InstalledDevice, FolderWithoutADeviceIsRefusedAndLeftAsItWas) {
  const fs::path folder = fs::temp_directory_path() / ("zelvo-nodevice-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::string error;
  // The folder is refused before any device is attached, so nothing gets created in it.
  EXPECT_FALSE(platform::AttachInstalledDevice(folder, &error));
  EXPECT_EQ(error, "the folder " + folder.string() + " holds no Pocket Zelvo device");
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_FALSE(platform::AttachInstalledDevice(folder / "missing", &error));
  EXPECT_FALSE(fs::exists(folder / "missing"));

  // With its registry store the folder is a device.
  ASSERT_NE(RegistryStore::Open(folder / "registry.db"), nullptr);
  // The store opened above was a temporary and is closed by now. What makes the folder count as a
  // device is the registry file it left.
  EXPECT_TRUE(platform::AttachInstalledDevice(folder, &error)) << error;
  EXPECT_NE(platform::DeviceRegistry(), nullptr);
  // The attached registry and device are global to the process, so they are released here, before
  // their folder is deleted.
  platform::DetachDeviceRegistry();
  platform::DetachDevice();
  fs::remove_all(folder);
}

}  // namespace
