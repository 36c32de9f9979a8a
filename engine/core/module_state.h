// Module-wide state of an engine module: the module lock, the count of
// translators holding an engine, and the count of live objects that keeps the
// module loaded.
//
// Lock order: a translator's object lock first, then g_moduleLock; released in
// the reverse order. g_moduleLock guards g_engineCount and the process-wide
// tables. Both counts are also read without the lock (DllCanUnloadNow), so
// they are atomic.
#pragma once

#include <atomic>
#include <cstdint>
#include <new>

#include "engine/core/crit_sec.h"
#include "platform/com/com.h"

namespace zelvo {

extern CCritSec g_moduleLock;

// Translators of this process that hold an engine.
extern std::atomic<int32_t> g_engineCount;

// Translators and class factories alive in this process.
extern std::atomic<int32_t> g_liveObjects;

// The answer of DllCanUnloadNow: S_FALSE while any engine, translator or class
// factory is alive, else S_OK.
HRESULT ModuleCanUnload();

// Thrown by FatalStop; every exported operation catches it.
struct CFatalStop {};

// The point of no return for a working buffer that cannot be allocated: the
// request is abandoned. It throws CFatalStop, which the translator's
// operations turn into E_OUTOFMEMORY at the module boundary; an engine never
// ends the process.
[[noreturn]] void FatalStop();

// Holds g_moduleLock for a scope.
class CModuleLockHold {
 public:
  CModuleLockHold() { g_moduleLock.Enter(); }
  ~CModuleLockHold() { g_moduleLock.Leave(); }
  CModuleLockHold(const CModuleLockHold&) = delete;
  CModuleLockHold& operator=(const CModuleLockHold&) = delete;
};

// Runs an operation at the module boundary: whatever it throws becomes a code
// (E_OUTOFMEMORY for exhausted memory and FatalStop, E_FAIL for the rest).
template <typename Operation>
HRESULT GuardCall(Operation&& operation) noexcept {
  try {
    return operation();
  } catch (const CFatalStop&) {
    return E_OUTOFMEMORY;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace zelvo
