/*
 * Builds the two-page options sheet and carries its settings between the widgets and where they
 * are kept. The sheet's constructor makes both pages and then fills them, so it is ready before
 * exec. Changes stay in the widgets until accept lets the pages store them. The font page sets
 * only the two editor font globals; CMainFrame::OnOptions has them applied to the panes and
 * written to the profile once exec returns Accepted. The launcher page writes the profile itself
 * and starts or closes the launcher.
 */
#include "app/main/options_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/main/app_services.h"
#include "app/main/app_state.h"
#include "app/main/profile.h"
#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "platform/device/device.h"
#include "platform/window/window_messages.h"

using namespace zelvo;

namespace {

// Both ends are offered, which makes 21 entries; size 12 sits at index 4.
constexpr int kSmallestSize = 8;
constexpr int kLargestSize = 28;

QComboBox* NewCombo(QWidget* parent, const char* name, int controlId) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->setProperty("controlId", controlId);
  return combo;
}

// The first entry equal to the face without regard to case; -1 for none.
int IndexOfFace(const QStringList& families, const QString& face) {
  for (qsizetype i = 0; i < families.size(); ++i)
    if (families[i].compare(face, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

}  // namespace

COptionsFontsDlg::COptionsFontsDlg(QWidget* parent) : QWidget(parent) {
  name_ = NewCombo(this, "fontName", IDC_FONT_NAME);
  size_ = NewCombo(this, "fontSize", IDC_FONT_SIZE);
  auto* layout = new QFormLayout(this);
  layout->addRow(new QLabel(QStringLiteral("Choose the font for the editor:"), this));
  layout->addRow(QStringLiteral("Font &name:"), name_);
  layout->addRow(QStringLiteral("Font &size:"), size_);
  connect(name_, &QComboBox::currentIndexChanged, this, &COptionsFontsDlg::OnFontNameChange);
}

void COptionsFontsDlg::OnInitDialog() {
  QStringList families = QFontDatabase::families();
  std::sort(families.begin(), families.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  // Filling the list and selecting a face would emit currentIndexChanged and run OnFontNameChange
  // on half-made state. The signals stay blocked to the end of this function, and the direct call
  // below fills the sizes once.
  const QSignalBlocker quiet(name_);
  name_->clear();
  name_->addItems(families);
  // A remembered face that is not installed (the default "Tahoma" on most
  // desktops) is shown as the face the panes use in its place.
  int face = IndexOfFace(families, g_editorFontName);
  // QFontInfo names the face the font system really resolves to. If that is not listed either,
  // face stays -1: nothing is selected, the size list stays empty and OnOK leaves the font name
  // alone.
  if (face < 0) face = IndexOfFace(families, QFontInfo(QFont(g_editorFontName)).family());
  name_->setCurrentIndex(face);
  OnFontNameChange();
}

void COptionsFontsDlg::OnFontNameChange() {
  const QString face = name_->currentText();
  size_->clear();
  if (!face.isEmpty() && !QFontDatabase::styles(face).isEmpty()) {
    // " 8" .. "28": the leading blank keeps the sorted list in numeric order.
    for (int size = kSmallestSize; size <= kLargestSize; ++size)
      size_->addItem(QString::asprintf("%2i", size), size);
  }
  // Looks up the number stored with each item, not its padded text. A remembered 12 selects index
  // 4; 30 is not in the list and falls back to index 0, size 8; an empty list gets -1.
  const int match = size_->findData(g_editorFontSize);
  size_->setCurrentIndex(match >= 0 ? match : (size_->count() > 0 ? 0 : -1));
}

// A face list that matched nothing keeps the font name there was.
void COptionsFontsDlg::OnOK() {
  if (!name_->currentText().isEmpty()) g_editorFontName = name_->currentText();
  // The size comes from the item's data; with no size selected it becomes 12.
  g_editorFontSize = size_->currentIndex() >= 0 ? size_->currentData().toInt() : 12;
}

COptionsIconDlg::COptionsIconDlg(QWidget* parent) : QWidget(parent) {
  show_ = new QCheckBox(QStringLiteral("&Show Pocket Zelvo Launcher icon in taskbar"), this);
  show_->setProperty("controlId", IDC_SHOW_LAUNCHER);
  auto* group = new QGroupBox(QStringLiteral("The Launcher icon"), this);
  // Radio buttons with the same parent exclude each other, so checking one clears the other and
  // OnOK need ask only translates_.
  translates_ = new QRadioButton(QStringLiteral("&Translates Clipboard"), group);
  translates_->setProperty("controlId", IDC_MODE_CLIPBOARD);
  opens_ = new QRadioButton(QStringLiteral("&Opens Pocket Zelvo"), group);
  opens_->setProperty("controlId", IDC_MODE_OPEN);
  auto* radios = new QVBoxLayout(group);
  radios->addWidget(translates_);
  radios->addWidget(opens_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(show_);
  layout->addWidget(group);
  layout->addStretch();
}

void COptionsIconDlg::OnInitDialog() {
  // Kept for OnOK, which must tell a launcher just switched on from one that was on already.
  // Without a stored entry it counts as shown.
  showLauncher_ = GetProfileInt(profile::kLauncher, profile::kShowLauncher, 1);
  show_->setChecked(showLauncher_ != 0);
  // 0 means translating the clipboard; every other value selects opening the program, and OnOK
  // writes that back as 1.
  const int mode = GetProfileInt(profile::kLauncher, profile::kLauncherMode, 0);
  (mode == 0 ? translates_ : opens_)->setChecked(true);
}

void COptionsIconDlg::OnOK() {
  const bool show = show_->isChecked();
  WriteProfileInt(profile::kLauncher, profile::kShowLauncher, show ? 1 : 0);
  if (!show) {
    // Addressed to the launcher's window only, never to every window.
    platform::PostWindowMessage(QString::fromLatin1(platform::kLauncherWindowTitle),
                                platform::kMsgCloseLauncher);
  } else if (showLauncher_ == 0) {
    // Reached only when the box went from clear to checked: stored 0 starts the launcher, stored 1
    // starts nothing.
    AppServices().startProgram(LauncherProgramPath(), LauncherArguments());  // a failure is not reported
  }
  WriteProfileInt(profile::kLauncher, profile::kLauncherMode, translates_->isChecked() ? 0 : 1);
}

COptionsDlg::COptionsDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(LoadString(IDS_OPTIONS_CAPTION));
  tabs_ = new QTabWidget(this);
  fonts_ = new COptionsFontsDlg(tabs_);
  icon_ = new COptionsIconDlg(tabs_);
  tabs_->addTab(fonts_, QStringLiteral("Fonts"));
  tabs_->addTab(icon_, QStringLiteral("Launcher"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &COptionsDlg::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons);
  fonts_->OnInitDialog();
  icon_->OnInitDialog();
}

// The pages store their values before the base call closes the sheet and emits accepted, so a
// handler of that signal finds the new settings.
void COptionsDlg::accept() {
  fonts_->OnOK();
  icon_->OnOK();
  QDialog::accept();
}

QString LauncherProgramPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/pzlaunch"); }

QStringList LauncherArguments() {
  // The launcher serves the device this program runs on, not the default one.
  const platform::Device* device = platform::CurrentDevice();
  // Without a current device no --device option is passed at all.
  if (!device) return {};
  return {QStringLiteral("--device"), QString::fromStdString(device->Root().string())};
}
