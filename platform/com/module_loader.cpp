#include "platform/com/module_loader.h"

#include <dlfcn.h>

namespace platform {

ModuleHandle OpenModule(const std::string& path, std::string* error) {
  // RTLD_LOCAL keeps two engine modules' own symbols apart.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle && error) {
    const char* why = dlerror();
    *error = why ? why : "cannot open " + path;
  }
  return handle;
}

void* FindExport(ModuleHandle module, const char* name) {
  if (!module) return nullptr;
  return dlsym(module, name);
}

void CloseModule(ModuleHandle module) {
  if (module) dlclose(module);
}

HRESULT CreateObjectFromModule(const std::string& path, REFCLSID clsid, REFIID iid, void** out,
                               ModuleHandle* module, std::string* error) {
  if (!out || !module) return E_POINTER;
  *out = nullptr;
  *module = nullptr;
  ModuleHandle handle = OpenModule(path, error);
  if (!handle) return E_FAIL;
  auto get = reinterpret_cast<PFN_DllGetClassObject>(FindExport(handle, "DllGetClassObject"));
  if (!get) {
    if (error) *error = path + " has no DllGetClassObject";
    CloseModule(handle);
    return E_FAIL;
  }
  IClassFactory* factory = nullptr;
  HRESULT hr = get(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (SUCCEEDED(hr) && factory) {
    hr = factory->CreateInstance(nullptr, iid, out);
    factory->Release();
  } else if (SUCCEEDED(hr)) {
    hr = E_FAIL;
  }
  if (FAILED(hr) || !*out) {
    *out = nullptr;
    if (error && error->empty()) *error = path + " refused to create the object";
    CloseModule(handle);
    return FAILED(hr) ? hr : E_FAIL;
  }
  *module = handle;
  return S_OK;
}

}  // namespace platform
