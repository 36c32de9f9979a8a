// Verbs with enclitic pronouns: "d\xA0melo" becomes the words "me", "lo" and
// the imperative "da" (text "d\xA0"). Up to two pronouns are cut off the end,
// the rest must be an infinitive, a gerund or an imperative; one written
// accent may be removed from the stem on the way.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/tokenizer_steps.h"
#include "engine/spanish_english/lexical/unknown_words.h"
#include "engine/spanish_english/lexical/unlisted_tokens.h"

namespace es_en {

namespace {

constexpr int kKeySize = 256;
constexpr int kRestMax = 127;
constexpr int kShortestToken = 4;  // "nos", "les" stay whole
constexpr int kEncliticMarkPos = 19;
constexpr int kPronounOrderPos = 4;
constexpr char kEncliticMark = 'I';
constexpr int16_t kImperativeMask = 256;
constexpr int kEntryTriesMax = 16;  // entries of one pronoun key tried

// Tried in order, the first match wins; a pronoun is cut only from a stem
// longer than itself.
constexpr const char* kPronouns[] = {"las", "les", "los", "nos", "la", "le", "lo", "me", "os", "se", "te"};

struct Split {
  CEngine* e;
  char token[kTokenTextSize];  // the token as the tokenizer gave it
  char stem[kTokenTextSize];   // as wide as the token: spans stay exact
  int count = 0;               // pronoun words made
  int length[2] = {0, 0};      // first (rightmost) and second pronoun
  bool accentSpent = false;
  bool phrase = false;  // the stem opened a multi-word entry
  int16_t tokenEnd = 0;
};

bool IsPronounReading(CHomonym* h) { return h->partOfSpeech == 'm'; }

// Cuts the pronoun at the end of the stem into *pronoun; false when none.
bool CutPronoun(Split& s, const char** pronoun) {
  if (s.count >= 2) return false;
  const int n = static_cast<int>(std::strlen(s.stem));
  for (const char* p : kPronouns) {
    const int k = static_cast<int>(std::strlen(p));
    if (n <= k || std::strcmp(s.stem + n - k, p) != 0) continue;
    s.stem[n - k] = '\0';
    s.length[s.count] = k;
    *pronoun = p;
    return true;
  }
  return false;
}

// The pronoun's word at the cursor (a homograph's further entries tried while
// the word has no pronoun reading); the cursor moves past it.
bool AddPronounWord(Split& s, const char* pronoun) {
  CEngine* e = s.e;
  int16_t alt = 0;
  int16_t start = 0;
  int32_t more = 0;
  for (int tries = 0; tries < kEntryTriesMax; ++tries) {
    e->lookupAlt = alt;
    e->lookupStart = start;
    int32_t flags = 2;
    if (!lexical::LookUpKey(e, pronoun, &flags, &more)) return false;
    CWord* word = nullptr;
    if (AddWordFromLookup(e, e->entryRecords[0], e->wordCount) != nullptr) word = GetWordAt(e, e->wordCount);
    if (word == nullptr) return false;
    if (AnyReading(word, IsPronounReading)) break;
    if (more != 0) continue;  // the database's further match of the key
    if (e->lookupAlt < 0) return false;
    alt = static_cast<int16_t>(e->lookupAlt + 1);
    start = e->lookupStart;
  }
  CWord* word = GetWordAt(e, e->wordCount);
  if (word == nullptr) return false;
  KeepPassingReadings(word, IsPronounReading);
  ++e->wordCount;
  const int first = s.length[0];
  word->endPos = static_cast<int16_t>(s.count == 0 ? s.tokenEnd : s.tokenEnd - first);
  word->startPos = word->endPos - s.length[s.count];
  // The pronoun's letters as the token wrote them.
  const int end = static_cast<int>(std::strlen(s.token)) - (s.count == 0 ? 0 : first);
  const int k = s.length[s.count];
  std::memcpy(word->text, s.token + end - k, k);
  word->text[k] = '\0';
  ++s.count;
  return true;
}

// Looks the stem up as a word at the cursor; true when it was found.
bool TryStem(Split& s) {
  CEngine* e = s.e;
  CopyString(s.stem, e->tokenText, kTokenTextSize - 1);
  e->tokenLength = static_cast<int16_t>(std::strlen(s.stem));
  InitTokenCodes(e, s.stem);
  AddWordFromLookup(e, e->entryRecords[0], e->wordCount);
  e->lookupFlag = 0;
  e->lookupAlt = 0;
  e->lookupStart = 0;
  char key[kKeySize];
  lexical::BuildTokenKey(e, key, kRestMax, true);
  const int32_t accents = e->accentsPresent;
  e->accentsPresent = 0;
  int32_t flags = 2;
  int32_t more = 0;
  bool found = lexical::LookUpKey(e, key, &flags, &more) && LookUpToken(e, key, more, 0);
  if (!found) found = AnalyzeUnknownWord(e, s.stem, 0) != 0;
  if (found) {
    s.phrase = e->matchLength > 0;
    if (s.phrase)
      AddWordFromToken(e, e->lookupRecord, &e->wordCount);
    else
      CompleteNewWord(e, &e->wordCount);
  }
  e->accentsPresent = accents;
  CopyString(s.token, e->tokenText, kTokenTextSize - 1);
  e->tokenLength = static_cast<int16_t>(std::strlen(s.token));
  return found;
}

// Spends the one accent removal when it changes the stem.
bool RemoveStemAccent(Split& s) {
  if (s.accentSpent || !RemoveWrittenAccent(s.e, s.stem)) return false;
  s.accentSpent = true;
  return true;
}

bool HasVerbFormForSplit(CEngine* e, CWord* word) {
  return word != nullptr && (WordHasVerbFormOf(e, word, kInfinitiveForm) ||
                             WordHasVerbFormOf(e, word, kGerundForm) ||
                             WordHasVerbFormOf(e, word, kImperativeForm));
}

// Goes back over the pronoun words, deleting each.
void DropPronouns(Split& s) {
  for (; s.count > 0; --s.count) {
    --s.e->wordCount;
    lexical::DeleteWordAtPosition(s.e, s.e->wordCount);
  }
}

// The verb rows of every verb reading narrowed to those carrying mask.
void RestrictVerbRows(CWord* word, int16_t mask) {
  ForEachReading(word, [&](CHomonym* h) {
    if (h->partOfSpeech != 'v') return;
    FeatureMatrix kept = {};
    int n = 0;
    for (int r = 0; r < kFeatureRows; ++r)
      if ((h->features[r][kFeatureVerbForm] & mask) != 0) kept[n++] = h->features[r];
    if (n > 0) h->features = kept;
  });
}

int16_t FinishSplit(Split& s) {
  CEngine* e = s.e;
  CWord* verb = GetWordAt(e, e->wordCount);
  if (verb == nullptr) return 0;
  KeepPassingReadings(verb, [](CHomonym* h) { return h->partOfSpeech == 'v'; });
  const int stemLength = static_cast<int>(std::strlen(s.token)) - s.length[0] - s.length[1];
  verb->startPos = s.tokenEnd - static_cast<int16_t>(std::strlen(s.token));
  if (!s.phrase) verb->endPos = static_cast<int16_t>(verb->startPos + stemLength);
  if (WordHasVerbFormOf(e, verb, kImperativeForm)) RestrictVerbRows(verb, kImperativeMask);
  for (int k = 1; k <= s.count; ++k)
    WordSetCodeOfClass(e, GetWordAt(e, static_cast<int16_t>(e->wordCount - k)), 'm', kEncliticMarkPos,
                       kEncliticMark);
  if (s.count == 2) {
    const int first = e->wordCount - 3;  // 0-based: the rightmost pronoun, cut first
    e->wordList->MoveWordListItem(first + 1, first);  // "me" goes before "lo"
    WordSetCodeOfClass(e, GetWordAt(e, static_cast<int16_t>(e->wordCount - 2)), 'm', kPronounOrderPos, 'e');
    WordSetCodeOfClass(e, GetWordAt(e, static_cast<int16_t>(e->wordCount - 1)), 'm', kPronounOrderPos, 'b');
  }
  std::memcpy(verb->text, s.token, stemLength);
  verb->text[stemLength] = '\0';
  return 1;
}

// No further pronoun after a stem was tried: the token's default word goes
// back to the token's position. Answers 0 so that the compound rules and the
// tokenizer's fallback still see the token.
int16_t RestoreTokenWord(Split& s) {
  CEngine* e = s.e;
  InitTokenCodes(e, s.token);
  AddWordFromLookup(e, e->entryRecords[0], e->wordCount);
  for (; s.count > 0; --s.count) {
    --e->wordCount;
    lexical::DeleteWordAtPosition(e, e->wordCount);
  }
  return 0;
}

enum class Step { kCut, kStem, kDone };

// Steps after a stem attempt: kStem to try the stem again, kCut for a further
// pronoun; *answer is set when the split ends.
Step AfterStem(Split& s, bool found, int16_t* answer) {
  CEngine* e = s.e;
  if (found && HasVerbFormForSplit(e, GetWordAt(e, e->wordCount))) {
    *answer = FinishSplit(s);
    return Step::kDone;
  }
  if (s.count == 1 && found) return Step::kCut;
  if (RemoveStemAccent(s)) return Step::kStem;
  if (s.count == 1) return Step::kCut;
  if (found) lexical::DeleteWordAtPosition(e, e->wordCount);
  DropPronouns(s);
  *answer = 0;
  return Step::kDone;
}

int16_t RunSplit(Split& s) {
  Step step = Step::kCut;
  int16_t answer = 0;
  for (int guard = 0; guard < 16; ++guard) {
    if (step == Step::kCut) {
      const char* pronoun = nullptr;
      if (!CutPronoun(s, &pronoun)) {
        if (s.count == 0) return 0;
        if (RemoveStemAccent(s)) {
          step = Step::kStem;
          continue;
        }
        return RestoreTokenWord(s);
      }
      if (!AddPronounWord(s, pronoun)) {
        DropPronouns(s);
        return 0;
      }
    }
    step = AfterStem(s, TryStem(s), &answer);
    if (step == Step::kDone) return answer;
  }
  DropPronouns(s);
  return 0;
}

}  // namespace

int16_t SplitEncliticPronouns(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  const size_t n = std::strlen(engine->tokenText);
  if (n < static_cast<size_t>(kShortestToken) || n >= static_cast<size_t>(kTokenTextSize)) return 0;
  Split s{engine, {}, {}};
  CopyString(engine->tokenText, s.token, kTokenTextSize - 1);
  CopyString(engine->tokenText, s.stem, kTokenTextSize - 1);
  s.tokenEnd = engine->scanPos;
  return RunSplit(s);
}

}  // namespace es_en
