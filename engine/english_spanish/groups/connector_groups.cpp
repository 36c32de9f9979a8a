// Groups of connectors and wh-words (category 'j'): the word's reading is
// settled from its neighbours, then its group is pushed. An infinitive
// connector takes the verb after it into its group.
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/that_groups.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr char kAfterHow[] = "vtmspcjf\xAF" "d,";
constexpr char kMarkedVariantSet[] = "}_\xF8\\";
constexpr int16_t kAdjectiveParadigm = 601;
constexpr int16_t kImpersonalParadigm = 909;
constexpr int16_t kEmptyArticleParadigm = 718;

// Word i+1 and i+2 past the sentence's end read as an all-'0' code.
char Ahead(const CEngine* e, int i, int p) { return InSentence(e, i) ? LetterAt(e, i, p) : '0'; }
bool AheadIn(const CEngine* e, int i, int p, const char* set) { return FindChar(Ahead(e, i, p), set) != 0; }

// A verb group that ends at word i ends there: the next word cannot go on
// with it.
bool VerbGroupEndsAfter(const CEngine* e, int i) {
  if (i >= e->wordCount) return true;
  const int n = i + 1;
  if (HasOneOf(e, n, 1, "v.p)\xAFjdm:;-?!,=c")) return true;
  if (Has(e, n, 1, 'z') && (Has(e, n, 4, 'r') || Has(e, n, 2, '6'))) return true;
  return Has(e, n, 1, '0') && HasOneOf(e, n, 2, "\xA8lrpc");
}

void SetFixed(CEngine* e, int16_t i, const char* text) { g_laterRules.setWordTranslation(e, i, text, kFixedParadigm, 0); }
void KeepFixed(CEngine* e, int16_t i) { g_laterRules.filterVariantsByParadigmRange(e, i, 31999, 32001, '1'); }
void OverwriteHead(CEngine* e, int16_t i, const char* head) {
  if (InSentence(e, i)) std::memcpy(e->words[i].code, head, std::strlen(head));
}
void PushOwn(CEngine* e, int16_t w) { PushGroup(e, e->words[w].code, w, w); }
bool FirstOfClause(int w, int16_t base) { return w == base + 1; }

// Position 27 of a group code holds a person digit or nothing.
void ClearPersonDigit(char* code) {
  char& c = code[27 - 1];
  if (c != '\0' && FindChar(c, "123456") == 0) c = ' ';
}

// The connector with 't' at 6 and the verb after it. False when the
// word after it is no verb form (the general rules then decide).
bool BuildInfinitiveConnector(CEngine* e, int16_t* w, int16_t* verbGroupEnd, int16_t base) {
  const int16_t w0 = *w;
  g_laterRules.prepareInfinitiveConnector(e, w0, base, 0);
  char code[kCodeSize + 1];
  std::memcpy(code, e->blankCode, kCodeSize + 1);
  code[0] = 'i';
  code[1] = 'j';
  int16_t at = w0;
  if (Has(e, at + 1, 1, 'd')) ++at;
  const int16_t v = static_cast<int16_t>(at + 1);
  if (!InSentence(e, v)) return false;
  const char category = LetterAt(e, v, 1);
  const char subclass = LetterAt(e, v, 2);
  const int16_t f = static_cast<int16_t>(at + 2);
  int16_t head = v;
  if (category == 'v' && subclass == '1') {
    if (HasOneOf(e, f, 1, "zge")) {
      if (!Has(e, f, 1, 'g')) code[6 - 1] = 'a';
      g_laterRules.copyVerbFeaturesToGroup(e, code, f);
      ClearPersonDigit(code);
      head = f;
    } else {
      code[16 - 1] = 's';
      code[14 - 1] = 'r';
      code[19 - 1] = 't';
    }
  } else if (category == 'v' && subclass == '6') {
    if (HasOneOf(e, f, 1, "ze")) {
      code[7 - 1] = 'p';
      g_laterRules.copyVerbFeaturesToGroup(e, code, f);
      head = f;
    } else {
      code[16 - 1] = 't';
      code[19 - 1] = 't';
    }
  } else if (category == 'v' && subclass == '5') {
    code[16 - 1] = 't';
    code[19 - 1] = 't';
    g_laterRules.setWordTranslation(e, v, "h", kImpersonalParadigm, 1);
  } else if (category == 'v' || category == 'y') {
    if (category == 'y') MakeVerbAt(e, v);
    g_laterRules.copyVerbFeaturesToGroup(e, code, v);
    ClearPersonDigit(code);
  } else if (category == 'z') {
    g_laterRules.setPronominalFormFlag(e, v, 1);
    g_laterRules.copyVerbFeaturesToGroup(e, code, v);
  } else {
    return false;
  }
  for (int p : {29, 30, 1232}) code[p - 1] = e->words[head].code[p - 1];
  PushGroup(e, code, w0, head);
  *w = head;
  *verbGroupEnd = head;
  return true;
}

// The connector before "to".
void BuildConnectorBeforeTo(CEngine* e, int16_t w) {
  char& subclass = e->words[w].code[2 - 1];
  if (w > e->firstWord && Has(e, w - 1, 1, 'p')) {
    g_laterRules.translateParaConnector(e, w, e->words[w].code);
  } else if (subclass == 'h') {
    KeepFixed(e, w);
    subclass = '0';
  } else if (subclass == '\xA1') {
    KeepNounTranslations(e, w);
    subclass = '0';
  }
  PushOwn(e, w);
}

// A plain connector with a participle or a participle-like word
// after it; true when its group is pushed.
bool BuildPlainConnector(CEngine* e, int16_t* w) {
  const int16_t w0 = *w;
  const int16_t n = static_cast<int16_t>(w0 + 1);
  if (Has(e, n, 1, 'g')) {
    PushOwn(e, w0);
    return true;
  }
  if (!Has(e, w0, 2, '\xA8')) return false;
  const int m = w0 + 2;
  const bool participle = HasOneOf(e, n, 1, "ze");
  const bool preposition = Has(e, n, 1, 'p') && HasOneOf(e, n, 5, "cl") && AheadIn(e, m, 1, ",;cj");
  const bool adjective = (Has(e, n, 1, 'a') || Has(e, n, 2, 'v')) && AheadIn(e, m, 1, ".,pdv0=");
  if (!(participle || preposition || adjective) || AheadIn(e, m, 1, "nxy") || Ahead(e, m, 2) == '8') return false;
  if (Has(e, n, 1, 'p')) {
    g_laterRules.setWordTranslation(e, n, Has(e, n, 5, 'c') ? "desconectad" : "conectad", kAdjectiveParadigm, 1);
    OverwriteHead(e, n, "av000000000");
  }
  *w = n;
  g_laterRules.buildConnectorParticipleGroup(e, w, w0);
  return true;
}

// "How" before a number or an amount.
void HowBeforeNumber(CEngine* e, int16_t w, int16_t base) {
  const int n = w + 1;
  const int m = w + 2;
  const bool opens = FirstOfClause(w, base) || Has(e, w - 1, 1, 'c');
  const bool numeral = Ahead(e, n, 2) == '1';
  if (numeral && Ahead(e, n, 6) == 'e' && opens && Ahead(e, m, 1) == 't' && Ahead(e, m, 4) == 'e') {
    KeepFixed(e, w);
  } else if (numeral && opens &&
             (AheadIn(e, m, 1, "tsn") || (Ahead(e, m, 1) == 'a' && Ahead(e, n, 6) != 'e'))) {
    SetFixed(e, w, "c\xA2mo");
  } else {
    // A "cu\xA0l" alternative here would test the connector itself, which is
    // always a 'j' word at this point, so it never applies: the fixed-text
    // variants stay.
    KeepFixed(e, w);
  }
}

// "How" and its kin (subclass 'h'); true when the group is pushed and the
// builder ends.
bool SettleHowWord(CEngine* e, int16_t w, int16_t base) {
  const int16_t n = static_cast<int16_t>(w + 1);
  const int m = w + 2;
  if (w > e->firstWord && Has(e, w - 1, 1, 't')) {
    KeepAdjectiveTranslations(e, w);
    return false;
  }
  if ((FirstOfClause(w, base) || HasOneOf(e, w - 1, 1, "\",")) && g_laterRules.isSingularDeterminerAt(e, n) != 0) {
    KeepAdjectiveTranslations(e, w);
    OverwriteHead(e, w, "s00000000");
    PutLetter(e, w, 1308, 'w');
    OverwriteHead(e, n, "a00000000");
    return false;
  }
  const char nc = Ahead(e, n, 1);
  if (FindChar(nc, kAfterHow) != 0 ||
      (nc == 'n' && (AheadIn(e, n, 30, "CL") || Ahead(e, n, 1295) == 'r')) || Ahead(e, n, 28) == 'N' ||
      (nc == '0' && InSentence(e, n) && AheadIn(e, n, 2, "stqrlnpc"))) {
    HowBeforeNumber(e, w, base);
    return false;
  }
  if (nc != 'z' || Ahead(e, m, 1) == 'n') {
    if (nc == '=') {
      KeepFixed(e, w);
      e->words[w].code[2 - 1] = '0';
      PushOwn(e, w);
      return true;
    }
    if (w > e->firstWord && HasOneOf(e, w - 1, 1, "vi") && Ahead(e, m, 1) == 'v') {
      KeepFixed(e, w);
    } else if (!(nc == 'n' && (Ahead(e, n, 9) == 'g' || Ahead(e, n, 6) == 'P')) && FindChar(nc, "\".!?:;") == 0) {
      KeepAdjectiveTranslations(e, w);
    }
  }
  return false;
}

// Subclass 0xA1 ("what", "which").
void SettleWhatWord(CEngine* e, int16_t w) {
  const int16_t n = static_cast<int16_t>(w + 1);
  const bool question = g_laterRules.isInQuestion(e, w) != 0;
  const bool ofNext = Has(e, n, 1, 'p') && Has(e, n, 5, 'h');
  if (ofNext || question) {
    DropPronounTranslations(e, w);
    KeepAdjectiveTranslations(e, w);
  } else if (Has(e, n, 1, 'x') && Has(e, n, 7, '5')) {
    e->words[w].code[2 - 1] = '0';
    g_laterRules.setWordTranslation(e, w, "", kEmptyArticleParadigm, 1);
    MakeVerbAt(e, n);
  } else if ((w > e->firstWord && Has(e, w - 1, 1, 'p')) || (Has(e, n, 1, 's') && Has(e, n, 2, '3'))) {
    g_laterRules.selectVariantsByMarkerSet(e, w, kMarkedVariantSet, 0);
  } else if (HasOneOf(e, n, 1, "vz")) {
    SetFixed(e, w, "que");
  } else {
    g_laterRules.dropMarkedVariants(e, w, nullptr);
    if (VerbGroupEndsAfter(e, w)) DropNounTranslations(e, w);
  }
}

// The readings of wh-words.
void SettleWhReadings(CEngine* e, int16_t w, int16_t base) {
  const char subclass = LetterAt(e, w, 2);
  if (subclass == '\xA1') SettleWhatWord(e, w);
  if (Has(e, w, 5, 'w') && Ahead(e, w + 2, 1) == 'c' && Ahead(e, w + 2, 5) == 'e') {
    PutLetter(e, w, 5, '0');
    PutLetter(e, w, 1, 'c');
    SetFixed(e, w, "o");
  }
  if (subclass == '\xA1' || subclass == 'r') FindWhPronounClause(e, w, base);
  if (Has(e, w, 5, '\xE7') && Has(e, w + 1, 1, ',') && Has(e, w, kPosCaseLetter, 'L') && g_laterRules.isInQuestion(e, w) == 0) {
    PutLetter(e, w, 1, 'd');
    SetFixed(e, w, "bueno");
  }
}

}  // namespace

void BuildConnectorGroup(CEngine* e, int16_t* w, int16_t* verbGroupEnd, char* pendingMark, int16_t previousClauseEnd,
                         int16_t* pendingValue) {
  if (w == nullptr || !InSentence(e, *w)) return;
  const int16_t w0 = *w;
  if (Has(e, w0, 6, 't')) {
    // With no verb form after it, the general rules decide.
    if (BuildInfinitiveConnector(e, w, verbGroupEnd, previousClauseEnd)) return;
  } else {
    if (Has(e, w0 + 1, 1, '=')) return BuildConnectorBeforeTo(e, w0);
    if (HasOneOf(e, w0, 2, "0\xA8") && BuildPlainConnector(e, w)) return;
  }
  if (Has(e, w0, 2, 'h') && SettleHowWord(e, w0, previousClauseEnd)) return;
  SettleWhReadings(e, w0, previousClauseEnd);
  // "well" before an infinitive marker and a verb, or the word alone.
  const int16_t m = static_cast<int16_t>(w0 + 2);
  if (Has(e, w0, 5, '\xE7') && Has(e, w0 + 1, 1, 'f') && HasOneOf(e, m, 1, "vy")) {
    KeepVerbTranslations(e, m);
    char code[kCodeSize + 1];
    std::memcpy(code, e->blankCode, kCodeSize + 1);
    g_laterRules.copyVerbFeaturesToGroup(e, code, m);
    code[0] = 'i';
    for (int p : {29, 30, 1232}) code[p - 1] = e->words[m].code[p - 1];
    *w = m;
    PushGroup(e, code, m, m);
    return;
  }
  g_laterRules.translateQuien(e, w0);
  if (!FirstOfClause(w0, previousClauseEnd)) OpenClause(e, &e->groups.clauseCount, pendingMark, pendingValue);
  PushOwn(e, w0);
}

}  // namespace en_es
