// The Spanish-to-English engine's table of rules for the framework.
#include "engine/spanish_english/driver/engine_rules.h"

#include "engine/spanish_english/core/data_files.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/itranslator.h"
#include "engine/core/output_sink.h"
#include "engine/spanish_english/core/translate_driver.h"
#include "engine/core/translator.h"
#include "engine/spanish_english/driver/translate_driver.h"
#include "engine/spanish_english/lexical/quote_pairs.h"
#include "engine/spanish_english/synthesis/stage_hooks_install.h"

namespace es_en {

namespace {

// The cast is unchecked, so the frame passed in must really be a CEngine, as the ones CreateEngine
// returns through this table are.
CEngine* Se(CEngineFrame* engine) { return static_cast<CEngine*>(engine); }

// Entries are matched to the fields of EngineRules by position, so their order must follow that
// struct; two swapped entries of compatible types would still compile. The lambdas adapt functions
// that take a CEngine to the framework's CEngineFrame signatures.
const EngineRules kRules = {
    CLSID_SpanishEnglishEngine,
    TranslatorFace::kTranslator,
    nullptr,
    true,
    LoadDataFiles,
    FreeSharedTables,
    InstallStageHooks,
    nullptr,
    [](IDictionaryBase* dictionary) -> CEngineFrame* { return CreateEngine(dictionary); },
    [](CEngineFrame* engine) { DestroyEngine(Se(engine)); },
    [](CEngineFrame* engine, IDictionaryBase* dictionary) { AttachDictionary(Se(engine), dictionary); },
    [](CEngineFrame* engine) { ReleaseDictionary(Se(engine)); },
    [](CEngineFrame* engine) { return Se(engine)->dictionary; },
    [](CEngineFrame* engine, const char* text, ITranslationSink* sink) {
      // Results go straight to the caller's sink here, hence the null COutputSink. The wide-text
      // and text-object rules do the reverse: they pass a null sink and their own COutputSink.
      TranslateText(Se(engine), text, sink, nullptr);
    },
    TranslatePhraseRule,
    TranslatePhraseWRule,
    IsKnownWordRule,
    LookUpWordRule,
    BuildWordFormRule,
    32,
    false,
    TranslateTextObjects,
    TranslateTextW,
    ReselectVariants,
    [](CEngineFrame* engine, int32_t count, const char* const* texts, ITranslationSink* const* sinks,
       int32_t* done) { TranslateBatch(Se(engine), count, texts, sinks, done); },
};

}  // namespace

const EngineRules& SpanishEnglishRules() { return kRules; }

void InstallEngineRules() {
  // The sink's reserved-word path calls back into this engine.
  g_sinkEngineServices.translatePhrase = [](CTranslator* translator, const char* text, int16_t size, char* out) {
    return translator->TranslatePhrase(text, size, out);
  };
  g_sinkEngineServices.copyPascalText = [](CEngineFrame* engine, char* in, char* out) {
    CopyPascalText(static_cast<CEngine*>(engine), in, out);
  };
  // Hands over the address of the table itself, which has static storage and so outlives any
  // translator that uses it.
  RegisterEngineRules(&kRules);
}

}  // namespace es_en
