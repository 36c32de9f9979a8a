// The Spanish form of English relative words and connectors: "que", "qu\x82",
// "cual" after its article slot, the empty relative that agrees with its
// antecedent, and the personal "a".
#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {
namespace {

using element_words::Head;
using element_words::Predicate;

constexpr int16_t kFixedText = 32000;
constexpr char kConnectorMark = '\x0F';
const char kQueAccented[] = "qu\x82";
const char kCualAccented[] = "cu\xA0l";
// The empty relative after a preposition, "el que" .. "las que" by the
// antecedent's agreement (718 is the article after "de": "de la").
constexpr int16_t kEmptyRelativeOffset = 126;

// 0 masculine singular, 1 feminine singular, 2 masculine plural, 3 feminine
// plural, from the antecedent's letters at 1340 and 1342.
int16_t AgreementOffset(const char* code) {
  return int16_t((code[1342 - 1] == 'f' ? 1 : 0) + (code[1340 - 1] == 'm' ? 2 : 0));
}

// The translation is the text alone (one variant, "#" at its end or none).
bool TranslationIs(const CEngine* e, int16_t i, const char* text) {
  const char* t = e->words[i].translation;
  const size_t n = std::strlen(text);
  return std::strncmp(t, text, n) == 0 && (t[n] == '\0' || (t[n] == '#' && t[n + 1] == '\0'));
}

// A wh-word with a "cu\xA0l" reading and no noun after it ("which",
// "which one"): in a question it is "cu\xA0l", before a noun "qu\x82".
bool StandsForItsNoun(CEngine* e, int16_t w) {
  const char* t = e->words[w].translation;
  for (const char* v = std::strstr(t, kCualAccented); v != nullptr; v = std::strstr(v + 1, kCualAccented)) {
    const char* end = v + std::strlen(kCualAccented);
    const bool variantStart = v == t || v[-1] == '#' || v[-1] == '\t';
    if (variantStart && *end == '#') return LetterAt(e, int16_t(w + 1), 1) != 'n';
  }
  return false;
}

// The word's one translation ends in its own "que" ("the fact that":
// "hecho&de que"): the clause after it takes no second one.
bool EndsWithQue(const CEngine* e, int16_t i) {
  const char* t = e->words[i].translation;
  size_t n = std::strlen(t);
  if (n > 0 && t[n - 1] == '#') --n;
  return n >= 4 && std::memchr(t, '#', n) == nullptr && std::strncmp(t + n - 4, " que", 4) == 0;
}

}  // namespace

void TranslateRelativePronoun(CEngine* e, const char* antecedent, const char* t, int16_t k) {
  const int16_t w = Head(e, k);
  if (!InSentence(e, w)) return;
  if (t == nullptr) t = "";
  const bool preposition = t[0] != '\0';
  const char sub = LetterAt(e, w, 2);
  const char cat = LetterAt(e, w, 1);
  if (sub == 'h') return;
  if (cat == 'j' && sub == 'k' && element_words::Cat(e, k + 1) == 'n') {
    element_words::PutEl(e, k + 1, 1341, 'X');
    element_words::PutEl(e, k + 1, 1346, 'x');
    return;
  }
  if (LetterAt(e, w, 5) == 'q') return;
  const bool personal = LetterAt(e, w, 5) == 'p';
  const bool objectMark = LetterAt(e, w, 1195) == 'a';
  // A preposition element right before the word is its preposition: no
  // personal "a" as well ("to whom": a quien, not "a a quien").
  const bool prepositionBefore = k > 1 && element_words::Cat(e, k - 1) == 'p';
  if ((personal || sub == 'r') && !preposition && !prepositionBefore && e->lastAntecedentElement == 0 && !objectMark) {
    g_synthesisHooks.filterVariantsByMarker(e, 0, kConnectorMark, w);
    g_synthesisHooks.prependWordToTranslation(e, GetElementStart(e, k), "a", kFixedText, 0);
  }
  if (personal) return;
  WordRecord& r = e->words[w];
  if (sub == 'r') {
    if (!objectMark && LetterAt(e, w, 1340) == 'm' && IsNounParadigm(e, r.paradigms[0]) && r.paradigms[1] == 0)
      r.forms[0] = 2;
    return;
  }
  if (sub == '\xA1' && !(e->lastAntecedentElement != 0 && preposition)) {
    if (g_synthesisHooks.isPrepositionClassH(GetWordCode(e, int16_t(w + 1)))) return;
    if (objectMark) {
      g_synthesisHooks.setWordTranslation(e, w, kQueAccented, kFixedText, 0);
      PutLetter(e, w, 1354, 'a');
    } else if (g_synthesisHooks.isInQuestion(e, w) == 0) {
      g_synthesisHooks.setWordTranslation(e, w, "que", kFixedText, 0);
    } else if (StandsForItsNoun(e, w)) {
      g_synthesisHooks.setWordTranslation(e, w, kCualAccented, int16_t(FlexHeaderValue(17) + 4), 1);
    } else {
      g_synthesisHooks.setWordTranslation(e, w, kQueAccented, kFixedText, 0);
    }
    return;
  }
  if (sub == 'w' && objectMark) return;
  static const char kTemplate[] = "n00ec000o0m";
  char fresh[kCodeSize + 1];
  if (antecedent == nullptr) {
    std::memset(fresh, ' ', kCodeSize);
    std::memcpy(fresh, kTemplate, sizeof kTemplate - 1);
    fresh[kCodeSize] = '\0';
    antecedent = fresh;
  }
  const int16_t base = FlexHeaderValue(17);
  if (preposition && sub == '\xA1') {
    g_synthesisHooks.setWordTranslation(e, w, "cual", int16_t(base + 4), 1);
    g_synthesisHooks.prependWordToTranslation(e, w, "", int16_t(base + 116), 1);
    g_synthesisHooks.setVariantAgreement(e, w, antecedent[1340 - 1], antecedent[1342 - 1], 0, 0, 1);
    return;
  }
  const char* text = preposition ? "" : "que";
  const int16_t paradigm = preposition ? int16_t(base + kEmptyRelativeOffset) : kFixedText;
  const int16_t formFlag = preposition ? 1 : 0;
  const int16_t offset = paradigm != kFixedText ? AgreementOffset(antecedent) : int16_t(0);
  if (cat == 'j') {
    g_synthesisHooks.setWordTranslation(e, w, text, paradigm, formFlag);
    r.forms[0] = int16_t(r.forms[0] + offset);
    return;
  }
  const int16_t start = GetElementStart(e, k);
  if (InSentence(e, start) && std::strncmp(e->words[start].translation, "que\x01", 4) == 0) return;
  if (InSentence(e, int16_t(start - 1)) && EndsWithQue(e, int16_t(start - 1))) return;
  g_synthesisHooks.prependWordToTranslation(e, start, text, paradigm, int16_t(formFlag + offset));
}

void TranslateRelativeConnector(CEngine* e, char* t, int16_t k, int16_t* out, int16_t flag) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  const int16_t F = c.levelFirst[L];
  const int16_t w = Head(e, F);
  char empty[kWordTranslationSize] = {};
  if (t == nullptr) t = empty;
  g_synthesisHooks.prepareConnectorPreposition(e, t, k, out, flag);
  char code[kCodeSize + 1];
  const int16_t source = Head(e, e->lastAgreementElement);
  if (e->lastAgreementElement != 0 && InSentence(e, source)) {
    std::memcpy(code, e->words[source].code, kCodeSize);
  } else {
    std::memset(code, ' ', kCodeSize);
    std::memcpy(code, "n00ec000o0m", 11);
  }
  code[kCodeSize] = '\0';
  if (!InSentence(e, w)) return;
  const char sub = LetterAt(e, w, 2);
  if (sub == 'h' && t[0] != '\0') {
    // "how many" ('q' at 5) keeps its word after a preposition or a
    // personal "a" (a cu\xA0ntos hombres).
    if (!TranslationIs(e, w, kCualAccented) && LetterAt(e, w, 5) != 'q')
      g_synthesisHooks.setWordTranslation(e, w, kQueAccented, kFixedText, 0);
    PutLetter(e, w, 10, '\x40');
  }
  if (sub != 'h' && sub != 'j') TranslateRelativePronoun(e, code, t, F);
  g_synthesisHooks.prependTextToElement(e, F, t);
  if (t[0] != '\0') {
    PutLetter(e, w, 1290, 'p');
    return;
  }
  if (e->lastAgreementElement != 0 && g_synthesisHooks.isAnimateWord(e, source, 0, 0) != 0)
    for (int i = 0; i <= c.levelPredicateShift; ++i)
      g_synthesisHooks.selectVariantsByMarker(e, Head(e, Predicate(e, c.levelPredicate[L] - i)), '\xFB', 1, nullptr);
}

void SetConnectorCode(CEngine* e, int16_t i) {
  PutLetter(e, i, 1, 'j');
  PutLetter(e, i, 2, '\xA1');
}

}  // namespace en_es
