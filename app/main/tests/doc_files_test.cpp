/*
 * Opens and saves documents through the running program and compares panes, messages and file
 * bytes with what is expected. After Start, a test scripts the user: files_ holds the path and
 * filter that the next file dialogs hand back, answers_ the replies to the message boxes. What the
 * program showed is read from shown_ and dialogs_, which grow until a test clears them. A dialog
 * with no entry left in files_ counts as cancelled. Source and translation each keep their own
 * file name, format and modified mark.
 */
#include <QFileInfo>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/formats/document_formats.h"
#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "app/main/tests/app_fixture.h"

namespace {

using namespace zelvo;

class DocFiles : public AppFixture {
 public:
  // Binary mode keeps CR LF pairs and byte order marks as stored. A file that cannot be opened
  // gives an empty string, so it shows up as a failed comparison.
  std::string Read(const char* name) {
    std::ifstream file(root_ / name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  // The stream is a temporary, closed at the end of the statement, so the program finds the whole
  // file on its next open.
  void Write(const char* name, const std::string& bytes) { std::ofstream(root_ / name, std::ios::binary) << bytes; }
  void TypeSource(const QString& text) { Source()->setPlainText(text); }
};

// The bytes F1, F3 and ED are no valid UTF-8 here, so they are read as single-byte characters: ñ,
// ó and í. The CR LF pair becomes one line break in the pane.
TEST_F(DocFiles, OpenReadsPlainTextInTheSourceLanguageAndClearsTheTranslation) {
  ASSERT_TRUE(Start());
  Frame()->RunCommand(ID_DIRECTION_FIRST + 1);  // Spanish to English
  Write("es.txt", "ca\xF1\xF3n\r\nr\xEDo");
  Target()->setPlainText("stale");
  // Setting the text raised the modified mark. Left up, it would bring a save question before the
  // Open dialog, and no answer is scripted for one.
  Doc()->SetSideModified(CZelvoDoc::kTarget, false);
  // The number beside the path is the filter chosen in the dialog: 1 for text, 2 for HTML, 3 for
  // RTF.
  files_.push_back({HostPath("es.txt"), 1});
  ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
  EXPECT_EQ(Source()->toPlainText(), QString::fromUtf8("cañón\nrío"));
  EXPECT_TRUE(Target()->toPlainText().isEmpty());
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_EQ(Doc()->GetFileName(CZelvoDoc::kSource), HostPath("es.txt"));
  EXPECT_EQ(GetProfileString(u"File Operations", u"Source Folder"), QString::fromStdString(root_.string()));
}

TEST_F(DocFiles, Utf8TextIsReadAsUtf8AndSavedAsUtf8) {
  ASSERT_TRUE(Start());
  Frame()->RunCommand(ID_DIRECTION_FIRST + 1);  // Spanish to English
  Write("utf8.txt", "\xEF\xBB\xBF" "El sof\xC3\xA1 \xE2\x80\x94 azul.");
  files_.push_back({HostPath("utf8.txt"), 1});
  ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
  EXPECT_EQ(Source()->toPlainText(), QString::fromUtf8("El sofá — azul."));
  Doc()->OnTranslateText();
  EXPECT_EQ(Target()->toPlainText(), QString::fromUtf8("<El sofá — azul.>"));
  files_.push_back({HostPath("out.txt"), 1});
  ASSERT_TRUE(Frame()->RunCommand(ID_SAVE_TARGET));
  EXPECT_EQ(Read("out.txt"), "<El sof\xC3\xA1 \xE2\x80\x94 azul.>");
}

TEST_F(DocFiles, reads_a_text_file_whole_and_asks_before_saving_over_one_not_read_as_stored) {
  ASSERT_TRUE(Start());
  Frame()->RunCommand(ID_DIRECTION_FIRST + 1);  // Spanish to English
  struct Case {
    const char* name;
    std::string bytes;
    const char* text;  // UTF-8
    // False when the pane shows less or other than the file stored: nul.txt loses its NUL byte,
    // and one_bad_byte.txt has a lone F1 among valid UTF-8 that is read as ñ all the same.
    bool whole;
  };
  // A length is given where the bytes hold a NUL, since a string built from the bare literal would
  // end there, nul.txt after the 8 bytes of "El perro".
  const Case cases[] = {
      {"nul.txt", std::string("El perro\0 come pan.\nLa ni\xC3\xB1" "a es muy simp\xC3\xA1" "tica.\n", 48),
       "El perro come pan.\nLa niña es muy simpática.\n", false},
      {"utf16.txt", std::string("\xFF\xFE" "E\0l\0 \0\xF1\0", 10), "El ñ", true},
      {"utf16be.txt", std::string("\xFE\xFF" "\0E\0l\0 \0\xF1", 10), "El ñ", true},
      {"one_bad_byte.txt", "ni\xC3\xB1" "a\nni\xF1" "a\nca\xC3\xB1\xC3\xB3n\n", "niña\nniña\ncañón\n", false},
  };
  for (const Case& c : cases) {
    Write(c.name, c.bytes);
    shown_.clear();
    files_.push_back({HostPath(c.name), 1});
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN)) << c.name;
    EXPECT_EQ(Source()->toPlainText(), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(shown_.size(), c.whole ? 0u : 1u) << c.name << " says what was not read as stored";
    // Save Source over the opened file: asked first when it was not read whole.
    shown_.clear();
    answers_ = {Answer::kNo};
    files_.push_back({HostPath(c.name), 1});
    // The second argument asks for the Save dialog even though the opened file already gave the
    // side a name.
    EXPECT_EQ(Doc()->SaveSide(CZelvoDoc::kSource, true), c.whole) << c.name;
    EXPECT_EQ(shown_.size(), c.whole ? 0u : 1u) << c.name;
    // Both sides of the comparison are truth values. The UTF-16 files are saved unasked and come
    // out with other bytes than they had, so equality is expected just for the two files whose
    // save was refused.
    EXPECT_EQ(Read(c.name) == c.bytes, !c.whole) << c.name << " is kept when the answer is No";
  }
  // shown_ is cleared in each round, so it now holds the last case's question. Another case put
  // after one_bad_byte.txt would change what these lines see.
  EXPECT_EQ(shown_, std::vector<QString>({LoadString(IDS_SAVE_NOT_AS_READ).arg(HostPath("one_bad_byte.txt"))}));
  answers_ = {Answer::kYes};
  files_.push_back({HostPath("one_bad_byte.txt"), 1});
  EXPECT_TRUE(Doc()->SaveSide(CZelvoDoc::kSource, true));
  EXPECT_EQ(Read("one_bad_byte.txt"), "ni\xC3\xB1" "a\nni\xC3\xB1" "a\nca\xC3\xB1\xC3\xB3n\n");
}

// The extension is judged before the file is looked at: noextension does not exist, yet gets the
// message for an unsupported format, while missing.txt fails at loading. page.htm exists and is
// refused because HTML can be saved but not opened.
TEST_F(DocFiles, OpenFailuresShowTheirMessageAndLeaveThePanes) {
  ASSERT_TRUE(Start());
  Write("empty.txt", "");
  Write("page.htm", "<p>x</p>");
  Write("binary.psw", std::string("\x01\x02\x03", 3));
  TypeSource("kept");
  Doc()->SetSideModified(CZelvoDoc::kSource, false);
  const std::pair<const char*, uint32_t> cases[] = {
      {"empty.txt", IDS_CANNOT_LOAD}, {"missing.txt", IDS_CANNOT_LOAD}, {"binary.psw", IDS_CANNOT_LOAD},
      {"page.htm", IDS_UNSUPPORTED_FORMAT}, {"noextension", IDS_UNSUPPORTED_FORMAT}};
  for (const auto& [name, message] : cases) {
    shown_.clear();
    files_.push_back({HostPath(name), 1});
    Doc()->OnFileOpen();
    ASSERT_EQ(shown_.size(), 1u) << name;
    EXPECT_EQ(shown_[0], LoadString(message)) << name;
    EXPECT_EQ(Source()->toPlainText(), "kept") << name;
    EXPECT_TRUE(Doc()->GetFileName(CZelvoDoc::kSource).isEmpty()) << "a failed file never becomes the source's";
  }
}

TEST_F(DocFiles, CancelInASaveQuestionKeepsTheTextAndEndsTheOpen) {
  ASSERT_TRUE(Start());
  TypeSource("unsaved work");
  answers_ = {Answer::kCancel};
  files_.push_back({HostPath("other.txt"), 1});
  Doc()->OnFileOpen();
  EXPECT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(dialogs_.empty()) << "no Open dialog after Cancel";
  EXPECT_EQ(Source()->toPlainText(), "unsaved work");
  // Both sides modified: No to both asks twice, then the dialog comes.
  Target()->setPlainText("changed too");
  shown_.clear();
  answers_ = {Answer::kNo, Answer::kNo};
  // other.txt is still waiting, since the first open ended before its dialog. Left there, the
  // second dialog would return it; with files_ empty the dialog is cancelled.
  files_.clear();
  Doc()->OnFileOpen();
  EXPECT_EQ(shown_, std::vector<QString>({LoadString(IDS_SOURCE_MODIFIED), LoadString(IDS_TARGET_MODIFIED)}));
  EXPECT_EQ(dialogs_.size(), 1u);
}

TEST_F(DocFiles, SaveWithFilterGivesTheFiltersExtension) {
  ASSERT_TRUE(Start());
  TypeSource("one\ntwo\nthree");
  // The name ends in .txt but filter 2 is HTML. The filter wins, so out.htm is written and becomes
  // the side's name.
  files_.push_back({HostPath("out.txt"), 2});
  ASSERT_TRUE(Frame()->RunCommand(ID_SAVE_SOURCE));
  EXPECT_FALSE(std::filesystem::exists(root_ / "out.txt"));
  const std::string page = Read("out.htm");
  EXPECT_NE(page.find("one\r\n<P>\r\ntwo\r\n<P>\r\nthree\r\n<P>\r\n"), std::string::npos) << page;
  EXPECT_EQ(Doc()->GetFileName(CZelvoDoc::kSource), HostPath("out.htm"));
  EXPECT_EQ(Doc()->GetFormat(CZelvoDoc::kSource), 2);
  EXPECT_FALSE(Doc()->IsSideModified(CZelvoDoc::kSource));
  EXPECT_EQ(dialogs_.back().title, LoadString(IDS_SAVE_SOURCE_TITLE));
  // The .htm that now exists is not replaced unasked when out.txt is chosen again.
  TypeSource("other");
  // The dialog returned out.txt, which does not exist, so a check on that name would find nothing
  // to replace. The question has to be about the name with its changed extension.
  answers_ = {Answer::kNo};
  files_.push_back({HostPath("out.txt"), 2});
  EXPECT_FALSE(Doc()->SaveSide(CZelvoDoc::kSource, true));
  EXPECT_EQ(shown_.back(), LoadString(IDS_REPLACE_FILE).arg(HostPath("out.htm")));
  EXPECT_EQ(Read("out.htm"), page);
}

// Without a name of its own, the save dialog suggests one: the translation of
// an opened file beside it, else an untitled name in the remembered folder or
// the user's documents (never the folder the program was started in).
TEST_F(DocFiles, save_dialog_suggests_a_name_and_a_folder) {
  // The environment belongs to the whole process, so both values are kept and put back at the end
  // for the tests that run later.
  const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
  const QString documents = QString::fromStdString((root_ / "home" / "Documents").string());
  std::filesystem::create_directories(documents.toStdString());
  qputenv("HOME", QFile::encodeName(HostPath("home")));
  // This folder does not exist, so a user-dirs.dirs file in the real configuration cannot move
  // Documents away from the home set above.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(HostPath("no-config")));
  ASSERT_TRUE(WriteProfileInt(u"Kernel", u"AutoTranslate", 0));
  struct Case {
    const char* name;
    std::function<void(DocFiles&)> arrange;
    int side;
    QString fileName;
  };
  const Case cases[] = {
      {"typed text", [](DocFiles& t) { t.TypeSource("hola"); }, CZelvoDoc::kSource, documents + "/Untitled.txt"},
      {"its translation",
       [](DocFiles& t) {
         t.TypeSource("hola");
         t.Doc()->OnTranslateText();
       },
       CZelvoDoc::kTarget, documents + "/Translation.txt"},
      {"remembered folder",
       [](DocFiles& t) {
         // Written while the program runs, so the folder must be read from the profile when the
         // dialog opens and not remembered from the start.
         WriteProfileString(u"File Operations", u"Source Folder", t.HostPath("kept"));
         t.TypeSource("hola");
       },
       CZelvoDoc::kSource, HostPath("kept") + "/Untitled.txt"},
      {"translation of an opened file",
       [](DocFiles& t) {
         t.Write("story.es.txt", "hola");
         ASSERT_TRUE(t.Doc()->OnOpenDocument(t.HostPath("story.es.txt")));
         t.Doc()->OnTranslateText();
       },
       CZelvoDoc::kTarget, HostPath("story.es (translation).txt")},
      {"an opened file",
       [](DocFiles& t) {
         t.Write("story.txt", "hola");
         ASSERT_TRUE(t.Doc()->OnOpenDocument(t.HostPath("story.txt")));
       },
       CZelvoDoc::kSource, HostPath("story.txt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The program that still runs has to end first: a second start would hand over to it and
    // return false.
    app_.reset();
    WriteProfileString(u"File Operations", u"Source Folder", QString());
    ASSERT_TRUE(Start());
    c.arrange(*this);
    dialogs_.clear();
    EXPECT_FALSE(Doc()->SaveSide(c.side, true));  // the dialog is cancelled
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].fileName, c.fileName);
    EXPECT_EQ(dialogs_[0].folder, QFileInfo(c.fileName).path());
  }
  qputenv("HOME", home);
  // A null value means the variable was not set at all. Putting it back as an empty string would
  // leave it set, which is another state.
  config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
}

// A side is modified by a change of its text, also by a translation the
// program puts into the translation pane; opening or saving clears it.
TEST_F(DocFiles, asks_to_save_only_a_side_that_changed_since_it_was_opened_or_saved) {
  ASSERT_TRUE(WriteProfileInt(u"Kernel", u"AutoTranslate", 0));
  struct Case {
    const char* name;
    std::function<void(DocFiles&)> arrange;
    std::vector<QString> questions;
  };
  const Case cases[] = {
      {"opened", [](DocFiles& t) { ASSERT_TRUE(t.Doc()->OnOpenDocument(t.HostPath("in.txt"))); }, {}},
      {"opened and translated",
       [](DocFiles& t) {
         ASSERT_TRUE(t.Doc()->OnOpenDocument(t.HostPath("in.txt")));
         t.Doc()->OnTranslateText();
       },
       {LoadString(IDS_TARGET_MODIFIED)}},
      {"translated and saved",
       [](DocFiles& t) {
         ASSERT_TRUE(t.Doc()->OnOpenDocument(t.HostPath("in.txt")));
         t.Doc()->OnTranslateText();
         t.files_.push_back({t.HostPath("out.txt"), 1});
         ASSERT_TRUE(t.Doc()->SaveSide(CZelvoDoc::kTarget, true));
       },
       {}},
      {"opened and edited",
       [](DocFiles& t) {
         ASSERT_TRUE(t.Doc()->OnOpenDocument(t.HostPath("in.txt")));
         t.Source()->insertPlainText("más ");
       },
       {LoadString(IDS_SOURCE_MODIFIED)}},
  };
  Write("in.txt", "hola");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app_.reset();
    ASSERT_TRUE(Start());
    c.arrange(*this);
    shown_.clear();
    // Two answers cover a question for each side. No counts as settled, so SaveModified returns
    // true and the check rests on which questions were shown.
    answers_ = {Answer::kNo, Answer::kNo};
    EXPECT_TRUE(Doc()->SaveModified());
    EXPECT_EQ(shown_, c.questions);
  }
}

TEST_F(DocFiles, EverySaveFormatIsReadBack) {
  ASSERT_TRUE(Start());
  // The braces and the backslash have a meaning in RTF, the angle brackets and the ampersand in
  // HTML, so these characters show whether a format escapes what it must.
  const QString text = QString::fromUtf8("Caf\u00e9 {x} \\ <b>&\nsegunda l\u00ednea");
  TypeSource(text);
  files_ = {{HostPath("s.txt"), 1}, {HostPath("s.rtf"), 3}, {HostPath("s.htm"), 2}};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Doc()->SaveSide(CZelvoDoc::kSource, true));
  // The HTML file is left out because the program does not open that format; its bytes are checked
  // below instead.
  for (const char* name : {"s.txt", "s.rtf"}) {
    TypeSource("replaced");
    Doc()->SetSideModified(CZelvoDoc::kSource, false);
    ASSERT_TRUE(Doc()->OnOpenDocument(HostPath(name))) << name;
    EXPECT_EQ(Source()->toPlainText(), text) << name;
  }
  EXPECT_NE(Read("s.htm").find("Caf\xE9 {x} \\ &lt;b&gt;&amp;\r\n<P>"), std::string::npos);
}

TEST_F(DocFiles, SaveBothAsksOnlyForTheModifiedSide) {
  ASSERT_TRUE(Start());
  Target()->setPlainText("only this");
  answers_ = {Answer::kYes};
  files_.push_back({HostPath("target.txt"), 1});
  ASSERT_TRUE(Frame()->RunCommand(ID_SAVE_BOTH));
  EXPECT_EQ(shown_, std::vector<QString>({LoadString(IDS_TARGET_MODIFIED)}));
  EXPECT_EQ(Read("target.txt"), "only this");
  EXPECT_EQ(dialogs_.back().title, LoadString(IDS_SAVE_TARGET_TITLE));
}

TEST_F(DocFiles, SavingAnOpenedPocketWordDocumentAsksForANewName) {
  ASSERT_TRUE(Start());
  // The extension is matched without regard to case, and the contents are RTF. Pocket Word files
  // are not written back, so Yes opens the Save dialog although the side has a name.
  Write("notes.PSW", "{\\rtf1 pocket notes}");
  ASSERT_TRUE(Doc()->OnOpenDocument(HostPath("notes.PSW")));
  TypeSource("edited notes");
  answers_ = {Answer::kYes};
  files_.push_back({HostPath("notes.txt"), 1});
  ASSERT_TRUE(Doc()->SaveModified());
  EXPECT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(Read("notes.PSW"), "{\\rtf1 pocket notes}");
  EXPECT_EQ(Read("notes.txt"), "edited notes");
}

TEST_F(DocFiles, UpperCaseExtensionIsSavedInItsFormat) {
  ASSERT_TRUE(Start());
  Write("LOUD.TXT", "old");
  ASSERT_TRUE(Doc()->OnOpenDocument(HostPath("LOUD.TXT")));
  TypeSource("new words");
  answers_ = {Answer::kYes};
  ASSERT_TRUE(Doc()->SaveModified());
  EXPECT_TRUE(dialogs_.empty()) << "a known name is saved without asking";
  EXPECT_EQ(Read("LOUD.TXT"), "new words");
}

TEST_F(DocFiles, FailedSaveKeepsTheSideModified) {
  ASSERT_TRUE(Start());
  TypeSource("text");
  files_.push_back({HostPath("no/such/folder/x.txt"), 1});
  EXPECT_FALSE(Doc()->SaveSide(CZelvoDoc::kSource, true));
  EXPECT_TRUE(Doc()->IsSideModified(CZelvoDoc::kSource));
}

TEST_F(DocFiles, RecentFilesKeepThreeAndDropOneThatFails) {
  ASSERT_TRUE(Start());
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
    // Each file holds its own name, since an empty file would not load.
    Write(name, name);
    ASSERT_TRUE(Doc()->OnOpenDocument(HostPath(name)));
  }
  // The newest comes first: after a, b, c and d the list is d, c, b, and a has dropped out.
  QAction* newest = Frame()->FindCommand(ID_FILE_MRU_FILE1);
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->text(), "&1 " + HostPath("d.txt"));
  EXPECT_EQ(GetProfileString(u"Recent File List", u"File3"), HostPath("b.txt"));
  std::filesystem::remove(root_ / "c.txt");
  EXPECT_FALSE(app_->OpenDocumentFile(HostPath("c.txt")));
  // The failed c.txt stood second. b.txt moves up from third to second, and the third menu item is
  // gone.
  EXPECT_EQ(Frame()->FindCommand(ID_FILE_MRU_FILE1 + 2), nullptr);
  EXPECT_EQ(Frame()->FindCommand(ID_FILE_MRU_FILE1 + 1)->text(), "&2 " + HostPath("b.txt"));
}

}  // namespace
