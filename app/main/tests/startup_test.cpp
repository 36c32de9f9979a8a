/*
 * Starts the program on the fixture's device, on a broken one or beside a program that already
 * runs, and checks the window, messages and translations that follow. Tests about a refused start
 * build their own CZelvoApp and call InitInstance, which returns false both for an error and when
 * a running program takes over. Two such objects live in one process and share the current device,
 * its registry and g_pKernel, so what one does to them can reach the other. Messages between them
 * are posted and arrive while PumpUntil runs the event loop.
 */
#include <QComboBox>
#include <QDir>
#include <functional>
#include <fstream>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>

#include "app/core/translation_kernel.h"
#include "app/main/app_state.h"
#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "app/main/tests/app_fixture.h"
#include "platform/window/window_messages.h"

namespace {

using namespace zelvo;

using Startup = AppFixture;

TEST_F(Startup, ShowsTheTwoPanesAndWritesAScreenshot) {
  AddTemplate(u"English-Spanish", u"General", {});
  AddTemplate(u"English-Spanish", u"Computers", {u"COMP"});
  ASSERT_TRUE(Start());
  CMainFrame* frame = Frame();
  ASSERT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->windowTitle(), "Pocket Zelvo");
  EXPECT_TRUE(platform::FindTopLevelWindow("Pocket Zelvo"));
  frame->resize(360, 480);
  Source()->setPlainText(QString::fromUtf8("El perro come.\nLa casa es grande."));
  Frame()->RunCommand(ID_TRANSLATE_TEXT);
  // The sizes read below are settled once the pending resize and layout events have run.
  QCoreApplication::processEvents();
  // Source above, translation below, the source with 1 / 2.5 of the height.
  const QList<int> sizes = frame->GetSplitter()->sizes();
  ASSERT_EQ(sizes.size(), 2);
  EXPECT_LT(Source()->geometry().top(), Target()->geometry().top());
  EXPECT_NEAR(sizes[0], CMainFrame::SourcePaneHeight(frame->GetSplitter()->height()), 1);
  EXPECT_EQ(frame->GetTemplateCombo()->width(), 100);
  EXPECT_EQ(frame->GetTemplateCombo()->currentText(), "General");
  const QImage shot = frame->grab().toImage();
  EXPECT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QStringLiteral(ZELVO_SCREENSHOT)));
}

TEST_F(Startup, PaneAndFontSizesFollowTheHandheldsRules) {
  // 240 / 2.5 is 96, and 601 / 2.5 is 240.4, which becomes 240. Font heights are points times dots
  // per inch over 72, made negative: 12 * 96 / 72 is 16, and 9 * 130 / 72 is 16.25, which becomes
  // -16.
  EXPECT_EQ(CMainFrame::SourcePaneHeight(240), 96);
  EXPECT_EQ(CMainFrame::SourcePaneHeight(601), 240);
  EXPECT_EQ(CMainFrame::FontHeight(12, 96), -16);
  EXPECT_EQ(CMainFrame::FontHeight(9, 130), -16);
  EXPECT_EQ(GetTooltipText(ID_TRANSLATE_TEXT), "Translate");
  EXPECT_EQ(GetTooltipText(ID_TRANSLATE_CLIPBOARD), "Translate Clipboard");
}

TEST_F(Startup, SecondStartBringsTheFirstToTheFrontAndStartsNothing) {
  ASSERT_TRUE(Start());
  CZelvoApp second;
  // Minimized first, so that coming back up proves the second start reached this window.
  Frame()->showMinimized();
  EXPECT_FALSE(second.InitInstance({"--device", QString::fromStdString(root_.string())}));
  EXPECT_EQ(second.GetMainFrame(), nullptr);
  ASSERT_TRUE(PumpUntil([&] { return !Frame()->isMinimized(); }));
  EXPECT_TRUE(shown_.empty());
  // Ending the refused program must not close the device or the kernel that the first one still
  // uses; the translation below needs both.
  second.ExitInstance();
  Source()->setPlainText("sigue");
  Doc()->OnTranslateText();
  EXPECT_EQ(Target()->toPlainText(), "<sigue>") << "the refused start leaves the first one working";
}

// A second start hands its document and device to the first: paths only, and
// whole ones; another device is taken after the save questions, a folder
// that is no device is refused with its message.
TEST_F(Startup, SecondStartHandsItsDocumentAndDeviceToTheFirst) {
  const fs::path other = root_.string() + "-other";
  fs::remove_all(other);
  {
    // The second device is built with the fixture's installers, which work on the current device,
    // so device and registry are switched to it and back again before the program starts. Its
    // registry is detached before root_ is attached. One direction is installed here, which the
    // count further down relies on.
    std::string error;
    ASSERT_TRUE(platform::AttachDevice(other, true, &error)) << error;
    ASSERT_TRUE(platform::AttachDeviceRegistry(*platform::CurrentDevice(), &error)) << error;
    InstallProduct();
    InstallDirection(u"Spanish-English", kSpanishEnglish, u"SE", u"Spanish-English");
    platform::DetachDeviceRegistry();
    ASSERT_TRUE(platform::AttachDevice(root_, false, &error)) << error;
    ASSERT_TRUE(platform::AttachDeviceRegistry(*platform::CurrentDevice(), &error)) << error;
  }
  std::ofstream(root_ / "start.txt") << "uno dos";
  ASSERT_TRUE(Start());
  const QString device = QString::fromStdString(root_.string());
  // A relative name is the second start's: it is made whole before it goes.
  const QString cwd = QDir::currentPath();
  // The name is relative to this folder. The old folder is back before the event loop is pumped,
  // so the first program needs the whole path to find the file.
  QDir::setCurrent(device);
  {
    CZelvoApp second;
    EXPECT_FALSE(second.InitInstance({"start.txt"}));
  }
  QDir::setCurrent(cwd);
  ASSERT_TRUE(PumpUntil([&] { return Source()->toPlainText() == "uno dos"; }));
  EXPECT_EQ(Doc()->GetFileName(CZelvoDoc::kSource), HostPath("start.txt"));
  // Handed texts are paths, never switches or relative names.
  ASSERT_TRUE(platform::PostWindowTexts("Pocket Zelvo", platform::kMsgOpenArguments, {"", "start.txt"}));
  // A reaction to either post would show in the checks that follow, as another message or as a
  // changed source pane.
  ASSERT_TRUE(platform::PostWindowTexts("Pocket Zelvo", platform::kMsgOpenArguments, {"/clipboard"}));
  // A folder that is no device: said, and the program stays on its own.
  const QString empty = QString::fromStdString(root_.string() + "-none");
  {
    CZelvoApp second;
    EXPECT_FALSE(second.InitInstance({"--device", empty}));
  }
  ASSERT_TRUE(PumpUntil([&] { return !shown_.empty(); }));
  EXPECT_EQ(shown_[0], LoadString(IDS_NO_DEVICE).arg(empty));
  EXPECT_EQ(platform::CurrentDevice()->Root(), root_);
  EXPECT_EQ(Source()->toPlainText(), "uno dos");
  // Another device, after the question about the edited text.
  Source()->setPlainText("cambiado");
  answers_ = {Answer::kNo};
  {
    CZelvoApp second;
    EXPECT_FALSE(second.InitInstance({"--device", QString::fromStdString(other.string())}));
  }
  // The switch happens inside the event loop, so Frame, Source and Doc are asked for afresh below
  // and not kept from before it.
  ASSERT_TRUE(PumpUntil([&] { return platform::CurrentDevice()->Root() == other; }));
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[1], LoadString(IDS_SOURCE_MODIFIED));
  ASSERT_NE(Frame(), nullptr);
  EXPECT_TRUE(Frame()->isVisible());
  // The new device has the one direction installed above, where the fixture's own has two.
  EXPECT_EQ(g_pKernel->GetCount(), 1);
  EXPECT_TRUE(Source()->toPlainText().isEmpty());
  Source()->setPlainText("hola");
  Doc()->OnTranslateText();
  EXPECT_EQ(Target()->toPlainText(), "<hola>");
  EXPECT_TRUE(platform::FindTopLevelWindow("Pocket Zelvo"));
  // The program has to let go of the device before its folder is removed.
  app_.reset();
  fs::remove_all(other);
}

// The switch is taken in capitals and with a slash; the next test uses a dash. The clipboard is
// filled before Start, which reads it.
TEST_F(Startup, ClipboardSwitchInCapitalsTranslatesTheClipboard) {
  QGuiApplication::clipboard()->setText("hola");
  ASSERT_TRUE(Start({"/CLIPBOARD"}));
  EXPECT_EQ(Source()->toPlainText(), "hola");
  EXPECT_EQ(Target()->toPlainText(), "<hola>");
}

TEST_F(Startup, ClipboardSwitchWithoutTextBeepsAndSaysSo) {
  // A clipboard without text does not end the start: Start still succeeds, and the message comes
  // with one beep.
  ASSERT_TRUE(Start({"-clipboard"}));
  EXPECT_EQ(beeps_, 1);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], LoadString(IDS_NO_CLIPBOARD_TEXT));
}

TEST_F(Startup, LaunchersMessageTranslatesTheClipboard) {
  ASSERT_TRUE(Start());
  QGuiApplication::clipboard()->setText("adios");
  ASSERT_TRUE(platform::PostWindowMessage("Pocket Zelvo", platform::kMsgTranslateClipboard));
  ASSERT_TRUE(PumpUntil([&] { return Target()->toPlainText() == "<adios>"; }));
}

// Each cause of a start that cannot go on has its own message, on standard
// error too, and a non-zero exit; none of them claims that memory ran out.
// Each case keeps what the ones before it did to the device.
TEST_F(Startup, ErrorsThatEndStartUpSayWhatWentWrong) {
  const fs::path noDevice = root_.string() + "-empty";
  const fs::path damaged = root_.string() + "-damaged";
  fs::create_directories(noDevice);
  fs::create_directories(damaged);
  std::ofstream(damaged / "registry.db") << "this is no registry";
  struct Case {
    const char* what;
    std::function<void()> arrange;
    fs::path device;
    // Parts that must all appear both in the message box and in the text on standard error.
    std::vector<const char*> said;
  };
  // The order matters. The modules are cut short before they are removed, and the registry key
  // goes after them because no direction is left on this device then; the last two cases bring
  // folders of their own.
  const Case kCases[] = {
      {"data files the engines refuse",
       [&] {
         for (const char16_t* prefix : {u"SE", u"ES"})
           std::ofstream(Host(std::u16string(kProgramFolder) + u"\\" + prefix + u"\\FAIL")) << "x";
       },
       root_,
       {"data files in", "are missing or damaged"}},
      {"every engine module cut short or grown",
       [&] {
         // One module is halved and the other gets a byte more, so both a shorter and a longer
         // file are covered.
         fs::resize_file(EngineFile(u"SE"), fs::file_size(EngineFile(u"SE")) / 2);
         std::ofstream(EngineFile(u"ES"), std::ios::app) << "x";
       },
       root_,
       {"The direction Spanish-English cannot be used", "SEXLAT32.DLL is damaged", "ESXLAT32.DLL is damaged"}},
      {"every engine module missing",
       [&] {
         fs::remove(EngineFile(u"SE"));
         fs::remove(EngineFile(u"ES"));
       },
       root_,
       {"The direction Spanish-English cannot be used", "SEXLAT32.DLL", "The direction English-Spanish",
        "ESXLAT32.DLL", "does not exist"}},
      {"no direction installed",
       [&] {
         CRegistryKey directions;
         ASSERT_TRUE(directions.Open(HKEY_CURRENT_USER, kDirectionsPath, false));
         ASSERT_TRUE(directions.DeleteKey(true));
       },
       root_,
       {"No translation direction is installed"}},
      {"a folder without a device", [] {}, noDevice, {"holds no Pocket Zelvo device", "-empty"}},
      {"a damaged registry", [] {}, damaged, {"registry of the device cannot be read", "registry.db"}},
  };
  for (const Case& c : kCases) {
    shown_.clear();
    c.arrange();
    ::testing::internal::CaptureStderr();
    CZelvoApp app;
    EXPECT_FALSE(app.InitInstance({"--device", QString::fromStdString(c.device.string())})) << c.what;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(app.ExitInstance(), 1) << c.what;
    // Two broken directions still give one message that names both.
    ASSERT_EQ(shown_.size(), 1u) << c.what;
    for (const char* part : c.said) {
      EXPECT_TRUE(shown_[0].contains(QString::fromUtf8(part))) << c.what << ": " << shown_[0].toStdString();
      EXPECT_NE(err.find(part), std::string::npos) << c.what << ": " << err;
    }
    EXPECT_FALSE(shown_[0].contains("not enough program memory")) << c.what;
    EXPECT_FALSE(platform::FindTopLevelWindow("Pocket Zelvo")) << c.what;
  }
  EXPECT_FALSE(fs::exists(noDevice / "registry.db")) << "a folder that holds no device is left as it was";
  EXPECT_TRUE(fs::is_empty(noDevice));
  fs::remove_all(noDevice);
  fs::remove_all(damaged);
}

TEST_F(Startup, MissingEngineModuleOpensWithTheOtherDirectionAndSaysWhich) {
  fs::remove(EngineFile(u"ES"));  // the first direction of the catalogue
  ASSERT_TRUE(Start());
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(shown_[0].contains("English-Spanish cannot be used")) << shown_[0].toStdString();
  EXPECT_TRUE(shown_[0].contains("ESXLAT32.DLL"));
  // The usable direction must not be blamed. Its name is not contained in "English-Spanish", so
  // the search cannot hit the wrong one.
  EXPECT_FALSE(shown_[0].contains("Spanish-English"));
  Source()->setPlainText("hola");
  Doc()->OnTranslateText();
  EXPECT_EQ(Target()->toPlainText(), "<hola>");
  EXPECT_EQ(g_pKernel->GetCurrentDirection()->GetPrefix(), u"SE");
}

TEST_F(Startup, DocumentOnTheCommandLineIsOpened) {
  std::ofstream(root_ / "start.txt") << "uno dos";
  ASSERT_TRUE(Start({HostPath("start.txt")}));
  EXPECT_EQ(Source()->toPlainText(), "uno dos");
  EXPECT_EQ(Doc()->GetFileName(CZelvoDoc::kSource), HostPath("start.txt"));
}

TEST(CommandLine, ClipboardSwitchDeviceAndDocument) {
  // The value after --device belongs to it, although it begins with a slash like a switch. The
  // first plain argument is the document, and b.txt does not replace it.
  const auto info = CClipboardCommandLineInfo::Parse({"--device", "/dev/root", "/Clipboard", "a.txt", "b.txt"});
  EXPECT_TRUE(info.clipboard);
  EXPECT_EQ(info.deviceRoot, "/dev/root");
  EXPECT_EQ(info.fileName, "a.txt");
  EXPECT_FALSE(CClipboardCommandLineInfo::Parse({"clipboard"}).clipboard) << "not a switch";
  // The switch must match as a whole word, not as a beginning.
  EXPECT_FALSE(CClipboardCommandLineInfo::Parse({"/clipboards"}).clipboard);
  EXPECT_EQ(CClipboardCommandLineInfo::Parse({"--device=/x"}).deviceRoot, "/x");
}

TEST_F(Startup, MenusAndAcceleratorsCarryTheirCommands) {
  ASSERT_TRUE(Start());
  // Undo stands twice, under Alt+Backspace and Ctrl+Z, so the check below asks whether the
  // action's list contains the key and not whether it equals it.
  const std::pair<const char*, uint32_t> accelerators[] = {
      {"Ctrl+A", ID_EDIT_SELECT_ALL}, {"Ctrl+C", ID_EDIT_COPY},       {"Alt+H", ID_HELP},
      {"Ctrl+I", ID_SYSTEM_INFO},     {"Ctrl+L", ID_TRANSLATE_CLIPBOARD}, {"Ctrl+N", ID_FILE_NEW},
      {"Ctrl+O", ID_FILE_OPEN},       {"Ctrl+R", ID_RETURN_TRANSLATION}, {"Ctrl+S", ID_SAVE_BOTH},
      {"Ctrl+T", ID_TRANSLATE_TEXT},  {"Ctrl+V", ID_EDIT_PASTE},      {"Alt+Backspace", ID_EDIT_UNDO},
      {"Ctrl+Tab", ID_NEXT_PANE},     {"Ctrl+W", ID_FILE_CLOSE},      {"Ctrl+X", ID_EDIT_CUT},
      {"Ctrl+Z", ID_EDIT_UNDO},
  };
  for (const auto& [key, id] : accelerators) {
    QAction* action = Frame()->FindCommand(id);
    ASSERT_NE(action, nullptr) << id;
    EXPECT_TRUE(action->shortcuts().contains(QKeySequence(QString::fromLatin1(key)))) << key;
  }
  // The direction items stand between the two separators of the Translate menu.
  QMenu* translate = Frame()->menuBar()->actions().at(2)->menu();
  const QList<QAction*> items = translate->actions();
  // Items 4 and 7 are the separators, 5 and 6 the two installed directions, so the total of nine
  // depends on how many directions the device has.
  ASSERT_EQ(items.size(), 9);
  EXPECT_EQ(items[5]->text(), "English-Spanish");
  // The item's data holds its command id, counted up in menu order, which is why other tests run
  // ID_DIRECTION_FIRST + 1 for Spanish to English.
  EXPECT_EQ(items[5]->data().toUInt(), ID_DIRECTION_FIRST);
  EXPECT_EQ(items[6]->text(), "Spanish-English");
  EXPECT_TRUE(items[4]->isSeparator() && items[7]->isSeparator());
  EXPECT_EQ(items[0]->text(), "&Text\tCtrl+T");
}

}  // namespace
