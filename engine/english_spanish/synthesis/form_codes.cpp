// The items of a word by paradigm range, and the form codes of its verb
// items: set to one code with the items' flags kept, or shifted by an offset.
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/form_lists.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"

namespace en_es {
namespace {

constexpr int kFlag = 1000;
constexpr int kSecondFlag = 2000;
constexpr int16_t kParticipleForm = 61;
// The shift of a verb form code 100 (a code the transfer gives a verb
// before its tense is known) lands on the form 2 further.
constexpr int16_t kPendingForm = 100;
constexpr int16_t kPendingStep = 2;
// An adjective item of form 28 takes the offset whatever its sign.
constexpr int16_t kAdjectiveShiftForm = 28;
constexpr int16_t kPosFormExceptionMark = 1136;  // 'Z' or 'H'
constexpr int16_t kPosPerfectMark = 1104;        // 'H'
// The items that can carry the pronominal flag have a paradigm above this.
constexpr int16_t kPronominalParadigmFloor = 400;

int ReduceBelowFlag(int code) {
  while (code >= kFlag) code -= kFlag;
  return code;
}

// The new code of a verb item of code c for the code n with flag part o.
int16_t FlaggedCode(int c, int n, int o) {
  if (c > kSecondFlag) return int16_t(n + kSecondFlag);
  if (c <= kFlag || o != 0) return int16_t(n + o);
  return int16_t(n + kFlag);
}

void SetVerbFormCodes(CEngine* e, int16_t i, int16_t code, bool keepParticiple) {
  WordRecord* w = ChangeableRecord(e, i);
  if (w == nullptr) return;
  int n = code;
  int o = 0;
  while (n >= kFlag) {
    n -= kFlag;
    o += kFlag;
  }
  for (int k = 0; k < kWordArraySize; ++k) {
    if (!IsVerbParadigm(e, w->paradigms[k])) continue;
    if (keepParticiple && w->forms[k] == kParticipleForm) continue;
    w->forms[k] = FlaggedCode(w->forms[k], n, o);
  }
}

}  // namespace

int16_t FindVariantInParadigmRange(CEngine* e, int16_t i, int16_t lo, int16_t hi, int16_t after) {
  const WordRecord* w = ValidRecord(e, i);
  if (w == nullptr) return 0;
  for (int k = after < -1 ? 0 : after + 1; k < kWordArraySize - 1; ++k) {
    const int16_t p = w->paradigms[k];
    if (p == 0) return 0;
    if (p >= lo && p <= hi) return int16_t(k + 1);
  }
  return 0;
}

int16_t FindVerbVariant(CEngine* e, int16_t i, int16_t after) {
  return FindVariantInParadigmRange(e, i, int16_t(VerbBase() + 1), int16_t(VerbEnd()), after);
}

void SetWordFormCode(CEngine* e, int16_t i, int16_t n) {
  const WordRecord* w = ValidRecord(e, i);
  if (w != nullptr && (LetterAt(w, kPosFormExceptionMark) == 'Z' || LetterAt(w, kPosFormExceptionMark) == 'H' ||
                       LetterAt(w, kPosPerfectMark) == 'H')) {
    SetWordFormCodeExceptForm61(e, i, n);
    return;
  }
  SetVerbFormCodes(e, i, n, false);
}

void SetWordFormCodeExceptForm61(CEngine* e, int16_t i, int16_t n) { SetVerbFormCodes(e, i, n, true); }

void ShiftVerbFormCodes(CEngine* e, int16_t i, int16_t c) {
  WordRecord* w = ChangeableRecord(e, i);
  if (w == nullptr || c == 0) return;
  const int verbBase = VerbBase();
  const int adjectiveBase = AdjectiveBase();
  bool variantDone = false;
  int k = 0;
  for (const char* t = w->translation; *t != '\0' && k < kWordArraySize; ++t) {
    if (*t != '&' && *t != '#') continue;
    const int16_t p = w->paradigms[k];
    int16_t& form = w->forms[k];
    if (p != kFixedParadigm && !variantDone) {
      if (p > verbBase) {
        const int g = c >= kFlag || form >= kFlag ? kFlag : 0;
        const int reduced = ReduceBelowFlag(form);
        const int offset = ReduceBelowFlag(c);
        form = int16_t(reduced == kPendingForm ? g + offset + kPendingStep : reduced + offset + g);
        variantDone = true;
      } else if (p > adjectiveBase) {
        if (form == kAdjectiveShiftForm)
          form = int16_t(c + kAdjectiveShiftForm);
        else if (c < 0)
          form = int16_t(form + c);
      }
    }
    if (*t == '#') variantDone = false;
    ++k;
  }
}

void SetPronominalFormFlag(CEngine* e, int16_t i, int16_t on) {
  WordRecord* w = ChangeableRecord(e, i);
  if (w == nullptr || on == 0) return;
  bool variantDone = false;
  int k = 0;
  for (const char* t = w->translation; *t != '\0' && k < kWordArraySize; ++t) {
    if (*t != '&' && *t != '#') continue;
    int16_t& form = w->forms[k];
    if (!variantDone && w->paradigms[k] > kPronominalParadigmFloor && w->paradigms[k] != kFixedParadigm) {
      if (on > 0 && form <= kFlag) form = int16_t(form + kFlag);
      if (on < 0 && form > kFlag && form <= kSecondFlag) form = int16_t(form - kFlag);
      variantDone = true;
    }
    if (*t == '#') variantDone = false;
    ++k;
  }
}

}  // namespace en_es
