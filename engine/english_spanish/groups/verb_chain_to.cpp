// Chains with "to": have to, be to, be going to and a marked verb + to.
#include "engine/english_spanish/groups/verb_chain_internal.h"

#include <cstdint>
#include <cstring>

namespace en_es {
namespace verb_chain {

// Turns a verb followed by "to" and an infinitive into a single auxiliary construction.
// DetectToConstruction classifies it, leaving toKind 1, 2 or 3, or beAdjectiveTo, in the chain
// state. RewriteToConstruction gives the verb a modal's code, hides the "to", runs
// BuildAuxiliaryGroup again and merges the letters it saved with the group code that comes back.
// SettleGoingToInfinitive runs last, because the code swap made for "be going to" can be settled
// only after that second reading. Words are edited in place, so the order of saving, re-entry and
// restoring matters.
void DetectToConstruction(CEngine* e, AuxChainState& s) {
  if ((s.flags & kChainNoTo) != 0 || s.toWord == 0 || s.toSlot != s.verbalCount || s.mode == 1) return;
  const int n = s.verbalCount;
  if (n < 1 || n >= kChainSlots) return;
  const int16_t H = s.slotWord[n - 1];
  const int16_t T = s.toWord;
  bool onlyAdverbs = true, nothingElse = true;
  // Checks the gap between H and "to". A '0' word with \xA8 clears onlyAdverbs alone, which rules
  // out kinds 1 and 3 but still lets kind 2 match; a word of no listed class clears both flags and
  // ends the scan.
  for (int16_t j = static_cast<int16_t>(H + 1); j < T; ++j) {
    const char c = LetterAt(e, j, 1);
    if (FindChar(c, "\x22" "fdc,") != 0) continue;
    if (c == '0' && HasOneOf(e, j, 2, "9c")) continue;
    if (c == '0' && Has(e, j, 2, '\xA8')) {
      onlyAdverbs = false;
      continue;
    }
    onlyAdverbs = nothingElse = false;
    break;
  }
  if (FindChar(s.slotCode[n][0], "vzi") == 0) return;
  const char* h = s.slotCode[n - 1];
  if (onlyAdverbs && FindChar(h[0], "vzegi") != 0 && h[1] == '6') {
    s.toKind = 1;
    s.toFound = true;
    // A probe must not change the sentence, so letters go into words only outside one, while the
    // fields of s change either way.
    if (!s.probe()) PutLetter(e, H, 1276, 'm');
    const int p = s.pattern;
    if ((p == 38 || p == 39 || p == 40) && FindChar(s.slotCode[0][8], "smg") != 0) {
      // The pattern is replaced together with the first slot's second letter: 38 becomes 26, 39
      // becomes 28 and 40 becomes 27. modalToConditional tells the rewrite to use "deb" for H.
      s.pattern = p == 38 ? 26 : p == 39 ? 28 : 27;
      s.slotCode[0][1] = '4';
      if (!s.probe()) PutLetter(e, s.slotWord[0], 2, '4');
      s.modalToConditional = true;
    }
  } else if (nothingElse && FindChar(h[0], "vzeig") != 0 && h[1] == '1') {
    int16_t A = H;
    // Walks back from "to", so A is the adjective nearest to it; when there is none, A stays at H.
    for (int16_t j = static_cast<int16_t>(T - 1); j > H; --j)
      if (InSentence(e, j) && IsAdjectiveCode(e, e->words[j].code)) {
        A = j;
        break;
      }
    // Tested before the adjective, so a word that has both readings counts as "be going to".
    if (IsAdverbCodeAt(e, static_cast<int16_t>(T - 1), false) && BlockLetter(e, static_cast<int16_t>(T - 1), 'd', 2) == 'g') {
      s.toKind = 2;
      s.toFound = true;
    } else if (InSentence(e, A) && IsAdjectiveCode(e, e->words[A].code) && BlockLetter(e, A, 'a', 3) != '\0' &&
               FindChar(BlockLetter(e, A, 'a', 3), "hdige+cbs") != 0) {
      // The adjective takes the "to" for itself here, so toKind and toFound are left alone.
      s.beAdjectiveTo = true;
    } else if ((s.flags & kChainAfterTo) == 0) {
      s.toKind = 2;
      s.toFound = true;
    }
  } else if (onlyAdverbs && h[1] == '0' && (h[5] == 'v' || h[5] == 'w')) {
    s.toKind = 3;
    s.toFound = true;
  }
}

// "going" read as the adverb of "be going to".
bool IsGoingAdverbAt(CEngine* e, int16_t j) {
  return IsAdverbCodeAt(e, j, false) && BlockLetter(e, j, 'd', 2) == 'g';
}

// After the re-entry of "be going to": the infinitive I gives its verb
// reading back to the head, or hands its form to the word after it, and
// becomes an empty adverb.
void SettleGoingToInfinitive(CEngine* e, int16_t H, int16_t I, int16_t head) {
  if (!InSentence(e, I)) return;
  if (I == head) {
    g_laterRules.swapWordCodes(e, H, I);
    Vanish(e, H);
    return;
  }
  const char* code = e->groups.chainCodePointer;
  if (FindChar(code[5], "0 ") != 0 && FindChar(code[6], "0 ") != 0 && code[7] == 'c') {
    g_laterRules.setWordFormCode(e, static_cast<int16_t>(I + 1), e->words[I].forms[0]);
  } else {
    e->words[I].code[26] = e->words[H].code[26];
    std::memcpy(e->words[H].code, e->words[I].code, kCode);
  }
  Vanish(e, I);
  std::memcpy(e->words[I].code, "d0000000                      ", 30);
}

// Relies on toKind from DetectToConstruction and on slot n holding the infinitive. If H or T lies
// outside the sentence, nothing changes and *head keeps its value.
void RewriteToConstruction(CEngine* e, AuxChainState& s, const Finish& f, bool perfect, int16_t* head) {
  GroupAnalysis& g = e->groups;
  char* code = g.chainCodePointer;
  const int n = s.verbalCount;
  const int16_t H = s.slotWord[n - 1];
  const int16_t T = s.toWord;
  if (!InSentence(e, H) || !InSentence(e, T)) return;
  // T carries an adverb code during the re-entry and gets its '=' only afterwards.
  Vanish(e, T);
  std::memcpy(e->words[T].code, "d0000000  ", 10);
  char savedCode[kCode], savedH[kCode];
  std::memcpy(savedCode, code, kCode);
  std::memcpy(savedH, e->words[H].code, kCode);
  // The variant number counts from 1, hence the index minus one; a number out of range falls back
  // to the first form. This is read before H's code and record are rewritten.
  const int16_t verbVariant = g_laterRules.findVerbVariant(e, H, -1);
  int16_t hForm = e->words[H].forms[verbVariant > 0 && verbVariant < kWordArraySize ? verbVariant - 1 : 0];
  const bool beforeHead = s.headSlot < n;
  const int16_t I = s.slotWord[n];
  bool goingTo = false;
  if (s.toKind == 1) {
    if (beforeHead) {
      if (s.modalToConditional) {
        g_laterRules.setWordTranslation(e, H, "deb", static_cast<int16_t>(VerbBase() + 4), 10);
      } else {
        WordRecord& r = e->words[H];
        std::strcpy(r.translation, "t&que#");
        r.paradigms[0] = static_cast<int16_t>(VerbBase() + 6);
        r.forms[0] = 10;
        r.paradigms[1] = kFixed;
        r.forms[1] = 0;
        r.paradigms[2] = 0;
        r.forms[2] = 0;
      }
    }
    std::memcpy(e->words[H].code, "v30200rdi ", 10);
  } else if (s.toKind == 2) {
    if (beforeHead && IsGoingAdverbAt(e, static_cast<int16_t>(T - 1))) {
      // "be going to": the infinitive takes H's place in a synthetic
      // future (a conditional after a past form) and H vanishes.
      goingTo = true;
      g_laterRules.selectVariantByText(e, static_cast<int16_t>(T - 1), "\xBE", 0);
      Vanish(e, H);
      if (Has(e, I, 1, 'v') && Has(e, I, 2, '5')) g_laterRules.setWordTranslation(e, I, "h", 909, 1);
      else KeepVerbTranslations(e, I);
      g_laterRules.swapWordCodes(e, H, I);
      hForm = f.P ? (f.M ? 55 : 52) : (f.M ? 7 : 4);
      PutLetter(e, static_cast<int16_t>(T - 1), 1101, 'L');
    } else if (beforeHead) {
      // "deber" first, then the two marked readings of "ser", then H's own
      // (emptied first).
      Vanish(e, H);
      WordRecord own = e->words[H];
      WordRecord built;
      InitWordRecord(&built);
      std::memcpy(built.code, own.code, kCode);
      std::strcpy(built.translation, "deb#\x0F\t#$\t#");
      built.paradigms[0] = 904;
      built.forms[0] = static_cast<int16_t>(f.M ? 13 : 10);
      built.paradigms[1] = built.paradigms[2] = 902;
      built.forms[1] = built.forms[2] = 1;
      // The last paradigm cell is kept apart from the merge and put back only if the cell before
      // it ends up zero.
      const int16_t id = own.paradigms[kWordArraySize - 1];
      g_laterRules.mergeSlotVariants(e, &own, &built);
      e->words[H] = built;
      if (e->words[H].paradigms[kWordArraySize - 2] == 0) e->words[H].paradigms[kWordArraySize - 1] = id;
    }
    std::memcpy(e->words[H].code, "v30200rds ", 10);
  } else {
    int16_t found = 0;
    if (beforeHead) g_laterRules.selectVariantsByMarker(e, H, '+', 0, &found);
    std::memcpy(e->words[H].code, "v30000000 ", 10);
    if (f.P) e->words[H].code[6] = 'p';
    e->words[H].code[4] = code[1];
  }
  // BuildAuxiliaryGroup blanks the whole group code and zeroes both word fields on entry, so
  // whatever must outlive the call is saved here.
  const char c1277 = code[1276], c1323 = code[1322], c11 = code[10];
  const char slot27 = s.slotCode[n - 1][26];
  const int16_t savedAux = g.firstAuxiliaryWord, savedAdverb = g.firstAdverbWord;
  int16_t start = s.lastWord, first = s.lastWord;
  int16_t reHead = s.headSlot != 0 ? s.slotWord[s.headSlot] : s.lastWord;
  BuildAuxiliaryGroup(e, &start, &first, &reHead, code, kChainRecursive | kChainMode2);
  g.chainCodePointer = code;
  if (code[5] == 'G') code[5] = 'g';
  g.firstAuxiliaryWord = savedAux;
  g.firstAdverbWord = savedAdverb;
  code[1276] = c1277;
  code[1322] = c1323;
  // The letter moves on by the slots before H: with n = 3, '1' becomes '3'.
  code[1302] = static_cast<char>(code[1302] + (n - 1));
  if (code[26] == '0' || code[26] == ' ') code[26] = slot27;
  code[10] = c11;
  // Replaces the form chosen above except for the listed patterns, which keep it.
  const int p = s.pattern;
  if (p == 51 || p == 50) hForm = 55;
  else if (!(p == 17 || p == 18 || p == 26 || p == 6 || p == 1 || p == 36 || p == 34)) hForm = perfect ? 61 : 1;
  SelectVerbClass(e, savedH);
  // The head letters only: the rest is what the re-entry built for H.
  std::memcpy(e->words[H].code, savedH, 10);
  e->words[T].code[0] = '=';
  if (!goingTo) PutLetter(e, H, 1276, 'm');
  std::memcpy(code, savedCode, 5);
  if (savedCode[6] != 'p') code[6] = savedCode[6];
  const char kindLetter = s.toKind == 1 ? 'i' : s.toKind == 2 ? (goingTo ? 'l' : 'b') : 'a';
  code[1232] = kindLetter;
  PutLetter(e, H, 1233, kindLetter);
  if (s.toKind == 1) {
    if (code[4] != '0' && p != 6 && p != 5 && p != 36 && p != 34) code[3] = '0';
    code[4] = 'm';
  }
  if (savedCode[26] != ' ' && savedCode[26] != '0') code[26] = savedCode[26];
  int i = 0;
  while (i < kChainSlots && s.slotWord[i] != 0 && s.slotWord[i] < reHead && HasNoTranslation(e, s.slotWord[i]) != 0) ++i;
  // The form goes to the first slot word before the head that has a translation, but not to a slot
  // earlier than H. For kind 1, forms 14 to 19 move up by 6, so 14 becomes 20.
  if (i >= n - 1 && i < kChainSlots && s.slotWord[i] != 0) {
    int16_t form = hForm;
    if (s.toKind == 1 && form >= 14 && form <= 19) form = static_cast<int16_t>(form + 6);
    g_laterRules.setWordFormCode(e, s.slotWord[i], form);
  }
  if (goingTo) SettleGoingToInfinitive(e, H, I, reHead);
  *head = reHead;
}

}  // namespace verb_chain

}  // namespace en_es
