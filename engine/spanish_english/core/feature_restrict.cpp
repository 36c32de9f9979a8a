// Narrowing words to a gender and number or to each other, with the readings
// whose sense belongs to one gender or one number chosen or dropped.
#include <initializer_list>
#include <iterator>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_rows.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

using namespace feature_rows;

namespace {

constexpr int16_t kMasculine = 1, kFeminine = 2;
constexpr int16_t kSingular = 1, kPlural = 2;

// The rows two words share and the or of their genders and numbers. Without
// cleared, only the rows added are set until End puts a zero row after them.
struct Agreement {
  explicit Agreement(bool cleared) {
    if (cleared) rows = FeatureMatrix{};
  }
  FeatureMatrix rows;
  int count = 0;
  int16_t genders = 0, numbers = 0;
  void Add(const FeatureRow& row) {
    rows[count++] = row;
    genders = static_cast<int16_t>(genders | row[kFeatureGender]);
    numbers = static_cast<int16_t>(numbers | row[kFeatureNumber]);
  }
  void End() {
    if (count < kFeatureRows) rows[count] = FeatureRow{};
  }
};

// --- Senses of one gender or number -------------------------------------------------

enum SenseStep : uint8_t { kMasculineSenses, kSingularSenses, kFeminineSenses, kPluralSenses };
// RestrictFeatures settles gender and number in turn; UnifyWordFeatures the
// gender first. The order matters when a reading carries both marks.
constexpr SenseStep kRestrictOrder[] = {kMasculineSenses, kSingularSenses, kFeminineSenses, kPluralSenses};
constexpr SenseStep kUnifyOrder[] = {kMasculineSenses, kFeminineSenses, kSingularSenses, kPluralSenses};

struct SenseRule {
  const SenseStep* steps;
  bool keepAllGenders;  // a pronominal adjective without gender (code 5 'e')
  bool selectByCode;    // also keep the readings whose code gives the gender
};

void RunSenseStep(CEngine* e, CWord* w, SenseStep step, const SenseRule& rule) {
  switch (step) {
    case kMasculineSenses:
      if (rule.keepAllGenders) return;
      WordDropByShortCode(e, w, FEMININE_READING_MARK, 0);
      if (rule.selectByCode) SelectGenderReadings(e, w, kMasculine);
      return;
    case kFeminineSenses:
      if (rule.keepAllGenders) return;
      WordKeepByShortCode(e, w, FEMININE_READING_MARK);
      if (rule.selectByCode) SelectGenderReadings(e, w, kFeminine);
      return;
    case kSingularSenses:
      if (WordHasSingleClass(e, w)) WordDropByShortCode(e, w, PLURAL_READING_MARK, 0);
      return;
    case kPluralSenses:
      if (WordHasSingleClass(e, w)) WordDropNounTwinsWithoutShortCodeChar(e, w, PLURAL_READING_MARK);
      return;
  }
}

bool StepApplies(SenseStep step, int16_t genders, int16_t numbers) {
  switch (step) {
    case kMasculineSenses: return genders == kMasculine;
    case kFeminineSenses: return genders == kFeminine;
    case kSingularSenses: return numbers == kSingular;
    case kPluralSenses: return numbers == kPlural;
  }
  return false;
}

// Every step only drops readings and none takes a word's last one: a word of
// one reading keeps it.
void ChooseSenses(CEngine* e, CWord* w, const Agreement& agreement, const SenseRule& rule) {
  if (ReadingCount(w) < 2) return;
  for (int i = 0; i < 4; ++i)
    if (StepApplies(rule.steps[i], agreement.genders, agreement.numbers)) RunSenseStep(e, w, rule.steps[i], rule);
}

bool KeepsAllGenders(CEngine* e, CWord* w) { return WordHasPronAdjectiveCode5(e, w, 'e') != 0; }

// --- Pairing the rows of two words ------------------------------------------------------

bool HasNounOrPronoun(CEngine* e, CWord* w) { return WordIsNoun(e, w) || WordIsPronoun(e, w); }

// Noun and pronoun pairs and pronoun-adjective pairs agree without person.
bool IsNounLikePair(CEngine* e, CWord* w, CWord* other) {
  if (HasNounOrPronoun(e, w) && HasNounOrPronoun(e, other)) return true;
  return WordIsPronoun(e, w) && (WordIsAdjective(e, other) || WordIsParticiple(e, other));
}

void PairRows(const FeatureMatrix& first, const FeatureMatrix& second, bool nounLike, Agreement* out) {
  for (int i = 0; i < kFeatureRows && HasNumber(first[i]); ++i)
    for (int j = 0; j < kFeatureRows && HasNumber(second[j]) && out->count < kFeatureRows; ++j) {
      const FeatureRow& a = first[i];
      const FeatureRow& b = second[j];
      if ((a[kFeatureGender] & b[kFeatureGender]) == 0 || (a[kFeatureNumber] & b[kFeatureNumber]) == 0) continue;
      const bool personFits = b[kFeaturePerson] == 0 || (a[kFeaturePerson] & b[kFeaturePerson]) != 0;
      if (!nounLike && !personFits) continue;
      FeatureRow row = a;
      if (nounLike) row[kFeaturePerson] = 0;
      row[kFeatureNumber] = static_cast<int16_t>(a[kFeatureNumber] & b[kFeatureNumber]);
      row[kFeatureGender] = static_cast<int16_t>(a[kFeatureGender] & b[kFeatureGender]);
      out->Add(row);
    }
}

}  // namespace

void RestrictFeatures(CEngine* e, CWord* word, int16_t a, int16_t b) {
  if (word == nullptr) return;
  // The matrices are read up to their first zero row only: none is cleared.
  FeatureMatrix first, second;
  CollectFeaturesInto(e, word, &first, 0);
  CWord* other = nullptr;
  second[0] = FeatureRow{};
  if (b != 0) {
    second[0][kFeatureGender] = a;
    second[0][kFeatureNumber] = b;
    second[1] = FeatureRow{};
  } else if (IsValidPosition(e, a)) {
    other = GetWordAt(e, a);
    CollectFeaturesInto(e, other, &second, 0);
  }
  Agreement agreement(false);
  PairRows(first, second, other != nullptr && IsNounLikePair(e, word, other), &agreement);
  if (agreement.count == 0) return;
  agreement.End();
  ChooseSenses(e, word, agreement, {kRestrictOrder, KeepsAllGenders(e, word), true});
  if (other != nullptr) ChooseSenses(e, other, agreement, {kRestrictOrder, KeepsAllGenders(e, other), true});
  FilterHomonymsByMatrix(e, word, &agreement.rows, -1, -1, -1, -1);
  if (other != nullptr) FilterHomonymsByMatrix(e, other, &agreement.rows, -1, -1, -1, -1);
}

void RestrictFeaturesAt(CEngine* e, int16_t pos, int16_t a, int16_t b) {
  RestrictFeatures(e, GetWordAt(e, pos), a, b);
}

void UnifyWordFeatures(CEngine* e, CWord* word1, CWord* word2) {
  if (word1 == nullptr) return;
  FeatureMatrix rows1{}, rows2{};
  CollectFeatures(e, word1, &rows1, 0);
  CollectFeatures(e, word2, &rows2, 0);
  Agreement agreement(true);
  for (int i = 0; i < kFeatureRows && HasPerson(rows1[i]); ++i)
    for (int j = 0; j < kFeatureRows && HasPerson(rows2[j]) && agreement.count < kFeatureRows; ++j) {
      bool equal = true;
      for (int c : {kFeatureGender, kFeatureNumber, kFeaturePerson}) equal = equal && rows1[i][c] == rows2[j][c];
      if (equal) agreement.Add(rows1[i]);
    }
  if (agreement.count == 0) return;
  CompactFeatureMatrix(e, &agreement.rows);
  const SenseRule rule = {kUnifyOrder, KeepsAllGenders(e, word1), false};
  ChooseSenses(e, word1, agreement, rule);
  if (word2 != nullptr) ChooseSenses(e, word2, agreement, rule);
  FilterHomonymsByMatrix(e, word1, &agreement.rows, -1, -1, -1, -1);
  FilterHomonymsByMatrix(e, word2, &agreement.rows, -1, -1, -1, -1);
}

void SelectGenderReadings(CEngine* e, CWord* word, int16_t gender) {
  const char* set = gender == kMasculine ? MASCULINE_CODES : gender == kFeminine ? FEMININE_CODES : nullptr;
  // A word of one reading keeps it (each call keeps some reading).
  if (set == nullptr || word == nullptr || ReadingCount(word) < 2) return;
  // Each call may cut the word down to one class: the order decides.
  static constexpr struct { char cls; int16_t position; } kClasses[] = {
      {'a', 2}, {'n', 2}, {'t', 2}, {'h', 4}, {'s', 2}, {'e', 2}};
  // Readings only go: a class the word starts without is never asked for.
  bool present[std::size(kClasses)] = {};
  ForEachReading(word, [&](const CHomonym* h) {
    for (size_t i = 0; i < std::size(kClasses); ++i)
      present[i] = present[i] || h->partOfSpeech == (kClasses[i].cls == 'e' ? 'v' : kClasses[i].cls);
  });
  for (size_t i = 0; i < std::size(kClasses); ++i) {
    const auto& c = kClasses[i];
    if (!present[i]) continue;
    const bool has = c.cls == 'e' ? WordIsParticiple(e, word) : WordHasClass(e, word, c.cls);
    if (has) WordSelectClassReadingWithCodeIn(e, word, c.cls, c.position, set);
  }
}

void SelectGenderReadingsAt(CEngine* e, int16_t pos, int16_t gender) {
  SelectGenderReadings(e, GetWordAt(e, pos), gender);
}

}  // namespace es_en
