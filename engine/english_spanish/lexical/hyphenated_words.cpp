// A hyphenated word that the look-up did not find whole: the special forms,
// then the compound analysis, and failing both a split into part, hyphen and
// dollar tokens.
#include <algorithm>
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/hyphen_forms.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/word_analysis.h"

namespace en_es {
namespace {

// Turns a hyphenated piece into one or more tokens of the word list by trying ever looser
// readings. AnalyseHyphenatedWord tries special forms, negation, and key or symbol words first,
// then the compound analysis, whose result decides between one whole token, KnownMiddle and Split.
// These steps talk to each other through the engine's tokenText, tokenCase, compoundFlags and
// scanPos, so the values are saved, reset and put back between the attempts. A return of 0 leaves
// the word to the caller.
constexpr int16_t kSingleWords = 4;
// The escape ends at 'g' because that is not a hexadecimal digit; a letter from a to f placed
// there would be swallowed by it.
constexpr char kDollarHead[] = "n00ec&\xEDgo";

// The two text fields are kept equal here. Split calls this for its tokens and restores both
// fields when it is done.
void SetSourceTexts(CEngine* engine, const char* text) {
  CopyText(engine->tokenText, text);
  CopyText(engine->tokenText2, text);
}

bool CodeIsNonWord(const char* code) { return code[0] == '0' && code[1] == '0'; }

// A code starting with 'h' other than "00" leaves tokenClass as it is.
void SetClassOfCode(CEngine* engine, const char* code) {
  if (CodeIsNonWord(code)) engine->tokenClass = 'N';
  else if (code[0] != 'h') engine->tokenClass = 'W';
}

// End position of a token that follows the previous one after a blank (or,
// right behind a token of this split, without one).
int16_t EndAfterPrevious(CEngine* engine, size_t length, bool touching) {
  // With the previous token ending at 10 and a length of 4, the result is 15 after a blank and 14
  // when touching. The first token simply ends at its length.
  const int16_t i = engine->currentWord;
  if (i < 2) return int16_t(length);
  return int16_t(TokenEndPosition(engine, int16_t(i - 1)) + (touching ? 0 : 1) + int16_t(length));
}

// The three-part word whose middle is known: kept whole when a part carries
// the '*' mark, else left to the caller.
int KnownMiddle(CEngine* engine, const char* w) {
  char parts[kHyphenTextMax + 1];
  CopyText(parts, w);
  DictEntryRecord previous, e;
  // Gives previous a value before the loop, because a first part "i" or "a" copies it instead of
  // being looked up.
  MakeLiteralEntry(engine, w, &previous);
  bool marked = false;
  bool first = true;
  for (char* part = parts; part != nullptr;) {
    char* hyphen = std::strchr(part, '-');
    if (hyphen != nullptr) *hyphen = '\0';
    // These single letters take over the entry of the part before them, so they can neither add a
    // mark nor hide one already seen.
    if (std::strcmp(part, "i") == 0 || std::strcmp(part, "a") == 0) {
      e = previous;
    } else {
      const int r = first ? AnalyseWord(engine, part, &e, 1) : AnalyseSingleWord(engine, part, &e, 1);
      if (r == kWordNotFound) MakeLiteralEntry(engine, part, &e);
    }
    if (e.code[2] == '*') marked = true;
    previous = e;
    first = false;
    part = hyphen != nullptr ? hyphen + 1 : nullptr;
  }
  // No token has been added at this point, so the caller is free to treat the word in another way.
  if (!marked) return 0;
  MakeLiteralEntry(engine, WrittenTokenText(engine), &e);
  for (char* c = e.headword; *c != '\0'; ++c)
    if (*c == '-') *c = ' ';
  e.dictNumber = -3;
  e.code[27] = 'N';
  // AddWordFromLookup gets no position argument, so the end is put into the engine first;
  // AddWordFromLookupAt is handed its end instead.
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, e, engine->currentWord);
  return 1;
}

// Peels parts off the front until the rest is found as a unit or no hyphen is left, then stores
// the rest as the last token. Parts are looked up in s but stored with the text of s0, the word as
// written, so both must be shortened in step. With "a-b-c", "a" becomes a token, then "-b-c" is
// tried, then "b-c".
void Split(CEngine* engine, const char* w, int r, char m0) {
  char s[kHyphenTextMax + 1], s0[kHyphenTextMax + 1];
  CopyText(s, w);
  CopyText(s0, WrittenTokenText(engine));
  char keep1[kTokenTextSize], keep2[kTokenTextSize];
  CopyText(keep1, engine->tokenText);
  CopyText(keep2, engine->tokenText2);
  engine->tokenFound = 0;
  // Just the plain split stores the hyphens as tokens; the bare and dollar splits drop them.
  const bool hyphenTokens = r == kCompoundSplit;

  DictEntryRecord e;
  char origin = 'N';
  bool found = false;
  bool touching = false;  // the previous token is a hyphen or dollar of this split
  // The saved sentence case belongs to the first part alone and is cleared once that part is
  // stored.
  char savedCase = m0;
  for (;;) {
    char* hyphen = std::strchr(s, '-');
    if (hyphen == nullptr) break;
    engine->tokenCase = ' ';
    char t[kHyphenTextMax + 1];
    CopyCut(t, s, size_t(hyphen - s));
    size_t skip = 0;  // characters of S0 that no part token takes
    if (r == kCompoundSplitDollar && t[0] == '$') {
      // Moves the terminator too: for "$5" two bytes are moved and "5" remains. The written copy
      // skips its own sign through skip, and only if it has one.
      std::memmove(t, t + 1, std::strlen(t));
      skip = s0[0] == '$' ? 1 : 0;
      SetSourceTexts(engine, "$");
      DictEntryRecord dollar;
      MakeLiteralEntry(engine, "$", &dollar);
      WriteCodeTemplate(dollar.code, kDollarHead, 27);
      const int16_t i = engine->currentWord;
      // Two positions on from the previous token: one for the blank and one for the sign, so after
      // an end at 10 it is 12.
      const int16_t end = i < 2 ? 1 : int16_t(TokenEndPosition(engine, int16_t(i - 1)) + 2);
      AddWordFromLookupAt(engine, dollar, i, end);
      ++engine->currentWord;
      touching = true;
    }
    if (AnalyseWord(engine, t, &e, 0) != kWordNotFound) {
      // Position 27 of the code records the origin: '-' for a part that was found, 'N' for one
      // stored as a literal.
      e.code[27] = '-';
      if (engine->tokenCase == 'L' && savedCase == '1') engine->tokenCase = '1';
    } else {
      MakeLiteralEntry(engine, t, &e);
      e.code[27] = 'N';
    }
    e.code[29] = engine->tokenCase;
    const size_t length = std::strlen(t);
    char written[kHyphenTextMax + 1];
    CopyCut(written, s0 + skip, length);
    SetSourceTexts(engine, written);
    AddWordFromLookupAt(engine, e, engine->currentWord, EndAfterPrevious(engine, length, touching));
    ++engine->currentWord;
    touching = false;
    savedCase = ' ';
    engine->tokenCase = ' ';

    // The scratch slot the following look-ups write.
    DictEntryRecord scratch;
    MakeLiteralEntry(engine, s, &scratch);
    scratch.code[27] = 'N';
    SetClassOfCode(engine, scratch.code);
    engine->tokenEnd = engine->scanPos;
    AddWordFromLookup(engine, scratch, engine->currentWord);
    // The part is cut off but its hyphen stays, because an entry beginning with the hyphen is
    // looked up before the bare rest is.
    std::memmove(s, s + length, std::strlen(s + length) + 1);
    const bool withHyphen = AnalyseSingleWord(engine, s, &e, 0) != kWordNotFound;
    std::memmove(s, s + 1, std::strlen(s));
    // The limit matters when the written text is shorter than the looked-up one; without it the
    // copy would start behind the end of s0.
    const size_t cut = std::min(std::strlen(s0), skip + length + 1);
    std::memmove(s0, s0 + cut, std::strlen(s0 + cut) + 1);
    // An entry that includes the hyphen covers it, so the loop ends before a separate hyphen token
    // is stored.
    if (withHyphen) {
      found = true;
      break;
    }
    if (hyphenTokens) {
      SetSourceTexts(engine, "-");
      PutHyphenToken(engine, engine->currentWord,
                     int16_t(TokenEndPosition(engine, int16_t(engine->currentWord - 1)) + 1));
      ++engine->currentWord;
      touching = true;
    }
    int rest;
    // A rest that still has hyphens is tried as one word. The last part may also start a phrase,
    // so that is tried first and the plain word analysis second.
    if (std::strchr(s, '-') != nullptr) {
      rest = AnalyseSingleWord(engine, s, &e, 0);
    } else {
      rest = AnalysePhraseOrWord(engine, s, &e, 0);
      if (rest == kWordNotFound) rest = AnalyseWord(engine, s, &e, 0);
    }
    if (rest != kWordNotFound) {
      found = true;
      break;
    }
    if (std::strchr(s, '-') == nullptr) break;
  }
  if (found) {
    origin = '-';
  } else {
    // Last chance for the remaining part; if it fails too, the token is a literal of the written
    // text, not of the looked-up form.
    engine->tokenCase = ' ';
    if (AnalyseWord(engine, s, &e, 0) != kWordNotFound) {
      origin = '-';
    } else {
      MakeLiteralEntry(engine, s0, &e);
      origin = 'N';
    }
  }
  e.code[27] = origin;
  SetSourceTexts(engine, s0);
  SetClassOfCode(engine, e.code);
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, e, engine->currentWord);
  CopyText(engine->tokenText, keep1);
  CopyText(engine->tokenText2, keep2);
}

}  // namespace

// Expects the piece in currentText. tokenClass is set to 'W' even when the function then returns 0
// for a missing hyphen or a piece too short.
int AnalyseHyphenatedWord(CEngine* engine) {
  char w[kHyphenTextMax + 1];
  CopyCut(w, engine->currentText, kHyphenTextMax);
  engine->tokenClass = 'W';
  DictEntryRecord e;
  MakeLiteralEntry(engine, w, &e);
  const char* hyphen = std::strchr(w, '-');
  const size_t n = std::strlen(w);
  if (hyphen == nullptr) return 0;
  const size_t h = size_t(hyphen - w) + 1;
  // h counts from 1, so "a-b" (n 3, h 2) and two-character pieces are refused, while "-ab" (h 1)
  // and "ab-" (h 3) go on.
  if ((n == 2 && h <= 2) || (n == 3 && h == 2)) return 0;

  CompoundFlagsGuard flags(engine);
  engine->compoundFlags = kSingleWords;
  const char m0 = engine->tokenCase;
  engine->tokenCase = ' ';

  int outcome = 0;
  if (AnalyseHyphenForms(engine, w, &outcome) != 0) {
    // The old case letter comes back if nothing was built, or if the forms answered 'L' for a word
    // that had '1'.
    if (outcome == 0 || (engine->tokenCase == 'L' && m0 == '1')) engine->tokenCase = m0;
    return outcome;
  }
  engine->tokenCase = ' ';
  bool taken = TranslateNegationCompound(engine, w);
  if (!taken) {
    // Cleared again so that a letter set by the failed negation attempt does not reach the next
    // one.
    engine->tokenCase = ' ';
    taken = TranslateKeyOrSymbolWord(engine, w);
  }
  if (taken) {
    if (engine->tokenCase == 'L' && m0 == '1') engine->tokenCase = '1';
    return 1;
  }

  // The compound analysis and the split read parts with phrases.
  engine->compoundFlags = 0;
  engine->tokenCase = ' ';
  const int16_t p0 = engine->scanPos;
  const int r = AnalyseHyphenCompound(engine, w, &e);
  if (r != kCompoundBuilt) {
    // The analysis reads phrases and may move the scan position; it is put back so that the
    // fallbacks start where the piece ended.
    engine->scanPos = p0;
    if (r == kCompoundKeepWhole) engine->tokenCase = m0;
  } else if (engine->tokenCase == 'L' && m0 == '1') {
    engine->tokenCase = m0;
  }
  // Taken afresh because the analysis was given w itself; the fallbacks work from currentText
  // again.
  CopyCut(w, engine->currentText, kHyphenTextMax);

  switch (r) {
    case kCompoundBuilt:
      e.dictNumber = -3;
      CopyEntryText(e.headword, engine->tokenText[0] != '\0' ? engine->tokenText : engine->currentText,
                    kHeadwordSize - 1);
      if (CodeIsNonWord(e.code)) e.code[27] = 'N';
      JoinHyphenSpacing(engine, &e);
      engine->tokenEnd = engine->scanPos;
      AddWordFromLookup(engine, e, engine->currentWord);
      return 1;
    case kCompoundKeepWhole:
      MakeLiteralEntry(engine, WrittenTokenText(engine), &e);
      e.dictNumber = -3;
      e.code[27] = 'N';
      engine->tokenEnd = engine->scanPos;
      AddWordFromLookup(engine, e, engine->currentWord);
      return 1;
    case kCompoundKnownMiddle: return KnownMiddle(engine, w);
    // The three split results arrive here, and Split tells them apart by r.
    default: Split(engine, w, r, m0); return 1;
  }
}

}  // namespace en_es
