// Reading and writing "device.ini".
#include "platform/rapi/device_profile.h"

#include <string_view>

#include "platform/rapi/ini_file.h"
#include "platform/text/utf.h"

namespace platform::rapi {

namespace {

constexpr char kSection[] = "Device";

std::vector<std::u16string> SplitCards(std::string_view text) {
  std::vector<std::u16string> cards;
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string_view card = text.substr(0, comma);
    size_t start = card.find_first_not_of(" \t");
    size_t end = card.find_last_not_of(" \t");
    if (start != std::string_view::npos) cards.push_back(Utf8ToUtf16(card.substr(start, end - start + 1)));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  return cards;
}

}  // namespace

bool ReadDeviceProfile(const std::filesystem::path& file, DeviceProfile* profile, std::string* error) {
  CIniFile ini;
  if (!CIniFile::Load(file, &ini)) {
    if (error) *error = "cannot read " + file.string();
    return false;
  }
  DeviceProfile read;
  read.osMajor = static_cast<DWORD>(ini.GetInt(kSection, "OsMajor", read.osMajor));
  read.osMinor = static_cast<DWORD>(ini.GetInt(kSection, "OsMinor", read.osMinor));
  read.processor = static_cast<DWORD>(ini.GetInt(kSection, "Processor", read.processor));
  read.screenWidth = static_cast<int>(ini.GetInt(kSection, "ScreenWidth", read.screenWidth));
  read.screenHeight = static_cast<int>(ini.GetInt(kSection, "ScreenHeight", read.screenHeight));
  std::string store = ini.GetString(kSection, "StoreSize");
  read.storeSize = store.empty() ? -1 : ParseLeadingInt(store);
  read.storageCards = SplitCards(ini.GetString(kSection, "StorageCards"));
  *profile = read;
  return true;
}

std::string FormatDeviceProfile(const DeviceProfile& profile) {
  std::string cards;
  for (const std::u16string& card : profile.storageCards) {
    if (!cards.empty()) cards += ",";
    cards += Utf16ToUtf8(card);
  }
  std::string text =
      "; The handheld this folder stands for, as the desktop installer sees it.\n"
      "[Device]\n"
      "OsMajor=" + std::to_string(profile.osMajor) + "\n"
      "OsMinor=" + std::to_string(profile.osMinor) + "\n"
      "; 2577 StrongARM, 10003 SH3, 4000 MIPS\n"
      "Processor=" + std::to_string(profile.processor) + "\n"
      "ScreenWidth=" + std::to_string(profile.screenWidth) + "\n"
      "ScreenHeight=" + std::to_string(profile.screenHeight) + "\n"
      "; Bytes the object store holds (files on storage cards do not count);\n"
      "; empty: as much as the disk of this folder has free.\n"
      "StoreSize=" + (profile.storeSize < 0 ? std::string() : std::to_string(profile.storeSize)) + "\n"
      "; Folders at the device's root that are storage cards, separated by commas.\n"
      "StorageCards=" + cards + "\n";
  return text;
}

}  // namespace platform::rapi
