// Registry entries of the device.
#include <algorithm>

#include "platform/text/utf.h"
#include "setup/installer/device_access.h"

namespace setup {

namespace rapi = platform::rapi;

namespace {

bool HiveOf(const std::string& root, rapi::Hive* hive) {
  if (root == "HKCU") *hive = rapi::Hive::kCurrentUser;
  else if (root == "HKLM") *hive = rapi::Hive::kLocalMachine;
  else return false;
  return true;
}

std::string CutAtBlank(const std::string& flag) { return flag.substr(0, flag.find(' ')); }

std::vector<uint8_t> DwordData(const std::string& text) {
  uint64_t value = 0;
  for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(text[i] - '0'), 0xFFFFFFFFu);
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 24)};
}

std::vector<uint8_t> StringData(const std::string& text) {
  std::vector<uint8_t> data;
  for (char16_t unit : platform::Utf8ToUtf16(text)) {
    data.push_back(static_cast<uint8_t>(unit & 0xFF));
    data.push_back(static_cast<uint8_t>(unit >> 8));
  }
  data.insert(data.end(), {0, 0});
  return data;
}

std::string TextOf(const std::vector<uint8_t>& data) {
  std::u16string text;
  for (size_t i = 0; i + 1 < data.size(); i += 2) {
    char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (unit == 0) break;
    text.push_back(unit);
  }
  return platform::Utf16ToUtf8(text);
}

// The hive, type and data an entry writes; false for an unknown root or flag.
bool EncodeEntry(const RegistryEntry& entry, rapi::Hive* hive, uint32_t* type, std::vector<uint8_t>* data) {
  if (!HiveOf(entry.root, hive)) return false;
  std::string flag = CutAtBlank(entry.typeFlag);
  *type = rapi::kRegString;
  data->clear();
  if (flag == "0x00000002") *data = StringData(entry.data);
  else if (flag == "0x00010003") *type = rapi::kRegDword, *data = DwordData(entry.data);
  // An unknown flag is a broken list line: nothing half-typed goes to the device.
  else if (flag != "0x00000000") return false;
  return true;
}

}  // namespace

bool SetDeviceRegValue(const CDeviceLink& link, const RegistryEntry& entry) {
  rapi::Hive hive;
  uint32_t type = 0;
  std::vector<uint8_t> data;
  if (!EncodeEntry(entry, &hive, &type, &data)) return false;
  return link.device->SetValue(hive, platform::Utf8ToUtf16(entry.key), platform::Utf8ToUtf16(entry.valueName),
                               type, data) == rapi::kErrorSuccess;
}

bool DeviceRegValueIs(const CDeviceLink& link, const RegistryEntry& entry) {
  rapi::Hive hive;
  uint32_t type = 0, readType = 0;
  std::vector<uint8_t> data, read;
  if (!EncodeEntry(entry, &hive, &type, &data)) return true;
  return link.device->QueryValue(hive, platform::Utf8ToUtf16(entry.key), platform::Utf8ToUtf16(entry.valueName),
                                 data.size() + 2, &readType, &read) == rapi::kErrorSuccess &&
         readType == type && read == data;
}

bool BeginDeviceRegTransaction(const CDeviceLink& link) {
  return link.device->BeginRegistryTransaction() == rapi::kErrorSuccess;
}

bool EndDeviceRegTransaction(const CDeviceLink& link, bool commit) {
  return link.device->EndRegistryTransaction(commit) == rapi::kErrorSuccess;
}

int QueryDeviceRegValue(const CDeviceLink& link, RegistryEntry* entry) {
  rapi::Hive hive;
  if (!HiveOf(entry->root, &hive)) return 0;
  uint32_t type = 0;
  std::vector<uint8_t> data;
  uint32_t error = link.device->QueryValue(hive, platform::Utf8ToUtf16(entry->key),
                                           platform::Utf8ToUtf16(entry->valueName), kRegistryTextBytes, &type, &data);
  if (error != rapi::kErrorSuccess || type != rapi::kRegString) return 0;
  entry->data = TextOf(data);
  return 1;
}

void DeleteDeviceRegValue(const CDeviceLink& link, const RegistryEntry& entry) {
  rapi::Hive hive;
  if (!HiveOf(entry.root, &hive)) return;
  link.device->DeleteValue(hive, platform::Utf8ToUtf16(entry.key), platform::Utf8ToUtf16(entry.valueName));
}

bool DeleteDeviceRegKey(const CDeviceLink& link, const std::string& root, const std::string& key) {
  rapi::Hive hive;
  if (!HiveOf(root, &hive)) return false;
  return link.device->DeleteKey(hive, platform::Utf8ToUtf16(key)) == rapi::kErrorSuccess;
}

void PruneEmptyDeviceKeys(const CDeviceLink& link, const std::string& root, std::string key) {
  rapi::Hive hive;
  if (!HiveOf(root, &hive)) return;
  while (!key.empty() && key.back() == '\\') key.pop_back();
  while (!key.empty()) {
    uint32_t subKeys = 0, values = 0;
    std::u16string wide = platform::Utf8ToUtf16(key);
    uint32_t error = link.device->CountSubKeys(hive, wide, &subKeys, &values);
    if (error == rapi::kErrorSuccess && (subKeys != 0 || values != 0)) return;
    if (error == rapi::kErrorSuccess) link.device->DeleteKey(hive, wide);
    size_t cut = key.find_last_of('\\');
    key.resize(cut == std::string::npos ? 0 : cut);
  }
}

}  // namespace setup
