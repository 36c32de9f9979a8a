// Punctuation words: class letters, quote sides and the per-cent noun.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"
#include "engine/core/kept_tokens.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

namespace {

constexpr int kTokenTextMax = 127;
constexpr int kCodeHeadLength = 30;  // what every reading of a punctuation word gets
constexpr int kSidePosition = 2;
constexpr char kNoSide = '0';
constexpr char kGrave = '`';
constexpr char kDoubleQuote[] = "\"";

// The per-cent sign as a noun: positions 0-36; the rest is the blank code
// template with '%' at position 65.
constexpr char kPercentCodeHead[] = "n0\x05" "00000" "x" "                     " "00y0000";
static_assert(sizeof(kPercentCodeHead) - 1 == 37);
constexpr int kPercentMarkPosition = 65;
constexpr int kPercentParadigmOffset = 20;  // from the first noun paradigm code

// Marks that are all read as one double quote.
bool IsQuoteLike(char c) { return c == '"' || c == '\x27' || c == kGrave; }

// The angle quotes show their side: 0xAE opens, 0xAF closes.
constexpr char kOpeningAngleQuote = '\xAE';
constexpr char kClosingAngleQuote = '\xAF';
bool IsAngleQuote(char c) { return c == kOpeningAngleQuote || c == kClosingAngleQuote; }

// The classes that bind a mark to its neighbour: letters, digits, currency.
bool BindsMark(char c) {
  return (CharClassOf(c) & (CHAR_LOWER | CHAR_UPPER | CHAR_BASIC_LOWER | CHAR_BASIC_UPPER | CHAR_DIGIT)) != 0;
}

// The first and last caller-text offsets of the characters that window
// position pos came from; false when it maps none.
bool SourceOffsetsOf(const CEngine* e, int pos, int32_t* first, int32_t* last) {
  const CWordInfoTable& table = e->wordInfo;
  if (table.startMap == nullptr || table.endMap == nullptr || pos < 0 || pos >= table.positionCapacity)
    return false;
  *first = table.startMap[pos];
  *last = table.endMap[pos];
  return *first >= 0 && *last >= *first;
}

// The side of the quote or bracket whose last window character is at
// window position last: '(' when only its left is free in the caller's text
// (it opens before a word), ')' when only its right is, '0' otherwise.
char SideOfMark(CEngine* e, int16_t last) {
  int32_t s = 0, t = 0;
  if (!SourceOffsetsOf(e, last, &s, &t)) return kNoSide;
  const char* src = e->callerText;
  const int32_t n = e->callerLength;
  if (src == nullptr || s < 0 || s > t || t >= n) return kNoSide;
  if (!IsQuoteLike(src[t]) && !IsBracketChar(e, src[t])) return kNoSide;
  // A doubled quote is judged as one mark.
  if (s > 0 && IsQuoteLike(src[s - 1])) --s;
  if (t < n - 1 && IsQuoteLike(src[t + 1])) ++t;
  const bool freeLeft = s == 0 || !BindsMark(src[s - 1]);
  const bool freeRight = t == n - 1 || !BindsMark(src[t + 1]);
  if (freeLeft == freeRight) return kNoSide;
  return freeLeft ? '(' : ')';
}

// quoteParity flips with every quote or bracket that does not directly follow
// another one, and with an opening bracket right after a closing one.
void FlipQuoteParity(CEngine* e, int16_t p, char mark) {
  bool flip = p == 1;
  if (p > 1) {
    const char before = GetClassLetterAt(e, static_cast<int16_t>(p - 1));
    flip = (before != '"' && !IsBracketChar(e, before)) ||
           (IsClosingBracket(e, before) && IsOpeningBracket(e, mark));
  }
  if (flip) e->insideQuote = static_cast<int16_t>(1 - e->insideQuote);
}

// The per-cent sign: a noun inflected as the noun of one fixed paradigm.
void MakePercentNoun(CEngine* e, int16_t p, CHomonym* reading, char* code) {
  std::memcpy(code, e->templateLine, kGrammarCodeSize);
  std::memcpy(code, kPercentCodeHead, sizeof(kPercentCodeHead) - 1);
  code[kPercentMarkPosition] = '%';
  reading->SetGrammarCode(code, kGrammarCodeSize);
  if (TranslationVariant* first = GetTranslationAt(e, p, 0, 0)) {
    first->code = static_cast<int16_t>(g_flexHeader[15] + kPercentParadigmOffset);
    first->form = 1;
  }
}

bool IsQuoteOrBracketToken(CEngine* e, const char* text) {
  return std::strcmp(text, "`") == 0 || IsQuoteChar(e, text[0]) || IsBracketChar(e, text[0]);
}

}  // namespace

void SetPunctuationCodes(CEngine* engine, int16_t position, char* text, int16_t* length) {
  CWord* word = GetWordAt(engine, position);
  CHomonym* reading = FirstHomonym(word);
  if (reading == nullptr) return;
  CopyString(text, word->text, kTokenTextMax);
  CopyString(text, reading->lemma, kTokenTextMax);
  char code[kGrammarCodeSize + 1];
  std::memcpy(code, reading->grammarCode, sizeof code);
  if (*length == 2 && text[0] == text[1] && (text[0] == '\x27' || text[0] == kGrave)) {
    std::strcpy(text, kDoubleQuote);
    *length = 1;
    code[0] = '"';
    SetCodedTranslationAt(engine, position, kFixedTextCode, 0, kDoubleQuote);
  } else if (*length == 1) {
    code[0] = IsQuoteLike(text[0]) || IsAngleQuote(text[0]) ? '"' : text[0];
    if (std::strcmp(text, "%") == 0) MakePercentNoun(engine, position, reading, code);
    if (std::strcmp(text, "@") == 0) SetCodedTranslationAt(engine, position, kFixedTextCode, 0, kAtSignText);
  }
  const bool quoteRun = zelvo::IsQuoteRun(text, *length);  // one mark, every quote kept
  if (quoteRun) code[0] = '"';
  if (quoteRun || IsQuoteOrBracketToken(engine, text)) {
    FlipQuoteParity(engine, position, code[0]);
    code[kSidePosition] = SideOfMark(engine, static_cast<int16_t>(word->endPos - 1));
  } else if (*length == 1 && IsAngleQuote(text[0])) {
    FlipQuoteParity(engine, position, code[0]);
    code[kSidePosition] = text[0] == kOpeningAngleQuote ? '(' : ')';
  }
  code[kPosClassCopy] = code[0];
  SetGrammarCodeAt(engine, position, code, kCodeHeadLength);
  NormalizeHomonyms(engine, word);
}

void MarkGraphicWord(CEngine* engine) {
  CHomonym* reading = FirstHomonym(GetWordAt(engine, engine->wordCount));
  if (reading == nullptr) return;
  reading->grammarCode[0] = reading->grammarCode[kPosClassCopy] = kGraphicSignClass;
  reading->partOfSpeech = kGraphicSignClass;  // the class letter follows code position 0
}

}  // namespace es_en
