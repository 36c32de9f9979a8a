// Word marks, pronoun options and "those who".
#include "engine/english_spanish/constructions/word_rules.h"

#include <cstring>
#include <new>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/constructions/expression_splits.h"
#include "engine/english_spanish/core/preposition_choice_row.h"
#include "engine/english_spanish/constructions/noun_joins.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/constructions/token_rules.h"

namespace en_es {
namespace {

constexpr int kSplitCopy = 1309;
constexpr int kSlashDone = 1102;
constexpr int kCopyMark = 1308;
constexpr int kWordMark = 1327;
constexpr int kFeminineThey = 1260;
constexpr int kFeminineI = 1292;
constexpr int kFamiliarYou = 1294;
constexpr unsigned char kTimePointLetter = 0xEA;
constexpr int kNounBase = 16;  // flex header value of the noun paradigms

struct WordMark {
  const char* headword;
  char mark;
};

// Tested in this order; the first match wins.
constexpr WordMark kWordMarks[] = {
    {"one", 'e'},      {"far", 'C'},       {"right", 'B'},      {"could", 'g'},     {"others", 'h'},
    {"anything", 'j'}, {"any one", 'k'},   {"you", 'l'},        {"your", 'm'},      {"yours", 'o'},
    {"yourself", 'n'}, {"those", 'H'},     {"i", 'p'},          {"I", 'p'},         {"like", 'r'},
    {"likely", 'G'},   {"that", 'b'},      {"this", 'c'},       {"most", 'q'},      {"of", 's'},
    {"wish", 't'},     {"little", 'v'},    {"estimated", 'x'},  {"do", 'y'},        {"did", 'A'},
    {"does", 'z'},     {"they", 'D'},      {"them", 'E'},       {"themselves", 'F'}, {"being", 'L'},
    {"who", 'M'},      {"been", 'N'},      {"having", 'O'},     {"my", 'P'},        {"our", 'Q'},
    {"his", 'R'},      {"her", 'S'},       {"its", 'T'},        {"their", 'U'},     {"then", 'V'},
    {"let", 'W'},      {"let us", 'X'},    {"let's", 'X'},      {"to", '1'},        {"whole of", '2'},
};

struct OptionTranslation {
  char mark;
  int16_t paradigm;
  int16_t form;
  const char* text;
};

constexpr OptionTranslation kFeminineTheyForms[] = {{'D', 709, 1, ""}, {'E', 709, 4, ""}, {'F', 709, 4, ""}};
constexpr OptionTranslation kFamiliarYouForms[] = {
    {'l', 702, 1, "t"}, {'m', 603, 1, "tu"}, {'n', 702, 1, "t"}, {'o', 601, 1, "tuy"}};

// The option's translation for the word mark; false when the mark has none.
template <size_t N>
bool SetOptionTranslation(CToken* token, const OptionTranslation (&table)[N], char mark) {
  for (const OptionTranslation& row : table)
    if (row.mark == mark) {
      token->SetTranslation(row.paradigm, row.form, row.text);
      return true;
    }
  return false;
}

bool IsNoun(CEngine* engine, int i) {
  return TokenAt(engine, i) != nullptr && IsNounCode(engine, TokenAt(engine, i)->code);
}
bool IsAdjective(CEngine* engine, int i) {
  return TokenAt(engine, i) != nullptr && IsAdjectiveCode(engine, TokenAt(engine, i)->code);
}
// An adjective reading without a noun reading, not an -ing word; and the reverse.
bool OnlyAdjective(CEngine* engine, int i) {
  return IsAdjective(engine, i) && !IsNoun(engine, i) && Category(engine, i) != 'g';
}
bool OnlyNoun(CEngine* engine, int i) { return IsNoun(engine, i) && !IsAdjective(engine, i) && Category(engine, i) != 'g'; }

// A copy of token from inserted at position to, marked as a distributed
// modifier; the copy has no word record of its own.
bool InsertModifierCopy(CEngine* engine, int from, int to) {
  auto* copy = new (std::nothrow) CToken(*TokenAt(engine, from));
  if (copy == nullptr) return false;
  copy->wordId = -1;
  copy->code[kCopyMark - 1] = '6';
  return engine->wordList->InsertToken(to, copy) != 0;
}

// The K words after the slash's second operand, every second one from n + 3,
// copied in their order after token n.
void CopyGroupWords(CEngine* engine, int n, int k) {
  bool quote = false;
  int f = n + 3;
  int t = n + 1;
  for (int copied = 0; copied < k && TokenAt(engine, f) != nullptr; ++copied, f += 2, ++t) {
    if (IsAdjective(engine, f))
      MakeAdjectiveAt(engine, int16_t(f));
    else if (IsNoun(engine, f))
      MakeNounAt(engine, int16_t(f));
    if (Category(engine, f) == '"') quote = !quote;
    if (!InsertModifierCopy(engine, f, t)) return;
  }
  if (quote && Category(engine, f) == '"') InsertModifierCopy(engine, f, t);
}

// A slash conjunction at i + 1 not distributed yet, and the group from
// i + 2 on; the group's last word, or 0.
int SlashGroupEnd(CEngine* engine, int n) {
  if (n + 4 > TokenCount(engine)) return 0;
  if (Category(engine, n + 1) != 'c' || CodeLetter(engine, n + 1, 5) != '/' ||
      CodeLetter(engine, n + 1, kSlashDone) == '/')
    return 0;
  const int end = g_laterRules.isGroupOfType(engine, 4, 3, int16_t(n + 2), 0, 0);
  return end > n + 2 ? end : 0;
}

// "the domestic and export markets", "domestic/export markets and prices",
// "market/domestic prices": the shared words are copied to each side.
void DistributeCoordinatedModifiers(CEngine* engine, int n) {
  const int count = TokenCount(engine);
  if (n + 5 <= count && (Category(engine, n) == 't' || Category(engine, n) == 's') && OnlyAdjective(engine, n + 1) &&
      Category(engine, n + 2) == 'c' && CodeLetter(engine, n + 2, 5) != '/' && OnlyNoun(engine, n + 3) &&
      CodeLetter(engine, n + 3, 3) != 'b' && IsNoun(engine, n + 4) && !IsNoun(engine, n + 5)) {
    MakeNounAt(engine, int16_t(n + 3));
    MakeNounAt(engine, int16_t(n + 4));
    InsertModifierCopy(engine, n + 4, n + 2);
    return;
  }
  if (OnlyAdjective(engine, n) && OnlyNoun(engine, n + 2)) {
    if (const int end = SlashGroupEnd(engine, n); end != 0) {
      SetCodeLetter(engine, n + 1, kSlashDone, '/');
      MakeAdjectiveAt(engine, int16_t(n));
      MakeNounAt(engine, int16_t(n + 2));
      CopyGroupWords(engine, n, end - n - 2);
    }
    return;
  }
  const char before = n >= 2 ? Category(engine, n - 1) : '\0';
  const bool afterModifier = before != '\0' && (std::strchr("ezg", before) != nullptr || IsAdjective(engine, n - 1));
  if (OnlyNoun(engine, n) && OnlyAdjective(engine, n + 2) && !afterModifier) {
    if (const int end = SlashGroupEnd(engine, n); end != 0) {
      SetCodeLetter(engine, n + 1, kSlashDone, '/');
      MakeNounAt(engine, int16_t(n));
      MakeAdjectiveAt(engine, int16_t(n + 2));
      if (end - n - 2 != 0) CopyGroupWords(engine, n, end - n - 2);
    }
  }
}

// Connector marks, then the headword table, which may overwrite them.
void SetWordMark(CEngine* engine, int n, CToken* token) {
  if (Category(engine, n) == 'j') {
    if (CodeLetter(engine, n, 5) == 'q') {
      SetCodeLetter(engine, n, kWordMark, 'K');
    } else if (CodeLetter(engine, n, 5) == 'Q') {
      SetCodeLetter(engine, n, 5, 'q');
      SetCodeLetter(engine, n, kWordMark, 'J');
    }
  }
  if (const char mark = WordMarkOf(token->sourceText); mark != 0) SetCodeLetter(engine, n, kWordMark, mark);
  if (std::strcmp(token->sourceText, "i") == 0 || std::strcmp(token->sourceText, "I") == 0)
    if (IsOptionSet(engine, "GenderForI", "feminine") != 0) SetCodeLetter(engine, n, kFeminineI, 't');
}

void ApplyPronounOptions(CEngine* engine, int n, CToken* token) {
  const char mark = CodeLetter(engine, n, kWordMark);
  if (IsOptionSet(engine, "TranslationOfThey", "elles") != 0) {
    SetCodeLetter(engine, n, kFeminineThey, 't');
    if (!SetOptionTranslation(token, kFeminineTheyForms, mark)) SetCodeLetter(engine, n, kFeminineThey, '0');
  }
  char familiar = 0;
  if (IsOptionSet(engine, "TranslationOfYou", "thou") != 0) familiar = 't';
  else if (IsOptionSet(engine, "TranslationOfYou", "thoufem") != 0) familiar = 'f';
  if (familiar != 0) {
    SetCodeLetter(engine, n, kFamiliarYou, familiar);
    if (!SetOptionTranslation(token, kFamiliarYouForms, mark)) SetCodeLetter(engine, n, kFamiliarYou, '0');
  }
}

// "those who" and "those which" as "los" and "que"; the first word keeps the
// expression's code.
void SplitThoseWho(CEngine* engine, int n) {
  CToken* token = TokenAt(engine, n);
  if (std::strcmp(token->sourceText, "those who") != 0 && std::strcmp(token->sourceText, "those which") != 0) return;
  char saved[kCodeSize + 1];
  std::memcpy(saved, token->code, sizeof saved);
  const int16_t before = TokenCount(engine);
  SplitMultiwordEntry(engine, int16_t(n), 0);
  if (TokenCount(engine) <= before) return;  // not split: the expression stays whole
  token = TokenAt(engine, n);
  token->SetTranslation(kFixedParadigm, 0, "los");
  std::memcpy(token->code, saved, sizeof saved);
  TokenAt(engine, n + 1)->SetTranslation(kFixedParadigm, 0, "que");
}

// "lots" before a preposition of class h is read as "a lot".
void ReadLotsAsALot(CEngine* engine) {
  const int n = engine->currentWord;
  if (n <= 1 || Category(engine, n) != 'p' || CodeLetter(engine, n, 5) != 'h') return;
  if (std::strcmp(TokenAt(engine, n - 1)->sourceText, "lots") != 0) return;
  InsertLookedUpToken(engine, "a lot", int16_t(n - 1), 1);
}

// "May" (or a month or time noun) after a time-point noun joins it.
void JoinMonthAfterTimePoint(CEngine* engine) {
  int16_t n = engine->currentWord;
  if (n <= 1 || static_cast<unsigned char>(GetNounFeature5At(engine, int16_t(n - 1))) != kTimePointLetter) return;
  const bool modalMay = Category(engine, n) == 'v' && CodeLetter(engine, n, 2) == '3' && CodeLetter(engine, n, 9) == 'm';
  if (GetNounSubclassAt(engine, n) != 't' && !modalMay) return;
  if (modalMay) TokenAt(engine, n)->SetTranslation(int16_t(FlexHeaderValue(kNounBase) + 1), 1, "mayo");
  JoinNounOfTimeNoun(engine, &n);
  engine->currentWord = n;
  if (TokenAt(engine, n) != nullptr) GetClassBlockAt(engine, n, 'n')[3] = 't';
}

bool Is(CEngine* engine, int i, const char* headword) {
  const CToken* token = TokenAt(engine, i);
  return token != nullptr && std::strcmp(token->sourceText, headword) == 0;
}
bool InSet(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// A numeral before a percent sign takes the article: "el 5 %".
void NumeralBeforePercent(CEngine* engine) {
  const int n = engine->currentWord;
  if (Category(engine, n) == 'h' && n < TokenCount(engine) && CodeLetter(engine, n + 1, 3) == '%')
    TokenAt(engine, n)->AddTranslation(kFixedParadigm, 0, "el", false);
}

// "let's not" reads "don't".
void LetUsNot(CEngine* engine) {
  const int n = engine->currentWord;
  if (n < TokenCount(engine) && Is(engine, n, "let's") && Is(engine, n + 1, "not"))
    InsertLookedUpToken(engine, "don't", int16_t(n + 1), 0);
}

// Idioms by look-up: "as me" (i), "this" before a predicative adjective at
// the sentence end (so).
void ReplaceIdioms(CEngine* engine) {
  const int n = engine->currentWord;
  const int count = TokenCount(engine);
  if (n < count && Is(engine, n, "as") && Is(engine, n + 1, "me")) InsertLookedUpToken(engine, "i", int16_t(n + 1), 0);
  if (n < count - 1 && Is(engine, n, "this") && Category(engine, n + 1) == 'a' && InSet(Category(engine, n + 2), ".!?")) {
    int x = n - 1;
    while (x >= 1 && Category(engine, x) == 'd') --x;
    if (x >= 1 && IsVerbCode(engine, TokenAt(engine, x)->code) && GetClassBlockAt(engine, int16_t(x), 'v')[5] != 'b')
      InsertLookedUpToken(engine, "so", int16_t(n), 0);
  }
}

// A count the "one in" phrase takes: below 100, or a round hundred,
// thousand, ten thousand or hundred thousand.
bool IsRoundCount(int32_t v) {
  if (v < 0) return false;
  if (v < 100) return true;
  if (v < 1000) return v % 100 == 0;
  if (v < 10000) return v % 1000 == 0;
  if (v < 100000) return v % 10000 == 0;
  return v % 100000 == 0;
}

// "one in 25": the number becomes an ordinal and "one in" reads "every".
void OneInNumber(CEngine* engine) {
  const int n = engine->currentWord;
  if (n + 1 >= TokenCount(engine) || !Is(engine, n, "one") || !Is(engine, n + 1, "in")) return;
  if (Category(engine, n + 2) != 'h' || IsPhraseBoundaryAfter(engine, int16_t(n + 2)) == 0) return;
  int32_t value = 0;
  char kind = 0;
  GetTokenNumber(engine, int16_t(n + 2), &value, &kind);
  if (!IsRoundCount(value)) return;
  if (kind == '4') TranslateCardinal(engine, int16_t(n + 2), value, '2');
  if (kind == '3') TranslateCardinal(engine, int16_t(n + 2), value, '1');
  InsertLookedUpToken(engine, "every", int16_t(n + 1), 0);
  engine->wordInfo.MergeSpans(TokenAt(engine, n)->wordId, TokenAt(engine, n + 1)->wordId);
  TokenAt(engine, n)->wordId = -1;
  engine->wordList->RemoveWord(n);
}

// The quote that closes reported speech before a verb of saying becomes a
// connector; true when the word rules end here.
bool CloseReportedSpeech(CEngine* engine) {
  const int n = engine->currentWord;
  const int count = TokenCount(engine);
  if (n <= 3 || n >= count || Category(engine, n) != '"') return false;
  int z = n + 1;
  bool comma = Category(engine, n - 1) == ',';
  if (!comma && Category(engine, n + 1) == ',' && n + 1 < count) {
    comma = true;
    z = n + 2;
  }
  if (z > count) return false;
  const bool saying = InSet(Category(engine, z), "vzx") && CodeLetter(engine, z, 13) == 's';
  const bool refused = (Category(engine, z) == 'v' && CodeLetter(engine, z, 2) != '0') ||
                       (n + 2 < count && Category(engine, n + 2) == 'j' && Category(engine, n + 1) == ',');
  if (!saying && !(comma && !refused)) return false;
  if (n > 3 && Category(engine, n - 3) == '"') return true;
  CToken* quote = TokenAt(engine, n);
  quote->code[1161 - 1] = quote->code[0];
  quote->code[0] = 'j';
  quote->code[1] = quote->code[1] == ')' ? 'z' : '"';
  if (z == n + 2) {
    char saved[30];
    CToken* next = TokenAt(engine, n + 1);
    std::memcpy(saved, quote->code, sizeof saved);
    std::memcpy(quote->code, next->code, sizeof saved);
    std::memcpy(next->code, saved, sizeof saved);
  }
  if (InSet(Category(engine, z), "vzx")) SetCodeLetter(engine, z, 9, 'Y');
  return true;
}

// "some of", "any of": a pronominal quantifier before the preposition reads
// as an adjective.
void PronominalQuantifier(CEngine* engine) {
  const int n = engine->currentWord;
  if (n >= TokenCount(engine) || Category(engine, n) != 's' || CodeLetter(engine, n, 5) != 'o') return;
  if (Category(engine, n + 1) != 'p' || CodeLetter(engine, n + 1, 5) != '8') return;
  if (n > 1 && (InSet(Category(engine, n - 1), "st") ||
                std::strncmp(TokenAt(engine, n - 1)->code, "0s", 2) == 0))
    return;
  char* code = TokenAt(engine, n)->code;
  std::memset(code, ' ', 30);
  std::memcpy(code, "a0000000a", 9);
  code[1224 - 1] = 'o';
}

// Words whose capital Spanish does not keep lose the case letter 'L'.
void DropCapitalMark(CEngine* engine) {
  const int16_t n = engine->currentWord;
  CToken* token = TokenAt(engine, n);
  if (token == nullptr || token->code[29] != 'L') return;
  const bool adjective = IsAdjectiveCode(engine, token->code) && GetAdjectiveFeature6At(engine, n) == 'n';
  const bool noun = IsNounCode(engine, token->code) && GetClassExtBlockAt(engine, n, 'n')[46] == 'L';
  if (adjective || noun) token->code[29] = ' ';
}

// An abbreviation and its point before a noun: the point goes; at the
// sentence start the abbreviation takes the noun's capital.
void DropAbbreviationPoint(CEngine* engine) {
  const int n = engine->currentWord;
  if (CodeLetter(engine, n, 3) != '*' || (Category(engine, n) != 'p' && CodeLetter(engine, n, 2) != '8')) return;
  if (n + 2 > TokenCount(engine) || IsNounAt(engine, int16_t(n + 2)) == 0 || Category(engine, n + 1) != '.') return;
  if (CodeLetter(engine, n + 1, 4) == '1') SetCodeLetter(engine, n + 2, kPosCaseLetter, 'L');
  const int before = n - CountOpenBracketsBefore(engine, int16_t(n)) - 1;
  const bool start = n == 1 || before <= 0 || InSet(Category(engine, before), ".!?\xAD\xA8\xE9") ||
                     std::strcmp(TokenAt(engine, before)->tokenText, "..") == 0;
  if (start && CodeLetter(engine, n + 2, kPosCaseLetter) == 'L' && CodeLetter(engine, n, 4) == '1') SetCodeLetter(engine, n, kPosCaseLetter, 'L');
  engine->wordList->RemoveWord(n + 1);
}

// The last token takes over the record of the first, which then spans
// first..last; the tokens before it leave the list.
void FoldIntoLast(CEngine* engine, int first, int last) {
  CToken* kept = TokenAt(engine, last);
  CToken* head = TokenAt(engine, first);
  engine->wordInfo.InheritSpan(head->wordId, kept->wordId);
  kept->wordId = head->wordId;
  head->wordId = -1;
  for (int k = last - 1; k >= first; --k) engine->wordList->RemoveWord(k);
}

// Number token h of an age phrase: "a la edad de" in front and the years
// after it, a following time noun's own word (removed) or "a\xA4o".
void TranslateAgeNumber(CEngine* engine, int h, int16_t form) {
  CToken* number = TokenAt(engine, h);
  number->AddTranslation(kFixedParadigm, 0, "a la edad de", false);
  if (h < TokenCount(engine) && Category(engine, h + 1) == 'n' && CodeLetter(engine, h + 1, 7) == 't' &&
      FirstVariant(engine, h + 1) != nullptr) {
    const TranslationVariant unit = *FirstVariant(engine, h + 1);
    number->AddTranslation(unit.paradigm, form, unit.text, true);
    InheritTokenSpan(engine, h, h + 1);
    engine->wordList->RemoveWord(h + 1);
  } else {
    number->AddTranslation(int16_t(FlexHeaderValue(kNounBase) + 1), form, "a\xA4o", true);
  }
  FixWordTranslations(engine, int16_t(h));
  std::memcpy(number->code, engine->blankCode, kCodeSize);
  std::memset(number->code, ' ', 30);
  std::memcpy(number->code, "d0000000", 8);
}

// "John, age 25,": the number, between the commas' texts, becomes an
// adjective that takes the commas' record.
bool ApplyAgeApposition(CEngine* engine, int n) {
  if (n <= 2 || GetNounSubclassAt(engine, int16_t(n - 2)) != 'p' || Category(engine, n - 1) != ',' ||
      Category(engine, n + 1) != 'h' || Category(engine, n + 2) != ',')
    return false;
  CToken* number = TokenAt(engine, n + 1);
  if (const TranslationVariant* open = FirstVariant(engine, n - 1); open != nullptr)
    number->AddTranslation(open->paradigm, open->form, open->text, false);
  number->AddTranslation(kFixedParadigm, 0, "a\xA4os de edad", true);
  if (const TranslationVariant* close = FirstVariant(engine, n + 2); close != nullptr)
    number->AddTranslation(close->paradigm, close->form, close->text, true);
  std::memcpy(number->code, engine->blankCode, kCodeSize);
  std::memcpy(number->code, "a0p000000", 9);
  number->code[1291 - 1] = 'a';
  number->code[1264 - 1] = 'p';
  CToken* open = TokenAt(engine, n - 1);
  engine->wordInfo.InheritSpan(open->wordId, TokenAt(engine, n + 2)->wordId);
  number->wordId = open->wordId;
  open->wordId = -1;
  engine->wordList->RemoveWord(n + 2);
  engine->wordList->RemoveWord(n);
  engine->wordList->RemoveWord(n - 1);
  engine->currentWord = int16_t(n - 1);
  return true;
}

// "at the age of 30" (years always plural) and "at age 1" or "at age 3
// months" (years by the number) become one token for the number, and so does
// the apposition "John, age 25,".
void ApplyAgePhrases(CEngine* engine) {
  const int n = engine->currentWord;
  if (!Is(engine, n, "age") || n + 1 >= TokenCount(engine) || n < 2) return;
  if (ApplyAgeApposition(engine, n)) return;
  if (n > 2 && Category(engine, n - 2) == 'p' && CodeLetter(engine, n - 2, 5) == 'z' && Category(engine, n - 1) == 't' &&
      CodeLetter(engine, n - 1, 4) == '0' && Category(engine, n + 1) == 'p' && CodeLetter(engine, n + 1, 5) == 'h' &&
      Category(engine, n + 2) == 'h') {
    TranslateAgeNumber(engine, n + 2, 2);
    FoldIntoLast(engine, n - 2, n + 2);
    engine->currentWord = int16_t(n - 2);
  } else if (Category(engine, n - 1) == 'p' && CodeLetter(engine, n - 1, 5) == 'z' && Category(engine, n + 1) == 'h') {
    int32_t value = 0;
    char kind = '0';
    GetTokenNumber(engine, int16_t(n + 1), &value, &kind);
    TranslateAgeNumber(engine, n + 1, NumberFormFor(value, 0));
    FoldIntoLast(engine, n - 1, n + 1);
    engine->currentWord = int16_t(n - 1);
  }
}

// A name-like noun that belongs to the next word joins it with its readings.
void JoinNounIntoNext(CEngine* engine) {
  const int16_t n = engine->currentWord;
  if (n >= TokenCount(engine) || GetNounSubclassAt(engine, n) != 'p' || GetNounFeature8At(engine, n) != 'g') return;
  if (GetNounFeature5At(engine, int16_t(n + 1)) != 'l') return;
  JoinTokenRange(engine, n, int16_t(n + 1), int16_t(n + 1));
  const CTranslationList* first = TokenAt(engine, n)->GetAt(0);
  CToken* next = TokenAt(engine, n + 1);
  for (int v = 0; first != nullptr && v < first->Count(); ++v) {
    const TranslationVariant* variant = first->GetAt(v);
    next->AddTranslation(variant->paradigm, variant->form, variant->text, true);
  }
  g_laterRules.setWordBlockClassLetter(engine, int16_t(n + 1), 'N', 1);
  engine->wordList->RemoveWord(n);
}

}  // namespace

char WordMarkOf(const char* headword) {
  if (headword == nullptr) return 0;
  // The first letters first: most words meet no row.
  for (const WordMark& row : kWordMarks)
    if (row.headword[0] == headword[0] && std::strcmp(row.headword, headword) == 0) return row.mark;
  return 0;
}

void ApplyWordRules(CEngine* engine) {
  const int n = engine != nullptr ? engine->currentWord : 0;
  CToken* token = TokenAt(engine, n);
  if (token == nullptr) return;
  SetCodeLetter(engine, n, kSplitCopy, CodeLetter(engine, n, 3));
  DistributeCoordinatedModifiers(engine, n);
  token = TokenAt(engine, n);
  SetWordMark(engine, n, token);
  ApplyPronounOptions(engine, n, token);
  SplitThoseWho(engine, n);
  NumeralBeforePercent(engine);
  ReadLotsAsALot(engine);
  LetUsNot(engine);
  OneInNumber(engine);
  ReplaceIdioms(engine);
  RecodeMarkedNounBlock(engine);
  if (CloseReportedSpeech(engine)) return;
  JoinMonthAfterTimePoint(engine);
  PronominalQuantifier(engine);
  DropCapitalMark(engine);
  DropAbbreviationPoint(engine);
  JoinNounOfNoun(engine);
  const int16_t at = engine->currentWord;
  if (TokenAt(engine, at) != nullptr && g_laterRules.isSingularDeterminer(engine, TokenAt(engine, at)->code) != 0)
    ApplyNumberNounRules(engine, int16_t(at + 2));
  ApplyAgePhrases(engine);
  JoinNounIntoNext(engine);
}

}  // namespace en_es
