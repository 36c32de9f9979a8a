// The hooks of core/later_rules.h that the groups stage calls, set in every test
// binary over the stage from what it links: the real rule when its stage's
// object is linked, else the weak default of groups_stand_ins.cpp.
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/tests/weak_rules.h"
#include "engine/english_spanish/groups/tests/clause_services.h"
#include "engine/english_spanish/groups/tests/verb_chain_services.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

// Fills the table of function pointers g_laterRules before main runs, so that code calling through
// it reaches whichever definitions the binary was linked with. The declarations come first and are
// weak: a name with no definition then does not stop the link. A weak reference does not pull an
// object out of a static library either, so one ordinary call to LinkGroupsStandIns brings the
// defaults in. A rule needs both a declaration here and an assignment in the initialiser below;
// without the assignment its slot keeps whatever the table held before.
ZELVO_ES_WEAK_RULE(AppendWordToTranslation);
ZELVO_ES_WEAK_RULE(ApplyPersonaRule);
ZELVO_ES_WEAK_RULE(BuildConnectorParticipleGroup);
ZELVO_ES_WEAK_RULE(BuildFiniteVerbGroupAt);
ZELVO_ES_WEAK_RULE(BuildReclassifiedVerbGroup);
ZELVO_ES_WEAK_RULE(BuildSimpleVerbGroup);
ZELVO_ES_WEAK_RULE(ChooseTimePlacePreposition);
ZELVO_ES_WEAK_RULE(ClearWordGovernmentPairs);
ZELVO_ES_WEAK_RULE(CopyVerbFeaturesToGroup);
ZELVO_ES_WEAK_RULE(CopyWordGovernmentPairs);
ZELVO_ES_WEAK_RULE(DeterminerWordHook);
ZELVO_ES_WEAK_RULE(DropMarkedVariants);
ZELVO_ES_WEAK_RULE(FilterVariantsByParadigmRange);
ZELVO_ES_WEAK_RULE(FindVerbVariant);
ZELVO_ES_WEAK_RULE(GetWordInflected);
ZELVO_ES_WEAK_RULE(GovernsPreposition);
ZELVO_ES_WEAK_RULE(InflectTranslation);
// The default really edits the predicate list and logs the position, and the default
// MakePendingPredicate depends on that.
ZELVO_ES_WEAK_RULE(InsertPredicate);
ZELVO_ES_WEAK_RULE(InsertWordIntoTranslation);
ZELVO_ES_WEAK_RULE(IsAnimateCode);
ZELVO_ES_WEAK_RULE(IsDeterminerOrQuantifier);
ZELVO_ES_WEAK_RULE(IsInQuestion);
ZELVO_ES_WEAK_RULE(IsPreModifier);
ZELVO_ES_WEAK_RULE(IsPreModifierOrPreposition);
ZELVO_ES_WEAK_RULE(IsPronounOfClassRM);
ZELVO_ES_WEAK_RULE(IsPronounRMOrNounP);
ZELVO_ES_WEAK_RULE(IsThirdPluralPersonalPronoun);
ZELVO_ES_WEAK_RULE(JoinDeTranslation);
ZELVO_ES_WEAK_RULE(MakeGerundNoun);
ZELVO_ES_WEAK_RULE(MakeOnePronoun);
// The default calls CopyVerbFeaturesToGroup, SetWordFormCode and InsertPredicate by name and not
// through the table. Linking a strong definition of one of those therefore changes what this
// default does.
ZELVO_ES_WEAK_RULE(MakePendingPredicate);
ZELVO_ES_WEAK_RULE(MarkEmbeddedSubject);
ZELVO_ES_WEAK_RULE(MergeSlotVariants);
ZELVO_ES_WEAK_RULE(ModalWordHook);
ZELVO_ES_WEAK_RULE(PrepareClause);
ZELVO_ES_WEAK_RULE(PrepareInfinitiveConnector);
ZELVO_ES_WEAK_RULE(PrepareParticipleWord);
ZELVO_ES_WEAK_RULE(PrependGluedText);
ZELVO_ES_WEAK_RULE(PrependTextToTranslation);
ZELVO_ES_WEAK_RULE(PrependWordToTranslation);
ZELVO_ES_WEAK_RULE(PreviousWordSkippingModifier);
ZELVO_ES_WEAK_RULE(RejectPendingSegment);
// Spelled out with its parameter types, which must match the definition exactly. In C++ another
// parameter list would name a different overload, and this weak name could end up with a null
// address instead of a link error.
__attribute__((weak)) int16_t RemoveClauseElement(CEngine*, int16_t, std::initializer_list<IndexRef>);
// The default empties the group stack, the clause openings, the elements and the predicates, and
// returns 1. Tests that run with it cannot look for groups after the clause has been finished.
ZELVO_ES_WEAK_RULE(RunClauseRules);
ZELVO_ES_WEAK_RULE(SelectComplementVariants);
ZELVO_ES_WEAK_RULE(DropComplementVariants);
ZELVO_ES_WEAK_RULE(SelectVariantByText);
ZELVO_ES_WEAK_RULE(SetCuandoConnector);
ZELVO_ES_WEAK_RULE(SetLinkingA);
ZELVO_ES_WEAK_RULE(SetPronominalFormFlag);
ZELVO_ES_WEAK_RULE(SetVerbTransitivity);
ZELVO_ES_WEAK_RULE(SetWordFormCode);
ZELVO_ES_WEAK_RULE(SettleVerbTranslations);
ZELVO_ES_WEAK_RULE(SwapWordCodes);
// The default exchanges whole records, including translations and savedIndex stamps, while that of
// SwapWordCodes exchanges only the code letters.
ZELVO_ES_WEAK_RULE(SwapWords);
ZELVO_ES_WEAK_RULE(TranslateConsidering);
ZELVO_ES_WEAK_RULE(TranslateGerundAuxiliaries);
ZELVO_ES_WEAK_RULE(TranslateParaConnector);
ZELVO_ES_WEAK_RULE(TranslateQuien);
ZELVO_ES_WEAK_RULE(WordHasGovernmentPair);

// Defined in groups_stand_ins.cpp: linking it links the weak defaults.
void LinkGroupsStandIns();

namespace {

// Initialising this constant runs the lambda during static initialisation, before main starts the
// tests. C++ fixes no order between source files at that stage, so a run-time initialisation of
// g_laterRules that came later would undo these assignments.
[[maybe_unused]] const bool g_groupsLaterRulesSet = [] {
  // This reference is not weak, so the linker has to take in the object that defines it, and the
  // defaults with it.
  LinkGroupsStandIns();
  LaterRules& rules = g_laterRules;
  // The linker has already settled which definition each name means, a strong one winning over a
  // weak one, so the assignments need no test. None reads another's slot, so their order is free.
  rules.appendWordToTranslation = AppendWordToTranslation;
  rules.applyPersonaRule = ApplyPersonaRule;
  rules.buildConnectorParticipleGroup = BuildConnectorParticipleGroup;
  rules.buildFiniteVerbGroupAt = BuildFiniteVerbGroupAt;
  rules.buildReclassifiedVerbGroup = BuildReclassifiedVerbGroup;
  rules.buildSimpleVerbGroup = BuildSimpleVerbGroup;
  rules.chooseTimePlacePreposition = ChooseTimePlacePreposition;
  rules.clearWordGovernmentPairs = ClearWordGovernmentPairs;
  rules.copyVerbFeaturesToGroup = CopyVerbFeaturesToGroup;
  rules.copyWordGovernmentPairs = CopyWordGovernmentPairs;
  rules.determinerWordHook = DeterminerWordHook;
  rules.dropMarkedVariants = DropMarkedVariants;
  rules.filterVariantsByParadigmRange = FilterVariantsByParadigmRange;
  rules.findVerbVariant = FindVerbVariant;
  rules.getWordInflected = GetWordInflected;
  rules.governsPreposition = GovernsPreposition;
  rules.inflectTranslation = InflectTranslation;
  rules.insertPredicate = InsertPredicate;
  rules.insertWordIntoTranslation = InsertWordIntoTranslation;
  rules.isAnimateCode = IsAnimateCode;
  rules.isDeterminerOrQuantifier = IsDeterminerOrQuantifier;
  rules.isInQuestion = IsInQuestion;
  rules.isPreModifier = IsPreModifier;
  rules.isPreModifierOrPreposition = IsPreModifierOrPreposition;
  rules.isPronounOfClassRM = IsPronounOfClassRM;
  rules.isPronounRMOrNounP = IsPronounRMOrNounP;
  rules.isThirdPluralPersonalPronoun = IsThirdPluralPersonalPronoun;
  rules.joinDeTranslation = JoinDeTranslation;
  rules.makeGerundNoun = MakeGerundNoun;
  rules.makeOnePronoun = MakeOnePronoun;
  rules.makePendingPredicate = MakePendingPredicate;
  rules.markEmbeddedSubject = MarkEmbeddedSubject;
  rules.mergeSlotVariants = MergeSlotVariants;
  rules.modalWordHook = ModalWordHook;
  rules.prepareClause = PrepareClause;
  rules.prepareInfinitiveConnector = PrepareInfinitiveConnector;
  rules.prepareParticipleWord = PrepareParticipleWord;
  rules.prependGluedText = PrependGluedText;
  rules.prependTextToTranslation = PrependTextToTranslation;
  rules.prependWordToTranslation = PrependWordToTranslation;
  rules.previousWordSkippingModifier = PreviousWordSkippingModifier;
  rules.rejectPendingSegment = RejectPendingSegment;
  // The slot's pointer type must agree with the signature declared above, or this line does not
  // compile.
  rules.removeClauseElement = RemoveClauseElement;
  rules.runClauseRules = RunClauseRules;
  rules.selectComplementVariants = SelectComplementVariants;
  rules.dropComplementVariants = DropComplementVariants;
  rules.selectVariantByText = SelectVariantByText;
  rules.setCuandoConnector = SetCuandoConnector;
  rules.setLinkingA = SetLinkingA;
  rules.setPronominalFormFlag = SetPronominalFormFlag;
  rules.setVerbTransitivity = SetVerbTransitivity;
  rules.setWordFormCode = SetWordFormCode;
  rules.settleVerbTranslations = SettleVerbTranslations;
  rules.swapWordCodes = SwapWordCodes;
  rules.swapWords = SwapWords;
  rules.translateConsidering = TranslateConsidering;
  rules.translateGerundAuxiliaries = TranslateGerundAuxiliaries;
  rules.translateParaConnector = TranslateParaConnector;
  rules.translateQuien = TranslateQuien;
  rules.wordHasGovernmentPair = WordHasGovernmentPair;
  // The result carries no information; it only gives the constant a value, so that its initialiser
  // runs.
  return true;
}();

}  // namespace
}  // namespace en_es
