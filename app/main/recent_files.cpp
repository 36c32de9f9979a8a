/*
 * Keeps files_ and the numbered profile entries in step: Load rebuilds the list from them, and Add
 * and Remove write all the slots back.
 */
#include "app/main/recent_files.h"

#include "app/main/profile.h"
#include "app/main/resource_ids.h"

namespace zelvo {
namespace {

std::u16string EntryName(int i) { return u"File" + QString::number(i + 1).toStdU16String(); }

}  // namespace

void CRecentFileList::Load() {
  files_.clear();
  for (int i = 0; i < kRecentFileCount; ++i) {
    const QString path = GetProfileString(profile::kRecentFiles, EntryName(i));
    // Empty slots and repeats are skipped, so gaps close up: a, empty, b loads as a, b.
    if (!path.isEmpty() && !files_.contains(path)) files_.append(path);
  }
}

void CRecentFileList::Add(const QString& path) {
  files_.removeAll(path);
  files_.prepend(path);
  while (files_.size() > kRecentFileCount) files_.removeLast();
  Save();
}

void CRecentFileList::Remove(const QString& path) {
  files_.removeAll(path);
  Save();
}

void CRecentFileList::Save() const {
  // Slots past the end get an empty string; otherwise a removed path would come back with the next
  // Load.
  for (int i = 0; i < kRecentFileCount; ++i)
    WriteProfileString(profile::kRecentFiles, EntryName(i), i < files_.size() ? files_[i] : QString());
}

}  // namespace zelvo
