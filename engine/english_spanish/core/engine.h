// The engine context of the English-to-Spanish engine and its word records.
//
// One CEngine per initialised translator, built by CreateEngine and freed by
// DestroyEngine; every routine of the engine takes it first. It is used only
// under its translator's object lock. The framework part (request objects,
// window buffer and counters, option flags, position maps) is the CEngineFrame
// base, which the framework's window cutter and sink calls work on. Text
// fields hold engine text (code page 850); lengths and positions are 16-bit.
//
// Fields that only later stages use are added by those stages in the group
// they belong to.
#pragma once

#include <cstdint>
#include <cstdio>

#include "engine/core/engine_frame.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/core/government_choice.h"
#include "engine/english_spanish/core/name_cache.h"
#include "engine/english_spanish/core/group_state.h"
#include "engine/english_spanish/core/construction_hooks.h"
#include "engine/english_spanish/core/stage_hooks.h"
#include "engine/english_spanish/core/record_scratch.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/variant_mark_memo.h"
#include "engine/english_spanish/core/variant_pools.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_info_table.h"
#include "engine/english_spanish/core/word_info_table.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {

class CWordList;

inline constexpr int kWordRecordCount = 251;  // index 0 unused, at most 249 words
inline constexpr int kWordRecordMax = 249;
inline constexpr int kSpareWordRecords = 41;
inline constexpr int kWordTextSize = 128;
inline constexpr int kWordTranslationSize = 1025;
inline constexpr int kWordArraySize = 32;
inline constexpr int kWindowMaxChars = 1000;
// The window of 1000 characters, the blanks the lexical stage may insert (one
// per piece, at most 246) and the terminator.
inline constexpr int kWindowBufferSize = 1300;
inline constexpr int kTokenTextSize = 128;
inline constexpr int kLookupPartSize = 86;
inline constexpr int kWorkingCodeZeros = 26;
inline constexpr int kWorkVariants = 25;
inline constexpr int kAgreementSlots = 4;
inline constexpr int kGroupEndSlots = 251;
inline constexpr int kWordInfoPositions = 1000;
inline constexpr int kWordInfoRecords = 250;
inline constexpr int kWordInfoOutputs = 250;
inline constexpr int kSavedVerbSlots = 40;  // word records of the saved verb words
inline constexpr int kSavedVerbSaves = 20;

// One word of the sentence after the lexical stage.
struct WordRecord {
  int16_t endPosition;                            // just after the word in the window
  char code[kCodeSize];                           // positions 1..1536; blank-filled when empty
  char translation[kWordTranslationSize];         // NUL-terminated
  int16_t paradigms[kWordArraySize];              // 32000 fixed text; [31] may hold the word id
  int16_t forms[kWordArraySize];
  int16_t thirdValues[kWordArraySize];
  char sourceWord[kWordTextSize];                 // the English word as it stood
  int16_t savedIndex;
};

// The word-information id of a word record (0 when none): kept in the last
// paradigm slot.
inline int16_t WordInfoIdOf(const WordRecord& record) { return record.paradigms[kWordArraySize - 1]; }

class CEngine : public CEngineFrame {
 public:
  CEngine();
  CEngine(const CEngine&) = delete;
  CEngine& operator=(const CEngine&) = delete;

  // ---- Alternatives lists of this engine (first, so they go last) -----------
  CAlternativePools alternativePools;

  // ---- Host links -----------------------------------------------------------
  int32_t caseMark = 0;                    // zeroed per translation; 'L' by the word analysis
  IDictionaryBase* dictionary = nullptr;   // one reference held by the engine
  IDictionaryLookup* lookup = nullptr;     // queried from the database
  IDictionaryLookup2* lookup2 = nullptr;   // queried from lookup
  IUnknown* spareInterface = nullptr;      // never set here; released when set
  void* callbackAdaptor = nullptr;         // bound to the engine at set-up

  // ---- Word information -----------------------------------------------------
  CWordInfoTable wordInfo;

  // ---- Last look-up ---------------------------------------------------------
  uint8_t lookupFound = 0;
  char lookupHeadword[kTokenTextSize] = {};
  char lookupPart1[kLookupPartSize] = {};
  char lookupPart2[kLookupPartSize] = {};

  // ---- Framework sub-objects (not touched by the engine) --------------------
  void* subObjects[3] = {};

  // ---- Lexical token texts --------------------------------------------------
  char lexicalText1[kTokenTextSize] = {};
  char lexicalText2[kTokenTextSize] = {};

  // ---- Window state (the rest lies in the frame) ----------------------------
  int16_t paragraphStart = 0;
  int16_t wordCount = 0;  // last valid word index of the sentence
  char* inputCopy = nullptr;  // private copy of the caller's text
  char sentenceCase = ' ';    // 'L' when the window's first word is capitalised
  char* outputText = nullptr;

  // ---- Word records ---------------------------------------------------------
  WordRecord* words = nullptr;  // kWordRecordCount records
  int16_t firstWord = 1;
  CWordList* wordList = nullptr;  // during the lexical stage only
  VariantMarkMemo variantMarks;   // the marker tests' sets per record
  CRecordScratch recordScratch;   // scratch records of the trials and temporary sentences

  // ---- Tokenizer ------------------------------------------------------------
  int16_t tokenStart = 0;
  int16_t lookupLength = 0;
  int16_t entryNumber = 0;
  int16_t matchLength = 0;
  // scanPos: CEngineFrame's window scan position.
  int16_t tokenLength = 0;

  // ---- Word-information service buffers -------------------------------------
  int16_t infoPositions[kWordRecordCount] = {};

  // ---- Token texts ----------------------------------------------------------
  char tokenText[kTokenTextSize] = {};
  char tokenText2[kTokenTextSize] = {};
  char spareText[kTokenTextSize] = {};
  char lookedUpText[kTokenTextSize] = {};
  char pendingJoinText[kTokenTextSize] = {};

  // ---- Current token of a look-up (word-list operations) -------------------
  int16_t tokenEnd = 0;  // end position given to a token made from a look-up
  char lookupMark = 0;   // set when the look-up reported a longer match

  // ---- Token flags ----------------------------------------------------------
  int16_t tokenFound = 0;
  int16_t lookupState = 0;
  char tokenCase = ' ';    // ' ', 'L', 'C', '1'
  char tokenClass = 'W';   // 'W' word, 'N', 'H', 'P', 'R', 'S'
  char readingMark = ' ';  // letter of the last reduction rule tried
  int16_t tokenizerFlag = 0;

  // ---- Records of the current look-up ---------------------------------------
  LookupRecord lookupRecord;
  DictEntryRecord entryRecords[3];  // [0] the current entry, [1] and [2] work records

  // ---- Quote state ----------------------------------------------------------
  int16_t quoteParity = 0;
  int16_t quoteMarks = 0;
  int16_t bracketMarks = 0;

  // ZELVO_TEXT_MEMORY=0 when the engine was made: every request starts with
  // no name remembered and no quote or bracket open, so a text translates
  // the same way whatever the engine translated before it.
  uint8_t freshRequests = 0;

  // ---- Lexical stage --------------------------------------------------------
  int16_t singleWordMode = 0;            // 1 while CheckKnownWord runs
  // The lexical phase: the piece being analysed (tokenText keeps it as
  // written), the end and dictionary of the last match, the window flags and
  // the case marks of the parts of a slash word.
  char currentText[kTokenTextSize] = {};
  char scannedWord[kTokenTextSize] = {};  // the word the last scan gave
  int16_t matchEnd = 0;
  int16_t matchDict = -2;
  int32_t allCapitals = 0;
  int16_t sentenceHookAnswer = 0;
  char partCaseMarks[10] = {};
  int32_t lastPartCaseMark = -1;
  int16_t currentWord = 0;               // 1-based index of the token being built
  int16_t compoundFlags = 0;             // 1 joined hyphen word, 2 noun-noun in a gerund, 4 single words
  char workingCode[kCodeSize + 1] = {};  // 26 '0', blanks, NUL after 1536
  char savedCode[kCodeSize + 1] = {};    // a code kept between two rules
  TranslationVariant scratchVariant;

  // ---- Request --------------------------------------------------------------
  const char* callerText = nullptr;
  int32_t callerLength = 0;

  // ---- Output assembly ------------------------------------------------------
  char outputCase[kWordRecordCount] = {};
  // The window's output in outputText (new[], the driver frees it with
  // delete[]): 32-bit, so a long window cannot wrap its length.
  int32_t outputBlocks = 0;
  int32_t outputCapacity = 0;
  int32_t outputSize = 0;
  int32_t caseCursor = 0;
  int16_t capitaliseNext = 0;
  char workText[kWordTranslationSize] = {};

  // ---- Special-construction phase -------------------------------------------
  int32_t sentenceCapitals = 0;     // no token of the window has a lower-case letter
  uint8_t properNameContinue = 0;
  uint8_t namesKept = 0;             // a run of name words was kept as written
  NameCache nameCache;               // names translated in earlier sentences
  CToken* reportedToken = nullptr;  // the token last reported as missing
  int16_t sentenceFirst = 0;
  int16_t sentenceEnd = 0;
  int16_t sentenceCleared = 0;
  int16_t specialPhaseDone = 0;
  SpecialHooks specialHooks = g_specialHooks;  // rules of the later stages; null: none yet

  // ---- Group save stack -------------------------------------------------------
  int16_t groupSaveDepth = 0;
  GroupSaveLevel groupSaveLevels[kGroupSaveLevels];
  int16_t groupHeads[kGroupEndSlots] = {};  // the second group table
  WordRecord scratchWord;                   // stands for a group entry that names no word

  // ---- Reduced-form look-up -------------------------------------------------
  int16_t bestStripped = 0;
  int16_t minimalExtent = 0;

  // ---- Word-information service ---------------------------------------------
  int16_t wordInfoMode = 0;   // 1 while the service runs
  int32_t wordInfoType = 0;
  int16_t wordInfoKind = 0;   // 1 LookUpWord, 2 LookUpWordEx
  int32_t wordInfoHigh = 0;   // flags & 0x8000 of the request

  // ---- Stages above core ----------------------------------------------------
  StageHooks stages = g_stageHooks;  // the module's table when the engine is built

  // ---- Stage trace ----------------------------------------------------------
  std::FILE* traceStream = nullptr;  // the debugging switch's trace (stage_trace.h); null: off
  // ---- Options --------------------------------------------------------------
  int32_t capitalsOption = 0;  // "CapLetterforAllWordsInDictExpression" is "TRUE"

  // ---- Word codes -----------------------------------------------------------
  char scratchCode[kCodeSize + 1] = {};  // all '0', for indexes out of range
  char blankCode[kCodeSize + 1] = {};    // 1..26 '0', the rest blank; the base of a new code

  // ---- Dictionary look-up ---------------------------------------------------
  PhraseWordSlot phraseWords[kPhraseWordSlots] = {};
  int16_t phraseWordCount = 0;
  char lemmaSlots[8][kTokenTextSize] = {};  // word-information mode: headwords per class
  char lookupRetry = 0;                     // set while a plain repeat runs
  int16_t expressionLength = 0;             // headword length of the last expression
  int16_t dictNumber = -1;                  // where the engine's look-ups start
  int16_t lookupSelector = 0;               // entry selectors of the refinement look-ups
  int16_t lookupCompanion = 0;
  int32_t expressionBlock = 0;              // a blocked preposition expression follows
  // A found entry and its four readings while the look-up splits it, kept so
  // that a look-up does not build and clear them each time; lent to one split
  // at a time.
  DictEntryRecord splitRecords[5];
  bool splitRecordsLent = false;
  // The entry and phrase records of a look-up's queries, lent likewise.
  DictEntryRecord queryEntry;
  LookupRecord queryPhrase;
  bool queryRecordsLent = false;
  // The word and phrase blocks of one dictionary answer, filled by every
  // query before they are read.
  EntryBlock answerBlocks[2];

  // ---- Clause transfer -------------------------------------------------------
  // Element and word indexes of the clause in hand (0 none), reset for each
  // clause by ResetClauseTransfer; linkCounter only for each sentence
  // (ResetSentenceTransfer). The pair-link counter lives as long as the engine.
  int16_t pendingVerbElement = 0;       // verb element whose transfer waits
  int16_t pendingNounElement = 0;       // noun element whose clitics wait
  int16_t lastVerbElement = 0;
  int16_t subjectWord = 0;
  unsigned char clauseAgreementLetters[4] = {'n', 'm', '3', 'e'};  // category, gender, person, number
  unsigned char pendingFormRequest = 0;
  int16_t pendingCliticFirst = 0;       // clitic texts waiting for the verb (words)
  int16_t pendingCliticSecond = 0;
  unsigned char pendingCliticLetter = '0';
  int16_t linkCounter = 0;              // verb-complement links; letters '1' + value
  int16_t firstUsageElement = 0;
  int16_t markSelectionFlag = 0;
  int16_t infinitiveObject = 0;
  int16_t infinitiveSecondObject = 0;
  unsigned char infinitiveComplementKind = 0;
  unsigned char verbModeLetter = 0;
  int16_t deferredVerbs[3][10] = {};    // verb elements whose transfer is deferred
  int16_t deferredVerbCount = 0;
  uint8_t pairLinkCounter = 128;        // link marks 128..255 of split expressions
  // What the last preposition choice rested on (government_choice.h).
  uint32_t governmentChoice = 0;
  int16_t currentNounElement = 0;       // written by the noun-group transfer
  int16_t lastAgreementElement = 0;
  int16_t lastAntecedentElement = 0;
  int32_t trialProbe = 0;               // non-zero while a trial transfer runs
  int16_t gerundAnchorWord = 0;         // the word the group analysis' gerund rule recorded
  unsigned char connectorKind = 0;
  // The predicate state kept by SavePredicateState.
  int16_t savedPredicateMark = 0;
  int16_t savedLevelPredicates[3] = {};
  // The piece being prepared for the transfer (PrepareClauseTransfer): the
  // subject agreement per level, the piece's marks (byte 0 'j'/'c', 1 '+',
  // 2 's', 3 'i', 4 '+', 5 'i'; 0 unset), the transfer flags and the elements
  // and words the subordinate transfer records (0 none).
  AgreementFeatures levelAgreement[kLevelSlots];
  char transferMarks[256] = {};
  int16_t transferFlag = 0;
  int16_t lowestTransferredVerb = 0;
  int16_t verbTransferFlag = 0;          // set by the verb-element transfer
  int16_t connectorStartElement = 0;     // 'j' or 0xAF connector opening the piece

  // ---- Later stages ---------------------------------------------------------
  WordRecord spareWords[kSpareWordRecords];
  SpanList spanList;                       // the clause variants of the clause in hand
  GroupAnalysis groups;                    // group stack, clause openings, phrase spans, saved words
  ClauseWorkspace clause;                  // element and predicate lists, levels, registry
  TranslationVariant workVariants[kWorkVariants];
  int16_t groupEnds[kGroupEndSlots] = {};
  AgreementFeatures agreement[kAgreementSlots];
  int32_t infoCounters[2] = {};

  // ---- Saved verb words of the clause (SaveClauseVerbWords) -------------------
  // Save n holds the slots after savedVerbEnd[n - 1] (0 for n = 0) up to
  // savedVerbEnd[n], copied from element savedVerbElement[n].
  WordRecord savedVerbWords[kSavedVerbSlots + 1];  // slots 1..40
  int16_t savedVerbEnd[kSavedVerbSaves] = {};
  int16_t savedVerbElement[kSavedVerbSaves] = {};
  int16_t savedVerbCount = 0;
  // The group code of the particle "to" built by the transfer.
  char toGroupCode[kCodeSize + 1] = {};
};

// A new context bound to `dictionary` (no reference taken here), or null when
// a buffer cannot be had; what was built is then freed.
CEngine* CreateEngine(IDictionaryBase* dictionary);
// Heap block of `size` zero bytes, or null.
void* AllocZeroed(size_t size);
// Constructs the embedded members; answers the context.
CEngine* InitEngine(CEngine* engine);
// What a request may find left by the engine's earlier ones: the remembered
// names, the open quotes and brackets, and the look-up records. Emptied at the
// start of each request when the engine makes fresh requests.
void ForgetEarlierRequests(CEngine* engine);
// Allocates the buffers; non-zero when everything needed was had.
int SetupEngine(CEngine* engine);
// Stores the database and queries its look-up interfaces; failures leave them null.
void AttachDictionary(CEngine* engine, IDictionaryBase* dictionary);
// Releases the spare interface, lookup2, lookup and the database, in this
// order, each when set; the fields become null.
void ReleaseDictionary(CEngine* engine);
// FreeEngineParts and the block; null is ignored.
void DestroyEngine(CEngine* engine);
// Frees what InitEngine and SetupEngine built.
void FreeEngineParts(CEngine* engine);

// End 0, code blanks, empty texts, arrays zero, saved index 0.
void InitWordRecord(WordRecord* record);
// Frees every node; both heads become null.
void FreeSpanList(SpanList* list);
// The clause-transfer fields back to their start values: for each clause
// (all but linkCounter and the pair-link counter), and for each sentence
// (the clause fields and linkCounter).
void ResetClauseTransfer(CEngine* engine);
void ResetSentenceTransfer(CEngine* engine);

}  // namespace en_es
