// Top-level windows of the product, found by their title, and the window
// messages they exchange between processes, in place of the platform's
// FindWindow, PostMessage and SetForegroundWindow.
//
// A window that wants to be found opens a CWindowEndpoint under its title: a
// local socket in the user's runtime folder ($XDG_RUNTIME_DIR/zelvo, else
// /tmp/zelvo-<uid>; the folder is mode 0700 and must belong to the user). A
// message is posted: the sender does not wait for it to be handled. Either side
// checks the other's user id on the socket; a peer of another user is dropped
// unread, so no other user can reach or impersonate a window of ours.
//
// Titles are host text (QString) of at most 64 characters. All functions run
// on the caller's thread, answer false on any failure and never throw.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace platform {

// The product's window messages (the numbers are shared with the launcher).
constexpr uint32_t kMsgCloseLauncher = 1189;       // main program -> launcher
constexpr uint32_t kMsgTranslateClipboard = 1191;  // launcher -> main program
constexpr uint32_t kMsgOpenArguments = 1192;       // a second start -> main program (texts)

// The titles the programs find each other by.
inline constexpr char kMainWindowTitle[] = "Pocket Zelvo";
inline constexpr char kLauncherWindowTitle[] = "Pocket Zelvo Launcher";

// True when a window of this user with that title is open now.
bool FindTopLevelWindow(const QString& title) noexcept;

// Posts message (with its two parameters) to the window with that title; true
// when it was handed over, false when no such window is open.
bool PostWindowMessage(const QString& title, uint32_t message, uint32_t wParam = 0,
                       uint32_t lParam = 0) noexcept;

// The most a PostWindowTexts may carry: its texts in UTF-8 with a byte each.
constexpr uint32_t kMaxPostedTextBytes = 64 * 1024;

// Posts message with a list of texts to the window with that title; false
// when no such window is open, a text holds a NUL or they are too long.
bool PostWindowTexts(const QString& title, uint32_t message, const QStringList& texts) noexcept;

// Asks the window with that title to show itself normally and come to the
// front; true when the request was handed over.
bool ShowTopLevelWindow(const QString& title) noexcept;

// The receiving side: makes the window with this title findable while it lives.
// Messages arrive on the owner's thread through MessagePosted (TextsPosted
// for those with texts); a request to
// show the window is applied to the widget given at Open (when there is one)
// and announced by ShowRequested.
class CWindowEndpoint : public QObject {
  Q_OBJECT
 public:
  explicit CWindowEndpoint(QObject* parent = nullptr);
  ~CWindowEndpoint() override;

  // Starts listening under title. False when the runtime folder is unusable or
  // a live window already has the title; a socket left by a dead process is
  // replaced. window may be null (a hidden program such as the launcher).
  bool Open(const QString& title, QWidget* window = nullptr) noexcept;
  // Stops listening; the title can be taken again. Also run by the destructor.
  void Close() noexcept;
  bool IsOpen() const noexcept;
  // The widget a show request applies to from now on (may be null).
  void SetWindow(QWidget* window) noexcept { window_ = window; }

 signals:
  void MessagePosted(quint32 message, quint32 wParam, quint32 lParam);
  void TextsPosted(quint32 message, const QStringList& texts);
  void ShowRequested();

 private:
  void OnNewConnection();
  void OnReadyRead(QLocalSocket* socket);
  void Dispatch(const struct WindowFrame& frame);
  void Deliver(const struct WindowFrame& frame);
  bool ReadTexts(QLocalSocket* socket, const struct WindowFrame& frame);

  QLocalServer* server_ = nullptr;
  QWidget* window_ = nullptr;
};

}  // namespace platform
