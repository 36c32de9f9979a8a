// Clause attachment, subject, comma and pairing tests over sentence
// positions. Read only.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/government_search_internal.h"
#include "engine/spanish_english/valency/subject_agreement.h"

namespace es_en {

using namespace government_search;

namespace {

// A government of class cls of word w for the preposition at d exists.
bool GovernsPreposition(CEngine* e, CWord* w, char cls, int d) {
  if (w == nullptr) return false;
  // The frame starts zeroed, so a lookup that writes nothing into it reads as no government.
  GovernmentFrame f{};
  GetGovernment(e, &f, w, cls, I16(d), 0);
  return f.subCode != 0;
}

// Indexes the level's entry directly, so the caller must have checked k with LevelOk first.
bool HeldByLevel(CEngine* e, int a, int k) {
  const int16_t kk = I16(k);
  return a == CandidateWord(e, k) || IsSubjectWord(e, kk, I16(a), -1) != 0 || IsObjectWord(e, kk, I16(a), -1) != 0 ||
         a == e->selectedValencyB[k].argumentPos;
}

// Step 5: the word before the preposition governs it.
bool GovernedByWordBefore(CEngine* e, int g, int d) {
  // Looks for any reading of the word at g that governs the preposition at d: a closing adjective
  // of a noun group, then noun, adjective, participle and adverb. The class passed on has to match
  // the reading tested, because the lookup is made per class.
  CWord* w = WordAt(e, g);
  CWordSlot* s = SlotAt(e, g);
  if (s == nullptr || s->Count() == 0) return false;
  // The empty slot was turned away above, so this index cannot fall below zero.
  CWord* last = AltAt(e, g, s->Count() - 1);
  if (IsNounOrPronoun(e, g) && last != nullptr && WordIsAdjective(e, last) != 0 &&
      GovernsPreposition(e, last, 'a', d))
    return true;
  if (Is(e, g, 'n') && GovernsPreposition(e, w, 'n', d)) return true;
  if (Is(e, g, 'a') && GovernsPreposition(e, w, 'a', d)) return true;
  CWord* first = AltAt(e, g, 0);
  // A participle may also stand second, behind a preposition that shares its slot; then the slot's
  // word is looked up as a verb.
  if (IsParticipleWordOf(e, first)) {
    if (GovernsPreposition(e, first, 'v', d)) return true;
  } else if (first != nullptr && WordIsPreposition(e, first) != 0 && s->Count() > 1 &&
             IsParticipleWordOf(e, AltAt(e, g, 1)) && GovernsPreposition(e, w, 'v', d)) {
    return true;
  }
  return Is(e, g, 'd') && GovernsPreposition(e, w, 'd', d);
}

}  // namespace

int16_t IsAttachedToClause(CEngine* e, int16_t a0, int16_t k) {
  int a = a0;
  // A chain noun, separator, preposition, noun is judged by its first noun;
  // each round moves three places left, so the loop ends.
  while (true) {
    // A position outside the level counts as attached. This can only concern the position passed
    // in, since a later round starts from a noun already found inside the level.
    if (!InLevel(e, a, k)) return 1;
    if (LevelOk(k) && HeldByLevel(e, a, k)) return 1;
    // With a at 9, the preposition is expected at 8, its possible governor at 7 and the noun or
    // participle before that at 6. If the chain continues, the next round starts at 6.
    const int d = a - 1, g = a - 2, h = a - 3;
    // Without a preposition before it, a word that holds no role in the level is not attached.
    if (!InLevel(e, d, k) || !Is(e, d, 'p')) return 0;
    if (LevelOk(k) && IsComplementWord(e, k, I16(a)) != 0) return 1;
    if (InLevel(e, g, k) && GovernedByWordBefore(e, g, d)) return 1;
    // A participle may be parted from its preposition by one adverb, so the lookup here searches
    // for the next preposition itself.
    if (InLevel(e, h, k) && IsParticipleWordOf(e, AltAt(e, h, 0)) && Is(e, g, 'd')) {
      GovernmentFrame f{};
      GetGovernmentForNextPrep(e, &f, I16(h), 'v');
      if (f.subCode != 0) return 1;
    }
    // The loop goes on only for a noun before a separator; the answer for the whole chain is then
    // that of its first noun.
    if (!(InLevel(e, h, k) && SeparatorHere(e, g) && Is(e, h, 'n'))) return 0;
    a = h;
  }
}

// Expects a word whose role is 'S'. The tests first rule out positions by what stands before them,
// then accept on the first matching code; a word that matches none still passes if its first
// alternative is an infinitive.
int16_t CanStandAsSubject(CEngine* e, int16_t a, int16_t k) {
  if (RoleAt(e, a) != 'S' || !Valid(e, a - 1)) return 0;
  const char before = ClassAt(e, a - 1);
  if (Is(e, a - 1, 'p') || HasAt(e, a - 1, 'd', 2, 'f') || before == ',' || before == '-') return 0;
  if (Valid(e, a - 3) && HasAt(e, a - 1, 'm', 5, 'o') && PrepClassAt(e, a - 2) == 'a' && HasAt(e, a - 3, 'd', 2, 'f'))
    return 0;
  const int pred = LevelPredicate(e, k);
  CWordSlot* s = SlotAt(e, a);
  CWord* first = s != nullptr && s->Count() > 0 ? AltAt(e, a, 0) : nullptr;
  if (HasAt(e, a, 'm', 3, 'q')) {
    // Exception to the 'q' code: when the noun right after the predicate agrees with it and the
    // word at a does not, that noun is the better subject. With the predicate at 3, the noun is at
    // 4 and a must be 5 or more. The later tests still run.
    const bool excepted = FirstOf(e, WordAt(e, a), 'm', 19) == 'L' && Valid(e, pred) && pred + 1 < a &&
                          Is(e, pred + 1, 'n') && TestSubjectVerbAgreement(e, I16(pred + 1), I16(pred)) != 0 &&
                          TestSubjectVerbAgreement(e, a, I16(pred)) == 0;
    if (!excepted && (Has(e, first, 'm', 3, 'q') || FirstOf(e, first, 'p', 20) == 'R')) return 1;
  }
  if (HasAt(e, a, 'j', 3, 'e')) return 1;
  CHomonym* h = FirstHomonym(WordAt(e, a));
  if (HasAt(e, a, 'j', 3, 'a') && h != nullptr && h->grammarCode[405] != 'C' && Valid(e, pred) &&
      (a == pred + 1 || (a == pred + 2 && Is(e, a + 1, 'd'))))
    return 1;
  if (FirstOf(e, first, 'p', 20) == 'R' && s->Count() > 1 && FirstOf(e, AltAt(e, a, 1), 's', 5) == 'q') return 1;
  if (HasAt(e, a, 'm', 5, 't')) return 1;
  return first != nullptr && WordIsInfinitive(e, first) != 0 ? 1 : 0;
}

// The positions may come in either order and are not tested themselves: 7 and 4 look at 5 and 6.
// Equal or neighbouring positions give 0.
int16_t HasCommaBetween(CEngine* e, int16_t x, int16_t y) {
  const int lo = x < y ? x : y, hi = x < y ? y : x;
  for (int q = lo + 1; q < hi; ++q)
    if (ClassAt(e, q) == ',') return 1;
  return 0;
}

// Tests a preposition, a word at a, a second preposition and a word at a + 2, with the
// prepositions limited to fixed classes.
int16_t IsCoordinatedPair(CEngine* e, int16_t a) {
  if (!Valid(e, a) || !Valid(e, a + 2) || !Valid(e, a - 1)) return 0;
  const int16_t before = PrepClassAt(e, a - 1), after = PrepClassAt(e, a + 1);
  if ((before != 'd' && before != '6') || (after != 'a' && after != 'h')) return 0;
  const bool bothD = FirstOf(e, WordAt(e, a), 'n', 9) == 'D' && FirstOf(e, WordAt(e, a + 2), 'n', 9) == 'D';
  const bool timeA = HasAt(e, a, 'n', kPosSecondSemantic, 'q'), timeB = HasAt(e, a + 2, 'n', kPosSecondSemantic, 'q');
  const bool localA = HasInAt(e, a, 'n', 31, "fl"), localB = HasInAt(e, a + 2, 'n', 31, "fl");
  // Time pairs with time or with a local noun, in either order. Two local nouns are not accepted
  // here and go on to the general test.
  if (bothD || (timeA && timeB) || (timeA && localB) || (localA && timeB)) return 1;
  return CanBeCoordinated(e, a, I16(a + 2));
}

void PrepositionHookNoOp(CEngine*, int16_t, int16_t) {}

}  // namespace es_en
