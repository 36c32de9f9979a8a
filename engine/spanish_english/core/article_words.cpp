// Article words: inserting an English article into a noun group and giving
// it its text.
#include "engine/spanish_english/core/article_words.h"

#include <cstring>

#include "engine/core/char_tests.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/article_choice.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/group_words.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

using namespace transfer;

namespace {

// The text of an article of the type, "a"/"an" chosen by the word after it;
// null for types without text.
const char* ArticleText(int16_t type, CWord* next) {
  // Type 2 with no word after the article falls to "a", since the null test is part of the
  // condition. A null result tells both callers to leave the article word without this text.
  switch (type) {
    case 2: return next != nullptr && ChooseAOrAn(FirstText(next)) ? "an" : "a";
    case 3: return "the";
    case 5: return "some";
    default: return nullptr;
  }
}

bool IsArticleText(const char* t) {
  for (const char* word : {"the", "one", "an", "some", "a"})
    if (std::strcmp(t, word) == 0) return true;
  // The blank in each prefix keeps longer words out: "the same" counts as an article text,
  // "theory" and "another" do not.
  for (const char* prefix : {"the ", "one ", "an ", "a ", "some "})
    if (std::strncmp(t, prefix, std::strlen(prefix)) == 0) return true;
  return false;
}

// "neither"/"nor" as first of several translations of the word after the
// article is taken off every reading that starts with it, into `out`.
void TakeLeadingNeither(CWord* next, char* out, int outSize) {
  // Only the first reading decides, and it needs two translations, so taking one off still leaves
  // the word a text.
  CHomonym* first = HomonymOf(next, 0);
  if (first == nullptr || first->Count() < 2) return;
  const char* t = first->GetAt(0)->text;
  if (std::strcmp(t, "neither") != 0 && std::strcmp(t, "nor") != 0) return;
  // The text is copied before the loop, because t points into a translation that the loop removes
  // from the first reading itself.
  CopyString(t, out, outSize - 1);
  for (int j = 0; j < next->homonyms.Count(); ++j) {
    CHomonym* h = next->homonyms.GetAt(j);
    if (h->Count() > 1 && std::strcmp(h->GetAt(0)->text, out) == 0) h->RemoveTranslation(0);
  }
}

// An uncountable English noun ("water"): its first noun translation has no
// plural form, so it takes no "a"/"an".
bool TranslatesUncountable(CEngine* e, CWord* w) {
  TranslationVariant* t = FindObjectTranslationInFirstRange(e, w);
  if (t == nullptr || IsNounParadigm(t->code) == 0) return false;
  char text[256] = {};
  // A failed lookup counts as countable, so it does not stop the article.
  return GetDictionaryText(e, text, t->code, 2) == S_OK && std::strcmp(text, "&") == 0;
}

}  // namespace

void TranslateArticleAt(CEngine* e, int16_t type, int16_t p) {
  if (GetSlotAt(e, p) == nullptr) return;
  int16_t first = 0, head = CurrentAlt(e, p), last = I16(AltCount(e, p) - 1);
  SetGroupArticle(e, type, p, first, head, last);
}

void RunDeterminerRuleAt(CEngine* e, int16_t type, int16_t p) {
  if (GetSlotAt(e, p) == nullptr) return;
  int16_t first = 0, head = CurrentAlt(e, p), last = I16(AltCount(e, p) - 1);
  InsertGroupArticle(e, type, p, first, head, last);
}

int16_t InsertBareNounArticle(CEngine* e, int16_t p) {
  CWord* first = Alt(e, p, 0);
  // After a preposition the tests look at alternative 1; a preposition standing alone leaves w
  // null and the group is refused.
  CWord* w = first != nullptr && WordIsPreposition(e, first) != 0 ? Alt(e, p, 1) : first;
  if (w == nullptr || IsNounAt(e, p) == 0 || WordHasClass(e, w, 'm') != 0 || WordHasClass(e, w, 't') != 0 ||
      WordHasClass(e, w, 's') != 0 || WordHasCode(e, w, 'a', kPosSecondSemantic, 'A') != 0 ||
      CanBeSingularAt(e, p, 'n') == 0 || WordHasAdverbCode5(e, w, 'q') != 0 || HasNounSemClassInAt(e, p, "ngby") != 0 ||
      HasNounCode32At(e, p, 'H') != 0 || TranslatesUncountable(e, GetWordAt(e, p)) || IsUpperLetter(FirstText(w)[0], 0) != 0)
    return 0;
  RunDeterminerRuleAt(e, 2, p);
  // InsertGroupArticle does not mark the noun as settled, as SetGroupArticle does, so the mark is
  // set here.
  SetCodeOfClassAt(e, p, 'n', 34, 'X');
  return 1;
}

void SetGroupArticle(CEngine* e, int16_t type, int16_t p, int16_t& first, int16_t& head, int16_t& last) {
  const int16_t k = InsertArticleWord(e, type, p, first, head, last);
  if (k < 0) return;
  // An article that was already in the group gets its text replaced too, because InsertArticleWord
  // answers its index as well.
  if (const char* text = ArticleText(type, Alt(e, p, k + 1))) SetFixed(e, Alt(e, p, k), text);
  // The current alternative is read again here, after the insertion may have moved the head.
  WordSetCodeOfClass(e, Alt(e, p, CurrentAlt(e, p)), 'n', 34, 'X');
}

void InsertGroupArticle(CEngine* e, int16_t type, int16_t p, int16_t& first, int16_t& head, int16_t& last) {
  // The index is also -1 when the word there already translates as an article, so a second run
  // adds no second text.
  const int16_t c = InsertArticleBefore(e, type, p, first, head, last);
  CWord* article = Alt(e, p, c);
  if (c < 0 || article == nullptr) return;
  char neither[128] = {};
  CWord* next = Alt(e, p, c + 1);
  // This must come before ArticleText, which picks "a" or "an" by the next word's first text: with
  // "neither", "apple" the choice has to see "apple" and give "an", not "neither" and "a".
  TakeLeadingNeither(next, neither, sizeof neither);
  if (const char* text = ArticleText(type, next)) WordAddTranslation(e, article, text, 1);
  // Index 0 puts the word ahead of the article text just added, giving "neither the"; for a type
  // without text it is still kept here.
  if (neither[0] != '\0') WordAddTranslation(e, article, neither, 0);
}

int16_t HasArticleTranslation(CEngine* e, int16_t p, int16_t alt) {
  CWord* w = Alt(e, p, alt);
  CHomonym* h = HomonymOf(w, 0);
  if (h == nullptr || h->Count() == 0) return 0;
  const char* t = h->GetAt(0)->text;
  if (IsArticleText(t)) return 1;
  if (!IsQuoteChar(e, t[0]) && !IsBracketChar(e, t[0])) return 0;
  // After a leading quote or bracket, the last translation of the same reading decides: "("
  // followed by "the" gives 1. When the mark is the only translation, the last one of the next
  // alternative's first reading is tested instead.
  if (h->Count() > 1) return IsArticleText(h->GetAt(h->Count() - 1)->text) ? 1 : 0;
  CHomonym* next = HomonymOf(Alt(e, p, alt + 1), 0);
  if (next == nullptr || next->Count() == 0) return 0;
  return IsArticleText(next->GetAt(next->Count() - 1)->text) ? 1 : 0;
}

}  // namespace es_en
