// Compound combination rules for numbers, participles and gerunds, and the
// month reading of "may".
#include "engine/english_spanish/lexical/compound_rules.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/compound_rules_internal.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/numbers_in_context.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/morphology_entries.h"

namespace en_es {
namespace {

// This and the next constant are indices passed to FlexHeaderValue, not paradigm numbers;
// BuildParticipleCompound works with the bases that call returns.
constexpr int kNounBaseValue = 16;
constexpr int kAdjectiveBaseValue = 17;
// A literal that assumes an adjective base of 600, just as kMonthParadigm assumes a noun base of
// 300. BuildParticipleCompound reads the bases at run time, so data with other bases would need
// these two constants changed by hand.
constexpr int16_t kPrepositionalNumber = 625;  // adjective base + 25: invariable
constexpr int16_t kMonthParadigm = 301;        // noun base + 1
// The ñ is a single byte of the engine's code page. The hex escape ends at 'o', which is not a hex
// digit.
constexpr char kAgeWord[] = "a\xA4os";         // "años"
constexpr int16_t kParticipleForm = 61;
constexpr int16_t kGerundForm = 62;

// Keys with a verbal and a non-verbal reading that the split reduces.
constexpr const char* kVerbalDoubleKeys[] = {"yv", "y6", "x6", "yb", "ya", "yn", "ze",
                                             "g3", "gf", "zq", "n7", "y\xAF", "y\xE4"};

// Compares the first two characters only, case-sensitively, so a full class code may be passed as
// well as a cut key.
bool IsVerbalDoubleKey(const char* key) {
  for (const char* candidate : kVerbalDoubleKeys)
    if (key[0] == candidate[0] && key[1] == candidate[1]) return true;
  return false;
}

// Decides the number of the counted noun: "One", "one " and "1" answer true, while "21" or "one
// hundred" answer false and lead to the plural.
bool IsNumberOne(CEngine* engine, const DictEntryRecord* p) {
  char headword[kHeadwordSize];
  CopyEntryText(headword, p->headword, kHeadwordSize - 1);
  TrimBlanks(headword);
  return TextEqualsIgnoreCase(engine, headword, "one") || std::strcmp(headword, "1") == 0;
}

}  // namespace

// ---- Shared steps ------------------------------------------------------------------------

void TrimBlanks(char* text) {
  // Cuts trailing blanks only; leading blanks and tabs stay. A text of blanks becomes empty, and
  // the n > 0 test keeps the loop from reading before the buffer.
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
}

int16_t KeepCompoundReadings(CEngine* engine, DictEntryRecord* entry) {
  // Readings marked 'F' are meant for compounds (normal text drops them).
  return int16_t(FilterEntryVariantsByMarker(engine, entry, 'F'));
}

// The two steps are alternatives: variants are normalised only when DropMarkedEntryGroups answers
// 0.
void TidyEntry(CEngine* engine, DictEntryRecord* entry) {
  if (DropMarkedEntryGroups(engine, entry) == 0) NormalizeEntryVariants(engine, entry);
}

// Gives 1 for 'r', 2 for 's', 3 for 'v', 4 for 'w' and 0 for anything else. The zero character
// needs its own test because strchr finds the terminator too, which would give rank 5.
int LinkLetterRank(char letter) {
  const char* at = letter != '\0' ? std::strchr("rsvw", letter) : nullptr;
  return at != nullptr ? int(at - "rsvw") + 1 : 0;
}

// Falls back to "con" when the look-up answers 0 or yields an empty text. link[0] is read only
// after a nonzero answer, so the caller need not initialise the buffer, as BuildNumberCompound
// does not.
void PrepositionOrCon(CEngine* engine, char letter, char* link) {
  int16_t value = 0;
  if (g_laterRules.getSpanishPreposition(engine, letter, &value, link) == 0 || link[0] == '\0') std::strcpy(link, "con");
}

// Each call adds in front, so the blank must go first: "X" becomes " X", then "con X".
void PrependLink(CEngine* engine, const char* link, DictEntryRecord* entry) {
  PrependTextToEntry(engine, " ", entry);
  PrependTextToEntry(engine, link, entry);
}

// Letters are counted from 1, so letter must be at least 1. The block is looked up in a local copy
// of the code, so only the character is returned, not a pointer into the block.
char BlockLetter(CEngine* engine, const DictEntryRecord* entry, char c, int letter, bool extended) {
  char code[kCodeSize];
  std::memcpy(code, entry->code, kCodeSize);
  const char* block = extended ? GetClassExtBlock(engine, code, c) : GetClassBlock(engine, code, c);
  return block[letter - 1];
}

// ---- Number rules ---------------------------------------------------------------------------

void BuildNumberCompound(CEngine* engine, DictEntryRecord* p, DictEntryRecord* q, DictEntryRecord* o) {
  // The result record is also input: its headword holds the text of the compound and must be saved
  // before CombineCompoundParts writes to the record.
  char source[kHeadwordSize];
  CopyEntryText(source, o->headword, kHeadwordSize - 1);
  // Both tests must come before q is recoded below. A code that is both noun and adjective counts
  // as a noun; one that is neither takes the noun path but gets no noun reading at the end.
  const bool wasNoun = IsNounCode(engine, q->code);
  const bool adjectiveCase = IsAdjectiveCode(engine, q->code) && !wasNoun;
  DictEntryRecord p2, q2;
  if (adjectiveCase) {
    MakeAdjectiveEntry(engine, q);
  } else {
    MakeNounEntry(engine, q);
    KeepCompoundReadings(engine, q);
    if (wasNoun) {
      // Copied before RealiseEntryItems turns q into fixed text, since the noun reading at the end
      // is built from the unfixed parts.
      p2 = *p;
      q2 = *q;
    }
  }
  // "one" gives number 1 and any other count number 2, so five-year gets "años".
  RealiseEntryItems(engine, q, IsNumberOne(engine, p) ? 1 : 2);
  // For adjectives, the first letter of the 'a' block ranks 1 to 4 when a linking preposition is
  // needed, and the rank is also the form the number is put in. The eighth letter of the extended
  // block selects the preposition. This case returns with the code that CombineCompoundParts left.
  const int k = adjectiveCase ? LinkLetterRank(BlockLetter(engine, q, 'a', 1, false)) : 0;
  if (k != 0) {
    char link[kTranslationSize];
    PrepositionOrCon(engine, BlockLetter(engine, q, 'a', 8, true), link);
    InflectEntryVariants(engine, p, int16_t(k));
    CombineCompoundParts(engine, p, q, source, o, 0);
    PrependLink(engine, link, o);
    return;
  }
  // Without a link the number simply precedes q. A noun also gets "de ", so "cinco" and "años"
  // become "de cinco años", which then serves as an adjective.
  CombineCompoundParts(engine, p, q, source, o, 0);
  if (!adjectiveCase) PrependTextToEntry(engine, "de ", o);
  InflectEntryVariants(engine, o, 1);
  if (adjectiveCase) return;
  WriteCodeHead(o->code, "a000a000a ");
  // Slots are filled from the front, so a zero paradigm ends the list. Fixed items get an
  // adjective paradigm to match the new code; items with other paradigms are left alone.
  for (int s = 0; s < kVariants && o->paradigms[s] != 0; ++s)
    if (o->paradigms[s] == kFixedParadigm) {
      o->paradigms[s] = kPrepositionalNumber;
      o->forms[s] = 1;
    }
  if (!wasNoun) return;
  // The noun reading comes from the copies saved above, without "de ", and is merged with the
  // adjective reading in o. Using q2 as both part and result is allowed by CombineCompoundParts.
  CombineCompoundParts(engine, &p2, &q2, source, &q2, 0);
  WriteCodeHead(q2.code, "n00ec000o ");
  MergeEntryClasses(engine, &q2, o, o, nullptr);
}

void BuildNumberCompoundText(CEngine* engine, DictEntryRecord* p, DictEntryRecord* q, const char*,
                             DictEntryRecord* o) {
  BuildNumberCompound(engine, p, q, o);
}

void BuildAgeCompound(CEngine* engine, DictEntryRecord* p, DictEntryRecord* q, const char* source,
                      DictEntryRecord* o) {
  // Only nouns with 'A' as third letter of their 'n' block take the age pattern. The fallback
  // ignores source and takes the text from o's headword, so o must carry it.
  if (BlockLetter(engine, q, 'n', 3, false) != 'A') {
    BuildNumberCompound(engine, p, q, o);
    return;
  }
  MakeNounEntry(engine, q);
  // The order is q, p, then "años", so a count of five ends in "cinco años". kFirstPartHead in
  // both calls keeps the code of q as the code of the whole.
  CombineCompoundParts(engine, q, p, source, o, kFirstPartHead);
  DictEntryRecord years;
  MakeLiteralEntry(engine, kAgeWord, &years);
  CombineCompoundParts(engine, o, &years, source, o, kFirstPartHead);
  CleanEntryTranslation(engine, o);
}

void BuildParticipleAdjective(CEngine* engine, DictEntryRecord* p, DictEntryRecord* q, const char* source,
                              DictEntryRecord* o) {
  MakeParticipleEntry(engine, q, true);
  CombineCompoundParts(engine, p, q, source, o, kFirstPartHead | kGlueHyphen);
  WriteCodeHead(o->code, "a0000000a                  ");
  CleanEntryTranslation(engine, o);
}

// ---- Participle compounds ---------------------------------------------------------------------

namespace {

// Both bounds are inclusive, so equal bounds test for one paradigm. homonyms limits how many
// homonyms are searched and may exceed the token's count.
bool HasParadigmIn(const CToken* token, int homonyms, int16_t low, int16_t high) {
  for (int h = 0; h < homonyms && h < token->Count(); ++h)
    for (int v = 0; v < token->GetAt(h)->Count(); ++v) {
      const int16_t paradigm = token->GetAt(h)->GetAt(v)->paradigm;
      if (paradigm >= low && paradigm <= high) return true;
    }
  return false;
}

// The n items of `from`'s first homonym put into every homonym of `to`. Put
// in front, they take over the marks of the homonym's first item, which the
// filters read only there ("well-known": bien conocido).
void TransferItems(const CToken* from, int n, bool append, CToken* to) {
  const CTranslationList* items = from->GetAt(0);
  if (items == nullptr) return;
  for (int h = 0; h < to->Count(); ++h) {
    CTranslationList* homonym = to->GetAt(h);
    std::string marks;
    TranslationVariant* head = homonym->Count() > 0 ? homonym->GetAt(0) : nullptr;
    // The marks, up to and including the tab, are stripped only if an item will really be put in
    // front to receive them; otherwise they would be lost. With "M\tconocido" and the item "bien"
    // the homonym becomes "M\tbien", "conocido".
    if (!append && head != nullptr && n > 0 && items->Count() > 0) {
      if (const char* tab = std::strchr(head->text, '\t')) {
        marks.assign(head->text, size_t(tab - head->text) + 1);
        std::memmove(head->text, tab + 1, std::strlen(tab + 1) + 1);
      }
    }
    for (int k = 0; k < n && k < items->Count(); ++k) {
      const TranslationVariant* item = items->GetAt(k);
      const std::string text = k == 0 ? marks + item->text : std::string(item->text);
      TranslationVariant* copy = NewTranslationVariant(text.c_str(), item->paradigm, item->form);
      if (copy == nullptr) continue;
      // Inserting at k rather than at 0 keeps the items in their original order.
      if (append) homonym->Append(copy);
      else homonym->InsertAt(k, copy);
    }
  }
}

}  // namespace

void BuildParticipleCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                             DictEntryRecord* o) {
  // The working copies are shared engine records, overwritten by each call. q must not point to
  // entryRecords[1] unless p does too, because that record is written before *q is read.
  DictEntryRecord& a = engine->entryRecords[1];
  DictEntryRecord& b = engine->entryRecords[2];
  a = *p;
  b = *q;
  char keyA[3] = {a.code[0], a.code[1], 0};
  char keyB[3] = {b.code[0], b.code[1], 0};
  ClearVariantMarks(engine, &a);
  if (IsVerbalDoubleKey(keyA)) SplitVerbalToken(engine, keyA, &a);
  if (IsVerbalDoubleKey(keyB)) SplitVerbalToken(engine, keyB, &b);

  char code[kCodeSize];
  SetWorkingCode(engine, code, "");
  // The result keeps characters 4 to 17 of the second part's code; the head "e00r" then replaces
  // the first four, so the copy has to come first.
  std::memcpy(code, b.code, 18);
  WriteCodeHead(code, "e00r");
  code[27] = '-';

  CWordList* ownList = nullptr;
  // A temporary list stands in when the engine has none; it is removed again at the end, whether
  // or not the look-ups succeed.
  if (engine->wordList == nullptr) engine->wordList = ownList = new CWordList(engine->words, nullptr);
  CWordList* list = engine->wordList;
  // The result token takes the current index; it and the next must be places of the list.
  int16_t at = engine->currentWord < 1 ? int16_t(1) : engine->currentWord;
  // With 3 words in the list and a current index of 7, the token goes to place 4, just past the
  // end.
  if (at > list->Count() + 1) at = int16_t(list->Count() + 1);
  if (at >= 1 && AddWordFromLookup(engine, a, at) != 0) {
    CToken* modifier = list->Get(at);
    const int16_t nounBase = FlexHeaderValue(kNounBaseValue);
    const int16_t adjectiveBase = FlexHeaderValue(kAdjectiveBaseValue);
    modifier->KeepHomonymsWithCode(int16_t(nounBase + 1), int16_t(adjectiveBase - 1));
    const bool fixed = HasParadigmIn(modifier, modifier->Count(), kFixedParadigm, kFixedParadigm);
    // Looks at the first homonym only, and matters only when fixed is false.
    const bool nounFirst = HasParadigmIn(modifier, 1, nounBase, int16_t(adjectiveBase - 1));
    if (fixed) modifier->KeepHomonymsWithCode(kFixedParadigm, kFixedParadigm);
    int16_t n = 0;
    // n is the number of items TransferItems will move, which is why adding "por" below also
    // raises it.
    KeepFirstHomonym(engine, at, &n);

    SetItemFormsOfClass(engine, &b, kParticipleForm, 'v', 0, nullptr, nullptr);
    if (AddWordFromLookup(engine, b, int16_t(at + 1)) != 0) {
      KeepFirstHomonym(engine, int16_t(at + 1), nullptr);
      modifier = list->Get(at);
      CToken* participle = list->Get(at + 1);
      // Three shapes result: a fixed modifier goes in front unchanged (bien conocido), a noun goes
      // behind the participle with "por", and anything else goes in front of a hyphen.
      if (!fixed && nounFirst) {
        modifier->AddTranslation(kFixedParadigm, 0, "por", false);
        ++n;
      } else if (!fixed) {
        participle->PrefixAllTranslations("-");
      }
      modifier->EraseCodeChars(ALL_VARIANT_MARKS);
      TransferItems(modifier, n, !fixed && nounFirst, participle);
      std::memcpy(participle->code, code, kCodeSize);
      // Removing the modifier moves the participle from at + 1 to at, where it is read into o.
      // This is the only place o is written: if either look-up answers 0, it keeps what the caller
      // had in it.
      list->RemoveWord(at);
      list->Get(at)->ToDictEntryRecord(o);
    }
  }
  if (ownList != nullptr) {
    // The engine's pointer is cleared before the list is deleted, so it never refers to freed
    // memory.
    engine->wordList = nullptr;
    delete ownList;
  }
}

void BuildCompoundEntry(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q, const char*,
                        DictEntryRecord* o) {
  BuildParticipleCompound(engine, p, q, o);
}

// ---- Gerund compounds ---------------------------------------------------------------------------

void BuildGerundCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q, const char*,
                         DictEntryRecord* o) {
  DictEntryRecord gerund = *q;
  MakeParticipleEntry(engine, &gerund, false);
  BuildParticipleCompound(engine, p, &gerund, o);
  // Must follow BuildParticipleCompound, which sets the second part to the participle form; here
  // its verb items are changed to the gerund.
  SetItemFormsOfClass(engine, o, kGerundForm, 'v', 0, nullptr, nullptr);
  char former[kCodeSize];
  // The old code is saved because SetWorkingCode replaces it, and the government pairs under 't'
  // are still to be copied to the noun and adjective blocks.
  std::memcpy(former, o->code, kCodeSize);
  SetWorkingCode(engine, o->code, "080ec000o00000a");
  g_laterRules.copyGovernmentPairs(engine, former, o->code, 't', 'n');
  g_laterRules.copyGovernmentPairs(engine, former, o->code, 't', 'a');
}

void BuildAdverbGerundCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                               const char* source, DictEntryRecord* o) {
  DictEntryRecord adverb = *p;
  DictEntryRecord verb = *q;
  MakeAdverbEntry(engine, &adverb);
  TidyEntry(engine, &adverb);
  MakeVerbEntry(engine, &verb);
  // Variants marked '%' are preferred; the ordinary tidying runs only when the filter answers 0.
  if (FilterEntryVariantsByMarker(engine, &verb, '%') == 0) TidyEntry(engine, &verb);
  CombineCompoundParts(engine, &adverb, &verb, source, o, kGlueHyphen);
  WriteCodeHead(o->code, "a0000000a                  ");
  // Has to come after WriteCodeHead, which puts '0' in this position; the head ends up as
  // "a0G00000a".
  o->code[2] = 'G';
  g_laterRules.copyGovernmentPairs(engine, verb.code, o->code, 't', 'a');
}

namespace {

// Steps shared by the adjective and noun gerunds: the adjective reading O2,
// merged with the noun reading O1 when there is one.
void FinishGerundCompound(CEngine* engine, DictEntryRecord* o2, const DictEntryRecord* o1, bool merge,
                          const DictEntryRecord* verb, DictEntryRecord* o) {
  // o1 is read only when merge is true; the callers leave it unfilled otherwise.
  if (merge) {
    MergeAdjectiveNounPair(engine, o2, o1, o);
  } else {
    *o = *o2;
    WriteCodeHead(o->code, "n00ec000o                  ");
    // Appends the class part of the adjective code: "a0000000a" from index 3 is "00000a", giving
    // "n00ec000o00000a". With the "08G" written below it becomes "08Gec000o00000a", the layout
    // BuildGerundCompound uses apart from the 'G'.
    std::memcpy(o->code + 9, o2->code + 3, 6);
  }
  WriteCodeHead(o->code, "08G");
  g_laterRules.copyGovernmentPairs(engine, verb->code, o->code, 't', 'n');
  g_laterRules.copyGovernmentPairs(engine, verb->code, o->code, 't', 'a');
}

// firstMark names the preferred variants: '%' after an adjective or adverb, '!' after a noun.
void VerbReadingForGerund(CEngine* engine, DictEntryRecord* verb, char firstMark) {
  MakeVerbEntry(engine, verb);
  if (FilterEntryVariantsByMarker(engine, verb, firstMark) == 0) TidyEntry(engine, verb);
}

}  // namespace

void BuildAdjectiveGerundCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                                  const char* source, DictEntryRecord* o) {
  DictEntryRecord o1;
  const bool nounCase = IsNounCode(engine, q->code);
  // A second part that is also a noun yields a noun reading as well. It is built on its own
  // copies, because the Make functions recode the entry and the verb reading below needs the parts
  // as they came.
  if (nounCase) {
    DictEntryRecord adjective = *p;
    DictEntryRecord noun = *q;
    MakeAdjectiveEntry(engine, &adjective);
    TidyEntry(engine, &adjective);
    MakeNounEntry(engine, &noun);
    TidyEntry(engine, &noun);
    BuildAdjectiveNounCompound(engine, &adjective, &noun, 0, source, &o1);
  }
  DictEntryRecord modifier = *p;
  DictEntryRecord verb = *q;
  // In this case the modifier is taken as an adjective without testing for an adverb, and variants
  // marked '\x05' are tried before those marked '%'. Tidying runs only if both filters answer 0.
  if (q->code[6] == 'b') {
    MakeAdjectiveEntry(engine, &modifier);
    TidyEntry(engine, &modifier);
    InflectEntryVariants(engine, &modifier, 1);
    MakeVerbEntry(engine, &verb);
    if (FilterEntryVariantsByMarker(engine, &verb, '\x05') == 0 &&
        FilterEntryVariantsByMarker(engine, &verb, '%') == 0)
      TidyEntry(engine, &verb);
  } else {
    const bool adverb = IsAdverbCode(engine, modifier.code);
    if (adverb) MakeAdverbEntry(engine, &modifier);
    else MakeAdjectiveEntry(engine, &modifier);
    TidyEntry(engine, &modifier);
    // Adverbs do not agree, so only adjectives are put into form 1.
    if (!adverb) InflectEntryVariants(engine, &modifier, 1);
    VerbReadingForGerund(engine, &verb, '%');
  }
  DictEntryRecord o2;
  CombineCompoundParts(engine, &modifier, &verb, source, &o2, 0);
  WriteCodeHead(o2.code, "a0000000a ");
  FinishGerundCompound(engine, &o2, &o1, nounCase, &verb, o);
}

void BuildNounGerundCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q,
                             const char* source, DictEntryRecord* o) {
  DictEntryRecord o1;
  const bool nounCase = IsNounCode(engine, q->code);
  if (nounCase) {
    DictEntryRecord modifier = *p;
    DictEntryRecord noun = *q;
    MakeNounEntry(engine, &noun);
    TidyEntry(engine, &noun);
    // The modifier counts as an adjective only if the second letter of its 'a' block is 'a';
    // otherwise the noun reading is built from two nouns.
    if (IsAdjectiveCode(engine, modifier.code) && BlockLetter(engine, &modifier, 'a', 2, false) == 'a') {
      MakeAdjectiveEntry(engine, &modifier);
      TidyEntry(engine, &modifier);
      BuildAdjectiveNounCompound(engine, &modifier, &noun, 0, source, &o1);
    } else {
      MakeNounEntry(engine, &modifier);
      TidyEntry(engine, &modifier);
      // The flag tells BuildNounNounCompound that it runs inside a gerund compound, so it is set
      // for this one call and cleared straight after, leaving the other flags as they were.
      engine->compoundFlags = int16_t(engine->compoundFlags | kNounNounInGerund);
      BuildNounNounCompound(engine, &modifier, &noun, 0, 0, source, &o1);
      engine->compoundFlags = int16_t(engine->compoundFlags & ~kNounNounInGerund);
    }
  }
  DictEntryRecord noun = *p;
  DictEntryRecord verb = *q;
  MakeNounEntry(engine, &noun);
  TidyEntry(engine, &noun);
  KeepCompoundReadings(engine, &noun);
  VerbReadingForGerund(engine, &verb, '!');
  char link[kTranslationSize] = {};
  int16_t value = 0;
  // The ninth character of the verb's code selects the preposition. The answer is not checked;
  // link starts empty, and an empty link means none is added, without the "con" default of
  // PrepositionOrCon.
  g_laterRules.getSpanishPreposition(engine, verb.code[8], &value, link);
  // The noun is fixed in the singular before the preposition is added, so the preposition stands
  // before finished text.
  RealiseEntryItems(engine, &noun, 1);
  if (link[0] != '\0') {
    PrependTextToEntry(engine, " ", &noun);
    PrependTextToEntry(engine, link, &noun);
  }
  DictEntryRecord o2;
  // Spanish order reverses the parts: verb first, then preposition and noun, with the verb
  // supplying the code.
  CombineCompoundParts(engine, &verb, &noun, source, &o2, kFirstPartHead);
  WriteCodeHead(o2.code, "a0000000a ");
  FinishGerundCompound(engine, &o2, &o1, nounCase, &verb, o);
}

// ---- The month --------------------------------------------------------------------------------

void RecodeMayAsMonth(CEngine* engine, DictEntryRecord* entry) {
  // All three characters must match, so other entries pass through unchanged and the function can
  // be called on any entry.
  if (entry->code[0] != 'v' || entry->code[1] != '3' || entry->code[8] != 'm') return;
  SetWorkingCode(engine, entry->code, "n00ec\xA1t0o                     ");
  entry->paradigms[0] = kMonthParadigm;
  entry->forms[0] = 1;
  // Replaces the whole translation text, so none of the verb's variants remain beside the month.
  std::strcpy(entry->translation, "mayo#");
}

}  // namespace en_es
