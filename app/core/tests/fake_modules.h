// What the fake engine and database modules of the tests export besides their
// class factories: a log of the calls they received and a count of their
// live objects, so that a test sees what the host did to them.
#pragma once

#include <mutex>
#include <string>

#include "engine/core/itranslator.h"

// The calls a fake module received, in order. Further translators bind on
// threads of their own, so each entry goes in under a lock.
class CCallLog {
 public:
  CCallLog& operator+=(const std::string& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    text_ += entry;
    return *this;
  }
  // Read once the calls are over.
  const char* Text() const { return text_.c_str(); }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    text_.clear();
  }

 private:
  std::mutex mutex_;
  std::string text_;
};

// Replaces the fake engine's Translate (which otherwise answers "<text>").
using FakeTranslateHook = HRESULT (*)(const char* text, zelvo::ITranslationSink* sink, void* context);

using PFN_FakeLog = const char* (*)();
using PFN_FakeLiveObjects = int (*)();
using PFN_FakeReset = void (*)();
using PFN_FakeSetHook = void (*)(FakeTranslateHook hook, void* context);
