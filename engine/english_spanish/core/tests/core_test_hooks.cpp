// The hooks of core/later_rules.h that the core stage calls, set in every test
// binary over the stage from what it links: the real rule when its stage's
// object is linked, else the weak default of core_stand_ins.cpp.
#include "engine/english_spanish/core/tests/core_stand_ins.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/tests/weak_rules.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

// Each function named here is assigned to the member of the same name in g_laterRules by the
// initializer at the bottom, so the two lists hold the same names in the same order. A new hook
// needs a line in both, and a default in core_stand_ins.cpp if some test binary links without the
// stage that owns the rule.
ZELVO_ES_WEAK_RULE(AdjustAdjectiveBeforeQuantifier);
ZELVO_ES_WEAK_RULE(BuildAuxiliaryFallbackGroup);
ZELVO_ES_WEAK_RULE(BuildWordForm);
ZELVO_ES_WEAK_RULE(ChooseDeArticle);
ZELVO_ES_WEAK_RULE(FilterVariantsByMarker);
ZELVO_ES_WEAK_RULE(FindWordWithLetter);
ZELVO_ES_WEAK_RULE(FinishClause);
ZELVO_ES_WEAK_RULE(GetCodeLetter);
ZELVO_ES_WEAK_RULE(GuessNounOrAdjectiveRole);
ZELVO_ES_WEAK_RULE(HandleToParticle);
ZELVO_ES_WEAK_RULE(HasWordForm);
ZELVO_ES_WEAK_RULE(IsAnimateWord);
ZELVO_ES_WEAK_RULE(IsComparativeWord);
ZELVO_ES_WEAK_RULE(IsPrepositionClassH);
ZELVO_ES_WEAK_RULE(IsSingularDeterminerAt);
ZELVO_ES_WEAK_RULE(MarkComparativeCorrelative);
ZELVO_ES_WEAK_RULE(PropagateAnimacy);
ZELVO_ES_WEAK_RULE(ResetTransferSentenceState);
ZELVO_ES_WEAK_RULE(RotateWords);
ZELVO_ES_WEAK_RULE(SelectVariantsByMarker);
ZELVO_ES_WEAK_RULE(SelectVariantsByMarkerSet);
ZELVO_ES_WEAK_RULE(SetWordTranslation);
ZELVO_ES_WEAK_RULE(TranslateAdverbWord);
ZELVO_ES_WEAK_RULE(TranslateConjunctionWord);
ZELVO_ES_WEAK_RULE(TranslatePrepositionWord);
ZELVO_ES_WEAK_RULE(TrimTranslationTail);
ZELVO_ES_WEAK_RULE(WordHasVariantMarker);

// Defined in core_stand_ins.cpp: linking it links the weak defaults.
void LinkCoreStandIns();

namespace {

// The lambda runs while the program's static objects are initialized, so a test body finds the
// hooks already set. The order between source files is not fixed by the language, so a static
// initializer elsewhere must not call through g_laterRules. Nothing reads the bool, hence
// maybe_unused.
[[maybe_unused]] const bool g_coreLaterRulesSet = [] {
  // LinkCoreStandIns does nothing when it runs. Its use is the ordinary reference to it, which
  // makes the linker take core_stand_ins.cpp's object out of a library and bring the defaults
  // along.
  LinkCoreStandIns();
  // A reference, so the assignments reach the shared table; a copy would be lost when the lambda
  // returns.
  LaterRules& rules = g_laterRules;
  rules.adjustAdjectiveBeforeQuantifier = AdjustAdjectiveBeforeQuantifier;
  rules.buildAuxiliaryFallbackGroup = BuildAuxiliaryFallbackGroup;
  rules.buildWordForm = BuildWordForm;
  rules.chooseDeArticle = ChooseDeArticle;
  rules.filterVariantsByMarker = FilterVariantsByMarker;
  rules.findWordWithLetter = FindWordWithLetter;
  rules.finishClause = FinishClause;
  rules.getCodeLetter = GetCodeLetter;
  rules.guessNounOrAdjectiveRole = GuessNounOrAdjectiveRole;
  rules.handleToParticle = HandleToParticle;
  rules.hasWordForm = HasWordForm;
  rules.isAnimateWord = IsAnimateWord;
  rules.isComparativeWord = IsComparativeWord;
  rules.isPrepositionClassH = IsPrepositionClassH;
  rules.isSingularDeterminerAt = IsSingularDeterminerAt;
  rules.markComparativeCorrelative = MarkComparativeCorrelative;
  rules.propagateAnimacy = PropagateAnimacy;
  rules.resetTransferSentenceState = ResetTransferSentenceState;
  rules.rotateWords = RotateWords;
  rules.selectVariantsByMarker = SelectVariantsByMarker;
  rules.selectVariantsByMarkerSet = SelectVariantsByMarkerSet;
  rules.setWordTranslation = SetWordTranslation;
  rules.translateAdverbWord = TranslateAdverbWord;
  rules.translateConjunctionWord = TranslateConjunctionWord;
  rules.translatePrepositionWord = TranslatePrepositionWord;
  rules.trimTranslationTail = TrimTranslationTail;
  rules.wordHasVariantMarker = WordHasVariantMarker;
  // The value only gives the static bool something to be initialized with.
  return true;
}();

}  // namespace
}  // namespace en_es
