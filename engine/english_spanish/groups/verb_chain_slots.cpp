// The chain reader's slots: reading up to seven slots from the start word, the
// slot normalisation by the pair table and the pattern classifier.
#include "engine/english_spanish/groups/verb_chain_internal.h"
#include "engine/english_spanish/groups/group_grammar.h"

#include <cstdint>
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"

namespace en_es {
namespace verb_chain {

// Slot normalisation pairs: key "category subclass [letter] =" and the new
// category and subclass after the '='.
constexpr char kPairTable[] =
    "i10=i1 v0=i0 v13=v1 v1r=v1 v1p=v1 v20=v2 v30=v3 v40=v4 v5r=i5 v5p=v5 v53=v5 v6r=i6 v63=v6 z5=zi zi=zi "
    "ze=z0 zw=z0 zq=zi zn=z0 zm=zi y6=i0 x6=i0 yb=i0 yv=i0 yn=i0 ya=i0 yd=i0 gr=g0 gg=g0 gc=g0 g3=g0 gd=g0 "
    "gs=g0 gf=g0 gp=g0 0p=i0 ";
static_assert(sizeof(kPairTable) - 1 == 228, "pair table length");


// Looks at the two neighbours and not at word j. At the edge of the sentence one neighbour is
// missing, IsAdverbCodeAt fails and the answer is false.
bool BetweenTwoAdverbs(CEngine* e, int16_t j) {
  auto plain = [&](int16_t i) {
    return IsAdverbCodeAt(e, i, true) && !IsVerbCode(e, e->words[i].code) && !HasOneOf(e, i, 1, ".,");
  };
  return plain(static_cast<int16_t>(j - 1)) && plain(static_cast<int16_t>(j + 1));
}

// The adverb marks of a skipped word j.
void MarkAdverb(CEngine* e, AuxChainState& s, int16_t j, bool skippedAdverbLike) {
  GroupAnalysis& g = e->groups;
  if (!skippedAdverbLike && g.firstAdverbWord == 0) g.firstAdverbWord = j;
  // A plain adverb is checked against the auxiliary before its own
  // auxiliary use; a skipped adverb-like word after it.
  const auto afterAux = [&]() {
    // The auxiliary must stand directly before the adverb: with the first auxiliary at word 4, an
    // adverb at 5 is recorded and one at 6 is not.
    if (s.auxSeen && g.firstAuxiliaryWord != g.firstAdverbWord && g.firstAuxiliaryWord == j - 1) s.adverbAfterAux = j;
  };
  if (!skippedAdverbLike) afterAux();
  // Such an adverb also counts as an auxiliary. It takes over as first adverb unless the present
  // one is itself the first auxiliary, while firstAuxiliaryWord keeps the earliest word.
  if (!Has(e, j, 2, 'l') && Has(e, j, 3, 'f')) {
    if (!(g.firstAdverbWord != 0 && g.firstAdverbWord == g.firstAuxiliaryWord)) g.firstAdverbWord = j;
    s.auxSeen = true;
    if (g.firstAuxiliaryWord == 0) g.firstAuxiliaryWord = j;
  }
  const char b2 = BlockLetter(e, j, 'd', 2);
  if (b2 == '1') s.justAdverb = j;
  // The first negation is kept, whereas justAdverb and hAdverb are overwritten by later words.
  if (s.negationWord == 0 && ExtBlockLetter(e, j, 'd', 2) == 'n') s.negationWord = j;
  if (skippedAdverbLike && s.slotCount > 0 && SlotSub(s, s.slotCount - 1) == '6' && s.betterAdverb == 0 && b2 == kAB)
    s.betterAdverb = j;
  if (skippedAdverbLike) afterAux();
  if (b2 == 'H') s.hAdverb = j;
}

// Goes on from s.slotCount, so slots already filled are kept. Skipped words use up no slot: in
// "has never played" the adverb is only marked, and "played" lands in slot 1 right after "has".
void ReadSlots(CEngine* e, AuxChainState& s, int16_t j) {
  GroupAnalysis& g = e->groups;
  int k = s.slotCount;
  for (; k < kChainSlots && InSentence(e, j); ++j) {
    const char c = e->words[j].code[0];
    // Kept up to date on each pass because MarkAdverb looks at the last filled slot through
    // s.slotCount.
    s.slotCount = static_cast<int16_t>(k);
    if (c == 'f') {
      s.auxSeen = true;
      if (g.firstAuxiliaryWord == 0) g.firstAuxiliaryWord = j;
    } else if (c == 'd') {
      MarkAdverb(e, s, j, false);
    } else if (c == '\x22') {
    } else if (c == ',') {
      // Finds the last slot before the opening comma, which took a slot itself unless it stood
      // between adverbs. With a verb at word 2, a comma at 3, an adverb at 4 and a comma at 5, k
      // is 2 and back is 0; since 2 < 3 nothing but skipped words stood between the commas. Had a
      // slot been filled after the first comma, back would point at the comma itself and the test
      // would fail.
      const int back = s.adverbComma ? k - 1 : k - 2;
      if (s.commaWord != 0 && back >= 0 && s.slotWord[back] < s.commaWord) {
        // Gives back the slot of the opening comma, so that a bracketed adverb leaves no trace
        // between the verbs.
        if (!s.adverbComma && k > 0) --k;
        s.commaWord = 0;
        s.adverbComma = false;
      } else if (BetweenTwoAdverbs(e, j)) {
        s.commaWord = j;
        s.adverbComma = true;
      } else {
        std::memcpy(s.slotCode[k], e->words[j].code, kCodeSize);
        s.slotWord[k++] = j;
        s.commaWord = j;
      }
    } else if (c == 'c') {
      if (Has(e, j, 5, 'c') && InSentence(e, j - 1) && HasClassO(e, e->words[j - 1].code) &&
          BlockLetter(e, static_cast<int16_t>(j - 1), 'o', 2) == 't') {
      } else if (BetweenTwoAdverbs(e, j)) {
        s.commaWord = j;
        s.adverbComma = true;
      } else {
        std::memcpy(s.slotCode[k], e->words[j].code, kCodeSize);
        s.slotWord[k++] = j;
      }
    } else if (c == '=' && e->words[j].translation[0] != '=') {
      // The word takes no slot; toSlot records the slot that the next word will fill. With a verb
      // at word 2 and this word at 3, toWord is 3 and toSlot is 1. Since 0 means none yet, a word
      // met before any slot is filled can still be replaced by a later one.
      if (s.haveToCandidate) {
        s.toAfterFinite = j;
        s.haveToCandidate = false;
      } else if (s.toSlot == 0) {
        s.toWord = j;
        s.toSlot = static_cast<int16_t>(k);
      }
    } else {
      const char p = k > 0 ? SlotSub(s, k - 1) : '\0';
      // Needs a filled slot before it, and that slot's subclass must be 1 to 6; after '1' a word
      // with letter 2 'q' is refused once tAdverbBefore is set.
      const bool adverbLike = k > 0 && IsAdverbLike(e, j, s.slotWord[k - 1]) &&
                              (p == '6' || (p == '1' && (s.tAdverbBefore == 0 || !Has(e, j, 2, 'q'))) ||
                               (p != '\0' && FindChar(p, "2345") != 0));
      if (adverbLike) {
        MarkAdverb(e, s, j, true);
        if (Has(e, j, 2, 'r') && Has(e, j, 5, 'c')) s.rcWord = j;
      } else if (s.rcWord != 0 && s.rcWord == j - 1 && Has(e, j, 1, 'p') && Has(e, j, 5, '8')) {
      } else if (c == 'y' && Has(e, j, 2, 'd') && BlockLetter(e, j, 'd', 2) == 'p' &&
                 IsFiniteVerbAt(e, static_cast<int16_t>(j + 1))) {
        if (g.firstAdverbWord == 0) g.firstAdverbWord = j;
      } else {
        // The slot holds its own copy, so the changes to an adjective or a noun below leave the
        // word's code in the sentence as it was.
        std::memcpy(s.slotCode[k], e->words[j].code, kCodeSize);
        if (c == 'g' && HasOneOf(e, j, 2, "3f") && Has(e, j, 12, 't') && BlockLetter(e, j, 'a', 2) != 'a') {
          // A transitive -ing form with no object after it is an adjective
          // ("is interesting").
          if (IsVerbGroupEndAfter(e, j) && (!Has(e, j + 1, 1, 'm') || Has(e, j, 6, 'r')) &&
              !(Has(e, j + 1, 1, 'c') && Has(e, j + 2, 1, 'g')) && !(Has(e, j + 1, 1, '0') && Has(e, j + 1, 2, 'r'))) {
            SelectAdjectiveClass(e, s.slotCode[k]);
            if (s.ingAdjective == 0) s.ingAdjective = j;
          }
        } else if ((c == 'z' || c == 'e') && HasOneOf(e, j, 18, " 0") && !Has(e, j, 9, 'b') && Has(e, j + 1, 1, 'n') &&
            !Has(e, j + 1, 7, 'p') && !Has(e, j + 1, kPosQuoteMark, '(') && p == '1' && k != s.toSlot) {
          // A participle directly before a noun, after a subclass '1' slot, is stored as a noun.
          // ClassifyLevel then finds no participle there and the chain ends at the slot before it.
          std::memset(s.slotCode[k], ' ', 30);
          std::memcpy(s.slotCode[k], "n00ec000o", 9);
        }
        s.slotWord[k++] = j;
      }
    }
    // The candidate survives adverbs and the first auxiliary word, but any other word between it
    // and "to" cancels it.
    if (!((s.auxSeen && g.firstAuxiliaryWord == j) || c == 'd')) {
      if (!IsAdverbCodeAt(e, j, false) || BlockLetter(e, j, 'd', 2) != 'o') s.haveToCandidate = false;
    }
  }
  s.slotCount = static_cast<int16_t>(k);
  // Unused slots are blanked so that later steps can read a slot's letters, such as those of slot
  // 1 in a one-verb chain, without checking the count.
  for (; k < kChainSlots; ++k) {
    std::memcpy(s.slotCode[k], e->blankCode, kCodeSize);
    s.slotCode[k][kCodeSize] = '\0';
    s.slotWord[k] = 0;
  }
}


// The flags follow the slots that ClassifyLevel matched. Pattern 31 is v4, i6, e1, e: kC comes
// from the v4, kF from the subclass '6' and kP from the final participle. Subclass '3' adds no
// flag, so 43 has the same flags as 9. Patterns without a case, such as 1, 16 or 38, give 0.
unsigned PatternFlags(int p) {
  switch (p) {
    case 4: return kP | kA;
    case 5: case 40: case 52: return kF;
    case 6: case 39: return kG;
    case 7: case 41: return kF | kG;
    case 8: case 37: case 42: case 46: case 49: return kP;
    case 9: case 43: return kP | kF;
    case 10: case 44: return kP | kG;
    case 11: case 45: return kP | kF | kG;
    case 12: return kR;
    case 13: return kF | kR;
    case 14: return kP | kR;
    case 15: return kP | kF | kR;
    case 17: case 18: return kU;
    case 19: return kU | kG;
    case 20: return kU | kF;
    case 21: return kU | kF | kG;
    case 22: case 47: return kP | kU;
    case 23: return kP | kU | kF;
    case 26: case 51: return kC;
    case 27: return kF | kC;
    case 28: return kG | kC;
    case 29: return kF | kG | kC;
    case 30: case 48: return kP | kC;
    case 31: return kP | kF | kC;
    default: return 0;
  }
}


// Changes the slot as well as testing it. ClassifyLevel calls it as the last condition before a
// return, so a 'z' becomes 'e' just when the pattern matches; an earlier call could spoil the slot
// for the shorter levels tried next.
bool IsE(char* slot) {
  if (slot[0] == 'z') slot[0] = 'e';
  return slot[0] == 'e';
}
bool IsV(const char* slot) { return slot[0] == 'v' || slot[0] == 'i'; }
bool Is(const char* slot, char c, char sub) { return slot[0] == c && slot[1] == sub; }
bool IsV6(const char* slot) { return (slot[0] == 'v' || slot[0] == 'i') && slot[1] == '6'; }

// The infinitive after a future, modal or conditional auxiliary (patterns 17, 26, 38).
bool IsPlainInfinitive(char* slot) {
  // kE9 is the mark that NormaliseChainSlot leaves in letter 4, so a slot it has turned into i0 is
  // accepted here although '0' is not a digit from 1 to 6.
  if (slot[0] == 'i')
    return slot[3] == 'p' || slot[3] == 'r' || slot[3] == kE9 || (IsDigit16(slot[1]) && slot[6] != 'p');
  if (slot[0] == 'z' && (slot[1] == 'i' || (slot[1] == '6' && slot[6] != 'p'))) {
    slot[0] = 'v';
    return true;
  }
  return false;
}

// Matches the first level slots against the patterns of exactly that length and returns 0 when
// none fits. It expects slots that NormaliseChainSlot has already reduced to their short category
// and subclass.
int ClassifyLevel(char s[][1537], int level, int hints) {
  char* a = s[0];
  char* b = s[1];
  char* c = s[2];
  char* d = s[3];
  switch (level) {
    case 5:
      if (Is(a, 'v', '3') && Is(b, 'i', '6') && Is(c, 'e', '1') && Is(d, 'g', '1') && IsE(s[4])) return 45;
      return 0;
    case 4:
      if (Is(b, 'i', '6') && Is(c, 'e', '1')) {
        const bool dg = d[0] == 'g';
        if (Is(a, 'v', '2')) { if (IsE(d)) return 23; if (dg) return 21; }
        if (Is(a, 'v', '4')) { if (dg) return 29; if (IsE(d)) return 31; }
        if (Is(a, 'v', '3')) { if (IsE(d)) return 43; if (dg) return 41; }
      }
      if (Is(a, 'v', '3') && Is(b, 'i', '1') && Is(c, 'g', '1') && IsE(d)) return 44;
      if (IsV6(a) && Is(b, 'e', '1') && Is(c, 'g', '1') && IsE(d)) return 11;
      return 0;
    case 3:
      if (IsV(a) && a[1] == '1' && Is(b, 'g', '1') && IsE(c)) return 10;
      for (char sub : {'2', '4', '3'}) {
        if (!Is(a, 'v', sub)) continue;
        const int base = sub == '2' ? 0 : sub == '4' ? 1 : 2;
        // Rows stand for subclasses 2, 4 and 3, columns for the rest of the chain: i1 + g, i1 +
        // participle, i6 + participle, and i0 with 'g' in letter 13 + participle. The slots v3,
        // i6, e give row 2, column 2, which is pattern 40.
        static const int kTable[3][4] = {{19, 22, 20, 47}, {28, 30, 27, 48}, {39, 42, 40, 49}};
        if (sub == '4') {
          if (Is(b, 'i', '1') && IsE(c)) return 30;
          if (Is(b, 'i', '1') && c[0] == 'g') return 28;
        } else {
          if (Is(b, 'i', '1') && c[0] == 'g') return kTable[base][0];
          if (Is(b, 'i', '1') && IsE(c)) return kTable[base][1];
        }
        if (Is(b, 'i', '6') && IsE(c)) return kTable[base][2];
        if (Is(b, 'i', '0') && b[12] == 'g' && IsE(c)) return kTable[base][3];
      }
      if ((hints & 1) != 0 && IsV(a) && a[1] == '5' && Is(b, 'i', '1') && IsE(c)) return 37;
      if (IsV6(a) && Is(b, 'e', '1')) {
        if (c[0] == 'g') return 7;
        if (IsE(c)) return 9;
      }
      if (Is(a, 'g', '6') && Is(b, 'e', '1') && IsE(c)) return 15;
      return 0;
    case 2:
      if (Is(a, 'e', '1') && IsE(b)) return 16;
      if (Is(a, 'g', '1') && IsE(b)) return 14;
      if (Is(a, 'g', '6') && IsE(b)) return 13;
      if (IsV(a) && a[1] == '1') {
        if (b[0] == 'g') return 6;
        if (IsE(b)) return 8;
      }
      if (Is(a, 'v', '2')) {
        // Must come before the plain infinitive test, which also accepts an i1 slot and would give
        // 17.
        if (Is(b, 'i', '1')) return 18;
        if (IsPlainInfinitive(b)) return 17;
      }
      if (Is(a, 'v', '3')) {
        // Likewise before the infinitive test: a slot with '2' in letter 13 could also pass as a
        // plain infinitive and come out as 38.
        if (b[0] == 'i' && b[12] == '2') return 50;
        if (IsPlainInfinitive(b)) return 38;
      }
      if (Is(a, 'v', '4')) {
        if (b[0] == 'i' && b[12] == '2') return 51;
        if (IsPlainInfinitive(b)) return 26;
      }
      // Bit 1 of hints separates two readings of the same slots. The choice shows in the Spanish,
      // since RenderChainWords may put "realmente" in for 36 but not for 34.
      if (IsV(a) && a[1] == '5' && IsPlainInfinitive(b)) return (hints & 1) != 0 ? 34 : 36;
      if (IsV6(a) && IsE(b)) return 5;
      if ((a[0] == 'v' || a[0] == 'i' || a[0] == 'z') && a[1] == '0' && a[12] == 'g' && IsE(b)) return 46;
      return 0;
    default:
      if (a[0] == 'e') return 4;
      if (a[0] == 'g') return 12;
      // Alone, a 'z' slot is read as a verb and not as a participle, the opposite of what IsE does
      // with it after an auxiliary.
      if (a[0] == 'z') {
        a[0] = 'v';
        return 1;
      }
      if (IsV(a)) return 1;
      return 0;
  }
}

}  // namespace verb_chain

using namespace verb_chain;

void NormaliseChainSlot(CEngine* e, char* code) {
  if (HasCodeClass(e, code, '7')) SelectVerbClass(e, code);
  char key[5] = {code[0], code[1], '=', '\0', '\0'};
  if (IsFiniteVerbCode(code)) {
    // Finite codes need a third key letter: letter 5, or letter 7 when letter 5 is '0'. A finite
    // v5 with '3' in letter 5 looks up "v53=" and stays v5, while one with 'r' looks up "v5r=" and
    // becomes i5.
    key[2] = code[4] != '0' ? code[4] : code[6];
    key[3] = '=';
  }
  // The '=' at the end of the key keeps it from matching a replacement value, since those are
  // followed by a space. A code without an entry is left as it is.
  const char* hit = std::strstr(kPairTable, key);
  if (hit == nullptr) return;
  const char* pair = hit + std::strlen(key);
  // Tests the old letters, so it must come before they are overwritten. This is also why the table
  // maps zi to itself: without an entry the function would have returned before setting the mark.
  if (code[0] == 'z' && FindChar(code[1], "5qmi") != 0) code[3] = kE9;
  code[0] = pair[0];
  code[1] = pair[1];
  if (code[0] == 'i' && code[3] == '0') code[3] = kE9;
}

int ClassifyAuxiliaryChain(CEngine*, char slots[][1537], int hints, int16_t* count) {
  // The patterns have at most five slots, so further slots are ignored. With a count of zero the
  // loop below does not run and the result is 0.
  const int top = *count < 5 ? *count : 5;
  int pattern = 0;
  int level = top;
  // The longest match wins and the slots after it are dropped from the count. For v6, e1, g, n
  // level 4 fails, level 3 gives pattern 7, and the count becomes 3.
  for (; level >= 1; --level) {
    pattern = ClassifyLevel(slots, level, hints);
    if (pattern != 0) break;
  }
  if (pattern == 0) {
    *count = 0;
    return 0;
  }
  *count = static_cast<int16_t>(level);
  // Done after the matching, because the patterns tell 'i' from 'v'. Slots beyond the matched ones
  // keep their category.
  for (int k = 0; k < level; ++k)
    if (slots[k][0] == 'i') slots[k][0] = 'v';
  return pattern;
}

}  // namespace en_es
