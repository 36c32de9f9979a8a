// The tense side of a clause level's verb group: the past-tense choice, the
// gender of a first-person singular subject, the passive auxiliary, the opener
// "that", the infinitive marks; the chain walk is in verb_chain.cpp.
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/synthesis/verbs/verb_chain.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

using namespace verbs;

namespace {

// Past forms 8 (preterite) and 2 (imperfect) render alike in English; the
// option says which reading survives.
void ChoosePastTense(CEngine* e, CWord* first) {
  // Without a form 8 row there is nothing to choose. Otherwise "both" keeps the competing rows,
  // "PastTense" keeps form 8, and the default prefers form 2, then 32. A word with form 8 alone
  // passes through the default unchanged.
  if (Option(e, "PastTense", "both") || !HasRow(e, first, kForm, 8)) return;
  if (Option(e, "PastTense", "PastTense")) {
    RestrictVerbForm(e, first, 8);
    return;
  }
  if (HasRow(e, first, kForm, 2)) RestrictVerbForm(e, first, 2);
  if (HasRow(e, first, kForm, 32)) RestrictVerbForm(e, first, 32);
}

// With both false only the dictionary gender column is passed to the operation; the row's own
// gender column is left out of it.
void SetGenderColumns(CEngine* e, CWord* w, int16_t gender, bool both) {
  if (both)
    VerbOp2(e, w, 'x', kGender, gender, kDictGender, gender);
  else
    VerbOp(e, w, 'x', kDictGender, gender);
}

bool AdmitsGender(CEngine* e, CWord* w, int16_t gender) { return VerbOp(e, w, '?', kGender, gender) != 0; }

// The word at pos shows one gender: an adjective or participle reading that
// agrees with one of masculine and feminine singular only.
bool ShowsGender(CEngine* e, int16_t pos) {
  // Class 'e' stands for a participle here, so the word is looked up as a verb and must then pass
  // the participle test. Agreement with both genders, or with neither, proves nothing and the next
  // class is tried.
  for (char cls : {'a', 'e'}) {
    if (WordHasClass(e, GetWordAt(e, pos), cls == 'e' ? 'v' : cls) == 0) continue;
    if (cls == 'e' && IsParticipleAt(e, pos) == 0) continue;
    const bool masculine = AgreesAt(e, 1, 1, pos, cls, 0) != 0;
    const bool feminine = AgreesAt(e, 2, 1, pos, cls, 0) != 0;
    if (masculine != feminine) return true;
  }
  return false;
}

// Tells whether the first-person gender may still be set by option or default. A subject settles
// it as open before the arguments are looked at; after that a valid B argument closes it, and so
// does an A argument that shows one gender.
bool GenderIsOpen(CEngine* e, int16_t level) {
  if (HasSubject(e, level, -1) != 0) return true;
  if (Valid(e, e->selectedValencyB[level].argumentPos)) return false;
  const int16_t a = e->selectedValencyA[level].argumentPos;
  return !Valid(e, a) || !ShowsGender(e, a);
}

// Applies only when the candidate has a pronoun reading that admits person 1 singular and the verb
// has a person 1 row. A passive participle takes its gender from its own head; other verbs go on
// to the "GenderForJe" option.
void SettleFirstPersonGender(CEngine* e, int16_t level, int16_t p) {
  const int16_t k = CandidateOf(e, level);
  CWord* first = FirstReading(e, p);
  CWordSlot* slot = GetSlotAt(e, p);
  if (!Valid(e, k) || slot == nullptr || WordHasClass(e, GetWordAt(e, k), 'm') == 0) return;
  if (!AdmitsFirstPersonSingular(e, GetWordAt(e, k)) || !HasRow(e, first, kPerson, 1)) return;
  CWord* head = slot->GetAt(slot->second);
  const bool passive = VerbCode16IsPAt(e, p) != 0;
  if (passive && WordIsParticiple(e, head) != 0) {
    // Masculine is asked first, so a head that admits both genders gets 1. The return below also
    // covers a head that admits neither, which keeps the option from overriding a participle.
    if (AdmitsGender(e, head, 1))
      SetGenderColumns(e, first, 1, false);
    else if (AdmitsGender(e, head, 2))
      SetGenderColumns(e, first, 2, false);
    return;
  }
  if (!GenderIsOpen(e, level)) return;
  if (Option(e, "GenderForJe", "feminine")) return SetGenderColumns(e, first, 2, true);
  if (Option(e, "GenderForJe", "both")) return;
  // These exceptions hold back only the masculine default. "feminine" has already returned above,
  // so it applies to such verbs too.
  const bool headPassive = WordVerbCode16IsP(e, head) != 0;
  if (headPassive && (WordIsParticiple(e, head) != 0 || slot->second == slot->third)) return;
  if (GetCodeAt(e, p, 362) == 'v' && GetCodeAt(e, p, 366) == 'a') return;
  SetGenderColumns(e, first, 1, true);
}

// Needs code 16 'P' on the current word or on the one behind the skipped alternatives, and code 20
// 'S' without code 19 'P' on the latter. With a direct object clitic the passive goes to that
// clitic's variant, otherwise to the current alternative.
void AddPassiveAuxiliary(CEngine* e, int16_t level, int16_t p, char mode) {
  CWord* skipped = SkipPrepositionPronounAltsAt(e, p);
  const bool marked = WordVerbCode16IsP(e, GetWordAt(e, p)) != 0 || WordVerbCode16IsP(e, skipped) != 0;
  if (!marked || !FirstVerbCodeIs(e, skipped, 20, 'S') || FirstVerbCodeIs(e, skipped, 19, 'P')) return;
  const bool clitic = HasDirectObjectClitic(e, level, -1) != 0;
  const int16_t variant = GetDirectObjectCliticVariant(e, level);
  if (clitic)
    ApplyPassiveForm(e, p, variant);
  else
    ApplyPassiveFormAt(e, p);
  // Modes 'T' and 'X' get the passive form but not the codes that record it.
  if (mode == 'T' || mode == 'X') return;
  // The passive form may edit the sentence, so the position is read again before codes are written
  // to it.
  p = e->predicate[level];
  if (clitic) {
    WordSetCodeOfClass(e, GetWordAtAlt(e, p, variant), 'v', 19, 'P');
    return;
  }
  SetCodeOfClassAt(e, p, 'v', 19, 'P');
  SetCodeOfClassAt(e, p, 'v', 11, '+');
}

// Step 8: rows marked -1 / -2 take the dictionary columns of the governing
// verb of a level-1 clause. The flag answers whether V is an infinitive.
void InheritGoverningRows(CEngine* e, CWord* v, CWord* source) {
  // The first source row overwrites columns 5 to 10 of row 0; later ones go to the row index that
  // compaction returns. If that row is empty it first takes columns 0 to 4 from row 0. So a verb
  // with one row under a governor with two can end with two rows, alike in their own columns and
  // different in the dictionary ones.
  for (int h = 0; h < v->homonyms.Count(); ++h) {
    FeatureMatrix& m = v->homonyms.GetAt(h)->features;
    int rows = 0;
    bool firstRow = true;
    for (int k = 0; k < source->homonyms.Count() && k < 20 && rows < kFeatureRows; ++k) {
      const FeatureMatrix& from = source->homonyms.GetAt(k)->features;
      // A zero dictionary form ends a reading's rows. Source rows that no longer fit in the matrix
      // are dropped.
      for (int r = 0; r < kFeatureRows && from[r][kDictForm] != 0 && rows < kFeatureRows; ++r) {
        FeatureRow& to = firstRow ? m[0] : m[rows];
        if (!firstRow && to[kForm] == 0)
          for (int c = 0; c <= 4; ++c) to[c] = m[0][c];
        for (int c = 5; c <= 10; ++c) to[c] = from[r][c];
        firstRow = false;
        rows = CompactFeatureMatrix(e, &m);
      }
    }
  }
}

// A row marked -1 qualifies at any level, one marked -2 only in a level-1 clause with a valid
// level-0 predicate. The result is true only for an infinitive; a marked verb in another form
// still inherits its rows but returns false.
bool MarkInfinitive(CEngine* e, int16_t level, int16_t p) {
  CWord* first = FirstReading(e, p);
  const bool governed = level == 1 && Valid(e, e->predicate[0]);
  if (!HasRow(e, first, kDictForm, kInheritAll) && !(HasRow(e, first, kDictForm, kInheritButFirst) && governed))
    return false;
  // A leading preposition is not the verb, so the next alternative is used.
  CWord* v = WordIsPreposition(e, first) != 0 ? GetWordAtAlt(e, p, 1) : first;
  if (v == nullptr) return false;
  bool infinitive = false;
  if (HasRow(e, v, kForm, kInfinitive)) {
    InfinitiveHook(e, level);
    infinitive = true;
  }
  CWord* source = FirstReading(e, e->predicate[0]);
  if (governed && source != nullptr) {
    InheritGoverningRows(e, v, source);
    // A governing imperative would hand form 256 down through column 8, so it is removed from the
    // dictionary column as well as from the verb's own form.
    RemoveVerbForm(e, v, kImperative);
    VerbOp(e, v, '-', kDictForm, kImperative);
  }
  return infinitive;
}

void SynthesizeVerbTenseImpl(CEngine* e, int16_t level, char mode) {
  // Rules below can move the predicate, so p is read again after them; a position kept across such
  // a call could name another word.
  int16_t p = e->predicate[level];
  CWord* first = FirstReading(e, p);
  if (first == nullptr) return;
  ChoosePastTense(e, first);
  SettleFirstPersonGender(e, level, p);
  AddPassiveAuxiliary(e, level, p, mode);
  p = e->predicate[level];
  if ((e->levelFlags[level] & 8) != 0) DropRedundantBeTranslation(e, p);
  p = e->predicate[level];
  if (level == 1 && WordGetCodeOfClass(e, GetWordAt(e, e->clauseStart[1]), 'j', 8) == 'b') {
    CWordSlot* slot = GetSlotAt(e, p);
    if (slot != nullptr) WordSetCodeOfClass(e, slot->GetAt(slot->second), 'v', 24, 'n');
  }
  TranslateOpenerAsThat(e, level);
  p = e->predicate[level];
  // This branch returns before MergeFollowingVerbWord, which otherwise runs the negation, so it
  // must call the negation itself. The predicate field is passed by reference and follows the
  // edits.
  if (WordGetCodeOfClass(e, GetWordAt(e, e->clauseStart[level]), 'j', 3) == 's') {
    CWord* w = FirstReading(e, p);
    if (w != nullptr) SetWordObjectForm(e, w, 8);
    SynthesizeVerbGroupNegation(e, e->predicate[level], level, mode);
    return;
  }
  // Decided before the merge splits and refolds the predicate's alternatives. The pronoun waits
  // until the chain walk is done, because inserting it shifts the predicate's position.
  const bool infinitive = MarkInfinitive(e, level, p);
  MergeFollowingVerbWord(e, level, mode);
  WalkVerbChain(e, level, mode);
  if (infinitive) {
    ChooseSubjectPronoun(e, level);
    IdentityHook(e, level);
  }
}

}  // namespace

void SynthesizeVerbTense(CEngine* e, int16_t level, char mode) noexcept {
  // The level is checked before it indexes the per-level arrays. An exception from a rule stops
  // the work there, and edits already made remain.
  if (e == nullptr || !ValidLevel(level)) return;
  try {
    SynthesizeVerbTenseImpl(e, level, mode);
  } catch (...) {
  }
}

// Called for every level but acts on level 1 only. It runs after the passive auxiliary, so its
// code 11 '0' replaces a '+' written to the same word.
void TranslateOpenerAsThat(CEngine* e, int16_t level) noexcept {
  if (e == nullptr || level != 1) return;
  const GovernmentRecord& opener = e->openerFrame[1];
  const int16_t p = e->predicate[1];
  if (!Valid(e, opener.word) || (opener.byteValue & 2) == 0 || opener.subjectFlag == 0) return;
  if (WordVerbCode16IsP(e, GetWordAt(e, p)) == 0) return;
  CWord* first = FirstReading(e, p);
  CHomonym* h = FirstHomonym(first);
  if (h == nullptr) return;
  // The dictionary form is taken from row 0 of the first reading, so the verb is rendered in its
  // own form.
  SetVerbDictForm(e, first, h->features[0][kForm]);
  WordSetCodeOfClass(e, first, 'v', 23, 'S');
  WordSetCodeOfClass(e, first, 'v', 11, '0');
  SetTranslationAt(e, opener.word, "that");
}

int16_t InfinitiveHook(CEngine*, int16_t) noexcept { return 0; }

}  // namespace es_en
