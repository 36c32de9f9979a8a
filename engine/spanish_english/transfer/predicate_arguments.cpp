// The argument driver of a clause level, and the two scans that tie the
// level's prepositional nouns to its predicate's government frames.
#include <cstring>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/predicate_subject_internal.h"
#include "engine/spanish_english/valency/object_slots.h"

namespace es_en {

namespace predicate_args {
namespace {

bool ValidLevel(CEngine* e, int16_t k) { return e != nullptr && e->sentence != nullptr && k >= 0 && k < CLAUSE_LEVELS; }

// Verb codes 10 and 11 other than zeros (blank counts as zero).
bool HasReflexiveCodes(const LevelWords& w, CWord* verb) {
  const int a = w.CodeOf(verb, 'v', 10), b = w.CodeOf(verb, 'v', 11);
  return (a != 0 && a != '0') || (b != 0 && b != '0');
}

// The frame of the noun for the preposition before it blocks the verb's
// frames unless its second flag field is set.
bool NounKeepsPreposition(CEngine* e, int x) {
  GovernmentFrame f{};
  GetNounPrepFrameAt(e, &f, I16(x - 1), I16(x));
  uint16_t second = 0;
  std::memcpy(&second, f.spare, sizeof second);
  return f.subCode != 0 && second == 0;
}

bool NounClassAnimate(const LevelWords& w, int x) {
  return w.NounClass(x, kSemanticPersons) || w.Pron(x, 7, "ax");
}

bool FeatureFits(const LevelWords& w, int x, char letter, bool zeroCharMeansNone) {
  if (letter == 0 || (zeroCharMeansNone && letter == '0')) return true;
  const char set[2] = {letter, 0};
  return w.Has(x, 'n', kPosSecondSemantic, set);
}

// Tests 1 to 3 of the word rule: a prepositional noun the verb may take.
bool PrepositionalWord(const LevelWords& w, int x) {
  if (!(w.Noun(x) || w.Pron(x, 4, "fhij"))) return false;
  if (TestAdverbialWord(w.e, I16(x), w.k) != 0 || !w.Valid(x - 1) || !w.Prep(x - 1)) return false;
  if (w.Has(w.Predicate(), 'v', kPosVerbFamily, "2")) return false;
  return !NounKeepsPreposition(w.e, x);
}

// Runs rule over the positions after the predicate, then before it,
// leaving out the words between a pair of commas.
template <class Rule>
int ScanLevel(const LevelWords& w, Rule rule) {
  int result = 0;
  const int P = w.Predicate();
  bool inside = false;
  for (int x = P + 1; x <= w.End() && w.Valid(x); ++x) {
    if (w.Comma(x)) inside = !inside;
    if (!inside) result |= rule(x);
  }
  inside = false;
  for (int x = P - 1; x >= w.Start() && w.Valid(x); --x) {
    if (w.Comma(x)) inside = !inside;
    if (!inside) result |= rule(x);
  }
  return result;
}

// The frames of the predicate's verb readings that take x; each is handed
// to take, which answers its contribution.
template <class Take>
int ForMatchingFrames(const LevelWords& w, int x, bool markMode, Take take) {
  if (!PrepositionalWord(w, x)) return 0;
  const int c = w.CodeOf(x - 1, 'p', 3);
  CWord* verb = w.W(w.Predicate());
  const bool reflexive = HasReflexiveClitic(w.e, w.k, -1) != 0;
  int result = 0;
  for (int j = 0; verb != nullptr && j < verb->homonyms.Count(); ++j) {
    CHomonym* h = verb->homonyms.GetAt(j);
    if (h == nullptr || h->partOfSpeech != 'v') continue;
    for (int i = 0; i < kGovernmentFrames && h->governments[i].govCode != 0; ++i) {
      GovernmentFrame& f = h->governments[i];
      if (markMode && (f.govFlags & 1) != 0 && !reflexive) continue;
      const bool personalA = c == 'a' && f.govCode == 'A' && NounClassAnimate(w, x);
      const bool sameKind = c != 0 && static_cast<uint8_t>(f.govCode) == c && FeatureFits(w, x, f.featureLetter, markMode);
      if (personalA || sameKind) result |= take(f);
    }
  }
  return result;
}

}  // namespace
}  // namespace predicate_args

using namespace predicate_args;

int16_t MarkPrepositionalGovernment(CEngine* e, int16_t k, int16_t x) {
  if (!ValidLevel(e, k)) return 0;
  const LevelWords w{e, k};
  return I16(ForMatchingFrames(w, x, true, [x](GovernmentFrame& f) {
    f.word = x;
    return 1;
  }));
}

int16_t CollectGovernmentFlagsForWord(CEngine* e, int16_t k, int16_t x) {
  if (!ValidLevel(e, k)) return 0;
  const LevelWords w{e, k};
  return I16(ForMatchingFrames(w, x, false, [](GovernmentFrame& f) { return static_cast<int>(f.govFlags); }));
}

void ScanWordsAfterPredicate(CEngine* e, int16_t k) {
  if (!ValidLevel(e, k)) return;
  const LevelWords w{e, k};
  if (!w.Valid(w.Predicate())) return;
  ScanLevel(w, [&](int x) { return MarkPrepositionalGovernment(e, k, I16(x)); });
}

int16_t CollectWordFlagsAfterPredicate(CEngine* e, int16_t k) {
  if (!ValidLevel(e, k)) return 0;
  const LevelWords w{e, k};
  if (!w.Valid(w.Predicate())) return 0;
  return I16(ScanLevel(w, [&](int x) { return CollectGovernmentFlagsForWord(e, k, I16(x)); }));
}

void AssignPredicateArguments(CEngine* e, int16_t k) {
  if (!ValidLevel(e, k)) return;
  const LevelWords w{e, k};
  const int P = w.Predicate();
  CWordSlot* slot = w.Slot(P);
  if (slot == nullptr) return;
  FindClauseSubject(e, k);
  CWord* firstWord = w.Alt(P, slot->second);
  const bool auxiliaryFirst = w.Has(firstWord, 'v', kPosVerbFamily, "psdhtqI");
  CWord* decider = auxiliaryFirst && WordHasVerbFormOf(e, w.W(P), kInfinitiveForm) != 0 ? w.W(P) : firstWord;
  if (w.Has(decider, 'v', 14, "abrdvc") || HasReflexiveCodes(w, decider)) DetectReflexiveClitic(e, k, -1);
  if (w.Has(decider, 'v', 14, "bpvdc0")) DetectDirectObjectClitic(e, k, -1);
  FillObjectSlots(e, k, 'X');
  if (HasStarGovernmentFlag2At(e, I16(P)) != 0) {
    GroupSlot out{};
    MatchPredicateSubject(e, &out, k, 0);
  }
  const int16_t subject = GetSubjectWord(e, k, -1);
  if (HasSubject(e, k, -1) != 0 && IsObjectWord(e, k, subject, -1) != 0) {
    ClearObject(e, k, -1);
    FillObjectSlots(e, k, 'X');
    if (HasObject(e, k, -1) == 0) e->objects[k][0].word = subject;
  }
  uint8_t flags = HasSubject(e, k, -1) != 0 ? 2 : 4;
  if (HasReflexiveClitic(e, k, -1) != 0) flags |= 1;
  e->levelFlags[k] = flags;
}

}  // namespace es_en
