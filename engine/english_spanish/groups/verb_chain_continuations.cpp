// The continuations of a chain: a lone verb form coordinated with a group or
// a predicate, and the direct continuation with the chain's connective adverbs.
#include "engine/english_spanish/groups/verb_chain_internal.h"

#include <cstdint>
#include <cstring>

namespace en_es {
namespace verb_chain {

// The borrowed form: back from E over k verbal words, not past `first`.
int16_t BorrowedForm(CEngine* e, int16_t E, int k, int16_t first) {
  // k counts verbal words, so k = 1 stops at the nearest one at or before E and k = 2 passes over
  // it to the one before. If the words run out first, w rests on `first`, whether or not that word
  // is verbal.
  int16_t w = E;
  while (w > first && k > 0) {
    if (HasOneOf(e, w, 1, "viegz") && --k == 0) break;
    --w;
  }
  // Forms may carry an offset of 1000 or 2000 that the borrower must not inherit: 2061 and 1061
  // both give 61. The larger offset is tested first, since 2061 would also pass the second test.
  int16_t f = WordOrDummy(e, w).forms[0];
  if (f > 2000) f = static_cast<int16_t>(f - 2000);
  else if (f > 1000) f = static_cast<int16_t>(f - 1000);
  return f;
}

namespace {

// A finite template stands as a one-word chain of its first slot.
void TakeFiniteTemplate(CEngine* e, AuxChainState& s) {
  // Has to run before a caller reads verbalCount, pattern or slotWord[n - 1]; otherwise the main
  // verb would be taken from a slot that the reduced chain no longer has.
  if (!s.finiteTemplate) return;
  std::memcpy(s.slotCode[0], WordOrDummy(e, s.slotWord[0]).code, kCodeSize);
  NormaliseChainSlot(e, s.slotCode[0]);
  s.verbalCount = 1;
  s.pattern = 1;
}

// The group's degree adverbs, its code, its negation or passive mark, and the
// nearest comma or conjunction between E and the chain marked `commaMark`.
void CloseContinuation(CEngine* e, const AuxChainState& s, char* code, int16_t M, int p, int n, int16_t first,
                       int16_t E, char commaMark) {
  BuildDegreeAdverbGroup(e, StretchStart(e, s.start), M, s.verbalCount, s.slotWord, 0);
  CompleteVerbGroupCode(e, M, p, n, s.slotWord, code, 0, 0, 0, 0, 0, 0, 0);
  // Negation counts when its word stands before M; the '^' mark is consulted only if there is no
  // such word, so 'n' wins over 'p'.
  if (s.negationWord != 0 && s.negationWord < M) code[1261] = 'n';
  else if (Has(e, M, 7, '^')) code[1261] = 'p';
  // Scans backwards from the word before the chain and stops short of E, so one separator at most
  // is marked: the one closest to the chain. If the chain directly follows E, nothing is marked.
  for (int16_t q = static_cast<int16_t>(first - 1); q > E; --q)
    if (HasOneOf(e, q, 1, ",c")) {
      PutLetter(e, q, 1225, commaMark);
      break;
    }
}

}  // namespace

// Joins the chain to group r as a further coordinated member. The group code is layered: features
// of the main verb M, then the first letters of the partner head E, then letters of the chain's
// first word, then voice letters from M. M finally takes the verb form borrowed from the partner's
// group. It returns 1 in every case.
int GroupContinuation(CEngine* e, AuxChainState& s, int16_t r, int16_t* start, int16_t* groupFirst, int16_t* head) {
  GroupAnalysis& g = e->groups;
  char* code = g.chainCodePointer;
  TakeFiniteTemplate(e, s);
  const int n = s.verbalCount;
  const int p = s.pattern;
  const int16_t M = s.slotWord[n - 1];
  const int16_t first = s.slotWord[0];
  const bool passive = p == 16 || p == 14 || p == 8;
  bool noLetters = false, takeLetters = false;
  // k is how many verbal words back from E the form is borrowed. It becomes 2 when E has a letter
  // at position 6 and the chain is passive, has pattern 12 or opens with a 'v', 'i' or 'y' word.
  int k = 1;
  const int16_t E = g.groupHead[r];
  const bool eLetter = !HasOneOf(e, E, 6, "0 ");
  if (passive || p == 12 || HasOneOf(e, first, 1, "viy")) {
    if (eLetter) {
      k = 2;
      if (p == 12 || HasOneOf(e, first, 1, "viy")) noLetters = true;
    }
  }
  // A passive takes the letters even when noLetters is set; any other chain needs a letter on E
  // and noLetters off.
  takeLetters = passive || (eLetter && !noLetters);
  // The order matters: E's first 11 letters have to lie over the features copied from M, so that
  // the new member agrees with its partner in code[0] to code[10].
  g_laterRules.copyVerbFeaturesToGroup(e, code, M);
  std::memcpy(code, e->words[E].code, 11);
  const char* w0 = WordOrDummy(e, first).code;
  code[23] = w0[2];
  code[27] = w0[27];
  code[28] = w0[28];
  code[1231] = w0[1231];
  code[29] = w0[29];
  // LetterAt, Has, HasOneOf and PutLetter count positions from 1, while code[] counts from 0, so
  // position 27 here is the same letter as code[26].
  const char m27 = LetterAt(e, M, 27);
  if ((code[26] == '0' || code[26] == ' ') && m27 >= '1' && m27 <= '9') code[26] = m27;
  // Member letters.
  char* ec = e->words[E].code;
  // The defaults are written into E's own record as well as used here, so a later member that
  // joins E starts from the same values.
  if (ec[1303] == '0' || ec[1303] == ' ') ec[1303] = 'a';
  code[1303] = ec[1303];
  if (ec[1302] == '0' || ec[1302] == ' ') ec[1302] = '1';
  // With '2' on E, one verbal word and k = 1, code[1302] becomes '2' + 1 - 1 = '2' and code[1301]
  // becomes '1'. If E's own letter at 1301 is below that '1', code[1303] moves up one, as from 'a'
  // to 'b'.
  code[1302] = static_cast<char>(ec[1302] + n - k);
  code[1301] = static_cast<char>(code[1302] - n);
  if (ec[1301] < code[1301]) code[1303] = static_cast<char>(code[1303] + 1);
  code[1325] = ec[1325];
  const char* mc = WordOrDummy(e, M).code;
  if (noLetters) {
    code[5] = '0';
  } else if ((code[5] != '0' && code[5] != ' ') || passive) {
    // code[5] still holds the partner's letter here. A nonempty one, or a passive chain, is
    // replaced by M's own letter if that is 'x', 'r' or 'i', and by 'a' otherwise.
    code[5] = FindChar(mc[15], "xri") != 0 ? mc[15] : 'a';
    code[18] = (mc[8] == 'f' || mc[8] == 'b') ? 'r' : 'i';
    if (!IsDigit16(mc[1])) {
      code[11] = mc[16];
      code[15] = mc[17];
      code[16] = mc[18];
    }
    code[17] = mc[19];
    code[19] = mc[12];
  }
  if (noLetters && !eLetter) k = 1;
  const int16_t f = BorrowedForm(e, E, k, g.groupStart[r]);
  if (Has(e, M, 1, 'v') && Has(e, M, 2, '5')) g_laterRules.setWordTranslation(e, M, "h", 909, f);
  // An 'x' at position 16 of M selects the adjective translations, and M then gets no borrowed
  // form in this step; otherwise the verb translations stay and M takes form f.
  if (takeLetters && Has(e, M, 16, 'x')) {
    code[1328] = 'x';
    KeepAdjectiveTranslations(e, M);
  } else {
    KeepVerbTranslations(e, M);
    g_laterRules.setWordFormCode(e, M, f);
  }
  // In a passive the borrowed form belongs on the chain's first word, under paradigm 902, while M
  // goes to form 61. This must follow the step above, which may just have given M the form f.
  if (passive) {
    if (code[5] != 'x') g_laterRules.setWordFormCode(e, M, 61);
    g_laterRules.setWordTranslation(e, first, "", 902, f);
  }
  CloseContinuation(e, s, code, M, p, n, first, E, 'i');
  // Set last because the 11 letters copied from E brought E's own class letter into code[0].
  code[0] = 'v';
  *start = M;
  *groupFirst = s.start;
  *head = M;
  return 1;
}

// Joins the chain to an earlier predicate of the clause instead of to a given group. A return of 0
// means no usable partner: the group code and the three outputs are untouched, but a finite
// template has by then already been reduced to one slot in s.
int PredicateContinuation(CEngine* e, AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head) {
  GroupAnalysis& g = e->groups;
  ClauseWorkspace& c = e->clause;
  char* code = g.chainCodePointer;
  TakeFiniteTemplate(e, s);
  // k counts from 1 although predicates[] is indexed from 0. An index or group number out of range
  // yields word 0, which the InSentence test below is there to catch.
  auto headOf = [&](int k) -> int16_t {
    const int16_t grp = k >= 1 && k <= c.predicateCount ? c.predicates[k - 1] : int16_t(0);
    return grp >= 1 && grp < kGroupSlots ? g.groupHead[grp] : int16_t(0);
  };
  // Walks back from the latest predicate past heads whose letter at position 1304 is 'a' or
  // higher. GroupContinuation gives its partners 'a' by default, while this method starts at '1',
  // which sorts lower, so the two kinds of member stay apart.
  int i = c.predicateCount;
  while (i > 0 && LetterAt(e, headOf(i), 1304) >= 'a') --i;
  if (i == 0) return 0;
  // Looks for the head that opens the partner's run: the nearest one, from i back, not marked 'c'
  // or 'e' as a link. With i = 3 and both 3 and 2 marked, F falls back to the first predicate.
  int16_t F = headOf(1);
  for (int q = i; q >= 2; --q)
    if (!HasOneOf(e, headOf(q), 1323, "ce")) {
      F = headOf(q);
      break;
    }
  const int16_t E = headOf(i);
  if (!InSentence(e, E)) return 0;
  const int n = s.verbalCount;
  const int p = s.pattern;
  const int16_t M = s.slotWord[n - 1];
  const int16_t first = s.slotWord[0];
  const bool passive = p == 16 || p == 14 || p == 8;
  bool noLetters = false;
  int k = 1;
  const bool eLetter = !HasOneOf(e, E, 6, "0 ");
  if ((passive || p == 12 || HasOneOf(e, first, 1, "viy")) && eLetter) {
    k = 2;
    if (p == 12 || HasOneOf(e, first, 1, "viy")) noLetters = true;
  }
  const bool takeLetters = passive || (eLetter && !noLetters);
  g_laterRules.copyVerbFeaturesToGroup(e, code, M);
  // As in GroupContinuation, the partner's letters must overwrite the features of M, not the
  // reverse.
  std::memcpy(code, e->words[E].code, 11);
  char* ec = e->words[E].code;
  // F last: when the partner is the clause's only predicate it is F too,
  // and it opens the chain ('b'), so the level takes the new form in.
  ec[1322] = 'c';
  code[1322] = 'e';
  PutLetter(e, F, 1323, 'b');
  // The default '1' keeps the level below 'a', so the partner search above still accepts this head
  // when another predicate is added.
  if (ec[1303] == '0' || ec[1303] == ' ') ec[1303] = '1';
  code[1303] = ec[1303];
  // With '3' on E, two verbal words and k = 2, code[1302] stays '3' and code[1301] becomes '1'. A
  // '0' at 1301 on E is lower, so the level rises from '1' to '2'.
  code[1302] = static_cast<char>(ec[1302] + n - k);
  code[1301] = static_cast<char>(code[1302] - n);
  if (ec[1301] < code[1301]) code[1303] = static_cast<char>(code[1303] + 1);
  const char* mc = WordOrDummy(e, M).code;
  if (noLetters) {
    code[5] = '0';
  } else if ((code[5] != '0' && code[5] != ' ') || passive) {
    code[5] = FindChar(mc[15], "xri") != 0 ? mc[15] : 'a';
    code[18] = (mc[8] == 'f' || mc[8] == 'b') ? 'r' : 'i';
    if (!IsDigit16(mc[1])) {
      // The letter is split over two places: an empty one gives '0' '0', 'v' gives 'v' '0', and
      // another letter such as 'a' gives 'v' 'a'. GroupContinuation copies it into code[11]
      // unsplit.
      if (mc[16] == '\0' || mc[16] == ' ' || mc[16] == '0') {
        code[11] = code[12] = '0';
      } else {
        code[11] = 'v';
        code[12] = mc[16] == 'v' ? '0' : mc[16];
      }
      code[15] = mc[17];
      code[16] = mc[18];
    }
    code[17] = mc[19];
    code[19] = mc[12];
  }
  // These letters come from the main verb M here, whereas GroupContinuation takes them from the
  // chain's first word.
  code[23] = mc[2];
  code[27] = mc[27];
  code[28] = mc[28];
  code[1231] = mc[1231];
  code[29] = mc[29];
  if ((code[26] == '0' || code[26] == ' ') && mc[26] >= '1' && mc[26] <= '9') code[26] = mc[26];
  // An existing kind letter is kept unless it is '0', blank or 'x'. Passive is tested before
  // noLetters, so a chain that is both gets 'p'.
  if (code[1325] == '0' || code[1325] == ' ' || code[1325] == 'x') code[1325] = passive ? 'p' : noLetters ? 'g' : ec[1325];
  // The borrowed form.
  int16_t w = noLetters ? F : E;
  if (noLetters && !eLetter) k = 1;
  const int16_t grp = c.predicates[i - 1];
  // The limit is the start of the partner's group even when the walk begins at F. If F lies at or
  // before it, the loop does not run and F itself lends the form.
  const int16_t limit = grp >= 1 && grp < kGroupSlots ? g.groupStart[grp] : int16_t(1);
  while (w > limit && k > 0) {
    if (HasOneOf(e, w, 1, "viegz") && --k == 0) break;
    --w;
  }
  // Unlike BorrowedForm, this takes the form of the word's verb variant, numbered from 1, rather
  // than its first variant. Without one the form is 61, or 1 when noLetters is set and the pattern
  // is not 12.
  const int16_t v = g_laterRules.findVerbVariant(e, w, -1);
  int16_t f = v > 0 ? WordOrDummy(e, w).forms[v - 1] : static_cast<int16_t>(noLetters && p != 12 ? 1 : 61);
  if (f > 2000) f = static_cast<int16_t>(f - 2000);
  else if (f > 1000) f = static_cast<int16_t>(f - 1000);
  if (Has(e, M, 1, 'v') && Has(e, M, 2, '5')) g_laterRules.setWordTranslation(e, M, "h", 909, f);
  if (takeLetters && Has(e, M, 16, 'x')) {
    code[1328] = 'x';
    KeepAdjectiveTranslations(e, M);
  } else {
    KeepVerbTranslations(e, M);
    g_laterRules.setWordFormCode(e, M, f);
  }
  // The separator is marked 'v' here, against 'i' for a group partner. The group start handed back
  // is also s.start rather than M.
  CloseContinuation(e, s, code, M, p, n, first, E, 'v');
  *start = *groupFirst = s.start;
  *head = M;
  return 1;
}

// The connector kind of the chain's adverbs ("would rather stay than go",
// "had better ... than") and the later preposition of kind '8' it links.
int16_t ReadConnectiveAdverbs(CEngine* e, AuxChainState& s, bool conditional) {
  GroupAnalysis& g = e->groups;
  // A kind already set in the state skips the adverb searches below and uses betterAdverb as its
  // connector; the target search still runs.
  const int16_t last = s.lastWord;
  int kind = s.connectorKind;
  int16_t connector = kind != 0 ? s.betterAdverb : 0;
  auto adverb = [&](int16_t w, char letter) { return Has(e, w, 1, 'd') && Has(e, w, 5, letter); };
  // The first matching word from slot 0 to the last word decides. The same 'j' adverb gives kind 5
  // in a conditional chain and kind 4 in any other.
  for (int16_t w = s.slotWord[0]; kind == 0 && w >= 1 && w <= last; ++w) {
    if (conditional && (adverb(w, 'j') || adverb(w, 'D'))) kind = 5;
    else if (conditional && Has(e, w, 1, '0') && Has(e, w, 2, '9') && Has(e, w, 11, kAB)) kind = 8;
    else if (!conditional && adverb(w, 'j')) kind = 4;
    else if (!conditional && adverb(w, 'G')) kind = 1;
    if (kind != 0) connector = w;
  }
  if (kind == 0 && !conditional && s.pattern == 1 && SlotSub(s, 0) == '4')
    for (int16_t w = static_cast<int16_t>(last + 1); kind == 0 && w <= s.slotWord[1]; ++w)
      if (adverb(w, 'j')) kind = 5, connector = w;
  // An adverb just before the chain is the last resort. Requiring slotWord[0] to be at least 2
  // keeps the index at 1 or more.
  if (kind == 0 && s.slotWord[0] >= 2 && adverb(static_cast<int16_t>(s.slotWord[0] - 1), 'G')) {
    kind = 6;
    connector = static_cast<int16_t>(s.slotWord[0] - 1);
  }
  int16_t target = 0;
  if (kind != 0)
    for (int16_t from = last;;) {
      // Each 'p' word that lacks the '8' becomes the start of the next search, so the first one
      // that has it wins; running out leaves target at 0.
      const int16_t hit = g_laterRules.findWordWithLetter(e, from, 1, 250, 0, 1, "p");
      if (hit == 0) break;
      if (Has(e, hit, 5, '8')) {
        target = hit;
        break;
      }
      from = hit;
    }
  // A class 'f' word right after the kind 5 adverb is recorded as the chain's auxiliary, which
  // later makes DirectContinuationWords place it.
  if (kind == 5 && s.pattern == 1 && Has(e, connector + 1, 1, 'f')) {
    s.auxSeen = true;
    g.firstAuxiliaryWord = static_cast<int16_t>(connector + 1);
  }
  // Kind 5 stands without a target. The other kinds have nothing to link then and are dropped,
  // connector word included.
  if (kind != 5 && target == 0) kind = 0;
  s.connectorKind = kind;
  s.connectorWord = kind != 0 ? connector : 0;
  return target;
}

// The connector the kind makes of its target word.
void SetConnectiveTarget(CEngine* e, AuxChainState& s, char* code, int16_t target, bool& gerund, Finish& f) {
  // The caller skips this during a probe, because it rewrites words. Each handled kind leaves its
  // own digit in code[1143].
  switch (s.connectorKind) {
    case 1:
      g_laterRules.setCuandoConnector(e, target);
      PutLetter(e, target, 1144, 's');
      code[1143] = '1';
      break;
    case 4:
      g_laterRules.setLinkingA(e, target, 0);
      code[1143] = '4';
      break;
    case 5:
      // The finite verb test on the next word is passed on to setLinkingA. Kind 5 also removes its
      // adverb and swaps the conditional for the gerund reading: the caller sees both changes
      // through the references and then writes 'r' to code[3] and no 'c' to code[4].
      g_laterRules.setLinkingA(e, target, IsFiniteVerbAt(e, static_cast<int16_t>(target + 1)));
      code[1143] = '5';
      Vanish(e, s.connectorWord);
      gerund = true;
      f.conditional = false;
      break;
    case 6:
      g_laterRules.setCuandoConnector(e, target);
      PutLetter(e, target, 1144, 's');
      code[1143] = '6';
      // Kind 6 marks the adverb's own record too, since that word stands before the chain and
      // keeps a translation of its own.
      PutLetter(e, s.connectorWord, 1144, '6');
      g_laterRules.selectVariantByText(e, s.connectorWord, "\x0F", 0);
      break;
    case 8:
      g_laterRules.setLinkingA(e, target, 1);
      code[1143] = '8';
      break;
    default:
      break;
  }
}

// The direct continuation's words and the tail of its group code, once the
// code letters are set.
int DirectContinuationWords(CEngine* e, AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head,
                            GroupAnalysis& g, char* code, bool probe, int n, int16_t main, Finish f, bool perfect,
                            const char* s0, int p, bool oneWord, bool slot0Infinitive) {
  // Words.
  if (!probe && s.auxSeen && (s.verbalCount == 1 || (g.firstAuxiliaryWord != 0 && g.firstAuxiliaryWord == g.firstAdverbWord &&
                                                   g.firstAuxiliaryWord > main)) &&
      HasNoTranslation(e, s.slotWord[0]) != 0 && g.firstAuxiliaryWord != 0)
    s.lastWord = g.firstAuxiliaryWord;
  // The kind 5 adverb may lie beyond the chain's verbs; the group is stretched so that it covers
  // it.
  if (!probe && s.connectorKind == 5 && s.lastWord < s.connectorWord) s.lastWord = s.connectorWord;
  // Words marked 'v' at 1217 after the main verb move before it.
  int16_t mainAt = main;
  // Each pass swaps the main verb with the marked word after it. With the main verb at 5 and marks
  // on 6 and 7, it ends at 7 and the two words stand at 5 and 6 in their old order. From here on
  // mainAt is the verb's index; `main` is the index it had before.
  if (!probe && (s.flags & kChainInfinitive) == 0 && s.lastWord == mainAt) {
    while (Has(e, s.lastWord + 1, 1217, 'v')) {
      const int16_t next = static_cast<int16_t>(s.lastWord + 1);
      if (!s.auxSeen) {
        if (Has(e, next, 1, 'f')) {
          const char b2 = BlockLetter(e, s.adverbAfterAux, 'd', 2);
          if (!(IsAdverbCodeAt(e, static_cast<int16_t>(next + 1), false) && Has(e, next + 1, 1217, 'v') && b2 != '\0' &&
                FindChar(b2, "qco") != 0)) {
            s.auxSeen = true;
            // The index before the swap is right here: the word now at `next` is about to land on
            // mainAt.
            if (g.firstAuxiliaryWord == 0) g.firstAuxiliaryWord = mainAt;
          }
        } else if (Has(e, next, 3, 'f')) {
          s.auxSeen = true;
          // Setting both fields to the same word lets the negation test below recognise an adverb
          // that serves as the auxiliary.
          if (g.firstAuxiliaryWord == 0) g.firstAuxiliaryWord = g.firstAdverbWord = mainAt;
        }
      }
      s.lastWord = next;
      g_laterRules.swapWords(e, mainAt, s.lastWord);
      mainAt = s.lastWord;
      s.slotWord[n - 1] = mainAt;
    }
  }
  s.start = s.lastWord;
  if (s.auxSeen || (Has(e, s.slotWord[0], 4, '7') && WordOrDummy(e, s.slotWord[0]).translation[0] == '@')) {
    int16_t placed = s.slotWord[0];
    // The auxiliary goes by default to the chain's first word. A recursive chain uses the start
    // saved in the groups, and the listed patterns use the last word.
    if ((s.flags & kChainRecursive) != 0) placed = g.savedChainStart;
    else if (p == 34 || p == 6 || p == 17 || p == 18 || p == 51 || p == 50) placed = s.lastWord;
    // A negating adverb used as the auxiliary: 'a' when it follows the
    // chain's verbs ("is not"), else 'n' ("does not speak").
    const int16_t x = g.firstAuxiliaryWord;
    if (x != 0 && x == g.firstAdverbWord && !(Has(e, x, 1, '0') && Has(e, x, 2, 'c')) &&
        BlockLetter(e, x, 'd', 2) == 'n')
      code[1258] = x > s.slotWord[s.verbalCount > 0 ? s.verbalCount - 1 : 0] ? 'a' : 'n';
    if (!probe) PlaceFiniteAuxiliary(e, placed, 0);
  }
  if (!probe) SettleChainAdverbs(e, s, s.slotWord[0], s.lastWord);
  // The first translated word of an infinitive chain takes the infinitive.
  // Read as part of the one-word infinitive case: a finite auxiliary keeps
  // the form its rendering gave it.
  if (!probe && ((oneWord && slot0Infinitive) || f.infinitive)) {
    // Finds the first slot with a translation. With slot 0 of three untranslated, slot 1 is chosen
    // and takes form 1, provided it is not before headSlot. The last slot is left alone, so a
    // one-slot chain is unchanged.
    int i = 0;
    while (i < s.verbalCount - 1 && HasNoTranslation(e, s.slotWord[i]) != 0) ++i;
    if (i >= s.verbalCount - 1) i = s.verbalCount - 1;
    if (i >= s.headSlot && !(i == s.verbalCount - 1 && code[5] == 'x') && i < s.verbalCount - 1)
      g_laterRules.setWordFormCode(e, s.slotWord[i], 1);
  }
  if (p == 51 || p == 50) code[11] = 'm';
  else if (!probe)
    CompleteVerbGroupCode(e, mainAt, p, s.verbalCount, s.slotWord, code, 0, 0, 0, 0, 0, 0, 0);
  if (s.finiteTemplate && !probe && InSentence(e, s.slotWord[0])) {
    // The blanks go in first so that no old letter survives behind the new eight. s0 points at the
    // slot's copy, not at this record, so the tests on s0 below still read the earlier letters.
    std::memset(e->words[s.slotWord[0]].code, ' ', 27);
    std::memcpy(e->words[s.slotWord[0]].code, "v30000rd", 8);
  }
  if (s.beAdjectiveTo) code[8] = '1';
  // M is the fallback when no other reading was set, except for a one-slot chain whose last word
  // has '2', '3' or '4' at position 2.
  if (!f.M && !f.E && !f.infinitive && !f.P && !f.future && !f.conditional &&
      (s.verbalCount != 1 || !HasOneOf(e, s.lastWord, 2, "234")))
    f.M = true;
  int16_t toHead = 0;
  if (s.toFound && !probe) {
    RewriteToConstruction(e, s, f, perfect, &toHead);
    // The rewritten construction has a new head, and the tail letters below must be read from it.
    s.lastWord = toHead;
  }
  // Tail.
  const int16_t last = s.lastWord;
  // Tested again because swaps or the "to" construction may have moved the last word past the
  // negation since the first test.
  if (s.negationWord != 0 && s.negationWord < last) code[1261] = 'n';
  else if (Has(e, last, 7, '^')) code[1261] = 'p';
  if (s0[1] == '3') {
    code[4] = s0[7] == 'd' ? 'h' : 'm';
    if (s0[8] == '2') code[1232] = '2';
  }
  if (p == 37) code[1232] = 'n';
  const char* lw = WordOrDummy(e, last).code;
  code[23] = lw[2];
  code[27] = lw[27];
  code[28] = lw[28];
  code[1231] = lw[1231];
  code[29] = lw[29];
  if ((code[26] == '0' || code[26] == ' ') && lw[26] >= '1' && lw[26] <= '9') code[26] = lw[26];
  if (f.infinitive) code[0] = 'i';
  // The main verb keeps the variants of its complement kind.
  if (!probe) {
    if (code[5] == '0') {
      g_laterRules.dropComplementVariants(e, last, 5);
    } else if (g_laterRules.selectComplementVariants(e, last, 5) == 0) {
      // Reached when the selection returned 0: the variants are then narrowed by transitivity
      // instead of by complement kind.
      if (code[13] == 'b' && code[15] != 'f' && code[15] != 'b') g_laterRules.dropComplementVariants(e, last, 2);
      g_laterRules.setVerbTransitivity(e, last, ' ', 1);
    }
    g_laterRules.filterVariantsByMarker(e, 0, '=', last);
  }
  // An infinitive complement ('i') needs "to" and a verb after the chain.
  if (code[5] == 'i') {
    // Adverbs of kind '_' are passed over both before "to" and before the verb. If either is
    // absent code[5] becomes 'a', which the next step leaves as it is.
    const auto skip = [&](int16_t w) {
      while (Has(e, w, 1, 'd') && Has(e, w, 2, '_')) ++w;
      return w;
    };
    const int16_t w = skip(static_cast<int16_t>(last + 1));
    if (!Has(e, w, 1, '=') || !IsFiniteVerbAt(e, skip(static_cast<int16_t>(w + 1)))) code[5] = 'a';
  }
  if (FindChar(code[5], "0 axrC") == 0) {
    const bool recursive = (s.flags & kChainRecursive) != 0;
    // Without a "to" construction, a finite or recursive chain gets the 'r' or 'i' letter from
    // code[15]. A plain infinitive loses its complement letter instead: 'c' in a causative becomes
    // '0', the rest 'a'.
    if ((!f.infinitive || recursive) && !s.toFound)
      code[18] = (code[15] == 'f' || code[15] == 'b') ? 'r' : 'i';
    else if (f.infinitive && !recursive)
      code[5] = (code[5] == 'c' && f.causative) ? '0' : 'a';
  }
  if (code[5] == '\xE1') code[15] = 'd';
  if (p == 52) code[1276] = '-';
  if (code[4] == 'c' || code[4] == 'f') code[3] = '0';
  // Must follow the complement step above, which skips 'C' but would rewrite a 'c'.
  if (code[5] == 'C') code[5] = 'c';
  // Overrides a 'c' that a conditional form put there.
  if (s.connectorKind == 5) code[4] = 'C';
  if (Has(e, s.slotWord[0], 1144, '2')) code[1143] = '2';
  // These are positions counted from 1, hence the q - 1. Position 1232 is code[1231], so the 'n'
  // or '2' placed in code[1232] above survives the copy.
  for (int q : {1320, 1327, 1265, 1163, 1312, 1185, 1186, 1187, 1188, 1189, 1190, 1191, 1192, 1126, 1124, 1123, 1232,
                1101})
    code[q - 1] = lw[q - 1];
  // The group-start mark (0x02 0x02 before the group's first word) is left
  // out until the transfer that takes it off again runs: the output prints
  // each 0x02 as an apostrophe.
  char& kind = code[1325];
  // A letter already set is kept. A pattern 1 infinitive without '3' in code[1] falls through to
  // the last branch, where the class of the last slot decides; a class not listed there leaves the
  // letter as it was.
  if (kind == '0' || kind == ' ' || kind == 'x') {
    if (p == 1 && (f.infinitive || f.mark8) && code[1] == '3') kind = '3';
    else if (p == 1 && !f.infinitive && !f.mark8) kind = 'x';
    else if (p >= 46 && p <= 49) kind = 'z';
    else {
      const char c = s.slotCode[s.verbalCount - 1][0];
      if (c == 'v' || c == 'i') kind = 'i';
      else if (c == 'g') kind = 'g';
      else if (c == 'e') kind = 'p';
    }
  }
  *start = s.lastWord;
  *groupFirst = s.groupFirst;
  *head = s.lastWord;
  // With a "to" construction the group opens at the chain's first word, while its head stays on
  // the last one.
  if (toHead != 0) *start = *groupFirst = s.slotWord[0];
  return 1;
}

// The direct continuation's code letters of voice, aspect and the
// infinitive, from the chain's last slot on.
int DirectContinuationVoice(CEngine* e, AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head,
                            GroupAnalysis& g, char* code, bool probe, int n, int16_t main, bool conditionalForm,
                            Finish f, bool perfect, bool progressive, bool passive, const char* mv, const char* s0) {
  const char lastSub = s.slotCode[n - 1][1];
  if (!IsDigit16(lastSub)) {
    if (passive) {
      // A voice of '0', blank included, still has to show as a passive, so it becomes 'a'.
      code[5] = (f.voice == '0' || f.voice == ' ') ? 'a' : f.voice;
      const char l17 = mv[16];
      if (l17 == '\0' || l17 == ' ' || l17 == '0') {
        code[11] = code[12] = '0';
      } else {
        code[11] = 'v';
        code[12] = l17 == 'v' ? '0' : l17;
      }
      code[15] = mv[17];
      code[16] = mv[18];
      code[18] = (mv[8] == 'f' || mv[8] == 'b' || code[15] != '0') ? 'r' : 'i';
      code[1097] = mv[8];
    } else {
      code[11] = mv[4];
    }
  } else if (passive) {
    code[5] = 'a';
    code[18] = (mv[8] == 'f' || mv[8] == 'b') ? 'r' : 'i';
  }
  if (passive && (mv[0] == 'z' || mv[0] == 'e')) {
    code[17] = mv[19];
    code[19] = mv[12];
  }
  // E takes precedence over M when both are set.
  if (f.E) code[2] = 'e';
  else if (f.M) code[2] = 'm';
  if (perfect) code[6] = 'p';
  if (progressive) code[7] = 'c';
  if (code[3] == 'p') f.P = true;
  const int p = s.pattern;
  if ((p == 5 || p == 9 || p == 52 || p == 7 || p == 11 || p == 36 || p == 34 || p == 37 || p == 46) && !f.P && !f.E)
    code[10] = kE9;
  if (!probe) {
    // Both readings rewrite words, so a probe leaves them out and its f.causative keeps its
    // earlier value.
    const char* lv = s.slotCode[n - 1];
    const bool haveLike = FindChar(lv[0], "vei") != 0 && lv[1] == '6';
    if ((haveLike || lv[12] == 'g') && IsCausativeHave(e, main)) {
      char scratch[kCode];
      ApplyCausativeHave(e, main, code, scratch);
      f.causative = true;
    } else if (haveLike && IsHaveObjectPattern(e, main)) {
      ApplyHaveObjectPattern(e, main, code);
      f.causative = true;
    }
  }
  // FinishAuxiliaryGroup runs between this save and the restore below. DirectContinuationWords
  // depends on these two fields as they stand now.
  const int16_t savedAux = g.firstAuxiliaryWord, savedAdverb = g.firstAdverbWord;
  const bool oneWord = p == 1 || p == 8 || p == 6 || p == 10;
  const bool slot0Infinitive = Has(e, s.slotWord[0], 1, 'i') || (IsFiniteVerbCode(s0) && s0[7] == 'i');
  // An infinitive on a word of class 'v' sets mark8, which keeps code[0] at 'v' and puts 'i' in
  // code[7]; on another word it makes the whole group an infinitive with code[0] = 'i'.
  if (oneWord && slot0Infinitive) {
    if (Has(e, s.slotWord[0], 1, 'v')) f.mark8 = true;
    else f.infinitive = true;
  }
  if ((s.flags & kChainInfinitive) != 0) f.infinitive = true;
  code[0] = 'v';
  if (f.infinitive) {
    if (s0[1] == '1') code[1] = 'e';
    code[2] = 'i';
    code[10] = kE9;
  } else if (f.mark8) {
    code[7] = 'i';
  }
  if (s.negationWord != 0 && s.negationWord < s.lastWord) code[1261] = 'n';
  if (f.infinitive) code[0] = 'i';
  if (passive) s.toFound = false;
  if (s.toFound && s.toKind == 2) {
    // j steps back from "to" over words of class '"' or 'f' to the word that governs it, whose
    // letters can cancel the construction. The class string is written in two pieces because
    // "\x22f" would be read as one hexadecimal escape.
    int16_t j = static_cast<int16_t>(s.toWord - 1);
    while (j > 0 && HasOneOf(e, j, 1, "\x22" "f")) --j;
    if (Has(e, s.slotWord[0], 2, '3') || Has(e, j, 2, 'q') || (Has(e, j, 2, '9') && !Has(e, j, 11, 'g')))
      s.toFound = false;
  }
  FinishAuxiliaryGroup(e, s, f);
  if (conditionalForm && !probe) {
    // The form is 52 when P or E is set and 55 otherwise, the same two forms that made
    // conditionalForm true.
    g_laterRules.setWordFormCode(e, s.slotWord[0], (f.P || f.E) ? 52 : 55);
    code[4] = 'c';
  }
  g.firstAuxiliaryWord = savedAux;
  g.firstAdverbWord = savedAdverb;
  return DirectContinuationWords(e, s, start, groupFirst, head, g, code, probe, n, main, f, perfect, s0, p, oneWord,
                                 slot0Infinitive);
}

// Builds the group of a chain that stands on its own. It first declines unsuitable chains, then
// derives the tense and voice flags from the pattern and the first slot, and passes them by value
// to DirectContinuationVoice, which ends in DirectContinuationWords. Steps guarded by `probe` are
// skipped when the chain is only being tried.
int DirectContinuation(CEngine* e, AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head,
                       int16_t callerHead, int16_t callerFirst) {
  GroupAnalysis& g = e->groups;
  char* code = g.chainCodePointer;
  const bool probe = s.probe();
  if (s.zTemplate && (s.pattern == 1 || (s.toAfterFinite == 0 && !s.auxSeen)) && s.mode != 2)
    return Decline(s, start, groupFirst, head);
  DetectToConstruction(e, s);
  // The chain is declined here, but its negation is first left on the record of s.start at
  // position 1262, the place that code[1261] has in a group code.
  if (s.mode == 1 && callerHead == callerFirst) {
    if (!probe) {
      if (s.negationWord != 0 && s.negationWord < s.entryStart) PutLetter(e, s.start, 1262, 'n');
      else if (Has(e, s.entryStart, 7, '^')) PutLetter(e, s.start, 1262, 'p');
    }
    return Decline(s, start, groupFirst, head);
  }
  if (!s.toFound && ((s.flags & kChainNeedTo) != 0 || ((s.flags & kChainNeedToPattern1) != 0 && s.pattern == 1)))
    return Decline(s, start, groupFirst, head);
  if (!probe && s.toAfterFinite != 0) {
    Vanish(e, s.toAfterFinite);
    PutLetter(e, s.toAfterFinite, 1, 'd');
  }
  // Has to precede PatternFlags, which reads the changed pattern. Pattern 52 also puts '-' in
  // code[1276] later. A probe keeps pattern 5.
  if (s.pattern == 5 && s.justAdverb != 0 && s.justAdverb < s.slotWord[1] && !s.toFound && !probe) {
    Vanish(e, s.justAdverb);
    s.pattern = 52;
  }
  if (!probe && s.removedAux != 0) Vanish(e, s.removedAux);
  const int n = s.verbalCount;
  const int16_t main = s.slotWord[n - 1];
  bool conditionalForm = false;
  if (s.pattern == 1 && InSentence(e, main)) {
    // The variant list ends at the first zero paradigm; one verb variant in form 55 or 52 is
    // enough.
    const WordRecord& r = e->words[main];
    for (int v = 0; v < kWordArraySize - 1 && r.paradigms[v] != 0; ++v)
      if (IsVerbParadigm(e, r.paradigms[v]) && (r.forms[v] == 55 || r.forms[v] == 52)) conditionalForm = true;
  }
  const unsigned pf = PatternFlags(s.pattern);
  Finish f;
  bool perfect = (pf & kF) != 0, progressive = (pf & kG) != 0;
  const bool passive = (pf & kP) != 0;
  f.future = (pf & kU) != 0;
  f.conditional = (pf & kC) != 0;
  bool gerund = (pf & kR) != 0;
  f.P = (pf & kA) != 0;
  // Pattern 46 is ambiguous by itself: a '9' at position 4 of the first word selects P, anything
  // else the gerund.
  if (s.pattern == 46) {
    if (Has(e, s.slotWord[0], 4, '9')) f.P = true;
    else gerund = true;
  }
  s.groupFirst = s.slotWord[0];
  s.lastWord = (s.auxSeen && n == 1) ? s.start : main;
  const int16_t connectiveTarget = ReadConnectiveAdverbs(e, s, f.conditional);
  // Done before the features are copied and before mv is taken, so that both see the word as a
  // verb. SetConnectiveTarget comes after the copy because it writes into the same group code.
  if (!probe && HasCodeClass(e, WordOrDummy(e, main).code, '7')) MakeVerbAt(e, main);
  // The head takes this code: without the main verb's features it would lose
  // its long block and a plain verb's complement kind (group position 17).
  g_laterRules.copyVerbFeaturesToGroup(e, code, main);
  if (!probe) SetConnectiveTarget(e, s, code, connectiveTarget, gerund, f);
  const char* mv = WordOrDummy(e, main).code;
  // Code letters.
  f.voice = passive ? mv[15] : '0';
  if (passive) {
    if (f.voice == 'x') code[1328] = 'x';
    s.hAdverb = 0;
  }
  // After "to" a passive keeps just '0', blank or 'x'. A voice of 'r' becomes '0' here and can
  // then end as 'a' in DirectContinuationVoice.
  if ((s.flags & kChainAfterTo) != 0 && FindChar(f.voice, "0 x") == 0) f.voice = '0';
  const char* s0 = s.slotCode[0];
  if ((mv[3] == kE9 || (mv[0] == 'z' && FindChar(mv[1], "q5mi") != 0)) &&
      (s.pattern == 1 || ((s.pattern == 34 || s.pattern == 36 || s.pattern == 37) && s0[6] != 'p' && s0[4] != '3')))
    code[10] = kE9;
  if (IsDigit16(s0[1])) {
    code[1] = s0[4];
    code[2] = s0[5];
    if (FindChar(s0[1], "13456") != 0) code[3] = s0[6];
    code[26] = s0[26];
    if (s.pattern == 1) std::memset(code + 11, '0', 5);
    if (s0[1] == '6' && s0[5] != 'e' && s0[4] != '3') {
      // s0 points into this slot, so later reads of s0[4] see the new letter, while code[1] keeps
      // the old one copied above.
      s.slotCode[0][4] = s0[6];
      if (s0[6] != 'p') code[2] = 'm';
    }
  } else if (s0[1] == '0' && s0[3] == '8') {
    code[1] = '3';
    code[2] = 'e';
  } else if (Has(e, s.slotWord[0], 1, 'z')) {
    f.P = true;
  }
  // Taken from code[2] after the branches above, which may have replaced the first slot's letter.
  f.E = code[2] == 'e';
  f.M = code[2] == 'm';
  if (s.pattern == 1 && s0[1] == '0') {
    // The letter sets two readings at once: '8' gives gerund and E, so the code ends with 'r' in
    // code[3] and 'e' in code[2]. The letter itself is kept in code[10].
    switch (s0[3]) {
      case 'q': f.P = f.E = true; break;
      case '8': case 'm': gerund = f.E = true; break;
      case '9': case 'z': f.P = true; break;
      case 's': f.P = f.M = true; break;
      case 'n': case kE9: gerund = f.M = true; break;
      default: break;
    }
    code[10] = s0[3];
  }
  if (s.pattern == 34 || s.pattern == 36 || s.pattern == 37) code[24] = 'd';
  if (!probe && Has(e, main, 1, 'v') && Has(e, main, 2, '5')) g_laterRules.setWordTranslation(e, main, "h", 909, 1);
  // The gerund wins over P. With neither set, code[3] keeps what the first slot gave it, and a 'p'
  // there still turns P on in DirectContinuationVoice.
  if (gerund) code[3] = 'r';
  else if (f.P) code[3] = 'p';
  if (f.future) code[4] = 'f';
  else if (f.conditional) code[4] = 'c';
  return DirectContinuationVoice(e, s, start, groupFirst, head, g, code, probe, n, main, conditionalForm, f, perfect,
                                 progressive, passive, mv, s0);
}

}  // namespace verb_chain

}  // namespace en_es
