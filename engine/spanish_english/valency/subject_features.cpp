// A subject's person, number, gender and animacy written into the
// dictionary columns of its verb.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/subject_features.h"

namespace es_en {

namespace {

constexpr int kNumber = 1, kAnimacy = 4, kDictPerson = 5, kDictNumber = 6, kDictGender = 7, kDictForm = 8,
              kDictAnimacy = 9;
constexpr int16_t kThirdPerson = 4, kSecondPerson = 2;

int16_t I16(int v) { return static_cast<int16_t>(v); }

bool AppendUnique(FeatureMatrix& m, int& n, const FeatureRow& row) {
  for (int i = 0; i < n; ++i) {
    bool same = true;
    for (int c = 0; c < kFeatureColumns && same; ++c) same = m[i][c] == row[c];
    if (same) return true;
  }
  if (n >= kFeatureRows) return false;
  m[n++] = row;
  return true;
}

// Steps 2 and 3: the verb rows that meet the subject's rows on dictionary
// person and number (taking the subject's animacy and dictionary gender and
// animacy), or failing that on dictionary person alone.
int MatchRows(const FeatureMatrix& a, const FeatureMatrix& b, int16_t number, FeatureMatrix* r) {
  int n = 0;
  for (int i = 0; i < kFeatureRows && a[i][kNumber] >= 1; ++i)
    for (int j = 0; j < kFeatureRows && b[j][kNumber] >= 1 && n < kFeatureRows; ++j) {
      if (a[i][kDictPerson] != b[j][kDictPerson] || a[i][kDictNumber] != b[j][kDictNumber]) continue;
      FeatureRow row = b[j];
      for (int c : {kAnimacy, kDictGender, kDictAnimacy}) row[c] = a[i][c];
      AppendUnique(*r, n, row);
    }
  if (n > 0 || number == 3) return n;
  for (int i = 0; i < kFeatureRows && a[i][kDictNumber] >= 1; ++i)
    for (int j = 0; j < kFeatureRows && b[j][kDictNumber] >= 1 && n < kFeatureRows; ++j)
      if (a[i][kDictPerson] == b[j][kDictPerson]) AppendUnique(*r, n, b[j]);
  return n;
}

// Step 4 with a subject of a dictionary number: the verb takes the subject's
// first dictionary person, number and gender on its leading rows.
void RewriteVerbFromSubject(CEngine* e, CWord* verb, FeatureMatrix b, const FeatureRow& first) {
  for (int r = 0; r < kFeatureRows && b[r][kDictNumber] >= 1; ++r)
    b[r][kDictPerson] = b[r][kDictNumber] = b[r][kDictGender] = 0;
  CompactFeatureMatrix(e, &b);
  for (int r = 0; r < kFeatureRows && b[r][kDictForm] != 0; ++r)
    for (int c : {kDictPerson, kDictNumber, kDictGender}) b[r][c] = first[c];
  for (int j = 0; j < verb->homonyms.Count(); ++j) verb->homonyms.GetAt(j)->features = b;
}

// Sets column c of every row (up to the first of dictionary number 0) of
// every reading of the word.
void SetDictColumn(CWord* w, int c, int16_t value) {
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    FeatureMatrix& m = w->homonyms.GetAt(j)->features;
    for (int r = 0; r < kFeatureRows && m[r][kDictNumber] != 0; ++r) m[r][c] = value;
  }
}

// Step 7: "usted" and its kind take the verb's third person as second.
void ThirdToSecondPerson(CWord* verb) {
  for (int j = 0; j < verb->homonyms.Count(); ++j) {
    FeatureMatrix& m = verb->homonyms.GetAt(j)->features;
    for (int r = 0; r < kFeatureRows && m[r][kDictPerson] == kThirdPerson; ++r) m[r][kDictPerson] = kSecondPerson;
  }
}

bool HasNounCode32i(CEngine* e, CWord* w) { return WordHasCode(e, w, 'n', kPosSecondSemantic, 'i') != 0; }

// Step 5: the subject narrowed to the result rows.
void FilterSubject(CEngine* e, CWord* s, const FeatureMatrix& r) {
  const bool both = CanBeSingular(e, s, 0) != 0 && CanBePlural(e, s, 0) != 0 && !HasNounCode32i(e, s);
  FilterHomonymsByMatrix(e, s, &r, 0, I16(both ? kNumber : -1), -1, -1);
  FilterHomonymsByDictFeatures(e, s, &r, 0, -1, -1, -1);
}

// Step 6: the verb narrowed to the result rows.
void FilterVerb(CEngine* e, CWord* v, const FeatureMatrix& r) {
  if (DictFeaturesMatch(e, v, &r) == 0 && v->homonyms.Count() > 0) {
    FeatureMatrix& m = v->homonyms.GetAt(0)->features;
    for (int i = 0; i < kFeatureRows && m[i][kDictNumber] >= 1; ++i) m[i][kDictGender] = 0;
  }
  FilterHomonymsByDictFeatures(e, v, &r, -1, -1, -1, -1);
}

// Step 10: the subject's number column narrows n and its dictionary numbers.
int16_t NarrowNumber(CWord* s, int16_t n) {
  int16_t k = 0;
  for (int j = 0; j < s->homonyms.Count(); ++j)
    for (const FeatureRow& row : s->homonyms.GetAt(j)->features.rows) k = I16(k | row[kNumber]);
  if ((k & n) == 0) return n;
  n = I16(k & n);
  for (int j = 0; j < s->homonyms.Count(); ++j) {
    FeatureMatrix& m = s->homonyms.GetAt(j)->features;
    for (int r = 0; r < kFeatureRows && m[r][kDictNumber] != 0; ++r)
      if ((m[r][kDictNumber] & n) != 0) m[r][kDictNumber] = I16(m[r][kDictNumber] & n);
  }
  return n;
}

}  // namespace

void UnifyOnColumns(CEngine* e, CWord* s, CWord* v, int16_t number, int16_t gender, int16_t) {
  if (s == nullptr || v == nullptr || s->homonyms.Count() == 0) return;
  const FeatureMatrix a = s->homonyms.GetAt(0)->features;
  FeatureMatrix b = {};
  CollectFeatures(e, v, &b, 0);
  FeatureMatrix r = {};
  if (MatchRows(a, b, number, &r) == 0) {
    if (a[0][kDictNumber] == 0) {
      r = b;
    } else {
      r = a;
      RewriteVerbFromSubject(e, v, b, a[0]);
    }
  }
  CompactFeatureMatrix(e, &r);
  FilterSubject(e, s, r);
  FilterVerb(e, v, r);
  if (WordHasCodeIn(e, s, 'm', 3, "48") != 0) ThirdToSecondPerson(v);
  if (number != 3) ApplyVerbFeatureOp(e, v, 'x', kDictNumber, number, -1, 0, -1, 0, -1, 0);
  int16_t animacy = -1;
  if (gender == 7) GetGenderNumberMasks(e, s, &gender, &number, &animacy);
  number = NarrowNumber(s, number);
  if (gender == 1 || gender == 2 || gender == 4) SetDictColumn(v, kDictGender, gender);
  if (animacy == 1 || animacy == 2) SetDictColumn(v, kDictAnimacy, animacy);
}

void UnifyOnColumnsAt(CEngine* e, int16_t pos, CWord* v, int16_t number, int16_t gender, int16_t unused) {
  UnifyOnColumns(e, GetWordAt(e, pos), v, number, gender, unused);
}

void UnifyAndCommitFeaturesAt(CEngine* e, int16_t pos, CWord* v, int16_t number) {
  UnifyOnColumnsAt(e, pos, v, number, 7, -1);
  if (v == nullptr) return;
  for (int j = 0; j < v->homonyms.Count(); ++j)
    for (FeatureRow& row : v->homonyms.GetAt(j)->features.rows)
      for (int c : {0, 1, 2, 4}) row[c] = row[c + 5];
}

}  // namespace es_en
