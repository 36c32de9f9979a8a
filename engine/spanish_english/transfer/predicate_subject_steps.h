// The state of one subject search (MatchPredicateSubject) and its steps:
// candidate collection (predicate_subject_search.cpp), the clitic context
// (predicate_subject_clitics.cpp) and the choice (predicate_subject_choice.cpp).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_area.h"
#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/transfer/predicate_subject_internal.h"

namespace es_en {

namespace predicate_args {

struct SubjectSearch : LevelWords {
  int16_t P = -1;
  int16_t cur = 0, first = 0, last = 0;  // alternatives of the predicate's slot
  GroupSlot tmpl{};                      // the subject template
  bool tmplFound = false;
  GovernmentFrame key{};                 // the frame key
  bool keyFound = false;
  int n = 0;                             // candidates held

  GroupSlot& S(int i) const { return e->subjects[k][i]; }
  int X(int i) const { return i >= 0 && i < n ? S(i).word : -1; }
  bool Full() const { return n >= kSubjectSlots; }
  bool Compound() const { return first != last; }
  CWord* FirstW() const { return Alt(P, first); }
  CWord* LastW() const { return Alt(P, last); }
  CHomonym* FirstReading() const { return FirstHomonym(FirstW()); }

  // A copy of the template into the next free slot with word x.
  void Record(int x, char kind = 0) {
    if (Full() || !Valid(x)) return;
    S(n) = tmpl;
    S(n).word = I16(x);
    if (kind != 0) S(n).govCode = kind;
    ++n;
  }
  void Remove(int i) {
    if (i < 0 || i >= n) return;
    for (int j = i; j + 1 < n; ++j) S(j) = S(j + 1);
    S(n - 1).word = -1;
    --n;
  }
  void EmptyAll() {
    for (int i = 0; i < kSubjectSlots; ++i) S(i).word = -1;
    n = 0;
  }
  GroupSlot* Choose(int i, GroupSlot* out) {
    if (i > 0 && i < n) S(0) = S(i);
    for (int j = 1; j < kSubjectSlots && Valid(S(j).word); ++j) S(j).word = -1;
    n = Valid(S(0).word) ? 1 : 0;
    *out = S(0);
    return out;
  }
  GroupSlot* ChooseNone(GroupSlot* out) {
    for (int j = 0; j < kSubjectSlots && Valid(S(j).word); ++j) S(j).word = -1;
    S(0).word = -1;
    n = 0;
    *out = S(0);
    return out;
  }
};

// What the clitic context leaves the search to do.
enum class CliticOutcome { kGoOnWithStep11, kSkipStep11, kReturned };

// The clitic context rules; kReturned when rule d made slot 0 the subject.
CliticOutcome ApplyCliticContext(SubjectSearch& s);
// Clean-up, ranking and choice of the collected candidates.
GroupSlot* ChooseSubject(SubjectSearch& s, GroupSlot* out);

}  // namespace predicate_args

}  // namespace es_en
