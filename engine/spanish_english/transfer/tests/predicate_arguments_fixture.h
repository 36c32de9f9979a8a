// Clause fixtures for the predicate-argument tests: positions of alternative
// words made of coded readings (class, code letters, feature rows, government
// frames), and one clause level over them.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace args_fixture {

using word_fixtures::Letter;
using Row = std::vector<std::pair<int, int16_t>>;

// One government frame in short form; MakeWord copies kind, flags, code and feature to govCode,
// govFlags, subCode and featureLetter. Kind and flags have no default, so {'d', 4} means kind 'd',
// flags 4, code 'x' and no feature letter.
struct Gov {
  char kind;
  uint16_t flags;
  char code = 'x';
  char feature = 0;
};

// One reading of a word. Entry i of rows and govs goes to feature row i and government frame i, so
// their order matters to tests that index frames.
struct R {
  char cls;
  std::vector<Letter> letters = {};
  std::vector<Row> rows = {};
  std::vector<Gov> govs = {};
};

// One alternative word: its readings and head link.
struct A {
  std::vector<R> readings;
  int16_t linkPos = -1;
  int16_t linkAlt = -1;
};

// The three numbers index alts and end up in the slot's current, second and third. For example
// {{v1, v2}, 1, 0, 1} makes v2 the current word of a group that runs from alternative 0 to 1.
struct Pos {
  std::vector<A> alts;
  int16_t current = 0, first = 0, last = 0;
  char role = 0;
};

// Person 4 is the third person here, as the noun builder uses it. Gender is set to 1 for every
// row, so agreement tests can vary person, number and form but not gender.
inline Row PN(int16_t person, int16_t number, int16_t form = 0) {
  return {{kFeaturePerson, person}, {kFeatureNumber, number}, {kFeatureGender, 1}, {kFeatureVerbForm, form}};
}

inline CWord* MakeWord(const A& a) {
  CWord* w = new CWord();
  // Every fixture word has the same text, so results can depend on codes, features and frames but
  // not on spelling.
  std::strncpy(w->text, "w", kWordTextMax);
  for (const R& r : a.readings) {
    CHomonym* h = word_fixtures::CodedReading(r.cls, {}, "", {{"x", kFixedTextCode, 0}});
    for (const Letter& l : r.letters) h->grammarCode[l.pos] = l.ch;
    // Rows beyond kFeatureRows are dropped without notice, and so are frames beyond
    // kGovernmentFrames in the next loop.
    for (size_t i = 0; i < r.rows.size() && i < kFeatureRows; ++i)
      for (const auto& [column, value] : r.rows[i]) h->features[i][column] = value;
    for (size_t i = 0; i < r.govs.size() && i < kGovernmentFrames; ++i) {
      GovernmentFrame& f = h->governments[i];
      // -1 marks a frame that no word fills yet; the marking tests look for this value to see that
      // a frame was left alone.
      f.word = -1;
      f.govCode = r.govs[i].kind;
      f.govFlags = r.govs[i].flags;
      f.subCode = r.govs[i].code;
      f.featureLetter = r.govs[i].feature;
    }
    w->homonyms.Append(h);
  }
  w->linkPos = a.linkPos;
  w->linkAlt = a.linkAlt;
  return w;
}

// Common words. Nouns are third person singular of semantic class cls8.
inline A Noun(char cls8 = 'x', std::vector<Letter> more = {}) {
  // Letters are written in list order, so appending class 8 last makes cls8 win over an entry for
  // position 8 in more.
  more.push_back({8, cls8});
  return {{{'n', more, {PN(4, 1)}}}};
}
// The form goes to the verb-form feature: 1 by default for a finite verb, while the tests pass 512
// for an infinitive, 1024 for a gerund and 2048 for a participle.
inline A Verb(std::vector<Gov> govs = {}, std::vector<Letter> letters = {}, int16_t form = 1) {
  return {{{'v', letters, {PN(4, 1, form)}, govs}}};
}
// A pronoun with letters at 3, 4, 5, 7 (blank: not set) and more.
inline A Pronoun(char c3, char c4, char c5, char c7, std::vector<Letter> more = {}, int16_t person = 4) {
  // These letters come after those of more and override them at the same position. A blank adds
  // nothing, so an entry of more for that position then stands.
  for (auto [pos, ch] : {std::pair<int, char>{3, c3}, {4, c4}, {5, c5}, {7, c7}})
    if (ch != ' ') more.push_back({pos, ch});
  return {{{'m', more, {PN(person, 1)}}}};
}
// The letter at 3 is what a verb's frame kind is matched with: Prep('d') goes with Gov{'d', ...}.
inline A Prep(char c3) { return {{{'p', {{3, c3}}}}}; }
inline A Comma() { return {{{','}}}; }
inline A Conj(char c3 = '1') { return {{{'c', {{3, c3}}}}}; }
inline A Adverb() { return {{{'d'}}}; }

inline Pos One(A a, char role = 0) { return Pos{{std::move(a)}, 0, 0, 0, role}; }

// An engine over the positions with clause level k set.
class Clause {
 public:
  explicit Clause(const std::vector<Pos>& positions) : e_(std::make_unique<CEngine>()) {
    e_->sentence = new CSentence(nullptr);
    for (const Pos& p : positions) {
      // The slot is built from a reference to the first word, which is deleted right after; the
      // further alternatives are handed over as pointers and not deleted here. Each position needs
      // at least one alternative, since front() on an empty vector is undefined.
      CWord* first = MakeWord(p.alts.front());
      CWordSlot* slot = new CWordSlot(*first, 0);
      delete first;
      for (size_t a = 1; a < p.alts.size(); ++a) slot->InsertAt(slot->Count(), MakeWord(p.alts[a]));
      slot->current = p.current;
      slot->second = p.first;
      slot->third = p.last;
      slot->role = p.role;
      e_->sentence->Append(slot);
    }
    // Every level starts closed with -1 for its bounds and group word, because 0 is a real
    // position. A test then sets just the levels it needs.
    for (int16_t k = 0; k < CLAUSE_LEVELS; ++k) {
      ResetClauseFrame(e_.get(), k, -1);
      e_->clauseStart[k] = e_->clauseEnd[k] = -1;
      e_->candidateGroup[k].word = -1;
    }
  }
  ~Clause() {
    // The sentence goes first and the pointer is cleared, because the engine itself is destroyed
    // after this body and must not find a dangling pointer.
    delete e_->sentence;
    e_->sentence = nullptr;
  }
  Clause(const Clause&) = delete;
  Clause& operator=(const Clause&) = delete;

  CEngine* e() { return e_.get(); }
  // Level k from start to end with its predicate and candidate-group word.
  Clause& Level(int16_t k, int16_t start, int16_t end, int16_t predicate, int16_t group = -1) {
    // Writes these four fields and nothing else, so a test may set objects or other state before
    // this call, or call it again to move a level. Passing -1 for all closes the level.
    e_->clauseStart[k] = start;
    e_->clauseEnd[k] = end;
    e_->predicate[k] = predicate;
    e_->candidateGroup[k].word = group;
    return *this;
  }
  CHomonym* Reading(int16_t pos, int16_t alt = 0, int16_t j = 0) {
    // The default alternative is 0, not the slot's current one; for a position with current 1,
    // pass alt 1 to reach the word in use.
    return e_->sentence->GetAt(pos)->GetAt(alt)->homonyms.GetAt(j);
  }
  GroupSlot& Subject(int16_t k, int i) { return e_->subjects[k][i]; }

 private:
  std::unique_ptr<CEngine> e_;
};

}  // namespace args_fixture

}  // namespace es_en
