// Subject order around the predicate and the dummy subjects "it", "there"
// and the opener "let".
#include <cstring>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/saying_clauses.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"
#include "engine/spanish_english/transfer/personal_a_object.h"
#include "engine/spanish_english/valency/subject_features.h"

namespace es_en {

using namespace verbs;

namespace {

// English verb paradigm of *be* (empty stem), an offset from the verb base.
constexpr int16_t kBeParadigm = 70;
// Both exchange rules put this on the subject record through ExchangeSubjectAndCandidate, so a
// subject that came from the candidate can be told from an ordinary one.
constexpr char kExchangedSubCode = '\xA1';
constexpr char kSayingVerbs[] = "oz";
constexpr char kNumeralNounCodes[] = "igejh";
// Forms 16, 32 and 64: a row admitting one of them can open with "let".
constexpr int16_t kSubjunctiveLikeForms = 16 | 32 | 64;

bool SayingVerbAt(CEngine* e, int16_t p) { return HasVerbCode13Or131InAt(e, p, kSayingVerbs) != 0; }

// The common condition of the two exchange rules: a subject word before the
// predicate that opens no clause, in a clause that is not a reporting clause.
bool SubjectBeforePredicate(CEngine* e, int16_t level, int16_t& subject) {
  // The subject is written before any test, so it is set even when the result is false; callers
  // use it only after true. The checks below run left to right, and both positions are known to be
  // valid before they are compared or passed on.
  const int16_t p = e->predicate[level];
  subject = GetSubjectWord(e, level, -1);
  return HasSubject(e, level, -1) != 0 && Valid(e, subject) && Valid(e, p) && subject < p &&
         IsClauseOpenerAt(e, subject) == 0 && IsReportingClause(e, level) == 0;
}

void MarkPassive(CEngine* e, int16_t p) {
  SetVerbCode16PAt(e, p);
  WordSetCodeOfClass(e, FirstReading(e, p), 'v', 20, 'S');
}

// A preposition right before the subject word, inside the level, joins it.
void JoinPrepositionIntoSubject(CEngine* e, int16_t level, int16_t& subject) {
  // The reference lets the caller go on with the joined position: with the preposition at 2 and
  // the subject at 3, a successful join makes the subject 2. A refused join leaves it at 3.
  const int16_t before = I16(subject - 1);
  if (IsWordInClause(e, before, level) == 0 || IsPrepositionAt(e, before) == 0) return;
  if (JoinPositionRange(e, before, subject, subject) != nullptr) subject = before;
}

// The first assignment overwrites the candidate, so the caller has to read the old one beforehand
// and pass it in. The sub-code is set last, on the record that already names its new word.
void ExchangeSubjectAndCandidate(CEngine* e, int16_t level, int16_t subject, int16_t oldCandidate) {
  e->candidateGroup[level].word = subject;
  e->subjects[level][0].word = oldCandidate;
  SetSubjectSubCode(e, level, kExchangedSubCode, -1);
}

// Works on the order subject, predicate, candidate and exchanges the two records without
// exchanging the words. With the subject at 1, the predicate at 2 and the candidate at 3, the
// candidate record ends up naming 1 and the subject record 3.
void PromoteImpl(CEngine* e, int16_t level) {
  int16_t subject = -1;
  const int16_t k = CandidateOf(e, level);
  if (!Valid(e, k) || !SubjectBeforePredicate(e, level, subject)) return;
  const int16_t p = e->predicate[level];
  if ((GetRoleAt(e, subject) == 'S' && SayingVerbAt(e, p)) || p >= k) return;
  MarkPassive(e, p);
  JoinPrepositionIntoSubject(e, level, subject);
  // The candidate is read again instead of using k, because the join before it can renumber the
  // positions behind the subject.
  ExchangeSubjectAndCandidate(e, level, subject, CandidateOf(e, level));
  // After the exchange the candidate is the former subject, and this is the word the predicate is
  // unified with below.
  const int16_t cand = CandidateOf(e, level);
  CWordSlot* cs = GetSlotAt(e, cand);
  // A number mask: 1 singular, 2 plural, 3 either. A plural-only translation forces 2; a word
  // without an English plural gets 1 only if its slot has second equal to third, else it keeps 3.
  int16_t n = 3;
  if (IsPluralOnlyTranslationAt(e, cand) != 0)
    n = 2;
  else if (LacksEnglishPluralAt(e, cand) != 0)
    n = cs != nullptr && cs->third == cs->second ? 1 : 3;
  CWord* first = FirstReading(e, e->predicate[level]);
  // The verb's dictionary gender, number and animacy are set to 0 first, so that values from its
  // earlier agreement do not enter the unification with the former subject.
  ApplyVerbFeatureOp(e, first, 'x', kDictGender, 0, kDictNumber, 0, kDictAnimacy, 0, -1, 0);
  UnifyOnColumnsAt(e, cand, first, n, 7, -1);
}

// Unlike PromoteImpl, this rule does move a word: with the predicate at 2 and the candidate at 5,
// the candidate goes to 3 before the records are exchanged.
void MoveBehindImpl(CEngine* e, int16_t level) {
  int16_t subject = -1;
  const int16_t k = CandidateOf(e, level);
  // A candidate that names no position cannot be moved: the rule waits for one.
  if (!Valid(e, k) || !SubjectBeforePredicate(e, level, subject)) return;
  // An interrogative determiner heading the subject ("cuantos libros") keeps the order.
  if (WordGetCodeOfClass(e, FirstReading(e, subject), 's', 5) == 'q') return;
  // A zero result ends the rule unless the candidate already stands right behind the predicate, as
  // with predicate 4 and candidate 5. The verb is marked only after this line, so a refused move
  // leaves it as it was.
  if (MovePosition(e, k, I16(e->predicate[level] + 1)) == 0 && k != e->predicate[level] + 1) return;
  // The move renumbers positions, so candidate, subject and predicate are all read again from here
  // on.
  const int16_t moved = CandidateOf(e, level);
  subject = GetSubjectWord(e, level, -1);
  MarkPassive(e, e->predicate[level]);
  JoinPrepositionIntoSubject(e, level, subject);
  ExchangeSubjectAndCandidate(e, level, subject, moved);
  UnifyOnColumnsAt(e, subject, FirstReading(e, e->predicate[level]), 3, 7, -1);
}

// Needs three neighbours in a row, such as candidate 3, verb 4 and numeral 5, with the numeral
// inside the clause. The verb becomes a form of "be" and the subject record is pointed at the
// numeral.
void CopulaImpl(CEngine* e, int16_t level) {
  const int16_t p = e->predicate[level];
  const int16_t k = CandidateOf(e, level);
  const int16_t next = I16(p + 1);
  if (!Valid(e, p) || WordHasCode(e, GetWordAt(e, p), 'v', kPosVerbFamily, 'u') == 0) return;
  if (!Valid(e, k) || k != p - 1 || IsWordInClause(e, next, level) == 0) return;
  CWord* number = GetWordAt(e, next);
  if (WordIsNumeral(e, number) == 0 && WordHasCode(e, number, 't', 3, 'b') == 0) return;
  if (WordHasCodeIn(e, number, 'n', 65, kNumeralNounCodes) == 0) return;
  // The verb is cut down to its first reading before the translation is set, so no other reading
  // can bring back another verb.
  CWord* verb = GetWordAt(e, p);
  while (verb->homonyms.Count() > 1) verb->homonyms.RemoveAt(verb->homonyms.Count() - 1);
  WordSetCodedTranslation(e, verb, I16(g_flexHeader[17] + kBeParadigm), 1, "");
  e->subjects[level][0].word = next;
  SetSubjectSubCode(e, level, '0', -1);
  e->subjects[level][0].mark = 'X';
}

void ReportingImpl(CEngine* e, int16_t level) {
  // Level 0 has no clause above it; the -1 avoids reading index -1 and makes the rule stop below.
  const int16_t outer = level > 0 ? e->predicate[level - 1] : -1;
  CWord* first = FirstReading(e, e->predicate[level]);
  if (level == 0 || !Valid(e, outer) || first == nullptr) return;
  if (!HasRow(e, first, kForm, 16) && !HasRow(e, first, kForm, 32) && !HasRow(e, first, kForm, 64)) return;
  if (!SayingVerbAt(e, outer)) return;
  bool mark = WordGetCodeOfClass(e, GetWordAt(e, outer), 'v', 24) != 'n' &&
              HasSubordinatorCode2At(e, e->clauseStart[level], 'c') == 0;
  // When the saying verb or the clause opener does not settle it, an object in the outer clause
  // does. FindPersonalAObject runs first so that HasObject can count what it finds.
  if (!mark) {
    FindPersonalAObject(e, I16(level - 1));
    mark = HasObject(e, I16(level - 1), -1) != 0;
  }
  if (mark) WordSetCodeOfClass(e, first, 'v', 23, 'S');
  // The code on the verb is tested, not the local flag, so a verb that already carried 'S' is
  // narrowed to the third person (4) as well.
  if (FirstVerbCodeIs(e, first, 23, 'S')) RestrictVerbPerson(e, first, 4);
}

// The verb must stand before its candidate and have a third-person row. The remaining tests turn
// down clauses with certain openers, a reporting clause, a complement in front of the verb or a
// leading question word.
bool DummyApplies(CEngine* e, int16_t level) {
  const int16_t p = e->predicate[level];
  const int16_t k = CandidateOf(e, level);
  const int16_t start = e->clauseStart[level];
  CWord* first = FirstReading(e, p);
  if (!Valid(e, p) || !Valid(e, k) || p >= k || !HasRow(e, first, kPerson, 4)) return false;
  if (FirstVerbCodeIs(e, GetWordAt(e, p), 21, 'I')) return false;
  if (WordHasCode(e, GetWordAt(e, start), 'm', 3, 'Q') != 0 || WordHasCode(e, GetWordAt(e, start), 'd', 3, '7') != 0)
    return false;
  if (SayingVerbAt(e, p) && IsReportingClause(e, level) != 0) return false;
  const int16_t a = e->selectedValencyA[level].argumentPos;
  if (Valid(e, a) && a < p) return false;
  return !Valid(e, FindLeadingQuestionWord(e, level));
}

// The candidate is cleared first, so a valid one afterwards proves that a pronoun was inserted. If
// the insertion is refused, it stays -1 and no text is set.
void NewSubjectReading(CEngine* e, int16_t level, const char* text) {
  e->candidateGroup[level].word = -1;
  ChooseSubjectPronoun(e, level);
  const int16_t made = CandidateOf(e, level);
  if (Valid(e, made)) SetTranslationAt(e, made, text);
}

// Ends in one of three ways: the opener becomes "let" with no subject inserted, "it" is inserted
// and stays the candidate, or "there" is inserted and the noun stays the candidate.
void DummyImpl(CEngine* e, int16_t level) {
  if (!DummyApplies(e, level)) return;
  const int16_t start = e->clauseStart[level];
  const int16_t k = CandidateOf(e, level);
  CWord* first = FirstReading(e, e->predicate[level]);
  const bool opener = WordHasCode(e, GetWordAt(e, start), 'j', 3, 'e') != 0;
  if (opener && VerbOp(e, first, '?', kForm, kSubjunctiveLikeForms) != 0) {
    const int16_t after = I16(e->clauseEnd[level] + 1);
    if (Valid(e, after) && GetClassLetterAt(e, after) == '!') {
      SetTranslationAt(e, start, "let");
      return;
    }
    // An opener that already reads "let" needs no subject either; any other goes on to the choice
    // between "it" and "there".
    TranslationVariant* t = GetTranslationAt(e, start, 0, 0);
    if (t != nullptr && std::strcmp(t->text, "let") == 0) return;
  }
  CWord* cand = GetWordAt(e, k);
  if (GetRoleAt(e, k) == 'S' && WordHasCode(e, GetWordAt(e, e->predicate[level]), 'v', kPosVerbFamily, '3') == 0 &&
      (WordIsInfinitive(e, cand) != 0 || WordHasCode(e, cand, 'm', 3, 'q') != 0 ||
       WordHasCode(e, cand, 'j', 3, 'e') != 0)) {
    NewSubjectReading(e, level, "it");
    return;
  }
  // The noun behind the verb stays the agreement partner: its position is
  // held across the insertion of "there".
  const int16_t saved = e->trackedPosition;
  e->trackedPosition = k;
  NewSubjectReading(e, level, "there");
  // The position of "there" has to be taken now, since the candidate is pointed back at the noun
  // below.
  const int16_t made = CandidateOf(e, level);
  if (CHomonym* h = GetHomonymAt(e, made, 0); Valid(e, made) && h != nullptr) {
    // The class letter is kept in two places and both must change together. The cleared places
    // keep letters set for a pronoun from being read under class 'd'.
    h->partOfSpeech = 'd';
    h->grammarCode[0] = 'd';
    for (int i = 2; i <= 5; ++i) h->grammarCode[i] = '0';
    h->grammarCode[8] = '0';
  }
  // The insertion made "there" the candidate. The noun takes that place again at its shifted
  // position: held at 3, it is at 4 once a word is inserted before it.
  e->candidateGroup[level].word = e->trackedPosition;
  e->trackedPosition = saved;
}

// The rule is a template argument, so each public function gets its own guarded copy. The level is
// checked before the rule uses it as an index.
template <void (*Rule)(CEngine*, int16_t)>
void Guarded(CEngine* e, int16_t level) noexcept {
  if (e == nullptr || !ValidLevel(level) || e->sentence == nullptr) return;
  // The callers are noexcept, so an escaping exception would end the program. Edits made before
  // the throw are not undone.
  try {
    Rule(e, level);
  } catch (...) {
  }
}

}  // namespace

// These entries return nothing: a rule that did not apply and one stopped by an exception look the
// same to the caller.
void PromoteSubjectBeforePredicate(CEngine* e, int16_t level) noexcept { Guarded<PromoteImpl>(e, level); }
void MoveCandidateBehindPredicate(CEngine* e, int16_t level) noexcept { Guarded<MoveBehindImpl>(e, level); }
void TranslateCopulaBeforeNumeral(CEngine* e, int16_t level) noexcept { Guarded<CopulaImpl>(e, level); }
void MarkVerbUnderReportingVerb(CEngine* e, int16_t level) noexcept { Guarded<ReportingImpl>(e, level); }
void InsertDummySubject(CEngine* e, int16_t level) noexcept { Guarded<DummyImpl>(e, level); }

}  // namespace es_en
