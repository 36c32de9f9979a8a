// The translator object: lifetime, IUnknown, Initialize and the engine
// release, the dictionary slots and Translate; and its class factory.
#include "engine/english_spanish/core/translator.h"

#include <cstring>
#include <new>

#include "engine/core/load_status.h"
#include "engine/core/module_state.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/core_stand_ins.h"
#include "engine/english_spanish/core/translate_driver.h"

namespace en_es {
namespace {

constexpr IID kTranslatorIds[] = {
    MakeGuid("{37E47A80-2C4E-11D6-B392-00E029424B73}"), MakeGuid("{37E47A81-2C4E-11D6-B392-00E029424B73}"),
    MakeGuid("{37E47A82-2C4E-11D6-B392-00E029424B73}"), MakeGuid("{47957D71-BFEF-11D6-9AE3-00E029485408}"),
    MakeGuid("{5937DFA1-1754-11D7-9B27-00E029485408}"), MakeGuid("{B02CAED1-5DD2-11D7-9B50-00E029485408}"),
    MakeGuid("{C018B3F1-763F-11D7-9B60-00E029485408}"), IID_ITranslator2Extra,
};
static_assert(sizeof(kTranslatorIds) / sizeof(IID) == 8);

bool IsTranslatorInterface(REFIID iid) {
  if (iid == IID_IUnknown) return true;
  for (const IID& id : kTranslatorIds)
    if (iid == id) return true;
  return false;
}

// Copies text into a field of `size` bytes when it fits; false otherwise.
bool CopyField(const char* text, char* field, size_t size) {
  const size_t length = strnlen(text, size);
  if (length >= size) return false;
  std::memcpy(field, text, length + 1);
  return true;
}

// Tells the database's control object of the new session; no answer counts.
void NotifyDatabaseControl(IDictionaryBase* database) {
  IDictionary* general = nullptr;
  if (FAILED(database->GetDictionary(-1, &general)) || general == nullptr) return;
  IDictionaryControl* control = nullptr;
  if (SUCCEEDED(general->QueryInterface(IID_IDictionaryControl, reinterpret_cast<void**>(&control))) &&
      control != nullptr) {
    // Slots 44 and 45: the engine reads neither answer.
    int32_t number = 0;
    int32_t mode = 0;
    if (SUCCEEDED(control->GetDictionaryNumber(&number))) control->GetOpenMode(&mode);
    control->Release();
  }
  general->Release();
}

}  // namespace

CTranslator::~CTranslator() {
  if (targetObject != nullptr) targetObject->Release();
  if (sourceObject != nullptr) sourceObject->Release();
}

HRESULT CTranslator::QueryInterface(REFIID iid, void** out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (!IsTranslatorInterface(iid)) return E_NOINTERFACE;
  *out = static_cast<ITranslator2*>(this);
  AddRef();
  return S_OK;
}

ULONG CTranslator::AddRef() noexcept {
  CObjectLock hold(this);
  return static_cast<ULONG>(++refCount);
}

ULONG CTranslator::Release() noexcept {
  int32_t count = 0;
  {
    CObjectLock hold(this);
    count = --refCount;
  }  // never destroy the object while its own lock is held
  if (count > 0) return static_cast<ULONG>(count);
  ReleaseEngine();
  delete this;
  return 0;
}

void CTranslator::ReleaseEngine() {
  CObjectLock hold(this);
  CModuleLockHold moduleHold;
  if (engine == nullptr) return;
  ReleaseDictionary(engine);
  DestroyEngine(engine);
  engine = nullptr;
  if (g_engineCount.fetch_sub(1) == 1) FreeSharedTables();
}

// A null database and a folder or extension too long for its field are
// refused before anything uses them.
HRESULT CTranslator::Initialize(const char* dir, const char* extension, IDictionaryBase* database) noexcept {
  return GuardCall([&]() -> HRESULT {
    {
      // Another translator's loader may be writing the text right now.
      CModuleLockHold clearing;
      g_lastLoadError[0] = '\0';
    }
    if (database == nullptr) return E_INVALIDARG;
    if (dir != nullptr && !CopyField(dir, dataDir, sizeof dataDir)) return E_INVALIDARG;
    if (extension != nullptr && !CopyField(extension, ext, sizeof ext)) return E_INVALIDARG;
    NotifyDatabaseControl(database);
    if (dir == nullptr || extension == nullptr || std::strlen(extension) != 2) return E_INVALIDARG;
    CObjectLock hold(this);
    CModuleLockHold moduleHold;  // left before the object lock
    return InitializeLocked(database);
  });
}

// Under the object lock and g_moduleLock.
HRESULT CTranslator::InitializeLocked(IDictionaryBase* database) {
  if (engine != nullptr) return E_FAIL;
  const bool firstEngine = g_engineCount == 0;
  if (firstEngine && LoadDataFiles(database, dataDir, ext) != 0) return E_FAIL;
  engine = CreateEngine(database);
  if (engine == nullptr) {
    if (firstEngine) FreeSharedTables();
    return E_OUTOFMEMORY;
  }
  ++g_engineCount;
  database->AddRef();  // the engine's reference
  return S_OK;
}

HRESULT CTranslator::IsReady(int32_t* notNull) noexcept {
  if (notNull == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  return engine != nullptr ? S_OK : S_FALSE;
}

HRESULT CTranslator::IsReady2(int32_t* notNull) noexcept { return IsReady(notNull); }

HRESULT CTranslator::GetDictionary(IDictionaryBase** out) noexcept {
  if (out == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  if (engine == nullptr || engine->dictionary == nullptr) return S_FALSE;
  *out = engine->dictionary;
  (*out)->AddRef();
  return S_OK;
}

HRESULT CTranslator::SetDictionary(IDictionaryBase* database) noexcept {
  if (database == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  if (engine == nullptr) return S_FALSE;
  // The new reference first: the new object may be the old one, held only by us.
  database->AddRef();
  ReleaseDictionary(engine);
  AttachDictionary(engine, database);
  return S_OK;
}

HRESULT CTranslator::Translate(const char* text, ITranslationSink* sink) noexcept {
  if (text == nullptr || sink == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  if (engine == nullptr) return S_FALSE;
  const HRESULT hr = GuardCall([&] {
    TranslateText(engine, text, sink, nullptr);
    return S_OK;
  });
  engine->sink = nullptr;  // the sink lives for this call only
  return hr;
}

// ---- Class factory -----------------------------------------------------------

HRESULT CTranslatorFactory::QueryInterface(REFIID iid, void** out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
  *out = static_cast<IClassFactory*>(this);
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
  // The query takes the first reference; after a failed one an AddRef and
  // Release pair destroys the object again.
  const HRESULT hr = translator->QueryInterface(iid, out);
  if (FAILED(hr)) {
    translator->AddRef();
    translator->Release();
  }
  return hr;
}

HRESULT CTranslatorFactory::LockServer(BOOL) noexcept { return E_NOTIMPL; }

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (clsid != CLSID_EnglishSpanishEngine) return CLASS_E_CLASSNOTAVAILABLE;
  auto* factory = new (std::nothrow) CTranslatorFactory;
  if (factory == nullptr) return E_OUTOFMEMORY;
  const HRESULT hr = factory->QueryInterface(iid, out);
  if (FAILED(hr)) {
    factory->AddRef();
    factory->Release();
  }
  return hr;
}

HRESULT CanUnloadNow() noexcept { return g_engineCount.load() == 0 ? S_OK : S_FALSE; }

}  // namespace en_es
