// The tail of the token look-up: the new word is marked when it differs from
// its lemma only by accents, and is folded into the word in front of it, which
// an earlier variant of the same token (or its placeholder) left there.
#include "engine/spanish_english/lexical/token_lookup_tail.h"

#include <cstring>

#include "engine/spanish_english/lexical/lookup_reconcile.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/spelling_tests.h"

namespace es_en {

namespace lexical {

namespace {

// The punctuation marks a phrase word may swallow when its token starts with one.
constexpr char kSwallowedMarks[] = ",:.'\"";

bool IsSwallowedMark(CEngine* e, CWord* prev, char first) {
  return first != '\0' && std::strchr(kSwallowedMarks, first) != nullptr &&
         WordGetClassLetter(e, prev) == first;
}

// The copies behind the word at the cursor join it, reading by reading.
void MergeCopies(CEngine* e, int16_t copies) {
  CWord* word = GetWordAt(e, e->wordCount);
  for (int16_t k = 0; k < copies; ++k) {
    const int16_t at = static_cast<int16_t>(e->wordCount + 1);
    AppendReadingCopies(word, GetWordAt(e, at));
    DeleteWordAtPosition(e, at);
  }
}

// Each copy goes through the accent rules with the word in front of it and,
// unless they removed one of the two, joins it.
void MergeCopiesByAccent(CEngine* e, int16_t copies) {
  for (int16_t k = 0; k < copies; ++k) {
    int16_t cursor = static_cast<int16_t>(e->wordCount + 1);
    if (GetWordAt(e, cursor) == nullptr) return;
    if (ResolveAccentVariants(e, &cursor) != 0) {
      e->wordCount = cursor;
      continue;
    }
    AppendReadingCopies(GetWordAt(e, e->wordCount), GetWordAt(e, cursor));
    DeleteWordAtPosition(e, cursor);
  }
}

int16_t WordCount(CEngine* e) {
  return static_cast<int16_t>(e->wordList != nullptr ? e->wordList->Count() : e->sentence->Count());
}

// Equal text lengths: the duplicate rules decide which readings survive.
void ReconcileEqualVariants(CEngine* e, CTokenLookupCall& call) {
  int16_t cursor = e->wordCount;
  int16_t copies = call.CopyCount();
  if (ResolveAccentVariants(e, &cursor) == 0) {
    bool deleted = false;
    const struct {
      char cls;
      int16_t copyCount;
    } kClasses[] = {{'a', 0}, {'s', 0}, {'n', call.nounCopies}, {'v', call.verbCopies}};
    for (const auto& c : kClasses) {
      const int16_t before = WordCount(e);
      if (ResolveClassDuplicate(e, &cursor, c.cls, c.copyCount) == 0) continue;
      // The rule may have taken a copy with the word.
      if (before - WordCount(e) > 1 && copies > 0) --copies;
      deleted = true;
      break;
    }
    if (!deleted) {
      AppendReadingCopies(GetWordAt(e, static_cast<int16_t>(cursor - 1)), GetWordAt(e, cursor));
      DeleteWordAtPosition(e, cursor);
      --cursor;
    }
  }
  e->wordCount = cursor;
  MergeCopiesByAccent(e, copies);
}

}  // namespace

int16_t FinishTokenWord(CEngine* e, CTokenLookupCall& call) {
  CWord* word = GetWordAt(e, e->wordCount);
  const char* lemma = FirstHomonym(word)->lemma;
  bool accent = call.accentSeen;
  if (call.endingHint[0] == '\0' && !accent)
    accent = DiffersOnlyByAccent(e, lemma, call.lookupText, static_cast<int>(std::strlen(lemma))) != 0;
  if (accent) SetLetterOf(word, 0, kAccentMatchPos, kAccentOnly);
  e->lookupScratch = call.lastParadigm;

  CWord* prev = GetWordAt(e, static_cast<int16_t>(e->wordCount - 1));
  if (prev == nullptr) {
    MergeCopies(e, call.CopyCount());
    return 1;
  }
  const size_t prevLength = std::strlen(prev->text), newLength = std::strlen(word->text);
  if (IsPlaceholder(prev) || (call.phraseRoute && IsSwallowedMark(e, prev, e->tokenText[0])) ||
      prevLength < newLength) {
    DeleteWordAtPosition(e, static_cast<int16_t>(e->wordCount - 1));
    --e->wordCount;
    MergeCopies(e, call.CopyCount());
    return 1;
  }
  if (newLength < prevLength) {
    for (int k = call.CopyCount(); k >= 0; --k) DeleteWordAtPosition(e, static_cast<int16_t>(e->wordCount + k));
    --e->wordCount;
    return 1;
  }
  ReconcileEqualVariants(e, call);
  return 1;
}

}  // namespace lexical

}  // namespace es_en
