// Clauses set off by dashes or brackets, and whether two words can be the
// same kind of word (the members of a coordinated relative clause).
#include <cstring>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/clause_structure_internal.h"

namespace es_en {

using namespace clause_structure;

namespace {

// A dash-class mark (class letter '-') whose code from letter 2 starts with ch.
bool IsBracket(CEngine* e, int p, char ch) {
  // Brackets share the class letter of dashes, so only the code tells them apart. A mark with role
  // 'S' never matches.
  if (!IsDash(e, p) || Role(e, p) == 'S') return false;
  const char* code = GetCodeFrom2At(e, I16(p));
  return code != nullptr && code[0] == ch;
}
// A dash itself (not a bracket of the dash class) not marked 'S'.
bool IsOpenDash(CEngine* e, int p) {
  return IsDash(e, p) && Role(e, p) != 'S' && !IsBracket(e, p, '(') && !IsBracket(e, p, ')');
}

bool SayingVerb(CEngine* e, int v) {
  CWord* w = Cur(e, v);
  return WordCodeIn(e, w, 'v', 13, "oz") || WordCodeIn(e, w, 'v', 131, "oz");
}

int16_t EntryFirst(CEngine* e, int i) { return i == 0 ? e->sentenceClauseStart : I16(Verb(e, i - 1) + 1); }
int16_t EntryLast(CEngine* e, int i) { return i >= e->subClauseLast ? e->sentenceClauseEnd : I16(Verb(e, i + 1) - 1); }

// A relative clause after "noun -": a dash closes it within the entry.
bool DashFramedRelative(CEngine* e, int i, int16_t v) {
  // Searches back from the verb for dash, noun, 'q' pronoun, then forwards for the closing dash:
  // for example a dash at 4, noun at 5, pronoun at 6, verb at 8 and dash at 11. A separator stops
  // either search, but the forward one tests for a dash first.
  for (int p = v - 1; p >= EntryFirst(e, i) && Valid(e, p); --p) {
    if (IsSeparatorAt(e, I16(p)) != 0) break;
    if (!(HasPronounCode3At(e, I16(p), 'q') != 0 && IsDash(e, p - 2) && Is(e, p - 1, 'n'))) continue;
    for (int q = v + 1; q <= EntryLast(e, i) && Valid(e, q); ++q) {
      if (IsDash(e, q)) return true;
      if (IsSeparatorAt(e, I16(q)) != 0) break;
    }
  }
  return false;
}

}  // namespace

// Dashes around verbs are tried before brackets. A result of -1 can still carry an entry to start
// from, and a returned position with entry -1 means a bracket group without a table verb.
int16_t FindInsertedClause(CEngine* e, int16_t* entry) {
  if (e == nullptr || e->sentence == nullptr) return -1;
  for (int i = 0; i <= e->subClauseLast && i < SUB_CLAUSE_MAX; ++i) {
    const int16_t v = Verb(e, i);
    if (!Valid(e, v)) continue;
    // With the verb at 6, the dashes stand at 5 and 7, or at 5 and 8 with a noun of the listed
    // classes at 7.
    if (IsOpenDash(e, v - 1) && SayingVerb(e, v) &&
        (IsOpenDash(e, v + 1) || (IsOpenDash(e, v + 2) && HasNounSemClassInAt(e, I16(v + 1), "apnxy") != 0))) {
      if (entry != nullptr) *entry = I16(i);
      return I16(v - 1);
    }
    if (DashFramedRelative(e, i, v)) {
      if (entry != nullptr) *entry = I16(i);
      return -1;
    }
  }
  int open = -1, close = -1;
  for (int p = e->sentenceClauseStart + 1; p <= e->sentenceClauseEnd - 1 && Valid(e, p); ++p)
    if (IsBracket(e, p, '(')) {
      open = p;
      break;
    }
  if (open < 0) return -1;
  // Starting at open + 2 demands at least one word inside the brackets.
  for (int p = open + 2; p <= e->sentenceClauseEnd - 1 && Valid(e, p); ++p)
    if (IsBracket(e, p, ')')) {
      close = p;
      break;
    }
  if (close < 0) return -1;
  // A group holding a table verb is not reported, and entry stays untouched.
  for (int i = 0; i <= e->subClauseLast && i < SUB_CLAUSE_MAX; ++i)
    if (Verb(e, i) > open && Verb(e, i) < close) return -1;
  if (entry != nullptr) *entry = -1;
  return I16(open);
}

int16_t ClassesAgree(CEngine* e, int16_t a, int16_t b) {
  CWord* wa = Cur(e, a);
  CWord* wb = Cur(e, b);
  if (wa == nullptr || wb == nullptr) return 0;
  char kept[25] = {};
  int count = 0;
  char previous = 0;
  for (int j = 0, collected = 0; j < wa->homonyms.Count() && collected < 24; ++j) {
    const char c = wa->homonyms.GetAt(j)->partOfSpeech;
    // Skips a repeated class only when the readings are adjacent.
    if (c == previous) continue;
    previous = c;
    ++collected;
    if (WordHasClassReading(e, wb, c) != 0) kept[count++] = c;
  }
  if (count > 0 && kept[0] == 'm' && Code(e, a, 'm', 3) != Code(e, b, 'm', 3)) return 0;
  if (HasCode(e, a, 'm', 3, 'q') && HasCode(e, b, 'm', 3, 'q') &&
      UnifyFeatures(e, wa, 'm', wb, 'm', '?', 1, 2, -1, -1) == 0)
    return 0;
  if (Is(e, a, 'v') && Is(e, b, 'v') && RunShareVerbForm(e, a, b) == 0) return 0;
  if (count == 0) return 0;
  // Pruning waits until all refusals are past, and happens only when one class is left; with two
  // or more, both words stay ambiguous.
  if (count == 1) {
    WordKeepClassReading(e, wa, kept[0]);
    WordKeepClassReading(e, wb, kept[0]);
  }
  return 1;
}

}  // namespace es_en
