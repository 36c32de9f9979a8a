// Word marks, pronoun options and "those who".
#include "engine/english_spanish/constructions/word_rules.h"

#include <cstring>
#include <new>

#include "engine/english_spanish/core/core_stand_ins.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/constructions/constructions_stand_ins.h"
#include "engine/english_spanish/constructions/noun_joins.h"
#include "engine/english_spanish/constructions/token_access.h"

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
  const int end = IsGroupOfType(engine, 4, 3, int16_t(n + 2), 0, 0);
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

}  // namespace

char WordMarkOf(const char* headword) {
  if (headword == nullptr) return 0;
  for (const WordMark& row : kWordMarks)
    if (std::strcmp(row.headword, headword) == 0) return row.mark;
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
  ReadLotsAsALot(engine);
  RecodeMarkedNounBlock(engine);
  JoinMonthAfterTimePoint(engine);
  JoinNounOfNoun(engine);
}

}  // namespace en_es
