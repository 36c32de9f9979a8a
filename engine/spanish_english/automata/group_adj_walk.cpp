// The adjective-group automaton: its action table, the driver over the word
// list and the finishing pass.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/automata/group_walk.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

using Handler = void (*)(CEngine*, int16_t&);

// Runs the adjective-group automaton over the word list, then finishes every word in a separate
// pass. From each start position the walk tests table conditions and carries out actions, which
// may move the position and record it in the engine's adjGramMarks. Later actions choose their
// variant by those marks, so the marks must be cleared before the walks begin and whenever the
// table asks for it. To save work, the failing path of the table is studied once beforehand, and
// words that cannot leave it are not walked.
bool MarkSet(CEngine* e, int index) { return e->adjGramMarks.mark[index] != 0; }

void Advance(CEngine*, int16_t& p) { ++p; }
void Back(CEngine*, int16_t& p) { --p; }

// Marks 0 and 1 select the variant: without mark 1 the plain superlative applies, with both marks
// the definite one, and with mark 1 alone the best-or-least one.
void SuperlativeAction(CEngine* e, int16_t& p) {
  if (!MarkSet(e, 1))
    ApplySuperlative(e, p);
  else if (MarkSet(e, 0))
    ApplyDefiniteSuperlative(e, p);
  else
    ApplyBestOrLeast(e, p);
}

void ComparativeAction(CEngine* e, int16_t& p) {
  if (!MarkSet(e, 1))
    KeepComparativeReadings(e, p);
  else if (MarkSet(e, 0))
    ApplyComparativeWithArticle(e, p);
  else if (IsAdverbAt(e, static_cast<int16_t>(p - 1)))
    MergeComparativeAdverb(e, p);
  else
    ClearDegreeMarks(e, p);
}

void ComparativeWithAdverbAction(CEngine* e, int16_t& p) {
  if (MarkSet(e, 0))
    ApplyComparativeWithArticleAndAdverb(e, p);
  else
    MergeComparativeAdverbKept(e, p);
}

// Handles two neighbouring words in one action. The step between the calls is made here and the
// step past the second word comes from the table row, in addition to any movement inside the
// handlers.
void MergeAndAsOrSo(CEngine* e, int16_t& p) {
  MergeDegreeAdverb(e, p);
  ++p;
  ApplyAsOrSo(e, p);
}

void ClearMarks(CEngine* e, int16_t&) { ClearAdjGramMarks(e); }

// What an action does, then whether it advances the position afterwards.
struct ActionRow {
  int16_t code;
  Handler run;
  bool advance;
};
// The flag adds one step after the handler returns. Advance and Back move the position themselves
// and so have it false; setting it would move Advance by two and cancel Back.
constexpr ActionRow kActions[] = {
    {2, Advance, false},
    {3, Back, false},
    {9, SuperlativeAction, true},
    {10, Advance, false},
    {11, ComparativeAction, true},
    {12, MergeDegreeAdverb, false},
    {13, ComparativeWithAdverbAction, true},
    {14, ApplyComparativeKept, true},
    {15, ApplyAsOrSo, true},
    {16, MergeAndAsOrSo, true},
    {17, ClearDegreeMarks, true},
    {18, ApplyAsPossible, true},
    {99, ClearMarks, false},
};
constexpr int16_t kFirstMarkAction = 4, kLastMarkAction = 8;  // mark (code - 3) = p

int TestCondition(CEngine* e, int16_t p, int16_t code, uint8_t argument) {
  return TestAdjGramCondition(e, p, code, argument);
}

// Superlative marking and the 0x17 / 0xF7 clean-up of one word.
void FinishWord(CEngine* e, int16_t p) {
  if (IsAdverbAt(e, p)) DropByShortCodeAt(e, p, "\x17", 'd');
  if (GetCodeOfClassAt(e, p, 'j', 3) == 'a') DropByShortCodeAt(e, p, "\x17\xF7", 0);
  ApplyPossessiveSuperlative(e, p);
  MarkSuperlativeWord(e, p);
}

constexpr int16_t kClearMarksAction = 99;

// The words a walk leaves as they are: those that fail every condition on the
// failing path, where the path runs no action but clearing the marks.
class CFailingPath {
 public:
  CFailingPath(const AutomatonNode* nodes, int count) {
    // Feeds every condition and action on the failing path to Ask and Run. A path that ends with a
    // non-zero result does more than fail, so the shortcut is then given up.
    const int16_t reached = WalkFailingPath(
        nodes, count, [&](int16_t code, uint8_t argument) { Ask(code, argument); },
        [&](int16_t code) { Run(code); });
    usable_ = usable_ && reached == 0;
  }

  // True when the walk from p would only clear the marks (if it clears them).
  bool Passes(CEngine* e, int16_t p) const {
    // Answering false is the cautious choice, since the word is then walked normally. A word is
    // passed over only if it has none of the collected readings and its first letter is not in the
    // collected set.
    if (!usable_) return false;
    CWord* word = GetWordAt(e, p);
    for (int i = 0; i < readingCount_; ++i)
      if (WordHasClass(e, word, readings_[i]) != 0) return false;
    const char first = static_cast<char>(GetCodeAt(e, p, 0));
    for (int i = 0; i < letterCount_; ++i)
      if (letters_[i] == first) return false;
    return true;
  }
  bool Clears() const { return clears_; }

 private:
  void Ask(int16_t code, uint8_t argument) {
    if (code == 0) return;
    const AdjConditionNeed need = AdjGramConditionNeed(code, argument);
    if (!need.known) usable_ = false;
    else if (need.reading != 0) Add(readings_, readingCount_, need.reading);
    else Add(letters_, letterCount_, static_cast<char>(need.firstLetter));
  }
  void Run(int16_t code) {
    // Clearing marks is the one effect the shortcut can reproduce. Mark actions and other table
    // rows rule it out, while a code without a row does nothing in DoAdjGramAction and can be
    // ignored.
    if (code == kClearMarksAction) clears_ = true;
    else if ((code >= kFirstMarkAction && code <= kLastMarkAction) || HasRow(code)) usable_ = false;
  }
  static bool HasRow(int16_t code) {
    for (const ActionRow& row : kActions)
      if (row.code == code) return true;
    return false;
  }
  void Add(char* set, int& count, char c) {
    for (int i = 0; i < count; ++i)
      if (set[i] == c) return;
    // A seventeenth distinct letter disables the shortcut. Dropping it instead would let a word be
    // skipped that could meet a condition.
    if (count == kSetMax) usable_ = false;
    else set[count++] = c;
  }

  static constexpr int kSetMax = 16;
  bool usable_ = true;
  bool clears_ = false;
  char readings_[kSetMax] = {};
  int readingCount_ = 0;
  char letters_[kSetMax] = {};
  int letterCount_ = 0;
};

}  // namespace

void DoAdjGramAction(CEngine* e, int16_t code, int16_t& p) {
  if (e == nullptr) return;
  if (code >= kFirstMarkAction && code <= kLastMarkAction) {
    // Action 7 at p = 5 sets mark[3] to 5 and moves p to 6; condition '#' then holds until the
    // marks are cleared. Walks start at 1, which leaves 0 free to mean unset.
    e->adjGramMarks.mark[code - kFirstMarkAction] = p;
    ++p;
    return;
  }
  for (const ActionRow& row : kActions) {
    if (row.code != code) continue;
    row.run(e, p);
    if (row.advance) ++p;
    return;
  }
}

void ClearAdjGramMarks(CEngine* e) {
  if (e != nullptr) e->adjGramMarks = AdjGramMarks{};
}

void RunAdjGram(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return;
  ClearAdjGramMarks(e);
  // A bad link in the node table cancels the walks but not the finishing pass below.
  if (FindBadNodeLink(g_adjGramNodes, kAdjGroupNodes) == 0) {
    const GroupAutomaton automaton{g_adjGramNodes, kAdjGroupNodes, TestCondition, DoAdjGramAction};
    const CFailingPath failing(g_adjGramNodes, kAdjGroupNodes);
    for (int16_t s = 1; IsValidPosition(e, s);) {
      int16_t reached = s;
      // Skipped words must still clear the marks if their path would have, or a mark from an
      // earlier walk would influence the next one.
      if (!failing.Passes(e, s)) reached = WalkGroupTable(e, automaton, s);
      else if (failing.Clears()) ClearAdjGramMarks(e);
      // A walk that did not get past its start (or went back) moves on by one.
      s = reached > s ? reached : StartAfterStalledWalk(s, reached);
    }
  }
  // Runs after all walks, so its clean-up cannot remove readings that a walk still has to test.
  for (int16_t p = 1; IsValidPosition(e, p); ++p) FinishWord(e, p);
}

}  // namespace es_en
