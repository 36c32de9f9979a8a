// The four exports of the Spanish-to-English engine module. Each is noexcept
// and answers a code; nothing thrown inside reaches the host.
#include "engine/core/itranslator.h"
#include "engine/core/module_state.h"
#include "engine/core/translator.h"

using es_en::GetTranslatorClassObject;
using zelvo::CLSID_SpanishEnglishEngine;
using zelvo::GuardCall;
using zelvo::ModuleCanUnload;

ZELVO_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept {
  return GuardCall([&] { return GetTranslatorClassObject(clsid, CLSID_SpanishEnglishEngine, iid, out); });
}

ZELVO_EXPORT HRESULT DllCanUnloadNow() noexcept { return ModuleCanUnload(); }

// Nothing to register: the host finds the module by its file name.
ZELVO_EXPORT HRESULT DllRegisterServer() noexcept { return S_OK; }
ZELVO_EXPORT HRESULT DllUnregisterServer() noexcept { return S_OK; }
