// What the launcher does: finding and starting or signalling the main
// program, its settings, the help topics and the menu.
#include <QString>

#include "app/core/direction.h"
#include "app/core/path_functions.h"
#include "app/core/registry_key.h"
#include "app/main/profile.h"
#include "launcher/launcher.h"

namespace {

const QString kMainTitle = QString::fromLatin1(platform::kMainWindowTitle);
const QString kLauncherTitle = QString::fromLatin1(platform::kLauncherWindowTitle);

constexpr char16_t kMainProgramName[] = u"pzelvo.exe";
// The help viewer finds the help folder by this command line.
constexpr char16_t kHelpCommand[] = u"file:Pocket Zelvo Help\\";
// The registry value is read into 520 bytes; the whole program path must fit
// the device's 260 characters with the terminator.
constexpr DWORD kPathValueBytes = 520;
constexpr size_t kMaxPathChars = 259;
// How long a translate request waits for the main window, and how often it looks.
constexpr int64_t kSignalWaitMs = 10000;
constexpr int kPollPauseMs = 50;

struct LauncherString {
  uint32_t id;
  const char* text;
};
constexpr LauncherString kStrings[] = {
    {IDS_CANNOT_RUN, "Cannot run Pocket Zelvo."},
    {IDS_CANNOT_FIND, "Cannot find Pocket Zelvo."},
};

bool IsString(DWORD type) { return type == platform::REG_SZ || type == platform::REG_EXPAND_SZ; }

// The main program's folder from the registry; false when it cannot be read.
bool ReadProgramFolder(std::u16string* folder) {
  CRegistryKey key;
  if (!key.Open(HKEY_CURRENT_USER, kProductKey, false)) return false;
  const DWORD size = key.GetValueSize(u"Path");
  if (size == 0 || size > kPathValueBytes || !IsString(key.GetValueType(u"Path"))) return false;
  *folder = key.GetString(u"Path", u"");
  return true;
}

}  // namespace

std::vector<LauncherMenuItem> LauncherMenu() {
  return {{ID_TRANSLATE_CLIPBOARD, "&Translate Clipboard"},
          {ID_RUN, "&Run Pocket Zelvo"},
          {0, ""},
          {ID_CUSTOMIZE, "&Customize..."},
          {ID_HELP, "&Help"},
          {0, ""},
          {ID_EXIT, "E&xit"}};
}

bool CLauncher::FindMainProgram(bool read) {
  if (!read) return !mainProgramPath_.empty();
  std::u16string folder;
  // A path that would not fit the device's path length is refused like a missing one.
  if (!ReadProgramFolder(&folder) || JoinPath(folder, kMainProgramName).size() > kMaxPathChars) {
    ShowLauncherMessage(IDS_CANNOT_FIND);
    return false;
  }
  mainProgramPath_ = JoinPath(folder, kMainProgramName);
  return true;
}

uint32_t CLauncher::ReadLauncherSetting(std::u16string_view name, uint32_t defaultValue) {
  CRegistryKey key;  // the main program's profile, where its options page writes
  if (!key.Open(0, zelvo::profile::kLauncher, false)) return defaultValue;
  return key.GetDWORD(name, defaultValue);
}

bool CLauncher::ShouldShowLauncher() {
  return ReadLauncherSetting(zelvo::profile::kShowLauncher, 1) != 0 && FindMainProgram(true);
}

void CLauncher::StartOrSignalMain(bool clipboard) {
  bool started = false;
  if (platform::FindTopLevelWindow(kMainTitle)) {
    platform::ShowTopLevelWindow(kMainTitle);
  } else {
    started = desktop_.StartProcess(mainProgramPath_,
                                    clipboard ? QStringList{QStringLiteral("/clipboard")} : QStringList{});
    if (!started) ShowLauncherMessage(IDS_CANNOT_RUN);
  }
  // A program started with "/clipboard" reads the clipboard itself.
  if (!clipboard || started) return;
  SignalMainWhenFound();
}

void CLauncher::SignalMainWhenFound() {
  const int64_t begin = desktop_.SteadyMilliseconds();
  for (;;) {
    if (platform::FindTopLevelWindow(kMainTitle)) {
      platform::PostWindowMessage(kMainTitle, platform::kMsgTranslateClipboard, 0, 0);
      return;
    }
    if (desktop_.SteadyMilliseconds() - begin >= kSignalWaitMs) return;
    desktop_.Sleep(kPollPauseMs);
  }
}

void CLauncher::ShowHelpTopic(std::u16string_view topic) {
  desktop_.ShowHelp(std::u16string(kHelpCommand) + std::u16string(topic));
}

std::vector<LauncherMenuItem> CLauncher::PrepareLauncherMenu(std::vector<LauncherMenuItem> menu) {
  for (LauncherMenuItem& item : menu) {
    if (item.id == ID_TRANSLATE_CLIPBOARD) item.enabled = desktop_.HasClipboardText();
    if (item.id == ID_RUN) item.enabled = FindMainProgram(false);
  }
  return menu;
}

void CLauncher::ShowLauncherMessage(uint32_t stringId) {
  for (const LauncherString& s : kStrings)
    if (s.id == stringId) desktop_.ShowMessage(kLauncherTitle, QString::fromLatin1(s.text));
}
