// From a governed word left to the verb that governs it.
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/government_search_internal.h"

namespace es_en {

using namespace government_search;

namespace {

bool Comma(CEngine* e, int p) { return ClassAt(e, p) == ','; }
bool OpenerOrDelimiter(CEngine* e, int p) { return IsClauseOpenerAt(e, I16(p)) != 0 || Delimiter(e, p); }
bool QuoteOrBracket(CEngine* e, int p) {
  const char c = ClassAt(e, p);
  return c == '"' || c == '(' || c == ')';
}

struct Governor {
  GovernmentEntry entry = EmptyGovernmentEntry();
  int position = -1;
};

Governor Ask(CEngine* e, int a, char kind, int x) {
  return Governor{FindGovernment(e, I16(a), kind, I16(x), -1), a};
}

// Kinds 'a' and 'e': adverbs, nouns and comma pairs are passed.
Governor ComplementGovernor(CEngine* e, int x, char kind) {
  bool noun = false;
  for (int a = x - 1; Valid(e, a); --a) {
    if (Is(e, a, 'v')) return Ask(e, a, kind, x);
    if (Is(e, a, 'd') || HasInAt(e, a, 'd', 4, "xzwj")) continue;
    if (HasAt(e, x, 'a', kPosSecondSemantic, '2') && Is(e, a, 't') && Is(e, a - 1, 'v')) return Ask(e, a - 1, 'a', x);
    if (OpenerOrDelimiter(e, a)) break;
    if (Is(e, a, 'n')) {
      noun = true;
      continue;
    }
    if (Is(e, a, 't') && !noun) break;
    if (Comma(e, a)) {
      int c = a - 1;
      while (Valid(e, c) && !Comma(e, c)) --c;
      if (!Valid(e, c)) break;
      a = c;  // the loop steps to just before it
      continue;
    }
    if (Is(e, a, 'c') || (Is(e, a, 's') && SingleClass(e, a) && !noun) || QuoteOrBracket(e, a)) break;
  }
  return Governor{};
}

// The first word of the noun group whose head is c: its pre-modifiers.
int GroupStart(CEngine* e, int c) {
  int s = c;
  while (Valid(e, s - 1) && (Is(e, s - 1, 't') || Is(e, s - 1, 's') || Is(e, s - 1, 'a') || Is(e, s - 1, 'h'))) --s;
  return s;
}

// Kind 'n': adverbs, prepositions and whole noun groups are passed.
Governor ObjectGovernor(CEngine* e, int x) {
  bool groupPassed = false;
  for (int a = x - 1; Valid(e, a); --a) {
    if (Is(e, a, 'v')) return Ask(e, a, 'n', x);
    if (Is(e, a, 'd') || Is(e, a, 'p') || (!groupPassed && IsPreModifierOf(e, I16(a), I16(x)) != 0)) continue;
    if (OpenerOrDelimiter(e, a)) break;
    const int c = FindGroupNoun(e, a + 1, 0, 'a');
    if (Valid(e, c) && c <= a) {
      if (Is(e, c, 'v') && (HasAt(e, c, 'v', kPosVerbFamily, '2') || GroupStart(e, c) == c)) {
        const Governor g = Ask(e, c, 'n', x);
        if (Valid(e, g.entry.position)) return g;
      }
      a = GroupStart(e, c);  // the loop steps to just before the group
      groupPassed = true;
      continue;
    }
    if (Is(e, a, 'a') || Is(e, a, 'm')) continue;
    break;
  }
  return Governor{};
}

}  // namespace

void FindGoverningWord(CEngine* e, ComplementSlot* out, int16_t x, char kind, int16_t* governor) {
  Governor g;
  if (Valid(e, x)) g = kind == 'n' ? ObjectGovernor(e, x) : ComplementGovernor(e, x, kind);
  if (out != nullptr) *out = g.entry;
  if (governor != nullptr) *governor = I16(g.position);
}

int16_t FindGoverningWordPos(CEngine* e, int16_t x, char kind) {
  GovernmentEntry g;
  int16_t governor = -1;
  FindGoverningWord(e, &g, x, kind, &governor);
  return g.kindLetter != 0 ? governor : I16(-1);
}

}  // namespace es_en
