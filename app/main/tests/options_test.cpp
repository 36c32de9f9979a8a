/*
 * Drives the options sheet, the About box and the help command of a started program, and checks
 * the text that describes system and memory. The dialogs are built directly and ended with accept
 * or reject, without being run as modal windows; each new sheet loads its controls from the
 * current settings. Results are read back from the profile, the font globals and the fixture's
 * lists of started programs, help files and messages. The SystemInfo tests pass plain values to
 * formatting functions and need no program.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QRadioButton>
#include <filesystem>
#include <functional>

#include "app/main/about_dlg.h"
#include "app/main/app_state.h"
#include "app/main/options_dlg.h"
#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "app/main/system_info.h"
#include "app/main/tests/app_fixture.h"
#include "platform/window/help_viewer.h"
#include "platform/window/window_messages.h"

namespace {

using namespace zelvo;

using Options = AppFixture;

TEST_F(Options, FontsPagePreselectsTheFaceWithoutRegardToCaseAndOkWritesTheProfile) {
  ASSERT_TRUE(Start());
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  const QString face = families.front();
  // Stored in lower case to show that the box picks the installed spelling, which OK then writes
  // back to the profile.
  g_editorFontName = face.toLower();
  g_editorFontSize = 14;
  COptionsDlg sheet(Frame());
  COptionsFontsDlg& fonts = sheet.FontsPage();
  EXPECT_EQ(fonts.NameCombo()->currentText(), face);
  ASSERT_EQ(fonts.SizeCombo()->count(), 21);
  // A size of one digit is padded to two characters in the text, so the number is read from the
  // item's data.
  EXPECT_EQ(fonts.SizeCombo()->itemText(0), " 8");
  EXPECT_EQ(fonts.SizeCombo()->currentData().toInt(), 14);
  fonts.SizeCombo()->setCurrentIndex(fonts.SizeCombo()->findData(20));
  sheet.accept();
  Frame()->ApplyEditorFont();
  EXPECT_EQ(GetProfileString(u"Fonts", u"FontName"), face);
  EXPECT_EQ(GetProfileInt(u"Fonts", u"FontSize", 0), 20);
  // FontHeight gives a negative height, -16 for 12 points at 96 dots per inch, while pixelSize is
  // positive.
  EXPECT_EQ(Source()->font().pixelSize(), -CMainFrame::FontHeight(20, Source()->logicalDpiY()));
}

// Both boxes show the font in use: a face that is not installed (the default
// "Tahoma" on most desktops) as the face that stands in for it.
TEST_F(Options, shows_the_face_in_use_when_the_remembered_face_is_not_installed) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* face;
    int size;
  };
  for (const Case& c : {Case{"No Such Face", 14}, Case{"Tahoma", 12}}) {
    SCOPED_TRACE(c.face);
    g_editorFontName = c.face;
    g_editorFontSize = c.size;
    Frame()->ApplyEditorFont();
    // QFontInfo tells the face really in use, where the pane's font can still carry the name asked
    // for. ApplyEditorFont has to run first.
    const QString inUse = QFontInfo(Source()->font()).family();
    COptionsDlg sheet(Frame());
    COptionsFontsDlg& fonts = sheet.FontsPage();
    EXPECT_EQ(fonts.NameCombo()->currentText().toLower(), inUse.toLower());
    ASSERT_EQ(fonts.SizeCombo()->count(), 21);
    EXPECT_EQ(fonts.SizeCombo()->currentData().toInt(), c.size);
    sheet.accept();
    EXPECT_EQ(g_editorFontName, fonts.NameCombo()->currentText());
    EXPECT_EQ(g_editorFontSize, c.size);
  }
}

TEST_F(Options, LauncherPageClosesTheLauncherOrStartsItOnce) {
  ASSERT_TRUE(Start());
  // This endpoint bears the launcher's window title, so it receives what the program posts to the
  // launcher.
  platform::CWindowEndpoint launcher;
  ASSERT_TRUE(launcher.Open(platform::kLauncherWindowTitle));
  int closeRequests = 0;
  QObject::connect(&launcher, &platform::CWindowEndpoint::MessagePosted,
                   [&](quint32 message, quint32, quint32) { closeRequests += message == platform::kMsgCloseLauncher; });
  // Off, twice: the close request goes out even when it was already off.
  for (int round = 1; round <= 2; ++round) {
    COptionsDlg sheet(Frame());
    sheet.IconPage().ShowCheck()->setChecked(false);
    sheet.IconPage().OpenMode()->setChecked(true);
    sheet.accept();
    ASSERT_TRUE(PumpUntil([&] { return closeRequests == round; }));
  }
  // The fallback is the opposite of the expected value, so a value that was not written fails the
  // check.
  EXPECT_EQ(GetProfileInt(u"Launcher", u"Show Launcher", 1), 0);
  EXPECT_EQ(GetProfileInt(u"Launcher", u"Launcher Mode", 0), 1);
  EXPECT_TRUE(started_.empty());
  // On from off starts it; OK again without a change does not start a second.
  for (int round = 0; round < 2; ++round) {
    COptionsDlg sheet(Frame());
    EXPECT_TRUE(sheet.IconPage().OpenMode()->isChecked());
    sheet.IconPage().ShowCheck()->setChecked(true);
    sheet.accept();
  }
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_TRUE(started_[0].endsWith("/pzlaunch"));
  EXPECT_EQ(GetProfileInt(u"Launcher", u"Show Launcher", 0), 1);
  // Cancel changes nothing.
  COptionsDlg sheet(Frame());
  sheet.IconPage().ShowCheck()->setChecked(false);
  sheet.reject();
  EXPECT_EQ(GetProfileInt(u"Launcher", u"Show Launcher", 0), 1);
}

// The list of installed products and the information box stay empty, also
// with directions installed.
TEST_F(Options, AboutListsNoProducts) {
  InstallDirection(u"Russian-English", 0x00010002, u"RE");
  ASSERT_TRUE(Start());
  CAboutDlg about(Frame());
  EXPECT_EQ(about.ProductList()->count(), 0);
}

TEST_F(Options, HelpOpensTheDevicesHelpFileOrSaysThereIsNone) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Frame()->RunCommand(ID_HELP));
  ASSERT_EQ(helps_.size(), 1u);
  EXPECT_TRUE(helps_[0].endsWith("/Pocket Zelvo Help/zelvo.htc")) << helps_[0].toStdString();
  EXPECT_TRUE(shown_.empty());
  // Replaces the fixture's recorder with a function that reports no viewer, so the message
  // appears.
  AppServices().showHelp = [](const QString&) { return platform::HelpResult::kNoViewer; };
  CAboutDlg about(Frame());
  about.OnHelp();
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], LoadString(IDS_NO_HELP));
}

// The real help viewer with the page the help component puts on the device.
TEST_F(Options, HelpAndTheAboutDialogsHelpShowTheProgramsPage) {
  const std::filesystem::path folder = root_ / "Windows" / "Pocket Zelvo Help";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(std::filesystem::path(ZELVO_HELP_DIR) / "zelvo.htc", folder / "zelvo.htc");
  AppServices().showHelp = platform::ShowHelpFile;
  ASSERT_TRUE(Start());
  const std::function<void()> commands[] = {[this] { Frame()->RunCommand(ID_HELP); },
                                            [this] { CAboutDlg(Frame()).OnHelp(); }};
  for (const auto& command : commands) {
    // A viewer left open could satisfy the checks below without the command having done anything.
    if (platform::CurrentHelpViewer()) platform::CurrentHelpViewer()->close();
    command();
    platform::CHelpViewer* viewer = platform::CurrentHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(std::filesystem::path(viewer->CurrentPage().toStdString()), folder / "zelvo.htc");
    EXPECT_EQ(viewer->windowTitle(), "Pocket Zelvo Help");
    viewer->close();
  }
  EXPECT_TRUE(shown_.empty());
  // The page is looked for anew at each command, so removing it during the run brings the message
  // for missing help.
  std::filesystem::remove(folder / "zelvo.htc");
  Frame()->RunCommand(ID_HELP);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], LoadString(IDS_NO_HELP));
}

TEST(SystemInfo, SizesInKilobytesWith64BitArithmetic) {
  SystemFacts facts;
  facts.memory = {32ull << 20, 8ull << 20};
  facts.store = SpaceInfo{16ull << 20, 1ull << 20};
  // 6 shifted by 30 is 6442450944 bytes, more than 32 bits hold. It must come out as 6291456 KB;
  // cut to 32 bits it would be 2097152 KB. Free is larger than total here, which the formatting
  // does not mind.
  facts.card = SpaceInfo{64ull << 20, 6ull << 30};
  EXPECT_EQ(FormatSystemInfo(facts),
            "Program memory: total 32768 KB, 8192 KB free\n"
            "Storage memory: total 16384 KB, 1024 KB free\n"
            "PC Card: total 65536 KB, 6291456 KB free\n");
  // The two missing values differ: without store facts the storage line is dropped, without card
  // facts the line stays and says "not available", as long as canAskCard holds.
  facts.card.reset();
  facts.store.reset();
  facts.osMajor = 3, facts.osMinor = 0, facts.osBuild = 11171;
  EXPECT_EQ(FormatSystemInfo(facts),
            "Windows CE version 3.0.11171\n"
            "Program memory: total 32768 KB, 8192 KB free\n"
            "PC Card: not available\n");
  facts.canAskCard = false;
  EXPECT_EQ(FormatSystemInfo(facts).count('\n'), 2);
  // osMajor decides the first line: with it the version is built from the three numbers, without
  // it osName is shown, and the minor and build numbers left here have no effect.
  facts.osMajor.reset();
  facts.osName = "Linux 6.1.0-18-amd64, Debian GNU/Linux 12 (bookworm)";
  EXPECT_EQ(FormatSystemInfo(facts),
            "Linux 6.1.0-18-amd64, Debian GNU/Linux 12 (bookworm)\n"
            "Program memory: total 32768 KB, 8192 KB free\n");
}

TEST(SystemInfo, OperatingSystemFromKernelAndOsRelease) {
  struct Case {
    const char* osRelease;
    const char* line;
  };
  // PRETTY_NAME is used alone when present. Otherwise NAME is joined with the version, taken from
  // VERSION in one case and VERSION_ID in another. Values may stand in double quotes, single
  // quotes or none, and a backslash before a quote is removed. An empty text leaves just the
  // kernel's name and release.
  const Case cases[] = {
      {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n",
       "Linux 6.1.0, Debian GNU/Linux 12 (bookworm)"},
      {"NAME='Fedora Linux'\nVERSION=\"39 (Workstation \\\"Edition\\\")\"\n", "Linux 6.1.0, Fedora Linux 39 (Workstation \"Edition\")"},
      {"NAME=Alpine\nVERSION_ID=3.19.1\n", "Linux 6.1.0, Alpine 3.19.1"},
      {"", "Linux 6.1.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DescribeOperatingSystem("Linux", "6.1.0", QString::fromUtf8(c.osRelease)), QString::fromUtf8(c.line))
        << c.osRelease;
}

}  // namespace
