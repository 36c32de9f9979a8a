// The three clitic detectors: from the predicate leftwards, the first
// unstressed pronoun that belongs to the verb variant becomes the level's
// reflexive, direct-object or indirect-object clitic.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/valency/subject_agreement.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/predicate_subject_internal.h"

namespace es_en {

namespace predicate_args {
namespace {

enum class Detector { kReflexive, kDirect, kIndirect };

struct CliticScan : LevelWords {
  Detector kind;
  int P = -1;
  int variant = 0;
  bool nounInGroup = false;

  bool Candidate(int x) const {
    if (IsSubj(x) || IsObj(x)) return false;
    const int mark = Code(x, 405);
    if (mark == 'S' || mark == 'A') return false;
    return !nounInGroup || PronCode(x, 19) == 'I';
  }
  bool AgreesWith(int x, int alt) const { return CanBeSubjectAt(e, I16(x), Alt(P, alt)) != 0; }
  int HeadAlt(int x) const { CWord* w = W(x); return w != nullptr ? w->linkAlt : -1; }
  bool LinkHolds(int x) const { return HeadAlt(x) == -1 || HeadAlt(x) == variant; }
  // The clitic of an auxiliary group hangs on the word after the auxiliary.
  bool LinkedThroughAuxiliary(int x) const {
    return variant > 0 && variant == HeadAlt(x) + 1 && CodeOf(Alt(P, variant - 1), 'v', 18) == 'A';
  }
  bool GoesOn(int x) const {
    if (IsSubj(x) || Pron(x, 4, "edb")) return true;
    return kind == Detector::kReflexive ? IsObj(x) : PronCode(x, 19) == 'I';
  }
};

bool Prepare(CliticScan& s, CEngine* e, int16_t k, int16_t variant, Detector kind) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return false;
  s.e = e;
  s.k = k;
  s.kind = kind;
  s.P = e->predicate[k];
  CWordSlot* slot = s.Slot(s.P);
  if (slot == nullptr) return false;
  s.variant = variant < 0 ? slot->current : variant;
  if (s.Alt(s.P, s.variant) == nullptr) return false;
  for (int a = 0; a < s.variant; ++a) s.nounInGroup = s.nounInGroup || WordIsNoun(e, s.Alt(s.P, a)) != 0;
  return true;
}

bool IsAuxiliaryAlt(const CliticScan& s, int a) {
  CWord* w = s.Alt(s.P, a);
  return s.CodeOf(w, 'v', 18) == 'A' || LevelWords::InSet(s.CodeOf(w, 'v', kPosVerbFamily), kAuxiliaryTypes);
}

// The level's slot of the role for the variant is reused (a farther clitic
// replaces a nearer one); otherwise the clitic takes the first free slot.
void RecordClitic(const CliticScan& s, int x, char role) {
  CliticSlot& slot = role == 'R'   ? FindReflexiveCliticSlot(s.e, s.k, I16(s.variant))
                     : role == 'P' ? FindDirectObjectCliticSlot(s.e, s.k, I16(s.variant))
                                   : FindIndirectObjectCliticSlot(s.e, s.k, I16(s.variant));
  if (slot.role == role && s.Valid(slot.word)) {
    slot.word = I16(x);
    return;
  }
  SetCliticSlot(s.e, s.k, I16(x), I16(s.variant), role);
}

bool SubjectFlagOfFirstEntry(CWord* w) {
  CHomonym* h = FirstHomonym(w);
  return h != nullptr && h->valencyFrame != nullptr && SubjectFlag(h->valencyFrame[0]) != 0;
}

// Object detectors: the first 'x' pronoun that agrees with and hangs on the
// variant. An 'x' pronoun before a direct-object clitic ("se lo") is no
// object clitic of its own: the pair is dative + accusative ("se" standing
// for "le") or reflexive + accusative, and the scan ends without it.
int16_t DetectObjectClitic(CliticScan& s, bool auxiliaryLink) {
  bool afterDirectClitic = false;
  for (int x = s.P - 1; x >= s.Start() && s.Valid(x); --x) {
    if (afterDirectClitic && s.Pron(x, 3, "x")) return 0;
    if (s.Candidate(x) && s.Pron(x, 3, "x") && s.AgreesWith(x, s.variant) &&
        (s.LinkHolds(x) || (auxiliaryLink && s.LinkedThroughAuxiliary(x)))) {
      RecordClitic(s, x, s.kind == Detector::kDirect ? 'P' : 'I');
      return 1;
    }
    if (!s.GoesOn(x)) return 0;
    afterDirectClitic = afterDirectClitic || (s.Pron(x, 4, "d") && !s.Pron(x, 3, "x"));
  }
  return 0;
}

bool HasDativeFrame(CWord* w) {
  for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    for (int i = 0; i < VerbFrameCount(h); ++i) {
      VerbFrameEntry f{};
      if (ReadVerbFrame(h, I16(i), &f) && FrameDativeFlag(f) != 0) return true;
    }
  }
  return false;
}

}  // namespace
}  // namespace predicate_args

bool DetectReflexiveClitic(CEngine* e, int16_t k, int16_t variant) {
  using namespace predicate_args;
  CliticScan s{};
  if (!Prepare(s, e, k, variant, Detector::kReflexive)) return false;
  int chain = s.variant;
  while (chain > 0 && IsAuxiliaryAlt(s, chain - 1)) --chain;
  CWord* mainVerb = nullptr;
  for (int a = 0; a < s.AltCount(s.P) && mainVerb == nullptr; ++a)
    if (WordIsVerb(e, s.Alt(s.P, a)) != 0) mainVerb = s.Alt(s.P, a);
  const bool chainInfinitive = WordHasVerbFormOf(e, s.Alt(s.P, chain), kInfinitiveForm) != 0;
  bool recorded = false;
  for (int x = s.P - 1; x >= s.Start() && s.Valid(x); --x) {
    // "se" before "me"/"te"/...: the nearer pronoun goes with the farther one.
    if (s.In(x - 1) && s.Code(x - 1, 405) != 'S' && s.Code(x - 1, 405) != 'A' && x != s.Group() &&
        s.Pron(x - 1, 3, "x") && s.HeadAlt(x) == -1 && s.Pron(x, 3, "mdcb"))
      continue;
    bool accepted = s.Candidate(x) && s.Pron(x, 3, "mxdcb") && s.AgreesWith(x, chain) &&
                    (s.LinkHolds(x) || s.LinkedThroughAuxiliary(x));
    if (accepted && chainInfinitive && !s.Pron(x, 3, "x") && CanBeSubjectAt(e, I16(x), mainVerb) == 0 &&
        (!s.In(x - 1) || s.PronCode(x - 1, 3) != s.PronCode(x, 3)) && !SubjectFlagOfFirstEntry(mainVerb))
      accepted = false;
    if (accepted) {
      RecordClitic(s, x, 'R');
      recorded = true;
      continue;
    }
    if (!s.GoesOn(x)) break;
  }
  return recorded;
}

int16_t DetectDirectObjectClitic(CEngine* e, int16_t k, int16_t variant) {
  using namespace predicate_args;
  CliticScan s{};
  if (!Prepare(s, e, k, variant, Detector::kDirect)) return 0;
  return DetectObjectClitic(s, true);
}

int16_t DetectIndirectObjectClitic(CEngine* e, int16_t k, int16_t variant) {
  using namespace predicate_args;
  CliticScan s{};
  if (!Prepare(s, e, k, variant, Detector::kIndirect)) return 0;
  CWord* verb = s.Alt(s.P, s.variant);
  if (!HasDativeFrame(verb) && !s.Has(verb, 'v', 14, "ve")) return 0;
  return DetectObjectClitic(s, false);
}

}  // namespace es_en
