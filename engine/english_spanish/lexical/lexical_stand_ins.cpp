// Stand-ins for the services of later stages (and of parts of this stage)
// that the lexical stage calls, each in its smallest working form. Each is
// weak, so that an owner's definition replaces it; an owner deletes its
// stand-in here when it lands.
#include "engine/english_spanish/lexical/lexical_stand_ins.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/core/sink_calls.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/number_tokens.h"
#include "engine/english_spanish/lexical/construction_phase.h"

namespace en_es {
namespace {

struct Preposition {
  char letter;
  const char* text;
};
// The preposition letters the dictionary uses.
constexpr Preposition kPrepositions[] = {
    {'a', "a"}, {'c', "con"}, {'d', "de"}, {'e', "en"}, {'p', "para"}, {'r', "por"}, {'s', "sobre"},
};

}  // namespace

// Stands in for the prefix translations: no prefix is handled.
__attribute__((weak)) bool TranslatePrefixedWord(CEngine*, const char*, int16_t) { return false; }

// Stands in for the government choice: no preposition is chosen.
__attribute__((weak)) int TranslateGovernedPreposition(CEngine*, char* outText, int16_t* outValue, const char*,
                                                       const char*, const char*, const char*, int) {
  if (outText) outText[0] = '\0';
  if (outValue) *outValue = 0;
  return 0;
}

// Stands in for the agreement of the variants: nouns take the number, the
// adjectives the form of the number and gender (m sg 1, f sg 2, m pl 3, f pl 4).
__attribute__((weak)) void SetVariantAgreement(CEngine* engine, int16_t i, char number, char gender, int, int,
                                               int) {
  if (engine == nullptr || engine->wordList == nullptr) return;
  CToken* token = engine->wordList->Get(i);
  if (token == nullptr) return;
  const int16_t plural = number == 'm' ? 1 : 0;
  for (int h = 0; h < token->Count(); ++h) {
    CTranslationList* homonym = token->GetAt(h);
    for (int v = 0; v < homonym->Count(); ++v) {
      TranslationVariant* variant = homonym->GetAt(v);
      if (IsNounParadigm(engine, variant->paradigm)) variant->form = int16_t(1 + plural);
      else if (IsAdjectiveParadigm(engine, variant->paradigm))
        variant->form = int16_t(1 + 2 * plural + (gender == 'f' ? 1 : 0));
    }
  }
}

// Stands in for the Spanish preposition table, over the letters the
// dictionary uses.
__attribute__((weak)) int GetSpanishPreposition(CEngine*, char letter, int16_t* value, char* text) {
  if (text) text[0] = '\0';
  if (value) *value = 0;
  for (size_t k = 0; k < std::size(kPrepositions); ++k) {
    if (kPrepositions[k].letter != letter) continue;
    if (text) std::strcpy(text, kPrepositions[k].text);
    if (value) *value = int16_t(k + 1);
    return 1;
  }
  return 0;
}

// Stands in for the government pairs: nothing is copied.
__attribute__((weak)) int CopyGovernmentPairs(CEngine*, const char*, char*, char, char) { return 1; }

}  // namespace en_es

namespace en_es {

// Stands in for the special constructions: the reading stays as it is.
int DeriveMenteAdverb(CEngine*, int16_t, int) { return 0; }

}  // namespace en_es

namespace en_es {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Matches one alternative [p, pe) against the whole of t.
bool MatchOne(const char* p, const char* pe, const char* t) {
  if (p == pe) return *t == '\0';
  const char c = *p;
  if (c == 'h' || c == 'A') {
    bool (*test)(char) = c == 'h' ? IsDigit : IsAsciiLetter;
    if (!test(*t)) return false;
    for (const char* u = t + 1;; ++u) {
      if (MatchOne(p + 1, pe, u)) return true;
      if (!test(*u)) return false;
    }
  }
  if (c == '9') return IsDigit(*t) && MatchOne(p + 1, pe, t + 1);
  if (c == 'a') return IsAsciiLetter(*t) && MatchOne(p + 1, pe, t + 1);
  return *t == c && MatchOne(p + 1, pe, t + 1);
}

}  // namespace

// Stands in for the number reading: the digits of the token's text; kind '3'
// for a plain integer.
__attribute__((weak)) int16_t GetTokenNumber(CEngine* engine, int16_t i, int32_t* value, char* kind) {
  if (kind) *kind = '0';
  CToken* token = engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
  if (token == nullptr || !IsDigit(token->tokenText[0])) return 0;
  const char* t = token->tokenText;
  size_t n = 0;
  while (IsDigit(t[n]) && n < 9) ++n;
  if (value) *value = static_cast<int32_t>(std::strtol(t, nullptr, 10));
  if (kind && t[n] == '\0') *kind = '3';
  return 1;
}
// Stands in for the Spanish cardinals: the token stays as it is.
__attribute__((weak)) void TranslateCardinal(CEngine*, int16_t, int16_t, char) {}
// Stands in for the comparisons before a number: no change.
__attribute__((weak)) int16_t ApplyQuantityComparison(CEngine*, int16_t*) { return 0; }
// Stands in for the preposition choice: the preposition's first translation.
__attribute__((weak)) int16_t ChooseSpanishPreposition(CEngine* engine, int16_t i, char* text, char, int16_t,
                                                       int16_t) {
  if (text) text[0] = '\0';
  CToken* token = engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
  if (token == nullptr || token->code[0] != 'p') return 0;
  const TranslationVariant* variant = token->GetVariant(0, 0);
  if (variant == nullptr || variant->text[0] == '\0' || std::strcmp(variant->text, "@") == 0) return 0;
  if (text) std::strcpy(text, variant->text);
  return 1;
}

__attribute__((weak)) int16_t IsSingularDeterminer(CEngine*, const char* code) {
  return code != nullptr && code[0] == 't' && code[3] == 'e' ? 1 : 0;
}
__attribute__((weak)) int16_t HasBlockClassLetter(CEngine* engine, int16_t i, char letter, int16_t) {
  if (!IsWordIndex(engine, i) || !IsNounCode(engine, GetWordCode(engine, i))) return 0;
  return GetClassExtBlockAt(engine, i, 'n')[5] == letter ? 1 : 0;
}
__attribute__((weak)) void SetWordBlockClassLetter(CEngine* engine, int16_t i, char letter, int16_t) {
  if (!IsWordIndex(engine, i) || !IsNounCode(engine, GetWordCode(engine, i))) return;
  char* block = GetClassExtBlockAt(engine, i, 'n');
  if (block != engine->scratchCode) block[5] = letter;
}
__attribute__((weak)) int16_t MatchTextPattern(CEngine*, const char* pattern, const char* text) {
  if (pattern == nullptr || text == nullptr) return 0;
  for (const char* p = pattern;;) {
    const char* end = std::strchr(p, '|');
    if (end == nullptr) end = p + std::strlen(p);
    if (MatchOne(p, end, text)) return 1;
    if (*end == '\0') return 0;
    p = end + 1;
  }
}
__attribute__((weak)) int16_t NumberFormCode(int32_t value, int16_t base, int16_t) {
  if (value == 1) return static_cast<int16_t>(base + 1);
  return base == 0 ? 2 : static_cast<int16_t>(base + 2);
}

// Stands in for the decade rule: 1960s, 60s, 1960's and 60's through the
// year words.
__attribute__((weak)) int16_t AnalyseDecadeNumber(CEngine* engine, char* text) {
  const size_t n = std::strlen(text);
  auto digits = [&](size_t count) {
    for (size_t k = 0; k < count; ++k)
      if (!IsDigit(text[k])) return false;
    return true;
  };
  int16_t flag = -1;
  size_t cut = 0;
  if (((n == 6 && digits(4)) || (n == 4 && digits(2))) && text[n - 2] == '\'' && (text[n - 1] == 's' || text[n - 1] == 'S')) {
    flag = 0;
    cut = n - 2;
  } else if (((n == 5 && digits(4)) || (n == 3 && digits(2))) && (text[n - 1] == 's' || text[n - 1] == 'S')) {
    flag = 1;
    cut = n - 1;
  }
  if (flag < 0) {
    if (n >= 6 && digits(4) && text[4] == '/') engine->entryRecords[0].code[0] = 'a';
    return 0;
  }
  const bool capital = text[n - 1] == 'S';
  text[cut] = '\0';
  TranslateYearWord(engine, text, &engine->entryRecords[0], flag);
  if (capital) engine->entryRecords[0].code[29] = 'C';
  engine->tokenClass = 'W';
  return 1;
}

}  // namespace en_es

namespace en_es {


// Stands in for the slash words: not analysed.
__attribute__((weak)) bool AnalyseSlashWord(CEngine*) { return false; }
// Stands in for the hyphenated words: not analysed.
__attribute__((weak)) int AnalyseHyphenatedWord(CEngine*) { return 0; }
// Stands in for the reduced-form look-up: nothing found.
__attribute__((weak)) int16_t LookUpDictionaryAtPosition(CEngine*, char*, int16_t) { return 0; }

// Stands in for the word missing from the dictionary: its default token.
__attribute__((weak)) void StoreUnknownWord(CEngine* engine, const char* word) {
  ResetCurrentToken(engine, word);
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, engine->entryRecords[0], engine->currentWord);
}

// Stands in for the prefixed words: not analysed.
__attribute__((weak)) bool AnalysePrefixedWord(CEngine*, char*, DictEntryRecord*) { return false; }
// Stands in for the phrase check: accepted, the token left as it is.
__attribute__((weak)) int AcceptPhraseMatch(CEngine*, int16_t*, LookupRecord*) { return 1; }
// Stands in for the P/R/S re-coding: nothing to do.
__attribute__((weak)) int RecodePrsForm(CEngine*, char, const char*) { return 1; }
// Stands in for the abbreviation look-up: nothing found.
__attribute__((weak)) int16_t LookUpAbbreviation(CEngine*, const char*, DictEntryRecord*) { return 0; }
// Stands in for the ordinal numbers: none recognised.
__attribute__((weak)) int16_t ParseOrdinalNumber(CEngine*, const char*) { return 0; }
// Stands in for the group test: no group.
__attribute__((weak)) int IsGroupOfType(CEngine*, int, int, int16_t, int16_t, int) { return 0; }

// Stands in for the reserved-word fetch: the host's short entry decoded.
__attribute__((weak)) int16_t FetchReservedWord(CEngine* engine, const char* position, DictEntryRecord* out) {
  ShortEntry entry{};
  if (FetchReservedEntry(engine, position, reinterpret_cast<char*>(&entry)) == 0) return 0;
  return DecodeShortEntry(&entry, out) == 0 ? 1 : 0;
}

}  // namespace en_es

namespace en_es {

// Stands in for the approximate quantities: nothing changed.
__attribute__((weak)) int16_t TranslateApproximateQuantity(CEngine*) { return 0; }
// The P/R/S pre-check answers 0.
__attribute__((weak)) int16_t StubPrsPreCheck(CEngine*) { return 0; }
// Stands in for the expression split: the expression stays one token.
__attribute__((weak)) void SplitMultiwordToken(CEngine*) {}

}  // namespace en_es
