// zelvo-device: lays out a device folder from a build tree as the installer
// would: the files of each component's file list copied into its device
// folder and the entries of its registry list written into the device
// registry.
//
//   zelvo-device --device DIR [--destination DEVICE-FOLDER] --source DIR... LIST...
//
// LIST is a list's path without ".ini"/".reg" ("tools/translate/lists/installSE");
// each listed file is taken from the first --source folder that holds it.
// Every list and every file is checked before anything is written.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"
#include "tools/translate/install_lists.h"

namespace fs = std::filesystem;

namespace {

constexpr char kUsage[] =
    "usage: zelvo-device --device DIR [--destination DEVICE-FOLDER] --source DIR... LIST...\n";

struct Plan {
  std::vector<std::pair<fs::path, FileEntry>> files;  // source file, placement
  std::vector<RegistryEntry> registry;
};

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "zelvo-device: %s\n", message.c_str());
  return 1;
}

bool FindSource(const std::vector<fs::path>& sources, const std::string& name, fs::path* out) {
  for (const fs::path& dir : sources) {
    std::error_code ec;
    if (fs::is_regular_file(dir / name, ec)) {
      *out = dir / name;
      return true;
    }
  }
  return false;
}

// Reads one component's two lists into the plan.
bool PlanList(const std::string& list, const std::u16string& destination, const std::vector<fs::path>& sources,
              Plan* plan, std::string* error) {
  Component component;
  std::string base = fs::path(list).filename().string();
  if (!ComponentOfList(base, destination, &component)) {
    *error = "\"" + base + "\" names no component (install, installHelp, installXY, installXYextra)";
    return false;
  }
  std::vector<std::string> files, entries;
  if (!ReadListLines(list + ".ini", &files, error) || !ReadListLines(list + ".reg", &entries, error)) return false;
  for (const std::string& line : files) {
    FileEntry entry = PlaceFile(line, component);
    if (entry.listName.empty()) continue;
    fs::path source;
    if (!FindSource(sources, entry.listName, &source)) {
      *error = "no source folder holds " + entry.listName + " (named in " + list + ".ini)";
      return false;
    }
    plan->files.emplace_back(source, entry);
  }
  for (const std::string& line : entries) {
    RegistryEntry entry;
    if (!ParseRegistryLine(line, component, &entry, error)) return false;
    plan->registry.push_back(entry);
  }
  return true;
}

bool CopyFiles(const platform::Device& device, const Plan& plan, std::string* error) {
  for (const auto& [source, entry] : plan.files) {
    fs::path target;
    if (!device.MapPath(entry.folder + u"\\" + entry.deviceName, &target, error)) return false;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (!ec) fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      *error = "cannot copy " + source.string() + " to " + target.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

bool WriteRegistry(const platform::Device& device, const Plan& plan, std::string* error) {
  std::unique_ptr<platform::RegistryStore> store = platform::RegistryStore::Open(device.RegistryFile(), error);
  if (!store) return false;
  for (const RegistryEntry& entry : plan.registry) {
    platform::RegistryStore::KeyId key = platform::RegistryStore::kNoKey;
    platform::LONG result = store->CreateKey(platform::HiveByName(entry.root), entry.key, &key);
    if (result == platform::ERROR_SUCCESS)
      result = store->SetValue(key, entry.name, entry.type, entry.data.data(), entry.data.size());
    if (result != platform::ERROR_SUCCESS) {
      *error = "cannot write " + entry.root + "\\" + platform::Utf16ToUtf8(entry.key) + " " +
               platform::Utf16ToUtf8(entry.name) + " (registry error " + std::to_string(result) + ")";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string root;
  std::u16string destination = u"\\Program Files\\Pocket Zelvo";
  std::vector<fs::path> sources;
  std::vector<std::string> lists;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--device" && hasValue)
      root = argv[++i];
    else if (arg == "--destination" && hasValue)
      destination = platform::Utf8ToUtf16(argv[++i]);
    else if (arg == "--source" && hasValue)
      sources.emplace_back(argv[++i]);
    else if (!arg.empty() && arg[0] == '-')
      return Usage();
    else
      lists.push_back(arg);
  }
  if (root.empty() || lists.empty()) return Usage();
  std::string error;
  Plan plan;
  for (const std::string& list : lists)
    if (!PlanList(list, destination, sources, &plan, &error)) return Fail(error);
  platform::Device device(root);
  std::error_code ec;
  fs::create_directories(device.Root(), ec);
  if (!device.Exists()) return Fail("cannot make the device folder " + device.Root().string());
  if (!CopyFiles(device, plan, &error) || !WriteRegistry(device, plan, &error)) return Fail(error);
  return 0;
}
