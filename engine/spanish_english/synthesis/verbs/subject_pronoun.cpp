// The subject pronoun that Spanish leaves out: the person of the predicate
// is settled by the options, one pronoun word is inserted before the verb,
// registered for the host and given the verb's features; its readings are
// chosen in subject_pronoun_readings.cpp.
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/synthesis/verbs/subject_pronoun.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"
#include "engine/spanish_english/transfer/preverbal_span.h"

namespace es_en {

using namespace verbs;

namespace {

// One class letter, nine zeros and nine blanks make 19 characters, 20 with the terminator. The
// assertion below ties this to the length passed to SetGrammarCodeAt.
constexpr char kPronounTemplate[] = "m000000000         ";
static_assert(sizeof(kPronounTemplate) == 20);

bool PersonRow(CEngine* e, CWord* verb, int16_t person) { return HasRow(e, verb, kPerson, person); }

// Polite "you" takes a third-person verb in Spanish ("usted viene"), so there may be no
// second-person row to narrow to; the person is overwritten in both columns instead.
void MakeSecondPerson(CEngine* e, CWord* verb) { VerbOp2(e, verb, 'x', kPerson, 2, kDictPerson, 2); }

// The flag alone is not enough: the verb must also have a row in the addressee's number.
bool AddresseeFits(CEngine* e, CWord* verb) {
  return e->politeYouPossible != 0 &&
         ApplyFeatureOp(e, verb, 'v', '?', kNumber, e->addresseeNumber, -1, 0, -1, 0, -1, 0) != 0;
}

void PrepareFeatures(CEngine* e, int16_t level, CWord* verb) {
  VerbOp(e, verb, '&', kVerbMark, 1);
  // A non-finite verb in the first sub-clause has no person of its own and borrows the rows of the
  // main predicate. The form is then set to infinitive, because the copied rows carry the main
  // verb's form.
  if (level == 1 && WordIsNonFinite(e, verb) != 0 && Valid(e, e->predicate[0])) {
    CopyFeatures(e, FirstReading(e, e->predicate[0]), verb);
    VerbOp(e, verb, 'x', kForm, kInfinitive);
  }
  if (!HasRow(e, verb, kNumber, 2)) VerbOp(e, verb, '&', kDictNumber, 1);
}

// With no option a form shared by the first and third person is third
// person; "SelectSubject2" acts on those forms, "SelectSubject1" on the rest.
void SettlePerson(CEngine* e, CWord* verb) {
  const bool letters = Option(e, "TranslationOfLetters", "yes");
  // A form like "cantaba" fits both "I" and "he". "Subj_I" is tried first, then the polite "you",
  // and what is left becomes third person.
  if (PersonRow(e, verb, 1) && PersonRow(e, verb, 4)) {
    if (Option(e, "SelectSubject2", "Subj_I"))
      RestrictVerbPerson(e, verb, 1);
    else if (AddresseeFits(e, verb) && (Option(e, "SelectSubject2", "Subj_You") || letters))
      MakeSecondPerson(e, verb);
    else
      RestrictVerbPerson(e, verb, 4);
    // Returning here keeps "SelectSubject1" from acting on a shared form.
    return;
  }
  if (Option(e, "SelectSubject1", "Subj_HeSheIt")) {
    if (PersonRow(e, verb, 2)) RestrictVerbPerson(e, verb, 4);
  } else if (AddresseeFits(e, verb) && (Option(e, "SelectSubject1", "Subj_You") || letters)) {
    // This branch and the next act only on a verb with a third-person row, so "canto" stays first
    // person in both.
    if (PersonRow(e, verb, 4)) MakeSecondPerson(e, verb);
  } else if (PersonRow(e, verb, 4)) {
    RestrictVerbPerson(e, verb, 4);
  }
}

// Inserts the pronoun word at pos as a copy of the predicate's current
// alternative and makes it a bare pronoun reading; false when refused.
bool InsertPronounWord(CEngine* e, int16_t level, int16_t pos) {
  // Inserting at the clause start can push that start behind the new word. With a start of 4 and
  // the pronoun put at 4, restoring 4 keeps the pronoun inside the clause.
  const int16_t start = e->clauseStart[level];
  const int16_t sentenceStart = e->sentenceClauseStart;
  CWord* at = GetWordAtAlt(e, pos, 0);
  // The pronoun also leads when only an opening quote or bracket stands before it, as with a quote
  // at 3 and the pronoun at 4. The case mark has to be read before the insertion, while pos still
  // holds the old word.
  const bool leads = pos == start || (pos == start + 1 && (GetClassLetterAt(e, start) == '"' ||
                                                          GetClassLetterAt(e, start) == '('));
  const char caseMark = leads && at != nullptr ? at->caseMark : ' ';
  if (InsertWordAt(e, pos, GetWordAt(e, e->predicate[level])) == 0) return false;
  e->clauseStart[level] = start;
  e->sentenceClauseStart = sentenceStart;
  e->candidateGroup[level].word = pos;
  CWord* pronoun = GetWordAtAlt(e, pos, 0);
  // The mark moves instead of being copied, so that only the new first word carries it.
  if (caseMark == 'L') {
    pronoun->caseMark = 'L';
    if (CWord* next = GetWordAtAlt(e, I16(pos + 1), 0)) next->caseMark = ' ';
  }
  pronoun->enclosureMark = ' ';
  if (pos < e->clauseStart[level]) e->clauseStart[level] = pos;
  int32_t id = 0;
  // The inserted word gets an id of its own; CopyMainSubject later uses it to mark the record
  // removed if this pronoun is replaced.
  if (e->wordInfo.AddWord(&id) != 0) {
    pronoun->wordId = id;
    e->wordInfo.SetFlag(id);
    e->wordInfo.SetSlotChar(id, 1, 1);
  }
  // The whole code is replaced first and single letters are set after it; in the other order the
  // template would wipe them out.
  SetGrammarCodeAt(e, pos, kPronounTemplate, 20);
  SetPronounCode4At(e, pos, 'a');
  SetCodeOfClassAt(e, pos, 'm', 3, 'Z');
  SetTranslationAt(e, pos, "@");
  SetCodeOfClassAt(e, pos, 'm', kPosAnimacy, 'x');
  SetCodeOfClassAt(e, pos, 'm', 5, 'p');
  return true;
}

// The pronoun's rows: the verb's person and number once per gender
// (masculine, feminine, neuter). The scratch matrix starts zeroed and each
// block copies from the first block.
void GivePronounFeatures(CEngine* e, CWord* verb, CWord* pronoun) {
  FeatureMatrix m = {};
  CollectFeatures(e, verb, &m, 'v');
  // Form is cleared before compaction, so rows that differed only in the verb's form can fall
  // together.
  for (FeatureRow& row : m.rows) row[kForm] = row[kDictForm] = 0;
  CompactFeatureMatrix(e, &m);
  // Counts the leading rows in use, but at least one. With n = 2, rows 0 and 1 become masculine, 2
  // and 3 feminine, 4 and 5 neuter; blocks that would pass kFeatureRows are cut off.
  int n = 0;
  while (n < kFeatureRows && m[n][kNumber] != 0) ++n;
  n = n < 1 ? 1 : n;
  constexpr int16_t kGenders[] = {1, 2, 4};
  for (int block = 0; block < 3; ++block)
    for (int i = 0; i < n && block * n + i < kFeatureRows; ++i) {
      FeatureRow& row = m[block * n + i];
      // Later blocks take only person and number from the first. That block can serve as the
      // source because nothing but its gender has been changed.
      if (block > 0) {
        row = FeatureRow{};
        for (int c : {kPerson, kNumber, kDictPerson, kDictNumber}) row[c] = m[i][c];
      }
      row[kGender] = row[kDictGender] = kGenders[block];
    }
  if (CHomonym* h = FirstHomonym(pronoun)) h->features = m;
}

// In the cases tested here the verb is first narrowed by the gender and number of its head, so
// that the pronoun, unified with the verb afterwards, receives those limits too. The form columns
// and the dictionary columns are unified separately.
void UnifyWithVerb(CEngine* e, int16_t level, CWord* verb, CWord* pronoun) {
  CWordSlot* slot = GetSlotAt(e, e->predicate[level]);
  CWord* head = slot->GetAt(slot->second);
  const int16_t p = e->predicate[level];
  if ((WordVerbCode16IsP(e, head) != 0 && WordIsParticiple(e, head) != 0) || slot->second == slot->third ||
      (GetCodeAt(e, p, 362) == 'v' && GetCodeAt(e, p, 366) == 'a'))
    UnifyFeatures(e, verb, 'v', head, 'v', '&', kGender, kNumber, -1, -1);
  UnifyFeatures(e, pronoun, 'm', verb, 'v', '&', kGender, kNumber, kFeatureAnimacy, -1);
  UnifyFeatures(e, pronoun, 'm', verb, 'v', '&', kDictGender, kDictNumber, kDictAnimacy, -1);
}

void ChooseSubjectPronounImpl(CEngine* e, int16_t level) {
  CWord* verb = GetWordAtAlt(e, e->predicate[level], 0);
  if (verb == nullptr) return;
  // Person and number are settled on the verb before anything is inserted, because the pronoun's
  // rows are later built from the verb's.
  PrepareFeatures(e, level, verb);
  SettlePerson(e, verb);
  PronounChoice choice{level, TranslateEven(e, level)};
  if (!Valid(e, choice.pos)) choice.pos = e->predicate[level];
  if (!InsertPronounWord(e, level, choice.pos)) return;
  // The insertion shifts the predicate, for example from 4 to 5 when the pronoun goes in at 4, so
  // both its position and the verb pointer are fetched again.
  const int16_t p = e->predicate[level];
  if (GetWordAt(e, p)->caseMark == 'L' && GetClassLetterAt(e, I16(e->clauseStart[level] - 1)) == '"')
    if (CWord* after = GetWordAtAlt(e, I16(p + 1), 0); after != nullptr && after->caseMark != 'L' &&
                                                     after->caseMark != 'C')
      after->caseMark = '0';
  verb = GetWordAtAlt(e, p, 0);
  GivePronounFeatures(e, verb, GetWordAt(e, choice.pos));
  UnifyWithVerb(e, level, verb, GetWordAt(e, choice.pos));
  // Comes last because the choice of readings tests the pronoun's rows, which the two steps before
  // it fill and narrow.
  ChoosePronounReadings(e, choice);
}

}  // namespace

// Nothing is returned, so a caller that needs to know whether a pronoun was made clears the
// candidate beforehand and checks it afterwards, as NewSubjectReading does. An exception after the
// insertion leaves the word in the sentence.
void ChooseSubjectPronoun(CEngine* e, int16_t level) noexcept {
  if (e == nullptr || !ValidLevel(level) || e->sentence == nullptr || !Valid(e, e->predicate[level])) return;
  try {
    ChooseSubjectPronounImpl(e, level);
  } catch (...) {
  }
}

}  // namespace es_en
