/*
 * Gathers the machine's figures into a SystemFacts and, separately, turns such a struct into the
 * text of the box, so the text can also be made from facts filled in by hand. Reading asks uname,
 * the os-release file, sysinfo and statvfs; a source that fails leaves its field at the default
 * and the rest go on. Formatting drops or rewords the lines whose facts are absent, except program
 * memory, which is printed in any case.
 */
#include "app/main/system_info.h"

#include <QFile>
#include <initializer_list>
#include <QStringList>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "platform/device/device.h"

namespace zelvo {
namespace {

std::optional<SpaceInfo> SpaceOfFolder(const std::filesystem::path& folder) {
  struct statvfs info {};
  if (statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  // Block counts are in units of f_frsize and are widened first, so the product is taken in 64
  // bits. f_bavail counts the blocks open to ordinary users, without those reserved for root.
  return SpaceInfo{uint64_t{info.f_blocks} * info.f_frsize, uint64_t{info.f_bavail} * info.f_frsize};
}

std::optional<SpaceInfo> SpaceOfDeviceFolder(const char* devicePath) {
  const platform::Device* device = platform::CurrentDevice();
  std::filesystem::path folder;
  if (!device || !device->MapPath(std::string_view(devicePath), &folder)) return std::nullopt;
  std::error_code error;
  // statvfs would also accept a plain file and report the file system around it, so only a real
  // folder counts as a card.
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  return SpaceOfFolder(folder);
}

// The string's format with each "%u" replaced by the next number in turn.
QString FormatNumbers(uint32_t id, std::initializer_list<uint64_t> numbers) {
  QString text = LoadString(id);
  for (const uint64_t n : numbers) {
    // The search starts over each time and finds the next placeholder because the earlier ones are
    // already digits. Surplus numbers are ignored; surplus placeholders stay in the text.
    const qsizetype at = text.indexOf(QLatin1String("%u"));
    if (at < 0) break;
    text.replace(at, 2, QString::number(n));
  }
  return text;
}

QString FormatSpace(uint32_t id, const SpaceInfo& space) {
  return FormatNumbers(id, {space.totalBytes / 1024, space.freeBytes / 1024});
}

// The value of `key` in an os-release text: quotes taken off and the
// backslash escapes of a double-quoted value undone; empty when not there.
QString OsReleaseValue(const QString& text, const QString& key) {
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    // The "=" belongs to the match: without it, VERSION would also hit a VERSION_ID line. The
    // first matching line decides, even if its value is empty.
    if (!trimmed.startsWith(key + QLatin1Char('='))) continue;
    QString value = trimmed.mid(key.size() + 1);
    const QChar quote = value.isEmpty() ? QChar() : value.front();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if ((quote == QLatin1Char('"') || quote == QLatin1Char('\'')) && value.size() >= 2 && value.back() == quote) {
      value = value.mid(1, value.size() - 2);
      if (quote == QLatin1Char('"')) {
        QString plain;
        for (qsizetype i = 0; i < value.size(); ++i) {
          if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) ++i;
          plain += value[i];
        }
        value = plain;
      }
    }
    return value.trimmed();
  }
  return {};
}

QString ReadOsRelease() {
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    QFile file(QString::fromLatin1(path));
    // The second path is tried only when the first cannot be opened, not when it is empty.
    if (file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
  }
  return {};
}

}  // namespace

QString DescribeOperatingSystem(const QString& kernelName, const QString& kernelRelease, const QString& osRelease) {
  QString text = (kernelName + QLatin1Char(' ') + kernelRelease).trimmed();
  QString distribution = OsReleaseValue(osRelease, QStringLiteral("PRETTY_NAME"));
  if (distribution.isEmpty()) {
    QString version = OsReleaseValue(osRelease, QStringLiteral("VERSION"));
    if (version.isEmpty()) version = OsReleaseValue(osRelease, QStringLiteral("VERSION_ID"));
    distribution = (OsReleaseValue(osRelease, QStringLiteral("NAME")) + QLatin1Char(' ') + version).trimmed();
  }
  if (!distribution.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + distribution;
  return text;
}

SystemFacts ReadSystemFacts() {
  SystemFacts facts;
  struct utsname system {};
  if (uname(&system) == 0)
    facts.osName = DescribeOperatingSystem(QString::fromUtf8(system.sysname), QString::fromUtf8(system.release),
                                           ReadOsRelease());
  struct sysinfo memory {};
  // The RAM counts are in units of mem_unit bytes. If the call fails, both sizes stay 0 and the
  // box shows 0 KB.
  if (sysinfo(&memory) == 0)
    facts.memory = {uint64_t{memory.totalram} * memory.mem_unit, uint64_t{memory.freeram} * memory.mem_unit};
  if (const platform::Device* device = platform::CurrentDevice())
    facts.store = SpaceOfFolder(device->Root());
  facts.card = SpaceOfDeviceFolder("\\Storage Card");
  return facts;
}

QString FormatSystemInfo(const SystemFacts& facts) {
  QString text;
  // All three parts are needed for the version line. ReadSystemFacts sets none of them, so its
  // facts take the osName branch.
  if (facts.osMajor && facts.osMinor && facts.osBuild)
    text += FormatNumbers(IDS_OS_VERSION, {*facts.osMajor, *facts.osMinor, *facts.osBuild});
  else if (!facts.osName.isEmpty())
    text += facts.osName + QLatin1Char('\n');
  text += FormatSpace(IDS_PROGRAM_MEMORY, facts.memory);
  if (facts.store) text += FormatSpace(IDS_STORE_MEMORY, *facts.store);
  if (facts.canAskCard) text += facts.card ? FormatSpace(IDS_CARD_SIZE, *facts.card) : LoadString(IDS_CARD_NONE);
  return text;
}

}  // namespace zelvo
