// The single rules of the clause levels (group 6) and the English "that"
// inserted between a verb of saying and the finite clause that follows it
// (group 7). The inserted word gets a word-information record of its own.
#include <cstring>

#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/clause/clause_level_internal.h"
#include "engine/spanish_english/clause/sub_clause_bounds.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace clause_levels {

namespace {

bool NonFinite(CEngine* e, int p) { CWord* w = FirstAlt(e, p); return w != nullptr && WordIsNonFinite(e, w) != 0; }

// Rule 1: a subject inverted after a verb of saying ("..., dijo el hombre").
bool InvertedSubjectOpens(CEngine* e, int predicate) {
  if (!subject_terms::IsSayingVerb(e, predicate) || e->subClauseCur != 0 || !IsComma(e, predicate - 1)) return false;
  if (!IsNoun(e, predicate + 1) || TestSubjectVerbAgreement(e, I16(predicate + 1), I16(predicate)) == 0) return false;
  return !Valid(e, predicate - 2) || (Cls(e, predicate - 2) != '"' && Cls(e, predicate - 2) != '-');
}

// Rule 2: level 1 of a clause whose level 0 begins with a coordinating
// conjunction of code 3 '2' begins after the comma that ends level 0.
int CoordinatedFirstLevel(CEngine* e, int k) {
  const int first = e->clauseStart[0];
  if (k != 1 || !Valid(e, e->predicate[0]) || HasSingleClassAt(e, I16(first)) == 0 || !IsConjunction(e, first) ||
      GetConjunctionCode3At(e, I16(first)) != '2')
    return kPass;
  --e->subClauseCur;
  const int end = DelimitSubClause(e, 0, -1);
  ++e->subClauseCur;
  return IsComma(e, end + 1) ? end + 1 : kPass;
}

// Rule 4: when test T is tried for a verb after a subject group and a separator.
bool TriesSharedForm(CEngine* e, int predicate) {
  if (IsConjunction(e, predicate - 1)) return true;
  const int cur = e->subClauseCur;
  if (cur >= 1) {
    CWord* prev = FirstAlt(e, e->subClauses[cur - 1].verb);
    CWord* verb = FirstAlt(e, predicate);
    return prev != nullptr && verb != nullptr && KeepNumberCompatibleRows(e, prev, verb) == 0;
  }
  CWord* group = FirstAlt(e, predicate - 2);
  if (group == nullptr || WordIsSubordinator(e, group) == 0 || WordGetSubordinatorCode3(e, group) == 'a') return false;
  if (IsComma(e, predicate - 3)) return false;
  return !(IsComma(e, predicate - 5) && IsSeparator(e, predicate - 3) && Role(e, predicate - 4) == 'S');
}

bool VerbAfterSubjectGroup(CEngine* e, int predicate) {
  if (!Valid(e, predicate - 2) || (Role(e, predicate - 2) != 'S' && !Code405Is(e, predicate - 2, 'A'))) return false;
  if (!IsSeparator(e, predicate - 1) || !TriesSharedForm(e, predicate)) return false;
  return RunShareVerbForm(e, I16(predicate - 2), I16(predicate)) != 0;
}

// Guillemets and the protected text that stands for a dash have no reading
// and no mark class: they quote like the double quote, also where a noun
// group took them in as one of its alternatives.
constexpr char kGuillemetOpen = '\xAE';   // code page 850
constexpr char kGuillemetClose = '\xAF';
bool IsReadinglessQuote(const CWord* w) {
  if (w == nullptr || w->wordClass != '0') return false;
  return w->text[0] == kGuillemetOpen || w->text[0] == kGuillemetClose || IsPlaceholderMarker(w->text);
}
bool HoldsReadinglessQuote(CEngine* e, int p) {
  CWordSlot* slot = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  for (int a = 0; slot != nullptr && a < slot->Count(); ++a)
    if (IsReadinglessQuote(slot->GetAt(a))) return true;
  return false;
}

// An interrogative adverb ("dónde", "cuándo") opens the indirect question.
bool IsInterrogativeAdverb(CEngine* e, CWord* w) {
  return w != nullptr && WordHasCode(e, w, 'd', 3, 'Q') != 0;
}

// Group 7: nothing between the verb of saying and the predicate, and nothing
// before the verb of saying in its level, ties the two clauses already.
bool IsMarkOrOpener(CEngine* e, int p) {
  const char cls = Cls(e, p);
  CWord* first = FirstAlt(e, p);
  return IsBracketChar(e, cls) != 0 || IsQuoteChar(e, cls) != 0 || IsOpener(e, p) ||
         (first != nullptr && IsClauseOpener(e, first) != 0) || HoldsReadinglessQuote(e, p) ||
         IsInterrogativeAdverb(e, first);
}

bool SayingVerbBeforeClause(CEngine* e, int k) {
  const int predicate = e->predicate[k];
  const int saying = e->predicate[k - 1];
  if (!Valid(e, predicate) || !Valid(e, saying) || saying >= predicate || Code417i(e, predicate)) return false;
  if (NonFinite(e, predicate) || NonFinite(e, saying) || !subject_terms::IsSayingVerb(e, saying)) return false;
  for (int p = saying; p < predicate; ++p)
    if (IsSeparator(e, p) || IsMarkOrOpener(e, p)) return false;
  for (int p = saying - 1; p >= e->clauseStart[k - 1] && Valid(e, p); --p)
    if (IsMarkOrOpener(e, p) || (IsConjunction(e, p) && GetConjunctionCode3At(e, I16(p)) == '1')) return false;
  return true;
}

// The inserted word is a subordinator: class 'j', codes "j?be00000".
void MakeSubordinator(CWord* w) {
  w->wordClass = 'j';  // the class byte; the token mark stays the verb's
  w->enclosureMark = ' ';
  if (w->homonyms.Count() == 0) return;
  CHomonym* h = w->homonyms.GetAt(0);
  h->partOfSpeech = 'j';
  h->grammarCode[0] = 'j';
  h->grammarCode[2] = 'b';
  h->grammarCode[3] = 'e';
  std::memset(h->grammarCode + 4, '0', 5);
}

int InsertThat(CEngine* e, int k) {
  const int predicate = e->predicate[k];
  int p = e->predicate[k - 1] + 1;
  while (p < predicate && IsPreposition(e, p) && (IsNoun(e, p + 1) || IsPronoun(e, p + 1))) p += 2;
  CWord* verb = FirstAlt(e, predicate);
  if (verb == nullptr || InsertWordAt(e, I16(p), verb) == 0) return kPass;
  CWord* next = GetWordAt(e, I16(p + 1));
  const bool silent = next != nullptr && WordHasCode(e, next, 'a', 6, 'g') != 0;
  SetTranslationAt(e, I16(p), silent ? "@" : "that");
  CWord* inserted = GetWordAt(e, I16(p));
  MakeSubordinator(inserted);
  int32_t id = 0;
  if (e->wordInfo.AddWord(&id) != 0) {
    e->wordInfo.SetFlag(id);
    e->wordInfo.SetSlotChar(id, 1, 1);
    inserted->wordId = id;
  }
  return p;
}

}  // namespace

int SingleRulesGroup(CEngine* e, int k) {
  const int predicate = e->predicate[k];
  if (InvertedSubjectOpens(e, predicate)) return predicate;
  const int coordinated = CoordinatedFirstLevel(e, k);
  if (coordinated != kPass) return coordinated;
  if (IsOpener(e, predicate - 1) && Role(e, predicate - 1) == 'S' && Code417i(e, predicate) &&
      PersonCompatible(e, predicate - 1, predicate))
    return predicate;
  if (VerbAfterSubjectGroup(e, e->predicate[k])) return e->predicate[k];
  return kPass;
}

int InsertedThatGroup(CEngine* e, int k) {
  if (k < 1 || !SayingVerbBeforeClause(e, k)) return kPass;
  return InsertThat(e, k);
}

}  // namespace clause_levels

}  // namespace es_en
