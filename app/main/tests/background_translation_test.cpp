#include <QCursor>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/core/direction.h"
#include "app/main/app_state.h"
#include "app/main/resource_ids.h"
#include "app/main/tests/app_fixture.h"
#include "platform/window/window_messages.h"

namespace {

using namespace std::chrono_literals;
using namespace zelvo;

// An engine that holds on to its text until the test lets it go. Only the
// window's own thread can let it go, so it is let go only when the window
// keeps handling its events while the engine works.
struct Gate {
  std::thread::id windowThread = std::this_thread::get_id();
  std::atomic<bool> entered{false};
  std::atomic<bool> released{false};
  std::atomic<bool> onWindowThread{false};
};

HRESULT GatedTranslate(const char* text, zelvo::ITranslationSink* sink, void* context) {
  auto* gate = static_cast<Gate*>(context);
  gate->onWindowThread = std::this_thread::get_id() == gate->windowThread;
  gate->entered = true;
  // On the window's thread nothing could let it go: no wait there.
  for (auto waited = 0ms; !gate->onWindowThread && !gate->released && waited < 120s; waited += 1ms)
    std::this_thread::sleep_for(1ms);
  const std::string answer = std::string("<") + text + ">";
  return sink->PutTranslation(static_cast<uint16_t>(answer.size()), answer.c_str());
}

class BackgroundTranslation : public AppFixture {
 public:
  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(Start());
    // Only the bound engine is loaded: the hook must go into that one.
    prefix_ = g_pCurrentDirection->GetPrefix();
    Export<PFN_FakeSetHook>(EngineFile(prefix_), "FakeSetHook")(GatedTranslate, &gate_);
  }
  void TearDown() override {
    if (app_) Export<PFN_FakeSetHook>(EngineFile(prefix_), "FakeSetHook")(nullptr, nullptr);
    AppFixture::TearDown();
  }
  // Runs step on the window's thread once the engine holds the text, then
  // lets the engine go.
  void WhileTheEngineWorks(std::function<void()> step) {
    auto* poll = new QTimer(Frame());
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, step] {
      if (!gate_.entered) return;
      poll->deleteLater();
      poll->stop();
      step();
      stepped_ = true;
      gate_.released = true;
    });
    poll->start(2);
  }

  Gate gate_;
  std::u16string prefix_;
  bool stepped_ = false;
};

// Today's fault: a 3 MB text froze the window for a minute.
TEST_F(BackgroundTranslation, WindowKeepsHandlingEventsUnderTheWaitCursorWhileTheEngineWorks) {
  Source()->setPlainText("uno\ndos");
  Qt::CursorShape shape = Qt::ArrowCursor;
  bool busy = false;
  WhileTheEngineWorks([&] {
    shape = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    busy = Doc()->IsTranslating();
    // The launcher's request and the on-the-fly timer wait for the end.
    QGuiApplication::clipboard()->setText("tres");
    EXPECT_TRUE(platform::PostWindowMessage("Pocket Zelvo", platform::kMsgTranslateClipboard));
    Source()->OnTimer(kOnTheFlyTimer);
  });
  ASSERT_TRUE(Frame()->RunCommand(ID_TRANSLATE_TEXT));
  EXPECT_FALSE(gate_.onWindowThread) << "the engine ran on the window's thread";
  EXPECT_TRUE(stepped_) << "the window handled no event while the engine worked";
  EXPECT_EQ(shape, Qt::WaitCursor);
  EXPECT_TRUE(busy);
  EXPECT_EQ(Target()->toPlainText(), "<uno>\n<dos>");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(Doc()->IsTranslating());
  EXPECT_TRUE(PumpUntil([&] { return Target()->toPlainText() == "<tres>"; }))
      << "the request that came during the translation is carried out after it";
}

TEST_F(BackgroundTranslation, WindowClosedDuringATranslationClosesWhenItIsDone) {
  Source()->setPlainText("cuatro");
  bool closed = true;
  WhileTheEngineWorks([&] { closed = Frame()->close(); });
  answers_ = {Answer::kNo, Answer::kNo};
  Doc()->OnTranslateText();
  EXPECT_FALSE(closed) << "the engine must not go while it works";
  EXPECT_EQ(Target()->toPlainText(), "<cuatro>");
  EXPECT_TRUE(PumpUntil([&] { return !Frame()->isVisible(); }));
}

}  // namespace
