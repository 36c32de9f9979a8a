// Dates, weekdays and counted numbers: the recognisers, the pass at the
// cursor and the Spanish date renderers.
#include "engine/english_spanish/constructions/number_dates.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/constructions/clock_times.h"
#include "engine/english_spanish/constructions/token_rules.h"
#include "engine/english_spanish/core/preposition_choice_row.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/constructions/token_access.h"

namespace en_es {
namespace {

// Positions here are 1-based, as CodeLetter and SetCodeLetter take them; direct access to
// token->code subtracts one, so kDayRange is read as code[kDayRange - 1].
constexpr int kNumberLetter = 1241;
// Carries '~' while a token starts a day range of three tokens ("5 and 6"). IsDayNumber sets it,
// RenderDayNumber and the pass read it, and the pass blanks it again when no month follows the
// day.
constexpr int kDayRange = 1243;
constexpr int kDateMark = 1267;
constexpr int kFoldMark = 1308;
constexpr int kPhraseMark = 1307;
constexpr unsigned char kMonthLetter = 0xA1;
constexpr int kNoDayType = 0x30;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value pointer may be null where only the kind matters, as in the neighbour tests of
// IsMonthName.
bool NumberOf(CEngine* engine, int i, int32_t* value, char* kind) {
  return GetTokenNumber(engine, int16_t(i), value, kind) != 0;
}
// A determiner without a number letter ("the"); the dictionary leaves the
// letter of the article key blank.
bool IsDeterminer0(CEngine* engine, int i) {
  return Category(engine, i) == 't' && (CodeLetter(engine, i, 4) == '0' || CodeLetter(engine, i, 4) == ' ');
}
bool IsOfPreposition(CEngine* engine, int i) { return Category(engine, i) == 'p' && CodeLetter(engine, i, 5) == 'h'; }
char XLetter2(CEngine* engine, int i) { return GetClassBlockAt(engine, int16_t(i), 'x')[1]; }
// "in" before a date takes no day ("in May"); "on", which the dictionary
// puts in the class of "in", names one ("on May 5", "on the 5th of May").
bool InPreposition(CEngine* engine, int i) {
  char lower[kTokenTextBufferSize];
  return XLetter2(engine, i) == 'f' && std::strcmp(LowerText(engine, i, lower), "on") != 0;
}

void Remove(CEngine* engine, int i) { engine->wordList->RemoveWord(i); }

using Variants = std::vector<TranslationVariant>;

// Takes copies because the renderers overwrite the translations of a token that may itself be the
// source, and remove the others. A missing token or homonym list gives an empty result, which the
// renderers read as an absent part.
Variants CopyVariants(CEngine* engine, int i, size_t most) {
  Variants out;
  const CToken* token = TokenAt(engine, i);
  const CTranslationList* first = token != nullptr ? token->GetAt(0) : nullptr;
  for (int k = 0; first != nullptr && k < first->Count() && out.size() < most; ++k) out.push_back(*first->GetAt(k));
  return out;
}

// Keeps text and paradigm but writes form 1, whatever form the copied variant had.
void AppendAll(CToken* token, const Variants& variants) {
  for (const TranslationVariant& v : variants) token->AddTranslation(v.paradigm, 1, v.text, true);
}

// A weekday written short ("sat") replaced by its full entry.
void ReplaceShortWeekday(CEngine* engine, int w) {
  if (w < 1 || GetNounFeatureAt(engine, int16_t(w), 5) == '1') return;
  char lower[kTokenTextBufferSize];
  LowerText(engine, w, lower);
  // The second letter is enough to tell the three short forms apart, because IsWeekdayName lets
  // through only "wed", "sun" and "sat" besides full entries. A short form added there needs its
  // full word here.
  const char* full = lower[1] == 'a' ? "saturday" : lower[1] == 'e' ? "wednesday" : lower[1] == 'u' ? "sunday" : nullptr;
  if (full != nullptr) InsertLookedUpToken(engine, full, int16_t(w), 0);
}

bool CommaBeside(CEngine* engine, int w, int d) {
  // The comma is looked for on the side that faces the date: after the weekday in "Monday, 5 May",
  // before it in "5 May, Monday".
  return w < d ? Category(engine, w + 1) == ',' : (w > 1 && Category(engine, w - 1) == ',');
}

// Resets the whole code to blank and writes the new head, but carries the six letters from
// kNumberMark over the reset. They have to be saved first, since the blank copy covers the full
// kCodeSize.
void BlankHead(CEngine* engine, CToken* token, const char* head) {
  char mark[6];
  std::memcpy(mark, token->code + kNumberMark - 1, 6);
  std::memcpy(token->code, engine->blankCode, kCodeSize);
  std::memcpy(token->code + kNumberMark - 1, mark, 6);
  std::memcpy(token->code, head, std::strlen(head));
}

// The day token rendered; a day range "5 and 6" joined into it.
void RenderDayNumber(CEngine* engine, int16_t* d, int16_t* last, int* flags) {
  // A token that is no number, or whose kind lies outside '1' to '4', keeps the translation it
  // has.
  int32_t value = 0;
  char kind = 0;
  if (!NumberOf(engine, *d, &value, &kind) || kind < '1' || kind > '4') return;
  CToken* day = TokenAt(engine, *d);
  const int16_t a = AdjectiveParadigmBase();
  if (day->code[kDayRange - 1] != '~') {
    const char range = day->code[kPhraseMark - 1];
    if (range == 'A' || range == 'B') {
      // The variant "a" also takes the article, and flag 0x1 makes RenderDayDate open the date
      // with "de" if no other preposition was found.
      const CTranslationList* first = day->GetAt(0);
      for (int k = 0; first != nullptr && k < first->Count(); ++k)
        if (std::strcmp(first->GetAt(k)->text, "a") == 0) {
          std::snprintf(first->GetAt(k)->text, kVariantTextSize, "a el");
          *flags |= 0x1;
          break;
        }
    }
    // Of the kind '2' numbers, 1 becomes "primer", those above 10 become cardinals, and 2 to 10
    // keep their own translation.
    if (kind == '2') {
      if (value > 10) TranslateCardinal(engine, *d, value, '4');
      else if (value == 1) day->SetTranslation(int16_t(a + 1), 1, "primer");
    } else if (kind == '1') {
      TranslateCardinal(engine, *d, value, '3');
    }
    return;
  }
  // The range mark guarantees the layout number, conjunction, number, with both numbers of the
  // same kind, so the kind of the first decides the conversion of both.
  int32_t second = 0;
  char secondKind = 0;
  NumberOf(engine, *d + 2, &second, &secondKind);
  if (kind == '2' || kind == '1') {
    const char to = kind == '2' ? '4' : '3';
    TranslateCardinal(engine, *d, value, to);
    TranslateCardinal(engine, int16_t(*d + 2), second, to);
  }
  if (const TranslationVariant* conjunction = FirstVariant(engine, *d + 1))
    day->AddTranslation(conjunction->paradigm, conjunction->form, conjunction->text, true);
  for (const TranslationVariant& v : CopyVariants(engine, *d + 2, 32)) day->AddTranslation(v.paradigm, v.form, v.text, true);
  // Everything needed from the second number and the conjunction is taken over before they are
  // removed. The higher index goes first, so that the lower one still points at the conjunction.
  std::memcpy(day->code, TokenAt(engine, *d + 2)->code, 30);
  JoinTokenRange(engine, *d, int16_t(*d + 2), *d);
  Remove(engine, *d + 2);
  Remove(engine, *d + 1);
  // Two tokens are gone, so an end that lay behind the day moves down by two. If the day itself
  // was the end, its index has not changed.
  if (*last != *d) *last = int16_t(*last - 2);
}

// Builds the parts in the order preposition, "el", weekday with comma, day, "de" month, "de" year.
// SetTranslation starts the list anew and the rest is appended. With preposition "hasta", day 5,
// "mayo" and 1999 this gives "hasta el 5 de mayo de 1999".
void RenderDayDate(CToken* token, const char* preposition, bool range, const Variants& day, const Variants& month,
                   const Variants& year, const Variants& weekday) {
  std::string p = preposition;
  // "@" stands for no preposition. A range still needs an opening word, as in "de el 5 al 7 de
  // mayo".
  if (range && (p.empty() || p == "@")) p = "de";
  if (!p.empty() && p != "@") {
    token->SetTranslation(kFixedParadigm, 0, p.c_str());
    token->AddTranslation(kFixedParadigm, 0, "el", true);
  } else {
    token->SetTranslation(kFixedParadigm, 0, "el");
  }
  if (!weekday.empty()) {
    AppendAll(token, weekday);
    token->AddTranslation(kFixedParadigm, 0, ",", true);
  }
  AppendAll(token, day);
  token->AddTranslation(kFixedParadigm, 0, "de", true);
  AppendAll(token, month);
  if (!year.empty()) {
    token->AddTranslation(kFixedParadigm, 0, "de", true);
    AppendAll(token, year);
  }
}

void RenderMonthYear(CToken* token, const char* preposition, const Variants& month, const Variants& year) {
  token->SetTranslation(kFixedParadigm, 0, preposition[0] != '\0' ? preposition : "@");
  AppendAll(token, month);
  if (!year.empty()) {
    token->AddTranslation(kFixedParadigm, 0, "de", true);
    AppendAll(token, year);
  }
}

}  // namespace

// Returns 1 when the token at i has a rendering, with its text in the buffer; "@" with result 1
// means a preposition that is matched but gives no Spanish word. Result 0 leaves the buffer
// untouched if the token has the wrong category, so the caller must preset it. The buffer needs
// room for 20 characters.
int16_t ChooseSpanishDatePreposition(CEngine* engine, int16_t i, char* buffer, int type) {
  const char cat = Category(engine, i);
  if (TokenAt(engine, i) == nullptr || !(cat == 'p' || (cat == '0' && CodeLetter(engine, i, 2) == 'l') || cat == '=')) return 0;
  const char* text = nullptr;
  char lower[kTokenTextBufferSize];
  switch (CodeLetter(engine, i, 5)) {
    case '9': text = "mas o menos"; break;
    case 'd':
    case 't': text = "hacia"; break;
    case 'f': text = type == 2 || type == 3 ? "en" : nullptr; break;
    case 'h': text = type == 0 || type == 1 ? "de" : nullptr; break;
    case 'l': text = type == 0 || type == 1 || type == 4 || type == 5 ? "@" : nullptr; break;
    case 'm': text = "desde"; break;
    // Several conjunctions share the letter 's', so the word itself has to decide; one that is not
    // listed gives no text.
    case 's':
      LowerText(engine, i, lower);
      text = std::strcmp(lower, "after") == 0                                   ? "despu\x82s de"
             : std::strcmp(lower, "till") == 0 || std::strcmp(lower, "until") == 0 ? "hasta"
             : std::strcmp(lower, "since") == 0                                 ? "desde"
             : std::strcmp(lower, "before") == 0                                ? "antes"
                                                                                : nullptr;
      break;
    case 'w': text = "hasta"; break;
    // A '=' token comes here only when its fifth letter matches none of the cases above.
    default: text = cat == '=' ? "hasta" : nullptr; break;
  }
  std::snprintf(buffer, 20, "%s", text != nullptr ? text : "@");
  return text != nullptr ? 1 : 0;
}

// True for an empty text too, with value 0, so a caller that needs a digit must check for one, as
// IsDayNumber does.
bool ParseDigits(const char* text, int32_t* value) {
  *value = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (!IsDigit(*c)) return false;
    // Digits are no longer added once the value reaches 100000000. The largest result is thus
    // 999999999, which fits int32_t, while the remaining characters are still checked.
    if (*value < 100000000) *value = *value * 10 + (*c - '0');
  }
  return true;
}

// Accepts day and month in either order with a year of two or four digits and one separator used
// twice, such as 12/25/2003 or 25.12.03.
bool IsNumericDate(const char* text) {
  const char* dash = std::strchr(text, '-');
  // A day range such as 12-13/5/2003 passes on the part after its dash. This comes before the
  // length limit, because the whole text may be longer than ten characters. In 12-25-2003 the rest
  // "25-2003" is no date, so the text goes on to the plain test below.
  if (dash != nullptr && (dash - text == 1 || dash - text == 2) && IsNumericDate(dash + 1)) return true;
  if (std::strlen(text) > 10) return false;
  auto digits = [](const char*& p, int most) {
    int n = 0, v = 0;
    while (n < most && IsDigit(*p)) v = v * 10 + (*p++ - '0'), ++n;
    // No digit at all gives -1, so the tests for a value below 1 reject a missing number together
    // with a zero.
    return n == 0 ? -1 : v;
  };
  const char* p = text;
  const int a = digits(p, 2);
  if (a < 1 || a >= 32 || (*p != '.' && *p != '-' && *p != '/')) return false;
  const char separator = *p++;
  const int b = digits(p, 2);
  // The second number must stay below 32, and at least one of the two must be below 13 to serve as
  // the month: 12/25 and 25/12 pass, 13/13 does not.
  if (b < 1 || ((b >= 32 || a >= 13) && b >= 13)) return false;  // day and month are at least 1
  if (*p++ != separator) return false;
  // The length is taken to the end of the text, so anything that follows the year fails the test.
  const size_t year = std::strlen(p);
  if (year != 2 && year != 4) return false;
  for (const char* c = p; *c != '\0'; ++c)
    if (!IsDigit(*c)) return false;
  return true;
}

// More than a test: for a range of separate tokens it marks the first number with '~' and may
// recode the token before it. A caller that then finds no date must blank the mark.
bool IsDayNumber(CEngine* engine, int16_t i) {
  int32_t value = 0;
  char kind = 0;
  const int count = TokenCount(engine);
  const unsigned char letter = static_cast<unsigned char>(CodeLetter(engine, i, kNumberLetter));
  if (NumberOf(engine, i, &value, &kind) && value >= 1 && value <= 31 && kind != '0' && kind != '5' &&
      letter != 't' && letter != 'u' && letter != 0xED) {
    int32_t next = 0;
    char nextKind = 0;
    // "5 and 6": the second number must be a possible day of the same kind, but it need not be the
    // larger one.
    if (i + 1 < count && Category(engine, i + 1) == 'c' && NumberOf(engine, i + 2, &next, &nextKind) && next >= 1 &&
        next <= 31 && nextKind == kind) {
      CToken* before = TokenAt(engine, i - 1);
      if (i > 1 && before->code[0] == '0' && before->code[1] == 'c' && before->code[8] == CodeLetter(engine, i + 1, 5)) {
        before->KeepHomonymsWithCode(31999, 32001);
        std::memcpy(before->code, "d0000000       ", 15);
      }
      SetCodeLetter(engine, i, kDayRange, '~');
    }
    return true;
  }
  const CToken* token = TokenAt(engine, i);
  // The other accepted shape is a range inside one token, at most five characters long like
  // "10-15". It gets no '~' mark, since there are no further tokens to join.
  if (token == nullptr || std::strncmp(token->code, "h0-", 3) != 0 || std::strlen(token->tokenText) >= 6) return false;
  const char* dash = std::strchr(token->tokenText, '-');
  if (dash == nullptr) return false;
  int a = 0;
  for (const char* c = token->tokenText; c < dash; ++c) {
    if (!IsDigit(*c)) return false;
    a = a * 10 + (*c - '0');
  }
  int32_t b = 0;
  // "5-10" passes with a = 5 and b = 10; "10-5", "0-5" and "5-" fail. The check behind the dash is
  // needed because ParseDigits accepts an empty text.
  return a != 0 && dash[1] != '\0' && ParseDigits(dash + 1, &b) && a < b && b < 32;
}

// Goes from sure to unsure: first the noun features of a month, then the short forms, and last the
// word coded as a verb that RenderDate renders as "mayo". That one counts as a month only if its
// neighbours speak for it.
bool IsMonthName(CEngine* engine, int16_t i) {
  if (TokenAt(engine, i) == nullptr) return false;
  if (static_cast<unsigned char>(GetNounFeatureAt(engine, i, 5)) == kMonthLetter && GetNounFeatureAt(engine, i, 6) == 't' &&
      CodeLetter(engine, i, 4) != 'm' && CodeLetter(engine, i, 5) != 's' && CodeLetter(engine, i, kPosQuoteMark) == ' ')
    return true;
  char lower[kTokenTextBufferSize];
  LowerText(engine, i, lower);
  for (const char* m : {"jan", "feb", "mar", "apr", "jun", "jul", "aug", "sep", "oct", "dec"})
    if (std::strcmp(lower, m) == 0) return true;
  if (Category(engine, i) != 'v' || CodeLetter(engine, i, 2) != '3' || CodeLetter(engine, i, 9) != 'm') return false;
  const int count = TokenCount(engine);
  const char prev = i > 1 ? Category(engine, i - 1) : 0;
  const char next = i < count ? Category(engine, i + 1) : 0;
  const char letterCase = CodeLetter(engine, i, kPosCaseLetter);
  // With these case letters any one favourable neighbour is enough. Whatever the stricter tests
  // further down accept is accepted here as well.
  if (letterCase == 'L' || letterCase == '1') {
    // strchr also finds the terminating zero, so a missing neighbour, held as 0, has to be
    // excluded before each lookup.
    if (prev != 0 && std::strchr(",ahpt", prev) != nullptr) return true;
    if (prev == '0' && (CodeLetter(engine, i - 1, 2) == 'l' || CodeLetter(engine, i - 1, 2) == '9')) return true;
    if (prev == 'y' && CodeLetter(engine, i - 1, 2) == 'v') return true;
    if (next != 0 && std::strchr("!,.:;=hp", next) != nullptr) return true;
    if (next == '0' && CodeLetter(engine, i + 1, 2) == 'l') return true;
    if (next == 'a' && CodeLetter(engine, i + 1, 7) == 'q') return true;
    return next == 't' && i + 1 < count && GetClassBlockAt(engine, int16_t(i + 2), 'a')[3] == 'q';
  }
  // Without such a case letter the signs of a verb come first and rule the month out, before any
  // favourable neighbour is considered.
  if (prev == 'c' && i > 2 && std::strchr("zvg", Category(engine, i - 2)) != nullptr) return false;
  if (next != 0 && std::strchr("fimvy", next) != nullptr) return false;
  if (next == 'p') return true;
  if (next == '0' && CodeLetter(engine, i + 1, 2) == 'l') return true;
  if (next == 'a' && CodeLetter(engine, i + 1, 7) == 'q') return true;
  char kind = 0;
  // A number after the word settles the question at once, whatever stands before it: kind '3', the
  // kind IsYearNumber demands, speaks against the month and the other kinds for it.
  if (next == 'h') return !(NumberOf(engine, i + 1, nullptr, &kind) && kind == '3');
  if (prev == '0' && CodeLetter(engine, i - 1, 2) == 'l') return true;
  if (prev == 'h') return !(NumberOf(engine, i - 1, nullptr, &kind) && kind == '3');
  if (prev == 'p') return CodeLetter(engine, i - 1, 5) != '8';
  return prev == 't';
}

bool IsWeekdayName(CEngine* engine, int16_t i) {
  if (TokenAt(engine, i) == nullptr) return false;
  if (GetNounFeatureAt(engine, i, 5) == '1' && GetNounFeatureAt(engine, i, 6) == 't') return true;
  char lower[kTokenTextBufferSize];
  LowerText(engine, i, lower);
  return std::strcmp(lower, "wed") == 0 || std::strcmp(lower, "sun") == 0 || std::strcmp(lower, "sat") == 0;
}

bool IsYearNumber(CEngine* engine, int16_t i) {
  int32_t value = 0;
  char kind = 0;
  const CToken* token = TokenAt(engine, i);
  // Accepts 1001 to 2099. The text must also have exactly four characters, so a number with a
  // grouping sign such as "1,999" is no year although its value fits.
  return token != nullptr && NumberOf(engine, i, &value, &kind) && kind == '3' && value > 1000 && value < 2100 &&
         std::strlen(token->tokenText) == 4;
}

bool IsPeriodNoun(CEngine* engine, int16_t i) {
  if (TokenAt(engine, i) == nullptr) return false;
  const unsigned char f = static_cast<unsigned char>(GetNounFeatureAt(engine, i, 5));
  return f == 0xA3 || f == 'S' || f == 0x1D;
}

bool IsCountedUnitNoun(CEngine* engine, int16_t i) {
  CToken* token = TokenAt(engine, i);
  return token != nullptr && static_cast<unsigned char>(GetNounFeatureAt(engine, i, 5)) == 0xAB &&
         GetClassBlock(engine, token->code, 'n')[0] == 'e';
}

// Folds an optional weekday, with its comma, into the date token at d; w is -1 without one. The
// digits of the date stay as written and only words are put in front of them.
void RenderNumericDate(CEngine* engine, int16_t d, int16_t w) {
  const int last = std::max<int>(d, w);
  const int first = w == -1 || d < w ? d : w;
  char buffer[20] = "@";
  int16_t chosen = 0;
  // A preposition is looked for only if the date closes its phrase or a determiner follows. Type 4
  // instead of 1 for a date with a weekday matters for "of", which gives "de" only without one.
  if ((IsPhraseBoundaryAfter(engine, int16_t(last)) != 0 || Category(engine, last + 1) == 't') && first > 1)
    chosen = ChooseSpanishDatePreposition(engine, int16_t(first - 1), buffer, w == -1 ? 1 : 4);
  CToken* date = TokenAt(engine, d);
  WriteNumberHead(date->code, "d00t0");
  if (w != -1) {
    ReplaceShortWeekday(engine, w);
    // Each addition with false goes to the front, so the parts are added in reverse: comma,
    // weekday, "el", preposition. The result reads "hasta el lunes , 12/25/2003", also when the
    // weekday stood after the date.
    if (CommaBeside(engine, w, d)) date->AddTranslation(kFixedParadigm, 0, ",", false);
    if (const TranslationVariant* v = FirstVariant(engine, w)) date->AddTranslation(v->paradigm, chosen, v->text, false);
  }
  if (std::strcmp(buffer, "@") != 0) {
    date->AddTranslation(kFixedParadigm, 0, "el", false);
    date->AddTranslation(kFixedParadigm, 0, buffer, false);
  }
  // "on" before the date is the article alone ("on Monday, 12/25/2003": el
  // lunes, 12/25/2003), as before a named date.
  char lower[kTokenTextBufferSize];
  const bool on = chosen == 0 && first > 1 && Category(engine, first - 1) == 'p' && CodeLetter(engine, first - 1, 5) == 'f' &&
                  std::strcmp(LowerText(engine, first - 1, lower), "on") == 0;
  if (on) date->AddTranslation(kFixedParadigm, 0, "el", false);
  JoinTokenRange(engine, int16_t(on ? first - 1 : first), int16_t(last), d);
  int cursor = engine->currentWord;
  int dd = d, ww = w;
  // Removes what stands between the cursor and the date, always at the cursor, while the date and
  // weekday indexes move down with the list. With the weekday at 3, a comma at 4 and the date at
  // 5, two removals bring the date to 3.
  while (dd > cursor) {
    Remove(engine, cursor);
    --dd;
    --ww;
  }
  // Runs only for a weekday behind the date; going backwards takes the weekday first and then a
  // comma between them.
  while (ww > cursor) {
    Remove(engine, ww);
    --ww;
  }
  // "on" is already covered by the article, so its token goes too. The date then sits one place
  // lower and currentWord has to follow it.
  if (on && cursor > 1 && first - 1 == cursor - 1) {
    Remove(engine, cursor - 1);
    engine->currentWord = int16_t(cursor - 1);
  }
}

// Joins all parts into the token at the start of the expression and leaves *cursor and currentWord
// on it. The month is required; d, y and w are -1 when absent. With a day the result is coded 'd',
// without one 'n', and either becomes an adjective 'a' between a determiner and a noun or
// adjective.
void RenderDate(CEngine* engine, int16_t* cursor, int16_t m, int16_t d, int16_t y, int16_t w) {
  if (m < 1 || TokenAt(engine, m) == nullptr) return;
  int start = *cursor;
  int16_t last = std::max({m, d, y, w});
  const int16_t a = AdjectiveParadigmBase();
  char buffer[kWordTranslationSize] = "@";
  int flags = 0;
  // Without a day this value becomes the class letter code[5] of the joined noun: 4 for month and
  // year, 0xA1 for the month alone.
  const int type = d != -1 ? 200 : y != -1 ? 4 : 0xA1;
  if (d == -1) flags = kNoDayType;
  CToken* month = TokenAt(engine, m);
  // Here the month word is still coded as a verb. Text and code are replaced together, so that the
  // code carries the same letters 5 and 6 as other months.
  if (month->code[0] == 'v') {
    month->SetTranslation(int16_t(NounParadigmBase() + 1), 1, "mayo");
    std::memcpy(month->code, engine->blankCode, kCodeSize);
    std::memcpy(month->code, "n00ec000o", 9);
    month->code[5] = static_cast<char>(kMonthLetter);
    month->code[6] = 't';
  } else {
    MakeNounAt(engine, m);
  }
  CTranslationList* modifier = nullptr;
  // The homonym with 'D' is copied and taken out, so that the first list left supplies the month's
  // text. The index found is 1-based, and a sole homonym is never removed. The copy belongs to
  // this function until InsertAt accepts it.
  if (const int h = month->FindHomonymWithCodeChar("D"); h > 0 && month->Count() > 1) {
    modifier = new CTranslationList(*month->GetAt(h - 1));
    month->RemoveAt(h - 1);
  }
  if (w != -1) ReplaceShortWeekday(engine, w);
  // The texts are copied before RenderDayNumber runs, because joining a day range removes two
  // tokens and shifts the indexes behind it.
  const Variants monthVariants = CopyVariants(engine, m, 5);
  const Variants yearVariants = y != -1 ? CopyVariants(engine, y, 5) : Variants();
  const Variants weekdayVariants = w != -1 ? CopyVariants(engine, w, 5) : Variants();
  const int count = TokenCount(engine);
  int16_t chosen = 0;
  if (d != -1) {
    int16_t day = d;
    RenderDayNumber(engine, &day, &last, &flags);
    int32_t second = 0, first = 0;
    char secondKind = 0, firstKind = 0;
    const TranslationVariant* particle = FirstVariant(engine, day - 1);
    // In "5 to 7 May" with the cursor on 7, the lower number stands before the cursor. It is drawn
    // in only if it has the same kind and is smaller; the date then starts two tokens earlier.
    if (day > 2 && day == *cursor &&
        ((Category(engine, day - 1) == 'p' && CodeLetter(engine, day - 1, 5) == 'w') ||
         (Category(engine, day - 1) == '=' && (particle == nullptr || particle->text[0] != '='))) &&
        NumberOf(engine, day, &second, &secondKind) && NumberOf(engine, day - 2, &first, &firstKind) &&
        firstKind == secondKind && first < second) {
      int16_t low = int16_t(day - 2);
      RenderDayNumber(engine, &low, &last, &flags);
      start = day - 2;
      CToken* dayToken = TokenAt(engine, day);
      dayToken->AddTranslation(kFixedParadigm, 0, "al", false);
      const Variants lowVariants = CopyVariants(engine, low, 10);
      // Each variant is put at the front, so the list is walked backwards to keep its order: first
      // "al 7", then "5 al 7".
      for (auto v = lowVariants.rbegin(); v != lowVariants.rend(); ++v)
        dayToken->AddTranslation(v->paradigm, v->form, v->text, false);
      flags |= 0x1;
    }
    const Variants dayVariants = CopyVariants(engine, day, 10);
    if (start > 1) {
      chosen = ChooseSpanishPreposition(engine, int16_t(start - 1), buffer, w == -1 ? kDateContext : '1', last,
                                        int16_t((flags & 0x1) != 0 ? 0x80 : 0));
      // A preposition that was rendered belongs to the joined token, so the start moves back over
      // it.
      if (chosen != 0) --start;
    }
    if (w != -1 && CommaBeside(engine, w, day)) flags |= 0x2;
    // Counted anew because joining a day range may have shortened the list since the first count.
    const int now = TokenCount(engine);
    // In "the 5th of May meeting" the article belongs to the noun after the date, so it is left
    // out of the joined token. The test that follows then finds it just before the date and makes
    // the date an adjective with "de".
    if (chosen == 0 && last < now && Category(engine, start) == 't' &&
        HasAnyCodeClass(engine, TokenAt(engine, last + 1)->code, "an"))
      ++start;
    CToken* token = TokenAt(engine, start);
    if (chosen == 0 && start > 1 && last < now && Category(engine, start - 1) == 't' &&
        HasAnyCodeClass(engine, TokenAt(engine, last + 1)->code, "an")) {
      RenderDayDate(token, buffer, (flags & 0x1) != 0, dayVariants, monthVariants, yearVariants, weekdayVariants);
      BlankHead(engine, token, "a0000000a");
      token->PrefixAllTranslations("de\x01");
      token->code[kFoldMark - 1] = '2';
      FixWordTranslations(engine, int16_t(start));
    } else {
      RenderDayDate(token, chosen != 0 ? buffer : "@", (flags & 0x1) != 0, dayVariants, monthVariants, yearVariants,
                    weekdayVariants);
      BlankHead(engine, token, "d0000000");
      token->code[1] = 't';
      token->code[3] = 't';
    }
  } else {
    // The start token may be the month itself, as in "May 1999", so these letters are saved before
    // its code is blanked.
    const char letterCase = month->code[29], p29 = month->code[28];
    CToken* token = TokenAt(engine, start);
    BlankHead(engine, token, "n00ec000o");
    token->code[5] = static_cast<char>(type);
    token->code[6] = 't';
    token->code[29] = letterCase;
    if (y == -1) token->code[28] = p29;
    RenderMonthYear(token, "@", monthVariants, yearVariants);
    if (start > 1 && last < count && Category(engine, start - 1) == 't' &&
        HasAnyCodeClass(engine, TokenAt(engine, last + 1)->code, "an")) {
      std::memcpy(token->code, "a0000000a", 9);
      token->code[kFoldMark - 1] = '3';
      // A month alone can use its own homonym with 'D' in place of "de" and the noun. The new list
      // is inserted before the old one is removed, and the pointer is cleared so that the delete
      // below does not free a list the token now holds.
      if (modifier != nullptr && type == 0xA1) {
        if (token->InsertAt(1, modifier)) {
          modifier = nullptr;
          token->RemoveAt(0);
        }
      } else {
        token->PrefixAllTranslations("de\x01");
        FixWordTranslations(engine, int16_t(start));
      }
    }
  }
  delete modifier;
  CToken* token = TokenAt(engine, start);
  if (token->code[0] == 'd') {
    FixWordTranslations(engine, int16_t(start));
    token->code[1246 - 1] = 'p';
  }
  // The span is joined while all its tokens still exist. The removal then runs from the end down,
  // so that the remaining indexes stay valid.
  if (start < last) {
    JoinTokenRange(engine, int16_t(start), last, int16_t(start));
    for (int k = last; k > start; --k) Remove(engine, k);
  }
  *cursor = int16_t(start);
  engine->currentWord = int16_t(start);
  (void)a;
}

// Tries the patterns at currentWord in a fixed order: period noun with year, numeric date, number
// with a counted unit, named date. The first that applies is folded into one token. The result is
// 0 on every path; the effect shows only in the word list and currentWord.
int16_t RecogniseNumbersAndDates(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  const int c = engine->currentWord;
  const int count = TokenCount(engine);
  if (c < 1 || c > count) return 0;
  // Period noun and year: the spring of 1999.
  if (IsPeriodNoun(engine, int16_t(c)) &&
      (IsYearNumber(engine, int16_t(c + 1)) ||
       (c + 1 < count && IsOfPreposition(engine, c + 1) && IsYearNumber(engine, int16_t(c + 2))))) {
    // "of" is folded into the noun first, so that the year stands at c + 1 in both "spring 1999"
    // and "spring of 1999".
    if (IsOfPreposition(engine, c + 1)) {
      JoinTokenRange(engine, int16_t(c), int16_t(c + 1), int16_t(c));
      Remove(engine, c + 1);
    }
    MakeNounAt(engine, int16_t(c));
    CToken* period = TokenAt(engine, c);
    if (static_cast<unsigned char>(period->code[5]) == 0x1D) {
      period->KeepHomonymsWithCodeChar("\x0E");
      period->code[5] = static_cast<char>(0xA3);
    }
    if (const TranslationVariant* year = FirstVariant(engine, c + 1)) {
      const TranslationVariant copy = *year;
      period->AddTranslation(copy.paradigm, copy.form, copy.text, true);
    }
    JoinTokenRange(engine, int16_t(c), int16_t(c + 1), int16_t(c));
    Remove(engine, c + 1);
    return 0;
  }
  int e = c;
  int16_t weekday = -1;
  if (IsWeekdayName(engine, int16_t(e))) {
    weekday = int16_t(e);
    // The scan index e is advanced only while it is below count, so it always names an existing
    // token and may stay on the last one.
    if (e < count) ++e;
    if (Category(engine, e) == ',' && e < count) ++e;
  }
  const CToken* at = TokenAt(engine, e);
  if (IsNumericDate(at->tokenText)) {
    if (weekday == -1) {
      // Without a weekday in front, one is accepted right after the date or with a single token
      // between them.
      if (e < count && IsWeekdayName(engine, int16_t(e + 1))) weekday = int16_t(e + 1);
      else if (e + 1 < count && IsWeekdayName(engine, int16_t(e + 2))) weekday = int16_t(e + 2);
    }
    RenderNumericDate(engine, int16_t(e), weekday);
    // The mark goes to currentWord and not to e, because the rendering may have removed tokens
    // before the date and moved the cursor back.
    SetCodeLetter(engine, engine->currentWord, kDateMark, '1');
    return 0;
  }
  int32_t value = 0;
  char kind = 0;
  if (NumberOf(engine, e, &value, &kind) && kind != '4' && IsCountedUnitNoun(engine, int16_t(e + 1))) {
    if (kind == '3') TranslateCardinal(engine, int16_t(e), value, '1');
    else if (kind == '2') KeepAdjectiveTranslations(engine, int16_t(e));
    CToken* number = TokenAt(engine, e);
    const TranslationVariant* unitVariant = FirstVariant(engine, e + 1);
    if (unitVariant != nullptr) {
      const TranslationVariant v = *unitVariant;
      const CTranslationList* first = number->GetAt(0);
      const TranslationVariant* last = first != nullptr && first->Count() > 0 ? first->GetAt(first->Count() - 1) : nullptr;
      // Decides on which side of the number the unit goes: in front for values above 20 and for a
      // number without variants or with one of these last paradigms, otherwise behind it.
      const bool before = value > 20 || last == nullptr || last->paradigm == kFixedParadigm || last->paradigm == 625;
      number->AddTranslation(v.paradigm, v.form, v.text, !before);
    }
    char mark[6];
    // The joined token takes the whole code of the unit noun but keeps the six letters of its own
    // number mark.
    std::memcpy(mark, number->code + kNumberMark - 1, 6);
    std::memcpy(number->code, TokenAt(engine, e + 1)->code, kCodeSize);
    std::memcpy(number->code + kNumberMark - 1, mark, 6);
    // This is the mark JoinNounOfTimeNoun looks for before it puts an article in front of the
    // noun.
    number->code[1341 - 1] = 'N';
    number->code[5] = 3;
    JoinTokenRange(engine, int16_t(e), int16_t(e + 1), int16_t(e));
    Remove(engine, e + 1);
    return 0;
  }
  int16_t m = -1, d = -1, y = -1;
  bool taken = false;
  if (IsMonthName(engine, int16_t(e))) {
    m = int16_t(e);
    if (e < count) {
      ++e;
      if ((IsDeterminer0(engine, e) || Category(engine, e) == ',') && e < count) ++e;
      // After "in" a number behind the month is not taken as its day.
      bool day = IsDayNumber(engine, int16_t(e)) && !InPreposition(engine, m - 1);
      char dayKind = 0;
      // In "May, 5th ..." the number may open a new group instead. If isGroupOfType answers with
      // an index beyond e, it is not used as the day.
      if (day && Category(engine, e - 1) == ',' && NumberOf(engine, e, nullptr, &dayKind) && dayKind == '4' &&
          g_laterRules.isGroupOfType(engine, 4, 3, int16_t(e), 0, 1) > e)
        day = false;
      if (day) {
        d = int16_t(e);
        // A marked range takes up three tokens, so e moves on to its second number before the
        // usual step.
        if (CodeLetter(engine, d, kDayRange) == '~') e += 2;
        if (e < count) ++e;
      }
    }
  } else {
    if (IsDeterminer0(engine, e) && e < count && !InPreposition(engine, e - 1)) ++e;
    if (!IsDayNumber(engine, int16_t(e))) return 0;
    d = int16_t(e);
    if (CodeLetter(engine, d, kDayRange) == '~') e += 2;
    if (e < count) ++e;
    if (e < count && (IsDeterminer0(engine, e) || IsOfPreposition(engine, e))) ++e;
    if (!IsMonthName(engine, int16_t(e))) {
      // No month follows, so the range mark that IsDayNumber may have set is taken back; otherwise
      // RenderDayNumber could later join two plain numbers.
      SetCodeLetter(engine, d, kDayRange, ' ');
      return 0;
    }
    m = int16_t(e);
    if (e < count) ++e;
  }
  if (m != -1) {
    if (e < count && (Category(engine, e) == ',' || IsOfPreposition(engine, e))) ++e;
    if (IsYearNumber(engine, int16_t(e))) {
      y = int16_t(e);
      // A weekday behind the year is reached only across a comma, as in "5 May 1999, Monday".
      if (e + 1 < count && Category(engine, e + 1) == ',') e += 2;
    }
    if (weekday == -1 && IsWeekdayName(engine, int16_t(e))) weekday = int16_t(e);
    char lower[kTokenTextBufferSize];
    const bool shortMonth = std::strlen(LowerText(engine, m, lower)) == 3;
    taken = d != -1;
    // A date with a day is always rendered. A month without one needs the absence of a weekday and
    // also a year, a name longer than three letters or the code letter '3'; a lone "jan" is
    // therefore left as it is, while "jan 1999" is joined.
    const bool render = d != -1 || (weekday == -1 && (y != -1 || !shortMonth || CodeLetter(engine, m, 2) == '3'));
    if (d != -1 && !render) SetCodeLetter(engine, d, kDayRange, ' ');
    if (render) {
      // RenderDate moves this copy back if it folds in a preposition, so the date mark lands on
      // the joined token.
      int16_t cursor = int16_t(engine->currentWord);
      RenderDate(engine, &cursor, m, d, y, weekday);
      SetCodeLetter(engine, cursor, kDateMark, '1');
    }
  }
  (void)taken;
  return 0;
}

}  // namespace en_es
