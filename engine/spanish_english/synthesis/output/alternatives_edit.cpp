// Alternatives lists: part edits, the marks of an alternative, and the walk
// over alternatives.
#include <cstring>

#include "engine/spanish_english/synthesis/output/alternatives.h"

namespace es_en {

namespace spanish_english {

namespace {

constexpr unsigned char kOpeningMarks[] = {'\'', '"', '*', '(', '[', '{', '<', 0xB4, 0xC3, 0xB2, 0xC1, 0xDB, 0xBB};

// The marks that may stand in front of a translation text; '*' is listed
// twice in the original set, which changes nothing.
constexpr unsigned char kTranslationMarks[] = {
    '%',  ':',  '*',  '-',  '<',  0x06, 0x07, 0x0B, 0x0C, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16,
    0x17, 0x18, 0x1A, 0x1C, 0x1E, 0x1F, '$',  '*',  '+',  '=',  ']',  '^',  '_',  '`',  '|',  '}',  '~',  0x7F,
    0x97, 0x9D, 0x9F, 0xA6, 0xA7, 0xAA, 0xAB, 0xAC, 0xAE, 0xAF, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB8, 0xB9, 0xBA,
    0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xCB, 0xCD, 0xEC, 0xF0, 0xF1, 0xF7};
// Pins the number of bytes, so an entry lost or added by accident stops the build.
static_assert(sizeof(kTranslationMarks) == 69);

// The length comes from the array type because the tables carry no terminating zero. A zero
// character answers false, which stops a scan for marks at the end of a text.
template <size_t N>
bool InTable(const unsigned char (&table)[N], char ch) {
  return ch != '\0' && std::memchr(table, static_cast<unsigned char>(ch), N) != nullptr;
}

// A list marked invalid fails here for every index, so the accessors and edits built on this check
// refuse it as a whole.
bool ValidIndex(const AlternativesList* list, int i) {
  return list != nullptr && !list->invalid && list->parts != nullptr && i >= 0 && i < kAlternativePartsMax;
}

// The last part of the alternative that holds part i (the first part at or
// behind i that ends an alternative, not passing an empty part), or -1.
int AlternativeEnd(const AlternativesList* list, int i) {
  // The index is not checked here, so callers validate the list and i first. With parts a& b# c#,
  // both 0 and 1 answer 1, and 2 answers 2.
  for (int e = i; e < kAlternativePartsMax && list->parts[e].code != 0; ++e)
    if (list->parts[e].endsAlternative) return e;
  return -1;
}

// The first part of the alternative that holds part i.
int AlternativeStart(const AlternativesList* list, int i) {
  // An alternative has no start flag of its own; it begins behind the nearest earlier end flag, or
  // at 0.
  int s = i;
  while (s > 0 && !list->parts[s - 1].endsAlternative) --s;
  return s;
}

// Moves the parts behind `to` down over from..to and clears the freed end.
void RemoveParts(AlternativesList* list, int from, int to) {
  // Both ends are included: removing 2..3 gives n = 2, so part 4 moves to 2 and the last two slots
  // are reset.
  const int n = to - from + 1;
  for (int k = from; k + n < kAlternativePartsMax; ++k) list->parts[k] = list->parts[k + n];
  // The shift alone would leave second copies of the last n parts at the end of the array.
  for (int k = kAlternativePartsMax - n; k < kAlternativePartsMax; ++k) list->parts[k] = AlternativePart{};
}

}  // namespace

// The list's enclosure mark switches the table on. With the '0' that the init functions set, no
// character counts as an opening mark.
int IsOpeningMarkChar(const AlternativesList* list, char ch) {
  if (list == nullptr || (list->enclosureMark != '"' && list->enclosureMark != '(')) return 0;
  return InTable(kOpeningMarks, ch) ? 1 : 0;
}

int IsTranslationMarkChar(char ch) { return InTable(kTranslationMarks, ch) ? 1 : 0; }

AlternativePart* PartAt(AlternativesList* list, int i) { return ValidIndex(list, i) ? &list->parts[i] : nullptr; }

const AlternativePart* PartAt(const AlternativesList* list, int i) {
  return ValidIndex(list, i) ? &list->parts[i] : nullptr;
}

// A zero code marks the end of the list, so walks rely on the used parts standing without gaps
// from 0.
bool HasPart(const AlternativesList* list, int i) {
  const AlternativePart* part = PartAt(list, i);
  return part != nullptr && part->code != 0;
}

int DeletePart(AlternativesList* list, int i) {
  if (!ValidIndex(list, i)) return 0;
  AlternativePart* parts = list->parts;
  // Deleting the last part of a longer alternative would merge the rest with the next one. The
  // part before it therefore takes over the end flag and the marks, which are stored on the end
  // part: a& b# c# without part 1 becomes a# c#.
  if (parts[i].endsAlternative && i > 0 && !parts[i - 1].endsAlternative) {
    parts[i - 1].endsAlternative = 1;
    std::memcpy(parts[i - 1].marks, parts[i].marks, sizeof parts[i].marks);
  }
  RemoveParts(list, i, i);
  return 1;
}

// A negative length takes the whole text. Otherwise the copy stops at the length, at the
// terminator or at kPartTextMax, whichever comes first, so a piece can be taken out of a longer
// template.
void SetPartText(AlternativesList* list, int i, const char* text, int length) {
  AlternativePart* part = PartAt(list, i);
  if (part == nullptr || text == nullptr) return;
  size_t n = strnlen(text, size_t(kPartTextMax));
  if (length >= 0 && size_t(length) < n) n = size_t(length);
  // memmove allows text to point into the part's own buffer.
  std::memmove(part->text, text, n);
  part->text[n] = '\0';
}

// A negative position, or one past the end, appends. Inserting "back " at 3 into "go home" gives
// "go back home".
void InsertPartText(AlternativesList* list, int i, const char* text, int at) {
  AlternativePart* part = PartAt(list, i);
  if (part == nullptr || text == nullptr) return;
  char joined[3 * kAlternativeTextSize] = {};
  const size_t old = std::strlen(part->text);
  const size_t cut = (at < 0 || size_t(at) > old) ? old : size_t(at);
  const size_t n = strnlen(text, size_t(kPartTextMax));
  std::memcpy(joined, part->text, cut);
  std::memcpy(joined + cut, text, n);
  // The extra byte is the old terminator, which closes the joined text. SetPartText then clips an
  // overlong result at its end.
  std::memcpy(joined + cut + n, part->text + cut, old - cut + 1);
  SetPartText(list, i, joined, -1);
}

const char* GetAlternativeMarks(const AlternativesList* list, int i, bool whole) {
  if (!HasPart(list, i)) return nullptr;
  const int e = AlternativeEnd(list, i);
  if (e < 0) return nullptr;
  const char* marks = list->parts[e].marks;
  if (whole) return marks;
  const size_t opening = list->openMarkCount > 0 ? size_t(list->openMarkCount) : 0;
  const size_t length = std::strlen(marks);
  // openMarkCount is one number for the whole list, while an alternative may hold fewer marks. The
  // clamp then yields the empty string at the terminator instead of a pointer past it.
  return marks + (opening < length ? opening : length);
}

int HasAlternativeMark(const AlternativesList* list, int i, char ch) {
  // The opening marks are skipped here, whereas AddAlternativeMark compares against the full set.
  const char* marks = GetAlternativeMarks(list, i, false);
  return marks != nullptr && ch != '\0' && std::strchr(marks, ch) != nullptr ? 1 : 0;
}

int AddAlternativeMark(AlternativesList* list, int i, char ch) {
  if (!HasPart(list, i) || ch == '\0') return 0;
  const int e = AlternativeEnd(list, i);
  if (e < 0) return 0;
  char* marks = list->parts[e].marks;
  // A mark already present counts as success, so 0 is left for a missing part, a missing end or a
  // full mark field.
  if (std::strchr(marks, ch) != nullptr) return 1;
  const size_t length = std::strlen(marks);
  if (length >= size_t(kAlternativeMarksMax)) return 0;
  marks[length] = ch;
  marks[length + 1] = '\0';
  return 1;
}

int NextAlternativeStart(const AlternativesList* list, int i) {
  if (!HasPart(list, i)) return -1;
  const int e = AlternativeEnd(list, i);
  // When the alternative ends in the last slot, e + 1 is out of range and HasPart turns it into
  // -1.
  return (e >= 0 && HasPart(list, e + 1)) ? e + 1 : -1;
}

int CountAlternatives(const AlternativesList* list) {
  if (!HasPart(list, 0)) return 0;
  int count = 1;
  for (int i = NextAlternativeStart(list, 0); i >= 0; i = NextAlternativeStart(list, i)) ++count;
  return count;
}

int DropListAlternative(AlternativesList* list, int i) {
  // The only remaining alternative is refused, so this call cannot empty a list. The index may
  // name any part of the alternative to drop.
  if (CountAlternatives(list) < 2 || !HasPart(list, i)) return 0;
  const int e = AlternativeEnd(list, i);
  if (e < 0) return 0;
  RemoveParts(list, AlternativeStart(list, i), e);
  return 1;
}

}  // namespace spanish_english

}  // namespace es_en
