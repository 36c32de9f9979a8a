// A clause level continued after a coordination, with the silent copy of its
// opener where the second member leaves it out.
#include "engine/spanish_english/valency/clause_continuation.h"

#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace valency_positions;

namespace {

// The search state for one level. S and E are its first and last positions and are valid before
// Run is called. P is its predicate, c the current sub-clause, and Vprev and Vnext the verbs of
// the sub-clauses on either side; these verbs and P may be -1, so they need a Valid test before
// use.
struct Continuation {
  CEngine* e;
  int S, E, P, c, Vprev, Vnext;

  CWord* First(int p) const { return Valid(e, p) ? GetWordAtAlt(e, I16(p), 0) : nullptr; }
  bool Prep(int p) const { return IsClassAt(e, p, 'p'); }
  bool Infinitive(int p) const { return WordIsInfinitive(e, First(p)) != 0; }
  bool Subject(int p) const { return RoleAt(e, p) == 'S' || WordGetCode(e, WordAt(e, p), 405) == 'S'; }
  bool Share(int a, int b) const { return Valid(e, a) && Valid(e, b) && ClassesAgree(e, I16(a), I16(b)) != 0; }
  bool Opener(int p) const { return IsClauseOpenerAt(e, I16(p)) != 0; }
  // Asking this question can itself narrow the rows of the two words, so a call is not free of
  // effects even when the search ends in -1.
  bool Compatible(int a, int b) const {
    CWord* x = First(a);
    CWord* y = First(b);
    return x != nullptr && y != nullptr && KeepNumberCompatibleRows(e, x, y) != 0;
  }

  // A copy of the word at S goes in at q and stands for the word after it.
  bool SilentCopy(int q, bool placeholder) const {
    CWord* s = WordAt(e, S);
    if (s == nullptr || InsertWordAt(e, I16(q), s) == 0) return false;
    CWord* copy = WordAt(e, q);
    CWord* next = WordAt(e, q + 1);
    // The word that stood at q is now at q + 1, and the copy takes over its wordId. With S = 2 and
    // q = 6, the copy stands at 6 with the id of the word that moved to 7.
    if (copy != nullptr && next != nullptr) copy->wordId = next->wordId;
    if (placeholder) SetTranslationAt(e, I16(q), "@");
    return true;
  }

  // Handles a preposition with an infinitive, then a second infinitive without the preposition.
  // The first member may have one class 'm' word with code 19 'I' between the two, and the second
  // may start with such a word or with an adverb.
  int SecondInfinitive(int n) const {
    CWord* pw = First(P);
    if (!Valid(e, P) || !Infinitive(P) || FirstOf(e, pw, 'v', 429) == 'X' || !Prep(S)) return -1;
    if (!(P == S + 1 || (P == S + 2 && IsClassAt(e, S + 1, 'm') && WordGetCode(e, WordAt(e, S + 1), 19) == 'I')))
      return -1;
    const bool adverb = IsClassAt(e, n, 'd');
    const bool pronoun = IsClassAt(e, n, 'm') && WordGetCode(e, WordAt(e, n), 19) == 'I';
    if (!(Infinitive(n) || ((adverb || pronoun) && Infinitive(n + 1)))) return -1;
    // The opener is narrowed to its preposition reading before it is copied, so the copy does not
    // bring the other readings along.
    KeepPrepositionReadingAt(e, I16(S));
    // The copy goes after a leading adverb but before a leading pronoun. With an adverb at n = 6
    // and the infinitive at 7, it goes in at 7, the infinitive moves to 8, and 7 is the answer.
    const int q = adverb ? n + 1 : n;
    SilentCopy(q, true);
    return q;
  }

  // The last resort: the second member is recognised by its verb, which must share a class and be
  // number-compatible with the level's predicate. That requires a later sub-clause with a valid
  // verb.
  int AfterComma(int n) const {
    if (!Valid(e, n) || c >= e->subClauseLast || !Valid(e, Vnext)) return -1;
    if (ClassAt(e, E + 1) == ',' && !IsClassAt(e, E + 1, 'c')) {
      if (c > 0) {
        // When the next verb fits the verb of the previous sub-clause, the comma is not taken as a
        // continuation of this level.
        if (Compatible(Vprev, Vnext)) return -1;
      } else if (!IsClassAt(e, S, 'j') || FirstOf(e, WordAt(e, S), 'j', 3) == 'a' || ClassAt(e, S - 1) == ',' ||
                 (Valid(e, S - 3) && ClassAt(e, S - 3) == ',' && IsSeparatorAt(e, I16(S - 1)) != 0 &&
                  RoleAt(e, S - 2) == 'S')) {
        return -1;
      }
    }
    if (Subject(n) || Opener(n) || (Valid(e, n + 1) && Prep(n) && Opener(n + 1))) return -1;
    if (!Valid(e, P) || !Share(P, Vnext) || !Compatible(P, Vnext)) return -1;
    CWord* s = WordAt(e, S);
    const CHomonym* r = s != nullptr ? s->homonyms.GetAt(0) : nullptr;
    const TranslationVariant* t = r != nullptr ? r->GetAt(0) : nullptr;
    // The opener already has "@" as its first translation here, so SilentCopy is not asked to set
    // it.
    if (FirstOf(e, s, 'j', 3) == 'e' && t != nullptr && std::strcmp(t->text, "@") == 0) SilentCopy(n, false);
    // The answer is the word right after the comma or conjunction. When n is E + 2 and a copy was
    // inserted, that is the copy; when a comma and a conjunction made n E + 3, it is the
    // conjunction.
    return E + 2;
  }

  // The patterns are tried in a fixed order and the first match wins. The order matters because
  // SecondInfinitive and AfterComma can insert a word, after which the positions behind it no
  // longer hold.
  int Run() const {
    if (Valid(e, E + 1) && (ClassAt(e, E + 1) == ',' || ClassAt(e, E + 1) == 'c') &&
        FirstOf(e, WordAt(e, E + 1), 'c', 3) != '3') {
      int n = E + 2;
      // A comma followed by a conjunction counts as one link: with E = 5, a comma at 6 and a
      // conjunction at 7, the second member starts at 8.
      if (ClassAt(e, E + 1) == ',' && IsClassAt(e, E + 2, 'c')) n = E + 3;
      if (Valid(e, n + 2) && Prep(S) && PrepClassAt(e, S) == PrepClassAt(e, n) && !Subject(n + 1) &&
          Share(S + 1, n + 1))
        return n;
      if (Valid(e, n + 1) && Share(S, n) && !Subject(n) && (Opener(S) || Infinitive(S))) return n;
      if (Valid(e, n)) {
        const int q = SecondInfinitive(n);
        if (q >= 0) return q;
      }
      // The next two tests cover a preposition present in one member only. If just the first has
      // it, S + 1 is compared with n; if just the second has it, S is compared with n + 1 and the
      // answer skips that preposition.
      if (Valid(e, n + 1) && Prep(S) && !Subject(n) && Share(S + 1, n)) return n;
      if (Valid(e, n + 1) && Prep(n) && !Subject(n) && Share(S, n + 1)) return n + 1;
      return AfterComma(n);
    }
    // Without a comma or conjunction, two predicates that both have code 417 'i' and share a class
    // still continue the level, directly at E + 1.
    if (Valid(e, P) && FirstOf(e, WordAt(e, P), 'v', 417) == 'i' && c < e->subClauseLast && Valid(e, Vnext) &&
        FirstOf(e, WordAt(e, Vnext), 'v', 417) == 'i' && Share(P, Vnext))
      return E + 1;
    return -1;
  }
};

// The index is checked against the last sub-clause in use and against the array size, so the
// neighbours of the first and last sub-clause come back as -1.
int Verb(CEngine* e, int i) { return i >= 0 && i <= e->subClauseLast && i < SUB_CLAUSE_MAX ? e->subClauses[i].verb : -1; }

}  // namespace

int16_t FindClauseContinuation(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return -1;
  const int S = e->clauseStart[k], E = e->clauseEnd[k];
  if (!Valid(e, S) || !Valid(e, E)) return -1;
  const int c = e->subClauseCur;
  const Continuation r{e, S, E, e->predicate[k], c, Verb(e, c - 1), Verb(e, c + 1)};
  return I16(r.Run());
}

// The clause structure pass asks for the continuation by its own name.
int16_t FindCoordinatedContinuation(CEngine* e, int16_t k) { return FindClauseContinuation(e, k); }

}  // namespace es_en
