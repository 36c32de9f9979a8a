// Alternatives lists: life of a list, the parse of a template and the write
// back into the record.
#include <cstring>
#include <new>

#include "engine/spanish_english/synthesis/output/alternatives.h"

namespace es_en {

namespace spanish_english {

namespace {

constexpr int16_t kFixedCode = 32000;
// The last code entry does double duty: it is the code of a final part, or a word id when the
// entry before it is zero.
constexpr int kIdSlot = kAlternativePartsMax - 1;

bool IsEmptyTemplate(const char* text, const int16_t* codes, const int16_t* values) {
  return (std::strcmp(text, "#") == 0 || std::strcmp(text, "@#") == 0) && codes[0] == kFixedCode && values[0] == 0;
}

// One fixed-text part of one character: "%#".
bool IsSingleFixedPart(const int16_t* codes) { return codes[0] == kFixedCode && codes[1] == 0; }

// Plain ASCII letters only; an accented letter does not count as one here.
bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// No Latin letter from `from` up to the first '#' or the end.
bool HasNoLetterBeforeHash(const char* from) {
  for (; *from != '\0' && *from != '#'; ++from)
    if (IsLatinLetter(*from)) return false;
  return true;
}

// The parse state of the alternative being read.
struct MarkScan {
  // Holds the opening marks first and the translation marks behind them; `opening` tells where the
  // first group ends.
  char taken[kAlternativeMarksMax + 1] = {};
  int count = 0;
  int opening = 0;
};

// Takes the leading marks of an alternative's first part at text + start;
// answers how many characters they cover.
int TakeLeadingMarks(AlternativesList* list, const char* text, int start, bool singleFixed, MarkScan* scan) {
  *scan = MarkScan{};
  const char* p = text + start;
  while (scan->count < kAlternativeMarksMax && p[scan->count] != '\0' && IsOpeningMarkChar(list, p[scan->count])) {
    scan->taken[scan->count] = p[scan->count];
    ++scan->count;
  }
  // Fixed before the second loop, because '*' and '<' stand in both mark tables and only the order
  // of the loops tells the groups apart.
  scan->opening = scan->count;
  if (singleFixed) {
    // One character and '#' behind the opening marks, read only inside the text.
    const size_t rest = std::strlen(p + scan->count);
    // With enclosure '(' the text "(%#" has one opening mark and "%#" left over. The '%' is then
    // the translation itself and must stay in the part text.
    if (rest == 2 && p[scan->count + 1] == '#') list->keepLeadingMarks = 1;
    if (HasNoLetterBeforeHash(p + scan->count)) list->keepLeadingMarks = 1;
  }
  // A repeated mark ends the run: "**dog#" gives the mark '*' and the text "*dog". Once
  // keepLeadingMarks is set, it also holds for the rest of the parse.
  while (!list->keepLeadingMarks && scan->count < kAlternativeMarksMax && IsTranslationMarkChar(p[scan->count]) &&
         std::memchr(scan->taken, p[scan->count], size_t(scan->count)) == nullptr) {
    scan->taken[scan->count] = p[scan->count];
    ++scan->count;
  }
  return scan->count;
}

void FillPart(AlternativePart* part, int i, const int16_t* codes, const int16_t* values, int16_t wordId, bool ends) {
  // A zero code would read as the end of the list, so such a part becomes fixed text. The last
  // entry is replaced too when it holds the word id and not a code.
  part->code = (codes[i] == 0 || (i == kIdSlot && wordId != 0)) ? kFixedCode : codes[i];
  part->form = values[i];
  // values holds two runs of kAlternativePartsMax entries, forms first and extras behind them, so
  // the caller's array must cover both.
  part->extra = values[kAlternativePartsMax + i];
  part->endsAlternative = ends ? 1 : 0;
}

// The flag makes WriteAlternatives refuse the list before it touches its buffers, so a failed
// parse does not overwrite the record.
int Fail(AlternativesList* list) {
  list->invalid = 1;
  return 0;
}

}  // namespace

// The parts are left unconstructed and the list invalid, since ParseAlternatives zeroes the block
// and clears the flag. If the block is missing, parts is null and the parse answers 0.
void InitAlternativesListForParse(CBlockPool* pool, AlternativesList* list) {
  if (list == nullptr) return;
  list->enclosureMark = '0';
  list->keepLeadingMarks = 0;
  list->atPlaceholder = 0;
  list->openMarkCount = 0;
  list->invalid = 1;
  list->wordId = 0;
  list->scratch = 0;
  list->parts = static_cast<AlternativePart*>(pool != nullptr ? pool->Acquire() : nullptr);
}

void InitAlternativesList(CBlockPool* pool, AlternativesList* list) {
  InitAlternativesListForParse(pool, list);
  if (list == nullptr || list->parts == nullptr) return;
  // Builds the parts inside the pool's block, which must have room for the full array. The list
  // still counts as invalid afterwards.
  list->parts = new (list->parts) AlternativePart[kAlternativePartsMax];
  list->parts[kIdSlot].code = 0;
}

int FreeAlternativesList(CBlockPool* pool, AlternativesList* list) {
  if (list == nullptr || list->parts == nullptr) return 0;
  const int answer = pool != nullptr ? pool->Release(list->parts) : 0;
  // With the pointer cleared, a second call answers 0 and does not release the block twice.
  list->parts = nullptr;
  list->invalid = 1;
  return answer;
}

namespace {

// Appends the text at *length, which stays inside kTemplateTextMax.
void AppendText(char* out, size_t* length, const char* text) {
  // Copies the terminator too, so the text is complete after each append. The caller checks the
  // room beforehand.
  const size_t n = std::strlen(text);
  std::memcpy(out + *length, text, n + 1);
  *length += n;
}

}  // namespace

// Answers 0 in two different cases: the list or a needed buffer is unusable and nothing was
// written, or the text ran full and the buffers hold the parts that fitted. extras may be null.
int WriteAlternatives(const AlternativesList* list, char* text, int16_t* codes, int16_t* forms, int16_t* extras) {
  if (list == nullptr || list->invalid || list->parts == nullptr || text == nullptr || codes == nullptr ||
      forms == nullptr)
    return 0;
  text[0] = '\0';
  int next = 0;  // the entry behind the last part written
  bool cut = false;
  size_t length = 0;
  // An empty list is written in the same form that IsEmptyTemplate recognises, so the placeholder
  // survives a round trip.
  if (!HasPart(list, 0)) {
    AppendText(text, &length, list->atPlaceholder ? "@#" : "#");
    codes[0] = kFixedCode;
    forms[0] = 0;
    next = 1;
  }
  bool opens = true;
  for (int i = 0; next == i && i < kAlternativePartsMax && HasPart(list, i); ++i) {
    const AlternativePart& part = list->parts[i];
    // The marks are stored on an alternative's last part but belong in front of its first, hence
    // the lookup when an alternative opens.
    const char* marks = opens ? GetAlternativeMarks(list, i, true) : nullptr;
    if (marks == nullptr) marks = "";
    // The 1 is the separator. A part goes in whole or not at all, and the buffer needs
    // kTemplateTextMax + 1 bytes for the terminator.
    if (length + std::strlen(part.text) + std::strlen(marks) + 1 > size_t(kTemplateTextMax)) {
      cut = true;
      break;
    }
    codes[i] = part.code;
    forms[i] = part.form;
    if (extras != nullptr) extras[i] = part.extra;
    AppendText(text, &length, marks);
    AppendText(text, &length, part.text);
    AppendText(text, &length, part.endsAlternative ? "#" : "&");
    opens = part.endsAlternative != 0;
    next = i + 1;
  }
  // A cut inside an alternative leaves '&' at the end; the template must close with '#', or a
  // later parse would fail.
  if (length > 0 && text[length - 1] == '&') text[length - 1] = '#';
  for (int i = next; i < kAlternativePartsMax; ++i) codes[i] = forms[i] = 0;
  // The same free-entry test as in the parse, so the id does not overwrite the code of a real
  // part.
  if (list->wordId != 0 && codes[kIdSlot - 1] == 0) codes[kIdSlot] = list->wordId;
  return cut ? 0 : 1;
}

}  // namespace spanish_english

using namespace spanish_english;

// Needs a list prepared by one of the init functions. "*go& home#dog#" gives three parts, "go", "
// home" and "dog", in two alternatives; the '*' is stored on " home", the end of the first.
int ParseAlternatives(AlternativesList* list, const char* text, const int16_t* codes, const int16_t* values) {
  if (list == nullptr || list->parts == nullptr || text == nullptr || codes == nullptr || values == nullptr) return 0;
  list->invalid = 0;
  list->wordId = 0;
  // Accepts ids from 10000 to 31999; other values in the last entry are not taken as an id.
  if (codes[kIdSlot - 1] == 0 && codes[kIdSlot] > 9999 && codes[kIdSlot] < kFixedCode) list->wordId = codes[kIdSlot];
  std::memset(static_cast<void*>(list->parts), 0, sizeof(AlternativePart) * kAlternativePartsMax);  // every part empty
  if (IsEmptyTemplate(text, codes, values)) {
    list->atPlaceholder = text[0] == '@' ? 1 : 0;
    return 1;
  }
  const bool singleFixed = IsSingleFixedPart(codes);
  // A lone character such as "-#" is the translation and not a mark. The flag has to be set before
  // TakeLeadingMarks runs.
  if (singleFixed && text[0] != '\0' && std::strcmp(text + 1, "#") == 0) list->keepLeadingMarks = 1;
  MarkScan scan;
  int lastOpening = 0;
  int part = 0;
  bool open = false;
  int start = 0;
  for (int k = 0; k < kTemplateTextMax && text[k] != '\0' && part < kAlternativePartsMax; ++k) {
    if (!open) {
      start = k + TakeLeadingMarks(list, text, k, singleFixed, &scan);
      lastOpening = scan.opening;
      open = true;
      k = start;
      if (k >= kTemplateTextMax || text[k] == '\0') break;
    }
    if (text[k] != '&' && text[k] != '#') continue;
    // SetPartText would silently clip an overlong piece, so the parse gives up first.
    if (k - start > kPartTextMax) return Fail(list);  // the record keeps its template
    SetPartText(list, part, text + start, k - start);
    // Must come before the marks are added: AddAlternativeMark needs a nonzero code and the end
    // flag on this part.
    FillPart(&list->parts[part], part, codes, values, list->wordId, text[k] == '#');
    if (text[k] == '#') {
      for (int m = 0; m < scan.count; ++m)
        if (!AddAlternativeMark(list, part, scan.taken[m])) return Fail(list);
      open = false;
    }
    ++part;
    start = k + 1;
  }
  list->openMarkCount = lastOpening;
  // The last part stored was closed by '&', as in "go&". It gets an end flag, but the list is
  // still refused.
  if (part > 0 && !list->parts[part - 1].endsAlternative) {
    list->parts[part - 1].endsAlternative = 1;
    return Fail(list);
  }
  return 1;
}

}  // namespace es_en
