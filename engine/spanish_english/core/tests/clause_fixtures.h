// Sentence fixtures for the clause tests: positions of alternative words with
// ids and head links, the clause store set up from literals, and a checker
// that every stored position and link still names its word after an edit.
// Built on the word builders of engine/spanish_english/core/tests/word_fixtures.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace clause_fixtures {

using word_fixtures::Letter;

// One word: its id (also its text "w<id>"), one reading of class cls with
// the code letters, feature rows (column, value) and translation, its link.
struct W {
  int32_t id;
  char cls = 'n';
  std::vector<Letter> letters = {};
  std::vector<std::vector<std::pair<int, int16_t>>> rows = {};
  int16_t linkPos = -1;
  int16_t linkAlt = -1;
  const char* translation = nullptr;
  // Further readings (their class, letters, rows and frame; id and link unused).
  std::vector<W> more = {};
  // The first government frame of the reading (kind letter 0: none).
  char govCode = 0;
  uint16_t govFlags = 0;
  // The word's text instead of "w<id>", and its case mark.
  const char* text = nullptr;
  char caseMark = ' ';
};

inline CHomonym* MakeReading(const W& w, const std::string& text) {
  const std::string tr = w.translation != nullptr ? w.translation : text;
  CHomonym* h = word_fixtures::CodedReading(w.cls, {}, "", {{tr.c_str(), kFixedTextCode, 0}});
  for (const Letter& l : w.letters) h->grammarCode[l.pos] = l.ch;
  for (size_t r = 0; r < w.rows.size() && r < kFeatureRows; ++r)
    for (const auto& [column, value] : w.rows[r]) h->features[r][column] = value;
  h->governments[0].govCode = w.govCode;
  h->governments[0].govFlags = w.govFlags;
  return h;
}

inline CWord* MakeWord(const W& w) {
  const std::string text = w.text != nullptr ? w.text : "w" + std::to_string(w.id);
  std::vector<CHomonym*> readings = {MakeReading(w, text)};
  for (const W& m : w.more) readings.push_back(MakeReading(m, text));
  CWord* word = word_fixtures::Word({}, text.c_str());
  for (CHomonym* h : readings) word->homonyms.Append(h);
  word->caseMark = w.caseMark;
  word->wordId = w.id;
  word->linkPos = w.linkPos;
  word->linkAlt = w.linkAlt;
  return word;
}

// The translations of every reading: readings apart by " | ", translations
// by ",".
inline std::string ReadingTexts(CWord* w) {
  std::string out;
  for (int h = 0; w != nullptr && h < w->homonyms.Count(); ++h) {
    if (h > 0) out += " | ";
    CHomonym* r = w->homonyms.GetAt(h);
    for (int t = 0; t < r->Count(); ++t) out += (t > 0 ? "," : "") + std::string(r->GetAt(t)->text);
  }
  return out;
}

// One position: its alternatives and three indexes.
struct P {
  std::vector<W> alts;
  int16_t current = 0, first = 0, last = 0;
  char role = 0;
};

// Replaces the engine's sentence (the word list goes) with the positions,
// whose alternatives `make` turns into words; a position names its
// alternatives `alts` and its indexes `current`, `first` and `last`.
template <class Position, class Make>
void ReplaceSentence(CEngine* e, const std::vector<Position>& positions, Make make) {
  delete e->wordList;
  e->wordList = nullptr;
  delete e->sentence;
  e->sentence = new CSentence(nullptr);
  for (const Position& p : positions) {
    CWord* first = make(p.alts.front());
    CWordSlot* slot = new CWordSlot(*first, 0);
    delete first;
    for (size_t a = 1; a < p.alts.size(); ++a) slot->InsertAt(slot->Count(), make(p.alts[a]));
    slot->current = p.current;
    slot->second = p.first;
    slot->third = p.last;
    e->sentence->Append(slot);
  }
}

// Replaces the engine's sentence with the positions and their roles.
inline void BuildSentence(CEngine* e, const std::vector<P>& positions) {
  ReplaceSentence(e, positions, MakeWord);
  for (size_t i = 0; i < positions.size(); ++i) e->sentence->GetAt(static_cast<int>(i))->role = positions[i].role;
}

// One-word positions with the ids given.
inline std::vector<P> Plain(std::initializer_list<int32_t> ids) {
  std::vector<P> out;
  for (int32_t id : ids) out.push_back(P{{W{id}}});
  return out;
}

// An engine that frees its sentence and word list.
struct Engine {
  std::unique_ptr<CEngine> engine = std::make_unique<CEngine>();
  CEngine* operator->() { return engine.get(); }
  CEngine* get() { return engine.get(); }
  ~Engine() {
    delete engine->wordList;
    delete engine->sentence;
    engine->wordList = nullptr;
    engine->sentence = nullptr;
  }
};

// --- Store set-up from literals ---------------------------------------------------------

template <class R>
void Set(R& record, int16_t word, int16_t predicatePos = -1, int16_t predicateVariant = -1) {
  SlotRecordRef r = SlotRecordOf(record);
  r.word = word;
  r.predicatePos = predicatePos;
  r.predicateVariant = predicateVariant;
}

// Every slot record, candidate group and table entry empty; bounds -1.
inline void ClearStore(CEngine* e) {
  ForEachSlotRecord(e, [](SlotRecordRef r) { r.word = r.predicatePos = r.predicateVariant = -1; });
  for (int k = 0; k < CLAUSE_LEVELS; ++k) {
    e->clauseStart[k] = e->clauseEnd[k] = e->predicate[k] = -1;
    e->candidateGroup[k].word = e->candidateGroup[k].predicatePos = -1;
  }
  for (SubClauseEntry& s : e->subClauses) s.verb = s.subject.word = -1;
  e->subClauseLast = e->subClauseCur = e->subClauseResume = -1;
  e->trackedPosition = -1;
}

// The limits of the fix-ups an edit may use: links that MergePositions
// loses, and plain positions that stay on the first part of a split.
struct CheckerLimits {
  bool lostLinks = false;
  bool splitPlain = false;
};

// --- Position checker ------------------------------------------------------------------

// Records which words every stored position and head link of the sentence
// stage names; Check() tells where an edit left one on another word.
// A plain position (predicate, word, verb, tracked) names its position's
// current word: afterwards a position whose current word it is (any word of
// the old position once that word is gone, or after a split), or -1 once the
// word stands nowhere as a current word. A pair (position,
// alternative) names one word: afterwards exactly that word, anything once
// the word is gone (or, with lostLinks, a -1 where links may be lost).
class PositionChecker {
 public:
  explicit PositionChecker(CEngine* e) : e_(e) { Record(); }

  std::vector<std::string> Check(CheckerLimits limits = {}) const {
    std::vector<std::string> errors;
    const Snapshot now = Take();
    for (const auto& [id, link] : before_.links) {
      auto it = now.links.find(id);
      if (it != now.links.end()) CheckPair(errors, "link of w" + std::to_string(id), link, it->second, limits);
    }
    for (size_t i = 0; i < before_.fixed.size(); ++i) CheckItem(errors, before_.fixed[i], now.fixed[i], limits);
    for (size_t g = 0; g < before_.sequences.size(); ++g)
      CheckSequence(errors, before_.sequences[g], now.sequences[g], limits);
    return errors;
  }

 private:
  struct Plain {
    int16_t value = -1;
    std::set<int32_t> ids;   // the words of the position
    int32_t current = 0;     // its current word
  };
  struct Pair {
    int16_t pos = -1, alt = -1;
    int32_t id = 0;  // 0: a plain position (alt -1) or nothing
    Plain plain;
  };
  struct Item {
    std::string name;
    Plain word;
    Pair pair;
    bool hasPair = false;
    bool hasSubject = false;  // a table entry: its subject's word
    Plain subject;
  };
  struct Snapshot {
    std::map<int32_t, Pair> links;
    std::vector<Item> fixed;
    std::vector<std::vector<Item>> sequences;  // compacted arrays and the table
  };

  CWordSlot* SlotAt(int16_t p) const { return e_->sentence != nullptr ? e_->sentence->GetAt(p) : nullptr; }

  Plain MakePlain(int16_t v) const {
    Plain out;
    out.value = v;
    if (CWordSlot* s = SlotAt(v)) {
      for (int a = 0; a < s->Count(); ++a) out.ids.insert(s->GetAt(a)->wordId);
      if (CWord* c = s->GetAt(s->current)) out.current = c->wordId;
    }
    return out;
  }
  Pair MakePair(int16_t pos, int16_t alt) const {
    Pair out;
    out.pos = pos;
    out.alt = alt;
    CWordSlot* s = SlotAt(pos);
    if (s != nullptr && s->GetAt(alt) != nullptr) out.id = s->GetAt(alt)->wordId;
    out.plain = MakePlain(pos);
    return out;
  }
  bool IsCurrentSomewhere(int32_t id) const {
    for (int p = 0; SlotAt(static_cast<int16_t>(p)) != nullptr; ++p) {
      CWordSlot* s = SlotAt(static_cast<int16_t>(p));
      if (s->GetAt(s->current) != nullptr && s->GetAt(s->current)->wordId == id) return true;
    }
    return false;
  }
  bool Exists(int32_t id) const {
    for (int p = 0; SlotAt(static_cast<int16_t>(p)) != nullptr; ++p)
      for (int a = 0; a < SlotAt(static_cast<int16_t>(p))->Count(); ++a)
        if (SlotAt(static_cast<int16_t>(p))->GetAt(a)->wordId == id) return true;
    return false;
  }

  bool PlainHolds(const Plain& was, int16_t now, CheckerLimits limits) const {
    if (was.ids.empty()) return now == was.value || SlotAt(now) == nullptr;  // named no position
    if (now == -1) return !IsCurrentSomewhere(was.current);
    const Plain p = MakePlain(now);
    if (p.current == was.current) return true;
    if (Exists(was.current) && !limits.splitPlain) return false;
    for (int32_t id : p.ids)
      if (was.ids.count(id)) return true;
    return false;
  }
  bool PairHolds(const Pair& was, const Pair& now, CheckerLimits limits) const {
    if (was.id == 0) return PlainHolds(was.plain, now.pos, limits);
    if (!Exists(was.id)) return true;
    if (limits.lostLinks && (now.pos == -1 || now.alt == -1)) return true;
    CWordSlot* s = SlotAt(now.pos);
    return s != nullptr && s->GetAt(now.alt) != nullptr && s->GetAt(now.alt)->wordId == was.id;
  }

  void CheckPair(std::vector<std::string>& errors, const std::string& name, const Pair& was, const Pair& now,
                 CheckerLimits limits) const {
    if (!PairHolds(was, now, limits))
      errors.push_back(name + ": (" + std::to_string(was.pos) + "," + std::to_string(was.alt) + ") became (" +
                       std::to_string(now.pos) + "," + std::to_string(now.alt) + ")");
  }
  void CheckItem(std::vector<std::string>& errors, const Item& was, const Item& now, CheckerLimits limits) const {
    if (!PlainHolds(was.word, now.word.value, limits))
      errors.push_back(was.name + ": " + std::to_string(was.word.value) + " became " +
                       std::to_string(now.word.value));
    if (was.hasPair && !was.word.ids.empty() && now.word.value != -1)  // an emptied record names nothing
      CheckPair(errors, was.name + " governor", was.pair, now.pair, limits);
    if (was.hasSubject && !PlainHolds(was.subject, now.subject.value, limits))
      errors.push_back(was.name + " subject: " + std::to_string(was.subject.value) + " became " +
                       std::to_string(now.subject.value));
  }
  // Items keep their order; an item may go only when its word went.
  void CheckSequence(std::vector<std::string>& errors, const std::vector<Item>& was, const std::vector<Item>& now,
                     CheckerLimits limits) const {
    size_t j = 0;
    for (const Item& item : was) {
      if (j < now.size() && PlainHolds(item.word, now[j].word.value, limits) && now[j].word.value != -1) {
        CheckItem(errors, item, now[j++], limits);
      } else if (IsCurrentSomewhere(item.word.current)) {
        errors.push_back(item.name + " (" + std::to_string(item.word.value) + ") went missing");
      }
    }
    for (; j < now.size(); ++j) errors.push_back(now[j].name + " appeared at " + std::to_string(now[j].word.value));
  }

  Item MakeItem(const std::string& name, int16_t word, const int16_t* pos, const int16_t* alt) const {
    Item item{name, MakePlain(word), {}, pos != nullptr, false, {}};
    if (pos != nullptr) item.pair = alt != nullptr ? MakePair(*pos, *alt) : MakePair(*pos, -1);
    return item;
  }

  template <class T>
  void AddSequence(Snapshot& s, const std::string& name, T* records, int n) const {
    std::vector<Item> items;
    for (int i = 0; i < n; ++i) {
      SlotRecordRef r = SlotRecordOf(records[i]);
      if (r.word != -1) items.push_back(MakeItem(name, r.word, &r.predicatePos, &r.predicateVariant));
    }
    s.sequences.push_back(items);
  }

  Snapshot Take() const {
    Snapshot s;
    for (int p = 0; SlotAt(static_cast<int16_t>(p)) != nullptr; ++p)
      for (int a = 0; a < SlotAt(static_cast<int16_t>(p))->Count(); ++a) {
        CWord* w = SlotAt(static_cast<int16_t>(p))->GetAt(a);
        s.links[w->wordId] = MakePair(w->linkPos, w->linkAlt);
      }
    s.fixed.push_back(MakeItem("trackedPosition", e_->trackedPosition, nullptr, nullptr));
    for (int k = 0; k < CLAUSE_LEVELS; ++k) {
      const std::string lv = "[" + std::to_string(k) + "]";
      s.fixed.push_back(MakeItem("predicate" + lv, e_->predicate[k], nullptr, nullptr));
      s.fixed.push_back(MakeItem("candidateGroup" + lv, e_->candidateGroup[k].word, nullptr, nullptr));
      s.fixed.push_back(MakeItem("candidateGroup governor" + lv, e_->candidateGroup[k].predicatePos, nullptr, nullptr));
      for (int i = 0; i < kComplementSlots; ++i) {
        SlotRecordRef r = SlotRecordOf(e_->complements[k][i]);
        s.fixed.push_back(MakeItem("complements" + lv, r.word, &r.predicatePos, &r.predicateVariant));
      }
      for (int i = 0; i < kLevelValencySlots; ++i) {
        SlotRecordRef r = SlotRecordOf(e_->valency[k][i]);
        s.fixed.push_back(MakeItem("valency" + lv, r.word, &r.predicatePos, &r.predicateVariant));
      }
      for (SlotRecordRef r : {SlotRecordOf(e_->openerFrame[k]), SlotRecordOf(e_->verbPattern[k]),
                              SlotRecordOf(e_->selectedValencyA[k]), SlotRecordOf(e_->selectedValencyB[k])})
        s.fixed.push_back(MakeItem("record" + lv, r.word, &r.predicatePos, &r.predicateVariant));
      AddSequence(s, "objects" + lv, e_->objects[k], kObjectSlots);
      AddSequence(s, "subjects" + lv, e_->subjects[k], kSubjectSlots);
      AddSequence(s, "clitics" + lv, e_->clitics[k], kCliticSlots);
    }
    std::vector<Item> table;
    for (int k = 0; k <= e_->subClauseLast && k < SUB_CLAUSE_MAX; ++k) {
      Item entry = MakeItem("entry " + std::to_string(k), e_->subClauses[k].verb, nullptr, nullptr);
      entry.hasSubject = true;
      entry.subject = MakePlain(e_->subClauses[k].subject.word);
      table.push_back(entry);
    }
    s.sequences.push_back(table);
    return s;
  }

  void Record() { before_ = Take(); }

  CEngine* e_;
  Snapshot before_;
};

}  // namespace clause_fixtures

}  // namespace es_en
