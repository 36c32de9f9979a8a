// A stand-in engine module: one translator class answering both engine class
// ids. Initialize fails when the data folder holds a file "FAIL"; Translate
// answers "<text>" unless a test hooks it, and ends the process on the text
// "ABORT" as a crashing engine would. The batch interface logs its count and
// translates each request as Translate does.
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "app/core/tests/fake_modules.h"
#include "platform/com/tests/test_class_factory.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

using zelvo::CLSID_EnglishSpanishEngine;
using zelvo::CLSID_SpanishEnglishEngine;
using zelvo::IAlgoReceiver;
using zelvo::IHostPropertyBag;
using zelvo::IHostTextObject;
using zelvo::IID_ITranslator;
using zelvo::ITranslationSink;
using zelvo::IID_ITranslatorBatch;
using zelvo::ITranslator;
using zelvo::ITranslatorBatch;
using zelvo::IWideTranslationSink;

CCallLog g_log;
std::atomic<int> g_live{0};
// Set through FakeSetHook for the whole module, so it applies to existing and later translators
// alike.
FakeTranslateHook g_hook = nullptr;
void* g_hookContext = nullptr;

// Both interfaces have IUnknown as a base, and the one AddRef and Release here serve them both, so
// a reference taken through one may be given back through the other.
class CFakeTranslator final : public ITranslator, public ITranslatorBatch {
 public:
  CFakeTranslator() { ++g_live; }
  ~CFakeTranslator() {
    // Null unless Initialize succeeded. This gives back the reference taken there, without which
    // the database would outlive the unbind.
    if (dictionary_) dictionary_->Release();
    --g_live;
  }
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The batch interface is a second base at another address, so it needs a cast of its own.
    // IUnknown is answered through ITranslator every time, which gives the object one identity.
    if (iid == IID_ITranslatorBatch)
      *out = static_cast<ITranslatorBatch*>(this);
    else if (iid == IID_IUnknown || iid == IID_ITranslator)
      *out = static_cast<ITranslator*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT Initialize(const char* dataDir, const char* ext, IDictionaryBase* dictionary) override {
    g_log += std::string("Initialize(") + dataDir + "," + ext + ")";
    struct stat info;
    // Fails before the dictionary is taken, so a refused start leaves no reference behind. The
    // call is already in the log by then.
    if (::stat((std::string(dataDir) + "FAIL").c_str(), &info) == 0) return E_FAIL;
    dictionary_ = dictionary;
    dictionary_->AddRef();
    return S_OK;
  }
  HRESULT Translate(const char* text, ITranslationSink* sink) override {
    // A hook goes before everything else, so with one set the text ABORT is passed to it too.
    if (g_hook) return g_hook(text, sink, g_hookContext);
    // Ends the process at once with status 3, without running destructors or exit handlers.
    if (std::string(text) == "ABORT") std::_Exit(3);
    std::string answer = std::string("<") + text + ">";
    // The length counts the brackets but not the terminating zero, so casa is answered with length
    // 6. It travels in 16 bits, so text and brackets together must fit in 65535 bytes.
    return sink->PutTranslation(static_cast<uint16_t>(answer.size()), answer.c_str());
  }
  HRESULT TranslateBatch(int32_t count, const char* const* texts, ITranslationSink* const* sinks) override {
    // Translate writes no entry, so this one is how a test tells a batch from single calls and
    // learns its size.
    g_log += "TranslateBatch(" + std::to_string(count) + ")";
    // Runs the requests in order; what a single one returns is not passed on, and the batch
    // answers S_OK.
    for (int32_t i = 0; i < count; ++i) Translate(texts[i], sinks[i]);
    return S_OK;
  }
  HRESULT IsReady(int32_t*) override { return E_NOTIMPL; }
  HRESULT IsReady2(int32_t*) override { return E_NOTIMPL; }
  HRESULT GetDictionary(IDictionaryBase**) override { return E_NOTIMPL; }
  HRESULT SetDictionary(IDictionaryBase*) override { return E_NOTIMPL; }
  HRESULT TranslatePhrase(const char*, int16_t, char*) override { return E_NOTIMPL; }
  HRESULT IsKnownWord(const char*, int32_t*) override { return E_NOTIMPL; }
  HRESULT LookUpWord(int32_t, int32_t, const char*, unsigned char*, int32_t, int32_t*) override {
    return E_NOTIMPL;
  }
  HRESULT InflectWord(int32_t, const char*, int32_t, int32_t, int16_t, char*) override { return E_NOTIMPL; }
  HRESULT TranslateTextObject(IHostTextObject*, IHostTextObject*) override { return E_NOTIMPL; }
  HRESULT GetAlgoData(IAlgoReceiver*) override { return E_NOTIMPL; }
  HRESULT ReselectVariants(IHostPropertyBag*, const char16_t*, const char16_t*, const char16_t*,
                           char16_t**) override {
    return E_NOTIMPL;
  }
  HRESULT GetCapability(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT LookUpWordEx(int32_t, int32_t, const char*, unsigned char*, int32_t, int32_t*, int32_t*) override {
    return E_NOTIMPL;
  }
  HRESULT NormalizeSpacing(const char*, char*, int32_t, int16_t*) override { return E_NOTIMPL; }
  HRESULT TranslateTextObjectChunks(const char16_t*, IWideTranslationSink*) override { return E_NOTIMPL; }
  HRESULT TranslatePhraseW(const char16_t*, int16_t, char16_t*) override { return E_NOTIMPL; }
  HRESULT TranslateTextObjects(IHostTextObject*, IHostTextObject*) override { return E_NOTIMPL; }
  HRESULT TranslateTextW(const char16_t*, IWideTranslationSink*) override { return E_NOTIMPL; }

 private:
  std::atomic<ULONG> refs_{0};
  IDictionaryBase* dictionary_ = nullptr;
};

}  // namespace

ZELVO_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Both ids lead to the same class, so the fake answers alike in either direction.
  if (clsid != CLSID_SpanishEnglishEngine && clsid != CLSID_EnglishSpanishEngine) return CLASS_E_CLASSNOTAVAILABLE;
  return CTestClassFactory<CFakeTranslator>::HandOut(iid, out);
}

ZELVO_EXPORT const char* FakeLog() { return g_log.Text(); }
ZELVO_EXPORT int FakeLiveObjects() { return g_live; }
ZELVO_EXPORT void FakeReset() { g_log.Clear(); }
// A null hook brings back the built-in answer. Hook and context are stored one after the other
// without a lock, so this must run while nothing translates.
ZELVO_EXPORT void FakeSetHook(FakeTranslateHook hook, void* context) {
  g_hook = hook;
  g_hookContext = context;
}
