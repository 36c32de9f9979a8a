// Spanish numerals: cardinals and ordinals, in digits and in words, written
// as translation variants with the paradigms that let the synthesis agree
// them; the number mark.
#include "engine/english_spanish/constructions/numerals.h"

#include <cstdio>
#include <cstring>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

// Spanish words in code page 850: 0x82 e acute, 0xA3 u acute.
constexpr const char* kUnits[20] = {
    "cero", "un",    "d/os", "tr/es",  "cuatro",  "cinco",         "s/eis",        "siete",     "ocho",       "nueve",
    "diez", "once", "doce", "trece", "catorce", "quince", "diecis\x82is", "diecisiete", "dieciocho", "diecinueve"};
// Entries 0 and 1 stay empty because AddGroup takes 0 to 19 from kUnits. "veint" is only a stem:
// 20 adds "e" to it, and 21 to 29 add "i" and the unit.
constexpr const char* kTens[10] = {"",         "",          "veint",   "treinta", "cuarenta",
                                   "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
// Stems whose endings come from paradigm A + 19, so that the hundreds can agree in gender. The
// irregular ones (500, 700, 900) are stored whole.
constexpr const char* kHundreds[10] = {"",         "cien",       "doscien",  "trescien", "cuatrocien",
                                       "quinien", "seiscien", "setecien", "ochocien", "novecien"};
// Ordinal stems 0-20 (the regular endings come from paradigm A + 1): the
// Spanish spellings (duodecimo, decimoquinto); 0 is "cero", never English.
constexpr const char* kOrdinals[21] = {
    "cero",          "primer",        "segund",      "tercer",      "cuart",          "quint",
    "sext",          "s\x82ptim",     "octav",       "noven",       "d\x82" "cim",       "und\x82" "cim",
    "duod\x82" "cim",   "decimotercer",  "decimocuart", "decimoquint", "decimosext",     "decimos\x82ptim",
    "decimoctav",    "decimonoven",   "vig\x82sim"};
// By tens, 30 to 100; 100 and 1000 without their final vowel too, so that
// A + 1 gives "centesimo" (accented), and the millionth is "millonesimo".
constexpr const char* kOrdinalTens[11] = {"",
                                          "",
                                          "",
                                          "trig\x82sim",
                                          "cuadrag\x82sim",
                                          "quincuag\x82sim",
                                          "sexag\x82sim",
                                          "septuag\x82sim",
                                          "octog\x82sim",
                                          "nonag\x82sim",
                                          "cent\x82sim"};
constexpr const char kThousandth[] = "mil\x82sim";
constexpr const char kMillionth[] = "millon\x82sim";

constexpr int kCodeHeadSize = 28;

CToken* TokenAt(CEngine* engine, int16_t i) {
  return engine != nullptr && engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
}

// The last variant of the token's first translation list, that is, the word just added. Callers
// edit it in place to fuse or replace words.
TranslationVariant* LastVariant(CToken* token) {
  CTranslationList* first = token->GetAt(0);
  return first != nullptr && first->Count() > 0 ? first->GetAt(first->Count() - 1) : nullptr;
}

// Text that does not fit the variant's buffer is cut, and the terminator is kept.
void AppendText(TranslationVariant* variant, const char* text) {
  const size_t n = std::strlen(variant->text);
  std::snprintf(variant->text + n, sizeof variant->text - n, "%s", text);
}

// One group of three digits of a cardinal in words.
void AddGroup(CToken* token, int group, bool unitsGroup) {
  // Expects a group of 1 to 999, since the caller skips empty groups. A larger one would index
  // past kHundreds.
  const int16_t a = AdjectiveParadigmBase();
  const int h = group / 100, t = group % 100 / 10, u = group % 10;
  char word[kVariantTextSize];
  // Exactly 100 is the invariable "cien". 101 to 199 take the same stem with the inflected
  // paradigm below.
  if (group == 100) {
    token->AddTranslation(kFixedParadigm, 0, "cien", true);
  } else if (h > 0) {
    token->AddTranslation(int16_t(a + 19), int16_t(h == 1 ? 1 : 3), kHundreds[h], true);
  }
  // From 30 on, the ten, "y" and the unit are separate variants: 45 gives "cuarenta", "y" here and
  // "cinco" in the last step.
  if (t > 2) {
    token->AddTranslation(kFixedParadigm, 0, kTens[t], true);
    if (u > 0) token->AddTranslation(kFixedParadigm, 0, "y", true);
  } else if (t == 1) {
    token->AddTranslation(kFixedParadigm, 0, kUnits[10 + u], true);
  } else if (t == 2) {
    // The twenties are one written word, so the rest is appended to this variant and not added as
    // a new one.
    token->AddTranslation(kFixedParadigm, 0, kTens[2], true);
    TranslationVariant* last = LastVariant(token);
    if (last == nullptr) return;
    if (u == 0) {
      AppendText(last, "e");
    } else if (u >= 2) {
      AppendText(last, "i");
      // Fused units need the written accent that the single words lack: 22 turns "d/os" into an
      // accented ending, while 2 alone is plain "dos".
      AppendText(last, ResolveAccentMark(kUnits[u], word, true));
    } else {
      AppendText(last, "i");
      // Only the last group stands directly before the counted noun, so only there does 21 get a
      // paradigm that can agree. Before "mil" or "mill" it is the fixed, accented form.
      if (unitsGroup) {
        AppendText(last, "un");
        last->paradigm = int16_t(a + 1);
        last->form = 1;
      } else {
        AppendText(last, "\xA3n");
      }
    }
    return;
  }
  // The teens already contain their unit and are skipped here. "un" keeps a paradigm of its own
  // for agreement, the other units are fixed, and a unit of 0 adds nothing.
  if (t == 0 || t > 2) {
    if (u == 1) token->AddTranslation(int16_t(a + 124), 1, "un", true);
    else if (u >= 2) token->AddTranslation(kFixedParadigm, 0, ResolveAccentMark(kUnits[u], word, false), true);
  }
}

// Kind '4'; answers the code head of the value.
const char* RenderCardinalWords(CToken* token, int32_t value) {
  token->SetTranslation(kFixedParadigm, 0, "@");
  // Zero has no group to render, so the loop below would add no word for it.
  if (value == 0) token->SetTranslation(kFixedParadigm, 0, kUnits[0]);  // never the empty "@"
  // Millions, thousands and units: 1234567 splits into 1, 234 and 567. kLargestNumber keeps the
  // millions group at 999 or below.
  const int groups[3] = {int(value / 1000000), int(value % 1000000 / 1000), int(value % 1000)};
  for (int k = 0; k < 3; ++k) {
    const int g = groups[k];
    if (g == 0) continue;
    AddGroup(token, g, k == 2);
    if (k == 0) {
      token->AddTranslation(int16_t(NounParadigmBase() + 11), int16_t(g == 1 ? 1 : 2), "mill", true);
    } else if (k == 1) {
      TranslationVariant* last = LastVariant(token);
      // One thousand is "mil", not "un mil", so the "un" that AddGroup has just written is
      // overwritten. 2000 keeps "dos" and adds "mil" after it.
      if (g == 1 && last != nullptr) {
        std::snprintf(last->text, sizeof last->text, "mil");
        last->paradigm = kFixedParadigm;
        last->form = 0;
      } else {
        if (last != nullptr) last->form = 1;
        token->AddTranslation(kFixedParadigm, 0, "mil", true);
      }
    }
  }
  // The teens must be caught before the last digit is looked at: 12 answers "h00m5", but 22
  // answers "h00m2".
  if (value % 100 / 10 == 1) return "h00m5";
  switch (value % 10) {
    case 1: return "h00e0";
    case 2: return "h00m2";
    case 3: return "h00m3";
    case 4: return "h00m4";
    default: return "h00m5";
  }
}

}  // namespace

// Paradigm numbers in these rules are offsets from these two bases, which are read from the
// inflection header and not fixed in code.
int16_t NounParadigmBase() { return FlexHeaderValue(16); }
int16_t AdjectiveParadigmBase() { return FlexHeaderValue(17); }

// Only the first 28 positions change, so a number mark further along in the code survives.
void WriteNumberHead(char* code, const char* head) {
  const size_t n = std::strlen(head);
  for (size_t k = 0; k < kCodeHeadSize; ++k) code[k] = k < n ? head[k] : ' ';
}

char* ResolveAccentMark(const char* word, char* buffer, bool accent) {
  size_t out = 0;
  for (const char* c = word; *c != '\0' && out + 1 < kVariantTextSize; ++c) {
    if (*c != '/') {
      buffer[out++] = *c;
      continue;
    }
    // A mark at the very end has no letter to act on. Stepping over it would carry the loop past
    // the terminator.
    if (c[1] == '\0') break;
    ++c;
    // Just two accented letters are known: o, and e for everything else. A new word in the tables
    // may therefore carry the mark only before o or e.
    buffer[out++] = accent ? (*c == 'o' ? '\xA2' : '\x82') : *c;
  }
  buffer[out] = '\0';
  return buffer;
}

bool SetTokenNumber(CEngine* engine, int16_t i, int32_t value, char kind) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return false;
  // The position constants count from 1, the array from 0.
  token->code[kNumberMark - 1] = 'h';
  token->code[kNumberKind - 1] = kind;
  // Unsigned, so that the shifts work on plain bits. 300 is stored as the bytes 0x2C, 0x01, 0, 0.
  const uint32_t bits = static_cast<uint32_t>(value);
  for (int k = 0; k < 4; ++k) token->code[kNumberValue - 1 + k] = static_cast<char>((bits >> (8 * k)) & 0xFF);
  return true;
}

int16_t GetTokenNumber(CEngine* engine, int16_t i, int32_t* value, char* kind) {
  // Without a mark the kind reads '0' and value is left untouched, so callers must test the result
  // before using value.
  if (kind != nullptr) *kind = '0';
  CToken* token = TokenAt(engine, i);
  if (token == nullptr || token->code[kNumberMark - 1] != 'h') return 0;
  const char k = token->code[kNumberKind - 1];
  if (kind != nullptr) *kind = k;
  if (value != nullptr) {
    uint32_t bits = 0;
    for (int b = 0; b < 4; ++b)
      bits |= uint32_t(static_cast<unsigned char>(token->code[kNumberValue - 1 + b])) << (8 * b);
    *value = static_cast<int32_t>(bits);
  }
  // Kind '0' on a marked token still answers 1. The result, not the kind, tells such a number from
  // a token without a mark.
  return k >= '0' && k <= '5' ? 1 : 0;
}

void TranslateCardinal(CEngine* engine, int16_t i, int32_t value, char kind) {
  CToken* token = TokenAt(engine, i);
  // Anything out of range leaves the token wholly unchanged, its code and mark included. Kinds '0'
  // and '5' are not rendered here.
  if (token == nullptr || value < 0 || value > kLargestNumber || kind < '1' || kind > '4') return;
  const int16_t a = AdjectiveParadigmBase();
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", static_cast<int>(value));
  const char* head = "h0000";
  switch (kind) {
    case '1':
      if (value >= 1 && value <= 9) token->SetTranslation(int16_t(a + 1), 1, digits);
      else token->SetTranslation(kFixedParadigm, 0, digits);
      head = "a00000q0a";
      break;
    case '2':
      // Ordinal stems exist only for 0 to 20, the tens up to 100, 1000 and 1000000. Others, such
      // as 45 or 110, are written in cardinal words but get an adjective head.
      if (value >= 21 && value != 100 && value != 1000 && value != 1000000 && (value >= 100 || value % 10 != 0)) {
        RenderCardinalWords(token, value);
        head = "a000000";
      } else {
        head = "a00000q";
        if (value == 0) token->SetTranslation(kFixedParadigm, 0, kOrdinals[0]);
        else if (value == 1 || value == 3) token->SetTranslation(int16_t(a + 20), 1, kOrdinals[value]);
        else if (value <= 20) token->SetTranslation(int16_t(a + 1), 1, kOrdinals[value]);
        else if (value == 1000000) token->SetTranslation(int16_t(a + 1), 1, kMillionth);
        else if (value == 1000) token->SetTranslation(int16_t(a + 1), 1, kThousandth);
        else token->SetTranslation(int16_t(a + 1), 1, kOrdinalTens[value / 10]);
      }
      break;
    case '3':
      token->SetTranslation(kFixedParadigm, 0, digits);
      break;
    default:
      head = RenderCardinalWords(token, value);
      break;
  }
  // The mark records the kind asked for, so 45 rendered in cardinal words as an ordinal still
  // reads as '2'.
  WriteNumberHead(token->code, head);
  SetTokenNumber(engine, i, value, kind);
}

// Only the value 1 itself is singular: 0 and 21 both give base + 2.
int16_t NumberFormFor(int32_t value, int16_t base) { return int16_t(value == 1 ? base + 1 : base + 2); }

bool RenderOneAsArticle(CEngine* engine, int16_t i, int16_t limit, int32_t value) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr || value < 1 || value > 999999) return false;
  // True here means that the value is acceptable. The token has not been rendered or marked.
  if (value != 1) return true;
  const CToken* next = TokenAt(engine, int16_t(i + 1));
  if (i + 1 != limit && next != nullptr && std::strncmp(next->code, "ng0ecP", 6) == 0)
    token->SetTranslation(kFixedParadigm, 0, "@");
  else
    token->SetTranslation(int16_t(AdjectiveParadigmBase() + 20), 1, "un");
  // Blanking the whole code also wipes the old number mark, so the mark has to be written again
  // afterwards.
  std::memcpy(token->code, engine->blankCode, kCodeSize);
  std::memcpy(token->code, "h00e1", 5);
  SetTokenNumber(engine, i, 1, '0');
  return true;
}

}  // namespace en_es
