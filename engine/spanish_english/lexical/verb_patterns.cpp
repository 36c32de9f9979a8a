// Verb patterns (5 VerbPattern) of verb and adjective readings.
#include <iterator>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/lexical/frame_builders.h"

namespace es_en {

namespace {


struct LetterPair {
  int16_t kind;
  int16_t form;
};
// The pairs are irregular and must be read from the table: the first joins positions 42 and 80.
// Their number equals the list's capacity, so a verb with all five counted has no free entry left.
constexpr LetterPair kVerbPairs[] = {{42, 80}, {81, 82}, {83, 84}, {114, 115}, {128, 129}};
constexpr LetterPair kAdjectivePairs[] = {{41, 42}, {43, 44}, {45, 46}};
static_assert(std::size(kVerbPairs) == kVerbFrameEntries);

enum PatternFlag : uint8_t { kFlagR = 1, kFlagS = 2, kFlagP = 4, kFlagN = 8 };

// Kind letters. A 0 field is not written; compareMark 1 is the value 1.
struct KindRow {
  // The number 1 in patternKind means that the kind letter is known but the pattern is not yet
  // named. A form letter may replace it with 'I', 'T' or 'H'; forms with 0 there leave the 1.
  char letter;
  char patternKind;
  char objectLetter;
  char compareMark;
  char markC;
  char prepLetter;
  uint8_t flags;
  int16_t adjectiveValue;
};
// Case matters: 'e' gives object letter '*', 'E' gives 'o' and a compare mark. The mark of 'z' is
// the number 1, while 'h' has the character '0', and AddVerbPattern treats only the latter as a
// case for the default mark.
constexpr KindRow kVerbKinds[] = {
    {'a', 1, 0, 0, 0, 0, 0, 0},          {'b', 1, 0, 0, 0, 0, kFlagR, 0},
    {'c', 1, 0, 0, 0, 0, kFlagS, 0},     {'d', 1, 0, 0, 0, 0, kFlagR | kFlagS, 0},
    {'e', 1, '*', 0, 0, 0, 0, 0},        {'f', 1, 0, 0, '0', 0, 0, 0},
    {'h', 1, '*', '0', 0, 0, 0, 0},      {'E', 1, 'o', '0', 0, 0, 0, 0},
    {'i', 1, 0, '0', 0, 0, kFlagS, 0},   {'j', 1, 0, '0', 0, 0, kFlagR, 0},
    {'k', 1, 0, 0, '0', 0, kFlagS, 0},   {'l', 1, 0, 0, '0', 0, kFlagR, 0},
    {'m', 1, 'c', 0, 0, 0, 0, 0},        {'n', 1, 0, 0, 0, 'c', kFlagS, 0},
    {'o', 1, 0, 0, 0, 'c', 0, 0},        {'p', 1, '*', 0, 0, 0, kFlagP, 0},
    {'q', 1, 0, 0, 0, 0, kFlagS | kFlagP, 0}, {'r', 1, 0, 0, 0, 0, kFlagR | kFlagP, 0},
    {'s', 1, 0, 0, 0, 'd', kFlagP, 0},   {'t', 1, 'd', 0, 0, 0, kFlagP, 0},
    {'u', 1, '*', '0', 0, 0, kFlagP, 0}, {'v', 1, 'd', 0, 0, 0, 0, 0},
    {'w', 1, 0, 0, 0, 'd', kFlagR, 0},   {'x', 1, 0, 0, 0, 'd', kFlagS, 0},
    {'y', 1, '*', 0, '0', 0, 0, 0},      {'z', 1, 0, 1, '0', 0, 0, 0},
    {'A', 1, 0, 0, 0, 'd', kFlagP | kFlagR, 0}, {'B', 1, 0, 0, 0, 'd', kFlagP | kFlagS, 0},
    {'C', 1, 0, 0, 0, 'd', 0, 0},
};
static_assert(std::size(kVerbKinds) == 29);
// Only 'j' names its pattern here, as 'I', and only it carries an adjective value.
constexpr KindRow kAdjectiveKinds[] = {
    {'a', 1, '*', 0, 0, 0, 0, 0},     {'b', 1, 0, 0, 0, 0, kFlagS, 0},
    {'c', 1, 0, 0, 0, 0, kFlagR, 0},  {'g', 1, 0, 0, 0, 0, kFlagR, 0},
    {'d', 1, 'd', 0, 0, 0, 0, 0},     {'e', 1, 0, 0, 0, 'd', kFlagS, 0},
    {'f', 1, 0, 0, 0, 'd', kFlagR, 0}, {'h', 1, 0, 0, 0, 0, kFlagR | kFlagN, 0},
    {'i', 1, 0, 0, 0, 0, kFlagS | kFlagN, 0}, {'j', 'I', 0, 0, 0, 0, 0, 4},
};
static_assert(std::size(kAdjectiveKinds) == 10);

// Form letters. slotRule 2 or 4: slotMark becomes it when flagR or flagS is
// set; ' ': slotMark becomes a blank; 0: untouched.
struct FormRow {
  char letter;
  char patternKind;
  char compareMark;
  char objectMark;
  char markC;
  char connector;
  int32_t formMask;
  char slotRule;
  char passiveMark;
};
constexpr FormRow kVerbForms[] = {
    {'a', 'I', 0, 0, 0, 0, 0, 0, 0},           {'b', 'T', 0, 0, 0, 0, 0, 0, 0},
    {'c', 'I', 0, 0, 0, '\xE9', 512, 2, 0},     {'k', 'I', 0, 0, 0, '\xE9', 512, 2, 0},
    {'d', 'I', 0, '0', 0, 0, 0, ' ', 0},        {'l', 'I', 0, '0', 0, 0, 0, ' ', 0},
    {'e', 'I', 0, 0, 0, '0', 1024, 4, 0},       {'f', 'I', 0, '0', 0, 0, 0, 0, 0},
    {'g', 'I', 0, 't', 0, 0, 0, 0, 0},          {'h', 'I', 0, 0, 0, 't', 1024, 4, 0},
    {'i', 'I', '\xE9', 0, 0, '\xE9', 512, 2, 0}, {'j', 'I', '\xE9', '0', 0, 0, 0, ' ', 0},
    {'m', 0, '<', 0, 0, '\xE9', 512, 2, 0},     {'n', 0, '<', '0', 0, 0, 0, ' ', 0},
    {'o', 0, 0, '0', '<', 0, 0, ' ', 0},        {'p', 0, 0, '<', 0, 0, 0, 0, 0},
    {'q', 0, '<', 0, 0, '0', 1024, 4, 0},       {'s', 'H', 0, 0, 0, '\xE9', 512, 2, 0},
    {'t', 'H', 0, '0', 0, 0, 0, ' ', 0},        {'u', 'I', '>', '0', 0, 0, 0, ' ', 0},
    {'v', 0, '<', 0, 0, '0', 512, 2, 0},        {'x', 'I', 0, 0, 0, '0', 1024, 4, 'P'},
    {'z', 0, '<', '0', 0, 0, 0, 0, 0},
};
static_assert(std::size(kVerbForms) == 23);
// Form 'a' shares connector and mask with the verb form 'c' but has no slot rule, so slotMark is
// left alone even when flagR or flagS is set.
constexpr FormRow kAdjectiveForms[] = {
    {'a', 'I', 0, 0, 0, '\xE9', 512, 0, 0},
    {'b', 'I', 0, '0', 0, 0, 0, ' ', 0},
};

// The row's letter is compared as unsigned, so codes above 127 would match too. The first matching
// row wins, and null means that the letter is not in the table.
template <class Row, size_t N>
const Row* FindRow(const Row (&rows)[N], int16_t letter) {
  for (const Row& row : rows)
    if (static_cast<uint8_t>(row.letter) == letter) return &row;
  return nullptr;
}

// A table can therefore replace a mark but never clear one: a form's '<' overwrites the '0' of a
// kind, while a form's 0 keeps it.
void SetIf(char& field, char value) {
  if (value != 0) field = value;
}

void DecodeVerbPatternKind(VerbPattern& p, const CHomonym* h, int16_t letter, bool verb) {
  // Returning here leaves patternKind at 0, so AddVerbPattern discards the pair. A verb of family
  // '1' gets its 'T' entry from AddVerbReadingPatterns instead.
  if (verb && letter == 'f' && CodeLetter(h, kPosVerbFamily) == '1') return;
  const KindRow* row = verb ? FindRow(kVerbKinds, letter) : FindRow(kAdjectiveKinds, letter);
  if (row == nullptr) return;
  SetIf(p.patternKind, row->patternKind);
  SetIf(p.objectLetter, row->objectLetter);
  SetIf(p.compareMark, row->compareMark);
  SetIf(p.markC, row->markC);
  SetIf(p.prepLetter, row->prepLetter);
  if (row->flags & kFlagR) p.flagR = 1;
  if (row->flags & kFlagS) p.flagS = 1;
  if (row->flags & kFlagP) p.flagP = 1;
  if (row->flags & kFlagN) p.flagN = 1;
  if (row->adjectiveValue != 0) p.adjectiveValue = row->adjectiveValue;
}

// This must run after the kind decoder, because the slot rule reads the flags set there. Kind 'c'
// sets flagS, so form 'e' then makes slotMark the number 4; after kind 'a', which sets no flag,
// the same form leaves slotMark unchanged.
void DecodeVerbPatternForm(VerbPattern& p, int16_t letter, bool verb) {
  const FormRow* row = verb ? FindRow(kVerbForms, letter) : FindRow(kAdjectiveForms, letter);
  if (row == nullptr) return;
  SetIf(p.patternKind, row->patternKind);
  SetIf(p.compareMark, row->compareMark);
  SetIf(p.objectMark, row->objectMark);
  SetIf(p.markC, row->markC);
  SetIf(p.connectorLetter, row->connector);
  SetIf(p.passiveMark, row->passiveMark);
  if (row->formMask != 0) p.formMask = row->formMask;
  if (row->slotRule == ' ')
    p.slotMark = ' ';
  else if (row->slotRule != 0 && (p.flagR != 0 || p.flagS != 0))
    p.slotMark = static_cast<uint8_t>(row->slotRule);
}

void AddVerbPattern(CHomonym* h, CVerbPatterns& list, const LetterPair& pair, bool verb, int& count) {
  // '0' or a blank (never written by the entry): no frame.
  const auto unset = [h](int16_t k) { return CodeLetter(h, k) == '0' || CodeLetter(h, k) == ' '; };
  if (unset(pair.kind) || count >= kVerbFrameEntries) return;
  list.Create();
  VerbPattern& p = list[count];
  DecodeVerbPatternKind(p, h, CodeLetter(h, pair.kind), verb);
  if (p.patternKind != 0) DecodeVerbPatternForm(p, CodeLetter(h, pair.form), verb);
  // The test waits until both letters are decoded, since the form may replace the mark. Kind 'h'
  // with form 'a' keeps '0' and gets default mark 2; with form 'm' the mark becomes '<' and no
  // default is set.
  if (p.compareMark == '0' && p.defaultMark == 0) p.defaultMark = 2;
  // A form letter missing from the table still counts, provided it is not '0' or a blank. A
  // rejected record is cleared because the next pair is decoded into the same entry, where
  // leftover flags would survive.
  if (!unset(pair.form) && p.patternKind != 0)
    ++count;
  else
    list.ClearRecord(count);
}

template <size_t N>
int AddVerbPatterns(CHomonym* h, CVerbPatterns& list, const LetterPair (&pairs)[N], bool verb) {
  int count = 0;
  for (const LetterPair& pair : pairs) AddVerbPattern(h, list, pair, verb, count);
  return count;
}

// The 'T' entry of family '1' stands behind the counted patterns and is not included in count.
void AddVerbReadingPatterns(CHomonym* h, CVerbPatterns& list) {
  const int count = AddVerbPatterns(h, list, kVerbPairs, true);
  if (CodeLetter(h, kPosVerbFamily) == '1') {
    list.Create();
    // With all five pairs counted there is no entry left for it.
    if (count < kVerbFrameEntries) list[count].patternKind = 'T';
  }
  // The range ends at count, so the 'T' entry keeps its place behind the others. The test is for a
  // non-zero value, which the character '0' passes: a pattern of kind 'h' qualifies, one of kind
  // 'a' with form 'a' does not.
  MovePassingToFront(list, 0, count, [](const VerbPattern& p) { return p.compareMark != 0; });
}

}  // namespace

void BuildVerbPatterns(CWord*, CHomonym* reading) {
  if (reading == nullptr) return;
  CVerbPatterns list(reading->verbFrames, reading->pool);
  // Clearing first keeps patterns of an earlier build from surviving, above all for a reading that
  // is neither verb nor adjective, which gets nothing new.
  if (list.Exists()) list.Clear();
  if (reading->partOfSpeech == 'v')
    AddVerbReadingPatterns(reading, list);
  else if (reading->partOfSpeech == 'a')
    AddVerbPatterns(reading, list, kAdjectivePairs, false);
  // The commit follows every write to the list, including the reordering of a verb's patterns.
  list.Commit();
}

}  // namespace es_en
