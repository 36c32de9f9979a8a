// The registry of the device root, by whole key paths.
#include "platform/rapi/device_root_rapi.h"

namespace platform::rapi {

namespace {

RegistryStore::KeyId HiveKey(Hive hive) {
  return hive == Hive::kCurrentUser ? RegistryStore::kCurrentUser : RegistryStore::kLocalMachine;
}

// The store answers the device's own error numbers.
DWORD ErrorOf(LONG result) { return static_cast<DWORD>(result); }

}  // namespace

DWORD CDeviceRootRapi::SetValue(Hive hive, std::u16string_view key, std::u16string_view name, DWORD type,
                                const std::vector<uint8_t>& data) {
  if (!connected_) return kErrorNotConnected;
  try {
    RegistryStore::KeyId id = RegistryStore::kNoKey;
    if (LONG result = registry_->CreateKey(HiveKey(hive), key, &id)) return ErrorOf(result);
    return ErrorOf(registry_->SetValue(id, name, type, data.data(), data.size()));
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::QueryValue(Hive hive, std::u16string_view key, std::u16string_view name,
                                  size_t maxBytes, DWORD* type, std::vector<uint8_t>* data) {
  if (!connected_) return kErrorNotConnected;
  try {
    RegistryStore::KeyId id = RegistryStore::kNoKey;
    if (LONG result = registry_->OpenKey(HiveKey(hive), key, &id)) return ErrorOf(result);
    std::vector<uint8_t> read;
    DWORD readType = 0;
    if (LONG result = registry_->QueryValue(id, name, &readType, &read)) return ErrorOf(result);
    if (read.size() > maxBytes) return kErrorMoreData;
    *type = readType;
    *data = std::move(read);
    return kErrorSuccess;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::DeleteValue(Hive hive, std::u16string_view key, std::u16string_view name) {
  if (!connected_) return kErrorNotConnected;
  try {
    RegistryStore::KeyId id = RegistryStore::kNoKey;
    if (LONG result = registry_->OpenKey(HiveKey(hive), key, &id)) return ErrorOf(result);
    return ErrorOf(registry_->DeleteValue(id, name));
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::DeleteKey(Hive hive, std::u16string_view key) {
  if (!connected_) return kErrorNotConnected;
  try {
    return ErrorOf(registry_->DeleteKey(HiveKey(hive), key));
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::CountSubKeys(Hive hive, std::u16string_view key, DWORD* subKeys, DWORD* values) {
  if (!connected_) return kErrorNotConnected;
  try {
    RegistryStore::KeyId id = RegistryStore::kNoKey;
    if (LONG result = registry_->OpenKey(HiveKey(hive), key, &id)) return ErrorOf(result);
    uint32_t keys = 0, named = 0;
    if (LONG result = registry_->QueryInfo(id, &keys, &named)) return ErrorOf(result);
    *subKeys = keys;
    *values = named;
    return kErrorSuccess;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::BeginRegistryTransaction() {
  if (!connected_) return kErrorNotConnected;
  return ErrorOf(registry_->BeginTransaction());
}

DWORD CDeviceRootRapi::EndRegistryTransaction(bool commit) {
  if (!connected_) return kErrorNotConnected;
  return ErrorOf(registry_->EndTransaction(commit));
}

}  // namespace platform::rapi
