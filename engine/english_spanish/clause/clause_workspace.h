// The clause workspace's operations (CEngine::clause, core/clause_state.h):
// adding, inserting and removing clause elements with the renumbering of
// every stored element index, the index-variable registry and the predicate
// insertions. InsertClauseElement, RemoveClauseElement and InsertPredicate are
// declared in groups/clause_services.h, where the group builders reach them.
//
// Limits are silent: a full list overwrites or refuses as each operation
// says, and a refusal changes nothing.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/clause_services.h"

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

}  // namespace en_es
