// Stand-ins of transfer_stand_ins.h: each is a weak definition with the
// behaviour its owner's contract states, or the simplest neutral answer;
// replaced when its owner lands.
#include "engine/spanish_english/transfer/transfer_stand_ins.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/core/char_class.h"
#include "engine/core/engine.h"
#include "engine/spanish_english/automata/feature_library.h"
#include "engine/spanish_english/clause/sentence_edits.h"
#include "engine/spanish_english/transfer/article_words.h"
#include "engine/spanish_english/transfer/group_words.h"

#define ZELVO_STAND_IN __attribute__((weak))

using namespace transfer;

namespace {

// "t00z000" and blanks to 20 letters: the grammar code of an article word.
void GiveArticleCode(CWord* w) {
  char code[21];
  std::memset(code, ' ', 20);
  std::memcpy(code, "t00z000", 7);
  code[20] = '\0';
  w->SetGrammarCode(code, 20);
}

// A copy of `model` made an article word with the placeholder translation.
CWord* NewArticleWord(CEngine* e, const CWord& model) {
  CWord* w = new (std::nothrow) CWord(model);
  if (w == nullptr) return nullptr;
  GiveArticleCode(w);
  WordSetTranslation(e, w, "@");
  return w;
}

// The first alternative d from k on (d + 1 < head) that is a class-s word
// with letter 4 'a' or 'd' followed by an article gives d + 1; else k.
int16_t AfterDeterminerBeforeArticle(CEngine* e, int16_t p, int16_t k, int16_t head) {
  for (int16_t d = k; d + 1 < head; ++d)
    if (HasCodeIn(e, Alt(e, p, d), 's', 4, "ad") && WordIsArticle(e, Alt(e, p, d + 1))) return I16(d + 1);
  return k;
}

void MoveUp(int16_t& head, int16_t& last) {
  ++head;
  if (&last != &head) ++last;
}

char ArticleLetter(int16_t type) {
  switch (type) {
    case 2: return 'b';
    case 3:
    case 5: return 'a';
    case 6: return 'd';
    case 7: return 'x';
    default: return '0';
  }
}

}  // namespace

ZELVO_STAND_IN int16_t InsertArticleBefore(CEngine* e, int16_t type, int16_t p, int16_t& first, int16_t& head,
                                           int16_t& last) {
  if (type == 1 || GetSlotAt(e, p) == nullptr) return -1;
  int16_t k = first;
  if (WordIsPreposition(e, Alt(e, p, k)) && first < head) ++k;
  k = AfterDeterminerBeforeArticle(e, p, k, head);
  if (HasArticleTranslation(e, p, k)) return -1;
  if (WordIsArticle(e, Alt(e, p, k))) return k;
  CWord* model = Alt(e, p, head);
  CWord* article = model != nullptr ? NewArticleWord(e, *model) : nullptr;
  if (article == nullptr) return -1;
  e->wordInfo.AddWord(&article->wordId);
  e->wordInfo.SetFlag(article->wordId);
  e->wordInfo.SetSlotChar(article->wordId, 1, 1);
  article->enclosureMark = '0';
  article->linkPos = -1;
  article->linkAlt = -1;
  if (article->caseMark != 'C') article->caseMark = '0';
  WordSetCodeOfClass(e, article, 't', 3, ArticleLetter(type));
  if (!InsertAlternative(e, p, k, article)) return -1;
  MoveUp(head, last);
  return k;
}

ZELVO_STAND_IN int16_t InsertArticleWord(CEngine* e, int16_t type, int16_t p, int16_t& first, int16_t& head,
                                         int16_t& last) {
  if (type == 1 || GetSlotAt(e, p) == nullptr) return -1;
  int16_t k = AfterDeterminerBeforeArticle(e, p, first, head);
  if (WordIsPreposition(e, Alt(e, p, k))) ++k;
  if (WordIsArticle(e, Alt(e, p, k))) return k;
  CWord* model = Alt(e, p, first);
  CWord* article = model != nullptr ? NewArticleWord(e, *model) : nullptr;
  if (article == nullptr) return -1;
  UnifyWordFeatures(e, article, Alt(e, p, head));
  WordSetCodeOfClass(e, article, 't', 3, type == 3 || type == 5 ? 'a' : 'b');
  if (!InsertAlternative(e, p, k, article)) return -1;
  MoveUp(head, last);
  return k;
}

ZELVO_STAND_IN int16_t GetArticleMarkClass(CEngine* e, CWord* w) {
  if (w == nullptr) return 0;
  static constexpr struct { char mark; int16_t cls; } kMarks[] = {{'2', 1}, {'1', 3}, {'4', 2}, {'\xD4', 4}};
  for (const auto& m : kMarks) {
    const char set[2] = {m.mark, '\0'};
    if (WordFindHomonymWithShortCodeChar(e, w, set) > 0) return m.cls;
  }
  return CodeOf(e, w, 's', 8) == 'l' ? 3 : 0;
}
ZELVO_STAND_IN int16_t GetArticleMarkClassAt(CEngine* e, int16_t p) { return GetArticleMarkClass(e, GetWordAt(e, p)); }
ZELVO_STAND_IN int16_t GetArticleMarkClassAlt(CEngine* e, int16_t p, int16_t alt) {
  return GetArticleMarkClass(e, Alt(e, p, alt));
}

ZELVO_STAND_IN int16_t FilterByNestingLevel(CEngine* e, int16_t p, int16_t& j) { return j < AltCount(e, p) ? 1 : 0; }

ZELVO_STAND_IN int16_t TestGroupAlternatives(CEngine* e, int16_t p, int16_t j) {
  // Post-modifiers of the noun at j: adjectives and participles after it.
  int16_t last = j;
  while (last + 1 < AltCount(e, p) &&
         (WordIsAdjective(e, Alt(e, p, last + 1)) || WordIsParticiple(e, Alt(e, p, last + 1))))
    ++last;
  return last;
}

ZELVO_STAND_IN int16_t ScanModifiersLeft(CEngine* e, int16_t p, int16_t j) {
  int16_t first = j;
  auto isModifier = [&](CWord* w) {
    return WordIsAdjective(e, w) || WordIsArticle(e, w) || WordIsNumeral(e, w) || WordIsPronAdjective(e, w);
  };
  while (first > 0 && isModifier(Alt(e, p, first - 1))) --first;
  return first;
}

ZELVO_STAND_IN int16_t FindAgreeingNounAlternative(CEngine* e, int16_t p, int16_t j) {
  for (int16_t i = I16(j - 1); i >= 0; --i)
    if (WordIsNoun(e, Alt(e, p, i)) && WordsAgree(e, Alt(e, p, i), 'n', Alt(e, p, j), 'e', 0)) return i;
  return -1;
}

ZELVO_STAND_IN void ScanSentenceEndMark(CEngine* e, char* text, int16_t* length, int16_t* matchCount,
                                        char* caseMark) {
  if (caseMark != nullptr) *caseMark = ' ';
  if (matchCount != nullptr) *matchCount = 0;
  if (text == nullptr || length == nullptr) return;
  const int16_t n = I16(std::min<size_t>(static_cast<size_t>(*length < 0 ? 0 : *length), std::strlen(text)));
  if (caseMark != nullptr && n > 0 && IsUpperLetter(text[0], CASE_MODE_CP850)) *caseMark = 'L';
  for (int16_t i = 0; i < n; ++i) text[i] = ToLowerCp850(e, text[i]);
  text[n] = '\0';
}
