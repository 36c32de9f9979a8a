/*
 * Opens the dictionary database, hands it to a newly created engine and keeps the resulting
 * translator for later calls.
 */
#include "fuzz/engine_host.h"

#include <string>

#include "fuzz/fuzz_engine.h"
#include "fuzz/fuzz_support.h"
#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace fuzz {

namespace {

zelvo::ITranslator* CreateTranslator() {
  // Receives both objects in turn, so the dictionary pointer must be cast and saved before the
  // engine's creation overwrites it.
  void* out = nullptr;
  platform::ModuleHandle database = nullptr;
  std::string error;
  FUZZ_CHECK(platform::CreateObjectFromModule(ZELVO_FUZZ_DATABASE_MODULE, CLSID_DictionaryDatabase,
                                              IID_IDictionaryBase, &out, &database, &error) == S_OK);
  auto* dictionary = static_cast<IDictionaryBase*>(out);
  FUZZ_CHECK(dictionary->OpenDatabase(kFuzzEngine.prefix, ZELVO_FUZZ_DICTIONARY_DIR, "", "GUEST", nullptr, 0, nullptr,
                                      nullptr) == S_OK);
  platform::ModuleHandle engine = nullptr;
  FUZZ_CHECK(platform::CreateObjectFromModule(ZELVO_FUZZ_ENGINE_MODULE, kFuzzEngine.clsid,
                                              zelvo::IID_ITranslator, &out, &engine, &error) == S_OK);
  auto* translator = static_cast<zelvo::ITranslator*>(out);
  FUZZ_CHECK(translator->Initialize(ZELVO_FUZZ_DATA_DIR, kFuzzEngine.prefix, dictionary) == S_OK);
  // Gives up the reference obtained at creation; doing so before Initialize could destroy the
  // dictionary while the engine still needs it.
  dictionary->Release();  // the engine keeps its own reference
  // Both modules stay loaded until the process ends.
  return translator;
}

}  // namespace

zelvo::ITranslator* EngineTranslator() {
  // The first call runs CreateTranslator; later calls return the same pointer, so callers share
  // one engine and its state.
  static zelvo::ITranslator* const translator = CreateTranslator();
  return translator;
}

}  // namespace fuzz
