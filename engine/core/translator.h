// The translator object, the only object an engine module hands out, and its
// class factory; one class for both modules. The module's EngineRules
// (engine_rules.h) say which interface table it hands out (ITranslator or
// ITranslator2, itranslator.h) and give it the engine's rules.
//
// Every operation is noexcept at the boundary: it catches everything and
// answers an HRESULT (E_OUTOFMEMORY for exhausted memory and a FatalStop,
// E_FAIL for anything else). Argument errors answer E_INVALIDARG (E_POINTER
// for a missing out pointer) before any lock is taken. Operations that need
// an engine answer S_FALSE without one.
//
// Locks: the object lock (recursive) serialises the operations of one
// translator; Initialize and ReleaseEngine take g_moduleLock inside it.
// GetCapability and NormalizeSpacing take no lock; the text-object pair and
// the wide-text slot take it where their engine's rules do.
#pragma once

#include <cstdint>

#include "engine/core/crit_sec.h"
#include "engine/core/itranslator.h"
#include "engine/core/reserved_words.h"

namespace zelvo {

struct CEngineFrame;
struct EngineRules;

constexpr int kDataDirSize = 1024;  // 1023 characters and a NUL
constexpr int kExtSize = 256;

class CTranslator final : public ITranslator, public ITranslator2, public ITranslatorBatch {
 public:
  // Over the module's registered rules (RegisteredEngineRules).
  CTranslator();

  HRESULT QueryInterface(REFIID iid, void** out) noexcept override;
  ULONG AddRef() noexcept override;
  ULONG Release() noexcept override;

  HRESULT Initialize(const char* dataDir, const char* ext, IDictionaryBase* dictionary) noexcept override;
  HRESULT IsReady(int32_t* notNull) noexcept override;
  HRESULT IsReady2(int32_t* notNull) noexcept override;
  HRESULT GetDictionary(IDictionaryBase** out) noexcept override;
  HRESULT SetDictionary(IDictionaryBase* dictionary) noexcept override;
  HRESULT Translate(const char* text, ITranslationSink* sink) noexcept override;
  HRESULT TranslatePhrase(const char* text, int16_t bufSize, char* out) noexcept override;
  HRESULT IsKnownWord(const char* word, int32_t* known) noexcept override;
  HRESULT LookUpWord(int32_t typeAndFlags, int32_t dictNumber, const char* word, unsigned char* buffer,
                     int32_t bufferLength, int32_t* answerLength) noexcept override;
  HRESULT InflectWord(int32_t flags, const char* stem, int32_t code, int32_t form, int16_t bufLen,
                      char* out) noexcept override;
  HRESULT InflectWord(int32_t flags, const char* stem, int32_t code, int16_t form, int16_t bufLen,
                      char* out) noexcept override;
  HRESULT TranslateTextObject(IHostTextObject* source, IHostTextObject* target) noexcept override;
  HRESULT GetAlgoData(IAlgoReceiver* receiver) noexcept override;
  HRESULT GetAlgoData(IAlgoReceiver* receiver, int32_t unused) noexcept override;
  HRESULT ReselectVariants(IHostPropertyBag* properties, const char16_t* first, const char16_t* separator,
                           const char16_t* last, char16_t** out) noexcept override;
  HRESULT GetCapability(int32_t what, int32_t* out) noexcept override;
  HRESULT LookUpWordEx(int32_t typeAndFlags, int32_t dictNumber, const char* word, unsigned char* buffer,
                       int32_t bufferLength, int32_t* status, int32_t* answerLength) noexcept override;
  HRESULT NormalizeSpacing(const char* in, char* out, int32_t outSize, int16_t* count) noexcept override;
  HRESULT TranslateTextObjectChunks(const char16_t* text, IWideTranslationSink* outer) noexcept override;
  HRESULT TranslateTextObjectChunks(IHostTextObject* document, IWideTranslationSink* outer) noexcept override;
  HRESULT TranslatePhraseW(const char16_t* text, int16_t bufSize, char16_t* out) noexcept override;
  HRESULT InflectWordEx(int32_t flags, const char* stem, int32_t code, int16_t form, char extra, int16_t bufLen,
                        char* out) noexcept override;
  HRESULT TranslateTextObjects(IHostTextObject* source, IHostTextObject* target) noexcept override;
  HRESULT TranslateTextW(const char16_t* text, IWideTranslationSink* outer) noexcept override;
  HRESULT TranslateBatch(int32_t count, const char* const* texts, ITranslationSink* const* sinks) noexcept override;

  // Releases the engine and, with the last engine of the process, the shared
  // tables. Takes the object lock, then g_moduleLock. Nothing without engine.
  void ReleaseEngine();

  const EngineRules* rules;
  CEngineFrame* engine = nullptr;
  ReservedWordTable reservedWords;
  char dataDir[kDataDirSize] = {};
  char ext[kExtSize] = {};
  int32_t refCount = 0;
  CCritSec lock;
  // Source and target text objects of the text-object operations; each holds
  // a reference while set.
  IUnknown* sourceObject = nullptr;
  IUnknown* targetObject = nullptr;

 private:
  ~CTranslator();  // through Release only
  HRESULT InitializeLocked(IDictionaryBase* dictionary);
  HRESULT Inflect(int32_t flags, const char* stem, int32_t code, int32_t form, int16_t bufLen, char* out);
  HRESULT TranslateInPieces(const std::u16string& whole, IWideTranslationSink* outer);
};

// Keeps (with a reference) the text objects of the request under way and
// lets go of the ones kept before; null clears.
void KeepTextObjects(CTranslator* translator, IHostTextObject* source, IHostTextObject* target);

// A scoped hold on a translator's object lock.
class CObjectLock {
 public:
  explicit CObjectLock(CTranslator* owner) : owner_(owner) {}
  ~CObjectLock() {
    if (held_) Unlock();
  }
  CObjectLock(const CObjectLock&) = delete;
  CObjectLock& operator=(const CObjectLock&) = delete;

  void Lock() {
    if (held_) return;
    owner_->lock.Enter();
    held_ = 1;
  }
  void Unlock() {
    if (!held_) return;
    owner_->lock.Leave();
    held_ = 0;
  }

 private:
  CTranslator* owner_;
  int32_t held_ = 0;
};

// The class factory of the translator; one per DllGetClassObject call.
class CTranslatorFactory final : public IClassFactory {
 public:
  CTranslatorFactory();

  HRESULT QueryInterface(REFIID iid, void** out) noexcept override;
  ULONG AddRef() noexcept override;
  ULONG Release() noexcept override;
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) noexcept override;
  HRESULT LockServer(BOOL lock) noexcept override;  // E_NOTIMPL

 private:
  ~CTranslatorFactory();
  int32_t refCount_ = 0;
  CCritSec lock_;
};

// The body of a module's DllGetClassObject: a new factory queried for `iid`
// when `clsid` is the registered rules' class, else CLASS_E_CLASSNOTAVAILABLE.
HRESULT GetTranslatorClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept;
// The body of DllCanUnloadNow: S_FALSE while an engine (and, where the rules
// say so, a translator or class factory) is alive, else S_OK.
HRESULT TranslatorModuleCanUnload() noexcept;

}  // namespace zelvo
