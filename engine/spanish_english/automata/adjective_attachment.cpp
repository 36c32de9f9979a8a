// Adjective-to-noun attachment over the noun-group word tests. Both left
// scans run down to the first valid position (1 in the word list, 0 in the
// sentence): a noun at sentence position 0 is a real answer.
#include "engine/spanish_english/automata/adjective_attachment.h"

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/noun_group_bounds.h"
#include "engine/spanish_english/core/noun_group_bounds_words.h"

namespace es_en {

using namespace group_words;

namespace {

bool Marked1E(CEngine* e, int p) { return V(e, p) && FindMarked1EHomonymAt(e, P(p)) != 0; }
bool SameEnclosure(CEngine* e, int a, int b) { return V(e, a) && V(e, b) && SameEnclosureAt(e, P(a), P(b)) != 0; }

// The leftward walk of both left scans: `scan.Step(a, next)` answers the
// result, or kGoOn to go on at `next` (one to the left unless it moves it).
constexpr int kGoOn = -100;

template <class Scan>
int WalkLeft(CEngine* e, int p, Scan& scan) {
  for (int a = p - 1; V(e, a);) {
    int next = a - 1;
    const int answer = scan.Step(a, next);
    if (answer != kGoOn) return answer;
    a = next;
  }
  return -1;
}

// --- FindModifiedNounRight ---------------------------------------------------------

// An adjective, or for a 'z' adjective also a pronominal adjective.
bool CoModifier(CEngine* e, int r, bool z) { return Is(e, r, 'a') || (z && Is(e, r, 's')); }

int ModifiedNounRight(CEngine* e, int p) {
  const bool z = Code(e, p, 'a', 30) == 'z';
  for (int r = p + 1; V(e, r + 1); ++r) {
    if (Is(e, r, 'n') && !(Is(e, r, 'a') && CommaOrConjunction(e, r - 1))) return r;
    if (CoModifier(e, r, z) || Quote(e, r)) continue;
    if (!CommaOrConjunction(e, r)) return -1;
    if (CoModifier(e, r + 1, z)) continue;
    if (!DegreeAdverbBefore(e, r + 1, "xyzwj", "a")) return -1;
    r += 1;  // the loop steps onto the adjective after the adverb
  }
  return -1;
}

// --- FindAgreeingNounLeft ----------------------------------------------------------

class CAgreeingNounLeft {
 public:
  CAgreeingNounLeft(CEngine* e, int p, char cls) : e_(e), p_(p), cls_(cls) { Narrow(p, cls); }

  int Run() { return WalkLeft(e_, p_, *this); }

 private:
  template <class Scan>
  friend int WalkLeft(CEngine* e, int p, Scan& scan);

  bool Narrow(int q, char cls) { return V(e_, q) && NarrowGenderNumber(e_, &gender_, &number_, P(q), cls) != 0; }
  bool AgreesWithP(int q, char cls) { return Agrees(e_, q, cls, p_, cls_); }
  // No separator passed, or a lies before the position just before it.
  bool BeforeSeparator(int a) const { return separator_ < 0 || a < separator_ - 1; }

  int Step(int a, int& next) {
    if (Is(e_, a, 'n') && BeforeSeparator(a)) {
      if (IsDe(e_, a - 1) && Is(e_, a - 2, 'n') && AgreesWithP(a - 2, 'n')) return a - 2;
      if (AnyOf(e_, a - 1, "th") && IsDe(e_, a - 2) && Is(e_, a - 3, 'n') && Narrow(a - 3, 'n') &&
          AgreesWithP(a - 3, 'n'))
        return a - 3;
      if (Narrow(a, 'n') && AgreesWithP(a, 'n')) return a;
    }
    if (Is(e_, a, 'a')) return Adjective(a);
    if (Is(e_, a, 'e')) {
      Narrow(a, 'e');  // agreement or not, the scan goes on
      return kGoOn;
    }
    if (Separator(e_, a)) return AfterSeparator(a, next);
    if (Is(e_, a, '0')) return kGoOn;
    if (!Is(e_, a, 'n') || AgreesWithP(a, 'n')) return -1;
    const int s = FindNounGroupStart(e_, P(a));
    if (!IsDe(e_, s - 1)) return -1;
    next = s - 2;
    return kGoOn;
  }

  int Adjective(int a) {
    if (!(Narrow(a, 'a') && AgreesWithP(a, 'a'))) return kGoOn;
    if (Code(e_, a, 'a', 6) == 'f' && Separator(e_, a - 1) && Is(e_, p_, 'n')) return -1;
    if (a == p_ - 1 && Code(e_, a, 'a', 6) == 'd') return -1;
    return kGoOn;
  }

  // A separator: the group before it may be a noun complement of an earlier noun.
  int AfterSeparator(int a, int& next) {
    separator_ = a;
    const int r = FindGroupNoun(e_, a, 0, 'a');
    if (!V(e_, r) || (AgreesWithP(r, 'n') && Narrow(r, 'n'))) return kGoOn;
    const int s = FindNounGroupStart(e_, P(r));
    if (!V(e_, s - 2) || !IsDe(e_, s - 1)) return kGoOn;
    if (Separator(e_, s - 2)) {
      next = s - 3;
      return kGoOn;
    }
    const int g = FindGroupNoun(e_, s - 1, 0, 'a');
    return V(e_, g) && AgreesWithP(g, 'n') && Separator(e_, p_ - 1) ? g : -1;
  }

  CEngine* e_;
  int p_;
  char cls_;
  int16_t gender_ = 7;
  int16_t number_ = 3;
  int separator_ = -1;
};

// --- FindNounOfAdjectiveLeft -------------------------------------------------------

bool AdjectiveOrParticipleAgreeing(CEngine* e, int noun, int k) {
  return NounAgreesWith(e, noun, k, 'a') || NounAgreesWith(e, noun, k, 'e');
}

class CNounOfAdjectiveLeft {
 public:
  CNounOfAdjectiveLeft(CEngine* e, int p) : e_(e), p_(p) {}

  int Run() { return WalkLeft(e_, p_, *this); }

 private:
  template <class Scan>
  friend int WalkLeft(CEngine* e, int p, Scan& scan);

  static constexpr int kNotDecided = -101;

  bool AdjectiveOrParticipleAt(int k) { return AnyOf(e_, k, "ae"); }
  bool Enclosed(int a) { return separator_ < 0 || SameEnclosure(e_, a, p_); }

  int Step(int a, int& next) {
    if (Is(e_, a, 'n') && Agrees(e_, a, 'n', p_, 'a')) {
      const int decided = separator_ < 0 ? PlainNoun(a) : NounAfterSeparator(a);
      if (decided != kNotDecided) return decided;
    }
    if (((CodeIn(e_, a, 'a', 6, "abde") && !CodeIn(e_, a, 'a', 6, "d") && Agrees(e_, a, 'a', p_, 'a')) ||
         (Is(e_, a, 'e') && Agrees(e_, a, 'e', p_, 'a'))) &&
        Enclosed(a)) {
      separator_ = -1;
      return kGoOn;
    }
    if (Marked1E(e_, a) && IsDe(e_, a - 1) && Enclosed(a)) {
      separator_ = -1;
      next = a - 2;
      return kGoOn;
    }
    if (Separator(e_, a) && separator_ < 0) {
      separator_ = a;
      if (Is(e_, a, 'c') && Letter(e_, a - 1) == ',') {  // ", y" counts from the comma
        separator_ = a - 1;
        next = a - 2;
      }
      return kGoOn;
    }
    if (Is(e_, a, '0') || Quote(e_, a) || OpeningBracket(e_, a) || AdverbBeforeModifier(a)) return kGoOn;
    if (Is(e_, a, 'n') && Separator(e_, a - 1) && Is(e_, a - 2, 'n') && IsDe(e_, a - 3) && V(e_, a - 4)) {
      next = a - 4;
      return kGoOn;
    }
    if (Is(e_, a, 'h') && !Is(e_, a, 't')) {
      numeral_ = a;
      return kGoOn;
    }
    return Is(e_, a, 'k') && Code(e_, a, 'k', 3) == 'x' ? kGoOn : -1;
  }

  // An adverb before an adjective or participle, or before a second adverb and then one.
  bool AdverbBeforeModifier(int a) {
    return Is(e_, a, 'd') &&
           (AdjectiveOrParticipleAt(a + 1) || (Is(e_, a + 1, 'd') && AdjectiveOrParticipleAt(a + 2)));
  }

  // An agreeing noun with no separator passed: everything up to p is its.
  // A de right after the noun ends the check too: the scan only comes here
  // over a noun complement it passed, so the noun is the answer.
  int PlainNoun(int a) {
    int k = a + 1;
    while (k < p_ && (AdjectiveOrParticipleAgreeing(e_, a, k) ||
                      (Is(e_, k, 'd') && AdjectiveOrParticipleAgreeing(e_, a, k + 1)) || Separator(e_, k) ||
                      AnyOf(e_, k, "hkd")))
      ++k;
    return k == p_ || (k == a + 1 && IsDe(e_, k)) ? a : -1;
  }

  int NounAfterSeparator(int a) {
    if (numeral_ >= 0 && !CodeIn(e_, a, 'n', 31, "6")) return -1;
    if (Letter(e_, separator_) == ',') return AfterComma(a);
    if (a == p_ - 4 && IsDe(e_, a + 1) && Marked1E(e_, a + 2) && separator_ == a + 3) return a;
    return kNotDecided;
  }

  // The words after the comma up to p must be modifiers with a separator of
  // their own well before where the check stops.
  int AfterComma(int a) {
    int inner = -1;
    int k = separator_ + 1;
    for (; k < p_; ++k) {
      if (Separator(e_, k)) {
        inner = k;
        continue;
      }
      if (!(AdjectiveOrParticipleAt(k) || Is(e_, k, 'h') || AdverbBeforeAdjectiveOrParticiple(k))) break;
    }
    return inner >= 0 && inner < k - 1 ? a : -1;
  }
  bool AdverbBeforeAdjectiveOrParticiple(int k) { return Is(e_, k, 'd') && AdjectiveOrParticipleAt(k + 1); }

  CEngine* e_;
  int p_;
  int separator_ = -1;
  int numeral_ = -1;
};

}  // namespace

int16_t FindModifiedNounRight(CEngine* engine, int16_t pos) {
  if (!CodeIn(engine, pos, 'a', 6, "afe")) return kNotPreModifyingAdjective;
  return P(ModifiedNounRight(engine, pos));
}

int16_t FindAgreeingNounLeft(CEngine* engine, int16_t pos, char cls) {
  if (!V(engine, pos)) return -1;
  return P(CAgreeingNounLeft(engine, pos, cls).Run());
}

int16_t FindNounOfAdjectiveLeft(CEngine* engine, int16_t pos) {
  if (!V(engine, pos)) return -1;
  return P(CNounOfAdjectiveLeft(engine, pos).Run());
}

}  // namespace es_en
