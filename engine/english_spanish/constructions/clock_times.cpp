// Clock times, the Spanish preposition choice for times, dates and numbers,
// and the text patterns of written times.
#include "engine/english_spanish/constructions/clock_times.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/preposition_choice_row.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/constructions/token_access.h"

namespace en_es {
namespace {

// Recognises an English time that ends at a given token, folds its words into one Spanish token
// and then settles the preposition in front of it. TranslateClockTime drives this: RenderTime
// reduces the words and returns the position where the time token ended up, and
// ChooseSpanishPreposition then looks up a row for the word before it. Tokens sit at 1-based
// positions in the engine's word list, so removing a word before the hour moves the hour down, and
// its position has to be worked out again after each merge. MatchTextPattern works on text alone
// and changes no token.
constexpr char kTimeHead[] = "d00t0000";
constexpr int kRangeMark = 1307;
constexpr int kTimeMark = 1243;
constexpr int kConjunctionKind = 1197;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(CEngine* engine, char c) {
  // Beyond a-z and A-Z, a character counts as a letter when a CP850 case conversion changes it;
  // one that has no other case does not.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || ToLowerCp850(engine, c) != c ||
         (static_cast<unsigned char>(c) >= 0x80 && ToUpperCp850(engine, c) != c);
}

// Matches one alternative [p, pe) against the whole of t.
bool MatchOne(CEngine* engine, const char* p, const char* pe, const char* t) {
  if (p == pe) return *t == '\0';
  const char c = *p;
  // A run takes at least one character and grows by one only after the rest of the pattern has
  // failed. For "h:h" on "10:30" the run is first "1", where ':' fails against '0', then "10",
  // where it fits. Since h, A, 9 and a are wildcards, a pattern cannot ask for these characters
  // literally.
  if (c == 'h' || c == 'A') {
    auto test = [&](char x) { return c == 'h' ? IsDigit(x) : IsLetter(engine, x); };
    if (*t == '\0' || !test(*t)) return false;
    for (const char* u = t + 1;; ++u) {
      if (MatchOne(engine, p + 1, pe, u)) return true;
      if (*u == '\0' || !test(*u)) return false;
    }
  }
  if (*t == '\0') return false;
  if (c == '9') return IsDigit(*t) && MatchOne(engine, p + 1, pe, t + 1);
  if (c == 'a') return IsLetter(engine, *t) && MatchOne(engine, p + 1, pe, t + 1);
  return *t == c && MatchOne(engine, p + 1, pe, t + 1);
}

bool IsMeridiemWord(const char* lower) {
  for (const char* word : {"a.m", "p.m", "a.m.", "p.m.", "am", "pm"})
    if (std::strcmp(lower, word) == 0) return true;
  return false;
}

// The hour of a.m. or p.m.: 12 more after p.m., 12 or 24 less 12; -1 for an
// hour a twelve-hour clock has not.
int MeridiemHour(int hours, const char* lower) {
  // Examples: 7 p.m. gives 19, 12 p.m. gives 24 and so 12, 12 a.m. gives 0. Only the first letter
  // of the word is looked at, so the caller must have checked it with IsMeridiemWord.
  if (hours < 0 || hours > 12) return -1;
  int hour = lower[0] == 'p' ? hours + 12 : hours;
  if (hour == 12 || hour == 24) hour -= 12;
  return hour;
}

const char* ArticleFor(int hour) { return hour == 1 ? "la " : "las "; }

bool NumberOfKind(CEngine* engine, int i, char kind, int32_t* value) {
  char k = '0';
  return GetTokenNumber(engine, int16_t(i), value, &k) != 0 && k == kind;
}

// The only translation of token i.
void SetOnly(CEngine* engine, int i, const char* text) {
  if (CToken* token = TokenAt(engine, i)) token->SetTranslation(kFixedParadigm, 0, text);
}
void AppendFixed(CEngine* engine, int i, const char* text) {
  if (CToken* token = TokenAt(engine, i)) token->AddTranslation(kFixedParadigm, 0, text, true);
}
void Head(CEngine* engine, int i) {
  if (CToken* token = TokenAt(engine, i)) WriteNumberHead(token->code, kTimeHead);
}
void Remove(CEngine* engine, int i) { engine->wordList->RemoveWord(i); }

// A first variant "22h30" style: the hour and "h00", with its article.
void HourVariant(TranslationVariant* variant, int hour) {
  if (variant == nullptr) return;
  std::snprintf(variant->text, sizeof variant->text, "%s%dh00", ArticleFor(hour), hour);
  variant->paradigm = kFixedParadigm;
  variant->form = 0;
}

// Rules 1 to 4; the time token's position, or 0.
int RenderTime(CEngine* engine, int a) {
  // Every return of 0 below comes before the first write to a token, so a phrase that is turned
  // down stays as it was and the caller can simply give up.
  const int count = TokenCount(engine);
  CToken* token = TokenAt(engine, a);
  if (token == nullptr) return 0;
  char next[kTokenTextBufferSize];
  LowerText(engine, a + 1, next);
  int32_t value = 0;
  const size_t length = std::strlen(token->tokenText);

  // 10:30 p.m.
  if (MatchTextPattern(engine, "h:h", token->tokenText) != 0 && (length == 4 || length == 5)) {
    if (a >= count || !IsMeridiemWord(next)) return 0;
    const char* colon = std::strchr(token->tokenText, ':');
    const int hours = std::atoi(token->tokenText);
    const int minutes = std::atoi(colon + 1);
    const int hour = MeridiemHour(hours, next);
    if (hour < 0 || minutes > 59) return 0;  // no clock shows 25:75
    char text[kTokenTextBufferSize];
    // The text is built in its own buffer because colon points into tokenText, which the next line
    // overwrites. "10:30" with "p.m." becomes "22h30" and, with the article, "las 22h30"; "1:05"
    // with "a.m." becomes "la 1h05".
    std::snprintf(text, sizeof text, "%dh%s", hour, colon + 1);
    std::snprintf(token->tokenText, sizeof token->tokenText, "%s", text);
    token->SetTranslation(kFixedParadigm, 0, text);
    token->PrefixAllTranslations(ArticleFor(hour));
    WriteNumberHead(token->code, kTimeHead);
    InheritTokenSpan(engine, a, a + 1);
    Remove(engine, a + 1);
    return a;
  }
  // 7 pm
  if (a < count && NumberOfKind(engine, a, '3', &value) && value < 13 && IsMeridiemWord(next)) {
    const int hour = MeridiemHour(value, next);
    HourVariant(token->GetVariant(0, 0), hour);
    // A range token holds its second hour in variant 2, which needs the same shift: 7 and 9 before
    // "pm" become "las 19h00" and "las 21h00". The old text is read by atoi before HourVariant
    // writes over it.
    if (CodeLetter(engine, a, kRangeMark) == 'A') {
      TranslationVariant* second = token->GetVariant(0, 2);
      if (second != nullptr) HourVariant(second, MeridiemHour(std::atoi(second->text), next));
    }
    WriteNumberHead(token->code, kTimeHead);
    JoinTokenRange(engine, int16_t(a), int16_t(a + 1), int16_t(a));
    Remove(engine, a + 1);
    return a;
  }
  // ten o'clock
  if (a < count && NumberOfKind(engine, a, '4', &value) && value < 13 && Category(engine, a + 1) == 'n' &&
      GetNounFeature5At(engine, int16_t(a + 1)) == 'i') {
    // The hour is feminine in Spanish, so one becomes "una" to agree with "la".
    if (value == 1) SetOnly(engine, a, "una");
    token->PrefixAllTranslations(ArticleFor(value));
    WriteNumberHead(token->code, kTimeHead);
    JoinTokenRange(engine, int16_t(a), int16_t(a + 1), int16_t(a));
    Remove(engine, a + 1);
    return a;
  }
  // "at ten": an hour in words alone after "at" (class 'z'), where the
  // clause, a conjunction, an adverb or "every" follows ("at seven every
  // morning"), is the full hour as with o'clock.
  const bool every = a < count && Category(engine, a + 1) == 's' && CodeLetter(engine, a + 1, 5) == 'e';
  // The preposition itself is only tested here and stays in the list; TranslateClockTime joins it
  // to the time afterwards. A zero is refused, unlike in the o'clock rule.
  if (a >= 2 && NumberOfKind(engine, a, '4', &value) && value >= 1 && value < 13 && Category(engine, a - 1) == 'p' &&
      GetClassBlockAt(engine, int16_t(a - 1), 'x')[1] == 'z' &&
      (a == count || every || std::strchr(".,;:!?cd", Category(engine, a + 1)) != nullptr)) {
    if (value == 1) SetOnly(engine, a, "una");
    token->PrefixAllTranslations(ArticleFor(value));
    WriteNumberHead(token->code, kTimeHead);
    return a;
  }
  // half past ten, a quarter to ten, five minutes past ten
  if (a < 3 || !NumberOfKind(engine, a, '4', &value) || value > 12) return 0;
  const int g = a - 2, m = a - 1;
  // The letter is kept unsigned because a plain char may be signed and would then never equal
  // 0xC5.
  const unsigned char gLetter = static_cast<unsigned char>(CodeLetter(engine, g, 6));
  const char mLetter = CodeLetter(engine, m, 6);
  const bool to = Category(engine, m) == '=';
  // The three short forms drop the two words before the hour, which leaves it at a - 2. The
  // minutes form drops three and sets a - 3 itself; the test after the branches uses this
  // difference to avoid joining twice.
  int time = a - 2;
  if (gLetter == 0xC5 && mLetter == ')') {
    if (value == 1) SetOnly(engine, a, "una y media");
    else AppendFixed(engine, a, "y media");
  } else if (gLetter == '(' && mLetter == ')') {
    if (value == 1) SetOnly(engine, a, "una y cuarto");
    else AppendFixed(engine, a, "y cuarto");
  } else if (gLetter == '(' && to) {
    if (value == 1) SetOnly(engine, a, "una menos cuarto");
    else AppendFixed(engine, a, "menos cuarto");
  } else {
    // Token a-3 is read only when it exists.
    int32_t minutes = 0;
    char unit[kTokenTextBufferSize];
    LowerText(engine, g, unit);
    const CToken* unitToken = TokenAt(engine, g);
    const bool minute = std::strcmp(unit, "minute") == 0 || std::strcmp(unit, "minutes") == 0 ||
                        (unitToken != nullptr && std::strcmp(unitToken->sourceText, "minute") == 0);
    // Thirty minutes or more are refused, and so is a count without "minute" or "minutes" after
    // it.
    if (a < 4 || !NumberOfKind(engine, a - 3, '4', &minutes) || minutes >= 30 || !minute) return 0;
    if (!to && !(Category(engine, m) == 'n' && mLetter == ')')) return 0;
    if (value == 1) SetOnly(engine, a, "una");
    // The parts go after the hour: "five minutes past ten" gives diez, y, cinco, minutos, while
    // "five minutes to ten" gives diez, menos, cinco.
    AppendFixed(engine, a, to ? " menos" : " y");
    const CToken* count3 = TokenAt(engine, a - 3);
    if (const CTranslationList* variants = count3->GetAt(0)) {
      for (int k = 0; k < variants->Count(); ++k) {
        const TranslationVariant* v = variants->GetAt(k);
        token->AddTranslation(v->paradigm, v->form, v->text, true);
      }
    }
    if (!to) AppendFixed(engine, a, "minutos");
    JoinTokenRange(engine, int16_t(a - 3), int16_t(a), int16_t(a));
    // Removal runs from the highest position down so that the lower ones stay valid. With the hour
    // at 5, words 4, 3 and 2 go and the hour lands on 2, which is a - 3.
    Remove(engine, a - 1);
    Remove(engine, a - 2);
    Remove(engine, a - 3);
    time = a - 3;
  }
  if (time == a - 2) {
    JoinTokenRange(engine, int16_t(g), int16_t(a), int16_t(a));
    Remove(engine, a - 1);
    Remove(engine, a - 2);
  }
  Head(engine, time);
  // The article follows the hour that was named, not the hour before it: "a quarter to one" is "la
  // una menos cuarto". It goes on translation 0, the hour itself, and not on the parts added after
  // it.
  if (CToken* hour = TokenAt(engine, time)) hour->PrefixTranslation(0, ArticleFor(value));
  // The "a" of "a quarter to ten" is taken in as well, which moves the time down once more.
  if (time > 1 && Category(engine, time - 1) == 't') {
    JoinTokenRange(engine, int16_t(time - 1), int16_t(time), int16_t(time));
    Remove(engine, time - 1);
    --time;
  }
  return time;
}

}  // namespace

int16_t MatchTextPattern(CEngine* engine, const char* pattern, const char* text) {
  if (pattern == nullptr || text == nullptr) return 0;
  // Alternatives are tried from left to right. An empty one, such as after a trailing '|', matches
  // only an empty text.
  for (const char* p = pattern;;) {
    const char* end = std::strchr(p, '|');
    if (end == nullptr) end = p + std::strlen(p);
    if (MatchOne(engine, p, end, text)) return 1;
    if (*end == '\0') return 0;
    p = end + 1;
  }
}

int16_t ChooseSpanishPreposition(CEngine* engine, int16_t i, char* text, char column, int16_t governed,
                                 int16_t mode) {
  // The cast through uint16_t keeps a negative mode from setting the upper bits.
  uint32_t flags = static_cast<uint16_t>(mode);
  const unsigned char context = static_cast<unsigned char>(column);
  bool followed = false;
  // governed is the position of the time or date, and 0 switches this test off. A word after it
  // that opens the second half of a range sets 0x80. A '=' word counts only when no finite verb
  // follows it.
  if (governed != 0) {
    const int n = governed + 1;
    if (GetClassBlockAt(engine, int16_t(n), 'x')[1] == 'w' ||
        (Category(engine, n) == '=' && IsFiniteVerbAt(engine, int16_t(n + 1)) == 0) ||
        CodeLetter(engine, n, kConjunctionKind) == 1) {
      flags |= 0x80;
      followed = true;
    }
  }
  // Cleared first, so that each failure below leaves an empty string.
  if (text != nullptr) text[0] = '\0';
  if (TokenAt(engine, i) == nullptr) return 0;
  unsigned char c = static_cast<unsigned char>(GetClassBlockAt(engine, i, 'x')[1]);
  // For these classes the kind stored at kConjunctionKind serves as the row key. The test for zero
  // is needed because strchr also finds the terminating null.
  if (std::strchr("sBSTU", c) != nullptr && c != 0)
    c = static_cast<unsigned char>(CodeLetter(engine, i, kConjunctionKind));
  else if (Category(engine, i) == '=' && CodeLetter(engine, i, kPosListMark) != '=')
    c = '=';
  // The value 3 here is a byte, not the character '3' tested below. The 'T' mark prepares the
  // later call for the second half of a range: it sets 0x100 there, and in the default rows "to"
  // then gives "a" instead of "hasta", after a first half with "de".
  if (followed && (c == 3 || c == 'm')) SetCodeLetter(engine, governed + 1, kTimeMark, 'T');
  if (c == ' ' || c == '0' || c == '3') return 0;
  if ((context == 0xA1 || context == 4) && c == 'f') {
    const char d = GetClassBlockAt(engine, int16_t(i - 1), 'd')[1];
    if (d == 'b' || d == '8') return 0;
  }
  // A row fits only if all its bits are present in flags, so adding bits can only admit more rows.
  flags |= 0x24;
  if (CodeLetter(engine, i, kTimeMark) == 'T') flags |= 0x100;
  const PrepositionChoice* row = nullptr;
  if (!g_laterRules.findPrepositionChoice(engine, c, context, flags, &row) || row == nullptr) return 0;
  if (text != nullptr) std::snprintf(text, kWordTranslationSize, "%s", row->text);
  // The rows carry no form number: the form is the default 0.
  return int16_t(1 + ConvertNumberFormCode(0, false));
}

int16_t TranslateClockTime(CEngine* engine, int16_t a) {
  if (engine == nullptr || TokenAt(engine, a) == nullptr) return 0;
  int time = RenderTime(engine, a);
  if (time == 0) {
    engine->currentWord = a;
    return 0;
  }
  char text[kWordTranslationSize] = {};
  const int e = time - 1;
  int16_t found = 0;
  // In "at about ten" the word before the time is the adverb, so the preposition is looked up one
  // place further left. Swapping the two puts the preposition next to the time, where the join
  // below expects it, and gives "aproximadamente a las diez".
  if (e >= 1 && GetClassBlockAt(engine, int16_t(e), 'x')[1] == '9') {
    CToken* about = TokenAt(engine, e);
    std::memcpy(about->code, "d0000000 ", 9);
    found = ChooseSpanishPreposition(engine, int16_t(time - 2), text, kTimeContext, int16_t(time), 0);
    if (found != 0) {
      about->SetTranslation(kFixedParadigm, 0, "aproximadamente");
      engine->wordList->Swap(e, time - 2);
    } else {
      about->SetTranslation(kFixedParadigm, 0, "");
    }
  } else if (e >= 1) {
    found = ChooseSpanishPreposition(engine, int16_t(e), text, kTimeContext, int16_t(time), 0);
  }
  CToken* token = TokenAt(engine, time);
  if (found != 0) {
    if (text[0] != '\0') token->AddTranslation(kFixedParadigm, 0, text, false);
    WriteNumberHead(token->code, kTimeHead);
    // Code positions count from 1, hence the index one lower.
    token->code[kTimeMark - 1] = 't';
    JoinTokenRange(engine, int16_t(time - 1), int16_t(time), int16_t(time));
    engine->wordList->RemoveWord(time - 1);
    // Removing the preposition moved the time token down to its place.
    engine->currentWord = int16_t(time - 1);
  } else {
    // The time a form of "be" tells takes no "a" ("It is ten o'clock.": Son
    // las diez.).
    const bool told = e >= 1 && (Category(engine, e) == 'v' || Category(engine, e) == 'i') &&
                      CodeLetter(engine, int16_t(e), 2) == '1';
    if (!told) token->AddTranslation(kFixedParadigm, 0, "a", false);
    engine->currentWord = int16_t(time);
  }
  return 1;
}

}  // namespace en_es
