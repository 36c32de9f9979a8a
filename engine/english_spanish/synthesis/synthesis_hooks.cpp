// The synthesis stage's rules in the clause stage's hook table.
#include "engine/english_spanish/synthesis/synthesis_hooks.h"

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/synthesis/alternative_prefixes.h"
#include "engine/english_spanish/synthesis/clause_rule_services.h"
#include "engine/english_spanish/synthesis/clause_transfer.h"
#include "engine/english_spanish/synthesis/clitic_pronouns.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/gerund_nouns.h"
#include "engine/english_spanish/synthesis/infinitive_clause_transfer.h"
#include "engine/english_spanish/synthesis/level_predicate_services.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/post_pass.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"
#include "engine/english_spanish/synthesis/variant_preparation.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_record_steps.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {

// Fills the table g_synthesisHooks with the addresses of this stage's rules, so that the clause
// stage can call them through the table without naming this stage's headers. No rule runs here;
// control reaches one later, when a caller goes through its slot. The assignments write distinct
// fields and read none of them, so their order is free and a second call stores the same values
// again. Clause code that goes through the table depends on this having run first. Each slot has
// the name of its rule with a small first letter, which makes a crossed pair easy to spot.
void InstallSynthesisHooks() {
  // Has to be a reference: a plain SynthesisHooks variable would take the assignments as a local
  // copy and lose them on return.
  SynthesisHooks& hooks = g_synthesisHooks;
  // The assignments are checked by type, so a rule whose parameters change no longer compiles here
  // until its slot in the core header fits again. Default arguments do not travel through a
  // function pointer, so a call through a slot passes them all.
  hooks.analyseLevelPredicate = AnalyseLevelPredicate;
  hooks.classifyIntroducer = ClassifyIntroducer;
  hooks.prepareVariantTransfer = PrepareVariantTransfer;
  hooks.transferClauseEntry = TransferClauseEntry;
  hooks.transferInfinitiveClause = TransferInfinitiveClause;
  // The entry for a whole subordinate level. Of the functions subordinate_links.h declares, only
  // this one, PrepareConnectorPreposition and PrependTextToElement get a slot; the others stay
  // reachable only by including that header.
  hooks.transferSubordinateLinks = TransferSubordinateLinks;
  hooks.postProcessSentence = PostProcessSentence;
  hooks.insertElementWord = InsertElementWord;
  hooks.insertWordInElement = InsertWordInElement;
  hooks.agreeMergedRange = AgreeMergedRange;
  hooks.skipNestedForward = SkipNestedForward;
  hooks.skipNestedBackward = SkipNestedBackward;
  hooks.adjustIndexAfterRemoval = AdjustIndexAfterRemoval;
  hooks.moveSentenceAdverbs = MoveSentenceAdverbs;
  hooks.testElementPair = TestElementPair;
  hooks.testVerbPairLink = TestVerbPairLink;
  hooks.testWordRun = TestWordRun;
  hooks.transferNounGroup = TransferNounGroup;
  hooks.transferNounElement = TransferNounElement;
  hooks.applyNounElementFeatures = ApplyNounElementFeatures;
  hooks.agreeWordVariants = AgreeWordVariants;
  hooks.setVariantAgreement = SetVariantAgreement;
  hooks.setSubjectNumber = SetSubjectNumber;
  hooks.findRelativeAntecedent = FindRelativeAntecedent;
  hooks.linkPronounToDemonstrative = LinkPronounToDemonstrative;
  hooks.transferVerbElement = TransferVerbElement;
  hooks.markSubordinateVerbForm = MarkSubordinateVerbForm;
  hooks.markVerbChainTransitivity = MarkVerbChainTransitivity;
  hooks.copyVerbFeaturesToGroup = CopyVerbFeaturesToGroup;
  hooks.makeGerundNoun = MakeGerundNoun;
  hooks.buildCliticPronouns = BuildCliticPronouns;
  hooks.chooseComplementPreposition = ChooseComplementPreposition;
  hooks.choosePrepositionByComplement = ChoosePrepositionByComplement;
  hooks.choosePrepositionByContext = ChoosePrepositionByContext;
  // The slot passes a bare char pointer without a size, so a caller through the table must itself
  // bring a buffer of kWordTranslationSize bytes for the preposition.
  hooks.prepareConnectorPreposition = PrepareConnectorPreposition;
  hooks.setCuandoConnector = SetCuandoConnector;
  // Takes an element index, not a word index, and adds the blank after the text itself; a caller
  // that sends "de" with its own blank would get two.
  hooks.prependTextToElement = PrependTextToElement;
  hooks.adjustClauseStartText = AdjustClauseStartText;
  hooks.resolveGroupHeadReading = ResolveGroupHeadReading;
  hooks.setWordTranslation = SetWordTranslation;
  hooks.setWordTranslationPacked = SetWordTranslationPacked;
  hooks.prependTextToTranslation = PrependTextToTranslation;
  hooks.prependWordToTranslation = PrependWordToTranslation;
  hooks.appendWordToTranslation = AppendWordToTranslation;
  hooks.insertWordIntoTranslation = InsertWordIntoTranslation;
  hooks.prependGluedText = PrependGluedText;
  hooks.removeVariantPrefix = RemoveVariantPrefix;
  hooks.removeLeadingComma = RemoveLeadingComma;
  hooks.markCommaVariants = MarkCommaVariants;
  hooks.selectVariantsByMarker = SelectVariantsByMarker;
  hooks.selectVariantsByMarkerSet = SelectVariantsByMarkerSet;
  hooks.filterVariantsByMarker = FilterVariantsByMarker;
  hooks.filterVariantsByParadigmRange = FilterVariantsByParadigmRange;
  hooks.wordHasVariantMarker = WordHasVariantMarker;
  hooks.dropMarkedVariants = DropMarkedVariants;
  hooks.buildWordForm = BuildWordForm;
  hooks.getWordInflected = GetWordInflected;
  hooks.findVerbVariant = FindVerbVariant;
  hooks.setWordFormCode = SetWordFormCode;
  hooks.shiftVerbFormCodes = ShiftVerbFormCodes;
  hooks.setVerbTransitivity = SetVerbTransitivity;
  hooks.selectComplementVariants = SelectComplementVariants;
  hooks.dropComplementVariants = DropComplementVariants;
  hooks.takeInflectedPrefix = TakeInflectedPrefix;
  hooks.splitAlternativePrefix = SplitAlternativePrefix;
  hooks.getCodeLetter = GetCodeLetter;
  hooks.isAnimateWord = IsAnimateWord;
  hooks.propagateAnimacy = PropagateAnimacy;
  hooks.isPrepositionClassH = IsPrepositionClassH;
  hooks.isSingularDeterminerAt = IsSingularDeterminerAt;
  hooks.isFirstPersonPronounCode = IsFirstPersonPronounCode;
  hooks.isInQuestion = IsInQuestion;
  hooks.findWordWithLetter = FindWordWithLetter;
  hooks.findLinkedWord = FindLinkedWord;
  hooks.setWordBlockClassLetter = SetWordBlockClassLetter;
  hooks.savePredicateState = SavePredicateState;
  hooks.restorePredicateState = RestorePredicateState;
  hooks.swapWords = SwapWords;
  hooks.rotateWords = RotateWords;
  hooks.swapClauseElements = SwapClauseElements;
  // A hook newly added to the table needs its own line in this list. Without one the program still
  // compiles, and the slot just keeps the value it had before this call.
  hooks.moveClauseElements = MoveClauseElements;
}

}  // namespace en_es
