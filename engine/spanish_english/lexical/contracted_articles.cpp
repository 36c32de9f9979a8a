// The contracted preposition and article ("al" = "a" + "el", "del" = "de" +
// "el") is split into the preposition and an article word that translates to
// nothing; the article keeps the last character of the source span. Called by
// the per-word number rules (number_rules.cpp).
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/lexical_phase.h"

namespace es_en {

namespace {

// An article: "t0aa00000" and twenty blanks (the code behind them is kept).
constexpr char kArticleTemplate[] = "t0aa00000                    ";

}  // namespace

void SplitContractedArticle(CEngine* engine, int16_t p) {
  CWord* word = GetWordAt(engine, p);
  if (word == nullptr) return;
  const bool byCode5 = GetPrepositionCode5At(engine, p) == '1';
  if (!InsertWordListWordAt(engine, int16_t(p + 1), word)) return;
  const int16_t a = int16_t(p + 1);
  SetGrammarCodeAt(engine, a, kArticleTemplate, int16_t(sizeof kArticleTemplate - 1));
  SetArticleCode2At(engine, a, char(1));
  CWord* article = GetWordAt(engine, a);
  article->SetTranslation(kFixedTextCode, 0, "@");
  article->text[0] = '\0';
  const int32_t length = static_cast<int32_t>(std::strlen(word->text));
  int32_t newId = 0;
  if (length > 1) engine->wordInfo.SplitWord(word->wordId, &newId, length - 1, 1);
  article->wordId = newId;
  SetCodeAt(engine, p, byCode5 ? 5 : 402, '0');
  SetCodeAt(engine, a, 5, '0');
  SetCodeAt(engine, a, 402, '0');
}

}  // namespace es_en
