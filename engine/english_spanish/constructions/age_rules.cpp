// Ages and time expressions of the per-token pass.
#include "engine/english_spanish/constructions/age_rules.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/constructions/time_expressions.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/constructions/token_rules.h"

namespace en_es {
namespace {

// The Spanish strings hold "\xA4" as a single byte for the n with tilde, so length limits on these
// texts count bytes, not letters.
constexpr char kAgePrefix[] = "a los ";
constexpr char kYears[] = "a\xA4os";
constexpr char kYear[] = "a\xA4o";
constexpr char kAgeHead[] = "d0000000                    ";       // 28 positions
constexpr char kYearsHead[] = "n00mc0t0o                   ";     // 28 positions
constexpr char kTimeHead[] = "dt0t0000";
constexpr char kFrequencyTriggers[] = "CWEf\x1B";
constexpr int kNounBase = 16;

// strchr also matches the terminating zero, so without the first test a '\0' letter would count as
// a member of every set.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
// k counts from 1 like the code positions; a missing token reads as '0'.
char AdverbLetter(CEngine* engine, int i, int k) {
  return TokenAt(engine, i) != nullptr ? GetClassBlockAt(engine, int16_t(i), 'd')[k - 1] : '0';
}

void RemoveRange(CEngine* engine, int first, int last) {
  // Goes from the last index down, so that a removal does not shift the indexes still to be
  // removed.
  for (int k = last; k >= first; --k) engine->wordList->RemoveWord(k);
}

// Preposition, optional determiner, age noun, number: "a los 25 a\xA4os".
void ApplyAgePhrase(CEngine* engine) {
  // The cursor must be on the number. In "at age 25" n is 3 and the preposition a is 1; in "at the
  // age 25" n is 4, the determiner at 2 is stepped over and a is again 1.
  const int n = engine->currentWord;
  if (n < 3 || Category(engine, n) != 'h' || GetNounSubclassAt(engine, int16_t(n - 1)) != 'G') return;
  // A 't' noun after the number blocks the rule, but it is looked at only when at least two words
  // follow the number.
  if (n + 2 <= TokenCount(engine) && GetNounSubclassAt(engine, int16_t(n + 1)) == 't') return;
  int a = n - 2;
  if (n >= 4 && Category(engine, n - 2) == 't') a = n - 3;
  if (Category(engine, a) != 'p' || CodeLetter(engine, a, 5) != 'z') return;
  std::string text = kAgePrefix;
  const CToken* number = TokenAt(engine, n);
  if (number->Count() > 0) {
    const CTranslationList* reading = number->GetAt(0);
    // Each variant of the first reading is inflected and followed by a blank, which gives "a los "
    // + "25 " before the years are added. A number without readings adds nothing.
    for (int v = 0; v < reading->Count(); ++v) {
      const TranslationVariant* variant = reading->GetAt(v);
      char form[kWordFormSize] = {};
      g_laterRules.buildWordForm(engine, variant->text, variant->paradigm, variant->form, form, 0);
      text += form;
      text += ' ';
    }
  }
  text += kYears;
  // Leaves one byte for the terminating zero in a variant's text.
  if (text.size() > kVariantTextSize - 1) text.resize(kVariantTextSize - 1);
  CToken* head = TokenAt(engine, a);
  head->SetTranslation(kFixedParadigm, 0, text.c_str());
  // The span is taken over while the word at n still exists; the removal comes after it. The
  // preposition's token at a survives, so head stays usable for the new code.
  InheritTokenSpan(engine, a, n);
  RemoveRange(engine, a + 1, n);
  engine->currentWord = int16_t(a);
  std::memcpy(head->code, kAgeHead, 28);
}

// Person, subclass-1 verb, number: "tener" and a token for the years.
void ApplyAgeWithVerb(CEngine* engine) {
  // The cursor stays on the number here, since the new token goes in behind it.
  const int n = engine->currentWord;
  if (n < 3 || Category(engine, n) != 'h') return;
  const int16_t k = FindAgeVerb(engine, int16_t(n));
  if (k == 0 || IsPhraseBoundaryAfter(engine, int16_t(n)) == 0) return;
  MakeAgeVerb(engine, k);
  auto* years = new CToken();
  std::memcpy(years->code, engine->blankCode, sizeof years->code);
  // Form 1 is used when position 5 of the number's code is '1', form 2 for other numbers, so the
  // noun agrees with the number.
  years->SetTranslation(int16_t(FlexHeaderValue(kNounBase) + 1), CodeLetter(engine, n, 5) == '1' ? 1 : 2, kYear);
  std::memcpy(years->code, engine->blankCode, sizeof years->code);
  std::memcpy(years->code, kYearsHead, 28);
  std::strcpy(years->sourceText, "years");
  int32_t id = -1;
  // Without a new word record the token keeps the id it was constructed with.
  if (engine->wordInfo.AddWord(&id) != 0) years->wordId = id;
  engine->wordList->InsertToken(n + 1, years);
  if (AdverbLetter(engine, k + 1, 2) == 'o') MakeAdverbAt(engine, int16_t(k + 1));
}

}  // namespace

void ApplyAgeNumberRules(CEngine* engine) {
  if (engine == nullptr || TokenAt(engine, engine->currentWord) == nullptr) return;
  ApplyAgePhrase(engine);
  // Reads the cursor afresh, because the phrase rule may have moved it back to the joined token.
  ApplyAgeWithVerb(engine);
}

int16_t ApplyTimeExpressionRule(CEngine* engine) {
  int16_t n = engine->currentWord;
  if (TokenAt(engine, n) == nullptr) return 0;
  if ((GetNounFeature5At(engine, n) == '1' || AdverbLetter(engine, n, 2) == 'Y') && TokenAt(engine, n + 1) != nullptr &&
      In(GetNounFeature5At(engine, int16_t(n + 1)), kFrequencyTriggers))
    ApplyFrequencyPhrase(engine, n);
  // Read after the frequency step and kept in c, because the word's code is blanked further down
  // and this letter is put back into the new one.
  const char c = GetNounFeature5At(engine, n);
  if (GetNounSubclassAt(engine, n) == 't' && c == '1' && CodeLetter(engine, n, 30) == 'L')
    SetCodeLetter(engine, n, 30, ' ');
  int16_t cursor = n;
  int16_t start = n;
  int16_t kind = FindTimeExpression(engine, &cursor, &start, 0);
  if (kind == 0) return 0;
  if (kind == 7) {
    // Kind 7 covers three words ending at the cursor. With the cursor at 6, m is 4: words 4 to 6
    // become one token at 4, which is given the middle word's first variant as fixed text and then
    // the variants of the last word's first reading. It then goes on as kind 6.
    const int16_t m = int16_t(cursor - 2);
    MakeNounAt(engine, m);
    MakeNounAt(engine, int16_t(m + 2));
    CToken* first = TokenAt(engine, m);
    if (const TranslationVariant* between = FirstVariant(engine, m + 1))
      first->AddTranslation(kFixedParadigm, 0, between->text, true);
    const CToken* last = TokenAt(engine, m + 2);
    if (last->Count() > 0)
      for (int v = 0; v < last->GetAt(0)->Count(); ++v) {
        const TranslationVariant* variant = last->GetAt(0)->GetAt(v);
        first->AddTranslation(variant->paradigm, variant->form, variant->text, true);
      }
    JoinTokenRange(engine, m, int16_t(m + 2), m);
    RemoveRange(engine, m + 1, m + 2);
    cursor = m;
    kind = 6;
  }
  engine->currentWord = cursor;
  if (RenderTimeExpression(engine, start, cursor, kind) == 0) return 0;
  char ch = ' ';
  char d = ' ';
  // A single word keeps its letters at positions 29 and 1232 across the rewrite; a joined range
  // gets blanks there.
  if (start == cursor) {
    ch = CodeLetter(engine, cursor, 29);
    d = CodeLetter(engine, cursor, 1232);
  } else {
    // The range is joined into its last word, so the words before it are removed and it slides
    // down to start: with start 3 and cursor 5, words 3 and 4 go and word 5 becomes word 3.
    JoinTokenRange(engine, start, cursor, cursor);
    RemoveRange(engine, start, cursor - 1);
    cursor = start;
  }
  engine->currentWord = cursor;
  CToken* token = TokenAt(engine, cursor);
  // Blanks the whole code first, so nothing of the old word class remains, then sets the first
  // eight positions and the saved letters. The array indexes are one below the positions: code[28]
  // is position 29.
  std::memcpy(token->code, engine->blankCode, sizeof token->code);
  std::memcpy(token->code, kTimeHead, 8);
  token->code[28] = ch;
  token->code[1231] = d;
  token->code[1214] = c;
  FixWordTranslations(engine, cursor);
  return 1;
}

}  // namespace en_es
