// Helpers shared by the clause-government searches: the governed clause
// after a governor and the preposition test of an entry.
#include "engine/spanish_english/valency/clause_government_internal.h"
#include "engine/spanish_english/core/clause_navigation.h"

namespace es_en {

namespace clause_government {

// Finds the clause that depends on a governor and tests a preposition against the letter of an
// entry. The opener f comes from s, or from stepping over the prepositions after d; the
// preposition just before it goes into g.pr, and the clause's verb into g.v. When no verb is found
// the answer is false although g.f and g.pr are already filled. The -1 stored for a missing
// preposition is the value the test reads as "none".
bool LocateGovernedClause(CEngine* e, int d, int s, int& c, CGoverned& g) {
  int f = -1;
  if (Valid(e, s)) {
    f = s;
  } else {
    int p = d + 1;
    while (Valid(e, p) && !IsSubordinatorE(e, p) && IsPrepositionAt(e, I16(p)) != 0) ++p;
    if (IsSubordinatorE(e, p)) f = p;
  }
  if (!Valid(e, f) || !IsClassAt(e, f, 'j')) return false;
  if (CHomonym* h = FirstHomonym(WordAt(e, f)); h != nullptr && h->grammarCode[19] == 'L') return false;
  g.f = f;
  g.pr = Valid(e, f - 1) && IsPrepositionAt(e, I16(f - 1)) != 0 ? f - 1 : -1;
  const bool sentence = !WordListStage(e);
  int q = FindNextVerbOrOpener(e, I16(f), 1);
  if (sentence && c == -1) c = 1;
  if (sentence && !Valid(e, q) && c == 1 && e->predicate[1] > f) q = e->predicate[1];
  // An opener with role 'S' takes its verb from the alternatives of its own slot, so q is not used
  // for it.
  if (sentence && RoleAt(e, f) == 'S') {
    CWordSlot* slot = SlotAt(e, f);
    for (int j = 0; j < slot->Count() && g.v == nullptr; ++j)
      if (WordIsVerb(e, slot->GetAt(j)) != 0) g.v = slot->GetAt(j);
  } else if (Valid(e, q)) {
    g.v = sentence ? FirstAlt(e, q) : WordAt(e, q);
  }
  return g.v != nullptr;
}

bool PrepositionFits(CEngine* e, char letter, int pr, bool allowBang) {
  if (letter == '!') return allowBang && pr >= 0;
  if (letter == 0) return pr < 0;
  const char code = static_cast<char>(PrepClassAt(e, pr));
  // Code '0' fits no entry, not even one whose letter is '0'.
  return pr >= 0 && code != '0' && code == letter;
}

}  // namespace clause_government

}  // namespace es_en
