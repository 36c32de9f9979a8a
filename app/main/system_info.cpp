#include "app/main/system_info.h"

#include <QFile>
#include <initializer_list>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "platform/device/device.h"

namespace zelvo {
namespace {

std::optional<SpaceInfo> SpaceOfFolder(const std::filesystem::path& folder) {
  struct statvfs info {};
  if (statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  return SpaceInfo{uint64_t{info.f_blocks} * info.f_frsize, uint64_t{info.f_bavail} * info.f_frsize};
}

std::optional<SpaceInfo> SpaceOfDeviceFolder(const char* devicePath) {
  const platform::Device* device = platform::CurrentDevice();
  std::filesystem::path folder;
  if (!device || !device->MapPath(std::string_view(devicePath), &folder)) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  return SpaceOfFolder(folder);
}

// The string's format with each "%u" replaced by the next number in turn.
QString FormatNumbers(uint32_t id, std::initializer_list<uint64_t> numbers) {
  QString text = LoadString(id);
  for (const uint64_t n : numbers) {
    const qsizetype at = text.indexOf(QLatin1String("%u"));
    if (at < 0) break;
    text.replace(at, 2, QString::number(n));
  }
  return text;
}

QString FormatSpace(uint32_t id, const SpaceInfo& space) {
  return FormatNumbers(id, {space.totalBytes / 1024, space.freeBytes / 1024});
}

}  // namespace

SystemFacts ReadSystemFacts() {
  SystemFacts facts;
  struct sysinfo memory {};
  if (sysinfo(&memory) == 0)
    facts.memory = {uint64_t{memory.totalram} * memory.mem_unit, uint64_t{memory.freeram} * memory.mem_unit};
  if (const platform::Device* device = platform::CurrentDevice())
    facts.store = SpaceOfFolder(device->Root());
  facts.card = SpaceOfDeviceFolder("\\Storage Card");
  return facts;
}

QString FormatSystemInfo(const SystemFacts& facts) {
  QString text;
  if (facts.osMajor && facts.osMinor && facts.osBuild)
    text += FormatNumbers(IDS_OS_VERSION, {*facts.osMajor, *facts.osMinor, *facts.osBuild});
  text += FormatSpace(IDS_PROGRAM_MEMORY, facts.memory);
  if (facts.store) text += FormatSpace(IDS_STORE_MEMORY, *facts.store);
  if (facts.canAskCard) text += facts.card ? FormatSpace(IDS_CARD_SIZE, *facts.card) : LoadString(IDS_CARD_NONE);
  return text;
}

}  // namespace zelvo
