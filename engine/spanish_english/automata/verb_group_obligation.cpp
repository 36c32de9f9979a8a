// The periphrases of obligation and necessity: "deber (de)", "haber de",
// "tener que", "hay que" and the impersonal verbs of necessity + infinitive,
// and "deber haber" + participle.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_positions.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/automata/verb_group_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

void SetFormAt(CEngine* e, int16_t x, int16_t form) {
  if (IsWordPosition(e, x)) SetWordForm(e, x, form);
}
void SetHave(CEngine* e, int16_t x, int16_t form) {
  if (IsWordPosition(e, x)) SetCodedTranslationAt(e, x, VerbCode(kHaveOffset), form, "ha");
}
// The modal readings (short code ")") read text.
void ModalText(CEngine* e, int16_t x, const char* text) {
  if (IsWordPosition(e, x)) SetTranslationWhereShortCodeParenAt(e, x, VerbCode(kInvariableModalOffset), kFormBase, text);
}
void KeepVerbAt(CEngine* e, int16_t x) {
  if (IsWordPosition(e, x)) KeepVerbReadingAt(e, x);
}
// "have" in front of the main verb, which then keeps its parts.
void HaveInFront(CEngine* e, int16_t p) {
  SetFormAt(e, p, kFormParticiple);
  AddCodedTranslationAt(e, p, VerbCode(kHaveOffset), kFormBase, "ha", 0);
  SetVerbLetterAt(e, p, 11, '+');
}

bool IsModalPart(const TranslationVariant* part) {
  if (part == nullptr) return false;
  if (part->code == VerbCode(kCanOffset) || part->code == VerbCode(kModalOffset)) return true;
  for (const char* text : {"must", "would", "should"})
    if (std::strcmp(part->text, text) == 0) return true;
  return false;
}

// Code 419 of every reading of t: 'n' on modal readings, else 't' ("to").
void MarkModalReadings(CEngine* e, int16_t t) {
  CWord* word = GetWordAt(e, t);
  for (int j = 0; word != nullptr && j < word->homonyms.Count(); ++j) {
    CHomonym* h = word->homonyms.GetAt(j);
    h->grammarCode[419] = IsModalPart(h->Count() > 0 ? h->GetAt(0) : nullptr) ? 'n' : 't';
  }
}

// The first non-zero mark of A, C, B that lies before p; 0 when none.
int16_t MarkBefore(CEngine* e, int16_t p) {
  for (int16_t mark : {e->verbMarkA, e->verbMarkC, e->verbMarkB})
    if (mark != 0) return IsWordPosition(e, mark) && mark < p ? mark : 0;
  return 0;
}

// Case A: the modal at p - 2 governs an auxiliary group.
int16_t ObligationOverGroup(CEngine* e, int16_t& p) {
  const int16_t t = I16(p - 2);
  DropMarked(e, t, "|");
  ModalText(e, t, "must");
  if (HasTenseAt(e, t, 1)) {
    SetHave(e, t, kFormBase);
    SetVerbLetterAt(e, I16(p - 1), 25, 't');
    SetVerbLetterAt(e, I16(p - 1), 419, 't');
    ModalFormAt(e, t);
    SetVerbLetterAt(e, t, 25, '0');
  } else {
    ModalFormAt(e, t);
  }
  ModalFormAt(e, p);
  if (e->verbMarkA != 0) {
    ModalFormAt(e, e->verbMarkA);
  } else if (e->verbMarkC != 0) {
    ModalFormAt(e, e->verbMarkC);
  } else if (e->verbMarkB != 0) {
    ModalFormAt(e, e->verbMarkB);
    if (e->verbMarkB < p && IsParticipleAt(e, p) != 0) SetVerbCode16PAt(e, p);
  }
  CollapseVerbGroup(e, &p);
  return t;
}

// Case B: "debe de" + infinitive; the preposition goes.
int16_t ObligationWithDe(CEngine* e, int16_t& p) {
  --p;
  DeleteGroupWord(e, p);
  const int16_t t = I16(p - 1);
  DropMarked(e, t, "|");
  ModalText(e, t, "must");
  if (HasTenseAt(e, t, 8))
    HaveInFront(e, p);
  else
    ModalFormAt(e, t);
  return t;
}

// Case C: the modal right before the infinitive, by its tense.
int16_t ObligationByTense(CEngine* e, int16_t p) {
  const int16_t t = I16(p - 1);
  DropMarked(e, t, "|");
  ModalText(e, t, "must");
  if (HasTenseAt(e, t, 4)) {
    SetHave(e, t, kFormPast);  // "had to"
    SetVerbLetterAt(e, t, 419, 't');
    SetVerbLetterAt(e, p, 25, 't');
  } else if (HasTenseAt(e, t, 8)) {
    ModalText(e, t, "should");  // "should have" + participle
    HaveInFront(e, p);
  } else if (HasTenseAt(e, t, 1)) {
    SetHave(e, t, kFormBase);  // "will have to"
    SetVerbLetterAt(e, t, 419, 't');
    SetVerbLetterAt(e, p, 25, 't');
    ModalFormAt(e, t);
    SetVerbLetterAt(e, t, 25, '0');
  } else {
    ModalFormAt(e, t);
  }
  return t;
}

// Drops "que" before the infinitive ("tener que", "hay que").
void DropQue(CEngine* e, int16_t& p) {
  if (IsWordPosition(e, I16(p - 1)) && HasPronounCode3At(e, I16(p - 1), 'q') != 0) {
    --p;
    DeleteGroupWord(e, p);
  }
}

// The word that carries the modal reading: A, or the participle of "haber"
// after it ("ha tenido que").
int16_t ModalCarrier(CEngine* e, int16_t a) {
  const int16_t next = I16(a + 1);
  if (IsWordPosition(e, next) && IsTypedParticipleAt(e, next, '1')) {
    KeepParticipleReadingAt(e, next);
    return next;
  }
  return a;
}

}  // namespace

void TranslateObligationModal(CEngine* e, int16_t* position) {
  if (e == nullptr || position == nullptr || !IsWordPosition(e, I16(*position - 1))) return;
  int16_t& p = *position;
  KeepVerbAt(e, p);
  KeepVerbAt(e, I16(p - 1));
  int16_t t = I16(p - 1);
  if (MarkBefore(e, p) != 0 && IsWordPosition(e, I16(p - 2)))
    t = ObligationOverGroup(e, p);
  else if (MarkBefore(e, p) == 0 && IsWordPosition(e, I16(p - 2)) && GetPrepositionCode3At(e, I16(p - 1)) == 'd')
    t = ObligationWithDe(e, p);
  else
    t = ObligationByTense(e, p);
  if (IsWordPosition(e, t)) MarkModalReadings(e, t);
}

void TranslateMustHave(CEngine* e, int16_t* position) {
  if (e == nullptr || position == nullptr || !IsWordPosition(e, I16(*position - 2))) return;
  int16_t& p = *position;
  const int16_t a = e->verbMarkA;
  if (!IsWordPosition(e, a)) return;
  KeepVerbReadingAt(e, p);
  // "debe de haber": the preposition between the modal and "haber" goes
  // first, so that the modal is the word before "haber".
  if (HasType130At(e, I16(p - 1), '1') && a == p - 3 && GetPrepositionCode3At(e, I16(p - 2)) == 'd') {
    DeleteGroupWord(e, I16(p - 2));
    --p;
  }
  const int16_t modal = I16(p - 2);
  if (HasType130At(e, I16(p - 1), '1')) {
    KeepVerbReadingAt(e, I16(p - 1));
    DropMarked(e, modal, "|");
    ModalText(e, modal, "must");
    SetFormAt(e, p, kFormParticiple);
    // As in "could have": the modal itself may be the mark.
    if (a != modal) {
      CopyVerbIdentity(e, a, modal);
      if (VerbLetterAt(e, a, 24) == 'n') SetVerbLetterAt(e, modal, 24, 'n');
      JoinSpans(e, a, modal);
      DeleteGroupWord(e, a);
      int16_t copy = a;
      ShiftVerbGramMarks(e, &copy, '-');
      --p;
    }
    CollapseVerbGroup(e, &p);
    return;
  }
  DropMarked(e, I16(p - 1), "|");
  ModalText(e, I16(p - 1), HasTenseAt(e, a, 128) ? "should" : "must");
  SetFormAt(e, p, kFormParticiple);
  SetFormAt(e, a, kFormBase);
  MoveWordToIndex(e, a, I16(p - 1));
  e->verbMarkA = I16(a + 1);
  MoveNegation(e, e->verbMarkA, a);
  CopyVerbIdentity(e, I16(p - 1), I16(p - 2));
  SetVerbLetterAt(e, I16(p - 2), 18, 'A');
  MarkGroupSpan(e, I16(p - 2), p, p);
}

void TranslateMustModal(CEngine* e, int16_t* position) {
  if (e == nullptr || position == nullptr || !IsWordPosition(e, I16(*position - 2))) return;
  int16_t& p = *position;
  if (!IsWordPosition(e, e->verbMarkA) || e->verbMarkA >= p) return;
  KeepVerbReadingAt(e, p);
  SetVerbLetterAt(e, e->verbMarkA, 18, 'A');
  const int16_t a = ModalCarrier(e, e->verbMarkA);
  if (HasType130At(e, I16(p - 1), '1')) {
    DeleteGroupWord(e, I16(p - 2));
    --p;
    SetTranslationAt(e, e->verbMarkA, "must");
    SetVerbLetterAt(e, e->verbMarkA, 130, 'h');
    e->verbMarkA = I16(p - 1);
    ModalFormAt(e, p);
    ModalFormAt(e, e->verbMarkA);
    CollapseVerbGroup(e, &p);
  } else {
    --p;
    DeleteGroupWord(e, p);
    if (HasTenseAt(e, e->verbMarkA, 128)) {
      SetVerbLetterAt(e, p, 25, 'n');
      SetTranslationAt(e, I16(p - 1), "should");
    } else {
      SetVerbLetterAt(e, p, 25, 't');
      ModalFormAt(e, e->verbMarkA);
    }
    SetVerbLetterAt(e, e->verbMarkA, 130, 'h');
    SetVerbLetterAt(e, e->verbMarkA, 419, 't');
    MoveNegation(e, p, e->verbMarkA);
    MarkGroupSpan(e, e->verbMarkA, p, p);
  }
  if (CHomonym* h = FirstHomonym(GetWordAt(e, a))) {
    delete[] h->verbFrames;
    h->verbFrames = nullptr;
  }
}

namespace {

// Pattern 0 of the reading: "it" + "be necessary" + infinitive ("it is
// necessary to eat"); the list is made when the reading has none.
void SetNecessityPattern(CHomonym* h, bool needsClitic) {
  if (h == nullptr) return;
  CVerbPatterns list(h->verbFrames);
  list.Create();
  VerbPattern& f = list[0];
  f.patternKind = 'I';
  f.objectLetter = '*';
  f.connectorLetter = static_cast<char>(0xE9);
  f.formMask = 512;  // the infinitive
  if (needsClitic) f.flagP = 1;
  list.Commit();
}

// Reading 1 of t reads "be necessary" (a copy of reading 0 when t has one).
// Its pattern wants a clitic before "tener"; the impersonal "haber" ("hay
// que", "hab\xA1a que") has no subject and takes it as it stands.
void AddNecessaryReading(CEngine* e, int16_t t, bool needsClitic) {
  CWord* word = GetWordAt(e, t);
  CHomonym* first = FirstHomonym(word);
  if (first == nullptr) return;
  if (first->valencyFrame == nullptr) HomonymResetValencyFrame(e, word, first);
  if (first->valencyFrame != nullptr) {
    first->valencyFrame[0].moreValues[1] = 1;  // reflexiveUse
    first->valencyFrame[0].moreValues[2] = 0;  // needsReflexive
  }
  AddCodedTranslationToHomonymAt(e, t, 1, VerbCode(kBeOffset), kFormBase, "", 1);
  AddTranslationToHomonymAt(e, t, 1, "necessary", 1);
  if (CHomonym* second = HomonymOf(word, 1)) {
    second->shortCode[0] = '\x10';
    second->shortCode[1] = 0;
    SetNecessityPattern(second, needsClitic);
  }
}

// Every feature row of the word's readings: column 3 and 8 values from -> to.
void ReplaceVerbForm(CWord* word, int16_t from, int16_t to) {
  for (int j = 0; word != nullptr && j < word->homonyms.Count(); ++j) {
    CHomonym* h = word->homonyms.GetAt(j);
    for (int r = 0; r < kFeatureRows; ++r)
      for (int col : {int(kFeatureVerbForm), int(kFeatureVerbForm) + 5})
        if (h->features[r][col] == from) h->features[r][col] = to;
  }
}

}  // namespace

void TranslateImpersonalNecessity(CEngine* e, int16_t* position) {
  if (e == nullptr || position == nullptr || !IsWordPosition(e, I16(*position - 1))) return;
  int16_t& p = *position;
  KeepVerbReadingAt(e, p);
  const int16_t a = e->verbMarkA;
  if (a != 0 && a < p && IsWordPosition(e, I16(a - 1)) && IsWordPosition(e, I16(p - 3))) {
    // "es necesario" + infinitive: "have to".
    ApplyVerbFeatureOp(e, GetWordAt(e, p), 'x', kFeatureVerbForm + 5, 512, -1, 0, -1, 0, -1, 0);
    SetFormAt(e, p, kFormBase);
    MoveNegation(e, a, I16(p - 3));
    e->verbMarkA = I16(a - 1);
    DeleteGroupWord(e, e->verbMarkA);
    DeleteGroupWord(e, e->verbMarkA);
    p = I16(p - 2);
    SetHave(e, I16(p - 1), kFormBase);
    CWord* have = GetWordAt(e, I16(p - 1));
    ReplaceVerbForm(have, 2, 4);
    ReplaceVerbForm(have, 32, 64);
    ModalFormAt(e, I16(p - 1));
    SetVerbLetterAt(e, I16(p - 1), 25, 't');
    SetVerbLetterAt(e, I16(p - 1), 419, 't');
    CollapseVerbGroup(e, &p);
  } else {
    DropQue(e, p);  // "hay que"
    SetHave(e, I16(p - 1), kFormBase);
    MoveNegation(e, p, I16(p - 1));
    ModalFormAt(e, I16(p - 1));
    SetVerbLetterAt(e, I16(p - 1), 25, 't');
    SetVerbLetterAt(e, I16(p - 1), 419, 't');
  }
  if (IsWordPosition(e, I16(p - 1))) AddNecessaryReading(e, I16(p - 1), HasType130At(e, I16(p - 1), 't'));
}

void TranslateHaveToPerfect(CEngine* e, int16_t* position) {
  if (e == nullptr || position == nullptr || !IsWordPosition(e, e->verbMarkA)) return;
  int16_t& p = *position;
  if (!IsWordPosition(e, p)) return;
  KeepVerbReadingAt(e, p);
  DropQue(e, p);
  SetHave(e, I16(p - 1), kFormParticiple);
  SetHave(e, e->verbMarkA, kFormBase);
  MoveNegation(e, p, e->verbMarkA);
  ModalFormAt(e, I16(p - 1));
  SetVerbLetterAt(e, p, 25, 't');
  SetVerbLetterAt(e, I16(p - 1), 419, 't');
  ModalFormAt(e, e->verbMarkA);
  SetVerbLetterAt(e, e->verbMarkA, 130, 'h');
  CollapseVerbGroup(e, &p);
}

void TranslateNecessaryToBe(CEngine* e, int16_t* position) {
  if (e == nullptr || position == nullptr || !IsWordPosition(e, e->verbMarkA)) return;
  int16_t& p = *position;
  if (!IsWordPosition(e, p)) return;
  KeepVerbReadingAt(e, p);
  ApplyVerbFeatureOp(e, GetWordAt(e, e->verbMarkA), '&', kFeatureNumber, 1, -1, 0, -1, 0, -1, 0);
  DropQue(e, p);
  int16_t a = ModalCarrier(e, e->verbMarkA);
  SetCodedTranslationAt(e, a, VerbCode(kBeOffset), kFormBase, "");
  AddTranslationAt(e, a, "necessary", 1);
  if (a == e->verbMarkA) {
    ModalFormAt(e, a);
  } else {
    KeepVerbReadingAt(e, e->verbMarkA);
    ModalFormAt(e, a);
    ModalFormAt(e, e->verbMarkA);
    int16_t joined = a;
    CollapseVerbGroup(e, &joined);
    a = joined;
  }
  if (HasType130At(e, I16(a + 1), '1') && VerbLetterAt(e, a, 18) == 'A') ++a;
  SetVerbLetterAt(e, a, 130, 'h');
  SetVerbLetterAt(e, a, 25, 't');
  SetVerbLetterAt(e, a, 419, 't');
  SetNecessityPattern(FirstHomonym(GetWordAt(e, a)), false);
}

}  // namespace es_en
