// The agreement tests: can two words, or a word and a gender and number,
// stand together as agreeing parts of one phrase.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/agreement_classes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_rows.h"
#include "engine/spanish_english/core/feature_tables.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

constexpr int16_t kMasculine = 1, kFeminine = 2, kNeuter = 4;

// The order of the checks decides; 0 is a wildcard on a's side only.
bool RowsAgree(const FeatureRow& a, const FeatureRow& b, int16_t mode) {
  const int16_t g = a[kFeatureGender], n = a[kFeatureNumber], p = a[kFeaturePerson];
  if (mode == kAgreeGender && (g & b[kFeatureGender]) != 0) return true;
  if (mode == kAgreeNumber && (n & b[kFeatureNumber]) != 0) return true;
  const bool gender = g == 0 || (g & b[kFeatureGender]) != 0;
  const bool number = n == 0 || (n & b[kFeatureNumber]) != 0;
  const bool person = (mode & kAgreePerson) == 0 || p == 0 || (p & b[kFeaturePerson]) != 0;
  return gender && number && person;
}

// Rows of both lists end at the first whose number is 0 or less.
bool MatricesAgree(const FeatureMatrix& first, const FeatureMatrix& second, int16_t mode) {
  for (int i = 0; i < kFeatureRows && first[i][kFeatureNumber] > 0; ++i)
    for (int j = 0; j < kFeatureRows && second[j][kFeatureNumber] > 0; ++j)
      if (RowsAgree(first[i], second[j], mode)) return true;
  return false;
}

// One row of person 0 per gender bit (1, 2, 4) and number bit (1, 2).
void MaskRows(int16_t genders, int16_t numbers, FeatureMatrix* m) {
  int r = 0;
  for (int16_t g : {kMasculine, kFeminine, kNeuter})
    for (int16_t n : {int16_t{1}, int16_t{2}})
      if ((genders & g) != 0 && (numbers & n) != 0) {
        (*m)[r][kFeatureGender] = g;
        (*m)[r++][kFeatureNumber] = n;
      }
}

bool IsMaskPair(int16_t cls) { return cls >= 1 && cls <= 3; }

// A row with gender 0 passes every '?' test, so such a pronoun never counts.
bool NeuterOnlyWord(CEngine* e, CWord* w) {
  auto has = [&](int16_t gender) {
    return ApplyFeatureOp(e, w, 'm', '?', kFeatureGender, gender, -1, 0, -1, 0, -1, 0) != 0;
  };
  return has(kNeuter) && !has(kMasculine) && !has(kFeminine);
}
bool NeuterOnlyMatrix(CEngine* e, const FeatureMatrix& m) {
  auto has = [&](int16_t gender) {
    FeatureMatrix copy = m;
    return FeatureMatrixOp(e, &copy, '?', kFeatureGender, gender, -1, 0, -1, 0, -1, 0) != 0;
  };
  return has(kNeuter) && !has(kMasculine) && !has(kFeminine);
}

bool TakesNeuterAsMasculine(int16_t cls) { return cls > 0 && cls < 128 && std::strchr("tsahe", cls) != nullptr; }

void MakeMasculine(CEngine* e, FeatureMatrix* m) {
  FeatureMatrixOp(e, m, 'x', kFeatureGender, kMasculine, -1, 0, -1, 0, -1, 0);
}

// The collected matrices of the two sides; a side whose word is null asks
// its neuter question of the matrix. Collected rows end at a zero row (or
// fill the matrix); the rows after it are set by Complete only.
struct Side {
  Side(int16_t c, CWord* w) : cls(c), word(w) {}
  FeatureMatrix rows;  // not cleared: Collect or the caller sets it
  int16_t cls;
  CWord* word;
  int16_t count = kFeatureRows;  // the rows set from row 0
  bool NeuterOnly(CEngine* e) {
    Complete();
    return word != nullptr ? NeuterOnlyWord(e, word) : NeuterOnlyMatrix(e, rows);
  }
  void Collect(CEngine* e, CWord* w, char c) {
    count = static_cast<int16_t>(std::min<int>(CollectFeaturesInto(e, w, &rows, c) + 1, kFeatureRows));
  }
  // The rows after those set are cleared, for the matrix operations and
  // MakeMasculine.
  void Complete() {
    for (int r = count; r < kFeatureRows; ++r) rows[r] = FeatureRow{};
    count = kFeatureRows;
  }
};

int16_t SidesAgree(CEngine* e, Side& first, Side& second, int16_t mode) {
  if (MatricesAgree(first.rows, second.rows, mode)) return 1;
  if (first.cls == 'm' && TakesNeuterAsMasculine(second.cls) && first.NeuterOnly(e)) {
    MakeMasculine(e, &first.rows);
    if (MatricesAgree(first.rows, second.rows, mode)) return 1;
  }
  if (second.cls == 'm' && TakesNeuterAsMasculine(first.cls) && second.NeuterOnly(e)) {
    MakeMasculine(e, &second.rows);
    if (MatricesAgree(first.rows, second.rows, mode)) return 1;
  }
  return 0;
}

// The lexical phase's shortcut for an article right before its noun: the
// article's code position 2 equals the noun's code position 3, compared as
// single characters. Only a gender-number value (1 to 14) takes it: a word
// without an article reading (0) or an article whose code was only filled
// ("t000...") would otherwise agree with any noun of the same letter.
bool ArticleFitsNextNoun(CEngine* e, int16_t article, int16_t noun) {
  constexpr uint8_t kLastGenderNumberValue = 14;
  const uint8_t value = static_cast<uint8_t>(GetArticleCode2At(e, article));
  return value != 0 && value <= kLastGenderNumberValue && value == static_cast<uint8_t>(GetNounCode3At(e, noun));
}

// 1 or 0 when the rows read answer the test without the neuter turn of
// SidesAgree, -1 when the matrices must be built.
int QuickAgreement(CEngine* e, int16_t i, int16_t clsI, CWord* word, char clsJ, int16_t mode) {
  const FeatureRow* first[kFeatureRows];
  const FeatureRow* second[kFeatureRows];
  int n1 = 0, n2 = 0;
  FeatureMatrix mask;
  if (IsMaskPair(clsI)) {
    mask = FeatureMatrix{};
    MaskRows(i, clsI, &mask);
    for (; n1 < kFeatureRows && mask[n1][kFeatureNumber] > 0; ++n1) first[n1] = &mask[n1];
  } else if (!FeatureRowsWithNumber(GetWordAt(e, i), static_cast<char>(clsI), first, &n1)) {
    return -1;
  }
  if (!FeatureRowsWithNumber(word, clsJ, second, &n2)) return -1;
  for (int a = 0; a < n1; ++a)
    for (int b = 0; b < n2; ++b)
      if (RowsAgree(*first[a], *second[b], mode)) return 1;
  const int16_t cls2 = static_cast<uint8_t>(clsJ);
  const bool neuterTurn = (clsI == 'm' && TakesNeuterAsMasculine(cls2)) || (cls2 == 'm' && TakesNeuterAsMasculine(clsI));
  return neuterTurn ? -1 : 0;
}

}  // namespace

int16_t AgreesWithWord(CEngine* e, int16_t i, int16_t clsI, CWord* word, char clsJ, int16_t mode) {
  // No rows on the word's side: no matrix can agree with them.
  if (!feature_rows::HasRowsOfClass(word, clsJ)) return 0;
  if (const int quick = QuickAgreement(e, i, clsI, word, clsJ, mode); quick >= 0) return static_cast<int16_t>(quick);
  Side first(clsI, nullptr);
  Side second(static_cast<uint8_t>(clsJ), word);
  if (IsMaskPair(clsI)) {
    first.rows = FeatureMatrix{};
    MaskRows(i, clsI, &first.rows);
  } else {
    first.Collect(e, GetWordAt(e, i), static_cast<char>(clsI));
  }
  second.Collect(e, word, clsJ);
  return SidesAgree(e, first, second, mode);
}

int16_t AgreesAt(CEngine* e, int i, int clsI, int j, int clsJ, int mode) {
  if (e != nullptr && e->wordList != nullptr && clsI == 't' && clsJ == 'n' && j == i + 1 &&
      ArticleFitsNextNoun(e, static_cast<int16_t>(i), static_cast<int16_t>(j)))
    return 1;
  return AgreesWithWord(e, static_cast<int16_t>(i), static_cast<int16_t>(clsI), GetWordAt(e, static_cast<int16_t>(j)),
                        static_cast<char>(clsJ), static_cast<int16_t>(mode));
}

int16_t WordsAgree(CEngine* e, CWord* word1, char cls1, CWord* word2, char cls2, int16_t mode) {
  Side first(static_cast<uint8_t>(cls1), word1);
  Side second(static_cast<uint8_t>(cls2), word2);
  first.Collect(e, word1, cls1);
  second.Collect(e, word2, cls2);
  return SidesAgree(e, first, second, mode);
}

int16_t WordsAgreeAnyClass(CEngine* e, CWord* word1, CWord* word2, int16_t mode) {
  if (WordHasMixedClasses(e, word1) && WordHasSingleClass(e, word2)) return 0;
  const char cls1 = FirstAgreementClass(e, word1), cls2 = FirstAgreementClass(e, word2);
  if (cls1 == 0 || cls2 == 0) return 0;
  return WordsAgree(e, word1, cls1, word2, cls2, mode);
}

int16_t AgreeAnyClassAt(CEngine* e, int16_t pos1, int16_t pos2, int16_t mode) {
  return WordsAgreeAnyClass(e, GetWordAt(e, pos1), GetWordAt(e, pos2), mode);
}

int16_t NounAlternativeAgrees(CEngine* e, int16_t pos, int16_t pos2, char cls2, int16_t mode) {
  CWordSlot* slot = GetSlotAt(e, pos);
  if (slot == nullptr) return 0;
  CWord* other = GetWordAt(e, pos2);
  for (int16_t alt = 0; alt < slot->Count(); ++alt)
    if (IsNounAtAlt(e, pos, alt) && WordsAgree(e, slot->GetAt(alt), 'n', other, cls2, mode)) return 1;
  return 0;
}

int16_t NarrowGenderNumber(CEngine* e, int16_t* gender, int16_t* number, int16_t pos, char cls) {
  if (gender == nullptr || number == nullptr) return 0;
  CWord* word = GetWordAt(e, pos);
  const FeatureRow* read[kFeatureRows];
  FeatureMatrix room;
  const int n = NumberedFeatureRows(e, word, cls, &room, read);
  int16_t genders = 0, numbers = 0;
  for (int r = 0; r < n; ++r) {
    genders = static_cast<int16_t>(genders | (*read[r])[kFeatureGender]);
    numbers = static_cast<int16_t>(numbers | (*read[r])[kFeatureNumber]);
  }
  if ((*number & numbers) == 0 || (*gender & genders) == 0) return 0;
  *gender = static_cast<int16_t>(*gender & genders);
  *number = static_cast<int16_t>(*number & numbers);
  return 1;
}

}  // namespace es_en
