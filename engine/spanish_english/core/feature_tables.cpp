// The decoding tables of the feature matrices: table A (gender-number values),
// table B (pronoun letters), table C (verb letters) and g_verbFormLetters.
#include "engine/spanish_english/core/feature_tables.h"

#include <cstring>

#include "engine/spanish_english/core/feature_matrix.h"

namespace es_en {

// Cells of 5 bytes: at most four letters and a NUL. Bytes above 0x7F are
// escapes; "" is an empty cell.
const char g_verbFormLetters[9][2][3][5] = {
    {{"b\xE4", "c\xA9", "d\xE7"}, {"e\xE8", "f\xE9", "g!"}},
    {{"h\xE2", "i", "j\xAB\xA0"}, {"k\xA7", "l", "m\xA0"}},
    {{"n\xAC", "o", "p\xAC"}, {"q", "r", "s"}},
    {{"t\xEA", "u", "v\xE2"}, {"w\xA7", "x", "y"}},
    {{"z\xA4\xE4", "A", "B\xA4"}, {"C\xE8", "D\xE9", "E"}},
    {{"F\xAF\xA1\xEA", "G", "H\xAF\xA1\xEA"}, {"I", "J", "K\xA6"}},
    {{"L\xA2", "M\xA9", "N\xA2\xE7"}, {"O", "P", "Q!"}},
    {{"X\xAD", "Y", "Z\xAD"}, {"\x81", "\x83", "\x84"}},
    {{"", "\x86\xAB", "\x87\xA1"}, {"\x88", "\x8B", "\x93\xA6"}},
};
// The indexes are tense, number and person in that order, as TenseRows reads them: 9 * 2 * 3 cells
// of 5 bytes make 270.
static_assert(sizeof(g_verbFormLetters) == 270);

namespace {

// One bit per value, matching the shifts in TenseRows: 1 << 2 is the third person and 1 << 1 the
// plural.
constexpr int16_t kPerson1 = 1, kPerson2 = 2, kPerson3 = 4;
constexpr int16_t kSg = 1, kPl = 2;
constexpr int16_t kMasc = 1, kFem = 2, kNeut = 4;

// --- Table A ---------------------------------------------------------------

struct NumberGender {
  int16_t number;
  int16_t gender;
};
constexpr NumberGender kSgM{kSg, kMasc}, kSgF{kSg, kFem}, kPlM{kPl, kMasc}, kPlF{kPl, kFem},
    kSgN{kSg, kNeut};

// The first row whose value matches and whose class list is empty or holds the
// class decides.
struct GenderNumberEntry {
  uint8_t value;
  const char* classes;
  FeatureTableUse use;
  uint8_t count;
  NumberGender rows[4];
};

// Order matters, since GenderNumberRows stops at the first fitting entry. The rows bound to
// classes must stay above the open row of the same value: 5 gives class t the neuter singular, any
// other class the masculine singular and plural. Likewise 14 for a lone letter of class a, s or t
// is masculine singular, but in a reading's code it falls through to the neuter.
constexpr GenderNumberEntry kTableA[] = {
    {5, "t", kForBoth, 1, {kSgN}},
    {14, "ast", kForLetter, 1, {kSgM}},
    {'x', "", kForLetter, 2, {kSgF, kSgM}},
    {1, "", kForBoth, 1, {kSgM}},
    {2, "", kForBoth, 1, {kSgF}},
    {3, "", kForBoth, 1, {kPlM}},
    {4, "", kForBoth, 1, {kPlF}},
    {5, "", kForBoth, 2, {kSgM, kPlM}},
    {6, "", kForBoth, 2, {kSgF, kPlF}},
    {7, "", kForBoth, 2, {kSgM, kSgF}},
    {11, "", kForBoth, 2, {kPlM, kPlF}},
    {12, "", kForBoth, 4, {kSgM, kSgF, kPlM, kPlF}},
    {14, "", kForBoth, 1, {kSgN}},
    // A lone letter also takes 15..17 for 2..4.
    {15, "", kForLetter, 1, {kSgF}},
    {16, "", kForLetter, 1, {kPlM}},
    {17, "", kForLetter, 1, {kPlF}},
};
static_assert(sizeof(kTableA) / sizeof(kTableA[0]) == 16);

bool ClassListed(const char* classes, char classLetter) {
  return classes[0] == '\0' || std::strchr(classes, classLetter) != nullptr;
}

// --- Table B ---------------------------------------------------------------

struct PronounEntry {
  uint8_t letter;
  FeatureTableUse use;
  uint8_t count;
  // Five is the widest single entry, the letter 'g'. 'z' needs more and is put together in
  // PronounRows instead.
  FeatureCells rows[5];
};

constexpr FeatureCells Pn(int16_t person, int16_t number, int16_t gender) {
  return {person, number, gender, 0};
}

// Each letter stands here once, so the order of entries does not affect the look-up; the order of
// rows inside an entry is the order they reach the caller. 'v' and 'w' serve readings only, so a
// lone 'v' or 'w' yields no rows.
constexpr PronounEntry kTableB[] = {
    {'a', kForBoth, 1, {Pn(kPerson1, kSg, kMasc)}},
    {'b', kForBoth, 1, {Pn(kPerson2, kSg, kMasc)}},
    {'c', kForBoth, 1, {Pn(kPerson3, kSg, kMasc)}},
    {'d', kForBoth, 1, {Pn(kPerson1, kPl, kMasc)}},
    {'e', kForBoth, 1, {Pn(kPerson2, kPl, kMasc)}},
    {'f', kForBoth, 1, {Pn(kPerson3, kPl, kMasc)}},
    {'g', kForBoth, 5,
     {Pn(kPerson3, kSg, kMasc), Pn(kPerson3, kSg, kFem), Pn(kPerson3, kPl, kMasc),
      Pn(kPerson3, kPl, kFem), Pn(kPerson3, kSg, kNeut)}},
    {'h', kForBoth, 1, {Pn(kPerson1, kPl, kFem)}},
    {'i', kForBoth, 1, {Pn(kPerson2, kPl, kFem)}},
    {'j', kForBoth, 2, {Pn(kPerson1, kPl, kMasc), Pn(kPerson1, kPl, kFem)}},
    {'k', kForBoth, 2, {Pn(kPerson2, kPl, kMasc), Pn(kPerson2, kPl, kFem)}},
    {'l', kForBoth, 2, {Pn(kPerson3, kPl, kMasc), Pn(kPerson3, kPl, kFem)}},
    {'m', kForBoth, 1, {Pn(kPerson1, kSg, kFem)}},
    {'n', kForBoth, 1, {Pn(kPerson2, kSg, kFem)}},
    {'o', kForBoth, 1, {Pn(kPerson3, kSg, kFem)}},
    {'p', kForBoth, 2, {Pn(kPerson1, kSg, kMasc), Pn(kPerson1, kSg, kFem)}},
    {'q', kForBoth, 3, {Pn(kPerson1, kPl, kMasc), Pn(kPerson2, kPl, kMasc), Pn(kPerson3, kPl, kMasc)}},
    {'r', kForBoth, 2, {Pn(kPerson2, kSg, kMasc), Pn(kPerson2, kSg, kFem)}},
    {'s', kForBoth, 1, {Pn(kPerson3, kPl, kFem)}},
    {'t', kForBoth, 2, {Pn(kPerson3, kSg, kMasc), Pn(kPerson3, kSg, kFem)}},
    {'u', kForBoth, 3, {Pn(kPerson1, kPl, kFem), Pn(kPerson2, kPl, kFem), Pn(kPerson3, kPl, kFem)}},
    {'v', kForReading, 2, {Pn(kPerson3, kSg, kNeut), Pn(kPerson3, kSg, kMasc)}},
    {'w', kForReading, 3, {Pn(kPerson3, kSg, kNeut), Pn(kPerson3, kSg, kMasc), Pn(kPerson3, kSg, kFem)}},
    {14, kForBoth, 1, {Pn(kPerson3, kSg, kNeut)}},
};
static_assert(sizeof(kTableB) / sizeof(kTableB[0]) == 24);

// 'z' stands for the rows of these entries, in this order.
constexpr char kPronounZ[] = "abcdefmnohis\x0E";
// Each of the 13 bytes names an entry with a single row, so 'z' fills exactly kMaxTableRows rows.
// An added letter, or a second row in one of these entries, would need a larger limit and larger
// caller buffers.
static_assert(sizeof(kPronounZ) - 1 == 13);

// The use is tested as a bit mask, so a kForBoth entry answers either decoder. Null means that the
// letter has no entry for this use.
const PronounEntry* FindPronounEntry(uint8_t letter, FeatureTableUse use) {
  for (const PronounEntry& e : kTableB)
    if (e.letter == letter && (e.use & use) != 0) return &e;
  return nullptr;
}

// --- Table C ---------------------------------------------------------------

constexpr uint8_t kInfinitiveLetter = 'a';
constexpr uint8_t kGerundValue = 0x9A;
constexpr uint8_t kLastParticipleValue = 4;

// Values 1..4: the participle by number and gender.
constexpr NumberGender kParticiples[] = {kSgM, kSgF, kPlM, kPlF};
// Values index this array as value - 1, so its length and its order are both part of the code: 3
// is the masculine plural.
static_assert(sizeof(kParticiples) / sizeof(kParticiples[0]) == kLastParticipleValue);

// The cast keeps bytes above 0x7F comparable where char is signed. Letter 0 matches no cell,
// because the walk ends at the NUL before comparing it.
bool CellLists(const char* cell, uint8_t letter) {
  for (int i = 0; i < 5 && cell[i] != '\0'; ++i)
    if (static_cast<uint8_t>(cell[i]) == letter) return true;
  return false;
}

// A letter may stand in several cells, so the walk goes on after a hit and gives one row per cell.
// 'q' is found at [2][1][0] and gives person 1, number 2, form 4; 0xA7 is found at [1][1][0] and
// [3][1][0] and gives forms 2 and 8. The gender stays 0, not specified. The test of n keeps the
// writes within kVerbRowsMax.
int TenseRows(uint8_t letter, FeatureCells* out) {
  int n = 0;
  for (int t = 0; t < 9; ++t)
    for (int num = 0; num < 2; ++num)
      for (int p = 0; p < 3; ++p)
        if (n < kVerbRowsMax && CellLists(g_verbFormLetters[t][num][p], letter))
          out[n++] = {static_cast<int16_t>(1 << p), static_cast<int16_t>(1 << num), 0,
                      static_cast<int16_t>(1 << t)};
  return n;
}

}  // namespace

// Rows are in the third person with verb form 0. Value 6 writes {4, 1, 2, 0} and {4, 2, 2, 0} and
// returns 2. An unknown value, or 15 asked for a reading, returns 0 and leaves out untouched.
int GenderNumberRows(uint8_t value, char classLetter, FeatureTableUse use, FeatureCells* out) {
  for (const GenderNumberEntry& e : kTableA) {
    if (e.value != value || (e.use & use) == 0 || !ClassListed(e.classes, classLetter)) continue;
    for (int i = 0; i < e.count; ++i) out[i] = {kPerson3, e.rows[i].number, e.rows[i].gender, 0};
    return e.count;
  }
  return 0;
}

int PronounRows(uint8_t letter, FeatureTableUse use, FeatureCells* out) {
  if (letter == 'z') {
    int n = 0;
    // Each call appends behind the rows already written. The list does not contain 'z', so the
    // recursion is one level deep.
    for (const char* c = kPronounZ; *c != '\0'; ++c) n += PronounRows(static_cast<uint8_t>(*c), use, out + n);
    return n;
  }
  const PronounEntry* e = FindPronounEntry(letter, use);
  if (e == nullptr) return 0;
  for (int i = 0; i < e->count; ++i) out[i] = e->rows[i];
  return e->count;
}

// The special values are settled before the tense cells are searched. A buffer of kVerbRowsMax
// rows is needed even for one value, as the gerund fills all four.
int VerbRows(uint8_t letter, FeatureCells* out) {
  if (letter == kInfinitiveLetter) {
    out[0] = {0, 0, 0, kInfinitiveForm};
    return 1;
  }
  if (letter >= 1 && letter <= kLastParticipleValue) {
    const NumberGender& ng = kParticiples[letter - 1];
    out[0] = {kPerson3, ng.number, ng.gender, kParticipleForm};
    return 1;
  }
  if (letter == kGerundValue) {
    // The gerund borrows the participle's number and gender pairs but leaves the person 0, so it
    // fits any number and gender without naming a person.
    for (int i = 0; i < 4; ++i) out[i] = {0, kParticiples[i].number, kParticiples[i].gender, kGerundForm};
    return 4;
  }
  return TenseRows(letter, out);
}

}  // namespace es_en
