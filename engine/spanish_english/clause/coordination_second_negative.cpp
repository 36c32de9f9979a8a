// Second scan: coordination with the negative particle "ni". Members joined
// by it fold into one position; an inner particle reads "nor" (or "or"), an
// opening one is taken into the first member or reads "neither" (or
// "either"); the members are marked 'i' at code 12 (adjectives: 8).
#include <cstring>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/clause/coordination_second.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace coordination {

namespace {

constexpr char kSecondReadingMark[] = "\x1F";

bool NegativeAt(CEngine* e, int p) { return Exists(e, p) && CodeAt(e, p, 'k', 3) == 'i'; }

// The second reading's short code becomes the mark of a second rendering.
void MarkSecondReading(CWord* w) {
  if (w == nullptr || w->homonyms.Count() < 2) return;
  CHomonym* h = w->homonyms.GetAt(1);
  if (h == nullptr) return;
  std::memset(h->shortCode, 0, sizeof h->shortCode);
  std::strncpy(h->shortCode, kSecondReadingMark, kShortCodeMax);
}

// An inner particle: "nor", and "or" as its second reading.
void GiveInnerRenderings(CEngine* e, int x) {
  if (!Exists(e, x)) return;
  SetTranslationAt(e, I16(x), "nor");
  AddTranslationToHomonymAt(e, I16(x), 1, "or", 0);
  MarkSecondReading(At(e, x));
}

// An opening particle: "neither", and "either" as its second reading.
void GiveOpeningRenderings(CEngine* e, int x) {
  CWord* w = FirstAlt(e, x);
  if (w == nullptr) return;
  WordSetTranslation(e, w, "neither");
  WordAddTranslationToHomonym(e, w, 1, "either", 0);
  MarkSecondReading(w);
}

void MarkMember(CEngine* e, int m) {
  if (!Exists(e, m)) return;
  SetCodeOfClassAt(e, I16(m), NounAt(e, m) ? 'n' : 'm', 12, 'i');
}

void MarkNounNegated(CEngine* e, int p) {
  SetCodeOfClassAt(e, I16(p), 'n', 12, 'i');
  SetCodeOfClassAt(e, I16(p), 'n', 13, '1');
}

// The particle at x goes into the span of y's first word; x is deleted.
void AbsorbParticle(CEngine* e, int x, int y) {
  CWord* into = FirstAlt(e, y);
  if (!Exists(e, x) || into == nullptr) return;
  e->wordInfo.MergeSpans(GetWordIdAt(e, I16(x)), into->wordId);
  DeleteWordAt(e, I16(x));
}

// An opening particle before p is absorbed; answers p's new index.
int AbsorbOpeningParticle(CEngine* e, int p, int16_t k) {
  if (!InLevel(e, p - 1, k) || !NegativeAt(e, p - 1)) return p;
  AbsorbParticle(e, p - 1, p);
  return p - 1;
}

// The complements between p and q fold into p, each preposition rendered
// for the group's government; answers the new q.
int FoldComplements(CEngine* e, int p, int q) {
  while (q > p) {
    GovernmentFrame g{};
    GetGovernmentForNextPrep(e, &g, I16(p), 'n');
    if (!Found(g)) {
      GovernmentFrame f{};
      GetNounPrepFrameAt(e, &f, I16(p + 1), I16(p + 2));
      if (Found(f)) KeepHomonymsForPrepositionClassAt(e, I16(p + 2), static_cast<char>(PrepositionCode(e, p + 1)));
    } else {
      TranslatePrepositionAfterGovernor(e, I16(p + 1), CurrentOf(e, p), g.subCode);
    }
    MakeObjectForm(e, p + 2);
    if (!Join(e, p, p + 2, p)) break;
    q -= 2;
  }
  return q;
}

// The prepositional complements after q; answers the last one's member.
int SkipComplements(CEngine* e, int q, int16_t k) {
  int r = q;
  while (InLevel(e, r + 2, k) && PrepositionAt(e, r + 1) && NominalAt(e, r + 2)) r += 2;
  return r;
}

}  // namespace

// Rule 35. Particle before a member whose first word is an adverb 'f'.
PhraseStep AbsorbParticleBeforeAdverbGroup(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p - 1, k) || !NominalAt(e, p) || CodeOf(e, FirstAlt(e, p), 'd', 3) != 'f' || !NegativeAt(e, p - 1))
    return PhraseStep::kNextRule;
  WordSetTranslation(e, FirstAlt(e, p), "@");
  MarkNounNegated(e, p);
  AbsorbParticle(e, p - 1, p);
  s.pos = I16(p - 1);
  return PhraseStep::kNextRule;
}

// Rule 36. Member, particle, member, ...
PhraseStep JoinNegativeMembers(CEngine* e, CoordinationScan& s, int16_t k) {
  int p = s.pos;
  if (!NominalAt(e, p) || !InLevel(e, p + 2, k) || !NegativeAt(e, p + 1) ||
      CodeOf(e, FirstAlt(e, p + 2), 'd', 3) == 'f' || !NominalAt(e, p + 2))
    return PhraseStep::kNextRule;
  MarkMember(e, p);
  bool joinedOnto = false;
  while (InLevel(e, p + 2, k) && NegativeAt(e, p + 1) && NominalAt(e, p + 2)) {
    GiveInnerRenderings(e, p + 1);
    const int16_t first = FirstHeadOf(e, p), last = LastHeadOf(e, p);
    const bool coordination = NounAt(e, p) && first < last;
    bool ok;
    if (coordination && (joinedOnto || (WordSingular(e, AltOf(e, p, first), 0) && WordPlural(e, AltOf(e, p, last), 0) &&
                                        WordPlural(e, At(e, p + 2), 0)))) {
      Link(e, p + 2, p, last);
      ok = Join(e, p, p + 2, p);
      joinedOnto = true;
    } else {
      AllowPlural(e, p);
      AllowPlural(e, p + 2);
      Link(e, p + 2, p, CurrentOf(e, p));
      ok = Join(e, p, p + 2, p + 2);
    }
    if (!ok) break;
  }
  MarkMember(e, p);
  p = AbsorbOpeningParticle(e, p, k);
  s.pos = I16(p);
  return PhraseStep::kSamePosition;
}

// Rule 37. Member, comma, particle, member, ...
PhraseStep JoinNegativeMembersAfterComma(CEngine* e, CoordinationScan& s, int16_t k) {
  int p = s.pos;
  const auto member = [&](int x) { return NominalAt(e, x) && !HasAt(e, x, 'm', 5, 'o'); };
  if (!member(p) || !InLevel(e, p + 3, k) || !IsCommaAt(e, p + 1) || !NegativeAt(e, p + 2) || !member(p + 3))
    return PhraseStep::kNextRule;
  MarkMember(e, p);
  while (InLevel(e, p + 3, k) && IsCommaAt(e, p + 1) && NegativeAt(e, p + 2) && NominalAt(e, p + 3)) {
    GiveInnerRenderings(e, p + 2);
    AllowPlural(e, p);
    AllowPlural(e, p + 3);
    Link(e, p + 3, p, CurrentOf(e, p));
    if (!Join(e, p, p + 3, p + 3)) break;
  }
  MarkMember(e, p);
  p = AbsorbOpeningParticle(e, p, k);
  s.pos = I16(p);
  return PhraseStep::kSamePosition;
}

// Rule 38. Preposition, member, particle, preposition, member, ...
PhraseStep JoinNegativePrepositionalMembers(CEngine* e, CoordinationScan& s, int16_t k) {
  int p = s.pos;
  const unsigned char prep = PrepositionCode(e, p - 1);
  if (!InLevel(e, p - 1, k) || !InLevel(e, p + 3, k) || !NominalAt(e, p) || !NegativeAt(e, p + 1) ||
      !PrepositionAt(e, p + 2) || PrepositionCode(e, p + 2) != prep || !NominalAt(e, p + 3))
    return PhraseStep::kNextRule;
  MarkMember(e, p);
  int q = p;
  int t = p + 3;
  for (int guard = e->sentence->Count(); guard > 0 && InLevel(e, t, k) && NegativeAt(e, q + 1) &&
                                         PrepositionCode(e, q + 2) == prep && NominalAt(e, q + 3);
       --guard) {
    q = FoldComplements(e, p, q);
    GiveInnerRenderings(e, q + 1);
    MakeObjectForm(e, p + 3);
    if (!Join(e, p, q + 3, q + 3)) break;
    q = SkipComplements(e, q, k);
    t = q + 3;
  }
  MarkMember(e, p);
  p = AbsorbOpeningParticle(e, p, k);
  if (InLevel(e, p - 2, k) && PrepositionAt(e, p - 1) && NegativeAt(e, p - 2)) {
    AbsorbParticle(e, p - 2, p - 1);
    --p;
  }
  s.pos = I16(p);
  return PhraseStep::kSamePosition;
}

// Rule 39. Preposition, member, comma, particle, preposition, member, ...
PhraseStep JoinNegativePrepositionalMembersAfterComma(CEngine* e, CoordinationScan& s, int16_t k) {
  int p = s.pos;
  const unsigned char prep = PrepositionCode(e, p - 1);
  if (!InLevel(e, p - 1, k) || !InLevel(e, p + 4, k) || !NominalAt(e, p) || !IsCommaAt(e, p + 1) ||
      !NegativeAt(e, p + 2) || !PrepositionAt(e, p + 3) || PrepositionCode(e, p + 3) != prep || !NominalAt(e, p + 4))
    return PhraseStep::kNextRule;
  MarkMember(e, p);
  int q = p;
  int t = p + 4;
  for (int guard = e->sentence->Count(); guard > 0 && InLevel(e, t, k) && IsCommaAt(e, q + 1) && NegativeAt(e, q + 2) &&
                                         PrepositionCode(e, q + 3) == prep && NominalAt(e, q + 4);
       --guard) {
    q = FoldComplements(e, p, q);
    GiveInnerRenderings(e, q + 2);
    MakeObjectForm(e, p + 4);
    if (!Join(e, p, q + 4, q + 4)) break;
    SetLetter(e, p, 404, ',');
    q = SkipComplements(e, q, k);
    t = q + 4;
  }
  MarkMember(e, p);
  p = AbsorbOpeningParticle(e, p, k);
  s.pos = I16(p);
  return PhraseStep::kSamePosition;
}

// Rule 40. Particle before a noun: taken into its span.
PhraseStep AbsorbParticleBeforeNoun(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p - 1, k) || !NounAt(e, p) || !NegativeAt(e, p - 1) ||
      (InLevel(e, p - 2, k) && (SeparatorAt(e, p - 2) || PrepositionAt(e, p - 2))))
    return PhraseStep::kNextRule;
  MarkNounNegated(e, p);
  AbsorbParticle(e, p - 1, p);
  s.pos = I16(p - 1);
  return PhraseStep::kNextRule;
}

// Rule 41. Adjective, particle, adjective, ...
PhraseStep JoinNegativeAdjectives(CEngine* e, CoordinationScan& s, int16_t k) {
  int p = s.pos;
  if (!AdjectiveAt(e, p) || !InLevel(e, p + 2, k) || !NegativeAt(e, p + 1) || !AdjectiveAt(e, p + 2))
    return PhraseStep::kNextRule;
  while (InLevel(e, p + 2, k) && NegativeAt(e, p + 1) && AdjectiveAt(e, p + 2)) {
    GiveInnerRenderings(e, p + 1);
    SetCodeOfClassAt(e, I16(p), 'a', 8, 'i');
    if (!Join(e, p, p + 2, p + 2)) break;
  }
  SetCodeOfClassAt(e, I16(p), 'a', 8, 'i');
  if (InLevel(e, p - 1, k) && NegativeAt(e, p - 1)) {
    GiveOpeningRenderings(e, p - 1);
    if (Join(e, p - 1, p, p)) --p;
  }
  if (InLevel(e, p - 1, k) && NounAt(e, p - 1) && AgreesAt(e, p - 1, 'n', p, 'a', 0) != 0 && Join(e, p - 1, p, p - 1))
    --p;
  s.pos = I16(p);
  return PhraseStep::kSamePosition;
}

// Rule 42. Particle, adverb, particle, preposition, noun.
PhraseStep JoinNegativeAdverbPhrase(CEngine* e, CoordinationScan& s, int16_t k) {
  int p = s.pos;
  if (!AdverbAt(e, p) || !NegativeAt(e, p - 1) || !Exists(e, p + 3) || !NegativeAt(e, p + 1) ||
      !PrepositionAt(e, p + 2) || !NounAt(e, p + 3))
    return PhraseStep::kNextRule;
  GiveInnerRenderings(e, p + 1);
  if (CHomonym* h = FirstHomonym(At(e, p + 2))) {
    const int16_t v = h->governments[0].govValue;
    RunPropagatePrepositionValue(e, k, I16(p + 3), v);
    RunStageHook(g_stageHooks.translateDirectionPreposition, e, I16(p + 3), v, 0);
  }
  if (!Join(e, p, p + 3, p)) return PhraseStep::kNextRule;
  SetCodeOfClassAt(e, I16(p), 'd', 23, 'i');
  GiveOpeningRenderings(e, p - 1);
  if (Join(e, p - 1, p, p)) --p;
  s.pos = I16(p);
  return PhraseStep::kNextRule;
}

// Rule 43. Conjunction, negative adverb '7', noun: "nor", the conjunction left
// out.
PhraseStep JoinConjunctionNegativeAdverb(CEngine* e, CoordinationScan& s, int16_t k) {
  int p = s.pos;
  if (!InLevel(e, p - 2, k) || !NounAt(e, p) || AdverbCode(e, p - 1) != '7' || !ConjunctionAt(e, p - 2))
    return PhraseStep::kNextRule;
  SetTranslationAt(e, I16(p - 1), "nor");
  if (!Join(e, p - 1, p, p)) return PhraseStep::kNextRule;
  --p;
  SetTranslationAt(e, I16(p - 1), "@");
  s.pos = I16(p);
  return PhraseStep::kNextRule;
}

}  // namespace coordination

}  // namespace es_en
