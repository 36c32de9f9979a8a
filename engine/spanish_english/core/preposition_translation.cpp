// Preposition translation by the governor's government frame.
#include "engine/spanish_english/core/preposition_translation.h"

#include <iterator>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/reading_marks.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

struct MarkRow {
  char cls;
  char mark;
};
constexpr MarkRow kGovernmentMarks[] = {
    {'a', '^'},    {'c', '='},    {'d', ']'},    {'e', '\x07'}, {'o', '\x1C'},
    {'p', '\x0B'}, {'r', '\x0C'}, {'s', '}'},    {'x', '\xBC'},
};
static_assert(std::size(kGovernmentMarks) == 9);

// Preposition class letter of the word: code position 3 of its first
// preposition reading; '0' when it has none.
char PrepositionClass(CEngine* e, CWord* w) {
  const int16_t c = WordGetCodeOfClass(e, w, 'p', 3);
  return c == 0 ? '0' : static_cast<char>(c);
}

void SetGovernmentValue(CWord* w, int16_t value) {
  if (CHomonym* h = FirstHomonym(w)) h->governments[0].govValue = value;
}

void TranslateLike(CEngine* e, CWord* w, char code, int16_t value) {
  RunStageHook(g_stageHooks.chooseEnglishPreposition, e, w, code);
  if (value >= 0) SetGovernmentValue(w, value);
}

// An alternative of a slot follows a coordination when the one before is a
// separator (or, with allowQ, carries code position 20 'Q'), or is a
// particle after a separator.
bool FollowsCoordination(CEngine* e, CWordSlot* slot, int i, bool allowQ) {
  CWord* before = slot->GetAt(i - 1);
  if (WordIsSeparator(e, before)) return true;
  if (allowQ && WordGetCode(e, before, 20) == 'Q') return true;
  return i >= 2 && WordIsParticle(e, before) && WordIsSeparator(e, slot->GetAt(i - 2));
}

// Alternatives 1.. of the slot that are like prepositions coordinated with
// one of class cls get the same translation and value.
void AlignCoordinated(CEngine* e, CWordSlot* slot, char cls, char code, int16_t value, bool allowQ) {
  if (slot == nullptr || cls == '0') return;
  for (int i = 1; i < slot->Count(); ++i) {
    CWord* alt = slot->GetAt(i);
    if (PrepositionClass(e, alt) != cls || !FollowsCoordination(e, slot, i, allowQ)) continue;
    TranslateLike(e, alt, code, value);
  }
}

bool Valid(CEngine* e, int16_t p) { return IsValidPosition(e, p) != 0; }

}  // namespace

char GovernmentMarkOf(char cls) {
  for (const MarkRow& row : kGovernmentMarks)
    if (row.cls == cls) return row.mark;
  return 0;
}

void KeepHomonymsForPrepositionClass(CEngine* e, CWord* word, char classLetter) {
  const char mark[2] = {GovernmentMarkOf(classLetter), 0};
  if (word == nullptr || mark[0] == 0) return;
  WordKeepByShortCode(e, word, mark);
}

void KeepHomonymsForPrepositionClassAt(CEngine* e, int16_t pos, char classLetter) {
  KeepHomonymsForPrepositionClass(e, GetWordAt(e, pos), classLetter);
}

void ChoosePrepositionTranslation(CEngine* e, CWord* word, int16_t pos, char code, int16_t value) {
  if (word == nullptr) return;
  TranslateLike(e, word, code, value);
  const char cls = PrepositionClass(e, word);
  const int16_t next = static_cast<int16_t>(pos + 1);
  if (Valid(e, next) && GetCodeAt(e, next, 405) != 'A') AlignCoordinated(e, GetSlotAt(e, next), cls, code, value, true);
  if (Valid(e, pos) && WordIsPreposition(e, GetWordAtAlt(e, pos, 0)))
    AlignCoordinated(e, GetSlotAt(e, pos), cls, code, value, false);
  WordSetCode(e, word, 404, '0');
}

void TranslatePrepositionAt(CEngine* e, int16_t pos, char code, int16_t value) {
  if (e == nullptr || e->sentence == nullptr || e->wordList != nullptr) return;
  ChoosePrepositionTranslation(e, GetWordAt(e, pos), pos, code, value);
}

namespace {

// The value of the governor's last reading that has a frame of class cls
// (frames read up to kind '0' or NUL, at most ten); false when none has one.
bool GovernorFrameValue(CWord* governor, char cls, int16_t* value) {
  bool found = false;
  for (int j = 0; governor != nullptr && j < governor->homonyms.Count(); ++j) {
    const CHomonym* h = governor->homonyms.GetAt(j);
    for (const GovernmentFrame& f : h->governments) {
      if (f.govCode == '0' || f.govCode == 0) break;
      if (f.govCode != cls) continue;
      *value = f.govValue;
      found = true;
      break;
    }
  }
  return found;
}

}  // namespace

void TranslatePrepositionForGovernor(CEngine* e, int16_t pos, int16_t governorPos, int16_t governorAlt, char code) {
  if (e == nullptr) return;
  const bool governed = Valid(e, governorPos);
  const char cls = PrepositionClass(e, GetWordAt(e, pos));
  if (governed) {
    KeepHomonymsForPrepositionClass(e, GetWordAtAlt(e, governorPos, governorAlt), cls);
    DropByShortCodeAtAlt(e, governorPos, governorAlt, GOVERNMENT_MARKS, 0);
  }
  TranslatePrepositionAt(e, pos, code, -1);
  DropByShortCodeAt(e, pos, "^", 0);
  int16_t value = 0;
  if (governed && GovernorFrameValue(GetWordAtAlt(e, governorPos, governorAlt), cls, &value))
    SetGovernmentValue(GetWordAtAlt(e, pos, 0), value);
}

void TranslatePrepositionAfterGovernor(CEngine* e, int16_t pos, int16_t governorAlt, char code) {
  TranslatePrepositionForGovernor(e, pos, static_cast<int16_t>(pos - 1), governorAlt, code);
}

void DropGovernedAndPlusHomonyms(CEngine* e, int16_t pos) {
  DropByShortCodeAt(e, pos, GOVERNMENT_MARKS, 0);
  DropByShortCodeAt(e, pos, "+", 0);
}

}  // namespace es_en
