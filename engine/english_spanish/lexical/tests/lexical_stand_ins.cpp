// Stand-ins for the services of later stages (and of parts of this stage)
// that the lexical stage calls, each in its smallest working form. Each is
// weak, so that an owner's definition replaces it; an owner deletes its
// stand-in here when it lands.
#include "engine/english_spanish/lexical/tests/lexical_stand_ins.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/core/sink_calls.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/construction_phase.h"
#include "engine/english_spanish/lexical/contractions.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/number_tokens.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {
namespace {

struct Preposition {
  char letter;
  const char* text;
};
// The Spanish preposition letters the dictionary uses, as the clause
// stage's table of Spanish prepositions has them.
constexpr Preposition kPrepositions[] = {
    {'B', "a"}, {'C', "con"}, {'E', "de"}, {'H', "en"}, {'J', "para"}, {'I', "por"}, {'1', "sobre"},
};

}  // namespace

// The lexical tests' default of the prefix translations (the special
// constructions define the real one, which the module links): no prefix is
// handled.
__attribute__((weak)) bool TranslatePrefixedWord(CEngine*, const char*, int16_t) { return false; }

// Stands in for the government choice of the clause stage
// (preposition_government.cpp, which the module links): none is chosen.
__attribute__((weak)) int TranslateGovernedPreposition(CEngine*, char* outText, int16_t* outValue, const char*,
                                                       const char*, const char*, const char*, int) {
  if (outText) outText[0] = '\0';
  if (outValue) *outValue = 0;
  return 0;
}

// Stands in for the agreement of the variants: nouns keep their forms, the
// adjectives take the form of the number and gender (m sg 1, f sg 2, m pl 3,
// f pl 4).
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
      if (IsAdjectiveParadigm(engine, variant->paradigm))
        variant->form = int16_t(1 + 2 * plural + (gender == 'f' ? 1 : 0));
    }
  }
}

// Stands in for the Spanish preposition table (clause stage,
// government_pairs.cpp, which the module links), over the letters the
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

// Stands in for the pair copy of the clause stage (government_pairs.cpp,
// which the module links): nothing is copied.
__attribute__((weak)) int CopyGovernmentPairs(CEngine*, const char*, char*, char, char) { return 1; }

}  // namespace en_es

namespace en_es {
namespace {

CToken* TokenOf(CEngine* engine, int16_t i) {
  return engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
}

// Kind 0: the adjective readings of token i as -mente adverbs.
int DeriveAdverb(CEngine* engine, int16_t i) {
  CToken* token = TokenOf(engine, i);
  if (token == nullptr || !IsAdjectiveCode(engine, token->code) || KeepAdjectiveTranslations(engine, i) == 0)
    return 0;
  for (int h = 0; h < token->Count(); ++h) {
    CTranslationList* homonym = token->GetAt(h);
    for (int v = 0; v < homonym->Count(); ++v) {
      TranslationVariant* variant = homonym->GetAt(v);
      if (!IsAdjectiveParadigm(engine, variant->paradigm)) continue;
      // Form 5, or form 2 where the paradigm lacks it; a form 5 that is
      // already the -mente form takes no second ending.
      char built[kWordFormSize];
      BuildWordForm(engine, variant->text, variant->paradigm, 5, built, 0);
      std::string text = built;
      if (text.empty() || text.back() == '&' || text == variant->text) {
        BuildWordForm(engine, variant->text, variant->paradigm, 2, built, 0);
        text = built;
      }
      if (text.size() < 5 || text.compare(text.size() - 5, 5, "mente") != 0) text += "mente";
      CopyCut(variant->text, text.c_str(), kVariantTextSize - 1);
      variant->paradigm = kFixedParadigm;
      variant->form = 0;
    }
  }
  std::memcpy(token->code, "d0000000", 8);
  token->code[5] = 'D';
  return 1;
}

}  // namespace

// Stands in for the special constructions: the -mente adverb (kind 0) and
// the "like" adjective (kind 2); other kinds change nothing.
__attribute__((weak)) int DeriveMenteAdverb(CEngine* engine, int16_t i, int kind) {
  if (kind == 0) return DeriveAdverb(engine, i);
  if (kind == 2) return DeriveLikeAdjective(engine, i);
  return 0;
}

// Stands in for the group test: an adverb code.
__attribute__((weak)) bool IsAdverbLike(CEngine* engine, int16_t a, int16_t) {
  const CToken* token = TokenOf(engine, a);
  return token != nullptr && IsAdverbCode(engine, token->code);
}

// Stands in for the phrase-end test of the special constructions.
__attribute__((weak)) int16_t IsPhraseBoundaryAfter(CEngine* engine, int16_t i) {
  const int n = engine->wordList != nullptr ? engine->wordList->Count() : 0;
  if (i >= n) return 1;
  const CToken* word = TokenOf(engine, i);
  const CToken* next = TokenOf(engine, static_cast<int16_t>(i + 1));
  const char c = next->code[0];
  if (c != '\0' && std::strchr("vi.p)\xAFjdm:;?!,=", c) != nullptr) return 1;
  if (c == 'z' && (next->code[3] == 'r' || next->code[1] == '6')) return 1;
  if (c == '0') {
    const char sub = next->code[1];
    const std::string source = word != nullptr ? word->sourceText : "";
    const bool all = source == "all" || (source.size() > 4 && source.compare(source.size() - 4, 4, " all") == 0);
    if (sub != '\0' && std::strchr("\xA8lsrpc", sub) != nullptr) return 1;
    if (sub == 't' && !all) return 1;
  }
  if (c == 'c' && i + 2 <= n) {
    const CToken* after = TokenOf(engine, static_cast<int16_t>(i + 2));
    if ((after->code[1] != '\0' && std::strchr("8vbe", after->code[1]) != nullptr) || after->code[0] != 'a') return 1;
  }
  return 0;
}

// Stands in for the per-token rules: the contractions and negated verbs.
__attribute__((weak)) int16_t ApplyTokenRules(CEngine* engine) {
  const CToken* word = TokenOf(engine, engine->currentWord);
  if (word != nullptr && word->code[0] != '\0' && std::strchr("12678", word->code[0]) != nullptr) {
    const int16_t saved = engine->currentWord;
    ExpandContractions(engine);
    engine->currentWord = saved;
  }
  word = TokenOf(engine, engine->currentWord);
  if (word != nullptr && (word->code[0] == 'v' || word->code[0] == 'z')) ExpandCannot(engine);
  return 0;
}

// Stands in for the block class letter: letter 6 of the noun (flags 1) or
// adjective (flags 2) long block.
__attribute__((weak)) void SetBlockClassLetter(CEngine* engine, char* code, unsigned char c, int16_t flags) {
  if ((flags & 1) != 0 && IsNounCode(engine, code)) {
    char* block = GetClassExtBlock(engine, code, 'n');
    if (block != engine->scratchCode) block[5] = static_cast<char>(c);
  } else if ((flags & 2) != 0 && HasCodeClass(engine, code, 'a')) {
    char* block = GetClassExtBlock(engine, code, 'a');
    if (block != engine->scratchCode) block[5] = static_cast<char>(c);
  }
}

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

// The lexical tests' default of the number mark (the special constructions
// define the real one): the digits of the token's text; kind '3'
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
// The lexical tests' default of the Spanish numerals (the special
// constructions define the real one, which the module links): the token
// stays as it is.
__attribute__((weak)) void TranslateCardinal(CEngine*, int16_t, int32_t, char) {}
// Stands in for the comparisons before a number: no change.
__attribute__((weak)) int16_t ApplyQuantityComparison(CEngine*, int16_t*) { return 0; }
// The lexical tests' default of the preposition choice (the special
// constructions define the real one): the preposition's first translation.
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
// The lexical tests' defaults of the text patterns and the count form (the
// special constructions define the real ones).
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
__attribute__((weak)) int16_t NumberFormFor(int32_t value, int16_t base) {
  return static_cast<int16_t>(value == 1 ? base + 1 : base + 2);
}

// The lexical tests' default of the decade rule (the synthesis stage
// defines the real one, which the module links): 1960s, 60s, 1960's and 60's
// through the year words.
__attribute__((weak)) int16_t TranslateDecadeToken(CEngine* engine, char* text) {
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


// Stands in for the abbreviation look-up: nothing found.
__attribute__((weak)) int16_t LookUpAbbreviation(CEngine*, const char*, DictEntryRecord*) { return 0; }
// Stands in for the ordinal numbers: digits (and . , /) before st, th, nd,
// rd, d or h, hyphens left out, become a number entry of the digits with the
// ordinal sign.
__attribute__((weak)) int16_t ParseOrdinalNumber(CEngine* engine, const char* text) {
  std::string plain;
  for (const char* c = text; *c != '\0'; ++c)
    if (*c != '-') plain += *c;
  const size_t digits = plain.find_first_not_of("0123456789.,/");
  if (digits == 0 || digits == std::string::npos || !IsDigit(plain[0])) return 0;
  std::string ending = plain.substr(digits);
  for (char& c : ending) c = ToLowerCp850(engine, c);
  if (ending != "st" && ending != "th" && ending != "nd" && ending != "rd" && ending != "d" && ending != "h") return 0;
  const std::string ordinal = plain.substr(0, digits) + ".\xA7";
  ResetCurrentToken(engine, ordinal.c_str());
  DictEntryRecord& record = engine->entryRecords[0];
  record.code[0] = 'h';
  record.code[27] = 'h';
  return 1;
}
// The lexical tests' default of the group test (the group stage defines the
// real one, which the module links): no group.
__attribute__((weak)) int IsGroupOfType(CEngine*, int, int, int16_t, int16_t, int) { return 0; }


}  // namespace en_es

namespace en_es {

// Stands in for the gap check of dictionary expressions: none is accepted.
__attribute__((weak)) int16_t MatchGappedExpression(CEngine*, PhraseWordSlot*, int16_t, int16_t) { return 0; }

// Referenced by lexical_test_hooks.cpp, so that every test binary over the
// stage links the weak defaults above.
void LinkLexicalStandIns() {}

}  // namespace en_es
