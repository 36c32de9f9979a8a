// Coordinated verbs sharing their complements and the transitivity of the
// governing verb.
#include "engine/english_spanish/synthesis/coordinated_verbs.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/element_steps_internal.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

namespace en_es {

using namespace element_steps;

namespace {

// Lets coordinated verbs share the objects that follow the last of them. A verb that may wait is
// put in a small table on the engine and the next verb becomes the governing one. Once a verb
// cannot be deferred, the transitivity of the governing verb is decided, and the table is then
// worked off from the oldest entry, repeating that decision for each verb and giving it the shared
// objects or none. Objects, clitics and the pending verb are engine fields that these steps
// overwrite, so they are saved first, put back after each verb, and the table is emptied at the
// end.
inline unsigned char HAt(const CEngine* e, int k, int p) { return At(e, Head(e, k), p); }
inline unsigned char HCat(const CEngine* e, int k) { return Cat(e, Head(e, k)); }
inline bool Chained(const CEngine* e, int16_t h) { return !Unset(At(e, h, kPosVerbChainMark)); }
inline const char* CodeOf(const CEngine* e, int16_t h) { return Rec(e, h).code; }
inline bool ReflexivePronoun(const CEngine* e, int k) { return HCat(e, k) == 'm' && HAt(e, k, 7) == 'r'; }

void CopyCodeInto(CEngine* e, int16_t h, const char* code) {
  // The clause code may be the word's own code, and memcpy must not be given the same memory as
  // source and target.
  if (Valid(e, h) && code != nullptr && e->words[h].code != code) std::memcpy(e->words[h].code, code, kCodeSize);
}

// The new governing verb w takes the clause code.
void TakeClauseCode(CEngine* e, int16_t w, const char* code) {
  CopyCodeInto(e, Head(e, w), code);
  e->infinitiveComplementKind = 0;
  e->verbModeLetter = ' ';
}

// An infinitive under its governing verb takes the clause code but not the
// verb's negation mark: "no" goes before the governing verb alone ("I do not
// want to swim": No quiero nadar, was No quiero no nadar).
void TakeGovernedClauseCode(CEngine* e, char m, int16_t w, const char* code) {
  TakeClauseCode(e, w, code);
  const int16_t hw = Head(e, w);
  // This follows the copy because the copy is what brings the letter in. Only infinitives lose it.
  if (m == 'i' && At(e, hw, kPosFormRequest) >= 'a' && At(e, hw, kPosFormRequest) <= 'z')
    Put(e, hw, kPosFormRequest, ' ');
}

// An infinitive that governs its own infinitive complement ("learn to
// swim": aprender a nadar) gives the clause code its complement type and
// preposition letter, so the infinitive after it takes its preposition.
void TakeOwnComplementLetters(CEngine* e, int16_t hw, char* C) {
  // Code positions count from 1 and the array from 0, so positions 12 and 13 are C[11] and C[12].
  if (!Valid(e, hw) || C == nullptr || Cat(e, hw) != 'i' || Unset(At(e, hw, 12))) return;
  C[11] = static_cast<char>(At(e, hw, 12));
  C[12] = static_cast<char>(At(e, hw, 13));
}

// 1 when the verb w may wait behind the governing verb F.
bool MayDefer(CEngine* e, int16_t F, const char* C, int16_t w) {
  const int16_t hw = Head(e, w), hf = Head(e, F);
  if ((At(e, hw, 1310) == 'i') != (At(e, hf, 1310) == 'i')) return false;
  // Finds the connector nearest to w. Without one between the two verbs they are not coordinated,
  // and F cannot wait.
  int16_t i = int16_t(w - 1);
  while (i > F && !In(HCat(e, i), "c,")) --i;
  if (i <= F) return false;
  // A comma plus conjunction is accepted only as the end of a list already begun. With F at 2, the
  // comma at 3, the conjunction at 4 and w at 5, the verb may wait if another is already deferred
  // and the conjunction has no 'c' at 5.
  const unsigned char before = HCat(e, i - 1);
  if ((before == ',' || (before == 'c' && HAt(e, i - 1, kPosSubclass) == ',')) && HCat(e, i) == 'c' &&
      (HAt(e, i, 5) == 'c' || i - 2 > F || e->deferredVerbCount == 0))
    return false;
  if (CodeAt(C, 19) == 'i') return false;
  // A preposition, adverb or reflexive pronoun right behind F is a complement of its own, so F
  // cannot share what follows w.
  if (In(HCat(e, F + 1), "pd") || ReflexivePronoun(e, F + 1)) return false;
  if (HCat(e, w - 1) == 'd' && (HAt(e, w - 1, 5) == 't' || HAt(e, w - 1, 4) == 'g')) return false;
  if (At(e, hw, 14) == 'r' || In(At(e, hw, 20), "45")) return false;
  if (In(CodeAt(C, 24), "rR") || In(At(e, hw, 24), "rR") || CodeAt(C, 20) == 'k') return false;
  const unsigned char w5 = At(e, hw, 5), f5 = At(e, hf, 5);
  if (w5 != '0' && w5 != f5 && !(In(w5, "mh") && In(f5, "mh")) && At(e, hw, 1233) != 'f' &&
      At(e, hf, 1233) != 'f' && Unset(At(e, hw, 1302)))
    return false;
  // A verb with 't' at 19 may stand at any distance, one with 'i' is refused, and the others must
  // lie within three elements of F.
  if (At(e, hw, 19) != 't' && (At(e, hw, 19) == 'i' || w > F + 3)) return false;
  return e->deferredVerbCount < kDeferredVerbMax;
}

// Form code without its +1000 flags.
int16_t PlainForm(int16_t f) {
  while (f >= 1000) f = int16_t(f - 1000);
  return f;
}

// 1 when the first verb item of word h has the form 1, 62 or 56..60.
bool FirstVerbFormDropsClitics(CEngine* e, int16_t h) {
  if (!Valid(e, h)) return false;
  const WordRecord& r = e->words[h];
  for (int n = 0; n < kWordArraySize - 1 && r.paradigms[n] != 0; ++n) {
    // The first verb paradigm decides alone; later ones are not looked at. Form 1062 counts as 62
    // and gives true.
    if (!IsVerbParadigm(e, r.paradigms[n])) continue;
    const int16_t f = PlainForm(r.forms[n]);
    return f == 1 || f == 62 || (f >= 56 && f <= 60);
  }
  return false;
}

}  // namespace

void ClearDeferredVerbs(CEngine* e) {
  std::memset(e->deferredVerbs, 0, sizeof e->deferredVerbs);
  e->deferredVerbCount = 0;
}

void ApplyTransitivityFlags(CEngine* e, int16_t element, int16_t flags) {
  const int16_t h = Head(e, element);
  if (!Valid(e, h)) return;
  // Repeats on a deferred verb what was decided for the governing verb. With flags 0 the
  // selections are left out, and the verb is simply marked with a blank and has its usage
  // selected.
  if (flags & kComplementKindOne) SelectComplementVariants(e, h, 1);
  if (flags & kKeepMarkedFB) SelectVariantsByMarker(e, h, char(0xFB), (flags & kKeepOthersWithFB) ? 0 : 1, nullptr);
  if (flags & kComplementKindZero) SelectComplementVariants(e, h, 0);
  SetVerbTransitivity(e, h, (flags & kIntransitive) ? '1' : ' ', (flags & kNoUsageSelection) ? 0 : 1);
  if (flags & kKeepReflexive) SelectVariantsByMarker(e, h, '=', 1, nullptr);
}

int16_t DecideVerbTransitivity(CEngine* e, char m, int16_t* F, char* C, int16_t w) {
  ClauseWorkspace& c = e->clause;
  const int L = Level(e);
  const int16_t v = Head(e, *F);
  const int16_t S = Head(e, c.levelSubject[L]);
  const int16_t last = c.levelLast[L];
  const int16_t X = Head(e, last + 1);
  const unsigned char kind = static_cast<unsigned char>(c.levelKind[L]);
  int16_t flags = 0;
  // 1. A verb transferred without links keeps no objects.
  if (At(e, v, 1301) == '+' && Unset(At(e, v, 1088))) e->infinitiveObject = e->infinitiveSecondObject = 0;
  // Taken after the reset above and kept as a snapshot, because the object fields are cleared
  // further down.
  const bool object = e->infinitiveObject != 0 || e->infinitiveSecondObject != 0;
  const bool firstOrSecond = Cat(e, S) == 'm' && In(At(e, S, 5), "12");
  if (m == 'i') {
    if (!object && !Chained(e, v)) {
      if (At(e, v, 14) == 'a' && (kind == 'v' || firstOrSecond) && At(e, v, 19) == 'r') {
        SetVerbTransitivity(e, v, ' ', 1);
      } else if (At(e, v, 6) != '0') {
        SetVerbTransitivity(e, v, ' ', 1);
      } else {
        SetVerbTransitivity(e, v, '1', 0);
        flags = 1;
      }
    } else {
      SetVerbTransitivity(e, v, ' ', 1);
    }
  } else if (object || Chained(e, v)) {
    // The object rule.
    const int16_t o = Head(e, e->infinitiveObject != 0 ? e->infinitiveObject : e->infinitiveSecondObject);
    if (At(e, o, 6) == 'A' && At(e, v, 14) == 'r') SetWordTranslation(e, v, "t", int16_t(VerbBase() + 6), -1);
    if (Cat(e, o) == 'm' && At(e, o, 7) == 'r') {
      int16_t found = 0;
      // The reflexive pronoun is emptied only when the verb has variants marked '=', which then
      // express it. Without such variants the pronoun keeps its translation.
      SelectVariantsByMarker(e, v, '=', 1, &found);
      if (found != 0) {
        Put(e, o, 7, '0');
        SetFixed(e, o, "");
        Put(e, v, 1137, 's');
        flags = kKeepReflexive;
      }
    }
  } else if (In(CodeAt(C, 19), "rt") &&
             ((Sub(e, X) == 'h' && HCat(e, last) != 'p' && !In(Cat(e, X - 1), "c,")) ||
              e->infinitiveSecondObject != 0)) {
    if (Sub(e, X) == 'h' && Cat(e, X - 1) != 'c') Put(e, v, 1211, '+');
    SetVerbTransitivity(e, v, ' ', 1);
    if (Sub(e, X) == 'h' && CodeAt(C, 20) != 's' && CodeAt(C, 20) != kCategoryAF &&
        (last == *F || (last == *F + 1 && HCat(e, *F + 1) == 'f')))
      Put(e, X, 3, 0xE2);
  } else if (In(CodeAt(C, 17), "bt") && (Cat(e, X) == kCategoryAF || (Cat(e, X) == 'j' && Sub(e, X) == 'j')) &&
             last - *F < 5) {
    SelectComplementVariants(e, v, 1);
    flags = kComplementKindOne;
    Put(e, X, kPosSubclass, '0');
    Put(e, X, kPosCategory, 'j');
    // The clause behind the connector loses it as its subject.
    for (SpanNode* n = e->spanList.head; n != nullptr; n = n->next) {
      if (n->variant.introducer != last + 1) continue;
      // The introducer is cleared before the variant is checked, and the kind is written after the
      // check, so 'j' stands whatever the check sets.
      n->variant.introducer = 0;
      CheckClauseVariant(e, &n->variant);
      n->variant.kind = 'j';
    }
  } else {
    // The stored agreement source takes precedence over the subject. It can be 0, and then the
    // subject word taken at the start is used.
    int16_t source = FindAgreementElement(e, *F);
    const int16_t sh = source != 0 ? Head(e, source) : S;
    if (At(e, v, 6) == 'a' ||
        (At(e, v, 14) == 'a' && (kind == 'v' || (Cat(e, sh) == 'm' && In(At(e, sh, 5), "12"))) &&
         At(e, v, 19) == 'r') ||
        At(e, v, 19) == 't') {
      SetVerbTransitivity(e, v, ' ', 1);
    } else {
      SetVerbTransitivity(e, v, '1', 0);
      flags = 3;
    }
  }
  // 4. Participles of the verb agree with its object.
  if (object && !Chained(e, v) && At(e, v, 6) == '0') {
    // Participle items start from form 1 and take the number and gender of the first object, or of
    // the second when there is no first.
    const int16_t o = Head(e, e->infinitiveObject != 0 ? e->infinitiveObject : e->infinitiveSecondObject);
    char number = 'e', gender = 'm', person = '3';
    int32_t value = 0;
    GetWordAgreementLetters(e, o, &number, &gender, &person, &value, true);
    WordRecord* r = record_access::Writable(e, v);
    for (int n = 0; r != nullptr && n < kWordArraySize - 1 && r->paradigms[n] != 0; ++n)
      if (IsAdjectiveParadigm(e, r->paradigms[n])) r->forms[n] = SelectPronounForm(e, 1, number, gender);
  }
  // 5.
  MarkFormRequest(e, *F, CodeOf(e, v));
  // 6. The new governing element.
  int16_t g = *F;
  if (m != 'a') {
    const int16_t hw = Head(e, w);
    if (Cat(e, hw) == 'i' && (!Unset(CodeAt(C, 12)) || !Unset(CodeAt(C, 5)) || CodeAt(C, 25) == 'i'))
      Put(e, hw, 25, 'i');
    // The infinitive's own letters must reach C before C is copied over its code, or they would be
    // lost.
    TakeOwnComplementLetters(e, hw, C);
    // Under a linking verb and its complement ("am happy to see her") the
    // infinitive keeps its own transitivity and chain letters: the
    // complement's are not a verb's.
    const bool ownLetters = Cat(e, hw) == 'i' && Chained(e, v) && !HasVerbItem(e, v);
    // An intransitive governor ("came to see her") does not make the
    // infinitive intransitive: it still takes its own object as a clitic.
    const bool ownTransitivity = Cat(e, hw) == 'i' && CodeAt(C, 19) == 'i';
    // Read before the copy below, which replaces the whole code of w.
    const unsigned char transitivity = At(e, hw, 19), chain = At(e, hw, kPosVerbChainMark);
    TakeGovernedClauseCode(e, m, w, C);
    if (ownLetters || ownTransitivity) Put(e, hw, 19, transitivity);
    if (ownLetters) Put(e, hw, kPosVerbChainMark, chain);
    g = w;
  }
  // 7.
  if (e->pendingVerbElement != 0 && e->pendingVerbElement < g) {
    // Everything up to the element before g is finished, so the pending verb is transferred with
    // its objects, which are then cleared for the new governing verb. When m is 'a', g is still F,
    // and a verb pending at F itself stays pending.
    TransferVerbElement(e, e->pendingVerbElement, int16_t(g - 1), e->infinitiveObject, e->infinitiveSecondObject);
    e->pendingVerbElement = g;
    e->infinitiveObject = e->infinitiveSecondObject = 0;
  }
  *F = g;
  return flags;
}

void DeferCoordinatedVerb(CEngine* e, char m, int16_t* F, char* C, int16_t w, int16_t chain) {
  ClauseWorkspace& c = e->clause;
  const int L = Level(e);
  const unsigned char cat = CodeAt(C, 1);
  // 1. Deferral.
  if (chain == 0 &&
      (static_cast<unsigned char>(m) == cat || (m == 'i' && HAt(e, w, 3) == 'i' && cat == 'v')) &&
      e->infinitiveObject == 0 && e->infinitiveSecondObject == 0 && e->pendingCliticFirst == 0 &&
      e->pendingCliticSecond == 0 && MayDefer(e, *F, C, w)) {
    // A table column holds the verb, the pending verb and the form request as they were. Deferral
    // is tried only with no object or clitic pending, so none has to be stored.
    const int16_t n = e->deferredVerbCount;
    e->deferredVerbs[0][n] = *F;
    e->deferredVerbs[1][n] = e->pendingVerbElement;
    e->deferredVerbs[2][n] = e->pendingFormRequest;
    e->deferredVerbCount = int16_t(n + 1);
    if (m != 'a') {
      *F = w;
      TakeGovernedClauseCode(e, m, w, C);
    }
    // With m 'a' the same element stays in charge; otherwise this is w, which collects the objects
    // from now on.
    e->pendingVerbElement = *F;
    return;
  }
  // 2. A reflexive object the level does not keep.
  if ((m == 'a' || HCat(e, *F) == 'v') && e->infinitiveObject != 0 && e->infinitiveSecondObject == 0 &&
      ReflexivePronoun(e, e->infinitiveObject)) {
    const unsigned char kind = static_cast<unsigned char>(c.levelKind[L]);
    const int16_t lf = Head(e, c.levelFirst[L]);
    if (kind == 'w' || (kind == kCategoryAF && Cat(e, lf) != 'j') ||
        (kind == 'j' && Sub(e, lf) == kConnectorSubclassA1))
      e->infinitiveObject = 0;
  }
  // 3.
  const int16_t o1 = e->infinitiveObject, o2 = e->infinitiveSecondObject, f0 = *F;
  const int16_t count = e->deferredVerbCount;
  // A request that already existed when the last verb was deferred belongs to the first verb of
  // the coordination. It is taken from the governing verb here and given to the oldest entry in
  // the loop.
  if (count > 0 && e->deferredVerbs[2][count - 1] == 1) e->pendingFormRequest = 0;
  // 4.
  const int16_t flags = DecideVerbTransitivity(e, m, F, C, w);
  const int16_t o1n = e->infinitiveObject, o2n = e->infinitiveSecondObject, p = e->pendingVerbElement;
  const int16_t c1 = e->pendingCliticFirst, c2 = e->pendingCliticSecond;
  const unsigned char cl = e->pendingCliticLetter;
  // 5. The deferred verbs, from the bottom.
  for (int16_t b = 0; b < count && b < kDeferredVerbMax; ++b) {
    const int16_t Lb = e->deferredVerbs[0][b];
    e->pendingVerbElement = e->deferredVerbs[1][b];
    // N is the next verb in the row. With entries 2 and 4 and the governing verb at 6, N is 4 and
    // then 6.
    const int16_t N = b + 1 < count ? e->deferredVerbs[0][b + 1] : f0;
    const int16_t hl = Head(e, Lb), hf0 = Head(e, f0), ho = Head(e, o1);
    // A verb with 'i' at 19 takes no share of an object, and a reflexive pronoun stays with the
    // governing verb. Without a first object sharing is trivially possible.
    bool share = o1 == 0 || (In(Cat(e, ho), "ns") && At(e, hl, 19) != 'i') ||
                 (Cat(e, ho) == 'm' && At(e, ho, 7) != 'r' && At(e, hl, 19) != 'i');
    // There is one clitic letter for the whole coordination, derived from position 16 of a verb,
    // so a clitic is shared only between verbs that agree there.
    if (c1 != 0 && c1 == o1) share = share && At(e, hl, 16) == At(e, hf0, 16);
    const bool shareSecond = share && In(At(e, hl, 16), "fb");
    if (share) {
      e->infinitiveObject = o1;
      e->infinitiveSecondObject = shareSecond ? o2 : 0;
      // A clitic survives for this verb only if it is one of the objects being shared.
      const auto keep = [&](int16_t x) { return x != 0 && (x == o1 || (shareSecond && x == o2)) ? x : int16_t(0); };
      e->pendingCliticFirst = keep(c1);
      e->pendingCliticSecond = keep(c2);
      if (FirstVerbFormDropsClitics(e, hf0)) e->pendingCliticFirst = e->pendingCliticSecond = 0;
      ApplyTransitivityFlags(e, Lb, (o1 == 0 && HAt(e, N, 19) == 't') ? int16_t(0) : flags);
      if (flags & kNoUsageSelection) {
        // Position 1227 numbers the coordination roughly: three sharing verbs get 'b', 'c' and
        // 'e'. The 'e' on the governing verb tells later turns that the first is done.
        if (At(e, hf0, 1227) != 'e') {
          Put(e, hl, 1227, 'b');
          Put(e, hf0, 1227, 'e');
        } else {
          Put(e, hl, 1227, 'c');
        }
      }
    } else {
      e->infinitiveObject = e->infinitiveSecondObject = 0;
      e->pendingCliticFirst = e->pendingCliticSecond = 0;
      ApplyTransitivityFlags(e, Lb, HAt(e, N, 19) != 't' ? int16_t(1) : int16_t(0));
    }
    if (b == 0) {
      e->pendingFormRequest = static_cast<unsigned char>(e->deferredVerbs[2][0]);
      MarkFormRequest(e, Lb, CodeOf(e, hl));
    }
    TransferVerbElement(e, Lb, int16_t(Lb - 1), e->infinitiveObject, e->infinitiveSecondObject);
    // The transfer of one verb must not affect the next, so the values found after the decision
    // are put back each time.
    e->infinitiveObject = o1n;
    e->infinitiveSecondObject = o2n;
    e->pendingCliticFirst = c1;
    e->pendingCliticSecond = c2;
  }
  // 6.
  e->pendingVerbElement = p;
  e->pendingCliticFirst = c1;
  e->pendingCliticSecond = c2;
  e->pendingCliticLetter = cl;
  ClearDeferredVerbs(e);
}

}  // namespace en_es
