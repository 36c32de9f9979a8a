// The translate driver's calls into the stages above core. core must not
// include them, so the driver and the known-word check call them through
// these hooks on the engine (CEngine::stages).
//
// g_stageHooks is the module's table: the module fills in the real stage
// functions when it is loaded (module_exports.cpp, before any engine exists),
// and every engine copies it when it is built; a stage test's engines copy
// the stand-ins of core/tests/stage_stand_ins.cpp. A test may set one
// engine's hooks. The hooks keep the names of the functions they point to;
// once set, each is never null.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

struct StageHooks {
  // The first lexical phase: fills the engine's word list with the window's
  // tokens and sets the sentence-start case letter.
  void (*analyseLexically)(CEngine* engine);
  // The post-lexical phase over the word list.
  void (*runSpecialConstructions)(CEngine* engine);
  // Groups, clauses, transfer and synthesis over the word records.
  void (*parseAndTransferSentence)(CEngine* engine);
  // Sentence post-processing over the word records.
  void (*finishSentence)(CEngine* engine);
  // 1 when word (at most 127 characters) was taken as a reduced form of a
  // dictionary word and its token stored at the current word index.
  int16_t (*lookUpDictionaryAtPosition)(CEngine* engine, char* word, int16_t mode);
  // Lower-cases the first *length characters of text in place, clears
  // *found and gives the case letter (' ', 'L' or 'C').
  void (*normaliseWordCase)(CEngine* engine, char* text, int16_t* length, int16_t* found, char* caseLetter);
  // The word-information service: the plain current-word look-up that
  // accepts (1) or refuses (0) the entry just found for key, and the look-up
  // of word as a reduced form of a dictionary word (1 with its token stored at
  // the current word index).
  int16_t (*lookUpWordPlain)(CEngine* engine, char* key);
  int16_t (*lookUpWordInfoAtPosition)(CEngine* engine, char* word);
};

// The module's table; written only while the module loads.
extern StageHooks g_stageHooks;

}  // namespace en_es
