// The tokenizer's road for each class of token: punctuation, numbers, mixed
// tokens, and words with their case retries and fallbacks.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/numerals.h"
#include "engine/spanish_english/lexical/prefix_words.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/tokenizer_steps.h"
#include "engine/spanish_english/lexical/unknown_words.h"
#include "engine/spanish_english/lexical/unlisted_tokens.h"

namespace es_en {

namespace lexical {
namespace {

// Keys hold 255 characters and a NUL. A rest of kRestMax behind a token of at most 127 characters
// makes 254 and still fits, while kWholeRest is only usable after the token's own length is taken
// off.
constexpr int kKeySize = 256;
constexpr int kRestMax = 127;
constexpr int kWholeRest = 255;
constexpr int kPassMax = 100;  // look-ups of one search; a database that keeps answering "more" stops here

bool IsUpper(char c) { return (CharClassOf(c) & (CHAR_UPPER | CHAR_BASIC_UPPER)) != 0; }
bool IsLetter(char c) { return (CharClassOf(c) & (CHAR_LOWER | CHAR_UPPER)) != 0; }

// The retries rewrite `tokenText` in place, so the length is measured again with every restore.
// `savedToken` must already hold the spelling wanted back.
void RestoreToken(CEngine* e) {
  CopyString(e->savedToken, e->tokenText, kTokenTextSize - 1);
  e->tokenLength = static_cast<int16_t>(std::strlen(e->tokenText));
}

void MarkCase(CEngine* e, char* text) { ComputeCaseMark(e, text, &e->tokenLength, &e->matchCount, &e->tokenCaseMark); }

void AddCurrentWord(CEngine* e) { AddWordFromLookup(e, e->entryRecords[0], e->wordCount); }

// Looks key up and builds the word; the current entry record is put back
// when the dictionary has no word for it.
bool LookUpAndBuild(CEngine* e, const char* key, bool markCase) {
  // Only the entry record is protected. `matchCount` and the other look-up results stay as the
  // failed attempt left them, and TokenizeNumber reads `matchCount` afterwards.
  const DictEntryRecord saved = e->entryRecords[0];
  if (!LookUpKey(e, key, nullptr, nullptr)) {
    e->entryRecords[0] = saved;
    return false;
  }
  // The mark is computed after the look-up because this step may rewrite the token text; the key
  // was built earlier and keeps its spelling.
  if (markCase) MarkCase(e, e->tokenText);
  if (LookUpToken(e, key, 0, 0)) return true;
  e->entryRecords[0] = saved;
  return false;
}

// A hyphen in front does not hide the capital: "-Casa" counts, a lone "-" does not.
bool IsCapitalisedToken(const char* t) {
  return IsUpper(t[0]) || (t[0] == '-' && t[1] != '\0' && IsUpper(t[1]));
}

enum class Search { kFound, kAnalyse };

// Step 4.5: CASA tried as Casa.
bool CapitalsRetry(CEngine* e, char* key, int32_t* flags, int32_t* more) {
  // "CASA" becomes "casa", then "Casa", and that spelling is looked up. The token and key then
  // return to "CASA", so the caller builds the word with the written spelling although the entry
  // was found under the other one. Only the case mark and the look-up results survive.
  MarkCase(e, e->tokenText);
  e->tokenText[0] = ToUpperCp850(e, e->tokenText[0]);
  BuildTokenKey(e, key, kRestMax, true);
  const bool found = LookUpKey(e, key, flags, more);
  RestoreToken(e);
  BuildTokenKey(e, key, kRestMax, true);
  return found;
}

// The capitalised search: the token as written, then in capitals retried.
Search CapitalisedSearch(CEngine* e, char* key) {
  const int16_t startAlt = e->lookupAlt;
  const int16_t startStart = e->lookupStart;
  int32_t flags = 2;
  int32_t more = 0;
  bool capitals = false;
  bool retry = false;
  for (int pass = 0; pass < kPassMax; ++pass) {
    bool found;
    // Once an entry was found only through the capitals form, later passes skip the written form
    // and go on with `flags`, `lookupAlt` and `lookupStart` as the last look-up left them.
    if (retry) {
      found = CapitalsRetry(e, key, &flags, &more);
    } else {
      flags = 2;
      e->lookupAlt = startAlt;
      e->lookupStart = startStart;
      found = LookUpKey(e, key, &flags, &more);
      capitals = false;
      if (!found && e->tokenLength > 1 && IsUpper(e->tokenText[1])) {
        capitals = true;
        found = CapitalsRetry(e, key, &flags, &more);
      }
    }
    if (!found) return Search::kAnalyse;
    if (LookUpToken(e, key, more, 0)) {
      // The case mark is computed on a copy, since the next pass may hand the same key to the
      // dictionary again.
      char copy[kKeySize];
      CopyString(key, copy, kKeySize - 1);
      // The mark must cover the whole entry, not just the token: a token of 5 characters with 4
      // matched beyond it gives 10.
      int16_t n = static_cast<int16_t>(e->matchLength + e->tokenLength + 1);
      ComputeCaseMark(e, copy, &n, &e->matchCount, &e->tokenCaseMark);
      const char* lemma = GetLemmaAt(e, e->wordCount);
      const char* text = GetWordTextAt(e, e->wordCount);
      // A lemma that itself starts with two capitals explains the capitals of the text, so they
      // are not marked as a feature of this sentence. In a window without lower-case letters the
      // capitals tell nothing, and the mark stays.
      if (e->noLowerCase == 0 && e->tokenCaseMark == 'C' && text != nullptr && std::strlen(text) > 1 &&
          lemma != nullptr && IsUpper(lemma[0]) && IsUpper(lemma[1]))
        e->tokenCaseMark = ' ';
      if (more == 0) return Search::kFound;
    } else if (more == 0) {
      // This look-up made no word, but an earlier pass may have left one at the position; that one
      // then counts as the result.
      return IsNullWordAt(e, e->wordCount) ? Search::kAnalyse : Search::kFound;
    }
    retry = capitals;
  }
  return Search::kAnalyse;
}

enum class WordSearch { kFound, kFallbacks };

// Step 6: the token in lower case, with further entries while they come.
// The start values live across the case and accent retries of the token.
struct SearchStart {
  int16_t alt;
  int16_t start;
};

WordSearch SearchWord(CEngine* e, const char* key, int32_t* flags, SearchStart* from) {
  // References, so that an advanced start is written back and the next search of the same token
  // does not begin again at alternatives already refused.
  int16_t& startAlt = from->alt;
  int16_t& startStart = from->start;
  int32_t more = 0;
  for (int pass = 0; pass < kPassMax; ++pass) {
    *flags = 2;
    e->lookupAlt = startAlt;
    e->lookupStart = startStart;
    e->currentTokenClass = 'W';
    // With nothing more in the dictionary, a word already standing at this position is accepted
    // only if the token has a blank case mark; otherwise the fallbacks still get their turn.
    if (!LookUpKey(e, key, flags, &more)) {
      const bool stands = IsValidPosition(e, e->wordCount) && !IsNullWordAt(e, e->wordCount);
      return stands && e->tokenCaseMark == ' ' ? WordSearch::kFound : WordSearch::kFallbacks;
    }
    const int16_t remembered = e->matchLength;
    if (LookUpToken(e, key, more, 0)) {
      // While more entries are waiting, a word ends the search only if LookUpToken lengthened the
      // match. With 4 before and 4 after the search goes on; with 9 after it stops.
      if (more != 0 && e->matchLength <= remembered) continue;
      return WordSearch::kFound;
    }
    if (more != 0) continue;
    if (!IsNullWordAt(e, e->wordCount)) return WordSearch::kFound;
    // A negative alternative leaves nothing to step to. Otherwise the next pass starts one
    // further, for example at 3 after 2.
    if (e->lookupAlt < 0) return WordSearch::kFallbacks;
    startAlt = static_cast<int16_t>(e->lookupAlt + 1);
    startStart = e->lookupStart;
  }
  return WordSearch::kFallbacks;
}

enum class Fallback { kFound, kNext, kNone };

// Step 7: the analysis, the hooks and the splitting rules.
Fallback TryFallbacks(CEngine* e) {
  if (AnalyzeUnknownWord(e, e->tokenText, 0)) return Fallback::kFound;
  const int16_t hook = LetterTokenHook(e);
  if (hook == 1) return Fallback::kNext;
  if (hook == 2) return Fallback::kFound;
  if (SplitEncliticPronouns(e)) return Fallback::kNext;
  // The hyphen rule runs only when the slash rule has not split the token, so a token with both
  // marks is split at most by one of them.
  const bool slash = std::strchr(e->tokenText, '/') != nullptr && SplitSlashToken(e);
  if (slash || (std::strchr(e->tokenText, '-') != nullptr && SplitHyphenToken(e))) {
    // The splitting leaves `wordCount` at a word that may lack a mark, so it takes the mark of the
    // whole token.
    if (CWord* word = GetWordAt(e, e->wordCount)) word->caseMark = e->tokenCaseMark;
    return Fallback::kNext;
  }
  return TokenSkipHook(e, e->tokenText) ? Fallback::kNext : Fallback::kNone;
}

// Step 8: the other capitalisation of the token, once.
bool RetryCase(CEngine* e) {
  // Equal texts mean that the written spelling has just been searched, so a restore would only
  // repeat it.
  if (std::strcmp(e->tokenText, e->savedToken) == 0) return false;
  if (e->tokenCaseMark == 'C' || e->tokenCaseMark == '2') {
    e->tokenText[0] = ToUpperCp850(e, e->tokenText[0]);
  } else if (e->tokenCaseMark != ' ') {
    RestoreToken(e);
  } else {
    return false;
  }
  return true;
}

// Step 9: the prefix "re", then an accent on the first vowel.
Fallback TryPrefixAndAccent(CEngine* e, int32_t flags, char* key) {
  if (TranslateRePrefix(e, e->tokenText, &e->entryRecords[0])) return Fallback::kFound;
  e->tokenLength = static_cast<int16_t>(std::strlen(e->tokenText));
  char ownMark = ' ';
  int16_t noMatch = 0;
  // The second attempt needs the text as the case step leaves it, but the engine's own
  // `tokenCaseMark` and `matchCount` must survive; both outputs therefore go to throwaway locals.
  ComputeCaseMark(e, e->tokenText, &e->tokenLength, &noMatch, &ownMark);
  if (TranslateRePrefix(e, e->tokenText, &e->entryRecords[0])) return Fallback::kFound;
  // `flags` still at its starting value 2 after the last look-up rules out the accent retry.
  if (flags == 2 || !AccentInitialVowel(e, e->tokenText)) return Fallback::kNone;
  // The copy of the scanned token gets the same accent, so that both spellings stay in step; the
  // key is rebuilt below for the same reason.
  AccentInitialVowel(e, e->scannedTokenCopy);
  e->tokenLength = static_cast<int16_t>(std::strlen(e->tokenText));
  BuildTokenKey(e, key, kRestMax, true);
  return Fallback::kNext;  // the caller searches again
}

}  // namespace

// All results go into the engine's state, where LookUpToken finds them. `matchCount` is
// overwritten on failure too, so 0 there means that the last look-up found nothing.
bool LookUpKey(CEngine* engine, const char* key, int32_t* flags, int32_t* more) {
  int16_t found = 0;
  LookUpEntry(engine, key, &engine->entryRecords[0], &engine->lookupRecord, &engine->matchLength, &found,
              &engine->lookupAlt, &engine->lookupStart, 0, flags, more);
  engine->matchCount = found;
  return found != 0;
}

// `scanPos` must already stand behind the token. With a window of 200 and `scanPos` 50, 150
// characters remain and 127 are taken; at the window's end the key is the token alone. Only the
// rest is lower-cased, so the case retries differ in the token part alone. The hook is given the
// kRestMax limit, hence a caller with a longer rest passes withHook as false.
void BuildTokenKey(CEngine* engine, char* key, int restMax, bool withHook) {
  char rest[kWholeRest + 1] = {};
  int n = engine->windowLength - engine->scanPos;
  if (n > restMax) n = restMax;
  if (n > 0) CopySubstring(engine->window + engine->scanPos, 0, n, rest, restMax);
  for (char* p = rest; *p != '\0'; ++p) *p = ToLowerCp850(engine, *p);
  if (withHook) LookupKeyHook(engine, rest, kRestMax);
  ConcatStrings(engine->tokenText, rest, key, kKeySize - 1);
}

TokenEnd TokenizePunctuation(CEngine* engine) {
  SetPunctuationCodes(engine, engine->wordCount, engine->tokenText, &engine->tokenLength);
  // A negative number marks a reading that comes from no dictionary; OrderReadingsByDictionary
  // lets dictionary readings move ahead of it.
  if (CHomonym* h = GetHomonymAt(engine, engine->wordCount, 0)) h->dictNumber = -3;
  engine->tokenLength = static_cast<int16_t>(std::strlen(engine->tokenText));
  char key[kKeySize];
  BuildTokenKey(engine, key, kRestMax, true);
  // A mark that opens no dictionary phrase keeps its punctuation codes.
  return LookUpAndBuild(engine, key, true) ? TokenEnd::kFound : TokenEnd::kNext;
}

TokenEnd TokenizeNumber(CEngine* engine) {
  engine->tokenLength = static_cast<int16_t>(std::strlen(engine->tokenText));
  char key[kKeySize];
  BuildTokenKey(engine, key, kRestMax, true);
  // A dictionary phrase that begins with the number wins over the numeral built below.
  if (LookUpAndBuild(engine, key, true)) return TokenEnd::kFound;
  // The negative number is set only when the look-up found nothing at all, not when an entry was
  // found but no word could be made of it.
  if (engine->matchCount == 0) engine->entryRecords[0].dictNumber = -4;
  // This comes first because it may take an inch mark into the token, changing the text and length
  // that the following steps read.
  SetNumberCode(engine, engine->tokenText, &engine->tokenLength);
  if (AddCurrencyAmount(engine, engine->tokenText)) return TokenEnd::kNext;
  MarkNumberSeparators(engine, engine->tokenText);
  SetNumberAgreement(engine, engine->tokenText);
  NumberTokenHook(engine, engine->tokenText);
  AddCurrentWord(engine);
  return TokenEnd::kNext;
}

TokenEnd TokenizeMixed(CEngine* engine) {
  ReplaceAmpHashByDollar(engine, engine->tokenText);
  // Saved after the replacement, so every later restore brings back "A$B" and not "A&B".
  CopyString(engine->tokenText, engine->savedToken, kTokenTextSize - 1);
  char key[kKeySize];
  // The rest fills whatever the token leaves free: 5 characters of token allow 250 of following
  // text, 255 in all.
  BuildTokenKey(engine, key, kWholeRest - static_cast<int>(std::strlen(engine->tokenText)), false);
  if (LookUpAndBuild(engine, key, false)) return TokenEnd::kFound;
  MarkCase(engine, engine->tokenText);
  if (RecognizeOrdinalNumeral(engine, engine->tokenText)) {
    AddCurrentWord(engine);
    return TokenEnd::kNext;
  }
  // The ordinal test worked on the text after the case step; the compound and size rules need the
  // written capitals, as in "10KB".
  RestoreToken(engine);
  if (DispatchCompoundToken(engine)) return TokenEnd::kNext;
  engine->tokenLength = static_cast<int16_t>(std::strlen(engine->tokenText));
  if (AddSizeUnitToken(engine)) return TokenEnd::kNext;
  MarkCase(engine, engine->tokenText);
  if (SplitPeriodToken(engine, engine->tokenText)) return TokenEnd::kNext;
  if (IsLetter(engine->tokenText[0])) {
    const int16_t hook = LetterTokenHook(engine);
    if (hook == 1 || hook == 2) engine->currentTokenClass = 'W';
    if (hook == 1) return TokenEnd::kNext;
    if (hook == 2) return TokenEnd::kFound;
  }
  NumberWordHook(engine, engine->wordCount, engine->tokenText);
  AddCurrentWord(engine);
  return TokenEnd::kNext;
}

TokenEnd TokenizeWord(CEngine* engine) {
  CEngine* e = engine;
  e->tokenCaseMark = ' ';
  CopyString(e->tokenText, e->savedToken, kTokenTextSize - 1);
  // The order matters: each builder sees the token only if the ones before it refused, and the
  // first to accept ends the token.
  if (RecogniseRomanNumeral(e) || WordTokenHook1(e) || HandleSingleLetterToken(e, e->tokenLength) ||
      WordTokenHook2(e))
    return TokenEnd::kNext;
  if (LookUpAbbreviationWithPoint(e, e->tokenText, &e->entryRecords[0])) return TokenEnd::kFound;
  RestoreToken(e);
  if (WordKeyHook(e) == 1) return TokenEnd::kFound;
  char key[kKeySize];
  if (IsCapitalisedToken(e->tokenText)) {
    BuildTokenKey(e, key, kRestMax, true);
    if (CapitalisedSearch(e, key) == Search::kFound) return TokenEnd::kFound;
    RestoreToken(e);
    if (AnalyzeUnknownWord(e, e->tokenText, 0)) {
      // An analysis that matched nothing beyond the token does not settle it; the search in lower
      // case still runs, from alternative 0.
      if (e->matchLength != 0) return TokenEnd::kFound;
      e->lookupAlt = 0;
    }
  }
  RestoreToken(e);
  MarkCase(e, e->tokenText);
  BuildTokenKey(e, key, kRestMax, true);
  e->matchLength = static_cast<int16_t>(std::strlen(key));
  bool retried = false;
  bool accented = false;
  SearchStart from{e->lookupAlt, e->lookupStart};
  // At most three searches: the first, one after the case retry and one after the accent retry.
  // Each retry sets its own flag, which keeps the loop finite.
  for (;;) {
    int32_t flags = 2;
    if (SearchWord(e, key, &flags, &from) == WordSearch::kFound) return TokenEnd::kFound;
    const Fallback fallback = TryFallbacks(e);
    if (fallback == Fallback::kFound) return TokenEnd::kFound;
    if (fallback == Fallback::kNext) return TokenEnd::kNext;
    if (!retried && RetryCase(e)) {
      retried = true;
      BuildTokenKey(e, key, kRestMax, false);
      continue;
    }
    if (accented) break;
    const Fallback prefix = TryPrefixAndAccent(e, flags, key);
    if (prefix == Fallback::kFound) return TokenEnd::kFound;
    if (prefix == Fallback::kNone) break;
    accented = true;
  }
  // No rule took the token, so it enters the word list in its written spelling, without the case
  // and accent changes of the retries.
  RestoreToken(e);
  AddPunctuationWord(e, e->tokenText);
  return TokenEnd::kNext;
}

}  // namespace lexical

}  // namespace es_en
