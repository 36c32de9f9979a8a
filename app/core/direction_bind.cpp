// Binding a direction to its dictionary database and engine module.
#include <algorithm>
#include <fstream>
#include <new>
#include <sstream>

#include "app/core/direction.h"
#include "app/core/engine_binding.h"
#include "app/core/narrow_text.h"
#include "app/core/path_functions.h"
#include "engine/core/itranslator.h"
#include "platform/device/device.h"
#include "platform/device/file_sums.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

constexpr int32_t kOpenMode = 32;
constexpr char kUserName[] = "GUEST";

// The host path of a device path of the attached device.
bool MapToHost(const std::u16string& devicePath, std::string* host, std::string* error) {
  // The paths this file opens, loads or hands to the engine and database pass through here, so
  // binding needs an attached device. On false, host is left as it was and error holds a reason
  // that callers put into their own message.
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
  // The slash is added only where it is missing, so "/x/SE" becomes "/x/SE/" and "/x/SE/" stays as
  // it is.
  return !host.empty() && host.back() == '/' ? host : host + "/";
}

// The check file of a device folder, read; an empty answer, or why it cannot be used.
std::string ReadCheckFile(const std::u16string& folder, std::vector<platform::ListedFile>* files) {
  std::string host, why;
  if (!MapToHost(JoinPath(folder, platform::Utf8ToUtf16(platform::kSumsFileName)), &host, &why))
    return "the folder's check file cannot be reached: " + why;
  std::ifstream in(host, std::ios::binary);
  // A missing check file is an error, not a reason to skip the check, so Bind refuses a folder
  // that has none.
  if (!in) return "the check file " + host + " does not exist: the files cannot be checked; install again";
  std::ostringstream text;
  text << in.rdbuf();
  if (!platform::ParseSums(text.str(), files))
    return "the check file " + host + " is damaged: the files cannot be checked; install again";
  return "";
}

// Checks the named files of a folder, or with `all` every file it lists,
// against its check file; an empty answer, or what is wrong, naming the file.
std::string CheckFolder(const std::u16string& folder, const std::vector<std::u16string>& required, bool all) {
  std::vector<platform::ListedFile> files;
  std::string why = ReadCheckFile(folder, &files);
  if (!why.empty()) return why;
  // These pointers refer to elements of files, which must not grow or be reordered until the loops
  // below are done.
  std::vector<const platform::ListedFile*> checked;
  for (const std::u16string& name : required) {
    const platform::ListedFile* listed = platform::FindListed(files, platform::Utf16ToUtf8(name));
    std::string host;
    if (!listed) {
      if (!MapToHost(JoinPath(folder, name), &host, &why)) return why;
      return "the file " + host + " is not among the files the installer wrote; install again";
    }
    // With all set, a required name only has to be listed. Its file is added by the loop below
    // with the rest, so it is not checked twice.
    if (!all) checked.push_back(listed);
  }
  if (all)
    for (const platform::ListedFile& file : files) checked.push_back(&file);
  // Lengths first: a missing or short file is found without reading the others.
  for (bool bytes : {false, true}) {
    for (const platform::ListedFile* file : checked) {
      std::string host;
      if (!MapToHost(JoinPath(folder, platform::Utf8ToUtf16(file->name)), &host, &why)) return why;
      why = platform::CheckListedFile(host, file->sum, bytes);
      if (!why.empty()) return why;
    }
  }
  return "";
}

}  // namespace

bool CDirection::CheckFiles() {
  std::string why = CheckFolder(rootPath_, {kDatabaseModuleName}, false);
  if (why.empty()) {
    // The empty path makes EngineModuleName return the bare file name, "SEXLAT32.DLL" for prefix
    // "SE", which is looked up in the folder's list. The program root is checked for the database
    // module alone, while the direction's folder is checked in full.
    why = CheckFolder(path_, {EngineModuleName(u"", prefix_)}, true);
  }
  return why.empty() || Fail(why);
}

// Common exit of a failed bind step. It may be called at any stage, because it releases whatever
// the earlier steps stored in the members and skips what is still null. It returns false so that a
// step can return its result directly.
bool CDirection::Fail(std::string why, HRESULT hr) {
  bindError_ = std::move(why);
  outOfMemory_ = hr == E_OUTOFMEMORY;
  if (databaseObject_) databaseObject_->Release();
  databaseObject_ = nullptr;
  Unbind();
  return false;
}

// Leaves two references behind on success: databaseObject_ from the creation and database_ from
// QueryInterface. BindSteps drops the first once the bind has succeeded, and Fail drops both.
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
  // The newer interface is tried first. hasOpenEx_ records which one database_ points to, and
  // OpenDatabase relies on that flag before it casts the pointer back to IDictionaryBase2.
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

bool CDirection::FindEngine(CLSID* clsid) {
  return GetEngineClsid(prefix_, clsid) ||
         Fail("no engine is known for the prefix \"" + platform::Utf16ToUtf8(prefix_) + "\"");
}

bool CDirection::CreateEngine(const CLSID& clsid) {
  std::string host, why;
  if (!MapToHost(EngineModuleName(path_, prefix_), &host, &why))
    return Fail("the engine module cannot be reached: " + why);
  void* object = nullptr;
  // The module handle goes straight into the member because it can be set even when no object was
  // created. Fail then closes it through Unbind.
  HRESULT hr = CreateComObjectFromDll(host, clsid, zelvo::IID_ITranslator, &object, &engineModule_, &why);
  if (FAILED(hr) || !object) return Fail("the engine module " + host + " does not load: " + why, hr);
  engine_ = static_cast<zelvo::ITranslator*>(object);
  void* batch = nullptr;
  // The batch interface is optional. Without it batch_ stays null and the runs are translated one
  // call at a time.
  if (SUCCEEDED(engine_->QueryInterface(zelvo::IID_ITranslatorBatch, &batch)) && batch)
    batch_ = static_cast<zelvo::ITranslatorBatch*>(batch);
  return true;
}

bool CDirection::OpenDatabase() {
  std::string host, why;
  if (!MapToHost(path_, &host, &why)) return Fail("the direction's folder cannot be reached: " + why);
  std::string folder = HostFolder(host);
  CNarrowText prefix(prefix_);
  // Template 0 is never registered; each other one is named by its first item.
  size_t count = templates_.size() > 1 ? templates_.size() - 1 : 0;
  // Sized once and not resized afterwards, since namePointers keeps pointers obtained from its
  // elements until the open calls return. With three templates, count is 2 and names[0] belongs to
  // templates_[1].
  std::vector<CNarrowText> names(count);
  std::vector<const char*> namePointers(count);
  for (size_t i = 0; i < count; ++i) {
    const CDirectionTemplate& entry = *templates_[i + 1];
    names[i] = entry.GetCount() ? std::u16string_view(entry.GetAt(0)) : std::u16string_view();
    namePointers[i] = names[i].GetText();
  }
  // Starting from E_FAIL means that a name for which the database reports no result counts as
  // refused, and its template is dropped.
  std::vector<HRESULT> results(count, E_FAIL);
  const auto n = static_cast<int16_t>(count);
  HRESULT hr = E_FAIL;
  if (hasOpenEx_)
    hr = static_cast<IDictionaryBase2*>(database_)->OpenDatabaseEx(kOpenMode, prefix.GetText(), folder.c_str(),
                                                                   folder.c_str(), kUserName, nullptr, n,
                                                                   namePointers.data(), results.data());
  // The plain call serves an older database and is also the second attempt when the extended open
  // fails, so only its result decides in that case.
  if (!hasOpenEx_ || FAILED(hr))
    hr = database_->OpenDatabase(prefix.GetText(), folder.c_str(), folder.c_str(), kUserName, nullptr, n,
                                 namePointers.data(), results.data());
  if (FAILED(hr)) return Fail("the dictionary database found no dictionary of " + std::string(prefix.GetText()) +
                              " in " + folder);
  DropRefusedTemplates(results);
  // The engine receives the database pointer here, so the database must already be open. Unbind
  // releases the two in the opposite order.
  hr = engine_->Initialize(folder.c_str(), prefix.GetText(), database_);
  // Kept apart from other failures so that BindRanOutOfMemory can tell a lack of memory from
  // unusable data files.
  if (hr == E_OUTOFMEMORY) return Fail("the engine ran out of memory while starting", hr);
  if (FAILED(hr)) return Fail("the engine did not start: its data files in " + folder + " are missing or damaged");
  return true;
}

// Result k belongs to template k + 1, so template 0 is not removed here. With results of success
// and failure for three templates, only templates_[2] goes.
void CDirection::DropRefusedTemplates(const std::vector<HRESULT>& results) {
  // From the end, so that removing one does not shift the ones still to go.
  for (size_t k = results.size(); k-- > 0;)
    if (FAILED(results[k])) templates_.erase(templates_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
}

bool CDirection::Bind() { return bound_ || BindSteps(true); }

bool CDirection::BindAs(const CDirection& bound) {
  // A direction that is already bound keeps its own data; nothing is copied from the other one.
  if (bound_) return true;
  if (!bound.bound_) return Fail("the direction " + platform::Utf16ToUtf8(bound.name_) + " is not bound");
  subKey_ = bound.subKey_;
  path_ = bound.path_;
  prefix_ = bound.prefix_;
  name_ = bound.name_;
  dirId_ = bound.dirId_;
  rootPath_ = bound.rootPath_;
  try {
    templates_.clear();
    // Each template is cloned, so neither direction depends on the other's lifetime. Templates the
    // database refused for the bound direction are already gone from its list and are not offered
    // again.
    for (const auto& entry : bound.templates_) templates_.push_back(std::make_unique<CDirectionTemplate>(*entry));
  } catch (const std::bad_alloc&) {
    return Fail("out of memory", E_OUTOFMEMORY);
  }
  return BindSteps(false);
}

bool CDirection::BindSteps(bool checkFiles) {
  bindError_.clear();
  outOfMemory_ = false;
  try {
    CLSID clsid;
    // The order matters. An unknown prefix fails before any file is read, the files are checked
    // before a module is loaded from them, and OpenDatabase needs both objects. The first step
    // that fails has already called Fail, so false is enough here.
    if (!FindEngine(&clsid) || (checkFiles && !CheckFiles()) || !CreateDatabase() || !CreateEngine(clsid) ||
        !OpenDatabase())
      return false;
  } catch (const std::bad_alloc&) {
    return Fail("out of memory", E_OUTOFMEMORY);
  }
  // Drops the creation reference; database_ holds its own, which keeps the object alive until
  // Unbind.
  databaseObject_->Release();
  databaseObject_ = nullptr;
  bound_ = true;
  return true;
}

// Each pointer is cleared after its release, so a second call, or one on a direction never bound,
// releases nothing twice.
void CDirection::Unbind() {
  if (batch_) batch_->Release();
  batch_ = nullptr;
  if (engine_) engine_->Release();
  engine_ = nullptr;
  if (database_) database_->Release();
  database_ = nullptr;
  // Comes after the releases of the batch interface and the engine, because their Release code
  // lives in this module.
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
  // Template 0 has no number in the database, so moving from -1 to 0 only records the choice and
  // works unbound. Moving from 2 to 3 switches number 1 off and then number 2 on.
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
