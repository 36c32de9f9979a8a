// Predicate and clause tests: question clauses, reflexive frames, verb forms.
#include "engine/spanish_english/core/predicate_tests.h"

#include <initializer_list>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/valency_services.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

constexpr int16_t kVerbFormColumn = 3;
constexpr int16_t kVerbMarkColumn = 10;

bool LevelOk(int16_t k) { return k >= 0 && k < CLAUSE_LEVELS; }
bool Valid(CEngine* e, int p) { return IsValidPosition(e, static_cast<int16_t>(p)) != 0; }
int16_t I16(int v) { return static_cast<int16_t>(v); }

// The class letter of the word at p, 0 for a missing word.
char ClassAt(CEngine* e, int p) { return Valid(e, p) ? GetClassLetterAt(e, I16(p)) : 0; }
// ClassAt answers 0 for a missing position, so a clause that ends on the last word has no mark
// after it and the test is false.
bool IsMarkAfter(CEngine* e, int x, char mark) { return ClassAt(e, x + 1) == mark; }

bool HasCodeAtPos(CEngine* e, int p, char cls, int16_t k, char ch) {
  return Valid(e, p) && WordHasCode(e, GetWordAt(e, I16(p)), cls, k, ch) != 0;
}

// --- Reflexive frame -------------------------------------------------------------

// The preposition at i has a nominal object at i + 1 that the predicate
// governs for the preposition's class.
bool GovernedPrepositionalArgument(CEngine* e, int16_t k, int i) {
  const int16_t p = e->predicate[k];
  if (!Valid(e, i) || !IsPrepositionAt(e, I16(i)) || !Valid(e, i + 1)) return false;
  CWord* object = GetWordAt(e, I16(i + 1));
  if (!WordIsNoun(e, object) && !WordHasCodeIn(e, object, 'm', 4, "fhij")) return false;
  PackedGovernment g = {};
  // The record starts zeroed, so a lookup that fills nothing in leaves govCode at 0 and the
  // preposition counts as not governed.
  RunGetVerbPrepGovernmentAt(e, &g, p, static_cast<char>(GetCodeOfClassAt(e, I16(i), 'p', 3)), e->levelFlags[k],
                          I16(i + 1));
  return g.govCode != 0;
}

// --- Question clauses ----------------------------------------------------------------

bool EndsBeforeQuestionMark(CEngine* e, int x) { return IsMarkAfter(e, x, '?'); }

// Three routes lead to true: the level 0 clause itself ends before '?' while entry 0 is current;
// the verb of entry 0 is the level 0 predicate and the whole sentence ends before '?'; or the last
// sub-clause entry, not entry 0, is current, a separator stands just before the level 0 start and
// the clause ends before '?'.
bool MainClauseQuestion(CEngine* e) {
  const int16_t end = e->clauseEnd[0];
  const int16_t sentenceEnd = e->sentenceClauseEnd;
  if (e->subClauseCur == 0 && EndsBeforeQuestionMark(e, end)) return true;
  const bool entryVerbIsPredicate = e->subClauseLast >= 0 && e->subClauses[0].verb == e->predicate[0];
  // A ')' at the clause end rules this route out only when the sentence goes on after it. With end
  // 5 and sentenceEnd 9, a ')' at 5 blocks a '?' at 10; with both at 9 it does not. A '"' at
  // sentenceEnd blocks it only when its code position 2 is '('.
  if (entryVerbIsPredicate && EndsBeforeQuestionMark(e, sentenceEnd) &&
      (ClassAt(e, end) != ')' || !(end < sentenceEnd)) &&
      (ClassAt(e, sentenceEnd) != '"' || GetCodeAt(e, sentenceEnd, 2) != '('))
    return true;
  return e->subClauseLast > 0 && e->subClauseLast == e->subClauseCur && Valid(e, e->clauseStart[0] - 1) &&
         IsSeparatorAt(e, I16(e->clauseStart[0] - 1)) && EndsBeforeQuestionMark(e, end);
}

// --- Leading question word ---------------------------------------------------------------

CWord* FirstAlternativeAt(CEngine* e, int p) {
  if (!Valid(e, p)) return nullptr;
  return e->wordList != nullptr ? GetWordAt(e, I16(p)) : GetWordAtAlt(e, I16(p), 0);
}

bool IsInterrogativeAt(CEngine* e, int x) {
  // The two readings come from different words in the sentence stage: the 'm' test looks at the
  // word GetWordAt gives for the slot, the 's' test at alternative 0, whichever alternative is
  // current.
  return HasCodeAtPos(e, x, 'm', 5, 't') || WordHasCode(e, FirstAlternativeAt(e, x), 's', 5, 'q');
}
bool OpensQuestionAt(CEngine* e, int x) { return IsInterrogativeAt(e, x) || HasCodeAtPos(e, x, 'j', 5, 'f'); }
bool PrepositionAt(CEngine* e, int x) { return Valid(e, x) && IsPrepositionAt(e, I16(x)); }

// --- Verb forms ---------------------------------------------------------------------

bool Compatible(CEngine* e, CWord* w, std::initializer_list<int16_t> forms, int16_t mark) {
  if (w == nullptr) return false;
  // One matching form is enough, but the mark has to fit together with that form. A null word fits
  // nothing, which lets callers pass a missing second verb without a check.
  for (int16_t f : forms)
    if (ApplyVerbFeatureOp(e, w, '?', kVerbFormColumn, f, kVerbMarkColumn, mark, -1, 0, -1, 0)) return true;
  return false;
}

bool IsType1Verb(CEngine* e, CWord* w) { return WordHasCode(e, w, 'v', kPosVerbFamily, '1') != 0; }

// The first verb alternative of slot pos and the next one (null when none).
struct VerbGroup {
  CWord* first = nullptr;
  CWord* next = nullptr;
};
VerbGroup VerbGroupAt(CEngine* e, int16_t pos) {
  VerbGroup g;
  if (!Valid(e, pos)) return g;
  // Starting at -1 lets the search include alternative 0; the second search resumes from the first
  // hit, so next is a different, later alternative.
  const int16_t first = FindNextVerbAlternative(e, pos, -1);
  if (first < 0) return g;
  g.first = GetWordAtAlt(e, pos, first);
  const int16_t next = FindNextVerbAlternative(e, pos, first);
  if (next >= 0) g.next = GetWordAtAlt(e, pos, next);
  return g;
}

// A type-'1' auxiliary followed by a participle or gerund: a compound form.
// The mark concerns the finite verb only.
bool IsCompoundGroup(CEngine* e, const VerbGroup& g) {
  // A lone type-'1' verb has a null next and is therefore no compound.
  return IsType1Verb(e, g.first) && Compatible(e, g.next, {2048, 1024}, 0);
}

}  // namespace

int16_t TestReflexiveCliticFrame(CEngine* e, int16_t k) {
  if (e == nullptr || !LevelOk(k) || !HasReflexiveClitic(e, k, -1)) return 0;
  const int16_t clitic = FindReflexiveCliticSlot(e, k, -1).word;
  if (!HasCodeAtPos(e, clitic, 'm', 3, 'x')) return 1;
  const int16_t p = e->predicate[k];
  // Both loops keep the preposition and its object on the same side of the predicate. With the
  // predicate at 6 the last preposition tried here is at 4, its object at 5.
  for (int i = e->clauseStart[k]; i + 1 < p; ++i)
    if (GovernedPrepositionalArgument(e, k, i)) return 1;
  // The object has to lie before clauseEnd: with clauseEnd 10 the last pair tried is 8 and 9.
  for (int i = p + 1; i + 1 < e->clauseEnd[k]; ++i)
    if (GovernedPrepositionalArgument(e, k, i)) return 1;
  return 0;
}

int16_t IsQuestionClause(CEngine* e, int16_t k) {
  if (e == nullptr || !LevelOk(k)) return 0;
  if (k == 0 && MainClauseQuestion(e)) return 1;
  // Outside the level 0 routes, a '?' after the clause counts only when both sub-clause indexes
  // are 0; a subClauseLast of -1 also answers 0 here.
  if (e->subClauseLast != 0 || e->subClauseCur != 0) return 0;
  return EndsBeforeQuestionMark(e, e->clauseEnd[k]) ? 1 : 0;
}

int16_t FindLeadingQuestionWord(CEngine* e, int16_t k) {
  if (e == nullptr || !LevelOk(k)) return -1;
  if (e->subClauseCur != 0 || IsMarkAfter(e, e->sentenceClauseEnd, '!')) return -1;
  const int p = e->clauseStart[k];
  if (OpensQuestionAt(e, p)) return I16(p);
  // After a preposition only an interrogative counts; the 'j' reading that OpensQuestionAt also
  // accepts must open the clause directly or follow the comma.
  if (PrepositionAt(e, p) && IsInterrogativeAt(e, p + 1)) return I16(p + 1);
  // Validity is tested before the noun test reads the word. With the clause start at 3, the noun
  // is at 3, the comma at 4, and the question word at 5, or at 6 after a preposition at 5.
  const bool nounComma = p + 2 <= e->clauseEnd[k] && Valid(e, p) && IsNounAt(e, I16(p)) && ClassAt(e, p + 1) == ',';
  if (!nounComma) return -1;
  if (OpensQuestionAt(e, p + 2)) return I16(p + 2);
  if (PrepositionAt(e, p + 2) && IsInterrogativeAt(e, p + 3)) return I16(p + 3);
  return -1;
}

int16_t PredicateGovernsWithPrep(CEngine* e, int16_t k, int16_t a) {
  if (e == nullptr || !LevelOk(k) || !Valid(e, e->predicate[k])) return 0;
  const char letter = static_cast<char>(GetCodeOfClassAt(e, I16(a - 1), 'p', 3));
  CWord* predicate = GetWordAt(e, e->predicate[k]);
  for (int j = 0; j < predicate->homonyms.Count(); ++j) {
    const CHomonym* h = predicate->homonyms.GetAt(j);
    // The count stops before the first frame with preposition letter 0, so a letter of 0 can match
    // no frame.
    const int16_t n = PrepositionalFramesBeforeNoLetter(h);
    for (int16_t i = 0; i < n; ++i) {
      ClauseGovernmentEntry g;
      if (ReadClauseGovernment(h, i, &g) && PrepositionLetter(g) == letter) return 1;
    }
  }
  return 0;
}

int16_t WordIsVerbOfTypeTd1(CEngine* e, CWord* w) {
  return WordHasCodeIn(e, w, 'v', kPosVerbFamily, "td1") || WordHasCode(e, w, 'v', 44, 'd') || WordHasCode(e, w, 'v', 429, 'X');
}

int16_t HasVerbForm8Or4Or64OrCompoundAt(CEngine* e, int16_t pos, int16_t mark) {
  const VerbGroup g = VerbGroupAt(e, pos);
  if (g.first == nullptr) return 0;
  // Forms 8, 4 and 64 count on the first verb alone, while 2 and 32 count only in a compound. A
  // type-'1' verb of form 2 followed by an alternative of form 2048 answers 1 here and 0 in
  // HasPlainVerbForm2Or32At; without that second verb it adds nothing here and passes there.
  if (Compatible(e, g.first, {8, 4, 64}, mark)) return 1;
  return Compatible(e, g.first, {2, 32}, mark) && IsCompoundGroup(e, g);
}

int16_t HasVerbForm1Or16At(CEngine* e, int16_t pos, int16_t mark) {
  const VerbGroup g = VerbGroupAt(e, pos);
  return g.first != nullptr && Compatible(e, g.first, {1, 16}, mark);
}

int16_t HasPlainVerbForm2Or32At(CEngine* e, int16_t pos, int16_t mark) {
  const VerbGroup g = VerbGroupAt(e, pos);
  // The compound check comes first because the first verb of a compound can itself carry form 2 or
  // 32, which would otherwise pass as plain.
  if (g.first == nullptr || IsCompoundGroup(e, g)) return 0;
  return Compatible(e, g.first, {2, 32}, mark);
}

int16_t HasVerbFormInGroup(CEngine* e, CWord* w, int16_t mark) { return Compatible(e, w, {1, 2, 4, 8}, mark); }
int16_t HasVerbFormWithMark(CEngine* e, CWord* w, int16_t mark) { return Compatible(e, w, {16, 32, 64}, mark); }

int16_t ClauseStartHasPronounK(CEngine* e, int16_t k) {
  if (e == nullptr || !LevelOk(k)) return 0;
  return HasCodeAtPos(e, e->clauseStart[k], 'm', 3, 'K') ? 1 : 0;
}

}  // namespace es_en
