// Long random sequences of sentence edits over random sentences and stores:
// after every edit each stored position and link still names its word (within
// the limits of the fix-ups), no position is left without a word, the table
// holds only valid verbs and the compacted arrays stay compact.
#include <gtest/gtest.h>

#include <random>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// All choices come from one generator, so a seed replays the same sentence and edits with the same
// standard library; the distribution's results may differ between libraries.
class RandomSentence {
 public:
  explicit RandomSentence(uint32_t seed) : rng_(seed) {}

  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  int16_t Count(CEngine* e) const { return e->sentence->Count(); }
  int16_t Pos(CEngine* e) { return static_cast<int16_t>(Pick(0, Count(e) - 1)); }
  int16_t Alts(CEngine* e, int16_t p) const { return e->sentence->GetAt(p)->Count(); }
  // Ids are not reused within a run, so a word can be told from the others however often it moves.
  int32_t NextId() { return nextId_++; }

  void Build(CEngine* e) {
    const int n = Pick(4, 12);
    std::vector<P> positions;
    for (int p = 0; p < n; ++p) {
      P pos;
      const int alts = Pick(1, 3);
      // The first alternative is a verb at every position, so whichever positions FillStore picks
      // for the table start out as valid verbs.
      for (int a = 0; a < alts; ++a) pos.alts.push_back(W{NextId(), a == 0 ? 'v' : 'n'});
      pos.current = static_cast<int16_t>(Pick(0, alts - 1));
      pos.first = static_cast<int16_t>(Pick(0, alts - 1));
      // The last alternative is drawn from the first one upward, which keeps the range in order
      // and inside the position.
      pos.last = static_cast<int16_t>(Pick(pos.first, alts - 1));
      positions.push_back(pos);
    }
    // Links need a second pass, because the range of linkAlt depends on how many alternatives the
    // target position received. About two words in three get one.
    for (P& pos : positions)
      for (W& w : pos.alts)
        if (Pick(0, 2) > 0) {
          w.linkPos = static_cast<int16_t>(Pick(0, n - 1));
          w.linkAlt = static_cast<int16_t>(Pick(-1, static_cast<int>(positions[w.linkPos].alts.size()) - 1));
        }
    BuildSentence(e, positions);
    FillStore(e);
  }

  // A random record tied to a random alternative (or to none).
  template <class R>
  void Fill(CEngine* e, R& record) {
    // The governor is drawn first because the alternative must be one of its own.
    const int16_t governor = Pos(e);
    Set(record, Pos(e), governor, static_cast<int16_t>(Pick(-1, Alts(e, governor) - 1)));
  }

  void FillStore(CEngine* e) {
    ClearStore(e);
    for (int k = 0; k < CLAUSE_LEVELS; ++k) {
      e->predicate[k] = Pos(e);
      Set(e->candidateGroup[k], Pos(e), Pos(e));
      // Objects, subjects and clitics are filled from slot 0 without gaps, since they are later
      // required to be compact. Complements and valency slots are filled by a coin toss each and
      // may have gaps.
      for (int i = 0, n = Pick(0, kObjectSlots); i < n; ++i) Fill(e, e->objects[k][i]);
      for (int i = 0, n = Pick(0, kSubjectSlots); i < n; ++i) Fill(e, e->subjects[k][i]);
      for (int i = 0, n = Pick(0, kCliticSlots); i < n; ++i) Fill(e, e->clitics[k][i]);
      for (GroupSlot& s : e->complements[k])
        if (Pick(0, 1)) Fill(e, s);
      for (ValencySlot& s : e->valency[k])
        if (Pick(0, 1)) Fill(e, s);
      Fill(e, e->openerFrame[k]);
      Fill(e, e->verbPattern[k]);
      Fill(e, e->selectedValencyA[k]);
      Fill(e, e->selectedValencyB[k]);
    }
    e->trackedPosition = Pos(e);
    // Distinct verbs in text order.
    for (int16_t p = 0; p < Count(e); ++p)
      if (Pick(0, 2) == 0) {
        SubClauseEntry& entry = e->subClauses[++e->subClauseLast];
        entry.verb = p;
        entry.subject.word = Pos(e);
      }
    e->subClauseCur = static_cast<int16_t>(Pick(-1, e->subClauseLast));
    e->subClauseResume = static_cast<int16_t>(Pick(-1, e->subClauseLast));
  }

  // One random edit; the limits the checker allows for it, and its name.
  CheckerLimits Edit(CEngine* e, std::string* name) {
    const int16_t p = Pos(e);
    // With one or two positions left only insertions are drawn, so the sentence cannot run empty
    // and Pos always has a range to draw from.
    const int kind = Count(e) <= 2 ? Pick(0, 1) : Pick(0, 10);
    std::unique_ptr<CWord> word(MakeWord(W{NextId()}));
    switch (kind) {
      case 0:
        *name = "InsertWordAt";
        // The word stays owned here and is freed on return, whereas the calls that add an
        // alternative are handed it through release(). The upper bound includes Count, which
        // inserts at the end.
        InsertWordAt(e, static_cast<int16_t>(Pick(0, Count(e))), word.get());
        return {};
      case 1:
        *name = "InsertAlternative";
        InsertAlternative(e, p, static_cast<int16_t>(Pick(0, Alts(e, p))), word.release());
        return {};
      case 2:
        *name = "DeleteWordAt";
        DeleteWordAt(e, p);
        return {};
      case 3: {
        *name = "JoinPositionRange";
        const int16_t end = static_cast<int16_t>(std::min<int>(Count(e) - 1, p + Pick(0, 3)));
        JoinPositionRange(e, p, end, static_cast<int16_t>(Pick(p, end)));
        return {};
      }
      case 4: {
        *name = "JoinPositionRange reversed";
        // The end lies one to three positions before the start, clamped at 0: from 5 with a draw
        // of 2 it is 3, and from 0 both are 0.
        const int16_t end = static_cast<int16_t>(std::max(0, p - Pick(1, 3)));
        JoinPositionRange(e, p, end, Pick(0, 1) ? p : end);
        return {};
      }
      case 5:
        *name = "DuplicatePositionAfter";
        DuplicatePositionAfter(e, p, static_cast<int16_t>(Pick(0, Alts(e, p))));
        // Duplicating and merging hand the checker limits of their own; the other edits are
        // checked under the default ones.
        return {false, true};
      case 6:
        *name = "DeleteAlternative";
        // The only alternative of a position is left alone, because deleting it would leave a
        // position without a word. The step then changes nothing but is still checked.
        if (Alts(e, p) > 1) DeleteAlternative(e, p, static_cast<int16_t>(Pick(0, Alts(e, p) - 1)));
        return {};
      case 7:
        *name = "MoveAlternative";
        MoveAlternative(e, p, static_cast<int16_t>(Pick(0, Alts(e, p) - 1)), static_cast<int16_t>(Pick(0, Alts(e, p))));
        return {};
      case 8:
        *name = "MovePosition";
        MovePosition(e, p, static_cast<int16_t>(Pick(0, Count(e))));
        return {};
      case 9:
        *name = "MergePositions";
        // The two positions are drawn independently, so merging a position with itself is tried
        // too.
        MergePositions(e, p, Pos(e));
        return {true, false};
      default:
        *name = "AppendAlternative";
        AppendAlternative(e, p, word.release());
        return {};
    }
  }

 private:
  std::mt19937 rng_;
  int32_t nextId_ = 1;
};

template <class T>
bool IsCompact(const T* slots, int n) {
  // An empty slot followed by a filled one is a gap: words 4, -1, 7 fail, while 4, 7, -1 pass, and
  // so does an array with nothing in it.
  for (int i = 1; i < n; ++i)
    if (slots[i - 1].word == -1 && slots[i].word != -1) return false;
  return true;
}

void ExpectStoreInvariants(CEngine* e, const std::string& where) {
  // A failed assertion leaves only this function; the caller's HasFailure check is what ends the
  // run.
  for (int p = 0; p < e->sentence->Count(); ++p) ASSERT_GT(e->sentence->GetAt(p)->Count(), 0) << where;
  for (int k = 0; k <= e->subClauseLast; ++k) EXPECT_EQ(IsValidPosition(e, e->subClauses[k].verb), 1) << where;
  for (int k = 0; k < CLAUSE_LEVELS; ++k) {
    EXPECT_TRUE(IsCompact(e->objects[k], kObjectSlots)) << where;
    EXPECT_TRUE(IsCompact(e->subjects[k], kSubjectSlots)) << where;
    EXPECT_TRUE(IsCompact(e->clitics[k], kCliticSlots)) << where;
  }
}

TEST(EditSequences, keep_every_stored_position_on_its_word) {
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    RandomSentence random(seed);
    Engine e;
    random.Build(e.get());
    for (int step = 0; step < 40; ++step) {
      // The checker has to be built before the edit, as it needs the positions as they were to
      // compare with afterwards.
      PositionChecker checker(e.get());
      std::string name;
      const CheckerLimits limits = random.Edit(e.get(), &name);
      const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step) + " " + name;
      for (const std::string& error : checker.Check(limits)) ADD_FAILURE() << where << ": " << error;
      ExpectStoreInvariants(e.get(), where);
      // Later edits would build on the damaged store and bury the first error, so the test ends
      // with the seed, step and edit that caused it.
      if (HasFailure()) return;
    }
  }
}

}  // namespace

}  // namespace es_en
