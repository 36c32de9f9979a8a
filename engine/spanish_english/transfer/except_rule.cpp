// TranslateExcept and MarkPersonalAArguments: the accusative object rebuilt
// from the predicate's government, the personal-"a" marks, "except" after a
// universal quantifier, and the tidying of the complement and subject slots.
#include "engine/spanish_english/transfer/except_rule.h"

#include <cstring>

#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"

namespace es_en {

namespace final_passes {
namespace {

using clause_args::Level;

bool InLevel(const Level& L, int16_t x) { return L.V(x) && IsWordInClause(L.e, x, L.k) != 0; }
bool HoldsPrepA(const Level& L, int16_t x) { return clause_args::PrepositionWith(L.e, x, 'a'); }
bool HasNoun(const Level& L, int16_t x) { return L.V(x) && IsNounAt(L.e, x) != 0; }

// The third code letter of the level's adjective-complement entry.
char EntryAThirdLetter(const Level& L) {
  ComplementSlot g;
  std::memcpy(static_cast<void*>(&g), &L.e->selectedValencyA[L.k], sizeof g);
  return g.roleLetter;
}

// Step 1: the accusative object from the predicate's packed government.
void ObjectFromGovernment(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasObj() || HasObjectForVariant(e, L.k, L.gL()) == 0) return;
  const VerbPatternRecord& pattern = e->verbPattern[L.k];
  VerbFrameEntry frame;
  std::memcpy(static_cast<void*>(&frame), &pattern, sizeof frame);
  if (L.V(pattern.word) && FrameObjectByte(frame) != 0) return;
  if (L.gF() < L.gL() && HasObjectForVariant(e, L.k, L.gF()) != 0) return;
  PackedGovernment g{};
  GetVerbPrepGovernmentAt(e, &g, L.P(), 'A', e->levelFlags[L.k], -1);
  if (g.govCode != 'A') return;
  const int16_t o = L.ObjWord();
  g.word = o;
  g.predicateVariant = L.gL();
  e->objects[L.k][0] = g;
}

// Step 3: the first exception adverb from the right, when a quantifier
// stands before it.
bool IsQuantifier(const Level& L, int16_t x) {
  if (clause_args::PronounIn(L.e, x, 3, "t")) return true;
  CWord* first = GetWordAtAlt(L.e, x, 0);
  return first != nullptr && WordGetCodeOfClass(L.e, first, 's', 8) == 't';
}

void TranslateExceptAdverb(const Level& L) {
  CEngine* e = L.e;
  const int16_t start = e->clauseStart[L.k];
  if (!L.V(start)) return;
  for (int16_t c = clause_args::I16(e->clauseEnd[L.k] - 1); c >= start; --c) {
    if (!L.V(c) || !L.V(clause_args::I16(c + 1))) continue;
    if (GetCodeOfClassAt(e, c, 'd', 3) != 'h') continue;
    if (IsNounAt(e, clause_args::I16(c + 1)) == 0 && IsPronounAt(e, clause_args::I16(c + 1)) == 0) continue;
    for (int16_t q = clause_args::I16(c - 1); q >= start; --q) {
      if (IsQuantifier(L, q)) {
        SetTranslationAt(e, c, "except");
        return;
      }
    }
    return;
  }
}

// Step 4: the word the adjective-complement entry carries joins the subject.
void CarriedWordIntoSubject(const Level& L) {
  CEngine* e = L.e;
  int16_t& va = e->selectedValencyA[L.k].argumentPos;
  if (!L.V(va) || !L.HasSubj() || EntryAThirdLetter(L) != 'X') return;
  const int16_t s = L.SubjWord();
  if (!HasNoun(L, s)) return;
  CWordSlot* slot = GetSlotAt(e, s);
  CWord* carried = GetWordAt(e, va);
  if (slot == nullptr || carried == nullptr) return;
  const int16_t j = TestGroupAlternatives(e, s, slot->current);
  const int16_t gone = va;
  if (InsertAlternative(e, s, clause_args::I16(j + 1), new CWord(*carried)) == 0) return;
  DeleteWordAt(e, gone);
  // The entry must not name the word that moved into the deleted place.
  va = -1;
}

// Step 5: an object the 'a' government of the predicate takes over.
void DropObjectForAGovernment(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasObj() || L.gF() != L.gL() || !L.Flag(1) || L.Flag(8)) return;
  PackedGovernment g{};
  GetVerbPrepGovernmentAt(e, &g, L.P(), 'A', e->levelFlags[L.k], -1);
  if (g.govCode == 'A' || !L.PGovernment('a', 1)) return;
  ClearObject(e, L.k, -1);
}

// Step 6: a pronoun subject of code 'A' or 'N' beside a complement.
void PlainSubjectSubCode(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasSubj() || !L.V(e->complements[L.k][0].word)) return;
  if (!clause_args::PronounIn(e, L.SubjWord(), 3, "AN") || GetSubjectSubCode(e, L.k, -1) == '0') return;
  SetSubjectSubCode(e, L.k, '0', -1);
  e->subjects[L.k][0].mark = 'X';
}

// Step 7: complement slots that a folded clause or an adverbial noun holds.
bool RemovableComplement(const Level& L, const GroupSlot& c) {
  CEngine* e = L.e;
  const int16_t w = c.word;
  if (!L.V(w)) return false;
  if (GetRoleAt(e, w) == 'S' && (GetCodeAt(e, w, 412) == 'X' || w < L.P())) return true;
  return L.PVerbIn(130, "2") && c.predicatePos == L.P() && clause_args::NounIn(e, w, 32, "ao") &&
         c.featureLetter != 'a' && c.featureLetter != 'o';
}

void TidyComplements(const Level& L) {
  GroupSlot* slots = L.e->complements[L.k];
  int i = 0, removals = 0;
  while (i < kComplementSlots && removals < kComplementSlots) {
    if (!RemovableComplement(L, slots[i])) {
      ++i;
      continue;
    }
    for (int j = i; j + 1 < kComplementSlots; ++j) slots[j] = slots[j + 1];
    GroupSlot empty{};
    empty.word = -1;
    empty.predicatePos = -1;
    empty.predicateVariant = -1;
    slots[kComplementSlots - 1] = empty;
    ++removals;
  }
}

// Step 8: a personal subject takes the sub letter and flags of the
// predicate's subject frame.
void SubjectFromStarFrame(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasSubj()) return;
  const int16_t s = L.SubjWord();
  const bool personal = clause_args::IsPersonal(e, s, "a") ||
                        (InLevel(L, clause_args::I16(s - 1)) && HoldsPrepA(L, clause_args::I16(s - 1)));
  if (!personal || !L.V(L.P())) return;
  CHomonym* first = FirstHomonym(GetWordAt(e, L.P()));
  if (first == nullptr) return;
  const GovernmentFrame& f = first->governments[1];
  if (f.govCode != '*' || FrameFixed(f) == 0) return;
  GroupSlot& subject = e->subjects[L.k][0];
  subject.subCode = f.subCode;
  subject.govFlags = static_cast<uint16_t>(FrameDigit(f));
  subject.mark = 'X';
}

}  // namespace

void MarkPersonalA(CEngine* e, int16_t k) {
  if (!clause_args::ValidLevel(k)) return;
  const Level L{e, k, 0};
  if (L.HasSubj()) {
    const int16_t before = clause_args::I16(L.SubjWord() - 1);
    if (InLevel(L, before) && HoldsPrepA(L, before)) SetSubjectCode(e, k, 'a', -1);
  }
  if (L.HasObj()) {
    const int16_t before = clause_args::I16(L.ObjWord() - 1);
    if (InLevel(L, before) && HoldsPrepA(L, before) && !clause_args::PronounIn(e, before, 4, "ed"))
      SetObjectCode(e, k, 'a', -1);
  }
}

}  // namespace final_passes

void TranslateExcept(CEngine* e, int16_t k) {
  if (e == nullptr || !clause_args::ValidLevel(k)) return;
  const clause_args::Level L{e, k, 0};
  final_passes::ObjectFromGovernment(L);
  final_passes::MarkPersonalA(e, k);
  final_passes::TranslateExceptAdverb(L);
  final_passes::CarriedWordIntoSubject(L);
  final_passes::DropObjectForAGovernment(L);
  final_passes::PlainSubjectSubCode(L);
  final_passes::TidyComplements(L);
  final_passes::SubjectFromStarFrame(L);
}

void MarkPersonalAArguments(CEngine* e, int16_t k) {
  if (e == nullptr || !clause_args::ValidLevel(k)) return;
  final_passes::MarkPersonalA(e, k);
  const clause_args::Level L{e, k, 'X'};
  const int16_t p = L.P();
  const int16_t noun = clause_args::I16(p + 2);
  if (!L.V(p) || !L.PVerbIn(130, "3") || !final_passes::InLevel(L, noun)) return;
  if (!final_passes::HoldsPrepA(L, clause_args::I16(p + 1))) return;
  if (!clause_args::NounIn(e, noun, 65, "isjhg2e\xED")) return;
  DropByShortCodeAt(e, noun, "%", 0);
  DropByShortCodeAt(e, noun, "\x9F", 0);
}

}  // namespace es_en
