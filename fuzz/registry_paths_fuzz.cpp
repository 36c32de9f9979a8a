// Registry values read back as paths: arbitrary values go into the product and
// direction keys of a device's registry, the direction catalogue reads them as
// the main program does, and every device path a bind would open (the
// dictionary component, the engine module, the direction's folder) is mapped
// to the host. A mapped path must stay inside the device root, also through
// the symbolic links the device holds (one leads outside).
//
// Input: one byte of value types (two bits for each of the first four values:
// REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD), then the values, each ended
// by the bytes FF FF: product Path, Prefix, direction Path, DirID, the
// direction's subkey name, a template's subkey name, its display name and its
// first item. Texts are the raw data of the value (UTF-16LE as stored; odd
// sizes and missing terminators included); key names are read as UTF-16LE.
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/engine_binding.h"
#include "app/core/path_functions.h"
#include "app/core/translation_kernel.h"
#include "fuzz/fuzz_support.h"
#include "platform/device/device.h"
#include "platform/registry/registry.h"

namespace {

namespace fs = std::filesystem;
using platform::RegistryStore;

constexpr char16_t kVendorKey[] = u"Software\\Zelvo Labs";
constexpr DWORD kTypes[] = {platform::REG_SZ, platform::REG_EXPAND_SZ, platform::REG_BINARY, platform::REG_DWORD};

enum Value { kRootPath, kPrefix, kPath, kDirId, kSubKey, kTemplateKey, kTemplateName, kTemplateItem, kValues };

// The device root, made once: the program folder, a link inside the root and
// a link that leads out of it.
const fs::path& DeviceRoot() {
  static const fs::path root = [] {
    const fs::path made = fuzz::ScratchFolder() / "device";
    fs::create_directories(made / "Program Files" / "Pocket Zelvo" / "SE");
    fs::create_directories(fuzz::ScratchFolder() / "outside");
    fs::create_directory_symlink(fuzz::ScratchFolder() / "outside", made / "Program Files" / "out");
    fs::create_directory_symlink("Pocket Zelvo", made / "Program Files" / "zelvo");
    FUZZ_CHECK(platform::AttachDevice(made, false));
    FUZZ_CHECK(platform::AttachDeviceRegistry(*platform::CurrentDevice()));
    return fs::weakly_canonical(made);
  }();
  return root;
}

std::u16string Units(std::string_view bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
  return text;
}

std::vector<std::string_view> SplitValues(const uint8_t* data, size_t size) {
  std::vector<std::string_view> values;
  fuzz::SplitInput rest{{}, std::string_view(reinterpret_cast<const char*>(data), size)};
  while (values.size() < kValues) {
    rest = fuzz::SplitAt(reinterpret_cast<const uint8_t*>(rest.rest.data()), rest.rest.size(), fuzz::kValueEnd);
    values.push_back(rest.first);
  }
  return values;
}

void WriteValues(uint8_t types, const std::vector<std::string_view>& v) {
  RegistryStore* store = platform::DeviceRegistry();
  store->DeleteKey(RegistryStore::kCurrentUser, kVendorKey);
  RegistryStore::KeyId product = 0, direction = 0, templ = 0;
  FUZZ_CHECK(store->CreateKey(RegistryStore::kCurrentUser, kProductKey, &product) == platform::ERROR_SUCCESS);
  auto type = [&](int i) { return kTypes[(types >> (2 * i)) & 3]; };
  store->SetValue(product, u"Path", type(0), v[kRootPath].data(), v[kRootPath].size());
  std::u16string subKey = Units(v[kSubKey]);
  if (store->CreateKey(RegistryStore::kCurrentUser, std::u16string(kDirectionsKey) + u"\\" + subKey, &direction) !=
      platform::ERROR_SUCCESS)
    return;
  store->SetValue(direction, u"Prefix", type(1), v[kPrefix].data(), v[kPrefix].size());
  store->SetValue(direction, u"Path", type(2), v[kPath].data(), v[kPath].size());
  store->SetValue(direction, u"DirID", type(3), v[kDirId].data(), v[kDirId].size());
  if (store->CreateKey(direction, u"Templates\\" + Units(v[kTemplateKey]), &templ) != platform::ERROR_SUCCESS) return;
  store->SetValue(templ, u"", platform::REG_SZ, v[kTemplateName].data(), v[kTemplateName].size());
  store->SetValue(templ, u"0", platform::REG_SZ, v[kTemplateItem].data(), v[kTemplateItem].size());
}

void CheckMapsInside(std::u16string_view devicePath) {
  fs::path host;
  if (!platform::CurrentDevice()->MapPath(devicePath, &host)) return;
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(host, ec);
  FUZZ_CHECK(!ec);
  const fs::path& root = DeviceRoot();
  FUZZ_CHECK(std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first == root.end());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DeviceRoot();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  DeviceRoot();
  const std::vector<std::string_view> values = SplitValues(data + 1, size - 1);
  WriteValues(data[0], values);
  CheckMapsInside(platform::TextOfStringData(std::vector<uint8_t>(values[kPath].begin(), values[kPath].end())));
  CTranslationKernel kernel;
  if (!kernel.Init()) return 0;
  for (int16_t i = 0; i < kernel.GetCount(); ++i) {
    const CDirection* direction = kernel.GetDirection(i);
    CheckMapsInside(JoinPath(direction->GetRootPath(), kDatabaseModuleName));
    CheckMapsInside(EngineModuleName(direction->GetPath(), direction->GetPrefix()));
    CheckMapsInside(direction->GetPath());
    CLSID clsid;
    GetEngineClsid(direction->GetPrefix(), &clsid);
    for (int16_t t = 0; t < direction->GetTemplateCount(); ++t) direction->GetTemplateName(t);
  }
  return 0;
}
