// CDirection::Translate on arbitrary UTF-16 text (the input's bytes as
// little-endian units; an odd last byte is dropped) through a real engine
// (Spanish to English, or English to Spanish for es_direction_translate),
// bound the way the main program binds it: a device of the process's own with
// the engine, its data files, the dictionary component and the dictionaries
// installed, and the registry entries the installer writes. Every CR, LF and
// FF of the text comes back.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/registry_key.h"
#include "app/core/translation_kernel.h"
#include "fuzz/fuzz_engine.h"
#include "fuzz/fuzz_support.h"
#include "platform/device/device.h"
#include "platform/device/file_sums.h"
#include "platform/registry/registry.h"

namespace {

namespace fs = std::filesystem;

constexpr char16_t kProgram[] = u"\\Program Files\\Pocket Zelvo";
const std::u16string kFolder = std::u16string(kProgram) + u"\\" + fuzz::kFuzzEngine.widePrefix;

fs::path HostPath(std::u16string_view devicePath) {
  fs::path host;
  FUZZ_CHECK(platform::CurrentDevice()->MapPath(devicePath, &host));
  return host;
}

void CopyInto(const fs::path& from, std::u16string_view deviceFolder) {
  fs::create_directories(HostPath(deviceFolder));
  fs::copy_file(from, HostPath(deviceFolder) / from.filename(), fs::copy_options::overwrite_existing);
}

void SetString(std::u16string_view key, std::u16string_view name, std::u16string_view text) {
  CRegistryKey k;
  FUZZ_CHECK(k.Open(HKEY_CURRENT_USER, key, true) && k.SetString(name, text));
}

// The product and its one direction, as the installer lays them out.
void InstallDevice() {
  FUZZ_CHECK(platform::AttachDevice(fuzz::ScratchFolder() / "device", true));
  FUZZ_CHECK(platform::AttachDeviceRegistry(*platform::CurrentDevice()));
  CopyInto(ZELVO_FUZZ_DATABASE_MODULE, kProgram);
  CopyInto(ZELVO_FUZZ_ENGINE_MODULE, kFolder);
  std::vector<fs::path> folders{ZELVO_FUZZ_DATA_DIR};
  if (fs::path(ZELVO_FUZZ_DICTIONARY_DIR) != folders[0]) folders.emplace_back(ZELVO_FUZZ_DICTIONARY_DIR);
  for (const fs::path& folder : folders)
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
      if (file.is_regular_file()) CopyInto(file.path(), kFolder);
  FUZZ_CHECK(platform::WriteCheckFileOf(HostPath(kProgram)) && platform::WriteCheckFileOf(HostPath(kFolder)));
  SetString(u"Software\\Zelvo Labs\\Pocket Zelvo", u"Path", kProgram);
  const std::u16string key = std::u16string(kDirectionsKey) + u"\\" + fuzz::kFuzzEngine.widePrefix;
  CRegistryKey direction;
  FUZZ_CHECK(direction.Open(HKEY_CURRENT_USER, key, true) && direction.SetDWORD(u"DirID", fuzz::kFuzzEngine.dirId));
  SetString(key, u"Prefix", fuzz::kFuzzEngine.widePrefix);
  SetString(key, u"Path", kFolder);
  SetString(key, u"Name", fuzz::kFuzzEngine.name);
}

CDirection* BoundDirection() {
  static CTranslationKernel* const kernel = [] {
    InstallDevice();
    auto* made = new CTranslationKernel;  // bound for the whole process
    FUZZ_CHECK(made->Init() && made->SelectDirection(0));
    return made;
  }();
  return kernel->GetCurrentDirection();
}

size_t CountSeparators(std::u16string_view text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char16_t c) { return c == u'\r' || c == u'\n' || c == u'\f'; }));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  BoundDirection();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  const std::u16string translation = BoundDirection()->Translate(text);
  FUZZ_CHECK(CountSeparators(translation) >= CountSeparators(text));
  return 0;
}
