// Personal pronouns rendered through the English pronoun paradigms: the
// stem ("you", "h", "th", or empty) and a paradigm above the English
// adjective block (from the adjective start of the inflection header, value
// 16), whose form 3 is the possessive; "our" and "your" stand as they are
// (paradigm + 1, form 1). The word then reads as a
// third-person singular pronominal adjective (class 's').
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/clause/clause_level_internal.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

using clause_levels::I16;

// One row of the rendering table: the condition (a pronoun code 3, a lemma,
// or code 3 'Z' with person, number and gender 0 for any) and the rendering.
struct PronounRule {
  char code3;          // 0: not tested
  const char* lemma;   // nullptr: not tested
  int16_t person, number, gender;  // with code3 'Z'; 0: not tested
  const char* text;
  int16_t offset;      // from the English adjective start
  int16_t form;
};

// The lemma "ella" has no accent: the row compares it as it is spelled.
constexpr PronounRule kRules[] = {
    {'1', nullptr, 0, 0, 0, "", 81, 3},         {'Z', nullptr, 1, 1, 0, "", 81, 3},
    {0, "t\xA3", 0, 0, 0, "you", 82, 3},        {'Z', nullptr, 2, 1, 0, "you", 82, 3},
    {0, "\x82l", 0, 0, 0, "h", 83, 3},          {'Z', nullptr, 4, 1, 1, "h", 83, 3},
    {0, "ella", 0, 0, 0, "", 84, 3},            {'Z', nullptr, 4, 1, 2, "", 84, 3},
    {'4', nullptr, 0, 0, 0, "you", 82, 3},      {0, "nosotros", 0, 0, 0, "our", 1, 1},
    {'Z', nullptr, 1, 2, 0, "our", 1, 1},       {0, "vosotros", 0, 0, 0, "your", 1, 1},
    {'Z', nullptr, 2, 2, 0, "your", 1, 1},      {0, "ellos", 0, 0, 0, "th", 87, 3},
    {'Z', nullptr, 4, 2, 1, "th", 87, 3},       {0, "ellas", 0, 0, 0, "th", 87, 3},
    {'Z', nullptr, 4, 2, 2, "th", 87, 3},       {'8', nullptr, 0, 0, 0, "your", 1, 1},
};
static_assert(sizeof(kRules) / sizeof(kRules[0]) == 18, "the eighteen renderings, in order");

bool Applies(CEngine* e, int16_t p, CWord* w, const PronounRule& r) {
  if (r.lemma != nullptr) {
    const char* lemma = GetLemmaAt(e, p);
    return lemma != nullptr && EqualStrings(lemma, r.lemma) != 0;
  }
  if (HasPronounCode3At(e, p, r.code3) == 0) return false;
  if (r.person == 0) return true;
  return ApplyFeatureOp(e, w, 'm', '?', 0, r.person, 1, r.number, r.gender != 0 ? 2 : -1, r.gender, -1, 0) != 0;
}

void MakeThirdPersonAdjective(CEngine* e, int16_t p, CWord* w) {
  CHomonym* h = w->homonyms.GetAt(0);
  h->partOfSpeech = 's';
  h->grammarCode[0] = 's';
  std::memset(h->grammarCode + 4, '0', 5);
  ApplyFeatureOp(e, w, 's', 'x', 0, 4, 5, 4, 1, 1, 6, 1);
  ApplyFeatureOp(e, w, 's', 'x', 2, 7, 7, 7, -1, 0, -1, 0);
  AllowBothPluralAt(e, p);
}

}  // namespace

int16_t TranslateSubjectPronouns(CEngine* e, int16_t p) {
  if (e == nullptr || e->sentence == nullptr || !clause_levels::Valid(e, p)) return 0;
  CWordSlot* slot = GetSlotAt(e, p);
  CWord* w = GetWordAt(e, p);
  if (slot == nullptr || slot->Count() != 1 || w == nullptr || w->homonyms.Count() == 0) return 0;
  for (const PronounRule& r : kRules) {
    if (!Applies(e, p, w, r)) continue;
    // The translation record holds 86 bytes with its NUL: at most 85 characters.
    char text[86] = {};
    std::strncpy(text, r.text, sizeof text - 1);
    SetCodedTranslationAt(e, p, I16(g_flexHeader[16] + r.offset), r.form, text);
    MakeThirdPersonAdjective(e, p, GetWordAt(e, p));
    return 1;
  }
  return 0;
}

}  // namespace es_en
