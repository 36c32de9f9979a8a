// The main program over a device of its own: the fake engine and database of
// the host core's tests installed for two directions, a runtime folder of its
// own for the window sockets, and the desktop's dialogs replaced by answers
// the test queues and a record of what was shown.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <deque>
#include <functional>
#include <ostream>

#include "app/core/tests/host_fixture.h"
#include "app/main/app_services.h"
#include "app/main/main_frame.h"
#include "app/main/profile.h"
#include "app/main/zelvo_app.h"
#include "app/main/zelvo_doc.h"
#include "app/main/zelvo_view.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class AppFixture : public HostFixture {
 public:
  void SetUp() override {
    HostFixture::SetUp();
    ASSERT_TRUE(runtime_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    InstallProduct();
    InstallDirection(u"Spanish-English", kSpanishEnglish, u"SE", u"Spanish-English");
    InstallDirection(u"English-Spanish", kEnglishSpanish, u"ES", u"English-Spanish");
    zelvo::CAppServices& services = zelvo::AppServices();
    services.messageBox = [this](QWidget*, const QString& text, const QString&, zelvo::Buttons,
                                 zelvo::BoxIcon) {
      shown_.push_back(text);
      if (answers_.empty()) return zelvo::Answer::kOk;
      const zelvo::Answer answer = answers_.front();
      answers_.pop_front();
      return answer;
    };
    services.fileDialog = [this](QWidget*, zelvo::FileDialogRequest& request) {
      dialogs_.push_back(request);
      if (files_.empty()) return false;
      request.fileName = files_.front().first;
      request.filterIndex = files_.front().second;
      files_.pop_front();
      return true;
    };
    services.beep = [this] { ++beeps_; };
    services.startProgram = [this](const QString& program, const QStringList&) {
      started_.push_back(program);
      return true;
    };
    services.showHelp = [this](const QString& path) {
      helps_.push_back(path);
      return platform::HelpResult::kShown;
    };
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    app_.reset();
    zelvo::ResetAppServices();
    HostFixture::TearDown();
  }

  // Starts the program on this device.
  bool Start(QStringList arguments = {}) {
    app_ = std::make_unique<CZelvoApp>();
    arguments << "--device" << QString::fromStdString(root_.string());
    return app_->InitInstance(arguments);
  }
  CMainFrame* Frame() const { return app_->GetMainFrame(); }
  CZelvoDoc* Doc() const { return app_->GetDocument(); }
  CZelvoView* Source() const { return Frame()->GetSourcePane(); }
  CZelvoView* Target() const { return Frame()->GetTranslationPane(); }
  QString HostPath(const char* name) const { return QString::fromStdString((root_ / name).string()); }

  static bool PumpUntil(const std::function<bool()>& cond) {
    QElapsedTimer clock;
    clock.start();
    while (!cond()) {
      if (clock.elapsed() > 30000) return false;  // generous: a busy machine is slow, not wrong
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(2);
    }
    return true;
  }

  QTemporaryDir runtime_;
  std::unique_ptr<CZelvoApp> app_;
  std::vector<QString> shown_;           // message box texts, in order
  std::deque<zelvo::Answer> answers_;    // answers to the next message boxes (else OK)
  std::vector<zelvo::FileDialogRequest> dialogs_;
  std::deque<std::pair<QString, int>> files_;  // chosen file and filter; empty: cancelled
  int beeps_ = 0;
  std::vector<QString> started_;
  std::vector<QString> helps_;
};
