// A minimal COM server module: one class whose object counts references and
// answers a fixed number through slot 3.
#include <atomic>

#include "platform/com/com.h"
#include "platform/com/tests/test_class_factory.h"
#include "platform/com/tests/test_counter.h"

namespace {

std::atomic<int> g_objects{0};

class CCounter final : public ICounter {
 public:
  CCounter() { ++g_objects; }
  ~CCounter() { --g_objects; }
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IID_IUnknown && iid != IID_ICounter) return E_NOINTERFACE;
    *out = static_cast<ICounter*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  int Answer() override { return 42; }

 private:
  std::atomic<ULONG> refs_{0};
};

}  // namespace

ZELVO_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (clsid != CLSID_Counter) return CLASS_E_CLASSNOTAVAILABLE;
  return CTestClassFactory<CCounter, E_NOTIMPL>::HandOut(iid, out);
}

ZELVO_EXPORT HRESULT DllCanUnloadNow() { return g_objects == 0 ? S_OK : S_FALSE; }
ZELVO_EXPORT HRESULT DllRegisterServer() { return S_OK; }
ZELVO_EXPORT HRESULT DllUnregisterServer() { return S_OK; }
