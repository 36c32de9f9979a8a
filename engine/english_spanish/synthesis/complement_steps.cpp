// Coordination and complement steps of the clause transfers: the extent of a
// coordination of adjectives, participles or -ing forms, the agreement of an
// infinitive's complement, the renumbering of stored element indexes, and the
// pronoun and infinitive complement steps.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_stages.h"        // SetGroupAgreement
#include "engine/english_spanish/clause/element_navigation.h"      // SkipToCoreElement
#include "engine/english_spanish/clause/preposition_government.h"  // ResolveVerbUsage
#include "engine/english_spanish/clause/transfer_services.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/groups/clause_element_agreement.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/element_steps_internal.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/variant_preparation.h"
#include "engine/english_spanish/synthesis/verb_complement_check.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/core/next_word_choices.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {

using namespace element_steps;

namespace {

// Works on one clause at a time by element index: an index is resolved to its head word,
// single-letter codes at numbered positions of that word are read and written, and its translation
// variants are narrowed or inflected. The steps talk to each other through those codes. The
// coordination search leaves 'E' at 1247, which the agreement steps later read or reset, and a
// distance stored at 1237 leads a verb back to its agreement source. The pronoun step also fills
// the engine's pending clitic fields, and the complement agreement step keeps the clause's gender,
// person and number letters up to date.
constexpr unsigned char kAgreementSource = 0xFF;
constexpr unsigned char kAnimateMarker = 0xFB;
constexpr char kPlacedMark[] = "\x02\x02";  // the doubled joining apostrophe

// Kind 1 accepts categories 'a' and 'e' mixed, while kind 2 accepts 'g' unless its subclass is
// also 'g'. Any other kind fits nothing.
bool CoordinationFits(const CEngine* e, int16_t w, int kind) {
  if (kind == 1) return In(Cat(e, w), "ae");
  if (kind == 2) return Cat(e, w) == 'g' && Sub(e, w) != 'g';
  return false;
}

}  // namespace

// ---- Coordination --------------------------------------------------------------------------

int16_t FindCoordinatedVerbEnd(CEngine* e, int16_t* kp, int16_t b, int16_t flag, int16_t mark) {
  // The caller's index is written only on success. Where the result is 0 it keeps its value, and
  // no 'E' mark has been set by then.
  const int16_t k = *kp;
  // Zero stands for the whole clause. The limit bounds the search for the first member only; the
  // pairs that follow it are traced up to elementCount.
  if (b == 0) b = e->clause.elementCount;
  const int16_t hk = Head(e, k);
  if (b < k + 1) return 0;
  if (Valid(e, hk) && (Sub(e, hk) == 'g' || At(e, hk, 1152) == 'e')) return 0;
  int x = k + 1;
  bool comma = false;
  // A comma directly behind k is passed over but remembered, because it lifts the restriction that
  // flag puts on kind 1 below.
  if (Cat(e, Head(e, x)) == ',') {
    x = k + 2;
    comma = true;
  }
  while (x < b) {
    // Adverbs and the few connector-like elements tested here may stand between k and the first
    // member, so they are stepped over without being counted as members.
    const int16_t h = Head(e, x);
    const bool skip = Cat(e, h) == 'd' || (Cat(e, h) == 'c' && Sub(e, h) == 'c') || Cat(e, h) == 'f' ||
                      (Cat(e, h) == '0' && Sub(e, h) == 0xA8 && At(e, h, 5) == 's');
    if (!skip) break;
    ++x;
  }
  const int16_t hx = Head(e, x);
  // A word that the causal preposition step has translated is no longer free to be a complement,
  // so the search gives up.
  if (Cat(e, hx) == 'a' && At(e, hx, 7) == '5' && TranslateCausalPreposition(e, int16_t(x))) return 0;
  int kind = 0;
  if (In(Cat(e, hx), "ae")) {
    if (flag != 0 && !comma && At(e, hk, 1170) != 'b') return 0;
    kind = 1;
  } else if (Cat(e, hx) == 'g' && Sub(e, hx) != 'g') {
    kind = 2;
  } else if (Cat(e, Head(e, k + 1)) == 'n' && Sub(e, Head(e, k + 1)) == 't' && Cat(e, Head(e, k + 2)) == 'p') {
    x = k + 1;
    kind = 3;
  } else {
    return 0;
  }
  if (x == k + 1 && At(e, hk, 76) == 'g' && At(e, Head(e, x), 29) == '"') return 0;
  const int first = x;
  // Each turn takes one connector and one member of the same kind. With the first member at 3, 'c'
  // at 4 and 6, and fitting members at 5 and 7 in a clause of seven elements, x goes 3, 5, 7 and
  // stops because 9 exceeds the count.
  while (kind != 3 && x + 2 <= e->clause.elementCount && Cat(e, Head(e, x + 1)) == 'c' &&
         CoordinationFits(e, Head(e, x + 2), kind))
    x += 2;
  if (mark != 0) {
    // Going back in steps of two visits the members and misses the connectors between them. The
    // word at k receives the same 'E' afterwards, so the whole coordination can be recognised by
    // that mark.
    for (int y = x; y >= first; y -= 2) {
      const int16_t hy = Head(e, y);
      if (Cat(e, hy) == 'e' || At(e, hy, 1236) == 'p') CheckGovernedPair(e, hy, hk, 2, 1);
      if (Cat(e, hy) == 'g' && At(e, hy, 1136) == 'Z' && IsAnimateWord(e, hk, 0, 0))
        SelectVariantsByMarkerSet(e, hy, "\xFB", 0);
      Put(e, hy, 1247, 'E');
    }
    Put(e, hk, 1247, 'E');
  }
  *kp = int16_t(x);
  return 1;
}

// Corrects a stored index after element r has been taken out. With r = 4, an index of 3 stays and
// 6 becomes 5 in every mode. An index of 4 itself becomes 0 in mode 0, stays 4 in mode 1, where it
// names the element that moved up, and becomes 3 otherwise.
void AdjustIndexAfterRemoval(CEngine*, int16_t* x, int32_t mode, int16_t r) {
  if (x == nullptr || *x < r) return;
  if (mode == 0)
    *x = *x == r ? int16_t(0) : int16_t(*x - 1);
  else if (mode == 1)
    *x = *x == r ? *x : int16_t(*x - 1);
  else
    *x = int16_t(*x - 1);
}

// Looks back from k for the element that decides the agreement, collects features according to its
// category, and applies them to the head of k at the end. p and q are read and written without a
// null test, so both must point to an index, with 0 meaning not yet set.
void ChooseInfinitiveComplementAgreement(CEngine* e, int16_t k, const char* v, int16_t j, int16_t* p, int16_t* q) {
  const int l = Level(e);
  const int16_t hk = Head(e, k);
  if (Cat(e, hk) == 'a' && At(e, hk, 7) == '5' && TranslateCausalPreposition(e, k)) return;
  int16_t r = Cat(e, Head(e, k - 1)) == 't' ? int16_t(k - 2) : int16_t(k - 1);
  // Adverbs and quotes in front of the complement do not decide its agreement. Two kinds of adverb
  // get their fixed Spanish word on the way, since the steps below look only at the element where
  // this walk ends.
  while (r >= 1 && (Cat(e, Head(e, r)) == 'd' || Cat(e, Head(e, r)) == '"')) {
    const int16_t h = Head(e, r);
    if (Cat(e, h) == 'd' && At(e, h, 5) == 'c') SetFixed(e, h, "demasiado");
    else if (Cat(e, h) == 'd' && At(e, h, 1081) == 's') SetFixed(e, h, "tan");
    --r;
  }
  if (AtIn(e, Head(e, r), 1331, "cf")) --r;

  AgreementFeatures f;
  InitAgreement(&f);
  int16_t value = 0;
  char text[kWordTranslationSize] = {};
  int16_t kind = 0;
  const auto clauseLetters = [&] {
    // The clause letters are stored as gender, person, number at 1, 2, 3, but the setter takes
    // gender, number, person. That is why the indexes run 1, 3, 2.
    const unsigned char* c = e->clauseAgreementLetters;
    SetAgreementLetters(&f, char(c[1]), char(c[3]), char(c[2]));
  };
  const auto fromCode = [&](int16_t element) { ReadAgreementFromCode(&f, Rec(e, Head(e, element)).code, 0); };
  bool useDefault = false;
  bool setLetters = false;
  const unsigned char cat = Cat(e, Head(e, r));
  if (cat == ',' || cat == 'c') {
    // When two connectors stand together, as in a comma followed by a conjunction, the earlier one
    // is used, so that r - 1 is the member in front of both.
    if (cat == 'c' && In(Cat(e, Head(e, r - 1)), "c,")) --r;
    const int16_t before = Head(e, r - 1);
    // A later member of a coordination copies the agreement already written into the code of the
    // member before it. The comparison with levelFirst keeps r - 1 inside the current level.
    if (r > e->clause.levelFirst[l] &&
        (In(Cat(e, before), "ae") || IsElementVerbChained(e, int16_t(r - 1)) ||
         (In(Cat(e, before), "iv") && AtIn(e, before, 6, "axr")))) {
      fromCode(int16_t(r - 1));
    } else if (Cat(e, Head(e, r)) == ',' && Cat(e, Head(e, r + 1)) != 'c') {
      --r;
      useDefault = true;
    } else if ((CodeAt(v, 14) == 'r' && *p == 0) || CodeAt(v, 6) != '0' || CodeAt(v, 8) == 'c') {
      useDefault = true;
    }
  } else if (cat == 'e') {
    ChooseParticipleComplementPreposition(e, int16_t(r + 1), &value, text);
    // The preposition value is no number code; SetAgreementNumber takes
    // only 0 and '1', so the number stays as it is.
    if (value != 0 && !Unset(At(e, Head(e, r), 1247))) {
      // Searches back for the nearest element marked at 1247 and takes its agreement. The mark is
      // tested before the category, so a marked noun or pronoun still counts, while an unmarked
      // one ends the search with the features unchanged.
      for (int y = r - 1; y >= e->clause.levelFirst[l] && y >= 1; --y) {
        const int16_t hy = Head(e, y);
        if (!Unset(At(e, hy, 1247))) {
          fromCode(int16_t(y));
          break;
        }
        if (In(Cat(e, hy), "nm")) break;
      }
    }
  } else if (cat == 'g') {
    if (At(e, Head(e, r), 7) == 'b')
      useDefault = true;
    else
      LinkObjectToGerund(e, k, &value, text, &kind, r);
  } else if (cat == 'n') {
    if (Sub(e, Head(e, r)) == 'g')
      ChooseNounComplementPreposition(e, k, &value, text, &kind, r);
    else if (At(e, hk, 1224) != 'o')
      useDefault = true;
  } else if (cat == 'p') {
    if (Sub(e, Head(e, r)) != 0xA8) {
      char copy[kCodeSize + 1];
      // The usage step is given a local, terminated copy, so whatever it does to the code stays
      // out of v. The scratch code fills in when v is null.
      std::memcpy(copy, v != nullptr ? v : e->scratchCode, kCodeSize);
      copy[kCodeSize] = '\0';
      ResolveVerbUsage(e, j, k, j, copy, 0);
    }
    if (At(e, Head(e, r), 1081) == 'a') {
      if (CodeAt(v, 6) != '0')
        CopyAgreement(&f, &e->clause.levelAgreement[l]);
      else if (*p != 0)
        fromCode(*p);
    }
  } else {
    useDefault = true;
  }

  if (useDefault) {
    setLetters = true;
    const int16_t u = SkipToCoreElement(e, r, e->clause.levelFirst[l], kSkipBackward | 0x10, nullptr);
    const int16_t hu = Head(e, u);
    const bool d = In(CodeAt(v, 14), "br");
    // Behind such a verb the letters of the clause are enough: no variants are selected, and p and
    // q stay as they are.
    if (In(Cat(e, hu), "vi") && At(e, hu, 19) == 'i' && At(e, hu, 14) != 'b') {
      clauseLetters();
    } else {
      // While p is still open and the code asks for it with 'b' or 'r' at 14, the verb element j
      // is examined in place of the element found by the walk.
      const int16_t eh = d && *p == 0 ? Head(e, j) : hu;
      bool fromP = false;
      int16_t target = eh;
      bool ends = false;
      if (!(Cat(e, eh) == 'g' && At(e, eh, 7) == 'b')) {
        if (CodeAt(v, 16) != 'b' || *q != 0) {
          if (CodeAt(v, 6) == '0' || CodeAt(v, 16) == '0' || *p != 0) {
            if (Cat(e, eh) == 'c') clauseLetters();
          } else {
            SelectComplementVariants(e, Head(e, j), 2);
            CopyAgreement(&f, &e->clause.levelAgreement[l]);
            *p = k;
          }
          ends = true;
        } else {
          target = Head(e, j);
          fromP = true;
        }
      }
      if (!ends) {
        SelectComplementVariants(e, target, 2);
        // p has to be read here, before the assignments below can overwrite it with k.
        if (fromP && *p != 0)
          fromCode(*p);
        else
          clauseLetters();
        bool recorded = false;
        // One call fills at most one index, p first. With 'r' at 14, 'b' at 16 and both indexes 0,
        // a first call for element 5 uses the clause letters and sets p = 5. A second call for
        // element 7 then reads its agreement from element 5 and sets q = 7.
        if (d && *p == 0) {
          *p = k;
          recorded = true;
        } else if (CodeAt(v, 16) == 'b' && *q == 0) {
          *q = k;
          recorded = true;
        }
        if (recorded) {
          // Both selections fall on the complement itself: p or q now names it.
          SelectComplementVariants(e, hk, 5);
          SelectComplementVariants(e, hk, 4);
        }
      }
    }
  }
  // Only the default route stores its letters back for later complements. Agreement taken from a
  // neighbouring member or from a preposition is applied to this word alone.
  if (setLetters) {
    char gender = 'm', number = 'e', person = '3';
    GetAgreementLetters(&f, &gender, &number, &person);
    e->clauseAgreementLetters[1] = static_cast<unsigned char>(gender);
    e->clauseAgreementLetters[3] = static_cast<unsigned char>(number);
    e->clauseAgreementLetters[2] = static_cast<unsigned char>(person);
  }
  // Reached on every path except the early causal one, even when no branch supplied features. The
  // word then gets what InitAgreement set up.
  ApplyAgreementFeaturesToInfinitive(e, hk, &f);
}

// ---- Pronoun complements -------------------------------------------------------------------

void TransferPronounElement(CEngine* e, int16_t* kp, int16_t n, int16_t, int16_t, const char* c, const char* text) {
  const int16_t k = *kp;
  const int16_t h = Head(e, k);
  const int l = Level(e);
  // Handled before: the digit written then stays (a later call may carry
  // another preposition value).
  if (At(e, h, 1344) >= '1' && At(e, h, 1344) <= '9') return;
  // The digit doubles as the handled mark tested above. n = 0 writes '1' and n = 8 writes '9'; a
  // larger n would leave that range, and the element would be processed again on the next call.
  Put(e, h, 1344, static_cast<unsigned char>('1' + n));
  const int16_t before = Head(e, k - 1);
  if ((text != nullptr && text[0] != '\0') ||
      (k > 1 && Cat(e, before) == 'p' && !TextIs(e, before, "@#") && !TextIs(e, before, "#")))
    Put(e, h, 1244, 'p');
  const int16_t first = Start(e, k);
  // Text is prepended, so a comma already in place would end up behind the mark. It is therefore
  // taken off first and put back last.
  const int16_t comma = RemoveLeadingComma(e, first);
  // The mark goes on the first word, so that is where it is looked for (the
  // head of a longer element never carries it).
  if (std::strstr(Text(e, h), kPlacedMark) == nullptr && std::strstr(Text(e, first), kPlacedMark) == nullptr)
    PrependTextToTranslation(e, first, kPlacedMark, 0, 0);
  if (comma != 0) PrependTextToTranslation(e, first, ",", 0, 0);  // the comma stays in front of the mark

  // The subject, a pronoun already pending, and a pronoun arriving when both places are taken
  // cannot become clitics. A first clitic whose letter is not '0' also closes the second place.
  const bool skip = k == e->clause.levelSubject[l] || e->pendingCliticSecond != 0 || k == e->pendingCliticFirst ||
                    At(e, h, 6) == 'r' || (e->pendingCliticFirst != 0 && e->pendingCliticLetter != '0');
  const bool verbBefore = In(Cat(e, before), "vig") || (Cat(e, before) == 'n' && Sub(e, before) == 'g' &&
                                                        IsGerundNoun(e, before));
  if (!skip && (e->pendingCliticFirst != 0 || verbBefore)) {
    if (e->pendingCliticFirst == 0) {
      // A pronoun joined by a conjunction or comma to a following noun is not stored, because it
      // is part of a coordinated object and cannot move to the verb alone.
      if (!(e->clause.levelLast[l] >= k + 2 && In(Cat(e, Head(e, k + 1)), "c,") && Cat(e, Head(e, k + 2)) == 'n'))
        e->pendingCliticFirst = k;
    } else if (e->pendingCliticFirst == k - 2 && In(Cat(e, before), "c,")) {
      // Two pronouns joined by a connector cancel the clitic. With 4 pending, a connector at 5 and
      // this pronoun at 6, the first is withdrawn and the second is not stored.
      e->pendingCliticFirst = 0;
    } else {
      e->pendingCliticSecond = k;
    }
    const int16_t verb = Head(e, e->pendingVerbElement);
    unsigned char x = Cat(e, verb) == 'g' ? At(e, verb, 9) : At(e, verb, 16);
    const int16_t previous = int16_t(h - 1);
    if (IsGerundNoun(e, previous)) x = At(e, previous, 1114);
    static const char kLetters[] = "dBCDEFGHIJc1S";
    static const char kClitic[] = "a111111111111";
    // The two strings run in parallel, so 'd' gives 'a' and each other listed letter gives '1'.
    // The zero test matters because strchr would match the terminator, and the index 13 would then
    // store a zero letter.
    const char* at = x != 0 ? std::strchr(kLetters, char(x)) : nullptr;
    if (at != nullptr) {
      e->pendingCliticLetter = static_cast<unsigned char>(kClitic[at - kLetters]);
      if (At(e, h, 7) == 'P' && At(e, h, 1141) != 'A')
        if (WordRecord* w = record_access::Writable(e, h)) w->forms[0] = 4;
    } else {
      // '0' keeps the second place open: a further pronoun passes the skip test only while the
      // first one has this letter.
      e->pendingCliticLetter = '0';
    }
  }
  if (At(e, h, 7) != 'P' && At(e, h, 7) != 'r') {
    // On success the caller's index moves to the last coordinated complement, so those elements
    // count as covered by this pronoun.
    int16_t moved = k;
    if (FindCoordinatedVerbEnd(e, &moved, 0, CodeAt(c, 16) == 'b' ? 1 : 0, 1) != 0) *kp = moved;
  }
}

// ---- Infinitive complements -----------------------------------------------------------------

void TransferInfinitiveComplement(CEngine* e, int16_t d, int16_t, int16_t* kind, char mode, int16_t* formRequest,
                                  int16_t* governor) {
  // Walks back from the infinitive at d for a word that takes it as its complement. A word that
  // accepts it settles the preposition. One that does not ends the walk with "para" in mode 'l',
  // and in other modes mostly lets it go on. A nonzero kind on entry limits the walk to one
  // element.
  const int l = Level(e);
  const bool lead = mode == 'l';
  const auto accepts = [&](int16_t x) { return AcceptsVerbComplement(e, x, d, -1, -1) != 0; };
  const auto para = [&](int16_t) { InsertParaUnlessHyphenated(e, d, formRequest); };
  // Here h is the noun or pronoun standing between the governing word g and the infinitive, or 0
  // when there is none.
  const auto attach = [&](int16_t g, int16_t h) {
    Put(e, Head(e, d), 1296, 'i');
    ChooseComplementPreposition(e, g, d, h, nullptr, nullptr);
    *kind = 3;
  };
  for (int16_t el = int16_t(d - 1); el >= e->clause.levelFirst[l] && el >= 1;) {
    const int16_t h = Head(e, el);
    bool stop = true;
    const unsigned char cat = Cat(e, h);
    const auto nounRule = [&](bool isPronoun) {
      // For a noun or pronoun the word in front of it is tried as governor, as in a verb followed
      // by its object and an infinitive.
      const int16_t hb = Head(e, el - 1);
      if (In(Cat(e, hb), "degn") && accepts(int16_t(el - 1))) {
        SelectComplementVariants(e, hb, 0);
        // A noun built on a gerund that governs the infinitive is turned into a verb form first,
        // and the noun behind it is then agreed as its object. This has to come before the
        // preposition is chosen.
        if (Cat(e, hb) == 'n' && At(e, hb, 1140) == 'g' &&
            (FindVerbVariant(e, hb, -1) > 0 || FirstParadigm(e, hb) == NounBase() + 4)) {
          Put(e, hb, 1107, 'i');
          Put(e, hb, 1341, 'X');
          Put(e, hb, 1346, 'x');
          SetWordFormCode(e, hb, 700);
          Put(e, hb, 1077, '+');
          AgreeNounElement(e, 3, el);
        }
        attach(int16_t(el - 1), el);
        return;
      }
      // A pronoun stops here: the test at position 3 and the closing rule apply to nouns only.
      if (isPronoun) {
        if (lead) para(1);
        else stop = false;
        return;
      }
      if (At(e, h, 3) == 'x') {
        InsertParaBeforeInfinitive(e, el, d);
        return;
      }
      // The closing rule.
      if (d > 2 && Cat(e, hb) == 'j' && (Sub(e, hb) == 'h' || Sub(e, hb) == 0xA1)) {
        *kind = 1;
      } else if (*kind == 2) {
      } else if (!lead) {
        stop = false;
      } else if (At(e, Head(e, d), 6) == '0') {
        para(0);
      } else {
        InsertParaBeforeInfinitive(e, el, d);
      }
    };
    switch (cat) {
      case 'a':
        if (accepts(el)) {
          ChooseComplementPreposition(e, el, d, 0, nullptr, formRequest);
          *kind = 1;
        } else {
          stop = false;
        }
        break;
      case 'd':
        if (accepts(el)) {
          SelectComplementVariants(e, h, 0);
          attach(el, 0);
        } else if (lead) {
          para(1);
        } else {
          stop = false;
        }
        break;
      case 'v':
      case 'i':
        // A verb ends the walk in both modes. Outside mode 'l' nothing is written and kind keeps
        // its value, so the caller sees that no preposition was chosen.
        if (lead && accepts(el)) {
          SelectComplementVariants(e, h, 0);
          ChooseComplementPreposition(e, el, d, 0, nullptr, nullptr);
        } else if (lead) {
          para(1);
        }
        break;
      case 'e':
        if (accepts(el)) {
          SelectComplementVariants(e, h, 0);
          attach(el, 0);
        } else if (!Unset(At(e, h, 1247)) && !lead && el == d - 1) {
          // A participle that is marked as coordinated or agreeing and stands directly before the
          // infinitive ends the walk without a preposition. The infinitive carries 'i' at 1313 as
          // the trace of that case.
          Put(e, Head(e, d), 1313, 'i');
          *kind = 0;
        } else if (lead) {
          para(1);
        } else {
          stop = false;
        }
        break;
      case 'g':
        if (accepts(el)) {
          SelectComplementVariants(e, h, 0);
          ChooseComplementPreposition(e, el, d, 0, nullptr, formRequest);
          *kind = 1;
        } else if (*kind == 2) {
        } else if (lead) {
          para(mode);
        } else {
          stop = false;
        }
        break;
      case 'j':
        if (At(e, h, 5) == 'w') break;
        if (lead) para(1);
        else stop = false;
        break;
      case 'n':
        if (accepts(el)) {
          ChooseComplementPreposition(e, el, d, 0, nullptr, formRequest);
          *kind = 1;
        } else {
          nounRule(false);
        }
        break;
      case 'm':
        nounRule(true);
        break;
      case 'p':
        if (el == d - 1) *kind = 1;
        break;
      default:
        if (lead) para(1);
        else stop = false;
        break;
    }
    // Written for each element visited, so it finally names the last one examined, whether or not
    // that word accepted the infinitive. If the loop never runs, the caller's value is untouched.
    if (governor != nullptr) *governor = el;
    if (stop || *kind != 0) break;
    // Going on: adverbs and preposition + noun pairs are stepped over.
    if (cat == 'd' && At(e, h, 1278) != 'e' && At(e, h, 5) != 'w') {
      --el;
    } else if (In(cat, "nm") && Cat(e, Head(e, el - 1)) == 'p') {
      // A noun or pronoun with its preposition is jumped as a pair. With 'n' at 5 and 'p' at 4,
      // the walk resumes at 3; without the preposition it ends.
      el = int16_t(el - 2);
    } else if (el == d - 1 && cat == 'c' && At(e, h, 1331) == 'c') {
      --el;
    } else {
      break;
    }
  }
}

namespace {

// A verb item agrees only in its participle forms: the infinitive and the
// finite forms have no gender ("ella es capaz de nadar", not the future).
bool KeepsVerbForm(CEngine* e, int16_t paradigm, int16_t form) {
  if (!IsVerbParadigm(e, paradigm)) return false;
  // Forms above 1000 are compared without that flag. 1062 counts as 62 and is inflected, while
  // 1019 counts as 19 and keeps its verb form.
  const int16_t base = form > 1000 ? int16_t(form - 1000) : form;
  return !(base >= 61 && base <= 66);
}

}  // namespace

void ApplyInfinitiveAgreement(CEngine* e, int16_t w, char number, char gender, char person) {
  const int l = Level(e);
  // The word is agreed from here on. Left at 'E', it would be picked up again by the scan in
  // AgreeNounElementAttributes.
  if (At(e, w, 1247) == 'E') Put(e, w, 1247, '0');
  AgreementFeatures a;
  InitAgreement(&a);
  SetAgreementLetters(&a, gender, number, person);
  const int16_t sh = Head(e, e->clause.levelSubject[l]);
  if (e->clause.levelSubject[l] != 0 && IsAnimateWord(e, sh, 0, 0))
    SelectVariantsByMarker(e, w, char(kAnimateMarker), 1, nullptr);
  else
    SetVerbTransitivity(e, w, ' ', 1);
  // Variants are chosen before the loop below, so that the forms are set on the paradigms that
  // remain.
  ChooseComplementByNextWord(e, w);
  if (WordRecord* r = record_access::Writable(e, w))
    for (int s = 0; s < kWordArraySize && r->paradigms[s] != 0; ++s)
      if (r->paradigms[s] != kFixed && !KeepsVerbForm(e, r->paradigms[s], r->forms[s]))
        r->forms[s] = SelectPronounForm(e, r->forms[s], number, gender);
  const bool chained = !Unset(At(e, w, 1329));
  if (At(e, w, 5) == 'p' || At(e, w, 9) == 's' || (chained && (At(e, w, 1325) == 'p' || At(e, w, 1328) == 's'))) {
    // The word's own letters are cleared once they have called for an article, so they do not ask
    // for a second one on a repeated call.
    if (At(e, w, 9) == 's') Put(e, w, 9, '0');
    if (At(e, w, 5) == 'p') Put(e, w, 5, '0');
    const char* article = "el";
    // Neuter "lo" is used without a subject or with a third-subclass pronoun as subject. Otherwise
    // number and gender decide: 'm' with 'f' gives "las", and 'e' with 'm' keeps the initial "el".
    if (e->clause.levelSubject[l] == 0 || (Cat(e, sh) == 'm' && Sub(e, sh) == '3'))
      article = "lo";
    else if (number == 'm')
      article = gender == 'f' ? "las" : "los";
    else if (gender == 'f')
      article = "la";
    // The joining blank comes with the word; the article takes no blank of
    // its own.
    PrependWordToTranslation(e, w, article, kFixed, 0);
    if (Cat(e, w - 1) == 't') Put(e, w - 1, 1, 's');
  }
  // The letters go back into the code because a later coordinated member reads its agreement from
  // there.
  if (WordRecord* r = record_access::Writable(e, w)) WriteAgreementToCode(&a, r->code, 0);
}

// The two functions order their letters differently: gender comes first when reading, number first
// when applying. All are plain chars, so the compiler would not notice a swap.
void ApplyAgreementFeaturesToInfinitive(CEngine* e, int16_t w, const AgreementFeatures* f) {
  char gender = 'm', number = 'e', person = '3';
  GetAgreementLetters(f, &gender, &number, &person);
  ApplyInfinitiveAgreement(e, w, number, gender, person);
}

void SetComplementVerbForm(CEngine* e, const char* c, int16_t j) {
  // The column comes from positions 4 and 5, the row from position 13. With 'a' at 13, 'f' at 5
  // and no 'r' at 4, the form is 2; with 'd' at 13 and 'r' at 4, it is 37. A row letter other than
  // 'd' or 'a' gives 1.
  const int i = CodeAt(c, 4) == 'r' ? 0 : CodeAt(c, 5) == 'f' ? 1 : 2;
  static const int16_t kForms[3][3] = {{37, 37, 43}, {8, 2, 19}, {1, 1, 1}};
  const unsigned char row = CodeAt(c, 13);
  const int16_t form = kForms[row == 'd' ? 0 : row == 'a' ? 1 : 2][i];
  for (int w = Start(e, j); w <= Head(e, j) && w >= 1; ++w) {
    if (!In(Cat(e, w), "vieg" "z") || HasNoTranslation(e, int16_t(w))) continue;
    const int16_t slot = FindVerbVariant(e, int16_t(w), -1);
    // The slot counts from 1. Only a plain form 1 is replaced, thousands ignored, so 1001
    // qualifies too. The search ends at this word even when nothing was changed.
    if (slot > 0 && Rec(e, w).forms[slot - 1] % 1000 == 1) SetWordFormCode(e, int16_t(w), form);
    return;
  }
}

int16_t FindAgreementElement(CEngine* e, int16_t k) {
  const unsigned char c = At(e, Head(e, k), 1237);
  if (!Unset(c) && c != kAgreementSource) {
    const int back = c - '0';
    // Both ends must match. Element 7 with '3' yields 4 only if element 4 still carries the source
    // mark; a distance that has lost its target falls back to the subject of the level, which can
    // be 0.
    if (back > 0 && k - back >= 1 && At(e, Head(e, k - back), 1237) == kAgreementSource) return int16_t(k - back);
  }
  return e->clause.levelSubject[Level(e)];
}

void MarkAgreementSource(CEngine* e, int16_t a, int16_t j, int16_t w) {
  Put(e, Head(e, a), 1142, 'a');
  if (j == 0 || !(a < j && j < w)) return;
  const int16_t hj = Head(e, j);
  if (!In(Cat(e, hj), "mn") || (Cat(e, hj) == 'm' && At(e, hj, 7) == 'r')) return;
  // The distance is stored in one byte as '0' plus the count. 206 gives 254, but 207 would give
  // 255, the value reserved for the source mark.
  if (w - j >= 207) return;
  Put(e, Head(e, a), 1142, 'o');
  Put(e, Head(e, w), 1237, static_cast<unsigned char>('0' + (w - j)));
  Put(e, hj, 1237, kAgreementSource);
}

void MarkFormRequest(CEngine* e, int16_t k, const char*) {
  // A request is used up by the first element that takes it. It waits while verbModeLetter holds
  // anything but a blank.
  if (e->verbModeLetter != ' ' || e->pendingFormRequest != 1) return;
  Put(e, Head(e, k), 27, '1');
  if (Start(e, k) != Head(e, k)) Put(e, Start(e, k), 27, '`');
  e->pendingFormRequest = 0;
}

void PrepareInfinitiveNounElements(CEngine* e, int16_t first, int16_t end) {
  const int16_t after = int16_t(Head(e, e->clause.elementCount) + 1);
  for (int16_t b = int16_t(first + 1); b <= end;) {
    if (At(e, Head(e, b), 1322) == 'b') {
      int16_t x = b;
      // A nested group is skipped whole. If the skip fails or does not advance, the loop ends,
      // since it would otherwise stay on the same element for ever.
      if (SkipNestedForward(e, &x, end) == 0 || x <= b) break;
      b = int16_t(x + 1);
      continue;
    }
    const int16_t h = Head(e, b);
    if (Cat(e, h) == 'n' && At(e, h, 1345) != 'N') {
      // The features step may move the index it receives, so it works on a copy and b still
      // advances by one.
      int16_t k = b;
      ApplyNounElementFeatures(e, &k, 0, after, 0, nullptr, 1);
      RemoveGroupMarkers(e, b);
      // Resetting both positions makes the noun look unhandled to the agreement step, which
      // returns early when it finds 'Y' at 1345.
      Put(e, h, 1344, '0');
      Put(e, h, 1345, '0');
    }
    ++b;
  }
}

bool IsPersonWord(CEngine* e, int16_t i, int16_t flag) {
  if (Cat(e, i) == 'n' && AtIn(e, i, 7, "pi")) return true;
  if (flag != 0 && Cat(e, i) == 'n' && AtIn(e, i, 7, "xS")) return true;
  return Cat(e, i) == 'm' && Sub(e, i) != '3' && AtIn(e, i, 7, "Pp");
}

void AgreeNounElementAttributes(CEngine* e, int16_t* kp) {
  const int16_t k = *kp;
  const int16_t h = Head(e, k);
  // The mark at 1345 lets an element through once. The group state saved next is restored at the
  // very end, so no return may be added in between.
  if (At(e, h, 1345) == 'Y') return;
  Put(e, h, 1345, 'Y');
  SaveGroupState(e, k);
  char number = 'e', gender = 'm', person = '3';
  const int16_t next = Head(e, k + 1);
  // The variant selection stands last in the condition because it changes the word; it must run
  // only when the preposition follows directly.
  if (k + 1 <= e->clause.elementCount && Start(e, k + 1) == h + 1 && Cat(e, h + 1) == 'p' &&
      At(e, h + 1, 5) == 'h' && SelectVariantsByMarkerSet(e, h, "}_", 0) != 0) {
    (void)next;
    const int16_t source = Head(e, k + 2);
    GetWordAgreementLetters(e, source, &number, &gender, &person, nullptr, true);
    // A relative-like source has no agreement of its own, so the letters come from the word before
    // h, or before a comma there. At the first word of the sentence there is nothing in front, and
    // the source is used after all.
    if (Cat(e, source) == 'j') {
      int16_t w = int16_t(h - 1);
      if (Cat(e, w) == ',') --w;
      if (h == 1) w = source;
      GetWordAgreementLetters(e, w, &number, &gender, &person, nullptr, true);
      if (WordRecord* r = record_access::Writable(e, h)) r->forms[0] = SelectPronounForm(e, r->forms[0], number, gender);
    }
    if (At(e, h, 4) == 'e') number = 'e';
    if (WordRecord* r = record_access::Writable(e, h))
      for (int s = 0; s < kWordArraySize && r->paradigms[s] != 0; ++s)
        r->forms[s] = SelectPronounForm(e, r->forms[s], number, gender);
    Put(e, h, 1340, static_cast<unsigned char>(number));
    Put(e, h, 1342, static_cast<unsigned char>(gender));
  }
  if (At(e, h, 7) != 'P') {
    GetWordAgreementLetters(e, h, &number, &gender, &person, nullptr, true);
    if (At(e, h, 1247) == 'E') {
      int16_t found = 0;
      // If a suitable noun marked 'H' lies within ten words, it alone receives the letters.
      // Otherwise the words marked 'E' are agreed one by one up to the next noun, pronoun, verb or
      // closing punctuation.
      for (int w = h + 1; w <= h + 10 && w <= e->wordCount; ++w)
        if (Cat(e, w) == 'n' && Sub(e, w) == 't' && At(e, w, 1247) == 'H') {
          found = int16_t(w);
          break;
        }
      if (found != 0) {
        Put(e, found, 1340, static_cast<unsigned char>(number));
        Put(e, found, 1344, '1');
        Put(e, found, 1342, static_cast<unsigned char>(gender));
      } else {
        for (int w = h + 1; w <= e->wordCount && !AtIn(e, w, 1, "nmvi.;:!?"); ++w)
          if (At(e, w, 1247) == 'E') SetVariantAgreement(e, int16_t(w), number, gender, 0, 0, 1);
      }
    }
  }
  RestoreGroupState(e, k, 0, 0);
}

void MergeAuxiliaryIntoVerb(CEngine* e, int16_t a, int16_t b) {
  SelectVariantsByMarkerSet(e, a, "\xF8", 0);  // the auxiliary variants
  if (At(e, a, 5) == '2') SetWordTranslation(e, a, "", 710, 1);
  // The number letter of a has to be read before the codes are swapped, as it would belong to b
  // afterwards. 'e' gives form 1, anything else form 3.
  if (At(e, b, 1254) == 't')
    if (WordRecord* r = record_access::Writable(e, b)) r->forms[0] = At(e, a, 4) == 'e' ? 1 : 3;
  if (At(e, b, 1216) != 'd') SwapWordCodes(e, a, b);
  CombineWordTranslations(e, a, b);
}

}  // namespace en_es
