// The four exports of the English-to-Spanish engine module. Each is noexcept
// and answers a code; nothing thrown inside reaches the host.
#include "engine/core/module_state.h"
#include "engine/english_spanish/core/construction_hooks.h"
#include "engine/english_spanish/core/stage_hooks.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/core/group_transfer.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/personal_a.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/clause/verb_groups.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/synthesis/group_word_steps.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/core/translator.h"
#include "engine/english_spanish/driver/engine_rules.h"
#include "engine/english_spanish/groups/main_pass.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lookup_refine.h"
#include "engine/english_spanish/lexical/reduced_forms.h"
#include "engine/english_spanish/lexical/construction_phase.h"
#include "engine/english_spanish/lexical/title_names.h"
#include "engine/english_spanish/lexical/token_coding.h"
#include "engine/english_spanish/constructions/number_dates.h"
#include "engine/english_spanish/constructions/being_participle.h"
#include "engine/english_spanish/constructions/comparison_rules.h"
#include "engine/english_spanish/constructions/proper_names.h"
#include "engine/english_spanish/constructions/time_conjunctions.h"
#include "engine/english_spanish/clause/case_mark_rules.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/clause/group_builder_steps.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/synthesis/hyphen_pairs.h"
#include "engine/english_spanish/synthesis/synthesis_hooks.h"
#include "engine/english_spanish/synthesis/variant_preparation.h"
#include "platform/com/com.h"

namespace {

// The engine's rules and the stages above core, handed to the framework and
// the driver while the module loads, before any engine copies the tables.
[[maybe_unused]] const bool g_stagesSet = [] {
  // The lambda runs once, as the initialiser of g_stagesSet, so everything below happens during
  // the module's static initialisation and needs no call from the host. The registry receives an
  // address, not a copy made here, so EnglishSpanishRules has to answer an object that outlives
  // this lambda.
  zelvo::RegisterEngineRules(&en_es::EnglishSpanishRules());
  // A reference, so that each assignment below writes the shared table itself; with a copy the
  // hooks would be lost when the lambda ends. The tables are defined outside this source file, and
  // C++ sets no order between dynamic initialisers of different source files, so the assignments
  // last only if a table needs no dynamic initialiser that could run afterwards and overwrite
  // them.
  en_es::StageHooks& stages = en_es::g_stageHooks;
  stages.analyseLexically = en_es::AnalyseLexically;
  stages.runSpecialConstructions = en_es::RunSpecialConstructions;
  stages.parseAndTransferSentence = en_es::ParseAndTransferSentence;
  stages.finishSentence = en_es::FinishSentence;
  stages.lookUpDictionaryAtPosition = en_es::LookUpDictionaryAtPosition;
  stages.normaliseWordCase = en_es::NormaliseWordCase;
  stages.lookUpWordPlain = en_es::LookUpWordPlain;
  // An adapter: the hook passes only the engine and the word, while LookUpAtPosition also takes an
  // output and a further argument. It captures nothing, so no state is kept between calls.
  stages.lookUpWordInfoAtPosition = [](en_es::CEngine* engine, char* word) -> int16_t {
    // Receives LookUpAtPosition's output and is dropped on return; a caller that needs this value
    // has to call LookUpAtPosition directly.
    int16_t stripped = 0;
    // The last argument is fixed at 0 for every look-up through this hook, and the result goes
    // back unchanged.
    return en_es::LookUpAtPosition(engine, word, &stripped, 0);
  };
  en_es::InstallFormReadings();
  // The synthesis rules the clause stage runs.
  en_es::InstallSynthesisHooks();
  en_es::SpecialHooks& special = en_es::g_specialHooks;
  // The order of these assignments does not decide the order in which the rules run, since each
  // fills a member of its own; the caller of the hooks decides that.
  special.applyTimeConjunctionRules = en_es::ApplyTimeConjunctionRules;
  special.recogniseNumbersAndDates = en_es::RecogniseNumbersAndDates;
  special.recogniseProperNames = en_es::RecogniseProperNames;
  special.applyCapitalisedTokenRule = en_es::ApplyCapitalisedTokenRule;
  special.applyBeingParticipleRule = en_es::ApplyBeingParticipleRule;
  special.applyComparisonRules = en_es::ApplyComparisonRules;
  // The case-mark rules of the clause stage, in the phase's order.
  special.applyClVerbRule = en_es::ApplyClVerbRule;
  special.applyCaseMarkRules = en_es::ApplyCaseMarkRules;
  // The hook and its function have different names here, so a search for attachNumberToNoun alone
  // does not lead to the code that runs, ApplyNounLabelRule.
  special.attachNumberToNoun = en_es::ApplyNounLabelRule;
  special.applyLcClRule = en_es::ApplyLcClRule;
  special.mergeHyphenatedPair = en_es::MergeHyphenatedPair;
  special.findCorrelativePartner = en_es::FindCorrelativePartner;
  // The later stages' steps of the framework's word readings.
  en_es::ReadingHooks& readings = en_es::g_readingHooks;
  readings.buildVerbGroupAt = en_es::BuildVerbGroupAt;
  readings.pushGroup = en_es::PushGroup;
  readings.copyGovernmentPairs = en_es::CopyGovernmentPairs;
  // Packs the two letters of the pair into one 16-bit result, english in the high byte and spanish
  // in the low one: 0x61 and 0x62 give 0x6162.
  readings.findGovernmentPair = [](en_es::CEngine* engine, const char* code, unsigned char c) -> int16_t {
    const en_es::GovernmentPair pair = en_es::FindGovernmentPair(engine, code, c);
    // The spanish value must lie in 0 to 255, as a negative one would fill the high byte with
    // ones. An english letter from 0x80 up makes the result negative (0xE1 and 0x61 give -7839),
    // so a reader must mask the high byte after shifting.
    return int16_t((pair.english << 8) | pair.spanish);
  };
  readings.filterVariantsByParadigmRange = en_es::FilterVariantsByParadigmRange;
  readings.selectVerbUsageVariants = en_es::SelectVerbUsageVariants;
  readings.selectComplementVariants = en_es::SelectComplementVariants;
  readings.dropComplementVariants = en_es::DropComplementVariants;
  readings.getWordInflected = en_es::GetWordInflected;
  readings.prependTextToTranslation = en_es::PrependTextToTranslation;
  readings.selectVariantByText = en_es::SelectVariantByText;
  readings.applyPersonalA = en_es::ApplyPersonalA;
  readings.transferModifierAt = en_es::TransferModifierAt;
  readings.determineArticleMark = en_es::DetermineArticleMark;
  // The later stages' steps of the framework's group-transfer drivers.
  en_es::GroupTransferHooks& groups = en_es::g_groupTransferHooks;
  groups.transferNounGroup = en_es::TransferNounGroup;
  // Pronoun groups run AgreeNounElementAttributes, so a change to that function also reaches them
  // through this hook.
  groups.transferPronounGroup = en_es::AgreeNounElementAttributes;
  groups.skipNestedForward = en_es::SkipNestedForward;
  groups.setElementPronounDefaults = en_es::SetElementPronounDefaults;
  groups.setVerbTransitivity = en_es::SetVerbTransitivity;
  groups.dropMarkedVariants = en_es::DropMarkedVariants;
  // The value only gives the constant something to hold; nothing here reads it.
  return true;
}();

}  // namespace

// Because the function is noexcept, an exception leaving it would end the process, so work that
// can throw belongs inside the lambda given to GuardCall.
ZELVO_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) noexcept {
  return zelvo::GuardCall([&] { return zelvo::GetTranslatorClassObject(clsid, iid, out); });
}

// Only translators holding an engine keep the module loaded.
ZELVO_EXPORT HRESULT DllCanUnloadNow() noexcept { return zelvo::TranslatorModuleCanUnload(); }

// Nothing to register: the host finds the module by its file name.
ZELVO_EXPORT HRESULT DllRegisterServer() noexcept { return S_OK; }
// Succeeds because registration writes nothing that would have to be undone; the two calls may
// come in any order or repeatedly.
ZELVO_EXPORT HRESULT DllUnregisterServer() noexcept { return S_OK; }
