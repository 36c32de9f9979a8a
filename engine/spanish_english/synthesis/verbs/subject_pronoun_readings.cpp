// The readings of an inserted subject pronoun: gender, number and animacy
// from a complement, one reading per English pronoun the verb allows, the
// narrowing of its rows, their order, the bracket and the reduction to "it".
#include <cstring>

#include "engine/core/char_tests.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/saying_clauses.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/synthesis/verbs/subject_pronoun.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

namespace verbs {

namespace {

struct PronounEntry {
  Pronoun pronoun;
  const char* stem;
};
constexpr PronounEntry kPronouns[] = {{Pronoun::kI, ""},    {Pronoun::kYou, "you"}, {Pronoun::kHe, "h"},
                                      {Pronoun::kShe, ""},  {Pronoun::kIt, "it"},   {Pronoun::kWe, ""},
                                      {Pronoun::kThey, "th"}};
static_assert(sizeof(kPronouns) / sizeof(kPronouns[0]) == 7);

constexpr char kPassiveReadingMark[] = "\xB7";
constexpr char kAnimateVerbMark[] = "\xCD";
// A sub-clause subject pronoun left open, for its main clause to settle.
constexpr char kOpenSubjectMark = '\x9E';
constexpr char kBrackets[] = "(<[{";
constexpr char kPartners[] = ")>]}";

struct Ctx {
  CEngine* e;
  PronounChoice& c;
  int16_t p() const { return e->predicate[c.level]; }
  CWord* verb() const { return GetWordAtAlt(e, p(), 0); }
  CWord* pronoun() const { return GetWordAt(e, c.pos); }
  CWordSlot* slot() const { return GetSlotAt(e, p()); }
  CWord* head() const { return slot()->GetAt(slot()->second); }
  int16_t va() const { return e->selectedValencyA[c.level].argumentPos; }
  int16_t vb() const { return e->selectedValencyB[c.level].argumentPos; }
  bool subject() const { return HasSubject(e, c.level, -1) != 0; }
  bool set1() const { return HasPredicateFeatureSet(e, c.level) != 0; }
  bool set2() const { return HasPredicateFeatureSet2(e, c.level) != 0; }
  // Subject kind '5' with the object letters of position 14 asks for a
  // person even without a reflexive clitic; its noun complement is then
  // its object, which says nothing about the subject ("comprar pan").
  // A subject slot that holds a thing after such a verb holds its object
  // ("quiere pan", "pide ayuda"): it says nothing about the subject either.
  bool objectPersonVerb() const {
    return !set1() && (!subject() || thingAfterVerb()) && HasVerbCode30InAt(e, p(), "5") != 0 &&
           VerbCode14InAbrdvcAt(e, p()) != 0;
  }
  bool thingAfterVerb() const {
    const int16_t s = GetSubjectWord(e, c.level, -1);
    if (!Valid(e, s) || s <= p() || IsNounAt(e, s) == 0) return false;
    return HasNounSemClassInAt(e, s, "apnxy") == 0 && HasPronounAnimacyAt(e, s, 'a') == 0 &&
           HasPronounAnimacyAt(e, s, 'x') == 0;
  }
  // A reflexive clitic that owns a part of the body or a garment after the
  // verb speaks of a person ("Se quita el abrigo.": he takes off his coat).
  bool ownsPart() const {
    return HasReflexiveClitic(e, c.level, -1) != 0 &&
           OwnedPartAfterVerb(e, c.level, p(), FindReflexiveCliticSlot(e, c.level, -1).word) >= 0;
  }
  bool person() const { return set1() || objectPersonVerb() || ownsPart(); }
  bool vaParticipleGroup() const { return GetCodeAt(e, p(), 362) == 'v' && GetCodeAt(e, p(), 366) == 'a'; }
  bool Dict(int16_t person, int16_t number) const {
    return WordHasVerbFeatureRow(e, verb(), kDictPerson, person, kDictNumber, number, -1, 0) != 0;
  }
  void Add(Pronoun x) {
    AddCodedTranslationToHomonymAt(e, c.pos, c.readings, PronounCode(x), 1, PronounStem(x), 1);
    ++c.readings;
  }
  void Letter(char ch) const { SetCodeOfClassAt(e, c.pos, 'm', kPosAnimacy, ch); }
  void PronounRows(char op, int16_t col, int16_t val) const {
    ApplyFeatureOp(e, pronoun(), 'm', op, col, val, -1, 0, -1, 0, -1, 0);
  }
  bool PronounHas(int16_t c1, int16_t v1, int16_t c2 = -1, int16_t v2 = 0) const {
    return ApplyFeatureOp(e, pronoun(), 'm', '?', c1, v1, c2, v2, -1, 0, -1, 0) != 0;
  }
  // "he" / "she" by the genders that word agrees with in the singular.
  void AddByAgreement(CWord* w) {
    if (AgreesWithWord(e, 1, 1, w, 'e', 0) != 0) c.gender |= 1, Add(Pronoun::kHe);
    if (AgreesWithWord(e, 2, 1, w, 'e', 0) != 0) c.gender |= 2, Add(Pronoun::kShe);
  }
  void AddByGender() {
    if ((c.gender & 1) != 0) Add(Pronoun::kHe);
    if ((c.gender & 2) != 0) Add(Pronoun::kShe);
  }
};

bool GendersAgree(CEngine* e, int16_t pos, char cls, int16_t gender) {
  return AgreesAt(e, gender, 1, pos, cls, 0) != 0 || AgreesAt(e, gender, 2, pos, cls, 0) != 0;
}

// Step 6: a noun complement gives gender, number and animacy; false when
// it does not apply (step 7 then runs).
bool FromNounComplement(Ctx& x) {
  CEngine* e = x.e;
  const int16_t vb = x.vb();
  if (x.subject() || !Valid(e, vb) || Valid(e, x.va()) || x.objectPersonVerb()) return false;
  if (TestSubjectVerbAgreement(e, vb, x.p()) == 0 &&
      UnifyFeatures(e, GetWordAt(e, vb), 'n', x.verb(), 'v', '?', kNumber, -1, -1, -1) == 0)
    return false;
  ValencySlot& entry = e->selectedValencyB[x.c.level];
  if (entry.moreLetters[2] == 'B') return true;
  UnifyFeatures(e, GetWordAt(e, vb), 'n', x.verb(), 'v', '&', kNumber, -1, -1, -1);
  if (GetRoleAt(e, vb) == 'S' && IsInfinitiveAt(e, vb) != 0) {
    x.c.gender = x.c.number = x.c.animacy = 1;
  } else {
    CWordSlot* s = GetSlotAt(e, vb);
    GetGenderNumberMasksAlt(e, vb, s->current, &x.c.gender, &x.c.number, &x.c.animacy);
    // A neuter pronoun agrees with neither gender and so gets no number;
    // it is singular ("Es algo.": It is something).
    if (x.c.number == 0) x.c.number = 1;
    if (CanBePluralAt(e, vb, 0) != 0 && s->second < s->third && s->GetAt(s->third)->linkAlt != -1 &&
        HasRow(e, x.verb(), kNumber, 2))
      x.c.number = 2;
  }
  VerbOp2(e, x.verb(), 'x', kDictGender, x.c.gender, kDictNumber, x.c.number);
  x.PronounRows('x', kDictGender, x.c.gender);
  x.PronounRows('x', kDictNumber, x.c.number);
  return true;
}

void FromOtherComplement(Ctx& x) {
  CEngine* e = x.e;
  const int16_t va = x.va();
  if (x.subject() || !Valid(e, va)) {
    if (CHomonym* h = FirstHomonym(x.pronoun())) x.c.animacy = h->features[0][kDictAnimacy];
    return;
  }
  const char cls = IsParticipleAt(e, va) != 0 ? 'e' : IsAdjectiveAt(e, va) != 0 ? 'a' : 0;
  if (cls == 0) return;
  if (GendersAgree(e, va, cls, 1)) x.c.gender |= 1;
  if (GendersAgree(e, va, cls, 2)) x.c.gender |= 2;
  if (cls == 'a' && HasAdjectiveCode49InAt(e, va, "a") != 0) x.c.animacy = 2;
}

void FirstPersonGender(Ctx& x) {
  CEngine* e = x.e;
  if (x.c.gender != 0 || !HasRow(e, x.verb(), kPerson, 1)) return;
  if (Option(e, "GenderForJe", "feminine")) return void(VerbOp2(e, x.verb(), 'x', kGender, 2, kDictGender, 2));
  if (Option(e, "GenderForJe", "both")) return;
  CWord* head = x.head();
  CWord* by = WordVerbCode16IsP(e, head) != 0 && WordIsParticiple(e, head) != 0 ? head
              : x.vaParticipleGroup()                                           ? x.verb()
                                                                                : nullptr;
  if (by == nullptr) return void(VerbOp2(e, x.verb(), 'x', kGender, 1, kDictGender, 1));
  if (HasRow(e, by, kDictGender, 1)) x.c.gender |= 1;
  if (HasRow(e, by, kDictGender, 2)) x.c.gender |= 2;
}

// Step 9.4b, the copy case: the main clause's third-person singular pronoun
// is repeated; for a verb that wants a person only a personal one ("Ella
// dijo que viene": she comes). The word inserted first is deleted
// again; its record is marked removed so that the host gets no word without
// a source span.
bool CopyMainSubject(Ctx& x, bool personOnly) {
  CEngine* e = x.e;
  const int16_t main = CandidateOf(e, 0);
  if (x.c.level != 1 || !Valid(e, main) || IsPronounAt(e, main) == 0 || HasPronounCode5At(e, main, 'p') == 0)
    return false;
  if (personOnly && HasPronounAnimacyAt(e, main, 'a') == 0) return false;
  if (IsQuotedByReportingVerb(e, 1) != 0) return false;
  if (ApplyFeatureOp(e, GetWordAt(e, main), 'm', '?', kNumber, 1, kPerson, 4, -1, 0, -1, 0) == 0) return false;
  for (CWord* v : {FirstReading(e, e->predicate[0]), x.verb()})
    if (ApplyVerbFeatureOp(e, v, '?', kNumber, 1, kPerson, 4, -1, 0, -1, 0) == 0) return false;
  const int32_t inserted = x.pronoun()->wordId;
  if (InsertWordAt(e, I16(x.c.pos + 1), GetWordAt(e, main)) == 0) return false;
  e->candidateGroup[1].word = I16(x.c.pos + 1);
  DeleteWordAt(e, x.c.pos);
  e->wordInfo.MarkRemoved(inserted);
  return true;
}

// Step 9.4: the third-person singular readings; true for the copy case.
bool ThirdPersonSingular(Ctx& x) {
  CEngine* e = x.e;
  CWordSlot* slot = x.slot();
  CWord* head = x.head();
  if (!x.subject() && Valid(e, x.vb()) && !Valid(e, x.va()) && !x.objectPersonVerb()) {
    const int16_t vb = x.vb();
    UnifyFeatures(e, GetWordAt(e, vb), 'n', x.verb(), 'v', '&', kGender, -1, -1, -1);
    x.c.gender = GetSingularGenderMask(e, vb);
    const bool animate = (HasNounSemClassInAt(e, vb, "apnxy") != 0 && HasNounSemClassInAt(e, vb, "lgxy") == 0) ||
                         HasPronounAnimacyAt(e, vb, 'a') != 0 || HasPronounAnimacyAt(e, vb, 'x') != 0;
    if (animate) {
      x.Letter('a');
      x.AddByGender();
      RestrictFeaturesAt(e, x.c.pos, vb, 0);
      if (HasPronounAnimacyAt(e, vb, 'i') != 0 || HasPronounAnimacyAt(e, vb, 'x') != 0) x.Add(Pronoun::kIt);
    } else if (HasNounSemClassInAt(e, vb, "lgxy") != 0 || HasPronounAnimacyAt(e, vb, 'i') != 0 ||
               HasPronounAnimacyAt(e, vb, 'x') != 0) {
      x.Letter('i');
      UnifyWordFeatures(e, x.pronoun(), GetWordAt(e, vb));
      x.Add(Pronoun::kIt);
    }
    return false;
  }
  if (WordVerbCode16IsP(e, head) != 0 &&
      (WordIsParticiple(e, head) != 0 || slot->second == slot->third || x.vaParticipleGroup())) {
    x.c.gender = 0;
    if (x.c.animacy != 2 && HasVerbCode148InAt(e, x.p(), "a") == 0 && WordHasCodeIn(e, head, 'v', 148, "a") == 0) {
      x.Add(Pronoun::kIt);
      x.Letter('i');
    } else {
      x.Letter('x');
      x.AddByAgreement(head);
    }
    return false;
  }
  if (!Valid(e, x.va()) || x.subject()) {
    CWord* last = slot->GetAt(slot->Count() - 1);
    bool auxiliary130 = false;
    for (int i = 0; i < slot->Count(); ++i)
      auxiliary130 = auxiliary130 || WordVerbCode130Is1(e, slot->GetAt(i)) != 0 || WordVerbCode130Ist(e, slot->GetAt(i)) != 0;
    const bool endingParticiple = WordIsParticiple(e, last) != 0 && (x.vaParticipleGroup() || !auxiliary130);
    CWord* current = slot->GetAt(slot->current);
    if (!x.person() || VerbCode16IsPAt(e, x.p()) != 0) {
      if (x.set2()) {
        x.Letter('i');
        x.Add(Pronoun::kIt);
        return false;
      }
      if (CopyMainSubject(x, false)) return true;
      x.Letter('x');
      if (endingParticiple) {
        x.AddByAgreement(current);
      } else if (x.PronounHas(kDictAnimacy, 2)) {
        if (x.PronounHas(kGender, 1)) x.c.gender |= 1, x.Add(Pronoun::kHe);
        if (x.PronounHas(kGender, 2)) x.c.gender |= 2, x.Add(Pronoun::kShe);
      }
      if (x.c.animacy != 2) x.Add(Pronoun::kIt);
      return false;
    }
    if (CopyMainSubject(x, true)) return true;
    x.Letter('a');
    if (endingParticiple) return x.AddByAgreement(current), false;
    if (x.PronounHas(kDictGender, 1, kDictNumber, 1)) x.c.gender |= 1;
    if (x.PronounHas(kDictGender, 2, kDictNumber, 1)) x.c.gender |= 2;
    if (x.c.gender == 0) x.c.gender = 3;
    x.AddByGender();
    return false;
  }
  RestrictFeaturesAt(e, x.c.pos, x.va(), 0);
  if (IsParticipleAt(e, x.va()) != 0) {
    x.AddByGender();
    const bool it = HasGovernmentFlag4At(e, x.p()) != 0 && HasVerbCode30InAt(e, x.p(), "27") != 0;
    if (it) x.Add(Pronoun::kIt);
    x.Letter(it ? 'x' : 'a');
  } else if (x.person() || x.c.animacy == 2) {
    x.Letter('a');
    x.AddByGender();
  } else if (x.set2()) {
    x.Letter('i');
    x.Add(Pronoun::kIt);
  } else {
    x.Letter('x');
    x.AddByGender();
    x.Add(Pronoun::kIt);
  }
  return false;
}

bool Vocative(Ctx& x) {
  CEngine* e = x.e;
  const int16_t at = I16(x.p() + 2);
  if (IsWordInClause(e, at, x.c.level) == 0 || GetClassLetterAt(e, I16(x.p() + 1)) != ',') return false;
  if (HasNounCode31At(e, at, '2') == 0 || CanBeSubjectOfVerbAt(e, at, x.verb()) == 0) return false;
  UnifyWordFeatures(e, x.pronoun(), GetWordAt(e, at));
  x.Add(Pronoun::kYou);
  x.Letter('a');
  x.PronounRows('x', kPerson, 2);
  x.PronounRows('x', kDictPerson, 2);
  VerbOp2(e, x.verb(), 'x', kPerson, 2, kDictPerson, 2);
  return true;
}

void NarrowRows(Ctx& x) {
  CEngine* e = x.e;
  const int16_t g = x.c.gender;
  if ((g & 4) == 0 && ApplyFeatureOp(e, x.pronoun(), 'm', '&', kGender, 3, -1, 0, -1, 0, -1, 0) != 0)
    x.PronounRows('-', kGender, 4);
  if (g != 0 && (g & 1) == 0) x.PronounRows('-', kGender, 1);
  if (g != 0 && (g & 2) == 0) x.PronounRows('-', kGender, 2);
  CWordSlot* slot = x.slot();
  const bool marked = FindHomonymWithShortCodeCharAt(e, x.p(), kPassiveReadingMark) != 0 ||
                      WordFindHomonymWithShortCodeChar(e, x.head(), kPassiveReadingMark) != 0 ||
                      (slot->Count() > 2 && slot->second + 1 < slot->current &&
                       WordFindHomonymWithShortCodeChar(e, slot->GetAt(slot->second + 1), kPassiveReadingMark) != 0);
  if (!marked) {
    x.PronounRows('x', kDictGender, g);
  } else {
    x.PronounRows('x', kDictPerson, 4);
    x.PronounRows('x', kDictNumber, 1);
    x.PronounRows('x', kDictGender, 4);
  }
  if (x.c.animacy != 0) x.PronounRows('x', kDictAnimacy, x.c.animacy);
  if (x.c.number != 0) {
    x.PronounRows('x', kDictAnimacy, x.c.animacy);
    x.PronounRows('x', kDictNumber, x.c.number);
  }
}

// A two-word clause whose verb opens a bracket: the bracket goes in front
// of the pronoun and its partner behind the verb.
void MoveBracket(Ctx& x) {
  CEngine* e = x.e;
  const int16_t level = x.c.level;
  if (e->clauseStart[level] + 1 != e->clauseEnd[level] || e->clauseEnd[level] != x.p()) return;
  CWord* current = x.slot()->GetAt(x.slot()->current);
  TranslationVariant* t = WordGetTranslation(e, current, 0, 0);
  if (current->enclosureMark != '(' || t == nullptr || IsOpeningBracket(e, t->text[0]) == 0) return;
  const char* at = std::strchr(kBrackets, t->text[0]);
  if (at == nullptr) return;
  const char open[2] = {t->text[0], 0};
  const char close[2] = {kPartners[at - kBrackets], 0};
  AddTranslationAt(e, x.c.pos, open, 0);
  AddTranslationAt(e, x.p(), close, 1);
  current->enclosureMark = '0';
  for (int h = 0; h < current->homonyms.Count(); ++h) {
    TranslationVariant* first = WordGetTranslation(e, current, I16(h), 0);
    if (first != nullptr && IsOpeningBracket(e, first->text[0]) != 0) DeleteChars(first->text, 0, 1);
  }
}

// The readings "he" and "she" of an inserted pronoun that gender (1
// masculine, 2 feminine) leaves out go, and "it" too when asked; the last
// reading always stays.
void DropPronounsOutside(CEngine* e, CWord* w, int16_t gender, bool it) {
  for (int h = w->homonyms.Count() - 1; h >= 0 && w->homonyms.Count() > 1; --h) {
    TranslationVariant* t = WordGetTranslation(e, w, I16(h), 0);
    const int16_t code = t != nullptr ? t->code : 0;
    if ((code == PronounCode(Pronoun::kHe) && (gender & 1) == 0) ||
        (code == PronounCode(Pronoun::kShe) && (gender & 2) == 0) || (it && code == PronounCode(Pronoun::kIt)))
      w->homonyms.RemoveAt(h);
  }
}

// A sub-clause before its main clause, neither with a subject of its own and
// both in the third person singular, speak of one subject: Spanish leaves
// the subject out where it stays the same ("Cuando era peque\xA4o, viv\xA1a en
// el campo.": When he was small, he ...). The sub-clause, synthesised first,
// marks a pronoun it left open ('x'); a main clause that wants a person hands
// that pronoun its own readings, narrowed to the genders both allow. With an
// object in the main clause the sub-clause may speak of that ("Cuando es
// barato, lo compra.") and keeps its own pronoun.
bool ThirdSingular(Ctx& x) { return x.Dict(4, 1) && !x.Dict(4, 2) && !x.Dict(1, 1) && !x.Dict(2, 1); }

void MarkOpenSubClausePronoun(Ctx& x) {
  CEngine* e = x.e;
  if (x.c.level != 1 || !ThirdSingular(x) || WordGetCodeOfClass(e, x.pronoun(), 'm', kPosAnimacy) != 'x') return;
  CWord* w = x.pronoun();
  for (int h = 0; h < w->homonyms.Count(); ++h) {
    char* marks = w->homonyms.GetAt(h)->shortCode;
    const size_t n = std::strlen(marks);
    if (n < static_cast<size_t>(kShortCodeMax) && std::strchr(marks, kOpenSubjectMark) == nullptr)
      marks[n] = kOpenSubjectMark, marks[n + 1] = 0;
  }
}

// The last open sub-clause pronoun of the main clause before end.
CWord* OpenPronounBefore(CEngine* e, int16_t end) {
  CWord* found = nullptr;
  for (int16_t p = e->clauseStart[0]; p >= 0 && p < end; ++p) {
    CWordSlot* slot = GetSlotAt(e, p);
    for (int i = 0; slot != nullptr && i < slot->Count(); ++i) {
      CWord* w = slot->GetAt(i);
      const CHomonym* h = FirstHomonym(w);
      if (h != nullptr && WordHasClass(e, w, 'm') != 0 && std::strchr(h->shortCode, kOpenSubjectMark) != nullptr)
        found = w;
    }
  }
  return found;
}

void ShareWithSubClause(Ctx& x) {
  CEngine* e = x.e;
  if (x.c.level != 0 || WordGetCodeOfClass(e, x.pronoun(), 'm', kPosAnimacy) != 'a' || !ThirdSingular(x) ||
      HasObject(e, 0, -1) != 0 || HasDirectObjectClitic(e, 0, -1) != 0 || HasIndirectObjectClitic(e, 0, -1) != 0)
    return;
  CWord* sub = OpenPronounBefore(e, x.c.pos);
  if (sub == nullptr) return;
  // The open pronoun's rows hold the genders its clause allowed (column 7).
  const int16_t allowed = FirstHomonym(sub)->features[0][kDictGender];
  const int16_t gender = allowed >= 1 && allowed <= 3 ? I16(x.c.gender & allowed) : x.c.gender;
  if (gender == 0) return;
  CWord* w = x.pronoun();
  DropPronounsOutside(e, w, gender, false);
  sub->homonyms.DeleteAll();
  for (int h = 0; h < w->homonyms.Count(); ++h) sub->homonyms.Append(new CHomonym(*w->homonyms.GetAt(h)));
}

// The subject of the sentence that ends at the full stop right before
// start: its first noun that no preposition introduces, when it stands
// before the first finite verb, can be singular and agrees with the verb;
// -1 none.
int16_t PreviousSentenceSubject(CEngine* e, int16_t start) {
  const int16_t stop = I16(start - 1);
  if (!Valid(e, stop) || GetClassLetterAt(e, stop) != '.') return -1;
  int16_t first = stop;
  while (Valid(e, I16(first - 1)) && std::strchr(".?!", GetClassLetterAt(e, I16(first - 1))) == nullptr) --first;
  int16_t noun = -1;
  for (int16_t p = first; p < stop; ++p) {
    if (IsFiniteVerbAt(e, p) != 0 && IsNounAt(e, p) == 0)
      return Valid(e, noun) && TestSubjectVerbAgreement(e, noun, p) != 0 ? noun : I16(-1);
    const bool introduced = WordIsPreposition(e, GetWordAtAlt(e, p, 0)) != 0 ||
                            (Valid(e, I16(p - 1)) && p > first && IsPrepositionAt(e, I16(p - 1)) != 0);
    if (!Valid(e, noun) && IsNounAt(e, p) != 0 && IsPronounAt(e, p) == 0 && !introduced &&
        CanBeSingularAt(e, p, 'n') != 0)
      noun = p;
  }
  return -1;
}

// A sentence that opens with a left-out third-person singular subject whose
// verb alone chose the pronoun, right after a sentence whose subject is a
// singular noun, speaks of that noun: "it" for a thing, "he" or "she" by its
// gender for a person ("La ciudad es moderna. Tiene ...": It has ...).
void FollowPreviousSubject(Ctx& x) {
  CEngine* e = x.e;
  if (x.c.level != 0 || x.c.pos != e->sentenceClauseStart || !ThirdSingular(x) || Valid(e, x.va()) ||
      Valid(e, x.vb()))
    return;
  const int16_t s = PreviousSentenceSubject(e, x.c.pos);
  if (!Valid(e, s)) return;
  const bool person = HasNounSemClassInAt(e, s, "apn") != 0;
  const bool thing = HasNounSemClassInAt(e, s, "lg") != 0;
  if (person == thing) return;
  if (thing) {
    SetCodedTranslationAt(e, x.c.pos, PronounCode(Pronoun::kIt), 1, "it");
    x.Letter('i');
    return;
  }
  DropPronounsOutside(e, x.pronoun(), GetSingularGenderMask(e, s), true);
}

void ReduceToIt(Ctx& x) {
  CEngine* e = x.e;
  if (!HasRow(e, x.verb(), kPerson, 4) || Option(e, "QuantityOfTranslations", "Quantity_All")) return;
  CWord* w = x.pronoun();
  int keep = -1;
  for (int h = 0; h < w->homonyms.Count() && keep < 0; ++h) {
    TranslationVariant* t = WordGetTranslation(e, w, I16(h), 0);
    if (t != nullptr && t->code == PronounCode(Pronoun::kIt)) keep = h;
  }
  if (keep < 0) return;
  for (int h = w->homonyms.Count() - 1; h >= 0; --h)
    if (h != keep) w->homonyms.RemoveAt(h);
  x.Letter('i');
}

}  // namespace

int16_t PronounCode(Pronoun pronoun) { return I16(g_flexHeader[16] + static_cast<int16_t>(pronoun)); }

const char* PronounStem(Pronoun pronoun) {
  for (const PronounEntry& entry : kPronouns)
    if (entry.pronoun == pronoun) return entry.stem;
  return "";
}

void ChoosePronounReadings(CEngine* e, PronounChoice& choice) {
  Ctx x{e, choice};
  if (!FromNounComplement(x)) FromOtherComplement(x);
  FirstPersonGender(x);
  if (x.Dict(1, 1)) x.Add(Pronoun::kI), x.Letter('a');
  if (x.Dict(2, 1)) x.Add(Pronoun::kYou), x.Letter('a');
  if (!Vocative(x)) {
    if (x.Dict(4, 1) && ThirdPersonSingular(x)) return;
    if (x.Dict(1, 2)) x.Add(Pronoun::kWe), x.Letter('a');
    if (x.Dict(2, 2)) x.Add(Pronoun::kYou), x.Letter('a');
    if (x.person() || choice.animacy == 2) x.Letter('a');
    if (x.Dict(4, 2)) x.Add(Pronoun::kThey), x.Letter(x.person() ? 'a' : x.set2() ? 'i' : 'x');
  }
  NarrowRows(x);
  if (choice.readings == 0) SetCodedTranslationAt(e, choice.pos, PronounCode(Pronoun::kIt), 1, "it");
  OrderPronounAlternatives(e, choice.level);
  CWordSlot* slot = x.slot();
  if (WordGetCodeOfClass(e, x.pronoun(), 'm', kPosAnimacy) == 'a')
    SlotKeepByShortCode(e, slot, kAnimateVerbMark);
  else if (WordGetCodeOfClass(e, x.pronoun(), 'm', kPosAnimacy) == 'i')
    SlotDropByShortCode(e, slot, kAnimateVerbMark, 0);
  MoveBracket(x);
  MarkOpenSubClausePronoun(x);
  ShareWithSubClause(x);
  FollowPreviousSubject(x);
  ReduceToIt(x);
}

}  // namespace verbs

void OrderPronounAlternatives(CEngine* e, int16_t level) noexcept {
  if (e == nullptr || !verbs::ValidLevel(level)) return;
  CWord* w = GetWordAt(e, e->candidateGroup[level].word);
  if (w == nullptr) return;
  int front = 0;
  for (verbs::Pronoun p : {verbs::Pronoun::kHe, verbs::Pronoun::kShe, verbs::Pronoun::kIt}) {
    for (int h = front; h < w->homonyms.Count(); ++h) {
      TranslationVariant* t = WordGetTranslation(e, w, verbs::I16(h), 0);
      if (t != nullptr && t->code == verbs::PronounCode(p)) {
        w->homonyms.MoveItem(h, front++);
        break;
      }
    }
  }
}

}  // namespace es_en
