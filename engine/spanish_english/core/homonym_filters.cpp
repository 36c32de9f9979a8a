// Keep and drop filters by part of speech and by grammar-code letter; the
// named class filters are generated from filter_members.inc.
#include "engine/spanish_english/core/homonym_filters.h"

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/rule_services.h"

namespace es_en {

namespace {

// This letter does not select readings by partOfSpeech. The class filters below divert it to the
// participle versions, which work on verb readings and their feature rows.
constexpr char kParticipleClass = 'e';
// 2047 is 0x7FF, the eleven bits below 2048.
constexpr int16_t kAllFormsButParticiple = 2047;

auto OfClass(char cls) {
  return [cls](const CHomonym* h) { return h->partOfSpeech == cls; };
}

// A verb reading with a participle row; rows end at a column 3 of 0 or below.
bool HasParticipleRow(const CHomonym* h) {
  if (h->partOfSpeech != 'v') return false;
  // The row limit is tested before the row is read, so a completely filled table needs no end row.
  // The value must be exactly the participle value; a row that combines it with other forms does
  // not count.
  for (int r = 0; r < kFeatureRows && h->features[r][kFeatureVerbForm] > 0; ++r)
    if (h->features[r][kFeatureVerbForm] == kParticipleValue) return true;
  return false;
}

int16_t TakeVerbFormsOut(CEngine* e, CWord* word, int16_t value) {
  return ApplyFeatureOp(e, word, 'v', '-', kFeatureVerbForm, value, -1, 0, -1, 0, -1, 0);
}

}  // namespace

// --- By part of speech ------------------------------------------------------------------

void WordKeepClassReading(CEngine* e, CWord* word, char cls) {
  if (cls == kParticipleClass) return WordKeepParticipleReading(e, word);
  KeepPassingReadings(word, OfClass(cls));
}

void WordDropClassReading(CEngine* e, CWord* word, char cls) {
  if (cls == kParticipleClass) return WordDropParticipleReading(e, word);
  // A word that is both participle and finite verb keeps its verb readings and loses only the
  // other forms. Deleting class 'v' outright would take the participle away too.
  if (cls == 'v' && WordIsParticiple(e, word) && WordIsFiniteVerb(e, word)) {
    TakeVerbFormsOut(e, word, kAllFormsButParticiple);
    return;
  }
  DeleteReadingsKeepingOne(word, OfClass(cls));
}
void DropClassReadingAt(CEngine* e, int16_t pos, char cls) { WordDropClassReading(e, GetWordAt(e, pos), cls); }

void WordKeepParticipleReading(CEngine* e, CWord* word) {
  if (!WordIsParticiple(e, word)) return;
  // Other classes go first, then the verb rows are narrowed to the participle form. Passing 'v'
  // here, not 'e', is what keeps the two functions from calling each other endlessly.
  WordKeepClassReading(e, word, 'v');
  ApplyFeatureOp(e, word, 'v', '&', kFeatureVerbForm, kParticipleValue, -1, 0, -1, 0, -1, 0);
}

// With three readings of which two have a participle row, those two are deleted whole, finite rows
// included. If all the readings have one, only the participle form is taken out, and only when a
// finite form remains; a pure participle stays as it is.
void WordDropParticipleReading(CEngine* e, CWord* word) {
  if (!WordIsParticiple(e, word)) return;
  if (CountReadings(word, HasParticipleRow) != ReadingCount(word)) {
    DeleteReadingsKeepingOne(word, HasParticipleRow);
  } else if (WordIsFiniteVerb(e, word)) {
    TakeVerbFormsOut(e, word, kParticipleValue);
  }
}

void WordKeepNumeralReading(CEngine* e, CWord* word) {
  WordKeepClassReading(e, word, 'h');
  ForEachReading(word, [](CHomonym* h) {
    // FindChar's result is used as a 1-based place with 0 for absent, hence the at - 1 for the
    // deletion. Only the first such character of each remaining reading is removed.
    if (int at = FindChar('\xAE', h->shortCode)) DeleteChars(h->shortCode, at - 1, 1);
  });
}

// The three bodies take the same parameters so that the list can name any of them; each uses just
// the ones it needs. ZELVO_MEMBER must be defined before the include, which expands it into the
// definitions.
#define ZELVO_BODY_ClassKeep(e, w, cls, k, fixed) WordKeepClassReading(e, w, cls)
#define ZELVO_BODY_ClassDrop(e, w, cls, k, fixed) WordDropClassReading(e, w, cls)
#define ZELVO_BODY_Call(e, w, cls, k, fixed) fixed(e, w)
#define ZELVO_MEMBER ZELVO_MEMBER_DEFINE
#include "engine/spanish_english/core/filter_members.inc"
#undef ZELVO_MEMBER

// --- By class and code letter -----------------------------------------------------------------

// Keep rule over the readings of class cls whose letter k passes; 1 when the
// count went down.
template <class LetterTest>
static int16_t KeepClassWithLetter(CWord* word, char cls, int16_t k, LetterTest passes) {
  // A word with a single reading is left alone, whatever its class or letter. The result reports a
  // change, not a match: it is also 0 when all the readings pass.
  int16_t before = ReadingCount(word);
  if (before > 1)
    KeepPassingReadings(word, [&](CHomonym* h) { return h->partOfSpeech == cls && passes(CodeLetter(h, k)); });
  return ReadingCount(word) < before;
}

int16_t WordKeepClassReadingWithCode(CEngine*, CWord* word, char cls, int16_t k, char ch) {
  // The letter is compared as an unsigned byte. Where char is signed, a code such as 0xE1 would
  // otherwise be -31 and never equal 225.
  return KeepClassWithLetter(word, cls, k, [ch](int16_t letter) { return letter == static_cast<uint8_t>(ch); });
}
int16_t WordKeepClassReadingWithCodeIn(CEngine*, CWord* word, char cls, int16_t k, const char* set) {
  // A null set means no filtering and leaves the word unchanged.
  if (set == nullptr) return 0;
  const CCharSet members(set);
  return KeepClassWithLetter(word, cls, k, [&members](int16_t letter) { return members.Has(static_cast<char>(letter)); });
}
void WordSelectClassReadingWithCodeIn(CEngine* e, CWord* word, char cls, int16_t k, const char* set) {
  WordKeepClassReadingWithCodeIn(e, word, cls, k, set);
}

int16_t WordDropClassReadingWithCode(CEngine*, CWord* word, char cls, int16_t k, char ch) {
  // Class and letter must both fit, so a reading of another class with the same letter at k is not
  // dropped.
  return DropPassingReadings(word, [&](CHomonym* h) {
    return h->partOfSpeech == cls && CodeLetter(h, k) == static_cast<uint8_t>(ch);
  });
}

int16_t KeepVerbReadingWithCodeAt(CEngine* e, int16_t pos, int16_t k, char ch) {
  return WordKeepClassReadingWithCode(e, GetWordAt(e, pos), 'v', k, ch);
}
int16_t KeepVerbReadingWithCodeInAt(CEngine* e, int16_t pos, int16_t k, const char* set) {
  return WordKeepClassReadingWithCodeIn(e, GetWordAt(e, pos), 'v', k, set);
}
int16_t WordDropVerbReadingWithCode(CEngine* e, CWord* word, int16_t k, char ch) {
  return WordDropClassReadingWithCode(e, word, 'v', k, ch);
}
int16_t DropVerbReadingWithCodeAt(CEngine* e, int16_t pos, int16_t k, char ch) {
  return WordDropClassReadingWithCode(e, GetWordAt(e, pos), 'v', k, ch);
}

void KeepNounReadingWithCode32AtAllAlts(CEngine* e, int16_t pos, char ch) {
  // '0' and a blank count as no code to filter by, so the alternatives stay untouched.
  if (ch == '0' || ch == ' ') return;
  CWordSlot* slot = GetSlotAt(e, pos);
  // Alternatives without a noun reading are skipped. In the others the filter works against
  // readings of other classes too, not just against nouns with a different letter.
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
    if (WordIsNoun(e, slot->GetAt(i))) WordKeepClassReadingWithCode(e, slot->GetAt(i), 'n', kPosSecondSemantic, ch);
}

}  // namespace es_en
