// Sentence fixtures for the phrase-structure rules: positions of words with
// readings of given classes and code letters, the word fields the rules read
// (text, case, token and enclosure marks), level 0 spanning the sentence,
// and a layout text that shows what the rules joined.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace phrase_fixtures {

using word_fixtures::Letter;

// One reading: class, code letters, translation, short code, and one
// feature row (third person) when a gender or number is given.
struct R {
  char cls;
  std::vector<Letter> letters = {};
  const char* translation = nullptr;
  const char* shortCode = "";
  int16_t gender = 0;
  int16_t number = 0;
  int16_t verbForm = 0;
};

// One word: its id (text "w<id>" unless given) and readings.
struct PW {
  int32_t id;
  std::vector<R> readings;
  const char* text = nullptr;
  char caseMark = ' ';
  char token = 'W';
  char enclosure = ' ';
};

// One position; the head indexes are those of the fixture's own joins.
struct Pos {
  std::vector<PW> alts;
  int16_t current = 0, first = 0, last = 0;
};

inline CWord* MakeWord(const PW& w) {
  const std::string text = w.text != nullptr ? w.text : "w" + std::to_string(w.id);
  CWord* word = word_fixtures::Word({}, text.c_str());
  for (const R& r : w.readings) {
    const std::string tr = r.translation != nullptr ? r.translation : text;
    CHomonym* h = word_fixtures::CodedReading(r.cls, {}, r.shortCode, {{tr.c_str(), kFixedTextCode, 0}});
    for (const Letter& l : r.letters) h->grammarCode[l.pos] = l.ch;
    if (r.gender != 0 || r.number != 0 || r.verbForm != 0)
      word_fixtures::WithRow(h, {{kFeaturePerson, 4}, {kFeatureNumber, r.number}, {kFeatureGender, r.gender},
                                 {kFeatureVerbForm, r.verbForm}});
    word->homonyms.Append(h);
  }
  word->wordId = w.id;
  word->caseMark = w.caseMark;
  word->tokenClass = w.token;
  word->enclosureMark = w.enclosure;
  return word;
}

// Replaces the sentence; level 0 and the sentence clause span all of it and
// the rest of the clause store is empty.
inline void Build(CEngine* e, const std::vector<Pos>& positions) {
  clause_fixtures::ReplaceSentence(e, positions, MakeWord);
  clause_fixtures::ClearStore(e);
  e->clauseStart[0] = e->sentenceClauseStart = 0;
  e->clauseEnd[0] = e->sentenceClauseEnd = static_cast<int16_t>(positions.size() - 1);
}

// "w1 | w2 [w3] w4": positions apart by " | ", the current word in brackets
// when the position holds several.
inline std::string Layout(CEngine* e) {
  std::string out;
  for (int p = 0; p < e->sentence->Count(); ++p) {
    CWordSlot* slot = e->sentence->GetAt(p);
    if (p > 0) out += " | ";
    for (int a = 0; a < slot->Count(); ++a) {
      const std::string text = slot->GetAt(a)->text;
      out += (a > 0 ? " " : "") + (slot->Count() > 1 && a == slot->current ? "[" + text + "]" : text);
    }
  }
  return out;
}

// The translations of the first reading of the word, blank-joined.
inline std::string English(CWord* w) {
  std::string out;
  CHomonym* h = FirstHomonym(w);
  for (int t = 0; h != nullptr && t < h->Count(); ++t) out += std::string(t > 0 ? " " : "") + h->GetAt(t)->text;
  return out;
}

// The word of the position and alternative whose id is given; null if gone.
inline CWord* WordWithId(CEngine* e, int32_t id) {
  for (int p = 0; p < e->sentence->Count(); ++p)
    for (int a = 0; a < e->sentence->GetAt(p)->Count(); ++a)
      if (e->sentence->GetAt(p)->GetAt(a)->wordId == id) return e->sentence->GetAt(p)->GetAt(a);
  return nullptr;
}

// --- Readings the tests use often -------------------------------------------------------

inline R Noun(std::vector<Letter> letters = {}, int16_t gender = 2, int16_t number = 1) {
  return R{'n', std::move(letters), nullptr, "", gender, number};
}
inline R Mark(char mark) { return R{mark}; }
inline R Coded(char cls, std::vector<Letter> letters, const char* translation = nullptr) {
  return R{cls, std::move(letters), translation};
}

inline Pos One(PW w) { return Pos{{std::move(w)}}; }
inline Pos Punct(int32_t id, char mark, std::vector<Letter> letters = {}) {
  return One(PW{id, {R{mark, std::move(letters)}}});
}

// --- Table cases ------------------------------------------------------------------------

// A sentence, its layout after the rules ran on level 0, further checks, and
// a setup run on the built sentence first.
struct LayoutCase {
  const char* name;
  std::vector<Pos> sentence;
  const char* layout;
  std::function<void(CEngine*)> check = {};
  std::function<void(CEngine*)> setup = {};
};

// Each case through the given passes, or the built-in ones without.
inline void RunLayoutCases(const std::vector<LayoutCase>& cases, const PhrasePasses* passes = nullptr) {
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    clause_fixtures::Engine e;
    Build(e.get(), c.sentence);
    if (c.setup) c.setup(e.get());
    if (passes != nullptr)
      ApplyPhraseStructureRulesWith(e.get(), 0, *passes);
    else
      ApplyPhraseStructureRules(e.get(), 0);
    EXPECT_EQ(Layout(e.get()), c.layout);
    if (c.check) c.check(e.get());
  }
}

}  // namespace phrase_fixtures

}  // namespace es_en
