// Auxiliary and modal chains: reading up to seven slots from the start word,
// classifying the verbal slots into a chain pattern, the group code of the
// chain and the Spanish rendering of its words; and the main-verb builder.
#include "engine/english_spanish/groups/verb_chains.h"

#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/core_stand_ins.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/translation_edits.h"
#include "engine/english_spanish/core/word_forms.h"
#include "engine/english_spanish/groups/group_grammar.h"
#include "engine/english_spanish/groups/group_search.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/verb_chain_services.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/morphology_entries.h"

namespace en_es {
namespace {

constexpr int kCode = 1537;
constexpr int16_t kFixed = 32000;
constexpr char kE9 = '\xE9';
constexpr char kAB = '\xAB';

// Slot normalisation pairs: key "category subclass [letter] =" and the new
// category and subclass after the '='.
constexpr char kPairTable[] =
    "i10=i1 v0=i0 v13=v1 v1r=v1 v1p=v1 v20=v2 v30=v3 v40=v4 v5r=i5 v5p=v5 v53=v5 v6r=i6 v63=v6 z5=zi zi=zi "
    "ze=z0 zw=z0 zq=zi zn=z0 zm=zi y6=i0 x6=i0 yb=i0 yv=i0 yn=i0 ya=i0 yd=i0 gr=g0 gg=g0 gc=g0 g3=g0 gd=g0 "
    "gs=g0 gf=g0 gp=g0 0p=i0 ";
static_assert(sizeof(kPairTable) - 1 == 228, "pair table length");

bool IsDigit16(char c) { return c >= '1' && c <= '6'; }

struct AuxChainState {
  char slotCode[kChainSlots][kCode];
  int16_t slotWord[kChainSlots + 1] = {};
  int16_t slotCount = 0;
  int16_t verbalCount = 0;
  int pattern = 0;
  int16_t headSlot = 0;
  int16_t start = 0;
  int16_t entryStart = 0;
  int16_t lastWord = 0;
  int16_t groupFirst = 0;
  int mode = 0;
  int flags = 0;
  bool auxSeen = false;
  int16_t commaWord = 0;
  bool adverbComma = false;
  int16_t toWord = 0, toSlot = 0, toAfterFinite = 0;
  bool haveToCandidate = false;
  int16_t justAdverb = 0, negationWord = 0, betterAdverb = 0, hAdverb = 0, adverbAfterAux = 0, rcWord = 0;
  int16_t ingAdjective = 0;  // the first -ing form read as an adjective
  int16_t tAdverbBefore = 0;
  bool finiteTemplate = false, zTemplate = false;
  int connectorKind = 0;
  int16_t connectorWord = 0;
  // The construction with "to" (1 have to, 2 be to, 3 a marked verb + to).
  int16_t removedAux = 0;  // an auxiliary word whose translation goes
  int toKind = 0;
  bool toFound = false, beAdjectiveTo = false, modalToConditional = false;
  bool probe() const { return (flags & kChainProbe) != 0; }
};

char SlotSub(const AuxChainState& s, int k) { return s.slotCode[k][1]; }

void Vanish(CEngine* e, int16_t i) { g_laterRules.setWordTranslation(e, i, "", kFixed, 0); }

bool IsAdverbCodeAt(CEngine* e, int16_t i, bool strict) {
  return InSentence(e, i) && IsAdverbCode(e, e->words[i].code, strict);
}

// Letter k of the short block of class c of word i; NUL when it has none.
char BlockLetter(CEngine* e, int16_t i, char c, int k) {
  if (!InSentence(e, i)) return '\0';
  const char* b = GetClassBlockAt(e, i, c);
  return b != nullptr ? b[k - 1] : '\0';
}
char ExtBlockLetter(CEngine* e, int16_t i, char c, int k) {
  if (!InSentence(e, i)) return '\0';
  const char* b = GetClassExtBlockAt(e, i, c);
  return b != nullptr ? b[k - 1] : '\0';
}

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
  if (!Has(e, j, 2, 'l') && Has(e, j, 3, 'f')) {
    if (!(g.firstAdverbWord != 0 && g.firstAdverbWord == g.firstAuxiliaryWord)) g.firstAdverbWord = j;
    s.auxSeen = true;
    if (g.firstAuxiliaryWord == 0) g.firstAuxiliaryWord = j;
  }
  const char b2 = BlockLetter(e, j, 'd', 2);
  if (b2 == '1') s.justAdverb = j;
  if (s.negationWord == 0 && ExtBlockLetter(e, j, 'd', 2) == 'n') s.negationWord = j;
  if (skippedAdverbLike && s.slotCount > 0 && SlotSub(s, s.slotCount - 1) == '6' && s.betterAdverb == 0 && b2 == kAB)
    s.betterAdverb = j;
  if (s.auxSeen && g.firstAuxiliaryWord != g.firstAdverbWord && g.firstAuxiliaryWord == j - 1) s.adverbAfterAux = j;
  if (b2 == 'H') s.hAdverb = j;
}

void ReadSlots(CEngine* e, AuxChainState& s, int16_t j) {
  GroupAnalysis& g = e->groups;
  int k = s.slotCount;
  for (; k < kChainSlots && InSentence(e, j); ++j) {
    const char c = e->words[j].code[0];
    s.slotCount = static_cast<int16_t>(k);
    if (c == 'f') {
      s.auxSeen = true;
      if (g.firstAuxiliaryWord == 0) g.firstAuxiliaryWord = j;
    } else if (c == 'd') {
      MarkAdverb(e, s, j, false);
    } else if (c == '\x22') {
    } else if (c == ',') {
      const int back = s.adverbComma ? k - 1 : k - 2;
      if (s.commaWord != 0 && back >= 0 && s.slotWord[back] < s.commaWord) {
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
      if (s.haveToCandidate) {
        s.toAfterFinite = j;
        s.haveToCandidate = false;
      } else if (s.toSlot == 0) {
        s.toWord = j;
        s.toSlot = static_cast<int16_t>(k);
      }
    } else {
      const char p = k > 0 ? SlotSub(s, k - 1) : '\0';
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
            !Has(e, j + 1, 7, 'p') && !Has(e, j + 1, 29, '(') && p == '1' && k != s.toSlot) {
          std::memset(s.slotCode[k], ' ', 30);
          std::memcpy(s.slotCode[k], "n00ec000o", 9);
        }
        s.slotWord[k++] = j;
      }
    }
    if (!((s.auxSeen && g.firstAuxiliaryWord == j) || c == 'd')) {
      if (!IsAdverbCodeAt(e, j, false) || BlockLetter(e, j, 'd', 2) != 'o') s.haveToCandidate = false;
    }
  }
  s.slotCount = static_cast<int16_t>(k);
  for (; k < kChainSlots; ++k) {
    std::memcpy(s.slotCode[k], e->blankCode, kCodeSize);
    s.slotCode[k][kCodeSize] = '\0';
    s.slotWord[k] = 0;
  }
}

// ---- Spanish rendering ------------------------------------------------------------

struct Finish {
  bool P = false, E = false, M = false, infinitive = false, future = false, conditional = false;
  bool mark8 = false;
  char voice = '0';
};

void VanishRange(CEngine* e, const AuxChainState& s, int from, int to) {
  if (e->groups.chainCodePointer == nullptr) return;
  for (int k = from; k < to; ++k)
    if (s.slotWord[k] != 0) Vanish(e, s.slotWord[k]);
}

// The degree adverbs standing inside the chain's words first..last ("muy",
// "casi"); the verbal slots are their boundaries, the slot after the chain
// the one past them. An 'H' adverb's sense is carried by the chain.
void SettleChainAdverbs(CEngine* e, const AuxChainState& s, int16_t first, int16_t last) {
  BuildDegreeAdverbGroup(e, first, last, s.verbalCount, s.slotWord, 0);
  if (s.hAdverb != 0) Vanish(e, s.hAdverb);
}

// The first word of a lone form's stretch: back from the start over the
// words of the clause up to a comma or a conjunction.
int16_t StretchStart(CEngine* e, int16_t start) {
  int16_t a = start;
  while (a - 1 > e->groups.previousClauseEnd && !HasOneOf(e, a - 1, 1, ",c")) --a;
  return a;
}

void FinishAuxiliaryGroup(CEngine* e, AuxChainState& s, Finish& f);

void PassiveMainForm(CEngine* e, AuxChainState& s, const Finish& f, bool mainFree, int16_t mainVerb) {
  if (!mainFree) return;
  const bool f64 = FindChar(f.voice, " 0xr") != 0 && !f.infinitive && !f.mark8 && !f.E && f.M;
  g_laterRules.setWordFormCode(e, mainVerb, f64 ? 64 : 61);
  (void)s;
}

void ModalReentry(CEngine* e, AuxChainState& s, const Finish& f, bool mainFree) {
  char* code = e->groups.chainCodePointer;
  char saved[kCode];
  std::memcpy(saved, code, kCode);
  int16_t start = s.slotWord[1];
  int16_t first = s.slotWord[1];
  int16_t last = s.headSlot != 0 ? s.slotWord[s.headSlot] : s.slotWord[1];
  const int16_t savedAux = e->groups.firstAuxiliaryWord;
  const int flags = s.probe() ? 0xE006 : 0xC006;
  if (BuildAuxiliaryGroup(e, &start, &first, &last, code, flags) != 0) {
    if (code[4] == 'm') code[1232] = 'm';
    for (int p : {1, 2, 3, 4, 11, 1144}) code[p - 1] = saved[p - 1];
  } else if (!s.probe()) {
    std::memcpy(code, saved, kCode);
  }
  e->groups.chainCodePointer = code;
  e->groups.firstAuxiliaryWord = savedAux;
  if (code[0] == 'i') code[1] = '0';
  if (s.probe()) return;
  const int16_t main = s.slotWord[s.verbalCount - 1];
  if (s.pattern == 38) {
    if (IsVerbParadigm(e, WordOrDummy(e, s.slotWord[1]).paradigms[0]) && f.infinitive)
      g_laterRules.setWordFormCode(e, s.slotWord[1], 1);
    else if (mainFree)
      g_laterRules.setWordFormCode(e, main, 1);
  } else if (f.infinitive) {
    g_laterRules.setWordFormCode(e, s.slotWord[1], 1);
  }
  code[1302] = static_cast<char>(code[1302] + 1);
  if (s.headSlot == 0) g_laterRules.setWordFormCode(e, s.slotWord[0], 10);
}

int16_t VerbBase();

// The "c" treatment of a modal before an 'H' adverb: the first word takes
// "c" (969, form 10), the main verb its infinitive, the words between them
// vanish as adverbs.
void ModalWithHAdverb(CEngine* e, AuxChainState& s, char* code) {
  const int n = s.verbalCount;
  g_laterRules.setWordTranslation(e, s.slotWord[0], "c", 969, 10);
  g_laterRules.setWordFormCode(e, s.slotWord[n - 1], 1);
  for (int k = 1; k < n - 1; ++k) {
    const int16_t w = s.slotWord[k];
    if (!InSentence(e, w)) continue;
    Vanish(e, w);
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
  auto firstForm = [&](int form) {
    if (noHead) g_laterRules.setWordFormCode(e, first, static_cast<int16_t>(form));
  };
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
    g_laterRules.setWordTranslation(e, s.lastWord, "", static_cast<int16_t>(VerbBase() + 8), 13);
    g_laterRules.appendWordToTranslation(e, s.lastWord, "a", kFixed, 0, 0, 0);
  }
}

void FinishAuxiliaryGroup(CEngine* e, AuxChainState& s, Finish& f) {
  char* code = e->groups.chainCodePointer;
  const int n = s.verbalCount;
  const int16_t main = s.slotWord[n - 1];
  const int16_t first = s.slotWord[0];
  const bool probe = s.probe();
  if (!probe)
    for (int k = 0; k < n - 1; ++k)
      if (!(HasOneOf(e, s.slotWord[k], 1, "vi") && Has(e, s.slotWord[k], 2, '3'))) KeepVerbTranslations(e, s.slotWord[k]);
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
    } else {
      KeepVerbTranslations(e, main);
    }
  }
  const int p = s.pattern;
  code[1302] = (p == 34 || p == 35 || p == 36) ? '1' : p == 37 ? '2' : static_cast<char>('0' + n);
  const bool modal = p == 38 || (p >= 40 && p <= 45) || p == 49;
  if (probe) {
    if (modal) ModalReentry(e, s, f, false);
  } else {
    const bool mainFree = s.headSlot < n && !adjectiveMark;
    const bool noHead = s.headSlot == 0;
    const int t = f.P ? (f.M ? 19 : 16) : (f.E ? 10 : 13);
    const int h1 = s.headSlot > 1 ? s.headSlot : 1;
    auto free = [&](int form) {
      if (!mainFree) return;
      KeepVerbTranslations(e, main);
      g_laterRules.setWordFormCode(e, main, static_cast<int16_t>(form));
    };
    const bool k5 = s.connectorKind == 5;
    auto conditionalFirst = [&](const char* stem, int16_t paradigm) {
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
          free(HasOneOf(e, main, 2, "16") ? (f.M ? 19 : 16) : (f.M ? 25 : 22));
        } else {
          free(f.E ? 10 : 13);
        }
        if (p == 36 && !Has(e, first, 22, 'T') && !Has(e, first - 1, 1, 'd') &&
            !AllTranslationsAre(e, static_cast<int16_t>(first + 1), "realmente")) {
          g_laterRules.setWordTranslation(e, first, "realmente", kFixed, 0);
          std::memset(e->words[first].code, ' ', 28);
          std::memcpy(e->words[first].code, "d0000000", 8);
          code[1260] = 'd';
        }
        break;
      case 5: case 13: case 20: case 27: case 4:
        if (p != 4) {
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
        VanishRange(e, s, h1, n - 2);
        if (s.headSlot < n - 1 && n >= 2) g_laterRules.setWordTranslation(e, s.slotWord[n - 2], "", 902, 61);
        auxiliaryFirst("h", 901, p == 23, p == 31, t);
        PassiveMainForm(e, s, f, mainFree, main);
        break;
      case 10:
        VanishRange(e, s, h1, n - 1);
        if (noHead) g_laterRules.setWordTranslation(e, first, "est", 907, static_cast<int16_t>(t));
        if (s.headSlot < n - 1 && n >= 2) g_laterRules.setWordTranslation(e, s.slotWord[n - 2], "", 902, 62);
        PassiveMainForm(e, s, f, mainFree, main);
        break;
      case 39:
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
        if (!modal) {
          s.verbalCount = 1;
          s.groupFirst = s.lastWord = s.start;
        }
        break;
    }
    if (modal) ModalReentry(e, s, f, mainFree);
    ApplyModalForms(e, s, f, code);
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
  for (int q = 0; q < 45; ++q)
    if ((q < 22 || q >= 30) && code[q] == ' ') code[q] = '0';
}

// Flags of each chain pattern.
enum : unsigned { kP = 1, kF = 2, kG = 4, kU = 8, kC = 16, kR = 32, kA = 64 };
unsigned PatternFlags(int p) {
  switch (p) {
    case 4: return kP | kA;
    case 5: case 40: case 52: return kF;
    case 6: case 39: return kG;
    case 7: case 41: return kF | kG;
    case 8: case 37: case 42: case 49: return kP;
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

int Decline(AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head) {
  *start = *groupFirst = *head = s.start;
  return 0;
}

int16_t VerbBase() {
  const int16_t base = FlexHeaderValue(18);
  return base > 0 ? base : 900;
}

// Which construction with "to" follows the chain (have to, be to, a marked
// verb + to).
void DetectToConstruction(CEngine* e, AuxChainState& s) {
  if ((s.flags & kChainNoTo) != 0 || s.toWord == 0 || s.toSlot != s.verbalCount || s.mode == 1) return;
  const int n = s.verbalCount;
  if (n < 1 || n >= kChainSlots) return;
  const int16_t H = s.slotWord[n - 1];
  const int16_t T = s.toWord;
  bool onlyAdverbs = true, nothingElse = true;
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
    if (!s.probe()) PutLetter(e, H, 1276, 'm');
    const int p = s.pattern;
    if ((p == 38 || p == 39 || p == 40) && FindChar(s.slotCode[0][8], "smg") != 0) {
      s.pattern = p == 38 ? 26 : p == 39 ? 28 : 27;
      s.slotCode[0][1] = '4';
      if (!s.probe()) PutLetter(e, s.slotWord[0], 2, '4');
      s.modalToConditional = true;
    }
  } else if (nothingElse && FindChar(h[0], "vzeig") != 0 && h[1] == '1') {
    int16_t A = H;
    for (int16_t j = static_cast<int16_t>(T - 1); j > H; --j)
      if (InSentence(e, j) && IsAdjectiveCode(e, e->words[j].code)) {
        A = j;
        break;
      }
    if (IsAdverbCodeAt(e, static_cast<int16_t>(T - 1), false) && BlockLetter(e, static_cast<int16_t>(T - 1), 'd', 2) == 'g') {
      s.toKind = 2;
      s.toFound = true;
    } else if (InSentence(e, A) && IsAdjectiveCode(e, e->words[A].code) && BlockLetter(e, A, 'a', 3) != '\0' &&
               FindChar(BlockLetter(e, A, 'a', 3), "hdige+cbs") != 0) {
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

// The rewrite of a construction with "to": H carries the construction, T
// vanishes and the chain is read again from H over the infinitive.
void RewriteToConstruction(CEngine* e, AuxChainState& s, const Finish& f, bool perfect, int16_t* head) {
  GroupAnalysis& g = e->groups;
  char* code = g.chainCodePointer;
  const int n = s.verbalCount;
  const int16_t H = s.slotWord[n - 1];
  const int16_t T = s.toWord;
  if (!InSentence(e, H) || !InSentence(e, T)) return;
  Vanish(e, T);
  std::memcpy(e->words[T].code, "d0000000  ", 10);
  char savedCode[kCode], savedH[kCode];
  std::memcpy(savedCode, code, kCode);
  std::memcpy(savedH, e->words[H].code, kCode);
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
      // "deber" first, then the two marked readings of "ser", then H's own.
      WordRecord own = e->words[H];
      WordRecord built;
      InitWordRecord(&built);
      std::memcpy(built.code, own.code, kCode);
      std::strcpy(built.translation, "deb#\x0F\t#$\t#");
      built.paradigms[0] = 904;
      built.forms[0] = static_cast<int16_t>(f.M ? 13 : 10);
      built.paradigms[1] = built.paradigms[2] = 902;
      built.forms[1] = built.forms[2] = 1;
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
  code[1302] = static_cast<char>(code[1302] + (n - 1));
  if (code[26] == '0' || code[26] == ' ') code[26] = slot27;
  code[10] = c11;
  const int p = s.pattern;
  if (p == 51 || p == 50) hForm = 55;
  else if (!(p == 17 || p == 18 || p == 26 || p == 6 || p == 1 || p == 36 || p == 34)) hForm = perfect ? 61 : 1;
  SelectVerbClass(e, savedH);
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
  if (i >= n - 1 && i < kChainSlots && s.slotWord[i] != 0) {
    int16_t form = hForm;
    if (s.toKind == 1 && form >= 14 && form <= 19) form = static_cast<int16_t>(form + 6);
    g_laterRules.setWordFormCode(e, s.slotWord[i], form);
  }
  if (goingTo) SettleGoingToInfinitive(e, H, I, reHead);
  *head = reHead;
}

// The borrowed form: back from E over k verbal words, not past `first`.
int16_t BorrowedForm(CEngine* e, int16_t E, int k, int16_t first) {
  int16_t w = E;
  while (w > first && k > 0) {
    if (HasOneOf(e, w, 1, "viegz") && --k == 0) break;
    --w;
  }
  int16_t f = WordOrDummy(e, w).forms[0];
  if (f > 2000) f = static_cast<int16_t>(f - 2000);
  else if (f > 1000) f = static_cast<int16_t>(f - 1000);
  return f;
}

// The group continuation: a lone verb form takes its tense and voice from
// the group r on the stack that it is coordinated with.
int GroupContinuation(CEngine* e, AuxChainState& s, int16_t r, int16_t* start, int16_t* groupFirst, int16_t* head) {
  GroupAnalysis& g = e->groups;
  char* code = g.chainCodePointer;
  if (s.finiteTemplate) {
    std::memcpy(s.slotCode[0], WordOrDummy(e, s.slotWord[0]).code, kCodeSize);
    NormaliseChainSlot(e, s.slotCode[0]);
    s.verbalCount = 1;
    s.pattern = 1;
  }
  const int n = s.verbalCount;
  const int p = s.pattern;
  const int16_t M = s.slotWord[n - 1];
  const int16_t first = s.slotWord[0];
  const bool passive = p == 16 || p == 14 || p == 8;
  bool noLetters = false, takeLetters = false;
  int k = 1;
  const int16_t E = g.groupHead[r];
  const bool eLetter = !HasOneOf(e, E, 6, "0 ");
  if (passive || p == 12 || HasOneOf(e, first, 1, "viy")) {
    if (eLetter) {
      k = 2;
      if (p == 12 || HasOneOf(e, first, 1, "viy")) noLetters = true;
    }
  }
  takeLetters = passive || (eLetter && !noLetters);
  g_laterRules.copyVerbFeaturesToGroup(e, code, M);
  std::memcpy(code, e->words[E].code, 11);
  const char* w0 = WordOrDummy(e, first).code;
  code[23] = w0[2];
  code[27] = w0[27];
  code[28] = w0[28];
  code[1231] = w0[1231];
  code[29] = w0[29];
  const char m27 = LetterAt(e, M, 27);
  if ((code[26] == '0' || code[26] == ' ') && m27 >= '1' && m27 <= '9') code[26] = m27;
  // Member letters.
  char* ec = e->words[E].code;
  if (ec[1303] == '0' || ec[1303] == ' ') ec[1303] = 'a';
  code[1303] = ec[1303];
  if (ec[1302] == '0' || ec[1302] == ' ') ec[1302] = '1';
  code[1302] = static_cast<char>(ec[1302] + n - k);
  code[1301] = static_cast<char>(code[1302] - n);
  if (ec[1301] < code[1301]) code[1303] = static_cast<char>(code[1303] + 1);
  code[1325] = ec[1325];
  const char* mc = WordOrDummy(e, M).code;
  if (noLetters) {
    code[5] = '0';
  } else if ((code[5] != '0' && code[5] != ' ') || passive) {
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
  if (takeLetters && Has(e, M, 16, 'x')) {
    code[1328] = 'x';
    KeepAdjectiveTranslations(e, M);
  } else {
    KeepVerbTranslations(e, M);
    g_laterRules.setWordFormCode(e, M, f);
  }
  if (passive) {
    if (code[5] != 'x') g_laterRules.setWordFormCode(e, M, 61);
    g_laterRules.setWordTranslation(e, first, "", 902, f);
  }
  BuildDegreeAdverbGroup(e, StretchStart(e, s.start), M, s.verbalCount, s.slotWord, 0);
  CompleteVerbGroupCode(e, M, p, n, s.slotWord, code, 0, 0, 0, 0, 0, 0, 0);
  if (s.negationWord != 0 && s.negationWord < M) code[1261] = 'n';
  else if (Has(e, M, 7, '^')) code[1261] = 'p';
  for (int16_t q = static_cast<int16_t>(first - 1); q > E; --q)
    if (HasOneOf(e, q, 1, ",c")) {
      PutLetter(e, q, 1225, 'i');
      break;
    }
  code[0] = 'v';
  *start = M;
  *groupFirst = s.start;
  *head = M;
  return 1;
}

// The predicate continuation: a lone verb form continues the clause's last
// open predicate.
int PredicateContinuation(CEngine* e, AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head) {
  GroupAnalysis& g = e->groups;
  ClauseWorkspace& c = e->clause;
  char* code = g.chainCodePointer;
  if (s.finiteTemplate) {
    std::memcpy(s.slotCode[0], WordOrDummy(e, s.slotWord[0]).code, kCodeSize);
    NormaliseChainSlot(e, s.slotCode[0]);
    s.verbalCount = 1;
    s.pattern = 1;
  }
  auto headOf = [&](int k) -> int16_t {
    const int16_t grp = k >= 1 && k <= c.predicateCount ? c.predicates[k - 1] : int16_t(0);
    return grp >= 1 && grp < kGroupSlots ? g.groupHead[grp] : int16_t(0);
  };
  int i = c.predicateCount;
  while (i > 0 && LetterAt(e, headOf(i), 1304) >= 'a') --i;
  if (i == 0) return 0;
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
  std::memcpy(code, e->words[E].code, 11);
  char* ec = e->words[E].code;
  // F last: when the partner is the clause's only predicate it is F too,
  // and it opens the chain ('b'), so the level takes the new form in.
  ec[1322] = 'c';
  code[1322] = 'e';
  PutLetter(e, F, 1323, 'b');
  if (ec[1303] == '0' || ec[1303] == ' ') ec[1303] = '1';
  code[1303] = ec[1303];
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
  code[23] = mc[2];
  code[27] = mc[27];
  code[28] = mc[28];
  code[1231] = mc[1231];
  code[29] = mc[29];
  if ((code[26] == '0' || code[26] == ' ') && mc[26] >= '1' && mc[26] <= '9') code[26] = mc[26];
  if (code[1325] == '0' || code[1325] == ' ' || code[1325] == 'x') code[1325] = passive ? 'p' : noLetters ? 'g' : ec[1325];
  // The borrowed form.
  int16_t w = noLetters ? F : E;
  if (noLetters && !eLetter) k = 1;
  const int16_t grp = c.predicates[i - 1];
  const int16_t limit = grp >= 1 && grp < kGroupSlots ? g.groupStart[grp] : int16_t(1);
  while (w > limit && k > 0) {
    if (HasOneOf(e, w, 1, "viegz") && --k == 0) break;
    --w;
  }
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
  BuildDegreeAdverbGroup(e, StretchStart(e, s.start), M, s.verbalCount, s.slotWord, 0);
  CompleteVerbGroupCode(e, M, p, n, s.slotWord, code, 0, 0, 0, 0, 0, 0, 0);
  if (s.negationWord != 0 && s.negationWord < M) code[1261] = 'n';
  else if (Has(e, M, 7, '^')) code[1261] = 'p';
  for (int16_t q = static_cast<int16_t>(first - 1); q > E; --q)
    if (HasOneOf(e, q, 1, ",c")) {
      PutLetter(e, q, 1225, 'v');
      break;
    }
  *start = *groupFirst = s.start;
  *head = M;
  return 1;
}

// The connector kind of the chain's adverbs ("would rather stay than go",
// "had better ... than") and the later preposition of kind '8' it links.
int16_t ReadConnectiveAdverbs(CEngine* e, AuxChainState& s, bool conditional) {
  GroupAnalysis& g = e->groups;
  const int16_t last = s.lastWord;
  int kind = s.connectorKind;
  int16_t connector = kind != 0 ? s.betterAdverb : 0;
  auto adverb = [&](int16_t w, char letter) { return Has(e, w, 1, 'd') && Has(e, w, 5, letter); };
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
  if (kind == 0 && s.slotWord[0] >= 2 && adverb(static_cast<int16_t>(s.slotWord[0] - 1), 'G')) {
    kind = 6;
    connector = static_cast<int16_t>(s.slotWord[0] - 1);
  }
  int16_t target = 0;
  if (kind != 0)
    for (int16_t from = last;;) {
      const int16_t hit = g_laterRules.findWordWithLetter(e, from, 1, 250, 0, 1, "p");
      if (hit == 0) break;
      if (Has(e, hit, 5, '8')) {
        target = hit;
        break;
      }
      from = hit;
    }
  if (kind == 5 && s.pattern == 1 && Has(e, connector + 1, 1, 'f')) {
    s.auxSeen = true;
    g.firstAuxiliaryWord = static_cast<int16_t>(connector + 1);
  }
  if (kind != 5 && target == 0) kind = 0;
  s.connectorKind = kind;
  s.connectorWord = kind != 0 ? connector : 0;
  return target;
}

// The connector the kind makes of its target word.
void SetConnectiveTarget(CEngine* e, AuxChainState& s, char* code, int16_t target, bool& gerund, Finish& f) {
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

// The direct continuation: the group code of the chain and its words.
int DirectContinuation(CEngine* e, AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head,
                       int16_t callerHead, int16_t callerFirst) {
  GroupAnalysis& g = e->groups;
  char* code = g.chainCodePointer;
  const bool probe = s.probe();
  if (s.zTemplate && (s.pattern == 1 || (s.toAfterFinite == 0 && !s.auxSeen)) && s.mode != 2)
    return Decline(s, start, groupFirst, head);
  DetectToConstruction(e, s);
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
  if (s.pattern == 5 && s.justAdverb != 0 && s.justAdverb < s.slotWord[1] && !s.toFound && !probe) {
    Vanish(e, s.justAdverb);
    s.pattern = 52;
  }
  if (!probe && s.removedAux != 0) Vanish(e, s.removedAux);
  const int n = s.verbalCount;
  const int16_t main = s.slotWord[n - 1];
  bool conditionalForm = false;
  if (s.pattern == 1 && InSentence(e, main)) {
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
  if (s.pattern == 46) {
    if (Has(e, s.slotWord[0], 4, '9')) f.P = true;
    else gerund = true;
  }
  s.groupFirst = s.slotWord[0];
  s.lastWord = (s.auxSeen && n == 1) ? s.start : main;
  const int16_t connectiveTarget = ReadConnectiveAdverbs(e, s, f.conditional);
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
      s.slotCode[0][4] = s0[6];
      if (s0[6] != 'p') code[2] = 'm';
    }
  } else if (s0[1] == '0' && s0[3] == '8') {
    code[1] = '3';
    code[2] = 'e';
  } else if (Has(e, s.slotWord[0], 1, 'z')) {
    f.P = true;
  }
  f.E = code[2] == 'e';
  f.M = code[2] == 'm';
  if (s.pattern == 1 && s0[1] == '0') {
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
  if (gerund) code[3] = 'r';
  else if (f.P) code[3] = 'p';
  if (f.future) code[4] = 'f';
  else if (f.conditional) code[4] = 'c';
  const char lastSub = s.slotCode[n - 1][1];
  if (!IsDigit16(lastSub)) {
    if (passive) {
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
  if (f.E) code[2] = 'e';
  else if (f.M) code[2] = 'm';
  if (perfect) code[6] = 'p';
  if (progressive) code[7] = 'c';
  if (code[3] == 'r') gerund = true;
  if (code[3] == 'p') f.P = true;
  const int p = s.pattern;
  if ((p == 5 || p == 9 || p == 52 || p == 7 || p == 11 || p == 36 || p == 34 || p == 37 || p == 46) && !f.P && !f.E)
    code[10] = kE9;
  if (!probe) {
    const char* lv = s.slotCode[n - 1];
    const bool haveLike = FindChar(lv[0], "vei") != 0 && lv[1] == '6';
    if ((haveLike || lv[12] == 'g') && IsCausativeHave(e, main)) {
      char scratch[kCode];
      ApplyCausativeHave(e, main, code, scratch);
    } else if (haveLike && IsHaveObjectPattern(e, main)) {
      ApplyHaveObjectPattern(e, main, code);
    }
  }
  const int16_t savedAux = g.firstAuxiliaryWord, savedAdverb = g.firstAdverbWord;
  const bool oneWord = p == 1 || p == 8 || p == 6 || p == 10;
  const bool slot0Infinitive = Has(e, s.slotWord[0], 1, 'i') || (IsFiniteVerbCode(s0) && s0[7] == 'i');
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
    int16_t j = static_cast<int16_t>(s.toWord - 1);
    while (j > 0 && HasOneOf(e, j, 1, "\x22" "f")) --j;
    if (Has(e, s.slotWord[0], 2, '3') || Has(e, j, 2, 'q') || (Has(e, j, 2, '9') && !Has(e, j, 11, 'g')))
      s.toFound = false;
  }
  FinishAuxiliaryGroup(e, s, f);
  if (conditionalForm && !probe) {
    g_laterRules.setWordFormCode(e, s.slotWord[0], (f.P || f.E) ? 52 : 55);
    code[4] = 'c';
  }
  g.firstAuxiliaryWord = savedAux;
  g.firstAdverbWord = savedAdverb;
  // Words.
  if (!probe && s.auxSeen && (s.verbalCount == 1 || (g.firstAuxiliaryWord != 0 && g.firstAuxiliaryWord == g.firstAdverbWord &&
                                                   g.firstAuxiliaryWord > main)) &&
      HasNoTranslation(e, s.slotWord[0]) != 0 && g.firstAuxiliaryWord != 0)
    s.lastWord = g.firstAuxiliaryWord;
  if (!probe && s.connectorKind == 5 && s.lastWord < s.connectorWord) s.lastWord = s.connectorWord;
  // Words marked 'v' at 1217 after the main verb move before it.
  int16_t mainAt = main;
  if (!probe && (s.flags & kChainInfinitive) == 0 && s.lastWord == mainAt) {
    while (Has(e, s.lastWord + 1, 1217, 'v')) {
      const int16_t next = static_cast<int16_t>(s.lastWord + 1);
      if (!s.auxSeen) {
        if (Has(e, next, 1, 'f')) {
          const char b2 = BlockLetter(e, s.adverbAfterAux, 'd', 2);
          if (!(IsAdverbCodeAt(e, static_cast<int16_t>(next + 1), false) && Has(e, next + 1, 1217, 'v') && b2 != '\0' &&
                FindChar(b2, "qco") != 0)) {
            s.auxSeen = true;
            if (g.firstAuxiliaryWord == 0) g.firstAuxiliaryWord = mainAt;
          }
        } else if (Has(e, next, 3, 'f')) {
          s.auxSeen = true;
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
    std::memset(e->words[s.slotWord[0]].code, ' ', 27);
    std::memcpy(e->words[s.slotWord[0]].code, "v30000rd", 8);
  }
  if (s.beAdjectiveTo) code[8] = '1';
  if (!f.M && !f.E && !f.infinitive && !f.P && !f.future && !f.conditional &&
      (s.verbalCount != 1 || !HasOneOf(e, s.lastWord, 2, "234")))
    f.M = true;
  int16_t toHead = 0;
  if (s.toFound && !probe) {
    RewriteToConstruction(e, s, f, perfect, &toHead);
    s.lastWord = toHead;
  }
  // Tail.
  const int16_t last = s.lastWord;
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
  if (code[5] == '\xE1') code[15] = 'd';
  if (p == 52) code[1276] = '-';
  if (code[4] == 'c' || code[4] == 'f') code[3] = '0';
  if (code[5] == 'C') code[5] = 'c';
  if (s.connectorKind == 5) code[4] = 'C';
  if (Has(e, s.slotWord[0], 1144, '2')) code[1143] = '2';
  for (int q : {1320, 1327, 1265, 1163, 1312, 1185, 1186, 1187, 1188, 1189, 1190, 1191, 1192, 1126, 1124, 1123, 1232,
                1101})
    code[q - 1] = lw[q - 1];
  // The group-start mark (0x02 0x02 before the group's first word) is left
  // out until the transfer that takes it off again runs: the output prints
  // each 0x02 as an apostrophe.
  char& kind = code[1325];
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
  if (toHead != 0) *start = *groupFirst = s.slotWord[0];
  return 1;
}

bool IsE(char* slot) {
  if (slot[0] == 'z') slot[0] = 'e';
  return slot[0] == 'e';
}
bool IsV(const char* slot) { return slot[0] == 'v' || slot[0] == 'i'; }
bool Is(const char* slot, char c, char sub) { return slot[0] == c && slot[1] == sub; }
bool IsV6(const char* slot) { return (slot[0] == 'v' || slot[0] == 'i') && slot[1] == '6'; }

// The infinitive after a future, modal or conditional auxiliary (patterns 17, 26, 38).
bool IsPlainInfinitive(char* slot) {
  if (slot[0] == 'i')
    return slot[3] == 'p' || slot[3] == 'r' || slot[3] == kE9 || (IsDigit16(slot[1]) && slot[6] != 'p');
  if (slot[0] == 'z' && (slot[1] == 'i' || (slot[1] == '6' && slot[6] != 'p'))) {
    slot[0] = 'v';
    return true;
  }
  return false;
}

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
        if (Is(b, 'i', '1')) return 18;
        if (IsPlainInfinitive(b)) return 17;
      }
      if (Is(a, 'v', '3')) {
        if (b[0] == 'i' && b[12] == '2') return 50;
        if (IsPlainInfinitive(b)) return 38;
      }
      if (Is(a, 'v', '4')) {
        if (b[0] == 'i' && b[12] == '2') return 51;
        if (IsPlainInfinitive(b)) return 26;
      }
      if (IsV(a) && a[1] == '5' && IsPlainInfinitive(b)) return (hints & 1) != 0 ? 34 : 36;
      if (IsV6(a) && IsE(b)) return 5;
      if ((a[0] == 'v' || a[0] == 'i' || a[0] == 'z') && a[1] == '0' && a[12] == 'g' && IsE(b)) return 46;
      return 0;
    default:
      if (a[0] == 'e') return 4;
      if (a[0] == 'g') return 12;
      if (a[0] == 'z') {
        a[0] = 'v';
        return 1;
      }
      if (IsV(a)) return 1;
      return 0;
  }
}

}  // namespace

void NormaliseChainSlot(CEngine* e, char* code) {
  if (HasCodeClass(e, code, '7')) SelectVerbClass(e, code);
  char key[5] = {code[0], code[1], '=', '\0', '\0'};
  if (IsFiniteVerbCode(code)) {
    key[2] = code[4] != '0' ? code[4] : code[6];
    key[3] = '=';
  }
  const char* hit = std::strstr(kPairTable, key);
  if (hit == nullptr) return;
  const char* pair = hit + std::strlen(key);
  if (code[0] == 'z' && FindChar(code[1], "5qmi") != 0) code[3] = kE9;
  code[0] = pair[0];
  code[1] = pair[1];
  if (code[0] == 'i' && code[3] == '0') code[3] = kE9;
}

int ClassifyAuxiliaryChain(CEngine*, char slots[][1537], int hints, int16_t* count) {
  const int top = *count < 5 ? *count : 5;
  int pattern = 0;
  int level = top;
  for (; level >= 1; --level) {
    pattern = ClassifyLevel(slots, level, hints);
    if (pattern != 0) break;
  }
  if (pattern == 0) {
    *count = 0;
    return 0;
  }
  *count = static_cast<int16_t>(level);
  for (int k = 0; k < level; ++k)
    if (slots[k][0] == 'i') slots[k][0] = 'v';
  return pattern;
}

void PlaceFiniteAuxiliary(CEngine* e, int16_t a, int16_t) {
  GroupAnalysis& g = e->groups;
  char* code = g.chainCodePointer;
  if (code == nullptr) return;
  g.chainStart = a;
  const char old = code[26];
  code[26] = '1';
  PutLetter(e, g.savedChainStart, 27, static_cast<char>('a' + (a - g.savedChainStart)));
  if (std::strcmp(WordOrDummy(e, a).translation, "@#") != 0) {
    const int16_t x = g.firstAuxiliaryWord;
    if (x != 0 && x == g.firstAdverbWord) {
      code[26] = static_cast<char>('a' + (x - g.savedChainStart));
    } else if (x != 0 && x != a && InSentence(e, x)) {
      code[26] = '2';
      e->words[x].code[0] = 'd';
      std::strcpy(e->words[x].translation, "@#");
    }
  }
  if (old == '6') code[26] = '0';
  g.firstAuxiliaryWord = 0;
}

int16_t BuildAuxiliaryGroup(CEngine* e, int16_t* start, int16_t* groupFirst, int16_t* head, char* code, int flags) {
  GroupAnalysis& g = e->groups;
  AuxChainState s;
  s.flags = flags;
  s.mode = (flags & kChainMode2) != 0 ? 2 : (flags & kChainMode1) != 0 ? 1 : 0;
  s.start = s.entryStart = *start;
  const int16_t callerHead = *head;
  const int16_t callerFirst = *groupFirst;
  g.firstAuxiliaryWord = 0;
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
      e->words[d].code[1] = '\xA8';
    } else {
      if (d != g.previousClauseEnd + 1) {
        int16_t found = 0;
        g_laterRules.selectVariantsByMarker(e, d, '\xFE', 0, &found);
      }
      SelectAdverbClass(e, e->words[d].code);
      KeepAdverbTranslations(e, d);
    }
  }
  if (Has(e, s.start, 1, 'v') && Has(e, s.start, 2, '1')) {
    if (s.mode == 0) s.mode = 2;
    else if (s.mode == 1) return Decline(s, start, groupFirst, head);
  }
  int16_t j;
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
  for (auto& slot : s.slotCode) NormaliseChainSlot(e, slot);
  while (s.verbalCount < kChainSlots && FindChar(s.slotCode[s.verbalCount][0], "viegz") != 0 &&
         !(s.toWord != 0 && s.verbalCount == s.toSlot))
    ++s.verbalCount;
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
    std::memcpy(e->words[s.slotWord[0]].code, "v30200rds ", 10);
    g_laterRules.setWordTranslation(e, s.slotWord[0], "deb", 904, 13);
    Vanish(e, s.betterAdverb);
    s.connectorKind = 8;
  }
  int16_t count = s.verbalCount;
  s.pattern = ClassifyAuxiliaryChain(e, s.slotCode, ((flags & kChainRecursive) != 0 ? 2 : 0) + (s.auxSeen ? 1 : 0),
                                     &count);
  s.verbalCount = count;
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
  if (s.finiteTemplate && (s.pattern == 1 || (s.toAfterFinite == 0 && !s.auxSeen)) && s.mode != 2 && !s.zTemplate)
    return Decline(s, start, groupFirst, head);
  // Adjustments.
  const int16_t lastVerbal = s.slotWord[s.verbalCount - 1];
  const int16_t w0 = s.start;
  const bool canAdverb = (Has(e, w0, 1, 'v') && Has(e, w0, 2, '3') && Has(e, w0, 7, 'p') && Has(e, w0, 8, 'c')) ||
                         (Has(e, w0, 2, '3') && HasOneOf(e, w0, 4, "13") && Has(e, w0, 7, 'r') && HasOneOf(e, w0, 8, "0 c"));
  if (s.hAdverb != 0 && (s.hAdverb > s.slotWord[1] || !canAdverb)) s.hAdverb = 0;
  auto dropAux = [&]() {
    s.auxSeen = false;
    g.firstAuxiliaryWord = 0;
  };
  if (const int16_t x = g.firstAuxiliaryWord; x != 0) {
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
          drop = ProbeVerbChain(e, 1, 0, static_cast<int16_t>(x + 1), 0) != 0;
          g.firstAdverbWord = adverb;
          g.savedChainStart = saved;
          g.chainCodePointer = code;
          g.firstAuxiliaryWord = x;
        }
      }
      if (drop) dropAux();
    }
    if (g.firstAuxiliaryWord != 0 && (flags & kChainAfterTo) != 0 && s.verbalCount == 1 && s0[1] == '1' &&
        g.firstAuxiliaryWord == s.slotWord[0] + 1)
      dropAux();
  }
  // "should" at the clause start reads "si".
  const int16_t sw0 = s.slotWord[0];
  if (s.pattern == 1 && (flags & kChainRecursive) == 0 && g_laterRules.isInQuestion(e, sw0) == 0 && !s.auxSeen &&
      Has(e, sw0, 2, '3') && Has(e, sw0, 9, 's') &&
      (sw0 == g.previousClauseEnd + 1 || (Has(e, sw0 - 1, 1, 'c') && Has(e, sw0 - 1, 2, '0')))) {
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
    if (a < lastVerbal) {
      if ((b2 != '\0' && FindChar(b2, "cqo") != 0) || (Has(e, a, 1, '0') && Has(e, a, 2, 'q'))) dropAux();
      else s.removedAux = x;
    } else if (b2 != '\0' && FindChar(b2, "qc") != 0) {
      dropAux();
    }
  }
  if (s.finiteTemplate && s.pattern == 1) {
    std::memcpy(s0, WordOrDummy(e, s.slotWord[0]).code, kCodeSize);
    NormaliseChainSlot(e, s0);
    if (s.zTemplate) s.finiteTemplate = false;
  }
  if (s.negationWord != 0 && s.negationWord > lastVerbal) s.negationWord = 0;
  // Dispatch: a lone verb form first looks for the group it continues.
  const int p = s.pattern;
  const bool lone = s.verbalCount == 1 || p == 16 || p == 14 || p == 8 || s.finiteTemplate;
  const char* lv = s.slotCode[s.verbalCount - 1];
  const bool haveLike = FindChar(lv[0], "vei") != 0 && lv[1] == '6';
  const bool causative = ((haveLike || lv[12] == 'g') && IsCausativeHave(e, s.start)) ||
                         (haveLike && IsHaveObjectPattern(e, s.start));
  if (!s.probe() && s.mode != 2 && lone && !causative) {
    const int search = 8 + ((p == 16 || p == 14 || p == 8) ? 4 : 0) + (s.finiteTemplate ? 16 : 0) +
                       ((flags & 0x40) != 0 ? 2 : (flags & 0x20) != 0 ? 1 : 0);
    const int16_t r = FindCoordinatedVerbGroup(e, s.slotWord[0], search);
    if (r != 0) return static_cast<int16_t>(GroupContinuation(e, s, r, start, groupFirst, head));
    const int kind = (flags & 0x40) != 0 ? 2 : (flags & 0x20) != 0 ? 1 : 0;
    if (FindCoordinatedPredicate(e, s.slotWord[0], kind + (s.finiteTemplate ? 16 : 0)) != 0 &&
        PredicateContinuation(e, s, start, groupFirst, head) != 0)
      return 1;
  }
  return static_cast<int16_t>(DirectContinuation(e, s, start, groupFirst, head, callerHead, callerFirst));
}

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
    if (!applied) code[18] = (code[8] == '1' || code[8] == '2') ? '0' : 't';
    if (b != 0 && b == R) MakeAdjectiveAt(e, b);
    if (pattern == 1 && (flags & (0x80 | 0x4000)) != 0) code[10] = kE9;
    code[15] = HasOneOf(e, m + 1, 1, "=p") ? '0' : 'Y';
    if (InSentence(e, m + 1) && IsAdjectiveCode(e, e->words[m + 1].code) && BlockLetter(e, static_cast<int16_t>(m + 1), 'a', 6) == 'c' &&
        !(IsAdverbCodeAt(e, static_cast<int16_t>(m + 1), false) && BlockLetter(e, static_cast<int16_t>(m + 1), 'd', 2) == 'g'))
      MakeAdjectiveAt(e, static_cast<int16_t>(m + 1));
    auto connected = [&](int16_t i) {
      g_laterRules.setWordTranslation(e, i, Has(e, i, 5, 'l') ? "conectad" : "desconectad", 601, 1);
      std::memcpy(e->words[i].code, "a0000000a ", 10);
    };
    if (prep(R) && HasOneOf(e, R, 5, "lc") && HasOneOf(e, R + 1, 1, ".,;()cjp")) {
      code[13] = 'r';
      const bool second = Has(e, R + 1, 1, 'c') && prep(static_cast<int16_t>(R + 2)) && HasOneOf(e, R + 2, 5, "lc");
      connected(R);
      if (second) connected(static_cast<int16_t>(R + 2));
    }
    if (Has(e, m + 1, 1, 'c') && Has(e, m + 1, 5, 'c')) {
      PutLetter(e, m + 1, 1, 'd');
      g_laterRules.setWordTranslation(e, static_cast<int16_t>(m + 1), "s\xA2lo", kFixed, 0);
    }
    code[1208] = 'r';
    return;
  }
  if (HasOneOf(e, W, 2, "234")) {
    if (pattern == 1) code[9] = 'a';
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
  int16_t start = a, first = a, head = a;
  const int16_t built = BuildAuxiliaryGroup(e, &start, &first, &head, local, kChainProbe);
  g.chainCodePointer = savedPointer;
  g.firstAuxiliaryWord = savedAux;
  if (mode == 1) return built != 0 ? head : 0;
  if (mode == 0) return built != 0 && head == h ? 1 : 0;
  return 0;
}

void MakeCoordinatedVerbGroup(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  char code[kCode];
  std::memcpy(code, e->blankCode, kCode);
  const char* w = e->words[i].code;
  code[0] = 'v';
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
    g_laterRules.setVerbTransitivity(e, i, ' ', 1);
  }
  PushGroup(e, code, i, i);
  AddPredicate(e, 0);
}

}  // namespace en_es
