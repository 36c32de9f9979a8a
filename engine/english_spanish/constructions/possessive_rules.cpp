// The possessives before "right" and "left", and "'s" before a participle
// read as "has".
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/english_spanish/constructions/clock_times.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/preposition_choice_row.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/constructions/time_conjunctions.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {
namespace {

constexpr char kHas[] = "has";
// Words after "has" that go into its look-up, and their joined length.
constexpr int kHasWordsMax = 7;
constexpr size_t kHasTextMax = 127;

bool IsParticleOrPlace(CEngine* engine, int i) {
  return Category(engine, i) == '=' || (Category(engine, i) == 'p' && CodeLetter(engine, i, 5) == 'l');
}

// "to your right", "to John's right". 1 when the list changed.
int16_t RightOrLeftAfterPossessive(CEngine* engine, int16_t k) {
  if (k < 2) return 0;
  const char side = GetAdjectiveFeature6At(engine, int16_t(k + 1));
  if (side != 'r' && side != 'L') return 0;
  const bool noun = Category(engine, k) == 'n' && CodeLetter(engine, k, 5) == 's' && CodeLetter(engine, k, kPosListMark) != 'N';
  const bool determiner = Category(engine, k) == 's' && CodeLetter(engine, k, 5) == 'p';
  if (!noun && !determiner) return 0;
  if (g_laterRules.isGroupOfType(engine, 2, 3, int16_t(k + 1), 0, 0) == 0) return 0;
  int b = 0;
  if (determiner && IsParticleOrPlace(engine, k - 1)) {
    b = k - 1;
  } else {
    for (int h = k - 1; h >= 1; --h)
      if (IsParticleOrPlace(engine, h) && g_laterRules.isGroupOfType(engine, 4, 3, int16_t(h + 1), int16_t(k + 1), 0) == k) b = h;
  }
  if (b == 0) return 0;
  if (determiner) {
    MakeAdjectiveAt(engine, int16_t(k + 1));
    ClearCodeTail(engine, int16_t(k + 1));
    CToken* adjective = TokenAt(engine, k + 1);
    std::memcpy(adjective->code, "n00ec000o", 9);
    adjective->SetTranslation(int16_t(NounParadigmBase() + 151), 1, side == 'r' ? "derecha" : "izquierda");
    // "a la derecha": the particle and a place preposition govern "a".
    g_laterRules.setGovernmentPair(engine, adjective->code, 'f', '=', 'B');
    g_laterRules.setGovernmentPair(engine, adjective->code, 'f', 'l', 'B');
    return 1;
  }
  SetCodeLetter(engine, k, 5, 'c');
  CToken* particle = TokenAt(engine, b);
  particle->SetTranslation(kFixedParadigm, 0, side == 'r' ? "a la derecha de" : "a la izquierda de");
  std::memcpy(particle->code, "p00000000", 9);
  engine->wordList->RemoveWord(k + 1);
  return 1;
}

struct Found {
  std::unique_ptr<DictEntryRecord> entry = std::make_unique<DictEntryRecord>();
  std::unique_ptr<LookupRecord> phrase = std::make_unique<LookupRecord>();
  int16_t matchLength = 0;
};

// The look-up of `text` with the dictionary selection cleared; true when
// something was found.
bool LookUp(CEngine* engine, const std::string& text, Found* found) {
  char key[kHeadwordSize];
  CopyCut(key, text.c_str(), kHeadwordSize - 1);
  engine->entryNumber = 0;
  engine->matchDict = 0;
  int16_t status = 0, dict = 0, used = 0;
  int32_t result = 0;
  InitDictEntryRecord(found->entry.get());
  LookUpEntry(engine, key, found->entry.get(), found->phrase.get(), &found->matchLength, &status, &dict, &used, 0, 0,
              &result);
  if (status == 0) FreeDictEntryRecord(found->entry.get());
  return status != 0;
}

std::string Trimmed(const char* text, size_t size) {
  std::string out(text, strnlen(text, size - 1));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The engine's state of the current look-up token, which the token adders
// read; put back when the rule ends.
class SavedTokenState {
 public:
  explicit SavedTokenState(CEngine* engine)
      : engine_(engine), end_(engine->tokenEnd), case_(engine->tokenCase), class_(engine->tokenClass) {
    std::memcpy(text_, engine->tokenText, sizeof text_);
    std::memcpy(text2_, engine->tokenText2, sizeof text2_);
  }
  ~SavedTokenState() {
    std::memcpy(engine_->tokenText, text_, sizeof text_);
    std::memcpy(engine_->tokenText2, text2_, sizeof text2_);
    engine_->tokenEnd = end_;
    engine_->tokenCase = case_;
    engine_->tokenClass = class_;
  }
  SavedTokenState(const SavedTokenState&) = delete;
  SavedTokenState& operator=(const SavedTokenState&) = delete;

 private:
  CEngine* engine_;
  char text_[kTokenTextSize];
  char text2_[kTokenTextSize];
  int16_t end_;
  char case_;
  char class_;
};

// The token made from a look-up replaces token i, keeping its word id;
// `written` is its written text, `end` its end position, `rawClass` its class.
bool PlaceFound(CEngine* engine, int16_t i, const Found& found, bool phrase, const char* written, int16_t end,
                char rawClass) {
  const int32_t id = TokenAt(engine, i)->wordId;
  CopyCut(engine->tokenText, written, kTokenTextSize - 1);
  engine->tokenText2[0] = '\0';
  engine->tokenEnd = end;
  engine->tokenCase = ' ';
  engine->tokenClass = rawClass;
  const int16_t placed = phrase ? AddPhraseFromLookup(engine, *found.entry, *found.phrase, i)
                                : AddWordFromLookup(engine, *found.entry, i);
  if (placed == 0) return false;
  TokenAt(engine, i)->wordId = id;
  return true;
}

// The token before a participle whose "'s" stands for "has" ("John's been
// here", "someone's gone"). The stem and "has" are looked up before anything
// changes, and the "has" token goes in only with an entry. 1 when inserted.
int16_t HasAfterPossessive(CEngine* engine, int16_t k) {
  CToken* word = TokenAt(engine, k);
  const char category = Category(engine, k);
  // A noun without a plural ('s' at position 4) is singular too.
  const bool singular = category == 'n' && (CodeLetter(engine, k, 4) == 'e' || CodeLetter(engine, k, 4) == 's') &&
                        CodeLetter(engine, k, 5) == 's';
  if (!singular && !((category == 's' || category == 'a') && MatchTextPattern(engine, "A's", word->tokenText) != 0))
    return 0;
  const int16_t next = int16_t(k + 1);
  if (Category(engine, next) != 'z' && Category(engine, next) != 'e') return 0;
  if (CodeLetter(engine, next, 2) == '6' && next < TokenCount(engine) &&
      HasCodeClass(engine, TokenAt(engine, next)->code, 'p'))
    return 0;
  if (g_laterRules.isGroupOfType(engine, 2, 3, next, 0, 0) == 0 || HasNounReading(engine, next) != 0) return 0;

  // The stem of a word that is not a plain possessive noun.
  const bool stemmed = !singular || CodeLetter(engine, k, kPosListMark) == 'N';
  Found stem;
  std::string headword = Trimmed(word->sourceText, kHeadwordSize);
  if (stemmed && (headword.size() < 3 || !LookUp(engine, headword.substr(0, headword.size() - 2), &stem))) return 0;

  // "has" and at most seven of the words that follow.
  std::string text = kHas;
  std::string appended;
  size_t ends[kHasWordsMax] = {};
  int words = 0;
  for (int i = next; i <= TokenCount(engine) && words < kHasWordsMax; ++i) {
    const std::string more = (appended.empty() ? "" : " ") + std::string(TokenAt(engine, i)->tokenText);
    if (appended.size() + more.size() > kHasTextMax) break;
    appended += more;
    ends[words++] = appended.size();
  }
  if (!appended.empty()) text += " " + appended;
  Found has;
  if (!LookUp(engine, text, &has)) return 0;
  // The match length counts the phrase from "has"; m is what it covers after
  // "has ".
  const int after = int(std::strlen(kHas)) + 1;
  const int m = has.matchLength > after ? has.matchLength - after : 0;
  int covered = 0;
  if (m > 0) {
    while (covered < words && ends[covered] < size_t(m)) ++covered;
    if (covered == words || ends[covered] != size_t(m)) {
      covered = -1;  // the match ends inside a word: "has" alone
      if (!LookUp(engine, kHas, &has)) return 0;
    } else {
      ++covered;
    }
  }

  const SavedTokenState saved(engine);
  const int16_t end = word->endPosition;
  const size_t apostrophe = std::strcspn(word->tokenText, "'");
  if (stemmed) {
    const char caseLetter = word->code[29];
    const std::string written(word->tokenText, apostrophe);
    if (!PlaceFound(engine, k, stem, false, written.c_str(), end, word->rawClass)) return 0;
    word = TokenAt(engine, k);
    word->code[29] = caseLetter;
  } else {
    SetCodeLetter(engine, k, 5, 'c');
  }

  // An empty token after the word takes the entry of "has"; the words its
  // phrase covers then go, their spans passing to the word.
  int16_t hasEnd = end;
  if (covered > 0) hasEnd = TokenAt(engine, k + covered)->endPosition;
  CToken* slot = new (std::nothrow) CToken();
  if (slot == nullptr || engine->wordList->InsertToken(k + 1, slot) == 0) return 0;
  if (!PlaceFound(engine, int16_t(k + 1), has, covered > 0, kHas, hasEnd, 'W')) {
    engine->wordList->RemoveAt(k);
    return 0;
  }
  for (int j = 0; j < covered; ++j) {
    InheritTokenSpan(engine, k, k + 2);
    engine->wordList->RemoveWord(k + 2);
  }

  // The new token owns the source characters from the apostrophe on.
  word = TokenAt(engine, k);
  const int32_t keep = std::strchr(word->sourceText, '\'') != nullptr
                           ? int32_t(apostrophe)
                           : int32_t(Trimmed(word->sourceText, kHeadwordSize).size());
  int32_t rest = -1;
  if (word->wordId >= 0) engine->wordInfo.SplitWord(word->wordId, &rest, keep, -1);
  TokenAt(engine, k + 1)->wordId = rest > 0 ? rest : -1;
  return 1;
}

}  // namespace

int16_t ApplyPossessiveRules(CEngine* engine, int16_t k) {
  if (k < 1 || k >= TokenCount(engine)) return 0;
  if (RightOrLeftAfterPossessive(engine, k) != 0) return 1;
  return HasAfterPossessive(engine, k);
}

}  // namespace en_es
