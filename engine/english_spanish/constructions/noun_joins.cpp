// Noun joins of the word rules.
#include "engine/english_spanish/constructions/noun_joins.h"

#include <vector>

#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {
namespace {

constexpr char kMarker[] = "\x01\x01\x01";
constexpr int kMarkerVariants = 1163;
constexpr int kArticleMark = 1341;

// The article of a month or time noun by its first noun-paradigm variant;
// without one, masculine singular. "las " and "los " keep their trailing
// blank and "la" and "el" have none: the output assembly joins a fixed part
// to the next with a blank and halves a double one, so both come out alike.
const char* TimeNounArticle(CEngine* engine, const CToken* token) {
  const CTranslationList* first = token->Count() > 0 ? token->GetAt(0) : nullptr;
  for (int v = 0; first != nullptr && v < first->Count(); ++v) {
    const TranslationVariant* variant = first->GetAt(v);
    if (!IsNounParadigm(engine, variant->paradigm)) continue;
    const bool plural = variant->form == 2;
    if (GetNounGenderLetter(engine, variant->paradigm) == 'f') return plural ? "las " : "la";
    return plural ? "los " : "el";
  }
  return "el";
}

// The variants of the token's first homonym (copies).
std::vector<TranslationVariant> FirstReading(const CToken* token) {
  std::vector<TranslationVariant> out;
  const CTranslationList* first = token->Count() > 0 ? token->GetAt(0) : nullptr;
  for (int v = 0; first != nullptr && v < first->Count(); ++v) out.push_back(*first->GetAt(v));
  return out;
}

}  // namespace

void JoinNounOfNoun(CEngine* engine) {
  const int16_t c = engine != nullptr ? engine->currentWord : 0;
  if (c < 1 || c + 2 > TokenCount(engine) || GetNounFeature5At(engine, c) != '@') return;
  if (Category(engine, c + 1) != 'p' || CodeLetter(engine, c + 1, 5) != 'h') return;
  if (IsNounAt(engine, int16_t(c + 2)) == 0 || CodeLetter(engine, c + 2, 7) != 'g' || CodeLetter(engine, c + 2, 9) != 'g')
    return;
  InheritTokenSpan(engine, c, c + 2);  // the joined noun spans the phrase
  engine->wordList->RemoveWord(c + 1);
  KeepNounTranslations(engine, int16_t(c + 1));
  MakeNounAt(engine, c);
  CToken* token = TokenAt(engine, c);
  token->AddTranslation(kFixedParadigm, 0, kMarker, true);
  SetCodeLetter(engine, c, kMarkerVariants, 'a');
  token->AddTranslation(kFixedParadigm, 0, "de", true);
  for (const TranslationVariant& v : FirstReading(TokenAt(engine, c + 1)))
    token->AddTranslation(v.paradigm, v.form, v.text, true);
  engine->wordList->RemoveWord(c + 1);
  SetCodeLetter(engine, c, 9, 'g');
}

void JoinNounOfTimeNoun(CEngine* engine, int16_t* cursor) {
  const int16_t c = cursor != nullptr ? *cursor : 0;
  CToken* token = TokenAt(engine, c);
  CToken* before = TokenAt(engine, c - 1);
  if (token == nullptr || before == nullptr) return;
  MakeNounAt(engine, c);
  if (CodeLetter(engine, c, kArticleMark) == 'N' && token->Count() > 0)
    token->InsertTranslation(0, kFixedParadigm, 0, TimeNounArticle(engine, token), false);
  FixWordTranslations(engine, c);
  before->AddTranslation(kFixedParadigm, 0, "de", true);
  for (const TranslationVariant& v : FirstReading(token)) before->AddTranslation(kFixedParadigm, 0, v.text, true);
  *cursor = int16_t(c - 1);
  InheritTokenSpan(engine, c - 1, c);
  engine->wordList->RemoveWord(c);
  SetCodeLetter(engine, *cursor, 2, '0');
  SetCodeLetter(engine, *cursor, kArticleMark, 'X');
}

void RecodeMarkedNounBlock(CEngine* engine) {
  const int16_t c = engine != nullptr ? engine->currentWord : 0;
  if (TokenAt(engine, c) != nullptr && GetNounFeature5At(engine, c) == 'P') g_laterRules.setWordBlockClassLetter(engine, c, 'N', 1);
}

}  // namespace en_es
