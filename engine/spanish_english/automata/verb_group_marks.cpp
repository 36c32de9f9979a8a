// The verb-group marks and the helpers the handlers share.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/automata/verb_group_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

// The table of pointers is built anew on each call, so callers read and write the engine's own
// fields through the result. The index is not checked and must stay within 0 to 3.
int16_t* Marks(CEngine* e, int i) {
  int16_t* marks[] = {&e->verbMarkA, &e->verbMarkB, &e->verbMarkC, &e->verbSavedPosition};
  return marks[i];
}
// Must equal the number of entries in the table inside Marks, as the loops below use it as their
// bound.
constexpr int kVerbMarks = 4;

}  // namespace

void ResetVerbGramMarks(CEngine* e) {
  if (e == nullptr) return;
  for (int i = 0; i < kVerbMarks; ++i) *Marks(e, i) = 0;
}

// Keeps the marks on the same words after an insertion or deletion. Only marks strictly beyond the
// position move: with '-' at position 3, marks 2, 3 and 5 become 2, 3 and 4. An unset mark (0)
// stays 0 for any position from 0 up.
void ShiftVerbGramMarks(CEngine* e, int16_t* position, char kind) {
  if (e == nullptr || position == nullptr) return;
  const int16_t step = kind == '-' ? -1 : 1;
  for (int i = 0; i < kVerbMarks; ++i) {
    int16_t* mark = Marks(e, i);
    if (*mark > *position) *mark = static_cast<int16_t>(*mark + step);
  }
  // After a deletion the caller's variable is cleared, so a caller that still needs the number
  // passes a copy, as TranslateMustHave does.
  if (kind == '-') *position = 0;
}

bool HasTenseAt(CEngine* e, int16_t x, int16_t v) {
  return IsWordPosition(e, x) && HasVerbFeatureRowAt(e, x, kFeatureVerbForm, v, -1, 0, -1, 0) != 0;
}

bool WordHasDictTense(CEngine* e, CWord* word, int16_t v) {
  return word != nullptr && WordHasVerbFeatureRow(e, word, kFeatureVerbForm + 5, v, -1, 0, -1, 0) != 0;
}

// The 0 for a position off the list equals no letter, so callers can compare the result without a
// check of their own.
char VerbLetterAt(CEngine* e, int16_t x, int16_t k) {
  return IsWordPosition(e, x) ? static_cast<char>(GetCodeOfClassAt(e, x, 'v', k)) : 0;
}

void SetVerbLetterAt(CEngine* e, int16_t x, int16_t k, char ch) {
  if (IsWordPosition(e, x)) SetCodeOfClassAt(e, x, 'v', k, ch);
}

bool HasType130At(CEngine* e, int16_t x, char ch) {
  return IsWordPosition(e, x) && WordHasCode(e, GetWordAt(e, x), 'v', kPosVerbFamily, ch) != 0;
}

bool IsTypedParticipleAt(CEngine* e, int16_t x, char ch) {
  return HasType130At(e, x, ch) && IsParticipleAt(e, x) != 0;
}

// Both positions are checked before either write, so a bad target cannot lose the negation.
// Clearing comes first, so with from equal to to the word stays negated.
void MoveNegation(CEngine* e, int16_t from, int16_t to) {
  if (!IsWordPosition(e, from) || !IsWordPosition(e, to) || VerbLetterAt(e, from, 24) != 'n') return;
  SetVerbLetterAt(e, from, 24, '0');
  SetVerbLetterAt(e, to, 24, 'n');
}

void DeleteGroupWord(CEngine* e, int16_t x) {
  if (IsWordPosition(e, x)) DeleteWordListWordAt(e, x);
}

void DropMarked(CEngine* e, int16_t x, const char* set) {
  if (IsWordPosition(e, x)) DropByShortCodeAt(e, x, set, 0);
}

void ModalFormAt(CEngine* e, int16_t x) {
  if (IsWordPosition(e, x)) SelectModalFormAt(e, x);
}

void CopyVerbIdentity(CEngine* e, int16_t from, int16_t to) {
  if (!IsWordPosition(e, from) || !IsWordPosition(e, to)) return;
  const char code2 = static_cast<char>(GetVerbCode2At(e, from));
  // A zero code 2 is not copied and the target keeps its own, while the features are copied in
  // either case.
  if (code2 != 0) SetVerbCode2At(e, to, code2);
  CopyFeatures(e, GetWordAt(e, from), GetWordAt(e, to));
}

void JoinSpans(CEngine* e, int16_t from, int16_t to) {
  if (!IsWordPosition(e, from) || !IsWordPosition(e, to)) return;
  if (from < to)
    e->wordInfo.MergeSpans(GetWordIdAt(e, from), GetWordIdAt(e, to));
  else
    e->wordInfo.InheritSpan(GetWordIdAt(e, to), GetWordIdAt(e, from));
}

// For example, from 2 to 4 puts the word before the one at 5; once its old place closes up, it
// stands at 4. From 4 to 2 it goes straight before the word at 2.
void MoveWordToIndex(CEngine* e, int16_t from, int16_t to) {
  if (!IsWordPosition(e, from) || !IsWordPosition(e, to) || from == to) return;
  // MoveWordListWord puts the word before another one: moving forward, before
  // the word that follows the target index.
  MoveWordListWord(e, from, from < to ? static_cast<int16_t>(to + 1) : to);
}

}  // namespace es_en
