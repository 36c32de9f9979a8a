// The rules of later stages that earlier stages run, handed to them through
// core/stage_hooks.h. The translator calls this at Initialize; the last stage
// defines it because it may include every stage before it.
#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/automata/group_noun_walk.h"
#include "engine/spanish_english/automata/group_positions.h"
#include "engine/spanish_english/automata/group_word_list_rules.h"
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/pos22_services.h"
#include "engine/spanish_english/automata/pos_disambiguation.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/clause/clause_level_rules.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/clause_structure_internal.h"
#include "engine/spanish_english/clause/coordination_second.h"
#include "engine/spanish_english/clause/fixed_expressions_words.h"
#include "engine/spanish_english/clause/group_alternative_government.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/reading_codes.h"
#include "engine/spanish_english/synthesis/adverb_placement.h"
#include "engine/spanish_english/synthesis/age_name_rules.h"
#include "engine/spanish_english/synthesis/argument_touches.h"
#include "engine/spanish_english/synthesis/clause_lead_rules.h"
#include "engine/spanish_english/synthesis/clause_synthesis.h"
#include "engine/spanish_english/synthesis/comma_say_clause.h"
#include "engine/spanish_english/synthesis/english_prepositions.h"
#include "engine/spanish_english/synthesis/fact_that.h"
#include "engine/spanish_english/synthesis/focus_phrases.h"
#include "engine/spanish_english/synthesis/not_even.h"
#include "engine/spanish_english/synthesis/output/alternatives.h"
#include "engine/spanish_english/synthesis/output/sentence_finishing.h"
#include "engine/spanish_english/synthesis/polarity_words.h"
#include "engine/spanish_english/synthesis/pronoun_rules.h"
#include "engine/spanish_english/synthesis/questions.h"
#include "engine/spanish_english/synthesis/relative_that.h"
#include "engine/spanish_english/synthesis/subject_candidate_rules.h"
#include "engine/spanish_english/synthesis/temporal_clause_conjunction.h"
#include "engine/spanish_english/synthesis/those_the_one.h"
#include "engine/spanish_english/synthesis/time_prepositions.h"
#include "engine/spanish_english/synthesis/time_prepositions_quantity.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"
#include "engine/spanish_english/synthesis/would_like.h"
#include "engine/spanish_english/transfer/group_word_moves.h"
#include "engine/spanish_english/transfer/let_constructions.h"
#include "engine/spanish_english/transfer/noun_groups.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/word_class_rules_adjective.h"
#include "engine/spanish_english/transfer/word_class_rules_common.h"
#include "engine/spanish_english/transfer/word_class_rules_determiners.h"
#include "engine/spanish_english/transfer/word_class_rules_noun.h"
#include "engine/spanish_english/transfer/word_class_rules_null.h"
#include "engine/spanish_english/transfer/word_class_rules_participle.h"
#include "engine/spanish_english/transfer/word_class_rules_pronouns.h"
#include "engine/spanish_english/transfer/word_class_rules_resolved.h"
#include "engine/spanish_english/transfer/word_class_rules_verb.h"
#include "engine/spanish_english/valency/bound_argument.h"
#include "engine/spanish_english/valency/clause_continuation.h"
#include "engine/spanish_english/valency/clause_government.h"
#include "engine/spanish_english/valency/clause_government_after_word.h"
#include "engine/spanish_english/valency/clause_government_openers.h"
#include "engine/spanish_english/valency/clause_government_results.h"
#include "engine/spanish_english/valency/clause_navigation_rules.h"
#include "engine/spanish_english/valency/clause_transfer.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/marked_readings.h"
#include "engine/spanish_english/valency/noun_group_head.h"
#include "engine/spanish_english/valency/preposition_value.h"
#include "engine/spanish_english/valency/relative_clauses.h"
#include "engine/spanish_english/valency/shared_verb_form.h"
#include "engine/spanish_english/valency/subject_agreement.h"
#include "engine/spanish_english/valency/subject_features.h"
#include "engine/spanish_english/valency/tense_sequence.h"
#include "engine/spanish_english/valency/tense_sequence_pairs.h"
#include "engine/spanish_english/valency/valency_frames_apply.h"
#include "engine/spanish_english/valency/valency_frames_governor.h"
#include "engine/spanish_english/valency/valency_frames_match.h"
#include "engine/spanish_english/valency/valency_frames_slots.h"

namespace es_en {

// Fills the global hook table with functions from the automata, clause, lexical, valency, transfer
// and synthesis stages, so that an earlier stage can run a later rule through a table field
// without including that stage's header. It only stores functions and runs none of them, so the
// order of the lines has no meaning, and the run order is up to the code that calls the hooks. It
// has to be called before the first use of a hook; calling it again stores the same values.
void InstallStageHooks() {
  // Must be a reference: the assignments below have to reach the global table, and a copy would be
  // lost on return.
  SeStageHooks& h = g_stageHooks;
  // Each line is type-checked against its field, so a target whose signature no longer fits stops
  // the build here and not at a distant caller.
  h.buildHomonymCodes = BuildHomonymCodes;
  h.applyAgedRule = ApplyAgedRule;
  h.groupOpensWithNoun = GroupOpensWithNoun;
  h.resolveSlotNounGroup = ResolveSlotNounGroup;
  h.findGoverningVerbBefore = FindGoverningVerbBefore;
  // The names cross over: this field takes the AfterWord variant, while the function called
  // FindClauseGovernment goes into findClauseGovernmentRecord further down. Search for the field,
  // not for the function, when tracing a call.
  h.findClauseGovernment = FindClauseGovernmentAfterWord;
  h.moveCliticBeforeGroup = MoveCliticBeforeGroup;
  h.translateWouldLike = TranslateWouldLike;
  h.chooseEnglishPreposition = ChooseEnglishPreposition;
  h.translateDirectionPreposition = TranslateDirectionPreposition;
  h.translateBorn = TranslateBorn;
  h.translateNegatedCoordination = TranslateNegatedCoordination;
  // Declared in questions.h. It takes the engine and a clause level, not a word position, so a
  // caller has to pass k.
  h.translateNotAtPredicate = TranslateNotAtPredicate;
  h.silenceInfinitiveSubject = SilenceInfinitiveSubject;
  h.translateEvenAndInfinitiveLead = TranslateEvenAndInfinitiveLead;
  // The field gets a function even though the target's name says that it does nothing, so a call
  // through it has somewhere to go.
  h.phraseHook = PhraseHookNoOp;
  h.delimitSubClause = DelimitSubClause;
  h.findClauseSubject = FindClauseSubject;
  // Not to be mixed up with findNominalBeforePredicate below, which holds a different function. If
  // the two signatures match, the compiler will not notice a swap.
  h.findNominalBefore = FindNominalBefore;
  h.synthesizeClause = SynthesizeClause;
  h.translateObligationModal = TranslateObligationModal;
  h.setConditionalForm = SetConditionalForm;
  h.orderClauseArguments = OrderClauseArguments;
  h.translateTemporalClauseConjunction = TranslateTemporalClauseConjunction;
  h.shareVerbForm = ShareVerbForm;
  // Field and function are named differently here: a call to fillClauseLevelSlots runs
  // AssignPredicateArguments.
  h.fillClauseLevelSlots = AssignPredicateArguments;
  // The field speaks of the predicate, the function of the clause start. WhoRule in
  // relative_that.cpp calls the same function directly and tests the returned position with Valid
  // before using it, which callers of the hook need to do as well.
  h.findNominalBeforePredicate = FindNominalBeforeClauseStart;
  h.placeAdverbsAndModals = PlaceAdverbsAndModals;
  h.translateFocusPhrases = TranslateFocusPhrases;
  // One of three separate subject tests in the table, next to canBeSubjectOfVerbPos and
  // canBeSubjectOfVerb. Each keeps its own field, so pick the one whose arguments fit and do not
  // merge them by name.
  h.canBeSubjectOfVerbAt = CanBeSubjectOfVerbAt;
  h.isCoordinatedPair = IsCoordinatedPair;
  h.canHeadNounGroup = CanHeadNounGroup;
  // The frame hooks are spread over the table: this test, then testValencyFrameAt,
  // applyValencyFrame, matchValencyFrame and buildValencyFrameAt. A change to the frame layout
  // concerns all of them.
  h.canMatchValencyFrame = CanMatchValencyFrame;
  h.matchValencySlots = MatchValencySlots;
  // The plain and the At variant are stored side by side, and getGovernmentInLevel follows further
  // down. They are distinct functions, so a new one needs its own field.
  h.getGovernment = GetGovernment;
  h.getGovernmentAt = GetGovernmentAt;
  h.setComparisonDegree = SetComparisonDegree;
  h.translateNameOldOf = TranslateNameOldOf;
  h.promoteMarkedObjectToSubject = PromoteMarkedObjectToSubject;
  h.synthesizeImperative = SynthesizeImperative;
  h.hasVerbGovernment = HasVerbGovernment;
  // RenderReflexiveClitic calls this function directly, with a zeroed PackedGovernment that it
  // reads afterwards. The hook reaches the same code, so a change to it affects both routes.
  h.getVerbPrepGovernmentAt = GetVerbPrepGovernmentAt;
  h.canBeSubjectOfVerbPos = CanBeSubjectOfVerbPos;
  h.runAdjGram = RunAdjGram;
  h.runVerbGram = RunVerbGram;
  // The form for a position, dropMarkedReadingsAt, has its own field and is assigned much later in
  // the list.
  h.dropMarkedReadings = DropMarkedReadings;
  // The two passes are separate hooks, and a caller must run both itself, as installing one does
  // not bring in the other. That foldParticleIntoVerb stands between them here does not make it
  // run between them.
  h.resolvePosFirstPass = ResolvePosFirstPass;
  h.foldParticleIntoVerb = FoldParticleIntoVerb;
  h.resolvePosSecondPass = ResolvePosSecondPass;
  h.applyLexicalWordRules = ApplyLexicalWordRules;
  h.applyNounGroupGrammar = ApplyNounGroupGrammar;
  h.resolveLatticeHomonyms = ResolveLatticeHomonyms;
  // A different function from foldParticleIntoVerb above; the two share no field.
  h.foldParticleIntoNextWord = FoldParticleIntoNextWord;
  h.parseAlternatives = ParseAlternatives;
  // Receives the function whose name the field findClauseGovernment seems to promise. Exchanging
  // the two would change which search the earlier stages run.
  h.findClauseGovernmentRecord = FindClauseGovernment;
  h.applyClauseLevelRules = ApplyClauseLevelRules;
  h.isGovernedBy = IsGovernedBy;
  h.findGovernment = FindGovernment;
  h.hasPrepGovernor = HasPrepGovernor;
  h.canBeCoordinated = CanBeCoordinated;
  // Has a sibling, findGoverningWordPos, a few lines down. Callers choose between them by field,
  // so both must stay filled.
  h.findGoverningWord = FindGoverningWord;
  h.findPrepGovernment = FindPrepGovernment;
  h.testValencyFrameAt = TestValencyFrameAt;
  h.findGoverningWordPos = FindGoverningWordPos;
  h.getPrepGovernmentResult = GetPrepGovernmentResult;
  h.hasFrameComplementAfter = HasFrameComplementAfter;
  h.translateAs = TranslateAs;
  h.translateOne = TranslateOne;
  h.translateAfter = TranslateAfter;
  h.translateNullWord = TranslateNullWord;
  // Handles a different rule from translateSuchAsAlongWith below, in spite of the shared beginning
  // of the name.
  h.translateSuchAsLike = TranslateSuchAsLike;
  h.applyResolvedWordRule = ApplyResolvedWordRule;
  h.promoteGroupToSubject = PromoteGroupToSubject;
  h.translateAnotherThose = TranslateAnotherThose;
  // A placeholder target by its name. Replacing it here is enough to put a real rule behind the
  // hook, with no change to the callers.
  h.disambiguationHookNoOp = DisambiguationHookNoOp;
  h.joinCoordinatedAdverbs = JoinCoordinatedAdverbs;
  h.translateLocalAdjective = TranslateLocalAdjective;
  h.translateThatDeterminer = TranslateThatDeterminer;
  h.translateNumeralQuantities = TranslateNumeralQuantities;
  h.translateYourApproximately = TranslateYourApproximately;
  h.setOpenerFrame = SetOpenerFrame;
  h.transferClause = TransferClause;
  h.checkClauseTail = CheckClauseTail;
  h.hasCommaBetween = HasCommaBetween;
  h.isBoundArgument = IsBoundArgument;
  h.unifyOnColumnsAt = UnifyOnColumnsAt;
  h.applyValencyFrame = ApplyValencyFrame;
  h.canStandAsSubject = CanStandAsSubject;
  h.matchValencyFrame = MatchValencyFrame;
  h.canBeSubjectOfVerb = CanBeSubjectOfVerb;
  h.matchClauseValency = MatchClauseValency;
  h.buildValencyFrameAt = BuildValencyFrameAt;
  h.dropMarkedReadingsAt = DropMarkedReadingsAt;
  h.getGovernmentInLevel = GetGovernmentInLevel;
  h.checkSubjectCandidate = CheckSubjectCandidate;
  h.markRelativeAntecedent = MarkRelativeAntecedent;
  h.testFrontedSubordinate = TestFrontedSubordinate;
  h.testRelativeAntecedent = TestRelativeAntecedent;
  h.canCoordinateAlternatives = CanCoordinateAlternatives;
  h.propagatePrepositionValue = PropagatePrepositionValue;
  h.findCoordinatedContinuation = FindCoordinatedContinuation;
  h.restrictRelativeClauseForms = RestrictRelativeClauseForms;
  h.adjustFrontedSubordinateTense = AdjustFrontedSubordinateTense;
  // Plural, and not the same as translateTemporalClauseConjunction above, which has its own
  // function.
  h.translateTemporalConjunctions = TranslateTemporalConjunctions;
  h.matchPredicateSubject = MatchPredicateSubject;
  h.collectWordFlagsAfterPredicate = CollectWordFlagsAfterPredicate;
  h.translateFactThat = TranslateFactThat;
  h.finishEnglishSentence = FinishEnglishSentence;
  h.makePredicateNonFinite = MakePredicateNonFinite;
  h.translateCommaSayClause = TranslateCommaSayClause;
  h.translateTimePrepositions = TranslateTimePrepositions;
  h.applySubjectCandidateRules = ApplySubjectCandidateRules;
  // This hook and the next have a target each, so a rule can be put behind one of them without
  // touching the other.
  h.clauseHookNoOp = ClauseHookNoOp;
  h.clauseHookNoOp2 = ClauseHookNoOp2;
  h.insertInfinitiveTo = InsertInfinitiveTo;
  h.translateThoseTheOne = TranslateThoseTheOne;
  // Defined in relative_that.cpp. It returns at once for a null engine, a missing sentence or a
  // level outside CLAUSE_LEVELS, so a caller may pass any k without testing it first.
  h.translateRelativeThat = TranslateRelativeThat;
  h.selectPolarityReadings = SelectPolarityReadings;
  h.translateSomeOnlyLater = TranslateSomeOnlyLater;
  h.adjustPersonalAArgument = AdjustPersonalAArgument;
  h.insertComplementArticle = InsertComplementArticle;
  h.translateNotEvenNeither = TranslateNotEvenNeither;
  h.translateSuchAsAlongWith = TranslateSuchAsAlongWith;
  // Concerns the pronoun rule only. The clitic has an entry of its own, TranslateReflexiveClitic
  // in reflexive_clitics.cpp, and gets no field in this list.
  h.translateReflexivePronoun = TranslateReflexivePronoun;
  h.translatePossessivePronoun = TranslatePossessivePronoun;
  h.translateSubjectSlotPronoun = TranslateSubjectSlotPronoun;
  // The adverb variant of selectPolarityReadings, installed separately; filling one field does not
  // cover the other.
  h.selectAdverbPolarityReadings = SelectAdverbPolarityReadings;
  h.moveObjectPronounIntoVerbGroup = MoveObjectPronounIntoVerbGroup;
  // A hook added to the table needs its line in this method too: a field that is not assigned here
  // keeps whatever value it had before the call.
  h.moveParticleAndPunctuateInfinitives = MoveParticleAndPunctuateInfinitives;
}

}  // namespace es_en
