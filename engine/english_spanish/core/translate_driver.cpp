// TranslateText: the request set-up and the window loop.
#include "engine/english_spanish/core/translate_driver.h"

#include <cstring>
#include <new>

#include "engine/core/module_state.h"
#include "engine/core/options.h"
#include "engine/core/output_sink.h"
#include "engine/core/sink_calls.h"
#include "engine/core/text_windows.h"
#include "engine/core/version_reply.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/output_assembly.h"
#include "engine/english_spanish/core/stage_trace.h"
#include "engine/english_spanish/core/word_info_table.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"

namespace en_es {
namespace {

// Ids start again at 10000 in every window. The ordered list goes with its
// records: a head left over from the last window would point into records
// that are being reused.
void ResetWindowCounts(CWordInfoTable& table) {
  table.mappedCount = 0;
  table.recordCount = 0;
  table.outputCount = 0;
  table.orderHead = nullptr;
}

// The word list and the output buffer of one window. Whatever is alive when
// a FatalStop passes through is freed and its field cleared, so the engine
// never keeps a pointer to a freed object.
class CWindowScope {
 public:
  explicit CWindowScope(CEngine* engine) : engine_(engine) {}
  ~CWindowScope() {
    DropWordList();
    FreeWindowOutput(engine_);
  }
  CWindowScope(const CWindowScope&) = delete;
  CWindowScope& operator=(const CWindowScope&) = delete;

  void DropWordList() {
    delete engine_->wordList;
    engine_->wordList = nullptr;
  }

 private:
  CEngine* engine_;
};

void CopyRequest(CEngine* engine, const char* text, int16_t length) {
  delete[] engine->inputCopy;
  engine->inputCopy = new (std::nothrow) char[size_t(length) + 1];
  if (engine->inputCopy == nullptr) FatalStop();
  std::memcpy(engine->inputCopy, text, size_t(length));
  engine->inputCopy[length] = '\0';
}

// One window from the cut to the sink; false when the window could not be
// analysed and the request ends.
bool RunWindow(CEngine* engine, const int16_t* length, int32_t* sent) {
  CWordInfoTable& table = engine->wordInfo;
  ResetWindowCounts(table);
  if (engine->outputSink != nullptr) engine->outputSink->variantLists.clear();
  NextWindow(engine, engine->inputCopy, length);
  CWindowScope scope(engine);
  // Without a word list nothing of this window can be analysed: the request
  // ends here, and the caller keeps what the earlier windows sent.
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
  scope.DropWordList();
  stages.parseAndTransferSentence(engine);
  stages.finishSentence(engine);
  CompactWordRecords(engine);
  if (engine->traceStream != nullptr) TraceWordRecords(engine, "word records after the post-pass", 1, engine->wordCount);
  engine->outputLength = 0;
  AssembleOutputText(engine, &engine->outputLength);
  EmitWordOffsets(engine, *sent);
  EmitTranslation(engine, engine->outputText != nullptr ? engine->outputText : "", engine->outputLength);
  *sent += engine->outputLength;
  return true;
}

}  // namespace

void TranslateText(CEngine* engine, const char* text, ITranslationSink* sink, COutputSink* adapter) {
  engine->outputSink = adapter;
  engine->sink = sink;
  engine->singleWordMode = 0;
  engine->wordInfoMode = 0;
  engine->caseMark = 0;
  GetSinkOptionFlags(engine);
  engine->firstWindow = 1;
  CWordInfoTable& table = engine->wordInfo;
  table.cutShift = 0;
  table.carriedCount = 0;
  table.ResetPositions();
  if (text == nullptr) text = "";
  // The rest of a longer text is dropped.
  const int16_t length = static_cast<int16_t>(strnlen(text, kRequestMax));
  engine->callerText = text;
  engine->callerLength = length;
  CopyRequest(engine, text, length);
  ResetWindowCounts(table);
  if (auto reply = AnswerVersionQuery(engine->inputCopy, length)) {
    EmitTranslation(engine, reply.get(), static_cast<int16_t>(strnlen(reply.get(), kVersionReplySize)));
    return;
  }
  engine->prescanResult = 0;
  PrescanText(engine, engine->inputCopy, length);
  // Read once per request; no stage reads it yet.
  engine->capitalsOption = IsOptionSet(engine, "CapLetterforAllWordsInDictExpression", "TRUE") ? 1 : 0;
  int32_t sent = 0;
  do {
    if (!RunWindow(engine, &length, &sent)) return;
  } while (engine->endOfInput == 0);
}

}  // namespace en_es
