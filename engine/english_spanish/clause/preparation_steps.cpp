// Steps of clause preparation with fixed effects: the agreement letters of an
// element, the manner noun at the clause end ("de esta manera", "de la
// manera"), the pending phrase appended as the last element, a word turned
// into a noun and the time phrase with its preposition ("hace", "por").
#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/clause/preposition_choice.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {
namespace {

// Rewrites code letters and translation texts of clause words, which it reaches through the head
// list in e->clause. Letter positions count from 1, so position 6 is code[5]. The two steps that
// transfer a noun group share one order: the letters at 1341 and 1344 go in first, then
// transferNounGroup and RemoveGroupMarkers run, and the Spanish preposition is put before the text
// last. Null engines and word indexes outside the sentence are turned away at the entry of a step
// or by the small setters.
constexpr int16_t kFixed = 32000;
constexpr char kMannerNoun = '\xE4';

// The head word of element k (slot 0: the word before the clause); 0
// outside the list.
int16_t W(const CEngine* e, int k) {
  const ClauseWorkspace& c = e->clause;
  return k >= 0 && k <= c.elementCount && k < kElementSlots ? c.elementHead[k] : 0;
}

// Word i's translation text becomes text; its paradigms and forms stay.
void SetTranslationText(CEngine* e, int16_t i, const char* text) {
  // Text longer than the field is cut to kWordTranslationSize, terminator included.
  if (InSentence(e, i)) std::snprintf(e->words[i].translation, kWordTranslationSize, "%s", text);
}

void SetFirstForm(CEngine* e, int16_t i, int16_t form) {
  if (InSentence(e, i)) e->words[i].forms[0] = form;
}

// The position-6 letters of an adjective made a noun.
constexpr char kNounClassMap[][2] = {
    {'i', '\xA4'}, {'b', '\x9D'}, {'e', '$'}, {'p', 'Q'},       {'g', 'g'},
    {'n', '\xAF'}, {'j', '\x83'}, {'h', 'h'}, {'\xAF', '\xA7'}, {'\xA6', '\xA6'},
};

}  // namespace

// The letters 'e', 'm' and '3' are starting values that stand wherever the lookup writes nothing.
void SetElementAgreementLetters(CEngine* e, int16_t a) {
  if (e == nullptr || e->words == nullptr || a < 1) return;
  const int16_t w = W(e, a);
  if (!InSentence(e, w)) return;
  char number = 'e';
  char gender = 'm';
  char person = '3';
  int32_t value = 0;
  GetWordAgreementLetters(e, w, &number, &gender, &person, &value, false);
  PutLetter(e, w, 1340, number);
  PutLetter(e, w, 1342, gender);
  PutLetter(e, w, 1349, person);
  PutLetter(e, w, 1343, 'N');
  // The element two places back is tied to this one when it is 'n' or 'm' with 's' at 25. Its
  // gender letter is replaced in any case, its number letter only if position 4 does not already
  // hold 'e' or 'm'.
  if (a > 2) {
    const int16_t x = W(e, a - 2);
    if (HasOneOf(e, x, 1, "nm") && Has(e, x, 25, 's')) {
      if (!HasOneOf(e, x, 4, "em")) PutLetter(e, x, 1340, number);
      PutLetter(e, x, 1342, gender);
    }
  }
  // The first 'h' word with 'e' or 'm' at position 6 overrides the number and gender just written.
  // A noun met earlier ends the search, and a word without a noun paradigm gives gender 'm'. For a
  // = 1 the scan starts after slot 0, the word before the clause.
  for (int i = W(e, a - 1) + 1; i < w; ++i) {
    if (Has(e, i, 1, 'n')) break;
    if (Has(e, i, 1, 'h') && HasOneOf(e, i, 6, "em")) {
      PutLetter(e, w, 1340, LetterAt(e, i, 6));
      int16_t paradigm = 0;
      int16_t form = 0;
      const bool found = FindNounParadigm(e, int16_t(i), &paradigm, &form) != 0;
      const char g = found ? GetNounGenderLetter(e, paradigm) : '\0';
      PutLetter(e, w, 1342, g != '\0' ? g : 'm');
      break;
    }
  }
  if (Has(e, w, 1, 'm')) {
    AgreementFeatures features;
    InitAgreement(&features);
    SetAgreementLetters(&features, gender, number, person);
    WriteAgreementToCode(&features, e->words[w].code, 1);
  }
}

// The candidate is the element before the last one: with n = 5 it is element 4. It is retagged as
// class 'd' and its Spanish gets the "de" that the adverbial reading needs.
void TranslateMannerNoun(CEngine* e) {
  if (e == nullptr || e->words == nullptr) return;
  const int16_t n = e->clause.elementCount;
  if (n > 1 && Has(e, W(e, n - 1), 1, 'n') && Has(e, W(e, n - 1), 6, kMannerNoun)) {
    const int16_t w = W(e, n - 1);
    if (n > 2) {
      const int16_t before = W(e, n - 2);
      // After anything but a noun, or a verb whose position 6 is not '0', the noun keeps its class
      // and text.
      if (!Has(e, before, 1, 'n') && !(Has(e, before, 1, 'v') && !Has(e, before, 6, '0'))) return;
      PutLetter(e, w, 1, 'd');
      if (Has(e, w - 1, 1, 's') && Has(e, w - 1, 4, 'e')) {
        SetTranslationText(e, int16_t(w - 1), "de esta#");
        SetTranslationText(e, w, "manera#");
      } else if (Has(e, w - 1, 1, 't')) {
        g_synthesisHooks.setWordTranslation(e, w, "manera", kFixed, 0);
        g_synthesisHooks.prependWordToTranslation(e, w, "de la", kFixed, 0);
      } else {
        // The preposition goes to the first word of the element, so that it stands before the
        // modifiers and not between them and the noun.
        g_synthesisHooks.prependWordToTranslation(e, GetElementStart(e, int16_t(n - 1)), "de", kFixed, 0);
      }
      return;
    }
    // Here n is 2, so the noun is the sole element before the last and there is no neighbour to
    // test.
    PutLetter(e, w, 1, 'd');
    g_synthesisHooks.prependWordToTranslation(e, GetElementStart(e, 1), "de", kFixed, 0);
    if (Has(e, w - 1, 1, 's')) SetFirstForm(e, int16_t(w - 1), 3);
    return;
  }
  const int16_t first = W(e, 1);
  // Manner noun, comma, one more element: class and form change as above, but no "de" is added.
  if (n == 3 && Has(e, W(e, 2), 1, ',') && Has(e, first, 1, 'n') && Has(e, first, 6, kMannerNoun)) {
    PutLetter(e, first, 1, 'd');
    if (Has(e, first - 1, 1, 's')) SetFirstForm(e, int16_t(first - 1), 3);
  }
}

void AppendPhraseElement(CEngine* e, int16_t) {
  if (e == nullptr || e->words == nullptr) return;
  ClauseWorkspace& c = e->clause;
  std::string prefix;
  // Must precede AddClauseElement, which is handed this code.
  if (c.pendingPhraseCode[6 - 1] == 'p') {
    prefix = "por ";
    c.pendingPhraseCode[1341 - 1] = 'X';
  }
  AddClauseElement(e, c.pendingPhraseCode, c.pendingPhraseStart, c.pendingPhraseHead);
  const int16_t n = c.elementCount;
  c.pendingPhraseElement = n;
  // A zero head after the new element ends the list for readers that run one slot past the count.
  if (n + 1 < kElementSlots) c.elementHead[n + 1] = 0;
  const int16_t w = W(e, n);
  // "mayo" takes "en " even if "por " was chosen above.
  if (InSentence(e, w) && AllTranslationsAre(e, w, "mayo") != 0) prefix = "en ";
  PutLetter(e, w, 1344, '1');
  int16_t last = c.elementCount;
  g_synthesisHooks.transferNounGroup(e, &last, 1);
  RemoveGroupMarkers(e, c.elementCount);
  // The transfer may leave more elements than before; the appended one must stay the last. The
  // count is never raised here.
  if (c.pendingPhraseElement < c.elementCount) c.elementCount = c.pendingPhraseElement;
  if (InSentence(e, w)) {
    // Done after the transfer, which still needs the noun's own letters. Positions past 30
    // survive.
    std::memcpy(e->words[w].code, e->blankCode, 30);
    e->words[w].code[0] = 'd';
    e->words[w].code[1] = 't';
  }
  const int16_t p = c.pendingPhraseWord;
  if (!InSentence(e, p)) return;
  char* text = e->words[p].translation;
  if (std::strcmp(text, "@#") != 0) {
    const std::string joined = prefix + text;
    std::snprintf(text, kWordTranslationSize, "%s", joined.c_str());
  } else if (!prefix.empty()) {
    // "@#" stands for no text, so the prefix replaces it: "por " loses its space and becomes
    // "por#". With no prefix "@#" stays.
    std::snprintf(text, kWordTranslationSize, "%s#", prefix.substr(0, prefix.size() - 1).c_str());
  }
}

// The result is built in out and then copied over word b. The caller's out must hold kCodeSize
// bytes and must not be b's own code, since the old letters are read from there while out is being
// filled.
void NominaliseWord(CEngine* e, int16_t a, int16_t b, char* out, int16_t flag) {
  if (e == nullptr || e->words == nullptr || out == nullptr || !InSentence(e, b)) return;
  if (flag == 0 && InSentence(e, a)) g_synthesisHooks.selectVariantsByMarkerSet(e, a, "}_\xF8\\", 0);
  const char* code = e->words[b].code;
  std::memcpy(out, code, kCodeSize);
  std::memset(out, ' ', 27);
  std::memcpy(out, "n00ec000\xEE", 9);
  out[1341 - 1] = 'X';
  // An adjective's letter goes through the map, so 'i' becomes 0xA4; a letter not listed is kept.
  char at6 = code[6 - 1];
  if (code[0] == 'a')
    for (const auto& pair : kNounClassMap)
      if (pair[0] == at6) {
        at6 = pair[1];
        break;
      }
  out[6 - 1] = at6;
  CopyGovernmentPairs(e, code, out, code[0] == 'e' ? 't' : 'a', 'n');
  out[1335 - 1] = '+';
  // With flag 0 word a is absorbed into the noun: its 'f' at position 3 passes over before its
  // code is overwritten with class 'h'.
  if (flag == 0 && InSentence(e, a)) {
    if (Has(e, a, 3, 'f')) out[3 - 1] = 'f';
    std::memcpy(e->words[a].code, "h00e000  ", 9);
  }
  std::memcpy(e->words[b].code, out, kCodeSize);
  if (flag != 0) PutLetter(e, b, 1287, 'R');
}

// Returns 0 for an unknown kind, with nothing changed.
int16_t TransferTimePhraseElement(CEngine* e, int16_t* k, int16_t kind) {
  if (e == nullptr || e->words == nullptr || k == nullptr) return 0;
  const int16_t K = *k;
  const int16_t w = W(e, K);
  // The first word of element K, fixed now because the transfer receives k by pointer and may move
  // it. Kind 2 starts one element earlier.
  int16_t b = int16_t(W(e, K - 1) + 1);
  const int v = static_cast<unsigned char>(LetterAt(e, w, 1210));
  const char* text = nullptr;
  switch (kind) {
    case 2:
      b = int16_t(W(e, K - 2) + 1);
      [[fallthrough]];
    case 1:
      if (Has(e, w + 1, 5, '+')) text = "hace";
      break;
    case 3:
      text = "por";
      break;
    case 5:
      // Letter 27 gets form 2 and the article mark before the choice; other letters of kind 5 are
      // treated as kinds 4 and 6.
      if (v == 27) {
        SetFirstForm(e, w, 2);
        PutLetter(e, w, kPosArticleMark, 'X');
        ChooseElementTimePreposition(e, int16_t(K - 1), K);
        break;
      }
      [[fallthrough]];
    case 4:
    case 6:
      if (v == 5 || v == 6) g_synthesisHooks.filterVariantsByMarker(e, 1, '\x0F', w);
      ChooseElementTimePreposition(e, int16_t(K - 1), K);
      break;
    case 9:
    case 10:
      break;
    default:
      return 0;
  }
  PutLetter(e, w, 1344, '1');
  if (kind == 3) PutLetter(e, w, kPosArticleMark, 'X');
  g_synthesisHooks.transferNounGroup(e, k, 1);
  RemoveGroupMarkers(e, *k);
  if (text != nullptr && InSentence(e, b)) g_synthesisHooks.insertWordIntoTranslation(e, b, text, kFixed, 0);
  return 1;
}

}  // namespace en_es
