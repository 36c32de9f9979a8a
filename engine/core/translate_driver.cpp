// TranslateText: request set-up and the window loop.
#include "engine/core/translate_driver.h"

#include <cstring>
#include <new>

#include "engine/core/driver_phases.h"
#include "engine/core/engine.h"
#include "engine/core/module_state.h"
#include "engine/core/stage_trace.h"
#include "engine/core/text_windows.h"
#include "engine/core/version_reply.h"
#include "engine/core/words.h"
#include "engine/spanish_english/core/framework_names.h"

namespace es_en {

namespace {

void ResetWindowCounts(CWordInfoTable& table) {
  table.mappedCount = 0;
  table.recordCount = 0;
  table.outputCount = 0;
}

// The objects of one window. Whatever a phase leaves behind, and whatever is
// alive when a FatalStop passes through, is freed and its field cleared, so
// the engine never keeps a pointer to a freed list.
class CWindowScope {
 public:
  explicit CWindowScope(CEngine* engine) : engine_(engine) {}
  // Runs on the normal path too, where RunWindow has already freed the sentence and set the field
  // to null, so deleting it again does nothing.
  ~CWindowScope() {
    delete engine_->wordList;
    engine_->wordList = nullptr;
    delete engine_->sentence;
    engine_->sentence = nullptr;
    delete[] engine_->outputText;
    engine_->outputText = nullptr;
  }
  // A copied scope would free the same engine objects twice.
  CWindowScope(const CWindowScope&) = delete;
  CWindowScope& operator=(const CWindowScope&) = delete;

 private:
  CEngine* engine_;
};

// The engine owns this copy until the next request replaces it. One byte beyond length holds the
// terminator.
void CopyRequest(CEngine* engine, const char* text, int16_t length) {
  delete[] engine->inputCopy;
  engine->inputCopy = new (std::nothrow) char[size_t(length) + 1];
  if (engine->inputCopy == nullptr) FatalStop();
  std::memcpy(engine->inputCopy, text, size_t(length));
  engine->inputCopy[length] = '\0';
}

void RunWindow(CEngine* engine, const int16_t* length, int32_t* sent) {
  CWordInfoTable& table = engine->wordInfo;
  // The counts must be zero before NextWindow, which only ever raises mappedCount while it maps
  // characters.
  ResetWindowCounts(table);
  NextWindow(engine, engine->inputCopy, length);
  // The scope stands before the allocations so that a FatalStop from here on still frees what was
  // made.
  CWindowScope scope(engine);
  engine->wordList = new (std::nothrow) CWordList(engine->outputWords, &table);
  engine->sentence = new (std::nothrow) CSentence(engine->outputWords);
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
  engine->outputLength = 0;
  if (engine->traceStream != nullptr) TraceOutputWords(engine);
  AssembleOutputText(engine, &engine->outputLength);
  // The offsets take the characters sent by earlier windows as their base, so sent grows only
  // after this window is emitted. If the first two windows give 400 and 300 characters, the bases
  // are 0, 400 and 700.
  EmitWordOffsets(engine, *sent);
  EmitTranslation(engine, engine->outputText != nullptr ? engine->outputText : "", engine->outputLength);
  *sent += engine->outputLength;
}

}  // namespace

void TranslateText(CEngine* engine, const char* text, ITranslationSink* sink, COutputSink* outputSink) {
  engine->outputSink = outputSink;
  engine->sink = sink;
  engine->singleWordMode = 0;
  GetSinkOptionFlags(engine);
  engine->firstWindow = 1;
  CWordInfoTable& table = engine->wordInfo;
  table.cutShift = 0;
  table.carriedCount = 0;
  // NextWindow resets the positions only for later windows, so those left by the previous request
  // must be dropped here.
  table.ResetPositions();
  if (text == nullptr) text = "";
  const int16_t length = static_cast<int16_t>(strnlen(text, kRequestMax));
  engine->callerText = text;
  engine->callerLength = length;
  CopyRequest(engine, text, length);
  // RunWindow resets the counts as well, but a version reply returns without running a window and
  // would otherwise leave the last request's counts standing.
  ResetWindowCounts(table);
  if (auto reply = AnswerVersionQuery(engine->inputCopy, length)) {
    EmitTranslation(engine, reply.get(), static_cast<int16_t>(std::strlen(reply.get())));
    return;
  }
  int32_t sent = 0;
  // The body runs at least once, so an empty text still passes through one window; FillWindow then
  // finds nothing left and sets endOfInput, which ends the loop. A window that was cut clears
  // endOfInput and brings another round.
  do {
    RunWindow(engine, &length, &sent);
  } while (engine->endOfInput == 0);
}

}  // namespace es_en
