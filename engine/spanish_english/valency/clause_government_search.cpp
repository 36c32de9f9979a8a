// FindPrepGovernment: the clause-government entry of a verb, noun or
// adjective governor that the clause opened by the next subordinator fits,
// by the governed verb's form group, negation, preposition and the subject
// and object of the governing clause.
#include <cstring>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/saying_clauses.h"
#include "engine/spanish_english/core/subject_fit.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/valency/clause_government_internal.h"
#include "engine/spanish_english/valency/subject_agreement.h"
#include "engine/spanish_english/valency/valency_frames_governor.h"

namespace es_en {

using namespace clause_government;

namespace {

// The working state of one search, passed through all the steps. LocateGovernedClause fills g and
// may change c; gv and negated must be set before entries are collected, because the entry tests
// read them. found keeps at most three different entries in the order they were met, and the first
// is the default answer.
struct CGovernment {
  CEngine* e;
  int d;
  char cls;
  int c;  // the governed level (-1 turned into 1 in the sentence stage)
  bool sentence;
  CGoverned g = {};
  CWord* gv = nullptr;  // the governing verb
  bool negated = false;
  ClauseGovernmentEntry found[3] = {};
  int count = 0;

  // The governing level is c - 1, which does not exist when c is 0 or -1. These helpers answer
  // false or -1 for such a level instead of indexing the clause store with it.
  bool Governing() const { return LevelValid(c - 1); }  // level c - 1 exists
  int Pred(int level) const { return LevelValid(level) ? e->predicate[level] : -1; }
  bool SubjectAt(int level) const { return LevelValid(level) && HasSubject(e, I16(level), -1) != 0; }
  bool ObjectAt(int level) const { return LevelValid(level) && HasObject(e, I16(level), -1) != 0; }
  bool CandidateSet(int level) const { return LevelValid(level) && Valid(e, e->candidateGroup[level].word); }
  bool Has16P() const { return HasAt(e, d, 'v', 16, 'P'); }
};

// Step 5: the verb of the governing clause.
CWord* GoverningVerb(CGovernment& r) {
  CEngine* e = r.e;
  // The word-list stage has no use of clause levels here, so the verb is searched to the left from
  // d up to a clause delimiter; a delimiter at d itself does not stop the walk. In the sentence
  // stage it is the governor itself if that is a verb, otherwise the predicate of level c - 1.
  if (!r.sentence) {
    for (int p = r.d; Valid(e, p); --p) {
      if (IsVerbAt(e, I16(p)) != 0) return WordAt(e, p);
      if (p != r.d && IsClauseDelimiterAt(e, I16(p)) != 0) return nullptr;
    }
    return nullptr;
  }
  if (IsVerbAt(e, I16(r.d)) != 0) return FirstAlt(e, r.d);
  return r.c >= 1 && Valid(e, r.Pred(r.c - 1)) ? FirstAlt(e, r.Pred(r.c - 1)) : nullptr;
}

// A governed verb with rows in both form groups can fit through either one, and each group has its
// own negation condition. A verb with form 32 alone, against an entry that takes group B only
// under negation, fits just when the governing side is negated.
bool FormFits(const CGovernment& r, ClauseGovernmentEntry& g) {
  if (AcceptsFormB(g) != 0 && HasFormB(r.g.v) && (FormBNeedsNegation(g) == 0 || r.negated)) return true;
  return AcceptsFormA(g) != 0 && HasFormA(r.g.v) && (FormANeedsNegation(g) == 0 || r.negated);
}

void Collect(CGovernment& r, const ClauseGovernmentEntry& entry) {
  if (r.count >= 3) return;
  ClauseGovernmentEntry g = entry;
  // The positions and the variant are filled in before the comparison, so the same entry reached
  // through two readings or alternatives is equal byte for byte and counts once. Without that, a
  // duplicate could take the second place, which TieBreak compares with the first.
  g.position = I16(r.g.f);
  g.predicatePosition = I16(r.d);
  if (r.sentence) g.predicateVariant = SlotAt(r.e, r.d)->current;
  for (int i = 0; i < r.count; ++i)
    if (std::memcmp(&r.found[i], &g, sizeof g) == 0) return;
  r.found[r.count++] = g;
}

template <class Test>
void CollectFromWord(CGovernment& r, CWord* w, Test test) {
  for (int j = 0; w != nullptr && j < w->homonyms.Count() && r.count < 3; ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    if (h->partOfSpeech != r.cls) continue;
    ClauseGovernmentEntry g;
    // An entry whose present field is zero is skipped and reading goes on; the list ends at the
    // first failed read, at kClauseGovernmentEntries, or when three candidates are held.
    for (int16_t i = 0; i < kClauseGovernmentEntries && ReadClauseGovernment(h, i, &g) && r.count < 3; ++i)
      if (GovernmentPresent(g) != 0 && test(g)) Collect(r, g);
  }
}

// The alternatives of a noun or adjective governor, in the order they are read.
void CollectNominal(CGovernment& r) {
  // Nouns and adjectives are tested by form, governing verb and preposition alone. Unlike verb
  // entries, they allow the '!' letter in the preposition test, and the subject and object of the
  // governing clause play no part.
  auto test = [&](ClauseGovernmentEntry& g) {
    return FormFits(r, g) && (NeedsGoverningVerb(g) == 0 || r.gv != nullptr) &&
           PrepositionFits(r.e, GovernmentPrepLetter(g), r.g.pr, true);
  };
  if (!r.sentence) {
    CollectFromWord(r, WordAt(r.e, r.d), test);
    return;
  }
  CWordSlot* slot = SlotAt(r.e, r.d);
  const int last = slot->Count() - 1;
  // The reading order decides which entry becomes found[0]. With current 0, third 2 and five
  // alternatives, a noun is read in the order 2, 0, 4 and an adjective in the order 0, 2, 4. An
  // index that would repeat an earlier one stays -1 and is skipped.
  int order[3] = {-1, -1, -1};
  if (r.cls == 'n') {
    order[0] = slot->third;
    if (slot->current < slot->third) order[1] = slot->current;
    if (last != slot->third) order[2] = last;
  } else {
    order[0] = slot->current;
    if (slot->third > slot->current) order[1] = slot->third;
    if (last != order[0] && last != order[1]) order[2] = last;
  }
  for (int j : order)
    if (j >= 0) CollectFromWord(r, AltAt(r.e, r.d, j), test);
}

bool PronounCode4In(CEngine* e, int p, const char* set) { return HasInAt(e, p, 'm', 4, set); }
bool AfterPreposition(CEngine* e, int p) { return IsPrepositionAt(e, I16(p - 1)) != 0; }

// Step 7.3: the subject of the governing clause does not stand in the way.
bool SubjectAccepted(CGovernment& r, ClauseGovernmentEntry& g, int S) {
  // Called when the entry wants no subject but the governing clause has one at S. Each test below
  // is a separate ground for letting the entry through, and the first that holds is enough.
  CEngine* e = r.e;
  const int up = r.c - 1;
  const int pred = r.Pred(up);
  const bool noPr = r.g.pr < 0;
  const bool subordinator = IsClassAt(e, r.g.f, 'j');
  const char letter = GovernmentPrepLetter(g);
  // The subject is itself a folded clause, the entry asks for no preposition, and a separator
  // stands before the subordinator, with the governing predicate ahead of the governed one.
  if (RoleAt(e, S) == 'S' && letter == 0 && pred < r.Pred(r.c) && IsSeparatorAt(e, I16(r.g.f - 1)) != 0) return true;
  // For a reflexive entry, the word taken as subject may in fact be the reflexive clitic.
  if (GovernmentReflexiveFlag(g) != 0 && IsCliticOfRole(e, I16(up), 'R', I16(S)) != 0) return true;
  if (subordinator && noPr && !r.CandidateSet(up) && (IsNounAt(e, I16(S)) != 0 || PronounCode4In(e, S, "ahij")) &&
      CanBeSubjectOfVerbAt(e, I16(S), FirstAlt(e, r.d)) != 0 && !AfterPreposition(e, S)) {
    ValencySlot slot;
    // An infinitive governor passes only when the governed level is 2 or higher, or when its
    // governing valency slot has kind 0; other forms pass without that check.
    const bool formOk = !HasVerbForm(e, FirstAlt(e, r.d), kInfinitiveValue) || r.c >= 2 ||
                        ValencyKind(*GetGoverningValencySlotAt(e, &slot, I16(r.d), I16(r.c))) == 0;
    if (formOk && (WordHasVerbCode13Or131In(e, WordAt(e, r.d), "oz") != 0 ||
                   WordHasVerbCode134Or135In(e, WordAt(e, r.d), "i") != 0 || IsQuestionClause(e, I16(up)) != 0))
      return true;
  }
  if (subordinator && noPr && !r.ObjectAt(up) && PronounCode4In(e, S, "ed") && !AfterPreposition(e, S)) return true;
  // The same word is also recorded as the object, so it does not prove that there is a separate
  // subject.
  if (IsObjectWord(e, I16(up), I16(S), -1) != 0) return true;
  const int O = GetObjectWord(e, I16(up), -1);
  if (letter == 0 && Valid(e, O) && S < pred && IsPronounAt(e, I16(S)) != 0 && AgreeAnyClassAt(e, I16(S), I16(O), 0) != 0)
    return true;
  if (HasMixedClassesAt(e, I16(S)) != 0) return true;
  if (!r.CandidateSet(up) && S < pred && CheckSubjectCandidateAfter(e, I16(S), e->clauseStart[up], I16(up)) != 0 &&
      CanBeSubjectOfVerbAt(e, I16(S), FirstAlt(e, pred)) != 0)
    return true;
  // A personal-'a' object taken for the subject.
  if (GovernmentObjectFlag(g) != 0 && IsWordInClause(e, I16(S - 1), I16(up)) != 0 && PrepClassAt(e, S - 1) == 'a' &&
      IsPrepositionAt(e, I16(S - 1)) != 0 &&
      (IsNominalAt(e, I16(S), I16(r.c)) != 0 || (PronounCode4In(e, S, "fhij") && HasInAt(e, S, 'm', kPosAnimacy, "ax"))))
    return HasVerbGovernmentAt(e, I16(pred), 'A', 2, -1) != 0 && noPr;
  // A list of nominals after the object, each after a comma.
  const int O0 = GetObjectWord(e, 0, -1);
  if (GovernmentObjectFlag(g) == 0 || r.c != 1 || !Valid(e, O0) || S <= O0 || IsNominalAt(e, I16(S), I16(r.c)) == 0 ||
      ClassAt(e, S - 1) != ',')
    return false;
  // Steps back two words at a time, over a nominal and the comma before it, and must land exactly
  // on the object. With the object at 3, commas at 4 and 6, and S = 7, p goes from 5 to 3 and the
  // list is accepted; if 5 were not a nominal, p would stay at 5 and the entry would fail.
  int p = S - 2;
  while (p > O0 && IsNominalAt(e, I16(p), I16(r.c)) != 0 && ClassAt(e, p - 1) == ',') p -= 2;
  return p == O0;
}

bool VerbEntryFits(CGovernment& r, ClauseGovernmentEntry& g) {
  CEngine* e = r.e;
  const int up = r.c - 1;
  if (!FormFits(r, g)) return false;
  // In the word-list stage the form and the preposition decide alone; the tests below read clause
  // levels and belong to the sentence stage.
  if (!r.sentence) return PrepositionFits(e, GovernmentPrepLetter(g), r.g.pr, false);
  const bool subjectFlag = GovernmentSubjectFlag(g) != 0;
  // An entry that requires a subject needs one in the governing clause, unless the governor has
  // code 16 'P'.
  if (subjectFlag && !r.SubjectAt(up) && !r.Has16P()) return false;
  // A clause without a preposition would be a direct argument, so it is refused when either
  // selected valency of the governing level already has its argument.
  if (r.g.pr < 0 && r.Governing() &&
      (Valid(e, e->selectedValencyA[up].argumentPos) || Valid(e, e->selectedValencyB[up].argumentPos)))
    return false;
  if (r.g.pr < 0 && r.Has16P() && r.CandidateSet(r.c)) return false;
  // The opposite case: the entry wants no subject but there is one. It passes if the subordinator
  // itself is that subject, or if SubjectAccepted finds a reason to disregard it.
  if (!subjectFlag && r.SubjectAt(up)) {
    const int S = GetSubjectWord(e, I16(up), -1);
    if (IsSubjectWord(e, I16(up), I16(r.g.f), -1) == 0 && !SubjectAccepted(r, g, S)) return false;
  }
  if (!subjectFlag && r.c == 1 && IsReportingClause(e, 0) != 0) return false;
  if (r.c >= 1 && r.Governing()) {
    // Reflexive entries need a reflexive clitic in the governing clause, and other entries refuse
    // one unless the governor is a participle.
    if (GovernmentReflexiveFlag(g) != 0) {
      if (HasReflexiveClitic(e, I16(up), -1) == 0) return false;
    } else if (HasReflexiveClitic(e, I16(up), SlotAt(e, r.d)->current) != 0 && !IsParticipleWord(e, FirstAlt(e, r.d))) {
      CWordSlot* slot = SlotAt(e, r.d);
      VerbFrameEntry pattern;
      std::memcpy(&pattern, &e->verbPattern[up], sizeof pattern);
      // A clitic is still tolerated with a non-reflexive entry when it can be a dative: the slot's
      // second index lies below its third, the clitic does not have code 19 'I', and the level's
      // verb pattern is valid and has the dative flag. All of these must hold.
      if (slot->second >= slot->third || HasAt(e, FindReflexiveCliticSlot(e, I16(up), -1).word, 'm', 19, 'I') ||
          !Valid(e, pattern.position) || FrameDativeFlag(pattern) == 0)
        return false;
    }
  }
  // At level 1, an entry that requires an object can do without one if the subject of level 0 is a
  // pronoun complement. When no preposition precedes the subordinator, the predicate must also
  // have the 'A' government.
  if (r.c == 1 && !r.ObjectAt(0) && GovernmentObjectFlag(g) != 0) {
    const bool complement = r.SubjectAt(0) && IsPronounComplement(e, GetSubjectWord(e, 0, -1), 0) != 0;
    if (!complement || (r.g.pr < 0 && HasVerbGovernmentAt(e, I16(r.Pred(0)), 'A', 2, -1) == 0)) return false;
  }
  return PrepositionFits(e, GovernmentPrepLetter(g), r.g.pr, false);
}

bool AcceptsOnlyA(ClauseGovernmentEntry& g) { return AcceptsFormA(g) != 0 && AcceptsFormB(g) == 0; }
bool AcceptsOnlyB(ClauseGovernmentEntry& g) { return AcceptsFormB(g) != 0 && AcceptsFormA(g) == 0; }

// Step 9: two candidates of opposite form groups decide by the verb's rows.
void TieBreak(CGovernment& r, ClauseGovernmentEntry* out) {
  // Just the first two candidates are compared, even when a third was collected. They must agree
  // on the object flag and accept opposite form groups, otherwise found[0] stands.
  ClauseGovernmentEntry& a = r.found[0];
  ClauseGovernmentEntry& b = r.found[1];
  if (GovernmentObjectFlag(a) != GovernmentObjectFlag(b)) return;
  if (!((AcceptsOnlyA(a) && AcceptsOnlyB(b)) || (AcceptsOnlyB(a) && AcceptsOnlyA(b)))) return;
  CWord* v = r.g.v;
  // This edits the governed verb in the sentence, and the form tests below then see the reduced
  // rows. Suppose a accepts only group B, b only group A, and the verb has form 1 with column 10
  // value 1 and form 32 with value 2. Taking out the value-2 rows leaves form 1, group B is gone,
  // and b becomes the answer.
  if (HasFormB(v) && HasFormA(v) && VerbRowWith(v, 10, 1) && VerbRowWith(v, 10, 2))
    ApplyVerbFeatureOp(r.e, v, '-', 10, 2, -1, 0, -1, 0, -1, 0);
  if ((!HasFormB(v) && AcceptsOnlyB(a)) || (!HasFormA(v) && AcceptsOnlyA(a))) *out = b;
}

}  // namespace

void FindPrepGovernment(CEngine* engine, ClauseGovernmentEntry* out, int16_t d, char cls, int16_t s, int16_t c) {
  if (out == nullptr) return;
  *out = EmptyClauseGovernment(d);
  CEngine* e = engine;
  if (e == nullptr || !Valid(e, d)) return;
  CGovernment r{e, d, cls, c, !WordListStage(e)};
  // On failure the caller keeps the empty record, which already names d as the governor.
  if (!LocateGovernedClause(e, d, s, r.c, r.g)) return;
  // In the sentence stage, a governor with code 'o' or 'z' in a reporting level 0 governs nothing
  // when that level's candidate word stands between it and the subordinator.
  if (r.sentence && WordHasVerbCode13Or131In(e, WordAt(e, d), "oz") != 0 && IsReportingClause(e, 0) != 0 &&
      e->candidateGroup[0].word > d && e->candidateGroup[0].word < r.g.f && IsWordInClause(e, d, 0) != 0)
    return;
  r.gv = GoverningVerb(r);
  // Negation counts from the governing verb's code 24 'n' or from a negating adverb right before
  // the governor, so a noun or adjective can be negated without its verb.
  r.negated = (r.gv != nullptr && FirstOf(e, r.gv, 'v', 24) == 'n') || IsAdverbCode20nAt(e, I16(d - 1)) != 0;
  if (cls == 'n' || cls == 'a')
    CollectNominal(r);
  else if (cls == 'v')
    CollectFromWord(r, WordAt(e, d), [&](ClauseGovernmentEntry& g) { return VerbEntryFits(r, g); });
  if (r.count == 0) return;
  *out = r.found[0];
  // The tie-break can change the sentence, so it runs in the sentence stage only; in the word-list
  // stage the first candidate is the answer.
  if (r.sentence && r.count >= 2) TieBreak(r, out);
}

}  // namespace es_en
