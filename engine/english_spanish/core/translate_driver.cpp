// TranslateText of the English-to-Spanish engine: the framework's window
// loop over this engine's phases.
#include "engine/english_spanish/core/translate_driver.h"

#include <cstring>
#include <new>

#include "engine/core/module_state.h"
#include "engine/core/options.h"
#include "engine/core/output_sink.h"
#include "engine/core/sink_calls.h"
#include "engine/core/text_windows.h"
#include "engine/core/version_reply.h"
#include "engine/core/window_loop.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/output_assembly.h"
#include "engine/english_spanish/core/stage_trace.h"
#include "engine/english_spanish/core/word_info_table.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/core/sink_services.h"

namespace en_es {
namespace {

struct CSentencePhases {
  static void BeginRequest(CEngine* engine) {
    engine->singleWordMode = 0;
    engine->wordInfoMode = 0;
    engine->caseMark = 0;
    if (engine->freshRequests != 0) ForgetEarlierRequests(engine);
  }

  // Ids start again at 10000 in every window. The ordered list goes with its
  // records: a head left over from the last window would point into records
  // that are being reused.
  static void ResetWindowCounts(CEngine* engine) {
    CWordInfoTable& table = engine->wordInfo;
    table.mappedCount = 0;
    table.recordCount = 0;
    table.outputCount = 0;
    table.orderHead = nullptr;
  }

  static void PrepareWindows(CEngine* engine, int16_t length) {
    engine->prescanResult = 0;
    PrescanText(engine, engine->inputCopy, length);
    // Read once per request; no stage reads it yet.
    engine->capitalsOption = IsOptionSet(engine, "CapLetterforAllWordsInDictExpression", "TRUE") ? 1 : 0;
  }

  // Without a word list nothing of this window can be analysed: the request
  // ends here, and the caller keeps what the earlier windows sent.
  static bool AnalyseWindow(CEngine* engine) {
    if (engine->outputSink != nullptr) engine->outputSink->variantLists.clear();
    CWordInfoTable& table = engine->wordInfo;
    engine->wordList = new (std::nothrow) CWordList(engine->words, &table);
    if (engine->wordList == nullptr) return false;
    const StageHooks& stages = engine->stages;
    stages.analyseLexically(engine);
    table.AssignWordIds(engine->wordList);
    stages.runSpecialConstructions(engine);
    FillWordRecords(engine->wordList, &engine->wordCount);
    table.StoreSentence(engine->wordList, engine->words, engine->wordCount);
    if (engine->traceStream != nullptr)
      TraceWordRecords(engine, "words after the lexical stage", engine->firstWord, engine->wordCount);
    DropWordList(engine);
    stages.parseAndTransferSentence(engine);
    stages.finishSentence(engine);
    CompactWordRecords(engine);
    if (engine->traceStream != nullptr) TraceWordRecords(engine, "word records after the post-pass", 1, engine->wordCount);
    return true;
  }

  static void AssembleWindow(CEngine* engine, int16_t* length) { AssembleOutputText(engine, length); }

  // Whatever is alive when a FatalStop passes through is freed and its field
  // cleared, so the engine never keeps a pointer to a freed object.
  static void FreeWindow(CEngine* engine) {
    DropWordList(engine);
    FreeWindowOutput(engine);
  }

  static void DropWordList(CEngine* engine) {
    delete engine->wordList;
    engine->wordList = nullptr;
  }
};

}  // namespace

void TranslateText(CEngine* engine, const char* text, ITranslationSink* sink, COutputSink* adapter) {
  TranslateWindows<CEngine, CSentencePhases>(engine, text, sink, adapter);
}

}  // namespace en_es
