// English argument order: the Spanish order of subject, verb and objects is
// turned into English order by moving sentence positions. Every move goes
// through MovePosition, which renumbers the stored positions, so the
// predicate, candidate and slot words are read afresh after each move.
#include <string_view>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/saying_clauses.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/clause_synthesis.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

namespace {

constexpr char kNoArgumentSubCodes[] = {'*', '0', static_cast<char>(233)};

struct Order {
  CEngine* e;
  int16_t k;

  bool Valid(int16_t pos) const { return IsValidPosition(e, pos) != 0; }
  int16_t P() const { return e->predicate[k]; }
  int16_t C() const { return e->candidateGroup[k].word; }
  int16_t VA() const { return e->selectedValencyA[k].argumentPos; }
  int16_t VB() const { return e->selectedValencyB[k].argumentPos; }
  bool HasS() const { return HasSubject(e, k, -1) != 0; }
  int16_t S() const { return GetSubjectWord(e, k, -1); }
  bool Free(int16_t pos) const { return Valid(pos) && TestFreeNominal(e, pos) != 0; }
  bool CandidateAfterVerb() const { return Valid(C()) && C() > P(); }
  bool PrepositionBefore(int16_t pos) const {
    return IsWordInClause(e, pos - 1, k) != 0 && IsPrepositionAt(e, pos - 1) != 0;
  }
  bool VaIsAccusativeAfterVerb() const {
    return Valid(VA()) && EntryMark(e->selectedValencyA[k]) == 'A' && VA() > P();
  }
};

// x goes before the word at y; with a preposition before it, the
// preposition goes first and x right behind it.
void MoveWithPreposition(const Order& o, int16_t x, int16_t y) {
  if (!o.PrepositionBefore(x)) {
    MovePosition(o.e, x, y);
    return;
  }
  const int16_t prep = static_cast<int16_t>(x - 1);
  if (MovePosition(o.e, prep, y) == 0) return;
  const int16_t final = static_cast<int16_t>(prep < y ? y - 1 : y);
  RemapMovedPosition(o.e, x, prep, final);
  MovePosition(o.e, x, static_cast<int16_t>(final + 1));
}

bool IsNoArgumentSubCode(char c) {
  for (char n : kNoArgumentSubCodes)
    if (c == n) return true;
  return false;
}

// A free candidate behind the verb goes right before it.
void MoveCandidateBeforeVerb(const Order& o) {
  if (VerbCode130Is1At(o.e, o.P()) != 0 || IsReportingClause(o.e, o.k) != 0) return;
  if (o.Valid(o.VA()) && o.VA() < o.P() && o.P() < o.C()) return;
  if (!o.CandidateAfterVerb() || !o.Free(o.C())) return;
  SetCodeAt(o.e, o.C(), 431, 'A');
  MovePosition(o.e, o.C(), o.P());
}

// The object slot the pronoun rule looks at.
int ChosenObjectSlot(const Order& o) {
  const GroupSlot* s = o.e->objects[o.k];
  if (o.Valid(s[0].word) && o.Valid(s[1].word) && s[1].mark == 'D' && !o.Free(s[0].word)) return 1;
  return 0;
}

// A subject before the verb goes behind it; E becomes S + 1.
bool MoveSubjectBehindVerb(const Order& o, int16_t l, int16_t& insertion) {
  if (!o.HasS() || !o.Valid(o.P())) return false;
  const int16_t s = o.S();
  if (!(s < o.P() || WordHasCode(o.e, GetWordAt(o.e, s), 'm', 5, 'o') != 0) || !o.Free(s) || o.CandidateAfterVerb())
    return false;
  if (o.Valid(s + 1) && GetClassLetterAt(o.e, s + 1) == ',') {
    DeleteWordAt(o.e, static_cast<int16_t>(s + 1));
    --l;
  }
  if (WordHasCode(o.e, GetWordAt(o.e, o.S()), 'm', 19, 'I') == 0 && o.PrepositionBefore(o.S())) {
    const bool before = l < o.S();
    MovePosition(o.e, static_cast<int16_t>(o.S() - 1), l);
    if (before) ++l;
  }
  MovePosition(o.e, o.S(), l);
  insertion = static_cast<int16_t>(o.S() + 1);
  return true;
}

bool VerbHasPronounMark(const Order& o, int16_t variant) {
  static constexpr char kMark[] = "\xBD";
  return WordFindHomonymWithShortCodeChar(o.e, GetWordAt(o.e, o.P()), kMark) != 0 ||
         WordFindHomonymWithShortCodeChar(o.e, GetWordAtAlt(o.e, o.P(), variant), kMark) != 0;
}

// A one-alternative pronoun object before the verb; answers false
// when there is none (the subject rule runs instead).
bool PlacePronounObject(const Order& o, int16_t& insertion) {
  const GroupSlot& q = o.e->objects[o.k][ChosenObjectSlot(o)];
  CWordSlot* slot = o.Valid(q.word) ? GetSlotAt(o.e, q.word) : nullptr;
  if (slot == nullptr || slot->Count() != 1 || IsPronounAt(o.e, q.word) == 0 || q.word >= o.P()) return false;
  const int16_t l2 = static_cast<int16_t>(o.VaIsAccusativeAfterVerb() ? o.VA() + 1 : o.P() + 1);
  insertion = static_cast<int16_t>(l2 + (IsAdverbCode20nAt(o.e, l2) != 0 ? 1 : 0));
  if (VerbHasPronounMark(o, q.predicateVariant) || !o.HasS() || !o.Free(o.S())) return true;
  const bool pronounSubject = IsPronounAt(o.e, o.S()) != 0;
  const bool argumentObject = !IsNoArgumentSubCode(q.subCode);
  if (o.S() == insertion) {
    if (pronounSubject || argumentObject) ++insertion;
  } else if (o.S() == insertion + 1 && IsPrepositionAt(o.e, insertion) != 0 &&
             GetPrepositionCode3At(o.e, insertion) == 'a') {
    if (pronounSubject || argumentObject) insertion = static_cast<int16_t>(insertion + 2);
  }
  return true;
}

// A subject right behind the verb moves the insertion point behind it.
void SubjectRightBehindVerb(const Order& o, int16_t& insertion) {
  if (!o.HasS() || o.S() != o.P() + 1 || o.e->subjects[o.k][0].mark == 'S' || GetRoleAt(o.e, o.S()) == 'S') return;
  if (HasSubjectWithSubCode(o.e, o.k, '0', -1) != 0 || HasObject(o.e, o.k, -1) == 0 ||
      HasObjectWithSubCode(o.e, o.k, '0', -1) == 0)
    insertion = static_cast<int16_t>(o.S() + 1);
}

// The objects before the verb go to the insertion point, in order.
void MoveObjectsBehindVerb(const Order& o, int16_t insertion) {
  for (int i = 0; i < kObjectSlots; ++i) {
    const int16_t w = o.e->objects[o.k][i].word;
    if (!o.Valid(w)) return;
    if (w < o.P() && o.Free(w)) MoveWithPreposition(o, w, insertion);
  }
}

// The subject against the objects and the valency words.
void OrderSubjectAndValencyWords(const Order& o) {
  CEngine* e = o.e;
  const int16_t q0 = e->objects[o.k][0].word;
  if (o.HasS() && HasSubjectWithSubCode(e, o.k, '0', -1) == 0 && HasSubjectWithSubCode(e, o.k, '*', -1) == 0 &&
      IsClauseOpenerAt(e, o.S()) == 0 && o.Valid(q0) &&
      (HasObjectWithSubCode(e, o.k, '0', -1) != 0 || HasObjectWithSubCode(e, o.k, '*', -1) != 0) && o.S() < q0 &&
      o.Free(q0))
    MoveWithPreposition(o, q0, o.S());
  if (o.Valid(o.VA()) && o.HasS() && o.VA() > o.P() && o.S() > o.VA() && o.Free(o.S()))
    MoveWithPreposition(o, o.S(), o.VA());
  if (o.Valid(o.VB()) && o.HasS() && o.VB() > o.P() && o.S() > o.VB() && o.Free(o.S()))
    MoveWithPreposition(o, o.S(), static_cast<int16_t>(o.PrepositionBefore(o.VB()) ? o.VB() - 1 : o.VB()));
  if (o.Valid(o.VB()) && o.Valid(o.P()) && o.VB() < o.P() && o.Free(o.VB()) && !o.CandidateAfterVerb()) {
    const bool subjectBehind = o.HasS() && o.S() > o.P() && o.Free(o.S());
    MoveWithPreposition(o, o.VB(), static_cast<int16_t>(subjectBehind ? o.S() + 1 : o.P() + 1));
  }
}

bool ValidLevel(CEngine* e, int16_t k) { return e != nullptr && e->sentence != nullptr && k >= 0 && k < CLAUSE_LEVELS; }

// A dative clitic before the accusative clitic of a verb of two objects
// ("me lo das": you give it to me) follows that object behind the verb as
// "to" + its object form; "se" there stands for the dative "le" ("se lo di":
// I gave it to him).
void PlaceDativeBeforeAccusative(const Order& o) {
  CEngine* e = o.e;
  const int16_t object = GetObjectWord(e, o.k, -1);
  if (!o.Valid(object) || object <= o.P() || HasPronounCode4InAt(e, object, "d") == 0 ||
      HasVerbCode14InAt(e, o.P(), "d") == 0 || VerbCode16IsPAt(e, o.P()) != 0)
    return;
  for (int16_t x = static_cast<int16_t>(o.P() - 1); o.Valid(x) && IsWordInClause(e, x, o.k) != 0; --x) {
    if (HasPronounCode4InAt(e, x, "e") == 0 || HasPronounCode5At(e, x, 'o') == 0) continue;
    if (IsCliticOfRole(e, o.k, 'R', x) != 0 || IsCliticOfRole(e, o.k, 'I', x) != 0) return;
    if (HasPronounCode3At(e, x, 'x') != 0)
      SetTranslationAt(e, x, "to him");
    else
      AddTranslationAt(e, x, "to", 0);
    MovePosition(e, x, static_cast<int16_t>(GetObjectWord(e, o.k, -1) + 1));
    return;
  }
}

}  // namespace

void OrderClauseArguments(CEngine* e, int16_t k) noexcept {
  if (!ValidLevel(e, k) || IsValidPosition(e, e->predicate[k]) == 0) return;
  try {
    const Order o{e, k};
    MoveCandidateBeforeVerb(o);
    const int16_t l = static_cast<int16_t>(o.P() + (IsAdverbCode20nAt(e, o.P() + 1) != 0 ? 2 : 1));
    int16_t insertion = l;
    if (o.Valid(o.VA()) && o.VA() > o.P()) insertion = static_cast<int16_t>(o.VA() + 1);
    if (HasObject(e, k, -1) != 0 && o.VaIsAccusativeAfterVerb()) insertion = static_cast<int16_t>(o.VA() + 1);
    if (!MoveSubjectBehindVerb(o, l, insertion) && !PlacePronounObject(o, insertion)) SubjectRightBehindVerb(o, insertion);
    MoveObjectsBehindVerb(o, insertion);
    OrderSubjectAndValencyWords(o);
    PlaceDativeBeforeAccusative(o);
  } catch (...) {
  }
}

namespace {

// The comma that opens the phrase loses its English text ("@" is empty).
void SilenceOpeningComma(CEngine* e) {
  CWord* w = GetWordAtAlt(e, 1, 0);
  if (w == nullptr) return;
  if (WordGetCode(e, w, 404) == ',') WordRemoveFixedTranslation(e, w, ",", 0);
  if (WordGetClassLetter(e, w) == ',') WordSetTranslation(e, w, "@");
  CHomonym* h = w->homonyms.GetAt(0);
  if (h != nullptr && h->Count() == 1 && WordGetCode(e, w, 404) == ',' && std::string_view(h->GetAt(0)->text) == ",")
    WordSetTranslation(e, w, "@");
}

}  // namespace

void MoveSubjectBeforeInfinitivePhrase(CEngine* e, int16_t k) noexcept {
  if (!ValidLevel(e, k)) return;
  try {
    if (k != 0) return;
    // Right before the verb: the pre-verbal span (TranslateEven) passes over
    // the infinitive phrase itself, which would leave the subject where it is.
    const int16_t t = e->predicate[k];
    const int16_t c = e->candidateGroup[k].word;
    const int16_t p = e->predicate[k];
    if (IsValidPosition(e, c) == 0 || IsValidPosition(e, p) == 0 || c + 1 >= p || GetRoleAt(e, c + 1) != 'S') return;
    const int16_t alt = FindNextVerbAlternative(e, static_cast<int16_t>(c + 1), 0);
    if (alt < 0 || IsInfinitiveAtAlt(e, static_cast<int16_t>(c + 1), alt) == 0) return;
    CWord* before = GetWordAtAlt(e, static_cast<int16_t>(c + 1), static_cast<int16_t>(alt - 1));
    if (alt > 0 && WordHasCode(e, before, 'p', 3, 'p') != 0) return;
    if (c == 0) SilenceOpeningComma(e);
    MovePosition(e, c, t);
  } catch (...) {
  }
}

}  // namespace es_en
