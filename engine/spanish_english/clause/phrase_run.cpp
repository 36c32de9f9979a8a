// The phrase-structure rules of one sentence clause, as the clause driver
// runs them in every pass over the clause. Kept apart from the frame so a
// test that records the driver's calls can stand in for this one alone.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/lexical/dates_prepositions.h"

namespace es_en {

void RunPhraseRules(CEngine* e) {
  if (e == nullptr || e->sentence == nullptr) return;
  e->clauseStart[0] = e->sentenceClauseStart;
  e->clauseEnd[0] = e->sentenceClauseEnd;
  ChooseDatePreposition(e);
  if (g_stageHooks.phraseHook != nullptr) g_stageHooks.phraseHook(e);
  ApplyPhraseStructureRules(e, 0);
}

}  // namespace es_en
