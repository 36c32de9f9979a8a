// Hooks, filters and the one-word translation steps of the group builders.
#include <cstdint>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/group_builder_steps.h"
#include "engine/english_spanish/core/article_marks.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr int16_t kPersonaParadigm = 451;
constexpr int16_t kImpersonalOffset = 150;  // "h" above the verb base
constexpr int kFlexVerbBase = 18;          // inflection header value of the verb base
constexpr char kMarkedVariantSet[] = "}_\xF8\\";

// Indexes outside the sentence are ignored, so callers may pass a neighbour such as a - 1 without
// a test. An empty text leaves the word with an empty fixed translation.
void SetFixed(CEngine* e, int16_t i, const char* text) {
  if (InSentence(e, i)) g_synthesisHooks.setWordTranslation(e, i, text, kFixedParadigm, 0);
}

}  // namespace

// ---- Hooks ------------------------------------------------------------------------------

void VerbTransitivityHook(CEngine*, int16_t, char, int16_t) {}
void ConnectorGroupHook(CEngine*, int16_t, int16_t) {}
void ModalWordHook(CEngine*, int16_t) {}
void NegationGroupHook(CEngine*) {}
void DeterminerWordHook(CEngine*, int16_t) {}
void GroupRuleHook(CEngine*, int16_t) {}
void GroupRuleHook2(CEngine*, int16_t) {}

// ---- Forwarding steps and filters --------------------------------------------------------

void ResolvePendingGroupHead(CEngine* e, int16_t g) { g_synthesisHooks.resolveGroupHeadReading(e, g); }
void KeepFixedTextVariants(CEngine* e, int16_t i) {
  if (InSentence(e, i)) g_synthesisHooks.filterVariantsByParadigmRange(e, i, 31999, 32001, '1');
}
void KeepFixedTextVariantsAlt(CEngine* e, int16_t i) { KeepFixedTextVariants(e, i); }
void KeepAdjectiveTranslationsStep(CEngine* e, int16_t i) { KeepAdjectiveTranslations(e, i); }
void KeepNounTranslationsStep(CEngine* e, int16_t i) { KeepNounTranslations(e, i); }
void SelectMarkedVariantText(CEngine* e, int16_t i) {
  if (InSentence(e, i)) g_synthesisHooks.selectVariantsByMarkerSet(e, i, kMarkedVariantSet, 0);
}
void SetWordMark15(CEngine* e, int16_t, int16_t i) { PutLetter(e, i, 15, 'C'); }
void ClearInvalidPersonDigit(CEngine*, char* code) {
  if (code == nullptr) return;
  char& c = code[27 - 1];
  // A NUL is left alone, because a blank in its place would remove the end of a shorter string.
  if (c != '\0' && FindChar(c, "123456") == 0) c = ' ';
}

// ---- Rule steps ------------------------------------------------------------------------

void MakeOnePronoun(CEngine* e, int16_t a) {
  WordRecord& w = WordOrDummy(e, a);
  const char kOne[] = "m00e3rp";
  // Only positions 1 to 7 are replaced; the rest of the word's code stays.
  for (int p = 0; p < 7; ++p) w.code[p] = kOne[p];
  // The impersonal form needs a following word with '3' at position 2 and '2' or '4' at position
  // 4. Otherwise the word becomes "uno".
  if (InSentence(e, a + 1) && Has(e, a + 1, 2, '3') && HasOneOf(e, a + 1, 4, "24")) {
    SetFixed(e, a, "");
    // Word a is emptied and the next word carries the whole phrase. The "h" must be set before
    // "que" is appended to the same word.
    g_synthesisHooks.setWordTranslation(e, int16_t(a + 1), "h", int16_t(FlexHeaderValue(kFlexVerbBase) + kImpersonalOffset), 10);
    g_synthesisHooks.appendWordToTranslation(e, int16_t(a + 1), "que", kFixedParadigm, 0, 0, 0);
    return;
  }
  SetFixed(e, a, "uno");
}

void TranslateParaConnector(CEngine* e, int16_t a, const char* c) {
  if (c == nullptr) return;
  if (c[2 - 1] == 'h') KeepFixedTextVariants(e, a);
  if (c[2 - 1] == '\xA1') {
    // The word before the connector is emptied, so that "para" at word a stands for both.
    SetFixed(e, int16_t(a - 1), "");
    SetFixed(e, a, "para");
  }
}

void TranslateQuien(CEngine* e, int16_t a) {
  // This test needs a word before that is not 'p' and the next one needs a 'p' there, so at most
  // one of the two texts is set.
  if (Has(e, a, 2, 'w') && g_synthesisHooks.isInQuestion(e, a) != 0 && !Has(e, a - 1, 1, 'p')) SetFixed(e, a, "de qui\x82n");
  if (Has(e, a, 5, 'p') && Has(e, a - 1, 1, 'p')) SetFixed(e, a, "quien");
}

void TranslateAsPersona(CEngine* e, int16_t head, int16_t from) {
  if (!InSentence(e, head) || !Has(e, head, 6, 'P')) return;
  const int16_t b = int16_t(head - 1);
  // Any of these patterns around the group settles the matter without the scan below: the word
  // just before the head, the group's first word, or the two words before the group.
  bool applies = (Has(e, b, 1, 'n') && Has(e, b, 6, '&')) || (Has(e, b, 1, 'p') && Has(e, b, 5, 'e')) ||
                 Has(e, from, 1, 'h') ||
                 (Has(e, from - 1, 1, 'p') && Has(e, from - 1, 5, 'h') && Has(e, from - 2, 1, 'n') &&
                  Has(e, from - 2, 4, 'm'));
  if (!applies && from < head) {
    // The scan starts at word 1 at the earliest. It stops at the first trigger word from which the
    // way to the head is clear.
    for (int16_t i = from < 1 ? int16_t(1) : from; i < head && !applies; ++i) {
      // The string is split in two because "\xB83" would be read as one hexadecimal escape.
      const bool trigger = (Has(e, i, 1, 'h') && !Has(e, i, 2, 'q')) || HasOneOf(e, i, 2, "\xB8" "3");
      if (!trigger) continue;
      bool pass = true;
      // Each word between the trigger and the head must pass both tests. A trigger directly before
      // the head passes at once, since the loop has no word to look at.
      for (int16_t j = int16_t(i + 1); j < head && pass; ++j)
        pass = GetClassExtBlockAt(e, j, 'a')[7 - 1] != 'b' && !Has(e, j, 1, 's');
      applies = pass;
    }
  }
  if (!applies) return;
  PutLetter(e, head, 1340, 'm');
  g_synthesisHooks.setWordTranslation(e, head, "persona", kPersonaParadigm, 2);
  PutLetter(e, head, kArticleMarkPosition, ' ');
}

}  // namespace en_es
