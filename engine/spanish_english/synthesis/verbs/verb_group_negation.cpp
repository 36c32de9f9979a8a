// The negation of a clause level's verb group after its tense: the negative
// words of the clause (verb_group_negators.cpp), the negating particle before
// the verb ("nor" after a verb negated the same way), the negation moved to
// the auxiliary, and the English negation words on the first alternative that
// takes them.
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_group_negators.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

using namespace verbs;

namespace {

constexpr char kNegatedSense[] = "\x1F";
constexpr char kInvertedNegation[] = "\xAD";

bool NegatedOrParticle(CEngine* e, CWord* w) { return HasVerbCode(e, w, 26, 'n') || HasVerbCode(e, w, 417, 'i'); }

// The negating particle (code 3 'i') before the verb, over adverbs,
// pronouns and nouns, goes; its span joins the word after it.
void TakeParticle(CEngine* e, int16_t& p, int16_t level) {
  for (int16_t i = I16(p - 1); i >= e->clauseStart[level] && Valid(e, i); --i) {
    if (WordHasCode(e, GetWordAt(e, i), 'k', 3, 'i') != 0) {
      SetCodeOfClassAt(e, p, 'v', 417, 'i');
      CWord* next = GetWordAt(e, I16(i + 1));
      if (next != nullptr) e->wordInfo.MergeSpans(GetWordAt(e, i)->wordId, next->wordId);
      DeleteWordAt(e, i);
      return;
    }
    if (IsAdverbAt(e, i) == 0 && IsPronounAt(e, i) == 0 && IsNounAt(e, i) == 0) return;
  }
}

// Step 9 after the particle: answers true when the function ends.
bool NorOrNeither(CEngine* e, int16_t p, int16_t level) {
  CWord* first = FirstReading(e, p);
  if (HasVerbCode(e, first, 26, 'n')) return true;
  const int16_t cur = e->subClauseCur;
  CWord* prev = cur > 0 && cur < SUB_CLAUSE_MAX ? FirstReading(e, e->subClauses[cur - 1].verb) : nullptr;
  auto front = [&](CWord* w, const char* text) {
    WordAddTranslation(e, w, text, 0);
    MarkNegated(e, p);
    return true;
  };
  if (prev != nullptr && NegatedOrParticle(e, prev)) return front(first, "nor");
  if (level == 1 && prev != nullptr && WordIsInfinitive(e, first) != 0 && WordIsInfinitive(e, prev) != 0)
    return front(IsPrepositionAt(e, I16(p - 1)) != 0 ? GetWordAtAlt(e, I16(p - 1), 0) : first, "nor");
  for (int16_t s = I16(cur + 1); s >= 1 && s <= e->subClauseLast && s < SUB_CLAUSE_MAX; ++s)
    if (HasVerbCode(e, FirstReading(e, e->subClauses[s].verb), 417, 'i')) return front(first, "neither");
  if (level != 1) return false;
  if (WordIsInfinitive(e, first) != 0) return true;
  const int16_t before = I16(e->clauseStart[level] - 1);
  if (GetRoleAt(e, before) != 'S' || e->clauseStart[level] != p) return false;
  for (int16_t a = FindNextVerbAlternative(e, before, -1); a >= 0; a = FindNextVerbAlternative(e, before, a))
    if (NegatedOrParticle(e, GetWordAtAlt(e, before, a))) return front(first, "nor");
  return false;
}

void MoveToAuxiliary(CEngine* e, int16_t p) {
  CWordSlot* slot = GetSlotAt(e, p);
  CWord* first = FirstReading(e, p);
  CWord* current = slot != nullptr ? slot->GetAt(slot->current) : nullptr;
  if (current == nullptr || WordHasCodeIn(e, first, 'v', kPosVerbFamily, "123") == 0 || WordIsParticiple(e, current) == 0) return;
  if (HasVerbCode(e, first, 24, 'n') || !HasVerbCode(e, current, 24, 'n')) return;
  WordSetCodeOfClass(e, first, 'v', 24, 'n');
  WordSetCodeOfClass(e, current, 'v', 24, '0');
}

// Step 9: the negating particle, "nor" and "neither", the inverted mark.
// True when the function ends.
bool NegatingParticle(CEngine* e, int16_t& p, int16_t level) {
  TakeParticle(e, p, level);
  if (WordHasCode(e, GetWordAt(e, p), 'v', 417, 'i') != 0) return NorOrNeither(e, p, level);
  if (FindHomonymWithShortCodeCharAt(e, p, kInvertedNegation) != 0) {
    CWord* first = FirstReading(e, p);
    WordSetCodeOfClass(e, first, 'v', 24, FirstVerbCodeIs(e, first, 24, 'n') ? '0' : 'n');
  }
  return false;
}

void NegateImpl(CEngine* e, int16_t& p, int16_t level, char mode) {
  const NegatorNext next = SettleNegativeWords(e, p, level, mode);
  if (next == NegatorNext::kEnd || !Valid(e, p)) return;
  if (next == NegatorNext::kParticle && NegatingParticle(e, p, level)) return;
  MoveToAuxiliary(e, p);
  CWordSlot* slot = GetSlotAt(e, p);
  bool placed = false;
  for (int i = 0; slot != nullptr && i < slot->Count() && !placed; ++i) {
    placed = AddVerbNegationWords(e, slot->GetAt(i), p, level);
    slot = GetSlotAt(e, p);
  }
  if (slot == nullptr) return;
  if (placed)
    SlotKeepByShortCode(e, slot, kNegatedSense);
  else
    SlotDropByShortCode(e, slot, kNegatedSense, 0);
}

}  // namespace

void SynthesizeVerbGroupNegation(CEngine* e, int16_t& predicate, int16_t level, char mode) {
  if (e == nullptr || e->wordList != nullptr || e->sentence == nullptr || mode == 'T' || !ValidLevel(level)) return;
  if (!Valid(e, predicate)) return;
  try {
    NegateImpl(e, predicate, level, mode);
  } catch (...) {
  }
}

}  // namespace es_en
