// The verb synthesis of a finite predicate: the imperative decision, the
// agreement inherited from a neighbouring verb when the clause has no
// subject candidate, and the closing moves; the agreement with a candidate
// is in verb_agreement.cpp.
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/saying_clauses.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_agreement.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"
#include "engine/spanish_english/valency/subject_features.h"

namespace es_en {

using namespace verbs;

namespace {

constexpr char kFeminineSubjectMark[] = "\x7F";
// Single bits from 1 to 2048 with 256 left out. DecideImperative tests the word against this list
// to learn whether it has a form besides the imperative.
constexpr int16_t kNonImperativeForms[] = {1, 2, 4, 8, 16, 32, 64, 128, 512, 1024, 2048};

// A snapshot of the level's positions, not a view of the engine: p is the predicate, k the subject
// candidate, n the clause start. Any step that moves or inserts words can make it stale, so the
// caller reads it again after such steps.
struct Clause {
  int16_t level, p, k, n;
  char mode;
  bool opener;
};

Clause Read(CEngine* e, int16_t level, char mode) {
  Clause c{level, e->predicate[level], CandidateOf(e, level), e->clauseStart[level], mode, level == 0};
  const char cls = GetClassLetterAt(e, c.n);
  // Level 0 counts as an opener in any case; a deeper clause does so only when it starts with a
  // quote or a bracket, so a level-1 clause beginning with '(' qualifies.
  c.opener = c.opener || cls == '"' || cls == '(';
  return c;
}

void MarkSubjectPronoun(CEngine* e, const Clause& c) {
  // Nothing is marked unless the candidate is a pronoun and the predicate already has its
  // features, since the choice rests on the agreement test below.
  if (!Valid(e, c.k) || WordHasClass(e, GetWordAt(e, c.k), 'm') == 0 || HasPredicateFeatureSet(e, c.level) == 0)
    return;
  if (AgreesAt(e, 2, 3, c.k, 'm', 0) != 0)
    KeepByShortCodeAt(e, c.k, kFeminineSubjectMark);
  else
    DropByShortCodeAt(e, c.k, kFeminineSubjectMark, 0);
}

bool EndsWithExclamation(CEngine* e) {
  // The exclamation mark is looked for one position past the clause end, so it is not part of the
  // clause itself.
  const int16_t after = I16(e->sentenceClauseEnd + 1);
  return Valid(e, after) && GetClassLetterAt(e, after) == '!';
}

// One verb of the word has no form but the imperative ("ven": venir beside
// the "they see" of ver).
bool HasImperativeOnlyVerb(CWord* w) {
  // The flags start afresh for each homonym, because merging them would let the finite forms of
  // "ver" hide that "venir" offers only the imperative. Rows with form 0 count for neither side.
  for (int i = 0; w != nullptr && i < w->homonyms.Count(); ++i) {
    const CHomonym* h = w->homonyms.GetAt(i);
    if (h->partOfSpeech != 'v') continue;
    bool imperative = false, other = false;
    for (const FeatureRow& row : h->features.rows) {
      if (row[kForm] == kImperative) imperative = true;
      else if (row[kForm] != 0) other = true;
    }
    if (imperative && !other) return true;
  }
  return false;
}

// Step 2.1 to 2.5; true when the decision is taken (on to the agreement).
bool DecideImperative(CEngine* e, const Clause& c) {
  CWordSlot* slot = GetSlotAt(e, c.p);
  CWord* first = FirstReading(e, c.p);
  // With a valid candidate nothing is decided here, and InheritAgreement also returns at once,
  // which leaves the verb to AgreeWithCandidate.
  if (slot == nullptr || Valid(e, c.k)) return false;
  const bool imperative = HasRow(e, first, kForm, kImperative);
  // second == 0 means that no alternative stands before the verb group in its slot.
  const bool leads = c.opener && slot->second == 0;
  if (leads && imperative && EndsWithExclamation(e)) return RestrictVerbForm(e, first, kImperative), true;
  if (leads && imperative && HasRow(e, first, kForm, 32)) return RestrictVerbForm(e, first, kImperative), true;
  if (imperative && Option(e, "Imperative1", "Imperative")) return VerbOp(e, first, '&', kForm, kImperative), true;
  if (imperative) {
    // An imperative-only reading stays what it is.
    if (WordHasVerbFormOf(e, first, kNonImperativeForms) == 0) return true;
    // So does a clause's first word (after its opening quote or bracket)
    // that is imperative only beside another verb's finite form.
    const char lead = GetClassLetterAt(e, c.n);
    const bool firstWord = c.p == c.n || (c.p == c.n + 1 && (lead == '"' || lead == '('));
    if (leads && firstWord && HasImperativeOnlyVerb(first)) return RestrictVerbForm(e, first, kImperative), true;
    // The imperative is dropped but the function goes on, because a form 32 row may still turn the
    // verb into an imperative below.
    RemoveVerbForm(e, first, kImperative);
  }
  CWordSlot* before = GetSlotAt(e, I16(c.n - 1));
  // The quote must share its slot with something else: the first alternative is '"' and the last
  // is not. A slot holding just the quote fails, as its first and last alternatives are the same.
  const bool quoted = before != nullptr && GetClassLetterAt(e, I16(c.n - 1)) != 0 &&
                      WordGetCode(e, before->GetAt(0), 0) == '"' &&
                      WordGetCode(e, before->GetAt(before->Count() - 1), 0) != '"' && GetRoleAt(e, I16(c.n - 1)) == 'S';
  // An opener whose verb has both an imperative and a form 32 row was settled above, so here the
  // opener case covers verbs without an imperative row. Only the dictionary form is changed.
  if ((c.opener || quoted) && slot->second == 0 && HasRow(e, first, kForm, 32)) {
    SetVerbDictForm(e, first, kImperative);
    return true;
  }
  return false;
}

// Step 2.6: without a candidate the verb takes its agreement from a
// neighbouring verb; answers whether the agreement is inherited.
bool InheritAgreement(CEngine* e, const Clause& c) {
  CWord* first = FirstReading(e, c.p);
  if (Valid(e, c.k) || WordIsGerund(e, first) != 0) return false;
  const bool gerundHead = HasRow(e, SkipPrepositionPronounAltsAt(e, c.p), kDictForm, kGerund);
  // A gerund at the head of the group takes no agreement from a neighbour unless the candidate
  // group is marked 16.
  if (gerundHead && static_cast<unsigned char>(e->candidateGroup[c.level].mark) != 16) return false;
  RemoveVerbForm(e, first, kImperative);
  const int16_t prev = e->subClauseCur > 0 ? e->subClauses[e->subClauseCur - 1].verb : -1;
  CWord* prevWord = FirstReading(e, prev);
  bool inherited = false;
  const bool lead = CheckClauseLead(e, c.level, c.mode) != 0;
  // Three cases follow: a tied level 0 clause, an untied clause or one deeper than level 1, and a
  // tied level 1 clause. The result decides the later steps: true leads to a subject pronoun,
  // false to the imperative person and, unless a subject is fronted, the dummy subject. The third
  // case leaves it false.
  if (c.level == 0 && lead) {
    if (prevWord != nullptr) {
      // The previous verb is first cut to the rows it shares with this one, and only then copied
      // over, so the copy carries just the common features.
      KeepCommonRows(e, prevWord, first);
      CopyFirstMatrixToAll(e, prevWord, first);
    }
    CWordSlot* slot = GetSlotAt(e, c.p);
    if (WordHasCode(e, GetWordAt(e, c.p), 'v', kPosVerbFamily, '2') != 0 && GetClassLetterAt(e, I16(c.n - 1)) == ',' &&
        slot->third == slot->second && !Valid(e, e->selectedValencyA[0].argumentPos))
      inherited = true;
    else if (e->subClauseCur > 0 && prevWord != nullptr && WordHasCode(e, prevWord, 'v', kPosVerbFamily, '2') != 0 &&
             WordHasCode(e, first, 'v', 417, 'i') == 0)
      inherited = true;
  } else if (c.level != 1 || !lead) {
    // A clause not tied to the one before it (a main clause among them) gets
    // its own subject pronoun; on level 1 the verb first agrees with its host.
    const int16_t outer = e->predicate[0];
    const int16_t outerCand = CandidateOf(e, 0);
    if (c.level == 1) {
      // '?' only asks whether the features unify and '&' applies it. Asking first keeps a mismatch
      // from altering the verb, and the weaker source, the outer predicate, is then tried.
      if (prevWord != nullptr && Valid(e, outerCand) && HasPronounCode4InAt(e, outerCand, "a") != 0 &&
          UnifyFeatures3(e, GetWordAt(e, outerCand), -1, prevWord, 'v', first, 'v', '?', 0, 1, 2, -1) != 0) {
        UnifyFeatures3(e, GetWordAt(e, outerCand), -1, prevWord, 'v', first, 'v', '&', 0, 1, 2, -1);
      } else if (ClauseStartHasPronounK(e, c.level) != 0 && Valid(e, outer) && !Valid(e, outerCand) &&
                 UnifyFeatures(e, FirstReading(e, outer), 'v', first, 'v', '?', 0, 1, 2, -1) != 0 &&
                 VerbOp(e, FirstReading(e, outer), '?', kForm, kImperative) == 0) {
        UnifyFeatures(e, FirstReading(e, outer), 'v', first, 'v', '&', 0, 1, 2, -1);
      }
    }
    // This holds even when neither unification above succeeded.
    inherited = true;
  } else {
    const int16_t outerCand = CandidateOf(e, 0);
    if (Valid(e, outerCand) && prevWord != nullptr) {
      UnifyFeatures3(e, GetWordAt(e, outerCand), -1, prevWord, 'v', first, 'v', '&', 0, 1, 2, -1);
      UnifyOnColumnsAt(e, outerCand, first, 3, 7, -1);
    }
    // The host verb is sought directly before the clause only if an opener with role 'S' stands
    // there and the verb has code 417 'i'; otherwise one position further back. For a clause
    // starting at 6 that is 5 or 4.
    const int16_t q = IsClauseOpenerAt(e, I16(c.n - 1)) != 0 && GetRoleAt(e, I16(c.n - 1)) == 'S' &&
                              WordHasCode(e, GetWordAt(e, c.p), 'v', 417, 'i') != 0
                          ? I16(c.n - 1)
                          : I16(c.n - 2);
    CWordSlot* qs = GetSlotAt(e, q);
    for (int i = 0; qs != nullptr && i < qs->Count(); ++i)
      if (WordIsVerb(e, qs->GetAt(i)) != 0 && PersonsCompatible(e, qs->GetAt(i), first) != 0) {
        // The first verb alternative with a compatible person wins, and later ones are not looked
        // at.
        CopyFirstMatrixToAll(e, qs->GetAt(i), first);
        break;
      }
  }
  if (VerbCode16IsPAt(e, c.p) != 0 && HasVerbCode44InAt(e, c.p, "c") == 0 && HasVerbCode148InAt(e, c.p, "a") == 0)
    RestrictVerbPerson(e, first, 4);
  // A reflexive pronoun narrows the verb further, whichever case above applied.
  if (HasReflexiveClitic(e, c.level, -1) != 0) {
    const int16_t r = FindReflexiveCliticSlot(e, c.level, -1).word;
    if (Valid(e, r)) UnifyFeatures(e, GetWordAt(e, r), 'm', first, 'v', '&', 0, 1, 2, -1);
  }
  return inherited;
}

void SettleImperativePerson(CEngine* e, CWord* first) {
  if (!HasRow(e, first, kDictForm, kImperative)) return;
  // Mask 2 is preferred: a verb with rows for both 2 and 4 keeps only 2. With neither, the rows
  // stay as they are.
  if (HasRow(e, first, kDictPerson, 2))
    VerbOp(e, first, '&', kDictPerson, 2);
  else if (HasRow(e, first, kDictPerson, 4))
    VerbOp(e, first, '&', kDictPerson, 4);
}

void UnifyInheritedSubject(CEngine* e, const Clause& c) {
  // The pronoun is chosen before the candidate is read, since this function is reached when the
  // clause may have had none.
  ChooseSubjectPronoun(e, c.level);
  IdentityHook(e, c.level);
  const int16_t k = CandidateOf(e, c.level);
  CWord* first = FirstReading(e, e->predicate[c.level]);
  // A number mask: 2 for a plural-only translation, 1 for one without an English plural, 3 to
  // leave both open. The gender mask 7 likewise sets no limit.
  int16_t n = IsPluralOnlyTranslationAt(e, k) != 0 ? 2 : LacksEnglishPluralAt(e, k) != 0 ? 1 : 3;
  int16_t g = 7;
  if (Valid(e, k)) {
    const int16_t outerCand = CandidateOf(e, 0);
    if (c.level == 1 && IsQuotedByReportingVerb(e, 1) != 0 && Valid(e, e->predicate[0]) && Valid(e, outerCand) &&
        ApplyFeatureOp(e, GetWordAt(e, k), 'm', '?', kPerson, 1, -1, 0, -1, 0, -1, 0) != 0) {
      int16_t animacy = 0;
      // In a quoted clause the outer candidate's current alternative replaces both masks, so the
      // pronoun follows the outer subject.
      GetGenderNumberMasksAlt(e, outerCand, GetSlotAt(e, outerCand)->current, &g, &n, &animacy);
      ApplyFeatureOp(e, GetWordAt(e, k), 'm', 'x', kDictGender, g, -1, 0, -1, 0, -1, 0);
    }
    UnifyOnColumnsAt(e, k, first, n, g, -1);
  }
  MoveCandidateBehindPredicate(e, c.level);
  TranslateCopulaBeforeNumeral(e, c.level);
}

// Step 8: a level-1 subject marked 16 goes in front of the clause.
void FrontSubject(CEngine* e, int16_t level) {
  const int16_t k = CandidateOf(e, level);
  const int16_t n = e->clauseStart[level];
  if (MovePosition(e, k, n) == 0) return;
  // Taking a word from before the clause shifts the start left by one. With the start at 6, a
  // subject from 3 lands at 5 and the clause starts at 6; a subject from 8 lands at 6 and the
  // clause starts at 7.
  const int16_t moved = k < n ? I16(n - 1) : n;
  e->clauseStart[1] = I16(moved + 1);
  if (HasNounSemClassInAt(e, moved, "apnxy") != 0 || HasPronounAnimacyAt(e, moved, 'a') != 0) {
    // The new word begins as a copy of the subject's first reading; the three calls below
    // overwrite its code and translation to make it a preposition.
    if (InsertWordAt(e, moved, FirstReading(e, moved)) != 0) {
      SetGrammarCodeAt(e, moved, "p000000000         ", 20);
      SetTranslationAt(e, moved, "@");
      SetCodeOfClassAt(e, moved, 'p', 3, 'a');
    }
  }
  // The position is read again here because the move and the insertion may have shifted it.
  const int16_t at = e->candidateGroup[level].word;
  if (IsPronounAt(e, at) != 0) SetPronounCode4At(e, at, 'e');
  e->candidateGroup[level].word = -1;
}

void SynthesizeImperativeImpl(CEngine* e, int16_t level, char mode) {
  Clause c = Read(e, level, mode);
  MarkSubjectPronoun(e, c);
  bool inherited = false;
  // Agreement is inherited only when no imperative was decided, so a chosen imperative is not
  // overwritten by a neighbour's features.
  if (!DecideImperative(e, c)) inherited = InheritAgreement(e, c);
  if (Valid(e, c.p) && Valid(e, c.k)) AgreeWithCandidate(e, level, mode);
  c = Read(e, level, mode);
  if (!inherited) SettleImperativePerson(e, FirstReading(e, c.p));
  MarkVerbUnderReportingVerb(e, level);
  if (inherited && mode != 'T') UnifyInheritedSubject(e, c);
  c = Read(e, level, mode);
  // Clitic and tense work waits until the predicate has a single word class. Mode 'T' still
  // translates the clitic but skips the tense.
  if (Valid(e, c.p) && HasSingleClassAt(e, c.p) != 0) {
    if ((e->levelFlags[level] & 1) != 0) TranslateReflexiveClitic(e, level, mode);
    if (mode != 'T') SynthesizeVerbTense(e, level, mode);
  }
  // Fronting and the dummy subject exclude each other, and an inherited agreement also rules out
  // the dummy.
  if (level == 1 && static_cast<unsigned char>(e->candidateGroup[1].mark) == 16 && Valid(e, CandidateOf(e, 1)))
    FrontSubject(e, level);
  else if (!inherited && mode != 'T')
    InsertDummySubject(e, level);
}

}  // namespace

void SynthesizeImperative(CEngine* e, int16_t level, char mode) noexcept {
  if (e == nullptr || !ValidLevel(level) || e->sentence == nullptr) return;
  try {
    SynthesizeImperativeImpl(e, level, mode);
  } catch (...) {
  }
}

CEngine* IdentityHook(CEngine* e, int16_t) noexcept { return e; }

}  // namespace es_en
