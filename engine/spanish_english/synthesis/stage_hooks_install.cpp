// The rules of later stages that earlier stages run, handed to them through
// core/stage_hooks.h. The translator calls this at Initialize; the last stage
// defines it because it may include every stage before it.
#include "engine/core/driver_phases.h"
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/agreement_tests.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/english_preposition.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/synthesis/adverb_placement.h"
#include "engine/spanish_english/synthesis/age_name_rules.h"
#include "engine/spanish_english/synthesis/clause_lead_rules.h"
#include "engine/spanish_english/synthesis/clause_synthesis.h"
#include "engine/spanish_english/synthesis/english_prepositions.h"
#include "engine/spanish_english/synthesis/focus_phrases.h"
#include "engine/spanish_english/synthesis/questions.h"
#include "engine/spanish_english/synthesis/temporal_clause_conjunction.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"
#include "engine/spanish_english/synthesis/would_like.h"
#include "engine/spanish_english/transfer/group_word_moves.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/valency/clause_government_after_word.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/noun_group_head.h"
#include "engine/spanish_english/valency/relative_clauses.h"
#include "engine/spanish_english/valency/shared_verb_form.h"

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
  h.shareVerbForm = ShareVerbForm;
  h.fillClauseLevelSlots = AssignPredicateArguments;
  h.findNominalBeforePredicate = FindNominalBeforeClauseStart;
  h.placeAdverbsAndModals = PlaceAdverbsAndModals;
  h.translateFocusPhrases = TranslateFocusPhrases;
  h.canBeSubjectOfVerbAt = CanBeSubjectOfVerbAt;
  h.isCoordinatedPair = IsCoordinatedPair;
  h.canHeadNounGroup = CanHeadNounGroup;
  h.canMatchValencyFrame = CanMatchValencyFrame;
  h.matchValencySlots = MatchValencySlots;
  h.getGovernment = GetGovernment;
  h.getGovernmentAt = GetGovernmentAt;
  h.setComparisonDegree = SetComparisonDegree;
  h.translateNameOldOf = TranslateNameOldOf;
  h.promoteMarkedObjectToSubject = PromoteMarkedObjectToSubject;
  h.synthesizeImperative = SynthesizeImperative;
}

}  // namespace es_en
