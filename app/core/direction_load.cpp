// Reading a direction and its templates from the registry.
#include <algorithm>

#include "app/core/direction.h"
#include "app/core/path_functions.h"

namespace {

// The display name of a template is read with at most 260 bytes.
constexpr size_t kTemplateNameBytes = 260;

}  // namespace

CDirection::CDirection() = default;

// Releases the engine and database of a direction that is destroyed while still bound.
CDirection::~CDirection() { Unbind(); }

std::u16string CDirection::GetTemplateName(int16_t index) const {
  return IsValidTemplateIndex(index) ? templates_[index]->GetName() : std::u16string();
}

// The pointer is borrowed. Binding can erase or replace templates, so it must not be kept across
// Bind or BindAs.
const CDirectionTemplate* CDirection::GetTemplate(int16_t index) const {
  return IsValidTemplateIndex(index) ? templates_[index].get() : nullptr;
}

bool CDirection::Load(HKEY parent, std::u16string_view name, std::u16string_view defaultRoot) {
  if (parent == 0 || name.empty()) return false;
  subKey_ = name;
  CRegistryKey key;
  if (!key.Open(parent, name, false)) return false;
  dirId_ = key.GetDWORD(u"DirID", 0);
  prefix_ = key.GetString(u"Prefix", u"");
  if (dirId_ == 0 || prefix_.empty()) return false;
  path_ = key.GetString(u"Path", u"");
  if (path_.empty()) {
    if (defaultRoot.empty()) return false;
    path_ = JoinPath(defaultRoot, prefix_);
  }
  // EngineModuleName appends the prefix directly to this path, so without the slash the folder and
  // file names would run together.
  EnsureTrailingSlash(path_);
  name_ = key.GetString(u"Name", u"");
  if (name_.empty()) name_ = subKey_;
  // OpenSubKey moves key itself to the Templates subkey, so the direction's own values have to be
  // read before this line. A direction without that subkey simply has no templates.
  if (key.OpenSubKey(u"Templates", false)) ReadTemplates(key);
  CRegistryKey product;
  if (!product.Open(HKEY_CURRENT_USER, kProductKey, false)) return false;
  rootPath_ = product.GetString(u"Path", u"");
  return !rootPath_.empty();
}

void CDirection::ReadTemplates(CRegistryKey& key) {
  std::u16string name;
  int lastWithoutItems = -1;
  key.ResetSubKeyEnum();
  while (key.NextSubKey(&name)) {
    CRegistryKey sub;
    if (!sub.Open(key.GetHandle(), name, false)) continue;
    auto entry = std::make_unique<CDirectionTemplate>();
    // The limit is in bytes, so the buffer holds 130 UTF-16 units. The assignment below cuts the
    // string at its first NUL.
    std::u16string display(kTemplateNameBytes / 2, u'\0');
    bool read = sub.GetDefaultString(u"", display.data(), kTemplateNameBytes);
    display = display.c_str();
    entry->SetName(read && !display.empty() ? display : name);
    for (int i = 0;; ++i) {
      std::u16string item = sub.GetString(platform::Utf8ToUtf16(std::to_string(i)), u"");
      // The first missing or empty value ends the list: with "0", "1" and "3" present, only two
      // items are read.
      if (item.empty()) break;
      entry->AddItem(std::move(item));
    }
    // A later template without items replaces an earlier one here. The rotation after the loop
    // keeps the others in order: index 2 of A, B, N, C gives N, A, B, C.
    if (entry->GetCount() == 0) lastWithoutItems = static_cast<int>(templates_.size());
    templates_.push_back(std::move(entry));
  }
  // The template without items is "no subject dictionary": it goes first.
  if (lastWithoutItems > 0)
    std::rotate(templates_.begin(), templates_.begin() + lastWithoutItems, templates_.begin() + lastWithoutItems + 1);
}
