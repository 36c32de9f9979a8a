// SelectAuxiliaryForm: after the lexical phase, the English modal or
// auxiliary of a joined verb group by the Spanish tense of its auxiliary W
// (column 8), and the form of its dependent verb D.
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/automata/verb_group_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_area.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// What one rule needs: the words, the slot, and W's tests.
struct Choice {
  CEngine* e;
  CWord* w;
  CWord* d;
  int16_t p;
  int16_t level;
  CWordSlot* slot;

  bool Tense(int16_t v) const { return WordHasDictTense(e, w, v); }
  bool Type(char ch) const { return WordHasCode(e, w, 'v', kPosVerbFamily, ch) != 0; }
  bool Modalish() const { return WordVerbCode130InPsdhtq(e, w) != 0; }
  char Letter(int16_t k) const { return static_cast<char>(WordGetCodeOfClass(e, w, 'v', k)); }
  bool DictRow(int16_t person, int16_t number) const {
    return WordHasVerbFeatureRow(e, w, kFeaturePerson + 5, person, kFeatureNumber + 5, number, -1, 0) != 0;
  }
  bool DictPerson1() const { return WordHasVerbFeatureRow(e, w, kFeaturePerson + 5, 1, -1, 0, -1, 0) != 0; }
  int16_t PersonForm() const { return DictRow(1, 1) || DictRow(4, 1) ? 5 : 6; }
  int16_t PresentForm() const { return DictRow(1, 1) ? 2 : DictRow(4, 1) ? 3 : 4; }
  bool MainVerbMarked() const { return IsWordPosition(e, p) ? VerbCode16IsPAt(e, p) != 0 : false; }
  bool DIsGerund() const { return d != nullptr && WordIsGerund(e, d) != 0; }
  bool DIsParticiple() const { return d != nullptr && WordIsParticiple(e, d) != 0; }
  void Form(CWord* x, int16_t f) const {
    if (x == nullptr) return;
    // English "can" has no -ing form and no past participle: "be able" takes them.
    if (f == kFormIng || f == kFormParticiple) UseBeAbleForm(e, x);
    SetWordObjectForm(e, x, f);
  }
  void VerbForm(CWord* x, int16_t f) const {
    if (x != nullptr) SetVerbObjectForm(e, x, f);
  }
  // Form 8 on D for a gerund, else 7 for a participle; true when either.
  bool OwnForm() const {
    if (DIsGerund()) Form(d, kFormIng);
    else if (DIsParticiple()) Form(d, kFormParticiple);
    else return false;
    return true;
  }
  // With the main verb marked 16 'P': the auxiliary's own -ing or participle.
  void AuxiliaryOwnForm() const {
    if (Type('3')) Form(w, kFormIng);
    else if (Type('1')) Form(w, kFormParticiple);
  }
  const TranslationVariant* FirstPart() const {
    const CHomonym* h = FirstHomonym(w);
    return h != nullptr && h->Count() > 0 ? h->GetAt(0) : nullptr;
  }
  bool FirstPartReads(const char* text) const {
    const TranslationVariant* part = FirstPart();
    return part != nullptr && std::strcmp(part->text, text) == 0;
  }
  bool FirstPartCode(int16_t offset) const {
    const TranslationVariant* part = FirstPart();
    return part != nullptr && part->code == VerbCode(offset);
  }
  void Set(const char* text) const { WordSetTranslation(e, w, text); }
  void DropText() const {
    if (Letter(22) == 'n') Set("@");
  }
};

bool IsModalReading(const CHomonym* h) {
  if (h->Count() == 0) return false;
  const TranslationVariant* first = h->GetAt(0);
  if (first->code == VerbCode(kCanOffset) || first->code == VerbCode(kModalOffset)) return true;
  for (const char* text : {"must", "would", "should", "could"})
    if (std::strcmp(first->text, text) == 0) return true;
  return false;
}

// Rule 2: modal readings carry no "to" and no auxiliary of their own.
void MarkModalReadings(const Choice& c) {
  for (int j = 0; j < c.w->homonyms.Count(); ++j) {
    CHomonym* h = c.w->homonyms.GetAt(j);
    if (!IsModalReading(h)) continue;
    if (h->Count() > 1 && IsEnglishVerbCode(h->GetAt(h->Count() - 1)->code)) continue;
    h->grammarCode[419] = 'n';
    h->grammarCode[25] = 'n';
  }
}

// Rule 3: the dependent readings marked 0xC8.
void ChooseMarkedReadings(const Choice& c) {
  if (c.d == nullptr) return;
  const bool keep = c.d == c.w ? c.Tense(8) || c.Tense(1) : c.Type('1') && c.Tense(2);
  if (keep)
    WordKeepByShortCode(c.e, c.d, "\xC8");
  else
    WordDropByShortCode(c.e, c.d, "\xC8", 0);
}

// A going verb (130 'a') at the head of its slot, followed there by "a" and
// an infinitive: "ir a" + infinitive.
bool GoingToInfinitive(const Choice& c) {
  const CWordSlot* s = c.slot;
  if (!c.Type('a') || s == nullptr || s->Count() < 3 || s->GetAt(0) != c.w) return false;
  CWord* prep = s->GetAt(1);
  return WordIsPreposition(c.e, prep) != 0 && WordHasCode(c.e, prep, 'p', 3, 'a') != 0 &&
         WordIsInfinitive(c.e, s->GetAt(2)) != 0;
}

// "be" in front of W's own parts unless W already leads with it.
void AddLeadingBe(const Choice& c) {
  if (!c.FirstPartCode(kBeOffset)) WordAddCodedTranslation(c.e, c.w, VerbCode(kBeOffset), kFormBase, "", 0);
}

// Rule 4; false when the rules after it decide.
bool PresentTense(const Choice& c) {
  if (c.slot != nullptr && c.slot->second > 1 && WordIsVerb(c.e, c.slot->GetAt(1)) != 0) return false;
  if (GoingToInfinitive(c)) {
    // "vamos a cenar": "are going to have dinner"; "be" takes the person.
    c.Form(c.w, kFormIng);
    AddLeadingBe(c);
    c.VerbForm(c.w, c.PresentForm());
    return true;
  }
  if (c.d != nullptr && WordVerbCode16IsP(c.e, c.d) != 0) {
    c.AuxiliaryOwnForm();
  } else if (c.d != nullptr) {
    if (c.DIsGerund()) {
      UseBeAbleForm(c.e, c.d);
      c.Form(c.d, kFormIng);
    }
    if (c.DIsParticiple()) {
      UseBeAbleForm(c.e, c.d);
      c.Form(c.d, kFormParticiple);
    }
    if (c.Type('1') && c.d != c.w) {
      UseBeAbleForm(c.e, c.d);
      c.Form(c.w, kFormParticiple);
    }
  }
  c.Form(c.w, c.PresentForm());
  return true;
}

void Preterite(const Choice& c) {
  c.Form(c.w, c.PersonForm());
  if (c.d == nullptr) return;
  if (c.MainVerbMarked())
    c.Form(c.d, kFormParticiple);
  else
    c.OwnForm();
}

void PastOfJoinedGroup(const Choice& c) {
  if (c.Type('d')) return;
  if (c.Letter(23) == 'S') {
    c.Set("should");
    if (c.slot != nullptr) c.VerbForm(c.slot->GetAt(c.slot->second), kFormBase);
    return;
  }
  if (c.MainVerbMarked()) {
    c.Form(c.d, kFormParticiple);
    c.AuxiliaryOwnForm();
  } else if (!c.Modalish()) {
    c.Form(c.d, c.Type('1') && c.DIsParticiple() ? kFormParticiple : kFormIng);
    if (c.Type('1') && c.d != c.w) c.Form(c.w, kFormParticiple);
    c.DropText();
    if (c.d == c.w) {
      // The leading "be" takes the person; W's own verb keeps its -ing
      // ("iba a llamar": was going to call, not "was went").
      AddLeadingBe(c);
      c.VerbForm(c.w, c.PersonForm());
      return;
    }
  }
  c.Form(c.w, c.PersonForm());
}

void PastOfOneWord(const Choice& c) {
  const TranslationVariant* verbPart = FindVerbTranslation(c.e, c.w, -1);
  const bool be = verbPart != nullptr && verbPart->code == VerbCode(kBeOffset);
  if (c.Type('1') || be) {
    if (be) c.Form(c.d, kFormIng);
    c.VerbForm(c.w, c.PersonForm());
  } else if (c.Type('2') && c.d == c.w) {
    c.Form(c.w, c.PersonForm());
  } else if (c.Letter(23) == 'S') {
    AddModalAuxiliary(c.e, c.w, "should");
    c.VerbForm(c.w, kFormBase);
  } else if (c.d != c.w || (!c.FirstPartCode(kBeOffset) && !c.FirstPartCode(kHaveOffset) && !c.Modalish())) {
    c.Form(c.w, kFormIng);
    c.DropText();
    for (int j = 0; j < c.w->homonyms.Count(); ++j) {
      CHomonym* h = c.w->homonyms.GetAt(j);
      if (h->Count() > 0 && h->GetAt(0)->code == VerbCode(kBeOffset))
        SetVerbHomonymForm(c.e, c.w, static_cast<int16_t>(j), c.PersonForm());
      else if (TranslationVariant* be = NewTranslationVariant("", VerbCode(kBeOffset), c.PersonForm()))
        h->InsertTranslation(0, be);
    }
  } else {
    c.Form(c.w, c.PersonForm());
  }
}

// Rule 6: the imperfect (4) and imperfect subjunctive (64).
void Imperfect(const Choice& c) {
  if (c.slot != nullptr && c.slot->Count() > 1)
    PastOfJoinedGroup(c);
  else
    PastOfOneWord(c);
}

// Rule 7: the future (1) and future subjunctive (16).
void Future(const Choice& c) {
  UseBeAbleForm(c.e, c.w);
  if (c.MainVerbMarked()) {
    c.AuxiliaryOwnForm();
    if (!c.Type('h')) c.Form(c.d, kFormParticiple);
    c.VerbForm(c.w, kFormBase);
  } else if (c.d != nullptr) {
    c.OwnForm();
  }
  AddModalAuxiliary(c.e, c.w, "will");
}

// Rule 8's test: P and the head alternative are the level's verb pattern. A
// negative level has no record and never matches.
bool IsLevelVerbPattern(const Choice& c) {
  if (c.level < 0 || c.level >= CLAUSE_LEVELS || c.slot == nullptr) return false;
  const VerbPatternRecord& record = c.e->verbPattern[c.level];
  return record.word == c.p && c.slot->second == record.predicateVariant;
}

// Rule 8: the conditional (128).
void Conditional(const Choice& c) {
  if (c.Type('p')) {
    WordSetCodedTranslation(c.e, c.w, VerbCode(kModalOffset), kFormPast, "m");
    return;
  }
  if (c.Type('d') && !IsLevelVerbPattern(c)) {
    c.Set("should");
    return;
  }
  if (c.Type('q')) {
    WordSetCodedTranslation(c.e, c.w, VerbCode(kRegularVerbOffset), kFormBase, "like");
    WordAddTranslation(c.e, c.w, "would", 0);
    return;
  }
  if (c.MainVerbMarked()) {
    c.AuxiliaryOwnForm();
    if (c.Type('h')) return;
    c.Form(c.d, kFormParticiple);
    c.VerbForm(c.w, kFormBase);
  } else if (c.d != nullptr) {
    if (c.Type('1') && c.d != c.w) c.Form(c.w, kFormParticiple);
    c.OwnForm();
  }
  AddModalAuxiliary(c.e, c.w, "would");
}

// Rule 9: the present subjunctive (32).
void PresentSubjunctive(const Choice& c) {
  if (c.Type('d')) {
    c.Set("should");
    return;
  }
  if (c.Type('p') && c.FirstPartCode(kCanOffset)) {
    c.Set("could");
    return;
  }
  if (c.Letter(23) != 'S') {
    if (c.Type('1') && c.d != c.w) c.Form(c.w, kFormParticiple);
    c.OwnForm();
    if (c.MainVerbMarked()) {
      c.AuxiliaryOwnForm();
      c.Form(c.d, kFormParticiple);
      c.VerbForm(c.w, kFormBase);
    }
    c.Form(c.w, c.PresentForm());
    return;
  }
  if (c.FirstPartReads("should") || c.FirstPartReads("could")) return;
  c.DropText();
  c.VerbForm(c.w, kFormBase);
  WordAddTranslation(c.e, c.w, "should", 0);
}

// Rule 13: the imperative; a negated "do" verb before an infinitive.
void Imperative(const Choice& c) {
  if (c.Type('n') && c.level >= 0 && c.level < CLAUSE_LEVELS && c.Letter(24) == 'n') {
    const int16_t q = c.e->predicate[c.level];
    CWordSlot* qs = GetSlotAt(c.e, q);
    CWord* h = qs != nullptr ? qs->GetAt(qs->third) : nullptr;
    if (h != nullptr && WordIsInfinitive(c.e, h) != 0) {
      if (c.p == q) {
        int16_t i = qs->third;
        while (i > 0 && WordIsVerb(c.e, qs->GetAt(i - 1)) != 0) --i;
        SetVerbDictForm(c.e, qs->GetAt(i), 512);
      }
      WordSetCodedTranslation(c.e, c.w, VerbCode(kDoOffset), kFormBase, "d");
      WordSetCodeOfClass(c.e, c.w, 'v', 24, '0');
    }
  }
  UseBeAbleForm(c.e, c.w);
  c.VerbForm(c.w, kFormBase);
  if (c.DictPerson1() && !c.FirstPartReads("let's")) WordAddTranslation(c.e, c.w, "let's", 0);
}

// A "be" or "have" part after a "have" part of the same reading is "been" or
// "had": the joined perfect passive and perfect progressive ("ha sido" +
// participle, "lleva" + gerund) and "have had to" ("he tenido que"). The form
// rules set every part of W alike and would write "has is" or "have have".
void KeepPerfectBe(CWord* w) {
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    bool afterHave = false;
    for (int t = 0; t < h->Count(); ++t) {
      TranslationVariant* part = h->GetAt(t);
      const bool have = part->code == VerbCode(kHaveOffset);
      if (afterHave && (have || part->code == VerbCode(kBeOffset))) part->form = kFormParticiple;
      afterHave = afterHave || have;
    }
  }
}

// A modal joined with "have" in the lexical phase ("could have", "must have"
// + participle) already carries its tense: the tense rules, which treat W as
// one auxiliary, would give "could has" or drop "have" ("might arrived").
// "have" keeps its base form; only "deber" in the conditional reads "should".
bool IsModalPerfect(const CHomonym* h) {
  return IsModalReading(h) && h->Count() > 1 && h->GetAt(1)->code == VerbCode(kHaveOffset);
}

bool FinishModalPerfect(const Choice& c) {
  if (c.w->homonyms.Count() == 0) return false;
  for (int j = 0; j < c.w->homonyms.Count(); ++j)
    if (!IsModalPerfect(c.w->homonyms.GetAt(j))) return false;
  const bool should = c.Type('d') && c.Tense(128);
  for (int j = 0; j < c.w->homonyms.Count(); ++j) {
    CHomonym* h = c.w->homonyms.GetAt(j);
    if (should) CopyString("should", h->GetAt(0)->text, static_cast<int>(sizeof h->GetAt(0)->text) - 1);
    for (int t = 1; t < h->Count(); ++t)
      if (IsEnglishVerbCode(h->GetAt(t)->code)) h->GetAt(t)->form = kFormBase;
  }
  if (c.d != c.w) c.OwnForm();
  return true;
}

void ChooseByTense(const Choice& c) {
  CEngine* e = c.e;
  CWord* w = c.w;
  CWord* d = c.d;
  if (c.Tense(2) && PresentTense(c)) return;
  if (c.Tense(8)) return Preterite(c);
  if (c.Tense(4) || c.Tense(64)) return Imperfect(c);
  if (c.Tense(1) || c.Tense(16)) return Future(c);
  if (c.Tense(128)) return Conditional(c);
  if (c.Tense(32)) return PresentSubjunctive(c);
  if (c.Tense(1024)) {
    c.OwnForm();
    if (c.MainVerbMarked()) c.Form(d, kFormParticiple);
    UseBeAbleForm(e, w);
    c.VerbForm(w, kFormIng);
    return;
  }
  if (c.Tense(2048)) {
    c.OwnForm();
    c.Form(w, kFormParticiple);
    return;
  }
  if (c.Tense(512)) {
    c.OwnForm();
    UseBeAbleForm(e, w);
    c.VerbForm(w, kFormBase);
    return;
  }
  if (c.Tense(256)) Imperative(c);
}

}  // namespace

void SelectAuxiliaryForm(CEngine* e, CWord* w, CWord* d, int16_t position, int16_t level) {
  if (e == nullptr || w == nullptr || e->wordList != nullptr) return;
  if (WordGetCodeOfClass(e, w, 'v', 11) == '+') return;
  const Choice c{e, w, d, position, level, GetSlotAt(e, position)};
  MarkModalReadings(c);
  ChooseMarkedReadings(c);
  if (!FinishModalPerfect(c)) ChooseByTense(c);
  KeepPerfectBe(w);
}

}  // namespace es_en
