// The recent-file list of the File menu: at most three documents, the newest
// first, kept in the profile ("Recent File List", "File1".."File3").
#pragma once

#include <QString>
#include <QStringList>

namespace zelvo {

class CRecentFileList {
 public:
  void Load();
  // Puts path first (once); the oldest falls off past three. Written at once.
  void Add(const QString& path);
  void Remove(const QString& path);
  const QStringList& Files() const { return files_; }

 private:
  void Save() const;
  QStringList files_;
};

}  // namespace zelvo
