// The sentence driver: per-sentence values, the addressee number, the
// leading pattern and the cutting of the window into clauses.
#include <iterator>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/clause_drivers.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

constexpr char kInvertedQuestion = '\xA8';
constexpr char kInvertedExclamation = '\xAD';
constexpr char kLeadingToken = '\xE9';  // stays in front of every clause
constexpr int16_t kAllButImperative = 3839;
constexpr int16_t kUndecided = 3;

int16_t I16(int v) { return static_cast<int16_t>(v); }

int16_t Count(CEngine* e) { return e->sentence != nullptr ? e->sentence->Count() : 0; }

bool HasClassLetter(CEngine* e, int16_t pos, char letter) {
  return IsValidPosition(e, pos) && GetClassLetterAt(e, pos) == letter;
}

bool IsInvertedMarkAt(CEngine* e, int16_t pos) {
  return HasClassLetter(e, pos, kInvertedQuestion) || HasClassLetter(e, pos, kInvertedExclamation);
}

// --- Addressee number: four scans, each answering 1, 2 or 0 (not here) ------------

CWord* FirstAlternative(CEngine* e, int16_t pos) { return e->sentence->GetAt(pos)->GetAt(0); }

// A finite verb of the person: 1 singular, else 2.
int16_t FiniteVerbNumber(CEngine* e, int16_t pos, int16_t person) {
  CWord* w = FirstAlternative(e, pos);
  if (!WordIsVerb(e, w) || WordIsNonFinite(e, w)) return 0;
  if (!ApplyFeatureOp(e, w, 'v', '?', kFeatureVerbForm, kAllButImperative, kFeaturePerson, person, -1, 0, -1, 0))
    return 0;
  return ApplyFeatureOp(e, w, 'v', '?', kFeatureVerbForm, kAllButImperative, kFeaturePerson, person,
                        kFeatureNumber, 1, -1, 0)
             ? 1
             : 2;
}

int16_t SecondPersonVerb(CEngine* e, int16_t pos) {
  const int16_t number = FiniteVerbNumber(e, pos, 2);
  if (number != 0) e->politeYouPossible = 0;
  return number;
}
int16_t ThirdPersonVerb(CEngine* e, int16_t pos) { return FiniteVerbNumber(e, pos, 4); }

int16_t SecondPersonPronoun(CEngine* e, int16_t pos) {
  CWord* w = GetWordAt(e, pos);
  if (WordHasCode(e, w, 'm', 3, '4')) return 1;
  return WordHasCode(e, w, 'm', 3, '8') ? 2 : 0;
}

// The polite form takes its number from its rows.
int16_t PolitePronoun(CEngine* e, int16_t pos) {
  CWord* w = GetWordAt(e, pos);
  if (!WordHasCode(e, w, 'm', 3, 'u')) return 0;
  return ApplyFeatureOp(e, w, 'm', '?', kFeatureNumber, 1, -1, 0, -1, 0, -1, 0) ? 1 : 2;
}

using AddresseeScan = int16_t (*)(CEngine*, int16_t);
constexpr AddresseeScan kAddresseeScans[] = {SecondPersonVerb, SecondPersonPronoun, PolitePronoun, ThirdPersonVerb};
static_assert(std::size(kAddresseeScans) == 4);

// --- Clause cutting ------------------------------------------------------------------

// A colon before a double quote goes: the quote reads ":" first and its span
// starts at the colon.
bool FoldColonIntoQuote(CEngine* e, int16_t a) {
  if (!HasClassLetter(e, a, ':') || !HasClassLetter(e, I16(a + 1), '"')) return false;
  AddTranslationAt(e, I16(a + 1), ":", 0);
  e->wordInfo.MergeSpans(GetWordIdAt(e, a), GetWordIdAt(e, I16(a + 1)));
  DeleteWordAt(e, a);
  return true;
}

// The delimiter at a (or the word before an inverted mark) ends a sentence
// for the host.
void MarkSentenceEnd(CEngine* e, int16_t a) {
  const bool before = a > e->sentenceClauseStart && IsInvertedMarkAt(e, a);
  e->wordInfo.SetSlotChar(GetWordIdAt(e, before ? I16(a - 1) : a), 0, 1);
}

// Leading delimiters belong to no clause.
void SkipLeadingDelimiters(CEngine* e) {
  while (IsValidPosition(e, I16(e->sentenceClauseStart + 1)) && IsClauseDelimiterAt(e, e->sentenceClauseStart))
    ++e->sentenceClauseStart;
}

// An inverted mark opening the next clause reads ":" ("@" after a colon);
// further marks right behind it go.
void OpenNextClause(CEngine* e) {
  const int16_t s = e->sentenceClauseStart;
  if (!IsInvertedMarkAt(e, s)) return;
  SetTranslationAt(e, s, HasClassLetter(e, I16(s - 1), ':') ? "@" : ":");
  while (IsInvertedMarkAt(e, I16(s + 1))) DeleteWordAt(e, I16(s + 1));
}

// The clause before the delimiter at a; the position the scan goes on from.
int16_t EndClauseAt(CEngine* e, int16_t a) {
  MarkSentenceEnd(e, a);
  SkipLeadingDelimiters(e);
  e->sentenceClauseEnd = I16(a - 1);
  ProcessClause(e);
  e->sentenceClauseStart = I16(e->sentenceClauseEnd + 2);
  OpenNextClause(e);
  return e->sentenceClauseStart;
}

// Words after the window's last delimiter are a clause of their own, so no
// word misses the analysis; the host gets no sentence end for them.
void ProcessTrailingWords(CEngine* e) {
  while (e->sentenceClauseStart < Count(e) && IsClauseDelimiterAt(e, e->sentenceClauseStart))
    ++e->sentenceClauseStart;
  if (e->sentenceClauseStart >= Count(e)) return;
  e->sentenceClauseEnd = I16(Count(e) - 1);
  ProcessClause(e);
}

void CutIntoClauses(CEngine* e) {
  for (int16_t a = I16(e->sentenceClauseStart + 1); a < Count(e); ++a) {
    if (FoldColonIntoQuote(e, a)) continue;
    if (IsClauseDelimiterAt(e, a)) a = EndClauseAt(e, a);
  }
  ProcessTrailingWords(e);
}

}  // namespace

void DecideAddresseeNumber(CEngine* e) {
  for (AddresseeScan scan : kAddresseeScans)
    for (int16_t p = e->sentenceClauseStart; p < Count(e) && e->addresseeNumber == kUndecided; ++p) {
      const int16_t number = scan(e, p);
      if (number != 0) e->addresseeNumber = number;
    }
}

void JoinLeadingPair(CEngine* e) {
  if (!IsValidPosition(e, 2)) return;
  CWordSlot* verb = e->sentence->GetAt(1);
  if (!HasPronounCode3At(e, 0, 'Q') || !VerbCode130Is2At(e, 1) || verb->second != verb->third) return;
  if (GetCodeAt(e, 2, 19) != 'L') return;
  e->wordInfo.InheritSpan(GetWordIdAt(e, 0), GetWordIdAt(e, 2));
  DeleteWordAt(e, 1);
  DeleteWordAt(e, 1);
  SetCodeAt(e, 0, 414, 'E');
}

void ProcessSentence(CEngine* e) {
  if (e == nullptr || e->wordList != nullptr || Count(e) == 0) return;
  e->sentenceClauseStart = 0;
  e->addresseeNumber = kUndecided;
  e->politeYouPossible = 1;
  if (HasClassLetter(e, 0, kLeadingToken)) e->sentenceClauseStart = 1;
  while (IsInvertedMarkAt(e, e->sentenceClauseStart)) DeleteWordAt(e, e->sentenceClauseStart);
  DecideAddresseeNumber(e);
  JoinLeadingPair(e);
  CutIntoClauses(e);
}

}  // namespace es_en
