// A clause level over a literal sentence for the clause-frame passes of the
// synthesis: positions of alternative words (clause_fixtures.h), the store
// cleared, level 0 spanning the sentence, and short builders for the
// clitic, subject, object and candidate slots and the readings' marks.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace clause_frame_fixture {

using clause_fixtures::P;
using clause_fixtures::W;
using word_fixtures::Letter;

// Feature rows: a finite third person singular verb, an infinitive, an
// imperative, a first person plural verb; a third person singular pronoun.
inline const std::vector<std::vector<std::pair<int, int16_t>>> kThirdSingular = {{{0, 4}, {1, 1}, {3, 1}}};
inline const std::vector<std::vector<std::pair<int, int16_t>>> kFirstSingular = {{{0, 1}, {1, 1}, {3, 1}}};
inline const std::vector<std::vector<std::pair<int, int16_t>>> kFirstPlural = {{{0, 1}, {1, 2}, {3, 1}}};
inline const std::vector<std::vector<std::pair<int, int16_t>>> kInfinitive = {{{3, 512}}};
inline const std::vector<std::vector<std::pair<int, int16_t>>> kImperative = {{{0, 2}, {1, 1}, {3, 256}}};
inline const std::vector<std::vector<std::pair<int, int16_t>>> kPronoun3 = {{{0, 4}, {1, 1}}};

// A third-person clitic pronoun ('x' at 3); enclitic with 'I' at 19.
inline W Clitic(int32_t id, bool enclitic = false) {
  W w{id, 'm', {{3, 'x'}, {4, 'e'}, {5, 'o'}, {7, 'x'}}, kPronoun3};
  if (enclitic) w.letters.push_back({19, 'I'});
  return w;
}
inline W Verb(int32_t id, std::vector<std::vector<std::pair<int, int16_t>>> rows, std::vector<Letter> letters = {}) {
  return W{id, 'v', letters, rows};
}
inline W Noun(int32_t id, std::vector<Letter> letters = {}) { return W{id, 'n', letters, {{{0, 4}, {1, 1}}}}; }

class ClauseFrameTest : public ::testing::Test {
 protected:
  // The sentence; level k spans it with its predicate at p.
  void Build(const std::vector<P>& positions, int16_t p, int16_t k = 0) {
    clause_fixtures::BuildSentence(e.get(), positions);
    clause_fixtures::ClearStore(e.get());
    for (int l = 0; l < CLAUSE_LEVELS; ++l) e->levelFlags[l] = 0;
    level = k;
    e->clauseStart[k] = 0;
    e->clauseEnd[k] = static_cast<int16_t>(positions.size() - 1);
    e->sentenceClauseStart = 0;
    e->sentenceClauseEnd = e->clauseEnd[k];
    e->predicate[k] = p;
  }
  CEngine* E() { return e.get(); }
  int16_t Count() { return static_cast<int16_t>(e->sentence->Count()); }
  CWord* At(int pos, int alt = 0) { return e->sentence->GetAt(pos)->GetAt(alt); }
  CHomonym* Reading(int pos, int alt = 0, int r = 0) { return At(pos, alt)->homonyms.GetAt(r); }
  void Mark(int pos, int alt, int r, const char* shortCode) {
    std::strncpy(Reading(pos, alt, r)->shortCode, shortCode, kShortCodeMax);
  }
  void SetClitic(int i, int16_t w, int16_t v, char role) {
    e->clitics[level][i] = CliticSlot{w, e->predicate[level], v, role};
  }
  void Subject(int i, int16_t w, int16_t v) { Group(e->subjects[level][i], w, v); }
  void Object(int i, int16_t w, int16_t v) { Group(e->objects[level][i], w, v); }
  void Candidate(int16_t w) { e->candidateGroup[level].word = w; }
  int16_t Cand() { return e->candidateGroup[level].word; }
  // The clitic slots in use as "word:variant:role" items.
  std::string Clitics() {
    std::string out;
    for (const CliticSlot& c : e->clitics[level]) {
      if (c.word < 0) continue;
      if (!out.empty()) out += ' ';
      out += std::to_string(c.word) + ":" + std::to_string(c.predicateVariant) + ":" + c.role;
    }
    return out;
  }
  int16_t SubjectWord() { return GetSubjectWord(e.get(), level, -1); }
  int16_t ObjectWord() { return GetObjectWord(e.get(), level, -1); }
  bool HasSubj() { return HasSubject(e.get(), level, -1) != 0; }
  bool HasObj() { return HasObject(e.get(), level, -1) != 0; }

  // The reading's frame block with the given frames (the rest cleared).
  static void SetFrames(CHomonym* h, const std::vector<VerbPattern>& frames) {
    CVerbPatterns list(h->verbFrames);
    list.Create();
    list.Clear();
    for (size_t i = 0; i < frames.size() && i < kVerbFrameEntries; ++i) list[static_cast<int>(i)] = frames[i];
    list.Commit();
  }
  static std::vector<VerbPattern> Frames(CHomonym* h) {
    std::vector<VerbPattern> out(kVerbFrameEntries);
    if (!ReadFrameRecords(h->verbFrames, out.data(), kVerbFrameEntries)) out.clear();
    return out;
  }
  static VerbPattern Frame(char kind) {
    VerbPattern f{};
    f.position = f.predicatePosition = f.predicateVariant = -1;
    f.patternKind = kind;
    return f;
  }
  // The first reading's valency frame with entry 0 set by the caller.
  static ValencySlot& FirstEntry(CHomonym* h) {
    if (h->valencyFrame == nullptr) {
      h->valencyFrame = new ValencySlot[kValencyFrameEntries]{};
      for (int i = 0; i < kValencyFrameEntries; ++i) h->valencyFrame[i].argumentPos = -1;
    }
    return h->valencyFrame[0];
  }

  clause_fixtures::Engine e;
  int16_t level = 0;

 private:
  void Group(GroupSlot& s, int16_t w, int16_t v) {
    s = GroupSlot{};
    s.word = w;
    s.predicatePos = e->predicate[level];
    s.predicateVariant = v;
  }
};

}  // namespace clause_frame_fixture

}  // namespace es_en
