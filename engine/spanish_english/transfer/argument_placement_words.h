// Internal to the clause-frame passes of the transfer and the synthesis
// (clitic slot rebuilding, verb frames, argument placement, subject-candidate
// rules and the subject and clitic rearrangement): one ClauseFrame level in
// the shape those rules state it, and the word tests they share.
//
// Positions are sentence positions (-1 none); every position is tested with
// IsValidPosition before its word is read. Variants are alternative indexes
// of the predicate's slot; an out-of-range variant reads as no word.
#pragma once

#include <cstdint>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace clause_args {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }
inline bool Valid(CEngine* e, int16_t pos) { return IsValidPosition(e, pos) != 0; }

// Verb letter of any verb reading of the word (grammar-code position k).
inline bool VerbIn(CEngine* e, CWord* w, int16_t k, const char* set) {
  return w != nullptr && WordHasCodeIn(e, w, 'v', k, set) != 0;
}
inline bool VerbInAt(CEngine* e, int16_t pos, int16_t k, const char* set) {
  return Valid(e, pos) && VerbIn(e, GetWordAt(e, pos), k, set);
}
inline bool PronounIn(CEngine* e, int16_t pos, int16_t k, const char* set) {
  return Valid(e, pos) && WordHasCodeIn(e, GetWordAt(e, pos), 'm', k, set) != 0;
}
inline bool NounIn(CEngine* e, int16_t pos, int16_t k, const char* set) {
  return Valid(e, pos) && WordHasCodeIn(e, GetWordAt(e, pos), 'n', k, set) != 0;
}
// A preposition whose code letter 3 is ch.
inline bool PrepositionWith(CEngine* e, int16_t pos, char ch) {
  return Valid(e, pos) && IsPrepositionAt(e, pos) != 0 &&
         GetPrepositionCode3At(e, pos) == static_cast<unsigned char>(ch);
}
// An enclitic: a pronoun the tokenizer split off a verb ('I' at position 19).
inline bool IsEnclitic(CEngine* e, int16_t pos) {
  return Valid(e, pos) && GetCodeAt(e, pos, 19) == 'I';
}
// Noun semantic class in "apnxy" or pronoun animacy in the given set.
inline bool IsPersonal(CEngine* e, int16_t pos, const char* animacy) {
  return NounIn(e, pos, 8, "apnxy") || PronounIn(e, pos, 7, animacy);
}
inline bool HasThirdSingularRow(CEngine* e, CWord* w) {
  return w != nullptr && WordHasVerbFeatureRow(e, w, kFeaturePerson, 4, kFeatureNumber, 1, -1, 0) != 0;
}
// The first entry of the valency frame of the word's first reading; null
// when the word or the frame is missing.
inline ValencySlot* FirstValency(CWord* w) {
  CHomonym* h = FirstHomonym(w);
  return h != nullptr && h->valencyFrame != nullptr ? &h->valencyFrame[0] : nullptr;
}
inline bool Matched(const ValencySlot* s) { return s != nullptr && s->argumentPos >= 0; }

// One level of the clause frame with the rules' shorthands.
struct Level {
  CEngine* e;
  int16_t k;
  char mode;

  bool Trial() const { return mode == 'T' || mode == 'X'; }
  bool V(int16_t pos) const { return Valid(e, pos); }
  int16_t P() const { return e->predicate[k]; }
  int16_t C() const { return e->candidateGroup[k].word; }
  void SetC(int16_t w) const { e->candidateGroup[k].word = w; }
  bool HasC() const { return V(C()); }
  CWordSlot* Slot() const { return V(P()) ? GetSlotAt(e, P()) : nullptr; }
  int16_t Count() const { return Slot() != nullptr ? I16(Slot()->Count()) : 0; }
  int16_t gF() const { return Slot() != nullptr ? Slot()->second : 0; }
  int16_t gL() const { return Slot() != nullptr ? Slot()->third : 0; }
  int16_t Cur() const { return Slot() != nullptr ? Slot()->current : 0; }
  CWord* Alt(int16_t v) const { return v >= 0 && v < Count() ? Slot()->GetAt(v) : nullptr; }
  CWord* CurWord() const { return Alt(Cur()); }
  bool AltInfinitive(int16_t v) const { return Alt(v) != nullptr && WordIsInfinitive(e, Alt(v)) != 0; }
  bool PInfinitive() const { return V(P()) && IsInfinitiveAt(e, P()) != 0; }
  // Alternative gF with 'p', 's', 'd', 'h', 't', 'q' or 'I' at verb position 130.
  bool ModalLikeFirst() const { return VerbIn(e, Alt(gF()), 130, "psdhtqI"); }
  bool AltVerbIn(int16_t v, int16_t pos, const char* set) const { return VerbIn(e, Alt(v), pos, set); }
  bool PVerbIn(int16_t pos, const char* set) const { return VerbInAt(e, P(), pos, set); }
  // Alternative v has a verb government for '*' with flags 1.
  bool AltStarGovernment(int16_t v) const {
    return Alt(v) != nullptr && HasVerbGovernment(e, Alt(v), '*', 1, -1) != 0;
  }
  bool PGovernment(char kind, int16_t flags) const {
    return V(P()) && HasVerbGovernmentAt(e, P(), kind, flags, -1) != 0;
  }
  ValencySlot* FirstValencyOf(int16_t v) const { return FirstValency(Alt(v)); }

  // Clitics: without a variant any slot of the role; with one, a slot bound
  // to exactly that variant.
  bool HasR() const { return HasReflexiveClitic(e, k, -1) != 0; }
  bool HasP() const { return HasDirectObjectClitic(e, k, -1) != 0; }
  bool HasI() const { return HasIndirectObjectClitic(e, k, -1) != 0; }
  bool HasR(int16_t v) const { return HasCliticOfRoleForVariant(e, k, 'R', v) != 0; }
  bool HasP(int16_t v) const { return HasCliticOfRoleForVariant(e, k, 'P', v) != 0; }
  bool HasI(int16_t v) const { return HasCliticOfRoleForVariant(e, k, 'I', v) != 0; }
  int16_t RClitic() const { return FindReflexiveCliticSlot(e, k, -1).word; }
  int16_t PClitic() const { return FindDirectObjectCliticSlot(e, k, -1).word; }
  int16_t RVariant() const { return GetReflexiveCliticVariant(e, k); }
  int16_t PVariant() const { return GetDirectObjectCliticVariant(e, k); }
  bool HeldByR(int16_t w) const { return V(w) && IsCliticOfRole(e, k, 'R', w) != 0; }
  bool HeldByP(int16_t w) const { return V(w) && IsCliticOfRole(e, k, 'P', w) != 0; }
  bool HeldByI(int16_t w) const { return V(w) && IsCliticOfRole(e, k, 'I', w) != 0; }
  void ClearReflexive(int16_t v = -1) const { SetReflexiveClitic(e, k, -1, v); }
  void ClearDirectObject(int16_t v = -1) const { SetDirectObjectClitic(e, k, -1, v); }
  void MakeRIndirect() const {
    const int16_t r = RClitic();
    SetIndirectObjectClitic(e, k, -1, -1);
    SetIndirectObjectClitic(e, k, r, -1);
  }

  // Subjects and objects.
  bool HasSubj(int16_t v = -1) const { return HasSubject(e, k, v) != 0; }
  bool HasObj(int16_t v = -1) const { return HasObject(e, k, v) != 0; }
  int16_t SubjWord() const { return GetSubjectWord(e, k, -1); }
  int16_t ObjWord() const { return GetObjectWord(e, k, -1); }
  bool IsSubj(int16_t w) const { return V(w) && IsSubjectWord(e, k, w, -1) != 0; }
  bool IsObj(int16_t w) const { return V(w) && IsObjectWord(e, k, w, -1) != 0; }
  int16_t SubjVariant() const { return e->subjects[k][0].predicateVariant; }
  int16_t ObjVariant() const { return e->objects[k][0].predicateVariant; }
  void DropSubject() const { ClearSubject(e, k, -1); }
  void EmptyObjects() const { ClearObject(e, k, -1); }
  void SetFlag(uint8_t bit) const { e->levelFlags[k] = static_cast<uint8_t>(e->levelFlags[k] | bit); }
  bool Flag(uint8_t bit) const { return (e->levelFlags[k] & bit) != 0; }
};

inline bool ValidLevel(int16_t k) { return k >= 0 && k < CLAUSE_LEVELS; }

}  // namespace clause_args

}  // namespace es_en
