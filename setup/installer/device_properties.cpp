// The connection and what the device tells of itself.
#include "platform/text/utf.h"
#include "setup/installer/device_access.h"
#include "setup/installer/device_wait.h"

namespace setup {

namespace rapi = platform::rapi;

bool IsDeviceConnected(const CDeviceLink& link) {
  CWaitEvent cancel;  // nobody sets it: only the time limit ends the wait early
  return SUCCEEDED(ConnectRapi(link.device, &cancel));
}

void GetDeviceInfo(const CDeviceLink& link, uint32_t* major, uint32_t* minor, uint32_t* processor, int* shape) {
  *major = *minor = *processor = 0;
  int width = 0, height = 0;
  link.device->GetProcessorType(processor);
  link.device->GetVersion(major, minor);
  link.device->GetScreenSize(&width, &height);
  *shape = width > height ? 2 : 1;
}

int64_t GetDeviceStoreFreeSpace(const CDeviceLink& link) {
  int64_t freeBytes = 0;
  if (link.device->GetStoreFreeSpace(&freeBytes) != rapi::kErrorSuccess) return 0;
  return freeBytes;
}

void FindDeviceStorageCards(const CDeviceLink& link, std::string* card1, std::string* card2) {
  card1->clear();
  card2->clear();
  std::vector<rapi::FoundFile> found;
  if (link.device->FindAllFiles(u"\\", &found) != rapi::kErrorSuccess) return;
  for (const rapi::FoundFile& entry : found) {
    if (entry.attributes != (rapi::kAttributeDirectory | rapi::kAttributeTemporary)) continue;
    std::string* card = card1->empty() ? card1 : card2->empty() ? card2 : nullptr;
    if (card) *card = platform::Utf16ToUtf8(entry.name);
  }
}

uint32_t GetDeviceSpecialFolder(const CDeviceLink& link, int folder, std::string* path, bool hpcShortcuts) {
  path->clear();
  if (folder == rapi::kFolderDesktop && !hpcShortcuts) return 0;
  std::u16string wide;
  uint32_t error = link.device->GetSpecialFolderPath(folder, &wide);
  if (error == rapi::kErrorSuccess) *path = platform::Utf16ToUtf8(wide);
  return error;
}

}  // namespace setup
