// The translator object of the English-to-Spanish module, its interface
// ITranslator2 and its class factory.
//
// ITranslator2 is the framework's ITranslator with InflectWordEx inserted as
// slot 21 before the two wide-text operations (24 slots). Every operation is
// noexcept: it catches everything and answers an HRESULT (E_OUTOFMEMORY for
// exhausted memory, E_FAIL for the rest). Argument errors answer E_INVALIDARG
// or E_POINTER before anything is used; operations that need an engine answer
// S_FALSE without one. Text `char*` is engine text (code page 850) unless the
// slot says host text; wide text is UTF-16.
//
// Locks: the object lock serialises slots 1 to 15, 17 and 20 (21 through 12);
// Initialize and ReleaseEngine take g_moduleLock inside it. Slots 0, 16, 18,
// 19, 22 and 23 take none.
#pragma once

#include <cstdint>

#include "engine/core/crit_sec.h"
#include "engine/core/itranslator.h"
#include "engine/core/reserved_words.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {

class CEngine;

// The interface ids answered besides IUnknown: the framework's seven and one
// of this module.
inline constexpr IID IID_ITranslator2Extra = MakeGuid("{C38D4F8C-535E-4DB6-906B-E933AC617752}");

struct ITranslator2 : IUnknown {
  virtual HRESULT Initialize(const char* dataDir, const char* ext, IDictionaryBase* dictionary) = 0;  // 3
  virtual HRESULT IsReady(int32_t* notNull) = 0;                                                      // 4
  virtual HRESULT IsReady2(int32_t* notNull) = 0;                                                     // 5
  virtual HRESULT GetDictionary(IDictionaryBase** out) = 0;                                           // 6
  virtual HRESULT SetDictionary(IDictionaryBase* dictionary) = 0;                                     // 7
  virtual HRESULT Translate(const char* text, ITranslationSink* sink) = 0;                            // 8
  virtual HRESULT TranslatePhrase(const char* text, int16_t bufSize, char* out) = 0;                  // 9
  virtual HRESULT IsKnownWord(const char* word, int32_t* known) = 0;                                  // 10
  virtual HRESULT LookUpWord(int32_t flags, int32_t type, const char* word, unsigned char* buffer,
                             int32_t bufferLength, int32_t* answerLength) = 0;                        // 11
  virtual HRESULT InflectWord(int32_t flags, const char* stem, int32_t paradigm, int16_t form,
                              int16_t bufSize, char* out) = 0;                                        // 12
  virtual HRESULT TranslateTextObject(IHostTextObject* source, IHostTextObject* target) = 0;          // 13
  virtual HRESULT GetAlgoData(IAlgoReceiver* receiver, int32_t unused) = 0;                           // 14
  virtual HRESULT ReselectVariants(IHostPropertyBag* bag, const char16_t* first, const char16_t* separator,
                                   const char16_t* last, char16_t** out) = 0;                         // 15
  virtual HRESULT GetCapability(int32_t what, int32_t* out) = 0;                                      // 16
  virtual HRESULT LookUpWordEx(int32_t flags, int32_t type, const char* word, unsigned char* buffer,
                               int32_t bufferLength, int32_t* status, int32_t* answerLength) = 0;     // 17
  // Host text in (Windows code page), engine text out; *count = characters
  // the rules appended + 1, also those that did not fit.
  virtual HRESULT NormalizeSpacing(const char* text, char* out, int32_t outSize, int16_t* count) = 0;  // 18
  virtual HRESULT TranslateTextObjectChunks(IHostTextObject* document, IWideTranslationSink* outer) = 0;  // 19
  virtual HRESULT TranslatePhraseW(const char16_t* text, int16_t bufSize, char16_t* out) = 0;         // 20
  virtual HRESULT InflectWordEx(int32_t flags, const char* stem, int32_t paradigm, int16_t form, char extra,
                                int16_t bufSize, char* out) = 0;                                      // 21
  virtual HRESULT TranslateTextObjects(IHostTextObject* source, IHostTextObject* target) = 0;         // 22
  virtual HRESULT TranslateTextW(const char16_t* text, IWideTranslationSink* outer) = 0;              // 23

 protected:
  ~ITranslator2() = default;
};

inline constexpr int kDataDirSize = 1024;  // 1023 characters and a NUL
inline constexpr int kExtSize = 256;

class CTranslator final : public ITranslator2 {
 public:
  CTranslator() = default;
  CTranslator(const CTranslator&) = delete;
  CTranslator& operator=(const CTranslator&) = delete;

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
  HRESULT LookUpWord(int32_t flags, int32_t type, const char* word, unsigned char* buffer, int32_t bufferLength,
                     int32_t* answerLength) noexcept override;
  HRESULT InflectWord(int32_t flags, const char* stem, int32_t paradigm, int16_t form, int16_t bufSize,
                      char* out) noexcept override;
  HRESULT TranslateTextObject(IHostTextObject* source, IHostTextObject* target) noexcept override;
  HRESULT GetAlgoData(IAlgoReceiver* receiver, int32_t unused) noexcept override;
  HRESULT ReselectVariants(IHostPropertyBag* bag, const char16_t* first, const char16_t* separator,
                           const char16_t* last, char16_t** out) noexcept override;
  HRESULT GetCapability(int32_t what, int32_t* out) noexcept override;
  HRESULT LookUpWordEx(int32_t flags, int32_t type, const char* word, unsigned char* buffer, int32_t bufferLength,
                       int32_t* status, int32_t* answerLength) noexcept override;
  HRESULT NormalizeSpacing(const char* text, char* out, int32_t outSize, int16_t* count) noexcept override;
  HRESULT TranslateTextObjectChunks(IHostTextObject* document, IWideTranslationSink* outer) noexcept override;
  HRESULT TranslatePhraseW(const char16_t* text, int16_t bufSize, char16_t* out) noexcept override;
  HRESULT InflectWordEx(int32_t flags, const char* stem, int32_t paradigm, int16_t form, char extra,
                        int16_t bufSize, char* out) noexcept override;
  HRESULT TranslateTextObjects(IHostTextObject* source, IHostTextObject* target) noexcept override;
  HRESULT TranslateTextW(const char16_t* text, IWideTranslationSink* outer) noexcept override;

  // Under the object lock, then g_moduleLock: the engine and its dictionary
  // go, and with the last engine of the module the shared tables.
  void ReleaseEngine();

  CEngine* engine = nullptr;
  ReservedWordTable reservedWords;
  char dataDir[kDataDirSize] = {};
  char ext[kExtSize] = {};
  int32_t refCount = 0;
  CCritSec lock;
  IUnknown* sourceObject = nullptr;  // held while set
  IUnknown* targetObject = nullptr;

 private:
  ~CTranslator();  // through Release only
  HRESULT InitializeLocked(IDictionaryBase* dictionary);
};

// Holds a translator's object lock for a scope.
class CObjectLock {
 public:
  explicit CObjectLock(CTranslator* owner) : owner_(owner) { owner_->lock.Enter(); }
  ~CObjectLock() { owner_->lock.Leave(); }
  CObjectLock(const CObjectLock&) = delete;
  CObjectLock& operator=(const CObjectLock&) = delete;

 private:
  CTranslator* owner_;
};

// One per DllGetClassObject call; creates CTranslator objects.
class CTranslatorFactory final : public IClassFactory {
 public:
  CTranslatorFactory() = default;
  HRESULT QueryInterface(REFIID iid, void** out) noexcept override;
  ULONG AddRef() noexcept override;
  ULONG Release() noexcept override;
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) noexcept override;
  HRESULT LockServer(BOOL lock) noexcept override;  // E_NOTIMPL

 private:
  ~CTranslatorFactory() = default;
  int32_t refCount_ = 0;
  CCritSec lock_;
};

// The body of DllGetClassObject: a factory for this module's class id only.
HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept;
// S_OK when no translator of the module holds an engine, else S_FALSE.
HRESULT CanUnloadNow() noexcept;

}  // namespace en_es
