// The wizard's device checks and the component data they fill.
#include "setup/installer/device_checks.h"

#include <unistd.h>

#include <climits>
#include <cstdio>

#include "platform/device/name_fold.h"
#include "platform/text/utf.h"
#include "setup/installer/list_file.h"
#include "setup/installer/setup_strings.h"

namespace setup {

namespace fs = std::filesystem;

namespace {

struct ProcessorName {
  uint32_t code;
  const char* name;
};
constexpr ProcessorName kProcessors[] = {
    {platform::rapi::kProcessorStrongArm, "ARM"},
    {platform::rapi::kProcessorSh3, "SH3"},
    {platform::rapi::kProcessorMips, "MIPS"},
};

// A platform rule: device class (null: any), OS major versions (minor: -1 any), processor.
struct PlatformRule {
  const char* deviceClass;
  uint32_t majorFrom, majorTo;
  int minor;
  const char* processor;
  const char* folder;
};
constexpr PlatformRule kPlatformRules[] = {
    {"HPC", 3, 3, 0, "ARM", "\\HPC\\ARM\\"},
    {"PPC", 3, 4, -1, "ARM", "\\Pocket\\ARM\\"},
    {nullptr, 3, 3, 0, "SH3", "\\Pocket\\SH3\\"},
    {nullptr, 3, 3, 0, "MIPS", "\\Pocket\\MIPS\\"},
};

constexpr char kProductKey[] = "Software\\Zelvo Labs\\Pocket Zelvo";

std::string LowerCase(const std::string& text) {
  return platform::Utf16ToUtf8(platform::FoldName(platform::Utf8ToUtf16(text)));
}

void ShowMissing(IUserMessages* messages, const fs::path& path) {
  messages->Show(SetupString(kIdsFileNotFound) + path.string(), SetupString(kIdsErrorCaption), MessageIcon::kError);
}

}  // namespace

fs::path GetSetupFolder() {
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : program.parent_path();
}

std::string GetDefaultDestination(const CDeviceLink& link) {
  RegistryEntry topDir{"HKLM", "\\PMail\\Attachments", "TopDir", "0x00000002", ""};
  if (QueryDeviceRegValue(link, &topDir)) return topDir.data + "\\Zelvo";
  return kFallbackDestination;
}

void ReadDeviceProperties(const CDeviceLink& link, CComponentData* data) {
  data->freeMemory = GetDeviceStoreFreeSpace(link);
  FindDeviceStorageCards(link, &data->cardDisplay[0], &data->cardDisplay[1]);
  for (int i = 0; i < 2; ++i) data->cardMatch[i] = LowerCase(data->cardDisplay[i]);
  uint32_t processor = 0;
  int shape = 1;
  GetDeviceInfo(link, &data->majorVersion, &data->minorVersion, &processor, &shape);
  data->processor = "Unsupported";
  for (const ProcessorName& p : kProcessors)
    if (p.code == processor) data->processor = p.name;
  char version[32];
  std::snprintf(version, sizeof version, "%d.%d", static_cast<int>(data->majorVersion),
                static_cast<int>(data->minorVersion));
  data->version = version;
  data->deviceClass = shape == 2 ? "HPC" : "PPC";
  data->defaultDestination = GetDefaultDestination(link);
  SetDestinations(data, data->defaultDestination, false);
}

std::string GetPlatformFolder(const CComponentData& data) {
  for (const PlatformRule& rule : kPlatformRules) {
    if (rule.deviceClass && data.deviceClass != rule.deviceClass) continue;
    if (data.majorVersion < rule.majorFrom || data.majorVersion > rule.majorTo) continue;
    if (rule.minor >= 0 && data.minorVersion != static_cast<uint32_t>(rule.minor)) continue;
    if (data.processor == rule.processor) return rule.folder;
  }
  return {};
}

fs::path PlatformSourceFolder(const fs::path& setupFolder, const std::string& platform) {
  fs::path folder = setupFolder;
  size_t start = 0;
  while (start < platform.size()) {
    size_t end = platform.find('\\', start);
    std::string part = platform.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty()) folder /= part;
    start = end == std::string::npos ? platform.size() : end + 1;
  }
  return folder;
}

bool DetectPreviousVersion(const CDeviceLink& link) {
  RegistryEntry path{"HKCU", kProductKey, "Path", "0x00000002", ""};
  if (!QueryDeviceRegValue(link, &path)) return false;
  std::string marker = path.data;
  if (marker.empty() || marker.back() != '\\') marker += '\\';
  uint32_t attributes = 0;
  return link.device->GetFileAttributes(platform::Utf8ToUtf16(marker + "wembar.dll"), &attributes) ==
         platform::rapi::kErrorSuccess;
}

void DetectInstalledComponents(const CDeviceLink& link, CComponentData* data, const fs::path& sourceFolder) {
  for (int c = 0; c < kComponentCount; ++c) {
    data->installed[c] = false;
    fs::path list = sourceFolder / (ListBaseName(c, data->ini) + ".reg");
    std::vector<std::string> lines;
    if (!ReadListFile(list, &lines)) {
      ShowMissing(link.messages, list);
      continue;
    }
    if (lines.empty()) continue;
    RegistryEntry entry = ParseRegistryLine(lines[0], false, "");
    data->installed[c] = QueryDeviceRegValue(link, &entry) != 0;
    if (data->installed[c] && c <= 2) data->component[c].destination = entry.data;
  }
  data->component[3].destination = data->component[1].destination;
  data->component[4].destination = data->component[2].destination;
}

void FindUnavailableComponents(CComponentData* data, const fs::path& sourceFolder) {
  for (int c = 0; c < kComponentCount; ++c) {
    const std::string base = ListBaseName(c, data->ini);
    std::string missing;
    const auto add = [&missing](const std::string& name) { missing += (missing.empty() ? "" : ", ") + name; };
    std::error_code ec;
    if (!fs::is_regular_file(sourceFolder / (base + ".reg"), ec)) add(base + ".reg");
    std::vector<std::string> lines;
    if (!ReadListFile(sourceFolder / (base + ".ini"), &lines)) add(base + ".ini");
    for (const std::string& line : lines) {
      std::string name = ListFileName(line);
      if (!name.empty() && !(IsPlainFileName(name) && fs::is_regular_file(sourceFolder / name, ec))) add(name);
    }
    data->unavailable[c] = missing.empty() ? std::string() : SetupString(kIdsMissingFromSet) + missing;
  }
}

DeviceCheck RunDeviceChecks(const CDeviceLink& link, const fs::path& setupFolder, CComponentData* data,
                            fs::path* sourceFolder) {
  if (!IsDeviceConnected(link)) return DeviceCheck::kNoDevice;
  ReadDeviceProperties(link, data);
  std::string platform = GetPlatformFolder(*data);
  std::error_code ec;
  if (platform.empty() || !fs::is_directory(PlatformSourceFolder(setupFolder, platform), ec))
    return DeviceCheck::kNotSupported;
  data->hpcShortcuts = platform == "\\HPC\\ARM\\";
  *sourceFolder = PlatformSourceFolder(setupFolder, platform);
  if (DetectPreviousVersion(link)) return DeviceCheck::kPreviousVersion;
  DetectInstalledComponents(link, data, *sourceFolder);
  FindUnavailableComponents(data, *sourceFolder);
  return DeviceCheck::kOk;
}

bool ReportDeviceCheck(const CDeviceLink& link, DeviceCheck check) {
  struct CheckMessage {
    DeviceCheck check;
    int text, caption;
    MessageIcon icon;
  };
  constexpr CheckMessage kCheckMessages[] = {
      {DeviceCheck::kNoDevice, kIdsNoDevice, kIdsErrorCaption, MessageIcon::kError},
      {DeviceCheck::kNotSupported, kIdsNotSupported, kIdsTitle, MessageIcon::kError},
      {DeviceCheck::kPreviousVersion, kIdsPreviousVersion, kIdsTitle, MessageIcon::kWarning},
  };
  for (const CheckMessage& m : kCheckMessages) {
    if (m.check != check) continue;
    std::string text = SetupString(m.text);
    const std::string reason = check == DeviceCheck::kNoDevice ? link.device->ConnectError() : std::string();
    if (!reason.empty()) text += "\n\n" + reason;
    link.messages->Show(text, SetupString(m.caption), m.icon);
  }
  return check == DeviceCheck::kOk;
}

void ComputeComponentSizes(IUserMessages* messages, CComponentData* data, const fs::path& sourceFolder, bool quiet) {
  for (int c = 0; c < kComponentCount; ++c) {
    data->component[c].size = 0;
    fs::path list = sourceFolder / (ListBaseName(c, data->ini) + ".ini");
    std::vector<std::string> lines;
    if (!ReadListFile(list, &lines)) {
      if (!quiet) ShowMissing(messages, list);
      continue;
    }
    for (const std::string& line : lines) {
      std::string name = ListFileName(line);
      if (name.empty()) continue;
      std::error_code ec;
      fs::path file = sourceFolder / name;
      bool found = IsPlainFileName(name) && fs::is_regular_file(file, ec);
      uintmax_t size = found ? fs::file_size(file, ec) : 0;
      if (!found || ec) {
        if (!quiet) ShowMissing(messages, file);
        continue;
      }
      data->component[c].size += static_cast<int64_t>(size);
    }
  }
}

int64_t GetTotalSize(CComponentData* data, const fs::path& sourceFolder) {
  ComputeComponentSizes(nullptr, data, sourceFolder, true);
  int64_t total = 0;
  for (int c = 0; c < kComponentCount; ++c)
    if (data->TakenIntoAccount(c) && data->Available(c)) total += data->component[c].size;
  return total;
}

bool IsOnStorageCard(const CComponentData& data, const std::string& destination) {
  std::string lower = LowerCase(destination);
  for (const std::string& match : data.cardMatch) {
    // A missing card has no match form and matches nothing.
    if (match.empty()) continue;
    if (lower.find(match + "\\") != std::string::npos || lower.find(match + "/") != std::string::npos) return true;
  }
  return false;
}

void RecomputeRequired(CComponentData* data) {
  data->requiredMain = data->requiredCard = 0;
  for (int c = 0; c < kComponentCount; ++c) {
    if (!data->TakenIntoAccount(c)) continue;
    const ComponentRecord& record = data->component[c];
    int64_t change = (record.selected ? record.size : 0) - (data->installed[c] ? record.size : 0);
    (IsOnStorageCard(*data, record.destination) ? data->requiredCard : data->requiredMain) += change;
  }
}

}  // namespace setup
