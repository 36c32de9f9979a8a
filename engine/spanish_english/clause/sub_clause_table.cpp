// The sub-clause table: the verbs of the rest of a clause in text order, each
// the anchor of one sub-clause. Both collections stop at a clause delimiter.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// The verb forms of a finite, imperative or non-finite row, in test order.
constexpr int16_t kVerbForms[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};

void ClearTable(CEngine* e) {
  e->subClauseLast = -1;
  e->subClauseCur = -1;
}

void AppendEntry(CEngine* e, int16_t verb) {
  if (e->subClauseLast + 1 >= SUB_CLAUSE_MAX) return;
  SubClauseEntry& entry = e->subClauses[++e->subClauseLast];
  entry.verb = verb;
  entry.subject = GroupSlot{};
  entry.subject.word = -1;
  entry.entryFlag = 0;
}

CWord* FirstAlternative(CEngine* e, int16_t p) {
  CWordSlot* slot = GetSlotAt(e, p);
  return slot != nullptr && slot->Count() > 0 ? slot->GetAt(0) : nullptr;
}

bool HasAnyVerbFormRow(CEngine* e, CWord* word) {
  for (int16_t form : kVerbForms)
    if (WordHasVerbFeatureRow(e, word, 3, form, -1, 0, -1, 0) != 0) return true;
  return false;
}

// Walks start..end; `enter` answers whether the verb at i anchors an entry
// (and narrows its readings). The walk stops at a delimiter that is no verb.
template <typename Enter>
void CollectVerbs(CEngine* e, int16_t start, int16_t end, Enter enter) {
  if (e == nullptr || e->sentence == nullptr) return;
  for (int16_t i = start; i <= end && IsValidPosition(e, i); ++i) {
    if (IsVerbAt(e, i) == 0) {
      if (IsClauseDelimiterAt(e, i) != 0) return;
      continue;
    }
    if (enter(i)) AppendEntry(e, i);
  }
}

}  // namespace

void CollectSubClauses(CEngine* e, int16_t start, int16_t end) {
  if (e == nullptr) return;
  ClearTable(e);
  CollectVerbs(e, start, end, [e](int16_t i) {
    CWord* first = FirstAlternative(e, i);
    if (WordIsParticiple(e, first) == 0) {
      KeepVerbReadingAt(e, i);
      WordKeepVerbReading(e, first);
    }
    return true;
  });
}

void CollectFiniteSubClauses(CEngine* e, int16_t start, int16_t end) {
  if (e == nullptr) return;
  ClearTable(e);
  for (SubClauseEntry& entry : e->subClauses) entry.verb = -1;
  CollectVerbs(e, start, end, [e](int16_t i) {
    CWord* first = FirstAlternative(e, i);
    if (WordIsParticiple(e, first) != 0 && !HasAnyVerbFormRow(e, first)) return false;  // a pure participle
    KeepVerbReadingAt(e, i);
    WordKeepVerbReading(e, first);
    WordDropParticipleReading(e, first);
    return true;
  });
}

}  // namespace es_en
