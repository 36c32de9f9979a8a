/*
 * Checks window messaging and the single-instance claim over real local sockets, with the endpoint
 * in this process and the sender either here or in a separate tool. The fixture points
 * XDG_RUNTIME_DIR at a temporary folder before a test body runs, and child processes inherit it,
 * so both sides compute the same socket path. Sending only puts bytes into the socket. The
 * endpoint reads them when the test turns the event loop, so checks on received messages come
 * after PumpUntil.
 */
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/window/single_instance.h"
#include "platform/window/window_messages.h"

namespace {

using platform::CSingleInstance;
using platform::CWindowEndpoint;

const QString kTitle = QStringLiteral("Pocket Zelvo");

// Turns the event loop until cond holds; a message between processes is
// delivered asynchronously.
bool PumpUntil(const std::function<bool()>& cond) {
  // cond is tested before the first turn, so one that already holds costs nothing. After about 5
  // seconds the answer is false, so a lost message fails the test instead of hanging it.
  QElapsedTimer clock;
  clock.start();
  while (!cond()) {
    if (clock.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // processEvents returns at once when nothing is pending; the short sleep keeps the loop from
    // spinning.
    QThread::msleep(2);
  }
  return true;
}

// Blocks for up to 10 seconds without turning this process's event loop, so what the tool sends
// waits in the socket until the caller pumps. A tool that does not start, crashes or runs too long
// gives -1.
int RunTool(const QStringList& args) {
  QProcess tool;
  tool.start(QStringLiteral(WINDOW_POST_TOOL), args);
  if (!tool.waitForFinished(10000)) return -1;
  return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

struct Posted {
  quint32 message, wParam, lParam;
};

// Every test gets a runtime folder of its own, so nothing reaches a real
// instance of the program and tests do not meet each other's sockets.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
  }
  void Collect(CWindowEndpoint& endpoint) {
    // The endpoint is a local of the test body and dies before the fixture, so the lambda cannot
    // outlive posted_.
    QObject::connect(&endpoint, &CWindowEndpoint::MessagePosted, &endpoint,
                     [this](quint32 m, quint32 w, quint32 l) { posted_.push_back({m, w, l}); });
  }
  QTemporaryDir runtime_;
  std::vector<Posted> posted_;
};

TEST_F(WindowTest, MessageFromAnotherProcessArrivesWithItsParameters) {
  CWindowEndpoint endpoint;
  ASSERT_TRUE(endpoint.Open(kTitle));
  Collect(endpoint);
  EXPECT_EQ(RunTool({kTitle, "find"}), 0);
  // 4294967295 is the largest 32-bit value, so the check on lParam shows that all four bytes
  // survive the trip.
  EXPECT_EQ(RunTool({kTitle, "post", "1191", "7", "4294967295"}), 0);
  ASSERT_TRUE(PumpUntil([&] { return !posted_.empty(); }));
  EXPECT_EQ(posted_[0].message, platform::kMsgTranslateClipboard);
  EXPECT_EQ(posted_[0].wParam, 7u);
  EXPECT_EQ(posted_[0].lParam, 4294967295u);
  // Another title is another window: nobody has it.
  EXPECT_EQ(RunTool({"Pocket Zelvo Launcher", "post", "1189", "0", "0"}), 1);
}

TEST_F(WindowTest, GarbageOnTheSocketIsDroppedAndLaterMessagesStillArrive) {
  CWindowEndpoint endpoint;
  ASSERT_TRUE(endpoint.Open(kTitle));
  Collect(endpoint);
  {
    QLocalSocket intruder;
    intruder.connectToServer(runtime_.path() + "/zelvo/Pocket%20Zelvo.window");
    ASSERT_TRUE(intruder.waitForConnected(1000));
    // Sixteen bytes make one whole frame, so the endpoint decodes them and drops the connection at
    // the wrong first bytes; with fewer it would keep waiting for the rest.
    intruder.write(QByteArray(16, 'x'));
    intruder.waitForBytesWritten(1000);
  }
  ASSERT_TRUE(platform::PostWindowMessage(kTitle, 1189, 1, 2));
  ASSERT_TRUE(PumpUntil([&] { return !posted_.empty(); }));
  QCoreApplication::processEvents();
  ASSERT_EQ(posted_.size(), 1u);
  EXPECT_EQ(posted_[0].message, 1189u);
}

// Texts cross whole and in order; a list whose count or ends do not match
// its header, or that is longer than the limit, is dropped unread.
TEST_F(WindowTest, TextsArriveWholeAndMalformedListsAreDropped) {
  CWindowEndpoint endpoint;
  ASSERT_TRUE(endpoint.Open(kTitle));
  std::vector<std::pair<quint32, QStringList>> texts;
  QObject::connect(&endpoint, &CWindowEndpoint::TextsPosted, &endpoint,
                   [&](quint32 m, const QStringList& t) { texts.emplace_back(m, t); });
  const QString path = runtime_.path() + "/zelvo/Pocket%20Zelvo.window";
  // count and declared become wParam and lParam whatever the payload holds, so a header can
  // contradict what follows it.
  const auto sendRaw = [&](uint32_t count, const QByteArray& payload, uint32_t declared) {
    QLocalSocket intruder;
    intruder.connectToServer(path);
    ASSERT_TRUE(intruder.waitForConnected(1000));
    QByteArray head("ZWM\x03", 4);
    for (uint32_t v : {1192u, count, declared})
      for (int i = 0; i < 4; ++i) head += static_cast<char>((v >> (8 * i)) & 0xFF);
    intruder.write(head + payload);
    intruder.waitForBytesWritten(1000);
  };
  // After "a" the parser stands at offset 2 and finds no further NUL, so it stops short of the 3
  // declared bytes.
  sendRaw(2, QByteArray("a\0b", 3), 3);        // last text not ended
  // All 4 bytes parse, but into 2 texts against a count of 3.
  sendRaw(3, QByteArray("a\0b\0", 4), 4);      // fewer texts than said
  // 65537 exceeds the limit of 65536, so the header alone is refused and no payload has to follow.
  sendRaw(0, QByteArray(), platform::kMaxPostedTextBytes + 1);
  // The sender refuses this list and the next before connecting: 70000 bytes are over the limit,
  // and an embedded NUL would read as the end of a text.
  EXPECT_FALSE(platform::PostWindowTexts(kTitle, 1192, {QString(70000, QLatin1Char('x'))}));
  EXPECT_FALSE(platform::PostWindowTexts(kTitle, 1192, {QString(QChar(0))}));
  // An empty text is a lone NUL on the wire. The accented letter takes two bytes in UTF-8, so the
  // payload is 1 + 20 = 21 bytes.
  EXPECT_EQ(RunTool({kTitle, "texts", "1192", "", QString::fromUtf8("/home/jos\u00e9/a b.txt")}), 0);
  ASSERT_TRUE(PumpUntil([&] { return !texts.empty(); }));
  QCoreApplication::processEvents();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].first, 1192u);
  EXPECT_EQ(texts[0].second, QStringList({"", QString::fromUtf8("/home/jos\u00e9/a b.txt")}));
}

TEST_F(WindowTest, ClosedWindowIsNotFoundAndItsTitleCanBeTakenAgain) {
  CWindowEndpoint first, second;
  ASSERT_TRUE(first.Open(kTitle));
  EXPECT_TRUE(platform::FindTopLevelWindow(kTitle));
  // Open probes the existing socket file. The kernel completes that connection because first is
  // listening, even though its event loop is not turning.
  EXPECT_FALSE(second.Open(kTitle)) << "a live window keeps its title";
  first.Close();
  EXPECT_FALSE(platform::FindTopLevelWindow(kTitle));
  EXPECT_FALSE(platform::PostWindowMessage(kTitle, 1191));
  EXPECT_TRUE(second.Open(kTitle));
}

TEST_F(WindowTest, SocketLeftByACrashedProcessIsReplaced) {
  // bind does not create folders and nothing has made this one yet; with mode 0700 RuntimeFolder
  // accepts it.
  ASSERT_EQ(mkdir(QFile::encodeName(runtime_.path() + "/zelvo").constData(), 0700), 0);
  const QByteArray path = QFile::encodeName(runtime_.path() + "/zelvo/Pocket%20Zelvo.window");
  // Bound but never listening, and not removed: what a killed process leaves.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The structure is zeroed and one byte is held back, so the path stays NUL-terminated.
  std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
  // The file exists but connecting to it is refused: a socket file alone does not count as a
  // window.
  EXPECT_FALSE(platform::FindTopLevelWindow(kTitle));
  CWindowEndpoint endpoint;
  EXPECT_TRUE(endpoint.Open(kTitle));
  EXPECT_TRUE(platform::FindTopLevelWindow(kTitle));
}

TEST_F(WindowTest, RuntimeFolderOpenToOthersIsRefused) {
  ASSERT_EQ(mkdir(QFile::encodeName(runtime_.path() + "/zelvo").constData(), 0700), 0);
  ASSERT_EQ(chmod(QFile::encodeName(runtime_.path() + "/zelvo").constData(), 0755), 0);
  CWindowEndpoint endpoint;
  // 0755 masked with 077 leaves 055, so the folder is rejected and Open gets an empty path.
  EXPECT_FALSE(endpoint.Open(kTitle));
  CSingleInstance instance;
  // The answer is the same as for a lock held by another instance, so an unusable folder does not
  // yield kFirst.
  EXPECT_EQ(instance.Acquire(kTitle), CSingleInstance::Claim::kOtherStarting);
}

TEST_F(WindowTest, ProcessOfAnotherUserCannotReachTheWindow) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run a process as another user";
  CWindowEndpoint endpoint;
  ASSERT_TRUE(endpoint.Open(kTitle));
  Collect(endpoint);
  EXPECT_NE(RunTool({"--uid", "65534", kTitle, "post", "1191", "0", "0"}), 0);
  EXPECT_NE(RunTool({"--uid", "65534", kTitle, "find"}), 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(posted_.empty());
}

TEST_F(WindowTest, SecondInstanceRaisesTheFirstOrEndsWhileItStarts) {
  CSingleInstance first;
  ASSERT_EQ(first.Acquire(kTitle), CSingleInstance::Claim::kFirst);
  // The first holds the lock but has no window yet.
  CSingleInstance second;
  EXPECT_EQ(second.Acquire(kTitle), CSingleInstance::Claim::kOtherStarting);

  QWidget window;
  window.showMinimized();
  CWindowEndpoint endpoint;
  ASSERT_TRUE(endpoint.Open(kTitle, &window));
  bool shown = false;
  QObject::connect(&endpoint, &CWindowEndpoint::ShowRequested, [&] { shown = true; });
  EXPECT_EQ(second.Acquire(kTitle), CSingleInstance::Claim::kRaisedOther);
  // The request is only sent so far; the widget changes when the event loop runs. Deliver updates
  // the widget before it emits ShowRequested, so its state can be checked once shown is set.
  ASSERT_TRUE(PumpUntil([&] { return shown; }));
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isMinimized());

  // A second process is refused the same way.
  window.showMinimized();
  shown = false;
  EXPECT_EQ(RunTool({kTitle, "show"}), 0);
  ASSERT_TRUE(PumpUntil([&] { return shown; }));

  endpoint.Close();
  first.Release();
  // The object that was turned away twice succeeds now: a failed claim is not final.
  EXPECT_EQ(second.Acquire(kTitle), CSingleInstance::Claim::kFirst);
}

}  // namespace

int main(int argc, char** argv) {
  // QApplication loads its platform plugin in the constructor, so the variable must be set before
  // it; a value from the caller wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
