// Every engine of a test over the clause stage finds the synthesis hooks set:
// each one still unset gets its stand-in (or the test's own rule, or the
// synthesis stage's rule where the test links it).
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/tests/core_stand_ins.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/tests/lexical_stand_ins.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

// Fills the empty entries of the global hook table once, as a side effect of initializing a
// constant, so a test needs no setup call of its own. The lambda runs during dynamic
// initialization, before the tests start, and goes through the table entry by entry: a null entry
// takes the function of the matching name, and a filled one keeps what it has. Which body that
// name stands for is settled at link time, so one table serves weak defaults, a test's own rules
// and the synthesis stage's rules alike. The object file has to be linked in directly, because the
// constant has internal linkage and gives a linker no symbol for which to pull it out of a static
// library.
[[maybe_unused]] const bool g_clauseTestHooksSet = [] {
  // Static storage is zeroed before any dynamic initializer runs, so the null tests below can tell
  // an unset entry from a set one. The order against initializers in other source files is open: a
  // hook set earlier is kept, while a plain assignment that runs later replaces the one made here.
  SynthesisHooks& hooks = g_synthesisHooks;
  // Each entry stands alone, so the order of these lines carries no meaning. A new hook needs its
  // own line here and its rule's header in clause_test_hooks.h; without the line it stays null
  // unless something else sets it. The assignment also makes the compiler check the rule's
  // signature against the hook.
  if (hooks.analyseLevelPredicate == nullptr) hooks.analyseLevelPredicate = AnalyseLevelPredicate;
  if (hooks.classifyIntroducer == nullptr) hooks.classifyIntroducer = ClassifyIntroducer;
  if (hooks.prepareVariantTransfer == nullptr) hooks.prepareVariantTransfer = PrepareVariantTransfer;
  if (hooks.transferClauseEntry == nullptr) hooks.transferClauseEntry = TransferClauseEntry;
  if (hooks.transferInfinitiveClause == nullptr) hooks.transferInfinitiveClause = TransferInfinitiveClause;
  if (hooks.transferSubordinateLinks == nullptr) hooks.transferSubordinateLinks = TransferSubordinateLinks;
  // A test's replacement must have external linkage in en_es, which is why
  // clause_transfer_preparation_test.cpp defines its rules ahead of its unnamed namespace. Its
  // version of this one only counts calls: SetUp puts g_postPasses at 0, and one FinishSentence
  // must leave it at 1.
  if (hooks.postProcessSentence == nullptr) hooks.postProcessSentence = PostProcessSentence;
  if (hooks.insertElementWord == nullptr) hooks.insertElementWord = InsertElementWord;
  if (hooks.insertWordInElement == nullptr) hooks.insertWordInElement = InsertWordInElement;
  if (hooks.agreeMergedRange == nullptr) hooks.agreeMergedRange = AgreeMergedRange;
  if (hooks.skipNestedForward == nullptr) hooks.skipNestedForward = SkipNestedForward;
  if (hooks.skipNestedBackward == nullptr) hooks.skipNestedBackward = SkipNestedBackward;
  if (hooks.adjustIndexAfterRemoval == nullptr) hooks.adjustIndexAfterRemoval = AdjustIndexAfterRemoval;
  if (hooks.moveSentenceAdverbs == nullptr) hooks.moveSentenceAdverbs = MoveSentenceAdverbs;
  if (hooks.testElementPair == nullptr) hooks.testElementPair = TestElementPair;
  if (hooks.testVerbPairLink == nullptr) hooks.testVerbPairLink = TestVerbPairLink;
  if (hooks.testWordRun == nullptr) hooks.testWordRun = TestWordRun;
  if (hooks.transferNounGroup == nullptr) hooks.transferNounGroup = TransferNounGroup;
  if (hooks.transferNounElement == nullptr) hooks.transferNounElement = TransferNounElement;
  if (hooks.applyNounElementFeatures == nullptr) hooks.applyNounElementFeatures = ApplyNounElementFeatures;
  if (hooks.agreeWordVariants == nullptr) hooks.agreeWordVariants = AgreeWordVariants;
  // The preparation test's own rule records word, number and gender and drops the last three
  // arguments. For a relative at word 2 whose antecedent code has 'm' at 1340 and 'f' at 1342, the
  // record is (2, 'm', 'f').
  if (hooks.setVariantAgreement == nullptr) hooks.setVariantAgreement = SetVariantAgreement;
  if (hooks.setSubjectNumber == nullptr) hooks.setSubjectNumber = SetSubjectNumber;
  if (hooks.findRelativeAntecedent == nullptr) hooks.findRelativeAntecedent = FindRelativeAntecedent;
  if (hooks.linkPronounToDemonstrative == nullptr) hooks.linkPronounToDemonstrative = LinkPronounToDemonstrative;
  if (hooks.transferVerbElement == nullptr) hooks.transferVerbElement = TransferVerbElement;
  if (hooks.markSubordinateVerbForm == nullptr) hooks.markSubordinateVerbForm = MarkSubordinateVerbForm;
  if (hooks.markVerbChainTransitivity == nullptr) hooks.markVerbChainTransitivity = MarkVerbChainTransitivity;
  if (hooks.copyVerbFeaturesToGroup == nullptr) hooks.copyVerbFeaturesToGroup = CopyVerbFeaturesToGroup;
  if (hooks.makeGerundNoun == nullptr) hooks.makeGerundNoun = MakeGerundNoun;
  if (hooks.buildCliticPronouns == nullptr) hooks.buildCliticPronouns = BuildCliticPronouns;
  // The preparation test's rule records its two element arguments and returns 1 for every call.
  // The "must" test relies on the record: the complement "i00" leaves the list empty, while "ij"
  // adds one entry whose second number is 2.
  if (hooks.chooseComplementPreposition == nullptr) hooks.chooseComplementPreposition = ChooseComplementPreposition;
  if (hooks.choosePrepositionByComplement == nullptr)
    hooks.choosePrepositionByComplement = ChoosePrepositionByComplement;
  if (hooks.choosePrepositionByContext == nullptr) hooks.choosePrepositionByContext = ChoosePrepositionByContext;
  if (hooks.prepareConnectorPreposition == nullptr) hooks.prepareConnectorPreposition = PrepareConnectorPreposition;
  if (hooks.setCuandoConnector == nullptr) hooks.setCuandoConnector = SetCuandoConnector;
  if (hooks.prependTextToElement == nullptr) hooks.prependTextToElement = PrependTextToElement;
  if (hooks.adjustClauseStartText == nullptr) hooks.adjustClauseStartText = AdjustClauseStartText;
  if (hooks.resolveGroupHeadReading == nullptr) hooks.resolveGroupHeadReading = ResolveGroupHeadReading;
  if (hooks.setWordTranslation == nullptr) hooks.setWordTranslation = SetWordTranslation;
  if (hooks.setWordTranslationPacked == nullptr) hooks.setWordTranslationPacked = SetWordTranslationPacked;
  if (hooks.prependTextToTranslation == nullptr) hooks.prependTextToTranslation = PrependTextToTranslation;
  // With the preparation test's rule the word's translation stays as it was and the text goes to
  // g_prepended instead. Expectations therefore read that list, in call order: "2:les" and then
  // "1:a" for a plural noun subject of a dative verb.
  if (hooks.prependWordToTranslation == nullptr) hooks.prependWordToTranslation = PrependWordToTranslation;
  if (hooks.appendWordToTranslation == nullptr) hooks.appendWordToTranslation = AppendWordToTranslation;
  if (hooks.insertWordIntoTranslation == nullptr) hooks.insertWordIntoTranslation = InsertWordIntoTranslation;
  if (hooks.prependGluedText == nullptr) hooks.prependGluedText = PrependGluedText;
  if (hooks.removeVariantPrefix == nullptr) hooks.removeVariantPrefix = RemoveVariantPrefix;
  if (hooks.removeLeadingComma == nullptr) hooks.removeLeadingComma = RemoveLeadingComma;
  if (hooks.markCommaVariants == nullptr) hooks.markCommaVariants = MarkCommaVariants;
  // The preparation test's rule notes word and marker and returns 0, without touching the
  // variants. An animate subject must give marker '\xBB' for verb word 2, any other subject
  // '\xB9'.
  if (hooks.selectVariantsByMarker == nullptr) hooks.selectVariantsByMarker = SelectVariantsByMarker;
  if (hooks.selectVariantsByMarkerSet == nullptr) hooks.selectVariantsByMarkerSet = SelectVariantsByMarkerSet;
  if (hooks.filterVariantsByMarker == nullptr) hooks.filterVariantsByMarker = FilterVariantsByMarker;
  if (hooks.filterVariantsByParadigmRange == nullptr)
    hooks.filterVariantsByParadigmRange = FilterVariantsByParadigmRange;
  if (hooks.wordHasVariantMarker == nullptr) hooks.wordHasVariantMarker = WordHasVariantMarker;
  if (hooks.dropMarkedVariants == nullptr) hooks.dropMarkedVariants = DropMarkedVariants;
  if (hooks.buildWordForm == nullptr) hooks.buildWordForm = BuildWordForm;
  if (hooks.getWordInflected == nullptr) hooks.getWordInflected = GetWordInflected;
  // The result is a variant number counted from 1, with 0 for none. The preparation test's rule
  // returns the first variant whose paradigm lies in 901..1199, so "x/904/8 ; y/904/37" gives 1
  // and a word with paradigm 604 alone gives 0. A word index outside 1..wordCount also gives 0.
  if (hooks.findVerbVariant == nullptr) hooks.findVerbVariant = FindVerbVariant;
  if (hooks.setWordFormCode == nullptr) hooks.setWordFormCode = SetWordFormCode;
  if (hooks.shiftVerbFormCodes == nullptr) hooks.shiftVerbFormCodes = ShiftVerbFormCodes;
  if (hooks.setVerbTransitivity == nullptr) hooks.setVerbTransitivity = SetVerbTransitivity;
  if (hooks.selectComplementVariants == nullptr) hooks.selectComplementVariants = SelectComplementVariants;
  if (hooks.dropComplementVariants == nullptr) hooks.dropComplementVariants = DropComplementVariants;
  if (hooks.takeInflectedPrefix == nullptr) hooks.takeInflectedPrefix = TakeInflectedPrefix;
  if (hooks.splitAlternativePrefix == nullptr) hooks.splitAlternativePrefix = SplitAlternativePrefix;
  if (hooks.getCodeLetter == nullptr) hooks.getCodeLetter = GetCodeLetter;
  if (hooks.isAnimateWord == nullptr) hooks.isAnimateWord = IsAnimateWord;
  if (hooks.propagateAnimacy == nullptr) hooks.propagateAnimacy = PropagateAnimacy;
  if (hooks.isPrepositionClassH == nullptr) hooks.isPrepositionClassH = IsPrepositionClassH;
  if (hooks.isSingularDeterminerAt == nullptr) hooks.isSingularDeterminerAt = IsSingularDeterminerAt;
  if (hooks.isFirstPersonPronounCode == nullptr) hooks.isFirstPersonPronounCode = IsFirstPersonPronounCode;
  if (hooks.isInQuestion == nullptr) hooks.isInQuestion = IsInQuestion;
  if (hooks.findWordWithLetter == nullptr) hooks.findWordWithLetter = FindWordWithLetter;
  if (hooks.findLinkedWord == nullptr) hooks.findLinkedWord = FindLinkedWord;
  if (hooks.setWordBlockClassLetter == nullptr) hooks.setWordBlockClassLetter = SetWordBlockClassLetter;
  if (hooks.savePredicateState == nullptr) hooks.savePredicateState = SavePredicateState;
  if (hooks.restorePredicateState == nullptr) hooks.restorePredicateState = RestorePredicateState;
  if (hooks.swapWords == nullptr) hooks.swapWords = SwapWords;
  if (hooks.rotateWords == nullptr) hooks.rotateWords = RotateWords;
  if (hooks.swapClauseElements == nullptr) hooks.swapClauseElements = SwapClauseElements;
  if (hooks.moveClauseElements == nullptr) hooks.moveClauseElements = MoveClauseElements;
  // The value only completes the initializer; the work is the assignments above. They are not
  // repeated between tests, so a test that changes a hook has to put the old value back itself.
  // g_groupTransferHooks is a separate table left alone here, which is why DativeTest sets its
  // pronoun defaults entry and restores the table afterwards.
  return true;
}();

}  // namespace en_es
