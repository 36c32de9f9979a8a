/*
 * Drives the viewer through real page files in a temporary folder, and the command line through a
 * device attached to such a folder. Tests that go through ShowHelpFile or ShowHelpCommand share
 * the process's one window, which outlives them, while the link test has a viewer of its own. The
 * attached device is process-wide too, so the test that attaches one also detaches it.
 */
#include "platform/window/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/device/device.h"

namespace {

using platform::HelpResult;

// Returns void because ASSERT_TRUE needs it; a failed open ends this helper but not the test that
// called it.
void WritePage(const QString& path, const char* html) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(html);
}

// Two pages that link to each other, to a place, to nothing and out of the help.
class HelpViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    first_ = dir_.filePath("first.htc");
    second_ = dir_.filePath("second.htp");
    // The links between the pages are relative, so they work wherever the temporary folder lies;
    // the h3 anchor is the target of "#end" here and of "first.htc#end" from the second page.
    WritePage(first_,
              "<html><head><title>First page</title></head><body><p>Opening words.</p>"
              "<p><a href=\"#end\">to the end</a> <a href=\"second.htp\">second</a> "
              "<a href=\"gone.htc\">gone</a> <a href=\"https://example.invalid/\">away</a></p>"
              "<h3><a name=\"end\">The end</a></h3></body></html>");
    WritePage(second_,
              "<html><head><title>Second page</title></head><body>"
              "<p><a href=\"first.htc#end\">back</a></p></body></html>");
  }

  QTemporaryDir dir_;
  QString first_, second_;
};

TEST_F(HelpViewer, ShowsAPageWhateverItsExtensionOrSaysItIsNotThere) {
  EXPECT_EQ(platform::ShowHelpFile(dir_.filePath("none.htc")), HelpResult::kNoFile);
  EXPECT_EQ(platform::ShowHelpFile(dir_.path()), HelpResult::kNoFile);  // a folder is no page
  ASSERT_EQ(platform::ShowHelpFile(first_), HelpResult::kShown);
  platform::CHelpViewer* viewer = platform::CurrentHelpViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->CurrentPage(), QFileInfo(first_).absoluteFilePath());
  EXPECT_EQ(viewer->windowTitle(), "First page");
  // Rendered as HTML, not shown as its source.
  EXPECT_TRUE(viewer->Browser()->toPlainText().contains("Opening words."));
  EXPECT_FALSE(viewer->Browser()->toPlainText().contains("<p>"));
  // One window for the process: the next page goes into it.
  ASSERT_EQ(platform::ShowHelpFile(second_), HelpResult::kShown);
  EXPECT_EQ(platform::CurrentHelpViewer(), viewer);
  EXPECT_EQ(viewer->windowTitle(), "Second page");
  EXPECT_FALSE(viewer->testAttribute(Qt::WA_QuitOnClose));
  // Hides the window without destroying it: a later test may get the same viewer.
  viewer->close();
}

TEST_F(HelpViewer, FollowsLinksAndReportsAMissingPage) {
  platform::CHelpViewer viewer;
  ASSERT_TRUE(viewer.OpenPage(first_));
  // A tap on a link.
  emit viewer.Browser()->anchorClicked(QUrl("second.htp"));
  EXPECT_EQ(viewer.CurrentPage(), QFileInfo(second_).absoluteFilePath());
  EXPECT_EQ(viewer.windowTitle(), "Second page");
  viewer.FollowLink(QUrl("first.htc#end"));
  EXPECT_EQ(viewer.CurrentPage(), QFileInfo(first_).absoluteFilePath());
  // The place stays in the source, while CurrentPage gives the file's path without it.
  EXPECT_EQ(viewer.Browser()->source().fragment(), "end");
  EXPECT_TRUE(viewer.Notice().isEmpty());

  viewer.FollowLink(QUrl("gone.htc"));
  EXPECT_EQ(viewer.CurrentPage(), QFileInfo(first_).absoluteFilePath());
  EXPECT_EQ(viewer.Notice(), "The help page gone.htc was not found.");
  viewer.FollowLink(QUrl("https://example.invalid/"));
  EXPECT_EQ(viewer.CurrentPage(), QFileInfo(first_).absoluteFilePath());
  EXPECT_TRUE(viewer.Notice().startsWith("This link does not lead to a help page"));
  // A link that works clears the notice.
  viewer.FollowLink(QUrl("#end"));
  // A place in the same page resolves to the page's own file, which exists, so the notice is
  // emptied.
  EXPECT_TRUE(viewer.Notice().isEmpty());
  EXPECT_FALSE(viewer.OpenPage(dir_.filePath("none.htc")));
  EXPECT_EQ(viewer.CurrentPage(), QFileInfo(first_).absoluteFilePath());
}

TEST(HelpCommandLine, NamesThePageUnderTheSystemFolder) {
  struct Case {
    const char16_t* commandLine;
    const char16_t* page;
  };
  // A leading backslash keeps the path as it is; without one the system folder is put in front.
  // Blanks go at both ends and after the switch, so a switch followed by blanks names no page.
  const Case kCases[] = {
      {u"file:Pocket Zelvo Help\\zelvo.htc", u"\\Windows\\Pocket Zelvo Help\\zelvo.htc"},
      {u"FILE:\\Help\\a.htc", u"\\Help\\a.htc"},
      {u"  file: nebrix.htp ", u"\\Windows\\nebrix.htp"},
      {u"file:", u""},
      {u"file:   ", u""},
      {u"zelvo.htc", u""},
      {u"", u""},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(platform::HelpPageFromCommandLine(c.commandLine), c.page)
        << QString::fromStdU16String(c.commandLine).toStdString();
}

TEST_F(HelpViewer, CommandLineOpensThePageOfTheAttachedDevice) {
  const QString page = dir_.filePath("device/Windows/Pocket Zelvo Help/pzlaunch.htc");
  WritePage(page, "<html><head><title>Launcher</title></head><body>Tap.</body></html>");
  platform::DetachDevice();
  // The page file exists, so it is the lack of a device that gives kNoFile.
  EXPECT_EQ(platform::ShowHelpCommand(u"file:Pocket Zelvo Help\\pzlaunch.htc"), HelpResult::kNoFile);
  ASSERT_TRUE(platform::AttachDevice(dir_.filePath("device").toStdString(), false));
  EXPECT_EQ(platform::ShowHelpCommand(u"file:Pocket Zelvo Help\\pzlaunch.htc"), HelpResult::kShown);
  EXPECT_EQ(platform::CurrentHelpViewer()->CurrentPage(), QFileInfo(page).absoluteFilePath());
  // The device's names ignore letter case.
  EXPECT_EQ(platform::ShowHelpCommand(u"file:pocket zelvo help\\PZLAUNCH.HTC"), HelpResult::kShown);
  EXPECT_EQ(platform::ShowHelpCommand(u"file:Pocket Zelvo Help\\nebrix.htp"), HelpResult::kNoFile);
  EXPECT_EQ(platform::ShowHelpCommand(u"file:..\\..\\outside.htc"), HelpResult::kNoFile);
  // Without "file:" the command line yields an empty page, which is refused before the device is
  // asked.
  EXPECT_EQ(platform::ShowHelpCommand(u"Pocket Zelvo Help\\pzlaunch.htc"), HelpResult::kNoFile);
  platform::CurrentHelpViewer()->close();
  // The temporary folder goes with the fixture, so the device must not stay attached to it.
  platform::DetachDevice();
}

}  // namespace
