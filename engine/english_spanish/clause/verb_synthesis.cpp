// The Spanish verb group of one verb element: the form code of the word that
// carries the tense, the auxiliary "h" and the English auxiliaries emptied.
#include "engine/english_spanish/clause/verb_synthesis.h"

#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/clause/clause_stand_ins.h"
#include "engine/english_spanish/core/core_stand_ins.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_forms.h"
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
  TakeInflectedPrefix(e, w, text, 1);
  SetWordTranslation(e, w, text, kFixedParadigm, 0);
}

// The leading item of word w's inflected translation, in out.
void LeadingText(CEngine* e, int16_t w, char* out) {
  out[0] = '\0';
  if (InSentence(e, w)) TakeInflectedPrefix(e, w, out, 1);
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
  if (join != nullptr) TakeInflectedPrefix(e, w, out, 1);
}

void GiveAuxiliary(CEngine* e, int16_t w, int16_t form) {
  SetWordTranslation(e, w, kAuxiliaryStem, kAuxiliaryParadigm, form);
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

void SynthesizeVerbGroup(CEngine* e, int16_t k) {
  ClauseWorkspace& cw = e->clause;
  if (k < 1 || k >= kElementSlots) return;
  const int16_t S = cw.elementStart[k];
  const int16_t E = cw.elementHead[k];
  const bool inE = InSentence(e, E);

  // Preparation.
  if (Is(e, E, 6, 'r')) PutLetter(e, E, 6, 'a');
  int16_t V = E;
  if (!(Is(e, E, 1329, '0') || Is(e, E, 1329, ' '))) {
    V = 0;
    for (int16_t j = int16_t(E - 1); j >= S && j >= 1; --j)
      if (Any(e, j, 1, "vie")) {
        V = j;
        break;
      }
  }
  const bool split = V != E;
  if (Is(e, E, 1277, '+')) return;
  if (Is(e, E, 1, 'e')) {
    SelectComplementVariants(e, V, 5);
    if (Is(e, V, 7, 'b') && !Any(e, V, 9, "fb")) DropComplementVariants(e, V, 2);
    return;
  }
  SaveGroupState(e, k);
  PutLetter(e, E, 1277, '+');

  int16_t F0 = S;
  if (S < E && !Any(e, S, 1, kVerbLetters)) {
    F0 = E;
    for (int16_t j = int16_t(S + 1); j < E; ++j)
      if (Any(e, j, 1, kVerbLetters)) {
        F0 = j;
        break;
      }
  }
  int16_t M = Is(e, F0, 1276, 'm') ? F0 : 0;
  int16_t P6 = 0, E1 = 0, I1 = 0, G6 = 0, X = 0;
  for (int16_t j = int16_t(F0 + 1); j < E; ++j) {
    bool kind = false;
    if (Is(e, j, 1276, 'm')) M = j, kind = true;
    const char c = LetterAt(e, j, 1), s = LetterAt(e, j, 2);
    if (c == 'v' && s == '6') P6 = j, kind = true;
    if (c == 'e' && s == '1') E1 = j, kind = true;
    if (c == 'i' && s == '1') I1 = j, kind = true;
    if (c == 'g' && s == '6') G6 = j, kind = true;
    if (c == 'g' && s == '1') kind = true;
    if (kind && X == 0) X = j;
  }

  // Features of the head word.
  const bool passive = inE && Is(e, E, 4, 'p');
  const bool reflexive = inE && Is(e, E, 4, 'r');
  const bool future = inE && Is(e, E, 5, 'f') && !passive && !reflexive;
  const bool continuous = inE && (Is(e, E, 5, 'c') || (E != F0 && Is(e, F0, 1, 'v') && Is(e, F0, 2, '4')));
  const bool infinitive = inE && Is(e, E, 1, 'i');
  const bool perfectContinuous = inE && Is(e, E, 7, 'p') && Is(e, E, 8, 'c');
  const bool perfect = inE && Is(e, E, 7, 'p') && !perfectContinuous;
  const bool progressive = inE && Is(e, E, 8, 'c') && !perfectContinuous;
  const bool simple = inE && !Is(e, E, 7, 'p') && !Is(e, E, 8, 'c');
  const bool nMark = inE && Is(e, E, 1262, 'n');
  const bool pMark = inE && Is(e, E, 1262, 'p');
  const bool unmarked = inE && !Any(e, E, 6, "arx") && !split;
  const bool anyPerfect = perfect || perfectContinuous;

  // Head word choice.
  if (progressive && unmarked) {
    const int16_t v = E1 ? E1 : I1 ? I1 : F0;
    if (HasVerbParadigm(e, v)) {
      const int16_t f = FirstForm(e, v);
      Freeze(e, v);
      int16_t target = V;
      for (int16_t j = int16_t(v + 1); j < V; ++j)
        if (HasVerbParadigm(e, j)) {
          target = j;
          break;
        }
      SetWordFormCode(e, target, f);
    }
  }
  const int16_t U = V;
  if (!unmarked) {
    if (!SelectComplementVariants(e, U, 5)) {
      if (Is(e, U, 7, 'b') && !Any(e, U, 9, "fb")) DropComplementVariants(e, U, 2);
      SetVerbTransitivity(e, U, ' ', 1);
    }
    if (InSentence(e, U)) FilterVariantsByMarker(e, 0, '=', U);
  } else {
    DropComplementVariants(e, U, 5);
  }
  if (M != 0 && M == F0) PutLetter(e, E, 5, '0');

  // Person and number: D moves inside a block of six.
  char c = LetterAt(e, E, 1299);
  if (c != 'e' && c != 'm') c = LetterAt(e, E, 3);
  if (c != 'e' && c != 'm') c = (!reflexive || Any(e, E, 5, "mwh")) ? 'e' : 'm';
  char p = LetterAt(e, E, 1298);
  if (p < '1' || p > '3') p = LetterAt(e, E, 2);
  if (p < '1' || p > '3') p = '3';
  int D = (p - '1') - 5 + (c == 'm' ? 3 : 0);
  if (infinitive) D = -3;

  // Future perfect: the tense moves to the next word of the chain.
  if (future && anyPerfect) {
    const int16_t f = FirstForm(e, F0);
    char T[kWordTranslationSize];
    LeadingText(e, F0, T);
    SetWordTranslation(e, F0, "", kFixedParadigm, 0);
    const int16_t Y = X ? X : V;
    SetWordFormCode(e, Y, f);
    PrependTextToTranslation(e, Y, T, 0, 0);
    F0 = Y;
    if (I1 == Y) I1 = 0;
    if (P6 == Y) P6 = 0;
    if (G6 == Y) G6 = 0;
  }

  const int16_t A = P6 ? P6 : G6 ? G6 : anyPerfect ? F0 : 0;
  int16_t H = 0;
  for (int16_t j = A ? int16_t(A + 1) : (M ? M : V); j >= 1 && j < E; ++j)
    if (Any(e, j, 1, kVerbLetters) && e->words[j].translation[0] != '\0') {
      H = j;
      break;
    }

  int n = 0;
  if (!anyPerfect || F0 >= V) {
    if (Any(e, E, 6, "arx") && !split && !Is(e, E, 1233, 'l') && I1 && (future || continuous) && (M == 0 || I1 < M))
      Freeze(e, I1);
  } else if (!(Is(e, E, 1337, 's') && !Any(e, E, 5, "mwh") && future && unmarked)) {
    n = FirstForm(e, F0);
    while (n > 1000) n -= 1000;
    if (infinitive || n == 1) {
      D = 0;
    } else if (Is(e, E, 1337, 's')) {
      n = (n > 37 || (passive && pMark && anyPerfect)) ? 43 : 37;
    } else if ((n > 49 && n < 56) || continuous) {
      n = 55;
    } else if (passive && pMark && anyPerfect) {
      n = 19;
    } else if (passive) {
      n = simple ? 25 : (Is(e, E, 1233, 'o') ? 55 : 19);
    } else {
      n = (Any(e, E, 1233, "lo") || future) ? 7 : 13;
    }
    if (n != 7 && n != 13 && n != 19 && n != 37 && n != 55 && n != 25 && n != 43) D = 0;

    bool placed = false;
    if (P6 == 0 && G6 != 0) {
      GiveAuxiliary(e, G6, 1);
      placed = true;
    }
    if (P6 != 0) {
      if (Is(e, F0, 2, '4') && !Any(e, E, 1144, "58")) {
        // The auxiliary moves to P6: when the chain already gave F0 the "h",
        // F0 keeps only what is joined in front of it ("would have come":
        // habria venido, one "habria").
        const bool hadAuxiliary = FirstParadigm(e, F0) == kAuxiliaryParadigm;
        GiveAuxiliary(e, P6, FirstForm(e, F0));
        if (hadAuxiliary) {
          char T[kWordTranslationSize];
          JoinedLeadingText(e, F0, T);
          SetWordTranslation(e, F0, T, kFixedParadigm, 0);
        } else {
          Freeze(e, F0);
        }
        F0 = P6;
      } else {
        GiveAuxiliary(e, P6, 1);
        placed = true;
      }
    }
    if (!Any(e, E, 5, "mwh") && !placed) {
      const int16_t form = int16_t(n + D);
      if (M) {
        SetWordFormCode(e, F0, form);
      } else if (passive && pMark && anyPerfect) {
        // A negation alone ("has not seen") keeps the ordinary path: frozen,
        // the auxiliary would lose its verb item and with it the clitics
        // ("no lo ha visto"), and "been" would take the imperfect.
        Freeze(e, A);
        SetWordFormCode(e, H, form);
      } else if (InSentence(e, F0)) {
        char T[kWordTranslationSize];
        // The chain already gave the perfect auxiliary its "h": only what is
        // joined in front of it moves before the new auxiliary.
        if (anyPerfect)
          JoinedLeadingText(e, F0, T);
        else
          LeadingText(e, F0, T);
        if (anyPerfect)
          GiveAuxiliary(e, F0, form);
        else
          SetWordTranslation(e, F0, "", kSilentParadigm, form);
        PrependTextToTranslation(e, F0, T, 0, 0);
      }
    }
  }

  // Coordinated verbs sharing one chain.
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
    if (!infinitive)
      while (start < E && !HasVerbParadigm(e, start)) ++start;
    int keep = q3 - q2 - 1;
    if (M == 0 && unmarked && q3 == q2 + 1 && perfect) keep = 1;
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
      SetWordTranslation(e, w, T, kFixedParadigm, 0);
    }
  }

  // Present passive: "is eaten" gives the present of the participle's verb.
  // A "do" chain ('d' at 25, one auxiliary at 1303: "did not eat") has 'p'
  // at 4 for its past, not for a passive: its preterite stays.
  const bool doChain = Is(e, E, 25, 'd') && Is(e, E, 1303, '1');
  const bool passivePresent =
      passive && !doChain && !Any(e, E, 5, "mwh") && !perfect && (!progressive || M) && !perfectContinuous &&
      !continuous && !Is(e, E, 14, 'r') && !Is(e, E, 1209, 'r') && !Is(e, E, 8, 'h') && !Any(e, M, 2, "16") &&
      !Any(e, E, 1329, "bce") && (Any(e, E, 1304, "0 ") || Is(e, E, 1304, '1')) && (nMark || pMark);
  if (passivePresent) {
    int16_t w = F0;
    while (w < E && (!Any(e, w, 1, "viegz") || IsEmptyFixed(e, w))) ++w;
    const int16_t item = FindVerbVariant(e, w, -1);
    if (item >= 1 && item < kWordArraySize && InSentence(e, w)) {
      const int f = e->words[w].forms[item - 1] % 1000;
      if (f >= 20 && f <= 25) SetWordFormCode(e, w, int16_t(f - 6));
    }
  }
  if (M) PutLetter(e, E, 5, 'm');

  if (infinitive && unmarked && Is(e, E, 1286, 'g')) {
    int16_t P = 61;
    const WordRecord& r = e->words[E];
    for (int j = 0; j < kWordArraySize - 1; ++j)
      if (IsVerbParadigm(e, r.paradigms[j])) P = r.forms[j];
    SetWordFormCode(e, E, 61);
    GetWordInflected(e, E);
    PrependWordToTranslation(e, E, kAuxiliaryStem, kAuxiliaryParadigm, P);
    PutLetter(e, E, 6, 'a');
  }
  RestoreGroupState(e, k, 0, 0);
}

}  // namespace en_es
