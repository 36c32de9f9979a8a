// The comma rules: whether Spanish needs a comma in front of a word, and
// where it goes (in front of the word's variants, of an opening quote before
// it, or into an empty word before it).
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/form_lists.h"

namespace en_es {
namespace {

using record_access::At;
using record_access::Cat;
using record_access::In;
using record_access::Put;

constexpr char kPunctuation[] = ",.!;:?(<{[/";
constexpr char kBracketMarks[] = "\"()";
constexpr char kOpeningMarks[] = "'\"(";
constexpr int16_t kPosCommaMark = 1172;  // ',' on the word that received a comma
constexpr int16_t kPosCommaCategory = 13;
constexpr int16_t kPosDashUse = 14;      // 'r' lets a dash word take a comma
constexpr int16_t kPosQuoteSide = 3;     // '(' opening, ')' closing quote word
constexpr int16_t kPosConjunctionKind = 5;
constexpr unsigned char kListDash = 0xE2;  // position 3 of a word a dash may precede
constexpr int16_t kNoConjunctionTest = 1;  // flag: only a comma before asks for the test
constexpr int16_t kNoCommaAdverb = 2;      // flag: no comma-and-adverb case

const char* Text(CEngine* e, int i) { return record_access::Rec(e, i).translation; }

// One character of the punctuation set and '#'.
bool IsLonePunctuation(const char* t) {
  return t[0] != '\0' && std::strchr(kPunctuation, t[0]) != nullptr && std::strcmp(t + 1, "#") == 0;
}

bool IsQuoteWord(CEngine* e, int i, unsigned char side) { return Cat(e, i) == '"' && At(e, i, kPosQuoteSide) == side; }

// The conjunction test: a word of these categories before c asks for a
// conjunction 'c' with 'n' at 5.
bool AfterCommaOrConjunction(CEngine* e, int c, int16_t flags) {
  if (Cat(e, c - 1) == ',') return true;
  if (!(flags & kNoCommaAdverb) && Cat(e, c - 2) == ',' && Cat(e, c - 1) == 'd') return true;
  if (flags & kNoConjunctionTest) return false;
  return Cat(e, c - 1) == 'c' || (Cat(e, c - 2) == 'c' && Cat(e, c - 1) == 'd');
}

void MarkComma(CEngine* e, int i) { Put(e, i, kPosCommaMark, ','); }

}  // namespace

int16_t HasInnerComma(const char* text) {
  if (text == nullptr) return 0;
  const char* comma = std::strchr(text, ',');
  return comma != nullptr && comma[1] != '\0' ? 1 : 0;
}

int16_t AllVariantsBeginWith(CEngine* e, int16_t i, const char* t) {
  WordRecord* w = ChangeableRecord(e, i);
  if (w == nullptr || t == nullptr) return 0;
  if (t[0] == '\0') return 1;
  CRecordList held(e, w);
  if (held.list == nullptr) return 0;
  int starts[kAltParts];
  const int n = VariantStarts(held.list, starts);
  for (int v = 0; v < n; ++v)
    if (std::strncmp(GetPartText(held.list, starts[v]), t, std::strlen(t)) != 0) return 0;
  return n > 0 ? 1 : 0;
}

int16_t InsertCommaBefore(CEngine* e, int16_t c, int16_t b, int16_t flags) {
  if (ValidRecord(e, c) == nullptr) return 0;
  // Words without translation and bracket quotes before c are passed over;
  // the leftmost opening quote among them takes the comma instead of c.
  int n = 0;
  int opening = 0;
  for (int j = c - 1; j >= b && j >= 1; --j, ++n) {
    const bool quote = Cat(e, j) == '"' && In(At(e, j, kPosQuoteSide), "()");
    if (!quote && HasNoTranslation(e, int16_t(j)) == 0) break;
    if (IsQuoteWord(e, j, '(')) opening = j;
  }
  const int m = c - n - 1;
  const char* t = Text(e, c);
  int first = 0;
  while (t[first] == kApostrophe) ++first;
  if ((Cat(e, c) == ',' || At(e, c, kPosCommaCategory) == ',') && t[first] == ',') return 0;
  if (n == 0 && (IsLonePunctuation(t) || (t[0] == kApostrophe && t[1] == kApostrophe && IsLonePunctuation(t + 2))))
    return 0;
  if (t[first] == '-' && At(e, c, kPosDashUse) != 'r') return 0;
  if (In(At(e, c, kPosQuoteMark), "()")) return 0;
  if (m <= b) return 0;
  if (IsLonePunctuation(Text(e, m)) && Cat(e, m) == static_cast<unsigned char>(Text(e, m)[0]) &&
      !In(At(e, m, kPosQuoteMark), kBracketMarks) && !IsQuoteWord(e, m, ')'))
    return 0;
  if (c > b + 2 && IsLonePunctuation(Text(e, c - 2)) && AllTranslationsAre(e, int16_t(c - 1), "@")) return 0;
  if (AfterCommaOrConjunction(e, c, flags)) {
    if (Cat(e, c) != 'c' || At(e, c, kPosConjunctionKind) != 'n') return 0;
    // A coordinating conjunction after a comma needs no comma of its own.
    if (At(e, c, kPosSubclass) == 'c') return 1;
  }
  if ((Cat(e, c) == 'j' || Cat(e, c) == kCategoryAF) && HasInnerComma(t)) return 0;
  if (AllTranslationsAre(e, int16_t(c - 1), "-") && At(e, c, kPosQuoteSide) != kListDash &&
      !In(At(e, c - 1, kPosQuoteMark), kBracketMarks))
    return 0;
  if (AllTranslationsAre(e, int16_t(c - 1), ",")) return 0;
  if (AllTranslationsAre(e, int16_t(c - 1), "@")) {
    if (c <= b + 2) return 0;
    SetWordTranslation(e, int16_t(c - 1), ", ", kFixedParadigm, 0);
    MarkComma(e, c - 1);
    return 1;
  }
  int commaWord = c;
  if (t[first] == '@') {
    SetEveryVariantTranslation(e, c, kFixedParadigm, 0, ", ");
  } else {
    if (c == 2 && In(Cat(e, 1), kOpeningMarks)) return 0;
    if (AllVariantsBeginWith(e, c, ",") != 0) return 0;
    if (opening != 0) {
      commaWord = opening;
    } else if (IsQuoteWord(e, c, ')')) {
      PrependTextToTranslation(e, int16_t(c + 1), kCommaText, 0, 0);
      MarkComma(e, c + 1);
      return 1;
    } else if (In(Cat(e, c), "()") && record_access::Rec(e, c).paradigms[0] == kFixedParadigm) {
      return 0;
    }
    PrependTextToTranslation(e, int16_t(commaWord), kCommaText, 0, 0);
  }
  MarkComma(e, commaWord);
  return 1;
}

}  // namespace en_es
