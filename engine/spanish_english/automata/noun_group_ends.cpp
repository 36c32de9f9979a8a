// The end of a noun group: the stacked post-modifiers go to their groups,
// emphatic "mismo" becomes "-self" on its head, a subordinator becomes
// "than", misplaced modifiers move to their group, and the determiners of the
// top group get their translations.
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/noun_group_internal.h"
#include "engine/spanish_english/automata/quantifier_rules.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

namespace noun_group {

namespace {

// An index outside the live stack gives 0, which is no word position, so callers can probe b + 1
// or b - 2 and the class tests on the result simply fail.
Pos Entry(CEngine* e, int b) { return b >= 0 && b <= State(e).positionTop ? State(e).positionStack[b].position : 0; }
// An entry with no group, or one whose record has since gone, counts for the top group. With no
// records left the answer is -1, which callers must test before calling Record.
int GroupOfEntry(CEngine* e, int b) {
  const int g = b >= 0 && b <= State(e).positionTop ? State(e).positionStack[b].group : -1;
  return g >= 0 && g <= State(e).groupTop ? g : State(e).groupTop;
}
GroupRecord& Record(CEngine* e, int a) { return State(e).groupRecords[a]; }

bool MasculineSingular(CEngine* e, int p, char cls) { return Valid(e, p) && AgreesAt(e, 1, 1, p, cls, 0) != 0; }
bool AnimatePronoun(CEngine* e, int p, const char* set) { return HasIn(e, p, 'm', kPosAnimacy, set); }

// The "-self" form that an emphatic "mismo" after the head adds to it.
void AddSelfForm(CEngine* e, int head) {
  // The first matching case wins: "themselves" when the head cannot be singular, a gendered form
  // for an animate head, "itself" for the rest. A head that fails the masculine test gets
  // "herself".
  const char* self = "itself";
  if (!CanBeSingular(e, head, 0)) {
    self = "themselves";
  } else if (HasIn(e, head, 'n', kPosSemanticClass, "apnxy") || AnimatePronoun(e, head, "a")) {
    const bool male = (IsClass(e, head, 'n') && MasculineSingular(e, head, 'n')) ||
                      (IsClass(e, head, 'm') && MasculineSingular(e, head, 'm'));
    self = male ? "himself" : "herself";
  } else if (AnimatePronoun(e, head, "ax")) {
    // Only an 'x' pronoun gets here, since 'a' was taken by the branch above. Its readings can
    // differ in animacy, so each one receives its own form and the shared call at the end is
    // skipped.
    CWord* w = GetWordAt(e, P(head));
    const bool male = MasculineSingular(e, head, 'm');
    for (int j = 0; j < w->homonyms.Count(); ++j) {
      const char* form = ShortCodeHas(w->homonyms.GetAt(j), "\xF0") ? "itself" : male ? "himself" : "herself";
      AddCodedTranslationToHomonymAt(e, P(head), P(j), kFixedTextCode, 0, form, 1);
    }
    return;
  }
  AddCodedTranslationAt(e, P(head), kFixedTextCode, 0, self, 1);
}

// Hands the span of w to the head. It has to run before w is deleted, while both words still have
// ids to look up.
void MergeIntoHead(CEngine* e, int w, int head) {
  if (w < head)
    e->wordInfo.MergeSpans(GetWordIdAt(e, P(w)), GetWordIdAt(e, P(head)));
  else
    e->wordInfo.InheritSpan(GetWordIdAt(e, P(head)), GetWordIdAt(e, P(w)));
}

// Step 1 for entry b past its group's end; b may move back by deletions.
void AttachPastEnd(CEngine* e, int& b, int a, bool& separatorSeen) {
  if (b < State(e).positionTop && ClassAt(e, Entry(e, b)) == ',' && IsClass(e, Entry(e, b + 1), 'c')) {
    const int comma = Entry(e, b);
    JoinWords(e, P(comma), P(comma + 1), P(comma + 1));
    DeleteWord(e, comma);  // entry b is now the conjunction
  }
  // Read again, because the join above may have put the conjunction in entry b.
  int w = Entry(e, b);
  if (Letter(e, w, 'j', 3) == 'e') SetTranslationAt(e, P(w), "than");
  if (IsSepOrConj(e, w)) separatorSeen = true;
  // The flag belongs to the caller's whole loop and is not reset per entry: after the first
  // separator or conjunction, no later entry stretches its group here.
  if (!separatorSeen && (HasIn(e, w, 'a', 30, "95") || AnyShortCodeHas(e, w, "\xDB"))) {
    SetLetterOfClass(e, w, 'a', 410, 'X');
    Record(e, a).end = P(w);
  }
  const int open = Record(e, a).open;
  if (Has(e, w, 'a', 30, 'x') && HasIn(e, open, 'n', kPosSemanticClass, "nya")) {
    if (Letter(e, w, 'a', kPosSecondSemantic) == 'z' || AnyShortCodeHas(e, w, "1"))
      AddCodedTranslationAt(e, P(open), kFixedTextCode, 1, "the", 1);
    JoinWords(e, P(open), P(w), P(open));
    MergeIntoHead(e, w, open);
    DeleteWord(e, w);
    // The entries above have slid down by one, so stepping back lets the caller's ++b land on the
    // one now in this slot. Deleting at b = 2 gives 1, then 2 again.
    --b;
  }
  // After a deletion this is the entry before the deleted one, and b is -1 if that was the first.
  w = Entry(e, b);
  if (b >= 0 && Has(e, w, 'a', kPosSecondSemantic, '2')) {
    const int head = Record(e, a).open;
    MergeIntoHead(e, w, head);
    // Must come before the deletion, which renumbers the head if w stands before it.
    AddSelfForm(e, head);
    DeleteWord(e, w);
    --b;
  }
}

// Step 2: the marked post-modifier goes back over coordinated adjectives.
void WalkMarkedBack(CEngine* e, int a) {
  NounGroupState& s = State(e);
  // A mark beyond the last stacked entry, or with an empty stack, is dropped; -1 also keeps the
  // loop below from running.
  if (s.positionTop < 0 || TopEntry(e) < s.markedPosition) s.markedPosition = -1;
  if (s.positionTop <= 0) return;
  for (int b = s.positionTop; Valid(e, s.markedPosition) && b >= 1;) {
    if (Entry(e, b) != s.markedPosition) {
      --b;
      continue;
    }
    // With entries adjective 5, comma 6, adjective 7 and the mark on 7, b is 2, the word before is
    // the comma, and the mark moves to 5.
    const int before = Entry(e, b - 1);
    if (IsSeparator(e, before) && b > 1 && IsClass(e, Entry(e, b - 2), 'a')) {
      if (ClassAt(e, before) == ',') SetLetterOfClass(e, Record(e, a).open, 'n', 404, ',');
      if (Has(e, Entry(e, b), 'a', 31, 'q') && Has(e, Entry(e, b - 2), 'a', 31, '0')) {
        // For this pair of letters the mark rests on the separator itself, so the earlier
        // adjective stays outside the marked part.
        s.markedPosition = P(before);
        return;
      }
      s.markedPosition = Entry(e, b - 2);
    } else if (IsClass(e, before, 'c') && b > 2 && ClassAt(e, Entry(e, b - 2)) == ',' &&
               IsClass(e, Entry(e, b - 3), 'a')) {
      // A comma plus conjunction takes two entries, so the mark jumps three back. b drops by only
      // two below, and the search at the loop's top closes the gap.
      s.markedPosition = Entry(e, b - 3);
    } else {
      return;
    }
    b -= 2;
  }
}

// Step 3: a modifier of an earlier group that stands after the top group moves
// back behind its group. Answers the group used last.
int MoveMisplacedModifiers(CEngine* e) {
  NounGroupState& s = State(e);
  int a = s.groupTop;
  // Entries from the mark onward stay where they are. If the loop handles none, the top group is
  // answered.
  for (int i = 0; i <= s.positionTop && (s.markedPosition <= 0 || Entry(e, i) < s.markedPosition); ++i) {
    const int w = Entry(e, i);
    a = s.positionStack[i].group;
    if (a < 0) {
      // A separator between two grouped entries takes the group of the entry after it, so that it
      // travels with that modifier.
      const bool between = IsSeparator(e, w) && i < s.positionTop && i >= 1 && s.positionStack[i + 1].group >= 0 &&
                           s.positionStack[i - 1].group >= 0;
      a = between ? s.positionStack[i + 1].group : s.groupTop;
    }
    if (a < 0 || a > s.groupTop) a = s.groupTop;
    if (a < s.groupTop && w > Record(e, a).end && w > Record(e, s.groupTop).end) {
      DropByShortCodeAt(e, P(w), GOVERNMENT_MARKS, 0);
      DropByShortCodeAt(e, P(w), "\x10", 0);
      MoveWordKeepGroups(e, P(w), P(Record(e, a).end + 1));
      // Growing the end keeps several modifiers in order: with end 4 the first is sent to 5, the
      // next to 6.
      ++Record(e, a).end;
    }
  }
  return a;
}

// Steps 6 and 7: the follower of the group.
void PlaceFollower(CEngine* e, int a, int16_t& p) {
  NounGroupState& s = State(e);
  GroupRecord& top = Record(e, s.groupTop);
  if (Valid(e, s.followerPosition) && First(e, s.followerPosition, 4) == 'R') {
    MoveWordKeepGroups(e, s.followerPosition, P(Record(e, a).open + 1));
    if (top.end < s.followerPosition) top.end = s.followerPosition;
  }
  if (s.followerPosition > 0 && top.open < s.followerPosition) {
    if (Has(e, top.open, 'n', 31, 'f')) {
      SetLetterOfClass(e, top.open, 'n', 14, 'E');
      AddCodedTranslationAt(e, top.open, kFixedTextCode, 0, "of", 1);
    }
    top.end = s.followerPosition;
  }
  if (s.followerPosition > 0) RunStageHook(g_stageHooks.moveCliticBeforeGroup, e, p, top.start);
}

// Step 8: quantifiers and determiners before the top group's opening word.
void TranslateDeterminers(CEngine* e) {
  NounGroupState& s = State(e);
  int i = s.groupRecords[s.groupTop].start;
  // A lone group is scanned from the run's start. If a de-head opens the run, it and its de are
  // skipped: head at 5, scan from 7.
  if (s.groupTop == 0) i = s.deHeadPosition > 0 && s.deHeadPosition == s.runStart ? s.deHeadPosition + 2 : s.runStart;
  for (; i < s.groupRecords[s.groupTop].open && Valid(e, i); ++i) {
    const int open = s.groupRecords[s.groupTop].open;
    if (Letter(e, i, 's', 8) == 't') {
      int16_t at = P(i);
      TranslateQuantifiers(e, at, s.groupTop);
      // The quantifier rules may move the position, so the scan resumes after the word they
      // stopped at.
      i = at;
    } else if (IsClass(e, i, 's')) {
      ChooseDeterminerTranslation(e, P(i), P(open));
    }
  }
}

}  // namespace

}  // namespace noun_group

using namespace noun_group;

void FinishNounGroupEnds(CEngine* e, int16_t& p) {
  if (e == nullptr) return;
  NounGroupState& s = State(e);
  if (s.groupTop < 0) {
    ClearPositionStack(e);
    s.followerPosition = 0;
    return;
  }
  bool separatorSeen = false;
  int a = s.groupTop;
  // positionTop is tested afresh on each pass because AttachPastEnd can delete entries and move b
  // back.
  for (int b = 0; b <= s.positionTop; ++b) {
    a = GroupOfEntry(e, b);
    if (a < 0) break;  // a deletion took the last record
    GroupRecord& r = Record(e, a);
    if (r.end < r.open) r.end = r.open;
    // Marking an unquoted pronoun of this kind makes MoveMisplacedModifiers stop before any entry
    // at or after it.
    if (HasIn(e, r.open, 'm', 3, "AN") && GetEnclosureMarkAt(e, r.open) != '"') s.markedPosition = r.open;
    if (Entry(e, b) > r.end) AttachPastEnd(e, b, a, separatorSeen);
  }
  if (s.groupTop < 0) return;
  // Deletions in the loop can leave a above the current top, and Record does not check its index.
  a = a >= 0 && a <= s.groupTop ? a : s.groupTop;
  WalkMarkedBack(e, a);
  a = MoveMisplacedModifiers(e);
  if (Valid(e, s.markedPosition) && s.positionTop >= 0 && a == s.groupTop && TopEntry(e) > Record(e, a).end) {
    SetLetterOfClass(e, TopEntry(e), 'a', 410, 'X');
    Record(e, a).end = TopEntry(e);
  }
  if (HasIn(e, Record(e, a).open, 'm', 3, "AN"))
    for (int b = 0; b < s.positionTop; ++b) SetLetterOfClass(e, Entry(e, b), 'a', 410, 'X');
  PlaceFollower(e, a, p);
  TranslateDeterminers(e);
  // Done last because PlaceFollower may have set the top group's end short of the last stacked
  // entry.
  if (s.positionTop >= 0 && a == s.groupTop && TopEntry(e) > Record(e, a).end) Record(e, a).end = TopEntry(e);
  s.followerPosition = 0;
  // The whole array is reset, not just the live part; group -1 is what GroupOfEntry reads as "no
  // group".
  for (PositionEntry& entry : s.positionStack) entry = {0, -1};
  s.positionTop = -1;
}

}  // namespace es_en
