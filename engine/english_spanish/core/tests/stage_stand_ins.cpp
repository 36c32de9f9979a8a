// The stage tests' stand-ins for the stages above core, which every engine
// of a stage test copies: a text comes back word for word. The module sets
// the real stages as it loads.
#include <algorithm>
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/stage_hooks.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"

namespace en_es {
namespace {

constexpr int16_t kFixedText = 32000;  // paradigm of a fixed text
constexpr int kPieceMax = kHeadwordSize - 1;
constexpr char kLiteralMark = 'N';  // code position 28 of a literal

bool IsPieceEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }

// The piece as its own fixed translation: code of '0's and blanks, origin
// mark 'N', one reading with paradigm 32000.
DictEntryRecord LiteralEntry(CEngine* engine, const char* piece, size_t length) {
  DictEntryRecord entry;
  InitDictEntryRecord(&entry);
  std::memcpy(entry.headword, piece, length);
  entry.headword[length] = '\0';
  std::memcpy(entry.code, engine->workingCode, kCodeSize - 1);
  entry.code[kCodeSize - 1] = '\0';
  entry.code[27] = kLiteralMark;
  entry.paradigms[0] = kFixedText;
  entry.groupNumbers[0] = 1;
  std::memcpy(entry.translation, piece, length);
  entry.translation[length] = '#';
  entry.translation[length + 1] = '\0';
  return entry;
}

// Stands in for the lexical phase: one literal token per blank-separated
// piece of the window, ending where the piece ends.
void AnalyseLexicallyStandIn(CEngine* engine) {
  const char* window = engine->window;
  const int length = engine->windowLength;
  int i = 0;
  while (i < length) {
    while (i < length && IsPieceEnd(window[i])) ++i;
    const int start = i;
    while (i < length && !IsPieceEnd(window[i])) ++i;
    if (i == start) break;
    const size_t n = std::min(size_t(i - start), size_t(kPieceMax));
    std::memcpy(engine->tokenText, window + start, n);
    engine->tokenText[n] = '\0';
    engine->tokenText2[0] = '\0';
    engine->tokenCase = ' ';
    engine->tokenClass = 'W';
    const int16_t next = static_cast<int16_t>(engine->wordList->Count() + 1);
    if (AddWordFromLookupAt(engine, LiteralEntry(engine, window + start, n), next, static_cast<int16_t>(i)) == 0)
      break;
  }
}

// Stand-ins for the special-construction phase, the group and clause stages
// and the sentence finish: nothing to do.
void RunSpecialConstructionsStandIn(CEngine*) {}
void ParseAndTransferSentenceStandIn(CEngine*) {}
void FinishSentenceStandIn(CEngine*) {}

// Stands in for the reduced-form look-up: nothing is a reduced form.
int16_t LookUpDictionaryAtPositionStandIn(CEngine*, char*, int16_t) { return 0; }

// Stand in for the word-information look-ups of the lexical stage: the entry
// found is taken as it is, and nothing is a reduced form.
int16_t LookUpWordPlainStandIn(CEngine*, char*) { return 1; }
int16_t LookUpWordInfoAtPositionStandIn(CEngine*, char*) { return 0; }

// Stands in for the case normalisation: ' ' without capitals, 'L' for an
// initial capital, 'C' for a word in capitals.
void NormaliseWordCaseStandIn(CEngine* engine, char* text, int16_t* length, int16_t* found, char* caseLetter) {
  *found = 0;
  *caseLetter = ' ';
  int letters = 0;
  int capitals = 0;
  for (int k = 0; k < *length && text[k] != '\0'; ++k) {
    const char lower = ToLowerCp850(engine, text[k]);
    const bool capital = lower != text[k];
    if (capital || ToUpperCp850(engine, text[k]) != text[k]) ++letters;
    if (capital) ++capitals;
    if (k == 0 && capital) *caseLetter = 'L';
    text[k] = lower;
  }
  if (*caseLetter == 'L' && capitals > 1 && capitals == letters) *caseLetter = 'C';
}

}  // namespace

[[maybe_unused]] const bool g_stageStandInsSet = [] {
  g_stageHooks = {
      AnalyseLexicallyStandIn, RunSpecialConstructionsStandIn,    ParseAndTransferSentenceStandIn,
      FinishSentenceStandIn,   LookUpDictionaryAtPositionStandIn, NormaliseWordCaseStandIn,
      LookUpWordPlainStandIn,  LookUpWordInfoAtPositionStandIn,
  };
  return true;
}();

}  // namespace en_es

