// The spacing rules of the window copy, tried in order; the first that
// applies decides. c is the current character, n and m the two after it
// (blanks past the request's end), p the last character written.
#include "engine/core/spacing_rules.h"

#include <cstdint>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"

namespace zelvo {

namespace {

using zelvo::CHAR_CONTROL;
using zelvo::CHAR_DIGIT;
using zelvo::CHAR_LOWER;
using zelvo::CHAR_SEPARATOR;
using zelvo::CHAR_UPPER;
using zelvo::CHAR_WORD_PUNCT;
using zelvo::g_charClass;

// Covers the bits of 'a' (0x05), 'A' (0x0A) and '0' (0x20), and leaves out those of '-' (0x40) and
// ',' (0x80).
constexpr uint8_t kLetterOrDigit = 0x2F;
constexpr uint8_t kLetter = CHAR_LOWER | CHAR_UPPER;
constexpr int kBell = 0x07;
constexpr int kApostropheAlt = 0xC2;

struct Chars {
  const SpacingContext& x;
  int c;
  int n;
  int m;
  int p;  // kNoPrevious when the window is empty
};

// kNoPrevious is negative and must not index the table; it gets class 0, so Has answers false for
// it.
uint8_t ClassOf(int ch) { return ch < 0 ? 0 : g_charClass[uint8_t(ch)]; }
bool Has(int ch, uint8_t bits) { return (ClassOf(ch) & bits) != 0; }
bool IsLetterOrDigit(int ch) { return Has(ch, kLetterOrDigit); }
// '$' carries the same mask as '0' in the class table, so it passes as a digit too.
bool IsDigit(int ch) { return Has(ch, CHAR_DIGIT); }
// The range overlaps classed bytes: 0xB5 lies in it and is also a capital letter.
bool IsBox(int ch) { return ch >= 176 && ch <= 223; }
bool IsApostrophe(int ch) { return ch == 0x27 || ch == kApostropheAlt; }
// Defined by exclusion, so a byte without any class bit, such as 0xFC, counts as punctuation.
bool IsPunctuation(int ch) { return ch >= 0 && ch != ' ' && !Has(ch, kLetterOrDigit | CHAR_CONTROL); }
bool IsSeparating(int ch) { return IsPunctuation(ch) && !Has(ch, CHAR_WORD_PUNCT); }
bool NoneOrBlank(int p) { return p == kNoPrevious || p == ' '; }

SpacingStep Step(bool before, bool after, int consume = 1) { return {before, true, after, consume}; }
SpacingStep Copy(bool after = false) { return Step(false, after); }

bool MarkerOrControl(const Chars& k, SpacingStep* s) {
  if (!k.x.marker && k.n != kBell && k.c != kBell) return false;
  // The blank must belong to the request; the padding behind the last character is not consumed
  // with the bell.
  const bool bellBeforeBlank = k.c == kBell && k.n == ' ' && k.x.r + 1 < k.x.length;
  *s = bellBeforeBlank ? Step(false, true, 2) : Copy();
  return true;
}

// A blank after a blank is dropped; any other blank is written.
bool Blank(const Chars& k, SpacingStep* s) {
  if (k.c != ' ') return false;
  *s = Copy();
  // At the start of an empty window p is kNoPrevious, not a blank, so a leading blank is written.
  s->copy = k.p != ' ';
  return true;
}

// Takes the character and its blank in one step. In "end. Next" the '.' follows 'd' and becomes "
// . ", while a letter gets only the blank after it. The last request character also comes here,
// since n is then padding, so r can step past length.
bool BeforeBlank(const Chars& k, SpacingStep* s) {
  if (k.n != ' ') return false;
  const bool mark = ((IsSeparating(k.c) || k.c == '.' || k.c == ':') && k.c != '_') || IsApostrophe(k.c);
  *s = Step(k.p != kNoPrevious && k.p != ' ' && k.p != k.c && mark, true, 2);
  return true;
}

// Two hyphens between words stay two, as one token with a blank before it
// (the second hyphen's own rule puts the blank after it).
bool DoubleHyphen(const Chars& k, SpacingStep* s) {
  // Both hyphens need a request character behind them. With three hyphens ahead the rule declines
  // and DoubledMark takes the first.
  if (k.c != '-' || k.n != '-' || k.m == '-' || k.x.r >= k.x.length - 2) return false;
  // p is a hyphen at the end of a longer run, which must not be split: "a---b" becomes "a --- b".
  if (k.p == '-')
    *s = Copy();
  else
    *s = Step(!NoneOrBlank(k.p), false);
  return true;
}

// Only the first mark of a run gets a blank before it. Later ones, and a mark after a blank, get
// one behind them if they are in the separator class.
bool DoubledMark(const Chars& k, SpacingStep* s) {
  if (k.c != k.n || !IsPunctuation(k.c)) return false;
  if (NoneOrBlank(k.p) || k.p == k.c)
    *s = Copy(Has(k.c, CHAR_SEPARATOR));
  else
    *s = Step(true, false);
  return true;
}

// Equal marks were taken by DoubledMark, so c and n differ here. A hyphen directly after a word
// gets no blank before it, whatever n is.
bool TwoMarks(const Chars& k, SpacingStep* s) {
  if (!IsPunctuation(k.c) || !IsPunctuation(k.n)) return false;
  const bool nSplits = IsSeparating(k.n) || IsApostrophe(k.n);
  if (NoneOrBlank(k.p)) {
    *s = Copy(IsSeparating(k.c) || IsSeparating(k.n) || (k.c == '-' && k.n == 0x27));
  } else if (IsApostrophe(k.c)) {
    *s = Step(!IsApostrophe(k.p), false);
  } else if (k.p == k.c) {
    *s = Copy(nSplits);
  } else {
    *s = Step((IsSeparating(k.c) && k.c != '_') || (k.c != '-' && nSplits), false);
  }
  return true;
}

// "abc-def/12": a slash between a hyphenated word and two closing digits.
bool SlashBeforeTwoDigits(const Chars& k) {
  const char* work = k.x.work;
  const int r = k.x.r;
  if (r == 0 || !Has(uint8_t(work[r - 1]), kLetter)) return false;
  if (!IsDigit(k.n) || !IsDigit(k.m)) return false;
  // The two digits must end the word: "abc-def/12" passes, "abc-def/123" does not.
  if (r + 3 < k.x.length && work[r + 3] != ' ') return false;
  int hyphens = 0;
  // Walks back to the preceding blank or the start. Only letters and hyphens may occur, with at
  // least one hyphen, so "abc/12" and "a1-b/12" are refused.
  for (int i = r - 1; i >= 0 && work[i] != ' '; --i) {
    if (work[i] == '-')
      ++hyphens;
    else if (!Has(uint8_t(work[i]), kLetter))
      return false;
  }
  return hyphens > 0;
}

// The fallback answers true for any input, so the table cannot run out without a decision.
bool WordCharacter(const Chars& k, SpacingStep* s) {
  const bool cControl = Has(k.c, CHAR_CONTROL);
  const bool nControl = Has(k.n, CHAR_CONTROL);
  auto ordinary = [](int ch) { return IsLetterOrDigit(ch) || IsPunctuation(ch) || IsBox(ch); };
  if ((cControl && ordinary(k.n)) || (nControl && ordinary(k.c))) {
    *s = Copy(true);
  } else if (IsDigit(k.c) && k.n == ',') {
    *s = Copy(!(k.x.r < k.x.length - 2 && IsDigit(k.m)));  // a decimal comma stays in the number
  } else if (IsSeparating(k.n)) {
    *s = Copy(ClassOf(k.n) != 0);
  } else if (k.x.r + 2 < k.x.length) {
    // A blank goes after c when the mark behind it leads into a control character or another
    // separating mark and so does not join two word parts.
    const bool innerBeforeControl = Has(k.n, CHAR_WORD_PUNCT) && k.n != '-' && Has(k.m, CHAR_CONTROL);
    *s = Copy(innerBeforeControl || (IsApostrophe(k.n) && IsSeparating(k.m)));
  } else {
    *s = Copy();
  }
  return true;
}

// Handles a mark directly before a word. In "3,5" the comma has digits on both sides and gets no
// blank; after a letter it gets one behind it. Marks with no case here, such as the hyphen of
// "abc-def", fall through to WordCharacter and stay joined.
bool MarkBeforeWord(const Chars& k, SpacingStep* s) {
  if (!(IsPunctuation(k.c) || Has(k.c, CHAR_SEPARATOR)) || !(IsLetterOrDigit(k.n) || IsBox(k.n)))
    return false;
  if (k.p == k.c) {
    *s = Copy(true);
  } else if (k.c == ',' && IsDigit(k.n)) {
    *s = Copy(!IsDigit(k.p));
  } else if (IsSeparating(k.c) || Has(k.c, CHAR_SEPARATOR)) {
    // After another mark, blanks go on both sides; otherwise one behind is enough.
    if (k.p == kNoPrevious || !IsPunctuation(k.p))
      *s = Copy(ClassOf(k.c) != 0);
    else
      *s = Step(true, true);
  } else if (IsApostrophe(k.c) && (NoneOrBlank(k.p) || IsDigit(k.n))) {
    *s = Step(!NoneOrBlank(k.p), true);
  } else if (k.c == '.' && Has(k.n, CHAR_UPPER) &&
             (Has(k.p, CHAR_LOWER) || IsDigit(k.p) || IsSeparating(k.p))) {
    *s = Step(true, true);
  } else if (k.c == '/' && SlashBeforeTwoDigits(k)) {
    *s = Step(true, false);
  } else {
    return WordCharacter(k, s);
  }
  return true;
}

using Rule = bool (*)(const Chars&, SpacingStep*);
// The order matters. Blank comes before BeforeBlank, so c is not a blank there; DoubleHyphen must
// precede DoubledMark, which would also accept two hyphens; WordCharacter accepts everything and
// must be last.
constexpr Rule kRules[] = {MarkerOrControl, Blank,    BeforeBlank,    DoubleHyphen,
                           DoubledMark,     TwoMarks, MarkBeforeWord, WordCharacter};
static_assert(sizeof(kRules) / sizeof(kRules[0]) == 8);

}  // namespace

SpacingStep DecideSpacing(const SpacingContext& context) {
  const char* at = context.work + context.r;
  if (!context.marker && CopiesAsItStands(at)) return Copy();
  // The two blanks behind the request keep at[1] and at[2] readable at its last character. The
  // unsigned casts keep bytes above 0x7F from turning negative like kNoPrevious.
  const Chars k{context, uint8_t(at[0]), uint8_t(at[1]), uint8_t(at[2]), context.previous};
  SpacingStep step;
  for (Rule rule : kRules)
    if (rule(k, &step)) break;
  return step;
}

}  // namespace zelvo
