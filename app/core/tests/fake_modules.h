// What the fake engine and database modules of the tests export besides their
// class factories: a log of the calls they received and a count of their
// live objects, so that a test sees what the host did to them.
#pragma once

#include "engine/core/itranslator.h"

// Replaces the fake engine's Translate (which otherwise answers "<text>").
using FakeTranslateHook = HRESULT (*)(const char* text, zelvo::ITranslationSink* sink, void* context);

using PFN_FakeLog = const char* (*)();
using PFN_FakeLiveObjects = int (*)();
using PFN_FakeReset = void (*)();
using PFN_FakeSetHook = void (*)(FakeTranslateHook hook, void* context);
