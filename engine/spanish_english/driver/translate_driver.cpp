// TranslateText of the Spanish-to-English engine: the framework's window loop
// over this engine's phases, in the order they run for each window.
#include "engine/spanish_english/driver/translate_driver.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/synthesis/output/output_text.h"

namespace es_en {

namespace {

namespace window_loop = zelvo::window_loop;
using zelvo::NextWindow;

// The stages of a window up to the sentence (front) and from it to the
// output records (back); a batch runs them on two engines.
void RunFrontStages(CEngine* engine) {
  CWordInfoTable& table = engine->wordInfo;
  engine->wordList = new (std::nothrow) CWordList(engine->outputWords, &table);
  engine->sentence = new (std::nothrow) CSentence(engine->outputWords, &engine->readingPool);
  if (engine->wordList == nullptr || engine->sentence == nullptr) FatalStop();
  TokenizeSentence(engine);
  table.AssignWordIds(engine->wordList);
  RunLexicalPhase(engine);
  if (engine->traceStream != nullptr) TraceSentence(engine, "sentence after the lexical phase");
}

void RunBackStages(CEngine* engine) {
  ProcessSentence(engine);
  RemoveEmptyTranslations(engine);
  FillOutputWords(engine->sentence, &engine->wordCount);
  StoreDictNumbers(engine);
  ApplyReductionForm(engine);
  delete engine->sentence;
  engine->sentence = nullptr;
}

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
    RunFrontStages(engine);
    RunBackStages(engine);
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

// ---- Batches -------------------------------------------------------------------
//
// A batch of requests runs the front stages of each window on the front
// engine's thread, at most kLookahead windows ahead, and the back stages and
// the output here, window by window in text order. What the front stages of a
// window leave travels with it (CWindowWork); what the back stages write and
// the next front stages read (firstWindow) the front engine sets itself. The
// weights' training writes rows the front stages read, so a batch runs as one
// request after another whenever training may run.

// One window after its front stages.
struct CWindowWork {
  explicit CWindowWork(const CWordInfoTable& shape)
      : table(shape.positionCapacity, shape.wordCapacity, shape.outputCapacity) {}
  ~CWindowWork() { delete sentence; }
  CSentence* sentence = nullptr;
  CWordInfoTable table;
  std::vector<std::string> sourceWords;  // reported by the front stages
  int32_t optionFlags = 0;
  int32_t accentsPresent = 0;
  int32_t mixedClassesLeft = 0;
  int32_t classRulesLocked = 0;
  int16_t leadingBlanks = 0;
  int16_t trailingBlanks = 0;
  int16_t endOfInput = 0;
  int16_t wordCount = 0;
  char initialCapital = ' ';
  char sentenceMark = 0;  // the grammar code the lexical phase gives record 0
};

// The window values the back stages read of the front stages (the engine
// and a window name them alike).
template <class From, class To>
void CopyWindowValues(const From& from, To* to) {
  to->optionFlags = from.optionFlags;
  to->accentsPresent = from.accentsPresent;
  to->leadingBlanks = from.leadingBlanks;
  to->trailingBlanks = from.trailingBlanks;
  to->endOfInput = from.endOfInput;
  to->wordCount = from.wordCount;
  to->initialCapital = from.initialCapital;
  // Class resolution in the clause stages reads what the lexical phase's
  // passes left.
  to->mixedClassesLeft = from.mixedClassesLeft;
  to->classRulesLocked = from.classRulesLocked;
}

// The front engine's sink: the host answers the questions; the source words
// wait with their window until its back stages run.
class CFrontSink final : public ITranslationSink {
 public:
  explicit CFrontSink(ITranslationSink* host) : host_(host) {}
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT PutTranslation(uint16_t, const char*) override { return S_OK; }
  HRESULT PutSourceWord(const char* word, CEngineFrame*) override {
    if (words != nullptr) words->emplace_back(word);
    return S_OK;
  }
  HRESULT GetReservedWordLength(const char* position, int16_t* length) override {
    return host_->GetReservedWordLength(position, length);
  }
  HRESULT GetReservedWordEntry(const char* text, char* entry) override { return host_->GetReservedWordEntry(text, entry); }
  HRESULT GetOptionFlags(int32_t* flags, int32_t reserved) override { return host_->GetOptionFlags(flags, reserved); }
  HRESULT PutWordOffsets(int32_t, int32_t*) override { return S_OK; }

  std::vector<std::string>* words = nullptr;

 private:
  ITranslationSink* host_;
};

// The windows between the two threads, and the used ones on their way back.
class CWorkQueue {
 public:
  static constexpr size_t kLookahead = 2;

  // A used window, or a new one shaped like `shape`; null when the back
  // stages have stopped.
  std::unique_ptr<CWindowWork> TakeFree(const CWordInfoTable& shape, CReadingPool* pool) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      transit_.MoveKept(pool, 0);
      changed_.wait(lock, [this] { return stopped_ || works_.size() < kLookahead; });
      if (stopped_) return nullptr;
      if (!free_.empty()) {
        std::unique_ptr<CWindowWork> work = std::move(free_.back());
        free_.pop_back();
        return work;
      }
    }
    auto work = std::make_unique<CWindowWork>(shape);
    if (!work->table.IsValid()) FatalStop();
    return work;
  }
  void Push(std::unique_ptr<CWindowWork> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    works_.push_back(std::move(work));
    changed_.notify_all();
  }
  // The next window; null when the front thread ended without one (then its
  // failure, if any, is thrown).
  std::unique_ptr<CWindowWork> Pop() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return finished_ || !works_.empty(); });
    if (works_.empty()) {
      if (failure_) std::rethrow_exception(failure_);
      return nullptr;
    }
    std::unique_ptr<CWindowWork> work = std::move(works_.front());
    works_.pop_front();
    changed_.notify_all();
    return work;
  }
  void GiveBack(std::unique_ptr<CWindowWork> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(std::move(work));
  }
  // The readings of a window are made by the front engine and freed by the
  // back: half the blocks the back engine's pool keeps go back to the front.
  void GiveBack(CReadingPool* pool) {
    std::lock_guard<std::mutex> lock(mutex_);
    pool->MoveKept(&transit_, 2);
  }
  void Finish(std::exception_ptr failure) {
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    failure_ = failure;
    changed_.notify_all();
  }
  void Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<CWindowWork>> works_;
  std::vector<std::unique_ptr<CWindowWork>> free_;
  CReadingPool transit_;  // blocks from the back engine's pool to the front's
  bool finished_ = false;
  bool stopped_ = false;
  std::exception_ptr failure_;
};

// What the ending walks learn holds for one request's dictionaries only.
struct CWalkMemoScope {
  CEndingWalkMemo& memo;
  explicit CWalkMemoScope(CEndingWalkMemo& m) : memo(m) { memo.BeginRequest(); }
  ~CWalkMemoScope() { memo.EndRequest(); }
};

// The front stages of every window of the batch, on the front engine.
void RunFrontWindows(CEngine* front, int32_t count, const char* const* texts, ITranslationSink* const* sinks,
                     CWorkQueue* queue) {
  std::exception_ptr failure;
  try {
    for (int32_t i = 0; i < count; ++i) {
      CFrontSink sink(sinks[i]);
      CWalkMemoScope memo(front->endingWalks);
      int16_t length = 0;
      // A version query has no windows: the back engine answers it, options and all.
      if (window_loop::StartRequest<CEngine, CSentencePhases>(front, texts[i], &sink, nullptr, false, &length))
        continue;
      GetSinkOptionFlags(front);
      CSentencePhases::PrepareWindows(front, length);
      do {
        std::unique_ptr<CWindowWork> work = queue->TakeFree(front->wordInfo, &front->readingPool);
        if (work == nullptr) {  // the back stages stopped
          queue->Finish(nullptr);
          return;
        }
        work->sourceWords.clear();
        sink.words = &work->sourceWords;
        CSentencePhases::ResetWindowCounts(front);
        NextWindow(front, front->inputCopy, &length);
        window_loop::CWindowScope<CEngine, CSentencePhases> scope(front);
        RunFrontStages(front);
        sink.words = nullptr;
        work->sentence = front->sentence;
        front->sentence = nullptr;
        work->table.CopyWindow(front->wordInfo);
        CopyWindowValues(*front, work.get());
        work->sentenceMark = front->outputWords[0].grammarCode[0];
        front->firstWindow = 0;  // as the back stages' output assembly leaves it
        queue->Push(std::move(work));
      } while (front->endOfInput == 0);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  queue->Finish(failure);
}

// Gives the window to this engine: its table, its sentence (whose positions,
// words and readings now go back to this engine's pool), its values and its
// source words.
void TakeWork(CEngine* engine, CWindowWork* work) {
  engine->wordInfo.CopyWindow(work->table);
  CopyWindowValues(*work, engine);
  engine->outputWords[0].grammarCode[0] = work->sentenceMark;
  CSentence* sentence = work->sentence;
  work->sentence = nullptr;
  engine->sentence = sentence;
  sentence->outputWords = engine->outputWords;
  sentence->UsePool(&engine->readingPool);
  for (const std::string& word : work->sourceWords) NotifySourceWord(engine, word.c_str());
}

// The front engine, made on first use, on this engine's dictionary.
CEngine* FrontEngineOf(CEngine* engine) {
  CEngine*& front = engine->frontEngine;
  if (front == nullptr) {
    front = CreateEngine(engine->dictionary);
    if (front == nullptr) return nullptr;
  } else if (front->dictionary != engine->dictionary) {
    ReleaseLookups(front);
    AttachDictionary(front, engine->dictionary);
  }
  front->traceStream = nullptr;
  front->posTraining = engine->posTraining;
  return front;
}

bool MayOverlap(const CEngine* engine) {
  const bool training = engine->posTraining != 0 && PosTrainingAllowedByEnvironment();
  return engine->traceStream == nullptr && !training;
}

// The batch with the front stages on the front engine's thread; false,
// with nothing done, when no thread can be had.
bool TranslateOverlapped(CEngine* engine, CEngine* front, int32_t count, const char* const* texts,
                         ITranslationSink* const* sinks, int32_t* done) {
  std::recursive_mutex dictionaryLock;
  CWorkQueue queue;
  engine->dictionaryLock = front->dictionaryLock = &dictionaryLock;
  std::thread worker;
  try {
    worker = std::thread(RunFrontWindows, front, count, texts, sinks, &queue);
  } catch (const std::system_error&) {
    engine->dictionaryLock = front->dictionaryLock = nullptr;
    return false;
  }
  // On every way out the front thread stops and ends before the queue goes.
  struct CJoin {
    CEngine* engine;
    CEngine* front;
    CWorkQueue& queue;
    std::thread& worker;
    ~CJoin() {
      queue.Stop();
      worker.join();
      engine->dictionaryLock = front->dictionaryLock = nullptr;
    }
  } join{engine, front, queue, worker};
  for (; *done < count; ++*done) {
    const int32_t i = *done;
    CWalkMemoScope memo(engine->endingWalks);
    int16_t length = 0;
    if (auto reply = window_loop::StartRequest<CEngine, CSentencePhases>(engine, texts[i], sinks[i], nullptr,
                                                                         false, &length)) {
      GetSinkOptionFlags(engine);
      window_loop::SendVersionReply(engine, reply.get());
      continue;
    }
    int32_t sent = 0;
    do {
      std::unique_ptr<CWindowWork> work = queue.Pop();
      if (work == nullptr) throw std::runtime_error("the front stages ended early");
      window_loop::CWindowScope<CEngine, CSentencePhases> scope(engine);
      TakeWork(engine, work.get());
      queue.GiveBack(std::move(work));
      RunBackStages(engine);
      queue.GiveBack(&engine->readingPool);
      window_loop::SendWindow<CEngine, CSentencePhases>(engine, &sent);
    } while (engine->endOfInput == 0);
  }
  return true;
}

}  // namespace

void TranslateBatch(CEngine* engine, int32_t count, const char* const* texts, ITranslationSink* const* sinks,
                    int32_t* done) {
  *done = 0;
  CEngine* front = count > 1 && MayOverlap(engine) ? FrontEngineOf(engine) : nullptr;
  if (front != nullptr && TranslateOverlapped(engine, front, count, texts, sinks, done)) return;
  for (; *done < count; ++*done) TranslateText(engine, texts[*done], sinks[*done], nullptr);
}

void TranslateText(CEngine* engine, const char* text, ITranslationSink* sink, COutputSink* outputSink) {
  CWalkMemoScope scope(engine->endingWalks);
  TranslateWindows<CEngine, CSentencePhases>(engine, text, sink, outputSink);
}

}  // namespace es_en
