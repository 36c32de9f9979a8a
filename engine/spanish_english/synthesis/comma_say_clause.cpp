// How an embedded clause of level 1 hangs on what precedes it: a reporting
// clause behind a comma, a comparative clause, a clause governed through a
// preposition, or a clause opened by "the fact that". The rules choose the
// attachment position X; the clause is stamped with its level digit, its
// transfer runs and its positions become one.
#include <cstring>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/synthesis/comma_say_clause.h"
#include "engine/spanish_english/synthesis/comma_say_clause_words.h"
#include "engine/spanish_english/synthesis/fact_that.h"
#include "engine/spanish_english/valency/clause_government.h"
#include "engine/spanish_english/valency/clause_transfer.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

using namespace comma_say;

namespace {

struct CCommaSay {
  CEngine* e;
  int16_t v;
  int a;
  int N = 0;
  int X = 0;
  int f = -1;  // the noun alternative at a - 1 that a coordinated comparison links to
  bool frame = true;

  int E() const { return e->clauseEnd[v]; }
  int P() const { return e->predicate[v]; }
  bool NoPredicate() const { return !Valid(e, P()); }
  bool SubE(int p) const { return SubCode3(e, p) == 'e'; }
  bool Relative19(int p) const { return Code(e, p, 19) == 'L'; }
  GovernmentRecord& Opener() const { return e->openerFrame[v]; }

  // The level digit at 407 of w and at 411 of the last word of the clause end.
  void Stamp(CWord* w) const {
    const char d = static_cast<char>('1' + e->clauseCounter);
    if (w != nullptr) WordSetCode(e, w, 407, d);
    if (CWord* last = LastAt(e, E())) WordSetCode(e, last, 411, d);
  }
  void StampAt(int p) const { Stamp(Valid(e, p) ? GetWordAt(e, I16(p)) : nullptr); }

  // The opener record of a clause governed through the preposition at N - 1.
  void Govern(char cls) const {
    ClauseGovernmentEntry found{};
    FindPrepGovernment(e, &found, I16(N - 2), cls, I16(N), v);
    static_assert(sizeof(GovernmentRecord) <= sizeof(ClauseGovernmentEntry));
    std::memcpy(static_cast<void*>(&Opener()), &found, sizeof(GovernmentRecord));
  }
  // A governed clause: the governor keeps its clause-governing readings, the
  // preposition is translated and the governed clause rule runs.
  void GovernedClause() const {
    if (CWord* governor = GetWordAt(e, I16(N - 2))) WordKeepByShortCode(e, governor, "\x06");
    TranslatePrepositionAt(e, I16(N - 1), Opener().letters[0], static_cast<unsigned char>(Opener().letters[1]));
    TranslateFactThat(e, v);
  }
};

// Step 3: the noun alternative f of the group before the clause.
void FindNounAlternative(CCommaSay& r) {
  CEngine* e = r.e;
  if (!Noun(e, r.a - 1)) return;
  CWordSlot* s = Slot(e, r.a - 1);
  int g = -1;
  for (int i = 0; i < s->Count() && g < 0; ++i) {
    CWord* w = s->GetAt(i);
    if (WordHasAdjectiveCode31(e, w, 'q') != 0 || WordHasPronAdjectiveCode7(e, w, 'q') != 0 ||
        WordGetPronAdjectiveCode8(e, w) == 'l')
      g = i;
  }
  if (g < 0) return;
  if (WordHasAdjectiveCode6In(e, s->GetAt(g), "abde") != 0) {
    for (int i = g; i >= 0 && r.f < 0; --i)
      if (WordIsNoun(e, s->GetAt(i)) != 0) r.f = i;
  } else {
    for (int i = g; i < s->Count() && r.f < 0; ++i)
      if (WordIsNoun(e, s->GetAt(i)) != 0) r.f = i;
  }
}

// Same preposition letter 3 at positions x and y.
bool SamePrep(CEngine* e, int x, int y) { return PrepCode3(e, x) == PrepCode3(e, y); }

struct Rule {
  bool (*when)(CCommaSay&);
  void (*act)(CCommaSay&);
};

void Comparative(CCommaSay& r, int x) {
  TranslateComparativeConjunction(r.e, I16(r.N));
  r.X = x;
}
void StampedComparative(CCommaSay& r) {
  r.StampAt(r.N);
  Comparative(r, r.N - 2);
}
void ComparativeAtN1(CCommaSay& r) { Comparative(r, r.N - 1); }

// Rules 2 to 15 in their order; the first whose test holds acts.
constexpr Rule kRules[] = {
    // 2: "... de lo que" after a comparative word.
    {[](CCommaSay& r) {
       return r.Relative19(r.N) && Valid(r.e, r.N - 2) && PrepCode3(r.e, r.N - 1) == 'd' &&
              ComparativeWord(r.e, LastAt(r.e, r.N - 2));
     },
     StampedComparative},
    // 3: the same after a comparative pronominal adjective.
    {[](CCommaSay& r) {
       return r.Relative19(r.N) && Valid(r.e, r.N - 2) && PrepCode3(r.e, r.N - 1) == 'd' &&
              WordHasPronAdjectiveCode7(r.e, FirstAt(r.e, r.N - 2), 'q') != 0;
     },
     StampedComparative},
    // 4: a clause marked 'H' behind a comma or a conjunction.
    {[](CCommaSay& r) {
       return Valid(r.e, r.N - 1) && (ClassOf(r.e, r.N - 1) == ',' || IsConjunctionAt(r.e, I16(r.N - 1)) != 0) &&
              Code(r.e, r.N, 403) == 'H';
     },
     [](CCommaSay& r) { r.X = r.N - 2; }},
    // 5: a comparative word right before the subordinator.
    {[](CCommaSay& r) {
       const char c19 = Code(r.e, r.N, 19);
       return Valid(r.e, r.N - 1) && r.NoPredicate() && ComparativeWord(r.e, LastAt(r.e, r.N - 1)) && r.SubE(r.N) &&
              c19 != 'L' && c19 != 'T';
     },
     ComparativeAtN1},
    // 6: comparative word, noun, subordinator, noun or pronoun.
    {[](CCommaSay& r) {
       CEngine* e = r.e;
       return Valid(e, r.N - 2) && r.SubE(r.N) && r.NoPredicate() &&
              (HasAdverbCode5At(e, I16(r.N - 2), 'q') != 0 || HasAdjectiveCode31At(e, I16(r.N - 2), 'q') != 0) &&
              Noun(e, r.N - 1) && NounOrPronoun(e, r.N + 1);
     },
     [](CCommaSay& r) {
       r.StampAt(r.N);
       TranslateComparativeConjunction(r.e, I16(r.N));
       if (WordIsArticle(r.e, FirstAt(r.e, r.N - 1)) != 0) {
         r.X = r.N - 1;
       } else {
         JoinPositionRange(r.e, I16(r.N - 2), I16(r.N - 1), I16(r.N - 1));
         r.X = r.N - 2;
       }
     }},
    // 7: the noun group before the subordinator carries the comparison.
    {[](CCommaSay& r) {
       CEngine* e = r.e;
       return Valid(e, r.N - 1) && Valid(e, r.N + 1) && r.NoPredicate() && r.f >= 0 && r.SubE(r.N) &&
              (NounOrPronoun(e, r.N + 1) || Preposition(e, r.N + 1));
     },
     [](CCommaSay& r) {
       CEngine* e = r.e;
       if (Pronoun(e, r.N + 1) || CanBeCoordinated(e, I16(r.N - 1), I16(r.N + 1)) == 0)
         r.StampAt(r.N);
       else
         SetLinkAt(e, I16(r.N + 1), I16(r.N - 1), I16(r.f));
       Comparative(r, r.N - 1);
     }},
    // 8: a clause governed by a noun through a preposition.
    {[](CCommaSay& r) {
       return r.SubE(r.N) && Valid(r.e, r.N - 2) && Preposition(r.e, r.N - 1) && Noun(r.e, r.N - 2) &&
              !Valid(r.e, r.Opener().word);
     },
     [](CCommaSay& r) {
       r.Govern('n');
       r.Stamp(FirstAt(r.e, r.N - 1));
       r.X = r.N - 2;
       if (r.Opener().value == 0)
         r.X = r.N;
       else
         r.GovernedClause();
     }},
    // 9: comparative pron. adj., same preposition on both sides.
    {[](CCommaSay& r) {
       CEngine* e = r.e;
       return Valid(e, r.N - 3) && Valid(e, r.N + 2) && r.NoPredicate() &&
              WordHasPronAdjectiveCode7(e, FirstAt(e, r.N - 3), 'q') != 0 && r.SubE(r.N) &&
              SamePrep(e, r.N - 2, r.N + 1) && NounOrPronoun(e, r.N - 1) && NounOrPronoun(e, r.N + 2);
     },
     ComparativeAtN1},
    // 10: a preposition and a noun close the clause.
    {[](CCommaSay& r) {
       CEngine* e = r.e;
       return Valid(e, r.N - 3) && Valid(e, r.N + 2) && r.NoPredicate() && r.N + 2 == r.E() && r.SubE(r.N) &&
              Preposition(e, r.N + 1) && NounOrPronoun(e, r.N + 2);
     },
     ComparativeAtN1},
    // 11: joined groups with the same preposition on both sides.
    {[](CCommaSay& r) {
       CEngine* e = r.e;
       return Valid(e, r.N - 2) && Valid(e, r.N + 1) && r.NoPredicate() &&
              WordHasPronAdjectiveCode7(e, FirstAt(e, r.N - 2), 'q') != 0 && r.SubE(r.N) &&
              Role(e, r.N - 1) == 'S' && Role(e, r.N + 1) == 'S' &&
              WordGetPrepositionCode3(e, FirstAt(e, r.N - 1)) == WordGetPrepositionCode3(e, FirstAt(e, r.N + 1));
     },
     ComparativeAtN1},
    // 12: comparative adverb, same preposition on both sides.
    {[](CCommaSay& r) {
       CEngine* e = r.e;
       return Valid(e, r.N - 3) && Valid(e, r.N + 2) && r.NoPredicate() &&
              HasAdverbCode5At(e, I16(r.N - 3), 'q') != 0 && r.SubE(r.N) && SamePrep(e, r.N - 2, r.N + 1) &&
              NounOrPronoun(e, r.N - 1) && NounOrPronoun(e, r.N + 2);
     },
     ComparativeAtN1},
    // 13: a noun whose group is marked 'o' at pron. adj. letter 8.
    {[](CCommaSay& r) {
       return r.SubE(r.N) && Noun(r.e, r.N - 1) && WordGetPronAdjectiveCode8(r.e, FirstAt(r.e, r.N - 1)) == 'o';
     },
     ComparativeAtN1},
    // 14: infinitive compared with an infinitive predicate.
    {[](CCommaSay& r) {
       CEngine* e = r.e;
       if (!r.SubE(r.N) || !r.NoPredicate() || !Valid(e, r.N + 1) || IsWordInClause(e, I16(r.N + 1), r.v) == 0 ||
           Role(e, r.N + 1) != 'S')
         return false;
       const int j = FindNextVerbAlternative(e, I16(r.N + 1), -1);
       if (WordIsInfinitive(e, AltAt(e, r.N + 1, j)) == 0) return false;
       const int p0 = r.v >= 1 ? e->predicate[r.v - 1] : -1;
       CWordSlot* s = Slot(e, p0);
       return s != nullptr && WordIsInfinitive(e, AltAt(e, p0, s->third)) != 0;
     },
     [](CCommaSay& r) { Comparative(r, r.N); }},
    // 15: a clause governed by an adjective through a preposition.
    {[](CCommaSay& r) {
       return r.SubE(r.N) && Valid(r.e, r.N - 2) && Preposition(r.e, r.N - 1) && IsAdjectiveAt(r.e, I16(r.N - 2)) != 0;
     },
     [](CCommaSay& r) {
       r.Govern('a');
       r.X = r.N - 2;
       if (r.Opener().value != 0)
         r.GovernedClause();
       else
         r.X = r.N;
     }},
};
static_assert(sizeof kRules / sizeof kRules[0] == 14);

// Rule 16: no rule matched; the frame flag stays as it is.
void Otherwise(CCommaSay& r) {
  CEngine* e = r.e;
  r.X = r.N;
  const int s = e->clauseStart[r.v];
  if (Valid(e, r.Opener().word) && Valid(e, r.Opener().predicatePos)) {
    r.Stamp(FirstAt(e, s));
    return;
  }
  const bool factThat =
      SubCode3(e, s) == 'e' && Code(e, s, 19) == 'T' && !Preposition(e, s - 1);
  if (!factThat) {
    CWord* first = FirstAt(e, s);
    const bool skip = first != nullptr &&
                      (WordHasPronounCode3(e, first, '9') != 0 || WordGetPronAdjectiveCode8(e, first) == 'u');
    r.Stamp(FirstAt(e, skip ? s + 1 : s));
    return;
  }
  KeepSubordinatorReadingAt(e, I16(s));
  SetTranslationAt(e, I16(s), "the fact that");
}

// Step 5: the clause transfer and the join.
void Finish(CCommaSay& r, char* state) {
  CEngine* e = r.e;
  TransferClause(e, r.v, 'S', I16(r.X));
  const int s = e->clauseStart[r.v];
  if (Valid(e, s) && r.P() == s && Valid(e, s - 1) && Role(e, s - 1) == 'S' &&
      WordClass(e, FirstAt(e, s - 1)) == '"' && WordClass(e, LastAt(e, s - 1)) != '"')
    r.X = s - 1;
  const GovernmentRecord& o = r.Opener();
  const int g = o.predicatePos;
  const int end = r.E();
  if (Valid(e, o.word) && Valid(e, g) && Noun(e, g) && g < e->clauseStart[r.v] && g <= end) {
    if (JoinPositionRange(e, I16(g), I16(end), I16(g)) != nullptr && state != nullptr) *state = 'A';
    return;
  }
  if (!Valid(e, r.X) || !Valid(e, end) || r.X > end) return;
  CWordSlot* joined = JoinPositionRange(e, I16(r.X), I16(end), I16(r.X));
  if (joined != nullptr && r.frame) joined->role = 'S';
}

}  // namespace

void TranslateCommaSayClause(CEngine* e, int16_t v, int16_t a, char* state) {
  if (e == nullptr || e->sentence == nullptr || v < 1 || v >= CLAUSE_LEVELS || !Valid(e, a)) return;
  CCommaSay r{e, v, a};
  const int E = r.E();
  if (!Valid(e, E)) return;
  // Step 1: a reporting clause: the comma and the clause become one position.
  if (ClassOf(e, a) == ',' && HasVerbCode13Or131InAt(e, I16(a + 1), "oz") != 0 &&
      WordIsInfinitive(e, FirstAt(e, a + 1)) == 0) {
    if (a <= E) JoinPositionRange(e, a, I16(E), a);
    return;
  }
  // Step 2: past a comma, a conjunction and a comma.
  if (r.a < E && ClassOf(e, r.a) == ',') ++r.a;
  if (r.a < E && IsConjunctionAt(e, I16(r.a)) != 0) ++r.a;
  if (r.a < E && ClassOf(e, r.a) == ',') ++r.a;
  r.N = r.a;
  FindNounAlternative(r);
  // Rule 1: "de lo que" after a comparative; the search goes on from a - 1.
  if (Valid(e, r.N + 1) && r.Relative19(r.N + 1) && Valid(e, r.a - 1) && PrepCode3(e, r.N) == 'd' &&
      ComparativeWord(e, LastAt(e, r.a - 1))) {
    r.StampAt(r.N);
    TranslateComparativeConjunction(e, I16(r.N + 1));
    r.frame = false;
    r.N = r.a - 1;
  }
  r.X = r.N - 2;
  bool matched = false;
  for (const Rule& rule : kRules) {
    if (!rule.when(r)) continue;
    rule.act(r);
    matched = true;
    break;
  }
  if (matched)
    r.frame = false;
  else
    Otherwise(r);
  Finish(r, state);
}

}  // namespace es_en
