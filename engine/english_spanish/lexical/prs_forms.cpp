// The P/R/S-coded forms: whether a reading can carry a stripped ending, the
// re-coding of the token made from it, and the check after a phrase match.
#include "engine/english_spanish/lexical/prs_forms.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/construction_phase.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {
namespace {

// Keys that never take a possessive.
constexpr const char* kNoPossessiveKeys[] = {"yv", "ya", "yk", "z5", "zi", "z0", "e0"};
// First key letters of closed classes that take no ending.
constexpr char kClosedFirstLetters[] = "admhstcjf";

// Form types of MatchTokenHomonyms.
constexpr int16_t kKeepForms = 1;
constexpr int16_t kNounPlural = 2;
constexpr int16_t kNounPluralPlain = 0;
constexpr int16_t kVerbThird = 3;
constexpr int16_t kNounAndVerb = 4;

constexpr int kLiteralPositions = 27;
constexpr int kSuffixMax = 3;

bool KeyIs(const char* code, const char* key) { return code[0] == key[0] && code[1] == key[1]; }

char AdjectiveLetter(CEngine* engine, char* code, int letter) {
  return HasCodeClass(engine, code, 'a') ? GetClassBlock(engine, code, 'a')[letter - 1] : 0;
}

// Maps the token's forms unless the word-information service runs (always:
// also then).
void Map(CEngine* engine, int16_t i, int16_t type, bool always = false) {
  if (always || engine->wordInfoMode == 0) MatchTokenHomonyms(engine, i, type);
}

// The noun endings of step 4.
int RecodeNoun(CEngine* engine, CToken* token, int16_t i, char kind) {
  char* code = token->code;
  if (kind == 'S') {
    if (code[1] == '7' && code[3] == 's') {
      MakeVerbAt(engine, i);
      code[3] = '8';
      Map(engine, i, kVerbThird, true);
      return 1;
    }
    code[3] = 'm';
    code[9] = '8';
    Map(engine, i, code[1] == '7' ? kNounAndVerb : kNounPluralPlain);
    return 1;
  }
  MakeNounAt(engine, i);
  if (kind == 'R') {
    code[4] = 's';
    Map(engine, i, code[3] == 'm' ? kNounPlural : kKeepForms);
    return 1;
  }
  code[3] = 'm';
  code[4] = 's';
  Map(engine, i, kNounPlural);
  return 1;
}

// A verbal key read as a finite verb ('S') or as a possessive noun.
int RecodeVerbal(CEngine* engine, CToken* token, int16_t i, char kind) {
  char* code = token->code;
  code[0] = 'x';
  if (kind == 'S') {
    code[3] = '8';
    code[15] = 'm';
    if (engine->wordInfoMode != 0) Map(engine, i, kVerbThird, true);
    else Map(engine, i, kNounAndVerb);
    return 1;
  }
  MakeNounAt(engine, i);
  code[4] = 's';
  Map(engine, i, kKeepForms);
  if (kind == 'P') {
    code[3] = 'm';
    Map(engine, i, kNounPlural);
  }
  return 1;
}

enum class Step { kNoun, kNounEnding, kVerbal, kDone, kRefuse, kRepeat };

// One round of step 2 over the key; the verb cases that end the call write
// their result into *result.
Step RecodeKey(CEngine* engine, CToken* token, int16_t i, char kind, char key[3], const char* text) {
  char* code = token->code;
  if (key[0] == 'v') {
    if (kind == 'S') {
      code[3] = '8';
      Map(engine, i, kVerbThird, true);
      return Step::kDone;
    }
    // A possessive of a verb: the word stays as written.
    std::memset(code, ' ', kLiteralPositions);
    code[27] = '\0';
    token->SetTranslation(kFixedParadigm, 0, text);
    return Step::kDone;
  }
  if (KeyIs(key, "08") || KeyIs(key, "0\xA1") || KeyIs(key, "aN")) return Step::kNoun;
  if (kind == 'S' && AdjectiveLetter(engine, code, 4) == 'q') {
    code[1175] = '+';
    return Step::kDone;
  }
  auto makeVerb = [&] {
    MakeVerbAt(engine, i);
    std::memcpy(key, "v0", 2);
    return Step::kRepeat;
  };
  if (KeyIs(key, "yv") || KeyIs(key, "ya")) return makeVerb();
  if (KeyIs(key, "y6")) {
    if (kind != 'S' || code[15] != 's') return Step::kVerbal;
    DropNounReadingAt(engine, i);
    std::memcpy(key, "v0", 2);
    return Step::kRepeat;
  }
  if (KeyIs(key, "yb")) {
    DropAdjectiveReadingAt(engine, i);
    return Step::kVerbal;
  }
  if (KeyIs(key, "yn")) {
    DropAdverbReadingAt(engine, i);
    DropAdjectiveReadingAt(engine, i);
    return Step::kVerbal;
  }
  if (KeyIs(key, "zq") || KeyIs(key, "zm")) {
    RemoveParticipleMark(engine, code);
    DropSpecialVerbFormHomonyms(engine, i, 0);
    return Step::kVerbal;
  }
  if (key[0] == 'g') {
    if (code[1] == 'd') code[1] = '3';
    return Step::kNoun;
  }
  if (KeyIs(key, "x6") || KeyIs(key, "zn")) return Step::kNoun;
  if (KeyIs(key, "z5") || KeyIs(key, "zi")) {
    MakeVerbAt(engine, i);
    DropSpecialVerbFormHomonyms(engine, i, 0);
    std::memcpy(key, "v0", 2);
    return Step::kRepeat;
  }
  return Step::kRefuse;
}

bool IsPrsClass(char c) { return c == 'P' || c == 'R' || c == 'S'; }

// The window character at p; a blank beyond the window.
char WindowAt(const CEngine* engine, int p) {
  return p >= 0 && p < engine->windowLength && engine->window != nullptr ? engine->window[p] : ' ';
}

// A quote token before the current word whose reading begins with an
// apostrophe: the apostrophe after the phrase closes it.
bool ClosesQuotation(CEngine* engine) {
  if (engine->wordList == nullptr) return false;
  for (int k = engine->currentWord - 1; k >= 1; --k) {
    const CToken* token = engine->wordList->Get(k);
    if (token == nullptr || token->code[0] != '"') continue;
    const TranslationVariant* variant = token->GetVariant(0, 0);
    if (variant != nullptr && variant->text[0] == '\'') return true;
  }
  return false;
}

}  // namespace

int AcceptPrsReading(CEngine* engine, char kind, const DictEntryRecord* entry) {
  char code[kCodeSize + 1];
  std::memcpy(code, entry->code, kCodeSize);
  code[kCodeSize] = '\0';
  if (kind == 'R' || kind == 'P') {
    if (code[0] == 'v' || (code[0] == 'y' && code[1] == '\xE9')) return 0;
    for (const char* key : kNoPossessiveKeys)
      if (KeyIs(code, key)) return 0;
  }
  if (kind == 'S') {
    if (code[0] == 'v' && code[1] != '0') return 0;
    if (code[0] == 'n' && (code[3] == 'm' || (code[3] == 's' && code[1] != '7'))) return 0;
  }
  const char a3 = AdjectiveLetter(engine, code, 3);
  if (kind == 'S' && AdjectiveLetter(engine, code, 4) == 'q' && a3 != '1' && a3 != '2') return 1;
  if (kind == 'R' && KeyIs(code, "aN")) return 1;
  if (kind == ' ') return 1;
  return std::strchr(kClosedFirstLetters, code[0]) == nullptr || code[0] == '\0' ? 1 : 0;
}

int RecodePrsForm(CEngine* engine, char kind, const char* text) {
  if (!IsPrsClass(engine->tokenClass)) return 1;
  const int16_t i = engine->currentWord;
  CToken* token = engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
  if (token == nullptr) return 0;
  char key[3] = {token->code[0], token->code[1], '\0'};
  if (key[0] != 'n') {
    // Each round either ends or turns the key into "v0", which ends.
    Step step = Step::kRepeat;
    for (int round = 0; round < 3 && step == Step::kRepeat; ++round)
      step = RecodeKey(engine, token, i, kind, key, text);
    switch (step) {
      case Step::kDone:
        return 1;
      case Step::kVerbal:
        return RecodeVerbal(engine, token, i, kind);
      case Step::kNoun:
        MakeNounAt(engine, i);
        break;
      default:
        return 0;
    }
  }
  return RecodeNoun(engine, token, i, kind);
}

int AcceptPhraseMatch(CEngine* engine, int16_t* length, LookupRecord* record) {
  const int L = *length;
  int s0 = SkipBlanks(engine, engine->scanPos);
  char suffix[kSuffixMax + 1] = {};
  int n = 0;
  for (; n < kSuffixMax; ++n) {
    const int p = s0 + L + n;
    const char c = p < engine->windowLength ? WindowAt(engine, p) : '\0';
    if (c == '\0' || c == ' ' || c == '-' || c == '/') break;
    suffix[n] = c;
  }
  if (n == kSuffixMax && WindowAt(engine, s0 + L + kSuffixMax) != ' ') return 0;

  // The blank that ends a quotation is written only once the match stands,
  // so that a refusal leaves the window as it was.
  int quoteBlank = -1;
  bool quotation = false;
  if (std::strcmp(suffix, "'") == 0 && engine->quoteParity == 1 && s0 >= 2 && ClosesQuotation(engine)) {
    s0 -= 2;
    quoteBlank = s0 + L + 1;
    quotation = true;
  }
  if (!quotation && suffix[0] != '\0') {
    if (record->code[0] != 'n' || std::strcmp(suffix, "'") != 0 || record->code[3] == 's') return 0;
    record->code[4] = 's';
    engine->tokenClass = 'P';
  }
  if (engine->currentWord > 1 && engine->wordList != nullptr) {
    const CToken* previous = engine->wordList->Get(engine->currentWord - 1);
    if (previous != nullptr && previous->code[0] == 't' && record->code[0] == 'v') return 0;
  }

  AddPhraseFromLookup(engine, engine->entryRecords[0], *record, engine->currentWord);
  char headword[kHeadwordSize];
  std::memcpy(headword, record->headword, kHeadwordSize);
  if (IsPrsClass(engine->tokenClass)) {
    if (RecodePrsForm(engine, engine->tokenClass, engine->currentText) == 0) return 0;
    const CToken* token = engine->wordList != nullptr ? engine->wordList->Get(engine->currentWord) : nullptr;
    if (token != nullptr) {
      token->ToLookupRecord(record);
      std::memcpy(record->headword, headword, kHeadwordSize);
    }
  }
  if (quoteBlank >= 0 && quoteBlank < engine->windowLength) engine->window[quoteBlank] = ' ';
  engine->scanPos = static_cast<int16_t>(s0 + L + static_cast<int>(std::strlen(suffix)));
  return 1;
}

int16_t StubPrsPreCheck(CEngine*) { return 0; }

}  // namespace en_es
