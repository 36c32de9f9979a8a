/*
 * Builds, connects and tears down the engine context. CreateEngine constructs the object,
 * allocates its buffers, and only then attaches the dictionary and queries the look-up interfaces
 * from it. The destructor frees the buffers and the front engine but does not release the engine's
 * own dictionary interfaces, so ReleaseDictionary has to run before DestroyEngine to drop those
 * references.
 */
#include "engine/spanish_english/core/engine.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "engine/spanish_english/core/stage_trace.h"
#include "engine/spanish_english/core/token_record_words.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

namespace {

constexpr int kWindowPositions = 1000;
constexpr int kWordRecords = 250;
constexpr int kOutputSpans = 250;
constexpr int kTemplateZeros = 26;

template <typename T>
void ReleaseAndClear(T** pointer) {
  if (*pointer != nullptr) (*pointer)->Release();
  *pointer = nullptr;
}

}  // namespace

CEngine::CEngine() : wordInfo(kWindowPositions, kWordRecords, kOutputSpans) {
  // The records start cleared: empty headword, codes 0, no dictionary (-2).
  lookupRecord.dictNumber = -2;
  for (DictEntryRecord& record : entryRecords) record.dictNumber = -2;
  std::memset(templateLine, ' ', kTemplateLineSize - 1);
  std::memset(templateLine, '0', kTemplateZeros);
  templateLine[kTemplateLineSize - 1] = '\0';
  wordInfo.engine = this;
  maps = &wordInfo;
  sinkEngine = this;
}

// Meant for one call per engine: the pointers are overwritten without freeing what they held.
bool CEngine::BuildBuffers() {
  // The three bundles are optional: a failed allocation leaves a null pointer.
  engineArrays = new (std::nothrow) CEngineArrays{this};
  arrayPair = new (std::nothrow) CArrayPair{};
  arrayBundle = new (std::nothrow) CArrayBundle{};
  inputCopy = nullptr;
  wordPropertyAccess = new (std::nothrow) CWordPropertyAccess{this};
  sentenceCursor = new (std::nothrow) CSentenceCursor{this};
  if (wordPropertyAccess == nullptr || sentenceCursor == nullptr) return false;
  window = new (std::nothrow) char[kWindowBufferSize]();
  // Zeroed pages from calloc: a window touches only the records it fills.
  static_assert(std::is_trivially_copyable_v<OutputWord> && std::is_trivially_destructible_v<OutputWord>);
  // No constructor runs on these records, so their all-zero bytes are their starting state. Memory
  // from calloc has to go back through free, as the destructor does.
  outputWords = static_cast<OutputWord*>(std::calloc(kOutputWordCount, sizeof(OutputWord)));
  if (window == nullptr || outputWords == nullptr) return false;
  properName = nullptr;
  tokenLength = matchLength = lookupStart = lookupAlt = scanPos = nextStart = 0;
  singleWordMode = 0;
  return wordInfo.IsValid();
}

CEngine::~CEngine() {
  if (frontEngine != nullptr) {
    // The front engine's look-up interfaces are released here because deleting an engine does not
    // release them; its dictionary pointer is borrowed and only cleared.
    ReleaseLookups(frontEngine);
    delete frontEngine;
  }
  delete[] inputCopy;
  delete tokenRecordWords;
  delete arrayBundle;
  delete engineArrays;
  delete arrayPair;
  delete wordPropertyAccess;
  delete sentenceCursor;
  std::free(outputWords);
  delete[] window;
}

CEngine* CreateEngine(IDictionaryBase* dictionary) {
  CEngine* engine = new (std::nothrow) CEngine;
  if (engine == nullptr) return nullptr;
  // A failure here comes before any interface is queried, so deleting the engine leaves no
  // reference behind.
  if (!engine->BuildBuffers()) {
    delete engine;
    return nullptr;
  }
  AttachDictionary(engine, dictionary);
  engine->traceStream = StageTraceStreamFromEnvironment();
  return engine;
}

void DestroyEngine(CEngine* engine) { delete engine; }

// Overwrites the fields without releasing them, so an engine that already holds a dictionary needs
// ReleaseDictionary first. When the first query fails, the dictionary stays stored while the
// look-up fields are null.
void AttachDictionary(CEngine* engine, IDictionaryBase* dictionary) {
  engine->dictionary = dictionary;
  engine->lookup3 = nullptr;
  engine->lookup = nullptr;
  engine->lookup2 = nullptr;
  if (dictionary == nullptr) return;
  void* lookup = nullptr;
  if (FAILED(dictionary->QueryInterface(IID_IDictionaryLookup, &lookup)) || lookup == nullptr) return;
  engine->lookup = static_cast<IDictionaryLookup*>(lookup);
  void* lookup2 = nullptr;
  if (SUCCEEDED(engine->lookup->QueryInterface(IID_IDictionaryLookup2, &lookup2)))
    engine->lookup2 = static_cast<IDictionaryLookup2*>(lookup2);
}

void ReleaseDictionary(CEngine* engine) {
  // The front engine goes first, since it uses this dictionary without a reference of its own.
  if (engine->frontEngine != nullptr) ReleaseLookups(engine->frontEngine);
  ReleaseAndClear(&engine->dictionary);
  ReleaseAndClear(&engine->lookup);
  ReleaseAndClear(&engine->lookup2);
  ReleaseAndClear(&engine->lookup3);
}

void ReleaseLookups(CEngine* engine) {
  ReleaseAndClear(&engine->lookup);
  ReleaseAndClear(&engine->lookup2);
  ReleaseAndClear(&engine->lookup3);
  engine->dictionary = nullptr;
}

}  // namespace es_en
