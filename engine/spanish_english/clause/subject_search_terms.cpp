// The shared position tests of the subject search and the sub-clause bounds.
#include "engine/spanish_english/clause/subject_search_terms.h"

#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace subject_terms {

// Answers yes/no questions about sentence positions and words, and runs short leftward scans, for
// the subject search and the sub-clause bounds. The position tests check that a position is valid
// before asking the engine about it, so callers may probe a neighbour such as p - 1 without a
// guard. Both verb classes go through one helper fed by two letter tables, and bracket skipping
// goes through one leftward finder. AskExpectedSubject alone assigns to the engine here, and only
// to put a saved word back.
GroupSlot AskExpectedSubject(CEngine* e, int k, CExpectedSubject* memo) {
  if (memo != nullptr && memo->known) return memo->slot;
  GroupSlot out{};
  out.word = out.predicateVariant = -1;
  // Only the word field of the level's first subject is saved and put back; k indexes the array
  // unchecked, so it must be a real level.
  const int16_t saved = e->subjects[k][0].word;
  RunMatchPredicateSubject(e, &out, I16(k), 0);
  e->subjects[k][0].word = saved;
  // The answer is kept whatever it is, so a search that leaves word at -1 is not run again. The
  // memo does not record k, so one memo must serve one level only.
  if (memo != nullptr) *memo = {true, out};
  return out;
}

// The answer points into text and lives no longer than that buffer. The whole last word is
// compared, so a longer word that merely ends in "con" does not match.
const char* PhraseFinalPreposition(const char* text) {
  static constexpr const char* kPrepositions[] = {"a", "al", "con", "contra", "de", "del", "en",
                                                  "entre", "hacia", "para", "por", "sin", "sobre"};
  const char* blank = text != nullptr ? std::strrchr(text, ' ') : nullptr;
  if (blank == nullptr) return nullptr;
  for (const char* p : kPrepositions)
    if (std::strcmp(blank + 1, p) == 0) return blank + 1;
  return nullptr;
}

namespace {

bool Code30In(CEngine* e, CWord* verb, const CCharSet& set) {
  return set.Has(static_cast<char>(WordGetCodeOfClass(e, verb, 'v', 30)));
}

// One verb class: the code-30 letters that go with each government test.
struct VerbClassSets {
  CCharSet star;
  CCharSet flag4;
  CCharSet code14;
};
// The classes can overlap: with code 30 '8' a verb is in class A through flag 4 and in class B
// through its star government.
constexpr VerbClassSets kVerbClassA{CCharSet("137"), CCharSet("18"), CCharSet("15")};
constexpr VerbClassSets kVerbClassB{CCharSet("248"), CCharSet("27"), CCharSet("26")};

bool VerbClass(CEngine* e, CWord* verb, const VerbClassSets& sets) {
  if (verb == nullptr) return false;
  return (WordHasStarGovernmentFlag2(e, verb) != 0 && Code30In(e, verb, sets.star)) ||
         (WordHasGovernmentFlag4(e, verb) != 0 && Code30In(e, verb, sets.flag4)) ||
         (WordVerbCode14InAbrdvc(e, verb) != 0 && Code30In(e, verb, sets.code14));
}

// The nearest position left of p, not before start, whose test holds; -1.
template <typename Test>
int FindLeft(CEngine* e, int p, int start, Test test) {
  for (int q = p - 1; q >= start && q >= 0; --q)
    if (test(e, q)) return q;
  return -1;
}

}  // namespace

bool Agrees(CEngine* e, int p, int v) {
  return Valid(e, p) && Valid(e, v) && TestSubjectVerbAgreement(e, I16(p), I16(v)) != 0;
}
bool Accepted(CEngine* e, int p, int start, int k) {
  return Valid(e, p) && RunCheckSubjectCandidate(e, I16(p), I16(start), I16(k)) == 0;
}
bool NotAfterPreposition(CEngine* e, int p, int k) {
  // A missing neighbour counts as true here, so the first word of the sentence (p = 0) passes.
  return !Valid(e, p - 1) || IsWordInClause(e, I16(p - 1), I16(k)) == 0 || IsPrepositionAt(e, I16(p - 1)) == 0;
}
bool HasStarFlag2(CEngine* e, int p) { return Valid(e, p) && HasStarGovernmentFlag2At(e, I16(p)) != 0; }
bool IsInfinitiveWord(CEngine* e, CWord* w) { return w != nullptr && WordIsInfinitive(e, w) != 0; }

bool VerbClassA(CEngine* e, CWord* verb) { return VerbClass(e, verb, kVerbClassA); }
bool VerbClassB(CEngine* e, CWord* verb) { return VerbClass(e, verb, kVerbClassB); }
bool ThirdPersonSingular(CEngine* e, CWord* verb) {
  return verb != nullptr && WordHasVerbFeatureRow(e, verb, 0, 4, 1, 1, -1, -1) != 0;
}

bool CommaBetween(CEngine* e, int a, int b) {
  const int lo = a < b ? a : b, hi = a < b ? b : a;
  // Both ends are left out: a = 5, b = 2 looks at 3 and 4, and neighbours give false.
  for (int p = lo + 1; p < hi; ++p)
    if (IsComma(e, p)) return true;
  return false;
}

int SkipClosedGroup(CEngine* e, int p, int start, bool* unmatched) {
  *unmatched = false;
  if (Cls(e, p) == ')') {
    const int open = FindLeft(e, p, start, [](CEngine* x, int q) { return Cls(x, q) == '('; });
    *unmatched = open < 0 || open == start;
    if (*unmatched) return p;
    // With '(' at 2 and ')' at 4 the scan goes on at 1.
    p = open - 1;
  }
  // This looks at the position the bracket step left, so a quotation directly before a bracket is
  // skipped in the same call.
  if (IsClosingQuote(e, p)) {
    const int open = FindLeft(e, p, start, [](CEngine* x, int q) { return IsOpeningQuote(x, q); });
    *unmatched = open < 0 || open == start;
    if (*unmatched) return p;
    p = open - 1;
  }
  return p;
}

bool GroupTakesObject(CEngine* e, int pred) {
  CWordSlot* slot = GetSlotAt(e, I16(pred));
  if (slot == nullptr) return false;
  for (int a = 0; a < slot->Count(); ++a) {
    CWord* w = GetWordAtAlt(e, I16(pred), I16(a));
    if (w == nullptr || WordHasClassReading(e, w, 'v') == 0) continue;
    const int16_t type = WordGetCodeOfClass(e, w, 'v', kPosVerbFamily);
    const int16_t objects = WordGetCodeOfClass(e, w, 'v', 14);
    // The first verb alternative that meets either list decides, so order matters. The test
    // against 0 is needed because strchr also finds the terminating null.
    if (type != 0 && std::strchr("2xh", type) != nullptr) return false;
    if (objects != 0 && std::strchr("bpvdc", objects) != nullptr) return true;
  }
  return false;
}

}  // namespace subject_terms

}  // namespace es_en
