// The comparison pass, the capitalised-token rule and the quantity
// comparisons ("more than 5", "about 10").
#include "engine/english_spanish/constructions/comparison_rules.h"

#include <cstring>

#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/quotes_brackets.h"
#include "engine/english_spanish/lexical/token_analysis.h"

namespace en_es {
namespace {

// Turns comparisons with a quantity into one Spanish adverb token, folds degree words into the
// word they modify, and clears capitals that Spanish does not write. ApplyComparisonRules runs the
// comparison steps in a fixed order on a local cursor, which each step may move left as tokens
// merge, and stores it in the engine at the end. ApplyQuantityComparison first decides on a kind
// without changing anything and only then rewrites the list. ApplyCapitalisedTokenRule is separate
// and works on the engine's own cursor.
constexpr int kNumberKindPosition = 1307;
constexpr int kFoldPosition = 1308;
constexpr char kMoreThan[] = "m\xA0s de";  // "mas de" with the acute a
constexpr char kLessThan[] = "menos de";
constexpr char kApproximately[] = "aproximadamente";
// Noun block letter 3 of a word that counts as a quantity after a number.
constexpr char kQuantityLetters[] = "\xABy" "B#\x18" "b\xE8GFsH";

// k counts from 1. A missing token or block answers '0', so callers can test neighbours without
// checking the ends of the list.
char Block(CEngine* engine, int16_t i, char c, int k) {
  if (TokenAt(engine, i) == nullptr) return '0';
  const char* block = GetClassBlockAt(engine, i, c);
  return block != nullptr ? block[k - 1] : '0';
}
// Without the zero test strchr would find the terminating null and accept a missing letter.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool NumberLike(CEngine* engine, int16_t i) { return In(CodeLetter(engine, i, kPosNumberLike), "tu\xED"); }
bool SingularDeterminer(CEngine* engine, int16_t i) {
  return TokenAt(engine, i) != nullptr && g_laterRules.isSingularDeterminer(engine, GetWordCode(engine, i)) != 0;
}
char NounSubclass(CEngine* engine, int16_t i) { return TokenAt(engine, i) != nullptr ? GetNounSubclassAt(engine, i) : 0; }

// Step 2's test of the token after the word.
bool QuantityFollows(CEngine* engine, int16_t a, char kind) {
  const int16_t n = int16_t(a + 1);
  if (NumberLike(engine, n) || NounSubclass(engine, n) == '&') return true;
  // After kind 'u' a bare number is not enough; it goes on to the tests below, which want a
  // quantity noun after it or a suitable number kind.
  if (Category(engine, n) == 'h' && kind != 'u') return true;
  const bool numeral = Category(engine, n) == 'h' || (Category(engine, n) == 's' && CodeLetter(engine, n, 2) == '3') ||
                       SingularDeterminer(engine, n);
  if (!numeral) return false;
  const int16_t after = int16_t(a + 2);
  return In(NounSubclass(engine, after), "&u\xED") ||
         (TokenAt(engine, after) != nullptr && In(GetNounFeature5At(engine, after), kQuantityLetters)) ||
         In(CodeLetter(engine, n, kNumberKindPosition), "567C");
}

// Token i is merged into token into and removed.
void MergeInto(CEngine* engine, int16_t first, int16_t last, int16_t into) {
  // The span is joined while all the tokens still exist, and removal runs downwards so that lower
  // positions stay valid. The kept token always ends up at first, whichever one it was, and
  // callers set their cursor to that.
  JoinTokenRange(engine, first, last, into);
  for (int16_t k = last; k >= first; --k)
    if (k != into) engine->wordList->RemoveWord(k);
}

}  // namespace

int16_t ApplyQuantityComparison(CEngine* engine, int16_t* cursor) {
  if (engine == nullptr || cursor == nullptr) return 0;
  int16_t a = *cursor;
  // A quantity has to follow, so the last token never qualifies.
  if (a < 1 || a + 1 > TokenCount(engine)) return 0;
  const bool preposition = TokenAt(engine, a) != nullptr && HasCodeClass(engine, GetWordCode(engine, a), 'x');
  const char c = preposition ? Block(engine, a, 'x', 2) : '\0';
  char kind = 0;
  char comparative = 0;
  // Behind another preposition this class is accepted without looking at what follows.
  if (c == '9' && a > 1 && HasCodeClass(engine, GetWordCode(engine, int16_t(a - 1)), 'x') &&
      Block(engine, int16_t(a - 1), 'x', 2) != '8' && Block(engine, int16_t(a - 1), 'x', 4) != 'b') {
    kind = c;
  } else if ((In(c, "o9u") || (c == '>' && In(Category(engine, a - 1), "spt"))) && QuantityFollows(engine, a, c)) {
    kind = c;
  } else if (c == '8' && a > 1) {
    const int16_t m = int16_t(a - 1);
    comparative = HasCodeClass(engine, GetWordCode(engine, m), 'r') ? Block(engine, m, 'r', 1) : '\0';
    // "fewer" is recognised by its spelling and treated like "less", letter 'l'.
    if (comparative != 'l' && comparative != 'm') {
      char lower[kTokenTextBufferSize];
      comparative = std::strcmp(LowerText(engine, m, lower), "fewer") == 0 ? 'l' : '\0';
    }
    const int16_t n = int16_t(a + 1);
    if (comparative != '\0' &&
        (Category(engine, n) == 'h' || (Category(engine, n) == 's' && CodeLetter(engine, n, 2) == '3') ||
         NumberLike(engine, n) || (SingularDeterminer(engine, n) && In(NounSubclass(engine, int16_t(a + 2)), "&tu\xED")) ||
         NounSubclass(engine, n) == '&'))
      kind = '8';
  }
  if (kind == 0 && TokenAt(engine, a) != nullptr && HasCodeClass(engine, GetWordCode(engine, a), 's') &&
      Block(engine, a, 's', 2) == 's' && (Category(engine, a + 1) == 'h' || NumberLike(engine, int16_t(a + 1))))
    kind = 1;
  // Nothing has been written up to here, so a refusal leaves both the list and the caller's cursor
  // alone.
  if (kind == 0) return 0;

  // This must come before the merge below, which would shift the noun from a + 2 to a different
  // distance from the old cursor.
  if (SingularDeterminer(engine, int16_t(a + 1)) && In(NounSubclass(engine, int16_t(a + 2)), "tu\xED"))
    TokenAt(engine, int16_t(a + 2))->KeepHomonymsWithCodeChar("\x0F");
  // "more than 5" with "than" at 2 merges into position 1, and that token then gets the text for
  // "more than".
  if (kind == '8') {
    MergeInto(engine, int16_t(a - 1), a, int16_t(a - 1));
    a = int16_t(a - 1);
  }
  // Kinds '9', '>' and 1 all end in the last choice.
  const char* text = kind == '8' ? (comparative == 'm' ? kMoreThan : kLessThan)
                     : kind == 'o' ? kMoreThan
                     : kind == 'u' ? kLessThan
                                   : kApproximately;
  TokenAt(engine, a)->SetTranslation(kFixedParadigm, 0, text);
  const int16_t d = int16_t(a - 1);
  // Read after the merge, so d is the word before the whole comparison and not "more" or "less".
  const char degree = d >= 1 && HasCodeClass(engine, GetWordCode(engine, d), 's') ? Block(engine, d, 's', 2) : '\0';
  if ((kind == '8' || kind == 'o') && (degree == 'l' || degree == '\xA8')) {
    CToken* word = TokenAt(engine, d);
    KeepAdverbTranslations(engine, d);
    // The homonyms marked "!" are preferred; the wider set is used only when there are none.
    if (word->FindHomonymWithCodeChar("!") > 0) word->KeepHomonymsWithCodeChar("!");
    else word->KeepHomonymsWithCodeChar("=!%");
    CToken* token = TokenAt(engine, a);
    const CTranslationList* first = word->Count() > 0 ? word->GetAt(0) : nullptr;
    // The variants are walked backwards because each one is added in front, which leaves them in
    // their original order. They belong to word, so they must be copied before the merge removes
    // it.
    for (int v = first != nullptr ? first->Count() - 1 : -1; v >= 0; --v)
      token->AddTranslation(first->GetAt(v)->paradigm, first->GetAt(v)->form, first->GetAt(v)->text, false);
    // With a determiner, a degree word, "more" and "than" at 1 to 4, the cursor goes from 4 to 3,
    // then to 2 here and to 1 after the last merge.
    if (a > 2 && SingularDeterminer(engine, int16_t(a - 2)) && degree == 'l') {
      token->PrefixAllTranslations("un ");
      MergeInto(engine, int16_t(a - 2), d, d);
      a = int16_t(a - 1);
    }
    MergeInto(engine, int16_t(a - 1), a, a);
    a = int16_t(a - 1);
  } else if (kind == '8' && a > 1 && Category(engine, a - 1) == 'f') {
    CToken* token = TokenAt(engine, a);
    if (const TranslationVariant* v = FirstVariant(engine, int16_t(a - 1)))
      token->AddTranslation(v->paradigm, v->form, v->text, false);
    MergeInto(engine, int16_t(a - 1), a, a);
    a = int16_t(a - 1);
  }
  CToken* token = TokenAt(engine, a);
  // The whole code is blanked first, since the letters set afterwards would otherwise be lost. The
  // head comes out as "d00k0w00".
  std::memcpy(token->code, engine->blankCode, kCodeSize);
  std::memcpy(token->code, "d0000000 ", 9);
  token->code[3] = 'k';
  token->code[5] = 'w';
  token->code[kFoldPosition - 1] = 'h';
  *cursor = a;
  return 1;
}

int16_t ApplyCapitalisedTokenRule(CEngine* engine) {
  const int16_t n = engine->currentWord;
  CToken* token = TokenAt(engine, n);
  if (token == nullptr) return 0;
  const char letter = GetNounFeature5At(engine, n);
  if (letter != 0 && In(letter, "\xA1\x04" "1\"") && GetNounSubclassAt(engine, n) == 't') {
    // The capital stays only when a word of class 't' stands before and the next token has a case
    // mark of its own.
    if (n == TokenCount(engine) || CodeLetter(engine, n + 1, kPosCaseLetter) == ' ' ||
        !HasCodeClass(engine, GetWordCode(engine, int16_t(n - 1)), 't'))
      token->code[kPosCaseLetter - 1] = ' ';
  }
  if (token->Count() > 0 && token->GetAt(0)->Count() > 0) {
    // English writes "I" and its contractions with a capital; Spanish "yo" has none.
    const bool contraction = In(token->code[0], "1268") && (token->sourceText[0] == 'i' || token->sourceText[0] == 'I') &&
                             token->sourceText[1] == '\'';
    const bool pronoun = token->code[0] == 'm' && (std::strcmp(token->sourceText, "I") == 0 ||
                                                   std::strcmp(token->sourceText, "i") == 0);
    if (contraction || pronoun) token->code[kPosCaseLetter - 1] = ' ';
  } else {
    // Gives a token without translations one empty entry.
    token->SetTranslation(kFixedParadigm, 0, "");
  }
  return 0;
}

int16_t ApplyComparisonRules(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  // The work is done on a copy; the engine's cursor changes only where a called rule needs it and
  // at the end.
  int16_t c = engine->currentWord;
  if (c < 1 || c > TokenCount(engine)) return 0;
  ApplyQuantityComparison(engine, &c);
  // After each fold the cursor steps onto an adverb standing before the word, so that a chain of
  // modifiers is taken in one by one. It stops at the first token, at a word that is no adverb, or
  // when nothing folds.
  while (MergeDegreeModifier(engine, &c) != 0 && c > 1 && TokenAt(engine, int16_t(c - 1)) != nullptr &&
         IsAdverbCode(engine, GetWordCode(engine, int16_t(c - 1))))
    c = int16_t(c - 1);
  if (c >= 1 && c < TokenCount(engine) && Block(engine, int16_t(c + 1), 'a', 4) == 'p' &&
      HasCodeClass(engine, GetWordCode(engine, c), 'a') && Block(engine, c, 'a', 6) == 's') {
    MakeAdjectiveAt(engine, c);
    JoinPossibleAfterSuperlative(engine, c);
  }
  const CToken* token = TokenAt(engine, c);
  if (token != nullptr && token->tokenClass == 'Z' && c < TokenCount(engine) &&
      In(CodeLetter(engine, c + 1, kPosQuoteMark), "0 ")) {
    // The call takes no position, so the cursor must be stored first.
    engine->currentWord = c;
    RestoreQuotesAndBrackets(engine);
  }
  // A letter "a" or "i" after a noun ("type A", "Henry I").
  const int16_t joined = c > 1 ? AttachLetterDesignator(engine, c) : 0;
  // The letter and its noun are now one token, one place further left.
  if (joined != 0) c = int16_t(c - 1);
  engine->currentWord = c >= 1 ? c : 1;
  // Only the letter rule is reported; the earlier steps may have changed the list even when this
  // is 0.
  return joined;
}

}  // namespace en_es
