// IsBoundArgument: whether a word is already an argument or a governed
// complement of its clause level.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/fixed_expressions_words.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/valency/bound_argument.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }
// The range is checked before the cast because narrowing could turn a large value into another
// position: 40000 would become -25536.
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }
bool InLevel(CEngine* e, int p, int16_t k) { return Valid(e, p) && IsWordInClause(e, I16(p), k) != 0; }
// Frames are zeroed before each lookup, so a zero subCode means that nothing was found.
bool Found(const GovernmentFrame& g) { return g.subCode != 0; }

CWord* LastAlternative(CEngine* e, int p) {
  CWordSlot* s = GetSlotAt(e, I16(p));
  return s != nullptr && s->Count() > 0 ? s->GetAt(s->Count() - 1) : nullptr;
}

bool GovernsAt(CEngine* e, int g, char cls, int prep) {
  GovernmentFrame f{};
  GetGovernmentAt(e, &f, I16(g), cls, I16(prep), 0);
  return Found(f);
}

// The word at g (or the adjective closing its noun group) governs the
// preposition at prep.
bool GovernorAt(CEngine* e, int g, int prep) {
  // In the slot of a noun or pronoun the last alternative may be an adjective, and its government
  // is tried before that of the word itself. The class tests that follow are independent of each
  // other, so an ambiguous word gets a try in every class it can have.
  if (IsNounAt(e, I16(g)) != 0 || IsPronounAt(e, I16(g)) != 0) {
    CWord* last = LastAlternative(e, g);
    if (last != nullptr && WordIsAdjective(e, last) != 0) {
      GovernmentFrame f{};
      GetGovernment(e, &f, last, 'a', I16(prep), 0);
      if (Found(f)) return true;
    }
  }
  if (IsNounAt(e, I16(g)) != 0 && GovernsAt(e, g, 'n', prep)) return true;
  if (IsAdjectiveAt(e, I16(g)) != 0 && GovernsAt(e, g, 'a', prep)) return true;
  if (IsParticipleAt(e, I16(g)) != 0 && GovernsAt(e, g, 'v', prep)) return true;
  // A slot can hold a preposition first and a participle second; the participle's verb government
  // then counts for the whole slot.
  CWordSlot* s = GetSlotAt(e, I16(g));
  if (s != nullptr && s->Count() > 1 && WordIsPreposition(e, s->GetAt(0)) != 0 &&
      WordIsParticiple(e, s->GetAt(1)) != 0) {
    GovernmentFrame f{};
    GetGovernment(e, &f, s->GetAt(1), 'v', I16(prep), 0);
    if (Found(f)) return true;
  }
  return IsAdverbAt(e, I16(g)) != 0 && GovernsAt(e, g, 'd', prep);
}

}  // namespace

int16_t IsBoundArgument(CEngine* e, int16_t p, int16_t k) {
  if (e == nullptr || k < 0 || k >= CLAUSE_LEVELS) return 0;
  // A position outside the level answers 1, as if it were taken, while a null engine or a level
  // out of range answers 0.
  if (!InLevel(e, p, k)) return 1;
  if (p == e->candidateGroup[k].word || IsSubjectWord(e, k, p, -1) != 0 || IsObjectWord(e, k, p, -1) != 0 ||
      p == e->selectedValencyB[k].argumentPos)
    return 1;
  // From here on the word can be bound only through the preposition right before it. With p = 7
  // the preposition is at 6 and the governor is looked for at 5, then at 4 when 5 holds an adverb
  // after a participle or a separator after a noun.
  if (!InLevel(e, p - 1, k) || IsPrepositionAt(e, I16(p - 1)) == 0) return 0;
  if (IsComplementWord(e, k, p) != 0) return 1;
  const int g = p - 2;
  if (!InLevel(e, g, k)) return 0;
  if (GovernorAt(e, g, p - 1)) return 1;
  if (Valid(e, p - 3) && IsParticipleAt(e, I16(p - 3)) != 0 && IsAdverbAt(e, I16(g)) != 0) {
    GovernmentFrame f{};
    GetGovernmentForNextPrep(e, &f, I16(p - 3), 'v');
    if (Found(f)) return 1;
  }
  // In a coordination the noun before the separator may govern the preposition that opens the
  // second member.
  if (InLevel(e, p - 3, k) && IsSeparatorAt(e, I16(g)) != 0 && IsNounAt(e, I16(p - 3)) != 0 &&
      GovernorAt(e, p - 3, p - 1))
    return 1;
  return 0;
}

}  // namespace es_en
