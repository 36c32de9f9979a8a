// Words with one hyphen translated by fixed Spanish patterns: noun-based,
// noun-related, x-wide, noun-only, off-x and post-YEAR.
#include <cstdlib>
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/hyphen_forms.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/word_analysis.h"

namespace en_es {
namespace {

// Turns a word with a single hyphen into one Spanish entry, or into two for a year after "post-".
// The two functions at the end cut the word, compare the fixed half without regard to case and
// pass the other half to a pattern function. That function looks the half up, shapes it as a noun
// or adjective, joins it to fixed Spanish text with CombineCompoundParts and adds the result at
// engine->currentWord. The functions share the engine's token fields: tokenCase, tokenClass,
// tokenText, scanPos and tokenEnd. A false result means that the pattern did not fit and no word
// was added.
constexpr int kAdjectiveBaseValue = 17;
constexpr int16_t kInflectingStem = 1;
constexpr int16_t kArticleParadigm = 116;
// Both limits belong to the range: Post takes 1700 and 2100 and refuses 1699 and 2101.
constexpr int16_t kYearFirst = 1700;
constexpr int16_t kYearLast = 2100;
// The accented letters are single bytes of the DOS code page, written as hex escapes. A hex escape
// runs on through every hex digit after it, which works here because 'n', 's' and 't' are none; a
// text with a letter from a to f or a digit next would need the literal split in two.
constexpr char kOnly[] = "\xA3nicamente de";  // únicamente de
constexpr char kAfter[] = "despu\x82s de";    // después de
constexpr char kNumeralNoun[] = "n00ec\xA1t0o";

// Paradigm numbers are offsets from a base read from the inflection data, so they follow the
// loaded file instead of being fixed in the code.
int16_t AdjectiveBase() { return FlexHeaderValue(kAdjectiveBaseValue); }

// The word cut at its single hyphen; false for none or several.
bool SplitAtHyphen(const char* word, char* before, char* after, bool keepHyphenBefore) {
  const char* hyphen = std::strchr(word, '-');
  // A second hyphen, as in "state-of-the-art", rejects the word before either output is written.
  if (hyphen == nullptr || std::strchr(hyphen + 1, '-') != nullptr) return false;
  const size_t at = size_t(hyphen - word);
  // The hyphen goes with the fixed half: "water-based" gives "water" and "-based" when
  // keepHyphenBefore is false, "off-road" gives "off-" and "road" when it is true. The first copy
  // is bounded by the hyphen's place alone, so the caller must already have cut word to
  // kHyphenTextMax, as both callers do.
  CopyCut(before, word, keepHyphenBefore ? at + 1 : at);
  CopyCut(after, keepHyphenBefore ? hyphen + 1 : hyphen, kHyphenTextMax);
  return true;
}

bool Found(CEngine* engine, char* text, DictEntryRecord* entry) {
  // An empty half, as in "-based" standing alone, fails here without a lookup. On success the
  // entry has been filled for the caller.
  return text[0] != '\0' && AnalyseSingleWord(engine, text, entry, 1) != kWordNotFound;
}

void MakeCompoundNoun(CEngine* engine, DictEntryRecord* x) {
  // Rewrites x in place. The callers test IsNounCode first, because the word may have been found
  // under another class.
  MakeNounEntry(engine, x);
  FilterEntryVariantsByMarker(engine, x, 'F');
}

void Literal(CEngine* engine, const char* text, DictEntryRecord* entry) {
  MakeLiteralEntry(engine, text, entry);
  // Position 28 of the code. It is blanked after the entry is built, so that the building step
  // cannot write over it.
  entry->code[27] = ' ';
}

void SetItems(DictEntryRecord* y, const char* text, const int16_t* paradigms, const int16_t* forms, int n) {
  // The text must hold n items, with '&' between the items of a group and '#' at its end, as each
  // slot describes the item of the same index. All n items get group number 1 and the slots after
  // them are cleared. The code and headword of y stay as they were.
  CopyCut(y->translation, text, kTranslationMax);
  for (int k = 0; k < kVariants; ++k) {
    y->paradigms[k] = k < n ? paradigms[k] : 0;
    y->forms[k] = k < n ? forms[k] : 0;
    y->groupNumbers[k] = k < n ? 1 : 0;
  }
}

void PutResult(CEngine* engine, DictEntryRecord* z, const char* code, int n) {
  // The template goes onto the code before the entry is added, so the added word carries it.
  // Setting tokenEnd to scanPos makes the token cover the whole hyphenated word.
  SetWorkingCodeTemplate(engine, z->code, code, n);
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, *z, engine->currentWord);
}

// The suffix looked up with its hyphen, then without.
bool FoundSuffix(CEngine* engine, const char* suffix, DictEntryRecord* y) {
  // Works on a copy because the lookup takes a modifiable buffer, while suffix is needed again for
  // the second try. For "-based" the second try looks up "based".
  char text[kHyphenTextMax + 1];
  CopyText(text, suffix);
  if (Found(engine, text, y)) return true;
  CopyText(text, suffix + 1);
  return Found(engine, text, y);
}

bool Based(CEngine* engine, const char* w, char* stem, const char* suffix) {
  DictEntryRecord x, y, z, link;
  // All three tests come before any change to the token's state, so a false return leaves
  // tokenCase as it was.
  if (!Found(engine, stem, &x) || !FoundSuffix(engine, suffix, &y) || !IsNounCode(engine, x.code)) return false;
  MakeCompoundNoun(engine, &x);
  char finalCase = 0;
  const char* linkText = "de";
  // Two wordings: without 'g' at position 7 the result is "a base de" and the noun, otherwise
  // "basad" with an inflected ending, then "en" and the noun. With a noun translated as "agua" the
  // first gives the items "a base", "de" and "agua".
  if (x.code[6] != 'g') {
    // The capital is moved to the noun and then taken off the token, since the Spanish text begins
    // with "a base" and not with the noun.
    if (engine->tokenCase == 'L') {
      ApplyCaseLetter(engine, &x, 'L');
      engine->tokenCase = ' ';
    }
    char code[kCodeSize];
    // MakeLiteralEntry builds y anew, so the code found for the suffix is saved around the call
    // and put back.
    std::memcpy(code, y.code, kCodeSize);
    MakeLiteralEntry(engine, "a base", &y);
    std::memcpy(y.code, code, kCodeSize);
  } else {
    linkText = "en";
    const int16_t paradigms[] = {int16_t(AdjectiveBase() + kInflectingStem)};
    const int16_t forms[] = {1};
    SetItems(&y, "basad#", paradigms, forms, 1);
    const char* written = WrittenTokenText(engine);
    // These comparisons do respect case: "-BASED" gives 'C', "-Based" gives 'L', and "-based"
    // leaves finalCase at 0, which means no case letter is put back before the word is added.
    if (std::strstr(written, "-BASED") != nullptr) finalCase = 'C';
    else if (std::strstr(written, "-Based") != nullptr) finalCase = 'L';
  }
  if (engine->tokenCase == 'L') engine->tokenCase = ' ';
  MakeLiteralEntry(engine, linkText, &link);
  // x is both an input and the result. That works because CombineCompoundParts copies both parts
  // before it writes. The link must be joined to the noun first, so that "basad" or "a base" can
  // then be put in front of the pair.
  CombineCompoundParts(engine, &link, &x, w, &x, 0);
  CombineCompoundParts(engine, &y, &x, w, &z, kKeepOtherVariants | kFirstPartHead);
  if (finalCase != 0) engine->tokenCase = finalCase;
  PutResult(engine, &z, "a0000000a", 10);
  return true;
}

bool Related(CEngine* engine, const char* w, char* stem, const char* suffix) {
  DictEntryRecord x, y, z;
  if (!Found(engine, stem, &x) || !FoundSuffix(engine, suffix, &y) || !IsNounCode(engine, x.code)) return false;
  MakeCompoundNoun(engine, &x);
  // The article joins the noun here, and RealiseEntryItems below turns both into fixed text.
  // Afterwards "relacionad" is the item still able to inflect: its ending can change while "con"
  // and the noun with its article stay as they are.
  PrependArticleItem(engine, &x, 1);
  const int16_t paradigms[] = {int16_t(AdjectiveBase() + kInflectingStem), kFixedParadigm};
  const int16_t forms[] = {1, 0};
  SetItems(&y, "relacionad&con#", paradigms, forms, 2);
  RealiseEntryItems(engine, &x, 1);
  CombineCompoundParts(engine, &y, &x, w, &z, kKeepOtherVariants | kFirstPartHead);
  PutResult(engine, &z, "a0000000a", 10);
  return true;
}

bool Wide(CEngine* engine, const char* w, char* stem) {
  DictEntryRecord x, y, z;
  if (!Found(engine, stem, &x)) return false;
  if (IsNounCode(engine, x.code)) {
    MakeCompoundNoun(engine, &x);
    // The fourth letter of the noun block picks the wording: 'u' puts "de largo" after the noun,
    // 'g' gives "por tod" without an article, and other letters give "por tod" with one.
    const char letter = GetClassBlock(engine, x.code, 'n')[3];
    if (letter != 'u') {
      MakeLiteralEntry(engine, "por tod", &y);
      const int16_t paradigms[] = {int16_t(AdjectiveBase() + kInflectingStem),
                                   int16_t(AdjectiveBase() + kArticleParadigm)};
      const int16_t forms[] = {1, 1};
      // The second item has an empty stem; the article comes wholly from its paradigm. With a
      // feminine noun "ciudad", the items "por tod", "" and "ciudad" are realised as "por toda la
      // ciudad".
      if (letter != 'g') SetItems(&y, "por tod&#", paradigms, forms, 2);
      else SetItems(&y, "por tod#", paradigms, forms, 1);
      y.code[27] = ' ';
      CombineCompoundParts(engine, &y, &x, w, &z, 0);
    } else {
      Literal(engine, "de largo", &y);
      CombineCompoundParts(engine, &x, &y, w, &z, kFirstPartHead);
    }
    // Has to follow the joining: the endings of "tod" and the article are chosen from the noun,
    // which must be in the same group by then.
    RealiseEntryItems(engine, &z, 1);
    PutResult(engine, &z, "a0000000a", 10);
    return true;
  }
  // Reached when the stem has no noun reading, so a stem that is both noun and adjective takes the
  // noun wording above.
  if (!IsAdjectiveCode(engine, x.code)) return false;
  MakeAdjectiveEntry(engine, &x);
  Literal(engine, "extensamente", &y);
  CombineCompoundParts(engine, &y, &x, w, &z, 0);
  PutResult(engine, &z, "a0000000a", 10);
  return true;
}

bool Only(CEngine* engine, const char* w, char* stem) {
  DictEntryRecord x, y, z;
  if (!Found(engine, stem, &x) || !IsNounCode(engine, x.code)) return false;
  MakeCompoundNoun(engine, &x);
  Literal(engine, kOnly, &y);
  CombineCompoundParts(engine, &y, &x, w, &z, 0);
  PutResult(engine, &z, "a0000000a", 10);
  return true;
}

bool Off(CEngine* engine, const char* w, char* rest) {
  DictEntryRecord x, l, z;
  if (!Found(engine, rest, &x)) return false;
  // The adjective is tested first, the reverse of Wide: a word with both readings gives "no" and
  // the adjective, not "fuera de" and the noun.
  if (IsAdjectiveCode(engine, x.code)) {
    MakeAdjectiveEntry(engine, &x);
    Literal(engine, "no", &l);
  } else if (IsNounCode(engine, x.code)) {
    MakeCompoundNoun(engine, &x);
    Literal(engine, "fuera de", &l);
  } else {
    return false;
  }
  CombineCompoundParts(engine, &l, &x, w, &z, 0);
  WriteCodeTemplate(z.code, "a0000000a", 27);
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, z, engine->currentWord);
  return true;
}

int YearOf(const char* text) {
  int value = 0, digits = 0;
  // Reads at most five digits, so the value cannot overflow, and a longer number still falls
  // outside the year range. "1945" gives 1945, "19455" gives 19455, and text after the digits is
  // ignored. No digit at all gives -1.
  for (; text[digits] >= '0' && text[digits] <= '9' && digits < 5; ++digits) value = value * 10 + text[digits] - '0';
  return digits == 0 ? -1 : value;
}

bool Post(CEngine* engine, const char* w, const char* head, char* rest) {
  DictEntryRecord x, l, z;
  if (!Found(engine, rest, &x) || x.code[0] != 'h') return false;
  const int year = YearOf(rest);
  if (year < kYearFirst || year > kYearLast) return false;
  MakeLiteralEntry(engine, kAfter, &l);
  WriteCodeTemplate(l.code, "p0000000", 10);
  CopyEntryText(l.headword, head, kHeadwordSize - 1);
  WriteCodeTemplate(x.code, kNumeralNoun, 9);
  x.code[1307] = 'y';
  x.code[1340] = 'X';
  const int16_t i = engine->currentWord;
  const char before = TokenCategory(engine, int16_t(i - 1));
  // The test i >= 2 comes first so that the word list is not asked for a word before the first
  // one.
  const bool afterPreposition =
      i >= 2 && (before == 'p' || (before == '0' && engine->wordList->Get(i - 1)->code[1] == 'l'));
  // After a preposition the whole becomes a single word coded as an adjective. Elsewhere it is
  // added as two words, the preposition "después de" and the year as a noun.
  if (afterPreposition) {
    CombineCompoundParts(engine, &l, &x, w, &z, 0);
    WriteCodeTemplate(z.code, "a0000000a", 30);
    engine->tokenClass = 'W';
    engine->tokenEnd = engine->scanPos;
    AddWordFromLookup(engine, z, i);
    return true;
  }
  // AddWordFromLookupAt and AddWordFromLookup work from the engine's token fields, so these are
  // set to each half in turn and the two texts are put back at the end. tokenClass and currentWord
  // keep their new values.
  char savedText[kTokenTextSize], savedText2[kTokenTextSize];
  CopyText(savedText, engine->tokenText);
  CopyText(savedText2, engine->tokenText2);
  CopyText(engine->tokenText, head);
  CopyText(engine->tokenText2, head);
  engine->tokenClass = 'W';
  // The end of the first half is counted back from scanPos: if "post-1945" ends at 9, the four
  // digits put it at 5.
  AddWordFromLookupAt(engine, l, i, int16_t(engine->scanPos - std::strlen(rest)));
  // Moves to the next place in the word list; without it the year would go to the same index as
  // the preposition.
  ++engine->currentWord;
  CopyText(engine->tokenText, rest);
  CopyText(engine->tokenText2, rest);
  engine->tokenClass = 'H';
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, x, engine->currentWord);
  CopyText(engine->tokenText, savedText);
  CopyText(engine->tokenText2, savedText2);
  return true;
}

}  // namespace

bool TranslateSpecialSuffixWord(CEngine* engine, const char* word) {
  char stem[kHyphenTextMax + 1], suffix[kHyphenTextMax + 1], w[kHyphenTextMax + 1];
  CopyCut(w, word, kHyphenTextMax);
  if (!SplitAtHyphen(w, stem, suffix, false)) return false;
  // The comparison ignores case, but w keeps the spelling of the text, and it is w that becomes
  // the headword of the result.
  if (TextEqualsIgnoreCase(engine, suffix, "-based")) return Based(engine, w, stem, suffix);
  if (TextEqualsIgnoreCase(engine, suffix, "-related")) return Related(engine, w, stem, suffix);
  if (TextEqualsIgnoreCase(engine, suffix, "-wide")) return Wide(engine, w, stem);
  if (TextEqualsIgnoreCase(engine, suffix, "-only")) return Only(engine, w, stem);
  return false;
}

bool TranslateSpecialPrefixWord(CEngine* engine, const char* word) {
  char head[kHyphenTextMax + 1], rest[kHyphenTextMax + 1], w[kHyphenTextMax + 1];
  CopyCut(w, word, kHyphenTextMax);
  if (!SplitAtHyphen(w, head, rest, true)) return false;
  if (TextEqualsIgnoreCase(engine, head, "off-")) return Off(engine, w, rest);
  // Post needs the head as written, because it can become a word of its own; Off uses the rest
  // alone.
  if (TextEqualsIgnoreCase(engine, head, "post-")) return Post(engine, w, head, rest);
  return false;
}

}  // namespace en_es
