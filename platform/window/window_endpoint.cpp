#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include "platform/window/window_channel.h"
#include "platform/window/window_messages.h"

namespace platform {
namespace {

// A connection carries a few frames and one list of texts at most; one that
// sends more is dropped.
constexpr qint64 kMaxPendingBytes = 16 * kWindowFrameSize + kMaxPostedTextBytes;

bool SomeoneListensAt(const QString& path) {
  QLocalSocket probe;
  probe.connectToServer(path);
  const bool live = probe.waitForConnected(500);
  probe.abort();
  return live;
}

}  // namespace

CWindowEndpoint::CWindowEndpoint(QObject* parent) : QObject(parent) {}

CWindowEndpoint::~CWindowEndpoint() { Close(); }

bool CWindowEndpoint::Open(const QString& title, QWidget* window) noexcept {
  try {
    Close();
    const QString path = RuntimePathForTitle(title, ".window");
    if (path.isEmpty()) return false;
    if (QFile::exists(path)) {
      // A socket file without a listener is what a crashed process leaves.
      if (SomeoneListensAt(path) || !QLocalServer::removeServer(path)) return false;
    }
    auto* server = new QLocalServer(this);
    if (!server->listen(path)) {
      delete server;
      return false;
    }
    connect(server, &QLocalServer::newConnection, this, &CWindowEndpoint::OnNewConnection);
    server_ = server;
    window_ = window;
    return true;
  } catch (...) {
    return false;
  }
}

void CWindowEndpoint::Close() noexcept {
  if (!server_) return;
  server_->close();  // also removes the socket file
  delete server_;
  server_ = nullptr;
  window_ = nullptr;
}

bool CWindowEndpoint::IsOpen() const noexcept { return server_ != nullptr; }

void CWindowEndpoint::OnNewConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsSameUser(socket->socketDescriptor())) {
      socket->abort();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    if (socket->bytesAvailable() > 0) OnReadyRead(socket);
  }
}

void CWindowEndpoint::OnReadyRead(QLocalSocket* socket) {
  if (socket->bytesAvailable() > kMaxPendingBytes) {
    socket->abort();
    return;
  }
  while (socket->bytesAvailable() >= kWindowFrameSize) {
    const QByteArray bytes = socket->peek(kWindowFrameSize);
    WindowFrame frame;
    if (!DecodeWindowFrame(bytes.constData(), frame)) {
      socket->abort();
      return;
    }
    if (frame.kind == WindowFrame::kTexts) {
      if (!ReadTexts(socket, frame)) return;
      continue;
    }
    socket->skip(kWindowFrameSize);
    Dispatch(frame);
  }
}

// False when the texts are not all there yet (the socket is kept) or are
// malformed (the socket is dropped).
bool CWindowEndpoint::ReadTexts(QLocalSocket* socket, const WindowFrame& frame) {
  if (frame.lParam > kMaxPostedTextBytes || frame.wParam > frame.lParam) {
    socket->abort();
    return false;
  }
  if (socket->bytesAvailable() < kWindowFrameSize + static_cast<qint64>(frame.lParam)) return false;
  socket->skip(kWindowFrameSize);
  const QByteArray payload = socket->read(frame.lParam);
  QStringList texts;
  qsizetype start = 0;
  while (start < payload.size()) {
    const qsizetype end = payload.indexOf('\0', start);
    if (end < 0) break;
    texts << QString::fromUtf8(payload.constData() + start, end - start);
    start = end + 1;
  }
  if (start != payload.size() || texts.size() != static_cast<qsizetype>(frame.wParam)) {
    socket->abort();
    return false;
  }
  QMetaObject::invokeMethod(
      this, [this, message = frame.message, texts] { emit TextsPosted(message, texts); }, Qt::QueuedConnection);
  return true;
}

// Handled on a later turn of the event loop, as a posted message is: a handler
// may then close this endpoint without pulling the socket from under the reader.
void CWindowEndpoint::Dispatch(const WindowFrame& frame) {
  QMetaObject::invokeMethod(this, [this, frame] { Deliver(frame); }, Qt::QueuedConnection);
}

void CWindowEndpoint::Deliver(const WindowFrame& frame) {
  if (frame.kind == WindowFrame::kPost) {
    emit MessagePosted(frame.message, frame.wParam, frame.lParam);
    return;
  }
  if (window_) {
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
  }
  emit ShowRequested();
}

}  // namespace platform
