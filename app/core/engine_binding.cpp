/*
 * Creates COM objects directly from a module file and maps a direction's prefix to its engine's
 * class id and module name. A caller looks up the class id, builds the module path, and passes
 * both to the loader, which goes from module to class factory to object. The code keeps no state
 * of its own, so the loaded module and the object belong to the caller.
 */
#include "app/core/engine_binding.h"

#include <sys/stat.h>

#include "app/core/path_functions.h"
#include "platform/device/name_fold.h"

namespace {

constexpr HRESULT kModuleNotFound = static_cast<HRESULT>(0x8007007E);
constexpr HRESULT kBadModule = static_cast<HRESULT>(0x800700C1);

// Engine class ids are {B9AF67xx-CD3B-11D5-9A30-00E029485408}; a row gives xx.
constexpr CLSID kEngineClsidPattern = MakeGuid("{B9AF6700-CD3B-11D5-9A30-00E029485408}");

struct EngineRow {
  const char16_t* prefix;
  uint8_t low;
};
// Only the delivered directions; other prefixes have no engine here.
constexpr EngineRow kEngineRows[] = {{u"ES", 0x97}, {u"SE", 0xAB}};
// Adding a row stops the build until this count is changed with it.
static_assert(sizeof(kEngineRows) / sizeof(kEngineRows[0]) == 2);

}  // namespace

HRESULT CreateComObjectFromDll(const std::string& hostPath, REFCLSID clsid, REFIID iid, void** out,
                               platform::ModuleHandle* module, std::string* error) {
  if (!out || !module) return E_POINTER;
  *out = nullptr;
  *module = nullptr;
  std::string why;
  platform::ModuleHandle handle = platform::OpenModule(hostPath, &why);
  if (!handle) {
    // Looked at only after loading has failed, to tell a missing file from one that exists but
    // cannot be loaded.
    struct stat info;
    bool exists = ::stat(hostPath.c_str(), &info) == 0;
    if (error) *error = exists ? "it does not load: " + why : "the file does not exist";
    return exists ? kBadModule : kModuleNotFound;
  }
  *module = handle;
  auto get = reinterpret_cast<PFN_DllGetClassObject>(platform::FindExport(handle, "DllGetClassObject"));
  if (!get) {
    if (error) *error = "it has no DllGetClassObject";
    return E_UNEXPECTED;
  }
  IClassFactory* factory = nullptr;
  HRESULT hr = get(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (FAILED(hr) || !factory) {
    if (error) *error = "it has no class " + FormatGuid(clsid);
    return FAILED(hr) ? hr : E_FAIL;
  }
  hr = factory->CreateInstance(nullptr, iid, out);
  // Released before the result is examined, so the failure path does not leak the factory.
  factory->Release();
  // A success code with a null object is also treated as failure and becomes E_FAIL.
  if (FAILED(hr) || !*out) {
    *out = nullptr;
    if (error) *error = "it refused to create its object";
    return FAILED(hr) ? hr : E_FAIL;
  }
  return S_OK;
}

bool GetEngineClsid(std::u16string_view prefix, CLSID* clsid) {
  if (!clsid) return false;
  for (const EngineRow& row : kEngineRows) {
    if (!platform::SameName(prefix, row.prefix)) continue;
    *clsid = kEngineClsidPattern;
    // The pattern's low byte is zero, so OR fills it in: for "SE", 0xB9AF6700 becomes 0xB9AF67AB.
    clsid->Data1 |= row.low;
    return true;
  }
  *clsid = CLSID{};
  return false;
}

// Adds no separator, so a path that is not empty must already end in one.
std::u16string EngineModuleName(std::u16string_view path, std::u16string_view prefix) {
  return std::u16string(path) + std::u16string(prefix) + u"XLAT32.DLL";
}
