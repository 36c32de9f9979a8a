// The special-construction phase over the word list of one window.
#include "engine/english_spanish/lexical/construction_phase.h"

#include <cstring>
#include <new>

#include "engine/core/sink_calls.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/contractions.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/token_analysis.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/numbers_in_context.h"
#include "engine/english_spanish/lexical/quotes_brackets.h"

namespace en_es {
namespace {

// Runs the special-construction passes over the engine's word list, in a fixed order. Punctuation
// is merged first, then the per-word rules run, multiword tokens are split, gerunds and
// comparisons are handled, and unknown words are reported last. Tokens are numbered from 1, and
// rules find their place through engine->currentWord, which they may move. Since rules can remove
// or insert tokens, loops around them read the count again at each step. Quote and bracket state
// lives in the engine and is cleared before the word rules and again before the comparison pass.
constexpr int kTextScan = 127;
// AppendClosingMark copies this many characters, so kClosingCode must not be shorter.
constexpr int kClosingCodeLength = 30;
constexpr int32_t kTransliterateOption = 0x8;
constexpr char kClosingCode[] = ".                              ";
constexpr char kEllipsisChar = '\xC1';
constexpr const char* kEllipsisTexts[] = {"...", "..", "....", "....."};

int Count(CEngine* engine) { return engine->wordList != nullptr ? engine->wordList->Count() : 0; }

// Get and RemoveWord count from 1 like i, while SetAt counts from 0, hence the k - 1 in GerundAt.
CToken* Token(CEngine* engine, int i) {
  return engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
}

// Code position p (1-based) of token i; 0 when there is no such token.
char CodeAt(CEngine* engine, int i, int p) {
  const CToken* token = Token(engine, i);
  return token != nullptr ? token->code[p - 1] : '\0';
}

char Category(CEngine* engine, int i) { return CodeAt(engine, i, 1); }
char CaseLetter(CEngine* engine, int i) { return CodeAt(engine, i, kPosCaseLetter); }

// A missing token has category '\0', which strchr would find at the end of any set; the test makes
// it match none.
bool CategoryIn(CEngine* engine, int i, const char* set) {
  const char c = Category(engine, i);
  return c != '\0' && std::strchr(set, c) != nullptr;
}

// Category '0' with subclass '0': the dictionary did not know the word.
bool IsAbsent(CEngine* engine, int i) { return Category(engine, i) == '0' && CodeAt(engine, i, 2) == '0'; }

// The text of translation v of the first homonym of token i, null when none.
char* VariantText(CEngine* engine, int i, int v) {
  const CToken* token = Token(engine, i);
  TranslationVariant* variant = token != nullptr ? token->GetVariant(0, v) : nullptr;
  return variant != nullptr ? variant->text : nullptr;
}

int FirstHomonymSize(CEngine* engine, int i) {
  const CToken* token = Token(engine, i);
  const CTranslationList* homonym = token != nullptr ? token->GetAt(0) : nullptr;
  return homonym != nullptr ? homonym->Count() : 0;
}

// A point at the end of token i's text; dropped when the text is full.
void AppendPoint(CEngine* engine, int i) {
  char* text = VariantText(engine, i, 0);
  if (text == nullptr) return;
  const size_t n = std::strlen(text);
  // There must be room for the point and the terminator: a text of kVariantTextSize - 2 characters
  // is the longest that can still grow.
  if (n + 1 >= size_t(kVariantTextSize)) return;
  text[n] = '.';
  text[n + 1] = '\0';
}

// Token i's only translation is a run of points (exactly "." when single).
bool IsPointText(CEngine* engine, int i, bool single) {
  if (FirstHomonymSize(engine, i) != 1) return false;
  const char* text = VariantText(engine, i, 0);
  if (text == nullptr || text[0] != '.') return false;
  if (single) return text[1] == '\0';
  // The span of points must reach the terminator: "..." passes, "..a" does not.
  return text[std::strspn(text, ".")] == '\0';
}

// Accepts the one-character ellipsis and runs of two to five points. A single point is not an
// ellipsis.
bool IsEllipsisText(const char* text) {
  if (text == nullptr) return false;
  if (text[0] == kEllipsisChar && text[1] == '\0') return true;
  for (const char* ellipsis : kEllipsisTexts)
    if (std::strcmp(text, ellipsis) == 0) return true;
  return false;
}

// Later tokens move down by one, so token i is then the word that followed.
void RemoveToken(CEngine* engine, int i) { engine->wordList->RemoveWord(i); }

void ClearToggles(CEngine* engine) {
  engine->quoteParity = 0;
  engine->quoteMarks = 0;
  engine->bracketMarks = 0;
}

int16_t Call(CEngine* engine, int16_t (*hook)(CEngine*)) { return CallSpecialHook(hook, engine); }

// Steps 1 to 4 at token i.
void MergeAt(CEngine* engine, int i) {
  // Abbreviation point.
  if (i + 1 < Count(engine) && IsAbsent(engine, i) && Token(engine, i)->tokenClass == 'W' &&
      Category(engine, i + 1) == '.') {
    // The test i + 1 < Count above guarantees that token i + 2 exists.
    const CToken* next = Token(engine, i + 2);
    const char caseLetter = CaseLetter(engine, i + 2);
    // The point belongs to an abbreviation only if the sentence goes on: in "approx. ten" the next
    // word starts in lower case, so "approx" takes the point. Before a word starting with A to Z
    // the point stays a token of its own.
    if (next->tokenClass == 'W' && (caseLetter == ' ' || caseLetter == '0') &&
        !(next->tokenText[0] >= 'A' && next->tokenText[0] <= 'Z')) {
      AppendPoint(engine, i);
      RemoveToken(engine, i + 1);
    }
  }
  // Point runs.
  while (i < Count(engine) && Category(engine, i) == '.' && Category(engine, i + 1) == '.' &&
         IsPointText(engine, i, false) && IsPointText(engine, i + 1, true)) {
    AppendPoint(engine, i);
    // The '1' at position 4 must survive the removal, because the ellipsis step below tests it.
    if (CodeAt(engine, i + 1, 4) == '1') Token(engine, i)->code[3] = '1';
    RemoveToken(engine, i + 1);
    // When no further point follows, the run gets category '0', which ends the loop and hands it
    // to the ellipsis step. For ". . ." the first round gives ".." and keeps '.', the second gives
    // "..." and sets '0'.
    if (Category(engine, i + 1) != '.') Token(engine, i)->code[0] = '0';
  }
  // Ellipsis.
  if (Category(engine, i) == '0') {
    const char* first = VariantText(engine, i, 0);
    // An absent word whose first translation begins with an opening quote or bracket is judged by
    // its second translation, index 1.
    const int v = IsAbsent(engine, i) && FirstHomonymSize(engine, i) >= 2 && first != nullptr &&
                          first[0] != '\0' && std::strchr("\"'`([{<", first[0]) != nullptr
                      ? 1
                      : 0;
    if (IsEllipsisText(VariantText(engine, i, v))) {
      // The ellipsis counts as a sentence mark when it carries the '1', is the last token or
      // stands alone in parentheses. Elsewhere it is dropped if a point follows, and otherwise
      // stays an ordinary token.
      if (CodeAt(engine, i, 4) == '1' || i == Count(engine) ||
          (Category(engine, i - 1) == '(' && Category(engine, i + 1) == ')'))
        Token(engine, i)->code[0] = '.';
      else if (Category(engine, i + 1) == '.')
        RemoveToken(engine, i);
    }
  }
  // Point after an absent word.
  if (Category(engine, i) == '.' && i > 1 && IsAbsent(engine, i - 1) && CategoryIn(engine, i + 1, "!?:;")) {
    // Spans are merged first, while the point's token still exists to give its word id. In an
    // unknown word followed by "." and "!", the word takes the point and "!" remains to close the
    // sentence.
    engine->wordInfo.InheritSpan(Token(engine, i - 1)->wordId, Token(engine, i)->wordId);
    JoinWords(engine, int16_t(i - 1), int16_t(i), int16_t(i - 1));
    RemoveToken(engine, i);
  }
}

// A closing point (class 'Z', translation "@") after the last token.
void AppendClosingMark(CEngine* engine) {
  engine->lookupMark = 0;
  engine->tokenCase = ' ';
  // This refills entryRecords[0], from which the token is made on the lines below.
  ResetCurrentToken(engine, "@");
  // One past the end: with 5 tokens the mark becomes token 6.
  const int16_t at = int16_t(Count(engine) + 1);
  if (AddWordFromLookup(engine, engine->entryRecords[0], at) == 0) return;
  CToken* token = Token(engine, at);
  if (token == nullptr) return;
  // Replaces the looked-up code head, so that category tests see '.' at position 1 and blanks
  // behind it.
  std::memcpy(token->code, kClosingCode, kClosingCodeLength);
  token->code[kClosingCodeLength] = '\0';
  token->tokenClass = 'Z';
}

// Gerund pass at token k. The word that comes back is the token itself, so
// it keeps its word id and texts; a replacement keeps the word's span.
void GerundAt(CEngine* engine, int k) {
  if (Category(engine, k) == 'g' && CodeAt(engine, k, 13) == 'g') {
    ResetTokenizer(engine);
    // The slot is about to be overwritten by "being", which lets the rule for "being" run on
    // another gerund. The copy is what allows the original word to come back.
    CToken* saved = new (std::nothrow) CToken(*Token(engine, k));
    if (saved == nullptr) return;
    DictEntryRecord being;
    LookupRecord phrase;
    int16_t matchLength = 0, status = 0, dictNumber = -1, used = 0;
    int32_t resultIndex = 0;
    LookUpEntry(engine, "being", &being, &phrase, &matchLength, &status, &dictNumber, &used, kLookupPlain, 0,
                &resultIndex);
    // Without the entry the word stays as it is.
    if (status != 1 || AddWordFromLookup(engine, being, int16_t(k)) == 0) {
      delete saved;
      return;
    }
    // The looked-up word stands for the saved one: a join extends its record.
    Token(engine, k)->wordId = saved->wordId;
    if (Category(engine, k) == 'g' && CodeAt(engine, k, 2) == '1') {
      engine->currentWord = int16_t(k);
      Call(engine, engine->specialHooks.applyBeingParticipleRule);
    }
    // Set again so that it is k whatever the hook did with it.
    engine->currentWord = int16_t(k);
    CToken* token = Token(engine, k);
    // Position 2 still '1' means that the rule joined nothing. The saved word returns to its slot
    // and belongs to the list from then on, so it is not deleted on this path.
    if (token != nullptr && token->code[1] == '1') {
      engine->wordList->SetAt(k - 1, saved);
      return;
    }
    // A joined token starts with the word and ends where its last word ended.
    if (token != nullptr) {
      // Restores the mark at position 13 that the looked-up "being" did not bring from the
      // original word.
      token->code[12] = 'g';
      token->wordId = saved->wordId;
      token->startPosition = saved->startPosition;
      // The end only ever moves forward: a join that reached further words keeps its later end.
      if (token->endPosition < saved->endPosition) token->endPosition = saved->endPosition;
    }
    delete saved;
    return;
  }
  if (Category(engine, k) == 'g' && CodeAt(engine, k, 2) == '6' && Category(engine, k + 1) == 'e' &&
      CodeAt(engine, k + 1, 2) == '1') {
    // The first token is dropped and the participle behind it moves into slot k, where it is
    // recoded as a gerund. Its position 2 is still '1', so the test below holds and the rule runs
    // on it.
    RemoveToken(engine, k);
    CToken* token = Token(engine, k);
    token->code[0] = 'g';
    token->code[2] = '6';
    token->code[1103] = 'H';
    if (Category(engine, k) == 'g' && CodeAt(engine, k, 2) == '1') {
      engine->currentWord = int16_t(k);
      Call(engine, engine->specialHooks.applyBeingParticipleRule);
    }
  }
}

// A lone apostrophe after a plural noun in -s, with no single quote open,
// is the plural possessive ("The boys' dogs"): the noun takes it, as it
// takes "'s", and the loop goes on at the word after it.
bool JoinPluralPossessive(CEngine* engine) {
  const int i = engine->currentWord;
  const CToken* mark = Token(engine, i);
  // With a single quote open the apostrophe may be its closing mark, so it is left alone. There
  // must also be a word in front of it.
  if (i < 2 || mark == nullptr || mark->tokenClass != 'Z' || std::strcmp(mark->sourceText, "'") != 0 ||
      engine->quoteMarks != 0)
    return false;
  CToken* noun = Token(engine, i - 1);
  const size_t n = std::strlen(noun->sourceText);
  if (noun->code[0] != 'n' || noun->code[3] != 'm' || n < 2 ||
      (noun->sourceText[n - 1] != 's' && noun->sourceText[n - 1] != 'S'))
    return false;
  noun->code[4] = 's';
  // Must come before the removal, since it reads the mark's word id.
  if (noun->wordId >= 0 && mark->wordId >= 0) engine->wordInfo.InheritSpan(noun->wordId, mark->wordId);
  RemoveToken(engine, i);
  // In "The boys' dogs" the mark is token 3. After its removal "dogs" is token 3, and stepping
  // back to 2 lets the loop's increment land on it.
  engine->currentWord = int16_t(i - 1);
  return true;
}

// The per-word rules at the current word.
void RunWordRules(CEngine* engine) {
  SpecialHooks& hooks = engine->specialHooks;
  if (JoinPluralPossessive(engine)) return;
  if (CaseLetter(engine, engine->currentWord) == 'L') Call(engine, hooks.applyCapitalisedTokenRule);
  if (const CToken* token = Token(engine, engine->currentWord); token != nullptr && token->tokenClass == 'Z')
    RestoreQuotesAndBrackets(engine);
  // A nonzero result from any of these checks ends the work on this word, and the later rules do
  // not see it.
  if (StubPrsPreCheck(engine) != 0 || SkipWordHook(engine) != 0) return;
  Call(engine, hooks.recogniseProperNames);
  // If currentWord is 0 after the name rule, the word is given up and the loop's increment starts
  // again at word 1.
  if (engine->currentWord == 0 || ApplyNumberNounRules(engine, 0) != 0 ||
      Call(engine, hooks.mergeHyphenatedPair) != 0)
    return;
  Call(engine, hooks.recogniseNumbersAndDates);
  TranslateApproximateQuantity(engine);
  Call(engine, hooks.applyTokenRules);
}

}  // namespace

int16_t SkipWordHook(CEngine* engine) {
  const SpecialHooks& hooks = engine->specialHooks;
  // The order counts: once a rule has acted, those after it are not called for this word.
  for (auto* rule : {hooks.applyClVerbRule, hooks.applyCaseMarkRules, hooks.attachNumberToNoun, hooks.applyLcClRule})
    if (CallSpecialHook(rule, engine) != 0) return 1;
  return 0;
}

void RunSpecialConstructions(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return;
  // Assumed to be all capitals until a letter a to z turns up. A window without letters, such as
  // "1999", therefore keeps 1.
  engine->sentenceCapitals = 1;
  for (int i = 1; i <= Count(engine) && engine->sentenceCapitals == 1; ++i) {
    const char* text = Token(engine, i)->tokenText;
    for (int c = 0; c < kTextScan && text[c] != '\0'; ++c)
      if (text[c] >= 'a' && text[c] <= 'z') engine->sentenceCapitals = 0;
  }
  ClearToggles(engine);
  Call(engine, engine->specialHooks.applyTimeConjunctionRules);
  // Has to run before MarkSingleCapitals, which looks at the punctuation after a letter: in "PLAN
  // B" without a point, the appended closing mark is what lets "B" count as a capital word.
  MergePunctuationRuns(engine);
  MarkSingleCapitals(engine);
  engine->properNameContinue = 0;

  // currentWord is itself the loop variable, so a rule can step back or skip ahead by changing it.
  for (engine->currentWord = 1; engine->currentWord <= Count(engine);
       engine->currentWord = int16_t(engine->currentWord + 1))
    RunWordRules(engine);

  for (int k = 1; k <= Count(engine); ++k) {
    engine->currentWord = int16_t(k);
    SplitMultiwordToken(engine);
  }
  // Follows the splitting, so that words taken out of a multiword token are examined too.
  for (int k = 1; k <= Count(engine); ++k) GerundAt(engine, k);

  ClearToggles(engine);
  for (int k = 1; k <= Count(engine); ++k) {
    engine->currentWord = int16_t(k);
    Call(engine, engine->specialHooks.applyComparisonRules);
  }
  MarkParenthesisDepth(engine);
  // Comes after the joining and splitting passes, so the words reported are those finally in the
  // list.
  for (int k = 1; k <= Count(engine); ++k) ReportUnknownWord(engine, int16_t(k));

  const int16_t count = int16_t(Count(engine));
  engine->currentWord = count;
  engine->sentenceFirst = 1;
  // One past the last token: with 7 tokens currentWord is 7 and sentenceEnd 8.
  engine->sentenceEnd = int16_t(count + 1);
  engine->sentenceCleared = 0;
  engine->specialPhaseDone = 1;
}

void MergePunctuationRuns(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return;
  for (int i = 1; i <= Count(engine); ++i) MergeAt(engine, i);
  // An empty list gets no closing mark.
  if (Count(engine) > 0 && !CategoryIn(engine, Count(engine), ".!?;:")) AppendClosingMark(engine);
}

void MarkSingleCapitals(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return;
  // The count can be read once, because this pass changes case letters and no tokens.
  const int n = Count(engine);
  for (int k = 1; k <= n; ++k) {
    CToken* token = Token(engine, k);
    if (token->code[kPosCaseLetter - 1] != 'L' || std::strlen(token->tokenText) != 1) continue;
    const bool capitalBefore = k > 1 && CaseLetter(engine, k - 1) == 'C';
    const bool capitalAfter = k < n && CaseLetter(engine, k + 1) == 'C';
    // The letter needs capitals on both sides ("PLAN B NOW"), or after it at the start ("A TEST"),
    // or before it with punctuation following ("PLAN B."). Two single letters in a row, as in
    // "PLAN A B NOW", both keep 'L'.
    if ((capitalBefore && capitalAfter) || (k == 1 && capitalAfter) ||
        (capitalBefore && k < n && CategoryIn(engine, k + 1, ".:;?!")))
      token->code[kPosCaseLetter - 1] = 'C';
  }
}

void ReportUnknownWord(CEngine* engine, int16_t i) {
  if (engine == nullptr || i < 1 || i > Count(engine)) return;
  CToken* token = Token(engine, i);
  if (token->tokenClass != 'W') return;
  // A word the dictionary knows is still reported when its list mark is 'N' and its case letter is
  // not 'L'.
  if (!IsAbsent(engine, i) &&
      (token->code[kPosCaseLetter - 1] == 'L' || token->code[kPosListMark - 1] != 'N'))
    return;
  // Single characters and texts that begin with one of these signs are not reported as words.
  if (std::strlen(token->sourceText) < 2 || std::strchr("-*/\\'", token->sourceText[0]) != nullptr) return;
  if ((engine->optionFlags & kTransliterateOption) != 0) {
    if (char* text = VariantText(engine, i, 0)) {
      char copy[kTranslationMax];
      CopyShortText(engine, text, copy);
      // The converted text goes through a local copy because it replaces its own source. The copy
      // back is cut to the variant's size and terminated by hand, as strncpy adds no terminator to
      // a full buffer.
      std::strncpy(text, copy, kVariantTextSize - 1);
      text[kVariantTextSize - 1] = '\0';
    }
  }
  // Set before the call, so the engine already points to this token while the host is being told.
  engine->reportedToken = token;
  NotifySourceWord(engine, token->sourceText);
}

}  // namespace en_es
