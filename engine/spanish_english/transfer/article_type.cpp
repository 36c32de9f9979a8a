// The article a finished noun group takes: none, "a"/"an" or "the", from the
// marks of its determiners and head ("la proxima semana": next week; "media
// hora": half an hour; "tan grande": such a big).
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/core/article_choice.h"
#include "engine/spanish_english/core/group_words.h"
#include "engine/spanish_english/transfer/noun_groups.h"

namespace es_en {

using namespace transfer;

namespace {

// Translation texts hold at most this many characters (the buffer has one more
// byte, which stays the terminator).
constexpr int kTranslationTextLimit = 85;

struct Choice {
  CEngine* e;
  int16_t p;
  int16_t& k;
  int16_t h;

  CWord* At(int i) const { return Alt(e, p, i); }
  CWord* Head() const { return At(h); }
  int16_t MarkClass(int i) const { return GetArticleMarkClass(e, At(i)); }
  bool Article(int i) const { return At(i) != nullptr && WordIsArticle(e, At(i)); }
  bool HeadIsPronoun() const { return Head() != nullptr && WordIsPronoun(e, Head()); }
};

// "que casa!" gives "what a house": the article goes after "what".
bool IsExclamation(const Choice& c) {
  CEngine* e = c.e;
  CWord* w = GetWordAt(e, c.p);
  if (e->sentenceClauseStart != c.p || e->sentenceClauseEnd != c.p) return false;
  if (GetClassLetterAt(e, I16(c.p + 1)) != '!' || !WordIsNoun(e, w) || !CanBeSingular(e, w, 'n')) return false;
  return CodeOf(e, c.At(0), 's', 8) == 'Q' && !HasCodeIn(e, w, 'n', kPosSecondSemantic, "m\xEBv");
}

// An adjective of "tan" (31 'j') translated "so" becomes "such",
// "such a" or "such an"; one translated "as" (before "como") takes the
// article after it ("as big a house as").
void RenderSuch(const Choice& c, CWord* adjective) {
  const bool singular = CanBeSingular(c.e, c.Head(), 0) && HasDictSingular(c.e, c.Head(), 0);
  for (int j = 0; j < adjective->homonyms.Count(); ++j) {
    CHomonym* r = adjective->homonyms.GetAt(j);
    if (r->Count() > 1 && std::strcmp(r->GetAt(0)->text, "as") == 0) {
      if (singular) adjective->AddTranslation(j, kFixedTextCode, 0, "a", 1);
      continue;
    }
    int g = -1;
    if (r->Count() > 1 && std::strcmp(r->GetAt(0)->text, "so") == 0) g = 0;
    else if (r->Count() > 2 && std::strcmp(r->GetAt(0)->text, "not") == 0 && std::strcmp(r->GetAt(1)->text, "so") == 0)
      g = 1;
    if (g < 0) continue;
    const char* text = "such";
    if (singular) text = ChooseAOrAn(g + 1 < r->Count() ? r->GetAt(g + 1)->text : "") ? "such an" : "such a";
    CopyString(text, r->GetAt(g)->text, kTranslationTextLimit);
  }
}

// A Spanish article with no mark decides by its letter.
int16_t TypeOfPlainArticle(const Choice& c, int16_t type) {
  CEngine* e = c.e;
  CWord* article = c.At(c.k);
  if (IsArticleWithLetter(e, article, 'b')) return type != 4 ? 2 : type;
  if (!IsArticleWithLetter(e, article, 'a')) return type;
  CWord* head = c.Head();
  if (c.HeadIsPronoun() && !HasCode(e, head, 'm', 3, 'p')) return 1;
  if (c.At(c.k + 1) != nullptr && WordIsNumeral(e, c.At(c.k + 1))) return 1;
  // Names and name-like words take no article ("el Juan": Juan); animate
  // common nouns keep "the" ("el perro": the dog).
  if (HasCodeIn(e, head, 'n', kPosSemanticClass, "ny")) return 1;
  if (CodeOf(e, article, 't', 4) == 'o' && HasCodeIn(e, head, 'n', kPosSemanticClass, "apnxy")) {
    const bool afterA = (IsValidPosition(e, I16(c.p - 1)) && IsPrepositionWithLetter(e, GetWordAt(e, I16(c.p - 1)), 'a')) ||
                        (c.k > 0 && IsPrepositionWithLetter(e, c.At(c.k - 1), 'a'));
    if (afterA) return CanBeSingular(e, head, 0) ? 2 : 1;
  }
  return 3;
}

// The general case.
int16_t TypeOfGroup(const Choice& c) {
  CEngine* e = c.e;
  CWord* next = c.At(c.k + 1);
  bool blocked = c.k + 1 < c.h && HasCode(e, next, 'a', kPosSecondSemantic, 'A');
  if (!blocked && c.k + 1 < c.h && HasCode(e, next, 'a', 31, 'j')) {
    blocked = true;
    RenderSuch(c, next);
  }
  if (!blocked && c.k < c.h) blocked = HasCode(e, next, kAnyClass, 413, 'N');
  int16_t type;
  if (!blocked && GetEnclosureMarkAtAlt(e, c.p, c.k) == '"' && c.Article(c.k))
    type = IsArticleWithLetter(e, c.At(c.k), 'b') ? 2 : 3;
  else
    type = blocked ? 1 : c.MarkClass(c.h);
  CWord* head = c.Head();
  if (type == 0 && HasCode(e, head, 'n', 9, 'D')) type = 1;
  for (int i = c.h; type == 0 && i >= c.k; --i) {
    const int16_t mark = c.MarkClass(i);
    if (mark != 0 && mark != 4) type = mark;
  }
  if (type == 0 && HasCode(e, head, 'n', kPosSecondSemantic, 'q') && IsArticleWithLetter(e, c.At(c.k), 'a') &&
      HasCodeIn(e, next, 'a', kPosSecondSemantic, "34"))
    type = 1;
  if (type == 0 && HasCode(e, head, 'n', 31, 'b') && c.k + 1 == c.h && IsArticleWithLetter(e, c.At(c.k), 'a'))
    type = 1;
  if ((type == 0 || type == 4) && c.Article(c.k)) type = TypeOfPlainArticle(c, type);
  return type;
}

// The determiner, numeral and pronoun cases, then the general one.
int16_t TypeByFirstWord(const Choice& c) {
  CEngine* e = c.e;
  if (IsExclamation(c)) {
    c.k = 1;
    return 2;
  }
  if (c.At(c.k) != nullptr && WordIsPronAdjective(e, c.At(c.k))) return c.MarkClass(c.k);
  if (c.k + 1 < c.h && c.Article(c.k) && WordIsPronAdjective(e, c.At(c.k + 1))) return c.MarkClass(c.k + 1);
  // A numeral by its current reading: "una" that is still also the numeral
  // "one" is read as the article it stands for ("una casa": a house).
  if (c.At(c.k) != nullptr && WordGetClassLetter(e, c.At(c.k)) == 'h') return 1;
  if (c.HeadIsPronoun() && !c.Article(c.k)) return c.MarkClass(c.h);
  return TypeOfGroup(c);
}

}  // namespace

int16_t ChooseArticleType(CEngine* e, int16_t p, int16_t& first, int16_t head) {
  if (GetSlotAt(e, p) == nullptr) return 1;
  if (first == -1) first = 0;
  if (head == -1) head = CurrentAlt(e, p);
  Choice c{e, p, first, head};
  int16_t type = TypeByFirstWord(c);
  if (type == 0 && HasCode(e, c.Head(), 'm', 3, 'U')) type = 3;
  if (type == 0 || type == 4) type = 1;
  if (type == 2 && HasDictPlural(e, c.Head(), 0) && !HasDictSingular(e, c.Head(), 0)) type = 1;
  CWord* half = c.At(first);
  if (HasCode(e, half, 'a', kPosSecondSemantic, 'u') && first + 1 == head) {
    CHomonym* r = HomonymOf(half, 0);
    if (r != nullptr && r->Count() > 0 && std::strcmp(r->GetAt(r->Count() - 1)->text, "half") == 0) {
      ++first;
      return 2;
    }
  }
  return type;
}

}  // namespace es_en
