// Internal to ArbitrateSubjectAndObject (subject_object_arbitration*.cpp):
// one clause level with the shorthands its rules are stated in, and the two
// halves of the rule sequence.
//
// P is the predicate, C the candidate word, VA / VB the governed positions
// of the two selected government entries, S / O the words of the first
// subject / object slot. Every position is tested before its word is read.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

namespace arbitration {

using clause_args::I16;
using clause_args::Level;

struct Arb {
  Level L;

  CEngine* e() const { return L.e; }
  int16_t k() const { return L.k; }
  bool V(int16_t x) const { return L.V(x); }
  int16_t P() const { return L.P(); }
  int16_t C() const { return L.C(); }
  void SetC(int16_t w) const { L.SetC(w); }
  bool HasC() const { return L.HasC(); }
  int16_t& VA() const { return L.e->selectedValencyA[L.k].argumentPos; }
  int16_t& VB() const { return L.e->selectedValencyB[L.k].argumentPos; }
  // The selected entries read as government entries (same layout).
  GovernmentEntry Entry(const ValencySlot& s) const {
    GovernmentEntry g;
    std::memcpy(static_cast<void*>(&g), &s, sizeof g);
    return g;
  }
  GovernmentEntry EntryA() const { return Entry(L.e->selectedValencyA[L.k]); }
  GovernmentEntry EntryB() const { return Entry(L.e->selectedValencyB[L.k]); }
  char KindB() const {
    GovernmentEntry g = EntryB();
    return EntryKind(g);
  }
  bool LinkA() const {
    GovernmentEntry g = EntryA();
    return SubjectLink(g) != 0;
  }
  bool LinkB() const {
    GovernmentEntry g = EntryB();
    return SubjectLink(g) != 0;
  }
  bool MarkedB() const {
    GovernmentEntry g = EntryB();
    return MarkedUse(g) != 0;
  }

  bool HasS() const { return L.HasSubj(); }
  bool HasO() const { return L.HasObj(); }
  int16_t S() const { return L.SubjWord(); }
  int16_t O() const { return L.ObjWord(); }
  GroupSlot& FirstSubject() const { return L.e->subjects[L.k][0]; }
  bool SAlsoObject() const { return HasS() && L.IsObj(S()); }

  CWordSlot* SlotOf(int16_t x) const { return V(x) ? GetSlotAt(L.e, x) : nullptr; }
  CWord* W(int16_t x) const { return V(x) ? GetWordAt(L.e, x) : nullptr; }
  CWord* First(int16_t x) const { return V(x) ? GetWordAtAlt(L.e, x, 0) : nullptr; }
  CWord* AltOf(int16_t x, int16_t a) const {
    CWordSlot* s = SlotOf(x);
    return s != nullptr && a >= 0 && a < s->Count() ? s->GetAt(a) : nullptr;
  }
  CWord* Second(int16_t x) const { return SlotOf(x) != nullptr ? AltOf(x, SlotOf(x)->second) : nullptr; }
  char Role(int16_t x) const { return SlotOf(x) != nullptr ? SlotOf(x)->role : 0; }
  bool SingleWordP() const { return L.gF() == L.gL(); }

  // Some reading of class cls at x has a letter of set at grammar-code pos.
  bool Has(int16_t x, char cls, int16_t pos, const char* set) const {
    return W(x) != nullptr && WordHasCodeIn(L.e, W(x), cls, pos, set) != 0;
  }
  bool HasClass(int16_t x, char cls) const { return W(x) != nullptr && WordHasClass(L.e, W(x), cls) != 0; }
  bool HoldsA(int16_t x) const { return Has(x, 'p', 3, "a"); }
  bool IsPrep(int16_t x) const { return V(x) && IsPrepositionAt(L.e, x) != 0; }
  bool InLevel(int16_t x) const { return V(x) && IsWordInClause(L.e, x, L.k) != 0; }
  // Letter pos of the first reading at x, any class.
  int16_t FirstCode(int16_t x, int16_t pos) const { return V(x) ? GetCodeAt(L.e, x, pos) : 0; }
  bool Agrees(int16_t x) const { return V(x) && V(P()) && TestSubjectVerbAgreement(L.e, x, P()) != 0; }
  bool ThirdPersonPronoun(int16_t x) const {
    return W(x) != nullptr && WordHasPronounFeatureRow(L.e, W(x), kFeaturePerson, 4, -1, 0, -1, 0) != 0;
  }
  // Valency slot i of the level has a valid argument with its subject flag.
  bool LevelSlotSubject(int i) const {
    ValencySlot& s = L.e->valency[L.k][i];
    return V(s.argumentPos) && SubjectFlag(s) != 0;
  }

  void SwapCWithS() const {
    const int16_t c = C();
    SetC(S());
    FirstSubject().word = c;
  }
  void SubjectToCandidate() const {
    SetC(S());
    L.DropSubject();
  }
};

// Rules 1 to 16 and 17 to 32, in order.
void ArbitrateEarlyRules(const Arb& a);
void ArbitrateLateRules(const Arb& a);

}  // namespace arbitration

void ArbitrateSubjectAndObject(CEngine* engine, int16_t k);

}  // namespace es_en
