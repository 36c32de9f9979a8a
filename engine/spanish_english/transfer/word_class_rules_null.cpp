// The word-class rule of null words (words the dictionary does not know):
// noun or name readings from the neighbours and the capitals, runs joined,
// a bracketed gender ending dropped; every word seen gets position 1 'U'.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/transfer/word_class_rules.h"
#include "engine/spanish_english/transfer/word_class_rules_null.h"

namespace es_en {

using namespace word_class;

namespace {

constexpr int kRunTranslationsMax = 10;
constexpr int kRegularNoun = 1;     // paradigm offsets from the noun start
constexpr int kInvariableNoun = 20;

bool Upper(char ch) { return IsUpperLetter(ch, CASE_MODE_CP850); }

// The translation of the first reading that holds the word's text.
TranslationVariant* TextTranslation(CEngine* e, CWord* w) {
  CHomonym* h = FirstHomonym(w);
  if (h == nullptr || h->Count() == 0) return nullptr;
  int t = h->Count() - 1;
  if (h->Count() > 2 && (IsQuoteChar(e, h->GetAt(t)->text[0]) != 0 || IsBracketChar(e, h->GetAt(t)->text[0]) != 0)) --t;
  return h->GetAt(t);
}

bool EndsInS(const char* text) {
  const size_t length = std::strlen(text);
  return length > 1 && (text[length - 1] == 's' || text[length - 1] == 'S');
}

// The first reading becomes a noun of semantic class `semClass`; a non-zero
// code goes to the text translation with form 1. A text that ends in "s"
// already holds its plural, so a regular noun keeps it in every form, or the
// English plural would add a second "s" ("los widgets", "largos desvarios").
void MakeNounReading(CEngine* e, int p, char semClass, int code) {
  CWord* w = W(e, p);
  CHomonym* h = FirstHomonym(w);
  if (h == nullptr) return;
  std::memset(h->grammarCode, '0', kGrammarCodeSize);
  h->grammarCode[kGrammarCodeSize] = '\0';
  h->partOfSpeech = 'n';
  h->grammarCode[0] = 'n';
  h->grammarCode[2] = '\x0C';
  h->grammarCode[8] = semClass;
  TranslationVariant* t = TextTranslation(e, w);
  if (code != 0 && t != nullptr) {
    const int nounStart = transfer::NounStart();
    if (code == nounStart + kRegularNoun && EndsInS(t->text)) code = nounStart + kInvariableNoun;
    t->code = I16(code);
    t->form = 1;
  }
}

bool FirstOfClause(CEngine* e, int p) { return p == (e->wordList != nullptr ? 1 : 0) || Delimiter(e, p - 1); }
bool Determiner(CEngine* e, int p) { return Has(e, p, 't') || Has(e, p, 's'); }

// Case 6: a clause-initial capitalised word joined with the noun after it.
void JoinWithNounAfter(CEngine* e, int16_t& p) {
  CWord* w = W(e, p);
  CWord* next = W(e, p + 1);
  CHomonym* h = FirstHomonym(next);
  if (h == nullptr || h->Count() >= kRunTranslationsMax || !HasCodeIn(e, p + 1, 'n', 8, "nya")) return;
  if (SameEnclosureAt(e, p, I16(p + 1)) == 0) return;
  if (!((V(e, p - 1) && w->caseMark == next->caseMark) || (next->caseMark == 'L' && FirstOfClause(e, p)))) return;
  JoinWords(e, p, I16(p + 1), I16(p + 1));
  e->wordInfo.MergeSpans(GetWordIdAt(e, p), GetWordIdAt(e, I16(p + 1)));
  Drop(e, p);
}

// Cases 1 to 7; false when none applies. `dropped` when the word went.
bool NounCases(CEngine* e, int16_t& p, bool& dropped) {
  CWord* w = W(e, p);
  const char kind = w->tokenClass, caseMark = w->caseMark;
  const TranslationVariant* t = TextTranslation(e, w);
  const char* text = t != nullptr ? t->text : "";
  const size_t length = std::strlen(text);
  const bool wordOrName = kind == 'W' || kind == 'N';
  const int nounStart = transfer::NounStart();
  if (NullWord(e, p) && V(e, p - 1) && wordOrName && (caseMark == 'L' || caseMark == 'C') && Determiner(e, p - 1)) {
    const bool feminine = (Has(e, p - 1, 't') && !CanBe(e, 1, 3, p - 1, 't')) ||
                          (Has(e, p - 1, 's') && !CanBe(e, 1, 3, p - 1, 's'));
    MakeNounReading(e, p, 'g', nounStart + (feminine ? 21 : kRegularNoun));
    return true;
  }
  if (V(e, p - 1) && length > 1 && wordOrName &&
      (Determiner(e, p - 1) || (CodeIs(e, p - 1, 'p', 3, 'd') && HasGroupNoun(e, p - 1, 0) && !HasGroupNoun(e, p, 1)) ||
       (Single(e, p - 1) && HasCodeIn(e, p - 1, 'a', 6, "afe")))) {
    MakeNounReading(e, p, 'x', nounStart + kRegularNoun);
    return true;
  }
  CHomonym* first = FirstHomonym(w);
  const char* firstText = first != nullptr && first->Count() > 0 ? first->GetAt(0)->text : "";
  if (NullWord(e, p) && kind == 'W' && V(e, p - 1) && std::strcmp(text, "e") == 0 &&
      IsBracketChar(e, firstText[0]) != 0 &&
      (Determiner(e, p - 1) || Has(e, p - 1, 'a') || Has(e, p - 1, 'n'))) {
    Drop(e, p);
    --p;
    dropped = true;
    return true;
  }
  const bool capital = caseMark == 'L' || caseMark == 'C' || Upper(text[0]) || (text[0] == '"' && Upper(text[1]));
  if (NullWord(e, p) && kind == 'W' && capital && length > 1 && (!V(e, p - 1) || !Determiner(e, p - 1))) {
    MakeNounReading(e, p, 'y', nounStart + 21);
    if (CodeIs(e, p - 1, 'p', 3, 'd') && V(e, p + 2) && CodeIs(e, p + 1, 'p', 3, 'a') && Single(e, p + 2) &&
        Has(e, p + 2, 'n') && caseMark == W(e, p + 2)->caseMark) {
      CHomonym* own = FirstHomonym(w);
      CHomonym* other = FirstHomonym(W(e, p + 2));
      own->grammarCode[8] = other->grammarCode[8];
      own->grammarCode[32] = other->grammarCode[32];
    }
    return true;
  }
  const bool initial = FirstOfClause(e, p) && length > 1 && Upper(w->text[0]);
  if (initial && kind == 'W' && V(e, p + 1) && FitsCombinedTranslations(e, p, I16(p + 1)) != 0 &&
      (HasCodeIn(e, p + 1, 'n', 8, "nya") || (Single(e, p + 1) && Has(e, p + 1, 'v')))) {
    MakeNounReading(e, p, 'n', nounStart + 21);
    JoinWithNounAfter(e, p);
    return true;
  }
  if (initial && kind == 'N' && Single(e, p + 1) && Has(e, p + 1, 'v')) {
    MakeNounReading(e, p, 'g', 0);
    return true;
  }
  return false;
}

}  // namespace

void TranslateNullWord(CEngine* e, int16_t& p) {
  if (e == nullptr || !V(e, p)) return;
  bool dropped = false;
  if (NounCases(e, p, dropped)) {
    if (dropped) return;
    NormalizeHomonyms(e, W(e, p));
    SetAll(W(e, p), 1, 'U');
    return;
  }
  CWord* w = W(e, p);
  if (V(e, p - 1) && GetCode1At(e, I16(p - 1)) == 'U' && w->tokenClass == 'W' && W(e, p - 1)->tokenClass == 'W' &&
      SameEnclosureAt(e, I16(p - 1), p) != 0 && FitsCombinedTranslations(e, I16(p - 1), p) != 0) {
    e->wordInfo.InheritSpan(GetWordIdAt(e, I16(p - 1)), GetWordIdAt(e, p));
    JoinWords(e, I16(p - 1), p, I16(p - 1));
    Drop(e, p);
    --p;
  }
  SetAll(W(e, p), 1, 'U');
}

}  // namespace es_en
