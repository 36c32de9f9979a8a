// The hooks of core/later_rules.h that the lexical stage calls, set in every test
// binary over the stage from what it links: the real rule when its stage's
// object is linked, else the weak default of lexical_stand_ins.cpp.
#include "engine/english_spanish/core/construction_hooks.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/tests/weak_rules.h"
#include "engine/english_spanish/lexical/contractions.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/tests/lexical_stand_ins.h"
#include "engine/english_spanish/lexical/number_tokens.h"

namespace en_es {

// Static initialization fills the hook tables g_laterRules and g_specialHooks, so tests need no
// set-up call of their own for them. Each rule has two entries here: a weak declaration, then an
// assignment of the function to its hook inside one lambda. The linker picks the definition behind
// each name, so the same assignments serve a binary with the real rule and one with the default.
ZELVO_ES_WEAK_RULE(TranslateDecadeToken);
ZELVO_ES_WEAK_RULE(ApplyQuantityComparison);
ZELVO_ES_WEAK_RULE(ChooseSpanishPreposition);
ZELVO_ES_WEAK_RULE(CopyGovernmentPairs);
ZELVO_ES_WEAK_RULE(DeriveMenteAdverb);
ZELVO_ES_WEAK_RULE(GetSpanishPreposition);
ZELVO_ES_WEAK_RULE(GetTokenNumber);
ZELVO_ES_WEAK_RULE(HasBlockClassLetter);
ZELVO_ES_WEAK_RULE(IsAdverbLike);
ZELVO_ES_WEAK_RULE(IsGroupOfType);
ZELVO_ES_WEAK_RULE(IsPhraseBoundaryAfter);
ZELVO_ES_WEAK_RULE(IsSingularDeterminer);
ZELVO_ES_WEAK_RULE(LookUpAbbreviation);
ZELVO_ES_WEAK_RULE(MatchGappedExpression);
ZELVO_ES_WEAK_RULE(MatchTextPattern);
ZELVO_ES_WEAK_RULE(NumberFormFor);
ZELVO_ES_WEAK_RULE(ParseOrdinalNumber);
ZELVO_ES_WEAK_RULE(SetBlockClassLetter);
ZELVO_ES_WEAK_RULE(SetVariantAgreement);
ZELVO_ES_WEAK_RULE(SetWordBlockClassLetter);
ZELVO_ES_WEAK_RULE(TranslateCardinal);
// The parameter list has to match the definition in lexical_stand_ins.cpp exactly: a differing one
// would declare a separate overload with no body behind it.
__attribute__((weak)) int TranslateGovernedPreposition(CEngine*, char*, int16_t*, const char*, const char*,
                                                         const char*, const char*, int);
ZELVO_ES_WEAK_RULE(TranslatePrefixedWord);
ZELVO_ES_WEAK_RULE(ApplyTokenRules);

// Defined in lexical_stand_ins.cpp: linking it links the weak defaults.
void LinkLexicalStandIns();

namespace {

// The bool exists only so that its initializer runs the lambda; nothing reads it, hence
// maybe_unused.
[[maybe_unused]] const bool g_lexicalLaterRulesSet = [] {
  // The called function is empty; the call matters as a strong reference. A weak reference alone
  // does not make a linker pull an object out of a static library, and a hook could then be set to
  // null.
  LinkLexicalStandIns();
  LaterRules& rules = g_laterRules;
  rules.translateDecadeToken = TranslateDecadeToken;
  // A test can supply its own rule: lexical_rules_test.cpp defines this function without the weak
  // attribute, so in its binary the hook runs that version.
  rules.applyQuantityComparison = ApplyQuantityComparison;
  rules.chooseSpanishPreposition = ChooseSpanishPreposition;
  rules.copyGovernmentPairs = CopyGovernmentPairs;
  rules.deriveMenteAdverb = DeriveMenteAdverb;
  rules.getSpanishPreposition = GetSpanishPreposition;
  rules.getTokenNumber = GetTokenNumber;
  rules.hasBlockClassLetter = HasBlockClassLetter;
  rules.isAdverbLike = IsAdverbLike;
  rules.isGroupOfType = IsGroupOfType;
  rules.isPhraseBoundaryAfter = IsPhraseBoundaryAfter;
  rules.isSingularDeterminer = IsSingularDeterminer;
  rules.lookUpAbbreviation = LookUpAbbreviation;
  rules.matchGappedExpression = MatchGappedExpression;
  rules.matchTextPattern = MatchTextPattern;
  rules.numberFormFor = NumberFormFor;
  rules.parseOrdinalNumber = ParseOrdinalNumber;
  rules.setBlockClassLetter = SetBlockClassLetter;
  rules.setVariantAgreement = SetVariantAgreement;
  rules.setWordBlockClassLetter = SetWordBlockClassLetter;
  rules.translateCardinal = TranslateCardinal;
  rules.translateGovernedPreposition = TranslateGovernedPreposition;
  rules.translatePrefixedWord = TranslatePrefixedWord;
  // The per-token rules of the special-construction phase.
  g_specialHooks.applyTokenRules = ApplyTokenRules;
  return true;
}();

}  // namespace
}  // namespace en_es
