// The module's rules of the later stages for the earlier ones
// (core/later_rules.h), set while the module loads, before any engine exists.
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/clause/group_builder_steps.h"
#include "engine/english_spanish/clause/preposition_choice.h"
#include "engine/english_spanish/clause/preposition_government.h"
#include "engine/english_spanish/synthesis/clause_finishing.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/modifier_roles.h"
#include "engine/english_spanish/synthesis/to_particle.h"
#include "engine/english_spanish/synthesis/transfer_state.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/constructions/token_rules.h"
#include "engine/english_spanish/core/construction_hooks.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/preposition_choice_row.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/translation_trims.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/clause/clause_preparation.h"
#include "engine/english_spanish/clause/clause_rules.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/clause/group_stage_steps.h"
#include "engine/english_spanish/clause/verb_groups.h"
#include "engine/english_spanish/synthesis/gerund_connectors.h"
#include "engine/english_spanish/synthesis/gerund_nouns.h"
#include "engine/english_spanish/synthesis/group_word_steps.h"
#include "engine/english_spanish/synthesis/main_pass_words.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_grammar.h"
#include "engine/english_spanish/synthesis/word_record_steps.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/constructions/derived_forms.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/constructions/abbreviations.h"
#include "engine/english_spanish/constructions/ordinal_numbers.h"
#include "engine/english_spanish/groups/group_extent.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/constructions/clock_times.h"
#include "engine/english_spanish/constructions/comparison_rules.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/constructions/gapped_expressions.h"
#include "engine/english_spanish/constructions/prefixed_words.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/number_tokens.h"
#include "engine/english_spanish/synthesis/decade_tokens.h"
#include "engine/english_spanish/synthesis/government_pair_sets.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {
namespace {

// Fills g_laterRules with the addresses of functions from the constructions, lexical, clause and
// synthesis code, so that an earlier stage can call a later one through a pointer instead of
// including its header. The initialiser is a lambda called on the spot, so the assignments run
// once, in the module's dynamic initialisation, and one more pointer goes into g_specialHooks at
// the end. Callers then go through the table: RealiseItem in lexical/compound_building.cpp reaches
// BuildWordForm as g_laterRules.buildWordForm. No rule is called here; the code takes addresses
// and nothing else.
[[maybe_unused]] const bool g_laterRulesSet = [] {
  // A reference, not a copy: each assignment below must land in the global table that the earlier
  // stages read. The writes last provided that g_laterRules is constant-initialised where it is
  // defined; a dynamic initialiser in that file could run after this one and wipe them, since C++
  // leaves the order between source files open.
  LaterRules& rules = g_laterRules;
  // Each line stores a plain function address, so the function's type must match the type of the
  // member. Default arguments do not pass through a function pointer: a caller using the table has
  // to give every argument. A new rule needs three things: a member in LaterRules, the header that
  // declares the function included above, and an assignment in this block.
  rules.adjustAdjectiveBeforeQuantifier = AdjustAdjectiveBeforeQuantifier;
  rules.translateDecadeToken = TranslateDecadeToken;
  rules.appendWordToTranslation = AppendWordToTranslation;
  rules.applyPersonaRule = ApplyPersonaRule;
  rules.applyQuantityComparison = ApplyQuantityComparison;
  rules.buildAuxiliaryFallbackGroup = BuildAuxiliaryFallbackGroup;
  rules.buildConnectorParticipleGroup = BuildConnectorParticipleGroup;
  rules.buildFiniteVerbGroupAt = BuildFiniteVerbGroupAt;
  rules.buildReclassifiedVerbGroup = BuildReclassifiedVerbGroup;
  rules.buildSimpleVerbGroup = BuildSimpleVerbGroup;
  // The lexical stage depends on this pointer when it turns compound translations into finished
  // text. RealiseItem calls it first with mode 2 and, if the output is the single character '&',
  // again with mode 0, so a replacement function has to keep '&' as its sign for a form that does
  // not exist.
  rules.buildWordForm = BuildWordForm;
  rules.chooseDeArticle = ChooseDeArticle;
  rules.chooseSpanishPreposition = ChooseSpanishPreposition;
  rules.chooseTimePlacePreposition = ChooseTimePlacePreposition;
  rules.clearWordGovernmentPairs = ClearWordGovernmentPairs;
  rules.copyGovernmentPairs = CopyGovernmentPairs;
  rules.copyVerbFeaturesToGroup = CopyVerbFeaturesToGroup;
  // Differs from copyGovernmentPairs above by one word in the name. Where two such members have
  // the same function type, the compiler accepts them crossed over, so check the name on both
  // sides of the assignment when editing.
  rules.copyWordGovernmentPairs = CopyWordGovernmentPairs;
  rules.deriveMenteAdverb = DeriveMenteAdverb;
  // A hook is reached through its pointer like any rule, so its line has to stay even if the
  // function behind it has an empty body; without it the caller would use whatever value the
  // member started with.
  rules.determinerWordHook = DeterminerWordHook;
  rules.dropMarkedVariants = DropMarkedVariants;
  rules.filterVariantsByMarker = FilterVariantsByMarker;
  rules.filterVariantsByParadigmRange = FilterVariantsByParadigmRange;
  rules.findPrepositionChoice = FindPrepositionChoice;
  rules.findVerbVariant = FindVerbVariant;
  rules.findWordWithLetter = FindWordWithLetter;
  rules.finishClause = FinishClause;
  rules.getCodeLetter = GetCodeLetter;
  rules.getSpanishPreposition = GetSpanishPreposition;
  rules.getTokenNumber = GetTokenNumber;
  rules.getWordInflected = GetWordInflected;
  rules.governsPreposition = GovernsPreposition;
  rules.guessNounOrAdjectiveRole = GuessNounOrAdjectiveRole;
  rules.handleToParticle = HandleToParticle;
  rules.hasBlockClassLetter = HasBlockClassLetter;
  rules.hasWordForm = HasWordForm;
  rules.inflectTranslation = InflectTranslation;
  rules.insertPredicate = InsertPredicate;
  rules.insertWordIntoTranslation = InsertWordIntoTranslation;
  rules.isAdverbLike = IsAdverbLike;
  rules.isAnimateCode = IsAnimateCode;
  rules.isAnimateWord = IsAnimateWord;
  rules.isComparativeWord = IsComparativeWord;
  rules.isDeterminerOrQuantifier = IsDeterminerOrQuantifier;
  rules.isGroupOfType = IsGroupOfType;
  rules.isInQuestion = IsInQuestion;
  rules.isPhraseBoundaryAfter = IsPhraseBoundaryAfter;
  rules.isPreModifier = IsPreModifier;
  rules.isPreModifierOrPreposition = IsPreModifierOrPreposition;
  rules.isPrepositionClassH = IsPrepositionClassH;
  rules.isPronounOfClassRM = IsPronounOfClassRM;
  rules.isPronounRMOrNounP = IsPronounRMOrNounP;
  rules.isSingularDeterminer = IsSingularDeterminer;
  // The plain and the "At" function are separate entries; one does not stand in for the other, and
  // a caller picks between them by member name alone.
  rules.isSingularDeterminerAt = IsSingularDeterminerAt;
  rules.isThirdPluralPersonalPronoun = IsThirdPluralPersonalPronoun;
  rules.joinDeTranslation = JoinDeTranslation;
  rules.lookUpAbbreviation = LookUpAbbreviation;
  rules.makeGerundNoun = MakeGerundNoun;
  rules.makeOnePronoun = MakeOnePronoun;
  rules.makePendingPredicate = MakePendingPredicate;
  rules.markComparativeCorrelative = MarkComparativeCorrelative;
  rules.markEmbeddedSubject = MarkEmbeddedSubject;
  rules.matchGappedExpression = MatchGappedExpression;
  rules.matchTextPattern = MatchTextPattern;
  rules.mergeSlotVariants = MergeSlotVariants;
  rules.modalWordHook = ModalWordHook;
  rules.numberFormFor = NumberFormFor;
  rules.parseOrdinalNumber = ParseOrdinalNumber;
  rules.prepareClause = PrepareClause;
  rules.prepareParticipleWord = PrepareParticipleWord;
  rules.prependGluedText = PrependGluedText;
  rules.prependTextToTranslation = PrependTextToTranslation;
  // Three prepending rules stand together here, for glued text, for text and for a word. Each has
  // its own member, so changing one of them leaves the callers of the other two as they were.
  rules.prependWordToTranslation = PrependWordToTranslation;
  rules.previousWordSkippingModifier = PreviousWordSkippingModifier;
  rules.propagateAnimacy = PropagateAnimacy;
  rules.rejectPendingSegment = RejectPendingSegment;
  // This line and a few others are out of alphabetical order, which has no effect: every
  // assignment writes a different member and none reads one set earlier.
  rules.prepareInfinitiveConnector = PrepareInfinitiveConnector;
  rules.removeClauseElement = RemoveClauseElement;
  rules.resetTransferSentenceState = ResetTransferSentenceState;
  rules.rotateWords = RotateWords;
  rules.runClauseRules = RunClauseRules;
  rules.selectComplementVariants = SelectComplementVariants;
  rules.dropComplementVariants = DropComplementVariants;
  rules.selectVariantByText = SelectVariantByText;
  rules.selectVariantsByMarker = SelectVariantsByMarker;
  // The single-marker and the marker-set selection are separate members, so a caller that moves
  // from one marker to a set must change the member it calls as well as the argument.
  rules.selectVariantsByMarkerSet = SelectVariantsByMarkerSet;
  rules.setBlockClassLetter = SetBlockClassLetter;
  rules.setCuandoConnector = SetCuandoConnector;
  rules.setGovernmentPair = SetGovernmentPair;
  rules.setLinkingA = SetLinkingA;
  rules.setPronominalFormFlag = SetPronominalFormFlag;
  rules.setVariantAgreement = SetVariantAgreement;
  rules.setVerbTransitivity = SetVerbTransitivity;
  rules.setWordBlockClassLetter = SetWordBlockClassLetter;
  rules.setWordFormCode = SetWordFormCode;
  rules.setWordTranslation = SetWordTranslation;
  rules.settleVerbTranslations = SettleVerbTranslations;
  rules.swapWordCodes = SwapWordCodes;
  rules.swapWords = SwapWords;
  rules.translateAdverbWord = TranslateAdverbWord;
  rules.translateCardinal = TranslateCardinal;
  rules.translateConjunctionWord = TranslateConjunctionWord;
  rules.translateConsidering = TranslateConsidering;
  rules.translateGerundAuxiliaries = TranslateGerundAuxiliaries;
  rules.translateGovernedPreposition = TranslateGovernedPreposition;
  rules.translateParaConnector = TranslateParaConnector;
  rules.translatePrefixedWord = TranslatePrefixedWord;
  rules.translatePrepositionWord = TranslatePrepositionWord;
  rules.translateQuien = TranslateQuien;
  rules.trimTranslationTail = TrimTranslationTail;
  rules.wordHasGovernmentPair = WordHasGovernmentPair;
  rules.wordHasVariantMarker = WordHasVariantMarker;
  // Last of the g_laterRules entries. The next assignment goes to g_specialHooks, a different
  // global, so the condition on constant initialisation given for g_laterRules applies to that
  // object in its own right.
  rules.findWordVariantMarker = FindWordVariantMarker;
  // The per-token rules of the special-construction phase.
  g_specialHooks.applyTokenRules = ApplyTokenRules;
  // The value has no meaning of its own; the lambda returns something so that it can initialise a
  // constant and thereby run at load time. The constant is in an unnamed namespace and nothing
  // reads it, hence maybe_unused. As this file defines no externally visible name, a linker that
  // takes it from a static library needs to be told to keep the object, or the table stays
  // unfilled.
  return true;
}();

}  // namespace
}  // namespace en_es
