// Prepositional frames (8 PrepositionalFrame) of noun and verb readings.
#include <array>
#include <cstring>
#include <iterator>

#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/lexical/frame_builders.h"
#include "engine/spanish_english/lexical/letter_places.h"

namespace es_en {

namespace {

// Both members are positions in a reading's code letters, fetched with CodeLetter; the two letters
// found there together describe one frame.
struct LetterPair {
  int16_t kind;
  int16_t form;
};
constexpr LetterPair kNounPairs[] = {{44, 45}, {46, 47}, {48, 49}};
constexpr LetterPair kVerbFirstGroup[] = {{41, 67}, {68, 69}, {70, 71}, {72, 73}};
constexpr LetterPair kVerbSecondGroup[] = {{74, 75}, {76, 77}, {78, 79}};
// The seven verb pairs must leave at least one list entry over, and the three noun pairs then fit
// too. AddPrepositionalFrame passes over a pair once the list is full, without reporting it, so
// this check is what shows that a longer table no longer fits.
static_assert(std::size(kVerbFirstGroup) + std::size(kVerbSecondGroup) < kClauseGovernmentEntries);

// One bit each, so that a row can set several marks: 'R' carries kFlagP | kFlagQ and sets both
// flagP and flagQ.
enum KindFlag : uint8_t { kPrimary = 1, kFlagP = 2, kFlagQ = 4, kFlagT = 8 };

// Kind letters: the preposition letter (0: not written), flags, before, after.
struct KindRow {
  char letter;
  char prepLetter;
  uint8_t flags;
  int8_t before;
  int8_t after;
};
// Case matters in the letter: 'A' gives preposition letter 'e', the primary mark and before 1,
// while 'a' gives only before 1.
constexpr KindRow kKinds[] = {
    {'A', 'e', kPrimary, 1, 0}, {'B', 'e', kPrimary, 0, 1}, {'C', 'o', kPrimary, 1, 0},
    {'D', 'o', kPrimary, 0, 1}, {'E', 'a', kFlagP, 1, 0},   {'F', 'a', kFlagP, 0, 1},
    {'G', 'c', kFlagP, 1, 0},   {'H', 'c', kFlagP, 0, 1},   {'I', 'd', kFlagP, 1, 0},
    {'J', 'd', kFlagP, 0, 1},   {'K', 'e', kFlagP, 1, 0},   {'L', 'e', kFlagP, 0, 1},
    {'M', 'o', kFlagP, 1, 0},   {'N', 'o', kFlagP, 0, 1},   {'O', 0, kFlagP, 1, 0},
    {'P', 0, kFlagP, 0, 1},     {'Q', 0, kFlagQ, 1, 1},     {'R', 0, kFlagP | kFlagQ, 1, 1},
    {'S', 'd', kFlagQ, 1, 1},   {'T', 'd', kFlagT, 1, 1},
    {'a', 0, 0, 1, 0},          {'b', 0, 0, 0, 1},          {'c', 0, 0, 2, 1},
    {'d', 0, 0, 1, 2},          {'e', 'a', 0, 1, 0},        {'f', 'a', 0, 0, 1},
    {'g', 'c', 0, 1, 0},        {'h', 'c', 0, 0, 1},        {'i', 'd', 0, 1, 0},
    {'j', 'd', 0, 2, 1},        {'k', 'd', 0, 0, 1},        {'l', 'd', 0, 1, 2},
    {'m', 'e', 0, 1, 0},        {'n', 'e', 0, 0, 1},        {'o', 'o', 0, 1, 0},
    {'p', 'o', 0, 0, 1},        {'q', 0, kPrimary, 1, 0},   {'r', 0, kPrimary, 0, 1},
    {'s', 0, kPrimary, 2, 1},   {'t', 0, kPrimary, 1, 2},   {'u', 'a', kPrimary, 1, 0},
    {'v', 'a', kPrimary, 0, 1}, {'w', 'c', kPrimary, 1, 0}, {'x', 'c', kPrimary, 0, 1},
    {'y', 'd', kPrimary, 1, 0}, {'z', 'd', kPrimary, 0, 1},
};
// Row numbers are stored as int8_t with -1 for "no row", so the table cannot grow past 128 rows
// without a wider type in kKindRows.
static_assert(std::size(kKinds) == 20 + 26);

// Form letters: letters[i] writes formLetters[i] (when given) or the connector.
struct FormRow {
  const char* letters;
  int16_t argumentMask;
  const char* formLetters;  // null: the connector is written instead
  uint8_t connector;
};
// Where formLetters is given it must be as long as letters, because the index found in one is used
// in the other: 'C' is index 2 of "ABCD" and so writes '9'.
constexpr FormRow kForms[] = {
    {"ABCD", 128, "7894", 0},
    {"E", 10, nullptr, 0xE9},
    {"Fgh", 5, nullptr, 0xA6},
    {"acd", 1, "000", 0},
    {"bef", 3, "000", 0},
    {"i", 19, nullptr, 0xE9},
    {"j", 8, "0", 0},
    {"klmnopq", 128, "d\xE9\xAF\xAB\xEF" "t\xA1", 0},
    {"rstuvwxyz", 128, "\xEE\xA6\xE6" "hjw\xED" "z2", 0},
};
static_assert(std::size(kForms) == 9);

// The row of each kind letter, -1 for none (the first row of a letter).
constexpr std::array<int8_t, 256> KindRowsByLetter() {
  std::array<int8_t, 256> rows{};
  rows.fill(-1);
  // Going from the last row to the first lets an earlier row overwrite a later one with the same
  // letter.
  for (size_t r = std::size(kKinds); r-- > 0;) rows[static_cast<uint8_t>(kKinds[r].letter)] = static_cast<int8_t>(r);
  return rows;
}
constexpr std::array<int8_t, 256> kKindRows = KindRowsByLetter();

// Writes only what the row has a value for, so the entry must be clear beforehand or old values
// stay. 'D' sets prepLetter 'o', primary 1 and after 1, and leaves before alone. A letter outside
// 0 to 255 or without a row changes nothing and answers false.
bool DecodePrepositionalKind(PrepositionalFrame& f, int16_t letter) {
  const int r = letter >= 0 && letter < 256 ? kKindRows[letter] : -1;
  if (r < 0) return false;
  const KindRow& row = kKinds[r];
  if (row.prepLetter != 0) f.prepLetter = row.prepLetter;
  if (row.flags & kPrimary) f.primary = 1;
  if (row.flags & kFlagP) f.flagP = 1;
  if (row.flags & kFlagQ) f.flagQ = 1;
  if (row.flags & kFlagT) f.flagT = 1;
  if (row.before != 0) f.before = row.before;
  if (row.after != 0) f.after = row.after;
  return true;
}

constexpr lexical::LetterPlaces kFormPlaces = lexical::PlacesOf(kForms);

// Sets the argument mask and then either the form letter or the connector, never both: 'E' gives
// mask 10 and connector 0xE9, 'k' gives mask 128 and form letter 'd'.
void DecodePrepositionalForm(PrepositionalFrame& f, int16_t letter, bool kindKnown) {
  const lexical::LetterPlace place = lexical::PlaceOf(kFormPlaces, letter);
  if (place.row >= 0) {
    const FormRow& row = kForms[place.row];
    f.argumentMask = row.argumentMask;
    if (row.formLetters != nullptr)
      f.formLetter = row.formLetters[place.index];
    else
      f.connector = row.connector;
    return;
  }
  // A form letter without a row still gets the default mask 1 and form '0' when the kind letter
  // was recognised; with neither known the entry stays as it was.
  if (!kindKnown) return;
  f.argumentMask = 1;
  f.formLetter = '0';
}

// Decodes the pair into entry count; 1 when the entry is counted.
int AddPrepositionalFrame(CHomonym* h, CPrepositionalFrames& list, const LetterPair& pair, int& count) {
  if (count >= kClauseGovernmentEntries) return 0;
  // The entry is filled in place before it is known whether it counts; it belongs to the list only
  // once count has moved past it.
  PrepositionalFrame& f = list[count];
  const bool known = DecodePrepositionalKind(f, CodeLetter(h, pair.kind));
  const int16_t form = CodeLetter(h, pair.form);
  DecodePrepositionalForm(f, form, known);
  // The raw code letter decides, not the decoded one: form 'a' also decodes to formLetter '0' but
  // is counted. The decoders may already have written here, so the record is cleared, and as count
  // stays put the next pair uses the same entry and no gap arises.
  if (form == '0' || form == ' ') {
    list.ClearRecord(count);
    return 0;
  }
  ++count;
  return 1;
}

// Adds the pairs; every counted entry gets the group mark.
template <size_t N>
void AddGroup(CHomonym* h, CPrepositionalFrames& list, const LetterPair (&pairs)[N], int& count,
              int32_t PrepositionalFrame::*groupMark) {
  // On success count is already one past the new entry, hence count - 1. A skipped pair gets no
  // mark.
  for (const LetterPair& pair : pairs)
    if (AddPrepositionalFrame(h, list, pair, count)) list[count - 1].*groupMark = 1;
}

// Each group is ordered by itself, with its primary frames in front. The first must be ordered
// before the second is added, while 0 to count covers only its own entries; if it yields 3 frames,
// the second group starts at entry 3.
void AddVerbFrames(CHomonym* h, CPrepositionalFrames& list) {
  int count = 0;
  auto primary = [](const PrepositionalFrame& f) { return f.primary != 0; };
  AddGroup(h, list, kVerbFirstGroup, count, &PrepositionalFrame::firstGroup);
  MovePassingToFront(list, 0, count, primary);
  const int second = count;
  AddGroup(h, list, kVerbSecondGroup, count, &PrepositionalFrame::secondGroup);
  MovePassingToFront(list, second, count, primary);
}

}  // namespace

// A reading that is neither noun nor verb has its list neither cleared nor filled, only committed.
// For the other two the clearing matters, since decoding leaves unset fields untouched and old
// values would show through.
void BuildPrepositionalFrames(CWord*, CHomonym* reading) {
  if (reading == nullptr) return;
  CPrepositionalFrames list(reading->clauseGovernments, reading->pool);
  int count = 0;
  // A noun's or verb's list is made anew, every record cleared.
  if (reading->partOfSpeech == 'n' || reading->partOfSpeech == 'v') {
    if (list.Exists())
      list.Clear();
    else
      list.Create();
  }
  if (reading->partOfSpeech == 'n')
    AddGroup(reading, list, kNounPairs, count, &PrepositionalFrame::nounEntry);
  else if (reading->partOfSpeech == 'v')
    AddVerbFrames(reading, list);
  list.Commit();
}

}  // namespace es_en
