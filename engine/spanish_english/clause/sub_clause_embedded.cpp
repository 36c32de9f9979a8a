// OpenEmbeddedClause: level 0 framed around the embedded clause that the
// clause-structure pass has opened as level 1, either the words before it
// or, after a separator, the words after it.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/sub_clause_bounds.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/subject_search_terms.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace subject_terms;

namespace {

int EntryVerb(CEngine* e, int i) { return i >= 0 && i < SUB_CLAUSE_MAX && i <= e->subClauseLast ? e->subClauses[i].verb : -1; }
bool Separator(CEngine* e, int p) { return Valid(e, p) && IsSeparatorAt(e, I16(p)) != 0; }
bool Opener(CEngine* e, int p) { return Valid(e, p) && IsClauseOpenerAt(e, I16(p)) != 0; }
bool Adjective(CEngine* e, int p) { return Valid(e, p) && IsAdjectiveAt(e, I16(p)) != 0; }

// The sentence clause's first word, over a leading 0xE9 mark and an
// inverted question or exclamation mark.
int FirstClauseWord(CEngine* e) {
  int d = e->sentenceClauseStart;
  if (static_cast<unsigned char>(Cls(e, d)) == 0xE9) ++d;
  const unsigned char mark = static_cast<unsigned char>(Cls(e, d));
  if (mark == 0xAD || mark == 0xA8) ++d;
  return d;
}

// Step 3's test: level 0 goes on after the embedded clause.
bool TakesWordsAfter(CEngine* e, int s1, int cur, int last) {
  if (!(s1 == e->sentenceClauseStart || Separator(e, s1 - 1))) return false;
  if (cur == 0) return true;
  const int pred1 = e->predicate[1];
  return cur < last && !Separator(e, e->clauseEnd[1] + 1) && !(Valid(e, pred1) && IsInfinitiveWord(e, FirstAlt(e, pred1))) &&
         !Opener(e, s1) && !Opener(e, s1 + 1);
}

}  // namespace

void OpenEmbeddedClause(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k != 1) return;
  const int cur = e->subClauseCur, last = e->subClauseLast, d = FirstClauseWord(e);
  e->clauseEnd[0] = I16(e->clauseStart[1] - 1);
  if (cur > 1) {
    e->predicate[0] = I16(EntryVerb(e, cur - 2));
    e->subClauseCur = I16(cur - 2);
    e->clauseStart[0] = I16(DelimitSubClause(e, 0, -1) + 1);
    e->clauseEnd[0] = I16(e->clauseStart[1] - 1);  // the delimiting may have deleted a position
    e->subClauseCur = I16(cur);
    e->predicate[0] = I16(EntryVerb(e, cur - 1));
  } else {
    e->clauseStart[0] = I16(d);
  }
  const int s1 = e->clauseStart[1];
  if (TakesWordsAfter(e, s1, cur, last)) {
    e->predicate[0] = I16(EntryVerb(e, cur + 1));
    e->clauseStart[0] = I16(cur == 0 && s1 > d ? d : e->clauseEnd[1] + 1);
    e->clauseEnd[0] = I16(cur + 1 < last ? EntryVerb(e, cur + 2) - 1 : e->sentenceClauseEnd);
  } else if (cur >= 0 && Valid(e, EntryVerb(e, cur)) && EntryVerb(e, cur) < s1) {
    e->predicate[0] = I16(EntryVerb(e, cur));
  } else if (cur >= 0) {
    e->predicate[0] = I16(cur == 0 ? -1 : EntryVerb(e, cur - 1));
  }
  if (Valid(e, s1 - 2) && Adjective(e, s1 - 1) && Valid(e, s1) && GetSubordinatorCode3At(e, I16(s1)) == 'e' &&
      IsComma(e, s1 - 2) && !Adjective(e, s1 - 3)) {
    e->clauseStart[0] = I16(s1 - 1);
    e->predicate[0] = -1;
  }
}

}  // namespace es_en
