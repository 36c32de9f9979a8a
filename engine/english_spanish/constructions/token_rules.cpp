// The per-token rule pass: the fixed order of the rules at the cursor and the
// small rules that belong to it.
#include "engine/english_spanish/constructions/token_rules.h"

#include <cstring>
#include <memory>

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/compound_rules.h"
#include "engine/english_spanish/lexical/contractions.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/constructions/age_rules.h"
#include "engine/english_spanish/constructions/clock_times.h"
#include "engine/english_spanish/constructions/expression_splits.h"
#include "engine/english_spanish/core/preposition_choice_row.h"
#include "engine/english_spanish/constructions/hyphen_splits.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/constructions/word_rules.h"

namespace en_es {
namespace {

// Runs the rules for the token at the engine's cursor in a fixed order, from number and
// contraction rules through splits, time phrases and noun readings to the general word rules. The
// cursor, engine->currentWord, is shared state that several rules move, so it is read again after
// them. ApplyStoppingRules reports whether a rule has settled the token, and in that case the word
// rules are skipped. The gerund and dollar rules also remove their marked readings when they do
// not apply.
constexpr int kExpressionMark = 1318;
constexpr int kClockTimeMark = 1267;
constexpr char kSplitMark = static_cast<char>(0xEF);
constexpr char kGerundNounMark[] = "\xCE";
constexpr char kDollarMark[] = "$";
constexpr char kGerundNounHead[] = "nc0mc0p0p                  ";  // 27 positions
constexpr char kMarkedNounHead[] = "n00ec000o                     ";  // 30 positions

bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
// Token i has a noun reading (its code has the noun class).
bool NounReading(CEngine* engine, int i) {
  const CToken* token = TokenAt(engine, i);
  return token != nullptr && IsNounCode(engine, token->code);
}

// Step 8: a 'z' word (position 13 'o' or 'j') between two nouns joins the
// noun before it into one compound token; the cursor moves back by one.
void JoinZCompound(CEngine* engine, int16_t n) {
  // With the cursor at 5 in a list of 9, tokens 4 and 5 become one at 4, the count falls to 8 and
  // the cursor ends at 4.
  if (Category(engine, n) != 'z' || !In(CodeLetter(engine, n, 13), "oj") || n <= 1) return;
  if (!NounReading(engine, n - 1) || !NounReading(engine, n + 1)) return;
  JoinTokenRange(engine, int16_t(n - 1), n, int16_t(n - 1));
  CToken* first = TokenAt(engine, n - 1);
  auto p = std::make_unique<DictEntryRecord>();
  auto q = std::make_unique<DictEntryRecord>();
  auto o = std::make_unique<DictEntryRecord>();
  first->ToDictEntryRecord(p.get());
  TokenAt(engine, n)->ToDictEntryRecord(q.get());
  // Saved now because the compound replaces this token, and its id, span and text must be put back
  // on the new one.
  const int32_t id = first->wordId;
  const int32_t start = first->startPosition;
  const int16_t end = first->endPosition;
  char text[kTokenTextBufferSize];
  std::memcpy(text, first->tokenText, sizeof text);
  // The compound builder works on the list at the cursor: it leaves the
  // compound at n - 1 in place of the two tokens.
  const int16_t before = TokenCount(engine);
  engine->currentWord = int16_t(n - 1);
  BuildCompoundEntry(engine, p.get(), q.get(), text, o.get());
  // A smaller count shows that the builder has already replaced the pair. If not, the record it
  // filled is looked up, and token n is removed only when that succeeds.
  bool placed = TokenCount(engine) < before;
  if (!placed && AddWordFromLookup(engine, *o, int16_t(n - 1)) != 0) {
    engine->wordList->RemoveWord(n);
    placed = true;
  }
  if (CToken* made = TokenAt(engine, n - 1); placed && made != nullptr) {
    // The compound keeps the joined span and text.
    made->wordId = id;
    made->startPosition = start;
    made->endPosition = end;
    std::memcpy(made->tokenText, text, sizeof text);
  }
  // The cursor goes back to n - 1 even when no compound was placed.
  engine->currentWord = int16_t(n - 1);
  FreeDictEntryRecord(p.get());
  FreeDictEntryRecord(q.get());
  FreeDictEntryRecord(o.get());
}

// Steps 4 to 9; true when a rule ended the pass.
bool ApplyStoppingRules(CEngine* engine) {
  int16_t n = engine->currentWord;
  const char mark = CodeLetter(engine, n, kExpressionMark);
  if (mark == kSplitMark) {
    ApplyExpressionSplitRule(engine);
    // Ends the pass even if the rule decided against a split.
    return true;
  }
  if ((mark == '#' || mark == 'h') && SplitExpressionTail(engine, n) != 0) return true;
  // A clock time does not end the pass. The mark goes to the cursor's token rather than to n, so
  // it still lands correctly if the translation moved the cursor.
  if (TranslateClockTime(engine, n) != 0) SetCodeLetter(engine, engine->currentWord, kClockTimeMark, '1');
  if (ApplyTimeExpressionRule(engine) != 0 || SplitHyphenatedWord(engine) != 0 || ApplyGerundNounRule(engine) != 0 ||
      ApplyDollarNounRule(engine) != 0)
    return true;
  JoinZCompound(engine, engine->currentWord);
  // Read again because the join may have moved the cursor back by one.
  n = engine->currentWord;
  if ((In(CodeLetter(engine, n, 3), "rR") && TokenAt(engine, n) != nullptr && NeedsMultiwordSplit(engine, n) != 0) ||
      IsObjectClausePhrase(engine, n) != 0)
    SplitMultiwordEntry(engine, n, 0);
  return false;
}

}  // namespace

int16_t ApplyTokenRules(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  ApplyAgeNumberRules(engine);
  if (In(Category(engine, engine->currentWord), "12678")) {
    // Expansion can leave the cursor elsewhere, and the rules below must start from the same
    // position.
    const int16_t saved = engine->currentWord;
    ExpandContractions(engine);
    engine->currentWord = saved;
  }
  if (In(Category(engine, engine->currentWord), "vz")) ExpandCannot(engine);
  if (ApplyStoppingRules(engine)) return 0;
  if (engine->currentWord > 0) ApplyWordRules(engine);
  return 0;
}

// The phrase stays whole when the token before it has '1' in position 2, either directly or across
// one 'd' or 'f' token.
void ApplyExpressionSplitRule(CEngine* engine) {
  const int16_t n = engine->currentWord;
  if (n > 1 && CodeLetter(engine, n - 1, 2) == '1') return;
  if (n > 2 && CodeLetter(engine, n - 2, 2) == '1' && In(Category(engine, n - 1), "df")) return;
  SplitMultiwordEntry(engine, n, 0);
}

int16_t ApplyGerundNounRule(CEngine* engine) {
  const int16_t n = engine->currentWord;
  CToken* token = TokenAt(engine, n);
  if (token == nullptr || GetAdjectiveFeature4At(engine, n) != 'g') return 0;
  const bool after = (Category(engine, n - 1) == 't' && CodeLetter(engine, n - 1, 4) == '0') ||
                     (Category(engine, n - 1) == 'c' && n > 2 && Category(engine, n - 2) == 'n' &&
                      CodeLetter(engine, n - 2, 2) == 'c');
  // The noun reading needs a phrase end after it and a fitting word before it. Otherwise its
  // marked readings are dropped and the pass goes on.
  if (IsPhraseBoundaryAfter(engine, n) == 0 || n <= 1 || !after) {
    token->DropHomonymsWithCodeChar(kGerundNounMark);
    return 0;
  }
  token->KeepHomonymsWithCodeChar(kGerundNounMark);
  std::memcpy(token->code, kGerundNounHead, 27);
  // Positions 28 to 30 keep their old letters: the head covers 1 to 27 and the blank code fills
  // from 31 on.
  std::memcpy(token->code + 30, engine->blankCode + 30, kCodeSize - 30);
  token->code[3] = 'r';
  return 1;
}

int16_t ApplyDollarNounRule(CEngine* engine) {
  const int16_t n = engine->currentWord;
  CToken* token = TokenAt(engine, n);
  if (token == nullptr || (Category(engine, n) == '0' && CodeLetter(engine, n, 2) == '0')) return 0;
  if (token->FindHomonymWithCodeChar(kDollarMark) == 0) return 0;
  const bool applies = n > 1 && ((Category(engine, n - 1) == 's' && CodeLetter(engine, n - 1, 5) == 'p') ||
                                 (Category(engine, n - 1) == 'n' && CodeLetter(engine, n - 1, 5) == 's'));
  // Without a fitting word before it, the token loses its "$" readings and the answer is 0, so
  // later rules still see it.
  if (!applies) {
    token->DropHomonymsWithCodeChar(kDollarMark);
    return 0;
  }
  token->KeepHomonymsWithCodeChar(kDollarMark);
  // A token that already has a noun reading is switched to it; one without gets the first 30
  // positions of a noun code written over its own.
  if (NounReading(engine, n)) MakeNounAt(engine, n);
  else std::memcpy(token->code, kMarkedNounHead, 30);
  return 1;
}

// A missing token or the last one counts as standing before a boundary.
int16_t IsPhraseBoundaryAfter(CEngine* engine, int16_t i) {
  const int count = TokenCount(engine);
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr || i >= count) return 1;
  const char* word = token->sourceText;
  const size_t length = std::strlen(word);
  // Also takes phrases that end in the separate word "all", such as "above all"; "small" fails
  // because its last four letters are "mall". After "all" a '0' token with 't' in position 2 is no
  // boundary.
  const bool all = std::strcmp(word, "all") == 0 || (length > 3 && std::strcmp(word + length - 4, " all") == 0);
  const char* set = all ? "\xA8lsrpc" : "\xA8ltsrpc";
  const char next = Category(engine, i + 1);
  if (In(next, "vi.p)\xAFjdm:;?!,=")) return 1;
  if (next == 'z' && (CodeLetter(engine, i + 1, 4) == 'r' || CodeLetter(engine, i + 1, 2) == '6')) return 1;
  if (next == '0' && In(CodeLetter(engine, i + 1, 2), set)) return 1;
  if (i + 1 == count || next != 'c') return 0;
  // After a 'c' token the word behind it decides: it is a boundary unless that word is an 'a'
  // token whose position 2 is outside the set.
  return In(CodeLetter(engine, i + 2, 2), "8vbe") || Category(engine, i + 2) != 'a' ? 1 : 0;
}

}  // namespace en_es
