// Alternatives lists: parsing, writing back and the part, mark and
// alternative operations.
#include "engine/english_spanish/core/alternatives.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"

namespace en_es {
namespace {

// In the text form an alternative's marks come first, then this TAB, then its parts, with '&'
// behind a part that has a successor and '#' behind the last. In memory the marks, TAB included,
// sit only in the alternative's last part. So "x", TAB, "la&casa#" becomes the part "la" without
// marks and the part "casa" with the end flag and the marks "x", TAB.
constexpr char kTab = '\t';
// Paradigm slot 31 is read as a word id only within this range, and only while slot 30 is 0.
constexpr int16_t kFirstId = 10000;
constexpr int16_t kLastId = 31999;

// A list whose parse failed, or that was freed, has plain set, and the operations built on this
// check refuse it.
bool Usable(const AlternativesList* list) { return list != nullptr && list->plain == 0 && list->parts != nullptr; }

// Paradigm 0 marks a free slot. Parsing and InsertPart therefore store kAltFixedParadigm for a
// given 0, or the part would vanish and cut off those behind it.
bool HasEntry(const AlternativesList* list, int i) {
  return Usable(list) && i >= 0 && i < kAltParts && list->parts[i].paradigm != 0;
}

void ClearPart(AlternativePart* part) { std::memset(part, 0, sizeof *part); }

// A part as ClearPartsFrom leaves it: texts are read only up to their NUL,
// so an empty text is cleared by its first byte.
bool IsClearPart(const AlternativePart& part) {
  static constexpr char kNoMarks[kAltMarksSize] = {};
  // The whole marks array is compared, so bytes left behind its NUL also make a part count as not
  // clear.
  return part.text[0] == '\0' && part.paradigm == 0 && part.form == 0 && part.thirdValue == 0 && part.endFlag == 0 &&
         std::memcmp(part.marks, kNoMarks, sizeof kNoMarks) == 0;
}

// Clears parts [from, kAltParts). A block's parts are clear from its first
// clear part on: a block starts clear, the list's parts are written below
// its end, and removal and insertion move the clear ones along. So the
// clearing stops at the first part that is clear already.
void ClearPartsFrom(AlternativePart* parts, int from) {
  for (int k = from; k < kAltParts && !IsClearPart(parts[k]); ++k) {
    AlternativePart& part = parts[k];
    part.text[0] = '\0';
    // Wipes from paradigm to the end of the struct, so a field that has to be cleared here must
    // not be placed before paradigm.
    std::memset(&part.paradigm, 0, sizeof part - offsetof(AlternativePart, paradigm));
  }
}

// Copies at most 127 characters (fewer when length is not negative).
void CopyPartText(char* target, const char* text, int length) {
  // The NUL still limits the copy when length is larger than the text. The target needs
  // kAltPartTextSize bytes and must not overlap the source.
  size_t n = strnlen(text, kAltPartTextSize - 1);
  if (length >= 0) n = std::min(n, size_t(length));
  std::memcpy(target, text, n);
  target[n] = '\0';
}

// With end flags 0, 1, 0, 0, 1, part 3 gives start 2, because part 1 closes the alternative before
// it.
int StartOf(const AlternativesList* list, int i) {
  while (i > 0 && !list->parts[i - 1].endFlag) --i;
  return i;
}

// Also stops at the last part in use or the last slot, so an alternative without an end flag still
// has an end. With end flags 0, 1, 0, 0, 1, part 2 gives 4.
int EndOf(const AlternativesList* list, int i) {
  while (i + 1 < kAltParts && !list->parts[i].endFlag && list->parts[i + 1].paradigm != 0) ++i;
  return i;
}

// Removes entries [from, from + n) and closes the gap.
void RemoveEntries(AlternativesList* list, int from, int n) {
  AlternativePart* parts = list->parts;
  std::memmove(parts + from, parts + from + n, sizeof(AlternativePart) * size_t(kAltParts - from - n));
  // The n slots freed at the top still hold copies of moved parts. They must be cleared, or they
  // would count as entries.
  for (int k = kAltParts - n; k < kAltParts; ++k) ClearPart(&parts[k]);
}

// The number of marks before the TAB.
int MarkCount(const char* marks) {
  const char* tab = std::strchr(marks, kTab);
  return tab != nullptr ? int(tab - marks) : 0;
}

// Looks only before the TAB; a character kept behind it is not found here.
bool MarksHold(const char* marks, char mark) {
  const int n = MarkCount(marks);
  return mark != '\0' && std::memchr(marks, mark, size_t(n)) != nullptr;
}

// Compares marks, texts, paradigms and forms. The order of the marks counts, so "ab" and "ba"
// differ; thirdValue is not compared.
bool SameAlternative(const AlternativesList* list, int a, int b) {
  const int endA = EndOf(list, a);
  const int endB = EndOf(list, b);
  if (endA - a != endB - b) return false;
  if (std::strcmp(list->parts[endA].marks, list->parts[endB].marks) != 0) return false;
  for (int k = 0; a + k <= endA; ++k) {
    const AlternativePart& x = list->parts[a + k];
    const AlternativePart& y = list->parts[b + k];
    if (std::strcmp(x.text, y.text) != 0 || x.paradigm != y.paradigm || x.form != y.form) return false;
  }
  return true;
}

}  // namespace

// ---- Life -------------------------------------------------------------------

void InitAlternativesList(CAlternativePools* pools, AlternativesList* list) {
  *list = AlternativesList{};
  list->pools = pools;
  // If no block is obtained, parts stays null, and Usable and ParseAlternatives turn the list
  // down.
  list->parts = AcquirePartBlock(pools);
  if (list->parts != nullptr) ClearPart(&list->parts[kAltParts - 1]);
}

void FreeAlternativesList(AlternativesList* list) {
  ReleasePartBlock(list->pools, list->parts);
  // With parts null and plain set, later operations refuse the list until it is initialised again.
  list->parts = nullptr;
  list->plain = 1;
}

void ResetAlternativesList(AlternativesList* list) {
  // The block and the pools are carried over the wipe; otherwise the list would lose its block
  // without giving it back.
  AlternativePart* parts = list->parts;
  CAlternativePools* pools = list->pools;
  *list = AlternativesList{};
  list->parts = parts;
  list->pools = pools;
  if (parts != nullptr) ClearPart(&parts[kAltParts - 1]);
}

// Tells an empty list read from "@#" (1) from one read from "#" (0).
int IsEmptyWordMark(const AlternativesList* list) { return Usable(list) ? list->emptyWord : 0; }

// ---- Parse and write ------------------------------------------------------------

int LoadAlternatives(AlternativesList* list, const char* text, const int16_t* paradigms, const int16_t* forms,
                     const int16_t* thirdValues, const char* code) {
  // ParseAlternatives can raise noMarks but never lowers it, so a value left from the previous
  // word has to be removed here.
  list->noMarks = 0;
  list->marksOffset = 0;
  list->codeMark = code[28];
  const char origin = code[27];
  const bool noKey = code[0] == '0' && code[1] == '0';
  const bool special = origin == '\xE9' && (code[0] == '.' || code[0] == '\xE9');
  // With noMarks set, a TAB is not taken as a separator and stays in the part's text.
  if (origin == 'N' || noKey || special) list->noMarks = 1;
  list->zeroAfterTab = origin == '\\' ? 1 : 0;
  return ParseAlternatives(list, text, paradigms, forms, thirdValues);
}

int ParseAlternatives(AlternativesList* list, const char* text, const int16_t* paradigms, const int16_t* forms,
                      const int16_t* thirdValues) {
  if (list->parts == nullptr) return 0;
  // Has to be 0 before the loop, because AddAlternativeMark refuses a plain list. Each failure
  // below sets it back to 1.
  list->plain = 0;
  list->wordId = 0;
  list->emptyWord = 0;
  // With slot 30 in use, slot 31 belongs to a part. So 12000 in slot 31 is the word id when slot
  // 30 is 0, and an ordinary paradigm when it is not.
  if (paradigms[31] >= kFirstId && paradigms[31] <= kLastId && paradigms[30] == 0) list->wordId = paradigms[31];
  // These two texts stand for a list with no parts; WriteAlternatives turns such a list back into
  // the same text.
  if ((std::strcmp(text, "@#") == 0 || std::strcmp(text, "#") == 0) && paradigms[0] == kAltFixedParadigm &&
      forms[0] == 0) {
    list->emptyWord = text[0] == '@' ? 1 : 0;
    ClearPartsFrom(list->parts, 0);
    return 1;
  }
  // A single character before '#' is kept as text even when it is a TAB; otherwise it would be
  // read as the end of empty marks and the part would lose its text.
  if (text[0] != '\0' && text[1] == '#' && text[2] == '\0' && paradigms[0] == kAltFixedParadigm &&
      paradigms[1] == 0)
    list->noMarks = 1;

  const int length = int(strnlen(text, kAltTextMax));
  int n = 0;
  int partStart = 0;
  bool alternativeStart = true;
  char pendingMarks[kAltTextMax + 1];
  pendingMarks[0] = '\0';
  for (int pos = 0; pos < length && n < kAltParts; ++pos) {
    const char ch = text[pos];
    if (ch != '#' && ch != '&') continue;
    int textStart = partStart;
    // Marks are looked for only in front of an alternative's first part. They wait in pendingMarks
    // until its '#' is reached, possibly several parts later.
    if (alternativeStart) {
      pendingMarks[0] = '\0';
      const char* tab = list->noMarks ? nullptr : static_cast<const char*>(std::memchr(text + partStart, kTab, size_t(length - partStart)));
      // A TAB found beyond this separator belongs to a later part and is ignored here.
      if (tab != nullptr && tab - text < pos) {
        int marksEnd = int(tab - text) + 1;
        // The '0' goes with the marks: "a", TAB, "0casa#" gives the marks "a", TAB, "0" and the
        // text "casa".
        if (list->zeroAfterTab && marksEnd < pos && text[marksEnd] == '0') ++marksEnd;
        std::memcpy(pendingMarks, text + partStart, size_t(marksEnd - partStart));
        pendingMarks[marksEnd - partStart] = '\0';
        textStart = marksEnd;
      }
    }
    AlternativePart& part = list->parts[n];
    CopyPartText(part.text, text + textStart, pos - textStart);
    std::memset(part.marks, 0, sizeof part.marks);
    part.paradigm = paradigms[n] != 0 ? paradigms[n] : kAltFixedParadigm;
    // The last slot's number was taken as the word id above, so it cannot be this part's paradigm
    // as well.
    if (n == kAltParts - 1 && list->wordId != 0) part.paradigm = kAltFixedParadigm;
    part.form = forms[n];
    part.thirdValue = thirdValues != nullptr ? thirdValues[n] : 0;
    // Must be set before the marks are added: EndOf stops at this flag, while the next slot may
    // still hold a part from an earlier parse.
    part.endFlag = ch == '#' ? 1 : 0;
    if (ch == '#') {
      // The '0' behind the TAB stays behind it.
      const char* tab = std::strchr(pendingMarks, kTab);
      for (const char* m = pendingMarks; *m != '\0'; ++m) {
        if (*m == kTab) continue;
        // Repeated marks are accepted once. Too many marks, or a second character behind the TAB,
        // make the whole parse fail. Marks that consist of the TAB alone add nothing, so the TAB
        // is not written back.
        if (!AddAlternativeMark(list, n, *m, tab != nullptr && m > tab)) {
          list->plain = 1;
          // This return skips the clearing after the loop, so the old parts behind n are removed
          // here.
          ClearPartsFrom(list->parts, n + 1);
          return 0;
        }
      }
    }
    alternativeStart = ch == '#';
    partStart = pos + 1;
    ++n;
  }
  ClearPartsFrom(list->parts, n);
  // Text behind the last separator makes the parse fail while slots are left: "casa" without '#'
  // returns 0. An empty text has nothing left over and gives an empty list with result 1.
  const bool leftOver = n < kAltParts && partStart < length;
  if ((n > 0 && !list->parts[n - 1].endFlag) || leftOver) {
    // The last part is closed even on failure, as in "la&casa", where only "la" was stored.
    if (n > 0) list->parts[n - 1].endFlag = 1;
    list->plain = 1;
    return 0;
  }
  return 1;
}

int WriteAlternatives(const AlternativesList* list, char* text, int16_t* paradigms, int16_t* forms,
                      int16_t* thirdValues) {
  if (!Usable(list)) return 0;
  int result = 1;
  int written = 0;
  if (list->parts[0].paradigm == 0) {
    std::strcpy(text, list->emptyWord ? "@#" : "#");
    paradigms[0] = kAltFixedParadigm;
    forms[0] = 0;
    written = 1;
  } else {
    int length = 0;
    for (int i = 0; i < kAltParts && list->parts[i].paradigm != 0; ++i) {
      const AlternativePart& part = list->parts[i];
      // The marks are fetched from the alternative's last part and written before its first; the
      // other parts get none.
      const char* marks = (i == 0 || list->parts[i - 1].endFlag) ? list->parts[EndOf(list, i)].marks : "";
      const int marksLength = int(std::strlen(marks));
      const int textLength = int(std::strlen(part.text));
      // The 1 is for the separator. A part that does not fit is left out whole, with all parts
      // behind it, and the result is 0. The text buffer needs kAltTextMax + 1 bytes for the NUL.
      if (length + marksLength + textLength + 1 > kAltTextMax) {
        result = 0;
        break;
      }
      std::memcpy(text + length, marks, size_t(marksLength));
      std::memcpy(text + length + marksLength, part.text, size_t(textLength));
      length += marksLength + textLength;
      text[length++] = part.endFlag ? '#' : '&';
      paradigms[i] = part.paradigm;
      forms[i] = part.form;
      if (thirdValues != nullptr) thirdValues[i] = part.thirdValue;
      written = i + 1;
    }
    // After a cut, or when the last part has no end flag, the text would end in '&', which
    // ParseAlternatives rejects. So "la&" becomes "la#".
    if (length > 0 && text[length - 1] == '&') text[length - 1] = '#';
    text[length] = '\0';
  }
  // Unused paradigms and forms are zeroed so that an old value is not read as a part. The third
  // values behind the last part are left as they were.
  for (int k = written; k < kAltParts; ++k) paradigms[k] = forms[k] = 0;
  // Mirrors the parse: slot 31 carries the id only when slot 30 is free, so a part's own paradigm
  // is not overwritten.
  if (paradigms[30] == 0) paradigms[31] = list->wordId;
  return result;
}

// ---- Parts ----------------------------------------------------------------------

int CountParts(const AlternativesList* list) {
  if (!Usable(list)) return 0;
  // Parts are packed from slot 0, so the first free slot ends the count.
  int n = 0;
  while (n < kAltParts && list->parts[n].paradigm != 0) ++n;
  return n;
}

// Answers an empty string, not null, for a missing part, so the result can be used without a
// check.
const char* GetPartText(const AlternativesList* list, int i) { return HasEntry(list, i) ? list->parts[i].text : ""; }

int16_t GetPartParadigm(const AlternativesList* list, int i) {
  // A missing part answers the list's scratch value, and a null list answers 0.
  return HasEntry(list, i) ? list->parts[i].paradigm : (list != nullptr ? list->scratch : 0);
}

int16_t GetPartForm(const AlternativesList* list, int i) {
  return HasEntry(list, i) ? list->parts[i].form : (list != nullptr ? list->scratch : 0);
}

int16_t GetPartThirdValue(const AlternativesList* list, int i) {
  return HasEntry(list, i) ? list->parts[i].thirdValue : (list != nullptr ? list->scratch : 0);
}

int SetPartText(AlternativesList* list, int i, const char* text, int length) {
  if (!HasEntry(list, i) || text == nullptr) return 0;
  // A text over 127 characters is cut, and the result is still 1.
  CopyPartText(list->parts[i].text, text, length < 0 ? -1 : length);
  return 1;
}

int PartTextEquals(const AlternativesList* list, int i, const char* text, int length) {
  if (!HasEntry(list, i) || text == nullptr) return 0;
  const char* own = list->parts[i].text;
  if (length < 0) return std::strcmp(own, text) == 0 ? 1 : 0;
  // With a length given, the part must be exactly that long: "casa" matches the first 4 characters
  // of "casado" but not the first 3.
  return std::strlen(own) == size_t(length) && std::strncmp(own, text, size_t(length)) == 0 ? 1 : 0;
}

int InsertPartText(AlternativesList* list, int i, const char* text, int position) {
  if (!HasEntry(list, i) || text == nullptr) return 0;
  char* own = list->parts[i].text;
  const int ownLength = int(std::strlen(own));
  // A position outside the text means append: "s" put into "casa" at -1 gives "casas".
  if (position < 0 || position > ownLength) position = ownLength;
  // Holds the part's text and the longest insertion together, so the result is cut to 127
  // characters only at the end. The zero fill also terminates the front piece for strncat.
  char joined[kAltPartTextSize * 2 + kAltTextMax] = {};
  std::memcpy(joined, own, size_t(position));
  std::strncat(joined, text, kAltTextMax);
  std::strcat(joined, own + position);
  CopyPartText(own, joined, -1);
  return 1;
}

int CutPartText(AlternativesList* list, int i, int count, int position) {
  if (!HasEntry(list, i) || count < 0 || position < 0) return 0;
  char* own = list->parts[i].text;
  const int ownLength = int(std::strlen(own));
  if (position >= ownLength) return 0;
  // A count past the end is reduced: 9 characters cut from "casas" at position 4 removes one and
  // leaves "casa".
  count = std::min(count, ownLength - position);
  // The extra byte moves the NUL along.
  std::memmove(own + position, own + position + count, size_t(ownLength - position - count + 1));
  return 1;
}

int InsertPart(AlternativesList* list, int i, const char* text, int16_t paradigm, int16_t form, int after) {
  if (!Usable(list) || text == nullptr) return 0;
  const int count = CountParts(list);
  if (count >= kAltParts) return 0;
  AlternativePart part{};
  CopyPartText(part.text, text, -1);
  part.paradigm = paradigm != 0 ? paradigm : kAltFixedParadigm;
  part.form = form;
  int at = i;
  if (count == 0) {
    // An empty list takes a part only at 0 and not in the "after" form. That part is a complete
    // alternative by itself.
    if (i != 0 || after) return 0;
    part.endFlag = 1;
  } else if (after) {
    // The limit on i keeps slot i + 1 inside the block.
    if (i < 0 || i >= count || i > kAltParts - 2) return 0;
    at = i + 1;
    AlternativePart& before = list->parts[i];
    // The neighbour's third value is taken over, so the parts of an alternative keep the same one;
    // AlternativesToWord reads it from the first part.
    part.thirdValue = before.thirdValue;
    if (before.endFlag) {
      // The new part becomes the alternative's end.
      part.endFlag = 1;
      std::memcpy(part.marks, before.marks, sizeof part.marks);
      // Leaving the old end flag would split the alternative in two. "roja" added after part 1 of
      // "la&casa#" gives "la&casa&roja#".
      before.endFlag = 0;
      before.marks[0] = '\0';
    }
  } else {
    if (i < 0 || i >= count) return 0;
    // The end flag stays 0, so the new part joins the alternative of part i in front of it.
    part.thirdValue = list->parts[i].thirdValue;
  }
  // Moves only the parts in use. The full-list check above guarantees a free slot for the last
  // one.
  std::memmove(list->parts + at + 1, list->parts + at, sizeof(AlternativePart) * size_t(count - at));
  list->parts[at] = part;
  return 1;
}

int AddPartToAlternative(AlternativesList* list, int i, const char* text, int16_t paradigm, int16_t form) {
  if (!Usable(list)) return 0;
  // In an empty list i is ignored and the part starts the first alternative.
  if (CountParts(list) == 0) return InsertPart(list, 0, text, paradigm, form, 0);
  if (!HasEntry(list, i)) return 0;
  return InsertPart(list, EndOf(list, i), text, paradigm, form, 1);
}

int DeletePart(AlternativesList* list, int i) {
  if (!HasEntry(list, i)) return 0;
  AlternativePart& part = list->parts[i];
  // When the last of several parts goes, the part before it takes over the end flag and the marks;
  // otherwise the alternative would run into the next one. A single-part alternative disappears
  // together with its marks.
  if (part.endFlag && i > 0 && !list->parts[i - 1].endFlag) {
    list->parts[i - 1].endFlag = 1;
    std::memcpy(list->parts[i - 1].marks, part.marks, sizeof part.marks);
  }
  RemoveEntries(list, i, 1);
  return 1;
}

// ---- Marks ----------------------------------------------------------------------

const char* GetAlternativeMarks(const AlternativesList* list, int i) {
  // Null means that there is no such part; an alternative without marks gives an empty string. Any
  // part of the alternative may be named, not just its last.
  return HasEntry(list, i) ? list->parts[EndOf(list, i)].marks : nullptr;
}

int AlternativeHasMark(const AlternativesList* list, int i, char mark) {
  const char* marks = GetAlternativeMarks(list, i);
  return marks != nullptr && MarksHold(marks, mark) ? 1 : 0;
}

int AlternativeHasAnyMark(const AlternativesList* list, int i, const char* set) {
  const char* marks = GetAlternativeMarks(list, i);
  if (marks == nullptr || set == nullptr) return 0;
  for (const char* m = set; *m != '\0'; ++m)
    if (MarksHold(marks, *m)) return 1;
  return 0;
}

int AddAlternativeMark(AlternativesList* list, int i, char mark, int afterTab) {
  if (!HasEntry(list, i) || mark == '\0' || mark == kTab) return 0;
  char* marks = list->parts[EndOf(list, i)].marks;
  // The first mark also creates the TAB, since MarkCount finds no marks without one.
  if (marks[0] == '\0') {
    marks[0] = kTab;
    marks[1] = '\0';
  }
  const int before = MarkCount(marks);
  const size_t length = std::strlen(marks);
  if (afterTab) {
    // A mark that is already there counts as success, here and in front of the TAB.
    if (std::strchr(marks + before + 1, mark) != nullptr) return 1;
    if (length - size_t(before) > 1) return 0;  // one place behind the TAB
    marks[length] = mark;
    marks[length + 1] = '\0';
    return 1;
  }
  if (MarksHold(marks, mark)) return 1;
  if (before >= kAltMaxMarks) return 0;
  // Shifts the TAB, what stands behind it and the NUL by one, so the new mark becomes the last
  // before the TAB: "a", TAB, "0" with 'b' added gives "ab", TAB, "0".
  std::memmove(marks + before + 1, marks + before, length - size_t(before) + 1);
  marks[before] = mark;
  return 1;
}

int RemoveAlternativeMark(AlternativesList* list, int i, char mark) {
  if (!HasEntry(list, i)) return 0;
  char* marks = list->parts[EndOf(list, i)].marks;
  if (!MarksHold(marks, mark)) return 0;
  char* at = static_cast<char*>(std::memchr(marks, mark, size_t(MarkCount(marks))));
  // The length taken from the mark itself equals the characters behind it plus the NUL, so the
  // string stays terminated.
  std::memmove(at, at + 1, std::strlen(at));
  // A TAB left alone is dropped, so that no marks are always an empty string for SameAlternative.
  // With a character behind it the TAB stays.
  if (std::strcmp(marks, "\t") == 0) marks[0] = '\0';
  return 1;
}

int ClearAlternativeMarks(AlternativesList* list, int i) {
  if (!HasEntry(list, i)) return 0;
  // Also drops the TAB and the character behind it.
  list->parts[EndOf(list, i)].marks[0] = '\0';
  return 1;
}

// ---- Alternatives -----------------------------------------------------------

int NextAlternativeStart(const AlternativesList* list, int i) {
  if (!HasEntry(list, i)) return -1;
  // Works from any part of an alternative, because EndOf finds its last part first.
  const int next = EndOf(list, i) + 1;
  return HasEntry(list, next) ? next : -1;
}

int CountAlternatives(const AlternativesList* list) {
  int n = 0;
  for (int i = HasEntry(list, 0) ? 0 : -1; i >= 0; i = NextAlternativeStart(list, i)) ++n;
  return n;
}

int GetAlternativeStart(const AlternativesList* list, int k) {
  // k counts from 0; a k past the last alternative gives -1.
  if (k < 0) return -1;
  int i = HasEntry(list, 0) ? 0 : -1;
  while (i >= 0 && k-- > 0) i = NextAlternativeStart(list, i);
  return i;
}

int GetAlternativeEnd(const AlternativesList* list, int i) { return HasEntry(list, i) ? EndOf(list, i) : -1; }

// Keeps only the alternative that holds part i: those before it and those behind it are removed.
// With a single alternative nothing changes and the result is 0.
int DropAlternativesBefore(AlternativesList* list, int i) {
  if (!HasEntry(list, i) || CountAlternatives(list) < 2) return 0;
  const int start = StartOf(list, i);
  RemoveEntries(list, 0, start);
  // The kept alternative now starts at 0 and i no longer points into it, so its end is looked up
  // anew.
  const int rest = EndOf(list, 0) + 1;
  const int count = CountParts(list);
  if (rest < count) RemoveEntries(list, rest, count - rest);
  return 1;
}

int DropListAlternative(AlternativesList* list, int i) {
  // The last remaining alternative is not dropped, so this call cannot empty the list.
  if (!HasEntry(list, i) || CountAlternatives(list) < 2) return 0;
  const int start = StartOf(list, i);
  RemoveEntries(list, start, EndOf(list, i) - start + 1);
  return 1;
}

int DedupeAlternatives(AlternativesList* list) {
  int removed = 0;
  // The first of equal alternatives stays. Removals happen only behind a, so a remains a valid
  // start.
  for (int a = HasEntry(list, 0) ? 0 : -1; a >= 0; a = NextAlternativeStart(list, a)) {
    int b = NextAlternativeStart(list, a);
    while (b >= 0) {
      if (SameAlternative(list, a, b)) {
        RemoveEntries(list, b, EndOf(list, b) - b + 1);
        ++removed;
        // The next alternative has moved into place b, so b must not advance, or that one would go
        // unchecked.
        b = HasEntry(list, b) ? b : -1;
      } else {
        b = NextAlternativeStart(list, b);
      }
    }
  }
  return removed;
}

int AppendAlternatives(AlternativesList* list, const AlternativesList* other, int first, int last) {
  if (!Usable(list) || !Usable(other)) return 0;
  const int otherCount = CountParts(other);
  // A negative first means the whole other list; last is then ignored.
  if (first < 0) {
    first = 0;
    last = otherCount - 1;
  }
  if (otherCount == 0 || last < first || first >= otherCount || last >= otherCount) return 0;
  const int count = CountParts(list);
  const int n = last - first + 1;
  // Either the whole range fits or nothing is copied.
  if (count + n > kAltParts) return 0;
  // End flags and marks are copied as they stand. If the range stops inside an alternative, its
  // last part has no end flag, and EndOf then ends it at the last part in use.
  std::memcpy(list->parts + count, other->parts + first, sizeof(AlternativePart) * size_t(n));
  return 1;
}

// ---- Words ------------------------------------------------------------------

int AlternativesToWord(CEngine* engine, const AlternativesList* list, int16_t p) {
  if (!Usable(list) || !IsWordIndex(engine, p)) return 0;
  // Without a word list the word lives in its record and takes the text form; otherwise each
  // alternative becomes one reading of the token.
  if (engine->wordList == nullptr) {
    WordRecord& word = engine->words[p];
    return WriteAlternatives(list, word.translation, word.paradigms, word.forms, word.thirdValues);
  }
  CToken* token = engine->wordList->Get(p);
  // The old readings go first, so a failure further down leaves the token with only the readings
  // appended so far.
  token->DeleteAll();
  token->dictNumber = -3;
  if (list->parts[0].paradigm == 0) {
    auto* reading = new (std::nothrow) CTranslationList();
    if (reading == nullptr) return 0;
    reading->groupNumber = 1;
    // Unlike the text form, the reading holds "@" or an empty text without the '#'.
    reading->AppendVariant(list->emptyWord ? "@" : "", kAltFixedParadigm, 0);
    return token->Append(reading) >= 0 ? 1 : 0;
  }
  // Starting at 0 is valid because the empty list has returned above.
  for (int start = 0; start >= 0; start = NextAlternativeStart(list, start)) {
    auto* reading = new (std::nothrow) CTranslationList();
    if (reading == nullptr) return 0;
    reading->groupNumber = list->parts[start].thirdValue;
    const int end = EndOf(list, start);
    for (int i = start; i <= end; ++i) {
      char text[kAltPartTextSize + kAltMarksSize] = {};
      // As in the text form, the marks from the last part go in front of the first variant only.
      // The buffer has room for full marks and a full text.
      if (i == start) std::strcpy(text, list->parts[end].marks);
      std::strcat(text, list->parts[i].text);
      reading->AppendVariant(text, list->parts[i].paradigm, list->parts[i].form);
    }
    if (token->Append(reading) < 0) return 0;
  }
  return 1;
}

int WordToAlternatives(CEngine* engine, AlternativesList* list, int16_t p) {
  if (list == nullptr || !IsWordIndex(engine, p)) return 0;
  if (engine->wordList == nullptr) {
    const WordRecord& word = engine->words[p];
    return LoadAlternatives(list, word.translation, word.paradigms, word.forms, word.thirdValues, word.code);
  }
  // The token is first turned into a temporary record, so both kinds of storage go through the
  // same LoadAlternatives. The parts get copies of the texts, so the record may go when the
  // function returns.
  auto word = std::make_unique<WordRecord>();
  InitWordRecord(word.get());
  TokenToWordRecord(engine, p, word.get());
  return LoadAlternatives(list, word->translation, word->paradigms, word->forms, word->thirdValues, word->code);
}

}  // namespace en_es
