// Builders for the valency-frame, clause-government and object-slot tests:
// valency entries, verb frames and clause-government entries on readings,
// and a clause store with every level cleared.
#pragma once

#include <cstring>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/tests/valency_fixtures.h"
#include "engine/spanish_english/core/valency_records.h"

namespace es_en {

namespace valency_frame_fixtures {

using namespace valency_fixtures;

// One valency entry: kind (preposition class or '*'), argument form and the
// English code, form and mark; flags as named.
struct Entry {
  char kind;
  int32_t argumentForm = 512;
  char englishCode = '0';
  int32_t englishForm = 512;
  char mark = 0;
  int32_t plainUse = 0;
  int32_t reflexiveUse = 0;
  int32_t subjectFlag = 0;
  int32_t objectFlag = 0;
};

// The entries on reading j of the word (reset first).
inline CWord* WithEntries(CWord* w, std::initializer_list<Entry> entries, int j = 0) {
  CHomonym* h = w->homonyms.GetAt(j);
  HomonymResetValencyFrame(nullptr, w, h);
  int i = 0;
  for (const Entry& x : entries) {
    ValencySlot& s = h->valencyFrame[i++];
    ValencyKind(s) = x.kind;
    ArgumentForm(s) = x.argumentForm;
    EnglishCode(s) = x.englishCode;
    EnglishForm(s) = x.englishForm;
    EntryMark(s) = x.mark;
    PlainUse(s) = x.plainUse;
    ReflexiveUse(s) = x.reflexiveUse;
    SubjectFlag(s) = x.subjectFlag;
    ObjectFlag(s) = x.objectFlag;
  }
  return w;
}

// One clause-government entry.
struct Government {
  char prep = 0;
  int32_t acceptsA = 0;
  int32_t acceptsB = 0;
  int32_t aNeedsNegation = 0;
  int32_t bNeedsNegation = 0;
  int32_t subjectFlag = 1;
  int32_t objectFlag = 0;
  int16_t present = 1;
};

inline CWord* WithGovernments(CWord* w, std::initializer_list<Government> entries, int j = 0) {
  CPrepositionalFrames list(w->homonyms.GetAt(j)->clauseGovernments);
  list.Create();
  list.Clear();
  int i = 0;
  for (const Government& g : entries) {
    ClauseGovernmentEntry& r = list[i++];
    GovernmentPrepLetter(r) = g.prep;
    AcceptsFormA(r) = g.acceptsA;
    AcceptsFormB(r) = g.acceptsB;
    FormANeedsNegation(r) = g.aNeedsNegation;
    FormBNeedsNegation(r) = g.bNeedsNegation;
    GovernmentSubjectFlag(r) = g.subjectFlag;
    GovernmentObjectFlag(r) = g.objectFlag;
    GovernmentPresent(r) = g.present;
  }
  list.Commit();
  return w;
}

// Every level cleared (no predicate, no slots), then level k's bounds and
// predicate.
inline void ClearLevels(CEngine* e) {
  for (int16_t k = 0; k < CLAUSE_LEVELS; ++k) {
    ResetClauseFrame(e, k, -1);
    e->clauseStart[k] = e->clauseEnd[k] = -1;
    e->candidateGroup[k] = GroupSlot{};
    e->candidateGroup[k].word = -1;
    e->candidateGroup[k].predicateVariant = -1;
    e->selectedValencyA[k].argumentPos = -1;
    e->selectedValencyB[k].argumentPos = -1;
    e->verbPattern[k].word = -1;
    e->levelFlags[k] = 0;
  }
  e->subClauseLast = -1;
  e->subClauseCur = -1;
}
inline void SetLevel(CEngine* e, int k, int start, int end, int predicate) {
  e->clauseStart[k] = static_cast<int16_t>(start);
  e->clauseEnd[k] = static_cast<int16_t>(end);
  e->predicate[k] = static_cast<int16_t>(predicate);
}

// Word makers.
inline CWord* Infinitive(const char* text = "inf") { return MakeWord({{'v', {}, {PN(0, 0, 512)}}}, text); }
inline CWord* Gerund(const char* text = "ger") { return MakeWord({{'v', {}, {PN(0, 0, 1024)}}}, text); }
inline CWord* Finite(std::vector<Letter> letters = {}, const char* text = "v") {
  return MakeWord({{'v', letters, {PN(4, 1, 2)}}}, text);
}
inline CWord* Noun(const char* text = "n") { return MakeWord({{'n', {}, {PN(4, 1)}}}, text); }
inline CWord* Prep(char cls, const char* text = "p") { return MakeWord({{'p', {{3, cls}}}}, text); }
inline CWord* Punct(char mark) { return MakeWord({{mark}}, ","); }

}  // namespace valency_frame_fixtures

}  // namespace es_en
