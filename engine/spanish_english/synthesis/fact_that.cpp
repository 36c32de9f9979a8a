// Governed clauses: the opener record of a level decides between "the fact
// that" + clause, an infinitive with "to" or a gerund (behind an inserted
// preposition, with a possessive subject), a mark on the verb, or only the
// English preposition in front of the clause.
#include <cstring>

#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/synthesis/comma_say_clause_words.h"
#include "engine/spanish_english/synthesis/fact_that.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"
#include "engine/spanish_english/transfer/personal_a_object.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"

namespace es_en {

using namespace comma_say;

namespace {

// Flag bits of the opener record.
constexpr int16_t kInfinitive = 2;
constexpr int16_t kGerund = 4;
constexpr int16_t kMarkVerb = 8;
constexpr int16_t kGoverningSubjectFirst = 0x10;
constexpr int16_t kFactThat = 0x80;
constexpr int16_t kInfinitiveDictForm = 512;  // dictionary verb form
constexpr int16_t kGerundDictForm = 1024;
constexpr int16_t kDictFormColumn = 8;
constexpr char kCandidateMoves = 16;  // candidate mark: the subject goes in front of the clause

// The opener record's fields by the names the governed-clause rules give them.
struct COpener {
  const GovernmentRecord& r;
  int16_t Word() const { return r.word; }
  int32_t SubjectLink() const { return r.subjectFlag; }
  int32_t ObjectLink() const { return r.kind; }
  char PrepCode() const { return r.letters[0]; }
  int16_t Flags() const { return r.value; }
  int16_t InsertedPreposition() const {
    int16_t v = 0;
    std::memcpy(&v, &r.finalByte, sizeof v);
    return v;
  }
  char SubjectForm() const {
    char c = 0;
    std::memcpy(&c, &r.markFlags[0], 1);
    return c;
  }
};

// The verb alternatives in front of the predicate's group leave its slot.
void RemoveVerbsBeforeGroup(CEngine* e, int16_t p) {
  CWordSlot* s = Slot(e, p);
  if (s == nullptr) return;
  for (int i = s->second - 1; i >= 0 && i < s->Count() && WordIsVerb(e, s->GetAt(i)) != 0; --i)
    DeleteAlternative(e, p, I16(i));
}

void MakeInfinitive(CEngine* e, int16_t p) {
  RemoveVerbsBeforeGroup(e, p);
  if (CWord* w = FirstAt(e, p)) {
    WordSetVerbCode25(e, w, 't');
    SetVerbDictForm(e, w, kInfinitiveDictForm);
  }
}

void MakeGerund(CEngine* e, int16_t p) {
  RemoveVerbsBeforeGroup(e, p);
  if (CWord* w = FirstAt(e, p)) SetVerbDictForm(e, w, kGerundDictForm);
}

struct CGoverned {
  CEngine* e;
  int16_t a;
  int16_t b;
  COpener F;

  int16_t P() const { return e->predicate[a]; }
  int16_t G() const { return e->predicate[b]; }
  int16_t C() const { return e->candidateGroup[a].word; }
  bool StarG() const { return Valid(e, G()) && HasStarGovernmentFlag2At(e, G()) != 0; }
  void MatchGoverningSubject() const {
    GroupSlot out{};
    MatchPredicateSubject(e, &out, b, 0);
  }
};

// Step 1: the governing level's subject is settled first.
void SettleGoverningSubject(const CGoverned& g) {
  CEngine* e = g.e;
  if (g.StarG()) g.MatchGoverningSubject();
  if (HasSubject(e, g.b, -1) != 0 || HasObject(e, g.b, -1) != 0 || !g.StarG()) return;
  if (!Valid(e, g.C())) SynthesizeImperative(e, g.a, 0);
  if (!Valid(e, g.C()) || TestFreeNominal(e, g.C()) != 0) e->candidateGroup[g.a].mark = kCandidateMoves;
}

// Step 3.2: the governing clause's object or subject can be the governed verb's subject.
bool ShouldConvert(const CGoverned& g) {
  CEngine* e = g.e;
  const int16_t P = g.P();
  if (g.F.ObjectLink() != 0 && HasObject(e, g.b, -1) != 0 && Valid(e, P) &&
      TestSubjectVerbAgreement(e, GetObjectWord(e, g.b, -1), P) != 0)
    return true;
  if (g.F.SubjectLink() != 0 && HasSubject(e, g.b, -1) != 0 && Valid(e, P) &&
      TestSubjectVerbAgreement(e, GetSubjectWord(e, g.b, -1), P) != 0)
    return true;
  return (g.F.Flags() & kGoverningSubjectFirst) != 0 || (g.F.ObjectLink() == 0 && g.F.SubjectLink() == 0);
}

// Step 3.4: a preposition inserted before the converted verb, joined with it.
void InsertPreposition(const CGoverned& g) {
  CEngine* e = g.e;
  const int16_t code = g.F.InsertedPreposition();
  const int16_t P = g.P();
  if (code == 0 || !Valid(e, P) || InsertWordAt(e, P, FirstAt(e, P)) == 0) return;
  const int16_t verb = g.P();  // moved one on
  const int16_t prep = I16(verb - 1);
  SetGrammarCodeAt(e, prep, "p000000000         ", 20);
  TranslatePrepositionAt(e, prep, static_cast<char>(code & 0xFF), -1);
  JoinPositionRange(e, prep, verb, verb);
}

// Step 3.6: a possessive subject pronoun before the gerund, joined with it.
void PossessiveSubject(const CGoverned& g) {
  CEngine* e = g.e;
  if (g.F.SubjectForm() != 'P') return;
  if (Valid(e, g.C()) && !Pronoun(e, g.C())) return;
  if (!Valid(e, g.C())) ChooseSubjectPronoun(e, g.a);
  if (!Valid(e, g.C()) || !Valid(e, g.P())) return;
  if (g.C() + 1 != g.P()) MovePosition(e, g.C(), g.P());
  const int16_t c = g.C();
  const int16_t p = g.P();
  if (!Valid(e, c) || !Valid(e, p) || c + 1 != p) return;
  SetPronounForm(e, c, 3);
  JoinPositionRange(e, c, p, p);
}

// Step 3; false when the record asks only for the verb mark.
bool ConvertVerb(const CGoverned& g) {
  CEngine* e = g.e;
  if (Valid(e, g.G())) FindPersonalAObject(e, g.b);
  if (g.StarG()) g.MatchGoverningSubject();
  if (!ShouldConvert(g)) return (g.F.Flags() & kMarkVerb) == 0 || !Valid(e, g.P());
  if (Valid(e, g.P())) {
    if ((g.F.Flags() & kInfinitive) != 0)
      MakeInfinitive(e, g.P());
    else
      MakeGerund(e, g.P());
  }
  InsertPreposition(g);
  if (Valid(e, g.F.Word())) SetTranslationAt(e, g.F.Word(), "@");
  PossessiveSubject(g);
  return true;
}

// Step 5: the preposition in front of the clause.
void SettlePreposition(const CGoverned& g) {
  CEngine* e = g.e;
  const int o = g.F.Word();
  if (Valid(e, o - 2) && Preposition(e, o - 1) && Noun(e, o - 2))
    SetTranslationAt(e, I16(o - 1), "@");
  else if (Preposition(e, o - 1))
    TranslatePrepositionAt(e, I16(o - 1), g.F.PrepCode(), -1);
}

}  // namespace

void TranslateFactThat(CEngine* e, int16_t a) {
  if (e == nullptr || e->sentence == nullptr || a < 1 || a >= CLAUSE_LEVELS) return;
  const CGoverned g{e, a, I16(a - 1), COpener{e->openerFrame[a]}};
  const int16_t flags = g.F.Flags();
  if ((flags & kGoverningSubjectFirst) != 0) SettleGoverningSubject(g);
  if ((flags & kFactThat) != 0 && Valid(e, g.F.Word())) SetTranslationAt(e, g.F.Word(), "the fact that");
  if ((flags & (kInfinitive | kGerund)) != 0 &&
      (!Valid(e, g.C()) || e->candidateGroup[a].mark == kCandidateMoves || (flags & kGerund) != 0)) {
    if (ConvertVerb(g)) return;
  }
  if ((flags & kMarkVerb) != 0 && Valid(e, g.P())) {
    if (CWord* w = FirstAt(e, g.P())) WordSetVerbCode(e, w, 23, 'S');
    return;
  }
  SettlePreposition(g);
}

void MakePredicateNonFinite(CEngine* e, int16_t k, int16_t a) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS || !Valid(e, a)) return;
  const int16_t P = e->predicate[k];
  if (!Valid(e, P)) return;
  const int digit = '1' + e->clauseCounter;
  CWordSlot* s = Slot(e, a);
  for (int j = 1; s != nullptr && j < s->Count(); ++j) {
    CWord* w = s->GetAt(j);
    const int opens = WordGetCode(e, w, 407);
    if (opens > '0' && opens < digit) {
      // An inner clause group: go on behind the word that closes it.
      int i = j + 1;
      while (i < s->Count() - 1 && WordGetCode(e, s->GetAt(i), 411) != opens) ++i;
      if (i >= s->Count() - 1) return;
      j = i;
      continue;
    }
    if (WordIsVerb(e, w) == 0) continue;
    if (KeepNumberCompatibleRows(e, w, FirstAt(e, P)) != 0 &&
        WordHasVerbFeatureRow(e, w, kDictFormColumn, kInfinitiveDictForm, -1, 0, -1, 0) != 0) {
      MakeInfinitive(e, P);
      return;
    }
    if (WordHasVerbFeatureRow(e, w, kDictFormColumn, kGerundDictForm, -1, 0, -1, 0) != 0) {
      MakeGerund(e, P);
      if (a == P) return;  // the walked slot itself changed
      s = Slot(e, a);
    }
  }
}

}  // namespace es_en
