// Valency frames (6 ValencySlot) and complement slots (16 ComplementSlot).
#include <cstring>
#include <iterator>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/lexical/frame_builders.h"
#include "engine/spanish_english/lexical/letter_places.h"

namespace es_en {

namespace {

constexpr int32_t kInfinitiveMask = 512;
constexpr int32_t kGerundMask = 1024;
// A connector of -1 cannot clash with a table letter: the field is 16 bits wide, so codes such as
// 0xE9 stay positive.
constexpr int16_t kUnchanged = -1;

// The cast to unsigned keeps a letter above 127 equal to its code where char is signed.
bool Holds(const CHomonym* h, int k, char ch) { return CodeLetter(h, k) == static_cast<uint8_t>(ch); }

// Zero is refused first because strchr also finds the terminating null, so a letter of 0 would
// otherwise count as a member of every set.
bool InSet(int16_t letter, const char* set) {
  return letter != 0 && std::strchr(set, static_cast<char>(letter)) != nullptr;
}

// --- Valency slots -------------------------------------------------------------

struct LetterPair {
  // Both fields are positions in the reading's code, not letters: the first is decoded through
  // kArguments, the second through kForms.
  int16_t letter;
  int16_t form;
};
constexpr LetterPair kNounPairs[] = {{30, 39}, {40, 41}, {42, 43}};
constexpr LetterPair kAdjectivePairs[] = {{7, 36}, {37, 38}, {39, 40}};
constexpr LetterPair kAdverbPairs[] = {{30, 31}};
constexpr LetterPair kVerbFirstGroup[] = {{43, 54}, {55, 56}, {57, 58}};
// With the first group this makes seven pairs for six slots. The limit test in AddValencySlot
// therefore drops the last pair when the six before it were all counted.
constexpr LetterPair kVerbSecondGroup[] = {{4, 47}, {48, 49}, {50, 51}, {52, 53}};
static_assert(std::size(kVerbFirstGroup) + std::size(kVerbSecondGroup) == 7);

// Argument letters by row: letters[i] gives arguments[i]; flag 1 sets flagA,
// 2 flagB. Every listed letter also sets formMask 512.
struct ArgumentRow {
  const char* letters;
  const char* arguments;
  int flag;
};
// The argument strings are not in the same order: in the first row the sixth and seventh letters
// give 'p' and 'o', in the next two 'o' and 'p'. For example 'j' is the third letter of the second
// row and gives '*' with flagA, while 'f' gives 'p' with no flag.
constexpr ArgumentRow kArguments[] = {
    {"abcdefg", "*adcepo", 0},
    {"hijklmn", "ad*ceop", 1},
    {"opqrstu", "ad*ceop", 2},
    {"v", "s", 0},
};
static_assert(std::size(kArguments) == 4);

// Form letters: objectFormMask, connectorLetter (kUnchanged: kept), formMark.
struct FormRow {
  const char* letters;
  int32_t objectFormMask;
  int16_t connector;
  char formMark;
};
// Letters of one row are equivalent: 'A', 'c' and 'o' each give mask 1024 and connector 'h'. Case
// matters, as 'a' belongs to the row with mask 512 and connector 0xE9.
constexpr FormRow kForms[] = {
    {"Aco", 1024, 'h', 0},   {"Bdp", 1024, 'w', 0},   {"Ceq", 1024, 0xAF, 0},
    {"Dfr", 1024, 0xA6, 0},  {"Egs", 1024, 0xEF, 0},  {"Fht", 1024, 't', 0},
    {"Giu", 1024, 'd', 0},   {"Hjv", 1024, 0xE9, 0},  {"Ikw", 1024, 0xAB, 0},
    {"J", -1, '0', 'd'},     {"Kmy", 512, '0', 0},    {"alx", 512, 0xE9, 0},
    {"b", 1024, kUnchanged, 0}, {"nz", 1024, '0', 0},
};
static_assert(std::size(kForms) == 14);

constexpr lexical::LetterPlaces kArgumentPlaces = lexical::PlacesOf(kArguments);
constexpr lexical::LetterPlaces kFormPlaces = lexical::PlacesOf(kForms);

// The aspect slot by the sense letter at position 415 (a..h).
struct AspectRow {
  int32_t verbGroupA;
  int32_t verbGroupB;
  int32_t objectFormMask;
  char connector;
};
// The row is found by subtraction, so the order is fixed: 'c' takes index 2, which is group B,
// mask 1024 and connector '0'.
constexpr AspectRow kAspects[] = {
    {0, 1, 512, '0'}, {1, 0, 512, '0'}, {0, 1, 1024, '0'}, {1, 0, 1024, '0'},
    {0, 1, -1, '0'},  {1, 0, -1, '0'},  {0, 1, 1024, '\xA1'}, {1, 0, 512, '\xE9'},
};
static_assert(std::size(kAspects) == 'h' - 'a' + 1);

// The state HomonymResetValencyFrame gives every slot.
void ResetValencySlot(ValencySlot& s) {
  // Zeroing comes first because the non-zero defaults are laid over it. This must stay in step
  // with HomonymResetValencyFrame, or a slot reused after a rejected pair would start from other
  // values than a new one.
  s = ValencySlot{};
  s.argumentPos = -1;
  ConnectorLetter(s) = '0';
  ObjectFormMask(s) = kInfinitiveMask;
  ValencyMark(s) = '0';
  SecondFormMask(s) = kInfinitiveMask;
}

// A letter outside the table leaves the slot as it was. On a reset slot the argument letter then
// stays 0, which AddValencySlot takes as the sign to reject the pair. The flags are only set here,
// never cleared, so the slot must come in reset.
void DecodeValencyArgument(ValencySlot& s, int16_t letter) {
  const lexical::LetterPlace place = lexical::PlaceOf(kArgumentPlaces, letter);
  if (place.row < 0) return;
  const ArgumentRow& row = kArguments[place.row];
  ArgumentLetter(s) = row.arguments[place.index];
  FormMask(s) = kInfinitiveMask;
  if (row.flag == 1) ValencyFlagA(s) = 1;
  if (row.flag == 2) ValencyFlagB(s) = 1;
}

// An unlisted letter, like a connector of kUnchanged, leaves the reset defaults standing:
// connector '0' and, for the unlisted letter, object mask 512.
void DecodeValencyForm(ValencySlot& s, int16_t letter) {
  const lexical::LetterPlace place = lexical::PlaceOf(kFormPlaces, letter);
  if (place.row < 0) return;
  const FormRow& row = kForms[place.row];
  ObjectFormMask(s) = row.objectFormMask;
  if (row.connector != kUnchanged) ConnectorLetter(s) = static_cast<char>(row.connector);
  if (row.formMark != 0) FormMark(s) = row.formMark;
}

// The reading's frame, created with reset slots when it has none; null when
// it cannot be allocated.
ValencySlot* EnsureValencyFrame(CWord* word, CHomonym* h) {
  // The frame is made at the first pair that needs it, so a reading whose pairs are all '0' gets
  // no new frame.
  if (h->valencyFrame == nullptr) HomonymResetValencyFrame(nullptr, word, h);
  return h->valencyFrame;
}

// Accepted slots stay packed from index 0, because count moves on only after a complete pair. For
// a noun with 'b' at position 30 and 'c' at 39, slot 0 gets argument 'a', connector 'h' and object
// mask 1024, and count becomes 1. With '0' at 39 the slot is reset and the pair 40/41 is tried in
// the same place.
void AddValencySlot(CWord* word, CHomonym* h, const LetterPair& pair, int& count) {
  if (Holds(h, pair.letter, '0') || count >= kValencyFrameEntries) return;
  ValencySlot* frame = EnsureValencyFrame(word, h);
  if (frame == nullptr) return;
  ValencySlot& s = frame[count];
  DecodeValencyArgument(s, CodeLetter(h, pair.letter));
  DecodeValencyForm(s, CodeLetter(h, pair.form));
  // A slot without an argument letter (a blank position of a dictionary
  // code) would end the frame before the later slots: it is not counted.
  if (Holds(h, pair.form, '0') || ArgumentLetter(s) == 0)
    ResetValencySlot(s);
  else
    ++count;
}

template <size_t N>
void AddValencySlots(CWord* word, CHomonym* h, const LetterPair (&pairs)[N], int& count) {
  // The caller's count is carried through, so a second group of pairs continues behind the first
  // instead of overwriting it.
  for (const LetterPair& pair : pairs) AddValencySlot(word, h, pair, count);
}

// The slot at count for the verb's '*' argument of position 130 and its aspect.
void AddVerbExtraSlots(CWord* word, CHomonym* h, int& count) {
  const int16_t copula = CodeLetter(h, kPosVerbFamily);
  // This slot is counted, which moves the aspect slot below one place further. It is written after
  // the group loops of AddVerbValencySlots and so gets neither group mark.
  if (count < kValencyFrameEntries && InSet(copula, "psdhq")) {
    if (ValencySlot* frame = EnsureValencyFrame(word, h)) {
      ArgumentLetter(frame[count]) = '*';
      FormMask(frame[count]) = kInfinitiveMask;
      ObjectFormMask(frame[count]) = kInfinitiveMask;
      ConnectorLetter(frame[count]) = '0';
      ++count;
    }
  }
  const int16_t aspect = CodeLetter(h, kPosVerbAspect);
  // The range test also protects the index into kAspects. When all slots are taken, the aspect is
  // dropped without touching the frame.
  if (count >= kValencyFrameEntries || aspect < 'a' || aspect > 'h') return;
  ValencySlot* frame = EnsureValencyFrame(word, h);
  if (frame == nullptr) return;
  const AspectRow& row = kAspects[aspect - 'a'];
  ValencySlot& s = frame[count];  // not counted: it stays the last slot
  ArgumentLetter(s) = '*';
  FormMask(s) = kGerundMask;
  VerbGroupA(s) = row.verbGroupA;
  VerbGroupB(s) = row.verbGroupB;
  ObjectFormMask(s) = row.objectFormMask;
  ConnectorLetter(s) = row.connector;
}

void AddVerbValencySlots(CWord* word, CHomonym* h, int& count) {
  AddValencySlots(word, h, kVerbFirstGroup, count);
  // A count above 0 implies that the frame exists, so the loop needs no null test. The marks must
  // be set before the second group is added, since count then covers both groups: with two slots
  // from the first and three from the second, slots 0-1 get mark A and slots 2-4 mark B.
  for (int i = 0; i < count; ++i) VerbGroupA(h->valencyFrame[i]) = 1;
  const int firstGroup = count;
  AddValencySlots(word, h, kVerbSecondGroup, count);
  for (int i = firstGroup; i < count; ++i) VerbGroupB(h->valencyFrame[i]) = 1;
  AddVerbExtraSlots(word, h, count);
}

// --- Complement slots --------------------------------------------------------------

struct ComplementSource {
  // All four fields are code positions. The selector decides whether the source is used at all,
  // and the kind whether its slot is kept.
  int16_t selector;
  int16_t kind;
  int16_t letter;
  int16_t option;
};
// The first row breaks the regular pattern: its kind is read from position 15, not from between 59
// and 60.
constexpr ComplementSource kComplementSources[] = {
    {59, 15, 60, 116},  {61, 62, 63, 117},  {64, 65, 66, 118},  {85, 86, 87, 119},
    {88, 89, 90, 120},  {91, 92, 93, 121},  {94, 95, 96, 122},  {97, 98, 99, 123},
    {100, 101, 102, 124}, {103, 104, 105, 125}, {106, 107, 108, 126}, {109, 110, 111, 127},
};
static_assert(std::size(kComplementSources) == 12);

enum ComplementFlag : uint8_t { kFlagK = 1, kFlagR = 2, kFlagC = 4, kFlagA = 8, kFlagB = 16 };

struct ComplementKindRow {
  char letter;
  char kindLetter;
  uint8_t flags;
};
constexpr ComplementKindRow kComplementKinds[] = {
    {'a', '*', kFlagA}, {'b', '*', kFlagA | kFlagB}, {'c', '*', kFlagC},
    {'d', 'd', kFlagA}, {'e', 'd', kFlagA | kFlagB}, {'f', 'd', kFlagC},
    {'g', 'o', kFlagA}, {'h', 'o', kFlagC}, {'i', 'x', kFlagA}, {'j', 'x', kFlagC},
    {'k', '*', kFlagA | kFlagK}, {'l', '*', kFlagA | kFlagB | kFlagK}, {'m', '*', kFlagC | kFlagK},
    {'n', 'o', kFlagA | kFlagK}, {'o', 'o', kFlagC | kFlagK}, {'p', 'x', kFlagA | kFlagK},
    {'q', 'x', kFlagC | kFlagK}, {'r', '*', kFlagA | kFlagR}, {'s', '*', kFlagC | kFlagR},
    {'t', 'd', kFlagA | kFlagK}, {'u', 'd', kFlagC | kFlagK},
};
static_assert(std::size(kComplementKinds) == 21);

// Row of each kind letter, by letter; -1 for a letter that is no kind (most
// pairs are empty, so the look-up must not walk the rows).
struct ComplementKindIndex {
  int8_t row[256];
};
constexpr ComplementKindIndex IndexComplementKinds() {
  // Value initialisation would give every letter row 0, the row of 'a', so the entries are set to
  // -1 before the real rows are entered.
  ComplementKindIndex index{};
  for (int8_t& r : index.row) r = -1;
  // Going from the last row to the first lets the earliest row win if a letter is ever listed
  // twice, the same answer as a forward search.
  for (int i = static_cast<int>(std::size(kComplementKinds)) - 1; i >= 0; --i)
    index.row[static_cast<uint8_t>(kComplementKinds[i].letter)] = static_cast<int8_t>(i);
  return index;
}
constexpr ComplementKindIndex kComplementKindIndex = IndexComplementKinds();

void DecodeComplementKind(ComplementSlot& s, int16_t letter) {
  // The letter is a signed 16-bit value, so it is checked against the table's 256 entries before
  // it is used as an index.
  if (letter < 0 || letter > 255 || kComplementKindIndex.row[letter] < 0) return;
  const ComplementKindRow& row = kComplementKinds[kComplementKindIndex.row[letter]];
  s.kindLetter = row.kindLetter;
  if (row.flags & kFlagK) s.flagK = 1;
  if (row.flags & kFlagR) s.flagR = 1;
  if (row.flags & kFlagC) s.flagC = 1;
  if (row.flags & kFlagA) s.flagA = 1;
  if (row.flags & kFlagB) s.flagB = 1;
}

// Unlike the kind decoder this one always writes: a letter without a case of its own gives '0'.
void DecodeComplementLetter(ComplementSlot& s, int16_t letter) {
  switch (letter) {
    case 'i': case 'j': s.secondLetter = '\xAF'; break;
    case 'k': s.secondLetter = 't'; break;
    case 'g': case 'h': case 'l': case 'm': s.secondLetter = '\xE6'; break;
    default: s.secondLetter = '0'; break;
  }
}

// Slots are filled in source order without gaps. With 'a' at 59, 'e' at 15, 'k' at 60 and '1' at
// 116, the slot gets selA, kind 'd' with flagA and flagB, second letter 't' and the option mark. A
// kind of '0' or a blank clears the record, and the next source uses it again.
void AddComplementSlot(CHomonym* h, CComplementSlots& slots, const ComplementSource& src, int& count) {
  const int16_t selector = CodeLetter(h, src.selector);
  if (selector == '0' || count >= kValencyListEntries) return;
  slots.Create();
  ComplementSlot& s = slots[count];
  s.selA = selector == 'a';
  s.selB = selector == 'b';
  s.selC = selector == 'c';
  s.optionMark = Holds(h, src.option, '1') ? 1 : 0;
  DecodeComplementKind(s, CodeLetter(h, src.kind));
  DecodeComplementLetter(s, CodeLetter(h, src.letter));
  if (Holds(h, src.kind, '0') || Holds(h, src.kind, ' '))
    slots.ClearRecord(count);
  else
    ++count;
}

// The copula ('2') and the '3' verbs get their special slot at count.
void AddCopulaComplements(CHomonym* h, CComplementSlots& slots, int count) {
  const int16_t copula = CodeLetter(h, kPosVerbFamily);
  if (copula != '2' && copula != '3') return;
  slots.Create();
  if (count == 0) slots.Clear();
  // The twelve sources bring count to 12 at most, so this slot and the one after it lie within the
  // sixteen. Adding sources to the table narrows that room.
  ComplementSlot& s = slots[count];
  s.kindLetter = '*';
  s.secondLetter = '0';
  s.flagC = 1;
  s.selA = 1;
  s.optionMark = 0;
  if (copula == '3') {
    // Here selA and selC are both set, a combination no source row can give, since a selector
    // letter matches one of the three at most.
    s.selC = 1;
    return;
  }
  s.flagA = 1;
  s.roleLetter = 'A';
  ComplementSlot& next = slots[count + 1];
  next.kindLetter = 'x';
  next.secondLetter = 'l';
  next.flagA = 1;
  next.selA = 1;
  next.optionMark = 0;
}

}  // namespace

void BuildValencyFrame(CWord* word, CHomonym* reading) {
  if (reading == nullptr) return;
  // An existing frame is reset rather than kept, so building twice does not mix old and new slots.
  // For a part of speech without a case below, the reset is all that happens.
  if (reading->valencyFrame != nullptr) HomonymResetValencyFrame(nullptr, word, reading);
  int count = 0;
  switch (reading->partOfSpeech) {
    case 'n': AddValencySlots(word, reading, kNounPairs, count); break;
    case 'a': AddValencySlots(word, reading, kAdjectivePairs, count); break;
    case 'd': AddValencySlots(word, reading, kAdverbPairs, count); break;
    case 'v': AddVerbValencySlots(word, reading, count); break;
    default: break;
  }
}

void BuildComplementSlots(CWord*, CHomonym* reading) {
  if (reading == nullptr) return;
  CComplementSlots slots(reading->valencyList, reading->pool);
  if (slots.Exists()) slots.Clear();
  if (reading->partOfSpeech == 'v') {
    int count = 0;
    for (const ComplementSource& src : kComplementSources) AddComplementSlot(reading, slots, src, count);
    AddCopulaComplements(reading, slots, count);
  }
  // The commit comes after the last write and is also reached for readings that are not verbs,
  // whose old slots were just cleared.
  slots.Commit();
}

}  // namespace es_en
