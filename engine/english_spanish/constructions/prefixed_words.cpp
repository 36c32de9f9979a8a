// Words made of an English prefix and a dictionary stem ("rewrite",
// "non-smoker", "ex-president"): the stem's token takes the translation of
// the whole word, from the prefix table's Spanish text or a fixed rendering.
#include <cstring>
#include <iterator>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/constructions/prefixed_words.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/prefixes.h"

namespace en_es {
namespace {

constexpr int16_t kHyphenatedPrefix = 1;  // bit of the compound flag word
constexpr int kAdjectiveBaseValue = 17;   // flex header index of the adjective base
constexpr size_t kPrefixTextMax = 10;  // characters of the table text used
constexpr size_t kRenderingSize = 16;
constexpr int kProNounLetter = 44;  // of the noun long block
constexpr char kAdjectiveDe[] = "de ";

// How the prefix's record and the stem's record combine (glue of
// CombineCompoundParts) when the prefix was written with a hyphen; "no" is
// a word of its own as "non" is ("no-smoking": no humo, not nohumo).
struct PrefixGlue {
  const char* prefix;
  int16_t glue;
};
constexpr PrefixGlue kPrefixGlues[] = {{"half", 0}, {"non", 0}, {"no", 0},
                                       {"quasi", 0}, {"pro", 0}, {"ex", kGlueHyphen}};
static_assert(std::size(kPrefixGlues) == 6);
constexpr int16_t kOtherGlue = kGlueJoin;

int16_t GlueOf(const char* prefix) {
  for (const PrefixGlue& g : kPrefixGlues)
    if (std::strcmp(g.prefix, prefix) == 0) return g.glue;
  return kOtherGlue;
}

// Adjective form 1..4 of "nuev" for a noun variant: gender by paradigm,
// plural for form 2.
int16_t NuevoForm(CEngine* e, const TranslationVariant* v) {
  const bool feminine = GetNounGenderLetter(e, v->paradigm) == 'f';
  const bool plural = v->form == 2;
  return int16_t(1 + (plural ? 2 : 0) + (feminine ? 1 : 0));
}

// "re": verbs take "de nuevo" after them, nouns "nuevo" before them, other
// readings the prefix itself.
void TranslateRePrefix(CEngine* e, CToken* token, bool hyphenated) {
  const int16_t adjectiveBase = FlexHeaderValue(kAdjectiveBaseValue);
  for (int16_t h = 0; h < token->Count(); ++h) {
    const TranslationVariant* first = token->GetVariant(h, 0);
    if (first == nullptr) continue;
    if (IsVerbParadigm(e, first->paradigm))
      token->InsertTranslation(h, kFixedParadigm, 0, "de nuevo", true);
    else if (IsNounParadigm(e, first->paradigm))
      token->InsertTranslation(h, int16_t(adjectiveBase + 1), NuevoForm(e, first), "nuev", false);
    else
      token->PrefixTranslation(h, hyphenated ? "re-" : "re");
  }
}

// Adjective items that begin with "de " lose it: the prefix's text carries
// the construction.
void DropAdjectiveDe(CEngine* e, DictEntryRecord* record) {
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  if (list == nullptr || !LoadAlternatives(list, record->translation, record->paradigms, record->forms, nullptr,
                                           record->code))
    return;
  bool changed = false;
  for (int k = 0; k < CountParts(list); ++k) {
    // A prefix test: the part's text begins with "de " (the part is longer).
    if (!IsAdjectiveParadigm(e, GetPartParadigm(list, k)) ||
        std::strncmp(GetPartText(list, k), kAdjectiveDe, 3) != 0)
      continue;
    char rest[kAltPartTextSize];
    std::strncpy(rest, GetPartText(list, k) + 3, sizeof rest - 1);
    rest[sizeof rest - 1] = '\0';
    SetPartText(list, k, rest, -1);
    changed = true;
  }
  if (changed) WriteAlternatives(list, record->translation, record->paradigms, record->forms, nullptr);
}

}  // namespace

bool TranslatePrefixedWord(CEngine* e, const char* prefix, int16_t i) {
  if (e == nullptr || prefix == nullptr || e->wordList == nullptr) return false;
  CToken* token = e->wordList->Get(i);
  int16_t row = -1;
  if (token == nullptr || !FindPrefixRowExact(e, prefix, &row)) return false;
  const bool hyphenated = (e->compoundFlags & kHyphenatedPrefix) != 0;
  char rendering[kRenderingSize] = {};  // the table text or a fixed rendering
  std::strncpy(rendering, RenderingOfRow(row), kPrefixTextMax);
  if (std::strcmp(prefix, "non") == 0) {
    std::strcpy(rendering, hyphenated ? "no" : "no ");
  } else if (std::strcmp(prefix, "pro") == 0 && hyphenated) {
    std::strcpy(rendering, "a favor de ");
    char* block = GetClassExtBlock(e, token->code, 'n');
    if (block != e->scratchCode) block[kProNounLetter - 1] = 'Y';
    g_laterRules.setBlockClassLetter(e, token->code, 'X', 1);
  }
  if (std::strcmp(prefix, "re") == 0) {
    TranslateRePrefix(e, token, hyphenated);
    return true;
  }
  DictEntryRecord record;
  token->ToDictEntryRecord(&record);
  DropAdjectiveDe(e, &record);
  if (hyphenated) {
    DictEntryRecord literal;
    MakeLiteralEntry(e, rendering, &literal);
    DictEntryRecord combined;
    CombineCompoundParts(e, &literal, &record, record.headword, &combined, GlueOf(prefix));
    CleanEntryTranslation(e, &combined);
    record = combined;
  } else {
    PrependTextToEntry(e, rendering, &record);
  }
  AddWordFromLookup(e, record, i);
  return true;
}

}  // namespace en_es
