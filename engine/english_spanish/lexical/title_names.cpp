// Names joined beside title nouns.
#include "engine/english_spanish/lexical/title_names.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/token_coding.h"

namespace en_es {
namespace {

constexpr size_t kNameMax = 126;  // a joined name stays below 127 characters
// Compared as an unsigned char, since a signed plain char could not equal 0xA2.
constexpr unsigned char kNameVerbMark = 0xA2;
constexpr char kNounHead[] = "n00000000";

// Gives null without a word list; the helpers below turn a missing token into '\0', which matches
// none of the categories or case letters tested.
CToken* At(CEngine* engine, int i) { return engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr; }
int Count(CEngine* engine) { return engine->wordList != nullptr ? engine->wordList->Count() : 0; }
char Category(CEngine* engine, int i) {
  const CToken* t = At(engine, i);
  return t != nullptr ? t->code[0] : '\0';
}
char CaseOf(CEngine* engine, int i) {
  const CToken* t = At(engine, i);
  return t != nullptr ? t->code[29] : '\0';
}
// 'L' marks a capital first letter and 'C' a word in capitals; a blank marks lower case.
bool IsCapitalised(CEngine* engine, int i) {
  const char c = CaseOf(engine, i);
  return c == 'L' || c == 'C';
}
bool IsQuote(char c) { return c == '"' || c == '\'' || c == '`'; }
bool IsSentenceEnd(char c) { return c == '.' || c == '?' || c == '!'; }

// Blanks at the second and the next-to-last position go (both together,
// when the text is longer than four characters and holds both).
void TrimQuoteBlanks(std::string* text) {
  const size_t n = text->size();
  if (n > 4 && (*text)[1] == ' ' && (*text)[n - 2] == ' ') {
    // The later blank goes first, so that the index of the earlier one still holds. The 16
    // characters of '" Grand Palace "' become the 14 of '"Grand Palace"'.
    text->erase(n - 2, 1);
    text->erase(1, 1);
  }
}

// The standard join of tokens first..last.
std::string Join(CEngine* engine, int first, int last) {
  std::string text;
  for (int k = first; k <= last; ++k) {
    text += At(engine, k)->tokenText;
    text += ' ';
  }
  if (!text.empty()) text.pop_back();
  TrimQuoteBlanks(&text);
  return text;
}

// The name becomes the current token's text and its entry.
void SetNameTexts(CEngine* engine, const std::string& name) {
  CopyText(engine->tokenText, name.c_str());
  CopyText(engine->tokenText2, name.c_str());
  ResetCurrentToken(engine, name.c_str());
}

// The joined name as a noun token in place of token `index`, ending at `end`.
bool StoreName(CEngine* engine, const std::string& name, int index, int16_t end) {
  SetNameTexts(engine, name);
  engine->entryRecords[0].code[0] = 'n';
  return AddWordFromLookupAt(engine, engine->entryRecords[0], int16_t(index), end) != 0;
}

// Runs from the last token down, as each removal shifts the tokens after it. An empty range
// removes nothing.
void RemoveRange(CEngine* engine, int first, int last) {
  for (int k = last; k >= first; --k) engine->wordList->RemoveWord(k);
}

// Sentence start of the title noun at i.
int SentenceStart(CEngine* engine, int i) {
  // A first token of category 0xE9 is not counted as part of the sentence. With a full stop at
  // token 4 and the noun at 7, the start is 5.
  int s = Category(engine, 1) == '\xE9' ? 2 : 1;
  for (int k = i - 1; k >= s; --k)
    if (IsSentenceEnd(Category(engine, k))) return k + 1;
  return s;
}

// Joins "Hilton and Ritz" into the token of the first word. In "the Hilton and Ritz hotel" the
// noun is token 5, the words are 2 and 4 and the conjunction is 3, so at least three tokens must
// stand before the noun. A blank case letter on either word refuses the pair.
bool CoordinatedName(CEngine* engine, int i) {
  if (i <= 3 || Category(engine, i - 2) != 'c' || CaseOf(engine, i - 1) == ' ' || CaseOf(engine, i - 3) == ' ')
    return false;
  CToken* first = At(engine, i - 3);
  const CToken* conjunction = At(engine, i - 2);
  char text[kTokenTextSize];
  CopyText(text, first->tokenText);
  // The case letter is applied to copies, so the tokens' own texts stay as they are.
  ApplyCaseLetterToText(engine, CaseOf(engine, i - 3), text);
  char second[kTokenTextSize];
  CopyText(second, At(engine, i - 1)->tokenText);
  ApplyCaseLetterToText(engine, CaseOf(engine, i - 1), second);
  // This points into the conjunction's token, so it must be used before that token is removed
  // below. Without a variant the two words are joined with nothing between them.
  const TranslationVariant* link = conjunction->GetVariant(0, 0);
  first->SetTranslation(kFixedParadigm, 0, text);
  std::memcpy(first->code, kNounHead, std::strlen(kNounHead));
  // Must come before the removals, while i is still the index of the title noun.
  MakeNounAt(engine, int16_t(i));
  if (link != nullptr) first->AddTranslation(kFixedParadigm, 0, link->text, true);
  first->AddTranslation(kFixedParadigm, 0, second, true);
  first->code[28] = ' ';
  // The higher index goes first so that i - 2 still names the conjunction. The current word then
  // moves with the noun, from 5 to 3 in the example above.
  engine->wordList->RemoveWord(i - 1);
  engine->wordList->RemoveWord(i - 2);
  engine->currentWord = int16_t(engine->currentWord - 2);
  return true;
}

// 1 joined, 0 not, -1 no quoted name found.
int QuotedNameBefore(CEngine* engine, int i, int s) {
  if (i <= 2 || !IsQuote(Category(engine, i - 1))) return -1;
  for (int j = i - 2; j >= s; --j) {
    if (!IsQuote(Category(engine, j)) || !IsCapitalised(engine, j + 1) || i - j >= 6) continue;
    std::string name = At(engine, j)->tokenText;
    for (int k = j + 1; k <= i - 2; ++k) {
      name += At(engine, k)->tokenText;
      name += ' ';
    }
    name.pop_back();
    TrimQuoteBlanks(&name);
    // The loop collected only the opening quote and the words, so the opening mark is repeated at
    // the end unless the name already ends in it.
    if (!name.empty() && name.front() != name.back()) name += At(engine, j)->tokenText[0];
    if (name.size() > kNameMax) return 0;
    MakeNounAt(engine, int16_t(i));
    if (!StoreName(engine, name, j, At(engine, j)->endPosition)) return 0;
    At(engine, j)->code[0] = 'n';
    // The noun moves next to the name, and what is left of the quotation is removed behind it.
    // With the quote at 2 and the noun at 6, tokens 6 and 3 change places, 4 to 6 go, and the noun
    // is current at 3.
    engine->wordList->Swap(i, j + 1);
    RemoveRange(engine, j + 2, i);
    engine->currentWord = int16_t(j + 1);
    return 1;
  }
  return -1;
}

}  // namespace

// Tries the pair, then the quoted name, then the run of words. The current word index still points
// at the title noun after a join, though the noun has moved left if tokens were removed.
int16_t ApplyLcCaseRule(CEngine* engine) {
  const int i = engine->currentWord;
  if (At(engine, i) == nullptr || i < 2) return 0;
  // A verb with this mark two tokens before the noun blocks all three forms.
  if (i > 2 && Category(engine, i - 2) == 'v' && static_cast<unsigned char>(At(engine, i - 2)->code[12]) == kNameVerbMark)
    return 0;
  if (CoordinatedName(engine, i)) return 1;
  const int s = SentenceStart(engine, i);
  const int quoted = QuotedNameBefore(engine, i, s);
  if (quoted >= 0) return int16_t(quoted);
  if (!IsCapitalised(engine, i - 1) || Category(engine, i - 1) == 't') return 0;
  const char letter = CaseOf(engine, i - 1);
  int c = i - 1;
  // A word that opens the sentence is capitalised in any case, so it does not count as a name. The
  // loop below stops short of it too: in "Grand Palace hotel" only "Palace" is taken.
  if (s >= c) return 0;
  for (int k = i - 2; k > s; --k) {
    if (CaseOf(engine, k) != letter || Category(engine, k) == 't') break;
    c = k;
  }
  std::string name;
  for (int k = c; k <= i - 1; ++k) {
    name += At(engine, k)->tokenText;
    name += ' ';
  }
  name.pop_back();
  if (name.size() > 1 && name[1] == ' ') name.erase(1, 1);
  if (name.size() > 1 && name[name.size() - 2] == ' ') name.erase(name.size() - 2, 1);
  // Tested before the first change to the list, so a name that is too long leaves everything as it
  // was.
  if (name.size() > kNameMax) return 0;
  MakeNounAt(engine, int16_t(i));
  CToken* first = At(engine, c);
  // The id and the end are read before the store below puts another token at c; the id is then
  // given back, so the joined name keeps its link to the source text.
  const int32_t id = first->wordId;
  const int16_t end = first->endPosition;
  engine->wordInfo.InheritSpan(id, At(engine, i - 1)->wordId);
  SetNameTexts(engine, name);
  engine->tokenCase = letter;
  engine->entryRecords[0].code[0] = 'n';
  if (AddWordFromLookupAt(engine, engine->entryRecords[0], int16_t(c), end) == 0) return 0;
  At(engine, c)->wordId = id;
  At(engine, c)->code[0] = 'n';
  // A one-word name already stands beside the noun. For "the Grand Palace hotel", with i at 4 and
  // c at 2, the noun changes places with token 3, token 4 is removed and the current word becomes
  // 3.
  if (i != c + 1) {
    engine->wordList->Swap(i, c + 1);
    RemoveRange(engine, c + 2, i);
    engine->currentWord = int16_t(c + 1);
  }
  return 1;
}

// A quoted name becomes a token of its own after the noun, while a single unquoted word goes into
// the noun's translation. A conjunction or comma after the noun rules out both.
int16_t ApplyClCaseRule(CEngine* engine) {
  const int i = engine->currentWord;
  const int n = Count(engine);
  if (At(engine, i) == nullptr || i >= n) return 0;
  const char next = Category(engine, i + 1);
  if (next == 'c' || next == ',') return 0;
  // The search must not leave the sentence: e is the token before the next end mark, or the last
  // token when there is none.
  int e = n;
  for (int k = i; k <= n; ++k)
    if (IsSentenceEnd(Category(engine, k))) {
      e = k - 1;
      break;
    }
  // Three tokens at least must follow the noun: a quote, a word and a quote.
  if (i < n - 2 && IsQuote(next)) {
    for (int j = i + 2; j <= e; ++j) {
      if (!IsQuote(Category(engine, j))) {
        if (!IsCapitalised(engine, j)) return 0;
        continue;
      }
      const std::string name = Join(engine, i + 1, j);
      if (name.size() > kNameMax) return 0;
      MakeNounAt(engine, int16_t(i));
      if (!StoreName(engine, name, i + 1, At(engine, j)->endPosition)) return 0;
      At(engine, i + 1)->code[0] = 'n';
      RemoveRange(engine, i + 2, j);
      // Moves the current word from the noun to the name just stored.
      engine->currentWord = int16_t(engine->currentWord + 1);
      return 1;
    }
    // An opening quote with no closing one in the sentence ends the rule; the single-word form is
    // not tried.
    return 0;
  }
  if (i + 1 > e || !IsCapitalised(engine, i + 1)) return 0;
  const std::string name = Join(engine, i + 1, i + 1);
  if (name.size() > kNameMax) return 0;
  MakeNounAt(engine, int16_t(i));
  // The name is added as a fixed part, so "río" and "Thames" are carried by one token. The name's
  // own token then goes, and the current index stays right because it was after the noun.
  At(engine, i)->AddTranslation(kFixedParadigm, 0, name.c_str(), true);
  engine->wordList->RemoveWord(i + 1);
  return 1;
}

// The rule before the noun has priority; the one after it is tried only when the first changed
// nothing.
int16_t ApplyTitleNounCaseRules(CEngine* engine) {
  const int i = engine->currentWord;
  const CToken* t = At(engine, i);
  if (t == nullptr || t->code[0] != 'n' || t->code[5] != 'c' || t->code[29] != ' ') return 0;
  if (i > 2 && ApplyLcCaseRule(engine) != 0) return 1;
  if (engine->currentWord < Count(engine) && ApplyClCaseRule(engine) != 0) return 1;
  return 0;
}

}  // namespace en_es
