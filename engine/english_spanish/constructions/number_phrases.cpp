// Number phrases: reading numbers, joining their tokens into one Spanish
// numeral, and the rules of the number's neighbours.
#include "engine/english_spanish/constructions/number_phrases.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/construction_phase.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/constructions/token_access.h"

namespace en_es {

// Turns a run of English number tokens into one token whose translations hold the Spanish words,
// then lets that token absorb an article, a range, a numeral noun, a unit or a currency sign
// beside it. RecogniseNumberAt adds up the words through ReadNumberWords, renders and joins them,
// and passes the result to ApplyNumberContextRules, which tries the neighbours in a fixed order
// and ends in ApplyNumberPhraseRules. The steps share a value, a kind character ('3' digits, '4'
// words, '5' an already joined phrase) and marks in the token's code. Joining removes tokens, so
// an index taken before a join may point at another word after it.
const char kQuantityMarks[51] =
    "\x03\x05\x06\x11}_>^\xF8\\\x10\xFE\xB0\xB9\xBA\xBB\x0F\x14\xBC\xB1\x19\xBD\xBE"
    "SVWZGR1234$=|!%+~\xFB\xF8\xFE\x7F\xCE])\x1D\xB8\x1A";
// Fifty mark characters and the closing zero, which lets the array go as a plain C string to the
// calls that drop homonyms and erase marks.
static_assert(sizeof(kQuantityMarks) == 51);

namespace {

// Positions in a token's code count from 1: CodeLetter and SetCodeLetter take them as they are,
// while direct indexing of code needs position - 1. This one records which phrase was built: a
// kind from RecogniseNumberAt, 'A' or 'B' for a range, 'E' for "one more", '5' to '7' for numeral
// nouns, '8' for a bracketed repetition.
constexpr int kPhraseMark = 1307;
// '&' here makes ApplyQuantityUnit put "de" between number and unit, as in "un millón de dólares".
constexpr int kDeMark = 1239;
constexpr int kCurrency = 1312;
// Holds the lower end of a range as a raw byte, not as a digit character.
constexpr int kRangeFirst = 1305;
// '+' here on a later word keeps ReadNumberWords from adding that word to the number before it.
constexpr int kJoinMark = 1176;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a number letter, or -1.
int32_t LetterValue(unsigned char letter) {
  // '1' to '9' stand for themselves, the next ten characters from ':' to 'C' for 10 to 19, and 'D'
  // to 'L' for the tens: 'D' is 0x44, so (0x44 - 0x30) * 10 - 180 = 20, and 'L' gives 100.
  if (letter >= '1' && letter <= '9') return letter - '0';
  if (letter >= 0x3A && letter <= 0x43) return letter - 0x30;
  if (letter >= 'D' && letter <= 'L') return (letter - 0x30) * 10 - 180;
  if (letter == 'M') return 1000;
  if (letter == 'N') return 1000000;
  return -1;
}

bool NumeralNoun(CEngine* engine, int i) {
  // Letters P and R pass here although LetterValue has no number for them, so such nouns must be
  // rendered from their own translations. The extra test against 0 is needed because strchr also
  // finds the closing zero of its string.
  const CToken* token = TokenAt(engine, i);
  return token != nullptr && std::strncmp(token->code, "ng", 2) == 0 &&
         std::strchr("LMNPR", CodeLetter(engine, i, 6)) != nullptr && CodeLetter(engine, i, 6) != 0;
}

bool Number(CEngine* engine, int i, int32_t* value, char* kind) {
  return GetTokenNumber(engine, int16_t(i), value, kind) != 0;
}

void Remove(CEngine* engine, int i) { engine->wordList->RemoveWord(i); }

// Joins tokens first..last into first and removes the others.
void JoinInto(CEngine* engine, int first, int last, int target) {
  // A single token has nothing to join. Removal runs from the back so that the indexes still to be
  // visited stay valid; with target equal to first, the surviving token also keeps its index.
  if (first >= last) return;
  JoinTokenRange(engine, int16_t(first), int16_t(last), int16_t(target));
  for (int k = last; k >= first; --k)
    if (k != target) Remove(engine, k);
}

// The template code with the numeral head "h00m5"; the number mark stays.
void MakeNumeralCode(CEngine* engine, CToken* token) {
  // Copying the blank code wipes the phrase mark, the "de" mark and the number letter along with
  // the rest; only the six characters from kNumberMark survive. Callers must read what they still
  // need before the call and set their marks after it.
  char mark[6];
  std::memcpy(mark, token->code + kNumberMark - 1, 6);
  std::memcpy(token->code, engine->blankCode, kCodeSize);
  std::memcpy(token->code + kNumberMark - 1, mark, 6);
  std::memcpy(token->code, "h00m5", 5);
}

// Takes over only the first homonym of the source, in its order; a null source or one without
// homonyms adds nothing.
void AppendVariants(CToken* into, const CToken* from) {
  const CTranslationList* variants = from != nullptr ? from->GetAt(0) : nullptr;
  for (int k = 0; variants != nullptr && k < variants->Count(); ++k) {
    const TranslationVariant* v = variants->GetAt(k);
    into->AddTranslation(v->paradigm, v->form, v->text, true);
  }
}

// Rule 3: the range "5 to 10".
bool ApplyRange(CEngine* engine, int* i, int32_t value, char kind) {
  // The cursor stands on the upper number and the lower one is two tokens back. Both must be of
  // the same kind and rise: "5 to 10" gives first = 5 and value = 10 and is joined, while "10 to
  // 5" or "five to 10" is left alone.
  const int a = *i;
  int32_t first = 0;
  char firstKind = 0;
  if ((kind != '3' && kind != '4') || a - 1 <= 1 || !Number(engine, a - 2, &first, &firstKind) ||
      firstKind != kind || first >= value)
    return false;
  // The linking word must be either a '=' particle whose first translation does not itself start
  // with '=', or a preposition with 'w' at position 5.
  const TranslationVariant* particle = FirstVariant(engine, a - 1);
  const bool to = Category(engine, a - 1) == '=' && (particle == nullptr || particle->text[0] != '=');
  const bool till = Category(engine, a - 1) == 'p' && CodeLetter(engine, a - 1, 5) == 'w';
  if (!to && !till) return false;
  if (value == 1 && kind == '4') TranslateCardinal(engine, int16_t(a), 1, '4');
  CToken* range = TokenAt(engine, a - 2);
  // A first "one" stands apart from the noun, so it is not cut short: "uno",
  // or "una" before a feminine noun (from one to ten: de uno a diez, was "de
  // un a diez"; one to two hours: una a dos horas).
  if (first == 1 && kind == '4') {
    const TranslationVariant* noun = Category(engine, a + 1) == 'n' ? FirstVariant(engine, a + 1) : nullptr;
    const bool feminine = noun != nullptr && IsNounParadigm(engine, noun->paradigm) &&
                          GetNounGenderLetter(engine, noun->paradigm) == 'f';
    range->SetTranslation(kFixedParadigm, 0, feminine ? "una" : "uno");
  }
  // The text grows in reading order: lower number, "a", then the words of the upper one. The code
  // is copied whole from the upper number, so the marks of the range can only be written after
  // that copy.
  range->AddTranslation(kFixedParadigm, 0, "a", true);
  const CToken* second = TokenAt(engine, a);
  std::memcpy(range->code, second->code, kCodeSize);
  AppendVariants(range, second);
  JoinInto(engine, a - 2, a, a - 2);
  range->tokenText[0] = '\0';
  // 'B' is a range in words, 'A' one in digits. The lower end is stored only when value is below
  // 32; first is smaller still, so it fits in the one character.
  range->code[kPhraseMark - 1] = kind == '4' ? 'B' : 'A';
  if (value < 32) range->code[kRangeFirst - 1] = static_cast<char>(first);
  *i = a - 2;
  return true;
}

// Part 5 of the phrase rules: a number before a unit or currency. `agreed`:
// the number's own words agree already with a noun of its own.
bool ApplyQuantityUnit(CEngine* engine, int i, int32_t value, char kind, bool agreed) {
  // Only nouns with feature 0xED or 'u' count as units, and kinds '1' and '2', such as "5th",
  // never take one. This letter and feature5 are read now because the unit's code is blanked
  // further down, where both are needed again.
  const unsigned char unitLetter = static_cast<unsigned char>(GetNounFeatureAt(engine, int16_t(i + 1), 6));
  if (kind == '1' || kind == '2' || (unitLetter != 0xED && unitLetter != 'u')) return false;
  CToken* number = TokenAt(engine, i);
  CToken* unit = TokenAt(engine, i + 1);
  if (number == nullptr || unit == nullptr) return false;
  const char feature5 = GetNounFeatureAt(engine, int16_t(i + 1), 5);
  KeepNounTranslations(engine, int16_t(i + 1));
  number->DropHomonymsWithCodeChar(kQuantityMarks);
  const int16_t n = NounParadigmBase();
  // This search for the \x0F mark has to come before the erasing below, since that mark is itself
  // in kQuantityMarks.
  if (unit->FindHomonymWithCodeChar("\x0F") > 0)
    unit->KeepHomonymsMarkedInRange("\x0F", n, int16_t(n + FlexHeaderValue(4) + 1));
  number->EraseCodeChars(kQuantityMarks);
  unit->EraseCodeChars(kQuantityMarks);
  // 'e' is the singular and 'm' the plural; the agreement below turns them into noun forms 1 and
  // 2. A numeral head already marked singular counts as one even when value is not 1.
  const char numberLetter = value == 1 || (number->code[0] == 'h' && number->code[3] == 'e') ? 'e' : 'm';
  const unsigned char currency = static_cast<unsigned char>(unit->code[kCurrency - 1]);
  bool isCurrency = false;
  // These three currencies get a fixed Spanish noun in place of the unit's own translations.
  // Accented letters are bytes of the DOS code pages, so \xA2 is the "ó" of "dólar" and must not
  // be replaced by UTF-8.
  if (currency == '$' || currency == 0xDA || currency == 0xC8) {
    isCurrency = true;
    if (currency == 0xC8) {
      unit->SetTranslation(int16_t(n + 1), 1, "euro");
    } else if (currency == 0xDA) {
      unit->SetTranslation(int16_t(n + 151), 1, "libra");
      unit->AddTranslation(int16_t(n + 151), 1, "esterlina", true);
    } else {
      unit->SetTranslation(int16_t(n + 2), 1, "d\xA2lar");
    }
  }
  // Nouns take the number and give the gender; the other inflected words
  // agree with them.
  char gender = 'm';
  // Besides setting forms, this lambda changes gender: each noun it meets overwrites the outer
  // variable, and the inflected words after it use the new value. Until a noun is met, the
  // masculine default holds.
  const auto agree = [&](CToken* token) {
    for (int h = 0; h < token->Count(); ++h) {
      CTranslationList* variants = token->GetAt(h);
      for (int k = 0; k < variants->Count(); ++k) {
        TranslationVariant* v = variants->GetAt(k);
        if (IsNounParadigm(engine, v->paradigm)) {
          v->form = numberLetter == 'e' ? 1 : 2;
          gender = GetNounGenderLetter(engine, v->paradigm);
        } else if (v->paradigm != kFixedParadigm) {
          v->form = SelectPronounForm(engine, v->form, numberLetter, gender);
        }
      }
    }
  };
  // The unit goes first so that its gender is known when the number's words are inflected; with a
  // feminine unit, "one" then takes the feminine form. An agreed phrase such as "una docena" is
  // skipped, or it would be bent to the unit's gender.
  agree(unit);
  if (!agreed) agree(number);
  int before = 0;  // the items now in front of the unit's own first one
  // Everything is inserted at position 0, so it goes in backwards: "de" first, then the number's
  // words from last to first. For "un millón de dólares" the list grows as de dólares, millón de
  // dólares, un millón de dólares, and before ends at 3.
  if (number->code[kDeMark - 1] == '&' || std::strncmp(number->code, "ng", 2) == 0) {
    unit->InsertTranslationAt(0, 0, kFixedParadigm, 0, "de");
    ++before;
  }
  if (const CTranslationList* variants = number->GetAt(0))
    for (int k = variants->Count() - 1; k >= 0; --k) {
      const TranslationVariant* v = variants->GetAt(k);
      unit->InsertTranslationAt(0, 0, v->paradigm, v->form, v->text);
      ++before;
    }
  if (const CTranslationList* variants = unit->GetAt(0); variants != nullptr && variants->Count() > 0) {
    TranslationVariant* last = variants->GetAt(variants->Count() - 1);
    // A closing percent sign is given a noun paradigm in the singular form, whatever the number.
    if (last->text[0] == '%') {
      last->paradigm = int16_t(n + 7);
      last->form = 1;
    }
  }
  // "one dollar more": the word after the unit goes in behind it.
  if (number->code[kPhraseMark - 1] == 'E' && TokenAt(engine, i + 2) != nullptr) {
    if (const TranslationVariant* after = FirstVariant(engine, i + 2)) {
      const TranslationVariant v = *after;
      const int16_t form = v.paradigm == kFixedParadigm ? v.form : SelectPronounForm(engine, v.form, numberLetter, gender);
      // Position before + 1 lies just behind the unit's own first item: with "un" in front of
      // "dólar", before is 1 and the word goes in at 2, giving "un dólar más".
      unit->InsertTranslationAt(0, int16_t(before + 1), v.paradigm, form, v.text);
    }
    // The span of the absorbed word is handed to the unit before the word is removed; afterwards
    // it could no longer be read.
    InheritTokenSpan(engine, i + 1, i + 2);
    Remove(engine, i + 2);
  }
  // Read before the blank code is copied over the unit, which would lose the sign.
  const bool percent = unit->code[2] == '%';
  std::memcpy(unit->code, engine->blankCode, kCodeSize);
  std::memcpy(unit->code, "080mcX00o00a00a", 15);
  for (int k = 15; k < 28; ++k) unit->code[k] = ' ';
  g_laterRules.setGovernmentPair(engine, unit->code, 'f', 'd', 'H');
  // The new code starts as plural, with 'm' in its fourth character; one of something turns it
  // back to singular. The number's token is still in the list at this point, so its code can be
  // consulted.
  if (number->code[3] == 'e' || value == 1) unit->code[3] = 'e';
  if (percent) {
    unit->code[2] = '%';
    // A percentage takes the article, as in "el 5 %", in every homonym, unless the number's code
    // starts with 's' or has 'q' second.
    if (number->code[0] != 's' && number->code[1] != 'q')
      for (int h = 0; h < unit->Count(); ++h) unit->PrefixTranslation(int16_t(h), "el \t");
  }
  if (feature5 == 'A') {
    unit->code[5] = 'A';
    unit->code[1241 - 1] = 'u';
  } else {
    unit->code[1241 - 1] = static_cast<char>(unitLetter);
  }
  // A currency already turned into its Spanish noun loses its mark. Left in place, the mark could
  // make the context rules take this phrase for a currency sign standing before the next number.
  unit->code[kCurrency - 1] = isCurrency ? ' ' : static_cast<char>(currency);
  // The unit's token survives, but removing the number in front of it moves it down to index i, so
  // the caller's index still points at the phrase.
  JoinTokenRange(engine, int16_t(i), int16_t(i + 1), int16_t(i + 1));
  Remove(engine, i);
  return true;
}

}  // namespace

// Reads one token and tells its kind: '1' digits with an ordinal ending ("5th"), '2' words of
// category '0' or 'a', '3' plain digits, '4' other number words, '0' no usable number. The value
// may be set even with kind '0' ("1.5" gives 1), so callers have to test the kind and not the
// value.
int32_t NumberWordValue(CEngine*, const char* lower, const char* code, char* kind) {
  char k = '0';
  int32_t value = -1;
  if (!IsDigit(lower[0])) {
    // Each category keeps its number letter at a different place in the code, which is why each
    // has its own branch; two special cases mean one without any letter.
    const char cat = code[0], sub = code[1];
    unsigned char letter = 0;
    bool one = false;
    if (cat == '0' && sub == '9' && code[6] == 'q') {
      if (code[3] == 'x') one = true;
      else letter = static_cast<unsigned char>(code[5]);
    } else if (cat == '0' && sub == '8' && code[12] == 'q') {
      letter = static_cast<unsigned char>(code[11]);
    } else if (cat == 'a' && code[6] == 'q') {
      letter = static_cast<unsigned char>(code[5]);
    } else if (cat == 'h') {
      letter = static_cast<unsigned char>(code[3]);
    } else if (cat == 'n' && std::strncmp(code, "ng0ec", 5) == 0 && std::strchr("LMNPQ", code[5]) != nullptr &&
               code[5] != 0) {
      letter = static_cast<unsigned char>(code[5]);
    } else if (cat == 's' && sub == '3') {
      one = true;
    } else {
      if (kind != nullptr) *kind = '0';
      return -1;
    }
    value = one ? 1 : LetterValue(letter);
    // A letter that LetterValue does not know, such as 'P', yields -1 and kind '0'.
    k = value < 0 ? '0' : (cat == '0' || cat == 'a') ? '2' : '4';
    if (kind != nullptr) *kind = k;
    return value;
  }
  size_t n = 0;
  // Digits are taken while the value is below 100000000, so the largest result is 999999999, which
  // fits in 32 bits. A longer number leaves a digit in rest, matches none of the endings below and
  // keeps kind '0'.
  value = 0;
  while (IsDigit(lower[n]) && value < 100000000) value = value * 10 + (lower[n++] - '0');
  const char* rest = lower + n;
  if (*rest == '\0') {
    k = '3';
  } else if (std::strcmp(rest, "st") == 0 || std::strcmp(rest, "rd") == 0 || std::strcmp(rest, "nd") == 0 ||
             std::strcmp(rest, "th") == 0) {
    k = '1';
  } else if (*rest == ',') {
    k = '0';
    while (*rest != '\0') {
      // Every comma must be followed by three digits. "12,500" reads 12 and then 12 * 1000 + 500 =
      // 12500, while "1,50" ends as kind '0'. The length is tested first so that rest[1] to
      // rest[3] are inside the string.
      if (std::strlen(rest) < 4 || rest[0] != ',' || !IsDigit(rest[1]) || !IsDigit(rest[2]) || !IsDigit(rest[3])) {
        k = '0';
        break;
      }
      // Tested before the multiplication, which could otherwise overflow.
      if (value > kLargestNumber / 1000) {
        k = '0';
        break;
      }
      value = value * 1000 + (rest[1] - '0') * 100 + (rest[2] - '0') * 10 + (rest[3] - '0');
      k = '3';
      rest += 4;
    }
  }
  if (kind != nullptr) *kind = k;
  return value;
}

// Adds up the number words from token a and sets *last to the final token that belongs to the
// number. When token a is no number, it returns -1 with kind '0' and *last equal to a.
int32_t ReadNumberWords(CEngine* engine, int16_t a, int16_t* last, char* kind) {
  *last = a;
  *kind = '0';
  const int count = TokenCount(engine);
  if (a < 1 || a > count || static_cast<unsigned char>(Category(engine, a)) == 0xE9) return -1;
  // b collects units and tens, c hundreds, d thousands and e millions; value is their sum after
  // the last accepted word. "Two hundred and five" runs b = 2, then c = 200 with b = 0, then b =
  // 5, which makes 205.
  int32_t b = 0, c = 0, d = 0, e = 0, value = -1;
  char lower[kTokenTextBufferSize];
  for (int t = a; t <= count; ++t) {
    char k = '0';
    const int32_t h = NumberWordValue(engine, LowerText(engine, t, lower), TokenAt(engine, t)->code, &k);
    bool stop = false;
    if (k == '0') {
      const char cat = Category(engine, t);
      const bool link = (cat == 'c' && (CodeLetter(engine, t, 5) == 'd' || CodeLetter(engine, t, 5) == 'e')) ||
                        cat == ',';
      int multiplier = 0;
      // Looks past a link to a second number that carries the multiplier for both: in "five or six
      // million" the 5 becomes 5000000 and gets the "de" mark. Only the value changes; the words
      // behind the link are not taken into this number.
      if (b > 0 && link && c == 0 && d == 0 && e == 0 && Category(engine, t + 1) == 'h' &&
          std::strchr("LMN", CodeLetter(engine, t + 2, 6)) != nullptr && CodeLetter(engine, t + 2, 6) != 0)
        multiplier = t + 2;
      else if (b > 0 && Category(engine, t + 1) == 'h' && Category(engine, t + 2) == 'h' &&
               std::strchr("LMN", CodeLetter(engine, t + 3, 6)) != nullptr && CodeLetter(engine, t + 3, 6) != 0)
        multiplier = t + 3;
      if (multiplier != 0) {
        const int32_t big = LetterValue(static_cast<unsigned char>(CodeLetter(engine, multiplier, 6)));
        // The product is tested in 64 bits, so the 32-bit multiplication two lines below is done
        // only when it fits.
        if (big > 0 && b * int64_t(big) <= kLargestNumber) {
          SetCodeLetter(engine, a, kDeMark, '&');
          value = b * big;
        }
      }
      stop = true;
    } else if (k == '2' || k == '4') {
      if (t > a && CodeLetter(engine, t, kJoinMark) == '+') {
        stop = true;
      } else if (h >= 1 && h <= 9) {
        // A unit may follow nothing or a full ten from twenty up: 20 and 5 make 25. After 5, 13 or
        // 10 it begins another number, so "five six" is not read as 11.
        if (b % 10 != 0 || b == 10) stop = true;
        else b += h;
      } else if (h >= 10 && h <= 99) {
        if (b > 0) stop = true;
        else b = h;
      } else if (h == 100) {
        if (c != 0) {
          stop = true;
        } else {
          // "Two hundred" moves the 2 out of b to make 200, while a bare "hundred" counts as 100.
          // Clearing b leaves room for the tens and units that follow.
          if (b > 0 && b < 100) {
            c = b * 100;
            b = 0;
          } else {
            c = 100;
          }
        }
      } else if (h == 1000) {
        if (d != 0) stop = true;
        else {
          // Everything read so far is multiplied: "two hundred five thousand" is (5 + 200) * 1000
          // = 205000. b and c start again from zero for the part below a thousand.
          d = b + c > 0 ? (b + c) * 1000 : 1000;
          b = c = 0;
        }
      } else if (h == 1000000) {
        // Millions are accepted only before thousands, so 2000000 followed by 3000 adds up to
        // 2003000, but a million after a thousand ends the number.
        if (d != 0 || e != 0) stop = true;
        else {
          e = b + c > 0 ? (b + c) * 1000000 : 1000000;
          b = c = 0;
        }
      } else {
        stop = true;
      }
      // Updated only for an accepted word, so on a stop it still holds the sum up to the token
      // before.
      if (!stop) value = b + c + d + e;
    } else if (t > a) {
      *kind = '0';
      return value;
    } else {
      // Digits at the first token stand alone: the value is taken whole and the test of the kind
      // at the end of the loop stops the reading.
      value = h;
    }
    if (stop) {
      if (t > a) {
        int end = t - 1;
        // The loop may already have stepped over an "and" that turned out to join something else.
        // It is given back here, so in "two hundred and" before a noun the number ends on
        // "hundred".
        if (end > a && Category(engine, end) == 'c' && CodeLetter(engine, end, 5) == 'd') --end;
        *last = int16_t(end);
      }
      return value;
    }
    *kind = k;
    *last = int16_t(t);
    // "two hundred and five": the "and" after a hundred is read over.
    if (h == 100 && t + 1 < count && Category(engine, t + 1) == 'c' && CodeLetter(engine, t + 1, 5) == 'd') ++t;
    // Only kind '4' can be continued. "Twenty first" goes on after 20, adds 1 and stops with 21
    // and kind '2'.
    if (k != '4') break;
  }
  return value;
}

// Answers 1 when a rule took the position and 0 when the token was at most marked for later rules.
int16_t RecogniseNumberAt(CEngine* engine, int16_t a) {
  const int count = TokenCount(engine);
  if (a < 1 || a > count) return 0;
  int16_t last = a;
  char kind = '0';
  int32_t d = ReadNumberWords(engine, a, &last, &kind);
  // Digits written in groups with spaces: "12 500 000" reads 12, then 12500, then 12500000. A
  // following group must have exactly three characters, so "12 50" stays two numbers.
  if (kind == '3' && d >= 0 && d < 1000) {
    int groups = 0;
    int t = last + 1;
    char lower[kTokenTextBufferSize];
    while (t <= count && Category(engine, t) == 'h' && CodeLetter(engine, t, kPosListMark) == 'h' &&
           std::strlen(LowerText(engine, t, lower)) == 3) {
      char k = '0';
      const int32_t group = NumberWordValue(engine, lower, TokenAt(engine, t)->code, &k);
      if (k != '3' || d > kLargestNumber / 1000) break;
      d = d * 1000 + group;
      ++groups;
      ++t;
    }
    if (groups > 0 && d < 1000000000) last = int16_t(t - 1);
  }
  // An article before the number is the "one" of its first multiplier: "a hundred and five" is 105
  // and "a thousand two hundred" 1200. Stepping back lets the join below swallow the article, as
  // Spanish has none there. A bare "a hundred" falls outside these ranges and is handled by the
  // context rules.
  if (kind == '4' && a > 1 && Category(engine, a - 1) == 't' && CodeLetter(engine, a - 1, 4) == 'e' &&
      !(Category(engine, a) == 's' && CodeLetter(engine, a, 2) == '3') &&
      ((d > 100 && d < 200) || (d > 1000 && d < 2000) || (d > 99999 && d < 200000) || (d > 1000000 && d < 2000000)))
    --a;
  if (kind != '0' && d > 0) {
    SetCodeLetter(engine, a, kPhraseMark, kind);
    CToken* token = TokenAt(engine, a);
    // A single token without the "de" mark only has its number set; several tokens are rendered as
    // one cardinal in the first of them and then joined.
    if (token->tokenText[0] == '0' || (a == last && token->code[kDeMark - 1] != '&')) {
      SetTokenNumber(engine, a, d, kind);
    } else {
      if (a > 1 && a == last && Category(engine, a - 1) == 't' && CodeLetter(engine, a - 1, 4) == 'e') --a;
      TranslateCardinal(engine, a, d, kind);
      // The mark sits on the last word, which the join removes, so it is carried over to the
      // surviving token first.
      if (CodeLetter(engine, last, kJoinMark) == '+') SetCodeLetter(engine, a, kJoinMark, '+');
      JoinInto(engine, a, last, a);
    }
    if (kind == '3' || kind == '4') {
      token = TokenAt(engine, a);
      if (token->code[3] != 'e' && token->code[3] != 'm') token->code[3] = d == 1 ? 'e' : 'm';
      // Whole millions need "de" before a noun: 2000000 is "dos millones de", while 2500000 has a
      // remainder and takes none. Zero cannot arrive here, because d > 0 was tested above.
      if (d % 1000000 == 0) {
        token->code[kDeMark - 1] = '&';
        if (token->code[0] == 'h') token->code[5] = d == 1000000 ? 'e' : 'm';
      }
    }
    ApplyNumberContextRules(engine, a, d, kind);
    return 1;
  }
  // Reached when no positive number was read, for example with "1.5", where NumberWordValue stops
  // at the point and gives kind '0'. The marks set here are read later when a numeral noun
  // follows.
  CToken* token = TokenAt(engine, a);
  if (token->code[0] == 'h') {
    if (token->tokenClass == 'H' || token->tokenClass == 'N') {
      token->code[kPhraseMark - 1] = 'X';
      token->code[27] = 'N';
    } else if (token->tokenClass == 'W') {
      token->code[kPhraseMark - 1] = '9';
    }
    if (token->code[3] == 'd' || token->code[6] == '&') token->code[kDeMark - 1] = '&';
  }
  // "A dollar more": the article plays the part of "one". There is no number behind it, so -1 and
  // kind '0' go on to the context rules.
  if (Category(engine, a) == 't' && CodeLetter(engine, a, 4) == 'e' && Category(engine, a + 1) == 'n' &&
      Category(engine, a + 2) == 'a' && CodeLetter(engine, a + 2, 6) == '+') {
    RenderOneAsArticle(engine, a, int16_t(a + 2), 1);
    SetCodeLetter(engine, a, kPhraseMark, 'E');
    ApplyNumberContextRules(engine, a, -1, '0');
    return 1;
  }
  if (NumeralNoun(engine, a)) {
    if (CodeLetter(engine, a, 4) == 'e') {
      ApplyNumberContextRules(engine, a, d, kind);
      return 1;
    }
    // Overwrites the letter that NumeralNoun tests, so a numeral noun that is not singular is no
    // longer taken for part of a number.
    SetCodeLetter(engine, a, 6, '&');
  }
  return 0;
}

// Expects the article at i and a numeral noun at i + 1, which must exist. The whole phrase is
// written into the article's token; the caller then joins the noun into it.
int16_t RenderNumeralAfterArticle(CEngine* engine, int16_t i) {
  const char letter = CodeLetter(engine, i + 1, 6);
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return 0;
  if (letter == 'L' || letter == 'M' || letter == 'N') {
    TranslateCardinal(engine, i, letter == 'L' ? 100 : letter == 'M' ? 1000 : 1000000, '4');
  } else {
    if (letter == 'P') token->SetTranslation(kFixedParadigm, 0, "@");
    else TranslateCardinal(engine, i, 1, '4');
    if (const CTranslationList* variants = TokenAt(engine, i + 1)->GetAt(0))
      for (int k = 0; k < variants->Count(); ++k) {
        const TranslationVariant* v = variants->GetAt(k);
        // Inflected words of the noun take form 1, the singular, because the article means one of
        // them; fixed words keep form 0.
        token->AddTranslation(v->paradigm, v->paradigm == kFixedParadigm ? 0 : 1, v->text, true);
      }
  }
  MakeNumeralCode(engine, token);
  // Set after MakeNumeralCode, which would wipe it. Million and the nouns with P and R need "de"
  // before what they count ("un millón de"), hundred and thousand do not ("cien casas", "mil
  // casas").
  if (letter == 'N' || letter == 'P' || letter == 'R') token->code[kDeMark - 1] = '&';
  if (letter == 'N' || letter == 'R') token->code[5] = 'e';
  return 1;
}

// Appends the noun at i + 1 to the number at i in the right form and rebuilds the code. The noun's
// token stays in the list until the caller joins it.
int16_t NumberWithNumeralNoun(CEngine* engine, int16_t i, int32_t value) {
  CToken* token = TokenAt(engine, i);
  CToken* noun = TokenAt(engine, i + 1);
  if (token == nullptr || noun == nullptr) return 0;
  const char letter = noun->code[5];
  const bool marked9 = token->code[kPhraseMark - 1] == '9';
  const int16_t n = NounParadigmBase();
  if (std::strncmp(token->code, "s3", 2) == 0) {
    if (letter == 'P') token->SetTranslation(kFixedParadigm, 0, "@");
    else TranslateCardinal(engine, i, 1, '4');
  }
  if (marked9 && token->code[6] == '&')
    if (TranslationVariant* v = token->GetVariant(0, 0)) {
      // Writes behind the existing text with the room that is left, so a long text is cut and not
      // overrun.
      const size_t len = std::strlen(v->text);
      std::snprintf(v->text + len, sizeof v->text - len, " de");
    }
  if (letter == 'M' && !marked9) {
    if (TranslationVariant* v = noun->GetVariant(0, 0)) v->paradigm = int16_t(n + 4);
  }
  // A counted hundred becomes the noun "centenar", which is followed by "de"; after a number
  // marked '9' it is "ciento".
  if (letter == 'L') noun->SetTranslation(int16_t(marked9 ? n + 1 : n + 2), 1, marked9 ? "ciento" : "centenar");
  const bool single = token->code[0] == 'h' && token->code[3] == 'e';
  if (const CTranslationList* variants = noun->GetAt(0))
    for (int k = 0; k < variants->Count(); ++k) {
      const TranslationVariant* v = variants->GetAt(k);
      token->AddTranslation(v->paradigm, single ? 1 : NumberFormFor(value, 0), v->text, true);
    }
  // Both characters are saved because MakeNumeralCode blanks them; the tests below and the caller
  // still need them.
  const char phrase = token->code[kPhraseMark - 1];
  const char six = token->code[5];
  MakeNumeralCode(engine, token);
  token->code[kPhraseMark - 1] = phrase;
  if (std::strchr("LNPR", letter) != nullptr || marked9) token->code[kDeMark - 1] = '&';
  if (!(marked9 && six != '0')) {
    if (letter == 'L' || letter == 'N' || letter == 'R') token->code[5] = value == 1 ? 'e' : 'm';
    else if (letter == 'P') token->code[5] = 'm';
  }
  return 1;
}

// Handles a numeral noun at i whose number is marked "one more". The number is directly before it,
// or two back with another word between. The surviving token's index is returned through
// engine->currentWord, and a 0 means the number was not usable.
int16_t MultiplyByNumeralNoun(CEngine* engine, int16_t i) {
  const bool articleBefore = CodeLetter(engine, i - 1, kPhraseMark) == 'E';
  const int f = articleBefore ? i - 1 : i - 2;
  CToken* number = f >= 1 ? TokenAt(engine, f) : nullptr;
  const CToken* noun = TokenAt(engine, i);
  if (number == nullptr || noun == nullptr) return 0;
  const char letter = noun->code[5];
  const bool single = number->code[3] == 'e';
  if (letter == 'L' || letter == 'M') {
    int32_t value = 0;
    char kind = 0;
    // The bound keeps value * 1000 within kLargestNumber.
    if (!Number(engine, f, &value, &kind) || value < 1 || value > kLargestNumber / 1000) return 0;
    TranslateCardinal(engine, int16_t(f), value * (letter == 'L' ? 100 : 1000), '4');
    InheritTokenSpan(engine, f, i);
    Remove(engine, i);
    MakeNumeralCode(engine, number);
  } else if (letter == 'N' || letter == 'P' || letter == 'R') {
    if (letter == 'P') number->SetTranslation(kFixedParadigm, 0, "@");
    if (const CTranslationList* variants = noun->GetAt(0))
      for (int k = 0; k < variants->Count(); ++k) {
        const TranslationVariant* v = variants->GetAt(k);
        number->AddTranslation(v->paradigm, v->paradigm == kFixedParadigm ? 0 : single ? 1 : 2, v->text, true);
      }
    // The word that stood between: "a million more".
    const int other = articleBefore ? i + 1 : i - 1;
    if (const TranslationVariant* v = FirstVariant(engine, other); v != nullptr && other <= TokenCount(engine)) {
      const TranslationVariant copy = *v;
      number->AddTranslation(copy.paradigm, copy.form, copy.text, true);
      InheritTokenSpan(engine, f, other);
    }
    InheritTokenSpan(engine, f, i);
    // The higher index is removed first, so the lower one still names the right token.
    if (other > i) {
      if (other <= TokenCount(engine)) Remove(engine, other);
      Remove(engine, i);
    } else {
      Remove(engine, i);
      Remove(engine, other);
    }
    MakeNumeralCode(engine, number);
    if (letter != 'P') number->code[5] = single ? 'e' : 'm';
    number->code[kDeMark - 1] = '&';
  } else {
    return 0;
  }
  // Written after the code was rebuilt; single was read at the start for the same reason.
  number->code[kPhraseMark - 1] = single ? '5' : '6';
  engine->currentWord = int16_t(f);
  return 1;
}

// Tries the rules that end the treatment of a number and answers 1 at the first that fits. Kind
// '5' skips the rules for a word in front, since such a phrase has already been joined.
int16_t ApplyNumberPhraseRules(CEngine* engine, int16_t i, int32_t value, char kind) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return 0;
  const int16_t a = AdjectiveParadigmBase();
  char lower[kTokenTextBufferSize];
  bool agreed = false;
  if (kind == '5') {
    // The numeral words agree with the noun joined into them: "una docena".
    CTranslationList* variants = token->GetAt(0);
    const TranslationVariant* noun = nullptr;
    // The first noun variant decides number and gender, and only the adjective-like words are
    // changed: with "docena" the "un" before it becomes "una". Without a noun, agreed stays false
    // and the unit will set the forms.
    for (int k = 0; variants != nullptr && k < variants->Count() && noun == nullptr; ++k)
      if (IsNounParadigm(engine, variants->GetAt(k)->paradigm)) noun = variants->GetAt(k);
    if (noun != nullptr) {
      agreed = true;
      const char gender = GetNounGenderLetter(engine, noun->paradigm);
      const char number = noun->form == 1 ? 'e' : 'm';
      for (int k = 0; k < variants->Count(); ++k) {
        TranslationVariant* v = variants->GetAt(k);
        if (IsAdjectiveParadigm(engine, v->paradigm)) v->form = SelectPronounForm(engine, v->form, number, gender);
      }
    }
  } else {
    // A noun before its number: "page 5".
    if ((kind == '3' || kind == '4') && i > 1 && GetNounFeatureAt(engine, int16_t(i - 1), 5) == 'n') {
      // After its noun the number stands alone, so "page one" needs "uno" and not the short "un".
      if (value == 1 && kind == '4') token->SetTranslation(kFixedParadigm, 0, "uno");
      KeepNounTranslations(engine, int16_t(i - 1));
      if (const TranslationVariant* v = FirstVariant(engine, i - 1)) token->AddTranslation(kFixedParadigm, 0, v->text, false);
      std::memcpy(token->code, engine->blankCode, 28);
      std::memcpy(token->code, "a0000000a", 9);
      GetClassExtBlock(engine, token->code, 'a')[3] = 'P';
      JoinTokenRange(engine, int16_t(i - 1), i, i);
      // The noun's text is already in the number's token, so its own token can go; the phrase then
      // moves down by one and has to be fetched again.
      Remove(engine, i - 1);
      --i;
      FixWordTranslations(engine, i);
      token = TokenAt(engine, i);
      if (const CTranslationList* first = token->GetAt(0)) {
        // A second homonym holds the same words with an article in front. The list belongs to the
        // token once InsertAt accepts it; if it is refused, it is freed here.
        auto* copy = new CTranslationList(*first);
        if (TranslationVariant* v = copy->GetAt(0)) {
          const std::string text = std::string("\x03\tel ") + v->text;
          std::snprintf(v->text, sizeof v->text, "%s", text.c_str());
        }
        if (!token->InsertAt(1, copy)) delete copy;
      }
      engine->currentWord = i;
      return 1;
    }
    // "top 10"
    if ((kind == '3' || kind == '4') && i > 1 && std::strcmp(LowerText(engine, i - 1, lower), "top") == 0) {
      // Only the word in front changes: "top" becomes an adjective with the stem "primer", and the
      // number keeps its own token.
      CToken* top = TokenAt(engine, i - 1);
      top->SetTranslation(int16_t(a + 1), 1, "primer");
      WriteNumberHead(top->code, "a0000000a");
      top->code[36] = 'b';
      return 1;
    }
  }
  // "3 consecutive"
  if (CodeLetter(engine, i + 1, 2) == '9' && CodeLetter(engine, i + 1, 11) == 'r') {
    CToken* next = TokenAt(engine, i + 1);
    next->SetTranslation(int16_t(a + 1), 1, "consecutiv");
    WriteNumberHead(next->code, "a0000000a");
    return 1;
  }
  return ApplyQuantityUnit(engine, i, value, kind, agreed) ? 1 : 0;
}

// Runs the neighbour rules in order. i follows the surviving token through each join, and kind
// turns to '5' once the number has merged with other words, which closes the rules meant for a
// bare number.
int16_t ApplyNumberContextRules(CEngine* engine, int16_t i0, int32_t value, char kind) {
  int i = i0;
  int16_t result = 0;
  const int count = TokenCount(engine);
  int32_t other = 0;
  char otherKind = 0;
  // Bracketed repetition: five (5).
  if (i < count && i - 1 > 1 && kind == '3' && Category(engine, i - 1) == '(' && Category(engine, i + 1) == ')' &&
      Number(engine, i - 2, &other, &otherKind) && otherKind == '4' && other == value) {
    CToken* words = TokenAt(engine, i - 2);
    const TranslationVariant* digits = FirstVariant(engine, i);
    words->AddTranslation(kFixedParadigm, 0, "(", true);
    if (digits != nullptr) words->AddTranslation(kFixedParadigm, 0, digits->text, true);
    words->AddTranslation(kFixedParadigm, 0, ")", true);
    kind = '5';
    i -= 2;
    words->code[kPhraseMark - 1] = '8';
    JoinInto(engine, i, i + 3, i);
    result = 1;
  }
  // One more.
  if (kind == '4' && Category(engine, i + 1) == 'a' && CodeLetter(engine, i + 1, 6) == '+') {
    RenderOneAsArticle(engine, int16_t(i), int16_t(i + 1), value);
    SetCodeLetter(engine, i, kPhraseMark, 'E');
    kind = '5';
  } else if (kind == '4' && Category(engine, i + 1) == 'n' && Category(engine, i + 2) == 'a' &&
             CodeLetter(engine, i + 2, 6) == '+') {
    RenderOneAsArticle(engine, int16_t(i), int16_t(i + 2), value);
    SetCodeLetter(engine, i, kPhraseMark, 'E');
    kind = '5';
  }
  if (ApplyRange(engine, &i, value, kind)) result = 1;
  // A numeral noun after "a": a hundred, a dozen.
  bool afterArticle = false;
  if (i > 1 && Category(engine, i - 1) == 't' && CodeLetter(engine, i - 1, 4) == 'e' && NumeralNoun(engine, i)) {
    // The phrase will live in the article's token, so i moves there before rendering and joining.
    --i;
    RenderNumeralAfterArticle(engine, int16_t(i));
    JoinInto(engine, i, i + 1, i);
    kind = '5';
    SetCodeLetter(engine, i, kPhraseMark, '5');
    afterArticle = true;
    result = 1;
  } else if ((CodeLetter(engine, i - 1, kPhraseMark) == 'E' || CodeLetter(engine, i - 2, kPhraseMark) == 'E') &&
             NumeralNoun(engine, i) && MultiplyByNumeralNoun(engine, int16_t(i)) != 0) {
    i = engine->currentWord;
    result = 1;
  }
  // A numeral noun after a number: two million, three dozen; a decimal
  // number goes on when it is not 0 (1.5 million).
  if (!afterArticle && i < TokenCount(engine) && NumeralNoun(engine, i + 1)) {
    const char mark = CodeLetter(engine, i, kPhraseMark);
    char lower[kTokenTextBufferSize];
    // The text is parsed again because a decimal such as "1.5" has kind '0' and no value of its
    // own; words give 0.0 here and fail this test.
    const double decimal = std::strtod(LowerText(engine, i, lower), nullptr);
    if ((kind == '4' && value <= 999) || mark == '9' || kind == '3' || decimal != 0.0) {
      NumberWithNumeralNoun(engine, int16_t(i), value);
      // '6' is a number in words with its noun, '7' one in digits, and 'C' or 'D' a phrase for
      // which no whole number was read.
      if (kind == '4') SetCodeLetter(engine, i, kPhraseMark, '6');
      else if (kind == '3') SetCodeLetter(engine, i, kPhraseMark, '7');
      else if (value == -1) {
        const char p28 = CodeLetter(engine, i, kPosListMark);
        SetCodeLetter(engine, i, kPhraseMark, p28 == 'h' || p28 == 'N' ? 'D' : 'C');
        if (p28 == 'h' || p28 == 'N') SetCodeLetter(engine, i, kPosListMark, ' ');
      }
      JoinInto(engine, i, i + 1, i);
      kind = '5';
      result = 1;
    }
  }
  // Or so, or more, or less.
  if (i + 1 < TokenCount(engine) && value != 1 && Category(engine, i + 1) == 'c' && CodeLetter(engine, i + 1, 5) == 'e' &&
      (Category(engine, i + 2) == '0' || Category(engine, i + 2) == 'd')) {
    const unsigned char sub = static_cast<unsigned char>(CodeLetter(engine, i + 2, 2));
    const char five = CodeLetter(engine, i + 2, 5);
    if ((sub == 0xA8 && five == 's') || (sub == 'r' && five == 'c')) {
      const char four = CodeLetter(engine, i + 2, 4);
      // Adds the Spanish of "or so", "or more" or "or less", so "10 or more" becomes "10 o más".
      // With any other letter no text is added, but the three tokens are still joined.
      const char* text = sub == 0xA8 ? "y tanto" : four == 'm' ? "o m\xA0s" : four == 'l' ? "o menos" : nullptr;
      if (text != nullptr) TokenAt(engine, i)->AddTranslation(kFixedParadigm, 0, text, true);
      JoinInto(engine, i, i + 2, i);
      result = 1;
    }
  }
  // A currency sign before the number: $5.
  if (i > 1) {
    const TranslationVariant* sign = FirstVariant(engine, i - 1);
    const char currency = CodeLetter(engine, i - 1, kCurrency);
    if (static_cast<unsigned char>(GetNounFeatureAt(engine, int16_t(i - 1), 6)) == 0xED ||
        (sign != nullptr && std::strcmp(sign->text, "$") == 0) || (currency != ' ' && currency != '0')) {
      // Swapping puts the sign behind the number, where ApplyQuantityUnit looks for a unit: "$"
      // and "5" become "5" and "$", read as five dollars. i follows the number to its new place.
      engine->wordList->Swap(i - 1, i);
      --i;
    }
  }
  if (ApplyNumberNounRules(engine, int16_t(i + 2)) != 0) {
    engine->currentWord = int16_t(i);
    return 1;
  }
  // More than, less than after a noun: "a house with over 5 rooms".
  const char place = CodeLetter(engine, i - 1, 5);
  if ((kind == '3' || kind == '4') && i > 2 && Category(engine, i - 1) == 'p' && (place == 'u' || place == 'o') &&
      GetNounFeatureAt(engine, int16_t(i - 2), 6) == 'p' && g_laterRules.isGroupOfType(engine, 4, 3, int16_t(i), 0, 0) == i) {
    CToken* number = TokenAt(engine, i);
    // 'o' stands for more than, 'u' for less than. The preposition is absorbed and the joined
    // token gets an adjective code, since the phrase now describes the noun before it.
    number->AddTranslation(kFixedParadigm, 0, place == 'o' ? "con m\xA0s de" : "con menos de", false);
    FixWordTranslations(engine, int16_t(i));
    JoinTokenRange(engine, int16_t(i - 1), int16_t(i), int16_t(i));
    Remove(engine, i - 1);
    --i;
    std::memcpy(number->code, engine->blankCode, kCodeSize);
    std::memcpy(number->code, "a0000000a", 9);
    number->code[1291 - 1] = 'a';
    number->code[1264 - 1] = 'p';
    engine->currentWord = int16_t(i);
    return 1;
  }
  result = ApplyNumberPhraseRules(engine, int16_t(i), value, kind);
  if (result == 0) {
    CToken* token = TokenAt(engine, i);
    const char cat = Category(engine, i);
    if (token != nullptr && (cat == 'a' || cat == 'd') && GetClassBlock(engine, token->code, 'a')[3] == 'q') {
      char* block = GetClassBlock(engine, token->code, 'a');
      // The block may be the engine's shared scratch area and not part of this token, so it is
      // compared before anything is written.
      if (block != engine->scratchCode) {
        block[2] = 'b';
        if (value == 2) block[3] = static_cast<char>(0xA4);
      }
    } else if (token != nullptr && cat == 'h' && kind != '3') {
      if (token->code[3] != 'e') token->code[3] = 'm';
    } else if (token != nullptr && std::strncmp(token->code, "ng0ec", 5) == 0 && NumeralNoun(engine, i)) {
      // As in RecogniseNumberAt, replacing the letter stops NumeralNoun from matching this token
      // again.
      token->code[5] = '&';
    }
  }
  // Joins may have moved the phrase, so the cursor is put on the token that now holds it.
  if (engine->currentWord != i && TokenAt(engine, i) != nullptr) engine->currentWord = int16_t(i);
  return result;
}

}  // namespace en_es
