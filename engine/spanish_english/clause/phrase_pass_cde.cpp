// The rule tables of passes C, D and E. Pass C begins with the "from ... to"
// range at every position; the rules of passes C (after the range), D and E
// are added to these tables in their order, and the frame takes them as
// they stand.
#include "engine/spanish_english/clause/phrase_internal.h"

namespace es_en {

namespace {

using namespace phrase;

// The range goes first; the rules of pass C follow it at the same position.
PhraseStep RunFromToRange(CEngine* e, PhraseScanState& s, int16_t k) {
  TranslateFromToRange(e, s, k);
  return PhraseStep::kNextRule;
}

#define PHRASE_TABLE_ENTRY(name, guard) &phrase::name,
#define PHRASE_GUARD_ENTRY(name, guard) guard,
// The range needs a preposition before a noun.
constexpr PhraseRule kPassC[] = {&RunFromToRange, PHRASE_PASS_C_RULES(PHRASE_TABLE_ENTRY)};
constexpr PhraseGuard kPassCGuards[] = {Needs(Cur(-1, "p"), Cur(0, "n")), PHRASE_PASS_C_RULES(PHRASE_GUARD_ENTRY)};
constexpr PhraseRuleIndex kPassCIndex = IndexGuards(kPassCGuards);
constexpr PhraseRule kPassD[] = {PHRASE_PASS_D_RULES(PHRASE_TABLE_ENTRY)};
constexpr PhraseGuard kPassDGuards[] = {PHRASE_PASS_D_RULES(PHRASE_GUARD_ENTRY)};
constexpr PhraseRuleIndex kPassDIndex = IndexGuards(kPassDGuards);
constexpr PhraseRule kPassE[] = {PHRASE_PASS_E_RULES(PHRASE_TABLE_ENTRY)};
constexpr PhraseGuard kPassEGuards[] = {PHRASE_PASS_E_RULES(PHRASE_GUARD_ENTRY)};
constexpr PhraseRuleIndex kPassEIndex = IndexGuards(kPassEGuards);
#undef PHRASE_GUARD_ENTRY
#undef PHRASE_TABLE_ENTRY
// The range, then C1 to C15 (C7 and C8 are one rule).
static_assert(std::size(kPassC) == 15);
// D1 to D15 with the general branch (D4 and D5, D10 and D11, D12 and D13 are
// one rule each), D16 to D21, the predicative "as" adjective, and the links
// D22 to D34.
static_assert(std::size(kPassD) == 33);
static_assert(std::size(kPassE) == 4);
static_assert(GuardsInSpan(kPassCGuards) && GuardsInSpan(kPassDGuards) && GuardsInSpan(kPassEGuards));

}  // namespace

PhraseRuleTable PassCRules() { return {kPassC, std::size(kPassC), kPassCGuards, &kPassCIndex}; }
PhraseRuleTable PassDRules() { return {kPassD, std::size(kPassD), kPassDGuards, &kPassDIndex}; }
PhraseRuleTable PassERules() { return {kPassE, std::size(kPassE), kPassEGuards, &kPassEIndex}; }

}  // namespace es_en
