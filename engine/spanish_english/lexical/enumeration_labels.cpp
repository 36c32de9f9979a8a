// Enumeration labels ("1.", "a)", "(a)", "1 -", "F1:", "1.2.3") at a sentence
// start or after a colon: the label and its closing mark become one word of
// class 0xE9, which later stages treat like a sentence end.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/placeholder_marks.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

namespace {

constexpr int kTokenTextMax = 127;
constexpr int kRestMax = 127;  // window characters that join a look-up key
constexpr int kKeyMax = 255;
constexpr int kPlaceholderLength = 6;

// A label ends with one of these, or is followed by a dash ("1 -").
constexpr char kClosingMarks[] = ">)/.:\\";
constexpr char kDashMarks[] = "-=";
constexpr char kSecondClosers[] = ".)";
// First characters of a punctuation token that is no label.
constexpr char kOpeningMarks[] = "'\"`([{<\xAE";
constexpr char kInvertedMarks[] = "\xAD\xA8";
constexpr char kSquareBullet = '\xFE';

// A one-character bracket word before a short token: "( a )" -> "(a)".
struct BracketPair {
  const char* translation;  // of the word before, as CollectTranslationText gives it
  char open;
  char close;
};
constexpr BracketPair kBracketPairs[] = {
    {"(#", '(', ')'}, {"[#", '[', ']'}, {"{#", '{', '}'}, {"<#", '<', '>'}, {"/#", '/', '/'},
};

bool InSet(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The window character `offset` places after `scanPos` (the blank that ended
// the token is at offset 0); a blank outside the window.
char CharAfterToken(const CEngine* e, int offset) {
  const int pos = e->scanPos + offset;
  if (e->window == nullptr || pos < 0 || pos >= e->windowLength) return ' ';
  return e->window[pos];
}

void Append(char* t, const char* more) {
  AppendSubstring(more, 0, static_cast<int>(std::strlen(more)), t, kTokenTextMax);
}
void AppendChar(char* t, char c) {
  const char one[2] = {c, '\0'};
  Append(t, one);
}

// The token being judged: p = wordCount, L, kind k, text t (tokenText).
struct Token {
  int16_t p;
  int L;
  char k;
  char* t;
  bool IsShort() const { return k == kKindNumber || ((k == kKindWord || k == kKindMixed) && L == 1); }
};

bool ClassBeforeIs(CEngine* e, const Token& tk, char cls) {
  return tk.p > 1 && GetClassLetterAt(e, static_cast<int16_t>(tk.p - 1)) == cls;
}

// Labels stand first in a sentence, after a colon before a period, or right
// after an opening quote or bracket.
bool MayBeLabel(CEngine* e, const Token& tk) {
  if (tk.p == 1) return true;
  if (ClassBeforeIs(e, tk, ':') && CharAfterToken(e, 1) == '.' && tk.IsShort()) return true;
  return tk.p == 2 && e->insideQuote == 1 && tk.IsShort();
}

// Looks key up into the token record; 1 when an entry was found.
bool LookUp(CEngine* e, const char* key) {
  int16_t alt = e->lookupAlt, start = e->lookupStart;
  LookUpEntry(e, key, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &e->matchCount, &alt, &start, 0,
              nullptr, nullptr);
  return e->matchCount != 0;
}

// Whether the token opens a dictionary phrase with the text after it.
bool OpensPhrase(CEngine* e, const Token& tk) {
  char rest[kRestMax + 1] = {};
  if (e->window != nullptr && e->scanPos >= 0 && e->scanPos < e->windowLength)
    CopySubstring(e->window + e->scanPos, 0, e->windowLength - e->scanPos, rest, kRestMax);
  LookupKeyHook(e, rest, kRestMax);
  char key[kKeyMax + 1];
  ConcatStrings(tk.t, rest, key, kKeyMax);
  return LookUp(e, key) && e->matchLength > 0;
}

// A single letter with its period that the dictionary knows ("a." as an
// abbreviation) becomes that word instead of a label.
bool TakesAbbreviation(CEngine* e, const Token& tk) {
  if (tk.p != 1 || tk.k != kKindWord || tk.L != 1 || CharAfterToken(e, 1) != '.') return false;
  char key[kTokenTextMax + 2];
  ConcatStrings(tk.t, ".", key, kTokenTextMax + 1);
  if (!LookUp(e, key) || LookUpToken(e, key, 0, 0) == 0) return false;
  e->scanPos = static_cast<int16_t>(e->scanPos + 2);
  CompleteNewWord(e, &e->wordCount);
  if (const char* text = GetWordTextAt(e, e->wordCount)) CopyString(text, e->tokenText, kTokenTextMax);
  return true;
}

bool IsCandidate(const Token& tk) {
  if (tk.p != 1) return false;
  return tk.IsShort() || std::strcmp(tk.t, "*") == 0 || (tk.t[0] == 'F' && tk.t[1] >= '1' && tk.t[1] <= '9');
}

// A mixed token with a period is no label when the period comes first or
// follows plain letters only ("a.m").
bool PeriodRulesOut(const Token& tk) {
  const char* period = tk.k == kKindMixed ? std::strchr(tk.t, '.') : nullptr;
  if (period == nullptr) return false;
  if (period == tk.t) return true;
  for (const char* c = tk.t; c < period; ++c)
    if (!(CharClassOf(*c) & (CHAR_BASIC_LOWER | CHAR_BASIC_UPPER))) return false;
  return true;
}

enum class Verdict { kNoLabel, kLabel, kUndecided };

// The closing mark after a candidate: "1 ." "a )" "F1 :" or "3 -".
Verdict JoinClosingMark(CEngine* e, const Token& tk) {
  const char next = CharAfterToken(e, 1);
  if (InSet(next, kClosingMarks)) {
    if (PeriodRulesOut(tk) || (next == '.' && CharAfterToken(e, 2) == '.')) return Verdict::kNoLabel;
    AppendChar(tk.t, next);
    e->scanPos = static_cast<int16_t>(e->scanPos + 2);
    const char then = CharAfterToken(e, 1);
    if (InSet(then, kSecondClosers)) {
      AppendChar(tk.t, then);
      e->scanPos = static_cast<int16_t>(e->scanPos + 2);
    }
    return Verdict::kLabel;
  }
  if (!InSet(next, kDashMarks)) return Verdict::kUndecided;
  if (PeriodRulesOut(tk)) return Verdict::kNoLabel;
  const char dash[3] = {' ', next, '\0'};
  Append(tk.t, dash);
  e->scanPos = static_cast<int16_t>(e->scanPos + 2);
  return Verdict::kLabel;
}

// "1.2.3", "12." and "3.5" are section numbers; "3.25" is a number.
bool IsSectionNumber(const Token& tk) {
  if (tk.p != 1 || tk.k != kKindNumber) return false;
  const char* period = std::strchr(tk.t, '.');
  if (period == nullptr) return false;
  if (std::strchr(period + 1, '.') != nullptr) return true;
  const size_t after = std::strlen(period + 1);
  return after <= 1 || !IsAsciiDigit(period[1]) || !IsAsciiDigit(period[2]);
}

// "( a )": the label takes the bracket word's place.
bool JoinsBrackets(CEngine* e, const Token& tk) {
  if (tk.p != 2 || !tk.IsShort()) return false;
  CWord* before = GetWordAt(e, 1);
  if (before == nullptr) return false;
  char translation[kCollectedTextMax + 1];
  before->CollectTranslationText(translation);
  const char next = CharAfterToken(e, 1);
  for (const BracketPair& pair : kBracketPairs) {
    if (std::strcmp(translation, pair.translation) != 0 || next != pair.close) continue;
    char joined[kTokenTextMax + 1] = {pair.open, '\0'};
    Append(joined, tk.t);
    AppendChar(joined, pair.close);
    CopyString(joined, tk.t, kTokenTextMax);
    e->wordCount = static_cast<int16_t>(e->wordCount - 1);
    e->scanPos = static_cast<int16_t>(e->scanPos + 2);
    return true;
  }
  return false;
}

// Dashes, bullets and similar marks first in a sentence, a letter after a
// colon, a placeholder first in a sentence.
bool IsOtherLabel(CEngine* e, const Token& tk) {
  const char* t = tk.t;
  if (tk.p == 1 && tk.k == kKindPunctuation && !InSet(t[0], kOpeningMarks) && !IsQuoteChar(e, t[0]))
    return true;
  const bool letter = (CharClassOf(t[1]) & (CHAR_LOWER | CHAR_UPPER)) != 0;
  if (tk.p == 1 && t[0] == '/' && (IsAsciiDigit(t[1]) || letter || t[1] == '*')) return true;
  if (tk.L == 1 && tk.p == 1 && t[0] == kSquareBullet) return true;
  if (tk.L == 1 && ClassBeforeIs(e, tk, ':')) return true;
  return tk.p == 1 && tk.L == kPlaceholderLength && IsPlaceholderMarker(t);
}

// The label word at wordCount.
int16_t AddLabelWord(CEngine* e, char* t) {
  if (CharAfterToken(e, 1) == '.') {
    AppendChar(t, '.');
    e->scanPos = static_cast<int16_t>(e->scanPos + 2);
  }
  InitTokenCodes(e, t);
  DictEntryRecord& record = e->entryRecords[0];
  record.grammarCode[0] = record.grammarCode[kPosClassCopy] = kGraphicSignClass;
  AddWordFromLookup(e, record, e->wordCount);
  if (std::strcmp(t, "@") == 0) SetCodedTranslationAt(e, e->wordCount, kFixedTextCode, 0, kAtSignText);
  e->insideQuote = 0;
  return 1;
}

}  // namespace

int16_t JoinEnumerationLabel(CEngine* engine) {
  Token tk{engine->wordCount, engine->tokenLength, engine->currentTokenClass, engine->tokenText};
  if (!MayBeLabel(engine, tk)) return 0;
  if (tk.L == 1 && InSet(tk.t[0], kInvertedMarks)) return 0;
  if (tk.L > 3 && tk.k == kKindWord) return 0;
  tk.L = static_cast<int>(std::strlen(tk.t));
  if (OpensPhrase(engine, tk)) return 0;
  if (TakesAbbreviation(engine, tk)) return 1;
  if (IsCandidate(tk)) {
    const Verdict verdict = JoinClosingMark(engine, tk);
    if (verdict == Verdict::kNoLabel) return 0;
    if (verdict == Verdict::kLabel) return AddLabelWord(engine, tk.t);
  }
  if (IsSectionNumber(tk) || JoinsBrackets(engine, tk) || IsOtherLabel(engine, tk))
    return AddLabelWord(engine, tk.t);
  return 0;
}

}  // namespace es_en
