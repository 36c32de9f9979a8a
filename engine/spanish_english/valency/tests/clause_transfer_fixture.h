// Small clause levels for the clause transfer tests: an engine holding
// sentence slots, every level cleared, and the English rule steps recorded.
#pragma once

#include <string>
#include <vector>

#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/tests/valency_frame_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/synthesis/stage_hooks_install.h"

namespace es_en {

namespace clause_transfer_fixture {

using namespace valency_frame_fixtures;
using word_fixtures::EngineWithWords;

inline std::vector<std::string>& StepLog() {
  static std::vector<std::string> log;
  return log;
}

// A sentence of slots (alternatives per slot) with level 0 over start..end.
class CTransferTest {
 public:
  explicit CTransferTest(std::initializer_list<std::initializer_list<CWord*>> slots) {
    words_.UseSentence(slots);
    ClearLevels(e());
    e()->sentenceClauseStart = 0;
    e()->sentenceClauseEnd = static_cast<int16_t>(e()->sentence->Count() - 1);
    StepLog().clear();
    // The synthesis owners answer for themselves; the negated-coordination
    // step of the prologue notes its call.
    saved_ = g_stageHooks;
    InstallStageHooks();
    g_stageHooks.translateNegatedCoordination = [](CEngine*, int16_t k, int16_t p) {
      StepLog().push_back("TranslateNegatedCoordination(" + std::to_string(k) + "," + std::to_string(p) + ")");
    };
  }
  ~CTransferTest() { g_stageHooks = saved_; }
  CTransferTest(const CTransferTest&) = delete;
  CTransferTest& operator=(const CTransferTest&) = delete;

  CEngine* e() { return words_.engine(); }
  CWordSlot* Slot(int p) { return words_.Slot(p); }
  CWord* At(int p, int a = -1) {
    CWordSlot* s = Slot(p);
    return s->GetAt(a < 0 ? s->current : a);
  }
  int Count() { return e()->sentence->Count(); }
  void Level(int k, int start, int end, int predicate) { SetLevel(e(), k, start, end, predicate); }
  static void Set(GroupSlot& slot, int word, char kind, char code, int16_t value = 0) {
    slot.word = static_cast<int16_t>(word);
    slot.predicateVariant = -1;
    slot.govCode = kind;
    slot.subCode = code;
    slot.govValue = value;
  }
  // Index of the first logged step that starts with name; -1 when none.
  static int StepIndex(const std::string& name) {
    for (size_t i = 0; i < StepLog().size(); ++i)
      if (StepLog()[i].rfind(name, 0) == 0) return static_cast<int>(i);
    return -1;
  }

 private:
  EngineWithWords words_;
  SeStageHooks saved_;
};

// The translation texts of reading j, "|"-joined.
inline std::string Texts(const CWord* w, int j = 0) {
  std::string out;
  const CHomonym* h = w->homonyms.GetAt(j);
  for (int i = 0; i < h->Count(); ++i) out += (i ? "|" : "") + std::string(h->GetAt(i)->text);
  return out;
}

// A word whose first reading gets the further fixed translations.
inline CWord* WithTexts(CWord* w, std::initializer_list<const char*> texts, int j = 0) {
  CHomonym* h = w->homonyms.GetAt(j);
  while (h->Count() > 0) h->RemoveTranslation(0);
  for (const char* t : texts) h->InsertTranslation(h->Count(), NewTranslationVariant(t, kFixedTextCode, 0));
  return w;
}

inline CWord* Mark(char mark) { return MakeWord({{mark}}, "mark"); }
inline CWord* SemNoun(char sem, const char* text = "n") { return MakeWord({{'n', {{8, sem}}, {PN(4, 1)}, "", {}, text}}, text); }

}  // namespace clause_transfer_fixture

}  // namespace es_en
