/*
 * Drives the real wizard dialog against a device root in a temporary folder, with scripted answers
 * in place of message boxes. A test opens the wizard, which runs its checks first, steps through
 * pages with next() and back(), and presses Finish to start the worker. It then pumps the event
 * loop until the window closes, and looks at the dialog result, the recorded messages, and the
 * files and registry keys on the device. Folders, device and messages belong to the fixture and
 * are new for each test; the wizard only borrows the device and messages.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "setup/installer/main_dlg.h"
#include "setup/installer/setup_pictures.h"
#include "setup/installer/setup_strings.h"
#include "setup/installer/tests/test_support.h"

namespace setup::testing {
namespace {

class Wizard : public ::testing::Test {
 protected:
  // Runs once, before any test is current, so it uses a fixed folder and not TestFolder.
  static void SetUpTestSuite() { fs::create_directories(ZELVO_SCREENSHOT_DIR); }

  // The device in fixture_ is already built and connected when this body runs; only the install
  // set is still to be written.
  Wizard() : setup_(TestFolder("setup")), root_(TestFolder("device")) {
    WriteInstallSet(setup_ / "Pocket" / "ARM", 100);
  }
  ~Wizard() override {
    fs::remove_all(setup_);
    fs::remove_all(root_);
  }

  // The wizard keeps pointers to the device and messages of fixture_, so it must be gone before
  // the fixture is replaced. Tests hold it in a local variable, which ends before the members do.
  std::unique_ptr<CMainDlg> Open() {
    auto wizard = std::make_unique<CMainDlg>(&fixture_->device, &fixture_->messages, setup_, SetupIni{'S', 'E', 0});
    // Checks come before the window is shown. EXPECT is used because ASSERT works only in
    // functions that return void.
    EXPECT_TRUE(wizard->RunChecks());
    wizard->show();
    QApplication::processEvents();
    return wizard;
  }

  static void Screenshot(CMainDlg& wizard, const char* name) {
    QApplication::processEvents();
    // Saving is part of the test: a folder that can't be written to makes it fail.
    EXPECT_TRUE(wizard.grab().save(QString(ZELVO_SCREENSHOT_DIR) + "/" + name + ".png")) << name;
  }

  // Runs the event loop until the wizard has closed (or 20 s have gone).
  static bool WaitClosed(CMainDlg& wizard) {
    // The time limit turns a wizard that never closes into a failed check and not a hung test run.
    QElapsedTimer clock;
    clock.start();
    while (wizard.isVisible() && clock.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return !wizard.isVisible();
  }

  // Finish does not close the wizard at once; it starts the worker, and the window goes when that
  // has ended, so follow this with WaitClosed. The ASSERT leaves only this helper, and the test
  // itself goes on.
  void Finish(CMainDlg& wizard) {
    ASSERT_EQ(wizard.currentId(), kPageConfirm);
    wizard.button(QWizard::FinishButton)->click();
    EXPECT_TRUE(wizard.WorkerStarted());
  }

  // Compares whole texts, so it finds fixed strings and not messages with values filled in.
  bool Shown(int id) const {
    for (const ShownMessage& message : fixture_->messages.shown)
      if (message.text == SetupString(id)) return true;
    return false;
  }

  // Must stay before fixture_: members are built in order of declaration, and fixture_ needs
  // root_.
  fs::path setup_, root_;
  std::unique_ptr<CDeviceFixture> fixture_ = std::make_unique<CDeviceFixture>(root_);
};

TEST_F(Wizard, FirstInstallationShowsEachPageAndInstalls) {
  auto wizard = Open();
  // The cast is unchecked, so the class has to be the one that belongs to the page id.
  auto* type = static_cast<CInstallType*>(wizard->Page(kPageInstallType));
  ASSERT_EQ(wizard->currentId(), kPageInstallType);
  EXPECT_EQ(type->Button(0)->text(), "Full");
  EXPECT_TRUE(type->Button(0)->isChecked());
  EXPECT_FALSE(wizard->button(QWizard::BackButton)->isVisible());
  Screenshot(*wizard, "1_install_type");

  wizard->next();
  ASSERT_EQ(wizard->currentId(), kPageDestination);
  auto* medium = static_cast<CDestinationTypeDlg*>(wizard->Page(kPageDestination));
  // The fresh device has no storage card, which leaves main memory as the only medium.
  ASSERT_EQ(medium->Media()->count(), 1);
  EXPECT_EQ(medium->Media()->item(0)->text(), "Main memory");
  Screenshot(*wizard, "2_destination");

  wizard->back();
  // Changing the choice after going back must change the route: Full led to the destination page,
  // Custom leads to the components.
  type->Button(1)->setChecked(true);  // Custom
  wizard->next();
  ASSERT_EQ(wizard->currentId(), kPageComponents);
  auto* components = static_cast<CComponentsPage*>(wizard->Page(kPageComponents));
  QTreeWidget* tree = components->Tree();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->childCount(), 3);  // two modules and help: no dictionaries
  // Components 3 and 4, the extra dictionaries, have no item to ask for, since the ini was opened
  // with 0 for them.
  for (int c : {0, 1, 2, 5}) EXPECT_EQ(components->ItemOf(c)->checkState(0), Qt::Checked) << c;
  EXPECT_EQ(components->Destination()->text(), "\\Program Files\\Zelvo");
  EXPECT_EQ(components->Destination()->maxLength(), 50);
  Screenshot(*wizard, "3_components");

  // The E-S modules stay off the device.
  components->ItemOf(2)->setCheckState(0, Qt::Unchecked);
  wizard->next();
  ASSERT_EQ(wizard->currentId(), kPageConfirm);
  auto* confirm = static_cast<CConfirmDlg*>(wizard->Page(kPageConfirm));
  QString details = confirm->Details()->toPlainText();
  EXPECT_TRUE(details.contains("The following components will be installed:"));
  EXPECT_TRUE(details.contains("Pocket Zelvo S-E modules"));
  // A component that is neither selected nor installed must not be named in either list.
  EXPECT_FALSE(details.contains("E-S"));
  Screenshot(*wizard, "4_confirm");

  Finish(*wizard);
  ASSERT_TRUE(WaitClosed(*wizard));
  EXPECT_EQ(wizard->result(), QDialog::Accepted);
  EXPECT_TRUE(Shown(kIdsFinished));
  EXPECT_TRUE(fs::exists(root_ / "Program Files" / "Zelvo" / "SE" / "SEXLAT32.DLL"));
  // Not even an empty folder may be left for a component that was turned off.
  EXPECT_FALSE(fs::exists(root_ / "Program Files" / "Zelvo" / "ES"));
  EXPECT_TRUE(fs::exists(root_ / "Windows" / "StartUp" / "Launcher.lnk"));
}

TEST_F(Wizard, ButtonsCloseUpWithoutHelpAndThePicturesAreItsOwn) {
  auto wizard = Open();
  static_cast<CInstallType*>(wizard->Page(kPageInstallType))->Button(1)->setChecked(true);
  wizard->next();
  ASSERT_EQ(wizard->currentId(), kPageComponents);
  // Lets the layout settle; before that the button positions would not be the final ones.
  QApplication::processEvents();
  EXPECT_FALSE(wizard->button(QWizard::HelpButton)->isVisible());
  const QRect about = wizard->button(QWizard::CustomButton1)->geometry();
  const QRect back = wizard->button(QWizard::BackButton)->geometry();
  const QRect next = wizard->button(QWizard::NextButton)->geometry();
  const QRect cancel = wizard->button(QWizard::CancelButton)->geometry();
  EXPECT_LT(back.right(), next.left());
  EXPECT_LT(next.right(), cancel.left());
  // A hidden Help button that kept its place would push Cancel away from the edge.
  EXPECT_LT(wizard->width() - cancel.right(), 30);  // at the right edge: no gap for Help
  EXPECT_LT(about.left(), wizard->width() / 4);    // About apart, on the left
  const QList<QSize> sizes = wizard->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));

  // The tree's images come from the strip, white made clear.
  auto* components = static_cast<CComponentsPage*>(wizard->Page(kPageComponents));
  // Takes the image as drawn at 16 pixels, so that items are compared by their pixels and not by
  // icon object.
  auto image = [&](int c) { return components->ItemOf(c)->icon(0).pixmap(16).toImage(); };
  // The two modules share one picture, while kernel and help each differ from it.
  EXPECT_EQ(image(1), image(2));
  EXPECT_NE(image(0), image(1));
  EXPECT_NE(image(5), image(1));
  const QList<QIcon> images = ComponentImageList();
  ASSERT_EQ(images.size(), 4);
  const QImage module = images[kImageModule].pixmap(16).toImage();
  // The corner is background and must be transparent, the middle belongs to the picture and must
  // stay opaque; together they show that clearing white does not clear everything.
  EXPECT_EQ(qAlpha(module.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(module.pixel(8, 8)), 255);
}

TEST_F(Wizard, ComponentMissingFromTheSetIsShownUnavailableAndNeverRegistered) {
  // Taken away before Open, because the wizard looks at the install set when it starts. The list
  // still names the file, which is how its absence is noticed.
  fs::remove(setup_ / "Pocket" / "ARM" / "ESXLAT32.DLL");
  auto wizard = Open();
  auto* type = static_cast<CInstallType*>(wizard->Page(kPageInstallType));
  type->Button(1)->setChecked(true);  // Custom: the tree
  wizard->next();
  auto* components = static_cast<CComponentsPage*>(wizard->Page(kPageComponents));
  QTreeWidgetItem* es = components->ItemOf(2);
  EXPECT_TRUE(es->text(0).contains("not available")) << es->text(0).toStdString();
  EXPECT_TRUE(es->text(0).contains("ESXLAT32.DLL"));
  EXPECT_EQ(es->checkState(0), Qt::Unchecked);
  // Without this flag the user can't tick the box and bring the component back.
  EXPECT_FALSE(es->flags() & Qt::ItemIsUserCheckable);
  EXPECT_EQ(components->ItemOf(1)->checkState(0), Qt::Checked);

  // The default, Full, installs the rest and says what it left out.
  wizard->back();
  type->Button(0)->setChecked(true);
  wizard->next();
  // The first step leads to the destination page, the second to the confirmation.
  wizard->next();
  const QString details = static_cast<CConfirmDlg*>(wizard->Page(kPageConfirm))->Details()->toPlainText();
  EXPECT_TRUE(details.contains("The following components are not available:\n - Pocket Zelvo E-S modules: "
                               "not in the install set: ESXLAT32.DLL"))
      << details.toStdString();
  Finish(*wizard);
  ASSERT_TRUE(WaitClosed(*wizard));
  // Exactly one message: the absent component was announced on the confirmation page and must not
  // raise an error box during the copy.
  ASSERT_EQ(fixture_->messages.shown.size(), 1u) << fixture_->messages.shown[0].text;
  EXPECT_EQ(fixture_->messages.shown[0].text, SetupString(kIdsFinished));
  EXPECT_EQ(fixture_->messages.shown[0].icon, MessageIcon::kInformation);
  EXPECT_TRUE(fs::exists(root_ / "Program Files" / "Zelvo" / "SE" / "SEXLAT32.DLL"));
  EXPECT_FALSE(fs::exists(root_ / "Program Files" / "Zelvo" / "ES"));
  // The registry lines of the component must be skipped along with its files, or the device would
  // list a direction it can't open.
  EXPECT_FALSE(fixture_->KeyExists(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\ES"));
  EXPECT_TRUE(fixture_->KeyExists(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\SE"));
}

TEST_F(Wizard, MaintenanceRemoveAllGoesStraightToConfirmation) {
  // Taken before the first installation, to compare with the state after removal.
  const std::set<std::string> before = Snapshot(root_);
  auto first = Open();
  // Accepts the defaults, Full and main memory, which leads to the confirmation in two steps.
  first->next();
  first->next();
  Finish(*first);
  ASSERT_TRUE(WaitClosed(*first));

  // A second wizard on the same device finds the components installed and so starts in maintenance
  // mode, with other button texts.
  auto wizard = Open();
  auto* type = static_cast<CInstallType*>(wizard->Page(kPageInstallType));
  EXPECT_EQ(type->Button(0)->text(), "Add/Remove");
  EXPECT_EQ(type->Button(1)->text(), "Remove All");
  type->Button(1)->setChecked(true);
  wizard->next();
  ASSERT_EQ(wizard->currentId(), kPageConfirm);
  QString details = static_cast<CConfirmDlg*>(wizard->Page(kPageConfirm))->Details()->toPlainText();
  // Starting with this heading also proves that no list of installations comes before it.
  EXPECT_TRUE(details.startsWith("\nThe following components will be removed:"));
  for (const char* name : {"kernel files", "S-E modules", "E-S modules", "Help files"})
    EXPECT_TRUE(details.contains(name)) << name;
  Screenshot(*wizard, "5_confirm_remove_all");
  Finish(*wizard);
  ASSERT_TRUE(WaitClosed(*wizard));
  // Removal must take back every file, folder, key and value name, with no empty folder or key
  // left over.
  EXPECT_EQ(Snapshot(root_), before);
}

TEST_F(Wizard, CancelAsksAndNoKeepsTheWizard) {
  auto wizard = Open();
  // Answers are used front first: No for the first reject(), Yes for the second.
  fixture_->messages.answers = {MessageAnswer::kNo, MessageAnswer::kYes};
  wizard->reject();
  EXPECT_TRUE(wizard->isVisible());
  ASSERT_EQ(fixture_->messages.shown.size(), 1u);
  EXPECT_EQ(fixture_->messages.shown[0].text, SetupString(kIdsCancelQuery));
  EXPECT_EQ(fixture_->messages.shown[0].caption, SetupString(kIdsTitle));
  wizard->reject();
  EXPECT_FALSE(wizard->isVisible());
  EXPECT_EQ(wizard->result(), QDialog::Rejected);
}

TEST_F(Wizard, CancelWhileTheWorkerRunsWaitsForItsEnd) {
  // The worker waits on a message about a file the device refused while the user cancels.
  fixture_->device.failCreate["\\Program Files\\Zelvo\\SE\\SEXLAT32.DLL"] = rapi::kErrorAccessDenied;
  auto wizard = Open();
  // The callback is used up by the first message whatever its text, so the refused file must be
  // the first thing reported.
  fixture_->messages.onShow = [&](const std::string& text) {
    if (text != SetupString(kIdsCannotCreate)) return;
    // Queued only now, when the current box already has its answer, so this Yes goes to the cancel
    // question.
    fixture_->messages.answers = {MessageAnswer::kYes};
    // Opens the cancel question inside the first message, as when a user cancels while that box is
    // still up.
    wizard->reject();
    EXPECT_TRUE(wizard->isVisible()) << "the wizard stays while the worker runs";
  };
  wizard->next();
  wizard->next();
  Finish(*wizard);
  ASSERT_TRUE(WaitClosed(*wizard));
  // The result is Rejected although Finish was pressed, since the cancel came before the worker's
  // end.
  EXPECT_EQ(wizard->result(), QDialog::Rejected);
  EXPECT_FALSE(Shown(kIdsFinished));
  EXPECT_TRUE(Shown(kIdsCancelQuery));
  // Stopped at the line after the message.
  EXPECT_TRUE(fs::exists(root_ / "Program Files" / "Zelvo" / "pzelvo.exe"));
  // PREFIX.SE is the next line of the list after SEXLAT32.DLL; files copied earlier stay on the
  // device.
  EXPECT_FALSE(fs::exists(root_ / "Program Files" / "Zelvo" / "SE" / "PREFIX.SE"));
}

// A destination that is no folder of the device is refused at Next, with a
// message, before anything is copied; a sound one goes on.
TEST_F(Wizard, RefusesADestinationOutsideTheDevice) {
  auto wizard = Open();
  static_cast<CInstallType*>(wizard->Page(kPageInstallType))->Button(1)->setChecked(true);  // Custom
  wizard->next();
  auto* components = static_cast<CComponentsPage*>(wizard->Page(kPageComponents));
  components->Tree()->setCurrentItem(components->ItemOf(0));
  const std::set<std::string> before = Snapshot(root_);
  // Covers climbing above the root (in the second path the first .. returns to the root and the
  // next one leaves it), host and drive paths, an empty text, a trailing and a doubled backslash,
  // and a character not allowed in names.
  for (const char* wrong : {"\\..\\w2escape", "\\Program Files\\..\\..\\x", "/tmp/w2escape", "C:\\Zelvo", "",
                            "\\Program Files\\", "\\a\\\\b", "\\a|b"}) {
    // Emptied for each path, so that the count of one below belongs to this path alone.
    fixture_->messages.shown.clear();
    components->Destination()->setText(wrong);
    // setText does not send textEdited, which Qt reserves for typing, so the test sends it to let
    // the page take the text over.
    emit components->Destination()->textEdited(wrong);
    wizard->next();
    EXPECT_EQ(wizard->currentId(), kPageComponents) << wrong;
    ASSERT_EQ(fixture_->messages.shown.size(), 1u) << wrong;
    // The box shows the very text that CheckDestination returns, so both keep to one wording.
    EXPECT_EQ(fixture_->messages.shown[0].text, CheckDestination(wrong));
    EXPECT_NE(fixture_->messages.shown[0].text.find("is not a folder of the mobile device"), std::string::npos);
  }
  EXPECT_EQ(Snapshot(root_), before);
  fixture_->messages.shown.clear();
  components->Destination()->setText("\\Storage\\My Zelvo");
  emit components->Destination()->textEdited("\\Storage\\My Zelvo");
  wizard->next();
  EXPECT_EQ(wizard->currentId(), kPageConfirm);
  EXPECT_TRUE(fixture_->messages.shown.empty());
  // Leaving through reject() asks for confirmation, which the Yes answers.
  fixture_->messages.answers = {MessageAnswer::kYes};
  wizard->reject();
}

TEST_F(Wizard, NotEnoughSpaceAsksAtNext) {
  WriteBytes(root_ / "device.ini", "[Device]\nStoreSize=100\n");
  // Built anew so that the device connects with the settings just written; the wizard is opened
  // only after this.
  fixture_ = std::make_unique<CDeviceFixture>(root_);
  auto wizard = Open();
  auto* medium = static_cast<CDestinationTypeDlg*>(wizard->Page(kPageDestination));
  wizard->next();
  ASSERT_EQ(wizard->currentId(), kPageDestination);
  // No keeps the user on the page; the same step with Yes further down goes on in spite of the
  // shortage.
  fixture_->messages.answers = {MessageAnswer::kNo};
  wizard->next();
  EXPECT_EQ(wizard->currentId(), kPageDestination);
  ASSERT_FALSE(fixture_->messages.shown.empty());
  EXPECT_EQ(fixture_->messages.shown.back().caption, SetupString(kIdsNotEnoughSpaceCaption));
  EXPECT_EQ(fixture_->messages.shown.back().text, FormatNotEnoughSpace(0, 0));
  fixture_->messages.answers = {MessageAnswer::kYes};
  wizard->next();
  EXPECT_EQ(wizard->currentId(), kPageConfirm);
  (void)medium;
  fixture_->messages.answers = {MessageAnswer::kYes};
  wizard->reject();
}

TEST_F(Wizard, UnsupportedDeviceEndsBeforeTheFirstPage) {
  WriteBytes(root_ / "device.ini", "[Device]\nProcessor=10003\nOsMajor=4\n");
  fixture_ = std::make_unique<CDeviceFixture>(root_);
  // Made directly and not by Open(), which expects the checks to succeed and shows the window.
  CMainDlg wizard(&fixture_->device, &fixture_->messages, setup_, SetupIni{'S', 'E', 0});
  EXPECT_FALSE(wizard.RunChecks());
  // One message and no more: a device that is not supported ends the checks without further
  // questions.
  ASSERT_EQ(fixture_->messages.shown.size(), 1u);
  EXPECT_EQ(fixture_->messages.shown[0].text, SetupString(kIdsNotSupported));
}

}  // namespace
}  // namespace setup::testing

// The widgets need one Qt application for the whole test binary.
int main(int argc, char** argv) {
  // Chosen only when the environment names no platform, so the tests run without a display but can
  // still be watched on one. It must be set before QApplication is built, which reads it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives until main returns and so outlasts every widget the tests create. It takes Qt's own
  // options out of argc and argv before GoogleTest reads the rest.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
