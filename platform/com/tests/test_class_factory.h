// The class factory of the test modules: hands out new objects of T, which
// start with a count of 0 and take their first reference from QueryInterface.
// kLockAnswer is what LockServer answers.
#pragma once

#include <atomic>

#include "platform/com/com.h"

template <class T, HRESULT kLockAnswer = S_OK>
class CTestClassFactory final : public IClassFactory {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* object = new T;
    HRESULT hr = object->QueryInterface(iid, out);
    if (FAILED(hr)) delete object;
    return hr;
  }
  HRESULT LockServer(BOOL) override { return kLockAnswer; }

  // DllGetClassObject's answer once the class id has been checked.
  static HRESULT HandOut(REFIID iid, void** out) {
    auto* factory = new CTestClassFactory;
    HRESULT hr = factory->QueryInterface(iid, out);
    if (FAILED(hr)) delete factory;
    return hr;
  }

 private:
  std::atomic<ULONG> refs_{0};
};
