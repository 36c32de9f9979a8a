#include "app/main/background_translation.h"

#include <QEventLoop>
#include <new>
#include <thread>

#include "app/core/direction.h"

std::u16string TranslateOffThread(CDirection& direction, std::u16string_view text) {
  std::u16string result;
  QEventLoop loop;
  std::thread worker([&] {
    try {
      result = direction.Translate(text);
    } catch (...) {  // out of memory in the host's buffers: no text, as an engine failure
      result.clear();
    }
    // Queued, so it also ends a loop that has not started yet.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker.join();
  return result;
}
