// Inflected-form identification: the form code of an ending within its
// paradigm (nouns, adjectives) and the feature rows of a verb ending.
#include "engine/spanish_english/lexical/form_identification.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/char_class.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

using lexical::kNoForm;
using lexical::ParadigmRange;

namespace {

constexpr int kFormTextSize = 256;  // GetDictionaryText answers at most 255 characters

// Header indexes of the Spanish paradigm ranges and their form counts.
constexpr int kNounMax = 13, kAdjectiveMax = 14, kVerbMax = 15;
constexpr int kNounFormCount = 6, kAdjectiveFormCount = 7, kVerbFormCount = 8;

int16_t FormCountOf(int16_t paradigm) {
  switch (lexical::RangeOfParadigm(paradigm)) {
    case ParadigmRange::kNoun: return g_flexHeader[kNounFormCount];
    case ParadigmRange::kAdjective: return g_flexHeader[kAdjectiveFormCount];
    case ParadigmRange::kVerb: return g_flexHeader[kVerbFormCount];
    default: return 0;
  }
}

// The form texts of one paradigm compared with one ending.
class CFormMatcher {
 public:
  CFormMatcher(CEngine* e, int16_t paradigm, const char* ending)
      : e_(e), paradigm_(paradigm), ending_(ending), count_(FormCountOf(paradigm)) {}

  int16_t count() const { return count_; }

  // Form i equals the ending as written; with `unaccented`, only after its
  // last accent was taken off (a text without accent does not count).
  bool Equals(int16_t i, bool unaccented) const {
    char text[kFormTextSize];
    GetDictionaryText(e_, text, paradigm_, i);
    if (unaccented && RemoveLastAccent(e_, text) == 0) return false;
    return std::strcmp(text, ending_) == 0;
  }
  // The first form above `after` that equals the ending (as written, or, when
  // loose, also without its accent); 0 when none.
  int16_t NextEqual(int16_t after, bool loose) const {
    for (int16_t i = static_cast<int16_t>(after + 1); i <= count_; ++i)
      if (Equals(i, false) || (loose && Equals(i, true))) return i;
    return 0;
  }

 private:
  CEngine* e_;
  int16_t paradigm_;
  const char* ending_;
  int16_t count_;
};

// --- Adjectives ------------------------------------------------------------------

// The code of a first match at form i. Forms 1 and 11 are told apart by the
// forms that equal the ending after them.
int16_t AdjectiveCode(const CFormMatcher& m, int16_t i, bool loose) {
  auto next = [&](int16_t after) { return m.NextEqual(after, loose); };
  switch (i) {
    case 1: {
      const int16_t j = next(1);
      if (loose) return j != 2 ? 1 : (next(2) != 0 ? 12 : 7);
      if (j == 0) return 1;
      if (j == 2) {
        const int16_t k = next(2);
        return (k == 0 || k == 11 || k == 12) ? 7 : 12;
      }
      if (j == 11) {
        const int16_t k = next(11);
        return k == 0 ? 1 : (k == 12 ? 7 : 12);
      }
      return 12;
    }
    case 2: return 2;
    case 3: return next(3) == 4 ? 11 : 3;
    case 4: return 4;
    case 5: return lexical::kAdverbForm;
    case 6: case 7: case 8: case 9: return static_cast<int16_t>(i + 8);  // 14..17
    case 11: return next(11) == 12 ? 7 : 1;
    case 12: return 12;
    default: return kNoForm;  // form 10 and forms above 12 give no code
  }
}

int16_t IdentifyAdjectiveForm(const CFormMatcher& m, int16_t* accentFlag) {
  for (int16_t i = 1; i <= m.count(); ++i)
    if (m.Equals(i, false)) return AdjectiveCode(m, i, false);
  for (int16_t i = 1; i <= m.count(); ++i) {
    if (!m.Equals(i, true)) continue;
    *accentFlag = 1;
    return i <= 9 ? AdjectiveCode(m, i, true) : kNoForm;
  }
  return kNoForm;
}

// --- Nouns -----------------------------------------------------------------------

// By the paradigm's first letter: form 1 alone, forms 1 and 2 equal, form 2.
struct NounFormRow {
  char letter;
  int16_t firstAlone, firstAndSecond, second;
};
constexpr NounFormRow kNounForms[] = {
    {'m', 1, 5, 3},
    {'g', 2, 6, 4},
    {'x', lexical::kBothNumbersForm, kNoForm, 4},
    {'y', 7, 12, 11},
    {'s', 14, kNoForm, kNoForm},
};
static_assert(sizeof(kNounForms) / sizeof(kNounForms[0]) == 5);

int16_t NounCode(const CFormMatcher& m, int16_t i, char letter, bool loose) {
  for (const NounFormRow& row : kNounForms) {
    if (row.letter != letter) continue;
    if (i == 1) return m.NextEqual(1, loose) == 2 ? row.firstAndSecond : row.firstAlone;
    return i == 2 ? row.second : kNoForm;
  }
  return kNoForm;
}

int16_t IdentifyNounForm(CEngine* e, const CFormMatcher& m, int16_t paradigm, int16_t* accentFlag) {
  char letter = 0, second = 0;
  GetParadigmLetters(e, paradigm, &letter, &second);
  for (bool unaccented : {false, true}) {
    for (int16_t i = 1; i <= m.count(); ++i) {
      if (!m.Equals(i, unaccented)) continue;
      const int16_t code = NounCode(m, i, letter, unaccented);
      if (code == kNoForm) continue;
      if (unaccented) *accentFlag = 1;
      return code;
    }
  }
  return kNoForm;
}

// --- Verbs -----------------------------------------------------------------------

struct VerbRow {
  int16_t person, number, gender, form;
};
struct VerbFormRows {
  int16_t index;
  VerbRow row;
};
// The forms outside the finite tenses 2..55; 62 (the gerund) has four rows.
constexpr VerbFormRows kVerbFormRows[] = {
    {1, {0, 0, 0, 512}},
    {56, {2, 1, 0, 256}},  {57, {4, 1, 0, 256}},  {58, {1, 2, 0, 256}},
    {59, {2, 2, 0, 256}},  {60, {4, 2, 0, 256}},
    {61, {4, 1, 1, 2048}}, {66, {4, 1, 1, 2048}}, {72, {4, 1, 1, 2048}},
    {63, {4, 1, 2, 2048}}, {67, {4, 1, 2, 2048}}, {73, {4, 1, 2, 2048}},
    {64, {4, 2, 1, 2048}}, {68, {4, 2, 1, 2048}}, {74, {4, 2, 1, 2048}},
    {65, {4, 2, 2, 2048}}, {69, {4, 2, 2, 2048}}, {75, {4, 2, 2, 2048}},
    {62, {0, 1, 1, 1024}}, {62, {0, 1, 2, 1024}}, {62, {0, 2, 1, 1024}}, {62, {0, 2, 2, 1024}},
    {70, {1, 1, 0, 8}},    {71, {4, 1, 0, 8}},
};

// First form index of each finite tense; the tense bit doubles from one to the next.
constexpr int16_t kTenseStarts[] = {2, 8, 14, 20, 26, 32, 38, 50, 56};

// The rows of form index o; the number written.
int VerbRowsOf(int16_t o, VerbRow* out) {
  if (o >= 2 && o <= 55) {
    int tense = 0;
    while (o >= kTenseStarts[tense + 1]) ++tense;
    const int16_t number = ((o - 1) % 6 >= 1 && (o - 1) % 6 <= 3) ? 1 : 2;
    out[0] = {static_cast<int16_t>(1 << ((o + 1) % 3)), number, 0, static_cast<int16_t>(1 << tense)};
    return 1;
  }
  int n = 0;
  for (const VerbFormRows& r : kVerbFormRows)
    if (r.index == o) out[n++] = r.row;
  return n;
}

// The infinitive and the participles carry their values as dictionary copies too.
bool CopiesDictionaryColumns(int16_t o) { return o == 1 || (o >= 61 && o <= 69) || (o >= 72 && o <= 75); }

// A row is present when one of its columns 0..4 is set (an infinitive row has
// no number). New rows go after the present ones, so none is overwritten.
int FirstFreeRow(const FeatureMatrix& m) {
  int r = 0;
  while (r < kFeatureRows) {
    bool present = false;
    for (int c = 0; c <= kFeatureAnimacy; ++c) present = present || m[r][c] != 0;
    if (!present) break;
    ++r;
  }
  return r;
}

constexpr int kVerbMarkColumn = 10;

void AddVerbRows(CWord* word, int16_t o, int16_t mark) {
  VerbRow rows[4];
  const int n = VerbRowsOf(o, rows);
  ForEachReading(word, [&](CHomonym* h) {
    if (h->partOfSpeech != 'v') return;
    int last = -1;
    for (int k = 0; k < n; ++k) {
      const int r = FirstFreeRow(h->features);
      if (r >= kFeatureRows) break;
      FeatureRow& row = h->features[r];
      row[kFeaturePerson] = rows[k].person;
      row[kFeatureNumber] = rows[k].number;
      row[kFeatureGender] = rows[k].gender;
      row[kFeatureVerbForm] = rows[k].form;
      if (CopiesDictionaryColumns(o))
        for (int c = 0; c <= kFeatureAnimacy; ++c) row[c + 5] = row[c];
      last = r;
    }
    if (last >= 0) h->features[last][kVerbMarkColumn] = mark;
  });
}

void ClearVerbRows(CWord* word) {
  ForEachReading(word, [](CHomonym* h) {
    if (h->partOfSpeech == 'v') h->features = FeatureMatrix{};
  });
}

bool HoldsLowerAccent(const char* text) { return FindCharOfSet("\xA0\xA2\x82\xA1\xA3\xA4", text) != 0; }

// One pass over the forms: every form equal to key adds its rows, marked 2
// when the form's text equals the ending only with accents and case ignored.
// True when one matched.
bool RunVerbPass(CEngine* e, CWord* word, int16_t paradigm, const char* key, int16_t upperCase,
                 const char* ending) {
  bool matched = false;
  for (int16_t o = 0; (o = FindFormIndex(e, key, paradigm, o, 0, upperCase)) != 0;) {
    matched = true;
    char text[kFormTextSize];
    GetDictionaryText(e, text, paradigm, o);
    AddVerbRows(word, o, std::strcmp(text, ending) == 0 ? 1 : 2);
  }
  return matched;
}

int16_t IdentifyVerbForm(CEngine* e, int16_t pos, int16_t paradigm, const char* ending) {
  CWord* word = GetWordAt(e, pos);
  const bool accented = HoldsLowerAccent(ending);
  char key[lexical::kEndingMax + 1];
  CopyString(ending, key, lexical::kEndingMax);
  if (!accented) UpperCaseText(e, key);
  ClearVerbRows(word);
  bool matched = RunVerbPass(e, word, paradigm, key, accented ? 0 : 1, ending);
  if (accented && IsUpperLetter(ending[0], CASE_MODE_CP850)) {
    ClearVerbRows(word);
    matched = RunVerbPass(e, word, paradigm, key, 1, ending);
  }
  return matched ? lexical::kVerbFormCode : kNoForm;
}

}  // namespace

namespace lexical {

ParadigmRange RangeOfParadigm(int16_t paradigm) {
  if (paradigm >= 1 && paradigm <= g_flexHeader[kNounMax]) return ParadigmRange::kNoun;
  if (paradigm > g_flexHeader[kNounMax] && paradigm <= g_flexHeader[kAdjectiveMax]) return ParadigmRange::kAdjective;
  if (paradigm > g_flexHeader[kAdjectiveMax] && paradigm <= g_flexHeader[kVerbMax]) return ParadigmRange::kVerb;
  return ParadigmRange::kNone;
}

}  // namespace lexical

int16_t IdentifyInflectedForm(CEngine* engine, int16_t pos, int16_t paradigm, const char* ending,
                              int16_t* accentFlag) {
  int16_t localFlag = 0;
  if (accentFlag == nullptr) accentFlag = &localFlag;
  char g[lexical::kEndingMax + 1];
  CopyString(ending != nullptr ? ending : "", g, lexical::kEndingMax);
  CFormMatcher matcher(engine, paradigm, g);
  switch (lexical::RangeOfParadigm(paradigm)) {
    case ParadigmRange::kNoun: return IdentifyNounForm(engine, matcher, paradigm, accentFlag);
    case ParadigmRange::kAdjective: return IdentifyAdjectiveForm(matcher, accentFlag);
    case ParadigmRange::kVerb: return IdentifyVerbForm(engine, pos, paradigm, g);
    default: return kNoForm;
  }
}

namespace {

// The paradigm's form texts, as given or upper-cased, index 1..count (index 0
// unused).
const std::vector<std::string>& FormTexts(CEngine* e, int16_t paradigm, int16_t count, bool upperCase) {
  CParadigmFormTexts& cache = e->paradigmFormTexts;
  if (cache.dictionary != e->dictionary) {
    cache.plain.clear();
    cache.upper.clear();
    cache.dictionary = e->dictionary;
  }
  std::vector<std::string>& texts = (upperCase ? cache.upper : cache.plain)[paradigm];
  if (texts.size() != static_cast<size_t>(count) + 1) {
    texts.assign(static_cast<size_t>(count) + 1, std::string());
    char text[kFormTextSize];
    for (int16_t i = 1; i <= count; ++i) {
      GetDictionaryText(e, text, paradigm, i);
      if (upperCase) UpperCaseText(e, text);
      texts[i] = text;
    }
  }
  return texts;
}

}  // namespace

int16_t FindFormIndex(CEngine* engine, const char* ending, int16_t paradigm, int16_t after, int16_t,
                      int16_t upperCase) {
  const int16_t count = FormCountOf(paradigm);
  if (count > 0 && engine != nullptr) {
    const std::vector<std::string>& texts = FormTexts(engine, paradigm, count, upperCase != 0);
    const std::string_view wanted(ending);
    for (int16_t i = static_cast<int16_t>(after + 1); i <= count; ++i)
      if (texts[i] == wanted) return i;
    return 0;
  }
  char text[kFormTextSize];
  for (int16_t i = static_cast<int16_t>(after + 1); i <= count; ++i) {
    GetDictionaryText(engine, text, paradigm, i);
    if (std::strcmp(text, ending) == 0) return i;
  }
  return 0;
}

int16_t UpperCaseText(CEngine* engine, char* text) {
  static constexpr char kMarked[] = "\x82\xA0\xA1\xA2\xA3\xA4";  // e a i o u acute, n tilde
  static constexpr char kPlain[] = "EAIOUN";
  int16_t held = 0;
  for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0; --i) {
    const char* mark = std::strchr(kMarked, text[i]);
    if (mark != nullptr) {
      text[i] = kPlain[mark - kMarked];
      held = 1;
    } else {
      text[i] = ToUpperCp850(engine, text[i]);
    }
  }
  return held;
}

void GetParadigmLetters(CEngine*, int16_t paradigm, char* first, char* second) {
  const bool known = paradigm >= 1 && paradigm <= kFlexEntries;
  const uint16_t entry = known ? static_cast<uint16_t>(g_flexTable[paradigm - 1]) : 0;
  if (first != nullptr) *first = static_cast<char>(entry & 0xFF);
  if (second != nullptr) *second = static_cast<char>(entry >> 8);
}

}  // namespace es_en
