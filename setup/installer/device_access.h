// The installer's operations on the connected device, over the remote road of
// platform/rapi: device properties, registry entries, copying and deleting
// files, shortcuts.
//
// Text is the installer's 8-bit text (UTF-8); it becomes UTF-16 at the remote
// road and comes back converted. Operations that report failures show them
// themselves through the link's message service (caption string 2, error
// icon); registry writes and deletions report nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/file_sums.h"
#include "platform/rapi/rapi.h"
#include "setup/installer/user_messages.h"

namespace setup {

using platform::rapi::IRemoteDevice;

// What the operations work through: the device connection and the messages.
struct CDeviceLink {
  IRemoteDevice* device = nullptr;
  IUserMessages* messages = nullptr;
};

// One line of a registry list: root ("HKCU", "HKLM"), key, value name, type
// flag ("0x00000002" string, "0x00010003" number, "0x00000000" empty string;
// only the text up to the first blank counts), data.
struct RegistryEntry {
  std::string root;
  std::string key;
  std::string valueName;
  std::string typeFlag;
  std::string data;
};

// The most a registry text read from the device may take, in bytes of UTF-16
// with its terminator.
constexpr size_t kRegistryTextBytes = 520;

// Connection and device properties.
bool IsDeviceConnected(const CDeviceLink& link);
// Processor code, OS version, screen shape (2 landscape, 1 otherwise).
void GetDeviceInfo(const CDeviceLink& link, uint32_t* major, uint32_t* minor, uint32_t* processor,
                   int* shape);
// Free bytes of the object store (0 when the device does not answer).
int64_t GetDeviceStoreFreeSpace(const CDeviceLink& link);
// The first two storage cards in the device's order; empty when there are none.
void FindDeviceStorageCards(const CDeviceLink& link, std::string* card1, std::string* card2);
// 0 and the folder's path, or the device's error and an empty path. The
// desktop (code 0) is only asked for with the handheld-PC shortcut flag.
uint32_t GetDeviceSpecialFolder(const CDeviceLink& link, int folder, std::string* path, bool hpcShortcuts);

// Registry. An unknown root does nothing (and reads 0).
// Writes the entry, creating its key. An unknown type flag writes nothing;
// false then and for an unknown root.
bool SetDeviceRegValue(const CDeviceLink& link, const RegistryEntry& entry);
// 1 and entry->data = the string value, or 0 when the key or value is
// missing, is not a string or is longer than kRegistryTextBytes.
int QueryDeviceRegValue(const CDeviceLink& link, RegistryEntry* entry);
void DeleteDeviceRegValue(const CDeviceLink& link, const RegistryEntry& entry);
// Deletes the key with all its values and sub-keys; true on success.
bool DeleteDeviceRegKey(const CDeviceLink& link, const std::string& root, const std::string& key);
// Deletes the key and then each parent that is left with neither values nor
// sub-keys, so that removing what a list wrote leaves no empty keys behind.
void PruneEmptyDeviceKeys(const CDeviceLink& link, const std::string& root, std::string key);
// Whether the device holds the entry's value as SetDeviceRegValue writes it.
bool DeviceRegValueIs(const CDeviceLink& link, const RegistryEntry& entry);
// The registry writes between the two are one transaction: the device keeps
// all of them or none (also when the run dies before the end).
bool BeginDeviceRegTransaction(const CDeviceLink& link);
bool EndDeviceRegTransaction(const CDeviceLink& link, bool commit);

// Files.
// Copies a desktop file to folder\name, making missing folders. 1 on success;
// 0 after a message (or silently for an empty source or a folder that cannot
// be made), with the device's error in *lastError when the device refused
// the file or its data. A file that could not be written whole is removed.
// *copied (when given) gets the length and checksum of what was written.
int CopyFileToDevice(const CDeviceLink& link, const std::filesystem::path& source, const std::string& folder,
                     const std::string& name, uint32_t* lastError, platform::FileSum* copied = nullptr);
// Deletes folder\name (a message when that fails, unless quiet), then the
// folder if it is left empty. Nothing happens for an empty source.
void DeleteDeviceFile(const CDeviceLink& link, const std::string& source, const std::string& folder,
                      const std::string& name, bool quiet);

// The length and checksum of folder\name; false when it cannot be read.
bool DeviceFileSum(const CDeviceLink& link, const std::string& folder, const std::string& name,
                   platform::FileSum* sum);
// The check file of a folder (platform/device/file_sums.h); false when it is
// missing or damaged.
bool ReadDeviceCheckFile(const CDeviceLink& link, const std::string& folder, std::vector<platform::ListedFile>* files);
// Writes the check file of a folder; an empty list deletes it (and then the
// folder when it is left empty). False when it could not be written.
bool WriteDeviceCheckFile(const CDeviceLink& link, const std::string& folder,
                          const std::vector<platform::ListedFile>& files);

// Shortcuts of the programs menu, the desktop (handheld PC) and the start-up folder.
void CreateDeviceShortcuts(const CDeviceLink& link, const std::string& mainProgram, const std::string& launcher,
                           bool hpcShortcuts);
void DeleteDeviceShortcuts(const CDeviceLink& link, bool hpcShortcuts);

// Chunk size of device writes: the device takes at most 65535 bytes a call.
constexpr uint32_t kDeviceWriteChunk = 65535;

}  // namespace setup
