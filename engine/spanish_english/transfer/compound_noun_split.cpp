// Noun-adjective compounds split into a noun and its modifier, and a noun
// with its adjective joined into their dictionary entry.
#include <cstring>
#include <new>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/transfer/compound_nouns.h"
#include "engine/spanish_english/transfer/compound_words.h"
#include "engine/spanish_english/core/group_words.h"

namespace es_en {

using namespace transfer;

namespace {

constexpr int kPartMax = 40;

void KeepFirstReading(CWord* w) {
  while (w->homonyms.Count() > 1) w->homonyms.RemoveAt(w->homonyms.Count() - 1);
}

// "fresh water" as one translation: the noun keeps "water", the copy
// "fresh" as a pre-noun modifier.
bool SplitTranslationText(CWord* w, CWord* copy, int blank) {
  KeepFirstReading(w);
  TranslationVariant* noun = w->homonyms.GetAt(0)->GetAt(0);
  TranslationVariant* modifier = copy->homonyms.GetAt(0)->GetAt(0);
  std::memmove(noun->text, noun->text + blank, std::strlen(noun->text + blank) + 1);
  modifier->text[blank - 1] = '\0';
  modifier->code = I16(AdjStart() + 20);
  modifier->form = 1;
  return true;
}

// An adjective (or fixed) translation and a noun translation.
bool SplitTwoTranslations(CWord* w, CWord* copy) {
  CHomonym* h = w->homonyms.GetAt(0);
  const TranslationVariant* t0 = h->GetAt(0);
  const TranslationVariant* t1 = h->GetAt(1);
  if (!IsNounParadigm(t1->code) || (!IsAdjectiveParadigm(t0->code) && t0->code != kFixedTextCode)) return false;
  const bool fixed = t0->code == kFixedTextCode;
  KeepFirstReading(w);
  w->homonyms.GetAt(0)->RemoveTranslation(0);
  CHomonym* c = copy->homonyms.GetAt(0);
  c->RemoveTranslation(1);
  if (fixed) {
    c->GetAt(0)->code = I16(AdjStart() + 20);
    c->GetAt(0)->form = 1;
  }
  return true;
}

// The part of the lemma before (after) its first blank, at most 40 characters.
void LemmaPart(const char* lemma, int blank, bool after, char* out) {
  if (after)
    CopyString(lemma + blank, out, kPartMax);
  else
    CopySubstring(lemma, 0, blank - 1, out, kPartMax);
}

// One translation: the lemma's parts made into a noun and an adjective
// replace the compound and its copy.
bool SplitByLemmaWords(CEngine* e, int16_t p, const char* lemma, int blank) {
  char part[kPartMax + 1];
  LemmaPart(lemma, blank, true, part);
  MadeWord adjective = MakeWordFromText(e, part, 'a', false);
  if (adjective.word == nullptr) return false;
  LemmaPart(lemma, blank, false, part);
  MadeWord noun = MakeWordFromText(e, part, 'n', false);
  if (noun.word == nullptr) return false;
  noun.word->wordId = GetWordAt(e, p)->wordId;
  adjective.word->wordId = GetWordAt(e, I16(p + 1))->wordId;
  DeleteWordKeepRecordAt(e, I16(p + 1));
  DeleteWordKeepRecordAt(e, p);
  InsertWordCopyAt(e, p, *noun.word);
  InsertWordCopyAt(e, I16(p + 1), *adjective.word);
  return true;
}

// Several translations: the copy takes the adjective readings of the
// lemma's second part; the compound keeps its first noun translation.
bool SplitByLemmaAdjective(CEngine* e, CWord* w, CWord* copy, const char* lemma, int blank) {
  char part[kPartMax + 1];
  LemmaPart(lemma, blank, true, part);
  MadeWord adjective = MakeWordFromText(e, part, 'a', false);
  if (adjective.word == nullptr) return false;
  for (int j = 0; j < adjective.word->homonyms.Count(); ++j)
    copy->homonyms.Append(new (std::nothrow) CHomonym(*adjective.word->homonyms.GetAt(j)));
  WordKeepClassReading(e, copy, 'a');
  KeepFirstReading(w);
  CHomonym* h = w->homonyms.GetAt(0);
  while (h->Count() > 1) h->RemoveTranslation(h->Count() - 1);
  return true;
}

int Blank1(const char* text) {
  const char* b = std::strchr(text, ' ');
  return b != nullptr ? static_cast<int>(b - text) + 1 : 0;
}

bool TrySplit(CEngine* e, int16_t p, CWord* w, CWord* copy) {
  CHomonym* h = w->homonyms.GetAt(0);
  const int n = h->Count();
  const int b = n > 0 ? Blank1(h->GetAt(0)->text) : 0;
  if (b > 0 && n == 1) return SplitTranslationText(w, copy, b);
  if (b == 0 && n == 2 && SplitTwoTranslations(w, copy)) return true;
  char lemma[128];
  CopyString(h->lemma, lemma, kWordTextMax);
  const int l = Blank1(lemma);
  if (n == 1 && l > 1) return SplitByLemmaWords(e, p, lemma, l);
  if (n > 1 && IsNounParadigm(h->GetAt(0)->code) && l > 1) return SplitByLemmaAdjective(e, w, copy, lemma, l);
  return false;
}

// The modifier becomes an adjective when it has no adjective reading.
void MakeAdjectiveReadings(CEngine* e, CWord* w) {
  if (w == nullptr || WordIsAdjective(e, w)) return;
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    h->partOfSpeech = 'a';
    h->grammarCode[0] = 'a';
    h->grammarCode[4] = h->grammarCode[5] = h->grammarCode[7] = '0';
    h->grammarCode[6] = 'a';
    std::memset(h->grammarCode + 30, '0', 5);
  }
}

}  // namespace

int16_t SplitNounAdjectiveCompound(CEngine* e, int16_t p) {
  CWord* w = GetWordAt(e, p);
  if (w == nullptr || FirstHomonym(w) == nullptr || FirstHomonym(w)->Count() == 0) return 0;
  const bool plural = CanBePlural(e, w, 'n') != 0;
  CWord* copy = InsertWordCopyAt(e, I16(p + 1), *w);
  if (copy == nullptr) return 0;
  GiveOwnWordId(e, copy);
  KeepFirstReading(copy);
  if (!TrySplit(e, p, GetWordAt(e, p), GetWordAt(e, I16(p + 1)))) {
    e->wordInfo.InheritSpan(GetWordAt(e, p)->wordId, GetWordAt(e, I16(p + 1))->wordId);
    DeleteWordOrPositionAt(e, I16(p + 1));
    return 0;
  }
  MakeAdjectiveReadings(e, GetWordAt(e, I16(p + 1)));
  NormalizeHomonymsLight(e, GetWordAt(e, p));
  // The noun, its modifier and the word at p + 3 take the plural the
  // compound allowed.
  if (plural)
    for (int16_t q : {p, I16(p + 1), I16(p + 3)})
      if (IsValidPosition(e, q)) AllowPluralAt(e, q);
  SetCodeAt(e, p, 350, '0');
  return 1;
}

int16_t JoinNounAdjectiveEntry(CEngine* e, int16_t p) {
  if (e == nullptr || e->wordList == nullptr || !IsValidPosition(e, I16(p + 2))) return 0;
  if (!IsNounAt(e, p) || !IsAdjectiveAt(e, I16(p + 1)) || !AgreesAt(e, p, 'n', p + 1, 'a', 0)) return 0;
  char text[kWordTextMax + 1];
  ConcatStrings(GetLemmaAt(e, p), " ", text, kWordTextMax);
  ConcatStrings(text, GetLemmaAt(e, I16(p + 1)), text, kWordTextMax);
  MadeWord joined = MakeWordFromText(e, text, 'n', true);
  if (joined.word == nullptr || !joined.fromDictionary) return 0;
  CWord* noun = GetWordAt(e, p);
  CWord* adjective = GetWordAt(e, I16(p + 1));
  e->wordInfo.InheritSpan(noun->wordId, adjective->wordId);
  joined.word->wordId = noun->wordId;
  adjective->wordId = 0;  // its record is merged into the noun's
  if (InsertWordCopyAt(e, p, *joined.word) == nullptr) return 0;
  DeleteWordKeepRecordAt(e, I16(p + 1));
  DeleteWordOrPositionAt(e, I16(p + 1));
  return 1;
}

}  // namespace es_en
