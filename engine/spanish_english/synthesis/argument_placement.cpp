// PlaceClauseArguments, first half: the competition between the reflexive,
// direct-object and subject readings of a level's clitics and groups.
#include <cstring>

#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/verb_alternatives.h"
#include "engine/spanish_english/synthesis/argument_placement_rebinding.h"
#include "engine/spanish_english/synthesis/clitic_slot_rebuild.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/subject_agreement.h"

namespace es_en {

using namespace clause_args;

namespace {

// The entry's word position is valid.
bool Selected(const Level& L, const ValencySlot& s) { return L.V(s.argumentPos); }
// EntryA and EntryB return references into the engine's own tables, so nothing is copied and the
// entry stays live while a step edits the level.
ValencySlot& EntryA(const Level& L) { return L.e->selectedValencyA[L.k]; }
ValencySlot& EntryB(const Level& L) { return L.e->selectedValencyB[L.k]; }

// Steps 2 and 3: a clitic of a verb with 'v' at verb position 14.
bool ReflexiveOfLastVerb(const Level& L) {
  // Read once, before either edit, so both tests below judge the same selection even if the
  // rebuild disturbs it. One valid entry of the two is enough.
  const bool entry = Selected(L, EntryA(L)) || Selected(L, EntryB(L));
  bool changed = false;
  if (L.HasR() && L.AltVerbIn(L.RVariant(), 14, "v") && entry) {
    InitCliticSlots(L.e, L.k, L.RClitic(), L.gL(), 'R');
    changed = true;
  }
  // HasP is asked after the rebuild, so it sees the slots as that call left them. The return value
  // reports only the rebuild, not this deletion.
  if (L.HasP() && L.AltVerbIn(L.PVariant(), 14, "v") && entry && L.V(L.PClitic())) DeleteWordAt(L.e, L.PClitic());
  return changed;
}

// Step 4: the plain or the pronominal use of the selected entry.
bool PlainOrPronominal(const Level& L) {
  // Entry A wins. Entry B is consulted only when A's position is not valid, so the two are never
  // weighed against each other.
  ValencySlot* e = Selected(L, EntryA(L)) ? &EntryA(L) : Selected(L, EntryB(L)) ? &EntryB(L) : nullptr;
  if (e == nullptr) {
    if (!L.PVerbIn(14, "d") || !L.HasR() || !L.HasP()) return false;
    L.ClearReflexive();
    return true;
  }
  // Only an entry that allows exactly one of the two uses decides anything. With plain = 1 and
  // reflexive = 0 the reflexive goes, provided both readings are present; with 0 and 1 the
  // competing direct object or subject goes; 1 and 1 or 0 and 0 change nothing.
  const bool plain = PlainUse(*e) != 0, reflexive = ReflexiveUse(*e) != 0;
  if (plain && !reflexive && L.HasR() && L.HasP()) {
    L.ClearReflexive();
    return true;
  }
  if (plain || !reflexive || !L.HasR()) return false;
  if (L.HasP()) {
    L.ClearDirectObject();
    return true;
  }
  // With no direct object to clear, the subject is dropped only when it is the very word the
  // reflexive holds; a separate subject stays.
  if (L.HasSubj() && L.HeldByR(L.SubjWord())) {
    L.DropSubject();
    return true;
  }
  return false;
}

// Steps 5 and 6.
bool InfinitiveObjectAndDoubleReflexives(const Level& L) {
  bool changed = false;
  // The result may be null, so the condition below tests the pointer before it reads the mark.
  const ValencySlot* first = L.FirstValencyOf(L.gF());
  if (L.PInfinitive() && L.HasC() && L.gF() < L.gL() && first != nullptr && first->mark == '*' && L.HasP() &&
      L.PVariant() == L.gF()) {
    L.ClearDirectObject(L.gF());
    changed = true;
  }
  // The object is handled before the subject, and each pass reads its word and the clitic table
  // afresh, so the second pass sees what the first removed.
  for (bool object : {true, false}) {
    if (object ? !L.HasObj() : !L.HasSubj()) continue;
    const int16_t w = object ? L.ObjWord() : L.SubjWord();
    // The other-clitic test keeps the level from losing its last reflexive: w gives up the role
    // only when another clitic also has it.
    if (L.HeldByR(w) && HasOtherCliticOfRole(L.e, L.k, 'R', w) != 0) {
      RemoveClitic(L.e, L.k, 'R', w, -1);
      changed = true;
    }
  }
  return changed;
}

// Step 7: a reflexive that is also the object.
bool ReflexiveAlsoObject(const Level& L) {
  CEngine* e = L.e;
  const int16_t o = L.ObjWord();
  if (!L.HasObj() || L.HasSubj() || !L.HeldByR(o) || !L.HasR(L.ObjVariant())) return false;
  bool emptyObjects;
  // "le" and "les" are datives only: beside a noun they stay the object and
  // lose the reflexive ("le hace falta un coche": he needs a car).
  if (L.HasC() && (IsNounAt(e, L.C()) != 0 || GetRoleAt(e, L.C()) == 'S')) {
    // Both parts must hold for the objects to be emptied. A zero from the person test, or 'b' at
    // position 4 of the pronoun, leads to RemoveClitic instead, which takes only the 'R' role from
    // o.
    emptyObjects = ApplyFeatureOp(e, GetWordAt(e, o), 'm', '?', kFeaturePerson, 4, -1, 0, -1, 0, -1, 0) != 0 &&
                   !PronounIn(e, o, 4, "b");
  } else if (L.HasC()) {
    // A word that is not a pronoun empties the objects without further test; a pronoun must first
    // unify in person with the object word.
    emptyObjects = IsPronounAt(e, L.C()) == 0 ||
                   UnifyFeatures(e, GetWordAt(e, L.C()), 'm', GetWordAt(e, o), 'm', '?', kFeaturePerson, -1, -1, -1) != 0;
  } else {
    // The embedded case needs a level 0 predicate that is not valid or does not come earlier: with
    // P() at 5, a valid predicate at 3 rules it out and one at 6 does not.
    const int16_t p0 = e->predicate[0];
    const bool embedded = L.k == 1 && L.AltInfinitive(0) && L.HasR(L.gF()) && !PronounIn(e, o, 3, "x") &&
                          (!L.V(p0) || p0 >= L.P());
    emptyObjects = !embedded && !(Selected(L, EntryA(L)) && SecondForm(EntryA(L)) != 0);
  }
  if (emptyObjects)
    L.EmptyObjects();
  else
    RemoveClitic(e, L.k, 'R', o, -1);
  // Past the opening guard one of the two edits has run, so the step always reports a change.
  return true;
}

// Step 8: the clitic of the first verb read as its dative.
bool DativeOfFirstVerb(const Level& L) {
  CEngine* e = L.e;
  const int16_t first = e->clitics[L.k][0].word;
  if (!L.V(first) || !L.PInfinitive() || L.gF() >= L.gL() || L.ModalLikeFirst() || !L.HasSubj() ||
      L.SubjWord() <= L.P() || !L.HasSubj(L.gL()) || IsEnclitic(e, first) || L.AltStarGovernment(L.gL()))
    return false;
  // The clitic is picked before the clears below, which may alter what RClitic and PClitic return.
  // The fallback -1 is caught by the validity test further down.
  const int16_t w = L.HasR() ? L.RClitic() : L.HasP() ? L.PClitic() : -1;
  L.ClearDirectObject(L.gL());
  L.ClearReflexive(L.gL());
  // HasR is asked again after the two clears, so a reflexive reading that outlives them ends the
  // step here.
  if (L.HasR() || L.HasC() || !L.V(w) || L.IsObj(w)) return false;
  // The direct-object reading for gF() is cleared before the same word is entered as that verb's
  // indirect object, so it does not hold both roles.
  L.ClearDirectObject(L.gF());
  SetIndirectObjectClitic(e, L.k, w, L.gF());
  L.SetFlag(0x10);
  return true;
}

// Level 2 is the frame of a coordinated verb, which may be in synthesis
// while this rule runs: the scratch search saves it and puts it back.
struct LevelSnapshot {
  // The level number is not stored, so Restore must be given the same k as Take. The tracked
  // position is a single value for the whole engine, not one per level, and is saved along with
  // the level's fields.
  int16_t start, end, predicate, tracked;
  GroupSlot candidate;
  GroupSlot objects[kObjectSlots], subjects[kSubjectSlots], complements[kComplementSlots];
  ValencySlot valency[kLevelValencySlots], a, b;
  GovernmentRecord opener;
  VerbPatternRecord pattern;
  CliticSlot clitics[kCliticSlots];
  uint8_t flags;

  // Take and Restore must list the same fields. Anything more that the scratch search comes to
  // write has to be added to both, or it leaks into the coordinated verb's frame.
  static LevelSnapshot Take(CEngine* e, int k) {
    LevelSnapshot s{};
    s.start = e->clauseStart[k];
    s.end = e->clauseEnd[k];
    s.predicate = e->predicate[k];
    s.tracked = e->trackedPosition;
    s.candidate = e->candidateGroup[k];
    // The sizes come from the snapshot's arrays, so their slot counts and types must match one
    // level of the engine's arrays; the raw copies also need trivially copyable slots.
    std::memcpy(s.objects, e->objects[k], sizeof s.objects);
    std::memcpy(s.subjects, e->subjects[k], sizeof s.subjects);
    std::memcpy(s.complements, e->complements[k], sizeof s.complements);
    std::memcpy(s.valency, e->valency[k], sizeof s.valency);
    std::memcpy(s.clitics, e->clitics[k], sizeof s.clitics);
    s.a = e->selectedValencyA[k];
    s.b = e->selectedValencyB[k];
    s.opener = e->openerFrame[k];
    s.pattern = e->verbPattern[k];
    s.flags = e->levelFlags[k];
    return s;
  }
  void Restore(CEngine* e, int k) const {
    e->clauseStart[k] = start;
    e->clauseEnd[k] = end;
    e->predicate[k] = predicate;
    e->trackedPosition = tracked;
    e->candidateGroup[k] = candidate;
    std::memcpy(e->objects[k], objects, sizeof objects);
    std::memcpy(e->subjects[k], subjects, sizeof subjects);
    std::memcpy(e->complements[k], complements, sizeof complements);
    std::memcpy(e->valency[k], valency, sizeof valency);
    std::memcpy(e->clitics[k], clitics, sizeof clitics);
    e->selectedValencyA[k] = a;
    e->selectedValencyB[k] = b;
    e->openerFrame[k] = opener;
    e->verbPattern[k] = pattern;
    e->levelFlags[k] = flags;
  }
};

// Step 9.4: the candidate of the clause before the separator (-1 none).
int16_t PreviousClauseCandidate(const Level& L) {
  CEngine* e = L.e;
  const int16_t cur = e->subClauseCur;
  // The range test comes first because cur indexes subClauses below. Only level 0 with a separator
  // directly before its start has a preceding clause to search.
  if (cur < 1 || cur > SUB_CLAUSE_MAX || L.k != 0 || IsSeparatorAt(e, I16(e->clauseStart[0] - 1)) == 0) return -1;
  constexpr int kScratch = 2;
  const LevelSnapshot saved = LevelSnapshot::Take(e, kScratch);
  ResetClauseFrame(e, kScratch, I16(cur - 1));
  // The clause ends just before the separator: with clauseStart[0] = 8 the separator is at 7 and
  // the scratch clause ends at 6.
  e->clauseEnd[kScratch] = I16(e->clauseStart[0] - 2);
  // The scratch clause begins after the verb recorded two entries back: cur = 3 starts at
  // subClauses[1].verb + 1. For cur = 1 there is no such entry, and the sentence's clause start is
  // used.
  e->clauseStart[kScratch] = cur >= 2 ? I16(e->subClauses[cur - 2].verb + 1) : e->sentenceClauseStart;
  FindClauseSubject(e, kScratch);
  // The candidate must be read before Restore, which overwrites candidateGroup of the scratch
  // level.
  const int16_t c = e->candidateGroup[kScratch].word;
  saved.Restore(e, kScratch);
  return Valid(e, c) ? c : -1;
}

// The outcome names the reading that is cleared, not the one that wins: kD clears the direct
// object and so keeps the reflexive, kR clears the reflexive. kNone leaves both.
enum class Outcome { kNone, kD, kR, kReflexiveOfFirst };

// Step 9: a reflexive and a direct-object clitic of a verb that takes one.
// A part of the body or a garment after the verb is the object the
// reflexive owns: "Se corta el pelo." cuts his hair.
Outcome ChooseReflexiveOrObject(const Level& L) {
  CEngine* e = L.e;
  // An owned part decides before all other evidence; a result of zero or more counts as found.
  if (OwnedPartAfterVerb(e, L.k, L.P(), L.RClitic()) >= 0) return Outcome::kD;
  // Without a candidate of its own, level 1 with a non-finite Alt(0) borrows the candidate of
  // level 0.
  int16_t c = L.C();
  if (!L.HasC() && L.k == 1 && L.Alt(0) != nullptr && WordIsNonFinite(e, L.Alt(0)) != 0 &&
      Valid(e, e->candidateGroup[0].word))
    c = e->candidateGroup[0].word;
  if (Valid(e, c)) {
    // The two sets share 'x' and 'y', so a noun with either code counts as both personal and
    // place.
    const bool personal = NounIn(e, c, 8, "apnxy"), place = NounIn(e, c, 8, "lgxy");
    // A noun coded 'a' is personal only, so d holds and the result is kD. One coded 'x' is both,
    // so d fails and word order decides: at or before P() gives kD, after it kR.
    const bool d = (!personal || !place) &&
                   (personal || PronounIn(e, c, 7, "ax") || (IsClassedNominalAt(e, c) != 0 && !NounIn(e, c, 32, "m")));
    return d || (personal && place && c <= L.P()) ? Outcome::kD : Outcome::kR;
  }
  // With no candidate, the argument of entry B is the next evidence, and it settles the matter
  // whenever its position is valid.
  const int16_t b = EntryB(L).argumentPos;
  if (L.V(b)) return NounIn(e, b, 8, "apnxy") ? Outcome::kD : Outcome::kR;
  const bool subject = L.HasSubj();
  if (subject && !L.AltStarGovernment(L.RVariant())) return Outcome::kR;
  if (subject && L.AltVerbIn(L.gF(), 30, "137") && IsPersonal(e, L.SubjWord(), "ax")) return Outcome::kD;
  if (subject && L.AltVerbIn(L.gF(), 30, "248")) return Outcome::kR;
  // The preceding clause is searched only once the tests above have failed, since the search has
  // to borrow and restore level 2.
  const int16_t c2 = PreviousClauseCandidate(L);
  if (c2 >= 0) return IsPersonal(e, c2, "ax") || IsClassedNominalAt(e, c2) != 0 ? Outcome::kD : Outcome::kR;
  if (!subject && L.AltVerbIn(L.gF(), 30, "18")) return Outcome::kD;
  if (subject) return Outcome::kNone;
  if (L.AltVerbIn(L.gF(), 30, "27")) return Outcome::kR;
  return Outcome::kReflexiveOfFirst;
}

bool ReflexiveOrObject(const Level& L) {
  if (!L.HasR() || !L.HasP() || L.Trial()) return false;
  // The code may come from the verb at P() or from its secondary alternative; either reading lets
  // the step run.
  if (!L.PVerbIn(14, "bv") && !VerbIn(L.e, GetSecondaryAltAt(L.e, L.P()), 14, "bv")) return false;
  switch (ChooseReflexiveOrObject(L)) {
    case Outcome::kD: L.ClearDirectObject(); return true;
    case Outcome::kR: L.ClearReflexive(); return true;
    case Outcome::kReflexiveOfFirst: L.ClearReflexive(L.gF()); return true;
    case Outcome::kNone: break;
  }
  return false;
}

// Step 10: one clitic as reflexive and direct object of one verb.
bool OneCliticTwoRoles(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasR() || !L.HasP() || L.RClitic() != L.PClitic() || L.RVariant() != L.PVariant()) return false;
  if (L.HasObj() && !L.PGovernment('A', 1) && !L.HeldByR(L.ObjWord())) {
    L.ClearReflexive();
    return true;
  }
  if (!L.HasSubj() || !L.HasSubj(L.RVariant())) return false;
  const int16_t s = L.SubjWord();
  // This test comes before the agreement tests below: a star government keeps the reflexive,
  // unless the word before the subject is the preposition 'a', when both readings stay.
  if (L.AltStarGovernment(L.RVariant())) {
    if (PrepositionWith(e, I16(s - 1), 'a')) return false;
    L.ClearDirectObject();
    return true;
  }
  if (L.HasC() && L.HeldByR(L.ObjWord()) && IsPronounComplement(e, s, L.k) != 0 && PronounIn(e, s, 7, "a") &&
      !L.PVerbIn(44, "abcd")) {
    L.ClearReflexive();
    // The subject word becomes the object. Its position was saved in s, so dropping the subject
    // afterwards does not lose it.
    e->objects[L.k][0].word = s;
    L.DropSubject();
    return true;
  }
  CWord* pAlt = L.Alt(L.PVariant());
  if (pAlt != nullptr && CanBeSubjectAt(e, s, pAlt) == 0) {
    if (L.AltVerbIn(0, 130, "1") && L.PVariant() == L.gF() && CanBeSubjectOfVerbPos(e, s, L.P()) != 0) {
      L.ClearReflexive();
      return true;
    }
    // A subject with role 'S' is not turned away for failing the verb test; it falls through to
    // the default below, which keeps the direct object.
    if (GetRoleAt(e, s) != 'S') {
      L.ClearDirectObject();
      return true;
    }
  }
  L.ClearReflexive();
  return true;
}

// Step 11, the candidate test: the subject moves to the candidate.
bool SubjectToCandidate(const Level& L) {
  CEngine* e = L.e;
  const int16_t s = L.SubjWord();
  // The two calls have opposite senses: CheckSubjectCandidate returns zero for a word that fits,
  // TestSubjectVerbAgreement returns nonzero for one that agrees.
  if (L.HasC() || CheckSubjectCandidate(e, s, e->clauseStart[L.k], L.k) != 0 || TestSubjectVerbAgreement(e, s, L.P()) == 0)
    return false;
  if (s >= L.P() && L.Cur() != L.gF()) return false;
  const bool animate = NounIn(e, s, 8, "apnxy") || PronounIn(e, s, 7, "ax") || NounIn(e, s, 32, "ao");
  const bool place = NounIn(e, s, 8, "lgxy") || PronounIn(e, s, 7, "ix");
  // Verb codes '1' and '5' ask for an animate word, '2' and '6' for a place. A verb with '2' alone
  // refuses a word that is only animate, while a verb with none of the four codes is not
  // restricted here.
  if (L.PVerbIn(30, "1256") && (!L.PVerbIn(30, "15") || !animate) && (!L.PVerbIn(30, "26") || !place)) return false;
  if (L.gF() < L.gL() && L.SubjVariant() == L.gL() && L.HasR(L.gF())) return false;
  L.SetC(s);
  L.DropSubject();
  return true;
}

// Step 11, the frame rules.
bool ReflexiveFrameRules(const Level& L) {
  CEngine* e = L.e;
  const int16_t s = L.SubjWord();
  // With a candidate already set, or no verb row for person 4, the only edit possible is to drop a
  // subject that is both pronoun and subordinator.
  if (L.HasC() || WordHasVerbFeatureRow(e, L.Alt(0), kFeaturePerson, 4, -1, 0, -1, 0) == 0) {
    if (IsPronounAt(e, s) == 0 || IsSubordinatorAt(e, s) == 0) return false;
    L.DropSubject();
    return true;
  }
  if (!L.HasObj()) {
    PackedGovernment g{};
    GetVerbPrepGovernmentAt(e, &g, L.P(), 'A', 5, -1);
    // The empty object slot is filled from the verb's government before the chain below runs, so
    // its IsObj tests see this new slot. The subject word goes in only if no object with sub-code
    // 0 is found and the pronoun has 'e' or 'd'.
    e->objects[L.k][0] = g;
    if (HasObjectWithSubCode(e, L.k, 0, -1) == 0 && PronounIn(e, s, 4, "ed")) e->objects[L.k][0].word = s;
  }
  const bool agrees = TestSubjectVerbAgreement(e, s, L.P()) != 0;
  const bool fits = CheckSubjectCandidate(e, s, e->clauseStart[L.k], L.k) == 0;
  // The first matching branch wins and each one edits the level, which is why the function returns
  // true after the chain.
  if (L.IsObj(s) && L.PGovernment('A', 1)) {
    L.DropSubject();
    L.ClearDirectObject();
  } else if ((L.PVerbIn(136, "i") || L.PVerbIn(137, "i")) && fits && agrees) {
    L.SetC(s);
    L.DropSubject();
  } else if (L.IsObj(L.RClitic()) && L.PGovernment('A', 2)) {
    // One of these conditions is enough to leave the subject in place and clear the reflexive.
    // Only when none holds does s become the candidate and the objects get emptied.
    if (PronounIn(e, s, 5, "o") || !PronounIn(e, L.RClitic(), 3, "x") || L.HeldByI(L.ObjWord()) ||
        GetRoleAt(e, s) == 'S' || L.HasC() || !agrees) {
      L.ClearReflexive();
    } else {
      L.SetC(s);
      L.DropSubject();
      L.EmptyObjects();
    }
  } else if (HasThirdSingularRow(e, L.Alt(0)) || !fits || !agrees) {
    // The indirect reading is made while the reflexive one still exists; clearing first would
    // leave nothing to convert.
    L.MakeRIndirect();
    L.ClearReflexive();
    L.SetFlag(0x10);
    L.ClearDirectObject();
  } else {
    L.SetC(s);
    L.DropSubject();
  }
  return true;
}

// Step 11: a reflexive clitic beside a subject.
bool ReflexiveBesideSubject(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasR() || !L.HasSubj() || L.HeldByR(L.SubjWord()) || L.AltVerbIn(L.RVariant(), 14, "d") ||
      !L.HasR(L.SubjVariant()))
    return false;
  const int16_t opener = e->openerFrame[L.k].word;
  if (L.V(opener) && L.IsSubj(opener) && e->openerFrame[L.k].finalByte != 0) {
    L.EmptyObjects();
    return true;
  }
  const int16_t r = L.RClitic();
  // This block returns on each path, so the rules after it deal only with verbs without a star
  // government.
  if (L.AltStarGovernment(L.RVariant())) {
    if (PronounIn(e, r, 3, "x") && !PronounIn(e, L.SubjWord(), 5, "o")) {
      L.EmptyObjects();
      return true;
    }
    if (!L.HasSubj(L.RVariant()) && !L.IsSubj(r) && L.HasP() && r == L.PClitic()) {
      L.ClearReflexive();
      return true;
    }
    return false;
  }
  if (L.HeldByP(r) && L.HasSubj(L.PVariant())) {
    L.ClearReflexive();
    if (L.HasC() && L.HasP() && L.IsObj(L.PClitic())) L.ClearDirectObject();
    return true;
  }
  // SubjectToCandidate edits nothing when it returns false, so the frame rules start from an
  // unchanged level. They are not tried once it succeeds.
  if (!L.HasObj() || L.IsObj(r) || L.PGovernment('A', 1)) return SubjectToCandidate(L) || ReflexiveFrameRules(L);
  if (L.HasObj(L.RVariant())) {
    // The reflexive becomes an indirect object only if no direct-object clitic is present;
    // otherwise it is simply cleared.
    if (!L.HasP()) {
      L.MakeRIndirect();
      L.SetFlag(0x10);
    }
    L.ClearReflexive();
  } else {
    L.EmptyObjects();
  }
  return true;
}

// Step 12: one clitic for the last verb.
bool OneCliticForLastVerb(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasR() || !L.HasP() || L.RClitic() != L.PClitic() || L.RVariant() != L.PVariant() || L.RVariant() != L.gL())
    return false;
  if (L.HasSubj() && GetCodeOfClassAt(e, L.P(), 'v', 10) != '0') {
    L.ClearDirectObject();
    return true;
  }
  // This lead test applies to level 1 alone, and the position two before the clause start must be
  // valid before the lead is checked.
  if (L.HasSubj() || (L.k == 1 && L.V(I16(e->clauseStart[1] - 2)) && CheckClauseLead(e, L.k, L.mode) != 0)) {
    L.ClearReflexive();
    return true;
  }
  // The decisions above also hold in a trial run; only this last default is withheld from it.
  if (L.Trial()) return false;
  L.ClearDirectObject();
  return true;
}

}  // namespace

int16_t clause_args::PlaceArgumentsFirstSteps(const Level& L) {
  // The variants are pulled into range before the first step, because the steps compare them with
  // gF() and gL(). This call does not count towards the returned change.
  PullCliticVariantsIntoRange(L.e, L.k);
  bool changed = false;
  // The array order is the rule order. A step that succeeds does not end the loop, so later steps
  // work on the level as earlier ones left it.
  for (bool (*step)(const Level&) : {ReflexiveOfLastVerb, PlainOrPronominal, InfinitiveObjectAndDoubleReflexives,
                                     ReflexiveAlsoObject, DativeOfFirstVerb, ReflexiveOrObject, OneCliticTwoRoles,
                                     ReflexiveBesideSubject, OneCliticForLastVerb})
    if (L.V(L.P()) && step(L)) changed = true;
  return changed ? 1 : 0;
}

}  // namespace es_en
