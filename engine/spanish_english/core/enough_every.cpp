// "every" for a definite article before a weekday-type plural noun ("los
// lunes": every Monday), the object form of a trailing pronoun, and
// "enough" after the word it quantifies.
#include <cstring>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/group_words.h"
#include "engine/spanish_english/core/enough_every.h"

namespace es_en {

using namespace transfer;

namespace {

constexpr int16_t kObjectForm = 2;

void TrailingPronounForm(CEngine* e, int16_t p, int16_t head, int16_t n) {
  CWord* w = Alt(e, p, head);
  const char cls = WordGetClassLetter(e, w);
  if (CodeOf(e, w, cls, 401) == 'U' && head != n - 1 && WordIsPronoun(e, Alt(e, p, n - 1)))
    SetPronounFormAtAlt(e, p, I16(n - 1), kObjectForm);
}

// The article "los" before a plural "lunes" becomes the determiner "every"
// and the noun singular.
void EveryWeekday(CEngine* e, int16_t p, int16_t head) {
  CWord* article = Alt(e, p, 0);
  CWord* w = GetWordAt(e, p);
  if (head != 1 || !IsArticleWithLetter(e, article, 'a') || !HasCode(e, w, 'n', 31, 'b') ||
      !CanBePlural(e, w, 'n'))
    return;
  SetFixed(e, article, "every");
  ForceSingularAt(e, p);
  CHomonym* h = HomonymOf(Alt(e, p, 0), 0);
  if (h == nullptr) return;
  h->partOfSpeech = 's';
  h->grammarCode[0] = 's';
  std::memset(h->grammarCode + 4, '0', 4);
  h->grammarCode[8] = 't';
}

// The word at p is a one-reading pronoun with a single adjective-range
// translation.
bool IsPlainPronounWord(CEngine* e, CWord* w) {
  if (w == nullptr || !WordIsPronoun(e, w) || w->homonyms.Count() != 1) return false;
  CHomonym* h = w->homonyms.GetAt(0);
  return h->Count() == 1 && IsAdjectiveParadigm(h->GetAt(0)->code);
}

bool IsEnough(CEngine* e, CWord* w) { return CodeOf(e, w, 's', 8) == 'b' && FirstTextIs(w, "enough"); }

}  // namespace

void SetPronounFormAtAlt(CEngine* e, int16_t p, int16_t alt, int16_t form) {
  CWord* w = Alt(e, p, alt);
  for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    for (int t = 0; t < h->Count(); ++t)
      if (IsPronounParadigm(h->GetAt(t)->code)) h->GetAt(t)->form = form;
  }
}

void TranslateEnoughEvery(CEngine* e, int16_t p) {
  if (GetSlotAt(e, p) == nullptr) return;
  TrailingPronounForm(e, p, CurrentAlt(e, p), AltCount(e, p));
  EveryWeekday(e, p, CurrentAlt(e, p));
  MergeAnyOtherAt(e, p, 0, 0, 0, 0);
  if (!IsPlainPronounWord(e, GetWordAt(e, p))) return;
  const int16_t n = AltCount(e, p);
  if (IsEnough(e, Alt(e, p, 0))) {
    MoveAlternative(e, p, 0, n);
    return;
  }
  if (Alt(e, p, 0) != nullptr && WordIsPreposition(e, Alt(e, p, 0)) && IsEnough(e, Alt(e, p, 1)))
    MoveAlternative(e, p, 1, n);
}

}  // namespace es_en
