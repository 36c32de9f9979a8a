// Article words put into a noun group on a sentence slot: the transfer asks
// for an English article where Spanish has none, and the group gets a new
// "@" word of class 't' that the transfer then gives its text.
#include <cstring>
#include <iterator>
#include <new>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

// Article letters (grammar-code position 3) by article type: those of
// InsertArticleBefore (0 leaves the template's 'z') and of InsertArticleWord.
struct ArticleLetters {
  int16_t type;
  char before;
  char word;
};
constexpr ArticleLetters kArticleLetters[] = {
    {2, 'b', 'b'}, {3, 'a', 'a'}, {5, 'a', 'a'}, {6, 'd', 'b'}, {7, 'x', 'b'}};
static_assert(std::size(kArticleLetters) == 5);

ArticleLetters LettersOf(int16_t type) {
  for (const ArticleLetters& row : kArticleLetters)
    if (row.type == type) return row;
  return {type, 0, 'b'};
}

CWord* AltWord(CEngine* e, int16_t slot, int i) { return GetWordAtAlt(e, slot, static_cast<int16_t>(i)); }

bool AltIsArticle(CEngine* e, int16_t slot, int i) {
  CWord* w = AltWord(e, slot, i);
  return w != nullptr && WordIsArticle(e, w);
}

bool AltIsPreposition(CEngine* e, int16_t slot, int i) {
  CWord* w = AltWord(e, slot, i);
  return w != nullptr && WordIsPreposition(e, w);
}

// From b on: the index after the first determiner (a class-s reading with
// letter 4 'a' or 'd') whose next word, before `end`, is an article ("todos
// los"); b when there is none.
int16_t AfterDeterminer(CEngine* e, int16_t slot, int16_t b, int16_t end) {
  for (int16_t d = b; d + 1 < end; ++d) {
    CWord* w = AltWord(e, slot, d);
    if (w != nullptr && WordHasCodeIn(e, w, 's', 4, "ad") && AltIsArticle(e, slot, d + 1))
      return static_cast<int16_t>(d + 1);
  }
  return b;
}

// A copy of `model` made an article word: its first reading alone, with the
// fixed translation "@", the code "t00z000" padded with blanks to 20
// positions (written as bytes) and the article letter (0: none).
CWord* NewArticleWord(CEngine* e, const CWord& model, char letter) {
  constexpr int kCodeLength = 20;
  CWord* w = new (std::nothrow) CWord(model);
  if (w == nullptr) return nullptr;
  WordSetTranslation(e, w, "@");
  char code[kCodeLength];
  std::memset(code, ' ', sizeof code);
  std::memcpy(code, "t00z000", 7);
  w->SetGrammarCode(code, kCodeLength);
  if (letter != 0) WordSetCodeOfClass(e, w, 't', 3, letter);
  return w;
}

// The two indexes at or after the new word at k move up by one; `second`
// only when it is another variable than `first`.
void MoveUp(int16_t k, int16_t& first, int16_t& second) {
  if (k <= first) ++first;
  if (&second != &first && k <= second) ++second;
}

// Gives a new word a record of its own in the word table, flagged and with
// property slot 1 = 1 (an inserted word); without room it gets no id.
void GiveInsertedWordId(CEngine* e, CWord* w) {
  int32_t id = 0;
  if (e->wordInfo.AddWord(&id) == 0) {
    w->wordId = 0;
    return;
  }
  w->wordId = id;
  e->wordInfo.SetFlag(id);
  e->wordInfo.SetSlotChar(id, 1, 1);
}

}  // namespace

int16_t InsertArticleBefore(CEngine* e, int16_t type, int16_t slot, int16_t& start, int16_t& end, int16_t& count) {
  if (e == nullptr || type == 1 || GetSlotAt(e, slot) == nullptr) return -1;
  int16_t b = start;
  if (start < end && AltIsPreposition(e, slot, b)) ++b;
  const int16_t k = AfterDeterminer(e, slot, b, end);
  if (k < 0 || HasArticleTranslation(e, slot, k) != 0) return -1;
  if (AltIsArticle(e, slot, k)) return k;
  CWord* model = AltWord(e, slot, end);
  CWord* article = model != nullptr ? NewArticleWord(e, *model, LettersOf(type).before) : nullptr;
  if (article == nullptr) return -1;
  GiveInsertedWordId(e, article);
  article->enclosureMark = ' ';
  article->linkPos = -1;
  article->linkAlt = -1;
  // A capitalised head gives no capitalised article; one in capitals does.
  if (article->caseMark != 'C') article->caseMark = '0';
  if (InsertAlternative(e, slot, k, article) == 0) return -1;  // the slot deleted it
  MoveUp(k, end, count);
  return k;
}

int16_t InsertArticleWord(CEngine* e, int16_t type, int16_t slot, int16_t& start, int16_t& count,
                          int16_t& inserted) {
  if (e == nullptr || type == 1 || GetSlotAt(e, slot) == nullptr) return -1;
  int16_t k = AfterDeterminer(e, slot, start, count);
  if (AltIsPreposition(e, slot, k)) ++k;
  if (k < 0) return -1;
  if (AltIsArticle(e, slot, k)) return k;
  CWord* model = AltWord(e, slot, 0);
  CWord* article = model != nullptr ? NewArticleWord(e, *model, LettersOf(type).word) : nullptr;
  if (article == nullptr) return -1;
  if (CWord* head = AltWord(e, slot, GetSlotAt(e, slot)->current)) UnifyWordFeatures(e, article, head);
  if (InsertAlternative(e, slot, k, article) == 0) return -1;
  MoveUp(k, count, inserted);
  return k;
}

}  // namespace es_en
