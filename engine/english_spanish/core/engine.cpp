// The engine context: creation, set-up, the dictionary binding and teardown,
// and the word records.
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/stage_trace.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace en_es {
namespace {

// Asked of the database object; the second id is asked of the interface this one yields, so
// without the first there is no second.
constexpr IID kIidLookup = MakeGuid("{B3F941A5-2C49-11D6-B392-00E029424B73}");
constexpr IID kIidLookup2 = MakeGuid("{468AFBD8-DA24-4492-953E-A222C651E1D9}");

// The framework's sub-objects and the callback adaptor: small objects bound
// to the engine that nothing of the engine reads.
struct CCallbackAdaptor {
  CEngine* engine;
};

// A null pointer is skipped and the field ends null, so a repeated call releases nothing twice.
template <typename T>
void ReleaseAndClear(T** pointer) {
  if (*pointer != nullptr) (*pointer)->Release();
  *pointer = nullptr;
}

}  // namespace

// The environment is read once per engine, so a later change does not reach an existing one. Only
// the exact text "0" turns fresh requests on; an unset variable, an empty one or "00" leaves them
// off.
CEngine::CEngine() : wordInfo(kWordInfoPositions, kWordInfoRecords, kWordInfoOutputs) {
  const char* memory = std::getenv("ZELVO_TEXT_MEMORY");
  freshRequests = memory != nullptr && std::strcmp(memory, "0") == 0 ? 1 : 0;
}

// The block comes from calloc, so it goes back through std::free, never delete.
void* AllocZeroed(size_t size) { return std::calloc(1, size); }

void ForgetEarlierRequests(CEngine* engine) {
  engine->nameCache.count = engine->nameCache.next = 0;
  engine->quoteParity = engine->quoteMarks = engine->bracketMarks = 0;
  ClearLookupRecord(&engine->lookupRecord);
  for (DictEntryRecord& record : engine->entryRecords) InitDictEntryRecord(&record);
  std::memset(engine->savedCode, 0, sizeof engine->savedCode);
  // The order matters: blanks go over the whole code first, then '0' over its first 26 bytes. The
  // terminator at index kCodeSize is outside both fills and stays as InitEngine set it.
  std::memset(engine->workingCode, ' ', kCodeSize);
  std::memset(engine->workingCode, '0', kWorkingCodeZeros);
  engine->tokenFound = engine->lookupState = 0;
  engine->lookupFound = 0;
}

// Expects raw storage: running it on a live engine would construct over members that still own
// memory.
CEngine* InitEngine(CEngine* engine) {
  // The members construct in place: the table with its capacities, the look-up
  // and entry records cleared, the scratch and work variants, the agreement
  // values with their defaults.
  new (engine) CEngine;
  ClearLookupRecord(&engine->lookupRecord);
  for (DictEntryRecord& record : engine->entryRecords) InitDictEntryRecord(&record);
  ClearTranslationVariant(&engine->scratchVariant);
  for (WordRecord& record : engine->spareWords) InitWordRecord(&record);
  engine->spanList = SpanList{};
  for (TranslationVariant& variant : engine->workVariants) ClearTranslationVariant(&variant);
  for (AgreementFeatures& features : engine->agreement) InitAgreement(&features);
  // With a code size of 1536, bytes 0..25 become '0', 26..1535 blank and 1536 the terminator.
  std::memset(engine->workingCode, ' ', kCodeSize);
  std::memset(engine->workingCode, '0', kWorkingCodeZeros);
  engine->workingCode[kCodeSize] = '\0';
  std::memset(engine->scratchCode, '0', kCodeSize);
  engine->scratchCode[kCodeSize] = '\0';
  std::memset(engine->blankCode, ' ', kCodeSize);
  std::memset(engine->blankCode, '0', kWorkingCodeZeros);
  engine->blankCode[kCodeSize] = '\0';
  engine->wordInfo.engine = engine;
  // This points into the engine's own block, so the context must stay at its address.
  engine->maps = &engine->wordInfo;
  engine->infoCounters[0] = engine->infoCounters[1] = 0;
  return engine;
}

// Answers 0 at the first failed allocation and frees nothing itself. Pointers not yet reached are
// still null from construction, so DestroyEngine can clean up after a stop at any step.
int SetupEngine(CEngine* engine) {
  engine->firstWord = 1;
  for (void*& object : engine->subObjects) object = nullptr;  // optional
  engine->inputCopy = nullptr;
  engine->callbackAdaptor = new (std::nothrow) CCallbackAdaptor{engine};
  if (engine->callbackAdaptor == nullptr) return 0;
  engine->window = new (std::nothrow) char[kWindowBufferSize]();
  if (engine->window == nullptr) return 0;
  // The parentheses zero the records, so their codes hold zero bytes, not the blanks
  // InitWordRecord writes.
  engine->words = new (std::nothrow) WordRecord[kWordRecordCount]();
  if (engine->words == nullptr) return 0;
  engine->tokenStart = engine->lookupLength = engine->entryNumber = engine->matchLength = 0;
  engine->scanPos = engine->tokenLength = 0;
  engine->wordInfoMode = 0;
  engine->tokenFound = engine->lookupState = engine->tokenizerFlag = 0;
  return engine->wordInfo.IsValid() ? 1 : 0;
}

CEngine* CreateEngine(IDictionaryBase* dictionary) {
  void* block = AllocZeroed(sizeof(CEngine));
  if (block == nullptr) return nullptr;
  CEngine* engine = InitEngine(static_cast<CEngine*>(block));
  if (SetupEngine(engine) == 0) {
    // The dictionary is not attached yet, so on failure the caller still holds its reference.
    DestroyEngine(engine);
    return nullptr;
  }
  AttachDictionary(engine, dictionary);
  engine->traceStream = StageTraceStreamFromEnvironment();
  return engine;
}

// No AddRef happens here, yet ReleaseDictionary releases this pointer, so the engine takes over
// the caller's reference. Interfaces already held are overwritten, not released.
void AttachDictionary(CEngine* engine, IDictionaryBase* dictionary) {
  engine->dictionary = dictionary;
  engine->lookup = nullptr;
  engine->lookup2 = nullptr;
  engine->spareInterface = nullptr;
  if (dictionary == nullptr) return;
  void* lookup = nullptr;
  if (dictionary->QueryInterface(kIidLookup, &lookup) != S_OK || lookup == nullptr) return;
  engine->lookup = static_cast<IDictionaryLookup*>(lookup);
  void* lookup2 = nullptr;
  if (SUCCEEDED(engine->lookup->QueryInterface(kIidLookup2, &lookup2)))
    engine->lookup2 = static_cast<IDictionaryLookup2*>(lookup2);
}

// Queried interfaces go before the database they came from. FreeEngineParts does not do this, so
// it has to be called while the engine still exists.
void ReleaseDictionary(CEngine* engine) {
  ReleaseAndClear(&engine->spareInterface);
  ReleaseAndClear(&engine->lookup2);
  ReleaseAndClear(&engine->lookup);
  ReleaseAndClear(&engine->dictionary);
}

void FreeEngineParts(CEngine* engine) {
  delete[] engine->inputCopy;
  engine->inputCopy = nullptr;
  delete static_cast<CCallbackAdaptor*>(engine->callbackAdaptor);
  engine->callbackAdaptor = nullptr;
  delete[] engine->words;
  engine->words = nullptr;
  delete[] engine->window;
  engine->window = nullptr;
  FreeSpanList(&engine->spanList);
  for (DictEntryRecord& record : engine->entryRecords) FreeDictEntryRecord(&record);
  FreeLookupRecord(&engine->lookupRecord);
  // Pairs with the placement new in InitEngine. Afterwards the block is raw memory: no field may
  // be read and only std::free may follow.
  engine->~CEngine();  // the table and the remaining members
}

void DestroyEngine(CEngine* engine) {
  if (engine == nullptr) return;
  FreeEngineParts(engine);
  std::free(engine);
}

// Only the first byte of each text is cleared, so older characters remain behind the terminator.
// The code is filled to its last byte and has no terminator.
void InitWordRecord(WordRecord* record) {
  record->endPosition = 0;
  std::memset(record->code, ' ', sizeof record->code);
  record->translation[0] = '\0';
  std::memset(record->paradigms, 0, sizeof record->paradigms);
  std::memset(record->forms, 0, sizeof record->forms);
  std::memset(record->thirdValues, 0, sizeof record->thirdValues);
  record->sourceWord[0] = '\0';
  record->savedIndex = 0;
}

void FreeSpanList(SpanList* list) {
  for (SpanNode* node = list->head; node != nullptr;) {
    // The link is read before the delete, since the node is gone afterwards.
    SpanNode* next = node->next;
    delete node;
    node = next;
  }
  list->head = list->tail = nullptr;
}

}  // namespace en_es
