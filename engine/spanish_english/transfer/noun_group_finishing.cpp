// Finishing one noun group: English order, "last"/"next", the article, the
// fixed-mark filters, participles, the determiners' number, plural-only
// nouns and superlatives.
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/group_words.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/transfer/noun_groups.h"

namespace es_en {

using namespace transfer;

namespace {

constexpr int kTranslationTextLimit = 85;
// Dictionary numbers of readings whose translation the engine set.
constexpr int16_t kEngineTranslation = -3;

struct FormText {
  char text[256] = {};
  bool Missing() const { return std::strcmp(text, "&") == 0; }
  bool Exists() const { return text[0] != '\0' && !Missing(); }
};

FormText FormOf(CEngine* e, int16_t code, int16_t form) {
  FormText f;
  GetDictionaryText(e, f.text, code, form);
  return f;
}

// The first noun-range translation of reading r (every reading when r is -1).
TranslationVariant* FirstNounTranslation(CWord* w, int r) {
  for (int j = r < 0 ? 0 : r; w != nullptr && j < w->homonyms.Count() && (r < 0 || j == r); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    for (int t = 0; t < h->Count(); ++t)
      if (IsNounParadigm(h->GetAt(t)->code)) return h->GetAt(t);
  }
  return nullptr;
}

// Every determiner translation of "this"/"that" kind in first..last gets the form.
void SetDeterminerForms(CEngine* e, int16_t p, int16_t first, int16_t last, int16_t form) {
  const int16_t thisCode = I16(AdjStart() + 14), thatCode = I16(AdjStart() + 15);
  for (int i = first; i <= last; ++i) {
    CWord* w = Alt(e, p, i);
    for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
      CHomonym* h = w->homonyms.GetAt(j);
      for (int t = 0; t < h->Count(); ++t)
        if (h->GetAt(t)->code == thisCode || h->GetAt(t)->code == thatCode) h->GetAt(t)->form = form;
    }
  }
}

// The plural of a reading: a bracketed plural whose form is missing is taken
// away; otherwise its noun translations move to the next form.
void MakeReadingPlural(CEngine* e, CHomonym* h) {
  const int n = h->Count();
  if (n >= 3 && std::strcmp(h->GetAt(n - 1)->text, ")") == 0 && std::strcmp(h->GetAt(n - 2)->text, "(") == 0) {
    TranslationVariant* open = h->GetAt(n - 2);
    if (IsNounParadigm(open->code) && open->form >= 2 && !FormOf(e, open->code, open->form).Exists()) {
      h->RemoveTranslation(n - 1);
      h->RemoveTranslation(n - 2);
    }
    return;
  }
  for (int t = 0; t < n; ++t) {
    TranslationVariant* v = h->GetAt(t);
    if (IsNounParadigm(v->code) && v->form <= 1 && FormOf(e, v->code, I16(v->form + 1)).Exists()) ++v->form;
  }
}

bool IsPluralOnlyNoun(CEngine* e, CWord* head) {
  return HasDictPlural(e, head, 'n') && !HasDictSingular(e, head, 'n') && CanBePlural(e, head, 'n') &&
         !CanBeSingular(e, head, 'n');
}

// The noun's number reaches its determiners.
void FixNumber(CEngine* e, int16_t p, int16_t f, int16_t last, int16_t head) {
  CWord* w = Alt(e, p, head);
  TranslationVariant* t = FirstNounTranslation(w, -1);
  if (t != nullptr && t->form <= 1) {
    const FormText next = FormOf(e, t->code, I16(t->form + 1));
    if (next.Missing()) {
      SetDeterminerForms(e, p, f, last, 1);
    } else if (IsPluralOnlyNoun(e, w) || LacksFirstForm(e, t)) {
      for (int j = 0; j < w->homonyms.Count(); ++j) MakeReadingPlural(e, w->homonyms.GetAt(j));
      if (IsArticleWithLetter(e, Alt(e, p, f), 'a') && f + 1 < head && WordIsNumeral(e, Alt(e, p, f + 1)) &&
          !HasCode(e, w, 'n', kPosSecondSemantic, 'q'))
        WordSetCodeOfClass(e, w, 'n', 34, 'X');
    }
  }
  t = FirstNounTranslation(w, -1);
  if (t != nullptr && t->form > 1) SetDeterminerForms(e, p, f, last, 2);
}

// A superlative asked for by the byte 0x02 at position 16.
void FormSuperlative(CEngine* e, CWord* head) {
  CHomonym* first = HomonymOf(head, 0);
  if (first == nullptr || first->grammarCode[16] != '\x02') return;
  if (first->Count() > 0 && IsAdjectiveParadigm(first->GetAt(0)->code)) {
    TranslationVariant* t = first->GetAt(0);
    const FormText most = FormOf(e, t->code, 3);
    if (most.Missing()) {
      first->InsertTranslation(0, NewTranslationVariant("most", kFixedTextCode, 0));
    } else {
      char joined[256];
      ConcatStrings(t->text, most.text, joined, kTranslationTextLimit);
      CopyString(joined, t->text, kTranslationTextLimit);
      t->code = I16(AdjStart() + 45);
      t->form = 3;
    }
  }
  for (int j = 0; j < head->homonyms.Count(); ++j) head->homonyms.GetAt(j)->grammarCode[16] = '0';
}

// The later readings follow the plural of a noun without singular.
void PluralOfLaterReadings(CEngine* e, CWord* head) {
  for (int j = 1; j < head->homonyms.Count(); ++j) {
    TranslationVariant* t = FirstNounTranslation(head, j);
    if (t == nullptr) return;
    if (t->form <= 1 && FormOf(e, t->code, I16(t->form + 1)).Exists() && !HasDictSingular(e, head, 0))
      MakeReadingPlural(e, head->homonyms.GetAt(j));
  }
}

// The article goes after leading prepositions, adverbs, separators,
// opening marks, verbs and particles.
int16_t ArticlePlace(CEngine* e, int16_t p, int16_t f, int16_t head) {
  int16_t k = f;
  for (; k < head; ++k) {
    CWord* w = Alt(e, p, k);
    const bool skipped = WordIsPreposition(e, w) || WordIsAdverb(e, w) || WordIsSeparator(e, w) ||
                         WordGetCode(e, w, 1) == '(' || WordIsVerb(e, w) || WordIsParticle(e, w);
    if (!skipped) break;
  }
  return k;
}

// The word keeps its first reading with the one translation; its short code
// stays, since the mark '1' that the word order put there asks for "the".
void ReduceKeepingMarks(CEngine* e, CWord* w, const char* text) {
  char marks[kShortCodeMax + 1];
  CopyString(FirstHomonym(w)->shortCode, marks, kShortCodeMax);
  WordSetCodedTranslation(e, w, I16(AdjStart() + 1), 1, text);
  CopyString(marks, FirstHomonym(w)->shortCode, kShortCodeMax);
}

// "last" and "next" before a time noun; "medio" drops its
// 0x9F readings.
void RenderLastNext(CEngine* e, int16_t p, int16_t f, int16_t head) {
  if (HasCode(e, Alt(e, p, head), 'n', kPosSecondSemantic, 'q'))
    for (int i = f; i < head; ++i) {
      CWord* w = Alt(e, p, i);
      if (HasCode(e, w, 'a', kPosSecondSemantic, '3')) ReduceKeepingMarks(e, w, "last");
      else if (HasCode(e, w, 'a', kPosSecondSemantic, '4')) ReduceKeepingMarks(e, w, "next");
    }
  if (HasCode(e, Alt(e, p, f), 'a', kPosSecondSemantic, 'u')) WordDropByShortCode(e, Alt(e, p, f), "\x9F", 0);
}

// Fixed-mark filters and participle fixes over the group.
void FilterGroupReadings(CEngine* e, int16_t p, int16_t f, int16_t last) {
  const bool positionHasVerb = WordIsVerb(e, GetWordAt(e, p));
  for (int16_t j = f; j <= last; ++j) {
    WordDropByShortCode(e, Alt(e, p, j), "\xBA", 0);
    WordDropByShortCode(e, Alt(e, p, j), "\xC0", 0);
    if (!FilterByNestingLevel(e, p, j)) return;
    CWord* w = Alt(e, p, j);
    if (w != nullptr && WordIsParticiple(e, w) && !positionHasVerb) ApplyWellNotBorn(e, w);
  }
}

}  // namespace

void FinishNounGroupTranslation(CEngine* e, int16_t p, int16_t f, int16_t& last, int16_t& head) {
  if (GetSlotAt(e, p) == nullptr || f < 0 || head < 0 || last >= AltCount(e, p)) return;
  OrderNounGroupModifiers(e, p, f, head, last);
  if (WordIsPreposition(e, Alt(e, p, f)) && f < last) ++f;
  RenderLastNext(e, p, f, head);
  int16_t k = ArticlePlace(e, p, f, head);
  int16_t type = ChooseArticleType(e, p, k, head);
  CWord* article = Alt(e, p, k);
  const bool settled = HasCode(e, Alt(e, p, head), 'n', 34, 'X');
  if (settled || k > head) type = 1;
  // A Spanish article that English does not need is not written; one a rule
  // already gave its English text (a quantifier's "the") keeps it.
  const bool ruleText = HomonymOf(article, 0) != nullptr && HomonymOf(article, 0)->dictNumber == kEngineTranslation;
  if (article != nullptr && WordIsArticle(e, article) && k <= head && !(settled && ruleText))
    SetFixed(e, article, "@");
  InsertGroupArticle(e, type, p, k, head, last);
  FilterGroupReadings(e, p, f, last);
  CWord* w = Alt(e, p, head);
  if (w == nullptr || !WordIsNoun(e, w)) return;
  FixNumber(e, p, f, last, head);
  FormSuperlative(e, w);
  PluralOfLaterReadings(e, w);
}

}  // namespace es_en
