// The boundary search between the current and the next predicate: a
// backward scan over the gap for the element at which the next stretch
// begins (a subject noun or pronoun, a conjunction, a comma or an adverb
// turned connector), the choice after the scan, and the opening of the next
// stretch with its recording and the take-over by the level.
//
// Level L + 1 may be the scratch slot after the last real level: nothing is
// ever recorded from it.
#include <cstring>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

using element_words::ElIn;
using element_words::Head;
using element_words::PutEl;

// These letters lie above 127. They are compared as char with char, so the result does not depend
// on whether plain char is signed.
constexpr char kAF = '\xAF';
constexpr char kA1 = '\xA1';
constexpr char kA3 = '\xA3';
constexpr char kA8 = '\xA8';
constexpr char kE4 = '\xE4';
constexpr char kEF = '\xEF';

char E(const CEngine* e, int k, int p) { return ElementLetter(e, k, p); }
// strchr also finds the terminating NUL, so without the first test a missing letter would match
// every set.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
int16_t Pe(const CEngine* e, int n) { return element_words::Predicate(e, n); }
char PC(const ClauseFrame* f, int p) { return f->predCode[p - 1]; }
// Both '0' and a space count as an unset letter.
bool Blank(char c) { return c == '0' || c == ' '; }
int16_t Level(const CEngine* e) { return element_words::Level(e); }
int16_t PE(CEngine* e, int16_t k) { return PrecedingElement(e, k); }

// What a scan rule hands on.
enum class Act { kNext, kOpen, kOpenKind, kClose, kChoiceComma };
// kNext continues the scan. kOpen starts the next stretch at `at` with the level kind already
// stored, while kOpenKind stores `kind` first. kClose ends the current stretch at `at`, and
// kChoiceComma goes to ChooseAfterScan with its comma variant. Settle carries these out.
struct Outcome {
  Act act = Act::kNext;
  int16_t at = 0;   // kClose: the last element
  char kind = ' ';  // kOpenKind
};
Outcome Next() { return Outcome{}; }
Outcome Open(ClauseFrame* f, int16_t at) {
  f->cur = at;
  return Outcome{Act::kOpen, at, ' '};
}
Outcome OpenKind(ClauseFrame* f, int16_t at, char kind) {
  f->cur = at;
  return Outcome{Act::kOpenKind, at, kind};
}
Outcome CloseAt(int16_t at) { return Outcome{Act::kClose, at, ' '}; }

// Matches a 'p' element before k, or a '0' element with letter 2 'l' that itself follows a comma.
// k > 2 keeps k - 2 at 1 or higher.
bool PrepositionPatternBefore(CEngine* e, int16_t k) {
  return E(e, k - 1, 1) == 'p' || (k > 2 && E(e, k - 1, 1) == '0' && E(e, k - 1, 2) == 'l' && E(e, k - 2, 1) == ',');
}

// C1: a connector before element k.
Outcome ConnectorBefore(CEngine* e, ClauseFrame* f, int16_t k) {
  ClauseWorkspace& c = e->clause;
  const int16_t N = int16_t(Level(e) + 1);
  f->cur = int16_t(k - 1);
  // 'j' is stored before classifyIntroducer runs, and the kind is read again afterwards. If it is
  // still 'j', the stretch closes before the connector; one of "snpSN" opens the next stretch
  // instead.
  c.levelKind[N] = 'j';
  if (PrepositionPatternBefore(e, f->cur)) g_synthesisHooks.classifyIntroducer(e, &f->cur, 1);
  c.levelFirst[N] = f->cur;
  if (In(c.levelKind[N], "snpSN")) return Open(f, f->cur);
  return CloseAt(int16_t(f->cur - 1));
}

// C2: a connector start at element j.
Outcome ConnectorStart(CEngine* e, ClauseFrame* f, int16_t j) {
  f->cur = j;
  OpenConnectorLevel(e, j, &f->candidateStart);
  return CloseAt(int16_t(j - 1));
}

// The result is 0 when the search sets nothing. Callers test k < t, so 0 leaves their start where
// it is.
int16_t IntroducerOneLevelDown(CEngine* e, ClauseFrame* f) {
  int16_t t = 0;
  FindIntroducerAtLevel(e, int16_t(Pe(e, f->pred + 1) - 1), f->afterPredicate, &t, '1', f->predCode,
                        Pe(e, f->pred + 1), 1, int16_t(Level(e) + 1));
  return t;
}

// The que-connector or lamentar marks of a clause opened at k after the
// governing element g (the noun and pronoun rules).
void MarkComplementClause(CEngine* e, ClauseFrame* f, int16_t k, int16_t g, char X, char x13) {
  ClauseWorkspace& c = e->clause;
  const int16_t h1 = int16_t(Head(e, Pe(e, f->pred + 1) - 1) + 1);
  // The que connector is the normal way. The other branch needs letter 13 'w', predicate letter 4
  // 'p', and a following word whose letter 2 is not '4' or that lies outside the sentence.
  if (x13 != 'w' || (InSentence(e, h1) && LetterAt(e, h1, 2) == '4') || PC(f, 4) != 'p') {
    int32_t found = 0;
    ChooseQueConnector(e, 0, k, X, &found, 0);
    // The governing word's variants are selected only if a connector was found; the level kind
    // becomes kA3 either way.
    if (found != 0) g_synthesisHooks.selectComplementVariants(e, Head(e, g), 1);
    c.levelKind[Level(e) + 1] = kA3;
  } else {
    TranslateAsLamentar(e, g, f->pred, 2);
    PutEl(e, k, 3, kAF);
  }
}

bool QueKind(CEngine* e, ClauseFrame* f, char X) {
  // Letters a, g, h, i and d suffice alone; 'v' also needs support from the predicate's letters or
  // from letter 8 of the word h1.
  const int16_t h1 = int16_t(Head(e, Pe(e, f->pred + 1) - 1) + 1);
  return In(X, "aghid") ||
         (X == 'v' && ((PC(f, 3) == 'm' && PC(f, 7) != 'p' && PC(f, 11) == '\xE9') || PC(f, 5) == 'h' ||
                       (InSentence(e, h1) && LetterAt(e, h1, 8) == 'i')));
}

// ---- Noun rules ----------------------------------------------------------------------

Outcome NounAfterComma(CEngine* e, ClauseFrame* f, int16_t k) {
  // This rule opens nothing and only moves three marks: candidateStart is the start to use,
  // reserveStart a fallback, and pendingStart a noun that did not agree. The scan runs backward,
  // so each later call sees an element further left.
  f->fresh = 0;
  const int16_t p = int16_t(k - 1);
  const bool agrees = AgreesAsSubject(e, k, f->predCode);
  int16_t& cand = f->candidateStart;
  int16_t& pend = f->pendingStart;
  int16_t& res = f->reserveStart;
  // Once a candidate exists it moves left only over a conjunction: for an agreeing noun, or where
  // letters 1331 pair 'e' with 'c'.
  if (cand != 0) {
    if (E(e, p, 5) == 'c') {
      (agrees ? cand : pend) = k;
    } else if (E(e, cand - 1, 1331) == 'e' && E(e, p, 1331) == 'c') {
      cand = k;
    }
    return Next();
  }
  if (E(e, p, 1) == 'c') {
    // The first agreeing noun after a conjunction is held in reserve, and a second one settles the
    // matter. With nouns at 8 and 6 after conjunctions at 7 and 5, 8 goes into reserve; at 6 the
    // candidate becomes 8, unless a comma pattern before 6 makes it 6.
    if (agrees) {
      if (res == 0)
        res = k;
      else if (k > 2 && E(e, k - 2, 1) == 'c' && E(e, k - 2, 2) == ',')
        cand = k;
      else if (k > 2 && E(e, p, 5) == 'c' && E(e, k - 2, 1) == ',')
        cand = k;
      else
        cand = res;
    } else if (res != 0) {
      cand = res;
    } else if (pend != 0) {
      if (E(e, p, 5) != 'c') cand = k;
    } else {
      pend = k;
    }
    return Next();
  }
  if (E(e, p, 1) == ',') {
    // After a comma, an agreeing noun becomes the candidate only if nothing further right is
    // pending or in reserve; otherwise it replaces the reserve.
    if (agrees) {
      if (pend == 0 && res == 0)
        cand = k;
      else
        res = k;
    } else if (PC(f, 3) == '0') {
      cand = k;
    } else if (pend != 0 || res != 0) {
      res = k;
    }
  }
  return Next();
}

Outcome NounRules(CEngine* e, ClauseFrame* f, int16_t* kp) {
  ClauseWorkspace& c = e->clause;
  const int16_t N = int16_t(Level(e) + 1);
  const int16_t s = *kp;
  // k is the scan's own loop variable, so stepping it back here also makes the scan continue from
  // the new place. s keeps the noun itself.
  int16_t& k = *kp;
  const bool A = k >= 2 && E(e, PE(e, k), 1) == '0' && In(E(e, PE(e, k), 2), "\xA8l");
  if (E(e, k - 1, 1) == 'c' && E(e, k - 1, 1331) == 'c') --k;
  const int16_t p = int16_t(k - 1);
  if (In(E(e, p, 1), "j\xAF")) return ConnectorBefore(e, f, k);
  // The reserve becomes the candidate here, and the scan goes on.
  if (A && f->reserveStart != 0) {
    f->candidateStart = f->reserveStart;
    return Next();
  }
  if (In(E(e, p, 2), "\xA8l") || (E(e, p, 1) == 'p' && E(e, p, 5) == '8'))
    return f->candidateStart != 0 ? Next() : ConnectorStart(e, f, p);
  const int16_t q = PE(e, k);
  if (k > 2 && f->candidateStart == 0 && E(e, q, 1) == 'c' && E(e, q - 1, 1) == 'c' && E(e, q - 1, 2) == ',') {
    c.levelIntroducer[N] = c.levelFirst[N] = k;
    return OpenKind(f, k, ' ');
  }
  const bool dash = E(e, q, 14) == '-';
  // Agreement is tested by letter 4: 'm' needs AgreesAsSubject, 'e' and 's' the strict test, and
  // other letters pass untested.
  const bool agreeing = !(E(e, k, 4) == 'm' && !AgreesAsSubject(e, k, f->predCode)) &&
                        !(In(E(e, k, 4), "es") && AgreesAsSubjectStrictly(e, k, f->predCode));
  // A noun right after a verbal element opens a stretch if no candidate exists and something is
  // pending, fresh is still 1, or the verb has '-' in letter 14. With that '-' an agreeing noun
  // opens it despite a candidate.
  if (IsElementVerbal(e, q) != 0 &&
      ((f->candidateStart == 0 && (f->pendingStart != 0 || f->fresh == 1 || dash)) || (dash && agreeing))) {
    // An opening quotation mark goes into the new stretch, so g has to be looked up again from the
    // moved k.
    if (E(e, PE(e, k), 1) == '"') --k;
    c.levelFirst[N] = k;
    c.levelKind[N] = ' ';
    const int16_t g = PE(e, k);
    if (E(e, g, 1) != ',') {
      const int16_t gw = Head(e, g);
      // A head outside the sentence reads from blankCode, so the letter look-ups have a buffer to
      // work on.
      const char* code = InSentence(e, gw) ? e->words[gw].code : e->blankCode;
      const char X = g_synthesisHooks.getCodeLetter(e, 10, code);
      if (QueKind(e, f, X)) {
        MarkComplementClause(e, f, k, g, X, g_synthesisHooks.getCodeLetter(e, 13, code));
      } else {
        if (E(e, k, 3) == 'f') PutEl(e, k, 1131, 'f');
        PutEl(e, k, 3, kAF);
        g_synthesisHooks.selectComplementVariants(e, gw, 1);
      }
    }
    // The introducer is the noun s, while levelFirst may lie before it on a quotation mark or
    // conjunction.
    c.levelIntroducer[N] = s;
    return Open(f, k);
  }
  if (IsElementBreak(e, k) != 0) {
    const bool clears = k > 1 && E(e, q, 1) == 'p' && In(E(e, q, 5), "ba");
    if (!clears && (k < 2 || !In(E(e, q, 1216), "den"))) return Next();
    // Nouns found further right no longer count past this break, and fresh returns to its starting
    // value. reserveStart is kept.
    f->pendingStart = f->candidateStart = 0;
    f->fresh = 1;
    return Next();
  }
  if (!In(E(e, k - 1, 1), "c,")) {
    const int16_t t = IntroducerOneLevelDown(e, f);
    // An introducer found to the right of k takes over as the start, so the stretch does not begin
    // too early.
    if (k < t) k = t;
    c.levelIntroducer[N] = c.levelFirst[N] = k;
    c.levelKind[N] = ' ';
    if (E(e, k - 1, 1) == 'a' && E(e, k - 1, 6) == 'h')
      PutEl(e, k, 3, kAF);
    else if (E(e, k - 1, 1) == 'n' && E(e, k - 1, 6) == kE4)
      c.levelKind[N] = 'w';
    else if (PrecededByPlainNoun(e, k))
      c.levelKind[N] = 'w';
    return Open(f, k);
  }
  return NounAfterComma(e, f, k);
}

// ---- Pronoun rules --------------------------------------------------------------------

// Element g is the object of a verb of saying or thinking ("told me", "told
// the man"): a clause after it is that verb's object clause.
bool ObjectOfSayingVerb(CEngine* e, int16_t g) {
  return g > 1 && (E(e, g, 1) == 'n' || (E(e, g, 1) == 'm' && E(e, g, 6) == 'o')) && IsElementVerbal(e, g - 1) != 0 &&
         E(e, g - 1, 17) == 'b';
}

Outcome PronounRules(CEngine* e, ClauseFrame* f, int16_t* kp) {
  ClauseWorkspace& c = e->clause;
  const int16_t N = int16_t(Level(e) + 1);
  int16_t& k = *kp;
  // The scan letters were loaded before any step back, so they still describe the pronoun after k
  // has moved onto a conjunction.
  const char P6 = f->scanLetters[5];
  if (P6 != 'm' && P6 != 'r') return Next();
  if (E(e, k - 1, 1) == 'c' && E(e, k - 1, 1331) == 'c') --k;
  const int16_t p = int16_t(k - 1);
  if (In(E(e, p, 1), "j\xAF")) return ConnectorBefore(e, f, k);
  if (In(E(e, p, 2), "\xA8l") || (E(e, p, 1) == 'p' && E(e, p, 5) == '8')) return ConnectorStart(e, f, p);
  // The candidate is saved because candidateStart serves as a cursor further down.
  int16_t prior = f->candidateStart;
  if (IsElementBreak(e, k) != 0 && P6 == 'm' && (prior != 0 || f->reserveStart != 0)) return Next();
  if (E(e, k - 1, 1) != 'c') {
    if (P6 == 'm') {
      const int16_t t = IntroducerOneLevelDown(e, f);
      if (k < t) {
        k = t;
        prior = 0;
      }
    }
    c.levelKind[N] = ' ';
    int16_t& cand = f->candidateStart;
    cand = int16_t(k - 1);
    // At most two 'd' elements are passed over, so the tests below see the element before them.
    for (int i = 0; i < 2; ++i)
      if (E(e, cand, 1) == 'd' && E(e, cand, 5) != 'i') --cand;
    c.levelFirst[N] = int16_t(cand + 1);
    if (IsElementVerbal(e, cand) != 0 || ContinuesLevelPredicate(e, k) != 0) {
      const int16_t t0 = k;
      if (IsElementVerbal(e, cand) != 0 && E(e, k - 1, 1) == '"') --k;
      const char X = E(e, k - 1, 17);
      if (E(e, k, 1) != ',') {
        if (In(X, "aghiv"))
          MarkComplementClause(e, f, k, int16_t(k - 1), X, E(e, k - 1, 20));
        else
          MarkIntroducedClause(e, k, f->pred, f->predCode);
      }
      c.levelIntroducer[N] = t0;
      return Open(f, k);
    }
    if ((E(e, cand, 1) == 'a' && E(e, cand, 6) == 'h') || ObjectOfSayingVerb(e, cand)) {
      PutEl(e, k, 3, kAF);
      c.levelIntroducer[N] = k;
      return Open(f, k);
    }
    if (E(e, cand, 1) == 'n' && E(e, cand, 6) == kE4) {
      c.levelKind[N] = 'w';
      c.levelIntroducer[N] = k;
      return Open(f, k);
    }
    if (PrecededByPlainNoun(e, k)) return OpenKind(f, k, 'w');
    if (prior != 0 && k > 1 && E(e, k - 1, 1) != ',') {
      // The cursor gives the field back: the earlier candidate is restored and the tentative
      // levelFirst is cleared.
      cand = prior;
      c.levelFirst[N] = 0;
      return Next();
    }
    // With no comma or conjunction between the predicate and this place, the pronoun itself is the
    // boundary. Otherwise the candidate is dropped and the choice looks for the separator.
    if (HasCommaOrConjunctionIn(e, f->afterPredicate, cand) == 0) return Open(f, k);
    cand = 0;
    return Outcome{Act::kChoiceComma};
  }
  const bool personal = In(E(e, k, 7), "Pp");
  // Two animate words joined by a conjunction, such as a noun at 4, the conjunction at 5 and a
  // personal pronoun at 6, may form one subject. The pronoun is then noted as candidate or reserve
  // and the scan goes on to the left.
  const bool a = prior == 0 && personal && g_synthesisHooks.isAnimateWord(e, Head(e, k), 0, 0) != 0 && k > 1 &&
                 g_synthesisHooks.isAnimateWord(e, Head(e, k - 2), 0, 0) != 0 &&
                 (E(e, k - 2, 1) == 'n' ||
                  (E(e, k - 2, 1) == 'm' && In(E(e, k - 2, 7), "Pp") && In(E(e, k - 2, 6), "mr")));
  if (a) {
    if (E(e, k, 4) == 'e' && AgreesAsSubjectStrictly(e, k, f->predCode)) {
      f->candidateStart = k;
    } else if (f->reserveStart == 0 && (AgreesAsSubject(e, k, f->predCode) || f->pendingStart != 0)) {
      f->reserveStart = k;
    }
    return Next();
  }
  if (f->candidateStart != 0 && E(e, f->candidateStart - 1, 1331) == 'e' && E(e, k - 1, 1331) == 'c') {
    f->candidateStart = k;
    return Next();
  }
  // In the remaining case the conjunction before the pronoun begins the new stretch.
  c.levelFirst[N] = int16_t(k - 1);
  return OpenKind(f, int16_t(k - 1), ' ');
}

// ---- General rules and the scan --------------------------------------------------------

Outcome GeneralRules(CEngine* e, ClauseFrame* f, int16_t* kp) {
  const int16_t k = *kp;
  if (E(e, k, 1) == 'n' && f->scanLetters[28] != '(') return NounRules(e, f, kp);
  const char sub = f->scanLetters[1];
  if (sub == kA8 || sub == 'l') {
    if (E(e, k - 1, 1) == ',') {
      OpenConnectorLevel(e, k, &f->candidateStart);
      return Open(f, k);
    }
    // Letter 'l' replaces an existing candidate, while kA8 fills only an empty one. A reserve is
    // preferred to k itself.
    if (f->candidateStart == 0 || sub == 'l') f->candidateStart = f->reserveStart != 0 ? f->reserveStart : k;
  }
  return Next();
}

Outcome Examine(CEngine* e, ClauseFrame* f, int16_t* kp) {
  const int16_t k = *kp;
  if (E(e, k, 1) != 'm') return GeneralRules(e, f, kp);
  // A pronoun governed by a 'p' element inside the gap skips the pronoun rules, unless that
  // element has letter 5 '8' or the pronoun has 'H' at 1327.
  if (k - 1 >= f->afterPredicate && f->scanLetters[5] == 'm' && E(e, k - 1, 1) == 'p' &&
      !(E(e, k - 1, 5) == '8' || E(e, k, 1327) == 'H'))
    return GeneralRules(e, f, kp);
  return PronounRules(e, f, kp);
}

void LoadScanLetters(CEngine* e, ClauseFrame* f, int16_t k) {
  const int16_t w = Head(e, k);
  const char* code = InSentence(e, w) ? e->words[w].code : e->blankCode;
  // The copy is indexed from 0, so scanLetters[5] is letter 6 and scanLetters[28] letter 29.
  std::memcpy(f->scanLetters, code, sizeof f->scanLetters);
}

// ---- Choice after the scan ---------------------------------------------------------------

Outcome FirstInGap(CEngine* e, ClauseFrame* f, char cat) {
  // The walk goes left from the element before the next predicate, so the match returned is the
  // one nearest that predicate. kNext means none was found.
  for (int16_t m = int16_t(Pe(e, f->pred + 1) - 1); m >= f->afterPredicate && m >= 1; --m)
    if (E(e, m, 1) == cat && (E(e, m, 1225) == '0' || E(e, m, 1225) == ' ')) return Outcome{Act::kOpenKind, m, ' '};
  return Outcome{Act::kNext};
}

Outcome ChooseAfterScan(CEngine* e, ClauseFrame* f, bool fromComma) {
  ClauseWorkspace& c = e->clause;
  const int16_t N = int16_t(Level(e) + 1);
  const int16_t g = int16_t(Pe(e, f->pred + 1) - 1);
  if (!fromComma) {
    f->cur = f->afterPredicate;
    if (f->candidateStart == 0 && f->reserveStart != 0) f->candidateStart = f->reserveStart;
  }
  // Without a candidate the fallbacks run from the clearest separator to the weakest: a comma, a
  // conjunction, a noun or pronoun after an unlike element, and finally the next predicate itself.
  if (f->candidateStart == 0) {
    if (!fromComma && E(e, g, 1) == 'c') return CloseAt(int16_t(f->afterPredicate - 1));
    const Outcome comma = FirstInGap(e, f, ',');
    // The comma stays with the stretch being closed, hence + 1; a conjunction, below, goes into
    // the new one.
    if (comma.act == Act::kOpenKind) return OpenKind(f, int16_t(comma.at + 1), ' ');
    if (E(e, g, 5) == 't' && PC(f, 14) == 'r') return Open(f, int16_t(f->afterPredicate - 1));
    const Outcome conj = FirstInGap(e, f, 'c');
    if (conj.act == Act::kOpenKind) return OpenKind(f, conj.at, ' ');
    for (int16_t m = g; m >= f->afterPredicate && m >= 1; --m) {
      if (!(E(e, m, 1) == 'n' || (E(e, m, 1) == 'm' && E(e, m, 6) == 'm'))) continue;
      const int16_t q = PE(e, m);
      if ((E(e, q, 1) == '0' && E(e, q, 2) == '0') || In(E(e, q, 1), "()") ||
          (In(E(e, q, 1), "vi") && E(e, q, 19) == 'r' && E(e, q, 24) != 'r' && E(e, q, 14) != 'r'))
        return OpenKind(f, m, ' ');
    }
    f->cur = Pe(e, f->pred + 1);
    if (E(e, f->cur - 1, 1) == 'd') --f->cur;
    return Open(f, f->cur);
  }
  int16_t t = f->candidateStart;
  if (E(e, t, 1) == 'c' && E(e, t, 1331) == 'c') ++t;
  f->cur = f->candidateStart;
  if (E(e, t, 1) == '0') {
    const int16_t w = Head(e, t);
    // The '0' element is turned into a connector, and its head's code is copied to the level for
    // the take-over in OpenNextStretch.
    PutEl(e, t, 1, 'j');
    if (E(e, t, 1254) == 'w') PutEl(e, t, 5, '0');
    g_synthesisHooks.filterVariantsByParadigmRange(e, w, 31999, 32001, '1');
    c.levelKind[N] = 'j';
    if (InSentence(e, w)) {
      std::memcpy(c.levelCode[N], e->words[w].code, kLevelCodeSize - 1);
      c.levelCode[N][kLevelCodeSize - 1] = '\0';
    }
  } else if (In(E(e, t, 1), "nm") && E(e, t, 9) != kEF) {
    const int16_t cand = f->candidateStart;
    f->cur = int16_t(cand - 1);
    c.levelKind[N] = ' ';
    for (int i = 0; i < 2; ++i)
      if (E(e, f->cur, 1) == 'd') --f->cur;
    if (IsElementVerbal(e, f->cur) != 0) {
      if (E(e, f->cur - 1, 1) == '"') --f->cur;
      if (!(E(e, cand - 1, 1) == 'd' && E(e, cand - 1, 5) == 'i')) {
        if (E(e, f->cur - 1, 17) == 'g') {
          PutEl(e, f->cur, 3, kA1);
          c.levelKind[N] = kA3;
        } else {
          PutEl(e, cand, 3, kAF);
        }
      }
      g_synthesisHooks.selectComplementVariants(e, Head(e, f->cur - 1), 1);
    }
  }
  return Open(f, f->cur);
}

// ---- Opening the next stretch ---------------------------------------------------------------

void AdjustStartBack(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t A = f->afterPredicate;
  // Both flags are borrowed here: rescan says that elements were passed over, commaSeen that a 'p'
  // and noun pair was among them.
  f->rescan = f->commaSeen = 0;
  const int16_t first = f->cur;
  int16_t r = int16_t(f->cur - 1);
  f->pendingStart = r;
  if (r < A) return;
  // The walk passes 'd' elements singly and 'p' and noun pairs together. From cur 9 with 'd' at 8,
  // a noun at 7 and 'p' at 6, r ends at 5, which must be a separator for the start to move.
  for (;;) {
    if (E(e, r, 1) == 'd') {
      f->rescan = 1;
      --r;
    } else {
      if (r <= A || E(e, r, 1) != 'n' || E(e, r - 1, 1) != 'p') break;
      if (E(e, r, 6) == kE4) return;
      f->commaSeen = 1;
      f->rescan = 1;
      r = int16_t(r - 2);
    }
    f->pendingStart = r;
    if (r < A) return;
  }
  const int16_t r0 = r;
  if (E(e, r0, 1) == 'c' && Blank(E(e, r0, 1331))) {
    r = r0;
  } else if (r0 > A && E(e, r0, 1) == ',' && E(e, r0 - 1, 1) == 'c') {
    r = int16_t(r0 - 1);
  } else if (r0 > A && E(e, r0, 1) == ',' && f->commaSeen == 0) {
    r = r0;
  } else {
    return;
  }
  // A pair before the separator whose 'p' has the same letter 5 as the element after it is taken
  // as joined with that element, so the start stays.
  if (r - 2 >= A && f->commaSeen == 1 && E(e, r - 1, 1) == 'n' && E(e, r - 2, 1) == 'p' &&
      E(e, r - 2, 5) == E(e, r0 + 1, 5))
    return;
  // A bare comma with nothing passed over leaves the start unchanged.
  if (f->rescan == 1 || E(e, r, 1) != ',') {
    f->cur = r;
    if (f->rescan == 1) {
      if (L < kLevelMax) c.levelKind[L + 1] = ' ';
      // The old first element now lies inside the stretch, so its start mark is removed.
      if (E(e, first, 3) == kAF) PutEl(e, first, 3, '0');
    }
  }
}

ClauseStage OpenNextStretch(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t N = int16_t(L + 1);
  const int16_t P = Pe(e, f->pred);
  // Level L still describes the stretch being closed and N the one being opened. The corrections
  // to f->cur down to the recording must be done first, since they fix where the one ends and the
  // other begins.
  if (ElIn(e, f->cur, 1, "mn")) AdjustStartBack(e, f);
  if (P < f->cur && E(e, P, 1) == 'v' && E(e, P, 14) == '-' && c.levelIntroducer[L] != P + 1 &&
      ElIn(e, P + 1, 1, "mn") && Blank(E(e, P + 1, 1125)) && g_synthesisHooks.isAnimateWord(e, Head(e, P + 1), 0, 0) != 0 &&
      !ElIn(e, Pe(e, f->pred + 1) - 1, 1, ",c")) {
    f->cur = int16_t(P + 1);
    PutEl(e, f->cur, 3, kAF);
    g_synthesisHooks.selectComplementVariants(e, Head(e, f->cur - 1), 1);
  }
  if (!ElIn(e, f->cur, 1, "jc\xAF") && c.levelKind[N] != 'S' && c.levelKind[N] != 'N' &&
      ElIn(e, f->cur - 2, 1, "vi") && E(e, f->cur - 2, 17) == 'c' && ElIn(e, f->cur - 1, 1, "mn")) {
    if (c.levelKind[N] == 'w') c.levelKind[N] = ' ';
    PutEl(e, f->cur, 3, kAF);
    g_synthesisHooks.selectComplementVariants(e, Head(e, P), 1);
  }
  // The start mark moves along with the start: a mark on 8 with a 'd' at 7 ends up on 7. The new
  // start is then a 'd' element, so the loop runs at most once.
  while (f->cur > 1 && E(e, f->cur - 1, 1) == 'd' && In(E(e, f->cur - 1, 4), "kz") && ElIn(e, f->cur, 1, "nm")) {
    if (E(e, f->cur, 3) == kAF) {
      PutEl(e, f->cur, 3, '0');
      PutEl(e, f->cur - 1, 3, kAF);
    }
    --f->cur;
  }
  // A start on the current predicate would cut that predicate out of its own stretch, so the next
  // predicate is used.
  if (f->cur == P) f->cur = Pe(e, f->pred + 1);
  // Recording; a stretch ending before its first element is refused.
  c.levelFirst[N] = f->cur;
  c.levelLast[L] = int16_t(f->cur - 1);
  RecordLevelStretch(e, f, 0);
  // Take-over.
  c.levelLast[L] = 0;
  // These copies overwrite level L's old values, so they must come after the recording that reads
  // them.
  c.levelIntroducer[L] = c.levelIntroducer[N];
  c.levelFirst[L] = c.levelFirst[N];
  c.levelKind[L] = c.levelKind[N];
  std::memcpy(c.levelCode[L], c.levelCode[N], 30);
  // Next predicate.
  f->pred = int16_t(FindNestedEnd(e, f->pred) + 1);
  c.levelPredicateShift = 0;
  c.levelPredicate[L] = f->pred;
  // Called after levelPredicate and the shift are set, so that it prepares the level for the new
  // predicate.
  PrepareCurrentLevel(e, f);
  f->rescan = 0;
  c.scanTop[L] = int16_t(Pe(e, c.levelPredicate[L]) - 1);
  c.pendingValue = 0;
  c.commaRuleFlag = 0;
  if (c.levelIntroducer[L] == 0 && In(c.levelKind[L], "snpSN")) {
    const char kind = c.levelKind[L];
    // The introducer is expected at a fixed distance that depends on the kind: with levelFirst 5,
    // 'p' gives 7, 's' and 'n' give 8, and 'S' and 'N' give 9.
    const int16_t t = int16_t(c.levelFirst[L] + (kind == 'p' ? 2 : (kind == 'S' || kind == 'N') ? 4 : 3));
    const int16_t w = t <= c.elementCount ? GetElementWord(e, t) : 0;
    if (InSentence(e, w) && ((LetterAt(e, w, 1) == 'm' && HasOneOf(e, w, 6, "mr")) ||
                             (LetterAt(e, w, 1) == 'n' && LetterAt(e, w, 1319) != '+'))) {
      c.levelIntroducer[L] = t;
      f->rescan = 1;
    }
  }
  // The general search runs only if the fixed distance gave no introducer.
  if (c.levelIntroducer[L] == 0)
    FindLevelIntroducer(e, int16_t(Pe(e, c.levelPredicate[L]) - 1), c.levelFirst[L], &c.levelIntroducer[L], '1',
                        c.levelAnalysis[L], c.levelVerbElement[L], c.levelPredicate[L]);
  if (c.levelIntroducer[L] == 0) {
    const char pc = c.prePredicateCategory;
    const int16_t lw = Head(e, Pe(e, c.levelPredicate[L]));
    const bool complement =
        pc == ',' || pc == '(' || (pc == 'd' && E(e, PE(e, Pe(e, f->pred)), 1) == ',') ||
        (pc == '"' && E(e, c.scanTop[L] - 1, 1) == ',' && InSentence(e, lw) && Blank(LetterAt(e, lw, 27)));
    // With no introducer found either way, certain separators before the predicate make it a
    // complement of what precedes it.
    if (complement) MergePredicateAsComplement(e, f->pred, Pe(e, c.levelPredicate[L]));
  }
  // Slot N is blanked after the take-over, so the next search does not inherit this stretch's
  // kind, code or introducer.
  c.levelKind[N] = ' ';
  c.levelCode[N][0] = '0';
  c.levelCode[N][1] = '\0';
  c.levelIntroducer[N] = 0;
  // rescan is 1 here only if the fixed distance found the introducer; the level is then entered
  // again just after it.
  if (f->rescan == 0) return ClauseStage::kLevelBody;
  f->cur = c.levelIntroducer[L] != 0 ? int16_t(c.levelIntroducer[L] + 1) : c.levelFirst[L];
  LoadCurrentCategory(e, f);
  return ClauseStage::kLevelEntry;
}

ClauseStage Settle(CEngine* e, ClauseFrame* f, const Outcome& out) {
  ClauseWorkspace& c = e->clause;
  switch (out.act) {
    case Act::kClose:
      c.levelLast[Level(e)] = out.at;
      RecordLevelStretch(e, f, 0);
      return ClauseStage::kTurnEnd;
    case Act::kOpenKind:
      c.levelKind[Level(e) + 1] = out.kind;
      f->cur = out.at;
      return OpenNextStretch(e, f);
    case Act::kOpen:
      f->cur = out.at;
      return OpenNextStretch(e, f);
    case Act::kChoiceComma:
      // ChooseAfterScan returns an opening or a close, so this recursion goes one step deep.
      return Settle(e, f, ChooseAfterScan(e, f, true));
    case Act::kNext:
      break;
  }
  return Settle(e, f, ChooseAfterScan(e, f, false));
}

}  // namespace

// The outcome is dropped on purpose: the rule's effect lies in the marks it leaves in the frame.
void ApplyNounAfterSeparatorRule(CEngine* e, ClauseFrame* f, int16_t k) { NounAfterComma(e, f, k); }

ClauseStage RunBoundarySearch(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  // The request is cleared before it is served, so it skips the search once and opens directly at
  // f->cur.
  if (f->openNextStretch) {
    f->openNextStretch = false;
    return OpenNextStretch(e, f);
  }
  f->candidateStart = f->pendingStart = f->reserveStart = 0;
  f->fresh = 1;
  f->bracketDepth = 0;
  f->commaSeen = 0;
  const int16_t A = f->afterPredicate;
  const int16_t b = SkipToCoreElement(e, int16_t(Pe(e, f->pred + 1) - 1), Pe(e, f->pred), int32_t(0x80000000u),
                                      nullptr);
  int16_t s = b;
  // A comma at the end of the gap may close an insertion, so its partner is sought to the left.
  // With b 12 and a partner at 8 the scan starts at 7; with none, the stretch closes at 11.
  if (E(e, b, 1) == ',') {
    if (b - 1 >= A) {
      int16_t m = int16_t(b - 1);
      while (m >= A && !(E(e, m, 1) == ',' || (E(e, m, 1) == 'c' && E(e, m, 2) == ',') || ElIn(e, m, 1, "ge")))
        --m;
      if (m < A) {
        f->commaSeen = 1;
        return Settle(e, f, CloseAt(int16_t(b - 1)));
      }
      s = int16_t(m - 1);
    }
  } else if (E(e, b, 1) == 'c' && E(e, b, 1334) != 'c') {
    f->commaSeen = 1;
    return Settle(e, f, CloseAt(int16_t(b - 1)));
  }
  (void)c;
  // The rules get &k and may lower it, so elements they have already taken in are not examined
  // again.
  for (int16_t k = s; k >= A && k >= 1; --k) {
    LoadScanLetters(e, f, k);
    const char cat = f->scanLetters[0];
    // Going backward, ')' enters a bracket and '(' leaves it. Elements inside are skipped, while
    // the '(' that brings the depth back to 0 is examined itself.
    if (cat == ')') ++f->bracketDepth;
    if (cat == '(') --f->bracketDepth;
    if (f->bracketDepth != 0) continue;
    const Outcome out = Examine(e, f, &k);
    if (out.act != Act::kNext) return Settle(e, f, out);
  }
  return Settle(e, f, ChooseAfterScan(e, f, false));
}

}  // namespace en_es
