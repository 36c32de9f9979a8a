// Test helpers: a device root in a temporary folder, a device that records
// and can fail its writes, scripted message boxes, a recording worker host.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/rapi/device_root_rapi.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"
#include "setup/installer/install_worker.h"

namespace setup::testing {

namespace fs = std::filesystem;
namespace rapi = platform::rapi;

// A fresh folder per test, removed afterwards; `base` is where it goes.
inline fs::path TestFolder(const std::string& what, const fs::path& base = ::testing::TempDir()) {
  // Null outside a running test, so call this from a test body or a fixture constructor, not from
  // SetUpTestSuite.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps parallel runs apart, suite and test name keep tests apart, and `what`
  // separates several folders of one test.
  fs::path folder = base /
                    ("setup-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name() + "-" + what);
  // Clears what an earlier run with the same process id may have left. Removal after the test is
  // up to the caller, as in the destructor of Wizard.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
  // An ofstream creates no folders, so the parents must exist before it opens the file.
  fs::create_directories(file.parent_path());
  // Binary mode keeps CR LF as given. The temporary stream closes at the end of the statement, so
  // the bytes are written out before the caller goes on.
  std::ofstream(file, std::ios::binary) << bytes;
}

// A file that can't be opened reads as an empty string, the same as an empty file.
inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lines joined with CR LF, as the lists are written.
inline std::string CrLf(std::initializer_list<const char*> lines) {
  std::string text;
  // The text is copied at once, so pointers into temporaries of the calling expression are good
  // enough.
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

struct ShownMessage {
  std::string text;
  std::string caption;
  MessageIcon icon;
};

class CScriptedMessages : public IUserMessages {
 public:
  // A box with only OK takes nothing from `answers`. Other boxes take the front answer, or Yes
  // when the queue is empty, so a test has to queue just the answers that differ or matter.
  MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                     MessageButtons buttons) override {
    // Recorded before onShow runs, so a box opened from inside the callback comes later in
    // `shown`.
    shown.push_back({text, caption, icon});
    // The answer is settled before onShow runs: what the callback puts into `answers` serves the
    // next box, not this one.
    MessageAnswer answer = MessageAnswer::kOk;
    if (buttons != MessageButtons::kOk) {
      answer = answers.empty() ? MessageAnswer::kYes : answers.front();
      if (!answers.empty()) answers.pop_front();
    }
    // What the person does while the box is up; once.
    if (auto then = std::move(onShow)) then(text);
    return answer;
  }
  std::vector<ShownMessage> shown;
  std::deque<MessageAnswer> answers;
  std::function<void(const std::string&)> onShow;
};

// A writer that records the size of every write.
class CRecordingWriter : public rapi::IDeviceFileWriter {
 public:
  // Owns the inner writer but only borrows `writes`, which must outlive it. A failWith of 0 means
  // that writes pass through.
  CRecordingWriter(std::unique_ptr<rapi::IDeviceFileWriter> inner, std::vector<uint32_t>* writes, uint32_t failWith)
      : inner_(std::move(inner)), writes_(writes), failWith_(failWith) {}
  DWORD Write(const void* data, DWORD size, DWORD* written) override {
    // The size asked for is recorded, even when the write is then made to fail.
    writes_->push_back(size);
    if (failWith_ == 0) return inner_->Write(data, size, written);
    // A failing write still leaves half its bytes behind, 50 of 100, like a copy broken off
    // midway. `written` comes from the inner writer, and the chosen error is returned whatever
    // that writer says.
    inner_->Write(data, size / 2, written);
    return failWith_;
  }
  DWORD Close() override { return inner_->Close(); }

 private:
  std::unique_ptr<rapi::IDeviceFileWriter> inner_;
  std::vector<uint32_t>* writes_;
  uint32_t failWith_;
};

// The device root, with writes recorded and, for chosen file names, failed.
class CRecordingDevice : public rapi::IRemoteDevice {
 public:
  explicit CRecordingDevice(const fs::path& root) : inner(root) {}

  // With `connect` set the inner device is not connected at all; ConnectError still asks the inner
  // one.
  HRESULT Connect() override { return connect ? connect() : inner.Connect(); }
  std::string ConnectError() const override { return inner.ConnectError(); }
  DWORD GetProcessorType(DWORD* p) override { return inner.GetProcessorType(p); }
  DWORD GetVersion(DWORD* a, DWORD* b) override { return inner.GetVersion(a, b); }
  DWORD GetScreenSize(int* w, int* h) override { return inner.GetScreenSize(w, h); }
  DWORD GetStoreFreeSpace(int64_t* f) override { return inner.GetStoreFreeSpace(f); }
  DWORD GetSpecialFolderPath(int f, std::u16string* p) override { return inner.GetSpecialFolderPath(f, p); }
  DWORD FindAllFiles(std::u16string_view f, std::vector<rapi::FoundFile>* o) override {
    return inner.FindAllFiles(f, o);
  }
  DWORD CreateDirectory(std::u16string_view p) override {
    // Noted before the call, so folders that the device refuses or already has are in the list
    // too.
    createdFolders.push_back(platform::Utf16ToUtf8(p));
    return inner.CreateDirectory(p);
  }
  DWORD RemoveDirectory(std::u16string_view p) override { return inner.RemoveDirectory(p); }
  // Two ways to fail: failCreate refuses the file outright, failWrite hands out a writer whose
  // writes fail. Paths must match exactly, letter case included.
  DWORD CreateFileForWrite(std::u16string_view p, std::unique_ptr<rapi::IDeviceFileWriter>* w) override {
    std::string path = platform::Utf16ToUtf8(p);
    // Returns before the inner device is asked, so no file appears and *w stays as it was. Asking
    // count first keeps operator[] from adding an entry with error 0.
    if (failCreate.count(path)) return failCreate[path];
    std::unique_ptr<rapi::IDeviceFileWriter> real;
    DWORD error = inner.CreateFileForWrite(p, &real);
    if (error) return error;
    *w = std::make_unique<CRecordingWriter>(std::move(real), &writes, failWrite.count(path) ? failWrite[path] : 0);
    return 0;
  }
  DWORD DeleteFile(std::u16string_view p) override { return inner.DeleteFile(p); }
  DWORD GetFileAttributes(std::u16string_view p, DWORD* a) override { return inner.GetFileAttributes(p, a); }
  DWORD ReadFile(std::u16string_view p, std::vector<uint8_t>* d) override { return inner.ReadFile(p, d); }
  DWORD CreateShortcut(std::u16string_view p, std::u16string_view t) override { return inner.CreateShortcut(p, t); }
  DWORD ReadShortcut(std::u16string_view p, std::u16string* t) override { return inner.ReadShortcut(p, t); }
  DWORD SetValue(rapi::Hive h, std::u16string_view k, std::u16string_view n, DWORD t,
                 const std::vector<uint8_t>& d) override {
    // Counts attempts, refused ones included; deletions are not counted.
    ++registryWrites;
    return inner.SetValue(h, k, n, t, d);
  }
  DWORD QueryValue(rapi::Hive h, std::u16string_view k, std::u16string_view n, size_t m, DWORD* t,
                   std::vector<uint8_t>* d) override {
    return inner.QueryValue(h, k, n, m, t, d);
  }
  DWORD DeleteValue(rapi::Hive h, std::u16string_view k, std::u16string_view n) override {
    return inner.DeleteValue(h, k, n);
  }
  DWORD DeleteKey(rapi::Hive h, std::u16string_view k) override { return inner.DeleteKey(h, k); }
  DWORD CountSubKeys(rapi::Hive h, std::u16string_view k, DWORD* s, DWORD* v) override {
    return inner.CountSubKeys(h, k, s, v);
  }
  DWORD BeginRegistryTransaction() override { return inner.BeginRegistryTransaction(); }
  DWORD EndRegistryTransaction(bool commit) override { return inner.EndRegistryTransaction(commit); }

  rapi::CDeviceRootRapi inner;
  std::function<HRESULT()> connect;  // in place of the device root's connection
  // One list for all files, in the order of the writes.
  std::vector<uint32_t> writes;
  std::vector<std::string> createdFolders;
  std::map<std::string, uint32_t> failCreate;  // device path -> error of the create
  std::map<std::string, uint32_t> failWrite;   // device path -> error of the first write
  int registryWrites = 0;
};

class CRecordingHost : public IWorkerHost {
 public:
  void SetStatus(const std::string& text) override { statuses.push_back(text); }
  void SetProgressRange(int maximum) override { ranges.push_back(maximum); }
  // Only the latest position is kept, while ranges and texts keep their whole sequence.
  void SetProgressPos(int position) override { lastPosition = position; }
  void RequestClose() override { ++closeRequests; }
  void Repaired(const std::string& what) override { repaired.push_back(what); }
  std::vector<std::string> statuses;
  std::vector<std::string> repaired;
  std::vector<int> ranges;
  int lastPosition = 0;
  int closeRequests = 0;
};

// A device root with the link over it, connected.
struct CDeviceFixture {
  // The link points at members of this object, so the fixture must stay where it was built; Wizard
  // holds it by unique_ptr for a stable address. EXPECT is used because an ASSERT cannot return
  // from a constructor.
  explicit CDeviceFixture(const fs::path& root) : device(root) {
    EXPECT_EQ(device.Connect(), S_OK) << device.inner.ConnectError();
    link.device = &device;
    link.messages = &messages;
  }
  // Turns a value into text for comparing: a DWORD as a decimal number, other data as UTF-16 text.
  // Any error of the query gives "<missing>".
  std::string Registry(rapi::Hive hive, const std::string& key, const std::string& name) {
    DWORD type = 0;
    std::vector<uint8_t> data;
    if (device.QueryValue(hive, platform::Utf8ToUtf16(key), platform::Utf8ToUtf16(name), 4096, &type, &data))
      return "<missing>";
    // Bytes are little-endian: 20 00 01 00 is 0x00010020 and gives "65568". The cast keeps a top
    // byte of 0x80 or more from shifting into the sign bit of an int.
    if (type == rapi::kRegDword && data.size() == 4)
      return std::to_string(data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24);
    std::u16string text;
    // Stops at the first zero unit or at the end of the data, so the terminator is optional: 53 00
    // 45 00 00 00 gives "SE". The i + 1 test leaves out an odd last byte.
    for (size_t i = 0; i + 1 < data.size() && (data[i] || data[i + 1]); i += 2)
      text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    return platform::Utf16ToUtf8(text);
  }
  // Only the result code counts; any error reads as "no such key", and the two counts are dropped.
  bool KeyExists(rapi::Hive hive, const std::string& key) {
    DWORD keys = 0, values = 0;
    return device.CountSubKeys(hive, platform::Utf8ToUtf16(key), &keys, &values) == 0;
  }
  CRecordingDevice device;
  CScriptedMessages messages;
  CDeviceLink link;
};

// Parent key of the language directions; tests append \SE or \ES to reach one of them.
inline constexpr char kDirections[] = "Software\\Zelvo Labs\\Pocket Zelvo\\Directions";

// A small install set: kernel, two modules, dictionaries and help.
inline void WriteInstallSet(const fs::path& source, size_t moduleFileSize) {
  struct File {
    const char* list;
    const char* name;
    size_t size;
  };
  // The order of the rows becomes the order of the lines in each list. A cancel test relies on it:
  // SEXLAT32.DLL must come before PREFIX.SE. The file tavrim.dll stands in two lists and is simply
  // written twice with the same bytes.
  const File kFiles[] = {
      {"install", "pzelvo.exe", 10},       {"install", "zelvoldb.dll", 10},    {"install", "uninstall.exe", 10},
      {"install", "pzlaunch.exe", 10},     {"install", "tavrim.dll", 10},      {"install", "zelvo.unl", 10},
      {"installSE", "SEXLAT32.DLL", moduleFileSize}, {"installSE", "PREFIX.SE", moduleFileSize},
      {"installSE", "TREE.SE", moduleFileSize},      {"installES", "ESXLAT32.DLL", moduleFileSize},
      {"installES", "PREFIX.ES", moduleFileSize},    {"installSEextra", "MEDICAL.SE", 10},
      {"installHelp", "pzlaunch.htc", 10}, {"installHelp", "tavrim.dll", 10},
  };
  std::map<std::string, std::string> lists;
  for (const File& file : kFiles) {
    // The words after the name exercise the cut at the first blank.
    lists[file.list] += std::string(file.name) + " a comment\r\n";
    WriteBytes(source / file.name, std::string(file.size, 'd'));
  }
  // A list whose lines all begin with a blank yields no files, yet the list itself exists.
  lists["installESextra"] = " no dictionaries\r\n";
  for (const auto& [list, text] : lists) WriteBytes(source / (list + ".ini"), " files\r\n" + text);
  const std::string se = std::string(kDirections) + "\\SE";
  const std::string es = std::string(kDirections) + "\\ES";
  WriteBytes(source / "install.reg",
             CrLf({"HKCU, Software\\Zelvo Labs\\Pocket Zelvo, Path, 0x00000002, %InstallDir%",
                   "HKLM, Software\\Apps\\Pocket Zelvo 4.0, InstlDir, 0x00000002, %InstallDir%"}));
  // The strings behind c_str() live until the whole call has ended, after CrLf has copied them.
  WriteBytes(source / "installSE.reg", CrLf({("HKCU, " + se + ", Path, 0x00000002, %InstallDir%").c_str(),
                                             ("HKCU, " + se + ", DirID, 0x00010003, 65568").c_str(),
                                             ("HKCU, " + se + ", Prefix, 0x00000002, SE").c_str()}));
  WriteBytes(source / "installES.reg", CrLf({("HKCU, " + es + ", Path, 0x00000002, %InstallDir%").c_str(),
                                             ("HKCU, " + es + ", DirID, 0x00010003, 2097153").c_str()}));
  WriteBytes(source / "installSEextra.reg",
             CrLf({("HKCU, " + se + "\\Templates\\Medical, 0, 0x00000002, MEDICAL.SE").c_str()}));
  WriteBytes(source / "installESextra.reg", " no dictionaries\r\n");
  WriteBytes(source / "installHelp.reg",
             CrLf({"HKCU, Software\\Zelvo Labs\\Pocket Zelvo\\RegInfo, Path, 0x00000002, %InstallDir%"}));
}

// Everything of the device root that the device shows: files and folders, and
// every key and value of both hives.
inline std::set<std::string> Snapshot(const fs::path& root) {
  // Holds names only, so changed file contents or value data do not show. Being sorted, two
  // snapshots compare equal whatever order the entries were found in.
  std::set<std::string> seen;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string name = entry.path().lexically_relative(root).string();
    // Skips the device settings and every top-level name that starts with registry.db; the
    // registry is listed below by its keys and values instead. rfind with position 0 is a "starts
    // with" test.
    if (name == "device.ini" || name.rfind("registry.db", 0) == 0) continue;
    seen.insert("file " + name);
  }
  auto store = platform::RegistryStore::Open(root / "registry.db");
  // A std::function, because the lambda has to call itself by name. `name` is local to each call,
  // so the walk into a child leaves the parent's loop intact.
  std::function<void(platform::RegistryStore::KeyId, const std::string&)> walk =
      [&](platform::RegistryStore::KeyId key, const std::string& path) {
        std::u16string name;
        // Values and keys are numbered from 0, and the first index that fails ends the loop.
        for (uint32_t i = 0; store->EnumValue(key, i, &name) == platform::ERROR_SUCCESS; ++i)
          seen.insert("value " + path + " : " + platform::Utf16ToUtf8(name));
        for (uint32_t i = 0; store->EnumKey(key, i, &name) == platform::ERROR_SUCCESS; ++i) {
          std::string child = path + "\\" + platform::Utf16ToUtf8(name);
          seen.insert("key " + child);
          platform::RegistryStore::KeyId id = 0;
          store->OpenKey(key, name, &id);
          walk(id, child);
        }
      };
  walk(platform::RegistryStore::kCurrentUser, "HKCU");
  walk(platform::RegistryStore::kLocalMachine, "HKLM");
  return seen;
}

}  // namespace setup::testing
