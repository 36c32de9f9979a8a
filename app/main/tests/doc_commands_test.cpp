/*
 * Drives the whole program through its commands and document calls, then checks the panes,
 * profile, clipboard and recorded message boxes. Each test calls Start itself, because what the
 * profile and the device hold beforehand decides which direction and template the program comes up
 * with. The test engine returns a line in angle brackets, so a target such as "<gato>" shows both
 * that it ran and on which text. Direct OnTimer calls stand in for a timer tick without waiting
 * for the clock.
 */
#include <QComboBox>
#include <QMenu>
#include <QTextBlock>
#include <fstream>
#include <functional>

#include "app/core/translation_kernel.h"
#include "app/main/app_state.h"
#include "app/main/resource_ids.h"
#include "app/main/string_table.h"
#include "app/main/tests/app_fixture.h"

namespace {

using namespace zelvo;

using DocCommands = AppFixture;

TEST_F(DocCommands, TranslateTextKeepsLineEndsAndNeedsSourceText) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Frame()->RunCommand(ID_TRANSLATE_TEXT)) << "disabled while the source is empty";
  // Called directly, the handler gets past the disabled command and must refuse the empty source
  // itself, with a beep. The count of 1 also shows that the refused command above was silent.
  Doc()->OnTranslateText();
  EXPECT_EQ(beeps_, 1);
  Source()->setPlainText("uno\n\ndos");
  ASSERT_TRUE(Frame()->RunCommand(ID_TRANSLATE_TEXT));
  // The empty line comes through without brackets: lines are translated one by one and the blank
  // one keeps its place.
  EXPECT_EQ(Target()->toPlainText(), "<uno>\n\n<dos>");
  EXPECT_TRUE(Doc()->IsSideModified(CZelvoDoc::kTarget));
}

TEST_F(DocCommands, OnTheFlyTranslatesOneSecondAfterASourceEditOnly) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Doc()->IsOnTheFly());
  QTimer& timer = Source()->Timer();
  Source()->setPlainText("gato");
  EXPECT_TRUE(timer.isActive());
  // Checks the period first, then delivers the tick by hand, so the test does not depend on a real
  // second passing.
  EXPECT_EQ(timer.interval(), kOnTheFlyRestartMs);
  Source()->OnTimer(kOnTheFlyTimer);
  EXPECT_EQ(Target()->toPlainText(), "<gato>");
  EXPECT_FALSE(Doc()->IsChangePending());
  // An edit of the translation stays: it arms nothing.
  Target()->setPlainText("my own words");
  EXPECT_FALSE(Doc()->IsChangePending());
  // With no change pending, a tick must leave the pane alone; otherwise the user's words would be
  // replaced by "<gato>".
  Source()->OnTimer(kOnTheFlyTimer);
  EXPECT_EQ(Target()->toPlainText(), "my own words");
  // Off: the timer stops and the switch is remembered.
  ASSERT_TRUE(Frame()->RunCommand(ID_TRANSLATE_ON_THE_FLY));
  EXPECT_FALSE(timer.isActive());
  EXPECT_FALSE(Frame()->FindCommand(ID_TRANSLATE_ON_THE_FLY)->isChecked());
  // The default passed here is 1, so reading 0 proves that the switch was really written.
  EXPECT_EQ(GetProfileInt(u"Kernel", u"AutoTranslate", 1), 0);
  Source()->setPlainText("perro");
  // Even a tick that still arrives after switching off must not translate the new source text.
  Source()->OnTimer(kOnTheFlyTimer);
  EXPECT_EQ(Target()->toPlainText(), "my own words");
  // On again: the first period is 2 s and the current text is translated then.
  ASSERT_TRUE(Frame()->RunCommand(ID_TRANSLATE_ON_THE_FLY));
  EXPECT_EQ(timer.interval(), kOnTheFlyStartMs);
  // No tick is delivered by hand here: the running timer has to fire, so this wait takes about two
  // seconds.
  ASSERT_TRUE(PumpUntil([&] { return Target()->toPlainText() == "<perro>"; }));
}

TEST_F(DocCommands, ClipboardIsTranslatedAndTheTranslationReturned) {
  ASSERT_TRUE(Start());
  Source()->setPlainText("old text");
  QGuiApplication::clipboard()->setText("nuevo");
  ASSERT_TRUE(Frame()->RunCommand(ID_TRANSLATE_CLIPBOARD));
  EXPECT_EQ(Source()->toPlainText(), "nuevo");
  EXPECT_EQ(Target()->toPlainText(), "<nuevo>");
  QTextCursor cursor = Target()->textCursor();
  // Selects positions 1 to 3 of "<nuevo>", that is "nu". The command must still copy the whole
  // translation and leave this selection as it was.
  cursor.setPosition(1);
  cursor.setPosition(3, QTextCursor::KeepAnchor);
  Target()->setTextCursor(cursor);
  ASSERT_TRUE(Frame()->RunCommand(ID_RETURN_TRANSLATION));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "<nuevo>");
  EXPECT_TRUE(Frame()->isMinimized());
  EXPECT_EQ(Target()->textCursor().selectionStart(), 1);
  EXPECT_EQ(Target()->textCursor().selectionEnd(), 3);
  QGuiApplication::clipboard()->clear();
  Doc()->OnTranslateClipboard();
  // beeps_ was 0 until now, so the one beep belongs to the empty clipboard.
  EXPECT_EQ(beeps_, 1);
  EXPECT_EQ(shown_.back(), LoadString(IDS_NO_CLIPBOARD_TEXT));
}

TEST_F(DocCommands, DirectionSwitchIsRememberedAndTheCurrentOneDoesNothing) {
  ASSERT_TRUE(Start());
  // English to Spanish comes first in the catalogue and is taken at the first start.
  EXPECT_EQ(g_pCurrentDirection->GetDirID(), kEnglishSpanish);
  Frame()->UpdateCommandUI();
  EXPECT_TRUE(Frame()->FindCommand(ID_DIRECTION_FIRST)->isChecked());
  // Direction commands are numbered by catalogue index: ID_DIRECTION_FIRST is index 0, English to
  // Spanish, and the next one is index 1, Spanish to English.
  ASSERT_TRUE(Frame()->RunCommand(ID_DIRECTION_FIRST + 1));
  EXPECT_EQ(g_pCurrentDirection->GetDirID(), kSpanishEnglish);
  EXPECT_FALSE(g_pKernel->GetDirection(0)->IsBound()) << "the old direction is released";
  EXPECT_TRUE(Frame()->FindCommand(ID_DIRECTION_FIRST + 1)->isChecked());
  EXPECT_EQ(static_cast<DWORD>(GetProfileInt(u"Kernel", u"Current Direction", 0)), kSpanishEnglish);
  // Choosing the current direction again still counts as a command that ran, but must bring up no
  // message.
  ASSERT_TRUE(Frame()->RunCommand(ID_DIRECTION_FIRST + 1));
  EXPECT_TRUE(shown_.empty());
  // The next start takes the remembered direction.
  app_.reset();
  // A new program object has only the profile to go by, so this shows that the choice outlives the
  // run.
  ASSERT_TRUE(Start());
  EXPECT_EQ(g_pCurrentDirection->GetDirID(), kSpanishEnglish);
}

// A switch to another direction translates the source again, unless there is
// none or the translation pane holds the user's own words.
TEST_F(DocCommands, switching_the_direction_translates_the_text_again) {
  // One row of the table: arrange prepares the panes, command is the switch to run, and the last
  // two fields are the number of translations that switch may cause and the text then expected in
  // the target.
  struct Case {
    const char* name;
    std::function<void(AppFixture&)> arrange;
    uint32_t command;
    int translations;
    const char* target;
  };
  const Case cases[] = {
      {"a translated text",
       [](AppFixture& t) {
         t.Source()->setPlainText("gato");
         t.Doc()->OnTranslateText();
       },
       ID_DIRECTION_FIRST + 1, 1, "<gato>"},
      {"an opened file not yet translated",
       [](AppFixture& t) {
         // The temporary stream closes at the end of the statement, so the text is on disk before
         // the document opens it.
         std::ofstream(t.root_ / "a.txt") << "perro";
         ASSERT_TRUE(t.Doc()->OnOpenDocument(t.HostPath("a.txt")));
       },
       ID_DIRECTION_FIRST + 1, 1, "<perro>"},
      {"the user's own translation",
       [](AppFixture& t) {
         t.Source()->setPlainText("gato");
         t.Doc()->OnTranslateText();
         // Replacing the engine's "<gato>" by hand makes the pane the user's own, so the switch
         // must not overwrite it.
         t.Target()->setPlainText("my cat");
       },
       ID_DIRECTION_FIRST + 1, 0, "my cat"},
      {"no source text", [](AppFixture&) {}, ID_DIRECTION_FIRST + 1, 0, ""},
      {"the current direction",
       [](AppFixture& t) {
         t.Source()->setPlainText("gato");
         t.Doc()->OnTranslateText();
       },
       ID_DIRECTION_FIRST, 0, "<gato>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app_.reset();
    // On-the-fly translation is turned off before the start, so no timer tick can add to the
    // count. Writing the direction as well undoes the switch remembered from the case before.
    ASSERT_TRUE(WriteProfileInt(u"Kernel", u"AutoTranslate", 0));
    ASSERT_TRUE(WriteProfileInt(u"Kernel", u"Current Direction", static_cast<int>(kEnglishSpanish)));
    ASSERT_TRUE(Start());
    c.arrange(*this);
    int translations = 0;
    // Connected only after arrange, so a translation made there is not counted: "a translated
    // text" runs the engine twice in all but expects 1.
    QObject::connect(Doc(), &CZelvoDoc::TranslationFinished, [&] { ++translations; });
    Frame()->RunCommand(c.command);
    EXPECT_EQ(translations, c.translations);
    EXPECT_EQ(Target()->toPlainText(), c.target);
    // OnTranslateText beeps on an empty source, so the "no source text" case also shows that the
    // switch does not run into that refusal.
    EXPECT_EQ(beeps_, 0);
  }
}

TEST_F(DocCommands, DirectionThatCannotBeBoundRollsBackToThePreviousOne) {
  ASSERT_TRUE(Start());
  // A file named FAIL in the SE folder makes the test engine refuse to start, which gives the
  // failure the message below reports.
  std::ofstream(Host(std::u16string(kProgramFolder) + u"\\SE\\FAIL")) << "x";
  // The command itself reports success even though the switch fails; the failure shows only in the
  // message box.
  ASSERT_TRUE(Frame()->RunCommand(ID_DIRECTION_FIRST + 1));
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(shown_[0].startsWith("The direction Spanish-English cannot be used: the engine did not start"))
      << shown_[0].toStdString();
  EXPECT_EQ(g_pCurrentDirection->GetDirID(), kEnglishSpanish);
  // Being current is not enough: the previous direction must be bound again, and the translation
  // below proves that its engine works.
  EXPECT_TRUE(g_pCurrentDirection->IsBound());
  Source()->setPlainText("still");
  Doc()->OnTranslateText();
  EXPECT_EQ(Target()->toPlainText(), "<still>");
}

TEST_F(DocCommands, RememberedDirectionThatIsGoneTakesTheFirst) {
  // An id that matches no installed direction must lead to index 0, not to a failed start.
  ASSERT_TRUE(WriteProfileInt(u"Kernel", u"Current Direction", 0x00020001));
  ASSERT_TRUE(Start());
  EXPECT_EQ(g_pKernel->GetCurrentIndex(), 0);
}

TEST_F(DocCommands, TemplateSelectorTakesTheRememberedTemplateWithoutRegardToCase) {
  AddTemplate(u"English-Spanish", u"General", {});
  AddTemplate(u"English-Spanish", u"Computers", {u"COMP"});
  AddTemplate(u"English-Spanish", u"Medicine", {u"MED"});
  // Written in lower case on purpose: it has to select "Computers", which is index 1 in both the
  // combo box and the direction.
  ASSERT_TRUE(WriteProfileString(u"Kernel", u"Current Template", "computers"));
  ASSERT_TRUE(Start());
  QComboBox* combo = Frame()->GetTemplateCombo();
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), "General");
  EXPECT_EQ(combo->currentText(), "Computers");
  EXPECT_EQ(g_pCurrentDirection->GetCurrentTemplate(), 1);
  Frame()->OnTemplateSelChange(2);
  EXPECT_EQ(g_pCurrentDirection->GetCurrentTemplate(), 2);
  // The template is remembered by name, not by index, in the spelling of the template itself.
  EXPECT_EQ(GetProfileString(u"Kernel", u"Current Template"), "Medicine");
  // A remembered name that matches nothing gives template 0.
  app_.reset();
  ASSERT_TRUE(WriteProfileString(u"Kernel", u"Current Template", "Law"));
  ASSERT_TRUE(Start());
  EXPECT_EQ(g_pCurrentDirection->GetCurrentTemplate(), 0);
  EXPECT_EQ(Frame()->GetTemplateCombo()->currentIndex(), 0);
}

TEST_F(DocCommands, ContextMenuMovesToThePaneUnderThePointFirst) {
  ASSERT_TRUE(Start());
  Frame()->resize(360, 480);
  // Lets the new size take effect before positions are measured; the point below is worked out
  // from the laid-out text.
  QCoreApplication::processEvents();
  Target()->setPlainText("one two three");
  QTextCursor all = Target()->textCursor();
  all.setPosition(0);
  Target()->setTextCursor(all);
  // The source pane is made active and the target's caret put at 0, so both moves made by the menu
  // can be seen.
  Frame()->SetActiveView(Source());
  const QRect word = Target()->cursorRect(QTextCursor(Target()->document()->findBlock(0)));
  // cursorRect is in viewport coordinates, while the menu takes a screen point. Going 40 pixels
  // right of the caret at 0 lands further inside "one two three", so the caret must end up past 0.
  const QPoint inside = Target()->viewport()->mapToGlobal(word.center() + QPoint(40, 0));
  Frame()->ShowContextMenu(inside);
  EXPECT_EQ(Frame()->GetActiveView(), Target());
  EXPECT_GT(Target()->textCursor().position(), 0) << "the caret moved under the point";
  QMenu* menu = Frame()->LastContextMenu();
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  for (QAction* item : menu->actions()) texts << (item->isSeparator() ? "-" : item->text());
  EXPECT_EQ(texts, QStringList({"&Undo\tCtrl+Z", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V",
                                "&Select All\tCtrl+A", "-", "Directions"}));
  QMenu* directions = menu->actions().last()->menu();
  ASSERT_EQ(directions->actions().size(), 2);
  // The first direction is checked because a first start takes it.
  EXPECT_TRUE(directions->actions()[0]->isChecked());
  menu->close();
}

}  // namespace
