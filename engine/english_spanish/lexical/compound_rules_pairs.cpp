// Compound combination rules for adjective and noun pairs and for a
// preposition between or before nouns.
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/compound_rules.h"
#include "engine/english_spanish/lexical/compound_rules_internal.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/morphology_entries.h"

namespace en_es {
namespace {

// Builds one Spanish compound entry from the dictionary entries of its parts, with a separate
// function for each kind of pair. The pair functions copy both inputs, turn the copies into
// adjective or noun entries in place, and then choose word order and link word from letters of the
// resulting grammar codes. The two preposition functions work on the caller's entries directly and
// return false when a part has the wrong category. CombineCompoundParts does the joining, and
// kFirstPartHead is passed where the first argument is the head of the compound.
constexpr int kGovernedMode = 3;
constexpr int kFirstPartHyphenFound = 256;  // look-up result: the first part was found with its hyphen

// literal(link) before entry into result, then cleaned.
void LinkBefore(CEngine* engine, const char* link, DictEntryRecord* entry, DictEntryRecord* result) {
  DictEntryRecord literal;
  MakeLiteralEntry(engine, link, &literal);
  // The headword is copied out first because callers pass the same record as entry and as result.
  char headword[kHeadwordSize];
  CopyEntryText(headword, entry->headword, kHeadwordSize - 1);
  CombineCompoundParts(engine, &literal, entry, headword, result, 0);
}

bool IsPrepositionCategory(const DictEntryRecord* entry) { return entry->code[0] == 'p' || entry->code[0] == '='; }

// The translation of an entry as a link text: its first group without '#'.
void LinkText(const DictEntryRecord* entry, char* link) {
  CopyEntryText(link, entry->translation, kTranslationMax);
  // "de#en" gives "de". A translation that begins with '#' gives an empty link, which
  // BuildPrepositionLink takes as no link at all.
  if (char* hash = std::strchr(link, '#')) *hash = '\0';
}

// strchr also finds the terminator of set, so an empty code position has to be ruled out first.
bool OneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

}  // namespace

void BuildAdjectiveNounCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q, int16_t,
                                const char* source, DictEntryRecord* o) {
  DictEntryRecord adjective = *p;
  DictEntryRecord noun = *q;
  MakeAdjectiveEntry(engine, &adjective);
  MakeNounEntry(engine, &noun);
  // Letter 'q' at code[6] or 'b' at code[36] puts the adjective before the noun. Otherwise the
  // noun comes first and is the head, the usual Spanish order.
  if (adjective.code[6] == 'q') {
    CombineCompoundParts(engine, &adjective, &noun, source, o, 0);
    // Written after the combination, which fills o.
    o->code[1340] = 'N';
  } else if (adjective.code[36] == 'b') {
    CombineCompoundParts(engine, &adjective, &noun, source, o, 0);
  } else {
    CombineCompoundParts(engine, &noun, &adjective, source, o, kFirstPartHead);
  }
  AgreeEntryMasculine(engine, o);
}

void BuildNounAdjectiveCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q, int16_t,
                                const char* source, DictEntryRecord* o) {
  DictEntryRecord noun = *p;
  DictEntryRecord adjective = *q;
  MakeNounEntry(engine, &noun);
  KeepCompoundReadings(engine, &noun);
  MakeAdjectiveEntry(engine, &adjective);
  const char letter = adjective.code[3];
  // The adjective's code[3] picks the preposition that ties the noun to it. With 'i' and a noun
  // "agua" the link is "a", so the noun part starts as "a agua" and follows the adjective; 'a' or
  // '0' would give "de agua". Other letters leave the noun bare.
  const char* link = letter == 'i' ? "a" : (letter == 'a' || letter == '0') ? "de" : nullptr;
  // The noun is realised in number 1 before the link goes in front, so that only the noun itself
  // is inflected.
  RealiseEntryItems(engine, &noun, 1);
  if (link != nullptr) {
    LinkBefore(engine, link, &noun, &noun);
    CleanEntryTranslation(engine, &noun);
  }
  // This pair of letters keeps the English order, noun first. In the other cases the adjective
  // leads as head and the noun, with its link, follows.
  if (noun.code[6] == 'v' && adjective.code[6] == 'c')
    CombineCompoundParts(engine, &noun, &adjective, source, o, kKeepOtherVariants);
  else
    CombineCompoundParts(engine, &adjective, &noun, source, o, kKeepOtherVariants | kFirstPartHead);
  CleanEntryTranslation(engine, o);
}

void BuildNounNounCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q, int16_t firstKind,
                           int16_t, const char* source, DictEntryRecord* o) {
  DictEntryRecord modifier = *p;
  DictEntryRecord head = *q;
  MakeNounEntry(engine, &modifier);
  KeepCompoundReadings(engine, &modifier);
  MakeNounEntry(engine, &head);
  // Two nouns of matching kind, by code[5] or by code[6], stand side by side without "de".
  const bool pairedKinds = (OneOf(modifier.code[5], "a\xA1") && OneOf(head.code[5], "a\xA1")) ||
                           (OneOf(modifier.code[6], "p\xED") && OneOf(head.code[6], "p\xED"));
  if (pairedKinds) {
    // Kinds below 256 get a hyphen between the nouns. From 256 up the first part was found with
    // its hyphen, so control falls through to the plain combination at the end, with neither
    // hyphen glue nor "de".
    if (firstKind < kFirstPartHyphenFound) {
      CombineCompoundParts(engine, &head, &modifier, source, o, kFirstPartHead | kGlueHyphen);
      return;
    }
  } else {
    // The modifier is realised as number 2 only when its own letter is d, w or y and the head has
    // '$'; otherwise it is number 1, as in "de" plus a singular noun.
    const bool plural = OneOf(modifier.code[6], "dwy") && head.code[6] == '$';
    RealiseEntryItems(engine, &modifier, plural ? 2 : 1);
    LinkBefore(engine, "de", &modifier, &modifier);
    CleanEntryTranslation(engine, &modifier);
  }
  CombineCompoundParts(engine, &head, &modifier, source, o, kFirstPartHead);
}

void BuildAdjectivePairCompound(CEngine* engine, const DictEntryRecord* p, const DictEntryRecord* q, int16_t,
                                const char* source, DictEntryRecord* o) {
  DictEntryRecord first = *p;
  DictEntryRecord second = *q;
  MakeAdjectiveEntry(engine, &first);
  MakeAdjectiveEntry(engine, &second);
  // A link letter in the second adjective makes it the head. For 's' the rank is 2, so the first
  // adjective is inflected with 2 and placed after the second.
  const int k = LinkLetterRank(second.code[3]);
  if (k != 0) {
    char link[kTranslationSize];
    PrepositionOrCon(engine, second.code[37], link);
    InflectEntryVariants(engine, &first, int16_t(k));
    CombineCompoundParts(engine, &second, &first, source, o, kFirstPartHead);
    // The preposition goes in last because it has to stand before the whole combination, in every
    // group.
    PrependLink(engine, link, o);
    return;
  }
  // The variant list ends at the first paradigm 0. Each variant before that is set to form 1, and
  // the adjectives keep their English order.
  for (int s = 0; s < kVariants && first.paradigms[s] != 0; ++s) first.forms[s] = 1;
  CombineCompoundParts(engine, &first, &second, source, o, 0);
}

bool BuildPrepositionLink(CEngine* engine, DictEntryRecord* m, DictEntryRecord* p, DictEntryRecord* q,
                          DictEntryRecord* out) {
  if (!IsNounCode(engine, q->code)) return false;
  MakePrepositionEntry(engine, m);
  if (!IsPrepositionCategory(m)) return false;
  // p may be something other than a noun. When it is one, it is reworked before its code is passed
  // to the preposition rule below.
  if (IsNounCode(engine, p->code)) {
    MakeNounEntry(engine, p);
    KeepCompoundReadings(engine, p);
  }
  char link[kTranslationSize] = {};
  int16_t value = 0;
  int16_t number = 1;
  if (g_laterRules.translateGovernedPreposition(engine, link, &value, m->translation, m->code, p->code, q->code,
                                   kGovernedMode) != 0) {
    // The rule returns a zero-based number: value 0 realises the noun as 1, value 1 as 2.
    number = int16_t(value + 1);
  } else {
    // Without a governed translation the preposition's own first translation serves. Normalising a
    // copy leaves the variants of m as they were.
    DictEntryRecord copy = *m;
    NormalizeEntryVariants(engine, &copy);
    LinkText(&copy, link);
  }
  MakeNounEntry(engine, q);
  RealiseEntryItems(engine, q, number);
  // The entry is built here and copied to out at the end, so out keeps its content on a false
  // return and may be one of the inputs.
  DictEntryRecord result;
  // An empty link or "@" means that the noun stands without a preposition.
  if (link[0] != '\0' && std::strcmp(link, "@") != 0) LinkBefore(engine, link, q, &result);
  else result = *q;
  CleanEntryTranslation(engine, &result);
  *out = result;
  return true;
}

bool BuildPrepositionalAdjective(CEngine* engine, DictEntryRecord* p, DictEntryRecord* q, DictEntryRecord* o) {
  if (!IsNounCode(engine, q->code)) return false;
  MakePrepositionEntry(engine, p);
  if (!IsPrepositionCategory(p)) return false;
  NormalizeEntryVariants(engine, p);
  char link[kTranslationSize] = {};
  int16_t value = 0;
  int16_t number = 1;
  // No word governs the preposition here, so null is passed for the first code.
  if (g_laterRules.translateGovernedPreposition(engine, link, &value, p->translation, p->code, nullptr, q->code,
                                   kGovernedMode) != 0)
    number = int16_t(value + 1);
  else
    LinkText(p, link);
  MakeNounEntry(engine, q);
  KeepCompoundReadings(engine, q);
  RealiseEntryItems(engine, q, number);
  DictEntryRecord literal;
  MakeLiteralEntry(engine, link, &literal);
  DictEntryRecord result;
  // A literal that starts with '#' has an empty first group, so the noun is taken alone.
  if (literal.translation[0] == '#') {
    result = *q;
  } else {
    char headword[kHeadwordSize];
    CopyEntryText(headword, q->headword, kHeadwordSize - 1);
    CombineCompoundParts(engine, &literal, q, headword, &result, 0);
  }
  // The result was combined from a noun but has to act as an adjective, so its code head is
  // replaced with one of category 'a'.
  WriteCodeHead(result.code, "a0000000a");
  // Copies 994 bytes, code[30] to code[1023]. Positions from 1024 on are left as the combination
  // or the noun gave them.
  std::memcpy(result.code + 30, engine->workingCode + 30, 1024 - 30);
  CleanEntryTranslation(engine, &result);
  *o = result;
  return true;
}

}  // namespace en_es
