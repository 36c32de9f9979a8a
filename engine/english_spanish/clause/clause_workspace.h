// The clause workspace's operations (CEngine::clause, core/clause_state.h):
// adding, inserting and removing clause elements with the renumbering of
// every stored element index, the index-variable registry and the predicate
// insertions.
//
// Limits are silent: a full list overwrites or refuses as each operation
// says, and a refusal changes nothing.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/english_spanish/core/clause_state.h"

namespace en_es {

class CEngine;

// Appends an element start..head; code (1536 letters and a NUL) becomes the
// head word's code, which keeps its letters at 29, 30 and 1232. With 250
// elements the last is overwritten and the predicates naming it are dropped.
void AddClauseElement(CEngine* engine, char* code, int16_t start, int16_t head);
// Registers an element index for renumbering; a 101st is ignored.
void RegisterIndexVariable(CEngine* engine, int16_t* pointer, int32_t kind);
// Drops the most recent registration when it is this pointer.
void UnregisterIndexVariable(CEngine* engine, int16_t* pointer);

// Registers the variables for its lifetime and unregisters them, last first,
// on every way out of the scope.
class CIndexVariableScope {
 public:
  CIndexVariableScope(CEngine* engine, std::initializer_list<IndexRef> variables);
  ~CIndexVariableScope();
  CIndexVariableScope(const CIndexVariableScope&) = delete;
  CIndexVariableScope& operator=(const CIndexVariableScope&) = delete;

 private:
  static constexpr int kMax = 10;
  CEngine* engine_;
  int16_t* pointers_[kMax] = {};
  int count_ = 0;
};

// ---- Clause workspace --------------------------------------------------------------------
// Inserts an empty element before element k (after it with `after`); the
// caller's indexes in `extra` are renumbered. 1 when inserted, 0 refused.
int16_t InsertClauseElement(CEngine* engine, int16_t k, int16_t after, std::initializer_list<int16_t*> extra = {});
// Removes element k; the caller's indexes are renumbered by their kinds.
// 1 when removed, 0 refused.
int16_t RemoveClauseElement(CEngine* engine, int16_t k, std::initializer_list<IndexRef> extra = {});
// Inserts an element index into the predicate list at position a (a + 1 with
// `after`); 1 when inserted, 0 when refused (full list or log, or a position
// past the end).
int16_t InsertPredicate(CEngine* engine, int16_t a, int16_t element, int16_t after);

}  // namespace en_es
