// The translator object: lifetime, IUnknown, Initialize and the engine
// release, and the operations that bind the engine and its dictionary.
#include "engine/core/translator.h"

#include <cctype>
#include <cstring>
#include <new>

#include "engine/core/engine_frame.h"
#include "engine/core/engine_rules.h"
#include "engine/core/load_status.h"
#include "engine/core/module_state.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace zelvo {

namespace {

bool IsTranslatorInterface(const EngineRules& rules, REFIID iid) {
  if (iid == IID_IUnknown) return true;
  for (const IID& id : kTranslatorInterfaceIds)
    if (iid == id) return true;
  return rules.extraInterfaceId != nullptr && iid == *rules.extraInterfaceId;
}

// Copies text into a field of `size` bytes when it fits; false otherwise.
bool CopyField(const char* text, char* field, size_t size) {
  const size_t length = strnlen(text, size);
  if (length >= size) return false;
  std::memcpy(field, text, length + 1);
  return true;
}

// The extension joins file names: exactly two letters or digits, so it can
// never change which folder a name points into.
bool IsValidExtension(const char* ext) {
  return std::strlen(ext) == 2 && std::isalnum(static_cast<unsigned char>(ext[0])) &&
         std::isalnum(static_cast<unsigned char>(ext[1]));
}

}  // namespace

CTranslator::CTranslator() : rules(RegisteredEngineRules()) { ++g_liveObjects; }

CTranslator::~CTranslator() {
  if (targetObject != nullptr) targetObject->Release();
  if (sourceObject != nullptr) sourceObject->Release();
  --g_liveObjects;
}

HRESULT CTranslator::QueryInterface(REFIID iid, void** out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (iid == IID_ITranslatorBatch) {
    *out = static_cast<ITranslatorBatch*>(this);
    AddRef();
    return S_OK;
  }
  if (!IsTranslatorInterface(*rules, iid)) return E_NOINTERFACE;
  if (rules->face == TranslatorFace::kTranslator2)
    *out = static_cast<ITranslator2*>(this);
  else
    *out = static_cast<ITranslator*>(this);
  AddRef();
  return S_OK;
}

ULONG CTranslator::AddRef() noexcept {
  lock.Enter();
  const int32_t count = ++refCount;
  lock.Leave();
  return static_cast<ULONG>(count);
}

ULONG CTranslator::Release() noexcept {
  lock.Enter();
  const int32_t count = --refCount;
  lock.Leave();  // never destroy the object while its own lock is held
  if (count > 0) return static_cast<ULONG>(count);
  ReleaseEngine();
  delete this;
  return 0;
}

void CTranslator::ReleaseEngine() {
  CObjectLock hold(this);
  hold.Lock();
  CModuleLockHold moduleHold;
  if (engine == nullptr) return;
  rules->releaseDictionary(engine);
  rules->destroyEngine(engine);
  engine = nullptr;
  if (--g_engineCount == 0) rules->freeSharedTables();
}

// A null dictionary and a folder or extension too long for its field are
// refused before anything uses them.
HRESULT CTranslator::Initialize(const char* dir, const char* extension, IDictionaryBase* dictionary) noexcept {
  return GuardCall([&]() -> HRESULT {
    {
      // Another translator's loader may be writing the text right now.
      CModuleLockHold clearing;
      ClearLoadError();
    }
    if (dictionary == nullptr) return E_INVALIDARG;
    if (dir != nullptr && !CopyField(dir, dataDir, sizeof dataDir)) return E_INVALIDARG;
    if (extension != nullptr && !CopyField(extension, ext, sizeof ext)) return E_INVALIDARG;
    if (rules->notifyDictionary != nullptr) rules->notifyDictionary(dictionary);
    if (dir == nullptr || extension == nullptr || !IsValidExtension(extension)) return E_INVALIDARG;
    CObjectLock hold(this);
    hold.Lock();
    CModuleLockHold moduleHold;  // left before the object lock
    return InitializeLocked(dictionary);
  });
}

// Under the object lock and g_moduleLock.
HRESULT CTranslator::InitializeLocked(IDictionaryBase* dictionary) {
  if (engine != nullptr) return E_FAIL;
  const bool firstEngine = g_engineCount == 0;
  // A failed load frees what it loaded, so the next Initialize starts clean.
  if (firstEngine && rules->loadDataFiles(dictionary, dataDir, ext) != 0) {
    rules->freeSharedTables();
    return E_FAIL;
  }
  // With the first engine only: later ones would write the hooks while other
  // translators' threads read them.
  if (firstEngine && rules->installStageHooks != nullptr) rules->installStageHooks();
  engine = rules->createEngine(dictionary);
  if (engine == nullptr) {
    if (firstEngine) rules->freeSharedTables();
    return E_OUTOFMEMORY;
  }
  ++g_engineCount;
  dictionary->AddRef();  // the engine's reference
  return S_OK;
}

HRESULT CTranslator::IsReady(int32_t* notNull) noexcept {
  if (notNull == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  return engine != nullptr ? S_OK : S_FALSE;
}

HRESULT CTranslator::IsReady2(int32_t* notNull) noexcept { return IsReady(notNull); }

HRESULT CTranslator::GetDictionary(IDictionaryBase** out) noexcept {
  if (out == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  IDictionaryBase* dictionary = rules->dictionaryOf(engine);
  if (dictionary == nullptr) return S_FALSE;
  *out = dictionary;
  (*out)->AddRef();
  return S_OK;
}

HRESULT CTranslator::SetDictionary(IDictionaryBase* dictionary) noexcept {
  if (dictionary == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  // The new reference first: the new object may be the old one, held only by us.
  dictionary->AddRef();
  rules->releaseDictionary(engine);
  rules->attachDictionary(engine, dictionary);
  return S_OK;
}

HRESULT CTranslator::Translate(const char* text, ITranslationSink* sink) noexcept {
  if (text == nullptr || sink == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  const HRESULT hr = GuardCall([&] {
    rules->translate(engine, text, sink);
    return S_OK;
  });
  engine->sink = nullptr;  // the sink lives for this call only
  return hr;
}

HRESULT CTranslator::TranslateBatch(int32_t count, const char* const* texts, ITranslationSink* const* sinks) noexcept {
  if (count < 0 || (count > 0 && (texts == nullptr || sinks == nullptr))) return E_INVALIDARG;
  for (int32_t i = 0; i < count; ++i)
    if (texts[i] == nullptr || sinks[i] == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  HRESULT first = S_OK;
  // A failed request is skipped and the batch goes on after it.
  for (int32_t at = 0; at < count;) {
    int32_t done = 0;
    const HRESULT hr = GuardCall([&] {
      if (rules->translateBatch != nullptr) {
        rules->translateBatch(engine, count - at, texts + at, sinks + at, &done);
      } else {
        for (; done < count - at; ++done) rules->translate(engine, texts[at + done], sinks[at + done]);
      }
      return S_OK;
    });
    engine->sink = nullptr;
    if (SUCCEEDED(hr)) break;
    if (first == S_OK) first = hr;
    at += done + 1;
  }
  return first;
}

}  // namespace zelvo
