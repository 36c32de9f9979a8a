// Feature-matrix decoding of a reading and of a lone inflection letter.
#include "engine/spanish_english/core/feature_matrix.h"

#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_tables.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Index into grammarCode of the letter that selects the table rows. Numerals carry theirs at 4, so
// the decoder and the '*' test in KeepsRows must use the same position for a class.
constexpr int kLetterPosition = 2;
constexpr int kNumeralLetterPosition = 4;
constexpr int kDictCopyColumn = 5;  // columns 5..9 copy columns 0..4
constexpr int kDictVerbFormColumn = kDictCopyColumn + kFeatureVerbForm;

// The values are bits: 3 is 1 and 2 together, so a reading of either kind shares a bit with both
// in a compatibility test.
constexpr int16_t kInanimate = 1, kAnimate = 2, kEitherAnimacy = 3;

// Codes above 0x7F would turn negative where char is signed; the cast keeps them in 0 to 255 for
// the table look-ups.
uint8_t Letter(const CHomonym* h, int k) { return static_cast<uint8_t>(h->grammarCode[k]); }

// The dictionary copies in columns 5 to 9 do not count, so a row with nothing but copies is
// treated as absent.
bool RowPresent(const FeatureRow& row) {
  for (int c = kFeaturePerson; c <= kFeatureAnimacy; ++c)
    if (row[c] != 0) return true;
  return false;
}

void SetRow(FeatureRow& row, const FeatureCells& cells) {
  // Clearing the whole row first leaves animacy and the dictionary columns at 0; the class
  // decoders fill them in afterwards where they apply.
  row = FeatureRow{};
  row[kFeaturePerson] = cells.person;
  row[kFeatureNumber] = cells.number;
  row[kFeatureGender] = cells.gender;
  row[kFeatureVerbForm] = cells.verbForm;
}

void CopyToDictColumns(FeatureRow& row) {
  for (int c = kFeaturePerson; c <= kFeatureAnimacy; ++c) row[kDictCopyColumn + c] = row[c];
}

// Appends rows from `start` while the matrix has room; the new row count.
int AppendRows(FeatureMatrix& m, int start, const FeatureCells* cells, int n) {
  int r = start;
  // Rows that no longer fit are dropped without notice, and the returned count never passes
  // kFeatureRows.
  for (int i = 0; i < n && r < kFeatureRows; ++i) SetRow(m[r++], cells[i]);
  return r;
}

// Adjectives: person-1 copies of the new rows [from, end), then person-2
// copies, only when all of them fit.
int AddPersonCopies(FeatureMatrix& m, int from, int end) {
  const int k = end - from;
  // All or nothing, so a matrix never has copies for one person only. Four new rows from 0 give 4
  // + 8 = 12: person 1 goes to rows 4 to 7, person 2 to 8 to 11. Seven rows would need 21 and get
  // no copies.
  if (end + 2 * k > kFeatureRows) return end;
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < k; ++i) {
      m[end + copy * k + i] = m[from + i];
      m[end + copy * k + i][kFeaturePerson] = copy == 0 ? 1 : 2;
    }
  return end + 2 * k;
}

// Adjectives and determiners: a neuter copy of every new masculine row,
// appended in order while rows remain.
int AddNeuterCopies(FeatureMatrix& m, int from, int end) {
  int r = end;
  // The bound is the old end, so the copies are not visited themselves. Only gender exactly 1 is
  // copied; a row whose mask combines masculine with another gender is passed over.
  for (int i = from; i < end && r < kFeatureRows; ++i)
    if (m[i][kFeatureGender] == 1) {
      m[r] = m[i];
      m[r++][kFeatureGender] = 4;
    }
  return r;
}

// Letters in both sets, such as 'x', mean either kind, as do letters in neither. For nouns 'a'
// gives 2, 'l' gives 1, and 'x' or an unlisted letter gives 3.
constexpr CCharSet kAnimateNouns("apnxy");
constexpr CCharSet kInanimateNouns("lgxy");
constexpr CCharSet kAnimatePronouns("ax");
constexpr CCharSet kInanimatePronouns("ix");

// 2 for a letter only of the animate set, 1 only of the inanimate set, else 3.
int16_t AnimacyOf(uint8_t letter, const CCharSet& animate, const CCharSet& inanimate) {
  const bool a = animate.Has(static_cast<char>(letter)), i = inanimate.Has(static_cast<char>(letter));
  if (a && !i) return kAnimate;
  if (i && !a) return kInanimate;
  return kEitherAnimacy;
}

int16_t ReadingAnimacy(const CHomonym* h) {
  if (h->partOfSpeech == 'n') return AnimacyOf(Letter(h, kPosSemanticClass), kAnimateNouns, kInanimateNouns);
  if (h->partOfSpeech == 'm') return AnimacyOf(Letter(h, kPosAnimacy), kAnimatePronouns, kInanimatePronouns);
  return kEitherAnimacy;
}

bool KeepsRows(const CHomonym* h, int letterPosition) {
  // A '*' in either place means that the reading already carries rows to be kept; the decoders
  // then append behind them instead of clearing the matrix.
  return h->grammarCode[letterPosition] == '*' || h->grammarCode[kPosKeepRows] == '*';
}

// The rows of classes a h n s t; the row after the last new one.
int DecodeGenderNumber(CHomonym* h, int start) {
  const char cls = h->partOfSpeech;
  const int position = cls == 'h' ? kNumeralLetterPosition : kLetterPosition;
  FeatureCells cells[kMaxTableRows];
  const int n = GenderNumberRows(Letter(h, position), cls, kForReading, cells);
  int end = AppendRows(h->features, start, cells, n);
  // Person copies come before neuter copies, so the masculine rows of persons 1 and 2 get neuter
  // copies as well. In the other order the room check would also have to fit copies of the neuter
  // rows.
  if (cls == 'a') end = AddPersonCopies(h->features, start, end);
  if (cls == 'a' || cls == 's') end = AddNeuterCopies(h->features, start, end);
  return end;
}

int DecodePronoun(CHomonym* h, int start) {
  FeatureCells cells[kMaxTableRows];
  const int n = PronounRows(Letter(h, kLetterPosition), kForReading, cells);
  return AppendRows(h->features, start, cells, n);
}

void DecodeVerb(CHomonym* h) {
  FeatureMatrix& m = h->features;
  int start = 0;
  if (KeepsRows(h, kLetterPosition)) {
    // Kept rows would be joined by the same new rows again on a second call; a verb form in the
    // dictionary copy of row 0 shows that the first call has been made. The other branch needs no
    // such test, because it rebuilds the matrix from nothing.
    if (m[0][kDictVerbFormColumn] != 0) return;  // decoded before: nothing changes
    start = FeatureRowCount(m);
    // Kept rows get their dictionary copies here and appended ones after decoding, so both parts
    // end with columns 5 to 9 equal to 0 to 4. Animacy stays 0 in the rows appended for a verb.
    for (int r = 0; r < start; ++r) CopyToDictColumns(m[r]);
  } else {
    m = FeatureMatrix{};
  }
  FeatureCells cells[kVerbRowsMax];
  const int n = VerbRows(Letter(h, kLetterPosition), cells);
  const int end = AppendRows(m, start, cells, n);
  for (int r = start; r < end; ++r) CopyToDictColumns(m[r]);
}

void DecodeOtherClass(CHomonym* h) {
  const char cls = h->partOfSpeech;
  const int position = cls == 'h' ? kNumeralLetterPosition : kLetterPosition;
  int start = 0;
  if (KeepsRows(h, position))
    start = FeatureRowCount(h->features);
  else
    h->features = FeatureMatrix{};
  const int end = cls == 'm' ? DecodePronoun(h, start) : DecodeGenderNumber(h, start);
  const int16_t animacy = ReadingAnimacy(h);
  // The loop starts at 0, not at start: kept rows also take the reading's animacy, and their
  // dictionary columns are overwritten. Animacy must be set before the copy, or column 9 would
  // miss it.
  for (int r = 0; r < end; ++r) {
    h->features[r][kFeatureAnimacy] = animacy;
    CopyToDictColumns(h->features[r]);
  }
}

constexpr CCharSet kGenderNumberClasses("ahnst");

bool IsGenderNumberClass(char cls) { return kGenderNumberClasses.Has(cls); }

}  // namespace

int FeatureRowCount(const FeatureMatrix& matrix) {
  // Counting stops at the first absent row, so rows behind a gap would be overlooked and then
  // overwritten by an append.
  int n = 0;
  while (n < kFeatureRows && RowPresent(matrix[n])) ++n;
  return n;
}

void DecodeFeatureMatrix(CWord*, CHomonym* reading) {
  if (reading == nullptr) return;
  // Readings of classes other than v, m, a, h, n, s and t keep their matrix untouched, including
  // whatever rows it holds.
  const char cls = reading->partOfSpeech;
  if (cls == 'v')
    DecodeVerb(reading);
  else if (cls == 'm' || IsGenderNumberClass(cls))
    DecodeOtherClass(reading);
}

// Only person, number, gender and verb form are filled. There is no reading to take animacy or a
// '*' from, and the person, neuter and dictionary copies are not made, so the result can have
// fewer rows than a decoded reading with the same letter. An unlisted class gives a zero matrix.
void FeatureMatrixFromLetter(CEngine*, char letter, char classLetter, FeatureMatrix* matrix) {
  if (matrix == nullptr) return;
  *matrix = FeatureMatrix{};
  FeatureCells cells[kMaxTableRows];
  const uint8_t value = static_cast<uint8_t>(letter);
  int n = 0;
  if (IsGenderNumberClass(classLetter))
    n = GenderNumberRows(value, classLetter, kForLetter, cells);
  else if (classLetter == 'm')
    n = PronounRows(value, kForLetter, cells);
  else if (classLetter == 'v')
    n = VerbRows(value, cells);
  AppendRows(*matrix, 0, cells, n);
}

}  // namespace es_en
