// RearrangeSubjectAndClitics: who is the English subject and object of a
// clause level, how its clitics are read, and the level's flag byte:
// 1 pronominal reading, 2 a subject, 4 none, 8 a verb frame governs the
// clause, 0x10 the clitic is an indirect object.
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/synthesis/subject_clitic_order.h"
#include "engine/spanish_english/synthesis/verb_frames.h"
#include "engine/spanish_english/synthesis/verb_frames_construction.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/transfer/except_rule.h"
#include "engine/spanish_english/valency/object_slots.h"
#include "engine/spanish_english/valency/predicate_readings.h"

namespace es_en {

using namespace clause_args;

namespace {

constexpr int16_t kBeOffset = 70;
constexpr int16_t kDictPerson = 5;
constexpr int16_t kDictNumber = 6;

bool InClause(const Level& L, int16_t pos) { return L.V(pos) && IsWordInClause(L.e, pos, L.k) != 0; }

// Step 2: a verb coordinated with the previous clause's verb takes its
// prepositional reading.
void CoordinatedVerb(const Level& L) {
  CEngine* e = L.e;
  const int16_t cur = e->subClauseCur;
  if (L.k != 0 || cur <= 0 || cur > SUB_CLAUSE_MAX || L.Trial()) return;
  const int16_t prev = e->subClauses[cur - 1].verb;
  const int16_t sep = I16(e->clauseStart[0] - 1);
  if (!L.V(prev) || !L.V(sep) || IsSeparatorAt(e, sep) == 0) return;
  CWordSlot* ps = GetSlotAt(e, prev);
  if (ps->Count() < 2 || L.gF() != L.gL() || L.gF() != ps->second) return;
  CWord* g = ps->GetAt(ps->second);
  for (int16_t pos : {int16_t{130}, int16_t{13}, int16_t{131}})
    if (WordGetCodeOfClass(e, g, 'v', pos) != GetCodeOfClassAt(e, L.P(), 'v', pos)) return;
  if (WordFindHomonymWithShortCodeChar(e, g, "%") > 0 && KeepNumberCompatibleRows(e, ps->GetAt(0), L.Alt(0)) != 0)
    KeepByShortCodeAt(e, L.P(), "%");
}

// Step 3: a verb whose Spanish subject is the English object.
void SubjectAsObject(const Level& L) {
  CEngine* e = L.e;
  if (!VerbInAt(e, L.P(), 130, "1") || !L.HasSubj() || L.mode == 'T') return;
  KeepByShortCodeAt(e, L.P(), "\x10");
  for (const char* m : {"%", "\xD2", "\xD3"}) DropByShortCodeAt(e, L.P(), m, 0);
  L.SetC(L.SubjWord());
  L.DropSubject();
}

// Step 4: "we are at ..." read as "be" with a complement.
void BeWithComplement(const Level& L) {
  CEngine* e = L.e;
  const int16_t p = L.P(), noun = I16(p + 2);
  if (!VerbInAt(e, p, 130, "3") || L.HasC() || L.Alt(0) == nullptr ||
      WordHasVerbFeatureRow(e, L.Alt(0), kFeaturePerson, 1, kFeatureNumber, 2, -1, 0) == 0 || !InClause(L, noun) ||
      !PrepositionWith(e, I16(p + 1), 'a') || !NounIn(e, noun, 32, "q"))
    return;
  if (!NounIn(e, noun, 31, "bc") && WordHasCode(e, GetWordAt(e, noun), 'n', 9, 'D') == 0) return;
  // The frame comes first: without it the step changes nothing.
  CHomonym* h = FirstHomonym(GetWordAt(e, p));
  if (h == nullptr) return;
  CVerbPatterns list(h->verbFrames);
  list.Create();
  list[0].inUse = 1;
  ComplementPrep(list[0]) = 'a';
  list[0].complementSubCode = '0';
  DummySubject(list[0]) = 'I';
  if (!list.Commit()) return;
  ApplyVerbFeatureOp(e, L.Alt(0), 'x', kFeaturePerson, 4, kFeatureNumber, 1, kDictPerson, 4, kDictNumber, 1);
  SetCodedTranslationAt(e, p, I16(g_flexHeader[17] + kBeOffset), 1, "");
  L.SetFlag(8);
  for (GroupSlot& c : e->complements[L.k]) {
    if (L.V(c.word) && c.word == noun && c.govCode == 'a') return;
    if (L.V(c.word)) continue;
    c.word = noun;
    c.predicatePos = p;
    c.predicateVariant = L.Cur();
    c.govCode = 'a';
    c.subCode = '0';
    return;
  }
}

// Step 5.4: a frame that drops the clitic removes the clitics before it.
void DropFrameClitics(const Level& L, const VerbPattern& f) {
  CEngine* e = L.e;
  if (!L.V(f.predicatePosition) || f.dropClitic == 0 || L.Trial()) return;
  for (int16_t q = I16(f.predicatePosition - 1); InClause(L, q);) {
    if (PronounIn(e, q, 3, "x") && (L.Cur() == f.predicateVariant || GetCodeAt(e, q, 19) != 'I')) {
      DeleteWordAt(e, q);
      continue;
    }
    --q;
  }
}

// Step 5: a verb frame governs the clause. False: go on with step 6.
bool FrameConstruction(const Level& L) {
  CEngine* e = L.e;
  const int16_t k = L.k;
  if (TestVerbFrameConstruction(e, k, L.mode) == 0) return false;
  if (!L.HasObj() && L.V(e->selectedValencyA[k].argumentPos) && !L.HasC() &&
      WordHasVerbFeatureRow(e, L.Alt(0), kFeaturePerson, 4, kFeatureNumber, 1, -1, 0) != 0) {
    CHomonym* h = FirstHomonym(L.CurWord());
    for (int f = 0; h != nullptr && f < kGovernmentFrames; ++f) {
      if (h->governments[f].govCode != 0) continue;
      h->governments[f].govCode = 'A';
      h->governments[f].mark = '\xE9';
      h->governments[f].govFlags = 6;
      break;
    }
    FillObjectSlots(e, k, L.mode);
  }
  ResolveSharedGroupObject(e, k, L.mode);
  L.SetFlag(8);
  DropFrameClitics(L, LevelPattern(e, k));
  if (!L.HasI() && L.HasR() && !L.HasP()) L.SetFlag(1);
  if (!L.Trial()) ResolveComparisonPattern(e, k);
  VerbPattern f = LevelPattern(e, k);
  if (!L.HasC() || L.Trial()) {
    if (L.HasSubj(f.predicateVariant) && e->subjects[k][0].govCode == 'a' && SubjectSubCode(f) == 0) {
      e->subjects[k][0].word = -1;
      CompactLevelSlots(e, k);
    }
    ResolveSubjectObjectOverlap(e, k);
    return true;
  }
  if (L.V(f.predicatePosition))
    WordKeepByShortCode(e, GetWordAtAlt(e, f.predicatePosition, f.predicateVariant), "\x10");
  else
    KeepByShortCodeAt(e, L.P(), "\x10");
  e->levelFlags[k] = 0;
  return false;
}

// Step 6: the roles of the clitics.
void CliticRoles(const Level& L) {
  CEngine* e = L.e;
  ResolveSharedGroupObject(e, L.k, L.mode);
  if (!L.Trial()) DropByShortCodeAtAllAlts(e, L.P(), "\x10");
  ResolveSubjectObjectOverlap(e, L.k);
  if (!L.Trial()) ResolveComparisonPattern(e, L.k);
  if (L.HasI())
    L.SetFlag(0x10);
  else if (L.HasR())
    L.SetFlag(1);
  if (!L.HasP()) return;
  // Only "se" makes the clause passive or impersonal; the dative "le", "les"
  // (pronoun position 4 'b') is the verb's object pronoun, placed after the
  // verb as "me" is ("Le da pan.": gives him bread, not "Him bread is
  // given." nor "One gives bread.").
  if (const int16_t dative = L.PClitic(); PronounIn(e, dative, 4, "b")) {
    SetDirectObjectClitic(e, L.k, -1, -1);
    if (L.HasR() && L.RClitic() == dative) SetReflexiveClitic(e, L.k, -1, -1);
    if (L.HasObj()) return;
    GroupSlot& object = e->objects[L.k][0];
    object = GroupSlot{};
    object.word = dative;
    object.predicatePos = L.P();
    object.predicateVariant = L.Cur();
    object.govCode = 'A';
    object.subCode = '0';
    object.mark = 'B';
    return;
  }
  if (L.HasC() || HasStarGovernmentFlag2At(e, L.P()) != 0) {
    if (L.Trial()) return;
    if (CWord* w = L.Alt(L.PVariant())) WordSetCodeOfClass(e, w, 'v', 16, 'P');
    if (CWord* w = SkipPrepositionPronounAltsAt(e, L.P())) WordSetCodeOfClass(e, w, 'v', 20, 'S');
    return;
  }
  SetIndirectObjectClitic(e, L.k, L.PClitic(), -1);
  SetDirectObjectClitic(e, L.k, -1, -1);
  L.SetFlag(0x10);
}

bool LinkWordWithCode3(CEngine* e, int16_t pos) {
  return Valid(e, pos) && ((IsConjunctionAt(e, pos) != 0 && GetConjunctionCode3At(e, pos) == '3') ||
                           (IsSubordinatorAt(e, pos) != 0 && GetSubordinatorCode3At(e, pos) == '3'));
}

bool FirstFrameInUse(CWord* w) {
  VerbPattern f{};
  return FirstFrame(FirstHomonym(w), &f) && f.inUse != 0;
}

// Step 7.2.1: the pronominal rule. True when it fired.
bool PronominalRule(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasR()) return false;
  if (L.Flag(8) && !(L.Cur() == L.RVariant() && FirstFrameInUse(L.Alt(L.gF())) && !FirstFrameInUse(L.CurWord())))
    return false;
  const int16_t c0 = e->candidateGroup[0].word;
  const bool personal = (L.HasC() && IsPersonal(e, L.C(), "a")) ||
                        (L.k == 1 && L.Alt(0) != nullptr && WordIsNonFinite(e, L.Alt(0)) != 0 && Valid(e, c0) &&
                         IsPersonal(e, c0, "a"));
  const bool fires = (HasStarGovernmentFlag2At(e, L.P()) == 0 && HasGovernmentFlag4At(e, L.P()) == 0) ||
                     L.PVerbIn(14, "ar") || L.PVerbIn(14, "d") || (L.PVerbIn(14, "bv") && personal);
  if (!fires) return false;
  L.SetFlag(1);
  if (L.HasSubj()) {
    if (HasSubjectForVariant(e, L.k, L.RVariant()) != 0) {
      GroupSlot& s = e->subjects[L.k][0];
      const int16_t word = s.word, variant = s.predicateVariant;
      GetVerbPrepGovernmentAt(e, &s, L.P(), '*', 3, -1);
      s.word = word;
      s.predicateVariant = variant;
    }
    if (L.mode == 'X') {
      L.SetFlag(2);
    } else {
      const int16_t sv = L.SubjVariant();
      for (int16_t v = 0; v < L.Count(); ++v) {
        if (sv >= 0 && v != sv) continue;
        WordDropByShortCode(e, L.Alt(v), "|", 0);
        WordDropVerbReadingWithCode(e, L.Alt(v), 10, '0');
      }
      L.SetFlag(2);
    }
  } else if (L.mode != 'X') {
    DropVerbReadingWithCodeAt(e, L.P(), 11, '0');
  }
  return true;
}

// Step 7: the verb-frame flag and the subject flags.
void SubjectFlags(const Level& L) {
  CEngine* e = L.e;
  const int16_t p = L.P();
  const bool passive = VerbCode16IsPAt(e, p) != 0;
  if (!L.Flag(8) && passive &&
      (LinkWordWithCode3(e, I16(p - 1)) || (LinkWordWithCode3(e, I16(p - 2)) && L.HasP() && p == L.PClitic() + 1))) {
    L.SetFlag(8);
    CWord* w = GetWordAt(e, p);
    for (int r = 0; r < w->homonyms.Count(); ++r) {
      CHomonym* h = w->homonyms.GetAt(r);
      if (h->verbFrames != nullptr) continue;
      CVerbPatterns list(h->verbFrames);
      list.Create();
      DummySubject(list[0]) = 'I';
      list.Commit();
    }
  }
  if (L.Flag(8) || !passive) {
    if (PronominalRule(L)) return;
    // A level that still holds a subject candidate is marked as one with a
    // subject: the candidate is its subject until the arbitration settles
    // it, the subjectless mark would keep only the copula's senses
    // ("belong"), and the complements ask the verb's government with it.
    L.SetFlag(L.HasSubj() || L.HasC() ? 2 : 4);
    return;
  }
  if (L.mode != 'X' && L.HasSubj() && !L.HasC() &&
      ((L.HasP() && PronounIn(e, L.PClitic(), 3, "x")) || TestSubjectVerbAgreement(e, L.SubjWord(), p) != 0)) {
    L.SetC(L.SubjWord());
    L.DropSubject();
    const int16_t c = L.C();
    if (InClause(L, I16(c - 1)) && IsPrepositionAt(e, I16(c - 1)) != 0) JoinPositionRange(e, I16(c - 1), c, c);
  }
  L.SetFlag(2);
}

// Step 8: the valency and personal-subject marks.
void PersonalMarks(const Level& L) {
  CEngine* e = L.e;
  const int16_t p = L.P();
  if (!L.V(e->selectedValencyB[L.k].argumentPos)) {
    DropByShortCodeAtAllAlts(e, p, "\xAF");
    if (!L.V(e->selectedValencyA[L.k].argumentPos)) {
      DropByShortCodeAtAllAlts(e, p, "$");
      DropByShortCodeAtAllAlts(e, p, "\xB4");
    }
  }
  if (L.HasSubj() && IsPersonal(e, L.SubjWord(), "ax")) {
    for (int16_t v = 0; v < L.Count(); ++v)
      if (HasSubjectForVariant(e, L.k, v) == 0) WordDropByShortCode(e, L.Alt(v), "\x16", 0);
    return;
  }
  const int16_t c = L.C();
  if (!L.HasSubj() && (VerbCode16IsPAt(e, p) != 0 || L.HasP()) && L.HasC() &&
      ((NounIn(e, c, 8, "apnxy") && !NounIn(e, c, 8, "lgxy")) || PronounIn(e, c, 7, "a"))) {
    KeepByShortCodeAt(e, p, "\x16");
    return;
  }
  DropByShortCodeAtAllAlts(e, p, "\x16");
}

}  // namespace

void RearrangeSubjectAndClitics(CEngine* e, int16_t k, char mode) {
  if (e == nullptr || !ValidLevel(k)) return;
  const Level L{e, k, mode};
  e->levelFlags[k] = 0;
  if (!L.V(L.P())) return;
  CoordinatedVerb(L);
  SubjectAsObject(L);
  BeWithComplement(L);
  if (!L.V(L.P())) return;
  if (!FrameConstruction(L)) CliticRoles(L);
  if (!L.V(L.P())) return;
  SubjectFlags(L);
  if (mode != 'X') PersonalMarks(L);
}

}  // namespace es_en
