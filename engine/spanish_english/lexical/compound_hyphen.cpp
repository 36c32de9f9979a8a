// Hyphenated tokens: a dash that opens or closes an inserted remark
// ("-dijo-"), a word written with a hyphen, the start of a multi-word entry,
// a prefix ("ex-presidente"), or two pieces that the combination rules keep
// apart or join.
#include <cstring>
#include <initializer_list>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/compound_hyphen.h"
#include "engine/spanish_english/lexical/prefix_words.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/unlisted_tokens.h"

namespace es_en {

using namespace compound;

namespace {

// Splits a token at its first mark and leaves the resulting words at and after `wordCount`.
// SplitMarkedToken fills one Marked record, peels off a leading dash when the token also ends in
// one, and then hands over to CaseA (mark first) or CaseB (mark later). CaseB tries the token as a
// unit, then as two pieces with and without the mark, and passes what it found to the Combine
// functions. The look-ups overwrite the engine's token texts, so the steps put them back from
// `entry`, and `wordCount` must stand on the slot the next piece is to fill.
constexpr int kPassMax = 100;   // look-ups of one enumeration
// Restarts that clear `differs` cannot repeat, and a numeral restart shortens the token; the limit
// bounds a long chain such as "1-2-3-4".
constexpr int kRetriesMax = 8;  // case B restarts of one token
constexpr int kSidePos = 2;  // '(' opens, ')' closes an inserted remark

// What a piece step asks of CaseB. Only kCaseB starts it over, and the step must have prepared W,
// m and `wordCount` by then; otherwise CaseB decides by `leftFound`.
enum class Next { kCaseB, kCaseC, kDone };

int Length(const char* t) { return static_cast<int>(std::strlen(t)); }

void SetSide(CEngine* e, int16_t pos, char side) { SetCodeAt(e, pos, kSidePos, side); }

// Removes the first n characters of text.
void DropFirst(char* text, int n) {
  // Asking for the whole length or more empties the text; otherwise the move takes the terminator
  // along, hence the + 1.
  const int length = Length(text);
  if (n >= length) {
    text[0] = '\0';
    return;
  }
  std::memmove(text, text + n, size_t(length - n + 1));
}

// --- Entry and the leading dash --------------------------------------------------

// "-dijo-": the leading dash becomes a word of its own.
void TakeLeadingDash(Marked& h) {
  CEngine* e = h.e;
  const int length = Length(e->tokenText);
  // Both ends must carry the dash: "-dijo" is left to CaseA, and a lone "-" is too short.
  if (h.mark != '-' || e->tokenText[0] != h.mark || length < 2 || e->tokenText[Length(h.W) - 1] != h.mark) return;
  AddDashWord(e, h.mark);
  if (CWord* dash = GetWordAt(e, e->wordCount)) {
    // The dash word first gets the end of the whole token. For "-dijo-" (6 characters) ending at
    // 16 the end becomes 16 + 1 - 6 = 11 and the start 10.
    dash->endPos = static_cast<int16_t>(dash->endPos + 1 - length);
    dash->startPos = dash->endPos - 1;
  }
  ++e->wordCount;
  DropFirst(e->tokenText, 1);
  DropFirst(e->savedToken, 1);
  e->tokenLength = static_cast<int16_t>(Length(e->tokenText));
  // W and m must follow the cut: "dijo-" gives m = 5, so the closing dash is handled by JoinedWord
  // in Case B.
  CopyString(e->tokenText, h.W, kPartMax);
  h.m = MarkIn(e->tokenText, h.mark);
}

// --- Case A: the mark first --------------------------------------------------------

// "-dijo" in mid-sentence: the word, then a dash word put in front of it.
int16_t CaseASuccess(Marked& h) {
  CEngine* e = h.e;
  if (CWord* word = GetWordAt(e, e->wordCount)) word->caseMark = e->tokenCaseMark;
  // The word has to be completed while `wordCount` still points at it; the dash is then added
  // behind it and swapped to the front.
  CompleteWord(e);
  ++e->wordCount;
  AddDashWord(e, h.mark);
  SetSide(e, e->wordCount, '(');
  SwapWithWordBefore(e, e->wordCount);
  CWord* dash = GetWordAt(e, static_cast<int16_t>(e->wordCount - 1));
  CWord* word = GetWordAt(e, e->wordCount);
  if (dash != nullptr && word != nullptr) {
    // Splits the span between the two: with "-dijo" ending at 15, the dash ends at 15 - 4 = 11 and
    // the word starts there.
    dash->endPos = static_cast<int16_t>(dash->endPos - Length(word->text));
    word->startPos = dash->endPos;
  }
  return 1;
}

// Nothing found after a leading mark. At the first word of the sentence the
// mark and the rest stand as two words; the tokenizer is told the token is
// taken, since its last resort would put the whole token over the second one.
int16_t CaseAFailure(Marked& h) {
  CEngine* e = h.e;
  // Past the first word nothing is added, and the answer 0 leaves the token to the caller.
  if (e->wordCount != 1) return 0;
  AddDashWord(e, h.mark);
  if (CWord* dash = GetWordAt(e, e->wordCount)) NormalizeHomonyms(e, dash);
  ++e->wordCount;
  char rest[kPartMax + 1];
  CopyString(h.entry.written, rest, kPartMax);
  DropFirst(rest, h.m);
  AddMarkText(e, rest, h.mark);
  NormalizeWordAt(e, e->wordCount);
  return 1;
}

// Looks up what follows the mark, first as written and then, if `differs`, as in `tokenText`. A
// pass that reports `more` is followed by another look-up with the same `more`; without it,
// `lookupAlt` steps to the next alternative until nothing matches or it turns negative. Running
// out of passes counts as a failure.
int16_t CaseA(Marked& h) {
  CEngine* e = h.e;
  int32_t more = 0;  // kept when the case starts again
  bool reset = true;
  char phrase[kPhraseMax + 1] = {};
  for (int pass = 0; pass < kPassMax; ++pass) {
    if (reset) {
      CopyString(h.W + 1, h.T, kPartMax);
      e->lookupAlt = 0;
      BuildPhrase(e, h.T, phrase);
      SetTokenTexts(e, h.T, h.T);
      reset = false;
    }
    const Lookup r = h.T[0] != '\0' ? LookUpEnumerated(e, phrase, 0, &more, nullptr) : Lookup{};
    if (r.accepted || AnalyzeText(e, h.T, 0)) {
      // A usable reading is not final while `more` is set: the texts and the phrase are rebuilt,
      // because the look-up or analysis may have changed them, and the search goes on.
      if (r.matched && more != 0) {
        reset = true;
        continue;
      }
      return CaseASuccess(h);
    }
    if (r.matched && more != 0) continue;
    // Second chance with the other spelling; clearing `differs` keeps this from happening twice.
    if (h.differs) {
      CopyString(h.entry.text, h.W, kPartMax);
      h.differs = false;
      reset = true;
      continue;
    }
    if (!r.matched || e->lookupAlt < 0) return CaseAFailure(h);
    ++e->lookupAlt;
  }
  return CaseAFailure(h);
}

// --- Case B: the mark later ----------------------------------------------------------

// B1: the token without its mark is a word ("e-mail" as "email").
bool JoinedWord(Marked& h) {
  CEngine* e = h.e;
  CopyString(h.W, h.T, kPartMax);
  // m counts from 1, the deletion from 0: "e-mail" has m = 2, so index 1 goes and "email" remains.
  DeleteChars(h.T, h.m - 1, 1);
  e->lookupAlt = 0;
  char phrase[kPhraseMax + 1];
  BuildPhrase(e, h.T, phrase);
  SetTokenTexts(e, h.T, h.T);
  if (!LookUpOnce(e, phrase, 0).accepted && !AnalyzeText(e, h.T, 0)) return false;
  NormalizeWordAt(e, e->wordCount);
  // m can be 1 here only after step 8 has cut the token and started Case B again, for example at
  // "-XYZ"; the dash then survives as a translation of the word.
  if (h.m == 1) {
    // A closing mark, as in "dijo-", becomes a dash word of its own marked ')', and takes the last
    // position of the word's span.
    AddTranslationAt(e, e->wordCount, "-", 0);
  } else if (h.m == Length(h.W)) {
    ++e->wordCount;
    AddDashWord(e, h.mark);
    SetSide(e, e->wordCount, ')');
    CWord* before = GetWordAt(e, static_cast<int16_t>(e->wordCount - 1));
    CWord* dash = GetWordAt(e, e->wordCount);
    if (before != nullptr && dash != nullptr) {
      before->endPos = static_cast<int16_t>(before->endPos - 1);
      dash->startPos = before->endPos;
    }
  }
  return true;
}

// B2: the piece before the mark opens a multi-word entry.
bool PhraseFromLeft(Marked& h) {
  CEngine* e = h.e;
  // There must be text on both sides of the mark, since the phrase has to run across it.
  if (h.m <= 1 || h.m >= Length(e->tokenText)) return false;
  CopySubstring(h.W, 0, h.m - 1, h.T, kPartMax);
  // Window index of the mark, counted back from the token's end: with `scanPos` 20 and "ex-alumno"
  // (9 characters, m = 3) it is 20 - 9 + 3 - 1 = 13.
  const int markAt = e->scanPos - Length(h.W) + h.m - 1;
  return TakeMarkedPhrase(e, h.T, markAt, Length(h.W) - h.m);
}

// B3: a prefix of the PREFIX table before a word: "ex-presidente".
bool PrefixedWord(Marked& h) {
  CEngine* e = h.e;
  CopySubstring(h.W, 0, h.m, h.T, kPartMax);
  CopyString(h.W + h.m, h.P, kPartMax);
  // The table is asked with the mark first ("ex-") and then without it ("ex"). T is passed as a
  // writable buffer, and what it holds afterwards is put before the translations.
  if (!TranslatePrefix(e, h.T)) {
    h.T[Length(h.T) - 1] = '\0';
    if (!TranslatePrefix(e, h.T)) return false;
  }
  char phrase[kPhraseMax + 1];
  BuildPhrase(e, h.P, phrase);
  SetTokenTexts(e, h.P, h.P);
  int32_t more = 0;
  if (!LookUpEnumerated(e, phrase, 0, &more, nullptr).accepted && !AnalyzeText(e, h.P, 0)) return false;
  NormalizeWordAt(e, e->wordCount);
  const int n = Length(h.T);
  // Exactly one dash has to stand between prefix and word, so it is added only if T does not
  // already end in one.
  if (n == 0 || h.T[n - 1] != '-') AppendSubstring("-", 0, 1, h.T, kPartMax);
  if (CWord* word = GetWordAt(e, e->wordCount)) {
    word->PrefixAllTranslations(h.T);
    CopyString(h.entry.text, word->text, sizeof(word->text) - 1);
  }
  return true;
}

// --- Case C: two pieces --------------------------------------------------------------

// Step 7: the left piece with its mark, the right piece after it.
int16_t PiecesWithMark(Marked& h, Next* next) {
  // The left piece is looked up by itself, the right one together with the window text behind it.
  // `wordCount` moves on only when the left piece is found, so the right piece lands either behind
  // it or in the same slot.
  CEngine* e = h.e;
  CopySubstring(h.W, 0, h.m, h.T, kPartMax);
  CopyString(h.W + h.m, h.P, kPartMax);
  e->lookupAlt = 0;
  SetTokenTexts(e, h.T, h.T);
  h.leftFound = LookUpOnce(e, h.T, 0).accepted;
  e->lookupAlt = 0;
  if (h.leftFound) ++e->wordCount;
  h.rightFound = false;
  if (h.P[0] != '\0') {
    char phrase[kPhraseMax + 1];
    BuildPhrase(e, h.P, phrase);
    SetTokenTexts(e, h.P, h.P);
    int32_t more = 0;
    h.rightFound = LookUpEnumerated(e, phrase, 0, &more, nullptr).accepted;
  }
  *next = Next::kCaseC;
  // The look-ups left a piece in the token texts; the combinations and the analysis below expect
  // the whole token.
  RestoreTokenTexts(e, h.entry);
  if (h.leftFound && h.rightFound) return CombineMarkedLeft(h);
  if (h.leftFound) {
    if (AnalyzeText(e, h.P, 0)) {
      h.rightFound = true;
      RestoreTokenTexts(e, h.entry);
      return CombineBoth(h);
    }
    // A restart helps only if the other spelling changes the right piece; otherwise the same
    // look-ups would fail again.
    if (!h.differs || std::strcmp(h.entry.text + h.m, h.entry.written + h.m) == 0) return CombineLeftOnly(h);
    CopyString(h.entry.text + h.m, h.W + h.m, kPartMax - h.m);
    h.differs = false;
    // Case B starts again from the token's first word.
    for (int16_t p = static_cast<int16_t>(e->wordList->Count()); p >= h.caseStart; --p) DeleteWord(e, p);
    e->wordCount = h.caseStart;
    *next = Next::kCaseB;
    return 0;
  }
  if (h.rightFound) {
    // A right piece alone does not settle the token here: the written token is put at `wordCount`,
    // and CaseB goes on to step 8, which looks up both pieces afresh.
    AddMarkText(e, h.entry.written, h.mark);
    h.rightFound = false;
  }
  return 0;
}

// Step 8.1: the left piece without its mark, all its entries.
void LeftPiece(Marked& h) {
  CEngine* e = h.e;
  h.leftFound = false;
  if (h.T[0] != '\0') {
    SetTokenTexts(e, h.T, h.T);
    int16_t d = 0;
    int32_t more = 0;
    // While `more` is set the same alternative is continued; after that d, the cursor, moves to
    // the next one. One accepted entry is enough for `leftFound`, yet the loop goes on to gather
    // the others.
    for (int pass = 0; pass < kPassMax; ++pass) {
      const Lookup r = LookUpEnumerated(e, h.T, 0, &more, &d);
      if (r.accepted) h.leftFound = true;  // normalised by the combination
      if (more != 0) continue;
      if (!r.matched || d < 0) break;
      ++d;
    }
    if (!h.leftFound) h.leftFound = AnalyzeText(e, h.T, 2);
  }
  if (!h.leftFound) return;
  char written[kPartMax + 1];
  // The word shows the spelling from `copy`, not the form that was looked up. Moving `wordCount`
  // on afterwards frees the next slot for the right piece.
  CopySubstring(h.copy, 0, h.m - 1, written, kPartMax);
  SetWordText(e, e->wordCount, written);
  ++e->wordCount;
}

// Step 8.2: the right piece and the window behind it, all its entries.
void RightPiece(Marked& h) {
  CEngine* e = h.e;
  e->lookupAlt = 0;
  // With nothing after the mark, `rightFound` stays false as step 7 left it.
  if (h.P[0] == '\0') return;
  h.rightFound = false;
  char phrase[kPhraseMax + 1];
  BuildPhrase(e, h.P, phrase);
  SetTokenTexts(e, h.P, h.P);
  int16_t d = 0;
  int32_t more = 0;
  for (int pass = 0; pass < kPassMax; ++pass) {
    const Lookup r = LookUpEnumerated(e, phrase, 0, &more, &d);
    if (r.accepted) h.rightFound = true;
    if (more != 0) continue;
    if (!r.matched || d < 0) break;
    ++d;
  }
  if (!h.rightFound) h.rightFound = AnalyzeText(e, h.P, 0);
  if (h.rightFound) {
    const int length = Length(h.copy);
    SetWordText(e, e->wordCount, h.m < length ? h.copy + h.m : "");
  }
}

bool IsNumeral(CEngine* e, int16_t pos) { return HasClass(e, pos, 'h'); }

// Step 8.5: roman numerals on both sides ("XIX-XX").
void RomanPieces(Marked& h) {
  // Both sides must be numerals or neither counts. If the right one fails, its word is deleted and
  // `wordCount` steps back, so the caller sees no piece found.
  CEngine* e = h.e;
  char left[kPartMax + 1], right[kPartMax + 1];
  CopySubstring(h.copy, 0, h.m - 1, left, kPartMax);
  const int length = Length(h.copy);
  CopyString(h.m < length ? h.copy + h.m : "", right, kPartMax);
  SetTokenTexts(e, left, left);
  if (RecogniseRomanNumeral(e)) {
    h.leftFound = true;
    ++e->wordCount;
    SetTokenTexts(e, right, right);
    AddUntranslatedWord(e, right);
    if (RecogniseRomanNumeral(e)) {
      h.rightFound = true;
      e->tokenCaseMark = ' ';
    } else {
      DeleteWord(e, e->wordCount);
      --e->wordCount;
      h.leftFound = false;
    }
  }
  RestoreTokenTexts(e, h.entry);
}

// Step 8: the two pieces without the mark.
int16_t PiecesWithoutMark(Marked& h, Next* next) {
  CEngine* e = h.e;
  CopySubstring(h.W, 0, h.m - 1, h.T, kPartMax);
  CopyString(h.W + h.m, h.P, kPartMax);
  e->lookupAlt = 0;
  LeftPiece(h);
  RightPiece(h);
  RestoreTokenTexts(e, h.entry);
  *next = Next::kDone;
  if (h.leftFound && h.rightFound) {
    NormalizeWordAt(e, static_cast<int16_t>(e->wordCount - 1));
    NormalizeWordAt(e, e->wordCount);
    // Two numerals found directly stay separate words; CombineBoth is not called for them.
    if (IsNumeral(e, e->wordCount - 1) && IsNumeral(e, e->wordCount)) return 1;
    return CombineBoth(h);
  }
  if (h.leftFound) {
    if (MarkIn(h.P, h.mark) != 0 && IsNumeral(e, e->wordCount - 1)) {  // "1-2-3": the rest goes on
      // "1-2-3" with m = 2 becomes "2-3": the word for "1" is kept in front, the new `caseStart`
      // protects it, and Case B runs on the rest.
      for (char* text : {e->tokenText, e->savedToken, h.copy}) DropFirst(text, h.m);
      SaveTokenTexts(e, &h.entry);
      CopyString(h.P, h.W, kPartMax);
      h.m = MarkIn(h.W, h.mark);
      h.caseStart = e->wordCount;
      *next = Next::kCaseB;
      return 0;
    }
    h.rightFound = AnalyzeText(e, h.P, 0);
    RestoreTokenTexts(e, h.entry);
  }
  if (h.differs && !h.leftFound && !h.rightFound) RomanPieces(h);
  if (h.differs && h.leftFound && !h.rightFound) {
    // The cut is one short of m so that the mark stays: "casa-XYZ" with m = 5 becomes "-XYZ". Case
    // B then tries the right side in its `tokenText` spelling while the left word stands.
    for (char* text : {e->tokenText, e->savedToken, h.copy}) DropFirst(text, h.m - 1);
    SaveTokenTexts(e, &h.entry);
    CopyString(e->tokenText, h.W, kPartMax);
    h.m = 1;
    h.caseStart = e->wordCount;
    h.differs = false;
    *next = Next::kCaseB;
    return 0;
  }
  // No left piece in the written form: the whole token is tried once more as in `tokenText`.
  if (h.differs && !h.leftFound) {
    CopyString(e->tokenText, h.W, kPartMax);
    h.differs = false;
    *next = Next::kCaseB;
    return 0;
  }
  if (h.leftFound && h.rightFound) return CombineBoth(h);
  if (h.leftFound) return CombineLeftOnly(h);
  if (h.rightFound) return CombineRightOnly(h);
  return CombineNeither(h);
}

// The order sets the priority: a reading as one unit wins over any split, and pieces with the mark
// win over pieces without it. Step 8 is reached only when step 7 found no left piece.
int16_t CaseB(Marked& h) {
  for (int retry = 0; retry < kRetriesMax; ++retry) {
    if (JoinedWord(h) || PhraseFromLeft(h) || PrefixedWord(h)) return 1;
    // The three attempts above may each have put their own piece into the token texts.
    RestoreTokenTexts(h.e, h.entry);
    Next next = Next::kDone;
    int16_t answer = PiecesWithMark(h, &next);
    if (next == Next::kCaseB) continue;
    if (h.leftFound && h.rightFound) return answer;
    if (h.leftFound) return answer;  // step 9.3 ran
    answer = PiecesWithoutMark(h, &next);
    if (next == Next::kCaseB) continue;
    return answer;
  }
  return CombineNeither(h);
}

}  // namespace

namespace compound {

int MarkIn(const char* text, char mark) {
  const char* at = std::strchr(text, mark);
  // strchr finds the terminator when asked for '\0', so that mark is ruled out here and gives 0.
  // "ex-presidente" gives 3.
  return at != nullptr && mark != '\0' ? static_cast<int>(at - text) + 1 : 0;
}

void AddMarkText(CEngine* e, const char* text, char mark) {
  // The first entry record and the token class belong to the token being split; both are put back
  // after the word is added, so a caller can add marks between look-ups.
  const DictEntryRecord record = e->entryRecords[0];
  const char kind = e->currentTokenClass;
  if (text[0] == mark && text[1] == '\0') e->currentTokenClass = 'Z';
  AddUntranslatedWord(e, text);
  e->currentTokenClass = kind;
  e->entryRecords[0] = record;
  SetCodeAt(e, e->wordCount, kPosClassCopy, mark);
}

void AddDashWord(CEngine* e, char mark) {
  const char text[2] = {mark, '\0'};
  AddMarkText(e, text, mark);
  CWord* word = GetWordAt(e, e->wordCount);
  if (word == nullptr) return;
  // The word and its first reading carry the mark as their class, which lets later class tests
  // tell a dash from an ordinary word.
  word->wordClass = mark;
  if (CHomonym* first = FirstHomonym(word)) {
    first->partOfSpeech = mark;
    first->grammarCode[0] = mark;
  }
}

}  // namespace compound

void AddMarkWord(CEngine* engine, const char* text, char mark) {
  if (engine != nullptr && text != nullptr) AddMarkText(engine, text, mark);
}

// Answers 0 with nothing changed if there is no mark; otherwise it gives the answer of the case
// that ran.
int16_t SplitMarkedToken(CEngine* engine, char mark) {
  if (engine == nullptr || engine->wordList == nullptr || mark == '\0') return 0;
  CEngine* e = engine;
  Marked h;
  h.e = e;
  h.mark = mark;
  h.start = e->wordCount;
  h.tokenEnd = e->scanPos;
  SaveTokenTexts(e, &h.entry);
  CopyString(e->savedToken, h.copy, kPartMax);
  h.m = MarkIn(e->tokenText, mark);
  if (h.m == 0) return 0;
  CopyString(e->savedToken, h.W, kPartMax);
  h.differs = std::strcmp(e->tokenText, e->savedToken) != 0;
  TakeLeadingDash(h);
  // Saved again because TakeLeadingDash may have cut the token: from here on, and for the caller
  // afterwards, "-dijo-" is "dijo-".
  SaveTokenTexts(e, &h.entry);
  CopyString(e->savedToken, h.copy, kPartMax);
  h.caseStart = e->wordCount;
  const int16_t answer = h.m == 1 ? CaseA(h) : CaseB(h);
  RestoreTokenTexts(e, h.entry);
  return answer;
}

int16_t SplitHyphenToken(CEngine* engine) { return SplitMarkedToken(engine, '-'); }

}  // namespace es_en
