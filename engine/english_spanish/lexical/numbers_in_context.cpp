// Numbers in context (years, numbers after nouns, "10p") and the verbal
// double keys of compound parts reduced to their non-verbal reading.
#include "engine/english_spanish/lexical/numbers_in_context.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {
namespace {

// Rereads a number token in the light of its neighbours and, apart from that, strips verb readings
// from parts of compounds. TranslateApproximateQuantity takes the token at currentWord through a
// fixed order of cases: a year or range behind a year noun, a year behind a preposition, a
// possessive ending, numbers behind a noun, then the "hp" pattern. Where tokens merge, the
// number's text goes into the token before it, the number leaves the list and currentWord steps
// back, so indexes taken earlier no longer hold. SplitVerbalToken is independent of that path; it
// uses the word list to rebuild a dictionary entry.
enum Move { kKeep, kLong, kShort };
struct VerbalKey {
  const char* key;
  const char* head;  // new positions 1-2; null: unchanged
  Move move;
};
// "n7" changes position 2 only; "y\xAF" and "y\xE4" keep code and key.
constexpr VerbalKey kVerbalKeys[] = {
    {"yv", "a0", kLong},  {"y6", "n0", kLong},  {"x6", "n0", kLong},     {"yb", "08", kLong},
    {"ya", "09", kLong},  {"yn", "0\xA1", kKeep}, {"ze", "a0", kShort}, {"g3", "08", kLong},
    {"gf", "a0", kLong},  {"zq", "n0", kShort}, {"n7", "n0", kKeep},     {"y\xAF", nullptr, kKeep},
    {"y\xE4", nullptr, kKeep},
};

// ---- Numbers in context ------------------------------------------------------

constexpr int kPrepositionTextSize = 1025;
constexpr int16_t kFirstNoun = 301;  // "mayo"
constexpr int16_t kPence = 304;
// These code templates are copied without their terminating null, so each overwrites just the
// leading positions, nine here, and leaves the rest of the token's code as it was.
constexpr char kAboutCode[] = "d0000000 ";
constexpr char kYearPhraseCode[] = "dt0t0000 ";
constexpr char kYearNounCode[] = "n00ec0t0o";
constexpr char kPenceCode[] = "080mc0&0o00a00a";
constexpr int kPenceCodeLength = 28;

// The null test matters because strchr also finds the terminator: without it a missing token or
// block, reported as 0, would match any set.
bool InSet(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }

CToken* TokenAt(CEngine* engine, int i) { return engine->wordList->Get(i); }
char CategoryAt(CEngine* engine, int i) {
  const CToken* token = TokenAt(engine, i);
  return token != nullptr ? token->code[0] : '\0';
}
// Code position p (1-based) of token i; 0 without the token.
char CodeAt(CEngine* engine, int i, int p) {
  // Positions count from 1 and the array from 0, so position 28 is code[27].
  const CToken* token = TokenAt(engine, i);
  return token != nullptr ? token->code[p - 1] : '\0';
}
// Letter n of the short block of class c of word i; 0 without that class.
char BlockLetter(CEngine* engine, int i, char c, int n) {
  // The block is fetched once the word and its class c are known to exist; n counts from 1, so
  // letter 2 is the block's second character.
  if (!IsWordIndex(engine, static_cast<int16_t>(i))) return '\0';
  char* code = GetWordCode(engine, static_cast<int16_t>(i));
  if (!HasCodeClass(engine, code, c)) return '\0';
  return GetClassBlock(engine, code, c)[n - 1];
}
// Noun letters start at feature position 3: letter 1 asks for position 3, letter 4 for position 6.
char NounLetter(CEngine* engine, int i, int n) {
  return GetNounFeatureAt(engine, static_cast<int16_t>(i), static_cast<int16_t>(n + 2));
}

// Every variant of the first reading of `from` added to `into` as fixed text.
void AddFixedParts(CToken* into, const CToken* from) {
  const CTranslationList* reading = from->GetAt(0);
  if (reading == nullptr) return;
  for (int v = 0; v < reading->Count(); ++v) {
    char text[kVariantTextSize];
    CopyCut(text, reading->GetAt(v)->text, kVariantTextSize - 1);
    into->AddTranslation(kFixedParadigm, 0, text, true);
  }
}

// The current word becomes the token that took over the number, so a caller has to read
// currentWord again before using an index.
void RemoveAndStepBack(CEngine* engine, int i) {
  engine->wordList->RemoveWord(i);
  engine->currentWord = static_cast<int16_t>(i - 1);
}

// Whether the year at i is read as a year (with the preposition before it)
// rather than as the number of a group that starts with it.
bool ReadsAsYear(CEngine* engine, int i) {
  // e serves below as the word index of the group found from i; 0 means no group, and the number
  // then stands alone as a year.
  const int e = g_laterRules.isGroupOfType(engine, 3, 3, static_cast<int16_t>(i), 0, 2049);
  if (e == 0) return true;
  const int b = i - 1;
  if (CategoryAt(engine, b) == 't' && CodeAt(engine, b, 4) == '0') return true;
  if (IsAdjectiveAt(engine, static_cast<int16_t>(b)) != 0 && BlockLetter(engine, e, 'a', 4) != 't') return true;
  if (IsNounAt(engine, static_cast<int16_t>(e)) != 0 && NounLetter(engine, e, 1) == 'e') return true;
  if (InSet("fzR1a", NounLetter(engine, e, 4))) return true;
  return InSet("sBSTUdfmt", BlockLetter(engine, b, 'x', 2));
}

// The year at i with the preposition before it. 1 when the preposition and
// the year were joined; otherwise the year's code tells its reading.
int16_t RenderYear(CEngine* engine, int i) {
  char text[kPrepositionTextSize] = "";
  bool chosen = false;
  const char x = BlockLetter(engine, i - 1, 'x', 2);
  if (x == 'f' && InSet("b8", BlockLetter(engine, i - 2, 't', 2))) {
    // "in the 1990 ...": no preposition of its own
  } else if (x == '9') {
    // The pointer needs no null test: x is '9' only if BlockLetter found a valid word at i - 1.
    CToken* about = TokenAt(engine, i - 1);
    std::memcpy(about->code, kAboutCode, sizeof kAboutCode - 1);
    about->SetTranslation(kFixedParadigm, 0, "aproximadamente");
    // In "in about 1990" with the words at 3, 4 and 5, the preposition is chosen for word 3; the
    // swap then puts it at 4, directly before the year, where the joining code below expects it,
    // and "aproximadamente" moves in front.
    if (i >= 3 && g_laterRules.chooseSpanishPreposition(engine, static_cast<int16_t>(i - 2), text, 'Y',
                                           static_cast<int16_t>(i), 0) != 0) {
      engine->wordList->Swap(i - 1, i - 2);
      chosen = true;
    } else if (i < 3 || CategoryAt(engine, i - 2) != 'p') {
      std::strcpy(text, "alrededor de");
      chosen = true;
    }
  } else if (i >= 2) {
    chosen = g_laterRules.chooseSpanishPreposition(engine, static_cast<int16_t>(i - 1), text, 'Y', static_cast<int16_t>(i),
                                      0) != 0;
  }

  CToken* year = TokenAt(engine, i);
  if (chosen) {
    // A range gets "hasta" as its second part and may keep an empty preposition; a single year
    // with an empty one takes the article instead.
    if (year->code[1306] == 'A') {
      if (TranslationVariant* second = year->GetVariant(0, 1)) std::strcpy(second->text, "hasta");
    } else if (text[0] == '\0') {
      std::strcpy(text, " el");
    }
    CToken* preposition = TokenAt(engine, i - 1);
    char fixed[kVariantTextSize];
    CopyCut(fixed, text, kVariantTextSize - 1);
    // The preposition is set first and the year's variants are added behind it, so the phrase
    // reads in that order. Both steps and the join need the year token, hence its removal comes
    // last.
    preposition->SetTranslation(kFixedParadigm, 0, fixed);
    AddFixedParts(preposition, year);
    JoinTokenRange(engine, static_cast<int16_t>(i - 1), static_cast<int16_t>(i), static_cast<int16_t>(i - 1));
    RemoveAndStepBack(engine, i);
    std::memcpy(preposition->code, kYearPhraseCode, sizeof kYearPhraseCode - 1);
    preposition->code[1245] = 'p';
    preposition->code[1242] = 't';
    return 1;
  }

  const char before = CategoryAt(engine, i - 1);
  bool yearNoun = false;
  // This has to come before the plain comma test, which would otherwise catch the comma of a date
  // and give the year the code '0'.
  if (before == ',' && CategoryAt(engine, i - 2) == 'd' && CodeAt(engine, i - 2, 2) == '\xA1') {
    TokenAt(engine, i - 1)->SetTranslation(kFixedParadigm, 0, "de");  // day, comma, year
    yearNoun = true;
  } else if (before == ',' || before == 'd') {
    year->code[0] = '0';
  } else if (before == 'n' && NounLetter(engine, i - 1, 3) == '\xA1' && NounLetter(engine, i - 1, 4) == 't') {
    year->code[0] = '0';
  } else if (before == 't') {
    year->code[0] = 'a';
  } else if (before == 'v' && CodeAt(engine, i - 1, 2) == '3') {
    TokenAt(engine, i - 1)->SetTranslation(kFirstNoun, 1, "mayo");  // May read as the modal
    year->code[0] = '0';
  } else {
    yearNoun = true;
  }
  if (yearNoun) {
    std::memcpy(year->code, kYearNounCode, sizeof kYearNounCode - 1);
    // Index 5 lies inside the nine characters just copied, so this write has to follow the memcpy
    // or the template's '0' would replace it.
    year->code[5] = 'Y';
    year->code[1307] = 'y';
    g_laterRules.setWordBlockClassLetter(engine, static_cast<int16_t>(i), 'X', 1);
  }
  // With 0 the caller goes on to its later cases, which then see the codes set here.
  return 0;
}

bool QuoteOrBracket(CEngine* engine, char c) {
  return c != '\0' && (IsQuoteChar(engine, c) != 0 || IsBracketChar(engine, c) != 0);
}

// The numbers i..f (and the conjunction between two of them) become fixed
// parts of the noun at i - 1, each with the marks it stood between.
void TakeNumbers(CEngine* engine, int i, int f) {
  MakeNounAt(engine, static_cast<int16_t>(i - 1));
  if (NounLetter(engine, i - 1, 3) == 'n') KeepFirstHomonym(engine, static_cast<int16_t>(i - 1), nullptr);
  CToken* noun = TokenAt(engine, i - 1);
  // Read from the first number and applied to the whole group: the first '0' of a part's first
  // variant goes, so "05" becomes "5".
  const bool markedZero = CodeAt(engine, i, 28) == '\\';
  for (int k = i; k <= f; ++k) {
    const CToken* part = TokenAt(engine, k);
    // The opening mark comes from position 29, or from code[1231] when that holds no quote or
    // bracket; the closing mark is derived from it, so a part without an opening mark gets
    // neither.
    char open = part->code[28];
    if (!QuoteOrBracket(engine, open)) open = part->code[1231];
    if (!QuoteOrBracket(engine, open)) open = '\0';
    const char close = open != '\0' ? GetMatchingPunct(engine, open) : '\0';
    const CTranslationList* reading = part->GetAt(0);
    const int n = reading != nullptr ? reading->Count() : 0;
    for (int v = 0; v < n; ++v) {
      const TranslationVariant* variant = reading->GetAt(v);
      std::string text = variant->text;
      if (v == 0) {
        // Whatever stands before the tab is dropped, so that just the text behind it joins the
        // noun.
        if (const size_t tab = text.find('\t'); tab != std::string::npos) text.erase(0, tab + 1);
        if (const size_t zero = text.find('0'); markedZero && zero != std::string::npos) text.erase(zero, 1);
      }
      // The closing mark goes on the last variant and the opening mark on the first. A one-variant
      // part "5" with '(' is appended as "5)", and the opening mark is then put before it, giving
      // "(5)".
      if (v == n - 1 && close != '\0') text += close;
      char cut[kVariantTextSize];
      CopyCut(cut, text.c_str(), kVariantTextSize - 1);
      for (int h = 0; h < noun->Count(); ++h) noun->GetAt(h)->AppendVariant(cut, variant->paradigm, variant->form);
      if (v == 0 && open != '\0') {
        CTranslationList* first = noun->GetAt(0);
        if (first != nullptr && first->Count() > 0) {
          TranslationVariant* last = first->GetAt(first->Count() - 1);
          const std::string marked = std::string(1, open) + last->text;
          CopyCut(last->text, marked.c_str(), kVariantTextSize - 1);
        }
      }
    }
  }
  if (g_laterRules.hasBlockClassLetter(engine, static_cast<int16_t>(i - 1), 'X', 1) == 0) noun->code[1340] = 'N';
  // The span is joined while the numbers are still in the list. They are then removed from the
  // back, so the indexes still to come stay right: with i = 4 and f = 6 the order is 6, 5, 4.
  JoinTokenRange(engine, static_cast<int16_t>(i - 1), static_cast<int16_t>(f), static_cast<int16_t>(i - 1));
  for (int k = f; k >= i; --k) engine->wordList->RemoveWord(k);
  engine->currentWord = static_cast<int16_t>(i - 1);
}

// The same letters as the word scan's kinds: "10" is 'H' and "10p" is 'N'.
bool IsNumberClass(char c) { return c == 'N' || c == 'H'; }

}  // namespace

int16_t TranslateApproximateQuantity(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  int i = engine->currentWord;
  CToken* t = TokenAt(engine, i);
  if (t == nullptr || !IsNumberClass(t->tokenClass)) return 0;
  // A copy, because the token may be removed by the first cases while the possessive test further
  // down still reads its text.
  char text[kTokenTextBufferSize];
  CopyCut(text, t->tokenText, kTokenTextBufferSize - 1);
  const size_t length = std::strlen(text);
  int16_t flag = 0;

  // A year after a year noun ("year 1990"), or a range after it.
  if (i >= 2 && t->code[0] == 'h' && length == 4 && CategoryAt(engine, i - 1) == 'n' &&
      NounLetter(engine, i - 1, 3) == 'y' && CodeAt(engine, i - 1, 4) == 'e') {
    // The number becomes a fixed part of the noun, so "year 1990" ends as one token; the join
    // takes in both words before the number is removed.
    CToken* noun = TokenAt(engine, i - 1);
    noun->AddTranslation(kFixedParadigm, 0, text, true);
    noun->code[5] = 'Y';
    JoinTokenRange(engine, static_cast<int16_t>(i - 1), static_cast<int16_t>(i), static_cast<int16_t>(i - 1));
    RemoveAndStepBack(engine, i);
    flag = 1;
  } else if (i >= 2 && NounLetter(engine, i - 1, 3) == 'y' && t->code[1306] == 'A') {
    CToken* noun = TokenAt(engine, i - 1);
    AddFixedParts(noun, t);
    // The noun's own record stays; the number's goes.
    engine->wordInfo.InheritSpan(noun->wordId, t->wordId);
    RemoveAndStepBack(engine, i);
    flag = 1;
  }
  // A merge above moved the current word to the noun, so the old index would point behind it.
  i = engine->currentWord;

  // The pointer t is used again just in this block: with flag still 0 no token has been removed,
  // so it is still in the list.
  if (flag == 0) {
    int32_t value = 0;
    char kind = '0';
    g_laterRules.getTokenNumber(engine, static_cast<int16_t>(i), &value, &kind);
    const TranslationVariant* first = t->GetVariant(0, 0);
    // Both limits count as years, and the text must have four characters, so "1,990" is left out.
    // RenderYear stands last in the chain because it changes tokens, while the tests before it can
    // still reject the number.
    if (kind == '3' && value >= 1700 && value <= 2100 && first != nullptr && std::strlen(first->text) == 4 &&
        !InSet("\"()", t->code[28]) && ReadsAsYear(engine, i) && RenderYear(engine, i) != 0)
      return flag;  // the year steps run only with the flag still 0
  }

  // A possessive ending after a noun.
  if (i >= 2 && length >= 2 && text[length - 2] == '\'' && text[length - 1] == 's' && CategoryAt(engine, i - 1) == 'n') {
    // Cuts the "'s" from the translation: "1990's" has six characters, of which four are kept. The
    // length test above keeps the unsigned subtraction from wrapping.
    if (TranslationVariant* variant = TokenAt(engine, i)->GetVariant(0, 0))
      CopyCut(variant->text, text, static_cast<int>(length - 2));
    return 1;
  }

  if (i >= 2 && CategoryAt(engine, i - 1) == 'H')
    TokenAt(engine, i - 1)->code[0] = InSet("u&", NounLetter(engine, i, 4)) ? 'h' : '0';

  // Numbers after a noun that takes them ("page 5", "chapter 3 and 4").
  const CToken* at = TokenAt(engine, i);
  if (at != nullptr && IsNumberClass(at->tokenClass) && i >= 2 &&
      (InSet("nvc", NounLetter(engine, i - 1, 3)) || InSet("1z", NounLetter(engine, i - 1, 4)))) {
    int f = i;
    // Indexes count from 1, so i + 1 < Count() guarantees that word i + 2 exists. In "chapter 3
    // and 4" with the noun at 1, i is 2 and f becomes 4, so the conjunction is taken along with
    // both numbers.
    if (i + 1 < engine->wordList->Count() && IsNumberClass(TokenAt(engine, i + 2)->tokenClass) &&
        CategoryAt(engine, i + 1) == 'c' && InSet("de", CodeAt(engine, i + 1, 5)))
      f = i + 2;
    // A noun with 'm' as letter 1 takes a joined pair of numbers but not a single one.
    if (f == i && NounLetter(engine, i - 1, 1) == 'm') return flag;
    TakeNumbers(engine, i, f);
    return 1;
  }

  // A number followed by the letter p ("10p").
  if (flag == 0 && g_laterRules.matchTextPattern(engine, "hp", text) != 0) {
    CToken* token = TokenAt(engine, engine->currentWord);
    // The template fills 15 positions; blanking 28 first removes what the number's old code held
    // in positions 16 to 28.
    std::memset(token->code, ' ', kPenceCodeLength);
    std::memcpy(token->code, kPenceCode, sizeof kPenceCode - 1);
    if (TranslationVariant* variant = token->GetVariant(0, 0)) {
      variant->paradigm = kPence;
      variant->form = 2;
    }
    token->code[1240] = '\xED';
    return 1;
  }
  return flag;
}

void SplitVerbalToken(CEngine* engine, char* key, DictEntryRecord* entry) {
  if (engine == nullptr || key == nullptr || entry == nullptr || engine->wordList == nullptr) return;
  const VerbalKey* found = nullptr;
  for (const VerbalKey& k : kVerbalKeys)
    if (key[0] == k.key[0] && key[1] == k.key[1]) found = &k;
  if (found == nullptr) return;
  const int16_t i = engine->currentWord;
  // The key is rewritten further down, once the token exists, so a failed add returns with it
  // unchanged.
  if (AddWordFromLookup(engine, *entry, i) == 0) return;
  CToken* token = engine->wordList->Get(i);
  if (token == nullptr) return;
  // Every verb paradigm, base < p <= base + count (the bounds are exclusive).
  const int16_t base = FlexHeaderValue(18);
  const int16_t last = static_cast<int16_t>(FlexHeaderValue(6) + base);
  // With base 200 and a count of 50, last is 250 and the bounds passed are 200 and 251, which
  // drops paradigms 201 to 250.
  token->DropHomonymsWithCodeClean(base, static_cast<int16_t>(last + 1));
  char* code = token->code;
  if (found->head != nullptr) {
    // "n7" keeps position 1 as it is.
    if (found->key[0] != 'n' || found->key[1] != '7') code[0] = found->head[0];
    code[1] = found->head[1];
    key[0] = found->head[0];
    key[1] = found->head[1];
  }
  // The long move brings indexes 15-29 down to 3-17 and blanks 18-26; source and target overlap,
  // hence memmove. The short move brings 21-26 to 3-8 and blanks 9-26. Neither blanks index 27 or
  // anything behind it.
  if (found->move == kLong) {
    std::memmove(code + 3, code + 15, 15);
    std::memset(code + 18, ' ', 9);
  } else if (found->move == kShort) {
    std::memmove(code + 3, code + 21, 6);
    std::memset(code + 9, ' ', 18);
  }
  // The caller's entry is rebuilt from the reduced token, so it loses the dropped verb readings
  // and takes the new code.
  token->ToDictEntryRecord(entry);
}

}  // namespace en_es
