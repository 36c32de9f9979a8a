// The class factory of the translator and the body of DllGetClassObject.
#include <new>

#include "engine/core/engine_rules.h"
#include "engine/core/module_state.h"
#include "engine/core/translator.h"

namespace zelvo {

CTranslatorFactory::CTranslatorFactory() { ++g_liveObjects; }

// Pairs with the constructor's increment, so a live factory is counted in g_liveObjects for
// exactly as long as it exists.
CTranslatorFactory::~CTranslatorFactory() { --g_liveObjects; }

HRESULT CTranslatorFactory::QueryInterface(REFIID iid, void** out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
  *out = static_cast<IClassFactory*>(this);
  // A new factory starts with a count of 0, so this is its first reference. An interface refused
  // above leaves the count untouched and *out null.
  AddRef();
  return S_OK;
}

ULONG CTranslatorFactory::AddRef() noexcept {
  lock_.Enter();
  const int32_t count = ++refCount_;
  lock_.Leave();
  return static_cast<ULONG>(count);
}

ULONG CTranslatorFactory::Release() noexcept {
  lock_.Enter();
  // The new count goes into a local because, once the lock is left, another thread may change
  // refCount_ or delete the factory. The lock must be left before the delete, as lock_ is a member
  // and dies with the object.
  const int32_t count = --refCount_;
  lock_.Leave();
  if (count > 0) return static_cast<ULONG>(count);
  delete this;
  return 0;
}

HRESULT CTranslatorFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  auto* translator = new (std::nothrow) CTranslator;
  if (translator == nullptr) return E_OUTOFMEMORY;
  // The query takes the first reference; a failed one leaves none, so one
  // AddRef/Release pair destroys the object again.
  const HRESULT hr = translator->QueryInterface(iid, out);
  if (FAILED(hr)) {
    translator->AddRef();
    translator->Release();
  }
  return hr;
}

HRESULT CTranslatorFactory::LockServer(BOOL) noexcept { return E_NOTIMPL; }

HRESULT GetTranslatorClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  const EngineRules* rules = RegisteredEngineRules();
  // The null test comes first because classId is read through rules. It also means that a factory
  // made here, and the translators it creates, find registered rules.
  if (rules == nullptr || clsid != rules->classId) return CLASS_E_CLASSNOTAVAILABLE;
  auto* factory = new (std::nothrow) CTranslatorFactory;
  if (factory == nullptr) return E_OUTOFMEMORY;
  const HRESULT hr = factory->QueryInterface(iid, out);
  // The destructor is private, so a refused factory goes the usual way: the count rises from 0 to
  // 1, falls back to 0, and Release deletes it.
  if (FAILED(hr)) {
    factory->AddRef();
    factory->Release();
  }
  return hr;
}

HRESULT TranslatorModuleCanUnload() noexcept {
  const EngineRules* rules = RegisteredEngineRules();
  // With liveObjectsKeepModule off, engines alone decide: a translator that was never initialized
  // does not hold the module, and one with an engine does.
  if (rules != nullptr && !rules->liveObjectsKeepModule) return g_engineCount.load() == 0 ? S_OK : S_FALSE;
  return ModuleCanUnload();
}

}  // namespace zelvo
