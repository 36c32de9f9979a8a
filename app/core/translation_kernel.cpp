// The direction catalogue: reading, order and selection.
#include "app/core/translation_kernel.h"

#include "app/core/path_functions.h"
#include "platform/device/device.h"
#include "platform/registry/registry.h"

namespace {

constexpr uint16_t kRussian = 2;

uint16_t SourceOf(DWORD dirId) { return static_cast<uint16_t>(dirId & 0xFFFF); }
uint16_t TargetOf(DWORD dirId) { return static_cast<uint16_t>(dirId >> 16); }

}  // namespace

int32_t DirectionSortKey(DWORD dirId) {
  // The sum is the same for both directions of a language pair, and 65536 moves pairs without
  // kRussian to the back: source 2 with target 1 gives 3, source 32 with target 1 gives 65569.
  int32_t key = SourceOf(dirId) + TargetOf(dirId);
  if (SourceOf(dirId) != kRussian && TargetOf(dirId) != kRussian) key += 65536;
  return key;
}

int CompareDirIds(DWORD a, DWORD b, bool tieBreak) {
  int32_t ka = DirectionSortKey(a), kb = DirectionSortKey(b);
  if (ka != kb) return ka < kb ? -1 : 1;
  if (!tieBreak) return 0;
  uint16_t sa = SourceOf(a), sb = SourceOf(b);
  // Among equal keys the direction from kRussian comes last, so 1 to 2 stands before 2 to 1. A
  // repeated id of this kind also lands behind the first.
  if (sa == kRussian) return 1;
  if (sb == kRussian) return -1;
  if (sa != sb) return sa < sb ? -1 : 1;
  return 0;
}

// Expects a list built by this same function, with keys in ascending order; an id with the largest
// key goes to the end.
size_t FindDirectionInsertPos(const std::vector<DirectionEntry>& list, DWORD dirId) {
  for (size_t i = 0; i < list.size(); ++i) {
    int order = CompareDirIds(dirId, list[i].dirId, false);
    if (order < 0) return i;
    // Only the first entry with an equal key decides.
    if (order == 0) return CompareDirIds(dirId, list[i].dirId, true) < 0 ? i : i + 1;
  }
  return list.size();
}

CTranslationKernel::~CTranslationKernel() { Shutdown(); }

bool CTranslationKernel::Init() {
  // A loaded catalogue is kept as it is; after a failure the list is empty and Init can be tried
  // again.
  if (!directions_.empty()) return true;
  // Only a damaged registry fills this text; the other failures below return false and leave it
  // empty.
  initError_.clear();
  // A damaged store reads as a device without directions: say what it is.
  if (platform::RegistryStore* registry = platform::DeviceRegistry()) {
    const std::string damage = registry->CheckIntegrity();
    if (!damage.empty()) {
      const platform::Device* device = platform::CurrentDevice();
      initError_ = "the registry of the device" +
                   (device ? " " + device->RegistryFile().string() : std::string()) + " is damaged (" + damage + ")";
      return false;
    }
  }
  CRegistryKey product;
  if (!product.Open(HKEY_CURRENT_USER, kProductKey, false)) return false;
  rootPath_ = product.GetString(u"Path", u"");
  // Done before any Load, which receives this path. Without a Path value it stays empty.
  EnsureTrailingSlash(rootPath_);
  CRegistryKey dirs;
  if (!dirs.Open(HKEY_CURRENT_USER, kDirectionsKey, false)) return false;
  std::vector<DirectionEntry> entries;
  std::u16string name;
  dirs.ResetSubKeyEnum();
  while (dirs.NextSubKey(&name)) {
    CRegistryKey sub;
    // A subkey that does not open or has no DirID is passed over, so one bad entry does not cost
    // the others.
    if (!sub.Open(dirs.GetHandle(), name, false)) continue;
    DWORD dirId = sub.GetDWORD(u"DirID", 0);
    if (dirId == 0) continue;
    // The entry borrows the handle of dirs, which therefore has to stay open until the Load loop
    // is done.
    entries.insert(entries.begin() + FindDirectionInsertPos(entries, dirId), {name, dirs.GetHandle(), dirId});
  }
  for (const DirectionEntry& entry : entries) {
    auto direction = std::make_unique<CDirection>();
    // A direction that fails to load is left out, so indexes count the loaded ones and not the
    // registry entries.
    if (direction->Load(entry.directionsKey, entry.subKey, rootPath_)) directions_.push_back(std::move(direction));
  }
  return !directions_.empty();
}

void CTranslationKernel::Shutdown() {
  // Unbinds every direction before the list destroys them; pointers handed out by GetDirection end
  // here.
  for (auto& direction : directions_) direction->Unbind();
  directions_.clear();
}

DWORD CTranslationKernel::GetDirID(int16_t index) const {
  return IsValidIndex(index) ? directions_[index]->GetDirID() : 0;
}

std::u16string CTranslationKernel::GetDirectionName(int16_t index) const {
  return IsValidIndex(index) ? directions_[index]->GetName() : std::u16string();
}

uint32_t CTranslationKernel::GetMenuId(int16_t index) const {
  return IsValidIndex(index) ? directions_[index]->GetMenuId() : 0;
}

void CTranslationKernel::SetMenuId(int16_t index, uint32_t id) {
  if (IsValidIndex(index)) directions_[index]->SetMenuId(id);
}

// The kernel keeps ownership; an index out of range gives null.
CDirection* CTranslationKernel::GetDirection(int16_t index) const {
  return IsValidIndex(index) ? directions_[index].get() : nullptr;
}

bool CTranslationKernel::SelectDirection(int16_t index) {
  // Bind comes before the change of current_, so a failed selection leaves the previous one in
  // force.
  if (!IsValidIndex(index) || !directions_[index]->Bind()) return false;
  current_ = index;
  return true;
}
