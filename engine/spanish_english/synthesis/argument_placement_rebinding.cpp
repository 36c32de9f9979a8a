// PlaceClauseArguments, second half: reflexives that double the object,
// direct-object clitics given up or re-bound as datives, one clitic bound to
// two verbs of a group, and repeated clitic words. The entry point is here.
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/synthesis/argument_placement_rebinding.h"
#include "engine/spanish_english/synthesis/clitic_slot_rebuild.h"
#include "engine/spanish_english/synthesis/verb_frames_construction.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"

namespace es_en {

using namespace clause_args;

namespace {

// Re-entries after a changed binding stop here, so a cycle cannot recurse
// without end; each re-entry follows at least one emptied binding.
constexpr int kMaxReentry = 8;

// Declared ahead because OneCliticTwoVerbs, itself run by PlaceArguments, calls back into it with
// depth + 1.
int16_t PlaceArguments(const Level& L, int depth);

// Matched is asked first, so the service is reached only with a matched slot; the const_cast is
// needed because the services take a non-const reference.
bool SubjectFlagOf(const ValencySlot* s) { return Matched(s) && SubjectFlag(const_cast<ValencySlot&>(*s)) != 0; }
bool ReflexiveUseOf(const ValencySlot* s) { return Matched(s) && ReflexiveUse(const_cast<ValencySlot&>(*s)) != 0; }
bool InClause(const Level& L, int16_t pos) { return L.V(pos) && IsWordInClause(L.e, pos, L.k) != 0; }

// Step 13: a reflexive that is the object word.
bool ReflexiveIsObject(const Level& L) {
  CEngine* e = L.e;
  // Past this guard one word is both reflexive and object. The cases below are tried in order, and
  // the first that fits gives up one of the two roles, so their order decides which role survives.
  if (!L.HasR() || !L.HasObj() || !L.HeldByR(L.ObjWord())) return false;
  const int16_t o = L.ObjWord();
  if (L.PVerbIn(14, "d") && (L.V(e->selectedValencyA[L.k].argumentPos) || L.V(e->selectedValencyB[L.k].argumentPos))) {
    L.EmptyObjects();
    return true;
  }
  if (L.Cur() == L.gF() && L.HasSubj() && HasOtherCliticOfRole(e, L.k, 'R', L.SubjWord()) != 0 &&
      !L.AltStarGovernment(L.RVariant())) {
    L.ClearReflexive();
    return true;
  }
  if (L.AltInfinitive(0) && !PronounIn(e, o, 3, "x")) {
    L.ClearReflexive();
    return true;
  }
  // The object's own verb has no reflexive here, so the two roles sit on different verbs. Only the
  // reflexive bound to gL is given up, and only when gF has an object; otherwise nothing changes.
  if (!L.HasR(L.ObjVariant())) {
    if (!L.PInfinitive() || L.ModalLikeFirst() || !L.HasR(L.gL()) || !L.HasObj(L.gF())) return false;
    L.ClearReflexive(L.gL());
    return true;
  }
  const int16_t sv = L.SubjVariant();
  // The reflexive is given up only when a subject exists, is not the object word, and its verb has
  // both an object and a reflexive. If one of these fails, the objects go instead.
  if (!L.HasSubj() || L.IsObj(L.SubjWord()) || !L.HasObj(sv) || !L.HasR(sv))
    L.EmptyObjects();
  else
    L.ClearReflexive();
  return true;
}

// Step 14: a pronoun subject of a reflexive verb becomes the object; true
// when it did (step 15 is then skipped).
bool PronounSubjectToObject(const Level& L) {
  CEngine* e = L.e;
  const int16_t s = L.SubjWord(), rv = L.RVariant();
  if (!L.HasR() || L.HasP() || L.HasI() || !L.HasSubj(rv) || L.HasObj() || IsPronounComplement(e, s, L.k) == 0 ||
      s == L.RClitic() || L.AltStarGovernment(rv))
    return false;
  // The guard found no object, so slot 0 can be overwritten. The word was copied to s beforehand,
  // and the subject is cleared only after the object is complete.
  GroupSlot& o = e->objects[L.k][0];
  o.word = s;
  o.govCode = 'a';
  o.predicatePos = L.P();
  o.predicateVariant = rv;
  o.subCode = '0';
  ClearSubject(e, L.k, rv);
  return true;
}

// Step 15: a reflexive beside an object.
bool ReflexiveBesideObject(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasR() || L.HasP() || !L.HasObj() || L.PGovernment('A', 1)) return false;
  // An object counts as doubled when it is the reflexive word, when it is also the subject, or
  // when its code and the verb's government are both 'a'. Other objects stay beside the reflexive.
  const bool doubles = L.IsObj(L.RClitic()) || (L.HasSubj() && L.IsObj(L.SubjWord())) ||
                       (GetObjectCode(e, L.k, -1) == 'a' && L.PGovernment('a', 1));
  if (!doubles || HasCliticOfRoleNotForVariant(e, L.k, 'R', L.ObjVariant()) != 0 || HasObjectWithMark(e, L.k, 'B', -1) != 0)
    return false;
  L.EmptyObjects();
  return true;
}

// Steps 16 and 17: a direct-object clitic beside a subject and a candidate.
// Answers 1 changed, 2 changed and go to step 18 directly.
int DirectObjectWithSubject(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasP() || !L.HasSubj() || !L.HasC()) return 0;
  const int16_t s = L.SubjWord();
  int changed = 0;
  if (L.IsObj(L.PClitic())) {
    if (NounIn(e, s, 8, "apnxy") && PrepositionWith(e, I16(s - 1), 'a') && !L.PVerbIn(44, "abcd")) {
      e->objects[L.k][0].word = s;
      L.DropSubject();
      changed = 1;
    } else if (HasSingleClassAt(e, s) != 0) {
      L.ClearDirectObject();
      changed = 1;
    }
  }
  // Asked again because the block above may have dropped the subject or cleared the clitic; its
  // result is still reported through changed.
  if (!L.HasP() || !L.HasSubj() || !L.HasC() || !(L.HasSubj(L.PVariant()) || L.PVariant() == -1)) return changed;
  const int16_t s2 = L.SubjWord();
  // The clause test keeps an "a" that belongs to a neighbouring clause from marking this subject.
  const bool aBefore = InClause(L, I16(s2 - 1)) && PrepositionWith(e, I16(s2 - 1), 'a');
  const bool edObject = L.HasObj() && PronounIn(e, L.ObjWord(), 4, "ed");
  if (HasMixedClassesAt(e, s2) != 0) {
    L.DropSubject();
  } else if (edObject && aBefore && IsNominalAt(e, s2, L.k) != 0) {
    e->objects[L.k][0].word = s2;
    // Read the other way round, the clitic survives and the subject is dropped in two cases: the
    // subject stands before the verb with code 'e' or 'd' while the object stands after it, or the
    // subject follows "a" and is a noun or pronoun of the listed codes.
    L.DropSubject();
  } else if ((!L.HasObj() || !PronounIn(e, s2, 4, "ed") || L.ObjWord() <= L.P() || s2 >= L.P()) &&
             (!aBefore || (!NounIn(e, s2, 8, "lgxy") && !PronounIn(e, s2, 7, "ix")))) {
    L.ClearDirectObject();
    // PlaceArguments tests the answer only against 0, so 1 and 2 both count as a change and step
    // 18 runs after either.
    return 2;
  } else {
    L.DropSubject();
  }
  return 1;
}

// Step 18: a direct-object clitic held as the object.
bool DirectObjectHeldAsObject(const Level& L) {
  CEngine* e = L.e;
  const int16_t pc = L.PClitic();
  if (!L.HasP() || !L.IsObj(pc)) return false;
  // The subject directly follows the clitic, for example clitic at 3 and subject at 4. The frame
  // test then decides whether the clitic or the object goes.
  if (L.HasSubj() && L.IsSubj(I16(pc + 1))) {
    if (TestVerbFrameConstruction(e, L.k, 'X') == 0)
      L.ClearDirectObject();
    else
      L.EmptyObjects();
    return true;
  }
  CWord* head = SkipPrepositionPronounAltsAt(e, L.P());
  if (L.HasSubj() && !L.IsSubj(pc) && head != nullptr && WordIsNonFinite(e, head) != 0) {
    // The scan runs from behind the verb to the end of the clause and looks at the word before u.
    // With the verb at 5 it starts at u = 6 and tests position 5 first; adverbial words at u are
    // passed over.
    for (int16_t u = I16(L.P() + 1); InClause(L, u); ++u)
      if (TestAdverbialWord(e, u, L.k) == 0 && PrepositionWith(e, I16(u - 1), 'o')) {
        L.EmptyObjects();
        return true;
      }
    L.ClearDirectObject();
    return true;
  }
  L.EmptyObjects();
  return true;
}

// Steps 19 to 21: clitics of the first verb of an infinitive group.
bool DativesOfFirstVerb(const Level& L) {
  CEngine* e = L.e;
  const int16_t gF = L.gF(), gL = L.gL();
  const ValencySlot* first = L.FirstValencyOf(gF);
  bool changed = false;
  if (L.HasP() && L.PInfinitive() && !L.HasSubj() && !L.HasC() && HasThirdSingularRow(e, L.Alt(0)) && gF < gL &&
      L.HasP(gF) && !(L.HasR() && HasCliticOfRoleNotForVariant(e, L.k, 'R', gF) == 0) && SubjectFlagOf(first)) {
    // The word is fetched before any edit. The dative is then set and the removal names role 'P',
    // so the new binding of the same word is not the one removed.
    const int16_t pc = FindDirectObjectCliticSlot(e, L.k, gF).word;
    SetIndirectObjectClitic(e, L.k, pc, gF);
    RemoveClitic(e, L.k, 'P', pc, gF);
    L.SetFlag(0x10);
    changed = true;
  }
  // This sees the slots as the block above left them, so a direct object just turned into a dative
  // no longer blocks it through HasP().
  if (gF < gL && !L.HasC() && !L.HasSubj() && HasThirdSingularRow(e, L.Alt(0)) && L.HasR(gF) && !L.HasP() &&
      !ReflexiveUseOf(first)) {
    const int16_t r = FindReflexiveCliticSlot(e, L.k, gF).word;
    RemoveClitic(e, L.k, 'R', r, gF);
    SetIndirectObjectClitic(e, L.k, r, gF);
    L.SetFlag(0x10);
    changed = true;
  }
  // Here the clitic is removed without a dative taking its place.
  if (L.HasP(gF) && L.PInfinitive() && L.HasR(gL) && !SubjectFlagOf(first)) {
    RemoveClitic(e, L.k, 'P', FindDirectObjectCliticSlot(e, L.k, gF).word, gF);
    changed = true;
  }
  return changed;
}

// Steps 22 to 24.
bool SubjectMarksAndReflexiveObject(const Level& L) {
  CEngine* e = L.e;
  bool changed = false;
  if (L.HasC() && L.HasR() && !L.HasP() && IsSubjectWord(e, L.k, L.C(), L.RVariant()) != 0 &&
      !L.AltStarGovernment(L.RVariant()))
    L.DropSubject();
  const char sub = GetSubjectSubCode(e, L.k, -1);
  // A subject slot without a subCode carries no mark either.
  if (L.HasP(L.gF()) && !L.HasR() && !L.IsObj(L.PClitic()) && L.HasSubj() && L.gL() == L.gF() && sub != 0 &&
      sub != '0' && sub != '*') {
    const int16_t pc = FindDirectObjectCliticSlot(e, L.k, L.gF()).word;
    SetIndirectObjectClitic(e, L.k, pc, L.gF());
    RemoveClitic(e, L.k, 'P', pc, L.gF());
    changed = true;
  }
  if (L.PVerbIn(130, "l") && L.HasR() && L.HasObj() && !L.HasSubj() && !L.IsObj(L.RClitic()) &&
      (!L.HasC() || (!NounIn(e, L.C(), 8, "apnxy") && !PronounIn(e, L.C(), 7, "a")))) {
    const int16_t r = L.RClitic(), rv = L.RVariant();
    SetDirectObjectClitic(e, L.k, r, rv);
    RemoveClitic(e, L.k, 'R', r, rv);
    changed = true;
  }
  return changed;
}

CliticSlot& Cl(const Level& L, int i) { return L.e->clitics[L.k][i]; }
constexpr int kPairedSlots = kCliticSlots - 1;

// The bound is tested before the slot is read, so i may equal kCliticSlots. Loops stop at the
// first unused slot, which means that used slots have to stand together at the front.
bool InUse(const Level& L, int i) { return i < kCliticSlots && L.V(Cl(L, i).word); }

// Empties the binding of slot i (every slot of its role for its variant).
void EmptyBinding(const Level& L, int i) {
  const CliticSlot s = Cl(L, i);
  SetCliticSlot(L.e, L.k, -1, s.predicateVariant, s.role);
}

// With gF = 0 and gL = 2, variant 2 qualifies outright, variant 1 only if that alternative is an
// infinitive, and variant 0 does not. A slot without a valid position of its own is judged at P().
bool Qualifies(const Level& L, int i) {
  const CliticSlot& s = Cl(L, i);
  const int16_t pos = L.V(s.predicatePos) ? s.predicatePos : L.P();
  CWord* alt = GetWordAtAlt(L.e, pos, s.predicateVariant);
  return s.predicateVariant == L.gL() ||
         (s.predicateVariant > L.gF() && alt != nullptr && WordIsInfinitive(L.e, alt) != 0);
}

// The pairs (i, j) of slots that hold the same word with different
// bindings; decide answers -1 leave, else the slot whose binding is emptied.
template <class Decide>
bool ResolvePairs(const Level& L, Decide decide) {
  bool emptied = false;
  for (int i = 0; i < kPairedSlots && InUse(L, i);) {
    bool again = false;
    for (int j = i + 1; j < kPairedSlots + 1 && InUse(L, j);) {
      const CliticSlot a = Cl(L, i), b = Cl(L, j);
      if (a.word != b.word || a.predicateVariant == b.predicateVariant) {
        ++j;
        continue;
      }
      // decide gets indices rather than the copies, because it reads the live slots and may write
      // the clitic word's linkAlt.
      const int which = decide(i, j);
      if (which < 0) {
        ++j;
        continue;
      }
      EmptyBinding(L, which);
      emptied = true;
      // After slot i is emptied, the same index is examined again with j restarted at i + 1. When
      // j is emptied, j stays put for the same reason: the index may now hold another binding or
      // none.
      if (which == i) {
        again = true;
        break;
      }
    }
    if (!again) ++i;
  }
  return emptied;
}

// Steps 25 and 26: one clitic bound to two verbs of the group.
bool OneCliticTwoVerbs(const Level& L, int depth) {
  CEngine* e = L.e;
  auto head = [&](int i) { return GetWordAt(e, Cl(L, i).word)->linkAlt; };
  bool changed = false;
  if (!(L.PInfinitive() && !L.ModalLikeFirst())) {
    const bool emptied = ResolvePairs(L, [&](int i, int j) {
      const int16_t h = head(i);
      // A clitic already linked to an alternative other than gL is left alone.
      if (h != -1 && h != L.gL()) return -1;
      const bool qi = Qualifies(L, i), qj = Qualifies(L, j);
      if (!qi) return i;
      if (!qj) return j;
      // Both bindings stay. The link also shields the pair from the second pass, which skips words
      // whose linkAlt is not -1.
      if (Cl(L, i).predicateVariant == L.gL()) GetWordAt(e, Cl(L, i).word)->linkAlt = L.gL();
      return -1;
    });
    // The slots are rebuilt before the nested run, which repeats all the steps on the reduced
    // bindings. Depth 7 can still start depth 8, which starts no further run. The nested answer is
    // not needed, since an emptied binding already counts as a change.
    if (emptied && depth < kMaxReentry) {
      RebuildCliticSlots(e, L.k);
      PlaceArguments(L, depth + 1);
    }
    changed = changed || emptied;
  }
  // This pass normally empties the gL binding. With gF = 0, gL = 1 and slots bound to 1 and 0, the
  // first is emptied and the clitic stays with 0; for an infinitive group with a modal-like first
  // verb the second is emptied and it stays with 1.
  const bool emptied = ResolvePairs(L, [&](int i, int j) {
    if (head(i) != -1) return -1;
    const int16_t vi = Cl(L, i).predicateVariant, vj = Cl(L, j).predicateVariant;
    if (L.PInfinitive() && vi == L.gL() && vj == L.gF() && L.ModalLikeFirst()) return j;
    if (vi == L.gL()) return i;
    if (vj == L.gL()) return j;
    return -1;
  });
  if (emptied && depth < kMaxReentry) {
    RebuildCliticSlots(e, L.k);
    PlaceArguments(L, depth + 1);
  }
  return changed || emptied;
}

// Steps 27 to 29.
bool LoneCliticsOfFirstVerb(const Level& L) {
  CEngine* e = L.e;
  bool changed = false;
  const int16_t sv = L.SubjVariant();
  if (L.HasC() && L.HasSubj() && L.HasR() && L.HasR(sv) && !L.AltStarGovernment(sv)) {
    // The reflexive bound to the first subject slot's verb is the one emptied.
    SetCliticSlot(e, L.k, -1, sv, 'R');
    changed = true;
  }
  const int16_t gF = L.gF(), gL = L.gL();
  const ValencySlot* first = L.FirstValencyOf(gF);
  const bool single = !L.V(Cl(L, 1).word);
  if (L.HasP() && single && gF < gL && L.PVariant() == gF && SubjectFlagOf(first) &&
      ((L.HasSubj() && L.HasSubj(gL)) || (!L.HasSubj() && L.HasC() && L.C() > L.P()))) {
    const int16_t pc = L.PClitic();
    // Remembered before the edits, because it decides whether the candidate is promoted to
    // subject. The candidate is then reset to -1 so that one word does not hold both roles.
    const bool noSubject = !L.HasSubj();
    L.ClearDirectObject(gF);
    SetIndirectObjectClitic(e, L.k, pc, gF);
    L.SetFlag(0x10);
    if (noSubject) {
      GroupSlot& s = e->subjects[L.k][0];
      s.word = L.C();
      if (!L.V(s.predicatePos)) s.predicatePos = L.P();
      L.SetC(-1);
    }
    changed = true;
  }
  // Slot 1 is read afresh instead of using single, since the block above may have rewritten the
  // slots.
  if (L.HasR() && !L.V(Cl(L, 1).word) && gF < gL && L.RVariant() == gF && ReflexiveUseOf(first)) {
    const int16_t r = L.RClitic();
    if (L.IsSubj(r)) {
      L.DropSubject();
      changed = true;
    }
    if (L.IsObj(r)) {
      L.EmptyObjects();
      changed = true;
    }
  }
  return changed;
}

// Step 30: a clitic word held by two slots keeps the first.
void RemoveRepeatedClitics(const Level& L) {
  for (int i = 0; i < kPairedSlots && InUse(L, i);) {
    int j = i + 1;
    while (InUse(L, j) && Cl(L, j).word != Cl(L, i).word) ++j;
    // i advances only when no later slot repeats its word, so several repeats collapse one by one:
    // words 4, 7, 4, 4 become 4, 7, 4 and then 4, 7. Role and variant are not compared.
    if (!InUse(L, j)) {
      ++i;
      continue;
    }
    for (int m = j; m + 1 < kCliticSlots; ++m) Cl(L, m) = Cl(L, m + 1);
    Cl(L, kCliticSlots - 1).word = -1;
  }
}

int16_t PlaceArguments(const Level& L, int depth) {
  if (!L.V(L.P())) return 0;
  bool changed = PlaceArgumentsFirstSteps(L) != 0;
  // The step is evaluated as the argument, before the lambda runs, so each step still executes
  // once changed is true. Writing changed || Step(L) directly would skip the later ones.
  auto run = [&](bool acted) { changed = changed || acted; };
  run(ReflexiveIsObject(L));
  // Step 14 has just put an object beside the reflexive, the very state step 15 looks for, so the
  // two are alternatives.
  if (!PronounSubjectToObject(L)) run(ReflexiveBesideObject(L));
  const int object = DirectObjectWithSubject(L);
  run(object != 0);
  run(DirectObjectHeldAsObject(L));
  run(DativesOfFirstVerb(L));
  run(SubjectMarksAndReflexiveObject(L));
  run(OneCliticTwoVerbs(L, depth));
  run(LoneCliticsOfFirstVerb(L));
  // Has to come after steps 25 and 26: they compare two slots holding the same word, and this
  // would already have deleted the second.
  RemoveRepeatedClitics(L);
  return changed ? 1 : 0;
}

}  // namespace

int16_t PlaceClauseArguments(CEngine* e, int16_t k, char mode) {
  // A null engine or an invalid level answers 0, the same as a level on which nothing changed.
  if (e == nullptr || !ValidLevel(k)) return 0;
  return PlaceArguments(Level{e, k, mode}, 0);
}

}  // namespace es_en
