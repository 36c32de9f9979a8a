// Derived forms of adjectives (-ly adverbs, -like, comparatives and
// superlatives with "mas", a acute) and the dictionary check of a proper name.
#include <cstring>
#include <string>

#include "engine/english_spanish/constructions/name_words.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/constructions/derived_forms.h"

namespace en_es {
namespace {

constexpr char kMore[] = "m\xA0s";  // "mas", a acute

// Kind 0: every adjective translation as an adverb: its form 5 where the
// paradigm has one, else its feminine singular and "mente".
int DeriveLyAdverb(CEngine* engine, int16_t i) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr || !HasCodeClass(engine, token->code, 'a') || KeepAdjectiveTranslations(engine, i) == 0)
    return 0;
  MakeAdjectiveAt(engine, i);
  std::memcpy(token->code, "d0000000", 8);
  token->code[5] = 'D';
  for (int h = 0; h < token->Count(); ++h) {
    CTranslationList* homonym = token->GetAt(h);
    for (int v = 0; v < homonym->Count(); ++v) {
      TranslationVariant* variant = homonym->GetAt(v);
      if (!IsAdjectiveParadigm(engine, variant->paradigm)) continue;
      char formText[256];
      GetDictionaryText(engine, formText, variant->paradigm, 5);
      char built[kWordFormSize];
      std::string text;
      if (formText[0] != '\0' && std::strcmp(formText, "&") != 0) {
        g_laterRules.buildWordForm(engine, variant->text, variant->paradigm, 5, built, 0);
        text = built;
      } else {
        g_laterRules.buildWordForm(engine, variant->text, variant->paradigm, 2, built, 0);
        text = std::string(built) + "mente";
      }
      CopyCut(variant->text, text.c_str(), kVariantTextSize - 1);
      variant->paradigm = kFixedParadigm;
      variant->form = 0;
    }
  }
  return 1;
}

// Kinds 3 and 4: "mas" before every reading, noun and verb readings dropped.
int DeriveGraded(CEngine* engine, int16_t i, bool superlative) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return 0;
  DropNounReadingAt(engine, i);
  DropVerbReadingAt(engine, i);
  token = TokenAt(engine, i);
  if (superlative) {
    std::memcpy(token->code, "a0000000s", 9);
    std::memset(token->code + 9, ' ', 21);
    token->code[36] = '0';
  } else {
    token->code[8] = 'c';
  }
  for (int h = 0; h < token->Count(); ++h) token->InsertTranslationAt(int16_t(h), 0, kFixedParadigm, 0, kMore);
  return 1;
}

}  // namespace

int DeriveMenteAdverb(CEngine* engine, int16_t i, int kind) {
  switch (kind) {
    case 0: return DeriveLyAdverb(engine, i);
    case 2: return DeriveLikeAdjective(engine, i);
    case 3: return DeriveGraded(engine, i, false);
    case 4: return DeriveGraded(engine, i, true);
    default: return 0;
  }
}

// The look-up's found flag decides; the local records start cleared, so no
// earlier content is read as an entry.
void CheckProperNameInDictionary(CEngine* engine, const char* name, int16_t, TranslationVariant* record) {
  CopyCut(record->text, name, kVariantTextSize - 1);
  const auto found = [engine](const char* text) {
    DictEntryRecord entry;
    LookupRecord phrase;
    int16_t matchLength = 0, status = 0, dictNumber = -1, used = 0;
    int32_t resultIndex = 0;
    LookUpEntry(engine, text, &entry, &phrase, &matchLength, &status, &dictNumber, &used, kLookupPlain, 0,
                &resultIndex);
    return status != 0;
  };
  if (name[0] == '\0' || found(name)) return;
  char changed[kVariantTextSize];
  CopyCut(changed, name, kVariantTextSize - 1);
  const char first = changed[0];
  const char upper = ToUpperCp850(engine, first);
  changed[0] = upper != first ? upper : ToLowerCp850(engine, first);
  if (found(changed)) return;
  AddToNameCache(engine, name, record->text, record->paradigm, record->form);
}

}  // namespace en_es
