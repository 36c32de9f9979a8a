// The system information box (Ctrl+I): what the machine reports, and the text
// made of it with the string table's formats.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace zelvo {

struct SpaceInfo {
  uint64_t totalBytes = 0;
  uint64_t freeBytes = 0;
};

struct SystemFacts {
  std::optional<uint32_t> osMajor, osMinor, osBuild;  // the handheld's version; none here
  QString osName;                     // this system: kernel and distribution, with versions
  SpaceInfo memory;                   // program memory
  std::optional<SpaceInfo> store;     // the device's storage
  bool canAskCard = true;             // whether cards can be asked about at all
  std::optional<SpaceInfo> card;      // the storage card, when one is there
};

// What this machine reports: memory from the system, storage from the device
// root's file system, the card from the device folder "\Storage Card".
SystemFacts ReadSystemFacts();

// The text of the box; sizes are shown in KB (bytes / 1024, 64-bit). The
// first line names the handheld's version when there is one, else this
// system's osName when it is known.
QString FormatSystemInfo(const SystemFacts& facts);

// "KERNEL RELEASE, DISTRIBUTION" from the kernel's name and release (uname)
// and the text of an os-release file: its PRETTY_NAME, else NAME and
// VERSION (or VERSION_ID); the kernel alone when the file names nothing.
QString DescribeOperatingSystem(const QString& kernelName, const QString& kernelRelease, const QString& osRelease);

}  // namespace zelvo
