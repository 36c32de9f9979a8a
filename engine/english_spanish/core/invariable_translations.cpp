// The variant filters live in the synthesis stage; core reaches them through
// the hooks the module sets while it loads.
#include "engine/english_spanish/core/invariable_translations.h"

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/group_transfer.h"
#include "engine/english_spanish/core/reading_hooks.h"

namespace en_es {
namespace {

constexpr int16_t kBelowFixed = 31999;
constexpr int16_t kAboveFixed = 32001;
constexpr char kTimeWordMark[] = "\x0F";
constexpr int16_t kKeepUnmarked = 1;

}  // namespace

int16_t KeepInvariableTranslations(CEngine* e, int16_t i) {
  if (e == nullptr || i < 1 || i > e->wordCount || i >= kWordRecordCount) return 0;
  const ReadingHooks& hooks = g_readingHooks;
  if (hooks.filterVariantsByParadigmRange == nullptr) return 0;
  const int16_t kept = hooks.filterVariantsByParadigmRange(e, i, kBelowFixed, kAboveFixed, '1');
  if (e->words[i].code[11 - 1] == 'S') {
    if (hooks.selectVariantByText != nullptr) hooks.selectVariantByText(e, i, kTimeWordMark, kKeepUnmarked);
  } else if (g_groupTransferHooks.dropMarkedVariants != nullptr) {
    g_groupTransferHooks.dropMarkedVariants(e, i, nullptr);
  }
  return kept;
}

}  // namespace en_es
