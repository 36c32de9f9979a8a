// The actions of the hyphen compound kinds: which reading each part is
// given, how the parts are combined, and the shared finishing step.
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/compound_rules.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/hyphen_compounds.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/morphology_entries.h"

namespace en_es {
namespace {

// Turns one classified hyphen compound into a single dictionary entry. RunHyphenCompoundKind wraps
// the state in an Action, Run picks one of three switches by the number of the kind, and the
// chosen case rereads the part records e1, e2 and e3 as the word classes it wants before joining
// them into out. The part records are changed in place and often serve as scratch space for
// half-joined results, so the order of the steps inside a case matters. A result other than
// kCompoundBuilt goes straight back to the caller, while a built entry passes through the
// finishing step that may recode it.
constexpr int kGovernedMode = 3;

// Borrowed pointers for one run; nothing here is owned. The methods are const but still write
// through the pointers, so they do change the state and out.
struct Action {
  CEngine* engine;
  HyphenCompound* s;
  DictEntryRecord* out;

  // The text handed on is s->text, the whole compound. The target may be one of the two inputs:
  // ViaMiddle passes e3 as both second part and result.
  void Combine(const DictEntryRecord* a, const DictEntryRecord* b, DictEntryRecord* into, int16_t flags) const {
    CombineCompoundParts(engine, a, b, s->text, into, flags);
  }
  // The hyphen is asked for by flag unless r2 is kPartWithHyphen, in which case the parts are
  // joined directly.
  int16_t GlueOfSecond() const { return s->r2 == kPartWithHyphen ? kGlueJoin : kGlueHyphen; }
  // E3 with E2 (flags 1), cleaned, then E1 with it (flags 17).
  void ViaMiddle() const {
    // Afterwards e3 no longer holds the middle word but the joined tail, so a case that still
    // needs the middle must use it before this call. Only the tail is cleaned here; out is left
    // for the case to clean if it wants that.
    Combine(&s->e3, &s->e2, &s->e3, kGlueHyphen);
    CleanEntryTranslation(engine, &s->e3);
    Combine(&s->e1, &s->e3, out, kGlueHyphen | kFirstPartHead);
  }
  void Both(void (*make)(CEngine*, DictEntryRecord*)) const {
    make(engine, &s->e1);
    make(engine, &s->e2);
  }
  // Overwrites the start of the result's code, so it has to follow the Combine that fills out.
  void Code(const char* text, int n) const { WriteCodeTemplate(out->code, text, n); }
  void Clean() const { CleanEntryTranslation(engine, out); }
};

void MakeNoun(CEngine* engine, DictEntryRecord* e) { MakeNounEntry(engine, e); }
// Fixes the third argument to false so that the maker fits the two-argument shape Both expects.
void MakeParticiple(CEngine* engine, DictEntryRecord* e) { MakeParticipleEntry(engine, e, false); }

void Prefix(const Action& a) {
  HyphenCompound* s = a.s;
  CEngine* engine = a.engine;
  // Without a usable prefix text, or when the part call answers nonzero, the second part alone is
  // the whole result and e1 is not built.
  if (TranslatePrefixedPart(engine, s->p1, &s->e2) != 0 || s->prefixText[0] == '\0') {
    *a.out = s->e2;
    return;
  }
  DictEntryRecord& e1 = s->e1;
  CopyEntryText(e1.headword, s->p1, kHeadwordSize - 1);
  // Cut one short of kTranslationMax so that the '#' appended next still stays within that limit.
  CopyCut(e1.translation, s->prefixText, kTranslationMax - 1);
  std::strcat(e1.translation, "#");
  // Every variant slot is cleared before slot 0 is filled, so values left in e1 by an earlier
  // look-up cannot show up as further variants of the prefix.
  for (int k = 0; k < kVariants; ++k) e1.paradigms[k] = e1.forms[k] = e1.groupNumbers[k] = 0;
  e1.paradigms[0] = kFixedParadigm;
  e1.groupNumbers[0] = 1;
  char bare[kHyphenTextMax + 1];
  CopyText(bare, s->p1);
  const size_t n = std::strlen(bare);
  // The headword keeps its hyphen, but the comparisons below need the plain prefix: "non-" is
  // tested as "non".
  if (n > 0 && bare[n - 1] == '-') bare[n - 1] = '\0';
  int16_t flags = kGlueJoin;
  // Three ways to attach a prefix: "half-", "non-" and "quasi-" use no glue flag, "ex-" uses the
  // hyphen flag, and the rest, such as "un-", are joined directly.
  if (std::strcmp(bare, "half") == 0 || std::strcmp(bare, "non") == 0 || std::strcmp(bare, "quasi") == 0) flags = 0;
  else if (std::strcmp(bare, "ex") == 0) flags = kGlueHyphen;
  a.Combine(&e1, &s->e2, a.out, flags);
}

// Kind 16 (and 49 after its first steps): a preposition between the parts.
void PrepositionMiddle(const Action& a) {
  HyphenCompound* s = a.s;
  CEngine* engine = a.engine;
  const char* c1 = s->e1.code;
  // The direct link is tried only if the first part is a noun, adjective or verb. c1 points into
  // e1's code, so for kind 49 this test sees the template that the case has just written there. On
  // success e2 already holds preposition and second part, and the function ends here.
  if ((IsNounCode(engine, c1) || IsAdjectiveCode(engine, c1) || IsVerbCode(engine, c1)) &&
      BuildPrepositionLink(engine, &s->e3, &s->e1, &s->e2, &s->e2)) {
    a.Combine(&s->e1, &s->e2, a.out, kFirstPartHead);
    return;
  }
  char link[kTranslationSize] = {};
  int16_t value = 0;
  int16_t number;
  // Second way: ask the later rules which preposition the neighbouring codes call for. A nonzero
  // answer supplies both the link text and a value that is turned into the number for the second
  // part.
  if (g_laterRules.translateGovernedPreposition(engine, link, &value, s->e3.translation, s->e3.code, s->e1.code, s->e2.code,
                                   kGovernedMode) != 0) {
    // A link of "@" stands for no preposition word, so the middle becomes an entry with empty text
    // instead of a literal at sign.
    MakeLiteralEntry(engine, std::strcmp(link, "@") == 0 ? "" : link, &s->e3);
    number = int16_t(value + 1);
  } else {
    // The digit in the code is turned into a number counted from 1: '0' (48) gives 1 and '1' gives
    // 2. This matches the value + 1 of the other branch, where 0 also gives 1.
    number = int16_t(s->e3.code[3] - 47);
  }
  // Called directly and not through Combine because this half is joined under the text of the
  // first part, p1, and not under the whole compound.
  CombineCompoundParts(engine, &s->e1, &s->e3, s->p1, &s->e3, kFirstPartHead);
  MakeNounEntry(engine, &s->e2);
  // The noun reading must be chosen first, since the number is applied to the items that are left
  // in e2.
  RealiseEntryItems(engine, &s->e2, number);
  a.Combine(&s->e3, &s->e2, a.out, kFirstPartHead);
  a.Clean();
}

// Joins (first + preposition) + adjective for kinds 17 and 18, which differ only in whether the
// first part is read as an adjective or as a noun.
void AdjectiveMiddle(const Action& a, bool nounFirst) {
  HyphenCompound* s = a.s;
  MakePrepositionEntry(a.engine, &s->e3);
  if (nounFirst) MakeNounEntry(a.engine, &s->e1);
  else MakeAdjectiveEntry(a.engine, &s->e1);
  a.Combine(&s->e1, &s->e3, &s->e3, kFirstPartHead);
  MakeAdjectiveEntry(a.engine, &s->e2);
  // Just the last part is inflected, before it is joined, so the first part and the preposition
  // keep their forms.
  InflectEntryVariants(a.engine, &s->e2, 1);
  a.Combine(&s->e3, &s->e2, a.out, kFirstPartHead);
  a.Clean();
}

// Builds the readings of x and y that their classes allow, merged.
void PairReadings(const Action& a, DictEntryRecord* x, DictEntryRecord* y, DictEntryRecord* into) {
  CEngine* engine = a.engine;
  const bool xa = IsAdjectiveCode(engine, x->code), xn = IsNounCode(engine, x->code);
  // With x neither adjective nor noun, into is left untouched, and so it is when y is neither. A
  // caller therefore has to give into a sensible value beforehand, as kind 47 does.
  if (!xa && !xn) return;
  DictEntryRecord adjective, noun;
  bool hasAdjective = false, hasNoun = false;
  if (IsAdjectiveCode(engine, y->code)) {
    // If x can be both adjective and noun, the adjective reading wins here and in the noun branch
    // below, so at most two readings are ever built.
    if (xa) BuildAdjectivePairCompound(engine, x, y, 0, a.s->text, &adjective);
    else BuildNounAdjectiveCompound(engine, x, y, 0, a.s->text, &adjective);
    hasAdjective = true;
  }
  if (IsNounCode(engine, y->code)) {
    if (xa) BuildAdjectiveNounCompound(engine, x, y, 0, a.s->text, &noun);
    else BuildNounNounCompound(engine, x, y, int16_t(a.s->r1), int16_t(a.s->r2), a.s->text, &noun);
    hasNoun = true;
  }
  if (hasAdjective && hasNoun) {
    // When the two readings cannot be merged, the noun reading is kept. Kinds 40 and 41 answer the
    // same failure with a split.
    if (MergeAdjectiveNounPair(engine, &adjective, &noun, into) == 0) *into = noun;
  } else if (hasAdjective) {
    *into = adjective;
  } else if (hasNoun) {
    *into = noun;
  }
}

// The parts an action works on, by name.
struct KindParts {
  // The field order is a contract: the three Run functions unpack this struct by position.
  // Swapping e1 and e2 here would still compile and would silently exchange the parts in every
  // case.
  HyphenCompound* s;
  CEngine* engine;
  DictEntryRecord* e1;
  DictEntryRecord* e2;
  DictEntryRecord* e3;
  DictEntryRecord* out;
  const char* text;
};
// The pointers lead into the state itself, so what a case does to e1, e2 or e3 is seen by the
// helpers that go through a.s.
KindParts PartsOf(const Action& a) { return {a.s, a.engine, &a.s->e1, &a.s->e2, &a.s->e3, a.out, a.s->text}; }

// Kinds 1 to 20: the parts as they are, through a middle word or a prefix.
int RunSimpleKinds(const Action& a) {
  const auto [s, engine, e1, e2, e3, out, text] = PartsOf(a);
  switch (s->kind) {
    case 1: a.Combine(e1, e2, out, 0); break;
    case 2: a.Combine(e1, e2, out, a.GlueOfSecond()); break;
    // The second part adds nothing to the result; the first one, read as an adjective, is the
    // whole entry.
    case 3:
      MakeAdjectiveEntry(engine, e1);
      *out = *e1;
      break;
    case 4:
      a.Both(MakeNoun);
      a.Combine(e1, e2, out, a.GlueOfSecond());
      break;
    case 5: Prefix(a); break;
    case 6: BuildGerundCompound(engine, e1, e2, text, out); break;
    case 7: BuildNounGerundCompound(engine, e1, e2, text, out); break;
    case 8: BuildAdjectiveGerundCompound(engine, e1, e2, text, out); break;
    case 9: BuildAdverbGerundCompound(engine, e1, e2, text, out); break;
    // Kinds 10 to 14 share one pattern: both outer parts get the same reading, then they are
    // joined through the middle word. The middle record keeps the reading it came with.
    case 10:
      a.Both(MakeNoun);
      a.ViaMiddle();
      break;
    case 11:
      a.Both(MakeAdjectiveEntry);
      a.ViaMiddle();
      break;
    case 12:
      a.Both(MakeVerbEntry);
      // Both verbs are fixed before they are joined, and the joined entry is inflected before the
      // template replaces its code, so the inflection still works from the code that the
      // combination produced.
      FixVerbItemsAsText(engine, e1, 0);
      FixVerbItemsAsText(engine, e2, 0);
      a.ViaMiddle();
      InflectEntryVariants(engine, out, 1);
      a.Code("a00000000", 27);
      a.Clean();
      break;
    case 13:
      a.Both(MakeAdverbEntry);
      a.ViaMiddle();
      break;
    case 14:
      a.Both(MakeParticiple);
      a.ViaMiddle();
      break;
    case 15:
      a.ViaMiddle();
      a.Code("h0000", 10);
      break;
    case 16: PrepositionMiddle(a); break;
    case 17: AdjectiveMiddle(a, false); break;
    case 18: AdjectiveMiddle(a, true); break;
    case 19:
      MakePrepositionEntry(engine, e3);
      // The grouping is first + (middle + last), with e2 reused for the inner result. Kinds 17 and
      // 18 group the other way round.
      a.Combine(e3, e2, e2, 0);
      a.Combine(e1, e2, out, kFirstPartHead);
      a.Code("d0000000", 30);
      break;
    case 20:
      // A refusal by the builder becomes an ordinary split of the word into its parts.
      if (!BuildPrepositionalAdjective(engine, e1, e2, out)) return kCompoundSplit;
      break;
    default: return kCompoundSplit;
  }
  return kCompoundBuilt;
}

// Kinds 21 to 35: a particle, participle or number with the other part.
int RunPairKinds(const Action& a) {
  // A number in this range without a case of its own, such as 27, ends in the default and splits
  // the word.
  const auto [s, engine, e1, e2, e3, out, text] = PartsOf(a);
  switch (s->kind) {
    case 21:
      MakePrepositionEntry(engine, e1);
      MakeAdjectiveEntry(engine, e2);
      InflectEntryVariants(engine, e2, 1);
      // Unlike GlueOfSecond, this never asks for a hyphen: the parts are either joined directly or
      // combined with no flag.
      a.Combine(e1, e2, out, s->r2 == kPartWithHyphen ? kGlueJoin : 0);
      a.Code("d0000000", 27);
      a.Clean();
      break;
    case 22:
      MakeParticipleEntry(engine, e1, false);
      MakeAdverbEntry(engine, e2);
      // The parts are passed in reverse, so the adverb made from the second part comes first and
      // the participle follows. Kind 23 does the same after recoding a verb.
      a.Combine(e2, e1, out, 0);
      a.Clean();
      break;
    case 23:
      RecodeVerbAsParticiple(engine, e1);
      MakeAdverbEntry(engine, e2);
      a.Combine(e2, e1, out, 0);
      a.Clean();
      break;
    case 24:
      // Tested before any record is changed: a verb code whose second character is not '0', or a
      // code starting "z6", is not built as a compound.
      if ((IsVerbCode(engine, e2->code) && e2->code[1] != '0') || (e2->code[0] == 'z' && e2->code[1] == '6'))
        return kCompoundSplit;
      MakeNounEntry(engine, e1);
      InflectEntryVariants(engine, e1, 1);
      // The second part leads and is the head here, with the inflected noun behind it; kind 25
      // does the same with a participle.
      a.Combine(e2, e1, out, kFirstPartHead);
      a.Clean();
      break;
    case 25:
      MakeParticipleEntry(engine, e2, false);
      MakeNounEntry(engine, e1);
      InflectEntryVariants(engine, e1, 1);
      a.Combine(e2, e1, out, kFirstPartHead);
      a.Clean();
      break;
    case 26:
      MakeAdverbEntry(engine, e1);
      MakeAdjectiveEntry(engine, e2);
      a.Combine(e1, e2, out, 0);
      a.Clean();
      break;
    case 28:
      // The second character of the code decides the reading of the particle: 'l' makes it a
      // preposition, anything else an adverb.
      if (e2->code[1] == 'l') MakePrepositionEntry(engine, e2);
      else MakeAdverbEntry(engine, e2);
      a.Combine(e1, e2, out, kFirstPartHead);
      break;
    case 29:
      NormalizeRecordVariants(engine, e1, 0);
      a.Combine(e1, e2, out, a.GlueOfSecond());
      break;
    case 30:
    case 31:
    case 32: BuildParticipleCompound(engine, e1, e2, out); break;
    case 33:
      // With tFlag set, the participle made from the second part goes in front of the noun.
      // Otherwise the general builder gets the parts in their written order.
      if (s->tFlag) {
        MakeNounEntry(engine, e1);
        MakeParticipleEntry(engine, e2, false);
        a.Combine(e2, e1, out, kGlueHyphen);
      } else {
        BuildCompoundEntry(engine, e1, e2, text, out);
      }
      break;
    case 34:
      // The number builders are given the parts' own texts as headwords, in place of whatever
      // headwords the records held.
      CopyEntryText(e1->headword, s->p1, kHeadwordSize - 1);
      CopyEntryText(e2->headword, s->p2, kHeadwordSize - 1);
      BuildNumberCompound(engine, e1, e2, out);
      break;
    case 35:
      // With a numeral in the middle the work runs from right to left: for parts A, B and C, B is
      // first joined with C into e2, then A is joined with that result. Without one, e2 just gets
      // its own text as headword.
      if (s->r3 != 0 && HasNumeralClass(engine, e3->code)) {
        CopyEntryText(e3->headword, s->middle, kHeadwordSize - 1);
        CopyEntryText(e2->headword, s->p2, kHeadwordSize - 1);
        MakeAdjectiveEntry(engine, e2);
        BuildNumberCompoundText(engine, e3, e2, text, e2);
      } else {
        CopyEntryText(e2->headword, s->p2, kHeadwordSize - 1);
      }
      CopyEntryText(e1->headword, s->p1, kHeadwordSize - 1);
      BuildNumberCompoundText(engine, e1, e2, text, out);
      break;
    default: return kCompoundSplit;
  }
  return kCompoundBuilt;
}

// Kinds 36 on: ages, merged pairs and the kinds of the parts' classes.
int RunJoinedKinds(const Action& a) {
  const auto [s, engine, e1, e2, e3, out, text] = PartsOf(a);
  // Builders that take a single flag value get both parts' flags merged; the noun-noun builder
  // takes r1 and r2 separately.
  const int16_t kinds = int16_t(s->r1 | s->r2);
  switch (s->kind) {
    case 36:
    case 46: {
      // Kind 46 first folds the middle part into e2 and then goes on exactly as kind 36. If the
      // middle is neither adjective nor noun, e2 stays as it was.
      if (s->kind == 46) {
        if (IsAdjectiveCode(engine, e3->code)) BuildAdjectiveNounCompound(engine, e3, e2, kinds, text, e2);
        else if (IsNounCode(engine, e3->code))
          BuildNounNounCompound(engine, e3, e2, int16_t(s->r1), int16_t(s->r2), text, e2);
      }
      if (IsNounCode(engine, e2->code)) {
        // Certain noun classes of the second part rule out an age reading. The word is then split
        // without hyphen tokens, and so it is for the code test that follows.
        char* block = GetClassBlock(engine, e2->code, 'n');
        if (block[3] == 'u' || block[3] == '&' || block[3] == '\xED') return kCompoundSplitBare;
      }
      if (e2->code[0] == 'n' && e2->code[5] == 'a') return kCompoundSplitBare;
      CopyEntryText(e1->headword, s->p1, kHeadwordSize - 1);
      CopyEntryText(e2->headword, s->p2, kHeadwordSize - 1);
      BuildAgeCompound(engine, e1, e2, text, out);
      break;
    }
    case 37:
    case 38: return kCompoundSplit;
    case 39: return kCompoundSplitBare;
    case 40: {
      DictEntryRecord w2, w4;
      // Both readings are built into local records because each builder needs e1 and e2 as they
      // came. If they do not merge, the word is split.
      BuildAdjectivePairCompound(engine, e1, e2, kinds, text, &w2);
      BuildAdjectiveNounCompound(engine, e1, e2, kinds, text, &w4);
      if (MergeAdjectiveNounPair(engine, &w2, &w4, out) == 0) return kCompoundSplit;
      break;
    }
    case 41: {
      DictEntryRecord w3, w1;
      BuildNounAdjectiveCompound(engine, e1, e2, kinds, text, &w3);
      BuildNounNounCompound(engine, e1, e2, int16_t(s->r1), int16_t(s->r2), text, &w1);
      if (MergeAdjectiveNounPair(engine, &w3, &w1, out) == 0) return kCompoundSplit;
      break;
    }
    case 42: return kCompoundSplitDollar;
    case 43: *out = *e2; break;
    case 44: BuildParticipleAdjective(engine, e1, e2, text, out); break;
    case 45: {
      DictEntryRecord first;
      // The inner pair goes into a local record, then the middle part is put in front of it,
      // giving e3 + (e1 + e2).
      BuildCompoundEntry(engine, e1, e2, text, &first);
      BuildCompoundEntry(engine, e3, &first, text, out);
      break;
    }
    case 47: {
      // PairReadings reads e2 while it writes its target, so the inner result is collected in a
      // copy. The copy also starts out as e2, which is what remains if the middle part has no
      // fitting class. Presetting out does the same for the outer step.
      DictEntryRecord middle = *e2;
      PairReadings(a, e3, e2, &middle);
      *e2 = middle;
      *out = *e2;
      PairReadings(a, e1, e2, out);
      break;
    }
    case 48:
      a.Combine(e3, e2, e2, kGlueHyphen | kFirstPartHead);
      a.Combine(e1, e2, out, kGlueHyphen | kFirstPartHead);
      a.Code("a0000000a", 28);
      break;
    case 49:
      MakeAdverbEntry(engine, e1);
      // The adverb's code is replaced on purpose before the call, because PrepositionMiddle
      // chooses its path by the class of e1's code.
      WriteCodeTemplate(e1->code, "a0000000a", 28);
      PrepositionMiddle(a);
      break;
    case 50: a.Combine(e1, e2, out, kGlueHyphen); break;
    case kKindAdjectiveNoun: BuildAdjectiveNounCompound(engine, e1, e2, kinds, text, out); break;
    case kKindNounAdjective:
      // Either tFlag or a 'j' in the second analysis turns the pair round, so that the second part
      // is treated as the adjective. a2 is read only when hasA2 says it is there.
      if (s->tFlag || (s->hasA2 && s->a2[3] == 'j')) BuildAdjectiveNounCompound(engine, e2, e1, kinds, text, out);
      else BuildNounAdjectiveCompound(engine, e1, e2, kinds, text, out);
      break;
    case kKindNounNoun:
      // When the nouns change places their flags must change with them, so that r1 and r2 still
      // describe the part they are passed with.
      if (s->tFlag) BuildNounNounCompound(engine, e2, e1, int16_t(s->r2), int16_t(s->r1), text, out);
      else BuildNounNounCompound(engine, e1, e2, int16_t(s->r1), int16_t(s->r2), text, out);
      break;
    case kKindAdjectivePair: BuildAdjectivePairCompound(engine, e1, e2, kinds, text, out); break;
    case kKindAdverbAdjective:
      // The adverb reading is preferred; an adjective is remade and inflected with 30, and a first
      // part of another class is inflected with 1.
      if (IsAdverbCode(engine, e1->code)) {
        MakeAdverbEntry(engine, e1);
      } else if (IsAdjectiveCode(engine, e1->code)) {
        MakeAdjectiveEntry(engine, e1);
        InflectEntryVariants(engine, e1, 30);
      } else {
        InflectEntryVariants(engine, e1, 1);
      }
      a.Combine(e1, e2, out, kGlueJoin);
      break;
    case kKindVerbNoun:
      MakeNounEntry(engine, e2);
      a.Combine(e1, e2, out, a.GlueOfSecond());
      FixVerbItemsAsText(engine, out, 1);
      break;
    case kKindMissingFirst: {
      // A first part of one or two characters keeps its record and the second part is read as a
      // noun. From three characters on, the first part is treated as an unknown word.
      const bool shortFirst = std::strlen(s->p1) < 3;
      if (shortFirst) MakeNounEntry(engine, e2);
      else TreatAsUnknownWord(engine, e1);
      a.Combine(e1, e2, out, kGlueHyphen);
      if (!shortFirst) {
        const char* c2 = s->c2;
        // The class is judged by c2 from the state and not by the code of the combined entry: h0,
        // s3 and ng count as number-like.
        const bool numberLike =
            (c2[0] == 'h' && c2[1] == '0') || (c2[0] == 's' && c2[1] == '3') || (c2[0] == 'n' && c2[1] == 'g');
        const char* c = out->code;
        // The number-like template takes precedence. Otherwise a result that is no noun,
        // adjective, verb or pronoun falls back to the "d" template, while one with such a class
        // keeps its code.
        if (numberLike) a.Code("a0000000a", 9);
        else if (!IsNounCode(engine, c) && !IsAdjectiveCode(engine, c) && !IsVerbCode(engine, c) &&
                 !HasPronounClass(engine, c))
          a.Code("d0000000", 27);
      }
      a.Clean();
      break;
    }
    case kKindMissingSecond: {
      TreatAsUnknownWord(engine, e2);
      // Here the known first part is the head, which is the difference from the missing-first case
      // above.
      a.Combine(e1, e2, out, kGlueHyphen | kFirstPartHead);
      a.Clean();
      const char* c1 = s->c1;
      const char* c = out->code;
      // The same choice of template as for a missing first part, but judged by the first part's
      // saved code c1.
      if ((c1[0] == 'h' && c1[1] == '0') || (c1[0] == 's' && c1[1] == '3') || (c1[0] == 'n' && c1[1] == 'g'))
        a.Code("a0000000a", 9);
      else if (!IsNounCode(engine, c) && !IsAdjectiveCode(engine, c) && !IsVerbCode(engine, c) &&
               !HasPronounClass(engine, c))
        a.Code("d0000000", 27);
      break;
    }
    default: return kCompoundSplit;
  }
  return kCompoundBuilt;
}

// The kind's action; its result (1 built).
int Run(const Action& a) {
  // The dispatch rests on the number alone, so a new kind must be handled in the switch that
  // covers its range. A value below 1 goes to the simple kinds and is split there.
  const int kind = a.s->kind;
  if (kind <= 20) return RunSimpleKinds(a);
  if (kind <= 35) return RunPairKinds(a);
  return RunJoinedKinds(a);
}

}  // namespace

// Expects a state whose kind, texts and part records are already filled. For a split or keep-whole
// answer the finishing step is skipped, and the caller should act on the return value, not on out.
int RunHyphenCompoundKind(CEngine* engine, HyphenCompound* state, DictEntryRecord* out) {
  const Action action{engine, state, out};
  const int result = Run(action);
  if (result != kCompoundBuilt) return result;
  // A participle compound reads as an adjective-like 'e'; after a prefix
  // only behind "un".
  if (out->code[0] == 'z') {
    char head[kHyphenTextMax + 1];
    CopyEntryText(head, state->e1.headword, kHyphenTextMax);
    // Blanks have to go before the hyphen test, because a padded headword would otherwise hide its
    // final hyphen: "un- " becomes "un-" and then "un".
    size_t n = std::strlen(head);
    while (n > 0 && head[n - 1] == ' ') head[--n] = '\0';
    // The prefix keeps its hyphen in the headword ("un-").
    if (n > 0 && head[n - 1] == '-') head[--n] = '\0';
    // For a prefix compound (kind 5), "un" turns 'z' into 'e' while "re" leaves the 'z' in place.
    // Other kinds that end with a 'z' code are always recoded.
    if (state->kind != 5 || std::strcmp(head, "un") == 0) out->code[0] = 'e';
  }
  return kCompoundBuilt;
}

}  // namespace en_es
