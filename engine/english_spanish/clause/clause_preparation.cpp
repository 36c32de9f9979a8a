// Clause preparation: words and groups, the element-building loop with its
// cases, and the element rules run after each element.
#include "engine/english_spanish/clause/clause_preparation.h"

#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/clause/preposition_choice.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_scanner.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// The noun-class letters at position 6 of a noun after a quantifier.
const char kNounClassSet[] = "\xA1\xA3\xEF\xE8" "aby*";
// Time letters (position 1210) of the temporal adverbials.
const char kTimeLettersA[] = "\xAB" "yB#\x18" "b\xE8" "GFsH";
const char kTimeLettersB[] = "CWEf\x1B";

// The zero test matters because strchr also matches the terminating NUL, so a missing letter would
// count as found. The int form serves values such as t in MakeTemporalAdverbialElement, where -1
// means no time letter. A value like 0xA1 still matches, since strchr converts it back to char.
bool InSet(int c, const char* set) { return c > 0 && std::strchr(set, c) != nullptr; }
// Compared with '\0' rather than > 0, because set letters such as '\xE8' are negative where char
// is signed.
bool InSet(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// The state of one preparation call.
struct Preparation {
  CEngine* e;
  ClauseWorkspace& c;
  GroupAnalysis& gs;
  int16_t last;
  // Groups count from 1. A case that takes in several groups leaves g on the last one it used, and
  // the loop in PrepareClause then steps to the next.
  int16_t g = 1;

  // Group g's head word; 0 (no word) beyond the group count.
  int16_t Head(int k) const { return k >= 1 && k <= gs.groupCount ? gs.groupHead[k] : 0; }
  int16_t Start(int k) const { return k >= 1 && k <= gs.groupCount ? gs.groupStart[k] : 0; }
  // Head word of the current group. It changes as soon as g moves, so the cases copy it to a local
  // first.
  int16_t X() const { return Head(g); }
  // Head words of the last three elements; 0 when there are not as many.
  int16_t E() const { return c.elementCount >= 1 ? c.elementHead[c.elementCount] : 0; }
  int16_t P() const { return c.elementCount >= 2 ? c.elementHead[c.elementCount - 1] : 0; }
  int16_t Q() const { return c.elementCount >= 3 ? c.elementHead[c.elementCount - 2] : 0; }

  // Adds an element with a copy of word w's code (the element takes the code
  // into its head word).
  void AddWithCodeOf(int16_t w, int16_t start, int16_t head) {
    char code[kLevelCodeSize];
    std::memcpy(code, GetWordCode(e, w), kCodeSize);
    code[kCodeSize] = '\0';
    AddClauseElement(e, code, start, head);
  }
  void AddGroup() { AddWithCodeOf(X(), Start(g), X()); }

  // The scan gets scanStart, scanFirst and scanHead by address. Afterwards scanStart is the scan's
  // own result and may differ from w, which is why callers test it and why w is noted separately
  // as the pending word.
  void ScanFrom(int16_t w) {
    std::memcpy(c.elementCode, e->blankCode, kCodeSize);
    c.elementCode[kCodeSize] = '\0';
    c.scanStart = w;
    c.scanFirst = c.scanHead = 0;
    ScanGroupFrom(e, &c.scanStart, &c.scanFirst, &c.scanHead, c.elementCode, last);
    NotePendingPhrase(w);
  }
  // The scan is the phrase AppendPhraseElement adds; its first word takes
  // the phrase's preposition.
  void NotePendingPhrase(int16_t w) {
    std::memcpy(c.pendingPhraseCode, c.elementCode, kLevelCodeSize);
    c.pendingPhraseStart = c.scanFirst;
    c.pendingPhraseHead = c.scanHead;
    c.pendingPhraseWord = w;
  }
  // A scan that found no head word adds group g as it stands.
  void AddScan() {
    if (!InSentence(e, c.scanHead)) {
      AddGroup();
      return;
    }
    AddClauseElement(e, c.elementCode, c.scanFirst, c.scanHead);
  }
  // Moves g past the groups whose heads lie within the last element, then back one for the loop's
  // own step. With heads 3, 5, 8, g = 1 and an element ending at 5, g runs to 3 and returns to 2,
  // so group 3 comes next. If group g lies beyond the element, g drops by one and that same group
  // is read on the next turn.
  void SkipCovered() {
    const int16_t end = E();
    while (g <= gs.groupCount && gs.groupHead[g] <= end) ++g;
    --g;
  }
};

// The partitive test of a quantifier phrase after the element heads e0 (the
// last) and p0 (the one before).
bool IsPartitiveAfter(CEngine* e, int16_t e0, int16_t p0) {
  if (Has(e, e0, 1, 'h') || (Has(e, e0, 1, 'm') && Has(e, e0, 2, 'h')) || Has(e, e0, 1308, 'n') ||
      HasOneOf(e, e0, 1241, "tu\xED"))
    return true;
  if (Has(e, e0, 1, 'd') && Has(e, e0, 5, '6')) return true;
  // Only a noun is left to decide by its own phrase. The loop below goes back from the word before
  // it to the first word after p0, and whichever comes first decides: an 'h' word or a 'q' at 2
  // gives true, another noun gives false.
  if (!Has(e, e0, 1, 'n')) return false;
  if (Has(e, p0 + 1, 1, 't') && Has(e, p0 + 1, 4, 'e')) return true;
  for (int i = e0 - 1; i >= p0 + 1; --i) {
    if (Has(e, i, 1, 'h') || Has(e, i, 2, 'q')) return true;
    if (Has(e, i, 1, 'n')) return false;
  }
  return false;
}

// A preposition X ("to") before a verb group: one element from X to the verb.
// remove: the preposition's own element was added and goes.
bool JoinPrepositionWithVerb(Preparation& s, bool remove) {
  // The tests come before any change, so a false result leaves the words, the elements and g as
  // they were and the caller can go on with its other rules.
  CEngine* e = s.e;
  const int16_t x = s.X();
  if (!Has(e, x, 1308, 't')) return false;
  int m = 1;
  while (Has(e, s.Head(s.g + m), 1, 'd')) ++m;
  // m counts the 'd' groups stepped over plus one. With one such group between X and the verb, m
  // is 2 and the verb is the head of group g + 2.
  const int16_t v = s.Head(s.g + m);
  if (!(Has(e, v, 1, 'i') || (Has(e, v, 1, 'v') && Has(e, v, 11, '\xE9')))) return false;
  g_synthesisHooks.selectVariantsByMarkerSet(e, x, "\x0F", 0);
  PutLetter(e, v, 1143, '-');
  PutLetter(e, v, 1144, '3');
  PutLetter(e, v, 1313, 'i');
  WordRecord& word = WordOrDummy(e, x);
  // X stops being a preposition: its first 30 letters are cleared and it becomes a plain 'd' word
  // inside the verb's element.
  std::memset(word.code, ' ', 30);
  std::memcpy(word.code, "d0000000", 8);
  PutLetter(e, x, 1101, 'x');
  // The preposition's element must go before the new one is added, so that the joined element
  // takes over its slot and X is not covered twice.
  if (remove && s.c.elementCount > 0) --s.c.elementCount;
  s.AddWithCodeOf(v, x, v);
  int16_t scratch = 0;
  MergePredicateAsInfinitive(e, s.c.elementCount, 0, &scratch, &s.c.predicateCount);
  PutLetter(e, v, 2, '0');
  // g now stands on the verb's group, so the 'd' groups between and the verb get no elements of
  // their own.
  s.g += m;
  return true;
}

// Case A: a preposition. false when the clause ends at it.
bool PrepositionCase(Preparation& s) {
  CEngine* e = s.e;
  ClauseWorkspace& c = s.c;
  const int16_t x = s.X();
  s.AddWithCodeOf(x, x, x);
  // The element is already added here. The false result makes PrepareClause return at once,
  // without the element rules for this element and without the closing passes.
  if (x == s.last) return false;
  if (JoinPrepositionWithVerb(s, true)) return true;
  // A pronoun, verb or infinitive group is left for its own turn: g stays on the preposition, so
  // the loop reads that group next.
  if (HasOneOf(e, s.Head(s.g + 1), 1, "mvi")) return true;
  ++s.g;
  c.scanOrigin = int16_t(x + 1);
  s.ScanFrom(int16_t(x + 1));
  if (c.elementCode[0] == 'n' || c.elementCode[0] == 'm') {
    s.AddScan();
  } else if (Has(e, c.scanStart, 1, 'p')) {
    // A second preposition follows, so nothing is added for it here. The last element is still X,
    // and SkipCovered therefore steps g back so that the second preposition gets its own turn.
    ++c.scanOrigin;
  } else if (s.X() != 0) {
    s.AddGroup();
  }
  s.SkipCovered();
  return true;
}

void QuantifierCase(Preparation& s) {
  CEngine* e = s.e;
  ClauseWorkspace& c = s.c;
  // The heads of the two elements before the quantifier phrase, read before the phrase is added,
  // because the partitive test looks at what the phrase depends on.
  const int16_t before = s.E();
  const int16_t beforeP = s.P();
  s.ScanFrom(s.X());
  const int16_t o = c.scanOrigin;
  if ((HasOneOf(e, o - 1, 1, "vi") && Has(e, o - 1, 14, 't')) || Has(e, c.scanStart, 1, 'v')) {
    s.AddScan();
    s.SkipCovered();
  } else if (!InSet(c.elementCode[5], kNounClassSet) || (Has(e, c.scanStart, 1, 'd') && Has(e, c.scanStart, 6, 'j'))) {
    s.AddScan();
    s.SkipCovered();
  } else if (o >= e->firstWord && Has(e, o - 1, 1, '0') && Has(e, o - 1, 2, 'l') && HasOneOf(e, o - 2, 5, "sBSTU")) {
    // The word before the phrase, coded '0' and 'l', is recoded as a preposition before the phrase
    // is added, so the phrase is attached to a preposition.
    PutLetter(e, o - 1, 1, 'p');
    PutLetter(e, o - 1, 2, '0');
    KeepPrepositionTranslations(e, int16_t(o - 1));
    PutLetter(e, o - 1, 3, '0');
    if (c.elementCode[4] == 's') {
      AppendPhraseElement(e, 0);
    } else {
      s.AddScan();
      s.SkipCovered();
    }
  } else {
    // Indexes count from 0 and letter positions from 1, so elementCode[5] is position 6. ScanFrom
    // has already copied the code to the pending phrase, and AppendPhraseElement adds that copy,
    // so the 'p' must go into both.
    if (Has(e, o, 1, 't') && InSet(c.elementCode[5], "by\xE8") && IsPartitiveAfter(e, before, beforeP))
      c.elementCode[5] = c.pendingPhraseCode[5] = 'p';
    AppendPhraseElement(e, 0);
    s.SkipCovered();
  }
}

// Case F: the group is scanned again as a noun group.
void RescanCase(Preparation& s, char cat) {
  CEngine* e = s.e;
  ClauseWorkspace& c = s.c;
  const int16_t x = s.X();
  std::memcpy(c.elementCode, e->blankCode, kCodeSize);
  // An 'a' or 'e' word with 'r' at 3 is not scanned for a noun: it becomes an element as the group
  // stands.
  if ((cat == 'a' || cat == 'e') && Has(e, x, 3, 'r')) {
    s.AddGroup();
    return;
  }
  const int16_t start = s.Start(s.g);
  s.ScanFrom(start);
  // The scan did not move from its start, so its result is replaced by the group itself: its first
  // word, its head and the head's own code.
  if (c.scanStart == start) {
    c.scanFirst = start;
    c.scanHead = x;
    std::memcpy(c.elementCode, GetWordCode(e, x), kCodeSize);
    c.elementCode[kCodeSize] = '\0';
  }
  s.AddScan();
  s.SkipCovered();
}

void PronounCase(Preparation& s) {
  CEngine* e = s.e;
  ClauseWorkspace& c = s.c;
  const int16_t x = s.X();
  std::memcpy(c.elementCode, e->blankCode, kCodeSize);
  c.elementCode[kCodeSize] = '\0';
  GroupIterator it;
  // The iterator is given elementCode, so the scan can fill the code that NominaliseWord and
  // AddClauseElement use below.
  InitGroupIterator(&it, x, c.elementCode);
  ScanGroup(e, &it, s.last, 1);
  const bool nextIsAdjective = HasOneOf(e, x + 1, 1, "ae") || (Has(e, x + 1, 1, 's') && Has(e, x + 1, 5, 'o') &&
                                                                Has(e, x + 2, 1, 'p') && Has(e, x + 2, 5, '8'));
  if (HasOneOf(e, x, 7, "bn") && nextIsAdjective && !Has(e, x - 1, 16, 'b')) {
    // A trial scan from the next word. If it finds a group, the pronoun is added alone and the
    // following word is left for a later turn; otherwise pronoun and adjective form one element.
    GroupIterator again;
    InitGroupIterator(&again, int16_t(x + 1), nullptr);
    ScanGroup(e, &again, s.last, 0);
    if (again.found != 0) {
      s.AddGroup();
      return;
    }
    if (Has(e, x + 1, 1, 'a')) MakeAdjectiveAt(e, int16_t(x + 1));
    NominaliseWord(e, x, int16_t(x + 1), c.elementCode, 0);
    // Index 1283 is position 1284, the same letter the coordinated words get in the loop below.
    c.elementCode[1283] = 'a';
    AddClauseElement(e, c.elementCode, x, int16_t(x + 1));
    ++s.g;
    // Each round takes a 'c' word and the word after it. With the pronoun at 4, an adjective at 5,
    // 'c' at 6 and an adjective at 7, k goes from 2 to 4, and x + k - 1 = 7 is the last word taken
    // in.
    int k = 2;
    for (; Has(e, x + k, 1, 'c') && HasOneOf(e, x + k + 1, 1, "aeg"); k += 2) {
      if (Has(e, x + k + 1, 1, 'a')) MakeAdjectiveAt(e, int16_t(x + k + 1));
      NominaliseWord(e, x, int16_t(x + k + 1), c.elementCode, 1);
      PutLetter(e, x + k + 1, 1284, 'a');
    }
    // The coordinated words belong to the pronoun's element.
    while (s.g + 1 <= s.gs.groupCount && s.gs.groupHead[s.g + 1] <= x + k - 1) ++s.g;
    return;
  }
  // The next group must be exactly the one word after the pronoun; a longer group would lose words
  // when the two are joined.
  const bool singleNext = s.Head(s.g + 1) == x + 1 && s.Start(s.g + 1) == x + 1;
  const bool takesNext =
      (Has(e, x + 1, 1254, 't') &&
       ((Has(e, x + 2, 1, 't') && Has(e, x + 2, 4, '0')) || (Has(e, x + 2, 1, 's') && Has(e, x + 2, 5, 'p')) ||
        Has(e, x + 2, 1308, '4') || !(Has(e, x, 4, 'e') && !Has(e, x, 1327, 'd') && !Has(e, x, 1170, 'c')))) ||
      (Has(e, x + 1, 1216, 'd') && !Has(e, x, 4, 'e'));
  if (HasOneOf(e, x, 7, "Pp") && singleNext && takesNext) {
    g_synthesisHooks.linkPronounToDemonstrative(e, x, int16_t(x + 1));
    if (Has(e, x, 7, 'P')) PutLetter(e, x, 7, 'p');
    PutLetter(e, x, 1141, 'A');
    // The element keeps the pronoun's code but has the next word as its head, and g then passes
    // that word's group.
    s.AddWithCodeOf(x, x, int16_t(x + 1));
    ++s.g;
    return;
  }
  // The pronoun has no element yet, so these are the two elements in front of it: the 'p' element
  // and the one that comes before that.
  const int16_t e0 = s.E();
  const int16_t p0 = s.P();
  if (c.elementCount > 1 && Has(e, x, 1327, 'l') && Has(e, e0, 1, 'p') && Has(e, e0, 5, 'h') &&
      ((Has(e, p0, 1, 'n') && Has(e, p0, 25, 's')) || Has(e, p0, 1, 'm') || (Has(e, p0, 1, 'a') && Has(e, p0, 7, 'q')) ||
       (Has(e, p0, 1, 'n') && Has(e, p0, 7, 'S'))))
    g_synthesisHooks.setWordTranslationPacked(e, x, "", 710 | (1 << 16));
  s.AddGroup();
}

void AddVerbGroup(Preparation& s) {
  CEngine* e = s.e;
  ClauseWorkspace& c = s.c;
  const int16_t x = s.X();
  // The element comes first, because the predicate list stores its number, which is elementCount
  // only after the addition.
  s.AddGroup();
  // An infinitive counts as a predicate only at the opening: as group 1, or as group 3 after a 'd'
  // group and a comma.
  const bool infinitive =
      Has(e, x, 1, 'i') && Has(e, x, 2, 'e') &&
      (s.g == 1 || (s.g == 3 && Has(e, s.Head(2), 1, ',') && Has(e, s.Head(1), 1, 'd')));
  // When the list is full the verb still has its element but is not listed as a predicate.
  if ((Has(e, x, 1, 'v') || infinitive) && c.predicateCount < kPredicateMax)
    c.predicates[c.predicateCount++] = c.elementCount;
}

// Case E: the rules E1 to E8, in order.
void OtherCase(Preparation& s, char cat) {
  CEngine* e = s.e;
  const int16_t x = s.X();
  const bool e1 = Has(e, x, 1, 'd') && Has(e, x, 2, '0') && InSentence(e, x) && LetterAt(e, x, 6) != 's' &&
                  HasOneOf(e, x + 1, 1, "ae");
  const bool e2 = Has(e, x, 1, 'd') && (Has(e, x, 6, 'w') || HasOneOf(e, x, 1081, "sa"));
  // The positions in which an 'e' word without '0' at 18 can still open a noun group: after a verb
  // without 'i' at 19, after a conjunction, or as the first word. A conjunction right after the
  // word rules this out in e3.
  const bool before = (Has(e, x - 1, 1, 'v') && !Has(e, x - 1, 19, 'i') && x >= e->firstWord) ||
                      Has(e, x - 1, 1, 'c') || x == e->firstWord;
  const bool e3 = (Has(e, x, 1, 't') && Has(e, x, 4, 'e')) ||
                  (Has(e, x, 1, 'e') && (Has(e, x, 18, '0') || (before && !Has(e, x + 1, 1, 'c'))));
  // These rules come first, since the 'd' branch below would otherwise take words of e1 and e2 as
  // plain 'd' elements.
  if (e1 || e2 || e3) {
    RescanCase(s, cat);
    return;
  }
  if (Has(e, x, 2, '8')) {
    s.ScanFrom(x);
    s.AddScan();
    s.SkipCovered();
    return;
  }
  if (cat == 'd' && InSentence(e, x) && LetterAt(e, x, 2) != '_' && LetterAt(e, x, 2) != 'j') {
    const int16_t y = s.Head(s.g + 1);
    if (Has(e, y, 1, 'd') && !HasOneOf(e, x, 4, "lw") && !HasOneOf(e, y, 4, "lw") && !Has(e, y, 6, 'w')) {
      // Y is left for its own turn, where 's' or 'a' at 1081 satisfies e2 and Y is scanned as a
      // noun group.
      if (HasOneOf(e, y, 1081, "sa")) {
        s.AddGroup();
        return;
      }
      // Two 'd' groups in a row become one element headed by Y. It carries Y's code unless Y has
      // 'k' at 4, in which case X's code is used.
      s.AddWithCodeOf(Has(e, y, 4, 'k') ? x : y, s.Start(s.g), y);
      ++s.c.scanStart;
      ++s.g;
      return;
    }
    s.AddGroup();
    return;
  }
  if (cat == 'm') {
    PronounCase(s);
    return;
  }
  // No element of its own was added for X here, so none is taken back.
  if (JoinPrepositionWithVerb(s, false)) return;
  AddVerbGroup(s);
}

// Merges the last two noun elements into one, with the last noun's words moved in front of the
// earlier noun. The earlier noun becomes the head of the merged element.
void NounOfNounInversion(Preparation& s) {
  CEngine* e = s.e;
  ClauseWorkspace& c = s.c;
  const int16_t n = c.elementCount;
  const int16_t e0 = s.E();
  const int16_t p0 = s.P();
  const int16_t q0 = c.elementHead[n - 2];  // slot 0: the word before the clause
  for (int w = c.elementStart[n] + 1; w <= e0; ++w) PutLetter(e, w, 5, 's');
  int k = 1;
  // Finds the offset k of the word marked 'N' at 1288 and clears the mark. The same offset is
  // marked again at the end, so the mark stays with the place in the element and not with the word
  // that the rotation moves.
  for (int i = 1; q0 + i <= p0; ++i) {
    if (Has(e, q0 + i, 1288, 'N')) {
      PutLetter(e, q0 + i, 1288, ' ');
      k = i;
      break;
    }
  }
  if (p0 - q0 < k) k = 1;
  // Goes back to a noun with 's' at 5 in front of the earlier noun. The last noun's words go in
  // right after it, or at the marked place when there is none.
  int j = c.elementStart[n - 1];
  while (j > q0 && !(Has(e, j, 1, 'n') && Has(e, j, 5, 's'))) --j;
  const int16_t start = int16_t(j > q0 ? j + 1 : q0 + k);
  g_synthesisHooks.rotateWords(e, start, p0, e0);
  // The earlier noun moves right by the length of the last element. With start 3, p0 = 4 and e0 =
  // 6, the shift is 2: the start becomes 5 and the head 6.
  c.elementStart[n - 1] = int16_t(c.elementStart[n - 1] - p0 + e0);
  c.elementHead[n - 1] = e0;
  c.elementStart[n] = c.elementHead[n] = 0;
  c.elementCount = int16_t(n - 1);
  const int16_t m = c.elementCount;
  g_synthesisHooks.agreeMergedRange(e, int16_t(c.elementHead[m - 1] + 1), c.elementHead[m], 1);
  PutLetter(e, c.elementHead[m], 2, '0');
  PutLetter(e, c.elementHead[m - 1] + k, 1288, 'N');
}

// The word's translation begins with a comma text.
bool OpensWithComma(CEngine* e, int16_t w) { return InSentence(e, w) && e->words[w].translation[0] == ','; }

// At most one rule applies to an element, the first that matches. The rules that merge lower
// elementCount, so the next element added reuses the freed slot.
void NonNominalRules(Preparation& s) {
  CEngine* e = s.e;
  ClauseWorkspace& c = s.c;
  const int16_t n = c.elementCount;
  const int16_t e0 = s.E();
  const int16_t p0 = s.P();
  const int16_t q0 = s.Q();
  if (Has(e, e0, 1, 'c') && Has(e, p0, 1, ',') && Has(e, p0, 2, ',')) {
    SetCodeTemplate(e, p0, "c");
  } else if (Has(e, p0, 1, 'n') && Has(e, e0, 1, 'a') && Has(e, e0, 1264, 'p')) {
    int16_t start = int16_t(c.elementStart[n - 1] + 1);
    int16_t marked = 0;
    for (int l = start; l <= p0; ++l) {
      if (Has(e, l, 1288, 'N')) {
        marked = int16_t(l);
        start = int16_t(l);
        break;
      }
    }
    // An adjective that opens with its own comma (the age apposition) would
    // become the first word of the noun's element, whose leading comma the
    // transfer keeps in front of the whole element; it stays an element of
    // its own after the noun instead.
    if (start <= c.elementHead[n - 2] + 1 && OpensWithComma(e, e0)) return;
    // The adjective's first word will stand where the marked word stood, so the mark is handed
    // over before the rotation moves the words.
    if (marked != 0) {
      PutLetter(e, marked, 1288, ' ');
      PutLetter(e, c.elementStart[n], 1288, 'N');
    }
    g_synthesisHooks.rotateWords(e, start, p0, e0);
    ++c.elementStart[n - 1];
    c.elementHead[n - 1] = e0;
    c.elementHead[n] = 0;
    c.elementCount = int16_t(n - 1);
  } else if (n > 1 && HasOneOf(e, e0, 1, "ae") && IsCodePairAt(e, p0, "am")) {
    // The adjective is absorbed: the previous element keeps its start and code position in the
    // list and only its head moves to e0.
    c.elementHead[n - 1] = e0;
    c.elementHead[n] = 0;
    c.elementCount = int16_t(n - 1);
  } else if (n > 2 && HasOneOf(e, e0, 1, "ae") && Has(e, p0, 1, 'p') && Has(e, p0, 5, '8') &&
             HasOneOf(e, q0, 1271, "ml")) {
    // Both words in front of the adjective are turned into plain 'd' words, and below the three
    // elements become one, with the start of the first and the adjective as head.
    for (int16_t w : {p0, q0}) {
      WordRecord& word = WordOrDummy(e, w);
      std::memcpy(word.code, "d0000000  ", 10);
    }
    c.elementHead[n - 2] = e0;
    c.elementHead[n] = 0;
    c.elementHead[n - 1] = 0;
    c.elementCount = int16_t(n - 2);
  } else if (Has(e, e0, 1, 'i')) {
    ++c.infinitiveCount;
  }
}

void NominalRules(Preparation& s) {
  CEngine* e = s.e;
  ClauseWorkspace& c = s.c;
  int16_t e0 = s.E();
  int16_t p0 = s.P();
  int16_t q0 = s.Q();
  if (e0 + 2 <= s.gs.groupCount && HasOneOf(e, e0 + 2, 1294, "tf") && HasOneOf(e, e0 + 2, 1327, "ln") &&
      Has(e, e0 + 1, 1, 'p') && Has(e, e0 + 1, 5, 'h') &&
      ((Has(e, e0, 1, 'n') && Has(e, e0, 25, 's')) ||
       (Has(e, e0, 1, 'm') && HasVariantMarkerInSet(e->words[e0].translation, "}_")))) {
    g_synthesisHooks.setWordTranslation(e, int16_t(e0 + 2), "", 705, Has(e, e0 + 2, 1327, 'l') ? 1 : 4);
    PutLetter(e, e0 + 2, 1294, ' ');
  }
  if (e0 < e->wordCount && g_synthesisHooks.isPrepositionClassH(GetWordCode(e, int16_t(e0 + 1))) && Has(e, e0, 1, 'n') &&
      (Has(e, e0, 3, '%') || (InSentence(e, e0) && LetterAt(e, e0, 1271) != ' ' && LetterAt(e, e0, 1271) != '0')))
    PutLetter(e, e0, 4, Has(e, e0, 25, 's') ? '0' : 'r');
  if (c.elementCount > 2 && HasOneOf(e, e0, 1, "nmj") && InSentence(e, p0) && g_synthesisHooks.isPrepositionClassH(GetWordCode(e, p0)) &&
      Has(e, q0, 1, 'm') && HasVariantMarkerInSet(e->words[q0].translation, "}_"))
    PutLetter(e, q0, 25, 's');
  TranslateMannerNoun(e);
  SetElementAgreementLetters(e, c.elementCount);
  // The heads are read again so that the rules below work on the element list as the two calls
  // above left it.
  e0 = s.E();
  p0 = s.P();
  q0 = s.Q();
  if (Has(e, e0, 1, 'n') && Has(e, e0 + 1, 1, 'c') && Has(e, e0 + 1, 1306, 'c')) {
    // The loop in PrepareClause reads a group's letter only on its turn, so this change decides
    // how the word is handled when it is reached.
    PutLetter(e, e0 + 1, 1, ',');
    PutLetter(e, e0 + 1, 1306, ' ');
  }
  if (c.elementCount > 1 && Has(e, e0, 1, 'n') && (Has(e, e0, 1210, '\xA1') || Has(e, e0, 1210, '\x04')) &&
      InSentence(e, p0) && IsCodePairAt(e, p0, "0l")) {
    MakePrepositionAt(e, p0);
    PutLetter(e, p0, 3, '0');
  }
  if (Has(e, e0, 1, 'n') && Has(e, e0, kPosListMark, 'N')) {
    // Searches back from the element's start for an 's', 'h' or 't' word with 'e' or 'm' at 4 and
    // copies that letter to the noun. Another noun ends the search, since a word in front of it
    // would not belong to this one.
    for (int i = c.elementStart[c.elementCount]; i >= p0 + 1; --i) {
      if (HasOneOf(e, i, 1, "sht") && HasOneOf(e, i, 4, "em")) {
        PutLetter(e, e0, 1340, LetterAt(e, i, 4));
        break;
      }
      if (Has(e, i, 1, 'n')) break;
    }
  }
}

// The order matters: the temporal rule and the inversion can replace or merge elements, so the
// heads are read afresh after them before the nominal or other rules are chosen.
void ElementRules(Preparation& s) {
  CEngine* e = s.e;
  const int16_t e0 = s.E();
  // A temporal element may reach one or two words past the noun, for example to a following 'd'
  // word, so the groups it now covers are skipped.
  if (Has(e, e0, 1, 'n') && !g_synthesisHooks.isPrepositionClassH(GetWordCode(e, int16_t(e0 + 1))) &&
      MakeTemporalAdverbialElement(e) == 1)
    s.SkipCovered();
  {
    const ClauseWorkspace& c = s.c;
    const int16_t x = s.E();
    const int16_t p = s.P();
    if (c.elementCount > 1 && Has(e, x, 1, 'n') && Has(e, x, 9, 'p') && Has(e, p, 1, 'n') && Has(e, p, 2, 'g') &&
        Has(e, p, 6, 't'))
      NounOfNounInversion(s);
  }
  if (!HasOneOf(e, s.E(), 1, "nm")) {
    NonNominalRules(s);
  } else {
    NominalRules(s);
  }
}

void PrepareWordsAndGroups(Preparation& s, int16_t previousClauseEnd) {
  CEngine* e = s.e;
  ClauseWorkspace& c = s.c;
  GroupAnalysis& gs = s.gs;
  // Slot 0 is left alone, because the inversion reads its head as the word in front of the first
  // element.
  for (int k = 1; k < kElementSlots; ++k) c.elementStart[k] = c.elementHead[k] = 0;
  gs.phraseCount = 0;
  for (int w = previousClauseEnd + 1; w <= s.last; ++w) {
    // Undoes the 'c' and ',' pair that MarkCoordinatingComma writes when strict is 0, so that the
    // comma is judged again here under the strict rule.
    if (Has(e, w, 1, 'c') && Has(e, w, 2, ',')) PutLetter(e, w, 1, ',');
    if (Has(e, w, 1, ',')) MarkCoordinatingComma(e, int16_t(w), 1);
  }
  for (int g = 1; g <= gs.groupCount; ++g)
    if (Has(e, gs.groupHead[g], 1, 'v')) PutLetter(e, gs.groupStart[g], 1308, '1');
  for (int g = 1; g <= gs.groupCount - 1; ++g) {
    const int16_t x = gs.groupHead[g];
    // Compared as unsigned, so letters above 0x7F count as high values and not as negative ones.
    if (!Has(e, x, 1, 'v') || static_cast<unsigned char>(LetterAt(e, x, 1304)) < 0x61) continue;
    PutLetter(e, x, 1, 'i');
    if (c.predicateCount <= 0) continue;
    const int stored = c.predicateCount < kPredicateMax ? c.predicateCount : kPredicateMax;
    for (int j = 0; j < stored; ++j) {
      if (c.predicates[j] < g) continue;
      for (int k = j; k + 1 < stored; ++k) c.predicates[k] = c.predicates[k + 1];
      break;
    }
    --c.predicateCount;
  }
  // Word indexes bounded by the group count.
  for (int w = 2; w <= gs.groupCount - 1; ++w) {
    if (!Has(e, w, 1, 'a') || !Has(e, w - 1, 1, 'd') || !HasOneOf(e, w - 1, 6, "gcbdmwkt")) continue;
    const char b = GetClassBlock(e, e->words[w].code, 'a')[8];
    if (b == 'c' && HasOneOf(e, w - 1, 6, "cb")) g_synthesisHooks.selectVariantsByMarkerSet(e, int16_t(w - 1), "!", 0);
    if (b != 'c' && b != 's' && HasOneOf(e, w - 1, 6, "gbdmkt")) g_synthesisHooks.selectVariantsByMarkerSet(e, int16_t(w - 1), "=", 0);
  }
  c.elementCount = 0;
  // AddVerbGroup fills the list anew with element numbers, so the entries from before must not
  // remain.
  c.predicateCount = 0;
  c.infinitiveCount = 0;
}

}  // namespace

// Builds the clause's elements group by group: the letter at position 1 of the group's head picks
// a case, the case adds elements and moves g over what it used, and ElementRules then adjusts the
// newest element before the next group is read.
void PrepareClause(CEngine* e, int16_t last, int16_t previousClauseEnd) {
  if (e->words == nullptr) return;
  Preparation s{e, e->clause, e->groups, last};
  GroupAnalysis& gs = s.gs;
  // Head and Start trust groupCount as the limit of the group arrays, so it is brought into range
  // before any group is read.
  if (gs.groupCount < 0 || gs.groupCount > kGroupMax) gs.groupCount = gs.groupCount < 0 ? 0 : kGroupMax;
  PrepareWordsAndGroups(s, previousClauseEnd);
  ClauseWorkspace& c = s.c;
  for (s.g = 1; s.g <= gs.groupCount; ++s.g) {
    const int16_t x = s.X();
    const char cat = LetterAt(e, x, 1);
    c.scanStart = c.scanOrigin = x;
    if (cat == 'p') {
      if (!PrepositionCase(s)) return;
    } else if (cat == 'j' && !HasOneOf(e, x, 2, "z\"") && Has(e, s.Head(s.g + 1), 1, 'c') &&
               Has(e, s.Head(s.g + 2), 1, 'j') && !HasOneOf(e, s.Head(s.g + 2), 2, "z\"")) {
      // Two 'j' groups joined by a conjunction become one element from X to Y with Y's code;
      // SkipCovered then passes the conjunction and Y.
      const int16_t y = s.Head(s.g + 2);
      s.AddWithCodeOf(y, x, y);
      s.SkipCovered();
    } else if (cat == 't' && !Has(e, x, 4, 'e')) {
      if (e->words[x].translation[0] == '@') std::strcpy(e->words[x].translation, "#");
      s.ScanFrom(x);
      s.AddScan();
      s.SkipCovered();
    } else if ((((cat == 's' && Has(e, x, 2, '3')) || cat == 'h') && Has(e, x + 1, 1, 'n') &&
                HasOneOf(e, x + 1, 6, kNounClassSet)) ||
               (cat == 's' && Has(e, x + 1, 1, 'h') && Has(e, x + 2, 1, 'n') && HasOneOf(e, x + 2, 6, kNounClassSet) &&
                !(Has(e, x - 1, 1, 'n') && Has(e, x - 1, 2, 'g') && InSentence(e, x - 1) &&
                  LetterAt(e, x - 1, 8) != '0'))) {
      // Tested before the general branch, because 's' and 'h' words are also in the "ashn" set and
      // would otherwise be rescanned as ordinary noun groups.
      QuantifierCase(s);
    } else if (!InSet(cat, "ashn")) {
      OtherCase(s, cat);
    } else {
      RescanCase(s, cat);
    }
    ElementRules(s);
  }
  RunClauseElementPasses(e);
}

// Decides whether the comma w joins words and, if so, recodes it as 'c'. With strict set, only a
// comma after an adjective can qualify; with strict 0, a comma before a conjunction is recoded as
// well.
void MarkCoordinatingComma(CEngine* e, int16_t w, int16_t strict) {
  bool marked = false;
  const bool afterAdjective = HasOneOf(e, w - 1, 1, "ae");
  if (afterAdjective && (HasOneOf(e, w + 1, 1, "ae") || (strict == 0 && HasOneOf(e, w + 1, 2, "8v")))) marked = true;
  if (!marked && Has(e, w + 1, 1, 'c')) {
    if (afterAdjective) {
      // Looks past the conjunction and any 'd' or 'f' words. In "cold, and very dark" the search
      // passes "very" and finds the second adjective, so the comma is marked.
      int j = w + 2;
      while (HasOneOf(e, j, 1, "df")) ++j;
      if (HasOneOf(e, j, 1, "ae") || HasOneOf(e, j, 2, "8v")) marked = true;
    } else if (strict == 0 && !Has(e, w + 1, 5, 'c')) {
      PutLetter(e, w, 1, 'c');
      PutLetter(e, w, 2, ',');
    }
  }
  if (marked) PutLetter(e, w, 1, 'c');
}

int16_t MakeTemporalAdverbialElement(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  const int16_t n = c.elementCount;
  if (n < 1) return 0;
  const int16_t e0 = c.elementHead[n];
  const int16_t p0 = n >= 2 ? c.elementHead[n - 1] : 0;
  const int16_t q0 = n >= 3 ? c.elementHead[n - 2] : 0;
  // -1 stands for a head that is no time noun. The unsigned cast keeps letters such as 0xA1
  // positive, so they are not taken for that value.
  const int t = Has(e, e0, 7, 't') ? static_cast<unsigned char>(LetterAt(e, e0, 1210)) : -1;
  int f = 0;
  bool toStep4 = false;
  if (Has(e, e0 + 1, 1, 'd') && Has(e, e0 + 1, 6, 'j') && (t >= 0 || Has(e, e0 + 1, 5, '+'))) {
    // f picks the pattern and later how many elements are replaced. Here 2 means that the
    // preposition and the noun before it also go into the adverbial; 1 means the time noun alone
    // with the 'd' word after it.
    f = n >= 3 && InSentence(e, p0) && g_synthesisHooks.isPrepositionClassH(GetWordCode(e, p0)) && GetNounSubclassAt(e, q0) == '&' ? 2 : 1;
  } else {
    if (t < 0) return 0;
    const int v = InSentence(e, e0 + 1) ? static_cast<unsigned char>(LetterAt(e, e0 + 1, 1197)) : 0;
    if (IsTimeNounElement(e, n) && !Has(e, p0, 1, 'p') && v >= 2 && v <= 4) {
      if (v == 3 && HasOneOf(e, e0 + 1, 1, "0j")) g_synthesisHooks.selectVariantsByMarkerSet(e, int16_t(e0 + 1), "\x0F\xB0\xFE", 0);
      if (v == 2) f = 9;
      if (v == 4) f = 10;
      toStep4 = true;
    }
    // e0 == p0 + 2 leaves room for exactly one word between the two heads, the determiner tested
    // here.
    if (!toStep4 && n > 1 && e0 == p0 + 2 && InSet(t, kTimeLettersA) && g_synthesisHooks.isSingularDeterminerAt(e, int16_t(p0 + 1)) &&
        IsPartitiveAfter(e, p0, q0))
      f = 3;
  }
  const char c5 = LetterAt(e, e0, 4);
  // The patterns still to be tried depend on the element before the time noun, so a lone element
  // ends here.
  if (n < 2 && f == 0) return 0;
  if (f == 0) {
    const char b = InSentence(e, p0) ? GetClassBlockAt(e, p0, 'x')[1] : '\0';
    if (b == 'f' && ((InSet(t, kTimeLettersA) && !IsTimeNounElement(e, n) && !HasAdjectiveQBeforeNoun(e, n) && e0 != p0 + 1) ||
                     (t == 0xA1 && c5 == 'e') || t == 0x04 || (InSet(t, "\xA3S\x1D") && c5 == 'e') ||
                     (InSet(t, kTimeLettersB) && c5 == 'e') || InSet(t, "Y\"\x03"))) {
      f = 4;
    } else if (b == 'l' && c5 == 'e' && (InSet(t, "1\x05\x06Z") || InSet(t, kTimeLettersB))) {
      f = 5;
    } else if (b == 'f' && c5 == 'm' && InSet(t, kTimeLettersB)) {
      f = 6;
    } else {
      return 0;
    }
  }
  int16_t k = n;
  TransferTimePhraseElement(e, &k, int16_t(f));
  int16_t h = e0;
  if (f == 1) {
    h = int16_t(e0 + 1);
  } else if ((f == 4 || f == 5 || f == 6) && Has(e, e0 + 1, 1, 'c') && HasOneOf(e, e0 + 1, 5, "de")) {
    const int l = InSentence(e, e0 + 2) ? static_cast<unsigned char>(LetterAt(e, e0 + 2, 1210)) : -1;
    // The second noun after a conjunction is taken in only when it has the same time letter as the
    // first and that letter is not '0'; otherwise the adverbial ends at e0.
    h = l == t && l != '0' ? int16_t(e0 + 2) : e0;
  } else if (f == 9 || f == 10) {
    PutLetter(e, e0 + 1, 1168, 'b');
  }
  // Read before the code is blanked, since the letter at position 7 is lost there and has to be
  // put back.
  const bool markC = (f == 1 || f == 2) && Has(e, h, 7, 'c');
  WordRecord& word = WordOrDummy(e, h);
  std::memcpy(word.code, e->blankCode, 27);
  // Indexes 27 to 29 are skipped by the two copies and keep the word's own letters.
  std::memcpy(word.code + 30, e->blankCode + 30, kCodeSize - 30);
  word.code[0] = 'd';
  if (markC) word.code[6] = 'c';
  // The number of old elements the adverbial replaces. With five elements and f = 4, two are
  // dropped and the new one becomes element 4, starting right after the head of element 3, so it
  // covers both the preposition and the time noun. For f = 6 only the noun's element goes and the
  // preposition keeps its own.
  int16_t drop = 1;
  if (f == 4 || f == 5) drop = 2;
  if (f == 2) drop = 3;
  c.elementCount = int16_t(c.elementCount > drop ? c.elementCount - drop : 0);
  char code[kLevelCodeSize];
  std::memcpy(code, word.code, kCodeSize);
  code[kCodeSize] = '\0';
  AddClauseElement(e, code, int16_t(c.elementHead[c.elementCount] + 1), h);
  // Dropping two or three elements and adding one leaves old values behind the new last element,
  // so the slot after it is cleared.
  if (c.elementCount + 1 < kElementSlots) c.elementStart[c.elementCount + 1] = c.elementHead[c.elementCount + 1] = 0;
  return 1;
}

}  // namespace en_es
