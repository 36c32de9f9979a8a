// The stage table of the module and the stand-ins for the services and
// context members whose owners have not landed: the least behaviour of each,
// enough for a text to come back word for word. Each owner points its hook at
// the real function (module_exports.cpp) and deletes its part here when it
// lands.
#include "engine/english_spanish/core/core_stand_ins.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/output_sink.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/stage_hooks.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"

namespace en_es {
namespace {

constexpr int16_t kFixedText = 32000;  // paradigm of a fixed text
constexpr int16_t kEncliticBase = 1000;
constexpr int kFormSize = 1025;
constexpr int kShortTextMax = 255;

}  // namespace

// ---- Word-information service (owner: word-information service) ------------

int32_t GetWordInfo(CEngine*, int32_t, const char*, unsigned char*, int32_t, int32_t) { return 0; }

int32_t GetWordInfoEx(CEngine*, int32_t, const char*, unsigned char*, int32_t, int32_t*, int32_t) { return 0; }

// ---- Spanish synthesis (owner: Spanish word forms) --------------------------

void BuildWordForm(CEngine* engine, const char* stem, int16_t paradigm, int16_t form, char* out, uint32_t) {
  out[0] = '\0';
  std::strncat(out, stem, kFormSize - 1);
  if (paradigm == kFixedText) return;
  if (form > kEncliticBase) form = static_cast<int16_t>(form - kEncliticBase);
  char ending[256] = {};
  GetDictionaryText(engine, ending, paradigm, form);
  if (ending[0] == '\0') {
    std::strcpy(out, "&");
    return;
  }
  std::strncat(out, ending, kFormSize - 1 - std::strlen(out));
}

void CopyShortText(CEngine*, const char* text, char* out) {
  const size_t n = strnlen(text, kShortTextMax);
  std::memcpy(out, text, n);
  out[n] = '\0';
}

}  // namespace en_es

namespace en_es {

// ---- Code letters (owner: clause analysis) -----------------------------------

// The plain code position for now: the shifted layouts come with the clause
// stage.
char GetCodeLetter(CEngine*, int16_t position, const char* code) {
  if (code == nullptr || position < 1 || position > kCodePositions) return 0;
  return code[position - 1];
}

}  // namespace en_es

namespace en_es {

// Stands in for the framework's reserved-prefix test of this engine.
int16_t HasReservedPrefix(CEngine* e, int16_t i) {
  if (e->outputSink == nullptr || i < 1 || i > e->wordCount) return 0;
  const std::string text = e->words[i].translation;
  for (const std::string& reserved : e->outputSink->reservedTexts)
    if (!reserved.empty() && text.compare(0, reserved.size(), reserved) == 0 && text.size() > reserved.size() &&
        text[reserved.size()] == '&')
      return 1;
  return 0;
}

// Stands in for the framework's option test, whose sink operations this
// engine does not link: reads the adapter's option cache only.
int16_t IsOptionSet(CEngine* e, const char* name, const char* value) {
  COutputSink* sink = e->outputSink;
  if (sink == nullptr || e->outerObject != nullptr || name == nullptr) return 0;
  for (int32_t k = 1; k <= sink->optionCount && k <= sink->optionCache.Count(); ++k) {
    const OptionEntry* entry = sink->optionCache.At(k);
    if (entry == nullptr || entry->name == nullptr || std::strcmp(entry->name, name) != 0 || entry->absent) continue;
    return value == nullptr || (entry->value != nullptr && std::strcmp(entry->value, value) == 0);
  }
  return 0;
}

}  // namespace en_es

namespace en_es {

// Stands in for the element start of the transfer stage: the word after E(g).
__attribute__((weak)) int16_t GetElementStart(CEngine* e, int16_t g) {
  return g >= 0 && g < kGroupEndSlots ? int16_t(e->groupEnds[g] + 1) : int16_t(0);
}

// Stands in for the tail trim of a translation: the text stays.
__attribute__((weak)) void TrimTranslationTail(CEngine*, int16_t, int16_t) {}

// Stands in for the translation setter: one fixed part.
__attribute__((weak)) void SetWordTranslation(CEngine* e, int16_t i, const char* text, int16_t paradigm,
                                              int16_t form) {
  if (e->words == nullptr || i < 1 || i > e->wordCount || i >= kWordRecordCount) return;
  WordRecord& w = e->words[i];
  std::snprintf(w.translation, sizeof w.translation, "%s#", text);
  std::memset(w.paradigms, 0, sizeof w.paradigms);
  std::memset(w.forms, 0, sizeof w.forms);
  w.paradigms[0] = paradigm;
  w.forms[0] = form;
}

}  // namespace en_es

namespace en_es {
namespace {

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

constinit StageHooks g_stageHooks = {
    AnalyseLexicallyStandIn, RunSpecialConstructionsStandIn,    ParseAndTransferSentenceStandIn,
    FinishSentenceStandIn,   LookUpDictionaryAtPositionStandIn, NormaliseWordCaseStandIn,
};

}  // namespace en_es
