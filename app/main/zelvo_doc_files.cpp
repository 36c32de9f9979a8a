// The document's files: the open and save dialogs, opening a document into
// the source pane and saving either side in the format of its extension.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/core/direction.h"
#include "app/formats/document_formats.h"
#include "app/main/app_services.h"
#include "app/main/app_state.h"
#include "app/main/main_frame.h"
#include "app/main/profile.h"
#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "app/main/zelvo_doc.h"
#include "app/main/wait_cursor.h"
#include "app/main/zelvo_view.h"

using namespace zelvo;

namespace {

const QStringList kOpenFilters = {
    "Plain Text (*.txt)", "Pocket Word (*.psw)", "Rich Text Format(*.rtf)",
    "Pocket Word Ink (*.pwi)", "All Files (*.*)"};
const QStringList kSaveFilters = {"Plain text (*.txt)", "Web page (*.htm)", "Rich Text Format(*.rtf)"};
const char* const kSaveExtensions[] = {".txt", ".htm", ".rtf"};

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The folder of a file name: its text before the last separator, the root
// when that is the first character, or empty when there is none.
QString FolderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return {};
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// Where a file dialog starts when neither the name nor the profile gives a
// folder: the user's documents, not the folder the program was started in.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString StartFolder(const QString& fileName, const QString& remembered) {
  if (!FolderOf(fileName).isEmpty()) return FolderOf(fileName);
  return remembered.isEmpty() ? DocumentsFolder() : remembered;
}

}  // namespace

QString CZelvoDoc::SuggestedSaveName(int side) const {
  if (!GetFileName(side).isEmpty()) return GetFileName(side);
  // The translation of an opened file goes beside it, named after it.
  if (side == kTarget && !sourceFile_.isEmpty()) {
    const QFileInfo source(sourceFile_);
    return source.dir().filePath(source.completeBaseName() + QStringLiteral(" (translation).txt"));
  }
  const QString folder = GetProfileString(profile::kFileOperations,
                                          side == kSource ? profile::kSourceFolder : profile::kTargetFolder);
  return QDir(folder.isEmpty() ? DocumentsFolder() : folder)
      .filePath(side == kSource ? QStringLiteral("Untitled.txt") : QStringLiteral("Translation.txt"));
}

bool CZelvoDoc::PromptOpenPath(QString& fileName, int& format) {
  FileDialogRequest request;
  request.title = LoadString(IDS_OPEN_TITLE);
  request.filters = kOpenFilters;
  request.filterIndex = 1;
  request.fileName = fileName;
  request.folder = StartFolder(fileName, GetProfileString(profile::kFileOperations, profile::kSourceFolder));
  if (!AppServices().fileDialog(frame_, request)) return false;
  fileName = request.fileName;
  format = request.filterIndex;
  WriteProfileInt(profile::kFileOperations, profile::kSourceFormat, format);
  WriteProfileString(profile::kFileOperations, profile::kSourceFolder, FolderOf(fileName));
  return true;
}

bool CZelvoDoc::PromptSavePath(int side, QString& fileName, int& format) {
  const bool source = side == kSource;
  FileDialogRequest request;
  request.save = true;
  request.title = LoadString(source ? IDS_SAVE_SOURCE_TITLE : IDS_SAVE_TARGET_TITLE);
  request.filters = kSaveFilters;
  request.filterIndex = 1;
  request.fileName = fileName.isEmpty() ? SuggestedSaveName(side) : fileName;
  request.folder = StartFolder(request.fileName, GetProfileString(profile::kFileOperations,
                                                                  source ? profile::kSourceFolder
                                                                         : profile::kTargetFolder));
  if (!AppServices().fileDialog(frame_, request)) return false;
  format = std::clamp(request.filterIndex, 1, static_cast<int>(std::size(kSaveExtensions)));
  fileName = QFile::decodeName(
      formats::ReplaceExtension(NativePath(request.fileName), kSaveExtensions[format - 1]).c_str());
  // The dialog asked about the name as typed; a file under the name the
  // filter's extension gave is not replaced without asking as well.
  if (fileName != request.fileName && QFileInfo::exists(fileName) &&
      ShowMessage(frame_, LoadString(IDS_REPLACE_FILE).arg(fileName), Buttons::kYesNo, BoxIcon::kExclamation) !=
          Answer::kYes)
    return false;
  WriteProfileInt(profile::kFileOperations, source ? profile::kSourceFormat : profile::kTargetFormat, format);
  WriteProfileString(profile::kFileOperations, source ? profile::kSourceFolder : profile::kTargetFolder,
                     FolderOf(fileName));
  return true;
}

// Cancel in a save question ends the command: nothing unsaved is dropped.
void CZelvoDoc::OnFileOpen() {
  if (!SaveModifiedSide(kSource) || !SaveModifiedSide(kTarget)) return;
  QString fileName = sourceFile_;
  int format = sourceFormat_;
  if (!PromptOpenPath(fileName, format)) return;
  sourceFormat_ = format;
  // The name becomes the source's only once it opened (OnOpenDocument), so a
  // file that failed to open is never overwritten by a later save.
  if (!formats::IsOpenFormat(formats::FormatOfPath(NativePath(fileName)))) {
    ShowMessage(frame_, IDS_UNSUPPORTED_FORMAT);
    return;
  }
  OnOpenDocument(fileName);
}

bool CZelvoDoc::OnOpenDocument(const QString& path) {
  std::u16string text;
  formats::FileStatus status;
  formats::ReadNotes notes;
  {
    CWaitCursor wait;
    status = formats::ReadDocument(NativePath(path), CurrentSourceLanguage(), text, &notes);
  }
  if (status != formats::FileStatus::kOk) {
    ShowMessage(frame_, status == formats::FileStatus::kTooLarge ? IDS_FILE_TOO_LARGE : IDS_CANNOT_LOAD,
                Buttons::kOk, status == formats::FileStatus::kTooLarge ? BoxIcon::kExclamation : BoxIcon::kNone);
    return false;
  }
  sourceFile_ = path;
  sourceReadWhole_ = notes.Whole();
  if (!notes.Whole()) ShowReadNotes(path, notes);
  SetPaneText(kSource, QString::fromStdU16String(formats::NormalizeLineEnds(text)));
  SetSideModified(kSource, false);
  SetPaneText(kTarget, QString());
  SetSideModified(kTarget, false);
  targetFile_.clear();
  emit DocumentOpened(path);
  return true;
}

bool CZelvoDoc::SaveSide(int side, bool ask) {
  QString fileName = GetFileName(side);
  int format = GetFormat(side);
  // A name of a format that is not written (a Pocket Word document that was
  // opened, or any other) is never created over: a new name is asked for.
  const bool writable = formats::IsWriteFormat(formats::FormatOfPath(NativePath(fileName)));
  if (ask || fileName.isEmpty() || !writable) {
    if (!PromptSavePath(side, fileName, format)) return false;
  }
  // A source that was not read as stored replaces its file only when asked.
  const bool overOpened = side == kSource && !sourceReadWhole_ && fileName == sourceFile_;
  if (overOpened && ShowMessage(frame_, LoadString(IDS_SAVE_NOT_AS_READ).arg(fileName), Buttons::kYesNo,
                                BoxIcon::kExclamation) != Answer::kYes)
    return false;
  (side == kSource ? sourceFile_ : targetFile_) = fileName;
  (side == kSource ? sourceFormat_ : targetFormat_) = format;
  const std::u16string text = PaneText(side).toStdU16String();
  if (text.empty() && formats::FormatOfPath(NativePath(fileName)) == formats::DocFormat::kRichText)
    AppServices().messageBox(frame_, QStringLiteral("Nothing in the input string"), QStringLiteral("Error"),
                             Buttons::kOk, BoxIcon::kNone);
  formats::FileStatus status;
  {
    CWaitCursor wait;
    status = formats::WriteDocument(NativePath(fileName), text, CurrentSideLanguage(side));
  }
  if (status != formats::FileStatus::kOk) return false;
  if (overOpened) sourceReadWhole_ = true;
  SetSideModified(side, false);
  return true;
}

void CZelvoDoc::ShowReadNotes(const QString& path, const formats::ReadNotes& notes) {
  QStringList lines;
  const QString name = QFileInfo(path).fileName();
  if (notes.firstBadLine)
    lines << LoadString(IDS_READ_NOT_UTF8)
                 .arg(notes.firstBadLine)
                 .arg(name, CurrentSourceLanguage() == 2 ? QStringLiteral("Windows-1251") : QStringLiteral("Windows-1252"));
  if (notes.droppedNuls) lines << LoadString(IDS_READ_NULS).arg(notes.droppedNuls).arg(name);
  ShowMessage(frame_, lines.join(QLatin1Char('\n')), Buttons::kOk, BoxIcon::kExclamation);
}
