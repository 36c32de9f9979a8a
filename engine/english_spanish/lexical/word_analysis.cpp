// The analysis of one word with its case variants and endings.
#include "engine/english_spanish/lexical/word_analysis.h"

#include <algorithm>
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/number_tokens.h"

namespace en_es {
namespace {

// Finds a dictionary entry for one word, trying its spelling, case variants, endings, number forms
// and at last its prefixes. A word goes first through a search that may extend into the following
// text, then through a search for the word alone, and a prefix analysis runs if both fail. Look-up
// results are graded: 1 is a full match, 2 a partial one that still needs its ending explained, 0
// no match. The steps share the engine's scanPos, tokenCase and tokenClass, and several leave
// their result in entryRecords[0] or in the current token, from which it is copied to the caller's
// entry.
constexpr int kTextMax = 127;
constexpr int kPhraseTextMax = 126;
constexpr char kCurrencyCode[] = "080ec000o000000            ";
// The code is copied over the start of an entry's code without its terminator, so its length must
// stay exactly 27 for the positions after it to keep their values.
static_assert(sizeof kCurrencyCode - 1 == 27);

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLetter(char c) { return IsAsciiUpper(c) || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// FirstCap: the first ASCII letter is a capital; SecondCap: so is the
// character right after it.
struct Capitals {
  bool first = false;
  bool second = false;
};
// Only the first ASCII letter and the character right after it count. "USA" sets both flags,
// "McDonald" only the first, and "iPhone" neither, because the search stops at its small i.
// Leading digits and signs are skipped.
Capitals CapitalsOf(const char* text) {
  Capitals c;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsAsciiLetter(*p)) continue;
    c.first = IsAsciiUpper(*p);
    c.second = c.first && IsAsciiUpper(p[1]);
    break;
  }
  return c;
}

// The result is cut at 127 characters, so out must have room for 128.
void Lower(CEngine* engine, const char* text, char* out) {
  size_t k = 0;
  for (; text[k] != '\0' && k < size_t(kTextMax); ++k) out[k] = ToLowerCp850(engine, text[k]);
  out[k] = '\0';
}

// The case-variant look-up: as written (step 1), in lower case (2), with a
// capital first letter again (3). `from` 2 starts at the lower case and
// `enough` is the least result that stops the search.
struct CaseResult {
  int16_t result = 0;
  int step = 0;
};
// "NATO" is tried as "NATO", "nato" and "Nato". Variants equal to the text are skipped: "Nato"
// gets two tries and "nato" one. The step tells ApplyCaseRules which spelling matched.
CaseResult LookUpCases(CEngine* engine, const char* text, DictEntryRecord* entry, int from = 1, int16_t enough = 1) {
  CaseResult r;
  char lower[kTextMax + 1];
  Lower(engine, text, lower);
  if (from <= 1) {
    r = {LookUpTextEntry(engine, text, entry), 1};
    if (r.result >= enough) return r;
  }
  if (std::strcmp(lower, text) != 0) {
    r = {LookUpTextEntry(engine, lower, entry), 2};
    if (r.result >= enough) return r;
  }
  if (CapitalsOf(text).first) {
    char capital[kTextMax + 1];
    CopyText(capital, lower);
    for (char* p = capital; *p != '\0'; ++p) {
      if (!IsAsciiLetter(*p)) continue;
      *p = ToUpperCp850(engine, *p);
      break;
    }
    if (std::strcmp(capital, text) != 0) {
      const int16_t again = LookUpTextEntry(engine, capital, entry);
      // A failed third try does not replace an earlier result, so the step of the earlier search
      // is kept.
      if (again != 0 || r.step == 0) r = {again, 3};
    }
  }
  return r;
}

// The case letter records capitals that the matched headword lacks. "TABLE" found as "table" gets
// 'C' and "Table" gets 'L', unless the entry is name-like. A match as written (step 1) changes
// nothing, and a 'C' already set is not lowered to 'L'.
void ApplyCaseRules(CEngine* engine, const CaseResult& r, Capitals caps, const DictEntryRecord* entry) {
  if (r.result == 0) return;
  if (r.step == 2) {
    if (caps.first && caps.second) engine->tokenCase = 'C';
    else if (!IsNameLikeCode(engine, entry) && caps.first && engine->tokenCase != 'C') engine->tokenCase = 'L';
  } else if (r.step == 3 && caps.second) {
    engine->tokenCase = 'C';
  }
}

// Unlike ApplyCaseRules, this looks at the capitals alone, because a result built from endings or
// number rules has no search step to judge by.
void SetFinalCase(CEngine* engine, Capitals caps) {
  if (caps.first && caps.second) engine->tokenCase = 'C';
  else if (caps.first && engine->tokenCase != 'C') engine->tokenCase = 'L';
}

CToken* CurrentToken(CEngine* engine) {
  return engine->wordList != nullptr ? engine->wordList->Get(engine->currentWord) : nullptr;
}

void ReadCurrentToken(CEngine* engine, DictEntryRecord* entry) {
  if (const CToken* token = CurrentToken(engine)) token->ToDictEntryRecord(entry);
}

void TrimHeadword(char* text) {
  for (size_t n = std::strlen(text); n > 0 && text[n - 1] == ' '; --n) text[n - 1] = '\0';
}

// A noun found without its plural ending or its "'s" (step 7).
int NounWithEnding(CEngine* engine, const char* lower, DictEntryRecord* entry) {
  TrimHeadword(entry->headword);
  const size_t head = std::strlen(entry->headword);
  // The length test comes first because lower + head would otherwise point past the end of the
  // word.
  if (head > std::strlen(lower) || !IsNounCode(engine, entry->code)) return kWordNotFound;
  const char* suffix = lower + head;
  const bool plural = std::strcmp(suffix, "s") == 0 || std::strcmp(suffix, "es") == 0 || std::strcmp(suffix, "ies") == 0;
  const bool possessive = std::strcmp(suffix, "'s") == 0;
  if (!plural && !possessive) return kWordNotFound;
  if (GetClassBlock(engine, entry->code, 'n')[2] == 'A') SelectNounClass(engine, entry->code);
  else MakeNounEntry(engine, entry);
  // The possessive returns here, before the plural steps, so "dog's" keeps the forms of its
  // singular.
  if (possessive) {
    entry->code[4] = 's';
    return kWordNounEnding;
  }
  entry->code[3] = 'm';
  // The paradigm list ends at the first 0. Each noun paradigm before it has its form number raised
  // by one, and the other paradigms keep theirs.
  for (int k = 0; k < kVariants && entry->paradigms[k] != 0; ++k)
    if (IsNounParadigm(engine, entry->paradigms[k])) ++entry->forms[k];
  AgreeEntryMasculine(engine, entry);
  return kWordNounEnding;
}

// A currency amount split into sign and amount tokens (step 8.3).
int CurrencyAmount(CEngine* engine, char* lower, DictEntryRecord* entry) {
  CWordList* list = engine->wordList;
  const int before = list != nullptr ? list->Count() : 0;
  if (list == nullptr || SplitCurrencyToken(engine, lower) == 0) return -1;
  engine->tokenClass = 'H';
  list->Get(list->Count())->ToDictEntryRecord(entry);
  if (list->Count() <= before || list->Count() < 2) return kWordFound;
  // The last token has already been read into entry, so removing it makes the one before it the
  // last, which is then read as the amount. If the list grew from 1 to 2 tokens, it holds 1 again
  // afterwards.
  list->RemoveWord(list->Count());
  DictEntryRecord amount;
  list->Get(list->Count())->ToDictEntryRecord(&amount);
  if (entry->code[1238] == '&') PrependTextToEntry(engine, "de ", &amount);
  std::memcpy(entry->code, kCurrencyCode, sizeof kCurrencyCode - 1);
  g_laterRules.setBlockClassLetter(engine, entry->code, 'X', 1);
  entry->code[1237] = '$';
  // The result goes to a separate record because entry is also one of the two inputs of the merge.
  DictEntryRecord combined;
  CombineCompoundParts(engine, entry, &amount, lower, &combined, kFirstPartHead);
  CopyEntry(entry, &combined);
  return kWordFound;
}

// Numbers, ordinals, amounts and reduced forms of a word without a blank
// (step 8); kWordNotFound when none fits.
int AnalyseWordForms(CEngine* engine, char* text, char* lower, DictEntryRecord* entry, int16_t q) {
  char word[kTextMax + 1];
  CopyText(word, text);
  bool reduced = LookUpDictionaryAtPosition(engine, word, 2) != 0;
  if (!reduced && std::strcmp(lower, text) != 0) {
    CopyText(word, lower);
    reduced = LookUpDictionaryAtPosition(engine, word, 2) != 0;
  }
  if (reduced) {
    // Once the reduced form is found, the recoding alone decides the result, and the number rules
    // are not tried even if it fails.
    const int recoded = RecodePrsForm(engine, engine->tokenClass, text);
    ReadCurrentToken(engine, entry);
    return recoded != 0 ? kWordRecoded : kWordNotFound;
  }
  const size_t n = std::strlen(text);
  if (IsDigit(text[0]) && text[n - 1] != '-' && g_laterRules.parseOrdinalNumber(engine, text) != 0) {
    engine->tokenClass = 'H';
    CopyEntry(entry, &engine->entryRecords[0]);
    return kWordFound;
  }
  // The split works on a copy, because lower is still needed by the number rules below.
  char amount[kTextMax + 1];
  CopyText(amount, lower);
  const int currency = CurrencyAmount(engine, amount, entry);
  if (currency >= 0) return currency;
  // The whole word must consist of digits, commas and points, as in "1,250.50". The following
  // calls build the number in entryRecords[0], so they must run before it is copied to entry.
  if (std::strspn(lower, "0123456789,.") == std::strlen(lower)) {
    engine->tokenClass = 'H';
    ResetCurrentToken(engine, lower);
    int16_t length = static_cast<int16_t>(std::strlen(lower));
    PrepareNumberCode(engine, lower, &length);
    MarkNumberPunctuation(engine, lower);
    SetNumberCountClass(engine, lower);
    CopyEntry(entry, &engine->entryRecords[0]);
    return kWordFound;
  }
  // A word with a partial dictionary match is not offered to the unit rules.
  if (q != 0) return kWordNotFound;
  // The number rules read the piece of the lexical phase.
  char savedText[kTextMax + 1], savedWritten[kTextMax + 1];
  // The piece under analysis is replaced for the two rules below and must be put back on success
  // and on failure alike, so there must be no return between here and the restoring lines.
  CopyText(savedText, engine->currentText);
  CopyText(savedWritten, engine->tokenText);
  const int16_t savedLength = engine->tokenLength;
  CopyText(engine->currentText, lower);
  CopyText(engine->tokenText, lower);
  engine->tokenLength = static_cast<int16_t>(std::strlen(lower));
  int result = kWordNotFound;
  if (AnalyseNumberWithUnit(engine) != 0 || AnalyseNoToken(engine) != 0) {
    engine->tokenClass = 'H';
    CopyEntry(entry, &engine->entryRecords[0]);
    result = kWordFound;
  }
  CopyText(engine->currentText, savedText);
  CopyText(engine->tokenText, savedWritten);
  engine->tokenLength = savedLength;
  return result;
}

// A word that ends in '.' found without it only as an abbreviation.
int16_t LookUpWithoutPeriod(CEngine* engine, char* text, const char* lower, DictEntryRecord* entry) {
  const size_t n = std::strlen(text);
  if (n < 2 || text[n - 1] != '.') return 0;
  // The dot is cut off in the caller's own buffer for the search and put back at once, so text is
  // unchanged on return.
  text[n - 1] = '\0';
  int16_t q = LookUpTextEntry(engine, text, entry);
  text[n - 1] = '.';
  if (q != 1 && std::strcmp(lower, text) != 0) {
    char bare[kTextMax + 1];
    CopyText(bare, lower);
    bare[std::strlen(bare) - 1] = '\0';
    q = LookUpTextEntry(engine, bare, entry);
  }
  return q != 0 && entry->code[2] == '*' ? q : 0;
}

}  // namespace

// Searches for the word alone, then with blanks for hyphens, then in lower case and without a
// final dot; if none gives a full match, it tries endings or number forms.
int AnalyseSingleWord(CEngine* engine, char* text, DictEntryRecord* entry, int) {
  if (text == nullptr || text[0] == '\0') return kWordNotFound;
  MakeLiteralEntry(engine, text, entry);
  engine->tokenEnd = engine->scanPos;
  // The word is first stored as a literal, so a token already stands at the current index if
  // nothing is found, and for the later steps that recode or read back the current token.
  AddWordFromLookup(engine, *entry, engine->currentWord);
  engine->tokenClass = 'W';
  const Capitals caps = CapitalsOf(text);
  char lower[kTextMax + 1];
  Lower(engine, text, lower);

  CaseResult o = LookUpCases(engine, text, entry, 1, 1);
  ApplyCaseRules(engine, o, caps, entry);
  const size_t n = std::strlen(text);
  const char* hyphen = std::strchr(text + 1, '-');
  // The hyphen must be inside the word. In "well-known" it is at 4, below n - 1 = 9, so "well
  // known" is searched too; in "pre-" it is the last character and nothing is replaced. A leading
  // hyphen is skipped by starting at text + 1.
  if (o.result == 0 && hyphen != nullptr && size_t(hyphen - text) < n - 1) {
    char blanks[kTextMax + 1];
    CopyText(blanks, text);
    std::replace(blanks, blanks + std::strlen(blanks), '-', ' ');
    o = LookUpCases(engine, blanks, entry, 1, 1);
    ApplyCaseRules(engine, o, caps, entry);
  }
  DictEntryRecord partial;
  // The searches below write into the same entry, so a partial match is saved here and restored
  // before its ending is examined.
  if (o.result == 2) CopyEntry(&partial, entry);

  int16_t q = o.result;
  if (o.result != 1) {
    if (std::strcmp(lower, text) != 0) {
      const CaseResult again = LookUpCases(engine, text, entry, 2, 1);
      ApplyCaseRules(engine, again, caps, entry);
      q = again.result;
    }
    if (q != 1) {
      const int16_t bare = LookUpWithoutPeriod(engine, text, lower, entry);
      // For a word with a final dot, the result without the dot replaces q even when it is 0. For
      // other words, q from the lower-case search stands.
      if (n >= 2 && text[n - 1] == '.') q = bare;
    }
  }
  if (q == 1) return kWordFound;

  int result = kWordNotFound;
  if (o.result == 2) {
    // A partial match is explained only as a noun with an ending; the number and reduced forms are
    // tried when the first searches found nothing.
    CopyEntry(entry, &partial);
    result = NounWithEnding(engine, lower, entry);
  } else if (std::strchr(lower, ' ') == nullptr) {
    result = AnalyseWordForms(engine, text, lower, entry, q);
  }
  if (result != kWordNotFound) SetFinalCase(engine, caps);
  return result;
}

// Joins the window text from scanPos to the word and searches for a headword that reaches beyond
// it. For "New" before " York is", the headword "New York" is 5 characters longer than the word,
// so scanPos moves on by 5. If no longer headword is found, the word is analysed alone.
int AnalysePhraseOrWord(CEngine* engine, char* text, DictEntryRecord* entry, int flag) {
  char phrase[kTextMax + 1];
  CopyText(phrase, text);
  const size_t s = std::strlen(phrase);
  const int from = std::max<int>(engine->scanPos, 0);
  // The room is limited by the phrase buffer and by what is left of the window. With nothing left,
  // the search runs on the word itself.
  const int room = std::min<int>(kPhraseTextMax - static_cast<int>(s), engine->windowLength - from);
  if (room > 0 && engine->window != nullptr) {
    std::memcpy(phrase + s, engine->window + from, size_t(room));
    phrase[s + size_t(room)] = '\0';
  }
  engine->matchDict = 0;
  engine->tokenClass = 'W';
  const CaseResult r = LookUpCases(engine, phrase, entry, 1, 1);
  if (r.result != 0) {
    char head[kHeadwordSize];
    CopyText(head, entry->headword);
    TrimHeadword(head);
    const int grow = static_cast<int>(std::strlen(head)) - static_cast<int>(s);
    if (grow > 0) {
      const int after = engine->scanPos + grow;
      const char next = after < engine->windowLength ? engine->window[after] : '\0';
      // The headword must end at a blank or at the window end. Otherwise it has stopped inside a
      // longer word, and since scanPos has not moved yet, the word can still be analysed alone
      // from the same place.
      if (next != '\0' && next != ' ') return AnalyseSingleWord(engine, text, entry, flag);
      engine->scanPos = static_cast<int16_t>(after);
      const Capitals caps = CapitalsOf(text);
      if (caps.first && caps.second) engine->tokenCase = 'C';
      else if (!IsNameLikeCode(engine, entry) && caps.first && engine->tokenCase != 'C') engine->tokenCase = 'L';
      return kWordFound;
    }
  }
  return AnalyseSingleWord(engine, text, entry, flag);
}

// Bit 4 of compoundFlags turns off the search into the following text. The prefix analysis runs
// only if the ordinary analysis fails, and it works in entryRecords[0] instead of the caller's
// entry.
int AnalyseWord(CEngine* engine, char* text, DictEntryRecord* entry, int flag) {
  const int r = (engine->compoundFlags & 4) != 0 ? AnalyseSingleWord(engine, text, entry, flag)
                                                 : AnalysePhraseOrWord(engine, text, entry, flag);
  if (r != kWordNotFound) return r;

  DictEntryRecord* work = &engine->entryRecords[0];
  const Capitals caps = CapitalsOf(text);
  char lower[kTextMax + 1];
  Lower(engine, text, lower);
  auto prefixed = [&] {
    if (AnalysePrefixedWord(engine, text, work)) return true;
    if (std::strcmp(lower, text) == 0 || !AnalysePrefixedWord(engine, lower, work)) return false;
    // A match of the lower-case spelling is reported as step 2, so the capitals of the text are
    // turned into a case letter as in the ordinary search.
    ApplyCaseRules(engine, {1, 2}, caps, work);
    return true;
  };
  bool found = prefixed();
  if (found && engine->matchLength != 0) {
    // AcceptPhraseMatch gets a copy of the length, so matchLength itself is not changed through
    // the pointer.
    int16_t length = engine->matchLength;
    if (AcceptPhraseMatch(engine, &length, &engine->lookupRecord) == 0) {
      // When the phrase is refused, the prefix analysis is repeated with bit 4 set, and found
      // takes the new result. The work record may have changed, so the first result must not be
      // used any more.
      engine->compoundFlags = static_cast<int16_t>(engine->compoundFlags | 4);
      found = prefixed();
      engine->compoundFlags = static_cast<int16_t>(engine->compoundFlags & ~4);
    }
  }
  if (!found) return kWordNotFound;
  engine->tokenEnd = engine->scanPos;
  // matchLength is read again here because the repeated analysis may have changed it. It decides
  // whether the token is stored with the phrase record or as a single word.
  if (engine->matchLength != 0) {
    TrimHeadword(engine->lookupRecord.headword);
    AddPhraseFromLookup(engine, *work, engine->lookupRecord, engine->currentWord);
  } else {
    AddWordFromLookup(engine, *work, engine->currentWord);
  }
  RecodePrsForm(engine, engine->tokenClass, text);
  // The entry is read back from the stored token, so it includes what the recoding changed there.
  ReadCurrentToken(engine, entry);
  // A translation that begins with '@' counts as not found, although the token has already been
  // stored at the current index.
  if (entry->translation[0] == '@') return kWordNotFound;
  engine->tokenClass = 'W';
  return kWordFound;
}

}  // namespace en_es
