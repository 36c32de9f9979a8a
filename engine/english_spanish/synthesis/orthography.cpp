// The Spanish orthography of the post-pass: pass A moves a trailing function
// word onto the next word, pass B fixes items, runs the contraction table
// and binds the function words to the word after them.
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/form_lists.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/post_pass.h"

namespace en_es {
namespace {

using record_access::At;
using record_access::Cat;
using record_access::In;

// One row of the contraction table: pattern, mode letters, replacement.
struct ContractionRow {
  const char* pattern;
  const char* mode;
  const char* replacement;
};

// Code page 850: 0xA0 is "a" with an acute accent.
constexpr ContractionRow kContractions[] = {
    {"el el", "r", "el"},
    {"de de", "r", "de"},
    {"la la", "r", "la"},
    {"el lo", "", "lo"},
    {"un un", "", "un"},
    {"una una", "", "una"},
    {"de el", "r", "del"},
    {"a el", "r", "al"},
    {"los unos", "", "unos"},
    {"las unas", "", "unas"},
    {"una ", "!r", "un "},
    {"la ", "!r", "el "},
    {"y ", "i", "e "},
    {"o ", "o", "u "},
    {"con ", "m", "conmigo"},
    {"con t", "t", "contigo"},
    {"de el", "n", "del"},
    {"a el", "n", "al"},
    {"de aproximadamente el ", "r", "aproximadamente del\x01"},
    {"de m\xA0s el ", "r", "m\xA0s del\x01"},
    {"de menos el ", "r", "menos del\x01"},
};
static_assert(sizeof kContractions / sizeof kContractions[0] == 21);

// Every pattern matched in the item's own text holds a blank: an item
// without one meets none of them.
constexpr bool WholeWordPatternsHoldBlanks() {
  for (const ContractionRow& row : kContractions) {
    if (row.mode[0] == 'n') continue;
    bool blank = false;
    for (const char* c = row.pattern; *c != '\0'; ++c) blank = blank || *c == ' ';
    if (!blank) return false;
  }
  return true;
}
static_assert(WholeWordPatternsHoldBlanks());

// Function words bound to the word after them, in the order they are bound.
constexpr const char* kBoundWords[] = {"la ", "el ",  "de ",    "del ",  "con ", "en ",
                                       "sin ", "sobre ", "para ", "a ",   "m\xA0s "};
static_assert(sizeof kBoundWords / sizeof kBoundWords[0] == 11);

// Trailing function words that pass A moves onto the next word.
constexpr const char* kMovedWords[] = {"a", "de", "y", "o", "con"};

// Re-examinations of one item by the rows of modes r and n.
constexpr int kItemRounds = 32;

// Separators before a word: joining blank and apostrophe, blank, '#', '&',
// TAB, the inverted exclamation and question marks.
bool IsWordSeparator(unsigned char c) {
  return c == 0x01 || c == 0x02 || c == ' ' || c == '#' || c == '&' || c == '\t' || c == 0xAD || c == 0xA8;
}

int16_t LastParadigm(const WordRecord& w) {
  int k = 0;
  while (k < kWordArraySize && w.paradigms[k] != 0) ++k;
  return k > 0 ? w.paradigms[k - 1] : 0;
}

// ---- Pass A -----------------------------------------------------------------

// Cuts the function word off the end of every variant of word k.
void RemoveTrailingWord(CEngine* e, WordRecord* w, const char* word) {
  CRecordList held(e, w);
  AlternativesList* list = held.list;
  if (list == nullptr) return;
  const size_t length = std::strlen(word);
  int starts[kAltParts];
  for (int v = VariantStarts(list, starts) - 1; v >= 0; --v) {
    const int end = GetAlternativeEnd(list, starts[v]);
    AlternativePart& last = list->parts[end];
    const size_t textLength = std::strlen(last.text);
    if (textLength < length || std::strcmp(last.text + textLength - length, word) != 0) continue;
    size_t at = textLength - length;
    if (at > 0 && !IsWordSeparator(static_cast<unsigned char>(last.text[at - 1]))) continue;
    while (at > 0 && In(static_cast<unsigned char>(last.text[at - 1]), "\x01\x02 ")) --at;
    last.text[at] = '\0';
    const bool alone = end == starts[v];
    if (at == 0 && !(alone && (v == 0 || GetAlternativeMarks(list, end)[0] != '\0'))) {
      // A whole item goes; a variant of that item alone goes with it.
      DeletePart(list, end);
      continue;
    }
    last.paradigm = kAltFixedParadigm;
    last.form = 0;
  }
  held.Store(w);
}

// Word k's trailing function word when it may move: every variant ends in
// it, as fixed text. Null otherwise.
const char* MovableTrailingWord(CEngine* e, int16_t k) {
  const WordRecord& w = e->words[k];
  const char* text = w.translation;
  const int length = int(std::strlen(text));
  if (length < 2) return nullptr;
  int cut = -1;
  for (int at = 0; at < length - 1; ++at)
    if (IsWordSeparator(static_cast<unsigned char>(text[at]))) cut = at;
  const char* tail = text + cut + 1;
  if (LastParadigm(w) != kAltFixedParadigm) return nullptr;
  // The variants are read only for a text that ends in such a word.
  for (const char* word : kMovedWords) {
    const size_t n = std::strlen(word);
    if (std::strncmp(tail, word, n) == 0 && std::strcmp(tail + n, "#") == 0)
      return VariantsShareLastWord(e, k) != 0 ? word : nullptr;
  }
  return nullptr;
}

void RunPassA(CEngine* e) {
  for (int16_t k = e->firstWord; k < e->wordCount; ++k) {
    if (Cat(e, k) == '0' && record_access::Sub(e, k) == '0') continue;
    char mark = 0, partner = 0;
    if (In(At(e, k, kPosQuoteMark), "\"()")) {
      mark = static_cast<char>(At(e, k, kPosCarried));
      partner = GetMatchingPunct(e, mark);
    }
    // Each move shortens word k; the bound keeps a text that would not
    // change from being examined forever.
    for (int round = 0; round < kItemRounds; ++round) {
      const char* word = MovableTrailingWord(e, k);
      int16_t count = 0, sawMark = 0;
      if (SkipOpeningMarks(e, k, &count, 1, &sawMark) == 0) break;
      const int16_t found = int16_t(k + count);
      if (found > e->wordCount) return;
      if (word == nullptr) break;
      char moved[16];
      std::strcpy(moved, word);
      if (partner != 0) std::strncat(moved, &partner, 1);
      std::strcat(moved, "\x01");
      if (std::strlen(moved) + std::strlen(e->words[found].translation) >= kAltTextMax) break;
      PrependTextToTranslation(e, found, moved, 0, 0);
      char cut[16];
      std::strcpy(cut, word);
      RemoveTrailingWord(e, &e->words[k], cut);
      if (mark != 0) {
        const char markText[2] = {mark, '\0'};
        PrependTextToTranslation(e, found, markText, 0, 0);
      }
    }
  }
}

// ---- Pass B -----------------------------------------------------------------

// B1: the 'I' item built and hyphened to the next, the article paradigm
// built into its text, fixed items joined to the item after them.
void FixItems(CEngine* e, int16_t i, AlternativesList* list) {
  const int adjectiveBase = AdjectiveBase();
  char built[kWordFormSize];
  for (int j = 0; j < kAltParts && list->parts[j].paradigm != 0;) {
    AlternativePart& item = list->parts[j];
    if (At(e, i, 3) == 'I' && j + 1 < kAltParts && list->parts[j + 1].paradigm != 0) {
      BuildWordForm(e, item.text, item.paradigm, item.form, built, 0);
      SetPartText(list, j, built, -1);
      item.paradigm = kAltFixedParadigm;
      item.form = 0;
      InsertPartText(list, j + 1, "-", 0);
      record_access::Put(e, i, 3, '0');
    }
    if (item.paradigm == adjectiveBase + 116) {
      BuildWordForm(e, item.text, item.paradigm, item.form, built, 0);
      SetPartText(list, j, built, -1);
      item.paradigm = kAltFixedParadigm;
      item.form = 0;
    }
    if (item.paradigm == kAltFixedParadigm && item.endFlag == 0 && j + 1 < kAltParts &&
        list->parts[j + 1].paradigm != 0) {
      AlternativePart& next = list->parts[j + 1];
      if (next.text[0] == '@') {
        DeletePart(list, j + 1);
        item.form = 0;
        continue;
      }
      // A blank between the two, unless the fixed text ends in one.
      char joined[kAltPartTextSize * 2 + 2];
      std::strcpy(joined, item.text);
      const size_t n = std::strlen(joined);
      if (n > 0 && !In(static_cast<unsigned char>(joined[n - 1]), "\x01 ")) std::strcat(joined, " ");
      std::strcat(joined, next.text);
      SetPartText(list, j + 1, joined, -1);
      DeletePart(list, j);
      continue;
    }
    ++j;
  }
}

// The first occurrence of pattern in text when it stands as whole words:
// after the start or a blank, and ending at a blank or the text's end.
int FindWhole(const char* text, const char* pattern) {
  const char* at = std::strstr(text, pattern);
  if (at == nullptr) return -1;
  const size_t n = std::strlen(pattern);
  if (at != text && at[-1] != ' ') return -1;
  if (pattern[n - 1] != ' ' && at[n] != ' ' && at[n] != '\0') return -1;
  return int(at - text);
}

bool BeginsWithI(const char* f) {
  const unsigned char c = static_cast<unsigned char>(f[0]);
  if (c == 'i' || c == 'I' || c == 0xA1 || c == 0xD6) return true;
  if (!(std::strncmp(f, "hi", 2) == 0 || std::strncmp(f, "Hi", 2) == 0 || std::strncmp(f, "HI", 2) == 0))
    return false;
  // "y" stays before the diphthongs "hie" and "hia" ("agua y hielo").
  const char third = static_cast<char>(f[2] | 0x20);
  return third != 'e' && third != 'a';
}

bool BeginsWithO(const char* f) {
  const unsigned char c = static_cast<unsigned char>(f[0]);
  if (c == 'o' || c == 'O' || c == 0xA2 || c == 0xE0) return true;
  // "u" before "ho" as well ("mujer u hombre").
  return (c == 'h' || c == 'H') && (f[1] == 'o' || f[1] == 'O' || static_cast<unsigned char>(f[1]) == 0xA2);
}

bool IsMarkChar(CEngine* e, char c) { return IsQuoteChar(e, c) != 0 || IsBracketChar(e, c) != 0; }

// text without its quotes and brackets (at most 127 characters).
void StripMarks(CEngine* e, const char* text, char* out) {
  size_t n = 0;
  for (const char* c = text; *c != '\0' && n < kAltPartTextSize - 1; ++c)
    if (!IsMarkChar(e, *c)) out[n++] = *c;
  out[n] = '\0';
}

// Place in text of the character that stands at stripped offset b.
int UnstrippedOffset(CEngine* e, const char* text, int b) {
  int kept = 0;
  for (int at = 0; text[at] != '\0'; ++at) {
    if (IsMarkChar(e, text[at])) continue;
    if (kept == b) return at;
    ++kept;
  }
  return int(std::strlen(text));
}

// B2 on item j: the rows in order until one fires. Returns true when the
// item is to be examined again.
bool ApplyContractionRows(CEngine* e, AlternativesList* list, int j) {
  AlternativePart& item = list->parts[j];
  const int adjectiveBase = AdjectiveBase();
  char a[kAltPartTextSize];
  std::strcpy(a, item.text);
  for (char* c = a; *c != '\0'; ++c) {
    if (*c == '\x01') *c = ' ';
    else if (*c == '\x02') *c = '\'';
  }
  char f[kWordFormSize];
  BuildWordForm(e, a, item.paradigm, item.form, f, 0);
  // Taking out marks leaves a text without a blank without one.
  const bool hasBlank = std::strchr(a, ' ') != nullptr;
  char b[kAltPartTextSize], fb[kWordFormSize];
  if (hasBlank) StripMarks(e, a, b);
  const bool hasMarks = hasBlank && std::strcmp(a, b) != 0;
  bool builtChanged = false;
  for (const ContractionRow& row : kContractions) {
    const char mode = row.mode[0];
    if (mode != 'n') {
      if (!hasBlank) continue;
      const size_t length = std::strlen(row.pattern);
      int at = FindWhole(a, row.pattern);
      bool inB = false;
      if (hasMarks && (mode == 'i' || mode == 'o') && std::strstr(a, row.pattern) == nullptr) {
        at = FindWhole(b, row.pattern);
        inB = at >= 0;
      }
      if (at < 0) continue;
      const char* after = (inB ? b : a) + at + length;
      bool passes = true;
      switch (mode) {
        case '!':
          passes = IsOutsideUpperNounParadigms(e, item.paradigm) == 0;
          break;
        case 'm':
          passes = item.paradigm == adjectiveBase + 101 && item.form == 4;
          break;
        case 't':
          passes = item.paradigm == adjectiveBase + 102 && item.form == 4;
          break;
        case 'i': {
          const char* built = f;
          if (inB) {
            StripMarks(e, f, fb);
            built = fb;
          }
          passes = std::strlen(built) >= size_t(at) + length && BeginsWithI(built + at + length);
          break;
        }
        case 'o':
          passes = BeginsWithO(after);
          break;
        default:
          break;
      }
      if (!passes) continue;
      if (mode == 'm' || mode == 't') {
        item.paradigm = kAltFixedParadigm;
        item.form = 0;
      }
      int start = at;
      if (inB) {
        // The span in the item's text runs over the marks inside it: its
        // other characters go, the marks stay behind the replacement.
        start = UnstrippedOffset(e, a, at);
        for (int k = UnstrippedOffset(e, a, at + int(length) - 1); k >= start; --k)
          if (!IsMarkChar(e, a[k])) CutPartText(list, j, 1, k);
      } else {
        CutPartText(list, j, int(length), start);
      }
      InsertPartText(list, j, row.replacement, start);
      // The blank or apostrophe that ends the replacement, else the one
      // after it, becomes the joining one.
      const size_t r = std::strlen(row.replacement);
      const char last = row.replacement[r - 1];
      char* text = item.text;
      const size_t end = std::strlen(text);
      const size_t glue = last == ' ' || last == '\'' ? start + r - 1 : start + r;
      if (last != '\x01' && last != '\x02' && glue < end) {
        if (text[glue] == ' ') text[glue] = '\x01';
        else if (text[glue] == '\'') text[glue] = '\x02';
      }
      return std::strchr(row.mode, 'r') != nullptr;
    }
    // Mode n: the built form of the article paradigms.
    if (item.paradigm != adjectiveBase + 123 && item.paradigm != adjectiveBase + 118) continue;
    if (FindWhole(f, row.pattern) < 0) continue;
    if (ReplaceAllText(f, row.pattern, row.replacement, kAltTextMax) == 0) continue;
    SetPartText(list, j, f, -1);
    item.paradigm = kAltFixedParadigm;
    item.form = 0;
    builtChanged = true;
  }
  return builtChanged;
}

// B3: the blank after a bound function word becomes the joining blank.
void BindFunctionWords(AlternativesList* list) {
  for (const char* word : kBoundWords) {
    const size_t n = std::strlen(word);
    for (int start = CountParts(list) > 0 ? 0 : -1; start >= 0; start = NextAlternativeStart(list, start)) {
      char* text = list->parts[start].text;
      for (char* at = std::strstr(text, word); at != nullptr; at = std::strstr(at + n, word)) {
        if (at != text && !IsWordSeparator(static_cast<unsigned char>(at[-1]))) break;
        at[n - 1] = '\x01';
      }
    }
  }
}

void RunPassB(CEngine* e) {
  for (int16_t i = 1; i <= e->wordCount; ++i) {
    if (!record_access::Valid(e, i)) continue;
    WordRecord* w = &e->words[i];
    CRecordList held(e, w);
    AlternativesList* list = held.list;
    if (list == nullptr) continue;
    FixItems(e, i, list);
    for (int j = 0; j < kAltParts && list->parts[j].paradigm != 0; ++j)
      for (int round = 0; round < kItemRounds && ApplyContractionRows(e, list, j); ++round) {
      }
    BindFunctionWords(list);
    held.Store(w);
  }
}

}  // namespace

int16_t SkipOpeningMarks(CEngine* e, int16_t k, int16_t* count, int16_t allowSeveral, int16_t* sawMark) {
  *count = 1;
  *sawMark = 0;
  while (k + *count <= e->wordCount) {
    const WordRecord& w = e->words[k + *count];
    if (w.paradigms[0] != kAltFixedParadigm) break;
    const char* t = w.translation;
    if (std::strcmp(t, "#") == 0 || std::strcmp(t, "@#") == 0) {
      ++*count;
      continue;
    }
    if (In(static_cast<unsigned char>(t[0]), "{([\"'") && std::strcmp(t + 1, "#") == 0 &&
        Cat(e, k + *count) == static_cast<unsigned char>(t[0])) {
      *sawMark = 1;
      if (allowSeveral == 0) break;
      ++*count;
      *sawMark = 0;
      continue;
    }
    break;
  }
  const int16_t found = int16_t(k + *count);
  if (found > e->wordCount) return 1;
  if (In(Cat(e, found), ".,?!-)")) return 0;
  if (*sawMark != 0 && allowSeveral == 0) return 0;
  const char first = e->words[found].translation[0];
  return first == ',' || first == '.' ? 0 : 1;
}

void AdjustSpanishOrthography(CEngine* e) {
  if (e->words == nullptr) return;
  RunPassA(e);
  RunPassB(e);
}

}  // namespace en_es
