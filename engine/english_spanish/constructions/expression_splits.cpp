// Dictionary expressions split back into their words: the test that asks for
// it, the split (every word looked up again, or the last word detached) and
// the test on the last word of an expression.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/english_spanish/constructions/expression_splits.h"
#include "engine/english_spanish/core/preposition_choice_row.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {
namespace {

// Takes dictionary expressions that became one token apart again. One function only tests whether
// the context asks for it; SplitMultiwordEntry does the work, looking up every word anew or
// detaching just the last. SplitExpressionTail tries the last word as a temporary token, takes it
// out again and, if it fits what follows, splits the expression and lets JoinPhraseFrom look for a
// longer phrase from that last word. The look-ups work through the engine's shared token fields
// and records, so these must be set before tokens are built. Word ids move along with the words to
// keep their spans.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

std::string Headword(const CToken* token) {
  // The read stops at the size of the field even if no terminator is found. Trailing blanks go, so
  // that a blank found later does stand between two words.
  std::string text(token->sourceText, strnlen(token->sourceText, kHeadwordSize - 1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The word looked up into the engine's current records; a capitalised word
// is tried again lowered. True when found.
bool LookUpWord(CEngine* engine, std::string* word, DictEntryRecord* entry) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    int16_t status = 0, length = 0, dict = 0, used = 0;
    int32_t result = 0;
    char key[kHeadwordSize];
    CopyCut(key, word->c_str(), kHeadwordSize - 1);
    InitDictEntryRecord(entry);
    LookUpEntry(engine, key, entry, &engine->lookupRecord, &length, &status, &dict, &used, 0, 0, &result);
    if (status != 0) return true;
    // A second try makes sense only if lowering changes the first letter. The caller's word is
    // changed itself, so after a failure it stays lowered.
    if (attempt == 1 || word->empty() || (*word)[0] == ToLowerCp850(engine, (*word)[0])) return false;
    (*word)[0] = ToLowerCp850(engine, (*word)[0]);
  }
  return false;
}

// The look-up of a phrase text; the length it covers from its first letter,
// 0 when nothing was found.
int16_t LookUpPhrase(CEngine* engine, const std::string& text, DictEntryRecord* entry, LookupRecord* found) {
  int16_t status = 0, length = 0, dict = 0, used = 0;
  int32_t result = 0;
  char key[256];
  CopyCut(key, text.c_str(), sizeof key - 1);
  InitDictEntryRecord(entry);
  LookUpEntry(engine, key, entry, found, &length, &status, &dict, &used, 0, 0, &result);
  return status != 0 ? length : 0;
}

// An expression that splits only in context ('R' at 3: "used to") after a
// form of "be", adverbs between, is the passive of its first word: every
// word is looked up again ("is used to build": es utilizado para construir).
bool AfterBeInContext(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr || token->code[2] != 'R') return false;
  // Steps back over adverbs: in "is often used to" it passes "often" and tests "is". At the start
  // of the list b reaches 0 and the answer is false.
  int16_t b = int16_t(i - 1);
  while (b >= 1 && Category(engine, b) == 'd') --b;
  return b >= 1 && In(Category(engine, b), "vi") && CodeLetter(engine, b, 14) == 'r';
}

}  // namespace

int16_t NeedsMultiwordSplit(CEngine* engine, int16_t n) {
  if (TokenAt(engine, n) == nullptr) return 0;
  const char c = Category(engine, n);
  if (c == 'v' && n > 1 && In(Category(engine, n - 1), "tsa")) return 1;
  if (c == 'a' && CodeLetter(engine, n, 3) == 'r') return 1;
  const std::string head = Headword(TokenAt(engine, n));
  // The size test guards the subtraction. "used to" has seven letters, so the last three are
  // compared from index 4.
  if (head.size() >= 3 && head.compare(head.size() - 3, 3, " to") == 0 && CodeLetter(engine, n, 5) != 'l' &&
      n < TokenCount(engine) && In(Category(engine, n + 1), "vyi"))
    return 1;
  if (CodeLetter(engine, n, 3) == 'r') {
    auto verb1 = [&](int k) { return TokenAt(engine, k) != nullptr && In(Category(engine, k), "vieg") &&
                                     CodeLetter(engine, k, 2) == '1'; };
    // The verb may stand right before the expression or one word further back, and a noun group
    // must also start right behind the expression.
    const bool before = (n >= 2 && verb1(n - 1)) || (n >= 3 && verb1(n - 2));
    if (before && In(c, "ze") && CodeLetter(engine, n, 18) == '0' &&
        g_laterRules.isGroupOfType(engine, 4, 3, int16_t(n + 1), 0, 0) != 0)
      return 1;
  }
  return 0;
}

int16_t IsObjectClausePhrase(CEngine* engine, int16_t n) {
  if (TokenAt(engine, n) == nullptr || n <= 1 || Category(engine, n) != 'd' || CodeLetter(engine, n, 5) != 'K') return 0;
  const bool connector = Category(engine, n - 1) == '0' && CodeLetter(engine, n - 1, 2) == 'l';
  return In(Category(engine, n - 1), "vz\xAF") || connector ? 1 : 0;
}

void SplitMultiwordEntry(CEngine* engine, int16_t i, int16_t joinPrevious) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return;
  // The look-ups and the new tokens use these engine fields, so they are taken from the expression
  // while its token is still in the list.
  engine->tokenCase = token->code[29];
  engine->tokenClass = token->rawClass;
  engine->lookupMark = token->lookupMark;
  std::string e = Headword(token);
  if (e.find(' ') == std::string::npos) return;
  if (e.size() > 127) e.resize(127);
  const int cursor = engine->currentWord;
  // The choice depends on the token at the engine's current word, which need not be token i. If
  // detach holds, the expression stays whole and only its last word is added behind it.
  const bool detach = (Category(engine, cursor) == 'a' || token->code[14] == 'b') &&
                      !In(token->code[1317], "#\xEF;") && !AfterBeInContext(engine, i);
  // The id and the end position are saved because the token may leave the list below; after that
  // it is read only on the detach path.
  int32_t w = token->wordId;
  const int16_t end = token->endPosition;
  // The number of tokens before the first new word: i when a word is put behind the expression, i
  // - 1 when the words take its place.
  int at = i;
  std::vector<std::string> words;
  if (detach) {
    words.push_back(e.substr(e.rfind(' ') + 1));
    // The 'r' at position 3 is one of the letters that ask for a split; clearing it keeps the same
    // word from asking again.
    if (CodeLetter(engine, cursor, 3) == 'r') SetCodeLetter(engine, cursor, 3, '0');
  } else {
    const std::string head = e;
    engine->wordList->RemoveAt(i - 1);  // the records stay for the new tokens
    at = i - 1;
    // The closing blank lets the loop below end each word at a blank, the last one included.
    e += ' ';
    if (joinPrevious != 0 && at > 0) {
      CToken* previous = TokenAt(engine, at);
      const std::string before = Headword(previous);
      std::string phrase = (before + " " + e).substr(0, 255);
      while (!phrase.empty() && phrase.back() == ' ') phrase.pop_back();
      auto entry = std::make_unique<DictEntryRecord>();
      auto found = std::make_unique<LookupRecord>();
      const int16_t length = LookUpPhrase(engine, phrase, entry.get(), found.get());
      // L counts the covered text after the first word and its blank, less
      // the rest of the previous headword: the part of E that joins. The
      // look-up's length covers the phrase from its first letter.
      const size_t firstWord = before.find(' ') == std::string::npos ? before.size() : before.find(' ');
      // With "in" before "front of the", a phrase found as "in front of" covers 11 letters. The
      // first word and its blank leave 8, the previous headword has no rest, and so l = 8, just
      // "front of".
      const int covered = length - int(firstWord) - 1;
      const int l = covered - int(before.size() - firstWord);
      if (l > 0 && length > 0) {
        // The id is saved first and set again on the joined token, which then also takes the span
        // of the words it gained.
        const int32_t previousId = previous->wordId;
        AddPhraseFromLookup(engine, *entry, *found, int16_t(at));
        if (CToken* joined = TokenAt(engine, at)) joined->wordId = previousId;
        // One more than l, to take the blank too: "front of the " loses nine characters and leaves
        // "the ". The span is cut in the same way, 8 letters for the phrase and 12 - 8 - 1 = 3 for
        // the rest.
        const size_t cut = std::min(size_t(l) + 1, e.size());
        e.erase(0, cut);
        int32_t rest = 0;
        if (w >= 0) engine->wordInfo.SplitWord(w, &rest, l, int32_t(head.size()) - l - 1);
        if (previousId >= 0 && w >= 0) engine->wordInfo.InheritSpan(previousId, w);
        // The remaining words go on with the record of the rest, or with none if nothing was split
        // off.
        w = rest > 0 ? rest : -1;
      }
      FreeDictEntryRecord(entry.get());
    }
    for (size_t p = 0; p < e.size();) {
      const size_t q = e.find(' ', p);
      if (q == std::string::npos) break;
      // Two blanks in a row give an empty piece, which is skipped.
      if (q > p) words.push_back(e.substr(p, q - p));
      p = q + 1;
    }
  }
  // Happens when the phrase with the previous word has used up the whole expression.
  if (words.empty()) return;
  auto entry = std::make_unique<DictEntryRecord>();
  int32_t previousId = detach ? token->wordId : -1;
  std::string previousText = detach ? std::string(token->tokenText) : "";
  for (size_t k = 0; k < words.size(); ++k) {
    std::string word = words[k];
    const bool found = LookUpWord(engine, &word, entry.get());
    // A word the dictionary lacks gets the record of a missing word.
    if (!found) ResetCurrentToken(engine, word.c_str());
    // For a missing word the record comes from the engine's first entry, which ResetCurrentToken
    // must have filled just before.
    const DictEntryRecord& record = found ? *entry : engine->entryRecords[0];
    CToken* made = NewTokenFromEntry(record, end, 'W');
    const int position = at + 1 + int(k);
    if (made == nullptr || engine->wordList->InsertToken(position, made) == 0) return;
    CopyCut(made->tokenText, words[k].c_str(), kTokenTextBufferSize - 1);
    // The first word takes the place of the expression and also its id, so it starts with the
    // whole span. The token is fetched again after AddWordFromLookup, which may have put another
    // in its place.
    if (k == 0 && !detach) {
      engine->currentWord = int16_t(position);
      CopyCut(engine->tokenText, words[k].c_str(), kTokenTextSize - 1);
      AddWordFromLookup(engine, record, int16_t(position));
      if (CToken* placed = TokenAt(engine, position)) {
        placed->wordId = w;
        CopyCut(placed->tokenText, words[k].c_str(), kTokenTextBufferSize - 1);
      }
      RecodePrsForm(engine, engine->tokenClass, record.headword);
      engine->currentWord = int16_t(cursor > 1 ? cursor - 1 : cursor);
      previousId = w;
      previousText = words[k];
      continue;
    }
    // The span of the word before gives this word its own record.
    int32_t newId = 0;
    // Each word is cut from what the one before still holds: "front of the" is first cut after 5
    // letters, then "of the" after 2.
    if (previousId >= 0) engine->wordInfo.SplitWord(previousId, &newId, int32_t(previousText.size()), -1);
    if (CToken* placed = TokenAt(engine, position)) placed->wordId = newId > 0 ? newId : 0;
    previousId = newId > 0 ? newId : -1;
    previousText = words[k];
  }
  FreeDictEntryRecord(entry.get());
}

int16_t SplitExpressionTail(CEngine* engine, int16_t i) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return 0;
  const std::string head = Headword(token);
  const size_t blank = head.rfind(' ');
  if (blank == std::string::npos) return 0;
  std::string w = head.substr(blank + 1);
  if (token->code[28] == '"') return 0;
  // A comma right behind the expression closes it, so its last word cannot open anything with what
  // follows.
  if (engine->currentWord < TokenCount(engine) && Category(engine, i + 1) == ',') return 0;
  if (token->code[1317] == 'h' && TokenAt(engine, i + 1) != nullptr) {
    const char* next = TokenAt(engine, i + 1)->code;
    const char* block = GetClassBlockAt(engine, int16_t(i + 1), 'n');
    if (HasAnyCodeClass(engine, next, "hq") || (block != nullptr && block[3] == '&') ||
        In(next[1240], "tu\xED"))
      return 0;
  }
  auto entry = std::make_unique<DictEntryRecord>();
  if (!LookUpWord(engine, &w, entry.get())) return 0;
  // The next token's first letters are copied now, because the temporary token will stand between
  // it and the expression. The copy is empty at the end of the list.
  const std::string q = TokenAt(engine, i + 1) != nullptr ? std::string(TokenAt(engine, i + 1)->code, 30) : "";
  CToken* temporary = NewTokenFromEntry(*entry, token->endPosition, 'W');
  if (temporary == nullptr) return 0;
  // The temporary token owns no word record, so taking it out again leaves the records as they
  // were.
  temporary->wordId = -1;
  if (engine->wordList->InsertToken(i + 1, temporary) == 0) return 0;
  const char* c = temporary->code;
  bool wanted = false;
  const int last = g_laterRules.isGroupOfType(engine, 4, 3, int16_t(i + 1), 0, 1);
  // If the last word opens a group that reaches further, nothing is wanted. The tests below are
  // for a word that stands alone before its follower.
  if (last <= i + 1) {
    const char* n3 = GetClassBlockAt(engine, int16_t(i + 1), 'n');
    const char letter3 = n3 != nullptr ? n3[2] : '\0', letter4 = n3 != nullptr ? n3[3] : '\0';
    const char* qq = q.c_str();
    const bool qPrepH = !q.empty() && HasPrepositionClass(engine, qq) && g_laterRules.isPrepositionClassH(qq);
    if (HasAnyCodeClass(engine, c, "no3hqr") && qPrepH) wanted = true;
    else if (!q.empty() && q[0] == '=' && IsFiniteVerbAt(engine, int16_t(i + 3)) != 0 &&
             In(letter3, "h\x99\x9BK54$Q\x9D\x9E\xA4\xE4x+"))
      wanted = true;
    else if (c[0] == 'p' && g_laterRules.isGroupOfType(engine, 4, 3, int16_t(i + 2), 0, 0) != 0) wanted = true;
    else if (c[0] == 'g' && !(TokenAt(engine, i - 1) != nullptr && IsVerbCode(engine, TokenAt(engine, i - 1)->code)) &&
             g_laterRules.isGroupOfType(engine, 4, 3, int16_t(i + 2), 0, 0) != 0)
      wanted = true;
    else if (!q.empty() && q[0] == 'h' && (In(letter3, "nvc") || In(letter4, "1z"))) wanted = true;
  }
  // RemoveAt counts from 0, so i is token i + 1. From here on the code and block pointers taken
  // from it must not be used.
  engine->wordList->RemoveAt(i);  // the temporary token, without its record
  FreeDictEntryRecord(entry.get());
  if (!wanted) return 0;
  // The following token is remembered by its address, since the split changes the number of tokens
  // before it and so its index.
  const CToken* after = TokenAt(engine, i + 1);
  SplitMultiwordEntry(engine, i, 1);
  for (int16_t k = 2; after != nullptr && k <= TokenCount(engine); ++k)
    if (TokenAt(engine, k) == after) {
      // Starts at the token just before the remembered one, the last word of the split expression.
      JoinPhraseFrom(engine, int16_t(k - 1));
      break;
    }
  return 1;
}

void JoinPhraseFrom(CEngine* engine, int16_t i) {
  constexpr int kMostWords = 5;
  CToken* first = TokenAt(engine, i);
  if (first == nullptr) return;
  std::string key = Headword(first);
  // Only a single word can start the new phrase; an expression is left as it is.
  if (key.empty() || key.find(' ') != std::string::npos) return;
  // Holds the length of the key after each word, so that a look-up length can be turned back into
  // a number of words.
  std::vector<size_t> ends{key.size()};
  for (int16_t k = int16_t(i + 1); k <= TokenCount(engine) && k < i + kMostWords; ++k) {
    if (!std::isalpha(static_cast<unsigned char>(TokenAt(engine, k)->tokenText[0]))) break;
    key += ' ';
    key += TokenAt(engine, k)->tokenText;
    ends.push_back(key.size());
  }
  // Fewer than three words are not tried at all.
  if (ends.size() < 3) return;
  auto entry = std::make_unique<DictEntryRecord>();
  auto found = std::make_unique<LookupRecord>();
  const int16_t length = LookUpPhrase(engine, key, entry.get(), found.get());
  // The match must end exactly at a word and cover at least three. For "in front of" the ends are
  // 2, 8 and 11, so a length of 11 is found at index 2.
  const auto end = std::find(ends.begin() + 2, ends.end(), size_t(length));
  if (length > 0 && found->headword[0] != '\0' && end != ends.end()) {
    // The index of the last covered word, which is also the number of tokens to be absorbed after
    // the first.
    const int16_t words = int16_t(end - ends.begin());
    const int32_t id = first->wordId;
    CopyCut(engine->tokenText, key.substr(0, size_t(length)).c_str(), kTokenTextSize - 1);
    engine->tokenText2[0] = '\0';
    // The phrase ends where its last covered word ends, which must be read before those tokens are
    // removed.
    engine->tokenEnd = TokenAt(engine, i + words)->endPosition;
    engine->tokenCase = ' ';
    engine->tokenClass = first->rawClass;
    if (AddPhraseFromLookup(engine, *entry, *found, i) != 0) {
      CToken* joined = TokenAt(engine, i);
      joined->wordId = id;
      // The tokens behind close up after each removal, so the next one to absorb is again at i +
      // 1. Its span is taken over before it goes.
      for (int16_t k = 0; k < words; ++k) {
        engine->wordInfo.InheritSpan(joined->wordId, TokenAt(engine, i + 1)->wordId);
        engine->wordList->RemoveWord(i + 1);
      }
    }
  }
  FreeDictEntryRecord(entry.get());
}

}  // namespace en_es
