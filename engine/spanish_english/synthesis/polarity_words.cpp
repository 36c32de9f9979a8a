// Readings of negative words by polarity: the readings marked 0x1F (the
// sense a negative quantifier, pronoun or adverb takes when the negation is
// rendered on the verb or the clause is a question) stay in a licensing
// context and go elsewhere.
#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/polarity_words.h"
#include "engine/spanish_english/valency/tense_sequence.h"

namespace es_en {

namespace {

constexpr char kPolarityMark[] = "\x1F";

int16_t I16(int v) { return static_cast<int16_t>(v); }
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }
bool LevelOk(CEngine* e, int16_t k) { return e != nullptr && e->sentence != nullptr && k >= 0 && k < CLAUSE_LEVELS; }

bool Negated(CEngine* e, int v) {
  if (!Valid(e, v)) return false;
  CWord* first = GetWordAtAlt(e, I16(v), 0);
  return GetVerbCode24At(e, I16(v)) == 'n' || (first != nullptr && WordGetVerbCode24(e, first) == 'n');
}

bool PrepS(CEngine* e, int p) {
  return Valid(e, p) && IsPrepositionAt(e, I16(p)) != 0 && GetPrepositionCode3At(e, I16(p)) == 's';
}
bool Comma(CEngine* e, int p) { return Valid(e, p) && GetClassLetterAt(e, I16(p)) == ','; }

// The verb of the sub-clause entry before the current one licenses.
bool PreviousSubClauseLicenses(CEngine* e, int16_t k) {
  const int cur = e->subClauseCur;
  if (k != 1 || cur <= 0 || cur > SUB_CLAUSE_MAX) return false;
  const int16_t w = e->subClauses[cur - 1].verb;
  return Valid(e, w) && (Negated(e, w) || HasVerbCode13Or131InAt(e, w, "rz") != 0);
}

// A preposition of class 's' opens the level, maybe after a comma.
bool OpenedByWithout(CEngine* e, int16_t k) {
  const int s = e->clauseStart[k], end = e->clauseEnd[k];
  if (PrepS(e, s)) return true;
  if (s + 3 <= end && Comma(e, s + 1) && PrepS(e, s + 2)) return true;
  return s + 4 <= end && Valid(e, s) && IsAdverbAt(e, I16(s)) != 0 && Comma(e, s + 2) && PrepS(e, s + 3);
}

// After a comparative and a subordinator of code 3 'e'.
bool AfterComparative(CEngine* e, int16_t p) {
  if (!Valid(e, p - 2) || !Valid(e, p - 1) || GetSubordinatorCode3At(e, I16(p - 1)) != 'e') return false;
  CWordSlot* s = GetSlotAt(e, I16(p - 2));
  CWord* last = s != nullptr && s->Count() > 0 ? s->GetAt(s->Count() - 1) : nullptr;
  return last != nullptr && (WordHasCode(e, last, 'a', 31, 'q') != 0 || WordHasAdverbCode5(e, last, 'q') != 0);
}

bool Licensed(CEngine* e, int16_t p, int16_t k, char mode) {
  const int16_t v = e->predicate[k];
  if (Valid(e, v) && Negated(e, v)) return true;
  if (Valid(e, v) && PreviousSubClauseLicenses(e, k)) return true;
  if (PrepS(e, p - 1)) return true;
  if (OpenedByWithout(e, k)) return true;
  if (AfterComparative(e, p)) return true;
  return k == 1 && mode == 'S' && CheckClauseTail(e, 0) != 0;
}

}  // namespace

void SelectPolarityReadings(CEngine* e, int16_t p, int16_t k, char mode) {
  if (!LevelOk(e, k) || !Valid(e, p)) return;
  CWordSlot* slot = GetSlotAt(e, p);
  // Without a marked reading the keep and the drop change nothing.
  if (SlotFindHomonymWithShortCodeChar(e, slot, kPolarityMark) == 0) return;
  if (Licensed(e, p, k, mode)) {
    if (SlotKeepByShortCode(e, slot, kPolarityMark) != 0) SetNounCodeAt(e, p, 15, 'A');
    return;
  }
  const int16_t v = e->predicate[k];
  if (SlotDropByShortCode(e, slot, kPolarityMark, 0) != 0 && Valid(e, v)) SetVerbCodeAt(e, v, 26, 'n');
}

void SelectAdverbPolarityReadings(CEngine* e, int16_t p, int16_t k) {
  if (!LevelOk(e, k) || !Valid(e, p)) return;
  CWordSlot* slot = GetSlotAt(e, p);
  const int16_t v = e->predicate[k];
  const bool particleBefore = Valid(e, p - 1) && p - 1 >= e->clauseStart[k] && p - 1 <= e->clauseEnd[k] &&
                              GetParticleCode3At(e, I16(p - 1)) == 'i';
  if ((Valid(e, v) && Negated(e, v)) || particleBefore) {
    SlotKeepByShortCode(e, slot, kPolarityMark);
  } else {
    SlotDropByShortCode(e, slot, kPolarityMark, 0);
  }
  if (GetAdverbCode3At(e, p) != 'f' || !Valid(e, v)) return;
  CWord* first = GetWordAtAlt(e, v, 0);
  if (GetCodeOfClassAt(e, v, 'v', 418) == '1' || (first != nullptr && WordGetCodeOfClass(e, first, 'v', 418) == '1'))
    SetTranslationAt(e, p, "@");
}

}  // namespace es_en
