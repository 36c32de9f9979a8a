// Insertion of a matched multi-word expression: the expression is built as a
// new word at the end of the word list or sentence, checked against the words
// around its start, and merged into the words that stay; a refused expression
// is deleted again.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/multiword_internal.h"
#include "engine/spanish_english/lexical/phrase_entry_check.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using multiword::SlotOf;
using multiword::Valid;

namespace {

// Restores wordCount on every way out.
class CWordCountGuard {
 public:
  explicit CWordCountGuard(CEngine* e) : e_(e), saved_(e->wordCount) {}
  ~CWordCountGuard() { e_->wordCount = saved_; }
  CWordCountGuard(const CWordCountGuard&) = delete;
  CWordCountGuard& operator=(const CWordCountGuard&) = delete;

 private:
  CEngine* e_;
  int16_t saved_;
};

const char* HeadText(CEngine* e, int16_t p, int16_t a) {
  if (e->wordList != nullptr) return GetLemmaAt(e, p);
  CWordSlot* slot = SlotOf(e, p);
  CWord* w = slot != nullptr && a >= 0 && a < slot->Count() ? slot->GetAt(a) : nullptr;
  CHomonym* h = w != nullptr ? FirstHomonym(w) : nullptr;
  return h != nullptr ? h->phraseMark : "";
}

int16_t CurrentOf(CEngine* e, int16_t p) {
  CWordSlot* s = SlotOf(e, p);
  return s != nullptr ? s->current : 0;
}

// Step 10: the merge by the members found. False: nothing to merge into.
bool Merge(CEngine* e, int16_t p, int16_t a, int16_t P, int16_t gap1, int16_t gap2) {
  int16_t anchor = -1;
  if (e->subClauseCur >= 0 && e->subClauseCur < SUB_CLAUSE_MAX) anchor = e->subClauses[e->subClauseCur].verb;
  if (e->wordList != nullptr || !Valid(e, anchor)) anchor = p;
  if (Valid(e, gap2)) {
    MergePhraseInSentence(e, anchor, a, P, gap1, CurrentOf(e, gap1), gap2, CurrentOf(e, gap2));
  } else if (Valid(e, gap1)) {
    if (e->wordList != nullptr) {
      MergePhraseInWordList(e, p, P, gap1);
    } else {
      MergePhraseInSentence(e, anchor, a, P, gap1, CurrentOf(e, gap1), -1, -1);
    }
  } else {
    // Without a member the word list has nothing to merge into (the
    // sentence-stage merge needs a sentence): the expression is refused.
    if (e->wordList != nullptr) return false;
    CWordSlot* s = SlotOf(e, anchor);
    if (s == nullptr) return false;
    const int16_t alt = s->second < s->current ? s->second : 0;
    MergePhraseInSentence(e, anchor, alt, P, anchor, s->current, -1, -1);
  }
  return true;
}

}  // namespace

int16_t InsertPhraseAsWord(CEngine* e, PhraseWord* window, int16_t n, int16_t p, int16_t a) {
  if (e == nullptr || window == nullptr || n < 2) return 0;
  if (window != e->phraseWords) {
    std::memcpy(e->phraseWords, window, sizeof e->phraseWords);
    e->phraseWordsClearFrom = kPhraseWordMax;
  }
  CWordCountGuard guard(e);
  e->wordCount = lexical::EndPosition(e);
  const int16_t P = e->wordCount;
  AddPhraseFromLookup(e, e->entryRecords[0], e->lookupRecord, P);
  CWord* word = Valid(e, P) ? GetWordAt(e, P) : nullptr;
  if (word == nullptr) return 0;
  char head[kWordTextMax + 1] = {};
  std::strncpy(head, HeadText(e, p, a), kWordTextMax);
  int16_t gap1 = -1, gap2 = -1;
  const bool fits = CheckPhraseEntry(e, e->wordList != nullptr ? P : static_cast<int16_t>(P | kSentenceFormFlag), "",
                                     head) != 0;
  if (fits) NormalizeHomonyms(e, GetWordAt(e, P));
  if (fits && CheckPhraseFrame(e, P, n, p, a, &gap1, &gap2) != 0) {
    SplitPhraseTranslations(GetWordAt(e, P));
    DropByShortCodeByteAt(e, P, kNotInPhraseMark, 0);
    if (Merge(e, p, a, P, gap1, gap2)) return n;
  }
  lexical::DeleteWordAtPosition(e, P);
  return 0;
}

}  // namespace es_en
