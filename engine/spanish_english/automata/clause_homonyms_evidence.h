// Internal header of the clause-stage settling of a pronoun-or-subordinator
// word: the evidence context the steps share, the level-0 operations they
// call, and the three step families (one file each).
//
// Positions are 0-based sentence positions; a test that names a position
// that does not exist fails. Class letters as in rule_vocabulary.h ('e'
// participle, 'i' infinitive, 'g' gerund). Weights: +m i adds weight i of
// row 12 to the pronoun support, -m of row 13 to its opposition, +j of row 18
// and -j of row 19 to the subordinator's.
#pragma once

#include <cstdint>

#include "engine/spanish_english/automata/clause_homonyms.h"
#include "engine/spanish_english/core/frame_records.h"

namespace es_en {

class CEngine;
class CWord;

namespace clausepos {

class CEvidence {
 public:
  CEvidence(CEngine* engine, int16_t position);

  CEngine* const e;
  const int16_t p;
  ClauseClassSums sums;

  // --- Weights (each added `times` times, trained with the rule's direction) ---
  void ForPronoun(int index, int times = 1);
  void AgainstPronoun(int index, int times = 1);
  void ForSubordinator(int index, int times = 1);
  void AgainstSubordinator(int index, int times = 1);

  // --- Words ---------------------------------------------------------------------
  bool Exists(int q) const;
  bool Is(int q, char x) const;
  bool Only(int q, char x) const { return Is(q, x) && OneClass(q); }
  bool OneClass(int q) const;
  bool PronounOrNoun(int q) const { return Is(q, 'm') || Is(q, 'n'); }
  // Letter k of the first reading of class x at q, as an unsigned byte; 0 none.
  int Code(int q, char x, int k) const;
  bool SomeCode(int q, char x, int k, int letter) const;
  bool SomeCodeIn(int q, char x, int k, const char* set) const;
  // The class letter of the first reading (the mark of a punctuation word).
  char Mark(int q) const;
  bool Agrees(int q, char x, int r, char y) const;
  bool CanBeSubjectOf(int q, int verb) const;
  bool Star(int verb) const;  // the star government flag 2
  bool InLevel(int q, int k) const;
  int NounLeft(int q) const;   // -1 none
  int NounRight(int q) const;  // -1 none
  CWord* FirstAlternative(int q) const;
  CWord* LastAlternative(int q) const;
  // The last alternative of slot q has an adjective reading with position 31
  // in set, or (adverbSet non-null) an adverb reading with position 5 in it.
  bool LastAlternativeMarked(int q, const char* adjectiveSet, const char* adverbSet) const;

  // --- What the steps share ---------------------------------------------------------
  int code19;   // position 19 of P's first reading
  int16_t d = -1;  // the verb before P, moved left by step 6
  int16_t a = -1;  // the verb before P (step 7)
  int16_t antecedent = -1;  // E of step 21
  bool reanalysed = false;
  bool levelGoverned = false;  // the condition of step 12
  PrepositionalFrame r1{};

  int16_t V1() const;
  int16_t Predicate0() const;
  // The second choice of steps 13 and 21: P-4, else P-5, else P-2.
  int16_t SecondChoice() const;
  // I of step 13 (-1 none).
  int16_t Step13Subject() const;

 private:
  void Add(int row, int index, bool favoursPronoun, int times, int32_t* sum);
  int16_t forPronoun_;  // training direction of the rules that favour the pronoun
};

// --- Level 0 -----------------------------------------------------------------------

// The candidate group, objects, subjects, valency slots and clitics of level
// 0 emptied, and the words of its two selected valency slots -1.
void ResetLevelZeroSlots(CEngine* engine);
// Level 0 analysed again for its predicate; promote: with the subject
// promotion. The current sub-clause index is restored.
void ReanalyzeLevelZero(CEngine* engine, bool promote);
// The first sub-clause entry whose verb is `verb` (the table ends at an entry
// without a valid verb); -1 none.
int16_t FindEntryOfVerb(CEngine* engine, int16_t verb);
// The verb of entry i; -1 outside the table.
int16_t EntryVerb(CEngine* engine, int i);

// --- Steps ---------------------------------------------------------------------------

void RunStructureSteps(CEvidence& c);  // 1 to 12: the clause around P
void RunNeighbourSteps(CEvidence& c);  // 13 to 22: P's neighbours
void RunSubjectSteps(CEvidence& c);    // 23 to 27: subjects and objects

}  // namespace clausepos

}  // namespace es_en
