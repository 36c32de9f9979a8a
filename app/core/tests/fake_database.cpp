// A stand-in dictionary database module. It opens any folder unless the
// folder holds "NOOPEN" (both open calls fail) or "NOEX" (only the newer one
// fails); it refuses the templates whose name begins with "refuse", and every
// SetTemplate when the folder holds "NOSELECT".
#include <sys/stat.h>

#include <atomic>
#include <string>

#include "app/core/tests/fake_modules.h"
#include "platform/com/tests/test_class_factory.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

// Shared by all databases of this module; entries outlive the object that wrote them, until
// FakeReset or unloading.
CCallLog g_log;
std::atomic<int> g_live{0};

// The name is appended as it is, so folder must end in a separator. The file is looked up anew at
// each call, so a marker added after the open still takes effect, as NOSELECT does.
bool Has(const std::string& folder, const char* name) {
  struct stat info;
  return ::stat((folder + name).c_str(), &info) == 0;
}

// Records opens and template switches and looks nothing up. The reference count starts at zero and
// the object deletes itself when it falls back to zero, so the first holder has to take a
// reference through QueryInterface or AddRef.
class CFakeDatabase final : public IDictionaryBase2 {
 public:
  CFakeDatabase() { ++g_live; }
  ~CFakeDatabase() { --g_live; }
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IID_IUnknown && iid != IID_IDictionaryBase && iid != IID_IDictionaryBase2) return E_NOINTERFACE;
    *out = static_cast<IDictionaryBase2*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    // Kept in a local because the member is gone once the object is deleted.
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT OpenDatabaseEx(int32_t mode, const char* prefix, const char* path, const char* userPath,
                         const char* user, const char* password, int16_t count, const char* const* names,
                         HRESULT* results) override {
    // The entry is written in two parts: Open adds the rest, or the refusal below closes it.
    g_log += "OpenDatabaseEx(" + std::to_string(mode) + ",";
    if (Has(path, "NOEX")) {
      g_log += "refused)";
      // Leaves before Open, so no folder is noted and no results are written; the host then tries
      // OpenDatabase.
      return E_INVALIDARG;
    }
    return Open(prefix, path, userPath, user, password, count, names, results);
  }
  HRESULT OpenDatabase(const char* prefix, const char* path, const char* userPath, const char* user,
                       const char* password, int16_t count, const char* const* names, HRESULT* results) override {
    g_log += "OpenDatabase(";
    return Open(prefix, path, userPath, user, password, count, names, results);
  }
  HRESULT SetTemplate(int16_t index, int32_t on) override {
    // Logged before the marker is checked, so refused calls show up too.
    g_log += "SetTemplate(" + std::to_string(index) + "," + std::to_string(on) + ")";
    return Has(folder_, "NOSELECT") ? E_INVALIDARG : S_OK;
  }
  // From here on the lookups answer E_NOTIMPL and leave their output arguments untouched.
  HRESULT GetDictionary(int16_t, IDictionary**) override { return E_NOTIMPL; }
  HRESULT GetFlexHeader(int16_t*, int32_t) override { return E_NOTIMPL; }
  HRESULT GetFlexEntry(int16_t, int16_t*) override { return E_NOTIMPL; }
  HRESULT GetDictionaryText(int16_t, int16_t, int16_t, char*) override { return E_NOTIMPL; }
  HRESULT LookUp(const char*, int32_t, DictShortEntry*, DictShortEntry*, int16_t*) override { return E_NOTIMPL; }
  HRESULT LookUpPhrase(const char*, int32_t, DictShortEntry*, DictShortEntry*, int16_t*, uint8_t*,
                       DictPhraseWord*, int16_t*, int16_t, int16_t*) override {
    return E_NOTIMPL;
  }
  HRESULT LookUpEntries(const char*, int32_t, IDictionaryEntry**, IDictionaryEntry**, int16_t*) override {
    return E_NOTIMPL;
  }
  HRESULT LookUpPhraseEntries(const char*, int32_t, IDictionaryEntry**, IDictionaryEntry**, int16_t*, uint8_t*,
                              DictPhraseWord*, int16_t*, int16_t, int16_t*) override {
    return E_NOTIMPL;
  }
  HRESULT LookUpEx(const char*, int32_t, IDictionaryEntry**, IDictionaryEntry**, int16_t*, uint8_t*,
                   DictPhraseWord*, int16_t*, int16_t, int16_t*, int32_t*, int32_t*, void*, void*) override {
    return E_NOTIMPL;
  }

 private:
  HRESULT Open(const char* prefix, const char* path, const char* userPath, const char* user, const char* password,
               int16_t count, const char* const* names, HRESULT* results) {
    folder_ = path;
    // Builds the part of the entry that both open calls share, with the template names after their
    // count, as in 1,medicine. A null password is written out as text, since a string cannot be
    // built from a null pointer.
    std::string call = std::string(prefix) + "," + path + "," + userPath + "," + user + "," +
                       (password ? password : "null") + "," + std::to_string(count);
    for (int i = 0; i < count; ++i) call += std::string(",") + names[i];
    g_log += call + ")";
    if (Has(folder_, "NOOPEN")) return E_FAIL;
    // With 0 as the start, rfind matches only at the beginning of the name: refuse-1 is refused,
    // medicine is not. A refused template fails in its own result while the open itself succeeds.
    for (int i = 0; i < count; ++i)
      results[i] = std::string(names[i]).rfind("refuse", 0) == 0 ? E_FAIL : S_OK;
    return S_OK;
  }

  std::atomic<ULONG> refs_{0};
  std::string folder_;
};

}  // namespace

ZELVO_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (clsid != CLSID_DictionaryDatabase) return CLASS_E_CLASSNOTAVAILABLE;
  return CTestClassFactory<CFakeDatabase>::HandOut(iid, out);
}

// The pointer stays good until the next entry or reset, so a caller copies the text at once.
ZELVO_EXPORT const char* FakeLog() { return g_log.Text(); }
ZELVO_EXPORT int FakeLiveObjects() { return g_live; }
// Clears the log but not the live count, which follows the objects themselves.
ZELVO_EXPORT void FakeReset() { g_log.Clear(); }
