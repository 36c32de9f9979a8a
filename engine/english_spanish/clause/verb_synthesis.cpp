// The Spanish verb group of one verb element: the form code of the word that
// carries the tense, the auxiliary "h" and the English auxiliaries emptied.
#include "engine/english_spanish/clause/verb_synthesis.h"

#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr int16_t kAuxiliaryParadigm = 901;  // the stem "h"
constexpr int16_t kSilentParadigm = 902;     // an English auxiliary without text
constexpr char kAuxiliaryStem[] = "h";
constexpr const char* kVerbLetters = "vizge";

bool Is(const CEngine* e, int16_t w, int p, char c) { return Has(e, w, p, c); }
bool Any(const CEngine* e, int16_t w, int p, const char* set) { return HasOneOf(e, w, p, set); }

int16_t FirstParadigm(CEngine* e, int16_t w) { return InSentence(e, w) ? e->words[w].paradigms[0] : 0; }
int16_t FirstForm(CEngine* e, int16_t w) { return InSentence(e, w) ? e->words[w].forms[0] : 0; }
bool HasVerbParadigm(CEngine* e, int16_t w) { return InSentence(e, w) && IsVerbParadigm(e, FirstParadigm(e, w)); }

// The fixed-text form of word w: its inflected leading item.
void Freeze(CEngine* e, int16_t w) {
  if (!InSentence(e, w)) return;
  char text[kWordTranslationSize];
  g_synthesisHooks.takeInflectedPrefix(e, w, text, 1);
  g_synthesisHooks.setWordTranslation(e, w, text, kFixedParadigm, 0);
}

// The leading item of word w's inflected translation, in out.
void LeadingText(CEngine* e, int16_t w, char* out) {
  out[0] = '\0';
  if (InSentence(e, w)) g_synthesisHooks.takeInflectedPrefix(e, w, out, 1);
}

// The text joined (code 1) in front of word w's own text in its first
// variant, inflected; empty when nothing is joined there. The word's own text
// is not part of it: the auxiliary that takes the word's place must not find
// its own text in front of it.
void JoinedLeadingText(CEngine* e, int16_t w, char* out) {
  out[0] = '\0';
  if (!InSentence(e, w)) return;
  const char* t = e->words[w].translation;
  const void* join = std::memchr(t, '\x01', std::strcspn(t, "#"));
  if (join != nullptr) g_synthesisHooks.takeInflectedPrefix(e, w, out, 1);
}

void GiveAuxiliary(CEngine* e, int16_t w, int16_t form) {
  g_synthesisHooks.setWordTranslation(e, w, kAuxiliaryStem, kAuxiliaryParadigm, form);
}

// Every verb item of word w loses its +1000 or +2000 flag.
void DropFormFlags(CEngine* e, int16_t w) {
  if (!InSentence(e, w)) return;
  WordRecord& r = e->words[w];
  for (int j = 0; j < kWordArraySize - 1; ++j)
    if (IsVerbParadigm(e, r.paradigms[j]) && r.forms[j] > 1000) r.forms[j] = int16_t(r.forms[j] % 1000);
}

bool IsEmptyFixed(CEngine* e, int16_t w) {
  return FirstParadigm(e, w) == kFixedParadigm && std::strcmp(e->words[w].translation, "#") == 0;
}

}  // namespace

namespace {

// The words of one verb group and what its head word says.
struct VerbGroup {
  int16_t S = 0;   // the first word
  int16_t E = 0;   // the head word
  int16_t V = 0;   // the verb word (the head, or the last verb before it)
  bool inE = false;
  bool split = false;
  int16_t F0 = 0;  // the first verb word, which carries the tense
  int16_t M = 0;   // the modal ('m' at 1276)
  int16_t P6 = 0, E1 = 0, I1 = 0, G6 = 0;  // the "v6", "e1", "i1" and "g6" words
  int16_t X = 0;   // the first of those after F0
  // Features of the head word.
  bool passive = false, reflexive = false, future = false, continuous = false, infinitive = false;
  bool perfectContinuous = false, perfect = false, progressive = false, simple = false;
  bool nMark = false, pMark = false, unmarked = false, anyPerfect = false;
};

// The first verb word and the words of each kind after it.
void FindChainWords(CEngine* e, VerbGroup& g) {
  const int16_t S = g.S, E = g.E;
  g.F0 = S;
  if (S < E && !Any(e, S, 1, kVerbLetters)) {
    g.F0 = E;
    for (int16_t j = int16_t(S + 1); j < E; ++j)
      if (Any(e, j, 1, kVerbLetters)) {
        g.F0 = j;
        break;
      }
  }
  g.M = Is(e, g.F0, 1276, 'm') ? g.F0 : 0;
  for (int16_t j = int16_t(g.F0 + 1); j < E; ++j) {
    bool kind = false;
    if (Is(e, j, 1276, 'm')) g.M = j, kind = true;
    const char c = LetterAt(e, j, 1), s = LetterAt(e, j, 2);
    if (c == 'v' && s == '6') g.P6 = j, kind = true;
    if (c == 'e' && s == '1') g.E1 = j, kind = true;
    if (c == 'i' && s == '1') g.I1 = j, kind = true;
    if (c == 'g' && s == '6') g.G6 = j, kind = true;
    if (c == 'g' && s == '1') kind = true;
    if (kind && g.X == 0) g.X = j;
  }
}

void ReadHeadFeatures(CEngine* e, VerbGroup& g) {
  const int16_t E = g.E, F0 = g.F0;
  const bool inE = g.inE;
  g.passive = inE && Is(e, E, 4, 'p');
  g.reflexive = inE && Is(e, E, 4, 'r');
  g.future = inE && Is(e, E, 5, 'f') && !g.passive && !g.reflexive;
  g.continuous = inE && (Is(e, E, 5, 'c') || (E != F0 && Is(e, F0, 1, 'v') && Is(e, F0, 2, '4')));
  g.infinitive = inE && Is(e, E, 1, 'i');
  g.perfectContinuous = inE && Is(e, E, 7, 'p') && Is(e, E, 8, 'c');
  g.perfect = inE && Is(e, E, 7, 'p') && !g.perfectContinuous;
  g.progressive = inE && Is(e, E, 8, 'c') && !g.perfectContinuous;
  g.simple = inE && !Is(e, E, 7, 'p') && !Is(e, E, 8, 'c');
  g.nMark = inE && Is(e, E, 1262, 'n');
  g.pMark = inE && Is(e, E, 1262, 'p');
  g.unmarked = inE && !Any(e, E, 6, "arx") && !g.split;
  g.anyPerfect = g.perfect || g.perfectContinuous;
}

// Head word choice: the progressive's form moves on to the next verb word;
// the verb word's complement variants. A verb word that is the element's
// only one (the infinitive of "be going to") has nowhere to move its form
// to and stays a verb: frozen, it could take no enclitic ("voy a verla").
void ChooseHeadWord(CEngine* e, const VerbGroup& g) {
  const int16_t V = g.V;
  if (g.progressive && g.unmarked) {
    const int16_t v = g.E1 ? g.E1 : g.I1 ? g.I1 : g.F0;
    if (v != V && HasVerbParadigm(e, v)) {
      const int16_t f = FirstForm(e, v);
      Freeze(e, v);
      int16_t target = V;
      for (int16_t j = int16_t(v + 1); j < V; ++j)
        if (HasVerbParadigm(e, j)) {
          target = j;
          break;
        }
      g_synthesisHooks.setWordFormCode(e, target, f);
    }
  }
  const int16_t U = V;
  if (!g.unmarked) {
    if (!g_synthesisHooks.selectComplementVariants(e, U, 5)) {
      if (Is(e, U, 7, 'b') && !Any(e, U, 9, "fb")) g_synthesisHooks.dropComplementVariants(e, U, 2);
      g_synthesisHooks.setVerbTransitivity(e, U, ' ', 1);
    }
    if (InSentence(e, U)) g_synthesisHooks.filterVariantsByMarker(e, 0, '=', U);
  } else {
    g_synthesisHooks.dropComplementVariants(e, U, 5);
  }
  if (g.M != 0 && g.M == g.F0) PutLetter(e, g.E, 5, '0');
}

// Person and number: the shift D inside a block of six forms.
int PersonShift(CEngine* e, const VerbGroup& g) {
  const int16_t E = g.E;
  char c = LetterAt(e, E, 1299);
  if (c != 'e' && c != 'm') c = LetterAt(e, E, 3);
  if (c != 'e' && c != 'm') c = (!g.reflexive || Any(e, E, 5, "mwh")) ? 'e' : 'm';
  char p = LetterAt(e, E, 1298);
  if (p < '1' || p > '3') p = LetterAt(e, E, 2);
  if (p < '1' || p > '3') p = '3';
  int D = (p - '1') - 5 + (c == 'm' ? 3 : 0);
  if (g.infinitive) D = -3;
  return D;
}

// Future perfect: the tense moves to the next word of the chain.
void MoveFutureTense(CEngine* e, VerbGroup& g) {
  const int16_t f = FirstForm(e, g.F0);
  char T[kWordTranslationSize];
  LeadingText(e, g.F0, T);
  g_synthesisHooks.setWordTranslation(e, g.F0, "", kFixedParadigm, 0);
  const int16_t Y = g.X ? g.X : g.V;
  g_synthesisHooks.setWordFormCode(e, Y, f);
  g_synthesisHooks.prependTextToTranslation(e, Y, T, 0, 0);
  g.F0 = Y;
  if (g.I1 == Y) g.I1 = 0;
  if (g.P6 == Y) g.P6 = 0;
  if (g.G6 == Y) g.G6 = 0;
}

// The form number of the tense word of a perfect chain before the person
// shift; D becomes 0 where the form takes no shift.
int PerfectTenseForm(CEngine* e, const VerbGroup& g, int* D) {
  const int16_t E = g.E;
  int n = FirstForm(e, g.F0);
  while (n > 1000) n -= 1000;
  if (g.infinitive || n == 1) {
    *D = 0;
  } else if (Is(e, E, 1337, 's')) {
    n = (n > 37 || (g.passive && g.pMark && g.anyPerfect)) ? 43 : 37;
  } else if ((n > 49 && n < 56) || g.continuous) {
    n = 55;
  } else if (g.passive && g.pMark && g.anyPerfect) {
    n = 19;
  } else if (g.passive) {
    n = g.simple ? 25 : (Is(e, E, 1233, 'o') ? 55 : 19);
  } else {
    n = (Any(e, E, 1233, "lo") || g.future) ? 7 : 13;
  }
  if (n != 7 && n != 13 && n != 19 && n != 37 && n != 55 && n != 25 && n != 43) *D = 0;
  return n;
}

// The auxiliary "h" of a perfect chain and the form of the tense word; A is
// the participle word, H the first verb word after it.
void PlacePerfectAuxiliary(CEngine* e, VerbGroup& g, int16_t A, int16_t H, int D) {
  const int16_t E = g.E;
  const int n = PerfectTenseForm(e, g, &D);
  bool placed = false;
  if (g.P6 == 0 && g.G6 != 0) {
    GiveAuxiliary(e, g.G6, 1);
    placed = true;
  }
  if (g.P6 != 0) {
    if (Is(e, g.F0, 2, '4') && !Any(e, E, 1144, "58")) {
      // The auxiliary moves to P6: when the chain already gave F0 the "h",
      // F0 keeps only what is joined in front of it ("would have come":
      // habria venido, one "habria").
      const bool hadAuxiliary = FirstParadigm(e, g.F0) == kAuxiliaryParadigm;
      GiveAuxiliary(e, g.P6, FirstForm(e, g.F0));
      if (hadAuxiliary) {
        char T[kWordTranslationSize];
        JoinedLeadingText(e, g.F0, T);
        g_synthesisHooks.setWordTranslation(e, g.F0, T, kFixedParadigm, 0);
      } else {
        Freeze(e, g.F0);
      }
      g.F0 = g.P6;
    } else {
      GiveAuxiliary(e, g.P6, 1);
      placed = true;
    }
  }
  if (Any(e, E, 5, "mwh") || placed) return;
  const int16_t form = int16_t(n + D);
  const int16_t F0 = g.F0;
  if (g.M) {
    g_synthesisHooks.setWordFormCode(e, F0, form);
  } else if (g.passive && g.pMark && g.anyPerfect) {
    // A negation alone ("has not seen") keeps the ordinary path: frozen,
    // the auxiliary would lose its verb item and with it the clitics
    // ("no lo ha visto"), and "been" would take the imperfect.
    Freeze(e, A);
    g_synthesisHooks.setWordFormCode(e, H, form);
  } else if (InSentence(e, F0)) {
    char T[kWordTranslationSize];
    // The chain already gave the perfect auxiliary its "h": only what is
    // joined in front of it moves before the new auxiliary.
    if (g.anyPerfect)
      JoinedLeadingText(e, F0, T);
    else
      LeadingText(e, F0, T);
    if (g.anyPerfect)
      GiveAuxiliary(e, F0, form);
    else
      g_synthesisHooks.setWordTranslation(e, F0, "", kSilentParadigm, form);
    g_synthesisHooks.prependTextToTranslation(e, F0, T, 0, 0);
  }
}

// The tense word of the chain: a frozen "i1" word of a marked future or
// continuous, or the perfect's auxiliary.
void SetTenseWord(CEngine* e, VerbGroup& g, int D) {
  const int16_t E = g.E, V = g.V;
  const int16_t A = g.P6 ? g.P6 : g.G6 ? g.G6 : g.anyPerfect ? g.F0 : 0;
  int16_t H = 0;
  for (int16_t j = A ? int16_t(A + 1) : (g.M ? g.M : V); j >= 1 && j < E; ++j)
    if (Any(e, j, 1, kVerbLetters) && e->words[j].translation[0] != '\0') {
      H = j;
      break;
    }
  if (!g.anyPerfect || g.F0 >= V) {
    if (Any(e, E, 6, "arx") && !g.split && !Is(e, E, 1233, 'l') && g.I1 && (g.future || g.continuous) &&
        (g.M == 0 || g.I1 < g.M))
      Freeze(e, g.I1);
  } else if (!(Is(e, E, 1337, 's') && !Any(e, E, 5, "mwh") && g.future && g.unmarked)) {
    PlacePerfectAuxiliary(e, g, A, H, D);
  }
}

// Coordinated verbs sharing one chain: the English auxiliaries the members
// share lose their text or their form flags.
void ShareCoordinatedChain(CEngine* e, const VerbGroup& g) {
  const int16_t E = g.E, F0 = g.F0;
  const char a = LetterAt(e, E, 1323);
  const char q2 = LetterAt(e, E, 1302), q3 = LetterAt(e, E, 1303);
  const int chain = (a == 'e' || a == 'c' || (unsigned char)LetterAt(e, E, 1304) > 'a') && q2 >= '0' && q2 <= '9'
                        ? q2 - '0'
                        : 0;
  if (chain < 1) {
    // Only the words up to the chain's first count (none for a blank) lose
    // their flags: a pronominal verb of its own keeps its clitic ("se sienta").
    const int16_t shared = q2 >= '0' && q2 <= '9' ? int16_t(q2 - '0') : int16_t(0);
    for (int16_t w = F0; w >= 1 && w <= shared && w <= E; ++w)
      if (Any(e, w, 1, "viegz")) DropFormFlags(e, w);
  } else if (q3 >= '0' && q3 <= '9') {
    int16_t start = F0;
    if (!g.infinitive)
      while (start < E && !HasVerbParadigm(e, start)) ++start;
    int keep = q3 - q2 - 1;
    if (g.M == 0 && g.unmarked && q3 == q2 + 1 && g.perfect) keep = 1;
    int16_t kept = E;  // the first word that keeps its translation
    for (int16_t w = int16_t(E - 1); w >= start && keep > 0; --w)
      if (Any(e, w, 1, "viegz")) {
        kept = w;
        --keep;
      }
    for (int16_t w = start; w >= 1 && w < kept; ++w) {
      if (!Any(e, w, 1, "viegz")) continue;
      char T[kWordTranslationSize] = "";
      if (w == F0) LeadingText(e, w, T);
      g_synthesisHooks.setWordTranslation(e, w, T, kFixedParadigm, 0);
    }
  }
}

// Present passive: "is eaten" gives the present of the participle's verb.
// A "do" chain ('d' at 25, one auxiliary at 1303: "did not eat") has 'p'
// at 4 for its past, not for a passive: its preterite stays.
void ApplyPresentPassive(CEngine* e, const VerbGroup& g) {
  const int16_t E = g.E, M = g.M;
  const bool doChain = Is(e, E, 25, 'd') && Is(e, E, 1303, '1');
  const bool passivePresent =
      g.passive && !doChain && !Any(e, E, 5, "mwh") && !g.perfect && (!g.progressive || M) &&
      !g.perfectContinuous && !g.continuous && !Is(e, E, 14, 'r') && !Is(e, E, 1209, 'r') && !Is(e, E, 8, 'h') &&
      !Any(e, M, 2, "16") && !Any(e, E, 1329, "bce") && (Any(e, E, 1304, "0 ") || Is(e, E, 1304, '1')) &&
      (g.nMark || g.pMark);
  if (!passivePresent) return;
  int16_t w = g.F0;
  while (w < E && (!Any(e, w, 1, "viegz") || IsEmptyFixed(e, w))) ++w;
  const int16_t item = g_synthesisHooks.findVerbVariant(e, w, -1);
  if (item >= 1 && item < kWordArraySize && InSentence(e, w)) {
    const int f = e->words[w].forms[item - 1] % 1000;
    if (f >= 20 && f <= 25) g_synthesisHooks.setWordFormCode(e, w, int16_t(f - 6));
  }
}

}  // namespace

void SynthesizeVerbGroup(CEngine* e, int16_t k) {
  ClauseWorkspace& cw = e->clause;
  if (k < 1 || k >= kElementSlots) return;
  VerbGroup g;
  g.S = cw.elementStart[k];
  g.E = cw.elementHead[k];
  const int16_t E = g.E;
  g.inE = InSentence(e, E);

  // Preparation.
  if (Is(e, E, 6, 'r')) PutLetter(e, E, 6, 'a');
  g.V = E;
  if (!(Is(e, E, kPosVerbChainMark, '0') || Is(e, E, kPosVerbChainMark, ' '))) {
    g.V = 0;
    for (int16_t j = int16_t(E - 1); j >= g.S && j >= 1; --j)
      if (Any(e, j, 1, "vie")) {
        g.V = j;
        break;
      }
  }
  const int16_t V = g.V;
  g.split = V != E;
  if (Is(e, E, 1277, '+')) return;
  if (Is(e, E, 1, 'e')) {
    g_synthesisHooks.selectComplementVariants(e, V, 5);
    if (Is(e, V, 7, 'b') && !Any(e, V, 9, "fb")) g_synthesisHooks.dropComplementVariants(e, V, 2);
    return;
  }
  SaveGroupState(e, k);
  PutLetter(e, E, 1277, '+');
  FindChainWords(e, g);
  ReadHeadFeatures(e, g);

  ChooseHeadWord(e, g);
  const int D = PersonShift(e, g);
  if (g.future && g.anyPerfect) MoveFutureTense(e, g);
  SetTenseWord(e, g, D);
  ShareCoordinatedChain(e, g);
  ApplyPresentPassive(e, g);
  if (g.M) PutLetter(e, E, 5, 'm');

  if (g.infinitive && g.unmarked && Is(e, E, 1286, 'g')) {
    int16_t P = 61;
    const WordRecord& r = e->words[E];
    for (int j = 0; j < kWordArraySize - 1; ++j)
      if (IsVerbParadigm(e, r.paradigms[j])) P = r.forms[j];
    g_synthesisHooks.setWordFormCode(e, E, 61);
    g_synthesisHooks.getWordInflected(e, E);
    g_synthesisHooks.prependWordToTranslation(e, E, kAuxiliaryStem, kAuxiliaryParadigm, P);
    PutLetter(e, E, 6, 'a');
  }
  RestoreGroupState(e, k, 0, 0);
}

}  // namespace en_es
