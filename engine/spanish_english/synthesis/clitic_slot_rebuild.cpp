// RebuildCliticSlots: each clitic of a level counted once and bound to the
// right verb of a joined verb group, before the arguments are placed.
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/subject_fit.h"
#include "engine/spanish_english/synthesis/clitic_slot_rebuild.h"
#include "engine/spanish_english/synthesis/verb_frames.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/valency/subject_agreement.h"

namespace es_en {

using namespace clause_args;

namespace {

// The last slot is left out of the walks in BindEnclitics, while HoldsClitics looks at all slots.
constexpr int kWalkedClitics = kCliticSlots - 1;  // slots 0 to 6

// A reference to the live slot. The loops copy it before they edit, since a removal can change
// what stands at index i.
CliticSlot& ClSlot(const Level& L, int i) { return L.e->clitics[L.k][i]; }

// The alternative a slot names, at its own predicate position.
CWord* NamedAlt(const Level& L, const CliticSlot& s) {
  // A slot without a valid position of its own falls back to the level's predicate.
  const int16_t pos = L.V(s.predicatePos) ? s.predicatePos : L.P();
  return GetWordAtAlt(L.e, pos, s.predicateVariant);
}

// Step 1: enclitics of a verb group.
void BindEnclitics(const Level& L) {
  CEngine* e = L.e;
  bool infinitive = false;
  // Needs an infinitive after the group's first verb: with groupFirst 0 and groupLast 2,
  // alternatives 1 and 2 are tried. A group of one verb never enters the loop.
  for (int16_t v = I16(L.gF() + 1); v <= L.gL() && !infinitive; ++v) infinitive = L.AltInfinitive(v);
  if (!infinitive || L.Alt(L.gF()) == nullptr || WordIsVerb(e, L.Alt(L.gF())) == 0) return;
  bool boundLast = false;
  // Stops at the first empty slot, so the slots must be filled without gaps.
  for (int i = 0; i < kWalkedClitics && L.V(ClSlot(L, i).word);) {
    const CliticSlot s = ClSlot(L, i);
    if (!IsEnclitic(e, s.word)) {
      ++i;
      continue;
    }
    const int16_t v = s.predicateVariant;
    if (v == L.gL()) boundLast = true;
    CWord* clitic = GetWordAt(e, s.word);
    CWord* named = NamedAlt(L, s);
    const bool namedInfinitive = named != nullptr && WordIsInfinitive(e, named) != 0;
    // An enclitic not yet linked is dropped from a verb that is neither the last of the group nor
    // an infinitive. The index stays, because the slot at i has changed and must be read again.
    if (clitic->linkAlt == -1 && v != L.gL() && !namedInfinitive) {
      SetCliticSlot(e, L.k, -1, v, s.role);
      continue;
    }
    // Links the enclitic to its verb once; later slots with the same word find linkAlt set and
    // leave it. With groupFirst 0 and groupLast 2, an infinitive at 1 gives link 1 and the last
    // verb gives link 2, but an infinitive at 0 stays unlinked.
    if (clitic->linkAlt == -1 && ((v > L.gF() && namedInfinitive) || v == L.gL())) clitic->linkAlt = v;
    ++i;
  }
  // Once an enclitic belongs to the last verb, the clitics that are not enclitics lose their
  // entries for that verb.
  if (!boundLast) return;
  for (int i = 0; i < kWalkedClitics && L.V(ClSlot(L, i).word);) {
    const CliticSlot s = ClSlot(L, i);
    if (!IsEnclitic(e, s.word) && s.predicateVariant == L.gL()) {
      RemoveClitic(e, L.k, s.role, s.word, s.predicateVariant);
      continue;
    }
    ++i;
  }
}

// Step 2 (and step 1 of the argument placement): variants past the slot.
void PullVariantsIntoRange(const Level& L) {
  // Variants index the predicate's alternatives. With 3 alternatives the last is 2, so a variant
  // of 4 becomes groupLast (say 2), while a variant of exactly 2 is kept.
  const int16_t last = I16(L.Count() - 1);
  const int16_t target = L.gL() > L.gF() ? L.gL() : L.gF();
  if (L.HasR() && L.RVariant() > last) GetReflexiveCliticVariant(L.e, L.k) = target;
  if (L.HasP() && L.PVariant() > last) GetDirectObjectCliticVariant(L.e, L.k) = target;
}

// Steps 3 to 5: a reflexive of a verb group.
void SettleGroupReflexive(const Level& L) {
  CEngine* e = L.e;
  const int16_t gF = L.gF(), gL = L.gL();
  // The same reflexive held for the first and the last verb, and also as subject: the first verb's
  // entry goes, the last verb's stays.
  if (gF < gL && L.HasR(gL) && L.HasR(gF) && L.IsSubj(L.RClitic()) && HasGovernmentFlagsAt(e, L.P(), 4) == 0)
    RemoveClitic(e, L.k, 'R', L.RClitic(), gF);
  const ValencySlot* first = L.FirstValencyOf(gF);
  const bool matched = Matched(first);
  // The match is tested before first is dereferenced; an unmatched valency counts as no reflexive
  // use.
  const bool reflexiveUse = matched && ReflexiveUse(const_cast<ValencySlot&>(*first)) != 0;
  if (L.HasR() && L.HasR(gF) && L.PInfinitive()) {
    const int16_t s = L.SubjWord();
    // Holds when no candidate follows the predicate and no subject does either, unless 'a'
    // introduces it. With the predicate at 4 and the subject at 6, it holds only if position 5 is
    // the preposition 'a'.
    const bool late = (!L.HasC() || L.C() <= L.P()) &&
                      (!L.HasSubj() || s <= L.P() || PrepositionWith(e, I16(s - 1), 'a'));
    const bool free = !L.HasR(gL) || !(L.PVerbIn(136, "i") || L.PVerbIn(137, "i")) || late;
    if (free && reflexiveUse) InitCliticSlots(e, L.k, L.RClitic(), gF, 'R');
  }
  // The clitic is held as both 'R' and 'P' and the valency is not reflexive, so the 'R' entry of
  // the first verb is emptied and 'P' remains. This excludes the step above, which needs a
  // reflexive valency.
  if (L.HasR() && L.HasP() && L.HeldByP(L.RClitic()) && L.PInfinitive() && matched && !reflexiveUse)
    SetReflexiveClitic(e, L.k, -1, gF);
}

// Step 6: a one-verb candidate that cannot agree with a clitic.
void CheckCandidateAgreement(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasC() || L.gF() != L.gL()) return;
  const int16_t c = L.C();
  // A candidate of several classes, or one whose role is already 'S', gives no reliable agreement
  // and is not judged.
  const bool single = HasSingleClassAt(e, c) != 0 && GetRoleAt(e, c) != 'S';
  if (single && L.HasR() && AgreeAnyClassAt(e, c, L.RClitic(), 4) == 0) L.ClearReflexive();
  if (single && L.HasP() && AgreeAnyClassAt(e, c, L.PClitic(), 4) == 0) L.ClearDirectObject();
}

// Steps 7 and 8: enclitic objects that belong to another verb of the group.
void SettleEncliticObjects(const Level& L) {
  CEngine* e = L.e;
  for (int o = 0; o < kObjectSlots && L.V(e->objects[L.k][o].word);) {
    const GroupSlot s = e->objects[L.k][o];
    CWord* w = GetWordAt(e, s.word);
    // linkAlt names the verb the enclitic belongs to, and BindEnclitics may have just set it; that
    // is why this step has to come later. An object entry for another alternative of the same
    // predicate is cleared.
    if (w->linkPos == s.predicatePos && IsEnclitic(e, s.word) && w->linkAlt != s.predicateVariant) {
      ClearObjectWord(e, L.k, s.word, s.predicateVariant);
      // After a clear the next object may have moved down to o, so o normally stays. If the same
      // word is still there, stepping on prevents an endless loop.
      if (L.V(e->objects[L.k][o].word) && e->objects[L.k][o].word == s.word) ++o;  // nothing moved
      continue;
    }
    ++o;
  }
  const int16_t gF = L.gF(), gL = L.gL();
  if (!L.HasObj() || !IsEnclitic(e, L.ObjWord()) || !L.AltInfinitive(gL) || gF >= gL ||
      WordIsVerb(e, L.Alt(gF)) == 0 || !L.HasObj(gF) || L.HasObj(gL))
    return;
  const int16_t w = GetObjectWord(e, L.k, gF);
  // Here only the first verb holds the object although the last is an infinitive; the entry
  // survives only if the enclitic is linked to the first verb.
  if (L.V(w) && GetWordAt(e, w)->linkAlt != gF) ClearObject(e, L.k, gF);
}

// Case A of step 9: the reflexive of an embedded infinitive against the
// enclosing clause.
void ReflexiveOfEmbeddedClause(const Level& L) {
  CEngine* e = L.e;
  const int16_t r = L.RClitic();
  const int16_t p0 = e->predicate[0];
  const int16_t s0 = e->clauseStart[1];
  bool cannot = CanBeSubjectOfVerbPos(e, r, p0) == 0;
  // With the embedded clause starting at 6, position 5 must be a separator and position 4 a group
  // with role 'S'; its further verb is then a second test the clitic can fail.
  if (!cannot && Valid(e, I16(s0 - 2)) && IsSeparatorAt(e, I16(s0 - 1)) != 0 && GetRoleAt(e, I16(s0 - 2)) == 'S') {
    // The further verb alternative itself is the verb tested.
    const int16_t alt = FindNextVerbAlternative(e, I16(s0 - 2), 0);
    CWord* verb = alt >= 0 ? GetWordAtAlt(e, I16(s0 - 2), alt) : nullptr;
    if (verb != nullptr && CanBeSubjectAt(e, r, verb) == 0) cannot = true;
  }
  if (cannot) {
    VerbPattern f = LevelPattern(e, 0);
    const int16_t code = Valid(e, r) ? GetPronounCode3At(e, r) : -1;
    const bool framed = Valid(e, f.position);
    const int16_t o0 = GetObjectWord(e, 0, -1), s0w = GetSubjectWord(e, 0, -1);
    // The clitic cannot be the enclosing verb's subject, so a match is sought there: an object or
    // subject with the same pronoun code, or a '<' object that agrees. A match keeps the clitic as
    // reflexive and drops it as subject; without one the reflexive is cleared.
    if (framed && ObjectCode(f) != 0 && HasObject(e, 0, -1) != 0 && Valid(e, o0) && GetPronounCode3At(e, o0) == code)
      L.DropSubject();
    else if (framed && SubjectSubCode(f) != 0 && HasSubject(e, 0, -1) != 0 && Valid(e, s0w) &&
             GetPronounCode3At(e, s0w) == code)
      L.DropSubject();
    else if (HasObject(e, 0, -1) != 0 && e->objects[0][0].subCode == '<' && AgreeAnyClassAt(e, o0, r, 0) != 0)
      L.DropSubject();
    else
      L.ClearReflexive();
    return;
  }
  CWord* first = GetWordAtAlt(e, p0, 0);
  if (first == nullptr || WordHasVerbFeatureRow(e, first, kFeatureVerbForm, 256, -1, 0, -1, 0) == 0) {
    L.DropSubject();
    return;
  }
  // Trial: a copy of the imperative without its imperative value, inserted
  // before the enclosing predicate and deleted again.
  if (InsertWordAt(e, p0, first) == 0) {
    L.DropSubject();
    return;
  }
  CWord* copy = GetWordAt(e, p0);
  ApplyVerbFeatureOp(e, copy, '-', kFeatureVerbForm, 256, -1, 0, -1, 0, -1, 0);
  // The clitic's position is read again: r was taken before the insertion moved the words from p0
  // on.
  if (CanBeSubjectOfVerbPos(e, L.RClitic(), p0) != 0)
    L.DropSubject();
  else
    L.ClearReflexive();
  // Both outcomes must reach this line, or the trial word would stay in the sentence.
  DeleteWordAt(e, p0);
}

// Step 9: a reflexive clitic that is also the subject.
void ReflexiveTakenAsSubject(const Level& L) {
  CEngine* e = L.e;
  // The clitic must fill both roles for the same verb alternative, with no direct object clitic
  // beside it.
  if (L.HasP() || !L.HasR() || !L.HasSubj() || !L.IsSubj(L.RClitic()) || !L.HasSubj(L.RVariant())) return;
  CWord* head = L.V(L.P()) ? SkipPrepositionPronounAltsAt(e, L.P()) : nullptr;
  const bool shape = !PronounIn(e, L.SubjWord(), 3, "x") && head != nullptr && WordIsInfinitive(e, head) != 0 &&
                     L.PVerbIn(44, "abcd");
  if (shape && L.k == 1 && Valid(e, e->predicate[0])) {
    ReflexiveOfEmbeddedClause(L);
    return;
  }
  // subClauseCur counts from 1 and 0 means none, so 1 reads subClauses[0]; the range test has to
  // come before the access.
  const int16_t cur = e->subClauseCur;
  const bool outer = shape && L.k == 0 && cur > 0 && cur <= SUB_CLAUSE_MAX && Valid(e, e->subClauses[cur - 1].verb);
  // One of the two roles goes in either case; the reflexive is given up only when the clitic
  // cannot be the subject of the subclause's verb.
  if (outer && CanBeSubjectOfVerbPos(e, L.RClitic(), e->subClauses[cur - 1].verb) == 0)
    L.ClearReflexive();
  else
    L.DropSubject();
}

// Steps 10 and 11: clitics taken as the candidate; a postponed subject.
void SettleCandidate(const Level& L) {
  CEngine* e = L.e;
  // Runs before the postponed subject is considered, so a reflexive still held below is not the
  // candidate itself.
  if (L.HasC() && L.HasR() && L.C() == L.RClitic()) L.ClearReflexive();
  if (L.HasC() && L.HasP() && L.C() == L.PClitic()) L.ClearDirectObject();
  if (!L.HasC() || !L.HasSubj() || !L.HasR() || L.HasP() || HasNounCode32At(e, L.C(), 'q') == 0) return;
  const int16_t s = L.SubjWord();
  if (L.AltStarGovernment(L.gL()) || CheckSubjectCandidateAfter(e, s, e->clauseStart[L.k], L.k) == 0) return;
  if (TestSubjectVerbAgreement(e, s, L.P()) != 0) {
    // The word moves from subject to candidate, and dropping the subject keeps it from being held
    // twice. The old candidate is replaced only if the postponed word agrees with the predicate.
    L.SetC(s);
    L.DropSubject();
  }
}

// Some clitic slot of the level holds a word.
bool HoldsClitics(const Level& L) {
  for (int i = 0; i < kCliticSlots; ++i)
    if (L.V(ClSlot(L, i).word)) return true;
  return false;
}

}  // namespace

// Also step 1 of the argument placement.
void clause_args::PullCliticVariantsIntoRange(CEngine* e, int16_t k) {
  // The argument placement calls this directly, so it repeats the checks that RebuildCliticSlots
  // makes for its own steps.
  if (e != nullptr && ValidLevel(k) && Valid(e, e->predicate[k])) PullVariantsIntoRange(Level{e, k, 0});
}

void RebuildCliticSlots(CEngine* e, int16_t k) {
  if (e == nullptr || !ValidLevel(k) || !Valid(e, e->predicate[k])) return;
  const Level L{e, k, 0};
  if (!HoldsClitics(L)) return SettleEncliticObjects(L);  // the other steps start from a clitic
  // The order matters: links come first because the object step compares them, variants are
  // brought into range before entries are looked up by verb, and the candidate is settled last, on
  // the clitics and subject that remain.
  BindEnclitics(L);
  PullVariantsIntoRange(L);
  SettleGroupReflexive(L);
  CheckCandidateAgreement(L);
  SettleEncliticObjects(L);
  ReflexiveTakenAsSubject(L);
  SettleCandidate(L);
}

}  // namespace es_en
