// Binding a direction to its dictionary database and engine module.
#include <algorithm>
#include <new>

#include "app/core/direction.h"
#include "app/core/engine_binding.h"
#include "app/core/narrow_text.h"
#include "app/core/path_functions.h"
#include "engine/core/itranslator.h"
#include "platform/device/device.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

constexpr int32_t kOpenMode = 32;
constexpr char kUserName[] = "GUEST";

// The host path of a device path of the attached device.
bool MapToHost(const std::u16string& devicePath, std::string* host, std::string* error) {
  const platform::Device* device = platform::CurrentDevice();
  if (!device) {
    *error = "no device is attached";
    return false;
  }
  std::filesystem::path mapped;
  if (!device->MapPath(devicePath, &mapped, error)) return false;
  *host = mapped.string();
  return true;
}

// The folder as the engine and the database take it: a host path ending in '/'.
std::string HostFolder(const std::string& host) {
  return !host.empty() && host.back() == '/' ? host : host + "/";
}

}  // namespace

bool CDirection::Fail(std::string why, HRESULT hr) {
  bindError_ = std::move(why);
  outOfMemory_ = hr == E_OUTOFMEMORY;
  if (databaseObject_) databaseObject_->Release();
  databaseObject_ = nullptr;
  Unbind();
  return false;
}

bool CDirection::CreateDatabase() {
  std::u16string devicePath = JoinPath(rootPath_, kDatabaseModuleName);
  std::string host, why;
  if (!MapToHost(devicePath, &host, &why))
    return Fail("the dictionary database cannot be reached: " + why);
  // The component stays loaded until the program ends: its module is not closed.
  platform::ModuleHandle module = nullptr;
  void* object = nullptr;
  HRESULT hr = CreateComObjectFromDll(host, CLSID_DictionaryDatabase, IID_IDictionaryBase, &object, &module, &why);
  if (FAILED(hr) || !object) return Fail("the dictionary database " + host + " does not load: " + why, hr);
  databaseObject_ = static_cast<IDictionaryBase*>(object);
  IDictionaryBase2* newer = nullptr;
  if (SUCCEEDED(databaseObject_->QueryInterface(IID_IDictionaryBase2, reinterpret_cast<void**>(&newer))) &&
      newer) {
    database_ = newer;
    hasOpenEx_ = true;
    return true;
  }
  IDictionaryBase* older = nullptr;
  if (FAILED(databaseObject_->QueryInterface(IID_IDictionaryBase, reinterpret_cast<void**>(&older))) || !older)
    return Fail("the dictionary database " + host + " offers no dictionary interface");
  database_ = older;
  hasOpenEx_ = false;
  return true;
}

bool CDirection::CreateEngine() {
  CLSID clsid;
  if (!GetEngineClsid(prefix_, &clsid))
    return Fail("no engine is known for the prefix \"" + platform::Utf16ToUtf8(prefix_) + "\"");
  std::string host, why;
  if (!MapToHost(EngineModuleName(path_, prefix_), &host, &why))
    return Fail("the engine module cannot be reached: " + why);
  void* object = nullptr;
  HRESULT hr = CreateComObjectFromDll(host, clsid, zelvo::IID_ITranslator, &object, &engineModule_, &why);
  if (FAILED(hr) || !object) return Fail("the engine module " + host + " does not load: " + why, hr);
  engine_ = static_cast<zelvo::ITranslator*>(object);
  return true;
}

bool CDirection::OpenDatabase() {
  std::string host, why;
  if (!MapToHost(path_, &host, &why)) return Fail("the direction's folder cannot be reached: " + why);
  std::string folder = HostFolder(host);
  CNarrowText prefix(prefix_);
  // Template 0 is never registered; each other one is named by its first item.
  size_t count = templates_.size() > 1 ? templates_.size() - 1 : 0;
  std::vector<CNarrowText> names(count);
  std::vector<const char*> namePointers(count);
  for (size_t i = 0; i < count; ++i) {
    const CDirectionTemplate& entry = *templates_[i + 1];
    names[i] = entry.GetCount() ? std::u16string_view(entry.GetAt(0)) : std::u16string_view();
    namePointers[i] = names[i].GetText();
  }
  std::vector<HRESULT> results(count, E_FAIL);
  const auto n = static_cast<int16_t>(count);
  HRESULT hr = E_FAIL;
  if (hasOpenEx_)
    hr = static_cast<IDictionaryBase2*>(database_)->OpenDatabaseEx(kOpenMode, prefix.GetText(), folder.c_str(),
                                                                   folder.c_str(), kUserName, nullptr, n,
                                                                   namePointers.data(), results.data());
  if (!hasOpenEx_ || FAILED(hr))
    hr = database_->OpenDatabase(prefix.GetText(), folder.c_str(), folder.c_str(), kUserName, nullptr, n,
                                 namePointers.data(), results.data());
  if (FAILED(hr)) return Fail("the dictionary database found no dictionary of " + std::string(prefix.GetText()) +
                              " in " + folder);
  DropRefusedTemplates(results);
  hr = engine_->Initialize(folder.c_str(), prefix.GetText(), database_);
  if (hr == E_OUTOFMEMORY) return Fail("the engine ran out of memory while starting", hr);
  if (FAILED(hr)) return Fail("the engine did not start: its data files in " + folder + " are missing or damaged");
  return true;
}

void CDirection::DropRefusedTemplates(const std::vector<HRESULT>& results) {
  // From the end, so that removing one does not shift the ones still to go.
  for (size_t k = results.size(); k-- > 0;)
    if (FAILED(results[k])) templates_.erase(templates_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
}

bool CDirection::Bind() {
  if (bound_) return true;
  bindError_.clear();
  outOfMemory_ = false;
  try {
    if (!CreateDatabase() || !CreateEngine() || !OpenDatabase()) return false;
  } catch (const std::bad_alloc&) {
    return Fail("out of memory", E_OUTOFMEMORY);
  }
  databaseObject_->Release();
  databaseObject_ = nullptr;
  bound_ = true;
  return true;
}

void CDirection::Unbind() {
  if (engine_) engine_->Release();
  engine_ = nullptr;
  if (database_) database_->Release();
  database_ = nullptr;
  platform::CloseModule(engineModule_);
  engineModule_ = nullptr;
  hasOpenEx_ = false;
  bound_ = false;
  // A new database starts with every template off.
  currentTemplate_ = -1;
}

bool CDirection::SelectTemplate(int16_t index) {
  if (!IsValidTemplateIndex(index)) return false;
  if (index == currentTemplate_) return true;
  bool needsDatabase = currentTemplate_ >= 1 || index >= 1;
  if (needsDatabase && !database_) return false;
  if (currentTemplate_ >= 1 && FAILED(database_->SetTemplate(static_cast<int16_t>(currentTemplate_ - 1), 0)))
    return false;
  if (index >= 1 && FAILED(database_->SetTemplate(static_cast<int16_t>(index - 1), 1))) {
    // Keep the database in step with the template that stays current.
    if (currentTemplate_ >= 1) database_->SetTemplate(static_cast<int16_t>(currentTemplate_ - 1), 1);
    return false;
  }
  currentTemplate_ = index;
  return true;
}
