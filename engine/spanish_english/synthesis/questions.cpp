// Questions (the auxiliary before the subject, do-support, "is there",
// interrogative readings) and the progressive and negation repair.
#include "engine/spanish_english/synthesis/questions.h"

#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

namespace {

// Paradigm numbers counted from the base in g_flexHeader[17]. A translation's code holds the sum,
// so these values go through Code() before they are compared or stored.
constexpr int16_t kBe = 70, kDo = 22, kCan = 17, kHave = 30, kMay = 36;
// Matched against the whole translation text, case included. Be, can, do, may and have are missing
// here because they are recognised by paradigm.
constexpr const char* kAuxiliaryTexts[] = {"will", "am", "must", "would", "should", "could", "let's"};
constexpr char kInterrogativeMark[] = "\x1F";
// The cast keeps the byte equal to what strchr compares, since strchr converts its argument to
// char; as a plain int, 0xB3 would differ from a signed char.
constexpr char kNoIngMark = static_cast<char>(0xB3);

int16_t I16(int v) { return static_cast<int16_t>(v); }
// Takes an int so that callers can pass sums such as P-2 and unset positions; the range is checked
// before the value is narrowed to 16 bits.
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }
int16_t Code(int16_t paradigm) { return I16(g_flexHeader[17] + paradigm); }
bool Is(const TranslationVariant* t, int16_t paradigm) { return t != nullptr && t->code == Code(paradigm); }
bool IsText(const TranslationVariant* t, const char* s) { return t != nullptr && std::strcmp(t->text, s) == 0; }
bool IsFixed(const TranslationVariant* t) { return t != nullptr && t->code == kFixedTextCode; }
// Both the code and the text must match, so a translation reading "not" under any other code is
// not treated as the negation.
bool IsNot(const TranslationVariant* t) { return IsFixed(t) && IsText(t, "not"); }
bool IsVerbCoded(const TranslationVariant* t) { return t != nullptr && IsVerbParadigm(t->code) != 0; }

bool IsAuxiliaryText(const TranslationVariant* t) {
  for (const char* s : kAuxiliaryTexts)
    if (IsText(t, s)) return true;
  return false;
}
// The verb-group heads that need no do: be, can, do, may and the modals.
bool IsHeadAuxiliary(const TranslationVariant* t) {
  return Is(t, kBe) || Is(t, kCan) || Is(t, kDo) || Is(t, kMay) || IsAuxiliaryText(t);
}
// Have counts only when something follows it in the reading. "has eaten" can be split into "has"
// and "eaten", while have as the only translation is a main verb and ends up with do-support.
bool IsSplitAuxiliary(const TranslationVariant* t) { return IsHeadAuxiliary(t) || Is(t, kHave); }

// Gives null for a null reading or an index out of range, which lets callers pass the -1 of
// FirstVerbIndex or index 0 of an empty reading unchecked.
TranslationVariant* At(CHomonym* h, int t) { return h != nullptr && t >= 0 && t < h->Count() ? h->GetAt(t) : nullptr; }

// One translation, or two whose second is "not".
bool SingleOrNot(CHomonym* h) { return h != nullptr && (h->Count() == 1 || (h->Count() == 2 && IsNot(h->GetAt(1)))); }

// Blanks a translation without removing it, so the reading keeps its count and does not become
// empty.
void MakeEmptyFixed(TranslationVariant* t) {
  t->code = kFixedTextCode;
  t->form = 0;
  t->text[0] = 0;
}

void SetText(TranslationVariant* t, int16_t code, int16_t form, const char* text) {
  t->code = code;
  t->form = form;
  std::strncpy(t->text, text, sizeof t->text - 1);
  // strncpy leaves no terminator when the text fills the buffer, so the last byte is set by hand;
  // longer texts are cut.
  t->text[sizeof t->text - 1] = 0;
}

// Two sources are consulted: the mark in the reading's short code, which decides even when t is
// null, and the dictionary, where "&" as form 8 means there is no such form.
bool NoIngForm(CEngine* e, const CHomonym* h, const TranslationVariant* t) {
  if (h != nullptr && std::strchr(h->shortCode, kNoIngMark) != nullptr) return true;
  if (t == nullptr || !IsVerbCoded(t)) return false;
  char out[256] = {};
  return GetDictionaryText(e, out, t->code, 8) == S_OK && std::strcmp(out, "&") == 0;
}

// Index of the last verb-coded translation down to the second; 0 when none.
int LastVerbIndex(CHomonym* h) {
  // Index 0 is never examined, so a result of 0 does not prove that translation 0 is a verb;
  // callers test what they find there.
  for (int t = h->Count() - 1; t >= 1; --t)
    if (IsVerbCoded(h->GetAt(t))) return t;
  return 0;
}
int FirstVerbIndex(CHomonym* h) {
  for (int t = 0; t < h->Count(); ++t)
    if (IsVerbCoded(h->GetAt(t))) return t;
  return -1;
}

void SetForms(CHomonym* h, int16_t form) {
  for (int t = 0; t < h->Count(); ++t)
    if (IsVerbCoded(h->GetAt(t))) h->GetAt(t)->form = form;
}

void AddCopy(CHomonym* h, int at, int16_t code, int16_t form, const char* text) {
  if (TranslationVariant* v = NewTranslationVariant(text, code, form)) h->InsertTranslation(at, v);
}

// A copy of the word with one translation and 'A' at verb code 18, as
// alternative 0 of pos; false when refused.
bool InsertAuxiliary(CEngine* e, int16_t pos, CWord* source, int16_t code, int16_t form, const char* text) {
  CWord* copy = new CWord(*source);
  WordSetCodedTranslation(e, copy, code, form, text);
  WordSetCodeOfClass(e, copy, 'v', 18, 'A');
  return InsertAlternative(e, pos, 0, copy) != 0;
}

// Do-support form: did, do or does.
int16_t DoForm(CEngine* e, CHomonym* h) {
  const TranslationVariant* t = At(h, 0);
  // Form 5 or 6 on the first translation settles the tense as did. Otherwise does (3) needs the
  // first feature row present and the other three absent; every other combination gives do (1).
  if (t != nullptr && (t->form == 5 || t->form == 6)) return 5;
  if (HomonymHasVerbFeatureRow(e, h, 5, 4, 6, 1, -1, 0) == 0 || HomonymHasVerbFeatureRow(e, h, 8, 256, -1, 0, -1, 0) != 0 ||
      HomonymHasVerbFeatureRow(e, h, 5, 1, -1, 0, -1, 0) != 0 || HomonymHasVerbFeatureRow(e, h, 5, 2, -1, 0, -1, 0) != 0)
    return 1;
  return 3;
}

// Splits the auxiliaries off the word group; true when a new alternative 0
// was made.
bool SplitAuxiliary(CEngine* e, int16_t pos) {
  // The first reading decides: unless it starts with an auxiliary that has something after it, no
  // alternative is made and later readings stay untouched. Example: a single reading "is", "not",
  // "eating" leaves "is", "not" in the new alternative 0 and "eating" in the old word, now
  // alternative 1.
  CWordSlot* slot = GetSlotAt(e, pos);
  int j = 0;
  bool inserted = false;
  for (int i = 0; slot != nullptr && j < slot->Count() && i < slot->GetAt(j)->homonyms.Count();) {
    CWord* word = slot->GetAt(j);
    CHomonym* h = word->homonyms.GetAt(i);
    if (h->Count() <= 1 || !IsSplitAuxiliary(h->GetAt(0)) || (i > 0 && !inserted)) {
      ++i;
      continue;
    }
    const TranslationVariant aux = *h->GetAt(0);
    if (i == 0) {
      if (!InsertAuxiliary(e, pos, word, aux.code, aux.form, aux.text)) return false;
      inserted = true;
      // The insertion pushed the original word from 0 to 1, so the loop goes on reading it there
      // while alternative 0 collects the auxiliaries of the later readings.
      j = 1;
    } else {
      WordAddCodedTranslationToHomonym(e, slot->GetAt(0), I16(i), aux.code, aux.form, aux.text, 1);
    }
    h->RemoveTranslation(0);
    if (IsNot(At(h, 0))) {
      WordAddCodedTranslationToHomonym(e, slot->GetAt(0), I16(i), kFixedTextCode, 0, "not", 1);
      h->RemoveTranslation(0);
    }
    // Only an auxiliary followed by nothing but "not" can empty the reading, as at least two
    // translations were required above.
    if (h->Count() > 0) {
      ++i;
      continue;
    }
    // The word must keep a reading, so when its only one runs empty the text becomes "@" instead
    // of the reading being removed.
    if (word->homonyms.Count() <= 1) {
      WordSetTranslation(e, word, "@");
      break;
    }
    word->homonyms.RemoveAt(i);  // the next reading moves into place i
  }
  return inserted;
}

bool PositionBefore(int a, int b) { return a < b; }

// A word each of whose readings is one be, can, do, may or modal: it goes
// before the subject whole ("is", "can"), never with do-support.
bool LoneAuxiliary(CWord* w) {
  for (int h = 0; h < w->homonyms.Count(); ++h) {
    CHomonym* r = w->homonyms.GetAt(h);
    if (r->Count() != 1 || !IsHeadAuxiliary(r->GetAt(0))) return false;
  }
  // A word without readings passes the loop untested and is turned down here.
  return w->homonyms.Count() > 0;
}

// "there": the auxiliary goes before the "there" at P-1 or P-2.
void AuxiliaryBeforeThere(CEngine* e, int16_t k) {
  const int16_t p = e->predicate[k];
  int16_t t = -1;
  // The nearer place is tried first: with the predicate at 5, position 4 is looked at before 3.
  for (int d : {1, 2}) {
    const int q = p - d;
    if (Valid(e, q) && IsWordInClause(e, I16(q), k) != 0 && IsText(GetTranslationAtAlt(e, I16(q), 0, 0, 0), "there")) {
      t = I16(q);
      break;
    }
  }
  if (t < 0) return;
  // Must run before the copy is taken, because it is what puts the auxiliary at alternative 0 of
  // the predicate.
  BuildQuestionAuxiliary(e, p);
  CWord* aux = GetWordAtAlt(e, p, 0);
  if (aux == nullptr) return;
  CWord* copy = new CWord(*aux);
  if (InsertAlternative(e, t, 0, copy) == 0) return;
  for (int i = 0; i < copy->homonyms.Count() && i < aux->homonyms.Count(); ++i) {
    CHomonym* c = copy->homonyms.GetAt(i);
    // Strips trailing verbs from the copy but never its first translation; "is", "not", "eaten" is
    // cut to "is", "not".
    for (int x = c->Count() - 1; x >= 1 && IsVerbCoded(c->GetAt(x)); --x) c->RemoveTranslation(x);
    CHomonym* h = aux->homonyms.GetAt(i);
    // The predicate gives up as many leading translations as the copy kept, so nothing is said
    // twice: in the example two go and "eaten" stays. A last remaining translation is blanked with
    // code 0, not removed, to keep the reading from becoming empty.
    for (int n = 0; n < c->Count() && h->Count() > 0; ++n) {
      if (h->Count() == 1) {
        MakeEmptyFixed(h->GetAt(0));
        h->GetAt(0)->code = 0;
        break;
      }
      h->RemoveTranslation(0);
    }
  }
}

// The auxiliary of P goes before the subject Q; its "not" stays after the
// subject ("does he not eat", never "does not he eat").
void InvertAuxiliary(CEngine* e, int16_t k, int16_t q) {
  // The repair comes first because it may turn be into do ("is not" plus a verb without an -ing
  // form), and the auxiliary built below must be the repaired one.
  TranslateNotAtPredicate(e, k);
  int16_t p = e->predicate[k];
  CWordSlot* slot = GetSlotAt(e, p);
  if (slot == nullptr) return;
  CHomonym* h0 = GetHomonymAtAlt(e, p, 0, 0);
  // A predicate with one alternative and one translation has nothing to split, so the whole
  // position moves before the subject, or stays if it is already there.
  if (slot->Count() == 1 && VerbCode130Is2At(e, p) != 0 && h0 != nullptr && h0->Count() == 1) {
    if (q < p) MovePosition(e, p, q);
    return;
  }
  BuildQuestionAuxiliary(e, p);
  p = e->predicate[k];
  // With the predicate already ahead of q the auxiliary is built but stays in place.
  if (PositionBefore(p, q)) return;
  CWord* aux = GetWordAtAlt(e, p, 0);
  if (aux == nullptr) return;
  CWord* copy = new CWord(*aux);
  if (InsertAlternative(e, q, 0, copy) == 0) return;
  for (int i = 0; i < aux->homonyms.Count() && i < copy->homonyms.Count(); ++i) {
    // The copy keeps just the first translation and the predicate loses that one. From "does",
    // "not" the copy before the subject holds "does" and "not" remains at the predicate.
    CHomonym* c = copy->homonyms.GetAt(i);
    while (c->Count() > 1) c->RemoveTranslation(c->Count() - 1);
    CHomonym* h = aux->homonyms.GetAt(i);
    if (h->Count() == 1)
      MakeEmptyFixed(h->GetAt(0));
    else
      h->RemoveTranslation(0);
  }
}

// Turns "there", "is" into "is", "there" within the first reading; a reading made of "there" alone
// is left as it is.
void ThereAfterVerb(CEngine* e, int16_t p) {
  CHomonym* h = GetHomonymAtAlt(e, p, 0, 0);
  if (h == nullptr || h->Count() < 2 || !IsFixed(h->GetAt(0)) || !IsText(h->GetAt(0), "there")) return;
  h->RemoveTranslation(0);
  AddCopy(h, h->Count(), kFixedTextCode, 0, "there");
}

// Applies to a clause-opening word with pronoun code 'Q' that is neither the candidate word nor a
// subject, and only if the clause has a verb pattern word or a predicate passing the
// VerbCode130Is1 test.
void SoAtLevelOne(CEngine* e) {
  const int16_t s = e->clauseStart[1];
  if (!Valid(e, s) || HasPronounCode3At(e, s, 'Q') == 0 || s == e->candidateGroup[1].word ||
      IsSubjectWord(e, 1, s, -1) != 0)
    return;
  if (Valid(e, e->verbPattern[1].word) || (Valid(e, e->predicate[1]) && VerbCode130Is1At(e, e->predicate[1]) != 0))
    SetTranslationAt(e, s, "so,");
}

// --- Progressive repair ------------------------------------------------------------------

void RemoveDoubledBe(CHomonym* h, CHomonym* before, bool hasBefore, CWordSlot* slot, int i) {
  // A be in form 8 is redundant when the last verb of the preceding alternative is be. It is
  // removed if other translations follow, otherwise it only loses its code and form so the reading
  // does not become empty.
  if (hasBefore && Is(At(h, 0), kBe) && h->GetAt(0)->form == 8 && before != nullptr && Is(At(before, LastVerbIndex(before)), kBe)) {
    if (h->Count() > 1) {
      h->RemoveTranslation(0);
    } else {
      h->GetAt(0)->code = kFixedTextCode;
      h->GetAt(0)->form = 0;
    }
  }
  // In be, be (form 7), verb (form 7) the middle be is dropped; the block below does the same when
  // the first be sits in the preceding alternative.
  if (h->Count() > 2 && Is(h->GetAt(0), kBe) && Is(h->GetAt(1), kBe) && h->GetAt(1)->form == 7 && h->GetAt(2)->form == 7)
    h->RemoveTranslation(1);
  // hasBefore is tested first because i is -1 for alternative 0.
  if (hasBefore && h->Count() > 1 && slot->GetAt(i)->homonyms.Count() == 1) {
    CHomonym* only = slot->GetAt(i)->homonyms.GetAt(0);
    if (only->Count() > 0 && Is(only->GetAt(only->Count() - 1), kBe) && Is(h->GetAt(0), kBe) && h->GetAt(0)->form == 7 &&
        h->GetAt(1)->form == 7)
      h->RemoveTranslation(0);
  }
}

// Counts the readings without an -ing form, moving them to the end.
int CountStative(CEngine* e, CWord* w) {
  // Works as a partition: a counted reading goes to the end and idx stays, since the next reading
  // has moved into its place. The bound n - counted keeps moved readings from being counted twice.
  const int n = w->homonyms.Count();
  int counted = 0;
  for (int idx = 0; idx < n - counted;) {
    CHomonym* h = w->homonyms.GetAt(idx);
    TranslationVariant* t = At(h, LastVerbIndex(h));
    if (t == nullptr || t->form != 8 || !NoIngForm(e, h, t)) {
      ++idx;
      continue;
    }
    ++counted;
    if (idx != n - 1 && w->homonyms.MoveItem(idx, n) != 0) continue;  // the next reading moves into idx
    ++idx;
  }
  return counted;
}

// The readings of verb that take the form of auxiliary reading `seen`: all
// of them for the first; for a later one, fresh copies of the first reading,
// one for each reading, take it.
void SetFormsFor(CWord* verb, int seen, int16_t form) {
  int from = 0;
  if (seen > 0) {
    // The count is fixed before appending, as the loop itself makes the list grow. With two
    // readings and seen at 1, two copies of the first are added and only readings 2 and 3 take the
    // form.
    const int base = verb->homonyms.Count();
    from = base;
    for (int c = 0; c < base; ++c) verb->homonyms.Append(new CHomonym(*verb->homonyms.GetAt(0)));
  }
  for (int j = from; j < verb->homonyms.Count(); ++j) SetForms(verb->homonyms.GetAt(j), form);
}

// Runs when no reading of the verb has an -ing form, so the auxiliary word itself can be changed.
// A be in form 3 before the verb hands its form 3 to the verb and stops being a verb.
void AllStativeAfterAuxiliary(CEngine* e, CWordSlot* slot, int a) {
  CWord* before = slot->GetAt(a - 1);
  CWord* verb = slot->GetAt(a);
  int seen = 0;
  for (int hi = 0; hi < before->homonyms.Count(); ++hi) {
    CHomonym* h = before->homonyms.GetAt(hi);
    if (h->Count() == 0) continue;
    TranslationVariant* last = h->GetAt(h->Count() - 1);
    TranslationVariant* prev = h->Count() >= 2 ? h->GetAt(h->Count() - 2) : nullptr;
    if (Is(last, kBe)) {
      SetFormsFor(verb, seen++, last->form);
      last->code = kFixedTextCode;
      continue;
    }
    if (h->Count() < 2) continue;
    // Can takes no do, so this case precedes the general one: can receives be's form, "not" is
    // placed after it and the auxiliary word is emptied.
    if (IsNot(last) && Is(prev, kBe) && before->homonyms.Count() == 1 && verb->homonyms.Count() == 1 &&
        Is(At(verb->homonyms.GetAt(0), 0), kCan)) {
      CHomonym* v = verb->homonyms.GetAt(0);
      v->GetAt(0)->form = prev->form;
      AddCopy(v, 1, kFixedTextCode, 0, "not");
      WordSetTranslation(e, before, "");
    } else if (IsFixed(last) && Is(prev, kBe)) {
      // For "is not" the verb drops to form 1 and do inherits the form of be, as in "does not
      // want".
      SetFormsFor(verb, seen++, 1);
      SetText(prev, Code(kDo), prev->form, "d");
    }
  }
}

// Here be and the verb share one reading, so the form is passed on inside it. Only the first be
// that has something after it is handled in each reading.
void StativeFirstAlternative(CWord* verb) {
  for (int j = 0; j < verb->homonyms.Count(); ++j) {
    CHomonym* h = verb->homonyms.GetAt(j);
    for (int b = 0; b + 1 < h->Count(); ++b) {
      TranslationVariant* be = h->GetAt(b);
      if (!Is(be, kBe)) continue;
      if (IsNot(h->GetAt(b + 1))) {
        TranslationVariant* can = At(h, b + 2);
        if (Is(can, kCan)) {
          can->form = be->form;
          be->code = kFixedTextCode;
          // The target index is one past can, which changes be, "not", can into be, can, "not".
          h->MoveItem(b + 1, b + 3);
        } else {
          SetText(be, Code(kDo), be->form, "d");
          for (int t = b + 2; t < h->Count(); ++t)
            if (IsVerbCoded(h->GetAt(t))) {
              h->GetAt(t)->form = 1;
              break;
            }
        }
      } else {
        const int16_t form = be->form;
        be->code = kFixedTextCode;
        for (int t = b + 1; t < h->Count(); ++t)
          if (IsVerbCoded(h->GetAt(t))) {
            h->GetAt(t)->form = form;
            break;
          }
      }
      break;
    }
  }
}

// Used when only some readings lack an -ing form. The others still need be, so the shared
// auxiliary is not altered and each affected reading gets its own do and "not".
void SomeStativeAfterAuxiliary(CEngine* e, CWordSlot* slot, int a) {
  CHomonym* before = slot->GetAt(a - 1)->homonyms.Count() > 0 ? slot->GetAt(a - 1)->homonyms.GetAt(0) : nullptr;
  if (before == nullptr || before->Count() == 0) return;
  CWord* verb = slot->GetAt(a);
  for (int j = 0; j < verb->homonyms.Count(); ++j) {
    CHomonym* h = verb->homonyms.GetAt(j);
    TranslationVariant* t = At(h, FirstVerbIndex(h));
    if (t == nullptr || t->form != 8 || !NoIngForm(e, h, t)) continue;
    TranslationVariant* last = before->GetAt(before->Count() - 1);
    TranslationVariant* prev = before->Count() >= 2 ? before->GetAt(before->Count() - 2) : nullptr;
    if (Is(last, kBe)) {
      SetForms(h, last->form);
    } else if (IsFixed(last) && Is(prev, kBe)) {
      // The form is set before do is inserted; afterwards SetForms would overwrite the form of do
      // as well. Both insertions go to index 0, so "not" is added first and do ends up ahead of
      // it.
      SetForms(h, 1);
      AddCopy(h, 0, kFixedTextCode, 0, last->text);
      AddCopy(h, 0, Code(kDo), prev->form, "d");
    }
  }
}

}  // namespace

void RepairProgressiveAtAlt(CEngine* e, int16_t pos, int16_t a) {
  CWordSlot* slot = e != nullptr && Valid(e, pos) ? GetSlotAt(e, pos) : nullptr;
  if (slot == nullptr || a < 0 || a >= slot->Count()) return;
  CWord* verb = slot->GetAt(a);
  const bool hasBefore = a > 0;
  CHomonym* beforeFirst = hasBefore && slot->GetAt(a - 1)->homonyms.Count() > 0 ? slot->GetAt(a - 1)->homonyms.GetAt(0) : nullptr;
  // Doubled be is removed before counting, since the later steps look at which verb stands last
  // and which be comes first.
  for (int j = 0; j < verb->homonyms.Count(); ++j) RemoveDoubledBe(verb->homonyms.GetAt(j), beforeFirst, hasBefore, slot, a - 1);
  const int n = CountStative(e, verb);
  if (n > 0 && n == verb->homonyms.Count()) {
    if (hasBefore)
      AllStativeAfterAuxiliary(e, slot, a);
    else
      StativeFirstAlternative(verb);
  } else if (n > 0 && hasBefore) {
    SomeStativeAfterAuxiliary(e, slot, a);
  }
  // Within alternative 0, readings in a mixed word may still hold be directly before a form 8 verb
  // without an -ing form; the verb takes be's form and be goes. Where all readings were affected,
  // be has already lost its code and is skipped.
  if (a != 0) return;
  for (int j = 0; j < verb->homonyms.Count(); ++j) {
    CHomonym* h = verb->homonyms.GetAt(j);
    if (h->Count() > 1 && Is(h->GetAt(0), kBe) && IsVerbCoded(h->GetAt(1)) && h->GetAt(1)->form == 8 &&
        NoIngForm(e, h, h->GetAt(1))) {
      h->GetAt(1)->form = h->GetAt(0)->form;
      h->RemoveTranslation(0);
    }
  }
}

void TranslateNotAtPredicate(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  const int16_t p = e->predicate[k];
  CWordSlot* slot = GetSlotAt(e, p);
  if (slot == nullptr) return;
  // Repairs the current alternative and, if the one in slot->second lies before it, that one too.
  const int16_t current = slot->current;
  const int16_t first = slot->second;
  RepairProgressiveAtAlt(e, p, current);
  if (first < current) RepairProgressiveAtAlt(e, p, first);
}

void KeepInterrogativeReadings(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  // The index is an int so that it cannot wrap at the end of the 16-bit range; the walk stops at
  // the first invalid position.
  for (int i = e->clauseStart[k]; i >= 0 && i <= e->clauseEnd[k] && Valid(e, i); ++i) {
    const int16_t pos = I16(i);
    CWord* w = GetWordAt(e, pos);
    if (IsPronounAt(e, pos) != 0) {
      KeepByShortCodeAt(e, pos, kInterrogativeMark);
    } else if (WordGetClassLetter(e, w) == 's' && WordGetCodeOfClass(e, w, 's', 8) != 'm') {
      WordKeepByShortCode(e, w, kInterrogativeMark);
    } else if (IsAdverbAt(e, pos) != 0) {
      const int16_t c = WordGetCodeOfClass(e, w, 'd', 3);
      if (c != 'm' && c != 'n') KeepByShortCodeAt(e, pos, kInterrogativeMark);
    }
  }
}

void BuildQuestionAuxiliary(CEngine* e, int16_t pos) {
  CWordSlot* slot = e != nullptr && Valid(e, pos) ? GetSlotAt(e, pos) : nullptr;
  if (slot == nullptr || slot->Count() == 0) return;
  CWord* first = slot->GetAt(0);
  // An auxiliary made earlier carries the 'A' mark, so a second call on the same predicate does
  // not add another one. Both inversion paths call this function.
  if (WordHasCode(e, first, 'v', 18, 'A') != 0 && WordVerbCode130Is123(e, first) != 0) return;
  if (slot->second > 1 && WordVerbCode130Is123(e, slot->GetAt(slot->second - 1)) != 0) return;
  CHomonym* h0 = first->homonyms.Count() > 0 ? first->homonyms.GetAt(0) : nullptr;
  // Alternative 0 is already a separate auxiliary, with or without "not", and the verb follows in
  // another alternative.
  if (slot->Count() > 1 && SingleOrNot(h0) && IsHeadAuxiliary(h0->GetAt(0))) return;
  if (SplitAuxiliary(e, pos)) return;
  slot = GetSlotAt(e, pos);
  first = slot->GetAt(0);
  h0 = first->homonyms.Count() > 0 ? first->homonyms.GetAt(0) : nullptr;
  // A lone "is" or "can" is copied to alternative 0 with the mark, and the original, now
  // alternative 1, gets "@" as its text.
  if (slot->Count() == 1 && LoneAuxiliary(first)) {
    CWord* copy = new CWord(*first);
    WordSetCodeOfClass(e, copy, 'v', 18, 'A');
    if (InsertAlternative(e, pos, 0, copy) != 0) WordSetTranslation(e, GetWordAtAlt(e, pos, 1), "@");
    return;
  }
  if (h0 == nullptr) return;
  // The form for do must be read before the verb is changed: a verb in form 5 yields do in form 5,
  // and only then is form 1 requested for the verb.
  const int16_t form = DoForm(e, h0);
  SetWordObjectForm(e, first, 1);
  InsertAuxiliary(e, pos, first, Code(kDo), form, "d");
}

void SynthesizeQuestionForm(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  int16_t q = FindLeadingQuestionWord(e, k);
  const int16_t c = e->candidateGroup[k].word;
  if (Valid(e, q)) {
    KeepInterrogativeReadings(e, k);
    const int16_t p = e->predicate[k];
    // The question word is itself the candidate word, as in "who came", so nothing is inverted; at
    // most "there" is added to the predicate.
    if (q == c) {
      CWordSlot* slot = GetSlotAt(e, p);
      if (slot != nullptr && VerbCode130Is1At(e, p) != 0 && slot->Count() == 1) AddTranslationAt(e, p, "there", 1);
      return;
    }
    // The auxiliary belongs after the question word and before the candidate word: "what" at 0 and
    // "he" at 1 make q 1, giving "what does he".
    if (Valid(e, c) && q < c) q = c;
  } else if (k == 0 && IsQuestionClause(e, k) != 0) {
    KeepInterrogativeReadings(e, k);
    q = c;
  }
  const bool qInClause = Valid(e, q) && IsWordInClause(e, q, k) != 0;
  bool inverted = false;
  // With q equal to c the call is made even if the predicate already comes first; InvertAuxiliary
  // then does its repair and build and leaves the order alone.
  if (qInClause && Valid(e, c) && (!PositionBefore(e->predicate[k], q) || q == c)) {
    InvertAuxiliary(e, k, q);
    inverted = true;
  }
  // Read again because the inversion may have moved the predicate's position.
  const int16_t p = e->predicate[k];
  const bool thereCase = qInClause && Valid(e, p) && PositionBefore(p, q) && Valid(e, e->candidateGroup[k].word);
  if (!inverted && thereCase) ThereAfterVerb(e, p);
  if (thereCase) AuxiliaryBeforeThere(e, k);
  if (k == 1) SoAtLevelOne(e);
}

}  // namespace es_en
