// The English-to-Spanish engine's table of rules for the framework.
#include "engine/english_spanish/driver/engine_rules.h"

#include "engine/core/itranslator.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/translate_driver.h"

namespace en_es {

namespace {

// Hands the framework one constant table of settings and functions through which it creates, feeds
// and destroys this engine. Entries that receive the general frame type cast it down with Es,
// which does not check the type, so a frame passed to them must come from this table's own create
// entry.
CEngine* Es(CEngineFrame* engine) { return static_cast<CEngine*>(engine); }

// Tells the database's control object of the new session; no answer counts.
void NotifyDatabaseControl(IDictionaryBase* database) {
  IDictionary* general = nullptr;
  // Failure ends the notice quietly, as the session does not depend on it.
  if (FAILED(database->GetDictionary(-1, &general)) || general == nullptr) return;
  IDictionaryControl* control = nullptr;
  if (SUCCEEDED(general->QueryInterface(IID_IDictionaryControl, reinterpret_cast<void**>(&control))) &&
      control != nullptr) {
    // Slots 44 and 45: the engine reads neither answer.
    int32_t number = 0;
    int32_t mode = 0;
    if (SUCCEEDED(control->GetDictionaryNumber(&number))) control->GetOpenMode(&mode);
    // Gives back the reference that QueryInterface added; the one from GetDictionary is released
    // separately below, also when the control interface is not available.
    control->Release();
  }
  general->Release();
}

// The values are matched to the fields of EngineRules by position alone, so their order must
// follow that declaration.
const EngineRules kRules = {
    CLSID_EnglishSpanishEngine,
    TranslatorFace::kTranslator2,
    &IID_ITranslator2Extra,
    false,
    LoadDataFiles,
    FreeSharedTables,
    nullptr,
    NotifyDatabaseControl,
    [](IDictionaryBase* dictionary) -> CEngineFrame* { return CreateEngine(dictionary); },
    [](CEngineFrame* engine) { DestroyEngine(Es(engine)); },
    [](CEngineFrame* engine, IDictionaryBase* dictionary) { AttachDictionary(Es(engine), dictionary); },
    [](CEngineFrame* engine) { ReleaseDictionary(Es(engine)); },
    [](CEngineFrame* engine) { return Es(engine)->dictionary; },
    [](CEngineFrame* engine, const char* text, ITranslationSink* sink) {
      TranslateText(Es(engine), text, sink, nullptr);
    },
    TranslatePhraseRule,
    TranslatePhraseWRule,
    IsKnownWordRule,
    LookUpWordRule,
    BuildWordFormRule,
    1,
    true,
    TranslateTextObjects,
    TranslateTextW,
    ReselectVariants,
};

}  // namespace

const EngineRules& EnglishSpanishRules() { return kRules; }

}  // namespace en_es
