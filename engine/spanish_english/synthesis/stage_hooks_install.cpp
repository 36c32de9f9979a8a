// The rules of later stages that earlier stages run, handed to them through
// core/stage_hooks.h. The translator calls this at Initialize; the last stage
// defines it because it may include every stage before it.
#include "engine/core/driver_phases.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/english_preposition.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/synthesis/clause_synthesis.h"
#include "engine/spanish_english/synthesis/clause_lead_rules.h"
#include "engine/spanish_english/synthesis/english_prepositions.h"
#include "engine/spanish_english/synthesis/questions.h"
#include "engine/spanish_english/synthesis/temporal_clause_conjunction.h"
#include "engine/spanish_english/synthesis/would_like.h"
#include "engine/spanish_english/transfer/group_word_moves.h"
#include "engine/spanish_english/valency/clause_government_after_word.h"
#include "engine/spanish_english/valency/relative_clauses.h"

namespace es_en {

void InstallStageHooks() {
  SeStageHooks& h = g_stageHooks;
  h.findGoverningVerbBefore = FindGoverningVerbBefore;
  h.findClauseGovernment = FindClauseGovernmentAfterWord;
  h.moveCliticBeforeGroup = MoveCliticBeforeGroup;
  h.joinDeCompoundNoun = JoinDeCompoundNoun;
  h.translateWouldLike = TranslateWouldLike;
  h.chooseEnglishPreposition = ChooseEnglishPreposition;
  h.translateDirectionPreposition = TranslateDirectionPreposition;
  h.translateBorn = TranslateBorn;
  h.translateNegatedCoordination = TranslateNegatedCoordination;
  h.translateNotAtPredicate = TranslateNotAtPredicate;
  h.silenceInfinitiveSubject = SilenceInfinitiveSubject;
  h.translateEvenAndInfinitiveLead = TranslateEvenAndInfinitiveLead;
  h.phraseHook = PhraseHookNoOp;
  h.delimitSubClause = DelimitSubClause;
  h.findClauseSubject = FindClauseSubject;
  h.findNominalBefore = FindNominalBefore;
  h.synthesizeClause = SynthesizeClause;
  h.translateObligationModal = TranslateObligationModal;
  h.setConditionalForm = SetConditionalForm;
  h.orderClauseArguments = OrderClauseArguments;
  h.translateTemporalClauseConjunction = TranslateTemporalClauseConjunction;
}

}  // namespace es_en
