// Spanish word forms: the stem with the ending the dictionary gives for the
// paradigm and form, the participle forms 63 to 65 built from form 61, and
// the reflexive clitic put before a finite form or glued to the end of an
// infinitive, gerund or imperative. Realising a whole translation text.
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"

namespace en_es {
namespace {

constexpr int kFormMax = kWordFormSize - 1;
constexpr int kDictionaryTextSize = 256;
constexpr int kMarkerPrefixMax = 6;  // five markers and the TAB
constexpr int kReflexive = 1000;
constexpr int16_t kParticipleForm = 61;
constexpr int16_t kFirstBuiltForm = 63;
constexpr int16_t kLastBuiltForm = 65;
constexpr int16_t kLastProclitic = 55;

// The clitic in front of forms 2 to 55, by person ((form - 2) mod 6).
constexpr const char* kProclitics[] = {"me", "te", "se", "nos", "os", "se"};
static_assert(sizeof kProclitics / sizeof kProclitics[0] == 6);

// The clitic glued to a form above 55; the last letter dropped first for
// 58 and 59; no stress mark for 59.
struct Enclitic {
  int16_t form;
  const char* text;
  bool dropLast;
  bool stress;
};
constexpr Enclitic kEnclitics[] = {
    {56, "te", false, true},
    {58, "nos", true, true},
    {59, "os", true, false},
};
constexpr Enclitic kOtherEnclitic = {0, "se", false, true};

// Plain vowels and the same letters with the acute accent (code page 850).
constexpr char kPlainVowels[] = "aeiouAEIOU";
constexpr char kStressedVowels[] = "\xA0\x82\xA1\xA2\xA3\xB5\x90\xD6\xE0\xE9";
static_assert(sizeof kPlainVowels == sizeof kStressedVowels);

void Append(char* out, const char* text) {
  const size_t used = std::strlen(out);
  if (used >= size_t(kFormMax)) return;
  std::strncat(out, text, size_t(kFormMax) - used);
}

void CopyCut(char* out, const char* text) {
  out[0] = '\0';
  Append(out, text);
}

// A vowel whose base letter is a, e, i, o, u or y, also with a mark; a 'y'
// only at the end of the form (elsewhere it is a consonant: "oye").
bool IsStressVowel(const char* form, int k) {
  const char c = form[k];
  if ((c == 'y' || c == 'Y') && form[k + 1] != '\0') return false;
  return IsVowelLetter(c, 0) != 0 || (c != '\0' && std::strchr(kStressedVowels, c) != nullptr);
}

// An unmarked i, u or y: it forms one syllable with a vowel beside it.
bool IsWeakVowel(char c) { return c != '\0' && std::strchr("iuyIUY", c) != nullptr; }

// The acute accent on the vowel that carries the stress once the clitic
// makes the form one syllable longer: the second syllable from the end,
// counted by vowel groups (a weak vowel beside another vowel joins its
// syllable: "viviendo" gives "viviéndo", "sigue" gives "sígue"). A form of
// one syllable, or a syllable already marked, is left as it is. In the
// syllable the a, e or o is marked, else its last vowel; a 'y' never.
void MarkStress(char* form) {
  int groups = 0;
  int k = int(std::strlen(form)) - 1;
  while (k >= 0) {
    if (!IsStressVowel(form, k)) {
      --k;
      continue;
    }
    int first = k;
    while (first > 0 && IsStressVowel(form, first - 1) && (IsWeakVowel(form[first]) || IsWeakVowel(form[first - 1])))
      --first;
    if (++groups == 2) {
      int target = -1;
      for (int j = k; j >= first; --j) {
        if (std::strchr(kStressedVowels, form[j]) != nullptr) return;  // marked already
        if (target < 0 && std::strchr("aeoAEO", form[j]) != nullptr) target = j;
      }
      if (target < 0) target = form[k] == 'y' || form[k] == 'Y' ? first : k;
      const char* plain = std::strchr(kPlainVowels, form[target]);
      if (plain != nullptr) form[target] = kStressedVowels[plain - kPlainVowels];
      return;
    }
    k = first - 1;
  }
}

void AttachClitic(char* out, int16_t form) {
  if (form == 1) {
    Append(out, "se");
    return;
  }
  if (form <= kLastProclitic) {
    char form_text[kWordFormSize];
    CopyCut(form_text, out);
    CopyCut(out, kProclitics[(form - 2) % 6]);
    Append(out, " ");
    Append(out, form_text);
    return;
  }
  const Enclitic* enclitic = &kOtherEnclitic;
  for (const Enclitic& e : kEnclitics)
    if (e.form == form) enclitic = &e;
  const size_t length = std::strlen(out);
  if (enclitic->dropLast && length > 0) out[length - 1] = '\0';
  if (enclitic->stress) MarkStress(out);
  Append(out, enclitic->text);
}

// The paradigm's form count by its class; 0 for a paradigm of no class.
int FormCountOf(CEngine* e, int16_t paradigm) {
  if (IsNounParadigm(e, paradigm)) return NounFormCount();
  if (IsAdjectiveParadigm(e, paradigm)) return AdjectiveFormCount();
  if (IsVerbParadigm(e, paradigm)) return VerbFormCount();
  return 0;
}

void Missing(char* out, const char* stem, uint32_t options) {
  if (options & kFormMissingAlone) {
    std::strcpy(out, "&");
    return;
  }
  CopyCut(out, stem);
  Append(out, "&");
}

}  // namespace

void BuildWordForm(CEngine* e, const char* stem, int16_t paradigm, int16_t formCode, char* out, uint32_t options) {
  if (stem == nullptr) stem = "";
  if (paradigm == kFixedParadigm) {
    CopyCut(out, stem);
    return;
  }
  const int flag = formCode / kReflexive;
  // Both flags come off for the look-up; the flag alone decides the clitic.
  const int16_t form = formCode > kReflexive ? int16_t(formCode % kReflexive) : formCode;
  char text[kDictionaryTextSize];
  if (IsVerbParadigm(e, paradigm) && form >= kFirstBuiltForm && form <= kLastBuiltForm) {
    CopyCut(out, stem);
    GetDictionaryText(e, text, paradigm, kParticipleForm);
    const size_t length = std::strlen(text);
    if (length > 0) text[length - 1] = '\0';
    Append(out, text);
    GetDictionaryText(e, text, int16_t(AdjectiveBase() + 1), int16_t(form - kParticipleForm));
    Append(out, text);
    return;
  }
  if (paradigm <= NounBase() || form < 1 || paradigm > VerbEnd() || form > FormCountOf(e, paradigm)) {
    Missing(out, stem, options);
    return;
  }
  GetDictionaryText(e, text, paradigm, form);
  if (std::strcmp(text, "&") == 0) {
    if (options & kFormMissingAlone)
      std::strcpy(out, "&");
    else
      CopyCut(out, stem);
    return;
  }
  CopyCut(out, stem);
  Append(out, text);
  if ((options & kFormWithClitic) && flag != 0 && IsVerbParadigm(e, paradigm) && form != kParticipleForm)
    AttachClitic(out, form);
}

int16_t HasWordForm(CEngine* e, int16_t paradigm, int16_t form) {
  if (paradigm == kFixedParadigm) return 1;
  char text[kWordFormSize];
  if (paradigm < NounBase()) {
    GetDictionaryText(e, text, paradigm, form);
  } else {
    BuildWordForm(e, "", paradigm, form, text, kFormMissingAlone | 1);
  }
  return std::strcmp(text, "&") != 0 ? 1 : 0;
}

void InflectTranslation(CEngine* e, char* text, int16_t* paradigms, int16_t* forms, int16_t* count) {
  char work[kWordFormSize];
  CopyCut(work, text);
  char result[kWordFormSize] = {};
  char item[kWordFormSize];
  char form[kWordFormSize];
  const int n = count != nullptr ? *count : 0;
  int k = 0;
  for (; k < n && k < kWordArraySize && paradigms[k] != 0 && work[0] != '\0'; ++k) {
    SplitFirstItem(work, item);
    size_t length = std::strlen(item);
    char terminator[2] = {};
    if (length > 0 && (item[length - 1] == '&' || item[length - 1] == '#')) {
      terminator[0] = item[--length];
      item[length] = '\0';
    }
    const char* stem = item;
    char prefix[kMarkerPrefixMax + 1] = {};
    if (const char* tab = std::strchr(item, '\t'); tab != nullptr && tab - item < kMarkerPrefixMax) {
      std::memcpy(prefix, item, size_t(tab - item + 1));
      stem = tab + 1;
    }
    if (paradigms[k] >= kFixedParadigm)
      CopyCut(form, stem);
    else
      BuildWordForm(e, stem, paradigms[k], forms[k], form, 0);
    Append(result, prefix);
    Append(result, form);
    Append(result, terminator);
  }
  const size_t length = std::strlen(result);
  if (length > 0)
    result[length - 1] = '#';
  else
    std::strcpy(result, "#");  // nothing realised: the empty translation
  std::strcpy(text, result);
  for (int j = 0; j < k; ++j) {
    paradigms[j] = kFixedParadigm;
    forms[j] = 0;
  }
}

void GetWordInflected(CEngine* e, int16_t i) {
  if (e->words == nullptr || i < 1 || i > e->wordCount) return;
  WordRecord& w = e->words[i];
  int16_t count = kWordArraySize;
  InflectTranslation(e, w.translation, w.paradigms, w.forms, &count);
}

}  // namespace en_es
