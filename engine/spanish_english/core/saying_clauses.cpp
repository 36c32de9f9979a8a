// Clauses of saying: seventeen punctuation patterns around a reporting
// clause, and the quoted sub-clause beside a verb of saying.
#include "engine/spanish_english/core/saying_clauses.h"

#include <cstring>
#include <iterator>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace valency_positions;

namespace {

constexpr char kQuote = '"';

bool InLevel(int k) { return k >= 0 && k < CLAUSE_LEVELS; }

// The class letter of the first reading of alternative i of slot p (i < 0
// counts from the end); 0 when either is missing.
char AltClass(CEngine* e, int p, int i) {
  CWordSlot* slot = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  if (slot == nullptr) return 0;
  const int n = slot->Count();
  const int at = i < 0 ? n + i : i;
  return at >= 0 && at < n ? WordGetClassLetter(e, slot->GetAt(at)) : 0;
}
char First(CEngine* e, int p) { return AltClass(e, p, 0); }
char Last(CEngine* e, int p) { return AltClass(e, p, -1); }
char NextToLast(CEngine* e, int p) { return AltClass(e, p, -2); }
int Count(CEngine* e, int p) {
  CWordSlot* slot = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  return slot != nullptr ? slot->Count() : 0;
}
// Code position 2 of the first reading of the word: '(' opening, ')' closing.
char Enclosure(CEngine* e, CWord* w) { return w != nullptr ? static_cast<char>(WordGetCode(e, w, 2)) : 0; }
bool IsClosingQuote(CEngine* e, CWord* w) {
  return w != nullptr && WordGetClassLetter(e, w) == kQuote && Enclosure(e, w) == ')';
}
// Letter 3 of the first conjunction reading at p is one of set.
bool ConjunctionCode3In(CEngine* e, int p, const char* set) {
  const int16_t letter = FirstOf(e, WordAt(e, p), 'c', 3);
  return letter != 0 && std::strchr(set, static_cast<char>(letter)) != nullptr;
}
// A joined quoted passage ending in a comma: quote ... quote ','.
bool JoinedQuoteThenComma(CEngine* e, int p, int minCount) {
  return First(e, p) == kQuote && Last(e, p) == ',' && Count(e, p) > minCount && NextToLast(e, p) == kQuote;
}

struct Clause {
  CEngine* e;
  int S, E, P, G;
  char C(int p) const { return ClassAt(e, p); }
  bool V(int p) const { return Valid(e, p); }
};

// Pattern 7: the clause start holds a joined passage that an opening
// quotation mark begins; it counts when the passage is closed, by its own
// last alternative or by a closing mark right after it.
bool OpenedQuoteClosed(const Clause& c) {
  if (Count(c.e, c.S) <= 1 || First(c.e, c.S) != kQuote) return false;
  CWordSlot* slot = GetSlotAt(c.e, I16(c.S));
  if (Enclosure(c.e, slot->GetAt(0)) != '(') return false;
  return IsClosingQuote(c.e, slot->GetAt(slot->Count() - 1)) || IsClosingQuote(c.e, WordAt(c.e, c.S + 1));
}

using Pattern = bool (*)(const Clause&);
constexpr Pattern kPatterns[] = {
    [](const Clause& c) { return c.V(c.S - 2) && c.C(c.S - 1) == ',' && Last(c.e, c.S - 2) == kQuote; },
    [](const Clause& c) { return c.V(c.S - 1) && JoinedQuoteThenComma(c.e, c.S - 1, 3); },
    [](const Clause& c) { return c.V(c.S - 2) && c.C(c.S - 1) == '-' && Last(c.e, c.S - 2) == ','; },
    [](const Clause& c) { return c.V(c.S - 1) && c.C(c.S - 1) == '-' && c.V(c.E + 1) && c.C(c.E + 1) == '-'; },
    [](const Clause& c) { return c.C(c.S) == '-' && c.V(c.E) && c.C(c.E) == '-'; },
    [](const Clause& c) { return JoinedQuoteThenComma(c.e, c.S, 3); },
    OpenedQuoteClosed,
    [](const Clause& c) {
      return c.V(c.S - 1) && (c.C(c.S - 1) == ',' || First(c.e, c.S) == ',' || Last(c.e, c.S - 1) == ',') &&
             ConjunctionCode3In(c.e, c.S, "12");
    },
    [](const Clause& c) { return c.S + 2 < c.P && c.C(c.P - 1) == ',' && c.C(c.P - 2) == kQuote; },
    // The candidate group must exist: an empty one (-1) would test position 0.
    [](const Clause& c) {
      return c.V(c.P - 1) && c.C(c.P - 1) == '-' && c.V(c.G) && c.V(c.G + 1) && c.C(c.G + 1) == '-';
    },
    [](const Clause& c) {
      return c.V(c.P - 2) && c.C(c.P - 1) == ',' && c.C(c.P - 2) == kQuote && RoleAt(c.e, c.P - 2) == 'S';
    },
    [](const Clause& c) {
      return c.V(c.P - 3) && c.C(c.P - 2) == ',' && c.P == c.G + 1 && c.C(c.P - 3) == kQuote &&
             RoleAt(c.e, c.P - 3) == 'S';
    },
    [](const Clause& c) {
      return c.V(c.P - 3) && c.C(c.P - 1) == '-' && c.C(c.P - 2) == ',' && c.C(c.P - 3) == kQuote &&
             RoleAt(c.e, c.P - 3) == 'S';
    },
    [](const Clause& c) { return c.V(c.S - 1) && c.C(c.S - 1) == ',' && c.S == c.P; },
    [](const Clause& c) {
      return c.V(c.S - 1) && Last(c.e, c.S - 1) == ',' && Count(c.e, c.S - 1) > 2 && NextToLast(c.e, c.S - 1) == kQuote;
    },
    // The word after the clause start must exist.
    [](const Clause& c) { return Last(c.e, c.S) == kQuote && c.V(c.S + 1) && c.C(c.S + 1) == ','; },
    [](const Clause& c) { return c.P == c.S + 1 && ConjunctionCode3In(c.e, c.P - 1, "1"); },
};
static_assert(std::size(kPatterns) == 17);

}  // namespace

bool WordIsVerbOfSaying(CEngine* engine, CWord* word) {
  return word != nullptr && WordHasVerbCode13Or131In(engine, word, "oz") != 0;
}

int16_t IsReportingClause(CEngine* engine, int16_t k) {
  if (engine == nullptr || !InLevel(k) || WordListStage(engine)) return 0;
  const Clause c{engine, engine->clauseStart[k], engine->clauseEnd[k], engine->predicate[k],
                 engine->candidateGroup[k].word};
  if (!c.V(c.P) || !c.V(c.S) || !WordIsVerbOfSaying(engine, WordAt(engine, c.P))) return 0;
  for (Pattern pattern : kPatterns)
    if (pattern(c)) return 1;
  return 0;
}

namespace {

bool EntryVerbIsSaying(CEngine* e, int entry) {
  if (entry < 0 || entry > e->subClauseLast || entry >= SUB_CLAUSE_MAX) return false;
  return WordIsVerbOfSaying(e, WordAt(e, e->subClauses[entry].verb));
}

}  // namespace

int16_t IsQuotedByReportingVerb(CEngine* engine, int16_t k) {
  if (engine == nullptr || !InLevel(k) || WordListStage(engine)) return 0;
  CEngine* e = engine;
  const int c = e->subClauseCur;
  const int P = e->predicate[k];
  if (c > 0 && EntryVerbIsSaying(e, c - 1)) {
    for (int x = e->subClauses[c - 1].verb + 1; x < P; ++x) {
      if (IsClauseOpenerAt(e, I16(x)) == 0) continue;
      if (ClassAt(e, x + 1) != ',') return 0;
      break;
    }
    return 1;
  }
  if (c >= 0 && c < e->subClauseLast && EntryVerbIsSaying(e, c + 1)) {
    const int V = e->subClauses[c + 1].verb;
    bool closed = false;
    for (int x = P + 1; x < V; ++x) closed = closed || IsClosingQuote(e, WordAt(e, x));
    if (!closed) return 0;
    for (int x = P + 1; x < V; ++x)
      if (IsClauseOpenerAt(e, I16(x)) != 0) return 0;
    return 1;
  }
  return 0;
}

}  // namespace es_en
