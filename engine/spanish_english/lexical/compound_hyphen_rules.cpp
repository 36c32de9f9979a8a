// The combinations of a hyphenated token's two pieces: by their parts of
// speech they join into one word ("20-30", "f\xA1sico-qu\xA1mico"), stay with a
// dash word between them, or give way to the token as one untranslated word.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/compound_hyphen.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

namespace compound {

namespace {

// Decides what becomes of a split token once its pieces are looked up. CombineMarkedLeft and
// CombineBoth work on two found words at `wordCount` - 1 and `wordCount`; the other three first
// add untranslated words for what was not found. Class tests then choose between joining the
// words, keeping them side by side and replacing them with the whole written token. Each deletion
// shifts later words down, so the functions set `wordCount` to the surviving last word before they
// return. Rule tags such as N1 or L3 mark the branches.
constexpr char kDropMark = '\xFD';  // readings the compound rules drop
constexpr int16_t kFixedTextCode = 32000;
constexpr int kPostposedPos = 30;
constexpr int16_t kProperNameOffset = 21;  // from the noun range start: names as written

int16_t P16(int p) { return static_cast<int16_t>(p); }
int Length(const char* t) { return static_cast<int>(std::strlen(t)); }
bool StartsUpper(const char* t) { return t != nullptr && (CharClassOf(t[0]) & CHAR_UPPER) != 0; }

// Also true for an empty text, so callers test for emptiness themselves.
bool DigitsAndSignsOnly(const char* t) {
  for (const char* c = t; *c != '\0'; ++c)
    if ((CharClassOf(*c) & CHAR_DIGIT) == 0) return false;
  return true;
}

bool HasDigitOrSign(const char* t) {
  for (const char* c = t; *c != '\0'; ++c)
    if (CharClassOf(*c) & CHAR_DIGIT) return true;
  return false;
}

const char* TextAt(CEngine* e, int p) {
  const char* text = GetWordTextAt(e, P16(p));
  return text != nullptr ? text : "";
}

// The token as written (the rules' `savedToken`, which the look-ups of the
// pieces change), and its right piece: what follows the first mark.
const char* Written(const Marked& h) { return h.entry.written; }
// Empty when the mark is the last character. The pointer leads into `entry`, which the look-ups of
// the pieces leave alone.
const char* WrittenRight(const Marked& h) { return h.m < Length(Written(h)) ? Written(h) + h.m : ""; }

// Adds a literal piece of output, such as the dash, behind the translations' existing text rather
// than as a word.
void AddFixedAtEnd(CEngine* e, int p, const char* text) { AddCodedTranslationAt(e, P16(p), kFixedTextCode, 0, text, 1); }

// A name-like noun: a personal-name letter at 32 and a name-like semantic class.
bool NameLike(CEngine* e, int p) {
  // Both codes are required here, while AnyNameMark is content with either: JoinNouns wants a left
  // noun that is clearly a name and a right one with no sign of being one.
  return HasClassCode(e, P16(p), 'n', kPosSecondSemantic, "ao") && HasClassCode(e, P16(p), 'n', kPosSemanticClass, "nya");
}
bool AnyNameMark(CEngine* e, int p) {
  return HasClassCode(e, P16(p), 'n', kPosSecondSemantic, "ao") || HasClassCode(e, P16(p), 'n', kPosSemanticClass, "nya");
}

// The first translation text of the first reading; "" without one.
const char* FirstTranslation(CEngine* e, int p) {
  // The pointer leads into the word itself, so it must be copied before that word is deleted.
  TranslationVariant* t = GetTranslationAt(e, P16(p), 0, 0);
  return t != nullptr ? t->text : "";
}

// --- Both pieces found ---------------------------------------------------------------

// N1: two nouns become one word; a capitalised name-like noun keeps the
// right piece as written ("Garc\xA1a-Abogados").
int16_t JoinNouns(Marked& h, int l, int r) {
  CEngine* e = h.e;
  KeepClass(e, P16(l), 'n');
  KeepClass(e, P16(r), 'n');
  RestrictFeaturesAt(e, P16(l), P16(r), 0);
  KeepFirst(e, P16(r));
  // Decided before the join, while both words still exist. Both written pieces must begin with a
  // capital.
  const bool names = NameLike(e, l) && StartsUpper(Written(h)) && StartsUpper(WrittenRight(h)) && !AnyNameMark(e, r);
  NormalizeWordAt(e, P16(l));
  AddFixedAtEnd(e, l, "-");
  // Replaces the right noun's translation with its written form, so the join carries the name over
  // untranslated.
  if (names) SetCodedTranslationAt(e, P16(r), static_cast<int16_t>(g_flexHeader[15] + kProperNameOffset), 1, WrittenRight(h));
  JoinAndDelete(e, P16(l), P16(r), P16(l));
  e->wordCount = P16(l);
  // A name kept as written gets no plural; ordinary nouns may.
  if (!names) AllowPluralAt(e, e->wordCount);
  return 1;
}

bool AdjectivesAgree(CEngine* e, int l, int r) {
  return AgreesAt(e, l, 'a', r, 'a', 0) != 0 || AgreesAt(e, 1, 1, l, 'a', 0) != 0;
}

// A1': the dash as a word of its own between two adjectives that do not agree.
void InsertDashCopy(Marked& h, int l, int c) {
  CEngine* e = h.e;
  // Copying the left word gives the dash a complete word to start from; its translation, text,
  // lemma and codes are then overwritten. The right word moves up by one, hence the higher
  // `wordCount`.
  if (!InsertCopy(e, P16(l), P16(c))) return;
  SetCodedTranslationAt(e, P16(c), kFixedTextCode, 0, "-");
  CWord* dash = GetWordAt(e, P16(c));
  CHomonym* first = FirstHomonym(dash);
  if (first == nullptr) return;
  CopyString("-", dash->text, sizeof(dash->text) - 1);
  CopyString("-", first->lemma, sizeof(first->lemma) - 1);
  // Positions 0 to 26 are cleared to '0', then position 0 and the class copy receive the mark, as
  // in a word made by AddDashWord.
  std::memset(first->grammarCode, '0', kPosClassCopy);
  first->grammarCode[0] = first->grammarCode[kPosClassCopy] = h.mark;
  first->partOfSpeech = h.mark;
  ++e->wordCount;
}

// X and X2: numerals joined into the right word ("20-30").
int16_t JoinNumerals(Marked& h, int l, int r, bool adjective) {
  CEngine* e = h.e;
  KeepClass(e, P16(r), adjective ? 'a' : 'h');
  KeepClass(e, P16(l), 'h');
  KeepFirst(e, P16(l));
  KeepFirst(e, P16(r));
  // These codes decide whether a dash is put between two numerals: position 2 must agree, and the
  // right one must not have a value at position 3 where the left has '0'. With an adjective on the
  // right the dash is always put in.
  const bool plainTens = GetCodeAt(e, P16(r), 3) != '0' && GetCodeAt(e, P16(l), 3) == '0';
  const bool sameTens = GetCodeAt(e, P16(l), 2) == GetCodeAt(e, P16(r), 2);
  if (adjective || (!plainTens && sameTens)) AddFixedAtEnd(e, l, "-");
  // The left numeral is merged into the right word, which then slides down to l.
  JoinAndDelete(e, P16(l), P16(r), P16(r));
  e->wordCount = P16(l);
  NormalizeHomonyms(e, GetWordAt(e, e->wordCount));
  return 1;
}

}  // namespace

int16_t CombineMarkedLeft(Marked& h) {
  CEngine* e = h.e;
  const int c = e->wordCount, l = c - 1;
  // One reading of the left piece is enough; its translations are spread over every reading of the
  // right word.
  KeepFirst(e, P16(l));
  NormalizeWordAt(e, P16(l));
  NormalizeWordAt(e, P16(c));
  CHomonym* left = GetHomonymAt(e, P16(l), 0);
  CWord* right = GetWordAt(e, P16(c));
  if (left != nullptr && right != nullptr)
    for (int t = left->Count() - 1; t >= 0; --t) {
      const TranslationVariant* v = left->GetAt(t);
      for (int j = 0; j < right->homonyms.Count(); ++j)
        AddCodedTranslationToHomonymAt(e, P16(c), P16(j), v->code, v->form, v->text, 0);
    }
  // The span must be taken over before the left word is deleted; afterwards the right word stands
  // at l.
  JoinSpanInto(e, P16(l), P16(c));
  DeleteWord(e, P16(l));
  e->wordCount = P16(l);
  return 1;
}

int16_t CombineBoth(Marked& h) {
  CEngine* e = h.e;
  int c = e->wordCount, l = c - 1;
  if (e->matchLength != 0) AddWordFromToken(e, e->lookupRecord, &e->wordCount);
  DropByShortCodeByteAt(e, P16(l), kDropMark, 0);
  DropByShortCodeByteAt(e, P16(c), kDropMark, 0);
  // Nouns come first: two words that can each be noun or adjective are joined as nouns and never
  // reach the adjective rule.
  if (HasClass(e, P16(l), 'n') && HasClass(e, P16(c), 'n')) return JoinNouns(h, l, c);
  // V1 and P1 only narrow the readings; control runs on to the tests below.
  if (HasClass(e, P16(l), 'v') && HasClass(e, P16(c), 'm')) {  // V1
    KeepClass(e, P16(l), 'v');
    KeepClass(e, P16(c), 'm');
  } else if (HasClass(e, P16(l), 'm') && HasClass(e, P16(c), 'm')) {  // P1
    KeepClass(e, P16(l), 'm');
    KeepClass(e, P16(c), 'm');
  }
  if (HasClass(e, P16(l), 'a') && HasClass(e, P16(c), 'a')) {
    if (AdjectivesAgree(e, l, c)) {  // A1, A2
      KeepClass(e, P16(l), 'a');
      KeepClass(e, P16(c), 'a');
      NormalizeWordAt(e, P16(c));
      AddTranslationAt(e, P16(c), "-", 0);
      // The right adjective survives with the dash among its translations and moves to l.
      JoinAndDelete(e, P16(l), P16(c), P16(c));
      e->wordCount = P16(l);
      return 1;
    }
    InsertDashCopy(h, l, c);  // A1'
    // Once the dash is in, c is the right word again and l is the dash, so the numeral tests below
    // look at those two.
    c = e->wordCount;
    l = c - 1;
  }
  if (HasClass(e, P16(l), 'h') && HasClass(e, P16(c), 'h')) return JoinNumerals(h, l, c, false);
  if (HasClass(e, P16(l), 'h') && HasClassCode(e, P16(c), 'a', kPostposedPos, "x")) return JoinNumerals(h, l, c, true);
  if (IsValidPosition(e, P16(l))) NormalizeWordAt(e, P16(l));  // O
  NormalizeWordAt(e, P16(c));
  return 1;
}

// --- One piece found -------------------------------------------------------------------

// The written right piece as the dash and right words after the left word;
// the left word keeps the letters before the mark.
int16_t CombineLeftOnly(Marked& h) {
  CEngine* e = h.e;
  // `copy` shrinks when the token is cut, so this is the start of the part still in hand.
  // "Boeing-747" ending at 30 starts at 20; with m = 7 the left word ends at 26 and the dash at
  // 27.
  const int16_t tokenStart = static_cast<int16_t>(h.tokenEnd - Length(h.copy));
  DropByShortCodeByteAt(e, P16(e->wordCount - 1), kDropMark, 0);
  if (CWord* left = GetWordAt(e, P16(e->wordCount - 1))) left->endPos = static_cast<int16_t>(tokenStart + h.m - 1);
  AddDashWord(e, h.mark);
  if (CWord* dash = GetWordAt(e, e->wordCount)) dash->endPos = static_cast<int16_t>(tokenStart + h.m);
  ++e->wordCount;
  AddMarkText(e, WrittenRight(h), h.mark);
  for (int p = e->wordCount - 2; p <= e->wordCount; ++p) NormalizeWordAt(e, P16(p));
  const int r = e->wordCount, d = r - 1, l = r - 2;
  const char* right = WrittenRight(h);
  // "Boeing-747" ends as two words: "747" gets a numeral reading and the dash word is dropped.
  if (right[0] == '\0' || DigitsAndSignsOnly(right)) {  // D1: "Boeing-747"
    if (CHomonym* first = GetHomonymAt(e, P16(r), 0)) first->partOfSpeech = 'h';
    DeleteWord(e, P16(d));
    e->wordCount = P16(d);
    return 1;  // the word before the right piece is the left piece: no further rule
  }
  // Positions count from 1, so with r at 2 there would be no left word at r - 2.
  if (r <= 2) return 1;
  const char* second = std::strchr(Written(h) + h.m, h.mark);
  // A capitalised left piece followed by a capital or by a second mark is taken as a name: one
  // untranslated word replaces the three, starting where the token starts.
  if (StartsUpper(TextAt(e, l)) && (second != nullptr || StartsUpper(TextAt(e, r)))) {  // L1
    AddMarkText(e, Written(h), h.mark);
    DeleteWord(e, P16(d));
    DeleteWord(e, P16(l));
    e->wordCount = P16(l);
    if (CWord* word = GetWordAt(e, e->wordCount)) word->startPos = tokenStart;
    return 1;
  }
  // Only a plain noun, or one that may also be an adjective, absorbs the right piece; for other
  // classes the three words stay.
  const bool single = HasClass(e, P16(l), 'n') && HasSingleClassAt(e, P16(l));
  if (!single && !(HasClass(e, P16(l), 'n') && HasClass(e, P16(l), 'a'))) return 1;
  if (!single) KeepClass(e, P16(l), 'n');  // L3
  char dashText[kPartMax + 1], rightText[kPartMax + 1];
  CopyString(FirstTranslation(e, d), dashText, kPartMax);
  // A plain noun takes the right word's translation, an ambiguous one the right word's text.
  CopyString(single ? FirstTranslation(e, r) : TextAt(e, r), rightText, kPartMax);
  AddFixedAtEnd(e, l, dashText);
  AddCodedTranslationAt(e, P16(l), static_cast<int16_t>(g_flexHeader[15] + kProperNameOffset), 1, rightText, 1);
  JoinSpanInto(e, P16(r), P16(l));
  // r goes before d, since deleting d first would move r.
  DeleteWord(e, P16(r));
  DeleteWord(e, P16(d));
  e->wordCount = P16(l);
  SetWordText(e, P16(l), Written(h));
  return 1;
}

int16_t CombineRightOnly(Marked& h) {
  CEngine* e = h.e;
  const int16_t tokenStart = static_cast<int16_t>(h.tokenEnd - Length(h.copy));
  DropByShortCodeByteAt(e, e->wordCount, kDropMark, 0);
  char left[kPartMax + 1];
  // T has the left piece without its mark, so its length cuts the same piece out of the written
  // token.
  CopySubstring(Written(h), 0, Length(h.T), left, kPartMax);
  if (left[0] != '\0') {
    ++e->wordCount;
    AddMarkText(e, left, h.mark);
    // New words are added at the end and swapped forward: right, then left right, then left dash
    // right.
    SwapWithWordBefore(e, e->wordCount);
    if (DigitsAndSignsOnly(left))
      if (CHomonym* first = GetHomonymAt(e, P16(e->wordCount - 1), 0)) first->partOfSpeech = 'h';
  }
  if (!HasDigitOrSign(h.P)) e->currentTokenClass = 'W';
  ++e->wordCount;
  const char mark[2] = {h.mark, '\0'};
  AddMarkText(e, mark, h.mark);
  SwapWithWordBefore(e, e->wordCount);
  const int r = e->wordCount, d = r - 1, l = r - 2;
  // If the left piece is empty, l lies before `start` and belongs to earlier text, whose span must
  // not change.
  if (CWord* word = GetWordAt(e, P16(l)); word != nullptr && l >= h.start)
    word->endPos = static_cast<int16_t>(tokenStart + h.m - 1);
  if (CWord* dash = GetWordAt(e, P16(d))) dash->endPos = static_cast<int16_t>(tokenStart + h.m);
  if (CWord* word = GetWordAt(e, P16(r))) word->endPos = h.tokenEnd;
  for (int p = l; p <= r; ++p)
    if (IsValidPosition(e, P16(p))) NormalizeWordAt(e, P16(p));
  // Two capitalised pieces count as one name: after both deletions the right word stands at l and
  // the whole written token takes that slot.
  if (IsValidPosition(e, P16(l)) && StartsUpper(TextAt(e, l)) && StartsUpper(TextAt(e, r))) {  // R1
    DeleteWord(e, P16(d));
    DeleteWord(e, P16(l));
    e->wordCount = P16(l);
    AddMarkText(e, Written(h), h.mark);
    return 1;
  }
  // Before an adjective or noun the left piece becomes a kind of prefix: the dash moves into its
  // translation and the two are joined. A numeral on the left keeps its own word.
  if ((HasClass(e, P16(r), 'a') || HasClass(e, P16(r), 'n')) && IsValidPosition(e, P16(l)) &&
      !HasClass(e, P16(l), 'h')) {  // R2
    DeleteWord(e, P16(d));
    if (TranslationVariant* t = GetTranslationAt(e, P16(l), 0, 0)) AppendSubstring(mark, 0, 1, t->text, kVariantTextMax);
    JoinAndDelete(e, P16(l), P16(l + 1), P16(l + 1));
    e->wordCount = P16(l);
  }
  return 1;
}

int16_t CombineNeither(Marked& h) {
  CEngine* e = h.e;
  // Unless the mark is the last character, the token stays whole and 0 tells the caller that it
  // was not split.
  if (h.m != Length(h.entry.text)) {
    AddUntranslatedWord(e, Written(h));
    return 0;
  }
  char left[kPartMax + 1];
  CopySubstring(Written(h), 0, h.m - 1, left, kPartMax);
  AddMarkText(e, left, h.mark);
  if (CWord* word = GetWordAt(e, e->wordCount)) {
    word->caseMark = e->tokenCaseMark;
    // The word was given the whole token's span; for "xyz-" the last position belongs to the dash.
    word->endPos = static_cast<int16_t>(word->endPos - 1);
    NormalizeHomonyms(e, word);
  }
  ++e->wordCount;
  AddDashWord(e, h.mark);
  if (CWord* dash = GetWordAt(e, e->wordCount)) NormalizeHomonyms(e, dash);
  return 1;
}

}  // namespace compound

}  // namespace es_en
