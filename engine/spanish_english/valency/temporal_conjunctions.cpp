// Temporal phrases folded into the opener of a clause level: "a few hours
// before", "as soon as", "now when" and "it is (not) for a long time that".
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/valency/tense_sequence.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace valency_positions;

namespace {

// Counts the alternatives at a position. An invalid position or a missing slot gives 0, so a test
// for exactly 1 or 2 alternatives fails there without a check of its own.
int Count(CEngine* e, int p) {
  CWordSlot* s = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  return s != nullptr ? s->Count() : 0;
}
CWord* First(CEngine* e, int p) { return Count(e, p) > 0 ? GetSlotAt(e, I16(p))->GetAt(0) : nullptr; }
bool Opener(CEngine* e, int p) { return HasAt(e, p, 'm', 3, 'q') || HasAt(e, p, 'j', 3, 'e'); }

// The earlier word's span goes in front of the later one's; the earlier position goes.
void FoldInto(CEngine* e, int earlier, int later) {
  // Both ids are looked up by position, so the spans have to be merged before the deletion.
  // Afterwards the later word stands one position lower, which is why chained calls step down:
  // with the opener at 5, folding 4 into 5 leaves it at 4, and the next call folds 3 into 4.
  e->wordInfo.MergeSpans(GetWordIdAt(e, I16(earlier)), GetWordIdAt(e, I16(later)));
  DeleteWordAt(e, I16(earlier));
}

// The first reading becomes the reading given by its letters; the word keeps
// it with the fixed translation.
void MakeReading(CEngine* e, int p, const char* letters, const char* text) {
  CHomonym* h = GetHomonymAt(e, I16(p), 0);
  if (h == nullptr) return;
  h->partOfSpeech = letters[0];
  // The index in the string is the code position, and a blank leaves the letter already there. "d
  // bD 000b" writes positions 0, 2, 3 and 5 to 8, and keeps 1 and 4.
  for (int i = 0; letters[i] != 0; ++i)
    if (letters[i] != ' ') h->grammarCode[i] = letters[i];
  SetTranslationAt(e, I16(p), text);
}

// Person, number and form must all be met by one row of a verb reading, and by equality rather
// than as masks: a row with person 6 does not answer a search for 4.
bool HasVerbRow(CWord* w, int16_t person, int16_t number, int16_t form) {
  for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    if (h == nullptr || h->partOfSpeech != 'v') continue;
    for (int r = 0; r < kFeatureRows; ++r)
      if (h->features[r][0] == person && h->features[r][1] == number && h->features[r][3] == form) return true;
  }
  return false;
}

}  // namespace

namespace clause_rules {

int16_t TranslateTemporalConjunctions(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return 0;
  int c = e->clauseStart[k];
  if (!Valid(e, c)) return 0;
  // A preposition may stand at the start of the level with the opener right after it; the phrase
  // is then sought to the left of the opener itself, so c moves on by one.
  if (!Opener(e, c)) {
    if (!IsClassAt(e, c, 'p') || !Opener(e, c + 1)) return 0;
    ++c;
  }
  int o = c;
  int16_t result = 0;
  char kind = 0;
  const char* text = nullptr;
  // The longest pattern is tried first. It needs three words before the opener: preposition 'a', a
  // noun slot of exactly two alternatives, preposition 'd'. With c = 5 these are 2, 3 and 4, and
  // the folded opener ends at 2.
  if (Valid(e, c - 3) && PrepClassAt(e, c - 1) == 'd' && HasAt(e, c - 2, 'n', 65, 'h') && Count(e, c - 2) == 2 &&
      Has(e, First(e, c - 2), 's', 8, 'U') && PrepClassAt(e, c - 3) == 'a') {
    FoldInto(e, c - 1, c);
    FoldInto(e, c - 2, c - 1);
    FoldInto(e, c - 3, c - 2);
    o = c - 3, kind = 'k', text = "a few hours before";
  } else if (Valid(e, c - 1) &&
             ((Count(e, c - 1) == 2 && Has(e, First(e, c - 1), 't', 3, 'b') && HasAt(e, c - 1, 'n', 65, 'm')) ||
              (Count(e, c - 1) == 1 && HasAt(e, c - 1, 'd', 3, 'v')))) {
    FoldInto(e, c - 1, c);
    o = c - 1, kind = 'c', text = "as soon as";
  } else if (Valid(e, c - 1) && Count(e, c - 1) == 1 && HasAt(e, c - 1, 'd', 3, 'H')) {
    FoldInto(e, c - 1, c);
    o = c - 1, kind = 'c', text = "now when";
  } else if (Valid(e, c - 2) && Count(e, c - 2) == 1 && Count(e, c - 1) == 1 && HasAt(e, c - 2, 'v', kPosVerbFamily, '7') &&
             (HasAt(e, c - 1, 'm', 3, 'M') || HasAt(e, c - 1, 'd', 3, 'M')) && HasVerbRow(First(e, c - 2), 4, 1, 2)) {
    // Read before the folds, because they delete the verb that carries the mark.
    const bool negated = HasAt(e, c - 2, 'v', 24, 'n');
    FoldInto(e, c - 1, c);
    FoldInto(e, c - 2, c - 1);
    o = c - 2;
    MakeReading(e, o, "d bD 000b", negated ? "it is not for a long time that" : "it is for a long time that");
    // kind stays 0 on this path, so the subordinator reading below is not written over the adverb
    // reading just made.
    result = 2;
  }
  if (kind != 0) {
    const char letters[] = {'j', ' ', kind, '0', '0', '0', 'q', '0', '0', 0};
    MakeReading(e, o, letters, text);
    result = 1;
  }
  // Reached with result 0 too, where o is still the opener. A candidate that points at o is
  // dropped unless the word there is of class 'm', and the subject of the level is searched again.
  if (Valid(e, o) && !IsClassAt(e, o, 'm') && o == e->candidateGroup[k].word) {
    e->candidateGroup[k].word = -1;
    FindClauseSubject(e, k);
  }
  return result;
}

}  // namespace clause_rules

}  // namespace es_en
