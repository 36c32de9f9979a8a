// Recognition of multi-word expressions: the phrase window is filled from the
// words after a word whose first reading heads an expression, and handed to
// the dictionary's phrase search, which inserts the first match that fits.
//
// A window slot holds 40 characters: a headword or word text that does not
// fit ends the attempt (a cut text would match a wrong dictionary word).
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"

namespace es_en {

namespace {

constexpr int kSlotTextMax = static_cast<int>(sizeof(PhraseWord::text)) - 1;

// Fills the window slot by slot and keeps the running character total.
struct CWindowFill {
  CEngine* e;
  int16_t count = 0;
  int total = 0;

  explicit CWindowFill(CEngine* engine) : e(engine) { std::memset(e->phraseWords, 0, sizeof e->phraseWords); }

  // Slot 0: the headword; false when the window is not started.
  bool Start(const char* head) {
    const int length = head != nullptr ? static_cast<int>(std::strlen(head)) : 0;
    if (length == 0 || length + 1 > kPhraseWindowChars || length > kSlotTextMax) return false;
    Put(head, length);
    return true;
  }
  // Adds one more text; false when the total would pass its limit.
  bool Add(const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    if (total + length + 1 > kPhraseWindowChars) return false;
    Put(text, length);
    return true;
  }
  bool Full() const { return count >= kPhraseWindowSlots; }
  int16_t LookUp(int16_t position, int16_t alternative, bool withOption) {
    int16_t needed = 0;
    int32_t option = 2;
    return LookUpPhrase(e, e->phraseWords, &needed, count, position, alternative, withOption ? &option : nullptr);
  }

 private:
  void Put(const char* text, int length) {
    std::memcpy(e->phraseWords[count].text, text, static_cast<size_t>(length));
    e->phraseWords[count].text[length] = '\0';
    total += length + 1;
    ++count;
  }
};

// The word's text lowered into `out` (the word keeps its own text: the host
// is told of unknown words as written); its length.
int LowerWordText(CEngine* e, const CWord* word, char (&out)[sizeof(CWord::text)]) {
  int n = 0;
  for (const char* c = word->text; *c != '\0' && n + 1 < static_cast<int>(sizeof out); ++c, ++n)
    out[n] = ToLowerCp850(e, *c);
  out[n] = '\0';
  return n;
}

const char* HeadOf(CWord* word) {
  CHomonym* h = word != nullptr ? FirstHomonym(word) : nullptr;
  return h != nullptr ? h->phraseMark : "";
}

CWordSlot* SlotAt(CEngine* e, int16_t p) {
  return e->sentence != nullptr && p >= 0 && p < e->sentence->Count() ? e->sentence->GetAt(p) : nullptr;
}

CWord* AlternativeAt(CEngine* e, int16_t p, int16_t j) {
  CWordSlot* slot = SlotAt(e, p);
  return slot != nullptr && j >= 0 && j < slot->Count() ? slot->GetAt(j) : nullptr;
}

}  // namespace

void RecognizePhraseAtWord(CEngine* e) {
  e->currentTokenClass = 'W';
  if (e->wordList == nullptr || HeadOf(e->wordList->Get(e->wordCount))[0] == '\0') return;
  CollectPhraseFromWords(e, e->wordCount);
}

int16_t CollectPhraseFromWords(CEngine* e, int16_t w) {
  if (e == nullptr || e->wordList == nullptr) return 0;
  CWindowFill fill(e);
  if (!fill.Start(HeadOf(e->wordList->Get(w)))) return 0;
  for (int q = w + 1; q <= e->wordList->Count() && !fill.Full(); ++q) {
    char lowered[sizeof(CWord::text)];
    const int length = LowerWordText(e, e->wordList->Get(q), lowered);
    if (length > kSlotTextMax) return 0;
    if (!fill.Add(lowered)) break;
  }
  return fill.LookUp(w, -1, true);
}

int16_t CollectParticiplePhrase(CEngine* e, int16_t p, int16_t j, CWord* x) {
  CWindowFill fill(e);
  if (x == nullptr || !fill.Start(HeadOf(AlternativeAt(e, p, j)))) return 0;
  char lowered[sizeof(CWord::text)];
  const int length = LowerWordText(e, x, lowered);
  if (length == 0 || length > kSlotTextMax || !fill.Add(lowered)) return 0;
  return fill.LookUp(p, j, false);
}

int16_t CollectPhraseFromSlots(CEngine* e, int16_t p, int16_t j) {
  CWindowFill fill(e);
  CWordSlot* start = SlotAt(e, p);
  if (start == nullptr || !fill.Start(HeadOf(AlternativeAt(e, p, j)))) return 0;
  for (int i = j + 1; i < start->Count(); ++i) {
    char lowered[sizeof(CWord::text)];
    const int length = LowerWordText(e, start->GetAt(i), lowered);
    if (length == 0 || length > kSlotTextMax) return 0;
    if (!fill.Add(lowered)) return fill.LookUp(p, j, true);
  }
  for (int q = p + 1; q <= e->sentenceClauseEnd && SlotAt(e, static_cast<int16_t>(q)) != nullptr; ++q) {
    CWordSlot* slot = SlotAt(e, static_cast<int16_t>(q));
    for (int i = 0; i < slot->Count() && !fill.Full(); ++i) {
      char lowered[sizeof(CWord::text)];
      if (LowerWordText(e, slot->GetAt(i), lowered) > kSlotTextMax) return 0;
      if (!fill.Add(lowered)) return fill.LookUp(p, j, true);
    }
    if (fill.Full()) break;
  }
  return fill.LookUp(p, j, true);
}

void RecognizePhraseAtSlot(CEngine* e, int16_t p) {
  e->currentTokenClass = 'W';
  CWordSlot* slot = SlotAt(e, p);
  if (slot == nullptr) return;
  CWord* current = AlternativeAt(e, p, slot->current);
  if (IsVerbAt(e, p) != 0 && HeadOf(slot->GetAt(0))[0] != '\0' && slot->Count() > 1) {
    if (slot->current > 0 && current != nullptr && WordIsParticiple(e, current) != 0) {
      if (CollectParticiplePhrase(e, p, 0, current) == 0) CollectPhraseFromSlots(e, p, 0);
      return;
    }
  }
  if (HeadOf(current)[0] != '\0') CollectPhraseFromSlots(e, p, slot->current);
}

void RecognizePhrasesInClause(CEngine* e) {
  if (e == nullptr || e->sentence == nullptr) return;
  for (int16_t i = 0; i < e->sentenceClauseEnd && i < e->sentence->Count(); ++i)
    if (IsNounAt(e, i) != 0) RecognizePhraseAtSlot(e, i);
}

void RecognizePhraseAtClauseVerb(CEngine* e) {
  if (e == nullptr || e->subClauseCur < 0 || e->subClauseCur >= SUB_CLAUSE_MAX) return;
  RecognizePhraseAtSlot(e, e->subClauses[e->subClauseCur].verb);
}

}  // namespace es_en
