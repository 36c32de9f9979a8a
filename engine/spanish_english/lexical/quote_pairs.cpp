// Quote pairs, the single-word look-up and length-prefixed copies.
#include "engine/spanish_english/lexical/quote_pairs.h"

#include <cstring>

#include "engine/core/char_tests.h"
#include "engine/core/kept_tokens.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/unknown_words.h"

namespace es_en {

using namespace lexical;

namespace {

// Marks quotes and brackets as opening or closing, folds a one-word enclosure into its word, looks
// up a word on its own and copies length-prefixed text. JoinQuotePairs starts from the mark at
// wordCount, looks ahead in the word list for the matching mark and hands a pair to FoldEnclosure,
// which edits the list in place. Its open or closed state lives in toggles on the engine, so marks
// must arrive in text order. LookUpSingleWord shares none of this: it puts the word in tokenText,
// borrows a temporary word list where the engine has none, and tries a second spelling if the
// first is unknown.
constexpr char kGraphicSign = '\xE9';  // class of graphic signs and enumeration labels
constexpr int kOpenClosePos = 1;
// SetPunctuationCodes fills this position from the spacing around the mark: '(' for a mark that
// can only open, ')' for one that can only close, '0' when undecided.
constexpr int kForcedOpenPos = 2;
constexpr int kLeadingZeroPos = 27;
constexpr int kEnclosurePos = 28;

struct BracketPair {
  char open, close;
};
constexpr BracketPair kBracketPairs[] = {{'(', ')'}, {'[', ']'}, {'<', '>'}, {'{', '}'}};

// No backquote is needed here, because SetPunctuationCodes gives a backquote word the class letter
// '"'.
bool IsQuoteMark(char c) { return c == '"' || c == '\''; }
// strchr also finds the terminating zero of its string, so without the first test a missing mark
// would count as a bracket.
bool IsBracket(char c) { return c != '\0' && std::strchr("()<>[]{}", c) != nullptr; }

CHomonym* First(CEngine* e, int16_t pos) { return FirstHomonym(GetWordListWordAt(e, pos)); }

// The mark as written: the first character of the first translation.
char WrittenMark(CEngine* e, int16_t pos) {
  CHomonym* h = First(e, pos);
  return (h != nullptr && h->Count() > 0) ? h->GetAt(0)->text[0] : '\0';
}

// The mark of a punctuation word: its class letter, or as written for a sign.
char MarkOf(CEngine* e, int16_t pos) {
  CHomonym* h = First(e, pos);
  if (h == nullptr) return '\0';
  return h->grammarCode[0] == kGraphicSign ? WrittenMark(e, pos) : h->grammarCode[0];
}

// Positions count from 1, so this is also the last valid position.
int16_t Count(CEngine* e) { return e->wordList->Count(); }
int32_t IdOf(CEngine* e, int16_t pos) { return GetWordListWordAt(e, pos)->wordId; }

// Two backquote words make one double quotation mark.
void JoinBackquotes(CEngine* e, int16_t p) {
  CHomonym* first = First(e, p);
  CHomonym* next = First(e, static_cast<int16_t>(p + 1));
  if (first == nullptr || next == nullptr || first->grammarCode[0] != '"' || next->grammarCode[0] != '"') return;
  // The class letter is '"' for other quote characters too; the lemma tells a backquote from them.
  if (std::strcmp(first->lemma, "`") != 0 || std::strcmp(next->lemma, "`") != 0) return;
  // Callers read the written mark after this change, so the joined pair then matches a '"' and no
  // longer a single quote.
  if (first->Count() > 0) first->GetAt(0)->text[0] = '"';
  e->wordList->RemoveWord(p + 1);
}

bool OneDoubleOneSingle(char a, char b) {
  auto single = [](char c) { return c == '\'' || c == '`'; };
  return (a == '"' && single(b)) || (b == '"' && single(a));
}

bool IsBracketPair(char open, char close) {
  for (const BracketPair& pair : kBracketPairs)
    if (pair.open == open && pair.close == close) return true;
  return false;
}

// Works on the first translation of every reading and skips readings that have none. With
// dropLeadingZero, "05" after "(" becomes "(5".
void PrefixFirstTranslations(CWord* word, const char* text, bool dropLeadingZero) {
  ForEachReading(word, [&](CHomonym* h) {
    if (h->Count() == 0) return;
    char* t = h->GetAt(0)->text;
    if (dropLeadingZero && t[0] == '0') DeleteChars(t, 0, 1);
    char joined[kHeadwordSize];
    ConcatStrings(text, t, joined, kVariantTextMax);  // a translation holds 86 characters
    CopyString(joined, t, kVariantTextMax);
  });
}

// The enclosed word P + 1 takes the marks of P and C, which go.
void FoldEnclosure(CEngine* e, int16_t p, int16_t c, char kind) {
  const char open[2] = {WrittenMark(e, p), '\0'};
  char close[2] = {WrittenMark(e, c), '\0'};
  if (close[0] == '`') close[0] = '\'';
  // Here a '*' word stands between the opening mark and the verb. Its first translation goes to
  // every reading of the verb, and the '*' word leaves the list, so one word remains enclosed.
  if (c == p + 3) {
    const TranslationVariant* t = GetTranslationAt(e, static_cast<int16_t>(p + 1), 0, 0);
    const int16_t readings = HomonymCountAt(e, static_cast<int16_t>(p + 2));
    if (t != nullptr) {
      const TranslationVariant moved = *t;
      for (int16_t j = 0; j < readings; ++j)
        AddCodedTranslationToHomonymAt(e, static_cast<int16_t>(p + 2), j, moved.code, moved.form, moved.text, 0);
    }
    e->wordList->RemoveWord(p + 1);
    // The removal moved the closing mark down by one: with p = 4 and c = 7, word 5 goes and c
    // becomes 6.
    c = static_cast<int16_t>(p + 2);
  }
  const int16_t w = static_cast<int16_t>(p + 1);
  CWord* word = GetWordListWordAt(e, w);
  const bool zero = kind == '(' && First(e, w)->grammarCode[kLeadingZeroPos] == '\\';
  PrefixFirstTranslations(word, open, zero);
  if (zero) SetLetterOf(word, 0, kLeadingZeroPos, '0');
  char text[kHeadwordSize];
  // The word's text takes both marks, "casa" becoming "(casa)", while the translations got just
  // the opening one above; the kind of enclosure is recorded in enclosureMark and at code position
  // 28.
  ConcatStrings(open, word->text, text, kWordTextMax);
  AppendSubstring(close, 0, 1, text, kWordTextMax);
  CopyString(text, word->text, kWordTextMax);
  // Both marks are still in the list, so p + 3 is the word after the closing mark. The count test
  // proves it exists: with p = 2 it needs at least 5 words.
  if (Count(e) - p >= 3 && First(e, w)->grammarCode[kPosCaseLetter] == '1' &&
      First(e, static_cast<int16_t>(p + 3))->grammarCode[kPosCaseLetter] == 'L')
    SetLetterOf(word, 0, kPosCaseLetter, 'L');
  word->enclosureMark = kind;
  SetLetterOf(word, 0, kEnclosurePos, kind);
  // The spans are joined while both marks are still listed, since IdOf finds a word by its
  // position.
  e->wordInfo.InheritSpan(IdOf(e, w), IdOf(e, c));
  e->wordInfo.MergeSpans(IdOf(e, p), IdOf(e, w));
  // The later word goes first; removing p first would shift c onto the following word.
  e->wordList->RemoveWord(c);
  e->wordList->RemoveWord(p);
}

// A "?" or "!" in brackets after a word becomes part of that word's translation.
void FoldBracketedSign(CEngine* e, int16_t p) {
  const char cls = GetClassLetterAt(e, p);
  // FoldEnclosure has already removed the marks, so the sign itself now stands at p. At p = 1
  // there is no word before it to take it, and it stays a word.
  if (p > 1 && (cls == '?' || cls == '!')) {
    AddTranslationAt(e, static_cast<int16_t>(p - 1), GetWordTextAt(e, p), 1);
    e->wordInfo.InheritSpan(IdOf(e, static_cast<int16_t>(p - 1)), IdOf(e, p));
    e->wordList->RemoveWord(p);
    // The word at wordCount is gone, so the count steps back to the word that took the sign.
    --e->wordCount;
  }
  // The closing bracket was consumed by the fold and will not come round to flip the toggle, so it
  // is cleared here, whether or not a sign was folded.
  e->insideBracket = 0;
}

}  // namespace

void JoinQuotePairs(CEngine* engine) {
  CEngine* e = engine;
  if (e == nullptr || e->wordList == nullptr) return;
  const int16_t p = e->wordCount;
  CHomonym* first = First(e, p);
  if (first == nullptr) return;
  JoinBackquotes(e, p);
  const char m = MarkOf(e, p);
  const char written = WrittenMark(e, p);
  const bool quote = IsQuoteMark(m);
  // The written mark picks the toggle, because the class letter is the same for single and double
  // quotes. Single quotes inside double ones thus keep their own state.
  int16_t* toggle = (written == '`' || written == '\'') ? &e->insideSingleQuote : &e->insideQuote;
  if (quote) {
    // With no quote open, a mark that can only close, such as an apostrophe ending a word, is left
    // unmarked and must not flip the toggle.
    if (*toggle == 0 && first->grammarCode[kForcedOpenPos] == ')') return;
    first->grammarCode[kOpenClosePos] = *toggle == 0 ? '(' : ')';
    *toggle = static_cast<int16_t>(*toggle ^ 1);
  }
  if (IsBracket(m)) {
    first->grammarCode[kOpenClosePos] = e->insideBracket == 0 ? '(' : ')';
    e->insideBracket = static_cast<int16_t>(e->insideBracket ^ 1);
  }
  // This comes after the flip and overrides it: an insideBracket of 1 that has just flipped to 0
  // is set back to 1.
  if (first->grammarCode[kForcedOpenPos] == '(') {
    if (quote)
      e->insideQuote = 1;
    else if (IsBracket(m))
      e->insideBracket = 1;
  }
  // Read after the flip, a nonzero toggle means that this quote has just opened.
  const bool quoteOpen = quote && *toggle != 0;
  if (!quoteOpen && e->insideBracket == 0) return;
  const int16_t last = Count(e);
  int16_t c = 0;
  // Both branches keep c within the list. With p = 4 and 7 words, a '*' word at 5 and a verb at 6
  // give c = 7; otherwise c = 6.
  if (p + 2 < last && GetClassLetterAt(e, static_cast<int16_t>(p + 1)) == '*' && IsVerbAt(e, static_cast<int16_t>(p + 2)))
    c = static_cast<int16_t>(p + 3);
  else if (p + 1 < last)
    c = static_cast<int16_t>(p + 2);
  else
    return;
  JoinBackquotes(e, c);  // a closing pair of backquotes is one mark too
  const char mc = MarkOf(e, c);
  // A run of quotes on either side is kept as written: nothing is folded.
  auto isRun = [e](int16_t at) {
    const char* text = GetWordListWordAt(e, at)->text;
    return zelvo::IsQuoteRun(text, int(std::strlen(text)));
  };
  const bool run = isRun(p) || isRun(c);
  // A double quote does not pair with a single quote or backquote, though their class letters are
  // equal.
  const bool quotePair = quote && !run && IsQuoteMark(mc) && !OneDoubleOneSingle(written, WrittenMark(e, c));
  if (quotePair && quoteOpen) {
    FoldEnclosure(e, p, c, '"');
    *toggle = 0;
  } else if (IsBracketPair(m, mc) && e->insideBracket != 0) {
    FoldEnclosure(e, p, c, '(');
    FoldBracketedSign(e, p);
  } else {
    return;
  }
  CWord* now = GetWordListWordAt(e, p);
  // The enclosed word now stands at p. Three characters are two marks around a single one, as in
  // "(a)"; at the start of the list such a placeholder is classed as an enumeration label.
  if (p == 1 && IsPlaceholder(now) && std::strlen(now->text) == 3) {
    ForEachReading(now, [](CHomonym* h) {
      h->partOfSpeech = kGraphicSign;
      h->grammarCode[0] = kGraphicSign;
    });
  }
}

int16_t QuotePairHook() { return 0; }

namespace {

// The look-up of the token as it stands, then the analysis of a missing word.
int16_t LookUpOrAnalyze(CEngine* e) {
  // The match count decides the result below, so a count left from an earlier look-up must not
  // survive.
  e->lookupAlt = 0;
  e->matchCount = 0;
  LookUpEntry(e, e->tokenText, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &e->matchCount, &e->lookupAlt,
              &e->lookupStart, 0, nullptr, nullptr);
  if (e->matchCount != 0) return 1;
  return AnalyzeUnknownWord(e, e->tokenText, kAnalyzeWithText) != 0 ? 1 : 0;
}

// Outside a translation the look-up gets a word list and a window of its own
// that hold only the word; the engine's are put back afterwards.
class CPrivateWordContext {
 public:
  CPrivateWordContext(CEngine* e, const char* word) : e_(e) {
    savedList_ = e->wordList;
    savedWindow_ = e->window;
    savedLength_ = e->windowLength;
    savedScan_ = e->scanPos;
    savedCount_ = e->wordCount;
    // If the engine already has a word list or a sentence, nothing is swapped and the destructor
    // leaves the engine alone.
    if (savedList_ != nullptr || e->sentence != nullptr) {
      active_ = false;
      return;
    }
    std::memset(window_, ' ', sizeof window_ - 1);
    window_[sizeof window_ - 1] = '\0';
    const int n = static_cast<int>(std::strlen(word));
    // The length is not checked here: the word must fit the window. The caller passes tokenText,
    // already cut to its own size.
    std::memcpy(window_, word, static_cast<size_t>(n));
    list_ = new (std::nothrow) CWordList(e->outputWords, &e->wordInfo);
    e->wordList = list_;
    e->window = window_;
    // The length takes in one blank after the word: "casa" gives a length of 5, and scanPos 4 is
    // the index of that blank.
    e->windowLength = static_cast<int16_t>(n + 1);
    e->scanPos = static_cast<int16_t>(n);
    e->wordCount = 1;
  }
  ~CPrivateWordContext() {
    if (!active_) return;
    delete list_;
    e_->wordList = savedList_;
    e_->window = savedWindow_;
    e_->windowLength = savedLength_;
    e_->scanPos = savedScan_;
    e_->wordCount = savedCount_;
  }
  // A copy would delete the same list twice, and the engine's window points into this very object.
  CPrivateWordContext(const CPrivateWordContext&) = delete;
  CPrivateWordContext& operator=(const CPrivateWordContext&) = delete;

 private:
  CEngine* e_;
  bool active_ = true;
  CWordList* list_ = nullptr;
  CWordList* savedList_;
  char* savedWindow_;
  int16_t savedLength_, savedScan_, savedCount_;
  char window_[kWindowBufferSize] = {};
};

}  // namespace

int16_t LookUpSingleWord(CEngine* engine, const char* word) {
  CEngine* e = engine;
  if (e == nullptr || word == nullptr || word[0] == '\0') return 0;
  CopyString(word, e->tokenText, kTokenTextSize - 1);
  CPrivateWordContext context(e, e->tokenText);
  e->tokenCaseMark = ' ';
  e->tokenLength = static_cast<int16_t>(std::strlen(e->tokenText));
  if (LookUpOrAnalyze(e)) return 1;
  // The first try worked on tokenText itself, so the second starts from a fresh copy of the word.
  CopyString(word, e->tokenText, kTokenTextSize - 1);
  int16_t length = static_cast<int16_t>(std::strlen(e->tokenText));
  // The word stands alone: its capital is no sentence start's.
  CWordList* list = e->wordList;
  e->wordList = nullptr;
  ComputeCaseMark(e, e->tokenText, &length, &e->matchCount, &e->tokenCaseMark);
  // The list must be back before the second look-up; when the context is inactive, it is the
  // engine's own list.
  e->wordList = list;
  // A blank case mark means there is no capital to lower, so a second look-up would have nothing
  // new to try.
  if (e->tokenCaseMark == ' ') return 0;
  return LookUpOrAnalyze(e);
}

void CopyPascalText(CEngine*, char* in, char* out) {
  if (in == nullptr || out == nullptr) return;
  // The caller's buffer stays a C string afterwards; passing it in again would take its first
  // character for a length. out needs room for 256 bytes.
  PascalToCString(in);
  CopyString(in, out, 255);
  CToPascalString(out);
}

}  // namespace es_en
