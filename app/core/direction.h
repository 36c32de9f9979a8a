// CDirection: one installed translation direction, read from the device
// registry, bound on demand to its engine module and the dictionary database,
// and translating UTF-16 text through them.
//
// Registry (HKEY_CURRENT_USER, under "Software\Zelvo Labs\Pocket Zelvo"):
// "Path" of the product key is the program root; each subkey of "Directions"
// holds "DirID" (low word source language, high word target language: 1
// English, 2 Russian, 32 Spanish), "Prefix" (two letters, "SE"), "Path" (the
// direction's folder), "Name" and the "Templates" subkeys. Paths are device
// paths; they reach the file system only through the attached device
// (platform/device), so a value that would leave the device root fails the
// bind.
//
// Ownership: the direction owns its templates and, while bound, one reference
// to the engine (and one to its batch interface, when it has one) and one to
// the database object, and the open engine module.
// One thread at a time: the program's window thread, or a worker it waits for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/registry_key.h"
#include "platform/com/module_loader.h"

// Registry names of the catalogue (below HKEY_CURRENT_USER).
inline constexpr char16_t kProductKey[] = u"Software\\Zelvo Labs\\Pocket Zelvo";
inline constexpr char16_t kDirectionsKey[] = u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions";

namespace zelvo {
struct ITranslator;
struct ITranslatorBatch;
}  // namespace zelvo
struct IDictionaryBase;

// One dictionary template: its items ("0", "1", ... values) and display name.
class CDirectionTemplate {
 public:
  virtual ~CDirectionTemplate() = default;
  void AddItem(std::u16string item) { items_.push_back(std::move(item)); }
  size_t GetCount() const { return items_.size(); }
  const std::u16string& GetAt(size_t index) const { return items_[index]; }
  const std::u16string& GetName() const { return name_; }
  void SetName(std::u16string name) { name_ = std::move(name); }

 private:
  std::vector<std::u16string> items_;
  std::u16string name_;
};

class CDirection {
 public:
  CDirection();
  virtual ~CDirection();
  CDirection(const CDirection&) = delete;
  CDirection& operator=(const CDirection&) = delete;

  // Reads the direction from subkey `name` of `parent` (the Directions key).
  // False, with nothing kept, for a key without DirID or Prefix, without a
  // folder, or when the product key's Path is empty.
  bool Load(HKEY parent, std::u16string_view name, std::u16string_view defaultRoot);

  DWORD GetDirID() const { return dirId_; }
  std::u16string GetName() const { return name_; }
  std::u16string GetPath() const { return path_; }
  std::u16string GetPrefix() const { return prefix_; }
  std::u16string GetRootPath() const { return rootPath_; }
  uint32_t GetMenuId() const { return menuId_; }
  void SetMenuId(uint32_t id) { menuId_ = id; }

  int16_t GetTemplateCount() const { return static_cast<int16_t>(templates_.size()); }
  bool IsValidTemplateIndex(int16_t index) const { return index >= 0 && index < GetTemplateCount(); }
  std::u16string GetTemplateName(int16_t index) const;
  const CDirectionTemplate* GetTemplate(int16_t index) const;
  int16_t GetCurrentTemplate() const { return currentTemplate_; }

  // Checks the files it loads against the check files the installer wrote
  // beside them (the database module; the engine module and every file of the
  // direction's folder), loads the dictionary database and the engine and
  // initialises the engine; true at once when bound. On failure nothing stays
  // bound and GetBindError says why, naming the file.
  bool Bind();
  // Binds this direction, unbound, as a further translator of `bound` (a
  // bound direction): its registry data and templates, engine and database
  // objects of its own, and no second check of the files, which the bind of
  // `bound` checked. `bound` is only read: it may translate on another
  // thread meanwhile.
  bool BindAs(const CDirection& bound);
  // Releases the engine and the database object and closes the engine module.
  void Unbind();
  bool IsBound() const { return bound_; }
  const std::string& GetBindError() const { return bindError_; }
  // Whether the last failed bind failed for want of memory.
  bool BindRanOutOfMemory() const { return outOfMemory_; }
  // Makes template `index` current in the open database (0: none switched on).
  bool SelectTemplate(int16_t index);

  // The translation of a UTF-16 text: cut at CR, LF, FF and NUL (copied
  // through), each line cut into the pieces of line_pieces.h (the blanks and
  // list marks of its layout copied through), one engine call per sentence
  // run. Letters the engine would not keep in a word travel as stand-ins
  // (letter_stand_ins.h); what its code page cannot hold and words longer
  // than it keeps pass through unchanged in their place
  // (text_placeholders.h). Unbound, only the separators come back.
  std::u16string Translate(std::u16string_view text);
  // Off by default. On, the engine gets all runs of one Translate call in one
  // batch (when it answers the batch interface), so it may start on a later
  // run early; the output is the same.
  void SetBatchRuns(bool on) { batchRuns_ = on; }

 private:
  void ReadTemplates(CRegistryKey& key);
  bool Fail(std::string why, HRESULT hr = E_FAIL);
  bool BindSteps(bool checkFiles);
  bool CheckFiles();
  bool CreateDatabase();
  bool FindEngine(CLSID* clsid);
  bool CreateEngine(const CLSID& clsid);
  bool OpenDatabase();
  void DropRefusedTemplates(const std::vector<HRESULT>& results);
  // The engine's translation of each run of engine bytes (empty for a run
  // without bytes): in one batch with batch runs on, else one call each.
  std::vector<std::u16string> TranslateRuns(const std::vector<std::string>& runs);

  IDictionaryBase* database_ = nullptr;
  zelvo::ITranslator* engine_ = nullptr;
  zelvo::ITranslatorBatch* batch_ = nullptr;  // the engine's batch interface, if it has one
  std::u16string subKey_;
  std::u16string path_;
  std::u16string prefix_;
  std::u16string name_;
  DWORD dirId_ = 0;
  std::u16string rootPath_;
  bool bound_ = false;
  uint32_t menuId_ = 0;
  int16_t currentTemplate_ = -1;
  std::vector<std::unique_ptr<CDirectionTemplate>> templates_;
  bool batchRuns_ = false;

  // Binding state that lives only while bound.
  bool hasOpenEx_ = false;
  IDictionaryBase* databaseObject_ = nullptr;  // the reference of step "create"
  platform::ModuleHandle engineModule_ = nullptr;
  std::string bindError_;
  bool outOfMemory_ = false;
};
