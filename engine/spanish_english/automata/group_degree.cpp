// Degree of adjectives and adverbs: the English comparative and superlative,
// the degree letters, and the cleaning of a degree word's readings.
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/automata/group_degree_shared.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

using namespace group_rules;

const char MARKED_READING_CHARS[] =
    "\x11\x13\x14\x15\x17\x18\x1E\x1F~?\xAB\xAC\xB5\xBA\xBC\xDB\xEC\xF7\xF8";

namespace {

constexpr int kDictionaryTextSize = 256;
constexpr int kAdjectiveDegreeCode = 45;  // adjectiveParadigmStart + 45: the form is the whole text

const char* DegreeWord(int16_t degree) { return degree == 2 ? "most" : "more"; }

bool InRangeStrict(int16_t code, int16_t lo, int16_t hi) { return lo < code && code < hi; }

// The ending of the comparative (text 2) or superlative (text 3) of an
// adjective paradigm; empty when the paradigm has none ("&", or no text).
void ReadDegreeEnding(CEngine* e, int16_t code, int16_t degree, char* out) {
  out[0] = '\0';
  if (GetDictionaryText(e, out, code, static_cast<int16_t>(degree == 2 ? 3 : 2)) < 0) out[0] = '\0';
  if (std::strcmp(out, "&") == 0) out[0] = '\0';
}

// "A and B": the translation after the "and" gets the degree too; the index
// to go on with, or -1 when the reading is done.
int AfterCoordination(const CHomonym* h, int j) {
  if (j + 2 < h->Count() && std::strcmp(h->GetAt(j + 1)->text, "and") == 0) return j + 2;
  return -1;
}

// Translation j of reading r is in the adjective block; the next j or -1.
int DegreeOfAdjectiveTranslation(CEngine* e, int16_t w, int r, int j, int16_t degree) {
  CHomonym* h = GetHomonymAt(e, w, static_cast<int16_t>(r));
  TranslationVariant* v = h->GetAt(j);
  char ending[kDictionaryTextSize];
  ReadDegreeEnding(e, v->code, degree, ending);
  if (ending[0] != '\0') {
    const size_t used = std::strlen(v->text);
    if (used < size_t(kVariantTextMax - 1)) std::strncat(v->text, ending, size_t(kVariantTextMax - 1) - used);
    v->code = static_cast<int16_t>(AdjectiveParadigmStart() + kAdjectiveDegreeCode);
    v->form = static_cast<int16_t>(degree + 1);
  } else if (j > 0) {
    if (h->InsertTranslation(j, NewTranslationVariant(DegreeWord(degree), kFixedTextCode, 0))) ++j;
  } else if (degree == 2) {
    if (h->InsertTranslation(0, NewTranslationVariant("most", kFixedTextCode, 0))) ++j;
  } else {
    PrefixTranslationSeparatedAt(e, w, static_cast<int16_t>(r), "more");
  }
  return AfterCoordination(h, j);
}

// Walks reading r; false when the whole word was replaced (stop the readings).
bool DegreeOfReading(CEngine* e, int16_t w, int r, int16_t degree) {
  const int16_t adjLo = AdjectiveParadigmStart();
  for (int j = 0; j >= 0;) {
    CHomonym* h = GetHomonymAt(e, w, static_cast<int16_t>(r));
    if (h == nullptr || j >= h->Count()) return true;
    const int16_t code = h->GetAt(j)->code;
    if (code >= adjLo && code <= adjLo + 80) {
      j = DegreeOfAdjectiveTranslation(e, w, r, j, degree);
    } else if (code == kFixedTextCode) {
      const int16_t kind = Letter(e, w, 'd', 3);
      if (degree == 2 && (kind == 'm' || kind == 'h')) {
        SetTranslationAt(e, w, kind == 'm' ? "most" : "least");
        return false;
      }
      PrefixTranslationSeparatedAt(e, w, static_cast<int16_t>(r), DegreeWord(degree));
      return true;
    } else if (InRangeStrict(code, VerbParadigmStart(), VerbParadigmEnd())) {
      PrefixTranslationSeparatedAt(e, w, static_cast<int16_t>(r), DegreeWord(degree));
      return true;
    } else {
      ++j;
    }
  }
  return true;
}

bool PrecededByAgreeingDeterminer(CEngine* e, int16_t p) {
  if (!IsPronAdjectiveAt(e, static_cast<int16_t>(p - 1))) return false;
  return AgreesAt(e, p - 1, 's', p, 'a', 0) || AgreesAt(e, p - 1, 's', p, 'e', 0);
}

}  // namespace

void SetDegreeLetter(CEngine* e, int16_t p, char letter) {
  SetCodeOfClassAt(e, p, 'a', 31, letter);
  SetCodeOfClassAt(e, p, 'd', 5, letter);
  if (IsParticipleAt(e, p) || IsGerundAt(e, p)) SetCodeOfClassAt(e, p, 'v', 3, letter);
}

void SetComparisonDegree(CEngine* e, int16_t w, int16_t degree) {
  CWord* word = GetWordAt(e, w);
  if (word == nullptr || (degree != 1 && degree != 2)) return;
  Drop(e, w, "\x17\xF7");
  if (degree == 2) {
    if (HasMark(e, w, "\xAC")) {
      Keep(e, w, "\xAC");
      SetDegreeLetter(e, w, 's');
      return;
    }
    Drop(e, w, "\xAB");
    if (IsDegreeAdverb(e, w)) {
      word->DropHomonymsWithCode(NounParadigmStart(), AdjectiveParadigmStart());
      word->DropHomonymsWithCode(VerbParadigmStart(), VerbParadigmEnd());
      Drop(e, w, "\x13\x14\x15\x17\x18\xF7");
    }
  }
  for (int r = 0; r < HomonymCountAt(e, w); ++r)
    if (!DegreeOfReading(e, w, r, degree)) break;
  SetDegreeLetter(e, w, degree == 2 ? 's' : 'q');
}

void MarkSuperlativeWord(CEngine* e, int16_t p) {
  const bool superlative = Has(e, p, 'a', 31, 's') || (IsParticipleAt(e, p) && Has(e, p, 'v', 3, 's'));
  if (!superlative || PrecededByAgreeingDeterminer(e, p)) return;
  SetCodeOfClassAt(e, p, 'a', kPosSecondSemantic, 'z');
  PrependShortCodeCharsAt(e, p, "1");  // cut to the 10 characters a short code holds
}

void ApplyPossessiveSuperlative(CEngine* e, int16_t p) {
  const int16_t before = static_cast<int16_t>(p - 1), noun = static_cast<int16_t>(p + 1);
  if (!IsValidPosition(e, before) || !IsValidPosition(e, noun)) return;
  if (!IsAdjectiveAt(e, p) || HasSingleClassAt(e, p) == 0 || !Has(e, p, 'a', 31, 'q')) return;
  if (IsPossessiveDeterminerAt(e, before) == 0 || !IsNounAt(e, noun) || IsPreModifierOf(e, p, noun) == 0) return;
  const CHomonym* h = GetHomonymAt(e, p, 0);
  if (h == nullptr || h->Count() == 0) return;
  char ending[kDictionaryTextSize];
  ReadDegreeEnding(e, h->GetAt(0)->code, 2, ending);
  if (ending[0] != '\0') ApplySuperlative(e, p);
}

void KeepDegreeReadings(CEngine* e, int16_t a) {
  CWord* word = GetWordAt(e, a);
  if (word == nullptr) return;
  DropNounReadingAt(e, a);
  DropPronounReadingAt(e, a);
  DropSubordinatorReadingAt(e, a);
  DropPronAdjectiveReadingAt(e, a);
  if (IsNumeralAt(e, a)) Drop(e, a, "\xBA");
  word->DropHomonymsWithCode(NounParadigmStart(), AdjectiveParadigmStart());
  const bool participle = IsParticipleAt(e, a) != 0, gerund = IsGerundAt(e, a) != 0;
  if (!participle && !gerund) DropVerbReadingAt(e, a);
  if (!IsAdjectiveAt(e, a)) return;
  const bool auxiliaryBefore = a > 2 && WordHasCodeIn(e, GetWordAt(e, static_cast<int16_t>(a - 2)), 'v', kPosVerbFamily, "123");
  if (!IsAdverbAt(e, a) && gerund && (!participle || (HasStarGovernmentFlag2At(e, a) && !auxiliaryBefore))) {
    KeepAdjectiveReadingAt(e, a);
    return;
  }
  if (a > 1 && participle && !IsDegreeAdverb(e, a - 1)) {
    const int16_t kind = Letter(e, a - 1, 'd', 4);
    if (kind != 0 && std::strchr("xyzwj", kind) != nullptr) KeepParticipleReadingAt(e, a);
  }
}

namespace group_rules {

bool IsPlainSingleAdverb(CEngine* e, int16_t p) {
  if (!IsAdverbAt(e, p) || !HasSingleClassAt(e, p)) return false;
  return !IsGradableAdverbKind(Letter(e, p, 'd', 2));
}

void TakeOverSpan(CEngine* e, int16_t p, int16_t q) {
  const int32_t keep = GetWordIdAt(e, p), gone = GetWordIdAt(e, q);
  if (q < p)
    e->wordInfo.MergeSpans(gone, keep);
  else
    e->wordInfo.InheritSpan(keep, gone);
}

void DeleteWord(CEngine* e, int16_t p) { DeleteWordListWordAt(e, p); }

}  // namespace group_rules

}  // namespace es_en
