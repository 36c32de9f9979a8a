// The special forms of hyphenated words: leading and trailing hyphens, words
// written joined or spaced, negation compounds, keyboard and symbol words,
// and verb items turned into fixed text.
#include "engine/english_spanish/lexical/hyphen_forms.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/prefixes.h"
#include "engine/english_spanish/lexical/word_analysis.h"

namespace en_es {
namespace {

// Cleared on each entry to AnalyseHyphenForms and set by InnerHyphens once the joined and spaced
// readings have failed. Nothing here clears it on return, so it is still set for whatever runs
// next on the word.
constexpr int16_t kSingleWords = 4;
// Set only around the AnalyseWord call on the joined spelling in InnerHyphens.
constexpr int16_t kJoinedWord = 1;
// Exactly 30 characters, since PutHyphenToken copies that many bytes without a terminator. The
// category '-' stands at index 0 and again at index 27; LeadingHyphen changes these two together.
constexpr char kHyphenHead[] = "-00000000                  -  ";
static_assert(sizeof kHyphenHead - 1 == 30);
constexpr char kSpecialCategory = '\xE9';

bool HasHyphen(const char* text) { return std::strchr(text, '-') != nullptr; }

// Puts the entry at index i with the scan position as its end.
void Put(CEngine* engine, const DictEntryRecord& entry, int16_t i) {
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, entry, i);
}

void SetSourceTexts(CEngine* engine, const char* text) {
  CopyText(engine->tokenText, text);
  CopyText(engine->tokenText2, text);
}

CToken* TokenOfList(CEngine* engine, int16_t i) {
  if (!IsWordListIndex(engine, i)) return nullptr;
  return engine->wordList->Get(i);
}

// Cutting the word to k characters turns a whole-text comparison into a prefix test, so form must
// be exactly k characters long to match.
bool PrefixEqualsIgnoreCase(CEngine* engine, const char* word, const char* form, size_t k) {
  char head[kHyphenTextMax + 1];
  CopyCut(head, word, std::min<size_t>(k, kHyphenTextMax));
  return TextEqualsIgnoreCase(engine, head, form);
}

// Puts E behind the current token and a hyphen token after it (a trailing
// hyphen): the word token ends one before the scan position.
void PutWordThenHyphen(CEngine* engine, const DictEntryRecord& e, const char* r) {
  SetSourceTexts(engine, r);
  Put(engine, e, engine->currentWord);
  if (CToken* token = TokenOfList(engine, engine->currentWord)) {
    token->endPosition = int16_t(engine->scanPos - 1);
    // The word takes its case letter here, before tokenCase is blanked for the hyphen token.
    token->code[29] = engine->tokenCase;
  }
  ++engine->currentWord;
  engine->tokenCase = ' ';
  SetSourceTexts(engine, "-");
  // With the scan position at 8, the word ends at 7 and the hyphen at 8.
  PutHyphenToken(engine, engine->currentWord, engine->scanPos);
}

// Looks up the rest of the word before putting anything, so a failure leaves the word list without
// a stray hyphen. It returns 1 even then, with outcome 0, which stops the caller from trying other
// forms.
int LeadingHyphen(CEngine* engine, char* w, int* outcome) {
  *outcome = 0;
  char r[kHyphenTextMax + 1];
  CopyText(r, w + 1);
  DictEntryRecord e;
  if (HasHyphen(r)) {
    // Results that split the compound or keep it whole count as failure here, because only
    // kCompoundBuilt leaves one entry to put after the hyphen.
    if (AnalyseHyphenCompound(engine, r, &e) != kCompoundBuilt) return 1;
  } else if (AnalysePhraseOrWord(engine, r, &e, 1) == kWordNotFound) {
    return 1;
  }
  const char c = engine->tokenCase;
  engine->tokenCase = ' ';
  SetSourceTexts(engine, "-");
  const int16_t i = engine->currentWord;
  // End position 0 is a placeholder; the real one is set below from the token before.
  PutHyphenToken(engine, i, 0);
  engine->tokenCase = c;
  // The sentence-start capital passes over the hyphen to the word after it. TokenCategory gives
  // '\0' where there is no token, and strchr finds that as the terminator of the list, so a
  // missing predecessor also counts as a sentence start.
  if (c == 'L' && (i == 1 || std::strchr(".!?;:", TokenCategory(engine, i - 1)) != nullptr)) {
    engine->tokenCase = '1';
    if (i == 1)
      if (CToken* hyphen = TokenOfList(engine, i)) {
        hyphen->code[0] = kSpecialCategory;
        hyphen->code[27] = kSpecialCategory;
        hyphen->code[3] = '1';
      }
  }
  // The hyphen directly follows the previous token: if that ends at 12, the hyphen ends at 13. At
  // index 1 it ends at 1.
  if (CToken* hyphen = TokenOfList(engine, i))
    hyphen->endPosition = i < 2 ? 1 : int16_t(TokenEndPosition(engine, i - 1) + 1);
  SetSourceTexts(engine, r);
  ++engine->currentWord;
  Put(engine, e, engine->currentWord);
  *outcome = 1;
  return 1;
}

// Tries a compound if hyphens remain, otherwise the prefix table and then the ordinary look-up.
// The caller has ruled out a leading hyphen and texts under two characters, so r is never empty.
int TrailingHyphen(CEngine* engine, char* w, int* outcome) {
  *outcome = 0;
  char r[kHyphenTextMax + 1];
  CopyText(r, w);
  r[std::strlen(r) - 1] = '\0';
  DictEntryRecord e;
  if (HasHyphen(r)) {
    if (AnalyseHyphenCompound(engine, r, &e) != kCompoundBuilt) return 1;
    MarkSentenceCapital(engine);
    PutWordThenHyphen(engine, e, r);
    *outcome = 1;
    return 1;
  }
  int result = kWordNotFound;
  int16_t row = -1;
  if (FindPrefixRowExact(engine, r, &row)) {
    MakeLiteralEntry(engine, RenderingOfRow(row), &e);
    WriteCodeTemplate(e.code, "d0000000", 27);
    // The headword keeps the trailing hyphen, as the prefix was written.
    CopyEntryText(e.headword, w, kHeadwordSize - 1);
    result = kWordFound;
  } else {
    result = AnalysePhraseOrWord(engine, r, &e, 1);
  }
  if (result == kWordNotFound) return 1;
  MarkSentenceCapital(engine);
  // Of the word results 0, 1, 5 and 6 only 6 has this bit. Such an entry goes in as one token,
  // with no hyphen token after it.
  if ((result & 2) != 0) {
    Put(engine, e, engine->currentWord);
  } else {
    PutWordThenHyphen(engine, e, r);
  }
  *outcome = 1;
  return 1;
}

// Tries readings from closest to loosest: all hyphens dropped ("e-mail" as "email"), hyphens as
// spaces, then the special suffix and prefix forms. The first success ends the search. When all
// fail, tokenCase stays blank and kSingleWords stays set.
int InnerHyphens(CEngine* engine, char* w, int* outcome) {
  *outcome = 1;
  DictEntryRecord e;
  char joined[kHyphenTextMax + 1];
  size_t n = 0;
  for (const char* c = w; *c != '\0'; ++c)
    if (*c != '-') joined[n++] = *c;
  joined[n] = '\0';
  int found;
  // This word is looked up as "halfpast" through the phrase look-up and without the joined flag.
  // The comparison is case-sensitive.
  if (std::strcmp(w, "half-past") == 0) {
    found = AnalysePhraseOrWord(engine, joined, &e, 1);
  } else {
    engine->compoundFlags = int16_t(engine->compoundFlags | kJoinedWord);
    found = AnalyseWord(engine, joined, &e, 1);
    engine->compoundFlags = int16_t(engine->compoundFlags & ~kJoinedWord);
  }
  if (found != kWordNotFound) {
    Put(engine, e, engine->currentWord);
    return 1;
  }
  char spaced[kHyphenTextMax + 1];
  CopyText(spaced, w);
  std::replace(spaced, spaced + std::strlen(spaced), '-', ' ');
  if (AnalysePhraseOrWord(engine, spaced, &e, 1) != kWordNotFound) {
    // The entry was found under the spaced text, so the hyphenated spelling is put back as
    // headword.
    CopyEntryText(e.headword, w, kHeadwordSize - 1);
    Put(engine, e, engine->currentWord);
    return 1;
  }
  engine->tokenCase = ' ';
  engine->compoundFlags = int16_t(engine->compoundFlags | kSingleWords);
  if (TranslateSpecialSuffixWord(engine, w)) return 1;
  // Blanked again so the prefix try starts from the same case letter as the suffix try, whatever
  // that one left.
  engine->tokenCase = ' ';
  if (TranslateSpecialPrefixWord(engine, w)) return 1;
  *outcome = 0;
  return 0;
}

}  // namespace

// ---- Shared helpers
// ------------------------------------------------------------------------

void WriteCodeTemplate(char* code, const char* text, int n) {
  // Writes no terminator and leaves positions from n on untouched. "a0000000a" with n 27 fills 0
  // to 8 from the text and 9 to 26 with blanks.
  const int length = int(std::strlen(text));
  for (int k = 0; k < n; ++k) code[k] = k < length ? text[k] : ' ';
}

void SetWorkingCodeTemplate(CEngine* engine, char* code, const char* text, int n) {
  // Replaces the whole code, so letters set at later positions must be written after this call.
  std::memcpy(code, engine->workingCode, kCodeSize);
  WriteCodeTemplate(code, text, n);
}

int16_t PutHyphenToken(CEngine* engine, int16_t i, int16_t end) {
  DictEntryRecord hyphen;
  MakeLiteralEntry(engine, "-", &hyphen);
  std::memcpy(hyphen.code, kHyphenHead, 30);
  // The hyphen must not take the word's capital, so the case letter is blanked for the put and
  // then restored.
  const char saved = engine->tokenCase;
  engine->tokenCase = ' ';
  const int16_t put = AddWordFromLookupAt(engine, hyphen, i, end);
  engine->tokenCase = saved;
  return put;
}

char TokenCategory(CEngine* engine, int16_t i) {
  const CToken* token = TokenOfList(engine, i);
  return token != nullptr ? token->code[0] : '\0';
}

int16_t TokenEndPosition(CEngine* engine, int16_t i) {
  const CToken* token = TokenOfList(engine, i);
  return token != nullptr ? token->endPosition : 0;
}

const char* WrittenTokenText(CEngine* engine) {
  // Length and letters must both agree, so only a difference in case, such as "Ctrl-C" against
  // "ctrl-c", selects the written text.
  const char* written = engine->tokenText;
  if (std::strlen(written) == std::strlen(engine->currentText) &&
      TextEqualsIgnoreCase(engine, written, engine->currentText))
    return written;
  return engine->currentText;
}

void MarkSentenceCapital(CEngine* engine) {
  // Has to run before the word is put, while currentWord is still the word's own index and i - 1
  // the token before it.
  const int16_t i = engine->currentWord;
  if (engine->tokenCase == 'L' && (i == 1 || std::strchr(".!?;:", TokenCategory(engine, int16_t(i - 1))) != nullptr))
    engine->tokenCase = '1';
}

// ---- Special forms
// -----------------------------------------------------------------------------

int AnalyseHyphenForms(CEngine* engine, const char* word, int* outcome) {
  int ignored = 0;
  if (outcome == nullptr) outcome = &ignored;
  *outcome = 0;
  char w[kHyphenTextMax + 1];
  CopyCut(w, word, kHyphenTextMax);
  engine->compoundFlags = int16_t(engine->compoundFlags & ~kSingleWords);
  const char* hyphen = std::strchr(w, '-');
  const size_t n = std::strlen(w);
  if (hyphen == nullptr || n < 2) return 0;
  // Tested before the trailing hyphen, so "-x-" is handled as a hyphen followed by "x-".
  if (hyphen == w) return LeadingHyphen(engine, w, outcome);
  if (w[n - 1] == '-') return TrailingHyphen(engine, w, outcome);
  return InnerHyphens(engine, w, outcome);
}

bool TranslateNegationCompound(CEngine* engine, const char* word) {
  struct Form {
    size_t k;
    const char* text;
  };
  static const Form kForms[] = {{3, "no-"},       {3, "no "},       {8, "without-"}, {8, "without "},
                                {8, "free of-"},  {8, "free of "},  {8, "free-of-"}, {8, "free-of "},
                                {9, "with-out-"}, {9, "with out "}, {9, "with-out "}};
  char w[kHyphenTextMax + 1];
  CopyCut(w, word, kHyphenTextMax);
  size_t k = 0;
  // No break is needed, since no two of these forms can match the same word.
  for (const Form& f : kForms)
    if (PrefixEqualsIgnoreCase(engine, w, f.text, f.k)) k = f.k;

  DictEntryRecord x;
  bool found = false;
  if (k != 0 && k < std::strlen(w)) {
    char rest[kHyphenTextMax + 1];
    CopyText(rest, w + k);
    if (AnalyseSingleWord(engine, rest, &x, 1) != kWordNotFound) {
      // A known word that is not a noun ends the attempt at once; only an unknown rest goes on to
      // the "-free" test.
      if (!IsNounCode(engine, x.code)) return false;
      found = true;
    }
  }
  const size_t n = std::strlen(w);
  // More than five characters guarantees a stem: "sugar-free" has 10, leaving the first 5,
  // "sugar".
  if (!found && n > 5 && TextEqualsIgnoreCase(engine, w + n - 5, "-free")) {
    char stem[kHyphenTextMax + 1];
    CopyCut(stem, w, n - 5);
    found = AnalyseSingleWord(engine, stem, &x, 1) != kWordNotFound && IsNounCode(engine, x.code);
  }
  if (!found) return false;

  DictEntryRecord sin;
  MakeLiteralEntry(engine, "sin", &sin);
  MakeNounEntry(engine, &x);
  FilterEntryVariantsByMarker(engine, &x, 'F');
  RealiseEntryItems(engine, &x, 1);
  // x is both the second part and the result, so the noun has to be filtered and realised before
  // this call.
  CombineCompoundParts(engine, &sin, &x, w, &x, kKeepOtherVariants);
  CleanEntryTranslation(engine, &x);
  // Turns the noun's code into an adjective's only after the noun steps are done; positions from
  // 27 on keep their content.
  WriteCodeTemplate(x.code, "a0000000a", 27);
  Put(engine, x, engine->currentWord);
  return true;
}

bool TranslateKeyOrSymbolWord(CEngine* engine, const char* word) {
  char head[kHyphenTextMax + 1];
  CopyCut(head, word, kHyphenTextMax);
  if (char* hyphen = std::strchr(head, '-')) *hyphen = '\0';
  // Works in the engine's shared record 0, whose content is overwritten when either case below
  // applies.
  DictEntryRecord& e = engine->entryRecords[0];
  if (TextEqualsIgnoreCase(engine, head, "shift") || TextEqualsIgnoreCase(engine, head, "ctrl") ||
      TextEqualsIgnoreCase(engine, head, "alt")) {
    MakeLiteralEntry(engine, WrittenTokenText(engine), &e);
    SetWorkingCodeTemplate(engine, e.code, "n00ec000o", 30);
    g_laterRules.setBlockClassLetter(engine, e.code, 'X', 1);
    e.code[1340] = 'X';
  } else if (std::strpbrk(word, "@=+^*/") != nullptr) {
    MakeLiteralEntry(engine, WrittenTokenText(engine), &e);
    SetWorkingCodeTemplate(engine, e.code, "d0000000", 30);
    e.code[1299] = 'x';
  } else {
    return false;
  }
  Put(engine, e, engine->currentWord);
  return true;
}

void FixVerbItemsAsText(CEngine* engine, DictEntryRecord* entry, int16_t enable) {
  int items = 0;
  for (const char* c = entry->translation; *c != '\0'; ++c)
    if (*c == '&' || *c == '#') ++items;
  // A text without separators holds no item to fix; it stays as it is.
  if (items == 0) return;
  std::string work = entry->translation;
  std::vector<char> rest(work.begin(), work.end());
  rest.push_back('\0');
  std::string out;
  char item[kWordFormSize];
  // Takes as many items as there are separators, up to kVariants. Item i belongs to paradigms[i]
  // and forms[i], so the order must not change.
  for (int i = 0; i < items && i < kVariants && rest[0] != '\0'; ++i) {
    SplitFirstItem(rest.data(), item);
    const int16_t paradigm = entry->paradigms[i];
    if (enable != 0 && IsVerbParadigm(engine, paradigm)) {
      size_t n = std::strlen(item);
      char separator = '\0';
      // The separator is taken off so the form is built from the bare word, and added again
      // afterwards.
      if (n > 0 && (item[n - 1] == '&' || item[n - 1] == '#')) {
        separator = item[n - 1];
        item[--n] = '\0';
      }
      const int16_t old = entry->forms[i];
      // Keeps the thousands group and picks its first form: 2004 gives 2001, 1012 gives 1001, and
      // 7 or exactly 1000 gives 1.
      const int16_t form = old > 2000 ? 2001 : old > 1000 ? 1001 : 1;
      char built[kWordFormSize];
      g_laterRules.buildWordForm(engine, item, paradigm, form, built, 0);
      // The cut leaves room for the separator and the terminator.
      CopyCut(item, built, kWordFormSize - 2);
      if (separator != '\0') {
        n = std::strlen(item);
        item[n] = separator;
        item[n + 1] = '\0';
      }
      // The item now holds a finished form, so its old paradigm and form number no longer apply.
      entry->paradigms[i] = kFixedParadigm;
      entry->forms[i] = 0;
    }
    out += item;
  }
  CopyCut(entry->translation, out.c_str(), kTranslationMax);
}

}  // namespace en_es
