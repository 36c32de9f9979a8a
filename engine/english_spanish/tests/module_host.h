// Test support for the English-to-Spanish module: a host that loads a module
// by its file name and creates translators through DllGetClassObject, a sink
// that records its calls, a database double, and a data folder written by the
// test.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/names_format.h"
#include "engine/core/itranslator.h"
#include "engine/english_spanish/core/framework_names.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_test {

using GetClassObjectFn = HRESULT (*)(REFCLSID, REFIID, void**);
using CanUnloadFn = HRESULT (*)();

// One engine module loaded by its file name; unloaded at the end.
class CModuleHost {
 public:
  explicit CModuleHost(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) return;
    getClassObject = reinterpret_cast<GetClassObjectFn>(dlsym(handle_, "DllGetClassObject"));
    canUnload = reinterpret_cast<CanUnloadFn>(dlsym(handle_, "DllCanUnloadNow"));
  }
  ~CModuleHost() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  CModuleHost(const CModuleHost&) = delete;
  CModuleHost& operator=(const CModuleHost&) = delete;
  bool Loaded() const { return getClassObject != nullptr && canUnload != nullptr; }

  // A new object of the class through its factory; null on failure.
  template <class Interface>
  Interface* Create(REFCLSID clsid, REFIID iid, HRESULT* result = nullptr) {
    IClassFactory* factory = nullptr;
    HRESULT hr = getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    void* object = nullptr;
    if (SUCCEEDED(hr)) {
      hr = factory->CreateInstance(nullptr, iid, &object);
      factory->Release();
    }
    if (result != nullptr) *result = hr;
    return static_cast<Interface*>(object);
  }
  en_es::ITranslator2* CreateTranslator() {
    return Create<en_es::ITranslator2>(zelvo::CLSID_EnglishSpanishEngine, zelvo::IID_ITranslator);
  }

  GetClassObjectFn getClassObject = nullptr;
  CanUnloadFn canUnload = nullptr;

 private:
  void* handle_;
};

// Records the sink calls in order.
class CTestSink final : public zelvo::ITranslationSink {
 public:
  HRESULT QueryInterface(REFIID, void** out) override { return *out = nullptr, E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT PutTranslation(uint16_t length, const char* text) override {
    calls.push_back("PutTranslation");
    translation.append(text, length);
    return S_OK;
  }
  HRESULT PutSourceWord(const char*, zelvo::CEngineFrame*) override { return calls.push_back("PutSourceWord"), S_OK; }
  HRESULT GetReservedWordLength(const char*, int16_t* length) override {
    calls.push_back("GetReservedWordLength");
    *length = 0;
    return S_OK;
  }
  HRESULT GetReservedWordEntry(const char*, char*) override { return calls.push_back("GetReservedWordEntry"), E_FAIL; }
  HRESULT GetOptionFlags(int32_t* flags, int32_t) override {
    calls.push_back("GetOptionFlags");
    *flags = 0;
    return S_OK;
  }
  HRESULT PutWordOffsets(int32_t, int32_t*) override { return calls.push_back("PutWordOffsets"), S_OK; }

  std::vector<std::string> calls;
  std::string translation;
};

// Interface objects that write their releases into one shared log; they
// live as long as the test.
class CReleaseLog {
 public:
  std::vector<std::string> released;
};

template <class Interface>
class CLoggedObject : public Interface {
 public:
  CLoggedObject(CReleaseLog* log, std::string name) : log_(log), name_(std::move(name)) {}
  HRESULT QueryInterface(REFIID, void** out) override { return *out = nullptr, E_NOINTERFACE; }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override {
    log_->released.push_back(name_);
    return --refs;
  }
  int refs = 1;

 private:
  CReleaseLog* log_;
  std::string name_;
};

struct CLoggedUnknown final : CLoggedObject<IUnknown> {
  using CLoggedObject::CLoggedObject;
};

// A database that notes its releases, opens, answers the paradigm header with
// zeros, has no dictionaries and finds nothing.
class CEmptyDatabase : public CLoggedObject<IDictionaryBase> {
 public:
  using CLoggedObject::CLoggedObject;
  HRESULT GetDictionary(int16_t, IDictionary** out) override { return *out = nullptr, E_INVALIDARG; }
  HRESULT OpenDatabase(const char*, const char*, const char*, const char*, const char*, int16_t,
                       const char* const*, HRESULT*) override {
    return S_OK;
  }
  HRESULT GetFlexHeader(int16_t* header, int32_t) override {
    std::memset(header, 0, sizeof(int16_t) * kFlexHeaderValues);
    return S_OK;
  }
  HRESULT GetFlexEntry(int16_t, int16_t* value) override { return *value = 0, S_OK; }
  HRESULT GetDictionaryText(int16_t, int16_t, int16_t, char* out) override { return out[0] = '\0', E_INVALIDARG; }
  HRESULT LookUp(const char*, int32_t, DictShortEntry*, DictShortEntry*, int16_t*) override { return E_FAIL; }
  HRESULT SetTemplate(int16_t, int32_t) override { return S_OK; }
  HRESULT LookUpPhrase(const char*, int32_t, DictShortEntry*, DictShortEntry*, int16_t*, uint8_t*,
                       DictPhraseWord*, int16_t*, int16_t, int16_t*) override {
    return E_FAIL;
  }
};

// The database double: an empty database that optionally refuses
// IDictionaryLookup and notes every interface asked for.
class CDatabaseDouble final : public CEmptyDatabase {
 public:
  explicit CDatabaseDouble(CReleaseLog* log) : CEmptyDatabase(log, "database"), lookup_(log, "lookup") {}
  HRESULT QueryInterface(REFIID iid, void** out) override {
    *out = nullptr;
    asked.push_back(iid);
    if (iid == IID_IDictionaryLookup && answerLookup) {
      *out = &lookup_;
      lookup_.AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  bool WasAsked(REFIID iid) const {
    for (const IID& id : asked)
      if (id == iid) return true;
    return false;
  }

  bool answerLookup = true;
  std::vector<IID> asked;

 private:
  struct CLookup final : CLoggedObject<IUnknown> {
    using CLoggedObject::CLoggedObject;
  } lookup_;
};

// A data folder of its own with loadable PREFIX, TREE, TREE2 and NAMES files
// for the extension "ES"; removed at the end.
class CDataFolder {
 public:
  CDataFolder() {
    char pattern[] = "/tmp/es_data_XXXXXX";
    path = mkdtemp(pattern);
    path += '/';
    std::string prefix(722, '\0');
    for (int i = 0; i < 38; ++i) {
      char text[8];
      std::snprintf(text, sizeof text, "p%02d", i);
      prefix[size_t(19 * i)] = 3;
      std::memcpy(&prefix[size_t(19 * i + 1)], text, 3);
    }
    Write("PREFIX.ES", prefix);
    Write("TREE.ES", std::string(494 * 5, '\0'));
    Write("TREE2.ES", std::string(364 * 40, '\0'));
    Write("NAMES.ES", NamesFile());
  }
  ~CDataFolder() { std::filesystem::remove_all(path); }
  CDataFolder(const CDataFolder&) = delete;
  CDataFolder& operator=(const CDataFolder&) = delete;

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path + name, std::ios::binary) << bytes;
  }
  void Remove(const std::string& name) const { std::filesystem::remove(path + name); }
  std::string Read(const std::string& name) const {
    std::ifstream in(path + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string path;

 private:
  static std::string NamesFile() {
    std::string bytes;
    auto u32 = [&](uint32_t v) {
      for (int s = 0; s < 32; s += 8) bytes += char(v >> s);
    };
    auto str = [&](const std::string& s) {
      u32(uint32_t(s.size()));
      bytes += s;
    };
    str("Zelvo names");
    str("1");
    u32(1);
    u32(3);
    for (int i = 0; i < 5; ++i) u32(0);
    str("Ana");
    u32(0);
    u32(0);
    u32(1);
    zelvo::ScrambleNames(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    return bytes;
  }
};

}  // namespace es_test
