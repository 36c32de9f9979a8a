// The degree handlers that the adjective-group actions call: p is the word
// (adjective, participle or adverb) and the degree adverb or article stands
// before it. Deletions are plain word-list deletions: the adjective-group
// state holds no positions but its marks, which are not adjusted.
#include <cstring>
#include <memory>
#include <new>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/automata/group_degree_shared.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

using namespace group_rules;

namespace {

constexpr int kMarkOfArticle = 0;   // mark 1: the article of "el m\xA0s"
constexpr int kMarkOfAdverb = 1;    // mark 2: the degree adverb

bool MarkSet(CEngine* e, int index) { return e->adjGramMarks.mark[index] != 0; }

// The word at p absorbs the word before it, which is deleted; p names the word.
void AbsorbPrevious(CEngine* e, int16_t& p) {
  TakeOverSpan(e, p, static_cast<int16_t>(p - 1));
  DeleteWord(e, static_cast<int16_t>(p - 1));
  --p;
}

void MergePrevious(CEngine* e, int16_t& p) { MergeAdverbIntoWord(e, static_cast<int16_t>(p - 1), p); }

bool FirstTranslationFixed(const CHomonym* h) { return h->Count() > 0 && h->GetAt(0)->code == kFixedTextCode; }
bool ShortCodeHas(const CHomonym* h, char c) { return std::strchr(h->shortCode, c) != nullptr; }

// A copy of the first adverb reading that passes `test`, else of reading 0
// (or none when `orFirst` is false).
template <typename Test>
std::unique_ptr<CHomonym> Template(CWord* adverb, Test test, bool orFirst) {
  for (int i = 0; i < adverb->homonyms.Count(); ++i)
    if (test(adverb->homonyms.GetAt(i))) return std::unique_ptr<CHomonym>(new (std::nothrow) CHomonym(*adverb->homonyms.GetAt(i)));
  if (!orFirst || adverb->homonyms.Count() == 0) return nullptr;
  return std::unique_ptr<CHomonym>(new (std::nothrow) CHomonym(*adverb->homonyms.GetAt(0)));
}

void EraseMark(CHomonym* h, char c) {
  if (h == nullptr) return;
  char* at = std::strchr(h->shortCode, c);
  while (at != nullptr) {
    std::memmove(at, at + 1, std::strlen(at));
    at = std::strchr(h->shortCode, c);
  }
}

// "as" in front of and after: the copies "as ..." and "so ..." of every reading.
void AppendAsAndSoCopies(CWord* word) {
  static constexpr struct {
    const char* text;
    const char* shortCode;
  } kCopies[] = {{"as", "\xBC"}, {"so", "\x1F\xBC"}};
  const int b = word->homonyms.Count();
  for (const auto& kind : kCopies) {
    for (int i = 0; i < b; ++i) {
      CHomonym* copy = new (std::nothrow) CHomonym(*word->homonyms.GetAt(i));
      if (copy == nullptr) continue;
      if (copy->Count() > 0) std::strncpy(copy->GetAt(0)->text, kind.text, kVariantTextMax);
      std::strncpy(copy->shortCode, kind.shortCode, kShortCodeMax);
      if (word->homonyms.Append(copy) < 0) delete copy;
    }
  }
}

// The first government frame of kind '0' becomes the comparison frame 'x' 0xE6.
void MarkComparisonFrames(CWord* word) {
  for (int i = 0; i < word->homonyms.Count(); ++i) {
    for (GovernmentFrame& frame : word->homonyms.GetAt(i)->governments) {
      if (frame.govCode != '0') continue;
      frame.govCode = 'x';
      frame.subCode = '\xE6';
      break;
    }
  }
}

void DegreeLetterFromAdverb(CEngine* e, int16_t p) {
  for (char letter : {'s', 'q', 'j'}) {
    if (!Has(e, p - 1, 'd', 5, letter)) continue;
    SetDegreeLetter(e, p, letter);
    return;
  }
}

// MergeDegreeAdverb steps 4 to 7: the adverb's English words go onto every
// reading; a 0x1F template adds a second set of readings.
void AddDegreeAdverbWords(CEngine* e, int16_t p) {
  CWord* adverb = GetWordAt(e, static_cast<int16_t>(p - 1));
  CWord* word = GetWordAt(e, p);
  if (adverb == nullptr || word == nullptr) return;
  auto r = Template(adverb, [](const CHomonym* h) { return ShortCodeHas(h, '\xF7') && FirstTranslationFixed(h); }, true);
  auto s = Template(adverb, [](const CHomonym* h) { return FirstTranslationFixed(h) && h->shortCode[0] == '\0'; }, true);
  auto q = Template(adverb, [](const CHomonym* h) { return FirstTranslationFixed(h) && ShortCodeHas(h, '\x1F'); }, false);
  for (CHomonym* h : {r.get(), s.get(), q.get()}) EraseMark(h, '\xF7');
  std::unique_ptr<CWord> second;
  if (q != nullptr && (second = std::unique_ptr<CWord>(new (std::nothrow) CWord(*word))) != nullptr) {
    CHomonym qCopy(*q);
    WordAddAdverbTranslations(second.get(), &qCopy, -1);
    WordPrependShortCodeChars(e, second.get(), "\x1F");
  }
  for (int k = 0; k < word->homonyms.Count(); ++k) {
    const CHomonym* h = word->homonyms.GetAt(k);
    const bool verbCoded = h->Count() > 0 && h->GetAt(0)->code >= VerbParadigmStart() && h->GetAt(0)->code <= VerbParadigmEnd();
    CHomonym* chosen = verbCoded ? s.get() : r.get();
    if (chosen == nullptr) continue;
    CHomonym copy(*chosen);
    AddAdverbTranslations(e, &copy, p, static_cast<int16_t>(k));
  }
  for (int k = 0; second != nullptr && k < second->homonyms.Count(); ++k) {
    CHomonym* copy = new (std::nothrow) CHomonym(*second->homonyms.GetAt(k));
    if (copy != nullptr && word->homonyms.Append(copy) < 0) delete copy;
  }
}

// The adverb test that stops the comparative handlers before any change.
bool StopsComparative(CEngine* e, int16_t p) { return IsPlainSingleAdverb(e, p); }

}  // namespace

void ClearDegreeMarks(CEngine* e, int16_t& p) {
  if (IsAdverbAt(e, p) && HasSingleClassAt(e, p)) Drop(e, p, "\x17");
  Drop(e, p, "\xAB\xAC");
  if (Has(e, p, 'a', 31, 'q')) SetCodeOfClassAt(e, p, 'a', 31, 'j');
}

void KeepComparativeReadings(CEngine* e, int16_t& p) {
  Keep(e, p, "\xAB");
  Drop(e, p, "\xAC", 'a');
  Drop(e, p, "\xAC", 'd');
}

// "la casa m\xA0s grande": "m\xA0s" between the noun of a definite group
// (and the adjectives after it) and its adjective. A "que" after the
// adjective may open a comparison ("el pelo m\xA0s largo que yo"), which
// stays comparative.
static bool AfterDefiniteNoun(CEngine* e, int16_t p) {
  if (!Valid(e, p - 3) || Letter(e, p - 1, 'd', 3) != 'm') return false;
  int q = p - 2;
  while (Valid(e, q - 1) && !IsNounAt(e, static_cast<int16_t>(q)) && IsAdjectiveAt(e, static_cast<int16_t>(q))) --q;
  if (!IsNounAt(e, static_cast<int16_t>(q)) || !Valid(e, q - 1) || !Has(e, q - 1, 't', 3, 'a')) return false;
  const CWord* next = Valid(e, p + 1) ? GetWordAt(e, static_cast<int16_t>(p + 1)) : nullptr;
  return next == nullptr || std::strcmp(next->text, "que") != 0;
}

void ApplyComparativeWithArticle(CEngine* e, int16_t& p) {
  KeepDegreeReadings(e, p);
  Drop(e, p, "~\xB5");
  Drop(e, p, "\xB5");
  if (StopsComparative(e, p)) return;
  // The definite group's "m\xA0s" is its superlative: the biggest house.
  if (AfterDefiniteNoun(e, p)) {
    SetComparisonDegree(e, p, 2);
    AbsorbPrevious(e, p);
    return;
  }
  if (HasMark(e, p, "\xAB")) {  // the dictionary's own comparative readings
    Keep(e, p, "\xAB");
    AbsorbPrevious(e, p);
    SetDegreeLetter(e, p, 'q');
    return;
  }
  SetComparisonDegree(e, p, 1);
  AbsorbPrevious(e, p);
}

void MergeComparativeAdverb(CEngine* e, int16_t& p) {
  KeepDegreeReadings(e, p);
  if (StopsComparative(e, p)) return;
  const int16_t adverb = static_cast<int16_t>(p - 1);
  if (KeepByShortCodeAt(e, adverb, "\xF7") == 0) {
    Drop(e, adverb, MARKED_READING_CHARS);
    KeepHomonymsWithCodeRangeAt(e, adverb, kFixedTextCode - 1, kFixedTextCode + 1);  // the fixed texts
  }
  Drop(e, p, "\xAB");
  MergePrevious(e, p);
  SetDegreeLetter(e, p, 'q');
}

void ApplyDefiniteSuperlative(CEngine* e, int16_t& p) {
  KeepDegreeReadings(e, p);
  if (Valid(e, p - 2)) RestrictFeaturesAt(e, static_cast<int16_t>(p - 2), p, 0);
  SetComparisonDegree(e, p, 2);
  AbsorbPrevious(e, p);
  if (!IsArticleAt(e, static_cast<int16_t>(p - 1))) return;
  const int16_t articleKind = Letter(e, p - 1, 't', 4);
  if (articleKind == 'o') KeepAdjectiveReadingAt(e, p);
  SetCodeOfClassAt(e, p, 'a', 28, static_cast<char>(articleKind));
  AbsorbPrevious(e, p);
}

void ApplyBestOrLeast(CEngine* e, int16_t& p) {
  KeepDegreeReadings(e, p);
  const int16_t adverb = static_cast<int16_t>(p - 1);
  SetTranslationAt(e, adverb, Letter(e, adverb, 'd', 3) == 'h' ? "least" : "best");
  MergePrevious(e, p);
  SetDegreeLetter(e, p, 's');
}

void ApplySuperlative(CEngine* e, int16_t& p) {
  KeepDegreeReadings(e, p);
  SetComparisonDegree(e, p, 2);
}

void MergeDegreeAdverb(CEngine* e, int16_t& p) {
  KeepDegreeReadings(e, p);
  Drop(e, p, "\x1E");
  const int16_t kind2 = Letter(e, p, 'd', 2), kind4 = Letter(e, p, 'd', 4);
  if (IsAdverbAt(e, p) && !IsGradableAdverbKind(kind2) &&
      (kind4 == 0 || std::strchr("xzwj", kind4) == nullptr)) {
    --p;
    Drop(e, p, "\xF7");
    return;
  }
  const int16_t adverb = static_cast<int16_t>(p - 1);
  KeepAdverbReadingAt(e, adverb);
  if (Has(e, p, 'a', kPosSecondSemantic, '8') && Letter(e, adverb, 'd', 3) == 0xE1) {
    SetTranslationAt(e, adverb, "as");
    SetCodeOfClassAt(e, p, 'a', 30, '5');
    PrependShortCodeCharsAt(e, p, "\xDB");
  }
  AddDegreeAdverbWords(e, p);
  DegreeLetterFromAdverb(e, p);
  const int16_t adverbKind = Letter(e, adverb, 'd', 3);
  if (IsAdjectiveAt(e, p)) SetCodeOfClassAt(e, p, 'a', 101, static_cast<char>(adverbKind));
  if (IsAdverbAt(e, p)) SetCodeOfClassAt(e, p, 'a', 21, static_cast<char>(adverbKind));
  AbsorbPrevious(e, p);
  e->wordInfo.SetSlotInt(GetWordIdAt(e, p), 1, 1);
  --p;
}

void MergeComparativeAdverbKept(CEngine* e, int16_t& p) {
  MergeComparativeAdverb(e, p);
  const int16_t adverb = static_cast<int16_t>(p - 1);
  KeepAdverbReadingAt(e, adverb);
  if (KeepByShortCodeAt(e, adverb, "\x17") == 0) Drop(e, adverb, "\xF7");
  MergePrevious(e, p);
}

void ApplyAsOrSo(CEngine* e, int16_t& p) {
  if (p > 2 && Letter(e, p - 2, 'd', 3) == 'j') return;
  ClearDegreeMarks(e, p);
  const int16_t adverb = static_cast<int16_t>(p - 1);
  if (IsAdverbAt(e, p) && HasSingleClassAt(e, p)) {
    Drop(e, adverb, "\xF7");
    return;
  }
  KeepDegreeReadings(e, p);
  KeepAdverbReadingAt(e, adverb);
  if (HasMark(e, adverb, "?")) Keep(e, adverb, "?\xF8\xEC");
  Drop(e, p, "\xF7");
  for (const char* mark : {"\x11", "\x13", "\x14", "\x15"}) Drop(e, adverb, mark);
  MergePrevious(e, p);
  CWord* word = GetWordAt(e, p);
  if (word != nullptr && IsAdjectiveAt(e, p)) {
    SetCodeOfClassAt(e, p, 'a', kPosSecondSemantic, 't');
    PrependShortCodeCharsAt(e, p, "2");
    MarkComparisonFrames(word);
    AppendAsAndSoCopies(word);
  }
  SetDegreeLetter(e, p, 'j');
}

void ApplyComparativeWithArticleAndAdverb(CEngine* e, int16_t& p) {
  KeepDegreeReadings(e, p);
  KeepAdverbReadingAt(e, static_cast<int16_t>(p - 2));
  ApplyComparativeWithArticle(e, p);
  const int16_t adverb = static_cast<int16_t>(p - 1);
  Keep(e, adverb, "\x17");
  Drop(e, adverb, "\xF7");
  MergePrevious(e, p);
}

void ApplyComparativeKept(CEngine* e, int16_t& p) {
  KeepDegreeReadings(e, p);
  const int16_t adverb = static_cast<int16_t>(p - 1);
  KeepAdverbReadingAt(e, adverb);
  Keep(e, adverb, "\x17");
  Drop(e, adverb, "\xF7", 'a');
  Drop(e, adverb, "\xF7", 'd');
  KeepComparativeReadings(e, p);
  MergePrevious(e, p);
}

void ApplyAsPossible(CEngine* e, int16_t& p) {
  DeleteWord(e, p);
  --p;
  const int16_t adverbMark = e->adjGramMarks.mark[kMarkOfAdverb];
  if (MarkSet(e, kMarkOfAdverb) && adverbMark > 1) {
    DeleteWord(e, static_cast<int16_t>(adverbMark - 1));
    --p;
  }
  if (p > 1 && IsArticleAt(e, static_cast<int16_t>(p - 1))) {
    --p;
    DeleteWord(e, p);
  }
  ClearDegreeMarks(e, p);
  if (CWord* word = GetWordAt(e, p)) {
    word->AddTranslationToAll(kFixedTextCode, 0, "as", 0);
    word->AddTranslationToAll(kFixedTextCode, 0, "as possible", 1);
  }
  SetCodeOfClassAt(e, p, 'a', 31, '5');
  PrependShortCodeCharsAt(e, p, "\xDB");
}

}  // namespace es_en
