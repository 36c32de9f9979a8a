// Translation choices over word records that a neighbour or a fixed text
// decides: the complement variants by the next word, and a noun turned into
// an adverb behind a leading text ("al mediodía").
#include <cstring>

#include "engine/english_spanish/core/next_word_choices.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/reading_hooks.h"

namespace en_es {
namespace {

// Complement kinds (SelectComplementVariants): 1 before a connector, 4
// before a preposition.
constexpr int16_t kConnectorKind = 1;
constexpr int16_t kPrepositionKind = 4;
constexpr char kConnectorCategories[] = "\xAFj";
constexpr char kAdverbHead[] = "d0000000";

char CategoryAt(CEngine* e, int16_t i) { return IsWordIndex(e, i) ? GetWordCode(e, i)[0] : '\0'; }

void SelectKind(CEngine* e, int16_t i, int16_t kind) {
  if (g_readingHooks.selectComplementVariants != nullptr) g_readingHooks.selectComplementVariants(e, i, kind);
}
void DropKind(CEngine* e, int16_t i, int16_t kind) {
  if (g_readingHooks.dropComplementVariants != nullptr) g_readingHooks.dropComplementVariants(e, i, kind);
}

}  // namespace

void ChooseComplementByNextWord(CEngine* e, int16_t i) {
  if (!IsWordIndex(e, i)) return;
  const char next = CategoryAt(e, int16_t(i + 1));
  if (next != '\0' && std::strchr(kConnectorCategories, next) != nullptr) {
    if (CategoryAt(e, i) == 'a') {
      SelectKind(e, i, kPrepositionKind);
      SelectKind(e, i, kConnectorKind);
    }
    return;
  }
  if (next == 'p') {
    SelectKind(e, i, kPrepositionKind);
    return;
  }
  DropKind(e, i, kConnectorKind);
  DropKind(e, i, kPrepositionKind);
}

void MakeAdverbWithText(CEngine* e, int16_t i, int16_t, const char* text) {
  if (!IsWordIndex(e, i) || text == nullptr) return;
  KeepNounTranslations(e, i);
  if (g_readingHooks.getWordInflected != nullptr) g_readingHooks.getWordInflected(e, i);
  if (g_readingHooks.prependTextToTranslation != nullptr) g_readingHooks.prependTextToTranslation(e, i, text, 0, 0);
  std::memcpy(GetWordCode(e, i), kAdverbHead, sizeof kAdverbHead - 1);
}

}  // namespace en_es
