// The exports of the component's module and its class factory.
#include "platform/zelvoldb/com_objects.h"

namespace zelvoldb {

// DllCanUnloadNow answers S_OK only while this count is zero.
std::atomic<int> g_liveObjects{0};

namespace {

class CDatabaseFactory final : public CObjectBase<CDatabaseFactory, IClassFactory> {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    return Answer(iid, out, {IID_IUnknown, IID_IClassFactory});
  }
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return Guarded([&] {
      auto* database = new CDictionaryDatabase;
      // On success the caller holds the reference QueryInterface added, and Release drops the one
      // the object was created with. When the interface is refused, that same Release frees the
      // object.
      HRESULT hr = database->QueryInterface(iid, out);
      database->Release();
      return hr;
    });
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

 private:
  friend class CObjectBase<CDatabaseFactory, IClassFactory>;
  // Private, so a factory cannot be deleted directly or placed on the stack; the friend
  // declaration lets the base class destroy it.
  ~CDatabaseFactory() = default;
};

}  // namespace

}  // namespace zelvoldb

using zelvoldb::Guarded;

ZELVO_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Checked before anything is allocated; *out is already null, so a refused class leaves no stale
  // pointer behind.
  if (clsid != CLSID_DictionaryDatabase) return CLASS_E_CLASSNOTAVAILABLE;
  return Guarded([&] {
    auto* factory = new zelvoldb::CDatabaseFactory;
    HRESULT hr = factory->QueryInterface(iid, out);
    factory->Release();
    return hr;
  });
}

ZELVO_EXPORT HRESULT DllCanUnloadNow() noexcept {
  return zelvoldb::g_liveObjects == 0 ? S_OK : S_FALSE;
}

// Nothing to register: the host loads the module by file name.
ZELVO_EXPORT HRESULT DllRegisterServer() noexcept { return S_OK; }
ZELVO_EXPORT HRESULT DllUnregisterServer() noexcept { return S_OK; }
