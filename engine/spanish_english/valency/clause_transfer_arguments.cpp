// Word steps of the clause transfer for the words that fill a role of the
// level: the candidate group's word, subjects, objects and the words of the
// two selected valency entries.
#include <cstring>

#include "engine/core/options.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/verb_alternatives.h"
#include "engine/spanish_english/valency/clause_transfer.h"
#include "engine/spanish_english/valency/clause_transfer_internal.h"

namespace es_en {

namespace clause_transfer {

namespace {

// The "you" code sits 82 above the first adjective paradigm code.
int16_t YouCode() { return I16(g_flexHeader[16] + 82); }

// The first of the slots (up to the first empty one) that holds p; 0 when none.
int MatchingSlot(CEngine* e, const GroupSlot* slots, int count, int p) {
  for (int i = 0; i < count && Valid(e, slots[i].word); ++i)
    if (slots[i].word == p) return i;
  // A match in the first slot gives 0 as well, so 0 alone does not tell a caller that p was found.
  return 0;
}

void KeepNounClasses(CEngine* e, int p, const char* set) {
  // Only readings of class 'n' are tested against the set; the pronoun counterpart below does the
  // same for class 'm'.
  WordKeepClassReadingWithCodeIn(e, WordAt(e, p), 'n', kPosSemanticClass, set);
}
void KeepPronounAnimacy(CEngine* e, int p, const char* set) {
  WordKeepClassReadingWithCodeIn(e, WordAt(e, p), 'm', kPosAnimacy, set);
}
void SetAnimacy(CEngine* e, int p, char letter) { SetCodeOfClassAt(e, I16(p), 'm', kPosAnimacy, letter); }
void UnifyNumberGender(CEngine* e, int a, int b) {
  // The first position is read as class 'm' and the second as class 'n', so the two arguments
  // cannot be swapped.
  UnifyFeatures(e, WordAt(e, a), 'm', WordAt(e, b), 'n', '&', kFeatureNumber, kFeatureGender, -1, -1);
}

// Joins the preposition at V-1 into V's slot; V moves back onto it.
void JoinPrepositionBefore(CTransferPass& t) {
  // V moves only when the join succeeded: with the preposition at 4 and the word at 5, both end up
  // in slot 4 and V becomes 4.
  if (JoinPositionRange(t.e, I16(t.V - 1), t.V, t.V) != nullptr) --t.V;
}

// An empty preposition at V joined with the argument.
bool InsertAndJoin(CTransferPass& t, bool full) {
  if (InsertEmptyPreposition(t, t.V, full, false) == 0) return false;
  // After the insertion the preposition stands at V and the argument at V + 1. The join brings
  // them together at V, which therefore needs no correction. A failed join answers false but
  // leaves the inserted preposition in place.
  return JoinPositionRange(t.e, t.V, I16(t.V + 1), I16(t.V + 1)) != nullptr;
}

WordEnd CandidateSteps(CTransferPass& t) {
  CEngine* e = t.e;
  // Taken as a copy, so that its codes are still at hand after the joins below have edited the
  // sentence.
  const GroupSlot g = e->candidateGroup[t.k];
  Keep(e, t.V, "\xC9");
  if (HasAt(e, t.V, 'm', 3, 'u') && g.govCode != 'A') DropEach(e, t.V, "\x7F");
  CWordSlot* pred = Slot(e, t.P());
  if (pred != nullptr && IsPronounAt(e, t.V) != 0 && pred->second == pred->third &&
      HasPronounAnimacyInAt(e, t.V, "ax") != 0 && HasPredicateFeatureSet(e, t.k) != 0) {
    DropEach(e, t.V, "\xF0");
    SetAnimacy(e, t.V, 'a');
  }
  if (IsNounAt(e, t.V) != 0 && HasPredicateFeatureSet(e, t.k) != 0) KeepNounClasses(e, t.V, kAnimateClasses);
  const int16_t q = e->selectedValencyB[t.k].argumentPos;
  // Agreement is tested before the features are unified, so a pronoun that does not agree with the
  // argument of entry B is left as it is.
  if (HasSubject(e, t.k, -1) == 0 && Valid(e, q) && AgreeAnyClassAt(e, t.V, q, 0) != 0 &&
      IsPronounAt(e, t.V) != 0 && IsNounAt(e, q) != 0 && !HasAt(e, t.V, 'm', 3, 'Z'))
    UnifyFeatures(e, WordAt(e, t.V), 'm', WordAt(e, q), 'n', '&', 7, -1, -1, -1);
  CWord* first = Alt(e, t.V, 0);
  if (first != nullptr && IsClass(e, first, 'p') && RoleAt(e, t.V) != 'S') {
    const auto cls = static_cast<unsigned char>(FirstOf(e, first, 'p', 3));
    // A preposition already joined as alternative 0 is reset to "@" and translated anew from the
    // group's codes, except for the codes and classes listed here.
    if (!HasIn(e, first, 'p', 2, "e1") && cls != 'y' && cls != 0xE2) {
      WordSetTranslation(e, first, "@");
      ChoosePrepositionTranslation(e, first, t.V, g.subCode, g.govValue);
    }
  }
  const int16_t cls = PrepClassAt(e, t.V - 1);
  // Class 'y' always joins; any other class must equal the group's government code, and '0' does
  // not count as a match even when both are '0'.
  if (t.InLevel(t.V - 1) && IsPrep(e, t.V - 1) && (cls == 'y' || (cls != '0' && cls == g.govCode))) {
    // The translation is chosen while the preposition still has its own position; after the join V
    // - 1 names a different word.
    ChoosePrepositionTranslation(e, WordAt(e, t.V - 1), I16(t.V - 1), g.subCode, g.govValue);
    JoinPrepositionBefore(t);
  }
  RunTranslateRelativeThat(e, t.k);
  RunTranslateNotEvenNeither(e, t.V, t.k);
  return WordEnd::kNominalClose;
}

void SubjectAnimacyWithoutEntries(CTransferPass& t) {
  CEngine* e = t.e;
  const int16_t p = t.P();
  // The tests go from strong to weak evidence. An animacy the pronoun already has only narrows the
  // readings; next come a preceding 'a' or the predicate's codes, which set 'a'. A predicate with
  // none of "abcd" at 44 sets 'i'. With only 'b' there and no other sign, nothing is decided.
  if (HasPronounAnimacyAt(e, t.V, 'a') != 0) {
    DropEach(e, t.V, "\xF0");
  } else if (HasPronounAnimacyAt(e, t.V, 'i') != 0) {
    Keep(e, t.V, "\xF0");
  } else if (((t.InLevel(t.V - 1) && PrepClassAt(e, t.V - 1) == 'a') || HasAt(e, p, 'v', 44, 'c') ||
              HasAt(e, p, 'v', 148, 'a')) &&
             !HasAt(e, t.V, 'm', 3, 'q')) {
    DropEach(e, t.V, "\xF0");
    SetAnimacy(e, t.V, 'a');
  } else if (!HasInAt(e, p, 'v', 44, "abcd")) {
    Keep(e, t.V, "\xF0");
    SetAnimacy(e, t.V, 'i');
  }
}

void SubjectEntryLinks(CTransferPass& t) {
  CEngine* e = t.e;
  const SelectedEntry a = SelectedA(e, t.k), b = SelectedB(e, t.k);
  const int16_t subject = GetSubjectWord(e, t.k, -1);
  // A linked entry B has precedence: entry A is looked at only when B has no word or no subject
  // link.
  if (Valid(e, b.word) && b.subjectLink) {
    // A subject that is not a pronoun ends the step here, without falling back to entry A.
    if (IsPronounAt(e, t.V) == 0) return;
    if (HasNounSemClassInAt(e, b.word, kAnimateClasses) != 0) {
      DropEach(e, t.V, "\xF0");
      KeepPronounAnimacy(e, t.V, "a");
      KeepPronounAnimacy(e, t.V, "ax");
      SetAnimacy(e, t.V, 'a');
    } else {
      Keep(e, t.V, "\xF0");
      KeepPronounAnimacy(e, t.V, "i");
      SetAnimacy(e, t.V, 'i');
    }
    UnifyNumberGender(e, subject, b.word);
  } else if (Valid(e, a.word) && a.subjectLink) {
    RestrictFeaturesAt(e, subject, a.word, 0);
  }
}

// "you" under the translation options.
void SubjectYou(CTransferPass& t, int16_t word) {
  CEngine* e = t.e;
  CWord* w = WordAt(e, word);
  if (w == nullptr) return;
  const bool you = Has(e, w, 'm', 3, 'u');
  if (IsOptionSet(e, "TranslationOfLetters", "yes")) {
    // The coded "you" is set only if the pronoun's readings can take the number stored for the
    // addressee.
    if (you && ApplyFeatureOp(e, w, 'm', '?', kFeatureNumber, e->addresseeNumber, -1, 0, -1, 0, -1, 0) != 0)
      SetCodedTranslationAt(e, word, YouCode(), 1, "you");
  } else if (you && w->homonyms.Count() > 1) {
    // Without the letter option the reading whose sole translation is the coded "you" is removed.
    // The count test above keeps a single reading from being lost, and the loop must stop after
    // the removal because the indices have shifted.
    for (int j = 0; j < w->homonyms.Count(); ++j) {
      CHomonym* h = w->homonyms.GetAt(j);
      if (h->Count() == 1 && h->GetAt(0)->code == YouCode()) {
        w->homonyms.RemoveAt(j);
        break;
      }
    }
  }
  // Under this option all remaining variants are kept; the steps below would cut them down.
  if (IsOptionSet(e, "QuantityOfTranslations", "Quantity_All")) return;
  if (Has(e, w, 'm', 3, 'w')) {
    DropEach(e, word, "\xF0");
  } else if (you) {
    while (w->homonyms.Count() > 1) w->homonyms.RemoveAt(w->homonyms.Count() - 1);
  }
}

void SubjectPreposition(CTransferPass& t, const GroupSlot& slot) {
  CEngine* e = t.e;
  bool joined = false;
  // A preposition before the subject is used only if its class is among the codes of the level's
  // subjects. Otherwise an empty one is inserted, unless the word has role 'S' or its slot already
  // begins with a preposition.
  if (t.InLevel(t.V - 1) && IsPrep(e, t.V - 1) && HasSubjectWithCode(e, t.k, static_cast<char>(PrepClassAt(e, t.V - 1)), -1) != 0) {
    JoinPrepositionBefore(t);
    joined = true;
  } else if (RoleAt(e, t.V) != 'S' && !IsClass(e, Alt(e, t.V, 0), 'p')) {
    joined = InsertAndJoin(t, true);
  }
  if (!joined) return;
  // After a successful join the preposition is alternative 0 of V. The second branch serves one
  // that could not be joined and still stands at V - 1.
  if (IsClass(e, Alt(e, t.V, 0), 'p'))
    ChoosePrepositionTranslation(e, Alt(e, t.V, 0), t.V, slot.subCode, slot.govValue);
  else if (t.InLevel(t.V - 1) && IsPrep(e, t.V - 1))
    ChoosePrepositionTranslation(e, WordAt(e, t.V - 1), I16(t.V - 1), slot.subCode, slot.govValue);
}

// A free subject after an infinitive predicate with a '*' government goes
// into the predicate's slot.
void SubjectIntoInfinitive(CTransferPass& t) {
  CEngine* e = t.e;
  const int16_t p = t.P();
  CWordSlot* pred = Slot(e, p);
  if (pred == nullptr || SubjectFlag(e->valency[t.k][0]) == 0 || HasStarGovernmentFlag2At(e, p) != 0 ||
      IsInfinitiveAt(e, p) == 0 || WordHasStarGovernmentFlag2(e, Alt(e, p, pred->second)) == 0 ||
      HasSubject(e, t.k, -1) == 0)
    return;
  const int16_t s = GetSubjectWord(e, t.k, -1);
  // Only a free subject to the right of the predicate is moved, and the predicate's current
  // alternative must not be the first.
  if (s <= p || TestFreeNominal(e, s) == 0 || pred->current < 1) return;
  for (int j = 0; AltCount(e, s) > 0; ++j) {
    // Alternative 0 is taken each time because the rest move up after a removal, while the target
    // index grows with j; two alternatives thus keep their order. A failed removal ends the loop
    // before the word is inserted, so it cannot stand in both slots.
    CWord* w = Alt(e, s, 0);
    if (RemoveAlternative(e, s, 0) == 0) break;
    InsertAlternative(e, p, I16(pred->current + j), w);
  }
  DeleteWordAt(e, s);
}

WordEnd SubjectSteps(CTransferPass& t) {
  CEngine* e = t.e;
  Keep(e, t.V, "\xC7");
  const int m = MatchingSlot(e, e->subjects[t.k], kSubjectSlots, t.V);
  // Copied before the joins and merges below can change the stored slots.
  const GroupSlot slot = e->subjects[t.k][m];
  if (slot.featureLetter != 0) WordKeepClassReadingWithCode(e, WordAt(e, t.V), 'n', kPosSecondSemantic, slot.featureLetter);
  // Animacy is guessed from the predicate and the preposition only when neither entry has a word;
  // otherwise SubjectEntryLinks settles it.
  if (!Valid(e, SelectedA(e, t.k).word) && !Valid(e, SelectedB(e, t.k).word)) SubjectAnimacyWithoutEntries(t);
  KeepNounClasses(e, t.V, slot.govCode == 'a' ? kAnimateClasses : kInanimateClasses);
  const int16_t p = t.P();
  if (Valid(e, p) && !HasInAt(e, p, 'v', 44, "abcd") && !HasAt(e, p, 'v', 148, 'a') &&
      HasNounSemClassInAt(e, t.V, kInanimateClasses) != 0)
    KeepNounClasses(e, t.V, kInanimateClasses);
  SubjectEntryLinks(t);
  // MatchingSlot also answers 0 without a match, so slot.word may be invalid and V then stands in
  // for it.
  SubjectYou(t, Valid(e, slot.word) ? slot.word : t.V);
  if (HasSubjectWithMark(e, t.k, 'E', -1) != 0) {
    CWord* first = Alt(e, GetSubjectWord(e, t.k, -1), 0);
    const bool article = first != nullptr && WordIsArticle(e, first) != 0;
    if (first != nullptr && !IsClass(e, first, 's') && !IsClass(e, first, 'h') &&
        (!article || FirstTextIs(first, "@")))
      RunTranslatePossessivePronoun(e, t.k);
  }
  SubjectPreposition(t, slot);
  RunTranslateSubjectSlotPronoun(e, I16(m), t.k);
  RunTranslateNotEvenNeither(e, t.V, t.k);
  // With a second subject in the level the nominal is not merged, since the first slot alone would
  // not be the whole subject.
  if (TestFreeNominal(e, t.V) != 0 && !Valid(e, e->subjects[t.k][1].word)) MergeNominalIntoPredicate(e, t.k, t.V);
  SubjectIntoInfinitive(t);
  return WordEnd::kNominalClose;
}

void ObjectPreposition(CTransferPass& t, const GroupSlot& slot, int m) {
  CEngine* e = t.e;
  const int16_t before = I16(t.V - 1);
  const char c = slot.subCode;
  const bool prep = t.InLevel(before) && IsPrep(e, before);
  // A preposition that already fits the object is only translated, and nothing is inserted. It
  // fits by its class, or by being an inserted one ('R' at code 20) under government 'A'.
  if (c != 0 && prep &&
      (HasObjectWithCode(e, t.k, static_cast<char>(PrepClassAt(e, before)), -1) != 0 ||
       (FirstOf(e, WordAt(e, before), 'p', 20) == 'R' && slot.govCode == 'A'))) {
    TranslatePrepositionAt(e, before, c, slot.govValue);
    return;
  }
  const int16_t word = e->objects[t.k][m].word;
  // The object already has a preposition, before it or inside its slot, so a second one must not
  // be inserted.
  if ((t.InLevel(word - 1) && IsPrep(e, word - 1)) || IsClass(e, Alt(e, word, 0), 'p')) return;
  if (InsertEmptyPreposition(t, word, true, true) == 0) return;
  const int16_t s = e->clauseStart[t.k];
  // When the object is the first word of the clause, the stored start has moved with it and would
  // leave the new preposition outside. With both at 4 the insertion takes them to 5, and the start
  // is set back to 4.
  if (IsObjectWord(e, t.k, s, -1) != 0 && Valid(e, s - 1)) e->clauseStart[t.k] = I16(s - 1);
  // word still holds the index from before the insertion, which is now that of the preposition.
  TranslatePrepositionAt(e, word, c, slot.govValue);
}

WordEnd ObjectSteps(CTransferPass& t) {
  CEngine* e = t.e;
  Keep(e, t.V, "\xCA");
  const int m = MatchingSlot(e, e->objects[t.k], kObjectSlots, t.V);
  const GroupSlot slot = e->objects[t.k][m];
  const SelectedEntry a = SelectedA(e, t.k), b = SelectedB(e, t.k);
  const int16_t word = Valid(e, slot.word) ? slot.word : t.V;
  if (Valid(e, b.word) && !b.subjectLink && IsPronounAt(e, word) != 0)
    UnifyNumberGender(e, word, b.word);
  else if (Valid(e, a.word) && !a.subjectLink)
    RestrictFeaturesAt(e, word, a.word, 0);
  KeepNounClasses(e, t.V, kAnimateClasses);
  ObjectPreposition(t, slot, m);
  RunTranslateReflexivePronoun(e, I16(m), t.k);
  // The insertion pushed the object one position on, so V is read again from the stored slot
  // before the join. With the object at 5, V becomes 6 and the join brings it back to 5.
  if (Valid(e, e->objects[t.k][m].word)) t.V = e->objects[t.k][m].word;
  if (t.InLevel(t.V - 1) && IsPrep(e, t.V - 1)) JoinPrepositionBefore(t);
  RunTranslateNotEvenNeither(e, t.V, t.k);
  if (TestFreeNominal(e, t.V) != 0) MergeNominalIntoPredicate(e, t.k, t.V);
  return WordEnd::kNominalClose;
}

// The predicate's pronoun alternatives follow the valency word's gender and
// number while the level has neither subject nor object.
void NarrowPredicatePronouns(CTransferPass& t, bool stopAtPreposition) {
  CEngine* e = t.e;
  const int16_t p = t.P();
  // Runs from the last alternative down and leaves out alternative 0. With stopAtPreposition,
  // pronouns in front of the last preposition stay as they are.
  for (int a = AltCount(e, p) - 1; a >= 1; --a) {
    if (HasSubject(e, t.k, -1) != 0 || HasObject(e, t.k, -1) != 0) break;
    CWord* w = Alt(e, p, a);
    if (stopAtPreposition && IsClass(e, w, 'p')) break;
    if (IsClass(e, w, 'm')) RestrictFeatures(e, w, t.V, 0);
  }
}

// The preposition of a valency word: the one before it, or an empty one.
void ValencyPreposition(CTransferPass& t, const SelectedEntry& entry) {
  CEngine* e = t.e;
  if (t.InLevel(t.V - 1) && IsPrep(e, t.V - 1)) {
    JoinPrepositionBefore(t);
  } else if (IsClass(e, Alt(e, t.V, 0), 'p') || !InsertAndJoin(t, false)) {
    // A preposition already in the slot keeps its translation, and a failed insertion leaves
    // nothing to translate.
    return;
  }
  ChoosePrepositionTranslation(e, Alt(e, t.V, 0), t.V, entry.code, entry.value);
}

WordEnd ValencyBSteps(CTransferPass& t) {
  CEngine* e = t.e;
  // A copy of the entry; its code and value are still needed after the argument's position has
  // changed.
  const SelectedEntry b = SelectedB(e, t.k);
  const int16_t subject = GetSubjectWord(e, t.k, -1);
  if (HasSubject(e, t.k, -1) != 0 && WordsAgreeAnyClass(e, WordAt(e, subject), WordAt(e, t.V), 0) != 0)
    UnifyNumberGender(e, subject, t.V);
  if (b.animateObject) KeepNounClasses(e, t.V, kAnimateClasses);
  // Bit 8 of the level's flags decides whether the readings with this mark are the ones kept or
  // the ones dropped.
  if ((e->levelFlags[t.k] & 8) != 0)
    Keep(e, t.V, "\x10");
  else
    DropEach(e, t.V, "\x10");
  if (Valid(e, t.P())) NarrowPredicatePronouns(t, true);
  ValencyPreposition(t, b);
  const int16_t g = e->candidateGroup[t.k].word;
  if (IsPronounAt(e, t.V) != 0 && Valid(e, g)) {
    // A group word that has both animate and inanimate readings, or neither, gives no evidence,
    // and the pronoun is not narrowed.
    const bool animate = HasNounSemClassInAt(e, g, kAnimateClasses) != 0;
    const bool inanimate = HasNounSemClassInAt(e, g, kInanimateClasses) != 0;
    if (animate && !inanimate) DropEach(e, t.V, "\xF0");
    if (inanimate && !animate) Keep(e, t.V, "\xF0");
  }
  RunInsertComplementArticle(e, t.k);
  // The article step may edit the sentence, so V is taken again from the stored argument position.
  if (Valid(e, e->selectedValencyB[t.k].argumentPos)) t.V = e->selectedValencyB[t.k].argumentPos;
  RunTranslateNotEvenNeither(e, t.V, t.k);
  return WordEnd::kNominalClose;
}

}  // namespace

int InsertEmptyPreposition(CTransferPass& t, int16_t p, bool full, bool objectMark) {
  CEngine* e = t.e;
  CWord* base = Alt(e, p, 0);
  // The new word starts from the first alternative at p; its grammar code and translation are then
  // overwritten. It takes index p and the former word moves to p + 1.
  if (base == nullptr || InsertWordAt(e, p, base) == 0) return 0;
  // A full 500-position code: the class letter, nine '0' and blanks, no NUL.
  char code[kGrammarCodeSize];
  std::memset(code, ' ', sizeof code);
  std::memset(code, '0', 10);
  code[0] = 'p';
  SetGrammarCodeAt(e, p, code, kGrammarCodeSize);
  // 'R' at code 20 marks the inserted preposition; ObjectPreposition tests this code to recognise
  // one.
  SetCodeOfClassAt(e, p, 'p', 20, 'R');
  SetTranslationAt(e, p, "@");
  if (!full) return 1;
  CWord* w = GetWordAt(e, p);
  w->enclosureMark = '0';
  // For an object the case mark of the word now at p + 1 is tested, otherwise the one on the new
  // preposition itself.
  const char tested = objectMark ? GetCaseMarkAt(e, I16(p + 1)) : w->caseMark;
  // The case mark survives only if the tested mark is 'C' and the word before, where there is one,
  // also has 'C'. In all other cases it becomes '0'.
  if (!(tested == 'C' && (!Valid(e, p - 1) || GetCaseMarkAt(e, I16(p - 1)) == 'C'))) w->caseMark = '0';
  int32_t id = 0;
  // If no record can be added the preposition stays in the sentence without a new id, and the
  // insertion still counts as done.
  if (e->wordInfo.AddWord(&id) != 0) {
    w->wordId = id;
    e->wordInfo.SetFlag(id);
    e->wordInfo.SetSlotChar(id, 1, 1);
  }
  return 1;
}

WordEnd NominalSteps(CTransferPass& t) {
  CEngine* e = t.e;
  const int16_t v = t.V;
  SlotDropEach(e, v, "\x9D");
  RunSelectPolarityReadings(e, v, t.k, t.mode);
  const bool candidate = e->candidateGroup[t.k].word == v;
  const bool subject = IsSubjectWord(e, t.k, v, -1) != 0, object = IsObjectWord(e, t.k, v, -1) != 0;
  // Each role has its own mark, and readings with the mark of a role the word does not fill are
  // dropped. The step of the role it does fill keeps that same mark, so both places must use the
  // same bytes.
  if (!candidate) DropEach(e, v, "\xC9");
  if (!subject) DropEach(e, v, "\xC7");
  if (!object) DropEach(e, v, "\xCA");
  // Only a clear number decides: a word that cannot be plural loses the marked readings, one that
  // cannot be singular keeps only those, and one that can be both is left alone.
  if (CanBePluralAt(e, v, 0) == 0)
    DropEach(e, v, "\x11");
  else if (CanBeSingularAt(e, v, 0) == 0)
    Keep(e, v, "\x11");
  CWord* last = LastAlt(e, v);
  // Applies to a clause of a single position followed by an exclamation mark.
  if (v == e->sentenceClauseStart && v == e->sentenceClauseEnd && Valid(e, v + 1) && ClassAt(e, v + 1) == '!' &&
      IsNounAt(e, v) != 0 && Has(e, Alt(e, v, 0), 's', 8, 'Q') && Has(e, last, 'a', 31, 'j')) {
    for (int j = 0; j < last->homonyms.Count(); ++j) {
      CHomonym* h = last->homonyms.GetAt(j);
      // "so" is removed only when another translation remains in the reading.
      if (h->Count() > 1 && std::strcmp(h->GetAt(0)->text, "so") == 0) h->RemoveTranslation(0);
    }
  }
  // The order ranks the roles: a word that is both candidate and subject goes through the
  // candidate steps only, and the complement steps get what no earlier test claims.
  if (candidate) return CandidateSteps(t);
  if (subject) return SubjectSteps(t);
  if (object) return ObjectSteps(t);
  if (e->selectedValencyB[t.k].argumentPos == v) return ValencyBSteps(t);
  return ComplementSteps(t);
}

WordEnd ValencyASteps(CTransferPass& t) {
  CEngine* e = t.e;
  if ((e->levelFlags[t.k] & 8) != 0)
    Keep(e, t.V, "\x10");
  else
    DropEach(e, t.V, "\x10");
  const int16_t g = e->candidateGroup[t.k].word;
  if (Valid(e, g) && HasInAt(e, g, 'm', 3, "ANt")) {
    Keep(e, t.V, "\xB5");
    DropByShortCodeAt(e, t.V, "~\xB5", 0);
  } else {
    DropByShortCodeAt(e, t.V, "~\xB5", 0);
    DropEach(e, t.V, "\xB5");
  }
  RunSelectPolarityReadings(e, t.V, t.k, t.mode);
  // Narrowed before the preposition step, which can change V and turn the word's slot into one
  // that begins with a preposition.
  if (Valid(e, t.P())) NarrowPredicatePronouns(t, true);
  ValencyPreposition(t, SelectedA(e, t.k));
  DropEach(e, t.V, GOVERNMENT_MARKS);
  DropMarkedReadingsInSlot(e, t.V);
  RunAdjustPersonalAArgument(e, t.k);
  RunTranslateNotEvenNeither(e, t.V, t.k);
  // The plain close is enough, because the government marks are already dropped here and the "not
  // even" step has run; the nominal close would repeat both.
  return WordEnd::kClose;
}

}  // namespace clause_transfer

}  // namespace es_en
