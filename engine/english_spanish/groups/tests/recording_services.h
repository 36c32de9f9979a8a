// Recording stand-ins for the services the group stage calls: the other
// group builders and grammar, the clause stage's steps and the Spanish
// transfer. Each logs its call (name and arguments, in/out arguments with the
// value they came in with) in g_recorder, then runs its scripted action, if
// any, or its default: builders push the word as a one-word group, the rule
// set finishes the clause and answers 1, tests answer 0.
//
// The definitions are strong and replace the weak defaults: include this
// header in exactly one source file of a test binary. They also take the
// place of real definitions of the group stage (AddPredicate, FindGroupStart,
// the pre-passes) as long as nothing else pulls the object holding the real
// one into the test; when something does, the link reports the name twice,
// and the recording version of that name must go.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/tests/core_stand_ins.h"
#include "engine/english_spanish/core/next_word_choices.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/clause_services.h"
#include "engine/english_spanish/groups/tests/verb_chain_services.h"

namespace en_es {

struct RecordedCall {
  std::string name;
  std::vector<int> args;  // in/out arguments: an action may change them, the service writes them back
};

struct CallRecorder {
  std::vector<RecordedCall> calls;
  std::map<std::string, std::deque<int>> answers;  // popped per call; the default when empty
  std::map<std::string, std::function<void(CEngine*, RecordedCall&)>> actions;

  void Reset() { *this = CallRecorder(); }
  // Answers popped in order by the named service.
  void Script(const std::string& name, std::vector<int> values) {
    for (int v : values) answers[name].push_back(v);
  }
  // Runs instead of the service's default.
  void OnCall(const std::string& name, std::function<void(CEngine*, RecordedCall&)> action) { actions[name] = action; }
  std::vector<RecordedCall> CallsOf(const std::string& name) const {
    std::vector<RecordedCall> out;
    for (const RecordedCall& call : calls)
      if (call.name == name) out.push_back(call);
    return out;
  }
  int Count(const std::string& name) const { return static_cast<int>(CallsOf(name).size()); }
  // Names in call order, without those listed in `skip`.
  std::vector<std::string> Names(const std::vector<std::string>& skip = {}) const {
    std::vector<std::string> out;
    for (const RecordedCall& call : calls) {
      bool skipped = false;
      for (const std::string& s : skip) skipped = skipped || s == call.name;
      if (!skipped) out.push_back(call.name);
    }
    return out;
  }
};

inline CallRecorder g_recorder;

namespace recording_detail {

// Logs the call; true when an action was scripted (it has run).
inline bool Record(CEngine* e, RecordedCall& call) {
  g_recorder.calls.push_back(call);
  auto action = g_recorder.actions.find(call.name);
  if (action == g_recorder.actions.end()) return false;
  action->second(e, call);
  return true;
}

inline int Answer(const std::string& name, int fallback) {
  auto it = g_recorder.answers.find(name);
  if (it == g_recorder.answers.end() || it->second.empty()) return fallback;
  const int v = it->second.front();
  it->second.pop_front();
  return v;
}

inline void PushWord(CEngine* e, int w) {
  if (w >= 1 && w <= e->wordCount) PushGroup(e, e->words[w].code, static_cast<int16_t>(w), static_cast<int16_t>(w));
}

inline void FinishClauseState(CEngine* e) {
  e->groups.groupCount = 0;
  e->groups.clauseCount = 0;
  e->groups.pendingSegments = 0;
  e->groups.verbGroupEnd = static_cast<int16_t>(e->firstWord - 1);
  e->clause.elementCount = 0;
  e->clause.predicateCount = 0;
}

// A builder with the word by value: logged, then the action or a push.
inline void Builder(CEngine* e, const char* name, std::vector<int> args, int w) {
  RecordedCall call{name, std::move(args)};
  if (!Record(e, call)) PushWord(e, w);
}

// A builder with the word by pointer (args[0]): the action may move it.
inline void BuilderAt(CEngine* e, const char* name, std::vector<int> args, int16_t* w) {
  RecordedCall call{name, std::move(args)};
  if (Record(e, call))
    *w = static_cast<int16_t>(call.args[0]);
  else
    PushWord(e, *w);
}

inline void Step(CEngine* e, const char* name, std::vector<int> args) {
  RecordedCall call{name, std::move(args)};
  Record(e, call);
}

inline int Test(CEngine* e, const char* name, std::vector<int> args, int fallback) {
  RecordedCall call{name, std::move(args)};
  Record(e, call);
  return Answer(name, fallback);
}

}  // namespace recording_detail

// ---- Group grammar and builders ---------------------------------------------------

void AddPredicate(CEngine* e, int16_t group) {
  RecordedCall call{"AddPredicate", {group}};
  if (recording_detail::Record(e, call)) return;
  ClauseWorkspace& c = e->clause;
  if (c.predicateCount < kPredicateMax) c.predicates[c.predicateCount] = group != 0 ? group : e->groups.groupCount;
  ++c.predicateCount;
}

bool IsClauseEnd(CEngine* e, int16_t i) {
  const GroupAnalysis& g = e->groups;
  if (i >= 1 && i <= e->wordCount && FindChar(e->words[i].code[0], ".:;?!") != 0) return true;
  return g.segmentCursor >= 1 && g.segmentCursor <= kSegmentSlots && i != 0 && g.segmentStarts[g.segmentCursor] == i;
}

int16_t FindGroupStart(CEngine* e, int16_t end, int flags, int16_t* found) {
  if (found != nullptr) *found = 0;
  return static_cast<int16_t>(recording_detail::Test(e, "FindGroupStart", {end, flags}, 0));
}
void PrepareSentenceWords(CEngine* e) { recording_detail::Step(e, "PrepareSentenceWords", {}); }
void PrepareNounWord(CEngine* e, int16_t i) { recording_detail::Step(e, "PrepareNounWord", {i}); }
void ResolvePendingSegments(CEngine* e) {
  recording_detail::Step(e, "ResolvePendingSegments", {});
  e->groups.pendingSegments = 0;
}
int16_t MakeVerbalNoun(CEngine* e, int16_t i, char*, int mode) {
  return static_cast<int16_t>(recording_detail::Test(e, "MakeVerbalNoun", {i, mode}, 0));
}

void BuildMainVerbGroup(CEngine* e, int16_t* w, int16_t* verbGroupEnd, int16_t previousClauseEnd, int flags) {
  RecordedCall call{"BuildMainVerbGroup", {*w, *verbGroupEnd, previousClauseEnd, flags}};
  if (recording_detail::Record(e, call)) {
    *w = static_cast<int16_t>(call.args[0]);
    *verbGroupEnd = static_cast<int16_t>(call.args[1]);
    return;
  }
  recording_detail::PushWord(e, *w);
  AddPredicate(e, 0);
}
void BuildConnectorGroup(CEngine* e, int16_t* w, int16_t* verbGroupEnd, char* pendingMark, int16_t previousClauseEnd,
                         int16_t* pendingValue) {
  recording_detail::BuilderAt(e, "BuildConnectorGroup",
                              {*w, *verbGroupEnd, static_cast<unsigned char>(*pendingMark), previousClauseEnd,
                               *pendingValue},
                              w);
}
void BuildFiniteVerbGroup(CEngine* e, int16_t* verbGroupEnd, int16_t w, int16_t previousClauseEnd) {
  RecordedCall call{"BuildFiniteVerbGroup", {*verbGroupEnd, w, previousClauseEnd}};
  if (recording_detail::Record(e, call))
    *verbGroupEnd = static_cast<int16_t>(call.args[0]);
  else
    recording_detail::PushWord(e, w);
}
void BuildNonFiniteGroup(CEngine* e, int16_t* w, char* pendingMark, int16_t previousClauseEnd, int16_t* verbGroupEnd) {
  recording_detail::BuilderAt(
      e, "BuildNonFiniteGroup", {*w, static_cast<unsigned char>(*pendingMark), previousClauseEnd, *verbGroupEnd}, w);
}
void BuildPronounGroup(CEngine* e, int16_t w, int16_t* pendingValue, char* pendingMark) {
  recording_detail::Builder(e, "BuildPronounGroup", {w, *pendingValue, static_cast<unsigned char>(*pendingMark)}, w);
}
// The determiner-or-pronoun choices have tests of their own; here they
// leave every word as it is and record nothing.
void ChoosePossessiveOrPronoun(CEngine*, int16_t) {}
bool ChooseDemonstrativePronoun(CEngine*, int16_t) { return false; }
void BuildReflexivePronounGroup(CEngine* e, int16_t w) { recording_detail::Builder(e, "BuildReflexivePronounGroup", {w}, w); }
void BuildQuantifierGroup(CEngine* e, int16_t w) { recording_detail::Builder(e, "BuildQuantifierGroup", {w}, w); }
void BuildThatGroup(CEngine* e, int16_t w, int16_t previousClauseEnd, int16_t verbGroupEnd, char* pendingMark,
                    int16_t* pendingValue) {
  recording_detail::Builder(
      e, "BuildThatGroup",
      {w, previousClauseEnd, verbGroupEnd, static_cast<unsigned char>(*pendingMark), *pendingValue}, w);
}
void HandleCommaInGroups(CEngine* e, int16_t w, int16_t previousClauseEnd, char* pendingMark) {
  recording_detail::Step(e, "HandleCommaInGroups", {w, previousClauseEnd, static_cast<unsigned char>(*pendingMark)});
}
// args: start, groupFirst, head; an action that builds the chain writes
// them and the code and answers through Script.
int16_t BuildAuxiliaryGroup(CEngine* e, int16_t* start, int16_t* groupFirst, int16_t* head, char* code, int flags) {
  RecordedCall call{"BuildAuxiliaryGroup", {*start, *groupFirst, *head, flags}};
  if (recording_detail::Record(e, call)) {
    *start = static_cast<int16_t>(call.args[0]);
    *groupFirst = static_cast<int16_t>(call.args[1]);
    *head = static_cast<int16_t>(call.args[2]);
    if (*head >= 1 && *head <= e->wordCount) std::memcpy(code, e->words[*head].code, kCodeSize);
  } else {
    *groupFirst = *head = *start;
  }
  return static_cast<int16_t>(recording_detail::Answer("BuildAuxiliaryGroup", 0));
}
void BuildAdverbialGroup(CEngine* e, int16_t* w, int16_t previousClauseEnd, char* pendingMark, int16_t* pendingValue,
                         int fragment, int mode) {
  recording_detail::BuilderAt(e, "BuildAdverbialGroup",
                              {*w, previousClauseEnd, static_cast<unsigned char>(*pendingMark), *pendingValue,
                               fragment, mode},
                              w);
}
int16_t BuildNounGroup(CEngine* e, int16_t i, int16_t limit) {
  return static_cast<int16_t>(recording_detail::Test(e, "BuildNounGroup", {i, limit}, 0));
}
void HandleCategory7Word(CEngine* e, int16_t* i) {
  recording_detail::Step(e, "HandleCategory7Word", {*i});
  --*i;
}

// ---- Clause stage -----------------------------------------------------------------------

void PrepareClause(CEngine* e, int16_t last, int16_t previousClauseEnd) {
  recording_detail::Step(e, "PrepareClause", {last, previousClauseEnd});
}
// Logged with the last word, the previous clause end and the re-run check.
int16_t RunClauseRules(CEngine* e, int16_t* clauseLastWord, int16_t previousClauseEnd) {
  RecordedCall call{"RunClauseRules", {*clauseLastWord, previousClauseEnd, e->clause.rerunCheckOff}};
  if (recording_detail::Record(e, call)) *clauseLastWord = static_cast<int16_t>(call.args[0]);
  const int answer = recording_detail::Answer("RunClauseRules", 1);
  if (answer != 0) recording_detail::FinishClauseState(e);
  return static_cast<int16_t>(answer);
}
void PrepareParticipleWord(CEngine* e, int16_t i) { recording_detail::Step(e, "PrepareParticipleWord", {i}); }
void ModalWordHook(CEngine* e, int16_t i) { recording_detail::Step(e, "ModalWordHook", {i}); }
void DeterminerWordHook(CEngine* e, int16_t i) { recording_detail::Step(e, "DeterminerWordHook", {i}); }

// ---- Spanish transfer ---------------------------------------------------------------------

int16_t FinishClause(CEngine* e, int16_t first, int16_t last) {
  return static_cast<int16_t>(recording_detail::Test(e, "FinishClause", {first, last}, 0));
}
void TranslateAdverbWord(CEngine* e, int16_t w, int16_t previousClauseEnd) {
  recording_detail::Step(e, "TranslateAdverbWord", {w, previousClauseEnd});
}
void TranslateConjunctionWord(CEngine* e, int16_t w, int16_t verbGroupEnd) {
  recording_detail::Step(e, "TranslateConjunctionWord", {w, verbGroupEnd});
}
void TranslatePrepositionWord(CEngine* e, int16_t w, int16_t verbGroupEnd) {
  recording_detail::Step(e, "TranslatePrepositionWord", {w, verbGroupEnd});
}
void HandleToParticle(CEngine* e, int16_t* w, int16_t* verbGroupEnd, int16_t flag) {
  RecordedCall call{"HandleToParticle", {*w, *verbGroupEnd, flag}};
  if (recording_detail::Record(e, call)) *w = static_cast<int16_t>(call.args[0]);
}
void BuildAuxiliaryFallbackGroup(CEngine* e, int16_t w, int16_t previousClauseEnd, int16_t* verbGroupEnd) {
  recording_detail::Builder(e, "BuildAuxiliaryFallbackGroup", {w, previousClauseEnd, *verbGroupEnd}, w);
}
void AdjustAdjectiveBeforeQuantifier(CEngine* e, int16_t w) {
  recording_detail::Step(e, "AdjustAdjectiveBeforeQuantifier", {w});
}
int16_t SelectVariantsByMarker(CEngine* e, int16_t i, char marker, int16_t flag, int16_t*) {
  return static_cast<int16_t>(
      recording_detail::Test(e, "SelectVariantsByMarker", {i, static_cast<unsigned char>(marker), flag}, 0));
}
int16_t SelectVariantsByMarkerSet(CEngine* e, int16_t i, const char*, int16_t flags) {
  return static_cast<int16_t>(recording_detail::Test(e, "SelectVariantsByMarkerSet", {i, flags}, 0));
}
int16_t FindWordWithLetter(CEngine* e, int16_t i, int16_t minDistance, int16_t maxDistance, int16_t direction,
                           int16_t position, const char* letters) {
  return static_cast<int16_t>(recording_detail::Test(
      e, "FindWordWithLetter",
      {i, minDistance, maxDistance, direction, position, static_cast<unsigned char>(letters[0])}, 0));
}
int16_t IsComparativeWord(CEngine* e, int16_t i) {
  return static_cast<int16_t>(recording_detail::Test(e, "IsComparativeWord", {i}, 0));
}
void MarkComparativeCorrelative(CEngine* e, int16_t a, int16_t b) {
  recording_detail::Step(e, "MarkComparativeCorrelative", {a, b});
}
void ChooseComplementByNextWord(CEngine* e, int16_t i) { recording_detail::Step(e, "ChooseComplementByNextWord", {i}); }
void MakeAdverbWithText(CEngine* e, int16_t i, int16_t, const char*) {
  recording_detail::Step(e, "MakeAdverbWithText", {i});
}
int IsGroupOfType(CEngine* e, int type, int kind, int16_t first, int16_t last, int flags) {
  return recording_detail::Test(e, "IsGroupOfType", {type, kind, first, last, flags}, 0);
}

}  // namespace en_es
