// Stand-ins for what the coordination pass calls before its owners land;
// weak, so the owner's definition replaces them without a clash.
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/clause/coordination_second.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

// Stand-in, replaced when its owner in the synthesis lands: a participle of
// verb code 130 'i' after an agreeing noun (directly or after a comma) reads
// "born"; the modal form is selected in every case.
ZELVO_STAND_IN void TranslateBorn(CEngine* e, int16_t pos, int16_t k) {
  using namespace coordination;
  if (!Exists(e, pos)) return;
  const auto agreeingNoun = [&](int n) {
    return InLevel(e, n, k) && NounAt(e, n) && AgreesAt(e, n, 'n', pos, 'e', 0) != 0;
  };
  if (HasVerbCode130At(e, pos, 'i') != 0 && (agreeingNoun(pos - 1) || (IsCommaAt(e, pos - 1) && agreeingNoun(pos - 2))))
    SetTranslationAt(e, pos, "born");
  SelectModalFormAt(e, pos);
}

}  // namespace es_en
