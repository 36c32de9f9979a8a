// Gerund connectors: "considering" and participles heading a phrase.
#include "engine/english_spanish/synthesis/gerund_connectors.h"

#include <cstring>

#include "engine/english_spanish/clause/transfer_rule_steps.h"  // SetPronounVariantForms
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/synthesis/form_lists.h"
#include "engine/english_spanish/synthesis/record_access.h"

namespace en_es {

namespace {

using record_access::At;
using record_access::Cat;
using record_access::In;
using record_access::Put;
using record_access::Valid;

constexpr int16_t kFixedText = 32000;
constexpr int16_t kParticipleForm = 61;
constexpr int16_t kEstarParadigm = 907;
constexpr int16_t kSerParadigm = 902;
constexpr char kProgressiveMark = '\xB8';

// Every item's form code mapped for a participle reading.
void MapFormsToParticiple(CEngine* e, int16_t i) {
  // The caller has checked i. The first zero paradigm ends the items, so form slots behind it keep
  // their values.
  WordRecord& r = e->words[i];
  for (int k = 0; k < kWordArraySize && r.paradigms[k] != 0; ++k)
    r.forms[k] = MapFormCode(e, r.paradigms[k], r.forms[k], 8);
}

// Each variant of word c gets "est" (estar) in front when it carries the
// progressive mark, else the empty item of ser.
void PrependAuxiliaryItems(CEngine* e, int16_t c) {
  WordRecord* record = ValidRecord(e, c);
  if (record == nullptr) return;
  // The edits below change only the pooled list. Until Store runs, the record keeps its old text
  // and items, so a return before that leaves the word unchanged.
  CRecordList held(e, record);
  AlternativesList* list = held.list;
  if (list == nullptr) return;
  int starts[kAltParts];
  const int n = VariantStarts(list, starts);
  // Back to front, because an insertion moves the items behind it. With starts 0 and 2, inserting
  // at 2 leaves 0 valid, while inserting at 0 first would move the second variant to 3.
  for (int v = n - 1; v >= 0; --v) {
    // A full list ends the loop, and the variants nearer the front then go without an auxiliary.
    if (CountParts(list) >= kAltParts) break;
    if (AlternativeHasMark(list, starts[v], kProgressiveMark) != 0)
      InsertPart(list, starts[v], "est", kEstarParadigm, 1, 0);
    else
      InsertPart(list, starts[v], "", kSerParadigm, 1, 0);
  }
  held.Store(record);
}

}  // namespace

void TranslateConsidering(CEngine* e, int16_t i) {
  if (e == nullptr || !Valid(e, i)) return;
  // The fixed Spanish text needs both a 'g' at 7 and a following word that is not class 'p'. Every
  // other case stays a verb form and gets a participle code.
  if (At(e, i, 7) != 'g' || Cat(e, i + 1) == 'p') {
    DropAdjectiveReadingAt(e, i);
    SetVerbTransitivity(e, i, ' ', 1);
    // Mapped after the two edits above, so the mapping runs over the items they leave.
    MapFormsToParticiple(e, i);
    Put(e, i, 1, 'e');
    Put(e, i, 2, 0xE8);
  } else {
    SetWordTranslation(e, i, "considerando", kFixedText, 0);
    // A following word of class 0xAF is recoded to 'jj' and this word becomes 'd'. Before anything
    // else this word becomes 'p' with positions 4 and 5 cleared.
    if (Cat(e, i + 1) == 0xAF) {
      Put(e, i + 1, 1, 'j');
      Put(e, i + 1, 2, 'j');
      Put(e, i, 1, 'd');
    } else {
      Put(e, i, 1, 'p');
      Put(e, i, 4, '0');
      Put(e, i, 5, '0');
    }
  }
  SelectComplementVariants(e, i, 5);
}

// Complement variants are chosen first, then the verb items that remain get form 61 with their
// flag kept: 5 becomes 61, 1005 becomes 1061 and 2005 becomes 2061. Words that SetWordFormCode
// sends down its exception path end up the same, since an item skipped there already holds 61.
void SetGerundComplementForm(CEngine* e, int16_t i) {
  if (e == nullptr || !Valid(e, i)) return;
  SelectComplementVariants(e, i, 5);
  SetWordFormCode(e, i, kParticipleForm);
}

int16_t MakeVerbalConnector(CEngine* e, int16_t i) {
  if (e == nullptr || !Valid(e, i)) return 0;
  // Class 'e' is an interim value. The translation filters below run with it in place, and 'd'
  // replaces it once they are done.
  Put(e, i, 1, 'e');
  if (At(e, i, 16) == 'x') {
    KeepAdjectiveTranslations(e, i);
  } else {
    KeepVerbTranslations(e, i);
    SetVerbTransitivity(e, i, ' ', 1);
    SelectComplementVariants(e, i, 5);
    if (At(e, i, 14) == 'b' && !In(At(e, i, 16), "fb")) DropComplementVariants(e, i, 2);
  }
  // Position 2 has to be tested here, because it is overwritten with 'j' further down.
  if (At(e, i, 2) == 'e') DropAdjectiveTranslations(e, i);
  char* code = e->words[i].code;
  // Letters 5 and 6 are read while the class is still 'e' and kept at 1269 and 1268, the same
  // places MakeGerundNoun uses. The loop below clears position 6, so saving it later would store
  // '0'.
  const char five = GetCodeLetter(e, 5, code);
  const char six = GetCodeLetter(e, 6, code);
  Put(e, i, 1269, static_cast<unsigned char>(five));
  Put(e, i, 1268, static_cast<unsigned char>(six));
  Put(e, i, 1, 'd');
  Put(e, i, 2, 'j');
  for (int p : {3, 4, 6, 9}) Put(e, i, p, '0');
  Put(e, i, 1196, 'p');
  return 1;
}

int16_t BuildVerbalConnectorGroup(CEngine* e, int16_t* cp, int16_t b) {
  if (e == nullptr || cp == nullptr || !Valid(e, *cp) || !Valid(e, b)) return 0;
  int16_t c = *cp;
  MakeVerbalConnector(e, c);
  if (At(e, b, 2) == 'l')
    KeepPrepositionTranslations(e, b);
  else
    KeepAdverbTranslations(e, b);
  // Tested before c can move on, so in a coordinated pair "no " goes to the first participle only.
  if (At(e, b, 3) == 'f' || (Cat(e, c - 1) == 'd' && At(e, c - 1, 3) == 'f'))
    PrependTextToTranslation(e, c, "no ", 0, 0);
  // Takes in one coordinated participle: with c at 4, a 'c' word at 5 and a 'z' or 'e' word at 6,
  // the group ends at 6 and the caller's index moves there too. The steps after this work on that
  // last word.
  if (Cat(e, c + 1) == 'c' && In(Cat(e, c + 2), "ze") && Valid(e, c + 2)) {
    c = static_cast<int16_t>(c + 2);
    *cp = c;
    MakeVerbalConnector(e, c);
  }
  PushGroup(e, e->words[c].code, b, c);
  // Form 61 is set before PrependAuxiliaryItems runs, so the inserted auxiliary items are not
  // among those it changes.
  SetGerundComplementForm(e, c);
  if (Cat(e, b) == 'j' && At(e, b, 5) == 'i') {
    SetWordTranslation(e, b, "de", kFixedText, 0);
    // The participle agrees with the word in front of b, looking past one comma: for b at 7 that
    // is word 6, or word 5 when 6 is a comma.
    const int16_t before = static_cast<int16_t>(Cat(e, b - 1) == ',' ? b - 2 : b - 1);
    char number = 0, gender = 0, person = 0;
    int32_t value = 0;
    GetWordAgreementLetters(e, before, &number, &gender, &person, &value, false);
    SetPronounVariantForms(e, c, c, number, gender);
    PrependAuxiliaryItems(e, c);
  }
  return 1;
}

void BuildConnectorParticipleGroup(CEngine* e, int16_t* i, int16_t p) { BuildVerbalConnectorGroup(e, i, p); }

}  // namespace en_es
