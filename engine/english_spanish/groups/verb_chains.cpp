// Auxiliary and modal chains: the chain reader BuildAuxiliaryGroup, the group
// code of the chain and the main-verb probe; the reader's steps are in
// verb_chain_*.cpp.
#include "engine/english_spanish/groups/verb_chains.h"

#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/group_grammar.h"
#include "engine/english_spanish/groups/group_search.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/morphology_entries.h"

#include "engine/english_spanish/groups/verb_chain_internal.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {

using namespace verb_chain;

// Reads a chain of auxiliaries and its main verb into slots, classifies it as a numbered pattern
// and passes it to the routine that builds the group. BuildAuxiliaryGroup collects and normalises
// the slots, and FinishReadingChain corrects the auxiliary and adverb findings before choosing
// between continuing an earlier group and building a new one. ProbeVerbChain runs the same reader
// on a scratch code to ask whether a chain could start at a word. The routines share
// chainCodePointer, firstAuxiliaryWord, firstAdverbWord and savedChainStart in e->groups; the
// reader overwrites them on entry, so nested calls must save what they still need.
void PlaceFiniteAuxiliary(CEngine* e, int16_t a, int16_t) {
  GroupAnalysis& g = e->groups;
  char* code = g.chainCodePointer;
  if (code == nullptr) return;
  g.chainStart = a;
  const char old = code[26];
  code[26] = '1';
  // The position is stored as a letter offset from the outer chain's start: with savedChainStart 3
  // and a at 5, the letter is 'c'.
  PutLetter(e, g.savedChainStart, 27, static_cast<char>('a' + (a - g.savedChainStart)));
  if (std::strcmp(WordOrDummy(e, a).translation, "@#") != 0) {
    const int16_t x = g.firstAuxiliaryWord;
    if (x != 0 && x == g.firstAdverbWord) {
      // When the auxiliary word is also the first adverb, only its offset is recorded and the word
      // stays intact. Otherwise it becomes a 'd' word with the "@#" translation and the code gets
      // '2'.
      code[26] = static_cast<char>('a' + (x - g.savedChainStart));
    } else if (x != 0 && x != a && InSentence(e, x)) {
      code[26] = '2';
      e->words[x].code[0] = 'd';
      std::strcpy(e->words[x].translation, "@#");
    }
  }
  // An earlier '6' overrides whatever was chosen above, which is why old is read before the first
  // write.
  if (old == '6') code[26] = '0';
  // Clearing the field marks the auxiliary as used up, so a second call finds nothing to retire.
  g.firstAuxiliaryWord = 0;
}

// The reader's adjustments once the chain is classified, and the dispatch to
// the continuation that builds its group.
int16_t FinishReadingChain(CEngine* e, int16_t* start, int16_t* groupFirst, int16_t* head, char* code, int flags,
                           GroupAnalysis& g, AuxChainState& s, int16_t callerHead, int16_t callerFirst, char* s0) {
  // Adjustments.
  const int16_t lastVerbal = s.slotWord[s.verbalCount - 1];
  const int16_t w0 = s.start;
  const bool canAdverb = (Has(e, w0, 1, 'v') && Has(e, w0, 2, '3') && Has(e, w0, 7, 'p') && Has(e, w0, 8, 'c')) ||
                         (Has(e, w0, 2, '3') && HasOneOf(e, w0, 4, "13") && Has(e, w0, 7, 'r') && HasOneOf(e, w0, 8, "0 c"));
  // The adverb survives only if it stands no later than the second slot word and the start word
  // has one of the two accepted code shapes.
  if (s.hAdverb != 0 && (s.hAdverb > s.slotWord[1] || !canAdverb)) s.hAdverb = 0;
  // The flag and the shared field are cleared together, because later tests look at either of
  // them.
  auto dropAux = [&]() {
    s.auxSeen = false;
    g.firstAuxiliaryWord = 0;
  };
  if (const int16_t x = g.firstAuxiliaryWord; x != 0) {
    // In a longer chain, in a re-entry or after a first slot without a digit class, position alone
    // decides: an auxiliary behind the last verbal slot is not part of this chain.
    if ((s.verbalCount != 1 && x != g.firstAdverbWord) || (flags & kChainRecursive) != 0 || !IsDigit16(s0[1])) {
      if (x > lastVerbal) dropAux();
    } else {
      const int16_t after = s.verbalCount < kChainSlots ? s.slotWord[s.verbalCount] : int16_t(0);
      bool drop = after != 0 && after <= x;
      if (!drop && x > lastVerbal + 1) {
        drop = x == g.firstAdverbWord;
        if (!drop) {
          // The probe must leave this call's chain fields as they are.
          const int16_t adverb = g.firstAdverbWord, saved = g.savedChainStart;
          // If a chain can be built from the word after x, then x belongs to that chain.
          // ProbeVerbChain puts back only the code pointer and firstAuxiliaryWord, so the adverb
          // and the chain start are saved here. The probe starts to the right of this chain's
          // verbs, so nested probes keep moving forward.
          drop = ProbeVerbChain(e, 1, 0, static_cast<int16_t>(x + 1), 0) != 0;
          g.firstAdverbWord = adverb;
          g.savedChainStart = saved;
          g.chainCodePointer = code;
          g.firstAuxiliaryWord = x;
        }
      }
      if (drop) dropAux();
    }
    // After "to", a lone slot of class 1 does not keep an auxiliary word that follows it directly.
    if (g.firstAuxiliaryWord != 0 && (flags & kChainAfterTo) != 0 && s.verbalCount == 1 && s0[1] == '1' &&
        g.firstAuxiliaryWord == s.slotWord[0] + 1)
      dropAux();
  }
  // "should" at the clause start reads "si".
  const int16_t sw0 = s.slotWord[0];
  if (s.pattern == 1 && (flags & kChainRecursive) == 0 && g_laterRules.isInQuestion(e, sw0) == 0 && !s.auxSeen &&
      Has(e, sw0, 2, '3') && Has(e, sw0, 9, 's') &&
      (sw0 == g.previousClauseEnd + 1 || (Has(e, sw0 - 1, 1, 'c') && Has(e, sw0 - 1, 2, '0')))) {
    // The writes leave "j0000000" and then blanks in the group code. *start, *groupFirst and *head
    // stay as the caller set them.
    std::memset(code, ' ', 27);
    std::memcpy(code, "d0000000", 8);
    code[0] = 'j';
    if (!s.probe()) g_laterRules.setWordTranslation(e, sw0, "si", kFixed, 0);
    return 1;
  }
  // An auxiliary word whose next word is an adverb.
  if (const int16_t x = g.firstAuxiliaryWord; x != 0 && x != g.firstAdverbWord && s.adverbAfterAux == x + 1) {
    const int16_t a = s.adverbAfterAux;
    const char b2 = IsAdverbCodeAt(e, a, false) ? BlockLetter(e, a, 'd', 2) : '\0';
    // Inside the chain, an adverb with 'c', 'q' or 'o' cancels the auxiliary, while others only
    // note it in removedAux. Behind the last verbal slot, only 'q' and 'c' cancel it.
    if (a < lastVerbal) {
      if ((b2 != '\0' && FindChar(b2, "cqo") != 0) || (Has(e, a, 1, '0') && Has(e, a, 2, 'q'))) dropAux();
      else s.removedAux = x;
    } else if (b2 != '\0' && FindChar(b2, "qc") != 0) {
      dropAux();
    }
  }
  if (s.finiteTemplate && s.pattern == 1) {
    // Slot 0 still holds the template written over it for classification. As the chain proved to
    // be a single form, the word's own code is loaded and normalised again.
    std::memcpy(s0, WordOrDummy(e, s.slotWord[0]).code, kCodeSize);
    NormaliseChainSlot(e, s0);
    if (s.zTemplate) s.finiteTemplate = false;
  }
  if (s.negationWord != 0 && s.negationWord > lastVerbal) s.negationWord = 0;
  // Dispatch: a lone verb form first looks for the group it continues.
  const int p = s.pattern;
  // Patterns 16, 14 and 8 count as lone forms even with several slots, since they too may continue
  // an earlier group.
  const bool lone = s.verbalCount == 1 || p == 16 || p == 14 || p == 8 || s.finiteTemplate;
  const char* lv = s.slotCode[s.verbalCount - 1];
  const bool haveLike = FindChar(lv[0], "vei") != 0 && lv[1] == '6';
  // Causative and object patterns of "have" must skip the coordination search and go straight to
  // DirectContinuation.
  const bool causative = ((haveLike || lv[12] == 'g') && IsCausativeHave(e, s.start)) ||
                         (haveLike && IsHaveObjectPattern(e, s.start));
  if (!s.probe() && s.mode != 2 && lone && !causative) {
    // The options are summed as bits: pattern 16 with 0x40 in flags gives 8 + 4 + 2 = 14, and a
    // finite template would add 16.
    const int search = 8 + ((p == 16 || p == 14 || p == 8) ? 4 : 0) + (s.finiteTemplate ? 16 : 0) +
                       ((flags & 0x40) != 0 ? 2 : (flags & 0x20) != 0 ? 1 : 0);
    const int16_t r = FindCoordinatedVerbGroup(e, s.slotWord[0], search);
    if (r != 0) return static_cast<int16_t>(GroupContinuation(e, s, r, start, groupFirst, head));
    const int kind = (flags & 0x40) != 0 ? 2 : (flags & 0x20) != 0 ? 1 : 0;
    // Tried only after no group was found. If PredicateContinuation returns 0, the chain is still
    // built directly below.
    if (FindCoordinatedPredicate(e, s.slotWord[0], kind + (s.finiteTemplate ? 16 : 0)) != 0 &&
        PredicateContinuation(e, s, start, groupFirst, head) != 0)
      return 1;
  }
  return static_cast<int16_t>(DirectContinuation(e, s, start, groupFirst, head, callerHead, callerFirst));
}

// Returns what Decline or the chosen continuation returns. The buffer code needs room for
// kCodeSize letters and a terminator, and it is overwritten even when the chain is declined.
int16_t BuildAuxiliaryGroup(CEngine* e, int16_t* start, int16_t* groupFirst, int16_t* head, char* code, int flags) {
  GroupAnalysis& g = e->groups;
  AuxChainState s;
  s.flags = flags;
  // Mode 2 wins when both mode bits are set.
  s.mode = (flags & kChainMode2) != 0 ? 2 : (flags & kChainMode1) != 0 ? 1 : 0;
  s.start = s.entryStart = *start;
  // Both are read before anything can change them; they show later whether the caller already
  // knows the head.
  const int16_t callerHead = *head;
  const int16_t callerFirst = *groupFirst;
  g.firstAuxiliaryWord = 0;
  // A re-entry keeps the outer chain's start, because the offsets written by PlaceFiniteAuxiliary
  // count from it.
  if ((flags & kChainRecursive) == 0) g.savedChainStart = *start;
  g.chainCodePointer = code;
  std::memcpy(code, e->blankCode, kCodeSize);
  code[kCodeSize] = '\0';
  if (!InSentence(e, s.start)) return Decline(s, start, groupFirst, head);
  // A degree word before the start becomes its adverb.
  if (s.mode == 0 && !s.probe() && s.start - 1 > g.previousClauseEnd && Has(e, s.start - 1, 1, '0') &&
      Has(e, s.start - 1, 2, '\xA8')) {
    const int16_t d = static_cast<int16_t>(s.start - 1);
    if (!Has(e, d, 5, 's')) {
      MakeAdverbAt(e, d);
      // The \xA8 letter is written again after the conversion, so the word can still be recognised
      // as a degree word.
      e->words[d].code[1] = '\xA8';
    } else {
      if (d == g.previousClauseEnd + 1) {
        // This entry of g_laterRules may be unset, hence the null test.
        if (g_laterRules.dropMarkedVariants != nullptr) g_laterRules.dropMarkedVariants(e, d, nullptr);
      } else {
        int16_t found = 0;
        g_laterRules.selectVariantsByMarker(e, d, '\xFE', 1, &found);
      }
      SelectAdverbClass(e, e->words[d].code);
      KeepAdverbTranslations(e, d);
    }
  }
  // A start word of class 1 raises mode 0 to mode 2, but in mode 1 it is a reason to decline.
  if (Has(e, s.start, 1, 'v') && Has(e, s.start, 2, '1')) {
    if (s.mode == 0) s.mode = 2;
    else if (s.mode == 1) return Decline(s, start, groupFirst, head);
  }
  int16_t j;
  // In mode 1 an 'f' word is taken as the auxiliary, so slot 0 comes from the word after it and
  // reading resumes two words on.
  if (s.mode == 1 && Has(e, s.start, 1, 'f')) {
    std::memcpy(s.slotCode[0], WordOrDummy(e, s.start + 1).code, kCodeSize);
    s.slotWord[0] = static_cast<int16_t>(s.start + 1);
    s.auxSeen = true;
    g.firstAuxiliaryWord = s.start;
    j = static_cast<int16_t>(s.start + 2);
  } else {
    std::memcpy(s.slotCode[0], e->words[s.start].code, kCodeSize);
    s.slotWord[0] = s.start;
    j = static_cast<int16_t>(s.start + 1);
  }
  s.slotCode[0][kCodeSize] = '\0';
  while (Has(e, s.start, 1, 'd')) {
    ++s.start;
    g.firstAuxiliaryWord = s.start;
    ++j;
  }
  char* s0 = s.slotCode[0];
  if ((s0[0] == 'x' || s0[0] == 'y' || s0[0] == 'z') && s0[5] == 'w') {
    // The template depends on the original letter: 'z' gives "v30000pd ", 'y' gives "v30000rd "
    // and 'x' gives "v3003erd ". Position 6 is then 'p' only for 'z', and zTemplate is taken from
    // that.
    std::memcpy(s0, s0[0] == 'z' ? "v30000pd " : s0[0] == 'y' ? "v30000rd " : "v3003erd ", 9);
    s.zTemplate = s0[6] == 'p';
    s.haveToCandidate = s.finiteTemplate = true;
  } else if (s0[0] == 'v' && s0[1] == '3' && s0[8] == 'o') {
    s.haveToCandidate = true;
  }
  g.firstAdverbWord = 0;
  if ((flags & (kChainInfinitive | kChainRecursive)) == 0 && s.start >= 2 && Has(e, s.start - 1, 1, 'd') &&
      Has(e, s.start - 1, 5, 't'))
    s.tAdverbBefore = static_cast<int16_t>(s.start - 1);
  s.slotCount = 1;
  ReadSlots(e, s, j);
  if (s.start >= 2 && Has(e, s.start - 1, 1, 'd') && ExtBlockLetter(e, static_cast<int16_t>(s.start - 1), 'd', 2) == 'n')
    s.negationWord = static_cast<int16_t>(s.start - 1);
  // Normalising has to precede the count below, which looks at the rewritten first letters.
  for (auto& slot : s.slotCode) NormaliseChainSlot(e, slot);
  // Counting stops at the slot marked by "to". In "have to go" the count is 1 and equals toSlot,
  // which is the equality DetectToConstruction asks for.
  while (s.verbalCount < kChainSlots && FindChar(s.slotCode[s.verbalCount][0], "viegz") != 0 &&
         !(s.toWord != 0 && s.verbalCount == s.toSlot))
    ++s.verbalCount;
  // A caller head that differs from its group start replaces the last verbal slot, and headSlot
  // remembers where. ProbeVerbChain passes equal values, so this step does not apply to it.
  if (s.mode == 2 && callerHead != callerFirst && s.verbalCount > 0 &&
      (s.slotWord[s.verbalCount - 1] != callerHead || s.verbalCount == s.toSlot) && InSentence(e, callerHead)) {
    const int k = s.verbalCount - 1;
    s.slotWord[k] = callerHead;
    std::memcpy(s.slotCode[k], e->words[callerHead].code, kCodeSize);
    NormaliseChainSlot(e, s.slotCode[k]);
    s.headSlot = static_cast<int16_t>(k);
  }
  // Had better.
  if ((flags & (kChainRecursive | kChainProbe)) == 0 && s0[1] == '6' && s0[6] == 'p' && s.betterAdverb != 0 &&
      s.betterAdverb == s.slotWord[0] + 1 &&
      (s.slotWord[1] - 1 == s.betterAdverb ||
       (s.slotWord[1] - 2 == s.betterAdverb &&
        (HasOneOf(e, s.slotWord[1] - 1, 1, "fd") || (Has(e, s.slotWord[1] - 1, 1, '0') && Has(e, s.slotWord[1] - 1, 2, 's') &&
                                                   Has(e, s.slotWord[1] - 1, 5, 't'))))) &&
      IsFiniteVerbAt(e, s.slotWord[1]) != 0 && (s.slotCode[1][1] != '5' || s.slotCode[2][0] != 'i')) {
    std::memcpy(s0, "v30200rds ", 10);
    // The slot and the word get the same modal code, since later steps read either one. Probes are
    // kept out because the sentence changes here.
    std::memcpy(e->words[s.slotWord[0]].code, "v30200rds ", 10);
    g_laterRules.setWordTranslation(e, s.slotWord[0], "deb", 904, 13);
    Vanish(e, s.betterAdverb);
    s.connectorKind = 8;
  }
  int16_t count = s.verbalCount;
  // The classifier may shorten the count to the slots its pattern covers; its hints are 2 for a
  // re-entry plus 1 for a seen auxiliary.
  s.pattern = ClassifyAuxiliaryChain(e, s.slotCode, ((flags & kChainRecursive) != 0 ? 2 : 0) + (s.auxSeen ? 1 : 0),
                                     &count);
  s.verbalCount = count;
  // A group of type 3 at the next slot word means that word is not part of this chain, so the
  // pattern falls back to its shorter counterpart: 46 to 1 with one slot, 47 to 17 with two.
  if (s.pattern == 46 && IsGroupOfType(e, 3, 3, s.slotWord[1], e->wordCount, 0) != 0) {
    s.pattern = 1;
    s.verbalCount = 1;
  } else if (s.pattern >= 47 && s.pattern <= 49 && IsGroupOfType(e, 3, 3, s.slotWord[2], e->wordCount, 0) != 0) {
    s.pattern = s.pattern == 47 ? 17 : s.pattern == 48 ? 26 : 38;
    s.verbalCount = 2;
  } else if ((s.pattern == 34 || s.pattern == 36 || s.pattern == 37) && (flags & (kChainRecursive | kChainAfterTo)) != 0) {
    s.pattern = 1;
    s.verbalCount = 1;
  }
  if (s.verbalCount == 0) return Decline(s, start, groupFirst, head);
  // A finite template on its own is no chain: without a "to" after it or an auxiliary word it is
  // declined, except in mode 2 or for the 'z' template.
  if (s.finiteTemplate && (s.pattern == 1 || (s.toAfterFinite == 0 && !s.auxSeen)) && s.mode != 2 && !s.zTemplate)
    return Decline(s, start, groupFirst, head);
  return FinishReadingChain(e, start, groupFirst, head, code, flags, g, s, callerHead, callerFirst, s0);
}

// The class letter of the last auxiliary W selects one of four branches; a W of no listed class
// changes nothing. S must have n + 1 entries, because S[n] is read as well.
void CompleteVerbGroupCode(CEngine* e, int16_t m, int pattern, int n, const int16_t* S, char* code, int, int, int,
                           int16_t b, int kind, int flags, int d) {
  if (n < 1) return;
  const int16_t W = S[n - 1];
  const int16_t R = S[n];
  auto prep = [&](int16_t i) { return Has(e, i, 1, 'p'); };
  if (Has(e, W, 2, '1')) {
    code[13] = 'r';
    if (pattern == 1) code[1261] = 'n';
    bool applied = false;
    if ((d & 0x8000) == 0 && (pattern == 1 || pattern == 6)) {
      int16_t x = static_cast<int16_t>(W + 1);
      if (HasOneOf(e, W + 1, 1, "df")) x = static_cast<int16_t>(W + 2);
      else if (Has(e, W + 1, 1, ',') && Has(e, W + 2, 1, 'd') && Has(e, W + 3, 1, ',')) x = static_cast<int16_t>(W + 4);
      const bool A = S[0] >= 2 && Has(e, S[0] - 1, 1, 'd') && Has(e, S[0] - 1, 5, 't');
      if (kind != 2 && kind != 4 && !A) {
        if (prep(x) && Has(e, x, 5, 'h')) {
          code[18] = 'i';
          applied = true;
        } else if (prep(x) && HasOneOf(e, x, 5, "flu2")) {
          if (Has(e, R, 5, 'u')) PutLetter(e, R, 5, '0');
          code[13] = code[18] = 'i';
          applied = true;
        }
      }
      // A second chance for prepositions of other kinds and for plain adverbs; the earlier rules
      // win because applied is already set.
      if (!applied && !A &&
          (prep(x) || (IsAdverbCodeAt(e, static_cast<int16_t>(W + 1), false) && !Has(e, W + 1, 2, 't') &&
                       !Has(e, W + 1, 3, 'f')))) {
        code[18] = 'r';
        applied = true;
      }
    }
    auto verbCodeAt = [&](int i) { return InSentence(e, i) && IsVerbCode(e, e->words[i].code); };
    if ((Has(e, m + 1, 1, '=') && verbCodeAt(m + 2)) || (Has(e, m + 1, 1, 'f') && Has(e, m + 2, 1, '=') && verbCodeAt(m + 3)))
      code[8] = '1';
    // Must follow the test for '=' plus a verb, which may just have set code[8] to '1'.
    if (!applied) code[18] = (code[8] == '1' || code[8] == '2') ? '0' : 't';
    if (b != 0 && b == R) MakeAdjectiveAt(e, b);
    if (pattern == 1 && (flags & (0x80 | 0x4000)) != 0) code[10] = kE9;
    code[15] = HasOneOf(e, m + 1, 1, "=p") ? '0' : 'Y';
    // The adverb test keeps the "going" of "be going to" from being turned into an adjective.
    if (InSentence(e, m + 1) && IsAdjectiveCode(e, e->words[m + 1].code) && BlockLetter(e, static_cast<int16_t>(m + 1), 'a', 6) == 'c' &&
        !(IsAdverbCodeAt(e, static_cast<int16_t>(m + 1), false) && BlockLetter(e, static_cast<int16_t>(m + 1), 'd', 2) == 'g'))
      MakeAdjectiveAt(e, static_cast<int16_t>(m + 1));
    auto connected = [&](int16_t i) {
      g_laterRules.setWordTranslation(e, i, Has(e, i, 5, 'l') ? "conectad" : "desconectad", 601, 1);
      std::memcpy(e->words[i].code, "a0000000a ", 10);
    };
    // The particle becomes an adjective only when punctuation, a conjunction or a preposition
    // follows. A second particle joined by a 'c' word is converted too.
    if (prep(R) && HasOneOf(e, R, 5, "lc") && HasOneOf(e, R + 1, 1, ".,;()cjp")) {
      code[13] = 'r';
      const bool second = Has(e, R + 1, 1, 'c') && prep(static_cast<int16_t>(R + 2)) && HasOneOf(e, R + 2, 5, "lc");
      connected(R);
      if (second) connected(static_cast<int16_t>(R + 2));
    }
    if (Has(e, m + 1, 1, 'c') && Has(e, m + 1, 5, 'c')) {
      // A 'c' word of this kind directly after the main verb joins nothing here, so it is made an
      // adverb.
      PutLetter(e, m + 1, 1, 'd');
      g_laterRules.setWordTranslation(e, static_cast<int16_t>(m + 1), "s\xA2lo", kFixed, 0);
    }
    code[1208] = 'r';
    return;
  }
  if (HasOneOf(e, W, 2, "234")) {
    if (pattern == 1) code[9] = 'a';
    // Class 3 with 'o' in its ninth letter gets 'h'; the other words of classes 2 to 4 get '6'.
    code[11] = (Has(e, W, 2, '3') && Has(e, W, 9, 'o')) ? 'h' : '6';
    code[1232] = 's';
    if (Has(e, S[0], 2, '2')) {
      code[3] = '0';
      code[4] = 'f';
      code[12] = 'v';
    }
    if ((flags & 0x8000) != 0) code[16] = 't';
    return;
  }
  if (Has(e, W, 1, 'v') && Has(e, W, 2, '5')) {
    if (pattern == 1) {
      // An 'e' or 'p' already in the code blocks this letter.
      if (code[2] != 'e' && code[3] != 'p') code[10] = kE9;
      if ((flags & 0x80) == 0) {
        code[7] = 'x';
        code[24] = 'd';
      }
    }
    code[15] = code[18] = 't';
    return;
  }
  if (HasOneOf(e, W, 1, "vzg") && Has(e, W, 2, '6')) {
    if ((flags & 0x1000) == 0) {
      code[7] = 'h';
      if (pattern == 1) code[1261] = 'n';
      if ((flags & 0x10) != 0) code[13] = 'p';
    }
    // code[2] is tested before it is overwritten with 'm'. With 0x1000 in flags, this step and
    // code[1208] are all that the branch sets.
    if (pattern == 1 && code[2] != 'e' && code[3] != 'p') {
      code[10] = kE9;
      code[2] = 'm';
    }
    if ((flags & 0x1000) == 0) {
      code[11] = 'w';
      code[15] = code[18] = 't';
      code[12] = 'd';
    }
    code[1208] = 'h';
  }
}

int16_t ProbeVerbChain(CEngine* e, int16_t mode, int16_t, int16_t a, int16_t h) {
  GroupAnalysis& g = e->groups;
  char* savedPointer = g.chainCodePointer;
  const int16_t savedAux = g.firstAuxiliaryWord;
  char local[kCode];
  // Start, first and head begin equal, so the reader finds the head by itself.
  int16_t start = a, first = a, head = a;
  const int16_t built = BuildAuxiliaryGroup(e, &start, &first, &head, local, kChainProbe);
  g.chainCodePointer = savedPointer;
  g.firstAuxiliaryWord = savedAux;
  // A failed build gives 0 in either mode; any mode other than 0 and 1 also gives 0.
  if (mode == 1) return built != 0 ? head : 0;
  if (mode == 0) return built != 0 && head == h ? 1 : 0;
  return 0;
}

void MakeCoordinatedVerbGroup(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  char code[kCode];
  std::memcpy(code, e->blankCode, kCode);
  // Copied before the letters below are set, so these win over whatever the copy brings.
  g_laterRules.copyVerbFeaturesToGroup(e, code, i);
  const char* w = e->words[i].code;
  code[0] = 'v';
  // Positions differ between word and group codes: letters 15 to 18 of the word go to 5, 11, 15
  // and 16 of the group, and an empty letter 15 becomes 'a'.
  code[5] = (w[15] == '0' || w[15] == ' ') ? 'a' : w[15];
  code[11] = w[16];
  code[15] = w[17];
  code[16] = w[18];
  code[18] = (w[8] == 'f' || w[8] == 'b') ? 'r' : 'i';
  code[1276] = '-';
  if (code[5] == 'x') {
    KeepAdjectiveTranslations(e, i);
  } else if (g_laterRules.selectComplementVariants(e, i, 5) == 0) {
    KeepVerbTranslations(e, i);
    const char* last = e->groups.chainCodePointer;
    if (code[13] == 'b' && last != nullptr && last[15] != 'f' && last[15] != 'b')
      g_laterRules.dropComplementVariants(e, i, 2);
    g_laterRules.setVerbTransitivity(e, i, ' ', 1);
  }
  g_laterRules.filterVariantsByMarker(e, 0, '=', i);
  // The group covers the single word i, and its code is complete before it goes on the stack.
  PushGroup(e, code, i, i);
  AddPredicate(e, 0);
}

}  // namespace en_es
