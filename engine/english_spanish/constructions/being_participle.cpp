// "being" with a participle: "being (very) built" becomes one passive -ing
// token carrying the participle's translations; degree adverbs in between
// read "demasiado" or "muy". After a form of "be" (is being built) the words
// stay for the group analysis.
#include "engine/english_spanish/constructions/being_participle.h"

#include <cstring>

#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/construction_hooks.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/contractions.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {
namespace {

constexpr int kTemplateZeros = 26;
constexpr int kBeingMarkPosition = 1104;
constexpr int kPassiveMarkPosition = 1136;
constexpr int kGerundKindPosition = 1257;
constexpr int kPhraseHeadPosition = 1331;
constexpr char kTooMuch[] = "demasiado";
constexpr char kVery[] = "muy";

bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
char Sub(CEngine* engine, int i) { return CodeLetter(engine, i, 2); }
bool IsAdverbial(CEngine* engine, int i, int verb) {
  return i <= TokenCount(engine) && g_laterRules.isAdverbLike(engine, int16_t(i), int16_t(verb));
}
char AdverbBlockLetter(CEngine* engine, int i, int k) {
  const char* block = GetClassBlockAt(engine, int16_t(i), 'd');
  return block != nullptr ? block[k - 1] : '0';
}

// A form of "be" before n with only adverbs between: a progressive passive.
bool AfterFormOfBe(CEngine* engine, int n) {
  for (int k = n - 1; k >= 1; --k) {
    if (In(Category(engine, k), ";:.!?")) return false;
    if (Sub(engine, k) != '1') continue;
    for (int j = k + 1; j < n; ++j)
      if (!IsAdverbial(engine, j, k)) return false;
    return true;
  }
  return false;
}

// The index of the participle after the adverbs from n + 1 on, or 0.
int FindParticiple(CEngine* engine, int n) {
  const int count = TokenCount(engine);
  int c = 0;
  bool list = false;
  int f = n + 1;
  for (; f <= count; ++f) {
    if (IsAdverbial(engine, f, n)) continue;
    const char category = Category(engine, f);
    if (category == ',') {
      if (c != 0) {
        if (f > c + 1 && !list) {
          c = 0;
          continue;
        }
        break;
      }
      c = f;
      list = f > n + 1 && IsAdverbial(engine, f + 1, 0);
      continue;
    }
    if (category == 'c') {
      if (f <= n + 1 || !IsAdverbial(engine, f + 1, 0)) break;
      c = f;
      list = true;
      continue;
    }
    break;
  }
  if (f > count || c == f - 1 || !In(Category(engine, f), "ez")) return 0;
  return f;
}

// The word that the correlative adverb at i modifies, from the group stage;
// 0 while that stage is not there.
int16_t FindPhraseHead(CEngine* engine, int16_t i) {
  const auto find = engine->specialHooks.findCorrelativePartner;
  return find != nullptr ? find(engine, i, 0) : int16_t(0);
}

// The adverb at i takes the reading it has before a participle; answers
// true when it found the head of its phrase.
bool ReadAdverb(CEngine* engine, int i) {
  CToken* token = TokenAt(engine, i);
  const int16_t at = int16_t(i);
  bool headFound = false;
  const char sub = Sub(engine, i);
  const bool plain = Category(engine, i) == '0';
  if (IsAdverbCode(engine, GetWordCode(engine, at)) && AdverbBlockLetter(engine, i, 2) == 'c') {
    token->SetTranslation(kFixedParadigm, 0, kTooMuch);
  } else if (plain && sub == '\xA8') {
    KeepAdverbTranslations(engine, at);
  } else if (plain && sub == 's') {
    TranslationVariant* first = FirstVariant(engine, i);
    if (CodeLetter(engine, i, 5) == 't' && first != nullptr) first->form = 3;
  } else if (plain && sub == 'c') {
    if (CodeLetter(engine, i, 9) != 'd') {
      KeepAdverbTranslations(engine, at);
    } else if (const int16_t h = FindPhraseHead(engine, at); h != 0) {
      KeepAdverbTranslations(engine, at);
      SetCodeLetter(engine, h, kPhraseHeadPosition, 'e');
      headFound = true;
    } else {
      KeepAdjectiveTranslations(engine, at);
    }
  } else if (plain && sub == 'l') {
    if (token->FindHomonymWithCodeChar(kAdverbMarks) == 0) token->KeepHomonymsWithCodeChar("\xFE");
    KeepAdverbTranslations(engine, at);
  } else if (plain && sub == 'r') {
    KeepAdverbTranslations(engine, at);
    if (Category(engine, i - 1) == 'd' && CodeLetter(engine, i - 1, 6) == 'c')
      if (CToken* before = TokenAt(engine, i - 1)) before->KeepHomonymsWithCodeChar("!");
  } else if (plain && sub == '9') {
    KeepAdverbTranslations(engine, at);
  } else if (plain && sub == 'q' && CodeLetter(engine, i, 5) == '\xA8') {
    token->SetTranslation(kFixedParadigm, 0, kVery);
  } else if (plain && sub == 'q') {
    KeepAdverbTranslations(engine, at);
  }
  token = TokenAt(engine, i);
  if (token != nullptr) token->DropHomonymsWithCodeChar(ALL_VARIANT_MARKS);
  return headFound;
}

// The code of the joined token: the participle's first positions over the
// template code, then the passive -ing letters.
void BuildPassiveCode(CEngine* engine, int n, int f, bool headFound, char* code) {
  const char* participle = TokenAt(engine, f)->code;
  const int copied = GetClassExtLength('v') + 30;
  std::memcpy(code, participle, size_t(copied));
  std::memcpy(code, "gpR0", 4);
  const char voice = participle[16];
  if (voice == '\0' || voice == ' ' || voice == '0') {
    code[4] = '0';
    code[5] = '0';
  } else {
    code[4] = 'd';
    code[5] = voice == 'v' ? '0' : voice;
  }
  code[8] = participle[17];
  code[9] = participle[18];
  code[11] = In(participle[8], "fb") ? 'r' : 'i';
  code[26] = '0';
  if (CodeLetter(engine, n, 3) == '6') code[kBeingMarkPosition - 1] = 'H';
  code[kPassiveMarkPosition - 1] = 'Z';
  code[kGerundKindPosition - 1] = 'a';
  if (headFound) code[kPhraseHeadPosition - 1] = 'c';
  g_laterRules.copyGovernmentPairs(engine, code, code, 'p', 'i');
}

// The participle at f keeps the translations it has after "being".
void ReadParticiple(CEngine* engine, int f) {
  const int16_t at = int16_t(f);
  char* code = GetWordCode(engine, at);
  if (IsAdjectiveCode(engine, code) && CodeLetter(engine, f, 16) == 'x') {
    KeepAdjectiveTranslations(engine, at);
    return;
  }
  KeepVerbTranslations(engine, at);
  CToken* token = TokenAt(engine, f);
  token->KeepHomonymsWithCodeChar("\x11");
  token->DropHomonymsWithCodeChar("K");
  token->EraseCodeChars("J");
  if (IsNounCode(engine, GetWordCode(engine, at))) DropNounReadingAt(engine, at);
  token = TokenAt(engine, f);
  if (token->KeepHomonymsWithCodeChar("!") == 0) token->DropHomonymsWithCodeChar("%");
}

}  // namespace

int16_t ApplyBeingParticipleRule(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  const int n = engine->currentWord;
  if (TokenAt(engine, n) == nullptr || AfterFormOfBe(engine, n)) return 0;
  char code[kCodeSize + 1];
  std::memset(code, ' ', kCodeSize);
  std::memset(code, '0', kTemplateZeros);
  code[kCodeSize] = '\0';
  if (CToken* next = TokenAt(engine, n + 1); next != nullptr && next->KeepHomonymsWithCodeChar("A") != 0) {
    std::memset(code, ' ', 30);
    std::memcpy(code, "a0000000a", 9);
  }
  const int f = FindParticiple(engine, n);
  if (f == 0) return 0;
  bool headFound = false;
  for (int i = n + 1; i < f; ++i) headFound = ReadAdverb(engine, i) || headFound;
  BuildPassiveCode(engine, n, f, headFound, code);
  ReadParticiple(engine, f);

  // The participle takes over the -ing word's record, which now spans both.
  CToken* being = TokenAt(engine, n);
  CToken* participle = TokenAt(engine, f);
  engine->wordInfo.InheritSpan(being->wordId, participle->wordId);
  participle->wordId = being->wordId;
  being->wordId = -1;
  engine->wordList->RemoveWord(n);
  for (int adverbs = f - n - 1; adverbs > 0; --adverbs) {
    JoinWords(engine, int16_t(n), int16_t(n + 1), int16_t(n + 1));
    engine->wordList->RemoveWord(n);
  }
  std::memcpy(TokenAt(engine, n)->code, code, kCodeSize + 1);
  engine->currentWord = int16_t(n - 1);
  return 1;
}

}  // namespace en_es
