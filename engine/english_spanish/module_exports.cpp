// The four exports of the English-to-Spanish engine module. Each is noexcept
// and answers a code; nothing thrown inside reaches the host.
#include "engine/core/module_state.h"
#include "engine/english_spanish/core/translator.h"
#include "platform/com/com.h"

ZELVO_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept {
  return GuardCall([&] { return en_es::GetClassObject(clsid, iid, out); });
}

// Only translators holding an engine keep the module loaded.
ZELVO_EXPORT HRESULT DllCanUnloadNow() noexcept { return en_es::CanUnloadNow(); }

// Nothing to register: the host finds the module by its file name.
ZELVO_EXPORT HRESULT DllRegisterServer() noexcept { return S_OK; }
ZELVO_EXPORT HRESULT DllUnregisterServer() noexcept { return S_OK; }
