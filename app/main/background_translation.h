// A translation run off the window's thread, so that a long text does not
// freeze the window: while the engine works the caller's thread keeps
// handling repaints, timers and posted messages, but no user input (which
// waits until the translation is done).
#pragma once

#include <string>
#include <string_view>

class CDirection;

// CDirection::Translate of text on a worker thread; empty when memory ran
// out. Returns when the worker is done. Not reentrant: the caller keeps
// every other use of the direction away until it returns.
std::u16string TranslateOffThread(CDirection& direction, std::u16string_view text);
