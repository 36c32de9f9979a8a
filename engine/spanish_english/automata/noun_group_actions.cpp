// Actions of the noun-group table that collect groups: records, the position
// stack, the masks, joined followers, parentheses and the end of a run.
#include "engine/spanish_english/automata/group_noun_walk.h"
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/noun_group_internal.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

namespace noun_group {

// Each action reads or changes the shared NounGroupState and the walk position p, and the walk
// reaches it through its row in kNounGroupActions. Opening actions push group records, closing a
// group rearranges and joins the words before its opening word, and the modifier actions stack
// positions until they are attached or dropped. The end actions hand the records to
// ProcessNounGroups. Several steps join or delete words in place, so a position kept across them
// is good only if it is adjusted as p is. groupTop and positionTop are indexes of the newest item,
// with -1 for empty.
void SetLetterOfClass(CEngine* e, int p, char cls, int k, char ch) {
  if (k < 0 || k >= kGrammarCodeSize) return;
  ForEachReading(GetWordAt(e, P(p)), [&](CHomonym* h) {
    if (h->partOfSpeech == cls) h->grammarCode[k] = ch;
  });
}

namespace {

void Advance(CEngine*, int16_t& p) { ++p; }
void Back(CEngine*, int16_t& p) { --p; }
void ClearFlag(CEngine* e) { State(e).tableFlag = 0; }

// The start of a new record: one after the previous record's end, or runStart.
int NextRecordStart(CEngine* e) {
  const NounGroupState& s = State(e);
  return s.groupTop >= 0 ? s.groupRecords[s.groupTop].end + 1 : s.runStart;
}

void ClearAllRecords(CEngine* e) {
  // All 200, not only the first 20: a stale record above groupTop must never
  // be read back by a later run.
  for (GroupRecord& r : State(e).groupRecords) r = {};
  State(e).groupTop = -1;
}

// With groups found, p moves on by two from wherever ProcessNounGroups left it, and without groups
// by one. The records are cleared only after ProcessNounGroups has used them. The next run then
// starts at deHeadPosition, not at p.
void EndOfRun(CEngine* e, int16_t& p) {
  if (State(e).groupTop >= 0) {
    ProcessNounGroups(e, p);
    ++p;
    ClearAllRecords(e);
    State(e).runStart = State(e).deHeadPosition;
  }
  ++p;
}

void ClearFlagAfterConjunction(CEngine* e, int16_t&) {
  const NounGroupState& s = State(e);
  // positionTop is an index, so this needs at least three stacked entries; the one tested is the
  // entry just below the top.
  if (s.positionTop > 1 && IsClass(e, s.positionStack[s.positionTop - 1].position, 'c')) ClearFlag(e);
}

void ClearFlagAndAdvance(CEngine* e, int16_t& p) {
  ClearFlag(e);
  ++p;
}

void OpenGroup(CEngine* e, int16_t& p) {
  PushRecord(e, p, p, p);
  ++p;
  ClearFlag(e);
}

void ResetMasksAction(CEngine* e, int16_t&) { ResetMasks(e); }

void OpenAfterPrevious(CEngine* e, int16_t& p) {
  // The position is noted so that CloseNounGroup, called at the same p, finds the record already
  // pushed and adds no second one. p stays where it is. With the previous group ending at 4 and p
  // = 7, the new record starts at 5 and opens at 7.
  State(e).lastOpenPosition = p;
  PushRecord(e, NextRecordStart(e), p, p);
}

void NarrowStep(CEngine* e, int16_t& p) { NarrowGroupMasksStep(e, p); }

void NoteFollower(CEngine* e, int16_t& p) {
  NarrowMasks(e, p);
  // JoinFollower later measures its distance from this position, so it must be set before p moves
  // on.
  State(e).followerPosition = p;
  ++p;
}

// "X , Y" after the group: the three words become one word at X.
void JoinFollower(CEngine* e, int16_t& p) {
  NounGroupState& s = State(e);
  const int f = s.followerPosition;
  // The follower, one separator or conjunction and the word at p must be direct neighbours. With f
  // = 5 and p = 7, words 5 to 7 end up as one word at 5, and p leaves the action as 6.
  if (f > 0 && p == f + 2 && IsSepOrConj(e, p - 1) && Valid(e, f + 2)) {
    JoinWords(e, P(f), P(f + 1), P(f));
    JoinWords(e, P(f), P(f + 2), P(f));
    // The higher position goes first; deleting f + 1 first would shift the last word down and make
    // f + 2 name the wrong one.
    DeleteWord(e, f + 2);
    DeleteWord(e, f + 1);
    p = P(f);
  }
  const int open = Open(e, s.groupTop);
  // The filter runs only when some noun reading has '6' at position 31, so at least one reading
  // passes it.
  if (Valid(e, open) && Has(e, open, 'n', 31, '6'))
    KeepPassingReadings(GetWordAt(e, P(open)),
                        [](CHomonym* h) { return h->partOfSpeech == 'n' && CodeLetter(h, 31) == '6'; });
  s.followerPosition = p;
  ++p;
}

void CloseGroupAction(CEngine* e, int16_t& p) {
  CloseNounGroup(e, p);
  ClearFlag(e);
  State(e).markedPosition = -1;
}

void ClearFlagAction(CEngine* e, int16_t&) { ClearFlag(e); }
void Attach(CEngine* e, int16_t& p) { AttachPostModifier(e, p); }

void LinkPostModifier(CEngine* e, int16_t& p, bool markLetter) {
  State(e).markedPosition = p;
  // The letter is written before the attachment, so the agreement tests already see the changed
  // reading.
  if (markLetter) SetLetterOfClass(e, p, 'a', 26, 'P');
  AttachPostModifier(e, p);
  State(e).tableFlag = 1;
}
void LinkMarked(CEngine* e, int16_t& p) { LinkPostModifier(e, p, true); }
void Link(CEngine* e, int16_t& p) { LinkPostModifier(e, p, false); }

void ResetAndOpen(CEngine* e, int16_t& p) {
  ResetMasks(e);
  PushRecord(e, p, p, p);
  ++p;
}

// A coordinated adjective: its position (and the comma before it) go on the
// stack.
void StackCoordinated(CEngine* e, int16_t& p) {
  if (p > 1 && IsClass(e, p - 1, 'a')) {
    PushPosition(e, p);
  } else if (p > 2 && IsClass(e, p - 2, 'a') && ClassAt(e, p - 1) == ',') {
    // In the order adjective, comma, word at p, the comma goes on the stack first, which keeps the
    // entries in word order for the code that pops them from the end.
    PushPosition(e, p - 1);
    PushPosition(e, p);
  }
  ++p;
  NounGroupState& s = State(e);
  s.tableFlag = 1;
  // p has already advanced, so this looks at the word after the stacked one. When a conjunction is
  // on top and a class 'e' word follows, the entry below the conjunction becomes the marked
  // position.
  if (s.positionTop >= 1 && IsClass(e, TopEntry(e), 'c') && IsClass(e, p, 'e'))
    s.markedPosition = s.positionStack[s.positionTop - 1].position;
}

void SetFlag(CEngine* e, int16_t&) { State(e).tableFlag = 1; }

bool TopOpensWithValidNoun(CEngine* e) {
  const int open = Open(e, State(e).groupTop);
  return Valid(e, open) && IsClass(e, open, 'n');
}

void Parenthesis(CEngine* e, int16_t& p) {
  NounGroupState& s = State(e);
  if (First(e, p, 1) == '(') {
    // The opening position is kept even when no noun group is open and nothing is stacked, since
    // the closing mark and CloseParenthesisAndFinish depend on it.
    s.parenPosition = p;
    if (TopOpensWithValidNoun(e)) PushPosition(e, p);
  } else {
    // The closing mark is stacked only if the group opened before the parenthesis and something is
    // already on the stack. The parenthesis counts as closed in either case.
    if (TopOpensWithValidNoun(e) && s.positionTop >= 0 && Open(e, s.groupTop) < s.parenPosition) PushPosition(e, p);
    s.parenPosition = -1;
  }
  ++p;
}

void NoteDeHead(CEngine* e, int16_t& p) {
  State(e).deHeadPosition = P(p - 1);
  NarrowMasks(e, p - 1);
  // This comes after the narrowing, so whatever number the word before p left in the mask is
  // overwritten.
  State(e).numberMask = 3;
}

void StepBack(CEngine* e, int16_t& p) { StepBackOverTrailingSeparator(e, p); }

void CloseParenthesisAndFinish(CEngine* e, int16_t& p) {
  NounGroupState& s = State(e);
  const int paren = s.parenPosition;
  // The parenthesis was opened but nothing in it was consumed, so the walk backs out of it. With
  // the mark at 6 and p = 7, p returns to 6, or to 5 when a comma stands at 5 and entries remain
  // on the stack.
  if (Valid(e, paren) && p == paren + 1) {
    if (s.positionTop >= 0 && TopEntry(e) == paren) PopPosition(e);
    if (paren > 1 && ClassAt(e, paren - 1) == ',' && s.positionTop > 0) {
      PopPosition(e);
      --p;
    }
    --p;
    s.parenPosition = -1;
  }
  FinishNounGroupEnds(e, p);
}

void Process(CEngine* e, int16_t& p) { ProcessNounGroups(e, p); }
void ClearStack(CEngine* e, int16_t&) { ClearPositionStack(e); }

void RewindAndFinish(CEngine* e, int16_t& p) {
  NounGroupState& s = State(e);
  // The walk goes back to the word before the oldest stacked entry: a bottom entry at 9 gives p =
  // 8. This must be read before the stack is wiped, and FinishNounGroupEnds then starts with
  // nothing to attach.
  if (s.positionTop >= 0) p = P(s.positionStack[0].position - 1);
  for (PositionEntry& entry : s.positionStack) entry = {0, -1};
  s.positionTop = -1;
  s.markedPosition = -1;
  FinishNounGroupEnds(e, p);
}

bool HasFixedTranslation(const CHomonym* h) {
  for (int t = 0; t < h->Count(); ++t)
    if (h->GetAt(t)->code == kFixedTextCode) return true;
  return false;
}

// The end of a walk: the groups found, or the word the walk started at.
void FinishRun(CEngine* e, int16_t& p) {
  NounGroupState& s = State(e);
  if (s.groupTop >= 0) {
    ProcessNounGroups(e, p);
    return;
  }
  const int r = s.runStart;
  if (r >= p || !Valid(e, r)) return;
  // Without any group, only the word at the start of the run is handled, and p is set just behind
  // it however far the walk had looked ahead.
  p = P(r + 1);
  if (HasIn(e, r, 'd', 2, "fe")) {
    KeepPassingReadings(GetWordAt(e, P(r)), HasFixedTranslation);
    for (const char* mark : {"\x11", "\x13", "\x14", "\x15"}) DropByShortCodeAt(e, P(r), mark, 0);
  }
  MarkSingleWordGroup(e, P(r));
}

}  // namespace

void StepBackOverTrailingSeparator(CEngine* e, int16_t& p) {
  NounGroupState& s = State(e);
  const int r = s.runStart;
  // An opening mark that follows a separator is given up first, so that the separator before it
  // becomes the trailing word for the steps below.
  if (r < p - 1 && !IsClass(e, p - 2, 'a') && First(e, p - 1, 2) == '(' && IsSepOrConj(e, p - 2)) {
    --p;
    if (s.positionTop >= 0 && TopEntry(e) == p) PopPosition(e);
  }
  if (!(r < p) || IsClass(e, p - 1, 'a')) return;
  const bool separatorOrAdverb = IsSepOrConj(e, p - 1) || IsClass(e, p - 1, 'd');
  if (!separatorOrAdverb) {
    const int open = Open(e, s.groupTop);
    // When the word before p is neither separator nor adverb, p moves back only for a class 'h'
    // word at p with an open noun group before it.
    if (!(IsClass(e, p, 'h') && s.groupTop >= 0 && IsClass(e, open, 'n') && open < p)) return;
  }
  // An entry for a word that p steps back over must leave the stack too, or it would later be
  // attached although it lies outside the run.
  if (s.positionTop >= 0 && TopEntry(e) == p - 1 && (!IsClass(e, p, 'h') || separatorOrAdverb)) PopPosition(e);
  --p;
  // A second separator or adverb is given up only if it was stacked. With p = 8, a conjunction at
  // 7 and a comma at 6, both stacked, p ends at 6; adverbs before that are then skipped down to
  // the start of the run.
  if (s.positionTop >= 0 && TopEntry(e) == p - 1 && (IsSepOrConj(e, p - 1) || IsClass(e, p - 1, 'd'))) {
    PopPosition(e);
    --p;
  }
  while (p > r && IsClass(e, p - 1, 'd')) --p;
}


}  // namespace noun_group

using namespace noun_group;

namespace {
// Adapts a two-argument action to the three-argument signature of the table rows; the middle
// argument is not used.
template <void (*F)(CEngine*, int16_t&)>
void Run(CEngine* e, int16_t, int16_t& p) {
  F(e, p);
}
}  // namespace

// The action rows of the noun-group table (codes without a row do nothing);
// the walk looks them up in group_noun_walk.cpp.
const NounGroupActionRow kNounGroupActions[] = {
    {2, Run<Advance>},
    {3, Run<EndOfRun>},
    {4, Run<Advance>},
    {5, Run<ClearFlagAfterConjunction>},
    {6, Run<ClearFlagAndAdvance>},
    {7, Run<OpenGroup>},
    {8, Run<ClearFlagAfterConjunction>},
    {9, Run<ResetMasksAction>},
    {10, Run<Back>},
    {11, Run<OpenAfterPrevious>},
    {14, Run<NarrowStep>},
    {17, Run<NoteFollower>},
    {18, Run<JoinFollower>},
    {32, Run<CloseGroupAction>},
    {33, Run<ClearFlagAction>},
    {39, Run<Attach>},
    {41, Run<LinkMarked>},
    {42, Run<Link>},
    {46, Run<ResetAndOpen>},
    {50, Run<StackCoordinated>},
    {51, Run<SetFlag>},
    {52, Run<Parenthesis>},
    {53, Run<NoteDeHead>},
    {60, Run<StepBack>},
    {90, Run<CloseParenthesisAndFinish>},
    {91, Run<Process>},
    {92, Run<ClearStack>},
    {93, Run<RewindAndFinish>},
    {99, Run<FinishRun>},
};
// Computed from the array, so adding a row needs no second edit.
const int kNounGroupActionCount = sizeof(kNounGroupActions) / sizeof(kNounGroupActions[0]);


void CloseNounGroup(CEngine* e, int16_t& p) {
  if (e == nullptr) return;
  NounGroupState& s = State(e);
  if (p != s.lastOpenPosition) PushRecord(e, p, p, p);
  if (s.groupTop < 0) return;
  GroupRecord& top = s.groupRecords[s.groupTop];
  // The group takes in every word since the previous group's end, so its pre-modifiers lie between
  // start and open.
  top.start = s.groupTop > 0 ? P(s.groupRecords[s.groupTop - 1].end + 1) : s.runStart;
  int i = top.start;
  // When the run begins with the de head, the scan skips that word and the one after it, so
  // neither is moved or joined into the noun.
  if (s.deHeadPosition > 0 && s.deHeadPosition == s.runStart && (s.groupTop < 2 || i < s.deHeadPosition))
    i = s.deHeadPosition + 2;
  while (i < s.groupRecords[s.groupTop].open) {
    // Read again in each round, because moving and deleting words can shift the opening position.
    const int open = s.groupRecords[s.groupTop].open;
    if (IsClass(e, i, 'a') && IsClass(e, i + 1, 's') && i + 1 < open) {
      // The class 's' word is put before the adjective. The adjective is then at i + 1, where the
      // next round tests it again, so it can pass several such words.
      MoveWordKeepGroups(e, P(i + 1), P(i));
      ++i;
    } else if (HasIn(e, i, 'a', 30, "95") || AnyShortCodeHas(e, i, "\xDB")) {
      JoinWords(e, P(open), P(i), P(open));
      // The ids are looked up by position, so the spans must be merged while the word at i still
      // exists.
      e->wordInfo.MergeSpans(GetWordIdAt(e, P(i)), GetWordIdAt(e, P(open)));  // open spans from i on
      DeleteWord(e, i);
      // The list is one word shorter, so p follows it. i stays, because the next word has moved
      // into its place.
      --p;
    } else {
      ++i;
    }
  }
  const int f = s.followerPosition;
  if (Valid(e, f)) DropByShortCodeAt(e, P(f), "\xBA", 0);
  ++p;
}

}  // namespace es_en
