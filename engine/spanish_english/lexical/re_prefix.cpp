// A token the dictionary lacks, read as a PREFIX key and a known word:
// "reabrir" is "re" + "abrir" and comes out "re-open". The tokenizer calls
// this after its own searches failed; the word at wordCount is the one it is
// filling.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/prefix_table.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/prefix_words.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/tokenizer_steps.h"
#include "engine/spanish_english/lexical/unknown_words.h"

namespace es_en {

namespace {

constexpr int kKeySize = 256;
constexpr int kRestMax = 127;
constexpr int kAccentTries = 4;  // one accent goes per try; a rest has few
constexpr char kPrefixClasses[] = "navzegxyd0";
constexpr char kVerbPrefix[] = "re-";
constexpr char kReKey[] = "re";
constexpr char kPlaceholder[] = "@";  // the text of a word without output

// The token as it came: both texts are put back between tries, so a shorter
// key is never taken off an already shortened text.
struct CTokenTexts {
  char text[kTokenTextSize];
  char source[kTokenTextSize];
};

void Restore(CEngine* e, const CTokenTexts& kept) {
  CopyString(kept.text, e->tokenText, kTokenTextSize - 1);
  CopyString(kept.source, e->savedToken, kTokenTextSize - 1);
  e->tokenLength = static_cast<int16_t>(std::strlen(e->tokenText));
}

// Takes n characters off the front of both token texts.
void StripKey(CEngine* e, const CTokenTexts& kept, size_t n) {
  CopyString(kept.text + n, e->tokenText, kTokenTextSize - 1);
  const size_t sourceLength = std::strlen(kept.source);
  CopyString(kept.source + (n < sourceLength ? n : sourceLength), e->savedToken, kTokenTextSize - 1);
  e->tokenLength = static_cast<int16_t>(std::strlen(e->tokenText));
}

bool IsPlaceholderAnswer(CEngine* e) {
  if (std::strcmp(e->entryRecords[0].translation, "@#") == 0) return true;
  const TranslationVariant* t = GetTranslationAt(e, e->wordCount, 0, 0);
  return t != nullptr && std::strcmp(t->text, kPlaceholder) == 0;
}

// One look-up of the rest as a word: the dictionary, then the analysis of
// words it lacks.
bool LookUpRestOnce(CEngine* e) {
  char key[kKeySize];
  lexical::BuildTokenKey(e, key, kRestMax, true);
  int32_t flags = 2;  // the alternate search, as the word search asks it
  int32_t more = 0;
  bool found = lexical::LookUpKey(e, key, &flags, &more) && LookUpToken(e, key, 0, 0) != 0;
  if (!found) found = AnalyzeUnknownWord(e, e->tokenText, 0) != 0;
  return found && !IsPlaceholderAnswer(e);
}

// The rest as it stands, then without the written accent of its only vowel.
bool LookUpRest(CEngine* e) {
  if (LookUpRestOnce(e)) return true;
  for (int i = 0; i < kAccentTries && RemoveWrittenAccent(e, e->tokenText) != 0; ++i) {
    e->tokenLength = static_cast<int16_t>(std::strlen(e->tokenText));
    if (LookUpRestOnce(e)) return true;
  }
  return false;
}

bool IsVerbRangeCode(int16_t code) { return code > g_flexHeader[17] && code < g_verbCodeEnd; }

// Each reading's first translation gets the English prefix.
void PrefixReadings(CWord* word, int16_t index) {
  const bool re = std::strcmp(PrefixAt(index), kReKey) == 0;
  for (int i = 0; i < word->homonyms.Count(); ++i) {
    const CHomonym* h = word->homonyms.GetAt(i);
    const TranslationVariant* first = h != nullptr && h->Count() > 0 ? h->GetAt(0) : nullptr;
    const bool verb = first != nullptr && IsVerbRangeCode(first->code);
    word->PrefixTranslation(i, re && verb ? kVerbPrefix : PrefixTextAt(index));
  }
}

bool TranslateRePrefixImpl(CEngine* e, const char* text) {
  if (e->tokenLength < 3) return false;
  CTokenTexts kept = {};
  CopyString(text, kept.text, kTokenTextSize - 1);
  int16_t index = -1;
  for (int tries = 0; tries < kPrefixRecords; ++tries) {
    CopyString(e->savedToken, kept.source, kTokenTextSize - 1);
    if (FindPrefixEntry(e, kept.text, index) == 0) {
      Restore(e, kept);
      AddPunctuationWord(e, e->tokenText);
      return false;
    }
    const size_t keyLength = std::strlen(PrefixAt(index));
    if (keyLength >= std::strlen(kept.text)) return false;
    StripKey(e, kept, keyLength);
    CWord* word = LookUpRest(e) ? GetWordAt(e, e->wordCount) : nullptr;
    const char cls = word != nullptr ? GetClassLetterAt(e, e->wordCount) : '\0';
    if (cls != '\0' && std::strchr(kPrefixClasses, cls) != nullptr) {
      PrefixReadings(word, index);
      Restore(e, kept);
      // Like every word of the list, the text is the token as searched (the
      // written form stays in savedToken).
      CopyString(kept.text, word->text, kWordTextMax);
      return true;
    }
    Restore(e, kept);
    AddPunctuationWord(e, e->tokenText);
  }
  return false;
}

}  // namespace

int16_t TranslateRePrefix(CEngine* engine, const char* text, DictEntryRecord*) {
  if (engine == nullptr || text == nullptr || engine->wordList == nullptr) return 0;
  try {
    return TranslateRePrefixImpl(engine, text) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace es_en
