// Every engine of a test over the clause stage finds the synthesis hooks set:
// each one still unset gets its stand-in (or the test's own rule, or the
// synthesis stage's rule where the test links it).
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"

#include "engine/english_spanish/core/synthesis_hooks.h"

namespace en_es {

[[maybe_unused]] const bool g_clauseTestHooksSet = [] {
  SynthesisHooks& hooks = g_synthesisHooks;
  if (hooks.analyseLevelPredicate == nullptr) hooks.analyseLevelPredicate = AnalyseLevelPredicate;
  if (hooks.classifyIntroducer == nullptr) hooks.classifyIntroducer = ClassifyIntroducer;
  if (hooks.prepareVariantTransfer == nullptr) hooks.prepareVariantTransfer = PrepareVariantTransfer;
  if (hooks.transferClauseEntry == nullptr) hooks.transferClauseEntry = TransferClauseEntry;
  if (hooks.transferInfinitiveClause == nullptr) hooks.transferInfinitiveClause = TransferInfinitiveClause;
  if (hooks.transferSubordinateLinks == nullptr) hooks.transferSubordinateLinks = TransferSubordinateLinks;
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
  if (hooks.chooseComplementPreposition == nullptr) hooks.chooseComplementPreposition = ChooseComplementPreposition;
  if (hooks.choosePrepositionByComplement == nullptr)
    hooks.choosePrepositionByComplement = ChoosePrepositionByComplement;
  if (hooks.choosePrepositionByContext == nullptr) hooks.choosePrepositionByContext = ChoosePrepositionByContext;
  if (hooks.prepareRelativeConnector == nullptr) hooks.prepareRelativeConnector = PrepareRelativeConnector;
  if (hooks.setCuandoConnector == nullptr) hooks.setCuandoConnector = SetCuandoConnector;
  if (hooks.prependTextToElement == nullptr) hooks.prependTextToElement = PrependTextToElement;
  if (hooks.adjustClauseStartText == nullptr) hooks.adjustClauseStartText = AdjustClauseStartText;
  if (hooks.resolveGroupHeadReading == nullptr) hooks.resolveGroupHeadReading = ResolveGroupHeadReading;
  return true;
}();

}  // namespace en_es
