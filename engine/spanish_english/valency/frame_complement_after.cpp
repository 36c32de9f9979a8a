// HasFrameComplementAfter: whether the words right after a verb or adjective
// fill one of its verb frames (word-list stage).
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/valency/clause_navigation_rules.h"

namespace es_en {

using namespace valency_positions;

namespace {

constexpr int kDirectionRight = 1;

// Letter 0 means the frame names no preposition, and must not match a position whose preposition
// class is also 0.
bool PrepositionOfClass(CEngine* e, int p, char letter) {
  return letter != 0 && IsClassAt(e, p, 'p') && PrepClassAt(e, p) == letter;
}
bool InfinitiveAt(CEngine* e, int p) { return Valid(e, p) && WordIsInfinitive(e, WordAt(e, p)) != 0; }
bool ThatSubordinatorAt(CEngine* e, int p) { return HasAt(e, p, 'j', 3, 'e'); }

// A frame can be filled in three ways: a preposition with a noun group, an infinitive, or a
// subordinate clause. The clause flag shuts out the first way but not the second.
bool FrameFilledAfter(CEngine* e, int pos, const VerbFrameEntry& f) {
  const char prep = FramePrepositionLetter(f);
  const char infinitive = FrameInfinitiveMark(f);
  const bool takesClause = FrameClauseFlag(f) != 0;
  if (!takesClause && Valid(e, pos + 2) && PrepositionOfClass(e, pos + 1, prep) &&
      Valid(e, FindGroupNoun(e, pos + 1, kDirectionRight, 'a')))
    return true;
  // The mark '*' asks for an infinitive directly after the word. Another nonzero mark is the class
  // of a preposition that must stand between them, so the infinitive is then at pos + 2.
  if ((infinitive == '*' && InfinitiveAt(e, pos + 1)) ||
      (infinitive != 0 && InfinitiveAt(e, pos + 2) && PrepositionOfClass(e, pos + 1, infinitive)))
    return true;
  if (!takesClause) return false;
  int opener = -1;
  // With pos at 3, a frame without a preposition needs the subordinator at 4; one with a
  // preposition needs that at 4 and the subordinator at 5.
  if (prep == 0 && ThatSubordinatorAt(e, pos + 1))
    opener = pos + 1;
  else if (PrepositionOfClass(e, pos + 1, prep) && ThatSubordinatorAt(e, pos + 2))
    opener = pos + 2;
  if (opener < 0) return false;
  // The opener alone is not enough: the verb found after it must have one of the forms the frame
  // allows.
  CWord* verb = WordAt(e, FindNextVerbOrOpener(e, I16(opener), 1));
  if (verb == nullptr) return false;
  return (FrameFormB(f) != 0 && HasVerbFormWithMark(e, verb, 0) != 0) ||
         (FrameFormA(f) != 0 && HasVerbFormInGroup(e, verb, 0) != 0);
}

}  // namespace

// Gives 0 outside the word-list stage. Otherwise each reading of class cls is tried, and the first
// filled frame decides.
int16_t HasFrameComplementAfter(CEngine* e, int16_t pos, char cls) {
  if (e == nullptr || !WordListStage(e) || !Valid(e, pos)) return 0;
  CWord* w = WordAt(e, pos);
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    if (h->partOfSpeech != cls) continue;
    for (int16_t i = 0; i < kVerbFrameEntries; ++i) {
      VerbFrameEntry f{};
      // The first unreadable or absent entry ends the frames of this reading only; the next
      // reading is still tried.
      if (!ReadVerbFrame(h, i, &f) || !IsPresentFrame(f)) break;
      if (FrameFilledAfter(e, pos, f)) return 1;
    }
  }
  return 0;
}

}  // namespace es_en
