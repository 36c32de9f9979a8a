// Quote and bracket detach and restore.
#include "engine/english_spanish/lexical/quotes_brackets.h"

#include <cstring>
#include <string>

#include "engine/core/kept_tokens.h"
#include "engine/core/word_info_maps.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

constexpr int kTextMax = 127;
constexpr char kClosingApostrophe = '\xC2';
constexpr char kSpecialCategory = '\xE9';
// This position and the two below count from 1, so the code subtracts 1: the fold flag is read at
// code[1155].
constexpr int kFoldFlag = 1156;
constexpr int kEnclosedMark = 1161;
constexpr int kOpeningMark = 1232;

bool IsApos(char c) { return c == '\'' || c == kClosingApostrophe; }
// strchr also finds the terminator of the set, so the test for 0 keeps the '\0' that WindowAt
// gives outside the window from matching.
bool InSet(const char* set, char c) { return c != 0 && std::strchr(set, c) != nullptr; }

char WindowAt(CEngine* engine, int p) {
  return p >= 0 && p < engine->windowLength ? engine->window[p] : '\0';
}
CToken* TokenAt(CEngine* engine, int i) {
  return engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
}
char CategoryAt(CEngine* engine, int i) {
  CToken* token = TokenAt(engine, i);
  return token != nullptr ? token->code[0] : '\0';
}
char FirstChar(const CToken* token) {
  const TranslationVariant* v = token != nullptr ? token->GetVariant(0, 0) : nullptr;
  return v != nullptr ? v->text[0] : '\0';
}

// A blank at p, when the buffer and the position maps have room.
bool InsertWindowBlank(CEngine* engine, int p) {
  // The window may not outgrow the position maps either. The caller gets false with the window
  // unchanged; p equal to windowLength appends the blank.
  const int mapped = engine->maps != nullptr ? engine->maps->positionCapacity : kWordInfoPositions;
  const int grown = engine->windowLength + 1;
  if (p < 0 || p > engine->windowLength || grown >= kWindowBufferSize || grown > mapped) return false;
  std::memmove(engine->window + p + 1, engine->window + p, size_t(engine->windowLength - p));
  engine->window[p] = ' ';
  engine->windowLength = static_cast<int16_t>(grown);
  return true;
}

void SetPiece(CEngine* engine, const char* text) {
  CopyCut(engine->currentText, text, kTextMax);
  CopyCut(engine->tokenText, text, kTextMax);
  engine->tokenLength = static_cast<int16_t>(std::strlen(engine->currentText));
}

void DropLeadingZero(CToken* token) {
  for (int h = 0; h < token->Count(); ++h) {
    TranslationVariant* v = token->GetVariant(h, 0);
    // Moving strlen bytes from text + 1 carries the terminator along: "05" moves '5' and '\0' and
    // becomes "5".
    if (v != nullptr && v->text[0] == '0') std::memmove(v->text, v->text + 1, std::strlen(v->text));
  }
}

void WrapText(CToken* word, char a, char b) {
  char text[kTextMax + 1];
  text[0] = a;
  // The cut leaves room for both marks: 1 + 125 + 1 characters make 127, and the terminator fills
  // the 128th byte.
  CopyCut(text + 1, word->tokenText, kTextMax - 2);
  const size_t n = std::strlen(text);
  text[n] = b;
  text[n + 1] = '\0';
  CopyCut(word->tokenText, text, kTextMax);
}

// The word at i+1 takes the spans of the marks at i and i+2, which go.
void FoldMarks(CEngine* engine, int i) {
  CWordList* list = engine->wordList;
  CToken* open = list->Get(i);
  CToken* word = list->Get(i + 1);
  CToken* close = list->Get(i + 2);
  // The spans are merged while all three tokens are still in the list. The closing mark goes first
  // because removing i would shift it; afterwards the word itself stands at i.
  engine->wordInfo.InheritSpan(word->wordId, close->wordId);
  engine->wordInfo.MergeSpans(open->wordId, word->wordId);
  list->RemoveWord(i + 2);
  list->RemoveWord(i);
}

bool InDictionary(const CToken* token) { return !(token->code[0] == '0' && token->code[1] == '0'); }

bool QuotePair(CEngine* engine, char m, char h, char c0, char c) {
  const bool pair = (m == '"' && h == '"') || (m == '\'' && h == '\'') ||
                    (IsQuoteChar(engine, m) != 0 && IsQuoteChar(engine, h) != 0);
  // A double quote never pairs with an apostrophe or backquote, even when both categories count as
  // quote characters.
  const bool mixed = (c0 == '"' && (c == '\'' || c == '`')) || (c == '"' && (c0 == '\'' || c0 == '`'));
  return pair && !mixed;
}
bool BracketPair(char m, char h) {
  return (m == '(' && h == ')') || (m == '[' && h == ']') || (m == '<' && h == '>') || (m == '{' && h == '}');
}

// The toggle is passed after it was flipped, so nonzero marks an opening and 0 a closing. code[2]
// takes the direction only while it is still '0'; a value set earlier stays.
void SetDirection(CToken* token, int16_t toggle) {
  const char d = toggle != 0 ? '(' : ')';
  token->code[1] = d;
  if (token->code[2] == '0') token->code[2] = d;
}

}  // namespace

// Works on the piece just scanned, which ends before scanPos, so its first character is at p - n.
// It either cuts the piece down to a leading mark and returns at once, or strips a closing
// apostrophe and looks at the next window characters for a mark that closes the one held by the
// previous token. That result goes into quoteMarks, which RestoreQuotesAndBrackets later toggles.
void DetachQuotesAndBrackets(CEngine* engine) {
  char* t = engine->currentText;
  int n = static_cast<int>(std::strlen(t));
  int p = engine->scanPos;
  const int i = engine->currentWord;
  char* w = engine->window;

  // Two leading apostrophes stand for one double quote. The window is rewritten in place with its
  // length unchanged: ''word becomes a double quote, a blank and word. With three, the first
  // apostrophe becomes the piece and the other two turn into a blank and a double quote. scanPos
  // ends on the blank, so the rest is scanned next.
  if (n > 2 && IsApos(t[0]) && IsApos(t[1]) && p - n >= 0) {
    if (IsApos(t[2])) {
      w[p - n + 1] = ' ';
      w[p - n + 2] = '"';
      SetPiece(engine, "'");
    } else {
      w[p - n] = '"';
      w[p - n + 1] = ' ';
      SetPiece(engine, "\"");
    }
    engine->scanPos = static_cast<int16_t>(p - n + 1);
    engine->tokenClass = 'Z';
    return;
  }

  // Kept because the stripping below changes currentText before it is known whether the window has
  // room for the split.
  char original[kTextMax + 1];
  CopyCut(original, t, kTextMax);
  // 0 nothing found, 1 a quote closes next, 2 a bracket closes next, 3 a closing apostrophe was
  // stripped from the piece, 4 two apostrophes close a double quote.
  int16_t state = 0;
  if (n > 2 && ((IsApos(t[0]) && IsApos(t[n - 1])) || (IsQuoteChar(engine, t[0]) != 0 && t[n - 1] == kClosingApostrophe))) {
    // For 'word' n is 6: the move drops the first mark, n becomes 4, and the terminator written at
    // t[4] cuts the last one.
    std::memmove(t, t + 1, size_t(n));
    n -= 2;
    t[n] = '\0';
    state = 3;
  }
  char joined[kTranslationSize] = {};
  if (i > 1 && TokenAt(engine, i - 1) != nullptr) TokenAt(engine, i - 1)->JoinTranslations(joined);
  // The opening apostrophe is already a token of its own here, so only the end of the piece is
  // stripped.
  if (engine->quoteParity != 0 && i > 1 && std::strcmp(joined, "'#") == 0 && n > 1 && IsApos(t[n - 1])) {
    t[--n] = '\0';
    state = 3;
  }
  if (i > 1) {
    // The character at p is skipped as the separator; the mark looked for stands one further.
    const char c = WindowAt(engine, p + 1);
    const bool dq = std::strcmp(joined, "\"#") == 0;
    const size_t jn = std::strlen(joined);
    if ((dq && c == '"') || (std::strcmp(joined, "'#") == 0 && c == '\'') ||
        (jn == 2 && IsQuoteChar(engine, joined[0]) != 0 && IsQuoteChar(engine, c) != 0)) {
      state = 1;
    } else if ((std::strcmp(joined, "(#") == 0 && c == ')') || (std::strcmp(joined, "[#") == 0 && c == ']') ||
               (std::strcmp(joined, "<#") == 0 && c == '>') || (std::strcmp(joined, "{#") == 0 && c == '}')) {
      state = 2;
    } else if (dq && IsApos(WindowAt(engine, p + 1)) && IsApos(WindowAt(engine, p + 2))) {
      state = 4;
    } else if (dq && InSet(",.!?", c) && IsApos(WindowAt(engine, p + 3)) && IsApos(WindowAt(engine, p + 4)) &&
               engine->quoteParity == 1) {
      state = 4;
      // Moves the punctuation behind the closing marks: comma, blank, two apostrophes become two
      // apostrophes, blank, comma. The length stays the same.
      w[p + 1] = w[p + 3];
      w[p + 2] = w[p + 4];
      w[p + 3] = ' ';
      w[p + 4] = c;
    } else if (i > 2 && jn == 2 && (c == ',' || c == '.') && p + 4 < engine->windowLength && w[p + 4] == ' ' &&
               engine->quoteParity == 1) {
      const char o = joined[0];
      const char e = WindowAt(engine, p + 3);
      const bool match = (e == o && InSet("\"'`", o)) ||
                         (IsQuoteChar(engine, o) != 0 && IsClosingQuote(engine, e) != 0) ||
                         (IsOpeningBracket(engine, o) != 0 && IsClosingBracket(engine, e) != 0);
      // On a match the closing mark and the comma or period change places around the blank between
      // them, so the mark directly follows the word and state 1 applies. An apostrophe closed by a
      // double quote is left alone.
      if (match && !(o == '\'' && e == '"')) {
        w[p + 1] = e;
        w[p + 3] = c;
        state = 1;
      }
    }
  }
  if (state == 3) {
    // The blank goes in front of the stripped apostrophe. With 'word' at 0 and p at 6 it lands at
    // 5, scanPos becomes 5, and the apostrophe at 6 is scanned as its own piece.
    if (InsertWindowBlank(engine, p - 1)) {
      engine->scanPos = static_cast<int16_t>(p - 1);
    } else {
      // No room to split the quote off: the piece stays whole.
      CopyCut(t, original, kTextMax);
      n = static_cast<int>(std::strlen(t));
      state = 0;
    }
  }
  engine->tokenLength = static_cast<int16_t>(n);
  engine->quoteMarks = state;
}

// Handles the mark at currentWord: it flips the open state, writes the direction into the code
// and, for an opening mark with its partner two tokens on (three for a '*' and verb pair), folds
// both marks into the word between them. The marks then survive only in that word's text and code,
// and the list is shorter.
void RestoreQuotesAndBrackets(CEngine* engine) {
  CWordList* list = engine->wordList;
  const int i = engine->currentWord;
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return;
  char m = token->code[0];
  const char c0 = FirstChar(token);

  CToken* next = TokenAt(engine, i + 1);
  // Two backquote tokens in a row become a single double quote. c0 was read before this, so it
  // still holds the old first character.
  if (m == '"' && next != nullptr && next->code[0] == '"' && std::strcmp(token->sourceText, "`") == 0 &&
      std::strcmp(next->sourceText, "`") == 0) {
    if (TranslationVariant* v = token->GetVariant(0, 0)) std::strcpy(v->text, "\"");
    list->RemoveWord(i + 1);
  }
  if (m == kSpecialCategory) m = c0;
  const bool single = c0 == '\'' || c0 == '`';
  int16_t* active = &engine->quoteParity;
  const bool quote = m == '"' || m == '\'' || IsQuoteChar(engine, m) != 0;
  const bool bracket = IsBracketChar(engine, m) != 0;
  if (quote) {
    // Apostrophes and backquotes toggle quoteMarks, other quotes quoteParity. Any nonzero value
    // counts as open, so a 3 left by DetachQuotesAndBrackets flips to 0 and the mark closes.
    active = single ? &engine->quoteMarks : &engine->quoteParity;
    *active = static_cast<int16_t>(*active == 0 ? 1 : 0);
    SetDirection(token, *active);
  } else if (bracket) {
    engine->bracketMarks = static_cast<int16_t>(engine->bracketMarks == 0 ? 1 : 0);
    SetDirection(token, engine->bracketMarks);
  } else if (m == 'j') {
    // Such a token carries an enclosed mark in its code; it only flips the matching state, with no
    // direction written and nothing folded.
    const char enclosed = token->code[kEnclosedMark - 1];
    if (IsQuoteChar(engine, enclosed) != 0) {
      int16_t* toggle = single ? &engine->quoteMarks : &engine->quoteParity;
      *toggle = static_cast<int16_t>(*toggle == 0 ? 1 : 0);
    } else if (IsBracketChar(engine, enclosed) != 0) {
      engine->bracketMarks = static_cast<int16_t>(engine->bracketMarks == 0 ? 1 : 0);
    }
    return;
  }

  const char flag = token->code[kFoldFlag - 1];
  if (flag != '0' && flag != ' ') return;
  // An opening direction already present in code[2] overrides the toggle.
  if (token->code[2] == '(') {
    if (quote) engine->quoteParity = 1;
    else if (bracket) engine->bracketMarks = 1;
  }
  if (*active == 0 && engine->bracketMarks == 0) return;
  const int count = list->Count();
  if (i + 2 > count) return;
  // The strict comparison guarantees a token at i + 3, where the closing mark of a pair must
  // stand.
  const bool verbPair = i + 2 < count && CategoryAt(engine, i + 1) == '*' && CategoryAt(engine, i + 2) == 'v';
  const int xi = verbPair ? i + 3 : i + 2;
  CToken* x = TokenAt(engine, xi);
  if (x == nullptr) return;
  const char h = x->code[0];
  const char c = FirstChar(x);

  // A run of quotes on either side keeps all its quotes: nothing is folded.
  const bool run = zelvo::IsQuoteRun(token->sourceText, int(std::strlen(token->sourceText))) ||
                   zelvo::IsQuoteRun(x->sourceText, int(std::strlen(x->sourceText)));
  if (quote && !run && QuotePair(engine, m, h, c0, c) && *active != 0) {
    const char a = c0 == '`' ? '\'' : c0;
    const char b = c == '`' ? '\'' : c;
    if (verbPair) {
      CToken* star = list->Get(i + 1);
      CToken* verb = list->Get(i + 2);
      if (const TranslationVariant* v = star->GetVariant(0, 0)) {
        // Every reading of the verb receives the translation of the '*' token, which is then
        // removed. That brings the verb to i + 1 and the closing mark to i + 2, the layout
        // FoldMarks expects.
        const TranslationVariant copy = *v;
        for (int k = 0; k < verb->Count(); ++k)
          verb->InsertTranslation(int16_t(k), copy.paradigm, copy.form, copy.text, false);
      }
      list->RemoveWord(i + 1);
    }
    CToken* word = list->Get(i + 1);
    if (word->code[27] == '\\') DropLeadingZero(word);
    if (IsNounCode(engine, word->code)) {
      const char* block = GetClassBlock(engine, word->code, 'n');
      if (block[3] == 'p' && block[5] == 'p') {
        for (int k = 0; k < word->Count(); ++k) {
          CTranslationList* reading = word->GetAt(k);
          // Runs backwards so that a removal does not shift variants still to be checked.
          for (int v = reading->Count() - 1; v >= 0; --v)
            if (std::strncmp(reading->GetAt(v)->text, "\x01\x01\x01", 3) == 0) reading->RemoveAt(v);
        }
      }
    }
    const bool known = InDictionary(word);
    // A word not in the dictionary gets the marks in its translations: the opening one before the
    // first variant, the closing one after the last. With one variant, Foo becomes 'Foo'. A known
    // word keeps its texts and records the opening mark in its code.
    if (!known) {
      const char front[2] = {a, '\0'};
      for (int k = 0; k < word->Count(); ++k) {
        CTranslationList* reading = word->GetAt(k);
        if (reading->Count() == 0) continue;
        TranslationVariant* first = reading->GetAt(0);
        std::string text = std::string(front) + first->text;
        CopyCut(first->text, text.c_str(), kTextMax);
        TranslationVariant* last = reading->GetAt(reading->Count() - 1);
        const size_t n = std::strlen(last->text);
        if (n < size_t(kTextMax)) {
          last->text[n] = b;
          last->text[n + 1] = '\0';
        }
      }
    } else {
      word->code[kOpeningMark - 1] = a;
    }
    WrapText(word, a, b);
    // Must be fetched before FoldMarks, while the token after the closing mark is still at i + 3.
    CToken* after = TokenAt(engine, i + 3);
    if (after != nullptr && word->code[29] == '1' && after->code[29] == 'L') word->code[29] = 'L';
    if (known) word->code[28] = '"';
    FoldMarks(engine, i);
    // Length 3 means a single character between its two marks.
    if (!known && i == 1 && std::strlen(word->tokenText) == 3) word->code[0] = kSpecialCategory;
    *active = 0;
    return;
  }
  if (bracket && BracketPair(m, h) && engine->bracketMarks != 0 && !verbPair) {
    CToken* word = list->Get(i + 1);
    if (word->code[27] == '\\') {
      DropLeadingZero(word);
      word->code[27] = '0';
    }
    word->code[kOpeningMark - 1] = c0;
    WrapText(word, c0, c);
    word->code[28] = '(';
    FoldMarks(engine, i);
    const bool known = InDictionary(word);
    if (!known && std::strlen(word->tokenText) == 3) {
      word->code[0] = kSpecialCategory;
    } else if (i > 1 && (word->code[0] == '?' || word->code[0] == '!')) {
      CToken* before = list->Get(i - 1);
      before->AddTranslation(kFixedParadigm, 0, word->tokenText, true);
      engine->wordInfo.InheritSpan(before->wordId, word->wordId);
      engine->currentWord = static_cast<int16_t>(i - 1);
      list->RemoveWord(i);
    }
    engine->bracketMarks = 0;
  }
}

}  // namespace en_es
