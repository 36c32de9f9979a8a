// The engine context: the working state of one translator object.
//
// One CEngine per CTranslator, created by ITranslator::Initialize and destroyed
// when the translator releases its engine. Nearly every function of the engine
// takes the CEngine first; the rule modules keep their working state in its
// field groups, which stand below in their fixed order with the stage that owns
// each. A CEngine is used only under its translator's object lock and is never
// shared. Text fields hold engine text (code page 850).
//
// Groups owned by later stages (word information table, output records and
// output assembly state, automaton state, clause area) come from their own
// headers, where their owners complete them; owners add named fields to their
// group below.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine_frame.h"
#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/automaton_state.h"
#include "engine/spanish_english/core/block_pool.h"
#include "engine/spanish_english/core/clause_area.h"
#include "engine/spanish_english/core/ending_walk_memo.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/output_word.h"
#include "engine/spanish_english/core/reading_pool.h"

struct IDictionaryBase;
struct IDictionaryLookup;
struct IDictionaryLookup2;
struct IUnknown;
namespace zelvo {
struct ITranslationSink;
class COutputSink;
}  // namespace zelvo

namespace es_en {

class CTokenRecordWords;
class CWord;
class CWordList;

// The form texts of the paradigms as the dictionary gives them and in
// capitals, by paradigm and form index, read once from the dictionary they
// came from (emptied when the engine's dictionary changes).
struct CParadigmFormTexts {
  const IDictionaryBase* dictionary = nullptr;
  std::unordered_map<int16_t, std::vector<std::string>> plain;
  std::unordered_map<int16_t, std::vector<std::string>> upper;
};
class CSentence;

constexpr int kPhraseWordMax = 100;
constexpr int kTokenTextSize = 128;
constexpr int kTemplateLineSize = 1025;
constexpr int kWindowBufferSize = 1045;
constexpr int kOutputWordCount = 251;

// The request objects, the window buffer and counters and the option flags
// lie in the CEngineFrame base, which the framework routines work on.
class CEngine : public CEngineFrame {
 public:
  CEngine();
  ~CEngine();
  CEngine(const CEngine&) = delete;

  // First member: the readings of every word the engine holds go back to it.
  CReadingPool readingPool;
  CEngine& operator=(const CEngine&) = delete;

  // Allocates the buffers and the objects built with the engine. False when a
  // required one cannot be had; the destructor frees whatever was built.
  bool BuildBuffers();

  // ---- Dictionary and request objects --------------------------------------
  IDictionaryBase* dictionary = nullptr;  // one reference held by the engine
  IDictionaryLookup* lookup = nullptr;    // queried from dictionary
  IDictionaryLookup2* lookup2 = nullptr;  // queried from lookup
  IUnknown* lookup3 = nullptr;            // never set here; released when set
  std::FILE* traceStream = nullptr;       // stage trace of the debugging switch (stage_trace.h); null: off

  // ---- Word information (owner: word information table) --------------------
  CWordPropertyAccess* wordPropertyAccess = nullptr;
  CSentenceCursor* sentenceCursor = nullptr;
  CWordInfoTable wordInfo;

  // ---- Dictionary look-up ---------------------------------------------------
  uint8_t lookupFlag = 0;
  PhraseWord phraseWords[kPhraseWordMax] = {};
  int16_t phraseWordCount = 0;
  // The slots of phraseWords from this one on have mark 0 and an empty second
  // text (kPhraseWordMax: not known). Kept by the dictionary look-up, which then
  // leaves the rest of the window to the database uncleared.
  int16_t phraseWordsClearFrom = 0;
  CParadigmFormTexts paradigmFormTexts;  // owner: form identification
  CTokenRecordWords* tokenRecordWords = nullptr;  // owner: word look-up (token_record_words.h)
  CWord* reportedWord = nullptr;  // word being reported as left in the source

  // ---- Auxiliary objects built with the engine -------------------------------
  CEngineArrays* engineArrays = nullptr;  // the object bound to the engine
  CArrayPair* arrayPair = nullptr;
  CArrayBundle* arrayBundle = nullptr;
  void* properName = nullptr;  // proper-name analysis

  // ---- Token scan and windows -----------------------------------------------
  char scannedTokenCopy[kTokenTextSize] = {};
  int16_t sentenceHookAnswer = 0;
  int16_t wordCount = 0;  // word cursor; later the number of OutputWord records
  int16_t wholePhraseRetry = 0;
  int16_t lookupScratch = 0;
  int32_t tokenizing = 0;
  char* inputCopy = nullptr;  // private copy of the request text
  char initialCapital = ' ';
  char* outputText = nullptr;           // owned by the window step
  OutputWord* outputWords = nullptr;    // kOutputWordCount records
  CWordList* wordList = nullptr;        // tokenising and lexical phase only
  CSentence* sentence = nullptr;        // after the lexical phase only
  int16_t tokenLength = 0;
  int16_t matchLength = 0;
  int16_t lookupStart = 0;
  int16_t lookupAlt = 0;
  // scanPos: CEngineFrame's window scan position.
  int16_t nextStart = 0;
  char tokenText[kTokenTextSize] = {};
  char numberPart[kTokenTextSize] = {};
  char unitText[kTokenTextSize] = {};
  char savedToken[kTokenTextSize] = {};
  char analysedWordText[kTokenTextSize] = {};
  int16_t matchCount = 0;
  CEndingWalkMemo endingWalks;  // words whose ending walk begins nothing, this request
  int16_t labelCode = 0;
  int16_t unitMatchCount = 0;
  char tokenCaseMark = 0;
  char currentTokenClass = 0;
  int32_t noLowerCase = 0;
  LookupRecord lookupRecord = {};
  DictEntryRecord entryRecords[3] = {};
  int16_t insideQuote = 0;
  int16_t insideSingleQuote = 0;
  int16_t insideBracket = 0;
  char templateLine[kTemplateLineSize] = {};  // 26 '0', blanks, NUL at 1024

  // ---- Request text and window carry ----------------------------------------
  const char* callerText = nullptr;  // the caller's text, not the copy
  int32_t callerLength = 0;          // cut to 32747

  // ---- Output assembly state (owner: output assembly) -----------------------
  COutputAssemblyState outputState;
  spanish_english::CBlockPool alternativeBlocks;  // the alternatives lists' part arrays

  // ---- Single-word look-up service ------------------------------------------
  int16_t singleWordMode = 0;
  int32_t serviceType = 0;
  int16_t lookupMode = 0;  // 1 LookUpWord, 2 LookUpWordEx
  int32_t lookupFlags = 0;
  int32_t accentsPresent = 0;

  // ---- Automaton state (owner: group automata) ------------------------------
  NounGroupState nounGroupState;
  int32_t mixedClassesLeft = 0;  // a part-of-speech pass left a word with readings of several classes
  int32_t classRulesLocked = 0;  // set: ApplyWordClassRules does nothing for the rest of the window
  int32_t posTraining = 1;       // 0: the part-of-speech scores leave the shared rule weights as they are
  AdjGramMarks adjGramMarks;
  CPosQueryMemo posQueryMemo;    // on only while a word's part-of-speech score table is filled
  // Verb-group marks (word-list positions; 0 unset), cleared before every walk.
  int16_t verbMarkA = 0;
  int16_t verbMarkB = 0;
  int16_t verbMarkC = 0;
  int16_t verbSavedPosition = 0;

  // ---- Clause area, to the end (owner: clause analysis) ---------------------
  // Fields in their fixed order; the record types and slot counts are in
  // clause_area.h. The store is set up per clause, never cleared between
  // sentences; the empty values below hold until the first clause.
  int16_t clauseStart[CLAUSE_LEVELS] = {-1, -1, -1, -1, -1};
  int16_t clauseEnd[CLAUSE_LEVELS] = {-1, -1, -1, -1, -1};
  int16_t sentenceClauseStart = 0;
  int16_t sentenceClauseEnd = -1;
  int16_t predicate[CLAUSE_LEVELS] = {-1, -1, -1, -1, -1};
  GroupSlot candidateGroup[CLAUSE_LEVELS] = {};
  int16_t nestingDepth = 0;
  int16_t trackedPosition = -1;  // kept up to date by every sentence edit
  GroupSlot objects[CLAUSE_LEVELS][kObjectSlots] = {};
  GroupSlot subjects[CLAUSE_LEVELS][kSubjectSlots] = {};
  ValencySlot valency[CLAUSE_LEVELS][kLevelValencySlots] = {};
  GovernmentRecord openerFrame[CLAUSE_LEVELS] = {};
  VerbPatternRecord verbPattern[CLAUSE_LEVELS] = {};
  CliticSlot clitics[CLAUSE_LEVELS][kCliticSlots] = {};
  ValencySlot selectedValencyA[CLAUSE_LEVELS] = {};
  ValencySlot selectedValencyB[CLAUSE_LEVELS] = {};
  GroupSlot complements[CLAUSE_LEVELS][kComplementSlots] = {};
  SubClauseEntry subClauses[SUB_CLAUSE_MAX] = {};
  int16_t subClauseLast = -1;
  int16_t subClauseCur = -1;
  int16_t subClauseResume = -1;
  uint8_t levelFlags[CLAUSE_LEVELS] = {};
  int16_t addresseeNumber = 3;  // "you": 1 singular, 2 plural, 3 undecided
  int32_t politeYouPossible = 1;
  int16_t clauseCounter = 0;  // clauses synthesised in the current sentence clause
  // Handed out when a slot search is refused, so that a caller's writes never
  // reach a real slot.
  CliticSlot refusedClitic = {};
  GroupSlot refusedComplement = {};
  int16_t lookupDepth = 0;  // LookUpToken calls active on this engine
  int16_t resolvingPos = 0;  // a clause-stage class resolution is running

  // A batch of requests runs the window cut, the tokenizer and the lexical
  // phase of its later windows on frontEngine (made on first use, owned here,
  // over this engine's dictionary) on a thread of its own. The dictionary
  // object serves one thread at a time: while a batch runs, both engines
  // point dictionaryLock at one lock, and every dictionary call holds it.
  CEngine* frontEngine = nullptr;
  std::recursive_mutex* dictionaryLock = nullptr;
};

// Holds the engine's dictionary lock, when it has one, for its lifetime.
class CDictionaryGuard {
 public:
  explicit CDictionaryGuard(const CEngine* engine) : lock_(engine->dictionaryLock) {
    if (lock_ != nullptr) lock_->lock();
  }
  ~CDictionaryGuard() {
    if (lock_ != nullptr) lock_->unlock();
  }
  CDictionaryGuard(const CDictionaryGuard&) = delete;
  CDictionaryGuard& operator=(const CDictionaryGuard&) = delete;

 private:
  std::recursive_mutex* lock_;
};

// Creates an engine over `dictionary` (no reference is taken here). Null when
// the engine or a required buffer cannot be allocated.
CEngine* CreateEngine(IDictionaryBase* dictionary);

// Destroys an engine made by CreateEngine; null is ignored.
void DestroyEngine(CEngine* engine);

// Stores `dictionary` without taking a reference and queries its look-up
// interfaces; failures leave them null and are not reported.
void AttachDictionary(CEngine* engine, IDictionaryBase* dictionary);

// Releases the dictionary and the look-up interfaces held by the engine and
// clears the fields, so a second call releases nothing.
void ReleaseDictionary(CEngine* engine);

// The same for the look-up interfaces only, of an engine over another
// engine's dictionary (a front engine): the dictionary field is cleared
// without a release.
void ReleaseLookups(CEngine* engine);

}  // namespace es_en
