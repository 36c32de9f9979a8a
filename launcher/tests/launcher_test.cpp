/*
 * Runs the launcher from start to end against a temporary device and registry, mostly with a fake
 * desktop in place of Qt's. A typical test stores registry values, calls Start, sends icon events
 * through the callback the fake was given, lets the event queue run and then reads what the fake
 * recorded. The fake's clock moves only in Sleep, so the ten-second wait costs no real time.
 * Messages to the main window travel through real endpoints, so tests pump events until they
 * arrive. The last two tests cover the Qt side: choosing the host program and showing help pages.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "launcher/launcher.h"
#include "launcher/qt_desktop.h"
#include "platform/device/device.h"
#include "platform/registry/registry.h"
#include "platform/window/help_viewer.h"
#include "platform/window/window_messages.h"

namespace {

namespace fs = std::filesystem;
using platform::RegistryStore;

const QString kMainTitle = QString::fromLatin1(platform::kMainWindowTitle);
const QString kLauncherTitle = QString::fromLatin1(platform::kLauncherWindowTitle);
constexpr char16_t kProgram[] = u"\\Program Files\\Zelvo\\pzelvo.exe";

// A desktop that records what the launcher asks and answers as the test says.
class CFakeDesktop final : public ILauncherDesktop {
 public:
  bool AddTrayIcon(const QString& tip, std::function<void(uint32_t)> onMouse) override {
    if (iconFails) return false;
    this->tip = tip;
    this->onMouse = std::move(onMouse);
    iconShown = true;
    return true;
  }
  // Only the flag changes; onMouse stays set, so a test has to read iconShown to learn that the
  // icon is gone.
  void RemoveTrayIcon() override { iconShown = false; }
  // Nothing runs out by itself: the callback waits here until Hold calls it. Since KillTimer
  // erases the entry, an empty map later proves that the launcher killed its timer.
  bool SetTimer(uint32_t id, int milliseconds, std::function<void()> onFire) override {
    timers[id] = {milliseconds, std::move(onFire)};
    return true;
  }
  void KillTimer(uint32_t id) override { timers.erase(id); }
  QSize ScreenSize() override { return {240, 320}; }
  uint32_t TrackMenu(const std::vector<LauncherMenuItem>& items, QPoint corner) override {
    menus.push_back(items);
    menuCorner = corner;
    // The hook is cleared before it is called, so a second menu opened from inside it would not
    // run it again and recurse.
    if (whileMenuOpen) std::exchange(whileMenuOpen, nullptr)();
    return menuAnswer;
  }
  bool HasClipboardText() override { return clipboardText; }
  void Beep() override { ++beeps; }
  void ShowMessage(const QString& title, const QString& text) override { messages.push_back(title + ": " + text); }
  bool StartProcess(const std::u16string& path, const QStringList& arguments) override {
    starts.push_back({path, arguments});
    return startWorks;
  }
  void ShowHelp(const std::u16string& path) override { helps.push_back(path); }
  int64_t SteadyMilliseconds() override { return now; }
  // Advances the fake clock instead of waiting. onSleep then lets a test change something between
  // two polls, such as opening the main window.
  void Sleep(int milliseconds) override {
    now += milliseconds;
    if (onSleep) onSleep();
  }

  void Tap() {
    onMouse(WM_LBUTTONDOWN);
    onMouse(WM_LBUTTONUP);
  }
  // The tap timer runs out.
  void Hold() {
    onMouse(WM_LBUTTONDOWN);
    // When the press set no timer, this returns from Hold only; the calling test goes on and fails
    // at its own checks.
    ASSERT_EQ(timers.count(kTapTimerId), 1u);
    EXPECT_EQ(timers[kTapTimerId].first, 650);
    // A copy, because the callback may kill its own timer, and KillTimer erases the map entry that
    // holds the function.
    auto fire = timers[kTapTimerId].second;
    fire();
  }

  struct Start {
    std::u16string path;
    QStringList arguments;
  };
  bool iconFails = false, iconShown = false, clipboardText = false, startWorks = true;
  QString tip;
  std::function<void(uint32_t)> onMouse;
  std::map<uint32_t, std::pair<int, std::function<void()>>> timers;
  std::vector<std::vector<LauncherMenuItem>> menus;
  QPoint menuCorner;
  uint32_t menuAnswer = 0;
  int beeps = 0;
  QStringList messages;
  std::vector<Start> starts;
  std::vector<std::u16string> helps;
  // With a start at 1000 a wait has to measure a difference: the raw reading would reach 10000
  // after only 9000 ms.
  int64_t now = 1000;
  std::function<void()> onSleep;
  std::function<void()> whileMenuOpen;  // runs once inside the next TrackMenu
};

// Measures real time, unlike the fake's clock: after 5 seconds it gives up, so a message that
// never comes fails the test instead of hanging it. A condition that already holds returns without
// pumping.
bool PumpUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// Lets the launcher's posted messages run.
void Settle() {
  // Several passes, since handling one message can post another. Tests also call this before
  // checking that something did not happen, where there is no condition to pump for.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

struct Posted {
  quint32 message, wParam, lParam;
};

// A main program window: it records what it is posted and asked.
struct CMainWindow {
  // The constructor only connects the signals; until Open is called no window has the title, so a
  // test decides when the main program appears. The lambdas hold this, so the object must stay
  // where it was built.
  CMainWindow() {
    QObject::connect(&endpoint, &platform::CWindowEndpoint::MessagePosted, &endpoint,
                     [this](quint32 m, quint32 w, quint32 l) { posted.push_back({m, w, l}); });
    QObject::connect(&endpoint, &platform::CWindowEndpoint::ShowRequested, &endpoint, [this] { ++shown; });
  }
  bool Open() { return endpoint.Open(kMainTitle); }
  platform::CWindowEndpoint endpoint;
  std::vector<Posted> posted;
  int shown = 0;
};

class Launcher : public ::testing::Test {
 protected:
  // The steps depend on each other: the registry is attached to the current device, and SetPath
  // writes into that registry. Each test has a fixture and a temporary folder of its own, so apart
  // from the path no setting is stored at its start.
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    // A runtime folder of our own: no real launcher or main program is reached.
    fs::create_directories(temp_.filePath("runtime").toStdString());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(temp_.filePath("runtime")));
    ASSERT_TRUE(platform::AttachDevice(temp_.filePath("device").toStdString(), true));
    ASSERT_TRUE(platform::AttachDeviceRegistry(*platform::CurrentDevice()));
    SetPath(u"\\Program Files\\Zelvo");
  }
  void TearDown() override {
    // Detached in the reverse order of SetUp, the registry before the device it lives on. The
    // folder itself goes later, with temp_.
    platform::DetachDeviceRegistry();
    platform::DetachDevice();
  }

  // Also expects success for a key that is already there, which lets SetPath, RemovePath and
  // SetSetting be called repeatedly in one test.
  RegistryStore::KeyId Key(const std::u16string& path) {
    RegistryStore::KeyId key = 0;
    EXPECT_EQ(platform::DeviceRegistry()->CreateKey(RegistryStore::kCurrentUser, path, &key), platform::ERROR_SUCCESS);
    return key;
  }
  void SetPath(const std::u16string& path) {
    std::vector<uint8_t> data = platform::StringData(path);
    platform::DeviceRegistry()->SetValue(Key(u"Software\\Zelvo Labs\\Pocket Zelvo"), u"Path", platform::REG_SZ,
                                         data.data(), data.size());
  }
  void RemovePath() {
    platform::DeviceRegistry()->DeleteValue(Key(u"Software\\Zelvo Labs\\Pocket Zelvo"), u"Path");
  }
  // The value stays stored for the rest of the test, so in a loop over cases it carries over to
  // the next launcher unless it is set again.
  void SetSetting(const std::u16string& name, DWORD value) {
    platform::DeviceRegistry()->SetValue(Key(u"Software\\Zelvo Labs\\Pocket Zelvo\\Pocket Zelvo\\Launcher"), name,
                                         platform::REG_DWORD, &value, 4);
  }

  QTemporaryDir temp_;
  CFakeDesktop desktop_;
};

TEST_F(Launcher, StartsAsTheSettingAndTheCommandLineSay) {
  struct Case {
    const char* commandLine;
    std::optional<DWORD> showLauncher;
    bool runs;
  };
  // The case without a stored value has to come first, because the later ones store it; absent
  // counts as 1. The rest show that "/always" overrides a 0, that it is matched as a prefix
  // without regard to case ("/alwaysfoo" and "/ALWAYS" count), and that "/alway" or a missing
  // slash does not match.
  const Case cases[] = {
      {"", std::nullopt, true}, {"", 1, true},           {"", 0, false},         {"/always", 0, true},
      {"/always x", 0, true},   {"/alwaysfoo", 0, true}, {"/alway", 0, false},   {"/ALWAYS", 0, true},
      {"always", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.commandLine) + " show " + (c.showLauncher ? std::to_string(*c.showLauncher) : "-"));
    if (c.showLauncher) SetSetting(u"Show Launcher", *c.showLauncher);
    CFakeDesktop desktop;
    CLauncher launcher(desktop);
    EXPECT_EQ(launcher.Start(QString::fromLatin1(c.commandLine)), c.runs);
    EXPECT_EQ(desktop.iconShown, c.runs);
    // Also checks that the previous case left nothing behind: the third case expects no window
    // although the second one had opened it.
    EXPECT_EQ(platform::FindTopLevelWindow(kLauncherTitle), c.runs);
    EXPECT_TRUE(desktop.messages.isEmpty());
    if (c.runs) {
      EXPECT_EQ(desktop.tip, kLauncherTitle);
    }
  }
}

TEST_F(Launcher, WithoutTheMainProgramsPathItSaysSoAndEnds) {
  RemovePath();
  struct Case {
    const char* commandLine;
    DWORD showLauncher;
    bool tells;
  };
  // With the setting at 0 and no "/always", ShouldShowLauncher stops before it reads the path, so
  // the missing path goes unmentioned. The other two cases want the launcher and therefore get the
  // message.
  for (const Case& c : {Case{"", 1, true}, Case{"/always", 0, true}, Case{"", 0, false}}) {
    SCOPED_TRACE(c.commandLine);
    SetSetting(u"Show Launcher", c.showLauncher);
    CFakeDesktop desktop;
    CLauncher launcher(desktop);
    EXPECT_FALSE(launcher.Start(QString::fromLatin1(c.commandLine)));
    EXPECT_EQ(desktop.messages, c.tells ? QStringList{"Pocket Zelvo Launcher: Cannot find Pocket Zelvo."} : QStringList{});
  }
}

TEST_F(Launcher, refuses_a_program_path_longer_than_the_device_allows) {
  struct Case {
    std::u16string folder;
    std::u16string program;  // empty: refused
  };
  // The backslash and 247 letters make 248 characters, and "\pzelvo.exe" adds 11: 259, the longest
  // path accepted. One more letter gives 260 and is refused. The registry value is then still only
  // about 500 bytes, under the limit of 520, so it is the length of the joined path that decides.
  const std::u16string fits = u"\\" + std::u16string(247, u'a');  // with "\pzelvo.exe", 259 characters
  const Case cases[] = {
      {u"\\Program Files\\Zelvo", kProgram},
      {u"\\Program Files\\Zelvo\\", kProgram},
      {fits, fits + u"\\pzelvo.exe"},
      {fits + u"a", u""},
  };
  for (const Case& c : cases) {
    SetPath(c.folder);
    CFakeDesktop desktop;
    CLauncher launcher(desktop);
    EXPECT_EQ(launcher.FindMainProgram(true), !c.program.empty());
    // After a refusal the path is still empty, because FindMainProgram stores it only once the
    // checks have passed. The folder with a trailing backslash must give the same path as the one
    // without.
    EXPECT_EQ(launcher.MainProgramPath(), c.program);
    EXPECT_EQ(desktop.messages.size(), c.program.empty() ? 1 : 0);
  }
}

TEST_F(Launcher, ShortTapTranslatesTheClipboardOrRunsTheProgram) {
  struct Case {
    DWORD mode;
    bool clipboardText;
    std::optional<QStringList> started;  // none: a beep
  };
  // Mode 1 runs the program whether or not there is text. Mode 0 needs text and beeps without it,
  // and so does the unknown mode 7. An empty list means a start without arguments, which is not
  // the same as nullopt, no start at all.
  const Case cases[] = {
      {0, true, QStringList{"/clipboard"}},
      {1, true, QStringList{}},
      {1, false, QStringList{}},
      {0, false, std::nullopt},
      {7, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    SetSetting(u"Launcher Mode", c.mode);
    CFakeDesktop desktop;
    desktop.clipboardText = c.clipboardText;
    CLauncher launcher(desktop);
    ASSERT_TRUE(launcher.Start(""));
    desktop.Tap();
    // The tap's command reaches the launcher through its message queue, so it has not run until
    // the events are processed.
    Settle();
    EXPECT_TRUE(desktop.timers.empty());
    EXPECT_TRUE(desktop.menus.empty());
    // A program started with "/clipboard" is not waited for.
    EXPECT_EQ(desktop.now, 1000);
    // No main window exists in this test, so a wait for one would have moved the fake clock from
    // 1000 to 11000.
    EXPECT_EQ(desktop.beeps, c.started ? 0 : 1);
    ASSERT_EQ(desktop.starts.size(), c.started ? 1u : 0u);
    if (!c.started) continue;
    EXPECT_EQ(desktop.starts[0].path, kProgram);
    EXPECT_EQ(desktop.starts[0].arguments, *c.started);
  }
}

TEST_F(Launcher, HoldOpensTheMenuAndTheReleaseDoesNothing) {
  // With text on the clipboard a tap would start the program, so the empty list of starts below
  // shows that the release after a hold does not count as a tap.
  desktop_.clipboardText = true;
  CLauncher launcher(desktop_);
  ASSERT_TRUE(launcher.Start(""));
  desktop_.Hold();
  ASSERT_EQ(desktop_.menus.size(), 1u);
  // 30 pixels in from the right and bottom edges of the fake's 240 by 320 screen.
  EXPECT_EQ(desktop_.menuCorner, QPoint(210, 290));
  std::vector<uint32_t> ids;
  for (const LauncherMenuItem& item : desktop_.menus[0]) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<uint32_t>{110, 111, 0, 106, 112, 0, 113}));
  // The timer would repeat until killed, so the launcher has to kill it when the hold is
  // recognised, or the menu would open again.
  EXPECT_TRUE(desktop_.timers.empty());
  desktop_.onMouse(WM_LBUTTONUP);
  Settle();
  EXPECT_TRUE(desktop_.starts.empty());
  EXPECT_EQ(desktop_.beeps, 0);
  EXPECT_EQ(desktop_.menus.size(), 1u);
}

TEST_F(Launcher, keeps_one_menu_when_the_icon_is_held_while_its_menu_is_open) {
  CLauncher launcher(desktop_);
  ASSERT_TRUE(launcher.Start(""));
  desktop_.menuAnswer = ID_HELP;
  // This second hold happens inside TrackMenu, as when the icon is pressed while the menu's event
  // loop is running. It sets and fires the tap timer as usual but must not open another menu.
  desktop_.whileMenuOpen = [this] { desktop_.Hold(); };
  desktop_.Hold();
  EXPECT_EQ(desktop_.menus.size(), 1u);
  Settle();
  // The choice from the one menu is carried out exactly once; a nested menu would have answered
  // ID_HELP a second time.
  EXPECT_EQ(desktop_.helps.size(), 1u);
  // The menu is gone: the next hold opens it again.
  desktop_.Hold();
  EXPECT_EQ(desktop_.menus.size(), 2u);
}

TEST_F(Launcher, GreysTranslateWithoutClipboardTextAndRunWithoutAKnownPath) {
  auto enabled = [](const std::vector<LauncherMenuItem>& menu, uint32_t id) {
    for (const LauncherMenuItem& item : menu)
      if (item.id == id) return item.enabled;
    return false;
  };
  // This launcher has not been started, so mainProgramPath_ is empty and FindMainProgram(false)
  // answers false without showing a message.
  CLauncher launcher(desktop_);
  // Before the registry was read the path is not known.
  EXPECT_FALSE(enabled(launcher.PrepareLauncherMenu(LauncherMenu()), ID_RUN));
  ASSERT_TRUE(launcher.Start(""));
  // The clipboard changes between two holds of the same launcher, so the item has to be worked out
  // anew each time the menu opens.
  for (bool text : {false, true}) {
    desktop_.clipboardText = text;
    desktop_.Hold();
    ASSERT_FALSE(desktop_.menus.empty());
    EXPECT_EQ(enabled(desktop_.menus.back(), ID_TRANSLATE_CLIPBOARD), text);
    EXPECT_TRUE(enabled(desktop_.menus.back(), ID_RUN));
    EXPECT_TRUE(enabled(desktop_.menus.back(), ID_EXIT));
  }
}

TEST_F(Launcher, MenuCommandsAndTheHelpKey) {
  struct Case {
    uint32_t chosen;
    const char16_t* help;  // null: no help shown
    bool starts, ends;
  };
  // The topic is appended to "file:Pocket Zelvo Help\", so Customize and Help differ only in the
  // page. Run starts the program because no main window is open. An answer of 0, a menu closed
  // without a choice, must leave everything as it was.
  const Case cases[] = {
      {ID_CUSTOMIZE, u"file:Pocket Zelvo Help\\nebrix.htp", false, false},
      {ID_HELP, u"file:Pocket Zelvo Help\\pzlaunch.htc", false, false},
      {ID_RUN, nullptr, true, false},
      {ID_EXIT, nullptr, false, true},
      {0, nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    CFakeDesktop desktop;
    desktop.menuAnswer = c.chosen;
    CLauncher launcher(desktop);
    ASSERT_TRUE(launcher.Start(""));
    desktop.Hold();
    Settle();
    EXPECT_EQ(desktop.helps, c.help ? std::vector<std::u16string>{c.help} : std::vector<std::u16string>{});
    EXPECT_EQ(desktop.starts.size(), c.starts ? 1u : 0u);
    EXPECT_EQ(launcher.HasQuit(), c.ends);
    EXPECT_EQ(desktop.iconShown, !c.ends);
  }
  // The launchers of the loop are gone by now; one still running would make this Start answer
  // false.
  CLauncher launcher(desktop_);
  ASSERT_TRUE(launcher.Start(""));
  // Shows the same page as the menu's Help, and does so within the call: no events are pumped
  // before the check.
  EXPECT_TRUE(launcher.LauncherWndProc(WM_HELP, 0, 0));
  EXPECT_EQ(desktop_.helps, std::vector<std::u16string>{u"file:Pocket Zelvo Help\\pzlaunch.htc"});
}

TEST_F(Launcher, TranslateClipboardRaisesTheRunningMainProgramAndPostsIt1191) {
  CMainWindow main;
  ASSERT_TRUE(main.Open());
  desktop_.clipboardText = true;
  CLauncher launcher(desktop_);
  ASSERT_TRUE(launcher.Start(""));
  desktop_.Tap();
  // Waits for both, since the request to show the window and the posted message are separate
  // signals. The main window is found at once, so StartOrSignalMain starts nothing and the first
  // poll already posts the message.
  ASSERT_TRUE(PumpUntil([&] { return !main.posted.empty() && main.shown > 0; }));
  EXPECT_EQ(main.posted[0].message, platform::kMsgTranslateClipboard);
  EXPECT_EQ(main.posted[0].wParam, 0u);
  EXPECT_EQ(main.posted[0].lParam, 0u);
  EXPECT_TRUE(desktop_.starts.empty());
  // Run only raises it.
  launcher.LauncherWndProc(WM_COMMAND, ID_RUN, 0);
  ASSERT_TRUE(PumpUntil([&] { return main.shown > 1; }));
  // Gives a wrongly posted second message time to arrive before the count is checked.
  Settle();
  EXPECT_EQ(main.posted.size(), 1u);
  EXPECT_TRUE(desktop_.starts.empty());
}

TEST_F(Launcher, AFailedStartStillWaitsForTheMainWindow) {
  // After a failed start StartOrSignalMain shows the message but does not return: with the
  // clipboard requested it goes on to poll, since the window may still appear by other means.
  desktop_.startWorks = false;
  CLauncher launcher(desktop_);
  ASSERT_TRUE(launcher.Start(""));
  // The window never comes: the wait ends after ten seconds.
  const int64_t begin = desktop_.now;
  launcher.StartOrSignalMain(true);
  EXPECT_EQ(desktop_.messages, QStringList{"Pocket Zelvo Launcher: Cannot run Pocket Zelvo."});
  // The poll pauses 50 ms at a time, so the fake clock reaches 10000 after 200 pauses. The upper
  // bound leaves room for less than two more.
  EXPECT_GE(desktop_.now - begin, 10000);
  EXPECT_LT(desktop_.now - begin, 10100);

  // The window comes during the wait: it is told to translate.
  CMainWindow main;
  int sleeps = 0;
  // The window opens during the fifth pause, and the look that follows finds it. The count staying
  // at 5 shows that the wait ends there, without a further pause.
  desktop_.onSleep = [&] {
    if (++sleeps == 5) main.Open();
  };
  launcher.StartOrSignalMain(true);
  EXPECT_EQ(sleeps, 5);
  ASSERT_TRUE(PumpUntil([&] { return !main.posted.empty(); }));
  EXPECT_EQ(main.posted[0].message, platform::kMsgTranslateClipboard);

  // Without the clipboard there is no wait.
  main.endpoint.Close();
  // With the main window closed again the start is tried and fails once more, but without the
  // clipboard the function returns before polling.
  sleeps = 0;
  launcher.StartOrSignalMain(false);
  EXPECT_EQ(sleeps, 0);
}

TEST_F(Launcher, ASecondLauncherSignalsTheMainProgramAndEnds) {
  CLauncher first(desktop_);
  ASSERT_TRUE(first.Start(""));
  CMainWindow main;
  ASSERT_TRUE(main.Open());
  // The second launcher has a desktop of its own, so what it does can be told apart from what the
  // first one does.
  CFakeDesktop second;
  second.clipboardText = true;
  CLauncher again(second);
  // Start answers false because another launcher's window exists, yet the translate request has
  // been passed on to the main program. The first launcher must keep running undisturbed.
  EXPECT_FALSE(again.Start(""));
  EXPECT_FALSE(second.iconShown);
  ASSERT_TRUE(PumpUntil([&] { return !main.posted.empty(); }));
  EXPECT_EQ(main.posted[0].message, platform::kMsgTranslateClipboard);
  EXPECT_TRUE(first.IsWindowOpen());

  // With "Launcher Mode" 1 it starts the main program when none runs.
  main.endpoint.Close();
  SetSetting(u"Launcher Mode", 1);
  CFakeDesktop third;
  CLauncher once(third);
  EXPECT_FALSE(once.Start(""));
  // The mode applies here as it does to a tap: 1 starts the program without "/clipboard", and
  // nobody is signalled.
  ASSERT_EQ(third.starts.size(), 1u);
  EXPECT_TRUE(third.starts[0].arguments.isEmpty());
}

TEST_F(Launcher, Message1189EndsIt) {
  // LauncherMain does not return until the launcher ends, so the closing message is queued
  // beforehand. The timer fires only once events are processed, and the message goes to the
  // launcher by its window title.
  QTimer::singleShot(0, [] { platform::PostWindowMessage(kLauncherTitle, platform::kMsgCloseLauncher); });
  EXPECT_EQ(LauncherMain(desktop_, ""), 0);
  EXPECT_FALSE(desktop_.iconShown);
  EXPECT_FALSE(platform::FindTopLevelWindow(kLauncherTitle));
}

TEST_F(Launcher, AnIconThatCannotBeAddedEndsItQuietly) {
  desktop_.iconFails = true;
  CLauncher launcher(desktop_);
  // The window must not outlive the failure: a leftover one would make the next launcher take this
  // one for running and end.
  EXPECT_FALSE(launcher.Start(""));
  EXPECT_TRUE(launcher.HasQuit());
  EXPECT_FALSE(platform::FindTopLevelWindow(kLauncherTitle));
  EXPECT_TRUE(desktop_.messages.isEmpty());
  // A launcher that ends at its start still answers 0; the exit code 1 belongs to a missing
  // device, as the next test shows.
  EXPECT_EQ(LauncherMain(desktop_, ""), 0);
}

TEST_F(Launcher, without_a_device_says_it_cannot_find_pocket_zelvo_and_ends_with_1) {
  const QString plainFile = temp_.filePath("plain");
  // Creates an empty regular file, so one case names something that exists but is not a folder.
  QFile(plainFile).open(QIODevice::WriteOnly);
  fs::create_directories(temp_.filePath("empty").toStdString());
  struct Case {
    QStringList arguments;
    int status;
    bool tells;
  };
  // Covers both spellings of the option and its place before or after the launcher's own
  // arguments. The folder that is missing, the one that is empty and the plain file are all
  // refused as devices.
  const Case cases[] = {
      {{"--device", temp_.filePath("nowhere")}, 1, true},
      {{"--device=" + temp_.filePath("empty"), "/always"}, 1, true},
      {{"--device", plainFile}, 1, true},
      // A device: the launcher runs (here its icon cannot be made).
      {{"/always", "--device", temp_.filePath("device")}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    CFakeDesktop desktop;
    // Without this the last case would enter the message loop and never return; with it the
    // launcher ends at once with 0.
    desktop.iconFails = true;
    EXPECT_EQ(LauncherProgram(desktop, c.arguments), c.status);
    EXPECT_EQ(desktop.messages, c.tells ? QStringList{"Pocket Zelvo Launcher: Cannot find Pocket Zelvo."} : QStringList{});
  }
  // Nothing is made where no device was.
  EXPECT_FALSE(fs::exists(temp_.filePath("nowhere").toStdString()));
  // The empty folder must still be empty: a refused path is not turned into a new device.
  EXPECT_TRUE(fs::is_empty(temp_.filePath("empty").toStdString()));
}

TEST_F(Launcher, RunsTheDevicesProgramOrTheOneBesideIt) {
  const fs::path device = platform::CurrentDevice()->Root();
  const fs::path bin = temp_.filePath("bin").toStdString();
  fs::create_directories(device / "Program Files" / "Zelvo");
  fs::create_directories(bin);
  // Writing comes before setting the permissions. A later call rewrites the same file, which works
  // because its owner kept the right to write.
  auto make = [](const fs::path& file, fs::perms perms) {
    std::ofstream(file) << "#!/bin/sh\n";
    fs::permissions(file, perms);
  };
  // A copy that cannot be run stands for the program beside the launcher.
  make(device / "Program Files" / "Zelvo" / "pzelvo.exe", fs::perms::owner_read | fs::perms::owner_write);
  // The copy on the device lacks the execute bit and the bin folder is still empty, so neither
  // place offers a program.
  EXPECT_EQ(HostProgramFor(kProgram, bin), fs::path());
  make(bin / "pzelvo", fs::perms::owner_all);
  EXPECT_EQ(HostProgramFor(kProgram, bin), bin / "pzelvo");
  make(device / "Program Files" / "Zelvo" / "pzelvo.exe", fs::perms::owner_all);
  // Both places now hold a program that can be run, and the device's own copy wins.
  EXPECT_EQ(HostProgramFor(kProgram, bin), device / "Program Files" / "Zelvo" / "pzelvo.exe");
  // bin/pzelvo exists by now, so an empty answer means that the path leading above the device's
  // root was refused before the folder beside the launcher was tried.
  EXPECT_EQ(HostProgramFor(u"\\..\\pzelvo.exe", bin), fs::path());
}

// The Qt desktop hands the help commands to the help viewer, which shows the
// pages the help component put on the device.
TEST_F(Launcher, HelpCommandsShowTheirPagesFromTheDevicesHelpFolder) {
  const fs::path folder = platform::CurrentDevice()->Root() / "Windows" / "Pocket Zelvo Help";
  fs::create_directories(folder);
  // The real pages are copied from the folder named by ZELVO_HELP_DIR, so the titles below are
  // checked against their actual content.
  for (const char* page : {"pzlaunch.htc", "nebrix.htp"}) fs::copy_file(fs::path(ZELVO_HELP_DIR) / page, folder / page);
  CQtLauncherDesktop desktop;
  // Start is not called: the help commands are handled directly by LauncherWndProc and need
  // neither window nor icon.
  CLauncher launcher(desktop);
  struct Case {
    uint32_t message, wParam;
    const char* page;
    const char* title;
  };
  constexpr Case kCases[] = {{WM_COMMAND, ID_CUSTOMIZE, "nebrix.htp", "Customizing the Launcher"},
                             {WM_COMMAND, ID_HELP, "pzlaunch.htc", "Pocket Zelvo Launcher Help"},
                             {WM_HELP, 0, "pzlaunch.htc", "Pocket Zelvo Launcher Help"}};
  for (const Case& c : kCases) {
    // Closed before each command, so that a visible viewer proves that this command opened it and
    // not an earlier one.
    if (platform::CurrentHelpViewer()) platform::CurrentHelpViewer()->close();
    EXPECT_TRUE(launcher.LauncherWndProc(c.message, c.wParam, 0));
    platform::CHelpViewer* viewer = platform::CurrentHelpViewer();
    ASSERT_NE(viewer, nullptr) << c.page;
    EXPECT_TRUE(viewer->isVisible()) << c.page;
    EXPECT_EQ(fs::path(viewer->CurrentPage().toStdString()), folder / c.page);
    EXPECT_EQ(viewer->windowTitle(), c.title);
  }
  // Without the page the viewer stays as it was and nothing is said.
  fs::remove(folder / "nebrix.htp");
  EXPECT_TRUE(launcher.LauncherWndProc(WM_COMMAND, ID_CUSTOMIZE, 0));
  // The last case of the loop left this page open, and the command for the removed page must not
  // replace it.
  EXPECT_EQ(fs::path(platform::CurrentHelpViewer()->CurrentPage().toStdString()), folder / "pzlaunch.htc");
  // Neither the launcher nor the desktop object holds the viewer, so the test closes it itself.
  platform::CurrentHelpViewer()->close();
}

}  // namespace
