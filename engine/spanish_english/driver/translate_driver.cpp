// TranslateText of the Spanish-to-English engine: the framework's window loop
// over this engine's phases, in the order they run for each window.
#include "engine/spanish_english/driver/translate_driver.h"

#include <new>

#include "engine/spanish_english/clause/clause_drivers.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/module_state.h"
#include "engine/spanish_english/core/stage_trace.h"
#include "engine/core/window_loop.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/core/translate_driver.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/synthesis/output/output_text.h"

namespace es_en {

namespace {

struct CSentencePhases {
  static void BeginRequest(CEngine* engine) { engine->singleWordMode = 0; }

  static void ResetWindowCounts(CEngine* engine) {
    CWordInfoTable& table = engine->wordInfo;
    table.mappedCount = 0;
    table.recordCount = 0;
    table.outputCount = 0;
  }

  static void PrepareWindows(CEngine*, int16_t) {}

  static bool AnalyseWindow(CEngine* engine) {
    CWordInfoTable& table = engine->wordInfo;
    engine->wordList = new (std::nothrow) CWordList(engine->outputWords, &table);
    engine->sentence = new (std::nothrow) CSentence(engine->outputWords, &engine->readingPool);
    if (engine->wordList == nullptr || engine->sentence == nullptr) FatalStop();
    TokenizeSentence(engine);
    table.AssignWordIds(engine->wordList);
    RunLexicalPhase(engine);
    if (engine->traceStream != nullptr) TraceSentence(engine, "sentence after the lexical phase");
    ProcessSentence(engine);
    RemoveEmptyTranslations(engine);
    FillOutputWords(engine->sentence, &engine->wordCount);
    StoreDictNumbers(engine);
    ApplyReductionForm(engine);
    delete engine->sentence;
    engine->sentence = nullptr;
    return true;
  }

  static void AssembleWindow(CEngine* engine, int16_t* outputLength) {
    if (engine->traceStream != nullptr) TraceOutputWords(engine);
    AssembleOutputText(engine, outputLength);
  }

  // Whatever a phase leaves behind, and whatever is alive when a FatalStop
  // passes through, is freed and its field cleared, so the engine never keeps
  // a pointer to a freed list.
  static void FreeWindow(CEngine* engine) {
    delete engine->wordList;
    engine->wordList = nullptr;
    delete engine->sentence;
    engine->sentence = nullptr;
    delete[] engine->outputText;
    engine->outputText = nullptr;
  }
};

}  // namespace

void TranslateText(CEngine* engine, const char* text, ITranslationSink* sink, COutputSink* outputSink) {
  // What the ending walks learn holds for this request's dictionaries only.
  struct CWalkMemoScope {
    CEndingWalkMemo& memo;
    explicit CWalkMemoScope(CEndingWalkMemo& m) : memo(m) { memo.BeginRequest(); }
    ~CWalkMemoScope() { memo.EndRequest(); }
  } scope(engine->endingWalks);
  TranslateWindows<CEngine, CSentencePhases>(engine, text, sink, outputSink);
}

}  // namespace es_en
