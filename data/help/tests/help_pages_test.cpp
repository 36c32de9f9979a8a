// The built help pages as the help viewer shows them: every link leads to a
// page of the help and to a place that page has.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/window/help_viewer.h"
#include "setup/installer/list_file.h"

namespace {

const QDir kHelp(QStringLiteral(ZELVO_HELP_DIR));

struct Page {
  const char* file;
  const char* title;
};
// All the tests walk this table, and its order counts: the component's file list must name the
// same pages in the same sequence. A page added here also needs at least three links of its own
// and a link from another page.
constexpr Page kPages[] = {
    {"zelvo.htc", "Pocket Zelvo Help"},
    {"pzlaunch.htc", "Pocket Zelvo Launcher Help"},
    {"nebrix.htp", "Customizing the Launcher"},
};

struct Anchors {
  QStringList links;
  QSet<QString> names;
};

// Anchors are read from the character format of each text fragment. One fragment can be a link and
// a named place at once, so both are tested. Links keep their order and repeats, while names are a
// set because they are only searched.
Anchors AnchorsOf(const QTextDocument& document) {
  Anchors anchors;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isAnchor()) continue;
      if (!format.anchorHref().isEmpty()) anchors.links << format.anchorHref();
      for (const QString& name : format.anchorNames()) anchors.names.insert(name);
    }
  }
  return anchors;
}

TEST(HelpPages, EachPageOpensWithItsTitleAndIsPlainAscii) {
  for (const Page& page : kPages) {
    QFile file(kHelp.filePath(page.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.file;
    // Plain char may be signed or unsigned depending on the platform, so the cast below fixes it:
    // a byte such as 0xE9 becomes -23 and fails, while 0 to 127 pass.
    const QByteArray bytes = file.readAll();
    // Letters beyond ASCII are written as entities, so no character set is needed.
    for (const char c : bytes) EXPECT_GE(static_cast<signed char>(c), 0) << page.file;
    platform::CHelpViewer viewer;
    ASSERT_TRUE(viewer.OpenPage(file.fileName())) << page.file;
    EXPECT_EQ(viewer.windowTitle(), page.title);
    const QString text = viewer.Browser()->toPlainText();
    // A '<' in the plain text means markup was shown to the reader as text. A page that writes the
    // sign on purpose as an entity would fail here too.
    EXPECT_FALSE(text.contains(QLatin1Char('<'))) << page.file;
    // The help speaks of the device, never of another maker's product.
    for (const char* name : {"Windows", "Microsoft", "Pocket Word", "Pocket PC", "Tahoma"})
      EXPECT_FALSE(text.contains(QLatin1String(name), Qt::CaseInsensitive)) << page.file << ": " << name;
  }
}

TEST(HelpPages, EveryLinkLeadsToAPageOfTheHelpAndAPlaceInIt) {
  // Gathers link targets over all the pages. As a set it counts a page once however often it is
  // linked.
  QSet<QString> linkedTo;
  for (const Page& page : kPages) {
    platform::CHelpViewer viewer;
    const QString path = kHelp.filePath(page.file);
    ASSERT_TRUE(viewer.OpenPage(path));
    // The links are copied out before any is followed, because following one can replace the
    // document they were read from.
    const QStringList links = AnchorsOf(*viewer.Browser()->document()).links;
    EXPECT_GE(links.size(), 3) << page.file;
    for (const QString& link : links) {
      // The page is opened again for each link, since the link before may have left the viewer on
      // another page and a relative link must start from this one.
      ASSERT_TRUE(viewer.OpenPage(path));
      viewer.FollowLink(QUrl(link));
      EXPECT_TRUE(viewer.Notice().isEmpty()) << page.file << " -> " << link.toStdString();
      const QString target = QFileInfo(viewer.CurrentPage()).fileName();
      EXPECT_EQ(QFileInfo(viewer.CurrentPage()).absolutePath(), kHelp.absolutePath()) << link.toStdString();
      // A page's links to itself do not count, so a page that only it links to is missing from the
      // set and fails the final size check.
      if (target != QLatin1String(page.file)) linkedTo.insert(target);
      // The fragment is the part after '#'. By now the viewer holds the target page, so the place
      // is looked for there and not in the page with the link. A link without a fragment is
      // checked for its page alone.
      const QString place = QUrl(link).fragment();
      if (!place.isEmpty()) {
        EXPECT_TRUE(AnchorsOf(*viewer.Browser()->document()).names.contains(place))
            << page.file << " -> " << link.toStdString();
      }
    }
  }
  // Each page can be reached from the others.
  EXPECT_EQ(linkedTo.size(), static_cast<qsizetype>(std::size(kPages)));
}

// The help component's file list names the three pages, and the install set
// holds them as they were written.
TEST(HelpPages, TheHelpComponentInstallsEveryPage) {
  const std::filesystem::path set = std::filesystem::path(ZELVO_SETUP_DIR) / "Pocket" / "ARM";
  std::vector<std::string> lines;
  ASSERT_TRUE(setup::ReadListFile(set / "installHelp.ini", &lines));
  std::vector<std::string> listed;
  // Lines that yield no file name are passed over. The names are compared as vectors, so a
  // missing, extra, repeated or reordered page fails.
  for (const std::string& line : lines)
    if (!setup::ListFileName(line).empty()) listed.push_back(setup::ListFileName(line));
  std::vector<std::string> pages;
  for (const Page& page : kPages) pages.push_back(page.file);
  EXPECT_EQ(listed, pages);
  // The skip comes after the list comparison, so the list is checked even where no install set has
  // been laid out. It ends the test here.
  if (!std::filesystem::exists(set / "zelvo.htc")) GTEST_SKIP() << "the install set is not laid out in " << set;
  for (const Page& page : kPages) {
    // Both files are opened without text translation, so even a changed line ending counts as a
    // difference.
    QFile built(kHelp.filePath(page.file)), copied(QString::fromStdString((set / page.file).string()));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly)) << page.file;
    EXPECT_EQ(built.readAll(), copied.readAll()) << page.file;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The platform plugin is chosen while QApplication is constructed, so the variable must be set
  // first. "offscreen" lets the widgets run without a display, and a value set by the caller is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The viewers are widgets, which need a live QApplication, so it is created here before any test
  // runs.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
