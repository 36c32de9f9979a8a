// Main-verb groups: the lexical readings of a verb word of its own (the
// nouns "voluntad" and "fuerza", the month "mayo", a tag question, "podría
// usted", "tanto", "un poco", "menos"), the inverted auxiliary of questions
// and inversions, an auxiliary parted from its verb by a parenthesis between
// commas, and the chain step that hands every other verb word to the
// auxiliary-chain builder.
#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/group_grammar.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/verb_chains.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/constructions/clock_times.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

constexpr int16_t kFixed = 32000;
constexpr char kA8 = '\xA8';
constexpr char kA1 = '\xA1';
constexpr char kAF = '\xAF';
constexpr char kED = '\xED';

bool Cat(CEngine* e, int i, const char* set) { return HasOneOf(e, i, 1, set); }
bool Sub(CEngine* e, int i, const char* set) { return HasOneOf(e, i, 2, set); }
bool IsAdverbAt(CEngine* e, int i, bool strict) { return InSentence(e, i) && IsAdverbCode(e, e->words[i].code, strict); }
bool IsVerbAt(CEngine* e, int i) { return InSentence(e, i) && IsVerbCode(e, e->words[i].code); }
// A noun that may be a verb ("work"): the main pass settles it only when it
// reaches the word, after the auxiliary before its subject was met, so here
// it may still be the main verb of "does she work".
bool IsNounOrVerbAt(CEngine* e, int i) {
  return Has(e, i, 1, 'n') && HasCodeClass(e, e->words[i].code, '7');
}

// Writes the letters of text over the start of word i's code.
void CodeBegins(CEngine* e, int i, const char* text) {
  if (InSentence(e, i)) std::memcpy(e->words[i].code, text, std::strlen(text));
}
void Empty(CEngine* e, int i) { g_laterRules.setWordTranslation(e, static_cast<int16_t>(i), "", kFixed, 0); }
void Fixed(CEngine* e, int i, const char* text) { g_laterRules.setWordTranslation(e, static_cast<int16_t>(i), text, kFixed, 0); }

struct MainVerb {
  CEngine* e;
  int16_t w;
  int16_t end;
  int16_t b;
  bool recompute;
  void Push(const char* code, int16_t s, int16_t h) {
    if (recompute) {
      if (InSentence(e, h) && code != e->words[h].code) std::memcpy(e->words[h].code, code, kCodeSize);
    } else {
      PushGroup(e, code, s, h);
    }
  }
  void PushSelf() { Push(e->words[w].code, w, w); }
};

// 1. "voluntad" / "fuerza".
bool NounWillOrForce(MainVerb& m) {
  CEngine* e = m.e;
  const int w = m.w;
  const bool will = Has(e, w, 2, '2') && Has(e, w, 4, '6');
  const bool force = Has(e, w, 2, '3') && Has(e, w, 9, 'g');
  if (!will && !force) return false;
  const int p = w - 1;
  const bool before = Cat(e, p, "sae") || (Has(e, p, 1, 'p') && !Has(e, p, 5, '8')) ||
                      (Has(e, p, 1, 'n') && Has(e, p, 5, 's'));
  const bool applies = Has(e, p, 1, 't') ||
                       (before && !IsFiniteVerbAt(e, SkipAdverbLike(e, static_cast<int16_t>(w + 1), m.w)));
  if (!applies) return false;
  std::memcpy(e->words[w].code, e->blankCode, kCodeSize);
  CodeBegins(e, w, "n00ec010o");
  g_laterRules.setWordTranslation(e, m.w, will ? "voluntad" : "fuerza", will ? 452 : 451, 1);
  m.PushSelf();
  return true;
}

// 2. The month "mayo".
bool MonthMay(MainVerb& m) {
  CEngine* e = m.e;
  const int w = m.w;
  if (!(Has(e, w, 2, '3') && Has(e, w, 9, 'm'))) return false;
  if (InSentence(e, w + 1) && Cat(e, w + 1, "ivyzmf")) return false;
  const int p = w - 1;
  const bool start = w == 1 || Has(e, p, 1, 't') || (Has(e, p, 1, 'p') && !Has(e, p, 5, '8')) || Has(e, p, 2, 'l') ||
                     (Has(e, p, 1, 's') && (!Has(e, p, 4, 'm') || Has(e, p, 7, 't')));
  if (!start) return false;
  std::memcpy(e->words[w].code, e->blankCode, 1024);
  CodeBegins(e, w, "n00ec000o");
  e->words[w].code[5] = kA1;
  e->words[w].code[1209] = kA1;
  g_laterRules.setWordTranslation(e, m.w, "mayo", 301, 1);
  m.PushSelf();
  return true;
}

// 4. An auxiliary parted from its verb by a parenthesis between commas: the
// verb's record moves onto the second comma.
bool ParenthesisBetweenCommas(MainVerb& m) {
  CEngine* e = m.e;
  const int w = m.w;
  if (!Has(e, w + 1, 1, ',') || IsAdverbAt(e, w + 2, false)) return false;
  const int16_t c = g_laterRules.findWordWithLetter(e, static_cast<int16_t>(w + 1), 3, 10, 0, 1, ",");
  if (c == 0 || !InSentence(e, c)) return false;
  const bool verbAfter = Cat(e, c + 1, "viy") || (Has(e, c + 1, 1, 'z') && Sub(e, c + 1, "q5mi"));
  const bool applies = (verbAfter && Sub(e, w, "2345")) || (Cat(e, c + 1, "ez") && Has(e, w, 2, '6'));
  if (!applies) return false;
  // The comma slot takes the verb's record with its word id; the emptied verb
  // slot takes the comma's former id, so that no two words share one.
  const int16_t commaId = e->words[c].paradigms[kWordArraySize - 1];
  e->words[c] = e->words[w];
  CodeBegins(e, w, "d000000");
  Empty(e, w);
  e->words[w].paradigms[kWordArraySize - 1] = commaId;
  g_laterRules.appendWordToTranslation(e, static_cast<int16_t>(c - 1), ",", kFixed, 0, 0, 0);
  m.PushSelf();
  return true;
}

// 6. Tag question: ", isn't it?".
bool TagQuestion(MainVerb& m) {
  CEngine* e = m.e;
  const int w = m.w;
  const int q = Has(e, w + 1, 1, 'f') ? w + 2 : w + 1;
  if (!(Has(e, w - 1, 1, ',') && Has(e, q, 1, 'm') && Has(e, q, 7, 'P') && Has(e, q + 1, 1, '?'))) return false;
  for (int i = w; i <= w + 2; ++i) CodeBegins(e, i, "d000000");
  Fixed(e, w, "verdad");
  Empty(e, w + 1);
  if (q == w + 2) Empty(e, w + 2);
  m.PushSelf();
  return true;
}

// 7. The complement word after the verb (s the verb or its "to").
int16_t ComplementWord(MainVerb& m) {
  CEngine* e = m.e;
  const int w = m.w;
  const int s = (Has(e, w, 2, '3') && Has(e, w, 9, 'o') && Has(e, w + 1, 1, '=')) ? w + 1 : w;
  int a;
  const char place = LetterAt(e, s + 2, 1210);
  if (Has(e, s + 1, 1, 'p') && Has(e, s + 2, 1, 'n') && (place == kA1 || place == '\x04') && Cat(e, s + 3, "zevygi")) {
    char text[1025] = {};
    const int16_t n = ChooseSpanishPreposition(e, static_cast<int16_t>(s + 1), text, place, 0, 0);
    if (n > 0) Fixed(e, s + 1, text);
    g_laterRules.getWordInflected(e, static_cast<int16_t>(s + 1));
    g_laterRules.getWordInflected(e, static_cast<int16_t>(s + 2));
    SetCodeTemplate(e, static_cast<int16_t>(s + 1), "d0000000");
    SetCodeTemplate(e, static_cast<int16_t>(s + 2), "d0000000");
    a = s + 3;
  } else if (Cat(e, s + 1, "df\x22'")) {
    a = s + 2;
  } else if (Has(e, s + 1, 1, ',') && IsAdverbAt(e, s + 2, false) && Has(e, s + 3, 1, ',')) {
    a = s + 4;
  } else {
    a = s + 1;
  }
  if (Has(e, a, 1, 'm') && Has(e, a, 7, 'r')) {
    Empty(e, a);
    CodeBegins(e, a, "d0000000r");
    ++a;
  }
  return static_cast<int16_t>(a);
}

bool IsParticleP(CEngine* e, int a) { return Has(e, a, 1, '0') && Has(e, a, 2, 'p'); }

// 8. A particle after a conditional or "should".
void ParticleAfterConditional(MainVerb& m, int16_t a) {
  CEngine* e = m.e;
  const int w = m.w;
  if (!(Has(e, w, 2, '4') || (Has(e, w, 2, '3') && Has(e, w, 9, 's'))) || !IsParticleP(e, a)) return;
  KeepVerbTranslations(e, a);
  e->words[a].forms[0] = 55;
  Fixed(e, w, "@");
  SelectVerbClass(e, e->words[a].code);
  if (Has(e, a + 1, 1, '=')) e->words[a].code[12] = '2';
}

// 9. The conditional auxiliary at the clause start before a pronoun: 'a' the
// particle reading, 'b' "podría usted" (the builder then ends).
bool ConditionalBeforePronoun(MainVerb& m, int16_t a) {
  CEngine* e = m.e;
  const int w = m.w;
  if (!(Has(e, w, 2, '4') && w == m.b + 1 && Has(e, w + 1, 1, 'm'))) return false;
  if (IsParticleP(e, w + 2)) {
    KeepVerbTranslations(e, a);
    Fixed(e, w, "@");
    CodeBegins(e, a, "v00\xF9md\xE6" "0t00t000");
    return false;
  }
  if (!Has(e, w + 1, 5, '2')) return false;
  Fixed(e, w, "podr\xA1" "a usted");
  char code[kGroupCodeSize];
  std::memcpy(code, e->blankCode, kGroupCodeSize);
  g_laterRules.copyVerbFeaturesToGroup(e, code, m.w);
  std::memcpy(code, "v300000000", 10);
  code[11] = 'l';
  code[12] = '0';
  m.Push(code, m.w, static_cast<int16_t>(w + 1));
  Fixed(e, w + 1, "@");
  m.w = static_cast<int16_t>(w + 1);
  return true;
}

// 10. Other readings before the chain step.
void OtherReadings(MainVerb& m, int16_t a) {
  CEngine* e = m.e;
  const int w = m.w;
  if (IsParticleP(e, a) && Sub(e, w, "235")) {
    CodeBegins(e, a, "v00\xE9m0k0Y00t200");
    KeepVerbTranslations(e, a);
    return;
  }
  auto adverbs = [&](const char* text) {
    CodeBegins(e, w + 1, "d000000");
    CodeBegins(e, w + 2, "d000000");
    Empty(e, w + 1);
    Fixed(e, w + 2, text);
  };
  if (Has(e, w + 1, 2, kA8) && Has(e, w + 1, 5, 's') && Has(e, w + 2, 2, 'q') && Has(e, w + 2, 5, kA8) &&
      Cat(e, w + 3, "zea")) {
    adverbs("tanto");
    return;
  }
  if (g_laterRules.isSingularDeterminerAt(e, static_cast<int16_t>(w + 1)) && Has(e, w + 2, 2, 'q') && Has(e, w + 2, 5, 'l') &&
      Cat(e, w + 3, "zeag") && IsNounPhraseBreakAfter(e, static_cast<int16_t>(w + 3)) != 0) {
    adverbs("un poco");
    return;
  }
  if (Has(e, w, 2, '3')) {
    const int j = Has(e, w + 1, 1, 'f') ? w + 1 : w;
    if (j == w && !Has(e, w, 4, '3')) return;
    if (Has(e, j + 1, 1, 'y') && Has(e, j + 1, 7, 'h') && Cat(e, j + 2, "gc")) {
      Fixed(e, j + 1, "menos");
      g_laterRules.setWordFormCode(e, static_cast<int16_t>(j + 2), 1);
      if (Has(e, j + 2, 1, 'g')) {
        e->words[j + 1].code[4] = 'g';
      } else {
        CodeBegins(e, j + 2, "d000000");
        Empty(e, j + 2);
      }
      e->words[j + 1].code[5] = 'y';
    }
  }
}

// 11 and 12c. The chain step.
void ChainStep(MainVerb& m, bool predicateUnlessInfinitive) {
  CEngine* e = m.e;
  GroupAnalysis& g = e->groups;
  int16_t first = m.w, head = m.w;
  BuildAuxiliaryGroup(e, &m.w, &first, &head, g.chainCode, 0);
  m.Push(g.chainCode, first, head);
  const char c = g.chainCode[0];
  if (c == 'v' || (predicateUnlessInfinitive && c != 'i')) {
    if (!m.recompute) AddPredicate(e, 0);
    m.w = m.end = head;
  } else if (c == 'i') {
    m.w = m.end = head;
  }
  if (!predicateUnlessInfinitive && Has(e, m.w + 1, 2, kED)) PutLetter(e, m.w + 1, 2, 'q');
}

// 12a, 12b. A subclass-'0' verb used as an adjective.
bool AdjectiveUse(MainVerb& m) {
  CEngine* e = m.e;
  const int w = m.w;
  if (!Has(e, w, 4, '\xE9')) return false;
  if (Has(e, w - 1, 1, 't')) {
    g_laterRules.setVerbTransitivity(e, m.w, ' ', 1);
    for (char pair : {'t', 'i', 's', 'p'}) g_laterRules.clearWordGovernmentPairs(e, m.w, pair);
    CodeBegins(e, w, "a0000000a");
    e->words[w].code[1305] = 'v';
    m.PushSelf();
    return true;
  }
  if (Has(e, w - 1, 1, 's')) {
    char* code = e->groups.chainCode;
    std::memcpy(code, e->blankCode, kCodeSize);
    g_laterRules.copyVerbFeaturesToGroup(e, code, m.w);
    code[0] = code[2] = 'i';
    if (!m.recompute) PushGroup(e, code, m.w, m.w);
    return true;
  }
  return false;
}

}  // namespace

// ---- Inverted auxiliaries ------------------------------------------------------------

int16_t ApplyInversion(CEngine* e, int16_t* wp, int16_t b) {
  const int w = *wp;
  // t, the clause's first word.
  int t = w - 1;
  while (t > b && (Has(e, t, 1, '\x22') || IsAdverbAt(e, t, false))) --t;
  t = (t > b && Has(e, t, 1, 'c')) ? t + 1 : b + 1;
  while (Has(e, t, 1, '\x22')) ++t;
  // P, the closing preposition of a fronted adverb.
  int16_t P = 0;
  if (w > 1 && w == t + 1 && IsAdverbAt(e, w - 1, false) && Has(e, w - 1, 5, 'G')) {
    int16_t from = static_cast<int16_t>(w);
    for (;;) {
      const int16_t hit = g_laterRules.findWordWithLetter(e, from, 1, 250, 0, 1, "p");
      if (hit == 0) break;
      if (Has(e, hit, 5, '8')) {
        P = hit;
        break;
      }
      from = hit;
    }
  }
  const bool V = (Has(e, w - 1, 1, 'c') && Has(e, w - 1, 5, 'n') && !Cat(e, w - 2, "vi")) ||
                 (IsAdverbAt(e, w - 1, false) && Has(e, w - 1, 5, 'o') && Has(e, w - 2, 1, 'f') &&
                  (Cat(e, w - 3, ",c") || Has(e, w - 3, 2, 'j') || w == b + 3)) ||
                 (Has(e, w, 2, '6') && Has(e, w, 7, 'p') && w == b + 1) || P != 0;
  // The negation after the auxiliary: an 'f' word, or the chain's "not" ('d'
  // with 'f' at 3) after any auxiliary ("isn't it", "doesn't he", "can't
  // you", "haven't you"); the clause's question split gives it to the
  // auxiliary.
  const bool notCounts = FindChar(LetterAt(e, w, 2), "123456") != 0;
  auto negation = [&](int i) {
    return Has(e, i, 1, 'f') || (notCounts && Has(e, i, 1, 'd') && Has(e, i, 3, 'f'));
  };
  const int k = negation(w + 1) ? w + 1 : w;
  const bool R = Has(e, k + 1, 1, 'm') && !HasOneOf(e, k + 1, 7, "kn");
  const bool question = g_laterRules.isInQuestion(e, static_cast<int16_t>(w)) != 0;
  auto subjectLike = [&](int i) { return Cat(e, i, "mtsn\xAF" "a") || Sub(e, i, "t8"); };
  if (!V && !(question && (w == b + 1 || subjectLike(w + 1) || (negation(w + 1) && subjectLike(w + 2)))))
    return 0;
  if (Has(e, w - 1, 1, 'm') && Has(e, w - 1, 6, 'r')) return 0;
  const char sub = LetterAt(e, w, 2);
  bool Z = false;
  int accepted = 0, v = 0, ePos = 0;
  // The words after the subject's first word are tried (after the negation
  // too, so that "Isn't it nice?" reads as "Is it not nice?").
  const int last = k + 5;
  for (int i = k + 2; i <= last && accepted == 0; ++i) {
    if (Has(e, i, 1, '?') || (sub == '1' && R && Z)) return 0;
    if (!Cat(e, i, "d,c")) Z = true;
    // The candidate main verb.
    v = i;
    while (InSentence(e, v) && v <= last && !IsVerbAt(e, v)) {
      if (Cat(e, v, ".,")) break;
      const bool passes = IsAdverbAt(e, v, false) || Has(e, v, 1, 'f') ||
                          (Has(e, v, 1, '0') && (Sub(e, v, "cql\xA8") || (Has(e, v, 2, 's') && Has(e, v, 5, 't'))));
      if (!passes) break;
      ++v;
    }
    ePos = (Has(e, i - 1, 1, 'f') || (Has(e, i - 1, 1, '0') && Has(e, i - 1, 2, 'r'))) ? i - 2 : i - 1;
    if (k >= ePos) continue;
    bool main = false;
    // A preposition that may be a verb ("like") is left to the adverbial
    // builder, which after "he" or "she" makes it a preposition: after "does"
    // and its subject it is the main verb, with or without "to" after it.
    if (FindChar(sub, "2345") != 0 && (Cat(e, v, "viy") || IsNounOrVerbAt(e, v) ||
                                       IsParticleP(e, v) ||
                                       (Has(e, v, 1, 'z') && Sub(e, v, "q5mi"))))
      main = true;
    if ((sub == '1' && Cat(e, v, "ezg")) || (sub == '6' && Cat(e, v, "ez"))) main = true;
    if (sub == '1') {
      if (Cat(e, v, "=t")) main = true;
      if (i == w + 2 && IsAdverbAt(e, w + 1, false) && Has(e, w + 1, 5, 't') && V) main = true;
      if (InSentence(e, v) && IsAdjectiveCode(e, e->words[v].code) && !Has(e, v, 2, 'p') &&
          !(IsNounCode(e, e->words[v].code) && GetClassBlockAt(e, static_cast<int16_t>(v), 'a') != nullptr &&
            GetClassBlockAt(e, static_cast<int16_t>(v), 'a')[2] == 'a') &&
          IsGroupOfType(e, 3, 3, static_cast<int16_t>(v), e->wordCount, 0) == 0)
        main = true;
    }
    if (!main) continue;
    if (Has(e, v + 1, 1, 'v') && !Has(e, v, 1, '=')) continue;
    if (i == w + 2 && IsAdverbAt(e, w + 1, false) && Has(e, w + 1, 5, 't')) {
      accepted = i;
      break;
    }
    const char saved = e->words[v].code[0];
    e->words[v].code[0] = 'v';
    const int s = (k + 1 < ePos && IsAdverbAt(e, k + 1, false) && Has(e, k + 1, 4, 'l')) ? k + 2 : k + 1;
    const int groups = IsGroupOfType(e, 6, 3, static_cast<int16_t>(s), e->wordCount, 0);
    e->words[v].code[0] = saved;
    if (groups == ePos) accepted = i;
  }
  if (accepted == 0) return 0;
  const int i = accepted;
  if (P != 0) {
    g_laterRules.setCuandoConnector(e, P);
    e->words[P].code[1143] = 's';
    g_laterRules.selectVariantByText(e, static_cast<int16_t>(w - 1), "\x0F", 0);
    e->words[w].code[1143] = '2';
  }
  e->words[w].code[21] = 'T';
  if (Has(e, w - 1, 1, 'c') && Has(e, w - 1, 5, 'n')) {
    if (Has(e, w, 8, 'd') || Has(e, w, 4, '3')) e->words[w].code[3] = '4';
    Fixed(e, w - 1, "tampoco");
  }
  const bool vPlain = !Cat(e, v, "at") && !Has(e, v, 2, '8') && !Has(e, v, 1153, 'x');
  g_laterRules.rotateWords(e, static_cast<int16_t>(w), static_cast<int16_t>(k), static_cast<int16_t>(ePos));
  e->words[w].code[1204] = 'b';
  if (vPlain && !question && !(Has(e, v + 1, 1, 'c') && Has(e, v + 1, 5, 'e')) && !Cat(e, w - 1, "jn") &&
      Has(e, i - 1, 2, '6') && w == b + 1)
    g_laterRules.prependWordToTranslation(e, static_cast<int16_t>(w), "si", kFixed, 0);
  const int moved = w + ePos - k;
  if (Has(e, moved, kPosCaseLetter, 'L')) e->words[moved].code[29] = ' ';
  *wp = static_cast<int16_t>(w - 1);
  PutLetter(e, Has(e, i - 1, 1, 'f') ? i - 2 : i - 1, 15, 'x');
  return 1;
}

// ---- The builder -----------------------------------------------------------------------

void BuildMainVerbGroup(CEngine* e, int16_t* wp, int16_t* verbGroupEnd, int16_t b, int flags) {
  MainVerb m{e, *wp, *verbGroupEnd, b, (flags & 1) != 0};
  auto done = [&]() {
    *wp = m.w;
    *verbGroupEnd = m.end;
  };
  if (!InSentence(e, m.w)) return;
  const char sub = LetterAt(e, m.w, 2);
  if (NounWillOrForce(m) || MonthMay(m)) return done();
  if (FindChar(sub, "123456") != 0 && !Has(e, m.w, 15, 'x') && ApplyInversion(e, &m.w, b) != 0) return done();
  if (ParenthesisBetweenCommas(m)) return done();
  if (FindChar(sub, "123456") != 0) {
    if (TagQuestion(m)) return done();
    const int16_t a = ComplementWord(m);
    ParticleAfterConditional(m, a);
    if (sub == '4') {
      if (ConditionalBeforePronoun(m, a)) return done();
    } else {
      OtherReadings(m, a);
    }
    ChainStep(m, false);
  } else if (sub == '0') {
    if (!AdjectiveUse(m)) ChainStep(m, true);
  }
  done();
}

}  // namespace en_es
