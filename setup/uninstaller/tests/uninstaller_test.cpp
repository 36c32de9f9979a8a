/*
 * Runs the uninstaller against a device folder in a temporary directory and checks the files,
 * registry keys and message boxes that result. Most tests install with the real device tool, open
 * the dialog through Open, tick items by name and call UninstallSelected; those about listing
 * write the registry by hand after Attach instead. The fixture owns the device layer, the remover
 * and the dialog, each built on the one before, and records the message boxes in shown_. The last
 * tests cover the command line and need no fixture.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/rapi/device_root_rapi.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"
#include "platform/window/window_messages.h"
#include "setup/uninstaller/component_remover.h"
#include "setup/uninstaller/uninstall_app.h"
#include "setup/uninstaller/uninstall_dlg.h"

namespace {

namespace fs = std::filesystem;
using platform::RegistryStore;

// Relative to the device root and with "/", as the host sees it; on the device the same folder is
// "\Program Files\Zelvo".
constexpr char kKernelFolder[] = "Program Files/Zelvo";

// An install set of stand-in files: the build's own setup.ini and list files,
// and for every file a list names a small file holding its name.
void MakeInstallSet(const fs::path& set) {
  const fs::path built = ZELVO_SETUP_DIR;
  fs::create_directories(set / "Pocket" / "ARM");
  fs::copy_file(built / "setup.ini", set / "setup.ini");
  for (const auto& entry : fs::directory_iterator(built / "Pocket" / "ARM")) {
    const std::string extension = entry.path().extension().string();
    // Only the lists and the registry files are taken from the build. The program files they name
    // are made up below, so the build need not hold them.
    if (extension != ".ini" && extension != ".reg") continue;
    fs::copy_file(entry.path(), set / "Pocket" / "ARM" / entry.path().filename());
    if (extension != ".ini") continue;
    std::ifstream list(entry.path());
    for (std::string line; std::getline(list, line);) {
      if (line.empty() || line[0] == ' ') continue;  // a comment
      // The name ends at the first space or carriage return, so "a.dll 1" gives "a.dll"; a line
      // with neither is taken whole.
      const std::string name = line.substr(0, line.find_first_of(" \r"));
      // The temporary stream closes at the end of the statement, so the file is complete on disk
      // before the next line of the list is read.
      std::ofstream(set / "Pocket" / "ARM" / name) << name;
    }
  }
}

// Creates the missing parent folders first, since opening a stream for writing does not. Binary
// mode keeps the text byte for byte.
void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// One message box as the dialog asked for it: its text and the buttons offered.
struct Shown {
  QString text;
  QMessageBox::StandardButtons buttons;
};

// The helpers that use ASSERT macros return void because those macros leave the function with a
// plain return. Registry() and Open need a device, so Install or Attach has to come first.
class Uninstaller : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    // A runtime folder of our own: no real running program is ever found.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(temp_.filePath("runtime")));
    fs::create_directories(temp_.filePath("runtime").toStdString());
    root_ = fs::path(temp_.filePath("device").toStdString());
    fs::create_directories(root_);
  }
  void TearDown() override {
    // Taken down in the reverse of the order of building: the dialog refers to the remover, and
    // the remover to the device files and the registry, so the registry and the device are
    // detached last.
    dialog_.reset();
    remover_.reset();
    files_.reset();
    platform::DetachDeviceRegistry();
    platform::DetachDevice();
  }

  // A device as the installer leaves it after a full installation: every
  // component, the shortcuts, and the main program's profile.
  void Install() {
    const fs::path set = fs::path(temp_.filePath("setup").toStdString());
    MakeInstallSet(set);
    QProcess tool;
    // The tool is a separate process that writes the device folder itself. Attach follows only
    // after it has exited, so the test opens the finished registry.
    tool.start(QStringLiteral(ZELVO_DEVICE_TOOL),
               {"--device", QString::fromStdString(root_.string()), "--setup", QString::fromStdString(set.string())});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    Attach();
    RegistryStore::KeyId key = 0;
    // Creating this deep key also creates its parents, which lets the kernel test see that the
    // whole profile goes and not just one level of it.
    ASSERT_EQ(Registry().CreateKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\Pocket Zelvo\\Launcher",
                                   &key),
              platform::ERROR_SUCCESS);
    // Something of the user's in the kernel's folder.
    WriteFile(root_ / kKernelFolder / "readme.txt", "mine");
  }

  void Attach() {
    ASSERT_TRUE(platform::AttachDevice(root_, false));
    ASSERT_TRUE(platform::AttachDeviceRegistry(*platform::CurrentDevice()));
    files_ = std::make_unique<platform::rapi::CDeviceRootRapi>(root_);
    ASSERT_EQ(files_->Connect(), S_OK);
  }

  RegistryStore& Registry() { return *platform::DeviceRegistry(); }

  void SetString(const std::u16string& key, const std::u16string& name, const std::u16string& text) {
    RegistryStore::KeyId id = 0;
    // CreateKey serves for keys that exist as well, so a test can overwrite a value that the
    // installation wrote.
    ASSERT_EQ(Registry().CreateKey(RegistryStore::kCurrentUser, key, &id), platform::ERROR_SUCCESS);
    std::vector<uint8_t> data = platform::StringData(text);
    ASSERT_EQ(Registry().SetValue(id, name, platform::REG_SZ, data.data(), data.size()), platform::ERROR_SUCCESS);
  }
  void SetDword(const std::u16string& key, const std::u16string& name, DWORD value) {
    RegistryStore::KeyId id = 0;
    ASSERT_EQ(Registry().CreateKey(RegistryStore::kCurrentUser, key, &id), platform::ERROR_SUCCESS);
    ASSERT_EQ(Registry().SetValue(id, name, platform::REG_DWORD, &value, 4), platform::ERROR_SUCCESS);
  }
  bool HasKey(RegistryStore::KeyId hive, const std::u16string& key) {
    RegistryStore::KeyId id = 0;
    return Registry().OpenKey(hive, key, &id) == platform::ERROR_SUCCESS;
  }
  // True for a folder as well as for a file; several tests ask about folders this way.
  bool HasFile(const std::string& path) { return fs::exists(root_ / path); }

  // The dialog with its tree built; message boxes answer `answer` and are recorded.
  CUninstallDlg& Open(bool all, QMessageBox::StandardButton answer = QMessageBox::Yes) {
    remover_ = std::make_unique<CComponentRemover>(*files_, Registry());
    dialog_ = std::make_unique<CUninstallDlg>(all, *remover_, Registry());
    // The message handler must be in place before OnInitDialog, because in all-mode that call
    // already carries out the whole removal.
    dialog_->messageBox = [this, answer](QWidget*, const QString& text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::Icon) {
      shown_.push_back({text, buttons});
      // A box that offers Yes is a question and gets the chosen answer; the others can only be
      // acknowledged.
      return buttons & QMessageBox::Yes ? answer : QMessageBox::Ok;
    };
    // True when the dialog stays open for the user, false when all-mode has done its work and
    // nothing is left to wait for.
    waits_ = dialog_->OnInitDialog();
    return *dialog_;
  }
  // Ticks the shown items whose names begin with one of the prefixes.
  void Tick(std::initializer_list<const char*> prefixes) {
    // Items that were listed but not shown have a null tree item and are skipped. The prefix is
    // case-sensitive: "Pocket" picks the kernel, "ES" and "SE" the modules.
    for (size_t i = 0; i < dialog_->Items().size(); ++i)
      for (const char* prefix : prefixes)
        if (dialog_->TreeItem(i) && dialog_->TreeItem(i)->text(0).startsWith(QLatin1String(prefix)))
          dialog_->TreeItem(i)->setCheckState(0, Qt::Checked);
  }

  // The names of files and folders, not their contents. Names beginning with "registry.db" are
  // left out, because the registry may change while the files must not.
  std::set<std::string> Snapshot() {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
      if (entry.path().filename().string().rfind("registry.db", 0) != 0) files.insert(entry.path().lexically_relative(root_).string());
    return files;
  }

  QTemporaryDir temp_;
  fs::path root_;
  std::unique_ptr<platform::rapi::CDeviceRootRapi> files_;
  std::unique_ptr<CComponentRemover> remover_;
  std::unique_ptr<CUninstallDlg> dialog_;
  // Grows over several calls of Open in one test, so a test that counts boxes a second time clears
  // it first.
  std::vector<Shown> shown_;
  bool waits_ = false;
};

TEST_F(Uninstaller, ShowsTheInstalledPartsInTheMainProgramsOrder) {
  Install();
  CUninstallDlg& dialog = Open(false);
  EXPECT_TRUE(waits_);
  std::vector<QString> names;
  // Reading the text without a null check relies on the full installation, where each listed part
  // is shown.
  for (size_t i = 0; i < dialog.Items().size(); ++i) names.push_back(dialog.TreeItem(i)->text(0));
  // English-Spanish and Spanish-English have the same key; English as source goes first.
  EXPECT_EQ(names, (std::vector<QString>{"Pocket Zelvo kernel files", "Help system", "ES translation module",
                                         "SE translation module"}));
  EXPECT_EQ(dialog.Tree()->topLevelItemCount(), 1);
  // The help system and both modules hang below the kernel item, which is the only one at the top.
  EXPECT_EQ(dialog.TreeItem(0)->childCount(), 3);
  EXPECT_TRUE(dialog.TreeItem(0)->isExpanded());
}

TEST_F(Uninstaller, RemovesADirectionModuleAloneThenEverythingWithAll) {
  Install();
  const char* const removedByAll[] = {
      "Program Files/Zelvo/pzelvo.exe", "Program Files/Zelvo/zelvoldb.dll", "Program Files/Zelvo/libKELDS40.so",
      "Program Files/Zelvo/SE", "Windows/pzlaunch.exe", "Windows/Pocket Zelvo Help",
      "Windows/Start Menu/Programs/Pocket Zelvo.lnk", "Windows/Start Menu/Programs/Pocket Zelvo Launcher.lnk",
      "Windows/StartUp/Launcher.lnk", "Windows/AppMgr/Pocket Zelvo.dll"};
  // Checked before anything is removed: without this, a file that was never installed would pass
  // as removed at the end.
  for (const char* installed : removedByAll) ASSERT_TRUE(HasFile(installed)) << installed;
  Open(false);
  Tick({"ES"});
  dialog_->UninstallSelected(false);
  // The question naming the folders comes first and the report of the result second.
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[0].text, QStringLiteral("All files in the following folders will be deleted:\n\\Program Files\\Zelvo\\ES\n"
                                           "Do you want to continue deinstallation ?"));
  EXPECT_EQ(shown_[1].text, QStringLiteral("The selected parts of Pocket Zelvo were removed from the device."));
  EXPECT_FALSE(fs::exists(root_ / kKernelFolder / "ES"));
  EXPECT_FALSE(HasKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\ES"));
  // What the other parts share stays.
  EXPECT_TRUE(HasFile("Program Files/Zelvo/SE/TREE.SE"));
  EXPECT_TRUE(HasFile("Program Files/Zelvo/pzelvo.exe"));
  EXPECT_TRUE(HasFile("Windows/Pocket Zelvo Help/nebrix.htp"));
  EXPECT_TRUE(HasFile("Windows/AppMgr/Pocket Zelvo.dll"));
  EXPECT_TRUE(HasKey(RegistryStore::kLocalMachine, u"Software\\Apps\\Pocket Zelvo 4.0"));

  // All-mode asks nothing and does not look for running programs.
  shown_.clear();
  // Stands in for a running main program. In the ordinary mode a window with this title stops the
  // removal, as the refusal tests show.
  platform::CWindowEndpoint mainProgram;
  ASSERT_TRUE(mainProgram.Open(QString::fromLatin1(platform::kMainWindowTitle)));
  // No call of UninstallSelected follows: opening in all-mode removes what the first half of the
  // test left.
  Open(true);
  EXPECT_FALSE(waits_);
  EXPECT_TRUE(shown_.empty());
  for (const char* gone : removedByAll) EXPECT_FALSE(HasFile(gone)) << gone;
  // The kernel's folder keeps the user's files only; the application manager removes the unload file.
  EXPECT_FALSE(HasFile("Program Files/Zelvo/uninstall.exe"));
  EXPECT_FALSE(HasFile("Program Files/Zelvo/zelvo.sum"));
  // This file is also why the kernel's folder is still there, since a folder is removed only when
  // it is empty.
  EXPECT_TRUE(HasFile("Program Files/Zelvo/readme.txt"));
  EXPECT_TRUE(HasFile("Windows/Pocket Zelvo 4.0.unload"));
  EXPECT_FALSE(HasKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs"));
  EXPECT_FALSE(HasKey(RegistryStore::kLocalMachine, u"Software\\Apps\\Pocket Zelvo 4.0"));
  // Only the product's own key is deleted; the parent, which other programs use too, has to
  // survive.
  EXPECT_TRUE(HasKey(RegistryStore::kLocalMachine, u"Software\\Apps"));
}

TEST_F(Uninstaller, TickingEveryPartRemovesTheUnloadFileToo) {
  Install();
  Open(false);
  Tick({"Pocket", "Help", "ES", "SE"});
  dialog_->UninstallSelected(false);
  // The opposite of all-mode, where this file is left for the application manager. Here nobody
  // else would remove it.
  EXPECT_FALSE(HasFile("Windows/Pocket Zelvo 4.0.unload"));
  EXPECT_FALSE(HasKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs"));
  ASSERT_FALSE(shown_.empty());
  // Differs from the text after a partial removal, so it shows that the dialog found nothing left
  // installed.
  EXPECT_EQ(shown_.back().text, QStringLiteral("Pocket Zelvo was removed from the device."));
  EXPECT_TRUE(dialog_->RemovedEverything());
  // Only what the user put there is left of ours.
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root_))
    if (entry.is_regular_file() && entry.path().filename().string().rfind("registry.db", 0) != 0)
      files.insert(entry.path().lexically_relative(root_).string());
  // Folders are not counted, only regular files: the user's own file and the description of the
  // device itself.
  EXPECT_EQ(files, (std::set<std::string>{"Program Files/Zelvo/readme.txt", "device.ini"}));
  // Without the user's file the device root goes too, once nobody holds its registry.
  fs::remove(root_ / kKernelFolder / "readme.txt");
  // Removes the folder only because it is empty now; a leftover of the product in it would make
  // this call throw.
  fs::remove(root_ / kKernelFolder);
  // The same order as in TearDown, done early because the registry must be released before the
  // root can go. TearDown then finds the pointers empty, and resetting them again does nothing.
  dialog_.reset();
  remover_.reset();
  files_.reset();
  platform::DetachDeviceRegistry();
  platform::DetachDevice();
  EXPECT_TRUE(platform::rapi::RemoveDeviceIfEmpty(root_));
  EXPECT_FALSE(fs::exists(root_));
}

// Runs the same refusal once for the main program's window title and once for the launcher's.
class UninstallerRefusal : public Uninstaller, public ::testing::WithParamInterface<const char*> {};

TEST_P(UninstallerRefusal, RefusesWhileAProgramWindowIsOpen) {
  const QString title = QString::fromLatin1(GetParam());
  Install();
  // Taken after the installation and before the dialog opens, so the comparison at the end covers
  // the whole attempt.
  const std::set<std::string> before = Snapshot();
  platform::CWindowEndpoint running;
  // The endpoint lives until the end of the test, so the window counts as open during the whole
  // removal.
  ASSERT_TRUE(running.Open(title));
  Open(false);
  Tick({"Pocket", "Help", "ES", "SE"});
  dialog_->UninstallSelected(false);
  ASSERT_EQ(shown_.size(), 2u);
  // The refusal is the second box: the question about the folders was answered with Yes before the
  // running program was looked for.
  EXPECT_EQ(shown_[1].text, QStringLiteral("There is %1 in the memory.\nDeinstallation cannot be continued.\n"
                                           "Close application and repeat operation.")
                                .arg(title));
  EXPECT_EQ(shown_[1].buttons, QMessageBox::Ok);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(HasKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE"));
}
INSTANTIATE_TEST_SUITE_P(Titles, UninstallerRefusal,
                         ::testing::Values(platform::kMainWindowTitle, platform::kLauncherWindowTitle));

TEST_F(Uninstaller, AnsweringNoRemovesNothing) {
  Install();
  const std::set<std::string> before = Snapshot();
  // No is the answer to the question about the folders, the first box to appear.
  Open(false, QMessageBox::No);
  Tick({"SE"});
  dialog_->UninstallSelected(false);
  // One box only: after No there is no report of a result either.
  EXPECT_EQ(shown_.size(), 1u);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(HasKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE"));
}

TEST_F(Uninstaller, KernelAloneAsksAboutTheModulesItLeavesAndKeepsItsFolder) {
  Install();
  // The first round answers No to see the question alone; the second opens a new dialog on the
  // unchanged installation and answers Yes.
  Open(false, QMessageBox::No);
  Tick({"Pocket"});
  dialog_->UninstallSelected(false);
  ASSERT_EQ(shown_.size(), 1u);
  // Ticking only the kernel brings this question instead of the list of folders, because both
  // modules would stay behind.
  EXPECT_EQ(shown_[0].text, QStringLiteral("The translation modules left on the device cannot be used without the "
                                           "kernel files.\nDo you want to continue deinstallation ?"));
  EXPECT_TRUE(HasFile("Program Files/Zelvo/pzelvo.exe"));
  shown_.clear();
  Open(false);
  Tick({"Pocket"});
  dialog_->UninstallSelected(false);
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[1].text, QStringLiteral("The selected parts of Pocket Zelvo were removed from the device."));
  for (const char* gone : {"Program Files/Zelvo/pzelvo.exe", "Windows/pzlaunch.exe", "Windows/StartUp/Launcher.lnk",
                           "Windows/Start Menu/Programs/Pocket Zelvo.lnk"})
    EXPECT_FALSE(HasFile(gone)) << gone;
  // The uninstaller must outlive the kernel files, as the modules still installed need it for
  // their own removal.
  EXPECT_TRUE(HasFile("Program Files/Zelvo/uninstall.exe"));
  EXPECT_TRUE(HasFile("Program Files/Zelvo/SE/SEXLAT32.DLL"));
  EXPECT_FALSE(HasKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\Pocket Zelvo"));
  std::u16string folder;
  // With "Path" gone the read fails and puts the error text in place of a folder. The key itself
  // remains, since the other registrations lie below it.
  EXPECT_FALSE(ReadKeyPath(Registry(), u"Software\\Zelvo Labs\\Pocket Zelvo", &folder));
  EXPECT_EQ(folder, u"Error key read");
  // The other parts stay registered, and so do the shared entries.
  EXPECT_TRUE(HasKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\RegInfo"));
  EXPECT_TRUE(HasFile("Windows/AppMgr/Pocket Zelvo.dll"));
}

TEST_F(Uninstaller, HelpAloneRemovesTheHelpFolderAndItsRegistration) {
  Install();
  for (const char* page : {"zelvo.htc", "pzlaunch.htc", "nebrix.htp"})
    ASSERT_TRUE(HasFile(std::string("Windows/Pocket Zelvo Help/") + page)) << page;
  Open(false);
  Tick({"Help"});
  dialog_->UninstallSelected(false);
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[0].text, QStringLiteral("All files in the following folders will be deleted:\n\\Windows\\Pocket Zelvo Help\n"
                                           "Do you want to continue deinstallation ?"));
  // The folder itself must be gone, not only the pages in it.
  EXPECT_FALSE(HasFile("Windows/Pocket Zelvo Help"));
  // This key holds the registration of the help system, which is deleted whole and not just its
  // "Path".
  EXPECT_FALSE(HasKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\RegInfo"));
  // Everything else stays.
  EXPECT_TRUE(HasFile("Windows"));
  EXPECT_TRUE(HasFile("Program Files/Zelvo/pzelvo.exe"));
  EXPECT_TRUE(HasFile("Windows/pzlaunch.exe"));
  EXPECT_TRUE(HasFile("Windows/AppMgr/Pocket Zelvo.dll"));
  EXPECT_TRUE(HasKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE"));
}

TEST_F(Uninstaller, ListingStopsAtALongNameAndSkipsWhatCannotBeRead) {
  Attach();
  const std::u16string dirs = u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\";
  SetString(u"Software\\Zelvo Labs\\Pocket Zelvo", u"Path", u"\\Program Files\\Zelvo");
  // Longer than the 250 bytes the device reads: the help system is not shown.
  SetString(u"Software\\Zelvo Labs\\Pocket Zelvo\\RegInfo", u"Path", std::u16string(130, u'h'));
  SetDword(dirs + u"SE", u"DirID", 65568);
  // The folder name contains "Error" on purpose of the check: a readable path must not be taken
  // for the error text "Error key read".
  SetString(dirs + u"SE", u"Path", u"\\Program Files\\ErrorFix\\SE");
  SetDword(dirs + u"XX", u"DirID", 0);
  SetString(dirs + u"XX", u"Path", u"\\Program Files\\Zelvo\\XX");
  SetDword(dirs + u"RU", u"DirID", 65538);  // no Path
  // The order of these calls matters: ES is complete but written after LONG, and it is missing
  // from the expected list because the listing ends at the long name.
  SetDword(dirs + u"LONG", u"DirID", 131073);
  SetDword(dirs + u"ES", u"DirID", 2097153);
  SetString(dirs + u"ES", u"Path", u"\\Program Files\\Zelvo\\ES");
  // XX is passed over for its DirID of 0 without ending the listing. RU stands before SE although
  // it was written later.
  EXPECT_EQ(ListDirectionKeys(Registry()), (std::vector<std::u16string>{u"RU", u"SE"}));
  CUninstallDlg& dialog = Open(false);
  // The kernel and the help system take the first two places, then come RU and SE; an item that
  // cannot be read keeps its place and only lacks a tree item.
  ASSERT_EQ(dialog.Items().size(), 4u);
  EXPECT_NE(dialog.TreeItem(0), nullptr);
  EXPECT_EQ(dialog.TreeItem(1), nullptr);
  EXPECT_EQ(dialog.Items()[1].folder, u"Error key read");
  EXPECT_EQ(dialog.TreeItem(2), nullptr);  // RU: no Path
  EXPECT_EQ(dialog.Items()[2].folder, u"Error key read");
}

TEST_F(Uninstaller, shows_a_module_whose_folder_names_error) {
  Attach();
  SetDword(u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE", u"DirID", 65568);
  SetString(u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE", u"Path", u"\\Program Files\\ErrorFix\\SE");
  CUninstallDlg& dialog = Open(false);
  // Only the module is registered, yet the kernel and the help system are listed as items 0 and 1,
  // which puts the module at index 2.
  ASSERT_EQ(dialog.Items().size(), 3u);
  // Fatal on failure, because the checks below read through this pointer.
  ASSERT_NE(dialog.TreeItem(2), nullptr);
  // Without a kernel item the module sits at the root of the tree.
  EXPECT_EQ(dialog.Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.TreeItem(2)->text(0), QStringLiteral("SE translation module"));
}

TEST_F(Uninstaller, keeps_the_files_of_a_shared_folder_named_as_a_module_folder) {
  Install();
  // The root, two top-level folders and a special folder. The third is written in small letters
  // with a trailing "\", so it is recognized only if letter case and the empty last part are
  // ignored.
  for (const char16_t* folder : {u"\\", u"\\Windows", u"\\windows\\startup\\", u"\\Program Files"}) {
    SCOPED_TRACE(platform::Utf16ToUtf8(folder));
    // Written anew in each round, since the removal at the end of the round before deleted the
    // whole key.
    SetDword(u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE", u"DirID", 65568);
    SetString(u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE", u"Path", folder);
    const std::set<std::string> before = Snapshot();
    shown_.clear();
    Open(false);
    Tick({"SE"});
    dialog_->UninstallSelected(false);
    // The question and the report appear as for any other module, though no file is deleted.
    EXPECT_EQ(shown_.size(), 2u);
    EXPECT_EQ(Snapshot(), before);
    // Its registration goes all the same.
    EXPECT_FALSE(HasKey(RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE"));
  }
}

TEST(UninstallCommandLine, AllIsASwitchInAnyCase) {
  struct Case {
    QStringList args;
    bool all;
  };
  // The switch needs "/" or "-" in front and must match as a whole, so "all" and "/allx" do not
  // count. A further argument does not disturb it.
  const Case cases[] = {{{"/all"}, true},  {{"-ALL"}, true},       {{"/All", "x"}, true},
                        {{"all"}, false},  {{"/allx"}, false},     {{}, false}};
  for (const Case& c : cases) EXPECT_EQ(CUninstallCommandLineInfo::Parse(c.args).all, c.all) << c.args.join(' ').toStdString();
  // The device path begins with "/" like a switch but is taken as the value of --device, and the
  // switch after it is still seen.
  const CUninstallCommandLineInfo info = CUninstallCommandLineInfo::Parse({"--device", "/tmp/d", "/all"});
  EXPECT_EQ(info.deviceRoot, QStringLiteral("/tmp/d"));
  EXPECT_TRUE(info.all);
}

// --help says how to call the program and touches no device.
TEST(UninstallCommandLine, HelpPrintsTheUsageAndTouchesNoDevice) {
  QTemporaryDir temp;
  const QString device = temp.filePath("device");
  // Names a path that does not exist yet, so a device opened or created by mistake would show up
  // there.
  qputenv("ZELVO_DEVICE", QFile::encodeName(device));
  for (const char* help : {"--help", "-h", "/?"}) {
    ::testing::internal::CaptureStdout();
    // A new application object for each spelling, so no state carries over; asking for help counts
    // as success and returns 0.
    EXPECT_EQ(CUninstallApp().InitInstance({help}), 0) << help;
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("usage: Uninstall"), std::string::npos) << help;
  }
  EXPECT_FALSE(QFile::exists(device));
  // The environment belongs to the whole process, so a later test would otherwise inherit this
  // device path.
  qunsetenv("ZELVO_DEVICE");
}

}  // namespace
