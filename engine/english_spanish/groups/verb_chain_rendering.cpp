// The Spanish rendering of a chain's words: the passive and modal forms, the
// modal re-entry and the finish of the auxiliary group.
#include "engine/english_spanish/groups/verb_chain_internal.h"

#include <cstdint>
#include <cstring>

namespace en_es {
namespace verb_chain {

// Empties the words of slots from..to-1, so callers pass n - 1 as the end to keep the main verb,
// or n - 2 to keep the auxiliary before it as well. With three verbal slots and from = 0, to = 2,
// the words of slots 0 and 1 vanish and slot 2 stays. Slots without a word (0) are passed over.
void VanishRange(CEngine* e, const AuxChainState& s, int from, int to) {
  if (e->groups.chainCodePointer == nullptr) return;
  for (int k = from; k < to; ++k)
    if (s.slotWord[k] != 0) Vanish(e, s.slotWord[k]);
}

void SettleChainAdverbs(CEngine* e, const AuxChainState& s, int16_t first, int16_t last) {
  BuildDegreeAdverbGroup(e, first, last, s.verbalCount, s.slotWord, 0);
  if (s.hAdverb != 0) Vanish(e, s.hAdverb);
}

int16_t StretchStart(CEngine* e, int16_t start) {
  // The result stays after previousClauseEnd, and the comma or conjunction is left out. With the
  // clause end at 3, start 8 and a comma at word 5, a goes 8, 7, 6 and stops there; without the
  // comma it would stop at 4.
  int16_t a = start;
  while (a - 1 > e->groups.previousClauseEnd && !HasOneOf(e, a - 1, 1, ",c")) --a;
  return a;
}

void PassiveMainForm(CEngine* e, AuxChainState& s, const Finish& f, bool mainFree, int16_t mainVerb) {
  if (!mainFree) return;
  // Form 64 needs M without E. FinishAuxiliaryGroup sets one of the two before rendering when
  // neither was given, so that step has to come before this one.
  const bool f64 = FindChar(f.voice, " 0xr") != 0 && !f.infinitive && !f.mark8 && !f.E && f.M;
  g_laterRules.setWordFormCode(e, mainVerb, f64 ? 64 : 61);
  (void)s;
}

// Reads the chain again from slot 1, without the modal in slot 0, and lets that reading fill the
// same code buffer. The letters that must still describe the whole chain are then put back from
// the saved copy.
void ModalReentry(CEngine* e, AuxChainState& s, const Finish& f, bool mainFree) {
  char* code = e->groups.chainCodePointer;
  char saved[kCode];
  std::memcpy(saved, code, kCode);
  int16_t start = s.slotWord[1];
  int16_t first = s.slotWord[1];
  int16_t last = s.headSlot != 0 ? s.slotWord[s.headSlot] : s.slotWord[1];
  const int16_t savedAux = e->groups.firstAuxiliaryWord;
  // The two flag values differ in bit 0x2000, which is added when the outer reading is itself a
  // probe.
  const int flags = s.probe() ? 0xE006 : 0xC006;
  if (BuildAuxiliaryGroup(e, &start, &first, &last, code, flags) != 0) {
    if (code[4] == 'm') code[1232] = 'm';
    // The positions are counted from 1, hence p - 1. The other letters keep what the nested
    // reading wrote, among them code[4], which the line before has just tested.
    for (int p : {1, 2, 3, 4, 11, 1144}) code[p - 1] = saved[p - 1];
  } else if (!s.probe()) {
    std::memcpy(code, saved, kCode);
  }
  // The nested call works on the same group state, so the pointer and the first auxiliary of the
  // outer chain are put back whether or not it succeeded.
  e->groups.chainCodePointer = code;
  e->groups.firstAuxiliaryWord = savedAux;
  if (code[0] == 'i') code[1] = '0';
  // A probe ends here: the group code has been filled, and the steps below, which change the
  // words' forms, are left out.
  if (s.probe()) return;
  const int16_t main = s.slotWord[s.verbalCount - 1];
  // Pattern 38 has two slots, so slot 1 is the main verb and needs form 1 even when f.infinitive
  // is not set. In the longer modal patterns slot 1 is an auxiliary and takes form 1 just when
  // f.infinitive is set.
  if (s.pattern == 38) {
    if (IsVerbParadigm(e, WordOrDummy(e, s.slotWord[1]).paradigms[0]) && f.infinitive)
      g_laterRules.setWordFormCode(e, s.slotWord[1], 1);
    else if (mainFree)
      g_laterRules.setWordFormCode(e, main, 1);
  } else if (f.infinitive) {
    g_laterRules.setWordFormCode(e, s.slotWord[1], 1);
  }
  code[1302] = static_cast<char>(code[1302] + 1);
  // A default for the modal itself. ApplyModalForms runs after this and may set another form, such
  // as 52.
  if (s.headSlot == 0) g_laterRules.setWordFormCode(e, s.slotWord[0], 10);
}

// The "c" treatment of a modal before an 'H' adverb: the first word takes
// "c" (969, form 10), the main verb its infinitive, the words between them
// vanish as adverbs.
void ModalWithHAdverb(CEngine* e, AuxChainState& s, char* code) {
  const int n = s.verbalCount;
  g_laterRules.setWordTranslation(e, s.slotWord[0], "c", 969, 10);
  g_laterRules.setWordFormCode(e, s.slotWord[n - 1], 1);
  // Covers slots 1 to n - 2. With n = 2 there is nothing between the modal and the main verb and
  // the loop does not run.
  for (int k = 1; k < n - 1; ++k) {
    const int16_t w = s.slotWord[k];
    if (!InSentence(e, w)) continue;
    Vanish(e, w);
    // The old letters are blanked before the adverb code goes in, so that no verb letters stay
    // behind it in the first 30 positions.
    std::memset(e->words[w].code, ' ', 30);
    std::memcpy(e->words[w].code, "d0000000", 8);
  }
  code[1354] = 'd';
  code[6] = code[7] = '0';
}

// The tense a modal gives its chain by its letters (s0 slot 0, s1 slot 1):
// "should" the conditional (8 'd', 9 's'), "might" (9 'g') and "ought" (9 'o')
// the conditional, "may" (9 'm') the present but in the perfect patterns.
// The first rule that applies decides.
void ApplyModalForms(CEngine* e, AuxChainState& s, const Finish& f, char* code) {
  const char* s0 = s.slotCode[0];
  const char* s1 = s.slotCode[1];
  const int16_t first = s.slotWord[0];
  const bool noHead = s.headSlot == 0;
  const bool modal = s0[1] == '3';
  const int p = s.pattern;
  // When the head is a later slot, the first word lies outside the part being rendered and its
  // form is left alone.
  auto firstForm = [&](int form) {
    if (noHead) g_laterRules.setWordFormCode(e, first, static_cast<int16_t>(form));
  };
  // Has to come before the branch that tests 'd' in s0[7] alone: a code with s0[3] '0' and the
  // letters 'd', 's' fits both, and would otherwise get 10 or 16 instead of 52.
  if (modal && s0[7] == 'd' && s0[8] == 's') {
    firstForm(52);
  } else if (modal && s0[6] == 'p' && s0[7] == 'c') {
    if (noHead && s.hAdverb != 0)
      ModalWithHAdverb(e, s, code);
    else
      firstForm(s.auxSeen ? 16 : 52);
  } else if (modal && (s0[3] == '1' || s0[3] == '3') && s0[6] == 'r' && FindChar(s0[7], "0 c") != 0) {
    if (noHead && s.hAdverb != 0) ModalWithHAdverb(e, s, code);
  } else if (modal && s0[8] == 'g') {
    firstForm(52);
  } else if (modal && s0[8] == 'm') {
    // 40, 41, 43 and 45 are the modal patterns that PatternFlags marks kF; 42, 44 and 49 lack that
    // flag and take form 10 here.
    firstForm(p == 40 || p == 41 || p == 43 || p == 45 ? 52 : 10);
  } else if (modal && (s0[3] == '0' || s0[3] == '5') && s0[7] == 'd') {
    firstForm(f.P ? 16 : 10);
    g_laterRules.selectComplementVariants(e, first, 0);
  } else if (p == 34 && s1[6] == 'w' && Has(e, static_cast<int16_t>(s.lastWord + 1), 1, '=')) {
    if (InSentence(e, s.lastWord)) {
      char* w = e->words[s.lastWord].code;
      std::memset(w, ' ', 27);
      std::memcpy(w, "v30000rd", 8);
    }
    g_laterRules.setWordFormCode(e, s.lastWord, 10);
  } else if (modal && s0[8] == 'o') {
    firstForm(52);
  } else if (p == 34 && s1[1] == '3' && s1[8] == 'o') {
    g_laterRules.setWordFormCode(e, s.lastWord, 52);
  } else if (s0[1] == '2' && p == 1 && s.headSlot < s.verbalCount) {
    // A subclass '2' auxiliary standing alone has no main verb to carry its tense, so the word
    // itself is translated, with "a" added after it. With the default base 900 the paradigm is
    // 908.
    g_laterRules.setWordTranslation(e, s.lastWord, "", static_cast<int16_t>(VerbBase() + 8), 13);
    g_laterRules.appendWordToTranslation(e, s.lastWord, "a", kFixed, 0, 0, 0);
  }
}

// The Spanish of the chain's words by its pattern (not in a probe): the head
// slot's word and the auxiliaries before it.
void RenderChainWords(CEngine* e, AuxChainState& s, Finish& f, char* code, int n, int16_t main, int16_t first,
                      bool adjectiveMark, int p, bool modal) {
  // False when the head lies past the last verbal slot or when the main word was settled as an
  // adjective; its verb form must then not be set.
  const bool mainFree = s.headSlot < n && !adjectiveMark;
  const bool noHead = s.headSlot == 0;
  const int t = f.P ? (f.M ? 19 : 16) : (f.E ? 10 : 13);
  // At least 1, so that a range starting here never empties slot 0, which auxiliaryFirst fills
  // when the head slot is 0. Patterns whose tense goes onto the main verb start their range at
  // headSlot instead, and slot 0 vanishes too.
  const int h1 = s.headSlot > 1 ? s.headSlot : 1;
  auto free = [&](int form) {
    if (!mainFree) return;
    KeepVerbTranslations(e, main);
    g_laterRules.setWordFormCode(e, main, static_cast<int16_t>(form));
  };
  const bool k5 = s.connectorKind == 5;
  auto conditionalFirst = [&](const char* stem, int16_t paradigm) {
    // With connector kind 5 the auxiliary moves to slot 1 in form 1, because the first word is
    // taken by "pref".
    if (k5) {
      g_laterRules.setWordTranslation(e, first, "pref", 1000, 10);
      g_laterRules.setWordTranslation(e, s.slotWord[1], stem, paradigm, 1);
    } else {
      g_laterRules.setWordTranslation(e, first, stem, paradigm, 52);
    }
  };
  // With no head slot, the first word takes the auxiliary in the
  // pattern's tense: the past (form 4), the conditional, or form.
  auto auxiliaryFirst = [&](const char* stem, int16_t paradigm, bool past, bool conditional, int form) {
    if (!noHead) return;
    // The flag named past is passed as true for the patterns that PatternFlags marks kU, and
    // conditional for those marked kC. A pattern added to one place needs the matching change in
    // the other.
    if (past)
      g_laterRules.setWordTranslation(e, first, stem, paradigm, 4);
    else if (conditional)
      conditionalFirst(stem, paradigm);
    else
      g_laterRules.setWordTranslation(e, first, stem, paradigm, static_cast<int16_t>(form));
  };
  switch (p) {
    case 1: case 17: case 18: case 26: case 34: case 36:
      VanishRange(e, s, s.headSlot, n - 1);
      if (p == 17 || p == 18) free(4);
      else if (p == 26) {
        if (k5) {
          g_laterRules.setWordTranslation(e, first, "pref", 1000, 10);
          free(1);
        } else {
          free(52);
        }
      } else if (f.P) {
        // The last slot's verb subclass: the word's own letter 2 is its class
        // key's on a verb-or-noun word ("Did she play?": Jug\xA2, not Jugaba).
        const bool stative = n >= 1 && n <= kChainSlots && FindChar(SlotSub(s, n - 1), "16") != 0;
        // With P and M set, subclass '6' gives form 19 and subclass '0' gives 25; without M they
        // give 16 and 22.
        free(stative ? (f.M ? 19 : 16) : (f.M ? 25 : 22));
      } else {
        free(f.E ? 10 : 13);
      }
      // Left out when the first word has 'T' as letter 22, when an adverb stands before it, or
      // when the next word already reads "realmente", which would double it.
      if (p == 36 && !Has(e, first, 22, 'T') && !Has(e, first - 1, 1, 'd') &&
          !AllTranslationsAre(e, static_cast<int16_t>(first + 1), "realmente")) {
        // Comes after VanishRange, which has emptied this word when the head slot is 0; the other
        // way round the adverb would be lost. The word's code becomes an adverb's to match.
        g_laterRules.setWordTranslation(e, first, "realmente", kFixed, 0);
        std::memset(e->words[first].code, ' ', 28);
        std::memcpy(e->words[first].code, "d0000000", 8);
        code[1260] = 'd';
      }
      break;
    case 5: case 13: case 20: case 27: case 4:
      if (p != 4) {
        // Must run before auxiliaryFirst. In pattern 27 with connector kind 5, this empties slot 1
        // and conditionalFirst then writes the auxiliary there. For "has played", n is 2, the
        // range 1..1 is empty, slot 0 takes "h" in form t and the main verb form 61.
        VanishRange(e, s, h1, n - 1);
        auxiliaryFirst("h", 901, p == 20, p == 27, t);
      }
      free(61);
      break;
    case 6: case 12: case 19: case 28:
      VanishRange(e, s, s.headSlot, n - 1);
      if (p == 19) free(4);
      else if (p == 28) {
        if (k5) {
          g_laterRules.setWordTranslation(e, first, "pref", 1000, 10);
          free(1);
        } else {
          free(52);
        }
      } else {
        free(t);
      }
      break;
    case 7: case 21: case 29:
      if (s.headSlot < n - 1 && n >= 2) g_laterRules.setWordTranslation(e, s.slotWord[n - 2], "est", 907, 61);
      // With three slots this empties slot 0, and auxiliaryFirst then fills it again when the head
      // slot is 0, so the order matters.
      if (s.headSlot < n - 2 && n >= 3) Vanish(e, s.slotWord[n - 3]);
      auxiliaryFirst("h", 901, p == 21, p == 29, t);
      free(62);
      break;
    case 8: case 14: case 22: case 30: case 37: case 46: case 47: case 48:
      VanishRange(e, s, h1, n - 1);
      auxiliaryFirst("", 902, p == 22 || p == 47, p == 30 || p == 48, f.P ? (f.M ? 25 : 22) : (f.E ? 10 : 13));
      PassiveMainForm(e, s, f, mainFree, main);
      break;
    case 9: case 11: case 15: case 23: case 31:
      // Stops one slot earlier than the other passives, because slot n - 2 is kept for the
      // participle of 902. In the four-slot pattern 23 slot 1 vanishes, slot 2 takes form 61 and
      // slot 0 takes "h".
      VanishRange(e, s, h1, n - 2);
      if (s.headSlot < n - 1 && n >= 2) g_laterRules.setWordTranslation(e, s.slotWord[n - 2], "", 902, 61);
      auxiliaryFirst("h", 901, p == 23, p == 31, t);
      PassiveMainForm(e, s, f, mainFree, main);
      break;
    case 10:
      VanishRange(e, s, h1, n - 1);
      if (noHead) g_laterRules.setWordTranslation(e, first, "est", 907, static_cast<int16_t>(t));
      // Slot n - 2 was emptied by the range above and is filled again here, so this has to follow
      // it.
      if (s.headSlot < n - 1 && n >= 2) g_laterRules.setWordTranslation(e, s.slotWord[n - 2], "", 902, 62);
      PassiveMainForm(e, s, f, mainFree, main);
      break;
    case 39:
      // Pattern 39 is not in the modal set that goes through ModalReentry, so its progressive is
      // built here. ApplyModalForms still runs afterwards and may change the first word's form.
      if (noHead) {
        KeepVerbTranslations(e, main);
        g_laterRules.setWordFormCode(e, first, 10);
      }
      if (f.infinitive && n >= 2) g_laterRules.setWordTranslation(e, s.slotWord[n - 2], "est", 907, 1);
      free(62);
      code[7] = 'c';
      break;
    case 50: case 51:
      VanishRange(e, s, s.headSlot, n - 1);
      free(52);
      break;
    case 52:
      if (noHead) g_laterRules.setWordTranslation(e, first, "acab", 903, static_cast<int16_t>(t));
      if (mainFree) {
        free(1);
        g_laterRules.prependGluedText(e, main, "de ");
      }
      break;
    default:
      // A pattern with no rendering, such as 16, shrinks to its start word. The modal patterns
      // also arrive here but must keep their slots, since ModalReentry reads verbalCount and the
      // slot words.
      if (!modal) {
        s.verbalCount = 1;
        s.groupFirst = s.lastWord = s.start;
      }
      break;
  }
  if (modal) ModalReentry(e, s, f, mainFree);
  ApplyModalForms(e, s, f, code);
}

// Needs a chain code to write to and at least one verbal slot, since the main word is read from
// slot n - 1. In a probe the group code is filled in but the words are not touched here.
void FinishAuxiliaryGroup(CEngine* e, AuxChainState& s, Finish& f) {
  char* code = e->groups.chainCodePointer;
  const int n = s.verbalCount;
  const int16_t main = s.slotWord[n - 1];
  const int16_t first = s.slotWord[0];
  const bool probe = s.probe();
  if (!probe)
    for (int k = 0; k < n - 1; ++k)
      if (!(HasOneOf(e, s.slotWord[k], 1, "vi") && Has(e, s.slotWord[k], 2, '3'))) KeepVerbTranslations(e, s.slotWord[k]);
  // From here on at least one of E and M is set. A lone verb whose letter 2 is '3' becomes E; a
  // two-slot chain with none of the four marks becomes M.
  if (!f.E && !f.M) {
    if (f.infinitive || f.P || f.future || f.conditional)
      f.E = true;
    else if (n == 1 && HasOneOf(e, main, 2, "234"))
      f.E = true;
    else
      f.M = true;
  }
  bool adjectiveMark = false;
  if (!probe) {
    if (f.voice == 'x') {
      adjectiveMark = true;
      KeepAdjectiveTranslations(e, main);
      g_laterRules.selectVariantByText(e, main, "\x03", 0);
    } else {
      KeepVerbTranslations(e, main);
    }
  }
  const int p = s.pattern;
  // Patterns 34 and 36 have two slots and 37 has three, but the leading subclass '5' auxiliary is
  // not counted, which gives '1' and '2'.
  code[1302] = (p == 34 || p == 35 || p == 36) ? '1' : p == 37 ? '2' : static_cast<char>('0' + n);
  const bool modal = p == 38 || (p >= 40 && p <= 45) || p == 49;
  if (probe) {
    if (modal) ModalReentry(e, s, f, false);
  } else {
    RenderChainWords(e, s, f, code, n, main, first, adjectiveMark, p, modal);
  }
  // Modal letter.
  const char* s0 = s.slotCode[0];
  char letter = ' ';
  if (s0[1] == '3') {
    if (s0[7] == 'd' && s0[8] == 's') letter = 'S';
    else if (s0[6] == 'p' && s0[7] == 'c') letter = 'C';
    else if (s0[8] == 'g') letter = 'M';
    else if ((s0[3] == '0' || s0[3] == '5') && s0[7] == 'd') letter = 'n';
    else if (s0[8] == 'o') letter = 'o';
    else if (s0[8] == 'm') letter = 'm';
    else if (s0[8] == 'i') letter = 'd';
    else if ((s0[3] == '1' || s0[3] == '3') && s0[6] == 'r' && FindChar(s0[7], "0 c") != 0) letter = 'c';
  } else if (p == 34 && s.slotCode[1][6] == 'w') {
    letter = 'n';
  } else if (s.slotCode[1][1] == '3' && s.slotCode[1][8] == 'o') {
    letter = 'o';
  }
  code[1082] = letter;
  if (!probe && InSentence(e, first)) e->words[first].code[1082] = letter;
  // Blanks become '0' in positions 0 to 21 and 30 to 44; positions 22 to 29 keep their blanks.
  for (int q = 0; q < 45; ++q)
    if ((q < 22 || q >= 30) && code[q] == ' ') code[q] = '0';
}


// Refuses the chain: all three results fall back to the start word, and 0 tells the caller that no
// group was built.
int Decline(AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head) {
  *start = *groupFirst = *head = s.start;
  return 0;
}

// A header value of zero or less counts as not given, and 900 is used.
int16_t VerbBase() {
  const int16_t base = FlexHeaderValue(18);
  return base > 0 ? base : 900;
}

}  // namespace verb_chain

}  // namespace en_es
