// Attaching a post-modifying adjective or participle to the open group it
// agrees with: coordinated nouns, de-chains and coordinated singulars.
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/noun_group_internal.h"
#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/homonym_scan.h"

namespace es_en {

namespace noun_group {

namespace {

// Finds the group that a post-modifier belongs to by walking the group records from the newest
// back to the oldest. AttachPostModifier pushes the position first, because the result is written
// into the top stack entry, and it advances even when the push fails. Each step either settles on
// a group, gives up, or moves back over a de-chain or a coordination. Some tests let a singular
// noun count as plural for a moment, so that two coordinated singulars can take a plural modifier.
class CAttach {
 public:
  CAttach(CEngine* e, int p) : e_(e), p_(p) {}

  void Run() {
    int g = State(e_).groupTop;
    // When the newest records open as n, d, n, c, the search starts at the first noun of the four:
    // groupTop 3 starts at record 0.
    if (g >= 3 && RecordsOpenAs(e_, g - 3, "ndnc")) g -= 3;
    // Each step that continues lowers g by at least two, so the guard is only a second bound on
    // the loop.
    for (int guard = 0; g >= 0 && guard < kGroupRecordMax; ++guard)
      if (!Step(g)) break;
    const int o0 = Open(e_, 0);
    // Step accepts only records that open on a noun, so a lone group on a class 'm' word is
    // handled here.
    if (State(e_).groupTop == 0 && IsClass(e_, o0, 'm') && Agrees(e_, o0, 'm', p_, 'a')) AttachTo(0);
  }

 private:
  void AttachTo(int g) {
    NounGroupState& s = State(e_);
    // A later call overwrites an earlier one, which lets a step attach provisionally and go on
    // looking.
    if (s.positionTop >= 0) s.positionStack[s.positionTop].group = static_cast<int16_t>(g);
  }
  bool AgreesWithP(int k) { return Agrees(e_, k, 'n', p_, 'a'); }
  int StackedWord() { return TopEntry(e_); }

  // One round of the loop at record g; false stops the loop.
  bool Step(int& g) {
    if (!RecordsOpenAs(e_, g, "n")) return false;
    // A noun word with a conjunction reading also coordinates.
    if (RecordsOpenAs(e_, g, "c")) seen_ = true;
    const int og = Open(e_, g);
    // Plain agreement is tried before the other cases, which bend the number of a noun or
    // modifier.
    if (AgreesWithP(og)) return AttachAgreeing(g);
    if (CoordinatedSingular(g, og)) {
      AttachTo(g);
      return false;
    }
    if (g > 4 && RecordsOpenAs(e_, g - 5, "ndncd")) return DeChainAfterCoordination(g, og);
    if (g >= 2 && RecordsOpenAs(e_, g - 2, "nd")) {
      g -= 2;
      return true;
    }
    return LastResort(g);
  }

  bool AttachAgreeing(int& g) {
    // Attached before the superlative test, so this group remains the answer if no earlier one is
    // chosen.
    AttachTo(g);
    const bool superlative = Has(e_, p_, 'a', 31, 's') && Letter(e_, StartOf(e_, g), 't', 3) != 'a';
    if (superlative && g >= 2 && RecordsOpenAs(e_, g - 2, "nd")) {
      g -= 2;  // a superlative without a definite article belongs to the noun before de
      return true;
    }
    const int top = State(e_).groupTop;
    // After a coordination, an older group that does not directly follow a conjunction record
    // passes the modifier on to the first group. With top = 4 and g = 2, this happens when record
    // 1 is not a conjunction.
    if (seen_ && g < top && (g < 2 || !IsClass(e_, Open(e_, g - 1), 'c'))) AttachTo(0);
    return false;
  }

  bool CoordinatedSingular(int g, int og) {
    const int s = StartOf(e_, g);
    // A plural noun can be shared by singular adjectives, so the modifier needs a partner: an
    // agreeing adjective beyond a separator. For a modifier at 6 the partner is sought at 8, then
    // at 4.
    if (!(CanBeSingular(e_, p_, 'a') && CanBePlural(e_, og, 'n') && (IsClass(e_, s, 't') || IsClass(e_, s, 's')) &&
          Agrees(e_, og, 'n', p_, 'a', 1)))
      return false;
    for (int side : {1, -1})
      if (Valid(e_, p_ + 2 * side) && IsSeparator(e_, p_ + side) && IsClass(e_, p_ + 2 * side, 'a') &&
          Agrees(e_, p_ + 2 * side, 'a', p_, 'a'))
        return true;
    return false;
  }

  bool DeChainAfterCoordination(int& g, int og) {
    // With g = 5 the records 0 to 4 open as n, d, n, c, d. The head noun at record 0 is tried
    // first, then the noun at record 2, which is coordinated with the one at record 5.
    if (AgreesWithP(Open(e_, g - 5))) {
      AttachTo(g - 5);
      return false;
    }
    const int k = Open(e_, g - 3);
    if (Agrees(e_, k, 'n', og, 'n') && !CanBePlural(e_, k, 'n') && !CanBeSingular(e_, p_, 'a')) {
      AllowPluralAt(e_, P(k));
      // The answer is stored because the noun must go back to singular whether or not it agreed.
      const bool agrees = AgreesWithP(k);
      RestrictFeaturesAt(e_, P(k), 7, 1);
      if (agrees) {
        AttachTo(g - 3);
        return false;
      }
    } else if (AgreesWithP(k)) {
      AttachTo(g - 3);
      return false;
    }
    seen_ = true;
    g -= 5;
    return true;
  }

  bool LastResort(int& g) {
    const int top = State(e_).groupTop;
    const int w = StackedWord();
    if (g == 0 && RecordsOpenAs(e_, 0, "n") && top > 0 && seen_) {
      const int o0 = Open(e_, 0);
      if (!CanBeSingular(e_, w, 'a') && !CanBePlural(e_, o0, 'n')) {
        AllowPluralAt(e_, P(o0));
        if (AgreesWithP(o0)) {
          ResetMasks(e_);
          NarrowMasks(e_, o0);
          RestrictFeaturesAt(e_, P(o0), 7, 1);
          AttachTo(0);
        }
        return false;
      }
    }
    if (g > 3 && RecordsOpenAs(e_, g - 4, "ndncn")) return CoordinatedDeChain(g, w);
    if (g < 2 || !RecordsOpenAs(e_, g, "n") || !RecordsOpenAs(e_, g - 1, "c") || !RecordsOpenAs(e_, g - 2, "n"))
      return false;
    seen_ = true;
    g -= 2;
    return true;
  }

  bool CoordinatedDeChain(int& g, int w) {
    const int a = Open(e_, g), b = Open(e_, g - 2), c = Open(e_, g - 4);
    // The modifier must be plural only and all three nouns singular only. If the first noun c
    // could be plural, it might take the modifier alone, so the search moves back to it instead.
    // With g = 4, a, b and c are the nouns of records 4, 2 and 0.
    if (!CanBeSingular(e_, w, 'a') && !CanBePlural(e_, c, 'n') && !CanBePlural(e_, b, 'n') && !CanBePlural(e_, a, 'n')) {
      AllowPluralAt(e_, P(a));
      AllowPluralAt(e_, P(b));
      if (AgreesWithP(a) && AgreesWithP(b)) {
        ResetMasks(e_);
        // The masks are narrowed while a still allows plural; after the restriction below they
        // would no longer fit the plural modifier.
        NarrowMasks(e_, a);
        RestrictFeaturesAt(e_, P(a), 7, 1);
        RestrictFeaturesAt(e_, P(b), 7, 1);
        ApplyFeatureOp(e_, GetWordAt(e_, P(w)), 'a', 'x', kFeatureNumber, 1, -1, 0, -1, 0, -1, 0);
        AttachTo(g - 2);
        return false;
      }
    }
    g -= 4;
    return true;
  }

  CEngine* e_;
  int p_;
  // Set once the search has passed a coordination, and kept until the end of this one run.
  bool seen_ = false;
};

}  // namespace

}  // namespace noun_group

using namespace noun_group;

void AttachPostModifier(CEngine* e, int16_t& p) {
  if (e == nullptr) return;
  if (PushPosition(e, p)) CAttach(e, p).Run();
  ++p;
}

}  // namespace es_en
