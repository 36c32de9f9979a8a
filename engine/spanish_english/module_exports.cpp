// The four exports of the Spanish-to-English engine module. Each is noexcept
// and answers a code; nothing thrown inside reaches the host.
#include "engine/core/module_state.h"
#include "engine/core/translator.h"
#include "engine/spanish_english/driver/engine_rules.h"

namespace {

// The engine's rules, handed to the framework while the module loads.
[[maybe_unused]] const bool g_rulesSet = [] {
  es_en::InstallEngineRules();
  return true;
}();

}  // namespace

ZELVO_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept {
  return zelvo::GuardCall([&] { return zelvo::GetTranslatorClassObject(clsid, iid, out); });
}

ZELVO_EXPORT HRESULT DllCanUnloadNow() noexcept { return zelvo::TranslatorModuleCanUnload(); }

// Nothing to register: the host finds the module by its file name.
ZELVO_EXPORT HRESULT DllRegisterServer() noexcept { return S_OK; }
ZELVO_EXPORT HRESULT DllUnregisterServer() noexcept { return S_OK; }
