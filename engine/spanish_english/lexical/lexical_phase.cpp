// The lexical phase driver: the steps in their fixed order, the per-word rule
// chain, and the report of words left without a dictionary reading.
#include "engine/spanish_english/lexical/lexical_phase.h"

#include <cstring>

#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/translate_driver.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dates_rules.h"
#include "engine/spanish_english/lexical/numerals.h"
#include "engine/spanish_english/lexical/quote_pairs.h"
#include "engine/spanish_english/lexical/sentence_slots.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

namespace {

LexicalStepObserver g_observer = nullptr;

void Announce(CEngine* e, const char* step) {
  if (g_observer != nullptr) g_observer(e, step);
}

int16_t WordListCount(const CEngine* e) { return e->wordList != nullptr ? e->wordList->Count() : 0; }

struct WholeListStep {
  const char* name;
  void (*run)(CEngine*);
};

// Steps 8 to 15: each once over the whole word list.
constexpr WholeListStep kGroupSteps[] = {
    {"FoldParticleIntoNextWord", RunFoldParticleIntoNextWord},
    {"ResolvePosFirstPass", RunResolvePosFirstPass},
    {"RunAdjGram", RunAdjGramStage},
    {"RunVerbGram", RunVerbGramStage},
    {"ResolvePosSecondPass", RunResolvePosSecondPass},
    {"ApplyLexicalWordRules", RunApplyLexicalWordRules},
    {"ApplyNounGroupGrammar", RunApplyNounGroupGrammar},
    {"DropMarkedReadings", RunDropMarkedReadings},
};

void RunStep(CEngine* e, const char* name, void (*run)(CEngine*)) {
  Announce(e, name);
  run(e);
}

// Steps a to h at wordCount; the caller advances the cursor.
void RunWordRules(CEngine* e) {
  CWord* word = e->wordList->Get(e->wordCount);
  if (word == nullptr) return;
  if (word->caseMark == 'L') RunStep(e, "LowerCaseWordHook", LowerCaseWordHook);
  if (word->tokenClass == 'Z') RunStep(e, "PairQuotesAndBrackets", JoinQuotePairs);
  if (LexicalWordHook() != 0 || SkipWordHook(e) != 0) return;
  RunStep(e, "RecognizeProperNameAt", RecognizeProperNameAt);
  if (e->wordCount == 0) return;
  if (PreNumeralHook(e) != 0) return;
  Announce(e, "NumberRulesHook");
  if (NumberRulesHook(e) != 0) return;
  RunStep(e, "NumeralStep", NumeralStep);
  RunStep(e, "TranslateDateExpressions", TranslateDateExpressions);
  RunStep(e, "ApplyNumberRulesAtWord", ApplyNumberRulesAtWord);
}

// A rule that sets wordCount to 0 restarts the chain at the first word. A
// rule that did so at every word would never end: the restarts of a window
// are bounded by the number of words it started with.
void RunWordChain(CEngine* e) {
  int restartsLeft = WordListCount(e);
  for (e->wordCount = 1; e->wordCount <= WordListCount(e); ++e->wordCount) {
    const int16_t at = e->wordCount;
    RunWordRules(e);
    if (e->wordCount > 0) continue;
    if (restartsLeft-- <= 0) e->wordCount = at;  // no restart left: on past this word
  }
}

void RunPhraseWalk(CEngine* e) {
  for (e->wordCount = 1; e->wordCount <= WordListCount(e); ++e->wordCount) {
    RunStep(e, "RecognizePhraseAtWord", RecognizePhraseAtWord);
  }
}

void ReportSentenceWords(CEngine* e) {
  if (e->sentence == nullptr) return;
  for (int i = 0; i < e->sentence->Count(); ++i) {
    CWordSlot* slot = e->sentence->GetAt(i);
    for (int j = 0; slot != nullptr && j < slot->Count(); ++j) ReportSourceWord(e, slot->GetAt(j));
  }
}

}  // namespace

void SetLexicalStepObserver(LexicalStepObserver observer) { g_observer = observer; }

void LexicalStartHook(CEngine*) {}
void LowerCaseWordHook(CEngine*) {}
int16_t LexicalEndHook(CEngine*) { return 0; }
int LexicalWordHook() { return 0; }
CEngine* EngineIdentityHook(CEngine* engine) { return engine; }
int ReturnFalseHook(CEngine*, char) { return 0; }

void RunLexicalPhase(CEngine* engine) {
  engine->insideQuote = engine->insideSingleQuote = engine->insideBracket = 0;
  engine->tokenizing = 0;
  if (engine->wordList != nullptr) {
    RunStep(engine, "NormalizeSentencePunctuation", NormalizeSentencePunctuation);
    RunStep(engine, "MarkSingleLetterCapitals", MarkSingleLetterCapitals);
    RunStep(engine, "LexicalStartHook", LexicalStartHook);
    RunWordChain(engine);
    RunStep(engine, "FoldParticleIntoVerb", RunFoldParticleIntoVerb);
    RunPhraseWalk(engine);
    for (const WholeListStep& step : kGroupSteps) RunStep(engine, step.name, step.run);
  }
  RunStep(engine, "BuildSentenceSlots", BuildSentenceSlots);
  RunStep(engine, "ResolveLatticeHomonyms", RunResolveLatticeHomonyms);
  Announce(engine, "ReportSourceWords");
  ReportSentenceWords(engine);
  engine->wordCount = engine->sentence != nullptr ? engine->sentence->Count() : 0;
}

void ReportSourceWord(CEngine* engine, CWord* word) {
  engine->reportedWord = word;
  const bool unknownLetters = word != nullptr && word->tokenClass == 'W' && word->wordClass == '0';
  if (unknownLetters && std::strlen(word->text) > 1 && std::strchr("-*/\\'", word->text[0]) == nullptr) {
    NotifySourceWord(engine, word->text);
    LexicalEndHook(engine);
  }
  // A sink other than the engine's own adapter leaves the pointer set; it
  // must not outlive the sentence.
  engine->reportedWord = nullptr;
}

}  // namespace es_en
